// The suspension chart's step response.
#include "StepResponse.h"

#include "shell/Assert.h"
#include "Suspension.h"

#include <cmath>
#include <vector>

namespace {

const int kResponseSet = 0;

// A sample is a (position, velocity) pair. It counts as settled only when both lie strictly inside
// the limits.
bool IsSettled(const float* sample)
{
    return std::fabs(sample[0]) < kSettledPosition && std::fabs(sample[1]) < kSettledVelocity;
}

}  // namespace

int FindSettledSample(const float* samples, int count)
{
    FAIL_IF(!samples || count < 2);
    // The search runs from sample 1 up to count - 2. If none of those has settled, the last sample
    // is returned: with 1000 samples, that is 999.
    for (int i = 1; i < count - 1; ++i)
        if (IsSettled(samples + 2 * i))
            return i;
    return count - 1;
}

int PlotStepResponse(CHT_DATA data, CSuspension& suspension, int corner)
{
    FAIL_IF(!data || ChtDataGetNPoints(data, kResponseSet) < kStepResponseSamples);
    // The response is stored as interleaved pairs: element 2i is position i, and element 2i + 1 is
    // velocity i.
    std::vector<float> samples(2 * kStepResponseSamples);
    suspension.RunStepResponse(corner, samples.data(), kStepResponseSamples);
    const int last = FindSettledSample(samples.data(), kStepResponseSamples);
    for (int i = 1; i <= last; ++i) {
        // Point i sits at i x 0.01 s, so with sample 150 settled the curve ends at 1.5 s.
        ChtDataSetXElement(data, kResponseSet, i, i * kStepResponseInterval);
        ChtDataSetYElement(data, kResponseSet, i, samples[2 * i]);
    }
    // Only points 0 to `last` are drawn, and point 0 keeps whatever the data already held.
    ChtDataSetFirstPoint(data, kResponseSet, 0);
    ChtDataSetLastPoint(data, kResponseSet, last);
    return last;
}
