// CSteer: the steering of the car. Its lock, ratio and rate, the rate-limited move of the steering
// angle toward the driver's command, and the two front wheel angles by Ackermann geometry.
#pragma once

#include "Corners.h"
#include "Tires.h"
#include "Types.h"
#include "Vehicle.h"

#include <cstdio>

class CSteer {
public:
    CSteer();
    // A copy carries lock, ratio and rate; its stored angle starts at 0.
    CSteer(const CSteer& other);
    ~CSteer();
    // Copies lock, ratio and rate, not the stored angle.
    CSteer& operator=(const CSteer& other);

    // Lock 60 deg, ratio 1, rate 240 deg/s, stored angle 0.
    void SetDefaults();
    // Lock 10 .. 90 deg, ratio 0.5 .. 50 and rate 100 .. 360 deg/s (the driver's steer times), in rad
    // and rad/s, bounds inclusive, in that order; the first failure stores 115 (and the value's index,
    // 0 to 2, in *field when given) and returns FALSE.
    BOOL Validate(short* code, int* field = nullptr) const;

    // Three lines, lock, ratio and rate, each "%f\n". Write throws 80; Read throws 81 (83 for a number
    // that is not finite).
    void Write(FILE* file) const;
    void Read(FILE* file);

    // Before a run: the rate from the driver's steer time in deg/s.
    void Init(float steerTimeDegPerSec);

    // One step of the steering: moves the steering angle `steer` (rad) toward command x lock no faster
    // than the rate over dt seconds, clamps it to the lock, writes the front tires' steer angles and
    // returns the new steering angle. A command that is not a number, or a step of no time, leaves the
    // angle where it is.
    float Update(float command, float steer, float dt, const CVehicle& vehicle, CTire (&tires)[NUM_CORNERS]) const;

    // Front wheel angles in degrees for a steering angle in radians, from the wheelbase and front track
    // in inches. The wheel on the side the angle points to gets the angle itself, the other the angle
    // whose tangent is the wheelbase over (turning radius - track); both limited to the lock. Up to
    // 0.01 rad either way both wheels get the angle itself.
    void GetWheelAngles(float angle, float wheelbase, float frontTrack, float* leftFront, float* rightFront) const;
    void GetWheelAngles(float angle, const CVehicle& vehicle, float* leftFront, float* rightFront) const
    {
        GetWheelAngles(angle, vehicle.m_Wheelbase.GetValue(), vehicle.m_FrontTrack.GetValue(), leftFront, rightFront);
    }

    float m_MaxLock;  // largest steering angle, rad
    float m_Ratio;    // steering ratio: stored and copied, used by no computation
    float m_Rate;     // largest rate of change of the steering angle, rad/s
    float m_Steer;    // stored steering angle, rad (saved with each step snapshot)
};
