// Platform parts of the file classes for the Windows build (C runtime descriptors, Win32 status).
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "CFile.h"
#include "FilePlatform.h"

// Builds C runtime open flags from the class flags and opens the file with _sopen. It returns the
// descriptor, or -1 with *pnCause and *plOsError filled in. Only the low two bits pick the access
// mode; a value there that is none of the three modes is rejected as an invalid parameter before
// anything is opened.
int AfxFileOpenDescriptor(LPCSTR lpszFileName, UINT nOpenFlags, int* pnCause, LONG* plOsError) {
  int nFlags = _O_BINARY;
  switch (nOpenFlags & 3) {
    case CFile::modeRead: nFlags |= _O_RDONLY; break;
    case CFile::modeWrite: nFlags |= _O_WRONLY; break;
    case CFile::modeReadWrite: nFlags |= _O_RDWR; break;
    default:
      *pnCause = CFileException::generic;
      *plOsError = ERROR_INVALID_PARAMETER;
      return -1;
  }
  // With modeCreate alone an existing file is cut to zero length. Adding modeNoTruncate opens an
  // existing file as it is, or creates it if it is missing.
  if (nOpenFlags & CFile::modeCreate) {
    nFlags |= _O_CREAT;
    if (!(nOpenFlags & CFile::modeNoTruncate)) nFlags |= _O_TRUNC;
  }
  if (nOpenFlags & CFile::modeNoInherit) nFlags |= _O_NOINHERIT;
  // The compatibility mode is exclusive, as for the class library's files.
  int nShare;
  // Only the three listed share values are mapped. Any other value in these bits, the
  // compatibility mode included, opens with both reading and writing denied to others.
  switch (nOpenFlags & 0x70) {
    case CFile::shareDenyWrite: nShare = _SH_DENYWR; break;
    case CFile::shareDenyRead: nShare = _SH_DENYRD; break;
    case CFile::shareDenyNone: nShare = _SH_DENYNO; break;
    default: nShare = _SH_DENYRW; break;
  }
  // Cleared so that a nonzero value after a failed open is known to come from this call. When it
  // stays zero the cause comes from errno instead, and *plOsError then holds an errno value rather
  // than a Win32 code.
  _doserrno = 0;
  // The permission argument only matters when _O_CREAT makes a new file.
  int fd = _sopen(lpszFileName, nFlags, nShare, _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    LONG lOsError = (LONG)_doserrno;
    if (lOsError != 0) {
      *plOsError = lOsError;
      *pnCause = CFileException::OsErrorToException(lOsError);
    } else {
      *plOsError = errno;
      *pnCause = CFileException::ErrnoToException(errno);
    }
    return -1;
  }
  return fd;
}

// GetFullPathNameA returns the length without the terminator on success, or the size it needs when
// the buffer is too small. A result of zero or of _MAX_PATH and above therefore means failure or
// truncation, and the name is returned unchanged. A null or empty name is returned as given.
CString AfxFileFullPath(LPCSTR lpszFileName) {
  if (lpszFileName == NULL || *lpszFileName == '\0') return CString(lpszFileName);
  char szPath[_MAX_PATH];
  LPSTR lpszFilePart;
  DWORD dwLen = GetFullPathNameA(lpszFileName, _MAX_PATH, szPath, &lpszFilePart);
  if (dwLen == 0 || dwLen >= _MAX_PATH) return CString(lpszFileName);
  return CString(szPath);
}

// Switches the descriptor's translation mode; the result of _setmode is not checked.
void AfxFileSetTextMode(int nDescriptor, BOOL bText) { _setmode(nDescriptor, bText ? _O_TEXT : _O_BINARY); }

// Locks or unlocks dwCount bytes starting at dwPos; both high offset words are zero. On failure it
// leaves an errno value for the caller: EBADF for a bad descriptor, EDEADLK for a lock conflict,
// and EACCES for any other failure.
BOOL AfxFileLockRange(int nDescriptor, DWORD dwPos, DWORD dwCount, BOOL bLock) {
  HANDLE hFile = (HANDLE)_get_osfhandle(nDescriptor);
  if (hFile == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return FALSE;
  }
  BOOL bOk = bLock ? ::LockFile(hFile, dwPos, 0, dwCount, 0) : ::UnlockFile(hFile, dwPos, 0, dwCount, 0);
  if (!bOk) errno = GetLastError() == ERROR_LOCK_VIOLATION ? EDEADLK : EACCES;
  return bOk;
}

BOOL CFile::GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus) {
  if (lpszFileName == NULL) return FALSE;
  CString strFullName = AfxFileFullPath(lpszFileName);
  // strncpy leaves no terminator when the name fills the limit, so the next line always sets one.
  strncpy(rStatus.m_szFullName, strFullName, _MAX_PATH - 1);
  rStatus.m_szFullName[_MAX_PATH - 1] = '\0';
  // The first match of the name (which may hold wildcards) is described.
  WIN32_FIND_DATAA findData;
  HANDLE hFind = FindFirstFileA(lpszFileName, &findData);
  if (hFind == INVALID_HANDLE_VALUE) {
    // The full name filled in above is wiped, so a failed lookup leaves no stale name.
    rStatus.m_szFullName[0] = '\0';
    return FALSE;
  }
  VERIFY(FindClose(hFind));
  // The FILE_ATTRIBUTE_NORMAL bit is removed, and the cast to BYTE keeps only the low eight
  // attribute bits.
  rStatus.m_attribute = (BYTE)(findData.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL);
  // Only the low 32 bits of the size are kept.
  rStatus.m_size = (LONG)findData.nFileSizeLow;
  rStatus.m_ctime = CTime(findData.ftCreationTime);
  rStatus.m_atime = CTime(findData.ftLastAccessTime);
  rStatus.m_mtime = CTime(findData.ftLastWriteTime);
  // A creation or access time that converts to zero is replaced by the write time, so every time
  // field in the status holds a value.
  if (rStatus.m_ctime.GetTime() == 0) rStatus.m_ctime = rStatus.m_mtime;
  if (rStatus.m_atime.GetTime() == 0) rStatus.m_atime = rStatus.m_mtime;
  return TRUE;
}

namespace {

// Treats the CTime as local time. It goes through a SYSTEMTIME and a local FILETIME, then converts
// to the UTC FILETIME that SetFileTime takes. It fails if any of the three steps fails.
BOOL ToFileTime(const CTime& time, FILETIME& fileTime) {
  SYSTEMTIME sysTime;
  FILETIME localTime;
  return time.GetAsSystemTime(sysTime) && SystemTimeToFileTime(&sysTime, &localTime) &&
         LocalFileTimeToFileTime(&localTime, &fileTime);
}

}  // namespace

void CFile::SetStatus(LPCSTR lpszFileName, const CFileStatus& status) {
  // Reading the attributes first makes a missing file throw with the OS error before anything is
  // changed.
  DWORD dwAttributes = GetFileAttributesA(lpszFileName);
  if (dwAttributes == INVALID_FILE_ATTRIBUTES) CFileException::ThrowOsError2((LONG)GetLastError(), lpszFileName);
  // Times are set only when a write time is given. A zero creation or access time is passed as
  // NULL, which leaves that time as it is on disk.
  if (status.m_mtime.GetTime() != 0) {
    // A read-only file cannot take new times: clear the flag first; the attributes follow below.
    if (dwAttributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(lpszFileName, dwAttributes & ~FILE_ATTRIBUTE_READONLY);
    // Write access is needed to change the times. Sharing only reading makes the open fail while
    // another handle has the file open for writing.
    HANDLE hFile = CreateFileA(lpszFileName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE) CFileException::ThrowOsError2((LONG)GetLastError(), lpszFileName);
    FILETIME creationTime, accessTime, writeTime;
    BOOL bOk = ToFileTime(status.m_mtime, writeTime);
    FILETIME* pCreation = NULL;
    FILETIME* pAccess = NULL;
    if (bOk && status.m_ctime.GetTime() != 0 && ToFileTime(status.m_ctime, creationTime)) pCreation = &creationTime;
    if (bOk && status.m_atime.GetTime() != 0 && ToFileTime(status.m_atime, accessTime)) pAccess = &accessTime;
    if (bOk) bOk = SetFileTime(hFile, pCreation, pAccess, &writeTime);
    // The error is taken before CloseHandle, which could overwrite the last error.
    LONG lError = bOk ? 0 : (LONG)GetLastError();
    CloseHandle(hFile);
    // A ToFileTime failure may leave no last error, so zero is reported as
    // ERROR_INVALID_PARAMETER.
    if (!bOk) CFileException::ThrowOsError2(lError != 0 ? lError : ERROR_INVALID_PARAMETER, lpszFileName);
  }
  // Attributes are written last in every case. This sets the read-only flag again if status asks
  // for it, after it was cleared for the time change.
  if (!SetFileAttributesA(lpszFileName, (DWORD)status.m_attribute)) {
    CFileException::ThrowOsError2((LONG)GetLastError(), lpszFileName);
  }
}
