// Sizer arithmetic of a dock bar: drag limits, the dragged edge, row thickness changes, one bar's new
// length and share, the redistribution of a row, and the drop feedback rectangle of a dragged bar.
#include "DockArrayText.h"

#include "docking/DockDropRect.h"
#include "docking/DockSizerMath.h"

#include <gtest/gtest.h>

namespace {

TEST(DockSizerLimits, KeepTwentyFourPixelsForEveryBarOnEitherSide)
{
    int nBefore = 0, nAfter = 0;
    CountBarsAroundSizer(DockArray("|AbC|D|"), 2, &nBefore, &nAfter);  // hidden bars count too
    EXPECT_EQ(nBefore, 2);
    EXPECT_EQ(nAfter, 1);

    VXSizerLimits limits = CalcBetweenSizerLimits(CRect(0, 0, 400, 30), 1, nBefore, nAfter);
    EXPECT_EQ(limits.nMin, 48);
    EXPECT_EQ(limits.nMax, 376);
    EXPECT_EQ(ClampSizerEdge(10, limits), 48);
    EXPECT_EQ(ClampSizerEdge(500, limits), 370);  // the strip's right edge stops at 376
    EXPECT_EQ(ClampSizerEdge(200, limits), 200);

    limits = CalcBetweenSizerLimits(CRect(5, 10, 30, 310), 0, 1, 2);
    EXPECT_EQ(limits.nMin, 34);
    EXPECT_EQ(limits.nMax, 262);
}

struct RowLimitCase {
    VXDockSide side;
    CRect rcSizer;
    int nThickness;
    CRect rcFree;
    int nMin, nMax;
};

class DockRowSizerLimits : public testing::TestWithParam<RowLimitCase> {};

TEST_P(DockRowSizerLimits, KeepNineteenPixelsOfRowAndOfFreeArea)
{
    const RowLimitCase& c = GetParam();
    VXSizerLimits limits = CalcRowSizerLimits(c.side, c.rcSizer, c.nThickness, c.rcFree);
    EXPECT_EQ(limits.nMin, c.nMin);
    EXPECT_EQ(limits.nMax, c.nMax);
}

INSTANTIATE_TEST_SUITE_P(Table, DockRowSizerLimits, testing::Values(
    RowLimitCase{DOCKSIDE_TOP, CRect(0, 40, 400, 46), 40, CRect(0, 60, 400, 300), 19, 281},
    RowLimitCase{DOCKSIDE_TOP, CRect(0, 40, 400, 46), 40, CRect(0, 60, 400, 50), 19, 46},  // only thinner
    RowLimitCase{DOCKSIDE_BOTTOM, CRect(0, 100, 400, 106), 40, CRect(0, 20, 400, 90), 39, 121},
    RowLimitCase{DOCKSIDE_BOTTOM, CRect(0, 100, 400, 106), 40, CRect(0, 95, 400, 90), 100, 121},
    RowLimitCase{DOCKSIDE_LEFT, CRect(50, 0, 56, 300), 50, CRect(70, 0, 500, 300), 19, 481},
    RowLimitCase{DOCKSIDE_RIGHT, CRect(300, 0, 306, 300), 50, CRect(10, 0, 280, 300), 29, 331}));

TEST(DockRowSizer, DraggedAwayFromTheFrameEdgeThickensTheRow)
{
    // ChangeRowThickness gives every bar thickness - delta.
    EXPECT_EQ(30 - RowSizerThicknessDelta(DOCKSIDE_TOP, 10), 40);
    EXPECT_EQ(30 - RowSizerThicknessDelta(DOCKSIDE_BOTTOM, 10), 20);
    EXPECT_EQ(30 - RowSizerThicknessDelta(DOCKSIDE_LEFT, 10), 40);
    EXPECT_EQ(30 - RowSizerThicknessDelta(DOCKSIDE_RIGHT, -10), 40);
    EXPECT_EQ(DockSideFromStyle(0x8000 | 0x0F00), DOCKSIDE_BOTTOM);
    EXPECT_EQ(DockSideFromStyle(0x4000), DOCKSIDE_RIGHT);
    EXPECT_EQ(DockSideFromStyle(0x1000), DOCKSIDE_LEFT);
    EXPECT_EQ(DockSideFromStyle(0x2000), DOCKSIDE_TOP);
}

struct ResizeCase {
    int nOld, nDelta, nRowSize;
    int nLength;      // after
    float fShare;     // after
    int nRemainder;
};

class DockResizeBarInRow : public testing::TestWithParam<ResizeCase> {};

TEST_P(DockResizeBarInRow, CommitsTheLengthAndTheShare)
{
    const ResizeCase& c = GetParam();
    VXDockEntry bar = DockBar('A');
    bar.fShare = 0.7f;
    int nLength = c.nOld;
    EXPECT_EQ(ResizeBarInRow(bar, nLength, c.nDelta, c.nRowSize, 0.05f), c.nRemainder);
    EXPECT_EQ(nLength, c.nLength);
    EXPECT_FLOAT_EQ(bar.fShare, c.fShare);
}

INSTANTIATE_TEST_SUITE_P(Table, DockResizeBarInRow, testing::Values(
    ResizeCase{100, 50, 400, 150, 0.375f, 0},
    ResizeCase{100, -60, 400, 40, 0.1f, 0},
    ResizeCase{40, -100, 400, 20, 0.05f, -80},   // 18 pixels, then raised to the minimum share
    ResizeCase{30, -100, 200, 18, 0.09f, -88},   // never shorter than 18 pixels
    ResizeCase{100, 50, 0, 100, 0.7f, 50},       // no row: nothing resized, nothing absorbed
    ResizeCase{100, -50, -8, 100, 0.7f, -50},
    ResizeCase{100, 500, 300, 600, 1.0f, -0}));  // a share above 1 is clamped

TEST(DockResizeBarInRow, PassesOnWhatTheBarRefusesToTake)
{
    VXDockEntry bar = DockBar('A');
    int nLength = 80;
    VXCommitLength fixedBar = [](int, int) { return 80; };
    EXPECT_EQ(ResizeBarInRow(bar, nLength, 25, 400, 0.05f, fixedBar, 1), 25);
    EXPECT_EQ(nLength, 80);
    EXPECT_FLOAT_EQ(bar.fShare, 0.2f);
}

struct RowFixture {
    VXDockArray arr = DockArray("|ABC|");
    std::vector<int> lengths = {0, 100, 100, 188, 0};
    int nRowSize = SizerRowSize(arr, 1, 400);  // 400 less two sizers
};

TEST(DockMoveBetweenSizer, MovingRightGrowsTheBarBeforeAndShrinksTheNext)
{
    RowFixture f;
    ASSERT_EQ(f.nRowSize, 388);
    std::vector<int> changed = MoveBetweenSizer(f.arr, f.lengths, 1, 30, f.nRowSize, 0.05f);
    EXPECT_EQ(f.lengths, (std::vector<int>{0, 130, 70, 188, 0}));
    EXPECT_EQ(changed, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(f.arr[1].fShare, 130.0f / 388);
    EXPECT_FLOAT_EQ(f.arr[2].fShare, 70.0f / 388);
}

TEST(DockMoveBetweenSizer, WhatTheNearestBarCannotGiveComesFromTheOneBeforeIt)
{
    RowFixture f;
    MoveBetweenSizer(f.arr, f.lengths, 2, -90, f.nRowSize, 0.05f);
    // B stops at the minimum share (19 pixels of 388); A gives the other 9.
    EXPECT_EQ(f.lengths, (std::vector<int>{0, 91, 19, 278, 0}));
    EXPECT_FLOAT_EQ(f.arr[2].fShare, 0.05f);
    EXPECT_EQ(f.lengths[1] + f.lengths[2] + f.lengths[3], 388);
}

TEST(DockMoveBetweenSizer, SkipsHiddenBarsAndChangesNothingWithoutARow)
{
    RowFixture f;
    f.arr = DockArray("|AbC|");
    f.lengths = {0, 100, 50, 294, 0};
    MoveBetweenSizer(f.arr, f.lengths, 1, 20, 394, 0.05f);
    EXPECT_EQ(f.lengths, (std::vector<int>{0, 120, 50, 274, 0}));

    RowFixture g;
    std::vector<int> before = g.lengths;
    MoveBetweenSizer(g.arr, g.lengths, 1, 30, 0, 0.05f);
    EXPECT_EQ(g.lengths, before);
    EXPECT_FLOAT_EQ(g.arr[1].fShare, 1.0f);
    EXPECT_TRUE(MoveBetweenSizer(g.arr, g.lengths, 3, 30, 388, 0.05f).empty());  // no bar after C
}

// A horizontal dock bar 600 pixels long; the row's bar is 30 thick.
struct DropFixture {
    VXDropDock dock;
    VXDockArray arr = DockArray("|A|");
    VXDragBar drag;
    VXDropTrack track;
    DropFixture()
    {
        dock.pDock = &dock;
        dock.rcDock = CRect(0, 0, 600, 30);
        arr[1].size = CSize(200, 30);
        drag.entry = DockBar('X');
        drag.nThickness = 25;
    }
};

TEST(DockDropRect, OverAnEmptyRowAStretchBarSpansTheDockLength)
{
    DropFixture f;
    f.arr = DockArray("|A||");
    CRect rc = CalcDropRect(f.arr, 3, f.dock, f.drag, CRect(100, 50, 180, 80), CPoint(140, 65), f.track);
    EXPECT_EQ(rc, CRect(0, 50, 600, 80));
    f.drag.bKeepsRect = TRUE;
    rc = CalcDropRect(f.arr, 3, f.dock, f.drag, CRect(100, 50, 180, 80), CPoint(140, 65), f.track);
    EXPECT_EQ(rc, CRect(100, 50, 180, 80));
}

TEST(DockDropRect, BesideAFullShareBarAStretchBarGetsHalfTheLength)
{
    DropFixture f;
    CRect rc = CalcDropRect(f.arr, 1, f.dock, f.drag, CRect(100, 0, 200, 40), CPoint(150, 20), f.track);
    EXPECT_EQ(rc, CRect(0, 5, 300, 35));
    // Within the same row the feedback follows the point.
    rc = CalcDropRect(f.arr, 1, f.dock, f.drag, CRect(110, 3, 210, 43), CPoint(160, 23), f.track);
    EXPECT_EQ(rc, CRect(10, 8, 310, 38));
}

// Row 1 of a left dock bar and row 1 of a top dock bar, each beside a bar of share 1: a drag from one
// straight into the other gets half of the new row, not the last rectangle moved along.
TEST(DockDropRect, TheSameRowStartInAnotherDockBarIsAnotherRow)
{
    DropFixture top;
    VXDropDock left;
    left.pDock = &left;
    left.bHorz = FALSE;
    left.rcDock = CRect(0, 30, 40, 437);
    VXDockArray arrLeft = DockArray("|B|");
    arrLeft[1].size = CSize(40, 150);
    const CRect rcHalfLeft(0, 97, 40, 299);  // 203 of 407 along, the point 10 pixels into it
    CRect rc = CalcDropRect(arrLeft, 1, left, top.drag, CRect(0, 100, 40, 250), CPoint(10, 110), top.track);
    ASSERT_EQ(rc, rcHalfLeft);

    rc = CalcDropRect(top.arr, 1, top.dock, top.drag, CRect(100, 0, 200, 40), CPoint(150, 20), top.track);
    EXPECT_EQ(rc, CRect(0, 5, 300, 35));
    rc = CalcDropRect(arrLeft, 1, left, top.drag, CRect(0, 100, 40, 250), CPoint(10, 110), top.track);
    EXPECT_EQ(rc, rcHalfLeft);
}

TEST(DockDropRect, AShareSumOfZeroGivesTheWholeLength)
{
    DropFixture f;
    f.arr[1].fShare = 0.0f;
    CRect rc = CalcDropRect(f.arr, 1, f.dock, f.drag, CRect(100, 0, 200, 40), CPoint(150, 20), f.track);
    EXPECT_EQ(rc.Width(), 600);
    EXPECT_EQ(rc, CRect(-150, 5, 450, 35));
}

TEST(DockDropRect, ABarDraggedWithinItsRowFromTheFrontGetsTheWholeLength)
{
    DropFixture f;
    f.arr = DockArray("|XA|");  // nothing before the dragged bar to share by
    f.arr[2].size = CSize(200, 30);
    CRect rc = CalcDropRect(f.arr, 1, f.dock, f.drag, CRect(100, 0, 200, 40), CPoint(150, 20), f.track);
    EXPECT_EQ(rc.Width(), 600);
}

TEST(DockDropRect, ADragRectangleWithoutLengthIsResizedFromItsStart)
{
    DropFixture f;
    CRect rc = CalcDropRect(f.arr, 1, f.dock, f.drag, CRect(100, 20, 100, 20), CPoint(100, 20), f.track);
    EXPECT_EQ(rc, CRect(100, 20, 400, 50));
}

TEST(DockDropRect, SharesOutsideZeroToOneAreClamped)
{
    DropFixture f;
    f.arr[1].fShare = 3.0f;    // counts as 1
    f.drag.entry.fShare = -2;  // counts as 0: no length at all
    CRect rc = CalcDropRect(f.arr, 1, f.dock, f.drag, CRect(100, 0, 200, 40), CPoint(150, 20), f.track);
    EXPECT_EQ(rc.Width(), 0);
    f.track = VXDropTrack();
    f.drag.entry.fShare = 1.0f;
    rc = CalcDropRect(f.arr, 1, f.dock, f.drag, CRect(100, 0, 200, 40), CPoint(150, 20), f.track);
    EXPECT_EQ(rc.Width(), 300);
}

}  // namespace

TEST(DockCatchRect, AnEdgeDockBarCatchesOutlinesOutToTheFrameEdgeOverTheStatusBar)
{
    // A frame client of 1000 x 700 whose status bar takes its bottom 20 pixels: the dock bars lie inside it.
    const CRect client(0, 0, 1000, 700);
    struct Case {
        const char* name;
        VXDockSide side;
        CRect dock;
        CRect expected;
    } cases[] = {
        {"an empty bottom dock bar reaches over the status bar", DOCKSIDE_BOTTOM, CRect(0, 680, 1000, 680),
         CRect(0, 680, 1000, 700)},
        {"a bottom dock bar with a row", DOCKSIDE_BOTTOM, CRect(0, 650, 1000, 680), CRect(0, 650, 1000, 700)},
        {"an empty top dock bar is a pixel thick", DOCKSIDE_TOP, CRect(0, 0, 1000, 0), CRect(0, 0, 1000, 1)},
        {"a right dock bar at the edge stays as it is", DOCKSIDE_RIGHT, CRect(850, 40, 1000, 680),
         CRect(850, 40, 1000, 680)},
        {"an empty left dock bar is a pixel wide and keeps above the status bar", DOCKSIDE_LEFT,
         CRect(0, 40, 0, 680), CRect(0, 40, 1, 680)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, DockCatchRect(c.side, c.dock, client)) << c.name;
}
