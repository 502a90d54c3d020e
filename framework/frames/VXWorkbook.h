// VXWorkbook: the MDI main frame that shows each of its MDI children (its sheets) as a tab in a row under
// the MDI client, like the sheets of a spreadsheet workbook. In workbook mode the client is inset by margins
// and the frame paints the tabs and a 3-D border in the freed space; clicking a tab activates its sheet,
// the active sheet's tab is larger and in front, and a cut label shows in full as a tooltip. Out of workbook
// mode it is the plain MDI frame.
#pragma once

#include "frames/VXMDIFrameWnd.h"
#include "frames/WorkbookGeometry.h"

#include <vector>

class VXWorksheet;
class VXWorkbookClient;

class VXWorkbook : public VXMDIFrameWnd {
    DECLARE_DYNCREATE(VXWorkbook)

public:
    VXWorkbook();
    ~VXWorkbook() override;

    // Margins 13 around and 33 below the client when on, none when off; then the layout. Needs the client.
    void SetWorkbookMode(BOOL bOn);
    BOOL GetWorkbookMode() const { return m_bWorkbookMode; }
    void SetShowTabIcons(BOOL bShow);
    BOOL GetShowTabIcons() const { return m_bShowTabIcons; }

    // The MDI client's window rectangle in this frame's client coordinates, grown by the margins.
    virtual void GetTabAreaRect(CRect& rect);
    // Asked before a clicked tab activates its sheet.
    virtual BOOL CanActivateSheet(VXWorksheet* pSheet);
    // Sheets call these themselves when their frame is loaded and when their window goes.
    virtual void AddSheet(VXWorksheet* pSheet);
    virtual BOOL RemoveSheet(VXWorksheet* pSheet);  // FALSE when the sheet is not in the workbook
    // Whether the sheet's full label fits its tab (an icon's room always kept).
    virtual BOOL IsTabLabelComplete(VXWorksheet* pSheet);
    // A new array of VX_WORKBOOK_TAB_POINTS points; the caller deletes it.
    virtual void GetTabPolygon(VXWorksheet* pSheet, POINT*& pPoints, int& nCount);
    // The sheet's active document title, else its window text; valid until the next call.
    virtual LPCTSTR GetTabLabel(VXWorksheet* pSheet);
    virtual BOOL GetTabLabelRect(const POINT* pPoints, int nIconWidth, CRect& rect);
    virtual void DrawTab(CDC* pDC, VXWorksheet* pSheet);
    virtual void DrawClientBorder(CDC* pDC);
    virtual void DrawTabLabel(CDC* pDC, VXWorksheet* pSheet);
    virtual HICON GetTabIcon(VXWorksheet* pSheet);
    virtual BOOL SetTabIcon(VXWorksheet* pSheet, HICON hIcon, BOOL bRedraw);

    // The sheet's tab outline as a region (the caller owns it).
    void GetTabRgn(VXWorksheet* pSheet, CRgn& rgn);
    BOOL FindSheet(VXWorksheet* pSheet, int& nIndex) const;
    int GetSheetCount() const { return m_worksheets.GetSize(); }
    VXWorksheet* GetSheet(int nIndex) const { return m_worksheets[nIndex]; }
    int CalcTabWidth();
    void InvalidateTab(VXWorksheet* pSheet, BOOL bToRightEdge);
    void InvalidateAllTabs();
    VXWorkbookClient* GetWorkbookClient() const { return m_pWorkbookClient; }
    int GetTabWidth() const { return m_nTabWidth; }
    int GetLastActiveTab() const { return m_nLastActiveTab; }
    CToolTipCtrl* GetTabToolTip() const { return m_pTabToolTip; }

    BOOL OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu) override;

    // Handlers for commands a derived frame maps: workbook mode and tab icons on and off.
    afx_msg void OnToggleWorkbookMode();
    afx_msg void OnUpdateToggleWorkbookMode(CCmdUI* pCmdUI);
    afx_msg void OnToggleTabIcons();
    afx_msg void OnUpdateToggleTabIcons(CCmdUI* pCmdUI);

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    CTypedPtrArray<CObArray, VXWorksheet*> m_worksheets;  // tab order; not owned
    BOOL m_bWorkbookMode;
    BOOL m_bShowTabIcons;
    CFont m_tabFont;
    VXWorkbookClient* m_pWorkbookClient;  // owned
    CPen m_penHighlight;
    CPen m_penDark;
    CPen m_penShadow;
    int m_nTabWidth;
    int m_nTabHeight;
    int m_nTabBevel;
    int m_nActiveExtraWidth;
    int m_nActiveExtraHeight;
    int m_nMaxTabWidth;
    CRect m_rectLastLayout;  // the area left for the client after the bars, at the last layout
    BOOL m_bAlwaysRepaint;
    int m_nLastActiveTab;
    CToolTipCtrl* m_pTabToolTip;  // owned

    // The MDI client's window rectangle in this frame's client coordinates.
    CRect GetClientWindowRect() const;
    // The area left over after the control bars.
    CRect QueryLayoutRect();
    VXWorkbookTabMetrics GetTabMetrics() const;
    // Visibility and raised state of every sheet, in tab order.
    std::vector<VXSheetTab> GetSheetTabs() const;
    // The sheet's array index when it is the active frame and a sheet of this workbook, else -1.
    int GetActiveSheetIndex() const;
    // The sheet whose tab is under the point, the front tab first; -1 for none.
    int HitTestTabs(CPoint point) const;
    // The sheets' tabs and the client's border, in workbook mode with a client that has room; FALSE when
    // there is nothing to draw.
    BOOL DrawSheetTabs(CDC* pDC);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnWorkbookSync(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
