// The results tables' measures and layout: where rows and columns start, how tall a table is, how the
// four tables stack, and the set-ups that are refused.
#include "shell/Assert.h"
#include "ResultsTable.h"
#include "ResultsTableLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// These tests check CResultsTable's measures after Init, its default and per-column colours, the
// asserts that refuse bad set-ups and cells outside the table, and how LayoutResultsTables stacks
// the four tables from g_ResultsTableSpecs. SmallTable builds a five-row, three-column table at
// left 20 and top 30. kWidths gives each column's width in characters, and kColLines and kRowLines
// mark with 1 the columns and rows that carry a ruling.
const int kWidths[] = {10, 11, 12};
const char kColLines[] = {0, 1, 1};
const char kRowLines[] = {0, 0, 1, 0, 0};

CResultsTable SmallTable(int rowHeight, int charWidth)
{
    CResultsTable table;
    table.Init(20, 30, 200, 5, 3, rowHeight, charWidth, kWidths, kColLines, kRowLines, 4);
    return table;
}

}  // namespace

TEST(ResultsTable, MeasuresFollowTheFontWithTruncatedDivisions)
{
    struct Case {
        int rowHeight, charWidth;
        int titleHeight, height, row3Top, col2TextLeft;
    };
    const Case cases[] = {
        // 13 x 3 / 2 = 19; 5 rows x 13 x 5 / 4 = 81.25 -> 81; row 3: 30 + 195 / 4 (48) + 19.
        {13, 6, 19, 19 + 81, 30 + 48 + 19, 20 + 6 + (10 + 11) * 6},
        {16, 7, 24, 24 + 100, 30 + 60 + 24, 20 + 7 + 21 * 7},
        {1, 1, 1, 1 + 6, 30 + 3 + 1, 20 + 1 + 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowHeight);
        const CResultsTable table = SmallTable(c.rowHeight, c.charWidth);
        EXPECT_EQ(c.titleHeight, table.GetTitleHeight());
        EXPECT_EQ(c.height, table.GetHeight());
        EXPECT_EQ(c.row3Top, table.GetRowTop(3));
        EXPECT_EQ(30 + c.titleHeight, table.GetRowTop(0));
        // A column's text starts one character in from the table's left, after the widths of the
        // columns before it. Column 2 starts after 10 + 11 characters.
        EXPECT_EQ(c.col2TextLeft, table.GetColumnTextLeft(2));
        EXPECT_EQ(20 + c.charWidth, table.GetColumnTextLeft(0));
    }
}

TEST(ResultsTable, ANewTableHasTheDefaultCellColours)
{
    const CResultsTable table = SmallTable(13, 6);
    EXPECT_FALSE(table.HasColumnColors());
    EXPECT_EQ(RGB(0, 0, 0), table.GetColumnTextColor(1));
    // Without colour arrays every cell has black text on a grey of 192.
    EXPECT_EQ(RGB(192, 192, 192), table.GetColumnBkColor(1));
    EXPECT_EQ(nullptr, table.GetTitle());
    EXPECT_FALSE(CResultsTable().IsInitialized());
}

TEST(ResultsTable, PerColumnColoursReplaceTheCellColoursAndCanBeTakenBack)
{
    CResultsTable table = SmallTable(13, 6);
    const COLORREF fills[] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
    const COLORREF texts[] = {RGB(9, 9, 9), RGB(8, 8, 8), RGB(7, 7, 7)};
    table.SetColors(0, 0, 0, 0, fills, texts);
    EXPECT_EQ(RGB(4, 5, 6), table.GetColumnBkColor(1));
    EXPECT_EQ(RGB(7, 7, 7), table.GetColumnTextColor(2));
    // Passing two null arrays removes the per-column colours, and the cells return to the
    // defaults.
    table.SetColors(0, 0, 0, 0, nullptr, nullptr);
    EXPECT_EQ(RGB(0, 0, 0), table.GetColumnTextColor(2));
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(ResultsTableDeathTest, RefusesBadSetUpsAndCellsOutsideTheTable)
{
    // The exit code is masked to 8 bits because a process exit status keeps only its low byte on
    // these platforms.
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    CResultsTable table;
    // Each of these set-ups is refused in turn: zero rows, zero row height, left 0, no widths and
    // no row lines.
    EXPECT_EXIT(table.Init(20, 30, 200, 0, 3, 13, 6, kWidths, kColLines, kRowLines, 4), assertExit, "ResultsTable");
    EXPECT_EXIT(table.Init(20, 30, 200, 5, 3, 0, 6, kWidths, kColLines, kRowLines, 4), assertExit, "ResultsTable");
    EXPECT_EXIT(table.Init(0, 30, 200, 5, 3, 13, 6, kWidths, kColLines, kRowLines, 4), assertExit, "ResultsTable");
    EXPECT_EXIT(table.Init(20, 30, 200, 5, 3, 13, 6, nullptr, kColLines, kRowLines, 4), assertExit, "ResultsTable");
    EXPECT_EXIT(table.Init(20, 30, 200, 5, 3, 13, 6, kWidths, kColLines, nullptr, 4), assertExit, "ResultsTable");
    // Asking an uninitialised table for its height is refused as well.
    EXPECT_EXIT(table.GetHeight(), assertExit, "ResultsTable");
    const COLORREF one[] = {0, 0, 0};
    // A fill array without a text array is refused.
    EXPECT_EXIT(table.SetColors(0, 0, 0, 0, one, nullptr), assertExit, "ResultsTable");

    const CResultsTable ready = SmallTable(13, 6);
    // Valid rows are 0 to 4 and valid columns 0 to 2, so the indexes tested here are each one past
    // an end.
    EXPECT_EXIT(ready.GetRowTop(5), assertExit, "ResultsTable");
    EXPECT_EXIT(ready.GetRowTop(-1), assertExit, "ResultsTable");
    EXPECT_EXIT(ready.GetColumnTextLeft(3), assertExit, "ResultsTable");
}
#endif

TEST(ResultsTableLayout, TablesStackWithATitleHeightBetweenThem)
{
    CResultsTable tables[kResultsTableCount];
    LayoutResultsTables(tables, 13, 6);
    const char* titles[] = {"Vehicle Performance", "Conditions", "Engine Power Curve", "Segment Data"};
    const int rows[] = {7, 6, 16, 32};
    const int cols[] = {4, 4, 6, 7};
    // The first table starts at top 10.
    int top = 10;
    for (int i = 0; i < kResultsTableCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(titles[i], tables[i].GetTitle());
        EXPECT_EQ(20, tables[i].GetLeft());
        EXPECT_EQ(top, tables[i].GetTop());
        EXPECT_EQ(480, tables[i].GetWidth());
        EXPECT_EQ(rows[i], tables[i].GetRows());
        EXPECT_EQ(cols[i], tables[i].GetCols());
        // Each next table starts below the one before, after a gap of 19, which is 13 x 3 / 2, one
        // title height.
        top += tables[i].GetHeight() + 19;
    }
    // The segment table's seventh column: 20 + 6 + (10 + 11 + 12 x 4) characters.
    EXPECT_EQ(20 + 6 + 69 * 6, tables[kSegmentTable].GetColumnTextLeft(6));
    // The second half of the power curve starts after 12 + 12 + 18 characters.
    EXPECT_EQ(20 + 6 + 42 * 6, tables[kPowerCurveTable].GetColumnTextLeft(3));

    int width = 0, height = 0;
    GetResultsScrollSize(13, 6, &width, &height);
    EXPECT_EQ(480 + 120, width);
    // The scroll area is 90 rows of 13 pixels high and 120 pixels wider than the tables.
    EXPECT_EQ(90 * 13, height);
}

TEST(ResultsTableLayout, RulingsSitWhereTheTablesAreDividedAndColourArraysMatchTheColumns)
{
    struct Expect {
        std::vector<int> colLines, rowLines;
    };
    const Expect expected[] = {
        {{1, 2, 3}, {}},
        {{2}, {}},
        {{1, 4}, {2, 6, 10, 14}},
        {{1, 2, 3, 4, 5, 6}, {2}},
    };
    for (int i = 0; i < kResultsTableCount; ++i) {
        SCOPED_TRACE(i);
        // The rulings are found by scanning each table's flags for 1 and recording the column or
        // row index.
        const CResultsTableSpec& param = g_ResultsTableSpecs[i];
        std::vector<int> colLines, rowLines;
        for (int c = 0; c < param.cols; ++c)
            if (param.colLines[c] == 1)
                colLines.push_back(c);
        for (int r = 0; r < param.rows; ++r)
            if (param.rowLines[r] == 1)
                rowLines.push_back(r);
        EXPECT_EQ(expected[i].colLines, colLines);
        EXPECT_EQ(expected[i].rowLines, rowLines);
        ASSERT_NE(nullptr, param.colBkColors);
        ASSERT_NE(nullptr, param.colTextColors);
    }
    // Cream columns carry black text, the dark ones white.
    EXPECT_EQ(RGB(255, 255, 153), g_ResultsTableSpecs[kSegmentTable].colBkColors[0]);
    EXPECT_EQ(RGB(0, 0, 0), g_ResultsTableSpecs[kSegmentTable].colTextColors[0]);
    EXPECT_EQ(RGB(255, 51, 51), g_ResultsTableSpecs[kPowerCurveTable].colBkColors[4]);
    EXPECT_EQ(RGB(255, 255, 255), g_ResultsTableSpecs[kPowerCurveTable].colTextColors[4]);
}
