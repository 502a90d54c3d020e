// The power curve's document block: its exact text, round trips, and malformed blocks.
#include "PowerCurve.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "TextFormFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Four peak lines, each a flag of 1 followed by a value: power 300 at 5500 rpm, then torque 320 at
// 4000 rpm. The first line, with its newline, is 13 characters long.
const char kPeaks[] = "1 300.000000\n1 5500.000000\n1 320.000000\n1 4000.000000\n";

int ReadError(const std::string& bytes, CPowerCurve& curve)
{
    // Runs Read over the bytes and returns its error code, 0 on success.
    return ReadErrorOf(bytes, [&](FILE* file) { curve.Read(file); });
}

}  // namespace

TEST(PowerCurveBlock, IsWrittenInItsExactForm)
{
    CPowerCurve curve;
    curve.Clear();
    // CURVE_FROM_TORQUE is written as the leading 2.
    curve.SetType(CURVE_FROM_TORQUE);
    // This speed is written as 2000 in the point list. The peak line derived from it keeps
    // 2000.400024, the float printed with six decimals.
    curve.AddPoint(2000.4f, 150.5f, 395.2f);
    curve.AddPoint(2500, 180, 378.144f);
    // The peaks come from the points: power 180 at 2500 rpm, then torque 395.2 at 2000.4 rpm.
    curve.UpdatePeaks();
    TextFormFile file;
    curve.Write(file.ForWriting());
    EXPECT_EQ(file.Contents(), "2\n"
                               "1 180.000000\n1 2500.000000\n1 395.200012\n1 2000.400024\n"
                               "2\n"
                               "2000 150.500000 395.200012\n"
                               "2500 180.000000 378.144012\n");
}

TEST(PowerCurveBlock, ReadsBackTheCurveWithSpeedsInWholeRPM)
{
    CPowerCurve curve;
    curve.m_PeakPower.SetValue(480);
    curve.m_PeakPowerRPM.SetValue(6600);
    curve.m_PeakTorque.SetValue(450);
    curve.m_PeakTorqueRPM.SetValue(4700);
    ASSERT_TRUE(curve.BuildFromPeaks());
    // 1000.4 is read back as 1000, in whole rpm.
    curve.m_RPM[0].SetValue(1000.4f);
    curve.m_PeakTorque.Invalidate();  // an unset peak stays unset

    TextFormFile file;
    curve.Write(file.ForWriting());
    CPowerCurve back;
    // The preset fills back with other values, so every field checked below must come from the
    // block.
    back.LoadPreset(25);
    back.Read(file.ForReading());

    EXPECT_EQ(back.GetType(), CURVE_FROM_PEAKS);
    EXPECT_FLOAT_EQ(back.m_PeakPower.GetValue(), 480);
    EXPECT_FLOAT_EQ(back.m_PeakTorqueRPM.GetValue(), 4700);
    EXPECT_FALSE(back.m_PeakTorque.IsValid());
    ASSERT_EQ(back.GetNumPoints(), curve.GetNumPoints());
    EXPECT_FLOAT_EQ(back.GetRPM(0), 1000);
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        // Point 0 was checked above as 1000. The other speeds come from BuildFromPeaks and must
        // match exactly.
        if (i > 0) {
            EXPECT_EQ(back.GetRPM(i), curve.GetRPM(i)) << i;
        }
        EXPECT_NEAR(back.GetPower(i), curve.GetPower(i), 1e-5f) << i;
        EXPECT_NEAR(back.GetTorque(i), curve.GetTorque(i), 1e-5f) << i;
        EXPECT_EQ(back.IsPointValid(i), curve.IsPointValid(i)) << i;
    }
    // Points beyond the count of the block are unset, whatever the curve held before.
    EXPECT_FALSE(back.m_RPM[curve.GetNumPoints()].IsValid());
}

TEST(PowerCurveBlock, MalformedBlocksGiveTheirCodesAndStoreNoBadValue)
{
    struct Case {
        const char* what;
        std::string bytes;
        int code;
    };
    // head is type 1 followed by the four peak lines. Each case adds a count and points, or stops
    // short.
    const std::string head = std::string("1\n") + kPeaks;
    const Case cases[] = {
        {"good", head + "2\n2000 100 262.6\n2500 120 252.1\n", 0},
        {"DOS line ends",
         "1\r\n1 300.0\r\n1 5500.0\r\n1 320.0\r\n1 4000.0\r\n2\r\n2000 100 262.6\r\n2500 120 252.1\r\n", 0},
        {"one point", head + "1\n2000 100 262.6\n", kErrorFileValue},
        {"no point", head + "0\n", kErrorFileValue},
        {"29 points", head + "29\n2000 100 262.6\n", kErrorFileValue},
        {"type 3", std::string("3\n") + kPeaks + "2\n2000 100 262.6\n2500 120 252.1\n", kErrorFileValue},
        {"type -1", std::string("-1\n") + kPeaks, kErrorFileValue},
        {"power above 7000 hp", head + "2\n2000 7001 262.6\n2500 120 252.1\n", kErrorFileValue},
        {"torque below 1 lb-ft", head + "2\n2000 100 262.6\n2500 120 0.5\n", kErrorFileValue},
        {"speed 0", head + "2\n0 100 262.6\n2500 120 252.1\n", kErrorFileValue},
        {"speed above 14500", head + "2\n2000 100 262.6\n14600 120 252.1\n", kErrorFileValue},
        {"torque nan", head + "2\n2000 100 nan\n2500 120 252.1\n", kErrorFileValue},
        {"peak out of limits", std::string("1\n1 7500.0\n") + (kPeaks + 13), kErrorFileValue},
        {"type missing", "x\n", kErrorFileRead},
        {"count missing", head, kErrorFileRead},
        {"a point short of a value", head + "2\n2000 100\n", kErrorFileRead},
        {"a point missing", head + "3\n2000 100 262.6\n2500 120 252.1\n", kErrorFileRead},
        {"a point of text", head + "2\n2000 100 262.6\nmany horses\n", kErrorFileRead},
    };
    for (const Case& c : cases) {
        CPowerCurve curve;
        // The preset gives each point a valid value first, so a failed read can be checked against
        // what stayed.
        curve.LoadPreset(7);
        // kErrorFileValue marks a value that was read but breaks a limit. kErrorFileRead marks
        // text that is missing or cannot be parsed.
        EXPECT_EQ(ReadError(c.bytes, curve), c.code) << c.what;
        // Whatever failed, no point holds a value outside its limits.
        for (int i = 0; i < curve.GetNumPoints(); ++i) {
            EXPECT_TRUE(curve.m_Power[i].IsInRange(curve.m_Power[i].GetValue())) << c.what;
            EXPECT_TRUE(curve.m_Torque[i].IsInRange(curve.m_Torque[i].GetValue())) << c.what;
        }
    }
    CPowerCurve curve;
    curve.LoadPreset(7);
    ReadError(head + "2\n2000 100 262.6\n2500 120 0.5\n", curve);
    // 270 * 5252 / 2500, about 567.2 lb-ft, is the torque of 270 hp at 2500 rpm. This is a preset
    // value, not the rejected 0.5.
    EXPECT_FLOAT_EQ(curve.GetTorque(1), 270 * 5252.0f / 2500);  // the rejected value was not stored
}

TEST(PowerCurveBlock, AFailedWriteThrows80)
{
    CPowerCurve curve;
    curve.LoadPreset(2);
    TextFormFile file;
    file.ForWriting();
    // Write gets a stream opened for reading, so its output fails and must throw kErrorFileWrite.
    FILE* readOnly = file.ForReading();
    try {
        curve.Write(readOnly);
        ADD_FAILURE() << "no error";
    } catch (ErrorCode code) {
        EXPECT_EQ(code, kErrorFileWrite);
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(PowerCurveBlockDeathTest, ANullStreamOrAnEmptyCurveEndsTheProgram)
{
    // A process exit status keeps only the low 8 bits, so the expected code is masked to match.
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    CPowerCurve curve;
    // The child's error output must name PowerCurve.cpp, the file where the assertion fails.
    EXPECT_EXIT(curve.Write(nullptr), assertExit, "PowerCurve.cpp");
    EXPECT_EXIT(curve.Read(nullptr), assertExit, "PowerCurve.cpp");
    // After Clear the curve has no points, so writing it to a valid stream must end the process as
    // well.
    curve.Clear();
    TextFormFile file;
    FILE* stream = file.ForWriting();
    EXPECT_EXIT(curve.Write(stream), assertExit, "PowerCurve.cpp");
}
#endif
