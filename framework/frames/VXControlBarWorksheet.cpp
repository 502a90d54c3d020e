// A sheet hosting one floated control bar.
#include "frames/VXControlBarWorksheet.h"

#include "frames/ControlBarChildHost.h"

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
    // No layout while the dock bar comes up in the main frame and moves into this sheet.
    m_bInRecalcLayout = TRUE;
    const BOOL bCreated = VXCreateHostDockBar(this, m_wndDockBar);
    m_bInRecalcLayout = FALSE;
    return bCreated;
}

void VXControlBarWorksheet::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    CFrameWnd::RecalcLayout(bNotify);
    if (m_wndDockBar.m_hWnd)
        VXTitleFromDockBar(this, m_wndDockBar);
}

void VXControlBarWorksheet::OnSize(UINT nType, int cx, int cy)
{
    VXCommitHostedBarSize(VXHostedBar(m_wndDockBar), cx, cy);
    VXMDIChildWnd::OnSize(nType, cx, cy);
}

void VXControlBarWorksheet::OnClose()
{
    // Closing hides the bar; the sheet stays for the next time the bar floats in the main window.
    if (CControlBar* pBar = VXHostedBar(m_wndDockBar)) {
        VXHideHostedBar(this, pBar);
        return;
    }
    VXMDIChildWnd::OnClose();
}

void VXControlBarWorksheet::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    if (CControlBar* pBar = VXHostedBar(m_wndDockBar))
        VXRememberHostPlace(this, pBar);
    VXMDIChildWnd::OnWindowPosChanged(lpwndpos);
}

void VXControlBarWorksheet::OnShowWindow(BOOL bShow, UINT nStatus)
{
    VXWorksheet::OnShowWindow(bShow, nStatus);
    VXRefreshHostWindowMenu(this);
}
