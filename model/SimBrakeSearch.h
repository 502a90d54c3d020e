// The lap search's predicted braking start. Almost every failure that follows the end of a braking zone
// (the car fails again within a few records of the last one) is cured by braking from the record before
// the search's candidate, and the search gets there in four attempts (ten records back, then five, two and
// one record back), each a replay of the whole braking zone. Once the first attempt, ten records back,
// passes, the search tries the predicted start straight away; when that fails too, it goes on bisecting as
// it would have. The result is the search's own wherever starting earlier within those ten records never
// turns a passing attempt into a failing one.
#pragma once

// A failure's search begins at candidate `candidate` (after the estimate).
void BeginBrakeSearch(int candidate);

// The predicted braking start for a failure whose search began at `candidate`: the record before it, or -1
// when that record holds no snapshot.
int PredictBrakingStart(int candidate);

// After an attempt from `start` at step `step` with status `status` (0 passed): whether the search goes on
// somewhere else than its own rules say. If so, g_SearchCandidate and g_SearchStep are set for the next
// attempt: at the predicted start after the first attempt passed, or back to the bisection after the
// predicted start failed.
bool RedirectBrakeSearch(int start, int step, int status);

// Turns the prediction off or on (on by default): runs compare the two searches.
void SetBrakeSearchPrediction(bool on);
