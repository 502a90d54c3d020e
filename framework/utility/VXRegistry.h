// VXRegistry: one connection to a registry root (local or remote) and one open key under it, with typed
// value access, a recursive key delete, key information and the remaining registry calls passed through.
#pragma once

#include "ClassLib.h"

// Key-name helpers (no registry access).
// Removes one trailing backslash; with bRemoveLeading also one leading backslash. An empty name becomes
// "\" when bRemoveLeading is FALSE and stays empty when it is TRUE.
CString VXNormalizeKeyName(LPCSTR lpszName, BOOL bRemoveLeading);
// "Software\A" and "\B\" give "Software\A\B". A first name that is empty (the root itself) gives the
// second name alone, so that the result stays a path relative to the root.
CString VXJoinKeyNames(LPCSTR lpszFirst, LPCSTR lpszSecond);
// Splits a key path (one trailing backslash ignored) at its last backslash into the parent path and
// the leaf name; a path without a backslash has an empty parent (the root). A leading backslash is kept
// off both parts.
void VXSplitKeyName(LPCSTR lpszPath, CString& strParent, CString& strLeaf);

// The six predefined roots and their names ("HKEY_CURRENT_USER" ...). RootToName leaves the string
// unchanged and returns FALSE for any other key; NameToRoot matches exactly and gives NULL for no match.
BOOL VXRegistryRootToName(HKEY hRoot, CString& strName);
HKEY VXRegistryNameToRoot(LPCSTR lpszName);

class VXRegistry : public CObject {
  DECLARE_DYNAMIC(VXRegistry)

 public:
  // Largest value that the typed reads accept (bytes); larger values are refused, not cut.
  static const DWORD kMaxValueBytes = 1024 * 1024;

  VXRegistry();
  ~VXRegistry() override;

  virtual void Initialize();
  virtual BOOL CreateKey(LPCSTR lpszSubkey, LPCSTR lpszClass = NULL, DWORD dwOptions = REG_OPTION_NON_VOLATILE,
                         REGSAM samDesired = KEY_ALL_ACCESS, LPSECURITY_ATTRIBUTES pSecurityAttributes = NULL,
                         LPDWORD pdwDisposition = NULL);
  virtual BOOL Close();
  virtual BOOL Connect(HKEY hKeyToOpen = HKEY_CURRENT_USER, LPCSTR lpszComputerName = NULL);
  virtual BOOL DeleteKey(LPCSTR lpszKeyToDelete, BOOL bRecursive = FALSE);
  virtual BOOL DeleteValue(LPCSTR lpszValueName);
  // RegEnumKeyEx on the current key; returns its result (0 or an error code).
  virtual LONG EnumerateKeys(DWORD dwIndex, LPSTR lpszSubkeyName, LPDWORD pdwSubkeyNameSize,
                             LPSTR lpszClassName = NULL, LPDWORD pdwClassNameSize = NULL);
  virtual BOOL EnumerateKeys(DWORD dwIndex, CString& strSubkeyName, CString& strClassName);
  virtual BOOL EnumerateKeys(DWORD dwIndex, CString& strSubkeyName);
  virtual BOOL EnumerateValues(DWORD dwIndex, CString& strValueName, DWORD& dwType);
  virtual BOOL EnumerateValues(DWORD dwIndex, CString& strValueName, DWORD& dwType, LPBYTE pData,
                               DWORD& dwDataSize);
  // With a data buffer, a value whose data does not fit fails with ERROR_MORE_DATA (the size needed is
  // returned); without one, only the name (and type, size) are read.
  virtual BOOL EnumerateValues(DWORD dwIndex, CString& strValueName, LPDWORD pdwType = NULL, LPBYTE pData = NULL,
                               LPDWORD pdwDataSize = NULL);
  virtual BOOL Flush();
  // Typed reads: each checks the type the registry reports and reads exactly the bytes stored.
  virtual BOOL GetBinaryValue(LPCSTR lpszValueName, CByteArray& data);
  virtual BOOL GetDoubleWordValue(LPCSTR lpszValueName, DWORD& dwValue);
  virtual BOOL GetSecurity(SECURITY_INFORMATION securityInfo, PSECURITY_DESCRIPTOR pDescriptor,
                           LPDWORD pdwDescriptorSize);
  // REG_SZ or REG_EXPAND_SZ (the stored text, not expanded).
  virtual BOOL GetStringValue(LPCSTR lpszValueName, CString& strValue);
  virtual BOOL GetStringArrayValue(LPCSTR lpszValueName, CStringList& strings);
  virtual BOOL QueryValue(LPCSTR lpszValueName, CString& strValue);
  virtual BOOL QueryValue(LPCSTR lpszValueName, CStringList& strings);
  virtual BOOL QueryValue(LPCSTR lpszValueName, DWORD& dwValue);
  virtual BOOL QueryValue(LPCSTR lpszValueName, CByteArray& data);
  virtual BOOL LoadKey(LPCSTR lpszSubkey, LPCSTR lpszFileName);
  virtual BOOL NotifyChange(HANDLE hEvent = NULL, DWORD dwFilter = REG_NOTIFY_CHANGE_LAST_SET,
                            BOOL bWatchSubtree = TRUE, BOOL bAsynchronous = TRUE);
  virtual BOOL Open(LPCSTR lpszSubkey, REGSAM samDesired = KEY_ALL_ACCESS);
  virtual BOOL QueryInfo();
  // The raw read (RegQueryValueEx): the type is an output only.
  virtual BOOL QueryValue(LPCSTR lpszValueName, DWORD& dwType, LPBYTE pBuffer, DWORD& dwBufferSize);
  virtual BOOL ReplaceKey(LPCSTR lpszSubkey, LPCSTR lpszNewFile, LPCSTR lpszOldFile);
  virtual BOOL RestoreKey(LPCSTR lpszFileName, DWORD dwFlags = 0);
  virtual BOOL SaveKey(LPCSTR lpszFileName, LPSECURITY_ATTRIBUTES pSecurityAttributes = NULL);
  virtual BOOL SetBinaryValue(LPCSTR lpszValueName, const CByteArray& data);
  virtual BOOL SetDoubleWordValue(LPCSTR lpszValueName, DWORD dwValue);
  virtual BOOL SetSecurity(SECURITY_INFORMATION securityInfo, PSECURITY_DESCRIPTOR pDescriptor);
  virtual BOOL SetStringValue(LPCSTR lpszValueName, LPCSTR lpszValue);
  virtual BOOL SetStringArrayValue(LPCSTR lpszValueName, const CStringList& strings);
  // The raw write (RegSetValueEx).
  virtual BOOL SetValue(LPCSTR lpszValueName, DWORD dwType, const BYTE* pData, DWORD dwSize);
  virtual BOOL SetValue(LPCSTR lpszValueName, LPCSTR lpszValue);
  virtual BOOL SetValue(LPCSTR lpszValueName, const CStringList& strings);
  virtual BOOL SetValue(LPCSTR lpszValueName, DWORD dwValue);
  virtual BOOL SetValue(LPCSTR lpszValueName, const CByteArray& data);
  virtual BOOL UnLoadKey(LPCSTR lpszSubkey);

  // An expandable string (REG_EXPAND_SZ); GetStringValue reads it back as stored.
  BOOL SetExpandStringValue(LPCSTR lpszValueName, LPCSTR lpszValue);

  LONG GetErrorCode() const { return m_lErrorCode; }
  HKEY GetKey() const { return m_hKey; }
  HKEY GetRootKey() const { return m_hKeyRoot; }
  const CString& GetKeyName() const { return m_strKeyName; }
  const CString& GetRootName() const { return m_strRegistryName; }
  const CString& GetMachineName() const { return m_strComputerName; }
  const CString& GetKeyClassName() const { return m_strClassName; }
  BOOL IsRemote() const { return m_bRemote; }
  DWORD GetNumberOfSubkeys() const { return m_dwNumberOfSubkeys; }
  DWORD GetNumberOfValues() const { return m_dwNumberOfValues; }
  DWORD GetLongestSubkeyNameLength() const { return m_dwLongestSubkeyNameLength; }
  DWORD GetLongestClassNameLength() const { return m_dwLongestClassNameLength; }
  DWORD GetLongestValueNameLength() const { return m_dwLongestValueNameLength; }
  DWORD GetLongestValueDataLength() const { return m_dwLongestValueDataLength; }
  DWORD GetSecurityDescriptorLength() const { return m_dwSecurityDescriptorLength; }
  const FILETIME& GetLastWriteFileTime() const { return m_fileTimeLastWrite; }
  const CTime& GetLastWriteTime() const { return m_LastWriteTime; }

 protected:
  LONG m_lErrorCode;
  HKEY m_hKey;
  HKEY m_hKeyRoot;
  DWORD m_dwLongestSubkeyNameLength;
  DWORD m_dwLongestClassNameLength;
  DWORD m_dwLongestValueNameLength;
  DWORD m_dwLongestValueDataLength;
  DWORD m_dwSecurityDescriptorLength;
  FILETIME m_fileTimeLastWrite;
  CString m_strClassName;
  CString m_strComputerName;
  CString m_strKeyName;
  CString m_strRegistryName;
  DWORD m_dwNumberOfSubkeys;
  DWORD m_dwNumberOfValues;
  CTime m_LastWriteTime;
  BOOL m_bRemote;

 private:
  // The root as given to Connect (the handle RegConnectRegistry gives may differ from it): the
  // recursive delete connects its scratch object to this one.
  HKEY m_hKeyConnectedRoot;
  // Reads a value of one of the accepted types (dwType1 or dwType2) whole: asks for its size first,
  // then reads exactly that many bytes. Stores the error; FALSE on a wrong type or a failed read.
  BOOL ReadTypedValue(LPCSTR lpszValueName, DWORD dwType1, DWORD dwType2, std::string& bytes);
  // Closes the current key unless it is the root handle itself.
  void CloseCurrentKey();
  BOOL Fail(LONG lErrorCode);
};
