/*
 * Computes the tab window's layout from plain integers and rectangles, with no shared state.
 * VXLayoutTabWnd first takes the inside rectangle. With a horizontal bar it then clamps the
 * splitter, places it, lays the bar to its right and ends the strip at the splitter.
 */
#include "tabs/TabWndGeometry.h"

#include <algorithm>

int VXClampSplitterPos(int nPos, int nInsideRight)
{
    // The min comes first and the max second, so the max wins. Example: nInsideRight 40 gives
    // min(nPos, -20) = -20, then max(-20, 0) = 0.
    nPos = std::min(nPos, nInsideRight - VX_TABWND_SPLITTER_RESERVE);
    return std::max(nPos, 0);
}

int VXSplitterPosOnSize(BOOL bFirstSize, int nWanted, int cx)
{
    int nRoom = std::max(cx - VX_TABWND_SPLITTER_RESERVE, 0);
    if (bFirstSize)
        return nRoom;
    // Example: nWanted 500 and cx 300 give room 240, so the result is min(500, 240) = 240. At cx
    // 700 the room is 640, so nWanted 500 returns.
    return std::min(std::max(nWanted, 0), nRoom);
}

int VXSplitterDragPos(int x, int nTrackOffset)
{
    // Example: x 200 with nTrackOffset 3 gives 196.
    return x - nTrackOffset - 1;
}

RECT VXTabWndInsideRect(const RECT& rcClient, const VXTabWndMetrics& m, BOOL bVScroll)
{
    RECT rc = rcClient;
    rc.bottom -= m.cyTabStrip;
    if (bVScroll)
        rc.right -= m.cxVScroll;
    return rc;
}

RECT VXTabWndSplitterRect(const RECT& rcInside, int nSplitterPos, const VXTabWndMetrics& m)
{
    RECT rc;
    rc.left = rcInside.left + nSplitterPos;
    rc.top = rcInside.bottom;
    rc.right = rc.left + m.nSplitterWidth;
    rc.bottom = rcInside.bottom + m.cyTabStrip;
    return rc;
}

VXTabWndLayout VXLayoutTabWnd(const RECT& rcClient, int nSplitterPos, const VXTabWndMetrics& m, BOOL bHScroll,
                              BOOL bVScroll)
{
    VXTabWndLayout lay = {};
    lay.rcInside = VXTabWndInsideRect(rcClient, m, bVScroll);
    const RECT& in = lay.rcInside;
    int cxStrip = in.right - in.left;
    lay.nSplitterPos = nSplitterPos;
    if (bHScroll) {
        // The clamp is taken against the inside right edge, so cxStrip below is at most in.right -
        // 60.
        lay.nSplitterPos = VXClampSplitterPos(nSplitterPos, in.right);
        lay.rcSplitter = VXTabWndSplitterRect(in, lay.nSplitterPos, m);
        // The horizontal bar starts at the splitter's right edge and runs one pixel past the
        // inside right edge.
        lay.rcHScroll = {lay.rcSplitter.right, in.bottom, in.right + 1, in.bottom + m.cyHScroll};
        // The strip ends at the splitter. Without a horizontal bar it spans the whole inside
        // width.
        cxStrip = lay.nSplitterPos;
    }
    lay.rcStrip = {in.left, in.bottom, in.left + cxStrip, in.bottom + m.cyTabStrip};
    // The vertical bar fills the column that VXTabWndInsideRect took off the inside rectangle.
    if (bVScroll)
        lay.rcVScroll = {in.right, in.top, in.right + m.cxVScroll, in.bottom};
    return lay;
}
