#pragma once

// The Flight path pad: an XY pad on "spectrum" (across) and "drift" (up) that
// also draws the closed path on which the engine's orbit moves the sound around
// the chosen point, with a marker where the orbit stands now. A drag is one
// host gesture per parameter, an arrow key one gesture of one percent, a
// wheel step one gesture (Drift, or Spectrum with Shift or a sideways wheel).
// A right-click offers each parameter's menu.
// Message thread only; it reads the processor's atomics and parameters.

#include "common/ParameterGesture.h"
#include "core/MirnProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirn
{
class Flight : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit Flight (MirnProcessor&);

    // Called by the editor's timer; repaints only when a shown value changed,
    // and only around the orbit marker when nothing but its phase moved.
    void refresh();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

private:
    // The plot area inside a pad of this size, in local coordinates.
    static juce::Rectangle<float> plotArea (int width, int height) noexcept;
    juce::Point<float> orbitPoint (float angle, float spectrum, float drift, float depth) const noexcept;
    // Where the orbit marker at this phase paints, for the shown point and depth.
    juce::Rectangle<float> markerArea (float phase) const noexcept;
    void drawGrid (juce::Graphics&, juce::Rectangle<float> plot) const;
    void drawOrbit (juce::Graphics&, float spectrum, float drift, float depth) const;
    void drawPoint (juce::Graphics&, juce::Rectangle<float> plot, juce::Point<float> point) const;
    void drawLabels (juce::Graphics&, float spectrum, float drift) const;
    void nudge (juce::RangedAudioParameter&, float step);

    MirnProcessor& processor;
    juce::RangedAudioParameter* spectrumParameter = nullptr;
    juce::RangedAudioParameter* driftParameter = nullptr;
    std::atomic<float>* orbitDepth = nullptr;   // percent

    bool dragging = false;
    ParameterDrag spectrumDrag, driftDrag;

    float shownSpectrum = -1.0f, shownDrift = -1.0f, shownDepth = -1.0f;
    float shownPhase = 0.0f;
};
} // namespace mirn
