// Typed property access for charts and text areas.
#include "ChartValues.h"

#include "shell/Assert.h"

namespace {

// The marker line: solid pattern, colour RGB(16, 16, 16) as 0x00BBGGRR, 2 pixels.
const int32_t kMarkerPattern = CHT_PATTERN_SOLID;
const uint32_t kMarkerColor = 0x00101010;
const int32_t kMarkerWidth = 2;

// Each typed setter and getter checks the property's kind first, so a property id can only go
// through the function whose argument type matches it; a zero id or any other kind is a program
// error.
void RequireKind(int32_t id, cht::PropKind kind) { FAIL_IF(id == 0 || cht::PropertyKind(id) != kind); }

}  // namespace

int SetChartInt(CHT_CHART chart, int32_t id, int32_t value)
{
    RequireKind(id, cht::PropKind::Int);
    return ChtSetValues(chart, id, value, 0);
}

int SetChartDouble(CHT_CHART chart, int32_t id, double value)
{
    RequireKind(id, cht::PropKind::Double);
    return ChtSetValues(chart, id, value, 0);
}

int SetChartPointer(CHT_CHART chart, int32_t id, const void* value)
{
    RequireKind(id, cht::PropKind::Pointer);
    return ChtSetValues(chart, id, value, 0);
}

int32_t GetChartInt(CHT_CHART chart, int32_t id, int32_t fallback)
{
    RequireKind(id, cht::PropKind::Int);
    int32_t out = fallback;
    // out starts as the fallback and is returned only when the library call reports success;
    // otherwise the fallback is returned.
    return ChtGetValues(chart, id, &out, 0) ? out : fallback;
}

double GetChartDouble(CHT_CHART chart, int32_t id, double fallback)
{
    RequireKind(id, cht::PropKind::Double);
    double out = fallback;
    return ChtGetValues(chart, id, &out, 0) ? out : fallback;
}

void* GetChartPointer(CHT_CHART chart, int32_t id)
{
    RequireKind(id, cht::PropKind::Pointer);
    void* out = nullptr;
    // Null when the property cannot be read.
    return ChtGetValues(chart, id, &out, 0) ? out : nullptr;
}

int SetTextAreaInt(CHT_TEXTAREA area, int32_t id, int32_t value)
{
    RequireKind(id, cht::PropKind::Int);
    return ChtTextAreaSetValues(area, id, value, 0);
}

int SetTextAreaDouble(CHT_TEXTAREA area, int32_t id, double value)
{
    RequireKind(id, cht::PropKind::Double);
    return ChtTextAreaSetValues(area, id, value, 0);
}

int SetTextAreaPointer(CHT_TEXTAREA area, int32_t id, const void* value)
{
    RequireKind(id, cht::PropKind::Pointer);
    return ChtTextAreaSetValues(area, id, value, 0);
}

int SetMarkerLineStyle(CHT_CHART chart)
{
    ChtStyle* record = static_cast<ChtStyle*>(GetChartPointer(chart, cht::kPropMarkerStyle));
    // A chart without a marker style record gets nothing set, and 0 is returned.
    if (!record)
        return 0;
    // Working on a copy keeps the record's other fields and writes the three marker fields back
    // together in one call.
    ChtStyle style = *record;
    style.m_Pattern = kMarkerPattern;
    style.m_Color = kMarkerColor;
    style.m_Width = kMarkerWidth;
    return SetChartPointer(chart, cht::kPropMarkerStyle, &style);
}
