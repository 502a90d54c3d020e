// The workspace manager's list arithmetic: the recent list (newest first, bounded), its menu texts and
// value names, the names a registry-mode workspace may take, and the order in which renamed workspaces
// are written so that no copy overwrites a workspace that another rename still has to read.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <vector>

// The keys that hold the recent lists beside the workspaces in registry and file mode.
extern const char kVXMRURegListName[];   // "__MRURegList"
extern const char kVXMRUFileListName[];  // "__MRUFileList"

// A registry-mode workspace is one key below the manager's key: not empty, no backslash, and none of
// the two recent-list keys (registry key names compare without case).
BOOL VXIsValidWorkspaceKeyName(LPCTSTR lpszName);
// Puts the name first, drops an equal entry further down and cuts the list to nMax entries.
void VXAddToMRUList(LPCTSTR lpszName, CStringList& list, int nMax);
// Removes the name (exact comparison); FALSE when it was not there.
BOOL VXRemoveFromMRUList(LPCTSTR lpszName, CStringList& list);
// "Workspace<n>": the value name of the n-th entry, from 0.
CString VXMRUValueName(int nIndex);
// "&<number> <name>": the menu text of an entry numbered from 1.
CString VXMRUMenuText(int nNumber, LPCTSTR lpszName);

struct VXWorkspaceRename {
    CString strOld;
    CString strNew;
};
// The order in which the renamed trees are written: a rename whose new key is the old key of another
// rename comes after that one (cycles keep their given order at the end).
std::vector<int> VXRenameWriteOrder(const std::vector<VXWorkspaceRename>& renames);
// Whether two registry key names name the same key.
BOOL VXSameKeyName(LPCTSTR lpszFirst, LPCTSTR lpszSecond);
