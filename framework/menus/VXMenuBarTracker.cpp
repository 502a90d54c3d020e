// VXMenuBarTracker: the menu requests with their pending slot, the tracked popups and the message-filter
// hook that watches the pointer and the arrow keys while a popup is open.
#include "menus/VXMenuBarTracker.h"

#include "classlib/win/MDI.h"
#include "menus/VXMenuBar.h"
#include "menus/VXMenuMnemonic.h"

namespace {

// This state is shared by every tracker in the module. Only one popup can be tracked at a time,
// and the hook procedure reads the state because it has no tracker of its own.
struct TrackingState {
    HHOOK hHook = nullptr;
    VXMenuBarTracker* pTracker = nullptr;  // the tracker whose popup is open
    VXCustomToolBar* pBar = nullptr;       // the bar whose button asked for it
    BOOL bSystemMenu = FALSE;
    POINT ptLast = {0, 0};
    // A request made while a popup is open is copied here. The open popup closes, and then this
    // request is shown.
    VXToolBarNotify* pPending = nullptr;  // a heap copy, or null
};

TrackingState s_state;

// Calling both getters while the module's statics are initialised registers the two messages
// before any tracker exists.
const UINT s_nProdAtStart = VXMenuBarTracker::GetProdMessage();
const UINT s_nTrackerGetMenuAtStart = VXMenuBarTracker::GetMenuRequestMessage();

// The record's heap-copy flag.
BOOL IsHeapCopy(const VXToolBarNotify* pRequest)
{
    // A nonzero reserved field marks a record made by OnNotify's pending copy. Only those records
    // are deleted.
    return pRequest->dwReserved != 0;
}

void DeleteIfCopy(VXToolBarNotify* pRequest)
{
    if (pRequest != nullptr && IsHeapCopy(pRequest))
        delete pRequest;
}

LRESULT CALLBACK MenuFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    auto* pMsg = reinterpret_cast<MSG*>(lParam);
    VXMenuBarTracker* pTracker = s_state.pTracker;
    // Only messages of a menu's modal loop are examined. The hook also passes everything through
    // when no tracker is set.
    if (nCode != MSGF_MENU || pMsg == nullptr || pTracker == nullptr)
        return ::CallNextHookEx(s_state.hHook, nCode, wParam, lParam);
    const UINT message = pMsg->message;
    // While the system menu is open, a click on the frame's icon is taken by the tracker and does
    // not reach the menu.
    if (s_state.bSystemMenu && (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) &&
        pTracker->OnSysMenuClick(*pMsg))
        return TRUE;
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN) {
        // The screen position the message was made at (the menu's own messages carry other coordinates).
        const POINT pt = pMsg->pt;
        // Moves repeated at the same screen point are swallowed before they reach the bar.
        if (message == WM_MOUSEMOVE && pt.x == s_state.ptLast.x && pt.y == s_state.ptLast.y)
            return TRUE;  // the system repeats moves that did not move
        s_state.ptLast = pt;
        VXCustomToolBar* pBar = s_state.pBar;
        if (pBar != nullptr && ::WindowFromPoint(pt) == pBar->GetSafeHwnd()) {
            MSG atScreen = *pMsg;
            // The bar receives a copy whose lParam holds screen coordinates. A move over another
            // button can then switch the popup.
            atScreen.lParam = MAKELPARAM(pt.x, pt.y);
            if (pBar->FilterTrackingMessage(&atScreen))
                return TRUE;
        }
    } else if (message == WM_KEYDOWN && (pMsg->wParam == VK_LEFT || pMsg->wParam == VK_RIGHT)) {
        // Right gives direction 1 and left gives 0. This only posts the prod message, and
        // OnMenuProd decides later whether to move.
        pTracker->ProdMenu(pMsg->wParam == VK_RIGHT ? 1 : 0);  // the key still goes on to the menu
    }
    return ::CallNextHookEx(s_state.hHook, nCode, wParam, lParam);
}

// Where a menu-handle popup's chosen command goes: a system command to the maximised MDI child whose
// system menu it is, any other to the host.
void PostHandleMenuCommand(CWnd* pHost, UINT nCmd)
{
    if (nCmd == 0)
        return;
    auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pHost);
    // Commands from 0xF000 up are system commands. When an MDI frame has an active child, the
    // command goes to that child.
    CMDIChildWnd* pChild = pMDIFrame != nullptr && pMDIFrame->m_hWndMDIClient != nullptr ? pMDIFrame->MDIGetActive() : nullptr;
    if (nCmd >= 0xF000 && pChild != nullptr)
        pChild->PostMessage(WM_SYSCOMMAND, nCmd, 0);
    else
        pHost->PostMessage(nCmd >= 0xF000 ? WM_SYSCOMMAND : WM_COMMAND, nCmd, 0);
}

}  // namespace

// The two casts only reference the startup statics.
VXMenuBarTracker::VXMenuBarTracker()
    : m_pMenuBar(nullptr), m_bKeyboardOpen(FALSE), m_bMenuSelectSeen(FALSE), m_nProdDirection(0)
{
    (void)s_nProdAtStart;
    (void)s_nTrackerGetMenuAtStart;
}

VXMenuBarTracker::~VXMenuBarTracker()
{
    // The hook reads s_state.pTracker, so a destroyed tracker must not stay there.
    if (s_state.pTracker == this)
        s_state.pTracker = nullptr;
}

UINT VXMenuBarTracker::GetProdMessage()
{
    // The registered id is looked up once and cached, and every caller gets the same value.
    static const UINT s_nMessage = ::RegisterWindowMessage("WM_VX_MENUPROD");
    return s_nMessage;
}

UINT VXMenuBarTracker::GetMenuRequestMessage()
{
    static const UINT s_nMessage = ::RegisterWindowMessage("WM_VXGETMENU");
    return s_nMessage;
}

BOOL VXMenuBarTracker::IsTracking()
{
    return s_state.pBar != nullptr;
}

HWND VXMenuBarTracker::GetTrackedBarWnd()
{
    return s_state.pBar != nullptr ? s_state.pBar->GetSafeHwnd() : nullptr;
}

int VXMenuBarTracker::GetTrackedItem()
{
    if (s_state.pBar == nullptr)
        return -1;
    // Returns -1 when nothing is tracked, kSystemMenu for the frame's system menu, and otherwise
    // the bar's tracked button index.
    return s_state.bSystemMenu ? kSystemMenu : s_state.pBar->m_nTrackButton;
}

BOOL VXMenuBarTracker::HasPendingRequest()
{
    return s_state.pPending != nullptr;
}

void VXMenuBarTracker::SendToHost(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pHost = GetHostWnd();
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->SendMessage(message, wParam, lParam);
}

// ---- requests ----

HMENU VXMenuBarTracker::RequestedMenu(const VXToolBarNotify& request, BOOL& bSystem)
{
    bSystem = FALSE;
    // An end request never yields a popup, so OnNotify only ends the tracking or takes up a
    // pending request.
    if (static_cast<int>(request.tbhdr.hdr.code) == VXTBN_ENDMENU)
        return nullptr;
    CWnd* pHost = GetHostWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return nullptr;
    const int nMenu = request.nValue1;
    const int nPos = request.nValue2;
    // Three cases are read from the request. A nonzero menu with a position asks the host for that
    // popup through the registered message. A zero menu with -1 is the host's system menu. A
    // nonzero menu with -1 is itself the menu handle.
    if (nMenu != 0 && nPos >= 0)
        return reinterpret_cast<HMENU>(pHost->SendMessage(GetMenuRequestMessage(), static_cast<WPARAM>(nMenu), nPos));
    if (nMenu == 0 && nPos == -1) {
        bSystem = TRUE;
        HMENU hMenu = ::GetSystemMenu(pHost->m_hWnd, FALSE);
        // A system menu with no default item gets Close as its default, so a double-click on the
        // icon has a command to run.
        if (hMenu != nullptr && ::GetMenuDefaultItem(hMenu, FALSE, 0) == static_cast<UINT>(-1))
            ::SetMenuDefaultItem(hMenu, SC_CLOSE, FALSE);
        return hMenu;
    }
    if (nMenu != 0 && nPos == -1)
        return reinterpret_cast<HMENU>(static_cast<INT_PTR>(nMenu));
    ASSERT(FALSE);
    return nullptr;
}

BOOL VXMenuBarTracker::OnNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    const int nCode = pNMHDR != nullptr ? static_cast<int>(pNMHDR->code) : 0;
    if (nCode != VXTBN_TRACKMENU && nCode != VXTBN_ENDMENU)
        return FALSE;
    auto* pRequest = reinterpret_cast<VXToolBarNotify*>(pNMHDR);
    for (;;) {
        *pResult = 0;
        // The sending bar is found from the window handle in the notification, so only a bar that
        // has a permanent MFC object is served.
        auto* pBar = dynamic_cast<VXCustomToolBar*>(CWnd::FromHandlePermanent(pRequest->tbhdr.hdr.hwndFrom));
        ASSERT(pBar != nullptr);
        if (pBar == nullptr) {
            DeleteIfCopy(pRequest);
            return TRUE;
        }
        BOOL bSystem = FALSE;
        HMENU hMenu = RequestedMenu(*pRequest, bSystem);
        // A request arriving while s_state.pBar is set comes from inside TrackPopupMenu. It
        // cancels the open popup and leaves at most one pending request, with the newest replacing
        // an earlier one.
        if (s_state.pBar != nullptr) {
            // From inside an open popup's loop: the popup closes, and a request for another waits.
            SendToHost(WM_CANCELMODE);
            if (hMenu != nullptr) {
                if (s_state.pPending == nullptr)
                    s_state.pPending = new VXToolBarNotify;
                *s_state.pPending = *pRequest;
                s_state.pPending->dwReserved = 1;
            }
            DeleteIfCopy(pRequest);
            return TRUE;
        }
        if (hMenu != nullptr) {
            // The shared state is set only for the time of the modal popup and cleared as soon as
            // TrackPopupMenu returns.
            s_state.pTracker = this;
            s_state.pBar = pBar;
            if (bSystem)
                TrackSystemMenu(pBar, hMenu, *pRequest);
            else
                TrackButtonMenu(pBar, hMenu, *pRequest);
            s_state.pTracker = nullptr;
            s_state.pBar = nullptr;
        }
        DeleteIfCopy(pRequest);
        // No request arrived while the popup was open, so the bar ends its tracking, if its window
        // still exists.
        if (s_state.pPending == nullptr) {
            // No popup to show ends the tracking as well.
            if (::IsWindow(pBar->GetSafeHwnd()))
                pBar->EndTracking();
            return TRUE;
        }
        // The pending copy becomes the next request. It is deleted at the end of the next pass,
        // because its reserved flag is set.
        pRequest = s_state.pPending;
        s_state.pPending = nullptr;
    }
}

// ---- the popups ----

void VXMenuBarTracker::TrackButtonMenu(VXCustomToolBar* pBar, HMENU hMenu, const VXToolBarNotify& request)
{
    CWnd* pHost = GetHostWnd();
    ASSERT(pHost != nullptr && ::IsWindow(pHost->GetSafeHwnd()));
    if (pHost == nullptr || request.nIndex < 0 || request.nIndex >= pBar->GetButtonCount())
        return;
    CRect rect;
    // The popup opens at the button's lower left corner in screen coordinates.
    pBar->GetItemRect(request.nIndex, rect);
    pBar->ClientToScreen(&rect);
    EnableHook(TRUE);
    // A menu handle's popup (the child's system menu) returns its command, which goes where it belongs.
    const BOOL bHandle = request.nValue2 == -1;
    // Without TPM_RETURNCMD the chosen command goes to the host as WM_COMMAND. A handle popup
    // returns its command instead, and PostHandleMenuCommand routes it.
    const UINT nCmd = ::TrackPopupMenu(hMenu, bHandle ? TPM_RETURNCMD : 0, rect.left, rect.bottom, 0,
                                       pHost->m_hWnd, &rect);
    if (bHandle)
        PostHandleMenuCommand(pHost, nCmd);
    EnableHook(FALSE);
}

void VXMenuBarTracker::TrackSystemMenu(VXCustomToolBar*, HMENU hMenu, const VXToolBarNotify&)
{
    CWnd* pHost = GetHostWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    pHost->GetWindowRect(&rect);
    // The rectangle covers the icon area: it starts one frame border in from the window's top left
    // corner and is one caption button in size. The menu opens below it.
    rect.left += ::GetSystemMetrics(SM_CXFRAME);
    rect.right = rect.left + ::GetSystemMetrics(SM_CXSIZE);
    rect.top += ::GetSystemMetrics(SM_CYFRAME);
    rect.bottom = rect.top + ::GetSystemMetrics(SM_CYSIZE);
    EnableHook(TRUE);
    // The flag is set only for this popup, so icon clicks are filtered only on the system menu.
    s_state.bSystemMenu = TRUE;
    const UINT nCmd = ::TrackPopupMenu(hMenu, TPM_RETURNCMD, rect.left, rect.bottom, 0, pHost->m_hWnd, &rect);
    s_state.bSystemMenu = FALSE;
    // A choice is posted as WM_SYSCOMMAND and runs after the menu loop ends. Zero means nothing
    // was chosen.
    if (nCmd != 0)
        pHost->PostMessage(WM_SYSCOMMAND, nCmd, 0);
    EnableHook(FALSE);
}

void VXMenuBarTracker::EnableHook(BOOL bEnable)
{
    // Repeated enables keep a single hook. The hook is a message filter for the current thread
    // only.
    if (bEnable && s_state.hHook == nullptr) {
        s_state.hHook = ::SetWindowsHookEx(WH_MSGFILTER, MenuFilterHook, nullptr, ::GetCurrentThreadId());
    } else if (!bEnable && s_state.hHook != nullptr) {
        ::UnhookWindowsHookEx(s_state.hHook);
        s_state.hHook = nullptr;
    }
}

void VXMenuBarTracker::CancelMenu()
{
    if (s_state.pBar != nullptr)
        SendToHost(WM_CANCELMODE);
}

void VXMenuBarTracker::SwitchMenu(UINT nIDResource)
{
    if (m_pMenuBar == nullptr)
        return;
    // VERIFY still makes the call in a release build. A refused id only triggers the debug
    // assertion.
    VERIFY(m_pMenuBar->SwitchMenu(nIDResource));
    if (m_pMenuBar->GetSafeHwnd() == nullptr)
        return;
    if (CFrameWnd* pFrame = m_pMenuBar->GetParentFrame())
        pFrame->RecalcLayout();
    m_pMenuBar->Invalidate();
}

// ---- keys and the icon ----

void VXMenuBarTracker::ProdMenu(int nDirection)
{
    // Clearing the flag here lets OnMenuSelect record whether a selection arrives before the
    // posted prod is handled.
    m_bMenuSelectSeen = FALSE;
    m_nProdDirection = nDirection;
    CWnd* pHost = GetHostWnd();
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->PostMessage(GetProdMessage(), 0, 0);
}

void VXMenuBarTracker::OnMenuSelect()
{
    if (m_pMenuBar != nullptr)
        m_bMenuSelectSeen = TRUE;
}

LRESULT VXMenuBarTracker::OnMenuProd()
{
    // An arrow key that opened or closed a submenu selected an item in between: no move along the bar.
    if (m_pMenuBar != nullptr && m_pMenuBar->GetSafeHwnd() != nullptr && !m_bMenuSelectSeen) {
        // The next popup is marked as opened from the keyboard, so its first item gets selected.
        m_bKeyboardOpen = TRUE;
        m_pMenuBar->ProdMenu(m_nProdDirection);
    }
    return 0;
}

BOOL VXMenuBarTracker::PreTranslateMessage(MSG* pMsg)
{
    // Only WM_SYSCHAR is taken, and only while the bar window exists.
    if (m_pMenuBar == nullptr || m_pMenuBar->GetSafeHwnd() == nullptr || pMsg->message != WM_SYSCHAR)
        return FALSE;
    const TCHAR ch = static_cast<TCHAR>(pMsg->wParam);
    if (ch == ' ') {
        // Alt+Space opens the system menu from the bar rather than through the frame's own
        // handling.
        m_bKeyboardOpen = TRUE;
        m_pMenuBar->DropSystemMenu();
        return TRUE;
    }
    const int nButton = m_pMenuBar->FindMnemonic(VXLowerMenuChar(ch));
    if (nButton >= 0) {
        m_bKeyboardOpen = TRUE;
        m_pMenuBar->SetTrackingButton(nButton);
    }
    // Every Alt+character is consumed, even one that matches no mnemonic.
    return TRUE;
}

BOOL VXMenuBarTracker::OnInitMenuPopup()
{
    if (m_pMenuBar != nullptr && m_bKeyboardOpen) {
        // The popup opens with its first item selected.
        m_bKeyboardOpen = FALSE;
        CWnd* pHost = GetHostWnd();
        if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
            pHost->PostMessage(WM_KEYDOWN, VK_DOWN, 0);
    }
    return FALSE;
}

BOOL VXMenuBarTracker::OnSysCommand(UINT nID)
{
    // A click on the frame's icon: the mouse menu command with the system-menu hit-test code.
    if (m_pMenuBar == nullptr || m_pMenuBar->GetSafeHwnd() == nullptr || nID != (SC_MOUSEMENU | HTSYSMENU))
        return FALSE;
    m_pMenuBar->DropSystemMenu();
    return TRUE;
}

CRect VXMenuBarTracker::GetIconRect(HWND hHost)
{
    CRect rc;
    ::GetWindowRect(hHost, &rc);
    // The frame border is removed only for a sizing frame. For example, a window left of 100 with
    // frame 4 and caption size 18 gives left 104 and right 121.
    if (::GetWindowLong(hHost, GWL_STYLE) & WS_THICKFRAME)
        rc.DeflateRect(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
    rc.right = rc.left + ::GetSystemMetrics(SM_CXSIZE) - 1;
    rc.bottom = rc.top + ::GetSystemMetrics(SM_CYSIZE);
    return rc;
}

BOOL VXMenuBarTracker::OnSysMenuClick(const MSG& msg)
{
    CWnd* pHost = GetHostWnd();
    ASSERT(pHost != nullptr && ::IsWindow(pHost->GetSafeHwnd()));
    if (pHost == nullptr || !::IsWindow(pHost->GetSafeHwnd()) || !GetIconRect(pHost->m_hWnd).PtInRect(msg.pt))
        return FALSE;
    // Closing the system menu first lets the default command run outside the menu loop.
    pHost->PostMessage(WM_CANCELMODE, 0, 0);
    if (msg.message == WM_LBUTTONDBLCLK) {
        const UINT nDefault = ::GetMenuDefaultItem(::GetSystemMenu(pHost->m_hWnd, FALSE), FALSE, 0);
        // A double-click runs the menu's default item, such as the Close that RequestedMenu sets
        // when the menu has none. With no default, nothing is posted.
        if (nDefault != static_cast<UINT>(-1))
            pHost->PostMessage(WM_SYSCOMMAND, nDefault, 0);
    }
    return TRUE;
}
