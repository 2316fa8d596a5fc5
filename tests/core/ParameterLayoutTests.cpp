#include "core/MirnProcessor.h"

#include <gtest/gtest.h>

TEST (ParameterLayout, SoundRowsComeFirstAndOrbitDepthLast)
{
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    const auto& params = processor.getParameters();
    ASSERT_GE (params.size(), 43);
    const auto& table = mirn::soundParameters();
    for (int i = 0; i < mirn::param::orbitDepth; ++i)
    {
        auto* p = dynamic_cast<juce::AudioProcessorParameterWithID*> (params[i]);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->paramID, juce::String (table[(size_t) i].id));
    }
    auto* last = dynamic_cast<juce::AudioProcessorParameterWithID*> (params.getLast());
    EXPECT_EQ (last->paramID, "orbitDepth");
}
