// Both laprun cars, two laps on every built-in track: each run must end, within a bounded number of
// search transitions, either with a finished lap of finite time or with a clean failure status and its
// reason. Finished laps must lie in the car's plausible range. Every run prints one line (car, track,
// status, lap time, failure reason, transitions, seconds) for the log.
//
// A program of its own, sharded by CTest (GTEST_TOTAL_SHARDS / GTEST_SHARD_INDEX): too slow for the
// sanitizer build, where it is not built.
#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const float kMphPerFtPerSec = 0.6818182f;
// The search's transitions are bounded: the longest run today takes about 240,000. A run still going
// after this many has stopped making progress.
const long kTransitionWall = 2000000;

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

// The 41 built-in tracks in menu order.
const char* const kTracks[] = {
    "Phoenix.TK",      "IndianapolisMotorSpeedway.TK", "IndianapolisGrandPrix.TK", "Loudon.TK",
    "WatkinsGlen.TK",  "MidOhio.TK",     "Portland.TK",   "Nazareth.TK",    "Pocono.TK",
    "Michigan.TK",     "Milwaukee.TK",   "RoadAmerica.TK", "Buenos.TK",     "Adelaide.TK",
    "AlbertPark.TK",   "Austria.TK",     "Spa.TK",        "Brazil.TK",      "Montreal.TK",
    "Tremblant.TK",    "Mosport.TK",     "Toronto.TK",    "AalBorg.TK",     "BrandsHatch.TK",
    "CastleCombes.TK", "Donington.TK",   "Silverstone.TK", "MagnyCours.TK", "Hockenheim.TK",
    "Nurburgring.TK",  "Zandvoort.TK",   "Hungary.TK",    "Fiorano.TK",     "Imola.TK",
    "Monza.TK",        "Suzuka.TK",      "Sepang.TK",     "Monaco.TK",      "Estoril.TK",
    "Barcelona.TK",    "Jerez.TK",
};

struct TableRun {
    const TableCar* car;
    const char* track;
};

std::vector<TableRun> AllRuns()
{
    std::vector<TableRun> runs;
    for (const char* track : kTracks)
        for (const TableCar& car : kCars)
            runs.push_back({&car, track});
    return runs;
}

std::string TrackPath(const char* file)
{
    const char* dir = std::getenv("CORVANE_TRACKS_DIR");
    return std::string(dir ? dir : "res/tracks/DEFTRACKS") + "/" + file;
}

class LapRunTable : public testing::TestWithParam<TableRun> {};

}  // namespace

TEST_P(LapRunTable, EndsWithAFiniteLapOrACleanFailure)
{
    const TableRun& run = GetParam();
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    ASSERT_EQ(0, ApplyRunPresets(*doc, run.car->ids, TrackPath(run.track).c_str()));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SimInit(doc.get())) << GetRunFailureText(g_RunFailure);
    SizeRunResults(doc.get());
    long transitions = 0;
    bool ended = false;
    while (transitions < kTransitionWall) {
        ++transitions;
        if (!SimStep()) {
            ended = true;
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const CSituation& s = g_AI.s;
    const float lap = s.bestlap_time;
    std::printf("laprun table: car=%s track=%s status=%s lap_s=%.3f avg_mph=%.1f failure=\"%s\" transitions=%ld "
                "seconds=%.1f\n",
                run.car->name, run.track, s.Done ? "FINISHED" : GetRunStatusText(g_RunStatus), lap,
                s.Done ? doc->m_Track.m_Length / lap * kMphPerFtPerSec : 0.0f, GetRunFailureText(g_RunFailure),
                transitions, seconds);
    std::fflush(stdout);

    ASSERT_TRUE(ended) << "still running after " << kTransitionWall << " transitions";
    if (s.Done) {
        EXPECT_EQ(RUN_OK, g_RunFailure);
        EXPECT_EQ(2, s.Laps);
        ASSERT_TRUE(std::isfinite(lap) && lap > 0.0f) << lap;
        const float mph = doc->m_Track.m_Length / lap * kMphPerFtPerSec;
        EXPECT_GE(mph, run.car->minMph) << "lap " << lap << " s";
        EXPECT_LE(mph, run.car->maxMph) << "lap " << lap << " s";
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
