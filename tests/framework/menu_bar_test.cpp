// Menu bars: switching between menus by resource id and remembering the id, and the MDI menu bar's
// buttons for a maximised child window.
#include "classlib/win/MDI.h"
#include "harness/Harness.h"
#include "MenuBarFixture.h"
#include "menus/VXMenuBarFeature.h"
#include "services_test_ids.h"
#include "TimedScript.h"

#include <gtest/gtest.h>

TEST_F(MenuBarFixture, SwitchingShowsTheMenusItemsAndRemembersItsId)
{
    EXPECT_EQ(0u, bar.GetCurrentMenuID());
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU));
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_MENU), bar.GetCurrentMenuID());
    EXPECT_EQ((std::vector<std::string>{"File", "Edit", "Go"}), Texts(bar));
    const HMENU hFirst = bar.GetCurrentMenu();

    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU2));
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_MENU2), bar.GetCurrentMenuID());
    EXPECT_EQ((std::vector<std::string>{"Chart"}), Texts(bar));

    // The menu of an id is loaded once and shown again.
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU));
    EXPECT_EQ(hFirst, bar.GetCurrentMenu());
}

TEST_F(MenuBarFixture, AnIdWithoutAMenuChangesNothing)
{
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU2));
    for (UINT nID : {static_cast<UINT>(IDR_SVC_NOSUCHMENU), 0u, static_cast<UINT>(-1)}) {
        EXPECT_FALSE(bar.SwitchMenu(nID)) << nID;
        EXPECT_EQ(static_cast<UINT>(IDR_SVC_MENU2), bar.GetCurrentMenuID());
        EXPECT_EQ((std::vector<std::string>{"Chart"}), Texts(bar));
    }
}

TEST_F(MenuBarFixture, ARegisteredMenuIsShownInPlaceOfTheResource)
{
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_STRING, 1, "&Zeta");
    ::AppendMenu(hMenu, MF_STRING, 2, "E&ta");
    bar.RegisterMenu(IDR_SVC_MENU, hMenu);
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU));
    EXPECT_EQ(hMenu, bar.GetCurrentMenu());
    EXPECT_EQ((std::vector<std::string>{"Zeta", "Eta"}), Texts(bar));
    bar.RegisterMenu(IDR_SVC_MENU, nullptr);
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU));
    EXPECT_EQ((std::vector<std::string>{"File", "Edit", "Go"}), Texts(bar));
    ::DestroyMenu(hMenu);
}

TEST_F(MenuBarFixture, ItemsSitSideBySideAndTheBarIsAsWideAsThem)
{
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU));
    const CSize sizeThree = bar.CalcFixedLayout(FALSE, TRUE);
    EXPECT_EQ(bar.GetItemRect(0).right, bar.GetItemRect(1).left);
    EXPECT_EQ(bar.GetItemRect(1).right, bar.GetItemRect(2).left);
    EXPECT_GT(bar.GetItemRect(0).Width(), 0);
    EXPECT_GE(sizeThree.cx, bar.GetItemRect(2).right - bar.GetItemRect(0).left);
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU2));
    EXPECT_LT(bar.CalcFixedLayout(FALSE, TRUE).cx, sizeThree.cx);
}

TEST(MenuBarFeature, TheFeatureKeepsTheMenuBarItWasGivenBeforeJoining)
{
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Feature", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    VXMenuBar bar;
    VXMenuBarFeature feature;
    EXPECT_TRUE(feature.IsCustomCheckMarks());
    feature.SetMenuBar(&bar);
    EXPECT_EQ(&bar, feature.GetMenuBar());
    EXPECT_TRUE(feature.PlugIn(frame));
    EXPECT_TRUE(feature.IsKindOf(RUNTIME_CLASS(VXBmpMenuPlugIn)));
    frame->DestroyWindow();
    harness::PumpUntilIdle();
}

// ---- the MDI menu bar ----

namespace {

struct MDIMenuBarFixture : ::testing::Test {
    CMDIFrameWnd* frame = nullptr;
    VXMDIMenuBar bar;
    CMDIChildWnd* child = nullptr;

    void SetUp() override
    {
        frame = new CMDIFrameWnd;
        ASSERT_TRUE(frame->LoadFrame(IDR_SVC_MENU, WS_OVERLAPPEDWINDOW));
        ASSERT_TRUE(bar.Create(frame, "Menu", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kMenuBarID));
        frame->ShowWindow(SW_SHOWNORMAL);
        child = new CMDIChildWnd;
        ASSERT_TRUE(child->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  CFrameWnd::rectDefault, frame));
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
};

}  // namespace

TEST_F(MDIMenuBarFixture, ButtonsShowOnlyForAMaximisedChildAndReportEachChange)
{
    EXPECT_FALSE(bar.UpdateChildButtons(FALSE));  // a child that is not maximised: still hidden
    EXPECT_FALSE(bar.HasChildButtons());

    child->MDIMaximize();
    EXPECT_TRUE(bar.UpdateChildButtons(FALSE));
    EXPECT_TRUE(bar.HasChildButtons());
    EXPECT_EQ(static_cast<DWORD>(WS_MINIMIZEBOX | WS_MAXIMIZEBOX), bar.GetChildStyle());
    EXPECT_FALSE(bar.UpdateChildButtons(FALSE));  // nothing new

    EXPECT_TRUE(bar.UpdateChildButtons(TRUE));  // hidden on request
    EXPECT_FALSE(bar.HasChildButtons());
    EXPECT_TRUE(bar.UpdateChildButtons(FALSE));

    child->MDIRestore();
    EXPECT_TRUE(bar.UpdateChildButtons(FALSE));
    EXPECT_FALSE(bar.HasChildButtons());
}

TEST_F(MDIMenuBarFixture, TheButtonsFollowTheChildsStylesAndAChildWithoutSystemMenuHasNone)
{
    child->MDIMaximize();
    ASSERT_TRUE(bar.UpdateChildButtons(FALSE));
    child->ModifyStyle(WS_MINIMIZEBOX, 0);
    EXPECT_TRUE(bar.UpdateChildButtons(FALSE));
    EXPECT_EQ(static_cast<DWORD>(WS_MAXIMIZEBOX), bar.GetChildStyle());

    child->ModifyStyle(WS_SYSMENU, 0);
    EXPECT_TRUE(bar.UpdateChildButtons(FALSE));
    EXPECT_FALSE(bar.HasChildButtons());
}

TEST_F(MDIMenuBarFixture, ClicksOnTheChildsButtonsActOnTheChildAndInactiveOnesDoNothing)
{
    const struct {
        DWORD dwRemoved;  // styles taken from the child
        int nButton;
        bool bMaximised;  // afterwards
        bool bAlive;
        bool bActive;
    } cases[] = {
        {0, 1, false, true, true},                // restore
        {0, 0, false, true, true},                // minimise
        {WS_MAXIMIZEBOX, 1, false, true, true},   // restore needs no maximise box
        {WS_MINIMIZEBOX, 1, true, true, false},   // restore without a minimise box is inactive
        {WS_MINIMIZEBOX, 0, true, true, false},   // minimise without a minimise box is inactive
        {WS_MINIMIZEBOX, 2, false, false, true},  // close
    };
    for (const auto& c : cases) {
        HWND hChild = child->m_hWnd;
        child->ModifyStyle(0, WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
        child->MDIMaximize();
        child->ModifyStyle(c.dwRemoved, 0);
        bar.UpdateChildButtons(FALSE);
        frame->RecalcLayout();
        ASSERT_TRUE(bar.HasChildButtons());
        const CPoint pt = bar.GetChildButtonRect(c.nButton).CenterPoint();
        EXPECT_EQ(c.bActive ? c.nButton : -1, bar.ChildButtonHitTest(pt));
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        harness::PumpUntilIdle();
        EXPECT_EQ(c.bAlive, ::IsWindow(hChild) != FALSE) << c.nButton;
        if (c.bAlive)
            EXPECT_EQ(c.bMaximised, ::IsZoomed(hChild) != FALSE) << c.nButton;
        if (::IsIconic(hChild))
            child->MDIRestore();
    }
}

TEST_F(MDIMenuBarFixture, AClickOnTheChildsIconDropsItsSystemMenuUnderTheIcon)
{
    child->MDIMaximize();
    ASSERT_TRUE(bar.UpdateChildButtons(FALSE));
    frame->RecalcLayout();
    CRect rcPopup;
    TimedScript script;
    script.Then(40, [&] {
        if (HWND hPopup = ::FindWindow("#32768", nullptr))
            ::GetWindowRect(hPopup, &rcPopup);
        ::EndMenu();
    });
    script.Start();
    CRect rcIcon = bar.GetChildIconRect();
    const CPoint pt = rcIcon.CenterPoint();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    bar.ClientToScreen(&rcIcon);
    EXPECT_EQ(rcIcon.left, rcPopup.left);
    EXPECT_EQ(rcIcon.bottom, rcPopup.top);
    EXPECT_EQ(static_cast<UINT>(SC_CLOSE), ::GetMenuDefaultItem(::GetSystemMenu(child->m_hWnd, FALSE), FALSE, 0));
}

TEST_F(MDIMenuBarFixture, TheButtonsWidenTheBar)
{
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU));
    const int cxPlain = bar.CalcFixedLayout(FALSE, TRUE).cx;
    child->MDIMaximize();
    ASSERT_TRUE(bar.UpdateChildButtons(FALSE));
    EXPECT_GT(bar.CalcFixedLayout(FALSE, TRUE).cx, cxPlain + 3 * ::GetSystemMetrics(SM_CYMENUSIZE) - 1);
    EXPECT_GT(bar.GetItemRect(0).left, 0);  // the child's icon comes first
}

TEST_F(MenuBarFixture, ABarTakesThirtyTwoMenusAndRefusesTheNext)
{
    std::vector<HMENU> menus;
    for (int i = 0; i < VXMenuBar::kMaxMenus + 1; ++i) {
        menus.push_back(::CreateMenu());
        ::AppendMenu(menus.back(), MF_STRING, 1, "&One");
    }
    // The bar's own resource menus count as well.
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU));
    for (int i = 0; i < VXMenuBar::kMaxMenus - 1; ++i)
        EXPECT_TRUE(bar.RegisterMenu(5000 + i, menus[i])) << i;
    EXPECT_FALSE(bar.RegisterMenu(6000, menus[VXMenuBar::kMaxMenus]));
    EXPECT_FALSE(bar.SwitchMenu(6000));
    EXPECT_FALSE(bar.SwitchMenu(IDR_SVC_MENU2));  // a 33rd resource menu is not loaded
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_MENU), bar.GetCurrentMenuID());
    // Ids already held can be switched to and registered again; a freed place takes a new one.
    EXPECT_TRUE(bar.RegisterMenu(5000, menus[VXMenuBar::kMaxMenus - 1]));
    EXPECT_TRUE(bar.SwitchMenu(5000 + VXMenuBar::kMaxMenus - 2));
    bar.RegisterMenu(5001, nullptr);
    EXPECT_TRUE(bar.RegisterMenu(6000, menus[VXMenuBar::kMaxMenus]));
    EXPECT_TRUE(bar.SwitchMenu(6000));
    for (int i = 0; i < VXMenuBar::kMaxMenus + 1; ++i)
        bar.RegisterMenu(5000 + i, nullptr);
    bar.RegisterMenu(6000, nullptr);
    for (HMENU hMenu : menus)
        ::DestroyMenu(hMenu);
}

TEST_F(MenuBarFixture, TheControlBarChildFramesIdShowsTheMainFramesMenuWhenNoneIsRegisteredForIt)
{
    const UINT kChildID = VXMenuBar::kControlBarChildMenuID;
    CWinApp* pApp = AfxGetApp();
    CWnd* pOldMain = pApp->m_pMainWnd;
    // No main window: nothing to show, and nothing changes.
    pApp->m_pMainWnd = nullptr;
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU2));
    EXPECT_FALSE(bar.SwitchMenu(kChildID));
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_MENU2), bar.GetCurrentMenuID());

    auto* pMain = new CFrameWnd;
    ASSERT_TRUE(pMain->LoadFrame(IDR_SVC_MENU, WS_OVERLAPPEDWINDOW));
    pApp->m_pMainWnd = pMain;
    EXPECT_TRUE(bar.SwitchMenu(kChildID));
    EXPECT_EQ(kChildID, bar.GetCurrentMenuID());
    EXPECT_EQ((std::vector<std::string>{"File", "Edit", "Go"}), Texts(bar));

    // A menu registered under the id is its own.
    HMENU hOwn = ::CreateMenu();
    ::AppendMenu(hOwn, MF_STRING, 1, "&Own");
    ASSERT_TRUE(bar.RegisterMenu(kChildID, hOwn));
    EXPECT_TRUE(bar.SwitchMenu(kChildID));
    EXPECT_EQ(std::vector<std::string>{"Own"}, Texts(bar));
    bar.RegisterMenu(kChildID, nullptr);
    ::DestroyMenu(hOwn);

    pApp->m_pMainWnd = pOldMain;
    pMain->DestroyWindow();
}

TEST_F(MenuBarFixture, AFloatingMenuBarHasNoCloseBoxOnItsFloatingFrame)
{
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar);
    // Another bar floated the same way keeps its close box: only the menu bar's is taken away.
    VXControlBar other;
    ASSERT_TRUE(other.Create(frame, "Other", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kMenuBarID + 1));
    other.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&other);
    for (CControlBar* pBar : {static_cast<CControlBar*>(&bar), static_cast<CControlBar*>(&other)})
        frame->FloatControlBar(pBar, CPoint(60, 60), CBRS_ALIGN_TOP);
    ASSERT_TRUE(bar.IsFloating());
    CFrameWnd* pFloating = bar.GetParentFrame();
    ASSERT_NE(frame, pFloating);
    EXPECT_FALSE(pFloating->GetStyle() & WS_SYSMENU);
    ASSERT_TRUE(other.IsFloating());
    EXPECT_TRUE(other.GetParentFrame()->GetStyle() & WS_SYSMENU);
}

TEST_F(MenuBarFixture, ASettingChangeMeasuresTheItemsWithTheNewMenuFont)
{
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU));
    const int cxBefore = bar.GetItemRect(0).Width();
    NONCLIENTMETRICS saved = {};
    saved.cbSize = sizeof(saved);
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(saved), &saved, 0));
    NONCLIENTMETRICS larger = saved;
    larger.lfMenuFont.lfHeight = saved.lfMenuFont.lfHeight < 0 ? saved.lfMenuFont.lfHeight * 2 : -24;
    ASSERT_TRUE(::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(larger), &larger, 0));
    bar.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    const int cxLarger = bar.GetItemRect(0).Width();
    ::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(saved), &saved, 0);
    bar.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    EXPECT_GT(cxLarger, cxBefore);
    EXPECT_EQ(cxBefore, bar.GetItemRect(0).Width());
}
