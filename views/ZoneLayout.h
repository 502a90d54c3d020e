// Where the data zones of a chart go: the label strip beside the plotting area, its margins, and each
// band's limits clipped to the axis. Pixel arithmetic only; CZoneChart2D feeds it the chart's pixels.
#pragma once

#include "PointSizeRect.h"

const int ZONE_AXIS_X = 0;  // zones across the X axis; 1 (Y) and 2 (Y2) run along the Y axes

// The label strip: thickness t + 2 for text height t; the gap between it and the plotting area is t / 3,
// or, for Y and Y2 zones while the Y2 data are shown, the width of the Y2 maximum's text plus the font's
// widest character, so that the strip clears the Y2 labels.
int GetZoneStripWidth(int textHeight);
int GetZoneStripGap(int axis, int textHeight, bool y2Shown, int y2MaxTextWidth, int maxCharWidth);

// The margins the chart leaves for the strip and its labels: above the plotting area for X zones,
// right of it for Y and Y2 zones (the widest limit text and two text heights besides).
void GetZoneMarginsFor(int axis, int textHeight, int maxLabelWidth, int stripWidth, int gap, int* top, int* right);

// The strip from the plotting area's corners (top left, top right, bottom right); false when a corner
// could not be placed (a coordinate of -1).
bool PlaceZoneStrip(int axis, CPoint topLeft, CPoint topRight, CPoint bottomRight, int gap, int width, CRect* strip);

// A zone's limits clipped to the axis range; a clipped limit gets no label.
struct ZoneSpan {
    double lo, hi;
    bool lowerClipped, upperClipped;
};
ZoneSpan ClipZoneSpan(double lower, double upper, double axisMin, double axisMax);

// X zones: the first zone's lower label sits right-aligned left of its band when the zone starts exactly
// at the axis minimum; every other lower label is centred on the band's edge.
bool IsLowerLabelRightAligned(int zone, double lo, double axisMin);
