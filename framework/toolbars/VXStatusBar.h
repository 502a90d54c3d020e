// VXStatusBar: the status line on the platform's status-bar control, with indicator panes whose texts
// and widths come from string resources, stretching panes, lazily sent texts and idle command updates.
#pragma once

#include "docking/VXControlBar.h"

#include <vector>

// Pane styles.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x00000100
#define SBPS_POPOUT 0x00000200
#define SBPS_OWNERDRAW 0x00001000
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

struct VXStatusPane {
    UINT nID;          // command id; 0 for the message pane
    int cxText;        // width of the text area, never negative
    UINT nStyle;       // SBPS_ bits
    UINT nStateFlags;  // sbTextPending: the text waits to be sent to the control
    CString strText;
};

class VXStatusBar : public VXControlBar {
    DECLARE_DYNAMIC(VXStatusBar)

public:
    enum { sbTextPending = 0x1 };

    VXStatusBar();
    ~VXStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    BOOL SetPaneWidth(int nIndex, int cxWidth);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    void UpdateAllPanes(BOOL bUpdateRects, BOOL bUpdateText);
    // Pane state as kept by the bar (tests and command updates read it).
    const VXStatusPane& GetPane(int nIndex) const { return m_arrPanes[nIndex]; }
    // The lock key an indicator pane follows (CAP, NUM, SCRL), 0 for any other pane id.
    static UINT IndicatorKey(UINT nID);
    // The frames' update of an indicator pane: enabled, and so showing its text, only while its key is on.
    static void UpdateKeyIndicator(CCmdUI* pCmdUI);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void CalcInsideRect(CRect& rect, BOOL bHorz) const override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int m_nMinHeight;

protected:
    BOOL AllocPanes(int nCount);
    int MessagePaneIndex() const { return CommandToIndex(0); }

    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetMinHeight(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<VXStatusPane> m_arrPanes;
};

// Command update of one status pane: enable, pop out (check) and text.
class VXStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override;
    void SetCheck(int nCheck) override;
    void SetText(LPCTSTR lpszText) override;
};
