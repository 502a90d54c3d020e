// laprun_bench [track file] [vehicle row] [engine row] [transmission row] [suspension row]: runs two laps
// and prints one line of figures. Rows are preset command ids; by default the Formula 1 rows.
#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
const int kRecordsInRing = 30000;
}

int main(int argc, char** argv)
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
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    const BOOL ok = SimInit(doc.get());
    if (ok)
        SizeRunResults(doc.get());
    const auto t1 = Clock::now();
    long transitions = 0, forward = 0;
    // The search's work: failures by status, failures within 5 records of the previous one, braking
    // attempts and the records each attempt spans (its replay stops early at a failing record).
    long failures[16] = {}, repeats = 0, attempts = 0, span = 0;
    int lastFailure = -1000000;
    if (ok)
        for (;;) {
            forward += g_SearchState == SEARCH_NEXT;
            ++transitions;
            const int state = g_SearchState;
            const int more = SimStep();
            if (state == SEARCH_RUN && g_SearchState == SEARCH_ESTIMATE) {
                ++failures[g_RunStatus & 15];
                repeats += (g_SearchRecord - lastFailure + kRecordsInRing) % kRecordsInRing <= 5;
                lastFailure = g_SearchRecord;
            }
            if (state == SEARCH_BRAKE_POINT) {
                ++attempts;
                span += (g_SearchRecord - g_SearchCandidate + kRecordsInRing) % kRecordsInRing + 1;
            }
            if (!more)
                break;
        }
    const auto t2 = Clock::now();
    const double lineMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const double wall = std::chrono::duration<double>(t2 - t0).count();
    const double sim = static_cast<double>(forward + 1) * 2.0 * g_TimeStep;
    // Physics steps, forward and replayed: two a record.
    const long steps = 2 * g_RunRecordCount;
    std::printf("track=%s car=%d lap_s=%.3f sim_s=%.2f steps=%ld line_ms=%.1f wall_s=%.3f steps_per_s=%.0f "
                "ratio=%.1f status=%s failure=\"%s\" ",
                track, ids.vehicle, g_AI.s.bestlap_time, sim, steps, lineMs, wall, steps / wall, sim / wall,
                GetRunStatusText(g_RunStatus), GetRunFailureText(g_RunFailure));
    std::printf("fail_roll=%ld fail_oversteer=%ld fail_yaw=%ld fail_understeer=%ld fail_repeats=%ld attempts=%ld "
                "attempt_span=%ld transitions=%ld\n",
                failures[STATUS_EXCESSIVE_ROLL], failures[STATUS_OVERSTEER], failures[STATUS_EXCESSIVE_YAW],
                failures[STATUS_UNDERSTEER], repeats, attempts, span, transitions);
    return g_AI.s.Done ? 0 : 2;
}
