// The file-system helper: status, listings, drives, the current directory and directory trees.
// Copying and comparing live in VXFileSystemCopy.cpp, path splitting in VXFileSystemPaths.cpp.
#include "utility/VXFileSystem.h"

#include "classlib/win/Controls.h"

#include <direct.h>

#include <cctype>
#include <vector>

IMPLEMENT_DYNAMIC(VXFileSystem, CObject)

namespace {

// Attributes that keep an entry from counting as a normal file: hidden, system, volume, directory, archive.
const DWORD kNotNormalBits = 0x5E;
const int kDefaultPathBufferLength = 1024;
// How many fresh probe names IsReadOnly tries before it reports the directory as read-only.
const int kReadOnlyProbeAttempts = 64;

bool IsDotEntry(const CString& strName) { return strName == "." || strName == ".."; }

CString CurrentDirectory()
{
  // Asking with size 0 gives the length needed including the terminator. A call that fits returns
  // the length without it, which is below the buffer size. For "c:\a" the first call gives 5 and
  // the second gives 4, so the loop returns. A result that is not smaller means the directory grew
  // in between, so the loop retries. A result of 0 means failure and yields an empty string.
  DWORD nChars = ::GetCurrentDirectoryA(0, NULL);
  while (nChars != 0) {
    CString strDir;
    DWORD nGot = ::GetCurrentDirectoryA(nChars, strDir.GetBuffer((int)nChars));
    strDir.ReleaseBuffer(nGot < nChars ? (int)nGot : 0);
    if (nGot < nChars)
      return strDir;
    nChars = nGot + 1;
  }
  return CString();
}

}  // namespace

DWORD VXSaturateDiskBytes(ULONGLONG nBytes)
{
  // Example: 5 GiB is above VXFS_MAX_DISK_BYTES, so 0xFFFFFFFE comes back. 1000 bytes stays 1000.
  return nBytes > VXFS_MAX_DISK_BYTES ? VXFS_MAX_DISK_BYTES : (DWORD)nBytes;
}

// The first SetErrorMode call both sets the flag and returns the old mode, which the destructor
// puts back.
VXCriticalErrorGuard::VXCriticalErrorGuard() : m_nPreviousMode(::SetErrorMode(SEM_FAILCRITICALERRORS))
{
  ::SetErrorMode(m_nPreviousMode | SEM_FAILCRITICALERRORS);
}

VXCriticalErrorGuard::~VXCriticalErrorGuard() { ::SetErrorMode(m_nPreviousMode); }

VXFileSystem::VXFileSystem() : m_hFind(INVALID_HANDLE_VALUE), m_nPathBufferLength(kDefaultPathBufferLength)
{
  memset(&m_findData, 0, sizeof(m_findData));
}

VXFileSystem::~VXFileSystem() { CloseSearch(); }

void VXFileSystem::CloseSearch()
{
  if (m_hFind != INVALID_HANDLE_VALUE)
    VERIFY(::FindClose(m_hFind));
  m_hFind = INVALID_HANDLE_VALUE;
}

// ---- file status ----

BOOL VXFileSystem::GetFileStatus(LPCSTR lpszPath, CFileStatus& status) { return CFile::GetStatus(lpszPath, status); }

namespace {
// One field of a file's status; FALSE when the status cannot be read.
template <class T, class Field>
BOOL ReadStatusField(LPCSTR lpszPath, T& value, Field CFileStatus::*field)
{
  CFileStatus status;
  // On failure value is left untouched. Otherwise the chosen member is cast to the caller's type,
  // such as the size into LONG.
  if (!CFile::GetStatus(lpszPath, status))
    return FALSE;
  value = static_cast<T>(status.*field);
  return TRUE;
}
}  // namespace

BOOL VXFileSystem::GetFileCreateTime(LPCSTR lpszPath, CTime& time)
{
  return ReadStatusField(lpszPath, time, &CFileStatus::m_ctime);
}

BOOL VXFileSystem::GetFileModifyTime(LPCSTR lpszPath, CTime& time)
{
  return ReadStatusField(lpszPath, time, &CFileStatus::m_mtime);
}

BOOL VXFileSystem::GetFileAccessTime(LPCSTR lpszPath, CTime& time)
{
  return ReadStatusField(lpszPath, time, &CFileStatus::m_atime);
}

BOOL VXFileSystem::GetFileSize(LPCSTR lpszPath, LONG& lSize)
{
  return ReadStatusField(lpszPath, lSize, &CFileStatus::m_size);
}

BOOL VXFileSystem::GetFileAttribute(LPCSTR lpszPath, BYTE& nAttribute)
{
  return ReadStatusField(lpszPath, nAttribute, &CFileStatus::m_attribute);
}

// ---- tests ----

BOOL VXFileSystem::FileExists(LPCSTR lpszPath)
{
  CFileStatus status;
  return CFile::GetStatus(lpszPath, status);
}

BOOL VXFileSystem::IsDirectory(LPCSTR lpszPath)
{
  DWORD dwAttributes = ::GetFileAttributesA(lpszPath);
  return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

BOOL VXFileSystem::IsReadOnly(LPCSTR lpszDirectory)
{
  VXCriticalErrorGuard guard;
  static LONG s_nProbe = 0;
  for (int nAttempt = 0; nAttempt < kReadOnlyProbeAttempts; ++nAttempt) {
    CString strName;
    // The process id plus a counter shared by all calls give each attempt a new name. A name that
    // already exists only costs another attempt. Any other create error counts as read-only.
    strName.Format("vxprobe%lu_%ld.tmp", (unsigned long)::GetCurrentProcessId(), (long)::InterlockedIncrement(&s_nProbe));
    CString strProbe = AppendToPath(lpszDirectory, strName);
    HANDLE hProbe = ::CreateFileA(strProbe, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, NULL);
    if (hProbe != INVALID_HANDLE_VALUE) {
      ::CloseHandle(hProbe);
      // The directory counts as writable only when the probe could also be deleted.
      return !::DeleteFileA(strProbe);
    }
    DWORD dwError = ::GetLastError();
    if (dwError != ERROR_FILE_EXISTS && dwError != ERROR_ALREADY_EXISTS)
      return TRUE;
  }
  return TRUE;
}

BOOL VXFileSystem::IsValidDrive(LPCSTR lpszRoot)
{
  CString strRoot(lpszRoot);
  // Lowercased because GetDriveList builds its roots with lowercase letters and Find compares
  // exactly, so "C:\" matches "c:\".
  strRoot.MakeLower();
  CStringList* pDrives = GetDriveList();
  BOOL bFound = pDrives->Find(strRoot) != NULL;
  delete pDrives;
  return bFound;
}

// ---- searching and listing ----

BOOL VXFileSystem::GetDirectoryEntry(CString& strName, LPCSTR lpszPattern, DWORD dwFilter)
{
  strName.Empty();
  if (lpszPattern != NULL && *lpszPattern != '\0') {
    // A non-empty pattern closes any running search and starts a new one on the shared m_hFind and
    // m_findData, so one object runs only one search at a time.
    CloseSearch();
    m_hFind = ::FindFirstFileA(lpszPattern, &m_findData);
    if (m_hFind == INVALID_HANDLE_VALUE)
      return FALSE;
  } else if (m_hFind == INVALID_HANDLE_VALUE || !::FindNextFileA(m_hFind, &m_findData)) {
    return FALSE;
  }
  DWORD dwAttributes = m_findData.dwFileAttributes;
  // With filter 0 or VXFS_NORMAL, an entry with none of kNotNormalBits gets both values set to
  // VXFS_NORMAL, so the test below passes. With filter CFile::directory and a plain file, the AND
  // is 0. The name then stays empty, yet TRUE still says entries remain.
  if ((dwFilter == 0 || dwFilter == VXFS_NORMAL) && (dwAttributes & kNotNormalBits) == 0)
    dwFilter = dwAttributes = VXFS_NORMAL;
  if (dwFilter == VXFS_ALL || (dwFilter & dwAttributes) != 0)
    strName = m_findData.cFileName;
  return TRUE;
}

CString* VXFileSystem::FindNextEntry(LPCSTR lpszPattern, DWORD dwFilter)
{
  VXCriticalErrorGuard guard;
  CString strName;
  BOOL bFound = GetDirectoryEntry(strName, lpszPattern, dwFilter);
  // An empty name is an entry the filter skipped, so the search goes on until a name matches or
  // the entries run out.
  while (bFound && strName.IsEmpty())
    bFound = GetDirectoryEntry(strName, "", dwFilter);
  return bFound ? new CString(strName) : NULL;
}

CStringList* VXFileSystem::FindFiles(LPCSTR lpszPattern, DWORD dwFilter)
{
  CStringList* pList = new CStringList(10);
  CString strDir = GetPath(lpszPattern, TRUE);
  // Each returned string is heap-allocated and deleted here. The dot entries are dropped, and
  // every other name gets the pattern's directory part in front.
  for (CString* pName = FindNextEntry(lpszPattern, dwFilter); pName != NULL; pName = FindNextEntry("", dwFilter)) {
    if (!IsDotEntry(*pName))
      pList->AddTail(strDir + *pName);
    delete pName;
  }
  CloseSearch();
  return pList;
}

CStringList* VXFileSystem::GetSubdirList(LPCSTR lpszDirectory, BOOL bFullPath)
{
  CStringList* pList = new CStringList(10);
  CString strPattern = AppendToPath(lpszDirectory, "*.*");
  CString strDir = GetPath(strPattern, TRUE);
  VXCriticalErrorGuard guard;
  CString strName;
  for (BOOL bMore = GetDirectoryEntry(strName, strPattern, CFile::directory); bMore;
       bMore = GetDirectoryEntry(strName, "", CFile::directory)) {
    if (strName.IsEmpty() || IsDotEntry(strName))
      continue;
    CString strFull = strDir + strName;
    CFileStatus status;
    // Only entries whose status can be read and shows the directory bit go into the list.
    if (CFile::GetStatus(strFull, status) && (status.m_attribute & CFile::directory) != 0)
      pList->AddTail(bFullPath ? strFull : strName);
  }
  CloseSearch();
  return pList;
}

CStringList* VXFileSystem::GetFileList(LPCSTR lpszPattern, DWORD dwFilter, BOOL bRecursive, CStringList* pList)
{
  if (pList == NULL)
    pList = new CStringList(10);
  CStringList* pFiles = FindFiles(lpszPattern, dwFilter);
  pList->AddTail(pFiles);
  delete pFiles;
  // FindFiles closes the shared search before GetSubdirList starts its own. Recursion begins only
  // after that list is complete, so the searches never overlap on m_hFind.
  if (bRecursive) {
    CString strFilePattern = GetFileName(lpszPattern);
    CStringList* pSubdirs = GetSubdirList(GetPath(lpszPattern, TRUE), TRUE);
    for (POSITION pos = pSubdirs->GetHeadPosition(); pos != NULL;)
      GetFileList(AppendToPath(pSubdirs->GetNext(pos), strFilePattern), dwFilter, TRUE, pList);
    delete pSubdirs;
  }
  return pList;
}

void VXFileSystem::SortStringList(CStringList* pList, BOOL bCaseSensitive)
{
  ASSERT(pList != NULL);
  std::vector<CString> items;
  for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
    items.push_back(pList->GetNext(pos));
  // Exchange sort: each pass leaves the smallest remaining item at position i. Example: b, c, a
  // becomes a, c, b after the first pass and a, b, c after the second.
  for (size_t i = 0; i + 1 < items.size(); ++i) {
    for (size_t j = i + 1; j < items.size(); ++j) {
      BOOL bGreater = bCaseSensitive ? items[i].Compare(items[j]) > 0 : items[i].CompareNoCase(items[j]) == 1;
      if (bGreater)
        std::swap(items[i], items[j]);
    }
  }
  pList->RemoveAll();
  for (const CString& strItem : items)
    pList->AddTail(strItem);
}

void VXFileSystem::FillListBox(CListBox* pListBox, CStringList* pList)
{
  for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
    pListBox->AddString(pList->GetNext(pos));
}

void VXFileSystem::FillComboBox(CComboBox* pComboBox, CStringList* pList)
{
  for (POSITION pos = pList->GetHeadPosition(); pos != NULL;)
    pComboBox->AddString(pList->GetNext(pos));
}

// ---- drives ----

CString VXFileSystem::GetCurrentDriveRoot()
{
  CString strRoot;
  // _getdrive counts A as 1, so adding 96 gives the lowercase letter. Drive 3 becomes "c:\", which
  // matches GetDriveList's roots.
  strRoot.Format("%c:\\", (char)(_getdrive() + 96));
  return strRoot;
}

BOOL VXFileSystem::ChangeDrive(char chDrive)
{
  // 'c' and 'C' both become 67 - 64 = 3, the numbering _chdrive uses. Anything outside A to Z is
  // refused before the call.
  int nDrive = toupper((unsigned char)chDrive) - 64;
  if (nDrive < 1 || nDrive > 26)
    return FALSE;
  // With the guard, a critical error such as an empty removable drive fails the call instead of
  // raising a system dialog.
  VXCriticalErrorGuard guard;
  return _chdrive(nDrive) == 0;
}

CStringList* VXFileSystem::GetDriveList()
{
  VXCriticalErrorGuard guard;
  CStringList* pList = new CStringList(10);
  for (char chDrive = 'a'; chDrive <= 'z'; ++chDrive) {
    CString strRoot;
    strRoot.Format("%c:\\", chDrive);
    // GetDriveTypeA returns 0 for unknown and 1 for a root that does not exist, so only letters
    // with a real drive type are kept.
    if (::GetDriveTypeA(strRoot) > DRIVE_NO_ROOT_DIR)
      pList->AddTail(strRoot);
  }
  return pList;
}

CString VXFileSystem::GetVolumeName(LPCSTR lpszRoot)
{
  VXCriticalErrorGuard guard;
  char szVolume[256] = {0};
  char szFileSystem[256] = {0};
  DWORD dwSerial = 0, dwMaxComponent = 0, dwFlags = 0;
  if (!::GetVolumeInformationA(lpszRoot, szVolume, sizeof(szVolume), &dwSerial, &dwMaxComponent, &dwFlags,
                               szFileSystem, sizeof(szFileSystem)))
    return CString();
  return CString(szVolume);
}

UINT VXFileSystem::GetDriveType(LPCSTR lpszRoot) { return ::GetDriveTypeA(lpszRoot); }

DWORD VXFileSystem::GetFreeSpace(LPCSTR lpszRoot)
{
  VXCriticalErrorGuard guard;
  ULARGE_INTEGER available, total, free;
  // The third value is the disk's total free bytes, not only the amount available to the caller.
  // Failure gives (DWORD)-1, a value that saturation never produces.
  if (!::GetDiskFreeSpaceExA(lpszRoot, &available, &total, &free))
    return (DWORD)-1;
  return VXSaturateDiskBytes(free.QuadPart);
}

DWORD VXFileSystem::GetTotalSpace(LPCSTR lpszRoot)
{
  VXCriticalErrorGuard guard;
  ULARGE_INTEGER available, total, free;
  if (!::GetDiskFreeSpaceExA(lpszRoot, &available, &total, &free))
    return (DWORD)-1;
  return VXSaturateDiskBytes(total.QuadPart);
}

// ---- current directory ----

CString VXFileSystem::GetDirectoryFullPath(LPCSTR lpszPath)
{
  if (lpszPath == NULL || *lpszPath == '\0')
    return CurrentDirectory();
  // The path is resolved by making it current and reading the current directory back. The earlier
  // directory is restored only when it could be read.
  VXCriticalErrorGuard guard;
  CString strPrevious = CurrentDirectory();
  if (!::SetCurrentDirectoryA(lpszPath))
    return CString();
  CString strFull = CurrentDirectory();
  // VERIFY still evaluates its expression in release builds, so the restore happens there too.
  VERIFY(strPrevious.IsEmpty() || ::SetCurrentDirectoryA(strPrevious));
  return strFull;
}

BOOL VXFileSystem::ChangeDirectory(LPCSTR lpszPath) { return ::SetCurrentDirectoryA(lpszPath); }

// ---- creating, removing, renaming ----

BOOL VXFileSystem::MakeDirectory(LPCSTR lpszPath)
{
  SECURITY_ATTRIBUTES security = {sizeof(SECURITY_ATTRIBUTES), NULL, TRUE};
  return ::CreateDirectoryA(lpszPath, &security);
}

BOOL VXFileSystem::MakePath(LPCSTR lpszPath)
{
  CString strPath(lpszPath);
  if (strPath.IsEmpty())
    return FALSE;
  // A trailing backslash is added so the loop's last step also creates the final level.
  if (strPath[strPath.GetLength() - 1] != '\\')
    strPath += '\\';
  CString strPrefix;
  for (int i = 0; i < strPath.GetLength(); ++i) {
    if (strPath[i] != '\\') {
      strPrefix += strPath[i];
      continue;
    }
    // At each backslash the path so far is created, except an empty prefix and a drive such as
    // "c:". For "c:\a\b", "c:" is skipped, then "c:\a" and "c:\a\b" are made. Failures such as an
    // existing level are ignored, and the IsDirectory test decides the result.
    if (!strPrefix.IsEmpty() && strPrefix[strPrefix.GetLength() - 1] != ':')
      MakeDirectory(strPrefix);
    strPrefix += '\\';
  }
  return IsDirectory(strPath);
}

BOOL VXFileSystem::DeleteFile(LPCSTR lpszPath)
{
  try {
    // CFile::Remove reports failure by throwing. The exception is deleted and FALSE is returned.
    CFile::Remove(lpszPath);
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

BOOL VXFileSystem::DeleteFiles(LPCSTR lpszPattern, DWORD dwFilter)
{
  // Not recursive. Every file is tried even after a failure, and one failure makes the result
  // FALSE.
  CStringList* pFiles = GetFileList(lpszPattern, dwFilter, FALSE);
  BOOL bOk = TRUE;
  for (POSITION pos = pFiles->GetHeadPosition(); pos != NULL;) {
    if (!DeleteFile(pFiles->GetNext(pos)))
      bOk = FALSE;
  }
  delete pFiles;
  return bOk;
}

BOOL VXFileSystem::DeleteDirectory(LPCSTR lpszDirectory, BOOL bRecursive)
{
  if (bRecursive) {
    // Subdirectories go first, then the files, because RemoveDirectoryA removes only an empty
    // directory. The inner results are ignored, and only the final removal is reported.
    CStringList* pSubdirs = GetSubdirList(lpszDirectory, TRUE);
    for (POSITION pos = pSubdirs->GetHeadPosition(); pos != NULL;)
      DeleteDirectory(pSubdirs->GetNext(pos), TRUE);
    delete pSubdirs;
    DeleteFiles(AppendToPath(lpszDirectory, "*.*"), VXFS_ALL);
  }
  return ::RemoveDirectoryA(lpszDirectory);
}

BOOL VXFileSystem::RenameFile(LPCSTR lpszOld, LPCSTR lpszNew)
{
  // Identical names succeed without touching the disk. A missing source or a taken target fails
  // before CFile::Rename could throw.
  if (strcmp(lpszOld, lpszNew) == 0)
    return TRUE;
  if (!FileExists(lpszOld) || FileExists(lpszNew))
    return FALSE;
  try {
    CFile::Rename(lpszOld, lpszNew);
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

BOOL VXFileSystem::RenameDirectory(LPCSTR lpszOld, LPCSTR lpszNew)
{
  if (strcmp(lpszOld, lpszNew) == 0)
    return TRUE;
  if (!IsDirectory(lpszOld) || IsDirectory(lpszNew))
    return FALSE;
  try {
    CFile::Rename(lpszOld, lpszNew);
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}
