// The setup sheet's decisions without a window: which values take input for a clutch or a
// converter and for a number of gears, the computed track values and wheel rates, the section checks,
// and the document's cross-check of in-place edits (driver values, redline, stall speed, gear ratios).
#include "DocumentFixtures.h"
#include "SpecSheet.h"

#include <functional>
#include <set>

namespace {

const int kCouplingConverter = 33381;  // the first torque converter preset (stall 1200 rpm)

// Every test starts from the Loudon document built from presets, with its message boxes captured
// by the recorder.
class SpecSheetTest : public ::testing::Test {
protected:
    void SetUp() override { BuildDocument(doc, kCrxLoudon); }

    // Copies the enable flags of all sheet editors into a vector that can be indexed after the
    // call returns.
    std::vector<bool> Enabled()
    {
        bool enabled[kSheetEditorCount];
        SheetEnabledEditors(doc, enabled);
        return std::vector<bool>(enabled, enabled + kSheetEditorCount);
    }

    // Declared before the document, so it is constructed before it and destroyed after it.
    MessageBoxRecorder boxes;
    CCorvaneDoc doc;
};

// Only the most recent box is searched; with no boxes recorded the phrase is never found.
bool Shows(const MessageBoxRecorder& recorder, const char* phrase)
{
    const auto shown = recorder.Boxes();
    return !shown.empty() && shown.back().text.find(phrase) != std::string::npos;
}

// Fragments matched inside the warning texts; the third includes the line break the warning has
// after its first word.
const char kWarning215[] = "Redline RPM value that refers";
const char kWarning208[] = "Redline Rpm that is too low";
const char kWarning210[] = "Stall\nRpm that is too high";

}  // namespace

// The four wheel-rate editors all point at the single m_WheelRate parameter, so they are excluded
// from the uniqueness check; every other editor must own its parameter.
TEST_F(SpecSheetTest, EveryValueOfTheSheetIsBoundToItsOwnParameterExceptTheFourWheelRates)
{
    std::set<const CSimSpec*> seen;
    std::set<int> ids;
    for (int i = 0; i < kSheetEditorCount; ++i) {
        const CSimSpec* param = &g_SheetEditors[i].parameter(doc);
        ids.insert(g_SheetEditors[i].controlId);
        // The wheel-rate editors are the four consecutive indices starting at
        // SHEET_ED_WHEEL_RATE_LF.
        const bool isWheelRate = i >= SHEET_ED_WHEEL_RATE_LF && i < SHEET_ED_WHEEL_RATE_LF + 4;
        EXPECT_EQ(isWheelRate, param == &doc.m_WheelRate) << i;
        if (!isWheelRate) {
            EXPECT_TRUE(seen.insert(param).second) << "value " << i << " shares its parameter";
        }
    }
    // As many distinct control ids as editors means no two editors share a control.
    EXPECT_EQ(static_cast<size_t>(kSheetEditorCount), ids.size());
    EXPECT_EQ(&doc.m_Transmission.m_StallSpeed, &g_SheetEditors[SHEET_ED_STALL].parameter(doc));
    EXPECT_EQ(&doc.m_Transmission.m_GearRatio[0], &g_SheetEditors[SHEET_ED_FIRST_GEAR].parameter(doc));
    EXPECT_EQ(&doc.m_ShiftTime, &g_SheetEditors[SHEET_ED_SHIFT_TIME].parameter(doc));
    EXPECT_EQ(&doc.m_TrackType, &g_SheetEditors[SHEET_ED_TRACK].parameter(doc));
    // The last editor holds the notes, the only multi-line parameter checked here.
    EXPECT_TRUE(g_SheetEditors[kSheetEditorCount - 1].parameter(doc).IsMultiLine());
}

TEST_F(SpecSheetTest, ComputedValuesAreDisplayOnlyAndCouplingDriveAndStyleAreChoiceOnly)
{
    const std::set<const CSimSpec*> displayOnly = {
        &doc.m_TrackLengthMiles, &doc.m_TrackLengthFeet, &doc.m_SegmentCount, &doc.m_WheelRate,
        &doc.m_PowerCurve.m_PeakPower, &doc.m_PowerCurve.m_PeakPowerRPM, &doc.m_PowerCurve.m_PeakTorque,
        &doc.m_PowerCurve.m_PeakTorqueRPM, &doc.m_Weather.m_Pressure};
    const std::set<const CSimSpec*> choiceOnly = {&doc.m_CouplingType, &doc.m_DriveType, &doc.m_DrivingStyle};
    for (const SheetEditorItem& item : g_SheetEditors) {
        const CSimSpec* param = &item.parameter(doc);
        // A parameter in the display set is read-only, one in the choice set takes only a
        // selection, and all the rest are free to edit.
        const int expected = displayOnly.count(param) ? SPEC_ACCESS_DISPLAY
                             : choiceOnly.count(param) ? SPEC_ACCESS_CHOICE
                                                      : SPEC_ACCESS_EDIT;
        EXPECT_EQ(expected, item.accessLevel) << param->GetName();
        // The number of gears only accepts whole numbers.
        if (param == &doc.m_Transmission.m_NumGears) {
            EXPECT_EQ(SPEC_VALUE_WHOLE, item.valueKind);
        }
    }
}

TEST_F(SpecSheetTest, TheClutchOpensTheShiftTimeAndAConverterItsThreeValues)
{
    struct Case {
        const char* what;
        std::function<void(CCorvaneDoc&)> setUp;
        bool converterOpen, shiftTimeOpen, noShiftTimeShown;
    } cases[] = {
        {"clutch", [](CCorvaneDoc&) {}, false, true, false},
        {"torque converter", [](CCorvaneDoc& d) { d.OnCouplingPreset(kCouplingConverter); }, true, false, true},
    };
    for (const Case& c : cases) {
        // A fresh document for each case, so the converter preset of one case does not carry into
        // the next.
        CCorvaneDoc d;
        BuildDocument(d, kCrxLoudon);
        c.setUp(d);
        bool enabled[kSheetEditorCount];
        SheetEnabledEditors(d, enabled);
        for (int k = 0; k < kSheetConverterEditors; ++k)
            EXPECT_EQ(c.converterOpen, enabled[SHEET_ED_STALL + k]) << c.what;
        EXPECT_EQ(c.shiftTimeOpen, enabled[SHEET_ED_SHIFT_TIME]) << c.what;
        EXPECT_EQ(c.noShiftTimeShown, SheetShowsNoShiftTime(d)) << c.what;
        // The track editor and the editor six past the first gear ratio stay open with either
        // coupling.
        EXPECT_TRUE(enabled[SHEET_ED_TRACK] && enabled[SHEET_ED_FIRST_GEAR + 6]) << c.what;
    }
}

TEST_F(SpecSheetTest, GearRatiosTakeInputUpToTheNumberOfGearsAndNoneWhenItIsUnknown)
{
    struct Case {
        int gears;  // 0: unknown
        int open;
    } cases[] = {{4, 4}, {1, 1}, {6, 6}, {0, 0}};
    for (const Case& c : cases) {
        // Zero in the table stands for no number of gears, set by invalidating the parameter
        // rather than storing 0.
        if (c.gears)
            doc.m_Transmission.m_NumGears.SetValue(c.gears);
        else
            doc.m_Transmission.m_NumGears.Invalidate();
        const std::vector<bool> enabled = Enabled();
        // Six ratio editors are checked: with four gears the first four are open and the fifth and
        // sixth closed.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(k < c.open, enabled[SHEET_ED_FIRST_GEAR + k]) << c.gears << " gears, ratio " << k + 1;
    }
}

TEST_F(SpecSheetTest, TrackValuesComeFromTheTrackAndAreUnknownWithoutOne)
{
    UpdateSheetTrackValues(doc);
    // The miles value is derived from this length, 5280 feet to the mile.
    const float feet = doc.m_Track.CalcLength();
    ASSERT_TRUE(doc.m_TrackLengthFeet.IsValid());
    EXPECT_FLOAT_EQ(feet, doc.m_TrackLengthFeet.GetValue());
    EXPECT_NEAR(feet / 5280.0f, doc.m_TrackLengthMiles.GetValue(), 1e-4f);
    EXPECT_EQ(doc.m_Track.m_NumSegments, doc.m_SegmentCount.GetValue());
    EXPECT_TRUE(doc.m_SegmentCount.IsValid());

    // Without a track, all three values become unknown, format as "***", and the track section
    // fails.
    doc.m_Track.Reset();
    UpdateSheetTrackValues(doc);
    CString text;
    for (CSimSpec* param : {static_cast<CSimSpec*>(&doc.m_TrackLengthFeet), static_cast<CSimSpec*>(&doc.m_TrackLengthMiles),
                           static_cast<CSimSpec*>(&doc.m_SegmentCount)}) {
        param->FormatValue(text);
        EXPECT_STREQ("***", static_cast<LPCSTR>(text));
    }
    EXPECT_FALSE(SheetSectionPasses(doc, SHEET_TRACK));
}

TEST_F(SpecSheetTest, OneWheelRateParameterTakesEachCornersRateAndIsUnknownWithoutSuspensionType)
{
    // One parameter serves all four corners, so each call overwrites the rate left by the previous
    // corner.
    for (int corner = 0; corner < 4; ++corner) {
        SetSheetWheelRate(doc, corner);
        ASSERT_TRUE(doc.m_WheelRate.IsValid()) << corner;
        EXPECT_FLOAT_EQ(doc.m_Suspension.GetWheelRate(corner), doc.m_WheelRate.GetValue()) << corner;
    }
    // Without a suspension type, the shared rate is invalid whatever the corner.
    doc.m_SuspensionType.Invalidate();
    SetSheetWheelRate(doc, 0);
    EXPECT_FALSE(doc.m_WheelRate.IsValid());
}

TEST_F(SpecSheetTest, EachSectionFollowsItsDocumentCheckAndNotesAlwaysPass)
{
    // On the complete document every section passes, which is the baseline each broken case below
    // departs from.
    for (int section = 0; section < kSheetSectionCount; ++section)
        EXPECT_TRUE(SheetSectionPasses(doc, section)) << section;

    struct Case {
        int section;
        std::function<void(CCorvaneDoc&)> breakIt;
    } cases[] = {
        {SHEET_VEHICLE, [](CCorvaneDoc& d) { d.m_Vehicle.m_Weight.Invalidate(); }},
        {SHEET_ENGINE, [](CCorvaneDoc& d) { d.m_EngineType.Invalidate(); }},
        {SHEET_DRIVETRAIN, [](CCorvaneDoc& d) { d.m_Transmission.m_NumGears.Invalidate(); }},
        {SHEET_SUSPENSION, [](CCorvaneDoc& d) { d.m_SuspensionType.Invalidate(); }},
        {SHEET_DRIVING, [](CCorvaneDoc& d) { d.m_DrivingStyle.Invalidate(); }},
        {SHEET_WEATHER, [](CCorvaneDoc& d) { d.m_WeatherConditions.Invalidate(); }},
    };
    for (const Case& c : cases) {
        CCorvaneDoc d;
        BuildDocument(d, kCrxLoudon);
        c.breakIt(d);
        // Only the broken section is checked to fail; the other sections are not checked in this
        // loop.
        for (int section = 0; section < kSheetSectionCount; ++section)
            if (section == c.section) {
                EXPECT_FALSE(SheetSectionPasses(d, section)) << section;
            }
        // Notes pass even when another section is broken.
        EXPECT_TRUE(SheetSectionPasses(d, SHEET_NOTES));
    }
}

// ---- the document's cross-check of in-place edits ----

TEST_F(SpecSheetTest, EditingADriverValueMakesTheStyleCustomAndLeavesTheStoreToTheEditor)
{
    // The preset is applied again on each pass so the previous pass's switch to Custom cannot hide
    // whether this edit switches it.
    for (CSimSpecFloat* param : {&doc.m_ShiftTime, &doc.m_SteerTime, &doc.m_ShiftAccuracy, &doc.m_ShiftError}) {
        doc.OnDrivingStylePreset(kCrxLoudon.style);
        ASSERT_NE(4, doc.m_DrivingStyle.GetIndex());
        // Starting at TRUE shows that the commit writes FALSE: it leaves storing the value to the
        // editor.
        BOOL changed = TRUE;
        EXPECT_FALSE(doc.CommitSpecEdit(param, "200", &changed)) << param->GetName();
        EXPECT_FALSE(changed);
        // Index 4 is the style shown as Custom.
        EXPECT_EQ(4, doc.m_DrivingStyle.GetIndex());
        EXPECT_STREQ("Custom", doc.m_DrivingStyle.GetText());
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SpecSheetTest, AnUnrelatedValueIsLeftToTheEditorWithoutAQuestion)
{
    // Any change to the driving style would show that the edit was taken for a driver value.
    const int style = doc.m_DrivingStyle.GetIndex();
    BOOL changed = TRUE;
    EXPECT_FALSE(doc.CommitSpecEdit(&doc.m_Vehicle.m_Weight, "2500", &changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(style, doc.m_DrivingStyle.GetIndex());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SpecSheetTest, ARedlineBeyondThePowerCurveAsksAndOkTakesTheCurvesTopSpeed)
{
    // The curve's highest rpm is the value an accepted over-limit redline is replaced by.
    const float top = doc.m_PowerCurve.GetMaxRPM();
    const float before = doc.m_RedlineRPM.GetValue();
    CString above;
    above.Format("%.0f", top + 500.0f);

    boxes.SetAnswer(IDCANCEL);
    BOOL changed = TRUE;
    // TRUE means the document handled the edit itself; on Cancel it changes nothing.
    EXPECT_TRUE(doc.CommitSpecEdit(&doc.m_RedlineRPM, above, &changed));
    EXPECT_TRUE(Shows(boxes, kWarning215));
    EXPECT_FALSE(changed);
    EXPECT_FLOAT_EQ(before, doc.m_RedlineRPM.GetValue());

    boxes.SetAnswer(IDOK);
    EXPECT_TRUE(doc.CommitSpecEdit(&doc.m_RedlineRPM, above, &changed));
    EXPECT_TRUE(changed);
    // OK stores the curve's top rpm, not the typed one (top + 500).
    EXPECT_FLOAT_EQ(top, doc.m_RedlineRPM.GetValue());

    CString below;
    below.Format("%.0f", top - 500.0f);
    // Counting boxes first shows that a redline below the curve's top asks nothing and is left to
    // the editor.
    const size_t asked = boxes.Boxes().size();
    EXPECT_FALSE(doc.CommitSpecEdit(&doc.m_RedlineRPM, below, &changed));
    EXPECT_EQ(asked, boxes.Boxes().size()) << "a redline within the curve needs no question";
}

TEST_F(SpecSheetTest, RedlineAndStallSpeedKeepTheirDistanceAfterTheUserAgrees)
{
    // The converter preset makes the stall speed apply.
    doc.OnCouplingPreset(kCouplingConverter);
    doc.m_Transmission.m_StallSpeed.SetValue(3000.0f);
    doc.m_RedlineRPM.SetValue(6000.0f);
    BOOL changed = FALSE;

    boxes.SetAnswer(IDCANCEL);
    // 3005 is within 10 rpm of the 3000 stall speed, so the warning asks first.
    EXPECT_TRUE(doc.CommitSpecEdit(&doc.m_RedlineRPM, "3005", &changed));
    EXPECT_TRUE(Shows(boxes, kWarning208));
    EXPECT_FALSE(changed);
    EXPECT_FLOAT_EQ(6000.0f, doc.m_RedlineRPM.GetValue());

    boxes.SetAnswer(IDOK);
    EXPECT_TRUE(doc.CommitSpecEdit(&doc.m_RedlineRPM, "3010", &changed)) << "stall + 10 is still too close";
    EXPECT_TRUE(changed);
    // OK moves the redline to stall + 20, 3020, not to the typed 3010.
    EXPECT_FLOAT_EQ(3020.0f, doc.m_RedlineRPM.GetValue());

    // Reset so the stall-speed edits below compare against a redline of 6000.
    doc.m_RedlineRPM.SetValue(6000.0f);
    EXPECT_FALSE(doc.CommitSpecEdit(&doc.m_RedlineRPM, "3011", &changed)) << "just clear of the stall speed";

    boxes.SetAnswer(IDCANCEL);
    // 5990 is within 10 rpm of the 6000 redline, so the warning asks again.
    EXPECT_TRUE(doc.CommitSpecEdit(&doc.m_Transmission.m_StallSpeed, "5990", &changed));
    EXPECT_TRUE(Shows(boxes, kWarning210));
    EXPECT_FALSE(changed);
    EXPECT_FLOAT_EQ(3000.0f, doc.m_Transmission.m_StallSpeed.GetValue());

    boxes.SetAnswer(IDOK);
    EXPECT_TRUE(doc.CommitSpecEdit(&doc.m_Transmission.m_StallSpeed, "5990", &changed));
    EXPECT_TRUE(changed);
    EXPECT_FLOAT_EQ(5990.0f, doc.m_Transmission.m_StallSpeed.GetValue());
    // Agreeing keeps the stall speed as typed and moves the redline to 5990 + 20 = 6010.
    EXPECT_FLOAT_EQ(6010.0f, doc.m_RedlineRPM.GetValue());

    // 5999 is clear of 6010 - 10 = 6000, so no question is asked and the edit is left to the
    // editor.
    EXPECT_FALSE(doc.CommitSpecEdit(&doc.m_Transmission.m_StallSpeed, "5999", &changed))
        << "redline - 10 above the stall speed";
}

TEST_F(SpecSheetTest, AGearRatioOutOfOrderWithItsNeighboursIsRefusedWithItsCode)
{
    doc.m_Transmission.m_NumGears.SetValue(4);
    const float second = doc.m_Transmission.m_GearRatio[1].GetValue();
    const float third = doc.m_Transmission.m_GearRatio[2].GetValue();
    CString text;
    BOOL changed = TRUE;

    // A second ratio equal to the third breaks the order, so the document refuses it and shows its
    // error.
    text.Format("%.3f", third);  // second gear no higher than third
    EXPECT_TRUE(doc.CommitSpecEdit(&doc.m_Transmission.m_GearRatio[1], text, &changed));
    EXPECT_FALSE(changed);
    EXPECT_EQ(29 + 1, LastErrorShown(boxes));

    // The midpoint still lies between the two neighbours, so the third ratio is left to the editor
    // without a box.
    text.Format("%.3f", (second + third) / 2.0f);
    const size_t shown = boxes.Boxes().size();
    EXPECT_FALSE(doc.CommitSpecEdit(&doc.m_Transmission.m_GearRatio[2], text, &changed));
    EXPECT_EQ(shown, boxes.Boxes().size());

    doc.m_Transmission.m_NumGears.Invalidate();
    EXPECT_FALSE(doc.CommitSpecEdit(&doc.m_Transmission.m_GearRatio[1], "0.5", &changed))
        << "without a number of gears there is nothing to compare with";
}
