// The suspension pages' chart: the dialogs' placeholder chart with the pages' two series colours.
#include "PageChart_win.h"

#include "Assert.h"
#include "ChartValues.h"
#include "DialogChart_win.h"

namespace {

const COLORREF kFirstColor = RGB(0, 128, 0);
const COLORREF kSecondColor = RGB(128, 0, 0);

}  // namespace

void CreatePageChart(CWnd* page, int placeholderId, CChart2D& chart)
{
    CreatePlaceholderChart(page, placeholderId, chart);
    SetChartSeriesStyle(chart, 0, kFirstColor, kFirstColor);
    SetChartSeriesStyle(chart, 1, kSecondColor, kSecondColor);
}

void CreatePageChartData(CChart2D& chart, int sets, int points, CChartData*& curves, CChartData*& marker, CFont& font)
{
    if (curves)
        AssertFailed(__FILE__, __LINE__);
    curves = new CChartData(sets, points);
    if (!curves->GetHandle())
        AssertFailed(__FILE__, __LINE__);
    AttachMarkerAndFont(chart, marker, font);
}

void ShowPageChartCurves(CChart2D& chart, CChartData& curves, int sets, int points)
{
    const CHT_DATA data = curves.GetHandle();
    for (int set = 0; set < sets; ++set) {
        ChtDataSetFirstPoint(data, set, 0);
        ChtDataSetLastPoint(data, set, points - 1);
        ChtDataSetDisplay(data, set, CHT_DISPLAY_SHOWN);
    }
    SetChartPointer(chart.m_hChart, cht::kPropYData, data);
}
