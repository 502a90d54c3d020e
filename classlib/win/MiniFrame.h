// Small captioned tool windows: CMiniFrameWnd, and CMiniDockFrameWnd, the floating frame that holds
// floating control bars in a dock bar of its own.
#pragma once

#include "classlib/win/ControlBar.h"

#define MFS_SYNCACTIVE 0x00000100L    // the caption is active while its owner is
#define MFS_4THICKFRAME 0x00000200L   // sizing frame on all four sides
#define MFS_THICKFRAME 0x00000400L
#define MFS_MOVEFRAME 0x00000800L     // dragging the frame moves the window
#define MFS_BLOCKSYSMENU 0x00001000L

class CMiniFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniFrameWnd)

public:
    CMiniFrameWnd();
    BOOL Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd = NULL, UINT nID = 0);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd = NULL, UINT nID = 0);
    // Grows a client rectangle by the borders and caption of a mini frame of that style.
    static void PASCAL CalcBorders(LPRECT lpClientRect, DWORD dwStyle = WS_THICKFRAME | WS_CAPTION,
                                   DWORD dwExStyle = WS_EX_TOOLWINDOW);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    BOOL m_bSysMenu;

protected:
    DECLARE_MESSAGE_MAP()
};

class CMiniDockFrameWnd : public CMiniFrameWnd {
    DECLARE_DYNCREATE(CMiniDockFrameWnd)

public:
    CMiniDockFrameWnd();
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    void RecalcLayout(BOOL bNotify = TRUE) override;
    afx_msg void OnClose();
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);

    CDockBar m_wndDockBar;

protected:
    DECLARE_MESSAGE_MAP()
};
