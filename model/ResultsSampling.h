// When the results store records a sample: the run options that choose sampling by time and/or by
// distance, their check before a run, the store's capacity for a run, and the distance step of a sample.
#pragma once

// The document's sampling run options (m_SaveByInterval, m_SaveInterval, m_SaveByDistance,
// m_SaveDistance), passed by value to the store.
struct CResultsSampling {
    int byInterval;     // record every `interval` seconds
    float interval;     // s
    int byDistance;     // record every `distance` feet
    float distance;     // ft
};

// What CheckResultsSampling found wrong, for the caller's choice of message.
enum ResultsSamplingProblem {
    SAMPLING_OK = 0,
    SAMPLING_NONE,            // neither mode is set: the run would record no sample
    SAMPLING_BAD_INTERVAL,    // interval mode with an interval that is not a positive number
    SAMPLING_BAD_DISTANCE,    // distance mode with a distance that is not a positive number
};

// The check a run's validation makes before the store is sized: at least one mode, and every mode that
// is set has a positive, finite step.
ResultsSamplingProblem CheckResultsSampling(const CResultsSampling& options);

// Samples a store holds, at most: a larger estimate is cut to this, and a lap with more loses the rest.
const int RESULTS_MAX_CAPACITY = 2000000;
// Room for a run somewhat longer than estimated before the store has to grow.
const float RESULTS_CAPACITY_MARGIN = 1.5f;

// The store's capacity for a run: by interval, trunc(estimated lap time x 1.5 / interval) + 1; by
// distance, trunc(track length / distance x 1.5). With both modes the two are added, since a sample is
// due whenever either mode says so. 0 when neither mode can record; never above RESULTS_MAX_CAPACITY.
int ResultsCapacity(const CResultsSampling& options, float estimatedLapTime, float trackLength);

// trunc(distance / step): the distance step a sample belongs to. A quotient beyond the int range is
// clamped to it and one that is not a number gives 0.
int DistanceStep(float distance, float step);
