// CAero and CWing: the body's aerodynamic drag and lift, and the drag and downforce of the front and rear
// wings, set up per run from the vehicle and the weather and updated every force evaluation.
#pragma once

#include "Corners.h"
#include "Matrix.h"
#include "Types.h"

struct CBodyLoad;
class CVehicle;
class CWeather;

// Profile drag coefficient of a wing section by its lift coefficient: entry |trunc(CL x 10 + 0.5)| of a
// sixteen-entry table, the last entry beyond it.
float WingProfileDrag(float liftCoefficient);

class CWing {
public:
    // Wing i (FRONT or REAR) of the vehicle: area, aspect ratio, thin-aerofoil lift coefficient of a
    // finite wing, profile and induced drag; staticPos = (x, 0, z) of attachPoint, the suspension's body
    // attachment point (ft, body axes) of the wing's first corner. The wing's parameter limits (length
    // 24..96 in, width 6..36 in, angle 0..60 deg) keep every coefficient finite.
    void InitRun(int i, const CVehicle& vehicle, const CVector3& attachPoint);
    // Forces at forward speed v (ft/s, still air): drag backwards and, for a positive angle, downforce.
    void Update(float v, float airDensity)
    {
        const float q = v * v * airDensity * 0.5f;
        const float s = v < 0.0f ? -1.0f : 1.0f;
        forces.x = -(inducedDrag + profileDrag) * area * s * q;
        forces.y = 0.0f;
        forces.z = -(CL * area * s * q);
    }

    CVector3 forces;     // lb, body axes
    CVector3 staticPos;  // ft, body axes
    float CL = 0.0f;     // lift coefficient
    float profileDrag = 0.0f;
    float inducedDrag = 0.0f;
    float aspectRatio = 0.0f;
    float area = 0.0f;  // ft^2
};

class CAero {
public:
    // Air density from the weather, the body's drag and lift factors from the vehicle, the wind, and both
    // wings: the front on wpBody[LF], the rear on wpBody[LR] (the suspension's attachment points, ft).
    // The wind speed is converted from the weather's mph to ft/s here. The parameters' limits keep every
    // factor finite.
    void InitRun(const CVehicle& vehicle, const CWeather& weather, const CVector3 wpBody[NUM_CORNERS],
                 CWing wings[NUM_AXLES]);
    // Body drag and lift at the forward body speed (ft/s) with the wind against the heading (rad); the
    // wings see the body speed alone.
    void Update(float forwardSpeed, float heading, CWing wings[NUM_AXLES]);
    // The body's drag and lift at its origin, then each wing's forces at its position (body axes), into
    // the load gathered for the body.
    void Apply(CBodyLoad& load, const CWing wings[NUM_AXLES]) const;

    float density = 0.0f;     // slug/ft^3
    float dragFactor = 0.0f;  // lb per (ft/s)^2
    float liftFactor = 0.0f;  // lb per (ft/s)^2
    float drag = 0.0f;        // lb, along -x (negative)
    float lift = 0.0f;        // lb, up
    float windSpeed = 0.0f;   // ft/s
    float windDirection = 0.0f;  // deg
};
