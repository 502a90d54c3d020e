// The vehicle body: its check codes, its metric display and its block in the document.
#include "Vehicle.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "TextFormFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A complete body; each value distinct so that a swapped line shows.
void Fill(CVehicle& v)
{
    // Values are in English units: the metric test shows 2800 as 1270.1 kg, 104 as 264.2 cm and a
    // frontal area of 10 as 0.929 sqm.
    v.m_Weight.SetValue(2800);
    v.m_Wheelbase.SetValue(104);
    v.m_FrontTrack.SetValue(60);
    v.m_RearTrack.SetValue(61);
    v.m_FrontalArea.SetValue(20);
    v.m_DragCoeff.SetValue(0.35f);
    // A negative lift coefficient is a valid value; it is written as "-0.500000" and read back
    // unchanged.
    v.m_LiftCoeff.SetValue(-0.5f);
    v.m_WingLength[FRONT].SetValue(50);
    v.m_WingWidth[FRONT].SetValue(10);
    v.m_WingAngle[FRONT].SetValue(5);
    v.m_WingLength[REAR].SetValue(55);
    v.m_WingWidth[REAR].SetValue(12);
    v.m_WingAngle[REAR].SetValue(15);
    v.m_CGHeight.SetValue(18);
    // Fill sets the longitudinal CG before the lateral one, but the block stores them the other
    // way round, so the two values must differ for a swap to show.
    v.m_LongCG.SetValue(52);
    v.m_LatCG.SetValue(49);
}

// Each line is a valid flag (1) and the value with six decimals, in the order Write uses. That
// order is weight, wheelbase, both tracks, frontal area, drag, lift, front wing
// length/width/angle, rear wing, CG height, lateral CG, longitudinal CG.
const char* const kFilledBlock =
    "1 2800.000000\n1 104.000000\n1 60.000000\n1 61.000000\n1 20.000000\n1 0.350000\n1 -0.500000\n"
    "1 50.000000\n1 10.000000\n1 5.000000\n1 55.000000\n1 12.000000\n1 15.000000\n"
    "1 18.000000\n1 49.000000\n1 52.000000\n";

}  // namespace

// A new body has nothing set, so the first check (weight, code 43) is the one that fails.
TEST(Vehicle, StartsUnsetAndFailsOnTheWeightFirst)
{
    CVehicle vehicle;
    short code = 0;
    EXPECT_FALSE(vehicle.Validate(&code));
    EXPECT_EQ(code, 43);
    Fill(vehicle);
    EXPECT_TRUE(vehicle.Validate(&code));
    // Clear leaves every parameter unset, including the last one Fill set.
    vehicle.Clear();
    EXPECT_FALSE(vehicle.Validate(&code));
    EXPECT_FALSE(vehicle.m_LongCG.IsValid());
}

TEST(Vehicle, EachMissingParameterGivesItsCode)
{
    // A lambda reaches each parameter because a pointer-to-member cannot name one element of the
    // wing arrays.
    struct Case {
        const char* what;
        std::function<CSimSpecFloat&(CVehicle&)> param;
        short code;
    };
    // Some codes are shared: both tracks give 46, every wing parameter gives 50 and all three CG
    // values give 42.
    const Case cases[] = {
        {"weight", [](CVehicle& v) -> CSimSpecFloat& { return v.m_Weight; }, 43},
        {"wheelbase", [](CVehicle& v) -> CSimSpecFloat& { return v.m_Wheelbase; }, 44},
        {"front track", [](CVehicle& v) -> CSimSpecFloat& { return v.m_FrontTrack; }, 46},
        {"rear track", [](CVehicle& v) -> CSimSpecFloat& { return v.m_RearTrack; }, 46},
        {"frontal area", [](CVehicle& v) -> CSimSpecFloat& { return v.m_FrontalArea; }, 47},
        {"drag", [](CVehicle& v) -> CSimSpecFloat& { return v.m_DragCoeff; }, 48},
        {"lift", [](CVehicle& v) -> CSimSpecFloat& { return v.m_LiftCoeff; }, 49},
        {"front wing length", [](CVehicle& v) -> CSimSpecFloat& { return v.m_WingLength[FRONT]; }, 50},
        {"front wing width", [](CVehicle& v) -> CSimSpecFloat& { return v.m_WingWidth[FRONT]; }, 50},
        {"rear wing angle", [](CVehicle& v) -> CSimSpecFloat& { return v.m_WingAngle[REAR]; }, 50},
        {"CG height", [](CVehicle& v) -> CSimSpecFloat& { return v.m_CGHeight; }, 42},
        {"lateral CG", [](CVehicle& v) -> CSimSpecFloat& { return v.m_LatCG; }, 42},
        {"longitudinal CG", [](CVehicle& v) -> CSimSpecFloat& { return v.m_LongCG; }, 42},
    };
    // Each case starts from a complete body, so the one invalidated parameter is the only failure.
    for (const Case& c : cases) {
        CVehicle vehicle;
        Fill(vehicle);
        c.param(vehicle).Invalidate();
        short code = 0;
        EXPECT_FALSE(vehicle.Validate(&code)) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
    }
    // The body is checked in order: a missing wing comes before a missing CG.
    CVehicle vehicle;
    Fill(vehicle);
    // The wing's 50 is reported over the CG's 42, so the code comes from the first failed check,
    // not the lowest number.
    vehicle.m_WingAngle[REAR].Invalidate();
    vehicle.m_LatCG.Invalidate();
    short code = 0;
    EXPECT_FALSE(vehicle.Validate(&code));
    EXPECT_EQ(code, 50);
}

TEST(Vehicle, MetricDisplayOfTheBody)
{
    CVehicle vehicle;
    Fill(vehicle);
    // 10 sq ft x 0.0929 gives the 0.929 sqm below.
    vehicle.m_FrontalArea.SetValue(10);
    CSimSpecFloat* metric[] = {&vehicle.m_Weight,          &vehicle.m_FrontalArea, &vehicle.m_Wheelbase,
                               &vehicle.m_WingWidth[REAR], &vehicle.m_DragCoeff,   &vehicle.m_WingAngle[FRONT]};
    // 2800 lb x 0.45359 = 1270.05 kg; 104 in x 2.54 = 264.16 cm; 12 in = 30.48 cm. The drag
    // coefficient has no unit, only padding, and an angle stays in degrees.
    const char* expected[] = {"1270.1 kg", "0.929 sqm", "264.2 cm", "30.5 cm", "0.35  ", "5.0 Deg"};
    for (int i = 0; i < 6; ++i) {
        // FALSE selects the metric display that the expectations use.
        metric[i]->SetUnits(FALSE);
        CString text;
        metric[i]->FormatValueWithUnits(text);
        EXPECT_STREQ(text, expected[i]) << metric[i]->GetName();
    }
}

TEST(Vehicle, BlockKeepsEveryValueAndFlagInItsOrder)
{
    CVehicle vehicle;
    Fill(vehicle);
    TextFormFile file;
    vehicle.Write(file.ForWriting());
    EXPECT_EQ(file.Contents(), kFilledBlock);  // lateral CG before longitudinal

    // Invalidated parameters are written with flag 0 but keep their value.
    vehicle.m_WingWidth[REAR].Invalidate();
    vehicle.m_LatCG.Invalidate();
    vehicle.Write(file.ForWriting());
    CVehicle back;
    back.Read(file.ForReading());
    EXPECT_EQ(back.m_Weight.GetValue(), 2800.0f);
    EXPECT_EQ(back.m_LongCG.GetValue(), 52.0f);
    // The lateral CG reads back as 49 even though its flag is 0: the value is restored along with
    // the cleared flag.
    EXPECT_EQ(back.m_LatCG.GetValue(), 49.0f);
    EXPECT_EQ(back.m_WingAngle[REAR].GetValue(), 15.0f);
    EXPECT_FLOAT_EQ(back.m_LiftCoeff.GetValue(), -0.5f);
    EXPECT_FALSE(back.m_WingWidth[REAR].IsValid());
    EXPECT_FALSE(back.m_LatCG.IsValid());
    // Flags are held per parameter: the front wing width and CG height stay valid next to their
    // invalidated neighbours.
    EXPECT_TRUE(back.m_WingWidth[FRONT].IsValid());
    EXPECT_TRUE(back.m_CGHeight.IsValid());
}

TEST(Vehicle, MalformedBlockGivesTheReadersCodes)
{
    auto read = [](FILE* f) {
        CVehicle vehicle;
        vehicle.Read(f);
    };
    const std::string block = kFilledBlock;
    EXPECT_EQ(ReadErrorOf(block, read), 0);
    // The text is cut before the longitudinal CG line, so the reader runs out of lines.
    EXPECT_EQ(ReadErrorOf(block.substr(0, block.rfind("1 52")), read), kErrorFileRead);            // line missing
    // The first line becomes a weight of 50 with a valid flag; the line parses, but the reader
    // rejects the value.
    EXPECT_EQ(ReadErrorOf("1 50\n" + block.substr(block.find('\n') + 1), read), kErrorFileValue);  // 50 lbs
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(VehicleDeathTest, WritingToNoStreamEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the low 8 bits of an exit status reach the parent, hence the mask; the output must name
    // Vehicle.cpp.
    EXPECT_EXIT(CVehicle().Write(nullptr), testing::ExitedWithCode(kAssertExitCode & 0xFF), "Vehicle.cpp");
}
#endif
