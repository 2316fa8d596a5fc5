#pragma once

// Small helpers shared by the editor suites: pumping the message loop and
// painting a component into an image to read its pixels.

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <cstdlib>
#include <memory>

// The largest difference of red, green and blue between two colours.
inline int channelDistance (juce::Colour a, juce::Colour b)
{
    return juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()));
}

// Whether a painted pixel shows the colour, within a tolerance for antialiasing.
inline bool nearColour (juce::Colour a, juce::Colour b, int tolerance = 24) { return channelDistance (a, b) <= tolerance; }

// Runs the message loop until everything posted before this call has been
// handled (a click's callback, a focus change), however busy the machine is.
inline void drainMessages()
{
    auto done = std::make_shared<std::atomic<bool>> (false);
    juce::MessageManager::callAsync ([done] { done->store (true); });
    const auto giveUp = juce::Time::getMillisecondCounter() + 10000;
    while (! done->load() && juce::Time::getMillisecondCounter() < giveUp)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

// Handles everything already posted, then runs the message loop a while
// longer so that timers and the callbacks they post fire too.
inline void pumpMessages (int milliseconds = 20)
{
    drainMessages();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// Runs the message loop until the condition holds, for at most ten seconds;
// true when it holds. For what a timer brings about.
template <typename Condition>
bool pumpUntil (Condition&& condition)
{
    const auto giveUp = juce::Time::getMillisecondCounter() + 10000;
    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= giveUp)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }
    return true;
}

// Puts a component on the (virtual) desktop, as a host shows an editor.
inline void showOnDesktop (juce::Component& component)
{
    component.addToDesktop (0);
    component.setVisible (true);
}

// Paints the component and its children at scale 1 into an ARGB image.
inline juce::Image snapshot (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}
