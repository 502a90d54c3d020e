// The lap run: snapshots that restore the model bit for bit, the physics step's clamps and sideslip, the
// search's ring arithmetic and its endings.
#include "AI.h"
#include "BuiltinTracks.h"
#include "RunDocument.h"
#include "SimBrakeSearch.h"
#include "SimTest.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

std::unique_ptr<CRunDocument> PresetDocument(const char* track = "Monza.TK", CRunPresetIds ids = CRunPresetIds())
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, ids, BuiltinTrackPath(track).c_str()));
    return doc;
}

template <class T> bool SameBytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// The model's state that a step changes, compared byte for byte (floats compare as bits).
void ExpectSameModel(const CModelSnapshot& a, const CModelSnapshot& b)
{
    EXPECT_TRUE(SameBytes(a.body, b.body));
    EXPECT_TRUE(SameBytes(a.bodyVel, b.bodyVel));
    const unsigned char* wa = reinterpret_cast<const unsigned char*>(&a.s);
    const unsigned char* wb = reinterpret_cast<const unsigned char*>(&b.s);
    for (size_t i = 0; i < sizeof(CSituation); i += 4)
        EXPECT_EQ(0, std::memcmp(wa + i, wb + i, 4)) << "situation byte " << i;
    EXPECT_TRUE(SameBytes(a.engine, b.engine));
    EXPECT_TRUE(SameBytes(a.clutch, b.clutch));
    EXPECT_TRUE(SameBytes(a.gearbox, b.gearbox));
    EXPECT_TRUE(SameBytes(a.wheel, b.wheel));
    EXPECT_TRUE(SameBytes(a.axle, b.axle));
    EXPECT_TRUE(SameBytes(a.corner, b.corner));
    EXPECT_EQ(a.randomState, b.randomState);
    EXPECT_EQ(a.raceLineIndex, b.raceLineIndex);
    for (int d = 0; d < TRANS_NUM_DIFFS; ++d) {
        EXPECT_TRUE(SameBytes(a.diff[d].in, b.diff[d].in));
        EXPECT_TRUE(SameBytes(a.diff[d].feedBack, b.diff[d].feedBack));
    }
}

// Lets the search run `steps` times from the run's start; returns the record it reached and the model.
int RunSearch(int steps, CModelSnapshot& state)
{
    for (int i = 0; i < steps && SimStep(); ++i) {
    }
    g_AI.SaveStep(AI_NUM_STEP_RECORDS - 1);
    state = g_AI.m_StepLog[AI_NUM_STEP_RECORDS - 1].snapshot;
    return g_SearchRecord;
}

}  // namespace

TEST(LapRunSnapshot, ReplayingTheSameRecordsFromASnapshotGivesTheModelBackBitForBit)
{
    auto doc = PresetDocument();
    ASSERT_TRUE(SimInit(doc.get()));
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(STATUS_NO_PROBLEM, RunRecord(i)) << i;
    g_AI.SaveStep(200);
    for (int i = 200; i < 400; ++i)
        RunRecord(i);
    g_AI.SaveStep(1000);
    const CModelSnapshot first = g_AI.m_StepLog[1000].snapshot;
    g_AI.RestoreStep(200);
    for (int i = 200; i < 400; ++i)
        RunRecord(i);
    g_AI.SaveStep(1001);
    ExpectSameModel(first, g_AI.m_StepLog[1001].snapshot);
    EXPECT_GT(g_AI.m_BodyVel.x, 50.0f);
    EXPECT_LT(sizeof(CModelSnapshot), 4096u);
}

TEST(LapRunSnapshot, TwoRunsOfTheSameCarAreBitIdentical)
{
    CModelSnapshot states[2];
    int records[2];
    for (int k = 0; k < 2; ++k) {
        auto doc = PresetDocument();
        ASSERT_TRUE(SimInit(doc.get()));
        records[k] = RunSearch(6000, states[k]);
    }
    EXPECT_EQ(records[0], records[1]);
    ExpectSameModel(states[0], states[1]);
}

// The run keeps the race line's tangents of the track it started on: a run on another track in between
// must leave nothing of its line behind.
TEST(LapRunSnapshot, ARunAfterARunOnAnotherTrackMatchesARunWithoutIt)
{
    const char* const tracks[] = {"Phoenix.TK", "Monaco.TK", "Phoenix.TK"};
    CModelSnapshot states[3];
    int records[3];
    for (int k = 0; k < 3; ++k) {
        auto doc = PresetDocument(tracks[k]);
        ASSERT_TRUE(SimInit(doc.get()));
        // Each point's tangent runs along this line's chord from the point before to the point after.
        const CRaceLine& line = doc->m_RaceLine;
        ASSERT_EQ(static_cast<size_t>(line.Divs), g_AI.m_LineTangentX.size());
        int across = 0;
        for (int i = 0; i < line.Divs; ++i) {
            const int after = (i + 1) % line.Divs, before = (i + line.Divs - 1) % line.Divs;
            const float cx = line.tx[after] - line.tx[before], cy = line.ty[after] - line.ty[before];
            const float along = g_AI.m_LineTangentX[i] * cx + g_AI.m_LineTangentY[i] * cy;
            across += !(std::fabs(along - std::sqrt(cx * cx + cy * cy)) < 1e-3f);
        }
        EXPECT_EQ(0, across) << tracks[k];
        records[k] = RunSearch(3000, states[k]);
    }
    EXPECT_EQ(records[0], records[2]);
    ExpectSameModel(states[0], states[2]);
    EXPECT_NE(states[0].s.Pos.x, states[1].s.Pos.x);  // the run in between went elsewhere
}

// A run's first record is taken as the run is placed: a new document's run holds nothing of the runs
// before it. (A document that ran already keeps its tires as their peak sweeps at run start left them.)
TEST(LapRunSnapshot, TheFirstRecordHoldsNothingOfTheRunsBefore)
{
    static CStepRecord fresh;
    auto monza = PresetDocument();
    ASSERT_TRUE(SimInit(monza.get()));
    fresh = g_AI.m_StepLog[0];
    auto phoenix = PresetDocument("Phoenix.TK");
    ASSERT_TRUE(SimInit(phoenix.get()));
    CModelSnapshot state;
    RunSearch(3000, state);
    auto again = PresetDocument();
    ASSERT_TRUE(SimInit(again.get()));
    ExpectSameModel(fresh.snapshot, g_AI.m_StepLog[0].snapshot);
}

TEST(PhysicsStep, ControlsAreClampedAndNotANumberBecomesZero)
{
    struct Case {
        float throttle, brake, steer;
        float wantThrottle, wantBrake, wantSteer;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {1.4f, -0.2f, -1.5f, 1.0f, 0.0f, -1.0f},
        {0.5f, 0.25f, nan, 0.5f, 0.25f, 0.0f},
        {nan, nan, 1.5f, 0.0f, 0.0f, 1.0f},
        {-3.0f, 7.0f, 0.3f, 0.0f, 1.0f, 0.3f},
    };
    for (const Case& c : cases) {
        g_AI.Control.Throttle = c.throttle;
        g_AI.Control.Brake = c.brake;
        g_AI.Control.Steer = c.steer;
        ClampControls();
        EXPECT_EQ(c.wantThrottle, g_AI.Control.Throttle);
        EXPECT_EQ(c.wantBrake, g_AI.Control.Brake);
        EXPECT_EQ(c.wantSteer, g_AI.Control.Steer);
    }
}

TEST(PhysicsStep, SideslipIsHeadingMinusCourseWrappedIntoPlusMinusPi)
{
    struct Case {
        float headingDeg, velX, velY, wantDeg;
    };
    const Case cases[] = {
        {170.0f, std::cos(-170.0f * kDegreesToRadians), std::sin(-170.0f * kDegreesToRadians), -20.0f},
        {10.0f, 1.0f, 0.0f, 10.0f},
        {0.0f, 1.0f, 0.0f, 0.0f},
        {-30.0f, 0.0f, 0.0f, -30.0f},  // standing still: the course is 0
        {200.0f, 0.0f, 0.0f, -160.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.wantDeg, CalcSideslip(c.headingDeg * kDegreesToRadians, c.velX, c.velY) / kDegreesToRadians,
                    1e-3f)
            << c.headingDeg;
}

TEST(LapSearch, StepBackFormsNoIndexOutsideTheRingAndNeedsASnapshot)
{
    auto doc = PresetDocument();
    ASSERT_TRUE(SimInit(doc.get()));
    g_AI.SaveStep(29990);
    EXPECT_EQ(0, StepBack(0, 0));
    EXPECT_EQ(29990, StepBack(5, 15));  // wraps to the end of the ring
    EXPECT_EQ(-1, StepBack(5, 14));     // no snapshot there
    EXPECT_EQ(-1, StepBack(0, 30000));
    EXPECT_EQ(-1, StepBack(0, 60000));
    EXPECT_EQ(-1, StepBack(0, -1));
    SetControls(29998, 1, 0.0f, 1.0f);  // in ring order over the end
    EXPECT_EQ(1.0f, g_AI.m_StepLog[29999].brake);
    EXPECT_EQ(1.0f, g_AI.m_StepLog[0].brake);
    EXPECT_EQ(1.0f, g_AI.m_StepLog[1].brake);
    EXPECT_EQ(0.0f, g_AI.m_StepLog[2].brake);
}

TEST(LapSearch, ATrackWithoutDivisionsIsNotRun)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_FALSE(SimInit(doc.get()));
}

TEST(LapSearch, ATrackWhoseStartLiesOnNoDivisionIsRefused)
{
    auto doc = PresetDocument();
    doc->m_Track.m_StartDivision = -1;
    EXPECT_FALSE(SimInit(doc.get()));
    EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus);
    EXPECT_EQ(RUN_REFUSED, g_RunFailure);
    EXPECT_EQ(0, SimStep());
}

TEST(LapSearch, TheStopFlagEndsTheRunWithAClearStatus)
{
    auto doc = PresetDocument();
    ASSERT_TRUE(SimInit(doc.get()));
    EXPECT_EQ(1, SimStep());
    g_StopRun = 1;
    EXPECT_EQ(0, SimStep());
    EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus);
    EXPECT_EQ(RUN_STOPPED, g_RunFailure);
    EXPECT_EQ(0, SimStep());
    g_StopRun = 0;
}

TEST(LapSearch, ACarThatCannotPassEndsTheRunAsAFailure)
{
    // A roll limit of nothing fails every record: the search runs out of earlier records to brake from.
    auto doc = PresetDocument();
    doc->m_MaxBodyRoll = -1.0f;
    ASSERT_TRUE(SimInit(doc.get()));
    int i = 0;
    while (SimStep() && i < 100000)
        ++i;
    EXPECT_LT(i, 100000);
    EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus);
    EXPECT_NE(RUN_OK, g_RunFailure);
    EXPECT_EQ(0, g_AI.s.Done);
}

TEST(LapSearch, AFailureAtTheFirstRecordWithNoEarlierSnapshotEndsWithStepZero)
{
    auto doc = PresetDocument();
    doc->m_MaxBodyRoll = -1.0f;  // every record fails
    ASSERT_TRUE(SimInit(doc.get()));
    EXPECT_EQ(1, SimStep());  // run: fails
    EXPECT_EQ(SEARCH_ESTIMATE, g_SearchState);
    EXPECT_EQ(1, SimStep());  // slower than 0.7 x the line: r stays q
    EXPECT_EQ(0, g_SearchCandidate);
    EXPECT_EQ(0, SimStep());
    EXPECT_EQ(RUN_STEP_ZERO, g_RunFailure);
}

TEST(LapSearch, AnEstimateReachingPastTheOldestSnapshotEndsTheRun)
{
    auto doc = PresetDocument();
    ASSERT_TRUE(SimInit(doc.get()));
    for (int i = 0; i < 10; ++i)
        SimStep();
    g_SearchState = SEARCH_ESTIMATE;
    g_AI.m_BodyVel.x = 50.0f * g_AI.s.TargetSpeed + 1000.0f;
    EXPECT_EQ(0, SimStep());
    EXPECT_EQ(RUN_PAST_OLDEST, g_RunFailure);
    EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus);
}

TEST(LapSearch, AnExhaustedBudgetAtTheCoarseStepEndsTheRun)
{
    auto doc = PresetDocument();
    ASSERT_TRUE(SimInit(doc.get()));
    for (int i = 0; i < 200; ++i)
        SimStep();
    doc->m_MaxBodyRoll = -1.0f;
    g_MaxRoll = -1.0f;
    g_SearchState = SEARCH_BRAKE_POINT;
    g_SearchCandidate = g_SearchRecord;
    g_SearchStep = 10;
    g_SearchBudget = 2;
    EXPECT_EQ(1, SimStep());
    EXPECT_EQ(1, SimStep());
    EXPECT_EQ(0, SimStep());
    EXPECT_EQ(RUN_BUDGET_EXHAUSTED, g_RunFailure);
}

TEST(LapSearch, ACarMovingBackwardsEndsTheRunInsteadOfTheProgram)
{
    auto doc = PresetDocument();
    ASSERT_TRUE(SimInit(doc.get()));
    for (int i = 0; i < 10; ++i)
        SimStep();
    // Rolling back at 5 ft/s, as a car braked to a standstill on a slope would.
    CVector3 back;
    back.SetProduct(Body.rotPos, CVector3(-5.0f, 0.0f, 0.0f));
    Body.linVel = back;
    g_AI.m_StepLog[g_SearchRecord].brake = 1.0f;
    g_AI.m_StepLog[g_SearchRecord].throttle = 0.0f;
    EXPECT_EQ(STATUS_RUN_FAILED, RunRecord(g_SearchRecord));
    EXPECT_EQ(RUN_STANDSTILL, g_RunFailure);
    EXPECT_EQ(0, SimStep());
}

// The search's own rules step back by ten and bisect by five, two and one; with the predicted start the
// first attempt is eleven records back and the one after its pass the record before the candidate, and the
// braking start is the same.
TEST(LapSearch, AFailureIsBracketedInStepsOfTenThenBisectedByFiveTwoAndOne)
{
    const struct {
        bool prediction;
        const char* passingSteps;
    } cases[] = {{false, "10 5 2 1 "}, {true, "11 1 "}};
    int starts[2] = {-1, -1};
    for (int k = 0; k < 2; ++k) {
        SetBrakeSearchPrediction(cases[k].prediction);
        auto doc = PresetDocument();
        ASSERT_TRUE(SimInit(doc.get()));
        // Run to the first failure and follow its search to the end.
        while (g_SearchState != SEARCH_BRAKE_POINT && SimStep()) {
        }
        ASSERT_EQ(SEARCH_BRAKE_POINT, g_SearchState);
        const int failing = g_SearchRecord;
        std::string steps;
        while (g_SearchState == SEARCH_BRAKE_POINT) {
            const int before = g_SearchStep;
            ASSERT_EQ(1, SimStep());
            if (g_RunStatus == STATUS_NO_PROBLEM)
                steps += std::to_string(before) + " ";
        }
        SetBrakeSearchPrediction(true);
        EXPECT_EQ(cases[k].passingSteps, steps);
        // Braking stays from the last candidate through the failing record; the next record has throttle.
        starts[k] = g_SearchCandidate;
        for (int i = starts[k]; i != failing + 1; i = (i + 1) % AI_NUM_STEP_RECORDS)
            EXPECT_EQ(1.0f, g_AI.m_StepLog[i].brake) << i;
        EXPECT_EQ(SEARCH_NEXT, g_SearchState);
        SimStep();
        EXPECT_EQ(failing + 1, g_SearchRecord);
        EXPECT_EQ(1.0f, g_AI.m_StepLog[failing + 1].throttle);
    }
    EXPECT_EQ(starts[0], starts[1]);
}
