// The layout arithmetic of a dock bar's rows: stretch rows shared out by shares with their sizers and
// separators, toolbar rows that keep their positions, own-row bars, measuring, the dock bar's size.
#include "DockArrayText.h"

#include "docking/DockRowLayout.h"

#include <gtest/gtest.h>

namespace {

// Builds the input for a top dock bar: nWidth pixels along the frame edge and 300 across. Every
// other field keeps the default of VXDockLayoutInput. The tests below change only bMeasuring and
// bLastBarEdgeExtra on top of these defaults.
VXDockLayoutInput TopDock(int nWidth = 400)
{
    VXDockLayoutInput in;
    in.side = DOCKSIDE_TOP;
    in.sizeAvail = CSize(nWidth, 300);
    return in;
}

// Searches the placed bars linearly for the one taken from array index nPos. Returns nullptr when
// no place came from that entry, so a caller that dereferences the result relies on the bar being
// laid out.
const VXDockBarPlace* PlaceOf(const VXDockLayout& layout, int nPos)
{
    for (const VXDockBarPlace& p : layout.bars)
        if (p.nPos == nPos)
            return &p;
    return nullptr;
}

// Parses the text and gives every bar entry the same size. Row breaks keep their parsed values,
// and every rectangle stays as parsed.
VXDockArray Bars(const char* text, CSize size)
{
    VXDockArray arr = DockArray(text);
    for (VXDockEntry& e : arr)
        if (e.IsBar())
            e.size = size;
    return arr;
}

TEST(DockLayout, ADockBarWithoutBarsHasNoThicknessAndNoSizers)
{
    VXDockArray arr = DockArray("|");
    VXDockLayout layout = CalcDockLayout(arr, TopDock());
    EXPECT_EQ(layout.size.cy, 0);
    EXPECT_TRUE(layout.bars.empty());
    EXPECT_TRUE(layout.sizers.empty());
    EXPECT_TRUE(layout.separators.empty());
}

TEST(DockLayout, AStretchBarAloneTakesTheWholeRowWithASeparatorOutsideAndARowSizerInside)
{
    // A lone stretch bar's share of 0.5 comes back as 1.0. Its rectangle starts one pixel in and
    // is 30 high. A 2-pixel separator lies above the row, and a 6-pixel row sizer lies below it,
    // so the dock bar is 30 + 6 = 36 thick. The sizer's nIndex is the bar's array index.
    VXDockArray arr = Bars("|A|", CSize(150, 30));
    arr[1].fShare = 0.5f;
    VXDockLayout layout = CalcDockLayout(arr, TopDock());
    EXPECT_FLOAT_EQ(arr[1].fShare, 1.0f);
    ASSERT_EQ(layout.bars.size(), 1u);
    EXPECT_EQ(layout.bars[0].rect, CRect(1, 0, 400, 30));
    EXPECT_FALSE(layout.bars[0].bInFixedRow);
    ASSERT_EQ(layout.separators.size(), 1u);
    EXPECT_EQ(layout.separators[0].nOrientation, 0);
    EXPECT_EQ(layout.separators[0].rect, CRect(0, -2, 400, 0));
    ASSERT_EQ(layout.sizers.size(), 1u);
    EXPECT_FALSE(layout.sizers[0].bBetweenBars);
    EXPECT_EQ(layout.sizers[0].rect, CRect(0, 30, 400, 36));
    EXPECT_EQ(layout.sizers[0].nIndex, 1);
    EXPECT_EQ(layout.size.cy, 36);
}

TEST(DockLayout, StretchBarsShareTheRowLessTheSizersAndTheLastFillsIt)
{
    VXDockArray arr = Bars("|ABC|", CSize(100, 30));
    VXDockLayout layout = CalcDockLayout(arr, TopDock());
    ASSERT_EQ(layout.bars.size(), 3u);
    EXPECT_EQ(layout.bars[0].rect, CRect(1, 0, 130, 30));     // 388 / 3 = 129
    EXPECT_EQ(layout.bars[1].rect, CRect(136, 0, 265, 30));
    EXPECT_EQ(layout.bars[2].rect, CRect(271, 0, 400, 30));   // fills the row
    ASSERT_EQ(layout.sizers.size(), 3u);
    // Each 6-pixel sizer runs from one bar's right edge to the next bar's left edge. Its nIndex is
    // the array index of the bar before it (A = 1, B = 2). The third sizer is the row sizer below
    // the bars.
    EXPECT_EQ(layout.sizers[0].rect, CRect(130, 0, 136, 30));
    EXPECT_TRUE(layout.sizers[0].bBetweenBars);
    EXPECT_EQ(layout.sizers[0].nOrientation, 1);
    EXPECT_EQ(layout.sizers[0].nIndex, 1);
    EXPECT_EQ(layout.sizers[1].rect, CRect(265, 0, 271, 30));
    EXPECT_EQ(layout.sizers[1].nIndex, 2);
}

TEST(DockLayout, BarsOfAStretchRowTakeTheRowsThickness)
{
    // The row is as thick as its thickest bar, B at 44, so A is stretched to 44 as well.
    VXDockArray arr = Bars("|AB|", CSize(100, 30));
    arr[2].size = CSize(100, 44);
    VXDockLayout layout = CalcDockLayout(arr, TopDock());
    EXPECT_EQ(layout.bars[0].rect.Height(), 44);
    EXPECT_EQ(layout.bars[1].rect.Height(), 44);
    EXPECT_EQ(layout.nThicknessChanged, 2);  // the bars' current rectangles were empty
}

TEST(DockLayout, AHiddenRowTakesNoSpaceAndKeepsItsShares)
{
    // Lowercase letters are hidden bars in this text. A row holding only hidden bars is laid out
    // with no thickness, and its shares stay unnormalised.
    VXDockArray arr = Bars("|ab|", CSize(100, 30));
    arr[1].fShare = 0.3f;
    arr[2].fShare = 0.9f;
    VXDockLayout layout = CalcDockLayout(arr, TopDock());
    EXPECT_EQ(layout.size.cy, 0);
    EXPECT_TRUE(layout.sizers.empty());
    EXPECT_FLOAT_EQ(arr[1].fShare, 0.3f);
    EXPECT_FLOAT_EQ(arr[2].fShare, 0.9f);
}

// nLeftA and nLeftB give the left edges the bars start with. nPlacedA and nPlacedB give the left
// edges the layout must give them.
struct ToolbarCase {
    int nLeftA, nLeftB;  // where the user left the two toolbars (100 and 80 wide)
    int nPlacedA, nPlacedB;
};

class DockToolbarRow : public testing::TestWithParam<ToolbarCase> {};

TEST_P(DockToolbarRow, KeepsEachToolbarWhereItWasDraggedInsideTheRow)
{
    const ToolbarCase& c = GetParam();
    // The '~' entries make this a toolbar row: there is no share-out, and no sizers or separators.
    VXDockArray arr = DockArray("|~A~B|");
    arr[1].size = CSize(100, 26);
    arr[2].size = CSize(80, 26);
    arr[1].rect = CRect(c.nLeftA, 0, c.nLeftA + 100, 26);
    arr[2].rect = CRect(c.nLeftB, 0, c.nLeftB + 80, 26);
    VXDockLayout layout = CalcDockLayout(arr, TopDock());
    ASSERT_EQ(layout.bars.size(), 2u);
    EXPECT_EQ(layout.bars[0].rect.left, c.nPlacedA);
    EXPECT_EQ(layout.bars[1].rect.left, c.nPlacedB);
    EXPECT_EQ(layout.bars[0].rect.Width(), 100);
    EXPECT_TRUE(layout.bars[0].bInFixedRow);
    EXPECT_TRUE(layout.sizers.empty());
    EXPECT_TRUE(layout.separators.empty());
}

// Each bar's right edge may reach 402, and the next bar's pen starts 2 before the previous bar's
// right edge. For A at 0 and B at 10, B goes to 100 - 2 = 98. For B at 350, B is pulled back to
// 322 (322 + 80 = 402). For A at 350, A goes back to 302, which puts B's pen at 402 - 2 = 400,
// past its wish of 0.
INSTANTIATE_TEST_SUITE_P(Table, DockToolbarRow, testing::Values(
    ToolbarCase{50, 300, 50, 300},
    ToolbarCase{0, 10, 0, 98},       // a toolbar is never placed over the one before
    ToolbarCase{50, 350, 50, 322},   // pushed back inside the row
    ToolbarCase{350, 0, 302, 400})); // but never before the pen

TEST(DockLayout, AnOwnRowBarOfAVerticalDockBarSpansTheHeightWithoutPushingTheNext)
{
    // '!' marks A as a bar on a row of its own in a left dock bar. It spans the full 300 plus 2 at
    // each end (-2..302) and is 30 wide. B is then placed exactly as it would be with A absent.
    VXDockArray arr = DockArray("|!~A~B|");
    arr[1].size = CSize(30, 50);
    arr[2].size = CSize(30, 60);
    VXDockLayoutInput in;
    in.side = DOCKSIDE_LEFT;
    in.sizeAvail = CSize(500, 300);
    VXDockLayout layout = CalcDockLayout(arr, in);
    ASSERT_EQ(layout.bars.size(), 2u);
    EXPECT_EQ(layout.bars[0].rect, CRect(-2, -2, 28, 302));
    VXDockArray alone = DockArray("|~B|");
    alone[1].size = arr[2].size;
    EXPECT_EQ(layout.bars[1].rect, CalcDockLayout(alone, in).bars[0].rect);
}

TEST(DockLayout, TheInnerSizerOfALeftDockBarsLastRowLiesTwoPixelsFurther)
{
    VXDockArray arr = Bars("|A|", CSize(40, 100));
    VXDockLayoutInput in;
    in.side = DOCKSIDE_LEFT;
    in.sizeAvail = CSize(500, 300);
    // With the default input, the last row's inner sizer lies 2 pixels further out. With
    // bLastBarEdgeExtra off, it sits right at the 40-wide bar's edge, from 40 to 46, and is 296
    // high.
    VXDockLayout layout = CalcDockLayout(arr, in);
    ASSERT_EQ(layout.sizers.size(), 1u);
    const int nWithExtra = layout.sizers[0].rect.left;
    in.bLastBarEdgeExtra = FALSE;
    arr = Bars("|A|", CSize(40, 100));
    layout = CalcDockLayout(arr, in);
    EXPECT_EQ(nWithExtra - layout.sizers[0].rect.left, 2);
    EXPECT_EQ(layout.sizers[0].rect, CRect(40, 0, 46, 296));
    EXPECT_EQ(layout.bars[0].rect, CRect(0, -2, 40, 300));  // fills to the bottom
}

TEST(DockLayout, WhileMeasuringNothingMovesAndOnlyBetweenBarSizersAreFound)
{
    VXDockArray arr = Bars("|AB|", CSize(100, 30));
    VXDockLayoutInput in = TopDock();
    // When measuring, no separators come back. Only the sizer between A and B is found, no bar is
    // flagged to move, and nThicknessChanged stays -1.
    in.bMeasuring = TRUE;
    VXDockLayout layout = CalcDockLayout(arr, in);
    EXPECT_TRUE(layout.separators.empty());
    ASSERT_EQ(layout.sizers.size(), 1u);
    EXPECT_TRUE(layout.sizers[0].bBetweenBars);
    for (const VXDockBarPlace& p : layout.bars)
        EXPECT_FALSE(p.bMove);
    EXPECT_EQ(layout.nThicknessChanged, -1);
}

TEST(DockLayout, ABarAlreadyInPlaceIsNotMoved)
{
    // The first pass moves the bar from its empty rectangle. Feeding that result back as the bar's
    // rectangle makes the second pass leave bMove off and give the same place.
    VXDockArray arr = Bars("|A|", CSize(150, 30));
    VXDockLayout first = CalcDockLayout(arr, TopDock());
    arr[1].rect = first.bars[0].rect;
    VXDockLayout second = CalcDockLayout(arr, TopDock());
    EXPECT_FALSE(second.bars[0].bMove);
    EXPECT_TRUE(first.bars[0].bMove);
    EXPECT_EQ(PlaceOf(second, 1)->rect, first.bars[0].rect);
}

TEST(DockLayout, AFlatToolbarStartsOnePixelInWithoutBorder)
{
    // Two rows, each holding one flat-bordered toolbar whose start lies left of the row. The flat
    // toolbar is placed at (-1, -1). The second row starts at 25, exactly where the first ends,
    // rather than 2 pixels earlier. That makes the dock bar 51 - 1 + 2 = 52 thick.
    VXDockArray arr = DockArray("|~A|~B|");
    arr[1].size = arr[3].size = CSize(100, 26);
    arr[1].bFlatBorder = arr[3].bFlatBorder = TRUE;
    arr[1].rect = arr[3].rect = CRect(-10, 0, 90, 26);  // no place to keep further along
    VXDockLayout layout = CalcDockLayout(arr, TopDock());
    ASSERT_EQ(layout.bars.size(), 2u);
    EXPECT_EQ(layout.bars[0].rect, CRect(-1, -1, 99, 25));
    EXPECT_EQ(layout.bars[1].rect, CRect(-1, 25, 99, 51));  // no border to overlap
    EXPECT_EQ(layout.size.cy, 51 - 1 + 2);  // the first row's origin is one pixel up

    // In a first row with stretch bars it starts three pixels up, above the row's separator.
    arr = DockArray("|B~A|");
    arr[1].size = arr[2].size = CSize(100, 26);
    arr[2].bFlatBorder = TRUE;
    layout = CalcDockLayout(arr, TopDock());
    ASSERT_EQ(layout.separators.size(), 1u);
    EXPECT_EQ(layout.separators[0].rect.top, -3);
    EXPECT_EQ(layout.bars[1].rect.top, -1);
}

TEST(DockRowThickness, IsTheThickestDockedBarFromThePositionToTheRowEnd)
{
    // CalcRowThickness takes the largest cy (TRUE) or cx (FALSE) over the bars from the position
    // to the row's break. From 1 it is max(50, 40, 20) = 50. From 2 it is max(40, 20) = 40, or
    // max(60, 30) = 60 across. Position 4 is a row break, so D is not reached and the result is 0.
    VXDockArray arr = DockArray("|AbC|D|");
    arr[1].size = CSize(10, 50);
    arr[2].size = CSize(60, 40);  // hidden bars count
    arr[3].size = CSize(30, 20);
    arr[5].size = CSize(99, 99);
    EXPECT_EQ(CalcRowThickness(arr, 1, TRUE), 50);
    EXPECT_EQ(CalcRowThickness(arr, 2, TRUE), 40);
    EXPECT_EQ(CalcRowThickness(arr, 2, FALSE), 60);
    EXPECT_EQ(CalcRowThickness(arr, 4, TRUE), 0);
}

// size is the dock bar's wanted size. rcDock and rcLayoutAfter are its resulting rectangle and
// what is left of the 400 x 300 layout. totalAfter is the running total, which starts at (5, 7).
struct SizeParentCase {
    VXDockSide side;
    CSize size;
    CRect rcDock, rcLayoutAfter;
    CSize totalAfter;
};

class DockSizeParent : public testing::TestWithParam<SizeParentCase> {};

// The dock bar's length along the edge is clipped to the layout, and its thickness is cut off that
// side of rcLayout. For a top bar, 32767 becomes 400, and the layout loses its top 36. The total
// comes out as the clipped length along the edge, 400, plus the thickness added across, 7 + 36 =
// 43. For the left and right cases the two axes swap.
TEST_P(DockSizeParent, TakesItsSideOfTheLayoutRectangle)
{
    const SizeParentCase& c = GetParam();
    CRect rcLayout(0, 0, 400, 300);
    CSize total(5, 7);
    EXPECT_EQ(PlaceDockBarInLayout(c.side, c.size, rcLayout, total), c.rcDock);
    EXPECT_EQ(rcLayout, c.rcLayoutAfter);
    EXPECT_EQ(total.cx, c.totalAfter.cx);
    EXPECT_EQ(total.cy, c.totalAfter.cy);
}

INSTANTIATE_TEST_SUITE_P(Table, DockSizeParent, testing::Values(
    SizeParentCase{DOCKSIDE_TOP, CSize(32767, 36), CRect(0, 0, 400, 36), CRect(0, 36, 400, 300), CSize(400, 43)},
    SizeParentCase{DOCKSIDE_BOTTOM, CSize(100, 20), CRect(0, 280, 100, 300), CRect(0, 0, 400, 280), CSize(100, 27)},
    SizeParentCase{DOCKSIDE_LEFT, CSize(40, 900), CRect(0, 0, 40, 300), CRect(40, 0, 400, 300), CSize(45, 300)},
    SizeParentCase{DOCKSIDE_RIGHT, CSize(50, 10), CRect(350, 0, 400, 10), CRect(0, 0, 350, 300), CSize(55, 10)}));

}  // namespace

namespace {

// A right dock bar's column of three toolbars, 120 x 34 each, stacked from the top as the layout stacks
// them (each starts where the one before ends, less the border step of 2).
VXDockArray ToolbarColumn()
{
    VXDockArray arr = Bars("|~A~B~C|", CSize(120, 34));
    // Each toolbar's top is the previous bottom less 2: 32 - 2 = 30 and 64 - 2 = 62.
    arr[1].rect = CRect(-2, -2, 118, 32);
    arr[2].rect = CRect(-2, 30, 118, 64);
    arr[3].rect = CRect(-2, 62, 118, 96);
    return arr;
}

// Rectangles are compared as text, so a mismatch prints all four edges.
std::string RectString(const CRect& rc)
{
    return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom);
}

// Builds the input for a right dock bar with 600 available down the frame edge; every other field
// keeps its default.
VXDockLayoutInput RightDock()
{
    VXDockLayoutInput in;
    in.side = DOCKSIDE_RIGHT;
    in.sizeAvail = CSize(300, 600);
    return in;
}

}  // namespace

TEST(DockRowGap, AToolbarLeavingItsRowTakesItsBandWithIt)
{
    // CloseRowGap returns (array index, new top) pairs for the bars after the leaving one. When A
    // leaves, B takes A's top of -2, and C goes to 32 - 2 = 30.
    const VXDockArray arr = ToolbarColumn();
    struct Case {
        const char* name;
        int nLeaving;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {"the first: the others move up into its place", 1, {{2, -2}, {3, 30}}},
        {"the middle: the last moves up", 2, {{3, 30}}},
        {"the last: nothing follows it", 3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CloseRowGap(arr, c.nLeaving, FALSE, 2)) << c.name;

    // A gap the user left after the leaving bar stays; the band the bar took goes.
    VXDockArray spaced = ToolbarColumn();
    // Here B and C sit 100 lower (130 and 162). Removing A's band of 34 - 2 = 32 gives 98 and 130,
    // which keeps the user's gap.
    spaced[2].rect.OffsetRect(0, 100);
    spaced[3].rect.OffsetRect(0, 100);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 98}, {3, 130}}), CloseRowGap(spaced, 1, FALSE, 2));
}

TEST(DockRowGap, StretchRowsHiddenBarsAndBarsWithoutFollowersCloseNothing)
{
    VXDockArray stretch = ToolbarColumn();
    // Clearing C's ex-style turns it into a stretch bar, and that stops the column from closing
    // up.
    stretch[3].dwExStyle = 0;  // a stretch bar in the row
    EXPECT_TRUE(CloseRowGap(stretch, 1, FALSE, 2).empty());
    VXDockArray hidden = ToolbarColumn();
    hidden[1].bVisible = FALSE;
    EXPECT_TRUE(CloseRowGap(hidden, 1, FALSE, 2).empty());
    // Index 0 is the opening row break and index 9 lies past the array, so both give an empty
    // list.
    EXPECT_TRUE(CloseRowGap(ToolbarColumn(), 0, FALSE, 2).empty()) << "a row break";
    EXPECT_TRUE(CloseRowGap(ToolbarColumn(), 9, FALSE, 2).empty()) << "past the array";
}

TEST(DockToolbarLanding, IsWhereTheLayoutPutsTheDroppedToolbar)
{
    // The first toolbar has left the column, which closed up behind it: a place holder is left.
    VXDockArray arr = Bars("|^D~B~C|", CSize(120, 34));
    arr[2].rect = CRect(-2, -2, 118, 32);
    arr[3].rect = CRect(-2, 30, 118, 64);
    // The dropped toolbar carries DOCKROW_EX_ONE_AXIS and the column's 120 x 34 size.
    VXDockEntry d = DockBar('D', DOCKROW_EX_ONE_AXIS);
    d.size = CSize(120, 34);
    struct Case {
        const char* name;
        CRect rcDrag;
        CRect expected;
    } cases[] = {
        {"over the top of the column: before B, which moves down", CRect(5, -10, 125, 24), CRect(-2, -2, 118, 32)},
        {"over B's lower half: after B", CRect(0, 20, 120, 54), CRect(-2, 30, 118, 64)},
        {"below the column: after C, where it was dropped", CRect(0, 200, 120, 234), CRect(-2, 200, 118, 234)},
        // The new last row lies at the frame's edge: the dock bar grows inwards by it, so it keeps the x
        // the column had while the column moves in.
        {"beside the column: a new row, at the height it was dropped", CRect(150, 300, 270, 334),
         CRect(-2, 300, 118, 334)},
    };
    // CalcToolbarLanding gives the rectangle the layout would give d for each drag rectangle over
    // the right dock bar.
    for (const Case& c : cases)
        EXPECT_EQ(RectString(c.expected), RectString(CalcToolbarLanding(arr, d, c.rcDrag, RightDock()))) << c.name;
}

TEST(DockToolbarLanding, AToolbarDroppedInItsOwnColumnLeavesItsOldPlace)
{
    VXDockArray arr = ToolbarColumn();
    // C dragged from the bottom to the top: it lands first and the others follow it.
    EXPECT_EQ(RectString(CRect(-2, -2, 118, 32)),
              RectString(CalcToolbarLanding(arr, arr[3], CRect(0, -10, 120, 24), RightDock())));
}
