// Geometry of the owner-drawn buttons and colour wells: frame insets, the bitmap button's layout and
// content size, the well's cells, hit tests and keyboard moves, the popup's placement. No window involved.
#include "buttons/ButtonGeometry.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

::testing::AssertionResult RectIs(const CRect& actual, int l, int t, int r, int b)
{
    if (actual.left == l && actual.top == t && actual.right == r && actual.bottom == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                         << actual.bottom << ") instead of (" << l << ", " << t << ", " << r
                                         << ", " << b << ")";
}

TEST(ButtonGeometry, FaceInsideTheFrameShiftsDownAndRightWhilePushed)
{
    const CRect item(0, 0, 20, 12);
    EXPECT_TRUE(RectIs(VXButtonInnerRect(item, true, false), 1, 1, 18, 10));
    EXPECT_TRUE(RectIs(VXButtonInnerRect(item, true, true), 2, 2, 19, 11));
    EXPECT_TRUE(RectIs(VXButtonInnerRect(item, false, false), 2, 2, 17, 9));
    EXPECT_TRUE(RectIs(VXButtonInnerRect(item, false, true), 3, 3, 18, 10));
}

// A 16 by 16 bitmap on a button of client size 100 by 30 (face 97 by 27), indents (5, 5).
TEST(BitmapButtonLayout, EachAlignmentOnA100By30Button)
{
    struct Case {
        int alignment;
        int image[4];
        int text[4];
    } cases[] = {
        {VXAlignLeft, {5, 5, 21, 21}, {22, 0, 97, 27}},
        {VXAlignRight, {76, 5, 92, 21}, {0, 0, 75, 27}},
        {VXAlignTop, {40, 5, 56, 21}, {0, 22, 97, 27}},
        {VXAlignBottom, {40, 6, 56, 22}, {0, 0, 97, 5}},
        {VXAlignCenter, {40, 5, 56, 21}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        VXButtonLayout layout = VXLayoutBitmapButton(CSize(100, 30), CSize(16, 16), CSize(5, 5), c.alignment);
        EXPECT_TRUE(RectIs(layout.rectImage, c.image[0], c.image[1], c.image[2], c.image[3])) << c.alignment;
        EXPECT_TRUE(RectIs(layout.rectText, c.text[0], c.text[1], c.text[2], c.text[3])) << c.alignment;
    }
}

TEST(BitmapButtonLayout, IndentsMoveTheImageFromItsEdge)
{
    VXButtonLayout left = VXLayoutBitmapButton(CSize(100, 30), CSize(16, 16), CSize(9, 2), VXAlignLeft);
    EXPECT_TRUE(RectIs(left.rectImage, 9, 5, 25, 21));
    VXButtonLayout bottom = VXLayoutBitmapButton(CSize(100, 30), CSize(16, 16), CSize(9, 2), VXAlignBottom);
    EXPECT_TRUE(RectIs(bottom.rectImage, 40, 9, 56, 25));
}

TEST(BitmapButtonLayout, ABitmapLargerThanTheButtonIsClippedToTheFace)
{
    // Halves truncate toward zero: (27 - 40) / 2 = -6.
    VXButtonLayout center = VXLayoutBitmapButton(CSize(100, 30), CSize(120, 40), CSize(5, 5), VXAlignCenter);
    EXPECT_TRUE(RectIs(center.rectImage, 0, 0, 97, 27));
    for (int alignment = VXAlignLeft; alignment <= VXAlignCenter; ++alignment) {
        VXButtonLayout layout = VXLayoutBitmapButton(CSize(100, 30), CSize(120, 40), CSize(5, 5), alignment);
        EXPECT_GE(layout.rectImage.left, 0) << alignment;
        EXPECT_GE(layout.rectImage.top, 0) << alignment;
        EXPECT_LE(layout.rectImage.right, 97) << alignment;
        EXPECT_LE(layout.rectImage.bottom, 27) << alignment;
    }
}

TEST(BitmapButtonLayout, SizeToContentAddsGapIndentsAndFrame)
{
    const CSize text(40, 13), bitmap(16, 16), indents(5, 5);
    // Side by side: width 40 + 16 + 5 + 2*5 + 3, height max(13, 16) + 2*5 + 3.
    EXPECT_EQ(VXBitmapButtonContentSize(text, bitmap, indents, VXAlignLeft), CSize(74, 29));
    EXPECT_EQ(VXBitmapButtonContentSize(text, bitmap, indents, VXAlignRight), CSize(74, 29));
    // Stacked: height 13 + 16 + 5 + 2*5 + 3, width max(40, 16) + 2*5 + 3.
    EXPECT_EQ(VXBitmapButtonContentSize(text, bitmap, indents, VXAlignTop), CSize(53, 47));
    EXPECT_EQ(VXBitmapButtonContentSize(text, bitmap, indents, VXAlignBottom), CSize(53, 47));
    // Center has no caption.
    EXPECT_EQ(VXBitmapButtonContentSize(text, bitmap, indents, VXAlignCenter), CSize(29, 34));
}

TEST(BitmapButtonLayout, CaptionFocusRectangleIsCentredOnTheTextRectangle)
{
    // A 30 by 13 caption measured at (22, 0) in the text rectangle (22, 0, 97, 27).
    CRect focus = VXCaptionFocusRect(CRect(22, 0, 97, 27), CPoint(22, 0), CSize(30, 13));
    EXPECT_TRUE(RectIs(focus, 43, 7, 75, 20));
}

const VXWellGrid kGrid = {4, 5, 15, 12};

TEST(ColorWellGeometry, ClientSizeWithAndWithoutTheOtherRow)
{
    // 4 * 17 + 2*3 - 2 by 5 * 14 + 2*3 - 2; the Other row adds 12 + 2 + 6.
    EXPECT_EQ(VXWellClientSize(kGrid, 3, 3, false), CSize(72, 74));
    EXPECT_EQ(VXWellClientSize(kGrid, 3, 3, true), CSize(72, 94));
    EXPECT_EQ(VXWellClientSize(kGrid, 4, 4, true), CSize(74, 96));
}

TEST(ColorWellGeometry, CellsAndTheCustomCellBelowTheGrid)
{
    const CRect grid(3, 3, 69, 71);
    EXPECT_TRUE(RectIs(VXWellCellRect(kGrid, grid, {0, 0}), 3, 3, 18, 15));
    EXPECT_TRUE(RectIs(VXWellCellRect(kGrid, grid, {2, 1}), 37, 17, 52, 29));
    EXPECT_TRUE(RectIs(VXWellCellRect(kGrid, grid, {3, 4}), 54, 59, 69, 71));
    // The custom cell (3, 5) sits 5 pixels below where a sixth row would be.
    EXPECT_TRUE(RectIs(VXWellCellRect(kGrid, grid, {3, 5}), 54, 78, 69, 90));
    EXPECT_EQ(VXWellCellIndex(kGrid, {0, 0}), 0);
    EXPECT_EQ(VXWellCellIndex(kGrid, {3, 1}), 7);
    EXPECT_EQ(VXWellCellIndex(kGrid, {3, 4}), 19);
    EXPECT_EQ(VXWellCellIndex(kGrid, {3, 5}), 20);
}

TEST(ColorWellGeometry, HitTestGrowsCellsByAPixelAndReachesTheCustomCellOnlyWhenActive)
{
    const CRect grid(3, 3, 69, 71);
    VXWellCell cell{-1, -1};
    ASSERT_TRUE(VXWellHitTest(kGrid, grid, CPoint(10, 10), false, &cell));
    EXPECT_EQ(cell, (VXWellCell{0, 0}));
    // The pixel right of cell (0, 0) still hits it (cells grow by one); the next one hits cell (1, 0) grown.
    ASSERT_TRUE(VXWellHitTest(kGrid, grid, CPoint(18, 10), false, &cell));
    EXPECT_EQ(cell, (VXWellCell{0, 0}));
    ASSERT_TRUE(VXWellHitTest(kGrid, grid, CPoint(19, 10), false, &cell));
    EXPECT_EQ(cell, (VXWellCell{1, 0}));
    EXPECT_FALSE(VXWellHitTest(kGrid, grid, CPoint(1, 1), false, &cell));
    EXPECT_FALSE(VXWellHitTest(kGrid, grid, CPoint(60, 84), false, &cell));
    ASSERT_TRUE(VXWellHitTest(kGrid, grid, CPoint(60, 84), true, &cell));
    EXPECT_EQ(cell, (VXWellCell{3, 5}));
}

// From (column, row), with or without the custom cell (3, 5) reachable.
TEST(ColorWellKeys, MoveTable)
{
    struct Case {
        VXWellCell from;
        unsigned key;
        bool custom;
        VXWellCell to;
    } cases[] = {
        {{2, 1}, VK_LEFT, false, {1, 1}},
        {{0, 2}, VK_LEFT, false, {3, 1}},   // wraps to the end of the row above
        {{0, 0}, VK_LEFT, false, {3, 4}},   // to the last grid cell
        {{0, 0}, VK_LEFT, true, {3, 5}},    // to the custom cell
        {{3, 5}, VK_LEFT, true, {3, 4}},    // from the custom cell to the last grid cell
        {{2, 1}, VK_UP, false, {2, 0}},
        {{2, 0}, VK_UP, true, {2, 4}},      // wraps within the column
        {{3, 0}, VK_UP, false, {3, 4}},
        {{3, 0}, VK_UP, true, {3, 5}},      // the custom cell's column reaches it
        {{3, 5}, VK_UP, true, {3, 4}},
        {{1, 1}, VK_RIGHT, false, {2, 1}},
        {{3, 1}, VK_RIGHT, false, {0, 2}},  // wraps to the start of the next row
        {{3, 4}, VK_RIGHT, false, {0, 0}},
        {{3, 4}, VK_RIGHT, true, {3, 5}},
        {{3, 5}, VK_RIGHT, true, {0, 0}},
        {{1, 1}, VK_DOWN, false, {1, 2}},
        {{1, 4}, VK_DOWN, true, {1, 0}},    // wraps within the column
        {{3, 4}, VK_DOWN, false, {3, 0}},
        {{3, 4}, VK_DOWN, true, {3, 5}},
        {{3, 5}, VK_DOWN, true, {3, 0}},
    };
    for (const Case& c : cases) {
        VXWellCell next{-1, -1};
        ASSERT_TRUE(VXWellKeyMove(kGrid, c.from, c.key, c.custom, &next));
        EXPECT_EQ(next, c.to) << "from (" << c.from.nColumn << ", " << c.from.nRow << ") key " << c.key
                              << (c.custom ? " with" : " without") << " custom cell: got (" << next.nColumn
                              << ", " << next.nRow << ")";
    }
}

TEST(ColorWellKeys, OtherKeysAreNotMoves)
{
    VXWellCell next{-1, -1};
    EXPECT_FALSE(VXWellKeyMove(kGrid, {1, 1}, VK_HOME, true, &next));
    EXPECT_FALSE(VXWellKeyMove(kGrid, {1, 1}, VK_RETURN, true, &next));
    EXPECT_EQ(next, (VXWellCell{-1, -1}));
}

TEST(PopupWellPlacement, UnderTheButtonAboveNearTheBottomRightAlignedNearTheRightEdge)
{
    const CSize popup(80, 100), screen(1280, 800);
    EXPECT_EQ(VXPopupWellPosition(CRect(100, 200, 160, 220), popup, screen), CPoint(100, 220));
    EXPECT_EQ(VXPopupWellPosition(CRect(100, 690, 160, 710), popup, screen), CPoint(100, 590));
    // Reaching the edge exactly counts as reaching it.
    EXPECT_EQ(VXPopupWellPosition(CRect(100, 680, 160, 700), popup, screen), CPoint(100, 580));
    EXPECT_EQ(VXPopupWellPosition(CRect(1220, 200, 1270, 220), popup, screen), CPoint(1190, 220));
    EXPECT_EQ(VXPopupWellPosition(CRect(1220, 700, 1270, 720), popup, screen), CPoint(1190, 600));
}

TEST(WellButtonFace, ArrowAndSwatchOnTheInnerFace)
{
    const CRect inner(1, 1, 58, 22);
    EXPECT_EQ(VXWellButtonArrowOrigin(inner), CPoint(51, 10));
    EXPECT_TRUE(RectIs(VXWellButtonSwatchRect(inner), 4, 3, 45, 20));
}

}  // namespace
