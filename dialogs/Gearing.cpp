// The document's gearing for the gear chart.
#include "Gearing.h"

#include "Corners.h"
#include "CorvaneDoc.h"
#include "Units.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// NaN stands for "nothing usable": it carries through the speed arithmetic, GearSpeedMph hands it
// on, and FormatRatio and FormatShiftLine show it as "***".
const float kNoGearValue = std::numeric_limits<float>::quiet_NaN();
// Drive types as m_DriveType.GetIndex() gives them; any other index, 0 included, averages all four
// tires.
const int kRearDrive = 1;
const int kFrontDrive = 2;

// A ratio that fails validation, is not finite, or is zero or negative becomes NaN, so only
// positive finite ratios reach the chart.
float UsableRatio(const CSimSpecFloat& param)
{
    const float value = param.GetValue();
    return param.IsValid() && std::isfinite(value) && value > 0.0f ? value : kNoGearValue;
}

}  // namespace

// The front-left check comes first for every drive type, so a rear-drive car also falls back to 26
// in when only its LF tire is incomplete; rear drive with LR 25 and RR 27 gives 26.
float ChartTireDiameter(bool frontLeftComplete, int driveType, const float diameters[4])
{
    if (!frontLeftComplete)
        return kFallbackTireDiameter;
    if (driveType == kFrontDrive)
        return (diameters[LF] + diameters[RF]) * 0.5f;
    if (driveType == kRearDrive)
        return (diameters[LR] + diameters[RR]) * 0.5f;
    return (diameters[LF] + diameters[RF] + diameters[LR] + diameters[RR]) * 0.25f;
}

Gearing ReadGearing(const CCorvaneDoc& doc)
{
    Gearing gearing;
    const CTransmission& transmission = doc.m_Transmission;
    const int count = transmission.m_NumGears.IsValid() ? transmission.m_NumGears.GetValue() : 0;
    // Clamped to 0..TRANS_MAX_GEARS so the loops that index ratios by gear count stay in bounds;
    // an invalid count gives 0.
    gearing.gearCount = count < 0 ? 0 : (count > TRANS_MAX_GEARS ? TRANS_MAX_GEARS : count);
    // Every slot is read whatever the count, so gears above the count still hold a ratio or NaN.
    for (int i = 0; i < TRANS_MAX_GEARS; ++i)
        gearing.ratios[i] = UsableRatio(transmission.m_GearRatio[i]);
    gearing.axleRatio = UsableRatio(transmission.m_AxleRatio);

    const CTire* tires = doc.m_Suspension.m_Tires;
    const float diameters[4] = {tires[LF].m_Diameter, tires[RF].m_Diameter, tires[LR].m_Diameter, tires[RR].m_Diameter};
    // Scratch for the Validate calls; their error codes are not used.
    short code = 0;
    const int driveType = doc.m_DriveType.IsValid() ? doc.m_DriveType.GetIndex() : 0;
    // Validate returns a BOOL, compared with FALSE to make a bool.
    gearing.tireDiameter = ChartTireDiameter(tires[LF].Validate(&code) != FALSE, driveType, diameters);

    // A redline of 8000 gives a shift rpm of 7200.
    gearing.shiftRpm = doc.m_RedlineRPM.IsValid() ? kShiftShareOfRedline * doc.m_RedlineRPM.GetValue() : kNoGearValue;
    // Both start as NaN. topRpm stays NaN when the curve fails, and peakTorqueRpm also stays NaN
    // when the curve validates but FindPeakTorque finds nothing.
    gearing.topRpm = gearing.peakTorqueRpm = kNoGearValue;
    float rpm = 0.0f, torque = 0.0f;
    if (doc.m_PowerCurve.Validate(&code)) {
        gearing.topRpm = doc.m_PowerCurve.GetMaxRPM();
        if (doc.m_PowerCurve.FindPeakTorque(&rpm, &torque))
            gearing.peakTorqueRpm = rpm;
    }
    return gearing;
}

float GearSpeedMph(float gearRatio, float axleRatio, float rpm, float tireDiameter)
{
    // CalcRoadSpeed gives ft/s, turned into mph here; an infinite or NaN result becomes NaN.
    const float speed = CalcRoadSpeed(gearRatio, axleRatio, rpm, tireDiameter) * kMphPerFtPerSec;
    return std::isfinite(speed) ? speed : kNoGearValue;
}

std::vector<GearChartPoint> GearChartLine(const Gearing& gearing)
{
    std::vector<GearChartPoint> line;
    if (gearing.gearCount == 0 || !std::isfinite(gearing.topRpm))
        return line;
    // Every point starts at the origin and only odd indices are overwritten, so the even ones stay
    // at (0, 0) and the line runs out and back; 3 gears give 6 points with gear tops at 1, 3 and
    // 5.
    line.assign(2 * gearing.gearCount, GearChartPoint{0.0, 0.0});
    for (int k = 1; k <= gearing.gearCount; ++k) {
        const float speed =
            GearSpeedMph(gearing.ratios[k - 1], gearing.axleRatio, gearing.topRpm, gearing.tireDiameter);
        // A gear without a speed is left out of the line (the library breaks the line at NaN).
        line[2 * k - 1] = GearChartPoint{speed, std::isfinite(speed) ? gearing.topRpm : kNoGearValue};
    }
    return line;
}

// NaN and infinity both show as "***"; 3.5 gives "3.50".
std::string FormatRatio(float ratio)
{
    if (!std::isfinite(ratio))
        return "***";
    char text[32];
    std::snprintf(text, sizeof text, "%2.2f", ratio);
    return text;
}

std::string FormatShiftLine(const Gearing& gearing, int gear)
{
    // With 4 gears, gear 3 gives the 3->4 line and gear 4 gives "NA"; gear must be at least 1
    // because it indexes ratios[gear - 1].
    if (gearing.gearCount < gear + 1)
        return "NA";
    // Speed in the lower gear at the shift rpm; without a redline, shiftRpm is NaN and the line
    // shows "*** mph".
    const float speed =
        GearSpeedMph(gearing.ratios[gear - 1], gearing.axleRatio, gearing.shiftRpm, gearing.tireDiameter);
    char text[48];
    if (std::isfinite(speed))
        std::snprintf(text, sizeof text, "GEAR %d->%d: %4.0f mph", gear, gear + 1, speed);
    else
        std::snprintf(text, sizeof text, "GEAR %d->%d: *** mph", gear, gear + 1);
    return text;
}
