// Typed parameters: the unit table, typed text, unit switching, display and prompts, and the text
// forms written and read back, with each reader's error codes.
#include "SimSpec.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "TextFormFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Converts through the CString's `const char*` conversion so that EXPECT_EQ compares and prints
// plain std::string values instead of CString objects.
std::string Text(const CString& text) { return std::string(static_cast<const char*>(text)); }

// Formats into an empty CString and gives back the value alone, with no unit label; an unset
// parameter shows as "***".
std::string Formatted(const CSimSpec& param)
{
    CString out;
    param.FormatValue(out);
    return Text(out);
}

std::string WithUnits(const CSimSpec& param)
{
    // The output string starts out holding "left over". The expected strings only match if
    // FormatValueWithUnits replaces the old text rather than appending to it.
    CString out = "left over";
    param.FormatValueWithUnits(out);
    return Text(out);
}

std::string Prompt(const CSimSpec& param)
{
    // Starts from "left over" for the same reason: GetPrompt has to overwrite the string it is
    // given.
    CString out = "left over";
    param.GetPrompt(out);
    return Text(out);
}

// English limits are 36 to 96 in; times 25.4 the metric limits are 914.4 to 2438.4 mm. Each call
// builds a fresh parameter, so no test sees another test's value or unit.
CSimSpecFloat Track() { return CSimSpecFloat("Vehicle Front Track", UNIT_IN, 36.0f, 96.0f, UNIT_MM, 25.4f); }

// Weight has 100 to 99999 lbs in English units. In kg those limits become 45.359 and 45358.55,
// which the prompt test shows rounded.
CSimSpecFloat Weight() { return CSimSpecFloat("Vehicle Weight", UNIT_LBS, 100.0f, 99999.0f, UNIT_KG, 0.45359f); }

CSimSpecFloat LiftCoefficient()
{
    // The same unit on both sides with factor 1 and a negative minimum. The text-form test uses it
    // to check that a negative limit is written and read back exactly.
    return CSimSpecFloat("Aerodynamic Lift Coefficient", UNIT_COEFFICIENT, -4.0f, 0.99f, UNIT_COEFFICIENT, 1.0f);
}

// A parameter with one unit. The text-form tests use it to write a value that is marked unknown
// but still carries its number.
CSimSpecFloat Temperature() { return CSimSpecFloat("Temperature", UNIT_F, -50.0f, 180.0f, UNIT_F, 1.0f); }

// Writes with write(file), then reads the file back with read(file); returns the text written.
template <typename WriteFn, typename ReadFn> std::string WriteThenRead(WriteFn write, ReadFn read)
{
    // One backing store serves both directions. The text is captured with Contents before
    // ForReading, so the returned string is exactly what the reader is then fed.
    TextFormFile file;
    write(file.ForWriting());
    std::string text = file.Contents();
    read(file.ForReading());
    return text;
}

}  // namespace

TEST(SimSpecUnits, EveryRowSitsAtItsIdAndHasALabelAndAFormat)
{
    // Each row's id must equal its position, because FindSimSpecUnitFormat and direct indexing
    // must give the same format.
    for (int i = 0; i < SIMSPEC_NUM_UNITS; ++i) {
        EXPECT_EQ(g_SimSpecUnits[i].id, i);
        ASSERT_NE(g_SimSpecUnits[i].label, nullptr);
        ASSERT_NE(g_SimSpecUnits[i].format, nullptr);
        EXPECT_STREQ(FindSimSpecUnitFormat(i), g_SimSpecUnits[i].format);
    }
    // An id with no row, whether negative or past the rows, gives null rather than a format read
    // from outside the table.
    EXPECT_EQ(FindSimSpecUnitFormat(43), nullptr);
    EXPECT_EQ(FindSimSpecUnitFormat(-1), nullptr);

    struct Row {
        int id;
        const char* label;
        const char* format;
    };
    // These spot rows pin the exact label and printf format text. Rows 0 and 4 carry a single
    // blank as their label, so a plain number still gets a unit field when shown.
    const Row rows[] = {{0, " ", "%.2f"},         {4, " ", "%.3f"},    {6, "in", "%.3f"},    {13, "ci", "%.1f"},
                        {16, "rpm", "%.0f"},      {27, "lbs", "%.0f"}, {28, "lbs", "%.2f"},  {31, "sqm", "%.3f"},
                        {35, "deg/secs", "%.1f"}, {40, "f", "%.1f"},   {42, "kg/mm", "%.1f"}};
    for (const Row& row : rows) {
        EXPECT_STREQ(g_SimSpecUnits[row.id].label, row.label) << row.id;
        EXPECT_STREQ(g_SimSpecUnits[row.id].format, row.format) << row.id;
    }
}

TEST(SimSpecFloat, TypedTextIsReadAsTheCLibraryReadsANumberButZeroMustBeTypedAsOne)
{
    struct Case {
        std::string text;
        bool accepted;
        float value;
    };
    // The cases pin three limits. Several ways of typing zero are refused while "0", "0.0" and
    // "-0" are accepted. Non-finite text and 1e39, which is past float range, are refused. Text of
    // 100 characters is read but text of 101 is not.
    const Case cases[] = {
        {"12", true, 12.0f},
        {"12abc", true, 12.0f},
        {" 5", true, 5.0f},
        {"+5", true, 5.0f},
        {"-2.5", true, -2.5f},
        {"0", true, 0.0f},
        {"0.0", true, 0.0f},
        {"-0", true, 0.0f},
        {"-", true, 0.0f},
        {".", true, 0.0f},
        {"--", true, 0.0f},
        {"", false, 0.0f},
        {"abc", false, 0.0f},
        {" 0", false, 0.0f},
        {"+0", false, 0.0f},
        {"0e5", false, 0.0f},
        {"nan", false, 0.0f},
        {"inf", false, 0.0f},
        {"1e39", false, 0.0f},
        {std::string(100, '0'), true, 0.0f},
        {std::string(101, '0'), false, 0.0f},
    };
    for (const Case& c : cases) {
        // Preset to 99 so that a refused text is seen to leave the output untouched; the next
        // check expects 99 exactly then.
        float value = 99.0f;
        EXPECT_EQ(CSimSpecFloat::ParseValue(c.text.c_str(), &value) != FALSE, c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(value, c.accepted ? c.value : 99.0f) << c.text;
    }
}

TEST(SimSpecFloat, SetFromTextTestsTheRangeAndStoresUnlessOnlyTesting)
{
    // Range 0 to 359 degrees: 360 is one past the maximum and -1 one below the minimum. Neither
    // refused text, nor the unreadable one, makes the parameter set.
    CSimSpecFloat param("Wind Direction", UNIT_DEG, 0.0f, 359.0f, UNIT_DEG, 1.0f);
    EXPECT_FALSE(param.SetFromText("360", FALSE));
    EXPECT_FALSE(param.SetFromText("-1", FALSE));
    EXPECT_FALSE(param.SetFromText("abc", FALSE));
    EXPECT_FALSE(param.IsValid());

    // TRUE means test only. The text is judged acceptable, but nothing is stored: the parameter
    // stays unset and reads 0.
    EXPECT_TRUE(param.SetFromText("90", TRUE));
    EXPECT_FALSE(param.IsValid());
    EXPECT_EQ(param.GetValue(), 0.0f);

    EXPECT_TRUE(param.SetFromText("90", FALSE));
    EXPECT_TRUE(param.IsValid());
    EXPECT_EQ(param.GetValue(), 90.0f);
    // A refused text leaves the earlier stored 90 in place, rather than clearing it or storing a
    // clamped value.
    EXPECT_FALSE(param.SetFromText("400", FALSE));
    EXPECT_EQ(param.GetValue(), 90.0f);

    // Within the tolerance above the maximum: stored as typed, not clamped, and still valid.
    CSimSpecFloat share("Converter Slippage Share", UNIT_NUMBER, 0.0f, 1.0f, UNIT_NUMBER, 1.0f);
    // 1.000005 lies within the tolerance above the maximum of 1, while 1.00002 lies outside it.
    // The accepted value keeps its excess instead of being cut to 1.
    EXPECT_TRUE(share.SetFromText("1.000005", FALSE));
    EXPECT_GT(share.GetValue(), 1.0f);
    EXPECT_TRUE(share.IsValid());
    EXPECT_FALSE(share.SetFromText("1.00002", FALSE));
}

TEST(SimSpecFloat, SetFromTextRoundedRoundsBeforeTheRangeTest)
{
    CSimSpecFloat param("Zone Limit", UNIT_NUMBER, 0.0f, 10.0f, UNIT_NUMBER, 1.0f);
    // Rounding to two decimals comes first: 2.345 becomes 2.35, 10.004 becomes 10.00, which is in
    // range, and 10.005 becomes 10.01, which is over the maximum of 10.
    EXPECT_TRUE(param.SetFromTextRounded("2.345", 2));
    EXPECT_FLOAT_EQ(param.GetValue(), 2.35f);
    EXPECT_TRUE(param.SetFromTextRounded("10.004", 2));  // rounds to the maximum
    EXPECT_FLOAT_EQ(param.GetValue(), 10.0f);
    EXPECT_FALSE(param.SetFromTextRounded("10.005", 2));  // rounds beyond it
    EXPECT_FALSE(param.SetFromTextRounded("x", 2));
    // Neither the rounded-out value nor the unreadable "x" changed the stored 10.
    EXPECT_FLOAT_EQ(param.GetValue(), 10.0f);
}

TEST(SimSpecFloat, UnitSwitchingConvertsByTheParametersFactor)
{
    struct Case {
        CSimSpecFloat param;
        float englishValue;
        std::string english;
        std::string metric;
    };
    // The metric text uses the metric unit's own format. For example, 10 sqft times 0.09290304 is
    // 0.929 sqm at three decimals, and 5000 ft times 0.3048 is 1524.00 m.
    Case cases[] = {
        {CSimSpecFloat("Vehicle Frontal Area", UNIT_SQFT, 1.0f, 99.0f, UNIT_SQM, 0.09290304f), 10.0f, "10.0 sqft",
         "0.929 sqm"},
        {Weight(), 3000.0f, "3000 lbs", "1360.8 kg"},  // 3000 x 0.45359 = 1360.77
        {Track(), 60.0f, "60.000 in", "1524.00 mm"},   // 60 x 25.4
        {CSimSpecFloat("Elevation above Sea Level", UNIT_FT, -2000.0f, 30000.0f, UNIT_M, 0.3048f), 5000.0f, "5000.0 ft",
         "1524.00 m"},
        {CSimSpecFloat("Spring Rate", UNIT_LB_PER_IN, 0.0f, 9999.0f, UNIT_KG_PER_MM, 0.01785491f), 200.0f,
         "200.0 lb/in", "3.6 kg/mm"},  // 200 x 0.01785491 = 3.571
        {CSimSpecFloat("Engine RPM", UNIT_RPM, 1.0f, 14500.0f, UNIT_RPM, 1.0f), 6500.0f, "6500 rpm", "6500 rpm"},
    };
    for (Case& c : cases) {
        c.param.SetValue(c.englishValue);
        EXPECT_EQ(WithUnits(c.param), c.english);
        // FALSE switches to metric units: the value is multiplied by the factor and the metric
        // label and format take over.
        c.param.SetUnits(FALSE);
        EXPECT_EQ(WithUnits(c.param), c.metric);
        EXPECT_TRUE(c.param.IsValid());
        c.param.SetUnits(TRUE);
        // Switching back divides by the factor. Float multiply-then-divide may not return the
        // exact start value, so one part in a million is allowed.
        EXPECT_NEAR(c.param.GetValue(), c.englishValue, c.englishValue * 1e-6f);
        EXPECT_EQ(WithUnits(c.param), c.english);
    }
}

TEST(SimSpecFloat, ParameterWithOneUnitNeverConverts)
{
    // The factor of 2 is never applied, because the English and metric units are the same. The
    // value stays 3.5 and the unit stays UNIT_RATIO.
    CSimSpecFloat param("Gear Ratio", UNIT_RATIO, 0.5f, 9.99f, UNIT_RATIO, 2.0f);
    param.SetValue(3.5f);
    param.SetUnits(FALSE);
    EXPECT_EQ(param.GetValue(), 3.5f);
    EXPECT_EQ(param.GetUnit(), UNIT_RATIO);
    EXPECT_FALSE(param.IsInRange(10.0f));  // still the English limits
}

TEST(SimSpecFloat, BackToEnglishIsClampedToTheEnglishLimits)
{
    // Typed at the metric maximum plus the tolerance: divided back it lies above 96 in.
    CSimSpecFloat param = Track();
    param.SetUnits(FALSE);
    // 2438.40001 mm lies within the tolerance above the metric maximum of 96 x 25.4 = 2438.4.
    // Divided by 25.4 it would come out a little over 96.
    ASSERT_TRUE(param.SetFromText("2438.40001", FALSE));
    param.SetUnits(TRUE);
    EXPECT_EQ(param.GetValue(), 96.0f);
    EXPECT_TRUE(param.IsValid());

    // A metric value converted from English units is not clamped.
    param.SetValue(36.0f);
    param.SetUnits(FALSE);
    // 36 in times 25.4 is 914.4 mm, the metric minimum. The check allows only float rounding, so
    // no clamp moved the value.
    EXPECT_FLOAT_EQ(param.GetValue(), 914.4f);
}

TEST(SimSpecFloat, ValueJustAboveTheEnglishMaximumStaysValidInMetricUnits)
{
    // 1.000009 is inside the tolerance; times 25.4 it would be 0.00023 beyond the metric maximum.
    CSimSpecFloat param("Bump Travel", UNIT_IN, 0.0f, 1.0f, UNIT_MM, 25.4f);
    ASSERT_TRUE(param.SetFromText("1.000009", FALSE));
    param.SetUnits(FALSE);
    EXPECT_TRUE(param.IsValid());
    // 1.000009 x 25.4 is about 25.40023, which is further from 25.4 than EXPECT_FLOAT_EQ allows.
    // So this passes only because the metric value sits at the metric maximum of 25.4.
    EXPECT_FLOAT_EQ(param.GetValue(), 25.4f);
    CSimSpecFloat copy;
    copy = param;  // checks the invariants
    EXPECT_TRUE(copy.IsValid());
}

TEST(SimSpecFloat, SetValueInUnitsSwitchesFirst)
{
    CSimSpecFloat param = Weight();
    // The unit system is switched first and the number is then stored as given in that system, not
    // converted: 1000 is kept as 1000 kg.
    param.SetValueInUnits(1000.0f, FALSE);
    EXPECT_EQ(param.GetUnit(), UNIT_KG);
    EXPECT_EQ(param.GetValue(), 1000.0f);
    param.SetValueInUnits(2500.0f, TRUE);
    EXPECT_EQ(param.GetUnit(), UNIT_LBS);
    EXPECT_EQ(param.GetValue(), 2500.0f);
}

TEST(SimSpecFloat, StepValueStopsAtTheLimitInTheDirectionOfTheStep)
{
    struct Case {
        float start;
        float delta;
        float expected;
    };
    // Each start and delta pair is traced against the 0 to 10 range. For example, 9 + 2 stops at
    // 10, 1 - 2 stops at 0, and 10 + 0.5 stays at 10. The result is always valid.
    const Case cases[] = {{5, 2, 7}, {9, 2, 10}, {1, -2, 0}, {10, 0.5f, 10}, {0, -0.5f, 0}, {4, -4, 0}};
    for (const Case& c : cases) {
        CSimSpecFloat param("View Scale", UNIT_FACTOR, 0.0f, 10.0f, UNIT_FACTOR, 1.0f);
        param.SetValue(c.start);
        param.StepValue(c.delta);
        EXPECT_EQ(param.GetValue(), c.expected) << c.start << " + " << c.delta;
        EXPECT_TRUE(param.IsValid());
    }
    // In metric units the metric limits hold.
    CSimSpecFloat track = Track();
    track.SetValueInUnits(2400.0f, FALSE);
    // 2400 mm + 100 would be 2500. That is cut to the metric maximum 96 x 25.4 = 2438.4, not to
    // the English 96.
    track.StepValue(100.0f);
    EXPECT_FLOAT_EQ(track.GetValue(), 2438.4f);
}

TEST(SimSpecFloat, SetUpAndSetRangeRedefineTheParameter)
{
    CSimSpecFloat wing;
    EXPECT_STREQ(wing.GetName(), "Default");
    wing.SetValue(0.5f);
    // SetUp replaces the name, units, limits and factor. The earlier 0.5 lies below the new
    // minimum of 24, so the value becomes 24 and the parameter counts as set.
    wing.SetUp("Wing Length", UNIT_IN, 24.0f, 96.0f, UNIT_CM, 2.54f);
    EXPECT_STREQ(wing.GetName(), "Wing Length");
    EXPECT_TRUE(wing.IsValid());  // set, at its new English minimum
    EXPECT_EQ(wing.GetValue(), 24.0f);
    EXPECT_EQ(wing.GetUnit(), UNIT_IN);

    wing.SetValue(50.0f);
    // The value 50 already lies inside 40 to 60, so SetRange keeps it and returns TRUE.
    EXPECT_TRUE(wing.SetRange(40.0f, 60.0f));
    EXPECT_EQ(wing.GetValue(), 50.0f);
    EXPECT_TRUE(wing.IsValid());
    // The value 50 lies below the new range 60 to 70. It is moved to the new minimum of 60,
    // SetRange returns FALSE, and the parameter is left unset.
    EXPECT_FALSE(wing.SetRange(60.0f, 70.0f));
    EXPECT_EQ(wing.GetValue(), 60.0f);
    EXPECT_FALSE(wing.IsValid());
    wing.SetUnits(FALSE);
    // The new range also holds in metric units: 60 x 2.54 = 152.4 cm is the minimum and 70 x 2.54
    // = 177.8 cm the maximum.
    EXPECT_FALSE(wing.IsInRange(60.0f * 2.54f - 0.01f));
    EXPECT_TRUE(wing.IsInRange(70.0f * 2.54f));
}

TEST(SimSpecFloat, DisplayTextAndPromptFollowTheCurrentUnit)
{
    CSimSpecFloat weight = Weight();
    EXPECT_EQ(Formatted(weight), "***");
    EXPECT_EQ(WithUnits(weight), "*** lbs");
    // The limits in the prompt use the current unit's format, here "%.0f" for lbs.
    EXPECT_EQ(Prompt(weight), "Enter Vehicle Weight Value Within Range: 100 to 99999 lbs");
    weight.SetUnits(FALSE);
    // 100 x 0.45359 = 45.359; 99999 x 0.45359 = 45358.55
    EXPECT_EQ(Prompt(weight), "Enter Vehicle Weight Value Within Range: 45.4 to 45358.5 kg");

    CSimSpecFloat elevation("Elevation above Sea Level", UNIT_FT, -2000.0f, 30000.0f, UNIT_M, 0.3048f);
    EXPECT_EQ(WithUnits(elevation), "*** ft");
    elevation.SetValue(-2000.0f);
    EXPECT_EQ(Formatted(elevation), "-2000.0");
    // Invalidate only hides the value. The text shows "***" again, but GetValue still returns
    // -2000.
    elevation.Invalidate();
    EXPECT_EQ(Formatted(elevation), "***");
    EXPECT_EQ(elevation.GetValue(), -2000.0f);

    CSimSpecFloat ratio("First Gear Ratio", UNIT_RATIO, 0.5f, 9.99f, UNIT_RATIO, 1.0f);
    ratio.SetValue(3.5f);
    EXPECT_EQ(WithUnits(ratio), "3.50  ");  // plain numbers carry a blank label
}

TEST(SimSpecFloat, CopyKeepsTheUnitAndLimits)
{
    CSimSpecFloat track = Track();
    track.SetValueInUnits(1000.0f, FALSE);
    CSimSpecFloat copy(track);
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.GetUnit(), UNIT_MM);
    EXPECT_EQ(WithUnits(copy), "1000.00 mm");
    copy.SetUnits(TRUE);
    // Switching the copy back to inches gives 1000 / 25.4 = 39.370, in the three-decimal format
    // for inches.
    EXPECT_EQ(WithUnits(copy), "39.370 in");  // 1000 / 25.4
}

TEST(SimSpecInt, TypedTextUsesTheIntegerReadingOfTheCLibrary)
{
    struct Case {
        int min, max;
        const char* text;
        bool accepted;
        int value;
    };
    // These cases follow the C integer reading: leading blanks are skipped and trailing letters
    // ignored, so " 4" gives 4 and "5x" gives 5. Unreadable text reads as 0, which is accepted
    // only where 0 is in range. A number past int range is refused.
    const Case cases[] = {
        {1, 6, "3", true, 3},    {1, 6, " 4", true, 4},
        {1, 6, "5x", true, 5},   {1, 6, "7", false, 0},
        {1, 6, "0", false, 0},   {1, 6, "", false, 0},
        {1, 6, "abc", false, 0}, {0, 6, "abc", true, 0},
        {-5, 5, "-5", true, -5}, {0, 100, "99999999999", false, 0},
    };
    for (const Case& c : cases) {
        CSimSpecInt param("Number of Transmission Gears", c.min, c.max);
        EXPECT_EQ(param.SetFromText(c.text, FALSE) != FALSE, c.accepted) << c.text;
        EXPECT_EQ(param.IsValid() != FALSE, c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(param.GetValue(), c.value) << c.text;
        }
    }
    CSimSpecInt param("Number of Transmission Gears", 1, 6);
    // Test only: the text is accepted but not stored. The unset integer shows "***" with no label,
    // since an integer parameter has no unit.
    EXPECT_TRUE(param.SetFromText("2", TRUE));
    EXPECT_FALSE(param.IsValid());
    EXPECT_EQ(WithUnits(param), "***");
    EXPECT_EQ(Prompt(param), "Enter Number of Transmission Gears Value Within Range: 1 to 6");
    param.SetValue(6);
    EXPECT_EQ(WithUnits(param), "6");
}

TEST(SimSpecChoice, EntriesAreSelectedByNumberAndTypedTextBecomesTheLastEntry)
{
    CSimSpecChoice engine("Engine Type", 1, 26);
    // A choice that was never set reports its lowest index, here 1.
    EXPECT_EQ(engine.GetIndex(), 1);
    EXPECT_EQ(Formatted(engine), "***");
    EXPECT_EQ(Prompt(engine), "Select or Enter Engine Type");

    EXPECT_TRUE(engine.SetValue(3, "Small Block", TRUE));
    EXPECT_FALSE(engine.IsValid());
    EXPECT_TRUE(engine.SetValue(3, "Small Block", FALSE));
    EXPECT_EQ(engine.GetIndex(), 3);
    EXPECT_EQ(WithUnits(engine), "Small Block");

    // Refused values are: an index outside 1 to 26, empty text, text of two lines, and "***",
    // which is how an unset choice is written. None of them changes the stored index 3.
    EXPECT_FALSE(engine.SetValue(27, "Too Far", FALSE));
    EXPECT_FALSE(engine.SetValue(0, "Too Low", FALSE));
    EXPECT_FALSE(engine.SetValue(4, "", FALSE));
    EXPECT_FALSE(engine.SetValue(4, "two\nlines", FALSE));
    EXPECT_FALSE(engine.SetValue(4, "***", FALSE));
    EXPECT_EQ(engine.GetIndex(), 3);

    // Typed text is stored as the last entry, at the top index of 26.
    EXPECT_TRUE(engine.SetFromText("My Own V8", FALSE));
    EXPECT_EQ(engine.GetIndex(), 26);
    EXPECT_STREQ(engine.GetText(), "My Own V8");
    EXPECT_FALSE(engine.SetFromText("", FALSE));
}

// A one-line text is read back without the blanks that end its line: a typed choice or path is stored
// without them, so that what is kept is what a document reopens with. Blanks alone are no text.
TEST(SimSpecTexts, TypedOneLineTextsAreKeptAsTheirLineReadsBack)
{
    struct Case {
        const char* typed;
        const char* kept;  // null: refused
    };
    // Trailing blanks, tabs, CR and LF, and the trailing \x0B are all dropped. Leading blanks and
    // the inner tab and \x01 are kept. Text made only of blanks is refused, as is text with an
    // inner line break.
    const Case cases[] = {
        {"My Own V8 \t", "My Own V8"},
        {" My Own V8", " My Own V8"},
        {"My Own V8\r\n", "My Own V8"},
        {"My\tOwn\x01V8\x0B", "My\tOwn\x01V8"},
        {" \t\r\n", nullptr},
        {"My Own\nV8", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CSimSpecChoice engine("Engine Type", 1, 26);
        CSimSpecFileName file("Track File");
        // A choice and a file name apply the same rule to the same typed text.
        EXPECT_EQ(engine.SetFromText(c.typed, FALSE), c.kept != nullptr);
        EXPECT_EQ(file.SetFromText(c.typed, FALSE), c.kept != nullptr);
        if (!c.kept)
            continue;
        EXPECT_STREQ(engine.GetText(), c.kept);
        EXPECT_STREQ(file.GetPath(), c.kept);
        CSimSpecChoice engineBack("Engine Type", 1, 26);
        CSimSpecFileName fileBack("Track File");
        // Both parameters go through one file, so each reader has to stop exactly at the end of
        // its own lines for the next one to read correctly.
        WriteThenRead(
            [&](FILE* f) {
                engine.Write(f);
                file.Write(f);
            },
            [&](FILE* f) {
                engineBack.Read(f);
                fileBack.Read(f);
            });
        EXPECT_STREQ(engineBack.GetText(), c.kept);
        // A typed choice read back from the file lands at the top index again.
        EXPECT_EQ(engineBack.GetIndex(), 26);
        EXPECT_STREQ(fileBack.GetPath(), c.kept);
    }
}

TEST(SimSpecTexts, FileNamesAndNotesNeedText)
{
    CSimSpecFileName file("Track File");
    EXPECT_FALSE(file.SetFromText("", FALSE));
    EXPECT_FALSE(file.SetFromText("a\nb", FALSE));
    EXPECT_EQ(Formatted(file), "***");
    EXPECT_EQ(Prompt(file), "Open or Save Track File");
    // Backslashes in a path are stored and shown as typed, with no escaping.
    EXPECT_TRUE(file.SetFromText("C:\\Tracks\\Oval.tk", FALSE));
    EXPECT_EQ(WithUnits(file), "C:\\Tracks\\Oval.tk");
    EXPECT_FALSE(file.IsMultiLine());

    CSimSpecNotes notes("Notes");
    EXPECT_TRUE(notes.IsMultiLine());
    EXPECT_EQ(Prompt(notes), "Enter or Modify Notes Text");
    EXPECT_FALSE(notes.SetFromText("", FALSE));
    // Notes accept an inner line break. With TRUE the text is only tested and stays unstored.
    EXPECT_TRUE(notes.SetFromText("line 1\nline 2", TRUE));
    EXPECT_FALSE(notes.IsValid());
    EXPECT_TRUE(notes.SetFromText("line 1\nline 2", FALSE));
    EXPECT_EQ(Formatted(notes), "line 1\nline 2");
}

// --- text forms ---

TEST(SimSpecTextForm, FloatsReadBackInBothUnitSystemsAndAtTheirLimits)
{
    struct Case {
        CSimSpecFloat (*make)();
        BOOL english;
        float value;
        bool valid;
        const char* written;
    };
    // The written form is a set flag and the value printed by "%f" with six decimals. 914.399963
    // is how the float 36 x 25.4 prints. An unknown value is written with flag 0 and keeps its
    // number.
    const Case cases[] = {
        {Track, TRUE, 36.0f, true, "1 36.000000\n"},
        {Track, TRUE, 96.0f, true, "1 96.000000\n"},
        {Track, FALSE, 36.0f * 25.4f, true, "1 914.399963\n"},
        {Track, FALSE, 96.0f * 25.4f, true, "1 2438.399902\n"},
        {Weight, TRUE, 99999.0f, true, "1 99999.000000\n"},
        {Weight, FALSE, 100.0f * 0.45359f, true, "1 45.359001\n"},
        {LiftCoefficient, TRUE, -4.0f, true, "1 -4.000000\n"},
        {LiftCoefficient, FALSE, 0.99f, true, "1 0.990000\n"},
        {Temperature, TRUE, 55.5f, false, "0 55.500000\n"},
    };
    for (const Case& c : cases) {
        CSimSpecFloat param = c.make();
        // Units are set before the value, so SetValue stores the number in that system without
        // converting it.
        param.SetUnits(c.english);
        param.SetValue(c.value);
        if (!c.valid)
            param.Invalidate();
        CSimSpecFloat back = c.make();
        // The written line carries no unit, so the reading parameter is put into the same unit
        // system before it reads.
        back.SetUnits(c.english);
        std::string written = WriteThenRead([&](FILE* f) { param.Write(f); }, [&](FILE* f) { back.Read(f); });
        EXPECT_EQ(written, c.written) << param.GetName();
        EXPECT_FLOAT_EQ(back.GetValue(), c.value) << param.GetName();
        EXPECT_EQ(back.IsValid() != FALSE, c.valid) << param.GetName();
        EXPECT_EQ(WithUnits(back), WithUnits(param));
    }
}

TEST(SimSpecTextForm, UnknownFloatKeepsItsNumberAndWritesItAgain)
{
    CSimSpecFloat temperature = Temperature();
    TextFormFile file;
    temperature.SetValue(20.0f);
    // Flag 0 makes the parameter unknown, but the number 55.5 still replaces the earlier 20 and is
    // written back out unchanged.
    temperature.Read(file.WithBytes("0 55.5\n"));
    EXPECT_FALSE(temperature.IsValid());
    EXPECT_EQ(temperature.GetValue(), 55.5f);
    temperature.Write(file.ForWriting());
    EXPECT_EQ(file.Contents(), "0 55.500000\n");
}

TEST(SimSpecTextForm, IntegersReadBackAtTheirLimits)
{
    for (int value : {1, 6}) {
        CSimSpecInt gears("Number of Transmission Gears", 1, 6);
        gears.SetValue(value);
        CSimSpecInt back("Number of Transmission Gears", 1, 6);
        std::string written = WriteThenRead([&](FILE* f) { gears.Write(f); }, [&](FILE* f) { back.Read(f); });
        // An integer is written as the bare number and a newline, with no set flag, unlike a
        // float.
        EXPECT_EQ(written, std::to_string(value) + "\n");
        EXPECT_EQ(back.GetValue(), value);
        EXPECT_TRUE(back.IsValid());
    }
}

TEST(SimSpecTextForm, ChoiceTextsOfAnyLengthReadBack)
{
    // Lengths of 79, 80 and over 300 characters show that the text is not cut short at some line
    // length. Leading blanks and leading digits must also come back as text.
    const std::string texts[] = {"Rear",
                                 std::string(79, 'x'),
                                 std::string(80, 'y'),
                                 "A torque converter named " + std::string(300, 'z'),
                                 "  leading blanks",
                                 "12 starts with digits"};
    for (const std::string& text : texts) {
        CSimSpecChoice coupling("Transmission Coupling Type", 1, 5);
        ASSERT_TRUE(coupling.SetValue(5, text.c_str(), FALSE));
        CSimSpecChoice back("Transmission Coupling Type", 1, 5);
        std::string written = WriteThenRead([&](FILE* f) { coupling.Write(f); }, [&](FILE* f) { back.Read(f); });
        // A choice is written as two lines: the text, then the index.
        EXPECT_EQ(written, text + "\n5\n");
        EXPECT_STREQ(back.GetText(), text.c_str());
        EXPECT_EQ(back.GetIndex(), 5);
        EXPECT_TRUE(back.IsValid());
    }
}

TEST(SimSpecTextForm, ChoiceNeverSetIsWrittenAsUnknownAndReadsBackUnknown)
{
    CSimSpecChoice drive("Drive Type", 1, 2);
    CSimSpecChoice back("Drive Type", 1, 2);
    back.SetValue(2, "Front", FALSE);
    std::string written = WriteThenRead([&](FILE* f) { drive.Write(f); }, [&](FILE* f) { back.Read(f); });
    // A choice that was never set is written as "***" and its lowest index. Reading that over
    // "Front" at index 2 makes the target unknown again, at index 1.
    EXPECT_EQ(written, "***\n1\n");
    EXPECT_FALSE(back.IsValid());
    EXPECT_EQ(Formatted(back), "***");
    EXPECT_EQ(back.GetIndex(), 1);

    // Trailing blanks of a stored line are not part of the text.
    TextFormFile file;
    // The blanks and tab at the end of the stored line are dropped on reading, as when the text is
    // typed.
    back.Read(file.WithBytes("Rear  \t\n2\n"));
    EXPECT_STREQ(back.GetText(), "Rear");
    EXPECT_EQ(back.GetIndex(), 2);
}

TEST(SimSpecTextForm, FileNamesReadBackWholeAndUnsetOnesStayUnset)
{
    const std::string path = "  C:\\Corvane\\" + std::string(200, 'd') + "\\Oval.tk";
    CSimSpecFileName name("Track File");
    ASSERT_TRUE(name.SetFromText(path.c_str(), FALSE));
    CSimSpecFileName back("Track File");
    std::string written = WriteThenRead([&](FILE* f) { name.Write(f); }, [&](FILE* f) { back.Read(f); });
    // A file name is written as a flag line and then the path on its own line. Leading blanks and
    // a path over 200 characters both come back whole.
    EXPECT_EQ(written, "1\n" + path + "\n");
    EXPECT_STREQ(back.GetPath(), path.c_str());
    EXPECT_TRUE(back.IsValid());

    CSimSpecFileName unset("Track File");
    written = WriteThenRead([&](FILE* f) { unset.Write(f); }, [&](FILE* f) { back.Read(f); });
    // An unset name is written with flag 0 and "***", and reading it clears the target's earlier
    // valid path.
    EXPECT_EQ(written, "0\n***\n");
    EXPECT_FALSE(back.IsValid());
}

TEST(SimSpecTextForm, NotesReadBackUnchangedWhateverTheyBeginWith)
{
    const std::string texts[] = {"plain",
                                 "  indented first line",
                                 "\n\nafter two empty lines",
                                 "\t tab and blank\n  second\n",
                                 "ends with blanks   ",
                                 "\n"};
    for (const std::string& text : texts) {
        CSimSpecNotes notes("Notes");
        ASSERT_TRUE(notes.SetFromText(text.c_str(), FALSE));
        CSimSpecNotes back("Notes");
        std::string written = WriteThenRead([&](FILE* f) { notes.Write(f); }, [&](FILE* f) { back.Read(f); });
        // Notes are written as the flag and text length, then the text and a newline. For "plain"
        // that is "1 5\nplain\n". The length is what lets leading blanks and inner or trailing
        // newlines come back exact.
        EXPECT_EQ(written, "1 " + std::to_string(text.size()) + "\n" + text + "\n");
        EXPECT_STREQ(back.GetText(), text.c_str());
        EXPECT_TRUE(back.IsValid());
    }
    CSimSpecNotes unset("Notes");
    CSimSpecNotes back("Notes");
    back.SetFromText("old", FALSE);
    std::string written = WriteThenRead([&](FILE* f) { unset.Write(f); }, [&](FILE* f) { back.Read(f); });
    // Unset notes are written with the length 3 of "***". Reading them makes the old text "old"
    // unknown.
    EXPECT_EQ(written, "0 3\n***\n");
    EXPECT_FALSE(back.IsValid());
}

TEST(SimSpecTextForm, ABlockOfMixedParametersReadsBackInOrder)
{
    CSimSpecFloat track = Track();
    track.SetValue(60.0f);
    CSimSpecNotes notes("Notes");
    notes.SetFromText("\n  set-up for the wet\n", FALSE);
    CSimSpecChoice drive("Drive Type", 1, 2);
    drive.SetValue(2, " Front", FALSE);
    CSimSpecInt gears("Number of Transmission Gears", 1, 6);
    gears.SetValue(4);
    CSimSpecFileName name("Track File");
    name.SetFromText(" Oval.tk", FALSE);

    CSimSpecFloat track2 = Track();
    CSimSpecNotes notes2("Notes");
    CSimSpecChoice drive2("Drive Type", 1, 2);
    CSimSpecInt gears2("Number of Transmission Gears", 1, 6);
    CSimSpecFileName name2("Track File");
    // Each reader takes only its own lines. Putting a second track value after notes that begin
    // and end with a newline checks that no reader takes too few or too many.
    WriteThenRead(
        [&](FILE* f) {
            track.Write(f);
            notes.Write(f);
            drive.Write(f);
            gears.Write(f);
            name.Write(f);
            track.Write(f);
        },
        [&](FILE* f) {
            track2.Read(f);
            notes2.Read(f);
            drive2.Read(f);
            gears2.Read(f);
            name2.Read(f);
            track2.Read(f);
        });
    EXPECT_EQ(track2.GetValue(), 60.0f);
    EXPECT_STREQ(notes2.GetText(), "\n  set-up for the wet\n");
    EXPECT_STREQ(drive2.GetText(), " Front");
    EXPECT_EQ(gears2.GetValue(), 4);
    EXPECT_STREQ(name2.GetPath(), " Oval.tk");
}

TEST(SimSpecTextForm, FileWithDosLineEndsReadsInEitherBuild)
{
    // As the Windows build writes it in text mode, read here without knowing that.
    TextFormFile file;
    // The length 5 of the notes counts "ab\ncd". So the CR before each LF is dropped before the
    // text is measured and stored. The file name "0" line and "***" line read back as unset.
    FILE* in = file.WithBytes("1 60.000000\r\n1 5\r\nab\r\ncd\r\nFront\r\n2\r\n0\r\n***\r\n");
    CSimSpecFloat track = Track();
    CSimSpecNotes notes("Notes");
    CSimSpecChoice drive("Drive Type", 1, 2);
    CSimSpecFileName name("Track File");
    track.Read(in);
    notes.Read(in);
    drive.Read(in);
    name.Read(in);
    EXPECT_EQ(track.GetValue(), 60.0f);
    EXPECT_STREQ(notes.GetText(), "ab\ncd");
    EXPECT_STREQ(drive.GetText(), "Front");
    EXPECT_FALSE(name.IsValid());
}

TEST(SimSpecTextForm, MalformedTextsGiveTheReadersCodes)
{
    auto readFloat = [](FILE* f) {
        CSimSpecFloat param("Humidity", UNIT_PERCENT, 0.0f, 100.0f, UNIT_PERCENT, 1.0f);
        param.Read(f);
    };
    auto readInt = [](FILE* f) {
        CSimSpecInt param("Number of Transmission Gears", 1, 6);
        param.Read(f);
    };
    auto readChoice = [](FILE* f) {
        CSimSpecChoice param("Drive Type", 1, 2);
        param.Read(f);
    };
    auto readName = [](FILE* f) {
        CSimSpecFileName param("Track File");
        param.Read(f);
    };
    auto readNotes = [](FILE* f) {
        CSimSpecNotes param("Notes");
        param.Read(f);
    };
    // ReadErrorOf gives the code a reader fails with, or 0 when it reads. Missing or unreadable
    // text, including a flag with no number, gives kErrorFileRead. A readable number outside 0 to
    // 100 gives kErrorFileValue, even when its flag is 0.
    EXPECT_EQ(ReadErrorOf("", readFloat), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("abc\n", readFloat), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("1\n", readFloat), kErrorFileRead);  // the flag alone
    EXPECT_EQ(ReadErrorOf("1 x\n", readFloat), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("1 100.5\n", readFloat), kErrorFileValue);
    EXPECT_EQ(ReadErrorOf("0 -1\n", readFloat), kErrorFileValue);
    // 100.000001 lies within the tolerance above the maximum, so it is read without error.
    EXPECT_EQ(ReadErrorOf("1 100.000001\n", readFloat), 0);

    EXPECT_EQ(ReadErrorOf("", readInt), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("x\n", readInt), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("7\n", readInt), kErrorFileValue);
    EXPECT_EQ(ReadErrorOf("0\n", readInt), kErrorFileValue);

    EXPECT_EQ(ReadErrorOf("", readChoice), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("Rear\n", readChoice), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("Rear\nx\n", readChoice), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("Rear\n3\n", readChoice), kErrorFileValue);
    // The index is checked against the choice's range, 1 to 2, whether or not the text is the
    // unknown mark.
    EXPECT_EQ(ReadErrorOf("***\n0\n", readChoice), kErrorFileValue);

    EXPECT_EQ(ReadErrorOf("", readName), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("x\n", readName), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("1\n", readName), kErrorFileRead);

    EXPECT_EQ(ReadErrorOf("", readNotes), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("1\n", readNotes), kErrorFileRead);
    // A negative length, a text shorter than its stated length, and a text longer than its stated
    // length are all read errors. Only an exact match reads.
    EXPECT_EQ(ReadErrorOf("1 -1\n\n", readNotes), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("1 10\nshort\n", readNotes), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("1 3\nlonger\n", readNotes), kErrorFileRead);
    EXPECT_EQ(ReadErrorOf("1 3\nabc\n", readNotes), 0);
}

TEST(SimSpecTextForm, ValueOutOfRangeLeavesTheParameterAsItWas)
{
    CSimSpecFloat humidity("Humidity", UNIT_PERCENT, 0.0f, 100.0f, UNIT_PERCENT, 1.0f);
    humidity.SetValue(40.0f);
    TextFormFile file;
    // The out-of-range value throws before anything is stored. The value stays 40 and the
    // parameter stays set.
    EXPECT_THROW(humidity.Read(file.WithBytes("1 250\n")), ErrorCode);
    EXPECT_EQ(humidity.GetValue(), 40.0f);
    EXPECT_TRUE(humidity.IsValid());
}

TEST(SimSpecTextForm, FailedOutputThrowsTheWriteCode)
{
    CSimSpecFloat track = Track();
    CSimSpecInt gears("Number of Transmission Gears", 1, 6);
    CSimSpecChoice drive("Drive Type", 1, 2);
    CSimSpecFileName name("Track File");
    CSimSpecNotes notes("Notes");
    const CSimSpec* params[] = {&track, &gears, &drive, &name, &notes};
    for (const CSimSpec* param : params) {
        TextFormFile file;
        // A stream opened only for reading makes every parameter type's Write fail, and each one
        // throws kErrorFileWrite.
        FILE* readOnly = file.WithBytes("");
        try {
            param->Write(readOnly);
            ADD_FAILURE() << param->GetName() << " wrote to a read-only stream";
        } catch (ErrorCode code) {
            EXPECT_EQ(code, kErrorFileWrite) << param->GetName();
        }
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(SimSpecDeathTest, BrokenPreconditionsEndTheProgramWithTheSourceFile)
{
    // The "threadsafe" style runs the dying statement in a freshly started copy of the test
    // program, not in a fork of the running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The parent sees only the low eight bits of an exit status, so the expected code is masked to
    // match.
    const int status = kAssertExitCode & 0xFF;
    // 97 lies past Track's English maximum of 96. The broken precondition ends the program, and
    // its message names the checking source file.
    EXPECT_EXIT(Track().SetValue(97.0f), testing::ExitedWithCode(status), "SimSpecFloat.cpp");
    EXPECT_EXIT(CSimSpecInt("Gears", 1, 6).SetValue(0), testing::ExitedWithCode(status), "SimSpec.cpp");
    EXPECT_EXIT(CSimSpecChoice("Drive Type", 0, 2), testing::ExitedWithCode(status), "SimSpecText.cpp");
    // Unit 99 has no row in the unit table, so construction ends the program.
    EXPECT_EXIT(CSimSpecFloat("Bad Unit", 99, 0.0f, 1.0f, 99, 1.0f), testing::ExitedWithCode(status),
                "SimSpecFloat.cpp");
    EXPECT_EXIT(CSimSpecNotes("Notes").SetFromText(nullptr, FALSE), testing::ExitedWithCode(status), "SimSpecText.cpp");
}
#endif
