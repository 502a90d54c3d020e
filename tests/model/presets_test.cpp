// The built-in presets: the table's families and ids, the rows given as measured applied and read back
// from the parts, every row of every family giving parts that pass their checks, and the entries no
// row holds.
#include "Presets.h"

#include "CarSpecs.h"
#include "Catalogues.h"
#include "PowerCurve.h"
#include "SimSpec.h"
#include "Suspension.h"
#include "Transmission.h"
#include "Vehicle.h"
#include "Weather.h"

#include "shell/Assert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The document members a preset touches, with the document's names, entries and limits.
struct PresetTarget : CCarSpecs {
    // Derives from CCarSpecs for the choice and value members the Apply functions take, such as
    // m_VehicleType and m_DriveType, and adds one object of each part a preset fills.
    CVehicle vehicle;
    CSuspension suspension;
    CTransmission transmission;
    CPowerCurve powerCurve;
    CPowerCurve gasPowerCurve;
    // Starts true so the engine tests can see ApplyEnginePreset set it false.
    bool hasGasCurve = true;
    CWeather weather;
};

const ComponentPreset& Row(int commandId)
{
    // Returns a reference, so a missing id is reported with its id, and FAIL_IF is checked before
    // *row is read.
    const ComponentPreset* row = FindComponentPreset(commandId);
    EXPECT_NE(nullptr, row) << commandId;
    FAIL_IF(!row);
    return *row;
}

void ExpectChoice(const CSimSpecChoice& choice, int index, const char* text)
{
    // A choice counts only when it is set and its index and text both match the row.
    EXPECT_TRUE(choice.IsValid());
    EXPECT_EQ(index, choice.GetIndex());
    EXPECT_STREQ(text, choice.GetText());
}

// The preset must leave the value set and in English units, since GetValue is compared with
// English figures; the parameter's name is added to each failure message.
void ExpectEnglish(const CSimSpecFloat& param, float value)
{
    EXPECT_TRUE(param.IsValid()) << param.GetName();
    EXPECT_TRUE(param.IsEnglish()) << param.GetName();
    EXPECT_FLOAT_EQ(value, param.GetValue()) << param.GetName();
}

// ---- the table

TEST(PresetTable, FamiliesAreConsecutiveRunsOfIds)
{
    const struct {
        int first, last;
    } families[] = {
        {PRESET_TRACK_FIRST, PRESET_TRACK_LAST},
        {PRESET_VEHICLE_FIRST, PRESET_VEHICLE_LAST},
        {PRESET_SUSPENSION_FIRST, PRESET_SUSPENSION_LAST},
        {PRESET_ENGINE_FIRST, PRESET_ENGINE_LAST},
        {PRESET_DRIVE_FIRST, PRESET_DRIVE_LAST},
        {PRESET_MANUAL_FIRST, PRESET_AUTOMATIC_LAST},
        {PRESET_SHIFT_FIRST, PRESET_SHIFT_LAST},
        {PRESET_COUPLING_FIRST, PRESET_COUPLING_LAST},
        {PRESET_AXLE_FIRST, PRESET_AXLE_LAST},
        {PRESET_STYLE_FIRST, PRESET_STYLE_LAST},
        {PRESET_WEATHER_FIRST, PRESET_WEATHER_LAST},
    };
    // Summing the family sizes and matching PRESET_COUNT shows the families cover the table with
    // no rows outside them. Manual through automatic counts as one run of transmissions.
    int rows = 0;
    for (const auto& family : families) {
        EXPECT_TRUE(IsPresetRangeConsecutive(family.first, family.last)) << family.first;
        rows += family.last - family.first + 1;
    }
    EXPECT_EQ(PRESET_COUNT, rows);
    // The ranges the document checks when it is built.
    EXPECT_TRUE(IsPresetRangeConsecutive(33600, 33638));
    EXPECT_TRUE(IsPresetRangeConsecutive(33950, 33964));
    // Every row is in English units, which is why the tests below expect English values after each
    // preset.
    for (const ComponentPreset& row : g_ComponentPresets)
        EXPECT_EQ(0, row.metric) << row.commandId;
}

TEST(PresetTable, RangeCheckRefusesReversedUnknownAndBrokenRuns)
{
    // A reversed pair, an id outside the table at either end, or a run that crosses into the next
    // family all fail.
    EXPECT_FALSE(IsPresetRangeConsecutive(33578, 33520));  // reversed
    EXPECT_FALSE(IsPresetRangeConsecutive(33520, 33579));  // last id not in the table
    EXPECT_FALSE(IsPresetRangeConsecutive(33519, 33578));  // first id not in the table
    EXPECT_FALSE(IsPresetRangeConsecutive(33520, 33600));  // vehicles run on into the suspensions
    // A run of one id counts as consecutive.
    EXPECT_TRUE(IsPresetRangeConsecutive(33720, 33720));
    // 33579 is one past the last vehicle, 33578.
    EXPECT_EQ(nullptr, FindComponentPreset(33579));
    EXPECT_EQ(nullptr, FindComponentPreset(0));
}

TEST(PresetTable, IndicesFollowTheIdsExceptTheSwappedRows)
{
    const struct {
        int id, index;
        const char* name;
    } rows[] = {
        {33571, 52, "'99 Porsche Boxster"},
        {33572, 54, "'97 Toyota Supra"},
        {33573, 53, "'89 Toyota MR2 Turbo"},
        {33574, 55, "'98 Volkswagon Beetle"},
        {33620, 21, "BMW 4.21-Low 5-Speed"},
        {33621, 23, "Borg Warner 2.95-Low 5-Speed"},
        {33638, 40, "Toyota 6-Speed"},
        {33639, 22, "BMW 3.36-Low 6-Speed"},
        {33640, 41, "Formula 1 6-Speed"},
        {33641, 42, "Basic Automatic 2-Speed"},
        {33668, 69, "Mercedes C280 5-Speed"},
        {33761, 42, "CUSTOM"},
        {33965, 16, "Custom"},
        {33475, 26, "Custom"},
        {33336, 2, "Planetary"},
        {33390, 0, ""},
        {33433, 4, "High Altitude Mountain "},
    };
    // Most rows have index id - family first + 1; 33572 and 33573 hold 54 and 53, and 33639 holds
    // 22 between 21 and 23. The custom rows, the empty name at 33390 and the trailing space at
    // 33433 must be kept as they are.
    for (const auto& expected : rows) {
        const ComponentPreset& row = Row(expected.id);
        EXPECT_EQ(expected.index, row.index) << expected.id;
        EXPECT_STREQ(expected.name, row.name) << expected.id;
    }
    // Every transmission index 1..69 is held.
    for (int index = 1; index <= 69; ++index)
        EXPECT_NE(nullptr, FindPresetByIndex(PRESET_MANUAL_FIRST, PRESET_AUTOMATIC_LAST, index)) << index;
}

// ---- rows given as measured

struct VehicleRow {
    // Fields follow the order of a vehicle row's values: weight, wheelbase, drive, then the body
    // values; drive 1 is rear and 2 front.
    int id, index;
    const char* name;
    float weight, wheelbase;
    int drive;
    float longCG, area, drag, latCG, cgHeight, frontTrack, rearTrack, lift;
};

const VehicleRow kMeasuredVehicles[] = {
    {33520, 1, "'69 Dodge Charger", 3727, 117.8f, 1, 55, 22, 0.4f, 50, 22, 60, 60, 0.33f},
    {33563, 44, "'84 Honda CRX", 1822, 90.5f, 2, 59, 18, 0.32f, 50, 19, 60, 60, 0.25f},
    {33572, 54, "'97 Toyota Supra", 3217, 101.5f, 1, 49, 20, 0.33f, 50, 19, 60, 60, 0.35f},
    {33575, 56, "Champ Car", 1550, 124, 1, 47, 23, 0.96f, 50, 12, 70.5f, 78.5f, -1.2f},
    {33578, 59, "Formula 1", 1332, 105.4f, 1, 46, 18, 0.64f, 50, 17, 60, 60, -1.1f},
};

TEST(VehiclePreset, MeasuredRowsSetEveryBodyValueTheDriveAndTheWings)
{
    for (const VehicleRow& expected : kMeasuredVehicles) {
        SCOPED_TRACE(expected.name);
        PresetTarget doc;
        // One apply sets the vehicle choice, every body value and the drive choice.
        ApplyVehiclePreset(Row(expected.id), doc.m_VehicleType, doc.vehicle, doc.m_DriveType);
        ExpectChoice(doc.m_VehicleType, expected.index, expected.name);
        const CVehicle& v = doc.vehicle;
        ExpectEnglish(v.m_Weight, expected.weight);
        ExpectEnglish(v.m_Wheelbase, expected.wheelbase);
        ExpectEnglish(v.m_LongCG, expected.longCG);
        ExpectEnglish(v.m_FrontalArea, expected.area);
        ExpectEnglish(v.m_DragCoeff, expected.drag);
        ExpectEnglish(v.m_LatCG, expected.latCG);
        ExpectEnglish(v.m_CGHeight, expected.cgHeight);
        ExpectEnglish(v.m_FrontTrack, expected.frontTrack);
        ExpectEnglish(v.m_RearTrack, expected.rearTrack);
        ExpectEnglish(v.m_LiftCoeff, expected.lift);
        ExpectChoice(doc.m_DriveType, expected.drive, expected.drive == 1 ? "Rear" : "Front");
        // The rows give no wings, yet every preset sets both axles to 24 by 6 inches at 0 degrees.
        for (int wing = 0; wing < NUM_AXLES; ++wing) {
            ExpectEnglish(v.m_WingLength[wing], 24.0f);
            ExpectEnglish(v.m_WingWidth[wing], 6.0f);
            ExpectEnglish(v.m_WingAngle[wing], 0.0f);
        }
        short code = 0;
        EXPECT_TRUE(v.Validate(&code)) << code;
    }
}

TEST(VehiclePreset, AMetricDisplayStillGetsTheWingsInInches)
{
    PresetTarget doc;
    for (int wing = 0; wing < NUM_AXLES; ++wing) {
        // SetUnits(FALSE) switches these fields to the metric display before the preset is
        // applied.
        doc.vehicle.m_WingLength[wing].SetUnits(FALSE);
        doc.vehicle.m_WingWidth[wing].SetUnits(FALSE);
    }
    doc.vehicle.m_Weight.SetUnits(FALSE);
    ApplyVehiclePreset(Row(33578), doc.m_VehicleType, doc.vehicle, doc.m_DriveType);
    // The preset puts each field back in English units whatever its display unit was.
    ExpectEnglish(doc.vehicle.m_Weight, 1332.0f);
    ExpectEnglish(doc.vehicle.m_WingLength[REAR], 24.0f);
    ExpectEnglish(doc.vehicle.m_WingWidth[FRONT], 6.0f);
    // Back in the display unit: about 61 cm and 15 cm.
    doc.vehicle.m_WingLength[REAR].SetUnits(FALSE);
    doc.vehicle.m_WingWidth[FRONT].SetUnits(FALSE);
    // 24 in x 2.54 = 60.96 cm and 6 in x 2.54 = 15.24 cm, so the stored value is the inch figure,
    // not one already taken as centimetres.
    EXPECT_NEAR(60.96f, doc.vehicle.m_WingLength[REAR].GetValue(), 0.01f);
    EXPECT_NEAR(15.24f, doc.vehicle.m_WingWidth[FRONT].GetValue(), 0.01f);
}

struct TransmissionRow {
    int id, index;
    const char* name;
    // One ratio per gear; gears beyond the count hold 0.
    float ratios[TRANS_MAX_GEARS];
    int gears;
};

const TransmissionRow kMeasuredTransmissions[] = {
    {33600, 1, "Direct Drive", {1, 0, 0, 0, 0, 0}, 1},
    {33613, 14, "Corvette ZF 6-Speed", {2.68f, 1.8f, 1.31f, 1, 0.75f, 0.5f}, 6},
    {33622, 24, "Datsun 3.32-Low 5-Speed", {3.23f, 2.08f, 1.31f, 1, 0.86f, 0}, 5},
    {33639, 22, "BMW 3.36-Low 6-Speed", {3.37f, 2.36f, 1.81f, 1.26f, 1, 0.825f}, 6},
    {33640, 41, "Formula 1 6-Speed", {3.21f, 2.11f, 1.46f, 1.09f, 0.86f, 0.6f}, 6},
    {33642, 43, "GM Powerglide 1.82-Low 2-Speed", {1.82f, 1, 0, 0, 0, 0}, 2},
};

TEST(TransmissionPreset, MeasuredRowsSetTheGearsAndUnsetTheRest)
{
    for (const TransmissionRow& expected : kMeasuredTransmissions) {
        SCOPED_TRACE(expected.name);
        PresetTarget doc;
        // A full gearbox before, so that every gear beyond the row's count must be unset by the preset.
        ApplyTransmissionPreset(Row(33613), doc.m_TransmissionType, doc.transmission);
        ApplyTransmissionPreset(Row(expected.id), doc.m_TransmissionType, doc.transmission);
        ExpectChoice(doc.m_TransmissionType, expected.index, expected.name);
        EXPECT_EQ(expected.gears, doc.transmission.m_NumGears.GetValue());
        for (int gear = 0; gear < TRANS_MAX_GEARS; ++gear) {
            if (gear < expected.gears)
                ExpectEnglish(doc.transmission.m_GearRatio[gear], expected.ratios[gear]);
            else
                EXPECT_FALSE(doc.transmission.m_GearRatio[gear].IsValid()) << gear;
        }
        // The gearbox check is run with an axle ratio in place, as in the all-rows test below.
        ApplyAxleRatioPreset(Row(33394), doc.transmission);
        short code = 0;
        EXPECT_TRUE(doc.transmission.Validate(&code)) << code;
    }
}

TEST(TransmissionPreset, AFourSpeedAfterASixSpeedLeavesFifthAndSixthUnset)
{
    PresetTarget doc;
    // The Formula 1 six-speed fills all six gears first.
    ApplyTransmissionPreset(Row(33640), doc.m_TransmissionType, doc.transmission);
    ApplyTransmissionPreset(Row(33651), doc.m_TransmissionType, doc.transmission);  // "GM Turbo 700-4R 4-Speed"
    EXPECT_EQ(4, doc.transmission.m_NumGears.GetValue());
    EXPECT_TRUE(doc.transmission.m_GearRatio[3].IsValid());
    EXPECT_FALSE(doc.transmission.m_GearRatio[4].IsValid());
    EXPECT_FALSE(doc.transmission.m_GearRatio[5].IsValid());
}

// The Part's suspension table: front springs, dampers, geometry, tires, bar; then the rear's.
struct SuspensionRow {
    int id, index;
    const char* name;
    // Front spring, damper, geometry, tire and bar catalogue rows, then the same five for the
    // rear; row 33953 puts spring 20 in front and 18 at the rear.
    int rows[10];
};

const SuspensionRow kSuspensions[] = {
    {33950, 1, "Street Vehicle with 60/40", {16, 0, 0, 11, 1, 13, 0, 0, 11, 1}},
    {33951, 2, "Street Vehicle with 55/45", {14, 0, 0, 11, 1, 13, 0, 0, 11, 1}},
    {33952, 3, "Street Vehicle with 50/50", {13, 0, 0, 11, 1, 13, 0, 0, 11, 1}},
    {33953, 4, "Performance with 60/40", {20, 1, 4, 36, 4, 18, 1, 4, 36, 4}},
    {33954, 5, "Performance with 55/45", {19, 1, 4, 36, 4, 18, 1, 4, 36, 4}},
    {33955, 6, "Performance with 50/50", {18, 1, 4, 36, 4, 18, 1, 4, 36, 4}},
    {33956, 7, "Street/Track with 60/40", {20, 2, 8, 60, 7, 22, 2, 8, 60, 7}},
    {33957, 8, "Street/Track with 55/45", {20, 2, 8, 60, 7, 21, 2, 8, 60, 7}},
    {33958, 9, "Street/Track with 50/50", {20, 2, 8, 60, 7, 20, 2, 8, 60, 7}},
    {33959, 10, "Race-only with 60/40", {24, 2, 8, 112, 8, 22, 2, 8, 112, 8}},
    {33960, 11, "Race-only with 55/45", {23, 2, 8, 112, 8, 22, 2, 8, 112, 8}},
    {33961, 12, "Race-only with 50/50", {22, 2, 8, 112, 8, 22, 2, 8, 112, 8}},
    {33962, 13, "Open Race with 55/45", {24, 2, 8, 117, 9, 22, 2, 8, 122, 9}},
    {33963, 14, "Open Race with 50/50", {24, 2, 8, 117, 9, 24, 2, 8, 122, 9}},
    {33964, 15, "Open Race with 45/55", {21, 2, 8, 117, 9, 24, 2, 8, 122, 9}},
};

TEST(SuspensionPreset, EachRowPutsItsCatalogueRowsOnTheirCornersAndPassesTheCheck)
{
    for (const SuspensionRow& expected : kSuspensions) {
        SCOPED_TRACE(expected.name);
        std::unique_ptr<PresetTarget> doc(new PresetTarget);
        CSuspension& s = doc->suspension;
        ApplySuspensionPreset(Row(expected.id), doc->m_SuspensionType, s);
        ExpectChoice(doc->m_SuspensionType, expected.index, expected.name);
        const int corners[NUM_AXLES][2] = {{LF, RF}, {LR, RR}};
        for (int axle = 0; axle < NUM_AXLES; ++axle) {
            // Each axle's five entries start at axle x 5.
            const int* r = expected.rows + axle * 5;
            for (int corner : corners[axle]) {
                // Both corners of an axle get the catalogue row number and that row's values; one
                // field per part shows the values were copied from the right catalogue row.
                EXPECT_EQ(r[0], s.m_SpringPreset[corner]);
                EXPECT_EQ(g_SpringCatalog[r[0]].rate, s.m_Spring[corner].m_Rate);
                EXPECT_EQ(r[1], s.m_DamperPreset[corner]);
                EXPECT_EQ(g_DamperCatalog[r[1]].bumpForce, s.m_Damper[corner].m_BumpForce);
                EXPECT_EQ(r[2], s.m_GeometryPreset[corner]);
                EXPECT_EQ(g_GeometryCatalog[r[2]].maxTravel, s.m_Geometry[corner].m_MaxTravel);
                EXPECT_EQ(r[3], s.m_TirePreset[corner]);
                EXPECT_EQ(g_TireCatalog[r[3]].diameter, s.m_Tires[corner].m_Diameter);
                short code = 0;
                EXPECT_TRUE(s.m_Tires[corner].Validate(&code));
            }
            // Bars are per axle, not per corner.
            EXPECT_EQ(r[4], s.m_RollbarPreset[axle]);
            EXPECT_EQ(g_RollbarCatalog[r[4]].armLength, s.m_Rollbar[axle].m_ArmLength);
        }
        short code = 0;
        EXPECT_TRUE(s.Validate(&code)) << code;
    }
}

TEST(EnginePreset, EachRowSetsItsDisplacementAndTheEngineCurveOfItsIndex)
{
    const struct {
        int id;
        const char* name;
        float displacement;
    } engines[] = {
        {33450, "2.2L 4-Cyl--Street", 134.6f},   {33457, "BMW 3.0L--Street", 183.1f},
        {33465, "Boss 302ci V8--Track", 302.2f}, {33472, "502ci V8--Race", 502.2f},
        {33473, "NASCAR V8--Race", 358.2f},      {33474, "Formula 1--Race", 130.2f},
    };
    for (const auto& expected : engines) {
        SCOPED_TRACE(expected.name);
        std::unique_ptr<PresetTarget> doc(new PresetTarget);
        const ComponentPreset& row = Row(expected.id);
        ApplyEnginePreset(row, doc->m_EngineType, doc->m_EngineDisplacement, doc->powerCurve, doc->gasPowerCurve,
                          doc->hasGasCurve);
        // Engine choices number from 1 in id order, so 33450 is 1 and 33474 is 25.
        ExpectChoice(doc->m_EngineType, expected.id - PRESET_ENGINE_FIRST + 1, expected.name);
        ExpectEnglish(doc->m_EngineDisplacement, expected.displacement);
        // Starts true in PresetTarget, so this shows the preset turns the gas curve flag off.
        EXPECT_FALSE(doc->hasGasCurve);

        std::unique_ptr<CPowerCurve> reference(new CPowerCurve);
        // The row's index is the key of the engine curve, so a curve loaded straight from that key
        // must match the one the preset set.
        reference->LoadPreset(row.index);
        ASSERT_EQ(reference->GetNumPoints(), doc->powerCurve.GetNumPoints());
        EXPECT_EQ(reference->GetPeakPower(), doc->powerCurve.GetPeakPower());
        // The gas curve gets the same points and powers as the main curve.
        EXPECT_EQ(doc->powerCurve.GetNumPoints(), doc->gasPowerCurve.GetNumPoints());
        for (int i = 0; i < doc->powerCurve.GetNumPoints(); ++i)
            EXPECT_EQ(doc->powerCurve.GetPower(i), doc->gasPowerCurve.GetPower(i)) << i;
    }
}

TEST(EnginePreset, EntriesNoRowHoldsAreUnsetAndOthersKept)
{
    PresetTarget doc;
    // Unlisted entries are unset; a typed transmission and a table coupling keep their index and
    // text.
    doc.m_TransmissionType.SetValue(TRANSMISSION_ENTRY_UNLISTED, "stray", FALSE);
    doc.m_CouplingType.SetValue(COUPLING_ENTRY_UNLISTED, "stray", FALSE);
    ClearUnlistedDrivetrainEntries(doc.m_TransmissionType, doc.m_CouplingType);
    EXPECT_FALSE(doc.m_TransmissionType.IsValid());
    EXPECT_FALSE(doc.m_CouplingType.IsValid());

    doc.m_TransmissionType.SetValue(TRANSMISSION_ENTRY_TYPED, "My box", FALSE);
    doc.m_CouplingType.SetValue(3, "Torque Converter", FALSE);
    ClearUnlistedDrivetrainEntries(doc.m_TransmissionType, doc.m_CouplingType);
    ExpectChoice(doc.m_TransmissionType, TRANSMISSION_ENTRY_TYPED, "My box");
    ExpectChoice(doc.m_CouplingType, 3, "Torque Converter");
}

TEST(DrivetrainEntries, OnlyEntriesOfTheTablesOrTypedTextAreKnown)
{
    // All 69 table transmissions and typed text are known; the unlisted marker, 0 and 72 are not.
    // Couplings are known for 1 to 8 only.
    for (int index = 1; index <= 69; ++index)
        EXPECT_TRUE(IsKnownTransmissionEntry(index)) << index;
    EXPECT_FALSE(IsKnownTransmissionEntry(TRANSMISSION_ENTRY_UNLISTED));
    EXPECT_TRUE(IsKnownTransmissionEntry(TRANSMISSION_ENTRY_TYPED));
    EXPECT_FALSE(IsKnownTransmissionEntry(0));
    EXPECT_FALSE(IsKnownTransmissionEntry(72));
    for (int index = 1; index <= 8; ++index)
        EXPECT_TRUE(IsKnownCouplingEntry(index)) << index;
    EXPECT_FALSE(IsKnownCouplingEntry(COUPLING_ENTRY_UNLISTED));
    EXPECT_FALSE(IsKnownCouplingEntry(0));
}

TEST(CouplingPreset, AConverterTakesItsValuesAndTheClutchUnsetsThem)
{
    PresetTarget doc;
    // Row 33384 is the torque converter, index 5, which sets all three converter values.
    ApplyCouplingPreset(Row(33384), doc.m_CouplingType, doc.transmission);
    ExpectChoice(doc.m_CouplingType, 5, "Torque Converter");
    ExpectEnglish(doc.transmission.m_StallSpeed, 3500.0f);
    ExpectEnglish(doc.transmission.m_TorqueMultiplier, 2.3f);
    ExpectEnglish(doc.transmission.m_Slippage, 6.0f);

    // True only when a clutch row is about to replace a converter choice; 33387 is another
    // coupling, so it gives false.
    EXPECT_TRUE(IsClutchReplacingConverter(Row(33380), doc.m_CouplingType));
    EXPECT_FALSE(IsClutchReplacingConverter(Row(33387), doc.m_CouplingType));
    // The clutch unsets the converter's stall speed, multiplier and slippage.
    ApplyCouplingPreset(Row(33380), doc.m_CouplingType, doc.transmission);
    ExpectChoice(doc.m_CouplingType, 1, "Clutch");
    EXPECT_FALSE(doc.transmission.m_StallSpeed.IsValid());
    EXPECT_FALSE(doc.transmission.m_TorqueMultiplier.IsValid());
    EXPECT_FALSE(doc.transmission.m_Slippage.IsValid());
    // Clutch after clutch, or after no coupling at all, asks nothing.
    EXPECT_FALSE(IsClutchReplacingConverter(Row(33380), doc.m_CouplingType));
    // With no coupling chosen there is no converter to replace.
    doc.m_CouplingType.Invalidate();
    EXPECT_FALSE(IsClutchReplacingConverter(Row(33380), doc.m_CouplingType));
}

TEST(AxleRatioPreset, SetsTheFinalDriveAndNoChoice)
{
    const float ratios[] = {2.51f, 3.0f, 3.36f, 3.54f, 4.11f, 4.56f, 5.12f};
    // The seven axle rows run in id order from PRESET_AXLE_FIRST with rising ratios; only
    // m_AxleRatio is written, since no choice member is passed.
    for (int i = 0; i < 7; ++i) {
        PresetTarget doc;
        ApplyAxleRatioPreset(Row(PRESET_AXLE_FIRST + i), doc.transmission);
        ExpectEnglish(doc.transmission.m_AxleRatio, ratios[i]);
    }
}

TEST(DrivingStylePreset, EachRowSetsTheDriversFourValues)
{
    const struct {
        int id, index;
        const char* name;
        float steerTime, shiftTime, accuracy, error;
    } styles[] = {
        {33440, 1, "Conservative", 120, 0.25f, 90, 600},
        {33441, 2, "Aggressive", 240, 0.1f, 95, 400},
        {33442, 3, "Professional", 260, 0.01f, 98, 100},
    };
    for (const auto& expected : styles) {
        PresetTarget doc;
        // The apply call takes shift time before steer time, the reverse of the table's field
        // order here.
        ApplyDrivingStylePreset(Row(expected.id), doc.m_DrivingStyle, doc.m_ShiftTime, doc.m_SteerTime,
                                doc.m_ShiftAccuracy, doc.m_ShiftError);
        ExpectChoice(doc.m_DrivingStyle, expected.index, expected.name);
        ExpectEnglish(doc.m_SteerTime, expected.steerTime);
        ExpectEnglish(doc.m_ShiftTime, expected.shiftTime);
        ExpectEnglish(doc.m_ShiftAccuracy, expected.accuracy);
        ExpectEnglish(doc.m_ShiftError, expected.error);
    }
}

TEST(WeatherPreset, EachRowSetsTheSixWeatherValuesAndPassesTheCheck)
{
    const struct {
        int id, index;
        const char* name;
        float pressure, humidity, elevation, wind, direction, temperature;
    } weathers[] = {
        {33430, 1, "Typical Track Conditions", 29.05f, 60, 800, 0, 0, 75},
        {33431, 2, "Poor Track Conditions", 27.8f, 85, 2000, 0, 0, 90},
        {33432, 3, "Excellent Track Conditions", 29.92f, 20, 0, 0, 0, 68},
        {33433, 4, "High Altitude Mountain ", 22.35f, 20, 8000, 0, 0, 50},
        {33434, 5, "High Temperature Desert", 26.8f, 10, 3000, 0, 0, 100},
        {33435, 6, "High Temperature Tropical", 29.32f, 100, 500, 0, 0, 90},
        {33436, 7, "Low Temperature Winter", 28.84f, 10, 1000, 0, 0, 35},
    };
    for (const auto& expected : weathers) {
        SCOPED_TRACE(expected.name);
        PresetTarget doc;
        // Set to the metric display first, so the preset must restore English units for the
        // expected Fahrenheit figure to match.
        doc.weather.m_Temperature.SetUnits(FALSE);
        ApplyWeatherPreset(Row(expected.id), doc.m_WeatherConditions, doc.weather);
        ExpectChoice(doc.m_WeatherConditions, expected.index, expected.name);
        ExpectEnglish(doc.weather.m_Pressure, expected.pressure);
        ExpectEnglish(doc.weather.m_Humidity, expected.humidity);
        ExpectEnglish(doc.weather.m_Elevation, expected.elevation);
        ExpectEnglish(doc.weather.m_WindSpeed, expected.wind);
        ExpectEnglish(doc.weather.m_WindDirection, expected.direction);
        ExpectEnglish(doc.weather.m_Temperature, expected.temperature);
        short code = 0;
        EXPECT_TRUE(doc.weather.Validate(&code)) << code;
    }
}

// ---- every row

TEST(Presets, EveryRowOfEveryFamilyGivesPartsThatPassTheirChecks)
{
    int applied = 0;
    // Each row is applied in its own family on a fresh target, and the count shows how many rows
    // were checked; a row added to any applied family changes it.
    for (const ComponentPreset& row : g_ComponentPresets) {
        SCOPED_TRACE(row.commandId);
        const int id = row.commandId;
        std::unique_ptr<PresetTarget> doc(new PresetTarget);
        short code = 0;
        if (id >= PRESET_VEHICLE_FIRST && id <= PRESET_VEHICLE_LAST) {
            ApplyVehiclePreset(row, doc->m_VehicleType, doc->vehicle, doc->m_DriveType);
            EXPECT_TRUE(doc->vehicle.Validate(&code)) << code;
        } else if (id >= PRESET_SUSPENSION_FIRST && id < PRESET_SUSPENSION_CUSTOM) {
            ApplySuspensionPreset(row, doc->m_SuspensionType, doc->suspension);
            EXPECT_TRUE(doc->suspension.Validate(&code)) << code;
        } else if (id >= PRESET_ENGINE_FIRST && id < PRESET_ENGINE_CUSTOM) {
            ApplyEnginePreset(row, doc->m_EngineType, doc->m_EngineDisplacement, doc->powerCurve, doc->gasPowerCurve,
                              doc->hasGasCurve);
            EXPECT_TRUE(doc->powerCurve.Validate(&code)) << code;
        } else if (id >= PRESET_DRIVE_FIRST && id <= PRESET_DRIVE_LAST) {
            ApplyDrivePreset(row, doc->m_DriveType);
            EXPECT_TRUE(doc->m_DriveType.IsValid());
        } else if (id >= PRESET_MANUAL_FIRST && id <= PRESET_AUTOMATIC_LAST) {
            ApplyTransmissionPreset(row, doc->m_TransmissionType, doc->transmission);
            // The first axle row gives the gearbox the axle ratio its check needs.
            ApplyAxleRatioPreset(Row(PRESET_AXLE_FIRST), doc->transmission);
            EXPECT_TRUE(doc->transmission.Validate(&code)) << code;
        } else if (id >= PRESET_COUPLING_FIRST && id <= PRESET_COUPLING_LAST) {
            ApplyCouplingPreset(row, doc->m_CouplingType, doc->transmission);
            // On a fresh target, every coupling but the clutch sets all three converter values,
            // and the clutch sets none of them.
            EXPECT_EQ(id != PRESET_COUPLING_CLUTCH, doc->transmission.m_StallSpeed.IsValid() &&
                                                        doc->transmission.m_TorqueMultiplier.IsValid() &&
                                                        doc->transmission.m_Slippage.IsValid());
        } else if (id >= PRESET_AXLE_FIRST && id <= PRESET_AXLE_LAST) {
            ApplyAxleRatioPreset(row, doc->transmission);
            EXPECT_TRUE(doc->transmission.m_AxleRatio.IsValid());
        } else if (id >= PRESET_STYLE_FIRST && id <= PRESET_STYLE_LAST) {
            ApplyDrivingStylePreset(row, doc->m_DrivingStyle, doc->m_ShiftTime, doc->m_SteerTime, doc->m_ShiftAccuracy,
                                    doc->m_ShiftError);
            EXPECT_TRUE(doc->m_ShiftAccuracy.IsValid() && doc->m_ShiftError.IsValid());
        } else if (id >= PRESET_WEATHER_FIRST && id <= PRESET_WEATHER_LAST) {
            ApplyWeatherPreset(row, doc->m_WeatherConditions, doc->weather);
            EXPECT_TRUE(doc->weather.Validate(&code)) << code;
        } else {
            continue;  // tracks (read from files, below), the custom rows and the shift types
        }
        ++applied;
    }
    // 59 vehicles, 15 suspensions, 25 engines, 2 drives, 69 transmissions, 8 couplings, 7 axle ratios,
    // 3 styles, 7 weathers.
    EXPECT_EQ(195, applied);
}

// The authored gearboxes agree with their names: the gear count, and the first ratio where it is named.
TEST(TransmissionPreset, EveryRowAgreesWithItsName)
{
    for (int id = PRESET_MANUAL_FIRST; id <= PRESET_AUTOMATIC_LAST; ++id) {
        const ComponentPreset& row = Row(id);
        const std::string name = row.name;
        // values[0] to values[5] hold the gear ratios and values[6] the gear count.
        const int gears = static_cast<int>(row.values[6]);
        // Names use both "-Speed" and "-speed"; the digit just before it is the gear count, so
        // "Corvette ZF 6-Speed" gives 6.
        const size_t speed = name.find("-Speed") != std::string::npos ? name.find("-Speed") : name.find("-speed");
        if (speed != std::string::npos) {
            EXPECT_EQ(name[speed - 1] - '0', gears) << name;
        }
        const size_t low = name.find("-Low");
        if (low != std::string::npos) {
            // The ratio starts after the last space before "-Low"; in "BMW 4.21-Low 5-Speed" the
            // substring is "4.21-Low 5-Speed", and stof stops at the dash, giving 4.21.
            const float named = std::stof(name.substr(name.rfind(' ', low) + 1));
            // Two measured rows carry a first ratio a little off the rounded figure of their name.
            EXPECT_NEAR(named, row.values[0], 0.1f) << name;
        }
        // Slots past the gear count must be 0.
        for (int gear = gears; gear < TRANS_MAX_GEARS; ++gear)
            EXPECT_EQ(0.0f, row.values[gear]) << name;
    }
}

// Each vehicle's drive value names a drive type; front-drive cars carry their weight forward.
TEST(VehiclePreset, EveryRowHasADriveAndPlausibleProportions)
{
    for (int id = PRESET_VEHICLE_FIRST; id <= PRESET_VEHICLE_LAST; ++id) {
        const ComponentPreset& row = Row(id);
        // Values follow the VehicleRow order: v[1] wheelbase, v[2] drive, v[3] longitudinal CG,
        // v[8] and v[9] front and rear track.
        const float* v = row.values;
        EXPECT_TRUE(v[2] == 1.0f || v[2] == 2.0f) << row.name;
        if (v[2] == 2.0f) {
            EXPECT_GE(v[3], 55.0f) << row.name;
        }
        // Track no wider than the wheelbase.
        EXPECT_LT(v[8], v[1]) << row.name;
        EXPECT_LT(v[9], v[1]) << row.name;
    }
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(PresetDeathTest, ARowOfAnotherFamilyOrACustomRowEndsTheProgram)
{
    const auto assertExit = testing::ExitedWithCode(kAssertExitCode & 0xFF);
    PresetTarget doc;
    // 33440 is a driving style row, so the weather apply refuses it; the message must name a
    // PresetApply source file.
    EXPECT_EXIT(ApplyWeatherPreset(Row(33440), doc.m_WeatherConditions, doc.weather), assertExit, "PresetApply");
    // Custom rows carry no values to apply and end the program too.
    EXPECT_EXIT(ApplySuspensionPreset(Row(PRESET_SUSPENSION_CUSTOM), doc.m_SuspensionType, doc.suspension), assertExit,
                "PresetApply");
    EXPECT_EXIT(ApplyEnginePreset(Row(PRESET_ENGINE_CUSTOM), doc.m_EngineType, doc.m_EngineDisplacement, doc.powerCurve,
                                  doc.gasPowerCurve, doc.hasGasCurve),
                assertExit, "PresetApply");
    // A drive value that names no drive type.
    ComponentPreset odd = Row(33520);
    odd.values[2] = 3.0f;
    EXPECT_EXIT(ApplyVehiclePreset(odd, doc.m_VehicleType, doc.vehicle, doc.m_DriveType), assertExit, "PresetApply");
}
#endif

}  // namespace
