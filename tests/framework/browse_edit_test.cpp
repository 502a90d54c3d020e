// Browse edits and the directory chooser: the plain rules, the "..." button on a modeless test dialog, and
// the choosers driven from inside their own loops.
#include "controls/VXBrowseEdit.h"
#include "controls/VXControlIds.h"
#include "controls/VXDirSelectDialog.h"
#include "framework_test_ids.h"
#include "harness/Harness.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// The text of the item selected in the shell browser's folder tree, or "" when there is none.
std::string SelectedTreeItem(HWND hDlg)
{
  // Takes the first tree-view child of the dialog, and a null dialog gives "".
  HWND hTree = hDlg ? ::FindWindowExA(hDlg, NULL, WC_TREEVIEWA, NULL) : NULL;
  if (!hTree)
    return "";
  HTREEITEM hItem = TreeView_GetSelection(hTree);
  // TVM_GETITEMA copies at most cchTextMax characters, terminator included, into szText.
  char szText[MAX_PATH] = "";
  TVITEMA item = {};
  item.mask = TVIF_TEXT;
  item.hItem = hItem;
  item.pszText = szText;
  item.cchTextMax = MAX_PATH;
  // No selection and a failed message both give "".
  if (!hItem || !::SendMessageA(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
    return "";
  return szText;
}

// The process id in the name keeps test processes that run at the same time from sharing a folder.
// A failed CreateDirectoryA, for example because the folder already exists, is ignored.
std::string ScratchFolder(const char* name)
{
  char szTemp[MAX_PATH];
  ::GetTempPathA(MAX_PATH, szTemp);
  std::string dir = std::string(szTemp) + name + std::to_string(::GetCurrentProcessId());
  ::CreateDirectoryA(dir.c_str(), NULL);
  return dir;
}

// CREATE_ALWAYS makes an empty file, truncating any existing one, and the handle is closed at
// once.
void Touch(const std::string& path)
{
  HANDLE hFile = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
  ::CloseHandle(hFile);
}

// Reads at most 1023 characters plus the terminator.
std::string Text(HWND hWnd)
{
  char sz[1024] = {0};
  ::GetWindowTextA(hWnd, sz, sizeof(sz));
  return sz;
}

TEST(BrowsePaths, CheckDirectoryNormalisesAndTests)
{
  std::string dir = ScratchFolder("CorvaneBrowse");
  Touch(dir + "\\file.txt");
  struct Case {
    std::string path;
    BOOL isDirectory;
    std::string normalised;
  } cases[] = {
      {dir + "\\", TRUE, dir},
      {dir, TRUE, dir},
      {"c:\\", TRUE, "c:\\"},  // a drive root is a directory, and stays a usable start folder
      {"c:", TRUE, "c:\\"},
      {dir + "\\file.txt", FALSE, dir + "\\file.txt"},
      {dir + "\\missing\\", FALSE, dir + "\\missing"},
      {dir.substr(0, dir.size() - 2) + "*", FALSE, dir.substr(0, dir.size() - 2) + "*"},  // no wildcard match
  };
  // CheckDirectory both tests the path and rewrites strPath in place, so the return value and the
  // new text are both checked. A trailing backslash is dropped except on a drive root, and "c:"
  // gains one.
  for (const Case& c : cases) {
    CString strPath(c.path.c_str());
    EXPECT_EQ(CheckDirectory(strPath), c.isDirectory) << c.path;
    EXPECT_STREQ(strPath, c.normalised.c_str()) << c.path;
  }
  // An empty string does not end with a backslash.
  EXPECT_TRUE(EndsWithBackslash("c:\\a\\"));
  EXPECT_FALSE(EndsWithBackslash("c:\\a"));
  EXPECT_FALSE(EndsWithBackslash(""));
  ::DeleteFileA((dir + "\\file.txt").c_str());
  ::RemoveDirectoryA(dir.c_str());
}

// For an edit spanning x 10..210, the button takes the last 25 pixels (185..210) and the edit ends
// at 184, leaving a one-pixel gap.
TEST(BrowsePaths, TheButtonTakesTheEditsRightEnd)
{
  CRect rcNewEdit, rcButton;
  VXBrowseButtonLayout(CRect(10, 20, 210, 41), rcNewEdit, rcButton);
  EXPECT_EQ(rcNewEdit, CRect(10, 20, 184, 41));
  EXPECT_EQ(rcButton, CRect(185, 20, 210, 41));
}

// Below version 4 a shell-browser request falls back: the edit keeps both bits but the dialog
// keeps only the file dialog. An unknown bit such as 0x100 is dropped by both.
TEST(BrowsePaths, TheShellBrowserIsNeverUsedBeforeVersionFour)
{
  struct Case {
    WORD requested;
    DWORD major;
    WORD edit, dialog;
  } cases[] = {
      {VXBROWSE_SHELLBROWSER, 3, VXBROWSE_FILEDIALOG | VXBROWSE_SHELLBROWSER, VXBROWSE_FILEDIALOG},
      {VXBROWSE_FILEDIALOG, 3, VXBROWSE_FILEDIALOG, VXBROWSE_FILEDIALOG},
      {VXBROWSE_SHELLBROWSER, 4, VXBROWSE_SHELLBROWSER, VXBROWSE_SHELLBROWSER},
      {VXBROWSE_FILEDIALOG | 0x100, 10, VXBROWSE_FILEDIALOG, VXBROWSE_FILEDIALOG},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VXBrowseEditMode(c.requested, c.major), c.edit) << c.requested << " " << c.major;
    EXPECT_EQ(VXDirSelectMode(c.requested, c.major), c.dialog) << c.requested << " " << c.major;
  }
  // A new chooser starts in file-dialog mode, and SetBrowseMode returns the previous mode.
  VXDirSelectDialog dlg("t", nullptr, "");
  EXPECT_EQ(dlg.GetBrowseMode(), VXBROWSE_FILEDIALOG);
  EXPECT_EQ(dlg.SetBrowseMode(VXBROWSE_SHELLBROWSER), VXBROWSE_FILEDIALOG);
  EXPECT_EQ(dlg.GetBrowseMode(), VXBROWSE_SHELLBROWSER);
}

TEST(BrowsePaths, TheChosenFolderIsTheBufferBeforeTheFileName)
{
  // The offset marks where the file name starts: "c:\cars\noclose" cut at 8 keeps "c:\cars\".
  EXPECT_STREQ(VXDirSelectPath("c:\\cars\\noclose", 8), "c:\\cars\\");
  EXPECT_STREQ(VXDirSelectPath("c:\\cars\\", 0xFFFF), "c:\\cars\\");
  EXPECT_STREQ(VXDirSelectPath("c:\\a\\", 40), "c:\\a\\");  // an offset past the text keeps it whole
}

// A directory edit that counts its browses instead of opening a chooser.
class CountingBrowseEdit : public VXBrowseDirEdit {
 public:
  // Counts the calls to OnBrowse, so clicks can be checked without opening a chooser.
  int browses = 0;
  void OnBrowse() override { ++browses; }
};

// Opens the modeless test dialog and records the edit's rectangle in client coordinates, the size
// before Initialize narrows it.
class BrowseEditTest : public testing::Test {
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_dlg.Create(IDD_TEST_CONTROLS, nullptr));
    m_dlg.ShowWindow(SW_SHOW);
    m_hEdit = ::GetDlgItem(m_dlg.m_hWnd, IDC_TEST_EDIT);
    ::GetWindowRect(m_hEdit, &m_rcEdit);
    m_dlg.ScreenToClient(&m_rcEdit);
  }
  void TearDown() override
  {
    // Destroys the dialog only if it still exists, then pumps the messages left over from the
    // destruction.
    if (m_dlg.m_hWnd)
      m_dlg.DestroyWindow();
    harness::PumpUntilIdle();
  }

  // Presses the edit's "..." button as the user would; a chooser runs its loop inside the pump.
  void Browse(VXBrowseEdit& edit)
  {
    // Clicks by control id. A chooser that opens runs its own loop inside the pump, where an
    // action registered earlier with WhenModal drives it.
    harness::ClickButton(m_dlg.m_hWnd, (int)edit.GetBrowseButton()->GetID());
    harness::PumpUntilIdle();
  }

  // Created with Create rather than DoModal, so the tests run while it stays open.
  CDialog m_dlg;
  HWND m_hEdit = NULL;
  CRect m_rcEdit;
};

TEST_F(BrowseEditTest, InitializeGluesTheButtonToTheEditsRightEnd)
{
  CountingBrowseEdit edit;
  ASSERT_TRUE(edit.Initialize(IDC_TEST_EDIT, &m_dlg));
  VXBrowseButton* pButton = edit.GetBrowseButton();
  ASSERT_NE(pButton, nullptr);
  // The button takes id 0x7FFF, and the next free id is then 0x7FFE, so free ids are handed out
  // downward.
  EXPECT_EQ(pButton->GetID(), 0x7FFFu);
  EXPECT_EQ(Text(pButton->m_hWnd), "...");
  CRect rcEdit, rcButton;
  edit.GetWindowRect(&rcEdit);
  m_dlg.ScreenToClient(&rcEdit);
  pButton->GetWindowRect(&rcButton);
  m_dlg.ScreenToClient(&rcButton);
  // The edit loses 26 pixels, 25 for the button plus the one-pixel gap of VXBrowseButtonLayout.
  EXPECT_EQ(rcEdit, CRect(m_rcEdit.left, m_rcEdit.top, m_rcEdit.right - 26, m_rcEdit.bottom));
  EXPECT_EQ(rcButton, CRect(m_rcEdit.right - 25, m_rcEdit.top, m_rcEdit.right, m_rcEdit.bottom));
  EXPECT_EQ(::GetWindow(edit.m_hWnd, GW_HWNDNEXT), pButton->m_hWnd);  // next in the tab order
  EXPECT_TRUE(pButton->GetStyle() & WS_TABSTOP);
  EXPECT_EQ(VXFindFreeControlId(&m_dlg), 0x7FFEu);

  Browse(edit);
  EXPECT_EQ(edit.browses, 1);
  ::SendMessage(m_dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(pButton->GetID(), BN_SETFOCUS), (LPARAM)pButton->m_hWnd);
  EXPECT_EQ(edit.browses, 1);
}

TEST_F(BrowseEditTest, TheButtonFollowsTheEditsEnabledAndShownStates)
{
  ::EnableWindow(m_hEdit, FALSE);
  CountingBrowseEdit edit;
  ASSERT_TRUE(edit.Initialize(IDC_TEST_EDIT, &m_dlg));
  HWND hButton = edit.GetBrowseButton()->m_hWnd;
  EXPECT_FALSE(::IsWindowEnabled(hButton));
  edit.EnableWindow(TRUE);
  EXPECT_TRUE(::IsWindowEnabled(hButton));
  edit.EnableWindow(FALSE);
  EXPECT_FALSE(::IsWindowEnabled(hButton));
  edit.ShowWindow(SW_HIDE);
  EXPECT_FALSE(::IsWindowVisible(hButton));
  edit.ShowWindow(SW_SHOW);
  EXPECT_TRUE(::IsWindowVisible(hButton));
}

TEST_F(BrowseEditTest, TheButtonGoesWithItsEditWhicheverWindowIsDestroyedFirst)
{
  CountingBrowseEdit edit;
  ASSERT_TRUE(edit.Initialize(IDC_TEST_EDIT, &m_dlg));
  HWND hButton = edit.GetBrowseButton()->m_hWnd;
  edit.DestroyWindow();
  EXPECT_FALSE(::IsWindow(hButton));
  EXPECT_EQ(edit.GetBrowseButton(), nullptr);

  CountingBrowseEdit second;
  ::CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 150, 20, m_dlg.m_hWnd, (HMENU)IDC_TEST_EDIT,
                  NULL, NULL);
  ASSERT_TRUE(second.Initialize(IDC_TEST_EDIT, &m_dlg));
  ::DestroyWindow(second.GetBrowseButton()->m_hWnd);
  EXPECT_EQ(second.GetBrowseButton(), nullptr);  // not a pointer to the deleted button
  second.EnableWindow(FALSE);
  second.ShowWindow(SW_HIDE);
}

// The classic chooser's folder list: double-clicks an entry whose text contains the name.
bool OpenFolder(HWND hDlg, const char* name)
{
  HWND hList = ::GetDlgItem(hDlg, 1121);
  int nCount = (int)::SendMessage(hList, LB_GETCOUNT, 0, 0);
  for (int i = 0; i < nCount; ++i) {
    char sz[MAX_PATH] = {0};
    ::SendMessage(hList, LB_GETTEXT, i, (LPARAM)sz);
    // The first entry whose text contains the name wins. It is selected, then LBN_DBLCLK is sent
    // as the dialog's own WM_COMMAND, so the dialog opens it as it would on a real double-click.
    if (strstr(sz, name) != nullptr) {
      ::SendMessage(hList, LB_SETCURSEL, i, 0);
      ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(1121, LBN_DBLCLK), (LPARAM)hList);
      return true;
    }
  }
  return false;
}

TEST_F(BrowseEditTest, TheTrimmedFileDialogPicksAFolder)
{
  std::string dir = ScratchFolder("CorvaneDirPick");
  ::CreateDirectoryA((dir + "\\inner").c_str(), NULL);
  VXBrowseDirEdit edit;
  ASSERT_TRUE(edit.Initialize(IDC_TEST_EDIT, &m_dlg));
  EXPECT_EQ(edit.GetDialogTitle(), CString("Select Directory"));
  edit.SetDialogTitle("Pick Folder");
  edit.SetWindowText((dir + "\\").c_str());
  // These flags are set inside the modal action and checked only after Browse returns.
  bool bHidden = false, bNoClose = false, bOpened = false;
  harness::WhenModal([&](HWND hDlg) {
    // The trimmed dialog must hide controls 1152 and 1120 and keep the folder list 1121 shown.
    bHidden = !::IsWindowVisible(::GetDlgItem(hDlg, 1152)) && !::IsWindowVisible(::GetDlgItem(hDlg, 1120)) &&
              ::IsWindowVisible(::GetDlgItem(hDlg, 1121));
    // The hidden control 1152 holds the placeholder name "noclose", which VXDirSelectPath cuts off
    // to leave the folder.
    bNoClose = Text(::GetDlgItem(hDlg, 1152)) == "noclose";
    bOpened = OpenFolder(hDlg, "inner");
    harness::ClickButton(hDlg, IDOK);
  }, "Pick Folder");
  Browse(edit);
  // ModalActionsDone confirms that the action really ran, so the flags are not just their initial
  // false.
  EXPECT_TRUE(harness::ModalActionsDone());
  EXPECT_TRUE(bHidden);
  EXPECT_TRUE(bNoClose);
  EXPECT_TRUE(bOpened);
  // The result carries a trailing backslash. It is compared case-insensitively because the dialog
  // may report the path in another case.
  EXPECT_EQ(lstrcmpiA(Text(edit.m_hWnd).c_str(), (dir + "\\inner\\").c_str()), 0) << Text(edit.m_hWnd);

  // Cancelling keeps the text.
  harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDCANCEL); }, "Pick Folder");
  Browse(edit);
  EXPECT_EQ(lstrcmpiA(Text(edit.m_hWnd).c_str(), (dir + "\\inner\\").c_str()), 0) << Text(edit.m_hWnd);
  ::RemoveDirectoryA((dir + "\\inner").c_str());
  ::RemoveDirectoryA(dir.c_str());
}

TEST_F(BrowseEditTest, TheShellBrowserStartsAtTheEditsFolderAndAddsABackslash)
{
  std::string dir = ScratchFolder("CorvaneShellPick");
  VXBrowseDirEdit edit;
  ASSERT_TRUE(edit.Initialize(IDC_TEST_EDIT, &m_dlg));
  // The expected result is the shell browser itself, which the mode rules keep from version 4 on.
  EXPECT_EQ(edit.SetBrowseMode(VXBROWSE_SHELLBROWSER), VXBROWSE_SHELLBROWSER);
  edit.SetWindowText(dir.c_str());
  // The last path component, the text that the folder tree shows for the start folder.
  const std::string leaf = dir.substr(dir.find_last_of('\\') + 1);
  bool bSelected = false;
  harness::WhenModal([&](HWND hDlg) {
    // The browser selects the starting folder in its tree as it fills it: on a busy machine that can come
    // after the dialog shows.
    bSelected = harness::DispatchUntil([&] { return SelectedTreeItem(hDlg) == leaf; });
    harness::ClickButton(hDlg, IDOK);
  }, nullptr);
  Browse(edit);
  EXPECT_TRUE(harness::ModalActionsDone());
  EXPECT_TRUE(bSelected) << leaf;
  // The edit's text was set without a backslash and is expected back with one.
  EXPECT_EQ(lstrcmpiA(Text(edit.m_hWnd).c_str(), (dir + "\\").c_str()), 0) << Text(edit.m_hWnd);
  ::RemoveDirectoryA(dir.c_str());
}

TEST_F(BrowseEditTest, TheFileEditStartsInADirectoryOrWithAnExistingFile)
{
  std::string dir = ScratchFolder("CorvaneFilePick");
  std::string file = dir + "\\car.vhc";
  Touch(file);
  char szBefore[MAX_PATH];
  ::GetCurrentDirectoryA(MAX_PATH, szBefore);
  VXBrowseFileEdit edit;
  ASSERT_TRUE(edit.Initialize(IDC_TEST_EDIT, &m_dlg));
  EXPECT_EQ(edit.GetDialogTitle(), CString("Select File"));
  EXPECT_EQ(edit.GetDialogFlags(), (DWORD)(OFN_HIDEREADONLY | OFN_NOCHANGEDIR));
  // The first argument's flags are removed and the second's added, as the next expectation shows.
  edit.ModifyDialogFlags(OFN_HIDEREADONLY, OFN_FILEMUSTEXIST);
  EXPECT_EQ(edit.GetDialogFlags(), (DWORD)(OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST));
  edit.SetDialogTitle("Pick File");

  struct Case {
    std::string text;
    std::string folder, name;
  } cases[] = {
      {dir + "\\", dir, ""},          // a directory: opened there, no name
      {dir + "\\missing.vhc", "", ""},  // a missing file: no name
      {file, "", file},               // an existing file: its name
  };
  for (const Case& c : cases) {
    edit.SetWindowText(c.text.c_str());
    std::string folder, name;
    harness::WhenModal([&](HWND hDlg) {
      char sz[MAX_PATH] = {0};
      ::SendMessage(hDlg, CDM_GETFOLDERPATH, MAX_PATH, (LPARAM)sz);
      folder = sz;
      HWND hName = ::GetDlgItem(hDlg, 1148);
      name = Text(hName ? hName : ::GetDlgItem(hDlg, 1152));
      harness::ClickButton(hDlg, IDCANCEL);
    }, "Pick File");
    Browse(edit);
    EXPECT_TRUE(harness::ModalActionsDone());
    // Only cases that name a folder check it, since a file that does not exist gives no defined
    // start folder.
    if (!c.folder.empty()) {
      EXPECT_EQ(lstrcmpiA(folder.c_str(), c.folder.c_str()), 0) << folder;
    }
    if (c.name.empty()) {
      EXPECT_EQ(name, "") << c.text;
    } else {
      EXPECT_NE(name.find("car.vhc"), std::string::npos) << name;
    }
    EXPECT_EQ(Text(edit.m_hWnd), c.text);  // cancelled: the text stays
  }

  edit.SetWindowText(file.c_str());
  // OK on an existing file writes its full path back into the edit.
  harness::WhenModal([&](HWND hDlg) { harness::ClickButton(hDlg, IDOK); }, "Pick File");
  Browse(edit);
  EXPECT_EQ(lstrcmpiA(Text(edit.m_hWnd).c_str(), file.c_str()), 0) << Text(edit.m_hWnd);
  char szAfter[MAX_PATH];
  ::GetCurrentDirectoryA(MAX_PATH, szAfter);
  EXPECT_STREQ(szAfter, szBefore);
  ::DeleteFileA(file.c_str());
  ::RemoveDirectoryA(dir.c_str());
}

}  // namespace
