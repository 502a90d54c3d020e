// VXToolBarManager: the shared images and maps, bar notifications, type ids of customisable toolbars and
// their re-creation from a saved record.
#include "toolbars/VXToolBarManager.h"

#include "docking/VXControlBarInfo.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXCustomToolBarInfoEx.h"

IMPLEMENT_DYNAMIC(VXToolBarManager, VXControlBarManager)

UINT VXBarNotifyMessage()
{
    static const UINT s_nMessage = ::RegisterWindowMessage("WM_BARNOTIFY");
    return s_nMessage;
}

namespace {
// Registered at program start, before any window exists.
const UINT s_nBarNotifyAtStart = VXBarNotifyMessage();
}  // namespace

VXToolBarManager::~VXToolBarManager()
{
    (void)s_nBarNotifyAtStart;
    while (!m_listCreatedBars.IsEmpty())
        delete static_cast<VXCustomToolBar*>(m_listCreatedBars.RemoveHead());
    delete[] m_pOwnedButtonMap;
    m_pClickInfo->Release();
    m_pBmpMgr->Release();
}

void VXToolBarManager::SetButtonMap(const VXButtonMapEntry* pMap)
{
    ASSERT(pMap != nullptr);
    m_pButtonMap = pMap;
}

void VXToolBarManager::AddNotifyWnd(CWnd* pWnd)
{
    ASSERT(pWnd != nullptr);
    for (INT_PTR i = 0; i < m_notifyWnds.GetSize(); ++i)
        if (m_notifyWnds[i] == pWnd) {
            ASSERT(FALSE);
            return;
        }
    m_notifyWnds.Add(pWnd);
}

void VXToolBarManager::RemoveNotifyWnd(CWnd* pWnd)
{
    for (INT_PTR i = 0; i < m_notifyWnds.GetSize(); ++i)
        if (m_notifyWnds[i] == pWnd) {
            m_notifyWnds.RemoveAt(i);
            return;
        }
    ASSERT(FALSE);
}

void VXToolBarManager::NotifyBar(UINT nBarID, int nCode)
{
    for (INT_PTR i = 0; i < m_notifyWnds.GetSize(); ++i) {
        auto* pWnd = static_cast<CWnd*>(m_notifyWnds[i]);
        if (pWnd->GetSafeHwnd() != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
            pWnd->SendMessage(VXBarNotifyMessage(), nBarID, static_cast<LPARAM>(nCode));
    }
}

int VXToolBarManager::GetBarTypeID(CControlBar* pBar)
{
    return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(VXCustomToolBar)) ? kCustomToolBarTypeID : 0;
}

VXControlBarInfoEx* VXToolBarManager::CreateControlBarInfoEx(VXControlBarInfo* pInfo)
{
    if (pInfo != nullptr && pInfo->m_dwBarTypeID == kCustomToolBarTypeID)
        return new VXCustomToolBarInfoEx;
    return VXControlBarManager::CreateControlBarInfoEx(pInfo);
}

CControlBar* VXToolBarManager::CreateControlBar(VXControlBarInfo* pInfo)
{
    if (pInfo == nullptr || m_pFrameWnd == nullptr || pInfo->m_dwBarTypeID != kCustomToolBarTypeID ||
        !VXControlBar::IsUniqueBarID(m_pFrameWnd, pInfo->m_nBarID))
        return nullptr;
    auto* pBar = new VXCustomToolBar;
    pBar->SetBmpMgr(m_pBmpMgr);
    pBar->m_pManager = this;
    const DWORD dwStyle = (pInfo->m_dwStyle & CBRS_ALL) | WS_CHILD | (pInfo->m_bVisible ? WS_VISIBLE : 0);
    if (!pBar->CreateEx(pInfo->m_dwExStyle, m_pFrameWnd, dwStyle, pInfo->m_nBarID, pInfo->m_strWindowName)) {
        delete pBar;
        return nullptr;
    }
    pBar->RecalcButtonSizes();
    m_listCreatedBars.AddTail(pBar);
    return pBar;
}
