// The bump and rebound force curves the damper page charts: forces at shaft velocities from 0 to 29.8 in/s
// in steps of 0.1 in/s, whatever the damper's reference velocities are.
#pragma once

class CDamper;

const int kDamperCurvePoints = 300;
const float kDamperCurveStep = 0.1f;  // in/s between points

struct DamperCurve {
    // Point 0 is the origin; point i >= 1 is at (i - 1) x the step, so the last one is at 29.8 in/s.
    float velocity[kDamperCurvePoints];  // in/s
    float bump[kDamperCurvePoints];      // lb, >= 0
    float rebound[kDamperCurvePoints];   // lb, <= 0
};

// The curves of a damper with the given six parameters (its curve is built here, on a copy).
void CalcDamperCurve(const CDamper& parameters, DamperCurve& out);
