/*
 * Sends notes, pedal moves and channel controllers straight into an engine and reads its voice
 * array to see which voice each event took, released or silenced. The fixture gives each test a
 * new engine, and most checks address voices by index, so they rely on notes filling free voices
 * from the lowest index up. A note-on carries channel, note, velocity, slot and serial; a note-off
 * names the slot and serial, not the sounding pitch. Audio is rendered where levels have to move
 * before a decision, or where the output itself is measured.
 */
#include "EngineTestSupport.h"

#include "engine/ToneLayers.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace
{
class VoiceAllocation : public ::testing::Test
{
protected:
    std::unique_ptr<mirn::Engine> engine = makeEngine (transparentSound());
    std::vector<float> left = std::vector<float> (4800), right = std::vector<float> (4800);

    void renderBriefly() { engine->render (left.data(), right.data(), (int) left.size()); }
    const mirn::Voice& voice (int i) const { return engine->voices()[(size_t) i]; }

    // Finds the lowest voice still active on the note, releasing ones included. A note whose voice
    // was stolen gives -1.
    int voiceOfNote (int note) const
    {
        for (int i = 0; i < mirn::Engine::numVoices; ++i)
            if (voice (i).active && voice (i).note == note)
                return i;
        return -1;
    }

    bool isHeld (int note) const
    {
        const auto mask = engine->heldNotes();
        // The mask packs 64 notes into a word: note 69 is bit 5 of word 1, note 60 is bit 60 of
        // word 0.
        return (mask.words[note / 64] >> (note % 64)) & 1u;
    }
};
} // namespace

TEST_F (VoiceAllocation, NewNotesTakeTheLowestFreeVoiceAndStartFromTheirNote)
{
    engine->noteOn (2, 69, 0.5f, 69, 7);
    engine->noteOn (2, 72, 1.0f, 72, 1);
    const auto& v = voice (0);
    EXPECT_TRUE (v.active && v.held && ! v.releasing && ! v.sustained);
    EXPECT_EQ (v.channel, 2);
    EXPECT_EQ (v.serial, 7u);
    // Age counts note-ons upwards, 1 here and 2 for the next note, so the smaller number is the
    // older voice.
    EXPECT_EQ (v.age, 1u);
    EXPECT_FLOAT_EQ (v.frequency, 440.0f);
    EXPECT_FLOAT_EQ (v.velocityGain, 0.16f + 0.84f * 0.5f);
    // The start phase depends on the note alone: 0.167 + 69 x 0.137 = 9.62, of which the fraction
    // 0.62 stays.
    EXPECT_NEAR (v.voicePhase, std::fmod (0.167 + 69 * 0.137, 1.0), 1e-6);
    EXPECT_EQ (v.phaseMirnB, mirn::phase::fromCycles (0.73f * v.voicePhase));
    EXPECT_EQ (v.noiseSeed, 69u + 2654435769u);
    EXPECT_EQ (voice (1).note, 72);
    EXPECT_EQ (voice (1).age, 2u);
    EXPECT_EQ (engine->activeVoiceCount(), 2);
    EXPECT_TRUE (isHeld (69) && isHeld (72) && ! isHeld (70));
}

TEST_F (VoiceAllocation, TwentyFifthNoteStealsTheOldestHeldVoice)
{
    // Voice 0 is freed and given the newest note, so the oldest sits in voice 1.
    engine->noteOn (1, 29, 0.8f, 29, 1);
    // Notes 31 to 53 take voices 1 to 23, which leaves no voice free.
    for (int i = 1; i < mirn::Engine::numVoices; ++i)
        engine->noteOn (0, 30 + i, 0.8f, 30 + i, 1);
    // Note 29 is alone on channel 1, so silencing that channel empties voice 0 and nothing else.
    // Note 30 lands there as the youngest, which separates stealing by age from stealing by index.
    engine->controller (1, 120, 0);
    engine->noteOn (0, 30, 0.8f, 30, 1);
    ASSERT_EQ (voiceOfNote (30), 0);
    ASSERT_EQ (voiceOfNote (31), 1);

    engine->noteOn (0, 90, 0.8f, 90, 1);
    EXPECT_EQ (voiceOfNote (90), 1);
    EXPECT_EQ (voiceOfNote (31), -1);
    EXPECT_EQ (engine->activeVoiceCount(), 24);
}

TEST_F (VoiceAllocation, AReleasingVoiceIsStolenBeforeAnyHeldOneAndTheQuietestFirst)
{
    for (int i = 0; i < mirn::Engine::numVoices; ++i)
    {
        // Velocities 0.2, 0.5 and 0.9 give gains of 0.328, 0.58 and 0.916. The three voices are
        // released together, so the gain decides the order 9, 5, 13.
        const float velocity = i == 9 ? 0.2f : (i == 5 ? 0.5f : 0.9f);
        engine->noteOn (0, 30 + i, velocity, 30 + i, 1);
    }
    renderBriefly();
    for (int note : { 35, 39, 43 }) // voices 5, 9 and 13, released together
        engine->noteOff (0, note, 1);
    renderBriefly();

    engine->noteOn (0, 90, 0.8f, 90, 1);
    EXPECT_EQ (voiceOfNote (90), 9); // lowest level x velocity gain
    engine->noteOn (0, 91, 0.8f, 91, 1);
    EXPECT_EQ (voiceOfNote (91), 5);
    engine->noteOn (0, 92, 0.8f, 92, 1);
    EXPECT_EQ (voiceOfNote (92), 13);
    engine->noteOn (0, 93, 0.8f, 93, 1); // none releasing: the oldest held
    EXPECT_EQ (voiceOfNote (93), 0);
}

TEST_F (VoiceAllocation, RepeatedPressesOfOneKeyAreReleasedFirstInFirstOut)
{
    engine->noteOn (0, 60, 0.8f, 60, 1);
    engine->noteOn (0, 60, 0.8f, 60, 2);
    // The serial picks the press: 1 ends voice 0, while the second press stays held until a
    // note-off brings 2.
    engine->noteOff (0, 60, 1);
    EXPECT_TRUE (voice (0).releasing);
    EXPECT_TRUE (voice (1).held);
    engine->noteOff (0, 60, 2);
    EXPECT_TRUE (voice (1).releasing);
}

TEST_F (VoiceAllocation, OneNoteOffReleasesEveryToneOfAChordOnItsChannelOnly)
{
    // Four pitches share slot 60 and serial 5, as when one key sounds a chord, so the note-off
    // cannot find them by pitch.
    for (int note : { 60, 64, 67, 71 })
        engine->noteOn (0, note, 0.8f, 60, 5);
    engine->noteOn (1, 62, 0.8f, 60, 5); // same slot and serial, other channel
    engine->noteOn (0, 74, 0.8f, 60, 6); // same slot, later serial

    engine->noteOff (0, 60, 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE (voice (i).releasing) << i;
    EXPECT_TRUE (voice (4).held);
    EXPECT_TRUE (voice (5).held);
}

TEST_F (VoiceAllocation, VelocityZeroReleasesOnlyTheOldestHeldVoiceOfThatNote)
{
    engine->noteOn (3, 60, 0.8f, 60, 1);
    engine->noteOn (3, 60, 0.8f, 60, 2);
    // Velocity zero acts as a note-off and starts no voice. Serial 9 belongs to neither press, yet
    // the older one is released; the count stays 2 because a releasing voice is still active.
    engine->noteOn (3, 60, 0.0f, 60, 9);
    EXPECT_TRUE (voice (0).releasing);
    EXPECT_TRUE (voice (1).held);
    EXPECT_EQ (engine->activeVoiceCount(), 2);
}

TEST_F (VoiceAllocation, SustainPedalHoldsReleasedNotesUntilLiftedOrReset)
{
    struct Case
    {
        const char* name;
        int liftController;
        int liftValue;
    };
    for (const Case c : { Case { "pedal up", 64, 0 }, Case { "reset controllers", 121, 0 } })
    {
        // Without the reset, voices from the previous case would still be in use and notes 60 and
        // 62 would not land in voices 0 and 1.
        engine->reset();
        engine->controller (0, 64, 127);
        engine->noteOn (0, 60, 0.8f, 60, 1);
        engine->noteOn (1, 62, 0.8f, 62, 1);
        engine->noteOff (0, 60, 1);
        EXPECT_TRUE (voice (0).sustained && ! voice (0).releasing) << c.name;
        // A note kept by the pedal still counts as held in the mask, although its key is up.
        EXPECT_TRUE (isHeld (60)) << c.name;

        engine->controller (1, c.liftController, c.liftValue); // other channel: no effect
        EXPECT_TRUE (voice (0).sustained) << c.name;
        engine->controller (0, c.liftController, c.liftValue);
        EXPECT_TRUE (voice (0).releasing && ! voice (0).sustained) << c.name;
        EXPECT_FALSE (isHeld (60)) << c.name;
        EXPECT_TRUE (voice (1).held) << c.name;
    }
}

TEST_F (VoiceAllocation, AllNotesOffReleasesHeldNotesOrHandsThemToThePedal)
{
    engine->noteOn (0, 60, 0.8f, 60, 1);
    engine->noteOn (0, 62, 0.8f, 62, 1);
    engine->noteOff (0, 62, 1); // fading before the pedal goes down
    engine->controller (0, 64, 127);
    engine->controller (0, 123, 0);
    EXPECT_TRUE (voice (0).sustained && ! voice (0).held && ! voice (0).releasing);
    EXPECT_TRUE (voice (1).releasing && ! voice (1).sustained); // keeps fading

    engine->controller (0, 64, 0);
    engine->noteOn (0, 64, 0.8f, 64, 1);
    // The pedal is up now, so the same controller releases the note directly. Note 64 sits in
    // voice 2 because voices 0 and 1 are still fading.
    engine->controller (0, 123, 0);
    EXPECT_TRUE (voice (2).releasing);
}

TEST_F (VoiceAllocation, AllSoundOffSilencesTheChannelAtOnceWithoutTail)
{
    auto soundEngine = makeEngine (soloLayer (param::foundation));
    soundEngine->noteOn (0, 60, 1.0f, 60, 1);
    soundEngine->noteOn (1, 67, 1.0f, 67, 1);
    render (*soundEngine, 4800);

    soundEngine->controller (0, 120, 0);
    EXPECT_EQ (soundEngine->activeVoiceCount(), 1);
    const auto out = render (*soundEngine, 48000);
    const auto s = spectrum (out.left, 0, 32768, 48000.0);
    // This layer sounds at half the note's frequency: about 130.8 Hz for note 60 and 196 Hz for
    // note 67. The spectrum starts at the first sample after the controller, so a tail of note 60
    // would show up.
    EXPECT_LT (s.maxIn (noteFrequency (60) / 2 - 3, noteFrequency (60) / 2 + 3), 1e-6);
    EXPECT_GT (s.maxIn (noteFrequency (67) / 2 - 3, noteFrequency (67) / 2 + 3), 0.1);
}

TEST_F (VoiceAllocation, ResetControllersRestoresWheelPressureBendAndExpression)
{
    auto soundEngine = makeEngine (soloLayer (param::foundation));
    soundEngine->noteOn (0, 69, 1.0f, 69, 1);
    const double full = rms (render (*soundEngine, 9600).left, 4800, 9600);
    soundEngine->controller (0, 11, 0);
    soundEngine->pitchBend (0, 0);
    // Rendering lets the zero expression and the bend take hold, so that the reset has something
    // to undo.
    render (*soundEngine, 9600);
    soundEngine->controller (0, 121, 0);
    const auto out = render (*soundEngine, 24000);
    // The first 9600 samples are left out to give level and pitch time to return. The pitch check
    // then uses the last 16384 samples and expects 220 Hz, half of note 69's 440 Hz.
    EXPECT_NEAR (rms (out.left, 9600, 24000) / full, 1.0, 0.01);
    EXPECT_NEAR (spectrum (out.left, 24000 - 16384, 16384, 48000.0).peakFrequency (180, 240), 220.0, 1.0);
}
