// Engine power curve: points and derived columns, peaks, the check codes, the synthesis from the
// peaks against hand computations, and the 25 engine presets against their table.
#include "PowerCurve.h"

#include "shell/Assert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Folds Validate's pass flag and out-parameter into one number: 0 when the curve passes, otherwise
// the code Validate wrote. The tests below see codes 4 to 11, where 4 to 7 are the four peak
// fields in turn, 8 a point's speed, 9 its power, 10 its torque and 11 the spacing of the speeds.
short ValidationCode(const CPowerCurve& curve)
{
    short code = 0;
    return curve.Validate(&code) ? 0 : code;
}

// Fills the four peak fields that BuildFromPeaks reads. Callers set them before the build; the
// synthesis and the no-curve cases below rely on that order.
void SetPeaks(CPowerCurve& curve, float power, float powerRPM, float torque, float torqueRPM)
{
    curve.m_PeakPower.SetValue(power);
    curve.m_PeakPowerRPM.SetValue(powerRPM);
    curve.m_PeakTorque.SetValue(torque);
    curve.m_PeakTorqueRPM.SetValue(torqueRPM);
}

// A cleared curve with the given points (power and torque consistent) and its peaks.
CPowerCurve CurveOf(std::initializer_list<float> speeds, float power = 100.0f)
{
    // Clear leaves no points, since a default curve would otherwise start with its ten preset
    // speeds.
    CPowerCurve curve;
    curve.Clear();
    for (float rpm : speeds)
        curve.AddPoint(rpm, power, power * 5252.0f / rpm);
    // Validate checks the peaks before any point, so without this every curve built here would
    // fail with code 4. Torque is power x 5252 / rpm, so 100 hp at 2000 rpm gives 262.6 lb-ft.
    curve.UpdatePeaks();
    return curve;
}

}  // namespace

TEST(PowerCurve, ResetHoldsTenSpeedsFrom2000AndNoValues)
{
    CPowerCurve curve;
    EXPECT_EQ(curve.GetType(), CURVE_FROM_PEAKS);
    ASSERT_EQ(curve.GetNumPoints(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(curve.m_RPM[i].IsValid());
        EXPECT_FLOAT_EQ(curve.GetRPM(i), 2000.0f + 500.0f * i);
        EXPECT_FALSE(curve.IsPointValid(i));
        EXPECT_EQ(curve.GetPower(i), 0.0f);
        EXPECT_EQ(curve.GetTorque(i), 0.0f);
    }
    EXPECT_FALSE(curve.m_RPM[10].IsValid());
    EXPECT_EQ(curve.GetRPM(10), 0.0f);
    // A fresh curve has speeds but no values, so it already fails the first check, the unset peak
    // power.
    EXPECT_EQ(ValidationCode(curve), 4);
}

// Each case spoils a fresh four-point curve; where two fields are spoiled, the expected code shows
// which check runs first. Power[2] with torque[1] gives 10, so points are checked one at a time,
// power before torque. An unset power after a bad spacing gives 9, so every value is checked
// before the speed order.
TEST(PowerCurve, ChecksReportTheFirstFailureInTheirOrder)
{
    struct Case {
        const char* what;
        void (*spoil)(CPowerCurve&);
        short code;
    };
    const Case cases[] = {
        {"complete", [](CPowerCurve&) {}, 0},
        {"peak power",
         [](CPowerCurve& c) {
             c.m_PeakPower.Invalidate();
             c.m_RPM[0].Invalidate();
         },
         4},
        {"peak power speed",
         [](CPowerCurve& c) {
             c.m_PeakPowerRPM.Invalidate();
             c.m_PeakTorque.Invalidate();
         },
         5},
        {"peak torque", [](CPowerCurve& c) { c.m_PeakTorque.Invalidate(); }, 6},
        {"peak torque speed", [](CPowerCurve& c) { c.m_PeakTorqueRPM.Invalidate(); }, 7},
        {"a point's speed", [](CPowerCurve& c) { c.m_RPM[2].Invalidate(); }, 8},
        {"points in order",
         [](CPowerCurve& c) {
             c.m_Power[2].Invalidate();
             c.m_Torque[1].Invalidate();
         },
         10},
        {"power before torque",
         [](CPowerCurve& c) {
             c.m_Power[1].Invalidate();
             c.m_Torque[1].Invalidate();
         },
         9},
        {"a point's torque", [](CPowerCurve& c) { c.m_Torque[3].Invalidate(); }, 10},
        {"speeds 90 rpm apart", [](CPowerCurve& c) { c.m_RPM[3].SetValue(3090.0f); }, 11},
        {"speeds exactly 100 rpm apart", [](CPowerCurve& c) { c.m_RPM[3].SetValue(3100.0f); }, 0},
        {"a falling speed", [](CPowerCurve& c) { c.m_RPM[3].SetValue(2500.0f); }, 11},
        {"every value checked before the order",
         [](CPowerCurve& c) {
             c.m_RPM[1].SetValue(2010.0f);
             c.m_Power[3].Invalidate();
         },
         9},
        {"a point beyond the count is not checked", [](CPowerCurve& c) { c.SetNumPoints(2); }, 0},
    };
    for (const Case& c : cases) {
        // A new curve per case keeps one case's spoiling out of the next.
        CPowerCurve curve = CurveOf({2000, 2500, 3000, 3500});
        c.spoil(curve);
        EXPECT_EQ(ValidationCode(curve), c.code) << c.what;
    }
}

TEST(PowerCurve, ACurveOfFewerThanTwoPointsFailsWithThePointCodeInsteadOfEndingTheProgram)
{
    // An import that brings no usable point: the curve is cleared, nothing is added, peaks updated.
    CPowerCurve empty;
    // 0.5 rpm lies below the speed limit, so AddPoint drops it and the count stays 0.
    empty.Clear();
    empty.AddPoint(0.5f, 100.0f, 100.0f);
    empty.UpdatePeaks();
    EXPECT_EQ(empty.GetNumPoints(), 0);
    // With no point, UpdatePeaks leaves peak power unset, so the code is 4. The count check never
    // ends the program.
    EXPECT_EQ(ValidationCode(empty), 4);

    CPowerCurve single = CurveOf({3000});
    EXPECT_EQ(single.GetNumPoints(), 1);
    EXPECT_TRUE(single.m_PeakPower.IsValid());
    // A lone point does get peaks, so the peak checks pass and the failure moves to code 8.
    EXPECT_EQ(ValidationCode(single), 8);
}

TEST(PowerCurve, PeaksAreTheFirstLargestSetValues)
{
    CPowerCurve curve;
    curve.Clear();
    curve.AddPoint(2000, 100, 300);
    curve.AddPoint(3000, 150, 310);
    curve.AddPoint(4000, 150, 310);  // ties: the first point keeps the peak
    curve.AddPoint(5000, 120, 120);
    // Point 0 now has the largest power, 400, but its speed is unset next, so UpdatePeaks must
    // skip it and still report 150 at 3000.
    curve.m_Power[0].SetValue(400);
    curve.m_RPM[0].Invalidate();  // a point without speed is no candidate
    curve.UpdatePeaks();
    EXPECT_FLOAT_EQ(curve.m_PeakPower.GetValue(), 150);
    EXPECT_FLOAT_EQ(curve.m_PeakPowerRPM.GetValue(), 3000);
    EXPECT_FLOAT_EQ(curve.m_PeakTorque.GetValue(), 310);
    EXPECT_FLOAT_EQ(curve.m_PeakTorqueRPM.GetValue(), 3000);
    EXPECT_FLOAT_EQ(curve.GetPeakPower(), 150);

    // With every power unset the power peaks become unset; the torque peaks stay.
    for (int i = 0; i < 4; ++i)
        curve.m_Power[i].Invalidate();
    // Peak power and its speed fall back to unset together, and Validate reports the first peak
    // check again.
    curve.UpdatePeaks();
    EXPECT_FALSE(curve.m_PeakPower.IsValid());
    EXPECT_FALSE(curve.m_PeakPowerRPM.IsValid());
    EXPECT_TRUE(curve.m_PeakTorque.IsValid());
    EXPECT_EQ(ValidationCode(curve), 4);
}

TEST(PowerCurve, PointsOutsideTheirLimitsOrBeyondTwentyEightAreNotAdded)
{
    CPowerCurve curve;
    curve.Clear();
    // Each of these breaks one limit: speed above 14500, power above 7000, torque below 1. None is
    // added.
    curve.AddPoint(14501, 100, 100);
    curve.AddPoint(2000, 7001, 100);
    curve.AddPoint(2000, 100, 0.5f);
    EXPECT_EQ(curve.GetNumPoints(), 0);
    // Thirty points from 1000 rpm every 100 rpm; only the first 28 are kept, so point 27 is at
    // 1000 + 27 x 100 = 3700 and the last two are dropped rather than replacing earlier points.
    for (int i = 0; i < CURVE_MAX_POINTS + 2; ++i)
        curve.AddPoint(1000.0f + 100.0f * i, 50, 50);
    EXPECT_EQ(curve.GetNumPoints(), CURVE_MAX_POINTS);
    EXPECT_FLOAT_EQ(curve.GetRPM(27), 3700.0f);
}

TEST(PowerCurve, DerivedColumnsStayWithinTheirLimits)
{
    CPowerCurve curve = CurveOf({2000, 6000, 14500});
    // power = torque x rpm / 5252
    curve.m_Torque[0].SetValue(300);
    // 300 x 2000 / 5252 = 114.24 hp, within the power limit.
    EXPECT_TRUE(curve.ComputePower(0));
    EXPECT_NEAR(curve.GetPower(0), 300 * 2000 / 5252.0f, 0.01f);
    curve.m_Torque[2].SetValue(5000);  // 13804 hp
    // 5000 x 14500 / 5252 is about 13804 hp, above the limit, so ComputePower fails and unsets the
    // power it could not set.
    EXPECT_FALSE(curve.ComputePower(2));
    EXPECT_FALSE(curve.m_Power[2].IsValid());

    // torque = power x 5252 / rpm
    curve.m_Power[1].SetValue(500);
    // 500 x 5252 / 6000 = 437.67 lb-ft.
    EXPECT_TRUE(curve.ComputeTorque(1));
    EXPECT_NEAR(curve.GetTorque(1), 500 * 5252 / 6000.0f, 0.001f);
    curve.m_RPM[1].SetValue(500);  // 5252 lb-ft
    // At 500 rpm the same power gives 5252 lb-ft, out of range: the torque is unset while the
    // power it came from is kept.
    EXPECT_FALSE(curve.ComputeTorque(1));
    EXPECT_FALSE(curve.m_Torque[1].IsValid());
    EXPECT_TRUE(curve.m_Power[1].IsValid());

    // A row typed before its speed is known: no value to derive, no end of the program.
    curve.m_RPM[0].Invalidate();
    curve.m_Torque[0].SetValue(300);
    curve.m_Power[0].SetValue(100);
    // Without a speed neither column can be derived; each call returns false and unsets the column
    // it would write.
    EXPECT_FALSE(curve.ComputePower(0));
    EXPECT_FALSE(curve.m_Power[0].IsValid());
    EXPECT_FALSE(curve.ComputeTorque(0));
    EXPECT_FALSE(curve.m_Torque[0].IsValid());
}

TEST(PowerCurve, EvenSpeedsDeriveTheOtherColumnAndRepeatThePointBeyondTheLimit)
{
    CPowerCurve curve;
    // The type chooses the derived column: with CURVE_FROM_POWER, SetRPMPoints computes torque
    // from each entered power.
    curve.SetType(CURVE_FROM_POWER);
    curve.SetNumPoints(14);
    for (int i = 0; i < 14; ++i)
        curve.m_Power[i].SetValue(100.0f + i);
    curve.m_Power[5].Invalidate();
    curve.m_Torque[5].SetValue(77);
    // Fourteen points from 2000 every 1000 would put point 13 at 15000, above the 14500 limit, so
    // the curve holds 14000 there and repeats point 12's values.
    curve.SetRPMPoints(2000, 1000);  // 2000 .. 14000, then 15000

    for (int i = 0; i < 13; ++i) {
        EXPECT_FLOAT_EQ(curve.GetRPM(i), 2000.0f + 1000.0f * i) << i;
        if (i != 5) {
            EXPECT_NEAR(curve.GetTorque(i), (100.0f + i) * 5252.0f / curve.GetRPM(i), 0.001f) << i;
        }
    }
    EXPECT_FLOAT_EQ(curve.GetTorque(5), 77);  // no power entered: left as it was
    EXPECT_FLOAT_EQ(curve.GetRPM(13), 14000);
    EXPECT_FLOAT_EQ(curve.GetPower(13), 112);  // a copy of point 12
    EXPECT_FLOAT_EQ(curve.GetTorque(13), curve.GetTorque(12));

    // With CURVE_FROM_TORQUE the derivation turns round: 400 lb-ft at 3000 rpm gives 400 x 3000 /
    // 5252 = 228.5 hp.
    curve.SetType(CURVE_FROM_TORQUE);
    curve.m_Torque[0].SetValue(400);
    curve.SetRPMPoints(3000, 500);
    EXPECT_NEAR(curve.GetPower(0), 400 * 3000 / 5252.0f, 0.01f);
}

TEST(PowerCurve, PointCountChangesUnsetThePointsBeyondIt)
{
    CPowerCurve curve = CurveOf({2000, 2500, 3000, 3500});
    // Lowering the count unsets every field of the points beyond it.
    curve.SetNumPoints(2);
    EXPECT_FALSE(curve.m_RPM[2].IsValid());
    EXPECT_FALSE(curve.m_Power[3].IsValid());
    // Raising it again restores nothing: points 2 and 3 stay unset, so Validate stops at code 8 on
    // point 2's speed.
    curve.SetNumPoints(4);
    EXPECT_TRUE(curve.IsPointValid(1));
    EXPECT_FALSE(curve.IsPointValid(2));
    EXPECT_EQ(ValidationCode(curve), 8);

    // InvalidateValues unsets power, torque and the peaks but keeps the speeds and the count.
    curve.InvalidateValues();
    EXPECT_TRUE(curve.m_RPM[1].IsValid());
    EXPECT_FALSE(curve.m_Power[1].IsValid());
    EXPECT_FALSE(curve.m_Torque[0].IsValid());
    EXPECT_FALSE(curve.m_PeakTorqueRPM.IsValid());
    EXPECT_EQ(curve.GetNumPoints(), 4);
}

TEST(PowerCurve, CopiesAreWholeAndIndependent)
{
    CPowerCurve source;
    source.LoadPreset(8);
    CPowerCurve copy;
    copy = source;
    EXPECT_EQ(copy.GetType(), CURVE_FROM_POWER);
    EXPECT_EQ(copy.GetNumPoints(), 17);
    EXPECT_FLOAT_EQ(copy.GetPeakPower(), 225);
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        EXPECT_EQ(copy.GetRPM(i), source.GetRPM(i));
        EXPECT_EQ(copy.GetTorque(i), source.GetTorque(i));
    }
    // Clearing the copy leaves the source's 17 points valid, so the copy shares no storage with
    // the source.
    copy.Clear();
    EXPECT_EQ(source.GetNumPoints(), 17);
    EXPECT_EQ(ValidationCode(source), 0);
}

TEST(PowerCurve, SynthesisFollowsTheParabolasThroughBothPeaks)
{
    CPowerCurve curve;
    // Peaks of 300 hp at 5500 rpm and 320 lb-ft at 4000 rpm.
    SetPeaks(curve, 300, 5500, 320, 4000);
    ASSERT_TRUE(curve.BuildFromPeaks());
    EXPECT_EQ(curve.GetType(), CURVE_FROM_PEAKS);
    // From 1000 rpm every 500 rpm; at 10000 rpm the torque is past its zero at 1.75 x 5500 = 9625.
    ASSERT_EQ(curve.GetNumPoints(), 18);
    EXPECT_FLOAT_EQ(curve.GetRPM(0), 1000);
    EXPECT_FLOAT_EQ(curve.GetRPM(17), 9500);
    struct Point {
        float rpm, torque;
    };
    // Hand values: 320 (1 - ((n - 4000) / 3600)^2) below the torque peak; K / 5500 with K = 300 x
    // 5252.113 at the power peak.
    const Point expected[] = {{1000, 97.7778f},  {3000, 295.3086f}, {4000, 320.0f},
                              {5500, 286.4789f}, {8000, 129.9546f}, {9500, 10.7857f}};
    for (const Point& p : expected) {
        // Points lie every 500 rpm from 1000, so the index is (rpm - 1000) / 500; 5500 rpm is
        // point 9.
        const int i = static_cast<int>((p.rpm - 1000) / 500);
        EXPECT_NEAR(curve.GetTorque(i), p.torque, 0.001f) << p.rpm;
    }
    // Torque from power holds at every point: torque = power x 5252 / rpm.
    for (int i = 0; i < curve.GetNumPoints(); ++i) {
        const float fromPower = curve.GetPower(i) * 5252.0f / curve.GetRPM(i);
        // The tolerance scales with the torque, so the small torques near 9500 rpm are held as
        // tightly as the large ones.
        EXPECT_NEAR(curve.GetTorque(i), fromPower, curve.GetTorque(i) * 1e-4f) << curve.GetRPM(i);
        EXPECT_TRUE(curve.IsPointValid(i));
    }
    float rpm = 0, power = 0;
    // The largest power lands exactly on a point, because 5500 is a multiple of the 500 rpm step
    // from 1000.
    ASSERT_TRUE(curve.FindPeakPower(&rpm, &power));
    EXPECT_FLOAT_EQ(rpm, 5500);
    EXPECT_NEAR(power, 300, 0.001f);
    EXPECT_EQ(ValidationCode(curve), 0);
}

TEST(PowerCurve, PeaksThatPinNoCurveLeaveNoPointsAndAClearCode)
{
    struct Case {
        const char* what;
        float power, powerRPM, torque, torqueRPM;
        short code;
    };
    // Two cases fail the peak torque speed check (7): a torque peak below the speed range, and one
    // at the same speed as the power peak. In the third, BuildFromPeaks succeeds but yields no
    // point of at least 1 lb-ft, so the curve fails at code 8.
    const Case cases[] = {
        {"torque peak at 400 rpm", 300, 5500, 320, 400, 7},
        {"torque peak at the power peak's speed", 300, 5500, 286.48f, 5500, 7},
        {"peaks so small no point reaches 1 lb-ft", 1, 14500, 1, 14000, 8},
    };
    for (const Case& c : cases) {
        CPowerCurve curve;
        // A preset first, so the test also proves that a failed or empty build leaves none of the
        // old points behind.
        curve.LoadPreset(3);
        SetPeaks(curve, c.power, c.powerRPM, c.torque, c.torqueRPM);
        EXPECT_EQ(curve.BuildFromPeaks(), c.code == 8) << c.what;
        EXPECT_EQ(curve.GetNumPoints(), 0) << c.what;
        EXPECT_EQ(ValidationCode(curve), c.code) << c.what;
        for (int i = 0; i < CURVE_MAX_POINTS; ++i)
            EXPECT_FALSE(curve.m_Torque[i].IsValid() || std::isnan(curve.m_Torque[i].GetValue())) << c.what;
    }
}

TEST(PowerCurve, EveryPresetBuildsTheCurveOfItsTableRow)
{
    struct Row {
        int points;
        float lastRPM, peakPower, peakRPM;
    };
    // Keys 1..25 in order.
    const Row rows[ENGINE_NUM_PRESETS] = {
        {12, 7500, 93, 4500},    {13, 8000, 175, 5500},   {12, 7500, 271, 4000},   {13, 8000, 319, 5000},
        {11, 7000, 316, 4000},   {10, 6500, 315, 4000},   {10, 6500, 337, 3500},   {17, 10000, 225, 6000},
        {13, 8000, 211, 6500},   {17, 10000, 347, 7500},  {13, 8000, 536, 6500},   {13, 8000, 538, 6500},
        {13, 8000, 614, 6500},   {13, 8000, 676, 6500},   {13, 8000, 702, 6500},   {13, 8000, 702, 6500},
        {17, 10000, 292, 8000},  {17, 10000, 444, 8000},  {17, 10000, 829, 8000},  {17, 10000, 849, 8000},
        {17, 10000, 1000, 8000}, {17, 10000, 1035, 8000}, {17, 10000, 1178, 8000}, {17, 10000, 849, 8000},
        {17, 10000, 1178, 8000},
    };
    // Every preset lays its points every 500 rpm from 2000, so a row's last speed is 2000 + 500 x
    // (points - 1); for 12 points that is 7500.
    for (int key = 1; key <= ENGINE_NUM_PRESETS; ++key) {
        const Row& row = rows[key - 1];
        CPowerCurve curve;
        curve.LoadPreset(key);
        EXPECT_EQ(curve.GetType(), CURVE_FROM_POWER) << key;
        ASSERT_EQ(curve.GetNumPoints(), row.points) << key;
        EXPECT_FLOAT_EQ(curve.GetRPM(row.points - 1), row.lastRPM) << key;
        EXPECT_FLOAT_EQ(curve.m_PeakPower.GetValue(), row.peakPower) << key;
        EXPECT_FLOAT_EQ(curve.m_PeakPowerRPM.GetValue(), row.peakRPM) << key;
        for (int i = 0; i < row.points; ++i) {
            EXPECT_FLOAT_EQ(curve.GetRPM(i), 2000.0f + 500.0f * i) << key;
            EXPECT_NEAR(curve.GetTorque(i), curve.GetPower(i) * 5252.0f / curve.GetRPM(i), 1e-3f) << key;
        }
        float rpm = 0, torque = 0;
        // The stored torque peak must equal the one found over the points, both value and speed.
        ASSERT_TRUE(curve.FindPeakTorque(&rpm, &torque)) << key;
        EXPECT_EQ(curve.m_PeakTorque.GetValue(), torque) << key;
        EXPECT_EQ(curve.m_PeakTorqueRPM.GetValue(), rpm) << key;
        EXPECT_EQ(ValidationCode(curve), 0) << key;
        // GetMaxRPM reports the speed of the last point.
        EXPECT_FLOAT_EQ(curve.GetMaxRPM(), row.lastRPM) << key;
    }

    CPowerCurve street;
    street.LoadPreset(1);
    // 48 hp at 2000 rpm gives 48 x 5252 / 2000 = 126.048 lb-ft.
    EXPECT_NEAR(street.GetTorque(0), 126.048f, 1e-4f);  // 48 x 5252 / 2000
    EXPECT_NEAR(street.GetTorque(11), 2.1008f, 1e-4f);  // 3 hp at 7500 rpm
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(PowerCurveDeathTest, BrokenPreconditionsEndTheProgram)
{
    // An exit status keeps only its low 8 bits on POSIX, so the expected code is masked the same
    // way. The message must name the source file that made the check.
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    CPowerCurve curve;
    // Preset keys run from 1 to 25, so 0 and 26 both end the program.
    EXPECT_EXIT(curve.LoadPreset(0), assertExit, "PowerCurvePresets.cpp");
    EXPECT_EXIT(curve.LoadPreset(26), assertExit, "PowerCurvePresets.cpp");
    // The count must be 2 to 28.
    EXPECT_EXIT(curve.SetNumPoints(1), assertExit, "PowerCurve.cpp");
    EXPECT_EXIT(curve.SetNumPoints(29), assertExit, "PowerCurve.cpp");
    EXPECT_EXIT(curve.SetType(3), assertExit, "PowerCurve.cpp");
    // A fresh curve is CURVE_FROM_PEAKS, for which SetRPMPoints is not allowed.
    EXPECT_EXIT(curve.SetRPMPoints(2000, 500), assertExit, "PowerCurve.cpp");  // type 0
    EXPECT_EXIT(curve.GetRPM(28), assertExit, "PowerCurve.cpp");
    // A fresh curve has speeds but no values, and GetMaxRPM ends the program on it.
    EXPECT_EXIT(curve.GetMaxRPM(), assertExit, "PowerCurve.cpp");
    // A fresh curve has no peaks, so the synthesis has nothing to build from.
    EXPECT_EXIT(curve.BuildFromPeaks(), assertExit, "PowerCurveSynthesis.cpp");
}
#endif
