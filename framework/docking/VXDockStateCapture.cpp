// VXDockState: a frame's bars captured into records, and the dock bars' id lists tidied for storing.
#include "docking/VXDockState.h"

#include "docking/VXControlBar.h"
#include "docking/VXControlBarInfo.h"
#include "docking/VXDockBar.h"
#include "docking/VXDockContext.h"

void VXDockState::TakeFrameManager(CFrameWnd* pFrame)
{
    // A manager already set, for example by the constructor, is kept. A frame that is not a
    // VXDockingFrame leaves m_pManager null.
    if (m_pManager != nullptr)
        return;
    if (auto* pDockingFrame = dynamic_cast<VXDockingFrame*>(pFrame))
        m_pManager = pDockingFrame->GetControlBarManager();
}

BOOL VXDockState::GetDockState(CFrameWnd* pFrame)
{
    if (pFrame == nullptr)
        return FALSE;
    // Capturing replaces the records; it never adds to a previous capture.
    Clear();
    TakeFrameManager(pFrame);
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        auto* pDockBar = dynamic_cast<VXDockBar*>(pBar);
        // Bars that are neither VXDockBar nor VXControlBar-derived get no record.
        if (pDockBar == nullptr && !pBar->IsKindOf(RUNTIME_CLASS(VXControlBar)))
            continue;
        VXControlBarInfo* pInfo = CreateControlBarInfo(m_pManager);
        pBar->GetBarInfo(pInfo);
        if (pDockBar != nullptr) {
            // A dock bar's record additionally receives the list of bar ids it docks.
            AfxGetDockBarInfo(pDockBar, pInfo);
            // An MDI child's dock bar stores no position; on apply, RestoreFloatingPositions skips
            // such records and the child's placement is used instead.
            if (pDockBar->m_bMDIChild)
                pInfo->m_pointPos = CPoint(0, 0);
        }
        AddBarInfo(pInfo);
    }
    return TRUE;
}

void VXDockState::CleanBarIDLists()
{
    const int nCount = GetBarInfoCount();
    // The place holder of bar R is R's id + 0x10000. For example, bar 102 gives 0x10066, which is
    // kept only in the record whose id equals R's m_uMRUDockID and cleared in every other list.
    // Entries are nulled rather than removed, so the indices stay valid while the loops run.
    for (int r = 0; r < nCount; ++r) {
        const VXControlBarInfo* pR = GetBarInfo(r);
        const UINT_PTR nHolder = static_cast<UINT_PTR>(pR->m_nBarID) + 0x10000;
        for (int q = 0; q < nCount; ++q) {
            VXControlBarInfo* pQ = GetBarInfo(q);
            if (q == r || pQ->m_nBarID == pR->m_uMRUDockID)
                continue;
            for (int i = 0; i + 1 < pQ->m_arrBarID.GetSize(); ++i)
                if (reinterpret_cast<UINT_PTR>(pQ->m_arrBarID[i]) == nHolder)
                    pQ->m_arrBarID[i] = nullptr;
        }
    }
    // Repeated ids become breaks, trailing breaks are cut, and one final break is added. For
    // example, {A, 0, A, B, 0, 0} becomes {A, 0, 0, B, 0}. An empty list stays empty.
    for (int r = 0; r < nCount; ++r) {
        CPtrArray& ids = GetBarInfo(r)->m_arrBarID;
        for (int i = 0; i < ids.GetSize(); ++i) {
            if (ids[i] == nullptr)
                continue;
            for (int j = i + 1; j < ids.GetSize(); ++j)
                if (ids[j] == ids[i])
                    ids[j] = nullptr;
        }
        while (ids.GetSize() > 0 && ids[ids.GetSize() - 1] == nullptr)
            ids.RemoveAt(ids.GetSize() - 1);
        if (ids.GetSize() > 0)
            ids.Add(nullptr);
    }
}
