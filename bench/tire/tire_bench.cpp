// Speed of the tire force, as one line of key=value figures: the wheel model's calls per force
// evaluation (rolling resistance, slip, forces) on four tires over a sweep of loads, slips and speeds.
//   tire_bench [evaluations]
#include "Corners.h"
#include "Tires.h"

#include "../BenchClock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long evaluations = argc > 1 ? std::atol(argv[1]) : 2000000;
    if (evaluations < 1)
        return 2;
    CTire tires[NUM_CORNERS];
    double setupStart = BenchSeconds();
    for (CTire& tire : tires)
        tire.BuildForceCurve();
    const double setupUs = (BenchSeconds() - setupStart) * 1.0e6 / NUM_CORNERS;

    double checksum = 0.0;
    const double start = BenchSeconds();
    for (long i = 0; i < evaluations; ++i) {
        const float phase = static_cast<float>(i % 4096) * 0.0015f;
        for (int c = 0; c < NUM_CORNERS; ++c) {
            CTire& tire = tires[c];
            tire.m_IForce.z = 600.0f + 400.0f * std::sin(phase + c);
            tire.m_Vel.x = 80.0f;
            tire.m_Vel.y = 6.0f * std::sin(phase * 3.0f);
            tire.m_SteerAng = c < 2 ? 3.0f * std::cos(phase) : 0.0f;
            tire.m_AngVel = 71.0f + 4.0f * std::sin(phase * 7.0f);
            const float rolling = tire.GetRollingResistance();
            tire.UpdateSlip();
            tire.CalcForces();
            checksum += tire.m_OForce.x + tire.m_OForce.y + rolling;
        }
    }
    const double seconds = BenchSeconds() - start;
    const double calls = static_cast<double>(evaluations) * NUM_CORNERS;
    std::printf("tire_calls=%.0f ns_per_call=%.1f curve_build_us=%.2f checksum=%.6g\n", calls,
                seconds * 1.0e9 / calls, setupUs, checksum);
    return 0;
}
