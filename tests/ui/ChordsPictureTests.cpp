// Pictures of the Chords page above the keyboard strip, for looking at while
// the page is worked on: set WENDRAL_CHORDS_PICTURES to a folder to get them.

#include "UiTestSupport.h"

#include "editor/Palette.h"
#include "editor/Skin.h"
#include "harmony/ui/HarmonyPanel.h"
#include "harmony/ui/PerformanceKeyboard.h"

// Draws a HarmonyPanel and a PerformanceKeyboard off screen into PNG files, and skips at once when
// the environment variable is empty. One processor feeds both components, and it renders a block
// with a note held before the keyboard is refreshed and anything is drawn. The loop then writes
// one picture per panel view, and a last pass draws the keyboard alone at three times its size.
// The assertions check that the pictures could be written, not how they look.
TEST (ChordsPictures, SetupAndTimingViewsAboveTheKeyboard)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("WENDRAL_CHORDS_PICTURES", {});
    if (folder.isEmpty())
        GTEST_SKIP() << "set WENDRAL_CHORDS_PICTURES to a folder to draw the pictures";

    MirnEditor::Skin skin;
    MirnProcessor processor;
    HarmonyPanel panel (processor);
    PerformanceKeyboard keyboard (processor);
    panel.setLookAndFeel (&skin);
    keyboard.setLookAndFeel (&skin);
    juce::ComboBox octaveBox;
    panel.setBounds (18, 284, 944, 248);
    keyboard.setBounds (20, 584, 718, 62);
    keyboard.updateKeyboardRange (octaveBox);
    // Pad 3 held, so the keyboard shows its chord sounding.
    processor.prepareToPlay (48000.0, 512);
    processor.padKeyboardState.noteOn (1, 2, 0.78f);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    keyboard.updateFromProcessor();

    for (const bool timing : { false, true })
    {
        panel.setTimingView (timing);
        juce::Image image (juce::Image::ARGB, 980, 390, true);
        juce::Graphics g (image);
        g.fillAll (mirn::palette::deep);
        // Moves row 270 of the layout to the top of the image: the panel starts at row 14 and the
        // keyboard ends at 584 + 62 - 270 = 376, inside the 390 rows.
        g.setOrigin ({ 0, -270 });
        for (auto* c : std::initializer_list<juce::Component*> { &panel, &keyboard })
        {
            juce::Graphics::ScopedSaveState state (g);
            g.setOrigin (c->getPosition());
            g.reduceClipRegion (c->getLocalBounds());
            c->paintEntireComponent (g, true);
        }
        const auto file = juce::File (folder).getChildFile (timing ? "chords-timing.png" : "chords-setup.png");
        // A FileOutputStream adds to the end of an existing file, so a picture from an earlier run
        // has to go first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    }

    juce::Image zoom (juce::Image::ARGB, 718 * 3, 62 * 3, true);
    {
        juce::Graphics g (zoom);
        g.addTransform (juce::AffineTransform::scale (3.0f));
        keyboard.paintEntireComponent (g, true);
    }
    const auto file = juce::File (folder).getChildFile ("keyboard-zoom.png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (zoom.getClippedImage ({ 0, 0, 900, 186 }), out));
}
