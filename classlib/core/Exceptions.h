// The class library's exceptions. They are thrown by pointer (AfxThrow...) and the catcher calls
// Delete(); the memory exception is a single static object that Delete() leaves alone.
#pragma once

#include "CObject.h"
#include "CString.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)

 public:
  explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}

  // Frees a heap-allocated exception; does nothing for a static one.
  void Delete();
  // Copies the text of the error (at most nMaxError - 1 characters) into lpszError; FALSE when there
  // is no text.
  virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL);
  // Shows the error text in a message box (through AfxSetMessageBoxProc); the box's answer.
  virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

  BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  CMemoryException() : CException(FALSE) {}
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;
};

class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
 public:
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;
};

class CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)
 public:
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;
};

class CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)
 public:
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;
};

// Thrown after the user has already been told (no further message).
class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
 public:
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)

 public:
  enum {
    none,
    generic,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };

  explicit CFileException(int cause = CFileException::none, LONG lOsError = -1, LPCSTR lpszFileName = NULL)
      : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

  void ThrowOsError(LONG lOsError, LPCSTR lpszFileName = NULL) { ThrowOsError2(lOsError, lpszFileName); }
  void ThrowErrno(int nErrno, LPCSTR lpszFileName = NULL) { ThrowErrno2(nErrno, lpszFileName); }
  // Maps a C library errno value to a cause.
  static int ErrnoToException(int nErrno);
  // Maps an operating system error (a Win32 error code in the Windows build, errno on the host).
  static int OsErrorToException(LONG lOsError);
  static void ThrowOsError2(LONG lOsError, LPCSTR lpszFileName = NULL);
  static void ThrowErrno2(int nErrno, LPCSTR lpszFileName = NULL);

  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)

 public:
  enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

  explicit CArchiveException(int cause = CArchiveException::none, LPCSTR lpszArchiveName = NULL)
      : m_cause(cause), m_strFileName(lpszArchiveName) {}

  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;

  int m_cause;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCSTR lpszFileName = NULL);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName = NULL);

// Shows a message box for CException::ReportError. The Windows build's default is MessageBoxA with
// the program's module name as caption; the host's writes the text to stderr and answers IDOK.
typedef int (*AFX_MESSAGEBOX_PROC)(LPCSTR lpszText, UINT nType, UINT nIDHelp);
AFX_MESSAGEBOX_PROC AfxSetMessageBoxProc(AFX_MESSAGEBOX_PROC pfn);
int AfxCoreMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp = 0);
// The platform's default for AfxCoreMessageBox.
int AfxPlatformMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp);

// The class library's exception macros. An exception caught by CATCH is deleted when the block
// ends, unless THROW_LAST passes it on; code that catches with plain try/catch calls Delete() itself.
struct AFX_EXCEPTION_LINK {
  CException* m_pException = NULL;
  AFX_EXCEPTION_LINK() = default;
  ~AFX_EXCEPTION_LINK() {
    if (m_pException != NULL) m_pException->Delete();
  }
  AFX_EXCEPTION_LINK(const AFX_EXCEPTION_LINK&) = delete;
  AFX_EXCEPTION_LINK& operator=(const AFX_EXCEPTION_LINK&) = delete;
};

#define TRY                                 \
  {                                         \
    AFX_EXCEPTION_LINK _afxExceptionLink;   \
    try {
#define CATCH(class_name, e)                \
  }                                         \
  catch (class_name * e) {                  \
    _afxExceptionLink.m_pException = e;
#define AND_CATCH(class_name, e) CATCH(class_name, e)
#define END_CATCH \
  }               \
  }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) CATCH(CException, e)
#define END_CATCH_ALL END_CATCH
#define THROW(e) throw e
#define THROW_LAST()                        \
  {                                         \
    _afxExceptionLink.m_pException = NULL;  \
    throw;                                  \
  }
