// The geometry page's wheel rate.
#include "GeometryWheelRate.h"

#include "Geometry.h"

#include <cmath>
#include <cstdio>

float CalcPageWheelRate(bool custom, float customRatio, float d1, float d2, float bellcrank, float springRate)
{
    // The typed ratio is used only when `custom`; otherwise the ratio comes from the three
    // mounting values.
    const float motionRatio = custom ? customRatio : CalcMotionRatio(d1, d2, bellcrank);
    // A 400 lb/in spring with a motion ratio of 0.5 gives 100 lb/in.
    const float wheelRate = springRate * motionRatio * motionRatio;
    // NaN or infinity, as from an arm distance of 0, becomes 0.
    return std::isfinite(wheelRate) ? wheelRate : 0.0f;
}

std::string FormatWheelRateLabel(float wheelRate)
{
    char text[64];
    // One decimal: 100 gives "Wheel Rate: 100.0 lbs".
    std::snprintf(text, sizeof text, "Wheel Rate: %3.1f lbs", static_cast<double>(wheelRate));
    return text;
}
