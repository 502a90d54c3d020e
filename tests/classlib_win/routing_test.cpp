// Command routing along view, frame and application; idle command-UI updates that disable commands
// nobody handles; a disabled command is not carried out.
#include "TestWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each id has handlers at a different place on the route, so the log names the first one the
// command reaches.
const UINT ID_VIEW_CMD = 0x8201;
const UINT ID_FRAME_CMD = 0x8202;
const UINT ID_APP_CMD = 0x8203;
const UINT ID_BOTH_CMD = 0x8204;     // handled by view and frame: the view wins
const UINT ID_UNHANDLED = 0x8205;
const UINT ID_DISABLED_CMD = 0x8206; // has a handler, but its update handler disables it
const UINT ID_CHECKED_CMD = 0x8207;
const UINT ID_EX_CMD = 0x8208;       // the frame's extended handler may pass it on to the application
const UINT ID_ROUTE_RANGE_FIRST = 0x8210;  // the view updates a range; the last one it passes on to the frame
const UINT ID_ROUTE_RANGE_LAST = 0x8212;
const UINT IDC_VIEW = AFX_IDW_PANE_FIRST;
// The bar uses a control-bar id, distinct from the view's pane id.
const UINT IDC_BAR = AFX_IDW_CONTROLBAR_FIRST + 1;

// Every handler, including the application's, appends to this one log; the fixture clears it in
// SetUp.
std::vector<std::string> g_log;

}  // namespace

// The program's application object: the last target of the command route.
class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("ClassLibWinTests") {}
    afx_msg void OnAppCmd() { g_log.push_back("app"); }
    afx_msg void OnAppEx() { g_log.push_back("app-ex"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_APP_CMD, OnAppCmd)
    ON_COMMAND(ID_EX_CMD, OnAppEx)
END_MESSAGE_MAP()

CTestApp theApp;

namespace {

class CRoutingTestView : public CWnd {
public:
    afx_msg void OnViewCmd() { g_log.push_back("view"); }
    afx_msg void OnBothCmd() { g_log.push_back("view-both"); }
    afx_msg void OnUpdateRange(CCmdUI* pCmdUI)
    {
        // Logs the offset within the range, 0 to 2, so each id is told apart.
        g_log.push_back("view-update-" + std::to_string(pCmdUI->m_nID - ID_ROUTE_RANGE_FIRST));
        pCmdUI->SetText("from the view");
        // Only the last id continues routing, so the frame's ON_UPDATE_COMMAND_UI for it runs
        // after the view's.
        if (pCmdUI->m_nID == ID_ROUTE_RANGE_LAST)
            pCmdUI->ContinueRouting();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRoutingTestView, CWnd)
    ON_COMMAND(ID_VIEW_CMD, OnViewCmd)
    ON_COMMAND(ID_BOTH_CMD, OnBothCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ROUTE_RANGE_FIRST, ID_ROUTE_RANGE_LAST, OnUpdateRange)
END_MESSAGE_MAP()

// A frame in miniature: commands go to its view, then to itself, then to the application.
class CTestFrame : public CWnd {
public:
    CRoutingTestView* m_pView = nullptr;
    // Marks this plain window as a frame, so a search up the tree from a button stops here.
    BOOL IsFrameWnd() const override { return TRUE; }
    // Tries the view, then this window's own map, then the application; the first TRUE ends the
    // search, so ID_BOTH_CMD never reaches the frame's handler.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (m_pView && m_pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        CWinApp* pApp = AfxGetApp();
        // With no application object, the command counts as unhandled.
        return pApp && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    afx_msg void OnFrameCmd() { g_log.push_back("frame"); }
    afx_msg void OnBothCmd() { g_log.push_back("frame-both"); }
    afx_msg void OnDisabledCmd() { g_log.push_back("disabled"); }
    // Disabling in the update handler stops the command from being carried out, even though
    // OnDisabledCmd is mapped.
    afx_msg void OnUpdateDisabledCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnUpdateCheckedCmd(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    BOOL passOn = FALSE;
    // An extended handler returns FALSE to decline, and routing then goes on to the application,
    // where OnAppEx logs "app-ex".
    afx_msg BOOL OnExCmd(UINT nID)
    {
        g_log.push_back("frame-ex-" + std::to_string(nID - ID_EX_CMD));
        return !passOn;
    }
    afx_msg void OnUpdateRangeLast(CCmdUI* pCmdUI)
    {
        g_log.push_back("frame-update");
        // A radio mark set on a menu item appears as MFT_RADIOCHECK with MFS_CHECKED.
        pCmdUI->SetRadio(TRUE);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestFrame, CWnd)
    ON_COMMAND(ID_FRAME_CMD, OnFrameCmd)
    ON_COMMAND(ID_BOTH_CMD, OnBothCmd)
    ON_COMMAND(ID_DISABLED_CMD, OnDisabledCmd)
    ON_UPDATE_COMMAND_UI(ID_DISABLED_CMD, OnUpdateDisabledCmd)
    ON_UPDATE_COMMAND_UI(ID_CHECKED_CMD, OnUpdateCheckedCmd)
    ON_COMMAND_EX(ID_EX_CMD, OnExCmd)
    ON_UPDATE_COMMAND_UI(ID_ROUTE_RANGE_LAST, OnUpdateRangeLast)
END_MESSAGE_MAP()

// A bar of buttons that updates them from its frame at idle time, as toolbars do.
class CTestBar : public CWnd {
public:
    int updates = 0;
    // wParam carries whether to disable controls without handlers; UpdateDialogControls routes
    // each button's update through the parent frame.
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
    {
        ++updates;
        UpdateDialogControls(GetParent(), (BOOL)wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

struct RoutingFixture : ::testing::Test {
    CTestFrame frame;
    CRoutingTestView view;
    CTestBar bar;
    CButton buttons[6];
    const UINT ids[6] = {ID_VIEW_CMD, ID_FRAME_CMD, ID_APP_CMD, ID_UNHANDLED, ID_DISABLED_CMD, ID_CHECKED_CMD};

    void SetUp() override
    {
        g_log.clear();
        ASSERT_TRUE(CreatePlainFrame(frame, 400, 300));
        ASSERT_TRUE(CreatePlainChild(view, &frame, IDC_VIEW, CRect(0, 30, 400, 300)));
        ASSERT_TRUE(CreatePlainChild(bar, &frame, IDC_BAR, CRect(0, 0, 400, 30)));
        frame.m_pView = &view;
        for (int i = 0; i < 6; ++i) {
            // Only the last button is a check box, so the effect of SetCheck can be read back.
            ASSERT_TRUE(buttons[i].Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | (i == 5 ? BS_CHECKBOX : 0),
                                          CRect(i * 30, 0, i * 30 + 28, 28), &bar, ids[i]));
            buttons[i].EnableWindow(i != 0);  // the first starts disabled: the update must enable it
        }
    }
    void TearDown() override
    {
        // theApp is global and outlives the fixture, so it must not keep pointing at a destroyed
        // frame.
        if (theApp.m_pMainWnd == &frame)
            theApp.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        harness::PumpUntilIdle();
    }
    // Notification code 0 and lParam 0, as a menu sends WM_COMMAND.
    void Menu(UINT id) { frame.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
};

TEST_F(RoutingFixture, ACommandReachesTheFirstHandlerAlongTheRoute)
{
    struct Case {
        UINT id;
        const char* handler;
    } cases[] = {
        {ID_VIEW_CMD, "view"}, {ID_FRAME_CMD, "frame"}, {ID_APP_CMD, "app"}, {ID_BOTH_CMD, "view-both"}};
    for (const Case& c : cases) {
        g_log.clear();
        Menu(c.id);
        EXPECT_EQ(g_log, std::vector<std::string>{c.handler}) << "command " << std::hex << c.id;
    }
    g_log.clear();
    Menu(ID_UNHANDLED);
    // Nothing on the route handles this id, so no handler runs and nothing is logged.
    EXPECT_TRUE(g_log.empty());
}

TEST_F(RoutingFixture, AnExtendedHandlerThatDeclinesPassesTheCommandOn)
{
    frame.passOn = FALSE;
    Menu(ID_EX_CMD);
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame-ex-0"}));
    g_log.clear();
    frame.passOn = TRUE;
    Menu(ID_EX_CMD);
    // Declining passes the same command on, so both the frame's and the application's handlers
    // run, in that order.
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame-ex-0", "app-ex"}));
}

TEST_F(RoutingFixture, RangeUpdatesSetTheTextAndContinueRoutingOnRequest)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    for (UINT id = ID_ROUTE_RANGE_FIRST; id <= ID_ROUTE_RANGE_LAST; ++id)
        menu.AppendMenu(MF_STRING, id, "old");
    // Builds the CCmdUI by hand, one menu index at a time, as a menu is updated before it opens.
    CCmdUI state;
    state.m_pMenu = &menu;
    state.m_nIndexMax = (UINT)menu.GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = menu.GetMenuItemID((int)state.m_nIndex);
        // FALSE leaves items without a handler as they are; only update handlers change items.
        state.DoUpdate(&frame, FALSE);
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"view-update-0", "view-update-1", "view-update-2", "frame-update"}));
    CString text;
    menu.GetMenuString(ID_ROUTE_RANGE_FIRST + 1, text, MF_BYCOMMAND);
    EXPECT_EQ(std::string(text), "from the view");
    // Changing the text must not replace the item's command id.
    EXPECT_EQ(menu.GetMenuItemID(1), ID_ROUTE_RANGE_FIRST + 1) << "the new text keeps the item's command";
    MENUITEMINFO info = {};
    info.cbSize = sizeof(MENUITEMINFO);
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ASSERT_TRUE(menu.GetMenuItemInfo(ID_ROUTE_RANGE_LAST, &info));
    EXPECT_TRUE(info.fType & MFT_RADIOCHECK) << "the frame, reached by continued routing, set the radio mark";
    EXPECT_TRUE(info.fState & MFS_CHECKED);
}

TEST_F(RoutingFixture, ADisabledCommandIsNotCarriedOut)
{
    // The frame's update handler disables this command, so the WM_COMMAND is dropped before
    // OnDisabledCmd runs.
    Menu(ID_DISABLED_CMD);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(RoutingFixture, IdleUpdatesDisableUnhandledCommandsAndEnableHandledOnes)
{
    frame.ShowWindow(SW_SHOWNA);
    theApp.m_pMainWnd = &frame;
    bar.updates = 0;
    // The idle pass sends WM_IDLEUPDATECMDUI through the main window's descendants, reaching the
    // bar.
    theApp.OnIdle(0);
    EXPECT_GE(bar.updates, 1) << "the idle update reaches the frame's descendants";
    EXPECT_TRUE(buttons[0].IsWindowEnabled()) << "handled by the view";
    EXPECT_TRUE(buttons[1].IsWindowEnabled()) << "handled by the frame";
    EXPECT_TRUE(buttons[2].IsWindowEnabled()) << "handled by the application";
    EXPECT_FALSE(buttons[3].IsWindowEnabled()) << "nobody handles it";
    EXPECT_FALSE(buttons[4].IsWindowEnabled()) << "its update handler disables it";
    EXPECT_EQ(buttons[5].GetCheck(), 1) << "its update handler checks it";
    // ID_CHECKED_CMD has only an update handler and no command handler, so with
    // disable-if-no-handler set it is disabled.
    EXPECT_FALSE(buttons[5].IsWindowEnabled()) << "an update handler alone does not make a command runnable";
}

TEST_F(RoutingFixture, UpdatingAMenuEnablesChecksAndDisablesItsItems)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    for (UINT id : {ID_VIEW_CMD, ID_UNHANDLED, ID_CHECKED_CMD})
        menu.AppendMenu(MF_STRING, id, "item");
    CCmdUI state;
    state.m_pMenu = &menu;
    state.m_nIndexMax = (UINT)menu.GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = menu.GetMenuItemID((int)state.m_nIndex);
        // TRUE grays items whose command has no handler anywhere on the route.
        state.DoUpdate(&frame, TRUE);
    }
    EXPECT_FALSE(menu.GetMenuState(ID_VIEW_CMD, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(menu.GetMenuState(ID_UNHANDLED, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(menu.GetMenuState(ID_CHECKED_CMD, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(RoutingFixture, ParentFrameAndDescendantsAreFoundThroughTheTree)
{
    // The result is compared as a CWnd pointer, because the frame here is a plain CWnd marked as a
    // frame.
    EXPECT_EQ((CWnd*)(void*)buttons[2].GetParentFrame(), &frame);
    EXPECT_EQ(frame.GetDescendantWindow(ID_APP_CMD), &buttons[2]);
    // No descendant has this id, so the search returns NULL.
    EXPECT_EQ(frame.GetDescendantWindow(0x7777), nullptr);
    EXPECT_EQ(buttons[2].GetTopLevelParent(), &frame);
    EXPECT_EQ(harness::FindChild(frame.m_hWnd, (int)ID_APP_CMD), buttons[2].m_hWnd);
}

}  // namespace
