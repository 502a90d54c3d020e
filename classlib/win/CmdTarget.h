// Command targets: objects with a message map that can receive commands, and the command-UI
// object through which idle-time updates enable, check and label menu items, buttons and bar items.
#pragma once

#include "classlib/win/CoreIncludes.h"
#include "classlib/win/MsgMap.h"

class CCmdUI;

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
    static BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra,
                               UINT_PTR nSig, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    friend class CWnd;
};

// State of one user-interface item (menu item, button, bar pane) during a command-UI update.
class CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() = default;

    UINT m_nID;
    UINT m_nIndex;          // menu position or bar item index
    CMenu* m_pMenu;         // menu being updated, or NULL
    CMenu* m_pSubMenu;      // sub-menu at m_nIndex, or NULL
    CMenu* m_pParentMenu;   // for sub-menu items of a popup
    CWnd* m_pOther;         // control or bar being updated, or NULL
    UINT m_nIndexMax;       // count of items being updated
    BOOL m_bEnableChanged;  // a handler called Enable
    BOOL m_bContinueRouting;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Called by a handler that wants the update passed on to the next target in the route.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Offers the update to pTarget; when nothing handles it and bDisableIfNoHndler is set, the item is
    // disabled unless some target along the route handles the command itself. Returns TRUE when handled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
