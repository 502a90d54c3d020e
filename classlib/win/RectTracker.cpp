// The rectangle tracker: handle geometry and hit tests, drawing, and the tracking loop with its
// inverting feedback.
#include "classlib/win/RectTracker.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Border and handle width when the program sets none.
const int kDefaultHandleSize = 4;

// The sides a handle moves: -1 the left (top) side, +1 the right (bottom) side, 0 none.
struct HandleSides {
    // x names the horizontal side a handle drags and y the vertical one. The middle entry's -1,-1
    // only gives TrackHandle the grab offset from the left and top. AdjustRect returns before
    // reading it, and the move itself is done separately.
    int x, y;
};
// Indexed by the TrackerHit values 0 to 8, so the order of the entries must match that enum.
const HandleSides kSides[9] = {
    {-1, -1}, {+1, -1}, {+1, +1}, {-1, +1},  // corners: top-left, top-right, bottom-right, bottom-left
    {0, -1},  {+1, 0},  {0, +1},  {-1, 0},   // sides: top, right, bottom, left
    {-1, -1},                                // middle: moves the whole rectangle from its top-left corner
};

// Returns the member of rect that a side value moves, or null for 0, so TrackHandle can write the
// new coordinate straight through the pointer.
LONG* SideX(CRect& rect, int side) { return side < 0 ? &rect.left : side > 0 ? &rect.right : nullptr; }
LONG* SideY(CRect& rect, int side) { return side < 0 ? &rect.top : side > 0 ? &rect.bottom : nullptr; }

// Keeps one dimension at least minSize long; without inverting also keeps it from turning negative.
void KeepSize(LONG& low, LONG& high, int movedSide, int minSize, BOOL bAllowInvert)
{
    // Example without inverting: low 10, high 12, minSize 8 gives length 2 and wanted 8. With
    // inverting, a length of -3 becomes -8, which keeps the sign the user dragged to.
    LONG length = high - low;
    LONG wanted = length;
    if (!bAllowInvert)
        wanted = std::max<LONG>(length, minSize);
    else if (std::labs(length) < minSize)
        wanted = length < 0 ? -minSize : minSize;
    if (wanted == length)
        return;
    // Only the moved side gives way, so the side the user is not dragging stays put. With
    // movedSide +1, high becomes low + wanted, which is 18 in the example above.
    if (movedSide < 0)
        low = high - wanted;
    else
        high = low + wanted;
}
}  // namespace

CRectTracker::CRectTracker()
{
    Construct();
}

// lpSrcRect is read without a check. Construct sets every default first, and then the given
// rectangle and style replace them.
CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle)
{
    Construct();
    m_rect = *lpSrcRect;
    m_nStyle = nStyle;
}

void CRectTracker::Construct()
{
    m_nStyle = 0;
    m_rect.SetRectEmpty();
    m_nHandleSize = kDefaultHandleSize;
    // Depends on m_nHandleSize being set on the line before. The default of 4 gives a minimum of 8
    // by 8.
    m_sizeMin = CSize(m_nHandleSize * 2, m_nHandleSize * 2);
    m_bAllowInvert = FALSE;
    m_bRubberBand = FALSE;
    m_rectLast.SetRectEmpty();
    m_sizeLast = CSize(0, 0);
    m_bErase = FALSE;
    m_bFinalErase = FALSE;
}

int CRectTracker::GetHandleSize(LPCRECT) const
{
    return m_nHandleSize;
}

UINT CRectTracker::GetHandleMask() const
{
    // Bit n stands for the TrackerHit value n, so 0x0F covers the four corner handles 0 to 3.
    UINT mask = 0x0F;  // the corners always
    CRect rect(m_rect);
    rect.NormalizeRect();
    int size = GetHandleSize(&rect);
    // A side handle needs room for itself between the two corner handles. With size 4, a width of
    // 12 shows the top and bottom handles, and a width of 11 hides them.
    if (rect.Width() >= 3 * size)
        mask |= (1u << hitTop) | (1u << hitBottom);
    if (rect.Height() >= 3 * size)
        mask |= (1u << hitLeft) | (1u << hitRight);
    return mask;
}

// Works on the normalised rectangle, so nHandle (0 to 7) names a place on the screen, not a member
// of an inverted m_rect.
void CRectTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const
{
    CRect rect(m_rect);
    rect.NormalizeRect();
    int size = GetHandleSize(&rect);
    bool outside = (m_nStyle & resizeOutside) != 0;
    const HandleSides& s = kSides[nHandle];
    // For each axis, side -1 puts the handle along the low edge and +1 along the high edge, inside
    // or just outside the rectangle; 0 centres it.
    auto place = [&](int side, LONG low, LONG high) -> std::pair<LONG, LONG> {
        if (side < 0)
            return outside ? std::make_pair(low - size, low) : std::make_pair(low, low + size);
        if (side > 0)
            return outside ? std::make_pair(high, high + size) : std::make_pair(high - size, high);
        // Example: left 0, right 20, size 4 gives mid 8, so the handle spans 8 to 12.
        LONG mid = (low + high) / 2 - size / 2;
        return std::make_pair(mid, mid + size);
    };
    auto x = place(s.x, rect.left, rect.right);
    auto y = place(s.y, rect.top, rect.bottom);
    pHandleRect->SetRect(x.first, y.first, x.second, y.second);
}

void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const
{
    CRect rect(m_rect);
    rect.NormalizeRect();
    // Outside handles and a hatched border both paint size pixels beyond m_rect, so the true
    // rectangle grows by that much on every side.
    if (m_nStyle & (resizeOutside | hatchedBorder)) {
        int size = GetHandleSize(&rect);
        rect.InflateRect(size, size);
    }
    *lpTrueRect = rect;
}

// Handle places come from the normalised rectangle. On an inverted m_rect, the handle shown at a
// place must move the opposite member. Example: with right < left, a hit at the screen's top-left
// (0) becomes hitTopRight, whose kSides x of +1 moves m_rect.right, the edge shown on the left.
int CRectTracker::NormalizeHit(int nHandle) const
{
    if (nHandle < 0 || nHandle == hitMiddle)
        return nHandle;
    // swapX mirrors left and right and swapY mirrors top and bottom. Both are applied in turn when
    // both axes are inverted.
    static const int swapX[8] = {hitTopRight, hitTopLeft, hitBottomLeft, hitBottomRight, hitTop, hitLeft, hitBottom, hitRight};
    static const int swapY[8] = {hitBottomLeft, hitBottomRight, hitTopRight, hitTopLeft, hitBottom, hitRight, hitTop, hitLeft};
    if (m_rect.right < m_rect.left)
        nHandle = swapX[nHandle];
    if (m_rect.bottom < m_rect.top)
        nHandle = swapY[nHandle];
    return nHandle;
}

int CRectTracker::HitTest(CPoint point) const
{
    CRect trueRect;
    GetTrueRect(&trueRect);
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        // Handles are tested before the true rectangle, so a handle wins over hitMiddle. Only
        // handles in the mask count, and the first match in corner-then-side order is returned.
        for (int i = 0; i < 8; ++i) {
            CRect handle;
            GetHandleRect(i, &handle);
            if ((mask & (1u << i)) && handle.PtInRect(point))
                return NormalizeHit(i);
        }
    }
    return trueRect.PtInRect(point) ? hitMiddle : hitNothing;
}

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const
{
    // Only the client area is handled; any other hit-test code leaves the cursor alone.
    if (nHitTest != HTCLIENT)
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    pWnd->ScreenToClient(&point);
    // HitTest already normalises. Each swap table undoes itself and the two commute, so the second
    // NormalizeHit below turns the answer back into the handle's screen place.
    int nHandle = HitTest(point);
    if (nHandle < 0)
        return FALSE;
    // HitTest answers in terms of m_rect's sides; the cursor follows the handle's place on the screen.
    static LPCTSTR const cursors[9] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS,
                                       IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE,   IDC_SIZEALL};
    ::SetCursor(::LoadCursor(NULL, cursors[NormalizeHit(nHandle)]));
    return TRUE;
}

void CRectTracker::Draw(CDC* pDC) const
{
    HDC hDC = pDC->GetSafeHdc();
    // SaveDC and RestoreDC put back the mode and the objects selected below. Each created pen or
    // brush is swapped out for a stock one before it is deleted.
    int saved = ::SaveDC(hDC);
    CRect rect(m_rect);
    rect.NormalizeRect();
    int size = GetHandleSize(&rect);
    ::SetBkMode(hDC, TRANSPARENT);

    if (m_nStyle & (solidLine | dottedLine)) {
        // When both line flags are set, the solid line wins.
        HPEN hPen = ::CreatePen((m_nStyle & solidLine) ? PS_SOLID : PS_DOT, 1, RGB(0, 0, 0));
        ::SelectObject(hDC, hPen);
        ::SelectObject(hDC, ::GetStockObject(NULL_BRUSH));
        ::Rectangle(hDC, rect.left, rect.top, rect.right, rect.bottom);
        ::SelectObject(hDC, ::GetStockObject(BLACK_PEN));
        ::DeleteObject(hPen);
    }
    if (m_nStyle & (hatchInside | hatchedBorder)) {
        HBRUSH hHatch = ::CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0));
        ::SelectObject(hDC, hHatch);
        ::SelectObject(hDC, ::GetStockObject(NULL_PEN));
        // A rectangle without a pen fills one pixel short on the right and bottom.
        auto fill = [&](const CRect& r) { ::Rectangle(hDC, r.left, r.top, r.right + 1, r.bottom + 1); };
        if (m_nStyle & hatchInside)
            fill(rect);
        // The top and bottom strips span the full outer width. The left and right strips fill only
        // between rect.top and rect.bottom, so no corner is painted twice. Example: rect
        // 10,10,30,30 with size 4 gives the top strip 6,6,34,10.
        if (m_nStyle & hatchedBorder) {
            CRect outer(rect);
            outer.InflateRect(size, size);
            fill(CRect(outer.left, outer.top, outer.right, rect.top));
            fill(CRect(outer.left, rect.bottom, outer.right, outer.bottom));
            fill(CRect(outer.left, rect.top, rect.left, rect.bottom));
            fill(CRect(rect.right, rect.top, outer.right, rect.bottom));
        }
        ::SelectObject(hDC, ::GetStockObject(WHITE_BRUSH));
        ::DeleteObject(hHatch);
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i) {
            if (!(mask & (1u << i)))
                continue;
            CRect handle;
            GetHandleRect(i, &handle);
            ::PatBlt(hDC, handle.left, handle.top, handle.Width(), handle.Height(), BLACKNESS);
        }
    }
    ::RestoreDC(hDC, saved);
}

void CRectTracker::DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd)
{
    CRect rect(*lpRect);
    rect.NormalizeRect();
    // Both corners are mapped, so the rectangle ends up in the clipping window's coordinates.
    // These are the same coordinates m_rectLast keeps.
    if (pWndClipTo)
        ::MapWindowPoints(pWnd->GetSafeHwnd(), pWndClipTo->GetSafeHwnd(), reinterpret_cast<LPPOINT>(&rect), 2);
    CSize size(0, 0);
    if (!m_bFinalErase) {
        if (m_nStyle & hatchedBorder) {
            // The hatched feedback frame is one pixel thinner than the handle size but at least 1.
            // Example: size 4 gives a 3-pixel frame around a rectangle grown by 3.
            int thickness = std::max(1, GetHandleSize(&rect) - 1);
            size = CSize(thickness, thickness);
            rect.InflateRect(size);
        } else {
            size = CSize(1, 1);
        }
    }
    // TrackHandle clears m_sizeLast, so the first call has no previous feedback to erase.
    bool hadLast = m_sizeLast.cx > 0 || m_sizeLast.cy > 0;
    pDC->DrawDragRect(m_bFinalErase ? nullptr : &rect, size, hadLast ? &m_rectLast : nullptr, m_sizeLast);
    m_rectLast = rect;
    m_sizeLast = size;
}

void CRectTracker::AdjustRect(int nHandle, LPRECT lpRect)
{
    if (nHandle == hitMiddle)
        return;
    const HandleSides& s = kSides[nHandle];
    // A rubber band starts empty: only its direction is limited, not its size.
    CSize sizeMin = m_bRubberBand ? CSize(0, 0) : m_sizeMin;
    // Only the axes the handle moves are limited: a corner handle limits both, and a side handle
    // limits one.
    if (s.x)
        KeepSize(lpRect->left, lpRect->right, s.x, sizeMin.cx, m_bAllowInvert);
    if (s.y)
        KeepSize(lpRect->top, lpRect->bottom, s.y, sizeMin.cy, m_bAllowInvert);
}

void CRectTracker::OnChangedRect(const CRect&) {}

// A point on no part of the tracker returns FALSE before any capture, and m_rect stays unchanged.
BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo)
{
    int nHandle = HitTest(point);
    if (nHandle < 0)
        return FALSE;
    m_bAllowInvert = bAllowInvert;
    return TrackHandle(nHandle, pWnd, point, pWndClipTo);
}

// m_bRubberBand is set only around the TrackHandle call, so AdjustRect drops m_sizeMin just for
// this drag.
BOOL CRectTracker::TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert)
{
    m_bAllowInvert = bAllowInvert;
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    m_bRubberBand = TRUE;
    BOOL bChanged = TrackHandle(hitBottomRight, pWnd, point, NULL);
    m_bRubberBand = FALSE;
    CRect rect(m_rect);
    rect.NormalizeRect();
    // The emptiness test uses a normalised copy, so a drag up or left still counts. m_rect itself
    // may be left inverted when bAllowInvert is set.
    return bChanged && !rect.IsRectEmpty();
}

BOOL CRectTracker::TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo)
{
    ASSERT(nHandle >= 0 && nHandle <= hitMiddle);
    if (::GetCapture() != NULL)
        return FALSE;  // someone else is tracking the mouse
    // Pending paints are flushed first, so a later repaint cannot cover the inverting feedback and
    // leave the erase drawing on changed pixels.
    pWnd->UpdateWindow();
    if (pWndClipTo)
        pWndClipTo->UpdateWindow();

    // Kept to restore m_rect on a cancel and to decide the return value.
    const CRect rectSave = m_rect;
    const HandleSides& s = kSides[nHandle];
    // Where the mouse grabbed the moved sides, so that they keep that distance from it.
    LONG* px = SideX(m_rect, s.x);
    LONG* py = SideY(m_rect, s.y);
    // Example: right side at 100, mouse at 103 gives xDiff 3, so a move to 150 sets right to 147.
    // For the middle handle this is the offset from left and top.
    const int xDiff = px ? point.x - *px : 0;
    const int yDiff = py ? point.y - *py : 0;
    const CSize moveSize = m_rect.Size();

    // Clears the last feedback so the first DrawTrackerRect erases nothing.
    m_rectLast.SetRectEmpty();
    m_sizeLast = CSize(0, 0);
    m_bErase = m_bFinalErase = FALSE;

    // If capture cannot be taken, tracking ends with FALSE and m_rect unchanged.
    pWnd->SetCapture();
    if (::GetCapture() != pWnd->m_hWnd)
        return FALSE;
    HWND hDrawWnd = pWndClipTo ? pWndClipTo->m_hWnd : pWnd->m_hWnd;
    CDC dc;
    dc.Attach(::GetDCEx(hDrawWnd, NULL, DCX_CACHE));

    bool drawn = false;
    bool accepted = false;
    MSG msg;
    // The loop runs only while pWnd holds capture. Losing it leaves accepted false, which restores
    // rectSave.
    while (::GetCapture() == pWnd->m_hWnd) {
        // WM_QUIT ends tracking as a cancel.
        if (!::GetMessage(&msg, NULL, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);  // the loop that called us must see it too
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            const CRect rectOld = m_rect;
            // Casting to short keeps coordinates left of or above the window negative while the
            // mouse is captured.
            CPoint pt((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
            // Mouse messages addressed to another window are mapped into pWnd's client
            // coordinates.
            if (msg.hwnd != pWnd->m_hWnd)
                ::MapWindowPoints(msg.hwnd, pWnd->m_hWnd, &pt, 1);
            if (nHandle == hitMiddle) {
                m_rect.left = pt.x - xDiff;
                m_rect.top = pt.y - yDiff;
                m_rect.right = m_rect.left + moveSize.cx;
                m_rect.bottom = m_rect.top + moveSize.cy;
            } else {
                if (px)
                    *px = pt.x - xDiff;
                if (py)
                    *py = pt.y - yDiff;
            }
            AdjustRect(nHandle, &m_rect);
            bool up = msg.message == WM_LBUTTONUP;
            if (!rectOld.EqualRect(&m_rect)) {
                OnChangedRect(rectOld);
                // No feedback is drawn on the button-up, because the final erase follows at once.
                if (!up) {
                    m_bErase = FALSE;
                    DrawTrackerRect(&m_rect, pWndClipTo, &dc, pWnd);
                    drawn = true;
                }
            }
            if (up) {
                accepted = true;
                break;
            }
            continue;
        }
        // Esc and the right button cancel. Every other message is dispatched so painting and other
        // work go on.
        if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN)
            break;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }

    // Erasing happens only if feedback was drawn; m_bFinalErase makes DrawTrackerRect erase
    // without drawing anew.
    if (drawn) {
        m_bErase = m_bFinalErase = TRUE;
        DrawTrackerRect(&m_rect, pWndClipTo, &dc, pWnd);
    }
    m_bErase = m_bFinalErase = FALSE;
    ::ReleaseDC(hDrawWnd, dc.Detach());
    // Capture is released only if pWnd still holds it.
    if (::GetCapture() == pWnd->m_hWnd)
        ::ReleaseCapture();
    if (!accepted) {
        m_rect = rectSave;
        return FALSE;
    }
    // An accepted drag that ended where it started, such as a plain click, returns FALSE.
    return !rectSave.EqualRect(&m_rect);
}
