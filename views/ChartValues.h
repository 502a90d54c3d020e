// Typed access to the charting library's numbered properties: each setter and getter passes the value in
// the kind the library reads for that id (32-bit integer, double or pointer), so that a value of the
// wrong width never travels through the library's variable argument list. The property numbers are the
// library's own (chart_props.h); the few that the charts set without a named role are listed here.
#pragma once

#include "chart_props.h"
#include "cht_api.h"

#include <stdint.h>

// Properties whose effect is the library's business; the charts give them fixed values.
enum ChartOpaqueProp : int32_t {
    kPropDialogChartStyle = 1547,   // 1 in the step-response chart and the damper, tire and gear charts
    kPropChartView16640 = 16640,    // 2 in the chart view
    kPropChartView16896 = 16896,    // 32 in the chart view
    kPropChartView17667 = 17667,    // 0 in the chart view
    kPropPlotStyle = 17668,         // 0 chart view, gear and power-curve charts; 4 the other dialog charts
    kPropChartView20992 = 20992,    // 2 in the chart view, at its first update
    kAreaStyle1553 = 1553,          // text areas: 1
};

// The setters assert that the id takes a value of that kind; they return the library's result (0 for a
// refused handle).
int SetChartInt(CHT_CHART chart, int32_t id, int32_t value);
int SetChartDouble(CHT_CHART chart, int32_t id, double value);
int SetChartPointer(CHT_CHART chart, int32_t id, const void* value);

// The value in use, also one the chart computed itself; the fallback when the handle is refused.
int32_t GetChartInt(CHT_CHART chart, int32_t id, int32_t fallback = 0);
double GetChartDouble(CHT_CHART chart, int32_t id, double fallback = 0.0);
void* GetChartPointer(CHT_CHART chart, int32_t id);

int SetTextAreaInt(CHT_TEXTAREA area, int32_t id, int32_t value);
int SetTextAreaDouble(CHT_TEXTAREA area, int32_t id, double value);
int SetTextAreaPointer(CHT_TEXTAREA area, int32_t id, const void* value);

// The marker lines (cursor and level lines): solid, 2 pixels wide, nearly black. Reads the chart's
// marker style record, changes those three fields and hands it back; FALSE for a refused handle.
int SetMarkerLineStyle(CHT_CHART chart);
