// VXTabWnd: layout of the strip, splitter, shared bars and active window; painting; splitter dragging.
#include "tabs/VXTabWnd.h"

#include "classlib/win/Gdi.h"

#include <algorithm>

// Bundles the strip height, the two scroll bar sizes and the splitter width in one value, so the
// layout functions called below and the painting here work from the same sizes.
VXTabWndMetrics VXTabWnd::Metrics() const
{
    VXTabWndMetrics m = {m_cyTabStrip, m_cxVScroll, m_cyHScroll, m_nSplitterWidth};
    return m;
}

// The result depends on whether the active window has WS_VSCROLL, so it changes when a tab with a
// different style becomes active.
void VXTabWnd::GetInsideRect(CRect& rect) const
{
    CRect rcClient;
    GetClientRect(&rcClient);
    rect = VXTabWndInsideRect(rcClient, Metrics(), ActiveUses(WS_VSCROLL));
}

// Uses m_nSplitterPos, the position the last RecalcLayout settled on after limiting, not
// m_nSplitterWanted.
void VXTabWnd::GetSplitterRect(CRect& rect) const
{
    CRect rcInside;
    GetInsideRect(rcInside);
    rect = VXTabWndSplitterRect(rcInside, m_nSplitterPos, Metrics());
}

// A scroll bar squeezed below 2 pixels in either direction gets WS_BORDER, and loses it again once
// it is larger; for example a bar given 1 by 300 pixels gains the border. A window already at rc,
// compared in this window's client coordinates, is not moved at all.
void VXTabWnd::PlaceWindow(HDWP& hdwp, CWnd* pWnd, const RECT& rc, BOOL bScrollBar, UINT nExtraFlags)
{
    ASSERT(pWnd != NULL && pWnd->m_hWnd != NULL);
    if (pWnd == NULL || pWnd->m_hWnd == NULL)
        return;
    int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    if (bScrollBar) {
        DWORD dwStyle = pWnd->GetStyle();
        DWORD dwNew = (cx < 2 || cy < 2) ? (dwStyle | WS_BORDER) : (dwStyle & ~(DWORD)WS_BORDER);
        if (dwNew != dwStyle)
            ::SetWindowLongPtr(pWnd->m_hWnd, GWL_STYLE, (LONG_PTR)dwNew);
    }
    CRect rcOld;
    pWnd->GetWindowRect(&rcOld);
    ScreenToClient(&rcOld);
    if (rcOld == CRect(rc))
        return;
    UINT nFlags = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOCOPYBITS | nExtraFlags;
    // DeferWindowPos returns NULL on failure, and hdwp is a reference, so this and every later
    // PlaceWindow call of the same layout falls through to SetWindowPos.
    if (hdwp != NULL)
        hdwp = ::DeferWindowPos(hdwp, pWnd->m_hWnd, NULL, rc.left, rc.top, cx, cy, nFlags);
    if (hdwp == NULL)  // the deferral failed: place the rest at once
        ::SetWindowPos(pWnd->m_hWnd, NULL, rc.left, rc.top, cx, cy, nFlags);
}

void VXTabWnd::RecalcLayout()
{
    if (m_hWnd == NULL || m_pTabCtrl == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    BOOL bH = ActiveUses(WS_HSCROLL), bV = ActiveUses(WS_VSCROLL);
    // VXLayoutTabWnd limits the wanted splitter position; the limited result is kept as
    // m_nSplitterPos while the wanted one stays for the next layout.
    VXTabWndLayout lay = VXLayoutTabWnd(rcClient, m_nSplitterWanted, Metrics(), bH, bV);
    m_nSplitterPos = lay.nSplitterPos;
    if (bH && !m_bFirstSize && !m_bSplitterPlaced && rcClient.Width() > 0) {
        // The first layout with a horizontal bar places the splitter for good (left of a vertical bar).
        m_nSplitterWanted = m_nSplitterPos;
        m_bSplitterPlaced = TRUE;
    }
    // While the splitter is dragged, only the horizontal bar and the strip move. The vertical bar
    // and the active window wait until the drag ends, when OnLButtonUp or OnCaptureChanged lays
    // out again.
    HDWP hdwp = ::BeginDeferWindowPos(m_bTracking ? 2 : 4);
    if (bH)
        PlaceWindow(hdwp, SharedBar(SB_HORZ), lay.rcHScroll, TRUE, 0);
    // The strip is placed without a redraw because OnSize and MoveSplitterTo invalidate it
    // themselves.
    PlaceWindow(hdwp, m_pTabCtrl, lay.rcStrip, FALSE, SWP_NOREDRAW);
    if (!m_bTracking) {
        if (bV)
            PlaceWindow(hdwp, SharedBar(SB_VERT), lay.rcVScroll, TRUE, 0);
        if (m_pActiveWnd != NULL)
            PlaceWindow(hdwp, m_pActiveWnd, lay.rcInside, FALSE, 0);
    }
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
}

void VXTabWnd::OnSize(UINT nType, int cx, int cy)
{
    VXTabWndBase::OnSize(nType, cx, cy);
    // A minimised or empty client area leaves the splitter and the layout untouched.
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0)
        return;
    BOOL bH = ActiveUses(WS_HSCROLL);
    const BOOL bFirstSize = m_bFirstSize;
    if (bH) {
        m_nSplitterPos = VXSplitterPosOnSize(bFirstSize, m_nSplitterWanted, cx);
        if (bFirstSize)
            m_nSplitterWanted = m_nSplitterPos;
        m_bFirstSize = FALSE;
    } else if (bFirstSize) {
        CRect rcInside;
        GetInsideRect(rcInside);
        m_nSplitterPos = m_nSplitterWanted = rcInside.Width();
        m_bFirstSize = FALSE;
    }
    RecalcLayout();
    if (m_pTabCtrl != NULL && m_pTabCtrl->m_hWnd != NULL)
        m_pTabCtrl->Invalidate(TRUE);
    // The splitter is invalidated after the layout, so its columns are painted again at their new
    // place.
    if (bH) {
        CRect rcSplitter;
        GetSplitterRect(rcSplitter);
        InvalidateRect(&rcSplitter, TRUE);
    }
}

void VXTabWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClip;
    dc.GetClipBox(&rcClip);
    if (m_pTabCtrl != NULL && m_pTabCtrl->m_hWnd != NULL) {
        // The clip box is mapped into the strip's coordinates, so the strip repaints the part of
        // this window that is being painted.
        MapWindowPoints(m_pTabCtrl, &rcClip);
        m_pTabCtrl->InvalidateRect(&rcClip, TRUE);
    }
    if (!ActiveUses(WS_HSCROLL))
        return;
    CRect rc;
    GetSplitterRect(rc);
    // Always five columns, whatever the splitter width says.
    const COLORREF colours[5] = {RGB(0, 0, 0), ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNFACE),
                                 ::GetSysColor(COLOR_BTNSHADOW), RGB(0, 0, 0)};
    // ExtTextOut with ETO_OPAQUE fills with the background colour, so each column sets it and the
    // old colour is restored afterwards.
    COLORREF clrOld = dc.GetBkColor();
    for (int i = 0; i < 5; ++i) {
        CRect rcColumn(rc.left + i, rc.top, rc.left + i + 1, rc.bottom);
        dc.SetBkColor(colours[i]);
        dc.ExtTextOut(rcColumn.left, rcColumn.top, ETO_OPAQUE, &rcColumn, "", 0, NULL);
    }
    dc.SetBkColor(clrOld);
}

BOOL VXTabWnd::OnEraseBkgnd(CDC* pDC)
{
    // Returning FALSE without an active window leaves the background marked as not erased.
    if (m_pActiveWnd == NULL)
        return FALSE;
    if (!ActiveUses(WS_HSCROLL | WS_VSCROLL))
        return TRUE;
    CRect rcClient;
    GetClientRect(&rcClient);
    // When the active window uses a bar, a band m_cxVScroll wide along the right edge is filled
    // with the button face colour.
    CRect rcBand(rcClient.right - m_cxVScroll, rcClient.top, rcClient.right, rcClient.bottom);
    COLORREF clrOld = pDC->SetBkColor(::GetSysColor(COLOR_BTNFACE));
    pDC->ExtTextOut(rcBand.left, rcBand.top, ETO_OPAQUE, &rcBand, "", 0, NULL);
    pDC->SetBkColor(clrOld);
    return TRUE;
}

BOOL VXTabWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // m_bOverSplitter comes from the last OnMouseMove; the base class still handles the message
    // afterwards.
    if (nHitTest == HTCLIENT && pWnd == this && m_bOverSplitter && m_hSplitCursor != NULL)
        ::SetCursor(m_hSplitCursor);
    return VXTabWndBase::OnSetCursor(pWnd, nHitTest, message);
}

void VXTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (ActiveUses(WS_HSCROLL)) {
        // The move is handled first so the splitter hit state is current. m_nTrackOffset keeps the
        // grip point: a press at x 203 on a splitter whose left edge is 200 gives 3.
        OnMouseMove(nFlags, point);
        CRect rcSplitter;
        GetSplitterRect(rcSplitter);
        if (rcSplitter.PtInRect(point)) {
            SetCapture();
            m_bTracking = TRUE;
            m_nTrackOffset = point.x - rcSplitter.left;
            return;
        }
    }
    VXTabWndBase::OnLButtonDown(nFlags, point);
}

void VXTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTracking) {
        m_bTracking = FALSE;  // before the release, so the capture change finds the drag over
        ::ReleaseCapture();
        RecalcLayout();
    }
    VXTabWndBase::OnLButtonUp(nFlags, point);
}

void VXTabWnd::OnCaptureChanged(CWnd* pWnd)
{
    // Another window took the mouse: the drag ends where it is.
    if (m_bTracking) {
        m_bTracking = FALSE;
        RecalcLayout();
    }
    VXTabWndBase::OnCaptureChanged(pWnd);
}

void VXTabWnd::MoveSplitterTo(int x)
{
    int nOld = m_nSplitterPos;
    // The pointer x, less the grip offset, becomes the wanted position. RecalcLayout then limits
    // it.
    m_nSplitterWanted = VXSplitterDragPos(x, m_nTrackOffset);
    RecalcLayout();
    m_nSplitterWanted = m_nSplitterPos;  // the user wants it where the limits let it stand
    m_bSplitterPlaced = TRUE;
    // The strip is invalidated from the old position to the new one plus the splitter width: for
    // example, old 200, new 180 and width 5 give columns 180 to 205. UpdateWindow paints this at
    // once during the drag.
    int nLeft = std::min(nOld, m_nSplitterPos), nRight = std::max(nOld, m_nSplitterPos) + m_nSplitterWidth;
    CRect rcStrip(nLeft, 0, nRight, m_cyTabStrip);
    m_pTabCtrl->InvalidateRect(&rcStrip, TRUE);
    CRect rcSplitter;
    GetSplitterRect(rcSplitter);
    InvalidateRect(&rcSplitter, TRUE);
    UpdateWindow();
}

void VXTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // During a drag, each move to a new x repositions the splitter and skips the base handling.
    if (m_bTracking && point.x != m_nSplitterPos) {
        MoveSplitterTo(point.x);
        return;
    }
    if (ActiveUses(WS_HSCROLL)) {
        CRect rcSplitter;
        GetSplitterRect(rcSplitter);
        m_bOverSplitter = rcSplitter.PtInRect(point);
    }
    VXTabWndBase::OnMouseMove(nFlags, point);
}
