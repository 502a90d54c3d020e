// VXControlBarInfo: construction, the share text and the archive form of a record.
#include "docking/VXControlBarInfo.h"

#include "docking/VXControlBarInfoEx.h"
#include "docking/VXControlBarManager.h"
#include "docking/VXDockState.h"

#include <climits>
#include <cstdlib>
#include <cstring>

// The placement is stored as raw bytes, so its size must match the stored record.
static_assert(sizeof(WINDOWPLACEMENT) == VXControlBarInfo::kPlacementBytes, "stored placement size");

namespace {
// One millionth, in single precision: the unit of the share text.
const float kShareUnit = 1e-6f;
// A share text is a short decimal number; anything this long is damage.
const int kMaxShareText = 255;

BOOL IsDockBarID(UINT nID)
{
    // Covers every id from the top dock bar through the floating one.
    return nID >= AFX_IDW_DOCKBAR_TOP && nID <= AFX_IDW_DOCKBAR_FLOAT;
}

DWORD ReadDWord(CArchive& ar)
{
    DWORD dw = 0;
    ar >> dw;
    return dw;
}

LONG ReadLong(CArchive& ar)
{
    LONG l = 0;
    ar >> l;
    return l;
}
}  // namespace

// With no manager CreateBarInfoEx makes no extra-state record.
VXControlBarInfo::VXControlBarInfo() : m_pManager(NULL)
{
    Init();
}

VXControlBarInfo::VXControlBarInfo(VXControlBarManager* pManager) : m_pManager(pManager)
{
    Init();
}

void VXControlBarInfo::Init()
{
    m_bVisible = FALSE;
    m_bHorz = FALSE;
    m_sizeMRUHorzDock = CSize(0, 0);
    m_sizeMRUVertDock = CSize(0, 0);
    m_sizeMRUFloat = CSize(0, 0);
    m_dwMRUDockingState = 0;
    m_dwDockStyle = 0;
    m_fPctWidth = 0.0f;
    m_dwStyle = 0;
    m_dwExStyle = 0;
    m_bPrevFloating = FALSE;
    m_bMDIChild = FALSE;
    memset(&m_wpMDIChild, 0, sizeof m_wpMDIChild);
    m_nResourceID = 0;
    // Owned here: deleted in the destructor and replaced by CreateBarInfoEx.
    m_pBarInfoEx = NULL;
    m_dwBarTypeID = 0;
    m_bDamaged = FALSE;
}

VXControlBarInfo::~VXControlBarInfo()
{
    delete m_pBarInfoEx;
}

BOOL VXControlBarInfo::IsEmptyDockedDockBar() const
{
    // A visible docked dock bar at position (-1, -1) holding at most one id counts as empty.
    return m_bDockBar && m_bVisible && !m_bFloating && m_pointPos == CPoint(-1, -1) && m_arrBarID.GetSize() <= 1;
}

void VXControlBarInfo::CreateBarInfoEx()
{
    // Any earlier record is deleted first, so reading twice into the same object does not leave
    // two.
    delete m_pBarInfoEx;
    m_pBarInfoEx = NULL;
    if (m_pManager)
        m_pBarInfoEx = m_pManager->CreateControlBarInfoEx(this);
}

void VXControlBarInfo::RaiseNegativeValues()
{
    CSize* sizes[] = {&m_sizeMRUFloat, &m_sizeMRUHorzDock, &m_sizeMRUVertDock};
    for (CSize* pSize : sizes) {
        // Negative sizes are raised to zero, for example (-5, 30) becomes (0, 30).
        pSize->cx = std::max(pSize->cx, (LONG)0);
        pSize->cy = std::max(pSize->cy, (LONG)0);
    }
    // Written as a negated test so that NaN is also reset to zero.
    if (!(m_fPctWidth >= 0.0f))
        m_fPctWidth = 0.0f;
}

CString VXControlBarInfo::ShareToText(float fShare)
{
    // The share is stored as whole millionths, for example 0.25 becomes 250000.
    volatile float fMillionths = fShare / kShareUnit;  // kept in single precision
    long lMillionths = 0;
    // Values beyond the long range are clamped; NaN fails the self-comparison and stays 0.
    if (fMillionths >= (float)LONG_MAX)
        lMillionths = LONG_MAX;
    else if (fMillionths <= (float)LONG_MIN)
        lMillionths = LONG_MIN;
    else if (fMillionths == fMillionths)
        lMillionths = (long)fMillionths;
    CString strText;
    strText.Format("%ld", lMillionths);
    return strText;
}

float VXControlBarInfo::ShareFromText(LPCTSTR lpszText)
{
    if (lpszText == NULL)
        return 0.0f;
    // Text that is not a number parses as 0; for example "250000" gives 0.25.
    long long llMillionths = strtoll(lpszText, NULL, 10);
    // Clamped to the long range, matching what ShareToText can write.
    llMillionths = std::max((long long)LONG_MIN, std::min(llMillionths, (long long)LONG_MAX));
    return (float)llMillionths * kShareUnit;
}

void VXControlBarInfo::Serialize(CArchive& ar, VXDockState* pDockState)
{
    ASSERT(pDockState != NULL);
    // Without a dock state the record is treated as version 2.
    DWORD dwVersion = pDockState ? pDockState->m_dwVersion : 2;
    if (ar.IsStoring()) {
        ar << (DWORD)m_nBarID << (DWORD)m_bVisible << (DWORD)m_bFloating << (DWORD)m_bHorz;
        ar << (LONG)m_pointPos.x << (LONG)m_pointPos.y;
        // Version 2 and later add the docking fields; the position, float style and float point
        // follow only when the docking flag is set.
        if (dwVersion > 1) {
            ar << (DWORD)m_nMRUWidth << (DWORD)m_bDocking;
            if (m_bDocking) {
                ar << (DWORD)m_uMRUDockID;
                ar << (LONG)m_rectMRUDockPos.left << (LONG)m_rectMRUDockPos.top << (LONG)m_rectMRUDockPos.right
                   << (LONG)m_rectMRUDockPos.bottom;
                ar << (DWORD)m_dwMRUFloatStyle << (LONG)m_ptMRUFloatPos.x << (LONG)m_ptMRUFloatPos.y;
            }
        }
        ar << (DWORD)m_dwStyle << (DWORD)m_dwExStyle << (DWORD)m_bPrevFloating << (DWORD)m_bMDIChild;
        ar << ShareToText(m_fPctWidth);
        ar << (LONG)m_sizeMRUFloat.cx << (LONG)m_sizeMRUFloat.cy;
        ar << (LONG)m_sizeMRUHorzDock.cx << (LONG)m_sizeMRUHorzDock.cy;
        ar << (LONG)m_sizeMRUVertDock.cx << (LONG)m_sizeMRUVertDock.cy;
        ar << (DWORD)m_dwMRUDockingState << (DWORD)m_dwDockStyle << (DWORD)m_dwBarTypeID;
        // The extra state is written right after the type id, because loading needs that id before
        // it can recreate the record.
        if (m_pBarInfoEx)
            m_pBarInfoEx->SerializeState(ar, pDockState);
        ASSERT(m_arrBarID.GetSize() <= kMaxBarIDs);
        // The count is stored in a WORD, so it is limited to kMaxBarIDs.
        ar << (WORD)m_arrBarID.GetSize();
        for (int i = 0; i < m_arrBarID.GetSize(); ++i)
            ar << (DWORD)(UINT_PTR)m_arrBarID[i];
        return;
    }

    m_nBarID = ReadDWord(ar);
    // Whether the record is a dock bar is derived from the id, not stored.
    m_bDockBar = IsDockBarID(m_nBarID);
    m_bVisible = (BOOL)ReadDWord(ar);
    m_bFloating = (BOOL)ReadDWord(ar);
    m_bHorz = (BOOL)ReadDWord(ar);
    m_pointPos.x = ReadLong(ar);
    m_pointPos.y = ReadLong(ar);
    if (dwVersion > 1) {
        // Loaded positions pass through the dock state's scaling; version 1 records are used as
        // read.
        pDockState->ScalePoint(m_pointPos);
        m_nMRUWidth = (int)ReadDWord(ar);
        m_bDocking = (BOOL)ReadDWord(ar);
        if (m_bDocking) {
            m_uMRUDockID = ReadDWord(ar);
            m_rectMRUDockPos.left = ReadLong(ar);
            m_rectMRUDockPos.top = ReadLong(ar);
            m_rectMRUDockPos.right = ReadLong(ar);
            m_rectMRUDockPos.bottom = ReadLong(ar);
            pDockState->ScaleRectPos(m_rectMRUDockPos);
            m_dwMRUFloatStyle = ReadDWord(ar);
            m_ptMRUFloatPos.x = ReadLong(ar);
            m_ptMRUFloatPos.y = ReadLong(ar);
            pDockState->ScalePoint(m_ptMRUFloatPos);
        }
    }
    m_dwStyle = ReadDWord(ar);
    m_dwExStyle = ReadDWord(ar);
    m_bPrevFloating = (BOOL)ReadDWord(ar);
    m_bMDIChild = (BOOL)ReadDWord(ar);
    CString strShare;
    ar >> strShare;
    // An overlong share text throws an archive exception instead of being parsed.
    if (strShare.GetLength() >= kMaxShareText)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    m_fPctWidth = ShareFromText(strShare);
    m_sizeMRUFloat.cx = ReadLong(ar);
    m_sizeMRUFloat.cy = ReadLong(ar);
    m_sizeMRUHorzDock.cx = ReadLong(ar);
    m_sizeMRUHorzDock.cy = ReadLong(ar);
    m_sizeMRUVertDock.cx = ReadLong(ar);
    m_sizeMRUVertDock.cy = ReadLong(ar);
    // The sizes are clamped as soon as they are read.
    RaiseNegativeValues();
    m_dwMRUDockingState = ReadDWord(ar);
    m_dwDockStyle = ReadDWord(ar);
    m_dwBarTypeID = ReadDWord(ar);
    // The extra-state record is rebuilt through the manager, then reads its state from the same
    // place it was written.
    CreateBarInfoEx();
    if (m_pBarInfoEx)
        m_pBarInfoEx->SerializeState(ar, pDockState);
    WORD wCount = 0;
    ar >> wCount;
    // A count above kMaxBarIDs throws before the array is changed.
    if (wCount > kMaxBarIDs)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    // Ids from an earlier load are cleared so the array holds only this record's ids.
    m_arrBarID.RemoveAll();
    for (WORD i = 0; i < wCount; ++i)
        m_arrBarID.Add((void*)(UINT_PTR)ReadDWord(ar));
}
