// A dock bar's bar array on plain records: queries, insertion and removal.
#include "docking/DockRowLogic.h"

#include <algorithm>

VXDockEntry VXDockEntry::PlaceHolder(UINT nID)
{
    VXDockEntry e;
    e.nKind = PLACE_HOLDER;
    // Only the low 16 bits of the id are kept, and FindPlaceHolder and RemoveBar mask the same
    // way, so a bar whose id has high bits still finds its place holder.
    e.nID = nID & 0xFFFF;
    return e;
}

VXDockEntry VXDockEntry::Bar(UINT nID, BOOL bVisible, DWORD dwExStyle, float fShare)
{
    VXDockEntry e;
    e.nKind = BAR;
    e.nID = nID;
    e.bVisible = bVisible;
    e.dwExStyle = dwExStyle;
    e.fShare = fShare;
    return e;
}

BOOL VXDockEntry::IsSameBar(const VXDockEntry& other) const
{
    // Row breaks and place holders never match, so FindBar and the sweep in RemoveBar pass over
    // them.
    if (nKind != BAR || other.nKind != BAR)
        return FALSE;
    // When both entries carry an object, the object decides, so two different objects with the
    // same id are different bars.
    if (pBar != nullptr && other.pBar != nullptr)
        return pBar == other.pBar;
    return nID == other.nID;
}

namespace {

BOOL InArray(const VXDockArray& arr, int nPos)
{
    return nPos >= 0 && nPos < (int)arr.size();
}

void InsertEntries(VXDockArray& arr, int nPos, int nCount, const VXDockEntry& e)
{
    arr.insert(arr.begin() + nPos, (size_t)nCount, e);
}

}  // namespace

int GetRowStart(const VXDockArray& arr, int nPos)
{
    if (!InArray(arr, nPos))
        return -1;
    // A row break at nPos counts as the end of the row before it, so the start of that row comes
    // back.
    while (nPos > 0 && !arr[nPos - 1].IsRowBreak())
        --nPos;
    return nPos;
}

int GetRowEnd(const VXDockArray& arr, int nPos)
{
    if (!InArray(arr, nPos))
        return -1;
    // When no row break follows, this gives arr.size(), one past the last entry.
    while (nPos < (int)arr.size() && !arr[nPos].IsRowBreak())
        ++nPos;
    return nPos;
}

int GetPrevDockedBar(const VXDockArray& arr, int nPos)
{
    // The walk stops at the row break, so only bars in nPos's row count, and place holders are
    // stepped over.
    for (int i = nPos - 1; InArray(arr, i) && !arr[i].IsRowBreak(); --i)
        if (arr[i].IsBar())
            return i;
    return -1;
}

int GetNextDockedBar(const VXDockArray& arr, int nPos)
{
    for (int i = nPos + 1; InArray(arr, i) && !arr[i].IsRowBreak(); ++i)
        if (arr[i].IsBar())
            return i;
    return -1;
}

int GetPrevVisibleBar(const VXDockArray& arr, int nPos)
{
    // Each step hops to the previous docked bar of the row, so hidden bars are skipped and the row
    // break still ends the search.
    for (int i = GetPrevDockedBar(arr, nPos); i >= 0; i = GetPrevDockedBar(arr, i))
        if (arr[i].bVisible)
            return i;
    return -1;
}

int GetNextVisibleBar(const VXDockArray& arr, int nPos)
{
    for (int i = GetNextDockedBar(arr, nPos); i >= 0; i = GetNextDockedBar(arr, i))
        if (arr[i].bVisible)
            return i;
    return -1;
}

int GetLastDockedBar(const VXDockArray& arr)
{
    for (int i = (int)arr.size() - 1; i >= 0; --i)
        if (arr[i].IsBar())
            return i;
    return -1;
}

int GetDockedVisibleCount(const VXDockArray& arr)
{
    return (int)std::count_if(arr.begin(), arr.end(), [](const VXDockEntry& e) { return e.IsVisibleBar(); });
}

int FindBar(const VXDockArray& arr, const VXDockEntry& bar, int nExclude)
{
    for (int i = 0; i < (int)arr.size(); ++i)
        if (i != nExclude && arr[i].IsSameBar(bar))
            return i;
    return -1;
}

int FindPlaceHolder(const VXDockArray& arr, UINT nID)
{
    for (int i = 0; i < (int)arr.size(); ++i)
        if (arr[i].nKind == VXDockEntry::PLACE_HOLDER && arr[i].nID == (nID & 0xFFFF))
            return i;
    return -1;
}

std::vector<int> GetRowBars(const VXDockArray& arr, int nPos)
{
    std::vector<int> bars;
    int nStart = GetRowStart(arr, nPos);
    if (nStart < 0)
        return bars;
    // Hidden bars are listed too; only row breaks and place holders are left out.
    for (int i = nStart; i < (int)arr.size() && !arr[i].IsRowBreak(); ++i)
        if (arr[i].IsBar())
            bars.push_back(i);
    return bars;
}

BOOL IsBarAloneInRow(const VXDockArray& arr, int nPos)
{
    if (!InArray(arr, nPos) || !arr[nPos].IsBar())
        return FALSE;
    // Hidden neighbours don't count. A bar that shares its row only with hidden bars is alone, and
    // so is a hidden bar with no visible bar beside it.
    return GetPrevVisibleBar(arr, nPos) < 0 && GetNextVisibleBar(arr, nPos) < 0;
}

std::vector<int> GetRowsToRepaint(const VXDockArray& arr, int nPos, BOOL bBottomOrRight)
{
    std::vector<int> bars;
    // Example with six entries and nPos 3: a top dock bar gets the bars among entries 3 to 5, and
    // a bottom one those among 0 to 2. nPos is clamped into the array.
    int nFrom = bBottomOrRight ? 0 : std::max(nPos, 0);
    int nTo = bBottomOrRight ? std::min(nPos, (int)arr.size()) : (int)arr.size();
    for (int i = nFrom; i < nTo; ++i)
        if (arr[i].IsBar())
            bars.push_back(i);
    return bars;
}

BOOL FindBarRowCol(const VXDockArray& arr, int nPos, int* pnRow, int* pnCol)
{
    if (!InArray(arr, nPos) || !arr[nPos].IsVisibleBar())
        return FALSE;
    int nRow = 0, nCol = 0;
    int i = 0;
    // Row breaks and place holders before the first docked bar open no row, so the first occupied
    // row is row 0.
    while (i < nPos && !arr[i].IsBar())
        ++i;
    for (; i < nPos; ++i) {
        // A place holder keeps a slot inside its row; only row breaks start a new row.
        if (arr[i].nKind == VXDockEntry::PLACE_HOLDER)
            continue;
        // Each row break starts a row, and two breaks together count an empty row. For [break, A,
        // B, break, C] with nPos 4 this gives row 1, column 0. Hidden bars still count as columns.
        if (arr[i].IsRowBreak()) {
            ++nRow;
            nCol = 0;
        } else {
            ++nCol;
        }
    }
    if (pnRow)
        *pnRow = nRow;
    if (pnCol)
        *pnCol = nCol;
    return TRUE;
}

int FindInsertPos(const VXDockArray& arr, BOOL bHorz, const CRect& rect, CPoint pt, int nBorderStep)
{
    int nInsertAfter = 0;
    int nRowThickness = 0;
    int nTotal = 0;
    for (int i = 0; i < (int)arr.size(); ++i) {
        const VXDockEntry& e = arr[i];
        if (e.IsVisibleBar()) {
            // A vertical row measures a bar's width less one pixel.
            nRowThickness = std::max(nRowThickness, bHorz ? e.rect.Height() : e.rect.Width() - 1);
            if (bHorz ? e.rect.left < rect.left : e.rect.top < rect.top)
                nInsertAfter = i;
            continue;
        }
        // Any entry that isn't a visible bar ends the band so far, and its thickness less the
        // shared border step is added to the edge nTotal. Example [break, A, break], with A 26
        // high at left 0, rect.left 50, pt.y 10 and step 2: the first break gives -2, A sets
        // nInsertAfter to 1, the second break gives 22 > 10, so 2 comes back, just after A.
        nTotal += nRowThickness - nBorderStep;
        nRowThickness = 0;
        if ((bHorz ? pt.y : pt.x) < nTotal)
            return i == 0 ? 0 : nInsertAfter + 1;
        nInsertAfter = i;
    }
    return nInsertAfter + 1;
}

int InsertBarAt(VXDockArray& arr, int nPos, const VXDockEntry& bar)
{
    // nPos 0 would go before the leading row break and nPos at the end after the closing one, so
    // both give -1.
    if (nPos <= 0 || nPos >= (int)arr.size())
        return -1;
    arr.insert(arr.begin() + nPos, bar);
    BOOL bOwnRow = (bar.dwExStyle & DOCKROW_EX_OWN_ROW) != 0;
    auto separates = [&](const VXDockEntry& neighbour) {
        return neighbour.IsBar() && (bOwnRow || (neighbour.dwExStyle & DOCKROW_EX_OWN_ROW) != 0);
    };
    // arr[nPos + 1] exists because nPos was below the old size. A break goes between the bar and a
    // neighbouring bar when either is own-row; place holders and row breaks never force one.
    if (separates(arr[nPos + 1]))
        InsertEntries(arr, nPos + 1, 1, VXDockEntry::RowBreak());
    if (separates(arr[nPos - 1])) {
        InsertEntries(arr, nPos, 1, VXDockEntry::RowBreak());
        // The break inserted in front moved the bar one place on.
        ++nPos;
    }
    return nPos;
}

int InsertNewFirstRow(VXDockArray& arr, const VXDockEntry& bar)
{
    for (int i = 0; i < (int)arr.size(); ++i) {
        if (!arr[i].IsRowBreak()) {
            // The bar and then a break land before the first bar or place holder. The old first
            // row follows the new one, and the leading breaks stay in front.
            InsertEntries(arr, i, 1, VXDockEntry::RowBreak());
            arr.insert(arr.begin() + i, bar);
            return i;
        }
    }
    // No occupied row: the bar forms the only row, and the array still ends with a row break.
    if (arr.empty())
        arr.push_back(VXDockEntry::RowBreak());
    arr.push_back(bar);
    arr.push_back(VXDockEntry::RowBreak());
    return (int)arr.size() - 2;
}

VXDockChange InsertByDrop(VXDockArray& arr, BOOL bHorz, const CRect& rect, CPoint pt, const VXDockEntry& bar)
{
    VXDockChange change;
    for (int i = 0; i < (int)arr.size(); ++i) {
        const VXDockEntry& e = arr[i];
        if (!e.IsVisibleBar())
            continue;
        int nAcross = bHorz ? pt.y : pt.x;
        // A bar whose far edge lies before the point belongs to a row the point has already
        // passed.
        if (nAcross > (bHorz ? e.rect.bottom : e.rect.right))
            continue;
        // The point lies before this bar's row, so the bar goes in as a new first row.
        if (nAcross < (bHorz ? e.rect.top : e.rect.left)) {
            change.nPos = InsertNewFirstRow(arr, bar);
            return change;
        }
        // The drag rectangle's leading edge comes before this bar's, so the new bar goes in front
        // of it in the same row.
        if (bHorz ? rect.left < e.rect.left : rect.top < e.rect.top) {
            change.nMarkRowsFrom = i;
            change.nPos = InsertBarAt(arr, i, bar);
            return change;
        }
        // When a row break or place holder follows, this is the row's last docked entry and the
        // bar goes after it; otherwise the walk moves on.
        if (i + 1 < (int)arr.size() && !arr[i + 1].IsBar()) {
            change.nMarkRowsFrom = i + 1;
            change.nPos = InsertBarAt(arr, i + 1, bar);
            return change;
        }
    }
    // Past every row: a new last row, followed by an empty row; place holders after the last bar go.
    int p = GetLastDockedBar(arr);
    change.nMarkRowsFrom = p + 2;
    // Example [break, A, break, holder, break]: p is 1, and the array becomes [break, A, break,
    // bar, break, break] with the bar at 3. With no docked bar, p is -1 and the result is [break,
    // bar, break, break].
    arr.resize((size_t)(p + 5));
    arr[p + 1] = VXDockEntry::RowBreak();
    arr[p + 2] = bar;
    arr[p + 3] = VXDockEntry::RowBreak();
    arr[p + 4] = VXDockEntry::RowBreak();
    change.bDeferRepaint = TRUE;
    change.nPos = p + 2;
    return change;
}

namespace {

// Puts the bar at nPos followed by nBreaksAfter row breaks; gives the bar's position.
int PlaceWithBreaks(VXDockArray& arr, int nPos, const VXDockEntry& bar, int nBreaksAfter, VXDockChange& change)
{
    // A docked bar already at nPos ends up after the new bar and its breaks.
    if (nPos < (int)arr.size() && arr[nPos].IsBar())
        change.nDisplaced = nPos + 1 + nBreaksAfter;
    InsertEntries(arr, nPos, std::max(nBreaksAfter, 0), VXDockEntry::RowBreak());
    // The breaks go in first and the bar in front of them, so the bar sits at nPos.
    arr.insert(arr.begin() + nPos, bar);
    return nPos;
}

// The place within the row [nStart, nEnd) for a column.
int PlaceInRow(const VXDockArray& arr, int nStart, int nEnd, const VXDockPos& pos)
{
    if (nStart == nEnd)
        return nStart;
    BOOL bFromEnd = (pos.m_dwFlags & VXDockPos::COL_FROM_END) != 0;
    if (!bFromEnd) {
        if (pos.m_nCol <= 0)
            return nStart;
        // Counting forward, nCol is the zero-based index of the visible bar to go before. In the
        // row A, B, C, nCol 1 gives B's position; too few visible bars give the row end.
        int nSeen = 0;
        for (int i = nStart; i < nEnd; ++i)
            if (arr[i].IsVisibleBar() && nSeen++ == pos.m_nCol)
                return i;
        return nEnd;
    }
    if (pos.m_nCol > 0)
        return nEnd;
    // Counting from the end, nCol 0 gives the last visible bar's position and -1 the one before
    // it. In A, B, C, 0 lands before C and -1 before B; too few visible bars give the row start.
    int nWanted = 1 - pos.m_nCol;
    int nSeen = 0;
    for (int i = nEnd - 1; i >= nStart; --i)
        if (arr[i].IsVisibleBar() && ++nSeen == nWanted)
            return i;
    return nStart;
}

}  // namespace

VXDockChange InsertAtPos(VXDockArray& arr, const VXDockEntry& bar, const VXDockPos& pos)
{
    VXDockChange change;
    // Without a leading and a trailing row break nothing is inserted, and nPos stays -1.
    if (arr.empty() || !arr.front().IsRowBreak() || !arr.back().IsRowBreak())
        return change;
    const BOOL bRowFromEnd = (pos.m_dwFlags & VXDockPos::ROW_FROM_END) != 0;
    const int r = pos.m_nRow;
    if (arr.size() == 1) {
        // A lone row break becomes [break, bar, break].
        change.nPos = PlaceWithBreaks(arr, 1, bar, 1, change);
        return change;
    }
    if (bRowFromEnd && r > 0) {
        // A row past the last, counted from the end, first gets r - 1 empty rows. With r 2,
        // [break, A, break] becomes [break, A, break, break, bar, break].
        InsertEntries(arr, (int)arr.size(), r - 1, VXDockEntry::RowBreak());
        change.nPos = PlaceWithBreaks(arr, (int)arr.size(), bar, 1, change);
        return change;
    }
    if (!bRowFromEnd && r < 0) {
        // The bar goes at entry 1 with -1 - r breaks after it. r -1 joins the first row at its
        // start; r -2 makes a new first row.
        change.nPos = PlaceWithBreaks(arr, 1, bar, -1 - r, change);
        return change;
    }
    // Row starts: the entry after each row break but the last.
    std::vector<int> starts;
    // Consecutive breaks yield empty rows. [break, A, break, B, break] gives starts 1 and 3, so
    // two rows.
    for (int i = 0; i + 1 < (int)arr.size(); ++i)
        if (arr[i].IsRowBreak())
            starts.push_back(i + 1);
    const int nRows = (int)starts.size();
    int nRow;
    if (!bRowFromEnd) {
        if (r >= nRows) {
            // r at or past nRows appends r - nRows empty rows, then the bar as its own last row.
            InsertEntries(arr, (int)arr.size(), r - nRows, VXDockEntry::RowBreak());
            change.nPos = PlaceWithBreaks(arr, (int)arr.size(), bar, 1, change);
            return change;
        }
        nRow = r;
    } else {
        nRow = nRows - 1 + r;  // r <= 0 counts back from the last row
        if (nRow < 0) {
            int nMissing = -nRow - 1;  // one row before the first joins the first row
            change.nPos = PlaceWithBreaks(arr, 1, bar, nMissing, change);
            return change;
        }
    }
    int nStart = starts[nRow];
    int nEnd = GetRowEnd(arr, nStart);
    // With NEW_ROW the bar and a break go at the row's start, forming a row before the chosen one.
    // Otherwise the bar joins that row at its column's place.
    if (pos.m_dwFlags & VXDockPos::NEW_ROW)
        change.nPos = PlaceWithBreaks(arr, nStart, bar, 1, change);
    else
        change.nPos = PlaceWithBreaks(arr, PlaceInRow(arr, nStart, nEnd, pos), bar, 0, change);
    return change;
}

int ReplacePlaceHolder(VXDockArray& arr, const VXDockEntry& bar)
{
    int nPos = FindPlaceHolder(arr, bar.nID);
    // Position 0 is the leading row break, so a holder there doesn't count, and a missing holder
    // also gives -1. The holder's slot is overwritten, so the rows keep their shape.
    if (nPos <= 0)
        return -1;
    arr[nPos] = bar;
    return nPos;
}

BOOL IsDropOnOwnPlace(int nCurPos, int nInsertPos)
{
    // Inserting at the bar's own position or just after it leaves the bar where it is. A negative
    // nCurPos never matches.
    return nCurPos >= 0 && (nInsertPos == nCurPos || nInsertPos == nCurPos + 1);
}

BOOL RemoveBar(VXDockArray& arr, const VXDockEntry& bar, int nExclude, VXDockChange* pChange)
{
    VXDockChange change;
    int nPos = FindBar(arr, bar, nExclude);
    // The bar is never taken from the first or last entry.
    if (nPos < 1 || nPos >= (int)arr.size() - 1)
        return FALSE;
    // No other docked bar, hidden or not, is in the row, so the row empties. The window side
    // repaints from here and defers the repaint.
    if (GetPrevDockedBar(arr, nPos) < 0 && GetNextDockedBar(arr, nPos) < 0) {
        change.nMarkRowsFrom = nPos;
        change.bDeferRepaint = TRUE;
    }
    UINT nID = arr[nPos].nID & 0xFFFF;
    arr[nPos] = VXDockEntry::PlaceHolder(nID);
    int nKeep = nExclude;  // the excluded entry (the bar's new place) survives, wherever it moves
    auto erase = [&](int i) {
        arr.erase(arr.begin() + i);
        if (nKeep > i)
            --nKeep;
    };
    // When a holder with this id already exists elsewhere, the new holder goes and the older one
    // keeps the place. If that leaves two adjacent row breaks, one goes as well, so no empty row
    // stays.
    for (int i = 0; i < (int)arr.size(); ++i) {
        if (i != nPos && arr[i].nKind == VXDockEntry::PLACE_HOLDER && arr[i].nID == nID) {
            erase(nPos);
            if (nPos < (int)arr.size() && arr[nPos].IsRowBreak() && arr[nPos - 1].IsRowBreak())
                erase(nPos);
            break;
        }
    }
    // Any further entries for the same bar are swept from the end, except nKeep. erase moves nKeep
    // down as earlier entries go, so it still points at the excluded entry.
    for (int i = (int)arr.size() - 1; i >= 0; --i)
        if (i != nKeep && arr[i].IsSameBar(bar))
            erase(i);
    if (pChange)
        *pChange = change;
    return TRUE;
}
