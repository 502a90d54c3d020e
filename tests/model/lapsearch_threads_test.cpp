// A run on several threads: its workers replay the attempts the search will probably need next, and the
// search takes their records over. The run must end byte for byte as on one thread, with the same work
// counted, and a run that is stopped must take its workers down with it.
#include "AI.h"
#include "BuiltinTracks.h"
#include "LapRunOutcome.h"
#include "RunContext.h"
#include "RunDocument.h"
#include "SimSpeculation.h"
#include "SimTest.h"
#include "TrackFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

using namespace lap_run_outcome;

std::unique_ptr<CRunDocument> RoadCourse()
{
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    EXPECT_EQ(0, ApplyRunPresets(*doc, CRunPresetIds(), BuiltinTrackPath("Monza.TK").c_str()));
    return doc;
}

// The search's own count of its work, beside what the run leaves.
struct CCountedRun {
    CRunOutcome outcome;
    long attempts = 0, failures = 0, forward = 0, taken = 0;
    CSpeculationCounters shared;
    int workers = 0;
};

CCountedRun RunOnThreads(CRunDocument* doc, int threads)
{
    CCountedRun out;
    doc->m_RunThreads = threads;
    EXPECT_TRUE(SimInit(doc));
    SizeRunResults(doc);
    out.workers = SpeculationThreads(DefaultRun());
    for (;;) {
        const int state = g_SearchState;
        const int more = SimStep();
        out.attempts += state == SEARCH_BRAKE_POINT;
        out.failures += state == SEARCH_RUN && g_SearchState == SEARCH_ESTIMATE;
        if (!more)
            break;
    }
    out.forward = g_RunForwardCount;
    out.taken = DefaultRun().RunTakenCount;
    out.shared = DefaultRun().SpeculationCounters;
    out.outcome = TakeRunOutcome(doc);
    doc->m_RunThreads = 1;
    return out;
}

}  // namespace

TEST(LapSearchThreads, RunsOnSeveralThreadsEndByteForByteAsOnOne)
{
    const struct {
        const char* name;
        std::unique_ptr<CRunDocument> (*make)();
    } cases[] = {{"Monza", RoadCourse}, {"stadium", StadiumRun}};
    // Records left for later written from a worker's replay, over all the runs: a path that must end as on
    // one thread too.
    long settledTaken = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRunDocument> doc = c.make();
        const CCountedRun one = RunOnThreads(doc.get(), 1);
        ASSERT_EQ(STATUS_FINISHED, one.outcome.status);
        EXPECT_EQ(0, one.workers);
        EXPECT_EQ(0, one.taken);
        // The second run on four threads finds the workers' runs the first one left behind; the last finds
        // them as a run on four threads left them, kept through a run on one thread.
        long taken = 0;
        for (int threads : {2, 4, 4, 1, 4}) {
            SCOPED_TRACE(threads);
            const CCountedRun many = RunOnThreads(doc.get(), threads);
            EXPECT_EQ(threads - 1, many.workers);
            ExpectSameRun(one.outcome, many.outcome);
            EXPECT_EQ(one.outcome.records, many.outcome.records);
            EXPECT_EQ(one.forward, many.forward);
            EXPECT_EQ(one.attempts, many.attempts);
            EXPECT_EQ(one.failures, many.failures);
            if (threads == 1)
                EXPECT_EQ(0, many.taken);
            taken += many.taken;
            settledTaken += many.shared.settledTaken;
            // A run that has ended keeps no worker.
            EXPECT_EQ(0, SpeculationThreads(DefaultRun()));
        }
        // The workers must have replayed records the search took, or this shows nothing. Not in every run: on
        // a busy machine a worker may get no turn before the search has run its replay itself.
        EXPECT_GT(taken, 0);
    }
    EXPECT_GT(settledTaken, 0);
    EXPECT_EQ(0, CSpeculation::ThreadsAlive());
}

// Two runs whose results the workers' replays hand over in other ways: a lap more than twice the race
// line's estimate, whose store grows as the search and the workers record it, and one stepped by
// Runge-Kutta, whose stages evaluate the forces at trial states of the car.
TEST(LapSearchThreads, ARunWhoseStoreGrowsOrThatStepsByRungeKuttaEndsAsOnOneThread)
{
    const struct {
        const char* name;
        void (*set)(CRunDocument&);
    } cases[] = {
        {"thin air", [](CRunDocument& doc) { doc.m_Weather.m_Pressure.SetValue(1.0f); }},
        {"Runge-Kutta", [](CRunDocument& doc) { doc.m_UseRK4 = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CRunDocument> doc = StadiumRun();
        c.set(*doc);
        const CCountedRun one = RunOnThreads(doc.get(), 1);
        ASSERT_EQ(STATUS_FINISHED, one.outcome.status) << GetRunFailureText(g_RunFailure);
        ASSERT_GT(doc->m_Results.count, 0);
        const CCountedRun many = RunOnThreads(doc.get(), 4);
        ExpectSameRun(one.outcome, many.outcome);
        EXPECT_EQ(one.outcome.records, many.outcome.records);
        EXPECT_EQ(one.attempts, many.attempts);
        EXPECT_GT(many.taken, 0);
    }
}

// A run on its own thread, as the run dialogs drive it, is stopped in the middle of its search: it ends
// stopped, promptly, and takes its workers down.
TEST(LapSearchThreads, AStoppedRunEndsAndLeavesNoWorkerBehind)
{
    std::unique_ptr<CRunDocument> doc = RoadCourse();
    doc->m_RunThreads = 4;
    CRunContext run;
    ASSERT_TRUE(SimInit(run, doc.get()));
    SizeRunResults(doc.get());
    ASSERT_EQ(3, SpeculationThreads(run));
    std::promise<void> searching, ended;
    std::thread runner([&] {
        bool told = false;
        while (SimStep(run))
            if (!told && run.RunTakenCount > 0) {
                told = true;
                searching.set_value();
            }
        if (!told)
            searching.set_value();
        ended.set_value();
    });
    searching.get_future().wait();
    run.StopRun = 1;
    // A generous bound: a stopped run ends within its current attempt, which takes seconds on a busy machine.
    const bool endedInTime = ended.get_future().wait_for(std::chrono::seconds(300)) == std::future_status::ready;
    runner.join();
    EXPECT_TRUE(endedInTime);
    EXPECT_EQ(RUN_STOPPED, run.RunFailure);
    EXPECT_GT(run.RunTakenCount, 0);
    EXPECT_EQ(0, SpeculationThreads(run));
    EXPECT_EQ(0, CSpeculation::ThreadsAlive());
}

// A run started again while its workers are replaying takes the old workers down first.
TEST(LapSearchThreads, ARunStartedAgainReplacesItsWorkers)
{
    std::unique_ptr<CRunDocument> doc = StadiumRun();
    doc->m_RunThreads = 3;
    CRunContext run;
    ASSERT_TRUE(SimInit(run, doc.get()));
    SizeRunResults(doc.get());
    for (int i = 0; i < 2000 && SimStep(run); ++i) {
    }
    ASSERT_EQ(2, CSpeculation::ThreadsAlive());
    doc->m_RunThreads = 1;
    ASSERT_TRUE(SimInit(run, doc.get()));
    EXPECT_EQ(0, CSpeculation::ThreadsAlive());
}
