// The step response the suspension chart draws: where the drawn range ends, and what the points hold for a
// real corner of the model.
#include "shell/Assert.h"
#include "ChartHandles.h"
#include "StepResponse.h"
#include "Suspension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// `count` samples of a wheel far from rest and fast; `settleAt` and later ones are settled (-1: none).
std::vector<float> Samples(int count, int settleAt)
{
    // Interleaved pairs: the even index holds the position and the odd index the velocity. (-5, 3)
    // is unsettled and (0.1, -0.5) is settled.
    std::vector<float> samples(2 * count);
    for (int i = 0; i < count; ++i) {
        const bool settled = settleAt >= 0 && i >= settleAt;
        samples[2 * i] = settled ? 0.1f : -5.0f;
        samples[2 * i + 1] = settled ? -0.5f : 3.0f;
    }
    return samples;
}

double X(const CChartData& data, int point)
{
    // Starts at -1, so a read that writes nothing does not pass for a value.
    double value = -1.0;
    ChtDataGetXElementIndirect(data.GetHandle(), 0, point, &value);
    return value;
}

double Y(const CChartData& data, int point)
{
    double value = -1.0;
    ChtDataGetYElementIndirect(data.GetHandle(), 0, point, &value);
    return value;
}

}  // namespace

TEST(StepResponseEnd, TheDrawnRangeEndsAtTheFirstSettledSampleAfterTheRelease)
{
    struct Case {
        const char* what;
        std::vector<float> samples;
        int expected;
    };
    std::vector<float> onlyPositionSettled = Samples(10, -1);
    onlyPositionSettled[2 * 4] = 0.0f;  // at rest position but still fast
    std::vector<float> onlyVelocitySettled = Samples(10, -1);
    onlyVelocitySettled[2 * 4 + 1] = 0.0f;  // slow but away from rest
    std::vector<float> atTheLimits = Samples(10, -1);
    atTheLimits[2 * 5] = -0.25f;  // the limits themselves are not settled
    atTheLimits[2 * 5 + 1] = 0.0f;
    atTheLimits[2 * 6] = 0.0f;
    atTheLimits[2 * 6 + 1] = 1.0f;
    std::vector<float> negativeWithin = Samples(10, -1);
    negativeWithin[2 * 7] = -0.249f;
    negativeWithin[2 * 7 + 1] = -0.99f;
    std::vector<float> notANumber = Samples(10, -1);
    notANumber[2 * 3] = NAN;
    notANumber[2 * 3 + 1] = NAN;
    // These cases bear out the rules. A sample is settled only when |position| < 0.25 and
    // |velocity| < 1.0, both strictly. Sample 0 never counts, and NaN is never settled. When no
    // sample after the release settles, the result is the last index, count − 1.
    const Case cases[] = {
        {"settles at sample 3", Samples(1000, 3), 3},
        {"settled from the release: sample 0 does not count", Samples(1000, 0), 1},
        {"never settles", Samples(1000, -1), 999},
        {"settles only at the last sample", Samples(1000, 999), 999},
        {"position within, velocity not", onlyPositionSettled, 9},
        {"velocity within, position not", onlyVelocitySettled, 9},
        {"on the limits", atTheLimits, 9},
        {"within the limits below zero", negativeWithin, 7},
        {"a sample that is not a number", notANumber, 9},
        {"two samples", Samples(2, 0), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, FindSettledSample(c.samples.data(), static_cast<int>(c.samples.size() / 2))) << c.what;
}

TEST(StepResponsePlot, ADampedCornerIsDrawnFromTheReleaseUntilItSettles)
{
    CSuspension suspension;
    // Two sets of kStepResponseSamples points; set 0 receives the curve.
    CChartData data(2, kStepResponseSamples);
    const int last = PlotStepResponse(data.GetHandle(), suspension, LR);

    std::vector<float> samples(2 * kStepResponseSamples);
    CSuspension same;
    // A second default suspension run directly gives the samples the plot must match.
    same.RunStepResponse(LR, samples.data(), kStepResponseSamples);
    ASSERT_GT(last, 1);
    // Below 999, the index returned when nothing settles.
    ASSERT_LT(last, 999) << "the default corner settles";
    EXPECT_EQ(0, ChtDataGetFirstPoint(data.GetHandle(), 0));
    EXPECT_EQ(last, ChtDataGetLastPoint(data.GetHandle(), 0));
    for (int i = 1; i <= last; ++i) {
        // Points are 0.01 apart in x, so point i is at i·0.01 and point 999 at 9.99; y is the
        // sample's position value.
        EXPECT_NEAR(i * 0.01, X(data, i), 1e-12) << i;
        EXPECT_EQ(samples[2 * i], Y(data, i)) << i;
    }
    EXPECT_LT(std::fabs(Y(data, last)), 0.25);
    EXPECT_FALSE(std::fabs(samples[2 * (last - 1)]) < 0.25f && std::fabs(samples[2 * (last - 1) + 1]) < 1.0f)
        << "the sample before was not yet settled";
    // Points outside 1..last keep their initial zeros.
    EXPECT_EQ(0.0, X(data, 0)) << "point 0 is not written";
    EXPECT_EQ(0.0, Y(data, 0));
    EXPECT_EQ(0.0, X(data, last + 1)) << "points past the settled one are not written";
}

TEST(StepResponsePlot, ACornerThatNeverSettlesIsDrawnOverTheWholeTenSeconds)
{
    CSuspension suspension;
    // With both forces zero the corner is undamped and never settles, so the whole range is
    // plotted.
    suspension.m_Damper[RF].m_BumpForce = 0.0f;  // no damping: it swings on
    suspension.m_Damper[RF].m_ReboundForce = 0.0f;
    CChartData data(2, kStepResponseSamples);
    EXPECT_EQ(999, PlotStepResponse(data.GetHandle(), suspension, RF));
    EXPECT_EQ(999, ChtDataGetLastPoint(data.GetHandle(), 0));
    EXPECT_NEAR(9.99, X(data, 999), 1e-9);
}

TEST(StepResponsePlot, PlottingAgainGivesTheSameCurveAndANewCornerReplacesTheRange)
{
    CSuspension suspension;
    suspension.m_Damper[LF].m_BumpForce = 0.0f;
    suspension.m_Damper[LF].m_ReboundForce = 0.0f;
    CChartData data(2, kStepResponseSamples);
    // RR keeps its default damper, so its range is shorter than the undamped LF's.
    const int first = PlotStepResponse(data.GetHandle(), suspension, RR);
    std::vector<double> curve;
    for (int i = 0; i <= first; ++i)
        curve.push_back(Y(data, i));
    EXPECT_EQ(first, PlotStepResponse(data.GetHandle(), suspension, RR));
    for (int i = 0; i <= first; ++i)
        EXPECT_EQ(curve[i], Y(data, i)) << i;

    EXPECT_EQ(999, PlotStepResponse(data.GetHandle(), suspension, LF));
    EXPECT_EQ(first, PlotStepResponse(data.GetHandle(), suspension, RR));
    // After LF filled the data up to 999, plotting RR sets the last point back to RR's own settled
    // index.
    EXPECT_EQ(first, ChtDataGetLastPoint(data.GetHandle(), 0)) << "the shorter range is drawn again";
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(StepResponseDeathTest, DataTooSmallOrMissingAndABadCornerEndTheProgram)
{
    // The threadsafe style runs the death statement in a re-executed child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the low 8 bits of an exit code reach the parent as exit status.
    const int code = kAssertExitCode & 0xFF;
    CSuspension suspension;
    CChartData small(2, 10);
    // Too few points, a null data handle, corner index 4 or null samples each exit with the assert
    // code. The message names the source file that asserts.
    EXPECT_EXIT(PlotStepResponse(small.GetHandle(), suspension, LF), testing::ExitedWithCode(code), "StepResponse.cpp");
    EXPECT_EXIT(PlotStepResponse(nullptr, suspension, LF), testing::ExitedWithCode(code), "StepResponse.cpp");
    CChartData data(2, kStepResponseSamples);
    EXPECT_EXIT(PlotStepResponse(data.GetHandle(), suspension, 4), testing::ExitedWithCode(code), "Suspension.cpp");
    EXPECT_EXIT(FindSettledSample(nullptr, 10), testing::ExitedWithCode(code), "StepResponse.cpp");
}
#endif
