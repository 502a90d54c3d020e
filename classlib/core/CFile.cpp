// CFile over the C library's file descriptors (the platform's open and status are in FilePlatform.h).
#include "CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "FilePlatform.h"

// Registers CFile's runtime class with CObject as its base for the class library's dynamic type
// checks.
IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

#ifdef _WIN32
// The Windows build maps each wrapper onto the C runtime's underscore functions. _chsize_s returns
// an error code rather than -1, so it is folded into 0 or -1 to match the other wrappers.
int SysRead(int fd, void* p, unsigned n) { return _read(fd, p, n); }
int SysWrite(int fd, const void* p, unsigned n) { return _write(fd, p, n); }
long long SysSeek(int fd, long long off, int whence) { return _lseeki64(fd, off, whence); }
int SysClose(int fd) { return _close(fd); }
int SysDup(int fd) { return _dup(fd); }
int SysTruncate(int fd, long long size) { return _chsize_s(fd, size) == 0 ? 0 : -1; }
int SysSync(int fd) { return _commit(fd); }
#else
// Reads and writes return a signed long, so the `auto` results in Read and Write can be tested for
// -1.
long SysRead(int fd, void* p, unsigned n) { return (long)::read(fd, p, n); }
long SysWrite(int fd, const void* p, unsigned n) { return (long)::write(fd, p, n); }
long long SysSeek(int fd, long long off, int whence) { return (long long)::lseek(fd, (off_t)off, whence); }
int SysClose(int fd) { return ::close(fd); }
int SysDup(int fd) { return ::dup(fd); }
int SysTruncate(int fd, long long size) { return ::ftruncate(fd, (off_t)size); }
int SysSync(int fd) { return ::fsync(fd); }
#endif

// The largest piece handed to one read or write call.
const UINT kMaxTransfer = 1u << 30;

// Maps SeekPosition values onto the C library's whence codes. Any other value gives -1, which Seek
// turns into a badSeek exception before the descriptor is touched.
int ToSeekOrigin(UINT nFrom) {
  switch (nFrom) {
    case CFile::begin: return SEEK_SET;
    case CFile::current: return SEEK_CUR;
    case CFile::end: return SEEK_END;
    default: return -1;
  }
}

}  // namespace

// Both the default and the descriptor constructor leave m_bCloseOnDelete FALSE, so the destructor
// closes only descriptors that Open or Duplicate obtained.
CFile::CFile() : m_hFile((UINT)hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(int hFile) : m_hFile((UINT)hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_hFile((UINT)hFileNull), m_bCloseOnDelete(FALSE) {
  CFileException e;
  // Rethrows with the cause, OS error and name that Open put into the local exception object.
  if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile() {
  if (m_hFile != (UINT)hFileNull && m_bCloseOnDelete) {
    // Closing from a destructor must not throw.
    SysClose((int)m_hFile);
  }
  m_hFile = (UINT)hFileNull;
}

// Uses EIO when errno is 0, so the exception never carries a zero error code.
void CFile::ThrowLastError() const { CFileException::ThrowErrno2(errno != 0 ? errno : EIO, m_strFileName); }

// The error object is reset first, so on success its cause reads none. The checks then run in
// order: an already open object gives generic, an empty or NULL name gives badPath, and a failed
// platform open gives the platform's cause and errno.
BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  ASSERT(m_hFile == (UINT)hFileNull);
  if (pError != NULL) {
    pError->m_cause = CFileException::none;
    pError->m_lOsError = 0;
    pError->m_strFileName = lpszFileName;
  }
  if (m_hFile != (UINT)hFileNull) {
    if (pError != NULL) pError->m_cause = CFileException::generic;
    return FALSE;
  }
  if (lpszFileName == NULL || *lpszFileName == '\0') {
    if (pError != NULL) pError->m_cause = CFileException::badPath;
    return FALSE;
  }
  m_bCloseOnDelete = FALSE;
  int nCause = CFileException::none;
  LONG lOsError = 0;
  // The text and binary type flags are stripped, so only the access, share, create and inherit
  // bits reach the platform open.
  int fd = AfxFileOpenDescriptor(lpszFileName, nOpenFlags & ~(UINT)(typeText | typeBinary), &nCause, &lOsError);
  if (fd < 0) {
    if (pError != NULL) {
      pError->m_cause = nCause;
      pError->m_lOsError = lOsError;
    }
    return FALSE;
  }
  m_hFile = (UINT)fd;
  m_bCloseOnDelete = TRUE;
  // The stored name is the full path, not the name as given; GetFileName and GetStatus work from
  // it.
  m_strFileName = AfxFileFullPath(lpszFileName);
  return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  ASSERT(IsOpen());
  if (nCount == 0) return 0;
  ASSERT(lpBuf != NULL);
  BYTE* p = static_cast<BYTE*>(lpBuf);
  UINT nDone = 0;
  while (nDone < nCount) {
    // Each call moves at most kMaxTransfer bytes. For example, asking for 10 bytes with 4 left in
    // the file: the first call gets 4, the next gets 0 and the loop stops, so Read answers 4.
    UINT nPiece = std::min(nCount - nDone, kMaxTransfer);
    auto nRead = SysRead((int)m_hFile, p + nDone, nPiece);
    if (nRead < 0) {
      // An interrupted call is retried with the same piece; nDone has not moved.
      if (errno == EINTR) continue;
      ThrowLastError();
    }
    if (nRead == 0) break;
    nDone += (UINT)nRead;
  }
  return nDone;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  ASSERT(IsOpen());
  if (nCount == 0) return;
  ASSERT(lpBuf != NULL);
  const BYTE* p = static_cast<const BYTE*>(lpBuf);
  UINT nDone = 0;
  while (nDone < nCount) {
    UINT nPiece = std::min(nCount - nDone, kMaxTransfer);
    auto nWritten = SysWrite((int)m_hFile, p + nDone, nPiece);
    if (nWritten < 0) {
      if (errno == EINTR) continue;
      ThrowLastError();
    }
    // A write that accepts nothing would loop forever, so it is reported as diskFull with ENOSPC.
    if (nWritten == 0) AfxThrowFileException(CFileException::diskFull, ENOSPC, m_strFileName);
    nDone += (UINT)nWritten;
  }
}

DWORD CFile::ReadHuge(void* lpBuffer, DWORD dwCount) { return Read(lpBuffer, (UINT)dwCount); }

void CFile::WriteHuge(const void* lpBuffer, DWORD dwCount) { Write(lpBuffer, (UINT)dwCount); }

// The result is the new offset from the start of the file, narrowed to LONG.
LONG CFile::Seek(LONG lOff, UINT nFrom) {
  ASSERT(IsOpen());
  int nOrigin = ToSeekOrigin(nFrom);
  if (nOrigin < 0) AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
  long long nPos = SysSeek((int)m_hFile, lOff, nOrigin);
  if (nPos < 0) {
    // A seek before the start of the file (or on a descriptor that cannot seek).
    AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  }
  return (LONG)nPos;
}

void CFile::SeekToBegin() { Seek(0, begin); }

DWORD CFile::SeekToEnd() { return (DWORD)Seek(0, end); }

DWORD CFile::GetPosition() const {
  ASSERT(IsOpen());
  // A zero-length seek from the current offset reports the offset without moving it.
  long long nPos = SysSeek((int)m_hFile, 0, SEEK_CUR);
  if (nPos < 0) ThrowLastError();
  return (DWORD)nPos;
}

DWORD CFile::GetLength() const {
  ASSERT(IsOpen());
  long long nCurrent = SysSeek((int)m_hFile, 0, SEEK_CUR);
  if (nCurrent < 0) ThrowLastError();
  // The size is learned by seeking to the end. The old offset is restored before the error check,
  // so the position does not move even when the end seek fails.
  long long nEnd = SysSeek((int)m_hFile, 0, SEEK_END);
  SysSeek((int)m_hFile, nCurrent, SEEK_SET);
  if (nEnd < 0) ThrowLastError();
  return (DWORD)nEnd;
}

void CFile::SetLength(DWORD dwNewLen) {
  ASSERT(IsOpen());
  // Shortens or lengthens the file to exactly dwNewLen bytes.
  if (SysTruncate((int)m_hFile, dwNewLen) != 0) ThrowLastError();
}

void CFile::LockRange(DWORD dwPos, DWORD dwCount) {
  ASSERT(IsOpen());
  // Failures report lockViolation with the platform's errno. Unlocking takes the same position and
  // count that were locked.
  if (!AfxFileLockRange((int)m_hFile, dwPos, dwCount, TRUE)) {
    AfxThrowFileException(CFileException::lockViolation, errno, m_strFileName);
  }
}

void CFile::UnlockRange(DWORD dwPos, DWORD dwCount) {
  ASSERT(IsOpen());
  if (!AfxFileLockRange((int)m_hFile, dwPos, dwCount, FALSE)) {
    AfxThrowFileException(CFileException::lockViolation, errno, m_strFileName);
  }
}

void CFile::Flush() {
  // Writes go straight to the descriptor; what the system still holds is put on disk. A descriptor that
  // cannot be synchronised (a pipe, a console) has nothing held back.
  ASSERT(IsOpen());
  // Only IsOpen guards the call in release builds, where ASSERT has no effect.
  if (IsOpen() && SysSync((int)m_hFile) != 0 && errno != EINVAL && errno != EBADF)
    CFileException::ThrowErrno2(errno != 0 ? errno : EIO, m_strFileName);
}

void CFile::Close() {
  BOOL bError = FALSE;
  int nErrno = 0;
  if (m_hFile != (UINT)hFileNull) {
    bError = SysClose((int)m_hFile) != 0;
    // errno is captured right after the close, before the CString work below can change it.
    nErrno = errno;
  }
  m_hFile = (UINT)hFileNull;
  m_bCloseOnDelete = FALSE;
  // The handle, ownership flag and name are cleared before any throw, so the object counts as
  // closed even when the close reports an error.
  CString strFileName = m_strFileName;
  m_strFileName.Empty();
  if (bError) CFileException::ThrowErrno2(nErrno != 0 ? nErrno : EIO, strFileName);
}

void CFile::Abort() {
  // The close result is ignored, which keeps Abort from throwing.
  if (m_hFile != (UINT)hFileNull) SysClose((int)m_hFile);
  m_hFile = (UINT)hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

CFile* CFile::Duplicate() const {
  ASSERT(IsOpen());
  int fd = SysDup((int)m_hFile);
  if (fd < 0) ThrowLastError();
  // The copy owns the new descriptor and closes it on delete. A dup'd descriptor shares the file
  // offset with the original, so seeks on one move the other.
  CFile* pFile = new CFile(fd);
  pFile->m_bCloseOnDelete = TRUE;
  pFile->m_strFileName = m_strFileName;
  return pFile;
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const {
  memset(rStatus.m_szFullName, 0, sizeof(rStatus.m_szFullName));
  // Falls back to the stored name and current length when there is no name or the name cannot be
  // found. In that case the answer is whether the file is open.
  if (m_strFileName.IsEmpty() || !GetStatus(m_strFileName, rStatus)) {
    rStatus.m_attribute = 0;
    rStatus.m_size = IsOpen() ? (LONG)GetLength() : 0;
    strncpy(rStatus.m_szFullName, m_strFileName, _MAX_PATH - 1);
    return IsOpen();
  }
  // The open file's own length, which may be ahead of the directory entry.
  if (IsOpen()) rStatus.m_size = (LONG)GetLength();
  return TRUE;
}

CString CFile::GetFilePath() const { return m_strFileName; }

void CFile::SetFilePath(LPCSTR lpszNewName) { m_strFileName = lpszNewName; }

CString CFile::GetFileName() const {
  // Takes the text after the last '\\', '/' or ':'. With none found nSep is -1 and the whole name
  // is kept; "/tmp/a.txt" gives "a.txt".
  int nSep = std::max(m_strFileName.ReverseFind('\\'), std::max(m_strFileName.ReverseFind('/'), m_strFileName.ReverseFind(':')));
  return m_strFileName.Mid(nSep + 1);
}

CString CFile::GetFileTitle() const {
  CString strName = GetFileName();
  int nDot = strName.ReverseFind('.');
  // nDot > 0 keeps a leading-dot name such as ".profile" whole, while "a.b.c" gives "a.b".
  return nDot > 0 ? strName.Left(nDot) : strName;
}

void CFile::Rename(LPCSTR lpszOldName, LPCSTR lpszNewName) {
  // As on Windows, an existing target is not replaced.
  struct stat st;
  // An existing target raises accessDenied with EEXIST before any rename is tried.
  if (lpszNewName != NULL && stat(lpszNewName, &st) == 0) {
    AfxThrowFileException(CFileException::accessDenied, EEXIST, lpszOldName);
  }
  if (lpszOldName == NULL || lpszNewName == NULL || ::rename(lpszOldName, lpszNewName) != 0) {
    // A NULL name leaves errno unset by this code, so EINVAL is used when errno is 0.
    CFileException::ThrowErrno2(errno != 0 ? errno : EINVAL, lpszOldName);
  }
}

void CFile::Remove(LPCSTR lpszFileName) {
  // unlink, not remove(): a directory is not a file to delete.
#ifdef _WIN32
  int nResult = lpszFileName != NULL ? _unlink(lpszFileName) : -1;
#else
  int nResult = lpszFileName != NULL ? ::unlink(lpszFileName) : -1;
#endif
  // A NULL name counts as a failure here too.
  if (nResult != 0) CFileException::ThrowErrno2(errno != 0 ? errno : EINVAL, lpszFileName);
}

void CFile::AssertValid() const { CObject::AssertValid(); }
