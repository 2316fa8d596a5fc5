// Renders the editor of a real processor into PNG files at 980 x 660, one per
// scene: each page, each pair of effect modules, the Flight path pad with its
// orbit, both Chords views with a pad held, the Steps page at rest, playing and
// recording, the library in three states, the about box open, a knob with the
// keyboard focus, the Scale list open in columns and a sound name too long for
// its box. Each scene
// sets the editor up as a user would and renders audio where the picture shows
// sound (meters, lit keys, the playing step, the orbit marker). User folders
// are private to the run, so no sound or favourite of this machine shows. A
// menu that a scene opens is drawn over the editor where it stands on screen.
// Needs a display; without one run it under xvfb-run. Files are named
// <prefix>-<scene>.png, the prefix "editor" unless another is given (the
// Windows build's pictures are "windows").
//
//     wendral-editor-pictures <output folder> [prefix]

#include "common/ParameterGesture.h"
#include "common/UserFolders.h"
#include "core/MirnProcessor.h"
#include "editor/MirnEditor.h"
#include "editor/Palette.h"
#include "support/ComponentSearch.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <iostream>
#include <vector>

namespace
{
using mirn::test::findButton;
using mirn::test::findNamed;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (30); }

// One editor on one processor, driven the way a user and a host would.
struct Shot
{
    MirnProcessor& processor;
    MirnEditor& editor;

    // A button by its text, or by its name where it shows none of its own (a step cell).
    void click (const juce::String& textOrName)
    {
        auto* button = findButton (editor, textOrName);
        if (button == nullptr)
            button = dynamic_cast<juce::Button*> (findNamed (editor, textOrName));
        if (button == nullptr)
        {
            std::cerr << "no button " << textOrName << "\n";
            return;
        }
        // The framework shows a click as a press of about 100 ms; the picture
        // shows the button as it rests after the click, whatever the timing.
        juce::Component::SafePointer<juce::Button> clicked (button);
        button->triggerClick();
        pump();
        if (clicked != nullptr)
            clicked->setState (juce::Button::buttonNormal);
    }

    template <typename Type>
    Type* find (const juce::String& name)
    {
        auto* found = dynamic_cast<Type*> (findNamed (editor, name));
        if (found == nullptr)
            std::cerr << "no component " << name << "\n";
        return found;
    }

    void choose (const juce::String& boxName, int itemId)
    {
        if (auto* box = find<juce::ComboBox> (boxName))
            box->setSelectedId (itemId, juce::sendNotificationSync);
    }

    void type (const juce::String& editorName, const juce::String& text)
    {
        if (auto* field = find<juce::TextEditor> (editorName))
        {
            field->setText (text, true);
            pump();
        }
    }

    // Opens the box's list as a click does, and leaves it open for the
    // picture, with the pointer out of its way.
    void open (const juce::String& boxName)
    {
        juce::Desktop::setMousePosition (editor.getScreenPosition());
        if (auto* box = find<juce::ComboBox> (boxName))
            box->showPopup();
        pump();
    }

    // The tooltip that resting the pointer on the component brings up.
    void showTooltip (const juce::String& name)
    {
        auto* target = find<juce::Component> (name);
        auto* tips = dynamic_cast<juce::TooltipWindow*> (mirn::test::findChild (editor, [] (juce::Component& c)
                                                                               { return dynamic_cast<juce::TooltipWindow*> (&c) != nullptr; }));
        if (target == nullptr || tips == nullptr)
            return;
        // The box's text, under the pointer, is what the tooltip window asks.
        auto* under = target->getComponentAt (target->getLocalBounds().getCentre());
        if (auto* client = dynamic_cast<juce::TooltipClient*> (under))
            tips->displayTip (target->localPointToGlobal (target->getLocalBounds().getCentre()).translated (0, 14), client->getTooltip());
        pump();
    }

    // Held with the mouse until the picture is taken.
    void holdDown (const juce::String& buttonName)
    {
        if (auto* button = find<juce::Button> (buttonName))
            button->setState (juce::Button::buttonDown);
    }

    void set (const juce::String& id, float plain) { mirn::setInOneGesture (*processor.parameters.getParameter (id), plain); }

    void render (double seconds)
    {
        juce::AudioBuffer<float> audio (2, blockSize);
        const int blocks = (int) (seconds * sampleRate / blockSize);
        for (int i = 0; i < blocks; ++i)
        {
            juce::MidiBuffer midi;
            processor.processBlock (audio, midi);
        }
    }

    // A C major chord from the on-screen keyboard, sounding for a second.
    void playChord()
    {
        for (int note : { 60, 64, 67 })
            processor.keyboardState.noteOn (1, note, 0.8f);
        render (1.0);
    }
};

struct Scene
{
    const char* name;
    std::function<void (Shot&)> show;
};

// Add a scene here to get one more picture.
const Scene scenes[] {
    { "layers", [] (Shot& s) { s.set ("orbitDepth", 0.0f); s.editor.showPage (mirn::Page::layers); s.playChord(); } },
    { "motion", [] (Shot& s) { s.set ("orbitDepth", 60.0f); s.editor.showPage (mirn::Page::motion); s.playChord(); } },
    { "space-echo", [] (Shot& s) { s.editor.showPage (mirn::Page::space); s.choose ("Space modules", 1); s.playChord(); } },
    { "space-reverb", [] (Shot& s) { s.editor.showPage (mirn::Page::space); s.choose ("Space modules", 2); s.playChord(); } },
    { "space-saturation", [] (Shot& s) { s.editor.showPage (mirn::Page::space); s.choose ("Space modules", 3); s.playChord(); } },
    { "chords", [] (Shot& s) { s.editor.showPage (mirn::Page::chords); s.holdDown ("Play pad 1"); s.render (1.0); } },
    { "chords-timing", [] (Shot& s)
      {
          s.editor.showPage (mirn::Page::chords);
          s.click ("Timing >");
          s.holdDown ("Play pad 5");
          s.render (1.0);
      } },
    { "steps", [] (Shot& s) { s.editor.showPage (mirn::Page::steps); } },
    { "steps-playing", [] (Shot& s)
      {
          s.editor.showPage (mirn::Page::steps);
          s.click ("Play pattern");
          s.render (1.3);
      } },
    { "steps-edit", [] (Shot& s)
      {
          s.editor.showPage (mirn::Page::steps);
          s.click ("Step 6");
          s.click ("Edit mode: Off");
      } },
    { "library", [] (Shot& s) { s.click ("Browse"); s.playChord(); } },
    { "library-search", [] (Shot& s)
      {
          s.click ("Browse");
          s.type ("Find sounds", "glass fifth");
      } },
    { "library-favourites", [] (Shot& s)
      {
          s.click ("Browse");
          s.click ("Favourites");
      } },
    { "about", [] (Shot& s) { s.playChord(); s.click ("ABOUT"); } },
    { "focus", [] (Shot& s)
      {
          s.editor.showPage (mirn::Page::layers);
          if (auto* knob = s.find<juce::Slider> ("Low-pass"))
              knob->grabKeyboardFocus();   // as Tab brings it there
      } },
    { "scale-menu", [] (Shot& s) { s.editor.showPage (mirn::Page::chords); s.open ("Scale"); } },
    { "long-name", [] (Shot& s)
      {
          s.processor.saveSoundFile (MirnProcessor::userSoundFolder().getChildFile ("Slow drift over the frozen northern sea.kx12"));
          s.editor.rebuildUserSounds();
          s.editor.refreshSoundDisplay();
          s.showTooltip ("Sound library");
      } },
};

// The editor as a window shows it, with any menu open over it drawn in place;
// a menu that reaches past the editor's edge widens the picture.
juce::Image picture (MirnEditor& editor)
{
    std::vector<std::pair<juce::Component*, juce::Point<int>>> menus;
    auto area = editor.getLocalBounds();
    auto& modal = *juce::ModalComponentManager::getInstance();
    for (int i = modal.getNumModalComponents(); --i >= 0;)
        if (auto* menu = modal.getModalComponent (i); menu != nullptr && ! editor.isParentOf (menu))
        {
            const auto at = menu->getScreenPosition() - editor.getScreenPosition();
            menus.emplace_back (menu, at);
            area = area.getUnion (menu->getLocalBounds() + at);
        }

    juce::Image image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (mirn::palette::deep.darker (0.6f));
    g.drawImageAt (editor.createComponentSnapshot (editor.getLocalBounds(), true, 1.0f), -area.getX(), -area.getY());
    for (auto [menu, at] : menus)
        g.drawImageAt (menu->createComponentSnapshot (menu->getLocalBounds(), true, 1.0f), at.x - area.getX(), at.y - area.getY());
    return image;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2 && argc != 3)
    {
        std::cerr << "usage: wendral-editor-pictures <output folder> [prefix]\n";
        return 2;
    }
    const juce::String prefix (argc == 3 ? argv[2] : "editor");

    juce::ScopedJuceInitialiser_GUI gui;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    folder.createDirectory();

    const auto userFolder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("wendral-pictures-" + juce::Uuid().toString());
    mirn::setUserDataFolderForTesting (userFolder);

    int failures = 0;
    for (const auto& scene : scenes)
    {
        MirnProcessor processor;
        processor.editorWidth = 980;
        processor.prepareToPlay (sampleRate, blockSize);
        processor.loadFactorySound (0);

        {
            MirnEditor editor (processor);
            editor.setSize (980, 660);
            editor.addToDesktop (0);   // a window, so focus and menus work as they do for a user
            editor.setVisible (true);
            pump();
            Shot shot { processor, editor };
            scene.show (shot);
            for (int tick = 0; tick < 3; ++tick)
                editor.tick();
            pump();

            const auto image = picture (editor);
            const auto file = folder.getChildFile (prefix + "-" + scene.name + ".png");
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat png;
            if (! stream.openedOk() || ! png.writeImageToStream (image, stream))
            {
                std::cerr << "could not write " << file.getFullPathName() << "\n";
                ++failures;
            }
            juce::PopupMenu::dismissAllActiveMenus();
            pump();
        }
        processor.releaseResources();
    }

    userFolder.deleteRecursively();
    mirn::setUserDataFolderForTesting ({});
    return failures == 0 ? 0 : 1;
}
