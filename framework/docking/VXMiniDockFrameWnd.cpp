// VXMiniDockFrameWnd: the floating frame around an embedded dock bar with proportional rows.
#include "docking/VXMiniDockFrameWnd.h"

#include "classlib/win/DockContext.h"
#include "docking/VXDockBarRes.h"
#include "docking/VXDockContext.h"
#include "docking/VXFloatingFrameOrder.h"


IMPLEMENT_DYNCREATE(VXMiniDockFrameWnd, CMiniDockFrameWnd)

BEGIN_MESSAGE_MAP(VXMiniDockFrameWnd, CMiniDockFrameWnd)
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_PARENTNOTIFY()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

// The first docked bar, which a caption drag or a border drag moves or sizes.
CControlBar* FirstDragBar(VXDockBar& dockBar)
{
    CControlBar* pBar = nullptr;
    // The loop starts at index 1 and stops at the first docked bar. If there is none, the result
    // is null, which only the debug ASSERT reports.
    for (int i = 1; i < dockBar.m_arrBars.GetSize() && pBar == nullptr; ++i)
        pBar = dockBar.GetDockedControlBar(i);
    ASSERT(pBar != nullptr && pBar->m_pDockContext != nullptr);
    return pBar != nullptr && pBar->m_pDockContext != nullptr ? pBar : nullptr;
}

void ActivateOwner(CWnd* pFrame)
{
    // Activation goes to the top-level parent; nothing happens when the frame is its own top-level
    // window.
    CWnd* pTop = pFrame->GetTopLevelParent();
    if (pTop && pTop != pFrame)
        ::SetActiveWindow(pTop->m_hWnd);
}

}  // namespace

VXMiniDockFrameWnd::VXMiniDockFrameWnd() : m_wndVXDockBar(TRUE, FALSE)
{
    // The dock bar is a member embedded in this object, so it must not delete itself when its
    // window goes away.
    m_wndVXDockBar.m_bAutoDelete = FALSE;
}

BOOL VXMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    // The flag makes RecalcLayout return early while the windows are still being built. Each
    // failure path resets it.
    m_bInRecalcLayout = TRUE;
    DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_MOVEFRAME | MFS_4THICKFRAME | MFS_SYNCACTIVE |
                    MFS_BLOCKSYSMENU | FWS_SNAPTOBARS;
    // Bars that size dynamically drop MFS_MOVEFRAME; border drags on them are handled as resizes
    // in OnNcLButtonDown.
    if (dwBarStyle & CBRS_SIZE_DYNAMIC)
        dwStyle &= ~MFS_MOVEFRAME;
    if (!CMiniFrameWnd::CreateEx(0, nullptr, "", dwStyle, rectDefault, pParent, 0)) {
        m_bInRecalcLayout = FALSE;
        return FALSE;
    }
    // Close is relabelled only when the string loads, since OnClose hides the bars instead of
    // destroying the frame.
    if (HMENU hSysMenu = ::GetSystemMenu(m_hWnd, FALSE)) {
        ::DeleteMenu(hSysMenu, SC_SIZE, MF_BYCOMMAND);
        ::DeleteMenu(hSysMenu, SC_MINIMIZE, MF_BYCOMMAND);
        ::DeleteMenu(hSysMenu, SC_MAXIMIZE, MF_BYCOMMAND);
        ::DeleteMenu(hSysMenu, SC_RESTORE, MF_BYCOMMAND);
        CString strHide;
        if (strHide.LoadString(VX_IDS_HIDE_FLOATING))
            ::ModifyMenu(hSysMenu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, strHide);
    }
    // A bar aligned left or right gets a vertical dock bar; any other bar gets a horizontal one.
    const DWORD dwAlign = (dwBarStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
    if (!m_wndVXDockBar.Create(pParent, WS_CHILD | WS_VISIBLE | dwAlign | (dwBarStyle & CBRS_FLOAT_MULTI),
                               AFX_IDW_DOCKBAR_FLOAT)) {
        m_bInRecalcLayout = FALSE;
        return FALSE;
    }
    m_wndVXDockBar.SetParent(this);
    m_bInRecalcLayout = FALSE;
    // The frame is registered with the z-order keeper only after both windows exist; OnDestroy
    // removes it.
    VXFloatingFrameOrder::AddFrame(m_hWnd);
    return TRUE;
}

void VXMiniDockFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || m_hWnd == nullptr)
        return;
    CRect rect;
    GetWindowRect(&rect);
    // Child-style frames convert the rectangle into the parent's client coordinates, while popups
    // keep screen coordinates, so x and y match what SetWindowPos expects.
    if (CWnd* pParent = GetParent(); pParent && (GetStyle() & WS_CHILD))
        pParent->ScreenToClient(&rect);
    RecalcLayoutAt(rect.left, rect.top, TRUE);
}

void VXMiniDockFrameWnd::RecalcLayoutAt(int x, int y, BOOL)
{
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    // The layout is done now, so any idle-time layout or notify still pending is cancelled.
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    if (!(GetStyle() & FWS_SNAPTOBARS)) {
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder, nullptr, TRUE);
    } else {
        // The bars are first queried against a 32767-square limit for their needed size. The
        // client rectangle is then turned into a window rectangle, and the frame is resized in
        // place at x, y.
        CRect rect(0, 0, 32767, 32767);
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &rect, &rect, FALSE);
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder, &rect, TRUE);
        CalcWindowRect(&rect);
        SetWindowPos(nullptr, x, y, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_wndVXDockBar.m_hWnd) {
        CString strTitle;
        // The frame's caption follows the dock bar's text on every layout.
        m_wndVXDockBar.GetWindowText(strTitle);
        SetWindowText(strTitle);
    }
    m_bInRecalcLayout = FALSE;
}

void VXMiniDockFrameWnd::OnClose()
{
    // Closing only hides the bars; the frame stays alive for later use.
    m_wndVXDockBar.ShowAll(FALSE);
}

void VXMiniDockFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    BringWindowToTop();
    if (nHitTest == HTCAPTION) {
        ActivateOwner(this);
        // In a single-bar frame, a caption drag moves the bar through its dock context. Multi-bar
        // frames fall through to the default frame move.
        if (!(m_wndVXDockBar.m_dwStyle & CBRS_FLOAT_MULTI)) {
            if (CControlBar* pBar = FirstDragBar(m_wndVXDockBar))
                pBar->m_pDockContext->StartDrag(point);
            return;
        }
    } else if (nHitTest >= HTLEFT && nHitTest <= HTBOTTOMRIGHT) {
        // Border hit codes run from HTLEFT to HTBOTTOMRIGHT. A bar without a VXDockContext falls
        // through to the default sizing.
        ActivateOwner(this);
        ASSERT(!(m_wndVXDockBar.m_dwStyle & CBRS_FLOAT_MULTI));
        CControlBar* pBar = FirstDragBar(m_wndVXDockBar);
        if (auto* pContext = pBar ? dynamic_cast<VXDockContext*>(pBar->m_pDockContext) : nullptr) {
            pContext->StartResize((int)nHitTest, point);
            return;
        }
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, point);
}

void VXMiniDockFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION) {
        ActivateOwner(this);
        if (!(m_wndVXDockBar.m_dwStyle & CBRS_FLOAT_MULTI)) {
            if (CControlBar* pBar = FirstDragBar(m_wndVXDockBar))
                pBar->m_pDockContext->ToggleDocking();
            return;
        }
    }
    CMiniFrameWnd::OnNcLButtonDblClk(nHitTest, point);
}

void VXMiniDockFrameWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    // A click inside any child window raises the floating frame as well.
    if (LOWORD(message) == WM_LBUTTONDOWN)
        BringWindowToTop();
    CMiniDockFrameWnd::OnParentNotify(message, lParam);
}

void VXMiniDockFrameWnd::OnDestroy()
{
    // The frame leaves the order list while its handle is still valid; removing the last frame
    // also removes the hooks.
    VXFloatingFrameOrder::RemoveFrame(m_hWnd);
    CMiniDockFrameWnd::OnDestroy();
}

LRESULT VXMiniDockFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    // The base update runs first, so the bars' idle work is finished before the order is put
    // right.
    const LRESULT lResult = CMiniDockFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    // Before the thread waits for its next message: on the X11 desktop nothing may come until the mouse moves.
    VXFloatingFrameOrder::PutRightBeforeWaiting();
    return lResult;
}
