// Geometry of a bar's border lines, gripper band and gadgets, as plain rectangles. No window involved.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <vector>

// One solid line of a bar border: where, and whether it takes the dark or the light colour.
struct VXBorderLine {
    CRect rect;
    bool bDark;
};

// The border lines for a bar rectangle starting at (0, 0). dwStyle holds the CBRS_ border and alignment
// bits; cyBorder is the shared vertical border width.
std::vector<VXBorderLine> VXBarBorderLines(const CRect& rect, DWORD dwStyle, int cyBorder);

// Moves each edge whose CBRS_BORDER_ bit is set inward: left and right by cx, top and bottom by cy.
void VXDeflateBorderSides(CRect& rect, DWORD dwStyle, int cx, int cy);

// Five gripper metrics: gap, line, gap, line, gap.
struct VXGripperMetrics {
    int m[5];
    int Sum() const { return m[0] + m[1] + m[2] + m[3] + m[4]; }
};

// The gripper band of a bar rectangle: deflated by one pixel, the gripper's width (horizontal bar) or
// height from the leading edge, less the inset across.
CRect VXGripperBand(const CRect& rcBar, BOOL bHorz, const VXGripperMetrics& metrics, int nInset);
// Places a gadget square at the band's start and moves the band past it.
CRect VXPlaceGadget(CRect& rcBand, BOOL bHorz, const VXGripperMetrics& metrics);
// The two raised lines of the gripper in what is left of the band.
void VXGripperLines(const CRect& rcBand, BOOL bHorz, const VXGripperMetrics& metrics, CRect& rcFirst, CRect& rcSecond);
