// docrun_bench [--threads N] [document.cvn]: opens a vehicle document, runs its two laps on N threads (by
// default the document's run option) and prints one line of figures (the lap run's own, as laprun_bench
// gives them, and a digest of what the run left, the same for every thread count).
#include "../BenchDigest.h"
#include "AI.h"
#include "CorvaneDoc.h"
#include "DocumentRun.h"
#include "RunDocument.h"
#include "SimSpeculation.h"
#include "SimTest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    int threads = 0;
    if (argc > 2 && std::strcmp(argv[1], "--threads") == 0) {
        threads = std::max(1, std::min(kMaxRunThreads, std::atoi(argv[2])));
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    const char* path = argc > 1 ? argv[1] : "tests/fixtures/formula1_monaco.cvn";
    std::unique_ptr<CCorvaneDoc> doc(new CCorvaneDoc);
    ErrorCode code = 0;
    if (!doc->ReadFile(path) || !doc->ValidateDocument(&code)) {
        std::fprintf(stderr, "cannot run %s (code %d)\n", path, static_cast<int>(code));
        return 1;
    }
    doc->SetUnits(0);
    std::unique_ptr<CRunDocument> run(new CRunDocument);
    FillRunDocument(*doc, *run);
    if (threads > 0)
        run->m_RunThreads = threads;

    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    const BOOL ok = SimInit(run.get());
    if (ok)
        SizeRunResults(run.get());
    const auto t1 = Clock::now();
    long forward = 0;
    if (ok)
        for (;;) {
            forward += g_SearchState == SEARCH_NEXT;
            if (!SimStep())
                break;
        }
    const auto t2 = Clock::now();
    const double lineMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const double wall = std::chrono::duration<double>(t2 - t0).count();
    const double sim = static_cast<double>(forward + 1) * 2.0 * g_TimeStep;
    // Physics steps, forward and replayed: two a record.
    const long steps = 2 * g_RunRecordCount;
    std::printf("threads=%d track=%s car=%s lap_s=%.3f sim_s=%.2f steps=%ld line_ms=%.1f wall_s=%.3f "
                "steps_per_s=%.0f ratio=%.1f status=%s failure=\"%s\" digest=%016llx\n",
                run->m_RunThreads, doc->m_TrackType.GetText(), doc->m_VehicleType.GetText(),
                g_AI.s.bestlap_time, sim, steps, lineMs, wall, steps / wall, sim / wall,
                GetRunStatusText(g_RunStatus), GetRunFailureText(g_RunFailure),
                static_cast<unsigned long long>(RunDigest(*run)));
    return g_AI.s.Done ? 0 : 2;
}
