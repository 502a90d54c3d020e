// CPoint, CSize and CRect: the Win32 POINT, SIZE and RECT (same layout) with their arithmetic.
// Rectangles are half-open: a point on the right or bottom edge lies outside.
#pragma once

#include "Types.h"

class CPoint;
class CRect;

// Derives from the Win32 SIZE struct and adds no fields, so a CSize can be passed wherever a SIZE
// is expected.
class CSize : public tagSIZE {
 public:
  CSize() { cx = cy = 0; }
  CSize(int initCX, int initCY) {
    cx = initCX;
    cy = initCY;
  }
  CSize(SIZE initSize) {
    cx = initSize.cx;
    cy = initSize.cy;
  }
  CSize(POINT initPt) {
    cx = initPt.x;
    cy = initPt.y;
  }
  // Low word cx, high word cy, each a signed 16-bit value.
  explicit CSize(DWORD dwSize) {
    // The cast to short sign-extends each half: 0xFFFF0005 gives cx 5 and cy -1.
    cx = (short)LOWORD(dwSize);
    cy = (short)HIWORD(dwSize);
  }

  bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
  bool operator!=(SIZE size) const { return !(*this == size); }
  void operator+=(SIZE size) {
    cx += size.cx;
    cy += size.cy;
  }
  void operator-=(SIZE size) {
    cx -= size.cx;
    cy -= size.cy;
  }
  CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
  CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
  // Declared here and defined after CRect, because their return types must be complete first.
  inline CPoint operator+(POINT point) const;
  inline CPoint operator-(POINT point) const;
  inline CRect operator+(const RECT* lpRect) const;
  inline CRect operator-(const RECT* lpRect) const;
};

class CPoint : public tagPOINT {
 public:
  CPoint() { x = y = 0; }
  CPoint(int initX, int initY) {
    x = initX;
    y = initY;
  }
  CPoint(POINT initPt) {
    x = initPt.x;
    y = initPt.y;
  }
  CPoint(SIZE initSize) {
    x = initSize.cx;
    y = initSize.cy;
  }
  // Low word x, high word y, each a signed 16-bit value (as in mouse message parameters).
  explicit CPoint(DWORD dwPoint) {
    // For example, 0x00200010 gives x 16 and y 32.
    x = (short)LOWORD(dwPoint);
    y = (short)HIWORD(dwPoint);
  }

  void Offset(int xOffset, int yOffset) {
    x += xOffset;
    y += yOffset;
  }
  void Offset(POINT point) { Offset(point.x, point.y); }
  void Offset(SIZE size) { Offset(size.cx, size.cy); }

  bool operator==(POINT point) const { return x == point.x && y == point.y; }
  bool operator!=(POINT point) const { return !(*this == point); }
  void operator+=(SIZE size) { Offset(size); }
  // Subtracting offsets by the negated components.
  void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
  void operator+=(POINT point) { Offset(point); }
  void operator-=(POINT point) { Offset(-point.x, -point.y); }
  CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
  CPoint operator-() const { return CPoint(-x, -y); }
  CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
  // The difference of two points is a size.
  CSize operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
  inline CRect operator+(const RECT* lpRect) const;
  inline CRect operator-(const RECT* lpRect) const;
};

// Derives from RECT without new fields, keeping left, top, right, bottom in their Win32 order,
// which TopLeft and BottomRight rely on.
class CRect : public tagRECT {
 public:
  CRect() { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  CRect(const RECT& srcRect) { CopyRect(&srcRect); }
  CRect(const RECT* lpSrcRect) { CopyRect(lpSrcRect); }
  CRect(POINT point, SIZE size) {
    left = point.x;
    top = point.y;
    right = point.x + size.cx;
    bottom = point.y + size.cy;
  }
  CRect(POINT topLeft, POINT bottomRight) {
    left = topLeft.x;
    top = topLeft.y;
    right = bottomRight.x;
    bottom = bottomRight.y;
  }

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  // left and top are laid out like a POINT's x and y (and right and bottom likewise), so these
  // references alias the rectangle's own fields: TopLeft().x = 5 sets left.
  CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
  CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
  const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
  const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
  // Integer division rounds toward zero: left 1 and right 4 give x 2; left -3 and right 0 give -1.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  void SwapLeftRight() { SwapLeftRight(this); }
  static void SwapLeftRight(RECT* lpRect) {
    LONG temp = lpRect->left;
    lpRect->left = lpRect->right;
    lpRect->right = temp;
  }

  // Lets a CRect go straight to functions taking a RECT*, as operator&= does with
  // IntersectRect(this, ...).
  operator RECT*() { return this; }
  operator const RECT*() const { return this; }

  // Empty: no area (width or height not positive). Null: all four coordinates 0.
  BOOL IsRectEmpty() const { return left >= right || top >= bottom; }
  BOOL IsRectNull() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
  // Half-open: for (0,0,10,10) the point (9,9) is inside and (10,5) is not.
  BOOL PtInRect(POINT point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  void SetRect(int x1, int y1, int x2, int y2) {
    left = x1;
    top = y1;
    right = x2;
    bottom = y2;
  }
  void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
  void SetRectEmpty() { left = top = right = bottom = 0; }
  void CopyRect(const RECT* lpSrcRect) {
    left = lpSrcRect->left;
    top = lpSrcRect->top;
    right = lpSrcRect->right;
    bottom = lpSrcRect->bottom;
  }
  BOOL EqualRect(const RECT* lpRect) const {
    return left == lpRect->left && top == lpRect->top && right == lpRect->right && bottom == lpRect->bottom;
  }

  void InflateRect(int x, int y) {
    left -= x;
    top -= y;
    right += x;
    bottom += y;
  }
  void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
  // The four fields of lpRect are per-side amounts, not a rectangle: (0,0,10,10) inflated by
  // (1,2,3,4) becomes (-1,-2,13,14).
  void InflateRect(const RECT* lpRect) {
    left -= lpRect->left;
    top -= lpRect->top;
    right += lpRect->right;
    bottom += lpRect->bottom;
  }
  void InflateRect(int l, int t, int r, int b) {
    left -= l;
    top -= t;
    right += r;
    bottom += b;
  }
  // Deflating is inflating by the negated amounts.
  void DeflateRect(int x, int y) { InflateRect(-x, -y); }
  void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
  void DeflateRect(const RECT* lpRect) {
    left += lpRect->left;
    top += lpRect->top;
    right -= lpRect->right;
    bottom -= lpRect->bottom;
  }
  void DeflateRect(int l, int t, int r, int b) {
    left += l;
    top += t;
    right -= r;
    bottom -= b;
  }

  void OffsetRect(int x, int y) {
    left += x;
    top += y;
    right += x;
    bottom += y;
  }
  void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
  void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
  // Puts the smaller coordinates at the top left.
  void NormalizeRect() {
    // For example, (10,0,2,5) becomes (2,0,10,5).
    if (left > right) SwapLeftRight();
    if (top > bottom) {
      LONG temp = top;
      top = bottom;
      bottom = temp;
    }
  }

  // The overlap; an empty (all zero) rectangle and FALSE when there is none.
  BOOL IntersectRect(const RECT* lpRect1, const RECT* lpRect2);
  // The smallest rectangle holding both; empty rectangles are left out; FALSE when the result is empty.
  BOOL UnionRect(const RECT* lpRect1, const RECT* lpRect2);
  // lpRectSrc1 less lpRectSrc2 when that leaves a rectangle; otherwise lpRectSrc1. FALSE when empty.
  BOOL SubtractRect(const RECT* lpRectSrc1, const RECT* lpRectSrc2);

  void operator=(const RECT& srcRect) { CopyRect(&srcRect); }
  bool operator==(const RECT& rect) const { return EqualRect(&rect) != FALSE; }
  bool operator!=(const RECT& rect) const { return !EqualRect(&rect); }
  void operator+=(POINT point) { OffsetRect(point); }
  void operator+=(SIZE size) { OffsetRect(size); }
  void operator+=(const RECT* lpRect) { InflateRect(lpRect); }
  void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
  void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
  void operator-=(const RECT* lpRect) { DeflateRect(lpRect); }
  // IntersectRect and UnionRect copy their inputs first, so passing this as one of them is
  // allowed.
  void operator&=(const RECT& rect) { IntersectRect(this, &rect); }
  void operator|=(const RECT& rect) { UnionRect(this, &rect); }

  CRect operator+(POINT pt) const {
    CRect rect(*this);
    rect.OffsetRect(pt);
    return rect;
  }
  CRect operator-(POINT pt) const {
    CRect rect(*this);
    rect.OffsetRect(-pt.x, -pt.y);
    return rect;
  }
  CRect operator+(SIZE size) const {
    CRect rect(*this);
    rect.OffsetRect(size);
    return rect;
  }
  CRect operator-(SIZE size) const {
    CRect rect(*this);
    rect.OffsetRect(-size.cx, -size.cy);
    return rect;
  }
  CRect operator+(const RECT* lpRect) const {
    // Adding a RECT* inflates by its four per-side amounts, whereas adding a POINT or SIZE moves
    // the rectangle.
    CRect rect(this);
    rect.InflateRect(lpRect);
    return rect;
  }
  CRect operator-(const RECT* lpRect) const {
    CRect rect(this);
    rect.DeflateRect(lpRect);
    return rect;
  }
  CRect operator&(const RECT& rect2) const {
    CRect rect;
    rect.IntersectRect(this, &rect2);
    return rect;
  }
  CRect operator|(const RECT& rect2) const {
    CRect rect;
    rect.UnionRect(this, &rect2);
    return rect;
  }
  CRect MulDiv(int nMultiplier, int nDivisor) const;
};

inline CPoint CSize::operator+(POINT point) const { return CPoint(cx + point.x, cy + point.y); }
inline CPoint CSize::operator-(POINT point) const { return CPoint(cx - point.x, cy - point.y); }
// Unlike CRect + RECT*, these move the rectangle by the size or point.
inline CRect CSize::operator+(const RECT* lpRect) const { return CRect(lpRect) + *this; }
inline CRect CSize::operator-(const RECT* lpRect) const { return CRect(lpRect) - *this; }
inline CRect CPoint::operator+(const RECT* lpRect) const { return CRect(lpRect) + *this; }
inline CRect CPoint::operator-(const RECT* lpRect) const { return CRect(lpRect) - *this; }

inline BOOL CRect::IntersectRect(const RECT* lpRect1, const RECT* lpRect2) {
  // The inputs are copied first, so *this may be one of them. Rectangles that only touch do not
  // overlap: (0,0,5,5) and (5,0,10,5) meet r2.left >= r1.right, giving an empty result and FALSE.
  CRect r1(lpRect1), r2(lpRect2);
  if (r1.IsRectEmpty() || r2.IsRectEmpty() || r1.left >= r2.right || r2.left >= r1.right || r1.top >= r2.bottom ||
      r2.top >= r1.bottom) {
    SetRectEmpty();
    return FALSE;
  }
  // The overlap takes the larger left and top and the smaller right and bottom: (0,0,6,6) and
  // (4,2,9,9) give (4,2,6,6).
  left = r1.left > r2.left ? r1.left : r2.left;
  top = r1.top > r2.top ? r1.top : r2.top;
  right = r1.right < r2.right ? r1.right : r2.right;
  bottom = r1.bottom < r2.bottom ? r1.bottom : r2.bottom;
  return TRUE;
}

inline BOOL CRect::UnionRect(const RECT* lpRect1, const RECT* lpRect2) {
  CRect r1(lpRect1), r2(lpRect2);
  if (r1.IsRectEmpty()) {
    if (r2.IsRectEmpty()) {
      SetRectEmpty();
      return FALSE;
    }
    *this = r2;
  } else if (r2.IsRectEmpty()) {
    *this = r1;
  } else {
    // (0,0,2,2) with (5,5,6,6) gives (0,0,6,6), which also covers the gap between them.
    left = r1.left < r2.left ? r1.left : r2.left;
    top = r1.top < r2.top ? r1.top : r2.top;
    right = r1.right > r2.right ? r1.right : r2.right;
    bottom = r1.bottom > r2.bottom ? r1.bottom : r2.bottom;
  }
  return TRUE;
}

inline BOOL CRect::SubtractRect(const RECT* lpRectSrc1, const RECT* lpRectSrc2) {
  CRect r1(lpRectSrc1), r2(lpRectSrc2);
  // An empty first rectangle always gives an empty result, whatever the second one is.
  if (r1.IsRectEmpty()) {
    SetRectEmpty();
    return FALSE;
  }
  CRect overlap;
  if (overlap.IntersectRect(&r1, &r2)) {
    // Fully covered, so nothing remains.
    if (overlap == r1) {
      SetRectEmpty();
      return FALSE;
    }
    // Only an overlap spanning a whole side leaves a rectangle.
    if (overlap.top == r1.top && overlap.bottom == r1.bottom) {
      // (0,0,10,10) less (0,0,4,10) covers the full height on the left, so left moves to 4, giving
      // (4,0,10,10). A hole such as (2,2,4,4) matches neither case, so r1 is returned unchanged
      // with TRUE.
      if (overlap.left == r1.left) r1.left = overlap.right;
      else if (overlap.right == r1.right) r1.right = overlap.left;
    } else if (overlap.left == r1.left && overlap.right == r1.right) {
      if (overlap.top == r1.top) r1.top = overlap.bottom;
      else if (overlap.bottom == r1.bottom) r1.bottom = overlap.top;
    }
  }
  *this = r1;
  return TRUE;
}

inline CRect CRect::MulDiv(int nMultiplier, int nDivisor) const {
  auto scale = [=](LONG v) -> LONG {
    // A zero divisor gives -1 for every coordinate.
    if (nDivisor == 0) return -1;
    // The product is taken in 64 bits, so it cannot overflow before the division; the sign is
    // worked out separately and the quotient is built from magnitudes.
    long long n = (long long)v * nMultiplier;
    bool bNegative = (n < 0) != (nDivisor < 0);
    long long a = n < 0 ? -n : n;
    long long b = nDivisor < 0 ? -(long long)nDivisor : nDivisor;
    // Rounded half away from zero, as the Win32 MulDiv does.
    long long q = (a + b / 2) / b;
    // For 21 / 2 the magnitude is (21 + 1) / 2 = 11, so a coordinate of 7 scaled by 3/2 becomes 11
    // and -7 becomes -11.
    return (LONG)(bNegative ? -q : q);
  };
  return CRect(scale(left), scale(top), scale(right), scale(bottom));
}
