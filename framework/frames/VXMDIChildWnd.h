// VXMDIChildWnd: the framework's MDI child frame. It lets an active control-bar child give way when it is
// clicked or activated, keeps the resource id of the menu a menu bar shows for it, and keeps the main
// frame's window menu up to date.
#pragma once

#include "classlib/win/MDI.h"

class CDocTemplate;

class VXMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(VXMDIChildWnd)

public:
    VXMDIChildWnd();

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt) override;
    // The menu update again, with the alternate menu last given.
    virtual void RefreshFrameMenu(CWnd* pWnd);
    // The template's shared menu, or with a main-frame menu bar the template's resource id.
    void SetMenuFromTemplate(CDocTemplate* pTemplate);
    // The menu-bar menu shown while this child is active; needs a main-frame menu bar.
    void SetMenuID(UINT nIDResource);

    UINT m_nMenuBarMenuID;   // the menu a main-frame menu bar shows while this child is active
    BOOL m_bMenuFromMenuBar; // the menu comes from the menu bar by id instead of a shared menu
    HMENU m_hMenuAltSaved;   // the alternate menu last given to OnUpdateFrameMenu

protected:
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnChildActivate();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    DECLARE_MESSAGE_MAP()
};
