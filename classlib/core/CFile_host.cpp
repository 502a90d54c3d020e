// Platform parts of the file classes for the host build (POSIX).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "CFile.h"
#include "FilePlatform.h"

// The low two bits pick the access mode, and the value 3 is rejected as generic with EINVAL.
// modeCreate adds O_CREAT, plus truncation unless modeNoTruncate is set. Share flags have no
// effect here. New files get mode 0666, less the process umask.
int AfxFileOpenDescriptor(LPCSTR lpszFileName, UINT nOpenFlags, int* pnCause, LONG* plOsError) {
  int nFlags = 0;
  switch (nOpenFlags & 3) {
    case CFile::modeRead: nFlags = O_RDONLY; break;
    case CFile::modeWrite: nFlags = O_WRONLY; break;
    case CFile::modeReadWrite: nFlags = O_RDWR; break;
    default:
      *pnCause = CFileException::generic;
      *plOsError = EINVAL;
      return -1;
  }
  if (nOpenFlags & CFile::modeCreate) {
    nFlags |= O_CREAT;
    if (!(nOpenFlags & CFile::modeNoTruncate)) nFlags |= O_TRUNC;
  }
  if (nOpenFlags & CFile::modeNoInherit) nFlags |= O_CLOEXEC;
  int fd = ::open(lpszFileName, nFlags, 0666);
  if (fd < 0) {
    *plOsError = errno;
    *pnCause = CFileException::ErrnoToException(errno);
    return -1;
  }
  // A directory is not a file to read or write.
  struct stat st;
  // A successfully opened directory is closed again and reported as accessDenied with EISDIR.
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    *plOsError = EISDIR;
    *pnCause = CFileException::accessDenied;
    return -1;
  }
  return fd;
}

// A relative name is prefixed with the working directory, then cleaned up lexically without
// resolving links. For example, in "/home/u" the name "../x/./y" becomes parts home, u; ".." drops
// u; then x and y are added, giving "/home/x/y".
CString AfxFileFullPath(LPCSTR lpszFileName) {
  if (lpszFileName == NULL || *lpszFileName == '\0') return CString(lpszFileName);
  std::string strPath(lpszFileName);
  if (strPath[0] != '/') {
    char szCwd[4096];
    // If the working directory cannot be read, the name is returned as given.
    if (getcwd(szCwd, sizeof(szCwd)) == NULL) return CString(lpszFileName);
    strPath = std::string(szCwd) + "/" + strPath;
  }
  // Lexical clean-up of ".", ".." and doubled separators.
  std::vector<std::string> parts;
  size_t nPos = 0;
  // The <= bound lets the piece after the last '/' be taken. nPos then passes the end and the loop
  // stops. A ".." with no parts left is ignored, and no parts at all gives "/".
  while (nPos <= strPath.size()) {
    size_t nNext = strPath.find('/', nPos);
    if (nNext == std::string::npos) nNext = strPath.size();
    std::string strPart = strPath.substr(nPos, nNext - nPos);
    if (strPart == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!strPart.empty() && strPart != ".") {
      parts.push_back(strPart);
    }
    nPos = nNext + 1;
  }
  std::string strResult;
  for (const std::string& strPart : parts) strResult += "/" + strPart;
  return CString(strResult.empty() ? std::string("/") : strResult);
}

// POSIX descriptors make no line-end translation, so there is nothing to switch.
void AfxFileSetTextMode(int /*nDescriptor*/, BOOL /*bText*/) {}

BOOL AfxFileLockRange(int nDescriptor, DWORD dwPos, DWORD dwCount, BOOL bLock) {
  struct flock lock;
  memset(&lock, 0, sizeof(lock));
  lock.l_type = bLock ? F_WRLCK : F_UNLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = (off_t)dwPos;
  lock.l_len = (off_t)dwCount;
  // F_SETLK does not wait; it fails at once if another process holds a conflicting lock. A count
  // of 0 covers the file from dwPos to its end.
  return fcntl(nDescriptor, F_SETLK, &lock) == 0;
}

BOOL CFile::GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus) {
  CString strFullName = AfxFileFullPath(lpszFileName);
  // The full name is filled in before the stat and cleared again if the stat fails.
  strncpy(rStatus.m_szFullName, strFullName, _MAX_PATH - 1);
  rStatus.m_szFullName[_MAX_PATH - 1] = '\0';
  struct stat st;
  if (lpszFileName == NULL || stat(lpszFileName, &st) != 0) {
    rStatus.m_szFullName[0] = '\0';
    return FALSE;
  }
  rStatus.m_attribute = 0;
  if (S_ISDIR(st.st_mode)) rStatus.m_attribute |= directory;
  // readOnly means the owner write bit is clear. hidden marks dot names other than "." and "..".
  // archive marks every non-directory.
  if (!(st.st_mode & S_IWUSR)) rStatus.m_attribute |= readOnly;
  const char* pszName = strrchr(lpszFileName, '/');
  pszName = pszName != NULL ? pszName + 1 : lpszFileName;
  if (pszName[0] == '.' && strcmp(pszName, ".") != 0 && strcmp(pszName, "..") != 0) rStatus.m_attribute |= hidden;
  if (!S_ISDIR(st.st_mode)) rStatus.m_attribute |= archive;
  rStatus.m_size = (LONG)st.st_size;
  rStatus.m_mtime = CTime(st.st_mtime);
  rStatus.m_atime = CTime(st.st_atime);
  // The status-change time stands in for creation time. Zero times fall back to the modification
  // time.
  rStatus.m_ctime = CTime(st.st_ctime);
  if (rStatus.m_ctime.GetTime() == 0) rStatus.m_ctime = rStatus.m_mtime;
  if (rStatus.m_atime.GetTime() == 0) rStatus.m_atime = rStatus.m_mtime;
  return TRUE;
}

void CFile::SetStatus(LPCSTR lpszFileName, const CFileStatus& status) {
  struct stat st;
  if (stat(lpszFileName, &st) != 0) CFileException::ThrowErrno2(errno, lpszFileName);
  mode_t mode = st.st_mode & 07777;
  // Only the readOnly attribute is applied. It clears every write bit; otherwise only the owner's
  // write bit is set.
  mode = (status.m_attribute & readOnly) ? (mode & ~0222) : (mode | 0200);
  if (chmod(lpszFileName, mode) != 0) CFileException::ThrowErrno2(errno, lpszFileName);
  // Times are set only when m_mtime is non-zero, in whole seconds. A zero m_atime takes the
  // m_mtime value.
  if (status.m_mtime.GetTime() != 0) {
    struct timespec times[2];
    times[0].tv_sec = status.m_atime.GetTime() != 0 ? status.m_atime.GetTime() : status.m_mtime.GetTime();
    times[0].tv_nsec = 0;
    times[1].tv_sec = status.m_mtime.GetTime();
    times[1].tv_nsec = 0;
    if (utimensat(AT_FDCWD, lpszFileName, times, 0) != 0) CFileException::ThrowErrno2(errno, lpszFileName);
  }
}
