// What the driver does must not depend on the physics step rate: the look-ahead of its steering is a time,
// and its chance of missing a shift is a chance per time.
#include "AI.h"
#include "Driver.h"
#include "RigidBody.h"
#include "RunDocument.h"
#include "SimTest.h"
#include "TrackFixtures.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Control.Steer of the Formula 1 car prepared on a 300 ft circle at `rate`, after its velocity was turned
// 5 degrees off its heading so that the look-ahead point lies off the line.
float SteerAtRate(float rate)
{
    CRunDocument doc;
    EXPECT_EQ(0, ApplyRunPresets(doc, CRunPresetIds(), nullptr));
    track_fixtures::MakeCircleCourse(doc.m_Track, 150.0f);
    doc.m_SimRate = rate;
    EXPECT_TRUE(SimInit(&doc)) << GetRunFailureText(g_RunFailure);
    const float turn = 5.0f * kPi / 180.0f;
    const CVector3 v = Body.linVel;
    Body.linVel.x = v.x * std::cos(turn) - v.y * std::sin(turn);
    Body.linVel.y = v.x * std::sin(turn) + v.y * std::cos(turn);
    DriverSteer(g_AI);
    return g_AI.Control.Steer;
}

}  // namespace

TEST(DriverRate, SteeringLooksTheSameTimeAheadAtEveryStepRate)
{
    const float standard = SteerAtRate(1000.0f);
    EXPECT_FLOAT_EQ(standard, SteerAtRate(4000.0f));
    EXPECT_FLOAT_EQ(standard, SteerAtRate(250.0f));
}

TEST(DriverRate, ShiftAccuracyIsAChancePerMillisecond)
{
    const struct {
        float accuracy, rate, perEvaluation;
    } cases[] = {
        {90.0f, 1000.0f, 90.0f},       // the standard rate: one evaluation a millisecond
        {90.0f, 500.0f, 81.0f},        // one evaluation for two milliseconds: both must go right
        {40.0f, 2000.0f, 63.245553f},  // two evaluations a millisecond: sqrt(0.4)
        {100.0f, 4000.0f, 100.0f},     // a driver who never misses never misses
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.perEvaluation, ShiftAccuracyPerEvaluation(c.accuracy, c.rate), 1e-4f)
            << c.accuracy << " % at " << c.rate << " Hz";
    // Four evaluations at 4 kHz shift correctly together as often as one at 1 kHz.
    EXPECT_NEAR(0.9, std::pow(ShiftAccuracyPerEvaluation(90.0f, 4000.0f) * 0.01, 4.0), 1e-6);
    EXPECT_EQ(90.0f, ShiftAccuracyPerEvaluation(90.0f, 1000.0f));  // to the bit: 1 kHz runs are unchanged
}
