// VXToolBarManager: type ids of customisable toolbars and their re-creation from a saved record.
#include "toolbars/VXToolBarManager.h"

#include "docking/VXControlBarInfo.h"
#include "toolbars/VXCustomToolBar.h"

IMPLEMENT_DYNAMIC(VXToolBarManager, VXControlBarManager)

VXToolBarManager::~VXToolBarManager()
{
    while (!m_listCreatedBars.IsEmpty())
        delete static_cast<VXCustomToolBar*>(m_listCreatedBars.RemoveHead());
}

int VXToolBarManager::GetBarTypeID(CControlBar* pBar)
{
    return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(VXCustomToolBar)) ? kCustomToolBarTypeID : 0;
}

CControlBar* VXToolBarManager::CreateControlBar(VXControlBarInfo* pInfo)
{
    if (pInfo == nullptr || m_pFrameWnd == nullptr || pInfo->m_dwBarTypeID != kCustomToolBarTypeID ||
        !VXControlBar::IsUniqueBarID(m_pFrameWnd, pInfo->m_nBarID))
        return nullptr;
    VXCustomToolBar* pBar = new VXCustomToolBar;
    pBar->SetBmpMgr(&m_bmpMgr);
    const DWORD dwStyle = (pInfo->m_dwStyle & CBRS_ALL) | WS_CHILD | (pInfo->m_bVisible ? WS_VISIBLE : 0);
    if (!pBar->Create(m_pFrameWnd, pInfo->m_strWindowName, dwStyle, pInfo->m_dwExStyle, pInfo->m_nBarID)) {
        delete pBar;
        return nullptr;
    }
    pBar->m_pManager = this;
    m_listCreatedBars.AddTail(pBar);
    return pBar;
}
