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

// The thread's floating frames, and the hooks that watch over them while there are any.
std::vector<HWND> g_floatingFrames;
HHOOK g_hMessageHook = nullptr;
HHOOK g_hCallRetHook = nullptr;
// Set while the frames are being put back, so that their own moves don't count as changes.
bool g_bPuttingBack = false;
// A shown top-level window of the thread has moved in the z-order, been shown or hidden since the order was
// last put right: the X server's stacking may no longer match it.
bool g_bOrderChanged = false;

bool IsOwnedFloatingFrame(HWND hWnd, HWND hOwner)
{
    return ::GetWindow(hWnd, GW_OWNER) == hOwner && IsFloatingFrame(hWnd);
}

// Whether the thread should put its floating frames back now: the order changed, or a frame lies below the
// window that owns it.
bool FramesNeedPuttingBack()
{
    if (g_bOrderChanged)
        return true;
    for (HWND hFrame : g_floatingFrames) {
        HWND hOwner = ::GetWindow(hFrame, GW_OWNER);
        if (hOwner && ::IsWindowVisible(hFrame) && !LiesAbove(hFrame, hOwner))
            return true;
    }
    return false;
}

void PutFramesBack()
{
    const std::vector<HWND> frames = g_floatingFrames;  // a move can reach a frame's handlers
    for (HWND hFrame : frames) {
        if (::IsWindow(hFrame))
            VXMiniDockFrameWnd::KeepAboveOwner(::GetWindow(hFrame, GW_OWNER));
    }
}

// Called whenever the thread takes a message from its queue (or looks at one), mouse input included. On
// Wine's X11 desktop the events read while it waited for that message can have given the z-order the
// stacking that the X server has (a pointer event does so for the window under the pointer). The frames go
// back where they belong before the message is handled, whether or not any other message follows.
LRESULT CALLBACK AfterMessageFetched(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0 && !g_bPuttingBack && FramesNeedPuttingBack())
        PutFramesBack();
    return ::CallNextHookEx(g_hMessageHook, nCode, wParam, lParam);
}

bool OwnsFloatingFrame(HWND hWnd)
{
    return std::any_of(g_floatingFrames.begin(), g_floatingFrames.end(),
                       [hWnd](HWND hFrame) { return ::GetWindow(hFrame, GW_OWNER) == hWnd; });
}

// Called after each message that a window of the thread was sent: notes every change of the order of the
// shown top-level windows (a dialog, a message box, a menu or a tooltip shown, hidden or raised), and every
// move of the focus: on Wine's X11 desktop the window that takes the focus has its top-level window raised on
// the X server, over the frames it owns, while the z-order stays as it was. The frames and the windows that
// own them put the frames back themselves as they move in the z-order.
LRESULT CALLBACK AfterMessageSent(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0 && !g_bPuttingBack) {
        const auto* pSent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (pSent->message == WM_SETFOCUS)
            g_bOrderChanged = true;
        else if (pSent->message == WM_WINDOWPOSCHANGED && !(::GetWindowLong(pSent->hwnd, GWL_STYLE) & WS_CHILD) &&
            !IsFloatingFrame(pSent->hwnd) && !OwnsFloatingFrame(pSent->hwnd)) {
            const auto* pPos = reinterpret_cast<const WINDOWPOS*>(pSent->lParam);
            if (!(pPos->flags & SWP_NOZORDER) || (pPos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)))
                g_bOrderChanged = true;
        }
    }
    return ::CallNextHookEx(g_hCallRetHook, nCode, wParam, lParam);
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
    if (g_hMessageHook == nullptr) {
        g_hMessageHook = ::SetWindowsHookEx(WH_GETMESSAGE, AfterMessageFetched, nullptr, ::GetCurrentThreadId());
        g_hCallRetHook = ::SetWindowsHookEx(WH_CALLWNDPROCRET, AfterMessageSent, nullptr, ::GetCurrentThreadId());
    }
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
        ::UnhookWindowsHookEx(g_hCallRetHook);
        g_hMessageHook = g_hCallRetHook = nullptr;
    }
    CMiniDockFrameWnd::OnDestroy();
}

void VXMiniDockFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CMiniDockFrameWnd::OnWindowPosChanged(lpwndpos);
    if (!(lpwndpos->flags & SWP_NOZORDER) || (lpwndpos->flags & SWP_SHOWWINDOW))
        KeepAboveOwner(::GetWindow(m_hWnd, GW_OWNER), true);
}

LRESULT VXMiniDockFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = CMiniDockFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    // Before the thread waits for its next message: on the X11 desktop nothing may come until the mouse moves.
    if (!g_bPuttingBack && FramesNeedPuttingBack())
        PutFramesBack();
    return lResult;
}

void VXMiniDockFrameWnd::KeepAboveOwner(HWND hOwner, bool bOrderChanged)
{
    if (g_bPuttingBack || hOwner == nullptr || !::IsWindowVisible(hOwner))
        return;
    // The owner's shown frames below it, highest first, and the shown windows above it, nearest first.
    std::vector<HWND> below;
    for (HWND h = ::GetWindow(hOwner, GW_HWNDNEXT); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (::IsWindowVisible(h) && IsOwnedFloatingFrame(h, hOwner))
            below.push_back(h);
    }
    if (below.empty() && !bOrderChanged && !g_bOrderChanged)
        return;
    std::vector<HWND> above;
    bool bAnyFrame = !below.empty();
    bool bAllOwn = true;
    for (HWND h = ::GetWindow(hOwner, GW_HWNDPREV); h; h = ::GetWindow(h, GW_HWNDPREV)) {
        if (!::IsWindowVisible(h))
            continue;
        above.push_back(h);
        bAnyFrame = bAnyFrame || IsOwnedFloatingFrame(h, hOwner);
        bAllOwn = bAllOwn && ::GetWindowThreadProcessId(h, nullptr) == ::GetCurrentThreadId();
    }
    g_bOrderChanged = false;
    if (!bAnyFrame)
        return;
    g_bPuttingBack = true;
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (bAllOwn) {
        // Wine's X11 desktop restacks a window on the X server only when it becomes the first shown window of
        // the z-order; a window placed after another keeps its old place there, under the main window perhaps,
        // and the next pointer event over it gives the z-order that stacking. So every window from the owner
        // up is raised to the top in turn, lowest first: the frames that fell below the owner, then the
        // windows above it as they lie. The order ends as it should be, and the same on the X server. (A
        // topmost window, a menu or a tooltip, stays above them all anyway and is left alone.)
        for (auto it = below.rbegin(); it != below.rend(); ++it)
            ::SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, flags);
        for (HWND h : above) {
            if (!(::GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TOPMOST))
                ::SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, flags);
        }
    } else {
        // Another program's window lies over the owner: the frames go right above the owner, not over it.
        HWND hAfter = above.empty() ? HWND_TOP : above.front();
        for (HWND h : below) {
            ::SetWindowPos(h, hAfter, 0, 0, 0, 0, flags);
            hAfter = h;
        }
    }
    g_bPuttingBack = false;
}
