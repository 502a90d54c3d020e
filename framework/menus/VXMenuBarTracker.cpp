// VXMenuBarTracker: the modal loop over a menu bar's popups and the message-filter hook that watches the
// pointer and the arrow keys while a popup is open.
#include "menus/VXMenuBarTracker.h"

#include "menus/VXMenuBar.h"

namespace {

struct TrackingState {
    VXMenuBar* pBar = nullptr;
    HWND hHost = nullptr;
    HHOOK hHook = nullptr;
    int nCurrent = -1;
    int nNext = -1;  // the item to open when the current popup closes; -1 ends the tracking
    BOOL bNextKeyboard = FALSE;
    BOOL bMenuSelectSeen = FALSE;
    int nProdDirection = 1;
    POINT ptLast = {0, 0};
};

TrackingState s_state;

const UINT s_nProdAtStart = VXMenuBarTracker::GetProdMessage();

// Closes the open popup; the loop in Track then opens nNext.
void SwitchTo(int nIndex, BOOL bKeyboard)
{
    s_state.nNext = nIndex;
    s_state.bNextKeyboard = bKeyboard;
    ::EndMenu();
}

// The next item with a popup in the direction; the system menu beyond either end.
int NextTrackable(int nFrom, int nDirection)
{
    const int nCount = s_state.pBar->GetItemCount();
    const int nStep = nDirection == 1 ? 1 : -1;
    int i = nFrom == VXMenuBarTracker::kSystemMenu ? (nStep > 0 ? 0 : nCount - 1) : nFrom + nStep;
    for (; i >= 0 && i < nCount; i += nStep) {
        if (s_state.pBar->GetItemPopup(i) != nullptr)
            return i;
    }
    return nFrom == VXMenuBarTracker::kSystemMenu ? nFrom : VXMenuBarTracker::kSystemMenu;
}

// The pointer over the bar: another item with a popup takes over; a click on the open item closes it.
BOOL FilterMouse(const MSG& msg)
{
    const POINT pt = msg.pt;  // the screen position the message was made at
    if (msg.message == WM_MOUSEMOVE && pt.x == s_state.ptLast.x && pt.y == s_state.ptLast.y)
        return TRUE;  // the system repeats moves that did not move
    s_state.ptLast = pt;
    if (::WindowFromPoint(pt) != s_state.pBar->m_hWnd)
        return FALSE;
    CPoint ptClient(pt);
    s_state.pBar->ScreenToClient(&ptClient);
    const int nItem = s_state.pBar->HitTest(ptClient);
    if (nItem < 0)
        return FALSE;
    if (nItem == s_state.nCurrent) {
        if (msg.message != WM_LBUTTONDOWN)
            return FALSE;
        SwitchTo(-1, FALSE);
        return TRUE;
    }
    if (s_state.pBar->GetItemPopup(nItem) == nullptr)
        return FALSE;
    SwitchTo(nItem, FALSE);
    return TRUE;
}

void Prod(int nDirection)
{
    s_state.bMenuSelectSeen = FALSE;
    s_state.nProdDirection = nDirection;
    ::PostMessage(s_state.hHost, VXMenuBarTracker::GetProdMessage(), 0, 0);
}

LRESULT CALLBACK MenuFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    auto* pMsg = reinterpret_cast<MSG*>(lParam);
    if (nCode == MSGF_MENU && s_state.pBar != nullptr && pMsg != nullptr) {
        const BOOL bClick = pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK;
        if (bClick && s_state.nCurrent == VXMenuBarTracker::kSystemMenu && VXMenuBarTracker::OnSysMenuClick(*pMsg))
            return TRUE;
        switch (pMsg->message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
            if (FilterMouse(*pMsg))
                return TRUE;
            break;
        case WM_KEYDOWN:
            if (pMsg->wParam == VK_LEFT || pMsg->wParam == VK_RIGHT)
                Prod(pMsg->wParam == VK_RIGHT ? 1 : 0);  // the key still goes on to the menu
            break;
        default:
            break;
        }
    }
    return ::CallNextHookEx(s_state.hHook, nCode, wParam, lParam);
}

// The frame's system menu under its icon; a chosen command is posted to the frame.
void TrackSystemMenu(HWND hHost)
{
    HMENU hMenu = ::GetSystemMenu(hHost, FALSE);
    if (hMenu == nullptr)
        return;
    if (::GetMenuDefaultItem(hMenu, FALSE, 0) == static_cast<UINT>(-1))
        ::SetMenuDefaultItem(hMenu, SC_CLOSE, FALSE);
    RECT rcWindow;
    ::GetWindowRect(hHost, &rcWindow);
    const int x = rcWindow.left + ::GetSystemMetrics(SM_CXFRAME);
    const int y = rcWindow.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYSIZE);
    const UINT nCmd = ::TrackPopupMenu(hMenu, TPM_LEFTALIGN | TPM_RETURNCMD, x, y, 0, hHost, nullptr);
    if (nCmd != 0)
        ::PostMessage(hHost, WM_SYSCOMMAND, nCmd, 0);
}

void TrackItem(int nIndex)
{
    VXMenuBar* pBar = s_state.pBar;
    CRect rcItem = pBar->GetItemRect(nIndex);
    pBar->ClientToScreen(&rcItem);
    ::TrackPopupMenu(pBar->GetItemPopup(nIndex), TPM_LEFTALIGN | TPM_LEFTBUTTON, rcItem.left, rcItem.bottom, 0,
                     s_state.hHost, nullptr);
}

}  // namespace

UINT VXMenuBarTracker::GetProdMessage()
{
    static const UINT s_nMessage = ::RegisterWindowMessage("WM_VX_MENUPROD");
    return s_nMessage;
}

BOOL VXMenuBarTracker::IsTracking()
{
    return s_state.pBar != nullptr;
}

VXMenuBar* VXMenuBarTracker::GetTrackedBar()
{
    return s_state.pBar;
}

int VXMenuBarTracker::GetTrackedItem()
{
    return s_state.pBar != nullptr ? s_state.nCurrent : -1;
}

BOOL VXMenuBarTracker::Track(VXMenuBar* pBar, int nIndex, BOOL bKeyboard)
{
    (void)s_nProdAtStart;
    ASSERT(pBar != nullptr);
    if (s_state.pBar != nullptr || pBar == nullptr || pBar->m_hWnd == nullptr)
        return FALSE;
    CWnd* pHost = pBar->GetHostWnd();
    if (pHost == nullptr || (nIndex != kSystemMenu && pBar->GetItemPopup(nIndex) == nullptr))
        return FALSE;
    s_state = TrackingState();
    s_state.pBar = pBar;
    s_state.hHost = pHost->m_hWnd;
    s_state.hHook = ::SetWindowsHookEx(WH_MSGFILTER, MenuFilterHook, nullptr, ::GetCurrentThreadId());
    // A request with no popup to show ends the tracking.
    while (nIndex == kSystemMenu || (nIndex >= 0 && pBar->GetItemPopup(nIndex) != nullptr)) {
        s_state.nCurrent = nIndex;
        s_state.nNext = -1;
        pBar->SetTrackingItem(nIndex);
        pBar->UpdateWindow();
        if (bKeyboard)
            ::PostMessage(s_state.hHost, WM_KEYDOWN, VK_DOWN, 0);  // the first item comes selected
        if (nIndex == kSystemMenu)
            TrackSystemMenu(s_state.hHost);
        else
            TrackItem(nIndex);
        if (!::IsWindow(pBar->m_hWnd))
            break;
        nIndex = s_state.nNext;
        bKeyboard = s_state.bNextKeyboard;
    }
    if (s_state.hHook != nullptr)
        ::UnhookWindowsHookEx(s_state.hHook);
    if (::IsWindow(pBar->m_hWnd))
        pBar->SetTrackingItem(-1);
    s_state = TrackingState();
    return TRUE;
}

CRect VXMenuBarTracker::GetIconRect(HWND hHost)
{
    CRect rc;
    ::GetWindowRect(hHost, &rc);
    if (::GetWindowLong(hHost, GWL_STYLE) & WS_THICKFRAME)
        rc.DeflateRect(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
    rc.right = rc.left + ::GetSystemMetrics(SM_CXSIZE) - 1;
    rc.bottom = rc.top + ::GetSystemMetrics(SM_CYSIZE);
    return rc;
}

BOOL VXMenuBarTracker::OnSysMenuClick(const MSG& msg)
{
    HWND hHost = s_state.hHost;
    ASSERT(::IsWindow(hHost));
    if (!::IsWindow(hHost) || !GetIconRect(hHost).PtInRect(msg.pt))
        return FALSE;
    // Closing the system menu first lets the default command run outside the menu loop.
    ::PostMessage(hHost, WM_CANCELMODE, 0, 0);
    if (msg.message == WM_LBUTTONDBLCLK) {
        const UINT nDefault = ::GetMenuDefaultItem(::GetSystemMenu(hHost, FALSE), FALSE, 0);
        if (nDefault != static_cast<UINT>(-1))
            ::PostMessage(hHost, WM_SYSCOMMAND, nDefault, 0);
    }
    return TRUE;
}

void VXMenuBarTracker::OnMenuSelect()
{
    if (s_state.pBar != nullptr)
        s_state.bMenuSelectSeen = TRUE;
}

void VXMenuBarTracker::OnMenuProd()
{
    if (s_state.pBar == nullptr || s_state.bMenuSelectSeen)
        return;
    SwitchTo(NextTrackable(s_state.nCurrent, s_state.nProdDirection), TRUE);
}
