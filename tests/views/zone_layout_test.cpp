// Where the data zones go: the label strip and its margins, and the bands' limits clipped to the axis.
#include "ZoneLayout.h"

#include <gtest/gtest.h>

TEST(ZoneLayout, StripSitsAboveThePlotForXZonesAndRightOfItOtherwise)
{
    const CPoint topLeft(50, 40), topRight(350, 40), bottomRight(350, 240);
    CRect strip;
    // For the X axis (0) the strip runs along the top edge, from the left corner to the right
    // corner inclusive (right 351). With gap 5 and width 18 it spans y 17 to 36, bottom exclusive,
    // ending the gap above the plot's top at 40.
    ASSERT_TRUE(PlaceZoneStrip(0, topLeft, topRight, bottomRight, 5, 18, &strip));
    EXPECT_EQ(CRect(50, 40 - 18 - 5, 351, 40 - 5 + 1), strip);
    for (int axis : {1, 2}) {
        ASSERT_TRUE(PlaceZoneStrip(axis, topLeft, topRight, bottomRight, 5, 18, &strip));
        // For Y1 and Y2 the strip starts the gap to the right of the right edge (350 + 5 = 355).
        // It is 18 + 1 wide and spans the plot from top 40 to bottom 240 inclusive.
        EXPECT_EQ(CRect(355, 40, 355 + 18 + 1, 241), strip) << axis;
    }
}

TEST(ZoneLayout, NoStripWhenATopCornerCannotBePlaced)
{
    // The strip is preset to a sentinel rect so the last check proves that a failed placement
    // leaves the output untouched.
    CRect strip(1, 2, 3, 4);
    // A corner with either coordinate at -1 counts as not placed. Each case below loses a
    // different top corner under a different axis.
    const CPoint placed(10, 10), lost(-1, -1);
    EXPECT_FALSE(PlaceZoneStrip(0, lost, placed, placed, 5, 18, &strip));
    EXPECT_FALSE(PlaceZoneStrip(1, placed, CPoint(10, -1), placed, 5, 18, &strip));
    EXPECT_FALSE(PlaceZoneStrip(2, CPoint(-1, 10), placed, placed, 5, 18, &strip));
    EXPECT_EQ(CRect(1, 2, 3, 4), strip);
}

TEST(ZoneLayout, GapClearsTheY2LabelsOnlyForYZonesWithY2Shown)
{
    struct Case {
        int axis;
        bool y2Shown;
        int gap;
    } const cases[] = {{0, false, 5}, {0, true, 5}, {1, false, 5}, {1, true, 30 + 12}, {2, true, 42}, {2, false, 5}};
    // Only Y zones (1 or 2) with Y2 shown widen the gap, to 30 + 12 = 42. Every other combination
    // keeps 5 for these arguments.
    for (const Case& c : cases)
        EXPECT_EQ(c.gap, GetZoneStripGap(c.axis, 16, c.y2Shown, 30, 12)) << c.axis << " " << c.y2Shown;
    EXPECT_EQ(18, GetZoneStripWidth(16));
}

TEST(ZoneLayout, MarginsMakeRoomForTheStripAndItsLabels)
{
    int top = -1, right = -1;
    GetZoneMarginsFor(0, 16, 40, 18, 5, &top, &right);
    // X zones get a top margin of 16 * 5 / 4 = 20, plus strip 18 and gap 5, making 43, and no
    // right margin.
    EXPECT_EQ(16 * 5 / 4 + 18 + 5, top);
    EXPECT_EQ(0, right);
    GetZoneMarginsFor(2, 13, 40, 15, 4, &top, &right);
    EXPECT_EQ(0, top);
    // For a Y zone the right margin is 40 + 2 * 13 + 15 + 4 = 85, and there is no top margin.
    EXPECT_EQ(40 + 2 * 13 + 15 + 4, right);
}

TEST(ZoneLayout, LimitsOutsideTheAxisAreClippedAndLoseTheirLabels)
{
    struct Case {
        double lower, upper, lo, hi;
        bool lowerClipped, upperClipped;
    } const cases[] = {
        {-100, 60, 0, 60, true, false},       // a distance zone from before the start
        {0, 60, 0, 60, false, false},         // exactly at the minimum: not clipped
        {900, 1500, 900, 1000, false, true},
        {-50, 2000, 0, 1000, true, true},
        {1200, 1300, 1000, 1000, true, true},  // wholly past the end: an empty band
    };
    for (const Case& c : cases) {
        // Each band is clipped to the axis 0..1000. A clipped end keeps no label, and a band
        // wholly outside collapses to a single point with both ends flagged.
        const ZoneSpan s = ClipZoneSpan(c.lower, c.upper, 0, 1000);
        EXPECT_EQ(c.lo, s.lo) << c.lower;
        EXPECT_EQ(c.hi, s.hi) << c.lower;
        EXPECT_EQ(c.lowerClipped, s.lowerClipped) << c.lower;
        EXPECT_EQ(c.upperClipped, s.upperClipped) << c.lower;
    }
}

TEST(ZoneLayout, OnlyTheFirstZoneAtTheMinimumHasItsLowerLabelRightAligned)
{
    // The first argument is the zone's index. Only index 0 with its lower limit equal to the
    // minimum qualifies; index 1, or a lower limit of 0.5, does not.
    EXPECT_TRUE(IsLowerLabelRightAligned(0, 0.0, 0.0));
    EXPECT_FALSE(IsLowerLabelRightAligned(1, 0.0, 0.0));
    EXPECT_FALSE(IsLowerLabelRightAligned(0, 0.5, 0.0));
}
