// CMenu: handle map and the few members with logic.
#include "classlib/win/Menu.h"

#include "classlib/win/Gdi.h"
#include "classlib/win/ThreadState.h"
#include "classlib/win/WinApp.h"
#include "classlib/win/Wnd.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu()
{
    // Destroys the menu only if a handle is still attached; temporary wrappers are emptied before
    // deletion so the handles they wrap survive.
    DestroyMenu();
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    if (!hMenu)
        return nullptr;
    return AfxGetThreadState()->menus.LookupPermanent(hMenu);
}

// Lookup order is permanent, then temporary; an unknown handle gets a new wrapper kept in the
// temporary map until DeleteTempMap deletes it. A null handle gives nullptr.
CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    if (!hMenu)
        return nullptr;
    AfxThreadState* st = AfxGetThreadState();
    if (CMenu* p = st->menus.LookupPermanent(hMenu))
        return p;
    if (CMenu* p = st->menus.LookupTemporary(hMenu))
        return p;
    auto* p = new CMenu;
    p->m_hMenu = hMenu;
    st->menus.temporary[hMenu] = p;
    return p;
}

void PASCAL CMenu::DeleteTempMap()
{
    AfxThreadState* st = AfxGetThreadState();
    // The map is moved out and cleared first, so the thread's map is empty while the wrappers are
    // deleted.
    auto temps = std::move(st->menus.temporary);
    st->menus.temporary.clear();
    for (auto& kv : temps) {
        // Clearing the handle first keeps the destructor from destroying a menu the wrapper never
        // owned.
        kv.second->m_hMenu = NULL;
        delete kv.second;
    }
}

BOOL CMenu::Attach(HMENU hMenu)
{
    ASSERT(m_hMenu == NULL);
    if (!hMenu)
        return FALSE;
    AfxThreadState* st = AfxGetThreadState();
    // The handle's temporary entry is dropped and this object becomes its permanent owner, which
    // FromHandle checks first.
    st->menus.temporary.erase(hMenu);
    st->menus.permanent[hMenu] = this;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu) {
        AfxThreadState* st = AfxGetThreadState();
        auto it = st->menus.permanent.find(hMenu);
        // The permanent entry is removed only when it names this object, leaving another owner's
        // entry alone.
        if (it != st->menus.permanent.end() && it->second == this)
            st->menus.permanent.erase(it);
    }
    m_hMenu = NULL;
    return hMenu;
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    return Attach(::LoadMenu(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    // Detaching first clears the permanent entry before the handle is destroyed.
    return ::DestroyMenu(Detach());
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // A first call with a null buffer returns the text length; for example, Open gives 4, so 4
    // characters are reserved and 5 is passed as the size, leaving room for the terminator.
    int nLen = ::GetMenuString(m_hMenu, nIDItem, NULL, 0, nFlags);
    // Zero or a failure gives an empty string.
    if (nLen <= 0) {
        rString = "";
        return 0;
    }
    ::GetMenuString(m_hMenu, nIDItem, rString.GetBufferSetLength(nLen), nLen + 1, nFlags);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked)
{
    return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags, static_cast<HBITMAP>(pBmpUnchecked->GetSafeHandle()),
                                static_cast<HBITMAP>(pBmpChecked->GetSafeHandle()));
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    ASSERT(pWnd != nullptr);
    BOOL bResult = ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
    // The menu's own loop left temporary objects behind; with TPM_RETURNCMD the result is a command id.
    return bResult;
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT)
{
    ASSERT(FALSE);  // an owner-drawn menu must override DrawItem
}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT)
{
    ASSERT(FALSE);  // an owner-drawn menu must override MeasureItem
}
