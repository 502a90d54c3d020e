// Frames: layout of toolbars, a status bar and the MDI client through WM_SIZEPARENT, delayed hiding at
// idle time, the bar-check commands, the message string in the status bar, the first bar of an id; docking
// and floating, and floating frames that take no input while a modal window runs over their frame.
#include "FrameTestWindows.h"
#include "classlib_win_test_ids.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Client size of every frame here; the expected rectangles are worked from it.
const int kWidth = 600;
const int kHeight = 400;

struct MdiFrameFixture : ::testing::Test {
    CMDIFrameWnd* frame = nullptr;
    // The numbers are the bar heights the layout tests expect: 24, 30 and 20.
    CFixedBar mainBar{24};
    CFixedBar chartBar{30};
    CFixedBar statusBar{20};
    std::unique_ptr<MainWindowScope> mainScope;

    void SetUp() override
    {
        frame = new CMDIFrameWnd;
        // Takes title, menu and accelerators from the IDR_TESTFRAME resources, as checked further
        // down.
        ASSERT_TRUE(frame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        mainScope = std::make_unique<MainWindowScope>(frame);
        // Both toolbars carry the standard toolbar id, as the application's do.
        ASSERT_TRUE(mainBar.CreateBar(frame, CBRS_TOP, AFX_IDW_TOOLBAR, "Main"));
        ASSERT_TRUE(chartBar.CreateBar(frame, CBRS_TOP, AFX_IDW_TOOLBAR, "Chart"));
        ASSERT_TRUE(statusBar.CreateBar(frame, CBRS_BOTTOM, AFX_IDW_STATUS_BAR, ""));
        frame->ShowWindow(SW_SHOWNORMAL);
        // Client size first, then a fresh layout, so every test starts from the exact rectangles
        // it expects.
        SetClientSize(frame, kWidth, kHeight);
        frame->RecalcLayout();
    }
    void TearDown() override
    {
        mainScope.reset();
        // Destroyed only while it is still a window.
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        // Messages left posted by the test are handled before the next test starts.
        harness::PumpUntilIdle();
    }
    // The MDI client area in the frame's client coordinates.
    CRect ClientRect() const { return RectInParent(frame->m_hWndMDIClient); }
};

TEST_F(MdiFrameFixture, LayoutGivesBarsTheirSlicesAndTheClientTheRest)
{
    EXPECT_EQ(CRect(0, 0, kWidth, 24), RectInParent(&mainBar));
    EXPECT_EQ(CRect(0, 24, kWidth, 54), RectInParent(&chartBar));
    EXPECT_EQ(CRect(0, kHeight - 20, kWidth, kHeight), RectInParent(&statusBar));
    // Main bar 0 to 24, chart bar 24 to 54, status bar 380 to 400; the client takes 54 to 380.
    EXPECT_EQ(CRect(0, 54, kWidth, kHeight - 20), ClientRect());
}

TEST_F(MdiFrameFixture, ResizingTheFrameLaysOutAgain)
{
    // At 500 by 300 the status bar drops to 280 to 300, and the toolbar rows keep their heights.
    SetClientSize(frame, 500, 300);
    EXPECT_EQ(CRect(0, 0, 500, 24), RectInParent(&mainBar));
    EXPECT_EQ(CRect(0, 280, 500, 300), RectInParent(&statusBar));
    EXPECT_EQ(CRect(0, 54, 500, 280), ClientRect());
}

TEST_F(MdiFrameFixture, DelayedHideTakesEffectAtIdleTime)
{
    // The last argument TRUE delays the hide until idle time.
    frame->ShowControlBar(&mainBar, FALSE, TRUE);
    EXPECT_FALSE(mainBar.IsVisible());  // already reported hidden
    // The window itself is still shown until the idle pass.
    EXPECT_TRUE(mainBar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(CRect(0, 54, kWidth, kHeight - 20), ClientRect());  // nothing moved yet
    harness::PumpUntilIdle();
    EXPECT_FALSE(mainBar.GetStyle() & WS_VISIBLE);
    // With the main bar gone the chart bar moves up to 0 to 30.
    EXPECT_EQ(CRect(0, 0, kWidth, 30), RectInParent(&chartBar));
    EXPECT_EQ(CRect(0, 30, kWidth, kHeight - 20), ClientRect());
    // The idle pass clears the pending-layout flag once it has laid out.
    EXPECT_EQ(0u, frame->m_nIdleFlags & CFrameWnd::idleLayout);
}

TEST_F(MdiFrameFixture, DelayedShowAndHideCancelEachOther)
{
    frame->ShowControlBar(&mainBar, FALSE, TRUE);
    // A delayed show after a delayed hide cancels it, so nothing moves at idle time.
    frame->ShowControlBar(&mainBar, TRUE, TRUE);
    harness::PumpUntilIdle();
    EXPECT_TRUE(mainBar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(CRect(0, 54, kWidth, kHeight - 20), ClientRect());
}

TEST_F(MdiFrameFixture, BarCheckCommandTogglesTheFirstBarOfTheId)
{
    // Both toolbars share the id; the first one created is the one found.
    EXPECT_EQ(&mainBar, frame->GetControlBar(AFX_IDW_TOOLBAR));
    // Only the bar GetControlBar finds is toggled; the chart bar stays.
    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(mainBar.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(chartBar.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(CRect(0, 30, kWidth, kHeight - 20), ClientRect());  // laid out at once

    frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    // Without the status bar the client reaches the bottom at 400.
    EXPECT_EQ(CRect(0, 30, kWidth, kHeight), ClientRect());
    frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_EQ(CRect(0, 30, kWidth, kHeight - 20), ClientRect());
}

// Records what an update handler does to a menu item.
struct RecordingCmdUI : CCmdUI {
    // -1 means SetCheck was never called.
    int check = -1;
    BOOL enabled = TRUE;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        // Marks the item as enabled by a handler, as the base Enable does, so DoUpdate does not
        // decide it for lack of one.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { check = nCheck; }
};

TEST_F(MdiFrameFixture, BarMenuItemsAreCheckedWhileTheirBarsShow)
{
    RecordingCmdUI ui;
    ui.m_nID = ID_VIEW_STATUS_BAR;
    // TRUE asks DoUpdate to disable an item that finds no handler.
    ui.DoUpdate(frame, TRUE);
    EXPECT_EQ(1, ui.check);
    frame->ShowControlBar(&statusBar, FALSE, FALSE);
    ui.DoUpdate(frame, TRUE);
    EXPECT_EQ(0, ui.check);
    // A hidden bar's item is unchecked but still enabled, so it can be shown again.
    EXPECT_TRUE(ui.enabled);
}

// An open child frame has no bars of its own: it answers the bar commands first on their route, and
// the frame that holds the bars must still show them enabled and carry them out.
TEST_F(MdiFrameFixture, BarCommandsWorkWhileAChildFrameIsActive)
{
    CMDIChildWnd* child = new CMDIChildWnd;
    ASSERT_TRUE(child->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                              frame));
    // Pumped so the child becomes the active MDI child before the checks.
    harness::PumpUntilIdle();
    ASSERT_EQ(child, frame->MDIGetActive());
    // Both bar items are expected enabled and checked although the active child has no bars of its
    // own.
    for (UINT nID : {static_cast<UINT>(ID_VIEW_TOOLBAR), static_cast<UINT>(ID_VIEW_STATUS_BAR)}) {
        RecordingCmdUI ui;
        ui.m_nID = nID;
        ui.DoUpdate(frame, TRUE);
        EXPECT_TRUE(ui.enabled) << nID;
        EXPECT_EQ(1, ui.check) << nID;
    }
    frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(statusBar.GetStyle() & WS_VISIBLE) << "a menu click reaches the frame's own bar";
    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(mainBar.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(chartBar.GetStyle() & WS_VISIBLE);
    child->MDIDestroy();
}

TEST_F(MdiFrameFixture, BarMenuItemWithoutItsBarIsDisabled)
{
    // Destroying the bar takes it out of the frame's bar list, so its id finds nothing.
    statusBar.DestroyWindow();
    EXPECT_EQ(nullptr, frame->GetControlBar(AFX_IDW_STATUS_BAR));
    RecordingCmdUI ui;
    ui.m_nID = ID_VIEW_STATUS_BAR;
    ui.DoUpdate(frame, TRUE);
    // No handler set a check, and the item is disabled for lack of a handler.
    EXPECT_EQ(-1, ui.check);
    EXPECT_FALSE(ui.enabled);
    frame->RecalcLayout();
    // After a new layout the client reaches the bottom of the frame.
    EXPECT_EQ(CRect(0, 54, kWidth, kHeight), ClientRect());
}

CString BarText(CWnd& bar)
{
    CString text;
    bar.GetWindowText(text);
    return text;
}

TEST_F(MdiFrameFixture, MessageStringShowsReadyMenuPromptsAndTexts)
{
    harness::PumpUntilIdle();  // the frame posts the idle prompt when it is created
    EXPECT_STREQ("Ready", BarText(statusBar));

    // The prompt is the part of the command's string before the line break; the tooltip is the
    // part after it.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_TEST_PROMPT, MF_STRING), 0);
    EXPECT_STREQ("Runs the test command", BarText(statusBar));
    // A popup item has no prompt, so the text is cleared.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP), 0);
    EXPECT_STREQ("", BarText(statusBar));
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);  // the menu closed
    EXPECT_STREQ("Ready", BarText(statusBar));

    frame->SetMessageText("Running lap 2");
    EXPECT_STREQ("Running lap 2", BarText(statusBar));
    // The answer is the previous message id: SetMessageText gave a string, not an id, so 0; next,
    // the idle message id that was just set.
    EXPECT_EQ((LRESULT)0, frame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE));
    EXPECT_EQ((LRESULT)AFX_IDS_IDLEMESSAGE, frame->SendMessage(WM_SETMESSAGESTRING, ID_TEST_PROMPT));
}

TEST_F(MdiFrameFixture, TooltipTextIsThePartAfterTheLineBreakInTheFormItWasAskedIn)
{
    // The bar's tooltip request is sent to the frame, which answers from the command's string.
    TOOLTIPTEXTA ttt = {};
    ttt.hdr.hwndFrom = mainBar.m_hWnd;
    ttt.hdr.idFrom = ID_TEST_PROMPT;
    ttt.hdr.code = TTN_NEEDTEXTA;
    frame->SendMessage(WM_NOTIFY, ID_TEST_PROMPT, reinterpret_cast<LPARAM>(&ttt));
    ASSERT_NE(nullptr, ttt.lpszText);
    EXPECT_STREQ("Test command", ttt.lpszText);

    // A tooltip control that talks Unicode to the bar (as under Wine) asks for wide text.
    TOOLTIPTEXTW tttw = {};
    tttw.hdr.hwndFrom = mainBar.m_hWnd;
    tttw.hdr.idFrom = ID_TEST_PROMPT;
    tttw.hdr.code = TTN_NEEDTEXTW;
    frame->SendMessage(WM_NOTIFY, ID_TEST_PROMPT, reinterpret_cast<LPARAM>(&tttw));
    ASSERT_NE(nullptr, tttw.lpszText);
    EXPECT_STREQ(L"Test command", tttw.lpszText);
}

namespace {

// A bar whose left half is the test command's button.
class CPromptBar : public CFixedBar {
public:
    // 24 high and 200 wide.
    CPromptBar() : CFixedBar(24, 200) {}
    // Only the left 100 pixels are a tool; to the right the answer is -1, no tool.
    BOOL OnToolHitTest(CPoint point, TOOLINFO* pTI) const override
    {
        if (point.x >= 100)
            return -1;
        // pTI may be null when only the hit id is wanted.
        if (pTI) {
            pTI->hwnd = m_hWnd;
            pTI->uId = ID_TEST_PROMPT;
            pTI->rect = CRect(0, 0, 100, 24);
            // LPSTR_TEXTCALLBACK makes the tooltip ask for its text with TTN_NEEDTEXT.
            pTI->lpszText = LPSTR_TEXTCALLBACK;
        }
        return ID_TEST_PROMPT;
    }
};

}  // namespace

TEST_F(MdiFrameFixture, AFlyByBarShowsThePromptUnderTheMouseAndAsksItsOwnerForTooltips)
{
    CPromptBar bar;
    // CBRS_FLYBY makes the status bar show the prompt of the tool under the mouse.
    ASSERT_TRUE(bar.CreateBar(frame, CBRS_TOP | CBRS_FLYBY, AFX_IDW_CONTROLBAR_FIRST + 40));
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS);
    frame->RecalcLayout();
    harness::PumpUntilIdle();
    harness::PointerScope pointer;
    // Moves the real cursor and posts a mouse move to the same point, then pumps so the bar
    // handles it.
    const auto moveTo = [&bar](int x) {
        CPoint screen(x, 10);
        bar.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        ::PostMessage(bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, 10));
        harness::PumpUntilIdle();
    };
    moveTo(20);
    EXPECT_STREQ("Runs the test command", BarText(statusBar));
    moveTo(150);
    // Over the right half there is no tool, so the idle text comes back.
    EXPECT_STREQ("Ready", BarText(statusBar));
    moveTo(30);
    EXPECT_STREQ("Runs the test command", BarText(statusBar));
    ::PostMessage(bar.m_hWnd, WM_MOUSELEAVE, 0, 0);
    harness::PumpUntilIdle();
    // Leaving the bar brings back the idle text.
    EXPECT_STREQ("Ready", BarText(statusBar));

    // The tooltip control asks the bar; the frame's prompt gives the text.
    TOOLTIPTEXTA ttt = {};
    ttt.hdr.hwndFrom = bar.m_hWnd;
    ttt.hdr.idFrom = ID_TEST_PROMPT;
    ttt.hdr.code = TTN_NEEDTEXTA;
    bar.SendMessage(WM_NOTIFY, ID_TEST_PROMPT, reinterpret_cast<LPARAM>(&ttt));
    ASSERT_NE(nullptr, ttt.lpszText);
    EXPECT_STREQ("Test command", ttt.lpszText);
    // Destroyed here while the stack object still exists.
    bar.DestroyWindow();
}

TEST_F(MdiFrameFixture, LoadFrameTakesTitleMenuAndAccelerators)
{
    EXPECT_STREQ("Corvane Test", frame->GetTitle());
    EXPECT_NE(nullptr, frame->m_hMenuDefault);
    EXPECT_EQ(frame->m_hMenuDefault, ::GetMenu(frame->m_hWnd));
    EXPECT_NE(nullptr, frame->m_hAccelTable);
    EXPECT_NE(nullptr, frame->m_hWndMDIClient);
    CString title;
    frame->GetWindowText(title);
    EXPECT_STREQ("Corvane Test", title);
}

// A bar that records its idle updates.
class CUpdatingBar : public CFixedBar {
public:
    // 22 high.
    CUpdatingBar() : CFixedBar(22) {}
    std::vector<std::pair<CFrameWnd*, BOOL>> updates;
    // Records the target frame and the disable-if-no-handler flag of each idle update.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override
    {
        updates.emplace_back(pTarget, bDisableIfNoHndler);
    }
};

TEST_F(MdiFrameFixture, VisibleBarsUpdateTheirItemsThroughTheirFrameAtIdleTime)
{
    CUpdatingBar bar;
    ASSERT_TRUE(bar.CreateBar(frame, CBRS_TOP, AFX_IDW_TOOLBAR + 5, "Updating"));
    harness::PumpUntilIdle();
    ASSERT_FALSE(bar.updates.empty());
    EXPECT_EQ(frame, bar.updates.back().first);
    EXPECT_TRUE(bar.updates.back().second);
    // Hidden at once; the list is cleared so that only updates after hiding count.
    frame->ShowControlBar(&bar, FALSE, FALSE);
    bar.updates.clear();
    harness::PumpUntilIdle();
    EXPECT_TRUE(bar.updates.empty());  // hidden bars are left alone
}

// ---- docking ----

struct DockFixture : ::testing::Test {
    CFrameWnd* frame = nullptr;
    // Height first, width second: bar A is 150 wide and 24 high.
    CFixedBar barA{24, 150};
    CFixedBar barB{28, 120};
    CFixedBar barC{26, 90};
    std::unique_ptr<MainWindowScope> mainScope;

    void SetUp() override
    {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(NULL, "Dock", WS_OVERLAPPEDWINDOW));
        mainScope = std::make_unique<MainWindowScope>(frame);
        ASSERT_TRUE(barA.CreateBar(frame, CBRS_TOP, AFX_IDW_TOOLBAR + 10, "A"));
        ASSERT_TRUE(barB.CreateBar(frame, CBRS_TOP, AFX_IDW_TOOLBAR + 11, "B"));
        ASSERT_TRUE(barC.CreateBar(frame, CBRS_TOP, AFX_IDW_TOOLBAR + 12, "C"));
        frame->ShowWindow(SW_SHOWNORMAL);
        SetClientSize(frame, kWidth, kHeight);
        // The frame's dock bars come from its EnableDocking; each bar docked afterwards without a
        // rectangle gets a row of its own on the top dock bar.
        frame->EnableDocking(CBRS_ALIGN_ANY);
        for (CFixedBar* bar : {&barA, &barB, &barC}) {
            bar->EnableDocking(CBRS_ALIGN_ANY);
            frame->DockControlBar(bar);
        }
        frame->RecalcLayout();
    }
    void TearDown() override
    {
        mainScope.reset();
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
    // nullptr if the id is no dock bar's.
    CDockBar* DockBar(UINT nID) { return dynamic_cast<CDockBar*>(frame->GetControlBar(nID)); }
    // The docking calls take screen coordinates, so rectangles given in frame-client terms are
    // converted first.
    CRect ScreenRectInFrame(const CRect& rectClient)
    {
        CRect rect(rectClient);
        frame->ClientToScreen(&rect);
        return rect;
    }
};

TEST_F(DockFixture, EachDockedBarWithoutARectangleStartsARowOfTheTopDockBar)
{
    CDockBar* top = DockBar(AFX_IDW_DOCKBAR_TOP);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(top, barA.m_pDockBar);
    EXPECT_EQ(top->m_hWnd, ::GetParent(barA.m_hWnd));
    // Three rows, 24 + 28 + 26 = 78 pixels high.
    EXPECT_EQ(CRect(0, 0, kWidth, 24 + 28 + 26), RectInParent(top));
    EXPECT_EQ(CRect(0, 0, 150, 24), RectInParent(&barA));
    EXPECT_EQ(CRect(0, 24, 120, 52), RectInParent(&barB));
    EXPECT_EQ(CRect(0, 52, 90, 78), RectInParent(&barC));
    EXPECT_EQ(3, top->GetDockedCount());
}

TEST_F(DockFixture, ABarDroppedOnARowJoinsItAfterTheBarItFollows)
{
    CDockBar* top = DockBar(AFX_IDW_DOCKBAR_TOP);
    // Dropped onto the first row, to the right of A.
    CRect drop = ScreenRectInFrame(CRect(200, 2, 290, 28));
    // C joins A's row on A's right: 150 to 240; the row takes its tallest bar's 26, B moves to the
    // second row at 26 to 54, and the dock bar shrinks to 54.
    frame->DockControlBar(&barC, top, &drop);
    frame->RecalcLayout();
    EXPECT_EQ(CRect(150, 0, 240, 26), RectInParent(&barC));
    EXPECT_EQ(CRect(0, 26, 120, 54), RectInParent(&barB));
    EXPECT_EQ(CRect(0, 0, kWidth, 26 + 28), RectInParent(top));
}

TEST_F(DockFixture, CanDockAnswersTheSideOfTheDockBarUnderTheRectangle)
{
    CDockBar* pDockBar = nullptr;
    CRect overTop = ScreenRectInFrame(CRect(100, 10, 200, 30));
    // Over the top dock bar: the side answered is top, and the dock bar is returned through the
    // pointer.
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, frame->CanDock(overTop, CBRS_ALIGN_ANY, &pDockBar));
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP), pDockBar);
    EXPECT_EQ(0u, frame->CanDock(overTop, CBRS_ALIGN_LEFT | CBRS_ALIGN_BOTTOM));  // side not allowed
    CRect middle = ScreenRectInFrame(CRect(250, 200, 300, 220));
    // No dock bar under the middle of the client, so 0.
    EXPECT_EQ(0u, frame->CanDock(middle, CBRS_ALIGN_ANY));
    // An empty dock bar still catches a rectangle along its edge.
    CRect bottomEdge = ScreenRectInFrame(CRect(250, kHeight - 10, 300, kHeight + 5));
    EXPECT_EQ((DWORD)CBRS_ALIGN_BOTTOM, frame->CanDock(bottomEdge, CBRS_ALIGN_ANY));
}

TEST_F(DockFixture, FloatingABarMovesItIntoAMiniFrameAndTheRowsCloseUp)
{
    // The point is where the floating frame goes on the screen.
    frame->FloatControlBar(&barB, CPoint(50, 60));
    ASSERT_TRUE(barB.IsFloating());
    auto* pMini = dynamic_cast<CMiniDockFrameWnd*>(barB.GetParentFrame());
    ASSERT_NE(nullptr, pMini);
    EXPECT_TRUE(pMini->IsWindowVisible());
    // The mini frame is owned by the main frame, not a child of it.
    EXPECT_EQ(frame->m_hWnd, ::GetWindow(pMini->m_hWnd, GW_OWNER));
    // B's row closes up, and C moves up to 24 to 50.
    EXPECT_EQ(CRect(0, 24, 90, 50), RectInParent(&barC));
    CRect client;
    pMini->GetClientRect(&client);
    // The mini frame's client is exactly B's size: 120 by 28.
    EXPECT_EQ(CSize(120, 28), client.Size());
    EXPECT_STREQ("B", [&] { CString s; pMini->GetWindowText(s); return s; }());

    // Hiding the only bar of a floating frame hides the frame.
    frame->ShowControlBar(&barB, FALSE, FALSE);
    EXPECT_FALSE(pMini->IsWindowVisible());
    frame->ShowControlBar(&barB, TRUE, FALSE);
    EXPECT_TRUE(pMini->IsWindowVisible());
}

TEST_F(DockFixture, AFloatingFramesDelayedShowCommandIsCarriedOutAtIdleTime)
{
    frame->FloatControlBar(&barB, CPoint(50, 60));
    CFrameWnd* pMini = barB.GetParentFrame();
    ASSERT_TRUE(pMini->IsWindowVisible());
    // A delayed show command on the floating frame; nothing happens before idle time.
    pMini->m_nShowDelay = SW_HIDE;
    EXPECT_TRUE(pMini->IsWindowVisible());
    harness::PumpUntilIdle();
    EXPECT_FALSE(pMini->IsWindowVisible());
    // -1 once no show command is pending.
    EXPECT_EQ(-1, pMini->m_nShowDelay);
}

TEST_F(DockFixture, ToggleDockingFloatsABarAndPutsItBackInItsRow)
{
    ASSERT_NE(nullptr, barB.m_pDockContext);
    // Floating remembers the top dock bar as the one to return to.
    barB.m_pDockContext->ToggleDocking();
    ASSERT_TRUE(barB.IsFloating());
    EXPECT_EQ((UINT)AFX_IDW_DOCKBAR_TOP, barB.m_pDockContext->m_uMRUDockID);
    barB.m_pDockContext->ToggleDocking();
    EXPECT_FALSE(barB.IsFloating());
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP), barB.m_pDockBar);
    // B returns to its own row between A and C.
    EXPECT_EQ(CRect(0, 24, 120, 52), RectInParent(&barB));
    EXPECT_EQ(CRect(0, 52, 90, 78), RectInParent(&barC));
    harness::PumpUntilIdle();
}

TEST_F(DockFixture, DraggingOverTheLeftDockBarDocksTheBarThereVertically)
{
    CDockContext* ctx = barA.m_pDockContext;
    ASSERT_NE(nullptr, ctx);
    CRect rectA;
    barA.GetWindowRect(&rectA);
    // Drag rectangles are set by hand instead of by a mouse drag: 150 by 24 lying, 24 by 150
    // standing.
    ctx->InitLoop();
    ctx->m_rectDragHorz = CRect(rectA.TopLeft(), CSize(150, 24));
    ctx->m_rectDragVert = CRect(rectA.TopLeft(), CSize(24, 150));
    ctx->m_rectFrameDragHorz = ctx->m_rectDragHorz;
    ctx->m_rectFrameDragVert = ctx->m_rectDragVert;
    // Move shifts the rectangles by the distance from this point.
    ctx->m_ptLast = rectA.TopLeft();
    // Down to the middle of the left edge.
    CPoint target = ScreenRectInFrame(CRect(0, 150, 1, 151)).TopLeft();
    // Halfway down the left edge of the client.
    ctx->Move(target);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, ctx->m_dwOverDockStyle);
    ctx->EndDrag();
    frame->RecalcLayout();
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT), barA.m_pDockBar);
    EXPECT_TRUE(barA.GetBarStyle() & CBRS_ALIGN_LEFT);
    // Docked on the left it stands: 24 wide and 150 high.
    EXPECT_EQ(CRect(0, 0, 24, 150), RectInParent(&barA));
    // Top and bottom dock bars span the frame; the left one fits between them.
    EXPECT_EQ(CRect(0, 28 + 26, 24, kHeight), RectInParent(DockBar(AFX_IDW_DOCKBAR_LEFT)));
}

TEST_F(DockFixture, DraggingIntoTheMiddleFloatsTheBarWhereItWasDropped)
{
    CDockContext* ctx = barC.m_pDockContext;
    CRect rectC;
    barC.GetWindowRect(&rectC);
    ctx->InitLoop();
    ctx->m_rectDragHorz = rectC;
    // The standing rectangle swaps the bar's width and height.
    ctx->m_rectDragVert = CRect(rectC.TopLeft(), CSize(rectC.Height(), rectC.Width()));
    ctx->m_rectFrameDragHorz = rectC;
    ctx->m_rectFrameDragVert = ctx->m_rectDragVert;
    ctx->m_ptLast = rectC.TopLeft();
    CPoint target = ScreenRectInFrame(CRect(250, 200, 251, 201)).TopLeft();
    ctx->Move(target);
    // 0: no dock bar under the point, so the drop floats.
    EXPECT_EQ(0u, ctx->m_dwOverDockStyle);
    ctx->EndDrag();
    ASSERT_TRUE(barC.IsFloating());
    CRect rectFrame;
    barC.GetParentFrame()->GetWindowRect(&rectFrame);
    // The floating frame's corner lands at the drop point.
    EXPECT_EQ(target, rectFrame.TopLeft());
    // The remembered float style keeps the bar's earlier top alignment.
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, ctx->m_dwMRUFloatStyle & CBRS_ALIGN_ANY);
}

TEST_F(DockFixture, SavedBarStateBringsBackRowsAndVisibility)
{
    frame->ShowControlBar(&barC, FALSE, FALSE);
    // Saved with C hidden and all three on the top dock bar.
    frame->SaveBarState("FrameTestBars");
    // Change everything, then load.
    frame->ShowControlBar(&barC, TRUE, FALSE);
    // Moved to the bottom so the load has something to undo.
    frame->DockControlBar(&barA, AFX_IDW_DOCKBAR_BOTTOM);
    frame->RecalcLayout();
    ASSERT_EQ(DockBar(AFX_IDW_DOCKBAR_BOTTOM), barA.m_pDockBar);

    frame->LoadBarState("FrameTestBars");
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP), barA.m_pDockBar);
    EXPECT_FALSE(barC.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(CRect(0, 0, 150, 24), RectInParent(&barA));
    EXPECT_EQ(CRect(0, 24, 120, 52), RectInParent(&barB));
    // A NULL entry removes the whole section from the profile.
    AfxGetApp()->WriteProfileString("FrameTestBars-Summary", NULL, NULL);
}

// ---- floating frames under a modal window ----

// A dialog that looks at the frames while it starts, and that can fail there as a dialog whose
// initialisation fails does.
class CStartingDialog : public CDialog {
public:
    CStartingDialog(CWnd* pParent, std::function<void()> atStart, bool bFail)
        : CDialog(IDD_RANGE, pParent), m_atStart(std::move(atStart)), m_bFail(bFail)
    {
    }
    // The check runs while the dialog window exists; a failing start then ends it with -1 and
    // returns FALSE, and DoModal answers -1.
    BOOL OnInitDialog() override
    {
        m_atStart();
        if (!m_bFail)
            return CDialog::OnInitDialog();
        EndDialog(-1);
        return FALSE;
    }

private:
    std::function<void()> m_atStart;
    bool m_bFail;
};

// Whether the window takes input: enabled itself (a top-level window's children take none while it is not).
bool TakesInput(CWnd* pWnd)
{
    return ::IsWindowEnabled(pWnd->m_hWnd) != FALSE;
}

// Each kind of modal window over the frame, ended as a user ends it or failing as it starts: while it runs,
// the floating frame takes no input, as the frame itself (which holds the docked bars) takes none; both take
// it again once it has gone.
TEST_F(DockFixture, AFloatingFrameTakesNoInputWhileAModalWindowRunsOverItsFrame)
{
    frame->FloatControlBar(&barB, CPoint(50, 60));
    CFrameWnd* pMini = barB.GetParentFrame();
    ASSERT_TRUE(barB.IsFloating());
    ASSERT_TRUE(TakesInput(pMini));

    bool bSeen = false, bMiniTookInput = true, bFrameTookInput = true;
    // Called from inside the modal window's loop, so it sees the frames as they are while it runs.
    auto look = [&] {
        bSeen = true;
        bMiniTookInput = TakesInput(pMini);
        bFrameTookInput = TakesInput(frame);
    };
    // Looks at the frames from inside the modal window's loop, then presses one of its buttons.
    auto lookAndPress = [&](int nID) {
        // nID is captured by value since the parameter is gone once lookAndPress returns; look
        // lives for the whole test.
        return [&look, nID](HWND hDlg) {
            look();
            harness::ClickButton(hDlg, nID);
        };
    };
    const struct {
        const char* name;
        std::function<INT_PTR()> run;
        INT_PTR expected;
    } routes[] = {
        {"a dialog ended with OK",
         [&] {
             CDialog dlg(IDD_RANGE, frame);
             harness::WhenModal(lookAndPress(IDOK), "Range");
             return dlg.DoModal();
         },
         IDOK},
        {"a dialog closed with its close box",
         [&] {
             CDialog dlg(IDD_RANGE, frame);
             harness::WhenModal(
                 [&](HWND hDlg) {
                     look();
                     ::PostMessage(hDlg, WM_SYSCOMMAND, SC_CLOSE, 0);
                 },
                 "Range");
             return dlg.DoModal();
         },
         IDCANCEL},
        {"a dialog that fails as it starts",
         [&] {
             // This route calls look itself and needs no modal action.
             CStartingDialog dlg(frame, look, true);
             return dlg.DoModal();
         },
         -1},
        {"a property sheet cancelled",
         [&] {
             CPropertySheet sheet("Floating Sheet", frame);
             CPropertyPage page(IDD_PAGE1);
             sheet.AddPage(&page);
             harness::WhenModal(lookAndPress(IDCANCEL), "Floating Sheet");
             return sheet.DoModal();
         },
         IDCANCEL},
        {"a message box",
         [&] {
             harness::WhenModal(lookAndPress(IDOK), "ClassLibWinTests");
             return static_cast<INT_PTR>(AfxMessageBox("The frame is busy.", MB_OK));
         },
         IDOK},
        {"a file dialog cancelled",
         [&] {
             CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "All files|*.*||", frame);
             // A title of its own for WhenModal to find the dialog by.
             dlg.m_ofn.lpstrTitle = "Open Under The Frame";
             harness::WhenModal(lookAndPress(IDCANCEL), "Open Under The Frame");
             return dlg.DoModal();
         },
         IDCANCEL},
    };
    for (const auto& route : routes) {
        // Reset for each route, so one that never looks fails the check on bSeen instead of taking
        // the last route's values.
        bSeen = false;
        bMiniTookInput = bFrameTookInput = true;
        EXPECT_EQ(route.expected, route.run()) << route.name;
        EXPECT_TRUE(harness::ModalActionsDone()) << route.name << ": never shown";
        // Dropped so that an action left by one route cannot act on the next.
        harness::DropModalActions();
        ASSERT_TRUE(bSeen) << route.name;
        EXPECT_FALSE(bFrameTookInput) << route.name << ": the frame took input";
        EXPECT_FALSE(bMiniTookInput) << route.name << ": the floating frame took input";
        // Both frames must take input again once the modal window has gone.
        EXPECT_TRUE(TakesInput(frame)) << route.name << ": the frame stayed disabled";
        EXPECT_TRUE(TakesInput(pMini)) << route.name << ": the floating frame stayed disabled";
    }
}

// A bar floated while a modal dialog holds the frame starts without input and takes it when the dialog goes.
TEST_F(DockFixture, ABarFloatedUnderAModalDialogTakesInputOnceTheDialogHasGone)
{
    CFrameWnd* pMini = nullptr;
    bool bMiniTookInput = true;
    harness::WhenModal(
        [&](HWND hDlg) {
            // Floated while the dialog disables the frame, so the new floating frame must start
            // disabled too.
            frame->FloatControlBar(&barC, CPoint(80, 90));
            pMini = barC.GetParentFrame();
            bMiniTookInput = TakesInput(pMini);
            harness::ClickButton(hDlg, IDCANCEL);
        },
        "Range");
    CDialog dlg(IDD_RANGE, frame);
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    ASSERT_TRUE(barC.IsFloating());
    EXPECT_FALSE(bMiniTookInput) << "the new floating frame took input under the dialog";
    EXPECT_TRUE(TakesInput(pMini));
}

// A click on a floating bar can make its frame the last active window of the frame it belongs to; a dialog
// or a message box opened without a parent then still belongs to the frame, and disables it.
TEST_F(DockFixture, AModalWindowWithoutAParentBelongsToTheFrameAfterItsFloatingFrameWasActive)
{
    frame->FloatControlBar(&barB, CPoint(50, 60));
    CFrameWnd* pMini = barB.GetParentFrame();
    // Makes the floating frame the frame's last active popup, as a click on it does.
    pMini->SetActiveWindow();
    ASSERT_EQ(pMini->m_hWnd, ::GetLastActivePopup(frame->m_hWnd));
    HWND hOwner = NULL;
    bool bFrameTookInput = true;
    auto look = [&](HWND hWnd) {
        hOwner = ::GetWindow(hWnd, GW_OWNER);
        bFrameTookInput = TakesInput(frame);
        harness::ClickButton(hWnd, IDOK);
    };
    harness::WhenModal(look, "Range");
    // No parent given, so its owner has to be found.
    CDialog dlg(IDD_RANGE);
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(frame->m_hWnd, hOwner) << "the dialog";
    EXPECT_FALSE(bFrameTookInput) << "the frame took input under the dialog";

    // Made active again, since closing the dialog can change the active window.
    pMini->SetActiveWindow();
    harness::WhenModal(look, "ClassLibWinTests");
    EXPECT_EQ(IDOK, AfxMessageBox("The frame is busy.", MB_OK));
    EXPECT_EQ(frame->m_hWnd, hOwner) << "the message box";
    EXPECT_FALSE(bFrameTookInput) << "the frame took input under the message box";
    EXPECT_TRUE(TakesInput(frame));
}

TEST(DockStateTest, PositionsFromAnotherScreenSizeAreScaledAndKeptOnScreen)
{
    CDockState state;
    CSize screen = state.GetScreenSize();
    // The saved state claims a screen twice the present size, so points are scaled by half:
    // 200,100 becomes 100,50.
    CSize half(screen.cx * 2, screen.cy * 2);
    state.SetScreenSize(half);
    CPoint pt(200, 100);
    state.ScalePoint(pt);
    EXPECT_EQ(CPoint(100, 50), pt);
    // A point four times the screen size is scaled and then kept on screen.
    CPoint farPoint(screen.cx * 4, screen.cy * 4);
    state.ScalePoint(farPoint);
    EXPECT_LT(farPoint.x, screen.cx);
    EXPECT_LT(farPoint.y, screen.cy);
    // -1,-1 is left as it is, since it marks a position that was never set.
    CPoint unset(-1, -1);
    state.ScalePoint(unset);
    EXPECT_EQ(CPoint(-1, -1), unset);
}

}  // namespace
