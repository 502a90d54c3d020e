// CEngine: the engine's speed and torque for one force evaluation: the power curve's torque scaled by the
// throttle down to engine braking, fuel use and the rev limiter. The drivetrain sets the speed.
#pragma once

#include "FiniteMark.h"
#include "Types.h"
#include "Units.h"

class CEngine {
public:
    // From the redline (rpm) and the displacement (cubic inches): redline, idle, fuel factor, braking
    // coefficient and inertia; the engine starts at idle. Returns FALSE, and must not be run, when the
    // redline is not a finite speed above idle (the braking fraction divides by their difference) or the
    // displacement is not a finite number of at least 0.
    BOOL InitRun(float redlineRpm, float displacement);
    // A redline (rpm) the engine can be run to: a finite speed above idle.
    static bool IsRunnableRedline(float redlineRpm);

    // Share of the curve's torque that a closed throttle takes back: 0 at idle, brakeCoeff at the redline.
    float GetBrakeFraction() const { return (rads - idle) * brakeCoeff / (redline - idle); }

    // Engine speed in rpm, at which the caller reads the power curve's torque for Update and
    // GetThrottleForTorque.
    float GetRpm() const { return rads * kRpmPerRadPerSec; }

    // One force evaluation with the curve's torque at GetRpm() (lb-ft) and the throttle (0..1): sets Tq,
    // burns fuel (clamped at 0) and holds the speed at the redline with no torque there.
    void Update(float curveTorque, float throttle, float timeStep, float& fuel);

    // The torque (lb-ft) the engine gives at this throttle (0..1) and the curve's torque at GetRpm(): the
    // curve's torque at full throttle, engine braking when closed, nothing at the redline.
    float GetTorqueAtThrottle(float throttle, float curveTorque) const;

    // The throttle at which the engine gives torque x, for the curve's torque at GetRpm(). When no throttle
    // changes the torque (the curve gives none at this speed) the result is 0, a closed throttle.
    float GetThrottleForTorque(float x, float curveTorque) const;

    // TRUE when speed and torque are finite numbers; FiniteMarks gathers their marks (FiniteMark.h).
    BOOL IsStateFinite() const { return AreFinite(FiniteMarks()); }
    FiniteMarkBits FiniteMarks() const { return FiniteMark(rads) | FiniteMark(Tq); }

    static constexpr float kIdle = 104.71976f;          // 1000 rpm, rad/s
    static constexpr float kSpeedCeiling = 1047.1976f;  // 10000 rpm, rad/s
    static constexpr float kFuelFactor = 1.11f;
    static constexpr float kBrakePerCubicInch = 0.00115f;
    static constexpr float kInertiaPerCubicInch = 0.0035f;  // slug ft^2
    // Fuel burnt per lb-ft x rad/s x s (power x time), scaled by the fuel factor.
    static constexpr float kFuelPerWork = 0.0000001f;

    float redline = 0.0f;            // rad/s
    float maxSpeed = kSpeedCeiling;  // rad/s; not used by the model
    float idle = kIdle;              // rad/s
    float inertia = 0.0f;            // slug ft^2
    float rads = 0.0f;               // engine speed, rad/s
    float Tq = 0.0f;                 // lb-ft
    float fuelFactor = kFuelFactor;
    float brakeCoeff = 0.0f;
};
