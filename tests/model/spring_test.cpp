// The road spring: rates from coil, torsion-bar and leaf dimensions against hand calculations, the
// force with the bump stop, the rate check, assignment and the text block.
#include "Spring.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "TextBlockFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Hand calculation of a coil rate: k = G d^4 / (8 N (D + d/2)^3), G = 11385032 psi.
double CoilRate(double wire, double coil, double coils)
{
    // Works in double from the formula above and serves as an independent reference for the float
    // library function. The mean diameter is the coil plus half the wire, so for 0.25 in wire on a
    // 3 in coil it is 3.125 in, whose cube is 30.5176.
    return std::pow(wire, 4) * 11385032.0 / (8.0 * coils * std::pow(coil + wire / 2.0, 3));
}

}  // namespace

TEST(SpringRate, CoilTorsionAndLeafMatchTheHandFormulas)
{
    // Default coil: 0.25 in wire, 3 in coil, 5 coils: 0.00390625 x 11385032 / (40 x 30.5176) = 36.43.
    EXPECT_NEAR(CalcCoilSpringRate(0.25f, 3.0f, 5.0f), 36.4328, 1e-3);
    // Compares the float result with the double reference within 1e-3, so the single-precision
    // path may lose no more than that.
    EXPECT_NEAR(CalcCoilSpringRate(0.5f, 4.0f, 8.0f), CoilRate(0.5, 4.0, 8.0), 1e-3);
    EXPECT_NEAR(CalcCoilSpringRate(0.5f, 4.0f, 8.0f), 144.83, 0.01);  // 711564.5 / (64 x 76.77)
    // Torsion bar: (D^4 - d^4) x 1178000 / (L x R^2).
    EXPECT_NEAR(CalcTorsionBarRate(0.0f, 1.0f, 36.0f, 6.0f), 1178000.0 / (36.0 * 36.0), 1e-2);
    // The arm is squared, so a negative arm gives the same rate: 48 x (-10)^2 = 4800.
    EXPECT_NEAR(CalcTorsionBarRate(0.0f, 1.0f, 48.0f, -10.0f), 1178000.0 / 4800.0, 1e-2);  // arm either way
    // A hollow bar loses its bore's fourth power: 1^4 - 0.5^4 = 1 - 0.0625 = 0.9375 of the solid
    // bar's rate.
    EXPECT_NEAR(CalcTorsionBarRate(0.5f, 1.0f, 48.0f, 10.0f), (1.0 - 0.0625) * 1178000.0 / 4800.0, 1e-2);
    // Default leaf: h^3 (2N + 1) b E / (6 l^3) = 0.015625 x 9 x 3 x 29876646 / 162000 = 77.80.
    EXPECT_NEAR(CalcLeafSpringRate(0.25f, 30.0f, 3.0f, 4), 77.804, 1e-2);
    // A single leaf gives 2N + 1 = 3, with 0.3^3 = 0.027 and 6 x 20^3 = 48000 in the denominator.
    EXPECT_NEAR(CalcLeafSpringRate(0.3f, 20.0f, 2.5f, 1), 0.027 * 3.0 * 2.5 * 29876646.0 / 48000.0, 1e-2);
}

TEST(SpringRate, ShapesThatCannotCarryALoadGiveZeroNeverNaNOrInfinity)
{
    // The largest float makes the fourth or third power leave the float range, so these cases
    // check the overflow path and not merely a zero or negative input.
    const float huge = std::numeric_limits<float>::max();
    struct Case {
        const char* what;
        float rate;
    };
    // Each rate is worked out when the array is built, and the loop below only checks the stored
    // results.
    const Case cases[] = {
        {"coil without coils", CalcCoilSpringRate(0.25f, 3.0f, 0.0f)},
        {"coil with negative coils", CalcCoilSpringRate(0.25f, 3.0f, -2.0f)},
        {"coil of no diameter", CalcCoilSpringRate(0.0f, 0.0f, 5.0f)},
        {"coil of negative diameter", CalcCoilSpringRate(0.25f, -3.0f, 5.0f)},
        {"coil without wire", CalcCoilSpringRate(0.0f, 3.0f, 5.0f)},
        {"coil of negative wire", CalcCoilSpringRate(-0.25f, 3.0f, 5.0f)},
        {"coil whose rate overflows", CalcCoilSpringRate(1e10f, 1e-3f, 1e-30f)},
        {"torsion bar without arm", CalcTorsionBarRate(0.0f, 1.0f, 36.0f, 0.0f)},
        {"torsion bar without length", CalcTorsionBarRate(0.0f, 1.0f, 0.0f, 6.0f)},
        {"torsion bar of negative length", CalcTorsionBarRate(0.0f, 1.0f, -36.0f, 6.0f)},
        {"torsion bar whose rate overflows", CalcTorsionBarRate(0.0f, huge, 1.0f, 1.0f)},
        {"tube whose bore equals the bar", CalcTorsionBarRate(1.0f, 1.0f, 36.0f, 6.0f)},
        {"tube whose bore exceeds the bar", CalcTorsionBarRate(1.5f, 1.0f, 36.0f, 6.0f)},
        {"bar of negative diameter", CalcTorsionBarRate(0.0f, -1.0f, 36.0f, 6.0f)},
        {"tube of negative bore", CalcTorsionBarRate(-0.5f, 1.0f, 36.0f, 6.0f)},
        {"leaf without leaves", CalcLeafSpringRate(0.25f, 30.0f, 3.0f, 0)},
        {"leaf with negative leaves", CalcLeafSpringRate(0.25f, 30.0f, 3.0f, -3)},
        {"leaf without length", CalcLeafSpringRate(0.25f, 0.0f, 3.0f, 4)},
        {"leaf of negative length", CalcLeafSpringRate(0.25f, -30.0f, 3.0f, 4)},
        {"leaf without thickness", CalcLeafSpringRate(0.0f, 30.0f, 3.0f, 4)},
        {"leaf of negative thickness", CalcLeafSpringRate(-0.25f, 30.0f, 3.0f, 4)},
        {"leaf without width", CalcLeafSpringRate(0.25f, 30.0f, 0.0f, 4)},
        {"leaf whose rate overflows", CalcLeafSpringRate(huge, 1.0f, 3.0f, 4)},
    };
    // Comparing equal to 0.0f also rejects NaN, because NaN is unequal to every value, and it
    // rejects infinity.
    for (const Case& c : cases)
        EXPECT_EQ(c.rate, 0.0f) << c.what;
}

TEST(SpringRate, CalcRateFollowsTheTypeAndKeepsAnEnteredRate)
{
    CSpring spring;
    // A new spring starts as an entered-rate spring with a rate of 100.
    EXPECT_EQ(spring.m_Type, SPRING_RATE);
    EXPECT_EQ(spring.m_Rate, 100.0f);

    spring.m_Type = SPRING_COIL;
    // The default coil dimensions are the ones worked by hand at the top of the first test, so the
    // computed 36.43 replaces the entered 100.
    spring.CalcRate();
    EXPECT_NEAR(spring.m_Rate, 36.4328, 1e-3);

    spring.m_Type = SPRING_TORSION_BAR;
    spring.CalcRate();
    // The default bar is solid, with a 1 in diameter, 36 in length and 6 in arm, so the rate is
    // 1178000 / (36 x 6^2) = 1178000 / 1296.
    EXPECT_NEAR(spring.m_Rate, 1178000.0 / 1296.0, 1e-2);

    spring.m_Type = SPRING_LEAF;
    spring.CalcRate();
    // The default leaf is 0.25 in thick, 30 in long and 3 in wide with 4 leaves, the same figures
    // as the hand calculation in the first test.
    EXPECT_NEAR(spring.m_Rate, 77.804, 1e-2);

    // For each of the type values 0, 7 and -1, CalcRate must leave the entered 250 untouched.
    for (int type : {0, 7, -1}) {
        spring.m_Type = type;
        spring.m_Rate = 250.0f;
        spring.CalcRate();
        EXPECT_EQ(spring.m_Rate, 250.0f) << type;
    }
}

TEST(SpringForce, CompressionTimesRatePlusTheBumpStopOnlyWhileCompressed)
{
    struct Case {
        float comp, bumpStop, rate, force;
    };
    // The force is compression times rate plus 4000 per inch of bump-stop compression, so the
    // first case gives 1 x 100 + 0.5 x 4000 = 2100. A zero or negative compression gives zero even
    // with the stop compressed.
    const Case cases[] = {
        {1.0f, 0.5f, 100.0f, 2100.0f},  // 100 + 0.5 x 4000
        {2.0f, 0.0f, 100.0f, 200.0f},  {0.25f, 0.0f, 400.0f, 100.0f},
        {0.0f, 0.5f, 100.0f, 0.0f},  // an extended spring carries nothing, bump stop or not
        {-1.0f, 2.0f, 100.0f, 0.0f},
    };
    CSpring spring;
    for (const Case& c : cases) {
        // Seeding -99 before each case shows that UpdateForce writes the force every time, zero
        // included.
        spring.m_Force = -99.0f;
        spring.m_SpringComp = c.comp;
        spring.m_BumpStopComp = c.bumpStop;
        spring.m_Rate = c.rate;
        spring.UpdateForce();
        EXPECT_FLOAT_EQ(spring.m_Force, c.force) << c.comp << " in, stop " << c.bumpStop;
    }
}

TEST(SpringCheck, RateMustLieInOneToFourThousand)
{
    struct Case {
        float rate;
        bool valid;
    };
    // Both bounds are inclusive, so 1 and 4000 pass while 0.99 and 4000.01 fail. NaN fails because
    // every comparison with it is false.
    const Case cases[] = {
        {1.0f, true},      {4000.0f, true}, {100.0f, true},   {0.99f, false},
        {4000.01f, false}, {0.0f, false},   {-100.0f, false}, {std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        CSpring spring;
        spring.m_Rate = c.rate;
        // Seeding 7 shows that a valid rate leaves the caller's code alone, while an invalid one
        // overwrites it with 115.
        short code = 7;
        EXPECT_EQ(spring.Validate(&code), c.valid ? TRUE : FALSE) << c.rate;
        EXPECT_EQ(code, c.valid ? 7 : 115) << c.rate;
    }
}

TEST(SpringCopy, AssignmentCopiesTheParametersButNotTheRunState)
{
    CSpring source;
    source.m_Coils = 7.0f;
    source.m_CoilDiameter = 2.5f;
    source.m_WireWidth = 0.3f;
    source.m_BarLength = 30.0f;
    source.m_BarInnerDiameter = 0.2f;
    source.m_BarOuterDiameter = 0.9f;
    source.m_ArmLength = 8.0f;
    source.m_Leafs = 6;
    source.m_LeafLength = 25.0f;
    source.m_LeafWidth = 2.0f;
    source.m_LeafThickness = 0.3f;
    source.m_Rate = 321.0f;
    source.m_Type = SPRING_LEAF;
    source.m_SpringComp = 3.0f;
    source.m_BumpStopComp = 1.0f;
    source.m_Force = 5000.0f;

    CSpring target;
    // Setting the target's compression before the assignment shows that assignment keeps the
    // target's own value.
    target.m_SpringComp = 0.5f;
    target = source;
    CSpring copy(source);
    for (const CSpring* s : {&target, &copy}) {
        EXPECT_EQ(s->m_Coils, 7.0f);
        EXPECT_EQ(s->m_CoilDiameter, 2.5f);
        EXPECT_EQ(s->m_WireWidth, 0.3f);
        EXPECT_EQ(s->m_BarLength, 30.0f);
        EXPECT_EQ(s->m_BarInnerDiameter, 0.2f);
        EXPECT_EQ(s->m_BarOuterDiameter, 0.9f);
        EXPECT_EQ(s->m_ArmLength, 8.0f);
        EXPECT_EQ(s->m_Leafs, 6);
        EXPECT_EQ(s->m_LeafLength, 25.0f);
        EXPECT_EQ(s->m_LeafWidth, 2.0f);
        EXPECT_EQ(s->m_LeafThickness, 0.3f);
        EXPECT_EQ(s->m_Rate, 321.0f);
        EXPECT_EQ(s->m_Type, SPRING_LEAF);
        // Assignment and copy construction both zero the bump-stop compression and the force. The
        // spring compression differs: assignment keeps the target's 0.5 and a copy starts at 0.
        EXPECT_EQ(s->m_BumpStopComp, 0.0f);
        EXPECT_EQ(s->m_Force, 0.0f);
    }
    EXPECT_EQ(target.m_SpringComp, 0.5f);
    EXPECT_EQ(copy.m_SpringComp, 0.0f);
}

TEST(SpringText, WritesThirteenLinesInBlockOrder)
{
    CSpring spring;
    spring.m_Type = SPRING_TORSION_BAR;
    spring.m_Leafs = 3;
    spring.m_Rate = 250.5f;
    TextBlockFile file;
    spring.Write(file.Stream());
    // The order is type, coils, coil diameter, wire, bar length, bore, bar diameter, arm, leaf
    // count as an integer, leaf length, width, thickness and rate. Floats are written with six
    // decimals.
    const char* const lines[] = {
        "2",        "5.000000", "3.000000",  "0.250000", "36.000000", "0.000000",   "1.000000",
        "6.000000", "3",        "30.000000", "3.000000", "0.250000",  "250.500000",
    };
    EXPECT_EQ(file.Contents(), JoinLines(lines, 13));
}

TEST(SpringText, ReadsBackWhatWasWrittenAndKeepsTheStoredRate)
{
    CSpring written;
    written.m_Type = SPRING_COIL;
    written.m_Coils = 6.0f;
    written.m_CoilDiameter = 2.75f;
    written.m_WireWidth = 0.375f;
    written.m_BarLength = 40.0f;
    written.m_BarInnerDiameter = 0.25f;
    written.m_BarOuterDiameter = 1.125f;
    written.m_ArmLength = 7.5f;
    written.m_Leafs = 5;
    written.m_LeafLength = 28.0f;
    written.m_LeafWidth = 2.5f;
    written.m_LeafThickness = 0.3125f;
    written.m_Rate = 512.0f;  // not what the coil dimensions give: reading must not recompute it

    TextBlockFile file;
    written.Write(file.Stream());
    // Rewinding makes Read start at the first line, and AtEnd then shows that it consumed exactly
    // the thirteen lines written.
    file.Rewind();
    CSpring read;
    read.Read(file.Stream());
    EXPECT_TRUE(file.AtEnd());

    EXPECT_EQ(read.m_Type, SPRING_COIL);
    EXPECT_EQ(read.m_Coils, 6.0f);
    EXPECT_EQ(read.m_CoilDiameter, 2.75f);
    EXPECT_EQ(read.m_WireWidth, 0.375f);
    EXPECT_EQ(read.m_BarLength, 40.0f);
    EXPECT_EQ(read.m_BarInnerDiameter, 0.25f);
    EXPECT_EQ(read.m_BarOuterDiameter, 1.125f);
    EXPECT_EQ(read.m_ArmLength, 7.5f);
    EXPECT_EQ(read.m_Leafs, 5);
    EXPECT_EQ(read.m_LeafLength, 28.0f);
    EXPECT_EQ(read.m_LeafWidth, 2.5f);
    EXPECT_EQ(read.m_LeafThickness, 0.3125f);
    EXPECT_EQ(read.m_Rate, 512.0f);
}

TEST(SpringText, AMalformedBlockThrowsTheReadOrValueCode)
{
    struct Case {
        const char* what;
        const char* text;
        ErrorCode code;
    };
    // A missing line or a word where a number belongs gives the read code. 1e39 parses as a number
    // but lies beyond the float maximum of about 3.4e38, so it gives the value code instead.
    const Case cases[] = {
        {"empty", "", kErrorFileRead},
        {"cut after twelve lines", "1\n5\n3\n0.25\n36\n0\n1\n6\n4\n30\n3\n0.25\n", kErrorFileRead},
        {"a word for the wire width", "1\n5\n3\nwide\n36\n0\n1\n6\n4\n30\n3\n0.25\n100\n", kErrorFileRead},
        {"a word for the type", "coil\n5\n3\n0.25\n36\n0\n1\n6\n4\n30\n3\n0.25\n100\n", kErrorFileRead},
        {"a rate beyond the float range", "1\n5\n3\n0.25\n36\n0\n1\n6\n4\n30\n3\n0.25\n1e39\n", kErrorFileValue},
    };
    for (const Case& c : cases) {
        TextBlockFile file(c.text);
        CSpring spring;
        try {
            spring.Read(file.Stream());
            // This line is reached only when Read returns without throwing. The error code is
            // thrown by value and caught below.
            ADD_FAILURE() << c.what << ": no error";
        } catch (ErrorCode code) {
            EXPECT_EQ(code, c.code) << c.what;
        }
    }
}

TEST(SpringText, AFailedWriteThrowsTheWriteCode)
{
    TextBlockFile file;
    CSpring spring;
    try {
        // A stream reopened read-only refuses output, so Write must turn the failed write into the
        // write code.
        spring.Write(file.ReopenReadOnly());
        ADD_FAILURE() << "no error";
    } catch (ErrorCode code) {
        EXPECT_EQ(code, kErrorFileWrite);
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(SpringTextDeathTest, ANullStreamEndsTheProgram)
{
    CSpring spring;
    // A POSIX exit status keeps only its low 8 bits, hence the mask. The pattern requires stderr
    // to name the source file of the failed assertion.
    EXPECT_EXIT(spring.Write(nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "Spring.cpp");
    EXPECT_EXIT(spring.Read(nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "Spring.cpp");
}
#endif
