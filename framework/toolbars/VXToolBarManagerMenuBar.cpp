// VXToolBarManager: the menu bar's default buttons read from menu resources, and the menus' bits.
#include "toolbars/VXToolBarManager.h"

BOOL VXToolBarManager::LoadMenuBar(int nCount, UINT nFirstID, ...)
{
    va_list args;
    va_start(args, nFirstID);
    const std::vector<UINT> ids = VXMenuIdList(nCount, nFirstID, args);
    va_end(args);
    return LoadMenuBarFrom(static_cast<int>(ids.size()), ids.data());
}

BOOL VXToolBarManager::LoadMenuBarFrom(int nCount, const UINT* pIDs)
{
    if (GetMenuBar() == nullptr) {
        ASSERT(FALSE);
        return FALSE;
    }
    VXMenuButtonLabels labels;
    VXMenuBitMap bits;
    VXButtonMapEntry* pMap = VXBuildMenuButtonMap(nCount, pIDs, labels, bits);
    if (pMap == nullptr)
        return FALSE;
    // The new map replaces the owned one only after it was built, so on failure the old map,
    // labels and bits all stay in place.
    delete[] m_pOwnedButtonMap;
    m_pOwnedButtonMap = pMap;
    m_menuBarLabels.swap(labels);
    m_menuBarBits.swap(bits);
    std::vector<UINT> buttons;
    // The map ends at the first entry without a button class; the ids before it, in order, become
    // the menu bar's buttons.
    for (const VXButtonMapEntry* pEntry = pMap; pEntry->pButtonClass != nullptr; ++pEntry)
        buttons.push_back(pEntry->nID);
    SetMenuBarButtons(static_cast<int>(buttons.size()), buttons.data());
    return TRUE;
}

void VXToolBarManager::SetMenuBarMap(const MenuBarBit* pPairs, int nCount)
{
    // This replaces rather than merges: ids absent from pPairs lose their bit, and a duplicate id
    // keeps the last pair's bit.
    m_menuBarBits.clear();
    for (int i = 0; i < nCount; ++i)
        m_menuBarBits[pPairs[i].nMenuID] = pPairs[i].dwBit;
}
