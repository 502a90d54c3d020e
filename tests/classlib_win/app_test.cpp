// The application object: profile settings in the registry and in an INI file, the recent-file list,
// worker threads that post back to the user-interface thread.
#include "TestWindows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

namespace {

// Points the application's profile at a registry key or an INI file for one test and back afterwards.
// SetRegistryKey replaces the text the profile name pointed to, so the names are kept as texts and put
// back in storage that outlives the test: later tests of the program save their settings through them.
struct ProfileFixture : ::testing::Test {
    // The application object is shared by every test, so the fixture changes its profile fields
    // and puts them back afterwards.
    CWinApp* app = AfxGetApp();
    // These flags record whether each field was set, because a null field and an empty text are
    // not the same.
    bool hadKey = false, hadProfile = false;
    CString savedKey, savedProfile;
    CString iniPath;
    void SetUp() override
    {
        hadKey = app->m_pszRegistryKey != nullptr;
        hadProfile = app->m_pszProfileName != nullptr;
        savedKey = hadKey ? app->m_pszRegistryKey : "";
        savedProfile = hadProfile ? app->m_pszProfileName : "";
    }
    void TearDown() override
    {
        // While a registry key is in use, the whole tree under the test's key is removed, clearing
        // what the registry tests wrote.
        if (app->m_pszRegistryKey)
            AfxDelRegTreeHelper(HKEY_CURRENT_USER, "Software\\CorvaneProfileTest");
        if (!iniPath.IsEmpty())
            ::DeleteFile(iniPath);
        // The statics are reassigned before the pointers are taken, so the fields point at the
        // text just saved.
        static CString s_key, s_profile;
        s_key = savedKey;
        s_profile = savedProfile;
        app->m_pszRegistryKey = hadKey ? static_cast<LPCTSTR>(s_key) : nullptr;
        app->m_pszProfileName = hadProfile ? static_cast<LPCTSTR>(s_profile) : nullptr;
    }
    // With a registry key set, values go under Software, then this key, then the profile name,
    // then the section, as the next test reads back.
    void UseRegistry() { app->SetRegistryKey("CorvaneProfileTest"); }
    void UseIni()
    {
        // The INI file lives next to the test binary and is deleted first, so each test starts
        // without one.
        iniPath = harness::BinaryPath("classlib_win_profile_test.ini").c_str();
        ::DeleteFile(iniPath);
        // With the registry key cleared and the profile name set to a full path, profile calls
        // read and write that INI file.
        app->m_pszRegistryKey = nullptr;
        app->m_pszProfileName = iniPath;
    }
    void RoundTrip()
    {
        // A missing entry returns the default. The default -7 passes through UINT, so it is
        // compared as (UINT)-7.
        EXPECT_EQ(app->GetProfileInt("Prefs", "Missing", -7), (UINT)-7);
        EXPECT_TRUE(app->WriteProfileInt("Prefs", "Count", -12));
        EXPECT_EQ((int)app->GetProfileInt("Prefs", "Count", 0), -12);
        EXPECT_TRUE(app->WriteProfileString("Prefs", "Name", "Corvane GT"));
        EXPECT_EQ(std::string(app->GetProfileString("Prefs", "Name")), "Corvane GT");
        EXPECT_EQ(std::string(app->GetProfileString("Prefs", "Nothing", "dflt")), "dflt");
        // Builds 400 characters cycling through the alphabet to check that a long value comes back
        // whole.
        CString longText;
        for (int i = 0; i < 400; ++i)
            longText += (char)('a' + i % 26);
        EXPECT_TRUE(app->WriteProfileString("Prefs", "Long", longText));
        EXPECT_EQ(std::string(app->GetProfileString("Prefs", "Long")), std::string(longText)) << "no truncation";
        BYTE data[] = {0x00, 0xFF, 0x10, 0x7F, 0x80};
        EXPECT_TRUE(app->WriteProfileBinary("Prefs", "Blob", data, sizeof data));
        LPBYTE read = nullptr;
        UINT n = 0;
        // On success the caller owns the returned copy and frees it with delete[]. A missing entry
        // returns FALSE and sets the pointer to null and the size to 0.
        ASSERT_TRUE(app->GetProfileBinary("Prefs", "Blob", &read, &n));
        EXPECT_EQ(std::vector<BYTE>(read, read + n), std::vector<BYTE>(data, data + sizeof data));
        delete[] read;
        EXPECT_FALSE(app->GetProfileBinary("Prefs", "NoBlob", &read, &n));
        EXPECT_EQ(read, nullptr);
        EXPECT_EQ(n, 0u);

        // Writing a NULL value deletes that entry.
        EXPECT_TRUE(app->WriteProfileString("Prefs", "Name", NULL));
        EXPECT_EQ(std::string(app->GetProfileString("Prefs", "Name", "gone")), "gone") << "an entry is deleted";
        EXPECT_EQ((int)app->GetProfileInt("Prefs", "Count", 0), -12) << "other entries stay";
        EXPECT_TRUE(app->DeleteProfileSection("Prefs"));
        EXPECT_EQ((int)app->GetProfileInt("Prefs", "Count", 5), 5) << "the section is deleted";
    }
};

TEST_F(ProfileFixture, ValuesRoundTripThroughTheRegistry)
{
    UseRegistry();
    RoundTrip();
}

TEST_F(ProfileFixture, ValuesLiveUnderTheApplicationsKey)
{
    UseRegistry();
    // The integer is stored as a REG_DWORD under the profile name's subkey and the section's
    // subkey.
    ASSERT_TRUE(app->WriteProfileInt("Preferences", "Scheme", 3));
    HKEY hKey;
    ASSERT_EQ(::RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\CorvaneProfileTest\\ClassLibWinTests\\Preferences", 0,
                             KEY_READ, &hKey),
              ERROR_SUCCESS);
    DWORD value = 0, size = sizeof value, type = 0;
    EXPECT_EQ(::RegQueryValueEx(hKey, "Scheme", NULL, &type, (LPBYTE)&value, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_DWORD);
    EXPECT_EQ(value, 3u);
    ::RegCloseKey(hKey);
}

TEST_F(ProfileFixture, ValuesRoundTripThroughAnIniFile)
{
    UseIni();
    RoundTrip();
}

// An INI file an editor saved as UTF-8 starts with a byte-order mark: the first section is read, and a
// write leaves the file without the mark.
TEST_F(ProfileFixture, AMarkedIniFileKeepsItsFirstSectionAndLosesTheMark)
{
    UseIni();
    // Writing in binary mode puts the leading bytes and the CRLF endings into the file exactly as
    // given.
    FILE* f = std::fopen(iniPath, "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("\xEF\xBB\xBF[Prefs]\r\nCount=4\r\nName=first\r\n[Other]\r\nx=1\r\n", f);
    std::fclose(f);
    // Reading from the first section shows the leading mark is not taken as part of the section
    // name.
    EXPECT_EQ((int)app->GetProfileInt("Prefs", "Count", 0), 4);
    EXPECT_EQ(std::string(app->GetProfileString("Prefs", "Name")), "first");
    EXPECT_TRUE(app->WriteProfileInt("Other", "y", 2));
    std::string text;
    f = std::fopen(iniPath, "rb");
    ASSERT_NE(f, nullptr);
    for (int c; (c = std::getc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    // rfind with position 0 checks that the rewritten file now begins with "[Prefs]", with the
    // mark gone.
    EXPECT_EQ(text.rfind("[Prefs]", 0), 0u) << text;
    EXPECT_EQ((int)app->GetProfileInt("Prefs", "Count", 0), 4);
    EXPECT_EQ((int)app->GetProfileInt("Other", "y", 0), 2);
}

TEST_F(ProfileFixture, BinaryValuesNotWrittenAsBinaryAreRefused)
{
    UseIni();
    // Plain text stored under a binary entry must be refused by GetProfileBinary, which leaves the
    // pointer null.
    for (const char* text : {"ABC", "AZ", "hello"}) {
        app->WriteProfileString("Prefs", "Blob", text);
        LPBYTE read = nullptr;
        UINT n = 0;
        EXPECT_FALSE(app->GetProfileBinary("Prefs", "Blob", &read, &n)) << text;
        EXPECT_EQ(read, nullptr);
    }
}

TEST_F(ProfileFixture, RecentFilesMoveToTheTopAndPersist)
{
    UseRegistry();
    {
        // Holds up to 4 entries. Add puts the newest file at index 0 and shifts the others down.
        CRecentFileList list(0, "Recent File List", "File%d", 4);
        list.Add("C:\\cars\\a.vhc");
        list.Add("C:\\cars\\b.vhc");
        list.Add("C:\\cars\\c.vhc");
        list.Add("C:\\CARS\\A.VHC");  // the same file in other case moves up, no duplicate
        EXPECT_EQ(std::string(list[0]), "C:\\CARS\\A.VHC");
        EXPECT_EQ(std::string(list[1]), "C:\\cars\\c.vhc");
        EXPECT_EQ(std::string(list[2]), "C:\\cars\\b.vhc");
        EXPECT_TRUE(list[3].IsEmpty());
        // Removing index 1 drops c.vhc and closes the gap.
        list.Remove(1);
        EXPECT_EQ(std::string(list[1]), "C:\\cars\\b.vhc");
        // WriteList saves to the profile. Closing the scope destroys this list before the second
        // one reads.
        list.WriteList();
    }
    CRecentFileList again(0, "Recent File List", "File%d", 4);
    again.ReadList();
    EXPECT_EQ(std::string(again[0]), "C:\\CARS\\A.VHC");
    EXPECT_EQ(std::string(again[1]), "C:\\cars\\b.vhc");
    EXPECT_TRUE(again[2].IsEmpty()) << "an entry written by an earlier, longer list does not come back";
}

TEST_F(ProfileFixture, RecentFilesAppearOnTheFileMenu)
{
    UseRegistry();
    CRecentFileList list(0, "Recent File List", "File%d", 4, 40);
    list.Add("C:\\cars\\R&D car.vhc");
    list.Add("C:\\cars\\b.vhc");
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_FILE_OPEN, "&Open");
    menu.AppendMenu(MF_STRING, ID_FILE_MRU_FILE1, "Recent File");
    menu.AppendMenu(MF_STRING, ID_APP_EXIT, "E&xit");
    // The command state points at the placeholder item at position 1 with the first recent-file
    // ID. m_nIndexMax gives the menu's item count.
    CCmdUI state;
    state.m_pMenu = &menu;
    state.m_nIndex = 1;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndexMax = 3;
    // UpdateMenu replaces the placeholder with one item per file, numbered from &1, with IDs
    // counting up from the first recent-file ID.
    list.UpdateMenu(&state);
    ASSERT_EQ(menu.GetMenuItemCount(), 4);
    CString text;
    menu.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(std::string(text), "&1 C:\\cars\\b.vhc");
    menu.GetMenuString(2, text, MF_BYPOSITION);
    // The ampersand in the file name is doubled so the menu shows it literally.
    EXPECT_EQ(std::string(text), "&2 C:\\cars\\R&&D car.vhc") << "an ampersand in a name is shown, not underlined";
    EXPECT_EQ(menu.GetMenuItemID(2), ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(menu.GetMenuItemID(3), (UINT)ID_APP_EXIT);

    // Both files failed to open and left the list: one disabled placeholder remains.
    list.Remove(0);
    list.Remove(0);
    state.m_nIndex = 1;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndexMax = (UINT)menu.GetMenuItemCount();
    list.UpdateMenu(&state);
    // After UpdateMenu removes the file items and puts back one grayed placeholder, the count and
    // m_nIndexMax are 3.
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(state.m_nIndexMax, 3u);
    menu.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(std::string(text), "Recent File");
    EXPECT_TRUE(menu.GetMenuState(1, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_EQ(menu.GetMenuItemID(2), (UINT)ID_APP_EXIT);
}

// ---- worker threads ----

const UINT WM_WORK_DONE = WM_APP + 40;

// Records what the worker posted: the thread ID arrives in wParam and the payload in lParam.
class CReceiver : public CWnd {
public:
    DWORD senderThread = 0;
    LPARAM payload = 0;
    afx_msg LRESULT OnWorkDone(WPARAM wParam, LPARAM lParam)
    {
        senderThread = (DWORD)wParam;
        payload = lParam;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReceiver, CWnd)
    ON_MESSAGE(WM_WORK_DONE, OnWorkDone)
END_MESSAGE_MAP()

UINT PostBack(LPVOID pParam)
{
    ::Sleep(20);
    ::PostMessage(static_cast<HWND>(pParam), WM_WORK_DONE, ::GetCurrentThreadId(), 1234);
    // The thread function's return value becomes the thread's exit code, which the test reads
    // back.
    return 7;
}

TEST(Threads, AWorkerThreadPostsBackToTheUserInterfaceThread)
{
    CReceiver receiver;
    ASSERT_TRUE(CreatePlainFrame(receiver, 20, 20));
    // The thread starts suspended so m_bAutoDelete can be cleared before it runs. Otherwise it
    // could finish and delete its object first.
    CWinThread* pThread = AfxBeginThread(PostBack, receiver.m_hWnd, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    pThread->m_bAutoDelete = FALSE;  // kept to read the exit code
    DWORD workerId = pThread->m_nThreadID;
    pThread->ResumeThread();
    // PumpUntil keeps dispatching messages on this thread, so the posted message reaches
    // OnWorkDone. A nonzero payload shows it has arrived.
    EXPECT_TRUE(harness::PumpUntil([&] { return receiver.payload != 0; }));
    EXPECT_EQ(receiver.payload, 1234);
    EXPECT_EQ(receiver.senderThread, workerId);
    EXPECT_NE(workerId, ::GetCurrentThreadId());
    // The test waits for the thread to end before reading its exit code.
    ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, harness::kWaitMs), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeThread(pThread->m_hThread, &code);
    EXPECT_EQ(code, 7u);
    // Auto-delete was turned off, so the test deletes the thread object itself.
    delete pThread;
    receiver.DestroyWindow();
}

// An atomic counter, because it is read here while the thread object's deletion follows the end of
// its thread.
std::atomic<int> g_autoDeleted{0};
class CCountingThread : public CWinThread {
public:
    CCountingThread(AFX_THREADPROC pfn, LPVOID p) : CWinThread(pfn, p) {}
    ~CCountingThread() override { ++g_autoDeleted; }
};

UINT Quick(LPVOID) { return 0; }

TEST(Threads, AnAutoDeletingThreadObjectGoesAwayWhenItsThreadEnds)
{
    g_autoDeleted = 0;
    // The object is never deleted here. With m_bAutoDelete left at its default, it is deleted when
    // its thread ends, and the counting destructor reports that.
    auto* pThread = new CCountingThread(Quick, nullptr);
    ASSERT_TRUE(pThread->CreateThread());
    EXPECT_TRUE(harness::PumpUntil([] { return g_autoDeleted == 1; }));
}

TEST(Threads, AfxGetThreadKnowsTheApplicationOnTheMainThread)
{
    // On the main thread, AfxGetThread returns the application object.
    EXPECT_EQ(AfxGetThread(), AfxGetApp());
}

}  // namespace

namespace {

TEST(CommandLine, ArgumentsChooseTheShellCommand)
{
    struct Case {
        std::vector<std::pair<const char*, BOOL>> params;
        int command;
        const char* file;
    } cases[] = {
        {{}, CCommandLineInfo::FileNew, ""},
        {{{"car.cvn", FALSE}}, CCommandLineInfo::FileOpen, "car.cvn"},
        {{{"p", TRUE}, {"car.cvn", FALSE}}, CCommandLineInfo::FilePrint, "car.cvn"},
        {{{"Embedding", TRUE}}, CCommandLineInfo::FileNew, ""},
        {{{"a.cvn", FALSE}, {"b.cvn", FALSE}}, CCommandLineInfo::FileOpen, "a.cvn"},
    };
    for (const Case& c : cases) {
        CCommandLineInfo info;
        for (size_t i = 0; i < c.params.size(); ++i)
            info.ParseParam(c.params[i].first, c.params[i].second, i + 1 == c.params.size());
        EXPECT_EQ((int)info.m_nShellCommand, c.command);
        EXPECT_EQ(std::string(info.m_strFileName), c.file);
    }
}

TEST(CommandLine, NothingToDoSucceedsAndAFileThatCannotOpenFails)
{
    CCommandLineInfo info;
    // FileNothing returns success without doing anything.
    info.m_nShellCommand = CCommandLineInfo::FileNothing;
    EXPECT_TRUE(AfxGetApp()->ProcessShellCommand(info));
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = "missing.cvn";
    EXPECT_FALSE(AfxGetApp()->ProcessShellCommand(info)) << "no document layer: nothing opens";
}

}  // namespace
