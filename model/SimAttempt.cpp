// Braking attempts of the lap search: the replay, and the outcomes it takes over from earlier attempts.
#include "SimAttempt.h"

#include "AI.h"
#include "RunDocument.h"
#include "SimTest.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

const int kRecords = AI_NUM_STEP_RECORDS;

inline int Next(int i) { return i + 1 >= kRecords ? 0 : i + 1; }

// Records from a to b in ring order.
inline int Distance(int a, int b) { return (b - a + kRecords) % kRecords; }

// What an attempt did: braking from `start` through `last`, the model as it stood at the start and as
// the attempt left it (after `last` when it passed, after the failing record otherwise).
struct CAttemptOutcome {
    int start;
    int last;
    int status;
    CStepRecord from;
    CStepRecord end;
};

// Outcomes of attempts, one slot per start record modulo the slot count.
const int kOutcomeSlots = 512;
std::unique_ptr<CAttemptOutcome[]> g_Outcomes;
std::unique_ptr<bool[]> g_OutcomeSet;

// The last attempt of the current failure, when it failed. The next attempt starts up to `step` records
// earlier; once the car reaches the last attempt's start standing exactly as it stood there, it drives
// the same records as that attempt did and ends as that one did. An attempt that snapshots its records
// takes over no other outcome: the records the last one ran hold the snapshots it gave them.
struct CFailedAttempt {
    bool set;
    int start;
    int step;
    bool keep;
};
CFailedAttempt g_FailedAttempt = {false, 0, 0, false};
CStepRecord g_Here;

// Records start+1 .. last, whose snapshots and samples an attempt at step 1 left for later; `from` is the
// model at `start` (its own snapshot may be renewed meanwhile). They were braked fully from `start`.
struct CDeferredRecords {
    bool set;
    int start;
    int last;
};
CDeferredRecords g_Deferred = {false, 0, 0};
CStepRecord g_DeferredFrom;
bool g_StepOneTakeOver = true;
// Within this distance (ft) of the start line, plus what four physics steps cover at the car's speed, a
// record could cross the line.
const float kSettleBeforeLine = 20.0f;
const float kSettleSteps = 4.0f;

bool SameModel(const CStepRecord& a, const CStepRecord& b)
{
    return std::memcmp(&a.snapshot, &b.snapshot, sizeof(CModelSnapshot)) == 0;
}

// Puts the model as `record` holds it, the whole situation included.
void TakeOver(const CStepRecord& record)
{
    g_AI.RestoreStepFrom(record);
    g_AI.s = record.snapshot.s;
}

bool AllocateOutcomes()
{
    if (!g_Outcomes) {
        g_Outcomes.reset(new (std::nothrow) CAttemptOutcome[kOutcomeSlots]);
        g_OutcomeSet.reset(new (std::nothrow) bool[kOutcomeSlots]());
        if (!g_Outcomes || !g_OutcomeSet) {
            g_Outcomes.reset();
            g_OutcomeSet.reset();
        }
    }
    return g_Outcomes != nullptr;
}

// The outcome of an earlier attempt from record i whose braking ends no later than `last`, or null.
const CAttemptOutcome* OutcomeFrom(int i, int last)
{
    if (!g_Outcomes || !g_OutcomeSet[i % kOutcomeSlots])
        return nullptr;
    const CAttemptOutcome& o = g_Outcomes[i % kOutcomeSlots];
    return o.start == i && Distance(i, o.last) <= Distance(i, last) ? &o : nullptr;
}

void RememberOutcome(const CBrakingAttempt& a, int status)
{
    if (!AllocateOutcomes())
        return;
    const CStepRecord& from = g_AI.m_StepLog[a.start];
    // A lap completed inside the attempt did the lap's bookkeeping: that is not repeated by taking over.
    if (g_AI.s.Laps != from.snapshot.s.Laps || status == STATUS_FINISHED)
        return;
    const int slot = a.start % kOutcomeSlots;
    CAttemptOutcome& o = g_Outcomes[slot];
    o.start = a.start;
    o.last = a.last;
    o.status = status;
    o.from = from;
    g_AI.SaveStepTo(o.end);
    g_OutcomeSet[slot] = true;
}

bool StandsAs(const CStepRecord& record)
{
    g_AI.SaveStepTo(g_Here);
    return SameModel(g_Here, record);
}

// Whether records a..b (ring order, both in range) lie within start..last of the deferred records.
bool Within(int first, int last, int a, int b)
{
    return Distance(first, a) <= Distance(first, last) && Distance(first, b) <= Distance(first, last) &&
           Distance(first, a) <= Distance(first, b);
}

// Leaves records start+1 .. o.last for later: the attempt from `start` takes over the passing outcome o.
// Records left earlier that the new ones cover are dropped (the new range writes them); others are written
// first.
void DeferRecords(int start, const CAttemptOutcome& o)
{
    if (g_Deferred.set && !Within(start, o.last, g_Deferred.start, g_Deferred.last))
        SettleDeferredRecords();
    g_Deferred = {true, start, o.last};
    g_DeferredFrom = o.from;
}

// An attempt at step 1 from `start` whose state there is that of a passing outcome of an earlier attempt
// from there braking no further than `last`: that outcome, or null.
const CAttemptOutcome* PassingOutcomeAtStart(int start, int last)
{
    if (!g_StepOneTakeOver)
        return nullptr;
    const CAttemptOutcome* o = OutcomeFrom(start, last);
    if (!o || o->status != STATUS_NO_PROBLEM || !SameModel(g_AI.m_StepLog[start], o->from))
        return nullptr;
    return o;
}

}  // namespace

bool IsRecordDeferred(int i)
{
    return g_Deferred.set && i != g_Deferred.start && Within(g_Deferred.start, g_Deferred.last, i, i);
}

void SettleDeferredRecords()
{
    if (!g_Deferred.set)
        return;
    const CDeferredRecords d = g_Deferred;
    g_Deferred.set = false;
    CAI& ai = g_AI;
    static CStepRecord now;
    ai.SaveStepTo(now);
    TakeOver(g_DeferredFrom);
    for (int i = d.start;; i = Next(i)) {
        // The records were braked fully when the attempt took its outcome over.
        CStepRecord& record = ai.m_StepLog[i];
        const float throttle = record.throttle, brake = record.brake;
        record.throttle = 0.0f;
        record.brake = 1.0f;
        if (i != d.start)
            ai.SaveStep(i);
        RunRecord(i);
        record.throttle = throttle;
        record.brake = brake;
        if (i == d.last)
            break;
    }
    TakeOver(now);
}

void SettleBeforeCrossing()
{
    if (!g_Deferred.set)
        return;
    const CAI& ai = g_AI;
    const float reach = kSettleBeforeLine + kSettleSteps * std::fabs(ai.m_BodyVel.x) * g_TimeStep;
    if (ai.m_pTrack && !(ai.m_pTrack->m_Length - ai.s.distance >= reach))
        SettleDeferredRecords();
}

void SetStepOneTakeOver(bool on) { g_StepOneTakeOver = on; }

int ReplayBrakingAttempt(const CBrakingAttempt& a)
{
    CAI& ai = g_AI;
    const CFailedAttempt last = g_FailedAttempt;
    const bool afterFailed = last.set && last.step == a.step && last.keep == a.keep &&
                             Distance(a.start, last.start) <= a.step;
    if (IsRecordDeferred(a.start))
        SettleDeferredRecords();
    ai.RestoreStep(a.start);
    int status = STATUS_NO_PROBLEM;
    for (int i = a.start;; i = Next(i)) {
        if (a.keep && i == a.start) {
            if (const CAttemptOutcome* o = PassingOutcomeAtStart(a.start, a.last)) {
                DeferRecords(a.start, *o);
                TakeOver(o->end);
                if (o->last == a.last)
                    break;
                i = o->last;
                continue;
            }
        }
        // Checked before the record's new snapshot is taken: that would hold the state compared.
        const bool lastFailedStart = afterFailed && i == last.start && i != a.start;
        if (!a.keep || lastFailedStart) {
            const CAttemptOutcome* o = OutcomeFrom(i, a.last);
            if (o && a.keep && (o->status == STATUS_NO_PROBLEM || o->last != a.last))
                o = nullptr;
            if (o && (i == a.start ? SameModel(ai.m_StepLog[i], o->from) : StandsAs(o->from))) {
                TakeOver(o->end);
                if (o->status != STATUS_NO_PROBLEM || o->last == a.last) {
                    status = o->status;
                    break;
                }
                i = o->last;
                continue;
            }
        }
        // Records left for later are written before an attempt that keeps its controls drives any of them
        // afresh: its snapshots and samples come after theirs.
        if (a.keep && g_Deferred.set && Within(g_Deferred.start, g_Deferred.last, i, i))
            SettleDeferredRecords();
        if (a.keep && i != a.start)
            ai.SaveStep(i);
        status = RunRecord(i);
        if (status != STATUS_NO_PROBLEM || i == a.last)
            break;
    }
    const bool failed = status != STATUS_NO_PROBLEM && status != STATUS_FINISHED && g_RunFailure == RUN_OK;
    g_FailedAttempt = {failed, a.start, a.step, a.keep};
    if (g_RunFailure == RUN_OK)
        RememberOutcome(a, status);
    return status;
}

void BeginFailureSearch() { g_FailedAttempt.set = false; }

void ForgetBrakingAttempts()
{
    g_FailedAttempt.set = false;
    g_Deferred.set = false;
    if (g_OutcomeSet)
        for (int k = 0; k < kOutcomeSlots; ++k)
            g_OutcomeSet[k] = false;
}

void RewriteSamples(int first, int end)
{
    CAI& ai = g_AI;
    // A lap completed in between did the lap's bookkeeping, which a replay would do again.
    if (first == end || ai.m_StepLog[first].snapshot.s.Laps != ai.m_StepLog[end].snapshot.s.Laps)
        return;
    static CStepRecord now;
    if (IsRecordDeferred(first))
        SettleDeferredRecords();
    ai.SaveStepTo(now);
    ai.RestoreStep(first);
    for (int i = first; i != end; i = Next(i))
        RunRecord(i);
    TakeOver(now);
}
