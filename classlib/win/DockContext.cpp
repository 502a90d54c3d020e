// CDockContext: dragging a bar over the frame's dock bars (XOR feedback on the desktop), docking or
// floating it on release, and toggling it between its dock place and its floating place.
#include "classlib/win/DockContext.h"

#include "classlib/win/Gdi.h"
#include "classlib/win/MiniFrame.h"

namespace {
// Checks run in the order top, bottom, left, right, so a style with several alignment bits maps to
// the first one that matches. A style with none gives 0, and GetDockBar treats 0 as no dock bar.
UINT DockBarIdForStyle(DWORD dwStyle)
{
    if (dwStyle & CBRS_ALIGN_TOP)
        return AFX_IDW_DOCKBAR_TOP;
    if (dwStyle & CBRS_ALIGN_BOTTOM)
        return AFX_IDW_DOCKBAR_BOTTOM;
    if (dwStyle & CBRS_ALIGN_LEFT)
        return AFX_IDW_DOCKBAR_LEFT;
    if (dwStyle & CBRS_ALIGN_RIGHT)
        return AFX_IDW_DOCKBAR_RIGHT;
    return 0;
}
}  // namespace

CDockContext::CDockContext(CControlBar* pBar)
    : m_ptLast(0, 0), m_rectLast(0, 0, 0, 0), m_sizeLast(0, 0), m_bDitherLast(FALSE), m_rectDragHorz(0, 0, 0, 0),
      m_rectDragVert(0, 0, 0, 0), m_rectFrameDragHorz(0, 0, 0, 0), m_rectFrameDragVert(0, 0, 0, 0), m_pBar(pBar),
      m_pDockSite(pBar->m_pDockSite), m_dwDockStyle(0), m_dwOverDockStyle(0), m_dwStyle(0), m_bFlip(FALSE),
      m_bForceFrame(FALSE), m_pDC(nullptr), m_bDragging(FALSE), m_nHitTest(HTNOWHERE), m_uMRUDockID(0),
      m_rectMRUDockPos(0, 0, 0, 0), m_dwMRUFloatStyle(0), m_ptMRUFloatPos(0, 0), m_ptStart(0, 0)
{
}

CDockContext::~CDockContext()
{
    // Releases any screen DC left over from a drag. The bar is then taken out of its dock bar, but
    // only while that dock bar's window still exists.
    CancelLoop();
    if (m_pBar && m_pBar->m_pDockBar) {
        if (m_pBar->m_pDockBar->m_hWnd)
            m_pBar->m_pDockBar->RemoveControlBar(m_pBar, -1, 0);
        m_pBar->m_pDockBar = nullptr;
    }
}

void CDockContext::InitLoop()
{
    m_dwDockStyle = m_pBar->m_dwDockStyle;
    m_dwStyle = m_pBar->m_dwStyle & CBRS_ALIGN_ANY;
    ASSERT(m_dwStyle != 0);
    if (!m_pDockSite)
        m_pDockSite = m_pBar->m_pDockSite;
    m_rectLast.SetRectEmpty();
    m_sizeLast = CSize(0, 0);
    m_bDitherLast = FALSE;
    m_bFlip = FALSE;
    m_bForceFrame = FALSE;
    m_dwOverDockStyle = 0;
    if (!m_pDC) {
        // The DC covers the whole screen, so the feedback can be drawn over any window. It lives
        // until CancelLoop releases it.
        m_pDC = new CDC;
        m_pDC->Attach(::GetDC(NULL));
    }
}

void CDockContext::CancelLoop()
{
    // Does nothing when no drag loop is active, so calling it more than once has no further
    // effect.
    if (!m_pDC)
        return;
    // Erases the last XOR rectangle while the DC is still held.
    DrawFocusRect(TRUE);
    if (::GetCapture() == m_pBar->GetSafeHwnd())
        ::ReleaseCapture();
    ::ReleaseDC(NULL, m_pDC->Detach());
    delete m_pDC;
    m_pDC = nullptr;
}

void CDockContext::StartDrag(CPoint pt)
{
    InitLoop();
    m_bDragging = TRUE;
    CRect rect;
    m_pBar->GetWindowRect(&rect);
    m_ptLast = pt;
    m_ptStart = pt;
    // Four candidate outlines are anchored at the bar's top-left corner: docked horizontal, docked
    // vertical, floating, and floating turned on its side (cx and cy swapped). The two floating
    // outlines are grown by the mini frame's borders.
    CSize sizeHorz = m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_HORZDOCK);
    CSize sizeVert = m_pBar->CalcDynamicLayout(0, LM_VERTDOCK);
    CSize sizeFloat = m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_MRUWIDTH);
    m_rectDragHorz = CRect(rect.TopLeft(), sizeHorz);
    m_rectDragVert = CRect(rect.TopLeft(), sizeVert);
    m_rectFrameDragHorz = CRect(rect.TopLeft(), sizeFloat);
    m_rectFrameDragVert = CRect(rect.TopLeft(), CSize(sizeFloat.cy, sizeFloat.cx));
    CMiniFrameWnd::CalcBorders(&m_rectFrameDragHorz, WS_THICKFRAME | WS_CAPTION, WS_EX_TOOLWINDOW);
    CMiniFrameWnd::CalcBorders(&m_rectFrameDragVert, WS_THICKFRAME | WS_CAPTION, WS_EX_TOOLWINDOW);
    m_dwOverDockStyle = CanDock();
    DrawFocusRect();
    // Blocks in Track's message loop until the drag ends or is cancelled.
    Track();
}

void CDockContext::Move(CPoint pt)
{
    // All four outlines move by the same delta, so they keep their offset from the cursor.
    CPoint ptOffset = pt - m_ptLast;
    m_rectDragHorz.OffsetRect(ptOffset);
    m_rectDragVert.OffsetRect(ptOffset);
    m_rectFrameDragHorz.OffsetRect(ptOffset);
    m_rectFrameDragVert.OffsetRect(ptOffset);
    m_ptLast = pt;
    m_dwOverDockStyle = m_bForceFrame ? 0 : CanDock();
    DrawFocusRect();
}

void CDockContext::OnKey(int nChar, BOOL bDown)
{
    // Ctrl forces floating feedback and Shift flips the floating orientation. Each key is tracked
    // on both key down and key up.
    if (nChar == VK_CONTROL)
        UpdateState(&m_bForceFrame, bDown);
    if (nChar == VK_SHIFT)
        UpdateState(&m_bFlip, bDown);
}

void CDockContext::UpdateState(BOOL* pFlag, BOOL bNewValue)
{
    // Redraws only when the flag actually changes, which keeps auto-repeated key-down messages
    // from redrawing.
    if (*pFlag == bNewValue)
        return;
    *pFlag = bNewValue;
    m_dwOverDockStyle = m_bForceFrame ? 0 : CanDock();
    DrawFocusRect();
}

DWORD CDockContext::CanDock()
{
    if (!m_pDockSite)
        return 0;
    // The horizontal outline is tried first, so where both orientations would fit, horizontal
    // docking wins.
    DWORD dwDock = m_pDockSite->CanDock(m_rectDragHorz, m_dwDockStyle & ~CBRS_ORIENT_VERT);
    if (dwDock == 0)
        dwDock = m_pDockSite->CanDock(m_rectDragVert, m_dwDockStyle & ~CBRS_ORIENT_HORZ);
    return dwDock;
}

CDockBar* CDockContext::GetDockBar(DWORD dwOverDockStyle)
{
    UINT nID = DockBarIdForStyle(dwOverDockStyle);
    return nID && m_pDockSite ? dynamic_cast<CDockBar*>(m_pDockSite->GetControlBar(nID)) : nullptr;
}

void CDockContext::DrawFocusRect(BOOL bRemoveRect)
{
    if (!m_pDC)
        return;
    // The feedback is drawn with XOR, so drawing the last rectangle again erases exactly what was drawn.
    if (!m_rectLast.IsRectEmpty())
        ::DrawFocusRect(m_pDC->m_hDC, &m_rectLast);
    m_rectLast.SetRectEmpty();
    if (bRemoveRect)
        return;
    CRect rect;
    if (m_dwOverDockStyle & CBRS_ORIENT_VERT)
        rect = m_rectDragVert;
    else if (m_dwOverDockStyle & CBRS_ORIENT_HORZ)
        rect = m_rectDragHorz;
    else
        rect = (m_dwStyle & CBRS_ORIENT_VERT) && !(m_dwStyle & CBRS_ORIENT_HORZ) ? m_rectFrameDragVert : m_rectFrameDragHorz;
    ::DrawFocusRect(m_pDC->m_hDC, &rect);
    m_rectLast = rect;
    m_sizeLast = rect.Size();
    // The flag records whether the last outline drawn was a floating one (not over a dock bar).
    m_bDitherLast = m_dwOverDockStyle == 0;
}

BOOL CDockContext::Track()
{
    m_pBar->SetCapture();
    // Losing capture to another window ends the loop, and the DC is released below.
    while (::GetCapture() == m_pBar->m_hWnd) {
        MSG msg;
        if (!::GetMessage(&msg, NULL, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        switch (msg.message) {
        case WM_LBUTTONUP:
            EndDrag();
            return TRUE;
        case WM_MOUSEMOVE: {
            // The coordinates are client-relative to msg.hwnd. The short casts keep negative
            // values before they are converted to screen coordinates.
            CPoint pt((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
            ::ClientToScreen(msg.hwnd, &pt);
            Move(pt);
            break;
        }
        case WM_KEYDOWN:
        case WM_KEYUP:
            // Escape cancels on either key down or key up.
            if (msg.wParam == VK_ESCAPE) {
                CancelLoop();
                return FALSE;
            }
            OnKey((int)msg.wParam, msg.message == WM_KEYDOWN);
            break;
        case WM_RBUTTONDOWN:
            CancelLoop();
            return FALSE;
        default:
            ::DispatchMessage(&msg);
            break;
        }
    }
    CancelLoop();
    return FALSE;
}

void CDockContext::EndDrag()
{
    // The XOR outline is erased before any window moves, so no stale feedback is left on the
    // screen.
    CancelLoop();
    if (m_dwOverDockStyle != 0) {
        CDockBar* pDockBar = GetDockBar(m_dwOverDockStyle);
        ASSERT(pDockBar != nullptr);
        if (!pDockBar)
            return;
        CRect rect = (m_dwOverDockStyle & CBRS_ORIENT_VERT) ? m_rectDragVert : m_rectDragHorz;
        m_uMRUDockID = (UINT)pDockBar->GetDlgCtrlID();
        // The dock position is kept in the dock bar's client coordinates; ToggleDocking converts
        // it back to screen coordinates.
        m_rectMRUDockPos = rect;
        pDockBar->ScreenToClient(&m_rectMRUDockPos);
        m_pDockSite->DockControlBar(m_pBar, pDockBar, &rect);
        m_pDockSite->RecalcLayout();
        return;
    }
    // The bar's horizontal state is XORed with the flip. For example, a top-docked bar dragged
    // with Shift held floats vertically, with CBRS_ALIGN_LEFT and the vertical frame outline.
    BOOL bHorz = ((m_dwStyle & CBRS_ORIENT_HORZ) != 0) != (m_bFlip != FALSE);
    m_dwMRUFloatStyle = (bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT) | (m_dwDockStyle & CBRS_FLOAT_MULTI);
    m_ptMRUFloatPos = bHorz ? m_rectFrameDragHorz.TopLeft() : m_rectFrameDragVert.TopLeft();
    m_pDockSite->FloatControlBar(m_pBar, m_ptMRUFloatPos, m_dwMRUFloatStyle);
}

void CDockContext::ToggleDocking()
{
    if (!m_pDockSite)
        m_pDockSite = m_pBar->m_pDockSite;
    if (!m_pDockSite)
        return;
    if (m_pBar->IsFloating()) {
        // Back to where it was docked last.
        CDockBar* pDockBar = m_uMRUDockID ? dynamic_cast<CDockBar*>(m_pDockSite->GetControlBar(m_uMRUDockID)) : nullptr;
        if (!pDockBar)
            pDockBar = GetDockBar(m_pBar->m_dwDockStyle);
        if (!pDockBar)
            return;
        CRect rect = m_rectMRUDockPos;
        pDockBar->ClientToScreen(&rect);
        // The remembered rectangle is passed only when a dock bar id was recorded. Otherwise the
        // bar goes to the default place on the dock bar found from its dock style.
        m_pDockSite->ReDockControlBar(m_pBar, pDockBar, m_uMRUDockID ? &rect : nullptr);
        m_pDockSite->RecalcLayout();
        return;
    }
    // Records where the bar is docked now, so the next toggle can bring it back there.
    if (m_pBar->m_pDockBar) {
        m_uMRUDockID = (UINT)m_pBar->m_pDockBar->GetDlgCtrlID();
        m_pBar->GetWindowRect(&m_rectMRUDockPos);
        m_pBar->m_pDockBar->ScreenToClient(&m_rectMRUDockPos);
    }
    CPoint ptFloat = m_ptMRUFloatPos;
    // (0,0) is taken to mean that no floating position was recorded yet, so the bar floats where
    // it currently is.
    if (ptFloat == CPoint(0, 0)) {
        CRect rect;
        m_pBar->GetWindowRect(&rect);
        ptFloat = rect.TopLeft();
    }
    DWORD dwStyle = m_dwMRUFloatStyle ? m_dwMRUFloatStyle : (CBRS_ALIGN_TOP | (m_pBar->m_dwDockStyle & CBRS_FLOAT_MULTI));
    m_pDockSite->FloatControlBar(m_pBar, ptFloat, dwStyle);
}
