// VXCustomToolBar customisation by the mouse: the customize selection (one per manager), dragging a button
// to another place, another bar, a new floating bar or off all bars, and the drop with its separator nudges.
#include "toolbars/VXCustomToolBar.h"

#include "classlib/win/MiniFrame.h"
#include "docking/VXAuxData.h"
#include "docking/VXDockContext.h"
#include "toolbars/VXToolBarManager.h"
#include "toolbars/VXToolBarTracker.h"
#include "toolbars/VXToolBarsRes.h"

#include <algorithm>

namespace {

// Bit of m_dwBarFlags: the bar's buttons may not leave it.
constexpr DWORD kKeepButtons = 0x1;
// A push of the selected button smaller than this leaves its separators as they are.
constexpr int kNudgeMin = 2;

// The bar holding the toolbar manager's customize selection. It is NULL when the manager is null
// or not a toolbar manager, or when its selection bar is not a VXCustomToolBar.
VXCustomToolBar* SelectionBar(VXControlBarManager* pManager)
{
    auto* pToolBarManager = dynamic_cast<VXToolBarManager*>(pManager);
    return pToolBarManager != nullptr ? dynamic_cast<VXCustomToolBar*>(pToolBarManager->m_pSelectionBar) : nullptr;
}

}  // namespace

// ---- selection ----

void VXCustomToolBar::SelectButton(int nIndex, BOOL bRepaint)
{
    // Without a toolbar manager there is no selection to keep, so nothing changes. The index must
    // be valid: GetButton is used on it below.
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    if (pManager == nullptr)
        return;
    // Reselecting the button that is already selected returns early, so the manager is not
    // notified again.
    if (pManager->m_pSelectionBar == this && m_nCurButton == nIndex)
        return;
    // The old selection may be another button of this same bar. DeselectButton clears its flag and
    // the manager's pointer before the new button takes them.
    if (VXCustomToolBar* pOld = SelectionBar(pManager))
        pOld->DeselectButton(bRepaint);
    pManager->m_pSelectionBar = this;
    m_nCurButton = nIndex;
    VXToolBarButton* pButton = GetButton(nIndex);
    pButton->SetStyle(pButton->GetStyle() | VXTBS_SELECTED);
    // Before the window exists only the style bit changes; the repaint waits for the first paint.
    if (bRepaint && GetSafeHwnd() != nullptr) {
        pButton->Invalidate(FALSE);
        UpdateWindow();
    }
    NotifyManager(VXBAR_SELECTIONCHANGED);
}

void VXCustomToolBar::SelectButton(VXToolBarButton* pButton, BOOL bRepaint)
{
    // ButtonToIndex gives -1 for a button that is not on this bar. The selection is then dropped
    // rather than left on a stale button.
    const int nIndex = ButtonToIndex(pButton);
    ASSERT(nIndex != -1);
    if (nIndex != -1)
        SelectButton(nIndex, bRepaint);
    else
        DeselectButton(bRepaint);
}

void VXCustomToolBar::DeselectButton(BOOL bRepaint)
{
    auto* pManager = dynamic_cast<VXToolBarManager*>(m_pManager);
    // Only the bar the manager names as selection holder may clear it; other bars return
    // untouched.
    if (pManager == nullptr || pManager->m_pSelectionBar != this)
        return;
    pManager->m_pSelectionBar = nullptr;
    // The selected button may be gone already: moved off this bar, or the bar emptied by the drag.
    if (m_nCurButton < 0 || m_nCurButton >= GetButtonCount()) {
        m_nCurButton = -1;
        return;
    }
    VXToolBarButton* pButton = GetButton(m_nCurButton);
    pButton->SetStyle(pButton->GetStyle() & ~VXTBS_SELECTED);
    m_nCurButton = -1;
    if (bRepaint && GetSafeHwnd() != nullptr) {
        pButton->Invalidate(FALSE);
        UpdateWindow();
    }
    NotifyManager(VXBAR_SELECTIONCHANGED);
}

// ---- dragging ----

BOOL VXCustomToolBar::IsCopyKeyDown()
{
    // The high bit of GetKeyState means Ctrl is held at this moment.
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

BOOL VXCustomToolBar::BeginDrag(int nIndex, int x, int y)
{
    // This bar is both the source and the window whose client coordinates x and y are given in.
    return DragButton(m_pManager, GetButton(nIndex), nIndex, x, y, this, this, IsCopyKeyDown());
}

void VXCustomToolBar::DragFromPress(int nIndex, CPoint point)
{
    if (!GetButton(nIndex)->CanDrag())
        return;
    if (m_bConfigMode) {
        BeginDrag(nIndex, point.x, point.y);
        return;
    }
    // An Alt drag outside customize mode leaves no button selected. This bar may be gone after the drag:
    // only the manager is used from here on.
    VXControlBarManager* pManager = m_pManager;
    // g_bAltDrag stays set for the whole drag. It stops other bars from hot tracking, and
    // DragButton and DropButton leave the dropped button unselected while it is set.
    ASSERT(!g_bAltDrag);
    g_bAltDrag = TRUE;
    const BOOL bDone = BeginDrag(nIndex, point.x, point.y);
    g_bAltDrag = FALSE;
    // FALSE means the source bar was emptied and may already be destroyed, so nothing more is
    // done.
    if (!bDone)
        return;
    // DragButton selected the source button. An Alt drag clears whichever bar now holds the
    // selection.
    auto* pToolBarManager = dynamic_cast<VXToolBarManager*>(pManager);
    if (pToolBarManager != nullptr && pToolBarManager->m_pSelectionBar != nullptr) {
        VXCustomToolBar* pSelection = SelectionBar(pManager);
        ASSERT(pSelection != nullptr);
        if (pSelection != nullptr)
            pSelection->DeselectButton(TRUE);
    }
}

BOOL VXCustomToolBar::DragButton(VXControlBarManager* pManagerBase, VXToolBarButton* pButton, int nIndex, int x, int y,
                                 VXCustomToolBar* pSourceBar, CWnd* pWnd, BOOL bCopy)
{
    ASSERT(pButton != nullptr && pWnd != nullptr);
    // A button that cannot be dragged reports success and changes nothing.
    if (!pButton->CanDrag())
        return TRUE;
    ASSERT(pSourceBar != nullptr || bCopy);
    // Selecting the source button marks it for DropButton, which takes the selected button out of
    // its bar on a move. A copy from no bar clears any selection instead.
    if (pSourceBar != nullptr)
        pSourceBar->SelectButton(nIndex, TRUE);
    else if (VXCustomToolBar* pSelection = SelectionBar(pManagerBase))
        pSelection->DeselectButton(TRUE);

    CRect rect;
    pButton->GetRect(rect);
    VXToolBarTracker tracker(rect);
    HCURSOR hOldCursor = nullptr;
    if (bCopy) {
        if (HCURSOR hCopy = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(VX_IDC_COPY_BUTTON)))
            hOldCursor = ::SetCursor(hCopy);
    }
    // Track reports no move when the drag ends without the rectangle moving; the cursor is
    // restored either way.
    const BOOL bMoved = tracker.Track(pWnd, x, y);
    if (hOldCursor != nullptr)
        ::SetCursor(hOldCursor);
    if (!bMoved)
        return TRUE;

    // The tracked rectangle is in pWnd's client coordinates. It is normalised and taken to screen
    // coordinates for the hit tests.
    CRect rectDrop(tracker.m_rect);
    rectDrop.NormalizeRect();
    pWnd->ClientToScreen(&rectDrop);
    auto* pManager = dynamic_cast<VXToolBarManager*>(pManagerBase);
    ASSERT(pManager != nullptr);
    if (pManager == nullptr)
        return TRUE;
    // The manager's bar under the rectangle comes first. Failing that, the bars under the corners
    // are tried in order: top-left, top-right, bottom-left, bottom-right.
    CControlBar* pTarget = pManager->ToolBarFromRect(rectDrop);
    const CPoint corners[4] = {rectDrop.TopLeft(), CPoint(rectDrop.right, rectDrop.top),
                               CPoint(rectDrop.left, rectDrop.bottom), rectDrop.BottomRight()};
    for (int i = 0; i < 4 && pTarget == nullptr; ++i)
        pTarget = ToolBarFromPoint(corners[i]);

    // A move that deletes the button. The source bar may delete itself here: it is not touched afterwards.
    auto deleteButton = [&]() -> BOOL {
        pSourceBar->DeselectButton(FALSE);
        return pSourceBar->RemoveButton(nIndex, FALSE);
    };
    // Off all bars there are three cases. A drop onto the customize dialog changes nothing, a copy
    // gets a new floating bar, and a move deletes the button.
    if (pTarget == nullptr) {
        CRect rectDialog;
        pManager->GetConfigDialogRect(rectDialog);
        CRect rectCommon;
        if (rectCommon.IntersectRect(&rectDialog, &rectDrop))
            return TRUE;
        if (bCopy) {
            // The new bar's button stays unselected when an Alt drag comes from a bar.
            CreateFloatingToolBar(rectDrop.left, rectDrop.top, pButton, pManager, pSourceBar != nullptr && g_bAltDrag);
            return TRUE;
        }
        return deleteButton();
    }
    // A bar with kKeepButtons ignores drops of its buttons onto any other bar.
    if (pSourceBar != nullptr && (pSourceBar->m_dwBarFlags & kKeepButtons) && pTarget != pSourceBar)
        return TRUE;
    auto* pTargetBar = dynamic_cast<VXCustomToolBar*>(pTarget);
    // Only a custom toolbar that accepts drops takes the button, with the rectangle in its client
    // coordinates. Any other bar deletes a moved button and ignores a copy.
    if (pTargetBar != nullptr && pTargetBar->CanAcceptDrop()) {
        pTargetBar->ScreenToClient(&rectDrop);
        return pTargetBar->DropButton(rectDrop, pButton, bCopy, FALSE) ? TRUE : FALSE;
    }
    if (!bCopy && pSourceBar != nullptr)
        return deleteButton();
    return TRUE;
}

// ---- dropping ----

void VXCustomToolBar::FindDropRow(const CRect& rect, const CRect& rcInside, int& nFirst, int& nLast) const
{
    const int nCount = GetButtonCount();
    // Rows end at wrapped buttons. Their heights are summed from the inside top until the sum
    // reaches the drop rectangle's vertical middle. For example, with the inside top at 2,
    // 22-pixel rows and yDrop 30, the first row ends at 24 and the second at 46, so the second row
    // is chosen.
    const int yDrop = rect.top + rect.Height() / 2;
    int y = rcInside.top;
    int nRowFirst = 0;
    nFirst = 0;
    // If no row end reaches the middle, the last row is used, running to the final button.
    nLast = nCount - 1;
    for (int i = 0; i < nCount; ++i) {
        const VXToolBarButton* pButton = GetButton(i);
        if (!pButton->HasStyle(VXTBS_WRAPPED))
            continue;
        y += pButton->m_cy + (pButton->IsSeparator() ? m_nSepWidth * 2 / 3 : 0);
        if (y >= yDrop) {
            nFirst = nRowFirst;
            nLast = i;
            break;
        }
        if (i + 1 < nCount) {
            nRowFirst = i + 1;
            nFirst = nRowFirst;
        }
    }
    // Trailing separators are trimmed, but the row keeps at least its first button.
    while (nLast > nFirst && GetButton(nLast)->IsSeparator())
        --nLast;
}

BOOL VXCustomToolBar::NudgeSeparator(const CRect& rect, int nFirst, int nLast, BOOL bCopy, BOOL bNoUpdate)
{
    // A nudge applies only to the selected button of this bar, and only when it lies in the drop
    // row.
    if (!HoldsSelection() || m_nCurButton < nFirst || m_nCurButton > nLast)
        return FALSE;
    const int nCur = m_nCurButton;
    const int nCount = GetButtonCount();
    CRect rcButton;
    GetButton(nCur)->GetRect(rcButton);
    const BOOL bSepBefore = nCur > 0 && GetButton(nCur - 1)->IsSeparator();
    const BOOL bSepAfter = nCur + 1 < nCount && GetButton(nCur + 1)->IsSeparator();
    // The drop rectangle straddles the button's left edge. For a button at 100..123 and a drop at
    // 96..119, the 4-pixel push removes the separator before it, or else adds one after it when a
    // button follows.
    if (rect.left < rcButton.left && rcButton.left <= rect.right) {
        // Pushed left: the gap before it closes, or one opens after it.
        if (rcButton.left - rect.left < kNudgeMin)
            return TRUE;
        // A copy is not a nudge: FALSE lets the normal drop insert a new button.
        if (bCopy)
            return FALSE;
        if (bSepBefore)
            RemoveButton(nCur - 1, bNoUpdate);
        else if (nCur + 1 < nCount && !bSepAfter)
            InsertButton(nCur + 1, 0, TRUE, bNoUpdate);
        return TRUE;
    }
    // The drop rectangle straddles the right edge. A drop at 104..127 inserts a separator before
    // the button (never at index 0), or else removes the one after it.
    if (rect.left <= rcButton.right && rcButton.right < rect.right) {
        // Pushed right: a gap opens before it, or the one after it closes.
        if (rect.left - rcButton.left < kNudgeMin)
            return TRUE;
        if (bCopy)
            return FALSE;
        if (nCur > 0 && !bSepBefore)
            InsertButton(nCur, 0, TRUE, bNoUpdate);
        else if (bSepAfter)
            RemoveButton(nCur + 1, bNoUpdate);
        return TRUE;
    }
    return FALSE;
}

int VXCustomToolBar::DropPosition(const CRect& rect, const CRect& rcInside, int nFirst, int nLast) const
{
    // Left of the inside area, the button goes to the start of the row.
    if (rect.left < rcInside.left)
        return nFirst;
    // Visible widths are summed from the inside left edge. The slot after the first button whose
    // right edge passes rect.left is chosen. With the left edge at 2, widths 23 and 23 and
    // rect.left 30, the sums are 25 and then 48, giving nFirst + 2.
    int x = rcInside.left;
    for (int i = nFirst; i <= nLast; ++i) {
        const VXToolBarButton* pButton = GetButton(i);
        if (pButton->HasStyle(VXTBS_HIDDEN))
            continue;
        x += pButton->m_cx;
        if (x > rect.left)
            return i + 1;
    }
    return nLast + 1;
}

BOOL VXCustomToolBar::DropButton(CRect rect, VXToolBarButton* pButton, BOOL bCopy, BOOL bNoUpdate)
{
    // The dragged button may belong to a bar that deletes it (or itself) below: keep its command.
    const UINT nID = pButton->m_nID;
    // For a move, this is the source bar, selected by DragButton.
    VXCustomToolBar* pSelection = SelectionBar(m_pManager);
    CRect rcInside;
    GetClientRect(&rcInside);
    CalcInsideRect(rcInside, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);

    BOOL bResult = TRUE;
    // A move takes the selected button out of its bar; in this bar the position follows.
    auto takeSelected = [&](int& nPos) {
        if (bCopy || pSelection == nullptr)
            return;
        if (pSelection != this) {
            bResult = pSelection->RemoveButton(pSelection->m_nCurButton, FALSE);
            return;
        }
        const int nCur = m_nCurButton;
        const int nBefore = GetButtonCount();
        RemoveButton(nCur, TRUE);
        if (nCur < nPos)
            nPos -= nBefore - GetButtonCount();
        nPos = std::max(0, std::min(nPos, GetButtonCount()));
    };

    int nPos = 0;
    if (GetButtonCount() == 0) {
        takeSelected(nPos);
    } else if (!bCopy && pSelection == this && GetButtonCount() == 1) {
        return TRUE;
    } else if (rect.bottom < rcInside.top || rect.top > rcInside.bottom) {
        // Above the bar it goes in front, below it at the end, as a group of its own. The moved button
        // leaves first, so that tidying its old place cannot take the new group's separator.
        const BOOL bAbove = rect.bottom < rcInside.top;
        takeSelected(nPos);
        nPos = bAbove ? 0 : GetButtonCount();
        InsertButton(nPos, 0, TRUE, TRUE);
        if (!bAbove)
            nPos = GetButtonCount();
    } else {
        int nFirst = 0;
        int nLast = 0;
        FindDropRow(rect, rcInside, nFirst, nLast);
        if (NudgeSeparator(rect, nFirst, nLast, bCopy, bNoUpdate))
            return TRUE;
        nPos = DropPosition(rect, rcInside, nFirst, nLast);
        // The slot before or after the selected button is its own place.
        if (!bCopy && pSelection == this && (nPos == m_nCurButton || nPos == m_nCurButton + 1))
            return TRUE;  // dropped where it is
        takeSelected(nPos);
        // A separator lying within the drop rectangle (with 1 pixel of slack) and not ending a row
        // is replaced by the button.
        if (nPos < GetButtonCount()) {
            VXToolBarButton* pAt = GetButton(nPos);
            CRect rcSep;
            pAt->GetRect(rcSep);
            if (pAt->IsSeparator() && !pAt->HasStyle(VXTBS_WRAPPED) && rect.left + 1 < rcSep.left &&
                rcSep.right < rect.right + 1)
                RemoveButton(nPos, TRUE);  // the button takes the separator's place
        }
    }
    // The command was saved on entry, because the dragged button itself may be gone by now.
    InsertButton(nPos, nID, FALSE, bNoUpdate);
    // During an Alt drag no button stays selected.
    if (!g_bAltDrag)
        SelectButton(nPos, TRUE);
    return bResult;
}

// ---- bars under the mouse, new floating bars ----

VXCustomToolBar* VXCustomToolBar::ToolBarFromPoint(CPoint ptScreen)
{
    // Only windows with a permanent CWnd object are recognised.
    HWND hWnd = ::WindowFromPoint(ptScreen);
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (auto* pBar = dynamic_cast<VXCustomToolBar*>(pWnd))
        return pBar;
    if (dynamic_cast<CMiniDockFrameWnd*>(pWnd) == nullptr)
        return nullptr;
    // For a floating frame, its first child is the dock bar, and that bar's first child is the
    // toolbar checked.
    HWND hDockBar = ::GetWindow(hWnd, GW_CHILD);
    HWND hBar = hDockBar != nullptr ? ::GetWindow(hDockBar, GW_CHILD) : nullptr;
    return hBar != nullptr ? dynamic_cast<VXCustomToolBar*>(CWnd::FromHandlePermanent(hBar)) : nullptr;
}

VXCustomToolBar* VXCustomToolBar::CreateFloatingToolBar(int x, int y, VXToolBarButton* pButton,
                                                        VXControlBarManager* pManagerBase, BOOL bNoSelect)
{
    if (pManagerBase == nullptr)
        return nullptr;
    auto* pManager = dynamic_cast<VXToolBarManager*>(pManagerBase);
    ASSERT(pManager != nullptr);
    if (pManager == nullptr)
        return nullptr;
    // The manager creates the new user toolbar. Without one, no floating bar is made.
    VXCustomToolBar* pBar = pManager->CreateUserToolBar(nullptr);
    if (pBar == nullptr)
        return nullptr;
    pBar->InsertButton(0, pButton->m_nID, FALSE, TRUE);
    if (!bNoSelect)
        pBar->SelectButton(0, FALSE);
    // The floating frame's top-left, so that the button lands where it was dropped.
    CRect rect(x, y, x, y);
    ::AdjustWindowRectEx(&rect, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, FALSE,
                         WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE);
    const CPoint point(rect.left - pBar->m_cxLeftBorder - g_AuxData.cxBorder2,
                       rect.top - pBar->m_cyTopBorder - g_AuxData.cyBorder2);
    auto* pFrame = dynamic_cast<CFrameWnd*>(pBar->GetParent());
    ASSERT(pFrame != nullptr);
    if (pFrame == nullptr)
        return pBar;
    // A VXDockingFrame floats the bar through its own FloatControlBar; any other frame uses
    // CFrameWnd's.
    if (auto* pOps = dynamic_cast<VXDockingFrame*>(pFrame))
        pOps->FloatControlBar(pBar, point, CBRS_ALIGN_TOP);
    else
        pFrame->FloatControlBar(pBar, point, CBRS_ALIGN_TOP);
    return pBar;
}
