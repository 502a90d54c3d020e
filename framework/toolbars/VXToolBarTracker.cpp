// VXToolBarTracker: middle-handle tracking clipped to the desktop, with a frame that is not inflated.
#include "toolbars/VXToolBarTracker.h"

#include <algorithm>

BOOL VXToolBarTracker::Track(CWnd* pWnd, int x, int y)
{
    // With inversion off, the rectangle cannot be dragged inside out; clipping to the desktop lets
    // it move anywhere on the screen.
    m_bAllowInvert = FALSE;
    return TrackHandle(hitMiddle, pWnd, CPoint(x, y), CWnd::GetDesktopWindow());
}

void VXToolBarTracker::DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd)
{
    CRect rect(*lpRect);
    rect.NormalizeRect();
    if (pWndClipTo != nullptr)
        ::MapWindowPoints(pWnd->GetSafeHwnd(), pWndClipTo->GetSafeHwnd(), reinterpret_cast<LPPOINT>(&rect), 2);
    CSize size(0, 0);
    if (!m_bFinalErase) {
        // The frame is the handle size less one, never below 1, so a handle size of 4 gives a
        // 3-pixel frame; on the final erase the size is 0 and no new rectangle is drawn.
        const int nThickness = std::max(1, GetHandleSize(&rect) - 1);
        size = CSize(nThickness, nThickness);
    }
    // The previous rectangle is erased only if one was drawn, meaning the last size is nonzero.
    const BOOL bHadLast = m_sizeLast.cx > 0 || m_sizeLast.cy > 0;
    pDC->DrawDragRect(m_bFinalErase ? nullptr : static_cast<LPCRECT>(&rect), size, bHadLast ? &m_rectLast : nullptr,
                      m_sizeLast);
    m_rectLast = rect;
    m_sizeLast = size;
}
