// The three save dialogs (a sound's "Save as", the Chords page's "Save bank",
// the Steps page's "Save", and its MIDI export) on the real editor: a name
// that only the forced extension makes into an existing file is asked about
// by name, and nothing is written unless the user replaces it; the old file
// stays byte for byte.

#include "DialogStub.h"
#include "EditorFixture.h"
#include "InteractionSupport.h"

namespace
{
struct Dialog
{
    const char* what;
    mirn::Page page;
    const char* button;
    const char* folder;      // below the user folder
    const char* extension;
};

const Dialog saveDialogs[] {
    { "sound", mirn::Page::layers, "Save as", "Sounds", ".kx12" },
    { "chord bank", mirn::Page::chords, "Save bank", "Chord Banks", ".kx12bank" },
    { "pattern", mirn::Page::steps, "Save", "Patterns", ".kx12seq" },
    { "MIDI clip", mirn::Page::steps, "MIDI...", "Patterns", ".mid" },
};

const juce::String oldContent { "the old file, which must survive a cancelled save" };
} // namespace

class SaveDialogs : public EditorOnDesktopTest
{
protected:
    // Answers the dialog that the button opens with this name, typed in the folder.
    void save (const Dialog& d, const juce::String& typed)
    {
        editor->showPage (d.page);
        dialog.answer (folder.getChildFile (d.folder).getChildFile (typed));
        click (d.button);
        drainMessages();
    }

    DialogStub dialog;
};

TEST_F (SaveDialogs, AFileThatOnlyTheExtensionNamesIsAskedAboutByName)
{
    for (const auto& d : saveDialogs)
    {
        const auto target = folder.getChildFile (d.folder).getChildFile (juce::String ("Nebula") + d.extension);
        ASSERT_TRUE (target.getParentDirectory().createDirectory());

        // Typed without its extension, or with another: the second question.
        for (const char* typed : { "Nebula", "Nebula.txt" })
        {
            ASSERT_TRUE (target.replaceWithText (oldContent));
            save (d, typed);
            auto* question = DialogStub::question();
            ASSERT_NE (question, nullptr) << d.what << " typed " << typed;
            EXPECT_TRUE (question->getDescription().contains (target.getFileName())) << d.what;
            savePictureIfAsked (snapshot (*question), "replace-question");
            EXPECT_TRUE (DialogStub::reply ("Cancel"));
            EXPECT_EQ (target.loadFileAsString(), oldContent) << d.what << " typed " << typed;
            EXPECT_FALSE (target.getSiblingFile (typed).exists()) << "nothing else is written";

            save (d, typed);
            EXPECT_TRUE (DialogStub::reply ("Replace"));
            EXPECT_NE (target.loadFileAsString(), oldContent) << d.what << " typed " << typed;
        }

        // Typed with its extension, the system's dialog has asked already.
        ASSERT_TRUE (target.replaceWithText (oldContent));
        save (d, target.getFileName());
        EXPECT_EQ (DialogStub::question(), nullptr) << d.what;
        EXPECT_NE (target.loadFileAsString(), oldContent) << d.what;

        // A new name asks nothing.
        save (d, "Fresh");
        EXPECT_EQ (DialogStub::question(), nullptr) << d.what;
        EXPECT_TRUE (target.getSiblingFile (juce::String ("Fresh") + d.extension).existsAsFile()) << d.what;
    }
}

TEST_F (SaveDialogs, ClosingTheEditorWhileItAsksWritesNothing)
{
    const auto& d = saveDialogs[0];
    const auto target = folder.getChildFile (d.folder).getChildFile ("Nebula.kx12");
    ASSERT_TRUE (target.getParentDirectory().createDirectory());
    ASSERT_TRUE (target.replaceWithText (oldContent));

    save (d, "Nebula");
    ASSERT_NE (DialogStub::question(), nullptr);
    editor.reset();
    drainMessages();
    EXPECT_EQ (DialogStub::question(), nullptr) << "the question goes with the editor";
    EXPECT_EQ (target.loadFileAsString(), oldContent);
}

TEST_F (SaveDialogs, AnEvolvedSoundIsProposedUnderANameWithSingleBlanks)
{
    click ("Evolve");
    ASSERT_TRUE (processor->currentSoundName().endsWith (" / Evolved"));
    dialog.answer ({});
    click ("Save as");
    drainMessages();
    ASSERT_EQ (dialog.requests.size(), 1u);
    const auto proposed = dialog.requests[0].start.getFileName();
    EXPECT_EQ (proposed, "First Light Beyond Sol Evolved.kx12");
    EXPECT_FALSE (proposed.contains ("  "));
}
