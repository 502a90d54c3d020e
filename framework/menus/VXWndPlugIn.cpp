// VXWndPlugIn: joining a host window and the per-message flags around its messages and commands.
#include "menus/VXWndPlugIn.h"

IMPLEMENT_DYNAMIC(VXWndPlugIn, CWnd)

VXWndPlugIn::VXWndPlugIn()
    : m_bStopRouting(FALSE), m_bCallDefault(FALSE), m_bResultSet(FALSE), m_nMessageResult(0), m_bPlugged(FALSE),
      m_pPlugInWnd(nullptr)
{
}

// Clearing the borrowed handle before the CWnd base destructor runs leaves the base with no window
// to act on.
VXWndPlugIn::~VXWndPlugIn()
{
    // The handle is the host's: the window base must not destroy or detach it.
    UnPlug();
}

BOOL VXWndPlugIn::PlugIn(CWnd* pWnd)
{
    if (pWnd == nullptr)
        return FALSE;
    ASSERT(!m_bPlugged && m_hWnd == nullptr);
    if (m_bPlugged || m_hWnd != nullptr)
        return FALSE;
    m_pPlugInWnd = pWnd;
    // The handle is copied rather than attached, so CWnd calls made through this object act
    // directly on the host's window.
    m_hWnd = pWnd->m_hWnd;
    m_bPlugged = TRUE;
    return TRUE;
}

void VXWndPlugIn::UnPlug()
{
    m_bPlugged = FALSE;
    m_pPlugInWnd = nullptr;
    // With m_hWnd null, AssertValid accepts the detached object, and DefWindowProc returns 0
    // without calling the system.
    m_hWnd = nullptr;
}

void VXWndPlugIn::SetMessageResult(LRESULT lResult)
{
    m_bResultSet = TRUE;
    m_nMessageResult = lResult;
}

BOOL VXWndPlugIn::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!m_bPlugged)
        return FALSE;
    // The flags are reset before dispatch, so a value set during an earlier message cannot stop or
    // default the current one.
    m_bStopRouting = FALSE;
    m_bCallDefault = FALSE;
    const BOOL bDispatched = CWnd::OnWndMsg(message, wParam, lParam, pResult);
    // If a handler called SetMessageResult, its value replaces the dispatch answer and the flag is
    // reset for the next message. For example, SetMessageResult(0) makes the host see FALSE even
    // though a handler ran.
    if (!m_bResultSet)
        return bDispatched;
    m_bResultSet = FALSE;
    return static_cast<BOOL>(m_nMessageResult);
}

BOOL VXWndPlugIn::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (!m_bPlugged)
        return FALSE;
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL VXWndPlugIn::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A zero lParam marks a menu item or accelerator; anything else is a control notification,
    // which goes only to this object's own map.
    if (lParam == 0)
        return CWnd::OnCommand(wParam, lParam);  // a menu item or accelerator
    const UINT nID = LOWORD(wParam);
    // The high word of wParam is the control's notification code, and an ID of 0 is never
    // dispatched.
    return nID != 0 && OnCmdMsg(nID, HIWORD(wParam), nullptr, nullptr);
}

BOOL VXWndPlugIn::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // AFX_NOTIFY carries both the NMHDR and the result slot to ON_NOTIFY handlers. The code word
    // packs the notification code in its low half and WM_NOTIFY in its high half, which is how the
    // map tells notifications from commands.
    AFX_NOTIFY notify = {pResult, pNMHDR};
    return OnCmdMsg(static_cast<UINT>(pNMHDR->idFrom), MAKELONG(static_cast<int>(pNMHDR->code), WM_NOTIFY), &notify,
                    nullptr);
}

BOOL VXWndPlugIn::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT VXWndPlugIn::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // OnWndMsg clears m_bCallDefault before each dispatch, so default handling runs only if a
    // handler of the current message asked for it.
    if (!m_bPlugged || !m_bCallDefault || m_hWnd == nullptr)
        return 0;
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

void VXWndPlugIn::AssertValid() const
{
    CObject::AssertValid();
    // A null handle is allowed: the object may be detached, or its host may have had no window
    // when it joined.
    ASSERT(m_hWnd == nullptr || ::IsWindow(m_hWnd));
}
