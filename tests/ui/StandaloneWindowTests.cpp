// The standalone program's window around the real editor: whatever size the
// system gives the window (a window manager, a maximise, a drag past the
// limits), it settles on a size that holds the editor exactly, within the
// editor's limits and in its shape, with nothing clipped and no empty band.

#include "UiTestSupport.h"

#include "common/UserFolders.h"
#include "editor/MirnEditor.h"

#include <juce_audio_plugin_client/Standalone/juce_StandaloneFilterWindow.h>

TEST (StandaloneWindow, AnySizeTheSystemGivesSettlesOnTheNearestTheEditorAllows)
{
    juce::TemporaryFile userFolder;
    mirn::setUserDataFolderForTesting (userFolder.getFile());
    {
        juce::StandaloneFilterWindow window ("Wendral KX12 II", juce::Colours::black, nullptr, false);
        window.setVisible (true);
        pumpMessages (50);
        auto* content = window.getContentComponent();
        ASSERT_NE (content, nullptr);
        auto* editor = dynamic_cast<MirnEditor*> (content->getChildComponent (0));
        ASSERT_NE (editor, nullptr);
        auto* peer = window.getPeer();
        ASSERT_NE (peer, nullptr);

        const auto holdsTheEditor = [&] { return content->getLocalBounds() == editor->getBoundsInParent(); };
        const auto expectHeld = [&] (const juce::String& how)
        {
            pumpUntil (holdsTheEditor);
            pumpMessages (30);   // and stays so
            EXPECT_EQ (content->getLocalBounds(), editor->getBoundsInParent()) << how << ": the window is " << window.getBounds().toString();
            const int w = editor->getWidth(), h = editor->getHeight();
            EXPECT_GE (w, MirnProcessor::minEditorWidth) << how;
            EXPECT_LE (w, MirnProcessor::maxEditorWidth) << how;
            EXPECT_NEAR (w / (double) h, 980.0 / 660.0, 0.005) << how;
        };

        // Asked by the program, then given by the system, as a window manager does.
        for (const auto size : { juce::Point<int> (3000, 500), { 600, 400 }, { 1500, 700 }, { 1200, 1200 }, { 2000, 2000 } })
        {
            window.setSize (size.x, size.y);
            expectHeld ("asked for " + size.toString());

            const auto before = window.getBounds();
            peer->setBounds (before.withSize (size.x, size.y), false);
            pumpUntil ([&] { return window.getBounds() != before; });   // the system's answer arrives later
            expectHeld ("given " + size.toString());
        }
    }
    mirn::setUserDataFolderForTesting ({});
    userFolder.getFile().deleteRecursively();
}
