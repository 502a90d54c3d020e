// CArchive: the class library's binary serialisation over a CFile, little-endian and byte for byte
// in the documented form: BYTE 1, WORD/short 2, LONG/DWORD/int/float 4, double/LONGLONG 8 bytes;
// strings with a BYTE, 0xFF + WORD or 0xFF 0xFFFF + DWORD length prefix; objects as class records
// (new-class tag 0xFFFF, schema WORD, name length WORD, name) with back-references to earlier
// classes (0x8000 | index) and objects (index), 0x0000 for NULL.
#pragma once

#include <unordered_map>
#include <vector>

#include "CObject.h"
#include "CString.h"
#include "Exceptions.h"
#include "Types.h"

class CFile;
class CDocument;

class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // nBufSize is the size of the transfer buffer (at least 128 bytes are used); lpBuf is ignored.
  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
  // A storing archive that was neither closed nor aborted is flushed (errors are traced, not thrown).
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  BOOL IsByteSwapping() const { return FALSE; }
  // TRUE when a loading archive has no buffered bytes left.
  BOOL IsBufferEmpty() const { return m_nBufPos >= m_nBufEnd; }
  CFile* GetFile() const { return m_pFile; }

  // Schema of the object being loaded (once per object; then -1), for versionable schemas.
  UINT GetObjectSchema();
  void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

  // Raw bytes. Read answers how many bytes it got (fewer at the end of the file).
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nMax);
  void Flush();
  void Close();
  // Ends the archive without flushing; never throws.
  void Abort();

  // Text lines: WriteString writes the characters only; ReadString(CString&) drops the line end
  // ("\n" or "\r\n") and answers FALSE at the end of the file.
  void WriteString(LPCSTR lpsz);
  LPSTR ReadString(LPSTR lpsz, UINT nMax);
  BOOL ReadString(CString& rString);

  // Element counts of the collections: WORD, or 0xFFFF + DWORD from 0xFFFF on.
  void WriteCount(DWORD_PTR dwCount);
  DWORD_PTR ReadCount();

  CArchive& operator<<(BYTE by);
  CArchive& operator<<(WORD w);
  CArchive& operator<<(LONG l);
  CArchive& operator<<(DWORD dw);
  CArchive& operator<<(float f);
  CArchive& operator<<(double d);
  CArchive& operator<<(LONGLONG ll);
  CArchive& operator<<(ULONGLONG ull);
  CArchive& operator<<(short w) { return *this << (WORD)w; }
  CArchive& operator<<(char ch) { return *this << (BYTE)ch; }
  CArchive& operator<<(signed char ch) { return *this << (BYTE)ch; }
#ifdef _WIN32
  CArchive& operator<<(int i) { return *this << (LONG)i; }
  CArchive& operator<<(unsigned u) { return *this << (LONG)u; }
#else
  // LONG and DWORD are int and unsigned here; long keeps its 32-bit archive form of the Windows build.
  CArchive& operator<<(long l);
  CArchive& operator<<(unsigned long ul);
#endif
  CArchive& operator<<(const CObject* pOb) {
    WriteObject(pOb);
    return *this;
  }

  CArchive& operator>>(BYTE& by);
  CArchive& operator>>(WORD& w);
  CArchive& operator>>(LONG& l);
  CArchive& operator>>(DWORD& dw);
  CArchive& operator>>(float& f);
  CArchive& operator>>(double& d);
  CArchive& operator>>(LONGLONG& ll);
  CArchive& operator>>(ULONGLONG& ull);
  CArchive& operator>>(short& w) { return *this >> reinterpret_cast<WORD&>(w); }
  CArchive& operator>>(char& ch) { return *this >> reinterpret_cast<BYTE&>(ch); }
  CArchive& operator>>(signed char& ch) { return *this >> reinterpret_cast<BYTE&>(ch); }
#ifdef _WIN32
  CArchive& operator>>(int& i) { return *this >> reinterpret_cast<LONG&>(i); }
  CArchive& operator>>(unsigned& u) { return *this >> reinterpret_cast<LONG&>(u); }
#else
  CArchive& operator>>(long& l);
  CArchive& operator>>(unsigned long& ul);
#endif
  CArchive& operator>>(CObject*& pOb) {
    pOb = ReadObject(NULL);
    return *this;
  }
  CArchive& operator>>(const CObject*& pOb) {
    pOb = ReadObject(NULL);
    return *this;
  }

  // Objects and class records. ReadObject creates the object from its class record and calls its
  // Serialize; a back-reference gives the object read before. Errors raise CArchiveException
  // (badIndex, badClass, badSchema, endOfFile).
  CObject* ReadObject(const CRuntimeClass* pClass);
  void WriteObject(const CObject* pOb);
  CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL, UINT* pSchema = NULL, DWORD* pObTag = NULL);
  void WriteClass(const CRuntimeClass* pClassRef);
  void SerializeClass(const CRuntimeClass* pClassRef);
  // Records an object (or a class) as already written or read, without writing or reading it.
  void MapObject(const CObject* pOb);

  void SetStoreParams(UINT nHashSize = 2053, UINT nBlockSize = 128);
  void SetLoadParams(UINT nGrowBy = 1024);

  CDocument* m_pDocument = NULL;
  CString m_strFileName;

  // Tags of the object and class records.
  static const WORD wNullTag = 0;
  static const WORD wNewClassTag = 0xFFFF;
  static const WORD wClassTag = 0x8000;
  static const DWORD dwBigClassTag = 0x80000000;
  static const WORD wBigObjectTag = 0x7FFF;
  static const DWORD nMaxMapCount = 0x3FFFFFFE;

 private:
  struct LoadEntry {
    void* pValue;
    bool bIsClass;
  };

  void FillBuffer(UINT nBytesNeeded);
  void ReadExact(void* lpBuf, UINT nBytes);
  void CheckLoading() const;
  void CheckStoring() const;
  void CheckCount() const;
  void InitLoadArray();

  CFile* m_pFile;
  UINT m_nMode;
  std::vector<BYTE> m_buffer;
  UINT m_nBufPos = 0;  // loading: next byte; storing: bytes held
  UINT m_nBufEnd = 0;  // loading: end of the valid bytes
  UINT m_nObjectSchema = (UINT)-1;
  DWORD m_nMapCount = 1;
  std::unordered_map<const void*, DWORD> m_storeMap;
  std::vector<LoadEntry> m_loadArray;
  std::unordered_map<const CRuntimeClass*, UINT> m_schemaMap;
};

// The archive form of the collections' element counts and of CString lengths.
UINT AfxReadStringLength(CArchive& ar);
void AfxWriteStringLength(CArchive& ar, UINT nLength);
