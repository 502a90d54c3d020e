// The feedback rectangle of a bar dragged over a dock bar.
#include "docking/DockDropRect.h"

#include "docking/DockShares.h"

#include <algorithm>

namespace {

// Moves [nStart, nEnd) so that it has the new length, the point keeping its relative place.
void ResizeSpan(LONG& nStart, LONG& nEnd, int nPoint, int nNewLength)
{
    int nOld = nEnd - nStart;
    // ratio is the point's relative place in the span, and the change in length is split so that
    // the point keeps it. Example: span 0..100, point 25, new length 40: d = 60, start 15, end 55,
    // and the point stays a quarter in. For an empty span, ratio 0 keeps the start fixed.
    double ratio = nOld != 0 ? (double)(nPoint - nStart) / nOld : 0.0;
    int d = nOld - nNewLength;
    nStart += (int)(d * ratio);
    nEnd -= (int)(d * (1.0 - ratio));
}

int CountOtherBars(const VXDockArray& arr, int nRowStart, const VXDockEntry& dragged)
{
    int nOthers = 0;
    // Every bar other than the dragged one counts, visible or not. The walk stops at a row break
    // or the array's end, and a negative start gives 0.
    for (int i = nRowStart; i >= 0 && i < (int)arr.size() && !arr[i].IsRowBreak(); ++i)
        if (arr[i].IsBar() && !arr[i].IsSameBar(dragged))
            ++nOthers;
    return nOthers;
}

// The drag rectangle resized to the length the dragged bar's share would give it in the row (with other
// bars in it) and to the row's thickness.
CRect ShareOfRow(const VXDockArray& arr, int nRowStart, const VXDropDock& dock, const VXDragBar& drag,
                 const CRect& rcDrag, CPoint pt)
{
    const float fDragShare = ClampShare(drag.entry.fShare);
    float fSum = 0.0f;
    int nThickness = 0;
    BOOL bMet = FALSE;
    // Only visible bars before the dragged bar are summed. When the dragged bar sits in the row,
    // the walk stops there; otherwise its share and thickness join the row's. Example: row shares
    // 0.5 and 0.5 plus a dragged 0.5 give a sum of 1.5, so the bar gets a third of the dock
    // length.
    for (int i = nRowStart; i < (int)arr.size() && !arr[i].IsRowBreak(); ++i) {
        if (!arr[i].IsVisibleBar())
            continue;
        if (arr[i].IsSameBar(drag.entry)) {
            bMet = TRUE;
            break;
        }
        fSum += ClampShare(arr[i].fShare);
        nThickness = std::max<int>(nThickness, dock.bHorz ? arr[i].size.cy : arr[i].size.cx);
    }
    if (!bMet && fSum > 0.0f) {
        fSum += fDragShare;
        nThickness = std::max(nThickness, drag.nThickness);
    }
    const int nDockLength = dock.bHorz ? dock.rcDock.Width() : dock.rcDock.Height();
    // With nothing to share by, the bar would take the whole length.
    float fFraction = fSum > 0.0f ? ClampShare(fDragShare / fSum) : 1.0f;
    int nLength = (int)(nDockLength * fFraction);
    return ResizeAroundPoint(rcDrag, pt, dock.bHorz, nLength, nThickness);
}

// The feedback worked out afresh for the row.
CRect FreshDropRect(const VXDockArray& arr, int nRowStart, const VXDropDock& dock, const VXDragBar& drag,
                    const CRect& rcDrag, CPoint pt, int nOthers)
{
    // A bar sized like a toolbar keeps the drag rectangle. A bar alone in the row spans the dock
    // bar's whole length and keeps its own thickness.
    if (drag.bKeepsRect)
        return rcDrag;
    if (nOthers > 0)
        return ShareOfRow(arr, nRowStart, dock, drag, rcDrag, pt);
    CRect rc = rcDrag;
    if (dock.bHorz) {
        rc.left = dock.rcDock.left;
        rc.right = dock.rcDock.right;
    } else {
        rc.top = dock.rcDock.top;
        rc.bottom = dock.rcDock.bottom;
    }
    return rc;
}

}  // namespace

CRect ResizeAroundPoint(const CRect& rcDrag, CPoint pt, BOOL bHorz, int nLength, int nThickness)
{
    CRect rc = rcDrag;
    if (bHorz) {
        ResizeSpan(rc.left, rc.right, pt.x, nLength);
        ResizeSpan(rc.top, rc.bottom, pt.y, nThickness);
    } else {
        ResizeSpan(rc.top, rc.bottom, pt.y, nLength);
        ResizeSpan(rc.left, rc.right, pt.x, nThickness);
    }
    return rc;
}

CRect CalcDropRect(const VXDockArray& arr, int nRowStart, const VXDropDock& dock, const VXDragBar& drag,
                   const CRect& rcDrag, CPoint pt, VXDropTrack& track)
{
    const int nOthers = CountOtherBars(arr, nRowStart, drag.entry);
    const BOOL bSameRow = nRowStart == track.nLastRow && dock.pDock == track.pLastDock;
    CRect rc;
    // Over the same row of the same dock bar, the last rectangle is shifted by the point's
    // movement, so the outline does not jump while it slides along the row.
    if (nOthers > 0 && bSameRow) {
        rc = track.rcLast;
        rc.OffsetRect(pt.x - track.ptLast.x, pt.y - track.ptLast.y);
    } else {
        rc = FreshDropRect(arr, nRowStart, dock, drag, rcDrag, pt, nOthers);
    }
    // The track is updated on every call, whether the rectangle was shifted or worked out afresh.
    track.pLastDock = dock.pDock;
    track.nLastRow = nRowStart;
    track.rcLast = rc;
    track.ptLast = pt;
    return rc;
}

CRect DockCatchRect(VXDockSide side, const CRect& rcDockBar, const CRect& rcFrameClient)
{
    CRect rc = rcDockBar;
    // A one-pixel extent lets an empty dock bar still catch the outline.
    if (rc.Width() == 0)
        rc.right++;
    if (rc.Height() == 0)
        rc.bottom++;
    switch (side) {
    case DOCKSIDE_TOP:
        rc.top = std::min(rc.top, rcFrameClient.top);
        break;
    case DOCKSIDE_BOTTOM:
        rc.bottom = std::max(rc.bottom, rcFrameClient.bottom);
        break;
    case DOCKSIDE_LEFT:
        rc.left = std::min(rc.left, rcFrameClient.left);
        break;
    case DOCKSIDE_RIGHT:
        rc.right = std::max(rc.right, rcFrameClient.right);
        break;
    }
    return rc;
}
