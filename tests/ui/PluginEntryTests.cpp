#include "UiTestSupport.h"

#include "core/MirnProcessor.h"
#include "editor/MirnEditor.h"

// The processor the plug-in formats create opens the instrument's own editor;
// a processor made without an editor factory (tests, tools) still has a window.
TEST (PluginEntry, TheHostsProcessorOpensTheInstrumentsEditor)
{
    std::unique_ptr<juce::AudioProcessor> plugin (createPluginFilter());
    ASSERT_TRUE (plugin->hasEditor());
    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditor());
    EXPECT_NE (dynamic_cast<MirnEditor*> (editor.get()), nullptr);
    editor.reset();

    MirnProcessor headless;
    ASSERT_TRUE (headless.hasEditor());
    std::unique_ptr<juce::AudioProcessorEditor> generic (headless.createEditor());
    EXPECT_NE (dynamic_cast<juce::GenericAudioProcessorEditor*> (generic.get()), nullptr);
}
