// The framework's MDI frame docking under Wine: the side dock bars, four toolbars and a status bar laid out
// around the MDI client, the repaint rule of the layout, showing and hiding bars, floating in floating frames
// and inside the main window, docking back, the bar context menu, and the MDI children that host bars.
#include "bars_test_ids.h"
#include "classlib/win/DockContext.h"
#include "classlib/win/Menu.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBarRes.h"
#include "docking/VXDockBar.h"
#include "docking/VXDockContext.h"
#include "docking/VXMiniDockFrameWnd.h"
#include "frames/VXControlBarMDIChildWnd.h"
#include "frames/VXMDIFrameWnd.h"
#include "frames_test_ids.h"
#include "FramesTestSupport.h"
#include "harness/Harness.h"
#include "toolbars/VXStatusBar.h"
#include "toolbars/VXToolBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const UINT kDockingIndicators[] = {0, IDS_TEST_INDICATOR_CAP, IDS_TEST_INDICATOR_NUM};

// A bar's or window's rectangle in the frame's client coordinates.
CRect RectIn(CWnd* pWnd, CWnd* pFrame)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pFrame->ScreenToClient(&rect);
    return rect;
}

CRect ClientRectOf(HWND hWnd, CWnd* pFrame)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    pFrame->ScreenToClient(&rect);
    return rect;
}

// A bar that counts the frame's hooks around docking and floating.
class CHookBar : public VXControlBar {
public:
    int m_nBeginDock = 0, m_nEndDock = 0, m_nBeginFloat = 0, m_nEndFloat = 0, m_nBeginMDI = 0, m_nEndMDI = 0;
    void OnBarStateChanging() override { ++m_nBeginDock; }
    void OnBarEndDock() override { ++m_nEndDock; }
    void OnBarFloatChanging() override { ++m_nBeginFloat; }
    void OnBarEndFloat() override { ++m_nEndFloat; }
    void OnBarMDIFloatChanging() override { ++m_nBeginMDI; }
    void OnBarEndMDIFloat() override { ++m_nEndMDI; }
};

// The frame's routing enables the New command of the test toolbar, as an MDI frame's routing reaches the
// handlers of its active document; its own message map has none.
class CCommandFrame : public VXMDIFrameWnd {
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID == ID_TEST_TOOL_NEW && nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr) {
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
            return TRUE;
        }
        return VXMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

struct MDIDockingFixture : ::testing::Test {
    AuxCursorScope cursors;
    VXMDIFrameWnd* frame = nullptr;
    std::unique_ptr<MainWindowScope> mainScope;
    VXToolBar standard, run, view, chart;
    VXStatusBar status;

    void SetUp() override
    {
        frame = new CCommandFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_FRAMES_MDI, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        mainScope = std::make_unique<MainWindowScope>(frame);
        frame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
        frame->ShowWindow(SW_SHOWNA);
        // The status bar keeps the bottom edge whichever comes first: the frame lays out its own bars first.
        ASSERT_TRUE(status.Create(frame));
        ASSERT_TRUE(status.SetIndicators(kDockingIndicators, 3));
        frame->EnableDocking(CBRS_ALIGN_ANY);
    }
    void TearDown() override
    {
        mainScope.reset();
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
    void MakeToolBar(VXToolBar& bar, UINT nID)
    {
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, nID));
        ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR16));
        bar.EnableDocking(CBRS_ALIGN_ANY);
    }
    // Four toolbars and a status bar, as the application's main frame has them.
    void MakeBars()
    {
        MakeToolBar(standard, ID_FRAMES_BAR_STANDARD);
        MakeToolBar(run, ID_FRAMES_BAR_RUN);
        MakeToolBar(view, ID_FRAMES_BAR_VIEW);
        MakeToolBar(chart, ID_FRAMES_BAR_CHART);
        frame->DockControlBar(&standard, AFX_IDW_DOCKBAR_TOP);
        frame->DockControlBarAt(&run, AFX_IDW_DOCKBAR_TOP, 1, 0, 0.5f, 120);
        frame->DockControlBar(&view, AFX_IDW_DOCKBAR_LEFT);
        frame->DockControlBar(&chart, AFX_IDW_DOCKBAR_BOTTOM);
        frame->RecalcLayout();
    }
    CDockBar* DockBar(UINT nID) { return dynamic_cast<CDockBar*>(frame->GetControlBar(nID)); }
};

}  // namespace

TEST_F(MDIDockingFixture, EnableDockingMakesTheFourSideDockBarsOnce)
{
    const UINT ids[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT};
    const DWORD styles[] = {0x2800, 0x8200, 0x1400, 0x4100};
    // In z-order after the MDI client: top, bottom, left, right.
    std::vector<UINT> order;
    for (HWND h = ::GetWindow(frame->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (dynamic_cast<VXDockBar*>(CWnd::FromHandlePermanent(h)))
            order.push_back((UINT)::GetDlgCtrlID(h));
    }
    EXPECT_EQ(std::vector<UINT>(std::begin(ids), std::end(ids)), order);
    for (int i = 0; i < 4; ++i) {
        CDockBar* pDockBar = DockBar(ids[i]);
        ASSERT_NE(pDockBar, nullptr);
        EXPECT_EQ(styles[i], pDockBar->m_dwStyle & 0xFF00) << i;
        EXPECT_EQ(DWORD(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
                  pDockBar->GetStyle() & 0xFFFF0000) << i;
    }
    EXPECT_EQ(RUNTIME_CLASS(VXMiniDockFrameWnd), frame->m_pFloatingFrameClass);
    EXPECT_EQ(RUNTIME_CLASS(VXControlBarMDIChildWnd), frame->m_pControlBarMDIChildClass);
    EXPECT_EQ(RUNTIME_CLASS(VXDockBar), frame->m_pDockBarClass);
    const int nBars = (int)frame->m_listControlBars.GetCount();
    frame->EnableDocking(CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
    EXPECT_EQ(nBars, (int)frame->m_listControlBars.GetCount());
}

TEST_F(MDIDockingFixture, FourToolbarsAndAStatusBarAreLaidOutAroundTheMDIClient)
{
    MakeBars();
    CRect client;
    frame->GetClientRect(&client);
    const CRect top = RectIn(DockBar(AFX_IDW_DOCKBAR_TOP), frame);
    const CRect bottom = RectIn(DockBar(AFX_IDW_DOCKBAR_BOTTOM), frame);
    const CRect left = RectIn(DockBar(AFX_IDW_DOCKBAR_LEFT), frame);
    const CRect right = RectIn(DockBar(AFX_IDW_DOCKBAR_RIGHT), frame);
    const CRect statusRect = RectIn(&status, frame);
    const CRect mdiClient = ClientRectOf(frame->m_hWndMDIClient, frame);

    // The top dock bar spans the top; the status bar the bottom; the bottom dock bar sits on it.
    EXPECT_EQ(RectText(CRect(0, 0, client.right, top.bottom)), RectText(top));
    EXPECT_GT(top.Height(), 0);
    EXPECT_EQ(RectText(CRect(0, client.bottom - statusRect.Height(), client.right, client.bottom)), RectText(statusRect));
    EXPECT_EQ(RectText(CRect(0, statusRect.top - bottom.Height(), client.right, statusRect.top)), RectText(bottom));
    EXPECT_GT(bottom.Height(), 0);
    // The left dock bar fills the height between them; the empty right dock bar takes no width.
    EXPECT_EQ(RectText(CRect(0, top.bottom, left.right, bottom.top)), RectText(left));
    EXPECT_GT(left.Width(), 0);
    EXPECT_EQ(0, right.Width());
    // The MDI client takes what is left, and the frame remembers that.
    EXPECT_EQ(RectText(CRect(left.right, top.bottom, right.left, bottom.top)), RectText(mdiClient));
    EXPECT_EQ(RectText(mdiClient), RectText(frame->m_rectLastClient));

    // The first two toolbars share the top row, side by side; the third stands in the left dock bar.
    // The first two toolbars share the top row, side by side; the third stands in the left dock bar, the
    // fourth lies in the bottom one.
    auto* pTop = dynamic_cast<VXDockBar*>(DockBar(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(pTop, nullptr);
    int nRow = -1, nCol = -1, nThickness = 0;
    ASSERT_TRUE(pTop->FindBarRowCol(&standard, nRow, nCol, nThickness));
    EXPECT_EQ(0, nRow);
    EXPECT_EQ(0, nCol);
    ASSERT_TRUE(pTop->FindBarRowCol(&run, nRow, nCol, nThickness));
    EXPECT_EQ(0, nRow);
    EXPECT_EQ(1, nCol);
    const CRect standardRect = RectIn(&standard, frame), runRect = RectIn(&run, frame);
    EXPECT_EQ(standardRect.top, runRect.top);
    EXPECT_GT(runRect.left, standardRect.left);
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT), view.m_pDockBar);
    const CRect viewRect = RectIn(&view, frame);
    EXPECT_GT(viewRect.Height(), viewRect.Width());
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_BOTTOM), chart.m_pDockBar);
}

TEST_F(MDIDockingFixture, DockingWithoutADockBarUsesTheBarsOwnSideInANewLastRow)
{
    MakeToolBar(standard, ID_FRAMES_BAR_STANDARD);
    MakeToolBar(run, ID_FRAMES_BAR_RUN);
    frame->DockControlBar(&standard);
    frame->DockControlBar(&run);
    frame->RecalcLayout();
    auto* pTop = dynamic_cast<VXDockBar*>(DockBar(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(pTop, nullptr);
    EXPECT_EQ(pTop, standard.m_pDockBar);
    EXPECT_EQ(pTop, run.m_pDockBar);
    // Two rows: the second bar below the first.
    int nRow = -1, nCol = -1, nThickness = 0;
    ASSERT_TRUE(pTop->FindBarRowCol(&run, nRow, nCol, nThickness));
    EXPECT_EQ(1, nRow);
    EXPECT_GT(RectIn(&run, frame).top, RectIn(&standard, frame).top);
}

TEST_F(MDIDockingFixture, TheFirstLayoutRedrawsEverythingLaterOnesOnlyWhatTheDockBarsListed)
{
    MakeBars();
    harness::PumpUntilIdle();
    frame->RedrawWindow(nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect update;
    frame->RecalcLayout();
    EXPECT_FALSE(::GetUpdateRect(frame->m_hWndMDIClient, &update, FALSE));

    frame->m_rectLastClient.SetRectEmpty();  // as before the frame's first layout
    frame->RecalcLayout();
    EXPECT_TRUE(::GetUpdateRect(frame->m_hWndMDIClient, &update, FALSE));
    EXPECT_FALSE(frame->m_rectLastClient.IsRectEmpty());
}

TEST_F(MDIDockingFixture, HidingAndShowingADockedBarLaysTheFrameOutAtOnceOrAtIdle)
{
    MakeBars();
    const CRect before = frame->m_rectLastClient;
    frame->ShowControlBar(&chart, FALSE, FALSE);
    EXPECT_FALSE(chart.IsWindowVisible());
    EXPECT_GT(frame->m_rectLastClient.bottom, before.bottom);
    frame->ShowControlBar(&chart, TRUE, TRUE);  // delayed: nothing until the idle time
    EXPECT_FALSE(chart.IsWindowVisible());
    harness::PumpUntilIdle();
    EXPECT_TRUE(chart.IsWindowVisible());
    EXPECT_EQ(RectText(before), RectText(frame->m_rectLastClient));
}

TEST_F(MDIDockingFixture, ABarFloatsInAFloatingFrameMovesWithItAloneAndDocksBack)
{
    CHookBar bar;
    ASSERT_TRUE(bar.Create(frame, "Lap", WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC, 0, 3430));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(1, bar.m_nBeginDock);
    EXPECT_EQ(1, bar.m_nEndDock);

    frame->FloatControlBar(&bar, CPoint(200, 150), CBRS_ALIGN_TOP);
    harness::PumpUntilIdle();
    ASSERT_TRUE(bar.IsFloating());
    auto* pFloat = dynamic_cast<VXMiniDockFrameWnd*>(bar.GetParentFrame());
    ASSERT_NE(pFloat, nullptr);
    EXPECT_TRUE(pFloat->IsWindowVisible());
    EXPECT_TRUE(pFloat->GetStyle() & WS_THICKFRAME);  // a bar sized on both axes: the frame sizes both ways
    EXPECT_EQ(1, bar.m_nBeginFloat);
    EXPECT_EQ(1, bar.m_nEndFloat);
    EXPECT_EQ(bar.m_hWnd, pFloat->m_hWndOwner);
    CRect rect;
    pFloat->GetWindowRect(&rect);
    EXPECT_EQ(CPoint(200, 150), rect.TopLeft());

    // Floating it again only moves its frame.
    frame->FloatControlBar(&bar, CPoint(260, 180), CBRS_ALIGN_TOP);
    EXPECT_EQ(pFloat, bar.GetParentFrame());
    pFloat->GetWindowRect(&rect);
    EXPECT_EQ(CPoint(260, 180), rect.TopLeft());
    EXPECT_EQ(1, bar.m_nBeginFloat);

    // Hidden, its frame has no visible bar and hides too; shown again, it comes back.
    frame->ShowControlBar(&bar, FALSE, FALSE);
    EXPECT_FALSE(pFloat->IsWindowVisible());
    frame->ShowControlBar(&bar, TRUE, FALSE);
    EXPECT_TRUE(pFloat->IsWindowVisible());

    HWND hFloat = pFloat->m_hWnd;
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    harness::PumpUntilIdle();
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT), bar.m_pDockBar);
    EXPECT_FALSE(::IsWindow(hFloat) && ::IsWindowVisible(hFloat));
    EXPECT_EQ(2, bar.m_nEndDock);
}

// The close box of a floating frame hides the frame with its bars (no empty caption is left), and the bar
// shown again brings the frame back whole, where it was.
TEST_F(MDIDockingFixture, TheCloseBoxOfAFloatingFrameHidesItAndShowingTheBarBringsItBack)
{
    MakeBars();
    frame->FloatControlBar(&chart, CPoint(200, 150), CBRS_ALIGN_TOP);
    harness::PumpUntilIdle();
    auto* pFloat = dynamic_cast<VXMiniDockFrameWnd*>(chart.GetParentFrame());
    ASSERT_NE(nullptr, pFloat);
    ASSERT_TRUE(pFloat->IsWindowVisible());
    CRect whole;
    pFloat->GetWindowRect(&whole);

    pFloat->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    harness::PumpUntilIdle();
    EXPECT_FALSE(chart.IsWindowVisible());
    EXPECT_FALSE(pFloat->IsWindowVisible()) << "the floating frame stays as an empty caption";
    EXPECT_EQ(pFloat, chart.GetParentFrame());

    frame->ShowControlBar(&chart, TRUE, FALSE);
    harness::PumpUntilIdle();
    EXPECT_TRUE(chart.IsWindowVisible());
    EXPECT_TRUE(pFloat->IsWindowVisible());
    CRect again;
    pFloat->GetWindowRect(&again);
    EXPECT_EQ(RectText(whole), RectText(again));
}

// A floating toolbar's buttons are updated through the frame it was made in, as when docked: the frame
// handles New, the floating frame around the bar does not.
TEST_F(MDIDockingFixture, AFloatingToolbarIsUpdatedThroughItsFrame)
{
    MakeBars();
    for (bool floating : {false, true}) {
        if (floating)
            frame->FloatControlBar(&chart, CPoint(200, 150), CBRS_ALIGN_TOP);
        harness::PumpUntilIdle();
        ASSERT_EQ(floating, chart.IsFloating() != FALSE);
        chart.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        EXPECT_TRUE(chart.DefWindowProc(TB_ISBUTTONENABLED, ID_TEST_TOOL_NEW, 0)) << (floating ? "floating" : "docked");
        EXPECT_FALSE(chart.DefWindowProc(TB_ISBUTTONENABLED, ID_TEST_TOOL_NOHANDLER, 0));
    }
}

TEST_F(MDIDockingFixture, BarsFloatedInTheMainWindowCascadeInControlBarChildren)
{
    std::vector<std::unique_ptr<CHookBar>> bars;
    const CPoint expected[] = {CPoint(30, 30), CPoint(50, 53), CPoint(70, 76)};
    for (int i = 0; i < 3; ++i) {
        bars.push_back(std::make_unique<CHookBar>());
        CHookBar& bar = *bars.back();
        ASSERT_TRUE(bar.Create(frame, "Data", WS_CHILD | WS_VISIBLE | CBRS_TOP, CBRS_EX_MDIFLOAT, 3440 + i));
        bar.EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        frame->FloatControlBarInMDIChild(&bar, CPoint(-1, -1), CBRS_ALIGN_TOP);
        harness::PumpUntilIdle();
        auto* pChild = dynamic_cast<VXControlBarMDIChildWnd*>(bar.GetParentFrame());
        ASSERT_NE(pChild, nullptr) << i;
        EXPECT_EQ(1, bar.m_nBeginMDI);
        EXPECT_EQ(1, bar.m_nEndMDI);
        EXPECT_EQ(bar.m_hWnd, pChild->m_hWndOwner);
        EXPECT_EQ(expected[i], ClientRectOf(pChild->m_hWnd, CWnd::FromHandle(frame->m_hWndMDIClient)).TopLeft()) << i;
        // Drawn without the sunken client edge; its caption is the bar's.
        EXPECT_FALSE(pChild->GetExStyle() & WS_EX_CLIENTEDGE);
        CString text;
        pChild->GetWindowText(text);
        EXPECT_STREQ("Data", text);
    }
    frame->DestroyWindow();  // the children go with the frame; the bars are the test's
}

TEST_F(MDIDockingFixture, TheDragContextsTogglesGoThroughTheFramesDocking)
{
    CHookBar bar;
    ASSERT_TRUE(bar.Create(frame, "Data", WS_CHILD | WS_VISIBLE | CBRS_TOP, CBRS_EX_MDIFLOAT, 3452));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    frame->RecalcLayout();
    auto* pContext = dynamic_cast<VXDockContext*>(bar.m_pDockContext);
    ASSERT_NE(pContext, nullptr);
    // Into the main window and back to its dock bar.
    pContext->ToggleMDIFloating();
    harness::PumpUntilIdle();
    EXPECT_NE(dynamic_cast<VXControlBarMDIChildWnd*>(bar.GetParentFrame()), nullptr);
    EXPECT_EQ(1, bar.m_nBeginMDI);
    pContext->ToggleMDIFloating();
    harness::PumpUntilIdle();
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP), bar.m_pDockBar);
    EXPECT_EQ(frame, bar.GetParentFrame());
    // Floated by a double click's toggle: the frame's floating, with its hooks.
    pContext->ToggleDocking();
    harness::PumpUntilIdle();
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_NE(dynamic_cast<VXMiniDockFrameWnd*>(bar.GetParentFrame()), nullptr);
    EXPECT_EQ(1, bar.m_nBeginFloat);
    frame->DestroyWindow();
}

TEST_F(MDIDockingFixture, TheBarContextMenuGetsTheFramesItems)
{
    CHookBar bar;
    ASSERT_TRUE(bar.Create(frame, "Data", WS_CHILD | WS_VISIBLE | CBRS_TOP, CBRS_EX_CONTEXTMENU | CBRS_EX_MDIFLOAT, 3450));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        bar.BuildContextMenu(menu);
        ASSERT_EQ(4, menu.GetMenuItemCount());  // Allow Docking, Hide, separator, Float In Main Window
        EXPECT_EQ((UINT)VX_ID_BAR_MDIFLOAT, menu.GetMenuItemID(3));
        EXPECT_FALSE(menu.GetMenuState(VX_ID_BAR_MDIFLOAT, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_FALSE(menu.GetMenuState(VX_ID_BAR_ALLOWDOCKING, MF_BYCOMMAND) & MF_GRAYED);
        CString text;
        menu.GetMenuString(3, text, MF_BYPOSITION);
        EXPECT_STREQ("Float In Main Window", text);
    }
    frame->FloatControlBarInMDIChild(&bar, CPoint(-1, -1), CBRS_ALIGN_TOP);
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        bar.BuildContextMenu(menu);
        EXPECT_TRUE(menu.GetMenuState(VX_ID_BAR_MDIFLOAT, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_TRUE(menu.GetMenuState(VX_ID_BAR_ALLOWDOCKING, MF_BYCOMMAND) & MF_GRAYED);
    }
    // A bar without the style gets nothing added.
    CHookBar plain;
    ASSERT_TRUE(plain.Create(frame, "Plain", WS_CHILD | WS_VISIBLE | CBRS_TOP, CBRS_EX_CONTEXTMENU, 3451));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    plain.BuildContextMenu(menu);
    EXPECT_EQ(2, menu.GetMenuItemCount());
    frame->DestroyWindow();
}

TEST_F(MDIDockingFixture, AControlBarChildFollowsItsSizeAndPlaceAndHidesInsteadOfClosing)
{
    CHookBar bar;
    ASSERT_TRUE(bar.Create(frame, "Data", WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC, CBRS_EX_MDIFLOAT, 3460));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    frame->FloatControlBarInMDIChild(&bar, CPoint(-1, -1), CBRS_ALIGN_TOP);
    auto* pChild = dynamic_cast<VXControlBarMDIChildWnd*>(bar.GetParentFrame());
    ASSERT_NE(pChild, nullptr);

    // Sized to 300 x 200 client pixels: the bar's floating size follows, with its borders.
    CRect window(0, 0, 300, 200);
    ::AdjustWindowRectEx(&window, pChild->GetStyle(), FALSE, pChild->GetExStyle());
    pChild->SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect client;
    pChild->GetClientRect(&client);
    EXPECT_EQ(client.Width() + 2 * g_AuxData.cxBorder2, bar.m_szMRUFloat.cx);
    EXPECT_EQ(client.Height() + 2 * g_AuxData.cyBorder2, bar.m_szMRUFloat.cy);

    // Moved: the bar remembers where it floats.
    pChild->SetWindowPos(nullptr, 40, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rect;
    pChild->GetWindowRect(&rect);
    ASSERT_NE(bar.m_pDockContext, nullptr);
    EXPECT_EQ(rect.TopLeft(), bar.m_pDockContext->m_ptMRUFloatPos);

    // Closed: hidden with its bar, not destroyed; showing the bar shows the same child. The window list
    // of the client the child lives in is refreshed, whatever the application's main window is.
    mainScope.reset();
    MainWindowScope noMain(nullptr);
    MSG msg;
    while (::PeekMessage(&msg, frame->m_hWndMDIClient, WM_MDIREFRESHMENU, WM_MDIREFRESHMENU, PM_REMOVE)) {
    }
    pChild->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::PeekMessage(&msg, frame->m_hWndMDIClient, WM_MDIREFRESHMENU, WM_MDIREFRESHMENU, PM_NOREMOVE));
    harness::PumpUntilIdle();
    ASSERT_TRUE(::IsWindow(pChild->m_hWnd));
    EXPECT_FALSE(pChild->IsWindowVisible());
    EXPECT_FALSE(bar.IsWindowVisible());
    frame->ShowControlBar(&bar, TRUE, FALSE);
    EXPECT_EQ(pChild, bar.GetParentFrame());
    EXPECT_TRUE(pChild->IsWindowVisible());
    EXPECT_TRUE(bar.IsWindowVisible());
    frame->DestroyWindow();
}

TEST_F(MDIDockingFixture, NewSystemColoursReachTheSharedDrawingData)
{
    const COLORREF saved = g_AuxData.clrBtnFace;
    g_AuxData.clrBtnFace = RGB(1, 2, 3);
    frame->SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), g_AuxData.clrBtnFace);
    g_AuxData.clrBtnFace = saved;
}

TEST_F(MDIDockingFixture, Screenshot)
{
    if (!harness::ScreenshotsEnabled())
        GTEST_SKIP() << "screenshots are off";
    MakeBars();
    CHookBar floating;
    ASSERT_TRUE(floating.Create(frame, "Lap data", WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC,
                                CBRS_EX_MDIFLOAT | CBRS_EX_GRIPPER, 3470));
    floating.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&floating, AFX_IDW_DOCKBAR_TOP);
    frame->FloatControlBarInMDIChild(&floating, CPoint(-1, -1), CBRS_ALIGN_TOP);
    status.SetPaneText(0, "Ready");
    frame->ShowWindow(SW_SHOWNORMAL);
    frame->RecalcLayout();
    harness::PumpFor(300);
    EXPECT_TRUE(harness::SaveScreenshot(frame->m_hWnd, "mdi_frame"));
    frame->DestroyWindow();
}
