// The chart the suspension pages draw their curves in: it takes a placeholder control's place, with the
// plotting area over the whole window, the X axis from 0, the Y limits automatic, the first series green
// and the second dark red; until the curves come it shows a one-point marker at the origin.
#pragma once

#include "Chart2D_win.h"
#include "ChartHandles.h"

// Replaces the page's placeholder (which must exist) by the chart.
void CreatePageChart(CWnd* page, int placeholderId, CChart2D& chart);
// The curves' data (sets x points) and the marker data, which the chart shows; both pointers must still be
// null. The chart's font: 8-point "MS Sans Serif", or the system font when it cannot be made.
void CreatePageChartData(CChart2D& chart, int sets, int points, CChartData*& curves, CChartData*& marker, CFont& font);
// Shows every set of the curves from point 0 to its last point.
void ShowPageChartCurves(CChart2D& chart, CChartData& curves, int sets, int points);
