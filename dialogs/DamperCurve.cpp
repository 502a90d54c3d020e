// The damper page's force curves.
#include "DamperCurve.h"

#include "Damper.h"

void CalcDamperCurve(const CDamper& parameters, DamperCurve& out)
{
    // Works on a copy, so the caller's damper keeps its curve.
    CDamper damper(parameters);
    damper.BuildCurve();
    out.velocity[0] = 0.0f;
    out.bump[0] = 0.0f;
    out.rebound[0] = 0.0f;
    // Point 1 is also at 0 in/s, giving the force at rest right after the origin point.
    for (int i = 1; i < kDamperCurvePoints; ++i) {
        const float v = static_cast<float>(i - 1) * kDamperCurveStep;
        out.velocity[i] = v;
        out.bump[i] = damper.GetBumpForce(v);
        out.rebound[i] = damper.GetReboundForce(v);
    }
}
