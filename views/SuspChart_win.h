// CSuspChart: a small chart of one suspension corner's step response (StepResponse.h), drawn in place of a
// placeholder control of a dialog or in a hidden window for the report's images.
#pragma once

#include "Chart2D_win.h"
#include "ChartHandles.h"

class CSuspension;

class CSuspChart {
public:
    CSuspChart();
    // Frees the data holders, then destroys the chart window and its chart, then releases the font.
    virtual ~CSuspChart();
    CSuspChart(const CSuspChart&) = delete;
    CSuspChart& operator=(const CSuspChart&) = delete;

    // Use in this order: Create or CreateOverControl, CreateData, SetChartFont, then Plot as often as needed.

    // The chart window with the chart's fixed look; the rectangle must not be empty. FALSE when the window
    // cannot be created.
    BOOL Create(CWnd* parent, const RECT& rect, DWORD style);
    // Replaces the parent's control `id` (which must exist) by a visible chart in its rectangle.
    BOOL CreateOverControl(CWnd* parent, int id);
    // The response data (2 sets of kStepResponseSamples points) and the one-point marker data at (0, 0),
    // which the chart shows until the first plot. Only once.
    void CreateData();
    // 8-point "MS Sans Serif", or the system font when it cannot be made.
    void SetChartFont();
    // Computes and shows the step response of the suspension's corner (LF .. RR).
    void Plot(CSuspension* suspension, int corner);

    CChartData* m_pResponseData;
    CChartData* m_pMarkerData;
    CFont m_Font;
    CChart2D m_Chart;

private:
    void SetLook(const RECT& rect);
};
