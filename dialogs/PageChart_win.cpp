// The suspension pages' chart: the dialogs' placeholder chart with the pages' two series colours.
#include "PageChart_win.h"

#include "shell/Assert.h"
#include "ChartValues.h"
#include "DialogChart_win.h"

namespace {

const COLORREF kFirstColor = RGB(0, 128, 0);
const COLORREF kPageSecondColor = RGB(128, 0, 0);

}  // namespace

// Every pointer starts null until CreateOnPage, so the destructor's deletes do nothing on a chart
// that was never made.
CPageChart::CPageChart() : m_pCurveData(nullptr), m_pMarkerData(nullptr), m_Sets(0), m_Points(0) {}

CPageChart::~CPageChart()
{
    delete m_pCurveData;
    delete m_pMarkerData;
}

void CPageChart::CreateOnPage(CWnd* page, int placeholderId, int sets, int points)
{
    CreatePlaceholderChart(page, placeholderId, *this);
    SetChartSeriesStyle(*this, 0, kFirstColor, kFirstColor);
    SetChartSeriesStyle(*this, 1, kPageSecondColor, kPageSecondColor);
    // A second CreateOnPage fails this assertion instead of replacing, and losing, the curve data
    // it made before.
    FAIL_IF(m_pCurveData);
    // The set and point counts are kept because ShowCurves marks each set's visible range as 0 to
    // m_Points - 1.
    m_Sets = sets;
    m_Points = points;
    m_pCurveData = new CChartData(sets, points);
    FAIL_IF(!m_pCurveData->GetHandle());
    AttachMarkerAndFont(*this, m_pMarkerData, m_Font);
}

CHT_DATA CPageChart::GetCurveData() const
{
    // GetCurveData needs both the data and the chart window, so ShowCurves called before
    // CreateOnPage also trips this assertion.
    FAIL_IF(!m_pCurveData || !m_hChart);
    return m_pCurveData->GetHandle();
}

void CPageChart::ShowCurves()
{
    const CHT_DATA data = GetCurveData();
    for (int set = 0; set < m_Sets; ++set) {
        ChtDataSetFirstPoint(data, set, 0);
        ChtDataSetLastPoint(data, set, m_Points - 1);
        ChtDataSetDisplay(data, set, CHT_DISPLAY_SHOWN);
    }
    // Pointing the chart's Y data at the curves replaces the marker data shown until now. The
    // marker data stays owned and is deleted with the chart.
    SetChartPointer(m_hChart, cht::kPropYData, data);
}
