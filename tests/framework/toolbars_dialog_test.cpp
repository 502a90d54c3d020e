// The Toolbars dialog, the New Toolbar dialog and the Toolbars page under Wine, opened through the toolbar
// manager and driven by posted keys and clicks: the list of bars with their visibility, renaming, deleting,
// resetting, new toolbars, the settings check boxes, customize mode while open, Close and Cancel.
#include "MenuBarFixture.h"
#include "ToolBarManagerFixture.h"
#include "toolbars/VXToolBarsDlg.h"
#include "toolbars/VXToolBarsRes.h"

namespace {

// Id of the defined "Standard" bar. Its buttons A, separator, B are the defaults that Reset
// restores.
constexpr UINT kDialogStandardBar = 100;
const UINT kDialogStandardIds[] = {ID_SVC_CMD_A, 0, ID_SVC_CMD_B};

// The key-up lParam sets the previous-state and transition bits that a real key release carries.
void PostKey(HWND hWnd, UINT nKey)
{
    ::PostMessage(hWnd, WM_KEYDOWN, nKey, 0);
    ::PostMessage(hWnd, WM_KEYUP, nKey, 0xC0000000);
}

// Characters pass through unsigned char so bytes above 127 are not sign-extended into WPARAM.
void PostChars(HWND hWnd, const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        ::PostMessage(hWnd, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(text[i])), 0);
}

// Posted rather than sent, so the click runs in the dialog's own message loop after the test
// callback returns. A missing button is reported, but the message is still posted.
void PostClick(HWND hDlg, int nID)
{
    HWND hButton = ::GetDlgItem(hDlg, nID);
    EXPECT_NE(nullptr, hButton) << "no button " << nID;
    ::PostMessage(hButton, BM_CLICK, 0, 0);
}

// The buffer is zeroed, so a failed LB_GETTEXT gives an empty string.
CString ItemText(HWND hList, int nIndex)
{
    char text[512] = {};
    ::SendMessage(hList, LB_GETTEXT, nIndex, reinterpret_cast<LPARAM>(text));
    return text;
}

CString DlgText(HWND hDlg, int nID)
{
    char text[512] = {};
    ::GetDlgItemText(hDlg, nID, text, sizeof(text));
    return text;
}

// Adds a defined "Standard" bar and a user bar "Mine" with one button, both docked at the top.
// Then it lays out the frame.
struct ToolBarsDialogFixture : ToolBarManagerFixture {
    VXCustomToolBar* standard = nullptr;
    VXCustomToolBar* mine = nullptr;

    void SetUp() override
    {
        ToolBarManagerFixture::SetUp();
        // Registers the definition. AttachToolBars then creates bars from the definitions, and
        // FindToolBar looks one up by id.
        manager->DefineToolBar(kDialogStandardBar, "Standard", 3, kDialogStandardIds, CBRS_ALIGN_ANY, kTopDock, 0, TRUE, TRUE);
        manager->AttachToolBars();
        standard = manager->FindToolBar(kDialogStandardBar);
        mine = manager->CreateUserToolBar("Mine");
        ASSERT_TRUE(standard && mine);
        const UINT ids[] = {ID_SVC_CMD_E};
        mine->SetButtons(ids, 1);
        frame->DockControlBar(mine, kTopDock);
        Layout();
    }
    CCheckListBox* List(HWND hDlg)
    {
        // Gives the MFC check-list object only if the dialog attached one to this control, and
        // null otherwise.
        return static_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hDlg, VX_IDC_TB_LIST)));
    }
};

}  // namespace

TEST_F(ToolBarsDialogFixture, TheDialogListsTheBarsShowsHidesRenamesAndDeletesAUserToolbar)
{
    const UINT nMine = static_cast<UINT>(mine->GetDlgCtrlID());
    // Callbacks are queued in order for the modal window titled "Toolbars". Each one posts input
    // and returns, so the next sees the dialog after that input has been handled.
    harness::WhenModal(
        [&](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, VX_IDC_TB_LIST);
            ASSERT_EQ(2, (int)::SendMessage(hList, LB_GETCOUNT, 0, 0));
            EXPECT_STREQ("Standard", ItemText(hList, 0));
            EXPECT_STREQ("Mine", ItemText(hList, 1));
            // "Standard" is checked because it is shown. The selection starts on it, the button
            // reads "&Reset" for a defined bar and the name edit is disabled.
            EXPECT_EQ(1, List(hDlg)->GetCheck(0));
            EXPECT_EQ(0, (int)::SendMessage(hList, LB_GETCURSEL, 0, 0));
            EXPECT_STREQ("&Reset", DlgText(hDlg, VX_IDC_TB_RESET));
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, VX_IDC_TB_NAME)));
            // Customize mode while the dialog is open.
            EXPECT_TRUE(manager->IsConfigMode());
            // While the dialog is open, the manager and the bars are in configuration mode. The
            // frame stays enabled but its MDI client is disabled.
            EXPECT_TRUE(manager->IsBarsConfigMode());
            EXPECT_TRUE(standard->IsConfigMode());
            EXPECT_TRUE(frame->IsWindowEnabled());
            EXPECT_FALSE(::IsWindowEnabled(frame->m_hWndMDIClient));
            EXPECT_EQ(hDlg, manager->GetConfigDialog()->GetSafeHwnd());
            ::SetFocus(hList);
            PostKey(hList, VK_DOWN);   // selects "Mine"
            PostKey(hList, VK_SPACE);  // and hides it
        },
        "Toolbars");
    harness::WhenModal(
        [&](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, VX_IDC_TB_LIST);
            EXPECT_EQ(1, (int)::SendMessage(hList, LB_GETCURSEL, 0, 0));
            // Space cleared the check and hid the bar. For a user bar the button turns into
            // "&Delete" and the name edit is enabled with the bar's name.
            EXPECT_EQ(0, List(hDlg)->GetCheck(1));
            EXPECT_FALSE(mine->GetStyle() & WS_VISIBLE);
            EXPECT_STREQ("&Delete", DlgText(hDlg, VX_IDC_TB_RESET));
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hDlg, VX_IDC_TB_NAME)));
            EXPECT_STREQ("Mine", DlgText(hDlg, VX_IDC_TB_NAME));
            PostKey(hList, VK_SPACE);  // shown again
            HWND hEdit = ::GetDlgItem(hDlg, VX_IDC_TB_NAME);
            ::SetFocus(hEdit);
            ::SendMessage(hEdit, EM_SETSEL, 0, -1);
            // Types 130 characters over the selected name. Moving the focus away applies the name.
            PostChars(hEdit, CString('n', 130));
            PostKey(hEdit, VK_TAB);  // the name edit loses the focus
        },
        "Toolbars");
    harness::WhenModal(
        [&](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, VX_IDC_TB_LIST);
            EXPECT_TRUE(mine->GetStyle() & WS_VISIBLE);
            EXPECT_EQ(1, List(hDlg)->GetCheck(1));
            // The name is cut to kMaxToolBarName characters, and that same text reaches the bar's
            // caption, the list item and the edit.
            const CString strCut('n', kMaxToolBarName);
            EXPECT_STREQ(strCut, WindowTextOf(mine));
            EXPECT_STREQ(strCut, ItemText(hList, 1));
            EXPECT_STREQ(strCut, DlgText(hDlg, VX_IDC_TB_NAME));
            EXPECT_EQ(1, (int)::SendMessage(hList, LB_GETCURSEL, 0, 0));
            EXPECT_EQ(1, List(hDlg)->GetCheck(1));
            PostClick(hDlg, VX_IDC_TB_RESET);  // deletes the user toolbar
        },
        "Toolbars");
    harness::WhenModal(
        [&](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, VX_IDC_TB_LIST);
            // Delete removes the bar from the manager and from the list. The selection falls back
            // to "Standard", so the button reads "&Reset" again.
            EXPECT_EQ(nullptr, manager->FindToolBar(nMine));
            EXPECT_EQ(1, (int)::SendMessage(hList, LB_GETCOUNT, 0, 0));
            EXPECT_EQ(0, (int)::SendMessage(hList, LB_GETCURSEL, 0, 0));
            EXPECT_STREQ("&Reset", DlgText(hDlg, VX_IDC_TB_RESET));
            PostClick(hDlg, IDOK);
        },
        "Toolbars");
    // Runs the dialog modally, with the queued callbacks driving it, and ends with the OK click.
    EXPECT_EQ(IDOK, manager->ShowToolBarsDialog());
    EXPECT_TRUE(harness::ModalActionsDone());
    // Closing ends configuration mode everywhere, clears the config dialog and its notify list,
    // and re-enables the MDI client.
    EXPECT_FALSE(manager->IsConfigMode());
    EXPECT_FALSE(manager->IsBarsConfigMode());
    EXPECT_FALSE(standard->IsConfigMode());
    EXPECT_EQ(nullptr, manager->GetConfigDialog());
    EXPECT_EQ(0, manager->m_notifyWnds.GetSize());
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_TRUE(::IsWindowEnabled(frame->m_hWndMDIClient));
}

TEST_F(ToolBarsDialogFixture, ResetGivesADefaultToolbarItsDefaultButtonsAgain)
{
    // Changes Standard's buttons so Reset has something to undo.
    standard->RemoveButton(0);
    standard->InsertButton(0, ID_SVC_CMD_E);
    ASSERT_EQ((std::vector<UINT>{ID_SVC_CMD_E, ID_SVC_CMD_B}), BarIds(standard));
    harness::WhenModal([&](HWND hDlg) { PostClick(hDlg, VX_IDC_TB_RESET); }, "Toolbars");
    harness::WhenModal(
        [&](HWND hDlg) {
            EXPECT_EQ((std::vector<UINT>{ID_SVC_CMD_A, 0, ID_SVC_CMD_B}), BarIds(standard));
            PostKey(hDlg, VK_ESCAPE);
        },
        "Toolbars");
    EXPECT_EQ(IDCANCEL, manager->ShowToolBarsDialog());
    EXPECT_TRUE(harness::ModalActionsDone());
}

TEST_F(ToolBarsDialogFixture, SettingsApplyAtOnceAndCancelKeepsWhatWasApplied)
{
    // The cool look starts off, so the first click switches it on.
    ASSERT_FALSE(manager->IsCoolLook());
    harness::WhenModal(
        [&](HWND hDlg) {
            EXPECT_EQ(BST_CHECKED, (int)::IsDlgButtonChecked(hDlg, VX_IDC_TB_TOOLTIPS));
            EXPECT_EQ(BST_UNCHECKED, (int)::IsDlgButtonChecked(hDlg, VX_IDC_TB_COOLLOOK));
            PostClick(hDlg, VX_IDC_TB_COOLLOOK);
        },
        "Toolbars");
    harness::WhenModal(
        [&](HWND hDlg) {
            EXPECT_TRUE(manager->IsCoolLook());
            // The cool look applies at once to the user bar's extended style.
            EXPECT_EQ(0x300u, mine->GetExBarStyle() & 0x300);
            PostClick(hDlg, VX_IDC_TB_TOOLTIPS);
        },
        "Toolbars");
    harness::WhenModal(
        [&](HWND hDlg) {
            EXPECT_FALSE(manager->IsToolTips());
            EXPECT_FALSE(standard->GetBarStyle() & CBRS_TOOLTIPS);
            PostKey(hDlg, VK_ESCAPE);  // the dialog's Cancel
        },
        "Toolbars");
    // Cancel keeps both settings that were applied while the dialog was open.
    EXPECT_EQ(IDCANCEL, manager->ShowToolBarsDialog());
    EXPECT_TRUE(manager->IsCoolLook());
    EXPECT_FALSE(manager->IsToolTips());
    EXPECT_FALSE(manager->IsConfigMode());
}

TEST_F(ToolBarsDialogFixture, NewMakesAFloatingToolbarOfTheNameAndEndsTheDialogForCustomizing)
{
    // New opens the "New Toolbar" dialog. OK stays disabled until a name has been typed.
    harness::WhenModal([&](HWND hDlg) { PostClick(hDlg, VX_IDC_TB_NEW); }, "Toolbars");
    harness::WhenModal(
        [&](HWND hDlg) {
            // Customize mode is suspended while the name is asked for.
            EXPECT_FALSE(manager->IsConfigMode());
            HWND hOK = ::GetDlgItem(hDlg, IDOK);
            EXPECT_FALSE(::IsWindowEnabled(hOK));
            HWND hEdit = ::GetDlgItem(hDlg, VX_IDC_TB_NEWNAME);
            ::SetFocus(hEdit);
            PostChars(hEdit, "Top");
        },
        "New Toolbar");
    harness::WhenModal(
        [&](HWND hDlg) {
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hDlg, IDOK)));
            PostClick(hDlg, IDOK);
        },
        "New Toolbar");
    // Confirming the new name ends the Toolbars dialog with VX_IDC_TB_CUSTOMIZE instead of IDOK.
    EXPECT_EQ(VX_IDC_TB_CUSTOMIZE, (int)manager->ShowToolBarsDialog());
    EXPECT_TRUE(harness::ModalActionsDone());
    harness::PumpUntilIdle();
    VXCustomToolBar* pNew = manager->FindToolBar(0xE821);  // "Mine" has 0xE820
    ASSERT_NE(nullptr, pNew);
    EXPECT_STREQ("Top", WindowTextOf(pNew));
    // The new bar has the typed caption, no buttons and floats. Configuration mode is off after
    // the dialog ends.
    EXPECT_EQ(0, pNew->GetButtonCount());
    EXPECT_TRUE(pNew->IsFloating());
    EXPECT_FALSE(manager->IsConfigMode());
}

TEST_F(ToolBarsDialogFixture, ABarMadeWhileTheDialogIsOpenJoinsTheListInIdOrder)
{
    VXCustomToolBar* pOther = manager->CreateUserToolBar("Other");  // 0xE821
    ASSERT_NE(nullptr, pOther);
    // Destroying Mine frees its id, so the bar created during the dialog takes that lower id.
    mine->DestroyWindow();  // 0xE820 is free again
    harness::PumpUntilIdle();
    harness::WhenModal(
        [&](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, VX_IDC_TB_LIST);
            ASSERT_EQ(2, (int)::SendMessage(hList, LB_GETCOUNT, 0, 0));
            // A bar created while the list is shown is added at once, between Standard and Other
            // in id order, checked and carrying its id as item data.
            VXCustomToolBar* pLate = manager->CreateUserToolBar("Late");  // as a copy dropped on the desktop
            ASSERT_NE(nullptr, pLate);
            ASSERT_EQ(3, (int)::SendMessage(hList, LB_GETCOUNT, 0, 0));
            EXPECT_STREQ("Standard", ItemText(hList, 0));
            EXPECT_STREQ("Late", ItemText(hList, 1));
            EXPECT_STREQ("Other", ItemText(hList, 2));
            EXPECT_EQ(1, List(hDlg)->GetCheck(1));
            EXPECT_EQ(0xE820u, (UINT)::SendMessage(hList, LB_GETITEMDATA, 1, 0));
            // The list follows bars hidden elsewhere too.
            frame->ShowControlBar(pOther, FALSE, FALSE);
            EXPECT_EQ(0, List(hDlg)->GetCheck(2));
            PostKey(hDlg, VK_ESCAPE);
        },
        "Toolbars");
    EXPECT_EQ(IDCANCEL, manager->ShowToolBarsDialog());
    EXPECT_TRUE(harness::ModalActionsDone());
}

TEST_F(ToolBarsDialogFixture, CustomizeEndsTheDialogWithItsOwnResult)
{
    harness::WhenModal([&](HWND hDlg) { PostClick(hDlg, VX_IDC_TB_CUSTOMIZE); }, "Toolbars");
    // Customize ends the dialog with its own id and leaves configuration mode off.
    EXPECT_EQ(VX_IDC_TB_CUSTOMIZE, (int)manager->ShowToolBarsDialog());
    EXPECT_FALSE(manager->IsConfigMode());
}

TEST(NewToolBarDialog, ANameLongerThan128CharactersIsCutAndAnEmptyOneCannotBeConfirmed)
{
    // Used on its own, without the manager. OK is disabled while the name is empty.
    VXNewToolBarDlg dlg;
    harness::WhenModal(
        [&](HWND hDlg) {
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDOK)));
            ::SetDlgItemText(hDlg, VX_IDC_TB_NEWNAME, CString('w', 200));
            // Setting 200 characters leaves only kMaxToolBarName in the edit. The cut name is what
            // ends up in m_strName.
            EXPECT_EQ(kMaxToolBarName, ::GetWindowTextLength(::GetDlgItem(hDlg, VX_IDC_TB_NEWNAME)));
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hDlg, IDOK)));
            PostClick(hDlg, IDOK);
        },
        "New Toolbar");
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_STREQ(CString('w', kMaxToolBarName), dlg.m_strName);
}

TEST_F(ToolBarsDialogFixture, ThePageCustomisesWhileActiveAndItsCancelRestoresTheSettings)
{
    // The page inside a property sheet turns configuration mode on while it is active. Its Large
    // button setting applies at once.
    CPropertySheet sheet("Options", frame);
    VXToolBarsPage page;
    page.SetManager(manager.get());
    sheet.AddPage(&page);
    harness::WhenModal(
        [&](HWND hSheet) {
            EXPECT_TRUE(manager->IsConfigMode());
            EXPECT_TRUE(standard->IsConfigMode());
            HWND hPage = page.GetSafeHwnd();
            ASSERT_NE(nullptr, hPage);
            EXPECT_EQ(2, (int)::SendDlgItemMessage(hPage, VX_IDC_TB_LIST, LB_GETCOUNT, 0, 0));
            PostClick(hPage, VX_IDC_TB_LARGE);
            (void)hSheet;
        },
        "Options");
    harness::WhenModal(
        [&](HWND hSheet) {
            EXPECT_TRUE(manager->IsLargeButtons());
            PostClick(hSheet, IDCANCEL);
        },
        "Options");
    // Cancelling the sheet restores large buttons to off and ends configuration mode, leaving no
    // config dialog and no notify windows.
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_FALSE(manager->IsLargeButtons());
    EXPECT_FALSE(manager->IsConfigMode());
    EXPECT_FALSE(standard->IsConfigMode());
    EXPECT_EQ(nullptr, manager->GetConfigDialog());
    EXPECT_EQ(0, manager->m_notifyWnds.GetSize());
}

TEST_F(ToolBarManagerFixture, ResetOfTheMenuBarInTheDialogBringsBackItsMenuButtonsWithTheShownMenu)
{
    // Shows the IDR_SVC_FOUR menu, then removes two buttons, leaving 7. Reset must bring back the
    // 9 buttons of that menu.
    VXMenuBar* pMenuBar = AttachLoadedMenuBar();
    ASSERT_TRUE(pMenuBar->SwitchMenu(IDR_SVC_FOUR));
    ASSERT_TRUE(pMenuBar->RemoveButton(5));
    ASSERT_TRUE(pMenuBar->RemoveButton(0));
    ASSERT_EQ(7, pMenuBar->GetButtonCount());
    harness::WhenModal(
        [&](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, VX_IDC_TB_LIST);
            const int nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
            int nMenuBar = -1;
            // The menu bar's position in the list is not fixed, so it is found by its item data
            // VX_MENUBAR_ID.
            for (int i = 0; i < nCount; ++i)
                if (::SendMessage(hList, LB_GETITEMDATA, i, 0) == static_cast<LRESULT>(VX_MENUBAR_ID))
                    nMenuBar = i;
            EXPECT_NE(-1, nMenuBar);
            ::SendMessage(hList, LB_SETCURSEL, nMenuBar, 0);
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(VX_IDC_TB_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
            EXPECT_STREQ("&Reset", DlgText(hDlg, VX_IDC_TB_RESET));
            PostClick(hDlg, VX_IDC_TB_RESET);
        },
        "Toolbars");
    harness::WhenModal(
        [&](HWND hDlg) {
            EXPECT_EQ(9, pMenuBar->GetButtonCount());
            EXPECT_EQ((std::vector<std::string>{"File", "Lap", "Window", "Help"}), Texts(*pMenuBar));
            PostKey(hDlg, VK_ESCAPE);
        },
        "Toolbars");
    EXPECT_EQ(IDCANCEL, manager->ShowToolBarsDialog());
    EXPECT_TRUE(harness::ModalActionsDone());
}
