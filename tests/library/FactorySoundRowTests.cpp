#include "library/FactorySounds.h"

#include <gtest/gtest.h>

#include <bitset>

// The source table a sound designer edits: every setting names a sound
// parameter other than the session's output level, at most once per sound,
// with a value inside that parameter's range, and says something the default
// does not already say.
TEST (FactorySoundRows, EverySettingNamesARealParameterOnceAndWithinRange)
{
    const auto& table = mirn::soundParameters();
    for (const auto& row : mirn::factorySoundRows())
    {
        SCOPED_TRACE (row.name);
        std::bitset<mirn::numSoundParameters> named;
        for (const auto& setting : row.settings)
        {
            if (setting.parameter == mirn::param::count)
                continue;
            ASSERT_GE (setting.parameter, 0);
            ASSERT_LT (setting.parameter, mirn::param::count);
            const auto& parameter = table[(size_t) setting.parameter];
            EXPECT_NE (setting.parameter, mirn::param::master) << "a sound never sets the output level";
            EXPECT_FALSE (named[(size_t) setting.parameter]) << parameter.id << " named twice";
            named.set ((size_t) setting.parameter);
            EXPECT_GE (setting.value, parameter.minimum) << parameter.id;
            EXPECT_LE (setting.value, parameter.maximum) << parameter.id;
            EXPECT_NE (setting.value, parameter.defaultValue) << parameter.id << " repeats its default";
        }
    }
}
