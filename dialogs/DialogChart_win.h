// The small chart that the suspension pages and the iterator pages draw in place of a placeholder frame: the
// plotting area over the whole window, a grid, the X axis from 0 and automatic Y limits, with a one-point
// marker at the origin as its data until the page plots, and an 8-point font.
#pragma once

#include "Chart2D_win.h"
#include "ChartHandles.h"

// Creates the chart over the placeholder, which is destroyed. Each failure is an assertion failure.
void CreatePlaceholderChart(CWnd* page, int placeholderId, CChart2D& chart);

// The line colour, width 1, marker 3 in the marker colour and marker size 1 of one data series.
void SetChartSeriesStyle(CChart2D& chart, int series, COLORREF lineColor, COLORREF markerColor);

// Creates the marker data at the origin and attaches it as the chart's data, and the font. `pMarker`
// must be null (an assertion otherwise); the page owns what it gets.
void AttachMarkerAndFont(CChart2D& chart, CChartData*& pMarker, CFont& font);

// Shows points `first` to `last` of set 0 (hidden when last < first) and attaches the data.
void ShowChartSet(CChart2D& chart, CChartData* data, int first, int last);
