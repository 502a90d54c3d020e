// VXControlBarInfo's tree form: one "Bar-<index>" node of a persistent tree, base values (the class
// library's record) and extended values (the framework's), then the extra state's own values.
#include "docking/VXControlBarInfo.h"

#include "docking/VXControlBarInfoEx.h"
#include "docking/VXDockState.h"
#include "utility/VXPersistentTree.h"

namespace {
// For example, IndexedName("Bar-%d", 2) gives "Bar-2", and IndexedName("Bar#%d", 0) gives "Bar#0".
CString IndexedName(LPCTSTR lpszFormat, int nIndex)
{
    CString strName;
    strName.Format(lpszFormat, nIndex);
    return strName;
}

LONG ReadLong(VXPersistentTreeNode* pNode, LPCTSTR lpszName, long lDefault)
{
    // lValue starts at the default, so the result is the default whenever the getter leaves it
    // unwritten.
    long lValue = lDefault;
    pNode->GetLongValue(lpszName, lValue, lDefault);
    return (LONG)lValue;
}

DWORD ReadDWord(VXPersistentTreeNode* pNode, LPCTSTR lpszName, DWORD dwDefault)
{
    DWORD dwValue = dwDefault;
    pNode->GetDWordValue(lpszName, dwValue, dwDefault);
    return dwValue;
}

BOOL ReadBool(VXPersistentTreeNode* pNode, LPCTSTR lpszName, BOOL bDefault)
{
    BOOL bValue = bDefault;
    pNode->GetBoolValue(lpszName, bValue, bDefault);
    return bValue;
}
}  // namespace

BOOL VXControlBarInfo::SaveStateToTree(VXPersistentNodePool* pPool, VXPersistentTreeNode* pParent, int nIndex)
{
    // No node is created for an empty docked dock bar, or when the parent or pool is missing.
    if (pParent == NULL || pPool == NULL || IsEmptyDockedDockBar())
        return FALSE;
    VXPersistentTreeNode* pNode = pPool->AddNode(IndexedName("Bar-%d", nIndex), pParent);
    ASSERT(pNode != NULL);
    if (pNode == NULL)
        return FALSE;
    // Base values, extended values and the extra state's values all go on the same node. They are
    // loaded back in the same order.
    SaveBaseValues(pPool, pNode);
    SaveExValues(pPool, pNode);
    if (m_pBarInfoEx)
        m_pBarInfoEx->SaveStateToTree(pPool, pNode);
    return TRUE;
}

BOOL VXControlBarInfo::SaveBaseValues(VXPersistentNodePool*, VXPersistentTreeNode* pNode)
{
    if (pNode == NULL)
        return FALSE;
    // Each key below is written only when it differs from the default LoadBaseValues uses. For
    // example, "Visible" is stored only as FALSE, and "XPos" only when it is not -1.
    pNode->SetIntValue("BarID", (int)m_nBarID);
    if (!m_bVisible)
        pNode->SetBoolValue("Visible", FALSE);
    // "Horz" and "Floating" are kept only for a floating bar. A docked bar loads them back as TRUE
    // and FALSE.
    if (m_bFloating) {
        pNode->SetBoolValue("Horz", m_bHorz);
        pNode->SetBoolValue("Floating", m_bFloating);
    }
    if (m_pointPos.x != -1)
        pNode->SetIntValue("XPos", m_pointPos.x);
    if (m_pointPos.y != -1)
        pNode->SetIntValue("YPos", m_pointPos.y);
    // 32767 is the default MRUWidth on load, so that value is left out.
    if (m_nMRUWidth != 32767)
        pNode->SetIntValue("MRUWidth", m_nMRUWidth);
    // The MRU dock and float places are stored only for a docking record. LoadBaseValues reads
    // them only when "Docking" is TRUE.
    if (m_bDocking) {
        pNode->SetBoolValue("Docking", m_bDocking);
        pNode->SetIntValue("MRUDockID", (int)m_uMRUDockID);
        pNode->SetIntValue("MRUDockLeftPos", m_rectMRUDockPos.left);
        pNode->SetIntValue("MRUDockTopPos", m_rectMRUDockPos.top);
        pNode->SetIntValue("MRUDockRightPos", m_rectMRUDockPos.right);
        pNode->SetIntValue("MRUDockBottomPos", m_rectMRUDockPos.bottom);
        pNode->SetIntValue("MRUFloatStyle", (int)m_dwMRUFloatStyle);
        pNode->SetIntValue("MRUFloatXPos", m_ptMRUFloatPos.x);
        pNode->SetIntValue("MRUFloatYPos", m_ptMRUFloatPos.y);
    }
    // A list of zero or one id is not stored and loads back empty. A list of three writes "Bars" =
    // 3 and "Bar#0" through "Bar#2".
    if (m_arrBarID.GetSize() > 1) {
        pNode->SetIntValue("Bars", (int)m_arrBarID.GetSize());
        for (int i = 0; i < m_arrBarID.GetSize(); ++i)
            pNode->SetIntValue(IndexedName("Bar#%d", i), (int)(UINT_PTR)m_arrBarID[i]);
    }
    return TRUE;
}

BOOL VXControlBarInfo::SaveExValues(VXPersistentNodePool*, VXPersistentTreeNode* pNode)
{
    if (pNode == NULL)
        return FALSE;
    // Unlike the base values, every extended value is always written.
    pNode->SetIntValue("Style", (int)m_dwStyle);
    pNode->SetIntValue("ExStyle", (int)m_dwExStyle);
    pNode->SetBoolValue("PrevFloating", m_bPrevFloating);
    pNode->SetBoolValue("MDIChild", m_bMDIChild);
    if (m_bMDIChild)
        pNode->SetBinaryValue("MDIChildWindowPlacement", reinterpret_cast<const BYTE*>(&m_wpMDIChild),
                              kPlacementBytes);
    // The share is stored as millionths text, the same as in the profile form.
    pNode->SetValue("PctWidth", ShareToText(m_fPctWidth));
    pNode->SetIntValue("MRUFloatCX", m_sizeMRUFloat.cx);
    pNode->SetIntValue("MRUFloatCY", m_sizeMRUFloat.cy);
    pNode->SetIntValue("MRUHorzDockCX", m_sizeMRUHorzDock.cx);
    pNode->SetIntValue("MRUHorzDockCY", m_sizeMRUHorzDock.cy);
    pNode->SetIntValue("MRUVertDockCX", m_sizeMRUVertDock.cx);
    pNode->SetIntValue("MRUVertDockCY", m_sizeMRUVertDock.cy);
    pNode->SetIntValue("MRUDockingState", (int)m_dwMRUDockingState);
    pNode->SetIntValue("DockingStyle", (int)m_dwDockStyle);
    pNode->SetIntValue("TypeID", (int)m_dwBarTypeID);
    pNode->SetValue("ClassName", m_strClassName);
    pNode->SetValue("WindowName", m_strWindowName);
    pNode->SetIntValue("ResourceID", (int)m_nResourceID);
    return TRUE;
}

BOOL VXControlBarInfo::LoadStateFromTree(VXPersistentTreeNode* pNode, VXDockState* pDockState)
{
    if (pNode == NULL)
        return FALSE;
    // A missing node or a refused bar count stops here, before the extended values or the extra
    // state are touched.
    if (!LoadBaseValues(pNode, pDockState))
        return FALSE;
    // The extended values are read before CreateBarInfoEx, so the manager sees this node's type id
    // and class name.
    LoadExValues(pNode);
    CreateBarInfoEx();
    if (m_pBarInfoEx)
        m_pBarInfoEx->LoadStateFromTree(pNode);
    return TRUE;
}

BOOL VXControlBarInfo::LoadBaseValues(VXPersistentTreeNode* pNode, VXDockState* pDockState)
{
    if (pNode == NULL)
        return FALSE;
    int nBarIDs = 0;
    // The count is checked before any field is assigned, so a refused node leaves the record
    // unchanged.
    pNode->GetIntValue("Bars", nBarIDs, 0);
    m_bDamaged = nBarIDs < 0 || nBarIDs > kMaxBarIDs;
    if (m_bDamaged) {
        TRACE("Warning: saved bar layout node %s names %d bars; refused\n", (LPCTSTR)pNode->GetName(), nBarIDs);
        return FALSE;
    }
    m_nBarID = ReadDWord(pNode, "BarID", 0);
    // Whether the record is a dock bar is not stored. It follows from the id falling between
    // AFX_IDW_DOCKBAR_TOP and AFX_IDW_DOCKBAR_FLOAT.
    m_bDockBar = m_nBarID >= AFX_IDW_DOCKBAR_TOP && m_nBarID <= AFX_IDW_DOCKBAR_FLOAT;
    m_bVisible = ReadBool(pNode, "Visible", TRUE);
    m_bHorz = ReadBool(pNode, "Horz", TRUE);
    m_bFloating = ReadBool(pNode, "Floating", FALSE);
    // -1 means no position, matching the keys SaveBaseValues leaves out.
    m_pointPos = CPoint(ReadLong(pNode, "XPos", -1), ReadLong(pNode, "YPos", -1));
    // Stored coordinates pass through the dock state only when one is given; otherwise they stay
    // as stored.
    if (pDockState)
        pDockState->ScalePoint(m_pointPos);
    m_nMRUWidth = (int)ReadDWord(pNode, "MRUWidth", 32767);
    m_bDocking = ReadBool(pNode, "Docking", FALSE);
    if (m_bDocking) {
        m_uMRUDockID = ReadDWord(pNode, "MRUDockID", 0);
        m_rectMRUDockPos = CRect(ReadLong(pNode, "MRUDockLeftPos", 0), ReadLong(pNode, "MRUDockTopPos", 0),
                                 ReadLong(pNode, "MRUDockRightPos", 0), ReadLong(pNode, "MRUDockBottomPos", 0));
        if (pDockState)
            pDockState->ScaleRectPos(m_rectMRUDockPos);
        m_dwMRUFloatStyle = ReadDWord(pNode, "MRUFloatStyle", 0);
        m_ptMRUFloatPos = CPoint(ReadLong(pNode, "MRUFloatXPos", 0), ReadLong(pNode, "MRUFloatYPos", 0));
        if (pDockState)
            pDockState->ScalePoint(m_ptMRUFloatPos);
    }
    // Ids from an earlier load are cleared first, so a node without "Bars" leaves the list empty.
    m_arrBarID.RemoveAll();
    for (int i = 0; i < nBarIDs; ++i)
        m_arrBarID.Add((void*)(UINT_PTR)(UINT)ReadLong(pNode, IndexedName("Bar#%d", i), 0));
    return TRUE;
}

BOOL VXControlBarInfo::LoadExValues(VXPersistentTreeNode* pNode)
{
    if (pNode == NULL)
        return FALSE;
    m_dwStyle = ReadDWord(pNode, "Style", 0);
    m_dwExStyle = ReadDWord(pNode, "ExStyle", 0);
    m_bPrevFloating = ReadBool(pNode, "PrevFloating", FALSE);
    m_bMDIChild = ReadBool(pNode, "MDIChild", FALSE);
    if (m_bMDIChild) {
        BYTE* pData = NULL;
        UINT nBytes = 0;
        // A result of 0 means the value was found. The buffer then belongs to this code and is
        // released with delete[] below.
        if (pNode->GetBinaryValue("MDIChildWindowPlacement", &pData, nBytes) == 0) {
            // A block of another size is no placement of ours.
            if (nBytes == kPlacementBytes)
                memcpy(&m_wpMDIChild, pData, kPlacementBytes);
            else
                TRACE("Warning: MDI child placement of %u bytes in node %s ignored\n", nBytes,
                      (LPCTSTR)pNode->GetName());
            delete[] pData;
        }
    }
    CString strShare;
    pNode->GetValue("PctWidth", strShare, "");
    m_fPctWidth = ShareFromText(strShare);
    m_sizeMRUFloat = CSize(ReadLong(pNode, "MRUFloatCX", 0), ReadLong(pNode, "MRUFloatCY", 0));
    m_sizeMRUHorzDock = CSize(ReadLong(pNode, "MRUHorzDockCX", 0), ReadLong(pNode, "MRUHorzDockCY", 0));
    m_sizeMRUVertDock = CSize(ReadLong(pNode, "MRUVertDockCX", 0), ReadLong(pNode, "MRUVertDockCY", 0));
    // Negative sizes and share are raised only after all of them are read.
    RaiseNegativeValues();
    // A missing key keeps the record's current value.
    m_dwMRUDockingState = ReadDWord(pNode, "MRUDockingState", m_dwMRUDockingState);
    m_dwDockStyle = ReadDWord(pNode, "DockingStyle", m_dwDockStyle);
    m_dwBarTypeID = ReadDWord(pNode, "TypeID", 0);
    pNode->GetValue("ClassName", m_strClassName, "");
    pNode->GetValue("WindowName", m_strWindowName, "");
    m_nResourceID = (UINT)ReadLong(pNode, "ResourceID", (long)m_nResourceID);
    return TRUE;
}
