// A lap run keeps all it changes in its run context: a run started again in the same context, or run
// in a context of its own beside another run, ends exactly as a run in a fresh context does, and leaves
// the program's run (g_AI and the g_ names) alone.
#include "AI.h"
#include "BuiltinTracks.h"
#include "RunContext.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Far more than a Phoenix run's transitions: a search that never ends fails here instead of hanging.
const long kContextStepGuard = 500000;

std::unique_ptr<CRunDocument> Document(const char* track)
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath(track).c_str()));
    return doc;
}

// How a run ended: its lap and counters, its search's last state and the model as it stood.
struct RunEnd {
    int done, status, failure, searchRecord, searchCandidate, samples;
    long records, forward;
    float bestLap;
    CModelSnapshot model;
};

bool operator==(const RunEnd& a, const RunEnd& b)
{
    return a.done == b.done && a.status == b.status && a.failure == b.failure && a.searchRecord == b.searchRecord &&
           a.searchCandidate == b.searchCandidate && a.samples == b.samples && a.records == b.records &&
           a.forward == b.forward && std::memcmp(&a.bestLap, &b.bestLap, sizeof(float)) == 0 &&
           std::memcmp(&a.model, &b.model, sizeof(CModelSnapshot)) == 0;
}

// A run of its own: a context and the document it runs.
struct LapRun {
    std::unique_ptr<CRunContext> context{new CRunContext};
    std::unique_ptr<CRunDocument> doc;

    bool Start(const char* track)
    {
        doc = Document(track);
        if (!SimInit(*context, doc.get()))
            return false;
        SizeRunResults(doc.get());
        return true;
    }
    // Up to `steps` transitions of the search; false once the run has ended.
    bool Step(long steps)
    {
        for (long i = 0; i < steps; ++i)
            if (!SimStep(*context))
                return false;
        return true;
    }
    void Finish()
    {
        long steps = 0;
        while (SimStep(*context) && ++steps < kContextStepGuard) {
        }
        EXPECT_LT(steps, kContextStepGuard);
    }
    RunEnd End()
    {
        RunEnd end;
        const CRunContext& run = *context;
        end.done = run.AI.s.Done;
        end.status = run.RunStatus;
        end.failure = run.RunFailure;
        end.searchRecord = run.SearchRecord;
        end.searchCandidate = run.SearchCandidate;
        end.samples = doc->m_Results.count;
        end.records = run.RunRecordCount;
        end.forward = run.RunForwardCount;
        end.bestLap = run.AI.s.bestlap_time;
        std::unique_ptr<CStepRecord> record(new CStepRecord);
        std::memset(static_cast<void*>(record.get()), 0, sizeof(CStepRecord));
        context->AI.SaveStepTo(*record);
        std::memcpy(&end.model, &record->snapshot, sizeof(CModelSnapshot));
        return end;
    }
};

// The Formula 1 rows' two laps on Phoenix in a fresh context.
const RunEnd& FreshPhoenixRun()
{
    static const RunEnd end = [] {
        LapRun run;
        EXPECT_TRUE(run.Start("Phoenix.TK"));
        run.Finish();
        EXPECT_EQ(1, run.context->AI.s.Done);
        return run.End();
    }();
    return end;
}

}  // namespace

TEST(RunContext, ARunStartedAgainInTheSameContextEndsAsInAFreshOne)
{
    const RunEnd& fresh = FreshPhoenixRun();
    LapRun run;
    // The first run is left in the middle of its search, with braking attempts remembered.
    ASSERT_TRUE(run.Start("Monza.TK"));
    ASSERT_TRUE(run.Step(20000));
    ASSERT_NE(0, run.context->RunRecordCount);
    ASSERT_TRUE(run.Start("Phoenix.TK"));
    run.Finish();
    EXPECT_TRUE(run.End() == fresh);
    EXPECT_EQ(1, run.End().done);
}

TEST(RunContext, TwoRunsSideBySideDoNotSeeEachOthersState)
{
    const RunEnd& fresh = FreshPhoenixRun();
    LapRun first, second;
    ASSERT_TRUE(first.Start("Phoenix.TK"));
    ASSERT_TRUE(first.Step(5000));
    // The second starts while the first is in the middle of its search, and they take turns.
    ASSERT_TRUE(second.Start("Phoenix.TK"));
    bool firstOn = true, secondOn = true;
    for (long turn = 0; (firstOn || secondOn) && turn < kContextStepGuard; ++turn) {
        if (firstOn)
            firstOn = first.Step(997);
        if (secondOn)
            secondOn = second.Step(1009);
    }
    EXPECT_TRUE(first.End() == fresh);
    EXPECT_TRUE(second.End() == fresh);
}

TEST(RunContext, ARunInAContextOfItsOwnLeavesTheProgramsRunAlone)
{
    auto doc = Document("Phoenix.TK");
    ASSERT_TRUE(SimInit(doc.get()));
    for (int i = 0; i < 300 && SimStep(); ++i) {
    }
    const int record = g_SearchRecord, state = g_SearchState;
    const long records = g_RunRecordCount;
    const float distance = g_AI.s.distance, x = Body.linPos.x;
    LapRun other;
    ASSERT_TRUE(other.Start("Monza.TK"));
    ASSERT_TRUE(other.Step(3000));
    EXPECT_EQ(doc.get(), g_AI.m_pDoc);
    EXPECT_EQ(record, g_SearchRecord);
    EXPECT_EQ(state, g_SearchState);
    EXPECT_EQ(records, g_RunRecordCount);
    EXPECT_EQ(distance, g_AI.s.distance);
    EXPECT_EQ(x, Body.linPos.x);
    EXPECT_NE(records, other.context->RunRecordCount);
}
