// The MDI child that hosts a bar floated inside the main window: creating its dock bar, following the
// child's size and position with the bar's floating size and place, and hiding instead of closing.
#include "frames/VXControlBarMDIChildWnd.h"

#include "frames/ControlBarChildHost.h"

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
    return VXCreateHostDockBar(this, m_wndDockBar);
}

void VXControlBarMDIChildWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    VXMDIChildWnd::RecalcLayout(bNotify);
    VXTitleFromDockBar(this, m_wndDockBar);
}

void VXControlBarMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    VXCommitHostedBarSize(VXHostedBar(m_wndDockBar), cx, cy);
    VXMDIChildWnd::OnSize(nType, cx, cy);
}

void VXControlBarMDIChildWnd::OnClose()
{
    // The child and its bar are hidden, not destroyed: the bar may float here again.
    if (CControlBar* pBar = VXHostedBar(m_wndDockBar)) {
        VXHideHostedBar(this, pBar);
        return;
    }
    VXMDIChildWnd::OnClose();
}

void VXControlBarMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    if (CControlBar* pBar = VXHostedBar(m_wndDockBar))
        VXRememberHostPlace(this, pBar);
    Default();
    (void)lpwndpos;
}

void VXControlBarMDIChildWnd::OnShowWindow(BOOL, UINT)
{
    Default();
    VXRefreshHostWindowMenu(this);
}
