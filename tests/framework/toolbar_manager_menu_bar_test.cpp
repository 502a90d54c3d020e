// The toolbar manager's menu bar defaults read from menu resources: the manager's own button map, the
// default button ids, no menu bar, and the menus' bits replaced.
#include "ToolBarManagerFixture.h"
#include "MenuBarFixture.h"
#include "menus/VXMenuBar.h"
#include "toolbars/VXToolBarMenuButton.h"

TEST_F(ToolBarManagerFixture, LoadMenuBarKeepsTheMapAndMakesItsIdsTheMenuBarsDefaults)
{
    auto* pMenuBar = new VXMenuBar;
    pMenuBar->m_bAutoDelete = TRUE;  // never created here: deleted below
    frame->m_pMenuBar = pMenuBar;
    ASSERT_TRUE(manager->LoadMenuBar(2, IDR_SVC_FOUR, IDR_SVC_MENU2));

    int nCount = 0;
    const UINT* pIDs = nullptr;
    manager->GetMenuBarButtons(nCount, pIDs);
    ASSERT_EQ(5, nCount);
    EXPECT_EQ((std::vector<UINT>{0x80000001, 0x80000002, 0x80000003, 0x80000004, 0x80000005}),
              std::vector<UINT>(pIDs, pIDs + nCount));
    const VXButtonMapEntry* pMap = manager->GetOwnedButtonMap();
    ASSERT_EQ(5, VXMenuButtonMapLength(pMap));
    EXPECT_EQ(&VXToolBarMenuButton::classVXToolBarMenuButton, pMap[4].pButtonClass);
    EXPECT_EQ(static_cast<DWORD_PTR>(IDR_SVC_MENU2), pMap[4].params[0]);
    EXPECT_STREQ("&Chart", reinterpret_cast<LPCTSTR>(pMap[4].params[2]));
    EXPECT_EQ(2u, pMap[4].params[3]);
    EXPECT_EQ((VXMenuBitMap{{IDR_SVC_FOUR, 1}, {IDR_SVC_MENU2, 2}}), manager->GetMenuBarBits());

    // Loading again replaces map, labels and defaults; menus without items change nothing.
    ASSERT_TRUE(manager->LoadMenuBar(1, IDR_SVC_MENU2));
    manager->GetMenuBarButtons(nCount, pIDs);
    EXPECT_EQ(1, nCount);
    EXPECT_STREQ("&Chart", reinterpret_cast<LPCTSTR>(manager->GetOwnedButtonMap()[0].params[2]));
    {
        CAssertHookScope hook(AfxDefaultAssertHook);
        EXPECT_FALSE(manager->LoadMenuBar(1, IDR_SVC_NOSUCHMENU));
    }
    EXPECT_EQ(1, VXMenuButtonMapLength(manager->GetOwnedButtonMap()));

    const VXToolBarManager::MenuBarBit pairs[] = {{IDR_SVC_FIVE, 4}, {IDR_SVC_MENU, 8}};
    manager->SetMenuBarMap(pairs, 2);
    EXPECT_EQ((VXMenuBitMap{{IDR_SVC_FIVE, 4}, {IDR_SVC_MENU, 8}}), manager->GetMenuBarBits());

    frame->m_pMenuBar = nullptr;
    delete pMenuBar;
}

TEST_F(ToolBarManagerFixture, LoadMenuBarWithoutAMenuBarIsAssertedAndRefused)
{
    CAssertHookScope hook(AfxDefaultAssertHook);
    const long nAsserts = AfxGetAssertFailureCount();
    EXPECT_FALSE(manager->LoadMenuBar(1, IDR_SVC_FOUR));
    EXPECT_EQ(nAsserts + 1, AfxGetAssertFailureCount());
    EXPECT_EQ(nullptr, manager->GetOwnedButtonMap());
}

TEST_F(ToolBarManagerFixture, TheManagersMenuBarIsFilledFromLoadMenuBarSwitchedByItsBitsAndResetToIt)
{
    VXMenuBar* pMenuBar = AttachLoadedMenuBar();
    ASSERT_NE(nullptr, pMenuBar->GetSafeHwnd());
    ASSERT_EQ(9, pMenuBar->GetButtonCount());
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(0x80000001u + i, pMenuBar->GetItemID(i));
        EXPECT_EQ(&VXToolBarMenuButton::classVXToolBarMenuButton, pMenuBar->GetButton(i)->GetButtonClass());
    }
    EXPECT_EQ(manager->GetBmpMgr(), pMenuBar->GetBmpMgr());

    // The menus' bits are the manager's.
    ASSERT_TRUE(pMenuBar->SwitchMenu(IDR_SVC_FOUR));
    EXPECT_EQ((std::vector<std::string>{"File", "Lap", "Window", "Help"}), Texts(*pMenuBar));

    // Customised, then reset: the manager's buttons again, the same menu shown.
    ASSERT_TRUE(pMenuBar->RemoveButton(5));
    ASSERT_TRUE(pMenuBar->InsertButton(0, 0x80000009));
    EXPECT_EQ((std::vector<std::string>{"Help", "Lap", "Window", "Help"}), Texts(*pMenuBar));
    pMenuBar->ResetButtons(FALSE);
    ASSERT_EQ(9, pMenuBar->GetButtonCount());
    EXPECT_EQ((std::vector<std::string>{"File", "Lap", "Window", "Help"}), Texts(*pMenuBar));

    // The user's own menu bar (as the manager keeps it) is what a reset brings back.
    const UINT userIds[] = {0x80000009, 0x80000002, 0x80000006};
    manager->SetMenuBarButtons(3, userIds);
    pMenuBar->ResetButtons(TRUE);
    ASSERT_EQ(3, pMenuBar->GetButtonCount());
    EXPECT_EQ((std::vector<std::string>{"Help", "File"}), Texts(*pMenuBar));
    EXPECT_TRUE(pMenuBar->GetButton(1)->HasStyle(VXTBS_HIDDEN));
}
