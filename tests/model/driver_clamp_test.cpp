// The driver's cheap test that the front-peak steering clamp cannot act: whenever it says so, the clamp
// computed in full (arc sine, arc tangent, the bounds as floats) leaves the steering alone.
#include "Driver.h"
#include "RunMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

const float kHalfPi = 1.5707963f;

// The clamp as the driver computes it: TRUE when steer lies within [low, high].
bool FullClampLeavesAlone(float steer, float maxSteer, float across, float vx, float sine)
{
    const float peak = sine < 1.0f ? RunMath::Asin(sine) : kHalfPi;
    const float course = RunMath::Atan2(across, vx);
    const float low = (course - peak) / maxSteer, high = (course + peak) / maxSteer;
    return !(steer > high) && !(steer < low);
}

struct Draw {
    uint32_t state = 12345u;
    float Unit()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    // Log-uniform in [lo, hi).
    float LogIn(float lo, float hi) { return lo * std::pow(hi / lo, Unit()); }
    float Sign() { return Unit() < 0.5f ? -1.0f : 1.0f; }
};

TEST(SteerClamp, WhenTheBoundSaysTheClampCannotActTheFullClampAgrees)
{
    Draw d;
    int claimed = 0;  // claims within 0.1 % of the edge
    for (int i = 0; i < 200000; ++i) {
        const float maxSteer = d.LogIn(0.05f, 1.5f);
        const float vx = d.LogIn(1.01f, 400.0f);
        const float sine = d.LogIn(1.0e-6f, 3.0f);
        const float across = d.Sign() * vx * d.LogIn(1.0e-7f, 2.0f);
        const float slope = across / vx;
        // Most angles just inside or outside the bound's edge, where a wrong decision would show.
        const float room = (sine < 1.5f ? sine : 1.5f) - std::fabs(slope);
        const float angle = d.Sign() * (room > 0.0f ? room * (1.0f + (d.Unit() - 0.5f) * 0.002f) : d.Unit());
        const float steer = angle / maxSteer;
        if (!SteerClampCannotAct(steer * maxSteer, across, vx, sine))
            continue;
        if (room > 0.0f && std::fabs(angle) > room * 0.999f)
            ++claimed;
        ASSERT_TRUE(FullClampLeavesAlone(steer, maxSteer, across, vx, sine))
            << "steer " << steer << " max " << maxSteer << " across " << across << " vx " << vx << " sine " << sine;
    }
    EXPECT_GT(claimed, 10000);  // the draw does reach within 0.1 % of the bound's edge from inside
}

TEST(SteerClamp, DecidesCasesByTheBoundAndLeavesTheRestToTheFullClamp)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float angle, across, along, sine;
        bool cannotAct;
    } cases[] = {
        {0.0f, 0.0f, 10.0f, 0.2f, true},  // straight ahead, well inside
        {-0.1f, 0.5f, 10.0f, 0.2f, true},  // either side of straight
        {0.15f, 0.5f, 10.0f, 0.2f, false},  // on the edge: no margin left
        {0.3f, 0.0f, 10.0f, 0.2f, false},  // past the peak
        {0.1f, 0.0f, 10.0f, 5.0f, true},  // a sine past 1: the peak is pi/2
        {1.49f, 0.0f, 10.0f, 5.0f, true},  // just inside the 1.5 the bound takes for pi/2
        {1.55f, 0.0f, 10.0f, 5.0f, false},  // inside pi/2 but beyond the bound: the full clamp decides
        {0.0f, 0.0f, 10.0f, 1.0e-25f, false},  // a vanishing peak
        {nan, 0.0f, 10.0f, 0.2f, false},
        {0.0f, nan, 10.0f, 0.2f, false},
        {0.0f, 0.0f, 10.0f, nan, false},
        {inf, 0.0f, 10.0f, 0.2f, false},
        {0.0f, inf, 10.0f, 0.2f, false},
        {0.0f, 0.0f, 0.0f, 0.2f, false},  // no speed along: no direction of travel
        {0.0f, 0.0f, nan, 0.2f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cannotAct, SteerClampCannotAct(c.angle, c.across, c.along, c.sine))
            << "angle " << c.angle << " across " << c.across << " along " << c.along << " sine " << c.sine;
}

}  // namespace
