#pragma once

// Stands in for the system's file dialog in the editor suites: every file
// dialog that opens is answered with the file given to answer() (an empty one
// cancels), as the system's would be, later on the message thread; the
// requests they were opened with are kept. Also finds and answers the
// question that a save asks before it replaces a file.

#include "UiTestSupport.h"

#include "editor/FileDialog.h"
#include "support/ComponentSearch.h"

#include <vector>

class DialogStub
{
public:
    DialogStub()
    {
        mirn::FileDialog::setChooserForTesting ([this] (const mirn::FileDialog::Request& r)
        {
            requests.push_back (r);
            return next;
        });
    }

    ~DialogStub()
    {
        mirn::FileDialog::setChooserForTesting ({});
        while (auto* q = question())
            q->exitModalState (0);
        drainMessages();
    }

    void answer (const juce::File& file) { next = file; }

    // The replace question on screen, if there is one.
    static juce::AlertWindow* question()
    {
        auto& modal = *juce::ModalComponentManager::getInstance();
        for (int i = 0; i < modal.getNumModalComponents(); ++i)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (modal.getModalComponent (i)))
                return alert;
        return nullptr;
    }

    // Presses the question's button with this text; false when there is no such question or button.
    static bool reply (const juce::String& buttonText)
    {
        auto* q = question();
        auto* button = q != nullptr ? dynamic_cast<juce::Button*> (mirn::test::findButton (*q, buttonText)) : nullptr;
        if (button == nullptr)
            return false;
        button->triggerClick();
        drainMessages();
        drainMessages();   // the click, then the modal callback it leads to
        return true;
    }

    std::vector<mirn::FileDialog::Request> requests;

private:
    juce::File next;
};
