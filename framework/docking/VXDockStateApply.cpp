// VXDockState: a saved layout applied to a frame: bars found or created for the records, the dock bars'
// rows rebuilt, every bar given its record back and the floating frames put in place.
#include "docking/VXDockState.h"

#include "classlib/win/MDI.h"
#include "classlib/win/MiniFrame.h"
#include "docking/VXControlBar.h"
#include "docking/VXControlBarInfo.h"
#include "docking/VXControlBarManager.h"
#include "docking/VXDialogBar.h"
#include "docking/VXDockBar.h"

#include <set>

// Steps run in a fixed order: bars are resolved, then dock bars are re-docked, then each bar gets
// its record back, then floating frames are placed, and then the frame is laid out. Each step
// reads what the one before it set up, so reordering them would read positions from bars that are
// not yet docked.
BOOL VXDockState::SetDockState(CFrameWnd* pFrame)
{
    if (pFrame == nullptr)
        return FALSE;
    // This check runs before anything changes. Records find their bars through GetControlBar by
    // id, so two bars sharing an id would leave one of them unreachable, and two records could end
    // up driving the same bar.
    if (!VXControlBar::CheckUniqueBarIDs(pFrame)) {
        TRACE("Warning: a bar layout is not applied to a frame whose bars share an id.\n");
        return FALSE;
    }
    // The manager has to be set first because ResolveBars asks m_pManager for bars that the frame
    // lacks.
    TakeFrameManager(pFrame);
    // From here on, every remaining record has a non-null m_pBar. Records that got no bar have
    // been deleted, so GetBarInfoCount can be smaller than before.
    ResolveBars(pFrame, pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)));
    // The dock bars take their bars first, so that each bar's position is then read in its dock bar.
    const std::set<UINT> docked = LayoutDockedIDs();
    for (int i = 0; i < GetBarInfoCount(); ++i) {
        VXControlBarInfo* pInfo = GetBarInfo(i);
        if (auto* pVXDockBar = dynamic_cast<VXDockBar*>(pInfo->m_pBar))
            pVXDockBar->DockBarsFromInfo(pInfo, pFrame, docked);
        else if (auto* pDockBar = dynamic_cast<CDockBar*>(pInfo->m_pBar))
            AfxDockBarsFromInfo(pDockBar, pInfo, pFrame);
    }
    // Every bar, dock bars included, gets its record. VXControlBar-derived bars use their own
    // SetBarInfo; the others get CControlBar's version, called explicitly.
    for (int i = 0; i < GetBarInfoCount(); ++i) {
        VXControlBarInfo* pInfo = GetBarInfo(i);
        // ResolveBars removed every record without a bar, so a null bar here means that step was
        // skipped.
        ASSERT(pInfo->m_pBar != nullptr);
        if (pInfo->m_pBar->IsKindOf(RUNTIME_CLASS(VXControlBar)))
            pInfo->m_pBar->SetBarInfo(pInfo, pFrame);
        else
            pInfo->m_pBar->CControlBar::SetBarInfo(pInfo, pFrame);
    }
    // This runs after SetBarInfo has docked the bars, so the count of visible docked bars that
    // decides whether a floating frame is shown is already correct.
    RestoreFloatingPositions();
    pFrame->RecalcLayout(TRUE);
    if (pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))) {
        // The MDI children are placed only after the frame's own layout. DelayRecalcLayout then
        // queues one more layout for the moved children.
        RestoreMDIChildBars(pFrame);
        pFrame->DelayRecalcLayout();
    }
    return TRUE;
}

// Row breaks (0) and place holders (ids with the 0x10000 bit, written as bar id + 0x10000) are
// skipped. For example, the list {101, 0, 0x10000+102, 103} gives {101, 103}. Records that are not
// dock bars, or whose bar is not a CDockBar, add nothing.
std::set<UINT> VXDockState::LayoutDockedIDs() const
{
    std::set<UINT> ids;
    for (int i = 0; i < GetBarInfoCount(); ++i) {
        const VXControlBarInfo* pInfo = GetBarInfo(i);
        if (!pInfo->m_bDockBar || dynamic_cast<CDockBar*>(pInfo->m_pBar) == nullptr)
            continue;
        for (int j = 0; j < pInfo->m_arrBarID.GetSize(); ++j) {
            const UINT nID = (UINT)(UINT_PTR)pInfo->m_arrBarID[j];
            if (nID != 0 && !(nID & 0x10000))
                ids.insert(nID);
        }
    }
    return ids;
}

void VXDockState::ResolveBars(CFrameWnd* pFrame, BOOL bMDI)
{
    // The index advances only when a record keeps its bar. A dropped record is removed at i, so
    // the next record moves into slot i and is checked on the next pass.
    for (int i = 0; i < GetBarInfoCount();) {
        VXControlBarInfo* pInfo = GetBarInfo(i);
        // The pointer is cleared so that a bar left from an earlier application is never reused by
        // mistake.
        pInfo->m_pBar = nullptr;
        if (pInfo->m_bFloating) {
            // A horizontal record gets a top-aligned floating frame; any other record gets a
            // left-aligned one.
            const DWORD dwStyle = pInfo->m_bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
            CDockBar* pDockBar = nullptr;
            if (pInfo->m_bMDIChild) {
                // Only an MDI frame floats bars in MDI children; elsewhere the record is dropped.
                if (bMDI)
                    pDockBar = CreateMDIChildDockBar(pFrame, dwStyle);
            } else {
                // CreateFloatingFrame can throw a CException. The exception is deleted here, so
                // the record is simply dropped below instead of the whole load failing.
                try {
                    CMiniDockFrameWnd* pFloat = pFrame->CreateFloatingFrame(dwStyle);
                    pDockBar = dynamic_cast<CDockBar*>(pFloat->GetDlgItem(AFX_IDW_DOCKBAR_FLOAT));
                    ASSERT(pDockBar != nullptr);
                } catch (CException* e) {
                    e->Delete();
                }
            }
            if (pDockBar != nullptr) {
                pDockBar->m_pDockBar = nullptr;
                pInfo->m_pBar = pDockBar;
            }
        } else {
            // Lookup order: the frame's existing bar with that id, then the manager, then a bar
            // created from the stored class name.
            pInfo->m_pBar = pFrame->GetControlBar(pInfo->m_nBarID);
            if (pInfo->m_pBar == nullptr && m_pManager != nullptr)
                pInfo->m_pBar = m_pManager->CreateControlBar(pInfo);
            if (pInfo->m_pBar == nullptr)
                pInfo->m_pBar = CreateDynamicBar(pInfo->m_strClassName, pFrame, pInfo);
        }
        if (pInfo->m_pBar != nullptr) {
            ++i;
            continue;
        }
        // Records are owned by the state, so a dropped record is deleted as well as removed.
        TRACE("Failed to load controlbar id %d\n", pInfo->m_nBarID);
        m_arrBarInfo.RemoveAt(i);
        delete pInfo;
    }
}

CRuntimeClass* VXDockState::FindRuntimeClass(LPCTSTR lpszClassName)
{
    return CRuntimeClass::FromName(lpszClassName);
}

CControlBar* VXDockState::CreateDynamicBar(LPCTSTR lpszClassName, CFrameWnd* pFrame, VXControlBarInfo* pInfo)
{
    ASSERT(pInfo != nullptr);
    // FindRuntimeClass is virtual; the default looks the class up by name in the runtime class
    // registry.
    CRuntimeClass* pClass = FindRuntimeClass(lpszClassName);
    // A stored layout names the class: only the framework's bars may be made from it.
    if (pClass == nullptr || pClass->m_pfnCreateObject == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(VXControlBar)))
        return nullptr;
    // An id of 0 or an id already used in the frame is refused, so a created bar can never break
    // the unique-id rule that SetDockState checked.
    if (pInfo->m_nBarID == 0 || !VXControlBar::IsUniqueBarID(pFrame, pInfo->m_nBarID))
        return nullptr;
    const BOOL bDialogBar = pClass->IsDerivedFrom(RUNTIME_CLASS(VXDialogBar));
    // A dialog bar can only be built from its template, so a missing or unusable resource id is
    // refused before any object exists.
    if (bDialogBar && (pInfo->m_nResourceID == 0 ||
                       !VXDialogBar::CheckDialogTemplate(MAKEINTRESOURCE(pInfo->m_nResourceID), TRUE)))
        return nullptr;
    // The object is created only after every check has passed, so a refusal up to here leaves
    // nothing to clean up.
    auto* pBar = static_cast<VXControlBar*>(pClass->CreateObject());
    if (pBar == nullptr)
        return nullptr;
    // Only the record's CBRS_ALL bits are kept, plus WS_CHILD; the record's other style bits are
    // not applied.
    const DWORD dwStyle = (pInfo->m_dwStyle & CBRS_ALL) | WS_CHILD;
    const BOOL bCreated =
        bDialogBar ? static_cast<VXDialogBar*>(pBar)->Create(pFrame, pInfo->m_nResourceID, dwStyle, pInfo->m_dwExStyle,
                                                             pInfo->m_nBarID)
                   : pBar->Create(pFrame, pInfo->m_strWindowName, dwStyle, pInfo->m_dwExStyle, pInfo->m_nBarID);
    // When the window could not be created, the C++ object is deleted here, so a failure leaves
    // nothing behind.
    if (!bCreated) {
        delete pBar;
        return nullptr;
    }
    // When a dynamic bar list is set, the caller's list holds the bar. Otherwise the bar is marked
    // m_bAutoDelete and disposes of itself.
    if (m_pDynamicBarList != nullptr)
        m_pDynamicBarList->AddTail(pBar);
    else
        pBar->m_bAutoDelete = TRUE;
    pBar->SetWindowText(pInfo->m_strWindowName);
    // Docking is enabled on every side, so the bar can join whichever dock bar the layout lists it
    // in.
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    return pBar;
}

// With no dock bar returned, ResolveBars drops records that float inside an MDI child.
CDockBar* VXDockState::CreateMDIChildDockBar(CFrameWnd*, DWORD)
{
    return nullptr;
}

void VXDockState::RestoreFloatingPositions()
{
    // Every bar derived from VXControlBar gets its stored extended style back, floating or not.
    for (int i = 0; i < GetBarInfoCount(); ++i) {
        VXControlBarInfo* pInfo = GetBarInfo(i);
        if (pInfo->m_pBar->IsKindOf(RUNTIME_CLASS(VXControlBar)))
            static_cast<VXControlBar*>(pInfo->m_pBar)->SetExBarStyle(pInfo->m_dwExStyle, FALSE);
        // Records floating in MDI children are skipped here; RestoreMDIChildBars places their
        // child frames instead.
        if (!pInfo->m_bFloating || pInfo->m_bMDIChild)
            continue;
        auto* pDockBar = dynamic_cast<CDockBar*>(pInfo->m_pBar);
        ASSERT(pDockBar != nullptr);
        CFrameWnd* pFloat = pDockBar ? pDockBar->GetParentFrame() : nullptr;
        if (pFloat == nullptr)
            continue;
        // The record holds the floating frame's own top-left (its window, not its client area): the frame
        // goes back exactly there, or it would creep by its border and caption with every save and load.
        pFloat->SetWindowPos(nullptr, pInfo->m_pointPos.x, pInfo->m_pointPos.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // A floating frame is shown only if its dock bar holds a visible bar, so a frame whose
        // bars are all hidden stays hidden.
        if (pDockBar->GetDockedVisibleCount() > 0) {
            pFloat->RecalcLayout();
            pFloat->ShowWindow(SW_SHOWNA);
        }
    }
}

void VXDockState::RestoreMDIChildBars(CFrameWnd* pFrame)
{
    ASSERT(pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)));
    for (int i = 0; i < GetBarInfoCount(); ++i) {
        VXControlBarInfo* pInfo = GetBarInfo(i);
        CFrameWnd* pChild = pInfo->m_bMDIChild && pInfo->m_pBar ? pInfo->m_pBar->GetParentFrame() : nullptr;
        // A placement is applied only when its length field equals sizeof(WINDOWPLACEMENT), so a
        // record that never stored one leaves the child frame where it is.
        if (pChild != nullptr && pInfo->m_wpMDIChild.length == sizeof(WINDOWPLACEMENT))
            pChild->SetWindowPlacement(&pInfo->m_wpMDIChild);
    }
}
