// The labels' pop arithmetic: the four growing rectangles and the counter wait that times them.
#include "PopAnimation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct GrowCase {
    CRect client;
    CRect expected[kPopSteps];
};

TEST(PopAnimation, GrowsFromTheCentralQuarterToTheWholeLabelInEighths)
{
    const GrowCase cases[] = {
        // 160 x 40: dx 20, dy 5; a quarter, a half, three quarters, the whole.
        {CRect(0, 0, 160, 40),
         {CRect(60, 15, 100, 25), CRect(40, 10, 120, 30), CRect(20, 5, 140, 35), CRect(0, 0, 160, 40)}},
        // Away from the origin, sizes not divisible by eight: the last step is still the whole client.
        {CRect(10, 20, 31, 35),
         {CRect(16, 23, 25, 32), CRect(14, 22, 27, 33), CRect(12, 21, 29, 34), CRect(10, 20, 31, 35)}},
        // Less than eight pixels high: no vertical growth, every step the full height.
        {CRect(0, 0, 80, 7),
         {CRect(30, 0, 50, 7), CRect(20, 0, 60, 7), CRect(10, 0, 70, 7), CRect(0, 0, 80, 7)}},
    };
    for (const GrowCase& c : cases) {
        CRect rects[kPopSteps];
        GetPopAnimationRects(c.client, rects);
        for (int i = 0; i < kPopSteps; ++i) {
            EXPECT_EQ(rects[i], c.expected[i]) << "client " << c.client.Width() << "x" << c.client.Height()
                                               << ", step " << i;
        }
    }
}

TEST(PopAnimation, WaitTicksAreComputedIn64BitsWithoutOverflow)
{
    EXPECT_EQ(PreciseWaitTicks(15, 10000000), 150000);
    EXPECT_EQ(PreciseWaitTicks(15, 1000), 15);
    EXPECT_EQ(PreciseWaitTicks(1, 999), 0) << "whole ticks, rounded down";
    // A counter of a few GHz: 15 x 3e9 does not fit in 32 bits.
    EXPECT_EQ(PreciseWaitTicks(15, 3000000000LL), 45000000LL);
}

// A counter that returns the given readings in order, then keeps returning the last one plus steps of 1.
class ScriptedCounter {
public:
    explicit ScriptedCounter(std::vector<int64_t> readings) : m_readings(std::move(readings)) {}
    int64_t Read()
    {
        ++m_reads;
        if (m_next < m_readings.size())
            return m_readings[m_next++];
        return m_readings.back() + static_cast<int64_t>(++m_extra);
    }
    int reads() const { return m_reads; }

private:
    std::vector<int64_t> m_readings;
    size_t m_next = 0;
    int m_extra = 0;
    int m_reads = 0;
};

TEST(PopAnimation, CounterWaitEndsOnceTheCounterHasAdvancedByTheTicks)
{
    ScriptedCounter counter({100, 103, 107, 110, 500});
    WaitCounterTicks(10, [&] { return counter.Read(); });
    EXPECT_EQ(counter.reads(), 4) << "start 100, then 103, 107 and 110, which is 10 ticks on";
}

TEST(PopAnimation, CounterThatGoesBackRestartsTheWaitFromTheLowerReading)
{
    // 100, 105, then back to 50: the wait now runs from 50 and needs a reading of 60.
    ScriptedCounter counter({100, 105, 50, 59, 60});
    WaitCounterTicks(10, [&] { return counter.Read(); });
    EXPECT_EQ(counter.reads(), 5);
}

TEST(PopAnimation, WaitOfNoTicksReadsTheCounterTwice)
{
    ScriptedCounter counter({7, 7});
    WaitCounterTicks(0, [&] { return counter.Read(); });
    EXPECT_EQ(counter.reads(), 2);
}

}  // namespace
