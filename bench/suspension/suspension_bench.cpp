// Speed of the suspension's corner step, as one line of key=value figures: spring and damper force of
// four corners per step over a sweep of compressions at a 1 ms time step.
//   suspension_bench [steps]
#include "Corners.h"
#include "Suspension.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long steps = argc > 1 ? std::atol(argv[1]) : 5000000;
    if (steps < 1)
        return 2;
    CSuspension susp;
    susp.InitDampersAndBrakes();

    using Clock = std::chrono::steady_clock;
    double checksum = 0.0;
    const Clock::time_point start = Clock::now();
    for (long i = 0; i < steps; ++i) {
        const float phase = static_cast<float>(i % 4096) * 0.0015f;
        for (int c = 0; c < NUM_CORNERS; ++c)
            checksum += susp.UpdateCorner(c, 4.0f + 3.0f * std::sin(phase + c), 0.001f);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double calls = static_cast<double>(steps) * NUM_CORNERS;
    std::printf("corner_calls=%.0f ns_per_call=%.1f checksum=%.6g\n", calls, seconds * 1.0e9 / calls, checksum);
    return 0;
}
