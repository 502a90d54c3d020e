// The tire page's fields.
#include "TireFields.h"

#include "Brakes.h"
#include "Tires.h"
#include "Units.h"

#include <cstdio>

namespace {

// One square inch is 2.54 squared, or 6.4516, square centimetres.
const float kSqCmPerSqIn = 6.4516f;

std::string FormatField(const char* format, float value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// The index order here is the one the tables in Load and Store use, so field i always holds the
// same tire or brake value; lengths kept in inches are shown in millimetres through
// kMillimetresPerInch.
CTireFields::CTireFields()
    : m_Fields{{"Peak Lateral Grip", UNIT_NUMBER, 0.5f, 6.0f, UNIT_NUMBER, 1.0f},
               {"Peak Longitudinal Grip", UNIT_NUMBER, 0.5f, 6.0f, UNIT_NUMBER, 1.0f},
               {"Lateral Slope", UNIT_NUMBER, 1.0f, 500.0f, UNIT_NUMBER, 1.0f},
               {"Longitudinal Slope", UNIT_NUMBER, 1.0f, 500.0f, UNIT_NUMBER, 1.0f},
               {"Tire Shape", UNIT_NUMBER, 0.01f, 2.0f, UNIT_NUMBER, 1.0f},
               {"Tire Stiffness", UNIT_NUMBER, 0.01f, 2.0f, UNIT_NUMBER, 1.0f},
               {"Tire Curvature", UNIT_NUMBER, -2.0f, 2.0f, UNIT_NUMBER, 1.0f},
               {"Camber Slope", UNIT_NUMBER, 0.5f, 10.0f, UNIT_NUMBER, 1.0f},
               {"Tire Springrate", UNIT_LBS, 50.0f, 10000.0f, UNIT_LBS, 1.0f},
               {"Tire Static Diameter", UNIT_IN, 12.0f, 40.0f, UNIT_MM, kMillimetresPerInch},
               {"Tire Width", UNIT_IN, 5.0f, 30.0f, UNIT_MM, kMillimetresPerInch},
               {"Tire Inflation Pressure", UNIT_LBS, 1.0f, 35.0f, UNIT_LBS, 1.0f},
               {"Brake disk diameter", UNIT_IN, 5.0f, 15.0f, UNIT_MM, kMillimetresPerInch},
               {"Brake disk thickness", UNIT_IN, 0.25f, 2.0f, UNIT_MM, kMillimetresPerInch},
               {"Brake pad area", UNIT_SQIN, 2.5f, 20.0f, UNIT_SQCM, kSqCmPerSqIn},
               {"Brake friction coefficient", UNIT_NUMBER, 0.2f, 0.7f, UNIT_NUMBER, 1.0f},
               {"Surface coefficient", UNIT_NUMBER, 0.5f, 1.5f, UNIT_NUMBER, 1.0f},
               {"Tire growth per RPM", UNIT_NUMBER, 0.0f, 1.0f, UNIT_NUMBER, 1.0f}}
{
}

void CTireFields::Load(const CTire& tire, const CBrake& brake)
{
    const float values[TIRE_FIELD_COUNT] = {
        tire.m_LatPeak,   tire.m_LonPeak,    tire.m_LatSlope,     tire.m_LonSlope,   tire.m_Shape,
        tire.m_Stiffness, tire.m_Curvature,  tire.m_CamberSlope,  tire.m_SpringRate, tire.m_Diameter,
        tire.m_Width,     tire.m_Pressure,   brake.m_Diameter,    brake.m_Thickness, brake.m_PadArea,
        brake.m_Friction, tire.m_PeakFactor, tire.m_GrowthPerRpm,
    };
    // Copied field by field in the table's order.
    for (int i = 0; i < TIRE_FIELD_COUNT; ++i)
        m_Fields[i].Load(values[i]);
}

void CTireFields::Store(CTire& tire, CBrake& brake) const
{
    float* const values[TIRE_FIELD_COUNT] = {
        &tire.m_LatPeak,   &tire.m_LonPeak,    &tire.m_LatSlope,     &tire.m_LonSlope,   &tire.m_Shape,
        &tire.m_Stiffness, &tire.m_Curvature,  &tire.m_CamberSlope,  &tire.m_SpringRate, &tire.m_Diameter,
        &tire.m_Width,     &tire.m_Pressure,   &brake.m_Diameter,    &brake.m_Thickness, &brake.m_PadArea,
        &brake.m_Friction, &tire.m_PeakFactor, &tire.m_GrowthPerRpm,
    };
    // Written back through the pointers in that same order.
    for (int i = 0; i < TIRE_FIELD_COUNT; ++i)
        *values[i] = m_Fields[i].GetValue();
}

void CTireFields::MakeTire(CTire& tire) const
{
    // The brake values go into a throwaway, as the previews need only the tire.
    CBrake unused;
    Store(tire, unused);
    // Toe and camber belong to the geometry page; zeroing them keeps the previews independent of
    // it.
    tire.m_StaticToe = 0.0f;
    tire.m_StaticCamber = 0.0f;
}

void CTireFields::Reset()
{
    // Only the first TIRE_FIELD_EDIT_COUNT fields are blanked; any past that index keep their
    // values.
    for (int i = 0; i < TIRE_FIELD_EDIT_COUNT; ++i)
        m_Fields[i].Blank();
}

float CTireFields::GetPeakSlipAngle() const
{
    // Built from the fields' current values, so the readout follows edits that were not applied
    // yet.
    CTire tire;
    MakeTire(tire);
    return tire.GetPeakSlipAngle();
}

float CTireFields::GetPeakSlipRatio() const
{
    CTire tire;
    MakeTire(tire);
    return tire.GetPeakSlipRatio();
}

void CTireFields::CalcCurves(TireCurves& out) const
{
    CTire tire;
    MakeTire(tire);
    // The force curve is built from the fields before any force is computed.
    tire.BuildForceCurve();
    // Every point uses the same vertical load, so the curves differ only by slip.
    tire.m_IForce.z = kTireCurveLoad;
    tire.m_SlipRatio = 0.0f;
    // The lateral sweep, with slip ratio 0: point i has slip angle i times kTireCurveStep.
    for (int i = 0; i < kTireCurvePoints; ++i) {
        out.slip[i] = kTireCurveStep * static_cast<float>(i);
        tire.m_SlipAng = out.slip[i];
        tire.CalcForces();
        out.lateral[i] = tire.m_OForce.y;
    }
    tire.m_SlipAng = 0.0f;
    // The longitudinal sweep, with slip angle 0, uses the same slip values as its axis.
    for (int i = 0; i < kTireCurvePoints; ++i) {
        tire.m_SlipRatio = out.slip[i];
        tire.CalcForces();
        out.longitudinal[i] = tire.m_OForce.x;
    }
}

std::string FormatLateralPeakSlip(float degrees) { return FormatField("Lateral Peak Slip: %2.1f deg", degrees); }

std::string FormatLongitudinalPeakSlip(float degrees)
{
    return FormatField("Longitudinal Peak Slip: %2.1f deg", degrees);
}
