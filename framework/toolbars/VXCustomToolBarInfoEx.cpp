// VXCustomToolBarInfoEx: the title and button list in the archive, profile and tree forms.
#include "toolbars/VXCustomToolBarInfoEx.h"

#include "utility/VXPersistentTree.h"

IMPLEMENT_DYNCREATE(VXCustomToolBarInfoEx, VXControlBarInfoEx)

namespace {

const char kTitle[] = "Title";
const char kButtons[] = "Buttons";
const char kNodeName[] = "ToolBarInfoEx";

}  // namespace

// Clears the list, then keeps a parsed list only when one was found. m_bHasButtons ends FALSE both
// when nothing was stored and when parsing fails, and SetBarInfoEx then leaves the bar's current
// buttons in place.
void VXCustomToolBarInfoEx::TakeBlob(const BYTE* pData, UINT nLength, BOOL bFound)
{
    // Cleared first, so records from an earlier load never carry into this one.
    m_buttonInfos.clear();
    m_bHasButtons = bFound && ParseButtonBlob(pData, nLength, m_buttonInfos);
    // Only a list that was stored but could not be parsed is traced; a missing list is silent.
    if (bFound && !m_bHasButtons)
        TRACE("Warning: a saved toolbar button list is damaged; the bar keeps its buttons.\n");
}

void VXCustomToolBarInfoEx::SerializeState(CArchive& ar, VXDockState*)
{
    if (ar.IsStoring()) {
        ar << m_strTitle;
        ar << static_cast<DWORD>(m_buttonInfos.size());
        for (const VXToolBarButtonInfo& info : m_buttonInfos) {
            ar << static_cast<DWORD>(info.nID);
            ar << static_cast<BYTE>(info.data.size());
            for (uint8_t by : info.data)
                ar << static_cast<BYTE>(by);
        }
        return;
    }
    ar >> m_strTitle;
    DWORD dwCount = 0;
    ar >> dwCount;
    // Each record reads at least 5 bytes: a count the data cannot hold ends at the archive's end.
    for (DWORD i = 0; i < dwCount; ++i) {
        VXToolBarButtonInfo info;
        DWORD dwID = 0;
        BYTE nLength = 0;
        ar >> dwID >> nLength;
        info.nID = dwID;
        info.data.resize(nLength);
        for (BYTE k = 0; k < nLength; ++k) {
            BYTE by = 0;
            ar >> by;
            info.data[k] = by;
        }
        m_buttonInfos.push_back(info);
    }
    // Reading always sets the flag, even for a count of zero, so an archived empty list empties
    // the bar when SetBarInfoEx applies it.
    m_bHasButtons = TRUE;
}

BOOL VXCustomToolBarInfoEx::SaveStateToProfile(LPCTSTR lpszSection)
{
    CWinApp* pApp = AfxGetApp();
    if (!m_strTitle.IsEmpty())
        pApp->WriteProfileString(lpszSection, kTitle, m_strTitle);
    std::vector<uint8_t> blob = BuildButtonBlob(m_buttonInfos);
    // The button list is written even when it is empty.
    pApp->WriteProfileBinary(lpszSection, kButtons, blob.data(), static_cast<UINT>(blob.size()));
    return TRUE;
}

BOOL VXCustomToolBarInfoEx::LoadStateFromProfile(LPCTSTR lpszSection, VXDockState*)
{
    CWinApp* pApp = AfxGetApp();
    // A missing title reads as empty, and SetBarInfoEx then keeps the window's current text.
    m_strTitle = pApp->GetProfileString(lpszSection, kTitle, "");
    LPBYTE pData = nullptr;
    UINT nLength = 0;
    // When the entry is found, GetProfileBinary allocates the buffer with new[]. It is freed
    // below, whatever TakeBlob made of it.
    const BOOL bFound = pApp->GetProfileBinary(lpszSection, kButtons, &pData, &nLength);
    TakeBlob(pData, nLength, bFound);
    delete[] pData;
    return TRUE;
}

BOOL VXCustomToolBarInfoEx::SaveStateToTree(VXPersistentNodePool* pPool, VXPersistentTreeNode* pNode)
{
    // The base record is written first. A failure there, or a null pool, stops before any child
    // node is added.
    if (!VXControlBarInfoEx::SaveStateToTree(pPool, pNode) || pPool == nullptr)
        return FALSE;
    VXPersistentTreeNode* pChild = pPool->AddNode(kNodeName, pNode);
    if (pChild == nullptr)
        return FALSE;
    pChild->SetValue(kTitle, m_strTitle, TRUE);
    std::vector<uint8_t> blob = BuildButtonBlob(m_buttonInfos);
    pChild->SetBinaryValue(kButtons, blob.data(), static_cast<UINT>(blob.size()), TRUE);
    return TRUE;
}

BOOL VXCustomToolBarInfoEx::LoadStateFromTree(VXPersistentTreeNode* pNode)
{
    if (!VXControlBarInfoEx::LoadStateFromTree(pNode))
        return FALSE;
    // With no child node there is no stored list. The flag is cleared so the bar keeps its
    // buttons, and FALSE is returned even though the base state loaded.
    VXPersistentTreeNode* pChild = pNode->FindChild(kNodeName);
    if (pChild == nullptr) {
        m_bHasButtons = FALSE;
        return FALSE;
    }
    pChild->GetValue(kTitle, m_strTitle, "");
    BYTE* pData = nullptr;
    UINT nLength = 0;
    // GetBinaryValue signals success with a zero return, unlike the BOOL that GetProfileBinary
    // returns.
    const BOOL bFound = pChild->GetBinaryValue(kButtons, &pData, nLength) == 0;
    TakeBlob(pData, nLength, bFound);
    delete[] pData;
    return TRUE;
}
