// Arithmetic of a dock bar's sizers: drag limits, the dragged edge, one bar's new length and share, and
// the redistribution of a row after a between-bars sizer moved. No windows.
#pragma once

#include "docking/DockRowLogic.h"

#include <functional>

const int DOCK_SIZER_WIDTH = 6;        // a sizer's thickness, pixels
const int DOCK_SIZER_MIN_BAR = 24;     // every docked bar keeps this much beside a between-bars sizer
const int DOCK_SIZER_MIN_ROW = 19;     // a row keeps this much thickness, and the frame this much free area

// Which side of the frame a dock bar lies on.
enum VXDockSide { DOCKSIDE_TOP, DOCKSIDE_BOTTOM, DOCKSIDE_LEFT, DOCKSIDE_RIGHT };
// From the CBRS_ALIGN_ bits of a dock bar's m_dwStyle (0x2000 top, 0x8000 bottom, 0x1000 left, 0x4000 right).
VXDockSide DockSideFromStyle(DWORD dwStyle);

struct VXSizerLimits {
    int nMin;  // limits of the sizer's left (orientation 1) or top (orientation 0) edge
    int nMax;
};

// Docked bars (visible or not) from the row start up to and including nIndex, and after it in the row.
void CountBarsAroundSizer(const VXDockArray& arr, int nIndex, int* pnBefore, int* pnAfter);
// Limits of a between-bars sizer: 24 pixels for each bar on either side, within the client rectangle.
VXSizerLimits CalcBetweenSizerLimits(const CRect& rcClient, int nOrientation, int nBefore, int nAfter);
// Limits of a row sizer (rectangle rcSizer) of a row of the given thickness, with rcFree the frame's free
// area in the dock bar's client coordinates.
VXSizerLimits CalcRowSizerLimits(VXDockSide side, const CRect& rcSizer, int nThickness, const CRect& rcFree);

// The leading edge of a dragged sizer for a wanted edge: at least the minimum, and the strip's trailing
// edge (leading + 6) not past the maximum.
int ClampSizerEdge(int nLeading, const VXSizerLimits& limits);

// The thickness change of a row after its row sizer moved by nDelta: a top or left dock bar's rows grow
// when the sizer moves away from the frame edge, a bottom or right one's shrink.
int RowSizerThicknessDelta(VXDockSide side, int nDelta);

// Commits a wanted length for the bar at an array position and gives the length the bar accepted (the
// window side's CalcDynamicLayout with LM_COMMIT). Without one, the wanted length is accepted.
typedef std::function<int(int nPos, int nWanted)> VXCommitLength;

// One bar's new length and share after a change of nDelta along its row. nLength is its length now and
// becomes the committed one; the share becomes committed / row size, at least the minimum share. Gives
// back the part of nDelta the bar did not absorb. A row size of 0 or less resizes nothing and gives nDelta.
int ResizeBarInRow(VXDockEntry& bar, int& nLength, int nDelta, int nRowSize, float fMinShare,
                   const VXCommitLength& commit = VXCommitLength(), int nPos = -1);

// The length along the row a between-bars sizer works with: the dock bar's length less the sizers
// between the row's visible bars.
int SizerRowSize(const VXDockArray& arr, int nIndex, int nDockLength);

// Moves the boundary after the bar at nIndex by nDelta: the bars on the side the sizer moves away from
// grow, those on the other side give back what was taken, nearest first. nLengths holds every entry's
// length along (indexed like arr) and is updated with the shares. Gives the positions whose bars changed.
std::vector<int> MoveBetweenSizer(VXDockArray& arr, std::vector<int>& nLengths, int nIndex, int nDelta,
                                  int nRowSize, float fMinShare, const VXCommitLength& commit = VXCommitLength());
