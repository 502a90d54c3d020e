// Storage strategies of the persistent tree: an INI file (one section per node) or a registry key
// (one subkey per node). A node is addressed by its path: its own name first, the root's name last.
#pragma once

#include "ClassLib.h"

class VXPersistentStrategy {
 public:
  virtual ~VXPersistentStrategy() = default;

  // Removes everything the store holds for the node.
  virtual BOOL DeleteNode(const CStringList& path) = 0;
  virtual BOOL WriteValue(const CStringList& path, LPCSTR lpszName, LPCSTR lpszValue) = 0;
  // Stores the node's child names where the store needs them.
  virtual BOOL WriteChildNames(const CStringList& path, const CStringList& childNames) = 0;
  // Fills the child names, and the value names with their values (parallel lists), in store order.
  virtual BOOL ReadNode(const CStringList& path, CStringList& childNames, CStringList& valueNames,
                        CStringList& values) = 0;
};

// The section of a node: the path's names from the root down, joined with the separator
// ("DockState.Bar-0"); empty for an empty path.
CString VXIniSectionName(const CStringList& path, LPCSTR lpszSeparator);
// The key of a node below the base key: the path's names from the root down, each followed by a
// backslash ("Root\Child\").
CString VXRegistryNodeKeyPath(const CStringList& path);

class VXPersistentIniStrategy : public VXPersistentStrategy {
 public:
  // Largest buffer used to read a section's key list or one value (bytes); more is refused, never cut.
  static const int kMaxReadBuffer = 1024 * 1024;

  explicit VXPersistentIniStrategy(LPCSTR lpszFileName);

  BOOL DeleteNode(const CStringList& path) override;
  BOOL WriteValue(const CStringList& path, LPCSTR lpszName, LPCSTR lpszValue) override;
  BOOL WriteChildNames(const CStringList& path, const CStringList& childNames) override;
  BOOL ReadNode(const CStringList& path, CStringList& childNames, CStringList& valueNames,
                CStringList& values) override;
  // The section's key names in file order; FALSE for an empty name, a missing section or no keys.
  virtual BOOL ReadSectionKeys(LPCSTR lpszSection, CStringList& keys);

  CString GetSectionName(const CStringList& path) const { return VXIniSectionName(path, m_lpszSectionSeparator); }
  const CString& GetFileName() const { return m_strFileName; }

 protected:
  // The whole text of one key; FALSE when it would not fit in the largest buffer.
  BOOL ReadKeyText(LPCSTR lpszSection, LPCSTR lpszKey, CString& strText);

  CString m_strFileName;
  LPCSTR m_lpszChildKeyPrefix;
  LPCSTR m_lpszSectionSeparator;
  int m_nMaxSectionKeyBuffer;
  // Largest buffer used to read one value (bytes).
  int m_nMaxValueBuffer;
};

class VXPersistentRegStrategy : public VXPersistentStrategy {
 public:
  VXPersistentRegStrategy(LPCSTR lpszBaseKeyPath, HKEY hRootKey = HKEY_CURRENT_USER);

  BOOL DeleteNode(const CStringList& path) override;
  BOOL WriteValue(const CStringList& path, LPCSTR lpszName, LPCSTR lpszValue) override;
  BOOL WriteChildNames(const CStringList& path, const CStringList& childNames) override;
  BOOL ReadNode(const CStringList& path, CStringList& childNames, CStringList& valueNames,
                CStringList& values) override;
  virtual void BuildKeyPath(CString& strKeyPath, const CStringList& path) const;

  const CString& GetBaseKeyPath() const { return m_strBaseKeyPath; }
  HKEY GetRootKey() const { return m_hRootKey; }

 protected:
  CString FullKeyPath(const CStringList& path) const;

  CString m_strBaseKeyPath;
  HKEY m_hRootKey;
};
