// The chart view's window of samples: zoom about the cursor, scrolling, cursor moves that drag the
// window, the window kept inside the samples, and the sample under an X value.
#include "ChartSampleWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(ChartSampleWindow, ZoomCentresOnTheCursorAndStopsAtEitherEnd)
{
    struct Case {
        float zoom;
        int cursor;
        SampleWindow window;
    } const cases[] = {
        {0.5f, 100, {0, 500}},    {0.5f, 900, {500, 1000}}, {0.5f, 500, {250, 750}},
        {0.25f, 999, {750, 1000}}, {1.0f, 0, {0, 1000}},     {1.0f, 1000, {0, 1000}},
        {0.0f, 400, {400, 400}},
    };
    for (const Case& c : cases) {
        const SampleWindow w = ZoomSampleWindow(c.zoom, 1000, c.cursor);
        EXPECT_EQ(c.window.first, w.first) << c.zoom << " at " << c.cursor;
        EXPECT_EQ(c.window.last, w.last) << c.zoom << " at " << c.cursor;
    }
}

TEST(ChartSampleWindow, ZoomOfARunShorterThanTheFirstWindowStaysInsideIt)
{
    const SampleWindow w = ZoomSampleWindow(1.0f, 40, 0);
    EXPECT_EQ(0, w.first);
    EXPECT_EQ(40, w.last);
}

TEST(ChartSampleWindow, ScrollKeepsTheWidthAndEndsAtTheLastSample)
{
    EXPECT_EQ((SampleWindow{300, 400}), ScrollSampleWindow({200, 300}, 300, 1000));
    EXPECT_EQ((SampleWindow{900, 1000}), ScrollSampleWindow({200, 300}, 950, 1000));
    EXPECT_EQ((SampleWindow{0, 100}), ScrollSampleWindow({200, 300}, 0, 1000));
}

TEST(ChartSampleWindow, CursorIsClampedAndDragsTheWindowWhenItLeavesIt)
{
    struct Case {
        SampleWindow window;
        int cursor, target;
        int newCursor;
        SampleWindow newWindow;
        bool moved;
    } const cases[] = {
        {{200, 300}, 250, 400, 400, {350, 450}, true},   // the window follows by the cursor's step
        {{200, 300}, 250, 260, 260, {200, 300}, false},  // inside: the window stays
        {{200, 300}, 250, -5, 0, {0, 100}, true},        // below 0: clamped, window at the start
        {{200, 300}, 250, 1010, 1000, {900, 1000}, true},  // past N: clamped, window ends at N
        {{0, 1000}, 0, 1010, 1000, {0, 1000}, false},      // full window: nothing to move
        {{0, 100}, 0, -5, 0, {0, 100}, false},
    };
    for (const Case& c : cases) {
        const CursorMove m = MoveCursorSample(c.window, c.cursor, c.target, 1000);
        EXPECT_EQ(c.newCursor, m.cursor) << c.target;
        EXPECT_EQ(c.newWindow.first, m.window.first) << c.target;
        EXPECT_EQ(c.newWindow.last, m.window.last) << c.target;
        EXPECT_EQ(c.moved, m.windowMoved) << c.target;
    }
}

TEST(ChartSampleWindow, ClampKeepsAWindowInsideAShorterRun)
{
    // A new view's first window (0..100) over a run of 40 samples, and a window of an earlier, longer run.
    EXPECT_EQ((SampleWindow{0, 40}), ClampSampleWindow({0, 100}, 40));
    EXPECT_EQ((SampleWindow{40, 40}), ClampSampleWindow({500, 750}, 40));
    EXPECT_EQ((SampleWindow{0, 0}), ClampSampleWindow({0, 100}, 0));
    EXPECT_EQ((SampleWindow{250, 750}), ClampSampleWindow({250, 750}, 1000));
}

TEST(ChartSampleWindow, FindsTheIntervalThatHoldsTheValue)
{
    // Distances of five samples (N = 4: the arrays hold five values, intervals 0..N - 2 are searched).
    const float x[] = {0.0f, 10.0f, 20.0f, 30.0f, 40.0f};
    struct Case {
        double v;
        int sample;
    } const cases[] = {{0.0, 0}, {9.99, 0}, {10.0, 1}, {25.0, 2}, {29.9, 2}, {30.0, -1}, {-1.0, -1}, {1e308, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.sample, FindChartSample(x, 4, c.v)) << c.v;
    EXPECT_EQ(-1, FindChartSample(x, 4, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(-1, FindChartSample(x, 1, 0.0));
    EXPECT_EQ(-1, FindChartSample(nullptr, 4, 5.0));
}

TEST(ChartSampleWindow, ZoomStepsStopAtTheirLimits)
{
    EXPECT_FLOAT_EQ(0.05f, ZoomInFraction(0.07f));
    EXPECT_FLOAT_EQ(0.05f, ZoomInFraction(0.05f));
    EXPECT_FLOAT_EQ(0.45f, ZoomInFraction(0.5f));
    EXPECT_FLOAT_EQ(1.0f, ZoomOutFraction(0.98f));
    EXPECT_FLOAT_EQ(0.55f, ZoomOutFraction(0.5f));
    EXPECT_FLOAT_EQ(0.25f, ZoomForXRangeMode(1));
    EXPECT_FLOAT_EQ(1.0f, ZoomForXRangeMode(0));
    EXPECT_FLOAT_EQ(0.75f, ZoomForXRangeMode(3));
}
