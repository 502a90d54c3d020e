// What the Data Display window says about one sample of a run: time and distance, speed with the aero
// loads, engine values, attitude, the driver's inputs with their gauges' ranges, the gear and the wheel
// table per corner, with "OG" for the slips of a wheel off the ground (both builds).
#pragma once

#include "CString.h"
#include "Corners.h"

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
