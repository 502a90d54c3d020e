// CControlBarInfo and CDockState: bar layout records and their profile form.
#include "classlib/win/DockState.h"

#include "classlib/win/WinApp.h"

IMPLEMENT_SERIAL(CDockState, CObject, 0)

namespace {
// Each profile gets one summary section and one numbered section per bar record.
const char kSummary[] = "%s-Summary";
const char kSection[] = "%s-Bar%d";

int ProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    return (int)AfxGetApp()->GetProfileInt(lpszSection, lpszEntry, nDefault);
}

void WriteIntUnless(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue, int nDefault)
{
    // A value equal to its default is not written. LoadState reads with the same defaults, so the
    // value comes back unchanged.
    if (nValue != nDefault)
        AfxGetApp()->WriteProfileInt(lpszSection, lpszEntry, nValue);
}
}  // namespace

// These defaults match the ones SaveState skips and LoadState falls back to, so a default field
// costs nothing in the profile.
CControlBarInfo::CControlBarInfo()
    : m_nBarID(0), m_bVisible(TRUE), m_bFloating(FALSE), m_bHorz(TRUE), m_bDockBar(FALSE), m_pointPos(-1, -1),
      m_nMRUWidth(32767), m_bDocking(FALSE), m_uMRUDockID(0), m_rectMRUDockPos(0, 0, 0, 0), m_dwMRUFloatStyle(0),
      m_ptMRUFloatPos(0, 0), m_pBar(nullptr)
{
}

BOOL CControlBarInfo::SaveState(LPCTSTR lpszProfileName, int nIndex)
{
    CString strSection;
    strSection.Format(kSection, lpszProfileName, nIndex);
    CWinApp* pApp = AfxGetApp();
    pApp->WriteProfileString(strSection, NULL, NULL);  // an earlier, longer record leaves nothing behind
    // An empty docked dock bar is not worth a record.
    if (m_bDockBar && m_bVisible && !m_bFloating && m_pointPos == CPoint(-1, -1) && m_arrBarID.GetSize() <= 1)
        return FALSE;
    pApp->WriteProfileInt(strSection, "BarID", (int)m_nBarID);
    WriteIntUnless(strSection, "Visible", m_bVisible, TRUE);
    // Horz and Floating are written only for floating bars. For docked bars LoadState falls back
    // to TRUE and FALSE.
    if (m_bFloating) {
        pApp->WriteProfileInt(strSection, "Horz", m_bHorz);
        pApp->WriteProfileInt(strSection, "Floating", m_bFloating);
    }
    WriteIntUnless(strSection, "XPos", m_pointPos.x, -1);
    WriteIntUnless(strSection, "YPos", m_pointPos.y, -1);
    WriteIntUnless(strSection, "MRUWidth", m_nMRUWidth, 32767);
    // The whole MRU group is written only when m_bDocking is set, and LoadState reads it under the
    // same condition.
    if (m_bDocking) {
        pApp->WriteProfileInt(strSection, "Docking", m_bDocking);
        pApp->WriteProfileInt(strSection, "MRUDockID", (int)m_uMRUDockID);
        pApp->WriteProfileInt(strSection, "MRUDockLeftPos", m_rectMRUDockPos.left);
        pApp->WriteProfileInt(strSection, "MRUDockTopPos", m_rectMRUDockPos.top);
        pApp->WriteProfileInt(strSection, "MRUDockRightPos", m_rectMRUDockPos.right);
        pApp->WriteProfileInt(strSection, "MRUDockBottomPos", m_rectMRUDockPos.bottom);
        pApp->WriteProfileInt(strSection, "MRUFloatStyle", (int)m_dwMRUFloatStyle);
        pApp->WriteProfileInt(strSection, "MRUFloatXPos", m_ptMRUFloatPos.x);
        pApp->WriteProfileInt(strSection, "MRUFloatYPos", m_ptMRUFloatPos.y);
    }
    // The ids are written only when there is more than one entry, and they go out as plain ints.
    if (m_arrBarID.GetSize() > 1) {
        pApp->WriteProfileInt(strSection, "Bars", (int)m_arrBarID.GetSize());
        for (int i = 0; i < m_arrBarID.GetSize(); ++i) {
            CString strEntry;
            strEntry.Format("Bar#%d", i);
            pApp->WriteProfileInt(strSection, strEntry, (int)(UINT_PTR)m_arrBarID[i]);
        }
    }
    return TRUE;
}

BOOL CControlBarInfo::LoadState(LPCTSTR lpszProfileName, int nIndex, CDockState* pDockState)
{
    CString strSection;
    strSection.Format(kSection, lpszProfileName, nIndex);
    m_nBarID = (UINT)ProfileInt(strSection, "BarID", 0);
    // Whether the record is a dock bar is worked out from the id range and is not stored.
    m_bDockBar = m_nBarID >= AFX_IDW_DOCKBAR_TOP && m_nBarID <= AFX_IDW_DOCKBAR_FLOAT;
    m_bVisible = ProfileInt(strSection, "Visible", TRUE);
    m_bHorz = ProfileInt(strSection, "Horz", TRUE);
    m_bFloating = ProfileInt(strSection, "Floating", FALSE);
    m_pointPos = CPoint(ProfileInt(strSection, "XPos", -1), ProfileInt(strSection, "YPos", -1));
    // A point still at (-1,-1) means no position, and ScalePoint leaves it untouched.
    if (pDockState)
        pDockState->ScalePoint(m_pointPos);
    m_nMRUWidth = ProfileInt(strSection, "MRUWidth", 32767);
    m_bDocking = ProfileInt(strSection, "Docking", 0);
    if (m_bDocking) {
        m_uMRUDockID = (UINT)ProfileInt(strSection, "MRUDockID", 0);
        m_rectMRUDockPos = CRect(ProfileInt(strSection, "MRUDockLeftPos", 0), ProfileInt(strSection, "MRUDockTopPos", 0),
                                 ProfileInt(strSection, "MRUDockRightPos", 0),
                                 ProfileInt(strSection, "MRUDockBottomPos", 0));
        if (pDockState)
            pDockState->ScaleRectPos(m_rectMRUDockPos);
        m_dwMRUFloatStyle = (DWORD)ProfileInt(strSection, "MRUFloatStyle", 0);
        m_ptMRUFloatPos = CPoint(ProfileInt(strSection, "MRUFloatXPos", 0), ProfileInt(strSection, "MRUFloatYPos", 0));
        if (pDockState)
            pDockState->ScalePoint(m_ptMRUFloatPos);
    }
    int nBars = ProfileInt(strSection, "Bars", 0);
    m_arrBarID.RemoveAll();
    for (int i = 0; i < nBars; ++i) {
        CString strEntry;
        strEntry.Format("Bar#%d", i);
        m_arrBarID.Add((void*)(UINT_PTR)ProfileInt(strSection, strEntry, 0));
    }
    // A record without a BarID counts as missing.
    return m_nBarID != 0;
}

CDockState::CDockState() : m_dwVersion(2), m_bScaling(FALSE), m_rectDevice(0, 0, 0, 0), m_rectClip(0, 0, 0, 0), m_sizeDevice(0, 0) {}

CDockState::~CDockState()
{
    Clear();
}

void CDockState::Clear()
{
    for (int i = 0; i < m_arrBarInfo.GetSize(); ++i)
        delete static_cast<CControlBarInfo*>(m_arrBarInfo[i]);
    m_arrBarInfo.RemoveAll();
}

CSize CDockState::GetScreenSize()
{
    return CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
}

void CDockState::SetScreenSize(CSize& size)
{
    m_sizeDevice = size;
    CSize sizeNow = GetScreenSize();
    // Scaling is switched on only when a saved size exists (both sides positive) and differs from
    // the current screen.
    m_bScaling = size.cx > 0 && size.cy > 0 && size != sizeNow;
    m_rectDevice = CRect(0, 0, sizeNow.cx, sizeNow.cy);
    // The clip rectangle stops 8 pixels short of the right and bottom screen edges.
    m_rectClip = CRect(0, 0, sizeNow.cx - 8, sizeNow.cy - 8);
}

void CDockState::ScalePoint(CPoint& pt)
{
    if (!m_bScaling || pt == CPoint(-1, -1))
        return;
    CSize sizeNow = GetScreenSize();
    // Worked example: saved 1024x768, current 1280x1024. The point (1020,760) becomes (1275,1013),
    // and x is then clipped to 1272.
    pt.x = ::MulDiv(pt.x, sizeNow.cx, m_sizeDevice.cx);
    pt.y = ::MulDiv(pt.y, sizeNow.cy, m_sizeDevice.cy);
    // Kept on the screen.
    pt.x = std::max((LONG)0, std::min(pt.x, m_rectClip.right));
    pt.y = std::max((LONG)0, std::min(pt.y, m_rectClip.bottom));
}

void CDockState::ScaleRectPos(CRect& rect)
{
    CPoint pt = rect.TopLeft();
    CPoint ptOld = pt;
    ScalePoint(pt);
    // Only the top-left corner is scaled. The rectangle is moved there and keeps its size.
    rect.OffsetRect(pt - ptOld);
}

void CDockState::SaveState(LPCTSTR lpszProfileName)
{
    int nIndex = 0;
    for (int i = 0; i < m_arrBarInfo.GetSize(); ++i) {
        auto* pInfo = static_cast<CControlBarInfo*>(m_arrBarInfo[i]);
        // nIndex counts only the records actually written, and that count goes into the summary as
        // Bars.
        if (pInfo->SaveState(lpszProfileName, nIndex))
            ++nIndex;
    }
    CString strSection;
    strSection.Format(kSummary, lpszProfileName);
    CWinApp* pApp = AfxGetApp();
    pApp->WriteProfileInt(strSection, "Bars", nIndex);
    CSize size = GetScreenSize();
    pApp->WriteProfileInt(strSection, "ScreenCX", size.cx);
    pApp->WriteProfileInt(strSection, "ScreenCY", size.cy);
}

void CDockState::LoadState(LPCTSTR lpszProfileName)
{
    Clear();
    CString strSection;
    strSection.Format(kSummary, lpszProfileName);
    int nBars = ProfileInt(strSection, "Bars", 0);
    CSize size(ProfileInt(strSection, "ScreenCX", 0), ProfileInt(strSection, "ScreenCY", 0));
    // Must run before the records are loaded, because each CControlBarInfo::LoadState scales its
    // positions through this object.
    SetScreenSize(size);
    for (int i = 0; i < nBars; ++i) {
        auto* pInfo = new CControlBarInfo;
        m_arrBarInfo.Add(pInfo);
        pInfo->LoadState(lpszProfileName, i, this);
    }
}
