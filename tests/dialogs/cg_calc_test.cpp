// The centre of gravity from scale readings: corner weights, totals, the height from a jacked weighing and
// its inverse, and reading and storing the vehicle's values whatever units it shows.
#include "CGCalc.h"
#include "Vehicle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sets the four values that ReadVehicleCG and StoreVehicleCG deal with, plus a 100 in wheelbase,
// so each test starts from one known vehicle and can check afterwards which values changed.
CVehicle VehicleWith(float weight, float longPercent, float latPercent, float height)
{
    CVehicle vehicle;
    vehicle.m_Weight.SetValue(weight);
    vehicle.m_LongCG.SetValue(longPercent);
    vehicle.m_LatCG.SetValue(latPercent);
    vehicle.m_CGHeight.SetValue(height);
    vehicle.m_Wheelbase.SetValue(100.0f);
    return vehicle;
}

}  // namespace

TEST(CGCalc, AnEvenCarPutsAQuarterOnEachCorner)
{
    // The shares are passed left first and then front, as the next test's worked example shows. At
    // 50 and 50 the order cannot matter, so this case checks only the even split of 3000 into four
    // 750s.
    const CornerWeights corners = DistributeWeights(3000.0f, 50.0f, 50.0f);
    EXPECT_FLOAT_EQ(corners.lf, 750.0f);
    EXPECT_FLOAT_EQ(corners.rf, 750.0f);
    EXPECT_FLOAT_EQ(corners.lr, 750.0f);
    EXPECT_FLOAT_EQ(corners.rr, 750.0f);
}

TEST(CGCalc, CornerWeightsFollowTheFrontAndLeftShares)
{
    // 60 % front, 45 % left of 2000 lb: front 1200 (LF 540, RF 660), rear 800 (LR 360, RR 440).
    const CornerWeights corners = DistributeWeights(2000.0f, 45.0f, 60.0f);
    EXPECT_NEAR(corners.lf, 540.0f, 1e-3f);
    EXPECT_NEAR(corners.rf, 660.0f, 1e-3f);
    EXPECT_NEAR(corners.lr, 360.0f, 1e-3f);
    EXPECT_NEAR(corners.rr, 440.0f, 1e-3f);
    CGResults results{};
    // ComputeTotals recombines the corners, so it must give back the 2000 lb, 60 % front and 45 %
    // left that DistributeWeights was given.
    ComputeTotals(corners, &results);
    EXPECT_NEAR(results.totalWeight, 2000.0f, 1e-3f);
    EXPECT_NEAR(results.longPercent, 60.0f, 1e-4f);
    EXPECT_NEAR(results.latPercent, 45.0f, 1e-4f);
}

TEST(CGCalc, MoreWeightOnTheLeftFrontMovesBothSharesTowardsIt)
{
    CGResults results{};
    // Corners go in the order LF, RF, LR, RR. The extra 100 lb on LF puts 1600 of 3100 lb on the
    // front axle and 1600 on the left side, so both shares are 51.61 %.
    ComputeTotals(CornerWeights{850.0f, 750.0f, 750.0f, 750.0f}, &results);
    EXPECT_FLOAT_EQ(results.totalWeight, 3100.0f);
    EXPECT_NEAR(results.longPercent, 1600.0f / 3100.0f * 100.0f, 1e-4f);
    EXPECT_NEAR(results.latPercent, 1600.0f / 3100.0f * 100.0f, 1e-4f);
    EXPECT_GT(results.longPercent, 50.0f);
    EXPECT_GT(results.latPercent, 50.0f);
}

TEST(CGCalc, NoWeightGivesNoShares)
{
    // Seeded with numbers, so the NaN checks prove that ComputeTotals wrote those fields. The
    // height of 7 must come through untouched.
    CGResults results{1.0f, 1.0f, 1.0f, 7.0f};
    ComputeTotals(CornerWeights{0.0f, 0.0f, 0.0f, 0.0f}, &results);
    EXPECT_TRUE(std::isnan(results.totalWeight));
    EXPECT_TRUE(std::isnan(results.longPercent));
    EXPECT_TRUE(std::isnan(results.latPercent));
    EXPECT_FLOAT_EQ(results.height, 7.0f) << "the height is not the totals' business";
}

TEST(CGCalc, HeightFromTheWeightTransferredByTheLift)
{
    // L = 100, J = 60: horizontal wheelbase 80; 150 lb moved onto a 3000 lb car's axle:
    // h = 150 x 80 x 100 / (3000 x 60) = 6.667 in.
    EXPECT_NEAR(ComputeCGHeight(1500.0f, 1650.0f, 60.0f, 100.0f, 3000.0f), 6.6667f, 1e-3f);
    // Equal static and jacked axle weights mean nothing moved, so the height is zero, not NaN.
    EXPECT_NEAR(ComputeCGHeight(1500.0f, 1500.0f, 60.0f, 100.0f, 3000.0f), 0.0f, 1e-6f);
}

TEST(CGCalc, HeightCannotBeComputedWithoutARealTiltOrAWeight)
{
    // Each row breaks one input of h = transfer x horizontal wheelbase x L / (weight x J): a jack
    // height at or past the wheelbase, one at or below zero, a zero weight, or a NaN. The static
    // 1500 and jacked 1600 stay fixed, so only these inputs decide the NaN.
    struct Case {
        float jack, wheelbase, weight;
    } cases[] = {
        {100.0f, 100.0f, 3000.0f},  // lifted as high as the wheelbase: the car stands on end
        {120.0f, 100.0f, 3000.0f},  // higher: no real horizontal wheelbase
        {0.0f, 100.0f, 3000.0f},    // not lifted
        {-5.0f, 100.0f, 3000.0f},
        {24.0f, 100.0f, 0.0f},      // no weight
        {24.0f, NAN, 3000.0f},
        {NAN, 100.0f, 3000.0f},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(std::isnan(ComputeCGHeight(1500.0f, 1600.0f, c.jack, c.wheelbase, c.weight)))
            << c.jack << " " << c.wheelbase << " " << c.weight;
}

TEST(CGCalc, JackedWeightsGiveBackTheHeightOnEitherAxle)
{
    // 3200 lb with 48 % left and 55 % front gives a 1760 lb front axle and a 1440 lb rear one. The
    // jacked weights predicted for an 18 in CG on a 102 in wheelbase must turn back into 18 in, so
    // the two functions stay each other's inverse.
    const CornerWeights corners = DistributeWeights(3200.0f, 48.0f, 55.0f);
    const float front = corners.lf + corners.rf;
    const float rear = corners.lr + corners.rr;
    const JackedWeights jacked = ComputeJackedWeights(corners, 18.0f, 102.0f, kStartJackHeight);
    EXPECT_GT(jacked.frontWithRearJacked, front);
    EXPECT_GT(jacked.rearWithFrontJacked, rear) << "lifting the front moves weight onto the rear axle";
    EXPECT_NEAR(ComputeCGHeight(front, jacked.frontWithRearJacked, kStartJackHeight, 102.0f, 3200.0f), 18.0f, 1e-3f);
    EXPECT_NEAR(ComputeCGHeight(rear, jacked.rearWithFrontJacked, kStartJackHeight, 102.0f, 3200.0f), 18.0f, 1e-3f);
}

TEST(CGCalc, ReadsTheVehicleInUSUnitsWhenItShowsMetric)
{
    // Weight and height are switched to metric after being set in US values. ReadVehicleCG must
    // still hand back pounds and inches; the two percentages need no conversion.
    CVehicle vehicle = VehicleWith(3000.0f, 52.0f, 49.0f, 17.5f);
    vehicle.m_Weight.ToMetric();
    vehicle.m_CGHeight.ToMetric();
    const CGResults read = ReadVehicleCG(vehicle);
    EXPECT_NEAR(read.totalWeight, 3000.0f, 0.01f);
    EXPECT_FLOAT_EQ(read.longPercent, 52.0f);
    EXPECT_FLOAT_EQ(read.latPercent, 49.0f);
    EXPECT_NEAR(read.height, 17.5f, 1e-4f);

    // An invalidated height reads back as NaN rather than as its last value.
    vehicle.m_CGHeight.Invalidate();
    EXPECT_TRUE(std::isnan(ReadVehicleCG(vehicle).height));
}

TEST(CGCalc, StoresResultsKeepingEachParametersUnits)
{
    // With the weight shown in kg and the height invalidated, storing must write 3100 lb as 3100 x
    // 0.45359 = 1406.1 kg, keep the weight metric, and make the height valid again at 16 in.
    CVehicle vehicle = VehicleWith(3000.0f, 52.0f, 49.0f, 17.5f);
    vehicle.m_Weight.ToMetric();
    vehicle.m_CGHeight.Invalidate();
    ErrorCode code = 0;
    ASSERT_TRUE(StoreVehicleCG(vehicle, CGResults{3100.0f, 51.5f, 50.5f, 16.0f}, &code));
    EXPECT_FALSE(vehicle.m_Weight.IsEnglish());
    EXPECT_NEAR(vehicle.m_Weight.GetValue(), 3100.0f * 0.45359f, 0.05f);
    EXPECT_FLOAT_EQ(vehicle.m_LongCG.GetValue(), 51.5f);
    EXPECT_FLOAT_EQ(vehicle.m_LatCG.GetValue(), 50.5f);
    EXPECT_TRUE(vehicle.m_CGHeight.IsValid());
    EXPECT_FLOAT_EQ(vehicle.m_CGHeight.GetValue(), 16.0f);
}

TEST(CGCalc, ResultsTheVehicleCannotHoldChangeNothing)
{
    // Each row pairs results the vehicle cannot take with the code StoreVehicleCG must report: 43
    // for the two weight rows and 42 for the balance and height rows.
    struct Case {
        CGResults results;
        ErrorCode code;
    } cases[] = {
        {{50.0f, 50.0f, 50.0f, 16.0f}, 43},    // lighter than any vehicle
        {{NAN, 50.0f, 50.0f, 16.0f}, 43},
        {{3000.0f, 95.0f, 50.0f, 16.0f}, 42},  // balance beyond the limits
        {{3000.0f, 50.0f, 5.0f, 16.0f}, 42},
        {{3000.0f, 50.0f, 50.0f, -3.0f}, 42},  // a jacked weight below the static one
        {{3000.0f, 50.0f, 50.0f, NAN}, 42},
    };
    for (const Case& c : cases) {
        // A fresh vehicle for each row, checked after the refusal, shows that a failing store
        // writes none of the four values, not even the ones that are in range.
        CVehicle vehicle = VehicleWith(3000.0f, 52.0f, 49.0f, 17.5f);
        ErrorCode code = 0;
        EXPECT_FALSE(StoreVehicleCG(vehicle, c.results, &code));
        EXPECT_EQ(code, c.code);
        EXPECT_FLOAT_EQ(vehicle.m_Weight.GetValue(), 3000.0f);
        EXPECT_FLOAT_EQ(vehicle.m_LongCG.GetValue(), 52.0f);
        EXPECT_FLOAT_EQ(vehicle.m_LatCG.GetValue(), 49.0f);
        EXPECT_FLOAT_EQ(vehicle.m_CGHeight.GetValue(), 17.5f);
    }
}

TEST(CGCalc, ResultLinesShowTwoDecimalsOrStars)
{
    // The label is followed by two spaces and the value with two decimals, right-aligned in five
    // characters, then the unit. So 5.126 becomes " 5.13" with a padding space, 3000 overflows to
    // "3000.00", and NaN prints "***".
    EXPECT_EQ(FormatResultLine("Total Weight:", 3000.0f, "lbs"), "Total Weight:  3000.00 lbs");
    EXPECT_EQ(FormatResultLine("CG Long:", 5.126f, "%"), "CG Long:   5.13 %");
    EXPECT_EQ(FormatResultLine("CG Ver:", NAN, "in"), "CG Ver:  *** in");
}
