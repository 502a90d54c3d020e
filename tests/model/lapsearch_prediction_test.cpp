// The lap search's predicted braking start: the record before the candidate, tried once the first attempt
// ten records back has passed, and the bisection taken up again when it fails. A run must end exactly as a
// run of the search without the prediction, with fewer attempts.
#include "AI.h"
#include "LapRunOutcome.h"
#include "RunDocument.h"
#include "SimBrakeSearch.h"
#include "SimTest.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace lap_run_outcome;

// A run's braking attempts, counted as the search makes them.
struct CAttemptCount {
    long attempts = 0;
    long failures = 0;
    long reusedStarts = 0;  // attempts at step 1 from where an earlier failure's first attempt started
};

CRunOutcome RunCounting(CRunDocument* doc, bool prediction, CAttemptCount& count)
{
    SetBrakeSearchPrediction(prediction);
    EXPECT_TRUE(SimInit(doc));
    SizeRunResults(doc);
    std::vector<bool> firstStart(kRecords, false);
    for (;;) {
        const int state = g_SearchState;
        const int step = g_SearchStep;
        const int more = SimStep();
        if (state == SEARCH_BRAKE_POINT && step == 1 && firstStart[g_SearchCandidate])
            ++count.reusedStarts;
        if (state == SEARCH_BRAKE_POINT && step == 11)
            firstStart[g_SearchCandidate] = true;
        count.attempts += state == SEARCH_BRAKE_POINT;
        count.failures += state == SEARCH_RUN && g_SearchState == SEARCH_ESTIMATE;
        if (!more)
            break;
    }
    SetBrakeSearchPrediction(true);
    return TakeRunOutcome(doc);
}

// A document prepared for a run, with snapshots in records `first` through `last`.
std::unique_ptr<CRunDocument> RingWithSnapshots(int first, int last)
{
    auto doc = StadiumRun();
    EXPECT_TRUE(SimInit(doc.get()));
    for (int i = first;; i = (i + 1) % kRecords) {
        g_AI.SaveStep(i);
        if (i == last)
            break;
    }
    return doc;
}

}  // namespace

TEST(LapSearchPrediction, PredictedStartIsTheRecordBeforeTheCandidateWhenItHoldsASnapshot)
{
    auto doc = RingWithSnapshots(kRecords - 5, 20);
    EXPECT_EQ(19, PredictBrakingStart(20));
    EXPECT_EQ(kRecords - 1, PredictBrakingStart(0));  // over the start of the ring
    EXPECT_EQ(-1, PredictBrakingStart(kRecords - 5));  // the oldest snapshot: none before it
    EXPECT_EQ(-1, PredictBrakingStart(30));
}

// After each attempt (start, step, status), whether the search is sent elsewhere, and where.
TEST(LapSearchPrediction, SendsTheSearchToThePredictionOnlyAfterTheFirstPassAndBackWhenItFails)
{
    auto doc = RingWithSnapshots(0, 200);
    struct Attempt {
        int start, step, status;
        bool redirected;
        int candidate, nextStep;
    };
    const int fail = STATUS_EXCESSIVE_YAW, pass = STATUS_NO_PROBLEM;
    struct Case {
        const char* name;
        int candidate;
        Attempt attempts[3];
        int count;
    };
    const Case cases[] = {
        {"first passes, prediction passes: the search ends there", 100,
         {{89, 11, pass, true, 100, 1}, {99, 1, pass, false, 0, 0}}, 2},
        {"prediction fails: bisection from the candidate at five", 100,
         {{89, 11, pass, true, 100, 1}, {99, 1, fail, true, 100, 5}, {95, 5, pass, false, 0, 0}}, 3},
        {"first fails: on back by ten from ten records back", 100,
         {{89, 11, fail, true, 90, 10}, {80, 10, pass, false, 0, 0}}, 2},
    };
    for (const Case& c : cases) {
        g_SearchStep = 10;
        BeginBrakeSearch(c.candidate);
        EXPECT_EQ(11, g_SearchStep) << c.name;
        for (int k = 0; k < c.count; ++k) {
            const Attempt& a = c.attempts[k];
            g_SearchCandidate = -7;
            g_SearchStep = -7;
            EXPECT_EQ(a.redirected, RedirectBrakeSearch(a.start, a.step, a.status)) << c.name << " " << k;
            if (a.redirected) {
                EXPECT_EQ(a.candidate, g_SearchCandidate) << c.name << " " << k;
                EXPECT_EQ(a.nextStep, g_SearchStep) << c.name << " " << k;
            }
        }
    }
    // Without the prediction, or without a snapshot eleven records back, the search keeps its own rules.
    SetBrakeSearchPrediction(false);
    g_SearchStep = 10;
    BeginBrakeSearch(100);
    EXPECT_EQ(10, g_SearchStep);
    EXPECT_FALSE(RedirectBrakeSearch(90, 10, pass));
    SetBrakeSearchPrediction(true);
    auto late = RingWithSnapshots(150, 200);
    BeginBrakeSearch(160);
    EXPECT_EQ(10, g_SearchStep);
    EXPECT_FALSE(RedirectBrakeSearch(150, 10, pass));
}

TEST(LapSearchPrediction, StadiumRunEndsAsTheSearchWithoutPredictionWithFewerAttempts)
{
    auto doc = StadiumRun();
    CAttemptCount predicted, own;
    const CRunOutcome withPrediction = RunCounting(doc.get(), true, predicted);
    const CRunOutcome without = RunCounting(doc.get(), false, own);
    EXPECT_EQ(STATUS_FINISHED, without.status);
    EXPECT_EQ(1, without.s.Done);
    ExpectSameRun(withPrediction, without);
    // The run has failures in runs a few records apart, and the prediction saves attempts on them.
    EXPECT_GT(own.failures, 10);
    EXPECT_EQ(own.failures, predicted.failures);
    EXPECT_LT(predicted.attempts, own.attempts * 3 / 4);
    // Predicted starts meet earlier first attempts' starts and take their outcomes over.
    EXPECT_GT(predicted.reusedStarts, 0);
    // It saves about a quarter of the records too.
    EXPECT_LT(withPrediction.records, without.records * 4 / 5);
}

// The kind of each attempt along a failure's search, as the workers' plan weighs it: the bisection's finer
// steps pass about half the time after an attempt passed and mostly after one failed, so they are two kinds,
// and one that brakes again from the predicted start once that failed fails again.
TEST(LapSearchPrediction, AttemptsAreOfTheKindTheirPlaceInTheSearchGives)
{
    auto doc = RingWithSnapshots(0, 200);
    const CRunContext& run = DefaultRun();
    struct Attempt {
        int start, kind;
        bool passes;
    };
    struct Case {
        const char* name;
        Attempt attempts[5];
        int count;
    };
    const Case cases[] = {
        {"the predicted start fails, then the bisection",
         {{89, ATTEMPT_FIRST, true},
          {99, ATTEMPT_PREDICTED, false},
          {95, ATTEMPT_FINE_AFTER_FAIL, true},
          {98, ATTEMPT_FINE_AFTER_PASS, false},
          {96, ATTEMPT_FINE_AFTER_FAIL, true}},
         5},
        {"the bisection comes back to the predicted start, which failed",
         {{89, ATTEMPT_FIRST, true},
          {99, ATTEMPT_PREDICTED, false},
          {95, ATTEMPT_FINE_AFTER_FAIL, true},
          {98, ATTEMPT_FINE_AFTER_PASS, true},
          {99, ATTEMPT_FAILS_AGAIN, false}},
         5},
        {"the first attempt fails, then a coarse step back",
         {{89, ATTEMPT_FIRST, false}, {80, ATTEMPT_COARSE, true}, {85, ATTEMPT_FINE_AFTER_PASS, true}},
         3},
    };
    for (const Case& c : cases) {
        CSearchPosition p;
        ASSERT_TRUE(FirstAttemptPosition(run, 100, p));
        for (int k = 0; k < c.count; ++k) {
            const Attempt& a = c.attempts[k];
            int failure = 0;
            const int start = ChooseAttempt(run, p, failure);
            EXPECT_EQ(a.start, start) << c.name << " " << k;
            EXPECT_EQ(a.kind, AttemptKindOf(p, CAttemptForecast{false, false})) << c.name << " " << k;
            EXPECT_TRUE(AfterAttempt(run, p, start, p.step, a.passes)) << c.name << " " << k;
        }
    }
}
