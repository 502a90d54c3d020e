// The tire's parameters as a component: defaults, assignment, validation (code 51) and its text block.
#include "Tires.h"

#include "shell/ErrorCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// The parameters in text-block order, to walk them by index.
float CTire::*const kOrder[CTire::kParameterCount] = {
    &CTire::m_LatPeak,      &CTire::m_LonPeak,   &CTire::m_LatSlope,   &CTire::m_LonSlope,
    &CTire::m_Shape,        &CTire::m_Stiffness, &CTire::m_Curvature,  &CTire::m_CamberSlope,
    &CTire::m_SpringRate,   &CTire::m_Diameter,  &CTire::m_Width,      &CTire::m_StaticToe,
    &CTire::m_StaticCamber, &CTire::m_Pressure,  &CTire::m_PeakFactor, &CTire::m_GrowthPerRpm,
};

// The sixteen default parameters as Write prints them, each with six decimals, one per line, in
// kOrder's order. The constructor test compares the whole written file against this text.
const char kDefaultBlock[] = "1.000000\n1.350000\n300.000000\n400.000000\n1.400000\n0.500000\n-1.400000\n2.500000\n"
                             "1000.000000\n27.000000\n6.000000\n0.000000\n0.000000\n22.000000\n1.000000\n0.500000\n";

// A temporary file with the given contents, rewound for reading.
class TempFile {
public:
    // Empty contents leave a zero-length file, which the read test at the end uses as a block with
    // no lines at all. If tmpfile fails, m_file stays null and get() returns null, which the
    // constructor test checks before writing.
    explicit TempFile(const std::string& contents = "")
    {
        m_file = std::tmpfile();
        if (m_file && !contents.empty())
            std::fwrite(contents.data(), 1, contents.size(), m_file);
        // Rewinding moves the position back to the start, so Read sees the contents from their
        // first line.
        if (m_file)
            std::rewind(m_file);
    }
    ~TempFile()
    {
        if (m_file)
            std::fclose(m_file);
    }
    FILE* get() const { return m_file; }
    std::string Contents() const
    {
        // Reads from the start wherever the last write left the position. Rewinds again
        // afterwards, so the file can still be read from the top.
        std::rewind(m_file);
        std::string text;
        int c;
        // getc returns an int so that EOF stays distinct from every byte value.
        while ((c = std::getc(m_file)) != EOF)
            text += static_cast<char>(c);
        std::rewind(m_file);
        return text;
    }

private:
    FILE* m_file = nullptr;
};

// The code a Read of the file throws, 0 when it throws none.
ErrorCode ReadThrows(CTire& tire, FILE* file)
{
    // Read reports failure only by throwing an ErrorCode. An exception of any other type passes
    // through to the test.
    try {
        tire.Read(file);
    } catch (ErrorCode code) {
        return code;
    }
    // Reaching here means Read returned normally.
    return 0;
}

// A block of sixteen lines "k.250000" for k = 1 .. 16, with line `bad` (1-based, 0 for none) replaced.
std::string NumberedBlock(int bad, const std::string& badLine, bool stopAtBad)
{
    std::string text;
    char line[32];
    for (int k = 1; k <= CTire::kParameterCount; ++k) {
        if (k == bad) {
            text += badLine;
            if (stopAtBad)
                break;
            continue;
        }
        // Each k.25 is exact in a float, so the values read back compare with EXPECT_EQ against (i
        // + 1) + 0.25f.
        std::snprintf(line, sizeof line, "%d.250000\n", k);
        text += line;
    }
    return text;
}

}  // namespace

// Write must print the parameters in kOrder order. The runtime fields start at zero, and the
// defaults pass Validate with code left at 0.
TEST(TireBlock, ConstructorHoldsTheDefaultsAndWritesThemInOrder)
{
    CTire tire;
    TempFile file;
    ASSERT_NE(file.get(), nullptr);
    tire.Write(file.get());
    EXPECT_EQ(file.Contents(), kDefaultBlock);
    EXPECT_EQ(tire.m_SteerAng, 0.0f);
    EXPECT_EQ(tire.m_AngVel, 0.0f);
    EXPECT_EQ(tire.m_NormSlipA, 0.0f);
    EXPECT_EQ(tire.m_Sx, 0.0f);
    EXPECT_EQ(tire.m_Sy, 0.0f);
    short code = 0;
    EXPECT_TRUE(tire.Validate(&code));
    EXPECT_EQ(code, 0);
}

TEST(TireBlock, WrittenBlockReadsBackIntoAnotherTire)
{
    CTire source;
    // Gives -0.375, -0.25, ... for i = 0, 1, .... Every value is a multiple of 0.125, so it is
    // exact in a float and in six decimals, and the read-back compares exactly.
    for (int i = 0; i < CTire::kParameterCount; ++i)
        source.*kOrder[i] = 0.125f * (i + 1) - 0.5f;
    // 1234.5 is likewise exact in both forms.
    source.m_SpringRate = 1234.5f;
    TempFile file;
    source.Write(file.get());
    std::rewind(file.get());
    CTire copy;
    copy.Read(file.get());
    for (int i = 0; i < CTire::kParameterCount; ++i)
        EXPECT_EQ(copy.*kOrder[i], source.*kOrder[i]) << "parameter " << i + 1;
    // Reading applies no range test: parameters 1 and 2 are below 0.5 here.
    short code = 0;
    EXPECT_FALSE(copy.Validate(&code));
    EXPECT_EQ(code, 51);
}

TEST(TireBlock, MalformedBlockThrowsTheReadErrorAndKeepsWhatWasRead)
{
    struct Case {
        const char* what;
        int bad;
        std::string line;
        bool stop;
    };
    // `bad` is the 1-based line that goes wrong. `stop` true ends the block there, so an empty
    // line string with stop models a short block.
    const Case cases[] = {
        {"letters on line 5", 5, "abc\n", false},
        {"empty first line then letters", 1, "\nx\n", false},
        {"block ends after 9 lines", 10, "", true},
        {"last line missing", 16, "", true},
        {"number then garbage on line 7", 7, "7.5kg\n", false},
    };
    for (const Case& c : cases) {
        TempFile file(NumberedBlock(c.bad, c.line, c.stop));
        CTire tire;
        // Every malformation here, and the empty file below, throws kErrorFileRead.
        EXPECT_EQ(ReadThrows(tire, file.get()), kErrorFileRead) << c.what;
        const CTire defaults;
        // A line with a number before its garbage is read; the failure comes on the next field.
        const int readCount = c.line == "7.5kg\n" ? c.bad : c.bad - 1;
        // Parameters before the bad line must hold their k.25 values, and those from readCount on
        // must keep the defaults. For "7.5kg", readCount is 7, so parameter 7 is the only one left
        // unchecked.
        for (int i = 0; i < CTire::kParameterCount; ++i) {
            if (i < c.bad - 1) {
                EXPECT_EQ(tire.*kOrder[i], (i + 1) + 0.25f) << c.what << " parameter " << i + 1;
            } else if (i >= readCount) {
                EXPECT_EQ(tire.*kOrder[i], defaults.*kOrder[i]) << c.what << " parameter " << i + 1;
            }
        }
    }
    CTire tire;
    TempFile empty;
    EXPECT_EQ(ReadThrows(tire, empty.get()), kErrorFileRead);
}

TEST(TireBlock, WritingToAStreamThatRefusesWritesThrowsTheWriteError)
{
    // The file is created empty with "w" and reopened with "r", so the stream refuses every write.
    std::string path = std::string(testing::TempDir()) + "tires_block_read_only.txt";
    FILE* make = std::fopen(path.c_str(), "w");
    ASSERT_NE(make, nullptr);
    std::fclose(make);
    FILE* readOnly = std::fopen(path.c_str(), "r");
    ASSERT_NE(readOnly, nullptr);
    // With no buffer, each write reaches the read-only stream at once. The failure then shows
    // inside Write rather than at a later flush.
    std::setvbuf(readOnly, nullptr, _IONBF, 0);
    CTire tire;
    ErrorCode thrown = 0;
    try {
        tire.Write(readOnly);
    } catch (ErrorCode code) {
        thrown = code;
    }
    EXPECT_EQ(thrown, kErrorFileWrite);
    std::fclose(readOnly);
    std::remove(path.c_str());
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(TireBlockDeathTest, NullStreamIsAnAssertionFailure)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CTire tire;
    // An exit status keeps only its low eight bits, hence the mask. The pattern must appear in the
    // child's stderr.
    EXPECT_EXIT(tire.Write(nullptr), testing::ExitedWithCode(9999 & 0xFF), "Tires.cpp");
    EXPECT_EXIT(tire.Read(nullptr), testing::ExitedWithCode(9999 & 0xFF), "Tires.cpp");
    short* noCode = nullptr;
    EXPECT_EXIT(tire.Validate(noCode), testing::ExitedWithCode(9999 & 0xFF), "Tires.cpp");
}
#endif

TEST(TireValidate, EachParameterIsCheckedAtItsInclusiveBounds)
{
    // The peak factor and growth as the tire page limits them: a peak factor of 1e20 is no tire.
    const float ranges[16][2] = {
        {0.5f, 6.0f},  {0.5f, 6.0f},      {1.0f, 500.0f}, {1.0f, 500.0f}, {0.01f, 2.0f}, {0.01f, 2.0f}, {-2.0f, 2.0f},
        {0.5f, 10.0f}, {50.0f, 10000.0f}, {12.0f, 40.0f}, {5.0f, 30.0f},  {0.0f, 6.0f},  {-6.0f, 6.0f}, {1.0f, 35.0f},
        {0.5f, 1.5f},  {0.0f, 1.0f},
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // For each parameter, both inclusive bounds must pass. These must fail: the nearest float just
    // outside each bound, NaN, 1e20 and minus infinity. A failure sets code 51 and field to the
    // index. A pass leaves code at 7 and field at -1. For parameter 10, range 12 to 40: 40 passes,
    // and nextafter(40) fails with field 9.
    for (int i = 0; i < 16; ++i) {
        const float min = ranges[i][0], max = ranges[i][1];
        const struct {
            float value;
            bool valid;
        } probes[] = {
            {min, true},  {max, true}, {std::nextafter(min, -1.0e9f), false}, {std::nextafter(max, 1.0e9f), false},
            {nan, false}, {1.0e20f, false}, {-inf, false},
        };
        for (const auto& probe : probes) {
            // A fresh default tire for each probe leaves parameter i as the only one out of range.
            CTire tire;
            tire.*kOrder[i] = probe.value;
            short code = 7;
            int field = -1;
            EXPECT_EQ(tire.Validate(&code, &field), probe.valid ? TRUE : FALSE)
                << "parameter " << i + 1 << " value " << probe.value;
            EXPECT_EQ(code, probe.valid ? 7 : 51) << "parameter " << i + 1;
            EXPECT_EQ(field, probe.valid ? -1 : i) << "parameter " << i + 1;
        }
    }
}

TEST(TireValidate, BoundsReadFromTheTextBlockAreInside)
{
    // Six decimals of 0.01 read back as the float nearest 0.01, which is the bound itself.
    TempFile file("0.500000\n6.000000\n1.000000\n500.000000\n0.010000\n0.010000\n-2.000000\n0.500000\n"
                  "50.000000\n40.000000\n5.000000\n6.000000\n-6.000000\n1.000000\n1.000000\n0.500000\n");
    CTire tire;
    tire.Read(file.get());
    short code = 0;
    EXPECT_TRUE(tire.Validate(&code));
}

TEST(TireRead, AValueTooLargeForAFloatIsRefused)
{
    // Refused on reading, before it can reach the static ride.
    TempFile file(std::string(kDefaultBlock).replace(std::string(kDefaultBlock).rfind("1.000000"), 8, "1e39"));
    CTire tire;
    try {
        tire.Read(file.get());
        ADD_FAILURE() << "an infinite value was read";
    } catch (ErrorCode code) {
        EXPECT_EQ(kErrorFileValue, code);
    }
}

TEST(TireAssignment, CopiesTheParametersOnly)
{
    CTire source;
    for (int i = 0; i < CTire::kParameterCount; ++i)
        source.*kOrder[i] = 3.0f + i;
    source.m_SlipAng = 9.0f;
    source.m_Vel.x = 40.0f;
    source.BuildForceCurve();

    CTire target;
    target.m_SlipAng = -2.0f;
    target.m_IForce.z = 650.0f;
    target.m_Slide = 0.75f;
    // Only the sixteen parameters are copied. The target keeps its own slip angle, load and slide,
    // its default velocity, and its unbuilt curve, whose peak reads 0.
    target = source;
    for (int i = 0; i < CTire::kParameterCount; ++i)
        EXPECT_EQ(target.*kOrder[i], source.*kOrder[i]) << "parameter " << i + 1;
    EXPECT_EQ(target.m_SlipAng, -2.0f);
    EXPECT_EQ(target.m_IForce.z, 650.0f);
    EXPECT_EQ(target.m_Slide, 0.75f);
    EXPECT_EQ(target.m_Vel.x, 0.0f);
    EXPECT_EQ(target.GetPeakNormSlip(), 0.0f);  // the curve is the target's own to build

    CTire& alias = target;
    // Assigning through a reference to itself is self-assignment; the parameters must come through
    // unchanged.
    target = alias;
    EXPECT_EQ(target.m_LatPeak, 3.0f);
}
