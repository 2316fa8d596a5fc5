#pragma once

// One step of the pattern on the Steps page: its note, velocity bar, repeat
// dots and the marks of the selected and the playing step. A vertical drag
// sets the step's velocity as one host gesture per drag. Message thread only;
// allocates nothing while it paints or drags.

#include "SequencePanel.h"

#include "common/ParameterGesture.h"

class SequencePanel::Cell : public juce::Button
{
public:
    // What the cell shows, brought up to date by the panel's refresh.
    struct Look
    {
        int velocity = -1; // -1 until the first refresh
        int note = 0;
        int repeats = 1;
        bool selected = false;
        bool playing = false;
        bool active = true; // index below the pattern length

        bool operator== (const Look&) const = default;
    };

    Cell (int index, juce::RangedAudioParameter& velocityParameter);

    // Stores the look and repaints only when it changed.
    void show (const Look&);
    const Look& getLook() const noexcept { return look; }

    // Ends a velocity drag, if one runs, and its gesture.
    void endDrag();
    bool isDragging() const noexcept { return dragging; }

    // The centre text: the velocity while dragging, "-" for a rest, else the
    // note name such as "A2" (middle C is "C4").
    juce::String centreText() const;

    std::function<void()> onDragStart, onVelocityChanged, onDoubleClick;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
    bool sounds() const noexcept { return look.active && look.velocity > 0; }
    int parameterVelocity() const;

    const int index;
    juce::RangedAudioParameter& velocityParameter;
    Look look;
    mirn::ParameterDrag velocityDrag;
    int dragStartVelocity = 0;
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Cell)
};
