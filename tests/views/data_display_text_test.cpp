// What the Data Display says for a sample: the values in their formats, the sample limited to the run,
// "OG" in the slip rows of a wheel off the ground, "***" for values that are not numbers, the gauges'
// ranges and the steer bar's side; nothing without samples.
#include "DataDisplayText.h"
#include "Results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace {

// These tests build a CResults with three samples, call MakeDataDisplayText for one sample index
// and check the strings, labels and gauge ranges it returns. The last test runs LayoutDataDisplay
// with fake fonts of differing character widths and checks that its column positions leave room
// for every label and value. FillSamples gives each channel a different value in each sample, so a
// row that reads the wrong channel or the wrong sample shows a wrong number. S turns a CString
// into a std::string so gtest can compare it and print it.
std::string S(const CString& text)
{
    return (const char*)text;
}

// Samples 0..2; every channel of sample i holds i + id / 100, except the ones a test sets.
void FillSamples(CResults& results)
{
    // Three samples are allocated but count is set to 2. TheSampleIsLimitedToTheRun clamps an
    // index of 900 to 2, so here count is the last index of the run and not the number of samples.
    ASSERT_TRUE(results.Allocate(3));
    results.count = 2;
    // Channel ids run from 1 to RESULTS_NUM_CHANNELS. For example, channel 5 holds 0.05, 1.05 and
    // 2.05 in samples 0, 1 and 2.
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        for (int i = 0; i < 3; ++i)
            results.GetChannel(id)[i] = i + id / 100.0f;
}

}  // namespace

TEST(DataDisplayText, WithoutSamplesThereIsNothingToShow)
{
    CResults results;
    // A default CResults, with nothing allocated, has no samples either.
    EXPECT_FALSE(MakeDataDisplayText(results, 0).hasSamples);
    ASSERT_TRUE(results.Allocate(1));
    results.count = 0;
    EXPECT_FALSE(MakeDataDisplayText(results, 0).hasSamples) << "a single sample is no run to show";
}

TEST(DataDisplayText, ShowsTheSamplesValuesInTheirFormats)
{
    CResults results;
    FillSamples(results);
    const int i = 1;
    results.GetChannel(CHANNEL_LAP_TIME)[i] = 83.4567f;
    results.GetChannel(CHANNEL_DISTANCE)[i] = 1234.56f;
    results.GetChannel(CHANNEL_SPEED)[i] = 101.26f;
    // The channel holds rpm divided by 10, so 812.34 shows as "8123.4 rpm" in left[3].
    results.GetChannel(CHANNEL_ENGINE_SPEED)[i] = 812.34f;  // rpm / 10
    results.GetChannel(CHANNEL_BODY_DRAG)[i] = 250.04f;
    results.GetChannel(CHANNEL_REAR_WING_LIFT)[i] = -812.0f;
    results.GetChannel(CHANNEL_GEAR)[i] = 4.9f;
    // The angles are in radians: 0.0174533 rad is 1 degree and -0.0349066 rad is -2 degrees,
    // formatted to one decimal.
    results.GetAngles()[i] = CVector3(0.0174533f, -0.0349066f, 1.0f);  // roll 1 deg, pitch -2 deg
    const CDataDisplayText text = MakeDataDisplayText(results, i);
    ASSERT_TRUE(text.hasSamples);
    // 83.4567 s is 1 minute and 23.4567 s, shown as minutes, seconds and truncated milliseconds.
    EXPECT_EQ(" 1:23:456", S(text.time.value));
    EXPECT_EQ("1234.6 ft", S(text.distance.value));
    EXPECT_EQ("Speed:", std::string(text.left[0].label));
    EXPECT_EQ("101.3 mph", S(text.left[0].value));
    EXPECT_EQ("8123.4 rpm", S(text.left[3].value));
    EXPECT_EQ("Body Drag:", std::string(text.right[0].label));
    // 250.04 rounds to one decimal, "250.0".
    EXPECT_EQ("250.0 lbs", S(text.right[0].value));
    EXPECT_EQ("Rear Wing Lift:", std::string(text.right[5].label));
    EXPECT_EQ("-812.0 lbs", S(text.right[5].value));
    EXPECT_EQ("Pitch:", std::string(text.attitude[1].label));
    EXPECT_EQ("-2.0 deg", S(text.attitude[1].value));
    EXPECT_EQ("1.0 deg", S(text.attitude[2].value));
    EXPECT_EQ("4", S(text.gear.value)) << "the gear is truncated";
    EXPECT_EQ("Tire Load (lbs):", std::string(text.wheels[8].label));
    // The expected text comes from the same FillSamples formula for the right-rear vertical load
    // at sample 1, formatted through FormatDataValue, so the test does not depend on the channel
    // id's number.
    EXPECT_EQ(S(FormatDataValue("%.1f", 1 + CornerChannelId(RR, CORNER_VERTICAL_LOAD) / 100.0f)),
              S(text.wheels[8].values[RR]));
}

TEST(DataDisplayText, TheSampleIsLimitedToTheRun)
{
    CResults results;
    FillSamples(results);
    // An index past the run clamps to the last sample and a negative one clamps to 0.
    EXPECT_EQ(2, MakeDataDisplayText(results, 900).sample);
    EXPECT_EQ(0, MakeDataDisplayText(results, -4).sample);
    results.GetChannel(CHANNEL_DISTANCE)[2] = 77.0f;
    // The clamped sample is also the one read: distance comes from sample 2, which was just set to
    // 77.
    EXPECT_EQ("77.0 ft", S(MakeDataDisplayText(results, 900).distance.value));
}

TEST(DataDisplayText, AWheelOffTheGroundShowsOGInItsSlipRowsOnly)
{
    CResults results;
    FillSamples(results);
    // Only the right-front total slip holds the off-ground marker; the left front keeps its
    // ordinary FillSamples values as the control.
    results.GetChannel(CornerChannelId(RF, CORNER_TOTAL_SLIP))[1] = kOffGroundSlip;
    const CDataDisplayText text = MakeDataDisplayText(results, 1);
    for (int r = 0; r < kDataWheelRows; ++r) {
        const std::string label = text.wheels[r].label;
        // A row counts as a slip row only when its label starts with "Slip". Among kWheelLabels
        // those are the slip angle, slip ratio and slip total rows.
        const bool slipRow = label.find("Slip") == 0;
        EXPECT_EQ(slipRow, S(text.wheels[r].values[RF]) == "OG") << label;
        EXPECT_NE("OG", S(text.wheels[r].values[LF])) << label;
    }
}

TEST(DataDisplayText, AValueThatIsNotANumberShowsStars)
{
    CResults results;
    FillSamples(results);
    results.GetChannel(CHANNEL_SPEED)[0] = std::numeric_limits<float>::quiet_NaN();
    // NaN and infinity both count as not a number, whether the value is shown as a float (speed)
    // or truncated (gear).
    results.GetChannel(CHANNEL_GEAR)[0] = std::numeric_limits<float>::infinity();
    const CDataDisplayText text = MakeDataDisplayText(results, 0);
    EXPECT_EQ("***", S(text.left[0].value));
    EXPECT_EQ("***", S(text.gear.value));
}

TEST(DataDisplayText, GaugesRunFromZeroAndSteerBarsPointToTheTurnsSide)
{
    CResults results;
    FillSamples(results);
    results.GetChannel(CHANNEL_THROTTLE)[0] = 80.0f;
    // A positive steer angle turns left and a negative one turns right.
    results.GetChannel(CHANNEL_STEER)[0] = 12.0f;   // to the left
    results.GetChannel(CHANNEL_STEER)[1] = -20.0f;  // to the right
    const CDataDisplayText left = MakeDataDisplayText(results, 0);
    const CDataDisplayText right = MakeDataDisplayText(results, 1);
    EXPECT_FLOAT_EQ(0.0f, left.gauges[0].minimum);
    EXPECT_FLOAT_EQ(100.0f, left.gauges[0].maximum);
    EXPECT_FLOAT_EQ(80.0f, left.gauges[0].to);
    // The steer gauge, gauges[2], is centred on zero and runs from -45 to 45, unlike the throttle
    // gauge's 0 to 100.
    EXPECT_FLOAT_EQ(-45.0f, left.gauges[2].minimum);
    EXPECT_FLOAT_EQ(45.0f, left.gauges[2].maximum);
    EXPECT_EQ("12.0 deg", S(left.gauges[2].item.value));
    // The bar runs from the centre (from) to the value (to), so a left turn ends below from and a
    // right turn ends above it.
    EXPECT_LT(left.gauges[2].to, left.gauges[2].from) << "left steer: bar left of the centre";
    EXPECT_GT(right.gauges[2].to, right.gauges[2].from) << "right steer: bar right of the centre";
}

namespace {

// A font whose texts are `perChar` pixels a character, except the characters of `wide`, which take
// `wideWidth`: a proportional font in which some labels come out longer than the usual ones.
struct FakeFont {
    int perChar;
    const char* wide;
    int wideWidth;
    // h and cw are passed to LayoutDataDisplay as the row height and the character width.
    int h, cw;
    // Sums one width per character. With the second font, for example, "DF" is 9 + 9 = 18 and "ab"
    // is 5 + 5 = 10.
    int Width(const char* text) const
    {
        int width = 0;
        for (const char* c = text; *c; ++c)
            width += std::strchr(wide, *c) ? wideWidth : perChar;
        return width;
    }
};

// The labels the display shows in each column. The test measures them with each font to check that
// the layout leaves room for them.
const char* const kLeftLabels[] = {"Time:", "Distance:", "Speed:", "Lat. G:", "Lon. G:", "Eng. Spd:",
                                   "Eng. Trq:", "Eng. Pwr:", "Yaw:", "Pitch:", "Roll:", "Yaw Rate:",
                                   "Throttle:", "Brake:", "Steer:", "Gear:"};
const char* const kRightLabels[] = {"Body Drag:", "Body Lift:", "Front Wing Drag:", "Front Wing Lift:",
                                    "Rear Wing Drag:", "Rear Wing Lift:"};
const char* const kWheelLabels[] = {"Susp. Comp (in):", "Spring Force (lbs):", "Damper Vel. (in/s):",
                                    "Damper Force. (lbs):", "Slip Ang (deg):", "Slip Ratio (%):",
                                    "Slip Total:", "Tire Spd. (rpm):", "Tire Load (lbs):", "Tire Force (lbs):"};

}  // namespace

TEST(DataDisplayLayout, NoLabelRunsIntoItsValueAndTheWindowHoldsEveryColumn)
{
    const FakeFont fonts[] = {
        {6, "", 6, 13, 6},            // every character alike
        {5, "DFS(lbs)", 9, 13, 5},   // capitals and brackets wider: "Damper Force. (lbs):" is the longest label
        {7, "W", 12, 16, 7},          // the wing labels grow
        {8, "-0", 10, 20, 8},         // wide digits: the values grow
    };
    for (const FakeFont& font : fonts) {
        SCOPED_TRACE(font.perChar);
        // The layout sees the font only through this width callback, the row height and the
        // character width.
        const CDataDisplayLayout l =
            LayoutDataDisplay([&font](const char* text) { return font.Width(text); }, font.h, font.cw);
        for (const char* label : kLeftLabels)
            EXPECT_LT(kDataMargin + font.Width(label), l.c1) << label;
        for (const char* label : kWheelLabels)
            EXPECT_LT(kDataMargin + font.Width(label), l.c2) << label;
        for (const char* label : kRightLabels)
            EXPECT_LT(l.c3 + font.Width(label), l.c5) << label;
        // "-0000.0 ft lbs" is used as the widest left value. It must end before c3, where the
        // right-hand labels begin.
        EXPECT_LT(l.c1 + font.Width("-0000.0 ft lbs"), l.c3) << "a left value before the right-hand labels";
        EXPECT_LT(l.c1 + font.Width("-000.0 deg"), l.c2) << "a gauge's value before its bar";
        const int columns[] = {l.c2, l.c3, l.c4, l.c5, l.c6};
        // Each wheel column, c2 through c6, must fit a five-digit signed value before the next
        // column starts.
        for (int k = 0; k + 1 < 5; ++k)
            EXPECT_LT(columns[k] + font.Width("-0000.0"), columns[k + 1]) << "wheel column " << k;
        EXPECT_LE(l.c5 + font.Width("-0000.0 lbs") + kDataMargin, l.width) << "a right value inside the window";
        EXPECT_LE(l.c6 + kDataMargin, l.width);
        // 27 rows of text and 4 rules of half a row between the margins.
        EXPECT_EQ(2 * kDataMargin + 27 * font.h + 4 * (font.h / 2), l.height);
    }
}
