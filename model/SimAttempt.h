// The replays of the lap search's braking attempts. An attempt brakes fully from its start record through
// the failing record and replays from the start's snapshot. Replays are deterministic, so an attempt that
// drives records an earlier attempt drove, from the same state, ends as that one did: such attempts take
// the earlier outcome over instead of replaying it again. Every outcome is the one a full replay gives.
#pragma once

// One braking attempt: full brake from `start` through `last` (the controls are already in the records).
// `step` is the search's step; `keep` gives each record run after the start a new snapshot (an attempt
// whose controls stay in the records whatever its outcome).
struct CBrakingAttempt {
    int start;
    int last;
    int step;
    bool keep;
};

// Replays the attempt and returns the status of the last record run, as ReplayRange does. Reads the
// controls the attempt's first `step` records held before it from g_AI.m_SavedControls.
int ReplayBrakingAttempt(const CBrakingAttempt& attempt);

// A failure's search begins: no attempt of an earlier failure is the "last failed attempt".
void BeginFailureSearch();

// A run begins: nothing is known of earlier runs' attempts.
void ForgetBrakingAttempts();

// An attempt at step 1 gives the records it drives new snapshots. When it starts where an earlier attempt
// started, in the same state, and that attempt got through records the new one also brakes, the new one
// takes that outcome over too and leaves the new snapshots (and result samples) of those records to be
// written later, by braking again from the state at the start: they are written as soon as anything needs
// them (a replay that starts among them, an attempt at step 1 that drives them afresh, the ring coming
// round to them, the run nearing the start line or ending). Nothing reads a snapshot before it is written.
// Writes the records left for later now, if any, and puts the model back as it was.
void SettleDeferredRecords();
// Whether record i's snapshot is among those left for later (the first record of the range is not).
bool IsRecordDeferred(int i);
// Before a record is run: records left for later are written before the run can cross the start line
// (the crossing restarts the samples and the second one closes the timed lap).
void SettleBeforeCrossing();
// Turns the taking over of passing outcomes at step 1 off or on (on by default): runs compare the two.
void SetStepOneTakeOver(bool on);

// Replays records `first` up to but not including `end` with the controls they hold and puts the model
// back as it was: their result samples are written again (a discarded attempt may have left its own
// there). Nothing when first = end.
void RewriteSamples(int first, int end);
