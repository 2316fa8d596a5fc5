/*
 * Checks the portable exp2 and exp against the standard library's double-precision functions,
 * first for accuracy in float steps between -40 and 40, then at the edges of the float range.
 */
#include "engine/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Distance in float steps between a result and the exact value.
double ulpsFrom (float result, double exact)
{
    // The spacing of floats just above the exact value, for instance 2^-23 for results from 1 up
    // to 2.
    const double step = std::nextafter ((float) exact, std::numeric_limits<float>::infinity()) - (float) exact;
    return std::abs ((double) result - exact) / step;
}
} // namespace

TEST (PortableMath, PowersOfTwoAndOfEStayWithinOneFloatStepOfTheExactValue)
{
    double worstExp2 = 0.0, worstExp = 0.0;
    for (double x = -40.0; x <= 40.0; x += 0.000731)
    {
        // Both sides get x already rounded to float, so the rounding of x does not count as an
        // error of the function.
        worstExp2 = std::max (worstExp2, ulpsFrom (mirn::portable::exp2 ((float) x), std::exp2 ((double) (float) x)));
        worstExp = std::max (worstExp, ulpsFrom (mirn::portable::exp ((float) x), std::exp ((double) (float) x)));
    }
    // Rounded to the nearest float but for a few values a hair from halfway.
    EXPECT_LE (worstExp2, 0.6);
    EXPECT_LE (worstExp, 0.6);
    EXPECT_EQ (mirn::portable::exp2 (0.0f), 1.0f);
    EXPECT_EQ (mirn::portable::exp2 (-3.0f), 0.125f);
}

TEST (PortableMath, OverflowUnderflowAndNaNBehaveAsTheLibraryFunctions)
{
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ (mirn::portable::exp2 (128.0f), inf);
    EXPECT_EQ (mirn::portable::exp2 (inf), inf);
    EXPECT_EQ (mirn::portable::exp2 (-inf), 0.0f);
    EXPECT_EQ (mirn::portable::exp2 (-200.0f), 0.0f);
    EXPECT_EQ (mirn::portable::exp2 (-149.0f), std::exp2 (-149.0f)); // the smallest subnormal
    // e^100 is about 2.7e43, past the largest float of about 3.4e38.
    EXPECT_EQ (mirn::portable::exp (100.0f), inf);
    EXPECT_TRUE (std::isnan (mirn::portable::exp2 (std::numeric_limits<float>::quiet_NaN())));
}
