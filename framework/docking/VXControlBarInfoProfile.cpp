// VXControlBarInfo's profile form: one "<profile>-Bar<index>" section of the application's profile,
// the class library's keys first, then the framework's.
#include "docking/VXControlBarInfo.h"

#include "docking/VXControlBarInfoEx.h"
#include "docking/VXDockState.h"

namespace {
// Profile "Main" with index 3 gives the section "Main-Bar3". The framework's keys go into the same
// section that the class library's part writes, so one section holds the whole record.
const char kSection[] = "%s-Bar%d";

CString SectionName(LPCTSTR lpszProfileName, int nIndex)
{
    CString strSection;
    strSection.Format(kSection, lpszProfileName, nIndex);
    return strSection;
}

// The profile returns a UINT. Casting back to int returns a value written by WriteInt as a
// negative int, or a DWORD style above INT_MAX, to the same bits.
int ReadInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    return (int)AfxGetApp()->GetProfileInt(lpszSection, lpszEntry, nDefault);
}

void WriteInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    AfxGetApp()->WriteProfileInt(lpszSection, lpszEntry, nValue);
}
}  // namespace

BOOL VXControlBarInfo::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    // The class library's part decides whether the record is worth storing. When it declines (an
    // empty docked dock bar), none of the framework's keys are written, so no section appears.
    if (!CControlBarInfo::SaveState(lpszProfileName, nIndex))
        return FALSE;
    CString strSection = SectionName(lpszProfileName, nIndex);
    CWinApp* pApp = AfxGetApp();
    WriteInt(strSection, "Style", (int)m_dwStyle);
    WriteInt(strSection, "ExStyle", (int)m_dwExStyle);
    WriteInt(strSection, "PrevFloating", m_bPrevFloating);
    WriteInt(strSection, "MDIChild", m_bMDIChild);
    // The placement block is written only for an MDI child. LoadState reads it only when
    // "MDIChild" is set, so the two flags must stay paired.
    if (m_bMDIChild)
        pApp->WriteProfileBinary(strSection, "MDIChildWindowPlacement", reinterpret_cast<LPBYTE>(&m_wpMDIChild),
                                 kPlacementBytes);
    // The profile has no float entry, so the share is stored as text in millionths. For example,
    // 0.5 is written as "500000".
    pApp->WriteProfileString(strSection, "PctWidth", ShareToText(m_fPctWidth));
    WriteInt(strSection, "MRUFloatCX", m_sizeMRUFloat.cx);
    WriteInt(strSection, "MRUFloatCY", m_sizeMRUFloat.cy);
    WriteInt(strSection, "MRUHorzDockCX", m_sizeMRUHorzDock.cx);
    WriteInt(strSection, "MRUHorzDockCY", m_sizeMRUHorzDock.cy);
    WriteInt(strSection, "MRUVertDockCX", m_sizeMRUVertDock.cx);
    WriteInt(strSection, "MRUVertDockCY", m_sizeMRUVertDock.cy);
    // Styles and states are written as int bit patterns; ReadInt's cast to DWORD restores them
    // unchanged.
    WriteInt(strSection, "MRUDockingState", (int)m_dwMRUDockingState);
    WriteInt(strSection, "DockingStyle", (int)m_dwDockStyle);
    WriteInt(strSection, "TypeID", (int)m_dwBarTypeID);
    pApp->WriteProfileString(strSection, "ClassName", m_strClassName);
    pApp->WriteProfileString(strSection, "WindowName", m_strWindowName);
    WriteInt(strSection, "ResourceID", (int)m_nResourceID);
    // The extra state adds its own keys to this same section. Its result is ignored, so the record
    // counts as saved either way.
    if (m_pBarInfoEx)
        m_pBarInfoEx->SaveStateToProfile(strSection);
    return TRUE;
}

BOOL VXControlBarInfo::LoadState(LPCTSTR lpszProfileName, int nIndex, VXDockState* pDockState)
{
    CString strSection = SectionName(lpszProfileName, nIndex);
    CWinApp* pApp = AfxGetApp();
    // The class library's part reads every "Bar#<n>" the count names: a damaged count is refused first.
    int nBarIDs = ReadInt(strSection, "Bars", 0);
    // A count of 5000, or -1, marks the record damaged. The function then returns FALSE before the
    // class library's part reads any "Bar#<n>" key, and every field stays as it was.
    m_bDamaged = nBarIDs < 0 || nBarIDs > kMaxBarIDs;
    if (m_bDamaged) {
        TRACE("Warning: saved bar layout section %s names %d bars; refused\n", (LPCTSTR)strSection, nBarIDs);
        return FALSE;
    }
    // The class library's answer (whether the record names a bar) becomes the result. The
    // framework's keys below are read either way.
    BOOL bResult = CControlBarInfo::LoadState(lpszProfileName, nIndex, pDockState);

    m_dwStyle = (DWORD)ReadInt(strSection, "Style", 0);
    m_dwExStyle = (DWORD)ReadInt(strSection, "ExStyle", 0);
    // Absent keys give 0, the same as FALSE and no style.
    m_bPrevFloating = ReadInt(strSection, "PrevFloating", 0);
    m_bMDIChild = ReadInt(strSection, "MDIChild", 0);
    if (m_bMDIChild) {
        LPBYTE pData = NULL;
        UINT nBytes = 0;
        // GetProfileBinary hands back a buffer the caller must release with delete[]. It is freed
        // here whether or not the size matched.
        if (pApp->GetProfileBinary(strSection, "MDIChildWindowPlacement", &pData, &nBytes)) {
            // A block of another size is no placement of ours.
            if (nBytes == kPlacementBytes)
                memcpy(&m_wpMDIChild, pData, kPlacementBytes);
            else
                TRACE("Warning: MDI child placement of %u bytes in %s ignored\n", nBytes, (LPCTSTR)strSection);
            delete[] pData;
        }
    }
    // A missing "PctWidth" reads as "", which ShareFromText turns into a share of 0.
    m_fPctWidth = ShareFromText(pApp->GetProfileString(strSection, "PctWidth", ""));
    m_sizeMRUFloat.cx = ReadInt(strSection, "MRUFloatCX", 0);
    m_sizeMRUFloat.cy = ReadInt(strSection, "MRUFloatCY", 0);
    m_sizeMRUHorzDock.cx = ReadInt(strSection, "MRUHorzDockCX", 0);
    m_sizeMRUHorzDock.cy = ReadInt(strSection, "MRUHorzDockCY", 0);
    m_sizeMRUVertDock.cx = ReadInt(strSection, "MRUVertDockCX", 0);
    m_sizeMRUVertDock.cy = ReadInt(strSection, "MRUVertDockCY", 0);
    // The negative sizes and share are raised only after all of them are read, so a damaged entry
    // such as "MRUFloatCX" = -20 ends up as 0.
    RaiseNegativeValues();
    // Passing the current value as the default means a missing key keeps what the record already
    // held, rather than zeroing it.
    m_dwMRUDockingState = (DWORD)ReadInt(strSection, "MRUDockingState", (int)m_dwMRUDockingState);
    m_dwDockStyle = (DWORD)ReadInt(strSection, "DockingStyle", (int)m_dwDockStyle);
    m_dwBarTypeID = (DWORD)ReadInt(strSection, "TypeID", 0);
    m_strClassName = pApp->GetProfileString(strSection, "ClassName", "");
    m_strWindowName = pApp->GetProfileString(strSection, "WindowName", "");
    m_nResourceID = (UINT)ReadInt(strSection, "ResourceID", (int)m_nResourceID);

    // The manager receives the record only after the type id and class name are read, so it can
    // choose the extra state from them.
    CreateBarInfoEx();
    // There is no extra state when the manager supplies none.
    if (m_pBarInfoEx)
        m_pBarInfoEx->LoadStateFromProfile(strSection, pDockState);
    return bResult;
}
