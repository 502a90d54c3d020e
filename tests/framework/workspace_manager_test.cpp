// The workspace manager under Wine: saving and opening named workspaces in files and under registry
// keys, the list of recent workspaces with its menu, the workspace commands through a framework frame,
// the name prompts, and what a failed save or open leaves untouched.
#include "WorkspaceTestSupport.h"
#include "harness/Harness.h"
#include "utility/VXPersistentStrategy.h"
#include "utility/VXPersistentTree.h"
#include "utility/VXRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads a window's text, cut to 511 characters.
std::string TextOf(HWND hWnd)
{
    char text[512] = {};
    ::GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

// The text of a message box (its static text).
std::string BoxText(HWND hBox)
{
    // A window without that control gives an empty string instead of a read through a null handle.
    HWND hText = ::GetDlgItem(hBox, 0xFFFF);
    return hText ? TextOf(hText) : std::string();
}

// One menu row as the tests compare it. operator== and operator<< let gtest compare rows and print
// them on a mismatch.
struct MenuItem {
    std::string text;
    UINT id;
    bool checked;
    bool grayed;
    bool operator==(const MenuItem& other) const
    {
        return text == other.text && id == other.id && checked == other.checked && grayed == other.grayed;
    }
};

std::ostream& operator<<(std::ostream& out, const MenuItem& item)
{
    return out << "{" << item.text << ", " << item.id << (item.checked ? ", checked" : "") << (item.grayed ? ", grayed" : "")
               << "}";
}

// Reads every row of a menu by position: its text, its command id and whether it is checked or
// grayed.
std::vector<MenuItem> Items(HMENU hMenu)
{
    std::vector<MenuItem> items;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
        char text[256] = {};
        ::GetMenuStringA(hMenu, (UINT)i, text, sizeof text, MF_BYPOSITION);
        const UINT state = ::GetMenuState(hMenu, (UINT)i, MF_BYPOSITION);
        items.push_back({text, ::GetMenuItemID(hMenu, i), (state & MF_CHECKED) != 0, (state & MF_GRAYED) != 0});
    }
    return items;
}

// Adds to WorkspaceDesktop helpers that build the recent menu, store workspace trees under the
// manager's registry key and read them back.
struct WorkspaceManagerFixture : WorkspaceDesktop {
    // A popup "Close, <recent list>, Save" shown through the frame, as the menu would be.
    std::vector<MenuItem> RecentMenu()
    {
        // The "Recent" row at ID_WORKSPACE_OPEN_FIRST marks where the manager puts its entries.
        // WM_INITMENUPOPUP sent to the frame lets the manager fill that place and set each row's
        // state before the rows are read.
        HMENU hPopup = ::CreatePopupMenu();
        ::AppendMenuA(hPopup, MF_STRING, ID_WORKSPACE_CLOSE, "&Close Workspace");
        ::AppendMenuA(hPopup, MF_STRING, ID_WORKSPACE_OPEN_FIRST, "Recent");
        ::AppendMenuA(hPopup, MF_STRING, ID_WORKSPACE_SAVE, "&Save Workspace");
        frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)hPopup, 0);
        std::vector<MenuItem> items = Items(hPopup);
        ::DestroyMenu(hPopup);
        return items;
    }
    // A workspace tree under the manager's key with its name as the main frame's title.
    void StoreWorkspace(const char* name)
    {
        // Builds the same shape that StoredTitle reads: WorkState_v1_1, then Frames, with
        // MainFrame holding Title and ChildFrames holding Note, both set to the name.
        VXPersistentNodePool pool;
        VXPersistentTreeNode* pRoot = pool.AddNode("WorkState_v1_1", nullptr);
        VXPersistentTreeNode* pFrames = pool.AddNode("Frames", pRoot);
        pool.AddNode("MainFrame", pFrames)->SetValue("Title", name);
        pool.AddNode("ChildFrames", pFrames)->SetValue("Note", name);
        // The tree is saved under regKey plus the name in HKEY_CURRENT_USER, the key that the
        // renaming tests check.
        VXPersistentRegStrategy strategy((regKey + name).c_str(), HKEY_CURRENT_USER);
        // A failed save returns from this helper and fails the test.
        ASSERT_TRUE(pRoot->Save(&strategy));
    }
    // The title stored in the workspace of that key; "(none)" when it cannot be read.
    std::string StoredTitle(const std::string& name)
    {
        VXPersistentNodePool pool;
        VXPersistentTreeNode* pRoot = pool.AddNode("WorkState_v1_1", nullptr);
        VXPersistentRegStrategy strategy((regKey + name).c_str(), HKEY_CURRENT_USER);
        // A load that fails, for example because the key is missing, reads as "(none)".
        if (!pRoot->Load(&strategy))
            return "(none)";
        VXPersistentTreeNode* pFrames = pRoot->FindChild("Frames");
        // A missing Frames or MainFrame node, or a missing Title value, gives "(no title)".
        VXPersistentTreeNode* pMain = pFrames ? pFrames->FindChild("MainFrame") : nullptr;
        CString strTitle = "(no title)";
        if (pMain)
            pMain->GetValue("Title", strTitle, "(no title)");
        return (LPCTSTR)strTitle;
    }
    // True only if the key opens for reading; the handle is closed again at once.
    bool KeyExists(const std::string& name)
    {
        HKEY hKey = nullptr;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, (regKey + name).c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return false;
        ::RegCloseKey(hKey);
        return true;
    }
};

}  // namespace

TEST(WorkspaceManagerSettings, InitializeKeepsTheKeyWithOneTrailingBackslashAndTheSettings)
{
    struct Case {
        const char* given;
        const char* kept;
    } cases[] = {
        {"Software\\Corvane", "Software\\Corvane\\"},
        {"Software\\Corvane\\", "Software\\Corvane\\"},
        {"", "\\"},
        {nullptr, "\\"},
    };
    // A missing backslash is added, an existing one is not doubled, and an empty or null key
    // becomes a lone backslash. Each case also keeps the root key, storage mode 1 and the
    // recent-list flag that were passed in.
    for (const Case& c : cases) {
        VXWorkspaceManagerEx manager;
        manager.Initialize(c.given, 1, HKEY_LOCAL_MACHINE, TRUE);
        EXPECT_STREQ(c.kept, manager.m_strRegKey) << (c.given ? c.given : "(null)");
        EXPECT_EQ(HKEY_LOCAL_MACHINE, manager.m_hKeyRoot);
        EXPECT_EQ(1, manager.m_nStorageMode);
        EXPECT_TRUE(manager.m_bAppRegistryMRU);
    }
    // A manager that is not initialized keeps these defaults. Its recent list is under
    // "__MRUFileList" until mode 1 switches it to "__MRURegList".
    VXWorkspaceManagerEx defaults;
    EXPECT_STREQ("*.wsp", defaults.m_strFileFilter);
    EXPECT_STREQ("Software\\Vandrel\\DefWorkspace\\", defaults.m_strRegKey);
    EXPECT_EQ(8, defaults.m_nMaxMRU);
    EXPECT_STREQ("__MRUFileList", defaults.GetMRUKeyName());
    defaults.SetStorageMode(1, FALSE);
    EXPECT_STREQ("__MRURegList", defaults.GetMRUKeyName());
}

TEST_F(WorkspaceManagerFixture, TheRecentListKeepsTheEightNewestFirstAndTheMenuShowsThem)
{
    ASSERT_NE(nullptr, MakeManager(1));
    // With no workspace open and an empty list, Close and the "(none)" entry are grayed, while
    // Save stays enabled.
    EXPECT_EQ((std::vector<MenuItem>{{"&Close Workspace", ID_WORKSPACE_CLOSE, false, true},
                                     {"(none)", ID_WORKSPACE_OPEN_FIRST, false, true},
                                     {"&Save Workspace", ID_WORKSPACE_SAVE, false, false}}),
              RecentMenu());
    const char* names[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    // Nine saves into a list of at most eight, so One, the oldest, falls off.
    for (const char* name : names)
        ASSERT_TRUE(manager->SaveWorkspace(name)) << name;
    EXPECT_EQ("Nine,Eight,Seven,Six,Five,Four,Three,Two", RecentList());
    // Saving again under the open name keeps the order; an older name saved again goes first.
    ASSERT_TRUE(manager->SaveCurrentWorkspace());
    EXPECT_EQ("Nine,Eight,Seven,Six,Five,Four,Three,Two", RecentList());
    ASSERT_TRUE(manager->SaveWorkspace("Five"));
    EXPECT_EQ("Five,Nine,Eight,Seven,Six,Four,Three,Two", RecentList());
    EXPECT_TRUE(KeyExists("One"));  // off the list, but still stored

    const std::vector<MenuItem> items = RecentMenu();
    // Close, eight entries and Save make ten rows.
    ASSERT_EQ(10u, items.size());
    // Entries are numbered from &1 and take consecutive ids from ID_WORKSPACE_OPEN_FIRST. Only the
    // open workspace, Five, is checked.
    EXPECT_EQ((MenuItem{"&1 Five", ID_WORKSPACE_OPEN_FIRST, true, false}), items[1]);
    EXPECT_EQ((MenuItem{"&2 Nine", ID_WORKSPACE_OPEN_FIRST + 1, false, false}), items[2]);
    EXPECT_EQ((MenuItem{"&8 Two", ID_WORKSPACE_OPEN_FIRST + 7, false, false}), items[8]);
    EXPECT_EQ((MenuItem{"&Save Workspace", ID_WORKSPACE_SAVE, false, false}), items[9]);
}

TEST_F(WorkspaceManagerFixture, ARecentEntryIsOpenedByItsCommandAndAFailedOpenRemovesItOnce)
{
    ASSERT_NE(nullptr, MakeManager(1));
    // Only "Kept" gets a stored tree; "Gone" is listed first but has nothing behind it.
    StoreWorkspace("Kept");
    CStringList list;
    list.AddTail("Gone");
    list.AddTail("Kept");
    // SaveMRU writes the list in the order given, so ID_WORKSPACE_OPEN_FIRST refers to "Gone".
    ASSERT_TRUE(manager->SaveMRU(list));
    const std::string pathA = WriteDocument("open.wtx", "open");
    CWsTextDoc* doc = Open(textTemplate, pathA);
    ASSERT_NE(nullptr, doc);

    std::vector<std::string> messages;
    harness::WhenModal([&](HWND hBox) {
        messages.push_back(BoxText(hBox));
        harness::ClickButton(hBox, IDOK);
    });
    // The first command tries "Gone": the open fails, the message is dismissed and the entry is
    // taken off the list.
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_OPEN_FIRST);
    harness::PumpUntilIdle();
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(std::vector<std::string>{"Invalid workspace. Operation has been cancelled."}, messages);
    EXPECT_EQ("Kept", RecentList());
    EXPECT_EQ(std::vector<CDocument*>{doc}, Documents());  // the desktop is untouched
    EXPECT_FALSE(manager->m_bWorkspaceOpen);

    // "Kept" is now first, so the same command opens it.
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_OPEN_FIRST);
    CString strTitle;
    // The title is read before pumping and already reads "Kept", so the stored main-frame title is
    // applied within the command itself.
    frame->GetWindowText(strTitle);
    EXPECT_STREQ("Kept", strTitle);
    harness::PumpUntilIdle();
    EXPECT_TRUE(manager->m_bWorkspaceOpen);
    EXPECT_STREQ("Kept", manager->m_strWorkspace);
    // Opening it closed the document that was open before.
    EXPECT_TRUE(Documents().empty());  // the workspace has no documents: the open one was closed
    // A position the list does not have does nothing.
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_OPEN_FIRST + 5);
    EXPECT_TRUE(harness::ModalActionsDone());
}

TEST_F(WorkspaceManagerFixture, CloseIsEnabledOnlyWhileAWorkspaceIsOpenAndClosesItsFrames)
{
    ASSERT_NE(nullptr, MakeManager(1));
    auto closeEnabled = [&] {
        std::vector<MenuItem> items = RecentMenu();
        // Row 0 is Close, and its grayed state tells whether the command is enabled.
        return !items.empty() && !items[0].grayed;
    };
    EXPECT_FALSE(closeEnabled());
    ASSERT_NE(nullptr, Open(textTemplate, WriteDocument("c.wtx", "c")));
    ASSERT_TRUE(manager->SaveWorkspace("Desk"));
    EXPECT_TRUE(closeEnabled());
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_CLOSE);
    harness::PumpUntilIdle();
    // Closing forgets the name and the open state but keeps the entry on the recent list.
    EXPECT_TRUE(Documents().empty());
    EXPECT_FALSE(manager->m_bWorkspaceOpen);
    EXPECT_TRUE(manager->m_strWorkspace.IsEmpty());
    EXPECT_FALSE(closeEnabled());
    EXPECT_EQ("Desk", RecentList());
}

TEST_F(WorkspaceManagerFixture, AFailedSaveShowsAMessageAndChangesNeitherNameNorStateNorList)
{
    // Mode 0 stores workspaces as files, here inside folder.
    ASSERT_NE(nullptr, MakeManager(0));
    const std::string good = folder + "good.wsp";
    ASSERT_TRUE(manager->SaveWorkspace(good.c_str()));
    const std::string before = RecentList();
    std::vector<std::string> messages;
    harness::WhenModal([&](HWND hBox) {
        messages.push_back(BoxText(hBox));
        harness::ClickButton(hBox, IDOK);
    });
    // This folder does not exist, so writing the file fails.
    const std::string bad = folder + "no such folder\\bad.wsp";
    EXPECT_FALSE(manager->SaveWorkspace(bad.c_str()));
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(std::vector<std::string>{"The workspace could not be saved."}, messages);
    // The name saved before is kept, together with its open state and the recent list.
    EXPECT_EQ(good, (LPCTSTR)manager->m_strWorkspace);
    EXPECT_TRUE(manager->m_bWorkspaceOpen);
    EXPECT_EQ(before, RecentList());
}

TEST_F(WorkspaceManagerFixture, OpeningAsksAboutModifiedDocumentsFirstAndACancelChangesNothing)
{
    ASSERT_NE(nullptr, MakeManager(1));
    StoreWorkspace("Other");
    const std::string path = WriteDocument("mod.wtx", "mod");
    CWsTextDoc* doc = Open(textTemplate, path);
    ASSERT_NE(nullptr, doc);
    doc->m_strText = "edited";
    doc->SetModifiedFlag(TRUE);
    int asked = 0;
    harness::WhenModal([&](HWND hBox) {
        ++asked;
        // Cancel is the answer to the question about the modified document, and it stops the open
        // before anything is closed.
        harness::ClickButton(hBox, IDCANCEL);
    });
    EXPECT_FALSE(manager->OpenWorkspace("Other", FALSE));
    harness::PumpUntilIdle();
    EXPECT_EQ(1, asked);
    EXPECT_EQ(std::vector<CDocument*>{doc}, Documents());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(manager->m_bWorkspaceOpen);
    // The recent list stays empty because the open never happened.
    EXPECT_EQ("", RecentList());

    // Answered No: asked once, the document closes without another question and is not saved.
    harness::WhenModal([&](HWND hBox) {
        ++asked;
        harness::ClickButton(hBox, IDNO);
    });
    // No closes the document without saving it, and no second question follows.
    EXPECT_TRUE(manager->OpenWorkspace("Other", FALSE));
    harness::PumpUntilIdle();
    EXPECT_EQ(2, asked);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_TRUE(Documents().empty());
    // The file still holds what WriteDocument wrote, not "edited".
    EXPECT_EQ("mod\r\n", FileText(path));
    EXPECT_EQ("Other", RecentList());
}

TEST_F(WorkspaceManagerFixture, ReopeningTheOpenWorkspaceNeverOpensADocumentTwice)
{
    ASSERT_NE(nullptr, MakeManager(1));
    CWsTextDoc* doc = Open(textTemplate, WriteDocument("twice.wtx", "twice"));
    ASSERT_NE(nullptr, doc);
    ASSERT_TRUE(manager->SaveWorkspace("Twice"));
    ASSERT_TRUE(manager->OpenWorkspace("Twice", FALSE));
    harness::PumpUntilIdle();
    ASSERT_EQ(1u, Documents().size());
    // The document has a single frame: reopening used the open document instead of opening it
    // again.
    EXPECT_EQ(1u, FramesOf(Documents()[0]).size());
}

TEST_F(WorkspaceManagerFixture, ChangingTheStorageModeForgetsTheWorkspaceButClosesNoWindow)
{
    ASSERT_NE(nullptr, MakeManager(1));
    ASSERT_NE(nullptr, Open(textTemplate, WriteDocument("m.wtx", "m")));
    ASSERT_TRUE(manager->SaveWorkspace("Mode"));
    // Passing the current mode again keeps the open workspace.
    manager->SetStorageMode(1, TRUE);  // the same mode: nothing forgotten
    EXPECT_TRUE(manager->m_bWorkspaceOpen);
    manager->SetStorageMode(0, FALSE);
    EXPECT_FALSE(manager->m_bWorkspaceOpen);
    EXPECT_TRUE(manager->m_strWorkspace.IsEmpty());
    EXPECT_EQ(1u, Documents().size());
    // Preset to "x", so the check shows that GetWorkspaceName clears it when no workspace is open.
    CString strName = "x";
    EXPECT_FALSE(manager->GetWorkspaceName(strName));
    EXPECT_TRUE(strName.IsEmpty());
}

TEST_F(WorkspaceManagerFixture, RegistryWorkspaceNamesWithABackslashOrOfTheRecentListsAreRefused)
{
    ASSERT_NE(nullptr, MakeManager(1));
    for (const char* name : {"A\\B", "__MRURegList", "__MRUFileList"}) {
        std::string message;
        harness::WhenModal([&](HWND hBox) {
            message = BoxText(hBox);
            harness::ClickButton(hBox, IDOK);
        });
        EXPECT_FALSE(manager->SaveWorkspace(name)) << name;
        EXPECT_TRUE(harness::ModalActionsDone());
        EXPECT_EQ("Invalid workspace name.", message) << name;
    }
    EXPECT_EQ("", RecentList());
    // Not even the part before the backslash was created as a key.
    EXPECT_FALSE(KeyExists("A"));
    EXPECT_FALSE(manager->m_bWorkspaceOpen);
}

TEST_F(WorkspaceManagerFixture, SaveAsAsksForAFileOfferingWorkspacesAndAllFilesAndAddsTheExtension)
{
    ASSERT_NE(nullptr, MakeManager(0));
    std::vector<std::string> types;
    const std::string typed = folder + "typed";
    harness::WhenModal(
        [&](HWND hDlg) {
            // 1136 and 1148 or 1152 are common file dialog control ids for the file type list and
            // the name field. The name field is looked up under 1148 first and under 1152 when
            // that is missing.
            HWND hTypes = ::GetDlgItem(hDlg, 1136);
            for (int i = 0; hTypes && i < (int)::SendMessage(hTypes, CB_GETCOUNT, 0, 0); ++i) {
                char text[128] = {};
                ::SendMessage(hTypes, CB_GETLBTEXT, (WPARAM)i, (LPARAM)text);
                types.push_back(text);
            }
            HWND hName = ::GetDlgItem(hDlg, 1148);
            if (!hName)
                hName = ::GetDlgItem(hDlg, 1152);
            ::SetWindowTextA(hName, typed.c_str());
            harness::ClickButton(hDlg, IDOK);
        },
        "Save Workspace");
    // In file mode Save As shows the file dialog titled "Save Workspace".
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_SAVEAS);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ((std::vector<std::string>{"Workspaces (*.wsp)", "All Files (*.*)"}), types);
    // The typed name had no extension, so ".wsp" is added.
    EXPECT_TRUE(FileExists(typed + ".wsp"));
    // The path is compared regardless of case.
    EXPECT_EQ(0, lstrcmpiA((typed + ".wsp").c_str(), manager->m_strWorkspace));
    EXPECT_TRUE(manager->m_bWorkspaceOpen);

    // Open offers the same list; cancelling it opens nothing.
    std::string title;
    harness::WhenModal(
        [&](HWND hDlg) {
            title = TextOf(hDlg);
            harness::ClickButton(hDlg, IDCANCEL);
        },
        "Open Workspace");
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_OPEN);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("Open Workspace", title);
}

TEST_F(WorkspaceManagerFixture, OpenInRegistryModeGoesThroughTheWorkspaceManagerDialog)
{
    ASSERT_NE(nullptr, MakeManager(1));
    StoreWorkspace("First");
    StoreWorkspace("Second");
    CStringList list;
    list.AddTail("First");
    list.AddTail("Second");
    ASSERT_TRUE(manager->SaveMRU(list));
    std::vector<std::string> shown;
    harness::WhenModal(
        [&](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, IDC_VXWS_LIST);
            for (int i = 0; i < (int)::SendMessage(hList, LB_GETCOUNT, 0, 0); ++i) {
                char text[128] = {};
                ::SendMessage(hList, LB_GETTEXT, (WPARAM)i, (LPARAM)text);
                shown.push_back(text);
            }
            // The active name is added last; with no workspace open it reads "<None>".
            shown.push_back(TextOf(::GetDlgItem(hDlg, IDC_VXWS_ACTIVE)));
            ::SendMessage(hList, LB_SETCURSEL, 1, 0);
            harness::ClickButton(hDlg, IDC_VXWS_OPEN);
        },
        "Open Workspace");
    frame->SendMessage(WM_COMMAND, ID_WORKSPACE_OPEN);
    CString strTitle;
    frame->GetWindowText(strTitle);
    // The title is applied within the command, before any pumping.
    EXPECT_STREQ("Second", strTitle);
    harness::PumpUntilIdle();
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ((std::vector<std::string>{"First", "Second", "<None>"}), shown);
    EXPECT_STREQ("Second", manager->m_strWorkspace);
    // The workspace just opened moves to the front of the recent list.
    EXPECT_EQ("Second,First", RecentList());
}

TEST_F(WorkspaceManagerFixture, RenamesReadEveryTreeFirstAndKeepTheOldKeyOnAnyFailure)
{
    ASSERT_NE(nullptr, MakeManager(1));
    struct Case {
        const char* title;
        std::vector<std::string> stored;   // workspaces before, each with its own name as title
        std::vector<std::string> oldNames;
        std::vector<std::string> newNames;
        std::vector<std::string> deleted;
        std::vector<std::pair<std::string, std::string>> after;  // key -> title ("(none)": no workspace)
        std::string newList;
    } cases[] = {
        {"a plain rename", {"A"}, {"A"}, {"X"}, {}, {{"X", "A"}, {"A", "(none)"}}, "X"},
        {"A to X then B to A keeps both", {"A", "B"}, {"A", "B"}, {"X", "A"}, {},
         {{"X", "A"}, {"A", "B"}, {"B", "(none)"}}, "X,A"},
        {"B to A listed before A to X", {"A", "B"}, {"B", "A"}, {"A", "X"}, {},
         {{"X", "A"}, {"A", "B"}, {"B", "(none)"}}, "A,X"},
        {"a swap", {"A", "B"}, {"A", "B"}, {"B", "A"}, {}, {{"A", "B"}, {"B", "A"}}, "B,A"},
        {"a rename of a workspace that is not stored keeps the old name", {"B"}, {"A", "B"}, {"Y", "Z"}, {},
         {{"A", "(none)"}, {"Y", "(none)"}, {"Z", "B"}}, "A,Z"},
        {"no rename over a kept workspace", {"B"}, {"A", "B"}, {"Y", "A"}, {},
         {{"B", "B"}, {"A", "(none)"}, {"Y", "(none)"}}, "A,B"},
        {"deletions, and a deleted name left in the list", {"A", "B", "C"}, {"A", "C"}, {"A", "C"}, {"B", "C"},
         {{"A", "A"}, {"B", "(none)"}, {"C", "(none)"}}, "A"},
        {"a name of another case is the same key", {"a"}, {"a"}, {"A"}, {}, {{"A", "a"}}, "A"},
        {"an invalid deleted name deletes nothing", {"A"}, {"A"}, {"A"}, {"", "..\\A"}, {{"A", "A"}}, "A"},
    };
    for (const Case& c : cases) {
        VXRegistry registry;
        ASSERT_TRUE(registry.Connect(HKEY_CURRENT_USER));
        // Each case starts from an empty registry key, deleted together with its subkeys.
        registry.DeleteKey(regKey.c_str(), TRUE);
        for (const std::string& name : c.stored)
            StoreWorkspace(name.c_str());
        CStringList oldList, newList, deletedList;
        for (const std::string& name : c.oldNames)
            oldList.AddTail(name.c_str());
        for (const std::string& name : c.newNames)
            newList.AddTail(name.c_str());
        for (const std::string& name : c.deleted)
            deletedList.AddTail(name.c_str());
        // The cases show the rules: every old tree is read before any is written, so A to X
        // followed by B to A, and a swap, keep both trees. A rename whose old key holds no tree,
        // or that would land on an old name that stays, is dropped, and the old name goes back
        // into newList. A deleted name that is also listed leaves both lists. An empty or
        // backslashed deleted name deletes nothing.
        manager->ApplyManagerChanges(oldList, newList, deletedList);
        for (const auto& expected : c.after)
            EXPECT_EQ(expected.second, StoredTitle(expected.first)) << c.title << ": key " << expected.first;
        std::string names;
        for (POSITION pos = newList.GetHeadPosition(); pos != nullptr;)
            names += std::string(names.empty() ? "" : ",") + (LPCTSTR)newList.GetNext(pos);
        EXPECT_EQ(c.newList, names) << c.title;
        // Both lists must keep the same length, so they still pair by position.
        EXPECT_EQ(oldList.GetCount(), newList.GetCount()) << c.title;
    }
}
