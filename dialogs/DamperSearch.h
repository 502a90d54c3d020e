// The ideal damper calculator without a window: the step test of one damper of the catalogue on a
// quarter car with a given spring, how long it takes to settle, and the ranking of the three dampers
// that settle fastest.
#pragma once

#include "Catalogues.h"

// The dampers the calculator offers: every catalogue row but the last ("Custom").
const int kDamperTestRows = DAMPER_CATALOG_SIZE - 1;
// Samples of a step test, 0.01 s apart.
const int kDamperTestSamples = 1000;
const float kDamperTestInterval = 0.01f;  // s
const int kBestDampers = 3;

// The catalogue row's damper and the spring rate (lb/in) on the left-front corner of an otherwise default
// suspension, with motion ratios of 1 and 20 in of travel, released from full droop: kDamperTestSamples
// (position in, velocity ft/s) pairs into `samples`. Returns the settling sample: the first from 1 on
// whose position lies within +-0.25 in and whose velocity within +-1 ft/s (both strictly), or
// kDamperTestSamples when the corner never settles.
int RunDamperStepTest(int row, float springRate, float* samples);

// Settling time of a settling sample, s: 10 s for a corner that never settles.
float SettleTime(int settledSample);
// The last point the chart shows of a test: the settling sample, kept within the samples.
int LastShownSample(int settledSample);

// The three fastest dampers so far, fastest first. Equal times keep the row tried first.
class CDamperRanking {
public:
    CDamperRanking();
    // Every place 1000 s on row 0, as a search starts.
    void Reset();
    void Insert(float time, int row);

    float m_Time[kBestDampers];
    int m_Row[kBestDampers];
};
