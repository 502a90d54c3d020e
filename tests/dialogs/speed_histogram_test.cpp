// The race line's speed histogram: which speeds count in which bin, the tallest counts, and the bars it is
// drawn with when its tallest bin is cut to the second tallest.
#include "SpeedHistogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

SpeedHistogram Histogram(const std::vector<float>& speeds)
{
    SpeedHistogram h;
    BuildSpeedHistogram(speeds.data(), static_cast<int>(speeds.size()), h);
    return h;
}

// A histogram with the given counts from bin `first` on.
SpeedHistogram Counts(int first, const std::vector<int>& counts)
{
    std::vector<float> speeds;
    for (size_t i = 0; i < counts.size(); ++i)
        for (int n = 0; n < counts[i]; ++n)
            speeds.push_back(static_cast<float>(first + static_cast<int>(i)) + 0.5f);
    return Histogram(speeds);
}

}  // namespace

TEST(SpeedHistogram, CountsEachSpeedInTheBinOfItsWholeFeetPerSecond)
{
    const SpeedHistogram h = Histogram({0.5f, 10.1f, 10.9f, 150.0f, 299.99f});
    EXPECT_EQ(1, h.counts[0]);
    EXPECT_EQ(2, h.counts[10]);
    EXPECT_EQ(1, h.counts[150]);
    EXPECT_EQ(1, h.counts[299]);
    EXPECT_EQ(0, h.counts[11]);
    EXPECT_EQ(0, h.first);
    EXPECT_EQ(299, h.last);
}

TEST(SpeedHistogram, SpeedsOutsideTheBinsCountNowhere)
{
    const SpeedHistogram h = Histogram({300.0f, 450.0f, -0.5f, NAN, INFINITY, 42.0f});
    int total = 0;
    for (int c : h.counts)
        total += c;
    EXPECT_EQ(1, total);
    EXPECT_EQ(42, h.first);
    EXPECT_EQ(42, h.last);
    const struct {
        float speed;
        int count;
    } cases[] = {{42.0f, 1}, {42.99f, 1}, {43.0f, 0}, {300.0f, 0}, {1e9f, 0}, {-1.0f, 0}, {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.count, CountAtSpeed(h, c.speed)) << c.speed;
}

TEST(SpeedHistogram, ALineWithoutPointsHasNoFilledBin)
{
    const SpeedHistogram h = Histogram({});
    EXPECT_EQ(kSpeedBins, h.first);
    EXPECT_EQ(-1, h.last);
    int largest = -1, second = -1;
    FindTallestCounts(h, &largest, &second);
    EXPECT_EQ(0, largest);
    EXPECT_EQ(0, second);
    EXPECT_TRUE(HistogramColumns(h, 100, 50).empty());
}

TEST(SpeedHistogram, FindsTheTwoTallestCountsBelowTheLastBin)
{
    const struct {
        std::vector<int> counts;
        int largest;
        int second;
    } cases[] = {
        {{5, 10, 7, 1}, 10, 7},   // the second tallest comes after the tallest
        {{7, 5, 10, 1}, 10, 7},
        {{10, 10, 3, 1}, 10, 10}, // two equal tallest bins
        {{2, 4, 99}, 4, 2},       // the last filled bin is left out
        {{9}, 0, 0},
    };
    for (const auto& c : cases) {
        int largest = -1, second = -1;
        FindTallestCounts(Counts(20, c.counts), &largest, &second);
        EXPECT_EQ(c.largest, largest) << c.counts.size();
        EXPECT_EQ(c.second, second) << c.counts.size();
    }
}

TEST(SpeedHistogram, BarsCutTheTallestBinToTheSecondTallest)
{
    // Bins 10 to 14; bin 14 is the last and is not drawn. Tallest 8, second 4: 10 pixels a count.
    const SpeedHistogram h = Counts(10, {2, 8, 4, 1, 3});
    const std::vector<int> columns = HistogramColumns(h, 4, 40);
    ASSERT_EQ(4u, columns.size());
    EXPECT_EQ(20, columns[0]);
    EXPECT_EQ(40, columns[1]);
    EXPECT_EQ(40, columns[2]);
    EXPECT_EQ(10, columns[3]);

    // Twice as many columns as bins: each bin is two columns wide.
    const std::vector<int> wide = HistogramColumns(h, 8, 40);
    ASSERT_EQ(8u, wide.size());
    EXPECT_EQ((std::vector<int>{20, 20, 40, 40, 40, 40, 10, 10}), wide);
}

TEST(SpeedHistogram, HistogramsWithoutASecondCountDrawNoBars)
{
    EXPECT_TRUE(HistogramColumns(Counts(100, {5}), 50, 50).empty()) << "one filled bin";
    EXPECT_TRUE(HistogramColumns(Counts(100, {5, 0, 0, 7}), 50, 50).empty()) << "one drawn bin with a count";
    EXPECT_TRUE(HistogramColumns(Counts(100, {5, 3, 1}), 0, 50).empty()) << "no width";
    EXPECT_TRUE(HistogramColumns(Counts(100, {5, 3, 1}), 50, 0).empty()) << "no height";
    EXPECT_EQ(50u, HistogramColumns(Counts(100, {5, 3, 1}), 50, 50).size());
}
