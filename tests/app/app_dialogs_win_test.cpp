// The application's dialogs under Wine: the low-colour notice and its check box, the About box, and the
// document manager's file dialogs starting in the vehicle folder.
#include "AppDialogIds.h"
#include "AppDialogs_win.h"
#include "DocManagerExt_win.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

std::string Caption(HWND hwnd)
{
    // A caption longer than the buffer comes back cut short, and a window without text gives an
    // empty string.
    char text[128] = "";
    ::GetWindowTextA(hwnd, text, sizeof(text));
    return text;
}

TEST(LowColorNotice, RemembersTheTickedBoxAndShowsTheInformationIcon)
{
    // The notice is run twice, once left unticked and once ticked. The box's state is read after
    // DoModal returns, and the icon is read while the dialog still exists.
    for (bool tick : {false, true}) {
        bool hasIcon = false;
        harness::WhenModal(
            [&](HWND dlg) {
                // STM_GETICON answers 0 when the static control holds no icon.
                hasIcon = ::SendDlgItemMessageA(dlg, IDC_LOW_COLOR_ICON, STM_GETICON, 0, 0) != 0;
                if (tick)
                    harness::ClickButton(dlg, IDC_LOW_COLOR_DONT_SHOW);
                harness::ClickButton(dlg, IDOK);
            },
            "Important!");
        CLowColorDlg notice;
        EXPECT_EQ(IDOK, notice.DoModal());
        // Confirms that the action ran, so the checks on hasIcon and on the box are not met by
        // default values.
        EXPECT_TRUE(harness::ModalActionsDone());
        EXPECT_TRUE(hasIcon);
        EXPECT_EQ(tick, notice.GetDontShowAgain()) << tick;
    }
}

TEST(LowColorNotice, TickingTheBoxTwiceLeavesItUnticked)
{
    harness::WhenModal(
        [](HWND dlg) {
            harness::ClickButton(dlg, IDC_LOW_COLOR_DONT_SHOW);
            // A second click unticks the box again, so the notice must report no wish to hide it.
            harness::ClickButton(dlg, IDC_LOW_COLOR_DONT_SHOW);
            harness::ClickButton(dlg, IDOK);
        },
        "Important!");
    CLowColorDlg notice;
    notice.DoModal();
    EXPECT_FALSE(notice.GetDontShowAgain());
}

TEST(AboutBox, OpensWithTheProgramsNameAndClosesWithOk)
{
    std::string caption;
    harness::WhenModal([&](HWND dlg) {
        // The caption is read inside the dialog because its window is gone once DoModal returns.
        caption = Caption(dlg);
        harness::ClickButton(dlg, IDOK);
    });
    CAboutDlg about;
    EXPECT_EQ(IDOK, about.DoModal());
    EXPECT_EQ("About Quillane", caption);
}

// The folder an open file dialog shows, asked from inside it.
std::string DialogFolder(HWND dlg)
{
    char folder[MAX_PATH] = "";
    ::SendMessageA(dlg, CDM_GETFOLDERPATH, sizeof(folder), reinterpret_cast<LPARAM>(folder));
    return folder;
}

TEST(DocManagerExt, OpenDialogStartsInTheGivenFolderWithItsTitle)
{
    char temp[MAX_PATH] = "";
    ::GetTempPathA(sizeof(temp), temp);
    // The folder name holds spaces and parentheses. If the folder already exists, the failing
    // CreateDirectoryA is ignored.
    std::string folder = std::string(temp) + "VehicleFiles (.CVN)";
    ::CreateDirectoryA(folder.c_str(), nullptr);

    CDocManagerExt manager(folder.c_str());
    std::string shown, caption;
    harness::WhenModal([&](HWND dlg) {
        shown = DialogFolder(dlg);
        caption = Caption(dlg);
        ::PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    CString name;
    // Cancelling the dialog makes DoPromptFileName answer FALSE.
    EXPECT_FALSE(manager.DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_FILEMUSTEXIST, TRUE, nullptr));
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("Open", caption);
    // The dialog may report a long or a short form of the folder; its last part names the vehicle folder.
    EXPECT_NE(std::string::npos, shown.find("VehicleFiles")) << shown;
    ::RemoveDirectoryA(folder.c_str());
}

TEST(DocManagerExt, AnEmptyFolderLeavesTheChoiceToTheSystem)
{
    // An empty string and a null pointer both give no initial folder, while a non-empty path is
    // handed back as given.
    CDocManagerExt manager("");
    EXPECT_EQ(nullptr, manager.GetPromptInitialDir());
    CDocManagerExt none(nullptr);
    EXPECT_EQ(nullptr, none.GetPromptInitialDir());
    CDocManagerExt some("C:\\Cars");
    EXPECT_STREQ("C:\\Cars", some.GetPromptInitialDir());
}

}  // namespace
