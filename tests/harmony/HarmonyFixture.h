#pragma once

// A processor with its harmony engine and a way to set parameters by their
// plain values, as the program itself does.

#include "core/MirnProcessor.h"

#include <gtest/gtest.h>

#include <vector>

class HarmonyFixture : public ::testing::Test
{
protected:
    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        auto* p = processor.parameters.getParameter (id);
        EXPECT_NE (p, nullptr) << id;
        return *p;
    }

    void set (const juce::String& id, float plain)
    {
        mirn::setInOneGesture (parameter (id), plain);
    }

    float get (const juce::String& id) { return processor.parameters.getRawParameterValue (id)->load(); }

    std::vector<int> notes (int key, int pad = -1) const
    {
        std::vector<int> result;
        const auto set = processor.harmony.notesForKey (key, pad);
        for (int n = set.lowest(); n >= 0; n = set.nextAbove (n))
            result.push_back (n);
        return result;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
};
