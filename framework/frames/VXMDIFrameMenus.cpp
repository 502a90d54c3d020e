// The MDI frame's menus for a menu bar: switching by resource id, the default menu, the menus kept by id,
// the window menu the MDI client fills, and the workspace manager.
#include "frames/VXMDIFrameWnd.h"

#include "classlib/win/DocTemplate.h"
#include "classlib/win/Menu.h"
#include "classlib/win/WinApp.h"
#include "menus/VXMenuBar.h"
#include "menus/VXMenuBarFeature.h"

#include <cstdarg>

HMENU VXMDIFrameWnd::GetDefaultMenu()
{
    // With a menu bar, the default is the menu LoadFrame loaded from the frame's resource.
    // Otherwise it is the window menu captured after creation.
    return HasMenuBar() ? m_hMenuBarMenu : m_hMenuDefault;
}

HMENU VXMDIFrameWnd::GetCurrentMenu()
{
    if (!HasMenuBar())
        return ::GetMenu(m_hWnd);
    // With a menu bar, the current menu is looked up by the id the bar shows rather than taken
    // from the window.
    return GetMenuForResource(m_pMenuBar->GetCurrentMenuID());
}

void VXMDIFrameWnd::SwitchMenu(UINT nIDResource)
{
    // Nothing switches unless there is a menu bar and the plug-in is a VXMenuBarFeature holding a
    // bar.
    if (!HasMenuBar() || !m_pPlugIn)
        return;
    auto* pFeature = dynamic_cast<VXMenuBarFeature*>(m_pPlugIn);
    ASSERT(pFeature != nullptr && pFeature->GetMenuBar() != nullptr);
    if (!pFeature || !pFeature->GetMenuBar())
        return;
    // An id of 0 or -1 stands for no active child and is replaced by the default menu id, so
    // SwitchMenu((UINT)-1) shows the default menu.
    if (nIDResource == 0 || nIDResource == (UINT)-1) {
        // No child: the child's icon and buttons go before the default menu shows.
        nIDResource = m_nDefaultMenuID;
        auto* pMDIMenuBar = dynamic_cast<VXMDIMenuBar*>(m_pMenuBar);
        if (pMDIMenuBar && pMDIMenuBar->UpdateMDIButtons(TRUE)) {
            pMDIMenuBar->Invalidate();
            if (CFrameWnd* pParent = pMDIMenuBar->GetParentFrame())
                pParent->RecalcLayout();
        }
    }
    // The tracker switches the bar, lays the frame out and repaints the bar.
    pFeature->GetTracker().SwitchMenu(nIDResource);
    // After the switch, the MDI client's window list moves into the newly shown menu.
    RefreshMDIWindowMenu();
}

void VXMDIFrameWnd::SetDefaultMenuID(UINT nIDResource)
{
    ASSERT(HasMenuBar());
    // An unchanged id does nothing. While an MDI child is active, the new id is only stored and
    // applies at the next switch with no child.
    if (!HasMenuBar() || nIDResource == m_nDefaultMenuID)
        return;
    m_nDefaultMenuID = nIDResource;
    if (!MDIGetActive()) {
        m_pMenuBar->SwitchMenu(nIDResource);
        RecalcLayout(TRUE);
        m_pMenuBar->Invalidate();
    }
}

HMENU VXMDIFrameWnd::GetMenuForResource(UINT nIDResource)
{
    // Lookup order: the frame's own id gives the menu-bar menu; then the first multi-document
    // template with that id gives its shared menu; then a menu kept by LoadMenus. Anything else
    // gives NULL, so a template's menu wins over a kept menu with the same id.
    if (m_hMenuBarMenu && nIDResource == m_nFrameMenuID)
        return m_hMenuBarMenu;
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->m_pDocManager) {
        POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition();
        while (pos) {
            auto* pTemplate = dynamic_cast<CMultiDocTemplate*>(pApp->m_pDocManager->GetNextDocTemplate(pos));
            if (pTemplate && pTemplate->m_nIDResource == nIDResource)
                return pTemplate->m_hMenuShared;
        }
    }
    HMENU hMenu = NULL;
    if (m_mapMenus.Lookup(nIDResource, hMenu))
        return hMenu;
    return NULL;
}

void VXMDIFrameWnd::RefreshMDIWindowMenu()
{
    // Id 0 means the bar shows no menu, and the client's window menu is left as it is.
    if (!HasMenuBar() || m_pMenuBar->GetCurrentMenuID() == 0)
        return;
    HMENU hMenu = GetMenuForResource(m_pMenuBar->GetCurrentMenuID());
    HMENU hWindowMenu = hMenu ? GetWindowMenuPopup(hMenu) : NULL;
    // The client lists its children in the window popup of the menu the bar now shows. Nothing is
    // sent when that menu or popup is not found.
    if (hWindowMenu)
        ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, 0, (LPARAM)hWindowMenu);
}

void VXMDIFrameWnd::UpdateMenuBar()
{
    auto* pMDIMenuBar = dynamic_cast<VXMDIMenuBar*>(m_pMenuBar);
    // The same rebuild as in SwitchMenu, but called with FALSE. Layout and repaint happen only
    // when UpdateMDIButtons reports a change.
    if (pMDIMenuBar && pMDIMenuBar->UpdateMDIButtons(FALSE)) {
        pMDIMenuBar->Invalidate();
        if (CFrameWnd* pParent = pMDIMenuBar->GetParentFrame())
            pParent->RecalcLayout();
    }
}

BOOL VXMDIFrameWnd::LoadMenus(int nCount, ...)
{
    va_list args;
    // The nCount arguments after it must all be UINT resource ids. Loading stops at the first
    // failure and returns FALSE; menus loaded before it stay kept. Kept menus are destroyed by the
    // destructor.
    va_start(args, nCount);
    BOOL bResult = TRUE;
    for (int i = 0; i < nCount; ++i) {
        const UINT nID = va_arg(args, UINT);
        HMENU hExisting = NULL;
        ASSERT(!m_mapMenus.Lookup(nID, hExisting));
        HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
        if (!hMenu) {
            TRACE("Failed to create menu for ID %d\n", nID);
            ASSERT(FALSE);
            bResult = FALSE;
            break;
        }
        if (m_mapMenus.Lookup(nID, hExisting) && hExisting)
            ::DestroyMenu(hExisting);  // a second load of the same id replaces the first without leaking it
        m_mapMenus.SetAt(nID, hMenu);
    }
    va_end(args);
    return bResult;
}

VXWorkspaceManagerEx* VXMDIFrameWnd::CreateWorkspaceManager(LPCTSTR lpszKey, int nStorageMode, CRuntimeClass* pClass,
                                                            BOOL bAppRegistryMRU)
{
    // Creation is left to the shared helper.
    return CreateWorkspaceManagerOf(lpszKey, nStorageMode, pClass, bAppRegistryMRU);
}
