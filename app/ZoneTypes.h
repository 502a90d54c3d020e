// The data-zone types: for each kind of zone (speed, distance, engine speed, ...) its label and unit,
// the zones a new zone set of that kind starts with, and the chart data types it may be drawn on.
#pragma once

#include "ChartSettings.h"

const int ZONE_NUM_TYPES = ZONE_MAX_TYPE + 1;  // 14: 0 "(None)" .. 13 "Yaw Rate (deg/s)"
const int ZONE_NUM_CHANNELS = 4;

struct ZoneType {
    int id;                                  // equals the row's index
    const char* label;
    const char* units;
    int defaultCount;                        // 0..6
    int defaults[ZONE_MAX_COUNT][2];         // (minimum, maximum) of the first defaultCount zones
    bool flag;                               // copied into a zone set that matches a data type
    int channels[ZONE_NUM_CHANNELS];         // chart data types the zones apply to; 0 = none
};

extern const ZoneType g_ZoneTypes[ZONE_NUM_TYPES];

// Table lookups. A zone type outside 0..13, or a zone index at or beyond the type's default count, is a
// program error.
const char* GetZoneTypeLabel(int zoneType);
const char* GetZoneTypeUnits(int zoneType);
int GetZoneTypeDefaultCount(int zoneType);
int GetZoneTypeDefaultMin(int zoneType, int zone);
int GetZoneTypeDefaultMax(int zoneType, int zone);

// True when the chart data type (0..70) is one of the zone type's non-zero channels; then *flag gets the
// row's flag. Otherwise *flag is left as it was.
bool IsZoneTypeChannel(int zoneType, int dataType, bool* flag);
