// The anti-roll bar: its rate against the hand torsion-bar formula, its force, the check, and the
// text block that recomputes the rate when read.
#include "Rollbar.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "TextBlockFile.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Rollbar, ADefaultBarHasNoArmNoRateAndNoForce)
{
    const CRollbar bar;
    EXPECT_EQ(bar.m_Rate, 0.0f);
    EXPECT_EQ(bar.m_ArmLength, 0.0f);
    EXPECT_EQ(bar.m_InnerDiameter, 0.0f);
    EXPECT_EQ(bar.m_OuterDiameter, 0.5f);
    EXPECT_EQ(bar.m_BarLength, 48.0f);
    // With arm length 0 the formula's R² denominator is zero, yet CalcRate returns 0, and so the
    // force is 0 as well.
    EXPECT_EQ(bar.CalcRate(), 0.0f);
    EXPECT_EQ(bar.GetForce(2.0f), 0.0f);
}

TEST(Rollbar, RateIsTheTorsionBarRateAtTheArm)
{
    struct Case {
        float length, outer, inner, arm;
        double rate;  // (D^4 - d^4) x 1178000 / (L x R^2), by hand
    };
    // Worked: 1⁴·1178000/(48·10²) = 245.42; (1.25⁴ − 0.75⁴)·1178000/(40·8²);
    // 0.5⁴·1178000/(60·12²).
    const Case cases[] = {
        {48.0f, 1.0f, 0.0f, 10.0f, 1178000.0 / 4800.0},  // 245.4 lb/in
        {40.0f, 1.25f, 0.75f, 8.0f, (2.44140625 - 0.31640625) * 1178000.0 / 2560.0},
        {60.0f, 0.5f, 0.0f, 12.0f, 0.0625 * 1178000.0 / 8640.0},
    };
    for (const Case& c : cases) {
        CRollbar bar;
        bar.m_BarLength = c.length;
        bar.m_OuterDiameter = c.outer;
        bar.m_InnerDiameter = c.inner;
        bar.m_ArmLength = c.arm;
        EXPECT_NEAR(bar.CalcRate(), c.rate, 1e-3) << c.length << " " << c.outer << " " << c.arm;
        EXPECT_EQ(bar.m_Rate, 0.0f);  // the caller stores it
        bar.m_Rate = bar.CalcRate();
        // GetForce is the stored rate times the deflection, keeping its sign.
        EXPECT_NEAR(bar.GetForce(0.5f), 0.5 * c.rate, 1e-3);
        EXPECT_NEAR(bar.GetForce(-0.5f), -0.5 * c.rate, 1e-3);
    }
}

TEST(Rollbar, CheckTakesLengthOuterInnerAndArmAgainstTheirRanges)
{
    struct Case {
        const char* what;
        void (*change)(CRollbar&);
        bool valid;
    };
    // The tested bounds are length 6 to 60, outer 0.1 to 2, inner 0 to 2 and arm up to 12 but not
    // negative; NaN fails, and m_Rate plays no part.
    const Case cases[] = {
        {"defaults", [](CRollbar&) {}, true},
        {"length 6", [](CRollbar& b) { b.m_BarLength = 6.0f; }, true},
        {"length 60", [](CRollbar& b) { b.m_BarLength = 60.0f; }, true},
        {"length 5.9", [](CRollbar& b) { b.m_BarLength = 5.9f; }, false},
        {"length 60.1", [](CRollbar& b) { b.m_BarLength = 60.1f; }, false},
        {"outer 0.1", [](CRollbar& b) { b.m_OuterDiameter = 0.1f; }, true},
        {"outer 2", [](CRollbar& b) { b.m_OuterDiameter = 2.0f; }, true},
        {"outer 0.09", [](CRollbar& b) { b.m_OuterDiameter = 0.09f; }, false},
        {"outer 2.1", [](CRollbar& b) { b.m_OuterDiameter = 2.1f; }, false},
        {"inner 2", [](CRollbar& b) { b.m_InnerDiameter = 2.0f; }, true},
        {"inner -0.1", [](CRollbar& b) { b.m_InnerDiameter = -0.1f; }, false},
        {"inner 2.1", [](CRollbar& b) { b.m_InnerDiameter = 2.1f; }, false},
        {"arm 12", [](CRollbar& b) { b.m_ArmLength = 12.0f; }, true},
        {"arm 12.1", [](CRollbar& b) { b.m_ArmLength = 12.1f; }, false},
        {"arm -1", [](CRollbar& b) { b.m_ArmLength = -1.0f; }, false},
        {"arm not a number", [](CRollbar& b) { b.m_ArmLength = std::numeric_limits<float>::quiet_NaN(); }, false},
        {"rate is not checked", [](CRollbar& b) { b.m_Rate = -5000.0f; }, true},
    };
    for (const Case& c : cases) {
        CRollbar bar;
        c.change(bar);
        short code = 0;
        EXPECT_EQ(bar.Validate(&code), c.valid ? TRUE : FALSE) << c.what;
        // A failure writes code 115; a pass leaves it at 0.
        EXPECT_EQ(code, c.valid ? 0 : 115) << c.what;
    }
}

TEST(RollbarText, WritesFourLinesAndReadingRecomputesTheRate)
{
    CRollbar written;
    written.m_BarLength = 48.0f;
    written.m_InnerDiameter = 0.0f;
    written.m_OuterDiameter = 1.0f;
    written.m_ArmLength = 10.0f;
    written.m_Rate = 999.0f;  // changed in memory only: not kept by a write and read
    TextBlockFile file;
    written.Write(file.Stream());
    // The order is length, inner, outer, arm, each with six decimals; m_Rate is not written.
    EXPECT_EQ(file.Contents(), "48.000000\n0.000000\n1.000000\n10.000000\n");

    CRollbar read;
    read.Read(file.Stream());
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(read.m_BarLength, 48.0f);
    EXPECT_EQ(read.m_InnerDiameter, 0.0f);
    EXPECT_EQ(read.m_OuterDiameter, 1.0f);
    EXPECT_EQ(read.m_ArmLength, 10.0f);
    // Read recomputes the rate from the sizes it read: 1178000/4800 ≈ 245.4167, not the 999 held
    // before the write.
    EXPECT_NEAR(read.m_Rate, 245.4167, 1e-3);
}

TEST(RollbarText, AMalformedBlockThrowsAndLeavesTheRate)
{
    struct Case {
        const char* what;
        const char* text;
        ErrorCode code;
    };
    // A short block or a word where a number belongs is a read error; a number too large for a
    // float is a value error.
    const Case cases[] = {
        {"without the arm length", "48\n0\n1\n", kErrorFileRead},
        {"a word for the outer diameter", "48\n0\nthick\n10\n", kErrorFileRead},
        {"an arm beyond the float range", "48\n0\n1\n1e39\n", kErrorFileValue},
    };
    for (const Case& c : cases) {
        TextBlockFile file(c.text);
        CRollbar bar;
        bar.m_Rate = 77.0f;
        try {
            bar.Read(file.Stream());
            ADD_FAILURE() << c.what << ": no error";
        } catch (ErrorCode code) {
            EXPECT_EQ(code, c.code) << c.what;
        }
        // A failed read throws before a new rate is stored, so the earlier 77 survives.
        EXPECT_EQ(bar.m_Rate, 77.0f) << c.what;
    }
}

TEST(RollbarText, AFailedWriteThrowsTheWriteCode)
{
    TextBlockFile file;
    const CRollbar bar;
    try {
        // A read-only stream makes the write fail, which must surface as kErrorFileWrite.
        bar.Write(file.ReopenReadOnly());
        ADD_FAILURE() << "no error";
    } catch (ErrorCode code) {
        EXPECT_EQ(code, kErrorFileWrite);
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(RollbarTextDeathTest, ANullStreamEndsTheProgram)
{
    CRollbar bar;
    // The exit status keeps only the low 8 bits of the assert code, hence the mask; the message
    // must name Rollbar.cpp.
    EXPECT_EXIT(bar.Write(nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "Rollbar.cpp");
    EXPECT_EXIT(bar.Read(nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "Rollbar.cpp");
}
#endif
