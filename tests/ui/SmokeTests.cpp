/*
 * Checks that a component paints offscreen at its own width and that the skin's font measures
 * text.
 */
#include "UiTestSupport.h"

#include "editor/Fonts.h"

TEST (UiSmoke, AButtonPaintsIntoAnImage)
{
    juce::TextButton button ("Hello");
    button.setBounds (0, 0, 80, 30);
    const auto image = snapshot (button);
    EXPECT_EQ (image.getWidth(), 80);
    EXPECT_GT (mirn::skinFont (16.0f).getStringWidthFloat ("Segoe"), 10.0f);
}
