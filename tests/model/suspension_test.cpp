// The suspension at work: corner weights of a body with a known centre of gravity, the static ride,
// wheel placement around the centre of gravity, the per-step corner force, wheel, tire and unsprung
// weights, and the quarter-car step response against the undamped oscillator.
#include "Suspension.h"

#include "shell/Assert.h"
#include "Vehicle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A complete body: 3000 lb, 100 in wheelbase, 60/58 in tracks, CG 18 in high, 55 % front, 50 % left.
void FillSuspensionVehicle(CVehicle& v, float weight = 3000.0f, float front = 55.0f, float left = 50.0f)
{
    v.m_Weight.SetValue(weight);
    v.m_Wheelbase.SetValue(100);
    v.m_FrontTrack.SetValue(60);
    v.m_RearTrack.SetValue(58);
    v.m_FrontalArea.SetValue(20);
    v.m_DragCoeff.SetValue(0.35f);
    v.m_LiftCoeff.SetValue(-0.5f);
    for (int axle = 0; axle < NUM_AXLES; ++axle) {
        v.m_WingLength[axle].SetValue(50);
        v.m_WingWidth[axle].SetValue(10);
        v.m_WingAngle[axle].SetValue(5);
    }
    v.m_CGHeight.SetValue(18);
    v.m_LongCG.SetValue(front);
    v.m_LatCG.SetValue(left);
}

// The default corner's spring motion ratio, 11/12.
const float kDefaultRatio = 11.0f / 12.0f;

}  // namespace

TEST(CornerWeights, SplitTheWeightByTheFrontShareThenTheLeftShare)
{
    struct Case {
        float weight, front, left;
        float lf, rf, lr, rr;  // by hand
    };
    const Case cases[] = {
        {3000.0f, 55.0f, 50.0f, 825.0f, 825.0f, 675.0f, 675.0f},
        // Front 2800 x 0.52 = 1456: LF 1456 x 0.49 = 713.44, RF 742.56; rear 1344: LR 658.56, RR 685.44.
        {2800.0f, 52.0f, 49.0f, 713.44f, 742.56f, 658.56f, 685.44f},
        // Front 1200 x 0.1 = 120: LF 108, RF 12; rear 1080: LR 972, RR 108.
        {1200.0f, 10.0f, 90.0f, 108.0f, 12.0f, 972.0f, 108.0f},
    };
    for (const Case& c : cases) {
        CVehicle vehicle;
        FillSuspensionVehicle(vehicle, c.weight, c.front, c.left);
        float out[NUM_CORNERS];
        CalcCornerWeights(vehicle, out);
        EXPECT_NEAR(out[LF], c.lf, 0.01f) << c.weight;
        EXPECT_NEAR(out[RF], c.rf, 0.01f) << c.weight;
        EXPECT_NEAR(out[LR], c.lr, 0.01f) << c.weight;
        EXPECT_NEAR(out[RR], c.rr, 0.01f) << c.weight;
        EXPECT_FLOAT_EQ(out[LF] + out[RF] + out[LR] + out[RR], c.weight);
    }
}

TEST(CornerWeights, AnIncompleteBodyGivesFourZeros)
{
    CVehicle vehicle;
    FillSuspensionVehicle(vehicle);
    vehicle.m_LatCG.Invalidate();
    float out[NUM_CORNERS] = {1.0f, 2.0f, 3.0f, 4.0f};
    CalcCornerWeights(vehicle, out);
    for (float weight : out)
        EXPECT_EQ(weight, 0.0f);
}

TEST(StaticRide, EachCornerSinksByItsWeightOverTheSpringsRateAtTheWheel)
{
    CVehicle vehicle;
    FillSuspensionVehicle(vehicle);
    CSuspension susp;
    const float cgHeight = susp.CalcStaticRide(vehicle);
    EXPECT_FLOAT_EQ(cgHeight, 1.5f);  // 18 in

    // Front corners carry 825 lb: 825 / (11/12 x 100) = 9.0 in; rear 675 lb: 7.3636 in.
    const float expected[NUM_CORNERS] = {9.0f, 9.0f, 675.0f / (kDefaultRatio * 100.0f),
                                         675.0f / (kDefaultRatio * 100.0f)};
    for (int i = 0; i < NUM_CORNERS; ++i) {
        EXPECT_NEAR(susp.m_VertComp[i], expected[i], 1e-4f) << i;
        EXPECT_NEAR(susp.m_Spring[i].m_SpringComp, expected[i] * kDefaultRatio, 1e-4f) << i;
        EXPECT_EQ(susp.m_Spring[i].m_BumpStopComp, 0.0f);
        EXPECT_NEAR(susp.m_Damper[i].m_Compression, expected[i] * kDefaultRatio, 1e-4f) << i;
        EXPECT_EQ(susp.m_Damper[i].m_PrevCompression, susp.m_Damper[i].m_Compression);
        EXPECT_EQ(susp.m_Damper[i].m_CompRate, 0.0f);
    }
    EXPECT_NEAR(susp.m_Spring[LF].m_SpringComp, 8.25f, 1e-4f);
    // Highest attachment: a rear corner, 18 - 7.3636 + 13.5 = 24.1364 in; less the CG height, in ft.
    EXPECT_NEAR(susp.m_AttachHeight, (18.0f - expected[LR] + 13.5f - 18.0f) / 12.0f, 1e-5f);
}

TEST(StaticRide, UsesTheMountingsComputedRatioEvenWhenARatioIsEntered)
{
    CVehicle vehicle;
    FillSuspensionVehicle(vehicle);
    CSuspension susp;
    susp.m_Geometry[LF].m_SpringCustom = 1;
    susp.m_Geometry[LF].m_SpringMotionRatio = 0.5f;
    susp.CalcStaticRide(vehicle);
    EXPECT_NEAR(susp.m_VertComp[LF], 9.0f, 1e-4f);
    // The spring itself moves by the ratio in use.
    EXPECT_NEAR(susp.m_Spring[LF].m_SpringComp, 4.5f, 1e-4f);
}

TEST(StaticRide, ASpringThatCannotCarryTheCornerLetsItDownOntoItsFullTravel)
{
    struct Case {
        const char* what;
        void (*change)(CSuspension&);
    };
    const Case cases[] = {
        {"rate 0", [](CSuspension& s) { s.m_Spring[RF].m_Rate = 0.0f; }},
        {"negative rate", [](CSuspension& s) { s.m_Spring[RF].m_Rate = -50.0f; }},
        {"no arm", [](CSuspension& s) { s.m_Geometry[RF].m_SpringD1 = 0.0f; }},
        {"no bellcrank", [](CSuspension& s) { s.m_Geometry[RF].m_SpringBellcrank = 0.0f; }},
        {"a rate too small to divide by", [](CSuspension& s) { s.m_Spring[RF].m_Rate = 1e-38f; }},
    };
    for (const Case& c : cases) {
        CVehicle vehicle;
        FillSuspensionVehicle(vehicle);
        CSuspension susp;
        susp.m_Geometry[RF].m_MaxTravel = 5.0f;
        c.change(susp);
        susp.CalcStaticRide(vehicle);
        EXPECT_EQ(susp.m_VertComp[RF], 5.0f) << c.what;
        EXPECT_TRUE(std::isfinite(susp.m_Spring[RF].m_SpringComp)) << c.what;
        EXPECT_TRUE(std::isfinite(susp.m_AttachHeight)) << c.what;
        EXPECT_NEAR(susp.m_VertComp[LF], 9.0f, 1e-4f) << c.what;  // the other corners as usual
    }
}

TEST(StaticRide, AnIncompleteBodyLeavesEveryCornerUncompressedEvenWithoutSprings)
{
    CVehicle vehicle;
    FillSuspensionVehicle(vehicle);
    vehicle.m_Weight.Invalidate();
    CSuspension susp;
    susp.m_Spring[LR].m_Rate = 0.0f;  // 0 lb over no stiffness
    susp.CalcStaticRide(vehicle);
    for (float compression : susp.m_VertComp)
        EXPECT_EQ(compression, 0.0f);
    EXPECT_NEAR(susp.m_AttachHeight, (18.0f + 13.5f - 18.0f) / 12.0f, 1e-5f);
}

TEST(WheelPlacement, WheelsSitAroundTheCentreOfGravityAtTheAttachmentHeight)
{
    // 100 in wheelbase, 60 % front: the front axle 40 in ahead, the rear 60 in behind. Tracks 60 and
    // 58 in, 60 % left: lateral offset on the narrower track 0.1 x 58 = 5.8 in to the left.
    CVehicle vehicle;
    FillSuspensionVehicle(vehicle, 3000.0f, 60.0f, 60.0f);
    CSuspension susp;
    susp.CalcStaticRide(vehicle);
    susp.InitRun(vehicle);
    const float h = susp.m_AttachHeight;
    const CVector3 expected[NUM_CORNERS] = {
        CVector3(40.0f / 12, (30.0f - 5.8f) / 12, h),
        CVector3(40.0f / 12, (-30.0f - 5.8f) / 12, h),
        CVector3(-60.0f / 12, (29.0f - 5.8f) / 12, h),
        CVector3(-60.0f / 12, (-29.0f - 5.8f) / 12, h),
    };
    for (int i = 0; i < NUM_CORNERS; ++i) {
        EXPECT_TRUE(susp.WpBody[i].IsNear(expected[i], 1e-5f)) << i;
        // Droop: the tire radius (13.5 in) and the whole travel (18 in) below the attachment.
        EXPECT_NEAR(susp.WpBodyDroop[i].z, h - 31.5f / 12.0f, 1e-5f) << i;
        EXPECT_EQ(susp.WpBodyDroop[i].x, susp.WpBody[i].x);
        EXPECT_EQ(susp.WpBodyDroop[i].y, susp.WpBody[i].y);
    }
}

TEST(WheelPlacement, TheHighestCornerAtItsStaticCompressionTouchesTheGround)
{
    CVehicle vehicle;
    FillSuspensionVehicle(vehicle, 2800.0f, 52.0f, 49.0f);
    CSuspension susp;
    susp.m_Tires[RR].m_Diameter = 25.0f;
    susp.m_Geometry[LF].m_MaxTravel = 6.0f;
    susp.m_Spring[LR].m_Rate = 300.0f;
    const float cgHeight = susp.CalcStaticRide(vehicle);
    susp.InitRun(vehicle);

    float heights[NUM_CORNERS];  // attachment above the ground, in
    for (int i = 0; i < NUM_CORNERS; ++i)
        heights[i] = susp.m_Geometry[i].m_MaxTravel - susp.m_VertComp[i] + susp.m_Tires[i].m_Diameter * 0.5f;
    const float highest = *std::max_element(heights, heights + NUM_CORNERS);
    for (int i = 0; i < NUM_CORNERS; ++i) {
        const float contactZ = susp.WpBodyDroop[i].z + susp.m_VertComp[i] / 12.0f;
        EXPECT_NEAR(contactZ, -cgHeight + (highest - heights[i]) / 12.0f, 1e-5f) << i;
    }
    EXPECT_EQ(heights[LR], highest);  // the stiff corner stands tallest
}

TEST(CornerStep, SpringAndDamperForcesAddUpOnTheBody)
{
    CSuspension susp;
    const float dt = 0.01f;
    // From rest to 2 in of wheel travel: spring 2 x 11/12 in, damper moving at that over dt.
    const float force = susp.UpdateCorner(LR, 2.0f, dt);
    const float springComp = 2.0f * kDefaultRatio;
    const float bump = susp.m_Damper[LR].GetBumpForce(springComp / dt);
    EXPECT_NEAR(susp.m_Spring[LR].m_Force, springComp * 100.0f, 1e-3f);
    EXPECT_NEAR(susp.m_Damper[LR].m_CompRate, springComp / dt, 1e-2f);
    EXPECT_GT(bump, 100.0f);
    EXPECT_NEAR(force, springComp * 100.0f + bump, 1e-2f);

    // Extending again: rebound pulls against the spring.
    const float back = susp.UpdateCorner(LR, 1.5f, dt);
    EXPECT_LT(susp.m_Damper[LR].m_Force, 0.0f);
    EXPECT_NEAR(back, 1.5f * kDefaultRatio * 100.0f + susp.m_Damper[LR].m_Force, 1e-3f);
    EXPECT_EQ(susp.m_Damper[LR].m_PrevCompression, springComp);

    // The other corners are untouched.
    EXPECT_EQ(susp.m_Spring[LF].m_Force, 0.0f);
    EXPECT_EQ(susp.m_Damper[RR].m_Compression, 0.0f);
}

TEST(CornerStep, AnUncompressedSpringPassesNoDamperForceWhileTheDamperMoves)
{
    CSuspension susp;
    susp.UpdateCorner(RF, 3.0f, 0.001f);
    const float force = susp.UpdateCorner(RF, 0.0f, 0.001f);  // back to full droop at speed
    EXPECT_LT(susp.m_Damper[RF].m_CompRate, 0.0f);
    EXPECT_EQ(susp.m_Spring[RF].m_SpringComp, 0.0f);
    EXPECT_EQ(susp.m_Damper[RF].m_Force, 0.0f);
    EXPECT_EQ(force, 0.0f);

    // Off the ground (negative compression) the spring is not exactly 0: the damper still acts.
    susp.UpdateCorner(RF, -1.0f, 0.001f);
    EXPECT_LT(susp.m_Damper[RF].m_Force, 0.0f);
}

TEST(CornerStep, AStepOfNoTimeGivesTheDamperNoVelocity)
{
    for (float dt : {0.0f, -0.001f}) {
        CSuspension susp;
        const float force = susp.UpdateCorner(LF, 2.0f, dt);
        EXPECT_EQ(susp.m_Damper[LF].m_CompRate, 0.0f) << dt;
        EXPECT_NEAR(force, 2.0f * kDefaultRatio * 100.0f, 1e-3f) << dt;
    }
}

TEST(CornerWeights, WheelRateUsesTheRatioInUse)
{
    CSuspension susp;
    susp.m_Spring[LR].m_Rate = 250.0f;
    susp.m_Geometry[LR].m_SpringD1 = 15.0f;
    susp.m_Geometry[LR].m_SpringD2 = 10.0f;
    susp.m_Geometry[LR].m_SpringBellcrank = 1.2f;
    EXPECT_NEAR(susp.GetWheelRate(LR), 160.0f, 1e-3f);  // 250 x 0.8^2
    susp.m_Geometry[LR].m_SpringCustom = 1;
    susp.m_Geometry[LR].m_SpringMotionRatio = 0.5f;
    EXPECT_NEAR(susp.GetWheelRate(LR), 62.5f, 1e-4f);
    EXPECT_NEAR(susp.GetWheelRate(LF), 100.0f * kDefaultRatio * kDefaultRatio, 1e-4f);

    EXPECT_NEAR(CalcWheelRate(15.0f, 10.0f, 1.2f, 250.0f), 160.0f, 1e-3f);
    EXPECT_NEAR(CalcWheelRate(12.0f, 11.0f, 1.0f, 100.0f), 84.0278f, 1e-3f);
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(CornerWeightsDeathTest, AWheelRateWithAZeroArgumentEndsTheProgram)
{
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    EXPECT_EXIT(CalcWheelRate(0.0f, 10.0f, 1.0f, 100.0f), assertExit, "Suspension.cpp");
    EXPECT_EXIT(CalcWheelRate(12.0f, 0.0f, 1.0f, 100.0f), assertExit, "Suspension.cpp");
    EXPECT_EXIT(CalcWheelRate(12.0f, 10.0f, 0.0f, 100.0f), assertExit, "Suspension.cpp");
    EXPECT_EXIT(CalcWheelRate(12.0f, 10.0f, 1.0f, 0.0f), assertExit, "Suspension.cpp");
}
#endif

TEST(UnsprungWeight, TireHubCornerAndDiskAddUp)
{
    CSuspension susp;
    // 17.5 x (27/19 + 6/7) = 39.868 lb.
    EXPECT_NEAR(susp.GetTireWeight(LF), 17.5 * (27.0 / 19.0 + 6.0 / 7.0), 1e-3);
    susp.m_Tires[RR].m_Diameter = 24.0f;
    susp.m_Tires[RR].m_Width = 10.0f;
    EXPECT_NEAR(susp.GetTireWeight(RR), 17.5 * (24.0 / 19.0 + 10.0 / 7.0), 1e-3);

    // The default 10 x 0.98 in disk: pi x (5/12)^2 x 0.98/12 ft^3 x 172.8 lb/ft^3 = 7.6968 lb.
    const double disk = 3.14159265 * (5.0 / 12.0) * (5.0 / 12.0) * (0.98 / 12.0) * 172.8;
    EXPECT_NEAR(susp.GetUnsprungWeight(LF), susp.GetTireWeight(LF) + 58.5 + 17.0 + disk, 1e-3);
}

TEST(UnsprungWeight, ABarFromTheCatalogueAddsTwoAndAHalfPoundsToItsAxlesCorners)
{
    CSuspension susp;
    float before[NUM_CORNERS];
    for (int i = 0; i < NUM_CORNERS; ++i)
        before[i] = susp.GetUnsprungWeight(i);
    susp.m_RollbarPreset[REAR] = 3;
    EXPECT_EQ(susp.GetUnsprungWeight(LF), before[LF]);
    EXPECT_EQ(susp.GetUnsprungWeight(RF), before[RF]);
    EXPECT_FLOAT_EQ(susp.GetUnsprungWeight(LR), before[LR] + 2.5f);
    EXPECT_FLOAT_EQ(susp.GetUnsprungWeight(RR), before[RR] + 2.5f);
}

TEST(StepResponse, WithoutDampingTheWheelSwingsAtTheQuarterCarsNaturalFrequency)
{
    CSuspension susp;
    // A damper without reference force gives no force at all.
    susp.m_Damper[RF].m_BumpForce = 0.0f;
    susp.m_Damper[RF].m_ReboundForce = 0.0f;
    const int count = 40;
    std::vector<float> out(2 * count);
    susp.RunStepResponse(RF, out.data(), count);

    // x'' (in/s^2) = -12 x motion ratio x rate x x / m, m = unsprung weight / 32.17 slug.
    const double mass = susp.GetUnsprungWeight(RF) / 32.17;
    const double omega = std::sqrt(12.0 * kDefaultRatio * 100.0 / mass);
    const double amplitude = 18.0;  // released from full droop
    for (int n = 0; n < count; ++n) {
        const double t = 0.01 * (n + 1);  // the first sample after ten 1 ms sub-steps
        EXPECT_NEAR(out[2 * n], -amplitude * std::cos(omega * t), 0.03 * amplitude) << n;
        EXPECT_NEAR(out[2 * n + 1], amplitude * omega * std::sin(omega * t) / 12.0, 0.03 * amplitude * omega / 12.0)
            << n;
    }

    // The same two-step scheme worked in double precision, one sample per ten 1 ms sub-steps: pins the
    // sampling down to the sub-step.
    double x = -amplitude, v = 0.0, vPrev = 0.0, aPrev = 0.0;
    for (int n = 0; n < count; ++n) {
        for (int k = 0; k < 10; ++k) {
            const double a = -(x * kDefaultRatio * 100.0) / mass;
            x += (1.5 * v - 0.5 * vPrev) * 0.001 * 12.0;
            vPrev = v;
            v += (1.5 * a - 0.5 * aPrev) * 0.001;
            aPrev = a;
        }
        EXPECT_NEAR(out[2 * n], x, 2e-3) << n;
        EXPECT_NEAR(out[2 * n + 1], v, 2e-3) << n;
    }
}

TEST(StepResponse, TheDefaultCornerSettlesAndTheDamperKeepsItsLastState)
{
    CSuspension susp;
    susp.m_Damper[LR].m_Kb1 = 0.0f;  // a stale curve: the test builds its own
    std::vector<float> out(2000, 123.0f);
    susp.RunStepResponse(LR, out.data(), 1000);
    int settled = -1;
    for (int n = 0; n < 1000 && settled < 0; ++n)
        if (std::fabs(out[2 * n]) < 0.25f && std::fabs(out[2 * n + 1]) < 1.0f)
            settled = n;
    EXPECT_GT(settled, 5);
    EXPECT_LT(settled, 200);
    for (float value : out)
        ASSERT_TRUE(std::isfinite(value));
    EXPECT_NEAR(out[2 * 999], 0.0f, 0.01f);
    EXPECT_GT(susp.m_Damper[LR].m_Kb1, 0.0f);
    EXPECT_NE(susp.m_Damper[LR].m_CompRate, 0.0f);
}

TEST(StepResponse, ACountOfZeroStoresNothing)
{
    CSuspension susp;
    float out[4] = {7.0f, 7.0f, 7.0f, 7.0f};
    susp.RunStepResponse(LF, out, 0);
    for (float value : out)
        EXPECT_EQ(value, 7.0f);
    susp.RunStepResponse(LF, nullptr, 0);
}

TEST(StepResponse, ParametersThatLeaveTheMotionUndefinedStillGiveFiniteSamples)
{
    struct Case {
        const char* what;
        void (*change)(CSuspension&);
        bool atRest;  // the wheel stays where it was released
    };
    const Case cases[] = {
        {"no spring", [](CSuspension& s) { s.m_Spring[LF].m_Rate = 0.0f; }, false},
        {"no spring arm", [](CSuspension& s) { s.m_Geometry[LF].m_SpringD1 = 0.0f; }, false},
        {"no damper arm", [](CSuspension& s) { s.m_Geometry[LF].m_DamperD1 = 0.0f; }, false},
        {"a tire of negative size", [](CSuspension& s) { s.m_Tires[LF].m_Diameter = -1e4f; }, true},
        {"an overflowing tire", [](CSuspension& s) { s.m_Tires[LF].m_Width = 3e38f; }, true},
    };
    for (const Case& c : cases) {
        CSuspension susp;
        c.change(susp);
        std::vector<float> out(2000);
        susp.RunStepResponse(LF, out.data(), 1000);
        for (float value : out)
            ASSERT_TRUE(std::isfinite(value)) << c.what;
        if (c.atRest) {
            EXPECT_EQ(out[0], -18.0f) << c.what;
            EXPECT_EQ(out[1999], 0.0f) << c.what;
        }
    }
}
