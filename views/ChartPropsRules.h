// What the chart properties sheet decides without its windows: the zone type's defaults, a grown or
// shrunk zone count, blended zone colours, the data types each axis offers, and which other documents may
// be overlaid.
#pragma once

#include "ChartAxis.h"
#include "ChartSettings.h"

const COLORREF kFirstZoneColor = RGB(215, 220, 220);
const COLORREF kLastZoneColor = RGB(115, 140, 180);
const float kZoneLimitLowest = -2147483648.0f;  // the range a zone limit field accepts
const float kZoneLimitHighest = 2147483648.0f;

// The zone set after the user picks a zone type: reset, then for a type other than 0 its default count
// and limits, shown, the first zone light grey-green, the last steel blue and those between blended.
void ApplyZoneType(CDataZoneSet* set, int zoneType);

// Colours from the first zone's to the last zone's in equal 8-bit steps (integer division, so the last
// zone falls short of its old colour by the remainder). Only with 3 or more zones.
void BlendZoneColors(CDataZoneSet* set);

// The up-down control's step from `position`: the count moves by at most one and stays in 1..6; a new
// last zone continues the one before with the same width and colour. Returns the new count.
int StepZoneCount(CDataZoneSet* set, int position, int step);

// The data types an axis's list offers (axis 0 X, 1 Y1, 2 Y2), in list order; returns how many: Time and
// Distance for X (the chart view draws over nothing else), 1..70 for Y1 and 0..70 for Y2, without the
// paired types 69 and 70 in multi-document mode.
int GetAxisDataTypes(int axis, bool multiDocument, int* types);

// The axes of a chart whose document mode was just switched: Distance (Hi-Range), Time (Auto-Range) and
// no Y2.
void GetModeDefaultAxes(CChartAxis* x, CChartAxis* y, CChartAxis* y2);

// Whether another document may be overlaid on a chart of a document whose track is `ownLength` feet
// long: its track must be exactly as long, or a distance axis would not line up.
bool IsOverlayTrackLength(float ownLength, float otherLength);
