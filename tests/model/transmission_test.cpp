// Transmission parameters: the check codes with the gear order, the document block, and the road
// speed per gear against hand computations.
#include "Transmission.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "TextFormFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A transmission with the given gears (a negative ratio leaves that gear unset) and a 3.50 axle.
void Fill(CTransmission& t, const std::vector<float>& ratios)
{
    // The count comes from the vector's length even where a ratio is negative, so an unset gear
    // still lies inside the count and is checked (the unset-gear case expects 21).
    t.m_NumGears.SetValue(static_cast<int>(ratios.size()));
    for (size_t i = 0; i < ratios.size(); ++i) {
        // A negative entry skips SetValue and leaves that gear as constructed; zero is still set.
        if (ratios[i] >= 0)
            t.m_GearRatio[i].SetValue(ratios[i]);
    }
    // Every filled transmission gets the same 3.50 axle, so the cases differ only in their gears.
    t.m_AxleRatio.SetValue(3.5f);
}

short ValidationCode(const CTransmission& t)
{
    short code = 0;
    // The code is read only when Validate fails, so 0 stands for a pass.
    return t.Validate(&code) ? 0 : code;
}

}  // namespace

TEST(Transmission, ValidationReportsTheFirstFailureInItsOrder)
{
    struct Case {
        const char* what;
        std::vector<float> ratios;
        short code;
    };
    // The two near-equal pairs bound how close adjacent ratios may be: a 0.01 gap passes, a 0.005
    // gap fails with 29.
    const Case cases[] = {
        {"four good gears", {3.0f, 2.0f, 1.4f, 1.0f}, 0},
        {"a gear left unset", {3.0f, -1, 2.0f}, 21},
        {"second equal to third", {3.0f, 2.0f, 2.0f}, 30},
        {"first below second", {1.5f, 2.0f}, 29},
        {"ten thousandths apart", {3.0f, 2.99f}, 0},
        {"five thousandths apart", {3.0f, 2.995f}, 29},
        {"sixth too close to fifth", {3.0f, 2.5f, 2.0f, 1.5f, 1.0f, 0.995f}, 33},
        {"one gear", {9.99f}, 0},
    };
    for (const Case& c : cases) {
        CTransmission t;
        Fill(t, c.ratios);
        EXPECT_EQ(ValidationCode(t), c.code) << c.what;
    }

    CTransmission t;
    // A constructed transmission fails first with 16, before any gear or the axle is looked at.
    EXPECT_EQ(ValidationCode(t), 16);
    Fill(t, {3.0f, 2.0f});
    // Only the axle is made invalid, so 27 comes from it while both gears pass.
    t.m_AxleRatio.Invalidate();
    EXPECT_EQ(ValidationCode(t), 27);
    // Gears beyond the count are not checked, nor is the converter.
    t.m_AxleRatio.SetValue(4.11f);
    // Index 2 lies beyond the count of two, so its 5.0, which would break the falling order, is
    // never seen.
    t.m_GearRatio[2].SetValue(5.0f);
    EXPECT_EQ(ValidationCode(t), 0);
}

TEST(Transmission, GearRatioIsCheckedAgainstTheNearestSetGearOnEachSide)
{
    CTransmission t;
    t.m_NumGears.SetValue(4);
    t.m_GearRatio[0].SetValue(3.0f);
    // Each candidate is compared with gear 0 (3.0) above and gear 3 (1.0) below; gear 1 at 3.0
    // ties gear 0 and gives 36, at 1.0 ties gear 3 and gives 30.
    t.m_GearRatio[3].SetValue(1.0f);  // gears 2 and 3 unset
    struct Case {
        int gear;
        float ratio;
        short code;  // 0: passes
    };
    const Case cases[] = {
        {1, 2.0f, 0},    {1, 3.0f, 36}, {1, 1.0f, 30}, {2, 2.995f, 37},
        {2, 1.005f, 31}, {0, 1.0f, 29}, {3, 3.0f, 38}, {0, 9.0f, 0},
    };
    for (const Case& c : cases) {
        short code = 0;
        BOOL passed = t.ValidateGearRatio(c.gear, c.ratio, &code);
        EXPECT_EQ(passed ? 0 : code, c.code) << "gear " << c.gear << " ratio " << c.ratio;
    }
}

TEST(Transmission, RoadSpeedPerGear)
{
    // 26 in tire: radius 13 / 12 = 1.083333 ft; 3000 rpm = 314.15928 rad/s at the engine;
    // through 1.00 x 3.50 the wheel turns 89.759794 rad/s: 97.2398 ft/s.
    EXPECT_NEAR(CalcRoadSpeed(1.0f, 3.5f, 3000, 26), 97.2398f, 1e-3f);
    // 25 in tire, 5000 rpm, 2.50 x 4.11: 1.0416667 ft x 523.5988 / 10.275 = 53.0818 ft/s.
    EXPECT_NEAR(CalcRoadSpeed(2.5f, 4.11f, 5000, 25), 53.0818f, 1e-3f);
    // Speed grows with engine speed and falls with the ratio in proportion.
    EXPECT_NEAR(CalcRoadSpeed(2.0f, 3.5f, 6000, 26), CalcRoadSpeed(1.0f, 3.5f, 3000, 26), 1e-3f);
}

TEST(Transmission, BlockReadsBackElevenLines)
{
    CTransmission t;
    t.m_StallSpeed.SetValue(2500);
    t.m_TorqueMultiplier.SetValue(2.2f);
    Fill(t, {2.97f, 2.07f, 1.43f, 1.0f, 0.84f});
    TextFormFile file;
    // Each value is written as a validity flag and a number, unset ones as flag 0 with a default;
    // the gear count has no flag, and six gear lines follow, the sixth unset.
    t.Write(file.ForWriting());
    EXPECT_EQ(file.Contents(), "1 2500.000000\n1 2.200000\n0 1.000000\n5\n"
                               "1 2.970000\n1 2.070000\n1 1.430000\n1 1.000000\n1 0.840000\n0 0.500000\n"
                               "1 3.500000\n");
    CTransmission back;
    back.Read(file.ForReading());
    EXPECT_EQ(back.m_NumGears.GetValue(), 5);
    EXPECT_FLOAT_EQ(back.m_GearRatio[2].GetValue(), 1.43f);
    // A line with flag 0 reads back as unset whatever number follows.
    EXPECT_FALSE(back.m_Slippage.IsValid());
    EXPECT_FALSE(back.m_GearRatio[5].IsValid());
    EXPECT_EQ(ValidationCode(back), 0);

    // Clear returns to the constructed state, so validation fails again with 16.
    back.Clear();
    EXPECT_EQ(ValidationCode(back), 16);
    EXPECT_FALSE(back.m_StallSpeed.IsValid());
}

TEST(Transmission, MalformedBlockGivesTheReadersCodes)
{
    auto read = [](FILE* f) {
        CTransmission t;
        t.Read(f);
    };
    const std::string head = "1 2500\n1 2.2\n1 10\n";
    const std::string ratios = "1 3\n1 2\n1 1.5\n1 1\n0 0.5\n0 0.5\n1 3.5\n";
    EXPECT_EQ(ReadErrorOf(head + "4\n" + ratios, read), 0);
    // Seven gears is a value error, not a read error.
    EXPECT_EQ(ReadErrorOf(head + "7\n" + ratios, read), kErrorFileValue);  // seven gears
    // A first gear of 10 is refused as a value, though 10 in the head's third line is accepted.
    EXPECT_EQ(ReadErrorOf(head + "4\n" + "1 10\n" + ratios.substr(4), read), kErrorFileValue);
    // A count that is not a number is a read error.
    EXPECT_EQ(ReadErrorOf(head + "four\n" + ratios, read), kErrorFileRead);
    // Twenty characters end on the fifth ratio's flag with no number after it.
    EXPECT_EQ(ReadErrorOf(head + "4\n" + ratios.substr(0, 20), read), kErrorFileRead);
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(TransmissionDeathTest, GearOrderNeedsAGearCountAndAGearIndex)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the low byte of the assert code survives as the exit status.
    const int status = kAssertExitCode & 0xFF;
    short code = 0;
    // With no gear count set, checking a gear ends the program in an assertion naming
    // Transmission.cpp.
    EXPECT_EXIT(CTransmission().ValidateGearRatio(0, 3.0f, &code), testing::ExitedWithCode(status), "Transmission.cpp");
    CTransmission t;
    t.m_NumGears.SetValue(4);
    // A count of four does not let gear index 6 be checked.
    EXPECT_EXIT(t.ValidateGearRatio(6, 3.0f, &code), testing::ExitedWithCode(status), "Transmission.cpp");
}
#endif
