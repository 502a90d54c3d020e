// The geometry page's wheel rate: from the mounting or a typed motion ratio, and without failing for a
// spring that has no rate (the "Custom" spring row) or a mounting whose ratio is not a number.
#include "GeometryWheelRate.h"

#include <gtest/gtest.h>

#include <limits>

TEST(GeometryWheelRate, IsTheSpringRateTimesTheMotionRatioSquared)
{
    struct Case {
        bool custom;
        float customRatio, d1, d2, bellcrank, springRate, wheelRate;
    };
    const Case cases[] = {
        {false, 5.0f, 12, 11, 1.0f, 200, 168.0556f},  // the typed ratio is ignored
        {true, 0.8f, 12, 11, 1.0f, 200, 128.0f},      // the mounting is ignored
        {false, 1.0f, 12, 9, 1.0f, 300, 168.75f},
        {false, 1.0f, 10, 10, 1.4f, 100, 196.0f},
        {false, 1.0f, 12, 11, 1.0f, 0, 0.0f},         // a spring without rate
        {true, 0.92f, 12, 11, 1.0f, 0, 0.0f},
        {false, 1.0f, 0, 11, 1.0f, 200, 0.0f},        // no arm distance
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CalcPageWheelRate(c.custom, c.customRatio, c.d1, c.d2, c.bellcrank, c.springRate), c.wheelRate,
                    1e-3f)
            << c.d1 << " " << c.d2 << " " << c.springRate;
    }
}

TEST(GeometryWheelRate, IsZeroRatherThanNotANumber)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(CalcPageWheelRate(false, 1.0f, 12, 11, 1.0f, nan), 0.0f);
    EXPECT_EQ(CalcPageWheelRate(true, nan, 12, 11, 1.0f, 200), 0.0f);
    EXPECT_EQ(CalcPageWheelRate(true, 1.0f, 12, 11, 1.0f, inf), 0.0f);
}

TEST(GeometryWheelRate, LabelShowsOneDecimal)
{
    EXPECT_EQ(FormatWheelRateLabel(168.0556f), "Wheel Rate: 168.1 lbs");
    EXPECT_EQ(FormatWheelRateLabel(0.0f), "Wheel Rate: 0.0 lbs");
    EXPECT_EQ(FormatWheelRateLabel(3.04f), "Wheel Rate: 3.0 lbs");
    EXPECT_EQ(FormatWheelRateLabel(std::numeric_limits<float>::max()).rfind("Wheel Rate: 3402823", 0), 0u);
}
