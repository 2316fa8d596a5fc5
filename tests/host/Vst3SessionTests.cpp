// A session saved from one instance while it plays comes back whole in a fresh
// one: every parameter and the identity of the sound.

#include "HostFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace
{
// A value the parameter can hold exactly: its own text for a random position,
// read back, so float parameters land on their interval and choices on an index.
float representableValue (juce::AudioProcessorParameter& parameter, juce::Random& random)
{
    return parameter.getValueForText (parameter.getText (random.nextFloat(), 64));
}

// Values and identity go into the first instance, are saved during playback and restored into the
// second, which never renders a block here, so the restore has to work without audio.
TEST (HostSession, RestoresEveryParameterAndTheSoundIdentityInAFreshInstance)
{
    constexpr int blockSize = 256;
    auto first = host::loadPlugin (48000.0, blockSize);
    auto second = host::loadPlugin (48000.0, blockSize);
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);

    const auto own = host::ownParameters (*first);
    ASSERT_EQ (own.size(), host::numOwnParameters);

    // A fixed seed gives the same values on every run.
    juce::Random random (20261231);
    std::vector<float> chosen;
    for (auto* parameter : own)
    {
        chosen.push_back (representableValue (*parameter, random));
        parameter->setValue (chosen.back());
    }

    // Give the sound an identity a fresh instance does not have.
    juce::MemoryBlock state;
    // Taken after the values are set, because this document goes back into the same instance below
    // and an earlier one would undo them.
    first->getStateInformation (state);
    auto document = host::sessionDocument (state);
    ASSERT_NE (document, nullptr);
    ASSERT_EQ (document->getTagName(), "AmbersolMirn");
    document->setAttribute ("sound", "Glass harbour at night");
    document->setAttribute ("factory", 7);
    document->setAttribute ("trimDb", -4.5);
    document->setAttribute ("editorWidth", 1300);
    state = host::withSessionDocument (state, *document);
    ASSERT_FALSE (state.isEmpty());
    first->setStateInformation (state.getData(), (int) state.getSize());

    std::atomic<int> blocks { 0 };
    std::atomic<bool> saved { false };
    juce::MemoryBlock playingState;
    host::runAudioThread (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            for (int b = 0; ! saved; ++b, ++blocks)
            {
                midi.clear();
                // Notes start every 40 blocks and get no note-off, so the save happens with notes
                // still held. The channel and note come from the block number: b = 40 gives
                // channel 9 and note 80.
                if (b % 40 == 0)
                    midi.addEvent (juce::MidiMessage::noteOn (1 + b % 16, 40 + b % 48, (juce::uint8) 90), 3);
                buffer.clear();
                first->processBlock (buffer, midi);
            }
        },
        [&]
        {
            // Waits in short slices of the message loop instead of sleeping, so that messages are
            // still handled meanwhile.
            while (blocks < 100)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
            first->getStateInformation (playingState);
            // Set after the save, so the audio callback keeps rendering for as long as the state
            // is being written.
            saved = true;
        });

    second->setStateInformation (playingState.getData(), (int) playingState.getSize());

    const auto restored = host::ownParameters (*second);
    ASSERT_EQ (restored.size(), host::numOwnParameters);
    const auto ids = mirn::test::expectedParameterIds();
    for (int i = 0; i < restored.size(); ++i)
        EXPECT_NEAR (restored[i]->getValue(), chosen[(size_t) i], 1.0e-5f) << ids[i];

    juce::MemoryBlock resaved;
    second->getStateInformation (resaved);
    const auto before = host::sessionDocument (playingState);
    const auto after = host::sessionDocument (resaved);
    ASSERT_NE (before, nullptr);
    ASSERT_NE (after, nullptr);
    for (const char* attribute : { "sound", "factory", "trimDb", "editorWidth" })
        EXPECT_EQ (after->getStringAttribute (attribute), before->getStringAttribute (attribute)) << attribute;
    // The loop above would also pass if both documents lacked an attribute, since both would read
    // as empty; the values written at the start are therefore checked too.
    EXPECT_EQ (after->getStringAttribute ("sound"), "Glass harbour at night");
    EXPECT_EQ (after->getIntAttribute ("factory"), 7);
    EXPECT_EQ (after->getDoubleAttribute ("trimDb"), -4.5);
    EXPECT_EQ (after->getIntAttribute ("editorWidth"), 1300);
    EXPECT_EQ (resaved, playingState) << "the host's state blocks differ";
    // The false makes the order of attributes count.
    EXPECT_TRUE (after->isEquivalentTo (before.get(), false))
        << before->toString().substring (0, 400) << "\n" << after->toString().substring (0, 400);
}
// Hosts compare state blocks to notice a changed plug-in. Whatever happened to
// an instance, a second instance restored from its block gives back exactly
// that block, with the parameters in their layout order.
TEST (HostSession, ARestoredInstanceGivesBackTheSameBytes)
{
    // Supplies the document that the histories are made from and, in its state block, the wrapping
    // they are put back into.
    auto fresh = host::loadPlugin (48000.0, 256);
    ASSERT_NE (fresh, nullptr);
    juce::MemoryBlock freshState;
    fresh->getStateInformation (freshState);
    const auto freshDocument = host::sessionDocument (freshState);
    ASSERT_NE (freshDocument, nullptr);

    // Documents as other histories leave them: a factory sound applied, a sound
    // file opened (the values change and the children may come in any order),
    // and a session of the first version.
    auto changedSound = [&] (const char* name, int factory)
    {
        auto document = std::make_unique<juce::XmlElement> (*freshDocument);
        document->setAttribute ("sound", name);
        document->setAttribute ("factory", factory);
        // Seeded from the factory number, 8 for the first sound below and 6 for the second, so
        // each gets its own repeatable order.
        juce::Random random (factory + 7);
        for (auto* child : document->getChildIterator())
            if (child->getStringAttribute ("id") == "cutoff")
                child->setAttribute ("value", 1234.5678);
        // Moves a random child to the end 200 times. The child is taken out without being deleted,
        // as the document owns it again once it is added back.
        for (int i = 0; i < 200; ++i)
        {
            auto* child = document->getChildElement (random.nextInt (document->getNumChildElements()));
            document->removeChildElement (child, false);
            document->addChildElement (child);
        }
        return document;
    };
    auto versionOne = std::make_unique<juce::XmlElement> (*freshDocument);
    versionOne->setAttribute ("version", 1);
    // Leaves three parameters out, deleting their elements this time. The saved block must still
    // list them, since its ids are compared with the full layout order.
    for (const char* id : { "echoSync", "orbitDepth", "chordGap2" })
        if (auto* child = versionOne->getChildByAttribute ("id", id))
            versionOne->removeChildElement (child, true);

    struct History
    {
        const char* what;
        // Null means that nothing is restored and the first instance saves its state as loaded.
        std::unique_ptr<juce::XmlElement> document;
    };
    History histories[] = {
        { "a fresh instance", nullptr },
        { "a factory sound applied", changedSound ("Heliopause", 1) },
        { "a sound file opened", changedSound ("My own sound", -1) },
        { "a version 1 session", std::move (versionOne) },
    };

    const auto layoutOrder = mirn::test::expectedParameterIds();
    // By reference, because the document pointer can't be copied.
    for (auto& history : histories)
    {
        SCOPED_TRACE (history.what);
        // New instances for each history, so nothing carries over from the previous one.
        auto first = host::loadPlugin (48000.0, 256);
        auto second = host::loadPlugin (48000.0, 256);
        ASSERT_NE (first, nullptr);
        ASSERT_NE (second, nullptr);

        if (history.document != nullptr)
        {
            const auto block = host::withSessionDocument (freshState, *history.document);
            first->setStateInformation (block.getData(), (int) block.getSize());
        }
        // This block is the reference, not the one put in: a shuffled or version 1 document need
        // not come back in the bytes it had.
        juce::MemoryBlock saved;
        first->getStateInformation (saved);

        second->setStateInformation (saved.getData(), (int) saved.getSize());
        juce::MemoryBlock resaved;
        second->getStateInformation (resaved);
        EXPECT_EQ (resaved, saved) << "the host's state blocks differ";

        // Equal bytes would not show an order that both instances got wrong, so the ids are also
        // compared with the layout.
        const auto written = host::sessionDocument (saved);
        ASSERT_NE (written, nullptr);
        juce::StringArray ids;
        for (auto* child : written->getChildIterator())
            ids.add (child->getStringAttribute ("id"));
        EXPECT_EQ (ids, layoutOrder);
    }
}
} // namespace
