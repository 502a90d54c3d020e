// VXWorkspaceManagerEx: the list of recent workspaces in the registry and its items in a menu.
#include "workspace/VXWorkspaceManagerEx.h"

#include "classlib/win/WinApp.h"
#include "utility/VXRegistry.h"
#include "workspace/VXWorkspaceNames.h"

CString VXWorkspaceManagerEx::GetMRUKeyName()
{
    // A non-zero storage mode selects the registry list name; 0 selects the file list name.
    return m_nStorageMode != 0 ? kVXMRURegListName : kVXMRUFileListName;
}

CString VXWorkspaceManagerEx::GetMRUKeyPath()
{
    // The section name is joined to the key name with no separator added, so any separator must
    // already end m_strRegKey.
    if (!m_bAppRegistryMRU)
        return m_strRegKey + GetMRUKeyName();
    // The application's own section of that name: Software\<company>\<application>\<section>.
    CWinApp* pApp = AfxGetApp();
    // Without the application's registry key and profile name there is no path. The empty result
    // makes LoadMRU and SaveMRU fail.
    if (!pApp || !pApp->m_pszRegistryKey || !pApp->m_pszProfileName)
        return CString();
    CString strPath;
    strPath.Format("Software\\%s\\%s\\%s", pApp->m_pszRegistryKey, pApp->m_pszProfileName, (LPCTSTR)m_strRegKey);
    return strPath + GetMRUKeyName();
}

BOOL VXWorkspaceManagerEx::LoadMRU(CStringList& list)
{
    const CString strKey = GetMRUKeyPath();
    VXRegistry registry;
    // On failure the caller's list is left as it was.
    if (strKey.IsEmpty() || !registry.Connect(HKEY_CURRENT_USER) || !registry.Open(strKey, KEY_ALL_ACCESS))
        return FALSE;
    // Only value numbers 0 to m_nMaxMRU - 1 are read. Missing values are skipped, so the names
    // after a gap move up and the list has no holes. Names are appended to whatever the list
    // already holds.
    for (int i = 0; i < m_nMaxMRU; ++i) {
        CString strName;
        if (registry.GetStringValue(VXMRUValueName(i), strName))
            list.AddTail(strName);
    }
    return TRUE;
}

BOOL VXWorkspaceManagerEx::SaveMRU(const CStringList& list)
{
    const CString strKey = GetMRUKeyPath();
    VXRegistry registry;
    if (strKey.IsEmpty() || !registry.Connect(HKEY_CURRENT_USER))
        return FALSE;
    // Entries of a former, longer list must not come back: the key is made anew.
    registry.DeleteKey(strKey, FALSE);
    if (!registry.CreateKey(strKey))
        return FALSE;
    int nIndex = 0;
    // Names past m_nMaxMRU are not written, and the value numbers run from 0 with no gaps.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr && nIndex < m_nMaxMRU; ++nIndex)
        registry.SetStringValue(VXMRUValueName(nIndex), list.GetNext(pos));
    return TRUE;
}

void VXWorkspaceManagerEx::AddToMRU(LPCTSTR lpszName, CStringList& list)
{
    VXAddToMRUList(lpszName, list, m_nMaxMRU);
}

BOOL VXWorkspaceManagerEx::RemoveFromMRU(LPCTSTR lpszName)
{
    CStringList list;
    if (!LoadMRU(list))
        return FALSE;
    // When VXRemoveFromMRUList reports FALSE, the registry is not rewritten.
    if (!VXRemoveFromMRUList(lpszName, list))
        return FALSE;
    return SaveMRU(list);
}

void VXWorkspaceManagerEx::OnOpenMRU(UINT nID)
{
    CStringList list;
    if (!LoadMRU(list))
        return;
    // Command ids map to list positions from 0: ID_WORKSPACE_OPEN_FIRST + 2 opens the third name.
    // An id with no name at that position does nothing.
    POSITION pos = list.FindIndex((int)(nID - ID_WORKSPACE_OPEN_FIRST));
    if (pos == nullptr)
        return;
    const CString strName = list.GetAt(pos);
    OpenWorkspace(strName, FALSE);
}

void VXWorkspaceManagerEx::OnUpdateMRUList(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    // Only the item with the first id at the current position rebuilds the list. The placeholder
    // inserted below keeps that id, so the next update finds the place again.
    if (!pMenu || pMenu->GetMenuItemID((int)pCmdUI->m_nIndex) != ID_WORKSPACE_OPEN_FIRST)
        return;
    const UINT nPos = pCmdUI->m_nIndex;
    // Every item of the list's range at this position goes; the list is built anew there.
    for (;;) {
        const UINT nID = pMenu->GetMenuItemID((int)nPos);
        if (nID < ID_WORKSPACE_OPEN_FIRST || nID > ID_WORKSPACE_MANAGER)
            break;
        pMenu->DeleteMenu(nPos, MF_BYPOSITION);
    }
    CStringList list;
    if (!LoadMRU(list) || list.IsEmpty()) {
        CString strNone;
        strNone.LoadString(IDS_VXWS_NONE);
        pMenu->InsertMenu(nPos, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_WORKSPACE_OPEN_FIRST, strNone);
        // The menu's item count has changed, so the frame's upper bound must be updated for its
        // walk over the menu.
        pCmdUI->m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
        pCmdUI->m_bEnableChanged = TRUE;
        return;
    }
    UINT nID = ID_WORKSPACE_OPEN_FIRST;
    UINT nInsert = nPos;
    int nNumber = 1;
    // Menu numbers start at 1, command ids at ID_WORKSPACE_OPEN_FIRST, and positions at nPos, each
    // moving on by one per name.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr && nNumber <= m_nMaxMRU; ++nNumber, ++nID, ++nInsert) {
        const CString strName = list.GetNext(pos);
        UINT nFlags = MF_BYPOSITION | MF_STRING | MF_ENABLED;
        if (strName == m_strWorkspace)
            nFlags |= MF_CHECKED;
        pMenu->InsertMenu(nInsert, nFlags, nID, VXMRUMenuText(nNumber, strName));
    }
    if (list.GetCount() > m_nMaxMRU) {
        CString strMore;
        strMore.LoadString(IDS_VXWS_MORE);
        pMenu->InsertMenu(nInsert, MF_BYPOSITION | MF_STRING | MF_ENABLED, nID, strMore);
    }
    // The frame goes on after the items made here.
    pCmdUI->m_nIndex = nInsert - 1;
    pCmdUI->m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}
