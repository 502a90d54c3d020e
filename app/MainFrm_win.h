// CMainFrame: the program's top-level window, a workbook frame with four docked toolbars and a status
// bar. It answers the View commands that show bars, switch the workbook look and choose the colour
// scheme, draws the logo at the right end of the menu bar and hears when documents close or update.
#pragma once

#include "frames/VXWorkbook.h"
#include "toolbars/VXStatusBar.h"
#include "toolbars/VXToolBar.h"

// A floating tool window of the result views (Time Slip, Data Display): whether it is open and how it
// is opened with the main frame as its parent. The views supply them (InstallResultWindows).
struct CToolWindowCalls {
    bool (*isOpen)();
    void (*open)(CFrameWnd* pMainFrame);
    // Repaints it, when open.
    void (*refresh)();
};

class CMainFrame : public VXWorkbook {
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;

    // Makes the menu's logo item an owner-drawn item at the right end of the menu bar, once.
    static void RightJustifyLogoItem(HMENU hMenu);
    // Puts the text into the message pane and redraws it at once.
    void SetStatusText(LPCTSTR lpszText);
    BOOL IsWorkbookMode() const { return m_bWorkbookMode; }
    // Maximises the active child frame, when there is one.
    void MaximizeActiveChild();
    // Stops the lap replay of the active document, when a child frame is active.
    void StopActiveReplay();
    // Repaints the Time Slip window, when it is open.
    void RefreshTimeSlip();
    static void SetToolWindows(const CToolWindowCalls* timeSlip, const CToolWindowCalls* dataWindow);

    VXToolBar& MainToolBar() { return m_wndToolBar; }
    VXToolBar& ChartToolBar() { return m_wndChartToolBar; }
    VXToolBar& TrackToolBar() { return m_wndTrackToolBar; }
    VXToolBar& GGToolBar() { return m_wndGGToolBar; }
    VXStatusBar& StatusBar() { return m_wndStatusBar; }

protected:
    VXStatusBar m_wndStatusBar;
    VXToolBar m_wndToolBar;
    VXToolBar m_wndChartToolBar;
    VXToolBar m_wndTrackToolBar;
    VXToolBar m_wndGGToolBar;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnToggleWorkbook();
    afx_msg BOOL OnToggleBar(UINT nID);
    afx_msg void OnUpdateToggleBar(CCmdUI* pCmdUI);
    afx_msg void OnStandardColors();
    afx_msg void OnUpdateStandardColors(CCmdUI* pCmdUI);
    afx_msg void OnProgramColors();
    afx_msg void OnUpdateProgramColors(CCmdUI* pCmdUI);
    afx_msg void OnSysColorChange();
    afx_msg void OnUpdateNotAvailable(CCmdUI* pCmdUI);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg LRESULT OnDocClosing(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDocUpdated(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolWindow(UINT nID);
    afx_msg void OnUpdateToolWindow(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The toolbar that a View toggle command shows and hides; null for another id.
    VXToolBar* ToolBarForCommand(UINT nID);
    // Creates, loads and titles one toolbar; FALSE when the bar cannot be created or loaded.
    BOOL CreateToolBar(VXToolBar& bar, UINT nIDResource, LPCTSTR lpszTitle);
    static const CToolWindowCalls* ToolWindowForCommand(UINT nID);

    static const CToolWindowCalls* s_pTimeSlip;
    static const CToolWindowCalls* s_pDataWindow;
};
