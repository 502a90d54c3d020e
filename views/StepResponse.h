// The step response a suspension chart shows: one corner's wheel released from full droop, sampled every
// 0.01 s, drawn from the release until the wheel has settled (portable, on the library's data handle).
#pragma once

#include "cht_api.h"

class CSuspension;

// Samples of the response and their spacing.
const int kStepResponseSamples = 1000;
const double kStepResponseInterval = 0.01;  // s
// The wheel has settled once it is this near its rest position and this slow.
const float kSettledPosition = 0.25f;  // in
const float kSettledVelocity = 1.0f;   // ft/s

// The sample at which the response stops being drawn: the first from 1 on whose position and velocity
// both lie within the settled limits, else the last sample. `samples` holds `count` pairs of (position in,
// velocity ft/s); count must be at least 2.
int FindSettledSample(const float* samples, int count);

// Runs the corner's step response into set 0 of `data` (which needs kStepResponseSamples points): point i
// := (i x 0.01 s, position i) for i = 1 .. the settled sample, which becomes the set's last drawn point
// (the first is 0; point 0 is not written). Returns that sample.
int PlotStepResponse(CHT_DATA data, CSuspension& suspension, int corner);
