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

// Replays records `first` up to but not including `end` with the controls they hold and puts the model
// back as it was: their result samples are written again (a discarded attempt may have left its own
// there). Nothing when first = end.
void RewriteSamples(int first, int end);
