// The file-system helper on a scratch folder in the temporary folder of the test prefix (removed again
// after each test): path splitting, listings with filters, directory trees, copying and comparing.
#include "utility/VXFileSystem.h"
#include "app/FailingWrites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Gathers the names in a list that the file-system helper returns into a sorted set, so that tests
// compare contents whatever the listing order. It deletes the list afterwards, so it takes
// ownership and must only be given a heap list that nothing else uses.
std::set<std::string> ToSet(CStringList* pList)
{
  std::set<std::string> names;
  // GetNext returns the element at pos and moves pos on; pos becomes NULL after the tail, which
  // ends the loop.
  for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
    names.insert((LPCSTR)pList->GetNext(pos));
  delete pList;
  return names;
}

// Unlike ToSet, this keeps the order and any duplicates and leaves the list with its owner. It is
// used where the order itself is checked, as after sorting or appending to a given list.
std::vector<std::string> ToVector(const CStringList& list)
{
  std::vector<std::string> items;
  for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
    items.push_back((LPCSTR)list.GetNext(pos));
  return items;
}

// Removes a tree with plain Win32 calls, so that cleaning up does not depend on the code under test.
void RemoveTree(const std::string& dir)
{
  WIN32_FIND_DATAA data;
  // The "dir\*" pattern lists every entry, "." and ".." included. For a folder that is not there
  // the handle is invalid, and only RemoveDirectoryA is tried, which then fails without effect.
  HANDLE hFind = ::FindFirstFileA((dir + "\\*").c_str(), &data);
  if (hFind != INVALID_HANDLE_VALUE) {
    do {
      std::string name = data.cFileName;
      // Skipping "." and ".." keeps the recursion from running into the folder itself or its
      // parent.
      if (name == "." || name == "..")
        continue;
      // Attributes are reset to normal before deleting because the tests create read-only, hidden
      // and system files here, and DeleteFileA refuses read-only files.
      std::string path = dir + "\\" + name;
      ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      // dwAttributes was read before the reset, so it still tells directories from files.
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(path);
      else
        ::DeleteFileA(path.c_str());
    } while (::FindNextFileA(hFind, &data));
    ::FindClose(hFind);
  }
  ::RemoveDirectoryA(dir.c_str());
}

// Each test gets a new, empty folder under the temporary path, and the working directory in force
// at the start is recorded. TearDown restores that directory before it removes the tree, because a
// test may have changed into a folder inside it.
class FileSystemTest : public testing::Test {
 protected:
  void SetUp() override
  {
    // The counter keeps folder names apart within one process, and the process id keeps them apart
    // across processes. For example, the third test in process 1234 uses "...CorvaneFs1234_3".
    static int s_nFolder = 0;
    char szTemp[MAX_PATH];
    ASSERT_NE(::GetTempPathA(MAX_PATH, szTemp), 0u);
    m_root = std::string(szTemp) + "CorvaneFs" + std::to_string(::GetCurrentProcessId()) + "_" +
             std::to_string(++s_nFolder);
    // Any leftover from an earlier run under the same name is cleared first, since
    // CreateDirectoryA fails on an existing folder and would fail the setup.
    RemoveTree(m_root);
    ASSERT_TRUE(::CreateDirectoryA(m_root.c_str(), NULL));
    char szCurrent[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, szCurrent);
    // Kept so that TearDown can restore it and tests can check that the helper leaves the current
    // directory as it found it.
    m_current = szCurrent;
  }
  void TearDown() override
  {
    ::SetCurrentDirectoryA(m_current.c_str());
    // The current directory was moved back out first, so the folder tree can be removed.
    RemoveTree(m_root);
  }

  // relative may hold further backslashes or wildcards, as in Path("one\\a.txt") or Path("*.*").
  std::string Path(const std::string& relative) const { return m_root + "\\" + relative; }
  void Write(const std::string& relative, const std::string& bytes, DWORD dwAttributes = 0)
  {
    // CREATE_ALWAYS truncates an existing file, so writing the same name again replaces its
    // contents. Several tests rely on this.
    HANDLE hFile = ::CreateFileA(Path(relative).c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE) << relative;
    DWORD dwWritten = 0;
    ASSERT_TRUE(::WriteFile(hFile, bytes.data(), (DWORD)bytes.size(), &dwWritten, NULL));
    ::CloseHandle(hFile);
    // Zero leaves the file as created. Any other attribute is applied only after the bytes are
    // written and the handle closed.
    if (dwAttributes != 0) {
      ASSERT_TRUE(::SetFileAttributesA(Path(relative).c_str(), dwAttributes));
    }
  }
  std::string Read(const std::string& relative) const
  {
    HANDLE hFile = ::CreateFileA(Path(relative).c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    // The "<missing>" marker differs from the "" of an empty file, so tests can tell an absent
    // file from an empty one.
    if (hFile == INVALID_HANDLE_VALUE)
      return "<missing>";
    // The buffer is sized from the file's length, so a single ReadFile takes the whole file.
    std::string bytes(::GetFileSize(hFile, NULL), '\0');
    DWORD dwRead = 0;
    ::ReadFile(hFile, &bytes[0], (DWORD)bytes.size(), &dwRead, NULL);
    ::CloseHandle(hFile);
    return bytes;
  }
  void MkDir(const std::string& relative) { ASSERT_TRUE(::CreateDirectoryA(Path(relative).c_str(), NULL)) << relative; }
  bool Exists(const std::string& relative) const
  {
    // Any attributes at all mean an entry exists, whether it is a file or a directory.
    return ::GetFileAttributesA(Path(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  std::string Current() const
  {
    char sz[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, sz);
    return sz;
  }
  // Lists only the names directly inside m_root. Tests use it to check that the helper created no
  // stray entries.
  std::set<std::string> FolderNames() const
  {
    std::set<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE hFind = ::FindFirstFileA(Path("*").c_str(), &data);
    if (hFind != INVALID_HANDLE_VALUE) {
      do names.insert(data.cFileName);
      while (::FindNextFileA(hFind, &data));
      ::FindClose(hFind);
    }
    names.erase(".");
    names.erase("..");
    return names;
  }

  // Shared helper for the fixture's tests. Tests that need an overridden copy step build their own
  // subclass instead.
  VXFileSystem m_fs;
  std::string m_root;
  std::string m_current;
};

// Each row is a path and its expected parts. "arch.tar.gz" splits at the last dot into "arch.tar"
// and "gz". ".profile" has neither a base nor an extension. The dot in "v1.2" is in the directory,
// so it gives no extension. A UNC path has no drive. "c:file.txt" has drive "c:" but no directory.
TEST(FileSystemPaths, SplittingFollowsTheBackslashesAndTheLastDot)
{
  VXFileSystem fs;
  struct Case {
    LPCSTR path, name, dirWithDrive, dirWithoutDrive, extension, base, drive;
  } cases[] = {
      {"c:\\dir\\file.txt", "file.txt", "c:\\dir\\", "\\dir\\", "txt", "file", "c:\\"},
      {"file.txt", "file.txt", "", "", "txt", "file", ""},
      {"c:file.txt", "c:file.txt", "", "", "txt", "c:file", "c:"},
      {"c:\\a\\.profile", ".profile", "c:\\a\\", "\\a\\", "", "", "c:\\"},
      {"c:\\a\\name.", "name.", "c:\\a\\", "\\a\\", "", "name", "c:\\"},
      {"c:\\a\\arch.tar.gz", "arch.tar.gz", "c:\\a\\", "\\a\\", "gz", "arch.tar", "c:\\"},
      {"c:\\v1.2\\readme", "readme", "c:\\v1.2\\", "\\v1.2\\", "", "readme", "c:\\"},
      {"\\\\server\\share\\x.doc", "x.doc", "\\\\server\\share\\", "\\\\server\\share\\", "doc", "x", ""},
      {"d:\\", "", "d:\\", "\\", "", "", "d:\\"},
      {"", "", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    // The path is streamed into each failure message so that the failing row is named.
    EXPECT_STREQ(fs.GetFileName(c.path), c.name) << c.path;
    EXPECT_STREQ(fs.GetPath(c.path, TRUE), c.dirWithDrive) << c.path;
    EXPECT_STREQ(fs.GetPath(c.path, FALSE), c.dirWithoutDrive) << c.path;
    EXPECT_STREQ(fs.GetExtension(c.path), c.extension) << c.path;
    EXPECT_STREQ(fs.GetBaseName(c.path), c.base) << c.path;
    EXPECT_STREQ(fs.GetDrive(c.path), c.drive) << c.path;
  }
}

TEST(FileSystemPaths, AppendingAddsOneBackslashOnlyWhereNeeded)
{
  VXFileSystem fs;
  // The separator is added only when the path does not already end in one. An empty path yields
  // the name alone, with no leading backslash.
  EXPECT_STREQ(fs.AppendToPath("c:\\dir", "f.txt"), "c:\\dir\\f.txt");
  EXPECT_STREQ(fs.AppendToPath("c:\\dir\\", "f.txt"), "c:\\dir\\f.txt");
  EXPECT_STREQ(fs.AppendToPath("", "f.txt"), "f.txt");
  EXPECT_STREQ(fs.AppendToPath("c:\\", "*.*"), "c:\\*.*");
}

TEST(FileSystemPaths, FullPathNamesLongerThanTheUsualBufferComeBackWhole)
{
  VXFileSystem fs;
  // "c:\\" plus 240 characters plus "\\f.txt" is 249 characters, and the whole string must come
  // back unchanged.
  std::string longName = "c:\\" + std::string(240, 'x') + "\\f.txt";
  EXPECT_STREQ(fs.GetFullPathName(longName.c_str()), longName.c_str());
  // ".." segments are folded: "c:\\a\\..\\b" resolves to "c:\\b".
  EXPECT_STREQ(fs.GetFullPathName("c:\\a\\..\\b"), "c:\\b");
}

TEST(FileSystemDisk, ByteCountsSaturateBelowTheFailureValue)
{
  EXPECT_EQ(VXSaturateDiskBytes(0), 0u);
  // 0xFFFFFFFD passes through. 0xFFFFFFFF equals (DWORD)-1, the value the space queries below use
  // for failure, so it becomes VXFS_MAX_DISK_BYTES instead. Any larger count, such as 5 TB, does
  // too.
  EXPECT_EQ(VXSaturateDiskBytes(0xFFFFFFFDull), 0xFFFFFFFDu);
  EXPECT_EQ(VXSaturateDiskBytes(0xFFFFFFFFull), VXFS_MAX_DISK_BYTES);
  EXPECT_EQ(VXSaturateDiskBytes(5ull << 40), VXFS_MAX_DISK_BYTES);  // 5 TB
}

TEST(FileSystemDisk, DriveRootsAreDirectoriesAndValidDrives)
{
  VXFileSystem fs;
  EXPECT_TRUE(fs.IsDirectory("c:\\"));
  // The drive list holds roots with a trailing backslash, in lower case.
  std::set<std::string> drives = ToSet(fs.GetDriveList());
  EXPECT_EQ(drives.count("c:\\"), 1u);
  EXPECT_TRUE(fs.IsValidDrive("C:\\"));
  // Only the root form with a backslash counts as a drive, and the letter may be in either case.
  EXPECT_FALSE(fs.IsValidDrive("c:"));
  EXPECT_NE(fs.GetFreeSpace("c:\\"), (DWORD)-1);
  EXPECT_NE(fs.GetTotalSpace("c:\\"), (DWORD)-1);
  EXPECT_GE(fs.GetTotalSpace("c:\\"), fs.GetFreeSpace("c:\\"));
  // A path under a folder that does not exist gives the failure value instead of the drive's free
  // space.
  EXPECT_EQ(fs.GetFreeSpace("c:\\no such folder\\"), (DWORD)-1);
  EXPECT_EQ(fs.GetDriveType("c:\\"), (UINT)DRIVE_FIXED);
  EXPECT_FALSE(fs.ChangeDrive('1'));
}

TEST(FileSystemDisk, QueriesPutThePreviousErrorModeBack)
{
  VXFileSystem fs;
  // SetErrorMode returns the mode it replaces. If each query below restores the mode it found, the
  // last call gets back exactly SEM_NOGPFAULTERRORBOX.
  UINT nOriginal = ::SetErrorMode(SEM_NOGPFAULTERRORBOX);
  delete fs.GetDriveList();
  fs.GetFreeSpace("c:\\");
  fs.GetDirectoryFullPath("c:\\");
  fs.IsReadOnly("c:\\no such folder");
  delete fs.FindNextEntry("c:\\*.*", VXFS_ALL);
  EXPECT_EQ(::SetErrorMode(nOriginal), (UINT)SEM_NOGPFAULTERRORBOX);
}

TEST_F(FileSystemTest, StatusReportsSizeAttributeAndTimes)
{
  // The file is written read-only, so the attribute check has a bit to find.
  Write("a.txt", "12345", FILE_ATTRIBUTE_READONLY);
  LONG lSize = 0;
  BYTE nAttribute = 0;
  CTime modified;
  ASSERT_TRUE(m_fs.GetFileSize(Path("a.txt").c_str(), lSize));
  EXPECT_EQ(lSize, 5);
  ASSERT_TRUE(m_fs.GetFileAttribute(Path("a.txt").c_str(), nAttribute));
  EXPECT_TRUE(nAttribute & CFile::readOnly);
  ASSERT_TRUE(m_fs.GetFileModifyTime(Path("a.txt").c_str(), modified));
  // The modify time must lie within 600 seconds of now.
  EXPECT_LT(std::abs((long long)(modified.GetTime() - CTime::GetCurrentTime().GetTime())), 600);
  EXPECT_TRUE(m_fs.FileExists(Path("a.txt").c_str()));
  EXPECT_FALSE(m_fs.FileExists(Path("b.txt").c_str()));
  // For a missing file the status calls report FALSE rather than a size.
  EXPECT_FALSE(m_fs.GetFileSize(Path("b.txt").c_str(), lSize));
  EXPECT_FALSE(m_fs.IsDirectory(Path("a.txt").c_str()));
  EXPECT_TRUE(m_fs.IsDirectory(m_root.c_str()));
}

TEST_F(FileSystemTest, ListingsKeepTheEntriesTheFilterAccepts)
{
  Write("plain.txt", "p");
  Write("locked.txt", "l", FILE_ATTRIBUTE_READONLY);
  Write("hidden.txt", "h", FILE_ATTRIBUTE_HIDDEN);
  Write("system.sys", "s", FILE_ATTRIBUTE_SYSTEM);
  MkDir("sub");
  std::string dir = m_root + "\\";
  struct Case {
    DWORD filter;
    std::set<std::string> names;
  } cases[] = {
      {0, {"plain.txt", "locked.txt"}},  // normal files only: no hidden, system or directory entry
      {VXFS_NORMAL, {"plain.txt", "locked.txt"}},
      {CFile::directory, {"sub"}},
      {CFile::hidden, {"hidden.txt"}},
      {CFile::system, {"system.sys"}},
      {VXFS_ALL, {"plain.txt", "locked.txt", "hidden.txt", "system.sys", "sub"}},
  };
  for (const Case& c : cases) {
    std::set<std::string> expected;
    for (const std::string& name : c.names)
      expected.insert(dir + name);
    // The filter is shown in hex when a row fails.
    EXPECT_EQ(ToSet(m_fs.FindFiles(Path("*.*").c_str(), c.filter)), expected) << std::hex << c.filter;
  }
  EXPECT_TRUE(ToSet(m_fs.FindFiles(Path("*.none").c_str(), VXFS_ALL)).empty());
  // With no match the next-entry call returns no list at all, whereas FindFiles returns an empty
  // one.
  EXPECT_EQ(m_fs.FindNextEntry(Path("*.none").c_str(), VXFS_ALL), nullptr);
}

TEST_F(FileSystemTest, AnEntryTheFilterSkipsGivesAnEmptyNameNotTheEnd)
{
  MkDir("only");
  CString strName = "x";
  std::set<std::string> seen;
  // The first call, given a pattern, starts the search. Later calls pass "" to continue it.
  BOOL bMore = m_fs.GetDirectoryEntry(strName, Path("*").c_str(), 0);
  int nSkipped = 0;
  while (bMore) {
    if (strName.IsEmpty())
      ++nSkipped;
    else
      seen.insert((LPCSTR)strName);
    // An entry the filter rejects still returns TRUE, with an empty name. Filter 0 rejects the
    // "only" folder and the dot entries, so the loop sees nothing but skips.
    bMore = m_fs.GetDirectoryEntry(strName, "", 0);
  }
  EXPECT_TRUE(seen.empty());
  EXPECT_GE(nSkipped, 1);
  // When the search ends, the name is left empty too, not holding the last entry.
  EXPECT_TRUE(strName.IsEmpty());
}

TEST_F(FileSystemTest, SubdirectoriesAndRecursiveFileLists)
{
  MkDir("one");
  MkDir("one\\deep");
  MkDir("two");
  Write("top.txt", "t");
  Write("one\\a.txt", "a");
  Write("one\\deep\\b.txt", "b");
  Write("one\\deep\\c.dat", "c");
  // FALSE gives bare folder names and TRUE gives full paths. A trailing backslash on the folder
  // does not produce a doubled separator.
  EXPECT_EQ(ToSet(m_fs.GetSubdirList(m_root.c_str(), FALSE)), (std::set<std::string>{"one", "two"}));
  EXPECT_EQ(ToSet(m_fs.GetSubdirList((m_root + "\\").c_str(), TRUE)),
            (std::set<std::string>{Path("one"), Path("two")}));
  // The recursive flag decides whether files in subfolders are included.
  EXPECT_EQ(ToSet(m_fs.GetFileList(Path("*.txt").c_str(), 0, TRUE)),
            (std::set<std::string>{Path("top.txt"), Path("one\\a.txt"), Path("one\\deep\\b.txt")}));
  EXPECT_EQ(ToSet(m_fs.GetFileList(Path("*.txt").c_str(), 0, FALSE)), (std::set<std::string>{Path("top.txt")}));
  CStringList list;
  list.AddTail("given");
  // A given list is appended to and returned, with its earlier items first.
  EXPECT_EQ(m_fs.GetFileList(Path("*.dat").c_str(), 0, TRUE, &list), &list);
  EXPECT_EQ(ToVector(list), (std::vector<std::string>{"given", Path("one\\deep\\c.dat")}));
  // Recursively the count is 4: top.txt, one\\a.txt, one\\deep\\b.txt and c.dat. At the top level
  // only top.txt counts.
  EXPECT_EQ(m_fs.GetDirectorySize(m_root.c_str(), "*.*", TRUE), 4);
  EXPECT_EQ(m_fs.GetDirectorySize(m_root.c_str(), "*.*", FALSE), 1);
}

TEST(FileSystemSort, SortsAscendingWithOrWithoutCase)
{
  VXFileSystem fs;
  CStringList list;
  for (LPCSTR item : {"beta", "Alpha", "alpha", "Gamma", "b"})
    list.AddTail(item);
  fs.SortStringList(&list, TRUE);
  // With case, the order follows character codes, so capitals come first. Without case, "b" sorts
  // before "beta" and both sort before "Gamma". The order of "Alpha" and "alpha" is not checked.
  EXPECT_EQ(ToVector(list), (std::vector<std::string>{"Alpha", "Gamma", "alpha", "b", "beta"}));
  fs.SortStringList(&list, FALSE);
  std::vector<std::string> noCase = ToVector(list);
  EXPECT_EQ(noCase[2], "b");
  EXPECT_EQ(noCase[3], "beta");
  EXPECT_EQ(noCase[4], "Gamma");
  CStringList empty;
  // Sorting an empty list leaves it empty.
  fs.SortStringList(&empty, TRUE);
  EXPECT_EQ(empty.GetCount(), 0);
}

TEST_F(FileSystemTest, MakePathCreatesEveryLevelAndSucceedsWhenTheDirectoryIsThere)
{
  EXPECT_TRUE(m_fs.MakePath(Path("new\\deeper").c_str()));
  EXPECT_TRUE(m_fs.IsDirectory(Path("new").c_str()));
  EXPECT_TRUE(m_fs.IsDirectory(Path("new\\deeper").c_str()));
  EXPECT_TRUE(m_fs.MakePath(Path("new\\deeper\\").c_str()));  // nothing to do is no failure
  Write("blocker", "x");
  // A path that runs through a file fails and leaves the file's contents untouched.
  EXPECT_FALSE(m_fs.MakePath(Path("blocker\\below").c_str()));
  EXPECT_EQ(Read("blocker"), "x");
  EXPECT_FALSE(m_fs.MakePath(""));
  // Unlike MakePath, MakeDirectory reports FALSE for a folder that already exists.
  EXPECT_FALSE(m_fs.MakeDirectory(Path("new").c_str()));
}

TEST_F(FileSystemTest, DeletingFilesAndTrees)
{
  MkDir("tree");
  MkDir("tree\\inner");
  Write("tree\\a.txt", "a");
  Write("tree\\inner\\b.txt", "b");
  Write("keep.dat", "k");
  Write("drop1.txt", "1");
  Write("drop2.txt", "2");
  EXPECT_TRUE(m_fs.DeleteFiles(Path("*.txt").c_str()));
  EXPECT_FALSE(Exists("drop1.txt"));
  EXPECT_FALSE(Exists("drop2.txt"));
  EXPECT_TRUE(Exists("keep.dat"));
  // Deleting a file that is already gone reports FALSE.
  EXPECT_FALSE(m_fs.DeleteFile(Path("drop1.txt").c_str()));
  // Without the recursive flag a non-empty tree is refused and its contents stay in place.
  EXPECT_FALSE(m_fs.DeleteDirectory(Path("tree").c_str(), FALSE));
  EXPECT_TRUE(Exists("tree\\inner\\b.txt"));
  EXPECT_TRUE(m_fs.DeleteDirectory(Path("tree").c_str(), TRUE));
  EXPECT_FALSE(Exists("tree"));
}

TEST_F(FileSystemTest, RenamingRefusesMissingSourcesAndExistingTargets)
{
  Write("old.txt", "old");
  Write("other.txt", "other");
  MkDir("dirA");
  MkDir("dirB");
  // Renaming a file to its own name succeeds. Renaming onto another existing name fails and leaves
  // that file as it was.
  EXPECT_TRUE(m_fs.RenameFile(Path("old.txt").c_str(), Path("old.txt").c_str()));
  EXPECT_FALSE(m_fs.RenameFile(Path("old.txt").c_str(), Path("other.txt").c_str()));
  EXPECT_EQ(Read("other.txt"), "other");
  EXPECT_FALSE(m_fs.RenameFile(Path("missing.txt").c_str(), Path("new.txt").c_str()));
  EXPECT_TRUE(m_fs.RenameFile(Path("old.txt").c_str(), Path("new.txt").c_str()));
  EXPECT_EQ(Read("new.txt"), "old");
  EXPECT_FALSE(m_fs.RenameDirectory(Path("dirA").c_str(), Path("dirB").c_str()));
  EXPECT_FALSE(m_fs.RenameDirectory(Path("nodir").c_str(), Path("dirC").c_str()));
  EXPECT_TRUE(m_fs.RenameDirectory(Path("dirA").c_str(), Path("dirC").c_str()));
  EXPECT_TRUE(Exists("dirC"));
  EXPECT_FALSE(Exists("dirA"));
}

TEST_F(FileSystemTest, CopyingInChunksSmallerThanTheFile)
{
  std::string bytes;
  for (int i = 0; i < 1000; ++i)
    bytes += (char)(i * 7);
  Write("src.bin", bytes);
  // 1000 bytes in chunks of 7 makes 142 full chunks (994 bytes) plus a last chunk of 6, so the
  // short final chunk is covered.
  EXPECT_TRUE(m_fs.CopyFile(Path("src.bin").c_str(), Path("dst.bin").c_str(), 7));
  EXPECT_EQ(Read("dst.bin"), bytes);
  Write("empty.bin", "");
  EXPECT_TRUE(m_fs.CopyFile(Path("empty.bin").c_str(), Path("empty2.bin").c_str(), 16));
  EXPECT_EQ(Read("empty2.bin"), "");
}

TEST_F(FileSystemTest, CopyingNeverOverwritesAndLeavesNothingWhenTheSourceIsMissing)
{
  Write("src.txt", "new");
  Write("dst.txt", "precious");
  EXPECT_FALSE(m_fs.CopyFile(Path("src.txt").c_str(), Path("dst.txt").c_str(), 64));
  EXPECT_EQ(Read("dst.txt"), "precious");
  EXPECT_FALSE(m_fs.CopyFile(Path("missing.txt").c_str(), Path("made.txt").c_str(), 64));
  EXPECT_FALSE(Exists("made.txt"));
  // A destination folder that does not exist fails the copy.
  EXPECT_FALSE(m_fs.CopyFile(Path("src.txt").c_str(), Path("nodir\\made.txt").c_str(), 64));
}

// Copies one chunk and then reports a failure, as a read error or a full disk would part way.
class FailingCopy : public VXFileSystem {
 protected:
  // Writes up to 4 real bytes so that the destination has content, then reports failure. The test
  // checks that CopyFile removes both the destination and its ".tmp" file.
  BOOL CopyFileData(CFile& source, CFile& destination, UINT /*nBufferSize*/) override
  {
    char chunk[4];
    destination.Write(chunk, source.Read(chunk, sizeof(chunk)));
    return FALSE;
  }
};

TEST_F(FileSystemTest, ACopyThatFailsPartWayIsRemoved)
{
  Write("src.bin", std::string(30000, 'z'));
  FailingCopy fs;
  EXPECT_FALSE(fs.CopyFile(Path("src.bin").c_str(), Path("dst.bin").c_str(), 10240));
  EXPECT_FALSE(Exists("dst.bin"));
  EXPECT_FALSE(Exists("dst.bin.tmp"));
  EXPECT_EQ(Read("src.bin").size(), 30000u);
}

// Notes, while the data is copied, whether the destination's name is already taken.
class WatchedCopy : public VXFileSystem {
 public:
  // The flag starts as true, so if CopyFileData is never called the check after the copy fails.
  explicit WatchedCopy(std::string destination) : m_destination(std::move(destination)) {}
  BOOL CopyFileData(CFile& source, CFile& destination, UINT nBufferSize) override
  {
    // Sampled while the data moves: the destination's final name must not exist yet.
    m_bNameTakenWhileCopying = ::GetFileAttributesA(m_destination.c_str()) != INVALID_FILE_ATTRIBUTES;
    return VXFileSystem::CopyFileData(source, destination, nBufferSize);
  }
  std::string m_destination;
  bool m_bNameTakenWhileCopying = true;
};

// A copy under way has no file under the destination's name that a reader could take for the copy, and
// one whose temporary file cannot be made leaves nothing behind.
TEST_F(FileSystemTest, ACopyTakesTheDestinationsNameOnlyWhenWhole)
{
  Write("src.bin", std::string(30000, 'q'));
  WatchedCopy fs(Path("dst.bin"));
  ASSERT_TRUE(fs.CopyFile(Path("src.bin").c_str(), Path("dst.bin").c_str(), 4096));
  EXPECT_FALSE(fs.m_bNameTakenWhileCopying);
  EXPECT_EQ(Read("dst.bin"), std::string(30000, 'q'));
  EXPECT_FALSE(Exists("dst.bin.tmp"));
  {
    // The inner block ends blocked's life before the Exists checks below.
    BlockedTemporaryFile blocked(Path("other.bin"));
    EXPECT_FALSE(m_fs.CopyFile(Path("src.bin").c_str(), Path("other.bin").c_str(), 4096));
  }
  EXPECT_FALSE(Exists("other.bin"));
  EXPECT_FALSE(Exists("other.bin.tmp"));
}

// A memory file whose length promises more than it holds, or whose writes fail.
class FaultyFile : public CMemFile {
 public:
  FaultyFile(DWORD dwClaimedLength, bool bFailWrites) : m_dwClaimed(dwClaimedLength), m_bFailWrites(bFailWrites) {}
  // A nonzero claimed length overrides the real one. Zero uses the real length.
  DWORD GetLength() const override { return m_dwClaimed ? m_dwClaimed : CMemFile::GetLength(); }
  void Write(const void* lpBuf, UINT nCount) override
  {
    // Throws the exception a full disk would raise instead of writing anything.
    if (m_bFailWrites)
      AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, "faulty");
    CMemFile::Write(lpBuf, nCount);
  }

 private:
  DWORD m_dwClaimed;
  bool m_bFailWrites;
};

TEST(FileSystemCopyData, ShortReadsAndFailedWritesAreFailures)
{
  // The source claims 100 bytes but holds 10, so the copy runs out of data early and must report
  // FALSE.
  FaultyFile shortSource(100, false);
  shortSource.Write("0123456789", 10);
  shortSource.SeekToBegin();
  CMemFile sink;
  EXPECT_FALSE(VXCopyFileData(shortSource, sink, 4));

  CMemFile source;
  source.Write("0123456789", 10);
  source.SeekToBegin();
  FaultyFile full(0, true);
  // The throwing write must turn into a FALSE result for the check to pass.
  EXPECT_FALSE(VXCopyFileData(source, full, 4));

  // The previous copy read the source to its end, so it is rewound before each use.
  source.SeekToBegin();
  CMemFile copy;
  EXPECT_TRUE(VXCopyFileData(source, copy, 4));
  EXPECT_EQ(copy.GetLength(), 10u);
  source.SeekToBegin();
  // A buffer size of zero is refused.
  EXPECT_FALSE(VXCopyFileData(source, copy, 0));
}

TEST_F(FileSystemTest, CopyFilesCopiesEveryMatchAndStopsOrGoesOnAfterAFailure)
{
  MkDir("from");
  MkDir("to");
  Write("from\\a.txt", "a");
  Write("from\\b.txt", "b");
  Write("from\\c.txt", "c");
  Write("to\\b.txt", "kept");
  // With TRUE, the refusal on the existing b.txt makes the result FALSE, yet a.txt and c.txt still
  // arrive and b.txt keeps its content.
  EXPECT_FALSE(m_fs.CopyFiles(Path("from\\*.txt").c_str(), Path("to").c_str(), TRUE));
  EXPECT_EQ(Read("to\\a.txt"), "a");
  EXPECT_EQ(Read("to\\b.txt"), "kept");
  EXPECT_EQ(Read("to\\c.txt"), "c");
  MkDir("to2");
  // The destination is accepted with a trailing backslash as well as without.
  EXPECT_TRUE(m_fs.CopyFiles(Path("from\\*.txt").c_str(), Path("to2\\").c_str()));
  EXPECT_EQ(FolderNames().count("to2"), 1u);
  EXPECT_EQ(Read("to2\\b.txt"), "b");
}

TEST_F(FileSystemTest, ComparingFilesByLengthAndEveryChunk)
{
  // 25000 bytes in chunks of 10240 means three reads (10240, 10240, 4520). The one differing byte
  // is in the third read.
  std::string bytes(25000, 'q');
  std::string last = bytes;
  last.back() = 'r';
  Write("one", bytes);
  Write("same", bytes);
  Write("last", last);
  Write("short", bytes.substr(1));
  EXPECT_TRUE(m_fs.CompareFiles(Path("one").c_str(), Path("same").c_str(), 10240));
  EXPECT_FALSE(m_fs.CompareFiles(Path("one").c_str(), Path("last").c_str(), 10240));
  EXPECT_FALSE(m_fs.CompareFiles(Path("one").c_str(), Path("short").c_str(), 10240));
  EXPECT_FALSE(m_fs.CompareFiles(Path("one").c_str(), Path("missing").c_str(), 10240));
  // A chunk size of zero makes the comparison fail even for equal files.
  EXPECT_FALSE(m_fs.CompareFiles(Path("one").c_str(), Path("same").c_str(), 0));
}

TEST_F(FileSystemTest, DirectoriesCompareByNamesAndContentsWhateverTheListingOrder)
{
  MkDir("x");
  MkDir("y");
  // Created in opposite orders, so the system may list them differently.
  for (LPCSTR name : {"c.txt", "a.txt", "b.txt"})
    Write(std::string("x\\") + name, name);
  for (LPCSTR name : {"a.txt", "b.txt", "c.txt"})
    Write(std::string("y\\") + name, name);
  MkDir("x\\sub");
  MkDir("y\\sub");
  Write("x\\sub\\d.txt", "d");
  Write("y\\sub\\d.txt", "d");
  std::string x = Path("x\\*.*"), y = Path("y\\*.*");
  EXPECT_TRUE(m_fs.CompareDirectories(x.c_str(), y.c_str(), TRUE, TRUE));
  EXPECT_TRUE(m_fs.CompareDirectories(x.c_str(), y.c_str(), FALSE, TRUE));
  Write("y\\sub\\d.txt", "D");
  // The third flag brings in subfolders and the fourth compares contents, as the expectations
  // show: the changed d.txt matters only when both are TRUE.
  EXPECT_TRUE(m_fs.CompareDirectories(x.c_str(), y.c_str(), TRUE, FALSE));
  EXPECT_FALSE(m_fs.CompareDirectories(x.c_str(), y.c_str(), TRUE, TRUE));
  EXPECT_TRUE(m_fs.CompareDirectories(x.c_str(), y.c_str(), FALSE, TRUE));
  Write("y\\extra.txt", "e");
  EXPECT_FALSE(m_fs.CompareDirectories(x.c_str(), y.c_str(), FALSE, FALSE));
  ::DeleteFileA(Path("y\\extra.txt").c_str());
  ::DeleteFileA(Path("y\\c.txt").c_str());
  Write("y\\z.txt", "c.txt");
  // The same set of contents under a different name still differs, so names are compared and not
  // only contents.
  EXPECT_FALSE(m_fs.CompareDirectories(x.c_str(), y.c_str(), FALSE, FALSE));
  EXPECT_FALSE(m_fs.CompareDirectories(x.c_str(), Path("nowhere\\*.*").c_str(), FALSE, FALSE));
  // Comparing must leave the current directory as it found it.
  EXPECT_EQ(Current(), m_current);
}

TEST_F(FileSystemTest, TheCurrentDirectoryIsLeftAsItWas)
{
  MkDir("here");
  MkDir("there");
  ASSERT_TRUE(::SetCurrentDirectoryA(Path("here").c_str()));
  // Resolving a path does not change the current directory, and the trailing backslash is dropped.
  EXPECT_STREQ(m_fs.GetDirectoryFullPath(Path("there\\").c_str()), Path("there").c_str());
  EXPECT_EQ(Current(), Path("here"));
  // A missing folder gives "". An empty path gives the current directory, and ".." its parent.
  EXPECT_STREQ(m_fs.GetDirectoryFullPath(Path("missing").c_str()), "");
  EXPECT_EQ(Current(), Path("here"));
  EXPECT_STREQ(m_fs.GetDirectoryFullPath(""), Path("here").c_str());
  EXPECT_STREQ(m_fs.GetDirectoryFullPath(".."), m_root.c_str());
  EXPECT_EQ(Current(), Path("here"));
  EXPECT_TRUE(m_fs.ChangeDirectory(Path("there").c_str()));
  EXPECT_EQ(Current(), Path("there"));
  std::string root = m_root.substr(0, 3);
  // The expected root is m_root's first three characters in lower case, as in "C:\\" becoming
  // "c:\\".
  root[0] = (char)tolower((unsigned char)root[0]);
  EXPECT_STREQ(m_fs.GetCurrentDriveRoot(), root.c_str());
}

TEST_F(FileSystemTest, TheReadOnlyProbeNeverTouchesExistingFiles)
{
  // A user file that must survive the probe unchanged, with no other entry appearing beside it.
  Write("xxxxtest.999", "user data");
  EXPECT_FALSE(m_fs.IsReadOnly(m_root.c_str()));
  EXPECT_EQ(Read("xxxxtest.999"), "user data");
  EXPECT_EQ(FolderNames(), (std::set<std::string>{"xxxxtest.999"}));
  // A missing folder counts as read-only.
  EXPECT_TRUE(m_fs.IsReadOnly(Path("missing").c_str()));
}

}  // namespace
