#pragma once

// Stereo width, output gain and the soft output limiter.

#include <cmath>

namespace mirn
{
class OutputStage
{
public:
    struct Settings
    {
        float width;       // percent
        float masterDb;
        float trimGain;    // the current sound's level trim, linear
    };

    // A soft knee at 0.78 that approaches 0.98 and never reaches it.
    static float limit (float x) noexcept
    {
        const float magnitude = std::fabs (x);
        if (magnitude <= 0.78f)
            return x;
        const float u = magnitude - 0.78f;
        return std::copysign (0.78f + 0.2f * u / (u + 0.2f), x);
    }

    void setPass (const Settings& settings) noexcept
    {
        sideScale = settings.width * 0.005f;
        gain = std::pow (2.0f, settings.masterDb / 6.0206f) * settings.trimGain;
    }

    // At width 100 the channels pass unchanged, at 0 both carry the mid signal.
    void process (float left, float right, float& outLeft, float& outRight) const noexcept
    {
        const float mid = (left + right) * 0.5f;
        const float side = (left - right) * sideScale;
        outLeft = limit ((mid + side) * gain);
        outRight = limit ((mid - side) * gain);
    }

private:
    float sideScale = 0.5f;
    float gain = 1.0f;
};

} // namespace mirn
