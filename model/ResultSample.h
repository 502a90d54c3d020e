// One results sample: the car's position, attitude and division and the values of the 68 numbered
// channels, computed from the simulator's quantities by the channel formulas below. The simulator copies
// its numbers into a CResultSources when a sample is due; FillResultSample does the rest.
#pragma once

#include "Corners.h"
#include "Matrix.h"
#include "Units.h"

const int RESULTS_NUM_CHANNELS = 68;

// Channel ids (1..68), as the charts, tables and data windows number them.
enum ResultChannel {
    CHANNEL_LAP_TIME = 1,          // s
    CHANNEL_DISTANCE = 2,          // ft
    CHANNEL_LATERAL_ACC = 3,       // g
    CHANNEL_LONG_ACC = 4,          // g
    CHANNEL_SPEED = 5,             // mph
    CHANNEL_YAW_RATE = 6,          // deg/s
    CHANNEL_PITCH = 7,             // deg
    CHANNEL_ROLL = 8,              // deg
    CHANNEL_SIDESLIP = 9,          // deg
    CHANNEL_STEER = 10,            // deg
    CHANNEL_THROTTLE = 11,         // %
    CHANNEL_BRAKE = 12,            // %
    CHANNEL_BODY_DRAG = 13,        // lb
    CHANNEL_BODY_LIFT = 14,        // lb
    CHANNEL_FRONT_WING_DRAG = 15,  // lb
    CHANNEL_REAR_WING_DRAG = 16,   // lb
    CHANNEL_FRONT_WING_LIFT = 17,  // lb
    CHANNEL_REAR_WING_LIFT = 18,   // lb
    CHANNEL_TOTAL_DRAG = 19,       // lb
    CHANNEL_ENGINE_SPEED = 20,     // rpm / 10
    CHANNEL_ENGINE_TORQUE = 21,    // lb-ft
    CHANNEL_ENGINE_POWER = 22,     // hp
    CHANNEL_GEAR = 23,             // 1 = first gear
    CHANNEL_CLUTCH_SPEED = 24,     // rpm / 10
    CHANNEL_FIRST_CORNER = 25,     // the LF tire's speed; each corner has CORNER_CHANNELS channels
};

// Offsets of a corner's channels from its first one.
enum CornerChannel {
    CORNER_TIRE_SPEED = 0,   // rpm
    CORNER_DRIVE_FORCE,      // lb
    CORNER_COMPRESSION,      // in
    CORNER_SPRING_FORCE,     // lb
    CORNER_DAMPER_VELOCITY,  // in/s
    CORNER_DAMPER_FORCE,     // lb
    CORNER_SLIP_ANGLE,       // deg
    CORNER_SLIP_RATIO,       // %
    CORNER_TOTAL_SLIP,
    CORNER_VERTICAL_LOAD,       // lb
    CORNER_ROLLING_RESISTANCE,  // lb
    CORNER_CHANNELS
};

// The id of channel `offset` of corner `corner` (LF, RF, LR, RR).
constexpr int CornerChannelId(int corner, int offset)
{
    return CHANNEL_FIRST_CORNER + CORNER_CHANNELS * corner + offset;
}
static_assert(CornerChannelId(RR, CORNER_ROLLING_RESISTANCE) == RESULTS_NUM_CHANNELS,
              "the corners' channels end the channel list");

struct CResultSample {
    CVector3 position;                    // ft, centre of gravity
    CVector3 angles;                      // rad: roll, pitch, heading
    int division;                         // track division
    float channel[RESULTS_NUM_CHANNELS];  // channel id k at channel[k - 1]

    float& Channel(int id) { return channel[id - 1]; }
    float Channel(int id) const { return channel[id - 1]; }
};

// The simulator's quantities one sample records, in the simulator's own units.
struct CResultCornerSources {
    float spinVelocity;       // wheel m_SpinVel, rad/s
    float driveForce;         // tire output force x, lb
    float compression;        // suspension m_VertComp, in
    float springForce;        // spring m_Force, lb
    float damperVelocity;     // damper m_CompRate, in/s
    float damperForce;        // damper m_Force, lb
    float slipAngle;          // tire m_SlipAng
    float slipRatio;          // tire m_SlipRatio
    float slide;              // tire m_Slide
    float verticalLoad;       // tire input force z, lb
    float rollingResistance;  // wheel m_RollRes, lb
};

struct CResultSources {
    CVector3 position;        // Body position, ft
    CVector3 angles;          // s.Ang: roll, pitch, heading (rad)
    int division;             // s.seg_ID
    float lapTime;            // s.lap_time, s
    float distance;           // s.distance, ft
    CVector3 bodyAcc;         // m_BodyAcc: the last step's velocity increment in body axes, ft/s
    float timeStep;           // g_TimeStep, s
    float forwardSpeed;       // m_BodyVel x, ft/s
    float yawRate;            // s.yaw_rate, rad/s
    float sideslip;           // s.yaw, rad
    float steer;              // s.Steer, rad
    float throttle;           // Control.Throttle, 0..1
    float brake;              // Control.Brake, 0..1
    int gear;                 // Control.Gear, 0 = first gear
    float bodyDrag;           // aero `drag`, lb (negative: backwards)
    float bodyLift;           // aero `lift`, lb
    CVector3 frontWingForce;  // front wing `forces`, lb
    CVector3 rearWingForce;   // rear wing `forces`, lb
    float engineSpeed;        // engine `rads`, rad/s
    float engineTorque;       // engine `Tq`, lb-ft
    float clutchRPM;          // the clutch's m_ClutchRPM
    CResultCornerSources corner[NUM_CORNERS];
};

// Acceleration in g from a step's velocity increment (ft/s) and the step (s).
inline float AccelerationInG(float velocityIncrement, float timeStep)
{
    return velocityIncrement / timeStep / kGravity;
}
// ft/s to mph.
inline float SpeedInMph(float feetPerSecond) { return feetPerSecond * kMphPerFtPerSec; }
// rad to deg (also rad/s to deg/s).
inline float RadiansToDegrees(float radians) { return radians * 180.0f / kPi; }
// A control's 0..1 to percent.
inline float ControlPercent(float fraction) { return fraction * 100.0f; }
// Engine speed channel: rad/s to rpm / 10.
inline float EngineSpeedChannel(float radiansPerSecond) { return radiansPerSecond * 0.95492965f; }
// Engine power, hp, from its speed (rad/s) and torque (lb-ft).
inline float EnginePowerHp(float radiansPerSecond, float torque) { return radiansPerSecond * torque * 0.00181891362f; }
// Clutch speed channel: rpm to rpm / 10.
inline float ClutchSpeedChannel(float rpm) { return rpm * 0.1f; }
// Wheel spin, rad/s to rpm.
inline float TireSpeedRpm(float radiansPerSecond) { return radiansPerSecond * kRpmPerRadPerSec; }
// Total drag: body drag + rear wing drag + front wing drag, added in that order.
inline float TotalDrag(float bodyDrag, float rearWingDrag, float frontWingDrag)
{
    return bodyDrag + rearWingDrag + frontWingDrag;
}

// Every field of `sample` from `sources`.
void FillResultSample(const CResultSources& sources, CResultSample& sample);
