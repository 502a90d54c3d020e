// The steering: defaults and copying, the rate-limited step toward the command, the Ackermann front
// wheel angles worked by hand, and the text block.
#include "Steer.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "TextBlockFile.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A 60 degree lock in radians: 60 x pi / 180 = 1.0471976.
const float kLock = 1.0471976f;
// Multiplies radians into degrees, because the tires hold their steering angles in degrees.
const double kDeg = 180.0 / kPiDouble;

// A body with a 100 in wheelbase and a 60 in front track (only those two are read).
CVehicle MakeSteerVehicle()
{
    CVehicle vehicle;
    // Only the wheelbase and front track are set, so the steering must not depend on any other
    // body dimension.
    vehicle.m_Wheelbase.SetValue(100);
    vehicle.m_FrontTrack.SetValue(60);
    return vehicle;
}

// The partner wheel's angle (deg) by hand: tan c = B / (|B / tan a| - T).
double Partner(double a, double b = 100.0, double t = 60.0)
{
    // atan2 keeps the angle correct when the turning radius minus the track reaches zero or less,
    // giving 90 degrees or more instead of a sign flip. For 0.2 rad, 100 / tan 0.2 = 493.3, less
    // 60 gives 433.3, and atan(100 / 433.3) = 12.995 degrees.
    return std::atan2(b, std::fabs(b / std::tan(a)) - t) * kDeg;
}

}  // namespace

TEST(Steer, DefaultsAreASixtyDegreeLockAtTwoHundredFortyDegreesASecond)
{
    CSteer steer;
    EXPECT_EQ(steer.m_MaxLock, kLock);
    EXPECT_EQ(steer.m_Ratio, 1.0f);
    // 240 degrees a second in radians: 240 x pi / 180 = 4.18879.
    EXPECT_EQ(steer.m_Rate, 4.18879f);
    EXPECT_EQ(steer.m_Steer, 0.0f);
    short code = 9;
    EXPECT_TRUE(steer.Validate(&code));
    // A valid steering leaves the caller's code untouched.
    EXPECT_EQ(code, 9);

    steer.m_MaxLock = 0.5f;
    steer.m_Steer = 0.3f;
    // SetDefaults restores the lock and also zeroes the stored angle.
    steer.SetDefaults();
    EXPECT_EQ(steer.m_MaxLock, kLock);
    EXPECT_EQ(steer.m_Steer, 0.0f);
}

TEST(Steer, LockRatioAndRateAreCheckedAtTheirInclusiveBounds)
{
    // The bounds are written in degrees and converted, so the limits are 10 to 90 degrees of lock
    // and 100 to 360 degrees a second of rate.
    const float rad = static_cast<float>(kPiDouble / 180.0);
    struct Case {
        // The member pointer lets one loop probe each field, and the field number is the index
        // Validate must report.
        float CSteer::*member;
        int field;
        float lo, hi;
    } cases[] = {
        {&CSteer::m_MaxLock, 0, 10.0f * rad, 90.0f * rad},
        {&CSteer::m_Ratio, 1, 0.5f, 50.0f},
        {&CSteer::m_Rate, 2, 100.0f * rad, 360.0f * rad},
    };
    for (const Case& c : cases) {
        const struct {
            float value;
            bool valid;
        } probes[] = {{c.lo, true},
                      {c.hi, true},
                      {std::nextafter(c.lo, -1.0e30f), false},
                      {std::nextafter(c.hi, 1.0e30f), false},
                      {1.0e20f, false},
                      {-c.hi, false},
                      {std::numeric_limits<float>::quiet_NaN(), false}};
        for (const auto& probe : probes) {
            CSteer steer;
            steer.*c.member = probe.value;
            short code = 9;
            // -1 marks "not written", so a valid value must leave the field index unchanged.
            int field = -1;
            EXPECT_EQ(steer.Validate(&code, &field), probe.valid ? TRUE : FALSE) << c.field << " " << probe.value;
            EXPECT_EQ(code, probe.valid ? 9 : 115) << c.field << " " << probe.value;
            EXPECT_EQ(field, probe.valid ? -1 : c.field) << c.field << " " << probe.value;
        }
    }
}

TEST(Steer, CopiesCarryLockRatioAndRateButNotTheStoredAngle)
{
    CSteer source;
    source.m_MaxLock = 0.8f;
    source.m_Ratio = 14.0f;
    source.m_Rate = 3.0f;
    source.m_Steer = 0.25f;
    CSteer target;
    target.m_Steer = -0.1f;
    // Assignment copies lock, ratio and rate but keeps the target's own stored angle of -0.1,
    // while copy construction starts the angle at 0.
    target = source;
    EXPECT_EQ(target.m_MaxLock, 0.8f);
    EXPECT_EQ(target.m_Ratio, 14.0f);
    EXPECT_EQ(target.m_Rate, 3.0f);
    EXPECT_EQ(target.m_Steer, -0.1f);
    const CSteer copy(source);
    EXPECT_EQ(copy.m_Rate, 3.0f);
    EXPECT_EQ(copy.m_Steer, 0.0f);
}

TEST(Steer, InitTakesTheRateFromTheSteerTimeInDegreesPerSecond)
{
    CSteer steer;
    // Init treats its argument as degrees a second and converts it: 120 x pi / 180 = 2.0943951
    // rad/s.
    steer.Init(120.0f);
    EXPECT_NEAR(steer.m_Rate, 2.0943951f, 1e-6f);
    steer.Init(240.0f);
    EXPECT_NEAR(steer.m_Rate, 4.18879f, 1e-5f);
}

TEST(SteerStep, AFullCommandTurnsAtTheRateUntilTheLock)
{
    const CSteer steer;
    const CVehicle vehicle = MakeSteerVehicle();
    CTire tires[NUM_CORNERS];
    const float dt = 0.001f;
    float angle = 0.0f;
    int steps = 0;
    // The 1000-step cap ends the loop if Update ever stops advancing.
    while (angle < kLock && steps < 1000) {
        const float next = steer.Update(1.0f, angle, dt, vehicle, tires);
        // Each step may move at most rate x dt = 0.0041888 rad, with a small slack for rounding.
        EXPECT_LE(next - angle, 4.18879f * dt * 1.0001f) << steps;
        EXPECT_GT(next, angle) << steps;
        angle = next;
        ++steps;
    }
    // 1.0471976 / 0.0041888 = 250 steps.
    EXPECT_GE(steps, 250);
    EXPECT_LE(steps, 251);
    // The last step lands exactly on the lock instead of passing it, and a further full command
    // holds it there.
    EXPECT_EQ(angle, kLock);
    EXPECT_EQ(steer.Update(1.0f, angle, dt, vehicle, tires), kLock);
    // The front tires follow: the left (inside) wheel at the lock, the right at its partner, also locked.
    EXPECT_FLOAT_EQ(tires[LF].m_SteerAng, 60.0f);
    EXPECT_FLOAT_EQ(tires[RF].m_SteerAng, 60.0f);
    // The rear tires are not steered and keep their zero angle.
    EXPECT_EQ(tires[LR].m_SteerAng, 0.0f);
}

TEST(SteerStep, ACloseTargetIsReachedInOneStepAndTheResultIsClampedToTheLock)
{
    struct Case {
        float command, steer, dt;
        float expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f * kLock - 0.004f, 0.001f, 0.5f * kLock},  // within one step's reach
        {-0.25f, 0.0f, 0.001f, -4.18879f * 0.001f},           // the rate limits, leftward sign
        {0.0f, 0.3f, 0.001f, 0.3f - 4.18879f * 0.001f},
        {1.0f, 2.0f, 0.001f, kLock},   // beyond the lock: back to it
        {1.2f, kLock, 0.001f, kLock},  // a command beyond 1
        {-3.0f, 0.0f, 10.0f, -kLock},
    };
    const CVehicle vehicle = MakeSteerVehicle();
    const CSteer steer;
    for (const Case& c : cases) {
        CTire tires[NUM_CORNERS];
        EXPECT_NEAR(steer.Update(c.command, c.steer, c.dt, vehicle, tires), c.expected, 1e-6f)
            << c.command << " " << c.steer;
    }
}

TEST(SteerStep, ACommandThatIsNotANumberOrAStepOfNoTimeLeavesTheAngle)
{
    const CVehicle vehicle = MakeSteerVehicle();
    const CSteer steer;
    CTire tires[NUM_CORNERS];
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN command or a zero or negative time step returns the stored angle unchanged.
    EXPECT_EQ(steer.Update(nan, 0.2f, 0.001f, vehicle, tires), 0.2f);
    EXPECT_EQ(steer.Update(1.0f, 0.2f, 0.0f, vehicle, tires), 0.2f);
    EXPECT_EQ(steer.Update(1.0f, 0.2f, -0.5f, vehicle, tires), 0.2f);
    // The tires are still written from the unchanged angle: 0.2 rad is 11.459 degrees on the left
    // wheel.
    EXPECT_NEAR(tires[LF].m_SteerAng, 0.2 * kDeg, 1e-4);
}

TEST(SteerWheelAngles, TheOtherWheelTakesTheAckermannPartnerAngle)
{
    struct Case {
        float angle;
        double left, right;  // deg, by hand
    };
    const Case cases[] = {
        {0.2f, 0.2 * kDeg, Partner(0.2)},     // 11.459 and 12.995 deg
        {-0.2f, -Partner(0.2), -0.2 * kDeg},  // mirrored: the right wheel takes the angle
        {0.6f, 0.6 * kDeg, Partner(0.6)},
        {0.01f, 0.01 * kDeg, 0.01 * kDeg},  // up to 0.01 rad both take the angle
        {0.0f, 0.0, 0.0},
        {1.0f, 1.0 * kDeg, 60.0},  // the partner (87.6 deg) stops at the lock
        {1.3f, 60.0, 60.0},        // beyond the lock: both at it
        {-1.3f, -60.0, -60.0},
    };
    const CSteer steer;
    const CVehicle vehicle = MakeSteerVehicle();
    for (const Case& c : cases) {
        // Seeding 99 shows that both outputs are written in every case.
        float left = 99.0f, right = 99.0f;
        steer.GetWheelAngles(c.angle, vehicle, &left, &right);
        EXPECT_NEAR(left, c.left, 1e-3) << c.angle;
        EXPECT_NEAR(right, c.right, 1e-3) << c.angle;
    }
    // Pins the hand helper itself to the figure quoted in the first case.
    EXPECT_NEAR(Partner(0.2), 12.995, 1e-3);
}

TEST(SteerWheelAngles, ThePartnerAngleFollowsTheTangentFormulaOverTheWholeLock)
{
    // A lock past 90 deg lets every case through unclamped, including partners past 90 deg (the turning
    // radius shorter than the track) and steering angles past 90 deg (a negative tangent).
    CSteer steer;
    // A 3.1 rad lock exceeds every angle tried below 3.0 rad, so no case is clamped.
    steer.m_MaxLock = 3.1f;
    struct Geometry {
        float wheelbase, track;  // in
    } const geometries[] = {{100.0f, 60.0f}, {110.0f, 62.5f}, {250.0f, 70.0f}, {60.0f, 58.0f}};
    for (const Geometry& g : geometries)
        for (float angle = 0.0125f; angle < 3.0f; angle += 0.0371f)
            for (float sign : {1.0f, -1.0f}) {
                float left = 0.0f, right = 0.0f;
                // This overload takes the wheelbase and track directly instead of a vehicle.
                steer.GetWheelAngles(sign * angle, g.wheelbase, g.track, &left, &right);
                const double partner = Partner(angle, g.wheelbase, g.track);
                const float own = sign > 0.0f ? left : right, other = sign > 0.0f ? right : left;
                EXPECT_FLOAT_EQ(static_cast<float>(sign * angle * kDeg), own) << angle;
                // The tolerance is relative, a few float rounding steps of the partner angle.
                EXPECT_NEAR(sign * partner, other, std::fabs(partner) * 4e-7) << angle << " " << g.wheelbase;
            }
}

TEST(SteerWheelAngles, ASmallAngleEitherWayTurnsBothWheelsTheSameWay)
{
    const CSteer steer;
    // Up to 0.01 rad either way, both wheels take the same angle and sign, with no partner
    // correction.
    for (float angle : {-0.01f, -0.005f, 0.005f}) {
        float left = 0.0f, right = 0.0f;
        steer.GetWheelAngles(angle, 100.0f, 60.0f, &left, &right);
        EXPECT_NEAR(left, angle * kDeg, 1e-5) << angle;
        EXPECT_NEAR(right, angle * kDeg, 1e-5) << angle;
    }
}

TEST(SteerText, WritesThreeLinesAndReadsThemBack)
{
    CSteer written;
    written.m_MaxLock = 0.75f;
    written.m_Ratio = 16.5f;
    written.m_Rate = 3.5f;
    written.m_Steer = 0.2f;
    TextBlockFile file;
    written.Write(file.Stream());
    // Only lock, ratio and rate are written, each with six decimals. The stored angle is not
    // written.
    EXPECT_EQ(file.Contents(), "0.750000\n16.500000\n3.500000\n");
    CSteer read;
    read.Read(file.Stream());
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(read.m_MaxLock, 0.75f);
    EXPECT_EQ(read.m_Ratio, 16.5f);
    EXPECT_EQ(read.m_Rate, 3.5f);
    // The stored angle is not read either and stays at its initial 0.
    EXPECT_EQ(read.m_Steer, 0.0f);
}

TEST(SteerText, AMalformedBlockThrowsAndKeepsWhatWasRead)
{
    struct Case {
        const char* text;
        ErrorCode code;
    };
    const Case cases[] = {
        {"0.5\n2\n", kErrorFileRead},
        {"0.5\nquick\n3\n", kErrorFileRead},
        {"", kErrorFileRead},
        {"0.5\n2\n1e39\n", kErrorFileValue},
    };
    for (const Case& c : cases) {
        TextBlockFile file(c.text);
        CSteer steer;
        try {
            steer.Read(file.Stream());
            ADD_FAILURE() << c.text << ": no error";
        } catch (ErrorCode code) {
            EXPECT_EQ(code, c.code) << c.text;
        }
        // Each non-empty case starts with 0.5, which Read stores before it reaches the bad line
        // and keeps after throwing.
        if (c.text[0] != '\0') {
            EXPECT_EQ(steer.m_MaxLock, 0.5f) << c.text;
        }
    }

    TextBlockFile file;
    FILE* readOnly = file.ReopenReadOnly();
    // The write check below means nothing without a stream, so the test stops here if the reopen
    // failed.
    ASSERT_NE(readOnly, nullptr);
    try {
        CSteer().Write(readOnly);
        ADD_FAILURE() << "no write error";
    } catch (ErrorCode code) {
        EXPECT_EQ(code, kErrorFileWrite);
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(SteerDeathTest, ANullStreamOrOutputEndsTheProgram)
{
    CSteer steer;
    float angle = 0.0f;
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    EXPECT_EXIT(steer.Write(nullptr), assertExit, "Steer.cpp");
    EXPECT_EXIT(steer.Read(nullptr), assertExit, "Steer.cpp");
    // A null output pointer for either wheel angle must fail the assertion in the steering source.
    EXPECT_EXIT(steer.GetWheelAngles(0.1f, 100.0f, 60.0f, nullptr, &angle), assertExit, "Steer.cpp");
}
#endif
