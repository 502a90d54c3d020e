// Rounding half away from zero, for negative values and for values far beyond 2^32.
#include "shell/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Each case is traced through RoundToDecimals with a decimal count from 0 up. Halves go away from
// zero for both signs: 2.5 at 0 decimals gives 3 and -2.5 gives -3. Values just below a half go
// toward zero: 2.4999 gives 2.
TEST(RoundToDecimals, RoundsHalfAwayFromZero)
{
    struct RoundCase {
        float value;
        unsigned char decimals;
        float expected;
    };
    const RoundCase cases[] = {
        {2.5f, 0, 3.0f},
        {-2.5f, 0, -3.0f},
        {2.4999f, 0, 2.0f},
        {-2.4999f, 0, -2.0f},
        {0.49999997f, 0, 0.0f},  // +0.5 in single precision would give 1
        {1.2345f, 2, 1.23f},
        {-1.2355f, 3, -1.236f},
        {0.125f, 2, 0.13f},
        {-0.125f, 2, -0.13f},
        {2.675f, 2, 2.68f},  // stored as 2.67499995..., shown and rounded as 2.675
        {-1.005f, 2, -1.01f},
        {0.285f, 2, 0.29f},
        {99.95f, 1, 100.0f},
        {-99.95f, 1, -100.0f},
        {65536.125f, 2, 65536.13f},
        {3.14159265f, 4, 3.1416f},
        {1e-30f, 2, 0.0f},
        {7.0f, 0, 7.0f},
    };
    // EXPECT_EQ compares floats exactly, so each expected value must be the float nearest the
    // rounded decimal. The streamed message names the failing case, and int() prints the decimal
    // count as a number rather than as a character.
    for (const RoundCase& c : cases)
        EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.expected)
            << c.value << " to " << int(c.decimals) << " decimals";
}

TEST(RoundToDecimals, LargeMagnitudesAreOrdinaryNumbers)
{
    struct RoundCase {
        float value;
        unsigned char decimals;
        float expected;
    };
    // Magnitudes well beyond 2^32 and near the float limit must come back unchanged, even with 255
    // decimals. 8388607.5 still carries a half fraction, so it rounds away from zero to 8388608.
    const RoundCase cases[] = {
        {4294967296.0f, 0, 4294967296.0f},
        {5e9f, 0, 5e9f},
        {-5e9f, 0, -5e9f},
        {4294967.5f, 3, 4294967.5f},
        {123456.7f, 5, 123456.7f},
        {1e30f, 2, 1e30f},
        {-3.4e38f, 255, -3.4e38f},
        {16777215.0f, 0, 16777215.0f},
        {8388607.5f, 0, 8388608.0f},
        {-8388607.5f, 0, -8388608.0f},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.expected)
            << c.value << " to " << int(c.decimals) << " decimals";
}

TEST(RoundToDecimals, ZeroInfinityAndNotANumberPassThrough)
{
    EXPECT_EQ(RoundToDecimals(0.0f, 3), 0.0f);
    // EXPECT_EQ cannot tell -0 from +0, so signbit checks that the sign survives. This holds for
    // -0.0 and also for -0.001, which rounds to zero at 2 decimals.
    EXPECT_TRUE(std::signbit(RoundToDecimals(-0.0f, 3)));
    EXPECT_TRUE(std::signbit(RoundToDecimals(-0.001f, 2)));
    EXPECT_EQ(RoundToDecimals(std::numeric_limits<float>::infinity(), 2), std::numeric_limits<float>::infinity());
    EXPECT_EQ(RoundToDecimals(-std::numeric_limits<float>::infinity(), 0), -std::numeric_limits<float>::infinity());
    // NaN never compares equal to anything, including itself, so isnan is used instead of
    // EXPECT_EQ.
    EXPECT_TRUE(std::isnan(RoundToDecimals(std::numeric_limits<float>::quiet_NaN(), 2)));
}

TEST(FormatElapsedTime, BlankPadsMinutesSecondsAndMilliseconds)
{
    struct TimeCase {
        unsigned int milliseconds;
        const char* expected;
    };
    // Minutes take at least two columns and widen as needed: 6000000 ms is 100 minutes. The
    // largest count, 4294967295 ms, splits into 71582 minutes, 47 s and 295 ms.
    const TimeCase cases[] = {
        {0, " 0: 0:  0"},      {61005, " 1: 1:  5"},    {59999, " 0:59:999"},          {60000, " 1: 0:  0"},
        {754321, "12:34:321"}, {6000000, "100: 0:  0"}, {4294967295u, "71582:47:295"},
    };
    for (const TimeCase& c : cases) {
        // The text starts non-empty so that any leftover old contents would show in the result.
        CString text("old text");
        FormatElapsedTime(c.milliseconds, text);
        EXPECT_STREQ(static_cast<LPCSTR>(text), c.expected) << c.milliseconds;
    }
    // 61005 ms splits as 1 minute, 1 second and 5 ms.
    ElapsedTime parts = SplitMilliseconds(61005);
    EXPECT_EQ(parts.minutes, 1u);
    EXPECT_EQ(parts.seconds, 1u);
    EXPECT_EQ(parts.milliseconds, 5u);
}
