// The rigid body: mass set-up, principal axes, placement, queries and the two integrators.
#include "RigidBody.h"

#include "FiniteMark.h"
#include "MYMATH.h"

#include <cmath>

float CRigidBody::s_h = 0.0f;
float CRigidBody::s_halfH = 0.0f;
float CRigidBody::s_quarterH = 0.0f;
float CRigidBody::s_sixthH = 0.0f;
float CRigidBody::s_g = 0.0f;

namespace {

const float kOneSixth = 0.16666667f;
const float kOneThird = 0.33333334f;
const float kOneTwelfth = 0.083333336f;
const float kSolidSphereFactor = 0.4f;        // I = 0.4 m r^2
const float kSphereShellFactor = 0.6666667f;  // I = 2/3 m r^2
// A quaternion whose squared length strays further than this from 1 is pulled back.
const float kQuaternionSlack = 0.0001f;

}  // namespace

BOOL CRigidBody::SetStepConstants(float h, float g)
{
    if (!IsPositiveFinite(h) || !std::isfinite(g))
        return FALSE;
    // Unchanged constants are left alone: a run's replay workers prepare their runs while the run steps.
    if (s_h == h && s_g == g)
        return TRUE;
    s_h = h;
    s_halfH = h * 0.5f;
    s_quarterH = h * 0.25f;
    s_sixthH = h * kOneSixth;
    s_g = g;
    return TRUE;
}

void CRigidBody::ClearMassProperties(float mass)
{
    m_Mass = mass;
    m_CGOffset = kZeroVector3;
    m_FirstMoments = kZeroVector3;
    m_Ixx = m_Iyy = m_Izz = 0.0f;
    m_Ixy = m_Ixz = m_Iyz = 0.0f;
}

void CRigidBody::Reset() { ClearMassProperties(0.0f); }

// Box of half extents a, b, c: Ixx = m (b^2 + c^2) / 3, and cyclically.
void CRigidBody::SetBox(float a, float b, float c, float mass)
{
    ClearMassProperties(mass);
    m_Ixx = mass * (b * b + c * c) * kOneThird;
    m_Iyy = mass * (c * c + a * a) * kOneThird;
    m_Izz = mass * (b * b + a * a) * kOneThird;
}

// Cylinder along x: Ixx = m r^2 / 2, Iyy = Izz = m (L^2 + 3 r^2) / 12.
void CRigidBody::SetCylinder(float radius, float length, float mass)
{
    ClearMassProperties(mass);
    m_Ixx = mass * radius * radius * 0.5f;
    m_Iyy = m_Izz = mass * (length * length + 3.0f * radius * radius) * kOneTwelfth;
}

void CRigidBody::SetSolidSphere(float radius, float mass)
{
    ClearMassProperties(mass);
    m_Ixx = m_Iyy = m_Izz = kSolidSphereFactor * mass * radius * radius;
}

void CRigidBody::SetSphericalShell(float radius, float mass)
{
    ClearMassProperties(mass);
    m_Ixx = m_Iyy = m_Izz = kSphereShellFactor * mass * radius * radius;
}

void CRigidBody::GetInertiaTensor(CMatrix3& out) const
{
    out = CMatrix3(m_Ixx, -m_Ixy, -m_Ixz, -m_Ixy, m_Iyy, -m_Iyz, -m_Ixz, -m_Iyz, m_Izz);
}

void CRigidBody::SetInertiaTensor(const CMatrix3& t)
{
    m_Ixx = t.m[0];
    m_Iyy = t.m[4];
    m_Izz = t.m[8];
    m_Ixy = -0.5f * (t.m[1] + t.m[3]);
    m_Ixz = -0.5f * (t.m[2] + t.m[6]);
    m_Iyz = -0.5f * (t.m[5] + t.m[7]);
}

// A point r' of the other body lies at r = R r' + p here. With s = R (the other's first moments) and M its
// mass, its tensor about this origin is R J R^T + M (|p|^2 I - p p^T) + 2 (p . s) I - s p^T - p s^T.
void CRigidBody::Combine(const CRigidBody& other, const CMatrix3& r, const CVector3& p)
{
    const float otherMass = other.m_Mass;
    const float total = m_Mass + otherMass;
    CVector3 otherCG;
    TransformPoint(otherCG, other.m_CGOffset, r, p);
    if (total != 0.0f) {
        const float inverse = 1.0f / total;
        m_CGOffset.Scale(m_Mass * inverse);
        m_CGOffset.AddScaled(otherCG, otherMass * inverse);
    }

    CVector3 s;
    s.SetProduct(r, other.m_FirstMoments);

    CMatrix3 otherTensor, moved;
    other.GetInertiaTensor(otherTensor);
    moved.SetProduct(r, otherTensor);
    moved.SetProductTranspose(moved, r);
    const float pp = p.Dot(p);
    const float ps = p.Dot(s);
    const float pv[3] = {p.x, p.y, p.z};
    const float sv[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const float diagonal = i == j ? otherMass * pp + 2.0f * ps : 0.0f;
            moved.m[3 * i + j] += diagonal - otherMass * pv[i] * pv[j] - sv[i] * pv[j] - pv[i] * sv[j];
        }
    }
    CMatrix3 tensor;
    GetInertiaTensor(tensor);
    tensor.Add(moved);
    SetInertiaTensor(tensor);

    m_FirstMoments.AddScaled(s, 1.0f);
    m_FirstMoments.AddScaled(p, otherMass);
    m_Mass = total;
}

BOOL CRigidBody::ComputePrincipal()
{
    if (!IsPositiveFinite(s_h) || !IsPositiveFinite(m_Mass))
        return FALSE;

    // Move the reference point to the centre of gravity.
    const CRigidBody copy = *this;
    CVector3 offset;
    offset.SetScaled(m_FirstMoments, -1.0f / m_Mass);
    Reset();
    Combine(copy, kIdentityMatrix3, offset);

    CMatrix3 tensor, vectors;
    GetInertiaTensor(tensor);
    float moments[3];
    CMatrix3::JacobiEigen(tensor, vectors, moments);
    if (!IsPositiveFinite(moments[0]) || !IsPositiveFinite(moments[1]) || !IsPositiveFinite(moments[2]))
        return FALSE;
    m_PrincipalAxes.SetTransposed(vectors);  // rows: the principal directions
    m_PrincipalOffset.SetProduct(m_PrincipalAxes, offset);

    const float h = s_h, halfH = s_halfH;
    m_InvMass = 1.0f / m_Mass;
    m_HOverMass = h * m_InvMass;
    m_HalfHOverMass = halfH * m_InvMass;
    m_GravityForce = -(s_g * m_Mass);

    m_I1 = moments[0];
    m_I2 = moments[1];
    m_I3 = moments[2];
    m_InvI1 = 1.0f / m_I1;
    m_InvI2 = 1.0f / m_I2;
    m_InvI3 = 1.0f / m_I3;
    m_HOverI1 = h * m_InvI1;
    m_HOverI2 = h * m_InvI2;
    m_HOverI3 = h * m_InvI3;
    m_HalfHOverI1 = halfH * m_InvI1;
    m_HalfHOverI2 = halfH * m_InvI2;
    m_HalfHOverI3 = halfH * m_InvI3;
    m_I3MinusI2 = m_I3 - m_I2;
    m_I1MinusI3 = m_I1 - m_I3;
    m_I2MinusI1 = m_I2 - m_I1;
    m_Gyro1H = -m_I3MinusI2 * m_InvI1 * h;
    m_Gyro2H = -m_I1MinusI3 * m_InvI2 * h;
    m_Gyro3H = -m_I2MinusI1 * m_InvI3 * h;
    m_Gyro1HalfH = -m_I3MinusI2 * m_InvI1 * halfH;
    m_Gyro2HalfH = -m_I1MinusI3 * m_InvI2 * halfH;
    m_Gyro3HalfH = -m_I2MinusI1 * m_InvI3 * halfH;
    return TRUE;
}

BOOL CRigidBody::SetState(const CVector3& position, const CVector3& velocity, const CQuaternion& orientation,
                          const CVector3& angularVelocity, float cl, float ca)
{
    // Body to world, then principal axes to world.
    CMatrix3 turn;
    turn.SetRotationScaled(orientation, orientation.LengthSquared());
    rotPos.SetProductTranspose(turn, m_PrincipalAxes);
    qRotPos.SetFromMatrix(rotPos);

    CVector3 offset;
    offset.SetProduct(rotPos, m_PrincipalOffset);
    linPos.SetSubScaled(position, offset, 1.0f);
    rotVel.SetProduct(m_PrincipalAxes, angularVelocity);

    // The reference point moves with velocity; the centre of gravity also swings about it.
    CVector3 spin, swing;
    GetWorldAngularVelocity(spin);
    swing.SetCross(spin, CVector3(-offset.x, -offset.y, -offset.z));
    linVel.SetAddScaled(velocity, swing, 1.0f);
    linAcc = kZeroVector3;
    // A placed body carries no force from before: a run that ended with non-finite forces would
    // otherwise refuse the next placement.
    linForce = kZeroVector3;
    rotForce = kZeroVector3;

    m_LinDamping = -(cl * m_Mass);
    m_AngDamping1 = -(ca * m_I1);
    m_AngDamping2 = -(ca * m_I2);
    m_AngDamping3 = -(ca * m_I3);
    return IsStateFinite() && std::isfinite(m_LinDamping) && std::isfinite(m_AngDamping1) &&
           std::isfinite(m_AngDamping2) && std::isfinite(m_AngDamping3);
}

void CRigidBody::GetWorldPointVelocity(CVector3& out, const CVector3& worldPoint) const
{
    CVector3 spin;
    GetWorldAngularVelocity(spin);
    const CVector3 lever(worldPoint.x - linPos.x, worldPoint.y - linPos.y, worldPoint.z - linPos.z);
    out.SetCross(spin, lever);
    out.AddScaled(linVel, 1.0f);
}

// 0.5 (I1 w1^2 + I2 w2^2 + I3 w3^2 + m |v|^2) + m g z.
float CRigidBody::GetEnergy() const
{
    const float spin = m_I1 * rotVel.x * rotVel.x + m_I2 * rotVel.y * rotVel.y + m_I3 * rotVel.z * rotVel.z;
    return 0.5f * (spin + m_Mass * linVel.LengthSquared()) + m_Mass * linPos.z * s_g;
}

void CRigidBody::GetAngularMomentum(CVector3& out) const
{
    const CVector3 local(m_I1 * rotVel.x, m_I2 * rotVel.y, m_I3 * rotVel.z);
    out.SetProduct(rotPos, local);
}

FiniteMarkBits CRigidBody::FiniteMarks() const
{
    const CRigidBodyState& state = *this;
    return BlockFiniteMarks(state) | FiniteMark(linForce) | FiniteMark(rotForce);
}

// Q(q, w): the quaternion rate q (0, w) with w in body axes, so that dq/dt = Q / 2.
void CRigidBody::TurnFromStart(const CVector3& w, float s)
{
    const CQuaternion& q = m_StartQ;
    qRotPos.w = q.w - s * (q.x * w.x + q.y * w.y + q.z * w.z);
    qRotPos.x = q.x + s * (q.w * w.x + q.y * w.z - q.z * w.y);
    qRotPos.y = q.y + s * (q.w * w.y + q.z * w.x - q.x * w.z);
    qRotPos.z = q.z + s * (q.w * w.z + q.x * w.y - q.y * w.x);

    // One Newton step towards unit length, n -> n (n + 1)^2 / (4 n^2), when the length has drifted.
    float n = qRotPos.LengthSquared();
    if (n < 1.0f - kQuaternionSlack || n > 1.0f + kQuaternionSlack) {
        const float f = (n + 1.0f) / (2.0f * n);
        qRotPos.x *= f;
        qRotPos.y *= f;
        qRotPos.z *= f;
        qRotPos.w *= f;
        n *= f * f;
    }
    rotPos.SetRotationScaled(qRotPos, n);
}

void CRigidBody::EulerStep()
{
    linPos.AddScaled(linVel, s_h);
    linAcc.SetScaled(linForce, m_HOverMass);
    linVel.AddScaled(linAcc, 1.0f);
    TurnFromStart(rotVel, s_halfH);
    CVector3 spin;
    SpinIncrementH(spin, rotVel);
    rotVel.AddScaled(spin, 1.0f);
}

void CRigidBody::RK4Stage1()
{
    m_K1.SetScaled(linForce, m_HalfHOverMass);
    SpinIncrementHalfH(m_Kappa1, rotVel);
    m_StartVel = linVel;
    m_StartRotVel = rotVel;
    linPos.SetAddScaled(m_StartPos, m_StartVel, s_halfH);
    TurnFromStart(m_StartRotVel, s_quarterH);
    linVel.SetAddScaled(m_StartVel, m_K1, 1.0f);
    rotVel.SetAddScaled(m_StartRotVel, m_Kappa1, 1.0f);
    ResetForces();
}

void CRigidBody::RK4Stage2()
{
    m_K2.SetScaled(linForce, m_HalfHOverMass);
    SpinIncrementHalfH(m_Kappa2, rotVel);
    m_V1 = linVel;
    m_W1 = rotVel;
    linPos.SetAddScaled(m_StartPos, m_V1, s_halfH);
    TurnFromStart(m_W1, s_quarterH);
    linVel.SetAddScaled(m_StartVel, m_K2, 1.0f);
    rotVel.SetAddScaled(m_StartRotVel, m_Kappa2, 1.0f);
    ResetForces();
}

void CRigidBody::RK4Stage3()
{
    m_K3.SetScaled(linForce, m_HOverMass);
    SpinIncrementH(m_Kappa3, rotVel);
    m_V2 = linVel;
    m_W2 = rotVel;
    linPos.SetAddScaled(m_StartPos, m_V2, s_h);
    TurnFromStart(m_W2, s_halfH);
    linVel.SetAddScaled(m_StartVel, m_K3, 1.0f);
    rotVel.SetAddScaled(m_StartRotVel, m_Kappa3, 1.0f);
    ResetForces();
}

// Classical weights 1, 2, 2, 1 for position, velocity, orientation and spin.
void CRigidBody::RK4Stage4()
{
    const CVector3 v3 = linVel;
    const CVector3 w3 = rotVel;

    CVector3 sum;
    sum.SetAddScaled2(m_StartVel, m_V1, 2.0f, m_V2, 2.0f);
    sum.AddScaled(v3, 1.0f);
    linPos.SetAddScaled(m_StartPos, sum, s_sixthH);

    CVector3 meanSpin;
    meanSpin.SetAddScaled(m_StartRotVel, w3, 1.0f);
    meanSpin.Scale(0.5f);
    meanSpin.AddScaled(m_W1, 1.0f);
    meanSpin.AddScaled(m_W2, 1.0f);
    TurnFromStart(meanSpin, s_sixthH);

    CVector3 k4, kappa4;
    k4.SetScaled(linForce, m_HalfHOverMass);
    SpinIncrementHalfH(kappa4, w3);
    sum.SetAddScaled2(m_K1, m_K2, 2.0f, m_K3, 1.0f);
    sum.AddScaled(k4, 1.0f);
    // The step's velocity increment, as the Euler step leaves it, for the body-frame acceleration.
    linAcc.SetScaled(sum, kOneThird);
    linVel.SetAddScaled(m_StartVel, linAcc, 1.0f);
    sum.SetAddScaled2(m_Kappa1, m_Kappa2, 2.0f, m_Kappa3, 1.0f);
    sum.AddScaled(kappa4, 1.0f);
    rotVel.SetAddScaled(m_StartRotVel, sum, kOneThird);
}
