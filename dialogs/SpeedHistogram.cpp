// The race line's speed histogram.
#include "SpeedHistogram.h"

#include <cmath>

namespace {

// The bin of a speed, or -1 outside the bins.
int BinOf(float speed)
{
    // The negated tests reject NaN along with out-of-range speeds: 299.9 gives bin 299, 300 and
    // -0.5 give -1.
    if (!(speed >= 0.0f) || !(speed < static_cast<float>(kSpeedBins)))
        return -1;
    return static_cast<int>(speed);
}

int ClampBin(int bin)
{
    return bin < 0 ? 0 : (bin >= kSpeedBins ? kSpeedBins - 1 : bin);
}

}  // namespace

void BuildSpeedHistogram(const float* speeds, int count, SpeedHistogram& out)
{
    for (int& c : out.counts)
        c = 0;
    for (int i = 0; speeds && i < count; ++i) {
        const int bin = BinOf(speeds[i]);
        if (bin >= 0)
            ++out.counts[bin];
    }
    // first is set once, at the lowest bin that has a count, and last moves up to each later such
    // bin: counts in bins 40 and 90 only give first 40 and last 90.
    out.first = kSpeedBins;
    out.last = -1;
    for (int bin = 0; bin < kSpeedBins; ++bin) {
        if (out.counts[bin] == 0)
            continue;
        if (out.first == kSpeedBins)
            out.first = bin;
        out.last = bin;
    }
}

int CountAtSpeed(const SpeedHistogram& histogram, float speed)
{
    const int bin = BinOf(speed);
    return bin < 0 ? 0 : histogram.counts[bin];
}

void FindTallestCounts(const SpeedHistogram& histogram, int* largest, int* second)
{
    *largest = *second = 0;
    // Clamping the bounds makes the empty-histogram sentinels (first kSpeedBins, last -1) run the
    // loop zero times, leaving both results 0.
    const int first = histogram.first < 0 ? 0 : histogram.first;
    const int end = histogram.last > kSpeedBins ? kSpeedBins : histogram.last;
    for (int bin = first; bin < end; ++bin) {
        const int count = histogram.counts[bin];
        // Counts 3, 7, 5 in turn: 3 becomes largest, 7 pushes 3 down to second, 5 beats 3, ending
        // at largest 7 and second 5.
        if (count > *largest) {
            *second = *largest;
            *largest = count;
        } else if (count > *second) {
            *second = count;
        }
    }
}

std::vector<int> HistogramColumns(const SpeedHistogram& histogram, int width, int height)
{
    std::vector<int> columns;
    int largest = 0, second = 0;
    FindTallestCounts(histogram, &largest, &second);
    if (second <= 0 || width <= 0 || height <= 0)
        return columns;
    const float vertical = static_cast<float>(height) / static_cast<float>(second);
    // Bins per pixel column: first 40, last 90 and width 200 give 0.25, so columns 0 to 3 show bin
    // 40 and column 199 shows bin 89.
    const float horizontal = static_cast<float>(histogram.last - histogram.first) / static_cast<float>(width);
    columns.resize(width);
    for (int x = 0; x < width; ++x) {
        const int bin = ClampBin(histogram.first + static_cast<int>(static_cast<float>(x) * horizontal));
        // Scaling by height / second makes the capped bins exactly height pixels: height 100 and
        // second 20 give 25 pixels for a count of 5.
        const int count = histogram.counts[bin] < second ? histogram.counts[bin] : second;
        columns[x] = static_cast<int>(static_cast<float>(count) * vertical);
    }
    return columns;
}
