// The lap search's snapshots after braking zones were set, attempts that take over earlier attempts'
// outcomes instead of replaying them, and the results left after a search.
#include "AI.h"
#include "BuiltinTracks.h"
#include "RunDocument.h"
#include "ResultSample.h"
#include "Results.h"
#include "SimAttempt.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

const int kStepRecords = AI_NUM_STEP_RECORDS;

std::unique_ptr<CRunDocument> FormulaOneAtMonza()
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Monza.TK").c_str()));
    return doc;
}

}  // namespace

TEST(LapSearchSnapshots, AfterASearchEachSnapshotInItsBrakingZoneIsWhereTheBrakedCarIs)
{
    auto doc = FormulaOneAtMonza();
    ASSERT_TRUE(SimInit(doc.get()));
    // Run to the end of the first search that brakes over more than a few records.
    int failing = -1, start = -1;
    for (long guard = 0; guard < 200000 && start < 0; ++guard) {
        const int state = g_SearchState;
        ASSERT_TRUE(SimStep());
        if (state == SEARCH_RUN && g_SearchState == SEARCH_ESTIMATE)
            failing = g_SearchRecord;
        if (state == SEARCH_BRAKE_POINT && g_SearchState == SEARCH_NEXT &&
            (failing - g_SearchCandidate + kStepRecords) % kStepRecords > 100)
            start = g_SearchCandidate;
    }
    ASSERT_GE(start, 0);
    SettleDeferredRecords();
    const int length = (failing - start + kStepRecords) % kStepRecords;
    // Drive the braking zone again from its start: at every record the car must stand exactly as that
    // record's snapshot holds it. A snapshot left from the run before the zone was braked holds the car
    // further on and faster.
    static CStepRecord driven;
    const int checks[] = {1, length / 2, length};
    for (int offset : checks) {
        const int k = (start + offset) % kStepRecords;
        g_AI.RestoreStep(start);
        for (int i = start; i != k; i = (i + 1) % kStepRecords)
            RunRecord(i);
        g_AI.SaveStepTo(driven);
        EXPECT_TRUE(SameModel(driven, g_AI.m_StepLog[k])) << "record " << offset << " of " << length;
    }
}

TEST(LapSearchAttempts, EveryAttemptEndsAsAFullReplayOfItsRecordsWould)
{
    auto doc = FormulaOneAtMonza();
    ASSERT_TRUE(SimInit(doc.get()));
    SizeRunResults(doc.get());
    static CStepRecord attempt, replayed;
    static CSavedControls controls[16];
    int compared = 0;
    // Into the first chicane, where failures follow each other closely and attempts take over the
    // outcomes of earlier ones.
    while (compared < 400) {
        const int state = g_SearchState;
        const int r = g_SearchCandidate;
        const int s = g_SearchStep;
        const int c = state == SEARCH_BRAKE_POINT && s > 0 && s <= 16 ? StepBack(r, s) : -1;
        if (!SimStep())
            break;
        if (c < 0)
            continue;
        const int q = g_SearchRecord;
        const int status = g_RunStatus;
        g_AI.SaveStepTo(attempt);
        // Brake from c through q as the attempt did (a passing attempt has put back its first records'
        // controls), replay every record, and put the controls back as the search left them.
        for (int k = 0, i = c; k < s; ++k, i = (i + 1) % kStepRecords)
            controls[k] = CSavedControls{{g_AI.m_StepLog[i].throttle, g_AI.m_StepLog[i].brake, 0.0f, 0.0f}};
        SetControls(c, q, 0.0f, 1.0f);
        const int full = ReplayRange(c, q);
        g_AI.SaveStepTo(replayed);
        for (int k = 0, i = c; k < s; ++k, i = (i + 1) % kStepRecords) {
            g_AI.m_StepLog[i].throttle = controls[k].value[0];
            g_AI.m_StepLog[i].brake = controls[k].value[1];
        }
        ASSERT_EQ(full, status) << "attempt " << compared << " from record " << c << " to " << q;
        ASSERT_TRUE(SameModel(attempt, replayed)) << "attempt " << compared << " from record " << c;
        ASSERT_EQ(0, std::memcmp(&attempt.snapshot.s, &replayed.snapshot.s, sizeof(CSituation)));
        if (status == STATUS_NO_PROBLEM && s > 1)
            g_AI.RestoreStepFrom(attempt);
        ++compared;
    }
    EXPECT_EQ(400, compared);
}

TEST(LapSearchAttempts, AfterASearchTheResultsHoldNoSampleOfADiscardedEarlierBrakingStart)
{
    auto doc = FormulaOneAtMonza();
    ASSERT_TRUE(SimInit(doc.get()));
    SizeRunResults(doc.get());
    int earliest = -1, q = -1, checked = 0;
    for (long guard = 0; guard < 400000 && checked == 0; ++guard) {
        const int state = g_SearchState;
        const int r = g_SearchCandidate;
        const int s = g_SearchStep;
        if (state == SEARCH_ESTIMATE)
            earliest = -1;
        if (state == SEARCH_BRAKE_POINT) {
            const int c = StepBack(r, s);
            q = g_SearchRecord;
            if (c >= 0 && (earliest < 0 || (q - c + kStepRecords) % kStepRecords > (q - earliest + kStepRecords) % kStepRecords))
                earliest = c;
        }
        ASSERT_TRUE(SimStep());
        if (!(state == SEARCH_BRAKE_POINT && g_SearchState == SEARCH_NEXT) || earliest < 0)
            continue;
        const int start = g_SearchCandidate;
        // Only a search that tried a braking start before its final one, on records that do not brake.
        bool coasting = earliest != start;
        for (int i = earliest; coasting && i != start; i = (i + 1) % kStepRecords)
            coasting = g_AI.m_StepLog[i].brake == 0.0f;
        if (!coasting)
            continue;
        const float* brake = doc->m_Results.GetChannel(CHANNEL_BRAKE);
        const int from = g_AI.m_StepLog[earliest].snapshot.sampling.sampleIndex;
        const int to = g_AI.m_StepLog[start].snapshot.sampling.sampleIndex;
        for (int k = from; k < to; ++k)
            EXPECT_EQ(0.0f, brake[k]) << "sample " << k << " before the braking start";
        checked += to - from;
    }
    EXPECT_GT(checked, 0);
}
