// The registry wrapper: connection, keys, typed values, recursive delete and pass-through calls.
#include "utility/VXRegistry.h"

#include <vector>

// Ties VXRegistry into the class library's runtime type information, so its type can be checked at
// run time; it is never created dynamically.
IMPLEMENT_DYNAMIC(VXRegistry, CObject)

namespace {

// Name buffers: key names are at most 255 characters, value names at most 16383.
const DWORD kKeyNameBufferChars = 2047;
// A value name buffer of 16385 chars is sized by EnumerateValues from this constant plus one for
// the terminating zero, so the longest allowed name always fits.
const DWORD kValueNameBufferChars = 16384;
// Size of the class-name buffer QueryInfo passes to RegQueryInfoKey; the same number is given as
// its capacity.
const DWORD kClassBufferBytes = 2048;
// Buffer size for GetComputerNameA when Connect records the local machine name.
const DWORD kComputerNameChars = 260;

// One predefined root handle paired with its printable name.
struct RootName {
  HKEY hKey;
  LPCSTR lpszName;
};

// Searched linearly, in this order, by both VXRegistryRootToName and VXRegistryNameToRoot.
const RootName kRootNames[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},   {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"}, {HKEY_USERS, "HKEY_USERS"},
    {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}, {HKEY_DYN_DATA, "HKEY_DYN_DATA"},
};

}  // namespace

// Example: "\Software\" gives "Software" with bRemoveLeading TRUE and "\Software" with FALSE;
// "A\\" loses only one backslash and gives "A\". A NULL name is treated as empty.
CString VXNormalizeKeyName(LPCSTR lpszName, BOOL bRemoveLeading)
{
  CString strName(lpszName ? lpszName : "");
  if (!strName.IsEmpty() && strName[strName.GetLength() - 1] == '\\')
    strName = strName.Left(strName.GetLength() - 1);
  // Only one leading backslash is removed; an empty name after trimming becomes "\" in the other
  // mode.
  if (bRemoveLeading) {
    if (!strName.IsEmpty() && strName[0] == '\\')
      strName = strName.Mid(1);
  } else if (strName.IsEmpty()) {
    strName = "\\";
  }
  return strName;
}

// The first name is tested with its leading backslash removed, so "" and "\" both count as the
// root; when it is not empty, its leading backslash is kept: "\Software" and "B" give
// "\Software\B".
CString VXJoinKeyNames(LPCSTR lpszFirst, LPCSTR lpszSecond)
{
  CString strSecond = VXNormalizeKeyName(lpszSecond, TRUE);
  if (VXNormalizeKeyName(lpszFirst, TRUE).IsEmpty())
    return strSecond;
  return VXNormalizeKeyName(lpszFirst, FALSE) + "\\" + strSecond;
}

// Examples: "Software\A\B\" gives parent "Software\A" and leaf "B"; "\B" gives parent "" and leaf
// "B"; "" gives both empty, which DeleteKey refuses.
void VXSplitKeyName(LPCSTR lpszPath, CString& strParent, CString& strLeaf)
{
  CString strPath = VXNormalizeKeyName(lpszPath, TRUE);
  int nSlash = strPath.ReverseFind('\\');
  if (nSlash < 0) {
    strParent.Empty();
    strLeaf = strPath;
  } else {
    strParent = strPath.Left(nSlash);
    strLeaf = strPath.Mid(nSlash + 1);
  }
}

BOOL VXRegistryRootToName(HKEY hRoot, CString& strName)
{
  for (const RootName& root : kRootNames) {
    if (root.hKey == hRoot) {
      strName = root.lpszName;
      return TRUE;
    }
  }
  return FALSE;
}

// Matching is by strcmp, so it is case-sensitive: "hkey_users" gives NULL.
HKEY VXRegistryNameToRoot(LPCSTR lpszName)
{
  if (lpszName == NULL)
    return NULL;
  for (const RootName& root : kRootNames) {
    if (strcmp(root.lpszName, lpszName) == 0)
      return root.hKey;
  }
  return NULL;
}

VXRegistry::VXRegistry()
{
  Initialize();
}

VXRegistry::~VXRegistry()
{
  // Close only runs when a handle is held; Initialize then clears the fields either way.
  if (m_hKey != NULL || m_hKeyRoot != NULL)
    Close();
  Initialize();
}

// Resets every field without closing any handle; Close calls it only after releasing them, and the
// constructor and destructor call it too.
void VXRegistry::Initialize()
{
  m_lErrorCode = ERROR_SUCCESS;
  m_hKey = NULL;
  m_hKeyRoot = NULL;
  m_dwLongestSubkeyNameLength = 0;
  m_dwLongestClassNameLength = 0;
  m_dwLongestValueNameLength = 0;
  m_dwLongestValueDataLength = 0;
  m_dwSecurityDescriptorLength = 0;
  m_fileTimeLastWrite.dwLowDateTime = 0;
  m_fileTimeLastWrite.dwHighDateTime = 0;
  m_strClassName.Empty();
  m_strComputerName.Empty();
  m_strKeyName.Empty();
  m_strRegistryName.Empty();
  m_dwNumberOfSubkeys = 0;
  m_dwNumberOfValues = 0;
  m_LastWriteTime = CTime();
  m_bRemote = FALSE;
  m_hKeyConnectedRoot = NULL;
}

// Lets failure paths store the code and return in one statement, as in "return
// Fail(ERROR_INVALID_PARAMETER);".
BOOL VXRegistry::Fail(LONG lErrorCode)
{
  m_lErrorCode = lErrorCode;
  return FALSE;
}

BOOL VXRegistry::Close()
{
  BOOL bOk = TRUE;
  if (m_hKey != NULL) {
    // When the current key is the root handle itself (after Connect or on an empty subkey), the
    // root field is cleared first so that the same handle is closed only once.
    if (m_hKey == m_hKeyRoot)
      m_hKeyRoot = NULL;
    m_lErrorCode = ::RegCloseKey(m_hKey);
    // bOk keeps a failure from the first close even if the second succeeds.
    bOk = bOk && m_lErrorCode == ERROR_SUCCESS;
    m_hKey = NULL;
  }
  if (m_hKeyRoot != NULL) {
    m_lErrorCode = ::RegCloseKey(m_hKeyRoot);
    bOk = bOk && m_lErrorCode == ERROR_SUCCESS;
    m_hKeyRoot = NULL;
  }
  // Initialize resets m_lErrorCode to ERROR_SUCCESS, so after Close only the return value tells
  // whether a close failed.
  Initialize();
  return bOk;
}

void VXRegistry::CloseCurrentKey()
{
  // The root handle is left open; only Close releases it.
  if (m_hKey != NULL && m_hKey != m_hKeyRoot) {
    LONG lResult = ::RegCloseKey(m_hKey);
    ASSERT(lResult == ERROR_SUCCESS);
  }
  m_hKey = NULL;
  m_strKeyName.Empty();
}

BOOL VXRegistry::Connect(HKEY hKeyToOpen, LPCSTR lpszComputerName)
{
  if (m_hKey != NULL || m_hKeyRoot != NULL)
    Close();
  BOOL bRemote = lpszComputerName != NULL && lpszComputerName[0] != '\0';

  // These two roots are used as the predefined handles themselves, with no connection call; asking
  // for them on another machine fails with ERROR_INVALID_HANDLE.
  if (hKeyToOpen == HKEY_CLASSES_ROOT || hKeyToOpen == HKEY_CURRENT_USER) {
    if (bRemote)
      return Fail(ERROR_INVALID_HANDLE);
    m_hKeyRoot = hKeyToOpen;
    m_hKey = hKeyToOpen;
    m_lErrorCode = ERROR_SUCCESS;
  } else {
    HKEY hKey = NULL;
    // A NULL machine name connects to the local registry, so every other root also gets a handle
    // from this call even locally; that handle may differ from hKeyToOpen.
    m_lErrorCode = ::RegConnectRegistryA(bRemote ? lpszComputerName : NULL, hKeyToOpen, &hKey);
    if (m_lErrorCode != ERROR_SUCCESS)
      return FALSE;
    m_hKeyRoot = hKey;
    m_hKey = hKey;
  }

  m_bRemote = bRemote;
  m_hKeyConnectedRoot = hKeyToOpen;
  if (bRemote) {
    m_strComputerName = lpszComputerName;
  } else {
    // On the local machine the name is read from the system; if that fails the name is left empty
    // rather than failing Connect.
    char szName[kComputerNameChars] = {0};
    DWORD dwSize = kComputerNameChars;
    if (::GetComputerNameA(szName, &dwSize))
      m_strComputerName = szName;
    else
      m_strComputerName.Empty();
  }
  // For a root outside the six known ones the root name is left as it was (empty after Close).
  VXRegistryRootToName(hKeyToOpen, m_strRegistryName);
  return TRUE;
}

BOOL VXRegistry::Open(LPCSTR lpszSubkey, REGSAM samDesired)
{
  if (lpszSubkey == NULL) {
    ASSERT(lpszSubkey != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // Opening without a prior Connect defaults to HKEY_CLASSES_ROOT.
  if (m_hKeyRoot == NULL) {
    m_hKeyRoot = HKEY_CLASSES_ROOT;
    m_hKeyConnectedRoot = HKEY_CLASSES_ROOT;
    VXRegistryRootToName(m_hKeyRoot, m_strRegistryName);
  }
  // The previous key is closed before the open is tried, so a failed Open leaves no current key
  // (m_hKey NULL).
  CloseCurrentKey();

  // A leading backslash is dropped because RegOpenKeyEx takes a path relative to the root; an
  // empty name opens a new handle to the root itself.
  CString strName = VXNormalizeKeyName(lpszSubkey, TRUE);
  HKEY hKey = NULL;
  m_lErrorCode = ::RegOpenKeyExA(m_hKeyRoot, strName, 0, samDesired, &hKey);
  if (m_lErrorCode != ERROR_SUCCESS)
    return FALSE;
  m_hKey = hKey;
  // QueryInfo refreshes the counters and class name; its failure is ignored and the error code
  // reset, so Open still succeeds.
  QueryInfo();
  m_lErrorCode = ERROR_SUCCESS;
  // The name is kept as given, not normalized; DeleteKey joins and reopens it later.
  m_strKeyName = lpszSubkey;
  return TRUE;
}

BOOL VXRegistry::CreateKey(LPCSTR lpszSubkey, LPCSTR lpszClass, DWORD dwOptions, REGSAM samDesired,
                           LPSECURITY_ATTRIBUTES pSecurityAttributes, LPDWORD pdwDisposition)
{
  if (lpszSubkey == NULL) {
    ASSERT(lpszSubkey != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // Same default root as Open when nothing was connected.
  if (m_hKeyRoot == NULL) {
    m_hKeyRoot = HKEY_CLASSES_ROOT;
    m_hKeyConnectedRoot = HKEY_CLASSES_ROOT;
    VXRegistryRootToName(m_hKeyRoot, m_strRegistryName);
  }
  CloseCurrentKey();

  CString strName = VXNormalizeKeyName(lpszSubkey, TRUE);
  // RegCreateKeyEx takes a writable class string, so a local empty buffer stands in when no class
  // is given.
  char szEmptyClass[1] = {0};
  HKEY hKey = NULL;
  DWORD dwDisposition = 0;
  m_lErrorCode = ::RegCreateKeyExA(m_hKeyRoot, strName, 0, lpszClass ? const_cast<LPSTR>(lpszClass) : szEmptyClass,
                                   dwOptions, samDesired, pSecurityAttributes, &hKey, &dwDisposition);
  if (m_lErrorCode != ERROR_SUCCESS)
    return FALSE;
  // Unlike Open, no QueryInfo is done, so the counters keep their earlier values.
  m_hKey = hKey;
  if (pdwDisposition != NULL)
    *pdwDisposition = dwDisposition;
  m_strKeyName = lpszSubkey;
  return TRUE;
}

BOOL VXRegistry::DeleteKey(LPCSTR lpszKeyToDelete, BOOL bRecursive)
{
  if (lpszKeyToDelete == NULL) {
    ASSERT(lpszKeyToDelete != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // The empty-name check applies only to recursive deletes; a plain delete of "" reaches the
  // non-relative path and fails there on its empty leaf.
  if (bRecursive && lpszKeyToDelete[0] == '\0') {
    // Never empty a whole root by accident.
    ASSERT(lpszKeyToDelete[0] != '\0');
    return Fail(ERROR_INVALID_PARAMETER);
  }

  // A separate connection walks and deletes the tree, so this object's own current key stays open
  // throughout.
  VXRegistry scratch;
  HKEY hRoot = m_hKeyConnectedRoot ? m_hKeyConnectedRoot : m_hKeyRoot;
  if (!scratch.Connect(hRoot, m_bRemote ? (LPCSTR)m_strComputerName : NULL))
    return Fail(scratch.GetErrorCode());

  BOOL bRelative = FALSE;
  // A name without a leading backslash is first tried under the current key: with the key
  // "Software\A", "Sub" opens "Software\A\Sub".
  if (lpszKeyToDelete[0] != '\\' && m_hKey != NULL)
    bRelative = scratch.Open(VXJoinKeyNames(m_strKeyName, lpszKeyToDelete), KEY_ALL_ACCESS);
  // If that fails, or the name starts with a backslash, the name is opened from the root instead:
  // "Other\X" then means root\Other\X.
  if (!bRelative && !scratch.Open(lpszKeyToDelete, KEY_ALL_ACCESS))
    return Fail(scratch.GetErrorCode());

  m_lErrorCode = ERROR_SUCCESS;
  if (bRecursive) {
    CString strSubkey;
    // Index 0 is asked each time because deleting the first subkey moves the next one to index 0;
    // the loop ends when enumeration finds no more subkeys or a child delete fails.
    while (m_lErrorCode == ERROR_SUCCESS && scratch.EnumerateKeys(0, strSubkey)) {
      // The child's name has no leading backslash, so the nested delete resolves it under
      // scratch's current key.
      scratch.DeleteKey(strSubkey, TRUE);
      m_lErrorCode = scratch.GetErrorCode();
    }
  }
  if (m_lErrorCode != ERROR_SUCCESS)
    return FALSE;

  if (bRelative) {
    // The key lies under this object's current key, so it is deleted through that handle with the
    // name relative to it.
    m_lErrorCode = ::RegDeleteKeyA(m_hKey, VXNormalizeKeyName(lpszKeyToDelete, TRUE));
  } else {
    // The key's own name ends at its last backslash (a trailing one is ignored); the rest names its
    // parent, empty for a key right under the root.
    CString strParent, strLeaf;
    VXSplitKeyName(lpszKeyToDelete, strParent, strLeaf);
    if (strLeaf.IsEmpty()) {
      ASSERT(!strLeaf.IsEmpty());
      return Fail(ERROR_INVALID_PARAMETER);
    }
    // An empty parent opens a new handle to the root itself, so keys right under the root are
    // deleted the same way.
    if (!scratch.Open(strParent, KEY_ALL_ACCESS))
      return Fail(scratch.GetErrorCode());
    m_lErrorCode = ::RegDeleteKeyA(scratch.GetKey(), strLeaf);
    if (m_lErrorCode == ERROR_SUCCESS && m_hKey != NULL && m_hKey != m_hKeyRoot &&
        !scratch.Open(m_strKeyName, KEY_READ)) {
      // This object's own key was the one deleted (or lay below it): stay on the parent instead.
      Open(strParent, KEY_ALL_ACCESS);
      // A failed re-open of the parent must not turn the successful delete into a failure, so the
      // error is cleared.
      m_lErrorCode = ERROR_SUCCESS;
    }
  }
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::DeleteValue(LPCSTR lpszValueName)
{
  // Deletes from the current key; the name goes to the registry unchecked.
  m_lErrorCode = ::RegDeleteValueA(m_hKey, lpszValueName);
  return m_lErrorCode == ERROR_SUCCESS;
}

LONG VXRegistry::EnumerateKeys(DWORD dwIndex, LPSTR lpszSubkeyName, LPDWORD pdwSubkeyNameSize, LPSTR lpszClassName,
                               LPDWORD pdwClassNameSize)
{
  ASSERT(lpszSubkeyName != NULL);
  ASSERT(pdwSubkeyNameSize != NULL);
  if (lpszSubkeyName == NULL || pdwSubkeyNameSize == NULL)
    return m_lErrorCode = ERROR_INVALID_PARAMETER;
  // Each call overwrites m_fileTimeLastWrite with the enumerated subkey's time; m_LastWriteTime is
  // not updated.
  m_lErrorCode = ::RegEnumKeyExA(m_hKey, dwIndex, lpszSubkeyName, pdwSubkeyNameSize, NULL, lpszClassName,
                                 pdwClassNameSize, &m_fileTimeLastWrite);
  return m_lErrorCode;
}

BOOL VXRegistry::EnumerateKeys(DWORD dwIndex, CString& strSubkeyName, CString& strClassName)
{
  // The buffers are one char longer than the size passed and zero-filled, so the copied text is
  // always terminated.
  char szName[kKeyNameBufferChars + 1] = {0};
  char szClass[kKeyNameBufferChars + 1] = {0};
  DWORD dwNameSize = kKeyNameBufferChars;
  DWORD dwClassSize = kKeyNameBufferChars;
  LONG lResult = EnumerateKeys(dwIndex, szName, &dwNameSize, szClass, &dwClassSize);
  // ERROR_MORE_DATA is taken as found and whatever the buffers hold is copied; every other error,
  // including the end of the list, gives FALSE.
  if (lResult != ERROR_SUCCESS && lResult != ERROR_MORE_DATA)
    return FALSE;
  strSubkeyName = szName;
  strClassName = szClass;
  return TRUE;
}

BOOL VXRegistry::EnumerateKeys(DWORD dwIndex, CString& strSubkeyName)
{
  char szName[kKeyNameBufferChars + 1] = {0};
  DWORD dwNameSize = kKeyNameBufferChars;
  LONG lResult = EnumerateKeys(dwIndex, szName, &dwNameSize, NULL, NULL);
  if (lResult != ERROR_SUCCESS && lResult != ERROR_MORE_DATA)
    return FALSE;
  strSubkeyName = szName;
  return TRUE;
}

BOOL VXRegistry::EnumerateValues(DWORD dwIndex, CString& strValueName, DWORD& dwType)
{
  return EnumerateValues(dwIndex, strValueName, &dwType, NULL, NULL);
}

BOOL VXRegistry::EnumerateValues(DWORD dwIndex, CString& strValueName, DWORD& dwType, LPBYTE pData,
                                 DWORD& dwDataSize)
{
  return EnumerateValues(dwIndex, strValueName, &dwType, pData, &dwDataSize);
}

BOOL VXRegistry::EnumerateValues(DWORD dwIndex, CString& strValueName, LPDWORD pdwType, LPBYTE pData,
                                 LPDWORD pdwDataSize)
{
  // Heap buffer, since 16385 chars are large for the stack.
  std::vector<char> name(kValueNameBufferChars + 1, '\0');
  DWORD dwNameSize = kValueNameBufferChars;
  // The type goes to a local first, so pdwType may be NULL.
  DWORD dwType = 0;
  m_lErrorCode = ::RegEnumValueA(m_hKey, dwIndex, name.data(), &dwNameSize, NULL, &dwType, pData, pdwDataSize);
  // ERROR_MORE_DATA can only mean data that did not fit: that is a failure when the data was asked for.
  if (m_lErrorCode != ERROR_SUCCESS && !(m_lErrorCode == ERROR_MORE_DATA && pData == NULL))
    return FALSE;
  if (pdwType != NULL)
    *pdwType = dwType;
  // The name is built from the returned length, not by scanning for a zero.
  strValueName = CString(name.data(), (int)dwNameSize);
  // Cleared because ERROR_MORE_DATA may have been accepted above.
  m_lErrorCode = ERROR_SUCCESS;
  return TRUE;
}

BOOL VXRegistry::Flush()
{
  m_lErrorCode = ::RegFlushKey(m_hKey);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::ReadTypedValue(LPCSTR lpszValueName, DWORD dwType1, DWORD dwType2, std::string& bytes)
{
  // A value may change between the size query and the read: try again a few times.
  for (int nAttempt = 0; nAttempt < 4; ++nAttempt) {
    DWORD dwType = REG_NONE;
    DWORD dwSize = 0;
    // A size-only query: no buffer, so dwSize receives the byte count stored.
    m_lErrorCode = ::RegQueryValueExA(m_hKey, lpszValueName, NULL, &dwType, NULL, &dwSize);
    if (m_lErrorCode != ERROR_SUCCESS)
      return FALSE;
    // Wrong type fails before any data is read; a single accepted type is passed as both dwType1
    // and dwType2.
    if (dwType != dwType1 && dwType != dwType2)
      return Fail(ERROR_DATATYPE_MISMATCH);
    // Values over kMaxValueBytes (1,048,576 bytes) are refused with ERROR_MORE_DATA instead of
    // being read in part.
    if (dwSize > kMaxValueBytes) {
      TRACE("ERROR: VXRegistry: value \"%s\" holds %lu bytes, more than the %lu accepted\n",
            lpszValueName ? lpszValueName : "", (unsigned long)dwSize, (unsigned long)kMaxValueBytes);
      return Fail(ERROR_MORE_DATA);
    }
    std::string buffer(dwSize, '\0');
    DWORD dwRead = dwSize;
    m_lErrorCode = ::RegQueryValueExA(m_hKey, lpszValueName, NULL, &dwType,
                                      dwSize ? reinterpret_cast<LPBYTE>(&buffer[0]) : NULL, &dwRead);
    // The value grew after the size query: the next attempt asks for its new size; after the
    // fourth such attempt the method returns FALSE with ERROR_MORE_DATA stored.
    if (m_lErrorCode == ERROR_MORE_DATA)
      continue;
    if (m_lErrorCode != ERROR_SUCCESS)
      return FALSE;
    // Checked again since the value may have been replaced by one of another type between the two
    // calls.
    if (dwType != dwType1 && dwType != dwType2)
      return Fail(ERROR_DATATYPE_MISMATCH);
    // A value that shrank returns fewer bytes, so the smaller count is kept.
    buffer.resize(dwRead < dwSize ? dwRead : dwSize);
    bytes.swap(buffer);
    return TRUE;
  }
  return FALSE;
}

BOOL VXRegistry::GetStringValue(LPCSTR lpszValueName, CString& strValue)
{
  std::string bytes;
  if (!ReadTypedValue(lpszValueName, REG_SZ, REG_EXPAND_SZ, bytes)) {
    // The output is emptied on every failure, unlike the DWORD read, which leaves its output
    // untouched.
    strValue.Empty();
    return FALSE;
  }
  // The text ends at its first zero or at the last byte stored, whichever comes first.
  size_t nEnd = bytes.find('\0');
  strValue = CString(bytes.substr(0, nEnd == std::string::npos ? bytes.size() : nEnd));
  return TRUE;
}

BOOL VXRegistry::GetDoubleWordValue(LPCSTR lpszValueName, DWORD& dwValue)
{
  std::string bytes;
  if (!ReadTypedValue(lpszValueName, REG_DWORD, REG_DWORD, bytes))
    return FALSE;
  // A REG_DWORD of any length other than 4 bytes fails with ERROR_INVALID_DATA and leaves dwValue
  // unchanged.
  if (bytes.size() != sizeof(DWORD))
    return Fail(ERROR_INVALID_DATA);
  memcpy(&dwValue, bytes.data(), sizeof(DWORD));
  return TRUE;
}

BOOL VXRegistry::GetBinaryValue(LPCSTR lpszValueName, CByteArray& data)
{
  std::string bytes;
  if (!ReadTypedValue(lpszValueName, REG_BINARY, REG_BINARY, bytes))
    return FALSE;
  data.SetSize((int)bytes.size());
  // Skipped for an empty value, since the array then has no storage to copy into.
  if (!bytes.empty())
    memcpy(data.GetData(), bytes.data(), bytes.size());
  return TRUE;
}

BOOL VXRegistry::GetStringArrayValue(LPCSTR lpszValueName, CStringList& strings)
{
  std::string bytes;
  if (!ReadTypedValue(lpszValueName, REG_MULTI_SZ, REG_MULTI_SZ, bytes))
    return FALSE;
  // Cleared only after a successful read, so on failure the list keeps its old contents.
  strings.RemoveAll();
  // Each string ends at a zero; an empty string (the block's final zero) or the end of the bytes read
  // ends the list, so a block stored without its terminators is never read past its end.
  size_t nStart = 0;
  // Example: "a\0b\0\0" gives "a","b"; "a\0\0b\0" stops at the empty string and gives only "a";
  // "a\0b" gives "a","b".
  while (nStart < bytes.size()) {
    size_t nEnd = bytes.find('\0', nStart);
    if (nEnd == std::string::npos)
      nEnd = bytes.size();
    if (nEnd == nStart)
      break;
    strings.AddTail(CString(bytes.substr(nStart, nEnd - nStart)));
    nStart = nEnd + 1;
  }
  return TRUE;
}

BOOL VXRegistry::GetSecurity(SECURITY_INFORMATION securityInfo, PSECURITY_DESCRIPTOR pDescriptor,
                             LPDWORD pdwDescriptorSize)
{
  if (pDescriptor == NULL || pdwDescriptorSize == NULL) {
    ASSERT(pDescriptor != NULL && pdwDescriptorSize != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // pdwDescriptorSize is the buffer size on input and the size written, or needed, on output.
  m_lErrorCode = ::RegGetKeySecurity(m_hKey, securityInfo, pDescriptor, pdwDescriptorSize);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::SetSecurity(SECURITY_INFORMATION securityInfo, PSECURITY_DESCRIPTOR pDescriptor)
{
  if (pDescriptor == NULL) {
    ASSERT(pDescriptor != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  m_lErrorCode = ::RegSetKeySecurity(m_hKey, securityInfo, pDescriptor);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::QueryValue(LPCSTR lpszValueName, CString& strValue)
{
  // These QueryValue forms refuse a NULL name, while the Get methods pass NULL on to the registry,
  // which reads the key's unnamed default value.
  if (lpszValueName == NULL) {
    ASSERT(lpszValueName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  return GetStringValue(lpszValueName, strValue);
}

BOOL VXRegistry::QueryValue(LPCSTR lpszValueName, CStringList& strings)
{
  if (lpszValueName == NULL) {
    ASSERT(lpszValueName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  return GetStringArrayValue(lpszValueName, strings);
}

BOOL VXRegistry::QueryValue(LPCSTR lpszValueName, DWORD& dwValue)
{
  if (lpszValueName == NULL) {
    ASSERT(lpszValueName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  return GetDoubleWordValue(lpszValueName, dwValue);
}

BOOL VXRegistry::QueryValue(LPCSTR lpszValueName, CByteArray& data)
{
  if (lpszValueName == NULL) {
    ASSERT(lpszValueName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  return GetBinaryValue(lpszValueName, data);
}

BOOL VXRegistry::QueryValue(LPCSTR lpszValueName, DWORD& dwType, LPBYTE pBuffer, DWORD& dwBufferSize)
{
  DWORD dwFound = REG_NONE;
  // dwBufferSize is the buffer size in and the byte count out; with a NULL buffer only the size is
  // returned.
  m_lErrorCode = ::RegQueryValueExA(m_hKey, lpszValueName, NULL, &dwFound, pBuffer, &dwBufferSize);
  if (m_lErrorCode != ERROR_SUCCESS)
    return FALSE;
  // dwType is written only on success.
  dwType = dwFound;
  return TRUE;
}

BOOL VXRegistry::LoadKey(LPCSTR lpszSubkey, LPCSTR lpszFileName)
{
  if (lpszSubkey == NULL || lpszFileName == NULL) {
    ASSERT(lpszSubkey != NULL && lpszFileName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // Hive loading and unloading work on the connected root, not on the current key.
  m_lErrorCode = ::RegLoadKeyA(m_hKeyRoot, lpszSubkey, lpszFileName);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::UnLoadKey(LPCSTR lpszSubkey)
{
  if (lpszSubkey == NULL) {
    ASSERT(lpszSubkey != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  m_lErrorCode = ::RegUnLoadKeyA(m_hKeyRoot, lpszSubkey);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::SaveKey(LPCSTR lpszFileName, LPSECURITY_ATTRIBUTES pSecurityAttributes)
{
  if (lpszFileName == NULL) {
    ASSERT(lpszFileName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // Saving, restoring and replacing work on the current key.
  m_lErrorCode = ::RegSaveKeyA(m_hKey, lpszFileName, pSecurityAttributes);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::RestoreKey(LPCSTR lpszFileName, DWORD dwFlags)
{
  if (lpszFileName == NULL) {
    ASSERT(lpszFileName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  m_lErrorCode = ::RegRestoreKeyA(m_hKey, lpszFileName, dwFlags);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::ReplaceKey(LPCSTR lpszSubkey, LPCSTR lpszNewFile, LPCSTR lpszOldFile)
{
  if (lpszSubkey == NULL || lpszNewFile == NULL || lpszOldFile == NULL) {
    ASSERT(lpszSubkey != NULL && lpszNewFile != NULL && lpszOldFile != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  m_lErrorCode = ::RegReplaceKeyA(m_hKey, lpszSubkey, lpszNewFile, lpszOldFile);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::NotifyChange(HANDLE hEvent, DWORD dwFilter, BOOL bWatchSubtree, BOOL bAsynchronous)
{
  // The arguments are passed in the order RegNotifyChangeKeyValue expects, which differs from this
  // method's own order.
  m_lErrorCode = ::RegNotifyChangeKeyValue(m_hKey, bWatchSubtree, dwFilter, hEvent, bAsynchronous);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::QueryInfo()
{
  char szClass[kClassBufferBytes] = {0};
  DWORD dwClassSize = kClassBufferBytes;
  // Fills the counters, the longest lengths, the security descriptor size and the last-write time
  // directly into the members.
  m_lErrorCode = ::RegQueryInfoKeyA(m_hKey, szClass, &dwClassSize, NULL, &m_dwNumberOfSubkeys,
                                    &m_dwLongestSubkeyNameLength, &m_dwLongestClassNameLength,
                                    &m_dwNumberOfValues, &m_dwLongestValueNameLength,
                                    &m_dwLongestValueDataLength, &m_dwSecurityDescriptorLength,
                                    &m_fileTimeLastWrite);
  if (m_lErrorCode != ERROR_SUCCESS)
    return FALSE;
  m_strClassName = szClass;
  // The FILETIME is converted to a CTime copy held beside it.
  m_LastWriteTime = CTime(m_fileTimeLastWrite);
  return TRUE;
}

BOOL VXRegistry::SetValue(LPCSTR lpszValueName, DWORD dwType, const BYTE* pData, DWORD dwSize)
{
  // Every typed setter ends here, so a NULL name always fails with ERROR_INVALID_PARAMETER; the
  // unnamed default value cannot be written through these methods.
  if (lpszValueName == NULL || pData == NULL) {
    ASSERT(lpszValueName != NULL && pData != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  m_lErrorCode = ::RegSetValueExA(m_hKey, lpszValueName, 0, dwType, pData, dwSize);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL VXRegistry::SetStringValue(LPCSTR lpszValueName, LPCSTR lpszValue)
{
  if (lpszValue == NULL) {
    ASSERT(lpszValue != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // The size includes the terminating zero: "abc" is stored as 4 bytes.
  return SetValue(lpszValueName, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue), (DWORD)strlen(lpszValue) + 1);
}

BOOL VXRegistry::SetExpandStringValue(LPCSTR lpszValueName, LPCSTR lpszValue)
{
  if (lpszValue == NULL) {
    ASSERT(lpszValue != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  return SetValue(lpszValueName, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                  (DWORD)strlen(lpszValue) + 1);
}

BOOL VXRegistry::SetDoubleWordValue(LPCSTR lpszValueName, DWORD dwValue)
{
  return SetValue(lpszValueName, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof(DWORD));
}

BOOL VXRegistry::SetBinaryValue(LPCSTR lpszValueName, const CByteArray& data)
{
  static const BYTE kNoBytes = 0;
  // An empty array has no data pointer, so a static byte is passed instead; the null check in
  // SetValue then passes and a zero-length value is written.
  const BYTE* pData = data.GetSize() ? data.GetData() : &kNoBytes;
  return SetValue(lpszValueName, REG_BINARY, pData, (DWORD)data.GetSize());
}

BOOL VXRegistry::SetStringArrayValue(LPCSTR lpszValueName, const CStringList& strings)
{
  std::string block;
  for (POSITION pos = strings.GetHeadPosition(); pos != NULL;) {
    const CString& str = strings.GetNext(pos);
    block.append(str.GetString(), (size_t)str.GetLength());
    block.push_back('\0');
  }
  // The list ends with one more zero: {"a","bc"} gives "a\0bc\0\0", 6 bytes; an empty list gives a
  // single zero byte.
  block.push_back('\0');
  return SetValue(lpszValueName, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(block.data()), (DWORD)block.size());
}

BOOL VXRegistry::SetValue(LPCSTR lpszValueName, LPCSTR lpszValue)
{
  if (lpszValueName == NULL) {
    ASSERT(lpszValueName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // The name is checked here, the value text in SetStringValue.
  return SetStringValue(lpszValueName, lpszValue);
}

BOOL VXRegistry::SetValue(LPCSTR lpszValueName, const CStringList& strings)
{
  if (lpszValueName == NULL) {
    ASSERT(lpszValueName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  return SetStringArrayValue(lpszValueName, strings);
}

BOOL VXRegistry::SetValue(LPCSTR lpszValueName, DWORD dwValue)
{
  if (lpszValueName == NULL) {
    ASSERT(lpszValueName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  return SetDoubleWordValue(lpszValueName, dwValue);
}

BOOL VXRegistry::SetValue(LPCSTR lpszValueName, const CByteArray& data)
{
  if (lpszValueName == NULL) {
    ASSERT(lpszValueName != NULL);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  return SetBinaryValue(lpszValueName, data);
}
