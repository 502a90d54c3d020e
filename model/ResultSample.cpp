// The channel formulas of one results sample.
#include "ResultSample.h"

namespace {

// Writes the eleven channels of one corner from id 25 + 11 × corner, so corner 2 (LR) fills ids 47
// to 57; only the tire speed is converted, and the other ten are copied in the simulator's units.
void FillCornerChannels(const CResultCornerSources& in, int corner, CResultSample& out)
{
    out.Channel(CornerChannelId(corner, CORNER_TIRE_SPEED)) = TireSpeedRpm(in.spinVelocity);
    out.Channel(CornerChannelId(corner, CORNER_DRIVE_FORCE)) = in.driveForce;
    out.Channel(CornerChannelId(corner, CORNER_COMPRESSION)) = in.compression;
    out.Channel(CornerChannelId(corner, CORNER_SPRING_FORCE)) = in.springForce;
    out.Channel(CornerChannelId(corner, CORNER_DAMPER_VELOCITY)) = in.damperVelocity;
    out.Channel(CornerChannelId(corner, CORNER_DAMPER_FORCE)) = in.damperForce;
    out.Channel(CornerChannelId(corner, CORNER_SLIP_ANGLE)) = in.slipAngle;
    out.Channel(CornerChannelId(corner, CORNER_SLIP_RATIO)) = in.slipRatio;
    out.Channel(CornerChannelId(corner, CORNER_TOTAL_SLIP)) = in.slide;
    out.Channel(CornerChannelId(corner, CORNER_VERTICAL_LOAD)) = in.verticalLoad;
    out.Channel(CornerChannelId(corner, CORNER_ROLLING_RESISTANCE)) = in.rollingResistance;
}

}  // namespace

// Copies position, attitude and division, then fills channel ids 1 to 24 here and the corner
// channels after them through FillCornerChannels.
void FillResultSample(const CResultSources& in, CResultSample& out)
{
    out.position = in.position;
    out.angles = in.angles;
    out.division = in.division;

    out.Channel(CHANNEL_LAP_TIME) = in.lapTime;
    out.Channel(CHANNEL_DISTANCE) = in.distance;
    // bodyAcc holds a velocity increment, not an acceleration, so it is divided by the step and
    // then by gravity; y gives the lateral channel and x the longitudinal one.
    out.Channel(CHANNEL_LATERAL_ACC) = AccelerationInG(in.bodyAcc.y, in.timeStep);
    out.Channel(CHANNEL_LONG_ACC) = AccelerationInG(in.bodyAcc.x, in.timeStep);
    out.Channel(CHANNEL_SPEED) = SpeedInMph(in.forwardSpeed);
    out.Channel(CHANNEL_YAW_RATE) = RadiansToDegrees(in.yawRate);
    // angles is ordered roll, pitch, heading, so pitch comes from y and roll from x.
    out.Channel(CHANNEL_PITCH) = RadiansToDegrees(in.angles.y);
    out.Channel(CHANNEL_ROLL) = RadiansToDegrees(in.angles.x);
    out.Channel(CHANNEL_SIDESLIP) = RadiansToDegrees(in.sideslip);
    out.Channel(CHANNEL_STEER) = RadiansToDegrees(in.steer);
    out.Channel(CHANNEL_THROTTLE) = ControlPercent(in.throttle);
    out.Channel(CHANNEL_BRAKE) = ControlPercent(in.brake);

    // Drags are stored as positive numbers for a force pointing backwards; lifts positive upwards for
    // the body and positive downwards (downforce) for the wings.
    out.Channel(CHANNEL_BODY_DRAG) = -in.bodyDrag;
    out.Channel(CHANNEL_BODY_LIFT) = in.bodyLift;
    out.Channel(CHANNEL_FRONT_WING_DRAG) = -in.frontWingForce.x;
    out.Channel(CHANNEL_REAR_WING_DRAG) = -in.rearWingForce.x;
    out.Channel(CHANNEL_FRONT_WING_LIFT) = -in.frontWingForce.z;
    out.Channel(CHANNEL_REAR_WING_LIFT) = -in.rearWingForce.z;
    // Sums the drags already stored with their signs flipped, so each term is positive for a
    // backward force; the fixed order body, rear, front decides how the float sum rounds.
    out.Channel(CHANNEL_TOTAL_DRAG) = TotalDrag(out.Channel(CHANNEL_BODY_DRAG), out.Channel(CHANNEL_REAR_WING_DRAG),
                                                out.Channel(CHANNEL_FRONT_WING_DRAG));

    out.Channel(CHANNEL_ENGINE_SPEED) = EngineSpeedChannel(in.engineSpeed);
    out.Channel(CHANNEL_ENGINE_TORQUE) = in.engineTorque;
    // Power takes the engine speed in rad/s, not channel 20's rpm / 10, with the torque read back
    // from its channel.
    out.Channel(CHANNEL_ENGINE_POWER) = EnginePowerHp(in.engineSpeed, out.Channel(CHANNEL_ENGINE_TORQUE));
    // The simulator counts gears from 0 and the channel from 1, so gear 0 is stored as 1.
    out.Channel(CHANNEL_GEAR) = float(in.gear + 1);
    out.Channel(CHANNEL_CLUTCH_SPEED) = ClutchSpeedChannel(in.clutchRPM);

    for (int corner = 0; corner < NUM_CORNERS; ++corner)
        FillCornerChannels(in.corner[corner], corner, out);
}
