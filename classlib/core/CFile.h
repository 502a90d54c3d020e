// Files: CFile (unbuffered binary file over the C library's descriptors), CStdioFile (buffered, text
// lines) and CMemFile (a file in memory), with CFileStatus. Errors raise CFileException, except Open,
// which answers FALSE and fills the exception object it is given.
#pragma once

#include <cstdio>

#include "CObject.h"
#include "CString.h"
#include "CTime.h"
#include "Exceptions.h"
#include "Types.h"

#ifdef _WIN32
// Keeps the member name GetFileTitle the same in every source (the dialog header maps it to ...A).
#include <commdlg.h>
#endif

struct CFileStatus {
  CTime m_ctime;   // creation time
  CTime m_mtime;   // last modification time
  CTime m_atime;   // last access time
  LONG m_size;     // size in bytes
  BYTE m_attribute;
  BYTE _m_padding;
  char m_szFullName[_MAX_PATH];

  CFileStatus() : m_size(0), m_attribute(0), _m_padding(0) { m_szFullName[0] = '\0'; }
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

 public:
  enum OpenFlags {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = (int)0x8000
  };
  enum Attribute { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10, archive = 0x20 };
  enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
  enum { hFileNull = -1 };

  CFile();
  // Wraps an open descriptor, which the object does not close.
  explicit CFile(int hFile);
  // Opens the file or raises CFileException.
  CFile(LPCSTR lpszFileName, UINT nOpenFlags);
  ~CFile() override;

  UINT m_hFile;
  BOOL m_bCloseOnDelete;
  CString m_strFileName;

  virtual DWORD GetPosition() const;
  BOOL GetStatus(CFileStatus& rStatus) const;
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual CString GetFilePath() const;
  virtual void SetFilePath(LPCSTR lpszNewName);

  // Share modes are enforced in the Windows build; shareCompat means exclusive there.
  virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);

  static void Rename(LPCSTR lpszOldName, LPCSTR lpszNewName);
  static void Remove(LPCSTR lpszFileName);
  // FALSE when the file does not exist. In the Windows build the name may hold wildcards (the first
  // match is described).
  static BOOL GetStatus(LPCSTR lpszFileName, CFileStatus& rStatus);
  static void SetStatus(LPCSTR lpszFileName, const CFileStatus& status);

  DWORD SeekToEnd();
  void SeekToBegin();
  DWORD ReadHuge(void* lpBuffer, DWORD dwCount);
  void WriteHuge(const void* lpBuffer, DWORD dwCount);

  virtual CFile* Duplicate() const;
  virtual LONG Seek(LONG lOff, UINT nFrom);
  virtual void SetLength(DWORD dwNewLen);
  virtual DWORD GetLength() const;
  // Bytes read; fewer than asked at the end of the file.
  virtual UINT Read(void* lpBuf, UINT nCount);
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual void LockRange(DWORD dwPos, DWORD dwCount);
  virtual void UnlockRange(DWORD dwPos, DWORD dwCount);
  // Closes without raising errors.
  virtual void Abort();
  virtual void Flush();
  virtual void Close();

  BOOL IsOpen() const { return m_hFile != (UINT)hFileNull; }
  void AssertValid() const override;

 protected:
  void ThrowLastError() const;
};

// A buffered text or binary file over a C library stream. In text mode the Windows build turns
// "\r\n" into "\n" and back; ReadString(CString&) drops "\n" and "\r\n" line ends in both builds.
class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)

 public:
  CStdioFile();
  explicit CStdioFile(FILE* pOpenStream);
  CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags);
  ~CStdioFile() override;

  FILE* m_pStream;

  virtual void WriteString(LPCSTR lpsz);
  // Reads up to nMax - 1 characters, stopping after '\n' (which is kept); NULL at the end of the file.
  virtual LPSTR ReadString(LPSTR lpsz, UINT nMax);
  // The next line without its line end; FALSE at the end of the file.
  virtual BOOL ReadString(CString& rString);

  DWORD GetPosition() const override;
  BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  LONG Seek(LONG lOff, UINT nFrom) override;
  DWORD GetLength() const override;
  void SetLength(DWORD dwNewLen) override;
  void Abort() override;
  void Flush() override;
  void Close() override;
  CFile* Duplicate() const override;
  void LockRange(DWORD dwPos, DWORD dwCount) override;
  void UnlockRange(DWORD dwPos, DWORD dwCount) override;
};

// A file held in memory. It grows by nGrowBytes as it is written; an attached buffer with a grow
// size of 0 has a fixed size (writing past it raises CMemoryException).
class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)

 public:
  explicit CMemFile(UINT nGrowBytes = 1024);
  CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  // Gives the memory to the caller (who frees it with free()) and empties the file.
  BYTE* Detach();

  DWORD GetPosition() const override;
  BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL) override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  LONG Seek(LONG lOff, UINT nFrom) override;
  DWORD GetLength() const override;
  void SetLength(DWORD dwNewLen) override;
  void Abort() override;
  void Flush() override;
  void Close() override;
  CFile* Duplicate() const override;
  void LockRange(DWORD dwPos, DWORD dwCount) override;
  void UnlockRange(DWORD dwPos, DWORD dwCount) override;

 protected:
  virtual BYTE* Alloc(DWORD nBytes);
  virtual BYTE* Realloc(BYTE* lpMem, DWORD nBytes);
  virtual BYTE* Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, UINT nBytes);
  virtual void Free(BYTE* lpMem);
  virtual void GrowFile(DWORD dwNewLen);

  UINT m_nGrowBytes;
  DWORD m_nPosition;
  DWORD m_nBufferSize;
  DWORD m_nFileSize;
  BYTE* m_lpBuffer;
  BOOL m_bAutoDelete;
};
