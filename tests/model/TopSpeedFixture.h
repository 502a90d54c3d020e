// The top speed of a laprun car worked out by hand from its parameters, and the long straight the
// lap run reaches it on: shared by the top-speed test and the fidelity benchmark.
#pragma once

#include "Corners.h"
#include "RunDocument.h"
#include "Suspension.h"
#include "TrackFixtures.h"
#include "Units.h"

#include <cmath>

namespace top_speed {

using track_fixtures::MakePoint;

const float kStraight = 20000.0f;  // ft
const float kHairpin = 1500.0f;    // ft, radius
const float kShiftUpShare = 0.9f;  // the driver shifts up above 90 % of the redline
const float kFootPoundsPerSecondPerHp = 550.0f;
const float kLbPerSqFtPerInHg = 70.7262f;
const float kAirGasConstant = 1716.5f;  // ft lb / (slug deg R)
const float kSquareFeetPerSquareInch = 1.0f / 144.0f;

// A long stadium: two straights of kStraight joined by half circles of kHairpin, the start line 100 ft
// before the end of the first straight, so the run-up is the longest straight the start rule allows.
inline void MakeLongStadium(CTrack& track)
{
    const float hairpin = 4.0f * kHairpin;
    track.m_Points[0] = MakePoint(0, 0, 1, 0, kStraight, hairpin, 40);
    track.m_Points[1] = MakePoint(kStraight, 0, 1, 0, hairpin, kStraight, 40);
    track.m_Points[2] = MakePoint(kStraight, 2 * kHairpin, -1, 0, kStraight, hairpin, 40);
    track.m_Points[3] = MakePoint(0, 2 * kHairpin, -1, 0, hairpin, kStraight, 40);
    track.m_NumPoints = 4;
    track.m_Width = 40.0f;
    track.m_StartX = kStraight - 100.0f;
    track.m_StartY = 0.0f;
    track.Refresh();
    track.FindStartDivision();
}

// Full-throttle engine torque at an engine speed, lb-ft: straight lines between the curve's points.
inline float CurveTorque(const CPowerCurve& curve, float rpm)
{
    const int n = curve.GetNumPoints();
    if (rpm <= curve.GetRPM(0))
        return curve.GetTorque(0) * rpm / curve.GetRPM(0);
    for (int i = 0; i + 1 < n; ++i) {
        const float r0 = curve.GetRPM(i), r1 = curve.GetRPM(i + 1);
        if (rpm <= r1)
            return curve.GetTorque(i) + (curve.GetTorque(i + 1) - curve.GetTorque(i)) * (rpm - r0) / (r1 - r0);
    }
    return curve.GetTorque(n - 1);
}

struct HandComputation {
    const CRunDocument& doc;
    int driven[2];
    float radius;   // ft, the driven tires' unloaded radius
    float density;  // slug/ft^3, ideal gas
    float loads[NUM_CORNERS];

    explicit HandComputation(const CRunDocument& d) : doc(d)
    {
        const bool front = doc.m_DriveType == 2;
        driven[0] = front ? LF : LR;
        driven[1] = front ? RF : RR;
        radius = doc.m_Suspension.m_Tires[driven[0]].m_Diameter / 24.0f;
        const CWeather& w = doc.m_Weather;
        density =
            w.m_Pressure.GetValue() * kLbPerSqFtPerInHg / (kAirGasConstant * (w.m_Temperature.GetValue() + 459.67f));
        CalcCornerWeights(doc.m_Vehicle, loads);
    }

    float OverallRatio(int gear) const
    {
        return doc.m_Transmission.m_GearRatio[gear].GetValue() * doc.m_Transmission.m_AxleRatio.GetValue();
    }

    // Road speed at the redline in a gear, ft/s.
    float RedlineSpeed(int gear) const { return doc.m_RedlineRPM * kRadPerSecPerRpm / OverallRatio(gear) * radius; }

    // Drive force at the wheels minus drag and rolling resistance at speed v in a gear, lb. The engine's
    // torque is the curve's under this weather (the correction divides it); the drivetrain loses what the
    // clutch and the gear's efficiency take.
    float Surplus(int gear, float v) const
    {
        const float overall = OverallRatio(gear);
        const float rpm = v / radius * overall / kRadPerSecPerRpm;
        const float torque = CurveTorque(doc.m_PowerCurve, rpm) / doc.m_Weather.GetPowerCorrection();
        const float efficiency = CClutch::kEfficiency * doc.m_Transmission.m_GearEfficiency[gear];
        const float drive = torque * overall * efficiency / radius;
        const CVehicle& car = doc.m_Vehicle;
        const float q = 0.5f * density * v * v;
        const float drag = q * car.m_DragCoeff.GetValue() * car.m_FrontalArea.GetValue();
        // The body's lift coefficient is taken on half its plan area (front track x wheelbase); lift acts
        // at the centre of gravity, so it shares out over the tires as the weight does.
        const float planArea = car.m_FrontTrack.GetValue() * car.m_Wheelbase.GetValue() * kSquareFeetPerSquareInch;
        const float lift = q * car.m_LiftCoeff.GetValue() * 0.5f * planArea;
        const float loadScale = 1.0f - lift / car.m_Weight.GetValue();
        float rolling = 0.0f;
        for (int c = 0; c < NUM_CORNERS; ++c) {
            CTire tire(doc.m_Suspension.m_Tires[c]);
            tire.m_IForce.z = loads[c] * loadScale;
            tire.m_AngVel = v / (tire.m_Diameter / 24.0f);
            rolling += tire.GetRollingResistance();
        }
        return drive - drag - rolling;
    }

    // The speed where the surplus in a gear runs out, capped at the gear's redline speed.
    float GearTopSpeed(int gear) const
    {
        float lo = 1.0f, hi = RedlineSpeed(gear);
        if (Surplus(gear, hi) > 0.0f)
            return hi;
        for (int k = 0; k < 60; ++k) {
            const float mid = 0.5f * (lo + hi);
            (Surplus(gear, mid) > 0.0f ? lo : hi) = mid;
        }
        return lo;
    }

    // From the lowest gear up: the driver shifts up only past 90 % of the redline.
    float TopSpeed(int* gearOut) const
    {
        const int gears = doc.m_Transmission.m_NumGears.GetValue();
        for (int g = 0;; ++g) {
            const float v = GearTopSpeed(g);
            if (g + 1 == gears || v < kShiftUpShare * RedlineSpeed(g)) {
                *gearOut = g;
                return v;
            }
        }
    }
};

}  // namespace top_speed
