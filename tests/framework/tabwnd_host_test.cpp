// The tab window's layout arithmetic: the splitter clamp, the splitter after sizing and dragging, and
// where strip, splitter, shared bars and the active window go.
#include "tabs/TabWndGeometry.h"

#include <gtest/gtest.h>

namespace {

// In the layouts below, the strip, the horizontal bar's height and the vertical bar's width are
// each 16 pixels, and the splitter is 5 pixels wide.
const VXTabWndMetrics kTabMetrics = {16, 16, 16, 5};

// The position is first limited to the inside right minus 60 and then raised to at least 0. With a
// 40-wide window the limit is -20: min(10, -20) = -20, which is then raised to 0. Taking the two
// limits in the other order would end at -20.
TEST(TabWndGeometry, TheSplitterClampTakesTheUpperLimitFirstSoItNeverGoesNegative)
{
    struct Case {
        const char* name;
        int nPos, nInsideRight, nExpected;
    } cases[] = {
        {"inside the room", 200, 500, 200},
        {"right of the room", 480, 500, 440},
        {"left of the window", -30, 500, 0},
        {"window exactly 60 wide", 10, 60, 0},
        {"window narrower than 60", 10, 40, 0},
        {"negative position, narrow window", -5, 20, 0},
        {"one pixel of room", 7, 61, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VXClampSplitterPos(c.nPos, c.nInsideRight), c.nExpected) << c.name;
}

// On the first sizing the wanted place is ignored and the splitter goes to cx - 60. Later sizings
// give min(wanted, cx - 60), floored at 0. Narrowing to 300 gives 240, but the caller keeps 440 as
// the wanted place, so widening back to 500 restores 440.
TEST(TabWndGeometry, SizingMovesTheSplitterLeftOfItsWantedPlaceOnlyAsFarAsTheWidthRequires)
{
    struct Case {
        const char* name;
        BOOL bFirst;
        int nWanted, cx, nExpected;
    } cases[] = {
        {"first sizing", TRUE, 0, 500, 440},
        {"first sizing wider", TRUE, 999, 800, 740},
        {"first sizing at 60", TRUE, 0, 60, 0},
        {"first sizing below 60", TRUE, 0, 30, 0},
        {"narrowing", FALSE, 440, 300, 240},
        {"widening again gives the strip back its width", FALSE, 440, 500, 440},
        {"widening past the wanted place stops there", FALSE, 440, 900, 440},
        {"narrowing below 60", FALSE, 440, 40, 0},
        {"dragged left, then narrowed a little", FALSE, 100, 400, 100},
        {"dragged to the left end stays there", FALSE, 0, 800, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VXSplitterPosOnSize(c.bFirst, c.nWanted, c.cx), c.nExpected) << c.name;
    EXPECT_EQ(VXSplitterDragPos(300, 2), 297);
}

// Compares each side on its own, so that a failure names which edge of which rectangle is wrong.
void ExpectRect(const RECT& rc, LONG l, LONG t, LONG r, LONG b, const char* what)
{
    EXPECT_EQ(rc.left, l) << what;
    EXPECT_EQ(rc.top, t) << what;
    EXPECT_EQ(rc.right, r) << what;
    EXPECT_EQ(rc.bottom, b) << what;
}

// The strip row sits below the inside area and is 16 pixels high. The splitter's 5 pixels follow
// the strip, and the horizontal bar takes the rest, ending at 501, one pixel past the client's
// right edge.
TEST(TabWndGeometry, HorizontalBarOnlyLaysOutStripSplitterAndBarAlongTheBottom)
{
    RECT rcClient = {0, 0, 500, 300};
    VXTabWndLayout lay = VXLayoutTabWnd(rcClient, 440, kTabMetrics, TRUE, FALSE);
    EXPECT_EQ(lay.nSplitterPos, 440);
    ExpectRect(lay.rcInside, 0, 0, 500, 284, "inside");
    ExpectRect(lay.rcStrip, 0, 284, 440, 300, "strip");
    ExpectRect(lay.rcSplitter, 440, 284, 445, 300, "splitter");
    ExpectRect(lay.rcHScroll, 445, 284, 501, 300, "horizontal bar: 56 wide");
    ExpectRect(lay.rcVScroll, 0, 0, 0, 0, "no vertical bar");
}

// The vertical bar takes 16 pixels from the inside width, so the splitter is clamped to 484 - 60 =
// 424. The horizontal bar again ends one pixel past the inside right edge.
TEST(TabWndGeometry, BothBarsClampTheSplitterToTheInsideWidth)
{
    RECT rcClient = {0, 0, 500, 300};
    VXTabWndLayout lay = VXLayoutTabWnd(rcClient, 440, kTabMetrics, TRUE, TRUE);
    EXPECT_EQ(lay.nSplitterPos, 424);
    ExpectRect(lay.rcInside, 0, 0, 484, 284, "inside");
    ExpectRect(lay.rcStrip, 0, 284, 424, 300, "strip");
    ExpectRect(lay.rcHScroll, 429, 284, 485, 300, "horizontal bar");
    ExpectRect(lay.rcVScroll, 484, 0, 500, 284, "vertical bar");
}

// Without a horizontal bar the requested splitter position of 123 has no effect, and the strip
// reaches the inside right edge.
TEST(TabWndGeometry, WithoutAHorizontalBarTheStripTakesTheWholeWidth)
{
    RECT rcClient = {0, 0, 500, 300};
    VXTabWndLayout lay = VXLayoutTabWnd(rcClient, 123, kTabMetrics, FALSE, TRUE);
    ExpectRect(lay.rcStrip, 0, 284, 484, 300, "strip");
    ExpectRect(lay.rcHScroll, 0, 0, 0, 0, "no horizontal bar");
    lay = VXLayoutTabWnd(rcClient, 123, kTabMetrics, FALSE, FALSE);
    ExpectRect(lay.rcInside, 0, 0, 500, 284, "neither bar: the window fills the width");
    ExpectRect(lay.rcStrip, 0, 284, 500, 300, "strip");
}

TEST(TabWndGeometry, ANarrowWindowGivesTheStripNoWidthRatherThanANegativeOne)
{
    // In each of these widths the room right of the splitter is 60 pixels or less, so the splitter
    // is clamped to 0. The horizontal bar then starts just after the 5-pixel splitter.
    for (int cx : {60, 45, 10}) {
        RECT rcClient = {0, 0, cx, 100};
        VXTabWndLayout lay = VXLayoutTabWnd(rcClient, 200, kTabMetrics, TRUE, FALSE);
        EXPECT_EQ(lay.nSplitterPos, 0) << cx;
        EXPECT_EQ(lay.rcStrip.right - lay.rcStrip.left, 0) << cx;
        EXPECT_EQ(lay.rcSplitter.left, 0) << cx;
        EXPECT_EQ(lay.rcHScroll.left, 5) << cx;
    }
}

}  // namespace
