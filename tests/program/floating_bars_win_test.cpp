// The toolbars where a user puts them, moved with the mouse as a hand moves it (input through the system,
// which gives it to the window under the pointer or to the one holding the capture): the main toolbar on
// the left and right edges and floating, each with every button drawn, enabled as the active document
// says and carrying out its command; floating bars that stay above the main window whatever is clicked or
// switched in it; a floating bar closed with its close button and shown again from the View menu.
#include "ProgramDriver.h"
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

CRect WindowRect(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

// The main frame's client area in screen coordinates.
CRect FrameClient()
{
    CRect rect;
    MainFrame()->GetClientRect(&rect);
    MainFrame()->ClientToScreen(&rect);
    return rect;
}

// A screen point of the bar where no button is (its border, a separator), nearest its far end: there a
// press drags the bar and a double click floats or docks it. (-1, -1) when there is none.
CPoint GripPoint(VXToolBar& bar)
{
    const CRect window = WindowRect(bar);
    const bool vertical = window.Height() > window.Width();
    for (int along = vertical ? window.bottom - 2 : window.right - 2;
         along > (vertical ? window.top : window.left); --along) {
        const CPoint screen = vertical ? CPoint(window.CenterPoint().x, along) : CPoint(along, window.CenterPoint().y);
        CPoint client = screen;
        bar.ScreenToClient(&client);
        if (bar.OnToolHitTest(client, nullptr) == -1 && ::WindowFromPoint(screen) == bar.m_hWnd)
            return screen;
    }
    return CPoint(-1, -1);
}

// The dock bar that holds the bar (AFX_IDW_DOCKBAR_...), 0 when it floats or is nowhere.
UINT DockSide(VXToolBar& bar)
{
    if (!bar.m_pDockBar || bar.IsFloating())
        return 0;
    return static_cast<UINT>(bar.m_pDockBar->GetDlgCtrlID());
}

// The floating frame that holds the bar, or null.
CFrameWnd* FloatingFrameOf(VXToolBar& bar)
{
    return bar.IsFloating() ? bar.GetParentFrame() : nullptr;
}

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

// Whether the top-level window lies above the other in the z-order (both shown on the desktop).
bool IsAbove(HWND hWnd, HWND hOther)
{
    for (HWND h = ::GetWindow(hOther, GW_HWNDPREV); h; h = ::GetWindow(h, GW_HWNDPREV)) {
        if (h == hWnd)
            return true;
    }
    return false;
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

// ---- the program as it starts: a document with a car, the bars where the program docks them ----

class FloatingBars : public testing::Test {
protected:
    void SetUp() override
    {
        m_pDoc = OpenFromRecentFiles(FixturePath("formula1_monaco.cvn"));
        ASSERT_NE(nullptr, m_pDoc);
        for (VXToolBar* bar : Bars()) {
            ASSERT_TRUE(bar->IsWindowVisible());
            ASSERT_NE(0u, DockSide(*bar));
        }
        harness::PumpUntilIdle();
    }

    // The bars go back where the program docks them, shown.
    void TearDown() override
    {
        CMainFrame* pFrame = MainFrame();
        for (VXToolBar* bar : Bars()) {
            if (!bar->IsWindowVisible())
                pFrame->ShowControlBar(bar, TRUE, FALSE);
            if (bar->IsFloating())
                bar->m_pDockContext->ToggleDocking();
        }
        if (DockSide(pFrame->MainToolBar()) != AFX_IDW_DOCKBAR_TOP)
            pFrame->DockControlBar(&pFrame->MainToolBar(), AFX_IDW_DOCKBAR_TOP, nullptr);
        pFrame->RecalcLayout();
        harness::PumpUntilIdle();
    }

    static std::vector<VXToolBar*> Bars()
    {
        CMainFrame* pFrame = MainFrame();
        return {&pFrame->MainToolBar(), &pFrame->ChartToolBar(), &pFrame->TrackToolBar(), &pFrame->GGToolBar()};
    }

    NewDocumentsScope m_Documents;
    harness::PointerScope m_Pointer;
    CCorvaneDoc* m_pDoc = nullptr;
};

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

namespace {

// Puts the floating frame right below the main window that owns it, as the X11 desktop leaves it when it
// takes the X server's stacking for its own (no message reaches either window): the frame's owner is
// taken away while it is moved, then given back.
void StageBelowItsOwner(HWND hFrame, HWND hOwner)
{
    ::SetWindowLongPtr(hFrame, GWLP_HWNDPARENT, 0);
    ::SetWindowPos(hFrame, hOwner, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowLongPtr(hFrame, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hOwner));
}

// Takes the next message from the queue and handles it, without the idle steps that follow an empty queue.
void TakeOneMessage()
{
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) << "no message to take";
    if (!AfxGetApp()->PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

}  // namespace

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

// On the desktop that the program is used on (scripts/run: Wine's X11 driver with a desktop window of its
// own), where the order of the windows follows the X server's stacking whenever the pointer moves: the
// floating bars stay above the main window through the clicks and commands that used to put them behind it.
// These run in a CTest run of their own on that desktop (tests/harness/run-on-x11-desktop); under the null
// display driver of the other program tests they are skipped.
class FloatingBarsOnTheDesktop : public FloatingBars {
protected:
    // How long the X server may take to restack and repaint, and the share of a bar's pixels that must show.
    static constexpr DWORD kScreenSettleMs = 15000;
    static constexpr double kShownShare = 0.95;

    void SetUp() override
    {
        if (::GetModuleHandleA("winex11.drv") == nullptr)
            GTEST_SKIP() << "needs Wine's X11 desktop: tests/harness/run-on-x11-desktop";
        FloatingBars::SetUp();
    }

    // Floats the bar by dragging it to the point of the frame's client area (fractions of its size).
    CFrameWnd* Float(VXToolBar& bar, double x, double y)
    {
        const CRect client = FrameClient();
        Drag(GripPoint(bar), client.TopLeft() + CSize(static_cast<int>(client.Width() * x),
                                                      static_cast<int>(client.Height() * y)));
        return FloatingFrameOf(bar);
    }

    static CPoint CentreOf(Pane pane)
    {
        CChildFrame* child = ActiveChild();
        CWnd* view = nullptr;
        if (pane == Pane::RightChart || pane == Pane::Track)
            view = child->GetRightSplitter().GetPane(pane == Pane::RightChart ? 0 : 1, 0);
        else
            child->GetLeftTabs()->GetActiveTab(view);
        return view ? WindowRect(*view).CenterPoint() : CPoint(-1, -1);
    }

    // The share of the frame's pixels, outside the covered rectangle (screen coordinates), that the screen
    // shows as the frame painted them; -1 when none lie outside it. The program's z-order can say that a frame
    // lies above the main window while the X server still shows the main window over it: only the screen
    // tells. The frame's own pixels are read from what it painted, the screen's from the desktop.
    static double ShareShownOnScreen(HWND hFrame, const CRect& covered = CRect())
    {
        CRect rect;
        ::GetWindowRect(hFrame, &rect);
        const auto painted = harness::CaptureShown(hFrame, true);
        harness::MemoryCanvas screen(rect.Width(), rect.Height());
        HDC hScreen = ::GetWindowDC(::GetDesktopWindow());
        ::BitBlt(screen.dc().m_hDC, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
        ::ReleaseDC(::GetDesktopWindow(), hScreen);
        int counted = 0;
        int same = 0;
        for (int y = 0; y < rect.Height(); ++y) {
            for (int x = 0; x < rect.Width(); ++x) {
                if (covered.PtInRect(CPoint(rect.left + x, rect.top + y)))
                    continue;
                ++counted;
                same += painted->Pixel(x, y) == screen.Pixel(x, y);
            }
        }
        return counted ? static_cast<double>(same) / counted : -1.0;
    }

    // A point of the frame's caption, left of its close button.
    static CPoint CaptionPoint(CWnd& frame)
    {
        const CRect whole = WindowRect(frame);
        for (int y = whole.top; y < whole.top + 30; ++y) {
            const CPoint at(whole.left + 12, y);
            if (frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)) == HTCAPTION)
                return at;
        }
        ADD_FAILURE() << "the floating frame has no caption";
        return whole.TopLeft();
    }

    // Each frame is shown, lies above the main window and is seen on the screen (but where the covered
    // rectangle, a dialog over it, lies). The X server restacks and repaints after the program has gone idle
    // (its requests are sent as the thread waits, the repaints follow the server's expose events, and a busy
    // machine may run the server late), so the checks wait, taking messages, until all hold; a frame left
    // behind the main window stays there until the mouse moves, which nothing does here.
    static void ExpectAbove(std::initializer_list<CFrameWnd*> frames, const char* after, const CRect& covered = CRect())
    {
        const auto inSight = [&covered](CFrameWnd* pFloating) {
            return pFloating->IsWindowVisible() && IsAbove(pFloating->m_hWnd, MainFrame()->m_hWnd) &&
                   ShareShownOnScreen(pFloating->m_hWnd, covered) > kShownShare;
        };
        harness::PumpUntil([&] { return std::all_of(frames.begin(), frames.end(), inSight); }, kScreenSettleMs);
        for (CFrameWnd* pFloating : frames) {
            CString title;
            pFloating->GetWindowText(title);
            EXPECT_TRUE(pFloating->IsWindowVisible()) << after << " hid the floating bar " << (LPCTSTR)title;
            EXPECT_TRUE(IsAbove(pFloating->m_hWnd, MainFrame()->m_hWnd))
                << after << " put the floating bar " << (LPCTSTR)title << " behind the main window";
            const double shown = ShareShownOnScreen(pFloating->m_hWnd, covered);
            EXPECT_GT(shown, kShownShare) << after << " left the floating bar " << (LPCTSTR)title
                                   << " behind the main window on the screen: " << shown * 100
                                   << "% of it shows as it painted itself";
        }
    }
};

// With a document that has results, the G-G bar dragged out of the right dock bar and the chart bar out of
// the top: both stay above the main window after a click in the chart, a click in the track pane, File > New
// and a switch back to the first document from the Window menu.
TEST_F(FloatingBarsOnTheDesktop, TwoFloatingBarsStayAboveTheMainWindow)
{
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    PostEnabledCommand(ID_SIM_RUN);
    const std::string noSamples = WaitForRunSamples(m_pDoc);
    ASSERT_TRUE(noSamples.empty()) << noSamples;
    CMainFrame* pFrame = MainFrame();
    ASSERT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_RIGHT), DockSide(pFrame->GGToolBar()));
    CFrameWnd* pGG = Float(pFrame->GGToolBar(), 0.6, 0.25);
    ASSERT_NE(nullptr, pGG) << "the G-G bar did not float";
    CFrameWnd* pChart = Float(pFrame->ChartToolBar(), 0.3, 0.3);
    ASSERT_NE(nullptr, pChart) << "the chart bar did not float";
    ExpectAbove({pGG, pChart}, "floating the chart bar");

    Click(CentreOf(Pane::RightChart));
    ExpectAbove({pGG, pChart}, "a click in the chart");
    Click(CentreOf(Pane::Track));
    ExpectAbove({pGG, pChart}, "a click in the track pane");
    harness::SaveScreenshot(::GetDesktopWindow(), "two_floating_bars_after_a_click_in_the_track_pane");

    PostEnabledCommand(ID_FILE_NEW);
    ExpectAbove({pGG, pChart}, "File > New");
    CCorvaneDoc* pNew = ActiveDocument();
    ASSERT_EQ(MenuItem::Enabled, MenuItemState(AFX_IDM_FIRST_MDICHILD));
    pFrame->PostMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD, 0);
    harness::PumpUntilIdle();
    ASSERT_NE(pNew, ActiveDocument()) << "the Window menu did not switch documents";
    ExpectAbove({pGG, pChart}, "a switch from the Window menu");
}

// One floating bar, and the route that lost it most often: a value of the sheet clicked (its edit strip
// opens over it), Esc, a click in the chart, and the mouse left where it is. Nothing moves the mouse after
// the click, so whatever the program does about the order must be done by the time it has gone idle.
TEST_F(FloatingBarsOnTheDesktop, AFloatingBarStaysInSightAfterAClickWithTheMouseLeftStill)
{
    CFrameWnd* pChart = Float(MainFrame()->ChartToolBar(), 0.55, 0.2);
    ASSERT_NE(nullptr, pChart) << "the chart bar did not float";
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        CSimSpecEditCtrl& value = m_pDoc->m_pSpecsView->Editor(0);
        const CPoint at = WindowRect(value).CenterPoint();
        bool stripOpened = false;
        harness::WhenModal([&stripOpened](HWND strip) {
            stripOpened = true;
            const HWND focus = ::GetFocus();
            const HWND keys = focus && (focus == strip || ::IsChild(strip, focus)) ? focus : strip;
            ::PostMessage(keys, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
            ::PostMessage(keys, WM_KEYUP, VK_ESCAPE, 0xC0010001);
        });
        // A click gives the value the focus, one on the value that has it opens its edit strip; Esc closes it.
        Click(at);
        if (!stripOpened)
            Click(at);
        ASSERT_TRUE(stripOpened) << "the value's edit strip did not open";
        ASSERT_FALSE(CSimSpecEditDlg::IsDialogOpen()) << "Esc did not close the edit strip";
        Click(CentreOf(Pane::RightChart));
        ExpectAbove({pChart}, "a click in the chart after the edit strip closed");
        // A click on the bar's caption takes the focus there; one in the track pane brings it back.
        Click(CaptionPoint(*pChart));
        Click(CentreOf(Pane::Track));
        ExpectAbove({pChart}, "a click in the track pane after one on the floating bar");
    }
    // The focus moved by the keyboard alone: Tab from value to value in the sheet. The desktop raises the
    // main window on the X server as the focus moves into it, and no pointer event follows.
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    for (int press = 1; press <= 3; ++press) {
        const HWND before = ::GetFocus();
        PressKey(VK_TAB);
        harness::PumpUntilIdle();
        ASSERT_NE(before, ::GetFocus()) << "Tab did not move the focus in the sheet";
        ExpectAbove({pChart}, "Tab in the sheet");
    }
}

// While Simulation > Results Setup is open over the document, the floating bar is still seen where the dialog
// leaves it uncovered; and after the dialog has closed.
TEST_F(FloatingBarsOnTheDesktop, AFloatingBarStaysInSightWhileAModalDialogIsOpen)
{
    CFrameWnd* pGG = Float(MainFrame()->GGToolBar(), 0.6, 0.15);
    ASSERT_NE(nullptr, pGG) << "the G-G bar did not float";
    Click(CentreOf(Pane::RightChart));
    bool seen = false;
    harness::WhenModal(
        [&](HWND dlg) {
            seen = true;
            harness::PumpUntilIdle();
            CRect dialog;
            ::GetWindowRect(dlg, &dialog);
            ExpectAbove({pGG}, "Simulation > Results Setup", dialog);
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Results Setup");
    PostEnabledCommand(ID_SIM_RESULTS_SETUP);
    ASSERT_TRUE(seen) << "Results Setup did not open";
    ExpectAbove({pGG}, "closing Results Setup");
}
