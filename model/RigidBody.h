// CRigidBody: a rigid body with mass, principal inertia, force and torque accumulators with linear and
// angular damping, and explicit Euler and four-stage Runge-Kutta steps; a run's car body (`Body`) is one.
// Units: ft, slug, s, rad, lb. Plain data, no virtual functions, no allocation: the physics step calls
// the force input and the integrators several times per step.
#pragma once

#include "FiniteMark.h"
#include "Matrix.h"
#include "Types.h"

#include <type_traits>

// The motion state that a step record saves and restores: one contiguous block of 25 floats. Every
// other member of CRigidBody is constant during a run or recomputed by the next ClearForces.
struct CRigidBodyState {
    CVector3 linAcc;      // velocity increment of the last step, ft/s (world)
    CVector3 linPos;      // centre of gravity, ft (world)
    CVector3 linVel;      // velocity of the centre of gravity, ft/s (world)
    CMatrix3 rotPos;      // orientation: principal (body) axes to world
    CQuaternion qRotPos;  // the same orientation as a quaternion
    CVector3 rotVel;      // angular velocity, rad/s (principal axes)
};
static_assert(sizeof(CRigidBodyState) == 25 * sizeof(float), "the saved state is one block of floats");
static_assert(std::is_trivially_copyable<CRigidBodyState>::value, "a saved state is a plain copy");

// Forces in body axes gathered before they reach the body: their sum and the sum of their moments about
// the body's origin. The same as adding each at its point, with the rotation to world axes done once.
struct CBodyLoad {
    CVector3 force;   // lb, body axes
    CVector3 torque;  // lb ft, body axes

    void AddForceAtPoint(const CVector3& f, const CVector3& point)
    {
        CVector3 moment;
        moment.SetCross(point, f);
        torque.AddScaled(moment, 1.0f);
        force.AddScaled(f, 1.0f);
    }
};

// "Body axes" below are the principal axes through the centre of gravity. For a body without products
// of inertia (the car's box) they are the axes the body was built in, moved to its centre of gravity.
class CRigidBody : public CRigidBodyState {
public:
    // Class-wide step constants, shared by every body. Returns FALSE, and keeps the old constants, for
    // a step that is not a positive finite number or a gravity that is not finite. Must precede
    // ComputePrincipal, whose factors use the step.
    static BOOL SetStepConstants(float h, float g);
    static float GetStep() { return s_h; }
    static float GetGravity() { return s_g; }

    // Mass, centre-of-gravity offset, first moments, moments and products of inertia = 0.
    void Reset();

    // Shape presets: set the mass and the moments; clear the centre-of-gravity offset, first moments
    // and products. Box half extents a, b, c along x, y, z; a cylinder along x.
    void SetBox(float a, float b, float c, float mass);
    void SetCylinder(float radius, float length, float mass);
    void SetSolidSphere(float radius, float mass);
    void SetSphericalShell(float radius, float mass);
    // Adds another body, turned by r and placed at p in this body's frame, to this one.
    void Combine(const CRigidBody& other, const CMatrix3& r, const CVector3& p);

    // Moves the reference point to the centre of gravity, finds the principal axes and moments, and
    // computes every per-run factor the integrators use. Once per set-up: a second call finds the
    // reference point already at the centre of gravity. Returns FALSE when the step constants are
    // unset or the mass or a principal moment is not a positive finite number: such a body would give
    // infinite factors and must not be stepped.
    BOOL ComputePrincipal();

    // Places the body: its reference point at position moving with velocity, turned by orientation
    // (any non-zero quaternion), spinning at angularVelocity (rad/s, in the axes it was built in),
    // with linear damping cl and angular damping ca (1/s). linAcc becomes 0. Returns FALSE when the
    // resulting state is not finite.
    BOOL SetState(const CVector3& position, const CVector3& velocity, const CQuaternion& orientation,
                  const CVector3& angularVelocity, float cl, float ca);

    // Start of a step: saves the step-start position and orientation and sets the accumulators to
    // damping and gravity alone.
    void ClearForces()
    {
        m_StartPos = linPos;
        m_StartQ = qRotPos;
        ResetForces();
    }

    // Force and torque input.
    void AddTorque(const CVector3& torque)  // body axes
    {
        rotForce.x += torque.x;
        rotForce.y += torque.y;
        rotForce.z += torque.z;
    }
    void AddWorldTorque(const CVector3& torque)
    {
        CVector3 local;
        local.SetTransposeProduct(rotPos, torque);
        AddTorque(local);
    }
    // Force and point both in body axes.
    void AddForceAtPoint(const CVector3& force, const CVector3& point)
    {
        CVector3 torque;
        torque.SetCross(point, force);
        AddTorque(torque);
        linForce.AddProduct(rotPos, force);
    }
    // Forces in body axes gathered with their moments (CBodyLoad): one turn into world axes for all.
    void AddLoad(const CBodyLoad& load)
    {
        AddTorque(load.torque);
        linForce.AddProduct(rotPos, load.force);
    }
    // A world force at a point in body axes.
    void AddWorldForceAtBodyPoint(const CVector3& force, const CVector3& point)
    {
        CVector3 local, torque;
        local.SetTransposeProduct(rotPos, force);
        torque.SetCross(point, local);
        AddTorque(torque);
        linForce.AddScaled(force, 1.0f);
    }
    // A world force at a world point.
    void AddWorldForceAtWorldPoint(const CVector3& force, const CVector3& point)
    {
        const CVector3 lever(point.x - linPos.x, point.y - linPos.y, point.z - linPos.z);
        CVector3 torque;
        torque.SetCross(lever, force);
        AddWorldTorque(torque);
        linForce.AddScaled(force, 1.0f);
    }

    // Queries.
    void GetWorldPoint(CVector3& out, const CVector3& bodyPoint) const
    {
        TransformPoint(out, bodyPoint, rotPos, linPos);
    }
    // World velocity of a body point: rotPos (rotVel x point) + linVel.
    void GetBodyPointVelocity(CVector3& out, const CVector3& bodyPoint) const
    {
        CVector3 spin;
        spin.SetCross(rotVel, bodyPoint);
        out.SetProduct(rotPos, spin);
        out.AddScaled(linVel, 1.0f);
    }
    void GetBodyPointWorldPositionAndVelocity(CVector3& position, CVector3& velocity, const CVector3& bodyPoint) const
    {
        GetWorldPoint(position, bodyPoint);
        GetBodyPointVelocity(velocity, bodyPoint);
    }
    // World velocity of a world point moving with the body: (rotPos rotVel) x (point - linPos) + linVel.
    void GetWorldPointVelocity(CVector3& out, const CVector3& worldPoint) const;
    // World angular velocity, rad/s.
    void GetWorldAngularVelocity(CVector3& out) const { out.SetProduct(rotPos, rotVel); }
    // Kinetic energy plus potential energy above z = 0, ft-lb.
    float GetEnergy() const;
    // mass x linVel, slug ft/s; rotPos (I rotVel), slug ft^2/s (world).
    void GetLinearMomentum(CVector3& out) const { out.SetScaled(linVel, m_Mass); }
    void GetAngularMomentum(CVector3& out) const;

    // TRUE when the motion state and the accumulators hold only finite numbers. The run calls it after
    // each step: a step fed a non-finite force, or a body set up without checks, shows up here at once.
    // FiniteMarks gathers the marks of the values it tests (FiniteMark.h).
    BOOL IsStateFinite() const { return AreFinite(FiniteMarks()); }
    FiniteMarkBits FiniteMarks() const;

    // Integrators. Euler: one step from the forces accumulated since ClearForces. Runge-Kutta: the
    // caller accumulates the forces of the current state before each of the four stages; stages 1 to 3
    // end with the accumulators reset to damping and gravity.
    void EulerStep();
    void RK4Stage1();
    void RK4Stage2();
    void RK4Stage3();
    void RK4Stage4();

    // The state a step record keeps, and putting it back (the next ClearForces recomputes the rest).
    const CRigidBodyState& GetState() const { return *this; }
    void RestoreState(const CRigidBodyState& state) { static_cast<CRigidBodyState&>(*this) = state; }

    float GetMass() const { return m_Mass; }
    // Moments and products of inertia about the reference point, in the axes the body was built in.
    float GetIxx() const { return m_Ixx; }
    float GetIyy() const { return m_Iyy; }
    float GetIzz() const { return m_Izz; }
    float GetIxy() const { return m_Ixy; }
    float GetIxz() const { return m_Ixz; }
    float GetIyz() const { return m_Iyz; }
    const CVector3& GetCGOffset() const { return m_CGOffset; }
    const CVector3& GetFirstMoments() const { return m_FirstMoments; }
    // Rows: the principal directions in the axes the body was built in.
    const CMatrix3& GetPrincipalAxes() const { return m_PrincipalAxes; }
    // The reference point of SetState relative to the centre of gravity, principal axes.
    const CVector3& GetPrincipalOffset() const { return m_PrincipalOffset; }
    float GetPrincipalMoment(int axis) const { return axis == 0 ? m_I1 : (axis == 1 ? m_I2 : m_I3); }

    CVector3 linForce;  // force accumulator, lb (world)
    CVector3 rotForce;  // torque accumulator, lb ft (body axes)

private:
    // The inertia tensor about the reference point (moments on the diagonal, negated products off it),
    // and back.
    void GetInertiaTensor(CMatrix3& out) const;
    void SetInertiaTensor(const CMatrix3& t);
    void ClearMassProperties(float mass);

    // Accumulators = damping and gravity, without saving the step start.
    void ResetForces()
    {
        linForce.SetScaled(linVel, m_LinDamping);
        linForce.z += m_GravityForce;
        rotForce.x = m_AngDamping1 * rotVel.x;
        rotForce.y = m_AngDamping2 * rotVel.y;
        rotForce.z = m_AngDamping3 * rotVel.z;
    }
    // Angular velocity increment over h and over h/2 from the Euler equations of w and rotForce:
    // dw1 = (tau1 / I1 + (I2 - I3) / I1 w2 w3) dt, and cyclically.
    void SpinIncrementH(CVector3& out, const CVector3& w) const
    {
        out.x = rotForce.x * m_HOverI1 + m_Gyro1H * w.y * w.z;
        out.y = rotForce.y * m_HOverI2 + m_Gyro2H * w.z * w.x;
        out.z = rotForce.z * m_HOverI3 + m_Gyro3H * w.x * w.y;
    }
    void SpinIncrementHalfH(CVector3& out, const CVector3& w) const
    {
        out.x = rotForce.x * m_HalfHOverI1 + m_Gyro1HalfH * w.y * w.z;
        out.y = rotForce.y * m_HalfHOverI2 + m_Gyro2HalfH * w.z * w.x;
        out.z = rotForce.z * m_HalfHOverI3 + m_Gyro3HalfH * w.x * w.y;
    }
    // qRotPos = step-start quaternion + s Q(step-start quaternion, w), renormalised, and rotPos from it.
    void TurnFromStart(const CVector3& w, float s);

    static float s_h;         // physics step, s
    static float s_halfH;     // h / 2
    static float s_quarterH;  // h / 4
    static float s_sixthH;    // h / 6
    static float s_g;         // gravity, ft/s^2

    // Step start, saved by ClearForces and by the first Runge-Kutta stage.
    CVector3 m_StartPos;
    CQuaternion m_StartQ;
    CVector3 m_StartVel;
    CVector3 m_StartRotVel;
    // Runge-Kutta stages: velocity and angular-velocity increments (k, kappa) of stages 1 to 3, and
    // the velocities and angular velocities that stages 1 and 2 produced (V1, w1, V2, w2).
    CVector3 m_K1, m_Kappa1, m_V1, m_W1, m_K2, m_Kappa2, m_V2, m_W2, m_K3, m_Kappa3;

    float m_Mass = 0.0f;  // slug
    float m_HOverMass = 0.0f, m_InvMass = 0.0f, m_HalfHOverMass = 0.0f;
    float m_GravityForce = 0.0f;                     // -(g mass), lb along world z
    CVector3 m_CGOffset;                             // ft
    CVector3 m_FirstMoments;                         // sum of mass x position, slug ft
    float m_Ixx = 0.0f, m_Iyy = 0.0f, m_Izz = 0.0f;  // slug ft^2
    float m_Ixy = 0.0f, m_Ixz = 0.0f, m_Iyz = 0.0f;  // sums of mass x y, x z, y z
    CMatrix3 m_PrincipalAxes = kIdentityMatrix3;
    CVector3 m_PrincipalOffset;
    float m_I1 = 0.0f, m_HOverI1 = 0.0f, m_I2 = 0.0f, m_HOverI2 = 0.0f, m_I3 = 0.0f, m_HOverI3 = 0.0f;
    float m_InvI1 = 0.0f, m_InvI2 = 0.0f, m_InvI3 = 0.0f;
    // (I2 - I3) / I1 x h and x h/2, and cyclically.
    float m_Gyro1H = 0.0f, m_Gyro1HalfH = 0.0f, m_Gyro2H = 0.0f, m_Gyro2HalfH = 0.0f;
    float m_Gyro3H = 0.0f, m_Gyro3HalfH = 0.0f;
    float m_I3MinusI2 = 0.0f, m_I1MinusI3 = 0.0f, m_I2MinusI1 = 0.0f;
    float m_HalfHOverI1 = 0.0f, m_HalfHOverI2 = 0.0f, m_HalfHOverI3 = 0.0f;
    // -(cl mass) and -(ca I1), -(ca I2), -(ca I3).
    float m_LinDamping = 0.0f, m_AngDamping1 = 0.0f, m_AngDamping2 = 0.0f, m_AngDamping3 = 0.0f;
};
