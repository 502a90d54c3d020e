// The Workspace Manager dialog under Wine, driven by posted input: in-place renames refused with their
// messages, names added and saved or dropped, deletions and moves handed back in the order shown, and
// Open without a selection.
#include "WorkspaceTestSupport.h"
#include "harness/Harness.h"
#include "utility/VXPersistentStrategy.h"
#include "utility/VXPersistentTree.h"
#include "workspace/VXWorkspaceManagerDlg.h"
#include "workspace/VXWorkspaceNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Joins the entries of a CStringList with commas, from head to tail, so a whole list can be
// compared as one string; an empty list gives an empty string.
std::string Joined(const CStringList& list)
{
    std::string text;
    // GetNext returns the entry at pos and moves pos on; after the tail pos becomes null, which
    // ends the loop.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        text += std::string(text.empty() ? "" : ",") + (LPCTSTR)list.GetNext(pos);
    return text;
}

// Reads every row of the dialog's list box into one comma-separated string. An empty row still
// adds its comma, so a save-mode list with its blank last row reads "A,B,".
std::string ListText(HWND hDlg)
{
    HWND hList = ::GetDlgItem(hDlg, IDC_VXWS_LIST);
    std::string text;
    // The count is asked again on each pass, and the rows are read in list order.
    for (int i = 0; i < (int)::SendMessage(hList, LB_GETCOUNT, 0, 0); ++i) {
        // Each row is read into a fixed 128-character buffer; the names in these tests are far
        // shorter.
        char item[128] = {};
        ::SendMessage(hList, LB_GETTEXT, (WPARAM)i, (LPARAM)item);
        text += std::string(i ? "," : "") + item;
    }
    return text;
}

// Returns the message of a message box from its static text control, cut to 511 characters.
std::string MessageText(HWND hBox)
{
    char text[512] = {};
    ::GetWindowTextA(::GetDlgItem(hBox, 0xFFFF), text, sizeof text);
    return text;
}

HWND ListOf(HWND hDlg)
{
    return ::GetDlgItem(hDlg, IDC_VXWS_LIST);
}

// The key is posted, not sent, so the control gets it through the dialog's own message loop after
// the current action has returned. With bAlt it goes as WM_SYSKEYDOWN with bit 29 of lParam set,
// the context code that marks Alt as held down; that is how Alt+Down reaches the list.
void PostDialogKey(HWND hWnd, UINT nKey, bool bAlt = false)
{
    ::PostMessage(hWnd, bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN, nKey, bAlt ? (1 << 29) : 0);
}

// Selects an item and posts a double click, which opens its in-place edit.
void StartEditing(HWND hDlg, int nIndex)
{
    ::SendMessage(ListOf(hDlg), LB_SETCURSEL, (WPARAM)nIndex, 0);
    ::PostMessage(ListOf(hDlg), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
}

// Types the text into the open in-place edit and posts Enter.
void TypeAndEnter(HWND hDlg, const char* text)
{
    // The in-place edit is a child of the list box with the id VXLBE_EDIT_ID, so it exists only
    // after an earlier action has opened it by a double click or Insert.
    HWND hEdit = ::GetDlgItem(ListOf(hDlg), VXLBE_EDIT_ID);
    // In a void helper a failed ASSERT only returns from this helper. The test goes on, and the
    // Enter that was never posted then shows up as a modal action that never ran.
    ASSERT_NE(nullptr, hEdit);
    ::SetWindowTextA(hEdit, text);
    // Enter is posted to the edit itself, so the dialog commits or refuses the name only after
    // this action has returned.
    PostDialogKey(hEdit, VK_RETURN);
}

// The dialog on caller's lists; the caption tells its mode ("Open Workspace", "Save Workspace").
struct DialogRun {
    // oldList and newList start as equal copies of the given names, and the dialog rewrites them
    // in place. deletedList starts empty and collects the deleted names.
    CStringList oldList, newList, deletedList;
    // In: the active name the dialog shows. Out: the name chosen to open or save.
    CString name;
    // Holds the DoModal result, IDOK or IDCANCEL in these tests.
    INT_PTR result = 0;

    // current is empty by default, and the dialog then shows "<None>" as the active workspace.
    explicit DialogRun(std::initializer_list<const char*> names, const char* current = "")
        : name(current)
    {
        for (const char* n : names) {
            oldList.AddTail(n);
            newList.AddTail(n);
        }
    }
    // bOpen and bSave set the dialog's mode and so its caption. Every modal action must be queued
    // with harness::WhenModal before this call, because DoModal blocks until the dialog closes.
    void Run(BOOL bOpen, BOOL bSave)
    {
        // The dialog gets pointers to these members, so its changes land in this object and can be
        // checked after DoModal returns.
        VXWorkspaceManagerDlg dialog(&oldList, &newList, &deletedList, &name, bOpen, bSave, AfxGetMainWnd());
        // Names are checked with VXIsValidWorkspaceKeyName, so a backslash or a recent-list key
        // name is refused.
        dialog.SetNameCheck([](LPCTSTR lpszName) { return VXIsValidWorkspaceKeyName(lpszName); });
        result = dialog.DoModal();
    }
};

// Message boxes of the dialog are captioned "Workspace Manager"; the dialog itself by its mode.
const char kSave[] = "Save Workspace";
const char kOpen[] = "Open Workspace";
// The dialog itself also uses this caption when neither Open nor Save is allowed, as the third
// case of the first test shows.
const char kBox[] = "Workspace Manager";

}  // namespace

TEST(WorkspaceManagerDialog, StartsWithTheListInItsOrderTheActiveNameAndTheButtonsOfItsMode)
{
    struct Case {
        BOOL open, save;
        const char* caption;
        const char* list;
        bool openEnabled, saveEnabled;
    } cases[] = {
        {TRUE, FALSE, kOpen, "Zeta,Alpha", true, false},
        {FALSE, TRUE, kSave, "Zeta,Alpha,", false, true},  // an empty last row takes new names
        {FALSE, FALSE, "Workspace Manager", "Zeta,Alpha", false, false},
    };
    for (const Case& c : cases) {
        // Only the open case passes an active name; the other two cases show "<None>".
        DialogRun run({"Zeta", "Alpha"}, c.open ? "Alpha" : "");
        std::string list, active;
        bool openEnabled = false, saveEnabled = false, doneEnabled = false;
        // A single action reads the whole dialog state and then cancels, so every mode is checked
        // on its first appearance.
        harness::WhenModal(
            [&](HWND hDlg) {
                list = ListText(hDlg);
                char text[64] = {};
                ::GetWindowTextA(::GetDlgItem(hDlg, IDC_VXWS_ACTIVE), text, sizeof text);
                active = text;
                openEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_VXWS_OPEN)) != FALSE;
                saveEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_VXWS_SAVE)) != FALSE;
                doneEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_VXWS_DONE)) != FALSE;
                if (c.save)
                    harness::SaveScreenshot(hDlg, "workspace_manager_dialog");
                harness::ClickButton(hDlg, IDCANCEL);
            },
            c.caption);
        run.Run(c.open, c.save);
        EXPECT_TRUE(harness::ModalActionsDone()) << c.caption;
        EXPECT_EQ(IDCANCEL, run.result);
        EXPECT_EQ(c.list, list) << c.caption;
        // The active field shows the name passed in, or "<None>" when it is empty.
        EXPECT_EQ(c.open ? "Alpha" : "<None>", active);
        EXPECT_EQ(c.openEnabled, openEnabled) << c.caption;
        EXPECT_EQ(c.saveEnabled, saveEnabled) << c.caption;
        // Done is enabled in every mode, while Open and Save follow the mode.
        EXPECT_TRUE(doneEnabled);
    }
}

// Each refused name goes through four actions: open the edit on row 0, type and press Enter, read
// and dismiss the message box, then read the list and press Done.
TEST(WorkspaceManagerDialog, ARefusedRenameShowsItsMessageAndPutsTheNameBack)
{
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {
        {"B", "Workspace 'B' already exists. Please enter a unique workspace name."},
        {"b", "Workspace 'b' already exists. Please enter a unique workspace name."},
        {"", "Invalid workspace name."},
        {"X\\Y", "Invalid workspace name."},
        {"__MRURegList", "Invalid workspace name."},
    };
    // "b" against "B" shows that a duplicate is found regardless of case. The empty, backslashed
    // and recent-list names fail the name check that DialogRun installs.
    for (const Case& c : cases) {
        DialogRun run({"A", "B", "C"});
        std::string message, list;
        // Starts as true, so the EXPECT_FALSE below holds only if the action ran and found Done
        // disabled while the edit was open.
        bool buttonsWhileEditing = true;
        harness::WhenModal([&](HWND hDlg) { StartEditing(hDlg, 0); }, kSave);
        harness::WhenModal(
            [&](HWND hDlg) {
                buttonsWhileEditing = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_VXWS_DONE)) != FALSE;
                TypeAndEnter(hDlg, c.typed);
            },
            kSave);
        harness::WhenModal(
            [&](HWND hBox) {
                message = MessageText(hBox);
                harness::ClickButton(hBox, IDOK);
            },
            kBox);
        harness::WhenModal(
            [&](HWND hDlg) {
                list = ListText(hDlg);
                harness::ClickButton(hDlg, IDC_VXWS_DONE);
            },
            kSave);
        run.Run(FALSE, TRUE);
        EXPECT_TRUE(harness::ModalActionsDone()) << c.typed;
        EXPECT_FALSE(buttonsWhileEditing);
        EXPECT_EQ(c.message, message);
        // Row 0 shows "A" again, and the empty last row is still there.
        EXPECT_EQ("A,B,C,", list) << c.typed;
        EXPECT_EQ(IDOK, run.result);
        // Done returns IDOK, but the lists come back exactly as they were given, so a refused
        // rename leaves no trace.
        EXPECT_EQ("A,B,C", Joined(run.newList)) << c.typed;
        EXPECT_EQ("A,B,C", Joined(run.oldList));
        EXPECT_EQ("", Joined(run.deletedList));
        EXPECT_STREQ("", run.name);  // Done keeps the name
    }
}

TEST(WorkspaceManagerDialog, AnAddedNameAnsweredYesIsSavedUnderAndAnsweredNoLeavesTheList)
{
    for (bool yes : {true, false}) {
        DialogRun run({"A", "B"});
        std::string question, list;
        // Insert is posted to the list box, which adds a row and opens its edit before the next
        // action types into it.
        harness::WhenModal([&](HWND hDlg) { PostDialogKey(ListOf(hDlg), VK_INSERT); }, kSave);
        harness::WhenModal([&](HWND hDlg) { TypeAndEnter(hDlg, "Fresh"); }, kSave);
        harness::WhenModal(
            [&](HWND hBox) {
                question = MessageText(hBox);
                harness::ClickButton(hBox, yes ? IDYES : IDNO);
            },
            kBox);
        // After No the dialog stays open, so one more action reads the list and cancels. After Yes
        // the dialog closes by itself.
        if (!yes) {
            harness::WhenModal(
                [&](HWND hDlg) {
                    list = ListText(hDlg);
                    harness::ClickButton(hDlg, IDCANCEL);
                },
                kSave);
        }
        run.Run(FALSE, TRUE);
        EXPECT_TRUE(harness::ModalActionsDone());
        // The question ends in a newline, and it is compared exactly.
        EXPECT_EQ("Save new workspace 'Fresh'?\n", question);
        if (yes) {
            EXPECT_EQ(IDOK, run.result);
            // Yes ends the dialog with the new name as the chosen one.
            EXPECT_STREQ("Fresh", run.name);
            EXPECT_EQ("A,B", Joined(run.newList));  // a new name is not a rename
        } else {
            EXPECT_EQ(IDCANCEL, run.result);
            // The added row is gone, leaving only the empty row that takes new names.
            EXPECT_EQ("A,B,", list);
            EXPECT_STREQ("", run.name);
        }
    }
}

TEST(WorkspaceManagerDialog, AnAddedNameThatExistsIsRefusedAndRemoved)
{
    DialogRun run({"A", "B"});
    std::string message, list;
    // Index 2 is the empty row after A and B, so this adds a name rather than renaming one.
    harness::WhenModal([&](HWND hDlg) { StartEditing(hDlg, 2); }, kSave);  // the empty last row
    harness::WhenModal([&](HWND hDlg) { TypeAndEnter(hDlg, "A"); }, kSave);
    harness::WhenModal(
        [&](HWND hBox) {
            message = MessageText(hBox);
            harness::ClickButton(hBox, IDOK);
        },
        kBox);
    harness::WhenModal(
        [&](HWND hDlg) {
            list = ListText(hDlg);
            harness::ClickButton(hDlg, IDCANCEL);
        },
        kSave);
    run.Run(FALSE, TRUE);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("Workspace 'A' already exists. Please enter a unique workspace name.", message);
    // The refused row is removed, and the empty last row remains.
    EXPECT_EQ("A,B,", list);
}

TEST(WorkspaceManagerDialog, DeletesMovesAndRenamesComeBackInTheOrderShown)
{
    DialogRun run({"A", "B", "C", "D"});
    std::string list;
    // Delete B, move C below D, rename D (now second) to X.
    harness::WhenModal(
        [&](HWND hDlg) {
            ::SendMessage(ListOf(hDlg), LB_SETCURSEL, 1, 0);
            // Deleting row 1 removes B, leaving A, C, D.
            PostDialogKey(ListOf(hDlg), VK_DELETE);
        },
        kOpen);
    harness::WhenModal(
        [&](HWND hDlg) {
            ::SendMessage(ListOf(hDlg), LB_SETCURSEL, 1, 0);
            // Alt+Down on row 1 moves C below D, giving A, D, C; D is now at row 1.
            PostDialogKey(ListOf(hDlg), VK_DOWN, true);
        },
        kOpen);
    harness::WhenModal([&](HWND hDlg) { StartEditing(hDlg, 1); }, kOpen);
    harness::WhenModal([&](HWND hDlg) { TypeAndEnter(hDlg, "X"); }, kOpen);
    harness::WhenModal(
        [&](HWND hDlg) {
            list = ListText(hDlg);
            harness::ClickButton(hDlg, IDC_VXWS_DONE);
        },
        kOpen);
    run.Run(TRUE, FALSE);
    EXPECT_TRUE(harness::ModalActionsDone());
    // The list shows the rename in the place where D had been moved.
    EXPECT_EQ("A,X,C", list);
    EXPECT_EQ(IDOK, run.result);
    // oldList comes back in the order shown, without the deleted name, so it pairs with newList by
    // position: A stays A, D becomes X and C stays C.
    EXPECT_EQ("A,D,C", Joined(run.oldList));
    EXPECT_EQ("A,X,C", Joined(run.newList));
    // Open mode has no empty last row, so indexes 1 and 2 are plain names here.
    EXPECT_EQ("B", Joined(run.deletedList));
}

TEST(WorkspaceManagerDialog, ARenamedWorkspaceDeletedLaterIsDeletedUnderItsStoredName)
{
    DialogRun run({"A", "B"});
    harness::WhenModal([&](HWND hDlg) { StartEditing(hDlg, 0); }, kOpen);
    harness::WhenModal([&](HWND hDlg) { TypeAndEnter(hDlg, "Renamed"); }, kOpen);
    harness::WhenModal(
        [&](HWND hDlg) {
            ::SendMessage(ListOf(hDlg), LB_SETCURSEL, 0, 0);
            PostDialogKey(ListOf(hDlg), VK_DELETE);
        },
        kOpen);
    harness::WhenModal([&](HWND hDlg) { harness::ClickButton(hDlg, IDC_VXWS_DONE); }, kOpen);
    run.Run(TRUE, FALSE);
    EXPECT_TRUE(harness::ModalActionsDone());
    // The deleted entry is reported as "A", the name it is stored under, not as "Renamed", and the
    // pair drops out of both lists.
    EXPECT_EQ("A", Joined(run.deletedList));
    EXPECT_EQ("B", Joined(run.newList));
    EXPECT_EQ("B", Joined(run.oldList));
}

TEST(WorkspaceManagerDialog, OpenWithoutASelectionShowsTheMessageAndTheDialogStays)
{
    DialogRun run({"A"});
    std::string message;
    bool stillOpen = false;
    harness::WhenModal(
        [&](HWND hDlg) {
            ::SendMessage(ListOf(hDlg), LB_SETCURSEL, (WPARAM)-1, 0);
            // Open is clicked after an index of -1 has cleared the selection.
            harness::ClickButton(hDlg, IDC_VXWS_OPEN);
        },
        kOpen);
    // No caption is given, so this action takes whatever modal window comes next: the message box
    // raised by Open.
    harness::WhenModal([&](HWND hBox) {
        message = MessageText(hBox);
        harness::ClickButton(hBox, IDOK);
    });
    harness::WhenModal(
        [&](HWND hDlg) {
            // Reaching this action at all proves the dialog outlived the refused Open.
            stillOpen = true;
            ::SendMessage(ListOf(hDlg), LB_SETCURSEL, 0, 0);
            harness::ClickButton(hDlg, IDC_VXWS_OPEN);
        },
        kOpen);
    run.Run(TRUE, FALSE);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("You must select an item for this operation", message);
    EXPECT_TRUE(stillOpen);
    // The second Open, with row 0 selected, ends the dialog with IDOK and hands back "A" as the
    // name.
    EXPECT_EQ(IDOK, run.result);
    EXPECT_STREQ("A", run.name);
}

namespace {
// Uses the manager, frame and registry key of WorkspaceDesktop, so the dialog is reached through
// the manager's commands instead of being built directly.
struct DialogThroughManager : WorkspaceDesktop {};
}  // namespace

TEST_F(DialogThroughManager, DeletingTwoWorkspacesAndPressingDoneDeletesThemAndTheirEntries)
{
    // This is the registry mode, in which the Open command goes through this dialog.
    ASSERT_NE(nullptr, MakeManager(1));
    for (const char* name : {"Keep", "Drop1", "Drop2"}) {
        ASSERT_NE(nullptr, Open(textTemplate, WriteDocument(std::string(name) + ".wtx", name)));
        ASSERT_TRUE(manager->SaveWorkspace(name));
    }
    // The recent list is newest first, so row 0 is Drop2; after it is deleted, row 0 is Drop1.
    ASSERT_EQ("Drop2,Drop1,Keep", RecentList());
    harness::WhenModal(
        [&](HWND hDlg) {
            ::SendMessage(ListOf(hDlg), LB_SETCURSEL, 0, 0);
            PostDialogKey(ListOf(hDlg), VK_DELETE);
        },
        kOpen);
    harness::WhenModal(
        [&](HWND hDlg) {
            ::SendMessage(ListOf(hDlg), LB_SETCURSEL, 0, 0);
            PostDialogKey(ListOf(hDlg), VK_DELETE);
        },
        kOpen);
    harness::WhenModal([&](HWND hDlg) { harness::ClickButton(hDlg, IDC_VXWS_DONE); }, kOpen);
    // SendMessage returns only once the dialog has closed, and PumpUntilIdle then runs the work
    // posted meanwhile.
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_OPEN);
    harness::PumpUntilIdle();
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("Keep", RecentList());
    for (const char* name : {"Drop1", "Drop2"}) {
        HKEY hKey = nullptr;
        // Opening each deleted workspace's key must fail.
        EXPECT_NE(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_CURRENT_USER, (regKey + name).c_str(), 0, KEY_READ, &hKey)) << name;
        if (hKey)
            ::RegCloseKey(hKey);
    }
    // Done chooses nothing: no workspace is opened and the desktop stays; the deleted open one is forgotten.
    EXPECT_EQ(3u, Documents().size());
    // Drop2 was saved last, so it was the open workspace, and it was deleted.
    EXPECT_FALSE(manager->m_bWorkspaceOpen);
    EXPECT_TRUE(manager->m_strWorkspace.IsEmpty());
}

// In open-only mode an inserted row is taken away without the save question, so no message-box
// action is queued.
TEST(WorkspaceManagerDialog, ANameInsertedWhileOnlyOpeningIsDroppedWithoutAQuestion)
{
    DialogRun run({"A"});
    std::string list;
    harness::WhenModal([&](HWND hDlg) { PostDialogKey(ListOf(hDlg), VK_INSERT); }, kOpen);
    harness::WhenModal([&](HWND hDlg) { TypeAndEnter(hDlg, "New"); }, kOpen);
    harness::WhenModal(
        [&](HWND hDlg) {
            list = ListText(hDlg);
            harness::ClickButton(hDlg, IDCANCEL);
        },
        kOpen);
    run.Run(TRUE, FALSE);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("A", list);
    EXPECT_EQ(IDCANCEL, run.result);
}

TEST_F(DialogThroughManager, SaveAsInRegistryModeSavesUnderANameAddedInTheDialog)
{
    ASSERT_NE(nullptr, MakeManager(1));
    ASSERT_NE(nullptr, Open(textTemplate, WriteDocument("fresh.wtx", "fresh")));
    // Saving "Old" first gives the manager an open workspace and a recent list that is not empty.
    ASSERT_TRUE(manager->SaveWorkspace("Old"));
    std::string question;
    harness::WhenModal([&](HWND hDlg) { PostDialogKey(ListOf(hDlg), VK_INSERT); }, kSave);
    harness::WhenModal([&](HWND hDlg) { TypeAndEnter(hDlg, "Fresh"); }, kSave);
    harness::WhenModal(
        [&](HWND hBox) {
            question = MessageText(hBox);
            harness::ClickButton(hBox, IDYES);
        },
        kBox);
    // In registry mode Save As opens this dialog in its save mode rather than a file dialog.
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_SAVEAS);
    harness::PumpUntilIdle();
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("Save new workspace 'Fresh'?\n", question);
    EXPECT_STREQ("Fresh", manager->m_strWorkspace);
    // The new name goes to the front of the recent list, and Old stays behind it.
    EXPECT_EQ("Fresh,Old", RecentList());
    HKEY hKey = nullptr;
    // WorkState_v1_1 is the root node of a stored workspace tree, so this key proves the tree was
    // written under Fresh.
    EXPECT_EQ(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_CURRENT_USER, (regKey + "Fresh\\WorkState_v1_1").c_str(), 0, KEY_READ, &hKey));
    if (hKey)
        ::RegCloseKey(hKey);
}

TEST_F(DialogThroughManager, RenamingTheOpenWorkspaceMovesItsTreeAndTheManagerFollows)
{
    ASSERT_NE(nullptr, MakeManager(1));
    ASSERT_NE(nullptr, Open(textTemplate, WriteDocument("ren.wtx", "ren")));
    ASSERT_TRUE(manager->SaveWorkspace("Old"));
    harness::WhenModal([&](HWND hDlg) { StartEditing(hDlg, 0); }, kOpen);
    harness::WhenModal([&](HWND hDlg) { TypeAndEnter(hDlg, "New"); }, kOpen);
    harness::WhenModal([&](HWND hDlg) { harness::ClickButton(hDlg, IDC_VXWS_DONE); }, kOpen);
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_OPEN);
    harness::PumpUntilIdle();
    EXPECT_TRUE(harness::ModalActionsDone());
    // The old name is replaced in place in the recent list, not added beside it.
    EXPECT_EQ("New", RecentList());
    EXPECT_STREQ("New", manager->m_strWorkspace);
    EXPECT_TRUE(manager->m_bWorkspaceOpen);
    HKEY hKey = nullptr;
    EXPECT_EQ(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_CURRENT_USER, (regKey + "New\\WorkState_v1_1").c_str(), 0, KEY_READ, &hKey));
    if (hKey)
        ::RegCloseKey(hKey);
    // hKey is reset, so the check below closes only a handle that this open returned.
    hKey = nullptr;
    EXPECT_NE(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_CURRENT_USER, (regKey + "Old").c_str(), 0, KEY_READ, &hKey));
    if (hKey)
        ::RegCloseKey(hKey);
    // Saving the open workspace writes under the new name and brings no old key back.
    ASSERT_TRUE(manager->SaveCurrentWorkspace());
    // The old key must still be missing after the save.
    EXPECT_NE(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_CURRENT_USER, (regKey + "Old").c_str(), 0, KEY_READ, &hKey));
    EXPECT_EQ("New", RecentList());
}
