// The charting library's portable part: properties and their kinds, data handles, scales, layout,
// map/unmap and series projection.
#include "chart_scene.h"
#include "chart_state.h"
#include "cht_api.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

namespace {

using namespace cht;

// A chart of a fixed client size with its plotting area at the window's corner.
class ChartFixture : public ::testing::Test {
protected:
    // The plotting area is pinned to 400 by 300 pixels at the origin, so the layouts and the
    // numbers the tests compare come from a known size.
    void SetUp() override
    {
        chart = ChtCreate();
        ASSERT_NE(chart, nullptr);
        ChtSetValues(chart, kPropPlotLeft, 0, 0);
        ChtSetValues(chart, kPropPlotTop, 0, 0);
        ChtSetValues(chart, kPropPlotWidth, 400, 0);
        ChtSetValues(chart, kPropPlotHeight, 300, 0);
    }
    // Only handles made through MakeData are freed here; tests that destroy a handle themselves
    // create it directly.
    void TearDown() override
    {
        for (CHT_DATA d : data)
            ChtDataDestroy(d);
        ChtDestroy(chart);
    }
    // Two dimensions, x and y, the only count that creation accepts.
    CHT_DATA MakeData(int sets, int points)
    {
        CHT_DATA d = ChtDataCreate(2, sets, points);
        data.push_back(d);
        return d;
    }
    double GetDouble(int32_t id)
    {
        // A sentinel that a missed write would leave in place; the call must report exactly 1 for
        // the one pair.
        double v = -12345.0;
        EXPECT_EQ(ChtGetValues(chart, id, &v, 0), 1);
        return v;
    }
    int32_t GetInt(int32_t id)
    {
        int32_t v = -12345;
        EXPECT_EQ(ChtGetValues(chart, id, &v, 0), 1);
        return v;
    }
    Layout CurrentLayout()
    {
        // ComputeLayout reads the chart's state, so the chart's lock is held around it; the layout
        // is returned by value.
        std::shared_ptr<ChartObject> c = FindChart(chart);
        std::lock_guard<std::mutex> guard(c->lock);
        return ComputeLayout(*c);
    }

    CHT_CHART chart = nullptr;
    std::vector<CHT_DATA> data;
};

TEST(ChartProperties, KindsFollowThePropertyNumber)
{
    // The kind is chosen by the id's numeric range; an id in no listed range, such as 99999,
    // counts as Int.
    struct Case {
        int32_t id;
        PropKind kind;
    } cases[] = {
        {256, PropKind::Int},      {512, PropKind::Int},      {1536, PropKind::Int},    {1797, PropKind::Int},
        {1798, PropKind::Double},  {1801, PropKind::Double},  {1807, PropKind::Double}, {1816, PropKind::Double},
        {1822, PropKind::Double},  {1823, PropKind::Int},     {768, PropKind::Pointer}, {769, PropKind::Pointer},
        {1025, PropKind::Pointer}, {2048, PropKind::Pointer}, {2051, PropKind::Pointer}, {2052, PropKind::Pointer},
        {3328, PropKind::Pointer}, {3329, PropKind::Pointer}, {3334, PropKind::Pointer}, {99999, PropKind::Int},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropertyKind(c.id), c.kind) << c.id;
}

TEST_F(ChartFixture, ValuesOfEachKindComeBackAsSet)
{
    int dummy = 0;
    // Only the pointer's value is compared after the round trip.
    void* font = &dummy;
    ChtSetValues(chart, 512, 0x00C0C0C0, 0);
    ChtSetValues(chart, 1807, 2.75, 0);
    ChtSetValues(chart, 2048, font, 0);
    EXPECT_EQ(GetInt(512), 0x00C0C0C0);
    EXPECT_DOUBLE_EQ(GetDouble(1807), 2.75);
    void* out = nullptr;
    ChtGetValues(chart, 2048, &out, 0);
    EXPECT_EQ(out, font);
    // A pointer property must hold a full 64-bit value.
    void* high = reinterpret_cast<void*>(static_cast<uintptr_t>(0x7FF012345678ULL));
    ChtSetValues(chart, 2051, high, 0);
    ChtGetValues(chart, 2051, &out, 0);
    EXPECT_EQ(out, high);
}

TEST_F(ChartFixture, SeveralPairsInOneCall)
{
    // Pairs of id and value end with id 0; each value is taken as its property's kind, here an
    // int, a double and an int.
    ChtSetValues(chart, 512, 7, 1807, 1.5, 514, 9, 0);
    int32_t a = 0, b = 0;
    double m = 0.0;
    ChtGetValues(chart, 512, &a, 1807, &m, 514, &b, 0);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 9);
    EXPECT_DOUBLE_EQ(m, 1.5);
}

TEST_F(ChartFixture, UnknownPropertiesAreStoredAndReturned)
{
    // An id that the chart does not know reads 0 until set, then keeps what it was given.
    EXPECT_EQ(GetInt(16640), 0);
    ChtSetValues(chart, 16640, 2, 0);
    ChtSetValues(chart, 31337, -5, 0);
    EXPECT_EQ(GetInt(16640), 2);
    EXPECT_EQ(GetInt(31337), -5);
}

TEST(ChartHandles, StaleForeignAndNullHandlesAreRefused)
{
    CHT_CHART chart = ChtCreate();
    CHT_DATA data = ChtDataCreate(2, 1, 4);
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(data, nullptr);
    // A chart handle is no data handle and the other way round.
    EXPECT_EQ(ChtDataGetNSets(reinterpret_cast<CHT_DATA>(chart)), 0);
    EXPECT_EQ(ChtSetValues(reinterpret_cast<CHT_CHART>(data), 512, 1, 0), 0);
    EXPECT_EQ(ChtSetValues(nullptr, 512, 1, 0), 0);
    // An integer turned into a handle is refused the same way.
    EXPECT_EQ(ChtDataGetNSets(reinterpret_cast<CHT_DATA>(uintptr_t(0xDEADBEEF))), 0);
    // Destroy returns 1 once and then 0, and the destroyed handle is refused afterwards.
    EXPECT_EQ(ChtDestroy(chart), 1);
    EXPECT_EQ(ChtDestroy(chart), 0);
    EXPECT_EQ(ChtSetValues(chart, 512, 1, 0), 0);
    // A new chart in the freed slot does not answer to the old handle.
    CHT_CHART again = ChtCreate();
    EXPECT_NE(again, chart);
    EXPECT_EQ(ChtSetValues(chart, 512, 1, 0), 0);
    EXPECT_EQ(ChtDataDestroy(data), 1);
    EXPECT_EQ(ChtDataSetXElement(data, 0, 0, 1.0), 0);
    ChtDestroy(again);
}

// Only two dimensions are accepted, sets must be at least 1 and points at least 0, and 100000 sets
// of 100000 points are refused. A new set starts shown and draws points 0 to points - 1, which is
// -1 for no points.
TEST(ChartData, CreationChecksItsSizes)
{
    struct Case {
        int dims, sets, points;
        bool ok;
    } cases[] = {
        {2, 1, 1, true}, {2, 4, 60000, true}, {2, 1, 0, true}, {1, 1, 10, false},
        {3, 1, 10, false}, {2, 0, 10, false}, {2, -1, 10, false}, {2, 1, -1, false},
        {2, 100000, 100000, false},
    };
    for (const Case& c : cases) {
        CHT_DATA d = ChtDataCreate(c.dims, c.sets, c.points);
        EXPECT_EQ(d != nullptr, c.ok) << c.dims << " " << c.sets << " " << c.points;
        if (d) {
            EXPECT_EQ(ChtDataGetNSets(d), c.sets);
            EXPECT_EQ(ChtDataGetNPoints(d, c.sets - 1), c.points);
            EXPECT_EQ(ChtDataGetFirstPoint(d, 0), 0);
            EXPECT_EQ(ChtDataGetLastPoint(d, 0), c.points - 1);
            EXPECT_EQ(ChtDataGetDisplay(d, 0), CHT_DISPLAY_SHOWN);
            ChtDataDestroy(d);
        }
    }
}

TEST(ChartData, ElementsStartAtZeroAndRefuseBadIndices)
{
    CHT_DATA d = ChtDataCreate(2, 2, 3);
    double v = -1.0;
    // New elements read 0.
    EXPECT_EQ(ChtDataGetXElementIndirect(d, 1, 2, &v), 1);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(ChtDataSetXElement(d, 1, 2, 4.5), 1);
    EXPECT_EQ(ChtDataSetYElement(d, 1, 2, -4.5), 1);
    EXPECT_EQ(ChtDataGetXElementIndirect(d, 1, 2, &v), 1);
    EXPECT_EQ(v, 4.5);
    EXPECT_EQ(ChtDataGetYElementIndirect(d, 1, 2, &v), 1);
    EXPECT_EQ(v, -4.5);
    struct Bad {
        int set, point;
    } bad[] = {{2, 0}, {-1, 0}, {0, 3}, {0, -1}, {1000000, 0}};
    // A bad index returns 0 and leaves the output untouched, as the 99.0 kept in v shows.
    for (const Bad& b : bad) {
        v = 99.0;
        EXPECT_EQ(ChtDataSetXElement(d, b.set, b.point, 1.0), 0);
        EXPECT_EQ(ChtDataGetXElementIndirect(d, b.set, b.point, &v), 0);
        EXPECT_EQ(v, 99.0);
    }
    // A null output pointer is refused.
    EXPECT_EQ(ChtDataGetXElementIndirect(d, 0, 0, nullptr), 0);
    ChtDataDestroy(d);
}

TEST(ChartData, DrawnRangeIsClampedToThePoints)
{
    CHT_DATA d = ChtDataCreate(2, 1, 100);
    struct Case {
        int first, last, wantFirst, wantLast;
    } cases[] = {{0, 99, 0, 99}, {0, 100, 0, 99}, {10, 5000, 10, 99}, {-3, 50, 0, 50}, {150, -7, 99, 0}};
    // Each end is clamped to 0..99 on its own, and the two are not swapped: 150 and -7 become 99
    // and 0.
    for (const Case& c : cases) {
        ChtDataSetFirstPoint(d, 0, c.first);
        ChtDataSetLastPoint(d, 0, c.last);
        EXPECT_EQ(ChtDataGetFirstPoint(d, 0), c.wantFirst);
        EXPECT_EQ(ChtDataGetLastPoint(d, 0), c.wantLast);
    }
    ChtDataDestroy(d);
    // With no points, the last point stays -1 whatever is set.
    CHT_DATA empty = ChtDataCreate(2, 1, 0);
    ChtDataSetLastPoint(empty, 0, 0);
    EXPECT_EQ(ChtDataGetLastPoint(empty, 0), -1);
    ChtDataDestroy(empty);
}

// NiceStep rounds up to 1, 2 or 5 times a power of ten: 1.01 gives 2, 2.2 gives 5, 7 gives 10 and
// 0.013 gives 0.02. Zero, negative, infinite and NaN input give 0. The tolerance scales with the
// step, so a step of 0 must match exactly.
TEST(ChartScale, NiceSteps)
{
    struct Case {
        double raw, step;
    } cases[] = {{0.7, 1.0}, {1.0, 1.0}, {1.01, 2.0}, {2.2, 5.0}, {7.0, 10.0}, {0.013, 0.02},
                 {450.0, 500.0}, {1e-5, 1e-5}, {0.0, 0.0}, {-3.0, 0.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(NiceStep(c.raw), c.step, c.step * 1e-12) << c.raw;
    EXPECT_EQ(NiceStep(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(NiceStep(std::nan("")), 0.0);
}

// With 5 target ticks the raw step is the range over 5, rounded by NiceStep, and the limits round
// out to whole steps: 0.3..9.7 gives 9.4 / 5 = 1.88, step 2, limits 0 and 10; -13..42 gives 11,
// step 20, limits -20 and 60. A pinned 200..300 gives 100 / 5 = 20 and keeps its limits. Every
// case must leave a drawn range that is not empty.
TEST(ChartScale, AutomaticLimitsRoundOutToWholeSteps)
{
    struct Case {
        bool minPinned, maxPinned;
        double min, max;
        bool hasData;
        double dataMin, dataMax;
        double wantMin, wantMax, wantStep;
    } cases[] = {
        {false, false, 0, 0, true, 0.3, 9.7, 0.0, 10.0, 2.0},
        {false, false, 0, 0, true, -13.0, 42.0, -20.0, 60.0, 20.0},
        {true, false, 0.0, 0, true, 0.0, 97.0, 0.0, 100.0, 20.0},
        {true, true, 1.0, 1.0, false, 0, 0, 1.0, 1.0, 0.05},       // a pinned empty axis keeps its values
        {false, false, 0, 0, false, 0, 0, 0.0, 1.0, 0.2},          // no data
        {false, false, 0, 0, true, 0.0, 0.0, 0.0, 1.0, 0.2},       // all values zero
        {false, false, 0, 0, true, 50.0, 50.0, 44.0, 56.0, 2.0},   // one value
        {true, true, 200.0, 300.0, true, 0.0, 1000.0, 200.0, 300.0, 20.0},
    };
    for (const Case& c : cases) {
        AxisRequest r;
        r.minPinned = c.minPinned;
        r.maxPinned = c.maxPinned;
        r.min = c.min;
        r.max = c.max;
        r.hasData = c.hasData;
        r.dataMin = c.dataMin;
        r.dataMax = c.dataMax;
        r.targetTicks = 5;
        AxisScale s = ChooseScale(r);
        EXPECT_DOUBLE_EQ(s.min, c.wantMin) << c.dataMin << ".." << c.dataMax;
        EXPECT_DOUBLE_EQ(s.max, c.wantMax) << c.dataMin << ".." << c.dataMax;
        EXPECT_NEAR(s.autoStep, c.wantStep, 1e-12) << c.dataMin << ".." << c.dataMax;
        EXPECT_LT(s.drawMin, s.drawMax);
    }
}

TEST(ChartScale, UnusableRequestedStepFallsBackToTheAutomaticOne)
{
    AxisRequest r;
    r.hasData = true;
    r.dataMin = 0.0;
    r.dataMax = 10.0;
    // A requested step that is zero, negative, tiny or not finite is replaced by the automatic
    // one, and the tick count never exceeds kMaxTicks.
    for (double bad : {0.0, -1.0, 1e-12, std::nan(""), std::numeric_limits<double>::infinity()}) {
        r.step = bad;
        AxisScale s = ChooseScale(r);
        EXPECT_EQ(s.step, s.autoStep) << bad;
        EXPECT_LE(TickValues(s).size(), static_cast<size_t>(kMaxTicks));
    }
    // A usable 2.5 on 0..10 is drawn as given: 0, 2.5, 5, 7.5 and 10, five ticks.
    r.step = 2.5;
    EXPECT_EQ(ChooseScale(r).step, 2.5);
    EXPECT_EQ(TickValues(ChooseScale(r)).size(), 5u);
}

// The decimals follow the step: 0.1 gives one, 0.25 gives two and whole steps none. A value within
// rounding of zero prints without its minus sign, and 3e9 switches to exponent form.
TEST(ChartScale, TickLabels)
{
    struct Case {
        double value, step;
        const char* text;
    } cases[] = {{0.0, 1.0, "0"}, {1000.0, 500.0, "1000"}, {0.5, 0.1, "0.5"}, {1.25, 0.25, "1.25"},
                 {-1e-17, 0.2, "0.0"}, {2.5, 2.5, "2.5"}, {-40.0, 20.0, "-40"}, {3e9, 1e9, "3e+09"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatTick(c.value, c.step), c.text) << c.value;
}

TEST_F(ChartFixture, AxisLimitsAreAutomaticUntilSetAndTheFlagsReleaseThem)
{
    CHT_DATA d = MakeData(1, 3);
    double xs[] = {0.0, 5.0, 10.0}, ys[] = {0.3, 9.7, 4.0};
    for (int i = 0; i < 3; ++i) {
        ChtDataSetXElement(d, 0, i, xs[i]);
        ChtDataSetYElement(d, 0, i, ys[i]);
    }
    // Data of 0.3..9.7 give the automatic 0..10 traced in the scale test.
    ChtSetValues(chart, kPropYData, d, 0);
    EXPECT_DOUBLE_EQ(GetDouble(kPropYMin), 0.0);
    EXPECT_DOUBLE_EQ(GetDouble(kPropYMax), 10.0);
    EXPECT_GT(GetDouble(kPropYAutoStep), 0.0);
    // Setting a limit pins it and clears its auto flag; setting the flag back to 1 returns the
    // automatic value.
    ChtSetValues(chart, kPropYMax, 50.0, 0);
    EXPECT_DOUBLE_EQ(GetDouble(kPropYMax), 50.0);
    EXPECT_EQ(GetInt(kPropYMaxAuto), 0);
    ChtSetValues(chart, kPropYMaxAuto, 1, 0);
    EXPECT_DOUBLE_EQ(GetDouble(kPropYMax), 10.0);
    // Y2 has no data: its own automatic range.
    EXPECT_DOUBLE_EQ(GetDouble(kPropY2Min), 0.0);
    EXPECT_DOUBLE_EQ(GetDouble(kPropY2Max), 1.0);
}

TEST_F(ChartFixture, RequestedTickStepIsDrawnWhileTheAutomaticOneStaysReadable)
{
    CHT_DATA d = MakeData(1, 2);
    ChtDataSetXElement(d, 0, 1, 7.5);
    ChtDataSetYElement(d, 0, 1, 300.0);
    ChtSetValues(chart, kPropYData, d, kPropXMin, 0.0, 0);
    double automatic = GetDouble(kPropXAutoStep);
    // The hint changes only the drawn step: the layout uses 2, while the automatic step read back
    // is the one from before.
    ChtSetValues(chart, kPropXStepHint, 2.0, 0);
    Layout l = CurrentLayout();
    EXPECT_EQ(l.x.step, 2.0);
    std::vector<double> ticks = TickValues(l.x);
    ASSERT_GE(ticks.size(), 4u);
    EXPECT_EQ(ticks[1] - ticks[0], 2.0);
    EXPECT_EQ(GetDouble(kPropXAutoStep), automatic);
    // The chart view copies the automatic steps into the requested ones: the drawing stays the same.
    ChtSetValues(chart, kPropXStepHint, 0.0, kPropYStep, GetDouble(kPropYAutoStep), 0);
    EXPECT_EQ(CurrentLayout().y.step, GetDouble(kPropYAutoStep));
}

TEST_F(ChartFixture, HiddenSetsAndNonFiniteValuesAreLeftOutOfTheRange)
{
    // Set 0 holds a NaN and an infinity, which are skipped, so its finite values 1 and 3 decide
    // the range; the off and hidden sets would widen it to ±500 or ±900 if they counted.
    CHT_DATA d = MakeData(3, 4);
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    double ys[3][4] = {{1.0, nan, 3.0, inf}, {-500.0, 500.0, 0.0, 0.0}, {900.0, -900.0, 0.0, 0.0}};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 4; ++i) {
            ChtDataSetXElement(d, s, i, i);
            ChtDataSetYElement(d, s, i, ys[s][i]);
        }
    ChtDataSetDisplay(d, 1, CHT_DISPLAY_OFF);
    ChtDataSetDisplay(d, 2, CHT_DISPLAY_HIDDEN);
    ChtSetValues(chart, kPropYData, d, 0);
    EXPECT_GE(GetDouble(kPropYMin), 0.0);
    EXPECT_LE(GetDouble(kPropYMax), 5.0);
    EXPECT_TRUE(std::isfinite(GetDouble(kPropYMax)));
}

TEST_F(ChartFixture, DrawnRangeLimitsTheAutomaticRange)
{
    CHT_DATA d = MakeData(1, 100);
    for (int i = 0; i < 100; ++i) {
        ChtDataSetXElement(d, 0, i, i);
        ChtDataSetYElement(d, 0, i, i);
    }
    // Only points 10 to 20 are drawn, with x from 10 to 20, so the automatic x range stays near
    // them; the bounds leave room for rounding out to whole steps.
    ChtDataSetFirstPoint(d, 0, 10);
    ChtDataSetLastPoint(d, 0, 20);
    ChtSetValues(chart, kPropYData, d, 0);
    EXPECT_GE(GetDouble(kPropXMin), 5.0);
    EXPECT_LE(GetDouble(kPropXMax), 25.0);
}

TEST_F(ChartFixture, DefaultMarginsExceedOneTextLineAndCanBeNarrowed)
{
    const int line = Platform().textHeight(nullptr);
    EXPECT_GT(GetInt(kPropTopMargin), line);
    EXPECT_GT(GetInt(kPropBottomMargin), 2 * line);
    // A set margin is used as given: the data area then runs from 10 down to 300 - 20 = 280 in the
    // 300-pixel-high plotting area. The auto flag brings the computed margin back.
    ChtSetValues(chart, kPropTopMargin, 10, 0);
    ChtSetValues(chart, kPropBottomMargin, 20, 0);
    EXPECT_EQ(GetInt(kPropTopMargin), 10);
    EXPECT_EQ(GetInt(kPropBottomMargin), 20);
    Layout l = CurrentLayout();
    EXPECT_EQ(l.data.top, 10);
    EXPECT_EQ(l.data.bottom, 300 - 20);
    ChtSetValues(chart, kPropTopMarginAuto, 1, 0);
    EXPECT_GT(GetInt(kPropTopMargin), line);
}

TEST_F(ChartFixture, DataAreaLiesInsideThePlottingArea)
{
    // The plotting area at 30, 20 keeps the fixture's 400 by 300, so it ends at 430 and 320.
    ChtSetValues(chart, kPropPlotLeft, 30, kPropPlotTop, 20, 0);
    ChtSetValues(chart, kPropShowY2Axis, 1, 0);
    Layout l = CurrentLayout();
    EXPECT_EQ(l.plot.left, 30);
    EXPECT_EQ(l.plot.top, 20);
    EXPECT_EQ(l.plot.right, 430);
    EXPECT_EQ(l.plot.bottom, 320);
    EXPECT_GT(l.data.left, l.plot.left);
    EXPECT_GT(l.data.top, l.plot.top);
    EXPECT_LT(l.data.right, l.plot.right);
    EXPECT_LT(l.data.bottom, l.plot.bottom);
    // The Y2 labels need room on the right.
    int withY2 = l.marginRight;
    ChtSetValues(chart, kPropShowY2Axis, 0, 0);
    EXPECT_LT(CurrentLayout().marginRight, withY2);
    // A pinned right margin is used as given.
    ChtSetValues(chart, kPropRightMargin, 77, 0);
    EXPECT_EQ(CurrentLayout().marginRight, 77);
    EXPECT_EQ(GetInt(kPropRightMargin), 77);
}

TEST_F(ChartFixture, TooSmallPlottingAreaHasNoDataArea)
{
    // At 10 by 10 pixels no data area is left, so mapping gives no value and unmapping gives -1
    // for both pixels.
    ChtSetValues(chart, kPropPlotWidth, 10, kPropPlotHeight, 10, 0);
    Layout l = CurrentLayout();
    EXPECT_TRUE(l.data.Empty());
    ChtMapResult m;
    ChtMap(chart, 1, 5, 5, &m);
    EXPECT_EQ(m.m_X, CHT_NO_VALUE);
    ChtUnmapResult u;
    ChtUnmap(chart, 1, 0.5, 0.5, &u);
    EXPECT_EQ(u.m_PixelX, -1);
    EXPECT_EQ(u.m_PixelY, -1);
}

TEST_F(ChartFixture, LegendSizeIsComputedFromTheLabelsOfShownSets)
{
    CHT_DATA d = MakeData(2, 2);
    ChtSetValues(chart, kPropYData, d, 0);
    // Without labels the legend has no size. With them it is wider than the longer label's text
    // and taller than one line; hiding the set of that label makes it narrower.
    EXPECT_EQ(GetInt(kPropLegendWidth), 0);
    EXPECT_EQ(GetInt(kPropLegendHeight), 0);
    const char* labels[] = {"Speed (mph) - car", "Lat. Acceleration (g's) - car", nullptr};
    ChtSetValues(chart, kPropYLabels, labels, 0);
    int both = GetInt(kPropLegendWidth);
    EXPECT_GT(both, Platform().textWidth(nullptr, labels[1], strlen(labels[1])));
    EXPECT_GT(GetInt(kPropLegendHeight), Platform().textHeight(nullptr));
    ChtDataSetDisplay(d, 1, CHT_DISPLAY_HIDDEN);
    EXPECT_LT(GetInt(kPropLegendWidth), both);
}

// Uses no fixture, so the plotting area is left unplaced and ComputeLayout places it from the 500
// by 400 client size given.
TEST(ChartLayout, UnplacedLegendSitsBelowAnUnplacedPlottingArea)
{
    CHT_CHART chart = ChtCreate();
    CHT_DATA d = ChtDataCreate(2, 1, 2);
    const char* labels[] = {"Speed", nullptr};
    ChtSetValues(chart, kPropYData, d, kPropYLabels, labels, 0);
    std::shared_ptr<ChartObject> c = FindChart(chart);
    {
        std::lock_guard<std::mutex> guard(c->lock);
        Layout l = ComputeLayout(*c, 500, 400);
        EXPECT_FALSE(l.legend.Empty());
        // The legend takes the bottom of the client area, and the plotting and data areas end
        // above it.
        EXPECT_EQ(l.legend.bottom, 400);
        EXPECT_LE(l.plot.bottom, l.legend.top);
        EXPECT_LE(l.data.bottom, l.plot.bottom);
    }
    // A caller that places the plotting area keeps it.
    ChtSetValues(chart, kPropPlotHeight, 400, 0);
    {
        std::lock_guard<std::mutex> guard(c->lock);
        EXPECT_EQ(ComputeLayout(*c, 500, 400).plot.bottom, 400);
    }
    ChtDestroy(chart);
    ChtDataDestroy(d);
}

TEST_F(ChartFixture, MapAndUnmapRoundTripWithinOnePixel)
{
    CHT_DATA d = MakeData(1, 2);
    ChtDataSetXElement(d, 0, 1, 5280.0);
    ChtDataSetYElement(d, 0, 1, 2.5);
    // The same data drive both axes, with Y2 pinned to -100..400 so that the two axes map
    // differently.
    ChtSetValues(chart, kPropYData, d, kPropY2Data, d, 0);
    ChtSetValues(chart, kPropY2Max, 400.0, kPropY2Min, -100.0, 0);
    Layout l = CurrentLayout();
    for (int axis = 1; axis <= 2; ++axis) {
        // Every 7th column and 11th row of the data area must map inside and come back within the
        // one pixel that rounding allows.
        for (int px = l.data.left; px < l.data.right; px += 7) {
            for (int py = l.data.top; py < l.data.bottom; py += 11) {
                ChtMapResult m;
                ASSERT_EQ(ChtMap(chart, axis, px, py, &m), 1);
                ASSERT_EQ(m.m_Inside, 1);
                ChtUnmapResult u;
                ChtUnmap(chart, axis, m.m_X, m.m_Y, &u);
                EXPECT_LE(std::abs(u.m_PixelX - px), 1) << axis << " " << px << " " << py;
                EXPECT_LE(std::abs(u.m_PixelY - py), 1) << axis << " " << px << " " << py;
            }
        }
    }
    // The corners of the limits land on the corners of the data area.
    ChtUnmapResult u;
    ChtUnmap(chart, 1, GetDouble(kPropXMin), GetDouble(kPropYMax), &u);
    EXPECT_EQ(u.m_PixelX, l.data.left);
    EXPECT_EQ(u.m_PixelY, l.data.top);
    // The right and bottom of the data area are exclusive, so the maximum x and the Y2 minimum
    // land one pixel inside them.
    ChtUnmap(chart, 2, GetDouble(kPropXMax), -100.0, &u);
    EXPECT_EQ(u.m_PixelX, l.data.right - 1);
    EXPECT_EQ(u.m_PixelY, l.data.bottom - 1);
}

TEST_F(ChartFixture, MapOutsideTheDataAreaGivesNoValue)
{
    Layout l = CurrentLayout();
    // Each point lies just outside one edge: one column left, on the right edge, one row above, on
    // the bottom edge; the last lies far outside.
    const int points[][2] = {{l.data.left - 1, l.data.top + 5}, {l.data.right, l.data.top + 5},
                             {l.data.left + 5, l.data.top - 1}, {l.data.left + 5, l.data.bottom}, {-100, -100}};
    for (const auto& p : points) {
        ChtMapResult m;
        ChtMap(chart, 1, p[0], p[1], &m);
        EXPECT_EQ(m.m_Inside, 0);
        // The caller reads the x value at byte 16 of the record.
        double x;
        memcpy(&x, reinterpret_cast<const char*>(&m) + 16, sizeof x);
        EXPECT_EQ(x, 1e308);
    }
    ChtUnmapResult u;
    // Values far outside the limits, or NaN, unmap to -1 for both pixels.
    const double far[][2] = {{-1e6, 0.5}, {1e6, 0.5}, {0.5, 1e300}, {std::nan(""), 0.5}};
    for (const auto& v : far) {
        ChtUnmap(chart, 1, v[0], v[1], &u);
        EXPECT_EQ(u.m_PixelX, -1);
        EXPECT_EQ(u.m_PixelY, -1);
    }
    // The record's size is fixed along with the offsets that callers read.
    EXPECT_EQ(sizeof(ChtUnmapResult), 32u);
}

TEST_F(ChartFixture, MapOnAChartWithoutLayoutOrHandle)
{
    ChtMapResult m;
    // A null chart still fills the result with no value; a null result pointer is refused.
    EXPECT_EQ(ChtMap(nullptr, 1, 10, 10, &m), 0);
    EXPECT_EQ(m.m_X, CHT_NO_VALUE);
    EXPECT_EQ(ChtMap(chart, 1, 10, 10, nullptr), 0);
}

TEST(ChartProjection, DecimatesToAFewPointsPerPixelColumnAndKeepsTheExtremes)
{
    // 60000 points over 500 columns put about 120 in each; decimation keeps at most 4 per column,
    // so between 500 and 2000 points remain.
    const int n = 60000;
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = i;
        y[i] = std::sin(i * 0.001) * 0.5;
    }
    y[30001] = 10.0;  // a one-sample spike in the middle of a pixel column
    AxisMap mx;
    mx.v0 = 0.0;
    mx.v1 = n - 1;
    mx.p0 = 0;
    mx.p1 = 499;
    AxisMap my;
    my.v0 = -1.0;
    my.v1 = 10.0;
    // Values -1 to 10 map to rows 299 to 0, so the spike of 10.0 lands on row 0.
    my.p0 = 299;
    my.p1 = 0;
    Rect clip{0, 0, 500, 300};
    SeriesPath p = ProjectSeries(x.data(), y.data(), 0, n - 1, mx, my, clip, false);
    ASSERT_EQ(p.lines.size(), 1u);
    EXPECT_LE(p.lines[0].size(), 4u * 500u);
    EXPECT_GE(p.lines[0].size(), 500u);
    int top = 1000;
    for (const Point& pt : p.lines[0]) {
        EXPECT_GE(pt.x, 0);
        EXPECT_LT(pt.x, 500);
        top = std::min(top, pt.y);
    }
    EXPECT_EQ(top, 0) << "the spike to 10.0 reaches the top of the area";

    // A spike beyond the area leaves it and comes back: two lines, both ends clipped to the top edge.
    y[45001] = 50.0;
    p = ProjectSeries(x.data(), y.data(), 0, n - 1, mx, my, clip, false);
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[0].back().y, 0);
    EXPECT_EQ(p.lines[1].front().y, 0);
    EXPECT_EQ(p.lines[0].back().x, p.lines[1].front().x);
    EXPECT_EQ(p.lines[1].back().x, 499);
}

// The decimation of a line that stays inside the area, written the slow, obvious way: every point rounded to
// its pixel, runs of points in one column kept as entry, the two extremes (first reached first; the first
// of equal values), exit, and no point twice in a row.
std::vector<Point> NaiveDecimation(const std::vector<double>& x, const std::vector<double>& y, const AxisMap& mx,
                                   const AxisMap& my)
{
    // Rounds half up through floor(v + 0.5).
    std::vector<Point> all;
    for (size_t i = 0; i < x.size(); ++i)
        all.push_back(Point{static_cast<int>(std::floor(mx.ToPixel(x[i]) + 0.5)),
                            static_cast<int>(std::floor(my.ToPixel(y[i]) + 0.5))});
    std::vector<Point> out;
    auto emit = [&out](Point p) {
        // Drops a point equal to the one before, as when the entry is also an extreme.
        if (out.empty() || !(out.back() == p))
            out.push_back(p);
    };
    for (size_t begin = 0; begin < all.size();) {
        size_t end = begin;
        // Only consecutive points in one column form a run.
        while (end < all.size() && all[end].x == all[begin].x)
            ++end;
        size_t lo = begin, hi = begin;
        for (size_t i = begin; i < end; ++i) {
            // Strict comparisons keep the first of equal values. For a column with rows 5, 2, 8,
            // 2, 6 the low is the first 2 and the high is the 8, so 5, 2, 8 and 6 are emitted.
            if (all[i].y < all[lo].y)
                lo = i;
            if (all[i].y > all[hi].y)
                hi = i;
        }
        emit(all[begin]);
        // The extremes go out in the order they were reached.
        emit(all[std::min(lo, hi)]);
        emit(all[std::max(lo, hi)]);
        emit(all[end - 1]);
        begin = end;
    }
    return out;
}

TEST(ChartProjection, DecimationMatchesTheObviousOneOnRandomDenseSeries)
{
    // A fixed seed makes every run draw the same series.
    std::mt19937 random(8);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    // Points per column from a fraction to many; narrow and wide areas; y steps landing on equal pixels.
    const struct {
        int points;
        int width;
        double step;     // of x between points
        double jitter;   // of y, in values
    } cases[] = {{60000, 1100, 0.1, 5.0}, {3000, 1100, 1.0, 0.3}, {20000, 37, 0.01, 40.0}, {5000, 400, 0.5, 0.0}};
    for (const auto& c : cases) {
        std::vector<double> x(c.points), y(c.points);
        for (int i = 0; i < c.points; ++i) {
            x[i] = i * c.step;
            y[i] = std::sin(i * 0.002) * 80.0 + noise(random) * c.jitter;
            if (i % 97 == 0)
                y[i] = std::round(y[i]);  // repeats of one pixel row
        }
        AxisMap mx;
        mx.v0 = 0.0;
        mx.v1 = (c.points - 1) * c.step;
        mx.p0 = 10;
        mx.p1 = 10 + c.width - 1;
        AxisMap my;
        my.v0 = -130.0;
        my.v1 = 130.0;
        my.p0 = 520;
        my.p1 = 5;
        // The clip's right and bottom are exclusive and cover the mapped pixels exactly, so every
        // point lies inside and one line results.
        Rect clip{10, 5, 10 + c.width, 521};
        SeriesPath p = ProjectSeries(x.data(), y.data(), 0, c.points - 1, mx, my, clip, false);
        ASSERT_EQ(p.lines.size(), 1u) << c.points << " points";
        EXPECT_EQ(p.lines[0], NaiveDecimation(x, y, mx, my)) << c.points << " points over " << c.width;
    }
}

TEST(ChartProjection, ClipsToTheAreaAndBreaksAtNonFiniteValues)
{
    AxisMap mx;
    mx.v0 = 0.0;
    mx.v1 = 10.0;
    mx.p0 = 0;
    mx.p1 = 100;
    AxisMap my;
    my.v0 = 0.0;
    my.v1 = 10.0;
    my.p0 = 100;
    my.p1 = 0;
    // 10 units map to 100 pixels, with y running upward. Tracing: the segment from x -10 to 5 at y
    // 5 enters at column 0, row 50; 6, 6 maps to 60, 40; the NaN ends the first line; 7, 7 starts
    // the second at 70, 30; the segment to 1e300 at y 8 leaves at the right edge, 100, 20. The
    // four points from 5 to 8 are the only ones inside.
    Rect clip{0, 0, 101, 101};
    const double nan = std::nan("");
    double x[] = {-10.0, 5.0, 6.0, nan, 7.0, 8.0, 1e300};
    double y[] = {5.0, 5.0, 6.0, 0.0, 7.0, 8.0, 8.0};
    SeriesPath p = ProjectSeries(x, y, 0, 6, mx, my, clip, true);
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[0].front(), (Point{0, 50}));   // entered at the left edge
    EXPECT_EQ(p.lines[0].back(), (Point{60, 40}));
    EXPECT_EQ(p.lines[1].front(), (Point{70, 30}));
    EXPECT_EQ(p.lines[1].back(), (Point{100, 20}));  // left at the right edge
    EXPECT_EQ(p.points.size(), 4u);                  // only the points inside
    // Without point markers the lines are the same.
    SeriesPath lines = ProjectSeries(x, y, 0, 6, mx, my, clip, false);
    EXPECT_EQ(lines.lines, p.lines);
    EXPECT_TRUE(lines.points.empty());
    // An empty or reversed range draws nothing.
    EXPECT_TRUE(ProjectSeries(x, y, 4, 2, mx, my, clip, true).lines.empty());
}

TEST_F(ChartFixture, StyleRecordsChangeOnlyThroughSet)
{
    // Writes through the returned record do not reach the chart; only ChtSetNthDataStyle stores
    // them. The fields written are the ones that the checks read back as m_Color and m_Width.
    ChtStyle* s = ChtGetNthDataStyle(chart, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_MarkerStyle, CHT_MARKER_NONE);
    int32_t* fields = reinterpret_cast<int32_t*>(s);
    fields[2] = 0x123456;
    fields[3] = 2;
    fields[4] = 3;
    EXPECT_NE(ChtGetNthDataStyle(chart, 2)->m_Color, 0x123456u);
    fields = reinterpret_cast<int32_t*>(s = ChtGetNthDataStyle(chart, 2));
    fields[2] = 0x123456;
    fields[3] = 2;
    EXPECT_EQ(ChtSetNthDataStyle(chart, 2, s), 1);
    EXPECT_EQ(ChtGetNthDataStyle(chart, 2)->m_Color, 0x123456u);
    EXPECT_EQ(ChtGetNthDataStyle(chart, 2)->m_Width, 2);
    // The set's second style record is separate and keeps its colour.
    EXPECT_NE(ChtGetNthDataStyle2(chart, 2)->m_Color, 0x123456u);
    // A negative index and a null record are both refused.
    EXPECT_EQ(ChtGetNthDataStyle(chart, -1), nullptr);
    EXPECT_EQ(ChtSetNthDataStyle(chart, -1, s), 0);
    EXPECT_EQ(ChtSetNthDataStyle(chart, 0, nullptr), 0);
}

TEST_F(ChartFixture, MarkerLineStyleRecordReadChangedAndSetBack)
{
    void* p = nullptr;
    // The marker style is a pointer property to its record; after the record is set back, the
    // chart holds the written colour and width, and the null set that follows changes nothing.
    ChtGetValues(chart, kPropMarkerStyle, &p, 0);
    ASSERT_NE(p, nullptr);
    int32_t* f = static_cast<int32_t*>(p);
    f[0] = 3;
    f[2] = 0x101010;
    f[3] = 2;
    ChtSetValues(chart, kPropMarkerStyle, p, 0);
    ChtSetValues(chart, kPropMarkerStyle, nullptr, 0);  // ignored
    std::shared_ptr<ChartObject> c = FindChart(chart);
    EXPECT_EQ(c->markerStyle.m_Color, 0x101010u);
    EXPECT_EQ(c->markerStyle.m_Width, 2);
    EXPECT_EQ(c->markerStyle.m_Pattern, CHT_PATTERN_SOLID);
}

TEST_F(ChartFixture, TextAreasLiveWithTheirChart)
{
    CHT_TEXTAREA a = ChtTextAreaCreate(chart);
    ASSERT_NE(a, nullptr);
    const char* lines[] = {"MPH", nullptr};
    // The lines array is kept as a pointer: reading it back gives the same address.
    EXPECT_EQ(ChtTextAreaSetValues(a, kAreaVisible, 1, kAreaAnchorX, 2.5, kAreaLines, lines, 0), 1);
    double x = 0.0;
    void* got = nullptr;
    ChtTextAreaGetValues(a, kAreaAnchorX, &x, kAreaLines, &got, 0);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(got, static_cast<void*>(lines));
    std::shared_ptr<ChartObject> c = FindChart(chart);
    {
        std::lock_guard<std::mutex> guard(c->lock);
        // The visible area's line appears among the scene's texts.
        Scene s = BuildScene(*c, 400, 300);
        bool found = false;
        for (const SceneText& t : s.texts)
            found = found || t.text == "MPH";
        EXPECT_TRUE(found);
    }
    // Destroy returns 1 once and 0 after, and the destroyed area is refused.
    EXPECT_EQ(ChtTextAreaDestroy(a), 1);
    EXPECT_EQ(ChtTextAreaDestroy(a), 0);
    EXPECT_EQ(ChtTextAreaSetValues(a, kAreaVisible, 0, 0), 0);
    // An area whose chart is gone is refused, not followed.
    CHT_TEXTAREA b = ChtTextAreaCreate(chart);
    CHT_CHART other = ChtCreate();
    CHT_TEXTAREA keep = ChtTextAreaCreate(other);
    // Once its chart is destroyed, the area refuses values but can still be destroyed.
    ChtDestroy(other);
    EXPECT_EQ(ChtTextAreaSetValues(keep, kAreaVisible, 1, 0), 0);
    EXPECT_EQ(ChtTextAreaDestroy(keep), 1);
    ChtTextAreaDestroy(b);
}

TEST_F(ChartFixture, SceneHasMarkerOnlyWhenSwitchedOnAndInsideTheRange)
{
    CHT_DATA d = MakeData(1, 2);
    ChtDataSetXElement(d, 0, 1, 100.0);
    ChtDataSetYElement(d, 0, 1, 1.0);
    // The data's x runs from 0 to 100, so the marker at 50 lies inside.
    ChtSetValues(chart, kPropYData, d, kPropXMarker, 50.0, 0);
    std::shared_ptr<ChartObject> c = FindChart(chart);
    auto markers = [&]() {
        std::lock_guard<std::mutex> guard(c->lock);
        return BuildScene(*c, 400, 300).markers.size();
    };
    // Nothing is drawn until the marker is switched on; a value of 1e308 or NaN lies outside the
    // range and removes it again.
    EXPECT_EQ(markers(), 0u);
    ChtSetValues(chart, kPropShowXMarker, 1, 0);
    EXPECT_EQ(markers(), 1u);
    ChtSetValues(chart, kPropXMarker, 1e308, 0);
    EXPECT_EQ(markers(), 0u);
    ChtSetValues(chart, kPropXMarker, std::nan(""), 0);
    EXPECT_EQ(markers(), 0u);
}

TEST_F(ChartFixture, DestroyedDataHandleDrawsNothingInsteadOfFailing)
{
    // Made directly, not through MakeData, since it is destroyed here while the chart still refers
    // to it.
    CHT_DATA d = ChtDataCreate(2, 1, 10);
    ChtSetValues(chart, kPropYData, d, 0);
    ChtDataDestroy(d);
    std::shared_ptr<ChartObject> c = FindChart(chart);
    std::lock_guard<std::mutex> guard(c->lock);
    // The chart finds the handle gone and builds no series.
    EXPECT_TRUE(BuildScene(*c, 400, 300).series.empty());
}

TEST_F(ChartFixture, WorkerMovesTheMarkerWhileScenesAreBuilt)
{
    CHT_DATA d = MakeData(2, 5000);
    for (int i = 0; i < 5000; ++i) {
        ChtDataSetXElement(d, 0, i, i);
        ChtDataSetYElement(d, 0, i, i % 17);
    }
    ChtSetValues(chart, kPropYData, d, kPropShowXMarker, 1, 0);
    std::atomic<bool> stop(false);
    // The worker sets the marker in a loop without taking the chart's lock itself, while the main
    // thread builds 50 scenes under that lock, each with at most one marker.
    std::thread worker([&]() {
        for (int i = 0; !stop; i = (i + 1) % 5000)
            ChtSetValues(chart, kPropXMarker, static_cast<double>(i), 0);
    });
    std::shared_ptr<ChartObject> c = FindChart(chart);
    for (int i = 0; i < 50; ++i) {
        std::lock_guard<std::mutex> guard(c->lock);
        Scene s = BuildScene(*c, 400, 300);
        EXPECT_LE(s.markers.size(), 1u);
    }
    // The worker is stopped and joined before TearDown destroys the chart and data it uses.
    stop = true;
    worker.join();
}

}  // namespace
