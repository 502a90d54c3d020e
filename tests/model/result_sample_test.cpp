// One results sample from the simulator's quantities: every channel from its source, in its unit.
#include "ResultSample.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A car at 1000 rpm in second gear, turning and braking a little, with wings; every corner value is
// 1000 x (corner + 1) + the channel offset, so a misplaced corner channel shows.
CResultSources SampleSources()
{
    // Value-initialised, so every source not set below is zero.
    CResultSources in{};
    in.position = CVector3(100.0f, -200.0f, 1.5f);
    in.angles = CVector3(kPi / 180.0f, -kPi / 90.0f, kPi);  // roll 1 deg, pitch -2 deg
    in.division = 417;
    in.lapTime = 61.25f;
    in.distance = 9876.5f;
    in.timeStep = 0.001f;
    // The x component becomes the longitudinal channel and the y component the lateral one, each
    // divided by the time step and given in g: -0.03217 / 0.001 is -32.17 ft/s^2, -1 g.
    in.bodyAcc = CVector3(-0.03217f, 0.03217f * 1.5f, 0.0f);  // over 1 ms: -1 g, 1.5 g
    in.forwardSpeed = 88.0f;                                  // 60 mph
    in.yawRate = kPi / 4.0f;                                  // 45 deg/s
    in.sideslip = -kPi / 36.0f;                               // -5 deg
    in.steer = kPi / 18.0f;                                   // 10 deg
    in.throttle = 0.25f;
    in.brake = 0.5f;
    // Gear is zero-based here; the channel reads 2.
    in.gear = 1;
    // Drag and lift come out as magnitudes: a body drag of -100 reads 100, wing x components -10
    // and -30 read as drag 10 and 30, their z components as lift 200 and 400, and total drag is
    // 100 + 10 + 30 = 140.
    in.bodyDrag = -100.0f;
    in.bodyLift = 20.0f;
    in.frontWingForce = CVector3(-10.0f, 0.0f, -200.0f);
    in.rearWingForce = CVector3(-30.0f, 0.0f, -400.0f);
    // Engine and clutch speeds read in tens of rpm: 1000 rpm gives 100 and 5000 rpm gives 500.
    // Power is torque times rad/s over 549.78: 525.2 x 104.72 / 549.78 = 100.04.
    in.engineSpeed = 1000.0f * 2.0f * kPi / 60.0f;  // 1000 rpm
    in.engineTorque = 525.2f;                       // about 100 hp at 1000 rpm
    in.clutchRPM = 5000.0f;
    for (int c = 0; c < NUM_CORNERS; ++c) {
        const float base = 1000.0f * (c + 1);
        CResultCornerSources& k = in.corner[c];
        k.spinVelocity = 2.0f * kPi * (c + 1);  // 60 (c + 1) rpm
        k.driveForce = base + CORNER_DRIVE_FORCE;
        k.compression = base + CORNER_COMPRESSION;
        k.springForce = base + CORNER_SPRING_FORCE;
        k.damperVelocity = base + CORNER_DAMPER_VELOCITY;
        k.damperForce = base + CORNER_DAMPER_FORCE;
        k.slipAngle = base + CORNER_SLIP_ANGLE;
        k.slipRatio = base + CORNER_SLIP_RATIO;
        k.slide = base + CORNER_TOTAL_SLIP;
        k.verticalLoad = base + CORNER_VERTICAL_LOAD;
        k.rollingResistance = base + CORNER_ROLLING_RESISTANCE;
    }
    return in;
}

}  // namespace

TEST(ResultSample, EveryCarChannelInItsUnit)
{
    const CResultSources in = SampleSources();
    CResultSample sample;
    FillResultSample(in, sample);

    EXPECT_EQ(in.position, sample.position);
    EXPECT_EQ(in.angles, sample.angles);
    EXPECT_EQ(417, sample.division);

    // A tolerance of 0 marks a value passed through unchanged; the others come through a unit
    // conversion.
    struct Case {
        int id;
        float expected;
        float tolerance;
    } cases[] = {
        {CHANNEL_LAP_TIME, 61.25f, 0.0f},
        {CHANNEL_DISTANCE, 9876.5f, 0.0f},
        {CHANNEL_LATERAL_ACC, 1.5f, 1e-4f},
        {CHANNEL_LONG_ACC, -1.0f, 1e-4f},
        {CHANNEL_SPEED, 60.0f, 1e-4f},
        {CHANNEL_YAW_RATE, 45.0f, 1e-4f},
        {CHANNEL_PITCH, -2.0f, 1e-5f},
        {CHANNEL_ROLL, 1.0f, 1e-5f},
        {CHANNEL_SIDESLIP, -5.0f, 1e-5f},
        {CHANNEL_STEER, 10.0f, 1e-5f},
        {CHANNEL_THROTTLE, 25.0f, 0.0f},
        {CHANNEL_BRAKE, 50.0f, 0.0f},
        {CHANNEL_BODY_DRAG, 100.0f, 0.0f},
        {CHANNEL_BODY_LIFT, 20.0f, 0.0f},
        {CHANNEL_FRONT_WING_DRAG, 10.0f, 0.0f},
        {CHANNEL_REAR_WING_DRAG, 30.0f, 0.0f},
        {CHANNEL_FRONT_WING_LIFT, 200.0f, 0.0f},
        {CHANNEL_REAR_WING_LIFT, 400.0f, 0.0f},
        {CHANNEL_TOTAL_DRAG, 140.0f, 0.0f},
        {CHANNEL_ENGINE_SPEED, 100.0f, 1e-4f},
        {CHANNEL_ENGINE_TORQUE, 525.2f, 0.0f},
        {CHANNEL_ENGINE_POWER, 100.04f, 0.01f},  // the factor is 1 / 549.78, not 1 / 550
        {CHANNEL_GEAR, 2.0f, 0.0f},
        {CHANNEL_CLUTCH_SPEED, 500.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, sample.Channel(c.id), c.tolerance) << "channel " << c.id;
}

TEST(ResultSample, EachCornerFillsItsOwnElevenChannels)
{
    CResultSample sample;
    FillResultSample(SampleSources(), sample);
    // Corner ids come in blocks of eleven: LF's from 25, RF's from 36 to 46, LR's from 47.
    EXPECT_EQ(25, CornerChannelId(LF, CORNER_TIRE_SPEED));
    EXPECT_EQ(46, CornerChannelId(RF, CORNER_ROLLING_RESISTANCE));
    EXPECT_EQ(47, CornerChannelId(LR, CORNER_TIRE_SPEED));
    for (int c = 0; c < NUM_CORNERS; ++c) {
        // Tire speed is converted from rad/s to rpm, so it is compared within a tolerance; the
        // other ten channels are copied and must match exactly.
        EXPECT_NEAR(60.0f * (c + 1), sample.Channel(CornerChannelId(c, CORNER_TIRE_SPEED)), 1e-3f) << "corner " << c;
        // Every value is 1000 (c + 1) + offset, so a channel written to another corner or offset
        // shows as a wrong thousand or unit.
        for (int offset = CORNER_DRIVE_FORCE; offset < CORNER_CHANNELS; ++offset)
            EXPECT_EQ(1000.0f * (c + 1) + offset, sample.Channel(CornerChannelId(c, offset)))
                << "corner " << c << " offset " << offset;
    }
}
