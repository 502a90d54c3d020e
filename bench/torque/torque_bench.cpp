// Speed of the engine torque lookup, as one line of key=value figures: the power curve's torque at
// engine speeds swept across and beyond a 17-point preset curve, and the run-start table build.
//   torque_bench [lookups]
#include "PowerCurve.h"

#include "../BenchClock.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long lookups = argc > 1 ? std::atol(argv[1]) : 20000000;
    if (lookups < 1)
        return 2;
    CPowerCurve curve;
    curve.LoadPreset(23);
    const int builds = 10000;
    const double setupStart = BenchSeconds();
    for (int i = 0; i < builds; ++i)
        curve.InitRun(1.0f + 0.00001f * i);
    const double setupUs = (BenchSeconds() - setupStart) * 1.0e6 / builds;

    double checksum = 0.0;
    const double start = BenchSeconds();
    for (long i = 0; i < lookups; ++i) {
        // 0 .. 11000 rpm in a scattered order, so the branch predictor cannot learn the segment.
        const float rpm = static_cast<float>((i * 7919L) % 11000L) + 0.5f;
        checksum += curve.GetTorqueAt(rpm);
    }
    const double seconds = BenchSeconds() - start;
    std::printf("torque_lookups=%ld ns_per_lookup=%.2f table_build_us=%.2f checksum=%.6g\n", lookups,
                seconds * 1.0e9 / static_cast<double>(lookups), setupUs, checksum);
    return 0;
}
