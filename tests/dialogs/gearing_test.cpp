// The gear chart's figures from a document: the tire diameter by drive type, the ratios, the line of
// engine speed against road speed and the shift lines at 90 % of the redline.
#include "CorvaneDoc.h"
#include "FourSpeedCar.h"
#include "Gearing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using dialogs_test::SetFourSpeedCar;

namespace {

// Road speed in mph: D / 24 ft x rpm x 2 pi / 60 / overall ratio, x 0.6818182.
double Mph(double ratio, double axle, double rpm, double diameter)
{
    // Traced for fourth gear of the four-speed car: 25 / 24 x 7500 x 0.10471976 = 818.12, divided
    // by 1.0 x 3.5 gives 233.75, and x 0.6818182 gives the 159.37 mph checked below.
    return diameter / 24.0 * rpm * 0.10471976 / (ratio * axle) * 0.6818182;
}

}  // namespace

TEST(Gearing, TireDiameterFollowsTheDrivenAxle)
{
    // The front pair comes first and the rear pair last, as the expected values show: (24 + 25) /
    // 2 = 24.5 front, (27 + 28) / 2 = 27.5 rear, and all four give 104 / 4 = 26.
    const float diameters[4] = {24.0f, 25.0f, 27.0f, 28.0f};
    struct Case {
        bool frontLeftComplete;
        int driveType;
        float expected;
    } cases[] = {
        {true, 2, 24.5f},   // front drive: the front pair
        {true, 1, 27.5f},   // rear drive: the rear pair
        {true, 0, 26.0f},   // no drive type: all four
        {true, 7, 26.0f},
        {false, 2, 26.0f},  // an incomplete front left tire: 26 in whatever the drive
        {false, 1, 26.0f},
    };
    // The flag and drive type are streamed with each failure so a failing row can be told apart
    // from the others.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ChartTireDiameter(c.frontLeftComplete, c.driveType, diameters), c.expected)
            << c.frontLeftComplete << " " << c.driveType;
}

TEST(Gearing, ReadsTheDocumentsGearing)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);
    // Front drive with the front left tire made complete below, so the diameter is the front
    // pair's mean; 24.5 then needs the car's other front tire at 25 in.
    doc.m_DriveType.SetValue(2, "Front", FALSE);
    doc.m_Suspension.m_Tires[0].m_Diameter = 24.0f;
    const Gearing gearing = ReadGearing(doc);
    EXPECT_EQ(gearing.gearCount, 4);
    EXPECT_FLOAT_EQ(gearing.ratios[1], 2.0f);
    EXPECT_FLOAT_EQ(gearing.axleRatio, 3.5f);
    EXPECT_FLOAT_EQ(gearing.tireDiameter, 24.5f);
    // The shift lines use 90 % of the redline, so 6300 rpm follows from a 7000 rpm redline.
    EXPECT_FLOAT_EQ(gearing.shiftRpm, 6300.0f);
    // The top engine speed comes from the power curve, not the redline; the next test clears the
    // curve and gets NaN.
    EXPECT_FLOAT_EQ(gearing.topRpm, 7500.0f);
    EXPECT_FLOAT_EQ(gearing.peakTorqueRpm, 4500.0f);

    doc.m_Suspension.m_Tires[0].m_Diameter = -1.0f;  // incomplete
    // An incomplete front left tire gives 26 in even though the drive type is front.
    EXPECT_FLOAT_EQ(ReadGearing(doc).tireDiameter, 26.0f);
}

TEST(Gearing, WhatTheDocumentDoesNotHoldIsUnknown)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);
    doc.m_Transmission.m_GearRatio[2].Invalidate();
    doc.m_Transmission.m_NumGears.Invalidate();
    doc.m_RedlineRPM.Invalidate();
    doc.m_PowerCurve.Clear();
    // Each invalidated field reads as unknown, not as a stale value: a gear count of 0, and NaN
    // for the ratio, the shift and top speeds and the torque peak.
    const Gearing gearing = ReadGearing(doc);
    EXPECT_EQ(gearing.gearCount, 0);
    EXPECT_TRUE(std::isnan(gearing.ratios[2]));
    EXPECT_TRUE(std::isnan(gearing.shiftRpm));
    EXPECT_TRUE(std::isnan(gearing.topRpm)) << "a curve that does not validate has no top speed";
    EXPECT_TRUE(std::isnan(gearing.peakTorqueRpm));
    // With a gear count of 0 there are no gears to draw, so the line has no points.
    EXPECT_TRUE(GearChartLine(gearing).empty());
}

TEST(Gearing, TheLineRunsOutToEachGearsTopSpeedAndBack)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);
    const std::vector<GearChartPoint> line = GearChartLine(ReadGearing(doc));
    // Two points per gear, the origin and then the gear's top speed at the top engine speed, so
    // four gears give eight.
    ASSERT_EQ(line.size(), 8u);
    const double ratios[4] = {3.0, 2.0, 1.5, 1.0};
    for (int k = 1; k <= 4; ++k) {
        // Odd indices hold the tops, gear k at 2k - 1: gear 1 at index 1 reaches 159.37 / 3.0 =
        // 53.1 mph, gear 4 at index 7.
        EXPECT_NEAR(line[2 * k - 1].speedMph, Mph(ratios[k - 1], 3.5, 7500.0, 25.0), 0.01) << k;
        EXPECT_DOUBLE_EQ(line[2 * k - 1].rpm, 7500.0) << k;
    }
    for (int i = 0; i < 8; i += 2) {
        // Even indices return to zero speed and zero rpm, so each gear starts from the origin.
        EXPECT_DOUBLE_EQ(line[i].speedMph, 0.0) << i;
        EXPECT_DOUBLE_EQ(line[i].rpm, 0.0) << i;
    }
    EXPECT_NEAR(line[7].speedMph, 159.4, 0.1) << "fourth gear, 1:1 on 3.5, 25 in tires at 7500 rpm";
}

TEST(Gearing, AGearWithoutARatioBreaksTheLineInsteadOfReachingInfinity)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);
    doc.m_Transmission.m_GearRatio[1].Invalidate();
    const Gearing gearing = ReadGearing(doc);
    const std::vector<GearChartPoint> line = GearChartLine(gearing);
    ASSERT_EQ(line.size(), 8u);
    // Index 3 is gear 2's top; NaN makes the chart break there instead of drawing a spike out to
    // an infinite speed.
    EXPECT_TRUE(std::isnan(line[3].speedMph));
    EXPECT_TRUE(std::isfinite(line[5].speedMph));
    // The shift out of gear 2 uses gear 2's own missing ratio, so it prints *** as well.
    EXPECT_EQ(FormatShiftLine(gearing, 2), "GEAR 2->3: *** mph");
    EXPECT_EQ(FormatRatio(gearing.ratios[1]), "***");

    doc.m_Transmission.m_AxleRatio.Invalidate();
    // Without an axle ratio every top is NaN while the origins stay at 0.
    for (const GearChartPoint& point : GearChartLine(ReadGearing(doc)))
        EXPECT_TRUE(point.speedMph == 0.0 || std::isnan(point.speedMph));
}

TEST(Gearing, ShiftLinesUseTheLowerGearAtNinetyPercentOfTheRedline)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);
    const Gearing gearing = ReadGearing(doc);
    char expected[48];
    // Built with the same format so the rounding matches: 159.37 x 6300 / 7500 / 3.0 = 44.6 prints
    // as "  45"; third gear gives 89.2, printed "  89".
    std::snprintf(expected, sizeof expected, "GEAR 1->2: %4.0f mph", Mph(3.0, 3.5, 6300.0, 25.0));
    EXPECT_EQ(FormatShiftLine(gearing, 1), expected);
    std::snprintf(expected, sizeof expected, "GEAR 3->4: %4.0f mph", Mph(1.5, 3.5, 6300.0, 25.0));
    EXPECT_EQ(FormatShiftLine(gearing, 3), expected);
    EXPECT_EQ(FormatShiftLine(gearing, 4), "NA") << "a four-speed has no shift to fifth";
    // Any gear past the last one also reads NA.
    EXPECT_EQ(FormatShiftLine(gearing, 5), "NA");

    doc.m_RedlineRPM.Invalidate();
    // Without a redline the shift speed is NaN and prints as ***.
    EXPECT_EQ(FormatShiftLine(ReadGearing(doc), 1), "GEAR 1->2: *** mph");
}

TEST(Gearing, AOneSpeedGearboxHasNoShifts)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);
    doc.m_Transmission.m_NumGears.SetValue(1);
    const Gearing gearing = ReadGearing(doc);
    for (int gear = 1; gear <= 5; ++gear)
        EXPECT_EQ(FormatShiftLine(gearing, gear), "NA") << gear;
    // The single gear still draws its origin and its top: two points.
    EXPECT_EQ(GearChartLine(gearing).size(), 2u);
}

TEST(Gearing, RatiosShowTwoDecimals)
{
    EXPECT_EQ(FormatRatio(3.5f), "3.50");
    EXPECT_EQ(FormatRatio(10.5f), "10.50");
    // The float product of 2.0 and 3.73 still prints as 7.46 at two decimals.
    EXPECT_EQ(FormatRatio(2.0f * 3.73f), "7.46");
}
