// CString members common to both builds.
#include "CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "Debug.h"
#include "Exceptions.h"

namespace {

// A pointer value below 0x10000 is taken as a resource id rather than a string address.
bool IsResourceId(LPCSTR lpsz) { return lpsz != NULL && (reinterpret_cast<uintptr_t>(lpsz) >> 16) == 0; }

int SafeStrlen(LPCSTR lpsz) { return lpsz == NULL ? 0 : (int)strlen(lpsz); }

int Sign(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

int CompareNoCaseRaw(LPCSTR a, LPCSTR b) {
  for (;; ++a, ++b) {
    int ca = tolower((unsigned char)*a);
    int cb = tolower((unsigned char)*b);
    // Compares byte by byte after lower-casing and stops at the first difference or the shared
    // terminator. For example, "abc" against "ABD" gives -1.
    if (ca != cb || ca == 0) return Sign(ca - cb);
  }
}

bool IsSpace(char ch) { return isspace((unsigned char)ch) != 0; }

}  // namespace

CString::CString(char ch, int nRepeat) {
  if (nRepeat > 0) m_str.assign((size_t)nRepeat, ch);
}

CString::CString(LPCSTR lpsz) {
  // A resource id loads the string on Windows; on other builds the string stays empty.
  if (IsResourceId(lpsz)) {
#ifdef _WIN32
    LoadString((UINT)reinterpret_cast<uintptr_t>(lpsz));
#endif
    return;
  }
  if (lpsz != NULL) m_str = lpsz;
}

CString::CString(LPCSTR lpch, int nLength) {
  // A null pointer or a non-positive length gives an empty string. Embedded nul bytes within
  // nLength are kept.
  if (lpch != NULL && nLength > 0) m_str.assign(lpch, (size_t)nLength);
}

CString::CString(const unsigned char* psz) : CString(reinterpret_cast<LPCSTR>(psz)) {}

char CString::GetAt(int nIndex) const {
  ASSERT(nIndex >= 0 && nIndex < GetLength());
  // The range check throws even where ASSERT is compiled out.
  if (nIndex < 0 || nIndex >= GetLength()) AfxThrowInvalidArgException();
  return m_str[(size_t)nIndex];
}

void CString::SetAt(int nIndex, char ch) {
  ASSERT(nIndex >= 0 && nIndex < GetLength());
  if (nIndex < 0 || nIndex >= GetLength()) AfxThrowInvalidArgException();
  m_str[(size_t)nIndex] = ch;
}

CString& CString::operator=(char ch) {
  m_str.assign(1, ch);
  return *this;
}

CString& CString::operator=(LPCSTR lpsz) {
  if (IsResourceId(lpsz)) {
    *this = CString(lpsz);
  } else if (lpsz == NULL) {
    m_str.clear();
  } else {
    m_str = std::string(lpsz);  // a copy first: lpsz may point into this string
  }
  return *this;
}

CString& CString::operator=(const unsigned char* psz) { return *this = reinterpret_cast<LPCSTR>(psz); }

CString& CString::operator+=(const CString& string) {
  m_str += string.m_str;
  return *this;
}

CString& CString::operator+=(char ch) {
  m_str += ch;
  return *this;
}

CString& CString::operator+=(LPCSTR lpsz) {
  // Building the temporary first protects an lpsz that points into this string while the append
  // grows it.
  if (lpsz != NULL) m_str += std::string(lpsz);
  return *this;
}

CString operator+(const CString& string1, const CString& string2) { return CString(string1.m_str + string2.m_str); }
CString operator+(const CString& string, char ch) { return CString(string.m_str + ch); }
CString operator+(char ch, const CString& string) { return CString(ch + string.m_str); }
CString operator+(const CString& string, LPCSTR lpsz) {
  CString s(string);
  s += lpsz;
  return s;
}
CString operator+(LPCSTR lpsz, const CString& string) {
  CString s(lpsz);
  s += string;
  return s;
}

// A null argument compares as the empty string. Sign folds strcmp's result to -1, 0 or 1, and the
// comparison operators below rely on that.
int CString::Compare(LPCSTR lpsz) const { return Sign(strcmp(m_str.c_str(), lpsz ? lpsz : "")); }
int CString::CompareNoCase(LPCSTR lpsz) const { return CompareNoCaseRaw(m_str.c_str(), lpsz ? lpsz : ""); }
int CString::Collate(LPCSTR lpsz) const { return Sign(strcoll(m_str.c_str(), lpsz ? lpsz : "")); }
int CString::CollateNoCase(LPCSTR lpsz) const {
  // Both sides are lower-cased copies, so neither this string nor lpsz is changed.
  CString a(*this), b(lpsz);
  a.MakeLower();
  b.MakeLower();
  return a.Collate(b);
}

// Takes everything from nFirst on: "hello".Mid(2) becomes Mid(2, 3) and gives "llo". A negative
// start counts from 0.
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - std::max(nFirst, 0)); }

CString CString::Mid(int nFirst, int nCount) const {
  if (nFirst < 0) nFirst = 0;
  if (nCount < 0) nCount = 0;
  int nLength = GetLength();
  if (nFirst >= nLength) return CString();
  // Counts past the end are clipped: "hello".Mid(3, 10) gives "lo".
  if (nCount > nLength - nFirst) nCount = nLength - nFirst;
  return CString(m_str.substr((size_t)nFirst, (size_t)nCount));
}

CString CString::Left(int nCount) const {
  if (nCount <= 0) return CString();
  if (nCount >= GetLength()) return *this;
  return CString(m_str.substr(0, (size_t)nCount));
}

CString CString::Right(int nCount) const {
  if (nCount <= 0) return CString();
  if (nCount >= GetLength()) return *this;
  return CString(m_str.substr(m_str.size() - (size_t)nCount));
}

CString CString::SpanIncluding(LPCSTR lpszCharSet) const {
  // strspn stops at the first character outside the set, so this is the leading run made only of
  // set characters; SpanExcluding is the leading run free of them.
  return Left((int)strspn(m_str.c_str(), lpszCharSet ? lpszCharSet : ""));
}

CString CString::SpanExcluding(LPCSTR lpszCharSet) const {
  return Left((int)strcspn(m_str.c_str(), lpszCharSet ? lpszCharSet : ""));
}

void CString::MakeUpper() {
  for (char& ch : m_str) ch = (char)toupper((unsigned char)ch);
}

void CString::MakeLower() {
  for (char& ch : m_str) ch = (char)tolower((unsigned char)ch);
}

void CString::MakeReverse() { std::reverse(m_str.begin(), m_str.end()); }

int CString::Replace(char chOld, char chNew) {
  // Nothing is counted when the two characters are equal.
  if (chOld == chNew) return 0;
  int nCount = 0;
  for (char& ch : m_str) {
    if (ch == chOld) {
      ch = chNew;
      ++nCount;
    }
  }
  return nCount;
}

int CString::Replace(LPCSTR lpszOld, LPCSTR lpszNew) {
  size_t nOldLen = (size_t)SafeStrlen(lpszOld);
  if (nOldLen == 0) return 0;
  std::string strOld(lpszOld), strNew(lpszNew ? lpszNew : "");
  std::string result;
  int nCount = 0;
  size_t nPos = 0;
  // Matches are found left to right without overlap: replacing "aa" with "b" in "aaa" gives "ba"
  // and returns 1. The string is swapped only when something matched.
  for (;;) {
    size_t nFound = m_str.find(strOld, nPos);
    if (nFound == std::string::npos) break;
    result.append(m_str, nPos, nFound - nPos);
    result += strNew;
    nPos = nFound + nOldLen;
    ++nCount;
  }
  if (nCount > 0) {
    result.append(m_str, nPos, std::string::npos);
    m_str.swap(result);
  }
  return nCount;
}

int CString::Remove(char chRemove) {
  size_t nOld = m_str.size();
  // Returns the number of characters removed.
  m_str.erase(std::remove(m_str.begin(), m_str.end(), chRemove), m_str.end());
  return (int)(nOld - m_str.size());
}

int CString::Insert(int nIndex, char ch) {
  // Indexes outside the string are clamped to its ends. The result is the new length.
  nIndex = std::min(std::max(nIndex, 0), GetLength());
  m_str.insert((size_t)nIndex, 1, ch);
  return GetLength();
}

int CString::Insert(int nIndex, LPCSTR pstr) {
  nIndex = std::min(std::max(nIndex, 0), GetLength());
  if (pstr != NULL) m_str.insert((size_t)nIndex, std::string(pstr));
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  if (nIndex < 0) nIndex = 0;
  // A start past the end or a non-positive count leaves the string as it is; a count running past
  // the end stops at the end.
  if (nCount > 0 && nIndex < GetLength()) {
    m_str.erase((size_t)nIndex, (size_t)std::min(nCount, GetLength() - nIndex));
  }
  return GetLength();
}

void CString::TrimRight() {
  while (!m_str.empty() && IsSpace(m_str.back())) m_str.pop_back();
}

void CString::TrimRight(char chTarget) {
  while (!m_str.empty() && m_str.back() == chTarget) m_str.pop_back();
}

void CString::TrimRight(LPCSTR lpszTargets) {
  if (lpszTargets == NULL) return;
  while (!m_str.empty() && strchr(lpszTargets, m_str.back()) != NULL && m_str.back() != '\0') m_str.pop_back();
}

void CString::TrimLeft() {
  size_t n = 0;
  while (n < m_str.size() && IsSpace(m_str[n])) ++n;
  m_str.erase(0, n);
}

void CString::TrimLeft(char chTarget) {
  size_t n = 0;
  while (n < m_str.size() && m_str[n] == chTarget) ++n;
  m_str.erase(0, n);
}

void CString::TrimLeft(LPCSTR lpszTargets) {
  if (lpszTargets == NULL) return;
  size_t n = 0;
  while (n < m_str.size() && m_str[n] != '\0' && strchr(lpszTargets, m_str[n]) != NULL) ++n;
  m_str.erase(0, n);
}

int CString::Find(char ch) const { return Find(ch, 0); }

int CString::Find(char ch, int nStart) const {
  if (nStart < 0) nStart = 0;
  // A start at or past the end finds nothing. The substring Find below accepts a start equal to
  // the length, so "abc".Find("", 3) returns 3.
  if (nStart >= GetLength()) return -1;
  size_t n = m_str.find(ch, (size_t)nStart);
  return n == std::string::npos ? -1 : (int)n;
}

int CString::Find(LPCSTR lpszSub) const { return Find(lpszSub, 0); }

int CString::Find(LPCSTR lpszSub, int nStart) const {
  if (lpszSub == NULL) return -1;
  if (nStart < 0) nStart = 0;
  if (nStart > GetLength()) return -1;
  size_t n = m_str.find(lpszSub, (size_t)nStart);
  return n == std::string::npos ? -1 : (int)n;
}

int CString::ReverseFind(char ch) const {
  size_t n = m_str.rfind(ch);
  return n == std::string::npos ? -1 : (int)n;
}

int CString::FindOneOf(LPCSTR lpszCharSet) const {
  // A null or empty set finds nothing.
  if (lpszCharSet == NULL || *lpszCharSet == '\0') return -1;
  size_t n = m_str.find_first_of(lpszCharSet);
  return n == std::string::npos ? -1 : (int)n;
}

void CString::Format(LPCSTR lpszFormat, ...) {
  va_list argList;
  va_start(argList, lpszFormat);
  FormatV(lpszFormat, argList);
  va_end(argList);
}

void CString::FormatV(LPCSTR lpszFormat, va_list argList) {
  if (lpszFormat == NULL) {
    m_str.clear();
    return;
  }
  char szSmall[256];
  va_list argCopy;
  va_copy(argCopy, argList);
  // The first pass formats into a 256-byte buffer and learns the full length. The arguments are
  // copied for each pass because a va_list is used up by one call.
  int nLength = vsnprintf(szSmall, sizeof(szSmall), lpszFormat, argCopy);
  va_end(argCopy);
  if (nLength < 0) {
    // A conversion the C library rejects: keep what is known rather than garbage.
    m_str.clear();
    return;
  }
  // For example, a 300-character result does not fit (300 >= 256), so it is formatted again into a
  // string of exactly that length.
  if ((size_t)nLength < sizeof(szSmall)) {
    m_str.assign(szSmall, (size_t)nLength);
    return;
  }
  std::string result((size_t)nLength, '\0');
  va_copy(argCopy, argList);
  vsnprintf(&result[0], (size_t)nLength + 1, lpszFormat, argCopy);
  va_end(argCopy);
  m_str.swap(result);
}

LPSTR CString::GetBuffer(int nMinBufLength) {
  // Grows with zero bytes when the length asked for is larger and never shrinks. The pointer stays
  // valid until the string is changed again.
  if (nMinBufLength > GetLength()) m_str.resize((size_t)nMinBufLength, '\0');
  return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength) {
  if (nNewLength == -1) {
    // With -1 the length becomes the first nul byte within the buffer: after GetBuffer(100) and
    // writing "abc", ReleaseBuffer() leaves length 3.
    nNewLength = (int)strnlen(m_str.c_str(), m_str.size());
  }
  ASSERT(nNewLength >= 0 && nNewLength <= GetLength());
  nNewLength = std::min(std::max(nNewLength, 0), GetLength());
  m_str.resize((size_t)nNewLength);
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
  if (nNewLength < 0) nNewLength = 0;
  m_str.resize((size_t)nNewLength, '\0');
  return &m_str[0];
}

bool operator==(const CString& s1, const CString& s2) { return s1.str() == s2.str(); }
bool operator==(const CString& s1, LPCSTR s2) { return s1.Compare(s2) == 0; }
bool operator==(LPCSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
bool operator!=(const CString& s1, const CString& s2) { return !(s1 == s2); }
bool operator!=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) != 0; }
bool operator!=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
bool operator<(const CString& s1, LPCSTR s2) { return s1.Compare(s2) < 0; }
// With the C string on the left, the comparison is made from the CString side and its sense is
// flipped.
bool operator<(LPCSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
bool operator>(const CString& s1, LPCSTR s2) { return s1.Compare(s2) > 0; }
bool operator>(LPCSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
bool operator<=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) <= 0; }
bool operator<=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
bool operator>=(const CString& s1, LPCSTR s2) { return s1.Compare(s2) >= 0; }
bool operator>=(LPCSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }

BOOL AfxExtractSubString(CString& rString, LPCSTR lpszFullString, int iSubString, char chSep) {
  rString.Empty();
  if (lpszFullString == NULL) return FALSE;
  // Skips iSubString separators. For example, "a,b,c" with index 1 gives "b" and TRUE, while index
  // 3 runs out of separators and gives FALSE with an empty string.
  while (iSubString--) {
    lpszFullString = strchr(lpszFullString, chSep);
    if (lpszFullString == NULL) return FALSE;
    ++lpszFullString;
  }
  LPCSTR lpchEnd = strchr(lpszFullString, chSep);
  // A field with no separator after it runs to the end of the string; an empty field gives an
  // empty string and TRUE.
  int nLen = lpchEnd == NULL ? (int)strlen(lpszFullString) : (int)(lpchEnd - lpszFullString);
  rString = CString(lpszFullString, nLen);
  return TRUE;
}
