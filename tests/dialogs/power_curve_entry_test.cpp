// The power curve dialog's edits on its working curve: the speed seeds, stepping the point count, the
// switch to the peak entry, which fields take input and the points the chart draws.
#include "PowerCurveEntry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A curve entered as a power column at start, start + step, ...
CPowerCurve PowerCurveOf(float start, float step, const std::vector<float>& power)
{
    // Builds a curve in CURVE_FROM_POWER mode with one point per power value. Each point sits at
    // start + step * i with its torque computed from its power, and the peaks are then taken from
    // the points. For example, (2000, 500, {100, 150, 200}) gives points at 2000, 2500 and 3000
    // rpm.
    CPowerCurve curve;
    curve.SetType(CURVE_FROM_POWER);
    curve.SetNumPoints(static_cast<int>(power.size()));
    for (size_t i = 0; i < power.size(); ++i) {
        curve.m_RPM[i].SetValue(start + step * i);
        curve.m_Power[i].SetValue(power[i]);
        curve.ComputeTorque(static_cast<int>(i));
    }
    curve.UpdatePeaks();
    return curve;
}

// Holds a start speed spec and a step speed spec, prepared on construction by SetUpStartSpeed and
// SetUpStepSpeed before a test sets or clears them.
struct Speeds {
    CSimSpecFloat start;
    CSimSpecFloat step;
    Speeds()
    {
        SetUpStartSpeed(start);
        SetUpStepSpeed(step);
    }
};

}  // namespace

TEST(PowerCurveEntry, TheSpeedFieldsAreSeededFromTheFirstTwoPointsOrLeftEmpty)
{
    struct Case {
        const char* what;
        std::vector<float> rpm;
        bool startKnown;
        float start;
        bool stepKnown;
        float step;
    };
    // A start below 250, a step above 2500 or a negative step leaves that field empty. With no
    // points, both fields are empty.
    const Case cases[] = {
        {"evenly spaced", {2000, 2500, 3000}, true, 2000, true, 500},
        {"first speed below 250", {200, 700}, false, 0, true, 500},
        {"step wider than 2500", {2000, 5000}, true, 2000, false, 0},
        {"falling speeds", {3000, 2500}, true, 3000, false, 0},
        {"no points", {}, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        CPowerCurve curve;
        curve.Clear();
        if (!c.rpm.empty()) {
            // The curve gets at least two points even when fewer speeds are listed. An empty list
            // leaves the cleared curve as it is.
            curve.SetNumPoints(c.rpm.size() < 2 ? 2 : static_cast<int>(c.rpm.size()));
            for (size_t i = 0; i < c.rpm.size(); ++i)
                curve.m_RPM[i].SetValue(c.rpm[i]);
        }
        Speeds s;
        // Both fields hold values before seeding, so an invalid result proves that SeedSpeeds
        // cleared them rather than skipped them.
        s.start.SetValue(1000);
        s.step.SetValue(100);
        SeedSpeeds(curve, s.start, s.step);
        EXPECT_EQ(s.start.IsValid() != 0, c.startKnown) << c.what;
        EXPECT_EQ(s.step.IsValid() != 0, c.stepKnown) << c.what;
        if (c.startKnown) {
            EXPECT_FLOAT_EQ(s.start.GetValue(), c.start) << c.what;
        }
        if (c.stepKnown) {
            EXPECT_FLOAT_EQ(s.step.GetValue(), c.step) << c.what;
        }
    }
}

TEST(PowerCurveEntry, NewSpeedsMoveEveryPointAndRecomputeTheTorqueOnlyInAColumnMode)
{
    CPowerCurve curve = PowerCurveOf(2000, 500, {100, 150, 200});
    Speeds s;
    s.start.SetValue(3000);
    s.step.SetValue(1000);
    // The points move to 3000, 4000 and 5000 rpm. The power column stays, and point 2's torque is
    // recomputed as 200 * 5252 / 5000, about 210.1.
    ASSERT_TRUE(ApplySpeeds(curve, s.start, s.step));
    EXPECT_FLOAT_EQ(curve.m_RPM[2].GetValue(), 5000);
    EXPECT_FLOAT_EQ(curve.m_Power[2].GetValue(), 200) << "the entered column stays";
    EXPECT_NEAR(curve.m_Torque[2].GetValue(), 200 * 5252.0 / 5000, 0.01);

    CPowerCurve unknownStep = PowerCurveOf(2000, 500, {100, 150});
    Speeds partial;
    partial.start.SetValue(3000);
    // With the step unknown, ApplySpeeds returns false and no speed moves, so point 0 stays at
    // 2000.
    partial.step.Invalidate();
    EXPECT_FALSE(ApplySpeeds(unknownStep, partial.start, partial.step));
    EXPECT_FLOAT_EQ(unknownStep.m_RPM[0].GetValue(), 2000);

    CPowerCurve peaks = PowerCurveOf(2000, 500, {100, 150});
    // In peak mode the same valid speeds are refused and the rows keep their speeds.
    peaks.SetType(CURVE_FROM_PEAKS);
    EXPECT_FALSE(ApplySpeeds(peaks, s.start, s.step)) << "the peak entry owns its speeds";
    EXPECT_FLOAT_EQ(peaks.m_RPM[0].GetValue(), 2000);
}

TEST(PowerCurveEntry, GrowingAddsAPointOneStepUpCarryingThePowerWithTheTorqueAtItsOwnSpeed)
{
    CPowerCurve curve = PowerCurveOf(2000, 500, {100, 150, 200});
    Speeds s;
    s.step.SetValue(500);
    // Growing 2000/2500/3000 by one point gives a point at 3000 + 500 = 3500 rpm. It carries the
    // last power, 200, with torque recomputed as 200 * 5252 / 3500, about 300.1.
    const CountStep step = StepPointCount(curve, +1, s.step);
    EXPECT_EQ(step.count, 4);
    EXPECT_FALSE(step.computedOutOfRange);
    EXPECT_EQ(curve.GetNumPoints(), 4);
    EXPECT_FLOAT_EQ(curve.m_RPM[3].GetValue(), 3500);
    EXPECT_FLOAT_EQ(curve.m_Power[3].GetValue(), 200);
    EXPECT_NEAR(curve.m_Torque[3].GetValue(), 200 * 5252.0 / 3500, 0.01)
        << "a torque copied from 3000 rpm would not match the power at 3500 rpm";
    short code = 0;
    // The code is streamed only so that a failure shows which check Validate reported.
    EXPECT_TRUE(curve.Validate(&code)) << code;
}

TEST(PowerCurveEntry, GrowingATorqueColumnCarriesTheTorqueAndRecomputesThePower)
{
    CPowerCurve curve = PowerCurveOf(2000, 500, {100, 150});
    curve.SetType(CURVE_FROM_TORQUE);
    // Point 1's torque, from 150 hp at 2500 rpm, is about 315.1. The new point at 2500 + 250 =
    // 2750 rpm carries that torque and gets power 315.1 * 2750 / 5252, about 165.
    const float torque = curve.m_Torque[1].GetValue();
    Speeds s;
    s.step.SetValue(250);
    StepPointCount(curve, +1, s.step);
    EXPECT_FLOAT_EQ(curve.m_RPM[2].GetValue(), 2750);
    EXPECT_FLOAT_EQ(curve.m_Torque[2].GetValue(), torque);
    EXPECT_NEAR(curve.m_Power[2].GetValue(), torque * 2750 / 5252.0, 0.01);
}

TEST(PowerCurveEntry, TheCountStaysWithinTwoToTwentyEightAndMovesOneAtATime)
{
    struct Case {
        int points;
        int delta;
        int count;
    };
    // A count of 2 cannot shrink and 28 cannot grow. Any positive or negative delta moves the
    // count by exactly one, and zero leaves it as it is.
    const Case cases[] = {{2, -1, 2}, {28, +1, 28}, {5, +3, 6}, {5, -4, 4}, {5, 0, 5}};
    for (const Case& c : cases) {
        // Builds c.points copies of 50 hp at 1000, 1100, ... rpm.
        CPowerCurve curve = PowerCurveOf(1000, 100, std::vector<float>(c.points, 50.0f));
        Speeds s;
        s.step.SetValue(100);
        EXPECT_EQ(StepPointCount(curve, c.delta, s.step).count, c.count) << c.points << " " << c.delta;
        EXPECT_EQ(curve.GetNumPoints(), c.count);
    }
}

TEST(PowerCurveEntry, ShrinkingClearsTheDroppedPoint)
{
    CPowerCurve curve = PowerCurveOf(2000, 500, {100, 150, 200});
    Speeds s;
    s.step.SetValue(500);
    // Shrinking from 3 points to 2 invalidates the speed, power and torque of the dropped row 2,
    // not just the count.
    StepPointCount(curve, -1, s.step);
    EXPECT_EQ(curve.GetNumPoints(), 2);
    EXPECT_FALSE(curve.m_RPM[2].IsValid());
    EXPECT_FALSE(curve.m_Power[2].IsValid());
    EXPECT_FALSE(curve.m_Torque[2].IsValid());
}

TEST(PowerCurveEntry, ANewPointBeyondTheSpeedLimitOrWithoutAStepRepeatsThePreviousSpeed)
{
    CPowerCurve high = PowerCurveOf(13500, 500, {300, 300, 300});
    Speeds s;
    s.step.SetValue(500);
    // The points sit at 13500, 14000 and 14500 rpm. One more step would reach 15000, so the new
    // point repeats 14500.
    StepPointCount(high, +1, s.step);
    EXPECT_FLOAT_EQ(high.m_RPM[3].GetValue(), 14500);

    CPowerCurve noStep = PowerCurveOf(2000, 500, {100, 150});
    Speeds unknown;
    unknown.step.Invalidate();
    // With no step the new point repeats 2500, and Validate then refuses the curve with code 11
    // rather than accepting two equal speeds.
    StepPointCount(noStep, +1, unknown.step);
    EXPECT_FLOAT_EQ(noStep.m_RPM[2].GetValue(), 2500);
    short code = 0;
    EXPECT_FALSE(noStep.Validate(&code));
    EXPECT_EQ(code, 11) << "a repeated speed is reported, not kept silently";
}

TEST(PowerCurveEntry, ATorqueBeyondItsLimitAtTheNewPointIsReportedAndLeftUnset)
{
    CPowerCurve curve = PowerCurveOf(1000, 100, {500, 500});
    curve.m_Power[1].SetValue(7000);  // 7000 hp at 1200 rpm is about 30600 lb-ft
    Speeds s;
    s.step.SetValue(100);
    // The new point at 1200 rpm copies 7000 hp. Its torque would exceed the limit, so the step
    // sets computedOutOfRange and leaves the torque unset while the power stays.
    const CountStep step = StepPointCount(curve, +1, s.step);
    EXPECT_TRUE(step.computedOutOfRange);
    EXPECT_FLOAT_EQ(curve.m_Power[2].GetValue(), 7000);
    EXPECT_FALSE(curve.m_Torque[2].IsValid());
}

TEST(PowerCurveEntry, SwitchingToPeaksDropsAPeakPairBelow2000RpmAndRebuildsFromTheRest)
{
    CPowerCurve curve = PowerCurveOf(2000, 500, {100, 150});
    curve.m_PeakPower.SetValue(300);
    curve.m_PeakPowerRPM.SetValue(6000);
    curve.m_PeakTorque.SetValue(300);
    curve.m_PeakTorqueRPM.SetValue(1800);
    Speeds s;
    s.start.SetValue(3000);
    s.step.SetValue(250);
    // The torque peak at 1800 rpm is below 2000, so that pair is dropped while the power pair
    // stays. Start and step become 2000 and 500 whatever they held, every row is cleared, and the
    // count of 2 is kept.
    SwitchToPeaks(curve, s.start, s.step);
    EXPECT_EQ(curve.GetType(), CURVE_FROM_PEAKS);
    EXPECT_FLOAT_EQ(s.start.GetValue(), 2000);
    EXPECT_FLOAT_EQ(s.step.GetValue(), 500);
    EXPECT_TRUE(curve.m_PeakPower.IsValid());
    EXPECT_FALSE(curve.m_PeakTorque.IsValid());
    EXPECT_FALSE(curve.m_PeakTorqueRPM.IsValid());
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        EXPECT_FALSE(curve.m_RPM[i].IsValid()) << i;
        EXPECT_FALSE(curve.m_Power[i].IsValid()) << i;
    }
    EXPECT_EQ(curve.GetNumPoints(), 2) << "the count is kept";
}

TEST(PowerCurveEntry, SwitchingToPeaksWithAllFourPeaksSynthesisesAValidCurve)
{
    CPowerCurve curve = PowerCurveOf(2000, 500, {100, 150});
    curve.m_PeakPower.SetValue(300);
    curve.m_PeakPowerRPM.SetValue(6000);
    curve.m_PeakTorque.SetValue(320);
    curve.m_PeakTorqueRPM.SetValue(4000);
    Speeds s;
    // With all four peaks valid, the switch builds more than two points that pass Validate. The
    // speed fields are only as prepared and are never set.
    SwitchToPeaks(curve, s.start, s.step);
    EXPECT_GT(curve.GetNumPoints(), 2);
    short code = 0;
    EXPECT_TRUE(curve.Validate(&code)) << code;
}

TEST(PowerCurveEntry, OnlyTheEnteredColumnBelowTheCountTakesInput)
{
    CPowerCurve curve = PowerCurveOf(2000, 500, {100, 150, 200, 250, 300});
    struct Case {
        int type;
        bool peaks, speeds, power, torque;
    };
    const Case cases[] = {
        {CURVE_FROM_PEAKS, true, false, false, false},
        {CURVE_FROM_POWER, false, true, true, false},
        {CURVE_FROM_TORQUE, false, true, false, true},
    };
    for (const Case& c : cases) {
        curve.SetType(c.type);
        // Peak mode opens only the peak fields. A column mode opens the speeds and its own column,
        // and only in rows below the count of 5.
        const CurveFieldStates states = CurveFieldEnabling(curve);
        EXPECT_EQ(states.peaks, c.peaks) << c.type;
        EXPECT_EQ(states.speeds, c.speeds) << c.type;
        for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
            EXPECT_EQ(states.power[i], c.power && i < 5) << c.type << " row " << i;
            EXPECT_EQ(states.torque[i], c.torque && i < 5) << c.type << " row " << i;
        }
    }
}

TEST(PowerCurveEntry, TheChartLeavesOutPointsWithAnyValueMissingAndPointsBeyondTheCount)
{
    CPowerCurve curve = PowerCurveOf(2000, 500, {100, 150, 200, 250});
    // Point 1 at 2500 rpm loses its torque, so it is left out and three points remain: 2000, 3000
    // and 3500 rpm.
    curve.m_Torque[1].Invalidate();
    // Row 5 lies beyond the count of 4, so it stays out even though all three of its values are
    // set.
    curve.m_RPM[5].SetValue(9000);  // beyond the count: never drawn
    curve.m_Power[5].SetValue(100);
    curve.m_Torque[5].SetValue(100);
    CurveChartPoint points[CURVE_MAX_POINTS];
    ASSERT_EQ(CollectChartPoints(curve, points), 3);
    // Speeds are given in thousands of rpm, so 2000 rpm becomes 2.0. Point 2 is the one at 3500
    // rpm.
    EXPECT_DOUBLE_EQ(points[0].krpm, 2.0);
    EXPECT_DOUBLE_EQ(points[1].krpm, 3.0);
    EXPECT_DOUBLE_EQ(points[1].power, 200.0);
    EXPECT_NEAR(points[2].torque, 250 * 5252.0 / 3500, 0.01);

    // With every value invalid, no point is collected.
    curve.InvalidateValues();
    EXPECT_EQ(CollectChartPoints(curve, points), 0);
}
