// Braking attempts of the lap search: the replay, and the outcomes it takes over from earlier attempts.
#include "SimAttempt.h"

#include "AI.h"
#include "RunContext.h"
#include "RunDocument.h"
#include "SimSpeculation.h"
#include "SimRecords.h"
#include "SimTest.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

using sim_records::Distance;
using sim_records::kRecords;
using sim_records::Next;

// The outcomes remembered: one slot per start record modulo this count.
const int kOutcomeSlots = 512;
// Within this distance (ft) of the start line, plus what four physics steps cover at the car's speed, a
// record could cross the line.
const float kSettleBeforeLine = 20.0f;
const float kSettleSteps = 4.0f;

bool AllocateOutcomes(CAttemptMemory& m)
{
    if (!m.outcomes) {
        m.outcomes.reset(new (std::nothrow) CAttemptOutcome[kOutcomeSlots]);
        m.outcomeSet.reset(new (std::nothrow) bool[kOutcomeSlots]());
        if (!m.outcomes || !m.outcomeSet) {
            m.outcomes.reset();
            m.outcomeSet.reset();
        }
    }
    return m.outcomes != nullptr;
}

// The outcome of an earlier attempt from record i whose braking ends no later than `last`, or null.
const CAttemptOutcome* OutcomeFrom(const CAttemptMemory& m, int i, int last)
{
    if (!m.outcomes || !m.outcomeSet[i % kOutcomeSlots])
        return nullptr;
    const CAttemptOutcome& o = m.outcomes[i % kOutcomeSlots];
    return o.start == i && Distance(i, o.last) <= Distance(i, last) ? &o : nullptr;
}

void RememberOutcome(CRunContext& run, const CBrakingAttempt& a, int status)
{
    CAttemptMemory& m = run.Attempts;
    if (!AllocateOutcomes(m))
        return;
    CAI& ai = run.AI;
    const CStepRecord& from = ai.m_StepLog[a.start];
    // A lap completed inside the attempt did the lap's bookkeeping: that is not repeated by taking over.
    if (ai.s.Laps != from.snapshot.s.Laps || status == STATUS_FINISHED)
        return;
    const int slot = a.start % kOutcomeSlots;
    CAttemptOutcome& o = m.outcomes[slot];
    o.start = a.start;
    o.last = a.last;
    o.status = status;
    o.from = from;
    ai.SaveStepTo(o.end);
    m.outcomeSet[slot] = true;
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
void DeferRecords(CRunContext& run, int start, const CAttemptOutcome& o)
{
    CAttemptMemory& m = run.Attempts;
    if (m.deferred.set && !Within(start, o.last, m.deferred.start, m.deferred.last))
        SettleDeferredRecords(run);
    m.deferred = {true, start, o.last};
    m.deferredFrom = o.from;
}

// An attempt at step 1 from `start` whose state there is that of a passing outcome of an earlier attempt
// from there braking no further than `last`: that outcome, or null.
const CAttemptOutcome* PassingOutcomeAtStart(const CRunContext& run, int start, int last)
{
    if (!run.Attempts.stepOneTakeOver)
        return nullptr;
    const CAttemptOutcome* o = OutcomeFrom(run.Attempts, start, last);
    if (!o || o->status != STATUS_NO_PROBLEM || !SameModel(run.AI.m_StepLog[start], o->from))
        return nullptr;
    return o;
}

}  // namespace

bool IsRecordDeferred(const CRunContext& run, int i)
{
    const CDeferredRecords& d = run.Attempts.deferred;
    return d.set && i != d.start && Within(d.start, d.last, i, i);
}

void SettleDeferredRecords(CRunContext& run)
{
    CAttemptMemory& m = run.Attempts;
    if (!m.deferred.set)
        return;
    const CDeferredRecords d = m.deferred;
    m.deferred.set = false;
    CAI& ai = run.AI;
    const long records = run.RunRecordCount, taken = run.RunTakenCount;
    CStepRecord& now = m.settleFrom;
    ai.SaveStepTo(now);
    TakeOverModel(ai, m.deferredFrom);
    // A worker may have replayed the braking from there already.
    CJournalReplay journal(run, d.start, m.deferredFrom);
    for (int i = d.start;; i = Next(i)) {
        // The records were braked fully when the attempt took its outcome over.
        CStepRecord& record = ai.m_StepLog[i];
        const float throttle = record.throttle, brake = record.brake;
        record.throttle = 0.0f;
        record.brake = 1.0f;
        if (i != d.start)
            journal.SaveStep(i);
        if (journal.Holds(i))
            journal.Take(i);
        else
            RunRecord(run, i);
        record.throttle = throttle;
        record.brake = brake;
        if (i == d.last)
            break;
    }
    journal.Leave();
    TakeOverModel(ai, now);
    run.SpeculationCounters.recordsSettled += run.RunRecordCount - records - (run.RunTakenCount - taken);
    run.SpeculationCounters.settledTaken += run.RunTakenCount - taken;
}

bool NearStartLine(const CAI& ai, float distance, float forwardSpeed)
{
    const float reach = kSettleBeforeLine + kSettleSteps * std::fabs(forwardSpeed) * ai.m_TimeStep;
    return ai.m_pTrack && !(ai.m_pTrack->m_Length - distance >= reach);
}

void SettleBeforeCrossing(CRunContext& run)
{
    if (run.Attempts.deferred.set && NearStartLine(run.AI, run.AI.s.distance, run.AI.m_BodyVel.x))
        SettleDeferredRecords(run);
}

bool TakesOverAtStart(const CRunContext& run, int start, int last, bool* coversDeferred)
{
    const CAttemptOutcome* o = PassingOutcomeAtStart(run, start, last);
    if (coversDeferred) {
        const CDeferredRecords& d = run.Attempts.deferred;
        *coversDeferred = o && d.set && Within(start, o->last, d.start, d.last);
    }
    return o != nullptr;
}

void SetStepOneTakeOver(CRunContext& run, bool on) { run.Attempts.stepOneTakeOver = on; }

namespace {

int ReplayAttempt(CRunContext& run, const CBrakingAttempt& a);

}  // namespace

int ReplayBrakingAttempt(CRunContext& run, const CBrakingAttempt& a)
{
    CSpeculationCounters& counters = run.SpeculationCounters;
    const long records = run.RunRecordCount, taken = run.RunTakenCount, settled = counters.recordsSettled;
    const auto t0 = std::chrono::steady_clock::now();
    const int status = ReplayAttempt(run, a);
    const long takenNow = run.RunTakenCount - taken;
    const long own = run.RunRecordCount - records - takenNow - (counters.recordsSettled - settled);
    counters.recordsOwn += own;
    const int kind = takenNow == 0 ? 2 : own == 0 ? 0 : 1;
    long* const attempts[] = {&counters.attemptsTaken, &counters.attemptsShared, &counters.attemptsOwn};
    ++*attempts[kind];
    counters.attemptSeconds[kind] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return status;
}

namespace {

int ReplayAttempt(CRunContext& run, const CBrakingAttempt& a)
{
    CAI& ai = run.AI;
    CAttemptMemory& m = run.Attempts;
    const CFailedAttempt last = m.failed;
    const bool afterFailed =
        last.set && last.step == a.step && last.keep == a.keep && Distance(a.start, last.start) <= a.step;
    if (IsRecordDeferred(run, a.start))
        SettleDeferredRecords(run);
    ai.RestoreStep(a.start);
    // Records a worker already replayed from this start, standing as the snapshot here holds it.
    CJournalReplay journal(run, a.start);
    int status = STATUS_NO_PROBLEM;
    for (int i = a.start;; i = Next(i)) {
        if (a.keep && i == a.start) {
            if (const CAttemptOutcome* o = PassingOutcomeAtStart(run, a.start, a.last)) {
                journal.Leave();
                DeferRecords(run, a.start, *o);
                TakeOverModel(ai, o->end);
                if (o->last == a.last)
                    break;
                i = o->last;
                continue;
            }
        }
        // Checked before the record's new snapshot is taken: that would hold the state compared.
        const bool lastFailedStart = afterFailed && i == last.start && i != a.start;
        if (!a.keep || lastFailedStart) {
            const CAttemptOutcome* o = OutcomeFrom(m, i, a.last);
            if (o && a.keep && (o->status == STATUS_NO_PROBLEM || o->last != a.last))
                o = nullptr;
            if (o && (i == a.start ? SameModel(ai.m_StepLog[i], o->from) : journal.StandsAs(o->from))) {
                journal.Leave();
                TakeOverModel(ai, o->end);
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
        if (a.keep && m.deferred.set && Within(m.deferred.start, m.deferred.last, i, i)) {
            journal.Materialize();
            SettleDeferredRecords(run);
        }
        if (a.keep && i != a.start)
            journal.SaveStep(i);
        status = journal.Holds(i) ? journal.Take(i) : RunRecord(run, i);
        if (status != STATUS_NO_PROBLEM || i == a.last)
            break;
    }
    // A passing attempt's outcome is remembered: a later attempt at step 1 from here takes it over and
    // leaves its records to be written from this braking again. A repeatable one that failed is taken
    // again record by record when it is made again.
    if (status == STATUS_NO_PROBLEM ? !a.keep : a.repeatable)
        journal.Keep();
    journal.Leave();
    const bool failed = status != STATUS_NO_PROBLEM && status != STATUS_FINISHED && run.RunFailure == RUN_OK;
    m.failed = {failed, a.start, a.step, a.keep};
    if (run.RunFailure == RUN_OK)
        RememberOutcome(run, a, status);
    return status;
}

}  // namespace

void BeginFailureSearch(CRunContext& run) { run.Attempts.failed.set = false; }

void ForgetBrakingAttempts(CRunContext& run)
{
    CAttemptMemory& m = run.Attempts;
    m.failed.set = false;
    m.deferred.set = false;
    if (m.outcomeSet)
        for (int k = 0; k < kOutcomeSlots; ++k)
            m.outcomeSet[k] = false;
}

void RewriteSamples(CRunContext& run, int first, int end)
{
    CAI& ai = run.AI;
    // A lap completed in between did the lap's bookkeeping, which a replay would do again.
    if (first == end || ai.m_StepLog[first].snapshot.s.Laps != ai.m_StepLog[end].snapshot.s.Laps)
        return;
    CStepRecord& now = run.Attempts.rewriteFrom;
    if (IsRecordDeferred(run, first))
        SettleDeferredRecords(run);
    const long records = run.RunRecordCount;
    ai.SaveStepTo(now);
    ai.RestoreStep(first);
    for (int i = first; i != end; i = Next(i))
        RunRecord(run, i);
    TakeOverModel(ai, now);
    run.SpeculationCounters.recordsSettled += run.RunRecordCount - records;
}
