// The suspension setup's rules without a window: what each list stands for, the catalogue rows it applies,
// the bias slider, the readouts, and OK's spring-travel warnings, which come before anything reaches the
// document.
#include "Catalogues.h"
#include "CorvaneDoc.h"
#include "shell/MessageCatalogue.h"
#include "Presets.h"
#include "Suspension.h"
#include "SuspSetupRules.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

// A document with a valid street car, its springs as stiff as the test needs.
struct SetupDocument {
    // Loads the vehicle preset before the suspension preset and takes the corner loads from the
    // resulting vehicle. Clearing the modified flag last lets each test tell whether a later call
    // marked the document.
    SetupDocument()
    {
        doc.OnVehiclePreset(33563);
        doc.OnSuspensionPreset(33951);
        CalcCornerWeights(doc.m_Vehicle, loads);
        doc.SetModifiedFlag(FALSE);
    }
    CCorvaneDoc doc;
    // Static load per corner, indexed by the corner constants, as CalcCornerWeights gives it for
    // the preset vehicle. The warning tests size their springs from these values.
    float loads[NUM_CORNERS];
};

// The corner's spring carries exactly `load` + `extra` lb at full travel.
void SpringFor(CSuspension& susp, int corner, float load, float extra)
{
    // With travel fixed at 10, rate × travel comes back to load + extra. For example, a load of
    // 600 with an extra of 50 gives a rate of 65 and 650 lb at full travel. A negative extra
    // leaves the spring short of its load, which is the case the bump-stop check flags.
    susp.m_Geometry[corner].m_MaxTravel = 10.0f;
    susp.m_Spring[corner].m_Rate = (load + extra) / 10.0f;
}

}  // namespace

// The cases fit list = 4 × component + corner for the four corner components (tire RR is 12 + 3 =
// 15) and 16 + place for the two bars. Each case is checked both from list to choice and from
// choice back to list.
TEST(SuspSetupRules, TheListsRunSpringsDampersGeometriesTiresByCornerThenTheBars)
{
    struct Case {
        int list, component, place;
    };
    const Case cases[] = {{0, SUSP_SPRING, LF},    {3, SUSP_SPRING, RR}, {5, SUSP_DAMPER, RF},
                          {10, SUSP_GEOMETRY, LR}, {15, SUSP_TIRE, RR},  {16, SUSP_ROLLBAR, FRONT},
                          {17, SUSP_ROLLBAR, REAR}};
    for (const Case& c : cases) {
        const SuspChoice choice = GetSuspChoice(c.list);
        EXPECT_EQ(c.component, choice.component) << c.list;
        EXPECT_EQ(c.place, choice.place) << c.list;
        EXPECT_EQ(c.list, GetSuspList(c.component, c.place));
    }
    // Indexed by component number. Each entry is the catalogue's "Custom" row, which the dialog
    // test finds as the last row: its spring list has 37 rows with Custom at 36, and its tire list
    // has 158 rows with Custom at 157.
    const int custom[] = {36, 26, 12, 157, 10};
    for (int component = 0; component < SUSP_COMPONENT_COUNT; ++component) {
        EXPECT_EQ(custom[component], GetCustomRow(component));
        EXPECT_STREQ("Custom", GetCatalogRowName(component, custom[component]));
    }
    EXPECT_STREQ("200lb", GetCatalogRowName(SUSP_SPRING, 13));
    EXPECT_STREQ("Race - Stiff", GetCatalogRowName(SUSP_ROLLBAR, 9));
}

TEST(SuspSetupRules, ACatalogRowChangesOnlyItsComponentAndRecordsTheRow)
{
    CSuspension susp;
    // The choice comes from a list number, so the list/choice round trip feeds the apply step as
    // well.
    ApplyCatalogRow(susp, GetSuspChoice(GetSuspList(SUSP_SPRING, RR)), 13);
    EXPECT_EQ(200.0f, susp.m_Spring[RR].m_Rate);
    // PresetIndexOf reads the preset array of the choice's component at the choice's place. That
    // array is where ApplyCatalogRow records the row.
    EXPECT_EQ(13, PresetIndexOf(susp, {SUSP_SPRING, RR}));
    // The neighbouring corner's spring must keep its default rate, so a row touches one place
    // only.
    EXPECT_NE(200.0f, susp.m_Spring[LR].m_Rate);

    ApplyCatalogRow(susp, {SUSP_DAMPER, LF}, 2);
    EXPECT_EQ(300.0f, susp.m_Damper[LF].m_BumpForce);
    EXPECT_EQ(2, susp.m_DamperPreset[LF]);

    ApplyCatalogRow(susp, {SUSP_GEOMETRY, RF}, 9);
    EXPECT_EQ(10.0f, susp.m_Geometry[RF].m_MaxTravel);
    EXPECT_EQ(9, susp.m_GeometryPreset[RF]);

    ApplyCatalogRow(susp, {SUSP_TIRE, LR}, 0);
    EXPECT_FLOAT_EQ(1.3f, susp.m_Tires[LR].m_Shape);
    EXPECT_EQ(0, susp.m_TirePreset[LR]);

    ApplyCatalogRow(susp, {SUSP_ROLLBAR, REAR}, 9);
    EXPECT_NEAR(654.7f, susp.m_Rollbar[REAR].m_Rate, 0.1f);
    EXPECT_EQ(9, susp.m_RollbarPreset[REAR]);
}

// Each change to the right rear names the one list whose catalogue row no longer describes it.
TEST(SuspSetupRules, AChangeMakesOnlyItsOwnComponentDifferFromItsCatalogRow)
{
    struct Case {
        const char* name;
        void (*change)(CSuspension&);
        int list;  // -1: no list differs
    };
    // The cases define what counts as a component. Toe and camber live in m_Tires but count under
    // geometry, and brake friction counts under the tire. Coils are ignored while the rate is
    // typed. A typed spring ratio is ignored while the box is clear, but a damper ratio counts
    // once m_DamperCustom is set.
    const Case cases[] = {
        {"spring rate", [](CSuspension& s) { s.m_Spring[RR].m_Rate = 400.0f; }, GetSuspList(SUSP_SPRING, RR)},
        {"spring type", [](CSuspension& s) { s.m_Spring[RR].m_Type = 1; }, GetSuspList(SUSP_SPRING, RR)},
        {"coils of a spring whose rate is typed", [](CSuspension& s) { s.m_Spring[RR].m_Coils += 1.0f; }, -1},
        {"rebound slope", [](CSuspension& s) { s.m_Damper[RR].m_ReboundSlope += 5.0f; },
         GetSuspList(SUSP_DAMPER, RR)},
        {"spring D2", [](CSuspension& s) { s.m_Geometry[RR].m_SpringD2 = 6.0f; }, GetSuspList(SUSP_GEOMETRY, RR)},
        {"maximum travel", [](CSuspension& s) { s.m_Geometry[RR].m_MaxTravel = 10.0f; },
         GetSuspList(SUSP_GEOMETRY, RR)},
        {"typed motion ratio with its box clear", [](CSuspension& s) { s.m_Geometry[RR].m_SpringMotionRatio = 0.5f; },
         -1},
        {"typed motion ratio with its box ticked",
         [](CSuspension& s) {
             s.m_Geometry[RR].m_DamperCustom = 1;
             s.m_Geometry[RR].m_DamperMotionRatio = 0.5f;
         },
         GetSuspList(SUSP_GEOMETRY, RR)},
        {"static toe", [](CSuspension& s) { s.m_Tires[RR].m_StaticToe = 1.0f; }, GetSuspList(SUSP_GEOMETRY, RR)},
        {"static camber", [](CSuspension& s) { s.m_Tires[RR].m_StaticCamber = -1.0f; },
         GetSuspList(SUSP_GEOMETRY, RR)},
        {"lateral grip", [](CSuspension& s) { s.m_Tires[RR].m_LatPeak = 1.2f; }, GetSuspList(SUSP_TIRE, RR)},
        {"brake friction", [](CSuspension& s) { s.m_Brake[RR].m_Friction = 0.5f; }, GetSuspList(SUSP_TIRE, RR)},
        {"bar arm", [](CSuspension& s) { s.m_Rollbar[REAR].m_ArmLength = 4.0f; }, GetSuspList(SUSP_ROLLBAR, REAR)},
    };
    // Row 4 of every list is applied, so before any change each component matches its row.
    CSuspension catalogue;
    for (int list = 0; list < kSuspListCount; ++list)
        ApplyCatalogRow(catalogue, GetSuspChoice(list), 4);
    // A typed ratio stored for another mounting, as a catalogue geometry leaves it.
    catalogue.m_Geometry[RR].m_SpringMotionRatio = 0.916667f;
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so one case's change cannot leak into the next
        // case's comparison.
        CSuspension changed = catalogue;
        c.change(changed);
        // Every list is compared, so a change must flag its own list and no other.
        for (int list = 0; list < kSuspListCount; ++list)
            EXPECT_EQ(list == c.list, ComponentDiffers(catalogue, changed, GetSuspChoice(list)))
                << c.name << ", list " << list;
    }
}

// The list the editor was opened from turns to "Custom" even when nothing changed; every other list only when
// the editor changed its component.
TEST(SuspSetupRules, AnEditorTurnsItsOwnListAndEveryComponentItChangedToCustom)
{
    // Every list starts on row 4, so any list that is not relabelled must still report 4
    // afterwards.
    CSuspension before;
    for (int list = 0; list < kSuspListCount; ++list)
        ApplyCatalogRow(before, GetSuspChoice(list), 4);
    const int geometryRR = GetSuspList(SUSP_GEOMETRY, RR);
    const int springRR = GetSuspList(SUSP_SPRING, RR);

    CSuspension unchanged = before;
    // Nothing changed, yet the geometry list the editor was opened from must turn Custom.
    RecordEditedAsCustom(unchanged, before, geometryRR);
    CSuspension springChanged = before;
    springChanged.m_Spring[RR].m_Rate = 400.0f;
    RecordEditedAsCustom(springChanged, before, geometryRR);
    // Expected result: only geometry RR is Custom in the unchanged copy. In the changed copy,
    // spring RR is also Custom because its rate of 400 no longer matches row 4.
    for (int list = 0; list < kSuspListCount; ++list) {
        const SuspChoice choice = GetSuspChoice(list);
        const int custom = GetCustomRow(choice.component);
        EXPECT_EQ(list == geometryRR ? custom : 4, PresetIndexOf(unchanged, choice)) << "list " << list;
        EXPECT_EQ(list == geometryRR || list == springRR ? custom : 4, PresetIndexOf(springChanged, choice))
            << "list " << list;
    }
    // Relabelling changes only the preset index, never the value the editor wrote.
    EXPECT_EQ(400.0f, springChanged.m_Spring[RR].m_Rate);
}

TEST(SuspSetupRules, TheSliderPutsEightyPercentAtTheTopAndCutsTheBiasToAWholeNumber)
{
    // Position = 100 − whole bias. 80 goes to 20 and 20 goes to 80. 55.5 is cut to 55 and lands at
    // 45, so a slider position maps back only to whole percentages.
    EXPECT_EQ(20, BiasToSliderPosition(80.0f));
    EXPECT_EQ(80, BiasToSliderPosition(20.0f));
    EXPECT_EQ(45, BiasToSliderPosition(55.5f));
    EXPECT_EQ(80.0f, SliderPositionToBias(20));
    EXPECT_EQ(20.0f, SliderPositionToBias(80));
}

TEST(SuspSetupRules, ReadoutTexts)
{
    // One decimal place and a "lbs" suffix: 612.46 rounds to 612.5. Grip and angle also get one
    // decimal each, so 1.51 becomes 1.5g.
    EXPECT_EQ("0.0 lbs", FormatCornerLoad(0.0f));
    EXPECT_EQ("612.5 lbs", FormatCornerLoad(612.46f));
    EXPECT_EQ("Peak Grip: 1.5g @ 6.2 deg", FormatPeakGrip(1.51f, 6.2f));
}

TEST(SuspSetupRules, ASpringThatHoldsExactlyTheLoadAtFullTravelIsEnough)
{
    CSuspension susp;
    susp.m_Spring[LF].m_Rate = 100.0f;
    susp.m_Geometry[LF].m_MaxTravel = 10.0f;
    // The spring holds rate × travel = 100 × 10 = 1000 lb. A load equal to that is enough; only a
    // larger load, such as 1000.1, reaches the stop. A zero load never does.
    EXPECT_FALSE(SpringReachesBumpStop(susp, LF, 1000.0f));
    EXPECT_TRUE(SpringReachesBumpStop(susp, LF, 1000.1f));
    EXPECT_FALSE(SpringReachesBumpStop(susp, LF, 0.0f));
}

TEST(SuspSetupRules, OkWarnsForEachSoftSpringInCornerOrderBeforeTheDocumentChanges)
{
    SetupDocument d;
    CSuspension edited = d.doc.m_Suspension;
    for (int corner = 0; corner < NUM_CORNERS; ++corner)
        SpringFor(edited, corner, d.loads[corner], 50.0f);
    SpringFor(edited, RF, d.loads[RF], -1.0f);
    SpringFor(edited, RR, d.loads[RR], -1.0f);
    // Kept so the test can show that a cancelled commit leaves the document's RF rate untouched.
    const float rfBefore = d.doc.m_Suspension.m_Spring[RF].m_Rate;

    // Cancel on the first warning: nothing reaches the document.
    {
        // The recorder answers IDCANCEL to every box. Cancelling the first warning, RF, stops the
        // commit, so RR's warning is never shown.
        MessageBoxRecorder boxes(IDCANCEL);
        EXPECT_FALSE(CommitSuspensionSetup(d.doc, edited, 55.5f));
        ASSERT_EQ(1u, boxes.Boxes().size());
        MessageBoxContent rf;
        // The RF warning must read as message 219 builds it. RR's warning is checked against
        // message 221 below.
        ASSERT_TRUE(BuildWarningMessage(219, &rf));
        EXPECT_EQ(rf.text, boxes.Boxes()[0].text);
        EXPECT_EQ(rfBefore, d.doc.m_Suspension.m_Spring[RF].m_Rate);
        // The commit leaves the modified flag clear whether it is cancelled or completed. The
        // dialog test shows that the command, not this path, marks the document.
        EXPECT_FALSE(d.doc.IsModified());
    }
    // OK on each: both warnings, then the suspension and the bias go in.
    {
        // With OK answered to both warnings, the commit goes through and returns true.
        MessageBoxRecorder boxes(IDOK);
        EXPECT_TRUE(CommitSuspensionSetup(d.doc, edited, 55.5f));
        ASSERT_EQ(2u, boxes.Boxes().size());
        MessageBoxContent rr;
        ASSERT_TRUE(BuildWarningMessage(221, &rr));
        EXPECT_EQ(rr.text, boxes.Boxes()[1].text);
        EXPECT_EQ(edited.m_Spring[RF].m_Rate, d.doc.m_Suspension.m_Spring[RF].m_Rate);
        // The percentage passed in is stored as a fraction, and its half percent is kept: 55.5
        // becomes 0.555. Only the slider position cuts the bias to a whole number.
        EXPECT_FLOAT_EQ(0.555f, d.doc.m_Suspension.m_BrakeSystem.m_Bias);
        EXPECT_FALSE(d.doc.IsModified());
    }
}

TEST(SuspSetupRules, AnInvalidVehicleHasNoCornerLoadsAndSoNoWarnings)
{
    SetupDocument d;
    // With the weight invalid there are no corner loads, so even a 1 lb/in spring raises no
    // warning.
    d.doc.m_Vehicle.m_Weight.Invalidate();
    CSuspension edited = d.doc.m_Suspension;
    edited.m_Spring[LF].m_Rate = 1.0f;
    // IDCANCEL would stop the commit if any box appeared. The empty record and the stored rate of
    // 1 show that none did.
    MessageBoxRecorder boxes(IDCANCEL);
    EXPECT_TRUE(CommitSuspensionSetup(d.doc, edited, 60.0f));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(1.0f, d.doc.m_Suspension.m_Spring[LF].m_Rate);
}

TEST(SuspSetupRules, TheCustomSuspensionTypeIsThePresetsCustomEntry)
{
    CCorvaneDoc doc;
    // Sets the document's suspension type to preset entry 16, whose text is "Custom".
    SetCustomSuspensionType(doc);
    EXPECT_EQ(16, doc.m_SuspensionType.GetIndex());
    EXPECT_STREQ("Custom", doc.m_SuspensionType.GetText());
}
