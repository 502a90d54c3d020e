// The MDI frame's saved-layout state: bars floated inside the main window get their MDI child back.
#include "frames/VXMDIDockState.h"

#include "classlib/win/DockContext.h"
#include "docking/VXControlBar.h"
#include "docking/VXControlBarInfo.h"
#include "docking/VXDockBar.h"
#include "frames/VXMDIFrameWnd.h"

// Creates the control-bar MDI child through the frame. In a release build, a frame that is not a
// VXMDIFrameWnd gives null, so callers must accept a missing dock bar.
CDockBar* VXMDIDockState::CreateMDIChildDockBar(CFrameWnd* pFrame, DWORD dwStyle)
{
    auto* pMDIFrame = dynamic_cast<VXMDIFrameWnd*>(pFrame);
    ASSERT(pMDIFrame != nullptr);
    return pMDIFrame ? pMDIFrame->CreateMDIFloatDockBar(dwStyle) : nullptr;
}

BOOL VXMDIDockState::GetDockState(CFrameWnd* pFrame)
{
    // The base capture runs first. If it fails, no record is adjusted and FALSE is returned.
    if (!VXDockState::GetDockState(pFrame))
        return FALSE;
    for (int i = 0; i < GetBarInfoCount(); ++i) {
        VXControlBarInfo* pInfo = GetBarInfo(i);
        auto* pBar = dynamic_cast<VXControlBar*>(pFrame->GetControlBar(pInfo->m_nBarID));
        // Only records of ordinary bars (not dock bars) that are marked docking, still exist in
        // the frame and float inside an MDI child are adjusted.
        if (pInfo->m_bDockBar || !pInfo->m_bDocking || pBar == nullptr || !pBar->IsDockedInMDIChild())
            continue;
        CRect rect;
        // The MDI child's current screen top-left becomes the bar's last floating position, so a
        // later archive restore finds the child where it is now.
        pBar->m_pDockBar->GetParentFrame()->GetWindowRect(&rect);
        pInfo->m_ptMRUFloatPos = rect.TopLeft();
    }
    return TRUE;
}

void VXMDIDockState::RestoreMDIChildBars(CFrameWnd* pFrame)
{
    // The base restore runs first. The loop below then only positions and shows children, and
    // needs a CMDIFrameWnd for the MDI client window.
    VXDockState::RestoreMDIChildBars(pFrame);
    auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pFrame);
    if (pMDIFrame == nullptr)
        return;
    for (int i = 0; i < GetBarInfoCount(); ++i) {
        VXControlBarInfo* pInfo = GetBarInfo(i);
        // Only dock-bar records flagged as MDI-child ones are handled. A dock bar whose parent
        // frame is the main frame itself is a side dock bar and is skipped.
        auto* pDockBar = pInfo->m_bMDIChild ? dynamic_cast<VXDockBar*>(pInfo->m_pBar) : nullptr;
        CFrameWnd* pChild = pDockBar ? pDockBar->GetParentFrame() : nullptr;
        if (pChild == nullptr || pChild == pFrame)
            continue;
        CControlBar* pBar = pDockBar->GetFirstControlBar();
        // A placement length other than sizeof(WINDOWPLACEMENT) means no placement was stored. The
        // child then moves to its first bar's last floating point, which is held in screen
        // coordinates and converted to MDI client coordinates.
        if (pInfo->m_wpMDIChild.length != sizeof(WINDOWPLACEMENT) && pBar && pBar->m_pDockContext) {
            CPoint point = pBar->m_pDockContext->m_ptMRUFloatPos;
            ::ScreenToClient(pMDIFrame->m_hWndMDIClient, &point);
            pChild->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // A child is shown only when its record is visible and it has at least one visible docked
        // bar. ShowWindow is called only on a change, and SW_SHOWNA does not activate it.
        const BOOL bShow = pInfo->m_bVisible && pDockBar->GetDockedVisibleCount() > 0;
        if (bShow != pChild->IsWindowVisible())
            pChild->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
        pChild->RecalcLayout();
    }
}

std::unique_ptr<VXDockState> VXMDIFrameWnd::CreateBarState()
{
    // The state shares the frame's control bar manager and dynamic-bar list, so it saves and
    // restores the bars this frame owns.
    auto pState = std::make_unique<VXMDIDockState>(m_pControlBarManager);
    pState->SetDynamicBarList(&m_listDynamicBars);
    return pState;
}
