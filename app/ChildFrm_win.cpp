/*
 * Builds and runs one document's child frame. OnCreateClient splits the client area into two
 * tabbed panes: the left pane gets the setup sheet, a chart and the tables, and the right pane
 * gets a nested two-row splitter followed by the tables. The right tab window must exist before
 * the nested splitter is created inside it, and that splitter must exist before it is added as a
 * tab. IsViewShown and the active-tab getters read the tab windows back to tell which views are on
 * screen. Activating the frame makes its document refresh its views and posts an update to the
 * main window.
 */
#include "ChildFrm_win.h"

#include "AppMessages.h"
#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "MainFrm_win.h"
#include "ResultViews.h"
#include "SpecsFormView_win.h"

IMPLEMENT_DYNCREATE(CChildFrame, VXWorksheet)

namespace {

const DWORD kSplitterStyle = WS_CHILD | WS_VISIBLE;
// Both shared scroll bars of a tab window.
const DWORD kBothScrollBars = WS_HSCROLL | WS_VSCROLL;

// The tab window a splitter created in its cell; AssertFailed when the cell holds anything else.
CSplitterPaneTabWnd* PaneTabs(CSplitterWnd& splitter, int row, int col)
{
    CWnd* pPane = splitter.GetPane(row, col);
    // A cell that CreateView filled with another class, or left empty, stops the program here
    // instead of yielding a mistyped pointer.
    FAIL_IF(!pPane || !pPane->IsKindOf(RUNTIME_CLASS(CSplitterPaneTabWnd)));
    return static_cast<CSplitterPaneTabWnd*>(pPane);
}

// Shared precondition of both tab-filling functions: both pointers are present and the tab window
// is of the expected class.
void CheckTabsAndContext(CSplitterPaneTabWnd* pTabs, CCreateContext* pContext)
{
    FAIL_IF(!pTabs || !pContext || !pTabs->IsKindOf(RUNTIME_CLASS(CSplitterPaneTabWnd)));
}

}  // namespace

BEGIN_MESSAGE_MAP(CChildFrame, VXWorksheet)
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CChildFrame::CChildFrame() : m_pLeftTabs(NULL), m_pRightTabs(NULL) {}

// Deleting a null pointer does nothing, so a frame whose client creation failed before a pane was
// made is destroyed without trouble.
CChildFrame::~CChildFrame()
{
    delete m_pLeftTabs;
    delete m_pRightTabs;
}

BOOL CChildFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!VXWorksheet::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    // The shared menu exists only after the base class has loaded it, so the logo item is adjusted
    // afterwards.
    CMainFrame::RightJustifyLogoItem(m_hMenuShared);
    return TRUE;
}

// In the workbook look a document's window is shown maximised, as a tab of the main frame: a new one is
// shown so at once, rather than at the size it was made with and then maximised, which would lay it out and
// paint it twice over the documents already shown.
void CChildFrame::ActivateFrame(int nCmdShow)
{
    // The value -1 is the default show command, so only a first showing in the workbook look is
    // changed; later activations and explicit commands pass through unchanged.
    if (nCmdShow == -1 && !IsWindowVisible() && IsInWorkbookLook())
        nCmdShow = SW_SHOWMAXIMIZED;
    VXWorksheet::ActivateFrame(nCmdShow);
}

bool CChildFrame::IsInWorkbookLook() const
{
    // dynamic_cast gives null when there is no main window or it is of another class, and the
    // result is then false.
    CMainFrame* pMain = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return pMain && pMain->IsWorkbookMode();
}

BOOL CChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!m_wndSplitter.CreateStatic(this, 1, 2, kSplitterStyle, AFX_IDW_PANE_FIRST))
        return FALSE;
    // CreateRightSplitter makes its splitter a child of m_pRightTabs, which CreateRightPane sets,
    // and AddRightTabs then adds that splitter as a tab; the chain stops at the first failure.
    if (!CreateLeftPane(pContext) || !CreateRightPane(pContext) || !CreateRightSplitter(pContext))
        return FALSE;
    AddRightTabs(m_pRightTabs, pContext);
    CSplitterPaneTabWnd* panes[] = {m_pLeftTabs, m_pRightTabs};
    // Both panes start on tab 0: the left pane on "Vehicle" and the right pane on the nested
    // "Graph" splitter.
    for (CSplitterPaneTabWnd* pTabs : panes) {
        pTabs->ActivateTab(0);
        pTabs->ScrollToTab(0);
    }
    return TRUE;
}

BOOL CChildFrame::CreateLeftPane(CCreateContext* pContext)
{
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CSplitterPaneTabWnd), CSize(kLeftPaneWidth, 0), pContext))
        return FALSE;
    m_pLeftTabs = PaneTabs(m_wndSplitter, 0, 0);
    AddLeftTabs(m_pLeftTabs, pContext);
    return TRUE;
}

BOOL CChildFrame::CreateRightPane(CCreateContext* pContext)
{
    // The right column takes whatever width remains; its tabs are added only after the nested
    // splitter exists.
    if (!m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CSplitterPaneTabWnd), CSize(0, 0), pContext))
        return FALSE;
    m_pRightTabs = PaneTabs(m_wndSplitter, 0, 1);
    return TRUE;
}

BOOL CChildFrame::CreateRightSplitter(CCreateContext* pContext)
{
    if (!m_wndRightSplitter.CreateStatic(m_pRightTabs, 2, 1, kSplitterStyle, AFX_IDW_PANE_FIRST))
        return FALSE;
    const CResultViews& views = GetResultViews();
    // RightChartHeight takes 53% of the screen height with integer division; for example, 1080
    // pixels give 1080*53/100 = 572.
    const int chartHeight = RightChartHeight(::GetSystemMetrics(SM_CYSCREEN));
    // The chart goes in the upper row and the track view in the lower row; the result is false if
    // either creation fails.
    return m_wndRightSplitter.CreateView(0, 0, views.m_pChartView, CSize(0, chartHeight), pContext) &&
           m_wndRightSplitter.CreateView(1, 0, views.m_pTrackView, CSize(0, 0), pContext);
}

void CChildFrame::AddLeftTabs(CSplitterPaneTabWnd* pTabs, CCreateContext* pContext)
{
    CheckTabsAndContext(pTabs, pContext);
    const CResultViews& views = GetResultViews();
    // Tab indices follow insertion order (0 Vehicle, 1 Graph, 2 Table), and the SetScrollStyle
    // calls rely on these indices.
    pTabs->AddTab(RUNTIME_CLASS(CCorvaneSpecsFormView), "Vehicle", pContext, -1);
    pTabs->SetScrollStyle(0, kBothScrollBars);
    pTabs->AddTab(views.m_pChartView, "Graph", pContext, -1);
    pTabs->AddTab(views.m_pTableView, "Table", pContext, -1);
    pTabs->SetScrollStyle(2, kBothScrollBars);
}

void CChildFrame::AddRightTabs(CSplitterPaneTabWnd* pTabs, CCreateContext* pContext)
{
    CheckTabsAndContext(pTabs, pContext);
    // The nested splitter is added as an existing window and becomes tab 0, so the table is tab 1.
    pTabs->AddTabWnd(&m_wndRightSplitter, "Graph");
    pTabs->AddTab(GetResultViews().m_pTableView, "Table", pContext, -1);
    pTabs->SetScrollStyle(1, kBothScrollBars);
}

CWnd* CChildFrame::ActiveTabOf(CSplitterPaneTabWnd* pTabs)
{
    FAIL_IF(!pTabs);
    CWnd* pWnd = NULL;
    // The result is null when the tab window reports no active tab.
    return pTabs->GetActiveTab(pWnd) ? pWnd : NULL;
}

CWnd* CChildFrame::GetLeftActiveTab() { return ActiveTabOf(m_pLeftTabs); }

CWnd* CChildFrame::GetRightActiveTab() { return ActiveTabOf(m_pRightTabs); }

BOOL CChildFrame::IsViewShown(CWnd* pView)
{
    FAIL_IF(!pView);
    if (GetLeftActiveTab() == pView)
        return TRUE;
    // On the right side only the nested splitter's two panes are checked, and only while that
    // splitter is the active tab.
    if (GetRightActiveTab() != &m_wndRightSplitter)
        return FALSE;
    return pView == m_wndRightSplitter.GetPane(0, 0) || pView == m_wndRightSplitter.GetPane(1, 0);
}

void CChildFrame::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    // The base class runs first; a deactivation ends here.
    VXWorksheet::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (!bActivate)
        return;
    if (CDocument* pDoc = GetActiveDocument()) {
        FAIL_IF(!pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
        static_cast<CCorvaneDoc*>(pDoc)->NotifyViews();
    }
    // The update is posted whether or not the frame has a document.
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_DOC_UPDATED, 0, 0);
}
