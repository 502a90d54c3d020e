// The framework's single-document frame under Wine: loading from resources with and without a menu, and the
// drawn caption wired into it (repaints posted, not sent); docking, bar menus and shared workspace commands.
#include "FramesTestSupport.h"
#include "bars_test_ids.h"
#include "classlib/win/Menu.h"
#include "docking/VXControlBarRes.h"
#include "docking/VXDockBar.h"
#include "docking/VXMiniDockFrameWnd.h"
#include "framework_test_ids.h"
#include "frames/VXFrameWnd.h"
#include "frames/VXMDIFrameWnd.h"
#include "frames_test_ids.h"
#include "harness/Harness.h"
#include "toolbars/VXToolBar.h"
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TestFrame : public VXFrameWnd {
public:
    // Emptied so destroying the window never frees this object, which lives inside FrameScope
    // rather than on the heap.
    void PostNcDestroy() override {}  // owned by the test
    // Counts each call and then delegates, so the font test can tell whether the base caption code
    // asked for the application-name font.
    void CreateAppNameFont(CFont& font) override
    {
        ++m_nAppFonts;
        VXFrameWnd::CreateAppNameFont(font);
    }
    // With m_bSkipCaption set, only the count rises; the second half of the font test relies on
    // this to show that the font is requested from inside the base drawing.
    void DrawCaption() override
    {
        ++m_nCaptions;
        if (!m_bSkipCaption)
            VXFrameWnd::DrawCaption();
    }
    int m_nNcPaints = 0;
    int m_nAppFonts = 0;
    int m_nCaptions = 0;
    bool m_bSkipCaption = false;

protected:
    // Counts WM_NCPAINT before delegating, so both sent and posted non-client repaints that reach
    // the frame are included.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_NCPAINT)
            ++m_nNcPaints;
        return VXFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// Destroys the window on scope exit, even when an ASSERT returns early; GetSafeHwnd covers tests
// that never create a window, such as MenuBarMenuIsGivenOnlyForTheFramesOwnId.
struct FrameScope {
    TestFrame frame;
    ~FrameScope()
    {
        if (frame.GetSafeHwnd())
            frame.DestroyWindow();
    }
};

}  // namespace

TEST(SdiFrame, LoadsFromResourcesWithoutAMenu)
{
    FrameScope scope;
    // Without a menu the frame still records the resource id as both its menu id and its help id,
    // and it takes its title from the resource.
    ASSERT_TRUE(scope.frame.LoadFrame(IDR_TEST_FRAME_NOMENU, WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(::GetMenu(scope.frame.m_hWnd), (HMENU)NULL);
    EXPECT_EQ(scope.frame.m_hMenuDefault, (HMENU)NULL);
    EXPECT_EQ(scope.frame.m_nFrameMenuID, (UINT)IDR_TEST_FRAME_NOMENU);
    EXPECT_EQ(scope.frame.m_nIDHelp, (UINT)IDR_TEST_FRAME_NOMENU);
    CString title;
    scope.frame.GetWindowText(title);
    EXPECT_STREQ((LPCTSTR)title, "Corvane Plain");
}

TEST(SdiFrame, LoadsItsMenuWhenThereIsOne)
{
    FrameScope scope;
    ASSERT_TRUE(scope.frame.LoadFrame(IDR_TEST_FRAME_MENU, WS_OVERLAPPEDWINDOW));
    HMENU hMenu = ::GetMenu(scope.frame.m_hWnd);
    ASSERT_NE(hMenu, (HMENU)NULL);
    EXPECT_EQ(scope.frame.m_hMenuDefault, hMenu);
    EXPECT_EQ(::GetMenuItemID(::GetSubMenu(hMenu, 0), 0), (UINT)ID_TEST_MENU_FIRST);
    // Without a menu bar there is no menu-bar menu for any id.
    EXPECT_EQ(scope.frame.GetMenuForResource(IDR_TEST_FRAME_MENU), (HMENU)NULL);
}

TEST(SdiFrame, MenuBarMenuIsGivenOnlyForTheFramesOwnId)
{
    FrameScope scope;
    // No window is created; GetMenuForResource is checked against the two fields alone, which the
    // test sets by hand.
    scope.frame.m_nFrameMenuID = IDR_TEST_FRAME_MENU;
    scope.frame.m_hMenuBarMenu = ::CreateMenu();
    EXPECT_EQ(scope.frame.GetMenuForResource(IDR_TEST_FRAME_MENU), scope.frame.m_hMenuBarMenu);
    EXPECT_EQ(scope.frame.GetMenuForResource(IDR_TEST_FRAME_NOMENU), (HMENU)NULL);
}

TEST(SdiFrame, CaptionRepaintIsPostedAndTheCaptionFollowsActivation)
{
    FrameScope scope;
    ASSERT_TRUE(scope.frame.LoadFrame(IDR_TEST_FRAME_NOMENU, WS_OVERLAPPEDWINDOW));
    harness::PumpUntilIdle();
    // Reset after pumping, so paints caused by creating the window are not counted against the
    // caption.
    scope.frame.m_nNcPaints = 0;
    EXPECT_FALSE(scope.frame.EnableCustomCaption(TRUE, TRUE));
    EXPECT_EQ(scope.frame.m_nNcPaints, 0);  // posted: nothing yet
    // Pumping delivers the posted repaint and the posted deactivation, since the test never
    // activated the frame.
    harness::PumpUntilIdle();
    EXPECT_GE(scope.frame.m_nNcPaints, 1);
    EXPECT_FALSE(scope.frame.GetCaption().m_bCaptionActive);  // the posted WM_NCACTIVATE (FALSE)
    // Sent synchronously, WM_NCACTIVATE TRUE flips the flag at once, so the caption's active state
    // follows the message rather than the real focus.
    scope.frame.SendMessage(WM_NCACTIVATE, TRUE);
    EXPECT_TRUE(scope.frame.GetCaption().m_bCaptionActive);
}

TEST(SdiFrame, CaptionDrawingAndFontsAreTheFramesToOverride)
{
    FrameScope scope;
    ASSERT_TRUE(scope.frame.LoadFrame(IDR_TEST_FRAME_NOMENU, WS_OVERLAPPEDWINDOW));
    scope.frame.EnableCustomCaption(TRUE, FALSE);
    harness::PumpUntilIdle();
    // Both counters are reset after pumping, so one title change is measured alone: it should give
    // exactly one caption draw and one font creation.
    scope.frame.m_nCaptions = scope.frame.m_nAppFonts = 0;
    scope.frame.SetWindowText("Corvane - Vehicle1");
    EXPECT_EQ(scope.frame.m_nCaptions, 1);
    EXPECT_EQ(scope.frame.m_nAppFonts, 1);

    // With the base drawing skipped, the font count stays 0, so the font comes from
    // VXFrameWnd::DrawCaption and not from the title change itself.
    scope.frame.m_bSkipCaption = true;
    scope.frame.m_nCaptions = scope.frame.m_nAppFonts = 0;
    scope.frame.SetWindowText("Corvane - Vehicle2");
    EXPECT_EQ(scope.frame.m_nCaptions, 1);
    EXPECT_EQ(scope.frame.m_nAppFonts, 0);
}

// ---- docking, bar menus and workspace commands ----

namespace {

// The frame is allocated here but never deleted here; only its window is destroyed. The pump runs
// posted destruction work while the cursor scope, declared first and so destroyed last, still
// lives.
struct SdiDockingScope {
    AuxCursorScope cursors;
    VXFrameWnd* frame = new VXFrameWnd;
    ~SdiDockingScope()
    {
        if (::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
};

}  // namespace

TEST(SdiFrameDocking, EnableDockingAlwaysUsesTheFrameworksFloatingFrameAndDockBars)
{
    SdiDockingScope scope;
    ASSERT_TRUE(scope.frame->LoadFrame(IDR_FRAMES_SDI, WS_OVERLAPPEDWINDOW));
    // A stock MFC floating class is set first to prove that EnableDocking overwrites it with
    // VXMiniDockFrameWnd.
    scope.frame->m_pFloatingFrameClass = RUNTIME_CLASS(CMiniDockFrameWnd);
    scope.frame->EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT);
    EXPECT_EQ(RUNTIME_CLASS(VXMiniDockFrameWnd), scope.frame->m_pFloatingFrameClass);
    // Dock bars exist only for the sides named in EnableDocking, top and left here, so bottom and
    // right stay null.
    auto* pTop = dynamic_cast<VXDockBar*>(scope.frame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(pTop, nullptr);
    EXPECT_FALSE(pTop->m_bFloating);
    EXPECT_FALSE(pTop->m_bMDIChild);
    EXPECT_NE(scope.frame->GetControlBar(AFX_IDW_DOCKBAR_LEFT), nullptr);
    EXPECT_EQ(scope.frame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM), nullptr);
    EXPECT_EQ(scope.frame->GetControlBar(AFX_IDW_DOCKBAR_RIGHT), nullptr);
}

TEST(SdiFrameDocking, BarsDockAtARowAndColumnFloatAndDockBackAroundTheView)
{
    SdiDockingScope scope;
    VXFrameWnd* frame = scope.frame;
    ASSERT_TRUE(frame->LoadFrame(IDR_FRAMES_SDI, WS_OVERLAPPEDWINDOW));
    frame->SetWindowPos(nullptr, 0, 0, 600, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    frame->ShowWindow(SW_SHOWNA);
    frame->EnableDocking(CBRS_ALIGN_ANY);
    VXToolBar first, second;
    for (VXToolBar* bar : {&first, &second}) {
        // Each bar gets its own control id, 3480 or 3481.
        ASSERT_TRUE(bar->Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, bar == &first ? 3480 : 3481));
        ASSERT_TRUE(bar->LoadToolBar(IDR_TEST_TOOLBAR16));
        bar->EnableDocking(CBRS_ALIGN_ANY);
    }
    frame->DockControlBar(&first, AFX_IDW_DOCKBAR_TOP);
    // The test expects the second bar beside the first on the top dock bar, at row 0 and column 1.
    frame->DockControlBarEx(&second, AFX_IDW_DOCKBAR_TOP, 1, 0, 0.5f, 100);
    frame->RecalcLayout();
    auto* pTop = dynamic_cast<VXDockBar*>(frame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(pTop, nullptr);
    int nRow = -1, nCol = -1, nThickness = 0;
    ASSERT_TRUE(pTop->FindBarRowCol(&second, nRow, nCol, nThickness));
    EXPECT_EQ(0, nRow);
    EXPECT_EQ(1, nCol);
    // The client left over starts below the top dock bar.
    CRect top;
    pTop->GetWindowRect(&top);
    frame->ScreenToClient(&top);
    // m_rectLastClient is the space RecalcLayout left for the view, so its top must meet the top
    // dock bar's bottom edge.
    EXPECT_EQ(top.bottom, frame->m_rectLastClient.top);
    EXPECT_GT(top.Height(), 0);

    // The point is in screen coordinates, and the mini frame's top-left corner should land exactly
    // on it; pumping lets the floating frame settle before its rectangle is read.
    frame->FloatControlBar(&second, CPoint(150, 120), CBRS_ALIGN_TOP);
    harness::PumpUntilIdle();
    ASSERT_TRUE(second.IsFloating());
    auto* pFloat = dynamic_cast<VXMiniDockFrameWnd*>(second.GetParentFrame());
    ASSERT_NE(pFloat, nullptr);
    CRect rect;
    pFloat->GetWindowRect(&rect);
    EXPECT_EQ(150, rect.left);
    EXPECT_EQ(120, rect.top);

    // Docking back onto a different side moves m_pDockBar to the bottom dock bar, which exists
    // because docking was enabled with CBRS_ALIGN_ANY.
    frame->DockControlBar(&second, AFX_IDW_DOCKBAR_BOTTOM);
    frame->RecalcLayout();
    EXPECT_FALSE(second.IsFloating());
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM), second.m_pDockBar);
}

TEST(SdiFrameDocking, ABarsContextMenuHasNoFloatInMainWindowItem)
{
    SdiDockingScope scope;
    ASSERT_TRUE(scope.frame->LoadFrame(IDR_FRAMES_SDI, WS_OVERLAPPEDWINDOW));
    scope.frame->EnableDocking(CBRS_ALIGN_ANY);
    VXControlBar bar;
    // The bar asks for both a context menu and MDI floating. In this frame, the built menu has two
    // items and no MDI-float item; GetMenuState gives (UINT)-1 for a command that is absent.
    ASSERT_TRUE(bar.Create(scope.frame, "Bar", WS_CHILD | WS_VISIBLE | CBRS_TOP, CBRS_EX_CONTEXTMENU | CBRS_EX_MDIFLOAT,
                           3482));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    scope.frame->DockControlBar(&bar);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    bar.BuildContextMenu(menu);
    EXPECT_EQ(2, menu.GetMenuItemCount());
    EXPECT_EQ((UINT)-1, menu.GetMenuState(VX_ID_BAR_MDIFLOAT, MF_BYCOMMAND));
}

TEST(SdiFrameDocking, AFrameInsideAFrameworkFrameSharesItsWorkspaceCommands)
{
    AuxCursorScope cursors;
    // The outer frame is heap-allocated and released through DestroyWindow at the end, followed by
    // a pump.
    auto* outer = new VXMDIFrameWnd;
    ASSERT_TRUE(outer->LoadFrame(IDR_FRAMES_MDI));
    auto* pManager = dynamic_cast<CRecordingWorkspaceManager*>(
        outer->CreateWorkspaceManager("Key", 0, RUNTIME_CLASS(CRecordingWorkspaceManager), FALSE));
    ASSERT_NE(pManager, nullptr);
    auto* inner = new VXFrameWnd;
    // Inner has no workspace manager of its own, so the command is routed up to the outer frame's
    // manager, which records the id.
    ASSERT_TRUE(inner->Create(nullptr, "Inner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), outer));
    EXPECT_TRUE(inner->OnCmdMsg(ID_WORKSPACE_OPEN_FIRST + 2, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ((UINT)ID_WORKSPACE_OPEN_FIRST + 2, pManager->m_nLastCommand);
    // Its own manager, once it has one, comes first.
    auto* pOwn = dynamic_cast<CRecordingWorkspaceManager*>(
        inner->CreateWorkspaceManager("Own", 0, RUNTIME_CLASS(CRecordingWorkspaceManager), FALSE));
    ASSERT_NE(pOwn, nullptr);
    // Once inner has its own manager, that manager handles the command, and the outer manager's
    // last command stays OPEN_FIRST + 2.
    EXPECT_TRUE(inner->OnCmdMsg(ID_WORKSPACE_SAVE, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ((UINT)ID_WORKSPACE_SAVE, pOwn->m_nLastCommand);
    EXPECT_EQ((UINT)ID_WORKSPACE_OPEN_FIRST + 2, pManager->m_nLastCommand);
    outer->DestroyWindow();
    harness::PumpUntilIdle();
}
