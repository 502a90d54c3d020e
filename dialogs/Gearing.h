// The document's gearing as the gear chart shows it: the gear and final-drive ratios, the tire diameter
// the road speeds use, engine speed against road speed per gear, and the shift speeds at 90 % of the
// redline. A value that holds nothing usable is NaN and shows as "***".
#pragma once

#include "Transmission.h"

#include <string>
#include <vector>

class CCorvaneDoc;

// The tire diameter when the front left tire is incomplete, in.
const float kFallbackTireDiameter = 26.0f;
// Shifts happen at this share of the redline.
const float kShiftShareOfRedline = 0.9f;

struct Gearing {
    int gearCount;                    // 0..6; 0 when the document has none
    float ratios[TRANS_MAX_GEARS];    // first gear first; NaN when not a positive ratio
    float axleRatio;                  // final drive; NaN when not a positive ratio
    float tireDiameter;               // in
    float shiftRpm;                   // 0.9 x the redline; NaN without a redline
    float topRpm;                     // the power curve's largest RPM; NaN when the curve does not validate
    float peakTorqueRpm;              // NaN when the curve does not validate
};

struct GearChartPoint {
    double speedMph;
    double rpm;
};

Gearing ReadGearing(const CCorvaneDoc& doc);

// Diameter of the driven wheels' tires: the front pair's mean for front drive (2), the rear pair's for rear
// drive (1), all four's without a drive type; 26 in when the front left tire is incomplete. Diameters in
// the order LF, RF, LR, RR.
float ChartTireDiameter(bool frontLeftComplete, int driveType, const float diameters[4]);

// Road speed in mph at an engine speed in a gear; NaN when it is not a finite speed.
float GearSpeedMph(float gearRatio, float axleRatio, float rpm, float tireDiameter);

// The chart's line: 2 x gear count points from the origin out to each gear's top speed at the top RPM
// and back (point 0 and each even point are the origin). Empty without gears or without a top RPM.
std::vector<GearChartPoint> GearChartLine(const Gearing& gearing);

// "%2.2f" of a ratio, "***" for NaN.
std::string FormatRatio(float ratio);
// The shift line from gear `gear` (1..5) to the next: "GEAR 1->2: %4.0f mph" at the shift RPM in the lower
// gear, "NA" when the gearbox has no next gear, "GEAR 1->2: *** mph" when no speed can be given.
std::string FormatShiftLine(const Gearing& gearing, int gear);
