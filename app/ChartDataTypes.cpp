// The chart data types and range names.
#include "ChartDataTypes.h"

#include "shell/Assert.h"

// Types 25 to 68: eleven wheel channels for each corner, LF, RF, LR, RR.
const ChartDataType g_ChartDataTypes[CHART_NUM_DATA_TYPES] = {
    {0, 1, 0, "(None)", " ", {{0, 0}, {0, 0}, {0, 0}}},
    {1, 1, 1, "Time (secs)", "Secs", {{0, 10}, {0, 60}, {0, 120}}},
    {2, 1, 2, "Distance (ft)", "Feet", {{0, 100}, {0, 2640}, {0, 5280}}},
    {3, 1, 3, "Lat. Acceleration (g's)", "g's", {{0, 1}, {0, 3}, {0, 5}}},
    {4, 1, 4, "Lon. Acceleration (g's)", "g's", {{0, 1}, {0, 3}, {0, 5}}},
    {5, 1, 5, "Speed (mph)", "MPH", {{0, 200}, {0, 300}, {0, 400}}},
    {6, 1, 6, "Yaw Rate (deg/s)", "Deg/s", {{0, 10}, {0, 30}, {0, 60}}},
    {7, 1, 7, "Body Pitch (deg)", "Deg", {{0, 2}, {0, 10}, {0, 40}}},
    {8, 1, 8, "Body Roll (deg)", "Deg", {{0, 2}, {0, 15}, {0, 45}}},
    {9, 1, 9, "Body Yaw (deg)", "Deg", {{0, 45}, {0, 180}, {0, 360}}},
    {10, 1, 10, "Steer Amount (deg)", "Deg", {{0, 5}, {0, 10}, {0, 60}}},
    {11, 1, 11, "Throttle (%)", "%", {{0, 30}, {0, 60}, {0, 110}}},
    {12, 1, 12, "Brake (%)", "%", {{0, 30}, {0, 60}, {0, 110}}},
    {13, 1, 13, "Aero. Drag (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {14, 1, 14, "Aero. Lift (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {15, 1, 15, "Front Wing Drag (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {16, 1, 16, "Rear Wing Drag (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {17, 1, 17, "Front Wing Lift (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {18, 1, 18, "Rear Wing Lift (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {19, 1, 19, "Total Aero Drag (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {20, 1, 20, "Engine Speed (RPM/10)", "RPM", {{0, 500}, {0, 800}, {0, 1100}}},
    {21, 1, 21, "Engine Torque (lbft)", "lbft", {{0, 500}, {0, 1000}, {0, 5000}}},
    {22, 1, 22, "Engine Power (HP)", "HP", {{0, 500}, {0, 1000}, {0, 5000}}},
    {23, 1, 23, "Gear", "", {{0, 2}, {0, 4}, {0, 6}}},
    {24, 1, 24, "Clutch Speed (RPM/10)", "RPM", {{0, 500}, {0, 800}, {0, 1100}}},
    {25, 1, 25, "LF Tire Speed (rpm)", "RPM", {{0, 100}, {0, 300}, {0, 500}}},
    {26, 1, 26, "LF Drive Force (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {27, 1, 27, "LF Suspension Compression (in)", "Inches", {{0, 2}, {0, 10}, {0, 20}}},
    {28, 1, 28, "LF Spring Force (lbs)", "lbs", {{0, 100}, {0, 400}, {0, 800}}},
    {29, 1, 29, "LF Damper Velocity (in/s)", "in/s", {{0, 2}, {0, 5}, {0, 15}}},
    {30, 1, 30, "LF Damper Force (lbs)", "lbs", {{0, 100}, {0, 400}, {0, 800}}},
    {31, 1, 31, "LF Slip Angle (deg)", "deg", {{0, 10}, {0, 20}, {0, 90}}},
    {32, 1, 32, "LF Slip Ratio (%)", "%", {{0, 10}, {0, 60}, {0, 100}}},
    {33, 1, 33, "LF Slip Total", "", {{0, 1}, {0, 2}, {0, 3}}},
    {34, 1, 34, "LF Vertical Load (lbs)", "lbs", {{0, 100}, {0, 300}, {0, 800}}},
    {35, 1, 35, "LF Rolling Resistance (lbs)", "lbs", {{0, 100}, {0, 300}, {0, 800}}},
    {36, 1, 36, "RF Tire Speed (rpm)", "RPM", {{0, 100}, {0, 300}, {0, 500}}},
    {37, 1, 37, "RF Drive Force (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {38, 1, 38, "RF Suspension Compression (in)", "Inches", {{0, 2}, {0, 10}, {0, 20}}},
    {39, 1, 39, "RF Spring Force (lbs)", "lbs", {{0, 100}, {0, 400}, {0, 800}}},
    {40, 1, 40, "RF Damper Velocity (in/s)", "in/s", {{0, 2}, {0, 5}, {0, 15}}},
    {41, 1, 41, "RF Damper Force (lbs)", "lbs", {{0, 100}, {0, 400}, {0, 800}}},
    {42, 1, 42, "RF Slip Angle (deg)", "deg", {{0, 10}, {0, 20}, {0, 90}}},
    {43, 1, 43, "RF Slip Ratio (%)", "%", {{0, 10}, {0, 60}, {0, 100}}},
    {44, 1, 44, "RF Slip Total", "", {{0, 1}, {0, 2}, {0, 3}}},
    {45, 1, 45, "RF Vertical Load (lbs)", "lbs", {{0, 100}, {0, 300}, {0, 800}}},
    {46, 1, 46, "RF Rolling Resistance (lbs)", "lbs", {{0, 100}, {0, 300}, {0, 800}}},
    {47, 1, 47, "LR Tire Speed (rpm)", "RPM", {{0, 100}, {0, 300}, {0, 500}}},
    {48, 1, 48, "LR Drive Force (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {49, 1, 49, "LR Suspension Compression (in)", "Inches", {{0, 2}, {0, 10}, {0, 20}}},
    {50, 1, 50, "LR Spring Force (lbs)", "lbs", {{0, 100}, {0, 400}, {0, 800}}},
    {51, 1, 51, "LR Damper Velocity (in/s)", "in/s", {{0, 2}, {0, 5}, {0, 15}}},
    {52, 1, 52, "LR Damper Force (lbs)", "lbs", {{0, 100}, {0, 400}, {0, 800}}},
    {53, 1, 53, "LR Slip Angle (deg)", "deg", {{0, 10}, {0, 20}, {0, 90}}},
    {54, 1, 54, "LR Slip Ratio (%)", "%", {{0, 10}, {0, 60}, {0, 100}}},
    {55, 1, 55, "LR Slip Total", "", {{0, 1}, {0, 2}, {0, 3}}},
    {56, 1, 56, "LR Vertical Load (lbs)", "lbs", {{0, 100}, {0, 300}, {0, 800}}},
    {57, 1, 57, "LR Rolling Resistance (lbs)", "lbs", {{0, 100}, {0, 300}, {0, 800}}},
    {58, 1, 58, "RR Tire Speed (rpm)", "RPM", {{0, 100}, {0, 300}, {0, 500}}},
    {59, 1, 59, "RR Drive Force (lbs)", "lbs", {{0, 1000}, {0, 3000}, {0, 5000}}},
    {60, 1, 60, "RR Suspension Compression (in)", "Inches", {{0, 2}, {0, 10}, {0, 20}}},
    {61, 1, 61, "RR Spring Force (lbs)", "lbs", {{0, 100}, {0, 400}, {0, 800}}},
    {62, 1, 62, "RR Damper Velocity (in/s)", "in/s", {{0, 2}, {0, 5}, {0, 15}}},
    {63, 1, 63, "RR Damper Force (lbs)", "lbs", {{0, 100}, {0, 400}, {0, 800}}},
    {64, 1, 64, "RR Slip Angle (deg)", "deg", {{0, 10}, {0, 20}, {0, 90}}},
    {65, 1, 65, "RR Slip Ratio (%)", "%", {{0, 10}, {0, 60}, {0, 100}}},
    {66, 1, 66, "RR Slip Total", "", {{0, 1}, {0, 2}, {0, 3}}},
    {67, 1, 67, "RR Vertical Load (lbs)", "lbs", {{0, 100}, {0, 300}, {0, 800}}},
    {68, 1, 68, "RR Rolling Resistance (lbs)", "lbs", {{0, 100}, {0, 300}, {0, 800}}},
    {69, 2, 0, "Vehicle/Tire MPH", "MPH", {{0, 200}, {0, 300}, {0, 400}}},
    {70, 2, 0, "Engine/Clutch RPM", "RPM", {{0, 5000}, {0, 8000}, {0, 11000}}},
};

// Indexed by range mode: it names all four modes, while each data type's range table holds only
// modes 1 to 3.
const char* const g_GraphRangeNames[CHART_NUM_RANGE_MODES] = {"Auto-Range", "Low-Range", "Mid-Range", "Hi-Range"};

namespace {

// Every lookup goes through here, so a type outside the table ends the program before any field is
// read.
const ChartDataType& Row(int type)
{
    // The bounds are tested first so the id check never reads outside the array; the id check
    // catches a row placed out of order, since every row's id must equal its index.
    FAIL_IF(type < 0 || type >= CHART_NUM_DATA_TYPES || g_ChartDataTypes[type].id != type);
    // A reference into the static table, so the label and unit strings stay valid for the whole
    // program.
    return g_ChartDataTypes[type];
}

}  // namespace

// Returns the table's own string; type 0 gives "(None)".
const char* GetDataTypeLabel(int type) { return Row(type).label; }

// Gear and the four Slip Total rows have empty unit text, not a null pointer.
const char* GetDataTypeUnits(int type) { return Row(type).units; }

// Types 1 to 68 return their own number, while 0, 69 and 70 all return 0, so the channel alone
// does not tell the paired types from type 0.
int GetDataTypeChannel(int type) { return Row(type).channel; }

// 2 only for types 69 and 70; 1 for every other row, type 0 included.
int GetDataTypeSeriesCount(int type) { return Row(type).seriesCount; }

// Mode 1 reads range[0], 2 range[1], 3 range[2]: type 5 with mode 2 gives 0 and 300, type 70 with
// mode 3 gives 0 and 11000.
void GetDataTypeRange(int type, int mode, int* min, int* max)
{
    // Every row's minimum is 0, so the modes differ only in the maximum.
    const ChartDataType& row = Row(type);
    // Mode 0, Auto-Range, has no row here and ends the program; CChartAxis::Set calls this only
    // for modes 1 to 3.
    FAIL_IF(mode < 1 || mode >= CHART_NUM_RANGE_MODES);
    *min = row.range[mode - 1][0];
    *max = row.range[mode - 1][1];
}

// Unlike GetDataTypeRange this accepts mode 0: 0 gives "Auto-Range" and 3 gives "Hi-Range".
const char* GetGraphRangeName(int mode)
{
    // Mode -1 or 4 ends the program rather than returning an empty name.
    FAIL_IF(mode < 0 || mode >= CHART_NUM_RANGE_MODES);
    return g_GraphRangeNames[mode];
}
