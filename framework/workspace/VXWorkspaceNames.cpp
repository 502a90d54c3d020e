// The workspace manager's recent-list arithmetic, workspace key names and the order of renames.
#include "workspace/VXWorkspaceNames.h"

const char kVXMRURegListName[] = "__MRURegList";
const char kVXMRUFileListName[] = "__MRUFileList";

// A null pointer compares as the empty string, and lstrcmpiA ignores case, so "Work" and "WORK"
// name the same key.
BOOL VXSameKeyName(LPCTSTR lpszFirst, LPCTSTR lpszSecond)
{
    return lstrcmpiA(lpszFirst ? lpszFirst : "", lpszSecond ? lpszSecond : "") == 0;
}

BOOL VXIsValidWorkspaceKeyName(LPCTSTR lpszName)
{
    if (lpszName == nullptr || lpszName[0] == '\0' || strchr(lpszName, '\\') != nullptr)
        return FALSE;
    return !VXSameKeyName(lpszName, kVXMRURegListName) && !VXSameKeyName(lpszName, kVXMRUFileListName);
}

// Example with nMax 2: {"A","B","C"} plus "C" drops the lower "C", gives {"C","A","B"}, then cuts
// the tail to {"C","A"}. Find compares exactly, and an nMax of 0 or less empties the list.
void VXAddToMRUList(LPCTSTR lpszName, CStringList& list, int nMax)
{
    const CString strName = lpszName ? lpszName : "";
    if (POSITION pos = list.Find(strName))
        list.RemoveAt(pos);
    list.AddHead(strName);
    while (list.GetCount() > nMax && !list.IsEmpty())
        list.RemoveTail();
}

BOOL VXRemoveFromMRUList(LPCTSTR lpszName, CStringList& list)
{
    POSITION pos = list.Find(lpszName ? lpszName : "");
    if (!pos)
        return FALSE;
    list.RemoveAt(pos);
    return TRUE;
}

CString VXMRUValueName(int nIndex)
{
    CString strName;
    strName.Format("Workspace%d", nIndex);
    return strName;
}

CString VXMRUMenuText(int nNumber, LPCTSTR lpszName)
{
    CString strText;
    strText.Format("&%d %s", nNumber, lpszName ? lpszName : "");
    return strText;
}

// Example: with A to B and B to C, the first pass skips A to B because B to C still reads B, then
// takes B to C; the second pass takes A to B, giving {1, 0}.
std::vector<int> VXRenameWriteOrder(const std::vector<VXWorkspaceRename>& renames)
{
    const int nCount = (int)renames.size();
    std::vector<int> order;
    std::vector<bool> done((size_t)nCount, false);
    // Writing rename i overwrites key strNew: wait while a pending rename still reads that key.
    auto blocked = [&](int i) {
        for (int j = 0; j < nCount; ++j)
            if (j != i && !done[(size_t)j] && VXSameKeyName(renames[(size_t)j].strOld, renames[(size_t)i].strNew))
                return true;
        return false;
    };
    // Each pass takes every rename that no pending rename blocks; a pass that takes none ends the
    // loop.
    for (bool bProgress = true; bProgress;) {
        bProgress = false;
        for (int i = 0; i < nCount; ++i) {
            if (!done[(size_t)i] && !blocked(i)) {
                done[(size_t)i] = true;
                order.push_back(i);
                bProgress = true;
            }
        }
    }
    // Only renames in a cycle, such as A to B with B to A, are left here, and they follow in their
    // given order.
    for (int i = 0; i < nCount; ++i)
        if (!done[(size_t)i])
            order.push_back(i);
    return order;
}
