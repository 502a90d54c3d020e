// The declaring side of command targets (Windows build): CCmdTarget, an object whose message map can
// receive commands, the handler pointer and lookup record, and the macros that declare a message map.
// A document is a command target in the Windows build, so it is declared here, beside the document;
// the maps' entries and the routing itself belong to the window layer (classlib/win/MsgMap.h,
// classlib/win/CmdTarget.cpp), which is the only place that fills or walks them.
#pragma once

#if defined(_WIN32)

#include "CObject.h"
#include "Types.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
struct AFX_MSGMAP;

// A handler as a message map stores it; the dispatcher casts it back to its recorded signature.
typedef void (CCmdTarget::*AFX_PMSG)();

// Handler lookup result of OnCmdMsg when the caller only wants to know who would handle a command.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

#ifndef afx_msg
#define afx_msg
#endif

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();                                                               \
    virtual const AFX_MSGMAP* GetMessageMap() const;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget();
    ~CCmdTarget() override;

    // Looks the command up in this object's message map chain and calls its handler. nCode is
    // CN_COMMAND, CN_UPDATE_COMMAND_UI (pExtra: CCmdUI*), or MAKELONG(notification, message) for control
    // notifications (message 0 or WM_COMMAND, WM_NOTIFY with pExtra: AFX_NOTIFY*, or a reflected
    // message). With pHandlerInfo the handler is only looked up, not called. Override to route further.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // Calls one handler with the signature that its entry records. Returns the handler's "handled" answer.
    static BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra, UINT_PTR nSig,
                               AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    friend class CWnd;
};

#endif
