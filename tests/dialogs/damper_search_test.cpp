// The ideal damper calculator without its window: the step test of catalogue dampers on a quarter car,
// its settling time, and the three-place ranking of the fastest dampers.
#include "DamperSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int SettledSample(int row, float rate)
{
    std::vector<float> samples(2 * kDamperTestSamples);
    return RunDamperStepTest(row, rate, samples.data());
}

}  // namespace

TEST(DamperSearch, TheStepTestSettlesAtTheFirstSampleNearRestAndSlow)
{
    std::vector<float> samples(2 * kDamperTestSamples);
    const int settled = RunDamperStepTest(0, 250.0f, samples.data());
    ASSERT_GT(settled, 1);
    ASSERT_LT(settled, kDamperTestSamples);
    EXPECT_LT(std::fabs(samples[2 * settled]), 0.25f);
    EXPECT_LT(std::fabs(samples[2 * settled + 1]), 1.0f);
    for (int i = 1; i < settled; ++i)
        EXPECT_FALSE(std::fabs(samples[2 * i]) < 0.25f && std::fabs(samples[2 * i + 1]) < 1.0f) << i;
    // Released from full droop: 20 in of travel.
    EXPECT_LT(samples[0], -15.0f);
    EXPECT_FLOAT_EQ(settled * 0.01f, SettleTime(settled));
}

TEST(DamperSearch, ACornerThatNeverSettlesScoresTenSeconds)
{
    // A 1 lb/in spring barely moves the wheel back from 20 in of droop.
    const int settled = SettledSample(0, 1.0f);
    EXPECT_EQ(kDamperTestSamples, settled);
    EXPECT_FLOAT_EQ(10.0f, SettleTime(settled));
    // The chart shows the samples there are.
    EXPECT_EQ(kDamperTestSamples - 1, LastShownSample(settled));
    EXPECT_EQ(37, LastShownSample(37));
    EXPECT_EQ(1, LastShownSample(0));
}

TEST(DamperSearch, TheSpringRateChangesTheResponse)
{
    EXPECT_NE(SettledSample(5, 150.0f), SettledSample(5, 1500.0f));
}

TEST(DamperSearch, TheRankingKeepsTheThreeFastestInOrder)
{
    CDamperRanking ranking;
    ranking.Reset();
    for (int i = 0; i < kBestDampers; ++i) {
        EXPECT_FLOAT_EQ(1000.0f, ranking.m_Time[i]);
        EXPECT_EQ(0, ranking.m_Row[i]);
    }
    const struct {
        float time;
        int row;
        std::vector<int> rows;  // after the insertion, fastest first
    } steps[] = {
        {2.0f, 4, {4, 0, 0}},
        {3.0f, 5, {4, 5, 0}},
        {1.0f, 6, {6, 4, 5}},   // a new best pushes the first and second down
        {2.0f, 7, {6, 4, 7}},   // equal to the second: the earlier row stays ahead
        {9.0f, 8, {6, 4, 7}},   // slower than the third
        {1.5f, 9, {6, 9, 4}},
        {1.0f, 10, {6, 10, 9}}, // equal to the first
    };
    for (const auto& s : steps) {
        ranking.Insert(s.time, s.row);
        EXPECT_EQ(s.rows, std::vector<int>(ranking.m_Row, ranking.m_Row + kBestDampers)) << s.row;
    }
    EXPECT_FLOAT_EQ(1.0f, ranking.m_Time[0]);
    EXPECT_FLOAT_EQ(1.0f, ranking.m_Time[1]);
    EXPECT_FLOAT_EQ(1.5f, ranking.m_Time[2]);
}

TEST(DamperSearch, TheWholeCatalogueRanksByStepTestTime)
{
    // Each row's time on its own, then the ranking of all rows tried in catalogue order.
    const float rate = 250.0f;
    std::vector<std::pair<float, int>> times;
    CDamperRanking ranking;
    ranking.Reset();
    for (int row = 0; row < kDamperTestRows; ++row) {
        const float time = SettleTime(SettledSample(row, rate));
        times.emplace_back(time, row);
        ranking.Insert(time, row);
    }
    std::stable_sort(times.begin(), times.end(),
                     [](const std::pair<float, int>& a, const std::pair<float, int>& b) { return a.first < b.first; });
    for (int i = 0; i < kBestDampers; ++i) {
        EXPECT_EQ(times[i].second, ranking.m_Row[i]) << i;
        EXPECT_EQ(times[i].first, ranking.m_Time[i]) << i;
    }
    EXPECT_LT(times.front().first, times.back().first) << "the dampers differ";
}

TEST(DamperSearch, TheThreeGenericDampersRankByTheirSettlingTimes)
{
    // On a 250 lb/in spring the street damper settles first, then the soft one, then the racing one.
    CDamperRanking ranking;
    ranking.Reset();
    for (int row = 0; row < 3; ++row)
        ranking.Insert(SettleTime(SettledSample(row, 250.0f)), row);
    EXPECT_STREQ("Generic Street", g_DamperCatalog[ranking.m_Row[0]].name);
    EXPECT_STREQ("Generic Soft", g_DamperCatalog[ranking.m_Row[1]].name);
    EXPECT_STREQ("Generic Racing", g_DamperCatalog[ranking.m_Row[2]].name);
    EXPECT_NEAR(0.65f, ranking.m_Time[0], 1e-5);
    EXPECT_NEAR(0.97f, ranking.m_Time[1], 1e-5);
    EXPECT_NEAR(1.55f, ranking.m_Time[2], 1e-5);
}

TEST(DamperSearch, DampersThatSettleEquallyFastRankInCatalogueOrder)
{
    // Four rows settle in 0.43 s on a 250 lb/in spring; the first three of them in the catalogue win.
    CDamperRanking ranking;
    ranking.Reset();
    for (int row = 0; row < kDamperTestRows; ++row)
        ranking.Insert(SettleTime(SettledSample(row, 250.0f)), row);
    EXPECT_EQ((std::vector<int>{11, 16, 18}), std::vector<int>(ranking.m_Row, ranking.m_Row + kBestDampers));
    for (int i = 0; i < kBestDampers; ++i)
        EXPECT_NEAR(0.43f, ranking.m_Time[i], 1e-5) << i;
}
