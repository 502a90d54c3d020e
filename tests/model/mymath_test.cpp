// Random generators and plane-geometry helpers.
#include "MYMATH.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(Random, SeedTwoGivesTheSameFirstValuesEveryRun)
{
    // Worked out from the generator, state' = state * 22695477 + 1 (mod 2^32), value = bits 16..30:
    //   seed:   2 * 22695477 + 1            = 45390955;             45390955 >> 16   = 692
    //   first:  692 * 22695477 + 1          = 15705270085  -> mod 2^32 2820368197; >> 16 = 43035; & 0x7FFF = 10267
    //   second: 2820368197 * 22695477 + 1   = 64009601546544970 -> 3127207754; >> 16 = 47717; & 0x7FFF = 14949
    //   third:  3127207754 * 22695477 + 1   = 70973471655128659 -> 377155155;  >> 16 = 5754
    //   fourth: 377155155 * 22695477 + 1    = 8559716145733936  -> 943628592;  >> 16 = 14398
    for (int run = 0; run < 2; ++run) {
        NextRandom();  // whatever came before does not matter
        EXPECT_EQ(692, SeedRandom(2));
        EXPECT_EQ(45390955, g_SeedState);
        EXPECT_EQ(10267, NextRandom());
        EXPECT_EQ(14949, NextRandom());
        EXPECT_EQ(5754, NextRandom());
        EXPECT_EQ(14398, NextRandom());
    }
}

TEST(Random, SeedZeroContinuesFromTheStoredSeedState)
{
    SeedRandom(2);
    // 45390955 * 22695477 + 1 = 1030171005427016 -> mod 2^32 4289395752 (negative as a signed state);
    // 4289395752 >> 16 = 65450; & 0x7FFF = 32682.
    EXPECT_EQ(32682, SeedRandom(0));
    EXPECT_EQ(static_cast<int>(4289395752u), g_SeedState);
    EXPECT_EQ(32682, g_RandomState);
}

TEST(Random, ValuesStayWithinFifteenBits)
{
    SeedRandom(12345);
    int lowest = 32767, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const int r = NextRandom();
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 32767);
    EXPECT_GT(highest - lowest, 32000);
}

TEST(LaggedRandom, MatchesThePublishedSequenceOfTheUniversalGenerator)
{
    // The generator's published check: seeds 1802 and 9373, 20000 values discarded, the next six
    // values times 2^24 are 6533892, 14220222, 7275067, 6172232, 8354498 and 10633180; our values are
    // times 2^12, truncated: those divided by 4096.
    InitLaggedRandom(1802, 9373);
    for (int i = 0; i < 20000; ++i)
        NextLaggedRandom();
    const int expected[] = {6533892 / 4096, 14220222 / 4096, 7275067 / 4096,
                            6172232 / 4096, 8354498 / 4096,  10633180 / 4096};
    for (int value : expected)
        EXPECT_EQ(value, NextLaggedRandom());
}

TEST(LaggedRandom, FoldedSeedsGiveTheSameSequenceAsTheirFoldedValues)
{
    struct Case {
        int ij, kl, foldedIj, foldedKl;
    } cases[] = {
        {-1, -1, 29999, 29999},              // + 30000
        {31329, 30082, 1329, 82},            // above the limits: base + (seed - base) mod 30000
        {INT_MIN, INT_MAX, INT_MIN + 30000LL * ((29999LL - INT_MIN) / 30000), 82 + (INT_MAX - 82) % 30000},
    };
    for (const Case& c : cases) {
        InitLaggedRandom(c.foldedIj, c.foldedKl);
        int expected[5];
        for (int& value : expected)
            value = NextLaggedRandom();
        InitLaggedRandom(c.ij, c.kl);
        for (int value : expected)
            EXPECT_EQ(value, NextLaggedRandom()) << c.ij << " " << c.kl;
    }
}

TEST(Helpers, SignMinMaxAndCopySign)
{
    EXPECT_EQ(0.0f, Sign(-0.0f));
    EXPECT_EQ(1.0f, Sign(1e-30f));
    EXPECT_EQ(-1.0f, Sign(-3.0f));
    EXPECT_EQ(3.0, CopySign(-3.0, -0.0));
    EXPECT_EQ(-3.0, CopySign(3.0, -1e-300));
    EXPECT_EQ(5, MaxI(5, -2));
    EXPECT_EQ(-2, MinI(5, -2));
    EXPECT_EQ(2.5f, MaxF(1.0f, 2.5f));
    EXPECT_EQ(1.0f, MinF(1.0f, 2.5f));
    EXPECT_FLOAT_EQ(5.0f, HypotF(3.0f, -4.0f));
    EXPECT_DOUBLE_EQ(13.0, Hypot(5.0, 12.0));
}

TEST(Helpers, BoundsAgainstANumberActAsTheCFunctionsEvenForANaN)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        float x, bound;
    } const cases[] = {{3.0f, 5.0f}, {7.0f, 5.0f}, {5.0f, 5.0f}, {-inf, 5.0f}, {inf, 5.0f}, {nan, 5.0f},
                       {-2.0f, 0.0f}, {1e-30f, 0.0f}, {nan, 0.001f}, {nan, -3.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(std::fmin(c.x, c.bound), AtMost(c.x, c.bound)) << c.x << " " << c.bound;
        EXPECT_EQ(std::fmax(c.x, c.bound), MaxF(c.x, c.bound)) << c.x << " " << c.bound;
    }
}

TEST(Helpers, DistanceToSegmentPicksTheLineOrTheNearerEnd)
{
    struct Case {
        int px, py, ax, ay, bx, by;
        float distance;
    } cases[] = {
        {0, 5, 0, 0, 10, 0, 5.0f},    // above a, within the segment's span
        {5, -7, 0, 0, 10, 0, 7.0f},   // beside the middle
        {15, 0, 0, 0, 10, 0, 5.0f},   // beyond b, on the line
        {-3, 4, 0, 0, 10, 0, 5.0f},   // before a
        {13, 4, 0, 0, 10, 0, 5.0f},   // beyond b, off the line
        {3, 4, 2, 2, 2, 2, std::sqrt(5.0f)},  // a segment without length: distance to its point
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.distance, DistanceToSegment(c.px, c.py, c.ax, c.ay, c.bx, c.by), 1e-5f)
            << c.px << "," << c.py;
}

TEST(Helpers, ProjectionOntoALineIsTheFootOfThePerpendicular)
{
    CVector3 out;
    ProjectOntoLine(out, CVector3(3, 4, 0), CVector3(1, 0, 0), CVector3(2, 0, 0));
    EXPECT_EQ(CVector3(3, 0, 0), out);
    ProjectOntoLine(out, CVector3(0, 2, 0), CVector3(0, 0, 0), CVector3(1, 1, 0));
    EXPECT_EQ(CVector3(1, 1, 0), out);
}

TEST(Helpers, BearingIsClockwiseFromNorthInDegrees)
{
    EXPECT_FLOAT_EQ(90.0f, Bearing(0, 0, 1, 0));
    EXPECT_FLOAT_EQ(180.0f, Bearing(0, 0, 0, -1));
    EXPECT_FLOAT_EQ(0.0f, Bearing(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(270.0f, Bearing(5, 5, 4, 5));
    EXPECT_FLOAT_EQ(315.0f, Bearing(0, 0, -1, 1));
    // Just west of north: below 360, never 360 itself.
    EXPECT_LT(Bearing(0, 0, -1e-7f, 1), 360.0f);
}

TEST(Helpers, SagittaOfAChord)
{
    const float a[2] = {0, 0}, b[2] = {2, 0}, wide[2] = {3, 0};
    // r = 1, chord 2 (a diameter): 1 - sqrt(1 - 1) = 1; the chord 3 does not fit and gives r.
    EXPECT_FLOAT_EQ(1.0f, Sagitta(1.0f, a, b));
    EXPECT_FLOAT_EQ(1.0f, Sagitta(1.0f, a, wide));
    // r = 5, chord 8: 5 - sqrt(25 - 16) = 2.
    const float c[2] = {8, 0};
    EXPECT_FLOAT_EQ(2.0f, Sagitta(5.0f, a, c));
}

TEST(Helpers, MulSubSquareAndMirrorZ)
{
    const float a[3] = {2, 7, 9}, b[3] = {3, 5, 4};
    EXPECT_FLOAT_EQ(2 * 3 - 16, MulSubSquare(a, b));
    float dst[3] = {0, 42, 0};
    MirrorZ(a, dst);
    EXPECT_EQ(2.0f, dst[0]);
    EXPECT_EQ(42.0f, dst[1]);
    EXPECT_EQ(-9.0f, dst[2]);
}

}  // namespace
