// FrameDockMath: the arithmetic of the frames' docking, without windows: where a bar floated inside the
// main window goes, the style of a new floating frame and the layout mode that commits a docked bar's length.
#pragma once

#include "classlib/win/ControlBar.h"

#include <vector>

// The cascade of positions (MDI-client coordinates) for bars floated inside the main window without a
// position of their own.
struct VXMDIFloatCascade {
    static const int kStart = 30;   // first position, and where a coordinate starts again
    static const int kStepX = 20;
    static const int kStepY = 23;
    static const int kMargin = 30;  // a coordinate past the client's extent minus this starts again

    // The position for the next bar; moves ptNext on, wrapping each coordinate on its own.
    static CPoint Next(CPoint& ptNext, CSize sizeClient);
    // Keeps a position inside the client: x in 0..width, y in 0..height - kMargin (never below 0).
    static CPoint Clamp(CPoint pt, CSize sizeClient);
};

// The bar style a new floating frame is created with: a dynamically sized bar adds that to the requested
// style, and one that would stand vertically floats horizontally instead.
DWORD VXFloatingFrameStyle(DWORD dwBarStyle, DWORD dwRequested);
// The layout mode that commits a bar's length before it docks at a row and column.
DWORD VXDockCommitMode(DWORD dwBarStyle);

// A frame lays its bars out in z-order, each taking its strip from what the ones before it left. A bar of
// the frame's own (a status bar) must lie outside the dock bars: at the frame's very edge, across its whole
// width. What a child of the frame is to that order:
enum VXLayoutChildKind { VXLAYOUT_OTHER, VXLAYOUT_DOCK_BAR, VXLAYOUT_OWN_BAR };
// The indexes (into the children in z-order) of the own bars that lie after the first dock bar, in their
// order: each is to be moved, in turn, just before the first dock bar. Empty when the order is right.
std::vector<int> VXOwnBarsToLayOutFirst(const std::vector<VXLayoutChildKind>& children);
