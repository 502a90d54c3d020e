// Shared steps of the MDI children that host a floated bar.
#include "frames/ControlBarChildHost.h"

#include "classlib/win/DockContext.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBar.h"

BOOL VXCreateHostDockBar(CMDIChildWnd* pChild, VXDockBar& dockBar)
{
    CFrameWnd* pMainFrame = pChild->GetMDIFrame();
    ASSERT(pMainFrame != nullptr);
    // The short-circuit keeps Create from running without a frame when the ASSERT is compiled out.
    if (!pMainFrame || !dockBar.Create(pMainFrame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_FLOAT)) {
        TRACE("Failed to create the VXDockBar inside the MDI child.\n");
        return FALSE;
    }
    // Create must run in the main frame first; without this move the dock bar would stay in the
    // main frame's client area instead of the child.
    dockBar.SetParent(pChild);
    return TRUE;
}

CControlBar* VXHostedBar(VXDockBar& dockBar)
{
    // Before the dock bar's window exists, or once it is gone, there is no hosted bar.
    if (!dockBar.m_hWnd || (dockBar.m_dwStyle & CBRS_FLOAT_MULTI))
        return nullptr;
    return dockBar.GetFirstControlBar();
}

void VXTitleFromDockBar(CWnd* pChild, VXDockBar& dockBar)
{
    CString strTitle;
    dockBar.GetWindowText(strTitle);
    pChild->SetWindowText(strTitle);
}

void VXCommitHostedBarSize(CControlBar* pBar, int cx, int cy)
{
    if (!pBar || !(pBar->GetStyle() & WS_VISIBLE))
        return;
    // The first call commits the width and the second, with LM_LENGTHY, the height; each adds the
    // border on both sides to the child's client extent.
    pBar->CalcDynamicLayout(cx + 2 * g_AuxData.cxBorder2, LM_MRUWIDTH | LM_COMMIT);
    pBar->CalcDynamicLayout(cy + 2 * g_AuxData.cyBorder2, LM_MRUWIDTH | LM_LENGTHY | LM_COMMIT);
}

void VXHideHostedBar(CMDIChildWnd* pChild, CControlBar* pBar)
{
    // The child is restored first so that it is not left maximised while it is hidden.
    pChild->MDIRestore();
    // The call is non-virtual, so no frame override of ShowControlBar runs; FALSE for bDelay hides
    // the bar at once.
    if (CFrameWnd* pFrame = pBar->GetParentFrame())
        pFrame->CFrameWnd::ShowControlBar(pBar, FALSE, FALSE);
}

void VXRememberHostPlace(CWnd* pChild, CControlBar* pBar)
{
    ASSERT(pBar->m_pDockContext != nullptr && dynamic_cast<VXControlBar*>(pBar) != nullptr);
    // This check is what guards release builds, where the ASSERT is skipped.
    if (!pBar->m_pDockContext)
        return;
    CRect rect;
    pChild->GetWindowRect(&rect);
    pBar->m_pDockContext->m_ptMRUFloatPos = rect.TopLeft();
}

void VXRefreshHostWindowMenu(CMDIChildWnd* pChild)
{
    // The client asked is the one this child lives in, which is the main window's unless a program has a
    // second MDI frame.
    CMDIFrameWnd* pFrame = pChild->GetMDIFrame();
    // Nothing is posted while there is no frame or MDI client; posting defers the refresh until
    // after the current message.
    if (pFrame && pFrame->m_hWndMDIClient)
        ::PostMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}
