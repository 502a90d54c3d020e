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
// The attempts a plan looks at, planned or not: a chain of coarse steps back through braked records is
// looked along this far.
const int kMaxVisited = 128;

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

// Whether the records from `start` up to the last attempt's start (p.previous) hold full braking. The
// current attempt from `current` has set its own records to braking: theirs are the saved controls.
bool BrakedThrough(const CRunContext& run, const CSearchPosition& p, int start, int current)
{
    const CAI& ai = run.AI;
    int k = 0;
    for (int i = start; i != p.previous; i = sim_records::Next(i), ++k) {
        const bool saved = start == current && k < run.SearchStep;
        const float throttle = saved ? ai.m_SavedControls[k].value[0] : ai.m_StepLog[i].throttle;
        const float brake = saved ? ai.m_SavedControls[k].value[1] : ai.m_StepLog[i].brake;
        if (throttle != 0.0f || brake != 1.0f)
            return false;
    }
    return true;
}

// What is known of the attempt at `node` before it runs; `coversDeferred` as TakesOverAtStart gives it.
CAttemptForecast Forecast(const CRunContext& run, const Planned& node, int current, bool& coversDeferred)
{
    CAttemptForecast forecast{false, false};
    coversDeferred = false;
    const CSearchPosition& p = node.position;
    if (p.step == 1)
        forecast.takesOver = TakesOverAtStart(run, node.start, node.last, &coversDeferred);
    else if (AtCoarseStep(p) && p.previous != node.start)
        forecast.brakedThrough = BrakedThrough(run, p, node.start, current);
    return forecast;
}

// A coarse step back through braked records gets to the last attempt's start standing as that attempt
// began, and the search takes its failure over there: the replay is of no use past it.
CPlannedReplay ReplayOf(const CRunContext& run, const Planned& node, const CAttemptForecast& forecast)
{
    const CAI& ai = run.AI;
    CPlannedReplay replay{node.start, node.last, &ai.m_StepLog[node.start]};
    const int stop = node.position.previous;
    if (forecast.brakedThrough && ai.m_StepLog[stop].valid == 1) {
        replay.stopAt = stop;
        replay.stopAs = &ai.m_StepLog[stop];
    }
    return replay;
}

// The search's possible attempts, the likeliest first.
class CAttemptTree {
public:
    CAttemptTree(const CRunContext& run, const CPassRates& rates) : m_Run(run), m_Rates(rates) {}
    // Adds the attempts after `node` passes and after it fails.
    void Expand(const Planned& node, const CAttemptForecast& forecast);
    bool Empty() const { return m_Count == 0; }
    Planned TakeLikeliest();

private:
    void Add(const Planned& node)
    {
        if (m_Count < kMaxOpen && node.likelihood >= kLeastLikelihood)
            m_Open[m_Count++] = node;
    }
    const CRunContext& m_Run;
    const CPassRates& m_Rates;
    Planned m_Open[kMaxOpen];
    int m_Count = 0;
};

void CAttemptTree::Expand(const Planned& node, const CAttemptForecast& forecast)
{
    const float pass = m_Rates.Of(AttemptKindOf(node.position, forecast));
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

// Replays with their likelihoods, in the order they were added.
struct CPlanList {
    CPlannedReplay replays[kMaxPlanned];
    float likelihoods[kMaxPlanned];
    int n = 0;

    bool Full() const { return n == kMaxPlanned; }
    bool Holds(int start) const
    {
        return std::any_of(replays, replays + n, [start](const CPlannedReplay& r) { return r.start == start; });
    }
    void Add(const CPlannedReplay& replay, float likelihood)
    {
        if (Full())
            return;
        replays[n] = replay;
        likelihoods[n++] = likelihood;
    }
    // Puts the replay after the first and after those as likely or likelier that follow it; the last one
    // falls out of a full list.
    void Rank(const CPlannedReplay& replay, float likelihood)
    {
        int k = 1;
        while (k < n && likelihoods[k] >= likelihood)
            ++k;
        if (k >= kMaxPlanned)
            return;
        n = std::min(n + 1, kMaxPlanned);
        for (int j = n - 1; j > k; --j) {
            replays[j] = replays[j - 1];
            likelihoods[j] = likelihoods[j - 1];
        }
        replays[k] = replay;
        likelihoods[k] = likelihood;
    }
};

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

void LearnAttemptOutcome(CRunContext& run, bool passed)
{
    CSpeculation* const speculation = run.Speculation.get();
    if (!speculation || speculation->Workers() == 0 || speculation->plannedKind < 0)
        return;
    speculation->passRates.Learn(speculation->plannedKind, passed);
    speculation->plannedKind = -1;
}

int SpeculationThreads(const CRunContext& run) { return run.Speculation ? run.Speculation->Workers() : 0; }

void SpeculateAttempts(CRunContext& run, const CSearchPosition& p, int start)
{
    CSpeculation* const speculation = run.Speculation.get();
    if (!speculation || speculation->Workers() == 0)
        return;
    // However few the workers, a replay under way stays as long as the search may still need it: the plan
    // holds kMaxPlanned replays.
    const Planned current{p, start, run.SearchRecord, 1.0f};
    // How likely an attempt to come takes an outcome over whose records left for later cover those left
    // for later now: these are then never written from their own braking.
    bool covers = false;
    const CAttemptForecast now = Forecast(run, current, start, covers);
    speculation->plannedKind = AttemptKindOf(p, now);
    // A coarse step back through braked records replays ten records and is as sure as the chain it belongs
    // to: the plan made at an earlier step of the chain holds the steps after it, and planning again at
    // every step would cost the search about as much as taking the step over.
    if (speculation->plannedKind != ATTEMPT_COARSE_BRAKED)
        speculation->chainSteps = 0;
    else if (speculation->chainSteps++ % kChainPlanEvery != 0)
        return;
    CAttemptTree tree(run, speculation->passRates);
    tree.Expand(current, now);
    float coveredLater = covers ? 1.0f : 0.0f;
    CPlanList plan;
    plan.Add(CPlannedReplay{start, run.SearchRecord, &run.AI.m_StepLog[start]}, 1.0f);
    // Coarse steps back through braked records replay ten records each and are as sure as the chain they
    // form; the step that leaves them replays a whole braking zone. It goes before all but the first few of
    // the chain (one for each worker, and those up to the chain's next plan), which follow it as far as the
    // plan holds them.
    CPlanList later;
    int braked = 0, visited = 0;
    while (!tree.Empty() && !plan.Full() && ++visited <= kMaxVisited) {
        const Planned node = tree.TakeLikeliest();
        if (!CanReplayFrom(run, node.start) || plan.Holds(node.start) || later.Holds(node.start))
            continue;
        const CAttemptForecast forecast = Forecast(run, node, start, covers);
        if (covers)
            coveredLater = std::max(coveredLater, node.likelihood);
        tree.Expand(node, forecast);
        // An attempt that begins by taking over an earlier one's outcome needs no replay.
        if (forecast.takesOver)
            continue;
        const CPlannedReplay replay = ReplayOf(run, node, forecast);
        if (forecast.brakedThrough && braked++ >= speculation->Workers() + kChainPlanEvery)
            later.Add(replay, node.likelihood);
        else
            plan.Add(replay, node.likelihood);
    }
    for (int k = 0; k < later.n; ++k)
        plan.Add(later.replays[k], later.likelihoods[k]);
    // Records left for later are written by braking again from the state they were left in, unless a later
    // take-over covers them.
    const CAttemptMemory& attempts = run.Attempts;
    if (attempts.deferred.set && 1.0f - coveredLater >= kLeastLikelihood)
        plan.Rank(CPlannedReplay{attempts.deferred.start, attempts.deferred.last, &attempts.deferredFrom},
                  1.0f - coveredLater);
    speculation->Plan(run, plan.replays, plan.n, false);
}
