// The results sampling options: their check before a run, the store's capacity for a run and the
// distance step of a sample.
#include "ResultsSampling.h"
#include "NonFinite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Options are given in order as interval mode, interval in seconds, distance mode and distance
// step. Only an enabled mode's value is checked. A zero, negative or non-finite interval is
// refused, and so is a zero or NaN distance step.
TEST(ResultsSampling, CheckRefusesOptionsThatCannotRecord)
{
    struct Case {
        const char* what;
        CResultsSampling options;
        ResultsSamplingProblem expected;
    } cases[] = {
        {"defaults: every 0.01 s", {1, 0.01f, 0, 1.0f}, SAMPLING_OK},
        {"every foot", {0, 0.01f, 1, 1.0f}, SAMPLING_OK},
        {"both modes", {1, 0.01f, 1, 1.0f}, SAMPLING_OK},
        {"an unused mode's step is not checked", {1, 0.01f, 0, 0.0f}, SAMPLING_OK},
        {"neither mode", {0, 0.01f, 0, 1.0f}, SAMPLING_NONE},
        {"zero interval", {1, 0.0f, 0, 1.0f}, SAMPLING_BAD_INTERVAL},
        {"negative interval", {1, -0.01f, 0, 1.0f}, SAMPLING_BAD_INTERVAL},
        {"interval not a number", {1, kNaN, 0, 1.0f}, SAMPLING_BAD_INTERVAL},
        {"infinite interval", {1, kInf, 0, 1.0f}, SAMPLING_BAD_INTERVAL},
        {"zero distance", {0, 0.01f, 1, 0.0f}, SAMPLING_BAD_DISTANCE},
        {"distance not a number", {1, 0.01f, 1, kNaN}, SAMPLING_BAD_DISTANCE},
    };
    // One loop runs every case, so each failure names its case through the what text.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CheckResultsSampling(c.options)) << c.what;
}

// Each mode's count is the lap's span over its step, times a 1.5 margin, and the interval count
// adds one. For the interval that is 100 / 0.01 = 10000, x 1.5 = 15000, + 1 = 15001. With both
// modes on, the two counts add: 15001 + 9000 = 24001.
TEST(ResultsSampling, CapacityCoversTheLapWithMargin)
{
    struct Case {
        const char* what;
        CResultsSampling options;
        float lapTime, trackLength;
        int expected;
    } cases[] = {
        // 100 s x 1.5 / 0.01 s, + 1.
        {"by interval", {1, 0.01f, 0, 1.0f}, 100.0f, 12000.0f, 15001},
        // 12000 ft / 2 ft x 1.5, no + 1.
        {"by distance", {0, 0.01f, 1, 2.0f}, 100.0f, 12000.0f, 9000},
        // A sample is due whenever either mode says so, so both counts are needed.
        {"both modes", {1, 0.01f, 1, 2.0f}, 100.0f, 12000.0f, 24001},
        {"neither mode", {0, 0.01f, 0, 2.0f}, 100.0f, 12000.0f, 0},
        {"bad interval", {1, 0.0f, 0, 2.0f}, 100.0f, 12000.0f, 0},
        {"no estimate yet", {1, 0.01f, 0, 1.0f}, kNaN, 12000.0f, 1},
        {"negative estimate", {1, 0.01f, 0, 1.0f}, -5.0f, 12000.0f, 1},
        {"absurd estimate", {1, 0.001f, 0, 1.0f}, 1e30f, 12000.0f, RESULTS_MAX_CAPACITY},
        {"absurd on both", {1, 0.001f, 1, 0.001f}, 1e30f, 1e30f, RESULTS_MAX_CAPACITY},
    };
    // Options that cannot record give 0. A NaN or negative lap time leaves only the interval's
    // added one. Huge estimates are clamped to RESULTS_MAX_CAPACITY.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ResultsCapacity(c.options, c.lapTime, c.trackLength)) << c.what;
}

// The distance is divided by the step and truncated towards zero, saturating at the int limits.
TEST(ResultsSampling, DistanceStepTruncatesAndStaysInRange)
{
    // 2.99 truncates to 2 rather than rounding up to 3.
    EXPECT_EQ(2, DistanceStep(2.99f, 1.0f));
    EXPECT_EQ(3, DistanceStep(3.0f, 1.0f));
    EXPECT_EQ(6, DistanceStep(3.0f, 0.5f));
    EXPECT_EQ(0, DistanceStep(-0.5f, 1.0f));  // towards zero
    EXPECT_EQ(-2, DistanceStep(-2.5f, 1.0f));
    EXPECT_EQ(std::numeric_limits<int>::max(), DistanceStep(1e30f, 0.5f));
    EXPECT_EQ(std::numeric_limits<int>::min(), DistanceStep(-1e30f, 0.5f));
    // 10 / 0 is infinite, so it saturates to the int maximum.
    EXPECT_EQ(std::numeric_limits<int>::max(), DistanceStep(10.0f, 0.0f));
    // 0 / 0 is not a number, and like the NaN distance below it yields 0.
    EXPECT_EQ(0, DistanceStep(0.0f, 0.0f));
    EXPECT_EQ(0, DistanceStep(kNaN, 1.0f));
}
