// The shock absorber: force curves against hand calculations, the shape of the curves over the valid
// parameter ranges, finite forces for parameter sets without a high-speed range or outside the
// ranges, the check, assignment and the text block.
#include "Damper.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "TextBlockFile.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Sets the bump and rebound parameters to the same three values, so both curves are mirror images.
// BuildCurve must follow: the forces come from a curve built earlier, and changing a member alone
// leaves the old curve in use, as the copy and text tests show.
CDamper MakeDamper(float force, float velocity, float slope)
{
    CDamper damper;
    damper.m_BumpForce = damper.m_ReboundForce = force;
    damper.m_BumpVelocity = damper.m_ReboundVelocity = velocity;
    damper.m_BumpSlope = damper.m_ReboundSlope = slope;
    damper.BuildCurve();
    return damper;
}

// Hand calculation of one curve: knee force blended from F sqrt(0.5 / V) toward 0.75 F by the
// slope; square-root branches through (0, 0)-(0.5, knee) and, above the knee, rising by |F - knee|
// over the velocity range to V (through (V, F) while the knee lies below F).
double HandForce(double force, double velocity, double slope, double v)
{
    // With the defaults F = 120 lb and V = 25 in/s, f0 = 120 x sqrt(0.02) = 16.97 lb.
    const double f0 = force * std::sqrt(0.5 / velocity);
    // Slope 0 leaves the knee at f0 and slope 100 puts it at 0.75 F. Slope 200 gives 1.5 F - f0,
    // which can lie above F.
    const double knee = f0 + (0.75 * force - f0) * slope / 100.0;
    if (v <= 0.5)
        return knee * std::sqrt(v / 0.5);
    // The fabs keeps the upper branch rising when the knee is above F, but then it no longer
    // passes through (V, F). This branch assumes V > 0.5; references at or below the knee have
    // their own test.
    return knee + std::fabs(force - knee) * std::sqrt((v - 0.5) / (velocity - 0.5));
}

}  // namespace

TEST(DamperCurve, DefaultsReachTheReferenceForceAndTheBlendedKnee)
{
    const CDamper damper;
    // f0 = 120 x sqrt(0.02) = 16.97 lb; knee = 16.97 + (90 - 16.97) x 0.5 = 53.49 lb.
    EXPECT_NEAR(damper.m_Fb, 53.4853, 1e-3);
    // The rebound knee is the bump knee with its sign flipped.
    EXPECT_NEAR(damper.m_Fr, -53.4853, 1e-3);
    EXPECT_NEAR(damper.GetBumpForce(25.0f), 120.0f, 1e-3);
    EXPECT_NEAR(damper.GetBumpForce(0.5f), 53.4853, 1e-3);
    EXPECT_NEAR(damper.GetReboundForce(25.0f), -120.0f, 1e-3);
    EXPECT_NEAR(damper.GetReboundForce(0.5f), -53.4853, 1e-3);
    // Both curves start at exactly zero force at rest.
    EXPECT_EQ(damper.GetBumpForce(0.0f), 0.0f);
    EXPECT_EQ(damper.GetReboundForce(0.0f), 0.0f);
}

TEST(DamperCurve, ForcesMatchTheHandCurveForBumpAndRebound)
{
    struct Case {
        float force, velocity, slope;
    };
    const Case cases[] = {{200.0f, 10.0f, 1.0f},
                          {120.0f, 25.0f, 50.0f},
                          {300.0f, 4.0f, 100.0f},
                          {50.0f, 80.0f, 150.0f},
                          {600.0f, 0.75f, 25.0f}};
    // These velocities straddle the 0.5 knee and go past several reference velocities, so both
    // branches and the region beyond V are compared with the hand curve.
    const float velocities[] = {0.05f, 0.25f, 0.5f, 0.75f, 2.0f, 10.0f, 40.0f};
    for (const Case& c : cases) {
        const CDamper damper = MakeDamper(c.force, c.velocity, c.slope);
        for (float v : velocities) {
            const double expected = HandForce(c.force, c.velocity, c.slope, v);
            // The tolerance is relative: 0.1 % of the expected force, which is positive for every
            // velocity here.
            const double tolerance = 1e-3 * expected;
            EXPECT_NEAR(damper.GetBumpForce(v), expected, tolerance) << c.force << " " << c.velocity << " " << v;
            EXPECT_NEAR(damper.GetReboundForce(v), -expected, tolerance) << c.force << " " << c.velocity << " " << v;
        }
    }
}

TEST(DamperCurve, SlopeHundredPutsTheKneeAtThreeQuartersOfTheReferenceForce)
{
    // With slope 100 the knee is 0.75 x 200 = 150 lb at 0.5. At 0.25 the curve gives 150 x
    // sqrt(0.5) = 106.07 lb, and at the reference 10 it reaches 200 lb.
    const CDamper damper = MakeDamper(200.0f, 10.0f, 100.0f);
    EXPECT_NEAR(damper.GetBumpForce(0.5f), 150.0f, 1e-3);
    EXPECT_NEAR(damper.GetBumpForce(0.25f), 150.0 * std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(damper.GetBumpForce(10.0f), 200.0f, 1e-3);
}

TEST(DamperCurve, OverTheValidRangesTheCurveIsContinuousRisingAndOddInVelocity)
{
    const float forces[] = {1.0f, 120.0f, 600.0f};
    const float velocities[] = {0.1f, 0.3f, 0.5f, 0.51f, 2.0f, 25.0f, 100.0f};
    const float slopes[] = {1.0f, 50.0f, 100.0f, 200.0f};
    for (float f : forces) {
        for (float rv : velocities) {
            for (float s : slopes) {
                const CDamper damper = MakeDamper(f, rv, s);
                float previous = 0.0f;
                // A 0.05 step up to 200 passes every reference velocity. ASSERT stops this
                // parameter set at its first failure rather than reporting every later step.
                for (float v = 0.0f; v <= 200.0f; v += 0.05f) {
                    const float bump = damper.GetBumpForce(v);
                    ASSERT_TRUE(std::isfinite(bump)) << f << " " << rv << " " << s << " " << v;
                    ASSERT_GE(bump, previous) << f << " " << rv << " " << s << " " << v;
                    // Exact equality: the rebound force must be the bump force negated, with no
                    // rounding difference.
                    ASSERT_EQ(damper.GetReboundForce(v), -bump);
                    previous = bump;
                }
                // No jump at the knee.
                const float below = damper.GetBumpForce(kDamperKneeVelocity);
                // nextafter gives the smallest float above the knee velocity, so the two calls
                // land on either side of the branch change. The tolerance adds 1 so that forces
                // near zero still get some room.
                const float above = damper.GetBumpForce(std::nextafter(kDamperKneeVelocity, 1.0f));
                EXPECT_NEAR(above, below, 1e-2f * (1.0f + below)) << f << " " << rv << " " << s;
                // Through the reference point, unless the slope lifts the knee above it.
                if (s <= 100.0f) {
                    EXPECT_NEAR(damper.GetBumpForce(rv), f, 1e-3f * f) << f << " " << rv << " " << s;
                }
            }
        }
    }
}

// With the reference at or below the knee the slope plays no part. The curve is F sqrt(v / V)
// everywhere; for example V = 0.1 and v = 30 give 150 x sqrt(300) = 2598 lb.
TEST(DamperCurve, AReferenceVelocityAtOrBelowTheKneeGivesOneSquareRootCurveThroughThePoint)
{
    const float velocities[] = {0.5f, 0.3f, 0.1f};
    const float slopes[] = {1.0f, 50.0f, 200.0f};
    for (float rv : velocities) {
        for (float s : slopes) {
            const CDamper damper = MakeDamper(150.0f, rv, s);
            for (float v : {0.05f, 0.1f, 0.5f, 1.0f, 30.0f, 100.0f}) {
                const double expected = 150.0 * std::sqrt(v / rv);
                EXPECT_NEAR(damper.GetBumpForce(v), expected, 1e-4 * expected) << rv << " " << s << " " << v;
                EXPECT_NEAR(damper.GetReboundForce(v), -expected, 1e-4 * expected) << rv << " " << s << " " << v;
            }
        }
    }
}

TEST(DamperCurve, ParametersOutsideTheRangesStillGiveFiniteForces)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float force, velocity, slope;
        bool noForce;
    };
    // noForce marks sets that give no usable curve: a zero, negative or NaN force, a zero,
    // negative or infinite velocity, or an infinite slope. Their bump force must be exactly zero.
    // The other sets only need finite forces with the right signs.
    const Case cases[] = {
        {"no force", 0.0f, 25.0f, 50.0f, true},
        {"negative force", -120.0f, 25.0f, 50.0f, true},
        {"no velocity", 120.0f, 0.0f, 50.0f, true},
        {"negative velocity", 120.0f, -3.0f, 50.0f, true},
        {"force not a number", nan, 25.0f, 50.0f, true},
        {"infinite velocity", 120.0f, inf, 50.0f, true},
        {"infinite slope", 120.0f, 25.0f, inf, true},
        {"huge force", FLT_MAX, 25.0f, 50.0f, false},
        {"tiny force", 1e-30f, 25.0f, 50.0f, false},
        {"huge slope", 120.0f, 25.0f, 1e30f, false},
        {"knee at the reference force", 120.0f, 2.0f, 200.0f, false},
        {"negative slope", 120.0f, 25.0f, -500.0f, false},
        {"velocity just above the knee", 120.0f, 0.5000001f, 200.0f, false},
    };
    for (const Case& c : cases) {
        const CDamper damper = MakeDamper(c.force, c.velocity, c.slope);
        // 1e6 is far beyond every reference velocity, so extrapolation with a FLT_MAX force must
        // still stay finite.
        for (float v : {0.0f, 0.25f, 0.5f, 1.0f, 100.0f, 1e6f}) {
            const float bump = damper.GetBumpForce(v);
            const float rebound = damper.GetReboundForce(v);
            EXPECT_TRUE(std::isfinite(bump) && std::isfinite(rebound)) << c.what << " at " << v;
            EXPECT_GE(bump, 0.0f) << c.what << " at " << v;
            EXPECT_LE(rebound, 0.0f) << c.what << " at " << v;
            if (c.noForce) {
                EXPECT_EQ(bump, 0.0f) << c.what << " at " << v;
            }
        }
    }
}

// Each curve covers only velocities of zero or more, and a negative one gives zero on both.
TEST(DamperCurve, NegativeVelocitiesAreOutsideEachCurveAndGiveZero)
{
    const CDamper damper;
    EXPECT_EQ(damper.GetBumpForce(-5.0f), 0.0f);
    EXPECT_EQ(damper.GetReboundForce(-5.0f), 0.0f);
}

TEST(DamperForce, UpdateForceUsesBumpWhileCompressingAndReboundOtherwise)
{
    CDamper damper = MakeDamper(200.0f, 10.0f, 100.0f);
    // Only the rebound force changes to 100, so after the rebuild the rebound knee is 75 lb. That
    // gives -75 at a rate of -0.5 and -100 at -10.
    damper.m_ReboundForce = 100.0f;
    damper.BuildCurve();
    struct Case {
        float rate, force;
    };
    const Case cases[] = {{10.0f, 200.0f}, {0.5f, 150.0f}, {-10.0f, -100.0f}, {-0.5f, -75.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        damper.m_CompRate = c.rate;
        // A stale value is preset so that a missing write shows up. A rate of 0 must still
        // overwrite it with 0.
        damper.m_Force = 1234.0f;
        damper.UpdateForce();
        EXPECT_NEAR(damper.m_Force, c.force, 1e-3) << c.rate;
    }
}

// Taken implicitly over a step, the force is the curve's at the step's end: F v / (v + slowing F). Near
// rest, where the square-root branch is steepest, it never takes more off the shaft than it is moving.
TEST(DamperForce, TheImplicitForceIsSoftenedByTheStepAndNeverReversesTheShaft)
{
    CDamper damper = MakeDamper(200.0f, 10.0f, 100.0f);
    struct Case {
        float rate, slowing;
    };
    const Case cases[] = {{10.0f, 0.0f},   {10.0f, 0.002f},  {-10.0f, 0.002f}, {0.5f, 0.002f},
                          {0.01f, 0.002f}, {-1e-4f, 0.002f}, {0.0f, 0.002f},   {100.0f, 0.05f}};
    for (const Case& c : cases) {
        damper.m_CompRate = c.rate;
        damper.UpdateForce();
        const float explicitForce = damper.m_Force;
        damper.m_Force = 1234.0f;
        damper.UpdateForceImplicit(c.slowing);
        const double byHand =
            explicitForce == 0.0f ? 0.0 : explicitForce * c.rate / (c.rate + c.slowing * explicitForce);
        // The absolute 1e-6 gives room where byHand is zero.
        EXPECT_NEAR(damper.m_Force, byHand, 1e-3 * std::fabs(byHand) + 1e-6) << c.rate << " " << c.slowing;
        // Same sign as the motion, no larger than the curve's, and it stops the shaft at most.
        EXPECT_GE(damper.m_Force * c.rate, 0.0f) << c.rate;
        EXPECT_LE(std::fabs(damper.m_Force), std::fabs(explicitForce)) << c.rate;
        EXPECT_LE(std::fabs(c.slowing * damper.m_Force), std::fabs(c.rate)) << c.rate;
    }
    // Well away from rest a small step hardly changes the force.
    damper.m_CompRate = 10.0f;
    // Here byHand is 200 x 10 / (10 + 0.02) = 199.6 lb, within 1 lb of the curve's force.
    damper.UpdateForceImplicit(0.0001f);
    EXPECT_NEAR(damper.m_Force, 200.0f, 1.0f);
}

TEST(DamperCheck, EachParameterAgainstItsRangeBoundsInclusive)
{
    struct Case {
        int member;  // 0..5 in block order
        float value;
        bool valid;
    };
    const Case cases[] = {
        {0, 1.0f, true},
        {0, 600.0f, true},
        {0, 0.99f, false},
        {0, 600.5f, false},
        {1, 0.1f, true},
        {1, 100.0f, true},
        {1, 0.09f, false},
        {1, 100.5f, false},
        {2, 1.0f, true},
        {2, 200.0f, true},
        {2, 0.5f, false},
        {2, 200.5f, false},
        {3, 1.0f, true},
        {3, 600.0f, true},
        {3, 0.0f, false},
        {3, 601.0f, false},
        {4, 0.1f, true},
        {4, 100.0f, true},
        {4, 0.0f, false},
        {4, 100.5f, false},
        {5, 1.0f, true},
        {5, 200.0f, true},
        {5, 0.0f, false},
        {5, 201.0f, false},
        {1, std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        CDamper damper;
        // The order of these pointers is the order Validate's block uses and Write emits: the bump
        // force, velocity and slope, then the rebound ones.
        float* members[] = {&damper.m_BumpForce,    &damper.m_BumpVelocity,    &damper.m_BumpSlope,
                            &damper.m_ReboundForce, &damper.m_ReboundVelocity, &damper.m_ReboundSlope};
        *members[c.member] = c.value;
        // The code is preset to 3, so a valid damper must leave it untouched and an invalid one
        // must set it to 115. Both bounds of each range (force 1 to 600, velocity 0.1 to 100,
        // slope 1 to 200) are accepted. A NaN velocity fails.
        short code = 3;
        EXPECT_EQ(damper.Validate(&code), c.valid ? TRUE : FALSE) << c.member << " = " << c.value;
        EXPECT_EQ(code, c.valid ? 3 : 115) << c.member << " = " << c.value;
    }
}

TEST(DamperCopy, AssignmentCopiesTheSixParametersAndLeavesTheCurveToBeRebuilt)
{
    const CDamper source = MakeDamper(300.0f, 4.0f, 100.0f);
    CDamper target;
    target.m_CompRate = 7.0f;
    // Assignment copies the six parameters only. The target keeps its m_CompRate of 7 and its
    // default curve until BuildCurve runs.
    target = source;
    EXPECT_EQ(target.m_BumpForce, 300.0f);
    EXPECT_EQ(target.m_BumpVelocity, 4.0f);
    EXPECT_EQ(target.m_BumpSlope, 100.0f);
    EXPECT_EQ(target.m_ReboundForce, 300.0f);
    EXPECT_EQ(target.m_ReboundVelocity, 4.0f);
    EXPECT_EQ(target.m_ReboundSlope, 100.0f);
    EXPECT_EQ(target.m_CompRate, 7.0f);
    EXPECT_NEAR(target.GetBumpForce(25.0f), 120.0f, 1e-3);  // still the default curve
    target.BuildCurve();
    EXPECT_NEAR(target.GetBumpForce(4.0f), 300.0f, 1e-3);

    // The copy constructor, in contrast, gives the source's curve at once and starts m_CompRate at
    // 0.
    const CDamper copy(source);
    EXPECT_NEAR(copy.GetBumpForce(4.0f), 300.0f, 1e-3);
    EXPECT_EQ(copy.m_CompRate, 0.0f);
}

TEST(DamperText, WritesSixLinesAndReadsThemBackWithoutRebuildingTheCurve)
{
    CDamper written;
    written.m_BumpForce = 150.0f;
    written.m_BumpVelocity = 12.5f;
    written.m_BumpSlope = 75.0f;
    written.m_ReboundForce = 220.0f;
    written.m_ReboundVelocity = 30.0f;
    written.m_ReboundSlope = 20.0f;
    TextBlockFile file;
    written.Write(file.Stream());
    // Each value goes on its own line with six decimals, the three bump values before the three
    // rebound ones.
    EXPECT_EQ(file.Contents(), "150.000000\n12.500000\n75.000000\n220.000000\n30.000000\n20.000000\n");

    CDamper read;
    read.Read(file.Stream());
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(read.m_BumpForce, 150.0f);
    EXPECT_EQ(read.m_BumpVelocity, 12.5f);
    EXPECT_EQ(read.m_BumpSlope, 75.0f);
    EXPECT_EQ(read.m_ReboundForce, 220.0f);
    EXPECT_EQ(read.m_ReboundVelocity, 30.0f);
    EXPECT_EQ(read.m_ReboundSlope, 20.0f);
    EXPECT_NEAR(read.GetBumpForce(25.0f), 120.0f, 1e-3);  // the curve of the defaults until rebuilt
    read.BuildCurve();
    EXPECT_NEAR(read.GetBumpForce(12.5f), 150.0f, 1e-3);
    EXPECT_NEAR(read.GetReboundForce(30.0f), -220.0f, 1e-3);
}

TEST(DamperText, AMalformedBlockThrowsTheReadOrValueCode)
{
    struct Case {
        const char* what;
        const char* text;
        ErrorCode code;
    };
    // A short block or a word both fail to read. A number that reads but overflows float, such as
    // -1e40, is a value error instead.
    const Case cases[] = {
        {"cut after five lines", "120\n25\n50\n120\n25\n", kErrorFileRead},
        {"a word for a slope", "120\n25\nsteep\n120\n25\n50\n", kErrorFileRead},
        {"a velocity beyond the float range", "120\n-1e40\n50\n120\n25\n50\n", kErrorFileValue},
    };
    for (const Case& c : cases) {
        TextBlockFile file(c.text);
        CDamper damper;
        try {
            damper.Read(file.Stream());
            ADD_FAILURE() << c.what << ": no error";
        } catch (ErrorCode code) {
            EXPECT_EQ(code, c.code) << c.what;
        }
    }
}

TEST(DamperText, AFailedWriteThrowsTheWriteCode)
{
    TextBlockFile file;
    const CDamper damper;
    try {
        // A stream opened read-only makes the first write fail, and Write throws the write code.
        damper.Write(file.ReopenReadOnly());
        ADD_FAILURE() << "no error";
    } catch (ErrorCode code) {
        EXPECT_EQ(code, kErrorFileWrite);
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(DamperTextDeathTest, ANullStreamEndsTheProgram)
{
    CDamper damper;
    // An exit status keeps only its low 8 bits, hence the mask. The message must name Damper.cpp,
    // where the null stream is caught. The test is left out on Windows and where death tests are
    // not supported.
    EXPECT_EXIT(damper.Write(nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "Damper.cpp");
    EXPECT_EXIT(damper.Read(nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "Damper.cpp");
}
#endif
