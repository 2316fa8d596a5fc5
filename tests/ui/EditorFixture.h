#pragma once

// A real processor with its editor, user folders in a private temporary place,
// and lookups of the editor's children by text, name or id.

#include "MenuSupport.h"
#include "UiTestSupport.h"

#include "common/UserFolders.h"
#include "core/MirnProcessor.h"
#include "editor/MirnEditor.h"
#include "editor/Palette.h"
#include "support/ComponentSearch.h"

#include <memory>

using mirn::test::findChild;

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A name of its own, so test programs running side by side never share a folder.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("wendral-ui-" + juce::Uuid().toString());
        ASSERT_TRUE (folder.createDirectory());
        mirn::setUserDataFolderForTesting (folder);
        processor = std::make_unique<MirnProcessor>();
        processor->editorWidth = 980;
        processor->prepareToPlay (48000.0, 512);
        open();
    }

    void TearDown() override
    {
        editor.reset();
        processor.reset();
        mirn::setUserDataFolderForTesting ({});
        folder.deleteRecursively();
    }

    // The tests drive the editor's ticks themselves (ticks()), so its own
    // timer must not add ticks of its own while messages are pumped.
    void open()
    {
        editor = std::make_unique<MirnEditor> (*processor);
        editor->stopTicking();
    }

    juce::Button& button (const juce::String& text)
    {
        auto* found = mirn::test::findButton (*editor, text);
        if (found == nullptr)
            throw std::runtime_error (("no button " + text).toStdString());
        return *found;
    }

    // Clicks as a user does: the click is delivered through the message loop.
    void click (const juce::String& text)
    {
        button (text).triggerClick();
        drainMessages();
    }

    juce::Component& named (const juce::String& name)
    {
        auto* found = mirn::test::findNamed (*editor, name);
        if (found == nullptr)
            throw std::runtime_error (("no component " + name).toStdString());
        return *found;
    }

    juce::ComboBox& box (const juce::String& name) { return dynamic_cast<juce::ComboBox&> (named (name)); }

    juce::Slider& slider (int index) { return editor->control (index).slider; }

    void setPlain (const juce::String& id, float value)
    {
        auto* p = processor->parameters.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    }

    void ticks (int n)
    {
        for (int i = 0; i < n; ++i)
            editor->tick();
    }

    juce::File folder;
    std::unique_ptr<MirnProcessor> processor;
    std::unique_ptr<MirnEditor> editor;
};

// The editor in a window of its own, as keyboard focus, menus and dialogs need it.
class EditorOnDesktopTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        showOnDesktop (*editor);
        drainMessages();
    }

    void TearDown() override
    {
        menus::closeAll();
        EditorTest::TearDown();
    }
};

