// Which attempts the run's workers replay ahead of the lap search, and the workers' lifetime.
#include "RunContext.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimRecords.h"
#include "SimBrakeSearch.h"
#include "SimSpeculation.h"

#include <algorithm>

namespace {

using sim_records::kRecords;
// In a run of failures a few records apart, the next failure's candidate is the record before this
// failure's braking start and its first attempt goes eleven records further back.
const int kNextFailureBack = 12;
const float kNextFailureLikelihood = 0.7f;
// How far past this failure's record a replay for the next failure may brake.
const int kNextFailureReach = 64;
const int kMaxPlanned = 2 * kMaxRunThreads + 2;

// An attempt the search may make: its start, its step and where the search stands once it is chosen.
struct Planned {
    CSearchPosition position;
    int start;
    int last;
    float likelihood;
    bool expand;  // whether the attempts after it are planned too
};

bool CanReplayFrom(const CRunContext& run, int start)
{
    return start >= 0 && run.AI.m_StepLog[start].valid == 1 && !IsRecordDeferred(run, start);
}

// The attempts after `node` passes and after it fails, appended to `open`.
void Expand(const CRunContext& run, const Planned& node, Planned* open, int& count)
{
    const float pass = PassLikelihood(node.position);
    for (int outcome = 0; outcome < 2 && count + 1 < kMaxPlanned; ++outcome) {
        const bool passed = outcome == 0;
        const float likelihood = node.likelihood * (passed ? pass : 1.0f - pass);
        CSearchPosition p = node.position;
        if (!AfterAttempt(run, p, node.start, p.step, passed)) {
            const int next = StepBack(run, node.start, kNextFailureBack);
            open[count++] = Planned{p, next, (run.SearchRecord + kNextFailureReach) % kRecords,
                                    likelihood * kNextFailureLikelihood, false};
            continue;
        }
        int failure = 0;
        const int start = ChooseAttempt(run, p, failure);
        if (start >= 0)
            open[count++] = Planned{p, start, run.SearchRecord, likelihood, true};
    }
}

}  // namespace

void StartSpeculation(CRunContext& run, const CRunDocument& doc)
{
    EndSpeculation(run);
    const int threads = std::min(doc.m_RunThreads, kMaxRunThreads);
    if (threads > 1)
        run.Speculation.reset(new CSpeculation(run, doc, threads - 1));
}

void EndSpeculation(CRunContext& run) { run.Speculation.reset(); }

int SpeculationThreads(const CRunContext& run) { return run.Speculation ? run.Speculation->Workers() : 0; }

void SpeculateAttempts(CRunContext& run, const CSearchPosition& p, int start)
{
    CSpeculation* const speculation = run.Speculation.get();
    if (!speculation)
        return;
    Planned open[kMaxPlanned];
    int count = 0;
    Expand(run, Planned{p, start, run.SearchRecord, 1.0f, true}, open, count);
    Planned chosen[kMaxPlanned];
    int starts[kMaxPlanned];
    int n = 0;
    starts[n++] = start;
    while (count > 0 && n <= speculation->Workers()) {
        Planned* best = std::max_element(open, open + count, [](const Planned& a, const Planned& b) {
            return a.likelihood < b.likelihood;
        });
        const Planned node = *best;
        *best = open[--count];
        if (!CanReplayFrom(run, node.start) || std::find(starts, starts + n, node.start) != starts + n)
            continue;
        chosen[n - 1] = node;
        starts[n++] = node.start;
        if (node.expand)
            Expand(run, node, open, count);
    }
    speculation->DropExcept(run, starts, n);
    for (int k = 0; k + 1 < n; ++k)
        if (!speculation->Has(run, chosen[k].start, chosen[k].last))
            speculation->Launch(run, chosen[k].start, chosen[k].last);
}
