// The feedback rectangle of a bar dragged over a dock bar: a stretch bar shows the length its share
// would give it in the row it would join. No windows.
#pragma once

#include "docking/DockRowLogic.h"
#include "docking/DockSizerMath.h"

// The dock bar under the outline: pDock only tells one dock bar from another (it is never followed),
// bHorz its orientation, rcDock its window rectangle.
struct VXDropDock {
    const void* pDock = nullptr;
    BOOL bHorz = TRUE;
    CRect rcDock;
};

// What the drag remembers between two feedback rectangles. A row start counts only within the dock bar
// it was found in: row 1 of one dock bar is not row 1 of another.
struct VXDropTrack {
    const void* pLastDock = nullptr;  // the dock bar of the last rectangle
    int nLastRow = -1;                // row start of the last rectangle in that dock bar
    CRect rcLast;
    CPoint ptLast;
};

// The dragged bar: its share, its thickness across the dock bar's rows, and whether it is sized like a
// toolbar (one-axis sizing, or not a framework bar), which keeps the drag rectangle.
struct VXDragBar {
    VXDockEntry entry;   // identifies the bar (it may already sit in the array)
    int nThickness = 0;
    BOOL bKeepsRect = FALSE;
};

// arr: the dock bar's array; nRowStart: the row the bar would join (the row start of FindInsertPos's
// position). The dock bar's rectangle, rcDrag and pt (the drag rectangle and the point) are in one
// coordinate system. Each row bar's thickness is its entry's size across (height in a horizontal dock
// bar, else width). Shares are clamped to [0, 1]; a share sum of 0 gives the whole length, a drag length
// of 0 no shift. Over the same row of the same dock bar as last time the last rectangle follows the point.
CRect CalcDropRect(const VXDockArray& arr, int nRowStart, const VXDropDock& dock, const VXDragBar& drag,
                   const CRect& rcDrag, CPoint pt, VXDropTrack& track);

// Resizes rcDrag to nLength along and nThickness across, keeping the point at the same relative place.
CRect ResizeAroundPoint(const CRect& rcDrag, CPoint pt, BOOL bHorz, int nLength, int nThickness);

// Where a side dock bar catches a dragged outline: its window rectangle (one pixel thick when it is empty)
// reaching out to the frame's client edge on its side, over what the frame keeps between them (the status
// bar below the bottom dock bar), so that a bar dropped at the frame's edge docks there. Screen coordinates.
CRect DockCatchRect(VXDockSide side, const CRect& rcDockBar, const CRect& rcFrameClient);
