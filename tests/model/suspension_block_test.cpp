// The suspension as a document part: a new one, copying and assignment, the check order, and its
// 228-line block written, read back and read malformed.
#include "Suspension.h"

#include "shell/Assert.h"
#include "shell/ComponentCodes.h"
#include "shell/ErrorCode.h"
#include "TextBlockFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A suspension whose every part differs from the defaults and from corner to corner.
CSuspension MakeDistinct()
{
    // Each corner gets values offset by k = i + 1, so the four corners differ from each other and
    // from the defaults. For example, RR (i = 3) gets spring rate 154 and tire preset 43, which
    // later tests check.
    CSuspension s;
    for (int i = 0; i < NUM_CORNERS; ++i) {
        const float k = static_cast<float>(i + 1);
        s.m_SpringPreset[i] = 10 + i;
        s.m_DamperPreset[i] = 20 + i;
        s.m_GeometryPreset[i] = 30 + i;
        s.m_TirePreset[i] = 40 + i;
        s.m_Spring[i].m_Type = SPRING_COIL;
        s.m_Spring[i].m_Coils = 6.0f + k;
        s.m_Spring[i].m_Rate = 150.0f + k;
        s.m_Spring[i].m_Leafs = 2 + i;
        s.m_Damper[i].m_BumpForce = 100.0f + k;
        s.m_Damper[i].m_ReboundSlope = 40.0f + k;
        s.m_Geometry[i].m_SpringD1 = 14.0f + k;
        s.m_Geometry[i].m_MaxTravel = 4.0f + k;
        // DamperCustom alternates 0, 1, 0, 1, so RF (i = 1) is 1, which is what the read-back test
        // expects.
        s.m_Geometry[i].m_DamperCustom = i % 2;
        s.m_Tires[i].m_Diameter = 24.0f + k;
        // 0.25 x k gives LR (i = 2) a growth of exactly 0.75, a value float holds exactly, so the
        // read-back test can compare with EXPECT_EQ.
        s.m_Tires[i].m_GrowthPerRpm = 0.25f * k;
        s.m_Brake[i].m_Diameter = 11.0f + k;
        s.m_Brake[i].m_Friction = 0.4f + 0.01f * k;
    }
    for (int axle = 0; axle < NUM_AXLES; ++axle) {
        s.m_RollbarPreset[axle] = 5 + axle;
        s.m_Rollbar[axle].m_ArmLength = 8.0f + axle;
        s.m_Rollbar[axle].m_OuterDiameter = 1.0f + 0.25f * axle;
        // The rate is computed only after both bar dimensions are set, so it matches the rate a
        // read rebuilds from those dimensions.
        s.m_Rollbar[axle].m_Rate = s.m_Rollbar[axle].CalcRate();
    }
    s.m_BrakeSystem.m_Bias = 0.65f;
    s.m_BrakeSystem.m_PedalGain = 500000.0f;
    return s;
}

// Compares suspensions by their written block rather than member by member. Whatever Write leaves
// out, such as run state and derived values, never affects these comparisons.
std::string BlockText(const CSuspension& s)
{
    TextBlockFile file;
    s.Write(file.Stream());
    return file.Contents();
}

// getline drops each newline, so a block ending in a newline gives exactly one entry per written
// line, with no empty last entry.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Every run-time member the suspension itself holds is 0.
void ExpectRunStateZero(const CSuspension& s)
{
    for (int i = 0; i < NUM_CORNERS; ++i) {
        EXPECT_EQ(s.WpBody[i], CVector3()) << i;
        EXPECT_EQ(s.WpBodyDroop[i], CVector3()) << i;
        EXPECT_EQ(s.WpWorld[i], CVector3()) << i;
        EXPECT_EQ(s.WpBodyComp[i], CVector3()) << i;
        EXPECT_EQ(s.m_VertComp[i], 0.0f) << i;
    }
    EXPECT_EQ(s.m_AttachHeight, 0.0f);
}

// Gives the run-time members values, as a run would.
void GiveRunState(CSuspension& s)
{
    for (int i = 0; i < NUM_CORNERS; ++i) {
        // The chained assignment gives all four point vectors (1, 2, 3), the value the assignment
        // test then finds still in place.
        s.WpBody[i] = s.WpBodyDroop[i] = s.WpWorld[i] = s.WpBodyComp[i] = CVector3(1.0f, 2.0f, 3.0f);
        s.m_VertComp[i] = 4.0f;
        // A 2 in compression over 0.01 s leaves nonzero spring force and damper state, which the
        // copy tests need.
        s.UpdateCorner(i, 2.0f, 0.01f);
    }
    s.m_AttachHeight = 0.5f;
}

}  // namespace

TEST(SuspensionParts, ANewSuspensionHasDefaultPartsNoPresetsAndARunStateOfZeros)
{
    const CSuspension s;
    ExpectRunStateZero(s);
    const CSpring spring;
    const CTire tire;
    const CRollbar bar;
    const CBrakeSystem system;
    for (int i = 0; i < NUM_CORNERS; ++i) {
        // A bitwise OR of the four presets is 0 only when every one of them is 0.
        EXPECT_EQ(s.m_SpringPreset[i] | s.m_DamperPreset[i] | s.m_GeometryPreset[i] | s.m_TirePreset[i], 0);
        EXPECT_EQ(s.m_Spring[i].m_Rate, spring.m_Rate);
        EXPECT_EQ(s.m_Tires[i].m_Diameter, tire.m_Diameter);
        EXPECT_EQ(s.m_Spring[i].m_Force, 0.0f);
        EXPECT_EQ(s.m_Damper[i].m_Compression, 0.0f);
    }
    for (int axle = 0; axle < NUM_AXLES; ++axle) {
        EXPECT_EQ(s.m_RollbarPreset[axle], 0);
        EXPECT_EQ(s.m_Rollbar[axle].m_OuterDiameter, bar.m_OuterDiameter);
    }
    EXPECT_EQ(s.m_BrakeSystem.m_Bias, system.m_Bias);
    // Two separately built defaults must write identical blocks, so default construction leaves
    // nothing unset that Write emits.
    EXPECT_EQ(BlockText(s), BlockText(CSuspension()));
}

TEST(SuspensionParts, ClearPresetsZeroesTheEighteenIndicesOnly)
{
    CSuspension s = MakeDistinct();
    // Four corners with four presets each, plus two bar presets, make the eighteen indices.
    s.ClearPresets();
    for (int i = 0; i < NUM_CORNERS; ++i)
        EXPECT_EQ(s.m_SpringPreset[i] | s.m_DamperPreset[i] | s.m_GeometryPreset[i] | s.m_TirePreset[i], 0);
    EXPECT_EQ(s.m_RollbarPreset[FRONT] | s.m_RollbarPreset[REAR], 0);
    // 150 + (3 + 1) shows the RR spring rate survives clearing the presets.
    EXPECT_EQ(s.m_Spring[RR].m_Rate, 154.0f);
}

TEST(SuspensionCopy, AssignmentCarriesParametersAndPresetsButNotTheRunState)
{
    CSuspension source = MakeDistinct();
    // Builds the derived values only in the source, so the radius check below can show that
    // assignment does not carry them.
    source.InitDampersAndBrakes();
    CSuspension target;
    GiveRunState(target);
    target = source;
    EXPECT_EQ(BlockText(target), BlockText(source));
    // The target's own run-time state stays.
    EXPECT_EQ(target.m_VertComp[LR], 4.0f);
    EXPECT_EQ(target.m_AttachHeight, 0.5f);
    EXPECT_EQ(target.WpBody[RF], CVector3(1.0f, 2.0f, 3.0f));
    EXPECT_NE(target.m_Spring[LF].m_Force, 0.0f);
    // Derived values are the run initialisation's to rebuild.
    EXPECT_NE(target.m_Brake[LF].m_Radius, source.m_Brake[LF].m_Radius);
    target.InitDampersAndBrakes();
    EXPECT_EQ(target.m_Brake[LF].m_Radius, source.m_Brake[LF].m_Radius);

    CSuspension& alias = target;
    // Self-assignment through a reference must leave the block unchanged.
    target = alias;
    EXPECT_EQ(BlockText(target), BlockText(source));
}

TEST(SuspensionCopy, ACopyStartsAtRestWithItsDerivedValuesBuilt)
{
    CSuspension source = MakeDistinct();
    source.InitDampersAndBrakes();
    GiveRunState(source);
    // Unlike assignment, the copy constructor gives a zeroed run state while matching the source's
    // derived Kb1 and brake mass.
    const CSuspension copy(source);
    EXPECT_EQ(BlockText(copy), BlockText(source));
    ExpectRunStateZero(copy);
    for (int i = 0; i < NUM_CORNERS; ++i) {
        EXPECT_EQ(copy.m_Spring[i].m_Force, 0.0f) << i;
        EXPECT_EQ(copy.m_Damper[i].m_Kb1, source.m_Damper[i].m_Kb1) << i;
        EXPECT_EQ(copy.m_Brake[i].m_Mass, source.m_Brake[i].m_Mass) << i;
        EXPECT_EQ(copy.m_Tires[i].m_SlipAng, 0.0f) << i;
    }
}

TEST(SuspensionCopy, InitDampersAndBrakesBuildsFromTheCurrentParameters)
{
    CSuspension s;
    s.m_Damper[RR].m_BumpForce = 300.0f;
    s.m_Brake[LR].m_Diameter = 13.0f;
    // Read before the curve is rebuilt, so the comparison below shows InitDampersAndBrakes uses
    // the new bump force.
    const float oldForce = s.m_Damper[RR].GetBumpForce(25.0f);
    s.InitDampersAndBrakes();
    EXPECT_NEAR(s.m_Damper[RR].GetBumpForce(25.0f), 300.0f, 0.01f);
    EXPECT_NE(s.m_Damper[RR].GetBumpForce(25.0f), oldForce);
    // A 13 in diameter gives radius 13 / 24: half the diameter (6.5 in) over 12.
    EXPECT_FLOAT_EQ(s.m_Brake[LR].m_Radius, 13.0f / 24.0f);
}

TEST(SuspensionCheck, PartsAreCheckedCornerByCornerThenTheBars)
{
    struct Case {
        const char* what;
        void (*change)(CSuspension&);
    };
    const Case cases[] = {
        {"LF spring", [](CSuspension& s) { s.m_Spring[LF].m_Rate = 0.0f; }},
        {"RR spring", [](CSuspension& s) { s.m_Spring[RR].m_Rate = 5000.0f; }},
        {"LR damper", [](CSuspension& s) { s.m_Damper[LR].m_BumpForce = -1.0f; }},
        {"RF geometry", [](CSuspension& s) { s.m_Geometry[RF].m_SpringD2 = 99.0f; }},
        {"rear bar", [](CSuspension& s) { s.m_Rollbar[REAR].m_BarLength = 1.0f; }},
    };
    for (const Case& c : cases) {
        CSuspension s;
        c.change(s);
        // Every failing part reports the same code, 115, whichever corner or bar it is in.
        short code = 0;
        EXPECT_FALSE(s.Validate(&code)) << c.what;
        EXPECT_EQ(code, 115) << c.what;
    }
    const CSuspension valid;
    // Preset to 7 to show that a passing check leaves the code untouched.
    short code = 7;
    EXPECT_TRUE(valid.Validate(&code));
    EXPECT_EQ(code, 7);
    EXPECT_EQ(valid.FindValueOutOfRange(), 0);
    // Tires are checked by their own page, not here.
    CSuspension wideTires;
    // A width of 99 is out of range for FindValueOutOfRange, as the last validation case shows,
    // yet Validate still passes.
    wideTires.m_Tires[LF].m_Width = 99.0f;
    EXPECT_TRUE(wideTires.Validate(&code));
}

TEST(SuspensionValidate, TheFirstValueOutOfRangeIsNamedWithItsComponentAndPlace)
{
    struct Case {
        const char* what;
        void (*change)(CSuspension&);
        ComponentKind kind;
        int place, field;
    };
    const Case cases[] = {
        {"RR spring rate", [](CSuspension& s) { s.m_Spring[RR].m_Rate = 5000.0f; }, COMPONENT_SPRING, RR, 11},
        {"LR rebound slope", [](CSuspension& s) { s.m_Damper[LR].m_ReboundSlope = 0.0f; }, COMPONENT_DAMPER, LR, 5},
        {"RF damper d2 past d1", [](CSuspension& s) { s.m_Geometry[RF].m_DamperD2 = 13.0f; }, COMPONENT_GEOMETRY, RF,
         6},
        {"LF travel", [](CSuspension& s) { s.m_Geometry[LF].m_MaxTravel = 30.0f; }, COMPONENT_GEOMETRY, LF, 8},
        {"LR brake friction", [](CSuspension& s) { s.m_Brake[LR].m_Friction = 1.0e20f; }, COMPONENT_BRAKE, LR, 3},
        {"rear bar outer diameter", [](CSuspension& s) { s.m_Rollbar[REAR].m_OuterDiameter = 3.0f; },
         COMPONENT_ROLLBAR, REAR, 3},
        {"pedal gain", [](CSuspension& s) { s.m_BrakeSystem.m_PedalGain = 1.0e20f; }, COMPONENT_BRAKE_SYSTEM, 0, 1},
        {"RF tire peak factor", [](CSuspension& s) { s.m_Tires[RF].m_PeakFactor = 1.0e20f; }, COMPONENT_TIRE, RF, 14},
        // Corner by corner, the parts before the bars and the brake system, the tires last.
        {"LF brake before RF spring",
         [](CSuspension& s) {
             // LF is corner 0 and RF is corner 1, so the brake fault is found first even though
             // springs come before brakes within a corner.
             s.m_Brake[LF].m_Thickness = 1.0e20f;
             s.m_Spring[RF].m_Rate = 0.0f;
         },
         COMPONENT_BRAKE, LF, 1},
        {"front bar before LF tire",
         [](CSuspension& s) {
             // Both values are out of range, but tires are checked after the bars, so the front
             // bar is named.
             s.m_Tires[LF].m_Width = 99.0f;
             s.m_Rollbar[FRONT].m_BarLength = 1.0f;
         },
         COMPONENT_ROLLBAR, FRONT, 4},
    };
    for (const Case& c : cases) {
        CSuspension s;
        c.change(s);
        // The expected code comes from ComponentRangeCode, so the test fixes only the kind, the
        // place and the field number, not how they are combined.
        EXPECT_EQ(s.FindValueOutOfRange(), ComponentRangeCode(c.kind, c.place, c.field)) << c.what;
    }
}

TEST(SuspensionBlock, HoldsEachCornerThenEachBarThenTheBrakeSystemIn228Lines)
{
    const CSuspension s = MakeDistinct();
    const std::vector<std::string> lines = Lines(BlockText(s));
    // Four corners of 54 lines make 216, plus two bars of five lines, bias and pedal gain: 216 +
    // 10 + 2 = 228.
    ASSERT_EQ(lines.size(), 228u);
    // A corner is 54 lines: four presets, spring 13, damper 6, geometry 11, tire 16, brake 4.
    for (int i = 0; i < NUM_CORNERS; ++i) {
        // Corner i starts at 54 x i. Within a corner, the spring starts at +4, the damper at +17,
        // geometry at +23, the tire at +34 and the brake at +50.
        const int at = 54 * i;
        EXPECT_EQ(lines[at + 0], std::to_string(10 + i)) << i;                // spring preset
        EXPECT_EQ(lines[at + 1], std::to_string(20 + i)) << i;                // damper preset
        EXPECT_EQ(lines[at + 2], std::to_string(30 + i)) << i;                // geometry preset
        EXPECT_EQ(lines[at + 3], std::to_string(40 + i)) << i;                // tire preset
        EXPECT_EQ(lines[at + 4], "1") << i;                                   // spring type, first spring line
        // Spring rate 150 + k = 151 + i, written with six decimals.
        EXPECT_EQ(lines[at + 16], std::to_string(151 + i) + ".000000") << i;  // spring rate, last
        EXPECT_EQ(lines[at + 17], std::to_string(101 + i) + ".000000") << i;  // damper bump force, first
        // The tire starts at +34, so its tenth line is +43. The diameter is 24 + k = 25 + i.
        EXPECT_EQ(lines[at + 43], std::to_string(25 + i) + ".000000") << i;   // tire diameter, tenth tire line
        EXPECT_EQ(lines[at + 50], std::to_string(12 + i) + ".000000") << i;   // brake diameter, first
    }
    EXPECT_EQ(lines[216], "5");  // front bar preset, then its four lines
    EXPECT_EQ(lines[220], "8.000000");
    EXPECT_EQ(lines[221], "6");  // rear bar preset
    EXPECT_EQ(lines[225], "9.000000");
    // The block ends with the brake system: bias, then pedal gain.
    EXPECT_EQ(lines[226], "0.650000");
    EXPECT_EQ(lines[227], "500000.000000");
}

TEST(SuspensionBlock, ReadsBackWhatItWrote)
{
    const CSuspension written = MakeDistinct();
    TextBlockFile file(BlockText(written));
    CSuspension read;
    read.Read(file.Stream());
    // AtEnd shows that Read consumes exactly the 228 lines and nothing beyond them.
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(BlockText(read), BlockText(written));
    EXPECT_EQ(read.m_TirePreset[RR], 43);
    EXPECT_EQ(read.m_Tires[LR].m_GrowthPerRpm, 0.75f);
    EXPECT_EQ(read.m_Geometry[RF].m_DamperCustom, 1);
    // The bar's rate follows from the dimensions read.
    EXPECT_EQ(read.m_Rollbar[REAR].m_Rate, written.m_Rollbar[REAR].m_Rate);
    EXPECT_GT(read.m_Rollbar[REAR].m_Rate, 0.0f);
    // Reading sets parameters only; the run state stays zero.
    ExpectRunStateZero(read);
}

TEST(SuspensionBlock, AMalformedBlockThrowsAndKeepsWhatWasRead)
{
    const std::vector<std::string> good = Lines(BlockText(MakeDistinct()));
    struct Case {
        const char* what;
        int line;  // 0-based line to replace, or -1 to cut the block before `cut`
        const char* text;
        int cut;
        ErrorCode code;
    };
    const Case cases[] = {
        {"a word for the LF spring preset", 0, "coil", 0, kErrorFileRead},
        {"a word in the RF damper", 54 + 18, "soft", 0, kErrorFileRead},
        {"a spring rate beyond the float range", 54 * 2 + 16, "1e39", 0, kErrorFileValue},
        {"a brake line beyond the float range", 54 * 3 + 52, "-1e40", 0, kErrorFileValue},
        {"cut inside the RR tire", -1, "", 54 * 3 + 40, kErrorFileRead},
        {"without the rear bar preset", -1, "", 221, kErrorFileRead},
        {"without the pedal gain", -1, "", 227, kErrorFileRead},
        {"empty", -1, "", 0, kErrorFileRead},
    };
    for (const Case& c : cases) {
        std::string text;
        // A replacement keeps all 228 lines; a cut stops at `cut`.
        const int end = c.line < 0 ? c.cut : static_cast<int>(good.size());
        for (int n = 0; n < end; ++n)
            text += (n == c.line ? std::string(c.text) : good[n]) + "\n";
        TextBlockFile file(text);
        CSuspension s;
        try {
            s.Read(file.Stream());
            ADD_FAILURE() << c.what << ": no error";
        } catch (ErrorCode code) {
            EXPECT_EQ(code, c.code) << c.what;
        }
        // Whatever came before the failure has been read.
        const int failedAt = c.line < 0 ? c.cut : c.line;
        if (failedAt > 3) {
            EXPECT_EQ(s.m_TirePreset[LF], 40) << c.what;
        }
        if (failedAt > 54 * 3) {
            EXPECT_EQ(s.m_Spring[LR].m_Rate, 153.0f) << c.what;
        }
    }
}

TEST(SuspensionBlock, AWriteThatFailsThrowsTheWriteError)
{
    TextBlockFile file;
    // A stream opened read-only makes the first output fail, which Write reports by throwing
    // kErrorFileWrite.
    FILE* readOnly = file.ReopenReadOnly();
    ASSERT_NE(readOnly, nullptr);
    try {
        MakeDistinct().Write(readOnly);
        ADD_FAILURE() << "no error";
    } catch (ErrorCode code) {
        EXPECT_EQ(code, kErrorFileWrite);
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(SuspensionBlockDeathTest, ANullStreamEndsTheProgram)
{
    CSuspension s;
    // On POSIX an exit status is seen modulo 256, so only the low byte of the assert code is
    // compared.
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    // The regex "Suspension.cpp" is matched against stderr, so the assertion must fail inside the
    // suspension's code.
    EXPECT_EXIT(s.Write(nullptr), assertExit, "Suspension.cpp");
    EXPECT_EXIT(s.Read(nullptr), assertExit, "Suspension.cpp");
    short* noCode = nullptr;
    EXPECT_EXIT(s.Validate(noCode), assertExit, "Suspension.cpp");
    float out[2];
    // Corner index 4 is one past RR, the last of the four corners.
    EXPECT_EXIT(s.RunStepResponse(4, out, 1), assertExit, "Suspension.cpp");
    EXPECT_EXIT(s.RunStepResponse(LF, nullptr, 1), assertExit, "Suspension.cpp");
}
#endif
