// The race line's speed histogram that the ideal gears calculator aims the gearing at: how many race-line
// points the car covers at each whole speed in ft/s, and the bars it is drawn with.
#pragma once

#include <vector>

// Bin v holds the speeds from v to v + 1 ft/s.
const int kSpeedBins = 300;

struct SpeedHistogram {
    int counts[kSpeedBins];
    int first;  // lowest bin with a count; kSpeedBins when none has one
    int last;   // highest bin with a count; -1 when none has one
};

// Each speed counts in the bin of its value truncated toward zero; a speed below 0, of 300 ft/s or more,
// or not a number counts nowhere.
void BuildSpeedHistogram(const float* speeds, int count, SpeedHistogram& out);

// The count of the bin a road speed (ft/s) falls in; 0 for a speed outside the bins.
int CountAtSpeed(const SpeedHistogram& histogram, float speed);

// The largest and the second largest count among bins first to last - 1 (two equal tallest bins make the
// second largest equal to the largest).
void FindTallestCounts(const SpeedHistogram& histogram, int* largest, int* second);

// The bar height in pixels of each column of a width x height area: column x shows bin
// first + trunc(x x (last - first) / width), its count capped at the second largest count, so that the
// tallest bin is cut to the height of the second tallest and the second tallest fills the height. Empty
// (no bars, only the background) when the second largest count is 0 or the area is empty.
std::vector<int> HistogramColumns(const SpeedHistogram& histogram, int width, int height);
