// Geometry of the 3-D tab strip: the edge it stands on, tab rectangles in each orientation, the
// frame lines of a tab, the edge line, where icon and label go, and which tab a click lands on.
// Plain arithmetic, checked without windows; VX3DTabControl feeds it sizes and draws the result.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <vector>

// Style bits: the edge the tabs stand on (exactly one), and a flat active tab.
enum VX3DTabStyle : DWORD {
    VX3DTCS_TOP = 0x10,     // edge line along the top, tabs hang below it
    VX3DTCS_BOTTOM = 0x20,  // along the bottom, tabs stand on it
    VX3DTCS_RIGHT = 0x40,   // along the right, tabs downwards, labels read upwards
    VX3DTCS_LEFT = 0x80,    // along the left, tabs downwards, labels read downwards
    VX3DTCS_ORIENTATION = 0xF0,
    VX3DTCS_FLATACTIVE = 0x100,  // the active tab is not enlarged
};

const int VX3DTAB_ACROSS = 22;          // a tab's size across the edge
const int VX3DTAB_FIRST_OFFSET = 7;     // the first tab's distance from the strip's start
const int VX3DTAB_ACTIVE_GROWTH = 3;    // the active tab grows by this at both ends and away from the edge
const int VX3DTAB_MARGIN = 6;           // before the contents and after the label
const int VX3DTAB_ICON = 16;            // icon size
const int VX3DTAB_ICON_SPACE = 25;      // margin + icon + gap before the label
const int VX3DTAB_ICON_SHIFT = 19;      // how far the label moves aside for an icon

// The orientation bit of a style (TOP when none is set; the first when several are).
DWORD VX3DTabEdge(DWORD dwStyle);
bool VX3DTabIsVertical(DWORD dwEdge);
// Escapement of the label font in tenths of a degree: 900 for RIGHT, -900 for LEFT, else 0.
int VX3DTabEscapement(DWORD dwStyle);
// The strip's length along its edge: width for TOP and BOTTOM, height for RIGHT and LEFT.
int VX3DTabExtent(DWORD dwStyle, const CRect& rcClient);
// A tab's length along the edge.
int VX3DTabAlongSize(bool bIcon, int nLabelWidth, bool bShowLabels);
// The rectangles of tabs of the given lengths, one after the other from the start of the edge;
// the active tab (nActive, -1 for none) is enlarged unless the style says otherwise.
std::vector<CRect> VX3DTabPlace(DWORD dwStyle, const CRect& rcClient, const std::vector<int>& along,
                                int nActive);

// One frame line of a tab: a polyline drawn from point to point in one pen.
enum VX3DTabPen { VX3DPEN_WHITE, VX3DPEN_SHADOW, VX3DPEN_BLACK };
struct VX3DTabPolyline {
    VX3DTabPen pen;
    std::vector<CPoint> points;
};
// The frame of a tab standing on the given edge, open on the edge's side.
std::vector<VX3DTabPolyline> VX3DTabFrame(DWORD dwEdge, const CRect& r);

// The edge line: four 1-pixel lines from the outside in (white, face, shadow, black), as rectangles.
void VX3DTabEdgeLines(DWORD dwEdge, const CRect& rcClient, CRect lines[4]);

// Where a tab's icon and label go; sizeText is the label's extent as measured (0 by 0 when hidden).
struct VX3DTabContentsPos {
    CPoint ptLabel;
    CPoint ptIcon;
};
VX3DTabContentsPos VX3DTabContents(DWORD dwEdge, const CRect& r, CSize sizeText, bool bIcon);

// The tab a click at the point lands on: the one drawn on top (the active tab, drawn last, before
// the others in order), or -1 when no tab holds the point or the tab on top is disabled.
int VX3DTabFromPoint(const std::vector<CRect>& rects, const std::vector<bool>& enabled, int nActive,
                     CPoint point);
