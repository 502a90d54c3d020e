// The main frame: its bars, View commands, logo item and the documents' closing and update messages.
#include "MainFrm_win.h"

#include "AppColors.h"
#include "AppMessages.h"
#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "MainFrameIds.h"
#include "shell/MessageCatalogue.h"

// Lets the framework create the frame at run time from its class information; DECLARE_DYNCREATE in
// the header pairs with it.
IMPLEMENT_DYNCREATE(CMainFrame, VXWorkbook)

namespace {

// Child, visible, aligned top with a bottom border.
const DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
// Child, visible, aligned bottom with a top border.
const DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
// Pane 0, the separator, is the stretching message pane that SetStatusText writes; the other three
// show the Caps Lock, Num Lock and Scroll Lock states.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
// The right-justify flag of a menu item's type.
const UINT kMenuRightJustify = 0x4000;
// The logo is drawn this far below the top of its item.
const int kLogoTopGap = 2;

// Menu items and owner-drawn controls both send these messages, so a control whose id equals the
// logo's still goes to the base class.
bool IsLogoItem(UINT ctlType, UINT itemID) { return ctlType == ODT_MENU && itemID == ID_LOGO_ITEM; }

// The screen rectangle of a bar's window, where the next bar of its column docks.
CRect BarWindowRect(CWnd& bar)
{
    CRect rect;
    bar.GetWindowRect(&rect);
    return rect;
}

}  // namespace

// The bar and tool-window commands use ON_COMMAND_EX, so one handler serves several ids and
// receives the id; their update handlers tell the ids apart by the CCmdUI's m_nID.
BEGIN_MESSAGE_MAP(CMainFrame, VXWorkbook)
    ON_WM_CREATE()
    ON_COMMAND(ID_VIEW_WORKBOOK, OnToggleWorkbook)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WORKBOOK, OnUpdateToggleWorkbookMode)
    ON_COMMAND_EX(ID_VIEW_CHART_TOOLBAR, OnToggleBar)
    ON_COMMAND_EX(ID_VIEW_TRACK_TOOLBAR, OnToggleBar)
    ON_COMMAND_EX(ID_VIEW_GG_TOOLBAR, OnToggleBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CHART_TOOLBAR, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TRACK_TOOLBAR, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_GG_TOOLBAR, OnUpdateToggleBar)
    ON_COMMAND(ID_VIEW_STANDARD_COLORS, OnStandardColors)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STANDARD_COLORS, OnUpdateStandardColors)
    ON_COMMAND(ID_VIEW_PROGRAM_COLORS, OnProgramColors)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PROGRAM_COLORS, OnUpdateProgramColors)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
    ON_MESSAGE(WM_DOC_CLOSING, OnDocClosing)
    ON_MESSAGE(WM_DOC_UPDATED, OnDocUpdated)
    ON_COMMAND_EX(ID_TOOLS_TIME_SLIP, OnToolWindow)
    ON_COMMAND_EX(ID_TOOLS_DATA_WINDOW, OnToolWindow)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_TIME_SLIP, OnUpdateToolWindow)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_DATA_WINDOW, OnUpdateToolWindow)
END_MESSAGE_MAP()

const CToolWindowCalls* CMainFrame::s_pTimeSlip = nullptr;
// Shared by every frame and null until SetToolWindows runs; while null, the matching Tools command
// is disabled.
const CToolWindowCalls* CMainFrame::s_pDataWindow = nullptr;

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

// The logo item is changed only after the base class has loaded the frame and its default menu; a
// null menu is skipped.
BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!VXWorkbook::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    RightJustifyLogoItem(GetDefaultMenu());
    return TRUE;
}

// Reads the item's type and text into the buffer, adds the owner-draw and right-justify flags and
// writes the type back; an item already right-justified is left alone, so a second call changes
// nothing.
void CMainFrame::RightJustifyLogoItem(HMENU hMenu)
{
    char text[80] = "";
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_TYPE;
    info.dwTypeData = text;
    info.cch = sizeof(text);
    if (hMenu && ::GetMenuItemInfoA(hMenu, ID_LOGO_ITEM, FALSE, &info) && !(info.fType & kMenuRightJustify)) {
        info.fType |= MFT_OWNERDRAW | kMenuRightJustify;
        ::SetMenuItemInfoA(hMenu, ID_LOGO_ITEM, FALSE, &info);
    }
}

// Every toolbar gets the child id AFX_IDW_TOOLBAR; tool tips, status-bar prompts on hover and
// dynamic sizing are added to the loaded style. A null title leaves the window text unset.
BOOL CMainFrame::CreateToolBar(VXToolBar& bar, UINT nIDResource, LPCTSTR lpszTitle)
{
    if (!bar.Create(this, kToolBarStyle, AFX_IDW_TOOLBAR) || !bar.LoadToolBar(nIDResource))
        return FALSE;
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    // A right click on the bar offers the framework's bar menu (Allow Docking, Hide).
    bar.ModifyExBarStyle(0, CBRS_EX_CONTEXTMENU, FALSE);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    if (lpszTitle)
        bar.SetWindowText(lpszTitle);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (VXMDIFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    // The frame must allow docking before any DockControlBar call below, which needs a dock bar on
    // the side asked for.
    EnableDocking(CBRS_ALIGN_ANY);

    // Any bar that fails returns -1, which makes the window's creation fail as a whole.
    if (!CreateToolBar(m_wndToolBar, IDR_MAIN_TOOLBAR, NULL)) {
        TRACE("Failed to create toolbar\n");
        return -1;
    }
    // Dock bar id 0 lets the framework choose among the sides the bar allows; the top comes first.
    DockControlBar(&m_wndToolBar, 0, NULL);

    if (!CreateToolBar(m_wndChartToolBar, IDR_CHART_TOOLBAR, "Chart")) {
        TRACE("Failed to create chart toolbar\n");
        return -1;
    }
    DockControlBar(&m_wndChartToolBar, AFX_IDW_DOCKBAR_RIGHT, NULL);

    // The track and G-G bars join the chart bar's column: each docks where the bar before it lies.
    CRect rect = BarWindowRect(m_wndChartToolBar);
    if (!CreateToolBar(m_wndTrackToolBar, IDR_TRACK_TOOLBAR, "Track")) {
        TRACE("Failed to create track toolbar\n");
        return -1;
    }
    DockControlBar(&m_wndTrackToolBar, AFX_IDW_DOCKBAR_RIGHT, &rect);

    // Taken again only after the track bar has docked, so the rectangle is where that bar now lies
    // in the chart bar's column.
    rect = BarWindowRect(m_wndTrackToolBar);
    if (!CreateToolBar(m_wndGGToolBar, IDR_GG_TOOLBAR, "G-G Diagram")) {
        TRACE("Failed to create GG toolbar\n");
        return -1;
    }
    DockControlBar(&m_wndGGToolBar, AFX_IDW_DOCKBAR_RIGHT, &rect);

    // The indicator count comes from the array itself, so a pane added to kIndicators needs no
    // other change.
    if (!m_wndStatusBar.Create(this, kStatusBarStyle, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, sizeof(kIndicators) / sizeof(kIndicators[0]))) {
        TRACE("Failed to create status bar\n");
        return -1;
    }
    return 0;
}

void CMainFrame::SetStatusText(LPCTSTR lpszText)
{
    // TRUE redraws the pane, and UpdateWindow paints it at once rather than at the next paint
    // message, so the text shows even while the caller keeps the thread busy.
    m_wndStatusBar.SetPaneText(0, lpszText, TRUE);
    m_wndStatusBar.UpdateWindow();
}

void CMainFrame::MaximizeActiveChild()
{
    CFrameWnd* pActive = GetActiveFrame();
    // GetActiveFrame returns the frame itself when no child is active, so that case is left alone
    // like a null one.
    if (!pActive || pActive == this)
        return;
    FAIL_IF(!pActive->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)));
    static_cast<CMDIChildWnd*>(pActive)->MDIMaximize();
}

void CMainFrame::StopActiveReplay()
{
    CMDIChildWnd* pChild = MDIGetActive();
    if (!pChild)
        return;
    CDocument* pDoc = pChild->GetActiveDocument();
    // An active child must hold a CCorvaneDoc; nothing else has a replay to stop.
    FAIL_IF(!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
    static_cast<CCorvaneDoc*>(pDoc)->StopReplay();
}

void CMainFrame::OnUpdateNotAvailable(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CMainFrame::SetToolWindows(const CToolWindowCalls* timeSlip, const CToolWindowCalls* dataWindow)
{
    // Either pointer may be null, which disables its command.
    s_pTimeSlip = timeSlip;
    s_pDataWindow = dataWindow;
}

const CToolWindowCalls* CMainFrame::ToolWindowForCommand(UINT nID)
{
    return nID == ID_TOOLS_TIME_SLIP ? s_pTimeSlip : nID == ID_TOOLS_DATA_WINDOW ? s_pDataWindow : nullptr;
}

// A second command while the window is open creates no other and leaves a running replay alone.
BOOL CMainFrame::OnToolWindow(UINT nID)
{
    const CToolWindowCalls* calls = ToolWindowForCommand(nID);
    // An id without installed calls returns FALSE, so the command goes on being routed to other
    // handlers.
    if (!calls)
        return FALSE;
    if (calls->isOpen())
        return TRUE;
    // The replay stops only when a window is really opened, never for a window already open.
    StopActiveReplay();
    calls->open(this);
    return TRUE;
}

void CMainFrame::OnUpdateToolWindow(CCmdUI* pCmdUI) { pCmdUI->Enable(ToolWindowForCommand(pCmdUI->m_nID) != nullptr); }

void CMainFrame::RefreshTimeSlip()
{
    if (s_pTimeSlip)
        s_pTimeSlip->refresh();
}

void CMainFrame::OnToggleWorkbook()
{
    OnToggleWorkbookMode();
    // The child is maximised only when the base toggle has left the frame in workbook mode.
    if (m_bWorkbookMode)
        MaximizeActiveChild();
}

VXToolBar* CMainFrame::ToolBarForCommand(UINT nID)
{
    switch (nID) {
    case ID_VIEW_CHART_TOOLBAR:
        return &m_wndChartToolBar;
    case ID_VIEW_TRACK_TOOLBAR:
        return &m_wndTrackToolBar;
    case ID_VIEW_GG_TOOLBAR:
        return &m_wndGGToolBar;
    }
    return nullptr;
}

BOOL CMainFrame::OnToggleBar(UINT nID)
{
    VXToolBar* pBar = ToolBarForCommand(nID);
    // A bar whose window was never created is treated like an unknown id and the command is passed
    // on.
    if (!pBar || !pBar->GetSafeHwnd())
        return FALSE;
    const BOOL bVisible = (pBar->GetStyle() & WS_VISIBLE) != 0;
    // The current state is read from WS_VISIBLE; FALSE asks for the change at once rather than
    // delayed.
    ShowControlBar(pBar, !bVisible, FALSE);
    return TRUE;
}

void CMainFrame::OnUpdateToggleBar(CCmdUI* pCmdUI)
{
    VXToolBar* pBar = ToolBarForCommand(pCmdUI->m_nID);
    pCmdUI->SetCheck(pBar && pBar->GetSafeHwnd() && (pBar->GetStyle() & WS_VISIBLE) != 0);
}

void CMainFrame::OnStandardColors()
{
    // Scheme 0 is the one OnUpdateStandardColors checks; the null window invalidates and erases
    // every window so all repaint in it.
    CAppColors::SetScheme(0);
    ::InvalidateRect(NULL, NULL, TRUE);
}

void CMainFrame::OnUpdateStandardColors(CCmdUI* pCmdUI)
{
    // Both scheme commands stay disabled unless the display counts as high colour.
    pCmdUI->Enable(CAppColors::IsHighColor());
    pCmdUI->SetCheck(CAppColors::GetScheme() == 0);
}

void CMainFrame::OnProgramColors()
{
    CAppColors::SetScheme(1);
    ::InvalidateRect(NULL, NULL, TRUE);
}

void CMainFrame::OnUpdateProgramColors(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CAppColors::IsHighColor());
    pCmdUI->SetCheck(CAppColors::GetScheme() == 1);
}

void CMainFrame::OnSysColorChange()
{
    VXMDIFrameWnd::OnSysColorChange();
    // A display that turns low colour forces scheme 0 and shows the user an information message.
    if (CAppColors::IsLowColorDisplay()) {
        CAppColors::ForceLowColor();
        CAppColors::SetScheme(0);
        ShowInfo(106, false);
    } else {
        // A user who was forced to the standard colours chooses the program's colours again.
        CAppColors::SetHighColor();
    }
}

void CMainFrame::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (!IsLogoItem(lpMeasureItemStruct->CtlType, lpMeasureItemStruct->itemID)) {
        VXWorkbook::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
        return;
    }
    CBitmap logo;
    BITMAP bm = {};
    // The bitmap is loaded for each measure and freed with logo; when it cannot be loaded the
    // sizes stay as the system gave them.
    if (logo.LoadBitmap(IDB_LOGO) && logo.GetBitmap(&bm)) {
        lpMeasureItemStruct->itemWidth = bm.bmWidth;
        lpMeasureItemStruct->itemHeight = bm.bmHeight;
    }
}

void CMainFrame::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!IsLogoItem(lpDrawItemStruct->CtlType, lpDrawItemStruct->itemID)) {
        VXWorkbook::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    CBitmap logo;
    BITMAP bm = {};
    if (!logo.LoadBitmap(IDB_LOGO) || !logo.GetBitmap(&bm))
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CDC memDC;
    // A failed bitmap load or memory context draws nothing.
    if (!memDC.CreateCompatibleDC(pDC))
        return;
    // The old bitmap is selected back before memDC and logo are destroyed, so the logo is never
    // deleted while still selected into a context.
    CBitmap* pOld = memDC.SelectObject(&logo);
    const RECT& item = lpDrawItemStruct->rcItem;
    // Copied at its own size from the item's left edge, kLogoTopGap pixels below its top.
    pDC->BitBlt(item.left, item.top + kLogoTopGap, bm.bmWidth, bm.bmHeight, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
}

LRESULT CMainFrame::OnDocClosing(WPARAM, LPARAM)
{
    // The replay stops first; the active document, if any, then notifies its views before the tool
    // windows repaint.
    StopActiveReplay();
    CMDIChildWnd* pChild = MDIGetActive();
    if (pChild) {
        CDocument* pDoc = pChild->GetActiveDocument();
        FAIL_IF(!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
        static_cast<CCorvaneDoc*>(pDoc)->NotifyViews();
    }
    // The tool windows show the active document: after the last one closed they show none.
    RefreshTimeSlip();
    if (s_pDataWindow)
        s_pDataWindow->refresh();
    return 0;
}

LRESULT CMainFrame::OnDocUpdated(WPARAM, LPARAM)
{
    // An update stops the replay and repaints only the Time Slip window.
    StopActiveReplay();
    RefreshTimeSlip();
    return 0;
}
