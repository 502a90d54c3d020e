// VXMiniDockFrameWnd: the small tool window that holds floating bars in an embedded dock bar with
// proportional rows and sizers.
#pragma once

#include "classlib/win/MiniFrame.h"
#include "docking/VXDockBar.h"

class VXMiniDockFrameWnd : public CMiniDockFrameWnd {
    DECLARE_DYNCREATE(VXMiniDockFrameWnd)

public:
    VXMiniDockFrameWnd();

    BOOL Create(CWnd* pParent, DWORD dwBarStyle) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // Lays the frame out around its bars and moves it to (x, y) in one step.
    virtual void RecalcLayoutAt(int x, int y, BOOL bUnused = TRUE);

    VXDockBar m_wndVXDockBar;  // child AFX_IDW_DOCKBAR_FLOAT; the base class's dock bar holds no bars

    afx_msg void OnClose();
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnDestroy();
    // The idle update; then the order of the floating frames is put right if anything upset it
    // (VXFloatingFrameOrder).
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
};
