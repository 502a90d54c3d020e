// Braking attempts of the lap search: the replay, and the outcomes it takes over from earlier attempts.
#include "SimAttempt.h"

#include "AI.h"
#include "SimTest.h"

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

}  // namespace

int ReplayBrakingAttempt(const CBrakingAttempt& a)
{
    CAI& ai = g_AI;
    const CFailedAttempt last = g_FailedAttempt;
    const bool afterFailed = last.set && last.step == a.step && last.keep == a.keep &&
                             Distance(a.start, last.start) <= a.step;
    ai.RestoreStep(a.start);
    int status = STATUS_NO_PROBLEM;
    for (int i = a.start;; i = Next(i)) {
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
    ai.SaveStepTo(now);
    ai.RestoreStep(first);
    for (int i = first; i != end; i = Next(i))
        RunRecord(i);
    TakeOver(now);
}
