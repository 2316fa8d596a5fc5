/*
 * Applies presets through the module preset controls on a real processor and reads the result back
 * from the parameters, the boxes and the echo readout. The fixture stands in for the editor: it
 * hands over the echo time slider, counts page changes, places the controls and calls
 * refreshModulePresets where the editor's tick would come. Page and box together pick a module
 * from effectModules, whose rows index the soundParameters table, so both tables have to keep the
 * same order of rows.
 */
#include "InteractionSupport.h"
#include "UiTestSupport.h"

#include "editor/ModulePresets.h"
#include "editor/Skin.h"

namespace
{
using mirn::effectModules;

class ModulePresets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controls.onModulePageChanged = [this] { ++pageChanges; };
        controls.setEchoTimeControl (&echoTimeSlider);

        // Where the editor places them, in design units.
        controls.moduleSelector.setBounds (164, 285, 250, 28);
        controls.echoReadout.setBounds (435, 285, 516, 28);
        // The second box starts at 252 + 478 = 730 and ends at 946, inside the 980 wide page that
        // the readout test draws.
        for (int i = 0; i < 2; ++i)
            controls.presetBoxes[i].setBounds (252 + 478 * i, 328, 216, 28);
    }

    juce::RangedAudioParameter& parameter (const char* id) { return *processor.parameters.getParameter (id); }

    // The parameter holds 0 to 1; the result is in the units the presets are written in, or the
    // index for a choice such as "echoSync".
    float plain (const char* id)
    {
        auto& p = parameter (id);
        return p.convertFrom0to1 (p.getValue());
    }

    // As a host's automation sets a value: no gesture, no editor involved.
    void hostSets (const char* id, float plainValue)
    {
        auto& p = parameter (id);
        p.setValueNotifyingHost (p.convertTo0to1 (plainValue));
    }

    // Item ids are the page plus one, because id 0 means "nothing selected" to a ComboBox. The
    // synchronous notification has the page switched before the call returns.
    void choosePage (int page) { controls.moduleSelector.setSelectedId (page + 1, juce::sendNotificationSync); }

    // "Custom" is the box's placeholder, not an item, so the selection must be empty as well as
    // the placeholder right.
    bool showsCustom (int box)
    {
        const auto& b = controls.presetBoxes[box];
        return b.getSelectedId() == 0 && b.getText().isEmpty() && b.getTextWhenNothingSelected() == "Custom";
    }

    // The controls are built on the processor, so it is declared first and destroyed after them.
    MirnProcessor processor;
    mirn::ModulePresetControls controls { processor };
    juce::Slider echoTimeSlider;
    int pageChanges = 0;
};
} // namespace

TEST_F (ModulePresets, TheSelectorPicksAPairAndEachBoxOffersItsModulesEightPresets)
{
    auto& selector = controls.moduleSelector;
    EXPECT_EQ (selector.getName(), "Space modules");
    ASSERT_EQ (selector.getNumItems(), 3);
    EXPECT_EQ (selector.getItemText (0), "Echo / Diffuse space");
    EXPECT_EQ (selector.getItemText (1), "Reverb / Chorus");
    EXPECT_EQ (selector.getItemText (2), "Saturation / Flanger");
    EXPECT_EQ (selector.getSelectedId(), 1);

    const char* pairs[3][2] = { { "Stereo echo", "Diffuse space" }, { "Reverb", "Chorus" }, { "Saturation", "Flanger" } };
    // Page 0 comes twice: first as the state the controls start in, then as a page returned to,
    // whose boxes must be filled again.
    for (int page : { 0, 1, 2, 0 })
    {
        const int before = pageChanges;
        if (page != controls.modulePage())
            choosePage (page);
        EXPECT_EQ (controls.modulePage(), page);
        // The first round chooses nothing and expects no callback; later rounds expect one each.
        // Over 0, 1, 2, 0 the counter reads 0, 1, 2, 3, and before == 0 tells the first page 0
        // from the last.
        EXPECT_EQ (pageChanges, before + (page == 0 && before == 0 ? 0 : 1));

        for (int i = 0; i < 2; ++i)
        {
            auto& box = controls.presetBoxes[i];
            // Two modules per page, in table order: page 1, box 0 is module 2, the reverb.
            const auto& module = effectModules()[(size_t) (2 * page + i)];
            const juce::String name (pairs[page][i]);
            EXPECT_EQ (box.getName(), name + " presets");
            EXPECT_EQ (box.getTitle(), name + " presets");
            EXPECT_EQ (box.getTooltip(), "Choose a preset for " + name);
            EXPECT_EQ (box.getTextWhenNothingSelected(), "Custom");
            ASSERT_EQ (box.getNumItems(), 8) << "no item for Custom: it can only be shown";
            for (int b = 0; b < 8; ++b)
            {
                EXPECT_EQ (box.getItemText (b), module.presets[(size_t) b].name);
                EXPECT_EQ (box.getItemId (b), b + 1);
            }
        }
    }
}

TEST_F (ModulePresets, EveryPresetSetsItsValuesOneGestureEachAndThenReadsBackAsSelected)
{
    const auto& table = mirn::soundParameters();
    // The echo's division is added by itself, as the loop takes in just the rows from echo to
    // flangerFeedback.
    juce::Array<juce::RangedAudioParameter*> watched { &parameter ("echoSync") };
    for (int row = mirn::param::echo; row <= mirn::param::flangerFeedback; ++row)
        watched.add (&parameter (table[(size_t) row].id));
    GestureLog gestures (watched);

    for (int page = 0; page < 3; ++page)
    {
        choosePage (page);
        for (int box = 0; box < 2; ++box)
        {
            const auto& module = effectModules()[(size_t) (2 * page + box)];
            for (int item = 1; item <= 8; ++item)
            {
                const auto& preset = module.presets[(size_t) (item - 1)];
                // Cleared before each preset, so the counts below belong to this one alone.
                gestures.clear();
                controls.applyModulePreset (box, item);

                for (int r = 0; r < module.rowCount; ++r)
                {
                    const auto* id = table[(size_t) (module.firstRow + r)].id;
                    const float v = preset.values[(size_t) r];
                    // The tolerance grows with the value, since a round trip through 0 to 1 loses
                    // more on large numbers: 0.32 at 3200, but 0.0001 for values up to 1.
                    EXPECT_NEAR (plain (id), v, 1e-4f * juce::jmax (1.0f, std::abs (v))) << preset.name << " " << id;
                    // One gesture is expected for every row of the module, even where the preset
                    // leaves the value as it was.
                    EXPECT_EQ (gestures.begun (parameter (id)), 1) << preset.name << " " << id;
                    EXPECT_EQ (gestures.ended (parameter (id)), 1) << preset.name << " " << id;
                }

                auto& echoSync = parameter ("echoSync");
                if (module.setsEchoDivision())
                {
                    EXPECT_EQ ((int) plain ("echoSync"), preset.echoDivision) << preset.name;
                    EXPECT_EQ (gestures.begun (echoSync), 1) << preset.name;
                }
                else
                {
                    // A preset of another module must leave the echo's division alone.
                    EXPECT_EQ (gestures.begun (echoSync), 0) << preset.name;
                }

                // Read without a refresh in between: applying a preset has to select it at once.
                EXPECT_EQ (controls.presetBoxes[box].getSelectedId(), item) << preset.name;
                EXPECT_EQ (controls.presetBoxes[box].getText(), preset.name);
            }
        }
    }
}

TEST_F (ModulePresets, ChoosingFromTheBoxAppliesAndOtherItemsDoNothing)
{
    choosePage (1);
    controls.presetBoxes[1].setSelectedId (1, juce::sendNotificationSync);   // "Fine double"
    EXPECT_NEAR (plain ("chorusMix"), 15.0f, 1e-4f);
    EXPECT_NEAR (plain ("chorusRate"), 0.31f, 1e-5f);
    EXPECT_NEAR (plain ("chorusSpread"), 68.0f, 1e-4f);

    GestureLog gestures ({ &parameter ("chorusMix"), &parameter ("roomMix") });
    // Items 0, 9 and -1 lie outside the ids 1 to 8, and boxes 2 and -1 outside the two boxes; each
    // pair must be turned away before it is used as an index.
    for (const auto& [box, item] : { std::pair { 0, 0 }, { 0, 9 }, { 1, -1 }, { 2, 1 }, { -1, 1 } })
        controls.applyModulePreset (box, item);
    EXPECT_EQ (gestures.begun (parameter ("chorusMix")) + gestures.begun (parameter ("roomMix")), 0);
}

TEST_F (ModulePresets, AValueMovedByTheHostTurnsTheBoxToCustomOnTheNextTick)
{
    // The rows marked true change a value the preset sets, some by a very small amount, so a match
    // that is too tolerant fails here. The others change a parameter outside the module or write
    // the value already there, and the preset must stay selected.
    const struct
    {
        const char* what;
        int page, box, item;
        const char* id;
        float value;
        bool custom;
    } cases[] = {
        { "echoTime one step longer", 0, 0, 3, "echoTime", 313.0f, true },
        { "echo running free again", 0, 0, 3, "echoSync", 0.0f, true },
        { "echo in another division", 0, 0, 3, "echoSync", 11.0f, true },
        { "pre-delay a tenth longer", 0, 1, 7, "predelay", 37.1f, true },
        { "chorus rate one step faster", 1, 1, 1, "chorusRate", 0.311f, true },
        { "flanger rate one step faster", 2, 1, 8, "flangerRate", 1.141f, true },
        { "field width belongs to no module", 0, 0, 3, "width", 20.0f, false },
        { "the output level neither", 1, 0, 2, "master", -20.0f, false },
        { "a value set to what it already is", 2, 0, 5, "satTone", 3200.0f, false },
    };

    for (const auto& c : cases)
    {
        choosePage (c.page);
        // Applying the preset again puts back what an earlier case moved in this module, so the
        // cases do not build on each other.
        controls.applyModulePreset (c.box, c.item);
        ASSERT_EQ (controls.presetBoxes[c.box].getSelectedId(), c.item) << c.what;

        // The neighbour may show a preset or Custom at this point; what counts is that it stays as
        // it is.
        const int otherBox = controls.presetBoxes[1 - c.box].getSelectedId();

        hostSets (c.id, c.value);
        controls.refreshModulePresets();   // the editor's next tick
        EXPECT_EQ (showsCustom (c.box), c.custom) << c.what;
        EXPECT_EQ (controls.presetBoxes[1 - c.box].getSelectedId(), otherBox) << c.what << ": the other box";
    }
}

TEST_F (ModulePresets, TheEchoReadoutShowsTempoAndTapsWhileSyncedAndEchoTimeIsDisabled)
{
    mirn::Skin skin;
    juce::Component page;
    page.setLookAndFeel (&skin);
    page.setSize (980, 370);
    page.addAndMakeVisible (controls.moduleSelector);
    page.addAndMakeVisible (controls.echoReadout);
    for (auto& box : controls.presetBoxes)
        page.addAndMakeVisible (box);

    // The tempo is stored first because applying the preset already writes the readout. At 120 BPM
    // a quarter lasts 500 ms, so an eighth on the left is 250 ms; the right tap is three quarters
    // of that, 187.5 ms.
    processor.currentBpm.store (120.0);
    controls.applyModulePreset (0, 3);   // "Telemetry eighths"
    EXPECT_EQ (controls.echoReadout.getText(), "120.0 BPM    L 250.0 ms    R 187.5 ms");
    EXPECT_FALSE (echoTimeSlider.isEnabled());

    // Right-aligned in the soft text colour.
    const auto image = snapshot (page);
    savePictureIfAsked (image, "space-module-controls");
    const auto readout = controls.echoReadout.getBounds();
    const auto soft = juce::Colour (0xffb5c1d6);
    // Counts bright pixels whatever their hue; the colour itself is checked through findColour.
    const auto isSoftText = [&] (juce::Rectangle<int> area)
    {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
        return n;
    };
    EXPECT_EQ (controls.echoReadout.findColour (juce::Label::textColourId), soft);
    // The readout is 516 wide: the left 258 pixels must hold no text, while the last 129 must hold
    // more than 30 bright pixels.
    EXPECT_EQ (isSoftText (readout.withWidth (readout.getWidth() / 2)), 0);
    EXPECT_GT (isSoftText (readout.withTrimmedLeft (readout.getWidth() * 3 / 4)), 30);

    hostSets ("echoSync", 11.0f);   // "1/4"
    // A quarter at 90 BPM is 60000 / 90 = 666.7 ms, and three quarters of it 500 ms. Division and
    // tempo both change before the single refresh, which has to pick up the two.
    processor.currentBpm.store (90.0);
    controls.refreshModulePresets();
    EXPECT_EQ (controls.echoReadout.getText(), "90.0 BPM    L 666.7 ms    R 500.0 ms");

    controls.applyModulePreset (0, 1);   // "Hull slap" runs free
    EXPECT_EQ (controls.echoReadout.getText(), "");
    EXPECT_TRUE (echoTimeSlider.isEnabled());
    // The controls belong to the fixture and outlive this page, so they are taken off it, and the
    // page lets go of the skin while the skin still exists.
    page.removeAllChildren();
    page.setLookAndFeel (nullptr);
}
