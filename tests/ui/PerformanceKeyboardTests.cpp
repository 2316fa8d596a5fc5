// The performance keyboard on a real processor: the range for every size and
// octave, the scale stripes, the keys lit by what the synthesizer sounds, its
// repaints, and playing it with the mouse.

#include "ChordsTestSupport.h"

#include "common/ParameterGesture.h"
#include "editor/chords/PerformanceKeyboard.h"

using namespace chords;

namespace
{
// Puts the keyboard on a processor with no editor around it. No editor tick runs here, so a test
// calls updateKeyboardRange after changing size or octave, and updateFromProcessor after rendering
// audio or changing the scale, before it looks at the result.
class Keyboard : public ::testing::Test
{
protected:
    Keyboard()
    {
        keyboard.setBounds (0, 0, 718, 62); // its place in the editor is 20, 584, 718, 62
        keyboard.setVisible (true);
        // Sets the range from the parameters' defaults, 49 keys from note 36, which the tests that
        // set no size rely on.
        keyboard.updateKeyboardRange (octaveBox);
    }

    // Takes the plain value; for a choice that is its index, so 2 for "keyboardKeys" means 49
    // keys.
    void set (const juce::String& id, float plain) { mirn::setInOneGesture (*processor.parameters.getParameter (id), plain); }

    // A key drawn pressed is tinted toward the amber tonic colour (warm); an
    // idle key is grey, blue-tinted or dark (cool). Sampled below the black
    // keys for a white key and near the bottom of a black key's top.
    bool lit (const juce::Image& image, int note)
    {
        const auto key = keyboard.getRectangleForKey (note);
        const bool black = juce::MidiMessage::isMidiNoteBlack (note);
        const auto at = black ? juce::Point<float> (key.getCentreX(), key.getBottom() - 6.0f)
                              : juce::Point<float> (key.getX() + key.getWidth() * 0.75f, key.getHeight() * 0.88f);
        const auto c = image.getPixelAt ((int) at.x, (int) at.y);
        // Red minus blue separates the tints: the full amber ffc887 gives 255 - 135 = 120, a grey
        // gives 0 and the scale blue 9ec4ff gives -97.
        return c.getRed() - c.getBlue() > 60;
    }

    std::vector<int> litKeys()
    {
        // One picture serves all keys. They are tested from low to high, so the result is in
        // ascending order and can be compared with a plain list.
        const auto image = snapshot (keyboard);
        std::vector<int> keys;
        for (int n = keyboard.getRangeStart(); n <= keyboard.getRangeEnd(); ++n)
            if (lit (image, n))
                keys.push_back (n);
        return keys;
    }

    MirnProcessor processor;
    juce::ComboBox octaveBox;
    PerformanceKeyboard keyboard { processor };
};

// Allows each channel a difference below 12, so slight blending in the drawing does not matter.
bool close (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) < 12 && std::abs (a.getGreen() - b.getGreen()) < 12
           && std::abs (a.getBlue() - b.getBlue()) < 12;
}
} // namespace

TEST_F (Keyboard, RangeFollowsEverySizeAndOctave)
{
    struct Size
    {
        const char* name;
        int keys;
        int lowest[5]; // for "-2 oct" .. "+2 oct"
    };
    // An octave step moves the lowest key by 12 until the range would leave notes 0 to 127. With
    // 88 keys the middle is 21; two octaves down would be -3 and becomes 0, two up would be 45 and
    // becomes 40, since 40 + 87 = 127.
    const Size sizes[] = {
        { "25 keys", 25, { 24, 36, 48, 60, 72 } },   { "37 keys", 37, { 24, 36, 48, 60, 72 } },
        { "49 keys", 49, { 12, 24, 36, 48, 60 } },   { "61 keys", 61, { 0, 12, 24, 36, 48 } },
        { "73 keys", 73, { 0, 12, 24, 36, 48 } },    { "76 keys", 76, { 4, 16, 28, 40, 52 } },
        { "88 keys", 88, { 0, 9, 21, 33, 40 } },     { "128 keys", 128, { 0, 0, 0, 0, 0 } },
    };

    for (int size = 0; size < 8; ++size)
    {
        for (int octave = 0; octave < 5; ++octave)
        {
            set ("keyboardKeys", (float) size);
            set ("keyboardOctave", (float) octave);
            keyboard.updateKeyboardRange (octaveBox);

            const auto& s = sizes[size];
            const int lowest = s.lowest[octave];
            const int highest = lowest + s.keys - 1;
            // The highest key need not be white: 88 keys from 0 end on note 87, a black key, so
            // the edge to measure is that of note 86.
            float rightmostWhiteEdge = 0.0f;
            for (int n = lowest; n <= highest; ++n)
                if (! juce::MidiMessage::isMidiNoteBlack (n))
                    rightmostWhiteEdge = std::max (rightmostWhiteEdge, keyboard.getRectangleForKey (n).getRight());

            const auto where = juce::String (s.name) + " at octave index " + juce::String (octave);
            EXPECT_EQ (keyboard.getRangeStart(), lowest) << where;
            EXPECT_EQ (keyboard.getRangeEnd(), highest) << where;
            EXPECT_EQ (keyboard.getLowestVisibleKey(), lowest) << where;
            // Every lowest note in the table is a white key, so its left edge has to meet the left
            // edge of the strip.
            EXPECT_EQ (keyboard.getRectangleForKey (lowest).getX(), 0.0f) << where;
            EXPECT_NEAR (rightmostWhiteEdge, 718.0f, 0.01f) << where; // the white keys fill the strip
            // With 128 keys the range already covers every note, and there is no octave left to
            // choose.
            EXPECT_EQ (octaveBox.isEnabled(), s.keys != 128) << where;
        }
    }

    set ("keyboardKeys", 2.0f);
    set ("keyboardOctave", 2.0f);
    keyboard.updateKeyboardRange (octaveBox);
    // 718 / 29 = 24.76.
    EXPECT_NEAR (keyboard.getKeyWidth(), 24.76f, 0.01f); // 49 keys: C2 to C6, 29 white keys
}

TEST_F (Keyboard, DNaturalMinorStripesTheTonicAmberAndTheScaleBlue)
{
    // The defaults: tonic D, "Natural Minor / Aeolian", 49 keys from 36.
    keyboard.updateFromProcessor();
    const auto image = snapshot (keyboard);
    const juce::Colour amber (0xffffc887), blue (0xff9ec4ff);

    // 'a' is the tonic, 'b' another note of the scale, '-' a note outside it. D natural minor is D
    // E F G A Bb C, so the white key B (71) has no stripe and the black key Bb (70) has one.
    const std::pair<int, char> octave[] = {
        { 60, 'b' }, { 61, '-' }, { 62, 'a' }, { 63, '-' }, { 64, 'b' }, { 65, 'b' },
        { 66, '-' }, { 67, 'b' }, { 68, '-' }, { 69, 'b' }, { 70, 'b' }, { 71, '-' },
    };
    for (const auto& [note, mark] : octave)
    {
        const auto key = keyboard.getRectangleForKey (note);
        // The stripe runs along the key's lower edge, so it is sampled 1.5 pixels above it.
        const auto stripe = image.getPixelAt ((int) key.getCentreX(), (int) (key.getBottom() - 1.5f));
        const auto name = juce::MidiMessage::getMidiNoteName (note, true, true, 4);
        if (mark == 'a')
            EXPECT_TRUE (close (stripe, amber)) << name << " " << stripe.toDisplayString (false);
        else if (mark == 'b')
            EXPECT_TRUE (close (stripe, blue)) << name << " " << stripe.toDisplayString (false);
        else
            EXPECT_FALSE (close (stripe, amber) || close (stripe, blue)) << name << " " << stripe.toDisplayString (false);
    }
}

TEST_F (Keyboard, ANoteHeldFromTheHostLightsItsKeyAndRepaintsOnlyThatKey)
{
    Host host (processor);
    // Brings the keyboard up to date before counting starts, so that repaints owed to its first
    // update are not taken for the note's.
    keyboard.updateFromProcessor();
    RepaintCounter repaints (keyboard);

    host.render (0.02, { juce::MidiMessage::noteOn (1, 62, (juce::uint8) 100) });
    keyboard.updateFromProcessor();
    const auto key = keyboard.getRectangleForKey (62).toNearestInt();
    EXPECT_FALSE (repaints.whole);
    EXPECT_TRUE (repaints.region.contains (key));
    // Some margin around the key is allowed, but less than a second key's width.
    EXPECT_LT (repaints.region.getWidth(), 2 * key.getWidth());
    EXPECT_EQ (litKeys(), std::vector<int> { 62 });

    // Starts a fresh count with the note still held: an update that finds the same keys sounding
    // must ask for nothing.
    repaints.clear();
    host.render (0.02);
    keyboard.updateFromProcessor();
    EXPECT_EQ (repaints.requests, 0); // nothing new, nothing repainted

    set ("tonic", 0.0f);
    keyboard.updateFromProcessor();
    EXPECT_TRUE (repaints.whole); // every stripe may move

    repaints.clear();
    // The key's rectangle from above still holds, because a new tonic changes the stripes and not
    // the range.
    host.render (0.02, { juce::MidiMessage::noteOff (1, 62) });
    keyboard.updateFromProcessor();
    EXPECT_TRUE (repaints.region.contains (key));
    EXPECT_TRUE (litKeys().empty());
}

TEST_F (Keyboard, AStrummedPadChordLightsToneAfterToneAndGoesDarkWhenItStops)
{
    Host host (processor);
    set ("chordGap2", 0.1f);
    set ("chordGap3", 0.1f);

    // Pad 1 with the defaults: D minor on D3, tones 50, 53 and 57 a tenth of a second apart.
    processor.padKeyboardState.noteOn (1, 0, 0.78f);
    // The times are lengths to render, one after the other: the looks fall at 0.05, 0.15 and 0.25
    // s, each midway between the tones that start at 0, 0.1 and 0.2 s.
    const std::pair<double, std::vector<int>> moments[] = {
        { 0.05, { 50 } }, { 0.10, { 50, 53 } }, { 0.10, { 50, 53, 57 } },
    };
    for (const auto& [seconds, expected] : moments)
    {
        host.render (seconds);
        keyboard.updateFromProcessor();
        EXPECT_EQ (litKeys(), expected);
    }
    savePictureIfAsked (snapshot (keyboard), "keyboard-pad-chord");

    // Letting go of the one pad must end all three tones, and the keys are dark after the next 20
    // ms.
    processor.padKeyboardState.noteOff (1, 0, 0.0f);
    host.render (0.02);
    keyboard.updateFromProcessor();
    EXPECT_TRUE (litKeys().empty());
}

TEST_F (Keyboard, TheMousePlaysIntoTheProcessorOnChannelOne)
{
    OnScreen screen (keyboard, { 0, 0, 718, 62 }); // the base class finds keys only in a window
    Host host (processor);
    KeyLog keys (processor.keyboardState);
    const auto key = keyboard.getRectangleForKey (60);
    // One pixel above the lower edge is still inside the key and below the black keys, so the
    // click can only hit note 60.
    const auto bottom = juce::Point<float> (key.getCentreX(), key.getBottom() - 1.0f);

    keyboard.mouseDown (mouseEventAt (keyboard, bottom));
    // Taken before any audio is rendered: the click itself writes to the keyboard state. The
    // synthesizer holds the note only after the render below.
    const auto down = keys.take();
    ASSERT_EQ (down.size(), 1u);
    EXPECT_EQ (down[0].channel, 1);
    EXPECT_EQ (down[0].note, 60);
    EXPECT_NEAR (down[0].velocity, 0.76f, 0.02f); // full velocity at the bottom of the key
    host.render (0.02);
    EXPECT_EQ (heldNotes (processor), std::vector<int> { 60 });

    keyboard.mouseUp (mouseEventAt (keyboard, bottom));
    host.render (0.02);
    EXPECT_TRUE (heldNotes (processor).empty());
}

TEST_F (Keyboard, EveryCCarriesItsNameAtEverySize)
{
    // Dark ink under the black keys, inside the key's own edges; a D (no name) is the control.
    const auto inkIn = [this] (const juce::Image& image, int note)
    {
        const auto key = keyboard.getRectangleForKey (note).toNearestInt();
        int dark = 0;
        // For a key 62 pixels high these are rows 46 to 57: below the black keys and above the
        // stripe. The columns leave out the outlines at both sides.
        for (int y = (int) (key.getHeight() * 0.75f); y < key.getBottom() - 4; ++y)
            for (int x = key.getX() + 2; x < key.getRight() - 1; ++x)
                dark += image.getPixelAt (x, y).getBrightness() < 0.65f;
        return dark;
    };

    // The keys get narrower from case to case; 128 keys have 75 white ones, about 9.6 pixels each,
    // which is the tightest fit for a name.
    for (const auto& [sizeIndex, keys] : { std::pair { 2, 49 }, { 6, 88 }, { 7, 128 } })
    {
        set ("keyboardKeys", (float) sizeIndex);
        keyboard.updateKeyboardRange (octaveBox);
        // Stops here if the index does not give the expected size, as the checks below would then
        // speak of the wrong one.
        ASSERT_EQ (keyboard.getRangeEnd() - keyboard.getRangeStart() + 1, keys);
        const auto image = snapshot (keyboard);
        savePictureIfAsked (image, "keyboard-" + juce::String (keys));
        for (int note = keyboard.getRangeStart(); note <= keyboard.getRangeEnd(); ++note)
        {
            // Note numbers divisible by 12 are the Cs, and a remainder of 2 is a D. The D must
            // come out with no dark pixel at all, which shows that the count on a C is the name
            // and not an outline or a black key.
            if (note % 12 == 0)
                EXPECT_GT (inkIn (image, note), 4) << "C " << note << " unnamed at " << keys << " keys: " << inkIn (image, note);
            if (note % 12 == 2)
                EXPECT_EQ (inkIn (image, note), 0) << "D " << note << " at " << keys << " keys";
        }
    }
}
