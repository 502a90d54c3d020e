// laprun_bench [--threads N] [track file] [vehicle row] [engine row] [transmission row] [suspension row]:
// runs two laps and prints one line of figures. Rows are preset command ids; by default the Formula 1 rows.
// laprun_bench [--threads N] [--best K] --table [f1|street|all] [track name]: the table of both cars on the
// benchmark's circuits, one line a run, each run on one thread and on N (by default the machine's cores less
// one); with --best each of the two is run K times, alternating, and the fastest of each counts.
#include "../BenchCars.h"
#include "../BenchDigest.h"
#include "AI.h"
#include "RunContext.h"
#include "RunDocument.h"
#include "SimSpeculation.h"
#include "SimTest.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <time.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kRecordsInRing = 30000;

// What one run did: its lap, times and the search's work.
struct RunFigures {
    bool started = false;
    double setupMs = 0.0, wall = 0.0, sim = 0.0;
    double cpu = 0.0;  // s of processor time: less moved by other programs on the core than the wall time
    double loopCpu = 0.0;  // s of processor time from the first transition of the search to the last
    double searchCpu = 0.0;  // s of the search's own thread's processor time: what bounds the run's wall time
    long steps = 0, simulatedSteps = 0;
    long transitions = 0, failures[16] = {}, repeats = 0, attempts = 0, span = 0;
    // Records from each failure's final braking start through its failing record: what the run replays if
    // every failure replays its braking zone once and nothing more.
    long zoneSpan = 0;
    std::uint64_t digest = 0;  // of the results, the lap and the counters: runs on other thread counts compare it
    // Wall time of the search's attempts and of its other transitions (forward records, estimates).
    double attemptWall = 0.0, otherWall = 0.0;
    long records = 0;  // records run, forward and replayed
    long taken = 0;    // of those, records taken from workers' replays
    CSpeculationCounters work;
    bool finished = false;  // the run drove its laps
    float bestLap = 0.0f;   // s
};

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

RunFigures Run(CRunDocument* doc, int threads)
{
    RunFigures f;
    doc->m_RunThreads = threads;
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    const std::clock_t c0 = std::clock();
    const double s0 = ThreadCpuSeconds();
    f.started = SimInit(doc) != FALSE;
    if (f.started)
        SizeRunResults(doc);
    const auto t1 = Clock::now();
    const std::clock_t c1 = std::clock();
    long forward = 0;
    int lastFailure = -1000000;
    while (f.started) {
        forward += g_SearchState == SEARCH_NEXT;
        ++f.transitions;
        const int state = g_SearchState;
        const auto ts = Clock::now();
        const int more = SimStep();
        (state == SEARCH_BRAKE_POINT ? f.attemptWall : f.otherWall) +=
            std::chrono::duration<double>(Clock::now() - ts).count();
        if (state == SEARCH_RUN && g_SearchState == SEARCH_ESTIMATE) {
            ++f.failures[g_RunStatus & 15];
            f.repeats += (g_SearchRecord - lastFailure + kRecordsInRing) % kRecordsInRing <= 5;
            lastFailure = g_SearchRecord;
        }
        if (state == SEARCH_BRAKE_POINT && g_SearchState == SEARCH_NEXT)
            f.zoneSpan += (g_SearchRecord - g_SearchCandidate + kRecordsInRing) % kRecordsInRing + 1;
        if (state == SEARCH_BRAKE_POINT) {
            ++f.attempts;
            f.span += (g_SearchRecord - g_SearchCandidate + kRecordsInRing) % kRecordsInRing + 1;
        }
        if (!more)
            break;
    }
    const auto t2 = Clock::now();
    const std::clock_t c2 = std::clock();
    f.searchCpu = ThreadCpuSeconds() - s0;
    f.cpu = static_cast<double>(c2 - c0) / CLOCKS_PER_SEC;
    f.loopCpu = static_cast<double>(c2 - c1) / CLOCKS_PER_SEC;
    f.setupMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    f.wall = std::chrono::duration<double>(t2 - t0).count();
    // Two physics steps a record: those driven forward (the record being run included) against all run.
    f.simulatedSteps = 2 * (forward + 1);
    f.sim = static_cast<double>(f.simulatedSteps) * g_TimeStep;
    f.steps = 2 * g_RunRecordCount;
    f.digest = RunDigest(*doc);
    f.records = g_RunRecordCount;
    f.taken = DefaultRun().RunTakenCount;
    f.finished = g_AI.s.Done != 0;
    f.bestLap = g_AI.s.bestlap_time;
    f.work = DefaultRun().SpeculationCounters;
    return f;
}

// How the search and the workers shared the run: attempts taken whole from workers' replays, partly and
// not at all, with their wall times; records the search ran in attempts, took, ran again for records left
// for later; the workers' records and those thrown away; the search's time in attempts and elsewhere.
void PrintShare(const RunFigures& f)
{
    const CSpeculationCounters& w = f.work;
    std::printf("attempts_taken=%ld attempts_shared=%ld attempts_own=%ld caught_up=%ld taken_ms=%.1f shared_ms=%.1f "
                "own_ms=%.1f records_own=%ld records_taken=%ld records_settled=%ld settled_taken=%ld "
                "launches=%ld worker_records=%ld worker_thrown=%ld attempt_wall_s=%.3f other_wall_s=%.3f",
                w.attemptsTaken, w.attemptsShared, w.attemptsOwn, w.caughtUp, 1000.0 * w.attemptSeconds[0],
                1000.0 * w.attemptSeconds[1], 1000.0 * w.attemptSeconds[2], w.recordsOwn, f.taken,
                w.recordsSettled, w.settledTaken, w.launches, w.workerRecords,
                w.workerRecords - f.taken, f.attemptWall, f.otherWall);
}

int RunOne(int argc, char** argv, int threads)
{
    const char* track = argc > 1 ? argv[1] : "res/tracks/DEFTRACKS/Monza.TK";
    CRunPresetIds ids;
    int* const rows[] = {&ids.vehicle, &ids.engine, &ids.transmission, &ids.suspension};
    for (int i = 2; i < argc && i < 6; ++i)
        *rows[i - 2] = std::atoi(argv[i]);
    std::unique_ptr<CRunDocument> doc(new CRunDocument);
    if (ApplyRunPresets(*doc, ids, track) != 0) {
        std::fprintf(stderr, "cannot read %s\n", track);
        return 1;
    }
    const RunFigures f = Run(doc.get(), threads);
    std::printf("threads=%d track=%s car=%d lap_s=%.3f sim_s=%.2f steps=%ld line_ms=%.1f wall_s=%.3f steps_per_s=%.0f "
                "ratio=%.1f run_cpu_s=%.3f outside_cpu_ms=%.1f status=%s failure=\"%s\" ",
                threads, track, ids.vehicle, g_AI.s.bestlap_time, f.sim, f.steps, f.setupMs, f.wall, f.steps / f.wall,
                f.sim / f.wall, f.cpu, 1000.0 * (static_cast<double>(std::clock()) / CLOCKS_PER_SEC - f.loopCpu),
                GetRunStatusText(g_RunStatus), GetRunFailureText(g_RunFailure));
    std::printf("fail_roll=%ld fail_oversteer=%ld fail_yaw=%ld fail_understeer=%ld fail_repeats=%ld attempts=%ld "
                "attempt_span=%ld transitions=%ld ",
                f.failures[STATUS_EXCESSIVE_ROLL], f.failures[STATUS_OVERSTEER], f.failures[STATUS_EXCESSIVE_YAW],
                f.failures[STATUS_UNDERSTEER], f.repeats, f.attempts, f.span, f.transitions);
    PrintShare(f);
    std::printf("\n");
    return g_AI.s.Done ? 0 : 2;
}

// The fastest of `runs` runs (by wall time) on one thread and on `threads`: other programs on the machine
// only ever slow a run down. The two alternate, so that a busy spell on the machine slows both alike.
// Returns the median of the speedups of the pairs run one after the other: a spell that slows the machine
// for longer than a pair takes moves it less than it moves the fastest runs, which may come from spells
// apart.
double Fastest(CRunDocument* doc, int threads, int runs, RunFigures& one, RunFigures& many)
{
    std::vector<double> speedups;
    for (int i = 0; i < runs; ++i) {
        const RunFigures f = Run(doc, 1);
        if (i == 0 || f.wall < one.wall)
            one = f;
        const RunFigures m = Run(doc, threads);
        if (i == 0 || m.wall < many.wall)
            many = m;
        speedups.push_back(f.wall / m.wall);
    }
    std::sort(speedups.begin(), speedups.end());
    const size_t n = speedups.size();
    return n % 2 ? speedups[n / 2] : 0.5 * (speedups[n / 2 - 1] + speedups[n / 2]);
}

int RunTable(int argc, char** argv, int threads, int best)
{
    const std::string carFilter = argc > 2 ? argv[2] : "all";
    const char* trackFilter = argc > 3 ? argv[3] : nullptr;
    const struct {
        const char* name;
        CRunPresetIds ids;
    } cars[] = {{"f1", CRunPresetIds()}, {"street", StreetCarRows()}};
    const char* const tracks[] = {"Monza", "Silverstone", "Spa", "Suzuka", "Barcelona", "Hungary", "Monaco",
                                  "Michigan"};
    int unfinished = 0;
    for (const auto& car : cars) {
        if (carFilter != "all" && carFilter != car.name)
            continue;
        for (const char* track : tracks) {
            if (trackFilter && std::strcmp(trackFilter, track) != 0)
                continue;
            const std::string path = std::string("res/tracks/DEFTRACKS/") + track + ".TK";
            std::unique_ptr<CRunDocument> doc(new CRunDocument);
            if (ApplyRunPresets(*doc, car.ids, path.c_str()) != 0) {
                std::fprintf(stderr, "cannot read %s\n", path.c_str());
                return 1;
            }
            RunFigures f, m;
            const double paired = Fastest(doc.get(), threads, best, f, m);
            unfinished += !f.finished;
            const float lap = f.bestLap;
            std::printf("car=%s track=%s lap_s=%.3f ratio=%.1f ratio_mt=%.1f threads=%d speedup=%.2f speedup_paired=%.2f same=%s "
                        "search_cpu_s=%.3f search_cpu_mt_s=%.3f cpu_ratio=%.1f replay=%.2f zone_replay=%.2f steps=%ld simulated_steps=%ld wall_s=%.3f "
                        "wall_mt_s=%.3f setup_ms=%.1f setup_mt_ms=%.1f failures=%ld fail_repeats=%ld attempts=%ld "
                        "status=%s%s",
                        car.name, track, lap, f.sim / f.wall, m.sim / m.wall, threads, f.wall / m.wall, paired,
                        f.digest == m.digest && f.steps == m.steps && f.attempts == m.attempts ? "yes" : "NO",
                        f.searchCpu, m.searchCpu,
                        f.cpu > 0.0 ? f.sim / f.cpu : 0.0,
                        static_cast<double>(f.steps) / static_cast<double>(f.simulatedSteps),
                        static_cast<double>(f.simulatedSteps + 2 * f.zoneSpan) / static_cast<double>(f.simulatedSteps),
                        f.steps, f.simulatedSteps, f.wall, m.wall, f.setupMs, m.setupMs,
                        f.failures[STATUS_EXCESSIVE_ROLL] + f.failures[STATUS_OVERSTEER] +
                            f.failures[STATUS_EXCESSIVE_YAW] + f.failures[STATUS_UNDERSTEER],
                        f.repeats, f.attempts, GetRunStatusText(g_RunStatus), " ");
            PrintShare(m);
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return unfinished ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    int threads = DefaultRunThreads();
    int best = 1;
    while (argc > 2 && (std::strcmp(argv[1], "--threads") == 0 || std::strcmp(argv[1], "--best") == 0)) {
        const int value = std::atoi(argv[2]);
        if (std::strcmp(argv[1], "--threads") == 0)
            threads = std::max(1, std::min(kMaxRunThreads, value));
        else
            best = std::max(1, std::min(9, value));
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    if (argc > 1 && std::strcmp(argv[1], "--table") == 0)
        return RunTable(argc, argv, threads, best);
    return RunOne(argc, argv, threads);
}
