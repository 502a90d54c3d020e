// Command targets: objects with a message map that can receive commands (CCmdTarget, declared in the
// core beside the document, which is one), and the command-UI object through which idle-time updates
// enable, check and label menu items, buttons and bar items.
#pragma once

#include "classlib/win/CoreIncludes.h"
#include "classlib/win/MsgMap.h"

#include "CommandTarget.h"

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
