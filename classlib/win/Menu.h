// CMenu: a menu handle with its handle map; owner-drawn menus override DrawItem and MeasureItem.
#pragma once

#include "classlib/win/CmdTarget.h"

class CWnd;

// Wraps one HMENU in m_hMenu. Nearly every member is an inline pass-through that hands m_hMenu to
// the Win32 call of the same name, so results and failure codes are exactly those of the API.
class CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)

public:
    // Starts unattached. Until Attach, CreateMenu, CreatePopupMenu or a LoadMenu succeeds, each
    // wrapper passes a NULL handle to the system.
    CMenu() : m_hMenu(NULL) {}
    ~CMenu() override;

    HMENU m_hMenu;
    operator HMENU() const { return this == nullptr ? NULL : m_hMenu; }
    HMENU GetSafeHmenu() const { return this == nullptr ? NULL : m_hMenu; }
    // Equality compares handles only, so two distinct objects that wrap the same HMENU compare
    // equal.
    BOOL operator==(const CMenu& menu) const { return menu.m_hMenu == m_hMenu; }
    BOOL operator!=(const CMenu& menu) const { return menu.m_hMenu != m_hMenu; }

    static CMenu* PASCAL FromHandle(HMENU hMenu);
    static CMenu* PASCAL FromHandlePermanent(HMENU hMenu);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    // The new handle goes straight to Attach, so the result reports whether Attach took it. When
    // the system call fails, Attach is handed NULL.
    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    // MAKEINTRESOURCE packs a numeric id such as 128 into the pointer form that the string
    // overload expects.
    BOOL LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }
    BOOL LoadMenuIndirect(const void* lpMenuTemplate) { return Attach(::LoadMenuIndirect(static_cast<const MENUTEMPLATE*>(lpMenuTemplate))); }
    BOOL DestroyMenu();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL)
    { return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem); }
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL)
    { return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem); }
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL)
    { return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem); }
    BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
    BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable) { return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable); }
    // ::CheckMenuItem returns the previous check state as a DWORD, or 0xFFFFFFFF when the item
    // does not exist; the cast keeps that sentinel as UINT_MAX.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return (UINT)::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
    { return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags); }
    BOOL SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const class CBitmap* pBmpUnchecked, const class CBitmap* pBmpChecked);
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }
    // ::GetMenuDefaultItem takes the by-position flag before the search flags, so the arguments
    // are passed in the opposite order to this signature.
    UINT GetDefaultItem(UINT gmdiFlags, BOOL fByPos = FALSE) { return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags); }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
    UINT GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
    { return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags); }
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    BOOL GetMenuItemInfo(UINT nIDItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE)
    { return ::GetMenuItemInfo(m_hMenu, nIDItem, fByPos, lpMenuItemInfo); }
    BOOL SetMenuItemInfo(UINT nIDItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE)
    { return ::SetMenuItemInfo(m_hMenu, nIDItem, fByPos, lpMenuItemInfo); }
    // When the item at nPos opens no submenu, ::GetSubMenu returns NULL, and that NULL is what
    // FromHandle receives.
    CMenu* GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = NULL);
    // Destroys any menu handle directly. No CMenu object is detached or updated, so an object
    // still holding that handle keeps a stale value.
    static BOOL PASCAL DestroyMenu(HMENU hMenu) { return ::DestroyMenu(hMenu); }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

private:
    // Copying is deleted so that no second object can wrap, and perhaps destroy, the same handle
    // through a copy.
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
};
