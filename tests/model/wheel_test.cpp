// The run-time wheel: set-up from the tire and brake, ground contact and compression, the corner's load
// and tire forces, and the free wheel's spin under the tire's reaction and the brake.
#include "Wheel.h"
#include "NonFinite.h"

#include "shell/Assert.h"
#include "Axle.h"
#include "RigidBody.h"
#include "Suspension.h"
#include "Track.h"
#include "Units.h"
#include "Vehicle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A suspension at its defaults with the brake disks derived.
CSuspension MakeSuspension()
{
    CSuspension s;
    s.InitDampersAndBrakes();
    return s;
}

}  // namespace

TEST(WheelInitRun, RadiusMassAndInertiaComeFromTheTireAndTheBrakeDisk)
{
    CSuspension s = MakeSuspension();
    s.m_Tires[RF].m_Diameter = 24.0f;
    const float mass = s.GetTireWeight(RF) / kGravity;
    // Radius 1 ft; a disk 1/2 m r^2 plus the brake disk.
    const float inertia = 0.5f * mass * 1.0f + s.m_Brake[RF].m_Inertia;
    CWheel wheel;
    ASSERT_TRUE(wheel.InitRun(RF, s, 0.12f, 50.0f));
    EXPECT_FLOAT_EQ(wheel.m_Radius, 1.0f);
    EXPECT_FLOAT_EQ(wheel.m_Mass, mass);
    EXPECT_FLOAT_EQ(wheel.m_I, inertia);
    EXPECT_FLOAT_EQ(wheel.m_FeedBack.I, inertia + 0.06f);
    EXPECT_EQ(wheel.m_FeedBack.Tq, 0.0f);
    EXPECT_EQ(wheel.m_FeedBack.brkTq, 0.0f);
    // Rolling with the car: 50 ft/s on a 1 ft radius.
    EXPECT_FLOAT_EQ(wheel.m_SpinVel, 50.0f);
    EXPECT_FLOAT_EQ(wheel.m_FeedBack.spinVel, 50.0f);
    EXPECT_FLOAT_EQ(s.m_Tires[RF].m_AngVel, 50.0f);
    EXPECT_EQ(s.m_Tires[RF].m_IForce.z, 0.0f);
    EXPECT_GT(s.m_Tires[RF].GetPeakNormSlip(), 0.0f);
}

TEST(WheelInitRun, ACarAtRestStartsWithEveryWheelStill)
{
    CSuspension s = MakeSuspension();
    for (int c = 0; c < NUM_CORNERS; ++c) {
        CWheel wheel;
        wheel.m_SpinVel = 7.0f;
        ASSERT_TRUE(wheel.InitRun(c, s, 0.12f, 0.0f));
        EXPECT_EQ(wheel.m_SpinVel, 0.0f) << c;
        EXPECT_EQ(wheel.m_FeedBack.spinVel, 0.0f) << c;
    }
}

TEST(WheelInitRun, AWheelThatWouldDivideByZeroIsRefused)
{
    struct Case {
        const char* what;
        float diameter, width, speed;
    };
    const Case cases[] = {
        {"no diameter", 0.0f, 8.0f, 10.0f},
        {"negative diameter", -24.0f, 8.0f, 10.0f},
        {"NaN diameter", kNaN, 8.0f, 10.0f},
        {"infinite diameter", std::numeric_limits<float>::infinity(), 8.0f, 10.0f},
        // No weight at all: the tire weight formula gives a non-positive mass.
        {"no size", 0.0f, 0.0f, 10.0f},
        {"NaN speed", 24.0f, 8.0f, kNaN},
    };
    for (const Case& c : cases) {
        CSuspension s = MakeSuspension();
        s.m_Tires[LR].m_Diameter = c.diameter;
        s.m_Tires[LR].m_Width = c.width;
        CWheel wheel;
        EXPECT_FALSE(wheel.InitRun(LR, s, 0.12f, c.speed)) << c.what;
        EXPECT_EQ(wheel.m_Radius, 0.0f) << c.what;
    }
}

TEST(WheelContact, TheContactPointMovesWithTheBodyAndItsSpin)
{
    ASSERT_TRUE(CRigidBody::SetStepConstants(0.001f, kGravity));
    CRigidBody body;
    body.SetBox(2.5f, 3.0f, 4.0f, 100.0f);
    ASSERT_TRUE(body.ComputePrincipal());
    // Yawing at 0.5 rad/s, at (10, 20, 1.5).
    ASSERT_TRUE(body.SetState(CVector3(10.0f, 20.0f, 1.5f), CVector3(30.0f, 0.0f, 0.0f), CQuaternion(),
                              CVector3(0.0f, 0.0f, 0.5f), 0.0f, 0.0f));
    CSuspension s = MakeSuspension();
    s.WpBodyDroop[LF] = CVector3(4.0f, 2.5f, -1.5f);
    CWheel wheel;
    wheel.UpdateContact(LF, s, body, CVector3(30.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(s.WpWorld[LF].x, 14.0f);
    EXPECT_FLOAT_EQ(s.WpWorld[LF].y, 22.5f);
    EXPECT_FLOAT_EQ(s.WpWorld[LF].z, 0.0f);
    // v + w x r = (30, 0, 0) + (0, 0, 0.5) x (4, 2.5, -1.5) = (30 - 1.25, 2, 0).
    EXPECT_FLOAT_EQ(s.m_Tires[LF].m_Vel.x, 28.75f);
    EXPECT_FLOAT_EQ(s.m_Tires[LF].m_Vel.y, 2.0f);
    EXPECT_FLOAT_EQ(s.m_Tires[LF].m_Vel.z, 0.0f);
}

TEST(WheelGround, PenetrationBecomesCompressionUpToTheTravelAndTheRestIsTheBumpStop)
{
    struct Case {
        const char* what;
        float z;           // droop contact point in the world, ft
        float roll;        // rad
        float comp, bump;  // in, by hand
    };
    CSuspension s = MakeSuspension();
    const float travel = s.m_Geometry[LF].m_MaxTravel;
    const Case cases[] = {
        {"in the air", 0.25f, 0.0f, 0.0f, 0.0f},
        {"touching", 0.0f, 0.0f, 0.0f, 0.0f},
        {"3 in in", -0.25f, 0.0f, 3.0f, 0.0f},
        {"3 in in, rolled 60 degrees", -0.25f, 1.0471976f, 6.0f, 0.0f},
        {"2 in past the travel", -(travel + 2.0f) / 12.0f, 0.0f, travel, 2.0f},
        {"on its side in the air", 0.25f, 1.5707964f, 0.0f, 0.0f},
    };
    CTrack track;
    for (const Case& c : cases) {
        s.WpBodyDroop[LF] = CVector3(4.0f, 2.5f, -2.0f);
        s.WpWorld[LF] = CVector3(1.0f, 1.0f, c.z);
        CWheel wheel;
        wheel.UpdateGround(LF, s, track, c.roll);
        EXPECT_EQ(wheel.m_GroundZ, 0.0f) << c.what;
        EXPECT_NEAR(s.m_VertComp[LF], c.comp, 1e-4f) << c.what;
        EXPECT_NEAR(s.m_Spring[LF].m_BumpStopComp, c.bump, 1e-4f) << c.what;
        EXPECT_NEAR(s.WpBodyComp[LF].z, -2.0f + c.comp / 12.0f, 1e-5f) << c.what;
        EXPECT_EQ(s.WpBodyComp[LF].x, 4.0f) << c.what;
    }
}

// The compression's rate comes from the contact point's motion in this step (not from the step before):
// the body sinking at 1 ft/s compresses a wheel in its travel at 12 in/s over the roll's cosine, one in
// the air or on its bump stop not at all; the damper's shaft moves at its motion ratio of that, and its
// force is the curve's softened for the step by the body's mass felt at the corner.
TEST(WheelForces, TheDamperMovesWithTheContactPointAndIsSoftenedByTheBodysMassAtTheCorner)
{
    ASSERT_TRUE(CRigidBody::SetStepConstants(0.001f, kGravity));
    CRigidBody body;
    body.SetBox(2.5f, 3.0f, 4.0f, 100.0f);
    ASSERT_TRUE(body.ComputePrincipal());
    struct Case {
        const char* what;
        float z;     // body's height, ft: the droop point lies 1.5 ft below it
        float roll;  // rad, for the compression only
        float rate;  // in/s at the wheel, by hand
    };
    CSuspension s = MakeSuspension();
    const float travel = s.m_Geometry[LF].m_MaxTravel;
    const Case cases[] = {
        {"3 in in", 1.25f, 0.0f, 12.0f},
        {"3 in in, rolled 60 degrees", 1.25f, 1.0471976f, 24.0f},
        {"in the air", 1.75f, 0.0f, 0.0f},
        {"on the bump stop", 1.5f - (travel + 1.0f) / 12.0f, 0.0f, 0.0f},
    };
    CTrack track;
    for (const Case& c : cases) {
        ASSERT_TRUE(body.SetState(CVector3(0.0f, 0.0f, c.z), CVector3(0.0f, 0.0f, -1.0f), CQuaternion(), CVector3(),
                                  0.0f, 0.0f));
        s.WpBodyDroop[LF] = CVector3(4.0f, 2.5f, -1.5f);
        CWheel wheel;
        ASSERT_TRUE(wheel.InitRun(LF, s, 0.12f, 0.0f));
        wheel.InitDamping(LF, s, body, 0.001f);
        wheel.UpdateContact(LF, s, body, CVector3());
        wheel.UpdateGround(LF, s, track, c.roll);
        wheel.UpdateForces(LF, s);
        const CDamper& damper = s.m_Damper[LF];
        const float ratio = s.m_Geometry[LF].GetDamperMotionRatio();
        EXPECT_NEAR(damper.m_CompRate, c.rate * ratio, 1e-3f) << c.what;
        CDamper curve(damper);
        curve.m_CompRate = damper.m_CompRate;
        curve.UpdateForce();
        const float invMass =
            1.0f / 100.0f + 2.5f * 2.5f / body.GetPrincipalMoment(0) + 4.0f * 4.0f / body.GetPrincipalMoment(1);
        const float slowing = 12.0f * ratio * 0.001f * invMass;
        const float f = curve.m_Force, v = damper.m_CompRate;
        const float expected = v == 0.0f || s.m_Spring[LF].m_SpringComp == 0.0f ? 0.0f : f * v / (v + slowing * f);
        EXPECT_NEAR(damper.m_Force, expected, 1e-3f * std::fabs(expected) + 1e-4f) << c.what;
        if (c.rate > 0.0f) {
            EXPECT_LT(damper.m_Force, f) << c.what;
        }
    }
}

TEST(WheelGround, ACompressedWheelOnABodyRolledOntoItsSideStaysFinite)
{
    CSuspension s = MakeSuspension();
    s.WpWorld[RF] = CVector3(0.0f, 0.0f, -0.1f);
    CTrack track;
    CWheel wheel;
    for (float roll : {1.5707964f, kPi, -1.5707964f}) {
        wheel.UpdateGround(RF, s, track, roll);
        EXPECT_TRUE(std::isfinite(s.m_VertComp[RF])) << roll;
        EXPECT_GE(s.m_VertComp[RF], 0.0f) << roll;
    }
}

TEST(WheelForces, TheLoadIsSpringDamperAndBarAndTheSpinTorqueTheTireForceTimesTheRadius)
{
    CSuspension s = MakeSuspension();
    CWheel wheel;
    ASSERT_TRUE(wheel.InitRun(LR, s, 0.12f, 60.0f));
    // Rolling at 60 ft/s with the wheel spinning 10 % fast: the tire drives.
    s.m_Tires[LR].m_Vel = CVector3(60.0f, 0.0f, 0.0f);
    wheel.m_SpinVel = s.m_Tires[LR].m_AngVel = 1.1f * 60.0f / wheel.m_Radius;
    s.m_VertComp[LR] = 4.0f;
    s.m_Damper[LR].m_Compression = s.m_Geometry[LR].GetDamperCompression(4.0f);  // no damper motion
    s.m_Brake[LR].m_Tq = 123.0f;
    wheel.m_AxleFzBody = 40.0f;
    wheel.UpdateForces(LR, s);
    const float spring = s.m_Spring[LR].m_Force;
    EXPECT_GT(spring, 0.0f);
    EXPECT_FLOAT_EQ(wheel.m_Forces.z, spring + 40.0f);
    EXPECT_EQ(wheel.m_Forces.x, 0.0f);
    EXPECT_FLOAT_EQ(s.m_Tires[LR].m_IForce.z, spring + 40.0f);
    EXPECT_GT(s.m_Tires[LR].m_OForce.x, 0.0f);
    EXPECT_FLOAT_EQ(wheel.m_SpinTq, s.m_Tires[LR].m_OForce.x * wheel.m_Radius);
    EXPECT_FLOAT_EQ(wheel.m_RollRes, s.m_Tires[LR].GetRollingResistance());
    EXPECT_GT(wheel.m_RollRes, 0.0f);
    EXPECT_EQ(wheel.m_FeedBack.spinVel, wheel.m_SpinVel);
    EXPECT_EQ(wheel.m_FeedBack.Tq, wheel.m_SpinTq);
    EXPECT_EQ(wheel.m_FeedBack.brkTq, 123.0f);

    wheel.m_In.spinVel = 33.0f;
    wheel.TakeSpin(LR, s);
    EXPECT_EQ(wheel.m_SpinVel, 33.0f);
    EXPECT_EQ(s.m_Tires[LR].m_AngVel, 33.0f);
    EXPECT_TRUE(wheel.IsStateFinite());
}

// The run takes the corner's motion ratios at its start: the one entered where its flag is set, the
// mounting's own (connecting point / arm x bellcrank) otherwise.
TEST(WheelForces, TheCornerIsCompressedThroughTheMotionRatiosInUse)
{
    const int flags[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};  // spring, damper: 1 = entered
    for (const auto& custom : flags) {
        CSuspension s = MakeSuspension();
        CGeometry& g = s.m_Geometry[RF];
        g.m_SpringD1 = 12.0f;
        g.m_SpringD2 = 9.0f;
        g.m_SpringBellcrank = 1.0f;
        g.m_SpringMotionRatio = 0.5f;
        g.m_SpringCustom = custom[0];
        g.m_DamperD1 = 12.0f;
        g.m_DamperD2 = 6.0f;
        g.m_DamperBellcrank = 1.0f;
        g.m_DamperMotionRatio = 0.8f;
        g.m_DamperCustom = custom[1];
        CWheel wheel;
        ASSERT_TRUE(wheel.InitRun(RF, s, 0.12f, 0.0f));
        s.m_VertComp[RF] = 4.0f;
        wheel.UpdateForces(RF, s);
        EXPECT_FLOAT_EQ(s.m_Spring[RF].m_SpringComp, 4.0f * (custom[0] ? 0.5f : 0.75f)) << custom[0];
        EXPECT_FLOAT_EQ(s.m_Damper[RF].m_Compression, 4.0f * (custom[1] ? 0.8f : 0.5f)) << custom[1];
    }
}

TEST(FreeAxle, TheTireSlowsTheWheelAndTheBrakeStopsItWithoutTurningItBack)
{
    struct Case {
        const char* what;
        float spin, spinTq, brakeTq;
        float expected;  // by hand, with dt / I = 0.5
    };
    const Case cases[] = {
        {"rolling free", 10.0f, 0.0f, 0.0f, 10.0f},
        {"tire reaction", 10.0f, 4.0f, 0.0f, 8.0f},
        {"tire and brake", 10.0f, 4.0f, 2.0f, 7.0f},
        {"brake step -3 at 1 rad/s stops at 0", 1.0f, 0.0f, 6.0f, 0.0f},
        {"backwards, braked towards 0", -10.0f, 0.0f, 2.0f, -9.0f},
        {"backwards, stopped", -1.0f, 0.0f, 6.0f, 0.0f},
        {"still, braked", 0.0f, 0.0f, 6.0f, 0.0f},
    };
    for (const Case& c : cases) {
        CSuspension s = MakeSuspension();
        CWheel wheels[NUM_CORNERS];
        for (int i = 0; i < NUM_CORNERS; ++i)
            ASSERT_TRUE(wheels[i].InitRun(i, s, 0.12f, 0.0f));
        // dt chosen so that dt / (m_I + 0.06) = 0.5.
        const float dt = 0.5f * (wheels[LR].m_I + 0.06f);
        for (int i : {LR, RR}) {
            wheels[i].m_SpinVel = c.spin;
            wheels[i].m_SpinTq = c.spinTq;
            wheels[i].m_FeedBack.brkTq = c.brakeTq;
        }
        wheels[LF].m_SpinVel = 99.0f;
        CWheel::SpinFreeAxle(REAR, wheels, dt);
        EXPECT_NEAR(wheels[LR].m_SpinVel, c.expected, 1e-5f) << c.what;
        EXPECT_EQ(wheels[LR].m_In.spinVel, wheels[LR].m_SpinVel) << c.what;
        EXPECT_NEAR(wheels[RR].m_SpinVel, c.expected, 1e-5f) << c.what;
        EXPECT_EQ(wheels[LF].m_SpinVel, 99.0f) << c.what;
    }
}

// At low speed the tire's grip turns a spinning wheel back to the road's speed within a few milliseconds;
// taken explicitly at the 1 ms step the reaction of the step's start would carry the spin past the road's
// speed (and back, every step). Over the step the reaction eases as the spin nears the road's speed.
TEST(FreeAxle, ASpinningWheelSettlesOntoTheRoadWithoutOvershootingIt)
{
    const float dt = 0.001f;
    ASSERT_TRUE(CRigidBody::SetStepConstants(dt, kGravity));
    CRigidBody body;
    body.SetBox(2.5f, 3.0f, 4.0f, 100.0f);
    ASSERT_TRUE(body.ComputePrincipal());
    struct Case {
        float speed;          // ft/s
        bool wouldOvershoot;  // the step's-start reaction alone, by hand below
    };
    for (const Case& c : {Case{8.0f, true}, Case{30.0f, false}, Case{90.0f, false}}) {
        CSuspension s = MakeSuspension();
        CWheel wheels[NUM_CORNERS];
        for (int i = 0; i < NUM_CORNERS; ++i) {
            ASSERT_TRUE(wheels[i].InitRun(i, s, 0.12f, c.speed));
            wheels[i].InitDamping(i, s, body, dt);
        }
        CWheel& wheel = wheels[LR];
        const float road = c.speed / wheel.m_Radius;
        s.m_Tires[LR].m_Vel = CVector3(c.speed, 0.0f, 0.0f);
        wheel.m_SpinVel = s.m_Tires[LR].m_AngVel = 1.05f * road;  // 5 % fast: the tire drives the car
        s.m_VertComp[LR] = 4.0f;
        s.m_Damper[LR].m_Compression = s.m_Geometry[LR].GetDamperCompression(4.0f);
        s.m_Brake[LR].m_Tq = 0.0f;
        wheel.UpdateForces(LR, s);
        ASSERT_GT(wheel.m_SpinTq, 0.0f);
        const float before = wheel.m_SpinVel;
        const float explicitSpin = before - dt * wheel.m_SpinTq / (wheel.m_I + 0.06f);
        EXPECT_EQ(c.wouldOvershoot, explicitSpin < road) << c.speed;
        CWheel::SpinFreeAxle(REAR, wheels, dt);
        EXPECT_LT(wheel.m_SpinVel, before) << c.speed;
        EXPECT_GT(wheel.m_SpinVel, road) << c.speed;
        EXPECT_GT(wheel.m_SpinVel, explicitSpin) << c.speed;
    }
}

TEST(AxleBar, EqualCompressionsCarryNoBarLoadAndTheMoreCompressedSideIsPushedUp)
{
    struct Case {
        float left, right;  // in
        float lf;           // bar load on the left wheel, lb, by hand
    };
    CSuspension s = MakeSuspension();
    s.m_Rollbar[FRONT].m_Rate = 100.0f;
    const Case cases[] = {
        {3.0f, 3.0f, 0.0f},
        {0.0f, 0.0f, 0.0f},
        {4.0f, 3.0f, 100.0f},
        {3.0f, 4.5f, -150.0f},
    };
    for (const Case& c : cases) {
        s.m_VertComp[LF] = c.left;
        s.m_VertComp[RF] = c.right;
        CWheel wheels[NUM_CORNERS];
        CAxle axle;
        axle.InitRun();
        EXPECT_FLOAT_EQ(axle.m_HalfShaftI, 0.12f);
        axle.Update(FRONT, s, wheels);
        EXPECT_FLOAT_EQ(axle.m_Disp, std::fabs(c.left - c.right));
        EXPECT_FLOAT_EQ(axle.m_Force, std::fabs(c.lf));
        EXPECT_FLOAT_EQ(wheels[LF].m_AxleFzBody, c.lf);
        EXPECT_FLOAT_EQ(wheels[RF].m_AxleFzBody, -c.lf);
        EXPECT_EQ(wheels[LR].m_AxleFzBody, 0.0f);
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(FreeAxleDeathTest, AnAxleIndexOfTwoOrMoreEndsTheProgram)
{
    CWheel wheels[NUM_CORNERS];
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    EXPECT_EXIT(CWheel::SpinFreeAxle(2, wheels, 0.001f), assertExit, "Wheel.cpp");
    EXPECT_EXIT(CWheel::SpinFreeAxle(-1, wheels, 0.001f), assertExit, "Wheel.cpp");
}
#endif
