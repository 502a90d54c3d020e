// The rigid body's integrators against closed-form motion: a body under a constant, a position-dependent
// and a time-dependent force; free spin conserving angular momentum and energy; turning the right way;
// the orientation staying a rotation; replay from a saved state.
#include "RigidBodyFixture.h"

#include <cmath>
#include <cstring>

namespace {

const double kPi = 3.14159265358979;
// Not a whole number of periods in the one second run, so that Euler's errors do not cancel.
const double kRate = 5.0;

// Acceleration along x of a body moving along x: constant, a spring (-w^2 x) or a sine of time.
struct Motion {
    const char* what;
    double constant;
    double springRate;  // w^2, 1/s^2
    double sineAmplitude;
    double sineRate;  // rad/s
    double x0, v0;
    void (*exact)(double t, double& x, double& v);
};

void ExactConstant(double t, double& x, double& v)
{
    x = 5.0 * t * t;  // a = 10 from rest
    v = 10.0 * t;
}

void ExactSpring(double t, double& x, double& v)
{
    x = std::cos(kRate * t);  // w = 5 rad/s from x = 1 at rest
    v = -kRate * std::sin(kRate * t);
}

void ExactSine(double t, double& x, double& v)
{
    const double a = 10.0, w = kRate;  // a(t) = a sin(w t) from rest
    v = a / w * (1.0 - std::cos(w * t));
    x = a / w * (t - std::sin(w * t) / w);
}

const Motion kMotions[] = {
    {"constant force", 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, ExactConstant},
    {"spring", 0.0, kRate * kRate, 0.0, 0.0, 1.0, 0.0, ExactSpring},
    {"force varying with time", 0.0, 0.0, 10.0, kRate, 0.0, 0.0, ExactSine},
};

const float kMass = 2.0f;

void AddForce(CRigidBody& body, const Motion& m, double t)
{
    const double a = m.constant - m.springRate * body.linPos.x + m.sineAmplitude * std::sin(m.sineRate * t);
    body.AddWorldForceAtBodyPoint(CVector3(static_cast<float>(kMass * a), 0.0f, 0.0f), kZeroVector3);
}

CRigidBody StartBody(const Motion& m)
{
    CRigidBody body = MakeBox(1.0f, 1.0f, 1.0f, kMass);
    EXPECT_TRUE(body.SetState(CVector3(static_cast<float>(m.x0), 0.0f, 0.0f),
                              CVector3(static_cast<float>(m.v0), 0.0f, 0.0f), kIdentityQuaternion, kZeroVector3,
                              0.0f, 0.0f));
    return body;
}

// Integrates for steps x h and returns the position and velocity errors against the exact motion.
void Integrate(const Motion& m, bool rungeKutta, int steps, double& positionError, double& velocityError)
{
    CRigidBody body = StartBody(m);
    const double h = kTestStep;
    for (int i = 0; i < steps; ++i) {
        const double t = i * h;
        body.ClearForces();
        AddForce(body, m, t);
        if (!rungeKutta) {
            body.EulerStep();
            continue;
        }
        body.RK4Stage1();
        AddForce(body, m, t + 0.5 * h);
        body.RK4Stage2();
        AddForce(body, m, t + 0.5 * h);
        body.RK4Stage3();
        AddForce(body, m, t + h);
        body.RK4Stage4();
    }
    double x, v;
    m.exact(steps * h, x, v);
    positionError = std::fabs(body.linPos.x - x);
    velocityError = std::fabs(body.linVel.x - v);
    EXPECT_TRUE(body.IsStateFinite());
    EXPECT_EQ(body.linPos.y, 0.0f);
    EXPECT_EQ(body.linPos.z, 0.0f);
}

}  // namespace

TEST(RigidBodyIntegration, RungeKuttaIsAtLeastAHundredTimesCloserToTheExactMotionThanEuler)
{
    const int steps = 1000;  // one second at the standard step
    for (const Motion& m : kMotions) {
        double eulerX, eulerV, rkX, rkV;
        Integrate(m, false, steps, eulerX, eulerV);
        Integrate(m, true, steps, rkX, rkV);
        // Euler's first-order error must be clearly there, or the comparison shows nothing.
        EXPECT_GT(eulerX, 1e-3) << m.what;
        EXPECT_LT(100.0 * rkX, eulerX) << m.what << ": Euler " << eulerX << ", Runge-Kutta " << rkX;
        if (m.constant == 0.0) {
            // Under a constant force Euler's velocity is exact, so only the varying forces compare it.
            EXPECT_GT(eulerV, 1e-3) << m.what;
            EXPECT_LT(100.0 * rkV, eulerV) << m.what << ": Euler " << eulerV << ", Runge-Kutta " << rkV;
        }
    }
}

TEST(RigidBodyIntegration, EulerPositionUnderAConstantForceLagsByHalfAHTimesTheVelocityGained)
{
    // x_N = v0 T + a h^2 N (N - 1) / 2, short of the exact a T^2 / 2 by a h T / 2.
    double x, v;
    Integrate(kMotions[0], false, 1000, x, v);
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
    for (int i = 0; i < 10000; ++i) {
        body.ClearForces();
        if (c.rungeKutta) {
            body.RK4Stage1();
            body.RK4Stage2();
            body.RK4Stage3();
            body.RK4Stage4();
        } else {
            body.EulerStep();
        }
    }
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
    ASSERT_TRUE(body.SetState(kZeroVector3, kZeroVector3, kIdentityQuaternion, CVector3(0.0f, 0.0f, 3.0f), 0.0f,
                              0.0f));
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
    const float quarter = static_cast<float>(kPi / 2.0);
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
            for (int i = 0; i < 1000; ++i) {
                body.ClearForces();
                if (rungeKutta) {
                    body.RK4Stage1();
                    body.RK4Stage2();
                    body.RK4Stage3();
                    body.RK4Stage4();
                } else {
                    body.EulerStep();
                }
            }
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
        ASSERT_TRUE(body.SetState(kZeroVector3, kZeroVector3, kIdentityQuaternion, CVector3(4.0f, 1.5f, 2.5f),
                                  0.0f, 0.0f));
        for (int i = 0; i < 100000; ++i) {
            body.ClearForces();
            body.AddTorque(CVector3(0.5f * std::sin(i * 0.01f), 0.0f, 0.3f));
            if (rungeKutta) {
                body.RK4Stage1();
                body.AddTorque(CVector3(0.5f * std::sin(i * 0.01f), 0.0f, 0.3f));
                body.RK4Stage2();
                body.AddTorque(CVector3(0.5f * std::sin(i * 0.01f), 0.0f, 0.3f));
                body.RK4Stage3();
                body.AddTorque(CVector3(0.5f * std::sin(i * 0.01f), 0.0f, 0.3f));
                body.RK4Stage4();
            } else {
                body.EulerStep();
            }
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
    CRigidBody body = MakeBox(1.0f, 2.0f, 3.0f, 3.0f, kTestGravity);
    ASSERT_TRUE(body.SetState(CVector3(1.0f, 2.0f, 3.0f), CVector3(50.0f, 1.0f, 0.0f), kIdentityQuaternion,
                              CVector3(0.1f, 0.2f, 0.3f), 0.001f, 0.01f));
    auto run = [](CRigidBody& b, int steps) {
        for (int i = 0; i < steps; ++i) {
            b.ClearForces();
            b.AddForceAtPoint(CVector3(100.0f, -20.0f, 96.0f), CVector3(4.0f, 2.5f, -1.0f));
            b.RK4Stage1();
            b.AddForceAtPoint(CVector3(100.0f, -20.0f, 96.0f), CVector3(4.0f, 2.5f, -1.0f));
            b.RK4Stage2();
            b.AddForceAtPoint(CVector3(100.0f, -20.0f, 96.0f), CVector3(4.0f, 2.5f, -1.0f));
            b.RK4Stage3();
            b.AddForceAtPoint(CVector3(100.0f, -20.0f, 96.0f), CVector3(4.0f, 2.5f, -1.0f));
            b.RK4Stage4();
            b.ClearForces();
            b.AddForceAtPoint(CVector3(100.0f, -20.0f, 96.0f), CVector3(4.0f, 2.5f, -1.0f));
            b.EulerStep();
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
