// The four tables' definitions and their layout (both builds).
#include "ResultsTableLayout.h"

namespace {

// On each table, cream columns carry black text, while navy, green and red columns carry white
// text.
const COLORREF kCream = RGB(255, 255, 153);
const COLORREF kNavy = RGB(51, 51, 153);
const COLORREF kGreen = RGB(51, 153, 0);
const COLORREF kRed = RGB(255, 51, 51);
const COLORREF kTableBlack = RGB(0, 0, 0);
const COLORREF kTableWhite = RGB(255, 255, 255);

const int kPerformanceWidths[] = {20, 20, 20, 20};
const char kPerformanceColLines[] = {0, 1, 1, 1};
// An array of zeros sized to the table's 7 rows means no row gets a double line.
const char kPerformanceRowLines[7] = {};
const COLORREF kPerformanceBk[] = {kCream, kNavy, kCream, kNavy};
const COLORREF kPerformanceText[] = {kTableBlack, kTableWhite, kTableBlack, kTableWhite};

const int kConditionsWidths[] = {20, 20, 20, 20};
const char kConditionsColLines[] = {0, 0, 1, 0};
const char kConditionsRowLines[6] = {};
const COLORREF kConditionsBk[] = {kCream, kGreen, kCream, kGreen};
const COLORREF kConditionsText[] = {kTableBlack, kTableWhite, kTableBlack, kTableWhite};

const int kPowerCurveWidths[] = {12, 12, 18, 12, 12, 18};
const char kPowerCurveColLines[] = {0, 1, 0, 0, 1, 0};
// The 16 flags put a double line above rows 2, 6, 10 and 14.
const char kPowerCurveRowLines[] = {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
const COLORREF kPowerCurveBk[] = {kCream, kRed, kGreen, kCream, kRed, kGreen};
const COLORREF kPowerCurveText[] = {kTableBlack, kTableWhite, kTableWhite, kTableBlack, kTableWhite, kTableWhite};

const int kSegmentWidths[] = {10, 11, 12, 12, 12, 12, 12};
const char kSegmentColLines[] = {0, 1, 1, 1, 1, 1, 1};
// Of the 32 zero-filled flags, only row 2 gets a double line.
const char kSegmentRowLines[32] = {0, 0, 1};
const COLORREF kSegmentBk[] = {kCream, kNavy, kNavy, kNavy, kNavy, kNavy, kNavy};
const COLORREF kSegmentText[] = {kTableBlack, kTableWhite, kTableWhite, kTableWhite, kTableWhite, kTableWhite, kTableWhite};

}  // namespace

// The tables store these arrays by pointer and index them by row and column. Every spec's row
// count must therefore match its rowLines length, and its column count must match the length of
// its width, line and colour arrays.
const CResultsTableSpec g_ResultsTableSpecs[kResultsTableCount] = {
    {"Vehicle Performance", 7, 4, kPerformanceWidths, kPerformanceColLines, kPerformanceRowLines, kPerformanceBk,
     kPerformanceText},
    {"Conditions", 6, 4, kConditionsWidths, kConditionsColLines, kConditionsRowLines, kConditionsBk,
     kConditionsText},
    {"Engine Power Curve", 16, 6, kPowerCurveWidths, kPowerCurveColLines, kPowerCurveRowLines, kPowerCurveBk,
     kPowerCurveText},
    {"Segment Data", 32, 7, kSegmentWidths, kSegmentColLines, kSegmentRowLines, kSegmentBk, kSegmentText},
};

void LayoutResultsTables(CResultsTable tables[kResultsTableCount], int rowHeight, int charWidth)
{
    // All four tables share one width of kResultsTableWidthChars characters, whatever their column
    // widths add up to.
    const int width = kResultsTableWidthChars * charWidth;
    int top = kResultsTableFirstTop;
    for (int i = 0; i < kResultsTableCount; ++i) {
        const CResultsTableSpec& param = g_ResultsTableSpecs[i];
        tables[i].Init(kResultsTableLeft, top, width, param.rows, param.cols, rowHeight, charWidth, param.colWidths,
                       param.colLines, param.rowLines, kResultsTableMargin);
        tables[i].SetTitle(param.title);
        // One extra title height separates each table from the next. With a row height of 16, the
        // performance table takes 164 plus a 24 gap, so the next table starts 188 lower.
        top += tables[i].GetHeight() + tables[i].GetTitleHeight();
    }
}

// The scroll size does not depend on the tables' actual heights. It is 120 pixels wider than a
// table and 90 row heights tall.
void GetResultsScrollSize(int rowHeight, int charWidth, int* width, int* height)
{
    *width = kResultsTableWidthChars * charWidth + 120;
    *height = 90 * rowHeight;
}
