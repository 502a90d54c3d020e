// The toolbars where a user puts them, moved with the mouse as a hand moves it (input through the system,
// which gives it to the window under the pointer or to the one holding the capture): the main toolbar on
// the left and right edges and floating, each with every button drawn, enabled as the active document
// says and carrying out its command; floating bars that stay above the main window whatever is clicked or
// switched in it; a floating bar closed with its close button and shown again from the View menu.
#include "FloatingBarsFixture.h"
#include "UserMouse.h"

#include "MainFrameIds.h"
#include "SimSpecEditDlg_win.h"
#include "SpecsFormView_win.h"
#include "classlib/win/DocView.h"
#include "classlib/win/DockContext.h"
#include "classlib/win/MiniFrame.h"
#include "framework/RectText.h"
#include "harness/Harness.h"
#include "toolbars/VXToolBar.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace program;

namespace {

// ---- the user's mouse ----

void DoubleClick(CPoint at)
{
    SendMouse(0, at);
    for (int i = 0; i < 2; ++i) {
        SendMouse(MOUSEEVENTF_LEFTDOWN, at);
        SendMouse(MOUSEEVENTF_LEFTUP, at);
    }
    harness::PumpUntilIdle();
}

// ---- where things are ----

// The button indices of the bar that are not separators.
std::vector<int> Buttons(VXToolBar& bar)
{
    std::vector<int> buttons;
    for (int i = 0, count = static_cast<int>(bar.SendMessage(TB_BUTTONCOUNT)); i < count; ++i) {
        if (!(bar.GetButtonStyle(i) & VXTB_SEPARATOR))
            buttons.push_back(i);
    }
    return buttons;
}

CPoint ButtonCentre(VXToolBar& bar, int index)
{
    CRect rect;
    bar.GetItemRect(index, &rect);
    CPoint centre = rect.CenterPoint();
    bar.ClientToScreen(&centre);
    return centre;
}

// ---- what the user sees of a bar ----

// Every button of the bar has its picture inside the bar, apart from the others, shows a picture (more than
// a face of one colour), tells its command as the tooltip's tool, and shows enabled exactly when the
// command's update handlers, asked through the main frame, say so. Failures name the button.
void ExpectEveryButtonShown(VXToolBar& bar, const char* where)
{
    harness::PumpUntilIdle();
    ASSERT_TRUE(bar.IsWindowVisible()) << where;
    CRect client;
    bar.GetClientRect(&client);
    const auto shown = harness::CaptureShown(bar.m_hWnd);
    std::vector<CRect> placed;
    for (int index : Buttons(bar)) {
        const UINT nID = bar.GetItemID(index);
        CRect rect;
        bar.GetItemRect(index, &rect);
        EXPECT_FALSE(rect.IsRectEmpty()) << where << ": button " << nID << " has no place";
        // Its picture, within the button's 3-pixel edge, lies inside the bar.
        CRect picture = rect;
        picture.DeflateRect(3, 3);
        CRect inside;
        inside.IntersectRect(&picture, &client);
        EXPECT_EQ(Str(picture), Str(inside)) << where << ": button " << nID << " lies outside the bar " << Str(client);
        for (const CRect& other : placed) {
            CRect common;
            EXPECT_FALSE(common.IntersectRect(&rect, &other)) << where << ": button " << nID << " covers another";
        }
        placed.push_back(rect);
        // The picture: pixels of more than one colour inside the button's face.
        const COLORREF face = shown->Pixel(rect.left + 1, rect.top + 1);
        int others = 0;
        for (int y = rect.top + 2; y < rect.bottom - 2 && y < shown->height(); ++y)
            for (int x = rect.left + 2; x < rect.right - 2 && x < shown->width(); ++x)
                others += shown->Pixel(x, y) != face;
        EXPECT_GT(others, 20) << where << ": button " << nID << " shows no picture";
        EXPECT_EQ(static_cast<int>(nID), bar.OnToolHitTest(rect.CenterPoint(), nullptr))
            << where << ": no tool over button " << nID;
        const bool enabled = !(bar.GetButtonStyle(index) & VXTB_DISABLED);
        EXPECT_EQ(IsCommandEnabled(nID), enabled) << where << ": button " << nID << " shows the wrong state";
    }
}

// Runs Run! through its button of the main toolbar with a real click: its progress dialog opens (and is
// cancelled).
void ExpectRunThroughButton(VXToolBar& bar, const char* where)
{
    const int index = bar.CommandToIndex(ID_RUN_SIM_BUTTON);
    ASSERT_GE(index, 0);
    ASSERT_FALSE(bar.GetButtonStyle(index) & VXTB_DISABLED) << where << ": Run! is grey";
    harness::WhenModal([](HWND dlg) { harness::ClickButton(dlg, IDCANCEL); });
    Click(ButtonCentre(bar, index));
    EXPECT_TRUE(harness::ModalActionsDone()) << where << ": the Run! button did not run the simulation";
    harness::DropModalActions();
}

}  // namespace

// Dragged by its far end to the left or the right edge of the frame, the main toolbar stands in a column
// with every button; dragged by a place between its buttons it goes back to the top.
TEST_F(FloatingBars, TheMainToolbarOnTheLeftOrRightEdgeShowsEveryButtonAndRunsItsCommands)
{
    VXToolBar& bar = MainFrame()->MainToolBar();
    const struct {
        UINT side;
        const char* name;
    } sides[] = {{AFX_IDW_DOCKBAR_LEFT, "left"}, {AFX_IDW_DOCKBAR_RIGHT, "right"}};
    for (const auto& side : sides) {
        const CRect client = FrameClient();
        const CPoint grip = GripPoint(bar);
        ASSERT_NE(CPoint(-1, -1), grip) << side.name;
        const int x = side.side == AFX_IDW_DOCKBAR_LEFT ? client.left + 4 : client.right - 4;
        Drag(grip, CPoint(x, client.CenterPoint().y));
        ASSERT_EQ(side.side, DockSide(bar)) << "not docked on the " << side.name;
        const CRect docked = WindowRect(bar);
        EXPECT_GT(docked.Height(), docked.Width()) << side.name << ": not a column";
        harness::SaveScreenshot(MainFrame()->m_hWnd, std::string("main_toolbar_") + side.name);
        ExpectEveryButtonShown(bar, side.name);
        ExpectRunThroughButton(bar, side.name);

        // Out again by a place without a button, back to the top edge.
        const CPoint out = GripPoint(bar);
        ASSERT_NE(CPoint(-1, -1), out) << side.name;
        Drag(out, CPoint(client.left + 200, client.top + 4));
        EXPECT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_TOP), DockSide(bar)) << "not dragged out of the " << side.name;
        ExpectEveryButtonShown(bar, "top again");
    }
}

// Floated into the middle of the frame, the main toolbar shows and runs its commands as when docked.
TEST_F(FloatingBars, TheFloatingMainToolbarEnablesAndRunsTheDocumentsCommands)
{
    VXToolBar& bar = MainFrame()->MainToolBar();
    Drag(GripPoint(bar), FrameClient().CenterPoint());
    ASSERT_NE(nullptr, FloatingFrameOf(bar)) << "the bar did not float";
    harness::SaveScreenshot(MainFrame()->m_hWnd, "main_toolbar_floating");
    for (UINT nID : {ID_FILE_SAVE, ID_FILE_PRINT, ID_RUN_SIM_BUTTON})
        EXPECT_TRUE(IsCommandEnabled(nID)) << "the document's command " << nID << " is grey in the frame";
    ExpectEveryButtonShown(bar, "floating");
    ExpectRunThroughButton(bar, "floating");
    // The run's dialog has gone: the bar is where it was, above the main window.
    CFrameWnd* pFloating = FloatingFrameOf(bar);
    ASSERT_NE(nullptr, pFloating);
    EXPECT_TRUE(pFloating->IsWindowVisible()) << "the run hid the floating toolbar";
    EXPECT_TRUE(IsAbove(pFloating->m_hWnd, MainFrame()->m_hWnd)) << "the run put the floating toolbar behind the frame";
}

// The chart and G-G bars floated: their buttons follow the views they work on, as docked.
TEST_F(FloatingBars, FloatingChartAndGGBarsEnableTheirViewsCommands)
{
    CMainFrame* pFrame = MainFrame();
    for (VXToolBar* bar : {&pFrame->ChartToolBar(), &pFrame->GGToolBar()}) {
        const CPoint grip = GripPoint(*bar);
        const CRect before = WindowRect(*bar);
        DoubleClick(grip);
        ASSERT_NE(nullptr, FloatingFrameOf(*bar)) << "a double click did not float the bar " << Str(before) << " at "
                                                  << grip.x << "," << grip.y << " hwnd " << (void*)::WindowFromPoint(grip) << " bar " << (void*)bar->m_hWnd << " dock " << DockSide(*bar);
    }
    for (Pane pane : {Pane::LeftChart, Pane::Track}) {
        ASSERT_NE(nullptr, ActivatePane(pane));
        ExpectEveryButtonShown(pFrame->ChartToolBar(), PaneName(pane));
        ExpectEveryButtonShown(pFrame->GGToolBar(), PaneName(pane));
    }
    const int zoomIn = pFrame->ChartToolBar().CommandToIndex(ID_CHART_ZOOM_IN);
    ASSERT_NE(nullptr, ActivatePane(Pane::LeftChart));
    EXPECT_FALSE(pFrame->ChartToolBar().GetButtonStyle(zoomIn) & VXTB_DISABLED) << "Zoom In is grey over a chart";
}

// A floating bar stays above the main window when the user clicks into the window or switches documents.
TEST_F(FloatingBars, AFloatingBarStaysAboveTheMainWindow)
{
    CMainFrame* pFrame = MainFrame();
    VXToolBar& chart = pFrame->ChartToolBar();
    const CRect client = FrameClient();
    Drag(GripPoint(chart), client.TopLeft() + CSize(client.Width() / 2, client.Height() / 3));
    CFrameWnd* pFloating = FloatingFrameOf(chart);
    ASSERT_NE(nullptr, pFloating) << "the chart bar did not float";
    EXPECT_EQ(pFrame->m_hWnd, ::GetWindow(pFloating->m_hWnd, GW_OWNER));

    // A click into the document's chart.
    CView* pChart = ActivatePane(Pane::RightChart);
    ASSERT_NE(nullptr, pChart);
    CRect rect = WindowRect(*pChart);
    Click(rect.CenterPoint());
    EXPECT_TRUE(chart.IsWindowVisible());
    EXPECT_TRUE(pFloating->IsWindowVisible()) << "the click hid the floating chart bar";
    EXPECT_TRUE(IsAbove(pFloating->m_hWnd, pFrame->m_hWnd)) << "the click put the chart bar behind the frame";

    // The main toolbar floating too, and another document chosen from the Window menu, then the first again.
    VXToolBar& main = pFrame->MainToolBar();
    Drag(GripPoint(main), client.TopLeft() + CSize(client.Width() / 3, client.Height() / 2));
    CFrameWnd* pMainFloating = FloatingFrameOf(main);
    ASSERT_NE(nullptr, pMainFloating) << "the main toolbar did not float";
    ASSERT_NE(nullptr, OpenFromRecentFiles(FixturePath("crx84_loudon.cvn")));
    for (UINT nID : {static_cast<UINT>(AFX_IDM_FIRST_MDICHILD), static_cast<UINT>(AFX_IDM_FIRST_MDICHILD + 1)}) {
        ASSERT_EQ(MenuItem::Enabled, MenuItemState(nID)) << "the Window menu lacks document " << nID;
        pFrame->PostMessage(WM_COMMAND, nID, 0);
        harness::PumpUntilIdle();
        for (CFrameWnd* pShown : {pMainFloating, pFloating}) {
            EXPECT_TRUE(pShown->IsWindowVisible()) << "the switch to " << nID << " hid a floating bar";
            EXPECT_TRUE(IsAbove(pShown->m_hWnd, pFrame->m_hWnd))
                << "the switch to " << nID << " put a floating bar behind the frame";
        }
    }
}

// The close button of a floating bar hides all of it; the View menu shows it again whole.
TEST_F(FloatingBars, TheCloseButtonHidesTheWholeFloatingBarAndViewShowsItAgain)
{
    CMainFrame* pFrame = MainFrame();
    VXToolBar& gg = pFrame->GGToolBar();
    DoubleClick(GripPoint(gg));
    CFrameWnd* pFloating = FloatingFrameOf(gg);
    ASSERT_NE(nullptr, pFloating) << "a double click did not float the G-G bar";
    const CRect whole = WindowRect(*pFloating);
    const CRect barWhole = WindowRect(gg);

    // The close button: the point of the caption that the frame calls its close button.
    CPoint close(-1, -1);
    for (int x = whole.right - 1; x > whole.left && close.x < 0; --x) {
        for (int y = whole.top; y < whole.top + 30 && close.x < 0; ++y) {
            if (pFloating->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                close = CPoint(x - 3, y + 3);
        }
    }
    ASSERT_NE(CPoint(-1, -1), close) << "the floating frame has no close button";
    Click(close);
    EXPECT_FALSE(gg.IsWindowVisible());
    EXPECT_FALSE(pFloating->IsWindowVisible()) << "an empty floating frame is left on the screen";
    const HWND focus = ::GetFocus();
    EXPECT_FALSE(focus == pFloating->m_hWnd || ::IsChild(pFloating->m_hWnd, focus)) << "the empty frame has the focus";
    EXPECT_EQ(MenuItem::Enabled, MenuItemState(ID_VIEW_GG_TOOLBAR));

    PostEnabledCommand(ID_VIEW_GG_TOOLBAR);
    EXPECT_TRUE(gg.IsWindowVisible());
    ASSERT_EQ(pFloating, FloatingFrameOf(gg)) << "the bar came back elsewhere";
    EXPECT_TRUE(pFloating->IsWindowVisible());
    EXPECT_EQ(Str(barWhole), Str(WindowRect(gg))) << "the bar came back at another place or size";
    EXPECT_EQ(Str(whole), Str(WindowRect(*pFloating))) << "the frame came back at another place or size";
    ExpectEveryButtonShown(gg, "shown again");
}


// ---- the order of the windows as Wine's X11 desktop upsets it ----


// Whatever put a floating frame below the main window, the program puts it back above at once: with the next
// message it takes (not once it has gone idle, which a mouse left still never lets it), when the main window
// moves up without the windows it owns, and when a hidden floating bar is shown again.
TEST_F(FloatingBars, AFloatingFrameThatCameBelowTheMainWindowGoesBackAboveAtOnce)
{
    CMainFrame* pFrame = MainFrame();
    VXToolBar& chart = pFrame->ChartToolBar();
    DoubleClick(GripPoint(chart));
    CFrameWnd* pFloating = FloatingFrameOf(chart);
    ASSERT_NE(nullptr, pFloating) << "a double click did not float the chart bar";
    const HWND hFloating = pFloating->m_hWnd;
    const HWND hMain = pFrame->m_hWnd;
    ASSERT_TRUE(IsAbove(hFloating, hMain));

    StageBelowItsOwner(hFloating, hMain);
    ASSERT_FALSE(IsAbove(hFloating, hMain)) << "the frame could not be put below the main window";
    ASSERT_EQ(hMain, ::GetWindow(hFloating, GW_OWNER));
    pFrame->PostMessage(WM_NULL);
    TakeOneMessage();
    EXPECT_TRUE(IsAbove(hFloating, hMain)) << "the next message left the floating bar behind the main window";

    ::SetWindowPos(hMain, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    EXPECT_TRUE(IsAbove(hFloating, hMain)) << "the main window went up over the floating bar";

    // Hidden through the View menu, below the main window while hidden, shown again.
    PostEnabledCommand(ID_VIEW_CHART_TOOLBAR);
    ASSERT_FALSE(pFloating->IsWindowVisible());
    StageBelowItsOwner(hFloating, hMain);
    ASSERT_FALSE(IsAbove(hFloating, hMain));
    PostEnabledCommand(ID_VIEW_CHART_TOOLBAR);
    ASSERT_TRUE(pFloating->IsWindowVisible());
    EXPECT_TRUE(IsAbove(hFloating, hMain)) << "the floating bar was shown again behind the main window";

    // Put back while a dialog runs over the main window: above the main window, still under the dialog.
    bool aboutSeen = false;
    harness::WhenModal(
        [&](HWND about) {
            aboutSeen = true;
            StageBelowItsOwner(hFloating, hMain);
            ::PostMessage(about, WM_NULL, 0, 0);
            TakeOneMessage();
            EXPECT_TRUE(IsAbove(hFloating, hMain)) << "the floating bar stayed behind the main window under About";
            EXPECT_TRUE(IsAbove(about, hFloating)) << "the floating bar went up over About";
            harness::ClickButton(about, IDOK);
        },
        "About");
    PostEnabledCommand(ID_APP_ABOUT);
    EXPECT_TRUE(aboutSeen) << "About did not open";
}

