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

const int kCornerLists = SUSP_ROLLBAR * NUM_CORNERS;  // the 16 lists of the corners
const ErrorCode kFirstSpringWarning = 218;            // LF; RF, LR, RR follow
const float kPercentToFraction = 0.01f;

std::string Format(const char* format, float a, float b = 0.0f)
{
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void CheckRow(int component, int row) { FAIL_IF(row < 0 || row >= GetCatalogSize(component)); }

bool SpringDiffers(const CSpring& a, const CSpring& b)
{
    return std::tie(a.m_Type, a.m_Rate) != std::tie(b.m_Type, b.m_Rate);
}

bool DamperDiffers(const CDamper& a, const CDamper& b)
{
    return std::tie(a.m_BumpForce, a.m_BumpVelocity, a.m_BumpSlope, a.m_ReboundForce, a.m_ReboundVelocity,
                    a.m_ReboundSlope) != std::tie(b.m_BumpForce, b.m_BumpVelocity, b.m_BumpSlope, b.m_ReboundForce,
                                                  b.m_ReboundVelocity, b.m_ReboundSlope);
}

// The typed ratio counts only while the mounting uses it.
bool TypedRatioDiffers(int customA, float ratioA, int customB, float ratioB)
{
    return customA != customB || (customA && ratioA != ratioB);
}

bool GeometryDiffers(const CSuspension& a, const CSuspension& b, int corner)
{
    const CGeometry& ga = a.m_Geometry[corner];
    const CGeometry& gb = b.m_Geometry[corner];
    const CTire& ta = a.m_Tires[corner];
    const CTire& tb = b.m_Tires[corner];
    return std::tie(ga.m_MaxTravel, ga.m_SpringD1, ga.m_SpringD2, ga.m_SpringBellcrank, ga.m_DamperD1, ga.m_DamperD2,
                    ga.m_DamperBellcrank, ta.m_StaticToe, ta.m_StaticCamber) !=
               std::tie(gb.m_MaxTravel, gb.m_SpringD1, gb.m_SpringD2, gb.m_SpringBellcrank, gb.m_DamperD1,
                        gb.m_DamperD2, gb.m_DamperBellcrank, tb.m_StaticToe, tb.m_StaticCamber) ||
           TypedRatioDiffers(ga.m_SpringCustom, ga.m_SpringMotionRatio, gb.m_SpringCustom, gb.m_SpringMotionRatio) ||
           TypedRatioDiffers(ga.m_DamperCustom, ga.m_DamperMotionRatio, gb.m_DamperCustom, gb.m_DamperMotionRatio);
}

// Every tire parameter but toe and camber (the geometry's), and the brake.
bool TireDiffers(const CSuspension& a, const CSuspension& b, int corner)
{
    const CTire& ta = a.m_Tires[corner];
    const CTire& tb = b.m_Tires[corner];
    const CBrake& ba = a.m_Brake[corner];
    const CBrake& bb = b.m_Brake[corner];
    return std::tie(ta.m_LatPeak, ta.m_LonPeak, ta.m_LatSlope, ta.m_LonSlope, ta.m_Shape, ta.m_Stiffness,
                    ta.m_Curvature, ta.m_CamberSlope, ta.m_SpringRate, ta.m_Diameter, ta.m_Width, ta.m_Pressure,
                    ta.m_PeakFactor, ta.m_GrowthPerRpm, ba.m_Diameter, ba.m_Thickness, ba.m_PadArea, ba.m_Friction) !=
           std::tie(tb.m_LatPeak, tb.m_LonPeak, tb.m_LatSlope, tb.m_LonSlope, tb.m_Shape, tb.m_Stiffness,
                    tb.m_Curvature, tb.m_CamberSlope, tb.m_SpringRate, tb.m_Diameter, tb.m_Width, tb.m_Pressure,
                    tb.m_PeakFactor, tb.m_GrowthPerRpm, bb.m_Diameter, bb.m_Thickness, bb.m_PadArea, bb.m_Friction);
}

bool RollbarDiffers(const CRollbar& a, const CRollbar& b)
{
    return std::tie(a.m_BarLength, a.m_InnerDiameter, a.m_OuterDiameter, a.m_ArmLength) !=
           std::tie(b.m_BarLength, b.m_InnerDiameter, b.m_OuterDiameter, b.m_ArmLength);
}

}  // namespace

SuspChoice GetSuspChoice(int list)
{
    FAIL_IF(list < 0 || list >= kSuspListCount);
    if (list < kCornerLists)
        return {list / NUM_CORNERS, list % NUM_CORNERS};
    return {SUSP_ROLLBAR, list - kCornerLists};
}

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
        AssertFailed(__FILE__, __LINE__);
        return 0;
    }
}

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
        return g_RollbarCatalog[row].name;
    }
}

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
        return SpringDiffers(a.m_Spring[place], b.m_Spring[place]);
    case SUSP_DAMPER:
        return DamperDiffers(a.m_Damper[place], b.m_Damper[place]);
    case SUSP_GEOMETRY:
        return GeometryDiffers(a, b, place);
    case SUSP_TIRE:
        return TireDiffers(a, b, place);
    case SUSP_ROLLBAR:
        return RollbarDiffers(a.m_Rollbar[place], b.m_Rollbar[place]);
    default:
        AssertFailed(__FILE__, __LINE__);
        return false;
    }
}

void RecordEditedAsCustom(CSuspension& edited, const CSuspension& before, int list)
{
    for (int other = 0; other < kSuspListCount; ++other) {
        const SuspChoice choice = GetSuspChoice(other);
        if (other == list || ComponentDiffers(edited, before, choice))
            PresetIndexOf(edited, choice) = GetCustomRow(choice.component);
    }
}

int BiasToSliderPosition(float biasPercent) { return 100 - static_cast<int>(biasPercent); }

float SliderPositionToBias(int position) { return static_cast<float>(100 - position); }

std::string FormatCornerLoad(float pounds) { return Format("%2.1f lbs", pounds); }

std::string FormatPeakGrip(float grip, float slipAngle)
{
    return Format("Peak Grip: %2.1fg @ %2.1f deg", grip, slipAngle);
}

bool SpringReachesBumpStop(const CSuspension& suspension, int corner, float load)
{
    return suspension.m_Spring[corner].m_Rate * suspension.m_Geometry[corner].m_MaxTravel < load;
}

bool CommitSuspensionSetup(CCorvaneDoc& doc, const CSuspension& suspension, float biasPercent)
{
    float loads[NUM_CORNERS];
    CalcCornerWeights(doc.m_Vehicle, loads);
    for (int corner = 0; corner < NUM_CORNERS; ++corner) {
        if (SpringReachesBumpStop(suspension, corner, loads[corner]) &&
            ShowWarning(static_cast<ErrorCode>(kFirstSpringWarning + corner)) == IDCANCEL)
            return false;
    }
    doc.m_Suspension = suspension;
    doc.m_Suspension.m_BrakeSystem.m_Bias = biasPercent * kPercentToFraction;
    return true;
}

void SetCustomSuspensionType(CCorvaneDoc& doc)
{
    const ComponentPreset* row = FindComponentPreset(PRESET_SUSPENSION_CUSTOM);
    FAIL_IF(!row || !doc.m_SuspensionType.SetValue(row->index, row->name, FALSE));
}
