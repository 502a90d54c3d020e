// The control ramp's operations on the ring of step records: easing, the combined control value, ramps
// and fills (across the ring's end too), full replays, the run to a change of curvature, and the ramp
// state entered by hand.
#include "AI.h"
#include "BuiltinTracks.h"
#include "RunDocument.h"
#include "SimRamp.h"
#include "SimTest.h"
#include "TrackFixtures.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const int kLast = AI_NUM_STEP_RECORDS - 1;

CStepRecord& Record(int i) { return g_AI.m_StepLog[i]; }

void SetRecord(int i, float throttle, float brake)
{
    Record(i).throttle = throttle;
    Record(i).brake = brake;
}

std::unique_ptr<CRunDocument> StartedRun()
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Monza.TK").c_str()));
    EXPECT_TRUE(SimInit(doc.get()));
    return doc;
}

// Runs the search forward (full throttle, snapshots taken) until record `front` is the one to run.
void RunTo(int front)
{
    while (g_SearchRecord < front || g_SearchState != SEARCH_RUN)
        ASSERT_EQ(1, SimStep());
}

}  // namespace

TEST(ControlRamp, EasingMovesATenthAndStopsAtTheEnds)
{
    struct Case {
        float throttle, brake;
        float towardThrottle[2];  // throttle, brake after EaseTowardThrottle
        float towardBrake[2];     // after EaseTowardBrake
    } const cases[] = {
        {0.0f, 1.0f, {0.0f, 0.9f}, {0.0f, 1.0f}},    // full brake: brake eases off; more brake stays full
        {0.0f, 0.05f, {0.0f, 0.0f}, {0.0f, 0.15f}},  // the last bit of brake goes to 0, not below
        {0.0f, 0.0f, {0.1f, 0.0f}, {0.0f, 0.1f}},    // coasting: either control starts
        {0.95f, 0.0f, {1.0f, 0.0f}, {0.85f, 0.0f}},  // throttle stops at 1
        {0.04f, 0.0f, {0.14f, 0.0f}, {0.0f, 0.0f}},  // the last bit of throttle goes to 0, no brake yet
        {0.5f, 0.5f, {0.5f, 0.4f}, {0.4f, 0.5f}},    // both set: brake first one way, throttle the other
    };
    for (const Case& c : cases) {
        SetRecord(7, c.throttle, c.brake);
        EaseTowardThrottle(7);
        EXPECT_NEAR(c.towardThrottle[0], Record(7).throttle, 1e-6f) << c.throttle << " " << c.brake;
        EXPECT_NEAR(c.towardThrottle[1], Record(7).brake, 1e-6f) << c.throttle << " " << c.brake;
        SetRecord(7, c.throttle, c.brake);
        EaseTowardBrake(7);
        EXPECT_NEAR(c.towardBrake[0], Record(7).throttle, 1e-6f) << c.throttle << " " << c.brake;
        EXPECT_NEAR(c.towardBrake[1], Record(7).brake, 1e-6f) << c.throttle << " " << c.brake;
    }
}

TEST(ControlRamp, TheCombinedValueRunsFromFullBrakeOverCoastingToFullThrottle)
{
    struct Case {
        float p, throttle, brake;
    } const cases[] = {
        {0.0f, 0.0f, 1.0f},
        {0.25f, 0.0f, 0.75f},
        {1.0f, 0.0f, 0.0f},
        {1.6f, 0.6f, 0.0f},
        {2.0f, 1.0f, 0.0f},
        // Past either end, or not a number: limited to full brake or full throttle.
        {-0.5f, 0.0f, 1.0f},
        {2.5f, 1.0f, 0.0f},
        {std::nanf(""), 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SetCombinedControl(3, c.p);
        EXPECT_FLOAT_EQ(c.throttle, Record(3).throttle) << c.p;
        EXPECT_FLOAT_EQ(c.brake, Record(3).brake) << c.p;
    }
    SetRecord(3, 0.3f, 0.2f);
    EXPECT_FLOAT_EQ(1.1f, GetCombinedControl(3));
}

TEST(ControlRamp, ARampStepsFromTheFirstRecordsValueTowardTheLastAcrossTheRingsEnd)
{
    struct Case {
        const char* what;
        int a, b;
        float pa, pb;
        int count;  // records written: a .. b-1
        float expected[5];
    } const cases[] = {
        {"brake to throttle", 100, 104, 0.0f, 2.0f, 4, {0.0f, 0.5f, 1.0f, 1.5f}},
        {"throttle to brake", 100, 102, 2.0f, 0.0f, 2, {2.0f, 1.0f}},
        {"across the end", kLast - 1, 2, 1.0f, 2.0f, 4, {1.0f, 1.25f, 1.5f, 1.75f}},
        {"one record", 50, 51, 0.5f, 2.0f, 1, {0.5f}},
        {"empty", 60, 60, 0.0f, 2.0f, 0, {}},
    };
    for (const Case& c : cases) {
        // Markers around the ramp show that nothing outside a..b-1 is written.
        for (int k = -1; k <= c.count + 1; ++k)
            SetRecord((c.a + k + AI_NUM_STEP_RECORDS) % AI_NUM_STEP_RECORDS, 0.7f, 0.0f);
        SetCombinedControl(c.a, c.pa);
        SetCombinedControl(c.b, c.pb);
        RampControls(c.a, c.b);
        for (int k = 0; k < c.count; ++k)
            EXPECT_NEAR(c.expected[k], GetCombinedControl((c.a + k) % AI_NUM_STEP_RECORDS), 1e-5f)
                << c.what << " record " << k;
        EXPECT_FLOAT_EQ(0.7f, Record((c.a - 1 + AI_NUM_STEP_RECORDS) % AI_NUM_STEP_RECORDS).throttle) << c.what;
        EXPECT_NEAR(c.pb, GetCombinedControl(c.b), 1e-6f) << c.what << ": the end record keeps its value";
    }
}

TEST(ControlRamp, AFillGivesTheFrontsControlsToEveryRecordFromTheCandidateOn)
{
    SetRecord(kLast - 2, 0.3f, 0.0f);  // before the candidate: untouched
    for (int i : {kLast - 1, kLast, 0, 1})
        SetRecord(i, 1.0f, 0.0f);
    g_SearchCandidate = kLast - 1;
    g_SearchRecord = 1;
    FillControls(0.4f);
    for (int i : {kLast - 1, kLast, 0, 1}) {
        EXPECT_FLOAT_EQ(0.0f, Record(i).throttle) << i;
        EXPECT_FLOAT_EQ(0.6f, Record(i).brake) << i;
    }
    EXPECT_FLOAT_EQ(0.3f, Record(kLast - 2).throttle);
}

TEST(ControlRamp, AFullReplayRunsOnOverFailingRecords)
{
    auto doc = StartedRun();
    RunTo(20);
    // Every record now fails: no distance from the line is below a limit of 0.
    g_MaxOffLine = 0.0f;
    g_AI.RestoreStep(5);
    const float start = g_AI.s.lap_time;
    EXPECT_EQ(STATUS_UNDERSTEER, ReplayRange(5, 15));
    const float stopped = g_AI.s.lap_time - start;
    EXPECT_EQ(STATUS_UNDERSTEER, ReplayRangeFull(5, 15));
    const float full = g_AI.s.lap_time - start;
    EXPECT_NEAR(2.0f * g_TimeStep, stopped, 1e-5f);    // one record, two steps
    EXPECT_NEAR(11 * 2.0f * g_TimeStep, full, 1e-4f);  // records 5..15
}

TEST(ControlRamp, RunningToACurvatureChangeStopsAtTheFirstRecordPastFivePercent)
{
    auto doc = StartedRun();
    RunTo(50);
    const float before = std::fabs(g_AI.s.Curvature);
    const int front = g_SearchRecord;
    g_AI.SaveStep(front);
    const int after = RunUntilCurvatureChange();
    const int run = (after - front + AI_NUM_STEP_RECORDS) % AI_NUM_STEP_RECORDS;
    ASSERT_GT(run, 0);
    EXPECT_GT(std::fabs(before - std::fabs(g_AI.s.Curvature)), 0.05f * before);
    EXPECT_EQ(front, g_SearchRecord);
    // One record fewer from the same start does not reach the change.
    if (run > 1) {
        g_AI.RestoreStep(front);
        for (int i = front, k = 0; k < run - 1; ++k, i = (i + 1) % AI_NUM_STEP_RECORDS)
            RunRecord(i);
        EXPECT_LE(std::fabs(before - std::fabs(g_AI.s.Curvature)), 0.05f * before);
    }
}

TEST(ControlRamp, TheRampStateEasesTowardThrottleOrMovesOnAndEndsAtTheFront)
{
    auto doc = StartedRun();
    RunTo(40);
    const int q = g_SearchRecord;
    // A braking zone from 30 to the front, as a braking-point attempt leaves it.
    SetControls(30, q, 0.0f, 1.0f);
    g_RampRecord = 30;
    g_SearchState = SEARCH_RAMP;
    ASSERT_EQ(1, SimStep());
    // Record 30 eased off its brake and the records up to the front lie on a line toward the front's.
    EXPECT_NEAR(0.9f, Record(30).brake, 1e-6f);
    EXPECT_NEAR(0.05f, GetCombinedControl(35), 1e-6f);  // halfway from 0.1 to the front's 0
    EXPECT_EQ(SEARCH_RAMP, g_SearchState);
    EXPECT_EQ(STATUS_NO_PROBLEM, g_RunStatus);
    EXPECT_EQ(30, g_RampRecord);

    // A record already at full throttle: the ramp moves on by one and hands back to the search.
    SetRecord(31, 1.0f, 0.0f);
    g_RampRecord = 31;
    g_SearchState = SEARCH_RAMP;
    ASSERT_EQ(1, SimStep());
    EXPECT_EQ(32, g_RampRecord);
    EXPECT_EQ(SEARCH_NEXT, g_SearchState);

    // A ramp that has reached the front hands back at once.
    g_RampRecord = q;
    g_SearchState = SEARCH_RAMP;
    ASSERT_EQ(1, SimStep());
    EXPECT_EQ(SEARCH_NEXT, g_SearchState);
}

TEST(ControlRamp, AFailingReplayEasesTheRecordBackTowardBrakeAndMovesOn)
{
    auto doc = StartedRun();
    RunTo(40);
    g_MaxOffLine = 0.0f;  // every replay fails
    SetRecord(30, 0.0f, 1.0f);
    g_RampRecord = 30;
    g_SearchState = SEARCH_RAMP;
    ASSERT_EQ(1, SimStep());
    EXPECT_EQ(STATUS_UNDERSTEER, g_RunStatus);
    EXPECT_FLOAT_EQ(1.0f, Record(30).brake);  // eased off to 0.9, then back to full
    EXPECT_EQ(31, g_RampRecord);
}

TEST(ControlRamp, ARampWithoutASnapshotBeforeItHandsBackWithoutReplaying)
{
    auto doc = StartedRun();
    RunTo(10);
    Record(kLast).valid = 0;
    SetRecord(0, 0.0f, 1.0f);
    g_RampRecord = 0;
    g_SearchState = SEARCH_RAMP;
    const float lapTime = g_AI.s.lap_time;
    ASSERT_EQ(1, SimStep());
    EXPECT_EQ(SEARCH_NEXT, g_SearchState);
    EXPECT_EQ(lapTime, g_AI.s.lap_time);
}

TEST(ControlRamp, ARightHandCurveOfSteadyCurvatureIsNoChange)
{
    // A clockwise circle: the race line's curvature is steady and negative all the way round.
    using track_fixtures::MakePoint;
    const float r = 600.0f, scale = 4.0f * std::tan(kPi / 8.0f) * r;
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    CRunPresetIds ids;
    ids.vehicle = 33563;
    ASSERT_EQ(0, ApplyRunPresets(*doc, ids, nullptr));
    CTrack& track = doc->m_Track;
    track.m_Points[0] = MakePoint(r, 0, 0, -1, scale, scale, 40);
    track.m_Points[1] = MakePoint(0, -r, -1, 0, scale, scale, 40);
    track.m_Points[2] = MakePoint(-r, 0, 0, 1, scale, scale, 40);
    track.m_Points[3] = MakePoint(0, r, 1, 0, scale, scale, 40);
    track.m_NumPoints = 4;
    track.m_Width = 40.0f;
    track.m_StartX = r;
    track.m_StartY = 0.0f;
    track.Refresh();
    track.FindStartDivision();
    ASSERT_TRUE(SimInit(doc.get()));
    RunTo(20);
    ASSERT_LT(g_AI.s.Curvature, -0.5f / r);
    g_AI.SaveStep(g_SearchRecord);
    const int front = g_SearchRecord;
    const int run = (RunUntilCurvatureChange() - front + AI_NUM_STEP_RECORDS) % AI_NUM_STEP_RECORDS;
    // Compared by size the curvature never moves 5 %: the run goes on to the finish (or a ring's end).
    EXPECT_GT(run, 1000);
}
