// Attempts at step 1 that take over a passing outcome of an earlier attempt and leave their records'
// snapshots and samples to be written later: a run must end exactly as a run that drives those records
// at once.
#include "AI.h"
#include "BuiltinTracks.h"
#include "LapRunOutcome.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimBrakeSearch.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace lap_run_outcome;

// The search without its predicted braking start: that makes the attempts at step 1 that take over
// outcomes rare.
CRunOutcome RunTwoLaps(CRunDocument* doc, bool takeOver)
{
    SetStepOneTakeOver(takeOver);
    SetBrakeSearchPrediction(false);
    CRunOutcome out = lap_run_outcome::RunTwoLaps(doc);
    SetBrakeSearchPrediction(true);
    SetStepOneTakeOver(true);
    return out;
}

}  // namespace

// Monza's chicanes: failures follow one another a few records apart, and every few of them an attempt at
// step 1 starts where an attempt of an earlier failure started.
TEST(LapSearchDeferred, ARunEndsAsARunThatDrivesEveryRecordAtOnce)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Monza.TK").c_str()));
    const CRunOutcome deferred = RunTwoLaps(doc.get(), true);
    const CRunOutcome driven = RunTwoLaps(doc.get(), false);
    EXPECT_EQ(STATUS_FINISHED, driven.status);
    EXPECT_EQ(1, driven.s.Done);
    ExpectSameRun(deferred, driven);
    // Taking over must have saved work, or this test shows nothing.
    EXPECT_LT(deferred.records, driven.records * 9 / 10);
}

// A run stopped while records are left for later writes them before it ends: each holds the car as
// braking from the attempt's start leaves it there.
TEST(LapSearchDeferred, RecordsLeftForLaterAreWrittenWhenTheRunStops)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Monza.TK").c_str()));
    ASSERT_TRUE(SimInit(doc.get()));
    SizeRunResults(doc.get());
    int start = -1, last = -1;
    for (long guard = 0; guard < 400000 && start < 0; ++guard) {
        const int state = g_SearchState;
        ASSERT_TRUE(SimStep());
        const int first = (g_SearchCandidate + 1) % kRecords;
        if (state == SEARCH_BRAKE_POINT && g_SearchState == SEARCH_NEXT && IsRecordDeferred(first)) {
            start = g_SearchCandidate;
            last = g_SearchRecord;
        }
    }
    ASSERT_GE(start, 0);
    g_StopRun = 1;
    EXPECT_EQ(0, SimStep());
    g_StopRun = 0;
    EXPECT_EQ(RUN_STOPPED, g_RunFailure);
    const int length = (last - start + kRecords) % kRecords;
    for (int offset = 1; offset <= length; ++offset)
        ASSERT_FALSE(IsRecordDeferred((start + offset) % kRecords)) << offset;
    static CStepRecord driven;
    const int checks[] = {1, length / 2, length};
    for (int offset : checks) {
        const int k = (start + offset) % kRecords;
        g_AI.RestoreStep(start);
        for (int i = start; i != k; i = (i + 1) % kRecords) {
            ASSERT_EQ(1.0f, g_AI.m_StepLog[i].brake);
            RunRecord(i);
        }
        g_AI.SaveStepTo(driven);
        EXPECT_EQ(0, std::memcmp(&driven.snapshot, &g_AI.m_StepLog[k].snapshot, sizeof(CModelSnapshot)))
            << "record " << offset << " of " << length;
    }
}
