// The engine's torque for one force evaluation.
#include "Engine.h"
#include "Units.h"

#include <cmath>

bool CEngine::IsRunnableRedline(float redlineRpm)
{
    // The redline is turned into rad/s before the test so it can be compared with kIdle; a NaN
    // fails both tests, and InitRun then refuses to set up the engine.
    const float top = redlineRpm * kRadPerSecPerRpm;
    return std::isfinite(top) && top > kIdle;
}

BOOL CEngine::InitRun(float redlineRpm, float displacement)
{
    if (!IsRunnableRedline(redlineRpm) || !std::isfinite(displacement) || !(displacement >= 0.0f))
        return FALSE;
    // Braking coefficient and inertia grow in proportion to the displacement, so a displacement of
    // 0 gives no engine braking and no inertia; the engine starts at idle with no torque.
    redline = redlineRpm * kRadPerSecPerRpm;
    idle = kIdle;
    fuelFactor = kFuelFactor;
    brakeCoeff = displacement * kBrakePerCubicInch;
    inertia = displacement * kInertiaPerCubicInch;
    rads = idle;
    Tq = 0.0f;
    return TRUE;
}

// Tq = ((c + 1) throttle - c) T: the curve's torque at full throttle, engine braking -c T when closed.
void CEngine::Update(float curveTorque, float throttle, float timeStep, float& fuel)
{
    // The braking fraction c is 0 at idle, so there Tq = throttle x T; with c = 0.1 a closed
    // throttle gives -0.1 T and a full one T.
    const float c = GetBrakeFraction();
    Tq = ((c + 1.0f) * throttle - c) * curveTorque;
    fuel -= fuelFactor * Tq * rads * timeStep * kFuelPerWork;
    if (fuel <= 0.0f)
        fuel = 0.0f;
    // The limiter acts after the fuel for this step's torque has been burnt.
    if (rads >= redline) {
        Tq = 0.0f;
        rads = redline;
    }
}

float CEngine::GetTorqueAtThrottle(float throttle, float curveTorque) const
{
    // Matches Update's limiter, so a caller's prediction gives no torque at the redline.
    if (rads >= redline)
        return 0.0f;
    const float c = GetBrakeFraction();
    return ((c + 1.0f) * throttle - c) * curveTorque;
}

float CEngine::GetThrottleForTorque(float x, float curveTorque) const
{
    const float c = GetBrakeFraction();
    // Inverts Tq = ((c + 1) t - c) T: with c = 0.25, T = 100 and x = 0, t = (0 + 0.25) / 1.25 =
    // 0.2. A curve torque of 0 makes the quotient infinite or NaN, which falls back to 0.
    const float throttle = (x / curveTorque + c) / (c + 1.0f);
    return std::isfinite(throttle) ? throttle : 0.0f;
}
