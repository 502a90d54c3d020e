// Aerodynamics of the body and the two wings.
#include "Aero.h"

#include "RigidBody.h"
#include "RunMath.h"
#include "Units.h"
#include "Vehicle.h"
#include "Weather.h"

#include <cmath>

namespace {

const float kSquareFeetPerSquareInch = 0.00694444496f;
// The wing's span grows by this much (ft) in its aspect ratio, for the end plates.
const float kEndPlateSpan = 1.9f;

const int kProfileDragEntries = 16;
const float kProfileDragTable[kProfileDragEntries] = {7.0f, 7.0f, 7.0f, 7.0f,  7.0f,  7.0f,  7.0f,  7.1f,
                                                      7.5f, 8.0f, 8.8f, 10.0f, 12.0f, 15.0f, 20.0f, 30.0f};
const float kProfileDragScale = 0.001f;

}  // namespace

float WingProfileDrag(float liftCoefficient)
{
    const float index = std::fabs(std::trunc(liftCoefficient * 10.0f + 0.5f));
    const int last = kProfileDragEntries - 1;
    // Compared as a float, so that a huge or non-numeric coefficient takes the last entry.
    return kProfileDragTable[index < last ? static_cast<int>(index) : last] * kProfileDragScale;
}

void CWing::InitRun(int i, const CVehicle& vehicle, const CVector3& attachPoint)
{
    const float length = vehicle.m_WingLength[i].GetValue() * kFeetPerInch;
    const float width = vehicle.m_WingWidth[i].GetValue() * kFeetPerInch;
    const float angle = vehicle.m_WingAngle[i].GetValue();
    area = length * width;
    aspectRatio = (kEndPlateSpan + length) / width;
    // Lift slope 2 pi per radian, reduced for a finite wing by 1 + 2 / A.
    CL = 2.0f * kPi * angle * kDegreesToRadians / (1.0f + 2.0f / aspectRatio);
    profileDrag = WingProfileDrag(CL);
    inducedDrag = CL * CL / (aspectRatio * kPi);
    staticPos = CVector3(attachPoint.x, 0.0f, attachPoint.z);
    forces = kZeroVector3;
}

void CAero::InitRun(const CVehicle& vehicle, const CWeather& weather, const CVector3 wpBody[NUM_CORNERS],
                    CWing wings[NUM_AXLES])
{
    density = weather.GetAirDensity();
    // 1/2 rho Cd A.
    dragFactor = 0.5f * density * vehicle.m_DragCoeff.GetValue() * vehicle.m_FrontalArea.GetValue();
    // CL rho (plan area / 2) / 2, the plan area being front track x wheelbase.
    const float planArea = vehicle.m_FrontTrack.GetValue() * vehicle.m_Wheelbase.GetValue() * kSquareFeetPerSquareInch;
    liftFactor = vehicle.m_LiftCoeff.GetValue() * density * planArea * 0.5f * 0.5f;
    windSpeed = weather.m_WindSpeed.GetValue() * kFtPerSecPerMph;
    windDirection = weather.m_WindDirection.GetValue();
    drag = lift = 0.0f;
    wings[FRONT].InitRun(FRONT, vehicle, wpBody[LF]);
    wings[REAR].InitRun(REAR, vehicle, wpBody[LR]);
}

void CAero::Update(float forwardSpeed, float heading, CWing wings[NUM_AXLES])
{
    // Still air adds nothing whatever the heading.
    float v = forwardSpeed;
    if (windSpeed != 0.0f) {
        // Angle between the wind's direction and the heading, folded into 0..180 degrees.
        float b = windDirection - heading * 180.0f / kPi;
        if (b < 0.0f)
            b += 360.0f;
        if (b > 180.0f)
            b = 360.0f - b;
        v = forwardSpeed + windSpeed * RunMath::Cos(b * kDegreesToRadians);
    }
    drag = -(v * v * dragFactor);
    lift = v * v * liftFactor;
    wings[FRONT].Update(forwardSpeed, density);
    wings[REAR].Update(forwardSpeed, density);
}

void CAero::Apply(CBodyLoad& load, const CWing wings[NUM_AXLES]) const
{
    load.AddForceAtPoint(CVector3(drag, 0.0f, lift), kZeroVector3);
    for (int i = 0; i < NUM_AXLES; ++i)
        load.AddForceAtPoint(wings[i].forces, wings[i].staticPos);
}
