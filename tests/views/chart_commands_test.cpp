// The chart view's command tables: which data type or range mode each context-menu command selects.
#include "ChartCommands.h"

#include "shell/Assert.h"
#include "ChartDataTypes.h"

#include <gtest/gtest.h>

// Each row is checked both ways: the command ID maps to its value, and the value maps back to the
// same ID within the same table.
TEST(ChartCommands, EachCommandCarriesItsDataTypeOrRangeMode)
{
    struct Case {
        int table, commandId, value;
    } const cases[] = {
        {CHART_CMDS_X_DATA, 32923, 1},   {CHART_CMDS_X_DATA, 32924, 2},   {CHART_CMDS_Y1_DATA, 32938, 1},
        {CHART_CMDS_Y1_DATA, 32946, 9},  // "Yaw": Body Yaw
        {CHART_CMDS_Y1_DATA, 32962, 25}, {CHART_CMDS_Y1_DATA, 33005, 68}, {CHART_CMDS_Y1_DATA, 33006, 69},
        {CHART_CMDS_Y1_DATA, 33007, 70}, {CHART_CMDS_Y2_DATA, 33035, 0},  {CHART_CMDS_Y2_DATA, 33036, 1},
        {CHART_CMDS_Y2_DATA, 33105, 70}, {CHART_CMDS_X_RANGE, 33008, 0},  {CHART_CMDS_X_RANGE, 33011, 3},
        {CHART_CMDS_Y1_RANGE, 33013, 0}, {CHART_CMDS_Y1_RANGE, 33016, 3}, {CHART_CMDS_Y2_RANGE, 33018, 0},
        {CHART_CMDS_Y2_RANGE, 33021, 3},
    };
    for (const Case& c : cases) {
        int value = -1;
        EXPECT_TRUE(FindChartCommandValue(c.table, c.commandId, &value)) << c.commandId;
        EXPECT_EQ(c.value, value) << c.commandId;
        EXPECT_EQ(c.commandId, FindChartCommandId(c.table, c.value)) << c.commandId;
    }
}

TEST(ChartCommands, CommandsOfOtherTablesOrPastTheEndsAreNotFound)
{
    // These are IDs just outside each table's ends, or IDs of a neighbouring table. For example,
    // 33008 opens the X range table yet lies past Y1 data's end.
    struct Case {
        int table, commandId;
    } const cases[] = {
        {CHART_CMDS_X_DATA, 32922},   {CHART_CMDS_X_DATA, 32925},   {CHART_CMDS_Y1_DATA, 32937},
        {CHART_CMDS_Y1_DATA, 33008},  {CHART_CMDS_Y2_DATA, 33034},  {CHART_CMDS_Y2_DATA, 33106},
        {CHART_CMDS_X_RANGE, 33012},  {CHART_CMDS_Y1_RANGE, 33012}, {CHART_CMDS_Y1_RANGE, 33017},
        {CHART_CMDS_Y2_RANGE, 33022}, {CHART_CMDS_Y2_RANGE, 33035}, {CHART_CMDS_Y1_DATA, 0},
    };
    for (const Case& c : cases) {
        // A miss must leave the output untouched, which the unusual start value shows.
        int value = -7;
        EXPECT_FALSE(FindChartCommandValue(c.table, c.commandId, &value)) << c.commandId;
        EXPECT_EQ(-7, value) << c.commandId;
    }
    // X data offers only Time and Distance; Y1 data has no "(None)".
    EXPECT_EQ(0, FindChartCommandId(CHART_CMDS_X_DATA, 0));
    EXPECT_EQ(0, FindChartCommandId(CHART_CMDS_X_DATA, 3));
    EXPECT_EQ(0, FindChartCommandId(CHART_CMDS_Y1_DATA, 0));
    // Range modes run from 0 to 3, so mode 4 has no command. A result of 0 stands for no ID.
    EXPECT_EQ(0, FindChartCommandId(CHART_CMDS_Y2_RANGE, 4));
}

TEST(ChartCommands, DataTablesCoverEveryPlottableTypeAndRangeTablesEveryMode)
{
    EXPECT_EQ(2, GetChartCommandTable(CHART_CMDS_X_DATA).count);
    // Y1 data lacks type 0, so it has one entry fewer than Y2 data, which offers every type.
    EXPECT_EQ(CHART_NUM_DATA_TYPES - 1, GetChartCommandTable(CHART_CMDS_Y1_DATA).count);
    EXPECT_EQ(CHART_NUM_DATA_TYPES, GetChartCommandTable(CHART_CMDS_Y2_DATA).count);
    for (int table : {CHART_CMDS_X_RANGE, CHART_CMDS_Y1_RANGE, CHART_CMDS_Y2_RANGE})
        EXPECT_EQ(CHART_NUM_RANGE_MODES, GetChartCommandTable(table).count) << table;
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
// Death tests run only where googletest supports them and not on the Windows build.
TEST(ChartCommandsDeathTest, ATableOutsideTheListEndsTheProgram)
{
    // The threadsafe style starts the test program again for each death check instead of forking
    // it in its current state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int value = 0;
    // An out-of-range table must end the program with the assertion exit code and print a message
    // naming the source file. Only the code's low 8 bits reach a POSIX exit status.
    EXPECT_EXIT(FindChartCommandValue(CHART_NUM_COMMAND_TABLES, 32923, &value),
                testing::ExitedWithCode(kAssertExitCode & 0xFF), "ChartCommands.cpp");
    EXPECT_EXIT(FindChartCommandId(-1, 0), testing::ExitedWithCode(kAssertExitCode & 0xFF), "ChartCommands.cpp");
}
#endif
