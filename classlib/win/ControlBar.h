// Control bars: windows that a frame lays out along its edges (toolbars, status bars, dialog bars), and
// the dock bars that hold dockable bars in rows along each edge or inside a floating frame.
#pragma once

#include "classlib/win/FrameWnd.h"

class CDockContext;
class CControlBarInfo;

// Bar styles (CControlBar::m_dwStyle).
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_BORDER_3D 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_ALL 0x0040FFFFL
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// Layout modes of CalcDynamicLayout.
#define LM_STRETCH 0x01
#define LM_HORZ 0x02
#define LM_MRUWIDTH 0x04
#define LM_HORZDOCK 0x08
#define LM_VERTDOCK 0x10
#define LM_LENGTHY 0x20
#define LM_COMMIT 0x40

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

public:
    CControlBar();
    ~CControlBar() override;

    // The size the bar wants: stretched across the frame when bStretch, laid out horizontally when bHorz.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual CSize CalcDynamicLayout(int nLength, DWORD nMode);
    // Updates the bar's items through the command-UI route of pTarget (the owning frame) at idle time.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    virtual void DoPaint(CDC* pDC);
    virtual void DrawBorders(CDC* pDC, CRect& rect);
    virtual void DelayShow(BOOL bShow);
    virtual BOOL IsVisible() const;
    virtual BOOL IsDockBar() const { return FALSE; }
    virtual void GetBarInfo(CControlBarInfo* pInfo);
    virtual void SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrameWnd);
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;

    void SetBarStyle(DWORD dwStyle);
    // Called by SetBarStyle after the style changed; derived bars adjust to the new style.
    virtual void OnBarStyleChange(DWORD /*dwOldStyle*/, DWORD /*dwNewStyle*/) {}
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const;
    CFrameWnd* GetDockingFrame() const;
    int GetCount() const { return m_nCount; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Fly-by prompts of CBRS_FLYBY bars (ControlBarTips.cpp).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Tooltip texts that the bar does not give itself come from its owner (ControlBarTips.cpp).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL DestroyWindow() override;
    void PostNcDestroy() override;
    // Applies a pending DelayShow; TRUE when the visibility changed.
    BOOL CommitDelayedShow();

    DWORD m_dwStyle;
    DWORD m_dwDockStyle;
    CFrameWnd* m_pDockSite;
    CDockBar* m_pDockBar;
    CDockContext* m_pDockContext;
    int m_nMRUWidth;
    int m_cxLeftBorder;
    int m_cxRightBorder;
    int m_cyTopBorder;
    int m_cyBottomBorder;
    int m_cxDefaultGap;
    BOOL m_bAutoDelete;
    enum StateFlags { delayHide = 1, delayShow = 2, tempHide = 4, statusSet = 8 };
    UINT m_nStateFlags;
    int m_nCount;
    void* m_pData;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);

protected:
    BOOL AllocElements(int nElements, int cbElement);
    // With CBRS_TOOLTIPS the thread's tooltip control shows the tools the bar's hit test reports.
    void EnableToolTipsForStyle();
    // The frame whose status bar shows the bar's fly-by prompts.
    CFrameWnd* GetPromptFrame() const;
    void TrackFlyByPrompt(const MSG* pMsg);
    // Shows the prompt of the command nHit (-1: none, the idle prompt comes back).
    void SetFlyByPrompt(int nHit);
    int m_nFlyByHit = -1;
    DECLARE_MESSAGE_MAP()
};

// The owner's side of a bar's tooltip: the tooltip control asks for a tool's text with TTN_NEEDTEXTA or,
// when it talks Unicode to the tool's window (as under Wine), with TTN_NEEDTEXTW, each in a record of its
// own form. The command the request is about (a child window's id when the tool is one), 0 when none:
UINT AfxToolTipCommand(const NMHDR* pNMHDR);
// Answers the request in its own form with the text, which stays valid until the thread's next answer,
// and keeps the tooltip above the windows it may overlap.
void AfxSetToolTipText(NMHDR* pNMHDR, LPCTSTR lpszText, LRESULT* pResult);

// A bar holding docked bars in rows along one edge of a frame, or inside a floating frame. m_arrBars
// lists the bars row by row; a NULL entry starts each row (the first entry is always NULL).
class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)

public:
    explicit CDockBar(BOOL bFloating = FALSE);
    ~CDockBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    BOOL IsDockBar() const override { return TRUE; }
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DoPaint(CDC* pDC) override;

    // Takes the bar into a row: the row under lpRect (screen coordinates), or a new last row.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = NULL);
    BOOL RemoveControlBar(CControlBar* pBar, int nPosExclude = -1, int nAddPlaceHolder = 0);
    void ReDockControlBar(CControlBar* pBar, LPCRECT lpRect = NULL);
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    int FindBar(CControlBar* pBar, int nPosExclude = -1);
    int FindPlaceHolder(CControlBar* pBar) const;
    void RemoveEntry(int nPos);
    void AttachBar(CControlBar* pBar);
    CControlBar* GetDockedControlBar(int nPos) const;
    void ShowAll(BOOL bShow);
    // Places the bars of every row inside a dock bar of the given width (horizontal) or height.
    CSize LayoutRows(int nLength, BOOL bHorz, BOOL bMove);

    BOOL m_bFloating;
    BOOL m_bLayoutQuery;
    CPtrArray m_arrBars;
    CRect m_rectLayout;

    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
};

// The dock-bar part of a bar record: floating, orientation, the floating frame's position and visibility,
// and the docked bars' ids row by row (0 before each row, a place holder's id with 0x10000 added).
void AfxGetDockBarInfo(CDockBar* pDockBar, CControlBarInfo* pInfo);
// Docks the frame's bars that the record's id list names into the dock bar, row by row (place holders
// and unknown ids are skipped).
void AfxDockBarsFromInfo(CDockBar* pDockBar, const CControlBarInfo* pInfo, CFrameWnd* pFrame);
