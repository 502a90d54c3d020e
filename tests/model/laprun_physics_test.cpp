// Lap runs against hand computations: cornering on a circle at the speed where the tires' lateral grip
// carries m v^2 / r, and less grip never giving a faster lap.
#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const float kGravity = 32.17f;

// The '84 hatchback on a circle, without body lift, so the tires carry the weight alone.
std::unique_ptr<CRunDocument> CircleRun(float radius)
{
    CRunPresetIds ids;
    ids.vehicle = 33563;
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, ids, nullptr));
    doc->m_Vehicle.m_LiftCoeff.SetValue(0.0f);
    track_fixtures::MakeCircle(doc->m_Track, radius, 40.0f);
    doc->m_Track.m_Width = 40.0f;
    doc->m_Track.m_StartX = radius;
    doc->m_Track.m_StartY = 0.0f;
    doc->m_Track.Refresh();
    doc->m_Track.FindStartDivision();
    return doc;
}

float RunToEnd(CRunDocument& doc)
{
    EXPECT_TRUE(SimInit(&doc));
    long guard = 0;
    while (SimStep() && ++guard < 2000000) {
    }
    EXPECT_EQ(1, g_AI.s.Done) << GetRunFailureText(g_RunFailure);
    return g_AI.s.bestlap_time;
}

// The largest lateral force the four tires give at their static loads, swept over the slip angle, lb.
float LateralGrip(const CRunDocument& doc)
{
    float loads[NUM_CORNERS];
    CalcCornerWeights(doc.m_Vehicle, loads);
    float total = 0.0f;
    for (int c = 0; c < NUM_CORNERS; ++c) {
        CTire tire(doc.m_Suspension.m_Tires[c]);
        tire.BuildForceCurve();
        float peak = 0.0f;
        for (float a = 0.0f; a <= 30.0f; a += 0.05f) {
            tire.m_IForce.z = loads[c];
            tire.m_SlipAng = a;
            tire.m_SlipRatio = 0.0f;
            tire.CalcForces();
            peak = std::fmax(peak, std::fabs(tire.m_OForce.y));
        }
        total += peak;
    }
    return total;
}

}  // namespace

TEST(LapRunPhysics, OnACircleTheCarReachesTheSpeedWhereLateralGripCarriesIt)
{
    auto doc = CircleRun(600.0f);
    const float lap = RunToEnd(*doc);
    // m v^2 / r = the tires' lateral grip F: v = sqrt(F r / m), r the race line's own radius.
    const float radius = doc->m_RaceLine.PathLength() / (2.0f * track_fixtures::kPi);
    const float mass = doc->m_Vehicle.m_Weight.GetValue() / kGravity;
    const float v = std::sqrt(LateralGrip(*doc) * radius / mass);
    EXPECT_LT(g_AI.s.MaxSpeed, 1.02f * v);
    // v leaves out the drive force the tires must give at the same time against drag and rolling
    // resistance. Measured 0.876 v on the host (the search takes other paths in the Windows build).
    EXPECT_GT(g_AI.s.MaxSpeed, 0.85f * v);
    // The timed lap starts 10 divisions after a start at 0.645 x the line's speed: still accelerating.
    EXPECT_GT(lap, 2.0f * track_fixtures::kPi * radius / v);
    EXPECT_LT(lap, 1.2f * 2.0f * track_fixtures::kPi * radius / v);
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
