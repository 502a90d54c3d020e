// The rigid body's integrators against closed-form motion: a body under a constant, a position-dependent,
// a time-dependent and a turning force, and the order of each integrator; free spin conserving angular momentum and energy; turning the right way;
// the orientation staying a rotation; replay from a saved state.
#include "RigidBodyFixture.h"
#include "Units.h"

#include <cmath>
#include <cstring>

namespace {

// Not a whole number of periods in the one second run, so that Euler's errors do not cancel.
const double kRate = 5.0;
const float kMass = 2.0f;

// Planar motion from rest or from x0: acceleration a along world x, a spring -rate^2 x along x, a sine of
// time a sin(rate t) along x, or a thrust a along the body's x while the body turns about z at rate.
struct Motion {
    const char* what;
    enum Kind { CONSTANT, SPRING, SINE, TURNING_THRUST } kind;
    double a, rate, x0;
};

// The exact position and velocity at t.
void Exact(const Motion& m, double t, double& x, double& y, double& vx, double& vy)
{
    const double w = m.rate;
    x = y = vx = vy = 0.0;
    switch (m.kind) {
    case Motion::CONSTANT:
        x = m.x0 + 0.5 * m.a * t * t;
        vx = m.a * t;
        break;
    case Motion::SPRING:
        x = m.x0 * std::cos(w * t);
        vx = -m.x0 * w * std::sin(w * t);
        break;
    case Motion::SINE:
        x = m.x0 + m.a / w * (t - std::sin(w * t) / w);
        vx = m.a / w * (1.0 - std::cos(w * t));
        break;
    case Motion::TURNING_THRUST:  // a (cos wt, sin wt) integrated twice
        x = m.x0 + m.a / (w * w) * (1.0 - std::cos(w * t));
        y = m.a / (w * w) * (w * t - std::sin(w * t));
        vx = m.a / w * std::sin(w * t);
        vy = m.a / w * (1.0 - std::cos(w * t));
        break;
    }
}

const Motion kMotions[] = {
    {"constant force", Motion::CONSTANT, 10.0, 0.0, 0.0},
    {"spring", Motion::SPRING, 0.0, kRate, 1.0},
    {"force varying with time", Motion::SINE, 10.0, kRate, 0.0},
    {"thrust along the body while it turns", Motion::TURNING_THRUST, 10.0, kRate, 0.0},
};

void AddForce(CRigidBody& body, const Motion& m, double t)
{
    const float f = static_cast<float>(kMass * m.a);
    switch (m.kind) {
    case Motion::CONSTANT:
        body.AddWorldForceAtBodyPoint(CVector3(f, 0.0f, 0.0f), kZeroVector3);
        break;
    case Motion::SPRING:
        body.AddWorldForceAtBodyPoint(
            CVector3(static_cast<float>(-kMass * m.rate * m.rate * body.linPos.x), 0.0f, 0.0f), kZeroVector3);
        break;
    case Motion::SINE:
        body.AddWorldForceAtBodyPoint(CVector3(static_cast<float>(f * std::sin(m.rate * t)), 0.0f, 0.0f), kZeroVector3);
        break;
    case Motion::TURNING_THRUST:  // body axes: follows the orientation of each stage
        body.AddForceAtPoint(CVector3(f, 0.0f, 0.0f), kZeroVector3);
        break;
    }
}

// Integrates for steps x h from the motion's start and returns the position and velocity errors.
void Integrate(const Motion& m, bool rungeKutta, int steps, float h, double& positionError, double& velocityError)
{
    CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, kMass, 0.0f, h);
    const float spin = m.kind == Motion::TURNING_THRUST ? static_cast<float>(m.rate) : 0.0f;
    EXPECT_TRUE(body.SetState(CVector3(static_cast<float>(m.x0), 0.0f, 0.0f), kZeroVector3, kIdentityQuaternion,
                              CVector3(0.0f, 0.0f, spin), 0.0f, 0.0f));
    for (int i = 0; i < steps; ++i) {
        const double t = i * static_cast<double>(h);
        Step(body, rungeKutta, [&](CRigidBody& b, float offset) { AddForce(b, m, t + offset); });
    }
    double x, y, vx, vy;
    Exact(m, steps * static_cast<double>(h), x, y, vx, vy);
    positionError = std::hypot(body.linPos.x - x, body.linPos.y - y);
    velocityError = std::hypot(body.linVel.x - vx, body.linVel.y - vy);
    EXPECT_TRUE(body.IsStateFinite());
    EXPECT_EQ(body.linPos.z, 0.0f);
}

}  // namespace

TEST(RigidBodyIntegration, RungeKuttaIsAtLeastAHundredTimesCloserToTheExactMotionThanEuler)
{
    const int steps = 1000;  // one second at the standard step
    for (const Motion& m : kMotions) {
        double eulerX, eulerV, rkX, rkV;
        Integrate(m, false, steps, kTestStep, eulerX, eulerV);
        Integrate(m, true, steps, kTestStep, rkX, rkV);
        // Euler's first-order error must be clearly there, or the comparison shows nothing.
        EXPECT_GT(eulerX, 1e-3) << m.what;
        EXPECT_LT(100.0 * rkX, eulerX) << m.what << ": Euler " << eulerX << ", Runge-Kutta " << rkX;
        if (m.kind != Motion::CONSTANT) {
            // Under a constant force Euler's velocity is exact, so only the varying forces compare it.
            EXPECT_GT(eulerV, 1e-3) << m.what;
            EXPECT_LT(100.0 * rkV, eulerV) << m.what << ": Euler " << eulerV << ", Runge-Kutta " << rkV;
        }
    }
}

TEST(RigidBodyIntegration, HalvingTheStepCutsTheErrorByTheOrderOfTheIntegrator)
{
    // Large steps (w h = 0.3), so that the errors stand well above single-precision rounding. Runge-Kutta
    // is fourth order for a force of position; a force along the turning body is second order, because
    // each stage turns the step-start quaternion along a straight line and renormalises it.
    struct Case {
        Motion motion;
        bool rungeKutta;
        double ratio, tolerance;  // coarse error / fine error
    };
    const Motion spring = {"spring", Motion::SPRING, 0.0, 30.0, 1.0};
    const Motion turning = {"thrust along the body while it turns", Motion::TURNING_THRUST, 10.0, 30.0, 0.0};
    const Case cases[] = {
        {spring, true, 16.0, 3.0},
        {turning, true, 4.0, 0.8},
        {turning, false, 2.0, 0.4},
    };
    for (const Case& c : cases) {
        double coarse, fine, velocity;
        Integrate(c.motion, c.rungeKutta, 100, 0.01f, coarse, velocity);
        Integrate(c.motion, c.rungeKutta, 200, 0.005f, fine, velocity);
        EXPECT_NEAR(coarse / fine, c.ratio, c.tolerance)
            << c.motion.what << (c.rungeKutta ? ", Runge-Kutta " : ", Euler ") << coarse << " " << fine;
    }
}

TEST(RigidBodyIntegration, EulerPositionUnderAConstantForceLagsByHalfAHTimesTheVelocityGained)
{
    // x_N = v0 T + a h^2 N (N - 1) / 2, short of the exact a T^2 / 2 by a h T / 2.
    double x, v;
    Integrate(kMotions[0], false, 1000, kTestStep, x, v);
    EXPECT_NEAR(x, 0.5 * 10.0 * kTestStep * 1.0, 2e-4);
    EXPECT_LT(v, 5e-4);  // rounding only
}

namespace {

struct Spin {
    const char* what;
    CVector3 spin;  // rad/s, body axes
    bool rungeKutta;
    double momentumTolerance;  // relative, after ten seconds
};

void ExpectFreeSpinConserves(const Spin& c)
{
    // Box half extents (1, 2, 3), mass 3: principal moments 13, 10, 5.
    CRigidBody body = MakeBox(1.0f, 2.0f, 3.0f, 3.0f);
    ASSERT_TRUE(body.SetState(kZeroVector3, kZeroVector3, kIdentityQuaternion, c.spin, 0.0f, 0.0f));
    CVector3 start;
    body.GetAngularMomentum(start);
    const double startEnergy = body.GetEnergy();
    for (int i = 0; i < 10000; ++i)
        FreeStep(body, c.rungeKutta);
    CVector3 end;
    body.GetAngularMomentum(end);
    const double size = start.Length();
    EXPECT_LT(end.DistanceTo(start) / size, c.momentumTolerance) << c.what;
    EXPECT_LT(std::fabs(body.GetEnergy() - startEnergy) / startEnergy, c.momentumTolerance) << c.what;
}

}  // namespace

TEST(RigidBodyIntegration, FreeSpinKeepsItsAngularMomentumAndEnergy)
{
    const Spin cases[] = {
        {"about a principal axis, Euler", CVector3(0.0f, 0.0f, 3.0f), false, 1e-5},
        {"about a principal axis, Runge-Kutta", CVector3(0.0f, 0.0f, 3.0f), true, 1e-5},
        {"tumbling near the major axis, Runge-Kutta", CVector3(2.0f, 0.3f, 0.2f), true, 1e-4},
        {"tumbling near the minor axis, Runge-Kutta", CVector3(0.1f, 0.2f, 3.0f), true, 1e-4},
        {"tumbling near the major axis, Euler", CVector3(2.0f, 0.3f, 0.2f), false, 2e-2},
    };
    for (const Spin& c : cases)
        ExpectFreeSpinConserves(c);
}

TEST(RigidBodyIntegration, SpinAboutAPrincipalAxisStaysExactlyThatSpin)
{
    CRigidBody body = MakeBox(1.0f, 2.0f, 3.0f, 3.0f);
    ASSERT_TRUE(body.SetState(kZeroVector3, kZeroVector3, kIdentityQuaternion, CVector3(0.0f, 0.0f, 3.0f), 0.0f, 0.0f));
    for (int i = 0; i < 1000; ++i) {
        body.ClearForces();
        body.EulerStep();
    }
    EXPECT_EQ(body.rotVel, CVector3(0.0f, 0.0f, 3.0f));
}

TEST(RigidBodyIntegration, BodySpinTurnsTheBodyAboutItsOwnAxes)
{
    // A quarter turn at pi/2 rad/s for one second. Yawed 90 degrees first, the body's x axis points
    // along world y; a roll about it carries the body's y axis (world -x) up to world z.
    struct Case {
        const char* what;
        float heading;
        CVector3 spin;
        CVector3 bodyAxis, expectedWorld;
    };
    const float quarter = static_cast<float>(kPiDouble / 2.0);
    const Case cases[] = {
        {"yaw", 0.0f, CVector3(0.0f, 0.0f, quarter), kUnitX, kUnitY},
        {"pitch", 0.0f, CVector3(0.0f, quarter, 0.0f), kUnitX, kUnitNegZ},
        {"roll after a yaw", quarter, CVector3(quarter, 0.0f, 0.0f), kUnitY, kUnitZ},
    };
    for (bool rungeKutta : {false, true}) {
        for (const Case& c : cases) {
            CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, 1.0f);
            CQuaternion start;
            start.SetEuler(0.0f, 0.0f, c.heading);
            ASSERT_TRUE(body.SetState(kZeroVector3, kZeroVector3, start, c.spin, 0.0f, 0.0f));
            for (int i = 0; i < 1000; ++i)
                FreeStep(body, rungeKutta);
            CVector3 world;
            world.SetProduct(body.rotPos, c.bodyAxis);
            ExpectVectorNear(world, c.expectedWorld, 2e-3);
        }
    }
}

TEST(RigidBodyIntegration, OrientationStaysOrthonormalOverManySteps)
{
    for (bool rungeKutta : {false, true}) {
        CRigidBody body = MakeBox(1.0f, 2.0f, 3.0f, 3.0f);
        ASSERT_TRUE(
            body.SetState(kZeroVector3, kZeroVector3, kIdentityQuaternion, CVector3(4.0f, 1.5f, 2.5f), 0.0f, 0.0f));
        for (int i = 0; i < 100000; ++i) {
            const CVector3 torque(0.5f * std::sin(i * 0.01f), 0.0f, 0.3f);
            Step(body, rungeKutta, [&](CRigidBody& b, float) { b.AddTorque(torque); });
        }
        CMatrix3 product;
        product.SetProductTranspose(body.rotPos, body.rotPos);
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(product.m[i], kIdentityMatrix3.m[i], 1e-5) << (rungeKutta ? "RK " : "Euler ") << i;
        EXPECT_NEAR(body.rotPos.Determinant(), 1.0, 1e-5);
        EXPECT_NEAR(body.qRotPos.LengthSquared(), 1.0, 1.5e-4);
        CMatrix3 fromQuaternion;
        fromQuaternion.SetRotationScaled(body.qRotPos, body.qRotPos.LengthSquared());
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(body.rotPos.m[i], fromQuaternion.m[i], 1e-6);
    }
}

TEST(RigidBodyIntegration, ASavedStateReplaysTheSameStepsBitForBit)
{
    CRigidBody body = MakeBox(1.0f, 2.0f, 3.0f, 3.0f, kGravity);
    ASSERT_TRUE(body.SetState(CVector3(1.0f, 2.0f, 3.0f), CVector3(50.0f, 1.0f, 0.0f), kIdentityQuaternion,
                              CVector3(0.1f, 0.2f, 0.3f), 0.001f, 0.01f));
    auto run = [](CRigidBody& b, int steps) {
        auto forces = [](CRigidBody& body, float) {
            body.AddForceAtPoint(CVector3(100.0f, -20.0f, 96.0f), CVector3(4.0f, 2.5f, -1.0f));
        };
        for (int i = 0; i < steps; ++i) {
            Step(b, true, forces);
            Step(b, false, forces);
        }
    };
    run(body, 37);
    const CRigidBodyState saved = body.GetState();
    run(body, 50);
    const CRigidBodyState first = body.GetState();
    run(body, 13);  // wander off, then go back
    body.RestoreState(saved);
    run(body, 50);
    EXPECT_EQ(std::memcmp(&first, &body.GetState(), sizeof(CRigidBodyState)), 0);
}
