// The replay's timing: the slider's speed factor, the accumulator that turns wall-clock time into
// samples, the tick difference across the counter's wrap, and the cursor's wrap after the last sample.
#include "ReplayClock.h"

#include <gtest/gtest.h>

#include <limits>

// These tests cover the replay's timing helpers: ReplaySpeedFactor maps a slider position to a
// speed multiplier; CReplayClock::Advance takes elapsed wall-clock seconds, that factor and the
// save interval, and returns the whole samples now due while keeping the remainder in Pending;
// TickSeconds turns two tick counts into seconds; AdvanceSample moves the cursor and wraps it. The
// clock tests create a fresh CReplayClock each time, or call Reset, because Advance carries the
// remainder from one call to the next.
TEST(ReplayClock, SpeedFactorIsSlowBelowFiftyAndFastAbove)
{
    const struct {
        int position;
        float factor;
    } cases[] = {{1, 0.02f}, {25, 0.5f}, {50, 1.0f}, {51, 1.2f}, {75, 6.0f}, {100, 11.0f}, {0, 0.02f}, {500, 11.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(c.factor, ReplaySpeedFactor(c.position), 1e-5f) << c.position;
}

TEST(ReplayClock, OneSecondAtEachSpeedGivesTheSamplesOfThatMuchRunTime)
{
    // A save interval of 0.01 s, one second of wall-clock time in 10 ms steps.
    const struct {
        int position;
        int samples;
    } cases[] = {{50, 100}, {100, 1100}, {1, 2}};
    for (const auto& c : cases) {
        CReplayClock clock;
        int total = 0;
        for (int step = 0; step < 100; ++step)
            total += clock.Advance(0.01f, ReplaySpeedFactor(c.position), 0.01f);
        EXPECT_NEAR(c.samples, total, 1) << c.position;
    }
}

TEST(ReplayClock, TimeShortOfAnIntervalWaitsForTheNextStep)
{
    CReplayClock clock;
    EXPECT_EQ(0, clock.Advance(0.004f, 1.0f, 0.01f));
    EXPECT_EQ(0, clock.Advance(0.004f, 1.0f, 0.01f));
    // 0.004 + 0.004 + 0.004 = 0.012 s passes one interval of 0.01 s and leaves 0.002 s pending.
    EXPECT_EQ(1, clock.Advance(0.004f, 1.0f, 0.01f));
    EXPECT_NEAR(0.002f, clock.Pending(), 1e-6f);
}

TEST(ReplayClock, ALongStallIsConsumedAtOnce)
{
    CReplayClock clock;
    // 3600 s at 0.001 s a sample is 3,600,000 samples, all returned by one call.
    const int due = clock.Advance(3600.0f, 1.0f, 0.001f);
    EXPECT_NEAR(3600000, due, 2) << "an hour at the shortest interval";
    EXPECT_LT(clock.Pending(), 0.002f);
}

TEST(ReplayClock, AnIntervalThatIsNotANumberOrTooShortIsTakenAtTheShortest)
{
    CReplayClock clock;
    // With a shortest interval of 0.001 s, 0.0105 s gives 10 samples and 0.0005 s pending.
    EXPECT_EQ(10, clock.Advance(0.0105f, 1.0f, 0.0f));
    clock.Reset();
    EXPECT_EQ(10, clock.Advance(0.0105f, 1.0f, std::numeric_limits<float>::quiet_NaN()));
    // A negative elapsed time returns no samples.
    EXPECT_EQ(0, clock.Advance(-5.0f, 1.0f, 0.01f)) << "time never runs backwards";
}

TEST(ReplayClock, TickDifferenceIsRightAcrossTheCountersWrap)
{
    EXPECT_FLOAT_EQ(0.015f, TickSeconds(1000u, 1015u));
    // The ticks are milliseconds. 0xFFFFFFF6 is 10 ticks before the wrap, and 10 more follow it,
    // so the difference is 20 ms.
    EXPECT_FLOAT_EQ(0.020f, TickSeconds(0xFFFFFFF6u, 10u));
}

TEST(ReplayClock, TheCursorWrapsFromTheLastSampleToTheFirst)
{
    const struct {
        int cursor, steps, count, next;
    } cases[] = {{0, 1, 100, 1}, {99, 1, 100, 100}, {100, 1, 100, 0}, {98, 5, 100, 2},
                 {10, 101, 100, 10}, {150, 1, 100, 0}, {-3, 2, 100, 2}, {5, 0, 100, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(c.next, AdvanceSample(c.cursor, c.steps, c.count)) << c.cursor << " + " << c.steps;
}
