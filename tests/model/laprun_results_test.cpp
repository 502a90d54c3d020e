// A lap run keeps its whole result: with either integrator the samples of the timed lap reach its end,
// a lap far slower than the race line's estimate is recorded to its end as well, and what a run leaves
// is written to the side file and read back sample for sample.
#include "AI.h"
#include "CircleRunFixture.h"
#include "LapRunOutcome.h"
#include "ResultsFile.h"
#include "RunContext.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "StoreReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

// Prepares and sizes the run as the run entries do, then runs it to its end. The race line's estimate of
// the lap, which sized the store, is returned through `estimate`.
void RunWholeLap(CRunDocument& doc, float* estimate = nullptr)
{
    ASSERT_TRUE(SimInit(&doc));
    SizeRunResults(&doc);
    if (estimate)
        *estimate = doc.m_RaceLine.m_EstimatedTotalTime;
    long guard = 0;
    while (SimStep() && ++guard < 4000000) {
    }
    ASSERT_EQ(1, g_AI.s.Done) << GetRunFailureText(g_RunFailure);
    ASSERT_EQ(STATUS_FINISHED, g_RunStatus) << GetRunFailureText(g_RunFailure);
}

// The record covers the timed lap from the line to the line: one sample every interval, the last one
// within an interval of the lap's end in time and within the distance driven in an interval of its end.
void ExpectRecordToTheLapsEnd(const CRunDocument& doc)
{
    const CResults& results = doc.m_Results;
    const float lap = g_AI.s.bestlap_time;
    const float interval = doc.m_SaveInterval;
    ASSERT_TRUE(results.IsLapFinished());
    ASSERT_GE(results.count, 0);
    ASSERT_LT(results.count, results.GetCapacity());
    EXPECT_EQ(lap, results.LapSummary.lapTime);
    EXPECT_NEAR(lap / interval, float(results.count), 2.0f);
    const int last = results.count;
    EXPECT_GT(results.GetChannel(CHANNEL_LAP_TIME)[last], lap - 2.0f * interval);
    const float length = doc.m_Track.m_Length;
    const float reach = 2.0f * interval * results.LapSummary.topSpeed + 1.0f;
    EXPECT_GT(results.GetChannel(CHANNEL_DISTANCE)[last], length - reach) << "of a " << length << " ft lap";
    // Every sample was written in this lap: the lap clock rises from sample to sample.
    const float* clock = results.GetChannel(CHANNEL_LAP_TIME);
    for (int i = 1; i <= last; ++i)
        ASSERT_GT(clock[i], clock[i - 1]) << "sample " << i;
}

// Writes the store to a side file and reads it back into a fresh store: the same samples, bit for bit.
void ExpectSideFileRoundTrip(const CResults& results, const std::string& name)
{
    const std::string path = std::string(testing::TempDir()) + "corvane_laprun_" + name;
    ASSERT_EQ(0, WriteResultsSideFile(results, path.c_str()));
    CResults read;
    bool found = false;
    ASSERT_EQ(0, ReadResultsSideFile(read, path.c_str(), &found));
    ASSERT_TRUE(found);
    ASSERT_EQ(results.count, read.count);
    const size_t n = size_t(results.count) + 1;
    EXPECT_EQ(0, std::memcmp(results.GetPositions(), read.GetPositions(), n * sizeof(CVector3)));
    EXPECT_EQ(0, std::memcmp(results.GetAngles(), read.GetAngles(), n * sizeof(CVector3)));
    EXPECT_EQ(0, std::memcmp(results.GetDivisions(), read.GetDivisions(), n * sizeof(int)));
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        EXPECT_EQ(0, std::memcmp(results.GetChannel(id), read.GetChannel(id), n * sizeof(float))) << "channel " << id;
    EXPECT_EQ(0, std::memcmp(&results.LapSummary, &read.LapSummary, sizeof results.LapSummary));
    std::remove(path.c_str());
}

}  // namespace

// The Runge-Kutta stages evaluate the forces at trial states of the body; one of them past the start line
// once closed the lap and restarted the samples, which the step's real crossing then closed again with
// none: no sample was kept, and the side file could not be written.
TEST(LapRunResults, EitherIntegratorRecordsTheTimedLapToItsEndAndItsSideFileReadsBack)
{
    const struct {
        int rk4;
        const char* name;
    } cases[] = {{0, "euler.crd"}, {1, "rk4.crd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = circle_run::CircleRun(600.0f);
        doc->m_UseRK4 = c.rk4;
        RunWholeLap(*doc);
        if (HasFatalFailure())
            return;
        ExpectRecordToTheLapsEnd(*doc);
        ExpectSideFileRoundTrip(doc->m_Results, c.name);
    }
}

// The store is sized from the race line's estimate, which knows nothing of the weather's air pressure: the
// Formula 1 car in air a thirtieth as dense as at sea level laps the stadium in more than twice its
// estimate, and its record once stopped two thirds of the way round, the run saying it had finished.
TEST(LapRunResults, ALapFarSlowerThanItsEstimateIsRecordedToItsEnd)
{
    auto doc = lap_run_outcome::StadiumRun();
    doc->m_Weather.m_Pressure.SetValue(1.0f);
    float estimate = 0.0f;
    RunWholeLap(*doc, &estimate);
    if (HasFatalFailure())
        return;
    // The fixture shows the fault only where the lap outlasts the store's first size.
    ASSERT_GT(g_AI.s.bestlap_time, RESULTS_CAPACITY_MARGIN * estimate) << "estimate " << estimate << " s";
    ExpectRecordToTheLapsEnd(*doc);
}

// The live run dialog reads the newest sample while the run writes and grows the store, here from a store
// that starts too small for the lap: the car is always on the circle, never at its centre, where a sample
// read before it was written put it.
TEST(LapRunResults, AReaderOnAnotherThreadSeesTheCarOnTheTrackWhileTheStoreGrows)
{
    const float kRadius = 600.0f;
    auto doc = circle_run::CircleRun(kRadius);
    ASSERT_TRUE(SimInit(doc.get()));
    ASSERT_TRUE(doc->m_Results.Allocate(4));
    std::atomic<bool> started{false}, done{false};
    store_reader::Tally tally;
    auto onTheCircle = [kRadius](int, const CResultSample& sample) {
        const float r = std::hypot(sample.position.x, sample.position.y);
        return std::fabs(r - kRadius) < 100.0f;
    };
    std::thread reader = store_reader::Start(doc->m_Results, started, done, tally, onTheCircle);
    store_reader::WaitUntil(started);
    long guard = 0;
    while (SimStep() && ++guard < 4000000) {
    }
    done.store(true);
    reader.join();
    ASSERT_EQ(STATUS_FINISHED, g_RunStatus) << GetRunFailureText(g_RunFailure);
    EXPECT_GT(doc->m_Results.GetCapacity(), 1000) << "the store grew during the run";
    EXPECT_GT(tally.reads, 0);
    EXPECT_EQ(0, tally.broken) << "of " << tally.reads << " samples read";
}

// A lap whose samples outgrow the store fails, and leaves what every failed run leaves: no lap to show or
// save. It once kept the samples that fitted with the whole lap's summary, as a finished lap.
TEST(LapRunResults, ALapThatOutgrowsTheStoreFailsAndLeavesNoLap)
{
    const int kLimit = 1000;
    auto doc = circle_run::CircleRun(600.0f);
    doc->m_Results.SetCapacityLimit(kLimit);
    ASSERT_TRUE(SimInit(doc.get()));
    SizeRunResults(doc.get());
    ASSERT_EQ(kLimit, doc->m_Results.GetCapacity()) << "the lap's estimate needs more";
    long guard = 0;
    while (SimStep() && ++guard < 4000000) {
    }
    EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus);
    EXPECT_EQ(RUN_RESULTS_LOST, g_RunFailure) << GetRunFailureText(g_RunFailure);
    CResults taken;
    doc->HandResultsTo(taken);
    EXPECT_FALSE(taken.IsLapFinished());
    EXPECT_EQ(0, taken.count);
    EXPECT_EQ(0.0f, taken.LapSummary.lapTime);
    EXPECT_EQ(0.0f, taken.LapSummary.topSpeed);
}
