// The replays of the lap search's braking attempts. An attempt brakes fully from its start record through
// the failing record and replays from the start's snapshot. Replays are deterministic, so an attempt that
// drives records an earlier attempt drove, from the same state, ends as that one did: such attempts take
// the earlier outcome over instead of replaying it again. Every outcome is the one a full replay gives.
#pragma once

#include "AI.h"

#include <cstring>
#include <memory>

struct CRunContext;

// One braking attempt: full brake from `start` through `last` (the controls are already in the records).
// `step` is the search's step; `keep` gives each record run after the start a new snapshot (an attempt
// whose controls stay in the records whatever its outcome). A `repeatable` attempt may be made again from
// the same state when it fails (the predicted start, which the bisection comes back to): a worker's replay
// of it is then kept for the next.
struct CBrakingAttempt {
    int start;
    int last;
    int step;
    bool keep;
    bool repeatable = false;
};

// What an attempt did: braking from `start` through `last`, the model as it stood at the start and as
// the attempt left it (after `last` when it passed, after the failing record otherwise).
struct CAttemptOutcome {
    int start;
    int last;
    int status;
    CStepRecord from;
    CStepRecord end;
};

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

// Records start+1 .. last, whose snapshots and samples an attempt at step 1 left for later; they were
// braked fully from `start`.
struct CDeferredRecords {
    bool set;
    int start;
    int last;
};

// What a run's attempts remember of each other.
struct CAttemptMemory {
    // Outcomes of attempts, one slot per start record modulo the slot count (allocated at the first).
    std::unique_ptr<CAttemptOutcome[]> outcomes;
    std::unique_ptr<bool[]> outcomeSet;
    CFailedAttempt failed = {false, 0, 0, false};
    CDeferredRecords deferred = {false, 0, 0};
    CStepRecord deferredFrom;  // the model at deferred.start (its own snapshot may be renewed meanwhile)
    bool stepOneTakeOver = true;
    // The model as it stands, saved to compare it or to put it back: while an attempt runs, while the
    // deferred records are written and while samples are rewritten.
    CStepRecord here, settleFrom, rewriteFrom;
};

// Whether two records hold the same model.
inline bool SameModel(const CStepRecord& a, const CStepRecord& b)
{
    return std::memcmp(&a.snapshot, &b.snapshot, sizeof(CModelSnapshot)) == 0;
}

// Puts the model as `record` holds it, the whole situation included.
inline void TakeOverModel(CAI& ai, const CStepRecord& record)
{
    ai.RestoreStepFrom(record);
    ai.s = record.snapshot.s;
}

// Replays the attempt and returns the status of the last record run, as ReplayRange does. Reads the
// controls the attempt's first `step` records held before it from the simulator's m_SavedControls.
int ReplayBrakingAttempt(CRunContext& run, const CBrakingAttempt& attempt);

// A failure's search begins: no attempt of an earlier failure is the "last failed attempt".
void BeginFailureSearch(CRunContext& run);

// A run begins: nothing is known of earlier runs' attempts.
void ForgetBrakingAttempts(CRunContext& run);

// An attempt at step 1 gives the records it drives new snapshots. When it starts where an earlier attempt
// started, in the same state, and that attempt got through records the new one also brakes, the new one
// takes that outcome over too and leaves the new snapshots (and result samples) of those records to be
// written later, by braking again from the state at the start: they are written as soon as anything needs
// them (a replay that starts among them, an attempt at step 1 that drives them afresh, the ring coming
// round to them, the run nearing the start line or ending). Nothing reads a snapshot before it is written.
// Writes the records left for later now, if any, and puts the model back as it was.
void SettleDeferredRecords(CRunContext& run);
// Whether record i's snapshot is among those left for later (the first record of the range is not).
bool IsRecordDeferred(const CRunContext& run, int i);
// Before a record is run: records left for later are written before the run can cross the start line
// (the crossing restarts the samples and the second one closes the timed lap).
void SettleBeforeCrossing(CRunContext& run);
// Whether a record that starts `distance` ft from the start line at `forwardSpeed` ft/s could cross it.
bool NearStartLine(const CAI& ai, float distance, float forwardSpeed);
// Whether an attempt at step 1 from `start` braking through `last` would begin by taking over the passing
// outcome of an earlier attempt from there; and with `coversDeferred`, whether the records it leaves for
// later then cover those left for later now (which are then not written from their own braking).
bool TakesOverAtStart(const CRunContext& run, int start, int last, bool* coversDeferred = nullptr);
// Turns the taking over of passing outcomes at step 1 off or on (on by default): runs compare the two.
void SetStepOneTakeOver(CRunContext& run, bool on);

// Replays records `first` up to but not including `end` with the controls they hold and puts the model
// back as it was: their result samples are written again (a discarded attempt may have left its own
// there). Nothing when first = end.
void RewriteSamples(CRunContext& run, int first, int end);

// The same for the program's run (DefaultRun()).
void SettleDeferredRecords();
bool IsRecordDeferred(int i);
void SetStepOneTakeOver(bool on);
