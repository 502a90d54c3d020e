// VXDockContext: the move and resize loops of a framework bar, with drop feedback from VXDockBars, and
// the toggles between docked, floating and floating inside the main window.
#include "docking/VXDockContext.h"

#include "classlib/win/MiniFrame.h"
#include "docking/DockDropRect.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBar.h"
#include "docking/VXDockBar.h"
#include "docking/VXTrackLoop.h"

#include <cstdlib>

namespace {

// Within this many pixels (horizontal plus vertical) of the press, a floating bar is not docked.
const int FLOAT_DEAD_ZONE = 4;

BOOL IsSideDockBarID(UINT nID)
{
    return nID >= AFX_IDW_DOCKBAR_TOP && nID <= AFX_IDW_DOCKBAR_BOTTOM;
}

int Distance(CPoint a, CPoint b)
{
    // A city-block distance: from (10,10) to (13,11) it is 3 + 1 = 4.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Moves the outline so that it holds the point.
void HoldPoint(CRect& rect, CPoint pt)
{
    // A point past the right or bottom edge shifts the outline a further cxBorder2, so the point
    // ends inside it rather than on its edge; for left 100, right 200 and x 250 the offset is 50
    // plus cxBorder2.
    if (pt.x < rect.left)
        rect.OffsetRect(pt.x - rect.left, 0);
    else if (pt.x > rect.right)
        rect.OffsetRect(pt.x - rect.right + g_AuxData.cxBorder2, 0);
    if (pt.y < rect.top)
        rect.OffsetRect(0, pt.y - rect.top);
    else if (pt.y > rect.bottom)
        rect.OffsetRect(0, pt.y - rect.bottom + g_AuxData.cxBorder2);
}

// A floating frame's outline around a bar outline.
void GrowToFrame(CRect& rect)
{
    // The mini-frame's borders and small caption are added around the bar rectangle, then the
    // outline is pulled in by the double-border size on each side.
    CMiniFrameWnd::CalcBorders(&rect, WS_THICKFRAME | WS_CAPTION, WS_EX_TOOLWINDOW);
    rect.DeflateRect(g_AuxData.cxBorder2, g_AuxData.cyBorder2);
}

// Corner codes count for both of their edges: HTTOPLEFT is both a left and a top hit.
BOOL HitsLeft(int nHit) { return nHit == HTLEFT || nHit == HTTOPLEFT || nHit == HTBOTTOMLEFT; }
BOOL HitsRight(int nHit) { return nHit == HTRIGHT || nHit == HTTOPRIGHT || nHit == HTBOTTOMRIGHT; }
BOOL HitsTop(int nHit) { return nHit == HTTOP || nHit == HTTOPLEFT || nHit == HTTOPRIGHT; }
BOOL HitsBottom(int nHit) { return nHit == HTBOTTOM || nHit == HTBOTTOMLEFT || nHit == HTBOTTOMRIGHT; }

}  // namespace

VXDockContext::VXDockContext(CControlBar* pBar)
    : CDockContext(pBar), m_rectLastDrop(0, 0, 0, 0), m_ptDragStart(0, 0), m_ptLastDrop(0, 0), m_nLastDropRow(-1),
      m_pLastDropDockBar(nullptr), m_bPrevFloating(FALSE)
{
    // The smallest floating size is one menu-button width plus frame and border on both sides
    // across, and a small caption plus frame and border on both sides down.
    m_sizeMinFloat = CSize(::GetSystemMetrics(SM_CXMENUSIZE) + 2 * ::GetSystemMetrics(SM_CXFRAME) +
                               2 * ::GetSystemMetrics(SM_CXBORDER),
                           ::GetSystemMetrics(SM_CYSMCAPTION) + 2 * ::GetSystemMetrics(SM_CYFRAME) +
                               2 * ::GetSystemMetrics(SM_CYBORDER));
    // The largest floating size is the full-screen client area.
    m_sizeMaxFloat = CSize(::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN));
    // No float place yet: a first toggle floats the bar at its dock place, a first "Float In Main Window"
    // lets the frame place the child.
    m_ptMRUFloatPos = CPoint(-1, -1);
}

VXDockContext::~VXDockContext()
{
    // Any running loop is ended first, so its drawing and mouse capture are released before the
    // bar is detached.
    CancelLoop();
    if (m_pBar == nullptr || m_pBar->m_pDockBar == nullptr)
        return;
    CDockBar* pDockBar = m_pBar->m_pDockBar;
    // Without its context the bar counts as going away: no layout is asked for and no frame destroyed.
    CDockContext* pSelf = m_pBar->m_pDockContext;
    m_pBar->m_pDockContext = nullptr;
    // The bar is removed only while its dock bar's window exists and still lists it; a VXDockBar
    // uses its own two-argument removal.
    if (pDockBar->m_hWnd && pDockBar->FindBar(m_pBar) >= 0) {
        if (auto* pVXDockBar = dynamic_cast<VXDockBar*>(pDockBar))
            pVXDockBar->RemoveControlBar(m_pBar, -1);
        else
            pDockBar->RemoveControlBar(m_pBar, -1, 0);
    }
    m_pBar->m_pDockContext = pSelf;
    // Afterwards the bar refers to no dock bar.
    m_pBar->m_pDockBar = nullptr;
}

VXDockingFrame* VXDockContext::FrameOps() const
{
    // Null when the dock site is not a VXDockingFrame, which sends the callers below to the class
    // library's own operations.
    return dynamic_cast<VXDockingFrame*>(m_pDockSite);
}

void VXDockContext::SetPrompt(UINT nID)
{
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_SETMESSAGESTRING, nID);
}

// ---- moving ----

void VXDockContext::StartDrag(CPoint pt)
{
    ASSERT(m_pBar != nullptr && m_pBar->m_hWnd != nullptr);
    // m_bDragging tells Track whether mouse moves and the button release belong to a move or a
    // resize.
    m_bDragging = TRUE;
    m_ptDragStart = pt;
    m_nLastDropRow = -1;
    // The previous drop feedback is forgotten, so the first drop rectangle of this drag starts
    // fresh.
    m_pLastDropDockBar = nullptr;
    SetPrompt(VX_IDS_PREVENT_DOCKING);
    // The base class's InitLoop resets the tracking state and gets the screen DC that
    // DrawFocusRect draws on; it has to run before any outline is drawn.
    InitLoop();

    CRect rect;
    m_pBar->GetWindowRect(&rect);
    const DWORD dwStyle = m_pBar->m_dwStyle;
    if (dwStyle & CBRS_SIZE_DYNAMIC) {
        // A dynamic bar's docked outlines come from a length of 0 in each orientation; both
        // floating outlines use its most recently used floating width.
        m_rectDragHorz = CRect(rect.TopLeft(), m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_HORZDOCK));
        m_rectDragVert = CRect(rect.TopLeft(), m_pBar->CalcDynamicLayout(0, LM_VERTDOCK));
        m_rectFrameDragHorz = m_rectFrameDragVert = CRect(rect.TopLeft(), m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_MRUWIDTH));
    } else if (dwStyle & CBRS_SIZE_FIXED) {
        // A fixed-size bar asks with a length of -1 and floats with the same outlines it would
        // dock with.
        m_rectDragHorz = CRect(rect.TopLeft(), m_pBar->CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK));
        m_rectDragVert = CRect(rect.TopLeft(), m_pBar->CalcDynamicLayout(-1, LM_VERTDOCK));
        m_rectFrameDragHorz = m_rectDragHorz;
        m_rectFrameDragVert = m_rectDragVert;
    } else {
        // Otherwise the bar's own window is the outline for its current orientation, and the other
        // outline is centred across the cursor: a horizontal bar 24 pixels high with the cursor at
        // x 300 gets a vertical outline from x 288.
        if (dwStyle & CBRS_ORIENT_HORZ) {
            m_rectDragHorz = rect;
            m_rectDragVert = CRect(CPoint(pt.x - rect.Height() / 2, rect.top), m_pBar->CalcDynamicLayout(-1, LM_VERTDOCK));
        } else {
            m_rectDragVert = rect;
            m_rectDragHorz = CRect(CPoint(rect.left, pt.y - rect.Width() / 2),
                                   m_pBar->CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK));
        }
        m_rectFrameDragHorz = m_rectDragHorz;
        m_rectFrameDragVert = m_rectDragVert;
    }
    GrowToFrame(m_rectFrameDragHorz);
    GrowToFrame(m_rectFrameDragVert);
    // Every outline is shifted to contain the press point, so it stays under the mouse even when
    // its calculated size leaves the point outside.
    for (CRect* pRect : {&m_rectDragHorz, &m_rectDragVert, &m_rectFrameDragHorz, &m_rectFrameDragVert})
        HoldPoint(*pRect, pt);

    m_ptLast = pt;
    // m_ptLast must be set before CanDock, whose vertical test checks it against the dock bar;
    // Move with no offset then draws the first outline and Track runs the loop until the drop or a
    // cancel.
    m_dwOverDockStyle = CanDock();
    Move(pt);
    Track();
}

void VXDockContext::Move(CPoint pt)
{
    // All four outlines move together by the cursor's travel since the last event.
    const CPoint offset = pt - m_ptLast;
    for (CRect* pRect : {&m_rectDragHorz, &m_rectDragVert, &m_rectFrameDragHorz, &m_rectFrameDragVert})
        pRect->OffsetRect(offset);
    m_ptLast = pt;
    // While Ctrl is held m_bForceFrame is set and the bar shows only the floating outline.
    m_dwOverDockStyle = m_bForceFrame ? 0 : CanDock();
    DrawFocusRect(FALSE);
}

DWORD VXDockContext::SiteCanDock(const CRect& rect, DWORD dwDockStyle, CDockBar** ppDockBar) const
{
    // The sides are tried top, bottom, left, right and the first match wins, so an outline meeting
    // both the top and left catch areas docks at the top.
    static const struct {
        UINT nID;
        DWORD dwStyle;
    } kSides[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP},
                  {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM},
                  {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT},
                  {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT}};
    CRect rcClient;
    m_pDockSite->GetClientRect(&rcClient);
    m_pDockSite->ClientToScreen(&rcClient);
    for (const auto& side : kSides) {
        if (!(dwDockStyle & side.dwStyle))
            continue;
        auto* pDockBar = dynamic_cast<CDockBar*>(m_pDockSite->GetControlBar(side.nID));
        // Dock bars that do not exist or are hidden cannot take the bar.
        if (pDockBar == nullptr || !pDockBar->IsWindowVisible())
            continue;
        CRect rcDock;
        pDockBar->GetWindowRect(&rcDock);
        CRect rcHit;
        if (rcHit.IntersectRect(DockCatchRect(DockSideFromStyle(side.dwStyle), rcDock, rcClient), &rect)) {
            if (ppDockBar)
                *ppDockBar = pDockBar;
            return side.dwStyle;
        }
    }
    return 0;
}

DWORD VXDockContext::CanDock()
{
    if (m_pDockSite == nullptr)
        return 0;
    BOOL bHorz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    // Shift (m_bFlip) swaps the orientation the bar is tried in.
    if (m_bFlip)
        bHorz = !bHorz;
    // Removing the vertical-orientation bits leaves only the top and bottom sides the bar allows;
    // the next line keeps only left and right.
    const DWORD dwHorzSides = m_dwDockStyle & ~CBRS_ORIENT_VERT;
    const DWORD dwVertSides = m_dwDockStyle & ~CBRS_ORIENT_HORZ;
    DWORD dwDock = 0;
    if (bHorz && (m_dwDockStyle & CBRS_ORIENT_HORZ)) {
        dwDock = SiteCanDock(m_rectDragHorz, dwHorzSides);
    } else if (m_dwDockStyle & CBRS_ORIENT_VERT) {
        CDockBar* pDockBar = nullptr;
        dwDock = SiteCanDock(m_rectDragVert, dwVertSides, &pDockBar);
        if (dwDock != 0 && pDockBar != nullptr) {
            CRect rectDock;
            pDockBar->GetWindowRect(&rectDock);
            if (!rectDock.PtInRect(m_ptLast))
                dwDock = 0;  // a vertical outline only docks with the cursor over the dock bar
        }
    }
    // Without Shift and with no match, both outlines are tested against the same sides and docking
    // is accepted only when they agree: a vertical outline meeting the top while the horizontal
    // one meets nothing gives 0.
    if (!m_bFlip && dwDock == 0) {
        if (m_dwDockStyle & CBRS_ORIENT_HORZ) {
            DWORD dwA = SiteCanDock(m_rectDragVert, dwHorzSides);
            DWORD dwB = SiteCanDock(m_rectDragHorz, dwHorzSides);
            dwDock = dwA == dwB ? dwA : 0;
        }
        if (dwDock == 0 && (m_dwDockStyle & CBRS_ORIENT_VERT)) {
            DWORD dwA = SiteCanDock(m_rectDragHorz, dwVertSides);
            DWORD dwB = SiteCanDock(m_rectDragVert, dwVertSides);
            dwDock = dwA == dwB ? dwA : 0;
        }
    }
    return dwDock;
}

void VXDockContext::DrawFocusRect(BOOL bRemoveRect)
{
    if (m_pDC == nullptr)
        return;
    CSize size(1, 1);
    BOOL bDither = FALSE;
    CRect rect;
    // A dock style of 0 means the floating outline is drawn.
    BOOL bFloat = m_dwOverDockStyle == 0;
    if (!bFloat) {
        CDockBar* pDockBar = GetDockBar(m_dwOverDockStyle);
        ASSERT(pDockBar != nullptr);
        // A floating bar within the dead zone of its press point (distance 4 or less) keeps the
        // floating outline, the same test EndDrag uses.
        if (pDockBar == nullptr || (m_pBar->IsFloating() && Distance(m_ptLast, m_ptDragStart) < FLOAT_DEAD_ZONE + 1)) {
            bFloat = TRUE;
        } else {
            const CRect& outline = (m_dwOverDockStyle & CBRS_ORIENT_VERT) ? m_rectDragVert : m_rectDragHorz;
            // A VXDockBar computes the drop rectangle itself and updates the last-drop row,
            // rectangle, point and dock bar through its reference arguments; other dock bars just
            // show the outline.
            if (auto* pVXDockBar = dynamic_cast<VXDockBar*>(pDockBar))
                rect = pVXDockBar->CalcDropRect(m_pBar, outline, m_ptLast.x, m_ptLast.y, m_nLastDropRow,
                                                m_rectLastDrop, m_ptLastDrop, m_pLastDropDockBar);
            else
                rect = outline;
        }
    }
    if (bFloat) {
        // The floating outline is drawn one pixel thinner than the frame border and dithered; a
        // docking outline is one pixel wide in white.
        size = CSize(::GetSystemMetrics(SM_CXFRAME) - 1, ::GetSystemMetrics(SM_CYFRAME) - 1);
        const BOOL bHorz = ((m_dwStyle & CBRS_ORIENT_HORZ) != 0) != (m_bFlip != FALSE);
        // During a resize m_bDragging is FALSE and m_rectFrameDragHorz, which Stretch keeps as the
        // frame outline, is always drawn.
        rect = (bHorz || !m_bDragging) ? m_rectFrameDragHorz : m_rectFrameDragVert;
        bDither = TRUE;
        // Leaving every dock bar forgets the last drop row.
        m_nLastDropRow = -1;
    }
    // A zero size makes DrawDragRect only erase the previous outline.
    if (bRemoveRect)
        size = CSize(0, 0);
    if (g_AuxData.bWin95 && m_dwOverDockStyle != 0)
        rect.DeflateRect(1, 1);
    CBrush* pWhite = CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    CBrush* pHalftone = CDC::GetHalftoneBrush();
    // DrawDragRect erases the previous outline with its own size and brush and draws the new one,
    // so the new values are kept for the next call.
    m_pDC->DrawDragRect(&rect, size, &m_rectLast, m_sizeLast, bDither ? pHalftone : pWhite,
                        m_bDitherLast ? pHalftone : pWhite);
    m_rectLast = rect;
    m_sizeLast = size;
    m_bDitherLast = bDither;
}

void VXDockContext::EndDrag()
{
    // The loop is ended before docking, so the outline is erased and capture released before any
    // window changes.
    CancelLoop();
    const BOOL bNearStart = m_pBar->IsFloating() && Distance(m_ptLast, m_ptDragStart) <= FLOAT_DEAD_ZONE;
    CDockBar* pDockBar = m_dwOverDockStyle != 0 && !bNearStart ? GetDockBar(m_dwOverDockStyle) : nullptr;
    // Any docking style maps to a dock bar unless the drop is inside the dead zone.
    ASSERT(m_dwOverDockStyle == 0 || bNearStart || pDockBar != nullptr);
    if (pDockBar != nullptr) {
        CRect rect = (m_dwOverDockStyle & CBRS_ORIENT_VERT) ? m_rectDragVert : m_rectDragHorz;
        const UINT nID = (UINT)pDockBar->GetDlgCtrlID();
        // Only the four side dock bars become the remembered dock place, stored in the dock bar's
        // client coordinates for ToggleDocking.
        if (IsSideDockBarID(nID)) {
            m_uMRUDockID = nID;
            m_rectMRUDockPos = rect;
            pDockBar->ScreenToClient(&m_rectMRUDockPos);
        }
        if (m_pBar->IsFloating())
            if (auto* pVXDockBar = dynamic_cast<VXDockBar*>(pDockBar))
                pVXDockBar->m_pFavouredBar = m_pBar;
        DockAt(pDockBar, rect);
        m_pDockSite->RecalcLayout(TRUE);
    } else {
        const BOOL bHorz = ((m_dwStyle & CBRS_ORIENT_HORZ) != 0) != (m_bFlip != FALSE);
        // A floating drop remembers a top alignment for a horizontal outline, a left alignment for
        // a vertical one, keeps the bar's float-multi bit, and stores the frame outline's corner
        // as the next float place.
        m_dwMRUFloatStyle = (bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT) | (m_dwDockStyle & CBRS_FLOAT_MULTI);
        m_ptMRUFloatPos = bHorz ? m_rectFrameDragHorz.TopLeft() : m_rectFrameDragVert.TopLeft();
        FloatAt(m_ptMRUFloatPos, m_dwMRUFloatStyle);
    }
    m_bDragging = FALSE;
}

void VXDockContext::CancelLoop()
{
    // Without a DC no loop is running, so a second call does nothing.
    if (m_pDC != nullptr) {
        DrawFocusRect(TRUE);
        if (::GetCapture() == m_pBar->GetSafeHwnd())
            ::ReleaseCapture();
        ::ReleaseDC(nullptr, m_pDC->Detach());
        delete m_pDC;
        m_pDC = nullptr;
        SetPrompt(AFX_IDS_IDLEMESSAGE);
    }
}

void VXDockContext::KeyChanged(int nChar, BOOL bDown)
{
    BOOL* pFlag = nullptr;
    // Ctrl switches forced floating; Shift flips the orientation only for bars that may dock in
    // both orientations.
    if (nChar == VK_CONTROL)
        pFlag = &m_bForceFrame;
    else if (nChar == VK_SHIFT && (m_dwDockStyle & CBRS_ORIENT_HORZ) && (m_dwDockStyle & CBRS_ORIENT_VERT))
        pFlag = &m_bFlip;
    // Key repeats and keys that change no state are ignored.
    if (pFlag == nullptr || *pFlag == bDown)
        return;
    *pFlag = bDown;
    m_dwOverDockStyle = m_bForceFrame ? 0 : CanDock();
    DrawFocusRect(FALSE);
}

BOOL VXDockContext::Track()
{
    // When another window holds the capture the loop cannot own the mouse, so the set-up is
    // undone.
    if (::GetCapture() != nullptr) {
        CancelLoop();  // the loop set-up is undone: nothing changes
        return FALSE;
    }
    m_pBar->SetCapture();
    ASSERT(::GetCapture() == m_pBar->m_hWnd);
    MSG msg;
    while (VXTrackNextMessage(m_pBar->m_hWnd, msg)) {
        switch (msg.message) {
        case WM_LBUTTONUP:
            if (m_bDragging)
                EndDrag();
            else
                EndResize();
            return TRUE;
        case WM_MOUSEMOVE: {
            // The coordinates in lParam are signed client coordinates of the message's window;
            // casting through short keeps negative values before converting to screen coordinates.
            CPoint pt((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
            ::ClientToScreen(msg.hwnd, &pt);
            if (m_bDragging)
                Move(pt);
            else
                Stretch(pt);
            break;
        }
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
                CancelLoop();
                return FALSE;
            }
            // Key changes only matter while moving; during a resize only Escape is acted on.
            if (m_bDragging)
                KeyChanged((int)msg.wParam, msg.message == WM_KEYDOWN);
            break;
        case WM_RBUTTONDOWN:
            CancelLoop();
            return FALSE;
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            break;
        }
    }
    CancelLoop();
    return FALSE;
}

// ---- resizing a floating bar ----

void VXDockContext::StartResize(int nHitTest, CPoint pt)
{
    // Only bars with dynamic size can be resized this way.
    ASSERT(m_pBar != nullptr && (m_pBar->m_dwStyle & CBRS_SIZE_DYNAMIC));
    m_bDragging = FALSE;
    InitLoop();
    m_ptLast = pt;
    m_nHitTest = nHitTest;
    CRect rect;
    m_pBar->GetWindowRect(&rect);
    const CSize size = m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_MRUWIDTH);
    // During a resize: requested size, actual size, actual frame, frame borders.
    m_rectDragHorz = m_rectDragVert = m_rectFrameDragHorz = CRect(rect.TopLeft(), size);
    GrowToFrame(m_rectFrameDragHorz);
    // m_rectFrameDragVert keeps only the border sizes, at the origin: a 200 x 100 bar in a 210 x
    // 130 frame gives (0, 0, 10, 30).
    m_rectFrameDragVert = CRect(CPoint(0, 0), m_rectFrameDragHorz.Size() - m_rectDragVert.Size());
    m_dwOverDockStyle = 0;
    Stretch(pt);
    Track();
}

void VXDockContext::Stretch(CPoint pt)
{
    const CPoint delta = pt - m_ptLast;
    CRect& requested = m_rectDragHorz;
    CRect& actual = m_rectDragVert;
    CRect& frame = m_rectFrameDragHorz;
    const CSize border = m_rectFrameDragVert.Size();
    const int nHit = m_nHitTest;
    const auto* pVX = dynamic_cast<const VXControlBar*>(m_pBar);
    // Bars that may size on both axes take this branch; others go to the one-axis branch below.
    if (pVX != nullptr && !(pVX->m_dwExStyle & CBRS_EX_ONEAXISSIZE)) {
        CPoint ptKept = pt;
        if (HitsLeft(nHit) || HitsRight(nHit)) {
            const CRect old = requested;
            (HitsLeft(nHit) ? requested.left : requested.right) += delta.x;
            // A width outside the floating limits is refused and the cursor's x is not taken as
            // the last point, so the next move is measured from the old x; with a minimum of 60
            // and a width of 62, moving the left edge 5 right is refused.
            if (requested.Width() < m_sizeMinFloat.cx || requested.Width() > m_sizeMaxFloat.cx) {
                requested = old;
                ptKept.x = m_ptLast.x;
            }
            // The width is committed even when refused, and before the height, so the height is
            // laid out at the committed width.
            m_pBar->CalcDynamicLayout(std::max<int>(requested.Width(), 0), LM_HORZ | LM_COMMIT);
        }
        if (HitsTop(nHit) || HitsBottom(nHit)) {
            const CRect old = requested;
            (HitsTop(nHit) ? requested.top : requested.bottom) += delta.y;
            if (requested.Height() < m_sizeMinFloat.cy || requested.Height() > m_sizeMaxFloat.cy) {
                requested = old;
                ptKept.y = m_ptLast.y;
            }
            m_pBar->CalcDynamicLayout(std::max<int>(requested.Height(), 0), LM_HORZ | LM_LENGTHY | LM_COMMIT);
        }
        // A length of -1 reads back the size the bar actually took, which may differ from the
        // requested one.
        const CSize size = m_pBar->CalcDynamicLayout(-1, LM_HORZ);
        // The dragged edge moves while the opposite edge stays put, and the frame outline follows
        // with its border added.
        if (HitsLeft(nHit)) {
            actual.left = actual.right - size.cx;
            frame.left = frame.right - (size.cx + border.cx);
        } else if (HitsRight(nHit)) {
            actual.right = actual.left + size.cx;
            frame.right = frame.left + size.cx + border.cx;
        }
        if (HitsTop(nHit)) {
            actual.top = actual.bottom - size.cy;
            frame.top = frame.bottom - (size.cy + border.cy);
        } else if (HitsBottom(nHit)) {
            actual.bottom = actual.top + size.cy;
            frame.bottom = frame.top + size.cy + border.cy;
        }
        m_ptLast = ptKept;
    } else {
        int nLength;
        DWORD dwMode = LM_HORZ;
        // Any hit other than HTLEFT or HTRIGHT is treated as a change of height.
        if (nHit == HTLEFT || nHit == HTRIGHT) {
            (nHit == HTLEFT ? requested.left : requested.right) += delta.x;
            nLength = requested.Width();
        } else {
            (nHit == HTTOP ? requested.top : requested.bottom) += delta.y;
            nLength = requested.Height();
            dwMode |= LM_LENGTHY;
        }
        const CSize size = m_pBar->CalcDynamicLayout(std::max(nLength, 0), dwMode | LM_COMMIT);
        // A left or top hit anchors the right and bottom edges; both axes take the size the bar
        // returned.
        if (nHit == HTLEFT || nHit == HTTOP) {
            actual.left = actual.right - size.cx;
            actual.top = actual.bottom - size.cy;
            frame.left = frame.right - (size.cx + border.cx);
            frame.top = frame.bottom - (size.cy + border.cy);
        } else {
            actual.right = actual.left + size.cx;
            actual.bottom = actual.top + size.cy;
            frame.right = frame.left + size.cx + border.cx;
            frame.bottom = frame.top + size.cy + border.cy;
        }
        m_ptLast = pt;
    }
    DrawFocusRect(FALSE);
}

void VXDockContext::EndResize()
{
    CancelLoop();
    const auto* pVX = dynamic_cast<const VXControlBar*>(m_pBar);
    // The final size comes from the actual rectangle: the width always, the height only for bars
    // sizing on both axes.
    m_pBar->CalcDynamicLayout(m_rectDragVert.Width(), LM_HORZ | LM_COMMIT);
    if (pVX != nullptr && !(pVX->m_dwExStyle & CBRS_EX_ONEAXISSIZE))
        m_pBar->CalcDynamicLayout(m_rectDragVert.Height(), LM_HORZ | LM_LENGTHY | LM_COMMIT);
    // The bar floats at the frame outline's corner with a dynamic-size, top-aligned style.
    FloatAt(m_rectFrameDragHorz.TopLeft(), CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC | (m_dwDockStyle & CBRS_FLOAT_MULTI));
}

// ---- docking and floating through the frame ----

void VXDockContext::DockAt(CDockBar* pDockBar, const CRect& rect)
{
    // When the site is a VXDockingFrame, docking and floating go through it; otherwise through the
    // class library's frame.
    if (VXDockingFrame* pOps = FrameOps())
        pOps->DockControlBarToDockBar(m_pBar, pDockBar, &rect);
    else
        m_pDockSite->DockControlBar(m_pBar, pDockBar, &rect);
}

void VXDockContext::FloatAt(CPoint point, DWORD dwStyle)
{
    if (VXDockingFrame* pOps = FrameOps())
        pOps->FloatControlBar(m_pBar, point, dwStyle);
    else
        m_pDockSite->FloatControlBar(m_pBar, point, dwStyle);
}

void VXDockContext::ReDockAt(CDockBar* pDockBar, LPCRECT lpRect)
{
    if (VXDockingFrame* pOps = FrameOps())
        pOps->ReDockControlBar(m_pBar, pDockBar, lpRect);
    else
        m_pDockSite->ReDockControlBar(m_pBar, pDockBar, lpRect);
}

void VXDockContext::ToggleDocking()
{
    auto* pVX = dynamic_cast<VXControlBar*>(m_pBar);
    ASSERT(pVX != nullptr);
    if (pVX == nullptr)
        return;
    if (m_pDockSite == nullptr)
        m_pDockSite = m_pBar->m_pDockSite;
    if (m_pDockSite == nullptr)
        return;
    if (!m_pBar->IsFloating()) {
        // Going from docked to floating saves the bar's percentage width, so re-docking can put it
        // back.
        pVX->m_fSavedPctWidth = pVX->m_fPctWidth;
        CPoint point = m_ptMRUFloatPos;
        // With no float place yet, at (-1, -1), the bar floats at the corner of its remembered
        // dock place in screen coordinates.
        if (point.x < 0 || point.y < 0) {
            CRect rect = m_rectMRUDockPos;
            if (CWnd* pParent = m_pBar->GetParent())
                pParent->ClientToScreen(&rect);
            point = rect.TopLeft();
        }
        FloatAt(point, m_dwMRUFloatStyle);
        return;
    }
    // A bar allowed on no side stays floating.
    if (!(m_pBar->m_dwDockStyle & CBRS_ALIGN_ANY))
        return;
    ASSERT(m_uMRUDockID == 0 || IsSideDockBarID(m_uMRUDockID));
    pVX->m_fPctWidth = pVX->m_fSavedPctWidth;
    CRect rect = m_rectMRUDockPos;
    CDockBar* pDockBar = nullptr;
    if (m_uMRUDockID != 0) {
        pDockBar = dynamic_cast<CDockBar*>(m_pDockSite->GetControlBar(m_uMRUDockID));
        if (pDockBar != nullptr)
            pDockBar->ClientToScreen(&rect);
    }
    if (m_pBar->m_dwStyle & CBRS_BORDER_TOP)
        rect.right += 1;
    // Without a remembered dock bar the dock bar passed is null.
    ReDockAt(pDockBar, &rect);
    m_pDockSite->RecalcLayout(TRUE);
}

void VXDockContext::ToggleMDIFloating()
{
    auto* pVX = dynamic_cast<VXControlBar*>(m_pBar);
    VXDockingFrame* pOps = FrameOps();
    ASSERT(pVX != nullptr && pOps != nullptr && pOps->CanFloatInMDIChild());
    if (pVX == nullptr || pOps == nullptr || !pOps->CanFloatInMDIChild())
        return;
    // Going into the main window saves the share and whether the bar was floating, so coming back
    // restores the same state.
    if (!pVX->IsDockedInMDIChild()) {
        pVX->m_fSavedPctWidth = pVX->m_fPctWidth;
        m_bPrevFloating = m_pBar->IsFloating();
        pOps->FloatControlBarInMDIChild(m_pBar, m_ptMRUFloatPos, m_dwMRUFloatStyle);
        return;
    }
    // A bar that was docked before returns to its remembered dock place.
    if (!m_bPrevFloating) {
        if (!(m_pBar->m_dwDockStyle & CBRS_ALIGN_ANY))
            return;
        pVX->m_fPctWidth = pVX->m_fSavedPctWidth;
        CRect rect = m_rectMRUDockPos;
        CDockBar* pDockBar = nullptr;
        if (m_uMRUDockID != 0) {
            pDockBar = dynamic_cast<CDockBar*>(m_pDockSite->GetControlBar(m_uMRUDockID));
            if (pDockBar != nullptr)
                pDockBar->ClientToScreen(&rect);
        }
        pOps->ReDockControlBar(m_pBar, pDockBar, &rect);
        m_pDockSite->RecalcLayout(TRUE);
        return;
    }
    // A bar that was floating before floats again at its remembered float place.
    pVX->m_fPctWidth = pVX->m_fSavedPctWidth;
    ASSERT(m_ptMRUFloatPos.x >= 1 && m_ptMRUFloatPos.y >= 1);
    pOps->ReFloatControlBar(m_pBar, m_ptMRUFloatPos, m_dwMRUFloatStyle);
}
