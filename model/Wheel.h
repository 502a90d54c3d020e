// CWheel: the run-time wheel of one corner: the contact point and its velocity, the ground contact and
// compression, the suspension, anti-roll bar and tire forces, rolling resistance and the wheel's spin.
// The physics step calls it for every force evaluation: plain data, no allocation.
#pragma once

#include "Corners.h"
#include "Drivetrain.h"
#include "Matrix.h"
#include "Reciprocal.h"
#include "RunMath.h"
#include "Types.h"

class CRigidBody;
class CSuspension;
class CTrack;

class CWheel {
public:
    // Per run, for corner c of the suspension: rolling radius from the tire, mass from the tire's weight,
    // inertia of the wheel (a disk) and its brake disk, the shaft handed back to the drivetrain with half
    // the axle's half-shaft inertia (halfShaftI, slug ft^2), the spin of a wheel rolling at the forward
    // body speed (ft/s), the corner's spring and damper motion ratios, and the tire's force curve.
    // Returns FALSE, and the run must not start, when the radius, mass or inertia is not a positive
    // finite number (a tire without diameter or weight) or the speed is not finite: every step divides
    // by them.
    BOOL InitRun(int c, CSuspension& suspension, float halfShaftI, float forwardSpeed);

    // Per run, after InitRun and with the body's mass and inertia set: how much one pound of damper force
    // slows the corner's damper shaft over a step dt (s), from the body's mass as felt at the corner's
    // contact point. The damper pushes on the body directly, and at the 1 ms step the curve's steep part
    // near rest would otherwise reverse the shaft every step (the corner loads then ring).
    // It also sets how much the tire's grip slows a free wheel's spin over a step: the spin's relaxation
    // to the road takes a few milliseconds at low speed, and taken explicitly at the 1 ms step it
    // overshoots (SpinFreeAxle).
    void InitDamping(int c, const CSuspension& suspension, const CRigidBody& body, float dt);

    // The droop contact point in world coordinates (the suspension's WpWorld[c]), the contact-patch
    // velocity in body axes for the tire: bodyVel (the body's velocity in body axes, ft/s) plus the
    // body's spin crossed with the droop point, and the rate at which the point sinks (world, ft/s).
    void UpdateContact(int c, CSuspension& suspension, const CRigidBody& body, const CVector3& bodyVel);

    // Ground height under the contact point, penetration, bump-stop compression, the vertical
    // compression at the body's roll (rad) and its rate, and the contact point at that compression.
    void UpdateGround(int c, CSuspension& suspension, const CTrack& track, float roll)
    {
        UpdateGroundAtRollSecant(c, suspension, track, Reciprocal(RollCosine(roll)));
    }
    // The same with the Reciprocal (Reciprocal.h) of the body roll's cosine as RollCosine gives it, taken
    // once for the four wheels.
    void UpdateGroundAtRollSecant(int c, CSuspension& suspension, const CTrack& track, double rollSecant);
    static float RollCosine(float roll) { return LimitRollCosine(RunMath::Cos(roll)); }
    // The roll's cosine as the compression divides by it: no smaller than a wheel on its side allows.
    static float LimitRollCosine(float cosine);

    // Spring and damper force plus the anti-roll bar load, which is also the
    // tire's load; rolling resistance, the tire's slip and forces, the spin torque, and the shaft handed
    // back to the drivetrain with the brake's torque.
    void UpdateForces(int c, CSuspension& suspension);

    // The spin the drivetrain gives the wheel, for the wheel and its tire.
    void TakeSpin(int c, CSuspension& suspension);

    // The two wheels of an undriven axle (FRONT or REAR; anything else is an internal error): the tire's
    // reaction and the brake slow each wheel over dt; a brake stops a wheel but never turns it backwards.
    // Reads each wheel's spin torque and the brake torque it handed back (UpdateForces).
    static void SpinFreeAxle(int axle, CWheel wheels[NUM_CORNERS], float dt);

    // TRUE when the wheel's forces, spin and shafts are finite numbers; FiniteMarks gathers their marks
    // (FiniteMark.h), for a check of the whole model at once.
    BOOL IsStateFinite() const { return AreFinite(FiniteMarks()); }
    FiniteMarkBits FiniteMarks() const;

    CVector3 m_Forces;          // the suspension's force on the body at this corner, lb (body axes)
    float m_RollRes = 0.0f;     // rolling resistance, lb
    float m_GroundZ = 0.0f;     // ground height under the contact point, ft
    float m_SpinTq = 0.0f;      // tire's longitudinal force x rolling radius, lb-ft
    float m_SpinVel = 0.0f;     // rad/s
    float m_AxleFzBody = 0.0f;  // the anti-roll bar's vertical load on this corner, lb
    float m_AxleFzCP = 0.0f;    // never set
    float m_AxleFzComp = 0.0f;  // never set
    float m_Radius = 0.0f;      // rolling radius, ft
    float m_I = 0.0f;           // wheel and brake-disk inertia, slug ft^2
    float m_CurI = 0.0f;        // never set; kept by the step records
    float m_Mass = 0.0f;        // slug
    CShaftState m_In;           // what the drivetrain hands the wheel
    CShaftState m_FeedBack;     // what the wheel hands the drivetrain

private:
    // 1 / (m_I + half the axle's half-shaft inertia): the free wheel's inverse inertia, fixed per run.
    float m_InvFreeI = 0.0f;
    // The corner's spring and damper motion ratios in use, fixed per run.
    float m_SpringRatio = 0.0f, m_DamperRatio = 0.0f;
    // Damper shaft velocity one pound of damper force takes away over a step, in/s per lb, fixed per run.
    float m_DamperSlowing = 0.0f;
    // dt r^2 / I of the free wheel, s ft^2 / (slug ft^2), fixed per run; and this evaluation's share by
    // which the tire's reaction holds back the spin's change over the step (UpdateForces, SpinFreeAxle).
    float m_SpinStep = 0.0f, m_SpinSlowing = 0.0f;
    // The droop contact point's sinking speed (ft/s, world) and the compression's rate (in/s), set every
    // evaluation before the forces read them.
    float m_SinkRate = 0.0f, m_CompressionRate = 0.0f;
};
