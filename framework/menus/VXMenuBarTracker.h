// VXMenuBarTracker: makes a menu bar act as a frame's menu. The bar's menu buttons send their menu
// requests (notifications -2120 open, -2121 close) to the host frame, which hands them to OnNotify: the popup
// (from the frame through "WM_VXGETMENU", a menu handle, or the frame's system menu) is tracked under the
// button and owned by the host, so its commands reach the host as ordinary WM_COMMAND messages. A request
// that arrives while a popup is open (the pointer slid onto another button, an arrow key left the popup)
// closes the open popup and waits in the pending slot; the outer request then opens it, so that one menu mode
// runs across the popups. A message-filter hook watches the pointer and the arrow keys while a popup is open.
// One tracking at a time in the process.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXCustomToolBar;
class VXMenuBar;
struct VXToolBarNotify;

class VXMenuBarTracker {
public:
    VXMenuBarTracker();
    virtual ~VXMenuBarTracker();
    VXMenuBarTracker(const VXMenuBarTracker&) = delete;
    VXMenuBarTracker& operator=(const VXMenuBarTracker&) = delete;

    void SetMenuBar(VXMenuBar* pMenuBar) { m_pMenuBar = pMenuBar; }
    VXMenuBar* GetMenuBar() const { return m_pMenuBar; }

    // Posts "WM_VX_MENUPROD" to the host to move to the next (1) or previous (0) menu.
    virtual void ProdMenu(int nDirection);
    // Closes the open popup (WM_CANCELMODE to the host) while a bar is tracked.
    virtual void CancelMenu();
    // The frame's menu switch: the bar's, then the frame lays out and the bar repaints.
    virtual void SwitchMenu(UINT nIDResource);
    // A click while the frame's system menu is open: on the frame's icon it closes the menu, and a double
    // click then runs the menu's default command (Close). TRUE when the click was the icon's.
    virtual BOOL OnSysMenuClick(const MSG& msg);
    // The window that owns the popups and answers "WM_VXGETMENU".
    virtual CWnd* GetHostWnd() const = 0;
    virtual void TrackButtonMenu(VXCustomToolBar* pBar, HMENU hMenu, const VXToolBarNotify& request);
    virtual void TrackSystemMenu(VXCustomToolBar* pBar, HMENU hMenu, const VXToolBarNotify& request);
    virtual void EnableHook(BOOL bEnable);
    // Alt+Space opens the system menu, Alt with a mnemonic that button's popup; every WM_SYSCHAR is taken.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void OnMenuSelect();
    virtual LRESULT OnMenuProd();
    // A menu request (codes -2120 and -2121; FALSE for any other notification). *pResult is 0.
    virtual BOOL OnNotify(NMHDR* pNMHDR, LRESULT* pResult);
    virtual BOOL OnInitMenuPopup();
    // The mouse command on the frame's icon opens the system menu through the bar; TRUE: the host must not.
    virtual BOOL OnSysCommand(UINT nID);
    virtual BOOL OnNcActivate() { return FALSE; }

    // ---- the process-wide tracking state ----
    // The frame's system menu in place of a button (GetTrackedItem).
    static const int kSystemMenu = -2;
    static BOOL IsTracking();
    static HWND GetTrackedBarWnd();
    // The button whose popup is open; kSystemMenu for the system menu; -1 when none.
    static int GetTrackedItem();
    static BOOL HasPendingRequest();
    // The frame's icon in screen coordinates: the window's top-left corner inside a sizing border.
    static CRect GetIconRect(HWND hHost);
    static UINT GetProdMessage();
    static UINT GetMenuRequestMessage();

protected:
    // The menu a request asks for, or null; bSystem is set for the host's system menu.
    HMENU RequestedMenu(const VXToolBarNotify& request, BOOL& bSystem);
    void SendToHost(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    VXMenuBar* m_pMenuBar;  // not owned; the tracker does nothing while it is null
    BOOL m_bKeyboardOpen;
    BOOL m_bMenuSelectSeen;
    int m_nProdDirection;
};
