// The run-time wheel of one corner.
#include "Wheel.h"

#include "shell/Assert.h"
#include "MYMATH.h"
#include "RigidBody.h"
#include "Suspension.h"
#include "Track.h"
#include "Units.h"

#include <cmath>

namespace {

// The body's roll is divided out of the compression; beyond this the wheel is on its side and the
// division would blow up.
const float kMinRollCosine = 0.001f;

const float kMinSpinSlowingSpeed = 1.0f;  // ft/s: slower, the slip is the tread's speed itself
const float kMinSpinSlowingSlip = 1.0e-6f;

// The tire's force follows its slip ratio, which follows the spin: dSx / dw = r / speed. With k the force
// per unit of slip as it stands (force over slip: the slope at small slips, less past the peak), the
// reaction changes the spin's rate by k r^2 / (I speed) per rad/s; over a step that is the share returned
// here, by which the spin's change is divided so that the spin settles onto the road's speed instead of
// overshooting it. 0 when the tire carries no force that follows its slip.
float SpinSlowing(const CTire& tire, float spinStep)
{
    const float speed = tire.GetContactSpeed();
    if (!(speed > kMinSpinSlowingSpeed) || !(std::fabs(tire.m_Sx) > kMinSpinSlowingSlip))
        return 0.0f;
    const float k = tire.m_OForce.x / tire.m_Sx;
    const float share = DivideBy(k * spinStep, tire.GetPerContactSpeed());
    return share > 0.0f && std::isfinite(share) ? share : 0.0f;
}

}  // namespace

BOOL CWheel::InitRun(int c, CSuspension& suspension, float halfShaftI, float forwardSpeed)
{
    CTire& tire = suspension.m_Tires[c];
    const float radius = tire.m_Diameter * 0.5f / kInchesPerFoot;
    const float mass = suspension.GetTireWeight(c) / kGravity;
    // A solid disk, 1/2 m r^2, plus the brake disk.
    const float inertia = 0.5f * mass * radius * radius + suspension.m_Brake[c].m_Inertia;
    const float freeI = inertia + 0.5f * halfShaftI;
    if (!IsPositiveFinite(radius) || !IsPositiveFinite(mass) || !IsPositiveFinite(inertia) ||
        !IsPositiveFinite(freeI) || !std::isfinite(forwardSpeed))
        return FALSE;

    m_Radius = radius;
    m_Mass = mass;
    m_I = inertia;
    m_InvFreeI = 1.0f / freeI;
    m_SpringRatio = suspension.m_Geometry[c].GetSpringMotionRatio();
    m_DamperRatio = suspension.m_Geometry[c].GetDamperMotionRatio();
    m_Forces = kZeroVector3;
    m_RollRes = m_GroundZ = m_SpinTq = m_AxleFzBody = m_AxleFzCP = m_AxleFzComp = m_CurI = 0.0f;

    // The wheel rolls with the car at the start.
    m_SpinVel = forwardSpeed / m_Radius;
    m_FeedBack.spinVel = m_SpinVel;
    m_FeedBack.Tq = 0.0f;
    m_FeedBack.brkTq = 0.0f;
    m_FeedBack.I = freeI;
    m_In = CShaftState();
    m_In.spinVel = m_SpinVel;

    tire.m_AngVel = m_SpinVel;
    tire.BuildForceCurve();
    tire.m_IForce.z = 0.0f;
    return TRUE;
}

void CWheel::InitDamping(int c, const CSuspension& suspension, const CRigidBody& body, float dt)
{
    // The body's mass felt along z at the contact point: 1/m + (r x z) I^-1 (r x z), I about the
    // principal axes the body's points are given in.
    const CVector3& r = suspension.WpBodyDroop[c];
    const float invMass =
        1.0f / body.GetMass() + r.y * r.y / body.GetPrincipalMoment(0) + r.x * r.x / body.GetPrincipalMoment(1);
    // Over dt a force F (lb) changes the wheel's compression rate by F dt / m ft/s; the shaft moves at
    // the damper's motion ratio of it.
    m_DamperSlowing = kInchesPerFoot * m_DamperRatio * dt * invMass;
    if (!std::isfinite(m_DamperSlowing) || m_DamperSlowing < 0.0f)
        m_DamperSlowing = 0.0f;
    m_SpinStep = dt * m_Radius * m_Radius * m_InvFreeI;
    if (!std::isfinite(m_SpinStep) || m_SpinStep < 0.0f)
        m_SpinStep = 0.0f;
    m_SpinSlowing = 0.0f;
}

void CWheel::UpdateContact(int c, CSuspension& suspension, const CRigidBody& body, const CVector3& bodyVel)
{
    const CVector3& droop = suspension.WpBodyDroop[c];
    body.GetWorldPoint(suspension.WpWorld[c], droop);
    // Contact-patch velocity, body axes: v + w x r.
    CVector3& vel = suspension.m_Tires[c].m_Vel;
    vel.SetCross(body.rotVel, droop);
    vel.AddScaled(bodyVel, 1.0f);
    CVector3 world;
    body.GetBodyPointVelocity(world, droop);
    m_SinkRate = -world.z;
}

float CWheel::LimitRollCosine(float cosine) { return MaxF(cosine, kMinRollCosine); }

void CWheel::UpdateGroundAtRollSecant(int c, CSuspension& suspension, const CTrack& track, double rollSecant)
{
    const float maxTravel = suspension.m_Geometry[c].m_MaxTravel;
    m_GroundZ = track.GetGroundHeight(suspension.WpWorld[c]);
    // Penetration of the droop contact point into the ground, in.
    const float penetration = MaxF(m_GroundZ - suspension.WpWorld[c].z, 0.0f) * kInchesPerFoot;
    suspension.m_Spring[c].m_BumpStopComp = MaxF(penetration - maxTravel, 0.0f);
    const float compression = penetration > 0.0f ? DivideBy(AtMost(penetration, maxTravel), rollSecant) : 0.0f;
    suspension.m_VertComp[c] = compression;
    // The compression follows the sinking point between touching the ground and the end of the travel.
    const bool moving = penetration > 0.0f && penetration < maxTravel;
    m_CompressionRate = moving ? DivideBy(m_SinkRate * kInchesPerFoot, rollSecant) : 0.0f;
    CVector3& point = suspension.WpBodyComp[c];
    point = suspension.WpBodyDroop[c];
    point.z += DivideBy(compression, kFeetPerInchDouble);
}

void CWheel::UpdateForces(int c, CSuspension& suspension)
{
    CTire& tire = suspension.m_Tires[c];
    const float corner = suspension.UpdateCornerAtRate(c, suspension.m_VertComp[c], m_CompressionRate, m_SpringRatio,
                                                       m_DamperRatio, m_DamperSlowing);
    m_Forces = CVector3(0.0f, 0.0f, corner);
    m_Forces.z += m_AxleFzBody;
    tire.m_IForce.z = m_Forces.z;
    m_RollRes = tire.GetRollingResistance();
    tire.UpdateSlip();
    tire.CalcForces();
    m_SpinTq = tire.m_OForce.x * m_Radius;
    m_SpinSlowing = SpinSlowing(tire, m_SpinStep);
    m_FeedBack.spinVel = m_SpinVel;
    m_FeedBack.Tq = m_SpinTq;
    m_FeedBack.brkTq = suspension.m_Brake[c].m_Tq;
}

void CWheel::TakeSpin(int c, CSuspension& suspension)
{
    m_SpinVel = m_In.spinVel;
    suspension.m_Tires[c].m_AngVel = m_SpinVel;
}

void CWheel::SpinFreeAxle(int axle, CWheel wheels[NUM_CORNERS], float dt)
{
    FAIL_IF(axle < 0 || axle >= NUM_AXLES);
    for (int side = 0; side < 2; ++side) {
        CWheel& wheel = wheels[2 * axle + side];
        // The tire's reaction slows the wheel, taken over the step: the reaction eases as the spin changes.
        const float step = dt * wheel.m_InvFreeI / (1.0f + wheel.m_SpinSlowing);
        const float w = wheel.m_SpinVel - wheel.m_SpinTq * step;
        const float brake = w >= 0.0f ? wheel.m_FeedBack.brkTq : -wheel.m_FeedBack.brkTq;
        float b = -brake * step;
        // A brake stops the wheel but never turns it backwards.
        if (std::fabs(b) > std::fabs(w))
            b = -w;
        wheel.m_SpinVel = wheel.m_In.spinVel = w + b;
    }
}

FiniteMarkBits CWheel::FiniteMarks() const
{
    return FiniteMark(m_Forces) | FiniteMark(m_RollRes) | FiniteMark(m_SpinTq) | FiniteMark(m_SpinVel) |
           FiniteMark(m_AxleFzBody) | ShaftFiniteMarks(m_In) | ShaftFiniteMarks(m_FeedBack);
}
