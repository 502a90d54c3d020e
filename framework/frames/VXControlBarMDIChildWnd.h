// VXControlBarMDIChildWnd: an MDI child that hosts one control bar floated inside the main window. The bar
// sits in an embedded floating dock bar whose window lives in the child while its docking frame (for the
// bar's drag context) is the main frame. Closing the child hides it and its bar for a later float.
#pragma once

#include "docking/VXDockBar.h"
#include "frames/VXMDIChildWnd.h"

class VXControlBarMDIChildWnd : public VXMDIChildWnd {
    DECLARE_DYNCREATE(VXControlBarMDIChildWnd)

public:
    VXControlBarMDIChildWnd();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

    VXDockBar m_wndDockBar;  // floating, inside an MDI child; never deleted by its window

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()
};
