// The MDI child that hosts a bar floated inside the main window: creating its dock bar, following the
// child's size and position with the bar's floating size and place, and hiding instead of closing.
#include "frames/VXControlBarMDIChildWnd.h"

#include "classlib/win/DockContext.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBar.h"

IMPLEMENT_DYNCREATE(VXControlBarMDIChildWnd, VXMDIChildWnd)

BEGIN_MESSAGE_MAP(VXControlBarMDIChildWnd, VXMDIChildWnd)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

VXControlBarMDIChildWnd::VXControlBarMDIChildWnd() : m_wndDockBar(TRUE, TRUE)
{
    m_wndDockBar.m_bAutoDelete = FALSE;
}

BOOL VXControlBarMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    ASSERT(cs.style & WS_CHILD);
    if (!VXMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL VXControlBarMDIChildWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    // Created as a child of the main frame, so that the main frame is the dock bar's docking frame, then
    // moved into this child.
    CFrameWnd* pMainFrame = GetMDIFrame();
    ASSERT(pMainFrame != nullptr);
    if (!pMainFrame || !m_wndDockBar.Create(pMainFrame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_FLOAT)) {
        TRACE("Failed to create the VXDockBar inside the MDI child.\n");
        return FALSE;
    }
    m_wndDockBar.SetParent(this);
    return TRUE;
}

void VXControlBarMDIChildWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    VXMDIChildWnd::RecalcLayout(bNotify);
    CString strTitle;
    m_wndDockBar.GetWindowText(strTitle);
    SetWindowText(strTitle);
}

CControlBar* VXControlBarMDIChildWnd::HostedBar()
{
    if (!m_wndDockBar.m_hWnd || (m_wndDockBar.m_dwStyle & CBRS_FLOAT_MULTI))
        return nullptr;
    return m_wndDockBar.GetFirstControlBar();
}

void VXControlBarMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    // The bar takes the child's client size as its floating size.
    CControlBar* pBar = HostedBar();
    if (pBar && (pBar->GetStyle() & WS_VISIBLE)) {
        pBar->CalcDynamicLayout(cx + 2 * g_AuxData.cxBorder2, LM_MRUWIDTH | LM_COMMIT);
        pBar->CalcDynamicLayout(cy + 2 * g_AuxData.cyBorder2, LM_MRUWIDTH | LM_LENGTHY | LM_COMMIT);
    }
    VXMDIChildWnd::OnSize(nType, cx, cy);
}

void VXControlBarMDIChildWnd::OnClose()
{
    // The child and its bar are hidden, not destroyed: the bar may float here again.
    if (CControlBar* pBar = HostedBar()) {
        MDIRestore();
        if (CFrameWnd* pFrame = pBar->GetParentFrame())
            pFrame->CFrameWnd::ShowControlBar(pBar, FALSE, FALSE);
        return;
    }
    VXMDIChildWnd::OnClose();
}

void VXControlBarMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    if (CControlBar* pBar = HostedBar()) {
        ASSERT(pBar->m_pDockContext != nullptr && dynamic_cast<VXControlBar*>(pBar) != nullptr);
        if (pBar->m_pDockContext) {
            CRect rect;
            GetWindowRect(&rect);
            pBar->m_pDockContext->m_ptMRUFloatPos = rect.TopLeft();
        }
    }
    Default();
    (void)lpwndpos;
}

void VXControlBarMDIChildWnd::OnShowWindow(BOOL, UINT)
{
    Default();
    // The window menu's list of children follows the child's visibility. The client asked is the one this
    // child lives in, which is the main window's unless a program has a second MDI frame.
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame && pFrame->m_hWndMDIClient)
        ::PostMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}
