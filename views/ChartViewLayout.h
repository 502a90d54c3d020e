// Where a chart view puts the parts of its chart: the legend centred below the plotting area, the printed
// chart's square on the page, and the common scale of the two Y axes. Arithmetic only.
#pragma once

#include "ChartAxis.h"
#include "PointSizeRect.h"

// The legend (a x b pixels) centred at the bottom of a w x h chart, half a text line (t) above the edge;
// the plotting area fills the rest with a 2-pixel border.
struct ChartLegendLayout {
    int legendLeft, legendTop;
    int plotLeft, plotTop, plotWidth, plotHeight;
};
ChartLegendLayout LayoutChartLegend(int width, int height, int textHeight, int legendWidth, int legendHeight);

// Y and Y2 share one scale when both are Auto-Range, Y2 has a type and the two unit texts are the same.
bool SharesYScale(const CChartAxis& y, const CChartAxis& y2);

// The printed chart: the largest square inside the page's printable area less an inch each side, in
// screen pixels at two thirds of the screen's resolution (so the chart's fonts and lines keep their
// proportions on the page). `page` is the physical page size and `offset` the unprintable margin, in
// printer pixels; `printerDpi` and `screenDpi` are pixels per inch.
CRect GetPrintChartRect(CSize page, CSize offset, CSize printerDpi, CSize screenDpi);

// The size of an exported chart image.
const int kChartImageWidth = 600;
const int kChartImageHeight = 550;
