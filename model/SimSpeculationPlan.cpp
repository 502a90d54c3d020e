// Which attempts the run's workers replay ahead of the lap search, and the workers' lifetime.
#include "RunContext.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimRecords.h"
#include "SimBrakeSearch.h"
#include "SimSpeculation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using sim_records::kRecords;
// How likely a failure follows a few records after the search ends: in a run of such failures, the next
// one's estimate lands within this one's braking and its candidate is the record before it.
const float kNextFailureLikelihood = 0.85f;
// How far past the failing record of the failure before a replay for the next failure may brake: such
// failures mostly come one to five records apart.
const int kNextFailureReach = 12;
// Attempts less likely than this are not replayed ahead.
const float kLeastLikelihood = 0.1f;
const int kMaxPlanned = kSlotsPerWorker * kMaxRunThreads;
const int kMaxOpen = 2 * kMaxPlanned + 2;

// An attempt the search may make: its start, its last record and where the search stands once it is
// chosen.
struct Planned {
    CSearchPosition position;
    int start;
    int last;
    float likelihood;
};

bool CanReplayFrom(const CRunContext& run, int start)
{
    return start >= 0 && run.AI.m_StepLog[start].valid == 1 && !IsRecordDeferred(run, start);
}

// The search's possible attempts, the likeliest first.
class CAttemptTree {
public:
    explicit CAttemptTree(const CRunContext& run) : m_Run(run) {}
    // Adds the attempts after `node` passes and after it fails.
    void Expand(const Planned& node);
    bool Empty() const { return m_Count == 0; }
    Planned TakeLikeliest();

private:
    void Add(const Planned& node)
    {
        if (m_Count < kMaxOpen && node.likelihood >= kLeastLikelihood)
            m_Open[m_Count++] = node;
    }
    const CRunContext& m_Run;
    Planned m_Open[kMaxOpen];
    int m_Count = 0;
};

void CAttemptTree::Expand(const Planned& node)
{
    const float pass = PassLikelihood(node.position);
    for (int outcome = 0; outcome < 2; ++outcome) {
        const bool passed = outcome == 0;
        const float likelihood = node.likelihood * (passed ? pass : 1.0f - pass);
        CSearchPosition p = node.position;
        int failure = 0;
        if (AfterAttempt(m_Run, p, node.start, p.step, passed)) {
            const int start = ChooseAttempt(m_Run, p, failure);
            if (start >= 0)
                Add(Planned{p, start, node.last, likelihood});
            continue;
        }
        // The search ends here: the next failure's search begins at the record before this braking start.
        CSearchPosition next;
        if (!FirstAttemptPosition(m_Run, StepBack(m_Run, node.start, 1), next))
            continue;
        const int start = ChooseAttempt(m_Run, next, failure);
        if (start >= 0)
            Add(Planned{next, start, (node.last + kNextFailureReach) % kRecords, likelihood * kNextFailureLikelihood});
    }
}

Planned CAttemptTree::TakeLikeliest()
{
    Planned* best = std::max_element(m_Open, m_Open + m_Count, [](const Planned& a, const Planned& b) {
        return a.likelihood < b.likelihood;
    });
    const Planned node = *best;
    *best = m_Open[--m_Count];
    return node;
}

}  // namespace

void StartSpeculation(CRunContext& run, const CRunDocument& doc)
{
    EndSpeculation(run);
    const int workers = std::min(doc.m_RunThreads, kMaxRunThreads) - 1;
    if (workers < 1)
        return;
    if (!run.Speculation || run.Speculation->Capacity() != workers)
        run.Speculation.reset(new CSpeculation(run.StopRun, workers));
    run.Speculation->Start(doc);
}

void EndSpeculation(CRunContext& run)
{
    if (!run.Speculation || run.Speculation->Workers() == 0)
        return;
    run.SpeculationCounters.workerRecords += run.Speculation->Stop();
}

int SpeculationThreads(const CRunContext& run) { return run.Speculation ? run.Speculation->Workers() : 0; }

void SpeculateAttempts(CRunContext& run, const CSearchPosition& p, int start)
{
    CSpeculation* const speculation = run.Speculation.get();
    if (!speculation || speculation->Workers() == 0)
        return;
    // However few the workers, a replay under way stays as long as the search may still need it.
    const int planned = kMaxPlanned;
    CAttemptTree tree(run);
    const Planned current{p, start, run.SearchRecord, 1.0f};
    tree.Expand(current);
    CPlannedReplay plan[kMaxPlanned + 1];
    int n = 0;
    plan[n++] = CPlannedReplay{start, run.SearchRecord, &run.AI.m_StepLog[start]};
    // Records left for later are written by braking again from the state they were left in (unless a later
    // attempt's records cover them first): after the likeliest attempt, which a single worker replays first.
    const CAttemptMemory& attempts = run.Attempts;
    bool settle = attempts.deferred.set;
    const CPlannedReplay settling{attempts.deferred.start, attempts.deferred.last, &attempts.deferredFrom};
    while (!tree.Empty() && n < planned) {
        const Planned node = tree.TakeLikeliest();
        if (settle && n > 1) {
            plan[n++] = settling;
            settle = false;
            if (n == planned)
                break;
        }
        if (!CanReplayFrom(run, node.start) ||
            std::find_if(plan, plan + n, [&node](const CPlannedReplay& r) { return r.start == node.start; }) != plan + n)
            continue;
        tree.Expand(node);
        // An attempt that begins by taking over an earlier one's outcome needs no replay.
        if (node.position.step == 1 && TakesOverAtStart(run, node.start, node.last))
            continue;
        plan[n++] = CPlannedReplay{node.start, node.last, &run.AI.m_StepLog[node.start]};
    }
    if (settle && n < planned)
        plan[n++] = settling;
    speculation->Plan(run, plan, n, false);
}
