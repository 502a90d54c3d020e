// The workbook's tab row without a frame: widths, outlines, label rectangles and cutting, repaint rectangles,
// margins, hit tests and paint order as tables; then the drawing of a row of tabs and the client border into
// a memory canvas, read back pixel by pixel.
#include "frames/WorkbookGeometry.h"
#include "Colours.h"
#include "frames/WorkbookTabPaint.h"
#include "harness/Harness.h"
#include "RectText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Str(const POINT* pts, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? " " : "") + std::to_string(pts[i].x) + "," + std::to_string(pts[i].y);
    return s;
}

// Every character 10 pixels wide.
int Width10(const CString& s)
{
    return 10 * s.GetLength();
}

std::vector<VXSheetTab> Tabs(std::initializer_list<const char*> kinds)
{
    // "v" visible, "h" hidden, "a" visible and raised.
    std::vector<VXSheetTab> tabs;
    for (const char* k : kinds) {
        VXSheetTab t;
        t.bVisible = k[0] != 'h';
        t.bRaised = k[0] == 'a';
        tabs.push_back(t);
    }
    return tabs;
}

VXWorkbookTabMetrics Metrics(int width)
{
    VXWorkbookTabMetrics m;
    m.nTabWidth = width;
    return m;
}

}  // namespace

TEST(WorkbookGeometry, TabWidthSharesTheClientWidthUpToNinety)
{
    struct Case {
        int clientWidth, sheets, width;
    } cases[] = {
        {600, 1, 90},   // one sheet on a wide client: the maximum
        {600, 10, 60},  // (600 + 5) / 10
        {600, 7, 86},   // 605 / 7 = 86.4, rounded down
        {175, 2, 90},   // 180 / 2 is exactly the maximum
        {174, 2, 89},
        {0, 3, 1},      // a client squeezed to nothing still leaves 5 pixels to share
        {600, 0, 90},   // no sheet: nothing to divide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clientWidth) + " / " + std::to_string(c.sheets));
        EXPECT_EQ(VXWorkbookTabWidth(c.clientWidth, c.sheets, 90), c.width);
    }
}

TEST(WorkbookGeometry, HiddenSheetsTakeNoPlaceInTheRow)
{
    const std::vector<VXSheetTab> tabs = Tabs({"v", "h", "v", "h", "h", "v"});
    const int expected[] = {0, 1, 1, 2, 2, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(VXWorkbookTabSlot(tabs, i), expected[i]) << "sheet " << i;
}

TEST(WorkbookGeometry, TabOutlineHangsBelowTheClientWithCutLowerCorners)
{
    const CRect client(13, 13, 613, 313);
    struct Case {
        const char* name;
        int slot;
        bool raised;
        const char* points;
    } cases[] = {
        {"first, inactive", 0, false, "13,317 13,338 15,340 101,340 103,338 103,317 13,317"},
        {"third, inactive", 2, false, "193,317 193,338 195,340 281,340 283,338 283,317 193,317"},
        // Two pixels further out on each side and two lower.
        {"third, raised", 2, true, "191,317 191,338 193,342 283,342 285,338 285,317 191,317"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        POINT pts[VX_WORKBOOK_TAB_POINTS];
        VXWorkbookTabPolygon(client, c.slot, c.raised, Metrics(90), pts);
        EXPECT_EQ(Str(pts, VX_WORKBOOK_TAB_POINTS), c.points);
    }
}

TEST(WorkbookGeometry, LabelRectangleLeavesRoomForTheIconAndTheSlopes)
{
    POINT pts[VX_WORKBOOK_TAB_POINTS];
    VXWorkbookTabPolygon(CRect(0, 0, 600, 300), 1, false, Metrics(90), pts);
    CRect rect(1, 2, 3, 4);
    ASSERT_TRUE(VXWorkbookTabLabelRect(pts, 16, rect));
    EXPECT_EQ(Str(rect), "111,304,178,327");
    // Without icons the label starts 3 pixels right of the lower-left bevel.
    ASSERT_TRUE(VXWorkbookTabLabelRect(pts, 0, rect));
    EXPECT_EQ(Str(rect), "95,304,178,327");
    EXPECT_FALSE(VXWorkbookTabLabelRect(nullptr, 16, rect));
    EXPECT_TRUE(rect.IsRectNull());
}

TEST(WorkbookGeometry, LongLabelsLoseFourCharactersToTheEllipsisAtATime)
{
    struct Case {
        const char* label;
        int maxWidth;
        const char* shown;
    } cases[] = {
        {"ABCDEFG", 70, "ABCDEFG"},  // fits exactly
        {"ABCDEFG", 69, "ABC..."},   // first cut: three letters stay
        {"ABCDEFG", 59, "AB..."},
        {"ABCDEFG", 49, "A..."},
        {"ABCDEFG", 39, "..."},      // the shortest result
        {"ABCDEFG", -5, "..."},      // even when nothing fits
        {"ABC", 0, "ABC"},           // three characters are never cut
        {"ABCD", 30, "..."},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " in " + std::to_string(c.maxWidth));
        EXPECT_STREQ((LPCTSTR)VXCutWorkbookLabel(c.label, c.maxWidth, Width10), c.shown);
    }
}

TEST(WorkbookGeometry, TheFitTestAlwaysKeepsRoomForAnIcon)
{
    POINT pts[VX_WORKBOOK_TAB_POINTS];
    VXWorkbookTabPolygon(CRect(0, 0, 600, 300), 0, false, Metrics(90), pts);
    // Label rectangle with an icon's room: 21 .. 88, 67 wide (84 without the icon).
    EXPECT_TRUE(VXWorkbookLabelFits(pts, 67));
    EXPECT_FALSE(VXWorkbookLabelFits(pts, 68));
}

TEST(WorkbookGeometry, RepaintRectanglesCoverATabOrTheRestOfTheRow)
{
    const CRect client(13, 13, 613, 313);
    const VXWorkbookTabMetrics m = Metrics(60);
    EXPECT_EQ(Str(VXWorkbookTabInvalidRect(client, 0, m, 626, FALSE)), "11,317,75,344");
    EXPECT_EQ(Str(VXWorkbookTabInvalidRect(client, 3, m, 626, FALSE)), "191,317,255,344");
    EXPECT_EQ(Str(VXWorkbookTabInvalidRect(client, 3, m, 626, TRUE)), "191,317,626,344");
    EXPECT_EQ(Str(VXWorkbookTabBand(client, m, 0, 626)), "0,317,626,344");
}

TEST(WorkbookGeometry, MarginsAreThirteenAroundAndThirtyThreeBelowInWorkbookMode)
{
    EXPECT_EQ(Str(VXWorkbookMargins(TRUE)), "13,13,13,33");
    EXPECT_EQ(Str(VXWorkbookMargins(FALSE)), "0,0,0,0");
    EXPECT_EQ(Str(VXApplyWorkbookMargins(CRect(0, 30, 640, 450), VXWorkbookMargins(TRUE))), "13,43,627,417");
    EXPECT_EQ(Str(VXApplyWorkbookMargins(CRect(0, 30, 640, 450), VXWorkbookMargins(FALSE))), "0,30,640,450");
}

TEST(WorkbookGeometry, HitTestFindsTheTabDrawnOnTop)
{
    const CRect client(0, 0, 600, 300);
    const VXWorkbookTabMetrics m = Metrics(90);
    // Sheet 1 is hidden, so sheet 2 takes the second slot; sheet 3 is raised.
    const std::vector<VXSheetTab> tabs = Tabs({"v", "h", "v", "a"});
    struct Case {
        const char* name;
        CPoint point;
        int front;
        int hit;
    } cases[] = {
        {"middle of the first tab", CPoint(45, 315), -1, 0},
        {"middle of the second slot", CPoint(135, 315), -1, 2},
        {"middle of the raised tab", CPoint(225, 315), -1, 3},
        // The raised tab is drawn over its left neighbour's edge, and so it is hit there.
        {"the front tab's overhang", CPoint(179, 315), 3, 3},
        {"the same point with nothing in front", CPoint(179, 315), -1, 2},
        {"the raised tab's extra depth", CPoint(225, 328), 3, 3},
        {"a hidden front tab is never hit", CPoint(135, 315), 1, 2},
        {"below an inactive tab", CPoint(45, 328), -1, -1},
        {"the cut lower-left corner", CPoint(0, 326), -1, -1},
        {"the gap between client and tabs", CPoint(45, 302), -1, -1},
        {"right of the last tab", CPoint(300, 315), -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VXWorkbookHitTab(client, tabs, m, c.point, c.front), c.hit);
    }
}

TEST(WorkbookGeometry, TheActiveTabIsPaintedLastAndHiddenOnesNever)
{
    struct Case {
        const char* name;
        std::vector<VXSheetTab> tabs;
        int active;
        std::vector<int> order;
    } cases[] = {
        {"middle active", Tabs({"v", "v", "v"}), 1, {0, 1, 2, 1}},
        {"hidden skipped", Tabs({"v", "h", "v"}), 2, {0, 2, 2}},
        {"hidden active is not drawn", Tabs({"v", "h", "v"}), 1, {0, 2}},
        {"no active sheet", Tabs({"v", "v"}), -1, {0, 1}},
        {"no sheets", {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VXWorkbookPaintOrder(c.tabs, c.active), c.order);
    }
}

// ---- drawing into a memory canvas ----

namespace {

const COLORREF kBookShadow = RGB(128, 128, 128);
const COLORREF kBookCanvas = RGB(0, 0, 255);  // distinct from every colour the tabs use

struct PaintFixture {
    CPen highlight{PS_SOLID, 1, kWhite};
    CPen dark{PS_SOLID, 1, kBlack};
    CPen shadow{PS_SOLID, 1, kBookShadow};
    VXWorkbookPens pens{&highlight, &dark, &shadow};
    CFont font;
    PaintFixture() { font.Attach(::GetStockObject(DEFAULT_GUI_FONT)); }
    ~PaintFixture() { font.Detach(); }
};

// A 16 by 16 icon, solid red.
HICON RedIcon()
{
    HDC hScreen = ::GetDC(NULL);
    HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, 16, 16);
    ::ReleaseDC(NULL, hScreen);
    HDC hDC = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hDC, hColor);
    RECT all = {0, 0, 16, 16};
    HBRUSH hRed = ::CreateSolidBrush(RGB(255, 0, 0));
    ::FillRect(hDC, &all, hRed);
    ::DeleteObject(hRed);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    HBITMAP hMask = ::CreateBitmap(16, 16, 1, 1, NULL);  // all zero: opaque
    ICONINFO info = {TRUE, 0, 0, hMask, hColor};
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hMask);
    ::DeleteObject(hColor);
    return hIcon;
}

// Counts the pixels of a rectangle that are neither the face colour nor the canvas colour.
int InkIn(const harness::MemoryCanvas& canvas, const CRect& r)
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = canvas.Pixel(x, y);
            if (c != face && c != kBookCanvas)
                ++ink;
        }
    return ink;
}

}  // namespace

TEST(WorkbookTabPaint, TabFaceEdgesAndCutCorners)
{
    PaintFixture f;
    harness::MemoryCanvas canvas(200, 60, kBookCanvas);
    const CRect client(10, 0, 190, 20);
    POINT pts[VX_WORKBOOK_TAB_POINTS];
    VXWorkbookTabPolygon(client, 0, false, Metrics(60), pts);  // 10,24 .. 70,47
    VXDrawWorkbookTab(&canvas.dc(), pts, f.pens);

    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    struct Case {
        const char* name;
        int x, y;
        COLORREF colour;
    } cases[] = {
        {"face", 40, 35, face},
        {"lit left edge", 10, 30, kWhite},
        {"shadow inside the bottom", 40, 45, kBookShadow},
        {"dark bottom", 40, 46, kBlack},
        {"dark right edge", 69, 35, kBlack},
        {"shadow inside the right edge", 68, 35, kBookShadow},
        {"cut lower-left corner", 10, 46, kBookCanvas},
        {"cut lower-right corner", 70, 46, kBookCanvas},
        {"gap above the tab", 40, 22, kBookCanvas},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas.Pixel(c.x, c.y), c.colour) << c.name;
    // The pen in the device context is the one it had before.
    EXPECT_EQ(::GetCurrentObject(canvas.dc().m_hDC, OBJ_PEN), ::GetStockObject(BLACK_PEN));
}

TEST(WorkbookTabPaint, TheActiveTabLiesOverItsNeighbours)
{
    PaintFixture f;
    const int w = 60;
    const CRect client(10, 0, 290, 20);
    const std::vector<VXSheetTab> tabs = Tabs({"v", "a", "v"});
    auto paint = [&](harness::MemoryCanvas& canvas, const std::vector<int>& order) {
        for (int i : order) {
            POINT pts[VX_WORKBOOK_TAB_POINTS];
            VXWorkbookTabPolygon(client, VXWorkbookTabSlot(tabs, i), tabs[i].bRaised, Metrics(w), pts);
            VXDrawWorkbookTab(&canvas.dc(), pts, f.pens);
        }
    };
    // Where the raised middle tab's right edge overlaps the third tab's lit left edge.
    const int overlapX = client.left + 2 * w;
    harness::MemoryCanvas inFront(300, 60, kBookCanvas);
    paint(inFront, VXWorkbookPaintOrder(tabs, 1));
    EXPECT_EQ(inFront.Pixel(overlapX, 34), kBookShadow);
    EXPECT_EQ(inFront.Pixel(overlapX + 1, 34), kBlack);
    // And its left overhang covers the first tab's right edge.
    EXPECT_EQ(inFront.Pixel(client.left + w - 1, 34), ::GetSysColor(COLOR_BTNFACE));
    // Painted in array order only, the third tab would hide it.
    harness::MemoryCanvas arrayOrder(300, 60, kBookCanvas);
    paint(arrayOrder, {0, 1, 2});
    EXPECT_EQ(arrayOrder.Pixel(overlapX, 34), kWhite);
}

TEST(WorkbookTabPaint, LabelIsCutToItsRectangleAndTheIconDrawnBeforeIt)
{
    PaintFixture f;
    HICON hIcon = RedIcon();
    ASSERT_NE(hIcon, (HICON)NULL);
    const CRect client(0, 0, 300, 20);
    struct Case {
        const char* name;
        HICON icon;
        int iconSize;
        const char* label;
    } cases[] = {
        {"icon and a long label", hIcon, 16, "Vehicle setup with a very long name.cvn"},
        {"no icon, long label", NULL, 0, "Vehicle setup with a very long name.cvn"},
        {"icon, short label", hIcon, 16, "Car1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::MemoryCanvas canvas(300, 60, kBookCanvas);
        canvas.dc().SetBkMode(TRANSPARENT);
        POINT pts[VX_WORKBOOK_TAB_POINTS];
        VXWorkbookTabPolygon(client, 0, false, Metrics(90), pts);
        CRgn rgn;
        rgn.CreatePolygonRgn(pts, VX_WORKBOOK_TAB_POINTS, ALTERNATE);
        CBrush face(::GetSysColor(COLOR_BTNFACE));
        canvas.dc().FillRgn(&rgn, &face);
        HGDIOBJ hFontBefore = ::GetCurrentObject(canvas.dc().m_hDC, OBJ_FONT);
        VXDrawWorkbookTabLabel(&canvas.dc(), pts, c.icon, c.iconSize, c.label, &f.font);
        EXPECT_EQ(::GetCurrentObject(canvas.dc().m_hDC, OBJ_FONT), hFontBefore);

        CRect label;
        VXWorkbookTabLabelRect(pts, c.iconSize, label);
        EXPECT_GT(InkIn(canvas, label), 0);
        // Nothing spills right of the label rectangle, and left of it only the icon.
        EXPECT_EQ(InkIn(canvas, CRect(label.right, 0, 300, 60)), 0);
        EXPECT_EQ(canvas.Pixel(pts[2].x + 1 + 8, pts[0].y + 4 + 8) == RGB(255, 0, 0), c.icon != NULL);
        if (!c.icon) {
            EXPECT_EQ(InkIn(canvas, CRect(0, 0, label.left, 60)), 0);
        }
    }
    ::DestroyIcon(hIcon);
}

TEST(WorkbookTabPaint, ClientBorderIsRaisedAroundTheClientWithASeparatorAtTheTop)
{
    PaintFixture f;
    harness::MemoryCanvas canvas(200, 150, kBookCanvas);
    const CRect margins = VXWorkbookMargins(TRUE);
    const CRect client(20, 20, 180, 110);  // L, T, R, B
    VXDrawWorkbookClientBorder(&canvas.dc(), client, margins, f.pens);
    struct Case {
        const char* name;
        int x, y;
        COLORREF colour;
    } cases[] = {
        {"inner bottom", 100, 114, kBookShadow},
        {"inner right", 184, 60, kBookShadow},
        {"outer top", 100, 15, kWhite},
        {"outer left", 15, 60, kWhite},
        {"outer bottom", 100, 115, kBlack},
        {"outer right", 185, 60, kBlack},
        {"separator", 10, 7, kBookShadow},
        {"separator's lit line", 10, 8, kWhite},
        {"separator reaches the right margin", 192, 7, kBookShadow},
        {"inside the client untouched", 100, 60, kBookCanvas},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas.Pixel(c.x, c.y), c.colour) << c.name;
}
