// The benchmarks' clock: seconds on the steady clock.
#pragma once

#include <chrono>

inline double BenchSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
