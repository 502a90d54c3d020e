// Data-zone strip and band arithmetic.
#include "ZoneLayout.h"

#include <algorithm>

int GetZoneStripWidth(int textHeight)
{
    // A text height of 16 gives an 18 px strip.
    return textHeight + 2;
}

int GetZoneStripGap(int axis, int textHeight, bool y2Shown, int y2MaxTextWidth, int maxCharWidth)
{
    if (axis != ZONE_AXIS_X && y2Shown)
        return y2MaxTextWidth + maxCharWidth;
    // Integer division applies here: a text height of 16 gives a gap of 5.
    return textHeight / 3;
}

void GetZoneMarginsFor(int axis, int textHeight, int maxLabelWidth, int stripWidth, int gap, int* top, int* right)
{
    *top = 0;
    *right = 0;
    if (axis == ZONE_AXIS_X)
        *top = textHeight * 5 / 4 + stripWidth + gap;
    else
        *right = maxLabelWidth + 2 * textHeight + stripWidth + gap;
}

bool PlaceZoneStrip(int axis, CPoint topLeft, CPoint topRight, CPoint bottomRight, int gap, int width, CRect* strip)
{
    // Only the top corners are checked, because bottomRight is used only by Y strips.
    if (topLeft.x == -1 || topLeft.y == -1 || topRight.x == -1 || topRight.y == -1)
        return false;
    if (axis == ZONE_AXIS_X)
        *strip = CRect(topLeft.x, topLeft.y - width - gap, topRight.x + 1, topRight.y - gap + 1);
    else
        *strip = CRect(topRight.x + gap, topRight.y, topRight.x + gap + width + 1, bottomRight.y + 1);
    return true;
}

ZoneSpan ClipZoneSpan(double lower, double upper, double axisMin, double axisMax)
{
    ZoneSpan span;
    // Each limit is clamped into [axisMin, axisMax]. A limit that moves is marked as clipped.
    span.lo = std::min(std::max(lower, axisMin), axisMax);
    span.hi = std::min(std::max(upper, axisMin), axisMax);
    span.lowerClipped = span.lo != lower;
    span.upperClipped = span.hi != upper;
    return span;
}

bool IsLowerLabelRightAligned(int zone, double lo, double axisMin)
{
    // Only zone index 0 can get a right-aligned lower label.
    return zone == 0 && lo == axisMin;
}
