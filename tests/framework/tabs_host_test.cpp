// Geometry of the flat tab strip: tab starts and outlines, labels, scroll buttons and arrows, button
// states and offset limits, scrolling a tab into view, scroll steps and the auto-repeat schedule.
#include "tabs/TabStripGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies n points from a C array into a vector so that they can be passed to ExpectPoints.
std::vector<POINT> Points(const POINT* p, int n)
{
    return std::vector<POINT>(p, p + n);
}

// POINT is a plain struct with no equality operator, so ExpectPoints needs this one to compare
// points.
bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// Checks the points in order against the expected list and prints both coordinates of any point
// that differs.
void ExpectPoints(const std::vector<POINT>& actual, std::initializer_list<POINT> expected)
{
    // ASSERT_EQ returns from the function when the sizes differ, so the loop below never indexes
    // past the end of actual.
    ASSERT_EQ(actual.size(), expected.size());
    int i = 0;
    for (const POINT& e : expected) {
        EXPECT_TRUE(actual[i] == e) << "point " << i << ": (" << actual[i].x << ", " << actual[i].y
                                    << ") expected (" << e.x << ", " << e.y << ")";
        ++i;
    }
}

}  // namespace

// The expected starts follow areaLeft + offset + the widths of the earlier tabs, less 5 for each
// of them. For example, tab 2 starts at 0 + (70 - 5) + (70 - 5) = 130, and tab 3 in area 17 at
// offset -200 starts at 17 - 200 + 165 = -18.
TEST(TabStripGeometry, NeighbouringTabsOverlapByFivePixels)
{
    const int widths[] = {70, 70, 40, 25};
    struct Case {
        int areaLeft, offset, index, expected;
    } cases[] = {
        {0, 0, 0, 0},      {0, 0, 1, 65},      {0, 0, 2, 130},    {0, 0, 3, 165},
        {34, 0, 1, 99},    {68, -20, 0, 48},   {68, -20, 2, 178}, {17, -200, 3, -18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VXTabStartX(widths, c.index, c.areaLeft, c.offset), c.expected)
            << "tab " << c.index << " area " << c.areaLeft << " offset " << c.offset;
}

// The outline slants 6 pixels inward from the top corners to the bottom ones. The fill ends 1
// pixel short of the right slant at the bottom (103 against 104) and 2 pixels short at the top
// (108 against 110), which leaves that slant unfilled.
TEST(TabStripGeometry, TabIsATrapezoidWideAtTheTopAndFilledShortOfItsRightSlant)
{
    CRect area(34, 0, 300, 17);
    POINT pts[4];
    VXTabPolygon(40, 70, area, pts);
    ExpectPoints(Points(pts, 4), {{40, 0}, {46, 17}, {104, 17}, {110, 0}});
    // pts is reused, so the fill polygon overwrites the outline that was checked just above.
    VXTabFillPolygon(40, 70, area, pts);
    ExpectPoints(Points(pts, 4), {{40, 0}, {46, 17}, {103, 17}, {108, 0}});
    // The box spans the full top width of the tab and the full height of the area.
    EXPECT_EQ(VXTabBox(40, 70, area), CRect(40, 0, 110, 17));
}

// The outline keeps the 6-pixel slant but ends one row above the box's bottom, at 16 instead of
// 17. The label's x is left + 6 + (70 - cx - 12) / 2: a 40-wide label gives 16 + 9 = 25, and a
// 41-wide one gives 16 + 17 / 2 = 24 after truncation.
TEST(TabStripGeometry, OutlineAndLabelSitInsideTheTab)
{
    CRect box(10, 0, 80, 17);
    VXTabOutline o = VXTabOutlineOf(box, 70);
    // The four corners are gathered into a braced list, which converts to the vector that
    // ExpectPoints takes.
    ExpectPoints({o.p0, o.p1, o.p2, o.p3}, {{10, 0}, {16, 16}, {74, 16}, {80, 0}});

    struct Case {
        CSize label;
        CPoint expected;
    } cases[] = {
        {CSize(40, 14), CPoint(25, 15)},
        // (0 + 13 - 16) / 2 truncates toward zero to -1, not down to -2.
        {CSize(40, 13), CPoint(25, 15)},
        // A label as wide as the tab starts left of the bottom corner: (70 - 70 - 12) / 2 = -6.
        {CSize(70, 14), CPoint(10, 15)},
        {CSize(41, 14), CPoint(24, 15)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VXTabLabelOrigin(box, 70, c.label), c.expected) << "label " << c.label.cx << "x" << c.label.cy;
}

// Style bit 0x1 gives the two middle buttons and bit 0x2 gives all four. With 17-pixel buttons the
// tab area therefore starts at 0, 34 or 68.
TEST(TabStripGeometry, ButtonsSitSideBySideAtTheLeftEndByStyle)
{
    const CSize size(17, 17);
    struct Case {
        DWORD style;
        DWORD present;
        int areaLeft;
    } cases[] = {
        {0x0, 0, 0},
        {0x1, VXTAB_BUTTON_LEFT | VXTAB_BUTTON_RIGHT, 34},
        {0x2, VXTAB_BUTTON_ALL, 68},
        {0x3, VXTAB_BUTTON_LEFT | VXTAB_BUTTON_RIGHT, 34},  // bit 0x1 wins
    };
    for (const Case& c : cases) {
        DWORD present = VXTabButtonsForStyle(c.style);
        EXPECT_EQ(present, c.present) << "style " << c.style;
        EXPECT_EQ(VXTabButtonsWidth(present, size.cx), c.areaLeft) << "style " << c.style;
        // Asking for button 0, which is no button, yields a rectangle that starts after all
        // present buttons, at the left edge of the tab area.
        EXPECT_EQ(VXTabButtonRect(present, 0, size).left, c.areaLeft) << "style " << c.style;
    }

    // With only two buttons present, LEFT takes the first 17-pixel slot. With all four, the order
    // is FIRST, LEFT, RIGHT, LAST.
    DWORD two = VXTAB_BUTTON_LEFT | VXTAB_BUTTON_RIGHT;
    EXPECT_EQ(VXTabButtonRect(two, VXTAB_BUTTON_LEFT, size), CRect(0, 0, 17, 17));
    EXPECT_EQ(VXTabButtonRect(two, VXTAB_BUTTON_RIGHT, size), CRect(17, 0, 34, 17));
    DWORD four = VXTAB_BUTTON_ALL;
    EXPECT_EQ(VXTabButtonRect(four, VXTAB_BUTTON_FIRST, size), CRect(0, 0, 17, 17));
    EXPECT_EQ(VXTabButtonRect(four, VXTAB_BUTTON_LEFT, size), CRect(17, 0, 34, 17));
    EXPECT_EQ(VXTabButtonRect(four, VXTAB_BUTTON_RIGHT, size), CRect(34, 0, 51, 17));
    EXPECT_EQ(VXTabButtonRect(four, VXTAB_BUTTON_LAST, size), CRect(51, 0, 68, 17));
}

// Each button covers its left and top pixels but not its right and bottom ones. So (16, 16) is
// still FIRST, (17, 5) is already LEFT, and x 68 or y 17 hits nothing. Bits that are not present
// are never reported.
TEST(TabStripGeometry, ButtonHitTestFindsOnlyPresentButtons)
{
    const CSize size(17, 17);
    struct Case {
        DWORD present;
        CPoint point;
        DWORD expected;
    } cases[] = {
        {VXTAB_BUTTON_ALL, CPoint(0, 0), VXTAB_BUTTON_FIRST},
        {VXTAB_BUTTON_ALL, CPoint(16, 16), VXTAB_BUTTON_FIRST},
        {VXTAB_BUTTON_ALL, CPoint(17, 5), VXTAB_BUTTON_LEFT},
        {VXTAB_BUTTON_ALL, CPoint(50, 5), VXTAB_BUTTON_RIGHT},
        {VXTAB_BUTTON_ALL, CPoint(67, 5), VXTAB_BUTTON_LAST},
        {VXTAB_BUTTON_ALL, CPoint(68, 5), 0},
        {VXTAB_BUTTON_ALL, CPoint(5, 17), 0},  // below the buttons
        {VXTAB_BUTTON_LEFT | VXTAB_BUTTON_RIGHT, CPoint(5, 5), VXTAB_BUTTON_LEFT},
        {VXTAB_BUTTON_LEFT | VXTAB_BUTTON_RIGHT, CPoint(20, 5), VXTAB_BUTTON_RIGHT},
        {VXTAB_BUTTON_LEFT | VXTAB_BUTTON_RIGHT, CPoint(40, 5), 0},
        {0, CPoint(5, 5), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VXTabButtonAt(c.present, size, c.point), c.expected)
            << "buttons " << c.present << " at (" << c.point.x << ", " << c.point.y << ")";
}

// FIRST and LEFT point left, with the tip 5 pixels left of a base that runs from row 3 to row 12.
// RIGHT and LAST point right. FIRST moves its tip to left + 6 to make room for a bar at left + 4,
// and LAST puts its bar at left + 10. The bar runs from row 12 to row 2.
TEST(TabStripGeometry, ArrowsPointTheirWayWithBarsOnFirstAndLast)
{
    // 17 by 17 buttons: arrow 5 wide (17 * 0.3) and 9 high (17 * 0.55), centre row 8.
    struct Case {
        DWORD button;
        CRect rect;
        std::initializer_list<POINT> tri;
        BOOL hasBar;
        std::initializer_list<POINT> bar;
    } cases[] = {
        {VXTAB_BUTTON_FIRST, CRect(0, 0, 17, 17), {{6, 8}, {11, 12}, {11, 3}}, TRUE, {{4, 12}, {4, 2}}},
        {VXTAB_BUTTON_LEFT, CRect(17, 0, 34, 17), {{21, 8}, {26, 12}, {26, 3}}, FALSE, {}},
        {VXTAB_BUTTON_RIGHT, CRect(34, 0, 51, 17), {{44, 8}, {39, 12}, {39, 3}}, FALSE, {}},
        {VXTAB_BUTTON_LAST, CRect(51, 0, 68, 17), {{59, 8}, {54, 12}, {54, 3}}, TRUE, {{61, 12}, {61, 2}}},
        // A pressed button's arrow is drawn from the rectangle moved one pixel right and down.
        {VXTAB_BUTTON_LEFT, CRect(18, 1, 35, 18), {{22, 9}, {27, 13}, {27, 4}}, FALSE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button);
        VXTabArrow a = VXTabArrowOf(c.button, c.rect);
        ExpectPoints(Points(a.tri, 3), c.tri);
        EXPECT_EQ(a.bHasBar, c.hasBar);
        // The bar points are compared only when the arrow reports a bar; otherwise they are not
        // checked.
        if (c.hasBar)
            ExpectPoints(Points(a.bar, 2), c.bar);
    }
}

// A row that ends short of the right edge pulls the offset right by the gap, but never past 0:
// -300 with the last tab ending at 200 becomes -200, while -50 ending at 150 stops at 0. FIRST and
// LEFT are disabled at offset 0, RIGHT and LAST once the last tab ends at or before the edge, and
// every button when there are no tabs. Only present buttons are reported.
TEST(TabStripGeometry, ButtonStatesAndOffsetFollowTheTabs)
{
    const DWORD all = VXTAB_BUTTON_ALL, firstLeft = VXTAB_BUTTON_FIRST | VXTAB_BUTTON_LEFT,
                rightLast = VXTAB_BUTTON_RIGHT | VXTAB_BUTTON_LAST;
    const DWORD two = VXTAB_BUTTON_LEFT | VXTAB_BUTTON_RIGHT;
    struct Case {
        const char* what;
        int offset;
        DWORD present, disabled;
        BOOL hasTabs;
        int clientRight, lastRight;
        int expOffset;
        DWORD expDisabled, expInvalidate;
    } cases[] = {
        {"no tabs disable every button", -40, all, 0, FALSE, 300, 0, -40, all, all},
        {"all tabs fit", 0, all, 0, TRUE, 300, 200, 0, all, all},
        {"all fit, states already right", 0, all, all, TRUE, 300, 200, 0, all, 0},
        {"row longer than the strip", 0, all, all, TRUE, 300, 500, 0, firstLeft, rightLast},
        {"scrolled into the middle", -100, all, firstLeft, TRUE, 300, 400, -100, 0, firstLeft},
        {"scrolled past the end comes back", -300, all, 0, TRUE, 300, 200, -200, rightLast, rightLast},
        {"a positive offset becomes 0", 25, all, 0, TRUE, 300, 500, 0, firstLeft, firstLeft},
        {"strip widened while scrolled: back to 0, all greyed", -50, all, 0, TRUE, 300, 150, 0, all, all},
        {"only LEFT and RIGHT present", 0, two, 0, TRUE, 300, 200, 0, two, two},
        {"only LEFT and RIGHT, overflowing", -10, two, two, TRUE, 300, 320, -10, 0, two},
        {"last tab ends exactly at the edge", -20, all, 0, TRUE, 300, 300, -20, rightLast, rightLast},
    };
    for (const Case& c : cases) {
        // dwInvalidate holds the buttons whose disabled state differs between the old and new
        // masks, so a call that leaves every state unchanged invalidates nothing.
        VXTabScrollState s =
            VXTabUpdateButtons(c.offset, c.present, c.disabled, c.hasTabs, c.clientRight, c.lastRight);
        EXPECT_EQ(s.nOffset, c.expOffset) << c.what;
        EXPECT_EQ(s.dwDisabled, c.expDisabled) << c.what;
        EXPECT_EQ(s.dwInvalidate, c.expInvalidate) << c.what;
    }
}

// A tab that is already fully inside keeps the offset. Otherwise the tab is shifted so that it
// ends 20 before the right edge (390 to 280, a shift of -110) or starts 20 after the left edge (0
// to 54, a shift of +54). A 260-wide tab leaves no room for the margin, so 560 goes to 300
// exactly. A tab wider than 266 is aligned by its left edge: 200 to 34, a shift of -166.
TEST(TabStripGeometry, ScrollToTabBringsTheTabInWithAMarginWhenThereIsRoom)
{
    const CRect area(34, 0, 300, 17);  // 266 wide
    struct Case {
        const char* what;
        int offset;
        CRect tab;
        int expected;
    } cases[] = {
        {"visible tab stays", -40, CRect(100, 0, 170, 17), -40},
        {"past the right edge: ends 20 before it", 0, CRect(320, 0, 390, 17), -110},
        {"left of the area: starts 20 after it", -200, CRect(0, 0, 70, 17), -146},
        {"partly under the buttons", -30, CRect(20, 0, 90, 17), 4},
        {"too wide for a margin: right edge", 0, CRect(300, 0, 560, 17), -260},
        {"wider than the area: its left edge wins", 0, CRect(200, 0, 500, 17), -166},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VXTabScrollToTabOffset(c.offset, area, c.tab), c.expected) << c.what;
}

// LEFT and RIGHT step the offset by 10 both on the press and while held. FIRST and LAST jump only
// on the first press and leave the offset alone while held. LAST moves by the overhang of the last
// tab: -50 - (500 - 300) = -250.
TEST(TabStripGeometry, ScrollStepsAndTheAutoRepeatSchedule)
{
    struct Case {
        DWORD button;
        int offset;
        BOOL first;
        int expected;
    } cases[] = {
        {VXTAB_BUTTON_LEFT, -50, TRUE, -40},  {VXTAB_BUTTON_LEFT, -50, FALSE, -40},
        {VXTAB_BUTTON_RIGHT, -50, TRUE, -60}, {VXTAB_BUTTON_RIGHT, -50, FALSE, -60},
        {VXTAB_BUTTON_FIRST, -50, TRUE, 0},   {VXTAB_BUTTON_FIRST, -50, FALSE, -50},
        // LAST: the last tab's right edge (500) moves to the area's right edge (300).
        {VXTAB_BUTTON_LAST, -50, TRUE, -250}, {VXTAB_BUTTON_LAST, -250, FALSE, -250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VXTabScrollStepOffset(c.button, c.offset, c.first, 500, 300), c.expected)
            << "button " << c.button << (c.first ? " pressed" : " held");

    // The first repeat waits 300 and every later one waits 20.
    EXPECT_EQ(VXTabRepeatDelay(1), 300u);
    EXPECT_EQ(VXTabRepeatDelay(2), 20u);
    EXPECT_EQ(VXTabRepeatDelay(9), 20u);
}
