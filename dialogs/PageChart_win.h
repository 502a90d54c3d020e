// CPageChart: the chart the suspension pages draw their curves in. It takes a placeholder control's place,
// with the plotting area over the whole window, the X axis from 0, the Y limits automatic, the first series
// green and the second dark red; until the curves come it shows a one-point marker at the origin. It owns
// the curves' data, the marker data and its font.
#pragma once

#include "Chart2D_win.h"
#include "ChartHandles.h"

class CPageChart : public CChart2D {
public:
    CPageChart();
    ~CPageChart() override;

    // Replaces the page's placeholder (which must exist) by the chart and makes the curves' data (sets x
    // points) and the marker data, which the chart shows; once only. The chart's font: 8-point
    // "MS Sans Serif", or the system font when it cannot be made.
    void CreateOnPage(CWnd* page, int placeholderId, int sets, int points);
    // The curves' data for the page to fill; the chart must have been made (an assertion otherwise).
    CHT_DATA GetCurveData() const;
    // Shows every set of the curves from point 0 to its last point.
    void ShowCurves();

private:
    CChartData* m_pCurveData;
    CChartData* m_pMarkerData;
    CFont m_Font;
    int m_Sets;
    int m_Points;
};
