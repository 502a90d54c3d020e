// CChildFrame: the workbook sheet of one document. A static splitter holds two tabbed panes side by side:
// on the left the setup sheet ("Vehicle"), a chart ("Graph") and the results tables ("Table"); on the
// right a nested splitter with a chart above the track view ("Graph") and the results tables ("Table").
#pragma once

#include "PaneWindows_win.h"
#include "frames/VXWorksheet.h"

class CChildFrame : public VXWorksheet {
    DECLARE_DYNCREATE(CChildFrame)

public:
    CChildFrame();
    ~CChildFrame() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    void ActivateFrame(int nCmdShow = -1) override;

    // TRUE when the view is on screen here: the left pane's active tab, or a pane of the nested splitter
    // while the right pane shows it.
    BOOL IsViewShown(CWnd* pView);
    CWnd* GetLeftActiveTab();
    CWnd* GetRightActiveTab();
    CSplitterPaneTabWnd* GetLeftTabs() const { return m_pLeftTabs; }
    CSplitterPaneTabWnd* GetRightTabs() const { return m_pRightTabs; }
    CPistoraSplitterWnd& GetSplitter() { return m_wndSplitter; }
    CPistoraSplitterWnd& GetRightSplitter() { return m_wndRightSplitter; }

    // The left pane's initial width and the upper right pane's share of the screen height.
    static constexpr int kLeftPaneWidth = 400;
    static constexpr int kRightChartHeightPercent = 53;
    // The upper right pane's initial height on a screen of that many pixels.
    static int RightChartHeight(int screenHeight) { return screenHeight * kRightChartHeightPercent / 100; }

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    DECLARE_MESSAGE_MAP()

private:
    // One function for each pane, so that each view class is named in one place.
    BOOL CreateLeftPane(CCreateContext* pContext);
    BOOL CreateRightPane(CCreateContext* pContext);
    BOOL CreateRightSplitter(CCreateContext* pContext);
    void AddLeftTabs(CSplitterPaneTabWnd* pTabs, CCreateContext* pContext);
    void AddRightTabs(CSplitterPaneTabWnd* pTabs, CCreateContext* pContext);
    CWnd* ActiveTabOf(CSplitterPaneTabWnd* pTabs);
    // TRUE while the main frame shows its documents as workbook tabs.
    bool IsInWorkbookLook() const;

    CPistoraSplitterWnd m_wndSplitter;
    CPistoraSplitterWnd m_wndRightSplitter;
    CSplitterPaneTabWnd* m_pLeftTabs;
    CSplitterPaneTabWnd* m_pRightTabs;
};
