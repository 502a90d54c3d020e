// VXCustomToolBar in saved layouts: the title and button list captured into the record's extra state, and
// the buttons rebuilt from it.
#include "toolbars/VXCustomToolBar.h"

#include "docking/VXControlBarInfo.h"
#include "toolbars/VXCustomToolBarInfoEx.h"
#include "toolbars/VXToolBarManager.h"

void VXCustomToolBar::GetBarInfoEx(VXControlBarInfo* pInfo)
{
    ASSERT(pInfo != nullptr);
    // Records the window title plus one record per button, with id 0 for separators and the
    // button's own state bytes. The result replaces any extra info already attached to pInfo.
    auto* pInfoEx = new VXCustomToolBarInfoEx;
    if (GetSafeHwnd() != nullptr)
        GetWindowText(pInfoEx->m_strTitle);
    for (const VXToolBarButton* pButton : m_buttons) {
        VXToolBarButtonInfo info;
        info.nID = pButton->IsSeparator() ? 0 : pButton->m_nID;
        BYTE nLength = 0;
        BYTE* pData = nullptr;
        // SaveState hands back a new[] buffer that is freed here after copying.
        pButton->SaveState(nLength, pData);
        if (nLength != 0 && pData != nullptr)
            info.data.assign(pData, pData + nLength);
        delete[] pData;
        pInfoEx->m_buttonInfos.push_back(info);
    }
    delete pInfo->m_pBarInfoEx;
    pInfo->m_pBarInfoEx = pInfoEx;
}

BOOL VXCustomToolBar::HasButtonClass(UINT nID) const
{
    // The manager's two maps replace the bar's own when a manager exists. Each map ends at the
    // entry whose class is null.
    const VXButtonMapEntry* maps[2] = {m_pButtonMap, m_pOwnedButtonMap};
    if (auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager)) {
        maps[0] = pManager->GetButtonMap();
        maps[1] = pManager->GetOwnedButtonMap();
    }
    for (const VXButtonMapEntry* pMap : maps)
        for (; pMap != nullptr && pMap->pButtonClass != nullptr; ++pMap)
            if (pMap->nID == nID)
                return TRUE;
    return FALSE;
}

void VXCustomToolBar::SetBarInfoEx(VXControlBarInfo* pInfo, CFrameWnd*)
{
    auto* pInfoEx = dynamic_cast<VXCustomToolBarInfoEx*>(pInfo != nullptr ? pInfo->m_pBarInfoEx : nullptr);
    ASSERT(pInfoEx != nullptr);
    if (pInfoEx == nullptr)
        return;
    if (!pInfoEx->m_strTitle.IsEmpty() && GetSafeHwnd() != nullptr)
        SetWindowText(pInfoEx->m_strTitle);
    // The title is applied even when the list is not used, and the current buttons are kept.
    if (!pInfoEx->m_bHasButtons)
        return;
    RemoveAllButtons();
    // All button indexes are reset, since the buttons they pointed at are gone.
    m_nCurButton = m_nHotButton = m_nTrackButton = -1;
    for (const VXToolBarButtonInfo& info : pInfoEx->m_buttonInfos) {
        if (info.nID == 0) {
            // A separator is kept only between two buttons.
            if (!m_buttons.empty() && !m_buttons.back()->IsSeparator())
                m_buttons.push_back(CreateSeparator());
            continue;
        }
        // A command with no image and no button class is dropped, and the separator rule then sees
        // its neighbours. A saved A, sep, X, sep, B with X dropped rebuilds as A, sep, B.
        if (!m_pBmpMgr->HasImage(info.nID) && !HasButtonClass(info.nID)) {
            TRACE("Warning: a saved toolbar button for command %u has no image; it is left out.\n", info.nID);
            continue;
        }
        VXToolBarButton* pButton = CreateButton(info.nID);
        // Empty data is passed as a null pointer with length 0.
        pButton->LoadState(static_cast<BYTE>(info.data.size()), info.data.empty() ? nullptr : info.data.data());
        m_buttons.push_back(pButton);
    }
    // The loop can end on a separator. It is deleted here, since the bar owns its buttons.
    if (!m_buttons.empty() && m_buttons.back()->IsSeparator()) {
        delete m_buttons.back();
        m_buttons.pop_back();
    }
}
