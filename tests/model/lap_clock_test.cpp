// The lap's clocks (lap, segment and time in gear) keep the time of the steps they counted at any step
// rate: a float clock past a minute rounds each 1 ms or 0.25 ms step the same way, and the lap time must not
// run fast or slow with it.
#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

namespace {

struct ClockCase {
    float rate;     // Hz
    float seconds;  // time the clocks run
};

// Wider than the clocks' own rounding (a float near 230 s holds about 0.00002 s), far narrower than the
// drift of a plain sum: 0.2 % of 150 s at 1 kHz, 0.7 % of the time past 32 s at 4 kHz.
const double kClockTolerance = 0.0001;  // s

class LapClock : public testing::TestWithParam<ClockCase> {};

TEST_P(LapClock, ReadsTheStepsItCounted)
{
    const ClockCase& c = GetParam();
    CRunDocument doc;
    ASSERT_EQ(0, ApplyRunPresets(doc, CRunPresetIds(), nullptr));
    track_fixtures::MakeCircleCourse(doc.m_Track, 150.0f);
    doc.m_SimRate = c.rate;
    ASSERT_TRUE(SimInit(&doc)) << GetRunFailureText(g_RunFailure);
    // The car stands where the run placed it: no start line is crossed and no segment is left, so both
    // clocks only add steps.
    const float lapStart = g_AI.s.lap_time, segmentStart = g_AI.s.SegmentTime;
    const int gear = g_AI.Control.Gear;
    ASSERT_TRUE(gear >= 0 && gear < RESULTS_NUM_GEARS);
    const float gearStart = doc.m_Results.TimeInGear[gear];
    const long steps = static_cast<long>(c.seconds * c.rate + 0.5f);
    for (long i = 0; i < steps; ++i)
        g_AI.UpdateLap(true);
    ASSERT_EQ(0, g_AI.s.Laps);
    const double elapsed = static_cast<double>(steps) * g_AI.m_TimeStep;
    EXPECT_NEAR(lapStart + elapsed, g_AI.s.lap_time, kClockTolerance);
    EXPECT_NEAR(segmentStart + elapsed, g_AI.s.SegmentTime, kClockTolerance);
    EXPECT_NEAR(gearStart + elapsed, doc.m_Results.TimeInGear[gear], kClockTolerance);
}

INSTANTIATE_TEST_SUITE_P(Rates, LapClock,
                         testing::Values(ClockCase{1000.0f, 150.0f}, ClockCase{1000.0f, 230.0f},
                                         ClockCase{4000.0f, 50.0f}, ClockCase{4000.0f, 150.0f},
                                         ClockCase{250.0f, 230.0f}),
                         [](const testing::TestParamInfo<ClockCase>& info) {
                             return std::to_string(static_cast<int>(info.param.rate)) + "Hz_" +
                                    std::to_string(static_cast<int>(info.param.seconds)) + "s";
                         });

}  // namespace
