// CString: an ANSI (char) string with the class library's members. Indexes are 0-based; searches
// answer -1 when nothing is found; Left, Mid and Right clamp their arguments to the string.
#pragma once

#include <cstdarg>
#include <string>

#include "Types.h"

class CArchive;

#if defined(__GNUC__)
#define AFX_PRINTF_FORMAT(fmt, first) __attribute__((format(gnu_printf, fmt, first)))
#else
#define AFX_PRINTF_FORMAT(fmt, first)
#endif

class CString {
 public:
  CString() = default;
  CString(const CString& stringSrc) = default;
  CString(CString&& stringSrc) noexcept = default;
  CString(char ch, int nRepeat = 1);
  // A pointer below 0x10000 is a string resource id (loaded in the Windows build, empty on the host).
  CString(LPCSTR lpsz);
  CString(LPCSTR lpch, int nLength);
  CString(const unsigned char* psz);
  CString(const std::string& str) : m_str(str) {}

  int GetLength() const { return (int)m_str.size(); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }

  char GetAt(int nIndex) const;
  char operator[](int nIndex) const { return GetAt(nIndex); }
  void SetAt(int nIndex, char ch);
  operator LPCSTR() const { return m_str.c_str(); }
  LPCSTR GetString() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }

  CString& operator=(const CString& stringSrc) = default;
  CString& operator=(CString&& stringSrc) noexcept = default;
  CString& operator=(char ch);
  CString& operator=(LPCSTR lpsz);
  CString& operator=(const unsigned char* psz);

  CString& operator+=(const CString& string);
  CString& operator+=(char ch);
  CString& operator+=(LPCSTR lpsz);

  friend CString operator+(const CString& string1, const CString& string2);
  friend CString operator+(const CString& string, char ch);
  friend CString operator+(char ch, const CString& string);
  friend CString operator+(const CString& string, LPCSTR lpsz);
  friend CString operator+(LPCSTR lpsz, const CString& string);

  // strcmp-like: < 0, 0 or > 0.
  int Compare(LPCSTR lpsz) const;
  int CompareNoCase(LPCSTR lpsz) const;
  int Collate(LPCSTR lpsz) const;
  int CollateNoCase(LPCSTR lpsz) const;

  CString Mid(int nFirst, int nCount) const;
  CString Mid(int nFirst) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;
  CString SpanIncluding(LPCSTR lpszCharSet) const;
  CString SpanExcluding(LPCSTR lpszCharSet) const;

  void MakeUpper();
  void MakeLower();
  void MakeReverse();

  // Number of replacements made.
  int Replace(char chOld, char chNew);
  int Replace(LPCSTR lpszOld, LPCSTR lpszNew);
  int Remove(char chRemove);
  // New length; an index past the end appends.
  int Insert(int nIndex, char ch);
  int Insert(int nIndex, LPCSTR pstr);
  int Delete(int nIndex, int nCount = 1);

  void TrimRight();
  void TrimRight(char chTarget);
  void TrimRight(LPCSTR lpszTargets);
  void TrimLeft();
  void TrimLeft(char chTarget);
  void TrimLeft(LPCSTR lpszTargets);
  void Trim() { TrimRight(); TrimLeft(); }

  int Find(char ch) const;
  int Find(char ch, int nStart) const;
  int Find(LPCSTR lpszSub) const;
  int Find(LPCSTR lpszSub, int nStart) const;
  int ReverseFind(char ch) const;
  int FindOneOf(LPCSTR lpszCharSet) const;

  void Format(LPCSTR lpszFormat, ...) AFX_PRINTF_FORMAT(2, 3);
  void FormatV(LPCSTR lpszFormat, va_list argList) AFX_PRINTF_FORMAT(2, 0);

  // A writable buffer of at least nMinBufLength characters plus a terminator; ReleaseBuffer ends the
  // write (-1: the length is found from the terminator).
  LPSTR GetBuffer(int nMinBufLength);
  void ReleaseBuffer(int nNewLength = -1);
  LPSTR GetBufferSetLength(int nNewLength);
  void FreeExtra() { m_str.shrink_to_fit(); }
  LPSTR LockBuffer() { return &m_str[0]; }
  void UnlockBuffer() {}

#ifdef _WIN32
  // Loads a string resource of the program module; FALSE (and an empty string) when it does not exist.
  BOOL LoadString(UINT nID);
  void Format(UINT nFormatID, ...);
  // CharToOem / OemToChar in place.
  void AnsiToOem();
  void OemToAnsi();
#endif

  friend CArchive& operator<<(CArchive& ar, const CString& string);
  friend CArchive& operator>>(CArchive& ar, CString& string);

 private:
  std::string m_str;
};

bool operator==(const CString& s1, const CString& s2);
bool operator==(const CString& s1, LPCSTR s2);
bool operator==(LPCSTR s1, const CString& s2);
bool operator!=(const CString& s1, const CString& s2);
bool operator!=(const CString& s1, LPCSTR s2);
bool operator!=(LPCSTR s1, const CString& s2);
bool operator<(const CString& s1, const CString& s2);
bool operator<(const CString& s1, LPCSTR s2);
bool operator<(LPCSTR s1, const CString& s2);
bool operator>(const CString& s1, const CString& s2);
bool operator>(const CString& s1, LPCSTR s2);
bool operator>(LPCSTR s1, const CString& s2);
bool operator<=(const CString& s1, const CString& s2);
bool operator<=(const CString& s1, LPCSTR s2);
bool operator<=(LPCSTR s1, const CString& s2);
bool operator>=(const CString& s1, const CString& s2);
bool operator>=(const CString& s1, LPCSTR s2);
bool operator>=(LPCSTR s1, const CString& s2);

// Splits lpszFullString at chSep and puts field iSubString into rString; FALSE past the last field.
BOOL AfxExtractSubString(CString& rString, LPCSTR lpszFullString, int iSubString, char chSep = '\n');

#ifdef _WIN32
// The module whose string resources LoadString reads (the program itself unless set).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
// Loads string resource nID into lpszBuf (at most nMaxBuf characters with the terminator); its length.
int AfxLoadString(UINT nID, LPSTR lpszBuf, UINT nMaxBuf = 256);
#endif
