#pragma once

// The editor's file dialogs (sounds, chord banks, patterns and MIDI clips):
// the system's dialog, opened asynchronously, whose answer reaches the page
// only while the page still exists. A save forces the file's extension; when
// that makes it name another file that exists (typed "Nebula", saved as an
// existing "Nebula.kx12"), a second question names that file and nothing is
// written unless the user replaces it. A page owns one dialog; opening it
// again closes the one still open. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace mirn
{
class FileDialog
{
public:
    struct Request
    {
        juce::String title;
        juce::String patterns;     // "*.kx12;*.amirn"
        juce::File start;          // the folder to open in, or the file proposed for saving
        juce::String saveExtension;  // ".kx12" for a save dialog; empty for an open dialog
    };

    // The file to open, or to write (with its extension, replacing allowed).
    using Chosen = std::function<void (const juce::File&)>;

    explicit FileDialog (juce::Component& owner);
    ~FileDialog();

    void open (const Request&, Chosen);

    // For tests: picks the file in place of the system's dialog (an empty
    // file cancels); an empty function brings the dialog back.
    static void setChooserForTesting (std::function<juce::File (const Request&)>);

private:
    void returned (const juce::File&);
    void askToReplace (const juce::File&);
    void closeQuestion();

    juce::Component& owner;
    Request request;
    Chosen chosen;
    std::unique_ptr<juce::FileChooser> chooser;
    juce::Component::SafePointer<juce::Component> question;

    JUCE_DECLARE_NON_COPYABLE (FileDialog)
};
} // namespace mirn
