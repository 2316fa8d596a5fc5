#include "FileDialog.h"

namespace mirn
{
namespace
{
// The file a save writes for what the dialog returned.
juce::File fileToWrite (const FileDialog::Request& r, const juce::File& file)
{
    return r.saveExtension.isEmpty() ? file : file.withFileExtension (r.saveExtension);
}

std::function<juce::File (const FileDialog::Request&)>& testChooser()
{
    static std::function<juce::File (const FileDialog::Request&)> chooser;
    return chooser;
}

constexpr int replaceAnswer = 1;   // the first button of a two-button alert
} // namespace

FileDialog::FileDialog (juce::Component& ownerToGuard) : owner (ownerToGuard) {}

FileDialog::~FileDialog()
{
    chooser.reset();
    closeQuestion();
}

void FileDialog::closeQuestion()
{
    // Its answer comes later and finds the page gone or the request replaced;
    // the window goes then too, in the framework's own look by that time.
    if (question != nullptr)
    {
        question->setLookAndFeel (nullptr);
        question->exitModalState (0);
    }
}

void FileDialog::setChooserForTesting (std::function<juce::File (const Request&)> pick) { testChooser() = std::move (pick); }

void FileDialog::open (const Request& newRequest, Chosen onChosen)
{
    request = newRequest;
    chosen = std::move (onChosen);
    chooser.reset();
    closeQuestion();

    // The answer comes later on the message thread; the page may be gone by then.
    const auto answer = [guard = juce::Component::SafePointer<juce::Component> (&owner), this] (const juce::File& file)
    {
        if (guard != nullptr)
            returned (file);
    };

    if (auto& pick = testChooser())
    {
        juce::MessageManager::callAsync ([answer, file = pick (request)] { answer (file); });
        return;
    }

    const bool save = request.saveExtension.isNotEmpty();
    const int flags = save ? juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                 | juce::FileBrowserComponent::warnAboutOverwriting
                           : juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles;
    chooser = std::make_unique<juce::FileChooser> (request.title, request.start, request.patterns, true);
    chooser->launchAsync (flags, [answer] (const juce::FileChooser& c) { answer (c.getResult()); });
}

void FileDialog::returned (const juce::File& file)
{
    if (file == juce::File())
        return;   // cancelled

    const auto target = fileToWrite (request, file);
    // The system's dialog has asked about the name it returned, not about
    // the one the forced extension makes of it.
    if (target != file && target.exists())
        askToReplace (target);
    else if (chosen != nullptr)
        chosen (target);
}

void FileDialog::askToReplace (const juce::File& target)
{
    auto& lf = owner.getLookAndFeel();
    auto* box = lf.createAlertWindow ("Replace file?",
                                      "\"" + target.getFileName() + "\" already exists. Do you want to replace it?",
                                      "Replace", "Cancel", {}, juce::MessageBoxIconType::WarningIcon, 2, &owner);
    box->setLookAndFeel (&lf);
    question = box;
    box->enterModalState (true, juce::ModalCallbackFunction::create (
                              [guard = juce::Component::SafePointer<juce::Component> (&owner), this, target] (int answer)
                              {
                                  if (guard != nullptr && answer == replaceAnswer && chosen != nullptr)
                                      chosen (target);
                              }),
                          true);
}
} // namespace mirn
