// The lookup of a document's chart cursor (both builds).
#include "SampleCursor.h"

namespace {

ChartCursorLookup g_ChartCursorLookup = nullptr;

}  // namespace

void SetChartCursorLookup(ChartCursorLookup lookup)
{
    g_ChartCursorLookup = lookup;
}

CSampleCursor* FindChartCursor(CCorvaneDoc* doc)
{
    return g_ChartCursorLookup && doc ? g_ChartCursorLookup(doc) : nullptr;
}
