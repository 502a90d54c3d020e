// VXWndPlugIn: an object that joins a host window and sees its messages and commands before the host.
// It borrows the host's handle (never entered in the handle map, the host never subclassed). The host hands
// each message to OnWndMsg and each command to OnCmdMsg first; a handler that wants the host to do nothing
// more sets m_bStopRouting, and the host then answers with the result its own slot received.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXWndPlugIn : public CWnd {
    DECLARE_DYNAMIC(VXWndPlugIn)

public:
    VXWndPlugIn();
    // Drops the borrowed handle first: deleting a plug-in never touches the host window.
    ~VXWndPlugIn() override;

    // Joins the host, borrowing its handle (none while the host has no window yet). FALSE for no host;
    // joining twice is a programming error (assertion, FALSE).
    virtual BOOL PlugIn(CWnd* pWnd);
    virtual void UnPlug();
    virtual BOOL IsPlugged() const { return m_bPlugged; }
    // Replaces, for the current message only, the BOOL that OnWndMsg returns (never the host's result).
    virtual void SetMessageResult(LRESULT lResult);
    CWnd* GetHostWnd() const { return m_pPlugInWnd; }

    // A host message through this plug-in's map; the handler's answer goes to *pResult. FALSE at once
    // while detached. Clears the per-message flags first.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A host command through this plug-in's own map only (no children, no further targets).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // TRUE consumes the host's message before it is translated; the base consumes nothing.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The system's default handling of the host, only when a handler set m_bCallDefault; else 0.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AssertValid() const override;

    BOOL m_bStopRouting;      // the host must not process the current message or command any further
    BOOL m_bCallDefault;      // DefWindowProc may run the host's default handling for the current message
    BOOL m_bResultSet;        // SetMessageResult was called during the current message
    LRESULT m_nMessageResult;
    BOOL m_bPlugged;

protected:
    // Control notifications are the host's to reflect: the plug-in routes them through its own map only.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CWnd* m_pPlugInWnd;  // the host, not owned
};
