// Both laprun cars, two laps on every built-in track. Each run must end: it finishes with a lap of finite
// time in the car's plausible range, or fails cleanly with its reason, or reaches the wall of records
// the table allows a run (every record run, forward and replayed) and is stopped there.
// Whatever the end, the search must never stall: its front record moves on within a bounded number of
// transitions. Every run prints one line (car, track, end, lap time, failure, work, seconds) for the log.
//
// A program of its own, sharded by CTest (GTEST_TOTAL_SHARDS / GTEST_SHARD_INDEX), built only in a host
// build without the sanitizers.
#include "AI.h"
#include "BuiltinTracks.h"
#include "Presets.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records a run may take, forward and replayed, before the table stops it: enough for most circuits'
// two laps while the whole table stays within a few minutes on two cores. CORVANE_LAPRUN_RECORD_WALL
// sets another wall; 0 runs every run to its end.
const long kDefaultRecordWall = 4000000;

long RecordWall()
{
    const char* text = std::getenv("CORVANE_LAPRUN_RECORD_WALL");
    if (!text || !*text)
        return kDefaultRecordWall;
    const long wall = std::atol(text);
    return wall > 0 ? wall : -1;
}
// One failure takes at most 3000 braking attempts at the coarse step and a few to bisect: a front record
// that has not moved on after this many transitions is a stalled search.
const long kStallTransitions = 10000;

struct TableCar {
    const char* name;
    CRunPresetIds ids;
    float minMph, maxMph;  // plausible average speed of a finished timed lap
};

CRunPresetIds Rows(int vehicle, int engine, int transmission, int suspension)
{
    CRunPresetIds ids;
    ids.vehicle = vehicle;
    ids.engine = engine;
    ids.transmission = transmission;
    ids.suspension = suspension;
    return ids;
}

const TableCar kCars[] = {
    {"F1", Rows(33578, 33474, 33640, 33963), 60.0f, 200.0f},
    {"CRX", Rows(33563, 33458, 33625, 33951), 35.0f, 120.0f},
};

struct TableRun {
    const TableCar* car;
    const char* track;
};

std::vector<TableRun> AllRuns()
{
    std::vector<TableRun> runs;
    // The built-in tracks in menu order.
    for (int id = PRESET_TRACK_FIRST; id < PRESET_TRACK_CUSTOM; ++id)
        for (const TableCar& car : kCars)
            runs.push_back({&car, GetTrackPresetFile(*FindComponentPreset(id))});
    return runs;
}

class LapRunTable : public testing::TestWithParam<TableRun> {};

}  // namespace

TEST_P(LapRunTable, EndsWithAFiniteLapOrACleanFailure)
{
    const TableRun& run = GetParam();
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, run.car->ids, BuiltinTrackPath(run.track).c_str()));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SimInit(doc.get())) << GetRunFailureText(g_RunFailure);
    SizeRunResults(doc.get());
    const long wall = RecordWall();
    long transitions = 0, sinceFront = 0;
    bool stalled = false, walled = false;
    for (;;) {
        const int front = g_SearchRecord;
        ++transitions;
        const int more = SimStep();
        sinceFront = g_SearchRecord == front ? sinceFront + 1 : 0;
        if (!more)
            break;
        if (sinceFront > kStallTransitions) {
            stalled = true;
            break;
        }
        if (wall > 0 && g_RunRecordCount > wall) {
            walled = true;
            g_StopRun = 1;
            EXPECT_EQ(0, SimStep());
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const CSituation& s = g_AI.s;
    const float lap = s.bestlap_time;
    const char* end = s.Done ? "FINISHED" : walled ? "STOPPED AT THE WALL" : GetRunStatusText(g_RunStatus);
    std::printf("laprun table: car=%s track=%s end=%s lap_s=%.3f avg_mph=%.1f distance_ft=%.0f failure=\"%s\" "
                "transitions=%ld records=%ld seconds=%.1f\n",
                run.car->name, run.track, end, lap, s.Done ? doc->m_Track.m_Length / lap * kMphPerFtPerSec : 0.0f,
                s.distance, walled ? "" : GetRunFailureText(g_RunFailure), transitions, g_RunRecordCount, seconds);
    std::fflush(stdout);

    ASSERT_FALSE(stalled) << "the front record stood at " << g_SearchRecord << " for " << kStallTransitions
                          << " transitions";
    if (s.Done) {
        EXPECT_EQ(RUN_OK, g_RunFailure);
        EXPECT_EQ(2, s.Laps);
        ASSERT_TRUE(std::isfinite(lap) && lap > 0.0f) << lap;
        const float mph = doc->m_Track.m_Length / lap * kMphPerFtPerSec;
        EXPECT_GE(mph, run.car->minMph) << "lap " << lap << " s";
        EXPECT_LE(mph, run.car->maxMph) << "lap " << lap << " s";
    } else if (walled) {
        EXPECT_EQ(RUN_STOPPED, g_RunFailure);
        EXPECT_LT(s.Laps, 2);
    } else {
        // A clean failure: the run says it failed, and why.
        EXPECT_EQ(STATUS_RUN_FAILED, g_RunStatus);
        EXPECT_NE(RUN_OK, g_RunFailure);
        EXPECT_STRNE("", GetRunFailureText(g_RunFailure));
        EXPECT_LT(s.Laps, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(BothCarsEveryTrack, LapRunTable, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<TableRun>& info) {
                             const std::string track(info.param.track);
                             return std::string(info.param.car->name) + "_" + track.substr(0, track.find('.'));
                         });
