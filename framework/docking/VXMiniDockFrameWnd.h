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
    // Shown, or moved in the z-order: a frame that has come to lie below the window that owns it goes back
    // above it at once.
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnDestroy();
    // The idle update; a shown frame that lies below the window that owns it goes back above it.
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    // Puts each shown floating frame that the window owns and that lies below it in the z-order right above
    // it, the frames in the order they have among themselves; after a change of the order (bOrderChanged, or
    // one that the thread's windows were told of since) it also makes the display's stacking match the order.
    // An owned window belongs above its owner, and floating bars must stay in reach. It runs wherever the
    // order can change or be lost: when a frame or its owner moves in the z-order or is shown, as the thread
    // takes a message from its queue (a hook while any floating frame exists), when a modal loop or a menu of
    // the owner goes idle, and at idle time.
    static void KeepAboveOwner(HWND hOwner, bool bOrderChanged = false);

protected:
    DECLARE_MESSAGE_MAP()
};
