#pragma once

// Helpers for driving editor components as a user and a host would: mouse
// events at given points, a log of parameter gestures, a count of repaint
// requests, and pictures of what was painted for a person to look at.

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

// A window on the desktop around a component, so that keyboard focus and
// accessibility work as they do in a host's window.
class OnScreen
{
public:
    OnScreen (juce::Component& content, juce::Rectangle<int> bounds)
    {
        window.setBounds (bounds);
        content.setBounds (bounds.withZeroOrigin());
        window.addAndMakeVisible (content);
        window.addToDesktop (0);
        window.setVisible (true);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    }

    ~OnScreen() { window.removeAllChildren(); }

    juce::Component window;
};

// A mouse event on the component with these buttons and keys held, pressed
// at downAt and now at at.
inline juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> at, juce::Point<float> downAt,
                                      juce::ModifierKeys mods)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             at,
             mods,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             now,
             downAt,
             now,
             1,
             at != downAt };
}

// A left-button mouse event on the component, pressed at downAt and now at at.
inline juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> at, juce::Point<float> downAt)
{
    return mouseEventAt (component, at, downAt, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
}

inline juce::MouseEvent mouseEventAt (juce::Component& component, juce::Point<float> at)
{
    return mouseEventAt (component, at, at);
}

// Counts the gestures that begin and end on each parameter it listens to.
class GestureLog : public juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureLog (juce::Array<juce::RangedAudioParameter*> watched) : parameters (std::move (watched))
    {
        for (auto* p : parameters)
            p->addListener (this);
    }

    ~GestureLog() override
    {
        for (auto* p : parameters)
            p->removeListener (this);
    }

    int begun (const juce::RangedAudioParameter& p) const { return count (begins, p); }
    int ended (const juce::RangedAudioParameter& p) const { return count (ends, p); }
    int changes (const juce::RangedAudioParameter& p) const { return count (values, p); }

    void clear()
    {
        begins.clear();
        ends.clear();
        values.clear();
    }

    void parameterValueChanged (int index, float) override { ++values[index]; }
    void parameterGestureChanged (int index, bool starting) override { ++(starting ? begins : ends)[index]; }

private:
    static int count (const std::map<int, int>& m, const juce::RangedAudioParameter& p)
    {
        const auto found = m.find (p.getParameterIndex());
        return found == m.end() ? 0 : found->second;
    }

    juce::Array<juce::RangedAudioParameter*> parameters;
    std::map<int, int> begins, ends, values;
};

// Installed as a component's cached image, it sees every repaint request that
// reaches the component, from itself or any child, without a window, and keeps
// the area they cover. Painting through it draws nothing, so uninstall it
// before taking a snapshot.
class RepaintCounter
{
public:
    explicit RepaintCounter (juce::Component& c) : component (c)
    {
        component.setCachedComponentImage (new Probe (*this));
        clear();   // installing it repaints
    }

    ~RepaintCounter() { uninstall(); }

    void uninstall()
    {
        if (installed)
            component.setCachedComponentImage (nullptr);
        installed = false;
    }

    void clear()
    {
        requests = 0;
        whole = false;
        region = {};
    }

    int requests = 0;
    bool whole = false;             // a request for the whole component
    juce::Rectangle<int> region;    // the union of the other requests

private:
    struct Probe : juce::CachedComponentImage
    {
        explicit Probe (RepaintCounter& c) : counter (c) {}
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override
        {
            ++counter.requests;
            counter.whole = true;
            return false;
        }
        bool invalidate (const juce::Rectangle<int>& area) override
        {
            ++counter.requests;
            counter.region = counter.region.isEmpty() ? area : counter.region.getUnion (area);
            return false;
        }
        void releaseResources() override {}
        RepaintCounter& counter;
    };

    juce::Component& component;
    bool installed = true;

    JUCE_DECLARE_NON_COPYABLE (RepaintCounter)
};

// Writes the image as <name>.png into the folder named by WENDRAL_UI_PICTURES,
// when that is set, so a person can look at what a test painted.
inline void savePictureIfAsked (const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("WENDRAL_UI_PICTURES", {});
    if (folder.isEmpty())
        return;

    const auto file = juce::File (folder).getChildFile (name + ".png");
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, out);
}
