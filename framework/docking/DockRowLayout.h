// The layout arithmetic of a dock bar on plain rectangles: rows of toolbars that keep their positions,
// stretch rows shared out by the bars' shares, the sizers and separators of stretch rows, and the dock
// bar's size. The window side measures the bars, feeds their sizes here and moves the windows after.
#pragma once

#include "docking/DockRowLogic.h"
#include "docking/DockSizerMath.h"

#include <utility>

struct VXDockLayoutInput {
    VXDockSide side = DOCKSIDE_TOP;
    BOOL bFloating = FALSE;      // the dock bar lives in a floating frame
    BOOL bMeasuring = FALSE;     // m_bLayoutQuery: nothing moves, no separator or row sizer is made
    CSize sizeAvail;             // m_rectLayout's size, or the parent frame's client size
    CSize sizeStart;             // the size the base class's CalcFixedLayout gives
    int nBorderStep = 2;         // 2 with the Windows-95 look, else 1
    BOOL bLastBarEdgeExtra = TRUE;  // FALSE in a workbook frame in workbook mode
    float fMinShare = 0.05f;
    int nFavoured = -1;          // m_pFavouredBar's position, or -1
};

struct VXDockBarPlace {
    int nPos;              // array position of the bar
    CRect rect;            // where the bar goes, dock bar client coordinates
    BOOL bInFixedRow;      // extended style 0x0008
    BOOL bMove;            // the rectangle differs from the bar's current one (never while measuring)
    BOOL bSizeChanged;     // and its size differs
};

struct VXDockSizerPlace {
    BOOL bBetweenBars;
    int nOrientation;      // 0 a horizontal strip, 1 a vertical one
    CRect rect;
    int nIndex;            // the bar before a between-bars sizer, the row start of a row sizer
};

struct VXDockSeparatorPlace {
    int nOrientation;
    CRect rect;
};

struct VXDockLayout {
    std::vector<VXDockBarPlace> bars;
    std::vector<VXDockSizerPlace> sizers;
    std::vector<VXDockSeparatorPlace> separators;
    CSize size;                 // the dock bar's size (before its own borders)
    int nThicknessChanged = -1; // a bar whose thickness changed: MarkRowsForRepaint from here
};

// Lays out every row. Each entry's size is the bar's own size (CalcDynamicLayout (-1, its mode)) and its
// rect the bar's current window rectangle; stretch bars take their share (normalised here, written back
// into the entries) of the row length less the sizers, and the last one fills the row.
VXDockLayout CalcDockLayout(VXDockArray& arr, const VXDockLayoutInput& in);

// The largest thickness across the rows (height with bHorz, else width) among the docked bars, visible or
// not, from nPos to the end of its row; 0 for none.
int CalcRowThickness(const VXDockArray& arr, int nPos, BOOL bHorz);

// The dock bar's part of the frame's layout: its rectangle, cut to the layout's length, taken from the
// layout rectangle's side; the layout rectangle shrinks and the layout's total size grows by it.
CRect PlaceDockBarInLayout(VXDockSide side, CSize size, CRect& rcLayout, CSize& sizeTotal);

// A toolbar leaving its row (for another dock bar, or to float) takes its own length with it: the visible
// bars after it in a row of toolbars move back by that length, less the border step neighbours share, but
// never further than to where it started, so that no band is left where it was; a gap the user left after
// it stays. Each entry's rect is its window rectangle. Gives (position, new start along the row) for each
// bar that moves; nothing for a stretch row, a hidden or empty bar, or a bar with no visible bar after it.
std::vector<std::pair<int, int>> CloseRowGap(const VXDockArray& arr, int nPos, BOOL bHorz, int nBorderStep);

// Where a toolbar dropped with the drag rectangle rcDrag (dock bar client coordinates) lands: inserted as the
// drop inserts it (its old entry and place holder in this dock bar taken out), moved to the rectangle's
// corner as docking moves it, and laid out as the dock bar lays out (in, with bar.size its size here). The
// rectangle is moved as the dock bar moves when a new row changes its thickness: a bottom or right dock bar
// grows towards the frame's inside.
CRect CalcToolbarLanding(const VXDockArray& arr, const VXDockEntry& bar, const CRect& rcDrag,
                         const VXDockLayoutInput& in);
