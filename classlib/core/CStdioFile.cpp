// CStdioFile: a CFile read and written through a C library stream.
#include <cerrno>
#include <cstring>
#include <string>

#include "CFile.h"
#include "FilePlatform.h"

#ifdef _WIN32
#include <io.h>
// Maps the POSIX stream names to their Windows C runtime spellings.
#define fdopen _fdopen
#define fileno _fileno
#else
#include <unistd.h>
#endif

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_pStream(NULL) {}

// Wraps a stream opened elsewhere, taking its descriptor. m_bCloseOnDelete is FALSE, so the caller
// keeps ownership and the destructor never closes it.
CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream) {
  ASSERT(pOpenStream != NULL);
  if (pOpenStream != NULL) m_hFile = (UINT)fileno(pOpenStream);
  m_bCloseOnDelete = FALSE;
}

CStdioFile::CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags) : m_pStream(NULL) {
  CFileException e;
  // Turns a failed open into a thrown file exception with the same cause, OS error and name.
  if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile() {
  // fclose also closes the descriptor under the stream, so m_hFile is only reset afterwards.
  if (m_pStream != NULL && m_bCloseOnDelete) fclose(m_pStream);
  m_pStream = NULL;
  m_hFile = (UINT)hFileNull;
}

BOOL CStdioFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  ASSERT(m_pStream == NULL);
  m_pStream = NULL;
  // The base opens the descriptor without typeText; text handling is chosen below through the
  // descriptor and the stream mode.
  if (!CFile::Open(lpszFileName, nOpenFlags & ~(UINT)typeText, pError)) return FALSE;

  // The stream's mode follows the file's: appending when an existing file is kept, '+' when the
  // access asks for both directions.
  char szMode[4];
  int nMode = 0;
  if (nOpenFlags & modeCreate) {
    szMode[nMode++] = (nOpenFlags & modeNoTruncate) ? 'a' : 'w';
  } else if (nOpenFlags & modeWrite) {
    szMode[nMode++] = 'a';
  } else {
    szMode[nMode++] = 'r';
  }
  // '+' lets the stream move both ways: for example "r+" for a read-write open of an existing
  // file, or "w+" or "a+" when the access mode does not set modeWrite.
  if ((szMode[0] == 'r' && (nOpenFlags & modeReadWrite)) || (szMode[0] != 'r' && !(nOpenFlags & modeWrite))) {
    szMode[nMode++] = '+';
  }
  BOOL bText = !(nOpenFlags & typeBinary);
#ifdef _WIN32
  szMode[nMode++] = bText ? 't' : 'b';
#else
  szMode[nMode++] = 'b';
#endif
  szMode[nMode] = '\0';

  // The descriptor's translation mode is set before fdopen, so the descriptor and the stream agree
  // on text or binary.
  AfxFileSetTextMode((int)m_hFile, bText);
  m_pStream = fdopen((int)m_hFile, szMode);
  if (m_pStream == NULL) {
    // errno is saved first because CFile::Abort releases the descriptor and may change it.
    int nErrno = errno;
    CFile::Abort();
    if (pError != NULL) {
      pError->m_lOsError = nErrno;
      pError->m_cause = CFileException::ErrnoToException(nErrno);
    }
    return FALSE;
  }
  return TRUE;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
  ASSERT(m_pStream != NULL);
  if (nCount == 0) return 0;
  size_t nRead = fread(lpBuf, 1, nCount, m_pStream);
  // A zero count that is not end of file is an error. clearerr stops the error flag from affecting
  // later reads before ThrowLastError reports it.
  if (nRead == 0 && !feof(m_pStream)) {
    clearerr(m_pStream);
    ThrowLastError();
  }
  return (UINT)nRead;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
  ASSERT(m_pStream != NULL);
  if (nCount == 0) return;
  if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount) {
    int nErrno = errno;
    clearerr(m_pStream);
    // A failed write that leaves errno at zero is reported as ENOSPC.
    CFileException::ThrowErrno2(nErrno != 0 ? nErrno : ENOSPC, m_strFileName);
  }
}

void CStdioFile::WriteString(LPCSTR lpsz) {
  ASSERT(lpsz != NULL && m_pStream != NULL);
  if (lpsz == NULL) return;
  if (fputs(lpsz, m_pStream) == EOF) {
    int nErrno = errno;
    clearerr(m_pStream);
    CFileException::ThrowErrno2(nErrno != 0 ? nErrno : ENOSPC, m_strFileName);
  }
}

LPSTR CStdioFile::ReadString(LPSTR lpsz, UINT nMax) {
  ASSERT(lpsz != NULL && m_pStream != NULL && nMax > 0);
  if (lpsz == NULL || nMax == 0) return NULL;
  // Reads at most nMax - 1 characters and keeps the newline. It returns NULL at end of file
  // without throwing.
  LPSTR lpszResult = fgets(lpsz, (int)nMax, m_pStream);
  if (lpszResult == NULL && !feof(m_pStream)) {
    clearerr(m_pStream);
    ThrowLastError();
  }
  return lpszResult;
}

// Joins 256-byte pieces until a newline or end of file, then removes the newline and one carriage
// return before it. For example, "ab\r\n" gives "ab" and TRUE, a bare "\n" gives "" and TRUE, and
// end of file gives "" and FALSE.
BOOL CStdioFile::ReadString(CString& rString) {
  ASSERT(m_pStream != NULL);
  std::string strLine;
  char szPiece[256];
  bool bReadAny = false;
  for (;;) {
    if (fgets(szPiece, sizeof(szPiece), m_pStream) == NULL) {
      if (!feof(m_pStream)) {
        clearerr(m_pStream);
        ThrowLastError();
      }
      break;
    }
    bReadAny = true;
    size_t nLen = strlen(szPiece);
    strLine.append(szPiece, nLen);
    if (nLen > 0 && szPiece[nLen - 1] == '\n') break;
  }
  if (!strLine.empty() && strLine.back() == '\n') {
    strLine.pop_back();
    if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
  }
  rString = CString(strLine);
  return bReadAny ? TRUE : FALSE;
}

LONG CStdioFile::Seek(LONG lOff, UINT nFrom) {
  ASSERT(m_pStream != NULL);
  // An unknown nFrom becomes -1 and is reported as a bad seek, like a failed fseek.
  int nOrigin = nFrom == begin ? SEEK_SET : (nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : -1));
  if (nOrigin < 0 || fseek(m_pStream, lOff, nOrigin) != 0) {
    AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  }
  return (LONG)ftell(m_pStream);
}

DWORD CStdioFile::GetPosition() const {
  ASSERT(m_pStream != NULL);
  long nPos = ftell(m_pStream);
  if (nPos < 0) ThrowLastError();
  return (DWORD)nPos;
}

// Measures the length by seeking to the end, then seeking back to the saved position.
DWORD CStdioFile::GetLength() const {
  ASSERT(m_pStream != NULL);
  long nCurrent = ftell(m_pStream);
  if (nCurrent < 0) ThrowLastError();
  fseek(m_pStream, 0, SEEK_END);
  long nLength = ftell(m_pStream);
  fseek(m_pStream, nCurrent, SEEK_SET);
  if (nLength < 0) ThrowLastError();
  return (DWORD)nLength;
}

void CStdioFile::SetLength(DWORD dwNewLen) {
  ASSERT(m_pStream != NULL);
  // Buffered writes are flushed first so they reach the file before the base changes its length.
  Flush();
  CFile::SetLength(dwNewLen);
}

void CStdioFile::Flush() {
  if (m_pStream != NULL && fflush(m_pStream) != 0) ThrowLastError();
}

void CStdioFile::Close() {
  ASSERT(m_pStream != NULL);
  int nResult = 0;
  int nErrno = 0;
  if (m_pStream != NULL) {
    nResult = fclose(m_pStream);
    nErrno = errno;
  }
  // The object is reset before any throw, so it ends closed even when fclose fails. The name is
  // copied first so the exception can still carry it.
  m_pStream = NULL;
  m_hFile = (UINT)hFileNull;
  m_bCloseOnDelete = FALSE;
  CString strFileName = m_strFileName;
  m_strFileName.Empty();
  if (nResult != 0) CFileException::ThrowErrno2(nErrno != 0 ? nErrno : EIO, strFileName);
}

void CStdioFile::Abort() {
  // Never throws, and the result of fclose is ignored.
  if (m_pStream != NULL && m_bCloseOnDelete) fclose(m_pStream);
  m_pStream = NULL;
  m_hFile = (UINT)hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

CFile* CStdioFile::Duplicate() const { AfxThrowNotSupportedException(); }

void CStdioFile::LockRange(DWORD, DWORD) { AfxThrowNotSupportedException(); }

void CStdioFile::UnlockRange(DWORD, DWORD) { AfxThrowNotSupportedException(); }
