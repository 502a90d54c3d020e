// The data-zone types: their labels, default zones and the data types each applies to.
#include "ZoneTypes.h"

#include "shell/Assert.h"
#include "ChartDataTypes.h"

#include <gtest/gtest.h>

// Each row sits at the index of its id, so a type number indexes the table directly.
TEST(ZoneTypes, EveryRowSitsAtItsIdAndItsDefaultsFitItsZoneCount)
{
    for (int z = 0; z < ZONE_NUM_TYPES; ++z) {
        EXPECT_EQ(z, g_ZoneTypes[z].id);
        const int count = GetZoneTypeDefaultCount(z);
        // Only type 0, the "(None)" type, may have no default zones; every default zone has its
        // min below its max.
        EXPECT_GE(count, z == 0 ? 0 : 1) << z;
        EXPECT_LE(count, ZONE_MAX_COUNT) << z;
        for (int k = 0; k < count; ++k)
            EXPECT_LT(GetZoneTypeDefaultMin(z, k), GetZoneTypeDefaultMax(z, k)) << z << " " << k;
    }
}

TEST(ZoneTypes, LabelsUnitsAndDefaultZones)
{
    EXPECT_STREQ("(None)", GetZoneTypeLabel(0));
    EXPECT_STREQ("Engine Speed (RPM)", GetZoneTypeLabel(10));
    EXPECT_STREQ("Yaw Rate (deg/s)", GetZoneTypeLabel(13));
    EXPECT_STREQ("deg/s", GetZoneTypeUnits(13));
    EXPECT_STREQ("", GetZoneTypeUnits(12));

    // Distance starts with five zones that tile 0 to 1320 ft.
    const int bounds[] = {0, 60, 330, 660, 1000, 1320};
    ASSERT_EQ(5, GetZoneTypeDefaultCount(2));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(bounds[k], GetZoneTypeDefaultMin(2, k));
        EXPECT_EQ(bounds[k + 1], GetZoneTypeDefaultMax(2, k));
    }
    EXPECT_EQ(-10, GetZoneTypeDefaultMin(3, 0));
    EXPECT_EQ(-25, GetZoneTypeDefaultMin(13, 0));
    EXPECT_EQ(25, GetZoneTypeDefaultMax(13, 0));
    EXPECT_EQ(1000, GetZoneTypeDefaultMax(11, 0));
}

TEST(ZoneTypes, AZoneTypeMatchesOnlyItsOwnNonZeroChannels)
{
    struct Case {
        int zoneType, dataType;
        bool matches;
    } const cases[] = {
        {5, 5, true},   {5, 25, true},  {5, 69, true},  {5, 20, false}, {0, 0, false},  {1, 0, false},
        {10, 20, true}, {10, 70, true}, {11, 24, true}, {11, 20, true}, {11, 70, true}, {12, 23, true},
        {13, 6, true},  {13, 7, false}, {2, 2, true},   {2, 1, false},  {8, 21, true},  {9, 21, false},
    };
    for (const Case& c : cases) {
        // Every zone type with channels has the flag 0: a match clears the flag, a miss leaves it.
        bool flag = true;
        // Both the return value and the flag are checked for every pair.
        EXPECT_EQ(c.matches, IsZoneTypeChannel(c.zoneType, c.dataType, &flag)) << c.zoneType << " " << c.dataType;
        EXPECT_EQ(!c.matches, flag) << c.zoneType << " " << c.dataType;
    }
}

TEST(ZoneTypes, NoneTypeNeverMatchesAnyDataTypeAndKeepsTheFlag)
{
    // The flag starts false here; type 0 never matches and never touches it.
    for (int t = 0; t < CHART_NUM_DATA_TYPES; ++t) {
        bool flag = false;
        EXPECT_FALSE(IsZoneTypeChannel(0, t, &flag)) << t;
        EXPECT_FALSE(flag) << t;
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
// Runs only where death tests are available and not on Windows; the threadsafe style re-runs the
// test binary for each check. The exit code is compared through its low byte, the part of an exit
// status that a POSIX parent gets back.
TEST(ZoneTypesDeathTest, IndicesOutsideTheTableEndTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bool flag = false;
    // 14 lies past the last label, since 13 is still read above.
    EXPECT_EXIT(GetZoneTypeLabel(14), testing::ExitedWithCode(kAssertExitCode & 0xFF), "ZoneTypes.cpp");
    EXPECT_EXIT(GetZoneTypeDefaultCount(-1), testing::ExitedWithCode(kAssertExitCode & 0xFF), "ZoneTypes.cpp");
    // Zone 1 of a type with one default zone, zone 0 of the type without any.
    EXPECT_EXIT(GetZoneTypeDefaultMin(1, 1), testing::ExitedWithCode(kAssertExitCode & 0xFF), "ZoneTypes.cpp");
    EXPECT_EXIT(GetZoneTypeDefaultMax(0, 0), testing::ExitedWithCode(kAssertExitCode & 0xFF), "ZoneTypes.cpp");
    // Data type 71 lies past the data types that the none-type test walks through.
    EXPECT_EXIT(IsZoneTypeChannel(5, 71, &flag), testing::ExitedWithCode(kAssertExitCode & 0xFF), "ZoneTypes.cpp");
    // A null flag pointer also ends the program.
    EXPECT_EXIT(IsZoneTypeChannel(5, 5, nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "ZoneTypes.cpp");
}
#endif
