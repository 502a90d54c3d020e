// VXWndPlugIn: an object that joins a host window and sees its messages and commands before the host.
// The host hands each message to OnWndMsg and each command to OnCmdMsg first; a handler of the plug-in
// that wants the host to do nothing more calls SetMessageResult, and the host reads that mark
// (IsMessageHandled, GetMessageResult) and clears it (ClearMessageHandled) after a command.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXWndPlugIn : public CWnd {
    DECLARE_DYNAMIC(VXWndPlugIn)

public:
    VXWndPlugIn();
    ~VXWndPlugIn() override;

    // Joins the host: FALSE without a host window or when already joined to one.
    virtual BOOL PlugIn(CWnd* pWnd);
    // Leaves the host (the host window is never destroyed by its plug-in).
    virtual void UnPlug();
    CWnd* GetHostWnd() const { return m_pPlugInWnd; }

    // A host message through this plug-in's message map; TRUE (and *pResult) when a handler marked it
    // handled. Commands and notifications are not dispatched here: they arrive through OnCmdMsg.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A host command through this plug-in's map; a command handler found and called marks it handled.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // TRUE consumes the host's message before it is translated; the base consumes nothing.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The host does the default handling of every message: the plug-in never calls a window procedure.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void SetMessageResult(LRESULT lResult, BOOL bHandled = TRUE)
    {
        m_lMsgResult = lResult;
        m_bMsgHandled = bHandled;
    }
    BOOL IsMessageHandled() const { return m_bMsgHandled; }
    LRESULT GetMessageResult() const { return m_lMsgResult; }
    void ClearMessageHandled()
    {
        m_bMsgHandled = FALSE;
        m_lMsgResult = 0;
    }

protected:
    CWnd* m_pPlugInWnd;  // the host, not owned
    BOOL m_bMsgHandled;
    LRESULT m_lMsgResult;
};
