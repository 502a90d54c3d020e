// The persistent tree's INI-file and registry strategies.
#include "utility/VXPersistentStrategy.h"

#include "utility/VXRegistry.h"

#include "classlib/win/ProfileFileMark.h"

#include <vector>

namespace {

// Keys with this prefix, numbered from 1, hold a section's child names. ReadNode treats any key
// that starts with it as a child.
const char kChildKeyPrefix[] = "ptn_Child";
const char kSectionSeparator[] = ".";
// First buffer sizes of the INI reads; they double while the answer fills them.
const int kFirstSectionKeyBuffer = 512;
// Each value read tries 255, 510, 1020 ... bytes, up to m_nMaxValueBuffer.
const int kFirstValueBuffer = 255;

// A line break inside a section, key or value would start a new line of the file and could forge keys
// or sections of other nodes.
bool HasLineBreak(LPCSTR lpszText)
{
  // A NULL text counts as having no line break.
  return lpszText != NULL && strpbrk(lpszText, "\r\n") != NULL;
}

}  // namespace

CString VXIniSectionName(const CStringList& path, LPCSTR lpszSeparator)
{
  CString strSection;
  // The path lists the node first and the root last, so it is walked from the tail: the path
  // (Bar-0, DockState) gives "DockState.Bar-0".
  for (POSITION pos = path.GetTailPosition(); pos != NULL;) {
    const CString& strName = path.GetPrev(pos);
    if (!strSection.IsEmpty())
      strSection += lpszSeparator;
    strSection += strName;
  }
  return strSection;
}

CString VXRegistryNodeKeyPath(const CStringList& path)
{
  CString strKeyPath;
  // Every name, the last one included, gets a trailing backslash, so the result appends directly
  // to a base path ending in a backslash. An empty path gives an empty string.
  for (POSITION pos = path.GetTailPosition(); pos != NULL;)
    strKeyPath += path.GetPrev(pos) + "\\";
  return strKeyPath;
}

// ---- INI file ----

VXPersistentIniStrategy::VXPersistentIniStrategy(LPCSTR lpszFileName)
    : m_strFileName(lpszFileName ? lpszFileName : ""),
      m_lpszChildKeyPrefix(kChildKeyPrefix),
      m_lpszSectionSeparator(kSectionSeparator),
      m_nMaxSectionKeyBuffer(kMaxReadBuffer),
      m_nMaxValueBuffer(kMaxReadBuffer)
{
}

BOOL VXPersistentIniStrategy::DeleteNode(const CStringList& path)
{
  CString strSection = GetSectionName(path);
  if (strSection.IsEmpty() || HasLineBreak(strSection))
    return FALSE;
  // The NULL key passed below makes WritePrivateProfileStringA remove the whole section. Its
  // result is not checked, so TRUE is returned once the section name is acceptable.
  AfxRemoveProfileFileMark(m_strFileName);
  ::WritePrivateProfileStringA(strSection, NULL, NULL, m_strFileName);
  return TRUE;
}

BOOL VXPersistentIniStrategy::WriteValue(const CStringList& path, LPCSTR lpszName, LPCSTR lpszValue)
{
  CString strSection = GetSectionName(path);
  if (strSection.IsEmpty())
    return FALSE;
  if (HasLineBreak(strSection) || HasLineBreak(lpszName) || HasLineBreak(lpszValue)) {
    TRACE("ERROR: VXPersistentIniStrategy: [%s] %s holds a line break and is not written\n", (LPCSTR)strSection,
          lpszName ? lpszName : "");
    return FALSE;
  }
  AfxRemoveProfileFileMark(m_strFileName);
  // A NULL value is written as an empty string. Passing NULL would instead delete the key.
  if (!::WritePrivateProfileStringA(strSection, lpszName, lpszValue ? lpszValue : "", m_strFileName)) {
    TRACE("ERROR: VXPersistentIniStrategy: cannot write [%s] %s to %s\n", (LPCSTR)strSection,
          lpszName ? lpszName : "", (LPCSTR)m_strFileName);
    return FALSE;
  }
  return TRUE;
}

BOOL VXPersistentIniStrategy::WriteChildNames(const CStringList& path, const CStringList& childNames)
{
  CString strSection = GetSectionName(path);
  if (strSection.IsEmpty())
    return FALSE;
  AfxRemoveProfileFileMark(m_strFileName);
  BOOL bResult = TRUE;
  // Child keys are numbered from 1: ptn_Child1, ptn_Child2, and so on.
  int nChild = 1;
  for (POSITION pos = childNames.GetHeadPosition(); pos != NULL; ++nChild) {
    const CString& strChild = childNames.GetNext(pos);
    CString strKey;
    strKey.Format("%s%d", m_lpszChildKeyPrefix, nChild);
    // A child that cannot be written does not stop the loop: the rest are still written, and the
    // overall result becomes FALSE.
    if (HasLineBreak(strSection) || HasLineBreak(strChild) ||
        !::WritePrivateProfileStringA(strSection, strKey, strChild, m_strFileName))
      bResult = FALSE;
  }
  if (!bResult)
    TRACE("ERROR: VXPersistentIniStrategy: cannot write the children of [%s] to %s\n", (LPCSTR)strSection,
          (LPCSTR)m_strFileName);
  return bResult;
}

BOOL VXPersistentIniStrategy::ReadSectionKeys(LPCSTR lpszSection, CStringList& keys)
{
  keys.RemoveAll();
  if (lpszSection == NULL || lpszSection[0] == '\0')
    return FALSE;

  AfxRemoveProfileFileMark(m_strFileName);
  // A key list that fills the buffer (length = size - 2) may have been cut: ask again with more room.
  std::vector<char> buffer;
  DWORD dwLength = 0;
  // The sizes tried are 512, 1024 ... 1048576. That last one equals kMaxReadBuffer, so a key list
  // needing more than 1 MiB fails on the next doubling.
  for (int nSize = kFirstSectionKeyBuffer;; nSize *= 2) {
    if (nSize > m_nMaxSectionKeyBuffer) {
      TRACE("ERROR: VXPersistentIniStrategy: the keys of [%s] in %s need more than %d bytes\n", lpszSection,
            (LPCSTR)m_strFileName, m_nMaxSectionKeyBuffer);
      return FALSE;
    }
    buffer.assign((size_t)nSize, '\0');
    dwLength = ::GetPrivateProfileStringA(lpszSection, NULL, "", buffer.data(), (DWORD)nSize, m_strFileName);
    // A NULL key makes the call return size - 2 when the list was cut. A list of exactly that
    // length also gets one more read with double the room.
    if (dwLength != (DWORD)nSize - 2)
      break;
  }
  // A missing section or a section with no keys returns 0.
  if (dwLength == 0)
    return FALSE;

  // The buffer holds NUL-separated names ending in a double NUL. The walk stops at the reported
  // length or at an empty name.
  for (const char* p = buffer.data(); p < buffer.data() + dwLength && *p != '\0'; p += strlen(p) + 1)
    keys.AddTail(p);
  return !keys.IsEmpty();
}

BOOL VXPersistentIniStrategy::ReadKeyText(LPCSTR lpszSection, LPCSTR lpszKey, CString& strText)
{
  // A value that fills the buffer (length = size - 1) may have been cut: ask again with more room.
  std::vector<char> buffer;
  // With a 1 MiB limit, the largest read is 255 * 4096 = 1044480 bytes. A value that still fills
  // that buffer is refused.
  for (int nSize = kFirstValueBuffer; nSize <= m_nMaxValueBuffer; nSize *= 2) {
    buffer.assign((size_t)nSize, '\0');
    DWORD dwLength = ::GetPrivateProfileStringA(lpszSection, lpszKey, "", buffer.data(), (DWORD)nSize, m_strFileName);
    // A cut value returns size - 1. A value of exactly that length cannot be told apart, so it is
    // read again with more room.
    if (dwLength != (DWORD)nSize - 1) {
      strText = CString(buffer.data(), (int)dwLength);
      return TRUE;
    }
  }
  TRACE("ERROR: VXPersistentIniStrategy: [%s] %s in %s is longer than %d bytes\n", lpszSection, lpszKey,
        (LPCSTR)m_strFileName, m_nMaxValueBuffer);
  return FALSE;
}

BOOL VXPersistentIniStrategy::ReadNode(const CStringList& path, CStringList& childNames, CStringList& valueNames,
                                       CStringList& values)
{
  childNames.RemoveAll();
  valueNames.RemoveAll();
  values.RemoveAll();
  CString strSection = GetSectionName(path);
  CStringList keys;
  if (!ReadSectionKeys(strSection, keys))
    return FALSE;

  size_t nPrefixLength = strlen(m_lpszChildKeyPrefix);
  for (POSITION pos = keys.GetHeadPosition(); pos != NULL;) {
    const CString& strKey = keys.GetNext(pos);
    CString strText;
    // A key whose text is too long is skipped, and the rest of the node is still read.
    if (!ReadKeyText(strSection, strKey, strText))
      continue;
    // The prefix test is case-sensitive and matches any key that starts with it. A value named
    // like "ptn_ChildX" would therefore be taken as a child name.
    if (strncmp(strKey, m_lpszChildKeyPrefix, nPrefixLength) == 0) {
      childNames.AddTail(strText);
    } else {
      valueNames.AddTail(strKey);
      values.AddTail(strText);
    }
  }
  return TRUE;
}

// ---- registry ----

VXPersistentRegStrategy::VXPersistentRegStrategy(LPCSTR lpszBaseKeyPath, HKEY hRootKey)
    : m_strBaseKeyPath(lpszBaseKeyPath ? lpszBaseKeyPath : ""), m_hRootKey(hRootKey)
{
  // Guarantees the base path ends in a backslash, so an empty base becomes "\".
  if (m_strBaseKeyPath.IsEmpty() || m_strBaseKeyPath[m_strBaseKeyPath.GetLength() - 1] != '\\')
    m_strBaseKeyPath += "\\";
}

void VXPersistentRegStrategy::BuildKeyPath(CString& strKeyPath, const CStringList& path) const
{
  strKeyPath = VXRegistryNodeKeyPath(path);
}

CString VXPersistentRegStrategy::FullKeyPath(const CStringList& path) const
{
  CString strKeyPath;
  BuildKeyPath(strKeyPath, path);
  // Example: base "Software\App\" with path (Child, Root) gives "Software\App\Root\Child\".
  return m_strBaseKeyPath + strKeyPath;
}

BOOL VXPersistentRegStrategy::DeleteNode(const CStringList& path)
{
  // An empty path would name the base key itself.
  if (path.IsEmpty())
    return FALSE;
  CString strKey = FullKeyPath(path);
  VXRegistry registry;
  // A key that cannot be opened makes the delete report FALSE.
  if (!registry.Connect(m_hRootKey) || !registry.Open(strKey, KEY_ALL_ACCESS))
    return FALSE;
  return registry.DeleteKey(strKey, TRUE);
}

BOOL VXPersistentRegStrategy::WriteValue(const CStringList& path, LPCSTR lpszName, LPCSTR lpszValue)
{
  if (path.IsEmpty())
    return FALSE;
  VXRegistry registry;
  // Writes go through CreateKey, while ReadNode and DeleteNode use Open.
  if (!registry.Connect(m_hRootKey) ||
      !registry.CreateKey(FullKeyPath(path), NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS))
    return FALSE;
  return registry.SetStringValue(lpszName, lpszValue ? lpszValue : "");
}

BOOL VXPersistentRegStrategy::WriteChildNames(const CStringList& /*path*/, const CStringList& /*childNames*/)
{
  // Children are subkeys: there is nothing more to store.
  return TRUE;
}

BOOL VXPersistentRegStrategy::ReadNode(const CStringList& path, CStringList& childNames, CStringList& valueNames,
                                       CStringList& values)
{
  childNames.RemoveAll();
  valueNames.RemoveAll();
  values.RemoveAll();
  if (path.IsEmpty())
    return FALSE;
  VXRegistry registry;
  if (!registry.Connect(m_hRootKey) || !registry.Open(FullKeyPath(path), KEY_READ))
    return FALSE;

  CString strName;
  // Indexes run from 0 until enumeration fails, and each subkey name becomes a child name.
  for (DWORD dwIndex = 0; registry.EnumerateKeys(dwIndex, strName); ++dwIndex)
    childNames.AddTail(strName);
  for (DWORD dwIndex = 0; registry.EnumerateValues(dwIndex, strName); ++dwIndex) {
    CString strText;
    // A value that GetStringValue cannot read is skipped in both lists, which keeps them parallel.
    if (registry.GetStringValue(strName, strText)) {
      valueNames.AddTail(strName);
      values.AddTail(strText);
    }
  }
  return TRUE;
}
