// Menu bars: a customisable toolbar of menu buttons switched by menu bits, inserted into and reset, and the
// MDI menu bar's icon and frame buttons for a maximised child window.
#include "classlib/win/MDI.h"
#include "harness/Harness.h"
#include "MenuBarFixture.h"
#include "menus/VXMDIMenuButtons.h"
#include "docking/VXControlBarInfo.h"
#include "toolbars/VXCustomToolBarInfoEx.h"
#include "menus/VXMenuBarFeature.h"
#include "services_test_ids.h"
#include "TimedScript.h"

#include <gtest/gtest.h>

// Giving the bar two menus shows every item of both, four in all, until a switch shows only the
// chosen menu's items, here MENU2's single Chart.
TEST_F(MenuBarFixture, TheBarIsACustomisableToolbarOfMenuButtonsOnARowOfItsOwn)
{
    ASSERT_TRUE(bar.SetMenus(2, IDR_SVC_MENU, IDR_SVC_MENU2));
    EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(VXCustomToolBar)));
    EXPECT_TRUE(bar.IsCoolLook());
    EXPECT_TRUE(bar.GetExBarStyle() & CBRS_EX_OWNROW);
    EXPECT_TRUE(bar.GetBarStyle() & CBRS_HIDE_INPLACE);
    ASSERT_EQ(4, bar.GetButtonCount());
    EXPECT_EQ((std::vector<std::string>{"File", "Edit", "Go", "Chart"}), Texts(bar));
    for (int i = 0; i < 4; ++i) {
        // Each of the four items became a trackable VXToolBarMenuButton, so pressing one can drop
        // down its menu's popup.
        EXPECT_EQ(&VXToolBarMenuButton::classVXToolBarMenuButton, bar.GetButton(i)->GetButtonClass()) << i;
        EXPECT_TRUE(bar.GetButton(i)->IsTrackable()) << i;
    }
    // Labels take the system's menu font.
    EXPECT_NE(bar.GetDefaultFont(), bar.GetTextFont());
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_MENU2));
    EXPECT_EQ((std::vector<std::string>{"Chart"}), Texts(bar));
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_MENU2), bar.GetCurrentMenuID());
}

TEST_F(MenuBarFixture, WithoutMenusSetEverySwitchIsRefused)
{
    // The refused switch raises an assertion, which this empty hook swallows so that only the
    // return value and the untouched state are checked.
    CAssertHookScope hook([](LPCSTR, int, LPCSTR) {});
    EXPECT_FALSE(bar.SwitchMenu(IDR_SVC_MENU));
    EXPECT_EQ(0u, bar.GetCurrentMenuID());
    EXPECT_EQ(0, bar.GetButtonCount());
}

// With FOUR shown, an inserted button stays hidden if its id comes from FIVE's part of the map and
// shows if it comes from FOUR's part.
TEST_F(MenuBarFixture, AnInsertedButtonOfAHiddenMenuStaysHidden)
{
    ASSERT_TRUE(bar.SetMenus(2, IDR_SVC_FIVE, IDR_SVC_FOUR));
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_FOUR));
    const struct {
        UINT nID;
        bool bHidden;
    } cases[] = {{0x80000001, true}, {0x80000006, false}, {0x80000009, false}, {0x80000005, true}};
    for (const auto& c : cases) {
        // Every insert goes to position 0, so the buttons end up in the reverse order of the
        // cases.
        ASSERT_TRUE(bar.InsertButton(0, c.nID));
        EXPECT_EQ(c.nID, bar.GetItemID(0));
        EXPECT_EQ(c.bHidden, bar.GetButton(0)->HasStyle(VXTBS_HIDDEN) != FALSE) << std::hex << c.nID;
    }
    // There are 9 map buttons and 4 inserted ones. At the front, in order, are 5 (hidden), 9
    // (Help), 6 (File) and 1 (hidden), so the labels shown are Help and File, then FOUR's own
    // four.
    EXPECT_EQ(13, bar.GetButtonCount());
    EXPECT_EQ((std::vector<std::string>{"Help", "File", "File", "Lap", "Window", "Help"}), Texts(bar));
}

TEST_F(MenuBarFixture, ResetButtonsBringsBackTheMapsButtonsWithTheShownMenu)
{
    ASSERT_TRUE(bar.SetMenus(2, IDR_SVC_FIVE, IDR_SVC_FOUR));
    ASSERT_TRUE(bar.SwitchMenu(IDR_SVC_FOUR));
    // Customised: two buttons gone, one copied to the front.
    ASSERT_TRUE(bar.RemoveButton(6));
    // Removing index 6 first leaves indices 0 to 5 where they were, so the second removal still
    // takes the first button: 9 becomes 8, then 7, and the insert brings it back to 8.
    ASSERT_TRUE(bar.RemoveButton(0));
    ASSERT_TRUE(bar.InsertButton(0, 0x80000009));
    ASSERT_EQ(8, bar.GetButtonCount());
    // Resetting rebuilds all nine map buttons in id order and keeps the current menu's bit. It
    // does not fall back to showing every menu.
    bar.ResetButtons(FALSE);
    ASSERT_EQ(9, bar.GetButtonCount());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(0x80000001u + i, bar.GetItemID(i));
    EXPECT_EQ(2u, bar.GetShownMenuBits());
    EXPECT_EQ((std::vector<std::string>{"File", "Lap", "Window", "Help"}), Texts(bar));
}

// Custom check marks are on from construction, and a menu bar set before PlugIn is still the one
// the feature holds once it has joined the frame.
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
    // The frame is destroyed and messages are pumped, so its teardown finishes inside this test.
    frame->DestroyWindow();
    harness::PumpUntilIdle();
}

// ---- the MDI menu bar ----

namespace {

// Each test starts from an MDI frame whose menu bar holds IDR_SVC_MENU's three items and an open
// child that is not maximised. The bar adds an icon button before the items and a frame-buttons
// button after them, five buttons in all.
struct MDIMenuBarFixture : ::testing::Test {
    CMDIFrameWnd* frame = nullptr;
    VXMDIMenuBar bar;
    CMDIChildWnd* child = nullptr;

    void SetUp() override
    {
        frame = new CMDIFrameWnd;
        ASSERT_TRUE(frame->LoadFrame(IDR_SVC_MENU, WS_OVERLAPPEDWINDOW));
        ASSERT_TRUE(bar.Create(frame, "Menu", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kMenuBarID));
        ASSERT_TRUE(bar.SetMenus(1, IDR_SVC_MENU));
        frame->ShowWindow(SW_SHOWNORMAL);
        child = new CMDIChildWnd;
        ASSERT_TRUE(child->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                                  frame));
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
    // Counts as shown only when both the first button (the icon) and the last (the frame buttons)
    // are visible.
    BOOL Shown() const
    {
        return !bar.GetButton(0)->HasStyle(VXTBS_HIDDEN) &&
               !bar.GetButton(bar.GetButtonCount() - 1)->HasStyle(VXTBS_HIDDEN);
    }
};

}  // namespace

TEST_F(MDIMenuBarFixture, TheIconComesFirstAndTheFrameButtonsLastShownOnlyForAMaximisedChild)
{
    ASSERT_EQ(5, bar.GetButtonCount());
    EXPECT_EQ(&bar.IconButton(), bar.GetButton(0));
    EXPECT_EQ(&bar.FrameButtons(), bar.GetButton(4));
    EXPECT_EQ(VX_MDI_BUTTON_ID, bar.GetItemID(0));
    EXPECT_EQ(VXTBT_MENUBAR_FIRST, bar.GetButton(0)->m_nType);
    EXPECT_EQ(VXTBT_MENUBAR_LAST, bar.GetButton(4)->m_nType);
    EXPECT_FALSE(bar.GetButton(0)->CanDrag());
    EXPECT_FALSE(bar.GetButton(4)->CanDrag());
    // UpdateMDIButtons returns TRUE only when it changed what is shown. For a restored child
    // nothing changes, so the result is FALSE.
    EXPECT_FALSE(bar.UpdateMDIButtons(FALSE));  // a child that is not maximised: still hidden
    EXPECT_FALSE(Shown());

    child->MDIMaximize();
    EXPECT_TRUE(bar.UpdateMDIButtons(FALSE));
    EXPECT_TRUE(Shown());
    // The frame buttons copy the maximised child's system-menu, minimise and maximise styles.
    EXPECT_EQ(static_cast<DWORD>(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), bar.FrameButtons().m_dwChildStyle);
    EXPECT_FALSE(bar.UpdateMDIButtons(FALSE));  // nothing new
    // Passing TRUE hides the two buttons even while the child is still maximised, and that counts
    // as a change.
    EXPECT_TRUE(bar.UpdateMDIButtons(TRUE));    // hidden on request
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(bar.UpdateMDIButtons(FALSE));

    // Replacing, resetting and emptying the buttons keeps the two at the ends and never deletes them.
    bar.ResetButtons(TRUE);
    ASSERT_EQ(5, bar.GetButtonCount());
    EXPECT_EQ(&bar.IconButton(), bar.GetButton(0));
    EXPECT_EQ(&bar.FrameButtons(), bar.GetButton(4));
    EXPECT_TRUE(Shown());
    // Emptying the bar leaves just the icon and the frame buttons, which is two buttons. The next
    // SetMenus puts the three items back between them.
    bar.RemoveAllButtons();
    ASSERT_EQ(2, bar.GetButtonCount());
    EXPECT_EQ(&bar.IconButton(), bar.GetButton(0));
    ASSERT_TRUE(bar.SetMenus(1, IDR_SVC_MENU));
    EXPECT_EQ(5, bar.GetButtonCount());

    child->MDIRestore();
    EXPECT_TRUE(bar.UpdateMDIButtons(FALSE));
    EXPECT_FALSE(Shown());
}

// The saved button list holds only the three menu ids. Restoring a list of two ids gives four
// buttons, because the icon and the frame buttons are added back at the ends.
TEST_F(MDIMenuBarFixture, ASavedListLeavesTheTwoOutAndARestoredOrDroppedListKeepsThemAtTheEnds)
{
    child->MDIMaximize();
    ASSERT_TRUE(bar.UpdateMDIButtons(FALSE));
    VXControlBarInfo record;
    bar.GetBarInfoEx(&record);
    auto* pSaved = dynamic_cast<VXCustomToolBarInfoEx*>(record.m_pBarInfoEx);
    ASSERT_TRUE(pSaved != nullptr);
    std::vector<UINT> saved;
    for (const VXToolBarButtonInfo& info : pSaved->m_buttonInfos)
        saved.push_back(info.nID);
    EXPECT_EQ((std::vector<UINT>{0x80000001, 0x80000002, 0x80000003}), saved);
    EXPECT_EQ(5, bar.GetButtonCount());

    // Restored in another order: the icon first, the frame buttons last, both still shown.
    auto* pRestore = new VXCustomToolBarInfoEx;
    pRestore->m_bHasButtons = TRUE;
    // The ids are restored in reverse order: 3 then 1, with no saved state for either.
    pRestore->m_buttonInfos = {{0x80000003, {}}, {0x80000001, {}}};
    VXControlBarInfo restore;
    restore.m_pBarInfoEx = pRestore;
    bar.SetBarInfoEx(&restore, frame);
    ASSERT_EQ(4, bar.GetButtonCount());
    EXPECT_EQ(&bar.IconButton(), bar.GetButton(0));
    EXPECT_EQ(0x80000003u, bar.GetItemID(1));
    EXPECT_EQ(&bar.FrameButtons(), bar.GetButton(3));
    EXPECT_TRUE(Shown());

    // A copy dropped at the bar's very start goes after the icon.
    frame->RecalcLayout();
    CRect rcIcon;
    bar.IconButton().GetRect(rcIcon);
    // Button 2 is item 0x80000001. Dropping a copy of it on the icon's rectangle places it at
    // index 1, giving icon, 1, 3, 1, frame buttons, which is five buttons.
    bar.DropButton(rcIcon, bar.GetButton(2), TRUE, TRUE);
    ASSERT_EQ(5, bar.GetButtonCount());
    EXPECT_EQ(&bar.IconButton(), bar.GetButton(0));
    EXPECT_EQ(0x80000001u, bar.GetItemID(1));
    EXPECT_EQ(&bar.FrameButtons(), bar.GetButton(4));
}

// Taking the minimise box off the child leaves the frame buttons' style at system menu plus
// maximise box. Taking the system menu off hides both end buttons.
TEST_F(MDIMenuBarFixture, TheButtonsFollowTheChildsStylesAndAChildWithoutSystemMenuHasNone)
{
    child->MDIMaximize();
    ASSERT_TRUE(bar.UpdateMDIButtons(FALSE));
    child->ModifyStyle(WS_MINIMIZEBOX, 0);
    EXPECT_TRUE(bar.UpdateMDIButtons(FALSE));
    EXPECT_EQ(static_cast<DWORD>(WS_SYSMENU | WS_MAXIMIZEBOX), bar.FrameButtons().m_dwChildStyle);

    child->ModifyStyle(WS_SYSMENU, 0);
    EXPECT_TRUE(bar.UpdateMDIButtons(FALSE));
    EXPECT_FALSE(Shown());
}

TEST_F(MDIMenuBarFixture, ClicksOnTheChildsButtonsActOnTheChildAndInactiveOnesDoNothing)
{
    // Part 0 is minimise, 1 is restore and 2 is close. A part whose control is unavailable
    // hit-tests as -1, and clicking it leaves the child maximised.
    const struct {
        DWORD dwRemoved;  // styles taken from the child
        int nPart;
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
        // An earlier case may have removed a box, so both are put back before maximising again.
        // That way each case starts from a fully styled, maximised child.
        child->ModifyStyle(0, WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
        child->MDIMaximize();
        child->ModifyStyle(c.dwRemoved, 0);
        bar.UpdateMDIButtons(FALSE);
        frame->RecalcLayout();
        ASSERT_TRUE(Shown());
        VXMDIFrameButtons& buttons = bar.FrameButtons();
        // The frame buttons must have a laid-out position before their part rectangles can be used
        // to aim the clicks.
        ASSERT_GE(buttons.m_x, 0);
        const CPoint pt = buttons.GetPartRect(c.nPart).CenterPoint();
        EXPECT_EQ(c.bActive ? c.nPart : -1, buttons.HitTestPart(pt));
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        harness::PumpUntilIdle();
        // After the release no part stays pressed, whether or not the click did anything.
        EXPECT_EQ(-1, buttons.m_nPressedPart);
        EXPECT_EQ(c.bAlive, ::IsWindow(hChild) != FALSE) << c.nPart;
        if (c.bAlive) {
            EXPECT_EQ(c.bMaximised, ::IsZoomed(hChild) != FALSE) << c.nPart;
        }
        // A minimised child is restored so the next case can maximise it again.
        if (::IsIconic(hChild))
            child->MDIRestore();
    }
}

// Moving off the pressed close part clears the pressed look. Releasing over restore then neither
// closes nor restores the child.
TEST_F(MDIMenuBarFixture, APressMovedOffItsPartPostsNothing)
{
    child->MDIMaximize();
    bar.UpdateMDIButtons(FALSE);
    frame->RecalcLayout();
    VXMDIFrameButtons& buttons = bar.FrameButtons();
    const CPoint ptClose = buttons.GetPartRect(2).CenterPoint();
    const CPoint ptRestore = buttons.GetPartRect(1).CenterPoint();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptClose.x, ptClose.y));
    EXPECT_EQ(2, buttons.m_nPressedPart);
    EXPECT_TRUE(buttons.HasStyle(VXTBS_PRESSED));
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptRestore.x, ptRestore.y));
    EXPECT_FALSE(buttons.HasStyle(VXTBS_PRESSED));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptRestore.x, ptRestore.y));
    harness::PumpUntilIdle();
    EXPECT_TRUE(::IsWindow(child->m_hWnd));
    EXPECT_TRUE(::IsZoomed(child->m_hWnd));
}

// The icon is 16 pixels wide and lies before the first menu button. The frame buttons take three
// part widths plus 2, start after the last menu button and sit in the right half of the bar.
TEST_F(MDIMenuBarFixture, TheIconSitsBeforeTheMenuButtonsAndTheFrameButtonsAtTheFarEnd)
{
    child->MDIMaximize();
    ASSERT_TRUE(bar.UpdateMDIButtons(FALSE));
    frame->RecalcLayout();
    const VXToolBarButton* pFirst = bar.GetButton(1);
    const VXToolBarButton* pLast = bar.GetButton(3);
    EXPECT_EQ(16, bar.IconButton().m_cx);
    EXPECT_LE(bar.IconButton().m_x + 16, pFirst->m_x);
    EXPECT_EQ(3 * VXMDIFrameButtons::PartWidth() + 2, bar.FrameButtons().m_cx);
    EXPECT_GE(bar.FrameButtons().m_x, pLast->m_x + pLast->m_cx);
    CRect rcClient;
    bar.GetClientRect(&rcClient);
    EXPECT_GT(bar.FrameButtons().m_x, rcClient.Width() / 2);
}

// Both bars are docked and then floated at the same point. Only the menu bar's floating frame
// loses WS_SYSMENU, which removes its close box.
TEST_F(MenuBarFixture, AFloatingMenuBarHasNoCloseBoxOnItsFloatingFrame)
{
    ASSERT_TRUE(bar.SetMenus(1, IDR_SVC_MENU));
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

TEST_F(MenuBarFixture, ASettingChangeMeasuresTheButtonsWithTheNewMenuFont)
{
    ASSERT_TRUE(bar.SetMenus(1, IDR_SVC_MENU));
    const int cxBefore = bar.GetButton(0)->m_cx;
    NONCLIENTMETRICS saved = {};
    saved.cbSize = sizeof(saved);
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(saved), &saved, 0));
    NONCLIENTMETRICS larger = saved;
    // A negative (character-height) menu font is doubled, for example -12 becomes -24. Any other
    // height is replaced by -24 so that the font grows.
    larger.lfMenuFont.lfHeight = saved.lfMenuFont.lfHeight < 0 ? saved.lfMenuFont.lfHeight * 2 : -24;
    ASSERT_TRUE(::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(larger), &larger, 0));
    // The bar measures its buttons again only when it receives the setting change. Changing the
    // system metrics alone would not update m_cx.
    bar.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    const int cxLarger = bar.GetButton(0)->m_cx;
    ::SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof(saved), &saved, 0);
    bar.SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    EXPECT_GT(cxLarger, cxBefore);
    EXPECT_EQ(cxBefore, bar.GetButton(0)->m_cx);
}
