// A sheet hosting one floated control bar.
#include "frames/VXControlBarWorksheet.h"

#include "classlib/win/DockContext.h"
#include "docking/VXAuxData.h"
#include "frames/VXWorkbook.h"

IMPLEMENT_DYNCREATE(VXControlBarWorksheet, VXWorksheet)

BEGIN_MESSAGE_MAP(VXControlBarWorksheet, VXWorksheet)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

VXControlBarWorksheet::VXControlBarWorksheet() : m_wndDockBar(TRUE, TRUE)
{
    m_wndDockBar.m_bAutoDelete = FALSE;
}

BOOL VXControlBarWorksheet::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!VXMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL VXControlBarWorksheet::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    // The dock bar's docking frame is the main frame, while its window lives in this sheet.
    m_bInRecalcLayout = TRUE;
    CWnd* pMainFrame = GetParentFrame();
    const BOOL bCreated = pMainFrame &&
                          m_wndDockBar.Create(pMainFrame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_FLOAT);
    if (bCreated)
        m_wndDockBar.SetParent(this);
    else
        TRACE("Failed to create the VXDockBar inside the MDI child.\n");
    m_bInRecalcLayout = FALSE;
    return bCreated;
}

void VXControlBarWorksheet::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    CFrameWnd::RecalcLayout(bNotify);
    if (m_wndDockBar.m_hWnd) {
        CString title;
        m_wndDockBar.GetWindowText(title);
        SetWindowText(title);
    }
}

CControlBar* VXControlBarWorksheet::GetHostedBar()
{
    if (!m_wndDockBar.m_hWnd || (m_wndDockBar.m_dwStyle & CBRS_FLOAT_MULTI))
        return nullptr;
    return m_wndDockBar.GetFirstControlBar();
}

void VXControlBarWorksheet::OnSize(UINT nType, int cx, int cy)
{
    // The bar takes the sheet's client size as its most recent floating size.
    CControlBar* pBar = GetHostedBar();
    if (pBar && pBar->IsVisible()) {
        pBar->CalcDynamicLayout(cx + 2 * g_AuxData.cxBorder2, LM_MRUWIDTH | LM_COMMIT);
        pBar->CalcDynamicLayout(cy + 2 * g_AuxData.cyBorder2, LM_MRUWIDTH | LM_LENGTHY | LM_COMMIT);
    }
    VXMDIChildWnd::OnSize(nType, cx, cy);
}

void VXControlBarWorksheet::OnClose()
{
    // Closing hides the bar; the sheet stays for the next time the bar floats in the main window.
    if (CControlBar* pBar = GetHostedBar()) {
        MDIRestore();
        if (CFrameWnd* pFrame = pBar->GetParentFrame())
            pFrame->ShowControlBar(pBar, FALSE, FALSE);
        return;
    }
    VXMDIChildWnd::OnClose();
}

void VXControlBarWorksheet::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CControlBar* pBar = GetHostedBar();
    if (pBar) {
        ASSERT(pBar->m_pDockContext != nullptr);
        if (pBar->m_pDockContext) {
            CRect rect;
            GetWindowRect(&rect);
            pBar->m_pDockContext->m_ptMRUFloatPos = rect.TopLeft();
        }
    }
    VXMDIChildWnd::OnWindowPosChanged(lpwndpos);
}

void VXControlBarWorksheet::OnShowWindow(BOOL bShow, UINT nStatus)
{
    VXWorksheet::OnShowWindow(bShow, nStatus);
    // The window menu's list of children follows the sheet's visibility.
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame && pFrame->m_hWndMDIClient)
        ::PostMessage(pFrame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}
