// The steering's rate test without its division: the same answer as rate >= |change| / dt for changes
// at and around the step's reach, and for every mix of special values.
#include "Steer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool PlainWithinRate(float rate, float change, float dt)
{
    return rate >= std::fabs(change) / dt;
}

struct Draw {
    uint32_t state = 2024u;
    float Unit()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    // Log-uniform in [lo, hi).
    float LogIn(float lo, float hi) { return lo * std::pow(hi / lo, Unit()); }
};

TEST(SteerRate, ChangesAroundTheReachGetTheDivisionsAnswer)
{
    Draw d;
    const float inf = std::numeric_limits<float>::infinity();
    int splits = 0;  // cases whose walk crossed from within the rate to past it
    for (int i = 0; i < 20000; ++i) {
        const float rate = d.LogIn(1.0e-3f, 1.0e4f);
        const float dt = d.LogIn(1.0e-6f, 2.0f);
        // The first change past the rate as the division rounds, found by walking the floats.
        float change = rate * dt;
        while (PlainWithinRate(rate, change, dt))
            change = std::nextafter(change, inf);
        while (!PlainWithinRate(rate, change, dt))
            change = std::nextafter(change, 0.0f);
        // Every float from a few hundred below that edge to a few hundred above, either sign.
        float c = change;
        for (int k = 0; k < 300; ++k)
            c = std::nextafter(c, 0.0f);
        bool within = false, past = false;
        for (int k = 0; k < 600; ++k, c = std::nextafter(c, inf)) {
            const bool plain = PlainWithinRate(rate, c, dt);
            within = within || plain;
            past = past || !plain;
            ASSERT_EQ(ChangeWithinRate(rate, c, dt), plain) << "rate " << rate << " change " << c << " dt " << dt;
            ASSERT_EQ(ChangeWithinRate(rate, -c, dt), plain) << "rate " << rate << " change " << -c << " dt " << dt;
        }
        splits += within && past;
    }
    EXPECT_EQ(splits, 20000);
}

TEST(SteerRate, FarFromTheReachTheAnswerIsPlain)
{
    Draw d;
    for (int i = 0; i < 200000; ++i) {
        const float rate = d.LogIn(1.0e-6f, 1.0e6f);
        const float dt = d.LogIn(1.0e-8f, 1.0e2f);
        const float change = (d.Unit() < 0.5f ? -1.0f : 1.0f) * d.LogIn(1.0e-12f, 1.0e6f);
        ASSERT_EQ(ChangeWithinRate(rate, change, dt), PlainWithinRate(rate, change, dt))
            << "rate " << rate << " change " << change << " dt " << dt;
    }
}

TEST(SteerRate, EveryMixOfSpecialValuesGetsTheDivisionsAnswer)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float smallest = std::numeric_limits<float>::min();
    const float largest = std::numeric_limits<float>::max();
    // Zeros, subnormals, the normal range's ends, the product guard's edges, everyday values, NaN, inf.
    const float values[] = {0.0f,      -0.0f,     tiny,       1.0e-40f,  smallest, 0x1p-100f, 0x1.fffffep-101f,
                            0x1p+100f, 0x1p+101f, 1.0e-3f,    4.18879f,  1.0f,     largest,   1.0e30f,
                            -1.0f,     -4.0e-3f,  nan,        inf,       -inf};
    for (float rate : values)
        for (float change : values)
            for (float dt : values)
                EXPECT_EQ(ChangeWithinRate(rate, change, dt), PlainWithinRate(rate, change, dt))
                    << "rate " << rate << " change " << change << " dt " << dt;
}

}  // namespace
