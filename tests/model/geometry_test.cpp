// Suspension geometry: motion ratios and compressions, the wheel rate as the spring rate times the
// motion ratio squared, the entered ratios, the check and the text block.
#include "Geometry.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "Spring.h"
#include "TextBlockFile.h"

#include <gtest/gtest.h>

#include <limits>

TEST(GeometryMotionRatio, DefaultsGiveElevenTwelfthsForSpringAndDamper)
{
    // Defaults: motion ratio 11/12 for spring and damper, 18 in of travel, both entered-ratio
    // flags clear.
    const CGeometry geometry;
    EXPECT_FLOAT_EQ(geometry.m_SpringMotionRatio, 11.0f / 12.0f);
    EXPECT_FLOAT_EQ(geometry.m_DamperMotionRatio, 11.0f / 12.0f);
    EXPECT_FLOAT_EQ(geometry.GetSpringMotionRatio(), 11.0f / 12.0f);
    // Compression is wheel travel times the motion ratio: 1.2 × 11/12 = 1.1.
    EXPECT_FLOAT_EQ(geometry.GetSpringCompression(1.2f), 1.1f);
    EXPECT_FLOAT_EQ(geometry.GetDamperCompression(1.2f), 1.1f);
    EXPECT_EQ(geometry.m_MaxTravel, 18.0f);
    EXPECT_EQ(geometry.m_SpringCustom, 0);
    EXPECT_EQ(geometry.m_DamperCustom, 0);
}

// The ratio is d2 / d1 times the bellcrank: 10/15 × 1.2 = 0.8, and 10/10 × 0.4 = 0.4. A zero or
// NaN d1, or a quotient such as 30 / 1e-40 that leaves float range, yields 0.
TEST(GeometryMotionRatio, RatioIsD2OverD1TimesTheBellcrankAndZeroWithoutAnArm)
{
    struct Case {
        float d1, d2, ratio, expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {12.0f, 11.0f, 1.0f, 11.0f / 12.0f},
        {15.0f, 10.0f, 1.2f, 0.8f},
        {10.0f, 10.0f, 0.4f, 0.4f},
        {0.0f, 11.0f, 1.0f, 0.0f},  // no arm: the spring does not move
        {0.0f, 0.0f, 1.0f, 0.0f},
        {1e-40f, 30.0f, 1.4f, 0.0f},  // the ratio overflows
        {nan, 11.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CalcMotionRatio(c.d1, c.d2, c.ratio), c.expected) << c.d1 << " " << c.d2 << " " << c.ratio;
}

TEST(GeometryMotionRatio, WheelRateIsTheSpringRateTimesTheMotionRatioSquared)
{
    // D1 15 in, D2 10 in, bellcrank 1.2: motion ratio 0.8. A 250 lb/in spring then feels
    // 250 x 0.8 x 0.8 = 160 lb/in at the wheel: 2 in of travel compress it 1.6 in, its 400 lb act on
    // the wheel through the same ratio as 320 lb.
    CGeometry geometry;
    geometry.m_SpringD1 = 15.0f;
    geometry.m_SpringD2 = 10.0f;
    geometry.m_SpringBellcrank = 1.2f;
    CSpring spring;
    spring.m_Rate = 250.0f;
    const float travel = 2.0f;
    // 2 in of wheel travel times the 0.8 ratio gives 1.6 in of spring compression, and 250 lb/in
    // then gives 400 lb.
    spring.m_SpringComp = geometry.GetSpringCompression(travel);
    spring.UpdateForce();
    // The spring force goes back to the wheel through the same ratio: 400 × 0.8 = 320 lb, and 320
    // / 2 in = 160 lb/in.
    const float wheelForce = spring.m_Force * geometry.GetSpringMotionRatio();
    EXPECT_NEAR(spring.m_SpringComp, 1.6f, 1e-5);
    EXPECT_NEAR(wheelForce / travel, 160.0f, 1e-3);
}

TEST(GeometryMotionRatio, AnEnteredRatioIsUsedEvenWhenTheMountingDisagrees)
{
    CGeometry geometry;
    geometry.m_SpringMotionRatio = 0.5f;
    geometry.m_DamperMotionRatio = 0.7f;
    // With the flags clear the entered 0.5 is ignored, and the ratio comes from the mounting: 2 ×
    // 11/12.
    EXPECT_FLOAT_EQ(geometry.GetSpringCompression(2.0f), 2.0f * 11.0f / 12.0f);  // flags clear

    geometry.m_SpringCustom = 1;
    // The spring flag alone switches the spring to its entered 0.5, giving 2 × 0.5 = 1. The damper
    // still uses the mounting.
    EXPECT_FLOAT_EQ(geometry.GetSpringCompression(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(geometry.GetDamperCompression(2.0f), 2.0f * 11.0f / 12.0f);

    geometry.m_DamperCustom = 1;
    geometry.m_DamperD2 = 6.0f;  // no effect while the entered ratio is used
    // 2 × 0.7 = 1.4, even though the changed D2 would give another ratio.
    EXPECT_FLOAT_EQ(geometry.GetDamperCompression(2.0f), 1.4f);
}

// The valid cases set the limits: D2 no larger than D1, bellcrank from 0.4 to 1.4, D1 and D2 from
// 1 to 36 in, travel from 4 to 24 in. Any failure reports code 115, and the entered ratios are not
// range-checked.
TEST(GeometryCheck, RangesAndConnectingPointsWithinTheirArms)
{
    struct Case {
        const char* what;
        void (*change)(CGeometry&);
        bool valid;
    };
    const Case cases[] = {
        {"defaults", [](CGeometry&) {}, true},
        {"spring D2 equal to D1", [](CGeometry& g) { g.m_SpringD2 = g.m_SpringD1; }, true},
        {"spring D2 beyond D1", [](CGeometry& g) { g.m_SpringD2 = g.m_SpringD1 + 0.01f; }, false},
        {"damper D2 equal to D1", [](CGeometry& g) { g.m_DamperD2 = g.m_DamperD1; }, true},
        {"damper D2 beyond D1", [](CGeometry& g) { g.m_DamperD2 = g.m_DamperD1 + 0.01f; }, false},
        {"spring bellcrank 0.4", [](CGeometry& g) { g.m_SpringBellcrank = 0.4f; }, true},
        {"spring bellcrank 1.41", [](CGeometry& g) { g.m_SpringBellcrank = 1.41f; }, false},
        {"damper bellcrank 0.39", [](CGeometry& g) { g.m_DamperBellcrank = 0.39f; }, false},
        {"spring D1 36, D2 36", [](CGeometry& g) { g.m_SpringD1 = g.m_SpringD2 = 36.0f; }, true},
        {"spring D1 36.5", [](CGeometry& g) { g.m_SpringD1 = 36.5f; }, false},
        {"spring D1 and D2 below 1", [](CGeometry& g) { g.m_SpringD1 = g.m_SpringD2 = 0.5f; }, false},
        {"damper D1 1, D2 1", [](CGeometry& g) { g.m_DamperD1 = g.m_DamperD2 = 1.0f; }, true},
        {"damper D2 0", [](CGeometry& g) { g.m_DamperD2 = 0.0f; }, false},
        {"travel 4", [](CGeometry& g) { g.m_MaxTravel = 4.0f; }, true},
        {"travel 24", [](CGeometry& g) { g.m_MaxTravel = 24.0f; }, true},
        {"travel 3.9", [](CGeometry& g) { g.m_MaxTravel = 3.9f; }, false},
        {"travel 24.1", [](CGeometry& g) { g.m_MaxTravel = 24.1f; }, false},
        {"entered ratio is not checked", [](CGeometry& g) { g.m_SpringMotionRatio = 9.0f; }, true},
    };
    for (const Case& c : cases) {
        CGeometry geometry;
        c.change(geometry);
        // code starts at 0, so a valid case cannot tell whether Validate writes 0 or leaves the
        // value alone.
        short code = 0;
        EXPECT_EQ(geometry.Validate(&code), c.valid ? TRUE : FALSE) << c.what;
        EXPECT_EQ(code, c.valid ? 0 : 115) << c.what;
    }
}

TEST(GeometryText, WritesElevenLinesInBlockOrderAndReadsThemBack)
{
    CGeometry written;
    written.m_SpringBellcrank = 1.25f;
    written.m_SpringD1 = 14.0f;
    written.m_SpringD2 = 10.5f;
    written.m_SpringMotionRatio = 0.875f;
    written.m_DamperBellcrank = 0.75f;
    written.m_DamperD1 = 16.0f;
    written.m_DamperD2 = 12.0f;
    written.m_DamperMotionRatio = 0.5625f;
    written.m_MaxTravel = 9.5f;
    written.m_SpringCustom = 1;
    written.m_DamperCustom = 0;
    TextBlockFile file;
    written.Write(file.Stream());
    // Block order: spring bellcrank, D1, D2, then the damper's three, then travel, the two entered
    // ratios, and the two flags. Floats are written with six decimals, flags as integers.
    const char* const lines[] = {"1.250000", "14.000000", "10.500000", "0.750000", "16.000000", "12.000000",
                                 "9.500000", "0.875000",  "0.562500",  "1",        "0"};
    EXPECT_EQ(file.Contents(), JoinLines(lines, 11));

    CGeometry read;
    read.Read(file.Stream());
    // Read must take exactly the eleven lines and leave nothing behind.
    EXPECT_TRUE(file.AtEnd());
    // Exact equality holds because every value chosen, such as 0.875 or 0.5625, is exact in binary
    // and survives six decimals.
    EXPECT_EQ(read.m_SpringBellcrank, 1.25f);
    EXPECT_EQ(read.m_SpringD1, 14.0f);
    EXPECT_EQ(read.m_SpringD2, 10.5f);
    EXPECT_EQ(read.m_SpringMotionRatio, 0.875f);
    EXPECT_EQ(read.m_DamperBellcrank, 0.75f);
    EXPECT_EQ(read.m_DamperD1, 16.0f);
    EXPECT_EQ(read.m_DamperD2, 12.0f);
    EXPECT_EQ(read.m_DamperMotionRatio, 0.5625f);
    EXPECT_EQ(read.m_MaxTravel, 9.5f);
    EXPECT_EQ(read.m_SpringCustom, 1);
    EXPECT_EQ(read.m_DamperCustom, 0);
}

TEST(GeometryText, AMalformedBlockThrowsTheReadOrValueCode)
{
    struct Case {
        const char* what;
        const char* text;
        ErrorCode code;
    };
    // Ten lines, or a word where a flag's integer belongs, give the read code. A number too large
    // for a float gives the value code instead.
    const Case cases[] = {
        {"without the damper flag", "1\n12\n11\n1\n12\n11\n18\n0.9\n0.9\n0\n", kErrorFileRead},
        {"a word for the spring flag", "1\n12\n11\n1\n12\n11\n18\n0.9\n0.9\nyes\n0\n", kErrorFileRead},
        {"a travel beyond the float range", "1\n12\n11\n1\n12\n11\n1e39\n0.9\n0.9\n0\n0\n", kErrorFileValue},
    };
    for (const Case& c : cases) {
        TextBlockFile file(c.text);
        CGeometry geometry;
        try {
            geometry.Read(file.Stream());
            ADD_FAILURE() << c.what << ": no error";
        } catch (ErrorCode code) {
            EXPECT_EQ(code, c.code) << c.what;
        }
    }
}

TEST(GeometryText, AFailedWriteThrowsTheWriteCode)
{
    TextBlockFile file;
    const CGeometry geometry;
    try {
        // Writing to a stream reopened read-only must throw kErrorFileWrite.
        geometry.Write(file.ReopenReadOnly());
        ADD_FAILURE() << "no error";
    } catch (ErrorCode code) {
        EXPECT_EQ(code, kErrorFileWrite);
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(GeometryTextDeathTest, ANullStreamEndsTheProgram)
{
    CGeometry geometry;
    // A null stream trips an assertion that exits the process. Only the low 8 bits of an exit
    // status reach the parent on POSIX, hence the mask. The message must name Geometry.cpp.
    EXPECT_EXIT(geometry.Write(nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "Geometry.cpp");
    EXPECT_EXIT(geometry.Read(nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "Geometry.cpp");
}
#endif
