// The frames' docking arithmetic: the float cascade, floating-frame styles and commit modes.
#include "frames/FrameDockMath.h"

#include <algorithm>

// Worked example with client 100x80: ptNext (30,30) returns (30,30) and moves to (50,53). The next
// call returns (50,53) and moves to (70,76); 76 > 80-30 wraps y to 30, while 70 > 70 does not
// hold, so ptNext is (70,30).
CPoint VXMDIFloatCascade::Next(CPoint& ptNext, CSize sizeClient)
{
    const CPoint pt = ptNext;
    ptNext.x += kStepX;
    ptNext.y += kStepY;
    if (ptNext.x > sizeClient.cx - kMargin)
        ptNext.x = kStart;
    if (ptNext.y > sizeClient.cy - kMargin)
        ptNext.y = kStart;
    return pt;
}

// A client smaller than kMargin, or a negative one, makes nMaxY 0, so every y then clamps to 0.
CPoint VXMDIFloatCascade::Clamp(CPoint pt, CSize sizeClient)
{
    const int nMaxX = std::max(0, (int)sizeClient.cx);
    const int nMaxY = std::max(0, (int)sizeClient.cy - kMargin);
    return CPoint(std::min(std::max(0, (int)pt.x), nMaxX), std::min(std::max(0, (int)pt.y), nMaxY));
}

DWORD VXFloatingFrameStyle(DWORD dwBarStyle, DWORD dwRequested)
{
    if (!(dwBarStyle & CBRS_SIZE_DYNAMIC))
        return dwRequested;
    DWORD dwStyle = dwRequested | CBRS_SIZE_DYNAMIC;
    // CBRS_ORIENT_VERT covers both vertical alignments; the whole style is replaced, so other
    // requested bits are dropped.
    if (dwStyle & CBRS_ORIENT_VERT)
        dwStyle = CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC;
    return dwStyle;
}

DWORD VXDockCommitMode(DWORD dwBarStyle)
{
    // A floating dynamic bar commits its most recent width and its height; a docked bar commits
    // its length along the side it docks on.
    if ((dwBarStyle & CBRS_SIZE_DYNAMIC) && (dwBarStyle & CBRS_FLOATING))
        return LM_HORZ | LM_MRUWIDTH | LM_LENGTHY | LM_COMMIT;
    if (dwBarStyle & CBRS_ORIENT_HORZ)
        return LM_HORZ | LM_HORZDOCK | LM_LENGTHY | LM_COMMIT;
    return LM_VERTDOCK | LM_COMMIT;
}

std::vector<int> VXOwnBarsToLayOutFirst(const std::vector<VXLayoutChildKind>& children)
{
    std::vector<int> late;
    bool bDockBarSeen = false;
    // Example: kinds {OTHER, OWN, DOCK, OTHER, OWN, DOCK, OWN} give {4, 6}; the own bar at 1 comes
    // before every dock bar and stays.
    for (int i = 0; i < (int)children.size(); ++i) {
        if (children[i] == VXLAYOUT_DOCK_BAR)
            bDockBarSeen = true;
        else if (children[i] == VXLAYOUT_OWN_BAR && bDockBarSeen)
            late.push_back(i);
    }
    return late;
}
