// CDockBar: docked bars in rows along one edge of a frame (or inside a floating frame), laid out
// row by row when the frame takes its slice for the dock bar.
#include "classlib/win/ControlBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

namespace {
// A bar that floats away leaves a place holder (its id, never a valid pointer) so that it comes back
// to the same place in the same row.
bool IsPlaceHolder(void* p)
{
    // Bar ids are kept to 16 bits (see PlaceHolderFor), so any non-null value below 0x10000 is
    // read as a place holder and not as a window pointer.
    return p != nullptr && reinterpret_cast<UINT_PTR>(p) < 0x10000;
}

void* PlaceHolderFor(CControlBar* pBar)
{
    // Only the low 16 bits of the control id are kept, so the value passes IsPlaceHolder and
    // FindPlaceHolder can match it.
    return reinterpret_cast<void*>(static_cast<UINT_PTR>((UINT)pBar->GetDlgCtrlID() & 0xFFFF));
}
}  // namespace

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CDockBar::CDockBar(BOOL bFloating) : m_bFloating(bFloating), m_bLayoutQuery(FALSE), m_rectLayout(0, 0, 0, 0)
{
    // m_arrBars always starts with a NULL: NULL entries separate rows, so [NULL, a, b, NULL, c] is
    // a row a, b followed by a row c. The code below relies on this leading NULL.
    m_arrBars.Add(nullptr);
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
}

CDockBar::~CDockBar()
{
    // Bars still docked here forget this dock bar.
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        CControlBar* pBar = GetDockedControlBar(i);
        if (pBar && pBar->m_pDockBar == this)
            pBar->m_pDockBar = nullptr;
    }
}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The CBRS_ bits stay in m_dwStyle for the dock bar's own logic, and only the remaining bits
    // reach the window style.
    m_dwStyle = dwStyle & CBRS_ALL;
    return CWnd::Create(NULL, NULL, (dwStyle & ~CBRS_ALL) | WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0),
                        pParentWnd, nID);
}

// Compares raw entries, so a place holder never matches a bar pointer. nPosExclude lets a caller
// skip one slot, for example the one it has just filled.
int CDockBar::FindBar(CControlBar* pBar, int nPosExclude)
{
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        if (i != nPosExclude && m_arrBars[i] == pBar)
            return i;
    }
    return -1;
}

CControlBar* CDockBar::GetDockedControlBar(int nPos) const
{
    // Both NULL separators and place holders give nullptr, so callers only need to test for null.
    void* p = m_arrBars[nPos];
    return IsPlaceHolder(p) ? nullptr : static_cast<CControlBar*>(p);
}

int CDockBar::FindPlaceHolder(CControlBar* pBar) const
{
    void* pPlace = PlaceHolderFor(pBar);
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        if (m_arrBars[i] == pPlace)
            return i;
    }
    return -1;
}

int CDockBar::GetDockedCount() const
{
    int nCount = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i)
        if (GetDockedControlBar(i))
            ++nCount;
    return nCount;
}

int CDockBar::GetDockedVisibleCount() const
{
    int nCount = 0;
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        CControlBar* pBar = GetDockedControlBar(i);
        if (pBar && pBar->IsVisible())
            ++nCount;
    }
    return nCount;
}

void CDockBar::ShowAll(BOOL bShow)
{
    for (int i = 0; i < m_arrBars.GetSize(); ++i) {
        CControlBar* pBar = GetDockedControlBar(i);
        if (pBar && pBar->m_pDockSite)
            pBar->m_pDockSite->ShowControlBar(pBar, bShow, TRUE);
    }
}

// A bar that is already in this dock bar is first taken out, so it appears in the array only once.
// An older place holder for the same id is dropped too, so ReDockControlBar cannot bring the bar
// back to a stale slot.
void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    ASSERT(pBar != nullptr && pBar->m_hWnd);
    if (pBar->m_pDockBar && pBar->m_pDockBar != this)
        pBar->m_pDockBar->RemoveControlBar(pBar, -1, 0);
    int nOld = FindBar(pBar);
    if (nOld >= 0)
        RemoveControlBar(pBar);
    // Docked at a place of its own choosing: an old place holder is dropped.
    int nPlace = FindPlaceHolder(pBar);
    if (nPlace >= 0)
        RemoveEntry(nPlace);

    BOOL bHorz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    int nInsert = -1;
    BOOL bNewRow = TRUE;
    // With no rectangle, and always on a floating dock bar, nInsert stays -1 and the bar gets a
    // new row at the end. A floating dock bar therefore stacks each bar in its own row.
    if (lpRect && !m_bFloating) {
        // The row under the rectangle's centre, at the place its leading edge asks for.
        CRect rect(lpRect);
        ScreenToClient(&rect);
        int nAcross = bHorz ? rect.CenterPoint().y : rect.CenterPoint().x;
        int nAlong = bHorz ? rect.left : rect.top;
        for (int i = 0; i < m_arrBars.GetSize(); ++i) {
            CControlBar* pOther = GetDockedControlBar(i);
            if (!pOther)
                continue;
            CRect rectOther;
            pOther->GetWindowRect(&rectOther);
            ScreenToClient(&rectOther);
            int nFrom = bHorz ? rectOther.top : rectOther.left;
            int nTo = bHorz ? rectOther.bottom : rectOther.right;
            // Within the matching row, nInsert moves past every bar whose leading edge is before
            // nAlong and stops at the first bar that is not. If nAlong is past every bar in the
            // row, nInsert ends at the next row's NULL, and inserting there puts the bar at the
            // end of this row.
            if (nAcross >= nFrom && nAcross < nTo) {
                bNewRow = FALSE;
                nInsert = i;
                int nOtherAlong = bHorz ? rectOther.left : rectOther.top;
                if (nAlong > nOtherAlong)
                    nInsert = i + 1;
                if (nAlong <= nOtherAlong)
                    break;
            } else if (nAcross < nFrom && nInsert < 0) {
                // Above (or before) this row: a new row in front of it.
                int nRowStart = i;
                // The loop walks back to the NULL that opens this row. Place holders are non-null,
                // so they stay inside the row.
                while (nRowStart > 0 && m_arrBars[nRowStart - 1])
                    --nRowStart;
                nInsert = nRowStart - 1;  // the NULL that starts this row
                break;
            }
        }
    }
    if (nInsert < 0) {
        // A new last row: [NULL, a, b] becomes [NULL, a, b, NULL, bar]; an empty [NULL] becomes [NULL, bar].
        if (m_arrBars[m_arrBars.GetSize() - 1] != nullptr)
            m_arrBars.Add(nullptr);
        m_arrBars.Add(pBar);
    } else if (bNewRow) {
        // The separator goes in first, so the result is [.., NULL, bar, NULL, next row ..] and the
        // bar forms its own row in front.
        m_arrBars.InsertAt(nInsert, (void*)nullptr);
        m_arrBars.InsertAt(nInsert + 1, pBar);
    } else {
        m_arrBars.InsertAt(nInsert, pBar);
    }
    AttachBar(pBar);
}

void CDockBar::AttachBar(CControlBar* pBar)
{
    // The alignment bits are replaced by the dock bar's, and CBRS_FLOATING is set only when this
    // dock bar floats. The frame that owns the dock bar is asked to re-lay out as well; for a
    // floating dock bar this is its own frame and not the dock site.
    if (pBar->GetParent() != this)
        pBar->SetParent(this);
    pBar->m_pDockBar = this;
    DWORD dwAlign = m_dwStyle & CBRS_ALIGN_ANY;
    pBar->SetBarStyle((pBar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | dwAlign |
                      (m_bFloating ? CBRS_FLOATING : 0));
    if (m_pDockSite)
        m_pDockSite->DelayRecalcLayout();
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame && pFrame != m_pDockSite)
        pFrame->DelayRecalcLayout();
}

void CDockBar::ReDockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    // Without a place holder this falls back to a normal dock. With one, the bar takes back its
    // exact slot and the rows are not shuffled.
    int nPlace = FindPlaceHolder(pBar);
    if (nPlace < 0) {
        DockControlBar(pBar, lpRect);
        return;
    }
    // Back to the place it left.
    if (pBar->m_pDockBar && pBar->m_pDockBar != this)
        pBar->m_pDockBar->RemoveControlBar(pBar, -1, 0);
    m_arrBars[nPlace] = pBar;
    AttachBar(pBar);
}

void CDockBar::RemoveEntry(int nPos)
{
    // Worked example: removing b from [NULL, a, NULL, b] leaves [NULL, a, NULL], and the trailing
    // NULL is dropped, giving [NULL, a]. Removing a from [NULL, a] empties the array, and the
    // final Add restores the leading NULL.
    m_arrBars.RemoveAt(nPos);
    if (nPos > 0 && m_arrBars[nPos - 1] == nullptr && (nPos == m_arrBars.GetSize() || m_arrBars[nPos] == nullptr))
        m_arrBars.RemoveAt(nPos - 1);
    if (m_arrBars.GetSize() == 0)
        m_arrBars.Add(nullptr);
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar, int nPosExclude, int nAddPlaceHolder)
{
    int nPos = FindBar(pBar, nPosExclude);
    if (nPos < 0)
        return FALSE;
    // A place holder is left only on a docked dock bar, only when asked for, and only if none
    // exists yet for this id. Otherwise the entry is removed outright.
    if (nAddPlaceHolder > 0 && !m_bFloating && FindPlaceHolder(pBar) < 0)
        m_arrBars[nPos] = PlaceHolderFor(pBar);
    else
        RemoveEntry(nPos);  // an emptied row leaves no double separator behind
    if (pBar->m_pDockBar == this)
        pBar->m_pDockBar = nullptr;
    if (m_pDockSite)
        m_pDockSite->DelayRecalcLayout();
    // A floating dock bar whose last visible bar is gone hides its frame, unless that frame is the
    // dock site itself.
    if (m_bFloating && GetDockedVisibleCount() == 0) {
        CFrameWnd* pFrame = GetParentFrame();
        if (pFrame && pFrame != m_pDockSite)
            pFrame->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

CSize CDockBar::LayoutRows(int nLength, BOOL bHorz, BOOL bMove)
{
    // Rows run along the dock bar's edge; each row is as thick as its thickest visible bar.
    int nAcross = 0;
    int nLongest = 0;
    int nAlong = 0;
    int nRowThickness = 0;
    // The loop runs one step past the end and treats that step as a NULL, so the last row is
    // closed the same way as the others.
    for (int i = 0; i <= m_arrBars.GetSize(); ++i) {
        void* pEntry = i < m_arrBars.GetSize() ? m_arrBars[i] : nullptr;
        if (IsPlaceHolder(pEntry))
            continue;
        auto* pBar = static_cast<CControlBar*>(pEntry);
        if (!pBar) {
            // Worked example, horizontal: row 1 holds a (100x24) and b (80x26), row 2 holds c
            // (50x22). Row 1 adds 26 to nAcross and row 2 adds 22, so nAcross ends at 48 and
            // nLongest at 180.
            nAcross += nRowThickness;
            nLongest = std::max(nLongest, nAlong);
            nAlong = 0;
            nRowThickness = 0;
            continue;
        }
        // Hidden bars take no space. A row whose bars are all hidden adds a thickness of 0.
        if (!pBar->IsVisible())
            continue;
        DWORD dwMode = m_bFloating ? (bHorz ? LM_HORZ : 0) | LM_MRUWIDTH
                                   : (bHorz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK);
        CSize size = pBar->CalcDynamicLayout(-1, dwMode);
        CRect rect;
        if (bHorz) {
            rect.SetRect(nAlong, nAcross, nAlong + size.cx, nAcross + size.cy);
            // On a docked dock bar, a bar that runs past nLength is cut off at nLength, but never
            // to a negative width. For example, with left 150, width 100 and nLength 200, right
            // becomes 200. nAlong still advances by the full size.
            if (nLength > 0 && rect.right > nLength && !m_bFloating)
                rect.right = std::max((int)rect.left, nLength);
            nAlong += size.cx;
            nRowThickness = std::max(nRowThickness, (int)size.cy);
        } else {
            rect.SetRect(nAcross, nAlong, nAcross + size.cx, nAlong + size.cy);
            if (nLength > 0 && rect.bottom > nLength && !m_bFloating)
                rect.bottom = std::max((int)rect.top, nLength);
            nAlong += size.cy;
            nRowThickness = std::max(nRowThickness, (int)size.cx);
        }
        if (bMove) {
            // Passes no layout record, so each bar is repositioned by this call and not through a
            // deferred-position batch.
            pBar->CommitDelayedShow();
            AfxRepositionWindow(nullptr, pBar->m_hWnd, &rect);
        }
    }
    if (bHorz)
        return CSize(m_bFloating ? nLongest : nLength, nAcross);
    return CSize(nAcross, m_bFloating ? nLongest : nLength);
}

CSize CDockBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    CRect rect;
    GetClientRect(&rect);
    // Measures only (bMove is FALSE), using the current client size as the length.
    return LayoutRows(bHorz ? rect.Width() : rect.Height(), bHorz, FALSE);
}

LRESULT CDockBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* lpLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    // Floating or hidden dock bars take no space from the frame.
    if (m_bFloating || !(GetStyle() & WS_VISIBLE))
        return 0;
    BOOL bHorz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    CRect rect(lpLayout->rect);
    // Without a deferred-position handle the frame is only asking for sizes, so nothing is moved.
    BOOL bMove = lpLayout->hDWP != NULL;
    CSize size = LayoutRows(bHorz ? rect.Width() : rect.Height(), bHorz, bMove);
    if (bHorz) {
        // The dock bar takes a slice from its edge, never more than what is left. For example,
        // with lpLayout->rect (0,0,800,600), a top dock bar and size.cy 48, the dock bar gets
        // (0,0,800,48) and the frame's remaining rect starts at top 48 for whatever is laid out
        // next.
        size.cy = std::min(size.cy, (LONG)rect.Height());
        lpLayout->sizeTotal.cy += size.cy;
        lpLayout->sizeTotal.cx = std::max(lpLayout->sizeTotal.cx, (LONG)rect.Width());
        if (m_dwStyle & CBRS_ALIGN_TOP) {
            rect.bottom = rect.top + size.cy;
            lpLayout->rect.top += size.cy;
        } else {
            rect.top = rect.bottom - size.cy;
            lpLayout->rect.bottom -= size.cy;
        }
    } else {
        size.cx = std::min(size.cx, (LONG)rect.Width());
        lpLayout->sizeTotal.cx += size.cx;
        lpLayout->sizeTotal.cy = std::max(lpLayout->sizeTotal.cy, (LONG)rect.Height());
        if (m_dwStyle & CBRS_ALIGN_LEFT) {
            rect.right = rect.left + size.cx;
            lpLayout->rect.left += size.cx;
        } else {
            rect.left = rect.right - size.cx;
            lpLayout->rect.right -= size.cx;
        }
    }
    m_rectLayout = rect;
    if (bMove)
        AfxRepositionWindow(lpLayout, m_hWnd, &rect);
    return 0;
}

void CDockBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

void CDockBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
}
