// Values that are not finite numbers reach the editor's controls as the
// framework's wrappers pass them on: announced to every listener, though the
// parameter keeps its value. Every page looks as it did before.

#include "EditorFixture.h"
#include "InteractionSupport.h"

#include <cstring>
#include <limits>

namespace
{
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    int count = 0;
    for (int y = 0; y < first.height; ++y)
        count += std::memcmp (first.getLinePointer (y), second.getLinePointer (y), (size_t) first.lineStride) != 0 ? 1 : 0;
    return count;
}
} // namespace

class NonFiniteEditor : public EditorTest
{
};

TEST_F (NonFiniteEditor, EveryPageKeepsShowingTheParametersValues)
{
    // The pointer stays off the window, so that no control lights up under it.
    juce::Desktop::getInstance().getMainMouseSource().setScreenPosition ({ 1200.0f, 1000.0f });
    OnScreen window (*editor, { 0, 0, 980, 660 });
    pumpMessages();
    for (int page = 0; page < mirn::numPages; ++page)
    {
        editor->showPage ((mirn::Page) page);
        drainMessages();
        ticks (2);
        const auto before = snapshot (*editor);
        for (const float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity() })
        {
            for (auto* parameter : processor->getParameters())
                parameter->setValueNotifyingHost (bad);
            drainMessages();
            ticks (2);
            EXPECT_EQ (differingPixels (before, snapshot (*editor)), 0) << "rows changed on page " << page << " after " << bad;
        }
    }
}
