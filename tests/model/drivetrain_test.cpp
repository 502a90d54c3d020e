// The drivetrain at work: reference gear data, the per-gear values, engine torque through each gear and
// the final drive to the driven wheels, the clutch and the torque converter at known slips, the
// differentials' torque split, shifts with their shift time and missed shifts, and refused set-ups.
#include "Drivetrain.h"
#include "NonFinite.h"

#include "shell/Assert.h"
#include "DrivetrainFixture.h"
#include "MYMATH.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const float kDt = 0.001f;

}  // namespace

// LookupGearData is expected to interpolate linearly between reference rows and hold the end rows
// beyond them, so 10.0 reads the same as 4.28. A ratio of 0 gives zero inertia and full
// efficiency, while 0.3 and 0.6 both read the lowest row.
TEST(GearData, ReferenceRowsAreInterpolatedByRatio)
{
    struct Case {
        float ratio, inertia, efficiency;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f},         {0.3f, 0.015f, 0.965f},    {0.6f, 0.015f, 0.965f},
        {1.0f, 0.025f, 0.970f},     {1.18f, 0.0333f, 0.9715f},  // midway between 1.00 and 1.36
        {3.535f, 0.0915f, 0.9665f},                             // midway between 2.79 and 4.28
        {4.28f, 0.108f, 0.966f},    {10.0f, 0.108f, 0.966f},
    };
    for (const Case& c : cases) {
        // The outputs start at -1 so that a lookup which left either one unwritten fails the
        // check.
        float inertia = -1.0f, efficiency = -1.0f;
        LookupGearData(c.ratio, &inertia, &efficiency);
        EXPECT_NEAR(inertia, c.inertia, 1e-6f) << c.ratio;
        EXPECT_NEAR(efficiency, c.efficiency, 1e-6f) << c.ratio;
    }
}

// Each gear's overall ratio is its ratio times the 3.5 final drive. The engine-side inertia is
// overall squared times (engine 0.7 plus gear inertia), the gear inertia alone is overall squared
// times the gear's inertia, and the efficiency is 0.98 times the gear's. For example, fourth is
// 1.0 x 3.5 = 3.5, 12.25 x 0.725 and 12.25 x 0.025.
TEST(DrivetrainSetUp, EachGearGetsItsOverallRatioInertiasAndEfficiency)
{
    // The list holds the gear ratios from first up, so gear index 0 is 3.0 and index 3 is 1.0.
    DrivetrainCar car({3.0f, 2.0f, 1.4f, 1.0f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::ManualRear(), car.engine, car.wheels, kDt));
    struct Case {
        int gear;
        float overall, engineSideI, gearI, efficiency;  // by hand, final drive 3.5 at 0.98, engine 0.7
    };
    const Case cases[] = {
        // 3.0: inertia 0.075 + 0.21 / 1.49 x 0.033 = 0.079651, efficiency 0.9668591.
        {0, 10.5f, 110.25f * 0.779651f, 110.25f * 0.079651f, 0.98f * 0.9668591f},
        // 2.0: inertia 0.0583 + 0.17 / 0.96 x 0.0167 = 0.0612573, efficiency 0.9711146.
        {1, 7.0f, 49.0f * 0.7612573f, 49.0f * 0.0612573f, 0.98f * 0.9711146f},
        {3, 3.5f, 12.25f * 0.725f, 12.25f * 0.025f, 0.98f * 0.970f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(car.trans.m_OverallRatio[c.gear], c.overall) << c.gear;
        EXPECT_NEAR(car.trans.m_EngineSideI[c.gear], c.engineSideI, 1e-4f) << c.gear;
        EXPECT_NEAR(car.trans.m_GearI[c.gear], c.gearI, 1e-4f) << c.gear;
        EXPECT_NEAR(car.trans.m_GearEfficiency[c.gear], c.efficiency, 1e-6f) << c.gear;
    }
}

// After InitRun the clutch is engaged in first, and the released-gear inertia m_GearI[0] is the
// current one. The axle's input inertia adds the wheels' feedback inertia over the gear efficiency
// to that current inertia, and each driven wheel carries half of it.
TEST(DrivetrainSetUp, TheRunStartsEngagedInFirstWithTheGearboxInertiaOnTheDrivenWheels)
{
    DrivetrainCar car({3.0f, 2.0f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::ManualRear(), car.engine, car.wheels, kDt));
    const CTransmission& t = car.trans;
    const CDifferential& rear = t.m_Diff[TRANS_REAR_DIFF];
    EXPECT_EQ(t.m_DriveType, DRIVE_REAR);
    EXPECT_EQ(t.m_Clutch.m_Type, CClutch::TYPE_MANUAL);
    EXPECT_EQ(t.m_Clutch.m_State, CClutch::STATE_ENGAGED);
    EXPECT_EQ(t.m_Gearbox.m_Gear, 0);
    EXPECT_FLOAT_EQ(t.m_CurOverallRatio, 10.5f);
    EXPECT_FLOAT_EQ(t.m_CurI, t.m_GearI[0]);
    EXPECT_EQ(rear.m_Type, CDifferential::TYPE_AXLE);
    EXPECT_FLOAT_EQ(rear.m_Ratio, 3.5f);
    EXPECT_FLOAT_EQ(rear.m_Efficiency, 0.98f);
    const float wheelI = car.wheels[LR].m_FeedBack.I;
    EXPECT_FLOAT_EQ(rear.m_FeedBack.I, 2.0f * wheelI / 0.98f + 0.0488f * 12.25f);
    const float eff = t.m_GearEfficiency[0];
    EXPECT_FLOAT_EQ(rear.m_In.I, rear.m_FeedBack.I / eff + t.m_CurI);
    EXPECT_FLOAT_EQ(car.wheels[LR].m_In.I, wheelI / eff + t.m_CurI * 0.5f);
    EXPECT_FLOAT_EQ(car.wheels[RR].m_In.I, wheelI / eff + t.m_CurI * 0.5f);
    // InitRun wires the differential's axes to the wheels' own shaft states: inputs to their
    // feedback, outputs to their input. The refused set-ups below check that this wiring stays
    // null.
    EXPECT_EQ(rear.m_InAxis[LEFT], &car.wheels[LR].m_FeedBack);
    EXPECT_EQ(rear.m_OutAxis[RIGHT], &car.wheels[RR].m_In);
    EXPECT_EQ(car.wheels[LF].m_In.I, 0.0f);  // the free axle is not driven
}

// Worked for first gear: 200 x 0.99 = 198 out of the clutch, then x 3.0 x 3.5 = 2079 out of the
// gearbox, split to 1039.5 per rear wheel. That is why the gearbox check uses twice the wheel
// torque.
TEST(DrivetrainTorque, EngineTorqueReachesEachDrivenWheelThroughTheGearAndTheFinalDrive)
{
    struct Case {
        int gear;
        float wheelTorque;  // 200 lb-ft x 0.99 (clutch) x gear ratio x 3.5 / 2, by hand
    };
    const Case cases[] = {{0, 1039.5f}, {1, 693.0f}, {2, 485.1f}, {3, 346.5f}};
    for (const Case& c : cases) {
        DrivetrainCar car({3.0f, 2.0f, 1.4f, 1.0f});
        ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::ManualRear(), car.engine, car.wheels, kDt));
        // The wheel checks below assume that this leaves the driven wheels at 20 rad/s before the
        // step.
        car.DriveInGear(c.gear, 20.0f);

        EXPECT_NEAR(car.engine.Tq, 200.0f, 1e-3f) << c.gear;
        // The manual clutch passes 99 % of the engine's 200 lb-ft.
        EXPECT_NEAR(car.trans.m_Clutch.m_OutTq, 198.0f, 1e-3f) << c.gear;
        EXPECT_NEAR(car.trans.m_Gearbox.m_OutTq, 2.0f * c.wheelTorque, 2e-3f) << c.gear;
        for (int w : {LR, RR}) {
            const float I = car.wheels[w].m_In.I;
            // The share speeds the wheel by torque x dt / I, and the wheel is handed that torque.
            EXPECT_NEAR(car.wheels[w].m_In.spinVel, 20.0f + c.wheelTorque * kDt / I, 1e-5f) << c.gear;
            EXPECT_NEAR(car.wheels[w].m_In.Tq, c.wheelTorque, 1e-3f * c.wheelTorque) << c.gear;
        }
        // The engine follows the wheels through the gear, not below idle.
        const float follow = car.wheels[LR].m_In.spinVel * car.trans.m_CurOverallRatio;
        // The engine speed is set from the wheels after the step, as wheel speed times overall
        // ratio, and never below idle.
        EXPECT_NEAR(car.engine.rads, std::fmax(follow, car.engine.idle), 1e-3f) << c.gear;
        // The free front axle is not driven.
        EXPECT_EQ(car.wheels[LF].m_In.spinVel, 0.0f);
    }
}

TEST(DrivetrainTorque, WheelsThatWouldOverRevTheEngineAreHeldToTheRedline)
{
    DrivetrainCar car({3.0f, 2.0f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::ManualRear(), car.engine, car.wheels, kDt));
    // 70 rad/s x 10.5 = 735 rad/s, above the 6000 rpm redline (628.3185 rad/s).
    car.SetAxle(REAR, 70.0f);
    // The engine starts below the redline, so only the wheel speed times 10.5 can push it over.
    car.engine.rads = 600.0f;
    CDrivetrainStep step;
    step.throttle = 1.0f;
    step.curveTorque = 200.0f;
    car.trans.Update(car.engine, car.wheels, step);
    // The engine is pinned at the redline, and both rear wheels are set back to redline over
    // overall ratio, 628.3185 / 10.5 = 59.84 rad/s, at one speed.
    EXPECT_FLOAT_EQ(car.engine.rads, car.engine.redline);
    EXPECT_NEAR(car.wheels[LR].m_In.spinVel, 628.31853f / 10.5f, 1e-4f);
    EXPECT_EQ(car.wheels[RR].m_In.spinVel, car.wheels[LR].m_In.spinVel);
}

TEST(DrivetrainTorque, AFrontDrivenCarDrivesTheFrontAndLetsTheRearRollFree)
{
    DrivetrainCar car({3.0f, 2.0f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::Converter(2), car.engine, car.wheels, kDt));
    EXPECT_EQ(car.trans.m_DriveType, DRIVE_FRONT);
    car.SetAxle(FRONT, 20.0f);
    car.SetAxle(REAR, 20.0f, 0.0f, 1.0e6f);  // rear brakes locked on
    // 3000 rpm in rad/s: 2 pi / 60 = 0.10471976 per rpm.
    car.engine.rads = 3000.0f * 0.10471976f;
    CDrivetrainStep step;
    step.curveTorque = 200.0f;
    step.throttle = 1.0f;
    car.trans.Update(car.engine, car.wheels, step);
    EXPECT_GT(car.wheels[LF].m_In.spinVel, 20.0f);
    EXPECT_EQ(car.wheels[LF].m_In.spinVel, car.wheels[RF].m_In.spinVel);
    // The rear input shaft stays at zero and the rear wheel's own spin stays at zero, so no drive
    // torque leaks to the free axle.
    EXPECT_EQ(car.wheels[LR].m_In.spinVel, 0.0f);
    EXPECT_EQ(car.wheels[RR].m_SpinVel, 0.0f);
    // IsStateFinite is checked so that a NaN from the locked rear brakes would show.
    EXPECT_TRUE(car.trans.IsStateFinite());
}

TEST(Coupling, ClutchAndConverterTorqueAtKnownSlips)
{
    struct Case {
        const char* what;
        int couplingEntry;
        float engineRpm, clutchRpm, torque;
        float outTq, engineRads;  // by hand
    };
    // Converter: stall 2500 rpm, multiplier 2, slippage 10 %; engine inertia 0.7; dt 1 ms.
    // Below the stall speed m = 2 - 1 / 0.9 x clutch / engine and x = T (1 - m) / 0.7.
    const Case cases[] = {
        // m = 2 - 0.6667 = 1.3333, x = -95.238: the engine would fall to 1999.09 rpm, held at stall.
        {"converter below stall, engine held at stall", 2, 2000.0f, 1200.0f, 200.0f, 200.0666667f, 261.79940f},
        // Same m at 4000 rpm: 4000 rpm - 95.238 x 1 ms, 418.78378 rad/s.
        {"converter below stall, engine falling", 2, 4000.0f, 2400.0f, 200.0f, 200.0666667f, 418.78378f},
        // Above the stall speed the engine runs at clutch / (1 - slippage) and the torque passes.
        {"converter above stall", 2, 3000.0f, 3000.0f, 200.0f, 200.0f, 349.06585f},
        {"converter above stall, capped at the redline", 2, 3000.0f, 5700.0f, 200.0f, 200.0f, 628.31853f},
        // An engine standing still gives no slip to measure: the converter multiplies fully, m = 2,
        // x = -285.714; the engine is held at stall.
        {"converter, engine standing", 2, 0.0f, 1200.0f, 200.0f, 200.2f, 261.79940f},
        // Engine braking passes straight through, the engine at the wheels' speed.
        {"converter, engine braking", 2, 2000.0f, 1200.0f, -9.2f, -9.2f, 125.66371f},
        // A manual clutch passes 99 % at any slip and leaves the engine's speed.
        {"clutch, slipping", 1, 3000.0f, 1200.0f, 200.0f, 198.0f, 314.15927f},
        {"clutch, engine braking", 1, 3000.0f, 3000.0f, -10.0f, -9.9f, 314.15927f},
    };
    // A three-speed box, 2.5, 1.5 and 1.0, so first overall is 8.75 and the cases can set the
    // clutch speed through the wheels.
    for (const Case& c : cases) {
        DrivetrainCar car({2.5f, 1.5f, 1.0f});
        CDrivetrainSetup setup = DrivetrainCar::ManualRear();
        setup.couplingEntry = c.couplingEntry;
        ASSERT_TRUE(car.trans.InitRun(setup, car.engine, car.wheels, kDt)) << c.what;
        // First gear: 2.5 x 3.5 = 8.75 overall.
        car.SetAxle(REAR, c.clutchRpm / (8.75f * 9.549296f));
        car.engine.rads = c.engineRpm * 0.10471976f;
        float throttle = 1.0f;
        // Only the clutch update runs, not the whole transmission, so the outputs read below come
        // from the coupling alone.
        car.trans.m_Clutch.Update(car.trans, car.engine, c.torque, throttle, kDt);
        // The clutch rpm is expected to be capped at the 6000 rpm redline. No case here exceeds
        // it.
        EXPECT_NEAR(car.trans.m_Clutch.m_ClutchRPM, std::fmin(c.clutchRpm, 6000.0f), 0.05f) << c.what;
        EXPECT_NEAR(car.trans.m_Clutch.m_OutTq, c.outTq, 2e-4f) << c.what;
        EXPECT_NEAR(car.trans.m_Clutch.m_EngineSpeed, c.engineRads, 2e-3f) << c.what;
        // Throttle is passed by reference, and in none of these cases may the coupling change it.
        EXPECT_EQ(throttle, 1.0f) << c.what;
    }
}

// Engine and clutch both turn at 3000 rpm, above stall. The whole update is expected to set the
// engine to clutch / (1 - 0.1) = 3333.3 rpm = 349.066 rad/s through the driven rear differential.
TEST(Coupling, TheConvertersEngineSpeedDrivesTheEngineThroughTheDrivenDifferential)
{
    DrivetrainCar car({2.5f, 1.5f, 1.0f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::Converter(), car.engine, car.wheels, kDt));
    car.SetAxle(REAR, 3000.0f / (8.75f * 9.549296f));
    car.engine.rads = 3000.0f * 0.10471976f;
    CDrivetrainStep step;
    step.curveTorque = 200.0f;
    step.throttle = 1.0f;
    car.trans.Update(car.engine, car.wheels, step);
    EXPECT_NEAR(car.engine.rads, 349.06585f, 2e-3f);
}

namespace {

// A lone differential between two shafts with 0.5 slug ft^2 on each output.
struct DiffRig {
    // back holds the input shafts, which stand for the wheels' returning states (inertia 1). out
    // holds the outputs the update writes.
    CShaftState back[2], out[2];
    CDifferential diff;
    CTransmission trans;
    CEngine engine;

    // The rig is initialised as a rear unit with ratio 3.5, then its type is overwritten, so any
    // model, even an unknown number, can be run alone.
    explicit DiffRig(int type)
    {
        for (int side = LEFT; side <= RIGHT; ++side) {
            diff.m_InAxis[side] = &back[side];
            diff.m_OutAxis[side] = &out[side];
            back[side].I = 1.0f;
        }
        diff.Init(CDifferential::KIND_REAR, 3.5f);
        diff.m_Type = type;
        for (CShaftState& o : out) {
            o.I = 0.5f;
            // The outputs are preset to -7 so that an update which writes nothing is visible, as
            // the locking test above its limit checks.
            o.spinVel = -7.0f;
        }
    }
    // The rig loads speeds, returning torques and brake torques into the inputs and the input
    // torque into the differential, then runs one update in gear 0 with dt 1 ms.
    void Run(float wl, float wr, float tqL, float tqR, float tin, float brkL = 0.0f, float brkR = 0.0f)
    {
        back[LEFT].spinVel = wl;
        back[RIGHT].spinVel = wr;
        back[LEFT].Tq = tqL;
        back[RIGHT].Tq = tqR;
        back[LEFT].brkTq = brkL;
        back[RIGHT].brkTq = brkR;
        diff.m_In.Tq = tin;
        diff.Update(0, trans, engine, kDt);
    }
};

}  // namespace

// Axle, even: the mean speed is 12, and 100 lb-ft over both outputs adds 50 x 0.002 = 0.1, giving
// 12.1. The bias case nets left 64 - 30 = 34, giving +0.068, and right 36 - 50 = -14, giving
// -0.028.
TEST(Differential, EachModelSplitsTheTorqueAsItsRuleSays)
{
    struct Case {
        const char* what;
        int type;
        float wl, wr, tqL, tqR, tin;
        float outL, outR;  // by hand; dt / I = 0.002
    };
    const Case cases[] = {
        // Axle: half each whatever the wheels return, then one common speed.
        {"axle, even", CDifferential::TYPE_AXLE, 10.0f, 14.0f, 0.0f, 0.0f, 100.0f, 12.1f, 12.1f},
        {"axle, one wheel pushing back", CDifferential::TYPE_AXLE, 10.0f, 14.0f, 20.0f, 0.0f, 100.0f, 12.08f, 12.08f},
        {"axle, speeds cancelling", CDifferential::TYPE_AXLE, 5.0f, -5.0f, 0.0f, 0.0f, 100.0f, 0.1f, 0.1f},
        // Centre: nothing passes unless its inputs' speeds cancel; no common speed.
        {"centre", CDifferential::TYPE_CENTRE, 10.0f, 14.0f, 50.0f, 0.0f, 100.0f, 9.9f, 14.0f},
        {"centre, speeds cancelling", CDifferential::TYPE_CENTRE, 3.0f, -3.0f, 0.0f, 0.0f, 100.0f, 3.1f, -2.9f},
        {"unknown model", 7, 10.0f, 14.0f, 0.0f, 0.0f, 100.0f, 10.0f, 14.0f},
        // Bias: X = 2 x 30 = 60; the side returning more (right) gets 60 x 0.6 = 36, the left 64.
        {"bias", CDifferential::TYPE_BIAS, 10.0f, 12.0f, 30.0f, 50.0f, 100.0f, 10.068f, 11.972f},
        // X = 160 limited to 100: right 60, left 40.
        {"bias, limited", CDifferential::TYPE_BIAS, 10.0f, 12.0f, 80.0f, 100.0f, 100.0f, 9.92f, 11.92f},
        // Lock 0.2 x (1 - 100 / 300) = 0.1333; slip 1/3: pulled together by 3 each to 13 and 17; the
        // slower side gets 60, the faster 40.
        {"locking", CDifferential::TYPE_LOCKING, 10.0f, 20.0f, 0.0f, 0.0f, 100.0f, 13.12f, 17.08f},
        {"locking, right slower", CDifferential::TYPE_LOCKING, 20.0f, 10.0f, 0.0f, 0.0f, 100.0f, 17.08f, 13.12f},
        // f = (1 - e^-8) / 0.8646647 x 0.75 + 0.05 = 0.9170986 to the slower left side.
        {"exponential", CDifferential::TYPE_EXPONENTIAL, 10.0f, 12.0f, 0.0f, 0.0f, 100.0f, 10.1834197f, 12.0165803f},
        {"exponential, left faster", CDifferential::TYPE_EXPONENTIAL, 12.0f, 10.0f, 0.0f, 0.0f, 100.0f, 12.01f, 10.19f},
    };
    for (const Case& c : cases) {
        DiffRig rig(c.type);
        rig.Run(c.wl, c.wr, c.tqL, c.tqR, c.tin);
        // A tolerance of 2e-5 rad/s is enough to tell the 0.068 and 0.028 bias steps apart from an
        // even split.
        EXPECT_NEAR(rig.out[LEFT].spinVel, c.outL, 2e-5f) << c.what;
        EXPECT_NEAR(rig.out[RIGHT].spinVel, c.outR, 2e-5f) << c.what;
        // Each side is handed the torque that moved it: change of speed / dt x I.
        EXPECT_NEAR(rig.out[LEFT].Tq, (c.outL - c.wl) / kDt * 0.5f, 0.05f) << c.what;
        // The 0.05 lb-ft tolerance allows for float rounding magnified by dividing a small speed
        // change by 1 ms.
        EXPECT_NEAR(rig.out[RIGHT].Tq, (c.outR - c.wr) / kDt * 0.5f, 0.05f) << c.what;
    }
}

// 400 lb-ft is above the 300 in the locking rule, so the lock term 0.2 x (1 - 400 / 300) would
// fall below zero. The outputs must keep their preset -7 and zero torque.
TEST(Differential, ALockingModelAboveItsTorqueLimitLeavesTheStepAlone)
{
    DiffRig rig(CDifferential::TYPE_LOCKING);
    rig.Run(10.0f, 20.0f, 0.0f, 0.0f, 400.0f);
    EXPECT_EQ(rig.out[LEFT].spinVel, -7.0f);
    EXPECT_EQ(rig.out[RIGHT].spinVel, -7.0f);
    EXPECT_EQ(rig.out[LEFT].Tq, 0.0f);
}

// The brake acts only on the left input. A brake step of 1500 x 0.002 = 3 rad/s stops any speed
// under 3 at zero and only slows faster ones.
TEST(Differential, ABrakeStopsASideButNeverTurnsItBack)
{
    struct Case {
        const char* what;
        float w, brake;
        float out;
    };
    // Brake step = brake x 0.002.
    const Case cases[] = {
        {"1 rad/s, brake step -3", 1.0f, 1500.0f, 0.0f},
        {"-1 rad/s, brake step +3", -1.0f, 1500.0f, 0.0f},
        {"still", 0.0f, 1500.0f, 0.0f},
        {"10 rad/s, brake step -3", 10.0f, 1500.0f, 7.0f},
        {"-10 rad/s, brake step +3", -10.0f, 1500.0f, -7.0f},
    };
    for (const Case& c : cases) {
        // A centre model passes no drive torque here, so only the brake moves the left side and
        // the right stays at 5.
        DiffRig rig(CDifferential::TYPE_CENTRE);
        rig.Run(c.w, 5.0f, 0.0f, 0.0f, 0.0f, c.brake, 0.0f);
        EXPECT_NEAR(rig.out[LEFT].spinVel, c.out, 1e-6f) << c.what;
        EXPECT_EQ(rig.out[RIGHT].spinVel, 5.0f) << c.what;
    }
}

// Over 50 full updates with uneven tire torques and a brake that drags every third step, the axle
// model must leave both rear input speeds identical.
TEST(Differential, UnderRearWheelDriveBothRearWheelsLeaveEveryStepAtOneSpeed)
{
    DrivetrainCar car({3.0f, 2.0f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::ManualRear(), car.engine, car.wheels, kDt));
    car.SetAxle(REAR, 20.0f);
    car.engine.rads = 210.0f;
    CDrivetrainStep step;
    step.curveTorque = 200.0f;
    step.throttle = 1.0f;
    for (int i = 0; i < 50; ++i) {
        // The two tires push back differently and one brake drags.
        car.wheels[LR].m_FeedBack.Tq = 100.0f + 5.0f * i;
        car.wheels[RR].m_FeedBack.Tq = 40.0f;
        car.wheels[LR].m_FeedBack.brkTq = (i % 3) * 200.0f;
        car.trans.Update(car.engine, car.wheels, step);
        ASSERT_EQ(car.wheels[LR].m_In.spinVel, car.wheels[RR].m_In.spinVel) << i;
        for (int c = 0; c < NUM_CORNERS; ++c) {
            // Each step ends by letting each wheel take its spin and copying that spin back into
            // its feedback, so the next update starts from the wheels' speeds.
            car.wheels[c].TakeSpin(c, car.suspension);
            car.wheels[c].m_FeedBack.spinVel = car.wheels[c].m_SpinVel;
        }
    }
    EXPECT_TRUE(car.trans.IsStateFinite());
}

namespace {

// A manual car in `gear` engaged, rolling, at full throttle.
struct ShiftRig {
    // A three-speed box, so gear indices 0 to 2 are valid.
    DrivetrainCar car{{3.0f, 2.0f, 1.4f}};
    CDrivetrainStep step;

    // The requested gear equals the engaged one, so a Step shifts only when a test changes
    // step.gear.
    ShiftRig(int gear, float accuracy)
    {
        CDrivetrainSetup setup = DrivetrainCar::ManualRear();
        setup.shiftAccuracy = accuracy;
        EXPECT_TRUE(car.trans.InitRun(setup, car.engine, car.wheels, kDt));
        car.EngageGear(gear);
        car.SetAxle(REAR, 20.0f);
        car.engine.rads = 300.0f;
        step.curveTorque = 200.0f;
        step.throttle = 1.0f;
        step.gear = gear;
    }
    // After each update the throttle is restored to 1 only when the update left it at zero or
    // below, so each step starts from a throttle above zero.
    void Step()
    {
        car.trans.Update(car.engine, car.wheels, step);
        step.throttle = step.throttle > 0.0f ? step.throttle : 1.0f;
    }
};

}  // namespace

TEST(Shift, AManualUpshiftReleasesTheClutchForTheShiftTimeAndAMissedShiftsDraw)
{
    // A fixed seed makes the missed-shift draw, and so the shift time, repeatable.
    SeedRandom(2);
    ShiftRig rig(0, 90.0f);
    rig.step.gear = 1;
    rig.Step();
    const CClutch& clutch = rig.car.trans.m_Clutch;
    EXPECT_EQ(clutch.m_State, CClutch::STATE_RELEASED);
    EXPECT_EQ(rig.car.trans.m_Gearbox.m_Gear, 1);
    EXPECT_FLOAT_EQ(rig.car.trans.m_CurOverallRatio, 7.0f);
    // While released, the current inertia is the gear's alone. After engagement it becomes the
    // engine-side inertia, as checked after the release.
    EXPECT_FLOAT_EQ(rig.car.trans.m_CurI, rig.car.trans.m_GearI[1]);
    // Seed 2 draws 10267 first: 0.25 + 0.1 x (0.125 - 0.25 x 10267 / 32767) = 0.2546667 s.
    EXPECT_NEAR(clutch.m_TimeToRelease, 0.2546667f, 1e-6f);

    // Released for 253 more steps: no torque reaches the wheels and the throttle is held down to the
    // engine's braking coefficient; after one more (the 254th) the clutch engages at the 255th and
    // torque flows from the next.
    for (int i = 1; i <= 253; ++i) {
        rig.step.throttle = 1.0f;
        rig.Step();
        ASSERT_EQ(clutch.m_State, CClutch::STATE_RELEASED) << i;
        ASSERT_EQ(rig.car.trans.m_Gearbox.m_OutTq, 0.0f) << i;
        ASSERT_EQ(rig.car.wheels[LR].m_In.Tq, 0.0f) << i;
        ASSERT_FLOAT_EQ(rig.step.throttle, rig.car.engine.brakeCoeff) << i;
    }
    // Meanwhile the engine, disconnected, spins up by its own torque.
    const float before = rig.car.engine.rads;
    rig.step.throttle = 1.0f;
    rig.Step();
    EXPECT_NEAR(rig.car.engine.rads, before + rig.car.engine.Tq / rig.car.engine.inertia * kDt, 1e-4f);
    rig.Step();
    // About 0.2547 s at 1 ms per step gives the release count above, so the clutch has engaged by
    // this step.
    EXPECT_EQ(clutch.m_State, CClutch::STATE_ENGAGED);
    EXPECT_FLOAT_EQ(rig.car.trans.m_CurI, rig.car.trans.m_EngineSideI[1]);
    rig.step.throttle = 1.0f;
    rig.Step();
    EXPECT_GT(rig.car.trans.m_Gearbox.m_OutTq, 1000.0f);
    EXPECT_GT(rig.car.wheels[LR].m_In.Tq, 0.0f);
}

// With a 0.25 s shift time, the half-width is (1 - accuracy / 100) x 0.25 / 2: 90 % gives 0.0125,
// so 0.2375 to 0.2625; 40 % gives 0.075; and 100 % gives exactly 0.25.
TEST(Shift, ShiftTimesStayWithinHalfTheMissedShareOfTheShiftTime)
{
    struct Case {
        float accuracy, low, high;
    };
    const Case cases[] = {{90.0f, 0.2375f, 0.2625f}, {100.0f, 0.25f, 0.25f}, {40.0f, 0.175f, 0.325f}};
    for (const Case& c : cases) {
        // Each accuracy reseeds once, and the 200 rigs then use successive draws, so many shift
        // times are covered.
        SeedRandom(7);
        for (int i = 0; i < 200; ++i) {
            ShiftRig rig(0, c.accuracy);
            rig.step.gear = 1;
            rig.Step();
            const float t = rig.car.trans.m_Clutch.m_TimeToRelease;
            ASSERT_GE(t, c.low - 1e-6f) << c.accuracy;
            ASSERT_LE(t, c.high + 1e-6f) << c.accuracy;
        }
    }
}

TEST(Shift, ADownshiftIntoFirstTakesNoTimeAndDrawsNoNumber)
{
    SeedRandom(2);
    ShiftRig rig(1, 90.0f);
    // The random state is saved to prove that no number is drawn.
    const int before = g_RandomState;
    rig.step.gear = 0;
    rig.Step();
    EXPECT_EQ(rig.car.trans.m_Clutch.m_State, CClutch::STATE_RELEASED);
    EXPECT_EQ(rig.car.trans.m_Clutch.m_TimeToRelease, 0.0f);
    EXPECT_EQ(g_RandomState, before);
    rig.Step();
    EXPECT_EQ(rig.car.trans.m_Clutch.m_State, CClutch::STATE_ENGAGED);
    EXPECT_EQ(rig.car.trans.m_Gearbox.m_Gear, 0);

    // A downshift into second does take the shift time and draws.
    ShiftRig third(2, 90.0f);
    third.step.gear = 1;
    third.Step();
    EXPECT_NE(g_RandomState, before);
    EXPECT_GT(third.car.trans.m_Clutch.m_TimeToRelease, 0.2f);
}

// Index 3 is past the three gears and -1 is below first. A second request while the clutch is out
// for a shift is also ignored, so busy stays in second.
TEST(Shift, RequestsTheGearboxCannotTakeAreIgnored)
{
    // Beyond the top gear.
    ShiftRig top(2, 90.0f);
    top.step.gear = 3;
    top.Step();
    EXPECT_EQ(top.car.trans.m_Gearbox.m_Gear, 2);
    EXPECT_EQ(top.car.trans.m_Clutch.m_State, CClutch::STATE_ENGAGED);
    // Below the lowest gear.
    ShiftRig low(0, 90.0f);
    low.step.gear = -1;
    low.Step();
    EXPECT_EQ(low.car.trans.m_Gearbox.m_Gear, 0);
    // A second request while the clutch is out for a shift.
    ShiftRig busy(0, 90.0f);
    busy.step.gear = 1;
    busy.Step();
    busy.step.gear = 2;
    busy.Step();
    EXPECT_EQ(busy.car.trans.m_Gearbox.m_Gear, 1);
}

// With a converter, a request down to first from second is ignored, and an upshift completes in
// one update, engaged, with no release time.
TEST(Shift, AConverterGearboxShiftsAtOnceAndNeverReturnsToFirst)
{
    DrivetrainCar car({3.0f, 2.0f, 1.4f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::Converter(), car.engine, car.wheels, kDt));
    EXPECT_EQ(car.trans.m_Clutch.m_Type, CClutch::TYPE_CONVERTER);
    car.EngageGear(1);
    car.SetAxle(REAR, 20.0f);
    car.engine.rads = 300.0f;
    CDrivetrainStep step;
    step.curveTorque = 200.0f;
    step.throttle = 1.0f;
    step.gear = 0;
    car.trans.Update(car.engine, car.wheels, step);
    EXPECT_EQ(car.trans.m_Gearbox.m_Gear, 1);
    step.gear = 2;
    car.trans.Update(car.engine, car.wheels, step);
    EXPECT_EQ(car.trans.m_Gearbox.m_Gear, 2);
    EXPECT_EQ(car.trans.m_Clutch.m_State, CClutch::STATE_ENGAGED);
    EXPECT_FLOAT_EQ(car.trans.m_CurI, car.trans.m_EngineSideI[2]);
    EXPECT_FLOAT_EQ(car.trans.m_CurOverallRatio, 1.4f * 3.5f);
    EXPECT_GT(car.trans.m_Gearbox.m_OutTq, 0.0f);
}

TEST(DrivetrainSetUp, ValuesTheStepsWouldDivideByAreRefused)
{
    struct Case {
        const char* what;
        // Each case spoils one input before InitRun: the car, the setup or the step.
        void (*spoil)(DrivetrainCar&, CDrivetrainSetup&, float& dt);
    };
    const Case cases[] = {
        {"gear count unset", [](DrivetrainCar& c, CDrivetrainSetup&, float&) { c.trans.m_NumGears.Invalidate(); }},
        {"second ratio unset",
         [](DrivetrainCar& c, CDrivetrainSetup&, float&) { c.trans.m_GearRatio[1].Invalidate(); }},
        {"final drive unset", [](DrivetrainCar& c, CDrivetrainSetup&, float&) { c.trans.m_AxleRatio.Invalidate(); }},
        {"converter without slippage",
         [](DrivetrainCar& c, CDrivetrainSetup& s, float&) {
             // Coupling entries 2 and 3 select converters, per these case names, so their
             // converter values become required.
             s.couplingEntry = 2;
             c.trans.m_Slippage.Invalidate();
         }},
        {"converter without stall speed",
         [](DrivetrainCar& c, CDrivetrainSetup& s, float&) {
             s.couplingEntry = 3;
             c.trans.m_StallSpeed.Invalidate();
         }},
        {"engine without inertia",
         [](DrivetrainCar& c, CDrivetrainSetup&, float&) { c.engine.InitRun(6000.0f, 0.0f); }},
        {"a wheel not set up", [](DrivetrainCar& c, CDrivetrainSetup&, float&) { c.wheels[RR] = CWheel(); }},
        {"no time step", [](DrivetrainCar&, CDrivetrainSetup&, float& dt) { dt = 0.0f; }},
        {"NaN time step", [](DrivetrainCar&, CDrivetrainSetup&, float& dt) { dt = kNaN; }},
        {"NaN shift time", [](DrivetrainCar&, CDrivetrainSetup& s, float&) { s.shiftTime = kNaN; }},
        {"negative shift time", [](DrivetrainCar&, CDrivetrainSetup& s, float&) { s.shiftTime = -0.1f; }},
    };
    for (const Case& c : cases) {
        DrivetrainCar car({3.0f, 2.0f});
        CDrivetrainSetup setup = DrivetrainCar::ManualRear();
        float dt = kDt;
        // After the spoil, InitRun must return false and leave the rear differential unwired.
        c.spoil(car, setup, dt);
        EXPECT_FALSE(car.trans.InitRun(setup, car.engine, car.wheels, dt)) << c.what;
        EXPECT_EQ(car.trans.m_Diff[TRANS_REAR_DIFF].m_InAxis[LEFT], nullptr) << c.what;
    }
    // A manual car needs no converter values.
    DrivetrainCar manual({3.0f, 2.0f});
    manual.trans.m_Slippage.Invalidate();
    manual.trans.m_StallSpeed.Invalidate();
    EXPECT_TRUE(manual.trans.InitRun(DrivetrainCar::ManualRear(), manual.engine, manual.wheels, kDt));
}

// Converter(3) gives all-wheel drive through a centre differential of ratio 1, so first overall is
// 3.0. Two 0.98 final drives multiply into the efficiency, and each of the four wheels carries a
// quarter of the current inertia.
TEST(DrivetrainSetUp, AllWheelDriveSharesTheGearboxInertiaOverFourWheels)
{
    DrivetrainCar car({3.0f, 2.0f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::Converter(3), car.engine, car.wheels, kDt));
    const CTransmission& t = car.trans;
    EXPECT_EQ(t.m_DriveType, DRIVE_ALL);
    EXPECT_EQ(t.m_Diff[TRANS_CENTRAL_DIFF].m_Type, CDifferential::TYPE_CENTRE);
    EXPECT_FLOAT_EQ(t.m_CurOverallRatio, 3.0f);  // the centre's ratio 1
    const float eff = t.m_GearEfficiency[0];
    EXPECT_FLOAT_EQ(eff, 0.98f * 0.98f * 0.9668591f);
    for (int c = 0; c < NUM_CORNERS; ++c)
        EXPECT_FLOAT_EQ(car.wheels[c].m_In.I, car.wheels[c].m_FeedBack.I / eff + t.m_CurI * 0.25f) << c;
    for (int c = 0; c < NUM_CORNERS; ++c)
        car.SetAxle(AxleOfCorner(c), 20.0f);
    car.engine.rads = 300.0f;
    CDrivetrainStep step;
    step.curveTorque = 200.0f;
    step.throttle = 1.0f;
    car.trans.Update(car.engine, car.wheels, step);
    EXPECT_TRUE(car.trans.IsStateFinite());
    EXPECT_EQ(car.wheels[LF].m_In.spinVel, car.wheels[RF].m_In.spinVel);
}

TEST(DrivetrainSetUp, ANonFiniteValueInTheStateIsDetected)
{
    DrivetrainCar car({3.0f, 2.0f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::ManualRear(), car.engine, car.wheels, kDt));
    EXPECT_TRUE(car.trans.IsStateFinite());
    car.trans.m_Diff[TRANS_REAR_DIFF].m_In.Tq = kNaN;
    EXPECT_FALSE(car.trans.IsStateFinite());
    // Reset before the next fault, so each check sees only one non-finite value.
    car.trans.m_Diff[TRANS_REAR_DIFF].m_In.Tq = 0.0f;
    car.trans.m_Clutch.m_OutTq = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(car.trans.IsStateFinite());

    EXPECT_TRUE(car.wheels[LR].IsStateFinite());
    car.wheels[LR].m_In.spinVel = kNaN;
    EXPECT_FALSE(car.wheels[LR].IsStateFinite());
    // A non-finite force, not only a shaft speed, must make the wheel's check fail.
    car.wheels[RR].m_Forces.z = kNaN;
    EXPECT_FALSE(car.wheels[RR].IsStateFinite());
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(DrivetrainDeathTest, AnUnknownKindOrAGearOutsideTheGearboxEndsTheProgram)
{
    // The expected exit code is masked to its low eight bits, since an exit status carries only
    // those.
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    DiffRig rig(CDifferential::TYPE_AXLE);
    // Kinds 3 and -1 lie outside those Init accepts. The death message is matched on the source
    // file name.
    EXPECT_EXIT(rig.diff.Init(3, 3.5f), assertExit, "Drivetrain.cpp");
    EXPECT_EXIT(rig.diff.Init(-1, 3.5f), assertExit, "Drivetrain.cpp");
    DrivetrainCar car({3.0f, 2.0f});
    ASSERT_TRUE(car.trans.InitRun(DrivetrainCar::ManualRear(), car.engine, car.wheels, kDt));
    // A two-speed box has indices 0 and 1, so 2 and -1 must end the program.
    EXPECT_EXIT(car.trans.m_Gearbox.SetGear(car.trans, 2), assertExit, "Drivetrain.cpp");
    EXPECT_EXIT(car.trans.m_Gearbox.SetGear(car.trans, -1), assertExit, "Drivetrain.cpp");
    // An unknown drive type must end the program at the next update.
    car.trans.m_DriveType = 5;
    CDrivetrainStep step;
    EXPECT_EXIT(car.trans.Update(car.engine, car.wheels, step), assertExit, "Drivetrain.cpp");
}
#endif
