#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirn::render
{
// The transport a host would report: a fixed tempo in 4/4, moving forward
// with the rendered samples while playing and parked at the start otherwise.
class HostPlayHead : public juce::AudioPlayHead
{
public:
    HostPlayHead (double bpmToUse, bool isPlaying, double rate)
        : bpm (bpmToUse), playing (isPlaying), sampleRate (rate)
    {
    }

    void advance (int numSamples) noexcept
    {
        if (playing)
            samplePosition += numSamples;
    }

    juce::Optional<PositionInfo> getPosition() const override
    {
        const double seconds = (double) samplePosition / sampleRate;
        const double ppq = seconds * bpm / 60.0;

        PositionInfo info;
        info.setBpm (bpm);
        info.setTimeSignature (TimeSignature { 4, 4 });
        info.setTimeInSamples (samplePosition);
        info.setTimeInSeconds (seconds);
        info.setPpqPosition (ppq);
        info.setPpqPositionOfLastBarStart (std::floor (ppq / 4.0) * 4.0);
        info.setIsPlaying (playing);
        return info;
    }

private:
    double bpm;
    bool playing;
    double sampleRate;
    juce::int64 samplePosition = 0;
};
} // namespace mirn::render
