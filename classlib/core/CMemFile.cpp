// CMemFile: a file held in a growing block of memory.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "CFile.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(NULL), m_bAutoDelete(TRUE) {}

// m_bAutoDelete starts FALSE, so Attach never frees anything here. The caller keeps ownership of
// lpBuffer until a growth replaces it.
CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : m_nGrowBytes(0), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(NULL), m_bAutoDelete(FALSE) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() {
  // Frees only memory the file owns: memory made by GrowFile, not a buffer that was attached and
  // never grew.
  if (m_lpBuffer != NULL && m_bAutoDelete) Free(m_lpBuffer);
  m_lpBuffer = NULL;
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  ASSERT(m_lpBuffer == NULL);
  if (m_lpBuffer != NULL && m_bAutoDelete) Free(m_lpBuffer);
  m_nGrowBytes = nGrowBytes;
  m_nPosition = 0;
  m_nBufferSize = nBufferSize;
  // A fixed buffer holds its data already; a growable one starts empty.
  m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
  m_lpBuffer = lpBuffer;
  m_bAutoDelete = FALSE;
}

// Hands the buffer to the caller and leaves the file empty. The data length is lost, so read
// GetLength before detaching.
BYTE* CMemFile::Detach() {
  BYTE* lpBuffer = m_lpBuffer;
  m_lpBuffer = NULL;
  m_nFileSize = 0;
  m_nBufferSize = 0;
  m_nPosition = 0;
  return lpBuffer;
}

// Alloc, Realloc, Memcpy and Free are the only places where these members touch memory: malloc,
// realloc, memcpy and free.
BYTE* CMemFile::Alloc(DWORD nBytes) { return static_cast<BYTE*>(malloc(nBytes)); }

BYTE* CMemFile::Realloc(BYTE* lpMem, DWORD nBytes) { return static_cast<BYTE*>(realloc(lpMem, nBytes)); }

BYTE* CMemFile::Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, UINT nBytes) {
  return static_cast<BYTE*>(memcpy(lpMemTarget, lpMemSource, nBytes));
}

void CMemFile::Free(BYTE* lpMem) { free(lpMem); }

// Grows from the current buffer size in steps of m_nGrowBytes until dwNewLen fits. For example,
// 100 bytes growing by 64 and needing 250 steps through 164 and 228 to 292. The sum is kept in 64
// bits, so a size past 4 GiB throws instead of wrapping. A fixed buffer (grow step 0) throws as
// soon as it must grow.
void CMemFile::GrowFile(DWORD dwNewLen) {
  if (dwNewLen <= m_nBufferSize) return;
  if (m_nGrowBytes == 0) AfxThrowMemoryException();
  unsigned long long nNewBufferSize = m_nBufferSize;
  while (nNewBufferSize < dwNewLen) nNewBufferSize += m_nGrowBytes;
  if (nNewBufferSize > 0xFFFFFFFFull) AfxThrowMemoryException();
  // realloc may move the data, so any pointer into the old buffer is stale after this.
  BYTE* lpNew = m_lpBuffer == NULL ? Alloc((DWORD)nNewBufferSize) : Realloc(m_lpBuffer, (DWORD)nNewBufferSize);
  if (lpNew == NULL) AfxThrowMemoryException();
  m_lpBuffer = lpNew;
  m_nBufferSize = (DWORD)nNewBufferSize;
  // Memory the file now owns is freed with it, even if it started as an attached buffer.
  m_bAutoDelete = TRUE;
}

DWORD CMemFile::GetPosition() const { return m_nPosition; }

DWORD CMemFile::GetLength() const { return m_nFileSize; }

// Growing zero-fills the bytes between the old and new length. Shrinking below the position pulls
// the position back to the new end.
void CMemFile::SetLength(DWORD dwNewLen) {
  if (dwNewLen > m_nBufferSize) GrowFile(dwNewLen);
  if (dwNewLen > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
  if (dwNewLen < m_nPosition) m_nPosition = dwNewLen;
  m_nFileSize = dwNewLen;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0 || m_nPosition >= m_nFileSize) return 0;
  ASSERT(lpBuf != NULL);
  // A read near the end is cut short: with length 10 and position 7, asking for 8 bytes copies 3.
  UINT nRead = (UINT)std::min<DWORD>(nCount, m_nFileSize - m_nPosition);
  Memcpy(static_cast<BYTE*>(lpBuf), m_lpBuffer + m_nPosition, nRead);
  m_nPosition += nRead;
  return nRead;
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  ASSERT(lpBuf != NULL);
  unsigned long long nEnd = (unsigned long long)m_nPosition + nCount;
  // An end past the 32-bit range is reported as a full disk, not as a memory failure.
  if (nEnd > 0xFFFFFFFFull) AfxThrowFileException(CFileException::diskFull, ENOSPC);
  if (nEnd > m_nBufferSize) GrowFile((DWORD)nEnd);
  // Bytes between the old end and a position sought past it read as zero.
  if (m_nPosition > m_nFileSize) memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  Memcpy(m_lpBuffer + m_nPosition, static_cast<const BYTE*>(lpBuf), nCount);
  m_nPosition = (DWORD)nEnd;
  if (m_nPosition > m_nFileSize) m_nFileSize = m_nPosition;
}

// The new position is computed in 64 bits, so a negative or wrapping offset is caught. Positions
// past the end, up to 0x7FFFFFFF, are allowed: a later Read there returns 0 and a Write fills the
// gap with zeros.
LONG CMemFile::Seek(LONG lOff, UINT nFrom) {
  long long nNewPos;
  switch (nFrom) {
    case begin: nNewPos = lOff; break;
    case current: nNewPos = (long long)m_nPosition + lOff; break;
    case end: nNewPos = (long long)m_nFileSize + lOff; break;
    default: AfxThrowFileException(CFileException::badSeek, EINVAL);
  }
  if (nNewPos < 0 || nNewPos > 0x7FFFFFFF) AfxThrowFileException(CFileException::badSeek, EINVAL);
  m_nPosition = (DWORD)nNewPos;
  return (LONG)nNewPos;
}

// A memory file cannot be opened by name, so this always fails with the generic cause.
BOOL CMemFile::Open(LPCSTR, UINT, CFileException* pError) {
  if (pError != NULL) pError->m_cause = CFileException::generic;
  return FALSE;
}

void CMemFile::Flush() {}

// Resets every size to zero and frees only owned memory. Abort does the same.
void CMemFile::Close() {
  m_nGrowBytes = 0;
  m_nPosition = 0;
  m_nBufferSize = 0;
  m_nFileSize = 0;
  if (m_lpBuffer != NULL && m_bAutoDelete) Free(m_lpBuffer);
  m_lpBuffer = NULL;
}

void CMemFile::Abort() { Close(); }

CFile* CMemFile::Duplicate() const { AfxThrowNotSupportedException(); }

void CMemFile::LockRange(DWORD, DWORD) { AfxThrowNotSupportedException(); }

void CMemFile::UnlockRange(DWORD, DWORD) { AfxThrowNotSupportedException(); }
