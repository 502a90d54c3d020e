// The class library's exceptions: run-time classes, error texts, throw helpers and ReportError.
#include "Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

// Each registration names the class's base, so run-time type checks can tell that a caught
// CFileException or CArchiveException is also a CException.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// Copies text into the caller's buffer, cut to fit.
BOOL CopyMessage(const CString& strText, LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  // The help context is cleared even when no text can be copied, so the caller always reads a
  // defined value.
  if (pnHelpContext != NULL) *pnHelpContext = 0;
  // With no buffer or no room even for the terminator, nothing is written and FALSE is returned.
  if (lpszError == NULL || nMaxError == 0) return FALSE;
  // The text is cut to fit: "Out of memory." (14 characters) with nMaxError 10 copies "Out of me"
  // (9 characters) and puts the terminator at index 9. nMaxError - 1 cannot wrap because zero was
  // rejected above.
  size_t n = std::min((size_t)strText.GetLength(), (size_t)nMaxError - 1);
  memcpy(lpszError, (LPCSTR)strText, n);
  lpszError[n] = '\0';
  return TRUE;
}

// Puts the file name (or "an unnamed file") in place of %1.
CString WithFileName(LPCSTR lpszPattern, const CString& strFileName) {
  CString strText(lpszPattern);
  // When the pattern starts with %1, the substitute starts the sentence and is capitalized: "%1
  // was not found." with no file name becomes "An unnamed file was not found."
  bool bLeading = strText.Find("%1") == 0;
  strText.Replace("%1", strFileName.IsEmpty() ? (bLeading ? "An unnamed file" : "an unnamed file") : (LPCSTR)strFileName);
  return strText;
}

// Stays NULL until AfxSetMessageBoxProc installs a procedure; while it is NULL, AfxCoreMessageBox
// uses the platform default.
AFX_MESSAGEBOX_PROC g_pfnMessageBox = NULL;

}  // namespace

void CException::Delete() {
  // The static memory exception is built with m_bAutoDelete FALSE and survives this call. Heap
  // exceptions from the throw helpers are freed here, so the pointer must not be used afterwards.
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  // The base class has no text: it empties the buffer and returns FALSE, which sends ReportError
  // to its fallback text.
  if (pnHelpContext != NULL) *pnHelpContext = 0;
  if (lpszError != NULL && nMaxError > 0) *lpszError = '\0';
  return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
  // CopyMessage cuts longer messages to 511 characters plus the terminator.
  char szMessage[512];
  UINT nHelpContext = 0;
  CString strText;
  if (GetErrorMessage(szMessage, sizeof(szMessage), &nHelpContext)) {
    strText = szMessage;
  } else {
#ifdef _WIN32
    // On Windows a nonzero resource id supplies the fallback text. If it is zero or the string
    // cannot be loaded, the fixed sentence below is used. The host ignores the id.
    if (nMessageID != 0) strText.LoadString(nMessageID);
#else
    (void)nMessageID;
#endif
    if (strText.IsEmpty()) strText = "No error message is available.";
  }
  // The help context reported by GetErrorMessage goes on as nIDHelp, and the box's answer is
  // returned to the caller.
  return AfxCoreMessageBox(strText, nType, nHelpContext);
}

BOOL CMemoryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  return CopyMessage("Out of memory.", lpszError, nMaxError, pnHelpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  return CopyMessage("An unsupported operation was attempted.", lpszError, nMaxError, pnHelpContext);
}

BOOL CInvalidArgException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  return CopyMessage("Encountered an improper argument.", lpszError, nMaxError, pnHelpContext);
}

BOOL CResourceException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  return CopyMessage("A required resource was unavailable.", lpszError, nMaxError, pnHelpContext);
}

BOOL CUserException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  // A user exception deliberately has no text, so ReportError shows only the fallback.
  return CException::GetErrorMessage(lpszError, nMaxError, pnHelpContext);
}

// Several errno values collapse into one cause, for example EEXIST and EISDIR both become
// accessDenied. Zero becomes none, and any unlisted value becomes generic.
int CFileException::ErrnoToException(int nErrno) {
  switch (nErrno) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
#ifdef ELOOP
    // ELOOP and ETXTBSY are guarded because not every C library defines them.
    case ELOOP:
#endif
      return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return removeCurrentDir;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case ENOSPC:
    case EFBIG: return diskFull;
#ifdef ETXTBSY
    case ETXTBSY: return sharingViolation;
#endif
    case EDEADLK: return lockViolation;
    default: return generic;
  }
}

int CFileException::OsErrorToException(LONG lOsError) {
  // Windows system error codes.
  switch (lOsError) {
    // Unlisted codes become generic, just as in ErrnoToException.
    case 0: return none;
    case 2: return fileNotFound;       // ERROR_FILE_NOT_FOUND
    case 3:                            // ERROR_PATH_NOT_FOUND
    case 15:                           // ERROR_INVALID_DRIVE
    case 123:                          // ERROR_INVALID_NAME
    case 161:                          // ERROR_BAD_PATHNAME
    case 206: return badPath;          // ERROR_FILENAME_EXCED_RANGE
    case 4: return tooManyOpenFiles;   // ERROR_TOO_MANY_OPEN_FILES
    case 5:                            // ERROR_ACCESS_DENIED
    case 19:                           // ERROR_WRITE_PROTECT
    case 80:                           // ERROR_FILE_EXISTS
    case 183: return accessDenied;     // ERROR_ALREADY_EXISTS
    case 6: return invalidFile;        // ERROR_INVALID_HANDLE
    case 16: return removeCurrentDir;  // ERROR_CURRENT_DIRECTORY
    case 82: return directoryFull;     // ERROR_CANNOT_MAKE
    case 131: return badSeek;          // ERROR_NEGATIVE_SEEK
    case 23:                           // ERROR_CRC
    case 29:                           // ERROR_WRITE_FAULT
    case 30: return hardIO;            // ERROR_READ_FAULT
    case 32: return sharingViolation;  // ERROR_SHARING_VIOLATION
    case 33: return lockViolation;     // ERROR_LOCK_VIOLATION
    case 39:                           // ERROR_HANDLE_DISK_FULL
    case 112: return diskFull;         // ERROR_DISK_FULL
    case 38: return endOfFile;         // ERROR_HANDLE_EOF
    default: return generic;
  }
}

void CFileException::ThrowOsError2(LONG lOsError, LPCSTR lpszFileName) {
  // A zero error returns without throwing, so a caller can pass a call's error result straight in.
  // The raw code is kept in m_lOsError beside the mapped cause.
  if (lOsError != 0) AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void CFileException::ThrowErrno2(int nErrno, LPCSTR lpszFileName) {
  if (nErrno != 0) AfxThrowFileException(ErrnoToException(nErrno), nErrno, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  // The texts are indexed by m_cause, so their order must match the enum: index 0 is none, 1 is
  // generic and 14 is endOfFile.
  static const char* const kTexts[] = {
      "No error occurred.",
      "An unknown error occurred while accessing %1.",
      "%1 was not found.",
      "%1 contains an invalid path.",
      "%1 could not be opened because there are too many open files.",
      "Access to %1 was denied.",
      "An invalid file handle was associated with %1.",
      "%1 could not be removed because it is the current directory.",
      "%1 could not be created because the directory is full.",
      "Seek failed on %1.",
      "A hardware I/O error was reported while accessing %1.",
      "A sharing violation occurred while accessing %1.",
      "A locking violation occurred while accessing %1.",
      "Disk full while accessing %1.",
      "An attempt was made to access %1 past its end.",
  };
  // A cause outside the table, such as 15 or -1, shows the generic text "An unknown error occurred
  // while accessing %1."
  int nCause = (m_cause >= 0 && m_cause < (int)_countof(kTexts)) ? m_cause : generic;
  return CopyMessage(WithFileName(kTexts[nCause], m_strFileName), lpszError, nMaxError, pnHelpContext);
}

BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
  // Indexed by cause like the file table; the order must match the enum from none to badSchema.
  static const char* const kTexts[] = {
      "An unexpected error occurred while reading %1.",
      "An unknown error occurred while accessing %1.",
      "An attempt was made to write to %1 while it was being read.",
      "An attempt was made to read past the end of %1.",
      "An attempt was made to read from %1 while it was being written.",
      "%1 has a bad format.",
      "%1 contains an unexpected object.",
      "%1 contains an incorrect schema.",
  };
  int nCause = (m_cause >= 0 && m_cause < (int)_countof(kTexts)) ? m_cause : generic;
  return CopyMessage(WithFileName(kTexts[nCause], m_strFileName), lpszError, nMaxError, pnHelpContext);
}

void AfxThrowMemoryException() {
  // A single static object is thrown, so reporting a lack of memory needs no allocation. Its
  // m_bAutoDelete is FALSE, so Delete leaves it alone.
  static CMemoryException s_memoryException;
  throw &s_memoryException;
}

// These helpers allocate a new object on each throw. The catcher must call Delete, either itself
// or through the CATCH macros.
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowUserException() { throw new CUserException; }

void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName) {
  throw new CFileException(cause, lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName) {
  throw new CArchiveException(cause, lpszArchiveName);
}

AFX_MESSAGEBOX_PROC AfxSetMessageBoxProc(AFX_MESSAGEBOX_PROC pfn) {
  // The previous procedure is returned so the caller can restore it. Passing NULL brings back the
  // platform default.
  AFX_MESSAGEBOX_PROC pfnOld = g_pfnMessageBox;
  g_pfnMessageBox = pfn;
  return pfnOld;
}

int AfxCoreMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
  // Every message is traced first, even when an installed procedure answers in place of a real
  // box.
  TRACE("Message box: %s\n", lpszText);
  if (g_pfnMessageBox != NULL) return g_pfnMessageBox(lpszText, nType, nIDHelp);
  return AfxPlatformMessageBox(lpszText, nType, nIDHelp);
}
