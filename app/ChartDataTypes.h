// The chart vocabulary: the 71 data types a chart view can plot (label, unit text, results channel,
// series count and three fixed ranges each) and the names of the four range modes.
#pragma once

const int CHART_NUM_DATA_TYPES = 71;
const int CHART_NUM_RANGE_MODES = 4;  // 0 Auto-Range, 1 Low-Range, 2 Mid-Range, 3 Hi-Range

struct ChartDataType {
    int id;           // equals the row's index
    int seriesCount;  // 2 for the paired types 69 and 70, else 1
    int channel;      // results channel: the id for 1..68, 0 for 0, 69 and 70
    const char* label;
    const char* units;
    int range[3][2];  // Low, Mid, Hi: minimum and maximum in the channel's unit
};

extern const ChartDataType g_ChartDataTypes[CHART_NUM_DATA_TYPES];
extern const char* const g_GraphRangeNames[CHART_NUM_RANGE_MODES];

// Table lookups. A type outside 0..70, or a range mode outside 1..3 (GetDataTypeRange) or 0..3
// (GetGraphRangeName), is a program error.
const char* GetDataTypeLabel(int type);
const char* GetDataTypeUnits(int type);
int GetDataTypeChannel(int type);
int GetDataTypeSeriesCount(int type);
void GetDataTypeRange(int type, int mode, int* min, int* max);
const char* GetGraphRangeName(int mode);
