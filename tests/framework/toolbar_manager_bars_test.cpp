// The toolbar manager in a framework frame: user toolbar ids and titles, default toolbars placed as defined
// in an empty frame, the settings applied to every bar and kept in profiles and trees, and customize mode.
#include "ToolBarManagerFixture.h"
#include "docking/VXControlBarInfo.h"
#include "docking/VXDockContext.h"
#include "menus/VXMenuBar.h"
#include "utility/VXPersistentTree.h"

#include <functional>

namespace {

// Ids of the four default bars that DefineDefaults registers; the tests look each bar up by these
// ids after AttachToolBars or LoadState.
constexpr UINT kStandardBar = 100;
constexpr UINT kBesideBar = 101;
constexpr UINT kFloatingBar = 102;
constexpr UINT kHiddenBar = 103;
// The 0 entry is kept as an entry of its own: the count passed for this array is 3, and BarIds
// later returns {A, 0, B} for the Standard bar.
const UINT kStandardIds[] = {ID_SVC_CMD_A, 0, ID_SVC_CMD_B};
const UINT kBesideIds[] = {ID_SVC_CMD_E};
const UINT kFloatingIds[] = {ID_SVC_CMD_C};
const UINT kHiddenIds[] = {ID_SVC_CMD_D};

// Registers four default toolbars on the manager without creating any window; AttachToolBars or
// LoadState on a frame without bars must follow before FindToolBar returns them.
void DefineDefaults(VXToolBarManager& manager)
{
    manager.DefineToolBar(kStandardBar, "Standard", 3, kStandardIds, CBRS_ALIGN_ANY, kTopDock, 0, TRUE, TRUE);
    // The seventh argument names kStandardBar, and the placement test expects Beside on Standard's
    // row, starting just right of it.
    manager.DefineToolBar(kBesideBar, "Beside", 1, kBesideIds, CBRS_ALIGN_ANY, kTopDock, kStandardBar, TRUE, TRUE);
    // With FALSE as the eighth argument, the placement test expects this bar to float and be
    // visible rather than dock on the left.
    manager.DefineToolBar(kFloatingBar, "Floating", 1, kFloatingIds, CBRS_ALIGN_ANY, kLeftDock, 0, FALSE, TRUE);
    // With FALSE as the last argument, the placement test expects this bar to be docked but
    // without WS_VISIBLE.
    manager.DefineToolBar(kHiddenBar, "Hidden", 1, kHiddenIds, CBRS_ALIGN_ANY, kBottomDock, 0, TRUE, FALSE);
}

}  // namespace

// User bars take the lowest free id from 0xE820 upward, so a freed id is handed out again along
// with its matching "ToolBar<n>" title.
TEST_F(ToolBarManagerFixture, UserToolbarsTakeTheLowestFreeIdFromE820AndANumberedTitle)
{
    VXCustomToolBar* pFirst = manager->CreateUserToolBar();
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(0xE820, pFirst->GetDlgCtrlID());
    EXPECT_STREQ("ToolBar1", WindowTextOf(pFirst));
    EXPECT_EQ(manager.get(), pFirst->m_pManager);
    EXPECT_EQ(manager->GetBmpMgr(), pFirst->GetBmpMgr());
    EXPECT_TRUE(pFirst->m_bAutoDelete);
    EXPECT_EQ(static_cast<DWORD>(CBRS_TOOLTIPS | CBRS_FLYBY), pFirst->GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY));
    VXCustomToolBar* pSecond = manager->CreateUserToolBar("Mine");
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(0xE821, pSecond->GetDlgCtrlID());
    EXPECT_STREQ("Mine", WindowTextOf(pSecond));
    EXPECT_EQ(pSecond, manager->FindToolBar(0xE821));

    // The window's destruction is pumped before FindToolBar runs, so that the manager has dropped
    // the deleted bar and 0xE820 is free again for the next CreateUserToolBar.
    pFirst->DestroyWindow();  // deletes itself
    harness::PumpUntilIdle();
    EXPECT_EQ(nullptr, manager->FindToolBar(0xE820));
    VXCustomToolBar* pAgain = manager->CreateUserToolBar();
    ASSERT_NE(nullptr, pAgain);
    EXPECT_EQ(0xE820, pAgain->GetDlgCtrlID());
    EXPECT_STREQ("ToolBar1", WindowTextOf(pAgain));
}

// Fills every user id until CreateUserToolBar returns nullptr. The count made must equal the whole
// range VX_FIRST_USER_BAR_ID..VX_LAST_USER_BAR_ID, and no bar may hold the menu bar's id.
TEST_F(ToolBarManagerFixture, UserToolbarIdsRunOutBeforeTheMenuBarsId)
{
    int nMade = 0;
    while (manager->CreateUserToolBar() != nullptr)
        ++nMade;
    EXPECT_EQ(static_cast<int>(VX_LAST_USER_BAR_ID - VX_FIRST_USER_BAR_ID + 1), nMade);
    EXPECT_NE(nullptr, frame->GetControlBar(VX_LAST_USER_BAR_ID));
    EXPECT_EQ(nullptr, frame->GetControlBar(VX_MENUBAR_ID));
    // A copied button dropped off the bars has no bar to go to.
    VXToolBarButton button;
    button.m_nID = ID_SVC_CMD_A;
    EXPECT_EQ(nullptr, VXCustomToolBar::CreateFloatingToolBar(100, 100, &button, manager.get(), FALSE));
    // Refused with no manager at all as well as with the manager whose ids are spent.
    EXPECT_EQ(nullptr, VXCustomToolBar::CreateFloatingToolBar(100, 100, &button, nullptr, FALSE));
}

TEST_F(ToolBarManagerFixture, AnEmptyFrameGetsTheDefaultToolbarsInTheirPlaces)
{
    DefineDefaults(*manager);
    // The message pump runs after attaching so that docking and floating are laid out before any
    // screen rectangle or visibility is read.
    manager->AttachToolBars();
    harness::PumpUntilIdle();

    VXCustomToolBar* pStandard = manager->FindToolBar(kStandardBar);
    VXCustomToolBar* pBeside = manager->FindToolBar(kBesideBar);
    VXCustomToolBar* pFloating = manager->FindToolBar(kFloatingBar);
    VXCustomToolBar* pHidden = manager->FindToolBar(kHiddenBar);
    ASSERT_TRUE(pStandard && pBeside && pFloating && pHidden);
    EXPECT_STREQ("Standard", WindowTextOf(pStandard));
    EXPECT_EQ((std::vector<UINT>{ID_SVC_CMD_A, 0, ID_SVC_CMD_B}), BarIds(pStandard));
    // Docked at the top, the second one on the same row just right of the first.
    EXPECT_EQ(frame->GetControlBar(kTopDock), pStandard->m_pDockBar);
    EXPECT_EQ(frame->GetControlBar(kTopDock), pBeside->m_pDockBar);
    const CRect rcStandard = ScreenRect(pStandard);
    const CRect rcBeside = ScreenRect(pBeside);
    EXPECT_EQ(rcStandard.top, rcBeside.top);
    EXPECT_GE(rcBeside.left, rcStandard.right - 2);  // the rows' bars may share a border pixel
    EXPECT_TRUE(pFloating->IsFloating());
    EXPECT_TRUE(pFloating->IsWindowVisible());
    EXPECT_FALSE(pHidden->IsFloating());
    EXPECT_FALSE(pHidden->GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(pStandard->m_bAutoDelete);

    // Attaching again makes nothing new: it hands the bars the manager and its store.
    const int nBars = static_cast<int>(manager->GetToolBars().size());
    manager->AttachToolBars();
    EXPECT_EQ(nBars, static_cast<int>(manager->GetToolBars().size()));
    EXPECT_EQ(4, nBars);
    int nCount = 0;
    const UINT* pIDs = nullptr;
    EXPECT_TRUE(manager->GetDefaultToolBarButtons(kStandardBar, nCount, pIDs));
    EXPECT_EQ(3, nCount);
    // Pointer equality: the manager keeps the caller's array rather than a copy, so the array must
    // outlive it. The menu bar's ids below are copied instead.
    EXPECT_EQ(kStandardIds, pIDs);
    // A user toolbar id has no defaults, so the query fails.
    EXPECT_FALSE(manager->GetDefaultToolBarButtons(0xE820, nCount, pIDs));
}

// The root node has no child for the manager. Because the frame has no toolbars yet, loading
// builds all four defined bars and still reports success.
TEST_F(ToolBarManagerFixture, LoadingSettingsWhenTheFrameHasNoToolbarsCreatesTheDefaults)
{
    DefineDefaults(*manager);
    VXPersistentNodePool pool;
    VXPersistentTreeNode* pRoot = pool.AddNode("Root", nullptr);
    ASSERT_TRUE(manager->LoadState(pRoot));
    EXPECT_EQ(4, static_cast<int>(manager->GetToolBars().size()));
    // No saved settings: the cool look is on for bars made from now on.
    EXPECT_TRUE(manager->IsCoolLook());
}

// Each setting is driven TRUE, FALSE, TRUE on two bars docked in different places. This checks
// that switching off also reaches the bars, and it leaves every setting on for the checks that
// follow.
TEST_F(ToolBarManagerFixture, EverySettingReachesEveryBarAndOnlyOnAChange)
{
    VXCustomToolBar* pOne = MakeBar({ID_SVC_CMD_A, ID_SVC_CMD_B});
    VXCustomToolBar* pTwo = MakeBar({ID_SVC_CMD_E}, kLeftDock);
    ASSERT_TRUE(pOne && pTwo);
    struct Case {
        const char* name;
        std::function<void(BOOL)> set;
        std::function<bool(VXCustomToolBar*)> shows;
    };
    const std::vector<Case> cases = {
        {"tooltips", [&](BOOL b) { manager->EnableToolTips(b); },
         [](VXCustomToolBar* p) { return (p->GetBarStyle() & CBRS_TOOLTIPS) != 0; }},
        {"fly-by", [&](BOOL b) { manager->EnableFlyBy(b); },
         [](VXCustomToolBar* p) { return (p->GetBarStyle() & CBRS_FLYBY) != 0; }},
        {"cool look", [&](BOOL b) { manager->EnableCoolLook(b, VXToolBarManager::kCoolLookBits); },
         [](VXCustomToolBar* p) { return (p->GetExBarStyle() & 0x300) == 0x300; }},
        {"large buttons", [&](BOOL b) { manager->EnableLargeButtons(b); },
         [](VXCustomToolBar* p) { return p->GetButton(0)->m_cx > 23 && !p->GetBmpMgr()->IsSmallImages(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (BOOL b : {TRUE, FALSE, TRUE}) {
            c.set(b);
            // EXPECT_EQ compares bools, so the BOOL is narrowed with != FALSE first.
            EXPECT_EQ(b != FALSE, c.shows(pOne));
            EXPECT_EQ(b != FALSE, c.shows(pTwo));
        }
    }
    // A setting handed again unchanged leaves a bar's own change alone.
    pOne->SetBarStyle(pOne->GetBarStyle() & ~CBRS_TOOLTIPS);
    // Tooltips were left TRUE by the loop, so this call is no change and must not touch pOne,
    // whose tooltips were cleared by hand.
    manager->EnableToolTips(TRUE);
    EXPECT_FALSE(pOne->GetBarStyle() & CBRS_TOOLTIPS);
    // Bars made later take the settings.
    VXCustomToolBar* pLater = manager->CreateUserToolBar();
    // Cool look (bits 0x300) and fly-by were both left on by the loop, and a bar made now must
    // start with them.
    EXPECT_EQ(static_cast<DWORD>(0x300), pLater->GetExBarStyle() & 0x300);
    EXPECT_TRUE(pLater->GetBarStyle() & CBRS_FLYBY);
}

// The settings go to the profile section "<name>-ToolBarManager" and to a child node of the tree
// root. Both copies are read back by fresh managers on the same frame.
TEST_F(ToolBarManagerFixture, SettingsSurviveAProfileAndATree)
{
    VXCustomToolBar* pBar = MakeBar({ID_SVC_CMD_A});
    ASSERT_NE(nullptr, pBar);
    manager->EnableToolTips(FALSE);
    manager->EnableCoolLook(TRUE);
    manager->EnableLargeButtons(TRUE);
    manager->SaveState("TbMgrTest");
    VXPersistentNodePool pool;
    VXPersistentTreeNode* pRoot = pool.AddNode("Root", nullptr);
    ASSERT_TRUE(manager->SaveState(&pool, pRoot));
    ASSERT_TRUE(manager->SaveState(&pool, pRoot));  // overwrites: one node
    EXPECT_EQ(1, pRoot->GetChildCount());
    // A null parent node is refused.
    EXPECT_FALSE(manager->SaveState(&pool, nullptr));

    VXToolBarManager fromProfile(frame);
    fromProfile.LoadState("TbMgrTest");
    EXPECT_FALSE(fromProfile.IsToolTips());
    EXPECT_TRUE(fromProfile.IsCoolLook());
    EXPECT_TRUE(fromProfile.IsLargeButtons());
    VXToolBarManager fromTree(frame);
    ASSERT_TRUE(fromTree.LoadState(pRoot));
    EXPECT_FALSE(fromTree.IsToolTips());
    EXPECT_TRUE(fromTree.IsCoolLook());
    EXPECT_TRUE(fromTree.IsLargeButtons());
    // The loading manager took the frame's bars over (the frame had bars: no defaults were made).
    EXPECT_EQ(&fromTree, pBar->m_pManager);
    EXPECT_EQ(fromTree.GetBmpMgr(), pBar->GetBmpMgr());
    manager->AttachToolBars();  // back to the fixture's manager before the others go

    // A tree without the manager's node turns the cool look on only for bars made later.
    manager->EnableCoolLook(FALSE);
    VXPersistentNodePool emptyPool;
    VXPersistentTreeNode* pEmpty = emptyPool.AddNode("Root", nullptr);
    ASSERT_TRUE(manager->LoadState(pEmpty));
    EXPECT_TRUE(manager->IsCoolLook());
    // Turning the cool look on from a tree that has no manager node does not restyle a bar that
    // already exists.
    EXPECT_EQ(0u, pBar->GetExBarStyle() & 0x300);
    // A null entry removes the whole profile section, so a run leaves nothing behind in the
    // profile.
    AfxGetApp()->WriteProfileString("TbMgrTest-ToolBarManager", nullptr, nullptr);
}

TEST_F(ToolBarManagerFixture, AVeryLongProfileNameGivesItsWholeSection)
{
    // 400 characters: the section name must keep all of them plus the suffix, not be cut short.
    const CString strLong(CString('p', 400));
    manager->EnableLargeButtons(TRUE);
    manager->SaveState(strLong);
    const CString strSection = strLong + "-ToolBarManager";
    EXPECT_EQ(1, static_cast<int>(AfxGetApp()->GetProfileInt(strSection, "LargeButtons", 0)));
    AfxGetApp()->WriteProfileString(strSection, nullptr, nullptr);
}

TEST_F(ToolBarManagerFixture, CustomizeModeEnablesTheFrameAndDisablesItsOtherWindowsUntilLeft)
{
    VXCustomToolBar* pBar = MakeBar({ID_SVC_CMD_A});
    ASSERT_NE(nullptr, pBar);
    HWND hClient = frame->m_hWndMDIClient;
    CWnd gone;
    ASSERT_TRUE(gone.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), frame, 3999));
    CWnd disabledBefore;
    ASSERT_TRUE(disabledBefore.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(0, 0, 5, 5), frame, 3998));

    frame->EnableWindow(FALSE);  // as a modal dialog does
    // Entering the mode enables the frame even though it was disabled, and disables the MDI client
    // and the frame's other child windows but not the toolbars.
    manager->EnterConfigMode();
    EXPECT_TRUE(manager->IsConfigMode());
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_FALSE(::IsWindowEnabled(hClient));
    EXPECT_FALSE(gone.IsWindowEnabled());
    EXPECT_TRUE(pBar->IsWindowEnabled());
    manager->EnterConfigMode();  // already in the mode: nothing

    // A window the manager disabled is destroyed while the mode is still on, so leaving has to
    // cope with a stale handle in its list; the list is expected to be empty afterwards.
    gone.DestroyWindow();
    manager->LeaveConfigMode();
    EXPECT_FALSE(manager->IsConfigMode());
    EXPECT_FALSE(frame->IsWindowEnabled());  // the dialog enables it when it closes
    EXPECT_TRUE(::IsWindowEnabled(hClient));
    // Only windows the manager itself disabled are enabled again; one disabled beforehand stays
    // disabled.
    EXPECT_FALSE(disabledBefore.IsWindowEnabled());
    EXPECT_EQ(0, manager->m_disabledWnds.GetSize());
    frame->EnableWindow(TRUE);
    disabledBefore.DestroyWindow();

    // The bars' config flag is set on existing bars and is also taken up by bars created while it
    // is on.
    manager->SetBarsConfigMode(TRUE);
    EXPECT_TRUE(pBar->IsConfigMode());
    EXPECT_TRUE(manager->CreateUserToolBar()->IsConfigMode());
    manager->SetBarsConfigMode(FALSE);
    EXPECT_FALSE(pBar->IsConfigMode());
}

TEST_F(ToolBarManagerFixture, TheFramesMenuBarIsMadeWithTheDefaultsAndTakesItsOwnTypeId)
{
    auto* pMenuBar = new VXMenuBar;
    pMenuBar->m_bAutoDelete = TRUE;  // goes with its window, and so with the frame
    frame->m_pMenuBar = pMenuBar;
    const UINT menuIds[] = {ID_SVC_CMD_A, ID_SVC_CMD_B};
    // GetMenuBarButtons is expected to return a copy, so the local array may go out of scope.
    manager->SetMenuBarButtons(2, menuIds);
    int nCount = 0;
    const UINT* pIDs = nullptr;
    manager->GetMenuBarButtons(nCount, pIDs);
    EXPECT_EQ(2, nCount);
    EXPECT_NE(menuIds, pIDs);  // its own copy
    DefineDefaults(*manager);
    manager->AttachToolBars();
    harness::PumpUntilIdle();

    ASSERT_NE(nullptr, pMenuBar->GetSafeHwnd());
    // The menu bar is created during AttachToolBars with VX_MENUBAR_ID, the title "Menu bar" and
    // the top dock.
    EXPECT_EQ(static_cast<int>(VX_MENUBAR_ID), pMenuBar->GetDlgCtrlID());
    EXPECT_STREQ("Menu bar", WindowTextOf(pMenuBar));
    EXPECT_EQ(frame->GetControlBar(kTopDock), pMenuBar->m_pDockBar);
    EXPECT_EQ(VXToolBarManager::kMenuBarTypeID, manager->GetBarTypeID(pMenuBar));
    EXPECT_EQ(VXToolBarManager::kCustomToolBarTypeID, manager->GetBarTypeID(manager->FindToolBar(kStandardBar)));
    // Five bars: the four defaults plus the menu bar, which carries its own type id.
    EXPECT_EQ(5, static_cast<int>(manager->GetToolBars().size()));
    // A saved record of the menu bar finds its window made already.
    VXControlBarInfo info;
    info.m_dwBarTypeID = VXToolBarManager::kMenuBarTypeID;
    info.m_nBarID = VX_MENUBAR_ID;
    // A null result means no second window is made for the menu bar.
    EXPECT_EQ(nullptr, manager->CreateControlBar(&info));
}
