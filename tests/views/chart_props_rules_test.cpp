// The chart properties sheet's rules: zone type defaults, blended colours, the zone count's steps, the
// data types each axis offers and the documents that may be overlaid.
#include "ChartPropsRules.h"
#include "ZoneTypes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ChartPropsRules, DistanceZonesStartWithFiveBlendedZones)
{
    CDataZoneSet set;
    ApplyZoneType(&set, 2);
    ASSERT_EQ(5, set.m_Count);
    EXPECT_TRUE(set.m_Enabled);
    // Each zone's lower limit equals the previous zone's drawn upper limit, rising from 0 to 1320.
    const float limits[5][2] = {{0, 60}, {60, 330}, {330, 660}, {660, 1000}, {1000, 1320}};
    // Green falls by 20 per zone, from 220 in the first colour to 140 in the last.
    const int greens[5] = {220, 200, 180, 160, 140};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(limits[i][0], set.m_Zones[i].m_Lower) << i;
        EXPECT_FLOAT_EQ(limits[i][1], set.m_Zones[i].m_DrawnUpper) << i;
        EXPECT_EQ(greens[i], GetGValue(set.m_Zones[i].GetColor())) << i;
    }
    EXPECT_EQ(RGB(215, 220, 220), set.m_Zones[0].GetColor());
    EXPECT_EQ(RGB(115, 140, 180), set.m_Zones[4].GetColor());
    EXPECT_STREQ("1320", set.m_Zones[4].GetUpperText());
    ErrorCode code = 0;
    EXPECT_TRUE(set.Validate(&code));
}

TEST(ChartPropsRules, ZoneTypeNoneLeavesAnEmptyHiddenSet)
{
    CDataZoneSet set;
    ApplyZoneType(&set, 2);
    // Type 0 applied after type 2 empties and hides the set, and records the type.
    ApplyZoneType(&set, 0);
    EXPECT_EQ(0, set.m_Count);
    EXPECT_FALSE(set.m_Enabled);
    EXPECT_EQ(0, set.m_ZoneType);
}

TEST(ChartPropsRules, BlendingFallsShortOfTheLastColourByTheRemainder)
{
    CDataZoneSet set;
    set.m_Count = 4;
    set.m_Zones[0].SetColor(RGB(0, 100, 200));
    set.m_Zones[3].SetColor(RGB(10, 0, 200));
    BlendZoneColors(&set);
    // Red steps 10 / 3 = 3 up, green 100 / 3 = 33 down, blue not at all.
    EXPECT_EQ(RGB(3, 67, 200), set.m_Zones[1].GetColor());
    // The last zone is overwritten too. Red becomes 3 × 3 = 9 and green becomes 100 − 3 × 33 = 1,
    // each short of (10, 0) by a remainder of 1.
    EXPECT_EQ(RGB(9, 1, 200), set.m_Zones[3].GetColor());
    // Two zones are never blended.
    CDataZoneSet two;
    two.m_Count = 2;
    two.m_Zones[0].SetColor(RGB(1, 2, 3));
    two.m_Zones[1].SetColor(RGB(200, 200, 200));
    BlendZoneColors(&two);
    // With only a first and a last zone there is nothing in between, and the last zone keeps its
    // own colour.
    EXPECT_EQ(RGB(200, 200, 200), two.m_Zones[1].GetColor());
}

TEST(ChartPropsRules, AGrownCountContinuesTheLastZone)
{
    CDataZoneSet set;
    ApplyZoneType(&set, 1);  // one zone 0 to 1
    set.m_Zones[0].SetUpper(10.0f);
    set.m_Zones[0].SetColor(RGB(1, 2, 3));
    // The new zone starts at the old upper limit and spans the same width, from 10 to 20, in the
    // last zone's colour.
    EXPECT_EQ(2, StepZoneCount(&set, 1, 1));
    EXPECT_FLOAT_EQ(10.0f, set.m_Zones[1].m_Lower);
    EXPECT_FLOAT_EQ(20.0f, set.m_Zones[1].m_Upper);
    EXPECT_STREQ("20", set.m_Zones[1].GetUpperText());
    EXPECT_EQ(RGB(1, 2, 3), set.m_Zones[1].GetColor());
    // Steps are one at a time and stay within 1..6.
    EXPECT_EQ(3, StepZoneCount(&set, 2, 5));
    // From 3, a step of −4 still moves down by only one, to 2.
    EXPECT_EQ(2, StepZoneCount(&set, 3, -4));
    EXPECT_EQ(1, StepZoneCount(&set, 1, -1));
    // The count is forced to the top so a step up can be seen to stop at 6.
    set.m_Count = 6;
    EXPECT_EQ(6, StepZoneCount(&set, 6, 1));
}

TEST(ChartPropsRules, AGrownZoneTooWideForItsFieldKeepsThePreviousUpperLimit)
{
    CDataZoneSet set;
    ApplyZoneType(&set, 1);
    // A width of 4e9 would carry the new upper limit to 6e9, which is too wide for its field. So
    // the new zone sits on the previous upper limit instead.
    set.m_Zones[0].SetLower(-2.0e9f);
    set.m_Zones[0].SetUpper(2.0e9f);
    StepZoneCount(&set, 1, 1);
    EXPECT_FLOAT_EQ(2.0e9f, set.m_Zones[1].m_Lower);
    EXPECT_FLOAT_EQ(2.0e9f, set.m_Zones[1].m_Upper);
}

TEST(ChartPropsRules, EachAxisOffersItsDataTypes)
{
    // The buffer has room for more than the longest list, which is 71 types.
    int types[80];
    struct Case {
        int axis;
        bool multi;
        int count, first, last;
    } const cases[] = {
        {0, false, 2, 1, 2},  {0, true, 2, 1, 2},   {1, false, 70, 1, 70},
        {1, true, 68, 1, 68}, {2, false, 71, 0, 70}, {2, true, 69, 0, 68},
    };
    // With multi set, axes 1 and 2 lose types 69 and 70. Only axis 2 offers type 0, and axis 0
    // offers types 1 and 2 either way.
    for (const Case& c : cases) {
        const int n = GetAxisDataTypes(c.axis, c.multi, types);
        EXPECT_EQ(c.count, n) << c.axis << c.multi;
        EXPECT_EQ(c.first, types[0]) << c.axis << c.multi;
        EXPECT_EQ(c.last, types[n - 1]) << c.axis << c.multi;
    }
}

TEST(ChartPropsRules, OnlyDocumentsOnATrackOfTheSameLengthAreOverlaid)
{
    EXPECT_TRUE(IsOverlayTrackLength(5280.0f, 5280.0f));
    // The lengths must match exactly. A difference of a thousandth already excludes the document.
    EXPECT_FALSE(IsOverlayTrackLength(5280.0f, 5280.001f));
}
