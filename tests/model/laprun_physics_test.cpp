// Lap runs against hand computations: cornering on a circle at the speed where the axles' lateral grip
// carries m v^2 / r, and less grip never giving a faster lap.
#include "AI.h"
#include "CircleRunFixture.h"
#include "Driver.h"
#include "ResultSample.h"
#include "Results.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using circle_run::CircleRun;
using circle_run::Hatchback;

float RunToEnd(CRunDocument& doc)
{
    EXPECT_TRUE(SimInit(&doc));
    long guard = 0;
    while (SimStep() && ++guard < 2000000) {
    }
    EXPECT_EQ(1, g_AI.s.Done) << GetRunFailureText(g_RunFailure);
    return g_AI.s.bestlap_time;
}

// The largest lateral force that the tires of `corners` give together, all at the same slip angle and
// each at its own load, swept over the slip angle, lb.
template <int N>
float PeakLateralForce(const CRunDocument& doc, const int (&corners)[N], const float loads[NUM_CORNERS])
{
    std::vector<CTire> tires;
    for (int k = 0; k < N; ++k) {
        tires.push_back(doc.m_Suspension.m_Tires[corners[k]]);
        tires.back().BuildForceCurve();
    }
    float best = 0.0f;
    for (float a = 0.0f; a <= 30.0f; a += 0.05f) {
        float sum = 0.0f;
        for (int k = 0; k < N; ++k) {
            tires[k].m_IForce.z = loads[corners[k]];
            tires[k].m_SlipAng = a;
            tires[k].m_SlipRatio = 0.0f;
            tires[k].CalcForces();
            sum += std::fabs(tires[k].m_OForce.y);
        }
        best = std::fmax(best, sum);
    }
    return best;
}

// The largest lateral force the four tires give at their static loads, each at its own peak, lb.
float LateralGrip(const CRunDocument& doc)
{
    float loads[NUM_CORNERS];
    CalcCornerWeights(doc.m_Vehicle, loads);
    float total = 0.0f;
    for (int c = 0; c < NUM_CORNERS; ++c)
        total += PeakLateralForce(doc, {c}, loads);
    return total;
}

// The mean vertical load of each tire over the timed lap's samples, lb.
void MeanTireLoads(const CResults& results, float out[NUM_CORNERS])
{
    for (int c = 0; c < NUM_CORNERS; ++c) {
        const float* load = results.GetChannel(CornerChannelId(c, CORNER_VERTICAL_LOAD));
        double sum = 0.0;
        for (int i = 0; i <= results.count; ++i)
            sum += load[i];
        out[c] = static_cast<float>(sum / (results.count + 1));
    }
}

// The largest lateral force one axle's two tires give together at their loads. With load moved to the
// outer tire the inner one peaks at a smaller slip angle than the outer, and both run at about the same
// angle: the axle gives less than the sum of the two peaks.
float AxleGrip(const CRunDocument& doc, int left, int right, const float loads[NUM_CORNERS])
{
    return PeakLateralForce(doc, {left, right}, loads);
}

// The lateral acceleration, in g, at which the first axle reaches its grip: each axle carries the share
// of m v^2 / r that its static load is of the car's weight.
float CorneringLimitG(const CRunDocument& doc, const float loads[NUM_CORNERS])
{
    float statics[NUM_CORNERS];
    CalcCornerWeights(doc.m_Vehicle, statics);
    const float front = AxleGrip(doc, LF, RF, loads) / (statics[LF] + statics[RF]);
    const float rear = AxleGrip(doc, LR, RR, loads) / (statics[LR] + statics[RR]);
    return std::fmin(front, rear);
}

}  // namespace

// The hand computation takes the tires' loads from the run (load transfer and downforce included) and
// asks for the speed at which the first axle's tires, at those loads, carry its share of m v^2 / r.
TEST(LapRunPhysics, OnACircleTheLapIsWithinFivePercentOfTheTimeTheAxlesGripAllows)
{
    struct Case {
        CRunPresetIds ids;
        bool bodyLift;
        const char* name;
    };
    const Case cases[] = {
        {Hatchback(), false, "'84 hatchback, no body lift"},
        {CRunPresetIds(), true, "Formula 1, body lift and wings"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRunDocument> doc(new CRunDocument);
        ASSERT_EQ(0, ApplyRunPresets(*doc, c.ids, nullptr)) << c.name;
        if (!c.bodyLift)
            doc->m_Vehicle.m_LiftCoeff.SetValue(0.0f);
        track_fixtures::MakeCircleCourse(doc->m_Track, 300.0f);
        ASSERT_TRUE(SimInit(doc.get())) << c.name;
        SizeRunResults(doc.get());
        while (SimStep()) {
        }
        ASSERT_EQ(1, g_AI.s.Done) << c.name << ": " << GetRunFailureText(g_RunFailure);
        ASSERT_TRUE(doc->m_Results.IsLapFinished()) << c.name;
        float loads[NUM_CORNERS];
        MeanTireLoads(doc->m_Results, loads);
        const float radius = doc->m_RaceLine.PathLength() / (2.0f * kPi);
        const float v = std::sqrt(CorneringLimitG(*doc, loads) * kGravity * radius);
        const float ideal = 2.0f * kPi * radius / v;
        const float lap = g_AI.s.bestlap_time;
        // The timed lap starts 10 divisions after a start at 0.645 x the line's speed: it is never
        // quicker than the ideal. Measured 1.037 (hatchback) and 1.027 (Formula 1) times the ideal.
        EXPECT_GT(lap, ideal) << c.name;
        EXPECT_LT(lap, 1.05f * ideal) << c.name;
    }
}

TEST(LapRunPhysics, LessGripNeverGivesAFasterLap)
{
    auto grippy = CircleRun(600.0f);
    const float fast = RunToEnd(*grippy);
    auto slippery = CircleRun(600.0f);
    for (int c = 0; c < NUM_CORNERS; ++c) {
        CTire& tire = slippery->m_Suspension.m_Tires[c];
        tire.m_LatPeak *= 0.8f;
        tire.m_LonPeak *= 0.8f;
        tire.m_PeakFactor *= 0.8f;
    }
    const float slow = RunToEnd(*slippery);
    EXPECT_GT(slow, fast);
}

TEST(LapRunResults, TheTimedLapFillsTheResultsStore)
{
    auto doc = CircleRun(600.0f);
    ASSERT_TRUE(SimInit(doc.get()));
    SizeRunResults(doc.get());
    while (SimStep()) {
    }
    ASSERT_EQ(1, g_AI.s.Done);
    const CResults& results = doc->m_Results;
    const float lap = g_AI.s.bestlap_time;
    EXPECT_TRUE(results.IsLapFinished());
    EXPECT_EQ(lap, results.LapSummary.lapTime);
    // One sample every 0.01 s of the lap.
    EXPECT_NEAR(lap / 0.01f, static_cast<float>(results.count), 2.0f);
    float inGear = 0.0f;
    for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
        inGear += results.TimeInGear[g];
    EXPECT_NEAR(lap, inGear, 0.01f);
}

// The car's body is a box as long as its wheelbase and as wide as its wider track: the yaw moment about
// z holds both, the roll moment about x neither. A box standing on its wheelbase turned far too easily
// and rolled far too slowly.
TEST(LapRunPhysics, TheCarsYawMomentOfInertiaHoldsItsLengthAndWidth)
{
    struct Car {
        int vehicle;
        const char* name;
    };
    const Car cars[] = {{33578, "Formula 1"}, {33563, "'84 hatchback"}};
    for (const Car& car : cars) {
        CRunPresetIds ids;
        ids.vehicle = car.vehicle;
        auto doc = std::unique_ptr<CRunDocument>(new CRunDocument);
        ASSERT_EQ(0, ApplyRunPresets(*doc, ids, nullptr));
        track_fixtures::MakeCircle(doc->m_Track, 600.0f, 40.0f);
        doc->m_Track.m_Width = 40.0f;
        doc->m_Track.m_StartX = 600.0f;
        doc->m_Track.m_StartY = 0.0f;
        doc->m_Track.Refresh();
        doc->m_Track.FindStartDivision();
        ASSERT_TRUE(SimInit(doc.get())) << car.name;
        const CVehicle& v = doc->m_Vehicle;
        const float m = v.m_Weight.GetValue() / kGravity;
        const float length = v.m_Wheelbase.GetValue() / 24.0f;
        const float width = std::fmax(v.m_FrontTrack.GetValue(), v.m_RearTrack.GetValue()) / 24.0f;
        const float height = v.m_FrontalArea.GetValue() / 24.0f;
        EXPECT_NEAR(Body.GetIzz(), m * (length * length + width * width) / 3.0f, 0.01f * Body.GetIzz()) << car.name;
        EXPECT_NEAR(Body.GetIxx(), m * (width * width + height * height) / 3.0f, 0.01f * Body.GetIxx()) << car.name;
        EXPECT_NEAR(Body.GetIyy(), m * (length * length + height * height) / 3.0f, 0.01f * Body.GetIyy()) << car.name;
        EXPECT_GT(Body.GetIzz(), Body.GetIxx()) << car.name;
    }
}

// The search's rear slip limit (2 x yaw tolerance + 1.5 for a racing tire peaking at normalised slip
// 3.25) grows with the rear tires' own peak: a street tire peaking at 6.2 is not called sliding at half
// its grip.
TEST(LapRunSearch, TheRearSlipLimitFollowsTheRearTiresPeak)
{
    struct Case {
        int vehicle, suspension;
        const char* name;
    };
    const Case cases[] = {
        {33578, 33963, "Formula 1, open race tires"},
        {33563, 33952, "'84 hatchback, street tires"},
        {33563, 33958, "'84 hatchback, street/track tires"},
    };
    for (const Case& c : cases) {
        CRunPresetIds ids;
        ids.vehicle = c.vehicle;
        ids.suspension = c.suspension;
        auto doc = CircleRun(300.0f, ids);
        ASSERT_TRUE(SimInit(doc.get())) << c.name;
        const CSuspension& susp = doc->m_Suspension;
        const float peak = 0.5f * (susp.m_Tires[LR].GetPeakNormSlip() + susp.m_Tires[RR].GetPeakNormSlip());
        const float factor = 2.0f * doc->m_YawTolerance + 1.5f;
        EXPECT_NEAR(g_MaxRearSlip, factor * peak / 3.25f, 1e-4f) << c.name;
        // The limit lies just below the peak for every tire.
        EXPECT_NEAR(g_MaxRearSlip / peak, 3.1f / 3.25f, 0.05f) << c.name;
    }
    // The racing tire keeps the limit it always had.
    auto doc = CircleRun(300.0f, CRunPresetIds());
    ASSERT_TRUE(SimInit(doc.get()));
    EXPECT_NEAR(g_MaxRearSlip, 2.0f * doc->m_YawTolerance + 1.5f, 0.03f * g_MaxRearSlip);
}

// The hatchback on street tires with a racing engine used to stop with "No earlier step is left to
// brake from.": its rear tires counted as sliding at half their grip in every corner.
TEST(LapRunSearch, AStreetTiredCarWithARacingEngineFinishesItsLaps)
{
    CRunPresetIds ids;
    ids.vehicle = 33563;
    ids.suspension = 33952;
    auto doc = CircleRun(300.0f, ids);
    ASSERT_TRUE(SimInit(doc.get()));
    long guard = 0;
    while (SimStep() && ++guard < 3000000) {
    }
    EXPECT_EQ(1, g_AI.s.Done) << GetRunFailureText(g_RunFailure);
    EXPECT_GT(g_AI.s.bestlap_time, 0.0f);
}

// A tire's force lies in its wheel's axes: a steered front wheel's cornering force leans back with the
// wheel (and drags the car), its braking force turns across the car.
TEST(PhysicsStep, ASteeredWheelsForceActsAlongAndAcrossTheWheel)
{
    struct Case {
        float steerDeg, fx, fy;
        float wantX, wantY;  // body axes, lb
    };
    const float s30 = 0.5f, c30 = 0.8660254f;
    const Case cases[] = {
        {0.0f, 0.0f, 1000.0f, 0.0f, 1000.0f},
        {30.0f, 0.0f, 1000.0f, -1000.0f * s30, 1000.0f * c30},
        {30.0f, -1000.0f, 0.0f, -1000.0f * c30, -1000.0f * s30},
        {-30.0f, 0.0f, -1000.0f, -1000.0f * s30, -1000.0f * c30},
    };
    auto doc = CircleRun(600.0f, CRunPresetIds());
    ASSERT_TRUE(SimInit(doc.get()));
    CSuspension& susp = doc->m_Suspension;
    auto bodyForce = [&](float steerDeg, float fx, float fy) {
        for (int c = 0; c < NUM_CORNERS; ++c) {
            susp.m_Tires[c].m_OForce = CVector3(0.0f, 0.0f, 0.0f);
            susp.m_Tires[c].m_StaticToe = 0.0f;
            g_AI.m_Wheel[c].m_RollRes = 0.0f;
            g_AI.m_Wheel[c].m_Forces = CVector3(0.0f, 0.0f, 0.0f);
        }
        susp.m_Tires[LF].m_SteerAng = steerDeg;
        susp.m_Tires[LF].m_OForce = CVector3(fx, fy, 0.0f);
        Body.ClearForces();
        ApplyWheelForces();
        CVector3 local;
        local.SetTransposeProduct(Body.rotPos, Body.linForce);
        return local;
    };
    for (const Case& c : cases) {
        const CVector3 without = bodyForce(c.steerDeg, 0.0f, 0.0f);
        const CVector3 with = bodyForce(c.steerDeg, c.fx, c.fy);
        EXPECT_NEAR(with.x - without.x, c.wantX, 1.0f) << c.steerDeg << " " << c.fx << " " << c.fy;
        EXPECT_NEAR(with.y - without.y, c.wantY, 1.0f) << c.steerDeg << " " << c.fx << " " << c.fy;
    }
}

// The flying lap on a circle: with a run-up of half a lap the timed lap starts at speed, and the lap
// comes near the hand time 2 pi r / v, m v^2 / r = 0.9 x the largest lateral peak friction
// coefficient x m g (what the race line allows the car).
TEST(LapRunPhysics, AFlyingLapOnACircleComesNearTheHandTime)
{
    auto doc = CircleRun(300.0f);
    doc->m_SimOptimization = 1;
    const float lap = RunToEnd(*doc);
    float mu = 0.0f;
    for (int c = 0; c < NUM_CORNERS; ++c)
        mu = std::fmax(mu, doc->m_Suspension.m_Tires[c].m_LatPeak);
    const float radius = doc->m_RaceLine.PathLength() / (2.0f * kPi);
    const float hand = 2.0f * kPi * radius / std::sqrt(0.9f * mu * kGravity * radius);
    // Measured 1.036 x the hand time on the host (1.15 while the grip limiter let full throttle spin the
    // driven wheels on every other step).
    EXPECT_LT(lap, 1.05f * hand);
    EXPECT_GT(lap, 0.99f * hand);
}

// Half the grip on a circle: holding the speed where m v^2 / r is half the tires' lateral grip, the car
// turns at v / r with small slip angles on all four tires and stays on the race line.
TEST(LapRunPhysics, AtHalfTheGripTheCarFollowsACircleWithSmallSlipAngles)
{
    const float r = 300.0f;
    auto doc = CircleRun(r, CRunPresetIds());
    ASSERT_TRUE(SimInit(doc.get()));
    const float radius = doc->m_RaceLine.PathLength() / (2.0f * kPi);
    const float mass = doc->m_Vehicle.m_Weight.GetValue() / kGravity;
    const float v = std::sqrt(0.5f * LateralGrip(*doc) * radius / mass);
    const CSuspension& susp = doc->m_Suspension;
    double yawRate = 0.0, speed = 0.0;
    float worstSlip = 0.0f, worstOffLine = 0.0f;
    int samples = 0;
    for (int i = 0; i < 4000; ++i) {
        // Hold the speed: throttle below it, a touch of brake above it.
        const float u = g_AI.m_BodyVel.x;
        g_AI.m_StepLog[i].throttle = u < v ? std::fmin(1.0f, 0.2f * (v - u)) : 0.0f;
        g_AI.m_StepLog[i].brake = u > v + 2.0f ? 0.3f : 0.0f;
        RunRecord(i);
        ASSERT_EQ(RUN_OK, g_RunFailure);
        if (i < 2000)
            continue;  // settling
        yawRate += g_AI.s.yaw_rate;
        speed += g_AI.m_BodyVel.x;
        ++samples;
        for (int c = 0; c < NUM_CORNERS; ++c)
            worstSlip = std::fmax(worstSlip, std::fabs(susp.m_Tires[c].m_SlipAng) / g_PeakSlipAngle[c]);
        worstOffLine = std::fmax(worstOffLine, g_AI.m_StepLog[i].offLine);
    }
    const float meanSpeed = static_cast<float>(speed / samples);
    EXPECT_NEAR(meanSpeed, v, 0.03f * v);
    EXPECT_NEAR(yawRate / samples, meanSpeed / radius, 0.03f * meanSpeed / radius);
    EXPECT_LT(worstSlip, 0.5f);  // of each tire's peak slip angle
    EXPECT_LT(worstOffLine, 2.0f);
}

// The driver steers the front wheels no further from the front axle's direction of travel than the
// slip angle at which the more loaded front tire's lateral force peaks: a car running 8 ft wide of the
// line would otherwise be steered about 23 degrees, far past the peak. An unloaded front keeps the
// command of the steering formula.
TEST(DriverSteer, TheFrontWheelsAreSteeredNoFurtherThanTheLoadedTiresPeak)
{
    struct Case {
        float outward;         // ft outside the race line
        float loadLF, loadRF;  // lb
        bool limited;
    };
    const Case cases[] = {
        {8.0f, 200.0f, 600.0f, true},
        {8.0f, 600.0f, 200.0f, true},
        {8.0f, 0.0f, 0.0f, false},
        {0.0f, 200.0f, 600.0f, false},
    };
    for (const Case& c : cases) {
        auto doc = CircleRun(300.0f, CRunPresetIds());
        ASSERT_TRUE(SimInit(doc.get()));
        // The circle runs counter-clockwise about the origin: outward is away from it.
        const float r = std::sqrt(Body.linPos.x * Body.linPos.x + Body.linPos.y * Body.linPos.y);
        Body.linPos.x += c.outward * Body.linPos.x / r;
        Body.linPos.y += c.outward * Body.linPos.y / r;
        CTire* tires = doc->m_Suspension.m_Tires;
        tires[LF].m_IForce.z = c.loadLF;
        tires[RF].m_IForce.z = c.loadRF;
        DriverSteer(g_AI);
        const float angle = g_AI.Control.Steer * g_AI.m_MaxSteer;
        const CTire& loaded = c.loadLF > c.loadRF ? tires[LF] : tires[RF];
        const float peak = std::asin(loaded.GetPeakNormSlip() * std::fmax(c.loadLF, c.loadRF) * loaded.m_LatPeak /
                                     (loaded.m_LatSlope * 57.2957795f));
        if (c.limited) {
            EXPECT_NEAR(angle, peak, 1e-4f) << c.outward << " " << c.loadLF;
        } else if (c.outward > 0.0f) {
            EXPECT_GT(angle, 0.3f);  // the steering formula's own command, well past any peak
        } else {
            EXPECT_GT(angle, 0.0f);  // on the line: the feed-forward into the turn, within the peak
            EXPECT_LT(angle, peak);
        }
    }
}

// The grip limiter's drive and brake capacity of a tire: load x longitudinal peak x 1.2, less the share
// of the lateral peak its slip angle uses at its own load. The lateral force peaks where the normalised
// slip, slip angle x slope / (load x peak), reaches the curve's peak: at twice the load, twice the angle.
TEST(PhysicsStep, ATiresDriveCapacityShrinksWithTheShareOfItsLateralPeakAtItsLoad)
{
    CRunPresetIds ids;
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, ids, nullptr));
    CTire tire(doc->m_Suspension.m_Tires[LR]);
    const float sweepPeak = tire.GetPeakSlipAngle();  // at 500 lb
    // The slip angle (in the tire's scaled degrees) of the lateral peak at 500 lb.
    const float peak500 = tire.GetPeakNormSlip() * 500.0f * tire.m_LatPeak / tire.m_LatSlope;
    EXPECT_NEAR(peak500, sweepPeak, 0.2f);
    const float full = tire.m_LonPeak * 1.2f;  // per lb of load
    struct Case {
        float load, slip, want;
        const char* what;
    };
    const Case cases[] = {
        {500.0f, 0.0f, 500.0f * full, "rolling straight"},
        {500.0f, 0.5f * peak500, 250.0f * full, "half way to the peak"},
        {500.0f, -peak500, 0.0f, "at the peak, turning right"},
        {1000.0f, peak500, 500.0f * full, "twice the load: half way"},
        {250.0f, 0.5f * peak500, 0.0f, "half the load: at the peak"},
        {250.0f, peak500, 0.0f, "a light tire past its peak"},
        {0.0f, 0.0f, 0.0f, "unloaded"},
        {-20.0f, 0.0f, 0.0f, "off the ground"},
    };
    for (const Case& c : cases) {
        tire.m_IForce.z = c.load;
        tire.m_SlipAng = c.slip;
        EXPECT_NEAR(TireDriveCapacity(tire), c.want, 1e-3f * std::fabs(c.load) + 0.01f) << c.what;
    }
    tire.m_LatSlope = 0.0f;  // no lateral force: nothing is given up to cornering
    tire.m_IForce.z = 500.0f;
    tire.m_SlipAng = 20.0f;
    EXPECT_NEAR(TireDriveCapacity(tire), 500.0f * full, 0.01f);
}

TEST(LapRunPhysics, ARungeKuttaStepAdvancesTheLapClockByOneTimeStep)
{
    auto timeInGears = [](const CRunDocument& doc) {
        float sum = 0.0f;
        for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
            sum += doc.m_Results.TimeInGear[g];
        return sum;
    };
    auto euler = CircleRun(600.0f);
    const float eulerLap = RunToEnd(*euler);
    auto rk4 = CircleRun(600.0f);
    rk4->m_UseRK4 = 1;
    const float rk4Lap = RunToEnd(*rk4);
    // The four force evaluations of a Runge-Kutta step are one time step of driving.
    EXPECT_NEAR(rk4Lap, eulerLap, 0.05f * eulerLap);
    EXPECT_NEAR(timeInGears(*rk4), timeInGears(*euler), 0.05f * timeInGears(*euler));
}

TEST(LapRunPhysics, ARungeKuttaStepAdvancesTheWheelsAndDrivetrainOnceLikeTheBody)
{
    // One second of full throttle from the start: the body's integration differs, the car does not.
    float speed[2], engine[2], spin[2];
    for (int k = 0; k < 2; ++k) {
        auto doc = CircleRun(1000.0f);
        doc->m_UseRK4 = k;
        ASSERT_TRUE(SimInit(doc.get()));
        for (int i = 0; i < 500; ++i) {
            g_AI.m_StepLog[i].throttle = 1.0f;
            g_AI.m_StepLog[i].brake = 0.0f;
            RunRecord(i);
        }
        speed[k] = g_AI.m_BodyVel.x;
        engine[k] = g_AI.m_Engine.rads;
        spin[k] = g_AI.m_Wheel[LF].m_SpinVel;
    }
    EXPECT_NEAR(speed[1], speed[0], 0.01f * speed[0]);
    EXPECT_NEAR(engine[1], engine[0], 0.01f * engine[0]);
    EXPECT_NEAR(spin[1], spin[0], 0.01f * spin[0]);
}
