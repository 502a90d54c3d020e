// VXMiniDockFrameWnd: the floating frame around an embedded dock bar with proportional rows.
#include "docking/VXMiniDockFrameWnd.h"

#include "classlib/win/DockContext.h"
#include "docking/VXDockBarRes.h"
#include "docking/VXDockContext.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(VXMiniDockFrameWnd, CMiniDockFrameWnd)

BEGIN_MESSAGE_MAP(VXMiniDockFrameWnd, CMiniDockFrameWnd)
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_PARENTNOTIFY()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

// The first docked bar, which a caption drag or a border drag moves or sizes.
CControlBar* FirstDragBar(VXDockBar& dockBar)
{
    CControlBar* pBar = nullptr;
    for (int i = 1; i < dockBar.m_arrBars.GetSize() && pBar == nullptr; ++i)
        pBar = dockBar.GetDockedControlBar(i);
    ASSERT(pBar != nullptr && pBar->m_pDockContext != nullptr);
    return pBar != nullptr && pBar->m_pDockContext != nullptr ? pBar : nullptr;
}

bool IsFloatingFrame(HWND hWnd)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd));
}

// Whether the shown top-level window lies above the other in the z-order. A floating frame lies just above
// its owner, so the walk down from it is short.
bool LiesAbove(HWND hWnd, HWND hOther)
{
    for (HWND h = ::GetWindow(hWnd, GW_HWNDNEXT); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (h == hOther)
            return true;
    }
    return false;
}

// The thread's floating frames, and the message hook that watches over them while there are any.
std::vector<HWND> g_floatingFrames;
HHOOK g_hMessageHook = nullptr;

// Called whenever the thread takes a message from its queue (or looks at one), mouse input included. On
// Wine's X11 desktop the events read while it waited for that message can have given the z-order the
// stacking that the X server has (a pointer event does so for the window under the pointer), which puts the
// main window over the frames it owns after it was mapped, raised or activated there, without any message
// to them. They go back above it before the message is handled, whether or not any other message follows.
LRESULT CALLBACK AfterMessageFetched(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0) {
        const std::vector<HWND> frames = g_floatingFrames;  // a move can reach a frame's handlers
        for (HWND hFrame : frames) {
            HWND hOwner = ::GetWindow(hFrame, GW_OWNER);
            if (hOwner && ::IsWindowVisible(hFrame) && !LiesAbove(hFrame, hOwner))
                VXMiniDockFrameWnd::KeepAboveOwner(hOwner);
        }
    }
    return ::CallNextHookEx(g_hMessageHook, nCode, wParam, lParam);
}

void ActivateOwner(CWnd* pFrame)
{
    CWnd* pTop = pFrame->GetTopLevelParent();
    if (pTop && pTop != pFrame)
        ::SetActiveWindow(pTop->m_hWnd);
}

}  // namespace

VXMiniDockFrameWnd::VXMiniDockFrameWnd() : m_wndVXDockBar(TRUE, FALSE)
{
    m_wndVXDockBar.m_bAutoDelete = FALSE;
}

BOOL VXMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    m_bInRecalcLayout = TRUE;
    DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_MOVEFRAME | MFS_4THICKFRAME | MFS_SYNCACTIVE |
                    MFS_BLOCKSYSMENU | FWS_SNAPTOBARS;
    if (dwBarStyle & CBRS_SIZE_DYNAMIC)
        dwStyle &= ~MFS_MOVEFRAME;
    if (!CMiniFrameWnd::CreateEx(0, nullptr, "", dwStyle, rectDefault, pParent, 0)) {
        m_bInRecalcLayout = FALSE;
        return FALSE;
    }
    if (HMENU hSysMenu = ::GetSystemMenu(m_hWnd, FALSE)) {
        ::DeleteMenu(hSysMenu, SC_SIZE, MF_BYCOMMAND);
        ::DeleteMenu(hSysMenu, SC_MINIMIZE, MF_BYCOMMAND);
        ::DeleteMenu(hSysMenu, SC_MAXIMIZE, MF_BYCOMMAND);
        ::DeleteMenu(hSysMenu, SC_RESTORE, MF_BYCOMMAND);
        CString strHide;
        if (strHide.LoadString(VX_IDS_HIDE_FLOATING))
            ::ModifyMenu(hSysMenu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, strHide);
    }
    const DWORD dwAlign = (dwBarStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
    if (!m_wndVXDockBar.Create(pParent, WS_CHILD | WS_VISIBLE | dwAlign | (dwBarStyle & CBRS_FLOAT_MULTI),
                               AFX_IDW_DOCKBAR_FLOAT)) {
        m_bInRecalcLayout = FALSE;
        return FALSE;
    }
    m_wndVXDockBar.SetParent(this);
    m_bInRecalcLayout = FALSE;
    g_floatingFrames.push_back(m_hWnd);
    if (g_hMessageHook == nullptr)
        g_hMessageHook = ::SetWindowsHookEx(WH_GETMESSAGE, AfterMessageFetched, nullptr, ::GetCurrentThreadId());
    return TRUE;
}

void VXMiniDockFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || m_hWnd == nullptr)
        return;
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* pParent = GetParent(); pParent && (GetStyle() & WS_CHILD))
        pParent->ScreenToClient(&rect);
    RecalcLayoutAt(rect.left, rect.top, TRUE);
}

void VXMiniDockFrameWnd::RecalcLayoutAt(int x, int y, BOOL)
{
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    if (!(GetStyle() & FWS_SNAPTOBARS)) {
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder, nullptr, TRUE);
    } else {
        CRect rect(0, 0, 32767, 32767);
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &rect, &rect, FALSE);
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder, &rect, TRUE);
        CalcWindowRect(&rect);
        SetWindowPos(nullptr, x, y, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_wndVXDockBar.m_hWnd) {
        CString strTitle;
        m_wndVXDockBar.GetWindowText(strTitle);
        SetWindowText(strTitle);
    }
    m_bInRecalcLayout = FALSE;
}

void VXMiniDockFrameWnd::OnClose()
{
    m_wndVXDockBar.ShowAll(FALSE);
}

void VXMiniDockFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    BringWindowToTop();
    if (nHitTest == HTCAPTION) {
        ActivateOwner(this);
        if (!(m_wndVXDockBar.m_dwStyle & CBRS_FLOAT_MULTI)) {
            if (CControlBar* pBar = FirstDragBar(m_wndVXDockBar))
                pBar->m_pDockContext->StartDrag(point);
            return;
        }
    } else if (nHitTest >= HTLEFT && nHitTest <= HTBOTTOMRIGHT) {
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
    if (LOWORD(message) == WM_LBUTTONDOWN)
        BringWindowToTop();
    CMiniDockFrameWnd::OnParentNotify(message, lParam);
}

void VXMiniDockFrameWnd::OnDestroy()
{
    g_floatingFrames.erase(std::remove(g_floatingFrames.begin(), g_floatingFrames.end(), m_hWnd),
                           g_floatingFrames.end());
    if (g_floatingFrames.empty() && g_hMessageHook != nullptr) {
        ::UnhookWindowsHookEx(g_hMessageHook);
        g_hMessageHook = nullptr;
    }
    CMiniDockFrameWnd::OnDestroy();
}

void VXMiniDockFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CMiniDockFrameWnd::OnWindowPosChanged(lpwndpos);
    if (!(lpwndpos->flags & SWP_NOZORDER) || (lpwndpos->flags & SWP_SHOWWINDOW))
        KeepAboveOwner(::GetWindow(m_hWnd, GW_OWNER));
}

LRESULT VXMiniDockFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = CMiniDockFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    // The last line: on the X11 desktop the order can also be lost while the program reads events that
    // bring it no message at all.
    HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);
    if (hOwner && IsWindowVisible() && !LiesAbove(m_hWnd, hOwner))
        KeepAboveOwner(hOwner);
    return lResult;
}

void VXMiniDockFrameWnd::KeepAboveOwner(HWND hOwner)
{
    // The moves below come back here through the frames' own position changes.
    static bool s_bMoving = false;
    if (s_bMoving || hOwner == nullptr || !::IsWindowVisible(hOwner))
        return;
    // Under Wine's X11 desktop the order can be lost without any message to these windows: the desktop
    // takes the z-order that the X server has (which a window that is mapped, raised or activated changes)
    // whenever the pointer moves over a window, and so a move or a click in the main window can put it
    // over the frames it owns.
    std::vector<HWND> below;
    for (HWND h = ::GetWindow(hOwner, GW_HWNDNEXT); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (::GetWindow(h, GW_OWNER) == hOwner && ::IsWindowVisible(h) && IsFloatingFrame(h))
            below.push_back(h);
    }
    if (below.empty())
        return;
    s_bMoving = true;
    // After the nearest shown window above the owner: a hidden one has no place on the X11 desktop that
    // matches its place in the z-order, and a frame put after it could stay under the owner there.
    HWND hAfter = ::GetWindow(hOwner, GW_HWNDPREV);
    while (hAfter && !::IsWindowVisible(hAfter))
        hAfter = ::GetWindow(hAfter, GW_HWNDPREV);
    for (HWND h : below) {
        // Right above the owner, not above other programs' windows.
        ::SetWindowPos(h, hAfter ? hAfter : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        hAfter = h;
    }
    s_bMoving = false;
}
