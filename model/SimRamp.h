// The control ramp of the lap search and its control operations: easing one record's controls a tenth
// toward throttle or brake, the combined control value, linear ramps and fills over the ring of step
// records, full replays and a run to the next change of curvature. The search's normal transitions do
// not enter the ramp; it is kept for setting the state by hand.
#pragma once

struct CRunContext;

// Throttle and brake as one value: 0 full brake, 1 coasting, 2 full throttle.
const float CONTROL_FULL_BRAKE = 0.0f;
const float CONTROL_COAST = 1.0f;
const float CONTROL_FULL_THROTTLE = 2.0f;

// Record i: take 0.1 off the brake while it brakes, else add 0.1 of throttle (up to 1).
void EaseTowardThrottle(CRunContext& run, int i);
// Record i: take 0.1 off the throttle while it drives, else add 0.1 of brake (up to 1).
void EaseTowardBrake(CRunContext& run, int i);
// throttle - brake + 1 of record i.
float GetCombinedControl(const CRunContext& run, int i);
// Writes p (limited to 0..2) as throttle max(p - 1, 0) and brake max(1 - p, 0).
void SetCombinedControl(CRunContext& run, int i, float p);
// Records a, a+1, ... up to but not including b (ring order) get the combined values of a straight line
// from a's value toward b's: a keeps its value, each record after it one step closer to b's.
void RampControls(CRunContext& run, int a, int b);
// The front record (SearchRecord) gets the combined value p; the records from the candidate
// (SearchCandidate) up to it get its throttle and brake.
void FillControls(CRunContext& run, float p);
// As ReplayRange, but runs on over failing records up to `last`; stops only when the run finishes or
// fails. Returns the last status.
int ReplayRangeFull(CRunContext& run, int first, int last);
// From the front record on, runs records until the absolute race-line curvature at the car moves more
// than 5 % away from its value before the first record (or the run ends, or a whole ring was run).
// Returns the index after the last record run. Takes no snapshots and leaves the front record alone.
int RunUntilCurvatureChange(CRunContext& run);
// One transition of SEARCH_RAMP.
void SearchRamp(CRunContext& run);

// The same for the program's run (DefaultRun()).
void EaseTowardThrottle(int i);
void EaseTowardBrake(int i);
float GetCombinedControl(int i);
void SetCombinedControl(int i, float p);
void RampControls(int a, int b);
void FillControls(float p);
int ReplayRangeFull(int first, int last);
int RunUntilCurvatureChange();
