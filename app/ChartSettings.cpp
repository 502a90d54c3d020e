/*
 * Reads and writes a chart view's settings block as text lines and checks that data-zone limits
 * ascend. Writing runs top down: the multi-document flag, one "type mode" line per axis through
 * CChartAxis, then the zone set's header line and one line for each of its six zones, used or not.
 * Reading follows the same order and throws an ErrorCode on failure, kErrorFileRead when a line
 * lacks values and kErrorFileValue when a value is out of range; the zone set is read into a copy
 * that replaces it only once every line and Validate pass.
 */
#include "ChartSettings.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "shell/TextFileHelpers.h"
#include "ZoneTypes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// fscanf returns EOF at the end of the file, which also differs from the count wanted and so
// throws.
void Expect(int got, int wanted)
{
    if (got != wanted)
        throw kErrorFileRead;
}

void CheckRange(int value, int low, int high)
{
    if (value < low || value > high)
        throw kErrorFileValue;
}

// fscanf's %f accepts "nan" and "inf", which this rejects.
void CheckFinite(float value)
{
    if (!std::isfinite(value))
        throw kErrorFileValue;
}

// A zone limit as "%f" when that reads back as the same float, else with all the digits a float holds:
// "%f" rounds a limit below 1e-6 to 0 and two close limits to one value, so that a set that was valid
// would not be after reading.
std::string LimitText(float value)
{
    // 0.5 prints as 0.500000 and reads back equal, so it stays; 1e-7 prints as 0.000000, reads
    // back as 0 and is written with %.9g instead.
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    if (std::strtof(text, nullptr) != value)
        std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

const char* TextOrNull(const CString& text) { return text.IsEmpty() ? nullptr : text.GetString(); }

}  // namespace

void CDataZone::Reset()
{
    m_Color = 0;
    m_Visible = true;
    m_ShowLowerLabel = true;
    m_ShowUpperLabel = true;
    m_Lower = m_DrawnLower = 0.0f;
    m_Upper = m_DrawnUpper = 0.0f;
    m_LowerText.Empty();
    m_UpperText.Empty();
}

void CDataZone::SetLower(float v)
{
    m_Lower = m_DrawnLower = v;
    m_LowerText.Format("%g", v);
}

void CDataZone::SetUpper(float v)
{
    m_Upper = m_DrawnUpper = v;
    m_UpperText.Format("%g", v);
}

const char* CDataZone::GetLowerText() const { return TextOrNull(m_LowerText); }

const char* CDataZone::GetUpperText() const { return TextOrNull(m_UpperText); }

void CDataZoneSet::Reset()
{
    m_Axis = m_DataType = m_ZoneType = m_Count = 0;
    m_Enabled = m_Compatible = false;
    m_TypeFlag = true;
    for (CDataZone& zone : m_Zones)
        zone.Reset();
}

void CDataZoneSet::Write(FILE* file) const
{
    CheckPrinted(fprintf(file, "%d %d %d %d %d %d %d\n", m_Axis, m_DataType, m_ZoneType, m_Count, m_Enabled ? 1 : 0,
                  m_Compatible ? 1 : 0, m_TypeFlag ? 1 : 0));
    for (const CDataZone& z : m_Zones)
        CheckPrinted(fprintf(file, "%d %d %s %s %d %s %s %d\n", static_cast<int>(z.m_Color), z.m_Visible ? 1 : 0,
                      LimitText(z.m_Lower).c_str(), LimitText(z.m_DrawnLower).c_str(), z.m_ShowLowerLabel ? 1 : 0,
                      LimitText(z.m_Upper).c_str(), LimitText(z.m_DrawnUpper).c_str(), z.m_ShowUpperLabel ? 1 : 0));
}

void CDataZoneSet::Read(FILE* file)
{
    // Read into a set of its own: a refused block leaves this one as it was.
    CDataZoneSet read;
    read.ReadInto(file);
    *this = read;
}

void CDataZoneSet::ReadInto(FILE* file)
{
    int axis, type, zoneType, count, enabled, compatible, flag;
    Expect(fscanf(file, "%d %d %d %d %d %d %d\n", &axis, &type, &zoneType, &count, &enabled, &compatible, &flag), 7);
    CheckRange(axis, 0, 2);
    CheckRange(type, 0, CHART_MAX_DATA_TYPE);
    CheckRange(zoneType, 0, ZONE_MAX_TYPE);
    CheckRange(count, 0, ZONE_MAX_COUNT);
    m_Axis = axis;
    m_DataType = type;
    m_ZoneType = zoneType;
    m_Count = count;
    m_Enabled = enabled != 0 && zoneType != 0;
    m_Compatible = compatible != 0;
    m_TypeFlag = flag != 0;
    for (CDataZone& z : m_Zones) {
        int color, visible, showLower, showUpper;
        float lower, drawnLower, upper, drawnUpper;
        Expect(fscanf(file, "%d %d %f %f %d %f %f %d\n", &color, &visible, &lower, &drawnLower, &showLower, &upper,
                      &drawnUpper, &showUpper),
               8);
        // The cast turns a negative colour into a value near 2^32, so -1 and anything above
        // 0xFFFFFF both fail this one test.
        if (static_cast<unsigned>(color) >= (1u << 24))
            throw kErrorFileValue;
        CheckFinite(lower);
        CheckFinite(upper);
        z.m_Color = static_cast<COLORREF>(color);
        z.m_Visible = visible != 0;
        z.m_ShowLowerLabel = showLower != 0;
        z.m_ShowUpperLabel = showUpper != 0;
        // The drawn copies read from the file are not kept: SetLower and SetUpper set both copies
        // and the text from the checked limit.
        z.SetLower(lower);
        z.SetUpper(upper);
    }
    // Zones in use whose limits do not ascend would be drawn upside down and refused by the zone dialog.
    ErrorCode code = 0;
    if (!Validate(&code))
        throw kErrorFileValue;
}

bool CDataZoneSet::Validate(ErrorCode* code) const
{
    // Only the first m_Count zones are checked. Zones 0 to 10 and 10 to 20 pass, since touching is
    // allowed; 0 to 10 and 5 to 20 fail with 117.
    for (int i = 0; i < m_Count; ++i) {
        const CDataZone& zone = m_Zones[i];
        // A zone in use must have had both limits set, as Reset leaves their texts empty and that
        // ends the program here.
        FAIL_IF(!zone.GetLowerText() || !zone.GetUpperText());
        if (zone.m_Lower >= zone.m_Upper) {
            *code = kErrorZoneLimits;
            return false;
        }
        if (i > 0 && m_Zones[i - 1].m_Upper > zone.m_Lower) {
            *code = kErrorZoneOverlap;
            return false;
        }
    }
    return true;
}

bool CDataZoneSet::MatchAxis(int axis, int dataType)
{
    bool flag = false;
    // m_Count, m_Enabled and the zones are left as they are either way.
    if (IsZoneTypeChannel(m_ZoneType, dataType, &flag)) {
        m_Axis = axis;
        m_DataType = dataType;
        m_Compatible = true;
        m_TypeFlag = flag;
        return true;
    }
    m_Axis = m_DataType = 0;
    m_Compatible = m_TypeFlag = false;
    return false;
}

CChartSettings::CChartSettings(bool firstView)
{
    // First view: Distance against Body Yaw and Lon. Acceleration, overlaying documents; second view:
    // Distance against Lat. Acceleration and Vehicle/Tire MPH. All Auto-Range.
    m_MultiDocument = firstView ? 1 : 0;
    m_AxisType[0] = 2;
    m_AxisType[1] = firstView ? 9 : 3;
    m_AxisType[2] = firstView ? 4 : 69;
    for (int& mode : m_AxisMode)
        mode = 0;
}

void CChartSettings::Write(FILE* file) const
{
    CheckPrinted(fprintf(file, "%d\n", m_MultiDocument));
    // Each axis is rebuilt by GetAxis and writes only its type and mode, so the file holds no
    // limits.
    for (int axis = 0; axis < CHART_NUM_AXES; ++axis)
        GetAxis(axis).WriteSettings(file);
    m_ZoneSet.Write(file);
}

void CChartSettings::Read(FILE* file)
{
    int multi;
    Expect(fscanf(file, "%d\n", &multi), 1);
    CheckRange(multi, 0, 1);
    m_MultiDocument = multi;
    for (int axis = 0; axis < CHART_NUM_AXES; ++axis) {
        // A fresh axis per line: its limits are dropped, and GetAxis computes them again from type
        // and mode.
        CChartAxis read;
        read.ReadSettings(file);
        m_AxisType[axis] = read.m_DataType;
        m_AxisMode[axis] = read.m_RangeMode;
    }
    m_ZoneSet.Read(file);
}

CChartAxis CChartSettings::GetAxis(int axis) const
{
    CChartAxis out;
    // Mode 0 leaves the new axis's limits at their defaults, 0 and 0.
    out.Set(m_AxisType[axis], m_AxisMode[axis]);
    return out;
}
