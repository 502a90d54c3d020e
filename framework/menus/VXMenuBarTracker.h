// VXMenuBarTracker: opens the popups of a menu bar under their items and keeps one menu mode across them:
// sliding the pointer onto another item, or the left and right arrow keys on an item without a submenu,
// closes the open popup and opens the next; beyond the first or last item comes the frame's system menu.
// One tracking at a time in the process; the popups belong to the bar's frame (the host), so their
// commands reach it as ordinary WM_COMMAND messages.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXMenuBar;

class VXMenuBarTracker {
public:
    // The frame's system menu in place of an item.
    static const int kSystemMenu = -2;

    // Opens the popup of the bar's item (or the system menu) and returns when menu mode ends. With
    // bKeyboard the popup opens with its first item selected. FALSE (nothing opened) when a tracking is
    // under way, the bar has no host or the item has no popup.
    static BOOL Track(VXMenuBar* pBar, int nIndex, BOOL bKeyboard);
    static BOOL IsTracking();
    static VXMenuBar* GetTrackedBar();
    // The item whose popup is open; kSystemMenu for the system menu; -1 when none.
    static int GetTrackedItem();

    // A click while the frame's system menu is open: on the frame's icon it closes the menu, and a double
    // click then runs the menu's default command (Close). TRUE when the click was the icon's.
    static BOOL OnSysMenuClick(const MSG& msg);
    // The frame's icon in screen coordinates: the window's top-left corner inside a sizing border.
    static CRect GetIconRect(HWND hHost);

    // The host's WM_MENUSELECT: a submenu opened or closed since the last arrow key.
    static void OnMenuSelect();
    // The host's prod message: moves to the next or previous item unless an arrow key opened or closed
    // a submenu in between.
    static void OnMenuProd();
    // The registered message the tracker posts to the host after a left or right arrow key.
    static UINT GetProdMessage();
};
