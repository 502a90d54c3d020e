// A chart view's layout: legend under the plotting area, the printed square, the shared Y scale.
#include "ChartViewLayout.h"

#include <gtest/gtest.h>

TEST(ChartViewLayout, LegendIsCentredBelowThePlottingArea)
{
    const ChartLegendLayout l = LayoutChartLegend(600, 550, 14, 200, 30);
    EXPECT_EQ(200, l.legendLeft);
    EXPECT_EQ(550 - 7 - 30, l.legendTop);
    EXPECT_EQ(2, l.plotLeft);
    EXPECT_EQ(596, l.plotWidth);
    EXPECT_EQ(550 - 7 - 30 - 4, l.plotHeight);
    // A legend wider or taller than the chart never gives negative places or sizes.
    const ChartLegendLayout tiny = LayoutChartLegend(3, 10, 14, 200, 30);
    EXPECT_EQ(0, tiny.legendLeft);
    EXPECT_EQ(0, tiny.legendTop);
    EXPECT_EQ(0, tiny.plotWidth);
    EXPECT_EQ(0, tiny.plotHeight);
}

TEST(ChartViewLayout, YAxesShareAScaleOnlyForMatchingUnitsBothAutoRanged)
{
    auto axis = [](int type, int mode) {
        CChartAxis a;
        a.Set(type, mode);
        return a;
    };
    EXPECT_TRUE(SharesYScale(axis(3, 0), axis(4, 0)));    // g's and g's
    EXPECT_FALSE(SharesYScale(axis(3, 0), axis(5, 0)));   // g's and MPH
    EXPECT_FALSE(SharesYScale(axis(3, 0), axis(4, 2)));   // one of them ranged
    EXPECT_FALSE(SharesYScale(axis(3, 2), axis(4, 0)));
    EXPECT_TRUE(SharesYScale(axis(5, 0), axis(69, 0)));   // MPH and Vehicle/Tire MPH
    EXPECT_FALSE(SharesYScale(axis(3, 0), axis(0, 0)));   // no Y2
}

TEST(ChartViewLayout, PrintedChartIsTheLargestSquareLessAnInchEachSide)
{
    // A Letter page at 600 dpi with quarter-inch unprintable margins, a 96 dpi screen: the square is
    // 8.5 - 2 x 1.25 = 6 inches wide (3600 printer pixels), 6 x 64 = 384 screen pixels.
    const CRect r = GetPrintChartRect(CSize(5100, 6600), CSize(150, 150), CSize(600, 600), CSize(96, 96));
    EXPECT_EQ(CRect(0, 0, 384, 384), r);
    // Unequal resolutions: the square is in inches of each direction.
    const CRect wide = GetPrintChartRect(CSize(5100, 3300), CSize(0, 0), CSize(600, 300), CSize(96, 120));
    // Available 5100 - 1200 = 3900 and 3300 - 600 = 2700: side 2700 -> 4.5 in x 64, 9 in x 80.
    EXPECT_EQ(CRect(0, 0, 288, 720), wide);
    EXPECT_EQ(CRect(0, 0, 0, 0), GetPrintChartRect(CSize(100, 100), CSize(0, 0), CSize(600, 600), CSize(96, 96)));
}
