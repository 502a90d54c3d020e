// The frames' saved bar layouts: a state bound to the frame's control-bar manager captures, stores, reads
// and applies the layout through the bar-state glue.
#include "frames/VXFrameDockSite.h"

#include "docking/VXBarState.h"
#include "docking/VXDockState.h"

std::unique_ptr<VXDockState> VXFrameDockSite::CreateBarState()
{
    auto pState = std::make_unique<VXDockState>(m_pControlBarManager);
    pState->SetDynamicBarList(&m_listDynamicBars);
    return pState;
}

BOOL VXFrameDockSite::SaveBarStateTo(LPCTSTR lpszProfileName)
{
    std::unique_ptr<VXDockState> pState = CreateBarState();
    return VXSaveBarState(m_pSite, lpszProfileName, *pState);
}

BOOL VXFrameDockSite::SaveBarStateTo(CArchive& ar)
{
    std::unique_ptr<VXDockState> pState = CreateBarState();
    return VXSaveBarState(m_pSite, ar, *pState);
}

BOOL VXFrameDockSite::LoadBarStateFrom(LPCTSTR lpszProfileName, BOOL bMainWindowFirst)
{
    CString strName(lpszProfileName);
    return LoadBarStateWith([&strName](VXDockState& state) { return state.LoadState(strName); }, bMainWindowFirst);
}

BOOL VXFrameDockSite::LoadBarStateFrom(CArchive& ar, BOOL bMainWindowFirst)
{
    return LoadBarStateWith([&ar](VXDockState& state) { return VXReadBarState(ar, state); }, bMainWindowFirst);
}

BOOL VXFrameDockSite::CaptureBarState(VXDockState& state)
{
    return state.GetDockState(m_pSite);
}

BOOL VXFrameDockSite::ApplyBarState(VXDockState& state)
{
    return state.SetDockState(m_pSite);
}

BOOL VXFrameDockSite::LoadBarStateWith(const std::function<BOOL(VXDockState&)>& fnRead, BOOL bMainWindowFirst)
{
    std::unique_ptr<VXDockState> pState = CreateBarState();
    if (bMainWindowFirst)
        BecomeMainWindowIfNone();
    // A layout that fails to read is refused whole: nothing of it reaches the frame.
    if (!fnRead(*pState))
        return FALSE;
    BecomeMainWindowIfNone();
    return ApplyBarState(*pState);
}

void VXFrameDockSite::BecomeMainWindowIfNone()
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr && pThread->m_pMainWnd == nullptr)
        pThread->m_pMainWnd = m_pSite;
}
