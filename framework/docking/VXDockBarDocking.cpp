// VXDockBar: putting bars into the bar array and taking them out (by drop rectangle, at the end, by row
// and column, back into a place holder), drop feedback, expanding a bar in its row, and where a bar sits.
#include "docking/VXDockBar.h"

#include "docking/DockDropRect.h"
#include "docking/DockRowLayout.h"
#include "docking/DockShares.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBar.h"
#include "docking/VXDockBarKinds.h"

namespace {

CPoint CentreOf(const CRect& rect)
{
    // Integer division truncates: rect (0,0,11,5) gives (5,2).
    return CPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
}

int BorderStep()
{
    // 2 when g_AuxData.bWin95 is set, otherwise 1; the row helpers take this as their border step.
    return g_AuxData.bWin95 ? 2 : 1;
}

}  // namespace

// ---- insertion ----

int VXDockBar::FindInsertPos(CControlBar* pBar, const CRect& rect, CPoint point)
{
    ASSERT(pBar != nullptr);
    // The rect and point are expected in client coordinates, as DockControlBar and CalcDropRect
    // convert them.
    return ::FindInsertPos(BuildDockArray(), IsHorzDockBar(), rect, point, BorderStep());
}

int VXDockBar::Insert(CControlBar* pBar, CRect rect, CPoint point)
{
    ASSERT(pBar != nullptr);
    // The bar is listed for repaint first; the insert works on the records, which are written back
    // with the shares left unchanged.
    AddToRepaintList(pBar);
    VXDockArray arr = BuildDockArray();
    VXDockChange change = InsertByDrop(arr, IsHorzDockBar(), rect, point, VXDockBarEntry(pBar, this));
    ApplyDockArray(arr, FALSE);
    ApplyChange(change, arr);
    // The bar's new slot in m_arrBars, since records and slots match one to one.
    return change.nPos;
}

int VXDockBar::InsertNewFirstRow(CControlBar* pBar)
{
    if (pBar == nullptr)
        return -1;
    VXDockArray arr = BuildDockArray();
    int nPos = ::InsertNewFirstRow(arr, VXDockBarEntry(pBar, this));
    ApplyDockArray(arr, FALSE);
    return nPos;
}

int VXDockBar::InsertBarAt(int nPos, CControlBar* pBar)
{
    ASSERT(pBar != nullptr && nPos >= 0 && nPos < m_arrBars.GetSize());
    if (pBar == nullptr || nPos < 0 || nPos >= m_arrBars.GetSize())
        return -1;
    VXDockArray arr = BuildDockArray();
    int nNew = ::InsertBarAt(arr, nPos, VXDockBarEntry(pBar, this));
    ApplyDockArray(arr, FALSE);
    return nNew;
}

int VXDockBar::InsertAtPos(CControlBar* pBar, VXDockPos* pPos)
{
    ASSERT(pBar != nullptr && pPos != nullptr);
    // Inserting by column and row needs an array framed by row breaks.
    ASSERT(m_arrBars.GetSize() > 0 && m_arrBars[0] == nullptr && m_arrBars[m_arrBars.GetSize() - 1] == nullptr);
    if (pBar == nullptr || pPos == nullptr)
        return -1;
    VXDockArray arr = BuildDockArray();
    VXDockChange change = ::InsertAtPos(arr, VXDockBarEntry(pBar, this), *pPos);
    // A failed insert leaves m_arrBars and the repaint list untouched.
    if (change.nPos < 0)
        return -1;
    ApplyDockArray(arr, FALSE);
    AddToRepaintList(pBar);
    ApplyChange(change, arr);
    return change.nPos;
}

int VXDockBar::InsertAtPos(CControlBar* pBar, int nCol, int nRow)
{
    VXDockPos pos(nCol, nRow, 0);
    return InsertAtPos(pBar, &pos);
}

// ---- docking ----

void VXDockBar::SetDockedStyles(CControlBar* pBar)
{
    // A floating dock bar takes CBRS_FLOAT_MULTI from any bar that has it and never drops it here;
    // without the flag, the dock bar's own text takes the bar's title, cut to MAX_PATH characters.
    if (m_bFloating && (pBar->m_dwDockStyle & CBRS_FLOAT_MULTI))
        m_dwStyle |= CBRS_FLOAT_MULTI;
    m_dwStyle = (m_dwStyle & ~(CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC)) |
                (pBar->m_dwStyle & (CBRS_SIZE_FIXED | CBRS_SIZE_DYNAMIC));
    if (!(m_dwStyle & CBRS_FLOAT_MULTI) && pBar->m_hWnd && m_hWnd) {
        CString strTitle;
        pBar->GetWindowText(strTitle);
        if (strTitle.GetLength() > MAX_PATH)
            strTitle = strTitle.Left(MAX_PATH);
        SetWindowText(strTitle);
    }
    // The bar takes this dock bar's side and all borders; CBRS_FLOATING is set inside a floating
    // dock bar and cleared everywhere else.
    DWORD dwBarStyle = (pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | (m_dwStyle & CBRS_ALIGN_ANY) |
                       CBRS_BORDER_ANY;
    if (m_bFloating)
        dwBarStyle |= CBRS_FLOATING;
    pBar->SetBarStyle(dwBarStyle);
}

void VXDockBar::AttachDockedBar(CControlBar* pBar, int nNewPos)
{
    if (pBar->GetParent() != this)
        pBar->SetParent(this);
    CDockBar* pOld = pBar->m_pDockBar;
    // Already docked here: the old entry is removed while the new one at nNewPos is excluded, so
    // only the stale copy goes.
    if (pOld == this) {
        if (FindBar(pBar, nNewPos) >= 0)
            RemoveControlBar(pBar, nNewPos);
    } else if (pOld != nullptr && pOld->FindBar(pBar) >= 0) {
        if (auto* pVXOld = dynamic_cast<VXDockBar*>(pOld))
            pVXOld->RemoveControlBar(pBar, -1);
        else
            pOld->RemoveControlBar(pBar);
    } else if (FindBar(pBar, nNewPos) >= 0) {
        RemoveControlBar(pBar, nNewPos);
    }
    pBar->m_pDockBar = this;
    // Slot 0 is the leading row break, so only a positive result is a real place holder.
    int nPlace = FindPlaceHolder(pBar);
    if (nPlace > 0)
        RemoveEntry(nPlace);  // an emptied row goes with it
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->DelayRecalcLayout();
}

void VXDockBar::CloseRowGapOf(CControlBar* pBar)
{
    const int nPos = PosOf(pBar);
    if (nPos < 0)
        return;
    const VXDockArray arr = BuildDockArray();
    const BOOL bHorz = IsHorzDockBar();
    // Each move is a slot and its new leading coordinate along the row; a toolbar at left 120 with
    // a move to 80 shifts by -40 horizontally and keeps its size.
    for (const auto& move : ::CloseRowGap(arr, nPos, bHorz, BorderStep())) {
        CControlBar* pNext = GetDockedControlBar(move.first);
        CRect rect = arr[move.first].rect;
        rect.OffsetRect(bHorz ? move.second - rect.left : 0, bHorz ? 0 : move.second - rect.top);
        pNext->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        AddToRepaintList(pNext);
    }
}

namespace {

// A bar docking here from another framework dock bar leaves no band behind in its old row.
void LeaveOldRow(CControlBar* pBar, const VXDockBar* pNewDockBar)
{
    // Only framework dock bars with a window are asked to close the gap.
    auto* pOld = dynamic_cast<VXDockBar*>(pBar->m_pDockBar);
    if (pOld != nullptr && pOld != pNewDockBar && pOld->m_hWnd != nullptr)
        pOld->CloseRowGapOf(pBar);
}

}  // namespace

void VXDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    ASSERT(pBar != nullptr && pBar->m_hWnd != nullptr);
    ASSERT(dynamic_cast<VXControlBar*>(pBar) != nullptr);
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    CRect rect(0, 0, 0, 0);
    CPoint point(0, 0);
    // The drop rect arrives in screen coordinates; its centre in client coordinates chooses the
    // insertion point.
    if (lpRect) {
        rect = *lpRect;
        ScreenToClient(&rect);
        point = CentreOf(rect);
    }
    // The current slot counts only when the bar is already docked here.
    const int nCurPos = pBar->m_pDockBar == this ? FindBar(pBar) : -1;
    if (nCurPos >= 0) {
        CRect rectWnd;
        pBar->GetWindowRect(&rectWnd);
        const auto* pVX = dynamic_cast<const VXControlBar*>(pBar);
        const BOOL bOneAxis = pVX == nullptr || (pVX->m_dwExStyle & CBRS_EX_ONEAXISSIZE);
        // A sizable bar dropped on its own rect, or at a position IsDropOnOwnPlace counts as its
        // own, stays where it is.
        if (!bOneAxis && lpRect &&
            (CRect(lpRect) == rectWnd || IsDropOnOwnPlace(nCurPos, FindInsertPos(pBar, rect, point))))
            return;
        // A one-axis bar stays put when no rect is given or the rect is unchanged.
        if (bOneAxis && (!lpRect || CRect(lpRect) == rectWnd))
            return;
    }
    LeaveOldRow(pBar, this);
    // The old place is invalidated in the old dock bar's client coordinates so that it is
    // repainted.
    if (pBar->m_pDockBar && pBar->m_pDockBar->m_hWnd) {
        CRect rectOld;
        pBar->GetWindowRect(&rectOld);
        pBar->m_pDockBar->ScreenToClient(&rectOld);
        pBar->m_pDockBar->InvalidateRect(&rectOld, TRUE);
    }
    SetDockedStyles(pBar);
    int nPos;
    if (!lpRect) {
        // A new last row: [0, A, 0] becomes [0, A, 0, B, 0] and nPos is 3.
        m_arrBars.Add(pBar);
        m_arrBars.Add(nullptr);
        nPos = (int)m_arrBars.GetSize() - 2;
        pBar->SetWindowPos(nullptr, -g_AuxData.cxBorder2, -g_AuxData.cyBorder2, 0, 0,
                           SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    } else {
        nPos = Insert(pBar, rect, point);
        pBar->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    }
    // Attaching comes after insertion, so any other copy of the bar is removed while the one at
    // nPos is kept.
    AttachDockedBar(pBar, nPos);
}

void VXDockBar::DockControlBarAt(CControlBar* pBar, VXDockPos* pPos)
{
    ASSERT(pBar != nullptr && pBar->m_hWnd != nullptr && pPos != nullptr);
    if (pBar == nullptr || pPos == nullptr)
        return;
    // The gap is closed before any removal, while the old dock bar can still find the bar.
    LeaveOldRow(pBar, this);
    SetDockedStyles(pBar);
    int nPos = InsertAtPos(pBar, pPos);
    // When the insert fails, the bar is not attached and keeps its old dock bar.
    if (nPos < 0)
        return;
    AttachDockedBar(pBar, nPos);
}

void VXDockBar::DockControlBarAt(CControlBar* pBar, int nCol, int nRow)
{
    VXDockPos pos(nCol, nRow, 0);
    DockControlBarAt(pBar, &pos);
}

void VXDockBar::ReDockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    ASSERT(pBar != nullptr && pBar->m_pDockBar != this);
    if (pBar == nullptr || pBar->m_pDockBar == this)
        return;
    CRect rectWnd;
    pBar->GetWindowRect(&rectWnd);
    // A bar with no dock bar and no new rect, or an unchanged one, is not redocked.
    if (pBar->m_pDockBar == nullptr && (!lpRect || CRect(lpRect) == rectWnd))
        return;
    LeaveOldRow(pBar, this);
    SetDockedStyles(pBar);
    VXDockArray arr = BuildDockArray();
    // The bar goes back into a place holder it left here when there is one (positive slot);
    // otherwise it is appended or inserted below.
    int nPos = ReplacePlaceHolder(arr, VXDockBarEntry(pBar, this));
    if (nPos > 0)
        ApplyDockArray(arr, FALSE);
    // A visible bar is hidden while it moves; DelayShow brings it back when OnSizeParent commits
    // delayed shows in the next real layout.
    const BOOL bVisible = (pBar->GetStyle() & WS_VISIBLE) != 0;
    if (!lpRect) {
        if (nPos <= 0) {
            m_arrBars.Add(pBar);
            m_arrBars.Add(nullptr);
        }
        pBar->SetWindowPos(nullptr, -g_AuxData.cxBorder2, -g_AuxData.cyBorder2, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (bVisible ? SWP_HIDEWINDOW : 0));
    } else {
        CRect rect(lpRect);
        ScreenToClient(&rect);
        if (nPos <= 0)
            Insert(pBar, rect, CentreOf(rect));
        pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width() + 1, rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | (bVisible ? SWP_HIDEWINDOW : 0));
    }
    if (bVisible)
        pBar->DelayShow(TRUE);
    if (pBar->GetParent() != this)
        pBar->SetParent(this);
    CDockBar* pOld = pBar->m_pDockBar;
    // When removal returns TRUE, the floating frame and its dock bar are gone, so pOld is not
    // touched again.
    if (pOld != nullptr && pOld->FindBar(pBar) >= 0) {
        BOOL bDestroyed;
        if (auto* pVXOld = dynamic_cast<VXDockBar*>(pOld))
            bDestroyed = pVXOld->RemoveControlBar(pBar, -1);
        else
            bDestroyed = (pOld->RemoveControlBar(pBar), FALSE);
        if (!bDestroyed) {
            int nPlace = pOld->FindPlaceHolder(pBar);
            if (nPlace > 0)
                pOld->RemoveEntry(nPlace);
        }
    }
    // m_pDockBar changes only after the removal, which found the bar through pOld.
    pBar->m_pDockBar = this;
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->DelayRecalcLayout();
    m_pFavouredBar = pBar;
}

BOOL VXDockBar::RemoveControlBar(CControlBar* pBar, int nPosExclude, int)
{
    ASSERT(pBar != nullptr);
    if (pBar == nullptr)
        return FALSE;
    VXDockArray arr = BuildDockArray();
    VXDockChange change;
    // nPosExclude is the slot to skip, so a copy of the bar just inserted elsewhere is not the one
    // removed.
    const int nPos = FindBar(pBar, nPosExclude);
    ASSERT(nPos > 0 && nPos < m_arrBars.GetSize() - 1);
    // A bar alone in its row takes the row with it, so the rows are marked while their positions
    // still match the old array.
    if (nPos > 0 && nPos < m_arrBars.GetSize() - 1 &&
        ::GetPrevDockedBar(arr, nPos) < 0 && ::GetNextDockedBar(arr, nPos) < 0)
        MarkRowsForRepaint(nPos);  // while the bar is still in its place
    if (!RemoveBar(arr, VXDockBarEntry(pBar, this), nPosExclude, &change))
        return FALSE;
    ApplyDockArray(arr, FALSE);
    if (change.bDeferRepaint)
        m_bDeferRepaint = TRUE;
    // Without a dock context the bar is being destroyed, so no layout or frame handling follows.
    if (pBar->m_pDockContext == nullptr)
        return FALSE;  // the bar is going away
    CFrameWnd* pFrame = GetDockingFrame();
    // A docked dock bar, or a floating one that still shows a bar, only needs a delayed layout.
    if (!m_bFloating || GetDockedVisibleCount() > 0) {
        if (pFrame)
            pFrame->DelayRecalcLayout();
        return FALSE;
    }
    if (pFrame == nullptr)
        return FALSE;
    // A floating frame that shows no bar is hidden; it is destroyed only when no bar at all is
    // docked, so hidden bars keep it alive.
    pFrame->ShowWindow(SW_HIDE);
    if (GetDockedCount() == 0) {
        // After this no member may be used, because the dock bar no longer exists.
        pFrame->DestroyWindow();  // takes this dock bar with it
        return TRUE;
    }
    return FALSE;
}

// ---- drop feedback, rows, expanding ----

CRect VXDockBar::CalcDropRect(CControlBar* pBar, const CRect& rectDrag, int x, int y, int& nLastRow, CRect& rectLast,
                              CPoint& ptLast, const CDockBar*& pLastDockBar)
{
    ASSERT(pBar != nullptr);
    const BOOL bHorz = IsHorzDockBar();
    VXDropDock dock;
    dock.pDock = this;
    dock.bHorz = bHorz;
    GetWindowRect(&dock.rcDock);
    VXDockArray arr = BuildDockArray();
    CRect rectClient(rectDrag);
    ScreenToClient(&rectClient);
    int nPos = ::FindInsertPos(arr, bHorz, rectClient, CentreOf(rectClient), BorderStep());
    int nRowStart = nPos;
    // Walks back from the insertion position to the first slot after the preceding row break.
    while (nRowStart > 0 && nRowStart <= (int)arr.size() && !arr[nRowStart - 1].IsRowBreak())
        --nRowStart;
    VXDragBar drag;
    drag.entry = VXDockBarEntry(pBar, this);
    const auto* pVX = dynamic_cast<const VXControlBar*>(pBar);
    // Bars that keep their rect get a landing outline laid out in the row; the others get the
    // row-share feedback.
    drag.bKeepsRect = pVX == nullptr || (pVX->m_dwExStyle & CBRS_EX_ONEAXISSIZE);
    CSize size = pBar->CalcDynamicLayout(-1, bHorz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK);
    // The dragged bar's extent across the rows in this dock bar's docked mode.
    drag.nThickness = bHorz ? size.cy : size.cx;
    // The row's bars measured across this dock bar's rows.
    for (VXDockEntry& e : arr)
        if (e.IsBar() && e.pBar)
            e.size = static_cast<CControlBar*>(e.pBar)->CalcDynamicLayout(-1, bHorz ? (LM_HORZ | LM_HORZDOCK)
                                                                                     : LM_VERTDOCK);
    VXDropTrack track;
    track.pLastDock = pLastDockBar;
    track.nLastRow = nLastRow;
    track.rcLast = rectLast;
    track.ptLast = ptLast;
    CRect result;
    if (drag.bKeepsRect) {
        // A toolbar's outline is where the drop puts it: its place in the row laid out with it.
        VXDockEntry bar = VXDockBarEntry(pBar, this);
        bar.size = pBar->CalcDynamicLayout(-1, bHorz ? (LM_HORZ | LM_HORZDOCK) : (LM_VERTDOCK | LM_LENGTHY));
        // The room the last layout offered, or the frame's client size when no layout has recorded
        // one.
        CSize sizeAvail = m_sizeLastAvail;
        if (sizeAvail == CSize(0, 0))
            if (CWnd* pFrame = GetParentFrame()) {
                CRect rectFrame;
                pFrame->GetClientRect(&rectFrame);
                sizeAvail = rectFrame.Size();
            }
        // A fresh array, because arr's sizes were replaced by the remeasures above.
        result = CalcToolbarLanding(BuildDockArray(), bar, rectClient,
                                    LayoutInput(sizeAvail, CControlBar::CalcFixedLayout(FALSE, bHorz), TRUE));
        ClientToScreen(&result);
        // The tracking state is set directly: this dock bar, the row start, the outline in screen
        // coordinates and the cursor.
        track.pLastDock = this;
        track.nLastRow = nRowStart;
        track.rcLast = result;
        track.ptLast = CPoint(x, y);
    } else {
        result = ::CalcDropRect(arr, nRowStart, dock, drag, rectDrag, CPoint(x, y), track);
    }
    // The results go back through the references for the next call during the drag.
    pLastDockBar = this;
    nLastRow = track.nLastRow;
    rectLast = track.rcLast;
    ptLast = track.ptLast;
    return result;
}

BOOL VXDockBar::GetRowBars(CPtrList& list, CControlBar* pBar)
{
    // The list is emptied even when the bar is not found and FALSE is returned.
    list.RemoveAll();
    int nPos = PosOf(pBar);
    if (nPos < 0)
        return FALSE;
    for (int i : ::GetRowBars(BuildDockArray(), nPos))
        list.AddTail(GetDockedControlBar(i));
    return TRUE;
}

void VXDockBar::ExpandBar(CControlBar* pBar, DWORD dwMode)
{
    ASSERT(pBar != nullptr);
    int nPos = PosOf(pBar);
    if (nPos < 0)
        return;
    CalcMinShare();
    VXDockArray arr = BuildDockArray();
    // The minimum share is recalculated just before; nothing is written when ExpandBarShares
    // returns FALSE.
    if (!ExpandBarShares(arr, nPos, LOWORD(dwMode) == 1, m_fMinShare))
        return;
    ApplyDockArray(arr, TRUE);
    MarkRowsForRepaint(GetRowStart(arr, nPos));
    CFrameWnd* pFrame = GetDockingFrame();
    ASSERT(pFrame != nullptr);
    if (pFrame)
        pFrame->DelayRecalcLayout();
}

BOOL VXDockBar::IsBarExpanded(CControlBar* pBar)
{
    int nPos = PosOf(pBar);
    // Uses m_fMinShare as last calculated; it is not recalculated here.
    return nPos >= 0 && ::IsBarExpanded(BuildDockArray(), nPos, m_fMinShare);
}

BOOL VXDockBar::IsBarAloneInRow(CControlBar* pBar)
{
    ASSERT(pBar != nullptr);
    int nPos = PosOf(pBar);
    return nPos >= 0 && ::IsBarAloneInRow(BuildDockArray(), nPos);
}

BOOL VXDockBar::FindBarRowCol(CControlBar* pBar, int& nRow, int& nCol, int& nThickness)
{
    int nPos = PosOf(pBar);
    if (nPos < 0 || !::FindBarRowCol(BuildDockArray(), nPos, &nRow, &nCol))
        return FALSE;
    // The thickness is measured from the bar's own slot to the row's end, not from the row's first
    // slot.
    nThickness = CalcRowThickness(nPos);
    return TRUE;
}
