// Arithmetic of a dock bar's sizers.
#include "docking/DockSizerMath.h"

#include "docking/DockShares.h"

#include <algorithm>

VXDockSide DockSideFromStyle(DWORD dwStyle)
{
    // The bits are tested in the order bottom, left, right. A style with none of them, the top bit
    // included, gives the top side.
    if (dwStyle & 0x8000)
        return DOCKSIDE_BOTTOM;
    if (dwStyle & 0x1000)
        return DOCKSIDE_LEFT;
    if (dwStyle & 0x4000)
        return DOCKSIDE_RIGHT;
    return DOCKSIDE_TOP;
}

void CountBarsAroundSizer(const VXDockArray& arr, int nIndex, int* pnBefore, int* pnAfter)
{
    int nBefore = 0, nAfter = 0;
    if (nIndex >= 0 && nIndex < (int)arr.size()) {
        // The backward walk includes the entry at nIndex itself. Both walks stop at a row break,
        // and entries that are not bars are not counted.
        for (int i = nIndex; i >= 0 && !arr[i].IsRowBreak(); --i)
            nBefore += arr[i].IsBar() ? 1 : 0;
        for (int i = nIndex + 1; i < (int)arr.size() && !arr[i].IsRowBreak(); ++i)
            nAfter += arr[i].IsBar() ? 1 : 0;
    }
    *pnBefore = nBefore;
    *pnAfter = nAfter;
}

VXSizerLimits CalcBetweenSizerLimits(const CRect& rcClient, int nOrientation, int nBefore, int nAfter)
{
    if (nOrientation == 1)
        return {rcClient.left + DOCK_SIZER_MIN_BAR * nBefore, rcClient.right - DOCK_SIZER_MIN_BAR * nAfter};
    return {rcClient.top + DOCK_SIZER_MIN_BAR * nBefore, rcClient.bottom - DOCK_SIZER_MIN_BAR * nAfter};
}

VXSizerLimits CalcRowSizerLimits(VXDockSide side, const CRect& rcSizer, int nThickness, const CRect& rcFree)
{
    switch (side) {
    case DOCKSIDE_TOP:
        // The row keeps 19 pixels from its leading edge, and the frame keeps 19 pixels of free
        // area. Taking the max with the sizer's own edge keeps the maximum from falling short of
        // where the sizer already is.
        return {rcSizer.top - nThickness + DOCK_SIZER_MIN_ROW,
                std::max<int>(rcFree.bottom - DOCK_SIZER_MIN_ROW, rcSizer.bottom)};
    case DOCKSIDE_BOTTOM:
        // This mirrors the top case: the min with the sizer's edge keeps the minimum from passing
        // the present position when the free area is already small.
        return {std::min<int>(rcFree.top + DOCK_SIZER_MIN_ROW, rcSizer.top),
                rcSizer.top - DOCK_SIZER_MIN_ROW + nThickness};
    case DOCKSIDE_LEFT:
        return {rcSizer.left - nThickness + DOCK_SIZER_MIN_ROW,
                std::max<int>(rcFree.right - DOCK_SIZER_MIN_ROW, rcSizer.right)};
    case DOCKSIDE_RIGHT:
    default:
        return {std::min<int>(rcFree.left + DOCK_SIZER_MIN_ROW, rcSizer.left),
                rcSizer.left - DOCK_SIZER_MIN_ROW + nThickness};
    }
}

int ClampSizerEdge(int nLeading, const VXSizerLimits& limits)
{
    nLeading = std::max(nLeading, limits.nMin);
    // The maximum bounds the trailing edge. With limits 48..376, a wanted 380 becomes 370. The
    // minimum is applied first, so the maximum wins when the limits are narrower than 6 pixels.
    if (nLeading + DOCK_SIZER_WIDTH > limits.nMax)
        nLeading = limits.nMax - DOCK_SIZER_WIDTH;
    return nLeading;
}

int RowSizerThicknessDelta(VXDockSide side, int nDelta)
{
    // ChangeRowThickness takes thickness - delta.
    return (side == DOCKSIDE_TOP || side == DOCKSIDE_LEFT) ? -nDelta : nDelta;
}

int ResizeBarInRow(VXDockEntry& bar, int& nLength, int nDelta, int nRowSize, float fMinShare,
                   const VXCommitLength& commit, int nPos)
{
    if (nRowSize <= 0)
        return nDelta;
    fMinShare = ClampShare(fMinShare);
    const int nOld = nLength;
    // However large a negative nDelta is, the wanted length never drops below 18 pixels.
    const int nWanted = std::max(nOld + nDelta, DOCK_MIN_BAR_LENGTH);
    // The callback may accept another length than the one wanted. The share and the returned
    // remainder both follow the accepted length.
    int nCommitted = commit ? commit(nPos, nWanted) : nWanted;
    float fShare = ClampShare((float)nCommitted / (float)nRowSize);
    if (fShare < fMinShare) {
        fShare = fMinShare;
        // The length is truncated. Example: row 300, minimum 0.1, committed 20 gives share 0.067,
        // which is raised to 0.1, so the length becomes 30.
        nCommitted = (int)((float)nRowSize * fShare);
    }
    bar.fShare = fShare;
    nLength = nCommitted;
    // Example: old 100, delta 50, committed 130 leaves 50 - 30 = 20 of the delta unabsorbed.
    return nDelta - (nCommitted - nOld);
}

int SizerRowSize(const VXDockArray& arr, int nIndex, int nDockLength)
{
    int nVisible = 0;
    int nStart = GetRowStart(arr, nIndex);
    for (int i = nStart; i >= 0 && i < (int)arr.size() && !arr[i].IsRowBreak(); ++i)
        nVisible += arr[i].IsVisibleBar() ? 1 : 0;
    // Example: three visible bars in a 400-pixel dock bar leave 400 - 2 * 6 = 388 pixels.
    return nDockLength - DOCK_SIZER_WIDTH * std::max(nVisible - 1, 0);
}

std::vector<int> MoveBetweenSizer(VXDockArray& arr, std::vector<int>& nLengths, int nIndex, int nDelta,
                                  int nRowSize, float fMinShare, const VXCommitLength& commit)
{
    std::vector<int> changed;
    // nLengths must run parallel to arr, entry for entry. Mismatched sizes, a zero delta or an
    // index out of range change nothing.
    if (nDelta == 0 || nIndex < 0 || nIndex >= (int)arr.size() || nLengths.size() != arr.size())
        return changed;
    int nNext = GetNextDockedBar(arr, nIndex);
    if (nNext < 0 || !arr[nIndex].IsBar())
        return changed;
    auto resize = [&](int nPos, int nAmount) {
        changed.push_back(nPos);
        return ResizeBarInRow(arr[nPos], nLengths[nPos], nAmount, nRowSize, fMinShare, commit, nPos);
    };
    // The bar the sizer moves away from grows; the others give back what it took.
    int nGrower = nDelta < 0 ? nNext : nIndex;
    int nWanted = nDelta < 0 ? -nDelta : nDelta;
    // nGrown is what the grower actually took. The shrinking side gives exactly that back as a
    // negative amount, and each bar passes on what it could not give.
    int nGrown = nWanted - resize(nGrower, nWanted);
    int nRemaining = -nGrown;
    if (nDelta < 0) {
        // Shrinking walks outward from the sizer, nearest visible bar first. It stops once the
        // amount is paid or the row ends.
        for (int i = nIndex; nRemaining != 0 && i >= 0 && !arr[i].IsRowBreak(); --i)
            if (arr[i].IsVisibleBar())
                nRemaining = resize(i, nRemaining);
    } else {
        for (int i = nIndex + 1; nRemaining != 0 && i < (int)arr.size() && !arr[i].IsRowBreak(); ++i)
            if (arr[i].IsVisibleBar())
                nRemaining = resize(i, nRemaining);
    }
    return changed;
}
