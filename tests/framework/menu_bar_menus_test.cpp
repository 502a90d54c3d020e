// The menu bar with the buttons of all its menus at once (SetMenus): the button map's command ids, switching
// by menu bits, the control-bar child frames' id, the 33rd menu refused and ids it was not given.
#include "MenuBarFixture.h"
#include "services_test_ids.h"

TEST_F(MenuBarFixture, AllMenusItemsShowUntilASwitchShowsOneMenusByItsBit)
{
    ASSERT_TRUE(bar.SetMenus(2, IDR_SVC_FIVE, IDR_SVC_FOUR));
    EXPECT_EQ(0xFFFFFFFFu, bar.GetShownMenuBits());
    ASSERT_EQ(9, bar.GetButtonCount());
    EXPECT_EQ(9u, ShownButtons(bar).size());
    EXPECT_EQ(0x80000001u, bar.GetItemID(0));
    EXPECT_EQ(0x80000009u, bar.GetItemID(8));
    EXPECT_EQ(static_cast<DWORD>(VX_MENU_BUTTON_STYLE), bar.GetButtonStyle(0) & VX_MENU_BUTTON_STYLE);

    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_FOUR));
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_FOUR), bar.GetCurrentMenuID());
    EXPECT_EQ(2u, bar.GetShownMenuBits());
    EXPECT_EQ((std::vector<std::string>{"File", "Lap", "Window", "Help"}), Texts(bar));
    EXPECT_EQ((std::vector<UINT>{0x80000006, 0x80000007, 0x80000008, 0x80000009}), Commands(bar));
    // Each button asks for its own menu's popup by resource id and position.
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_FOUR), MenuButton(bar, 5)->m_nMenuID);
    EXPECT_EQ(0, MenuButton(bar, 5)->m_nSubMenu);
    EXPECT_EQ(3, MenuButton(bar, 8)->m_nSubMenu);
    EXPECT_EQ(6, bar.FindMnemonic('L'));
    EXPECT_EQ(-1, bar.FindMnemonic('r'));  // FIVE's Run is hidden

    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_FIVE));
    EXPECT_EQ((std::vector<std::string>{"File", "Edit", "View", "Run", "Help"}), Texts(bar));
    EXPECT_EQ(3, bar.FindMnemonic('r'));
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_FIVE), MenuButton(bar, 0)->m_nMenuID);
    // The bar is as wide as the shown items only.
    const CSize szFive = bar.CalcFixedLayout(FALSE, TRUE);
    bar.SetMenu(0xFFFFFFFF, TRUE);
    EXPECT_GT(bar.CalcFixedLayout(FALSE, TRUE).cx, szFive.cx);
}

TEST_F(MenuBarFixture, AnIdNotSetIsRefusedAndLeavesTheItemsAsTheyWere)
{
    ASSERT_TRUE(bar.SetMenus(2, IDR_SVC_FIVE, IDR_SVC_FOUR));
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_FOUR));
    CAssertHookScope hook(AfxDefaultAssertHook);
    const long nAsserts = AfxGetAssertFailureCount();
    EXPECT_FALSE(bar.SwitchMenu(IDR_SVC_MENU));  // a readable menu, but not one of the bar's
    EXPECT_EQ(nAsserts + 1, AfxGetAssertFailureCount());
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_FOUR), bar.GetCurrentMenuID());
    EXPECT_EQ(4u, ShownButtons(bar).size());
}

TEST_F(MenuBarFixture, MenusWithoutAnyItemGiveFalseAndKeepTheBarsItems)
{
    ASSERT_TRUE(bar.SetMenus(1, IDR_SVC_FOUR));
    CAssertHookScope hook(AfxDefaultAssertHook);
    EXPECT_FALSE(bar.SetMenus(1, IDR_SVC_NOSUCHMENU));
    EXPECT_EQ(4, bar.GetButtonCount());
    EXPECT_FALSE(bar.SetMenus(0, 0));
}

TEST_F(MenuBarFixture, The33rdMenuGetsNoBitAndSwitchingToItIsRefused)
{
    // MENU2 read last is the 33rd menu; FOUR read 32nd has the top bit.
    std::vector<UINT> ids(33, IDR_SVC_FOUR);
    ids.back() = IDR_SVC_MENU2;
    ASSERT_TRUE(bar.SetMenusFrom(static_cast<int>(ids.size()), ids.data()));
    DWORD dwBit = 1;
    ASSERT_TRUE(bar.GetMenuBit(IDR_SVC_MENU2, dwBit));
    EXPECT_EQ(0u, dwBit);
    EXPECT_TRUE(bar.SwitchMenu(IDR_SVC_FOUR));
    EXPECT_EQ(0x80000000u, bar.GetShownMenuBits());
    EXPECT_EQ((std::vector<std::string>{"File", "Lap", "Window", "Help"}), Texts(bar));
    const long nAsserts = AfxGetAssertFailureCount();
    EXPECT_FALSE(bar.SwitchMenu(IDR_SVC_MENU2));
    EXPECT_EQ(nAsserts, AfxGetAssertFailureCount());
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_FOUR), bar.GetCurrentMenuID());
    EXPECT_EQ((std::vector<std::string>{"File", "Lap", "Window", "Help"}), Texts(bar));
    // Its button is there, hidden under every mask.
    bar.SetMenu(0xFFFFFFFF, FALSE);
    EXPECT_TRUE(bar.GetButton(bar.GetButtonCount() - 1)->HasStyle(VXTBS_HIDDEN));
}

TEST_F(MenuBarFixture, TheControlBarChildFramesIdWithoutAMenuShowsTheMainFramesMenu)
{
    const UINT kChildID = VXMenuBar::kControlBarChildMenuID;
    ASSERT_TRUE(bar.SetMenus(3, IDR_SVC_FIVE, IDR_SVC_MENU, IDR_SVC_FOUR));
    CWinApp* pApp = AfxGetApp();
    CWnd* pOldMain = pApp->m_pMainWnd;
    auto* pMain = new CFrameWnd;
    ASSERT_TRUE(pMain->LoadFrame(IDR_SVC_MENU, WS_OVERLAPPEDWINDOW));
    pApp->m_pMainWnd = pMain;
    EXPECT_TRUE(bar.SwitchMenu(kChildID));
    EXPECT_EQ(kChildID, bar.GetCurrentMenuID());
    EXPECT_EQ(2u, bar.GetShownMenuBits());
    EXPECT_EQ((std::vector<std::string>{"File", "Edit", "Go"}), Texts(bar));
    EXPECT_EQ(0x80000006u, Commands(bar).front());
    pApp->m_pMainWnd = pOldMain;
    pMain->DestroyWindow();
    harness::PumpUntilIdle();
}
