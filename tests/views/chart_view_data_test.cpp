// A chart view's data from results: the X channel against the Y and Y2 channels of one document (paired
// types as two series) or of several overlaid documents, each capped at its own samples.
#include "ChartDataTypes.h"
#include "ChartViewData.h"
#include "ResultSample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A store of n samples (count n, n + 1 values) whose channel c holds c * 1000 + i at sample i, and
// distance 10 * i.
std::unique_ptr<CResults> MakeResults(int n)
{
    std::unique_ptr<CResults> r(new CResults);
    EXPECT_TRUE(r->Allocate(n + 1));
    for (int c = 1; c <= RESULTS_NUM_CHANNELS; ++c) {
        float* values = r->GetChannel(c);
        for (int i = 0; i <= n; ++i)
            values[i] = c == 2 ? 10.0f * i : c * 1000.0f + i;
    }
    r->count = n;
    return r;
}

CChartAxis Axis(int type)
{
    CChartAxis a;
    a.Set(type, 0);
    return a;
}

double X(CHT_DATA d, int set, int i)
{
    double v = 0;
    ChtDataGetXElementIndirect(d, set, i, &v);
    return v;
}

double Y(CHT_DATA d, int set, int i)
{
    double v = 0;
    ChtDataGetYElementIndirect(d, set, i, &v);
    return v;
}

}  // namespace

TEST(ChartViewData, SingleDocumentPlotsPairedTypesAsTwoSeries)
{
    const auto results = MakeResults(50);
    ChartDataBuild build;
    BuildSingleDocumentChartData({results.get(), "Car"}, Axis(2), Axis(3), Axis(69), &build);
    const CHT_DATA y = build.yData->GetHandle();
    const CHT_DATA y2 = build.y2Data->GetHandle();
    ASSERT_EQ(1, ChtDataGetNSets(y));
    ASSERT_EQ(2, ChtDataGetNSets(y2));
    EXPECT_EQ(50, ChtDataGetNPoints(y, 0));
    // Sample 49 is the last plotted: the value at index N is not.
    EXPECT_DOUBLE_EQ(490.0, X(y, 0, 49));
    EXPECT_DOUBLE_EQ(3049.0, Y(y, 0, 49));
    EXPECT_DOUBLE_EQ(5007.0, Y(y2, 0, 7));   // Vehicle/Tire MPH: speed ...
    EXPECT_DOUBLE_EQ(20007.0, Y(y2, 1, 7));  // ... and channel 20
    EXPECT_EQ(49, ChtDataGetLastPoint(y2, 1));
    EXPECT_EQ(CHT_DISPLAY_SHOWN, ChtDataGetDisplay(y2, 1));
    EXPECT_STREQ("Lat. Acceleration (g's)", build.yLegends[0]);
    ASSERT_EQ(2, build.y2LegendCount);
    EXPECT_STREQ(GetDataTypeLabel(5), build.y2Legends[0]);
    EXPECT_STREQ(GetDataTypeLabel(20), build.y2Legends[1]);
}

TEST(ChartViewData, WithoutAY2TypeItsSetIsHidden)
{
    const auto results = MakeResults(10);
    ChartDataBuild build;
    BuildSingleDocumentChartData({results.get(), "Car"}, Axis(1), Axis(70), Axis(0), &build);
    EXPECT_EQ(CHT_DISPLAY_HIDDEN, ChtDataGetDisplay(build.y2Data->GetHandle(), 0));
    EXPECT_EQ(0, build.y2LegendCount);
    EXPECT_DOUBLE_EQ(24003.0, Y(build.yData->GetHandle(), 1, 3));  // Engine/Clutch RPM: clutch series
}

TEST(ChartViewData, ADocumentWithoutResultsGivesEmptySets)
{
    CResults none;
    ChartDataBuild build;
    BuildSingleDocumentChartData({&none, "Empty"}, Axis(2), Axis(3), Axis(4), &build);
    EXPECT_EQ(0, ChtDataGetNPoints(build.yData->GetHandle(), 0));
    EXPECT_EQ(0, ChtDataGetNPoints(build.y2Data->GetHandle(), 0));
}

TEST(ChartViewData, OverlaysAreCappedAtTheirOwnSamplesAndAtTheViewsPoints)
{
    const auto own = MakeResults(100);
    const auto shorter = MakeResults(40);
    const auto longer = MakeResults(300);
    CResults none;
    const ChartDataSource sources[] = {
        {own.get(), "Own"}, {shorter.get(), "Short"}, {longer.get(), "Long"}, {&none, "None"}};
    ChartDataBuild build;
    BuildMultiDocumentChartData(sources, 4, 100, Axis(2), Axis(5), Axis(4), &build);
    const CHT_DATA y = build.yData->GetHandle();
    ASSERT_EQ(4, ChtDataGetNSets(y));
    EXPECT_EQ(100, ChtDataGetNPoints(y, 1));
    // The shorter overlay draws its 40 samples and holds no number beyond them.
    EXPECT_EQ(39, ChtDataGetLastPoint(y, 1));
    EXPECT_DOUBLE_EQ(5039.0, Y(y, 1, 39));
    EXPECT_TRUE(std::isnan(Y(y, 1, 40)));
    EXPECT_TRUE(std::isnan(X(y, 1, 99)));
    // The longer one is cut at the view's 100 points.
    EXPECT_EQ(99, ChtDataGetLastPoint(y, 2));
    EXPECT_DOUBLE_EQ(5099.0, Y(y, 2, 99));
    // An overlay without results plots nothing.
    EXPECT_TRUE(std::isnan(Y(y, 3, 0)));
    EXPECT_STREQ("Speed (mph)-Short", build.yLegends[1]);
    EXPECT_STREQ("Lon. Acceleration (g's)-Long", build.y2Legends[2]);
    EXPECT_EQ(4, build.y2LegendCount);
    EXPECT_EQ(CHT_DISPLAY_SHOWN, ChtDataGetDisplay(build.y2Data->GetHandle(), 3));
}

TEST(ChartViewData, MultiDocumentWithoutY2HidesEverySet)
{
    const auto own = MakeResults(20);
    const ChartDataSource sources[] = {{own.get(), "A"}, {own.get(), "B"}};
    ChartDataBuild build;
    BuildMultiDocumentChartData(sources, 2, 20, Axis(1), Axis(3), Axis(0), &build);
    for (int j = 0; j < 2; ++j)
        EXPECT_EQ(CHT_DISPLAY_HIDDEN, ChtDataGetDisplay(build.y2Data->GetHandle(), j)) << j;
    EXPECT_EQ(0, build.y2LegendCount);
    // Time against the chosen channel.
    EXPECT_DOUBLE_EQ(1005.0, X(build.yData->GetHandle(), 1, 5));
}

TEST(ChartViewData, PairedTypesPlotTheirChannels)
{
    EXPECT_EQ(5, GetSeriesChannel(69, 0));
    EXPECT_EQ(20, GetSeriesChannel(69, 1));
    EXPECT_EQ(20, GetSeriesChannel(70, 0));
    EXPECT_EQ(24, GetSeriesChannel(70, 1));
    EXPECT_EQ(47, GetSeriesChannel(47, 0));
}
