// The feedback rectangle of a bar dragged over a dock bar: a stretch bar shows the length its share
// would give it in the row it would join. No windows.
#pragma once

#include "docking/DockRowLogic.h"

// What the drag remembers between two feedback rectangles.
struct VXDropTrack {
    int nLastRow = -1;  // row start of the last rectangle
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

// nRowStart: the row the bar would join (the row start of FindInsertPos's position). rcDock: the dock
// bar's window rectangle, rcDrag and pt the drag rectangle and the point, all in one coordinate system.
// Each row bar's thickness is its entry's size across (height in a horizontal dock bar, else width).
// Shares are clamped to [0, 1]; a share sum of 0 gives the whole length, a drag length of 0 no shift.
CRect CalcDropRect(const VXDockArray& arr, int nRowStart, BOOL bHorz, const CRect& rcDock, const VXDragBar& drag,
                   const CRect& rcDrag, CPoint pt, VXDropTrack& track);

// Resizes rcDrag to nLength along and nThickness across, keeping the point at the same relative place.
CRect ResizeAroundPoint(const CRect& rcDrag, CPoint pt, BOOL bHorz, int nLength, int nThickness);
