// The results tables drawn into a memory DC: panel, title bar, column fills, double rulings, cell texts
// and underlines, on screen and on a printing context.
#include "ResultsTable.h"
#include "Colours.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

namespace {

const int kDrawnWidths[] = {10, 12, 20};  // the third column runs past the table's right edge
// Column 1 and row 2 are the only ones with a ruling before them; the first test finds these as
// two-pixel lines.
const char kDrawnColLines[] = {0, 1, 0};
const char kDrawnRowLines[] = {0, 0, 1, 0};
// Per-column body fills and text colours, used only when passed to SetColors.
const COLORREF kFills[] = {RGB(255, 255, 153), RGB(51, 51, 153), RGB(51, 153, 0)};
const COLORREF kTexts[] = {RGB(0, 128, 0), RGB(255, 255, 255), RGB(255, 255, 255)};
const COLORREF kTitle = RGB(10, 20, 30);
const COLORREF kTitleText = RGB(250, 240, 230);
const COLORREF kLine = RGB(200, 0, 0);
const COLORREF kPanel = RGB(0, 0, 200);

// Left 20, top 10, width 300, 4 rows, row height 16 (title 24, rows 20 apart), characters 8 wide:
// columns at 20, 100 and 196; the table ends at y 114.
struct TableDrawing : testing::Test {
    harness::MemoryCanvas canvas{400, 200};
    CResultsTable table;

    void SetUp() override
    {
        // Three columns with a 6-pixel panel margin, the last argument; the first test finds the
        // panel reaching 6 pixels beyond the table on each side.
        table.Init(20, 10, 300, 4, 3, 16, 8, kDrawnWidths, kDrawnColLines, kDrawnRowLines, 6);
        table.SetTitle("Title");
        // Null fill and text arrays: the body shows the panel colour and cell text is drawn black.
        table.SetColors(kTitle, kTitleText, kLine, kPanel, nullptr, nullptr);
        // Transparent mode makes text paint only its glyphs, so pixels between glyphs keep the
        // fill or panel colour the checks expect.
        canvas.dc().SetBkMode(TRANSPARENT);
    }

    COLORREF At(int x, int y) const { return canvas.Pixel(x, y); }

    // Counts pixels of the colour in the half-open rectangle [left, right) x [top, bottom).
    int CountIn(int left, int top, int right, int bottom, COLORREF colour) const
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += At(x, y) == colour;
        return n;
    }
};

}  // namespace

TEST_F(TableDrawing, OnScreenThePanelTitleAndRulingsTakeTheirColours)
{
    table.DrawGrid(&canvas.dc(), nullptr);
    const struct {
        int x, y;
        COLORREF colour;
    } pixels[] = {
        {15, 60, kPanel},  {323, 60, kPanel}, {13, 60, kWhite},     {326, 60, kWhite},  // 6-pixel margin
        {100, 119, kPanel}, {100, 120, kWhite},                                         // below the table
        {300, 12, kTitle}, {20, 10, kTitle},
        {150, 33, kLine},  {150, 34, kLine},  {150, 35, kPanel},                        // under the title
        {100, 60, kLine},  {101, 60, kLine},  {102, 60, kPanel},  {99, 60, kPanel},     // before column 1
        {196, 60, kPanel},                                                              // column 2: no line
        {150, 72, kLine},  {150, 73, kLine},  {150, 71, kPanel},  {150, 74, kPanel},    // above row 2
        {150, 113, kLine}, {150, 114, kLine}, {150, 112, kPanel},                        // bottom
        {60, 50, kPanel},                                                               // no column fills
    };
    for (const auto& p : pixels)
        EXPECT_EQ(p.colour, At(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_GT(CountIn(28, 10, 100, 34, kTitleText), 0) << "the title text";
}

TEST_F(TableDrawing, ColumnColoursFillEachBodyCutAtTheRightEdge)
{
    table.SetColors(kTitle, kTitleText, kLine, kPanel, kFills, kTexts);
    table.DrawGrid(&canvas.dc(), nullptr);
    // Column 2 starts at 196 and is 20 characters wide, 160 pixels, so it would reach 356. The
    // fill is cut at the table's right edge of 320.
    EXPECT_EQ(kFills[0], At(60, 50));
    EXPECT_EQ(kFills[1], At(150, 50));
    EXPECT_EQ(kFills[2], At(319, 50));
    EXPECT_EQ(kPanel, At(320, 50)) << "the third column stops at the table's edge";
    EXPECT_EQ(kTitle, At(60, 20)) << "the fill starts under the title";
    // Rulings are drawn after the fills, so column 1's line at x 100 covers its fill.
    EXPECT_EQ(kLine, At(100, 50)) << "rulings over the fills";
}

TEST_F(TableDrawing, PrintingDrawsBlackLinesAndNoFills)
{
    canvas.dc().m_bPrinting = TRUE;
    table.SetColors(kTitle, kTitleText, kLine, kPanel, nullptr, nullptr);
    table.DrawGrid(&canvas.dc(), nullptr);
    // On a printing DC the panel is not painted and the title bar is outlined in black but not
    // filled. No pixel anywhere has the line or title-text colour.
    EXPECT_EQ(kWhite, At(15, 60)) << "no panel";
    EXPECT_EQ(kBlack, At(20, 20)) << "the title bar's outline";
    EXPECT_EQ(kBlack, At(200, 10));
    EXPECT_EQ(kWhite, At(300, 20)) << "the title bar is not filled";
    EXPECT_EQ(kBlack, At(100, 60));
    EXPECT_EQ(kBlack, At(150, 114));
    EXPECT_GT(CountIn(28, 11, 100, 33, kBlack), 0) << "the title text in black";
    EXPECT_EQ(0, CountIn(0, 0, 400, 200, kLine));
    EXPECT_EQ(0, CountIn(0, 0, 400, 200, kTitleText));
    canvas.dc().m_bPrinting = FALSE;
}

TEST_F(TableDrawing, ARowDrawsOnlyItsNonEmptyTextsInTheColumnsTextColour)
{
    table.SetColors(kTitle, kTitleText, kLine, kPanel, kFills, kTexts);
    // A null pointer and an empty string both draw nothing, so only column 0 gets text.
    const char* texts[] = {"WWW", nullptr, ""};
    table.DrawRow(&canvas.dc(), 1, texts);
    // Row 1 starts at y 10 + 24 + 20 = 54; column 0's text at x 28.
    EXPECT_GT(CountIn(28, 54, 100, 74, kTexts[0]), 0);
    EXPECT_EQ(0, CountIn(100, 0, 400, 200, kTexts[0]));
    EXPECT_EQ(0, CountIn(0, 0, 400, 54, kTexts[0])) << "nothing above the row";

    const CString strings[] = {CString(), CString("WWW"), CString()};
    table.SetColors(kTitle, kTitleText, kLine, kPanel, nullptr, nullptr);
    table.DrawRow(&canvas.dc(), 2, strings);
    // The CString overload, without column colours, draws black text; column 1's text starts at
    // 100 + 8 = 108, in row 2 from y 74 to 94.
    EXPECT_GT(CountIn(108, 74, 196, 94, kBlack), 0) << "the cell text colour without column colours";
}

TEST_F(TableDrawing, AnUnderlinedCellHasALineUnderItsTextOnly)
{
    table.SetColors(kTitle, kTitleText, kLine, kPanel, kFills, kTexts);
    // The underline lies at the row's top plus the row height: 54 + 16 = 70.
    const int underY = 54 + 16;
    table.DrawCell(&canvas.dc(), 1, 0, "RESULTS", false);
    EXPECT_EQ(0, CountIn(28, underY, 100, underY + 1, kTexts[0]));
    table.DrawCell(&canvas.dc(), 1, 0, CString("RESULTS"), true);
    const CSize extent = canvas.dc().GetTextExtent("RESULTS", 7);
    // The underline spans exactly the text's extent. Counting over 5 extra pixels still finds only
    // extent.cx line pixels.
    EXPECT_EQ(extent.cx, CountIn(28, underY, 28 + extent.cx + 5, underY + 1, kTexts[0]));
    EXPECT_EQ(kTexts[0], At(28, underY));

    harness::MemoryCanvas printed(400, 200);
    printed.dc().m_bPrinting = TRUE;
    printed.dc().SetBkMode(TRANSPARENT);
    table.DrawCell(&printed.dc(), 1, 0, "RESULTS", true);
    EXPECT_EQ(kBlack, printed.Pixel(28, underY)) << "black when printing";
    printed.dc().m_bPrinting = FALSE;

    // A fresh canvas, so an empty underlined text can be checked apart from the underline drawn
    // above.
    harness::MemoryCanvas empty(400, 200);
    table.DrawCell(&empty.dc(), 1, 0, "", true);
    EXPECT_EQ(kWhite, empty.Pixel(28, underY)) << "an empty text gets no line";
}
