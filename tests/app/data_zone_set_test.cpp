// A chart's data-zone set: checking its zones, matching it to an axis, and its lines in the document.
#include "ChartSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Builds a set of zone type 2 with two zones whose limits are given as lower then upper, for
// Validate to check.
CDataZoneSet TwoZones(float lo0, float hi0, float lo1, float hi1)
{
    CDataZoneSet set;
    set.m_ZoneType = 2;
    set.m_Count = 2;
    set.m_Zones[0].SetLower(lo0);
    set.m_Zones[0].SetUpper(hi0);
    set.m_Zones[1].SetLower(lo1);
    set.m_Zones[1].SetUpper(hi1);
    return set;
}

// Adds ZONE_MAX_COUNT zone lines after the head line; each has limits 0 and 10, so any rejection
// comes from the head line.
std::string SetLine(const char* head)
{
    std::string text = std::string(head) + "\n";
    for (int i = 0; i < ZONE_MAX_COUNT; ++i)
        text += "255 1 0.000000 0.000000 1 10.000000 10.000000 1\n";
    return text;
}

// Returns 0 when Read finishes, or the ErrorCode it threw, and closes the file in both cases.
int ReadCode(const std::string& text, CDataZoneSet& set)
{
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    int code = 0;
    try {
        set.Read(f);
    } catch (ErrorCode c) {
        code = c;
    }
    std::fclose(f);
    return code;
}

}  // namespace

TEST(DataZoneSet, ZonesMustAscendAndMayTouchButNotOverlap)
{
    struct Case {
        float lo0, hi0, lo1, hi1;
        bool ok;
        ErrorCode code;
    } const cases[] = {
        {0, 60, 60, 330, true, 0},
        {0, 60, 50, 100, false, kErrorZoneOverlap},
        {60, 60, 100, 200, false, kErrorZoneLimits},
        {0, 60, 90, 80, false, kErrorZoneLimits},
        {-10, -5, 0, 1, true, 0},
    };
    // Zone 1 may start where zone 0 ends (60 and 60). A start inside zone 0 (50 below 60) is an
    // overlap. A zone whose upper limit is not above its lower one (60 to 60, 90 to 80) fails its
    // limits. Negative limits are accepted, and code stays 0 when the set is valid.
    for (const Case& c : cases) {
        ErrorCode code = 0;
        EXPECT_EQ(c.ok, TwoZones(c.lo0, c.hi0, c.lo1, c.hi1).Validate(&code)) << c.lo0 << " " << c.lo1;
        EXPECT_EQ(c.code, code) << c.lo0 << " " << c.lo1;
    }
    // Zones past the count are not checked.
    CDataZoneSet one = TwoZones(0, 60, 50, 10);
    // Zone 1 would fail its limits (50 to 10), but with a count of 1 Validate never reaches it.
    one.m_Count = 1;
    ErrorCode code = 0;
    EXPECT_TRUE(one.Validate(&code));
}

TEST(DataZoneSet, MatchingAnAxisTakesItsDataTypeOrClearsTheBinding)
{
    CDataZoneSet set;
    set.m_ZoneType = 5;  // Speed (mph): data types 5, 25, 69
    EXPECT_TRUE(set.m_TypeFlag) << "a reset set carries the flag";
    // On a match, the set records the axis and its data type, becomes compatible and loses the
    // type flag.
    EXPECT_TRUE(set.MatchAxis(2, 69));
    EXPECT_EQ(2, set.m_Axis);
    EXPECT_EQ(69, set.m_DataType);
    EXPECT_TRUE(set.m_Compatible);
    EXPECT_FALSE(set.m_TypeFlag);

    // Without a match, the axis and data type go back to 0 and compatible becomes false, and the
    // type flag stays cleared.
    EXPECT_FALSE(set.MatchAxis(1, 9));
    EXPECT_EQ(0, set.m_Axis);
    EXPECT_EQ(0, set.m_DataType);
    EXPECT_FALSE(set.m_Compatible);
    EXPECT_FALSE(set.m_TypeFlag);

    // A default set has zone type 0.
    CDataZoneSet none;
    EXPECT_FALSE(none.MatchAxis(0, 0)) << "zone type 0 matches nothing, not even data type 0";
}

TEST(DataZoneSet, LimitTextsFollowTheLimitsAndAreNullWhileEmpty)
{
    CDataZone zone;
    // Before a limit is set, its text is a null pointer, not an empty string.
    EXPECT_EQ(nullptr, zone.GetLowerText());
    EXPECT_EQ(nullptr, zone.GetUpperText());
    zone.SetLower(62.5f);
    zone.SetUpper(1320.0f);
    // The texts drop trailing zeros: 62.5 and 1320, not 1320.000000.
    EXPECT_STREQ("62.5", zone.GetLowerText());
    EXPECT_STREQ("1320", zone.GetUpperText());
    // SetLower also updates the drawn copy of the limit.
    EXPECT_EQ(62.5f, zone.m_DrawnLower);
    zone.SetColor(RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), zone.GetColor());
}

TEST(DataZoneSet, ReadingRejectsBadValuesAndRebuildsTheDrawnCopies)
{
    struct Case {
        std::string text;
        int code;
    } const cases[] = {
        {SetLine("3 0 2 1 1 1 0"), kErrorFileValue},   // axis 3
        {SetLine("0 71 2 1 1 1 0"), kErrorFileValue},  // data type 71
        {SetLine("0 2 14 1 1 1 0"), kErrorFileValue},  // zone type 14
        {SetLine("0 2 2 7 1 1 0"), kErrorFileValue},   // seven zones
        {"0 2 2 1 1 1 0\n16777216 1 0 0 1 10 10 1\n", kErrorFileValue},  // colour 2^24
        {"0 2 2 1 1 1 0\n-1 1 0 0 1 10 10 1\n", kErrorFileValue},        // colour compared unsigned
        {"0 2 2 1 1 1 0\n255 1 nan 0 1 10 10 1\n", kErrorFileValue},
        {"0 2 2 1 1 1 0\n255 1 0 0 1 inf 10 1\n", kErrorFileValue},
        {"0 2 2 1 1 1 0\n255 1 0 0 1\n", kErrorFileRead},
        {"0 2 2\n", kErrorFileRead},
    };
    // Rejected head lines: axis 3, data type 71, zone type 14 and seven zones. Zone colours must
    // fit in 24 bits, and -1 counts as too large because it is compared unsigned. NaN or infinite
    // limits are also rejected. A zone line or head line cut short throws kErrorFileRead instead.
    for (const Case& c : cases) {
        CDataZoneSet set;
        EXPECT_EQ(c.code, ReadCode(c.text, set)) << c.text.substr(0, 40);
    }

    // In this zone line, 5.0 and 7.0 sit where the drawn copies of the lower and upper limits are
    // stored; reading replaces them with the limits -100 and 60.
    std::string text = "0 2 2 1 1 1 0\n16777215 1 -100.000000 5.000000 0 60.000000 7.000000 1\n";
    // The file holds all ZONE_MAX_COUNT zone lines even though the count is 1, and reading still
    // succeeds with these 0 to 0 zones past the count.
    for (int i = 1; i < ZONE_MAX_COUNT; ++i)
        text += "0 1 0 0 1 0 0 1\n";
    CDataZoneSet set;
    ASSERT_EQ(0, ReadCode(text, set));
    EXPECT_EQ(-100.0f, set.m_Zones[0].m_DrawnLower) << "the second copy in the file is replaced";
    EXPECT_EQ(60.0f, set.m_Zones[0].m_DrawnUpper);
    EXPECT_STREQ("-100", set.m_Zones[0].GetLowerText());
    EXPECT_FALSE(set.m_Zones[0].m_ShowLowerLabel);
    EXPECT_EQ(0xFFFFFFu, set.m_Zones[0].m_Color);
    // The head line stores the set enabled, and the set is read enabled, because its zone type is
    // 2.
    EXPECT_TRUE(set.m_Enabled);
}

TEST(DataZoneSet, ASetStoredEnabledWithoutAZoneTypeIsReadDisabled)
{
    CDataZoneSet set;
    // This head line has zone type 0, so the stored enabled flag is dropped, while the count of 1
    // is kept.
    ASSERT_EQ(0, ReadCode(SetLine("0 0 0 1 1 0 1"), set));
    EXPECT_FALSE(set.m_Enabled);
    EXPECT_EQ(1, set.m_Count);
}

TEST(DataZoneSet, WrittenLinesReadBackTheSameSet)
{
    CDataZoneSet set = TwoZones(0, 60, 60, 330);
    set.m_Enabled = true;
    // Zone type 2 matches data type 2 on axis 0, so the written set is compatible, and the read
    // one must be too.
    set.MatchAxis(0, 2);
    set.m_Zones[1].SetColor(RGB(0, 128, 255));
    set.m_Zones[1].m_ShowUpperLabel = false;
    FILE* f = std::tmpfile();
    set.Write(f);
    std::rewind(f);
    CDataZoneSet read;
    read.Read(f);
    std::fclose(f);
    EXPECT_EQ(set.m_ZoneType, read.m_ZoneType);
    EXPECT_EQ(2, read.m_Count);
    EXPECT_TRUE(read.m_Enabled);
    EXPECT_TRUE(read.m_Compatible);
    EXPECT_FALSE(read.m_TypeFlag);
    EXPECT_EQ(RGB(0, 128, 255), read.m_Zones[1].GetColor());
    EXPECT_FALSE(read.m_Zones[1].m_ShowUpperLabel);
    // The upper limit 330 comes back as the text "330".
    EXPECT_STREQ("330", read.m_Zones[1].GetUpperText());
}
