// Loading model values into dialog parameters: values the parameter cannot hold leave it unknown.
#include "SpecLoading.h"

#include <gtest/gtest.h>

#include <limits>

// Each case builds a fresh parameter limited to 1 to 10 and presets it to 5, so a rejected value
// must leave it invalid instead of keeping the 5.
TEST(SpecLoading, StoresValuesWithinTheLimitsAndLeavesOthersUnknown)
{
    struct Case {
        float value;
        bool stored;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The out-of-range values 0.99 and 10.5 sit just outside the limits, and NaN and both
    // infinities must be refused like them.
    const Case cases[] = {{1.0f, true}, {10.0f, true}, {2.25f, true}, {0.99f, false}, {10.5f, false},
                          {nan, false}, {inf, false}, {-inf, false}};
    for (const Case& c : cases) {
        CSimSpecFloat param("Scale", UNIT_FACTOR, 1.0f, 10.0f, UNIT_FACTOR, 1.0f);
        param.SetValue(5.0f);
        EXPECT_EQ(LoadSpecValue(param, c.value), c.stored) << c.value;
        EXPECT_EQ(param.IsValid() != FALSE, c.stored) << c.value;
        if (c.stored) {
            EXPECT_FLOAT_EQ(param.GetValue(), c.value);
        }
    }
}

TEST(SpecLoading, ClampsIntoTheRangeAndTakesTheLowEndForNotANumber)
{
    EXPECT_FLOAT_EQ(ClampToRange(12.0f, 1.0f, 10.0f), 10.0f);
    EXPECT_FLOAT_EQ(ClampToRange(0.2f, 1.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(ClampToRange(2.5f, 1.0f, 10.0f), 2.5f);
    // NaN fails every comparison, and the expected result is the low end, 1.0, rather than NaN
    // passing through.
    EXPECT_FLOAT_EQ(ClampToRange(std::numeric_limits<float>::quiet_NaN(), 1.0f, 10.0f), 1.0f);
}
