// Axis scales: "nice" tick steps, automatic limits from the data, tick values and their labels.
#pragma once

#include <string>
#include <vector>

namespace cht {

// The smallest of 1, 2, 5 x 10^k that is not below `raw`; 0 when `raw` is not a positive finite number.
double NiceStep(double raw);

// What is known about one axis before its scale is chosen.
struct AxisRequest {
    bool minPinned = false;
    bool maxPinned = false;
    double min = 0.0;
    double max = 0.0;
    double step = 0.0;        // requested tick step; 0 or unusable = automatic
    bool hasData = false;     // at least one finite shown value
    double dataMin = 0.0;
    double dataMax = 0.0;
    int targetTicks = 5;      // about how many tick intervals fit the axis
};

struct AxisScale {
    double min = 0.0;         // the limits as the chart reports them (pinned ones as set)
    double max = 1.0;
    double drawMin = 0.0;     // the limits used for drawing: increasing, never equal
    double drawMax = 1.0;
    double step = 0.2;        // the tick step drawn
    double autoStep = 0.2;    // the automatic tick step for these limits
};

AxisScale ChooseScale(const AxisRequest& request);

// Tick values from drawMin to drawMax at the scale's step (at most kMaxTicks of them).
std::vector<double> TickValues(const AxisScale& scale);
const int kMaxTicks = 200;

// A tick label: as many decimals as the step needs, never "-0".
std::string FormatTick(double value, double step);

}  // namespace cht
