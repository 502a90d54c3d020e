// CPoint, CSize and CRect arithmetic.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

// Checks the four edges one at a time, so a failure names the edge that is off rather than showing
// two whole rectangles.
void ExpectRect(const CRect& r, int l, int t, int rt, int b) {
  EXPECT_EQ(r.left, l);
  EXPECT_EQ(r.top, t);
  EXPECT_EQ(r.right, rt);
  EXPECT_EQ(r.bottom, b);
}

TEST(GeometryTest, HasTheWin32Layout) {
  // These asserts and the conversion to RECT* check that CRect adds no data to RECT, so one can be
  // passed where the other is expected.
  static_assert(sizeof(CPoint) == sizeof(POINT), "CPoint is a POINT");
  static_assert(sizeof(CSize) == sizeof(SIZE), "CSize is a SIZE");
  static_assert(sizeof(CRect) == sizeof(RECT), "CRect is a RECT");
  CRect r(1, 2, 3, 4);
  RECT* pRect = r;
  EXPECT_EQ(pRect->bottom, 4);
  // TopLeft and BottomRight return references into the rectangle's own storage, so their
  // coordinates have the same addresses as left and bottom.
  EXPECT_EQ(&r.TopLeft().x, &r.left);
  EXPECT_EQ(&r.BottomRight().y, &r.bottom);
}

TEST(GeometryTest, PointAndSizeArithmetic) {
  CPoint p(3, 4);
  p.Offset(1, -1);
  EXPECT_EQ(p, CPoint(4, 3));
  p += CSize(1, 1);
  EXPECT_EQ(p, CPoint(5, 4));
  // A point minus a point gives a size: (5,4) - (1,1) = (4,3). Adding the size (-5,-4) brings p
  // back to the origin.
  EXPECT_EQ(p - CPoint(1, 1), CSize(4, 3));
  EXPECT_EQ(p + CSize(-5, -4), CPoint(0, 0));
  EXPECT_EQ(-p, CPoint(-5, -4));
  EXPECT_EQ(CSize(2, 3) + CSize(1, 1), CSize(3, 4));
  EXPECT_EQ(CSize(2, 3) - CSize(1, 1), CSize(1, 2));
  // Packed coordinates are signed 16-bit words.
  EXPECT_EQ(CPoint((DWORD)0xFFFE0003), CPoint(3, -2));
  // The low word 0xFFFF is read as cx = -1 and the high word 0x0002 as cy = 2.
  EXPECT_EQ(CSize((DWORD)0x0002FFFF), CSize(-1, 2));
}

TEST(GeometryTest, WidthHeightAndCenter) {
  CRect r(10, 20, 50, 80);
  EXPECT_EQ(r.Width(), 40);
  EXPECT_EQ(r.Height(), 60);
  EXPECT_EQ(r.Size(), CSize(40, 60));
  // CenterPoint averages opposite edges: ((10+50)/2, (20+80)/2) = (30,50).
  EXPECT_EQ(r.CenterPoint(), CPoint(30, 50));
  // A point plus a size sets right = 1+3 and bottom = 2+4.
  EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
  EXPECT_EQ(CRect(CPoint(1, 2), CPoint(3, 4)), CRect(1, 2, 3, 4));
  CRect inverted(50, 80, 10, 20);
  // Width is right minus left and is not made positive: 10 - 50 = -40.
  EXPECT_EQ(inverted.Width(), -40);
}

TEST(GeometryTest, InflateDeflateAndOffset) {
  CRect r(10, 10, 20, 20);
  // Each edge moves outward by the given amount: left 10-2=8, top 10-3=7, right 20+2=22, bottom
  // 20+3=23. DeflateRect then undoes it exactly.
  r.InflateRect(2, 3);
  ExpectRect(r, 8, 7, 22, 23);
  r.DeflateRect(2, 3);
  ExpectRect(r, 10, 10, 20, 20);
  // The four-argument form takes separate amounts for left, top, right and bottom: 10-1, 10-2,
  // 20+3, 20+4.
  r.InflateRect(1, 2, 3, 4);
  ExpectRect(r, 9, 8, 23, 24);
  r.DeflateRect(1, 2, 3, 4);
  ExpectRect(r, 10, 10, 20, 20);
  CRect margins(1, 1, 2, 2);
  // A rectangle argument is read as four margins, not as a position: left 1, top 1, right 2 and
  // bottom 2 give 9, 9, 22, 22.
  r.InflateRect(&margins);
  ExpectRect(r, 9, 9, 22, 22);
  r.DeflateRect(&margins);
  // CSize(5, 0) widens both sides by 5 and leaves top and bottom as they are.
  r.InflateRect(CSize(5, 0));
  ExpectRect(r, 5, 10, 25, 20);
  r.OffsetRect(-5, 5);
  ExpectRect(r, 0, 15, 20, 25);
  r.OffsetRect(CPoint(1, 1));
  // Offsetting by (1,1) and then by (-1,-1) cancels out.
  r.OffsetRect(CSize(-1, -1));
  ExpectRect(r, 0, 15, 20, 25);
  // The + and - operators return a moved copy and leave r itself unchanged.
  ExpectRect(r + CPoint(1, 2), 1, 17, 21, 27);
  ExpectRect(r - CSize(1, 2), -1, 13, 19, 23);
}

TEST(GeometryTest, NormalizeSwapsInvertedSides) {
  CRect r(20, 30, 10, 5);
  // NormalizeRect swaps left with right and top with bottom only where they are inverted. An
  // ordered rectangle stays as it was.
  r.NormalizeRect();
  ExpectRect(r, 10, 5, 20, 30);
  CRect ok(1, 2, 3, 4);
  ok.NormalizeRect();
  ExpectRect(ok, 1, 2, 3, 4);
}

TEST(GeometryTest, PointsOnTheRightAndBottomEdgesAreOutside) {
  CRect r(0, 0, 10, 10);
  struct Case {
    int x, y;
    BOOL inside;
  } cases[] = {{0, 0, TRUE}, {9, 9, TRUE}, {10, 5, FALSE}, {5, 10, FALSE}, {-1, 5, FALSE}, {5, 5, TRUE}};
  // The left and top edges are inside and the right and bottom edges are outside, so (9,9) is in
  // but (10,5) and (5,10) are not.
  for (const Case& c : cases) EXPECT_EQ(r.PtInRect(CPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
  // A zero-width rectangle contains no point, not even its own corner.
  EXPECT_FALSE(CRect(5, 5, 5, 9).PtInRect(CPoint(5, 5)));
}

TEST(GeometryTest, EmptyAndNullRectangles) {
  EXPECT_TRUE(CRect().IsRectEmpty());
  EXPECT_TRUE(CRect().IsRectNull());
  EXPECT_TRUE(CRect(5, 5, 5, 10).IsRectEmpty());
  EXPECT_TRUE(CRect(5, 5, 10, 5).IsRectEmpty());
  EXPECT_TRUE(CRect(10, 0, 0, 10).IsRectEmpty());
  // Empty needs only a width or height of zero or less. Null needs all four coordinates to be
  // zero.
  EXPECT_FALSE(CRect(5, 5, 5, 10).IsRectNull());
  EXPECT_FALSE(CRect(0, 0, 1, 1).IsRectEmpty());
  CRect r(1, 2, 3, 4);
  r.SetRectEmpty();
  EXPECT_TRUE(r.IsRectNull());
}

TEST(GeometryTest, IntersectionIsEmptyWhenTheRectanglesDoNotOverlap) {
  CRect r;
  // For overlapping rectangles the result is the shared area (5,5)-(10,10), and the call returns
  // TRUE.
  EXPECT_TRUE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 15, 15)));
  ExpectRect(r, 5, 5, 10, 10);
  // Touching edges share no pixel.
  EXPECT_FALSE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
  // A failed intersection sets the result to all zeros.
  EXPECT_TRUE(r.IsRectNull());
  // A zero-width operand gives no intersection even though it lies inside the other rectangle.
  EXPECT_FALSE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(3, 3, 3, 8)));
  EXPECT_TRUE(r.IsRectNull());
  CRect a(0, 0, 10, 10);
  // The &= operator intersects in place: top -5 is clipped to 0, and bottom 5 is kept.
  a &= CRect(2, -5, 4, 5);
  ExpectRect(a, 2, 0, 4, 5);
  ExpectRect(CRect(0, 0, 4, 4) & CRect(2, 2, 6, 6), 2, 2, 4, 4);
}

TEST(GeometryTest, UnionLeavesOutEmptyRectangles) {
  CRect r;
  // The union is the bounding box of both rectangles.
  EXPECT_TRUE(r.UnionRect(CRect(0, 0, 5, 5), CRect(10, 10, 20, 15)));
  ExpectRect(r, 0, 0, 20, 15);
  // An empty operand is ignored, so the result is just the other rectangle.
  EXPECT_TRUE(r.UnionRect(CRect(0, 0, 0, 0), CRect(10, 10, 20, 15)));
  ExpectRect(r, 10, 10, 20, 15);
  EXPECT_TRUE(r.UnionRect(CRect(3, 3, 4, 4), CRect(100, 100, 100, 200)));
  ExpectRect(r, 3, 3, 4, 4);
  // When both operands are empty, the call returns FALSE and leaves a null rectangle.
  EXPECT_FALSE(r.UnionRect(CRect(1, 1, 1, 1), CRect(5, 5, 2, 2)));
  EXPECT_TRUE(r.IsRectNull());
  ExpectRect(CRect(0, 0, 1, 1) | CRect(2, 2, 3, 3), 0, 0, 3, 3);
}

TEST(GeometryTest, SubtractOnlyWhenARectangleRemains) {
  CRect r;
  // The second rectangle covers the whole right strip from x=5, so the left part (0,0)-(5,10)
  // remains.
  EXPECT_TRUE(r.SubtractRect(CRect(0, 0, 10, 10), CRect(5, -1, 11, 11)));
  ExpectRect(r, 0, 0, 5, 10);
  // Here the top band down to y=4 is covered, so (0,4)-(10,10) remains.
  EXPECT_TRUE(r.SubtractRect(CRect(0, 0, 10, 10), CRect(-1, -1, 11, 4)));
  ExpectRect(r, 0, 4, 10, 10);
  // A hole in the middle leaves the first rectangle as it was.
  EXPECT_TRUE(r.SubtractRect(CRect(0, 0, 10, 10), CRect(2, 2, 4, 4)));
  ExpectRect(r, 0, 0, 10, 10);
  // Full coverage leaves nothing, so the call returns FALSE and the result is null.
  EXPECT_FALSE(r.SubtractRect(CRect(0, 0, 10, 10), CRect(-1, -1, 11, 11)));
  EXPECT_TRUE(r.IsRectNull());
}

TEST(GeometryTest, EqualityAndScaling) {
  EXPECT_TRUE(CRect(1, 2, 3, 4) == CRect(1, 2, 3, 4));
  EXPECT_TRUE(CRect(1, 2, 3, 4) != CRect(1, 2, 3, 5));
  EXPECT_TRUE(CRect(1, 2, 3, 4).EqualRect(CRect(1, 2, 3, 4)));
  // Each coordinate is scaled by 1/2. The halves 7.5 and 1.5 come out as 8 and 2, and -10 gives -5
  // exactly.
  ExpectRect(CRect(10, -10, 15, 3).MulDiv(1, 2), 5, -5, 8, 2);
}

}  // namespace
