// Printing the setup sheet without a device: which items of the form print and how, the page
// mapping and the header's rule and texts.
#include "SheetPrint.h"

#include <gtest/gtest.h>

TEST(SheetPrint, FramesPrintAsSectionsTextStaticsAsTextAndPicturesAndDialogButtonsNot)
{
    struct Case {
        const char* className;
        const char* caption;
        unsigned long style;
        SheetPrintItem expected;
    } cases[] = {
        {"Button", "  TRACK", 0x50000007, SHEET_PRINT_SECTION},  // a group box
        {"Button", " NOTES ", 0x40000007, SHEET_PRINT_SECTION},  // hidden frames print too
        {"Button", "Editor", 0x50010000, SHEET_PRINT_NOTHING},
        {"button", "CG CALC", 0x50010000, SHEET_PRINT_NOTHING},  // compared without case
        {"Button", "hp curve", 0x50010000, SHEET_PRINT_NOTHING},
        {"Button", "Setup", 0x50010000, SHEET_PRINT_NOTHING},
        {"Button", "Setup ", 0x50010000, SHEET_PRINT_SECTION},  // only the exact captions are buttons
        {"Static", "Weight:", 0x50020000, SHEET_PRINT_TEXT},
        {"Static", "", 0x50000100, SHEET_PRINT_TEXT},     // a value: notify style only
        {"Static", "", 0x40000010, SHEET_PRINT_RULE},     // an etched line
        {"Static", "", 0x5000000E, SHEET_PRINT_NOTHING},  // a bitmap
        {"Static", "", 0x50000002, SHEET_PRINT_NOTHING},  // right-aligned is not plain text
        {"Static", "x", 0x5000000C, SHEET_PRINT_NOTHING},
        {"Edit", "text", 0x50010000, SHEET_PRINT_NOTHING},
        {nullptr, nullptr, 0, SHEET_PRINT_NOTHING},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ClassifySheetPrintItem(c.className, c.caption, c.style))
            << (c.className ? c.className : "null") << " '" << (c.caption ? c.caption : "") << "' " << std::hex
            << c.style;
}

TEST(SheetPrint, AScreenInchPrintsAsOneAndAHalfAndTheSheetPageIsSqueezedDown)
{
    const SheetPrintMetrics m = {600, 600, 96, 96, 0.25f, 0.25f, 8.5f, 11.0f};
    EXPECT_EQ(CSize(600, 600), SheetPrintViewportExtent(m));
    EXPECT_EQ(CSize(64, 64), SheetPrintWindowExtent(m, false));
    EXPECT_EQ(CSize(64, 85), SheetPrintWindowExtent(m, true)) << "96 / 1.125, truncated";
    EXPECT_EQ(CPoint(300, 150), SheetPageOrigin(m, SHEET_PAGE_SHEET));

    const SheetPrintMetrics wide = {300, 600, 120, 144, 0.0f, 0.0f, 11.0f, 8.5f};
    EXPECT_EQ(CSize(80, 128), SheetPrintWindowExtent(wide, true));
    EXPECT_EQ(CPoint(150, 150), SheetPageOrigin(wide, SHEET_PAGE_SHEET));
}

TEST(SheetPrint, EachOfTheFivePagesStartsHalfAnInchInAndTheSheetAndTrackAQuarterInchDown)
{
    const SheetPrintMetrics m = {600, 300, 96, 96, 0.25f, 0.25f, 8.5f, 11.0f};
    const struct {
        unsigned page;
        CPoint origin;
    } cases[] = {
        {SHEET_PAGE_SHEET, CPoint(300, 75)},  {SHEET_PAGE_TABLES, CPoint(300, 150)},
        {SHEET_PAGE_TRACK, CPoint(300, 75)},  {SHEET_PAGE_SEGMENTS, CPoint(300, 150)},
        {SHEET_PAGE_CHART, CPoint(300, 150)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.origin, SheetPageOrigin(m, c.page)) << "page " << c.page;
    EXPECT_EQ(5u, kSheetPrintedPages);
}

TEST(SheetPrint, TheTrackTakesThePaperWidthLessAnInchAndTwoThirdsOfItsHeight)
{
    // 64 logical units a printed inch: (8.5 - 1 - 0.25) x 64 wide, (11 - 1) x 64 x 2 / 3 - 10 high.
    const SheetPrintMetrics letter = {600, 600, 96, 96, 0.25f, 0.25f, 8.5f, 11.0f};
    EXPECT_EQ(CRect(0, 0, 464, 416), SheetTrackPrintRect(letter));
    const SheetPrintMetrics noMargin = {300, 300, 120, 120, 0.0f, 0.0f, 8.5f, 11.0f};
    EXPECT_EQ(CRect(0, 0, 600, 523), SheetTrackPrintRect(noMargin));
}

TEST(SheetPrint, TheHeaderRuleStartsHalfAnInchIntoThePaperAndSpansItsWidthLessAnInch)
{
    const SheetPrintMetrics m = {600, 600, 96, 96, 0.25f, 0.125f, 8.5f, 11.0f};
    const SheetHeaderRule rule = SheetPrintHeaderRule(m);
    EXPECT_EQ(16, rule.x);  // a quarter inch left of the printable area at 64 units an inch
    EXPECT_EQ(24, rule.y);
    EXPECT_EQ(480, rule.length);

    const SheetPrintMetrics noMargin = {600, 600, 96, 96, 0.0f, 0.0f, 8.5f, 11.0f};
    EXPECT_EQ(32, SheetPrintHeaderRule(noMargin).x);
}

TEST(SheetPrint, TheHeaderNamesTheProductAndCountsThePages)
{
    EXPECT_STREQ("Quillane  Version 4.10", static_cast<LPCSTR>(SheetPrintProductText()));
    EXPECT_STREQ(" Page 1 of 5", static_cast<LPCSTR>(SheetPrintPageText(1, 5)));
    EXPECT_STREQ(" Page 5 of 5", static_cast<LPCSTR>(SheetPrintPageText(5, 5)));
}

TEST(SheetPrint, ThePrintFontIsTenPointsInThePagesUnits)
{
    // 64 units a printed inch at a 96-dpi screen: 10 / 72 inch is 8.9 units.
    const SheetPrintMetrics m = {600, 600, 96, 96, 0.25f, 0.25f, 8.5f, 11.0f};
    EXPECT_EQ(-9, SheetPrintFontHeight(m));
    const SheetPrintMetrics large = {300, 300, 144, 144, 0.0f, 0.0f, 8.5f, 11.0f};
    EXPECT_EQ(-13, SheetPrintFontHeight(large)) << "96 units an inch, whatever the printer's resolution";
}

TEST(SheetPrint, APageThatWouldRunOffThePaperShrinksTheSameBothWaysUntilItFits)
{
    // Letter with a quarter-inch unprintable margin, 64 units a printed inch. From the tables' origin
    // (half an inch in and down) 7.25 x 9.75 inches are free up to half an inch before the paper's edges.
    const SheetPrintMetrics letter = {600, 600, 96, 96, 0.25f, 0.25f, 8.5f, 11.0f};
    const CSize ext(64, 64);
    const struct {
        CSize extent;
        double shrink;
    } cases[] = {
        {{400, 600}, 1.0},             // fits: left as it is
        {{464, 624}, 1.0},             // exactly the free area
        {{928, 624}, 0.5},             // twice as wide as the paper allows
        {{464, 1248}, 0.5},            // twice as tall
        {{928, 2496}, 0.25},           // the tighter direction decides
        {{0, 0}, 1.0},                 // nothing drawn
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.shrink, SheetPrintShrink(letter, SHEET_PAGE_TABLES, ext, c.extent), 1e-6)
            << c.extent.cx << " x " << c.extent.cy;
    }
    // The sheet's page starts a quarter inch down: a quarter inch more of height is free.
    EXPECT_NEAR(1.0, SheetPrintShrink(letter, SHEET_PAGE_SHEET, ext, CSize(464, 640)), 1e-6);
    EXPECT_LT(SheetPrintShrink(letter, SHEET_PAGE_TABLES, ext, CSize(464, 640)), 1.0);
    // A wide unprintable margin: the printable area, not the half inch, limits the page.
    const SheetPrintMetrics wideMargin = {600, 600, 96, 96, 1.0f, 1.0f, 8.5f, 11.0f};
    EXPECT_NEAR(0.5, SheetPrintShrink(wideMargin, SHEET_PAGE_TABLES, ext, CSize(12 * 64, 6 * 64)), 1e-6)
        << "8.5 - 2 x 1 - 0.5 = 6 inches free across, not 7.25";
}

TEST(SheetPrint, AShrunkPageDrawsThroughALargerWindowExtentOfTheSameProportions)
{
    EXPECT_EQ(CSize(64, 85), SheetPrintFitExtent(CSize(64, 85), 1.0));
    EXPECT_EQ(CSize(128, 170), SheetPrintFitExtent(CSize(64, 85), 0.5));
    EXPECT_EQ(CSize(86, 114), SheetPrintFitExtent(CSize(64, 85), 0.75)) << "rounded up: never larger than allowed";
}
