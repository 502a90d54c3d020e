// Profile settings of the application (under its registry key, or in its INI file) and the recent-file list.
#include "classlib/win/WinApp.h"

#include "classlib/win/FileIdentity.h"
#include "classlib/win/Menu.h"
#include "classlib/win/ProfileFileMark.h"

#include <memory>
#include <vector>

// Deletes a key with everything under it, depth first, because RegDeleteKey only removes a key
// that has no sub-keys. It returns the open error when the key cannot be opened
// (ERROR_FILE_NOT_FOUND for a missing key); otherwise it returns the result of the final
// RegDeleteKey.
LONG AfxDelRegTreeHelper(HKEY hParentKey, const CString& strKeyName)
{
    HKEY hKey;
    LONG lResult = ::RegOpenKeyEx(hParentKey, strKeyName, 0, KEY_ALL_ACCESS, &hKey);
    if (lResult != ERROR_SUCCESS)
        return lResult;
    char subKey[MAX_PATH + 1];
    // Deleting while enumerating: always take the first sub-key until none is left.
    while (::RegEnumKey(hKey, 0, subKey, sizeof subKey) == ERROR_SUCCESS) {
        // When a sub-tree fails, the loop stops and that error is not returned as such. The result
        // is whatever the final RegDeleteKey gives for a key that still has sub-keys.
        lResult = AfxDelRegTreeHelper(hKey, CString(subKey));
        if (lResult != ERROR_SUCCESS)
            break;
    }
    ::RegCloseKey(hKey);
    return ::RegDeleteKey(hParentKey, strKeyName);
}

// Moves every Get/WriteProfile* call from the INI file to the registry, since each of them
// branches on m_pszRegistryKey. Settings then live under HKEY_CURRENT_USER\Software\<registry
// key>\<profile name>\<section>.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    ASSERT(lpszRegistryKey != nullptr);
    m_strRegistryKey = lpszRegistryKey;
    // m_pszRegistryKey and m_pszProfileName point into the member strings, so those strings must
    // not be changed while the pointers are in use.
    m_pszRegistryKey = m_strRegistryKey;
    // The profile name becomes the application's sub-key.
    m_strProfileName = m_pszAppName ? m_pszAppName : "";
    m_pszProfileName = m_strProfileName;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    // The resource string is read into 256 bytes, so a longer string comes back cut short. A
    // missing resource leaves the buffer zero-filled, which makes the key empty.
    char key[256] = {};
    ::LoadString(AfxGetResourceHandle(), nIDRegistryKey, key, sizeof key);
    SetRegistryKey(key);
}

// Opens or creates the application's key and returns it open; the caller must close a non-null
// result. The result is NULL when no registry key or profile name is set. The Software and
// registry-key handles are closed here on every path.
HKEY CWinApp::GetAppRegistryKey()
{
    if (!m_pszRegistryKey || !m_pszProfileName)
        return NULL;
    HKEY hAppKey = NULL, hSoftKey = NULL, hCompanyKey = NULL;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_WRITE | KEY_READ, &hSoftKey) == ERROR_SUCCESS) {
        DWORD dw;
        if (::RegCreateKeyEx(hSoftKey, m_pszRegistryKey, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, NULL,
                             &hCompanyKey, &dw) == ERROR_SUCCESS) {
            ::RegCreateKeyEx(hCompanyKey, m_pszProfileName, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                             NULL, &hAppKey, &dw);
        }
    }
    if (hSoftKey)
        ::RegCloseKey(hSoftKey);
    if (hCompanyKey)
        ::RegCloseKey(hCompanyKey);
    return hAppKey;
}

HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection)
{
    ASSERT(lpszSection != nullptr);
    HKEY hSectionKey = NULL;
    HKEY hAppKey = GetAppRegistryKey();
    if (!hAppKey)
        return NULL;
    // RegCreateKeyEx creates the section even when the caller only reads, so reading a setting can
    // leave an empty section behind.
    DWORD dw;
    ::RegCreateKeyEx(hAppKey, lpszSection, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, NULL, &hSectionKey,
                     &dw);
    ::RegCloseKey(hAppKey);
    return hSectionKey;
}

// In the registry only a REG_DWORD of exactly 4 bytes counts. A missing key, a missing value or
// any other type gives nDefault.
UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    ASSERT(lpszSection && lpszEntry);
    if (m_pszRegistryKey) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (!hSecKey)
            return (UINT)nDefault;
        DWORD dwValue = 0, dwType = 0, dwCount = sizeof(DWORD);
        // dwCount goes in as the buffer size and comes back as the value's size. A larger value
        // fails the query, so the default is returned.
        LONG lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, reinterpret_cast<LPBYTE>(&dwValue), &dwCount);
        ::RegCloseKey(hSecKey);
        if (lResult == ERROR_SUCCESS && dwType == REG_DWORD && dwCount == sizeof(DWORD))
            return (UINT)dwValue;
        return (UINT)nDefault;
    }
    // Every INI read or write first strips a UTF-8 mark from the file.
    AfxRemoveProfileFileMark(m_pszProfileName);
    return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    ASSERT(lpszSection && lpszEntry);
    if (m_pszRegistryKey) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (!hSecKey)
            return FALSE;
        // A negative value keeps its bits. -1 is stored as 0xFFFFFFFF, and GetProfileInt returns
        // it as UINT 4294967295, which casts back to -1.
        DWORD dwValue = (DWORD)nValue;
        LONG lResult = ::RegSetValueEx(hSecKey, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                                       sizeof dwValue);
        ::RegCloseKey(hSecKey);
        return lResult == ERROR_SUCCESS;
    }
    char text[16];
    // Signed decimal text; the longest int, "-2147483648", is 11 characters and fits in 16.
    wsprintf(text, "%d", nValue);
    AfxRemoveProfileFileMark(m_pszProfileName);
    return ::WritePrivateProfileString(lpszSection, lpszEntry, text, m_pszProfileName);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    ASSERT(lpszSection && lpszEntry);
    // A null default becomes "", so neither branch builds a CString from null.
    if (!lpszDefault)
        lpszDefault = "";
    if (m_pszRegistryKey) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (!hSecKey)
            return CString(lpszDefault);
        DWORD dwType = 0, dwCount = 0;
        // The first query only asks for the type and size. Only REG_SZ counts; other string types
        // give the default.
        LONG lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, NULL, &dwCount);
        CString strValue;
        if (lResult == ERROR_SUCCESS && dwType == REG_SZ) {
            // The buffer is one char larger than reported and zero-filled, so the text ends in
            // '\0' even when it was stored without one.
            std::vector<char> buffer(dwCount + 1, '\0');
            lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, reinterpret_cast<LPBYTE>(buffer.data()),
                                        &dwCount);
            strValue = buffer.data();
        } else {
            lResult = ERROR_FILE_NOT_FOUND;
        }
        ::RegCloseKey(hSecKey);
        return lResult == ERROR_SUCCESS ? strValue : CString(lpszDefault);
    }
    AfxRemoveProfileFileMark(m_pszProfileName);
    // Grow the buffer until the value fits: a long value must not come back cut short.
    for (DWORD nSize = 256;; nSize *= 2) {
        std::vector<char> buffer(nSize, '\0');
        DWORD nLen = ::GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault, buffer.data(), nSize,
                                               m_pszProfileName);
        // When the value was cut, GetPrivateProfileString returns nSize - 1, so any shorter length
        // means it fit. Example: a 300-char value in 256 bytes returns 255, and the loop retries
        // with 512. Growth stops at 1 MiB, and whatever fits there is returned.
        if (nLen < nSize - 1 || nSize >= (1u << 20))
            return CString(buffer.data());
    }
}

// The INI conventions hold in the registry too. A null entry deletes the whole section with its
// sub-keys, and a null value deletes one entry. A section or entry that is already missing counts
// as success.
BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    ASSERT(lpszSection != nullptr);
    if (m_pszRegistryKey) {
        if (!lpszEntry) {
            HKEY hAppKey = GetAppRegistryKey();
            if (!hAppKey)
                return FALSE;
            LONG lResult = AfxDelRegTreeHelper(hAppKey, CString(lpszSection));
            ::RegCloseKey(hAppKey);
            return lResult == ERROR_SUCCESS || lResult == ERROR_FILE_NOT_FOUND;
        }
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (!hSecKey)
            return FALSE;
        LONG lResult;
        if (!lpszValue) {
            lResult = ::RegDeleteValue(hSecKey, lpszEntry);
            if (lResult == ERROR_FILE_NOT_FOUND)
                lResult = ERROR_SUCCESS;
        } else {
            // The size includes the terminating '\0', so "abc" is stored as 4 bytes.
            lResult = ::RegSetValueEx(hSecKey, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                      (DWORD)(lstrlen(lpszValue) + 1));
        }
        ::RegCloseKey(hSecKey);
        return lResult == ERROR_SUCCESS;
    }
    AfxRemoveProfileFileMark(m_pszProfileName);
    return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

// On success *ppData is a new[] array that the caller must delete[]. On failure it is null and
// *pBytes is 0.
BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    ASSERT(lpszSection && lpszEntry && ppData && pBytes);
    *ppData = nullptr;
    *pBytes = 0;
    if (m_pszRegistryKey) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (!hSecKey)
            return FALSE;
        DWORD dwType = 0, dwCount = 0;
        LONG lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, NULL, &dwCount);
        if (lResult == ERROR_SUCCESS && dwType == REG_BINARY) {
            *ppData = new BYTE[dwCount ? dwCount : 1];
            lResult = ::RegQueryValueEx(hSecKey, lpszEntry, NULL, &dwType, *ppData, &dwCount);
            *pBytes = dwCount;
        } else {
            lResult = ERROR_FILE_NOT_FOUND;
        }
        ::RegCloseKey(hSecKey);
        if (lResult != ERROR_SUCCESS) {
            delete[] *ppData;
            *ppData = nullptr;
            *pBytes = 0;
            return FALSE;
        }
        return TRUE;
    }
    // In an INI file each byte is two letters 'A' + nibble, low nibble first.
    CString str = GetProfileString(lpszSection, lpszEntry, NULL);
    int nLen = str.GetLength();
    // In the INI branch an empty value gives FALSE, including one that WriteProfileBinary wrote
    // from zero bytes.
    if (nLen == 0 || (nLen % 2) != 0)
        return FALSE;
    for (int i = 0; i < nLen; i++) {
        if (str[i] < 'A' || str[i] > 'P')
            return FALSE;  // not written by WriteProfileBinary: refuse rather than return garbage
    }
    *pBytes = (UINT)nLen / 2;
    *ppData = new BYTE[*pBytes];
    for (UINT i = 0; i < *pBytes; i++)
        (*ppData)[i] = (BYTE)(((str[2 * i + 1] - 'A') << 4) | (str[2 * i] - 'A'));
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    ASSERT(lpszSection && lpszEntry);
    if (m_pszRegistryKey) {
        HKEY hSecKey = GetSectionKey(lpszSection);
        if (!hSecKey)
            return FALSE;
        LONG lResult = ::RegSetValueEx(hSecKey, lpszEntry, 0, REG_BINARY, pData, nBytes);
        ::RegCloseKey(hSecKey);
        return lResult == ERROR_SUCCESS;
    }
    // Byte 0x3C becomes "MD": the low nibble 12 gives 'M' and the high nibble 3 gives 'D'. The
    // zero-filled extra byte ends the text.
    std::vector<char> text(nBytes * 2 + 1, '\0');
    for (UINT i = 0; i < nBytes; i++) {
        text[i * 2] = (char)((pData[i] & 0x0F) + 'A');
        text[i * 2 + 1] = (char)(((pData[i] >> 4) & 0x0F) + 'A');
    }
    // With no registry key this reaches the INI branch of WriteProfileString, which also strips
    // the file's mark.
    return WriteProfileString(lpszSection, lpszEntry, text.data());
}

// ---- recent-file list ----

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nStart(nStart),
      m_nMaxDisplayLength(nMaxDispLen), m_nSize(nSize)
{
    ASSERT(nSize > 0);
    // Index 0 is the most recent file, and an empty string marks a free slot.
    m_arrNames = new CString[nSize];
}

CRecentFileList::~CRecentFileList()
{
    delete[] m_arrNames;
}

static CString FullPath(LPCTSTR lpszPath)
{
    char full[MAX_PATH];
    LPSTR filePart = nullptr;
    DWORD n = ::GetFullPathName(lpszPath, MAX_PATH, full, &filePart);
    // A failure, or a full path of MAX_PATH characters or more, keeps the name as given.
    if (n == 0 || n >= MAX_PATH)
        return CString(lpszPath);
    return CString(full);
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    ASSERT(lpszPathName != nullptr);
    CString strName = FullPath(lpszPathName);
    int iMRU;
    // One file under another of its names moves up; two files whose names differ only in case are two.
    for (iMRU = 0; iMRU < m_nSize - 1; iMRU++) {
        // The search stops before the last slot, so a match there is not found, but the shift
        // overwrites that slot anyway. With 4 slots and the file in slot 2, slots 0 and 1 move
        // down to 1 and 2, and the file lands in 0. Without a match every entry moves down and the
        // last is dropped.
        if (!m_arrNames[iMRU].IsEmpty() && AfxComparePath(m_arrNames[iMRU], strName))
            break;
    }
    for (; iMRU > 0; iMRU--)
        m_arrNames[iMRU] = m_arrNames[iMRU - 1];
    m_arrNames[0] = strName;
}

// Entries after nIndex move up one and the last slot is emptied, so no gap stays behind.
void CRecentFileList::Remove(int nIndex)
{
    ASSERT(nIndex >= 0 && nIndex < m_nSize);
    if (nIndex < 0 || nIndex >= m_nSize)
        return;
    for (int iMRU = nIndex; iMRU < m_nSize - 1; iMRU++)
        m_arrNames[iMRU] = m_arrNames[iMRU + 1];
    m_arrNames[m_nSize - 1] = "";
}

// FALSE for an index out of range or an empty slot, which UpdateMenu takes as the end of the list.
// nCurDir is the length of lpszCurDir.
BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                     BOOL bAtLeastName) const
{
    if (nIndex < 0 || nIndex >= m_nSize || m_arrNames[nIndex].IsEmpty())
        return FALSE;
    strName = m_arrNames[nIndex];
    // A file in the current folder shows without its folder.
    if (lpszCurDir && nCurDir > 0 && strName.GetLength() > nCurDir &&
        strName.Left(nCurDir).CompareNoCase(CString(lpszCurDir).Left(nCurDir)) == 0 && strName[nCurDir] == '\\' &&
        strName.Mid(nCurDir + 1).Find('\\') < 0) {
        strName = strName.Mid(nCurDir + 1);
    }
    if (m_nMaxDisplayLength > 0 && strName.GetLength() > m_nMaxDisplayLength) {
        // Keep the root and the file name: "C:\...\name".
        int nSlash = strName.ReverseFind('\\');
        CString strFile = nSlash >= 0 ? strName.Mid(nSlash + 1) : strName;
        int nFirst = strName.Find('\\');
        CString strRoot = nFirst >= 0 ? strName.Left(nFirst + 1) : CString();
        // The 4 counts "...\". With a limit of 20, C:\Users\me\Documents\report.txt (32 chars)
        // gives 3 + 4 + 10 = 17, so it shows as C:\...\report.txt. Otherwise the file name alone
        // is shown (even when longer than the limit) or, without bAtLeastName, the path cut at the
        // limit.
        if (strRoot.GetLength() + 4 + strFile.GetLength() <= m_nMaxDisplayLength && !strRoot.IsEmpty())
            strName = strRoot + "...\\" + strFile;
        else if (bAtLeastName)
            strName = strFile;
        else
            strName = strName.Left(m_nMaxDisplayLength);
    }
    // A menu shows '&' only when doubled.
    strName.Replace("&", "&&");
    return TRUE;
}

// pCmdUI points at the first MRU item. m_strOriginal keeps that item's text from the first call,
// so it can be restored when the list is empty.
void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (!pMenu)
        return;
    if (m_strOriginal.IsEmpty())
        pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);

    if (m_arrNames[0].IsEmpty()) {
        // A list emptied since the last update leaves one placeholder item, not one per former file.
        for (int iMRU = 0; iMRU < m_nSize; iMRU++)
            if (ID_FILE_MRU_FILE1 + (UINT)iMRU != pCmdUI->m_nID)
                pMenu->DeleteMenu(ID_FILE_MRU_FILE1 + (UINT)iMRU, MF_BYCOMMAND);
        // Items were deleted, so the caller's loop bound is taken again from the menu.
        pCmdUI->m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
        if (!m_strOriginal.IsEmpty())
            pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }

    // Removes every slot's item by command ID, the placeholder included, before the current names
    // are inserted at the same position.
    for (int iMRU = 0; iMRU < m_nSize; iMRU++)
        pMenu->DeleteMenu(pCmdUI->m_nID + (UINT)iMRU, MF_BYCOMMAND);

    char curDir[MAX_PATH + 1] = {};
    int nCurDir = (int)::GetCurrentDirectory(MAX_PATH, curDir);
    for (int iMRU = 0; iMRU < m_nSize; iMRU++) {
        CString strName;
        if (!GetDisplayName(strName, iMRU, curDir, nCurDir))
            break;
        CString strText;
        // Only entries 1 to 9 get an access key. "&10" would make '1' the key, so from 10 on the
        // number is plain.
        if (iMRU < 9)
            strText.Format("&%d %s", iMRU + 1, (LPCTSTR)strName);
        else
            strText.Format("%d %s", iMRU + 1, (LPCTSTR)strName);
        // Each insertion advances m_nIndex. The loop ends at the first empty slot, so files after
        // a gap are not shown.
        pMenu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID + (UINT)iMRU, strText);
    }
    // The caller's loop continues after the inserted items.
    pCmdUI->m_nIndex--;
    pCmdUI->m_nIndexMax = (UINT)pMenu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    for (int iMRU = 0; iMRU < m_nSize; iMRU++) {
        CString strEntry;
        // The entry name is the format with the 1-based slot number, so a format "File%d" gives
        // File1 for slot 0. A missing entry leaves the slot empty.
        strEntry.Format(m_strEntryFormat, iMRU + 1);
        m_arrNames[iMRU] = pApp->GetProfileString(m_strSectionName, strEntry, "");
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* pApp = AfxGetApp();
    // Entries of a longer list written earlier must not linger.
    pApp->WriteProfileString(m_strSectionName, NULL, NULL);
    for (int iMRU = 0; iMRU < m_nSize; iMRU++) {
        // An empty slot is skipped but its number is not reused, so a gap read back by ReadList is
        // still a gap.
        if (m_arrNames[iMRU].IsEmpty())
            continue;
        CString strEntry;
        strEntry.Format(m_strEntryFormat, iMRU + 1);
        pApp->WriteProfileString(m_strSectionName, strEntry, m_arrNames[iMRU]);
    }
}
