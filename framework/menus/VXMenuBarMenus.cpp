// VXMenuBar: the buttons of all the frame's menus at once (SetMenus, or the manager's LoadMenuBar), shown
// and hidden by menu bits, reset, and inserted by customisation.
#include "menus/VXMenuBar.h"

#include "toolbars/VXToolBarManager.h"
#include "toolbars/VXToolBarMenuButton.h"
#include "workspace/VXDocTemplateUtils.h"

#include <vector>

namespace {

std::vector<UINT> MapIds(const VXButtonMapEntry* pMap)
{
    std::vector<UINT> ids;
    for (; pMap != nullptr && pMap->pButtonClass != nullptr; ++pMap)
        ids.push_back(pMap->nID);
    return ids;
}

}  // namespace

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
    VXMenuButtonLabels labels;
    VXMenuBitMap bits;
    VXButtonMapEntry* pMap = VXBuildMenuButtonMap(nCount, pIDs, labels, bits);
    if (pMap == nullptr)
        return FALSE;
    // The old buttons go before the map and labels they were made from.
    SetButtons(nullptr, 0);
    delete[] m_pOwnedButtonMap;
    m_pOwnedButtonMap = pMap;
    m_menuTexts.swap(labels);
    m_menuBits.swap(bits);
    const std::vector<UINT> ids = MapIds(pMap);
    SetButtons(ids.data(), static_cast<int>(ids.size()));
    SetMenu(m_dwShownMenuBits, FALSE);
    return TRUE;
}

BOOL VXMenuBar::GetMenuBit(UINT nIDResource, DWORD& dwBit) const
{
    const VXMenuBitMap* pBits = &m_menuBits;
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    if (pBits->empty() && pManager != nullptr)
        pBits = &pManager->GetMenuBarBits();
    auto found = pBits->find(nIDResource);
    if (found == pBits->end())
        return FALSE;
    dwBit = found->second;
    return TRUE;
}

void VXMenuBar::SetMenu(DWORD dwMask, BOOL bRedraw)
{
    m_dwShownMenuBits = dwMask;
    for (int i = 0; i < GetButtonCount(); ++i) {
        const auto* pButton = dynamic_cast<const VXToolBarMenuButton*>(GetButton(i));
        if (pButton != nullptr && pButton->m_nType == VXTBT_MENU)
            HideButton(i, (pButton->m_dwExtra & dwMask) == 0);
    }
    m_bFloatSizeDirty = m_bHorzSizeDirty = m_bVertSizeDirty = TRUE;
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

BOOL VXMenuBar::SwitchMenu(UINT nIDResource)
{
    DWORD dwBit = 0;
    if (!GetMenuBit(nIDResource, dwBit)) {
        // A control-bar child frame without a menu of its own shows the main frame's.
        const UINT nMainID =
            nIDResource == kControlBarChildMenuID ? VXDocTemplateUtils().GetFrameResourceID(AfxGetMainWnd()) : 0;
        if (nMainID == 0 || !GetMenuBit(nMainID, dwBit)) {
            ASSERT(FALSE);
            return FALSE;
        }
    }
    if (dwBit == 0) {
        // The 33rd menu and those after it have no bit left: the bar did not take them.
        TRACE("Menu bar: menu %u is beyond the 32 the bar takes.\n", nIDResource);
        return FALSE;
    }
    SetMenu(dwBit, FALSE);
    m_nCurrentMenuId = nIDResource;
    return TRUE;
}

void VXMenuBar::ResetButtons(BOOL bNoRelayout)
{
    RemoveAllButtons();
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    if (pManager != nullptr) {
        // The user's customised menu bar, as the manager keeps it.
        int nCount = 0;
        const UINT* pIDs = nullptr;
        pManager->GetMenuBarButtons(nCount, pIDs);
        ASSERT(pIDs != nullptr && nCount > 0);
        if (pIDs != nullptr && nCount > 0)
            SetButtons(pIDs, nCount);
    } else {
        ASSERT(m_pOwnedButtonMap != nullptr);
        const std::vector<UINT> ids = MapIds(m_pOwnedButtonMap);
        if (!ids.empty())
            SetButtons(ids.data(), static_cast<int>(ids.size()));
    }
    SetMenu(m_dwShownMenuBits, FALSE);
    if (!bNoRelayout)
        RefreshAfterChange();
}

BOOL VXMenuBar::InsertButton(int nIndex, UINT nID, BOOL bSeparator, BOOL bNoUpdate)
{
    const BOOL bResult = VXCustomToolBar::InsertButton(nIndex, nID, bSeparator, TRUE);
    SetMenu(m_dwShownMenuBits, FALSE);
    if (!bNoUpdate)
        RefreshAfterChange();
    return bResult;
}
