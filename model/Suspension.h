// CSuspension: the four corners of the car (geometry, spring, damper, tire and brake each), the two
// anti-roll bars and the brake system, with the catalogue rows they came from. It computes the static
// corner weights and ride, places the wheels around the centre of gravity before a run, turns a corner's
// compression into its spring and damper force every step, and runs the quarter-car step response.
#pragma once

#include "Brakes.h"
#include "Corners.h"
#include "Damper.h"
#include "Geometry.h"
#include "Matrix.h"
#include "Rollbar.h"
#include "Spring.h"
#include "Tires.h"
#include "Types.h"
#include "shell/ErrorCode.h"

#include <cstdio>

class CVehicle;

// Static corner loads LF, RF, LR, RR in lb from the body's weight and centre of gravity; all four 0
// when the body's check fails.
void CalcCornerWeights(const CVehicle& vehicle, float out[NUM_CORNERS]);

// Wheel rate in lb/in of a mounting: springRate x CalcMotionRatio(d1, d2, ratio)^2. Every argument must
// be non-zero (AssertFailed otherwise).
float CalcWheelRate(float d1, float d2, float ratio, float springRate);

class CSuspension {
public:
    // Every part at its defaults, presets 0, run-time state 0.
    CSuspension();
    // Parameters and presets as operator= copies them (each part through its own copy, which rebuilds
    // what it derives); the run-time state starts at 0.
    CSuspension(const CSuspension& other);
    ~CSuspension();
    // The parameters of every part and the 18 preset indices; not the run-time state.
    CSuspension& operator=(const CSuspension& other);

    void ClearPresets();

    // Per corner the spring, damper, geometry and brake checks, then both anti-roll bars, then the
    // brake system. The first failure stores 115 and returns FALSE.
    BOOL Validate(short* code) const;
    // The same checks, then the four tires': 0 when every value is in range, else the code that names
    // the first value out of range, its component and the component's corner or axle (ComponentCodes.h).
    ErrorCode FindValueOutOfRange() const;

    // The 228-line block: per corner four preset lines and the spring, damper, geometry, tire and brake
    // blocks; per axle the bar's preset line and block; the brake system. Write throws 80; Read throws
    // 81 (83 for a number that is not finite) and keeps what it read before the failure.
    void Write(FILE* file) const;
    void Read(FILE* file);

    // Builds every damper's curve and derives every brake's disk values from their parameters.
    void InitDampersAndBrakes();

    // Static compression of each corner under its corner weight, the spring and damper states that go
    // with it, and m_AttachHeight. Returns the centre of gravity's height in ft, which the simulator
    // keeps as its CG height. A corner whose spring cannot carry a load (rate or motion ratio 0 or
    // less) sits on its full travel, or at 0 when it carries no weight.
    float CalcStaticRide(const CVehicle& vehicle);
    // The attachment points WpBody and the droop contact points WpBodyDroop; after CalcStaticRide.
    void InitRun(const CVehicle& vehicle);
    // The wheels' attachment points (ft, x forward, y to the left, about the centre of gravity) that
    // InitRun sets, worked out without changing anything: for drawing the car of a document.
    void GetAttachPoints(const CVehicle& vehicle, CVector3* out) const;

    // One step of a corner at a wheel compression in inches, with the run's time step in seconds:
    // updates the spring and damper and returns the vertical force they put on the body, lb. A spring
    // that is not compressed passes no damper force; a time step that is not positive gives the
    // damper no velocity.
    float UpdateCorner(int corner, float compression, float dt)
    {
        const CGeometry& geometry = m_Geometry[corner];
        return UpdateCorner(corner, compression, dt, geometry.GetSpringMotionRatio(), geometry.GetDamperMotionRatio());
    }
    // The same with the corner's spring and damper motion ratios given: a run takes them once, at its
    // start, instead of dividing out the mounting's lever arms every step.
    float UpdateCorner(int corner, float compression, float dt, float springRatio, float damperRatio)
    {
        CDamper& damper = m_Damper[corner];
        const float previous = damper.m_Compression;
        SetCornerCompression(corner, compression, springRatio, damperRatio);
        damper.m_CompRate = dt > 0.0f ? (damper.m_Compression - previous) / dt : 0.0f;
        damper.UpdateForce();
        return CornerForce(corner);
    }
    // The lap run's corner step: the compression rate (in/s at the wheel) comes from the contact point's
    // motion in this step, and the damper is taken implicitly over the step (CDamper::UpdateForceImplicit,
    // damperSlowing in in/s of shaft velocity per lb). A rate taken as the difference from the previous
    // step's compression lags the body by a step, and the explicit damper then rings the corner loads.
    float UpdateCornerAtRate(int corner, float compression, float compressionRate, float springRatio,
                             float damperRatio, float damperSlowing)
    {
        CDamper& damper = m_Damper[corner];
        SetCornerCompression(corner, compression, springRatio, damperRatio);
        damper.m_CompRate = compressionRate * damperRatio;
        damper.UpdateForceImplicit(damperSlowing);
        return CornerForce(corner);
    }

    // Spring compression and force, and the damper's compression (the previous one kept), of a corner.
    void SetCornerCompression(int corner, float compression, float springRatio, float damperRatio)
    {
        CSpring& spring = m_Spring[corner];
        CDamper& damper = m_Damper[corner];
        spring.m_SpringComp = compression * springRatio;
        spring.UpdateForce();
        damper.m_PrevCompression = damper.m_Compression;
        damper.m_Compression = compression * damperRatio;
    }
    // Spring plus damper force of a corner whose damper force is set; a spring at rest (the wheel off
    // the ground) carries no damper force.
    float CornerForce(int corner)
    {
        CDamper& damper = m_Damper[corner];
        if (m_Spring[corner].m_SpringComp == 0.0f)
            damper.m_Force = 0.0f;
        return m_Spring[corner].m_Force + damper.m_Force;
    }

    // Spring rate x the motion ratio in use squared, lb/in.
    float GetWheelRate(int corner) const;
    // Weight of the corner's tire and wheel, lb.
    float GetTireWeight(int corner) const;
    // Tire, hub, upright and disk of the corner, lb; 2.5 lb more with an anti-roll bar on its axle.
    float GetUnsprungWeight(int corner) const;

    // The corner's wheel released from full droop, as a quarter car: count samples (position in, velocity
    // ft/s) 0.01 s apart into out[0 .. 2 x count - 1]. Rebuilds the corner damper's curve and leaves its
    // run-time state at the test's end. A corner whose unsprung mass is not a positive number does not
    // move: every sample is the released position at rest.
    void RunStepResponse(int corner, float* out, int count);

    // Catalogue rows last applied, per corner and per axle.
    int m_SpringPreset[NUM_CORNERS];
    int m_DamperPreset[NUM_CORNERS];
    int m_GeometryPreset[NUM_CORNERS];
    int m_TirePreset[NUM_CORNERS];
    int m_RollbarPreset[NUM_AXLES];

    // Run-time state, ft relative to the centre of gravity (x forward, y left, z up) unless noted.
    CVector3 WpBody[NUM_CORNERS];       // suspension attachment points
    CVector3 WpBodyDroop[NUM_CORNERS];  // contact points at full droop
    CVector3 WpWorld[NUM_CORNERS];      // droop contact points in world coordinates (wheel model)
    CVector3 WpBodyComp[NUM_CORNERS];   // contact points at the current compression (wheel model)
    float m_VertComp[NUM_CORNERS];      // vertical compression, in

    CGeometry m_Geometry[NUM_CORNERS];
    CSpring m_Spring[NUM_CORNERS];
    CDamper m_Damper[NUM_CORNERS];
    CTire m_Tires[NUM_CORNERS];
    CBrake m_Brake[NUM_CORNERS];
    CBrakeSystem m_BrakeSystem;
    CRollbar m_Rollbar[NUM_AXLES];

    float m_AttachHeight;  // run-time: attachment points above the centre of gravity, ft

private:
    // FindValueOutOfRange without the tires.
    ErrorCode FindPartOutOfRange() const;
    void ClearRunState();
};
