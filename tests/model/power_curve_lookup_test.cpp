// The run's torque lookup: hand values, and a sweep against the plain search over the points on
// evenly and unevenly spaced curves, with the weather's power correction.
#include "PowerCurve.h"

#include "shell/Assert.h"
#include "Weather.h"

#include <gtest/gtest.h>

namespace {

// The search the lookup replaces: the first i with rpm[i] <= n < rpm[i + 1].
float SearchedTorque(const CPowerCurve& curve, float n, float correction)
{
    const int last = curve.GetNumPoints() - 1;
    if (n < curve.GetRPM(0))
        return curve.GetTorque(0) * n / curve.GetRPM(0) / correction;
    if (n >= curve.GetRPM(last))
        return curve.GetTorque(last) / correction;
    for (int i = 0; i < last; ++i) {
        const float r0 = curve.GetRPM(i), r1 = curve.GetRPM(i + 1);
        if (r0 <= n && n < r1) {
            const float t0 = curve.GetTorque(i), t1 = curve.GetTorque(i + 1);
            return (t0 + (t1 - t0) * (n - r0) / (r1 - r0)) / correction;
        }
    }
    ADD_FAILURE() << "no segment for " << n;
    return 0;
}

void ExpectLookupMatchesSearch(const CPowerCurve& curve, float correction, const char* what)
{
    const float top = curve.GetRPM(curve.GetNumPoints() - 1) + 600.0f;
    for (float n = -50.0f; n <= top; n += 7.3f)
        EXPECT_NEAR(curve.GetTorqueAt(n), SearchedTorque(curve, n, correction), 2e-3f) << what << " at " << n;
    // At, just below and just above every point.
    for (int i = 0; i < curve.GetNumPoints(); ++i) {
        const float r = curve.GetRPM(i);
        for (float n : {r, r - 0.01f, r + 0.01f})
            EXPECT_NEAR(curve.GetTorqueAt(n), SearchedTorque(curve, n, correction), 2e-3f) << what << " at " << n;
    }
}

}  // namespace

TEST(PowerCurveLookup, GivesTheInterpolatedTorqueDividedByThePowerCorrection)
{
    CPowerCurve curve;
    curve.LoadPreset(1);
    curve.InitRun(1.0f);
    EXPECT_EQ(curve.GetTorqueAt(0), 0.0f);
    EXPECT_NEAR(curve.GetTorqueAt(1000), 63.024f, 1e-3f);  // half of 126.048 at 2000 rpm
    EXPECT_NEAR(curve.GetTorqueAt(2000), 126.048f, 1e-3f);
    // Halfway between 92 hp at 4000 and 93 hp at 4500.
    EXPECT_NEAR(curve.GetTorqueAt(4250), (120.796f + 108.5413f) / 2, 1e-3f);
    EXPECT_NEAR(curve.GetTorqueAt(7500), 2.1008f, 1e-4f);   // the last point
    EXPECT_NEAR(curve.GetTorqueAt(12000), 2.1008f, 1e-4f);  // held, not extrapolated

    curve.InitRun(1.25f);
    EXPECT_NEAR(curve.GetTorqueAt(2000), 126.048f / 1.25f, 1e-3f);
    EXPECT_NEAR(curve.GetTorqueAt(12000), 2.1008f / 1.25f, 1e-4f);
}

TEST(PowerCurveLookup, TakesTheCorrectionOfTheWeather)
{
    CWeather weather;
    weather.m_Pressure.SetValue(24.91f);
    weather.m_Humidity.SetValue(50.0f);
    weather.m_Temperature.SetValue(90.0f);
    ASSERT_TRUE(weather.CalcPowerCorrection());
    CPowerCurve curve;
    curve.LoadPreset(20);
    curve.InitRun(weather);
    EXPECT_NEAR(curve.GetTorqueAt(8000), curve.GetTorque(12) / weather.GetPowerCorrection(), 1e-3f);
    EXPECT_LT(curve.GetTorqueAt(8000), curve.GetTorque(12));
}

TEST(PowerCurveLookup, MatchesTheSearchOverThePointsEverywhere)
{
    for (int key = 1; key <= ENGINE_NUM_PRESETS; key += 6) {
        CPowerCurve preset;
        preset.LoadPreset(key);
        preset.InitRun(1.1f);
        ExpectLookupMatchesSearch(preset, 1.1f, "preset");
    }

    CPowerCurve synthesised;
    synthesised.m_PeakPower.SetValue(650);
    synthesised.m_PeakPowerRPM.SetValue(7200);
    synthesised.m_PeakTorque.SetValue(520);
    synthesised.m_PeakTorqueRPM.SetValue(5200);
    ASSERT_TRUE(synthesised.BuildFromPeaks());
    synthesised.InitRun(1.0f);
    ExpectLookupMatchesSearch(synthesised, 1.0f, "synthesised");

    // Uneven steps: the narrowest allowed (100 rpm) beside wide ones, over the whole speed range.
    CPowerCurve uneven;
    uneven.Clear();
    const float speeds[] = {1, 101, 201, 1500, 1600, 4000, 4100, 4200, 9000, 9100, 14400, 14500};
    float torque = 50;
    for (float rpm : speeds) {
        uneven.AddPoint(rpm, rpm * torque / 5252.0f < 1 ? 1 : rpm * torque / 5252.0f, torque);
        torque += torque < 300 ? 40 : -60;
    }
    uneven.UpdatePeaks();
    uneven.InitRun(0.9f);
    ExpectLookupMatchesSearch(uneven, 0.9f, "uneven");
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(PowerCurveLookupDeathTest, ALookupWithoutItsRunStartEndsTheProgram)
{
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    CPowerCurve curve;
    curve.LoadPreset(4);
    EXPECT_EXIT(curve.GetTorqueAt(3000), assertExit, "PowerCurve.cpp");
    curve.InitRun(1.0f);
    EXPECT_GT(curve.GetTorqueAt(3000), 0.0f);
    // A changed curve needs a new run start.
    curve.SetNumPoints(5);
    EXPECT_EXIT(curve.GetTorqueAt(3000), assertExit, "PowerCurve.cpp");

    CPowerCurve unchecked;  // points without values
    EXPECT_EXIT(unchecked.InitRun(1.0f), assertExit, "PowerCurve.cpp");
    curve.InitRun(1.0f);
    EXPECT_EXIT(curve.InitRun(0.0f), assertExit, "PowerCurve.cpp");
}
#endif
