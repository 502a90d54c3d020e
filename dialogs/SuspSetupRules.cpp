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
