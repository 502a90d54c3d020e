// Property sheets with pages from templates, and the common dialogs driven through their own loops.
#include "TestWindows.h"

#include "classlib_win_test_ids.h"

#include <gtest/gtest.h>

namespace {

// A page whose DoDataExchange moves m_value to and from the IDC_PAGEVALUE control and rejects
// values outside 1 to 100. The counters record how often the sheet initialised, applied and
// cancelled the page.
class CValuePage : public CPropertyPage {
public:
    // A caption ID of 0 leaves the tab with its template's caption. Any other ID replaces it, as
    // the first test checks.
    CValuePage(UINT nIDTemplate, UINT nIDCaption, int value) : CPropertyPage(nIDTemplate, nIDCaption), m_value(value) {}
    int m_value;
    int inits = 0, oks = 0, resets = 0;
    BOOL OnInitDialog() override
    {
        ++inits;
        return CPropertyPage::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_PAGEVALUE, m_value);
        // Validation runs only when saving. A value such as 500 fails here, which keeps the page
        // from being left or applied.
        DDV_MinMaxInt(pDX, m_value, 1, 100);
    }
    // Neither override calls the base class, so these only count. The tests check oks after OK and
    // Apply, and resets after Cancel.
    void OnOK() override { ++oks; }
    void OnCancel() override { ++resets; }
};

// ID of the button the sheet adds to itself; the first test looks it up with GetDlgItem to prove
// the sheet's OnInitDialog ran.
const UINT IDC_RESETALL = 1519;

class CTestSheet : public CPropertySheet {
public:
    CTestSheet() : CPropertySheet(IDS_SHEET) {}
    BOOL OnInitDialog() override
    {
        // The base call comes first because it lets the system build the sheet's window and
        // buttons. Only then is there a window to parent the extra button.
        BOOL bResult = CPropertySheet::OnInitDialog();
        m_resetAll.Create("Reset All", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(4, 4, 80, 24), this, IDC_RESETALL);
        return bResult;
    }
    CButton m_resetAll;
};

// Asks the sheet for the window of its active page, which exists only after that page has been
// shown.
HWND CurrentPage(HWND hSheet)
{
    return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

std::string Caption(HWND hWnd)
{
    // Texts longer than 127 characters come back cut short, and a window without text gives an
    // empty string.
    char text[128] = {};
    ::GetWindowText(hWnd, text, sizeof text);
    return text;
}

TEST(PropertySheet, ModalSheetExchangesDataOfEveryVisitedPage)
{
    CTestSheet sheet;
    // The first page takes its tab caption from IDS_PAGE1 and the second from its template, so tab
    // 0 is read below to see the replacement.
    CValuePage first(IDD_PAGE1, IDS_PAGE1, 10), second(IDD_PAGE2, 0, 20);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    std::string caption, pageCaption;
    bool resetAllThere = false;
    // Runs once the sheet is up as a modal window titled "Suspension Setup", inside DoModal's own
    // loop.
    harness::WhenModal([&](HWND hSheet) {
        caption = Caption(hSheet);
        resetAllThere = ::GetDlgItem(hSheet, IDC_RESETALL) != NULL;
        // TCM_GETITEM copies at most cchTextMax characters of tab 0's caption into text.
        TCITEM item = {};
        char text[64] = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendMessage(reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETTABCONTROL, 0, 0)), TCM_GETITEM, 0, (LPARAM)&item);
        // Next the action types 12 into the first page and switches to the second page by a sent
        // message. That message returns only after the first page's data was exchanged and the
        // second page created, so the second CurrentPage call finds the new page.
        pageCaption = text;
        ::SetDlgItemText(CurrentPage(hSheet), IDC_PAGEVALUE, "12");
        ::SendMessage(hSheet, PSM_SETCURSEL, 1, 0);
        ::SetDlgItemText(CurrentPage(hSheet), IDC_PAGEVALUE, "34");
        // Pressing OK exchanges and validates the visited pages and applies each one, which is why
        // both oks counts are 1.
        harness::ClickButton(hSheet, IDOK);
    }, "Suspension Setup");
    // DoModal returns only after the action above has ended the sheet.
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(caption, "Suspension Setup");
    EXPECT_EQ(pageCaption, "Spring") << "the caption string replaces the template's";
    EXPECT_TRUE(resetAllThere) << "the sheet's OnInitDialog ran after the system set the sheet up";
    EXPECT_EQ(first.m_value, 12);
    EXPECT_EQ(second.m_value, 34);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(first.oks, 1);
    EXPECT_EQ(second.oks, 1);
    // After DoModal the object no longer refers to the sheet's window.
    EXPECT_EQ(sheet.m_hWnd, (HWND)NULL);
    EXPECT_TRUE(harness::ModalActionsDone());
}

TEST(PropertySheet, OpensCentredOverItsOwner)
{
    OwnerWindowScope owner;
    // The owner is passed as the sheet's parent window, and the sheet is expected to open centred
    // over it.
    CPropertySheet sheet(IDS_SHEET, &owner.wnd);
    CValuePage page(IDD_PAGE1, IDS_PAGE1, 10);
    sheet.AddPage(&page);
    CPoint shown;
    harness::WhenModal([&](HWND hSheet) {
        // Measured inside the action because the window is gone once DoModal returns.
        shown = WindowCenter(hSheet);
        harness::ClickButton(hSheet, IDCANCEL);
    }, "Suspension Setup");
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    const CPoint center = WindowCenter(owner.wnd.m_hWnd);
    // A tolerance of one pixel allows for rounding when odd sizes are halved.
    EXPECT_NEAR(center.x, shown.x, 1);
    EXPECT_NEAR(center.y, shown.y, 1);
}

TEST(PropertySheet, APageWithABadValueCannotBeLeftAndCancelResetsThePages)
{
    CTestSheet sheet;
    CValuePage first(IDD_PAGE1, 0, 10), second(IDD_PAGE2, 0, 20);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    std::string message;
    int pageAfter = -1;
    // The three actions are given in the order the windows come up: the sheet, the message box
    // raised by the failed validation, then the sheet again. The page switch is posted rather than
    // sent, so this action returns before the validation of 500 shows its message box.
    harness::WhenModal([&](HWND hSheet) {
        ::SetDlgItemText(CurrentPage(hSheet), IDC_PAGEVALUE, "500");
        ::PostMessage(hSheet, PSM_SETCURSEL, 1, 0);
    }, "Suspension Setup");
    // Reads the box's text and dismisses it; the sheet then stays on the page that failed.
    harness::WhenModal([&](HWND hBox) {
        message = Caption(::GetDlgItem(hBox, 0xFFFF));
        harness::ClickButton(hBox, IDOK);
    }, "ClassLibWinTests");
    harness::WhenModal([&](HWND hSheet) {
        // TCM_GETCURSEL gives the selected tab's index, and 0 means the switch to the second page
        // was refused.
        pageAfter = (int)::SendMessage(reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETTABCONTROL, 0, 0)),
                                       TCM_GETCURSEL, 0, 0);
        harness::ClickButton(hSheet, IDCANCEL);
    }, "Suspension Setup");
    // Cancel leaves first.oks at 0, and first.resets shows that the first page's OnCancel ran
    // once.
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_NE(message.find("between 1 and 100"), std::string::npos) << message;
    EXPECT_EQ(pageAfter, 0);
    EXPECT_EQ(first.oks, 0);
    EXPECT_EQ(first.resets, 1);
    EXPECT_EQ(second.inits, 0) << "the second page was never shown";
    EXPECT_TRUE(harness::ModalActionsDone());
}

// A sheet that sees the Apply button's command first and then lets the system apply the pages.
class CApplyingSheet : public CPropertySheet {
public:
    CApplyingSheet() : CPropertySheet(IDS_SHEET) {}
    int applies = 0;
    // Runs for the Apply button's command before the system's own handling. Default passes the
    // same message on, which is what applies the pages.
    afx_msg void OnApplyNow()
    {
        ++applies;
        Default();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CApplyingSheet, CPropertySheet)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()

TEST(PropertySheet, TheApplyButtonReachesTheSheetsMapAndThenAppliesThePages)
{
    CApplyingSheet sheet;
    CValuePage first(IDD_PAGE1, 0, 10);
    sheet.AddPage(&first);
    bool tabControlFound = false;
    int oksAfterApply = -1;
    harness::WhenModal([&](HWND hSheet) {
        HWND hTab = reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETTABCONTROL, 0, 0));
        // The tab control the sheet reports must be the child with ID AFX_IDC_TAB_CONTROL.
        tabControlFound = hTab && ::GetDlgItem(hSheet, AFX_IDC_TAB_CONTROL) == hTab;
        ::SetDlgItemText(CurrentPage(hSheet), IDC_PAGEVALUE, "55");
        // Marks the page as changed so that pressing Apply acts on it.
        first.SetModified(TRUE);
        // After Apply the sheet stays open, so the second action below finds it again and reads
        // the page's count before cancelling.
        harness::ClickButton(hSheet, ID_APPLY_NOW);
    }, "Suspension Setup");
    harness::WhenModal([&](HWND hSheet) {
        oksAfterApply = first.oks;
        harness::ClickButton(hSheet, IDCANCEL);
    }, "Suspension Setup");
    sheet.DoModal();
    EXPECT_TRUE(tabControlFound);
    EXPECT_EQ(sheet.applies, 1);
    EXPECT_EQ(oksAfterApply, 1) << "the page applied its values";
    // Apply exchanged the page's data, so the 55 typed above remains even though the sheet was
    // cancelled afterwards.
    EXPECT_EQ(first.m_value, 55);
    EXPECT_TRUE(harness::ModalActionsDone());
}

// ---- common dialogs ----

class CCountingFileDialog : public CFileDialog {
public:
    using CFileDialog::CFileDialog;
    int inits = 0;
    int fileOks = 0;
    BOOL OnInitDialog() override
    {
        ++inits;
        return CFileDialog::OnInitDialog();
    }
    // Returning FALSE accepts the chosen name, so the dialog ends with IDOK; the counter shows the
    // check ran once.
    BOOL OnFileNameOK() override
    {
        ++fileOks;
        return FALSE;
    }
};

HWND FileNameEdit(HWND hDlg)
{
    HWND hEdit = ::GetDlgItem(hDlg, 1148);  // the file-name combo box of the explorer dialog
    if (hEdit)
        return hEdit;
    return ::GetDlgItem(hDlg, 1152);  // the classic dialog's file-name edit
}

TEST(CommonDialogs, FileDialogRoutesItsHookToOnInitDialogAndReturnsThePath)
{
    std::string path = harness::SourcePath("tests/classlib_win/classlib_win_test.rc");
    // The filter lists description and pattern pairs separated by bars and ends with a double bar;
    // "rc" is the default extension.
    CCountingFileDialog dlg(TRUE, "rc", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "Resource scripts (*.rc)|*.rc|All files|*.*||");
    // The title set here is also the caption the modal action waits for.
    dlg.m_ofn.lpstrTitle = "Open Script";
    harness::WhenModal([&](HWND hDlg) {
        ::SetWindowText(FileNameEdit(hDlg), path.c_str());
        harness::ClickButton(hDlg, IDOK);
    }, "Open Script");
    // ASSERT because the path checks below mean nothing if the dialog did not end with OK.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(dlg.fileOks, 1);
    // Compared without regard to case, as the path may come back in a different case.
    EXPECT_EQ(lstrcmpi(dlg.GetPathName(), path.c_str()), 0) << (LPCTSTR)dlg.GetPathName();
    EXPECT_EQ(std::string(dlg.GetFileName()), "classlib_win_test.rc");
    // The file title is the file name without its extension.
    EXPECT_EQ(std::string(dlg.GetFileTitle()), "classlib_win_test");
    EXPECT_EQ(std::string(dlg.GetFileExt()), "rc");
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
}

// A classic file dialog on a template of its own, used to choose a folder: its hook window is the dialog.
class CFolderDialog : public CFileDialog {
public:
    // Clearing OFN_EXPLORER together with OFN_ENABLETEMPLATE makes the system build the classic
    // dialog from the IDD_FOLDER template.
    explicit CFolderDialog(LPCTSTR lpszInitialDir)
        : CFileDialog(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ENABLETEMPLATE, "(nofiles)|NOFILES.$$$||")
    {
        m_ofn.Flags &= ~OFN_EXPLORER;
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_FOLDER);
        m_ofn.lpstrTitle = "Pick Folder";
        // Only the pointer is stored, so the string must stay alive until DoModal returns.
        m_ofn.lpstrInitialDir = lpszInitialDir;
    }
    int inits = 0;
    HWND hookWnd = NULL;
    BOOL OnInitDialog() override
    {
        ++inits;
        CFileDialog::OnInitDialog();
        // Stored for the test: for a classic dialog this is the window that was shown.
        hookWnd = m_hWnd;
        // Hides five controls of the system dialog by their IDs.
        for (int nID : {1090, 1152, 1120, 1089, 1136})
            ::ShowWindow(::GetDlgItem(m_hWnd, nID), SW_HIDE);
        // A name in the file-name edit lets the OK press end the dialog, and it comes back as the
        // last part of the returned path.
        SetDlgItemText(1152, "noclose");
        // FALSE tells the dialog that focus needs no default placement.
        return FALSE;
    }
};

// Global because the timer callback below is a lambda without captures, which it must be to
// convert to a TIMERPROC.
HWND g_lingering = NULL;

TEST(CommonDialogs, ClassicFileDialogOnItsOwnTemplateRunsTheHookAndEndsWithOk)
{
    // Backslashes, so that the directory part of the result, which the system builds with
    // backslashes, compares equal.
    std::string folder = harness::SourcePath("tests\\classlib_win");
    CFolderDialog dlg(folder.c_str());
    bool ourTemplate = false, nameHidden = false;
    HWND hShown = NULL;
    harness::WhenModal([&](HWND hDlg) {
        hShown = hDlg;
        // Controls that exist only in IDD_FOLDER show that the custom template was used.
        ourTemplate = ::GetDlgItem(hDlg, 1121) != NULL && ::GetDlgItem(hDlg, 1037) != NULL;
        nameHidden = !::IsWindowVisible(::GetDlgItem(hDlg, 1152));
        harness::ClickButton(hDlg, IDOK);
        // Should the press be lost, end the dialog later rather than wait for ever.
        g_lingering = hDlg;
        ::SetTimer(NULL, 0, harness::kWaitMs, [](HWND, UINT, UINT_PTR idEvent, DWORD) {
            ::KillTimer(NULL, idEvent);
            // The dialog may have ended already, and IsWindow keeps EndDialog off a destroyed
            // handle.
            if (::IsWindow(g_lingering))
                ::EndDialog(g_lingering, 0);  // the common dialog then reports a cancel
        });
    }, "Pick Folder");
    EXPECT_EQ(dlg.DoModal(), IDOK) << "the dialog's own OK handling ran";
    EXPECT_TRUE(ourTemplate);
    EXPECT_TRUE(nameHidden);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(dlg.hookWnd, hShown) << "a classic dialog is its own hook window";
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
    // lpstrFile holds the full path, and nFileOffset is the index where the file name starts.
    // Everything before it is the folder with a trailing backslash.
    std::string path = dlg.m_ofn.lpstrFile;
    EXPECT_EQ(path.substr(dlg.m_ofn.nFileOffset), "noclose") << path;
    EXPECT_EQ(lstrcmpi(path.substr(0, dlg.m_ofn.nFileOffset).c_str(), (folder + "\\").c_str()), 0) << path;
}

TEST(CommonDialogs, FileDialogCancelReturnsIdCancel)
{
    // "out.txt" fills the file-name box and "txt" is the default extension; only the return code
    // of a Cancel is checked.
    CFileDialog dlg(FALSE, "txt", "out.txt");
    dlg.m_ofn.lpstrTitle = "Save Report";
    harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDCANCEL); }, "Save Report");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(CommonDialogs, ClassicFileDialogButtonsReachTheSystemDialog)
{
    // Without the explorer style the hooked window is the dialog itself, so OK and Cancel pass through
    // the object's message map before the system's dialog procedure ends the dialog.
    CCountingFileDialog dlg(FALSE, "txt", "classic.txt");
    dlg.m_ofn.Flags &= ~OFN_EXPLORER;
    dlg.m_ofn.lpstrTitle = "Classic Save";
    harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDOK); }, "Classic Save");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(std::string(dlg.GetFileName()), "classic.txt");

    CFileDialog cancelled(FALSE, "txt", "classic.txt");
    cancelled.m_ofn.Flags &= ~OFN_EXPLORER;
    cancelled.m_ofn.lpstrTitle = "Classic Cancel";
    harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDCANCEL); }, "Classic Cancel");
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

TEST(CommonDialogs, ColourDialogStartsFromTheGivenColour)
{
    // CC_FULLOPEN opens the custom-colour part as well. Pressing OK without a change leaves the
    // starting colour as the result.
    CColorDialog dlg(RGB(10, 200, 30), CC_FULLOPEN);
    harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDOK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetColor(), RGB(10, 200, 30));
}

TEST(CommonDialogs, MultipleSelectionsAreSplitIntoPaths)
{
    // No dialog is shown: the selection buffer is written by hand and then parsed.
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    // The directory comes first, then one name per entry. The literal's own terminator adds the
    // second null that ends the list.
    const char selection[] = "C:\\cars\0a.vhc\0b.vhc\0";
    memcpy(dlg.m_ofn.lpstrFile, selection, sizeof selection);
    POSITION pos = dlg.GetStartPosition();
    std::vector<std::string> paths;
    // Each GetNextPathName joins the directory with the next name and sets pos to NULL after the
    // last one.
    while (pos)
        paths.push_back(std::string(dlg.GetNextPathName(pos)));
    EXPECT_EQ(paths, (std::vector<std::string>{"C:\\cars\\a.vhc", "C:\\cars\\b.vhc"}));
    // A single full path with no names after it is returned whole, and the position ends at once.
    const char single[] = "C:\\cars\\only.vhc\0";
    memcpy(dlg.m_ofn.lpstrFile, single, sizeof single);
    pos = dlg.GetStartPosition();
    EXPECT_EQ(std::string(dlg.GetNextPathName(pos)), "C:\\cars\\only.vhc");
    EXPECT_EQ(pos, nullptr);
}

}  // namespace
