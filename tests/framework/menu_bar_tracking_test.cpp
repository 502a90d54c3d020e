// A frame's menu bar as its menu, under Wine: Alt with a mnemonic, clicks on the bar's buttons, the pointer
// sliding along it and the arrow keys open and switch the popups in one menu mode (each switch a request
// that waits while the open popup closes); the steps inside the menu loop run from timers (TimedScript) and
// every script ends the menu itself.
#include "TimedScript.h"
#include "frames/VXFrameWnd.h"
#include "frames_test_ids.h"
#include "services_test_ids.h"
#include "harness/Harness.h"
#include "menus/VXBmpMenuPlugIn.h"
#include "menus/VXMenuBar.h"
#include "menus/VXMenuBarFeature.h"
#include "menus/VXMenuBarTracker.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

const UINT kTrackingMenuBarID = 3251;
const DWORD kStep = 40;  // between steps, after the menu loop has taken what was posted

class CommandFrame : public VXFrameWnd {
public:
    std::vector<UINT> commands;
    std::map<UINT, HMENU> menus;  // given in place of the frame's own, by resource id; not owned

    HMENU GetMenuForResource(UINT nIDResource) override
    {
        auto found = menus.find(nIDResource);
        return found != menus.end() ? found->second : VXFrameWnd::GetMenuForResource(nIDResource);
    }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return VXFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

struct MenuTrackingFixture : ::testing::Test {
    harness::PointerScope pointer;  // the pointer slides along the bar and clicks the icon
    CommandFrame* frame = nullptr;
    VXMenuBar bar;
    TimedScript script;

    BOOL bBitmapMenus = FALSE;

    void SetUp() override
    {
        frame = new CommandFrame;
        frame->m_pMenuBar = &bar;
        frame->EnableBitmapMenus(bBitmapMenus, TRUE);
        ASSERT_TRUE(frame->LoadFrame(IDR_FRAMES_MDI, WS_OVERLAPPEDWINDOW));
        ASSERT_TRUE(bar.Create(frame, "Menu", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kTrackingMenuBarID));
        ASSERT_TRUE(bar.SetMenus(1, IDR_FRAMES_MDI));
        ASSERT_TRUE(bar.SwitchMenu(IDR_FRAMES_MDI));
        frame->SetWindowPos(&CWnd::wndTop, 20, 20, 500, 300, 0);
        frame->ShowWindow(SW_SHOWNORMAL);
        frame->SetForegroundWindow();
        frame->RecalcLayout();
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        if (frame != nullptr && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
    BOOL AltKey(TCHAR ch)
    {
        MSG msg = {frame->m_hWnd, WM_SYSCHAR, static_cast<WPARAM>(ch), 0x20000000, 0, {0, 0}};
        return frame->PreTranslateMessage(&msg);
    }
    CRect ItemRect(int nItem)
    {
        CRect rect;
        bar.GetItemRect(nItem, rect);
        return rect;
    }
    CPoint ItemCentre(int nItem)
    {
        CPoint pt = ItemRect(nItem).CenterPoint();
        bar.ClientToScreen(&pt);
        return pt;
    }
    void Click(int nItem)
    {
        const CPoint pt = ItemRect(nItem).CenterPoint();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
    // The pointer onto an item while a popup is open, as the system reports it: at its screen position.
    void MoveOnto(int nItem, UINT message = WM_MOUSEMOVE)
    {
        const CPoint ptScreen = ItemCentre(nItem);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
        CPoint pt = ptScreen;
        bar.ScreenToClient(&pt);
        bar.PostMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(pt.x, pt.y));
    }
    void Key(UINT vk) { frame->PostMessage(WM_KEYDOWN, vk, 0); }
    void Record(std::vector<int>& seen) { seen.push_back(VXMenuBarTracker::GetTrackedItem()); }
    void EndLast()
    {
        script.Then(kStep, [] { ::EndMenu(); });
        script.Start();
    }
};

}  // namespace

TEST_F(MenuTrackingFixture, AltWithAMnemonicOpensThatPopupWithItsFirstItemSelected)
{
    ASSERT_EQ(3, bar.GetButtonCount());
    EXPECT_EQ(0, bar.FindMnemonic('F'));
    EXPECT_EQ(1, bar.FindMnemonic('w'));
    std::vector<int> seen;
    UINT nFirstState = 0;
    int nPressed = -2;
    script.Then(kStep, [&] {
        Record(seen);
        nPressed = bar.m_nTrackButton;
        nFirstState = ::GetMenuState(::GetSubMenu(frame->m_hMenuBarMenu, 0), 0, MF_BYPOSITION);
    });
    EndLast();
    EXPECT_TRUE(AltKey('F'));
    EXPECT_EQ(std::vector<int>{0}, seen);
    EXPECT_EQ(0, nPressed);
    EXPECT_NE(0u, nFirstState & MF_HILITE);
    EXPECT_FALSE(VXMenuBarTracker::IsTracking());
    EXPECT_EQ(-1, bar.m_nTrackButton);
}

TEST_F(MenuTrackingFixture, EnterOnTheSelectedItemSendsItsCommandToTheFrame)
{
    frame->m_bAutoMenuEnable = FALSE;  // the command has no handler
    script.Then(kStep, [&] { Key(VK_RETURN); });
    EndLast();  // only if the command did not end the menu
    EXPECT_TRUE(AltKey('f'));
    harness::PumpUntilIdle();
    EXPECT_EQ(std::vector<UINT>{ID_FRAMES_FILE_FIRST}, frame->commands);
}

TEST_F(MenuTrackingFixture, AltKeysWithoutAMatchingItemAreTakenAndOpenNothing)
{
    for (TCHAR ch : {'q', 'Z', '1'}) {
        EXPECT_TRUE(AltKey(ch)) << ch;
        EXPECT_FALSE(VXMenuBarTracker::IsTracking());
    }
    MSG plain = {frame->m_hWnd, WM_CHAR, 'f', 0, 0, {0, 0}};
    EXPECT_FALSE(frame->PreTranslateMessage(&plain));
}

TEST_F(MenuTrackingFixture, AClickOpensTheItemsPopupUnderIt)
{
    std::vector<int> seen;
    CRect rcPopup;
    script.Then(kStep, [&] {
        Record(seen);
        HWND hPopup = ::FindWindow("#32768", nullptr);
        if (hPopup)
            ::GetWindowRect(hPopup, &rcPopup);
    });
    EndLast();
    Click(1);
    EXPECT_EQ(std::vector<int>{1}, seen);
    CRect rcItem = ItemRect(1);
    bar.ClientToScreen(&rcItem);
    EXPECT_EQ(rcItem.left, rcPopup.left);
    EXPECT_EQ(rcItem.bottom, rcPopup.top);
    EXPECT_EQ(-1, bar.m_nTrackButton);
}

TEST_F(MenuTrackingFixture, SlidingThePointerAlongTheBarSwitchesPopupsInOneMenuMode)
{
    std::vector<int> seen;
    script.Then(kStep, [&] {
        Record(seen);
        MoveOnto(2);
    });
    script.Then(kStep, [&] {
        Record(seen);
        MoveOnto(2);  // the same place again changes nothing
    });
    script.Then(kStep, [&] {
        Record(seen);
        MoveOnto(0);
    });
    script.Then(kStep, [&] { Record(seen); });
    EndLast();
    Click(1);
    EXPECT_EQ((std::vector<int>{1, 2, 2, 0}), seen);
    EXPECT_FALSE(VXMenuBarTracker::IsTracking());
}

TEST_F(MenuTrackingFixture, AClickOnTheOpenItemClosesItsPopup)
{
    // The step after the click may still fire after the test body has returned: it keeps its own flag.
    auto bStillOpen = std::make_shared<bool>(false);
    script.Then(kStep, [&] { MoveOnto(0, WM_LBUTTONDOWN); });
    script.Then(kStep, [bStillOpen] { *bStillOpen = VXMenuBarTracker::IsTracking(); });
    EndLast();
    Click(0);
    EXPECT_FALSE(*bStillOpen);
    EXPECT_FALSE(VXMenuBarTracker::IsTracking());
}

TEST_F(MenuTrackingFixture, ArrowKeysMoveAlongTheBarAndPastTheFirstItemToTheSystemMenu)
{
    std::vector<int> seen;
    script.Then(kStep, [&] {
        Record(seen);
        Key(VK_RIGHT);
    });
    script.Then(kStep, [&] {
        Record(seen);
        Key(VK_LEFT);
    });
    script.Then(kStep, [&] {
        Record(seen);
        Key(VK_LEFT);
    });
    script.Then(kStep, [&] {
        Record(seen);
        Key(VK_RIGHT);
    });
    script.Then(kStep, [&] { Record(seen); });
    EndLast();
    EXPECT_TRUE(AltKey('f'));
    EXPECT_EQ((std::vector<int>{0, 1, 0, VXMenuBarTracker::kSystemMenu, 0}), seen);
}

TEST_F(MenuTrackingFixture, AltSpaceOpensTheSystemMenu)
{
    std::vector<int> seen;
    script.Then(kStep, [&] { Record(seen); });
    EndLast();
    EXPECT_TRUE(AltKey(' '));
    EXPECT_EQ(std::vector<int>{VXMenuBarTracker::kSystemMenu}, seen);
}

TEST_F(MenuTrackingFixture, AnItemWithoutAPopupOpensNothing)
{
    // The frame has a command where the bar's File button expects a popup: the request ends the tracking.
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_STRING, ID_FRAMES_FILE_FIRST, "&File");
    frame->menus[IDR_FRAMES_MDI] = hMenu;
    EXPECT_TRUE(AltKey('f'));
    Click(0);
    EXPECT_FALSE(VXMenuBarTracker::IsTracking());
    EXPECT_EQ(-1, bar.m_nTrackButton);
    EXPECT_FALSE(bar.GetButton(0)->HasStyle(VXTBS_PRESSED));
    frame->menus.clear();
    ::DestroyMenu(hMenu);
}

namespace {
struct BitmapMenuTrackingFixture : MenuTrackingFixture {
    void SetUp() override
    {
        bBitmapMenus = TRUE;
        MenuTrackingFixture::SetUp();
        const UINT ids[] = {0xE132, ID_FRAMES_FILE_FIRST};  // Cascade, First
        ASSERT_TRUE(frame->AddBitmapResourceID(IDB_SVC_IMAGES, ids, 2));
        frame->m_bAutoMenuEnable = FALSE;
    }
};
}  // namespace

TEST_F(BitmapMenuTrackingFixture, APopupOpenedFromTheBarShowsItsItemsWithTheirImages)
{
    ASSERT_NE(nullptr, frame->GetBmpMenuPlugIn());
    HMENU hFile = ::GetSubMenu(frame->m_hMenuBarMenu, 0);
    // First (with its image) checked, then a checked item without an image, a radio item and a greyed one.
    ::CheckMenuItem(hFile, 0, MF_BYPOSITION | MF_CHECKED);
    ::AppendMenu(hFile, MF_STRING | MF_CHECKED, ID_FRAMES_DOC_FIRST, "&Checked\tCtrl+K");
    ::AppendMenu(hFile, MF_STRING, ID_FRAMES_DOC_FIRST + 1, "&Radio");
    ::CheckMenuRadioItem(hFile, 2, 2, 2, MF_BYPOSITION);
    ::AppendMenu(hFile, MF_STRING | MF_GRAYED, 0xE132, "C&ascade greyed");
    BOOL bOwnerDrawn = FALSE;
    BOOL bShot = FALSE;
    script.Then(kStep, [&] {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_DATA;
        ::GetMenuItemInfo(hFile, 0, TRUE, &info);
        bOwnerDrawn = (info.fType & MFT_OWNERDRAW) != 0 && frame->GetBmpMenuPlugIn()->FindInfo(info.dwItemData);
        if (harness::ScreenshotsEnabled())
            bShot = harness::SaveScreenshot(::GetDesktopWindow(), "menu_bar_bitmap_menu");
    });
    EndLast();
    EXPECT_TRUE(AltKey('f'));
    EXPECT_TRUE(bOwnerDrawn);
    if (harness::ScreenshotsEnabled()) {
        EXPECT_TRUE(bShot);
    }
}

TEST_F(MenuTrackingFixture, TheRightArrowOpensASubmenuBeforeItMovesAlongTheBar)
{
    HMENU hMenu = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    HMENU hMore = ::CreatePopupMenu();
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenu(hMore, MF_STRING, ID_FRAMES_FILE_FIRST, "&Sub");
    ::AppendMenu(hFile, MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "&More");
    ::AppendMenu(hEdit, MF_STRING, ID_FRAMES_DOC_FIRST, "&Undo");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hEdit), "&Edit");
    frame->menus[IDR_FRAMES_MDI] = hMenu;
    frame->m_bAutoMenuEnable = FALSE;
    std::vector<int> seen;
    UINT nMoreState = 0;
    script.Then(kStep, [&] { Key(VK_RIGHT); });  // More is selected: its submenu opens
    script.Then(kStep, [&] {
        Record(seen);
        nMoreState = ::GetMenuState(hMore, 0, MF_BYPOSITION);
        Key(VK_RIGHT);  // Sub has no submenu: on to Edit
    });
    script.Then(kStep, [&] { Record(seen); });
    EndLast();
    EXPECT_TRUE(AltKey('f'));
    EXPECT_EQ((std::vector<int>{0, 1}), seen);
    EXPECT_NE(0u, nMoreState & MF_HILITE);
    frame->menus.clear();
    ::DestroyMenu(hMenu);
}

namespace {

// While the frame's system menu is open, a click posted at the centre of the frame's icon as the system
// reports it (at its screen position). A last step ends the menu only if the click did not.
struct IconClickScript {
    TimedScript script;
    std::vector<int> seen;
    BOOL bFallback = FALSE;

    IconClickScript(HWND hFrame, UINT message)
    {
        script.Then(kStep, [this, hFrame, message] {
            seen.push_back(VXMenuBarTracker::GetTrackedItem());
            const CPoint pt = VXMenuBarTracker::GetIconRect(hFrame).CenterPoint();
            ::SetCursorPos(pt.x, pt.y);
            ::PostMessage(hFrame, message, MK_LBUTTON, 0);
        });
        script.Then(10 * kStep, [this] {
            if (VXMenuBarTracker::IsTracking()) {
                bFallback = TRUE;
                ::EndMenu();
            }
        });
        script.Start();
    }
};

}  // namespace

TEST_F(MenuTrackingFixture, AClickOnTheFrameIconOpensTheSystemMenuAndADoubleClickThereClosesTheFrame)
{
    const HWND hFrame = frame->m_hWnd;
    const CPoint ptIcon = VXMenuBarTracker::GetIconRect(hFrame).CenterPoint();
    {
        // A click on the icon: the bar's tracking opens the system menu; a second click there closes it.
        IconClickScript click(hFrame, WM_LBUTTONDOWN);
        frame->SendMessage(WM_NCLBUTTONDOWN, HTSYSMENU, MAKELPARAM(ptIcon.x, ptIcon.y));
        EXPECT_EQ(std::vector<int>{VXMenuBarTracker::kSystemMenu}, click.seen);
        EXPECT_FALSE(click.bFallback);
        ASSERT_TRUE(harness::PumpUntil([&] { return click.script.Done(); }));
        EXPECT_TRUE(::IsWindow(hFrame));
        EXPECT_FALSE(VXMenuBarTracker::IsTracking());
    }
    // A double click on the icon while the system menu is open runs its default command: Close.
    IconClickScript doubleClick(hFrame, WM_LBUTTONDBLCLK);
    frame->SendMessage(WM_NCLBUTTONDOWN, HTSYSMENU, MAKELPARAM(ptIcon.x, ptIcon.y));
    EXPECT_EQ(std::vector<int>{VXMenuBarTracker::kSystemMenu}, doubleClick.seen);
    EXPECT_FALSE(doubleClick.bFallback);
    EXPECT_TRUE(harness::PumpUntil([&] { return !::IsWindow(hFrame); }));
    if (!::IsWindow(hFrame))
        frame = nullptr;  // deleted with its window
}

TEST_F(MenuTrackingFixture, WithAllMenusSetAnAltKeyOpensTheShownMenusPopupAndItsCommandReachesTheFrame)
{
    ASSERT_TRUE(bar.SetMenus(2, IDR_FRAMES_MDI, IDR_FRAMES_DOC));
    ASSERT_TRUE(bar.SwitchMenu(IDR_FRAMES_DOC));
    HMENU hDocMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_FRAMES_DOC));
    frame->menus[IDR_FRAMES_DOC] = hDocMenu;
    ASSERT_EQ(6, bar.GetButtonCount());
    EXPECT_TRUE(bar.GetButton(0)->HasStyle(VXTBS_HIDDEN));
    EXPECT_EQ(3, bar.FindMnemonic('v'));
    EXPECT_EQ(0x80000004u, bar.GetItemID(3));
    // "&File" of the frame's own menu is hidden: F opens nothing, V the document's Vehicle popup.
    EXPECT_EQ(-1, bar.FindMnemonic('f'));
    frame->m_bAutoMenuEnable = FALSE;  // the command has no handler
    std::vector<int> seen;
    script.Then(kStep, [&] {
        Record(seen);
        Key(VK_RETURN);
    });
    EndLast();  // only if the command did not end the menu
    EXPECT_TRUE(AltKey('v'));
    harness::PumpUntilIdle();
    EXPECT_EQ(std::vector<int>{3}, seen);
    EXPECT_EQ(std::vector<UINT>{ID_FRAMES_DOC_FIRST}, frame->commands);
    frame->menus.clear();
    ::DestroyMenu(hDocMenu);
}

TEST_F(MenuTrackingFixture, MenuRequestsReachTheFrameAsNotificationsAndAMenuHandleOpensItself)
{
    VXToolBarNotify request;
    ::ZeroMemory(&request, sizeof(request));
    request.tbhdr.hdr.hwndFrom = bar.m_hWnd;
    request.tbhdr.hdr.idFrom = kTrackingMenuBarID;
    request.nIndex = 1;
    // A close request with no popup open ends the bar's tracking.
    bar.m_nTrackButton = 1;
    bar.GetButton(1)->SetStyle(bar.GetButton(1)->GetStyle() | VXTBS_PRESSED);
    request.tbhdr.hdr.code = static_cast<UINT>(VXTBN_ENDMENU);
    frame->SendMessage(WM_NOTIFY, kTrackingMenuBarID, reinterpret_cast<LPARAM>(&request));
    EXPECT_EQ(-1, bar.m_nTrackButton);
    EXPECT_FALSE(bar.GetButton(1)->HasStyle(VXTBS_PRESSED));

    // A menu handle without a popup position is tracked itself; its chosen command reaches the frame.
    HMENU hOwn = ::CreatePopupMenu();
    ::AppendMenu(hOwn, MF_STRING, ID_FRAMES_DOC_FIRST, "&Own");
    frame->m_bAutoMenuEnable = FALSE;
    std::vector<int> seen;
    script.Then(kStep, [&] {
        seen.push_back(VXMenuBarTracker::IsTracking() ? 1 : 0);
        Key(VK_DOWN);
        Key(VK_RETURN);
    });
    EndLast();  // only if the command did not end the menu
    request.tbhdr.hdr.code = static_cast<UINT>(VXTBN_TRACKMENU);
    request.nValue1 = static_cast<int>(reinterpret_cast<INT_PTR>(hOwn));
    request.nValue2 = -1;
    frame->SendMessage(WM_NOTIFY, kTrackingMenuBarID, reinterpret_cast<LPARAM>(&request));
    harness::PumpUntilIdle();
    EXPECT_EQ(std::vector<int>{1}, seen);
    EXPECT_EQ(std::vector<UINT>{ID_FRAMES_DOC_FIRST}, frame->commands);
    EXPECT_FALSE(VXMenuBarTracker::IsTracking());
    EXPECT_FALSE(VXMenuBarTracker::HasPendingRequest());
    ::DestroyMenu(hOwn);
}
