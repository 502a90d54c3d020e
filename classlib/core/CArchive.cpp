// CArchive: buffered transfer, the primitive types, strings, counts, class records and objects.
#include "CArchive.h"

#include <algorithm>
#include <cstring>

#include "CFile.h"

namespace {

const UINT kMinBufferSize = 128;
// Strings are read in pieces of this size, so a corrupt length cannot demand memory the file lacks.
const UINT kStringChunk = 64 * 1024;

}  // namespace

// The caller's buffer argument is ignored; the archive always allocates its own buffer of max(128,
// nBufSize) bytes. For example, nBufSize 4096 gives 4096 bytes, while 0 or -1 gives 128. The file
// path is copied so that every exception this archive raises can name the file.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* /*lpBuf*/) : m_pFile(pFile), m_nMode(nMode) {
  ASSERT(pFile != NULL);
  m_buffer.resize(std::max<UINT>(kMinBufferSize, nBufSize > 0 ? (UINT)nBufSize : 0));
  if (pFile != NULL) m_strFileName = pFile->GetFilePath();
}

CArchive::~CArchive() {
  // Only a storing archive whose mode lacks bNoFlushOnDelete writes its pending bytes here. A
  // failure is traced and deleted, because an exception leaving a destructor would end the
  // program.
  if (m_pFile != NULL && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
    try {
      Flush();
    } catch (CException* e) {
      TRACE("Warning: archive of %s could not be flushed when destroyed.\n", (LPCSTR)m_strFileName);
      e->Delete();
    }
  }
  m_pFile = NULL;
}

void CArchive::CheckLoading() const {
  if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
  if (m_pFile == NULL) AfxThrowArchiveException(CArchiveException::generic, m_strFileName);
}

void CArchive::CheckStoring() const {
  if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
  if (m_pFile == NULL) AfxThrowArchiveException(CArchiveException::generic, m_strFileName);
}

// Called before every new store-map or load-array entry, so that an index never reaches
// nMaxMapCount.
void CArchive::CheckCount() const {
  if (m_nMapCount >= nMaxMapCount) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
}

// The schema can be read only once: the call resets it to (UINT)-1, so a second call without a new
// ReadClass or ReadObject returns (UINT)-1.
UINT CArchive::GetObjectSchema() {
  UINT nResult = m_nObjectSchema;
  m_nObjectSchema = (UINT)-1;
  return nResult;
}

// Small writes gather in the buffer. When a write does not fit, the buffered bytes go out first,
// which keeps the file in order. For example, with a 128-byte buffer holding 100 bytes, a 50-byte
// write flushes the 100 bytes and leaves the 50 in the buffer, while a 200-byte write flushes and
// then goes straight to the file.
void CArchive::Write(const void* lpBuf, UINT nMax) {
  CheckStoring();
  if (nMax == 0) return;
  ASSERT(lpBuf != NULL);
  const BYTE* pSource = static_cast<const BYTE*>(lpBuf);
  UINT nSize = (UINT)m_buffer.size();
  if (m_nBufPos + nMax > nSize) {
    m_pFile->Write(m_buffer.data(), m_nBufPos);
    m_nBufPos = 0;
    if (nMax >= nSize) {
      m_pFile->Write(pSource, nMax);
      return;
    }
  }
  memcpy(m_buffer.data() + m_nBufPos, pSource, nMax);
  m_nBufPos += nMax;
}

// Moves the unread bytes to the front of the buffer. It then reads until nBytesNeeded bytes are
// present, the buffer is full, or the file returns 0. At end of file fewer bytes than needed may
// be present, so callers must check the count.
void CArchive::FillBuffer(UINT nBytesNeeded) {
  UINT nLeft = m_nBufEnd - m_nBufPos;
  if (nLeft > 0 && m_nBufPos > 0) memmove(m_buffer.data(), m_buffer.data() + m_nBufPos, nLeft);
  m_nBufPos = 0;
  m_nBufEnd = nLeft;
  while (m_nBufEnd < nBytesNeeded && m_nBufEnd < m_buffer.size()) {
    UINT nRead = m_pFile->Read(m_buffer.data() + m_nBufEnd, (UINT)m_buffer.size() - m_nBufEnd);
    if (nRead == 0) break;
    m_nBufEnd += nRead;
  }
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  CheckLoading();
  if (nMax == 0) return 0;
  ASSERT(lpBuf != NULL);
  BYTE* pTarget = static_cast<BYTE*>(lpBuf);
  UINT nDone = 0;
  // Buffered bytes first.
  UINT nFromBuffer = std::min(nMax, m_nBufEnd - m_nBufPos);
  memcpy(pTarget, m_buffer.data() + m_nBufPos, nFromBuffer);
  m_nBufPos += nFromBuffer;
  nDone += nFromBuffer;
  // Large remainders go straight from the file.
  while (nMax - nDone >= m_buffer.size()) {
    UINT nRead = m_pFile->Read(pTarget + nDone, nMax - nDone);
    // At end of file the partial count is returned. ReadExact turns such a short count into
    // endOfFile.
    if (nRead == 0) return nDone;
    nDone += nRead;
  }
  if (nDone < nMax) {
    FillBuffer(nMax - nDone);
    UINT nMore = std::min(nMax - nDone, m_nBufEnd - m_nBufPos);
    memcpy(pTarget + nDone, m_buffer.data() + m_nBufPos, nMore);
    m_nBufPos += nMore;
    nDone += nMore;
  }
  return nDone;
}

void CArchive::ReadExact(void* lpBuf, UINT nBytes) {
  if (Read(lpBuf, nBytes) != nBytes) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

void CArchive::Flush() {
  if (m_pFile == NULL) return;
  if (IsLoading()) {
    // Give the unread bytes back to the file, so it is positioned where the archive stopped.
    if (m_nBufEnd > m_nBufPos) m_pFile->Seek(-(LONG)(m_nBufEnd - m_nBufPos), CFile::current);
    m_nBufPos = m_nBufEnd = 0;
  } else {
    if (m_nBufPos > 0) m_pFile->Write(m_buffer.data(), m_nBufPos);
    m_nBufPos = 0;
  }
}

void CArchive::Close() {
  Flush();
  m_pFile = NULL;
}

// Unlike Close, pending bytes are dropped rather than written.
void CArchive::Abort() {
  m_nBufPos = m_nBufEnd = 0;
  m_pFile = NULL;
}

// Writes the characters only, with no length and no terminator, so only ReadString can read them
// back. A null pointer writes nothing.
void CArchive::WriteString(LPCSTR lpsz) {
  if (lpsz != NULL) Write(lpsz, (UINT)strlen(lpsz));
}

LPSTR CArchive::ReadString(LPSTR lpsz, UINT nMax) {
  ASSERT(lpsz != NULL && nMax > 0);
  if (lpsz == NULL || nMax == 0) return NULL;
  UINT nStored = 0;
  bool bReadAny = false;
  // One slot is kept for the terminator, so at most nMax - 1 characters are stored. A longer line
  // is split, and the rest is returned by the next call.
  while (nStored + 1 < nMax) {
    char ch;
    if (Read(&ch, 1) != 1) break;
    bReadAny = true;
    if (ch == '\r') {
      char chNext;
      // "\r\n" is consumed whole. If the file ends right after '\r', nothing is put back. Either
      // way the line ends with '\n'.
      if (Read(&chNext, 1) == 1 && chNext != '\n') {
        // A lone carriage return ends the line; the next character stays for the next call (a one-byte
        // read always comes through the buffer).
        --m_nBufPos;
      }
      lpsz[nStored++] = '\n';
      break;
    }
    lpsz[nStored++] = ch;
    if (ch == '\n') break;
  }
  lpsz[nStored] = '\0';
  // Returns NULL only when no byte at all could be read, so an empty line before end of file still
  // returns the buffer.
  return bReadAny ? lpsz : NULL;
}

// Reads up to '\n' with no length limit. The stored line omits the '\n' and one trailing '\r'.
// Returns FALSE only when the file had no byte left.
BOOL CArchive::ReadString(CString& rString) {
  std::string strLine;
  bool bReadAny = false;
  for (;;) {
    char ch;
    if (Read(&ch, 1) != 1) break;
    bReadAny = true;
    if (ch == '\n') break;
    strLine += ch;
  }
  if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
  rString = CString(strLine);
  return bReadAny ? TRUE : FALSE;
}

void CArchive::WriteCount(DWORD_PTR dwCount) {
  // Counts below 0xFFFF take two bytes. Larger counts, including 0xFFFF itself, are written as the
  // word 0xFFFF and then a DWORD. For example, 70000 becomes FF FF 70 11 01 00.
  if (dwCount < 0xFFFF) {
    *this << (WORD)dwCount;
  } else {
    *this << (WORD)0xFFFF;
    *this << (DWORD)dwCount;
  }
}

DWORD_PTR CArchive::ReadCount() {
  WORD wCount;
  *this >> wCount;
  if (wCount != 0xFFFF) return wCount;
  DWORD dwCount;
  *this >> dwCount;
  return dwCount;
}

CArchive& CArchive::operator<<(BYTE by) {
  Write(&by, 1);
  return *this;
}

CArchive& CArchive::operator<<(WORD w) {
  // Bytes are written least significant first, whatever the host's byte order. The matching reads
  // rebuild the values the same way.
  BYTE b[2] = {(BYTE)(w & 0xFF), (BYTE)(w >> 8)};
  Write(b, 2);
  return *this;
}

CArchive& CArchive::operator<<(DWORD dw) {
  BYTE b[4] = {(BYTE)(dw & 0xFF), (BYTE)((dw >> 8) & 0xFF), (BYTE)((dw >> 16) & 0xFF), (BYTE)(dw >> 24)};
  Write(b, 4);
  return *this;
}

CArchive& CArchive::operator<<(LONG l) { return *this << (DWORD)l; }

CArchive& CArchive::operator<<(ULONGLONG ull) {
  *this << (DWORD)(ull & 0xFFFFFFFFu);
  return *this << (DWORD)(ull >> 32);
}

CArchive& CArchive::operator<<(LONGLONG ll) { return *this << (ULONGLONG)ll; }

CArchive& CArchive::operator<<(float f) {
  static_assert(sizeof(float) == 4, "IEEE single");
  DWORD dw;
  // The IEEE bit pattern is copied unchanged, so NaNs and signed zeros read back exactly.
  memcpy(&dw, &f, 4);
  return *this << dw;
}

CArchive& CArchive::operator<<(double d) {
  static_assert(sizeof(double) == 8, "IEEE double");
  ULONGLONG ull;
  memcpy(&ull, &d, 8);
  return *this << ull;
}

CArchive& CArchive::operator>>(BYTE& by) {
  ReadExact(&by, 1);
  return *this;
}

CArchive& CArchive::operator>>(WORD& w) {
  BYTE b[2];
  ReadExact(b, 2);
  w = (WORD)(b[0] | (b[1] << 8));
  return *this;
}

CArchive& CArchive::operator>>(DWORD& dw) {
  BYTE b[4];
  ReadExact(b, 4);
  dw = (DWORD)b[0] | ((DWORD)b[1] << 8) | ((DWORD)b[2] << 16) | ((DWORD)b[3] << 24);
  return *this;
}

CArchive& CArchive::operator>>(LONG& l) {
  DWORD dw;
  *this >> dw;
  l = (LONG)dw;
  return *this;
}

CArchive& CArchive::operator>>(ULONGLONG& ull) {
  DWORD dwLow, dwHigh;
  *this >> dwLow >> dwHigh;
  ull = ((ULONGLONG)dwHigh << 32) | dwLow;
  return *this;
}

CArchive& CArchive::operator>>(LONGLONG& ll) {
  ULONGLONG ull;
  *this >> ull;
  ll = (LONGLONG)ull;
  return *this;
}

CArchive& CArchive::operator>>(float& f) {
  DWORD dw;
  *this >> dw;
  memcpy(&f, &dw, 4);
  return *this;
}

CArchive& CArchive::operator>>(double& d) {
  ULONGLONG ull;
  *this >> ull;
  memcpy(&d, &ull, 8);
  return *this;
}

#ifndef _WIN32
CArchive& CArchive::operator<<(long l) {
  // long and unsigned long use the 32-bit forms, so the archive layout matches other platforms.
  // The value must fit in 32 bits.
  ASSERT(l >= INT32_MIN && l <= INT32_MAX);
  return *this << (LONG)l;
}

CArchive& CArchive::operator<<(unsigned long ul) {
  ASSERT(ul <= UINT32_MAX);
  return *this << (DWORD)ul;
}

CArchive& CArchive::operator>>(long& l) {
  LONG n;
  *this >> n;
  l = n;
  return *this;
}

CArchive& CArchive::operator>>(unsigned long& ul) {
  DWORD n;
  *this >> n;
  ul = n;
  return *this;
}
#endif

void AfxWriteStringLength(CArchive& ar, UINT nLength) {
  // Lengths below 255 take one byte. Below 0xFFFE they take 0xFF followed by a WORD, so 300 is
  // written as FF 2C 01. Larger lengths are written as FF FF FF and then a DWORD. 0xFFFE is never
  // written as a WORD length, because the reader takes it to mark 16-bit characters.
  if (nLength < 255) {
    ar << (BYTE)nLength;
  } else if (nLength < 0xFFFE) {
    ar << (BYTE)0xFF;
    ar << (WORD)nLength;
  } else {
    ar << (BYTE)0xFF;
    ar << (WORD)0xFFFF;
    ar << (DWORD)nLength;
  }
}

namespace {

// The length of a stored string; nCharSize becomes 2 for a string stored as 16-bit characters
// (marked by 0xFF 0xFFFE).
UINT ReadStringLength(CArchive& ar, int& nCharSize) {
  // After the 0xFF 0xFFFE marker, the length follows again in the same layered form: a byte, then
  // if needed a word, then if needed a DWORD.
  nCharSize = 1;
  BYTE bLength;
  ar >> bLength;
  if (bLength < 0xFF) return bLength;
  WORD wLength;
  ar >> wLength;
  if (wLength == 0xFFFE) {
    nCharSize = 2;
    ar >> bLength;
    if (bLength < 0xFF) return bLength;
    ar >> wLength;
  }
  if (wLength < 0xFFFF) return wLength;
  DWORD dwLength;
  ar >> dwLength;
  if (dwLength < 0xFFFFFFFF) return dwLength;
  // An eight-byte length: more than this library can hold.
  AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

}  // namespace

// For callers that accept only 8-bit strings: a 16-bit string is refused rather than read with the
// wrong size.
UINT AfxReadStringLength(CArchive& ar) {
  int nCharSize;
  UINT nLength = ReadStringLength(ar, nCharSize);
  if (nCharSize != 1) AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
  return nLength;
}

CArchive& operator<<(CArchive& ar, const CString& string) {
  AfxWriteStringLength(ar, (UINT)string.GetLength());
  ar.Write(string.m_str.data(), (UINT)string.GetLength());
  return ar;
}

CArchive& operator>>(CArchive& ar, CString& string) {
  int nCharSize;
  // The target string is replaced only by the final swap, so on any exception it keeps its old
  // value.
  UINT nLength = ReadStringLength(ar, nCharSize);
  std::string strValue;
  std::vector<BYTE> chunk;
  UINT nLeftBytes = nLength;
  // A 16-bit length is doubled into a byte count. Any length above 0x7FFFFFFF would overflow UINT,
  // so it is refused first.
  bool bOverflow = nCharSize == 2 && nLength > 0x7FFFFFFF;
  if (bOverflow) AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
  nLeftBytes = nLength * (UINT)nCharSize;
  while (nLeftBytes > 0) {
    UINT nPiece = std::min(nLeftBytes, kStringChunk);
    chunk.resize(nPiece);
    if (ar.Read(chunk.data(), nPiece) != nPiece) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    if (nCharSize == 1) {
      strValue.append(reinterpret_cast<const char*>(chunk.data()), nPiece);
    } else {
      // 16-bit characters: those of the Latin-1 range are kept, others become '?'.
      for (UINT i = 0; i + 1 < nPiece; i += 2) {
        unsigned int wch = chunk[i] | (chunk[i + 1] << 8);
        strValue += wch < 0x100 ? (char)wch : '?';
      }
    }
    nLeftBytes -= nPiece;
  }
  string.m_str.swap(strValue);
  return ar;
}

// Entry 0 holds a null object, so the first real entry gets index 1. A reference to index 0 reads
// back as NULL through ReadObject.
void CArchive::InitLoadArray() {
  if (m_loadArray.empty()) {
    m_loadArray.push_back(LoadEntry{NULL, false});
    m_nMapCount = 1;
  }
}

// Registers an object without writing anything, keeping the writer's and the reader's numbering in
// step. When storing, a repeat call for the same object is ignored.
void CArchive::MapObject(const CObject* pOb) {
  if (IsStoring()) {
    if (pOb != NULL && m_storeMap.find(pOb) == m_storeMap.end()) {
      CheckCount();
      m_storeMap[pOb] = m_nMapCount++;
    }
  } else {
    InitLoadArray();
    if (pOb != NULL) {
      CheckCount();
      m_loadArray.push_back(LoadEntry{const_cast<CObject*>(pOb), false});
      ++m_nMapCount;
    }
  }
}

// A class already written is sent as its index with the class flag, in short or big form. A new
// class is sent as wNewClassTag followed by its record. Classes and objects share the m_nMapCount
// numbering.
void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
  ASSERT(pClassRef != NULL);
  CheckStoring();
  if (pClassRef == NULL) AfxThrowInvalidArgException();
  if (pClassRef->m_wSchema == 0xFFFF) {
    TRACE("Error: class %s cannot be written to an archive: it is not serialisable.\n", pClassRef->m_lpszClassName);
    AfxThrowNotSupportedException();
  }
  auto it = m_storeMap.find(pClassRef);
  if (it != m_storeMap.end()) {
    DWORD nClassIndex = it->second;
    if (nClassIndex < wBigObjectTag) {
      *this << (WORD)(wClassTag | nClassIndex);
    } else {
      *this << wBigObjectTag;
      *this << (DWORD)(dwBigClassTag | nClassIndex);
    }
    return;
  }
  *this << wNewClassTag;
  pClassRef->Store(*this);
  CheckCount();
  m_storeMap[pClassRef] = m_nMapCount++;
}

// A new object's class is written first, so the class takes the earlier index, just as ReadClass
// pushes the class entry before ReadObject pushes the object. The object is indexed before
// Serialize runs, so that objects inside it can refer back to it.
void CArchive::WriteObject(const CObject* pOb) {
  CheckStoring();
  if (pOb == NULL) {
    *this << wNullTag;
    return;
  }
  auto it = m_storeMap.find(pOb);
  if (it != m_storeMap.end()) {
    DWORD nObIndex = it->second;
    if (nObIndex < wBigObjectTag) {
      *this << (WORD)nObIndex;
    } else {
      *this << wBigObjectTag;
      *this << nObIndex;
    }
    return;
  }
  WriteClass(pOb->GetRuntimeClass());
  CheckCount();
  m_storeMap[pOb] = m_nMapCount++;
  const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
  CheckLoading();
  if (pClassRefRequested != NULL && pClassRefRequested->m_wSchema == 0xFFFF) {
    TRACE("Error: class %s cannot be read from an archive: it is not serialisable.\n",
          pClassRefRequested->m_lpszClassName);
    AfxThrowNotSupportedException();
  }
  InitLoadArray();

  WORD wTag;
  *this >> wTag;
  DWORD obTag;
  if (wTag == wBigObjectTag) {
    *this >> obTag;
  } else {
    // The small form's class flag is moved 16 bits up and the rest of the word kept as the index,
    // so that both forms are tested the same way below.
    obTag = ((DWORD)(wTag & wClassTag) << 16) | (wTag & ~wClassTag);
  }

  if (!(obTag & dwBigClassTag)) {
    // An object reference (or NULL), no class record.
    if (pObTag == NULL) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    *pObTag = obTag;
    return NULL;
  }

  CRuntimeClass* pClassRef;
  UINT nSchema;
  if (wTag == wNewClassTag) {
    pClassRef = CRuntimeClass::Load(*this, &nSchema);
    if (pClassRef == NULL) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    // A class that cannot be serialised has no business in an archive, whatever schema is stored.
    if (pClassRef->m_wSchema == 0xFFFF) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    // A versionable class accepts a stored schema that differs from its own. The stored schema is
    // remembered in m_schemaMap, so later references to this class report that schema too.
    if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema) {
      if (!(pClassRef->m_wSchema & VERSIONABLE_SCHEMA)) {
        TRACE("Warning: schema %u of class %s in the archive does not match the program's schema %u.\n", nSchema,
              pClassRef->m_lpszClassName, pClassRef->m_wSchema);
        AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
      }
      m_schemaMap[pClassRef] = nSchema;
    }
    CheckCount();
    m_loadArray.push_back(LoadEntry{pClassRef, true});
    ++m_nMapCount;
  } else {
    DWORD nClassIndex = obTag & ~dwBigClassTag;
    // Index 0 is the null entry, and object entries are not classes, so a reference to either as a
    // class is refused.
    if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].bIsClass) {
      AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    }
    pClassRef = static_cast<CRuntimeClass*>(m_loadArray[nClassIndex].pValue);
    auto it = m_schemaMap.find(pClassRef);
    nSchema = it != m_schemaMap.end() ? it->second : (pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA);
  }

  if (pClassRefRequested != NULL && !pClassRef->IsDerivedFrom(pClassRefRequested)) {
    AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
  }
  // Without pSchema, the schema is held for the next GetObjectSchema call.
  if (pSchema != NULL) {
    *pSchema = nSchema;
  } else {
    m_nObjectSchema = nSchema;
  }
  if (pObTag != NULL) *pObTag = obTag;
  return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
  if (IsStoring()) {
    WriteClass(pClassRef);
  } else {
    ReadClass(pClassRef);
  }
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
  UINT nSchema = 0;
  DWORD obTag = 0;
  CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);

  if (pClassRef == NULL) {
    // A reference must name an existing object entry; index 0 yields NULL.
    if (obTag >= m_loadArray.size() || m_loadArray[obTag].bIsClass) {
      AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    }
    CObject* pOb = static_cast<CObject*>(m_loadArray[obTag].pValue);
    if (pOb != NULL && pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested)) {
      AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    }
    return pOb;
  }

  CObject* pOb = pClassRef->CreateObject();
  // A class that cannot create its objects is treated as a bad class.
  if (pOb == NULL) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
  // Mapped before it is read, so that objects inside it can refer back to it.
  CheckCount();
  size_t nIndex = m_loadArray.size();
  m_loadArray.push_back(LoadEntry{pOb, false});
  ++m_nMapCount;
  // The outer schema is saved and restored, so nested reads inside Serialize do not change what
  // the outer object's GetObjectSchema sees.
  UINT nSchemaSave = m_nObjectSchema;
  m_nObjectSchema = nSchema;
  try {
    pOb->Serialize(*this);
  } catch (...) {
    // The entry is cleared before the object is deleted, so any later reference to this index
    // reads NULL rather than the freed object.
    m_loadArray[nIndex].pValue = NULL;
    m_nObjectSchema = nSchemaSave;
    delete pOb;
    throw;
  }
  m_nObjectSchema = nSchemaSave;
  return pOb;
}

// Only the expected entry count is used, as a reserve size for the store map; the block size is
// ignored.
void CArchive::SetStoreParams(UINT nHashSize, UINT /*nBlockSize*/) {
  ASSERT(IsStoring());
  m_storeMap.reserve(nHashSize);
}

void CArchive::SetLoadParams(UINT nGrowBy) {
  ASSERT(IsLoading());
  m_loadArray.reserve(nGrowBy);
}
