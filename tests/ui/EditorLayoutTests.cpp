// The window's geometry: every named component where the layout puts it at
// three window sizes, the size limits and the stored width, and which
// controls each page shows.

#include "EditorFixture.h"

#include "common/SoundParameters.h"
#include "editor/Fonts.h"
#include "editor/LiveResizeCache.h"
#include "editor/chords/HarmonyPanel.h"
#include "editor/steps/SequencePanel.h"

namespace
{
// Expected bounds in design pixels, that is with the window at 980 x 660. The layout test scales
// and shifts them for the other window sizes.
struct Placed
{
    const char* what;   // button text, or a component name after "#"
    int x, y, w, h;
};

// The numbers are written out instead of taken from the layout code, so moving a component there
// means changing its row here. Only bounds are compared, so components that are hidden at the
// time, such as the preset browser while the library is closed, can be listed too.
const Placed headerAndHero[] {
    { "Browse", 177, 10, 89, 32 },       { "<", 272, 10, 30, 32 },          { "#Sound library", 307, 10, 232, 32 },
    { ">", 544, 10, 30, 32 },            { "Favourite", 579, 10, 33, 32 },  { "A", 632, 10, 31, 32 },
    { "B", 666, 10, 31, 32 },            { "A > B", 701, 10, 54, 32 },      { "Open", 761, 10, 56, 32 },
    { "Save as", 822, 10, 66, 32 },      { "ABOUT", 893, 10, 76, 32 },      { "#Preset browser", 0, 52, 980, 487 },
    { "#Flight path", 675, 67, 288, 154 }, { "Inspire", 704, 243, 86, 30 }, { "Evolve", 797, 243, 86, 30 },
    { "Undo", 890, 243, 74, 30 },        { "Layers", 9, 236, 114, 44 },     { "Motion", 128, 236, 114, 44 },
    { "Space", 247, 236, 114, 44 },      { "Chords", 366, 236, 114, 44 },   { "Steps", 485, 236, 114, 44 },
    { "#Space modules", 164, 285, 250, 28 }, { "#Keyboard size", 508, 551, 113, 26 },
    { "#Keyboard octave", 629, 551, 109, 26 }, { "#Performance keyboard", 20, 584, 718, 62 },
};
} // namespace

class EditorLayout : public EditorTest
{
protected:
    juce::Component& find (const juce::String& what)
    {
        // "#Flight path" looks up the component named "Flight path"; "Open" looks up a button by
        // its text. The cast gives both branches one type. Both lookups throw when nothing
        // matches, so a wrong entry fails the test and no null reference gets through.
        return what.startsWith ("#") ? named (what.substring (1)) : static_cast<juce::Component&> (button (what));
    }
};

TEST_F (EditorLayout, EveryComponentSitsWhereTheLayoutPutsItAtEachWindowSize)
{
    struct Size
    {
        int width, height;
        float scale, offsetX;
    };
    // 1470 / 980 and 990 / 660 are both 1.5, so that window is filled. At 1200 x 660 the height
    // holds the scale at 1, and the spare 220 pixels of width are split into 110 on either side.
    for (const auto size : { Size { 980, 660, 1.0f, 0.0f }, Size { 1470, 990, 1.5f, 0.0f }, Size { 1200, 660, 1.0f, 110.0f } })
    {
        // Setting the size directly does not go through the constrainer, so 1200 x 660 can be laid
        // out although it is off the fixed aspect ratio.
        editor->setSize (size.width, size.height);
        // Scale first, then shift, as the offset is in window pixels. "Save as" at 822, 10, 66, 32
        // becomes 1233, 15, 99, 48 in the 1470 window and 932, 10, 66, 32 in the 1200 one.
        const auto transform = juce::AffineTransform::scale (size.scale).translated (size.offsetX, 0.0f);
        const auto expectAt = [&] (juce::Component& c, juce::Rectangle<int> design, const juce::String& what)
        {
            // getLocalArea converts through the parents in between, so a component nested in a
            // panel is compared in the editor's coordinates like a direct child.
            EXPECT_EQ (editor->getLocalArea (&c, c.getLocalBounds()), design.transformedBy (transform))
                << what << " at " << size.width << " x " << size.height;
        };

        for (const auto& p : headerAndHero)
            expectAt (find (p.what), { p.x, p.y, p.w, p.h }, p.what);
        // Sliders and their labels are reached by parameter index, so they cannot be rows of the
        // table above.
        expectAt (slider (mirn::param::orbitDepth), { 828, 73, 125, 24 }, "orbitDepth");
        expectAt (editor->control (mirn::param::orbitDepth).label, { 784, 73, 42, 24 }, "Orbit label");
        expectAt (slider (mirn::param::master), { 758, 577, 204, 32 }, "master");
    }
}

TEST_F (EditorLayout, SizeLimitsAspectAndTheStoredWidth)
{
    auto* constrainer = editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    // The limits keep the shape of 980 x 660: 840 * 660 / 980 is 565.7, rounded to 566, and 1764 x
    // 1188 is 1.8 times the design size.
    EXPECT_EQ (constrainer->getMinimumWidth(), 840);
    EXPECT_EQ (constrainer->getMinimumHeight(), 566);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1764);
    EXPECT_EQ (constrainer->getMaximumHeight(), 1188);
    EXPECT_NEAR (constrainer->getFixedAspectRatio(), 980.0 / 660.0, 1e-12);

    // A drag to 700 wide is held at the limit.
    constrainer->setBoundsForComponent (editor.get(), { 0, 0, 700, 471 }, false, false, true, true);
    EXPECT_EQ (editor->getWidth(), 840);

    editor->setSize (900, 606);
    // Resizing the editor writes its width to the processor, which outlives it; that is how the
    // next editor can open at the same size.
    EXPECT_EQ (processor->editorWidth.load(), 900);
    // The old editor has to go first: open() builds the new one before the pointer lets go of what
    // it held, so two editors would share the processor for a moment.
    editor.reset();
    open();
    EXPECT_EQ (editor->getWidth(), 900);
    // The processor's stored value is a width, and the height follows from the aspect ratio: 900 *
    // 660 / 980 is 606.1.
    EXPECT_EQ (editor->getHeight(), 606);
}

TEST_F (EditorLayout, EachPageShowsItsControlsAndPanels)
{
    using mirn::Page;
    struct Case
    {
        Page page;
        int modules;           // the "Space modules" item, 0 to leave it
        int firstRow;          // of the eight page controls, -1 for none
        bool echoSync, harmony, sequence, moduleControls;
    };
    // A first row of 16 stands for rows 16 to 23, 25 for 25 to 32 and 33 for 33 to 40. Row 24 is
    // in none of these ranges, so it may show only if it is one of the two controls that are on
    // every page.
    const Case cases[] {
        { .page = Page::layers, .modules = 0, .firstRow = 0, .echoSync = false, .harmony = false, .sequence = false, .moduleControls = false },
        { .page = Page::motion, .modules = 0, .firstRow = 8, .echoSync = false, .harmony = false, .sequence = false, .moduleControls = false },
        { .page = Page::space, .modules = 1, .firstRow = 16, .echoSync = true, .harmony = false, .sequence = false, .moduleControls = true },
        { .page = Page::space, .modules = 2, .firstRow = 25, .echoSync = false, .harmony = false, .sequence = false, .moduleControls = true },
        { .page = Page::space, .modules = 3, .firstRow = 33, .echoSync = false, .harmony = false, .sequence = false, .moduleControls = true },
        { .page = Page::chords, .modules = 0, .firstRow = -1, .echoSync = false, .harmony = true, .sequence = false, .moduleControls = false },
        { .page = Page::steps, .modules = 0, .firstRow = -1, .echoSync = false, .harmony = false, .sequence = true, .moduleControls = false },
    };

    // Shown in the window: visible, and so is every parent up to the editor.
    const auto shown = [this] (const juce::Component& c)
    {
        // The climb stops before the editor itself, which is in no window here and so need not be
        // visible. Reaching null means that the component is not inside the editor at all.
        for (auto* p = &c; p != editor.get(); p = p->getParentComponent())
            if (p == nullptr || ! p->isVisible())
                return false;
        return true;
    };

    auto* harmony = findChild (*editor, [] (juce::Component& c) { return dynamic_cast<HarmonyPanel*> (&c) != nullptr; });
    auto* sequence = findChild (*editor, [] (juce::Component& c) { return dynamic_cast<SequencePanel*> (&c) != nullptr; });
    ASSERT_TRUE (harmony != nullptr && sequence != nullptr);

    for (const auto& c : cases)
    {
        // The synchronous notification lets the editor react to the choice before showPage runs. A
        // case with 0 keeps the item chosen by an earlier case.
        if (c.modules != 0)
            box ("Space modules").setSelectedId (c.modules, juce::sendNotificationSync);
        editor->showPage (c.page);
        const auto what = "page " + std::to_string ((int) c.page) + " modules " + std::to_string (c.modules);

        for (int k = 0; k < mirn::numSoundParameters; ++k)
        {
            const bool always = k == mirn::param::master || k == mirn::param::orbitDepth;
            // The test for firstRow >= 0 matters: without it, -1 would match rows 0 to 6 on the
            // Chords and Steps pages.
            const bool onPage = c.firstRow >= 0 && k >= c.firstRow && k < c.firstRow + 8;
            EXPECT_EQ (shown (slider (k)), always || onPage) << what << " row " << k;
            // The master slider shows on every page but its label on none, hence the exception.
            EXPECT_EQ (shown (editor->control (k).label), (always || onPage) && k != mirn::param::master) << what << " row " << k;
        }
        // The clock division's index lies outside the parameter rows, so the loop above does not
        // cover it.
        EXPECT_EQ (shown (slider (mirn::echoSyncControl)), c.echoSync) << what;
        EXPECT_EQ (shown (*harmony), c.harmony) << what;
        EXPECT_EQ (shown (*sequence), c.sequence) << what;
        EXPECT_EQ (shown (box ("Space modules")), c.moduleControls) << what;
        // The names must stay in the order of the Page enum, because the index is compared with
        // the page's value. Exactly one tab may be on.
        for (int i = 0; i < mirn::numPages; ++i)
            EXPECT_EQ (button (juce::StringArray { "Layers", "Motion", "Space", "Chords", "Steps" }[i]).getToggleState(),
                       i == (int) c.page) << what;
    }
}

TEST_F (EditorLayout, PageControlsFollowTheGrid)
{
    editor->showPage (mirn::Page::layers);
    for (int j = 0; j < 8; ++j)
    {
        // Two groups of four, 478 apart, with columns 114 apart inside a group. Control 5 is the
        // second column of the second group: 478 + 114 + 25 = 617.
        const int x = (j / 4) * 478 + (j % 4) * 114 + 25;
        EXPECT_EQ (editor->control (j).label.getBounds(), juce::Rectangle<int> (x, 349, 108, 24)) << j;
        EXPECT_EQ (slider (j).getBounds(), juce::Rectangle<int> (x, 371, 108, 149)) << j;
    }

    // The echo pair makes room for the clock division between "Echo time" and "Repeats".
    editor->showPage (mirn::Page::space);
    // Columns here are 92 wide and touch. The step from 113 to 297 is two columns, which leaves
    // 205 free for the clock division checked below.
    const int narrowX[] { 21, 113, 297, 389 };
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ (slider (16 + j).getBounds(), juce::Rectangle<int> (narrowX[j], 394, 92, 126)) << j;
    // The second group starts at the grid's usual place, 478 + 25 = 503, with the full width of
    // 108.
    EXPECT_EQ (slider (20).getBounds(), juce::Rectangle<int> (503, 394, 108, 126));
    EXPECT_EQ (slider (mirn::echoSyncControl).getBounds(), juce::Rectangle<int> (205, 394, 92, 126));
    EXPECT_EQ (editor->control (mirn::echoSyncControl).label.getBounds(), juce::Rectangle<int> (205, 372, 92, 24));
}

TEST_F (EditorLayout, ControlsHaveSpokenTitlesAndFocusMovesInLayoutOrder)
{
    showOnDesktop (*editor);   // accessibility handlers exist only in a window
    const auto titleOf = [] (juce::Component& c)
    {
        // A missing handler gives a text that matches no title, so the check fails readably
        // instead of dereferencing null.
        auto* handler = c.getAccessibilityHandler();
        return handler != nullptr ? handler->getTitle() : juce::String ("<no handler>");
    };

    EXPECT_EQ (titleOf (button ("<")), "Previous sound");
    EXPECT_EQ (titleOf (button (">")), "Next sound");
    // A combo box speaks its current text (the framework's choice); its own title stays its name.
    EXPECT_EQ (box ("Sound library").getTitle(), "Sound library");
    EXPECT_EQ (box ("Keyboard size").getTitle(), "Keyboard size");
    EXPECT_EQ (titleOf (named ("Flight path")), "Flight path");
    // Titles are checked for the controls of hidden pages too, as they do not depend on the page
    // shown.
    for (int k = 0; k < mirn::numSoundParameters; ++k)
        EXPECT_EQ (titleOf (slider (k)), juce::String (mirn::soundParameters()[(size_t) k].name)) << k;
    EXPECT_EQ (titleOf (slider (mirn::echoSyncControl)), "Clock division");

    editor->showPage (mirn::Page::motion);
    const auto traverser = editor->createKeyboardFocusTraverser();
    std::vector<juce::String> order;
    for (auto* c : traverser->getAllComponents (editor.get()))
        order.push_back (titleOf (*c));

    // Header, hero, the five tabs, the Motion page's eight controls in reading
    // order, the keyboard strip. Disabled buttons (Undo here) take no focus.
    const std::vector<juce::String> layoutOrder {
        "Browse", "Previous sound", "First Light Beyond Sol", "Next sound", "Favourite", "A", "B", "A > B", "Open", "Save as",
        "About Wendral KX12 II", "Flight path", "Orbit depth", "Inspire", "Evolve", "Layers", "Motion", "Space", "Chords", "Steps",
        "Arrival", "Departure", "Orbit period", "Drift", "Filter travel", "Amplitude tide", "Corona bloom", "Stereo travel",
        "49 keys", "Centre", "Output" };
    // Keeps the focus order but drops titles that are not in the expected list. A missing,
    // repeated or misplaced stop still shows up as a difference; an extra one with another title
    // does not.
    std::vector<juce::String> shown;
    for (const auto& title : order)
        if (std::find (layoutOrder.begin(), layoutOrder.end(), title) != layoutOrder.end())
            shown.push_back (title);
    EXPECT_EQ (shown, layoutOrder);
    // Searched in the unfiltered order, since the filter above would have dropped this title.
    EXPECT_EQ (std::find (order.begin(), order.end(), "Foundation"), order.end()) << "a hidden control takes focus";

    // On the Space page each preset box comes just before the controls under it.
    box ("Space modules").setSelectedId (2, juce::sendNotificationSync);
    editor->showPage (mirn::Page::space);
    const auto components = editor->createKeyboardFocusTraverser()->getAllComponents (editor.get());
    // A component that the traverser leaves out gets the list's size, beyond any real position,
    // and so fails against the one that follows it.
    const auto position = [&] (juce::Component& c) { return std::find (components.begin(), components.end(), &c) - components.begin(); };
    const std::vector<juce::Component*> spaceOrder {
        &named ("Space modules"), &named ("Reverb presets"), &slider (mirn::param::roomMix), &slider (mirn::param::roomWidth),
        &named ("Chorus presets"), &slider (mirn::param::chorusMix), &slider (mirn::param::chorusSpread), &named ("Keyboard size")
    };
    // Only the relative order of neighbours counts; other components may come between them.
    for (size_t i = 1; i < spaceOrder.size(); ++i)
        EXPECT_LT (position (*spaceOrder[i - 1]), position (*spaceOrder[i])) << titleOf (*spaceOrder[i]);
}

// Slider text boxes take their font and colours when they are made; every page
// of the window, the Chords and Steps pages included, must have them from the skin.
TEST_F (EditorLayout, EverySliderValueBoxIsDrawnByTheSkin)
{
    std::vector<juce::Slider*> sliders;
    // Used as a walk over the editor's children: the predicate collects sliders and always answers
    // false, so the search does not stop at a match.
    findChild (*editor, [&] (juce::Component& c)
    {
        if (auto* s = dynamic_cast<juce::Slider*> (&c); s != nullptr && s->getTextBoxPosition() != juce::Slider::NoTextBox)
            sliders.push_back (s);
        return false;
    });
    // A lower bound, so that the checks below cannot pass just because the walk found few sliders
    // or none.
    ASSERT_GE (sliders.size(), (size_t) mirn::numSoundControls + 7 + 9) << "the sound controls, the gaps, the Steps sliders";

    // Rotary boxes are bold; an embedded bold face may carry a name of its own.
    const juce::StringArray skinFaces { mirn::skinFont (15.0f).getTypefaceName(),
                                        mirn::skinFont (15.0f, true).getTypefaceName() };
    for (auto* s : sliders)
    {
        const juce::Label* box = nullptr;
        // The slider's value box is a Label among its children, so it is found by type.
        for (auto* child : s->getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                box = label;
        ASSERT_NE (box, nullptr) << s->getName();
        const auto what = (s->getTitle().isNotEmpty() ? s->getTitle() : s->getName()).toStdString();
        EXPECT_TRUE (skinFaces.contains (box->getFont().getTypefaceName())) << what << ": " << box->getFont().getTypefaceName();
        EXPECT_EQ (box->getFont().getHeight(), 15.0f) << what;
        EXPECT_EQ (box->findColour (juce::Label::outlineColourId).getAlpha(), 0) << what;
    }
}

// A drag of the window's corner shows the last picture stretched; once the
// size rests the window shows the editor painted afresh at its new size.
TEST_F (EditorLayout, AfterADragOfTheWindowsSizeTheWindowShowsTheEditorAtItsNewSize)
{
    juce::Component host;   // the host's window around the editor
    host.addAndMakeVisible (*editor);
    const auto paintAt = [&] (int width)
    {
        // Keeps the window's aspect ratio, so 1200 wide gives 808 high.
        const int height = juce::roundToInt (width * 660.0 / 980.0);
        host.setSize (width, height);
        editor->setSize (width, height);
        juce::Image window (juce::Image::RGB, width, height, true);
        juce::Graphics g (window);
        // Painting goes through the parent because JUCE then draws the editor by way of its cached
        // image, the object under test.
        host.paintEntireComponent (g, false);
        return window;
    };

    // Gives the cache a picture at the first size, which the following sizes can stretch.
    paintAt (980);
    auto* cache = dynamic_cast<mirn::LiveResizeCache*> (editor->getCachedComponentImage());
    ASSERT_NE (cache, nullptr);
    // Eleven sizes in a row with no messages pumped between them, so the size never counts as
    // rested.
    for (int width = 1000; width <= 1200; width += 20)
        paintAt (width);
    EXPECT_TRUE (cache->isStretching());

    const auto differingFromTheEditor = [&] (const juce::Image& shown)
    {
        const auto direct = snapshot (*editor);
        int differing = 0;
        // Every seventh pixel both ways is enough: at 1200 x 808 that is 172 * 116 = 19952
        // samples. The window image has no alpha, so the direct snapshot's pixels are made opaque
        // before comparing.
        for (int y = 0; y < shown.getHeight(); y += 7)
            for (int x = 0; x < shown.getWidth(); x += 7)
                differing += shown.getPixelAt (x, y).getPixelARGB().getNativeARGB() != direct.getPixelAt (x, y).withAlpha (1.0f).getPixelARGB().getNativeARGB();
        return differing;
    };
    // Pumping messages lets the cache notice that the size has rested. The comparison after it
    // means nothing while the picture is still stretched, hence the assertion.
    ASSERT_TRUE (pumpUntil ([&] { return ! cache->isStretching(); }));
    EXPECT_EQ (differingFromTheEditor (paintAt (1200)), 0);

    // A new page, and a layout at the size already painted, show at once.
    editor->showPage (mirn::Page::space);
    // A layout without a change of size is not a drag and must not bring the stretched picture
    // back.
    editor->resized();
    EXPECT_FALSE (cache->isStretching());
    EXPECT_EQ (differingFromTheEditor (paintAt (1200)), 0);
    host.removeChildComponent (editor.get());
}
