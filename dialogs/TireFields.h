// CTireFields: what the tire page edits of one corner's tire and brake, without a window: the sixteen
// fields with an edit, the surface coefficient and growth per rpm that the page carries unchanged, the
// tire those values make, its peak slips and the two force curves the page charts.
#pragma once

#include "PageField.h"

#include <string>

class CBrake;
class CTire;

// The fields with an edit come first, then the two the page only carries.
enum TireField {
    TIRE_FIELD_LAT_PEAK,
    TIRE_FIELD_LON_PEAK,
    TIRE_FIELD_LAT_SLOPE,
    TIRE_FIELD_LON_SLOPE,
    TIRE_FIELD_SHAPE,
    TIRE_FIELD_STIFFNESS,
    TIRE_FIELD_CURVATURE,
    TIRE_FIELD_CAMBER_SLOPE,
    TIRE_FIELD_SPRING_RATE,
    TIRE_FIELD_DIAMETER,
    TIRE_FIELD_WIDTH,
    TIRE_FIELD_PRESSURE,
    TIRE_FIELD_BRAKE_DIAMETER,
    TIRE_FIELD_BRAKE_THICKNESS,
    TIRE_FIELD_BRAKE_PAD_AREA,
    TIRE_FIELD_BRAKE_FRICTION,
    TIRE_FIELD_EDIT_COUNT,
    TIRE_FIELD_SURFACE = TIRE_FIELD_EDIT_COUNT,
    TIRE_FIELD_GROWTH,
    TIRE_FIELD_COUNT
};

// The force curves at a 500 lb load: lateral force against slip angle (slip ratio 0) and longitudinal
// force against slip ratio (slip angle 0), both at slips 0, 0.5, .. 29.5.
const int kTireCurvePoints = 60;
const float kTireCurveStep = 0.5f;   // deg or %
const float kTireCurveLoad = 500.0f;  // lb

struct TireCurves {
    float slip[kTireCurvePoints];
    float lateral[kTireCurvePoints];       // lb
    float longitudinal[kTireCurvePoints];  // lb
};

class CTireFields {
public:
    CTireFields();

    void Load(const CTire& tire, const CBrake& brake);
    // Parameters 1 to 11 and 14 to 16 of the tire and the brake's four values; toe and camber stay.
    void Store(CTire& tire, CBrake& brake) const;
    // The tire of the fields' values with toe and camber 0.
    void MakeTire(CTire& tire) const;
    // The sheet's "Reset All": the fields with an edit show nothing (values stay); surface and growth stay.
    void Reset();

    float GetPeakSlipAngle() const;  // deg
    float GetPeakSlipRatio() const;  // %
    void CalcCurves(TireCurves& out) const;

    CPageField m_Fields[TIRE_FIELD_COUNT];
};

// "Lateral Peak Slip: %2.1f deg" and "Longitudinal Peak Slip: %2.1f deg".
std::string FormatLateralPeakSlip(float degrees);
std::string FormatLongitudinalPeakSlip(float degrees);
