// The sampling options' check, the run's capacity and the distance step.
#include "ResultsSampling.h"

#include <cmath>
#include <limits>

namespace {

// Infinities fail isfinite and zero, negatives or NaN fail the comparison, so only a positive
// finite step passes.
bool IsPositiveStep(float step) { return std::isfinite(step) && step > 0.0f; }

// trunc(value), within 0 .. RESULTS_MAX_CAPACITY; a value that is not a number (an estimate that was
// never made) gives 0.
double ClampedCapacity(double value)
{
    // NaN compares false with everything, so it needs its own test to come out as 0.
    if (std::isnan(value) || value < 0.0)
        return 0.0;
    if (value >= RESULTS_MAX_CAPACITY)
        return RESULTS_MAX_CAPACITY;
    return std::trunc(value);
}

}  // namespace

ResultsSamplingProblem CheckResultsSampling(const CResultsSampling& options)
{
    if (!options.byInterval && !options.byDistance)
        return SAMPLING_NONE;
    if (options.byInterval && !IsPositiveStep(options.interval))
        return SAMPLING_BAD_INTERVAL;
    if (options.byDistance && !IsPositiveStep(options.distance))
        return SAMPLING_BAD_DISTANCE;
    return SAMPLING_OK;
}

int ResultsCapacity(const CResultsSampling& options, float estimatedLapTime, float trackLength)
{
    if (CheckResultsSampling(options) != SAMPLING_OK)
        return 0;
    double capacity = 0.0;
    // Example: a 60 s estimate at 0.1 s gives trunc(60 x 1.5 / 0.1) + 1 = 901.
    if (options.byInterval)
        capacity += ClampedCapacity(double(estimatedLapTime) * RESULTS_CAPACITY_MARGIN / options.interval) + 1.0;
    if (options.byDistance)
        capacity += ClampedCapacity(double(trackLength) / options.distance * RESULTS_CAPACITY_MARGIN);
    // The two parts are each clamped but their sum can exceed the limit, so it is clamped again:
    // 2000000 + 2000000 gives 2000000.
    return int(ClampedCapacity(capacity));
}

int DistanceStep(float distance, float step)
{
    const float quotient = distance / step;
    // trunc goes towards zero: 250 / 100 gives 2 and -250 / 100 gives -2.
    const double steps = std::trunc(double(quotient));
    if (std::isnan(steps))
        return 0;
    // Testing before the cast keeps an out-of-range or infinite quotient from an undefined
    // conversion to int.
    if (steps >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (steps <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(steps);
}
