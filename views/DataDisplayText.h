// What the Data Display window says about one sample of a run: time and distance, speed with the aero
// loads, engine values, attitude, the driver's inputs with their gauges' ranges, the gear and the wheel
// table per corner, with "OG" for the slips of a wheel off the ground (both builds).
#pragma once

#include "CString.h"
#include "Corners.h"

#include <functional>

class CResults;

const int kDataPairRows = 6;
const int kDataAttitudeRows = 4;
const int kDataGauges = 3;
const int kDataWheelRows = 10;

// The model's slip total of a wheel that has left the ground.
const float kOffGroundSlip = 1000.0f;

struct CDataItem {
    const char* label = "";
    CString value;
};

// A driver input: its text and a bar over [minimum, maximum] from `from` to `to`.
struct CDataGauge {
    CDataItem item;
    float minimum = 0.0f, maximum = 0.0f;
    float from = 0.0f, to = 0.0f;
};

struct CDataWheelRow {
    const char* label = "";
    CString values[NUM_CORNERS];
};

struct CDataDisplayText {
    bool hasSamples = false;
    int sample = 0;  // the sample shown, within the run's samples
    CDataItem time, distance;
    CDataItem left[kDataPairRows], right[kDataPairRows];  // speed and engine; aero loads
    CDataItem attitude[kDataAttitudeRows];
    CDataGauge gauges[kDataGauges];                        // throttle, brake, steer
    CDataItem gear;
    CDataWheelRow wheels[kDataWheelRows];
};

// A value in a printf format of one double; "***" when it is not a number or infinite.
CString FormatDataValue(const char* format, float value);
// The texts for sample `sample` (limited to the run's samples); without samples only hasSamples = false.
CDataDisplayText MakeDataDisplayText(const CResults& results, int sample);

// Pixels between the window's edges and the texts.
const int kDataMargin = 5;

// Where the Data Display's texts go: values at c1; wheel columns and gauges from c2; the right-hand labels at
// c3 with their values at c5; wheel columns at c3, c4, c5; rules to c6. A column is moved right of its usual
// place only as far as a label or value before it needs, so that no text runs into the next.
struct CDataDisplayLayout {
    int c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0;
    int width = 0, height = 0;  // the client area that shows everything
};
// textWidth: the width of a text in the window's font; h and cw: its height and average character width.
CDataDisplayLayout LayoutDataDisplay(const std::function<int(const char*)>& textWidth, int h, int cw);
