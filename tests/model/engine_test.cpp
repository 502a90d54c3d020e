// The engine for one force evaluation: run set-up and its refusals, torque from throttle and curve
// torque down to engine braking, fuel, the rev limiter, and the throttle for a wanted torque.
#include "Engine.h"
#include "NonFinite.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Step length in seconds handed to every Update call. Fuel burn scales with it, so the expected
// fuel figure below is built from kStep rather than a literal.
const float kStep = 0.001f;

// 7000 rpm redline, 350 cubic inches: redline 733.038 rad/s, braking coefficient 0.4025.
CEngine MakeEngine()
{
    // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros can only be used in
    // functions returning void, and this helper returns the engine.
    CEngine engine;
    EXPECT_TRUE(engine.InitRun(7000.0f, 350.0f));
    return engine;
}

}  // namespace

TEST(Engine, InitRunSetsTheRunValuesFromRedlineAndDisplacement)
{
    CEngine engine;
    // Junk speed and torque set before InitRun, so the checks below show that InitRun resets both
    // rather than leaving them.
    engine.rads = 500.0f;
    engine.Tq = 300.0f;
    ASSERT_TRUE(engine.InitRun(7000.0f, 350.0f));
    // 7000 rpm times 2π/60 is 733.038 rad/s. The idle below is 1000 rpm converted the same way,
    // 104.71976 rad/s.
    EXPECT_NEAR(engine.redline, 733.038, 1e-3);
    EXPECT_NEAR(engine.idle, 104.71976, 1e-5);
    EXPECT_FLOAT_EQ(engine.brakeCoeff, 0.4025f);
    EXPECT_FLOAT_EQ(engine.inertia, 1.225f);
    EXPECT_FLOAT_EQ(engine.fuelFactor, 1.11f);
    // Exact equality: after InitRun the engine speed is the idle value itself, not a recomputed
    // one.
    EXPECT_EQ(engine.rads, engine.idle);
    EXPECT_EQ(engine.Tq, 0.0f);
    // 104.71976 rad/s times 60/2π gives back 1000 rpm.
    EXPECT_NEAR(engine.GetRpm(), 1000.0, 1e-3);
}

// A 1000 rpm redline equals the idle and is refused, while 1001 rpm is accepted. NaN and infinite
// redlines and a negative or NaN displacement are refused too.
TEST(Engine, ARedlineNotAboveIdleOrABadDisplacementIsRefused)
{
    struct Case {
        float redlineRpm, displacement;
    };
    const Case cases[] = {{1000.0f, 350.0f}, {500.0f, 350.0f}, {0.0f, 350.0f}, {kNaN, 350.0f},
                          {std::numeric_limits<float>::infinity(), 350.0f}, {7000.0f, -1.0f}, {7000.0f, kNaN}};
    for (const Case& c : cases) {
        CEngine engine;
        EXPECT_FALSE(engine.InitRun(c.redlineRpm, c.displacement)) << c.redlineRpm << " " << c.displacement;
    }
    CEngine engine;
    // Displacement 0 passes, so only the negative and NaN displacements in the table are refused.
    EXPECT_TRUE(engine.InitRun(1001.0f, 0.0f));
}

TEST(Engine, BrakeFractionRunsFromZeroAtIdleToTheCoefficientAtTheRedline)
{
    CEngine engine = MakeEngine();
    // MakeEngine leaves rads at idle, so the fraction is exactly zero there.
    EXPECT_EQ(engine.GetBrakeFraction(), 0.0f);
    engine.rads = engine.redline;
    EXPECT_FLOAT_EQ(engine.GetBrakeFraction(), 0.4025f);
    engine.rads = 0.5f * (engine.idle + engine.redline);
    // The fraction is linear in speed: halfway between idle and redline it is half of 0.4025.
    EXPECT_FLOAT_EQ(engine.GetBrakeFraction(), 0.20125f);
}

TEST(Engine, TorqueRunsFromTheCurveAtFullThrottleToEngineBrakingWhenClosed)
{
    struct Case {
        float rads, throttle, curveTorque;
        float torque;  // ((c + 1) throttle - c) T with c = (rads - idle) 0.4025 / (redline - idle)
    };
    // mid is 418.879 rad/s, halfway up the band.
    const float mid = 0.5f * (104.71976f + 733.03829f);  // c = 0.20125
    const Case cases[] = {
        {104.71976f, 1.0f, 250.0f, 250.0f},           // idle: c = 0
        {104.71976f, 0.0f, 250.0f, 0.0f},
        {mid, 1.0f, 300.0f, 300.0f},                   // full throttle: the curve
        {mid, 0.0f, 300.0f, -0.20125f * 300.0f},       // closed: -c T
        {mid, 0.5f, 300.0f, (1.20125f * 0.5f - 0.20125f) * 300.0f},
    };
    for (const Case& c : cases) {
        CEngine engine = MakeEngine();
        engine.rads = c.rads;
        float fuel = 0.0f;
        engine.Update(c.curveTorque, c.throttle, kStep, fuel);
        EXPECT_NEAR(engine.Tq, c.torque, 1e-3) << c.rads << " " << c.throttle;
        // Below the redline, Update does not change rads in these cases, so each case is read at
        // the speed it set.
        EXPECT_EQ(engine.rads, c.rads);
    }
}

TEST(Engine, FuelBurnsWithPowerAndStopsAtZero)
{
    CEngine engine = MakeEngine();
    engine.rads = 400.0f;
    float fuel = 1.0f;
    engine.Update(300.0f, 1.0f, kStep, fuel);
    // 1.11 x 300 lb-ft x 400 rad/s x 0.001 s x 1e-7.
    EXPECT_FLOAT_EQ(fuel, 1.0f - 1.11f * 300.0f * 400.0f * kStep * 1e-7f);
    fuel = 0.0f;
    engine.Update(300.0f, 1.0f, kStep, fuel);
    // An empty tank stays at exactly zero rather than going negative.
    EXPECT_EQ(fuel, 0.0f);
}

TEST(Engine, AtTheRedlineTheLimiterCutsTorqueAndHoldsTheSpeed)
{
    // Both at the redline and 25 rad/s past it, torque is cut to zero and the speed is pulled back
    // to the redline.
    for (float over : {0.0f, 25.0f}) {
        CEngine engine = MakeEngine();
        engine.rads = engine.redline + over;
        float fuel = 0.0f;
        engine.Update(280.0f, 1.0f, kStep, fuel);
        EXPECT_EQ(engine.Tq, 0.0f) << over;
        EXPECT_EQ(engine.rads, engine.redline) << over;
    }
    CEngine engine = MakeEngine();
    engine.rads = engine.redline - 1.0f;
    float fuel = 0.0f;
    engine.Update(280.0f, 1.0f, kStep, fuel);
    // One rad/s under the redline the limiter is off. At full throttle the torque is the curve's
    // 280 whatever the braking fraction.
    EXPECT_FLOAT_EQ(engine.Tq, 280.0f);
}

// At each speed and throttle, GetThrottleForTorque must return the throttle Update used, within
// 1e-5. At idle c is 0, so the throttle is simply torque over curve torque.
TEST(Engine, ThrottleForTorqueUndoesTheTorqueOfAThrottle)
{
    const float throttles[] = {0.0f, 0.25f, 0.6f, 1.0f};
    for (float rads : {104.71976f, 300.0f, 700.0f}) {
        for (float throttle : throttles) {
            CEngine engine = MakeEngine();
            engine.rads = rads;
            float fuel = 0.0f;
            engine.Update(260.0f, throttle, kStep, fuel);
            EXPECT_NEAR(engine.GetThrottleForTorque(engine.Tq, 260.0f), throttle, 1e-5) << rads << " " << throttle;
        }
    }
}

TEST(Engine, ThrottleForTorqueIsClosedWhenTheCurveGivesNoTorque)
{
    CEngine engine = MakeEngine();
    engine.rads = 300.0f;
    // With no curve torque the answer is a closed throttle, whatever torque is asked for.
    EXPECT_EQ(engine.GetThrottleForTorque(100.0f, 0.0f), 0.0f);
    EXPECT_EQ(engine.GetThrottleForTorque(0.0f, 0.0f), 0.0f);
}

TEST(Engine, ANonFiniteCurveTorqueIsDetected)
{
    CEngine engine = MakeEngine();
    // A freshly set-up engine reports finite state; a NaN curve torque fed through Update must
    // make the check fail.
    EXPECT_TRUE(engine.IsStateFinite());
    float fuel = 0.0f;
    engine.Update(kNaN, 1.0f, kStep, fuel);
    EXPECT_FALSE(engine.IsStateFinite());
}
