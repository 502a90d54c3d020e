// VXTabWnd: the tab window with a flat strip along the bottom, a horizontal scroll bar right of it behind a
// draggable splitter, and a vertical scroll bar down the right. Both bars are shared by the tabs; each
// tab's scroll state is saved when it is left and restored when it is shown again.
#pragma once

#include "tabs/TabWndGeometry.h"
#include "tabs/VXTabWndBase.h"

class CScrollBar;

#define VX_TABWND_HSCROLL_ID 0xEC00
#define VX_TABWND_VSCROLL_ID 0xECFF

class VXTabWnd : public VXTabWndBase {
    DECLARE_DYNCREATE(VXTabWnd)

public:
    VXTabWnd();
    ~VXTabWnd() override;

    using VXTabWndBase::Create;
    // Style bit 0x2: all four strip buttons; 0x1: LEFT and RIGHT. Throws a resource exception when a
    // shared scroll bar cannot be made.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) override;
    BOOL CreateTabCtrl(DWORD dwStyle, UINT nID) override;
    VXTab* InsertTab(CRuntimeClass* pViewClass, int nTab, LPCTSTR lpszLabel, CCreateContext* pContext = NULL,
                     int nID = -1) override;
    VXTab* InsertTabWnd(CWnd* pWnd, int nTab, LPCTSTR lpszLabel) override;
    // dwStyle: WS_HSCROLL and/or WS_VSCROLL, the shared bars the tab uses.
    void SetScrollStyle(int nTab, DWORD dwStyle) override;
    void RemoveTab(int nTab) override;
    void ActivateTab(int nTab) override;
    void ActivateTabWnd(CWnd* pWnd) override;
    void SwitchToTab(CWnd* pWnd, int nTab) override;
    void GetInsideRect(CRect& rect) const override;
    void RecalcLayout() override;
    using CWnd::GetScrollBarCtrl;
    // The shared bar of that kind when the window's tab (NULL: the active one) uses it, else NULL.
    virtual CScrollBar* GetScrollBarCtrl(int nBar, CWnd* pWnd) const;

    // What a view inside a tab window answers to CWnd::GetScrollBarCtrl: its tab window's shared bar.
    static CScrollBar* PASCAL SharedScrollBarOf(const CWnd* pView, int nBar);
    // Where a tab's window is scrolled to along the bar, whichever tab holds the shared bars now: the shared
    // bar's position while its tab is the active one, the position kept for its tab while another is, and
    // its own bar's when its tab does not scroll with that shared bar (or it is no tab's window).
    int GetTabScrollPos(const CWnd* pWnd, int nBar) const;
    // A view's own scroll position: in a tab window the one its tab keeps, else its own bars'. The shared
    // bars (and so the view's GetScrollPosition) hold the active tab's, not a hidden view's.
    static CPoint PASCAL ScrollPositionOf(const CWnd* pView);

    void GetSplitterRect(CRect& rect) const;
    int GetSplitterPos() const { return m_nSplitterPos; }
    DWORD GetScrollStyle(int nTab) const;
    const SCROLLINFO* GetScrollInfoBlock(int nBar, int nTab) const;

    void SetSelectedTabFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetSelectedTabFont() const;
    void SetUnselectedTabFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetUnselectedTabFont() const;
    void SetActiveTabFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetActiveTabFont() const;

protected:
    BOOL ActiveUses(DWORD dwStyle) const;
    VXTabWndMetrics Metrics() const;
    CScrollBar* SharedBar(int nBar) const;
    void PlaceWindow(HDWP& hdwp, CWnd* pWnd, const RECT& rc, BOOL bScrollBar, UINT nExtraFlags);
    void SaveScrollState(int nTab);
    void RestoreScrollState(int nTab);
    // Has the active tab's window set the shared bars from its own extent.
    void SyncSharedBars(CWnd* pWnd, int nTab);
    void MoveSplitterTo(int x);
    // Sends the current message (a shared bar's scroll message) on to the active tab's window.
    void ForwardToActiveWnd();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg LRESULT OnTabActivated(WPARAM wParam, LPARAM lParam);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    int m_nSplitterPos;
    // Where the first sizing or the user's last drag put the splitter: it stands there again whenever
    // the window is wide enough, so a strip squeezed by a narrow window gets its width back.
    int m_nSplitterWanted;
    BOOL m_bSplitterPlaced;  // the wanted place is set: by the first layout with a horizontal bar, or a drag
    int m_cyTabStrip;
    int m_cxVScroll;
    int m_cyHScroll;
    int m_nSplitterWidth;
    int m_nTrackOffset;
    BOOL m_bTracking;
    BOOL m_bOverSplitter;
    BOOL m_bFirstSize;
    HCURSOR m_hSplitCursor;
    int m_nButtonStyle;
    CPtrArray m_hScrollInfo;  // SCROLLINFO*, owned, one per tab
    CPtrArray m_vScrollInfo;
    CDWordArray m_scrollStyles;
};

// The same tab window under a class of its own.
class VX2DTabWnd : public VXTabWnd {
    DECLARE_DYNCREATE(VX2DTabWnd)
};
