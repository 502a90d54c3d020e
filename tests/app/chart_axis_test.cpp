// The chart vocabulary and a chart axis: the 71 data types with their channels and ranges, the range
// names, an axis set from the table, and its line in the chart settings block.
#include "ChartAxis.h"
#include "ChartDataTypes.h"
#include "ChartSettings.h"
#include "DocumentFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The text as a file to read, positioned at its start.
FILE* TextFile(const std::string& text)
{
    // The text is written and then rewound, so the reader starts at its first character.
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

// Returns 0 when ReadSettings finishes, or the ErrorCode it threw; the throw is caught before
// fclose, so the file is closed either way.
int ReadAxisCode(const std::string& line, CChartAxis& axis)
{
    FILE* f = TextFile(line);
    int code = 0;
    try {
        axis.ReadSettings(f);
    } catch (ErrorCode c) {
        code = c;
    }
    std::fclose(f);
    return code;
}

}  // namespace

TEST(ChartDataTypes, EveryRowSitsAtItsIdWithItsChannelAndSeriesCount)
{
    for (int t = 0; t < CHART_NUM_DATA_TYPES; ++t) {
        EXPECT_EQ(t, g_ChartDataTypes[t].id);
        // Types 69 and 70 carry two series and report channel 0, and so does type 0; every other
        // type's channel equals its id.
        const bool paired = t == 69 || t == 70;
        EXPECT_EQ(paired ? 2 : 1, GetDataTypeSeriesCount(t)) << t;
        EXPECT_EQ(t == 0 || paired ? 0 : t, GetDataTypeChannel(t)) << t;
        EXPECT_GT(std::strlen(GetDataTypeLabel(t)), 0u) << t;
    }
}

TEST(ChartDataTypes, WheelTypesRunByCornerThenChannel)
{
    // hiMax is the upper limit in mode 3, which GetGraphRangeName names "Hi-Range"; the lower
    // limit is 0 for all these wheel types.
    struct Case {
        int type;
        const char* label;
        const char* units;
        int hiMax;
    } const cases[] = {
        {25, "LF Tire Speed (rpm)", "RPM", 500},
        {35, "LF Rolling Resistance (lbs)", "lbs", 800},
        {36, "RF Tire Speed (rpm)", "RPM", 500},
        {47, "LR Tire Speed (rpm)", "RPM", 500},
        {55, "LR Slip Total", "", 3},
        {60, "RR Suspension Compression (in)", "Inches", 20},
        {68, "RR Rolling Resistance (lbs)", "lbs", 800},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.label, GetDataTypeLabel(c.type));
        EXPECT_STREQ(c.units, GetDataTypeUnits(c.type)) << c.type;
        int lo = -1, hi = -1;
        GetDataTypeRange(c.type, 3, &lo, &hi);
        EXPECT_EQ(0, lo);
        EXPECT_EQ(c.hiMax, hi) << c.type;
    }
}

TEST(ChartDataTypes, RangesByModeAndTheirNames)
{
    struct Case {
        int type, mode, min, max;
    } const cases[] = {
        {2, 3, 0, 5280}, {2, 2, 0, 2640}, {70, 1, 0, 5000}, {70, 3, 0, 11000}, {1, 1, 0, 10}, {0, 2, 0, 0},
        {21, 2, 0, 1000},
    };
    // The same type gets different limits by mode: type 2 is 0 to 5280 in mode 3 but 0 to 2640 in
    // mode 2, and type 0 in mode 2 is 0 to 0.
    for (const Case& c : cases) {
        int lo = -1, hi = -1;
        GetDataTypeRange(c.type, c.mode, &lo, &hi);
        EXPECT_EQ(c.min, lo) << c.type << " " << c.mode;
        EXPECT_EQ(c.max, hi) << c.type << " " << c.mode;
    }
    EXPECT_STREQ("Auto-Range", GetGraphRangeName(0));
    EXPECT_STREQ("Hi-Range", GetGraphRangeName(3));
}

TEST(ChartAxis, SetTakesTheTablesValuesAndAutoRangeKeepsTheLimits)
{
    CChartAxis axis;
    // Set takes the channel, label, units and limits for data type 5 in mode 2 from the table: 0
    // to 300.
    axis.Set(5, 2);
    EXPECT_EQ(5, axis.m_Channel);
    EXPECT_STREQ("Speed (mph)", axis.m_Label);
    EXPECT_STREQ("MPH", axis.m_Units);
    EXPECT_EQ(0, axis.m_Min);
    EXPECT_EQ(300, axis.m_Max);
    // Mode 0, Auto-Range, brings no limits of its own, so the previous ones stay.
    axis.SetRangeMode(0);
    EXPECT_EQ(0, axis.m_RangeMode);
    EXPECT_EQ(300, axis.m_Max);  // kept
    axis.SetDataType(20);
    EXPECT_EQ(0, axis.m_RangeMode);
    EXPECT_STREQ("Engine Speed (RPM/10)", axis.m_Label);
    // Back in Hi-Range, the axis takes type 20's Hi limit, 1100.
    axis.SetRangeMode(3);
    EXPECT_EQ(1100, axis.m_Max);
    axis.SetDataType(13);  // the mode stays Hi-Range: the new type's Hi limits
    EXPECT_EQ(5000, axis.m_Max);
    EXPECT_EQ(3, axis.m_RangeMode);
}

TEST(ChartAxis, ReadingALineSetsTheAxisFromTheTableAndRejectsBadValues)
{
    CChartAxis axis;
    // A settings line is "type mode"; type 2 in mode 3 gives the same 0 to 5280 and units as the
    // table.
    EXPECT_EQ(0, ReadAxisCode("2 3\n", axis));
    EXPECT_EQ(2, axis.m_DataType);
    EXPECT_EQ(3, axis.m_RangeMode);
    EXPECT_EQ(0, axis.m_Min);
    EXPECT_EQ(5280, axis.m_Max);
    EXPECT_STREQ("Feet", axis.m_Units);

    struct Case {
        const char* line;
        int code;
    } const cases[] = {
        {"71 0\n", kErrorFileValue}, {"-1 0\n", kErrorFileValue}, {"5 4\n", kErrorFileValue},
        {"5 -1\n", kErrorFileValue}, {"5\n", kErrorFileRead},      {"", kErrorFileRead},
        {"x 1\n", kErrorFileRead},
    };
    // A type outside 0 to 70 or a mode outside 0 to 3 throws kErrorFileValue, and a missing or
    // non-numeric field throws kErrorFileRead; the axis is first set to type 9 so the test can
    // show that each rejected line leaves it unchanged.
    for (const Case& c : cases) {
        CChartAxis untouched;
        untouched.Set(9, 1);
        EXPECT_EQ(c.code, ReadAxisCode(c.line, untouched)) << c.line;
        EXPECT_EQ(9, untouched.m_DataType) << c.line;
    }
}

TEST(ChartAxis, TheSettingsBlockWritesAndReadsItsAxesThroughTheAxisLines)
{
    CChartSettings settings(false);
    settings.m_AxisType[0] = 2;
    settings.m_AxisMode[0] = 3;
    FILE* f = std::tmpfile();
    // The block is written as one first line followed by one "type mode" line per axis, in the
    // order X, Y, Y2; the Y and Y2 lines show the defaults for axes that were not set.
    settings.Write(f);
    std::rewind(f);
    char first[64], xLine[64], yLine[64], y2Line[64];
    ASSERT_TRUE(std::fgets(first, sizeof first, f) && std::fgets(xLine, sizeof xLine, f) &&
                std::fgets(yLine, sizeof yLine, f) && std::fgets(y2Line, sizeof y2Line, f));
    EXPECT_STREQ("0\n", first);
    EXPECT_STREQ("2 3\n", xLine);
    EXPECT_STREQ("3 0\n", yLine);
    EXPECT_STREQ("69 0\n", y2Line);
    std::rewind(f);
    CChartSettings read(true);
    // Reading into a block constructed with true still ends with m_MultiDocument at 0, the value
    // the block constructed with false wrote.
    read.Read(f);
    std::fclose(f);
    const CChartAxis x = read.GetAxis(0);
    EXPECT_EQ(5280, x.m_Max);
    EXPECT_EQ(3, x.m_RangeMode);
    // Axis 2 is read from the line "69 0", so it gets type 69's label.
    EXPECT_STREQ("Vehicle/Tire MPH", read.GetAxis(2).m_Label);
    EXPECT_EQ(0, read.m_MultiDocument);
}
