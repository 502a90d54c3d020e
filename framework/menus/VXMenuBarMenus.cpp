// VXMenuBar: the items of all the frame's menus at once (SetMenus), shown and hidden by menu bits.
#include "menus/VXMenuBar.h"

#include "workspace/VXDocTemplateUtils.h"


BOOL VXMenuBar::SetMenus(int nCount, UINT nFirstID, ...)
{
    va_list args;
    va_start(args, nFirstID);
    const std::vector<UINT> ids = VXMenuIdList(nCount, nFirstID, args);
    va_end(args);
    return SetMenusFrom(static_cast<int>(ids.size()), ids.data());
}

BOOL VXMenuBar::SetMenusFrom(int nCount, const UINT* pIDs)
{
    delete[] m_pMenuMap;
    m_menuTexts.clear();
    m_menuBits.clear();
    m_pMenuMap = VXBuildMenuButtonMap(nCount, pIDs, m_menuTexts, m_menuBits);
    if (m_pMenuMap == nullptr)
        return FALSE;
    // The popups come from the menus as loaded now.
    for (auto& entry : m_mapLoaded)
        ::DestroyMenu(entry.second);
    m_mapLoaded.clear();
    m_hCurrentMenu = nullptr;
    for (const auto& bit : m_menuBits) {
        LPCTSTR lpszName = MAKEINTRESOURCE(bit.first);
        if (HMENU hMenu = ::LoadMenu(AfxFindResourceHandle(lpszName, RT_MENU), lpszName))
            m_mapLoaded[bit.first] = hMenu;
    }
    SetMenu(m_dwShownMenuBits, FALSE);
    return TRUE;
}

BOOL VXMenuBar::GetMenuBit(UINT nIDResource, DWORD& dwBit) const
{
    auto found = m_menuBits.find(nIDResource);
    if (found == m_menuBits.end())
        return FALSE;
    dwBit = found->second;
    return TRUE;
}

void VXMenuBar::ShowMenuItems()
{
    m_items.clear();
    for (const VXButtonMapEntry* pEntry = m_pMenuMap; pEntry != nullptr && pEntry->pButtonClass != nullptr; ++pEntry) {
        if ((pEntry->params[3] & m_dwShownMenuBits) == 0)
            continue;
        auto menu = m_mapLoaded.find(static_cast<UINT>(pEntry->params[0]));
        HMENU hPopup = menu != m_mapLoaded.end() ? ::GetSubMenu(menu->second, static_cast<int>(pEntry->params[1])) : nullptr;
        AddItem(reinterpret_cast<LPCTSTR>(pEntry->params[2]), hPopup, pEntry->nID);
    }
    MeasureItems();
}

void VXMenuBar::SetMenu(DWORD dwMask, BOOL bRedraw)
{
    m_dwShownMenuBits = dwMask;
    ShowMenuItems();
    if (m_hWnd == nullptr)
        return;
    if (bRedraw) {
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    } else {
        Invalidate();
    }
}

BOOL VXMenuBar::SwitchMenuByBit(UINT nIDResource)
{
    DWORD dwBit = 0;
    UINT nShownID = nIDResource;
    if (!GetMenuBit(nIDResource, dwBit)) {
        // A control-bar child frame without a menu of its own shows the main frame's.
        nShownID = nIDResource == kControlBarChildMenuID ? VXDocTemplateUtils().GetFrameResourceID(AfxGetMainWnd()) : 0;
        if (nShownID == 0 || !GetMenuBit(nShownID, dwBit)) {
            ASSERT(FALSE);
            return FALSE;
        }
    }
    SetMenu(dwBit, FALSE);
    m_nCurrentMenuID = nIDResource;
    auto menu = m_mapLoaded.find(nShownID);
    m_hCurrentMenu = menu != m_mapLoaded.end() ? menu->second : nullptr;
    return TRUE;
}
