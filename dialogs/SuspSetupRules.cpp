// The suspension setup dialog's rules.
#include "SuspSetupRules.h"

#include "shell/Assert.h"
#include "Catalogues.h"
#include "CorvaneDoc.h"
#include "shell/MessageCatalogue.h"
#include "shell/MessageBoxSeam.h"
#include "Presets.h"
#include "Suspension.h"

#include <cstdio>
#include <tuple>

namespace {

// SUSP_ROLLBAR is 4, so lists 0 to 15 are corner lists and 16 and 17 are the bars.
const int kCornerLists = SUSP_ROLLBAR * NUM_CORNERS;  // the 16 lists of the corners
// Corner n's warning is 218 + n, so RR, corner 3, gives 221.
const ErrorCode kFirstSpringWarning = 218;            // LF; RF, LR, RR follow
const float kPercentToFraction = 0.01f;

// snprintf cuts text past 95 characters; formats with one value ignore b.
std::string Format(const char* format, float a, float b = 0.0f)
{
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Rows run from 0 to the catalogue size minus one; anything else fails before a catalogue is
// indexed.
void CheckRow(int component, int row) { FAIL_IF(row < 0 || row >= GetCatalogSize(component)); }

// What a component does, value for value; a catalogue row sets (some of) these.
auto SpringValues(const CSpring& s) { return std::tie(s.m_Type, s.m_Rate); }

// std::tie builds tuples of references, and tuples compare member by member with ==, so one
// differing value makes two components differ.
auto DamperValues(const CDamper& d)
{
    return std::tie(d.m_BumpForce, d.m_BumpVelocity, d.m_BumpSlope, d.m_ReboundForce, d.m_ReboundVelocity,
                    d.m_ReboundSlope);
}

// The mountings, the travel and the tire's toe and camber; the typed ratios apart (below).
auto GeometryValues(const CSuspension& s, int corner)
{
    const CGeometry& g = s.m_Geometry[corner];
    const CTire& t = s.m_Tires[corner];
    return std::tie(g.m_MaxTravel, g.m_SpringD1, g.m_SpringD2, g.m_SpringBellcrank, g.m_SpringCustom, g.m_DamperD1,
                    g.m_DamperD2, g.m_DamperBellcrank, g.m_DamperCustom, t.m_StaticToe, t.m_StaticCamber);
}

// A typed motion ratio counts only while its box is ticked: while it is clear the ratio follows the mounting.
bool TypedRatiosDiffer(const CGeometry& a, const CGeometry& b)
{
    // A change of the ticks themselves is caught by GeometryValues, which holds m_SpringCustom and
    // m_DamperCustom.
    return (a.m_SpringCustom && b.m_SpringCustom && a.m_SpringMotionRatio != b.m_SpringMotionRatio) ||
           (a.m_DamperCustom && b.m_DamperCustom && a.m_DamperMotionRatio != b.m_DamperMotionRatio);
}

// Every tire parameter but toe and camber (the geometry's), and the brake.
auto TireValues(const CSuspension& s, int corner)
{
    const CTire& t = s.m_Tires[corner];
    const CBrake& b = s.m_Brake[corner];
    return std::tie(t.m_LatPeak, t.m_LonPeak, t.m_LatSlope, t.m_LonSlope, t.m_Shape, t.m_Stiffness, t.m_Curvature,
                    t.m_CamberSlope, t.m_SpringRate, t.m_Diameter, t.m_Width, t.m_Pressure, t.m_PeakFactor,
                    t.m_GrowthPerRpm, b.m_Diameter, b.m_Thickness, b.m_PadArea, b.m_Friction);
}

auto RollbarValues(const CRollbar& r)
{
    return std::tie(r.m_BarLength, r.m_InnerDiameter, r.m_OuterDiameter, r.m_ArmLength);
}

}  // namespace

// List 9 gives component 9 / 4 = 2, the geometry, at place 9 % 4 = 1, RF; list 17 gives the bar at
// place 1.
SuspChoice GetSuspChoice(int list)
{
    FAIL_IF(list < 0 || list >= kSuspListCount);
    if (list < kCornerLists)
        return {list / NUM_CORNERS, list % NUM_CORNERS};
    return {SUSP_ROLLBAR, list - kCornerLists};
}

// Geometry (2) at place 1 gives 2 * 4 + 1 = 9; a bar at place 1 gives 16 + 1 = 17.
int GetSuspList(int component, int place)
{
    if (component == SUSP_ROLLBAR)
        return kCornerLists + place;
    return component * NUM_CORNERS + place;
}

int GetCatalogSize(int component)
{
    switch (component) {
    case SUSP_SPRING:
        return SPRING_CATALOG_SIZE;
    case SUSP_DAMPER:
        return DAMPER_CATALOG_SIZE;
    case SUSP_GEOMETRY:
        return GEOMETRY_CATALOG_SIZE;
    case SUSP_TIRE:
        return TIRE_CATALOG_SIZE;
    case SUSP_ROLLBAR:
        return ROLLBAR_CATALOG_SIZE;
    default:
        // An unknown component asserts and is treated as an empty catalogue.
        AssertFailed(__FILE__, __LINE__);
        return 0;
    }
}

// A catalogue of six rows has "Custom" at row 5.
int GetCustomRow(int component) { return GetCatalogSize(component) - 1; }

const char* GetCatalogRowName(int component, int row)
{
    CheckRow(component, row);
    switch (component) {
    case SUSP_SPRING:
        return g_SpringCatalog[row].name;
    case SUSP_DAMPER:
        return g_DamperCatalog[row].name;
    case SUSP_GEOMETRY:
        return g_GeometryCatalog[row].name;
    case SUSP_TIRE:
        return g_TireCatalog[row].name;
    default:
        // The default case serves the rollbar catalogue.
        return g_RollbarCatalog[row].name;
    }
}

// Returned by reference, so RecordEditedAsCustom can write the row through it.
int& PresetIndexOf(CSuspension& suspension, SuspChoice choice)
{
    switch (choice.component) {
    case SUSP_SPRING:
        return suspension.m_SpringPreset[choice.place];
    case SUSP_DAMPER:
        return suspension.m_DamperPreset[choice.place];
    case SUSP_GEOMETRY:
        return suspension.m_GeometryPreset[choice.place];
    case SUSP_TIRE:
        return suspension.m_TirePreset[choice.place];
    case SUSP_ROLLBAR:
        return suspension.m_RollbarPreset[choice.place];
    default:
        AssertFailed(__FILE__, __LINE__);
        return suspension.m_SpringPreset[0];
    }
}

void ApplyCatalogRow(CSuspension& suspension, SuspChoice choice, int row)
{
    CheckRow(choice.component, row);
    // "Custom" has no values of its own; OnListChanged sends that row to the editor instead.
    FAIL_IF(row == GetCustomRow(choice.component));
    switch (choice.component) {
    case SUSP_SPRING:
        ApplySpringCatalogEntry(suspension, choice.place, row);
        break;
    case SUSP_DAMPER:
        ApplyDamperCatalogEntry(suspension, choice.place, row);
        break;
    case SUSP_GEOMETRY:
        ApplyGeometryCatalogEntry(suspension, choice.place, row);
        break;
    case SUSP_TIRE:
        ApplyTireCatalogEntry(suspension, choice.place, row);
        break;
    default:
        ApplyRollbarCatalogEntry(suspension, choice.place, row);
        break;
    }
}

bool ComponentDiffers(const CSuspension& a, const CSuspension& b, SuspChoice choice)
{
    const int place = choice.place;
    switch (choice.component) {
    case SUSP_SPRING:
        return SpringValues(a.m_Spring[place]) != SpringValues(b.m_Spring[place]);
    case SUSP_DAMPER:
        return DamperValues(a.m_Damper[place]) != DamperValues(b.m_Damper[place]);
    case SUSP_GEOMETRY:
        return GeometryValues(a, place) != GeometryValues(b, place) ||
               TypedRatiosDiffer(a.m_Geometry[place], b.m_Geometry[place]);
    case SUSP_TIRE:
        return TireValues(a, place) != TireValues(b, place);
    case SUSP_ROLLBAR:
        return RollbarValues(a.m_Rollbar[place]) != RollbarValues(b.m_Rollbar[place]);
    default:
        AssertFailed(__FILE__, __LINE__);
        return false;
    }
}

// The clicked list becomes "Custom" even when its editor left that component's values as they
// were.
void RecordEditedAsCustom(CSuspension& edited, const CSuspension& before, int list)
{
    for (int other = 0; other < kSuspListCount; ++other) {
        const SuspChoice choice = GetSuspChoice(other);
        if (other == list || ComponentDiffers(edited, before, choice))
            PresetIndexOf(edited, choice) = GetCustomRow(choice.component);
    }
}

// The cast cuts toward zero: 65.7 percent gives 100 - 65 = 35.
int BiasToSliderPosition(float biasPercent) { return 100 - static_cast<int>(biasPercent); }

// Position 35 gives 65 percent, so a bias with a fraction loses it when it comes back from the
// slider.
float SliderPositionToBias(int position) { return static_cast<float>(100 - position); }

// 812.34 gives "812.3 lbs".
std::string FormatCornerLoad(float pounds) { return Format("%2.1f lbs", pounds); }

std::string FormatPeakGrip(float grip, float slipAngle)
{
    return Format("Peak Grip: %2.1fg @ %2.1f deg", grip, slipAngle);
}

bool SpringReachesBumpStop(const CSuspension& suspension, int corner, float load)
{
    // A 200 lb/in spring with 4 in of travel holds 800 lb, less than an 850 lb load, so this is
    // true.
    return suspension.m_Spring[corner].m_Rate * suspension.m_Geometry[corner].m_MaxTravel < load;
}

bool CommitSuspensionSetup(CCorvaneDoc& doc, const CSuspension& suspension, float biasPercent)
{
    float loads[NUM_CORNERS];
    CalcCornerWeights(doc.m_Vehicle, loads);
    // Corners are checked in turn; a warning answered with anything but Cancel goes on to the next
    // corner.
    for (int corner = 0; corner < NUM_CORNERS; ++corner) {
        if (SpringReachesBumpStop(suspension, corner, loads[corner]) &&
            ShowWarning(static_cast<ErrorCode>(kFirstSpringWarning + corner)) == IDCANCEL)
            return false;
    }
    // The whole setup is copied only after every corner has passed.
    doc.m_Suspension = suspension;
    // Set after the copy, which would otherwise overwrite it; 60 percent is stored as 0.6.
    doc.m_Suspension.m_BrakeSystem.m_Bias = biasPercent * kPercentToFraction;
    return true;
}

void SetCustomSuspensionType(CCorvaneDoc& doc)
{
    const ComponentPreset* row = FindComponentPreset(PRESET_SUSPENSION_CUSTOM);
    // A missing preset or a value the document refuses fails this check.
    FAIL_IF(!row || !doc.m_SuspensionType.SetValue(row->index, row->name, FALSE));
}
