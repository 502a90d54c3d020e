// Attempts at step 1 that take over a passing outcome of an earlier attempt and leave their records'
// snapshots and samples to be written later: a run must end exactly as a run that drives those records
// at once.
#include "AI.h"
#include "BuiltinTracks.h"
#include "ResultSample.h"
#include "Results.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

const int kRecords = AI_NUM_STEP_RECORDS;

// What a run leaves: the results store, the situation and the step log (the distance from the line a
// record last measured is left out: it is the last run's, and nothing reads it after the record's check).
struct CRunOutcome {
    long records = 0;
    int status = 0;
    CSituation s{};
    std::vector<float> channels;
    std::vector<CVector3> positions;
    std::vector<int> divisions;
    std::vector<unsigned char> segments;
    std::vector<unsigned char> summary;
    std::vector<unsigned char> log;
};

template <typename T>
void AppendBytes(std::vector<unsigned char>& out, const T& value)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

// Both runs of a comparison use one document: snapshots hold pointers into it.
CRunOutcome RunTwoLaps(CRunDocument* doc, bool takeOver)
{
    CRunOutcome out;
    SetStepOneTakeOver(takeOver);
    EXPECT_TRUE(SimInit(doc));
    SizeRunResults(doc);
    while (SimStep()) {
    }
    SetStepOneTakeOver(true);
    out.records = g_RunRecordCount;
    out.status = g_RunStatus;
    out.s = g_AI.s;
    const CResults& r = doc->m_Results;
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        out.channels.insert(out.channels.end(), r.GetChannel(id), r.GetChannel(id) + r.GetCapacity());
    out.positions.assign(r.GetPositions(), r.GetPositions() + r.GetCapacity());
    out.divisions.assign(r.GetDivisions(), r.GetDivisions() + r.GetCapacity());
    for (const CSegmentData& segment : r.SegmentData)
        AppendBytes(out.segments, segment);
    AppendBytes(out.summary, r.LapSummary);
    AppendBytes(out.summary, r.count);
    AppendBytes(out.summary, r.TimeInGear);
    // Record 0 is taken when the run is prepared, before the driver's first step, and holds what the run
    // before it left in the values that step sets first: it is left out.
    for (int i = 1; i < kRecords; ++i) {
        const CStepRecord& record = g_AI.m_StepLog[i];
        AppendBytes(out.log, record.valid);
        AppendBytes(out.log, record.throttle);
        AppendBytes(out.log, record.brake);
        if (record.valid)
            AppendBytes(out.log, record.snapshot);
    }
    return out;
}

void ExpectSameRun(const CRunOutcome& a, const CRunOutcome& b)
{
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(0, std::memcmp(&a.s, &b.s, sizeof(CSituation)));
    EXPECT_TRUE(a.channels == b.channels);
    EXPECT_EQ(0, std::memcmp(a.positions.data(), b.positions.data(), a.positions.size() * sizeof(CVector3)));
    EXPECT_TRUE(a.divisions == b.divisions);
    EXPECT_TRUE(a.segments == b.segments);
    EXPECT_TRUE(a.summary == b.summary);
    ASSERT_EQ(a.log.size(), b.log.size());
    EXPECT_TRUE(a.log == b.log);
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
