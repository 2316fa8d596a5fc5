// Renders the editor of a real processor into PNG files at 980 x 660, one per
// scene (each page, each pair of effect modules, the library and the about box
// open), while a chord sounds so that the meters and the keyboard show it.
// Needs a display; without one run it under xvfb-run.
//
//     wendral-editor-pictures <output folder>

#include "core/MirnProcessor.h"
#include "editor/MirnEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <iostream>

namespace
{
juce::Component* findChild (juce::Component& parent, const std::function<bool (juce::Component&)>& matches)
{
    for (auto* child : parent.getChildren())
    {
        if (matches (*child))
            return child;
        if (auto* found = findChild (*child, matches))
            return found;
    }
    return nullptr;
}

void clickButton (MirnEditor& editor, const juce::String& text)
{
    auto* found = findChild (editor, [&] (juce::Component& c)
    {
        auto* b = dynamic_cast<juce::Button*> (&c);
        return b != nullptr && b->getButtonText() == text;
    });
    if (auto* button = dynamic_cast<juce::Button*> (found))
        button->triggerClick();
}

void chooseModules (MirnEditor& editor, int item)
{
    editor.showPage (2);
    auto* found = findChild (editor, [] (juce::Component& c) { return c.getName() == "Space modules"; });
    if (auto* box = dynamic_cast<juce::ComboBox*> (found))
        box->setSelectedId (item, juce::sendNotificationSync);
}

struct Scene
{
    const char* file;
    std::function<void (MirnEditor&)> show;
};

// Add a scene here to get one more picture.
const Scene scenes[] {
    { "editor-layers.png", [] (MirnEditor& e) { e.showPage (0); } },
    { "editor-motion.png", [] (MirnEditor& e) { e.showPage (1); } },
    { "editor-space-echo.png", [] (MirnEditor& e) { chooseModules (e, 1); } },
    { "editor-space-reverb.png", [] (MirnEditor& e) { chooseModules (e, 2); } },
    { "editor-space-saturation.png", [] (MirnEditor& e) { chooseModules (e, 3); } },
    { "editor-chords.png", [] (MirnEditor& e) { e.showPage (3); } },
    { "editor-steps.png", [] (MirnEditor& e) { e.showPage (4); } },
    { "editor-library.png", [] (MirnEditor& e) { e.showPage (0); clickButton (e, "Browse"); } },
    { "editor-about.png", [] (MirnEditor& e) { e.showPage (0); clickButton (e, "ABOUT"); } },
};

// Plays a chord for a second of audio so that meters, voices and keys show it.
void playChord (MirnProcessor& processor)
{
    constexpr int block = 512;
    juce::AudioBuffer<float> audio (2, block);
    for (int note : { 60, 64, 67 })
        processor.keyboardState.noteOn (1, note, 0.8f);
    for (int i = 0; i < 94; ++i)
    {
        juce::MidiBuffer midi;
        processor.processBlock (audio, midi);
    }
}

void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (30); }
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: wendral-editor-pictures <output folder>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI gui;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    folder.createDirectory();

    int failures = 0;
    for (const auto& scene : scenes)
    {
        MirnProcessor processor;
        processor.editorWidth = 980;
        processor.prepareToPlay (48000.0, 512);
        processor.loadFactorySound (0);

        {
            MirnEditor editor (processor);
            editor.setSize (980, 660);
            scene.show (editor);
            pump();
            playChord (processor);
            for (int tick = 0; tick < 3; ++tick)
                editor.tick();
            pump();

            const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f);
            const auto file = folder.getChildFile (scene.file);
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat png;
            if (! stream.openedOk() || ! png.writeImageToStream (image, stream))
            {
                std::cerr << "could not write " << file.getFullPathName() << "\n";
                ++failures;
            }
        }
        processor.releaseResources();
    }
    return failures == 0 ? 0 : 1;
}
