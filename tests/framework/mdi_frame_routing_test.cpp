// The framework's MDI frame under Wine with a document type of its own: loading from resources, command
// routing through the active child and the workspace manager, the title and menu as children come and go,
// activation of the active view, the plug-in hooks and the checks made while toolbars are customised.
#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/WinApp.h"
#include "frames/VXMDIChildWnd.h"
#include "frames/VXMDIFrameWnd.h"
#include "frames_test_ids.h"
#include "FramesTestSupport.h"
#include "harness/Harness.h"
#include "menus/VXBmpMenuPlugIn.h"
#include "menus/VXMenuBar.h"
#include "menus/VXMDIMenuButtons.h"
#include "menus/VXMenuBarFeature.h"
#include "menus/VXMenuBarTracker.h"
#include "TimedScript.h"
#include "toolbars/VXToolBarManager.h"
#include "workspace/VXWorkspaceManagerEx.h"
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_route;

class CRouteDoc : public CDocument {
    DECLARE_DYNCREATE(CRouteDoc)

public:
    afx_msg BOOL OnRoute(UINT)
    {
        g_route.push_back("document");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteDoc, CDocument)
BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
    ON_COMMAND_EX(ID_FRAMES_ROUTE, OnRoute)
    ON_COMMAND_EX(ID_WORKSPACE_OPEN_FIRST, OnRoute)
END_MESSAGE_MAP()

class CRouteView : public CView {
    DECLARE_DYNCREATE(CRouteView)

public:
    int m_nActivateView = 0;
    int m_nActivateFrame = 0;
    void OnDraw(CDC*) override {}
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override
    {
        if (bActivate)
            ++m_nActivateView;
        CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    }
    void OnActivateFrame(UINT nState, CFrameWnd* pFrame) override
    {
        ++m_nActivateFrame;
        CView::OnActivateFrame(nState, pFrame);
    }
    afx_msg BOOL OnRoute(UINT)
    {
        g_route.push_back("view");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteView, CView)
BEGIN_MESSAGE_MAP(CRouteView, CView)
    ON_COMMAND_EX(ID_FRAMES_ROUTE, OnRoute)
    ON_COMMAND_EX(ID_WORKSPACE_OPEN_FIRST, OnRoute)
END_MESSAGE_MAP()

class CRouteChild : public VXMDIChildWnd {
    DECLARE_DYNCREATE(CRouteChild)

public:
    afx_msg BOOL OnRoute(UINT)
    {
        g_route.push_back("child frame");
        return FALSE;
    }
    afx_msg void OnChildTakes() { g_route.push_back("child frame took it"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteChild, VXMDIChildWnd)
BEGIN_MESSAGE_MAP(CRouteChild, VXMDIChildWnd)
    ON_COMMAND_EX(ID_FRAMES_ROUTE, OnRoute)
    ON_COMMAND_EX(ID_WORKSPACE_OPEN_FIRST, OnRoute)
    ON_COMMAND(ID_FRAMES_CHILD_TAKES, OnChildTakes)
END_MESSAGE_MAP()

class CRouteMainFrame : public VXMDIFrameWnd {
public:
    int m_nAppMessages = 0;
    afx_msg BOOL OnRoute(UINT)
    {
        g_route.push_back("main frame");
        return FALSE;
    }
    afx_msg void OnChildTakes() { g_route.push_back("main frame took it"); }
    afx_msg LRESULT OnApp(WPARAM, LPARAM)
    {
        ++m_nAppMessages;
        return 7;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteMainFrame, VXMDIFrameWnd)
    ON_COMMAND_EX(ID_FRAMES_ROUTE, OnRoute)
    ON_COMMAND(ID_FRAMES_CHILD_TAKES, OnChildTakes)
    ON_MESSAGE(WM_APP + 1, OnApp)
    ON_MESSAGE(WM_APP + 2, OnApp)
END_MESSAGE_MAP()

// A plug-in that answers WM_APP + 1 itself, consumes F5 before translation and counts its deletion.
class CRecordingPlugIn : public VXWndPlugIn {
public:
    explicit CRecordingPlugIn(int* pDeleted) : m_pDeleted(pDeleted) {}
    ~CRecordingPlugIn() override { ++*m_pDeleted; }
    BOOL PreTranslateMessage(MSG* pMsg) override { return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5; }
    afx_msg LRESULT OnApp(WPARAM, LPARAM)
    {
        m_bStopRouting = TRUE;
        return 42;
    }
    DECLARE_MESSAGE_MAP()

private:
    int* m_pDeleted;
};
BEGIN_MESSAGE_MAP(CRecordingPlugIn, VXWndPlugIn)
    ON_MESSAGE(WM_APP + 1, OnApp)
END_MESSAGE_MAP()

struct MDIFrameFixture : ::testing::Test {
    AuxCursorScope cursors;
    CRouteMainFrame* frame = nullptr;
    std::unique_ptr<MainWindowScope> mainScope;
    CMultiDocTemplate* docTemplate = nullptr;
    CDocManager* oldManager = nullptr;
    VXMenuBar* menuBar = nullptr;  // set before SetUp for a frame with a menu bar

    void SetUp() override
    {
        g_route.clear();
        frame = new CRouteMainFrame;
        frame->m_pMenuBar = menuBar;
        ASSERT_TRUE(frame->LoadFrame(IDR_FRAMES_MDI, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        mainScope = std::make_unique<MainWindowScope>(frame);
        frame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
        frame->ShowWindow(SW_SHOWNORMAL);
        oldManager = AfxGetApp()->m_pDocManager;
        AfxGetApp()->m_pDocManager = new CDocManager;
        docTemplate = new CMultiDocTemplate(IDR_FRAMES_DOC, RUNTIME_CLASS(CRouteDoc), RUNTIME_CLASS(CRouteChild),
                                            RUNTIME_CLASS(CRouteView));
        AfxGetApp()->m_pDocManager->AddDocTemplate(docTemplate);
    }
    void TearDown() override
    {
        CDocManager* manager = AfxGetApp()->m_pDocManager;
        manager->CloseAllDocuments(FALSE);
        AfxGetApp()->m_pDocManager = oldManager;
        delete manager;
        mainScope.reset();
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
    CRouteChild* OpenChild()
    {
        CDocument* pDoc = docTemplate->OpenDocumentFile(NULL);
        harness::PumpUntilIdle();
        if (!pDoc)
            return nullptr;
        POSITION pos = pDoc->GetFirstViewPosition();
        CView* pView = pDoc->GetNextView(pos);
        return dynamic_cast<CRouteChild*>(pView->GetParentFrame());
    }
    CString Title() const
    {
        CString text;
        frame->GetWindowText(text);
        return text;
    }
};

}  // namespace

TEST_F(MDIFrameFixture, LoadsTitleFromTheFirstLineAndPutsTheWindowListInTheSecondToLastPopup)
{
    EXPECT_STREQ("Corvane Frames", frame->m_strTitle);
    EXPECT_EQ((UINT)IDR_FRAMES_MDI, frame->m_nIDHelp);
    EXPECT_EQ((UINT)IDR_FRAMES_MDI, frame->m_nDefaultMenuID);
    EXPECT_EQ((UINT)IDR_FRAMES_MDI, frame->m_nFrameMenuID);
    ASSERT_NE(frame->m_hMenuDefault, (HMENU)NULL);
    EXPECT_EQ(frame->m_hMenuDefault, frame->GetDefaultMenu());
    EXPECT_FALSE(frame->HasMenuBar());
    // The MDI client lists its children in the Window popup (the second-to-last of File, Window, Help).
    OpenChild();
    HMENU hWindow = ::GetSubMenu(::GetMenu(frame->m_hWnd), 1);
    ASSERT_NE(hWindow, (HMENU)NULL);
    EXPECT_GT(::GetMenuItemCount(hWindow), 1);
}

TEST_F(MDIFrameFixture, RefusesResourceIdsOutsideTheirRange)
{
    for (UINT nID : {0u, 0x8000u}) {
        {
            CAssertHookScope hook;
            VXMDIFrameWnd other;
            EXPECT_THROW(other.LoadFrame(nID), CAssertionFailure) << nID;
        }
        // Past the debug check the load is refused, and no window is made.
        CAssertHookScope quiet([](LPCSTR, int, LPCSTR) {});
        VXMDIFrameWnd other;
        EXPECT_FALSE(other.LoadFrame(nID)) << nID;
        EXPECT_EQ(other.m_hWnd, (HWND)NULL);
    }
}

TEST_F(MDIFrameFixture, AMenuWithOnePopupHasNoPlaceForTheWindowList)
{
    // The refusal is a debug assertion inside WM_CREATE, which fails the creation.
    const long nBefore = AfxGetAssertFailureCount();
    CAssertHookScope hook([](LPCSTR, int, LPCSTR) {});
    auto* other = new VXMDIFrameWnd;
    EXPECT_FALSE(other->LoadFrame(IDR_FRAMES_ONEPOPUP));  // a failed creation deletes the frame
    EXPECT_GT(AfxGetAssertFailureCount(), nBefore);
}

TEST_F(MDIFrameFixture, CommandsGoToTheViewDocumentChildThenTheMainFrame)
{
    ASSERT_NE(OpenChild(), nullptr);
    g_route.clear();
    frame->SendMessage(WM_COMMAND, ID_FRAMES_ROUTE);
    // Each target is asked once, though the child routes the command before the frame does.
    const std::vector<std::string> expected = {"view", "document", "child frame", "main frame"};
    EXPECT_EQ(expected, g_route);

    g_route.clear();
    EXPECT_FALSE(frame->OnCmdMsg(ID_FRAMES_ROUTE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(expected, g_route);
}

TEST_F(MDIFrameFixture, WithoutAChildTheMainFrameIsAskedOnce)
{
    frame->SendMessage(WM_COMMAND, ID_FRAMES_ROUTE);
    EXPECT_EQ(std::vector<std::string>{"main frame"}, g_route);
}

TEST_F(MDIFrameFixture, ACommandTheChildHandlesNeverReachesTheMainFrame)
{
    ASSERT_NE(OpenChild(), nullptr);
    g_route.clear();
    frame->SendMessage(WM_COMMAND, ID_FRAMES_CHILD_TAKES);
    EXPECT_EQ(std::vector<std::string>{"child frame took it"}, g_route);
    // The routing frame the caller had is back afterwards.
    EXPECT_EQ(CFrameWnd::GetRoutingFrame(), nullptr);
}

TEST_F(MDIFrameFixture, WorkspaceCommandsWithoutAManagerAreHandledAndDoNothing)
{
    for (UINT nID : {43007u, 43008u, 43009u, 43012u, 43013u, 43014u, 43031u, 43035u, 43039u})
        EXPECT_TRUE(frame->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr)) << nID;
}

TEST_F(MDIFrameFixture, TheWorkspaceManagerComesAfterTheChildAndBeforeTheFramesOwnHandlers)
{
    auto* pManager = dynamic_cast<CRecordingWorkspaceManager*>(
        frame->CreateWorkspaceManager("Software\\Corvane\\Workspaces", 3, RUNTIME_CLASS(CRecordingWorkspaceManager), TRUE));
    ASSERT_NE(pManager, nullptr);
    EXPECT_EQ(pManager, frame->m_pWorkspacePlugIn);
    EXPECT_STREQ("Software\\Corvane\\Workspaces\\", pManager->m_strRegKey);
    EXPECT_EQ(HKEY_CURRENT_USER, pManager->m_hKeyRoot);
    EXPECT_EQ(3, pManager->m_nStorageMode);
    EXPECT_TRUE(pManager->m_bAppRegistryMRU);
    EXPECT_EQ(frame, pManager->m_pFrame);

    ASSERT_NE(OpenChild(), nullptr);
    g_route.clear();
    pManager->m_mru.AddTail("First");
    EXPECT_TRUE(frame->OnCmdMsg(ID_WORKSPACE_OPEN_FIRST, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ((std::vector<std::string>{"view", "document", "child frame"}), g_route);
    EXPECT_EQ((UINT)ID_WORKSPACE_OPEN_FIRST, pManager->m_nLastCommand);
    EXPECT_EQ(std::vector<std::string>{"open First"}, pManager->m_calls);
    // The flag is clear: a command the manager does not know goes on to the frame.
    EXPECT_FALSE(pManager->m_bStopRouting);
    g_route.clear();
    frame->OnCmdMsg(ID_FRAMES_ROUTE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ("main frame", g_route.back());
}

TEST_F(MDIFrameFixture, NoWorkspaceManagerWithoutAClassOrOfTheWrongClass)
{
    EXPECT_EQ(frame->CreateWorkspaceManager("Key", 0, nullptr, 0), nullptr);
    CAssertHookScope hook;
    EXPECT_THROW(frame->CreateWorkspaceManager("Key", 0, RUNTIME_CLASS(VXWndPlugIn), 0), CAssertionFailure);
    EXPECT_EQ(frame->m_pWorkspacePlugIn, nullptr);
}

TEST_F(MDIFrameFixture, TitleFollowsTheActiveChildsDocument)
{
    EXPECT_STREQ("Corvane Frames", Title());
    CRouteChild* pChild = OpenChild();
    ASSERT_NE(pChild, nullptr);
    pChild->MDIRestore();
    frame->OnUpdateFrameTitle(TRUE);
    EXPECT_STREQ("Corvane Frames - Vehicle1", Title());
    // Without adding the document name, the active child's own text is used.
    pChild->SetWindowText("Lap chart");
    frame->OnUpdateFrameTitle(FALSE);
    EXPECT_STREQ("Corvane Frames - Lap chart", Title());
    // Maximised, the child's title is the client's to add, in brackets: the frame names only itself.
    pChild->SetWindowText("Vehicle1");
    pChild->MDIMaximize();
    frame->OnUpdateFrameTitle(TRUE);
    EXPECT_STREQ("Corvane Frames - [Vehicle1]", Title());
    frame->OnUpdateFrameTitle(FALSE);
    EXPECT_STREQ("Corvane Frames - [Vehicle1]", Title());
    pChild->MDIDestroy();
    harness::PumpUntilIdle();
    frame->OnUpdateFrameTitle(TRUE);
    EXPECT_STREQ("Corvane Frames", Title());
}

TEST_F(MDIFrameFixture, MenuFollowsTheActiveChildAndComesBackWhenItGoes)
{
    HMENU hFrameMenu = frame->m_hMenuDefault;
    CRouteChild* pChild = OpenChild();
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(docTemplate->m_hMenuShared, pChild->m_hMenuShared);
    EXPECT_FALSE(pChild->m_bMenuFromMenuBar);
    EXPECT_EQ(docTemplate->m_hMenuShared, ::GetMenu(frame->m_hWnd));

    // The frame's menu update goes to the active child, which keeps the alternate menu it was given.
    HMENU hAlt = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_FRAMES_MDI));
    frame->OnUpdateFrameMenu(hAlt);
    EXPECT_EQ(hAlt, pChild->m_hMenuAltSaved);
    EXPECT_EQ(hAlt, ::GetMenu(frame->m_hWnd));
    pChild->RefreshFrameMenu(pChild);
    EXPECT_EQ(hAlt, ::GetMenu(frame->m_hWnd));
    frame->OnUpdateFrameMenu(NULL);
    EXPECT_EQ(docTemplate->m_hMenuShared, ::GetMenu(frame->m_hWnd));

    pChild->MDIDestroy();
    harness::PumpUntilIdle();
    EXPECT_EQ(hFrameMenu, ::GetMenu(frame->m_hWnd));
    frame->OnUpdateFrameMenu(NULL);
    EXPECT_EQ(hFrameMenu, ::GetMenu(frame->m_hWnd));
    ::DestroyMenu(hAlt);
}

TEST_F(MDIFrameFixture, ChildrenShareTheirTemplatesAcceleratorsWithoutTakingThem)
{
    ASSERT_NE(docTemplate->m_hAccelTable, (HACCEL)NULL);
    CRouteChild* pChild = OpenChild();
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(docTemplate->m_hAccelTable, pChild->m_hAccelShared);
    // A closed child leaves the table to the template and the next child.
    pChild->MDIDestroy();
    harness::PumpUntilIdle();
    EXPECT_EQ(1, ::CopyAcceleratorTable(docTemplate->m_hAccelTable, nullptr, 0));
    CRouteChild* pNext = OpenChild();
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(docTemplate->m_hAccelTable, pNext->m_hAccelShared);
}

TEST_F(MDIFrameFixture, AnActiveControlBarChildTakesTheRouteAndGivesWayWhenAChildIsActivated)
{
    CRouteChild* pFirst = OpenChild();
    ASSERT_NE(pFirst, nullptr);
    frame->EnableDocking(CBRS_ALIGN_ANY);
    CFrameWnd* pBarChild = frame->CreateControlBarMDIChild();
    ASSERT_NE(pBarChild, nullptr);
    frame->ActivateControlBarChild(pBarChild);
    EXPECT_EQ(pBarChild, frame->m_pActiveControlBarChild);
    EXPECT_EQ(pBarChild, frame->GetActiveFrame());
    // The first child no longer sees commands: the control-bar child comes first.
    g_route.clear();
    frame->OnCmdMsg(ID_FRAMES_ROUTE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(std::vector<std::string>{"main frame"}, g_route);

    // Activating a document child deactivates it.
    pFirst->SendMessage(WM_CHILDACTIVATE);
    EXPECT_EQ(nullptr, frame->m_pActiveControlBarChild);
    frame->ActivateControlBarChild(pBarChild);
    pFirst->SendMessage(WM_MOUSEACTIVATE, (WPARAM)frame->m_hWnd, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(nullptr, frame->m_pActiveControlBarChild);
    g_route.clear();
    frame->OnCmdMsg(ID_FRAMES_ROUTE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ("view", g_route.front());
    pBarChild->DestroyWindow();
}

TEST_F(MDIFrameFixture, ActivationTellsTheViewItHasTheFocusWithoutMovingIt)
{
    CRouteChild* pChild = OpenChild();
    ASSERT_NE(pChild, nullptr);
    auto* pView = dynamic_cast<CRouteView*>(pChild->GetActiveView());
    ASSERT_NE(pView, nullptr);
    // Activation reaches the view through the frame's activation hook, without re-activating it.
    pView->m_nActivateView = pView->m_nActivateFrame = 0;
    frame->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(0, pView->m_nActivateView);
    EXPECT_EQ(1, pView->m_nActivateFrame);

    // The focus sits in a window of the frame outside the view (a bar's edit, say).
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), frame, 3499));
    frame->SetActiveWindow();
    edit.SetFocus();
    harness::PumpUntilIdle();
    if (::GetActiveWindow() != frame->m_hWnd || ::GetFocus() != edit.m_hWnd)
        GTEST_SKIP() << "the display driver gives no activation";
    frame->OnFrameActivate(WA_ACTIVE, nullptr, FALSE);
    MSG msg = {};
    EXPECT_TRUE(::PeekMessage(&msg, pView->m_hWnd, WM_SETFOCUS, WM_SETFOCUS, PM_NOREMOVE));
    EXPECT_EQ(edit.m_hWnd, (HWND)msg.wParam);
    EXPECT_TRUE(::PeekMessage(&msg, edit.m_hWnd, WM_KILLFOCUS, WM_KILLFOCUS, PM_NOREMOVE));
    EXPECT_EQ(pView->m_hWnd, (HWND)msg.wParam);
    EXPECT_EQ(edit.m_hWnd, ::GetFocus());
    EXPECT_EQ(0, pView->m_nActivateView);

    frame->SetReactivateView(TRUE);
    frame->OnFrameActivate(WA_ACTIVE, nullptr, FALSE);
    EXPECT_EQ(1, pView->m_nActivateView);
    // Inactive or minimized: only the frame notice.
    frame->OnFrameActivate(WA_INACTIVE, nullptr, FALSE);
    frame->OnFrameActivate(WA_ACTIVE, nullptr, TRUE);
    EXPECT_EQ(1, pView->m_nActivateView);
    harness::PumpUntilIdle();
    edit.DestroyWindow();
}

TEST_F(MDIFrameFixture, APlugInSeesMessagesFirstAndGoesBeforeTheWindow)
{
    int nDeleted = 0;
    auto* pPlugIn = new CRecordingPlugIn(&nDeleted);
    ASSERT_TRUE(pPlugIn->PlugIn(frame));
    frame->m_pPlugIn = pPlugIn;
    // Stopped by the plug-in: its answer, and the frame's own handler never runs.
    EXPECT_EQ(42, frame->SendMessage(WM_APP + 1));
    EXPECT_EQ(0, frame->m_nAppMessages);
    // Not stopped: the frame handles it, and the flag of the message before does not swallow it.
    EXPECT_EQ(7, frame->SendMessage(WM_APP + 2));
    EXPECT_EQ(1, frame->m_nAppMessages);

    MSG msg = {frame->m_hWnd, WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
    EXPECT_TRUE(frame->PreTranslateMessage(&msg));
    msg.wParam = VK_F6;
    EXPECT_FALSE(frame->PreTranslateMessage(&msg));

    frame->DestroyWindow();
    EXPECT_EQ(1, nDeleted);
    EXPECT_EQ(nullptr, frame->m_pPlugIn);
}

TEST(MDIFrameCreation, BitmapMenusGetTheirPlugInAtCreationSharingTheToolbarManagersImages)
{
    auto* frame = new VXMDIFrameWnd;
    VXToolBarManager manager(frame);
    frame->SetControlBarManager(&manager);
    frame->EnableBitmapMenus(TRUE, TRUE);
    ASSERT_TRUE(frame->LoadFrame(IDR_FRAMES_MDI));
    VXBmpMenuPlugIn* pPlugIn = frame->GetBmpMenuPlugIn();
    ASSERT_NE(pPlugIn, nullptr);
    EXPECT_EQ(frame, pPlugIn->GetHostWnd());
    EXPECT_TRUE(pPlugIn->IsCustomCheckMarks());
    EXPECT_EQ(manager.GetBmpMgr(), pPlugIn->GetBmpMgr());
    frame->DestroyWindow();
    harness::PumpUntilIdle();

    auto* plain = new VXMDIFrameWnd;
    ASSERT_TRUE(plain->LoadFrame(IDR_FRAMES_MDI));
    EXPECT_EQ(nullptr, plain->m_pPlugIn);
    plain->DestroyWindow();
    harness::PumpUntilIdle();
}

TEST_F(MDIFrameFixture, WhileToolbarsAreCustomisedTheFrameCannotBeClosedMovedOrSized)
{
    VXToolBarManager manager(frame);
    frame->SetControlBarManager(&manager);
    MSG msg = {frame->m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0, 0, {0, 0}};
    EXPECT_FALSE(frame->PreTranslateMessage(&msg));
    const LPARAM lPoint = MAKELPARAM(10, 10);
    EXPECT_NE(HTERROR, (int)frame->SendMessage(WM_NCHITTEST, 0, lPoint));

    manager.SetConfigMode(TRUE);
    EXPECT_TRUE(frame->PreTranslateMessage(&msg));
    EXPECT_EQ(HTERROR, (int)frame->SendMessage(WM_NCHITTEST, 0, lPoint));
    frame->SetControlBarManager(nullptr);
}

TEST_F(MDIFrameFixture, TheMenuBarsRequestForAPopupIsAnsweredFromTheFramesMenus)
{
    // Without a menu bar the frame has no menu-bar menus to give.
    EXPECT_EQ(0, frame->SendMessage(VXGetMenuMessage(), IDR_FRAMES_MDI, 0));
    // The frame's own menu and the menus it loaded are found by resource id.
    frame->m_hMenuBarMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_FRAMES_MDI));
    EXPECT_EQ((LRESULT)::GetSubMenu(frame->m_hMenuBarMenu, 1), frame->SendMessage(VXGetMenuMessage(), IDR_FRAMES_MDI, 1));
    ASSERT_TRUE(frame->LoadMenus(1, (UINT)IDR_FRAMES_SDI));
    HMENU hLoaded = frame->GetMenuForResource(IDR_FRAMES_SDI);
    ASSERT_NE(hLoaded, (HMENU)NULL);
    EXPECT_EQ((LRESULT)::GetSubMenu(hLoaded, 0), frame->SendMessage(VXGetMenuMessage(), IDR_FRAMES_SDI, 0));
    // A document type's shared menu comes from its template.
    EXPECT_EQ(docTemplate->m_hMenuShared, frame->GetMenuForResource(IDR_FRAMES_DOC));
    EXPECT_EQ(0, frame->SendMessage(VXGetMenuMessage(), 3598, 0));
}

TEST_F(MDIFrameFixture, LoadMenusReportsAMenuThatFailsToLoad)
{
    CAssertHookScope hook([](LPCSTR, int, LPCSTR) {});
    EXPECT_FALSE(frame->LoadMenus(2, (UINT)IDR_FRAMES_SDI, 3598u));
    EXPECT_NE(frame->GetMenuForResource(IDR_FRAMES_SDI), (HMENU)NULL);
    EXPECT_EQ(frame->GetMenuForResource(3598), (HMENU)NULL);
    // Loading an id again (a debug assertion) keeps a working menu for it.
    EXPECT_TRUE(frame->LoadMenus(1, (UINT)IDR_FRAMES_SDI));
    EXPECT_TRUE(::IsMenu(frame->GetMenuForResource(IDR_FRAMES_SDI)));
}

namespace {
struct MDIMenuBarFrameFixture : MDIFrameFixture {
    VXMDIMenuBar bar;
    void SetUp() override
    {
        menuBar = &bar;
        ASSERT_TRUE(bar.SetMenus(3, IDR_FRAMES_MDI, IDR_FRAMES_DOC, IDR_FRAMES_SDI));
        MDIFrameFixture::SetUp();
    }
    UINT Shown() const { return bar.GetCurrentMenuID(); }
};
}  // namespace

TEST_F(MDIMenuBarFrameFixture, AMenuBarReplacesTheMenuAndFollowsTheChildrenByResourceId)
{
    // The frame's window has no menu; its menu is loaded for the menu bar, which shows it.
    EXPECT_EQ((HMENU)NULL, ::GetMenu(frame->m_hWnd));
    ASSERT_NE((HMENU)NULL, frame->m_hMenuBarMenu);
    EXPECT_EQ(frame->m_hMenuBarMenu, frame->GetDefaultMenu());
    auto* pFeature = dynamic_cast<VXMenuBarFeature*>(frame->m_pPlugIn);
    ASSERT_NE(pFeature, nullptr);
    EXPECT_EQ(&bar, pFeature->GetMenuBar());
    EXPECT_EQ((UINT)IDR_FRAMES_MDI, Shown());
    EXPECT_EQ(frame->m_hMenuBarMenu, frame->GetCurrentMenu());

    // A document child takes its template's resource id instead of a shared menu.
    CRouteChild* pChild = OpenChild();
    ASSERT_NE(pChild, nullptr);
    EXPECT_TRUE(pChild->m_bMenuFromMenuBar);
    EXPECT_EQ((UINT)IDR_FRAMES_DOC, pChild->m_nMenuBarMenuID);
    EXPECT_EQ((HMENU)NULL, pChild->m_hMenuShared);
    EXPECT_EQ((UINT)IDR_FRAMES_DOC, Shown());
    EXPECT_EQ(docTemplate->m_hMenuShared, frame->GetCurrentMenu());

    // A new menu id for the active child shows at once.
    pChild->SetMenuID(IDR_FRAMES_SDI);
    EXPECT_EQ((UINT)IDR_FRAMES_SDI, Shown());
    pChild->SetMenuID(IDR_FRAMES_DOC);

    // The last child going brings the frame's default menu back.
    pChild->MDIDestroy();
    harness::PumpUntilIdle();
    EXPECT_EQ((UINT)IDR_FRAMES_MDI, Shown());
    // A new default shows at once while no child is active.
    frame->SetDefaultMenuID(IDR_FRAMES_SDI);
    EXPECT_EQ((UINT)IDR_FRAMES_SDI, Shown());
}

TEST_F(MDIMenuBarFrameFixture, AMaximisedChildShowsItsButtonsOnTheBarAndItsIconDropsItsSystemMenu)
{
    ASSERT_TRUE(bar.Create(frame, "Menu", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, 3260));
    frame->RecalcLayout();
    CRouteChild* pChild = OpenChild();
    ASSERT_NE(pChild, nullptr);
    EXPECT_TRUE(bar.IconButton().HasStyle(VXTBS_HIDDEN));
    // Maximising the child shows its icon and frame buttons; the frame lays the bar out again.
    pChild->MDIMaximize();
    harness::PumpUntilIdle();
    ASSERT_FALSE(bar.IconButton().HasStyle(VXTBS_HIDDEN));
    ASSERT_FALSE(bar.FrameButtons().HasStyle(VXTBS_HIDDEN));
    frame->RecalcLayout();
    ASSERT_GE(bar.IconButton().m_x, 0);

    // A click on the icon opens the child's system menu under it, with Close its default; a chosen
    // system command goes to the child, not to the frame.
    HWND hChild = pChild->m_hWnd;
    HMENU hSysMenu = ::GetSystemMenu(hChild, FALSE);
    // Up from no selection reaches Close after the items below it (separators are passed over).
    int nUps = 0;
    for (int i = ::GetMenuItemCount(hSysMenu) - 1; i >= 0; --i) {
        const UINT nID = ::GetMenuItemID(hSysMenu, i);
        if (nID != 0)
            ++nUps;
        if (nID == static_cast<UINT>(SC_CLOSE))
            break;
    }
    ASSERT_GT(nUps, 0);
    CRect rcPopup;
    int nTracked = -2;
    TimedScript script;
    script.Then(40, [&] {
        nTracked = VXMenuBarTracker::GetTrackedItem();
        if (HWND hPopup = ::FindWindow("#32768", nullptr))
            ::GetWindowRect(hPopup, &rcPopup);
        for (int i = 0; i < nUps; ++i)
            ::PostMessage(frame->m_hWnd, WM_KEYDOWN, VK_UP, 0);
    });
    script.Then(40, [&] { ::PostMessage(frame->m_hWnd, WM_KEYDOWN, VK_RETURN, 0); });
    script.Then(400, [] { ::EndMenu(); });  // only if the command did not end the menu
    script.Start();
    CRect rcIcon;
    bar.IconButton().GetRect(rcIcon);
    const CPoint pt = rcIcon.CenterPoint();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    bar.ClientToScreen(&rcIcon);
    EXPECT_EQ(0, nTracked);
    EXPECT_EQ(rcIcon.left, rcPopup.left);
    EXPECT_EQ(rcIcon.bottom, rcPopup.top);
    EXPECT_EQ(static_cast<UINT>(SC_CLOSE), ::GetMenuDefaultItem(hSysMenu, FALSE, 0));
    harness::PumpUntil([&] { return script.Done(); });
    harness::PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hChild));
    EXPECT_TRUE(::IsWindow(frame->m_hWnd));
    EXPECT_FALSE(VXMenuBarTracker::IsTracking());
}
