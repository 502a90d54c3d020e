// The chart properties sheet's rules.
#include "ChartPropsRules.h"

#include "shell/Assert.h"
#include "ChartDataTypes.h"
#include "ZoneTypes.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kTypeNone = 0;
const int kTypeTime = 1;
const int kTypeDistance = 2;
const int kRangeAuto = 0;
const int kRangeHi = 3;

bool AcceptsLimit(float v) { return v >= kZoneLimitLowest && v <= kZoneLimitHighest; }

// One 8-bit channel of zone i between c0 and c1 over n steps.
BYTE BlendChannel(int c0, int c1, int i, int n)
{
    // The step is truncated: from 215 to 115 over n = 3 steps it is 33, so zone 3 gets 215 - 99 =
    // 116.
    const int step = std::abs(c1 - c0) / n;
    const int direction = c1 >= c0 ? 1 : -1;
    // i never exceeds n, so i * step never exceeds the distance and the result stays between c0
    // and c1.
    return static_cast<BYTE>(c0 + direction * i * step);
}

}  // namespace

void ApplyZoneType(CDataZoneSet* set, int zoneType)
{
    set->Reset();
    set->m_ZoneType = zoneType;
    // Type 0 leaves the set as Reset left it.
    if (zoneType == 0)
        return;
    const int count = GetZoneTypeDefaultCount(zoneType);
    set->m_Count = count;
    set->m_Enabled = true;
    for (int i = 0; i < count; ++i) {
        set->m_Zones[i].SetLower(static_cast<float>(GetZoneTypeDefaultMin(zoneType, i)));
        set->m_Zones[i].SetUpper(static_cast<float>(GetZoneTypeDefaultMax(zoneType, i)));
    }
    // The end colours are set before blending because BlendZoneColors reads them from the first
    // and last zones.
    if (count >= 1)
        set->m_Zones[0].SetColor(kFirstZoneColor);
    if (count >= 2)
        set->m_Zones[count - 1].SetColor(kLastZoneColor);
    if (count >= 3)
        BlendZoneColors(set);
}

void BlendZoneColors(CDataZoneSet* set)
{
    const int count = set->m_Count;
    if (count < 3)
        return;
    const COLORREF first = set->m_Zones[0].GetColor();
    const COLORREF last = set->m_Zones[count - 1].GetColor();
    // n counts the steps between the first and last zones, so zone i gets i steps; with 4 zones, n
    // = 3.
    const int n = count - 1;
    for (int i = 0; i < count; ++i) {
        set->m_Zones[i].SetColor(RGB(BlendChannel(GetRValue(first), GetRValue(last), i, n),
                                     BlendChannel(GetGValue(first), GetGValue(last), i, n),
                                     BlendChannel(GetBValue(first), GetBValue(last), i, n)));
    }
}

int StepZoneCount(CDataZoneSet* set, int position, int step)
{
    // A step larger than one is reduced to one in its direction.
    step = std::max(-1, std::min(1, step));
    // The count follows position + step, not the stored count, and stays in 1..ZONE_MAX_COUNT.
    const int count = std::max(1, std::min(ZONE_MAX_COUNT, position + step));
    const int old = set->m_Count;
    set->m_Count = count;
    // Only growth fills a zone; shrinking leaves the zones past the count in the array as they
    // were.
    if (count > old && count >= 2) {
        const CDataZone& previous = set->m_Zones[count - 2];
        CDataZone& added = set->m_Zones[count - 1];
        const float lower = AcceptsLimit(previous.m_Upper) ? previous.m_Upper : previous.m_Lower;
        // Twice the upper limit minus the lower keeps the width: a previous zone of 100..150 gives
        // a new zone of 150..200.
        const float wider = 2.0f * previous.m_Upper - previous.m_Lower;
        // When that bound falls outside the accepted limits, the new zone ends where the previous
        // one ends.
        const float upper = AcceptsLimit(wider) ? wider : previous.m_Upper;
        added.SetLower(lower);
        added.SetUpper(upper);
        added.SetColor(previous.GetColor());
    }
    return count;
}

int GetAxisDataTypes(int axis, bool multiDocument, int* types)
{
    int n = 0;
    // Types 69 and 70 are the paired types left out in multi-document mode.
    const int pairedFirst = 69;
    switch (axis) {
    case 0:
        types[n++] = kTypeTime;
        types[n++] = kTypeDistance;
        break;
    case 1:
    case 2:
        // Y1 starts at type 1; Y2 starts at 0, the type ShowAxisRow treats as no Y2 data. The
        // caller's buffer must hold every type up to CHART_MAX_DATA_TYPE.
        for (int t = axis == 1 ? 1 : 0; t <= CHART_MAX_DATA_TYPE; ++t)
            if (!(multiDocument && t >= pairedFirst))
                types[n++] = t;
        break;
    default:
        AssertFailed(__FILE__, __LINE__);
    }
    return n;
}

void GetModeDefaultAxes(CChartAxis* x, CChartAxis* y, CChartAxis* y2)
{
    x->Set(kTypeDistance, kRangeHi);
    y->Set(kTypeTime, kRangeAuto);
    y2->Set(kTypeNone, kRangeAuto);
}

// Exact float comparison, so lengths that differ by any amount do not match.
bool IsOverlayTrackLength(float ownLength, float otherLength) { return ownLength == otherLength; }
