// VXFileSystem: file status and times, directory listings with attribute filters, path splitting,
// drives and free space, making and removing directory trees, copying, renaming and comparing.
#pragma once

#include "ClassLib.h"

class CListBox;
class CComboBox;

// Win16's GetFreeSpace macro would swallow the member of the same name.
#ifdef GetFreeSpace
#undef GetFreeSpace
#endif

// Attribute filter bits beyond CFile's: a normal file (none of 0x5E set), and every entry.
const DWORD VXFS_NORMAL = 0x80;
const DWORD VXFS_ALL = 0xFFFFFFFF;

// A byte count of the 64-bit disk-space calls as a 32-bit result: counts that do not fit become
// VXFS_MAX_DISK_BYTES, so that they never collide with the failure value -1.
const DWORD VXFS_MAX_DISK_BYTES = 0xFFFFFFFE;
DWORD VXSaturateDiskBytes(ULONGLONG nBytes);

// Sets SEM_FAILCRITICALERRORS for its lifetime and puts the previous error mode back afterwards.
class VXCriticalErrorGuard {
 public:
  VXCriticalErrorGuard();
  ~VXCriticalErrorGuard();
  VXCriticalErrorGuard(const VXCriticalErrorGuard&) = delete;
  VXCriticalErrorGuard& operator=(const VXCriticalErrorGuard&) = delete;

 private:
  UINT m_nPreviousMode;
};

// Copies the rest of pSource into pDestination in chunks of nBufferSize bytes. FALSE when the source
// ends before its length is used up, or a read or write fails; file exceptions do not escape.
BOOL VXCopyFileData(CFile& source, CFile& destination, UINT nBufferSize);

class VXFileSystem : public CObject {
  DECLARE_DYNAMIC(VXFileSystem)

 public:
  VXFileSystem();
  ~VXFileSystem() override;

  // ---- file status (FALSE when the file has no status) ----
  BOOL GetFileStatus(LPCSTR lpszPath, CFileStatus& status);
  BOOL GetFileCreateTime(LPCSTR lpszPath, CTime& time);
  BOOL GetFileModifyTime(LPCSTR lpszPath, CTime& time);
  BOOL GetFileAccessTime(LPCSTR lpszPath, CTime& time);
  BOOL GetFileSize(LPCSTR lpszPath, LONG& lSize);
  BOOL GetFileAttribute(LPCSTR lpszPath, BYTE& nAttribute);

  // ---- tests ----
  BOOL FileExists(LPCSTR lpszPath);
  // A drive root ("c:\") is a directory.
  BOOL IsDirectory(LPCSTR lpszPath);
  // TRUE when no new file can be made and removed in the directory. The probe is a file of a unique
  // name created new, so no existing file is ever opened, truncated or deleted.
  BOOL IsReadOnly(LPCSTR lpszDirectory);
  BOOL IsValidDrive(LPCSTR lpszRoot);

  // ---- searching and listing ----
  // A non-empty pattern starts a search, an empty one continues it. FALSE when no entry is left; TRUE
  // with an empty name for an entry the filter skips.
  BOOL GetDirectoryEntry(CString& strName, LPCSTR lpszPattern, DWORD dwFilter);
  // The next name the filter accepts, as a new string (the caller deletes it), or NULL.
  CString* FindNextEntry(LPCSTR lpszPattern, DWORD dwFilter);
  // New lists (the caller deletes them).
  CStringList* FindFiles(LPCSTR lpszPattern, DWORD dwFilter);
  CStringList* GetSubdirList(LPCSTR lpszDirectory, BOOL bFullPath);
  CStringList* GetFileList(LPCSTR lpszPattern, DWORD dwFilter, BOOL bRecursive, CStringList* pList = NULL);
  void SortStringList(CStringList* pList, BOOL bCaseSensitive);
  void FillListBox(CListBox* pListBox, CStringList* pList);
  void FillComboBox(CComboBox* pComboBox, CStringList* pList);

  // ---- paths (string operations only) ----
  CString GetFileName(LPCSTR lpszPath) const;
  CString GetPath(LPCSTR lpszPath, BOOL bIncludeDrive = TRUE) const;
  // The extension of the file-name part: a dot in a directory name does not count.
  CString GetExtension(LPCSTR lpszPath) const;
  CString GetBaseName(LPCSTR lpszPath) const;
  CString GetDrive(LPCSTR lpszPath) const;
  CString AppendToPath(LPCSTR lpszDirectory, LPCSTR lpszName) const;
  CString GetFullPathName(LPCSTR lpszName) const;

  // ---- drives ----
  CString GetCurrentDriveRoot();
  BOOL ChangeDrive(char chDrive);
  CStringList* GetDriveList();
  CString GetVolumeName(LPCSTR lpszRoot);
  UINT GetDriveType(LPCSTR lpszRoot);
  // Bytes free and in total, saturated to VXFS_MAX_DISK_BYTES; (DWORD)-1 when the drive cannot be asked.
  DWORD GetFreeSpace(LPCSTR lpszRoot);
  DWORD GetTotalSpace(LPCSTR lpszRoot);

  // ---- current directory ----
  // The full path of a directory (the current one for an empty path), empty when it cannot be made
  // current. The current directory is left as it was.
  CString GetDirectoryFullPath(LPCSTR lpszPath);
  BOOL ChangeDirectory(LPCSTR lpszPath);

  // ---- creating, removing, renaming ----
  BOOL MakeDirectory(LPCSTR lpszPath);
  // Makes every missing level; TRUE when the directory exists at the end.
  BOOL MakePath(LPCSTR lpszPath);
  BOOL DeleteFile(LPCSTR lpszPath);
  BOOL DeleteFiles(LPCSTR lpszPattern, DWORD dwFilter = VXFS_ALL);
  BOOL DeleteDirectory(LPCSTR lpszDirectory, BOOL bRecursive);
  BOOL RenameFile(LPCSTR lpszOld, LPCSTR lpszNew);
  BOOL RenameDirectory(LPCSTR lpszOld, LPCSTR lpszNew);

  // ---- copying and comparing ----
  BOOL CloseFile(CFile* pFile);
  // FALSE when the destination exists; a copy that fails part way is removed again.
  BOOL CopyFile(LPCSTR lpszSource, LPCSTR lpszDestination, DWORD dwBufferSize);
  BOOL CopyFiles(LPCSTR lpszPattern, LPCSTR lpszDestination, BOOL bContinueOnError = FALSE,
                 DWORD dwFilter = VXFS_ALL);
  BOOL CompareFiles(LPCSTR lpszFirst, LPCSTR lpszSecond, DWORD dwBufferSize);
  BOOL CompareDirectories(LPCSTR lpszFirstPattern, LPCSTR lpszSecondPattern, BOOL bRecursive,
                          BOOL bCompareContents, DWORD dwFilter = VXFS_ALL);
  LONG GetDirectorySize(LPCSTR lpszDirectory, LPCSTR lpszPattern, BOOL bRecursive);

 protected:
  // The names of one pattern's files relative to its directory, which is made current meanwhile.
  CStringList* ListRelativeTo(LPCSTR lpszPattern, DWORD dwFilter, BOOL bRecursive, const CString& strReturnTo);
  void CloseSearch();
  // The data step of CopyFile (VXCopyFileData).
  virtual BOOL CopyFileData(CFile& source, CFile& destination, UINT nBufferSize);
  // Two files with equal bytes, or two directories.
  BOOL SameContents(LPCSTR lpszFirst, LPCSTR lpszSecond);

  WIN32_FIND_DATAA m_findData;
  HANDLE m_hFind;
  int m_nPathBufferLength;
};
