// VXWndPlugIn: joining a host window and the handled mark around its messages and commands.
#include "menus/VXWndPlugIn.h"

IMPLEMENT_DYNAMIC(VXWndPlugIn, CWnd)

VXWndPlugIn::VXWndPlugIn() : m_pPlugInWnd(nullptr), m_bMsgHandled(FALSE), m_lMsgResult(0) {}

VXWndPlugIn::~VXWndPlugIn()
{
    // The handle is the host's: the plug-in must not destroy it.
    m_hWnd = nullptr;
}

BOOL VXWndPlugIn::PlugIn(CWnd* pWnd)
{
    if (pWnd == nullptr || !::IsWindow(pWnd->GetSafeHwnd()) || m_pPlugInWnd != nullptr)
        return FALSE;
    m_pPlugInWnd = pWnd;
    // The host's handle (outside the handle map) lets handlers use the window wrappers on the host.
    m_hWnd = pWnd->m_hWnd;
    return TRUE;
}

void VXWndPlugIn::UnPlug()
{
    m_pPlugInWnd = nullptr;
    m_hWnd = nullptr;
}

BOOL VXWndPlugIn::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    ClearMessageHandled();
    if (m_pPlugInWnd == nullptr || message == WM_COMMAND || message == WM_NOTIFY)
        return FALSE;
    LRESULT lIgnored = 0;
    CWnd::OnWndMsg(message, wParam, lParam, &lIgnored);
    if (m_bMsgHandled && pResult != nullptr)
        *pResult = m_lMsgResult;
    return m_bMsgHandled;
}

BOOL VXWndPlugIn::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pPlugInWnd == nullptr)
        return FALSE;
    const BOOL bResult = CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (bResult && pHandlerInfo == nullptr && !m_bMsgHandled)
        SetMessageResult(TRUE);
    return bResult;
}

BOOL VXWndPlugIn::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT VXWndPlugIn::DefWindowProc(UINT, WPARAM, LPARAM)
{
    return 0;
}
