// Share arithmetic of a dock bar's stretch rows: the minimum share, growing a share, normalising a row,
// expanding and contracting a bar.
#include "DockArrayText.h"

#include "docking/DockShares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct MinShareCase {
    BOOL bHorz;
    int cx, cy;
    float fMin;
};

class DockMinShare : public testing::TestWithParam<MinShareCase> {};

TEST_P(DockMinShare, IsEighteenPixelsOfTheLengthAlongTheRows)
{
    const MinShareCase& c = GetParam();
    EXPECT_FLOAT_EQ(CalcMinShare(c.bHorz, c.cx, c.cy), c.fMin);
}

INSTANTIATE_TEST_SUITE_P(Table, DockMinShare, testing::Values(
    MinShareCase{TRUE, 300, 40, 0.06f},
    MinShareCase{FALSE, 40, 300, 0.06f},
    MinShareCase{TRUE, 40, 300, 0.45f},   // a horizontal dock bar measures its width
    MinShareCase{TRUE, 17, 300, 1.0f},    // narrower than 18 pixels
    MinShareCase{TRUE, 0, 300, 0.05f},    // no width yet
    MinShareCase{FALSE, 300, -5, 0.05f}));

TEST(DockAddToShare, GivesBackTheShortfallBelowTheMinimum)
{
    float fShare = 0.5f;
    EXPECT_FLOAT_EQ(AddToShare(fShare, 0.2f, 0.1f), 0.0f);
    EXPECT_FLOAT_EQ(fShare, 0.7f);
    EXPECT_FLOAT_EQ(AddToShare(fShare, -0.65f, 0.1f), -0.05f);
    EXPECT_FLOAT_EQ(fShare, 0.1f);
}

TEST(DockClampShare, BringsAnyValueIntoZeroToOne)
{
    EXPECT_EQ(ClampShare(-0.5f), 0.0f);
    EXPECT_EQ(ClampShare(7.0f), 1.0f);
    EXPECT_EQ(ClampShare(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(ClampShare(std::numeric_limits<float>::infinity()), 1.0f);
    EXPECT_FLOAT_EQ(ClampShare(0.25f), 0.25f);
}

VXDockArray WithShares(const char* text, std::vector<float> shares)
{
    VXDockArray arr = DockArray(text);
    size_t n = 0;
    for (VXDockEntry& e : arr)
        if (e.IsBar() && n < shares.size())
            e.fShare = shares[n++];
    return arr;
}

std::vector<float> Shares(const VXDockArray& arr)
{
    std::vector<float> shares;
    for (const VXDockEntry& e : arr)
        if (e.IsBar())
            shares.push_back(e.fShare);
    return shares;
}

struct NormalizeCase {
    const char* text;
    std::vector<float> before;
    int nFavoured;
    float fMin;
    std::vector<float> after;
};

class DockNormalizeRow : public testing::TestWithParam<NormalizeCase> {};

TEST_P(DockNormalizeRow, ScalesTheVisibleSharesToOne)
{
    const NormalizeCase& c = GetParam();
    VXDockArray arr = WithShares(c.text, c.before);
    EXPECT_FLOAT_EQ(NormalizeRow(arr, 1, c.nFavoured, c.fMin, nullptr), 0.0f);
    std::vector<float> got = Shares(arr);
    ASSERT_EQ(got.size(), c.after.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], c.after[i], 1e-6) << "bar " << i;
}

INSTANTIATE_TEST_SUITE_P(Table, DockNormalizeRow, testing::Values(
    NormalizeCase{"|ABC|", {1, 1, 1}, -1, 0.05f, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}},
    NormalizeCase{"|AB|", {0, 1}, -1, 0.05f, {0.05f, 0.95f}},
    NormalizeCase{"|AB|", {0.2f, 0.6f}, -1, 0.05f, {0.25f, 0.75f}},
    NormalizeCase{"|AbC|", {0.5f, 0.3f, 1.5f}, -1, 0.05f, {1 / 3.0f, 0.3f, 2 / 3.0f}},  // b hidden
    NormalizeCase{"|AB|C|", {1, 1, 0.2f}, -1, 0.05f, {0.5f, 0.5f, 0.2f}},      // only the row
    // Shares from anywhere are clamped first: -3 counts as 0, 4 as 1.
    NormalizeCase{"|AB|", {-3, 4}, -1, 0.05f, {0.05f, 0.95f}},
    // A row whose shares sum to nothing is shared evenly.
    NormalizeCase{"|ABCD|", {0, 0, 0, 0}, -1, 0.05f, {0.25f, 0.25f, 0.25f, 0.25f}},
    NormalizeCase{"|AB|", {-1, -2}, -1, 0.05f, {0.5f, 0.5f}},
    // The shortfall of a bar raised to the minimum comes from the bars after it, then the favoured bar.
    NormalizeCase{"|ABC|", {0.01f, 0.01f, 0.98f}, 2, 0.06f, {0.06f, 0.06f, 0.88f}}));

TEST(DockNormalizeRow, CountsStretchAndToolbarBars)
{
    VXDockArray arr = DockArray("|A~Bc~D|");
    VXRowCounts counts = {-1, -1};
    NormalizeRow(arr, 1, -1, 0.05f, &counts);
    EXPECT_EQ(counts.nStretch, 1);
    EXPECT_EQ(counts.nFixed, 2);
}

TEST(DockNormalizeRow, GivesARemainderNoBarCanTakeToTheFavouredBarWithinZeroToOne)
{
    // Five bars cannot each keep a minimum share of 0.3: the favoured bar gives up the rest, but not below 0.
    VXDockArray arr = WithShares("|ABCDE|", {1, 1, 1, 1, 1});
    EXPECT_FLOAT_EQ(NormalizeRow(arr, 1, 5, 0.3f, nullptr), 0.0f);
    std::vector<float> got = Shares(arr);
    const float expected[] = {0.3f, 0.3f, 0.3f, 0.3f, 0.0f};
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-6) << "bar " << i;
}

TEST(DockNormalizeRow, WithoutAFavouredBarTheFirstBarTakesTheRemainder)
{
    VXDockArray arr = WithShares("|AB|", {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(NormalizeRow(arr, 1, -1, 0.6f, nullptr), 0.0f);
    EXPECT_NEAR(arr[1].fShare, 0.4f, 1e-6);
    EXPECT_NEAR(arr[2].fShare, 0.6f, 1e-6);
}

TEST(DockExpandBar, LeavesTheOtherBarsAtTheMinimumAndContractingSharesEvenly)
{
    VXDockArray arr = WithShares("|ABC|", {0.2f, 0.5f, 0.3f});
    ASSERT_TRUE(ExpandBarShares(arr, 2, TRUE, 0.06f));
    std::vector<float> got = Shares(arr);
    EXPECT_NEAR(got[0], 0.06f, 1e-6);
    EXPECT_NEAR(got[1], 0.88f, 1e-6);
    EXPECT_NEAR(got[2], 0.06f, 1e-6);
    EXPECT_TRUE(IsBarExpanded(arr, 2, 0.06f));
    EXPECT_FALSE(IsBarExpanded(arr, 1, 0.06f));

    ASSERT_TRUE(ExpandBarShares(arr, 2, FALSE, 0.06f));
    for (float f : Shares(arr))
        EXPECT_NEAR(f, 1 / 3.0f, 1e-6);
    EXPECT_FALSE(IsBarExpanded(arr, 2, 0.06f));
    EXPECT_FALSE(ExpandBarShares(arr, 0, TRUE, 0.06f));
}

}  // namespace
