// The lap search's snapshots after braking zones were set, and attempts that end as the last failed one
// did without replaying it again.
#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

const int kRecords = AI_NUM_STEP_RECORDS;

std::string TrackPath(const char* file)
{
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    return std::string(dir ? dir : "res/tracks/DEFTRACKS") + "/" + file;
}

std::unique_ptr<CRunDocument> FormulaOneAtMonza()
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), TrackPath("Monza.TK").c_str()));
    return doc;
}

bool SameModel(const CStepRecord& a, const CStepRecord& b)
{
    return std::memcmp(&a.snapshot, &b.snapshot, sizeof(CModelSnapshot)) == 0;
}

bool FullyBraked(int i) { return g_AI.m_StepLog[i].throttle == 0.0f && g_AI.m_StepLog[i].brake == 1.0f; }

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
            (failing - g_SearchCandidate + kRecords) % kRecords > 100)
            start = g_SearchCandidate;
    }
    ASSERT_GE(start, 0);
    const int length = (failing - start + kRecords) % kRecords;
    // Drive the braking zone again from its start: at every record the car must stand exactly as that
    // record's snapshot holds it. A snapshot left from the run before the zone was braked holds the car
    // further on and faster.
    static CStepRecord driven;
    const int checks[] = {1, length / 2, length};
    for (int offset : checks) {
        const int k = (start + offset) % kRecords;
        g_AI.RestoreStep(start);
        for (int i = start; i != k; i = (i + 1) % kRecords)
            RunRecord(i);
        g_AI.SaveStepTo(driven);
        EXPECT_TRUE(SameModel(driven, g_AI.m_StepLog[k])) << "record " << offset << " of " << length;
    }
}

TEST(LapSearchSnapshots, AnAttemptAddingOnlyBrakedRecordsEndsAsAFullReplayWould)
{
    auto doc = FormulaOneAtMonza();
    ASSERT_TRUE(SimInit(doc.get()));
    static CStepRecord shortcut, replayed;
    int compared = 0;
    for (long guard = 0; guard < 400000 && compared < 3; ++guard) {
        const int state = g_SearchState;
        const int s = g_SearchStep;
        const int r = g_SearchCandidate;
        // A failed attempt followed by one that steps back over records that brake already.
        bool overBraked = state == SEARCH_BRAKE_POINT && g_RunStatus != STATUS_NO_PROBLEM && s > 0 &&
                          StepBack(r, s) >= 0;
        for (int k = 1; overBraked && k <= s; ++k)
            overBraked = FullyBraked(StepBack(r, k));
        if (!SimStep())
            break;
        if (!overBraked || g_SearchState != SEARCH_BRAKE_POINT)
            continue;
        const int status = g_RunStatus;
        g_AI.SaveStepTo(shortcut);
        EXPECT_EQ(status, ReplayRange(g_SearchCandidate, g_SearchRecord));
        g_AI.SaveStepTo(replayed);
        EXPECT_TRUE(SameModel(shortcut, replayed));
        EXPECT_EQ(0, std::memcmp(&shortcut.snapshot.s, &replayed.snapshot.s, sizeof(CSituation)));
        ++compared;
    }
    EXPECT_EQ(3, compared);
}
