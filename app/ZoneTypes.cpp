// The data-zone type table and its lookups.
#include "ZoneTypes.h"

#include "shell/Assert.h"
#include "ChartDataTypes.h"

// The row order must match each id, because ZoneRow checks the id. Only the first defaultCount
// pairs are read: Distance uses five, from (0,60) to (1000,1320). Pairs past that count are
// zero-filled by the aggregate initializer.
const ZoneType g_ZoneTypes[ZONE_NUM_TYPES] = {
    {0, "(None)", " ", 0, {}, true, {0, 0, 0, 0}},
    {1, "Time (secs)", "Secs", 1, {{0, 1}}, false, {1, 0, 0, 0}},
    {2, "Distance (ft)", "Feet", 5, {{0, 60}, {60, 330}, {330, 660}, {660, 1000}, {1000, 1320}}, false, {2, 0, 0, 0}},
    {3, "Lat. Acceleration (g's)", "g's", 1, {{-10, 10}}, false, {3, 0, 0, 0}},
    {4, "Lon. Acceleration (g's)", "g's", 1, {{-10, 10}}, false, {4, 0, 0, 0}},
    {5, "Speed (mph)", "MPH", 1, {{0, 10}}, false, {5, 25, 69, 0}},
    {6, "Aero. Drag (lbs)", "lbs", 1, {{0, 50}}, false, {13, 0, 0, 0}},
    {7, "Aero. Lift (lbs)", "lbs", 1, {{0, 50}}, false, {14, 0, 0, 0}},
    {8, "Engine Torque (lbft)", "lbft", 1, {{0, 50}}, false, {21, 0, 0, 0}},
    {9, "Engine Power (HP)", "HP", 1, {{0, 50}}, false, {22, 0, 0, 0}},
    {10, "Engine Speed (RPM)", "RPM", 1, {{0, 1000}}, false, {20, 20, 70, 0}},
    {11, "Clutch Speed (RPM)", "RPM", 1, {{0, 1000}}, false, {24, 20, 70, 0}},
    {12, "Gear", "", 1, {{0, 10}}, false, {23, 0, 0, 0}},
    {13, "Yaw Rate (deg/s)", "deg/s", 1, {{-25, 25}}, false, {6, 0, 0, 0}},
};

namespace {

const ZoneType& ZoneRow(int zoneType)
{
    // The id test also catches a table whose rows were reordered or skipped, not only an index
    // outside 0..ZONE_NUM_TYPES-1.
    FAIL_IF(zoneType < 0 || zoneType >= ZONE_NUM_TYPES || g_ZoneTypes[zoneType].id != zoneType);
    return g_ZoneTypes[zoneType];
}

const int* DefaultPair(int zoneType, int zone)
{
    const ZoneType& row = ZoneRow(zoneType);
    // The defaults array has ZONE_MAX_COUNT slots, but only the first defaultCount hold real
    // pairs. An index past that count is rejected instead of returning a zero pair.
    FAIL_IF(zone < 0 || zone >= row.defaultCount);
    return row.defaults[zone];
}

}  // namespace

const char* GetZoneTypeLabel(int zoneType) { return ZoneRow(zoneType).label; }

const char* GetZoneTypeUnits(int zoneType) { return ZoneRow(zoneType).units; }

int GetZoneTypeDefaultCount(int zoneType) { return ZoneRow(zoneType).defaultCount; }

int GetZoneTypeDefaultMin(int zoneType, int zone) { return DefaultPair(zoneType, zone)[0]; }

int GetZoneTypeDefaultMax(int zoneType, int zone) { return DefaultPair(zoneType, zone)[1]; }

bool IsZoneTypeChannel(int zoneType, int dataType, bool* flag)
{
    const ZoneType& row = ZoneRow(zoneType);
    // A dataType of 0 passes this check but can never match below.
    FAIL_IF(dataType < 0 || dataType >= CHART_NUM_DATA_TYPES || !flag);
    for (int channel : row.channels) {
        // The channel != 0 test means the zero padding never matches, so "(None)", with all four
        // channels 0, matches nothing. For example, Speed (row 5) matches data types 5, 25 and 69
        // and writes its flag, false, to *flag.
        if (channel != 0 && channel == dataType) {
            *flag = row.flag;
            return true;
        }
    }
    return false;
}
