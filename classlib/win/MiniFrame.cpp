// Mini frames: tool-window frames owned by the main frame; the dock variant holds floating bars.
#include "classlib/win/MiniFrame.h"

#include "classlib/win/DockContext.h"

// The floating dock frame's run-time base is CMiniFrameWnd, matching its C++ base, so a run-time
// check for a mini frame also accepts the dock frame.
IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_MESSAGE(WM_FLOATSTATUS, OnFloatStatus)
END_MESSAGE_MAP()

CMiniFrameWnd::CMiniFrameWnd() : m_bSysMenu(FALSE) {}

// With no class name given, the shared frame-or-view class is registered on first use and chosen.
// The MFS_ bits are this class's own flags carried in the style word. Either thick-frame flag
// becomes WS_THICKFRAME, and all five are cleared so none reaches the system as a window style.
BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr) {
        VERIFY(AfxEndDeferRegisterClass(AFX_WNDFRAMEORVIEW_REG));
        cs.lpszClass = AFX_WNDFRAMEORVIEW;
    }
    if (cs.style & MFS_4THICKFRAME || cs.style & MFS_THICKFRAME)
        cs.style |= WS_THICKFRAME;
    cs.style &= ~(MFS_SYNCACTIVE | MFS_4THICKFRAME | MFS_THICKFRAME | MFS_MOVEFRAME | MFS_BLOCKSYSMENU);
    return TRUE;
}

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Style bits are read here, before PreCreateWindow strips the MFS_ flags from the copy sent to
    // the system. After that, MFS_SYNCACTIVE survives only as WF_STAYACTIVE in m_nFlags.
    m_bSysMenu = (dwStyle & WS_SYSMENU) != 0;
    m_strTitle = lpWindowName ? lpWindowName : "";
    if (dwStyle & MFS_SYNCACTIVE)
        m_nFlags |= WF_STAYACTIVE;
    // A child window takes nID as its control id in the menu slot; a popup gets no menu.
    HMENU hMenu = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : NULL;
    // WS_EX_TOOLWINDOW is always added, giving the small caption that CalcBorders assumes. The
    // rectangle becomes an origin plus a size: (10, 20, 110, 70) gives x 10, y 20, width 100,
    // height 50.
    if (!CWnd::CreateEx(dwExStyle | WS_EX_TOOLWINDOW, lpClassName, lpWindowName, dwStyle, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), hMenu))
        return FALSE;
    // A frame floated while a modal dialog holds its owner starts as the owner is: taking no input.
    HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    if (hOwner && !::IsWindowEnabled(hOwner))
        ::EnableWindow(m_hWnd, FALSE);
    return TRUE;
}

// Only the border and caption bits are passed, with no menu and the tool-window style forced. A
// 200 by 30 client rectangle therefore grows by exactly the frame that a mini frame of that style
// draws around it.
void PASCAL CMiniFrameWnd::CalcBorders(LPRECT lpClientRect, DWORD dwStyle, DWORD dwExStyle)
{
    ::AdjustWindowRectEx(lpClientRect, dwStyle & (WS_THICKFRAME | WS_CAPTION | WS_BORDER | WS_DLGFRAME), FALSE,
                         dwExStyle | WS_EX_TOOLWINDOW);
}

// wParam is a set of FS_ bits, and each pair is handled on its own, so one message may activate,
// enable and hide together. Activation only repaints the caption through WM_NCACTIVATE and does
// not move focus. Always returns 0.
LRESULT CMiniFrameWnd::OnFloatStatus(WPARAM wParam, LPARAM)
{
    if (wParam & (FS_ACTIVATE | FS_DEACTIVATE))
        DefWindowProc(WM_NCACTIVATE, (wParam & FS_ACTIVATE) != 0, 0);
    // Disabled with its owner while a modal dialog runs: no click reaches its bars.
    if (wParam & (FS_ENABLE | FS_DISABLE))
        ::EnableWindow(m_hWnd, (wParam & FS_ENABLE) != 0);
    if ((wParam & FS_HIDE) && IsWindowVisible())
        ShowWindow(SW_HIDE);
    return 0;
}

// ---- the floating dock frame ----

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
END_MESSAGE_MAP()

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE) {}

// The frame is created at zero size with an empty title. RecalcLayout later sizes it around the
// bars and copies the first bar's title.
BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_MOVEFRAME | MFS_4THICKFRAME | MFS_SYNCACTIVE |
                    MFS_BLOCKSYSMENU | FWS_SNAPTOBARS;
    if (!CMiniFrameWnd::CreateEx(0, NULL, "", dwStyle, CRect(0, 0, 0, 0), pParent, 0))
        return FALSE;
    // Only the alignment and float-multi bits of dwBarStyle reach the dock bar. If the bar cannot
    // be created, the frame is destroyed so that no empty floating frame remains.
    if (!m_wndDockBar.Create(this, WS_CHILD | WS_VISIBLE | (dwBarStyle & (CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI)),
                             AFX_IDW_DOCKBAR_FLOAT)) {
        DestroyWindow();
        return FALSE;
    }
    // The floating dock bar belongs to the frame it was floated from: bars inside it dock back there.
    RemoveControlBar(&m_wndDockBar);
    // The cast is made only after IsFrameWnd confirms the parent is a frame. Otherwise the dock
    // bar has no dock site and is added to no frame.
    CFrameWnd* pDockSite = pParent && pParent->IsFrameWnd() ? reinterpret_cast<CFrameWnd*>(pParent) : nullptr;
    m_wndDockBar.m_pDockSite = pDockSite;
    if (pDockSite)
        pDockSite->AddControlBar(&m_wndDockBar);
    return TRUE;
}

// The flag stops re-entry while the frame resizes itself, and the call does nothing before the
// dock bar window exists. The notify argument is ignored.
void CMiniDockFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || !m_wndDockBar.m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    // Clearing these idle bits drops any layout already queued, since the layout is being done
    // now.
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    BOOL bHorz = (m_wndDockBar.m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    // The size returned for the bars becomes the dock bar's rectangle at the client origin.
    CSize size = m_wndDockBar.LayoutRows(0, bHorz, TRUE);
    CRect rectDock(0, 0, size.cx, size.cy);
    AfxRepositionWindow(nullptr, m_wndDockBar.m_hWnd, &rectDock);
    // The frame fits around its bars.
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectNew(rectDock);
    // The dock rectangle is grown by the frame's borders and caption, and only the size is
    // applied; SWP_NOMOVE keeps the frame where it was.
    CalcBorders(&rectNew, GetStyle(), GetExStyle());
    ::SetWindowPos(m_hWnd, NULL, 0, 0, rectNew.Width(), rectNew.Height(),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // With no visible docked bar the frame hides. Otherwise SW_SHOWNA shows it without activating
    // it.
    if (m_wndDockBar.GetDockedVisibleCount() == 0) {
        if (IsWindowVisible())
            ShowWindow(SW_HIDE);
    } else if (!IsWindowVisible()) {
        ShowWindow(SW_SHOWNA);
    }
    // The caption names the first bar.
    for (int i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i) {
        // Slots that give null, or a bar with no window, are skipped. The title stays unchanged
        // when no slot qualifies.
        CControlBar* pBar = m_wndDockBar.GetDockedControlBar(i);
        if (pBar && pBar->m_hWnd) {
            CString strTitle;
            pBar->GetWindowText(strTitle);
            SetWindowText(strTitle);
            break;
        }
    }
    // Reached on every path after the flag is set, since nothing in between returns early.
    m_bInRecalcLayout = FALSE;
}

// The base handler is not called, so the window is not destroyed. RecalcLayout then hides the
// frame once no docked bar is visible.
void CMiniDockFrameWnd::OnClose()
{
    // Closing hides the bars; the frame stays for when they float again.
    m_wndDockBar.ShowAll(FALSE);
    RecalcLayout();
}

// A press on the caption starts a drag of the first bar that has a dock context. Other hit codes,
// or a frame with no such bar, get the default handling.
void CMiniDockFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION) {
        for (int i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i) {
            CControlBar* pBar = m_wndDockBar.GetDockedControlBar(i);
            if (pBar && pBar->m_pDockContext) {
                pBar->m_pDockContext->StartDrag(point);
                return;
            }
        }
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, point);
}

// A caption double-click toggles docking of the first bar with a dock context; anything else gets
// the default handling.
void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION) {
        for (int i = 0; i < m_wndDockBar.m_arrBars.GetSize(); ++i) {
            CControlBar* pBar = m_wndDockBar.GetDockedControlBar(i);
            if (pBar && pBar->m_pDockContext) {
                pBar->m_pDockContext->ToggleDocking();
                return;
            }
        }
    }
    CMiniFrameWnd::OnNcLButtonDblClk(nHitTest, point);
}
