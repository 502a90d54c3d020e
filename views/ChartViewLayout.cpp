// A chart view's layout arithmetic.
#include "ChartViewLayout.h"

#include <algorithm>
#include <cstring>

namespace {

const int kPlotBorder = 2;

}  // namespace

ChartLegendLayout LayoutChartLegend(int width, int height, int textHeight, int legendWidth, int legendHeight)
{
    ChartLegendLayout l;
    // Example: a 400 x 300 chart, 12-pixel text and a 200 x 20 legend give legend left 100, top
    // 300 - 6 - 20 = 274, and a plot 396 wide and 270 high; the clamps keep an oversized legend at
    // the edge.
    l.legendLeft = std::max(0, (width - legendWidth) / 2);
    l.legendTop = std::max(0, height - textHeight / 2 - legendHeight);
    l.plotLeft = kPlotBorder;
    l.plotTop = kPlotBorder;
    l.plotWidth = std::max(0, width - 2 * kPlotBorder);
    l.plotHeight = std::max(0, l.legendTop - 2 * kPlotBorder);
    return l;
}

bool SharesYScale(const CChartAxis& y, const CChartAxis& y2)
{
    return y.m_RangeMode == 0 && y2.m_RangeMode == 0 && y2.m_DataType != 0 &&
           std::strcmp(y.m_Units, y2.m_Units) == 0;
}

CRect GetPrintChartRect(CSize page, CSize offset, CSize printerDpi, CSize screenDpi)
{
    // A non-positive printer resolution gives an empty rectangle instead of dividing by zero
    // below.
    if (printerDpi.cx <= 0 || printerDpi.cy <= 0)
        return CRect(0, 0, 0, 0);
    const int availableX = page.cx - 2 * (offset.cx + printerDpi.cx);
    const int availableY = page.cy - 2 * (offset.cy + printerDpi.cy);
    const int side = std::max(0, std::min(availableX, availableY));
    // Screen pixels per inch at two thirds, truncated; then inches x that, truncated.
    const int perInchX = screenDpi.cx * 2 / 3;
    const int perInchY = screenDpi.cy * 2 / 3;
    // Example: a 96 dpi screen gives 64 pixels per inch; a side of 4800 printer pixels at 600 dpi
    // is 8 inches, so 512 screen pixels.
    const int right = static_cast<int>(static_cast<double>(side) / printerDpi.cx * perInchX);
    const int bottom = static_cast<int>(static_cast<double>(side) / printerDpi.cy * perInchY);
    return CRect(0, 0, right, bottom);
}
