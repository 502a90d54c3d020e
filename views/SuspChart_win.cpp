// The suspension step-response chart.
#include "SuspChart_win.h"

#include "shell/Assert.h"
#include "ChartValues.h"
#include "StepResponse.h"

namespace {

const int kResponseSets = 2;
const int kMarkerSets = 1;
const int kMarkerPoints = 1;
const int kSuspFontTenthsOfPoint = 80;
const char kFontFace[] = "MS Sans Serif";

const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kSuspChartWhite = RGB(255, 255, 255);
const COLORREF kResponseGreen = RGB(0, 128, 0);
const COLORREF kSecondRed = RGB(128, 0, 0);

// The style record of a series: one pixel wide, no point markers, in one colour.
void SetSeriesColor(ChtStyle& style, COLORREF color)
{
    style.m_Color = color;
    style.m_MarkerColor = color;
}

void SetSeriesStyles(CHT_CHART chart)
{
    // One style record sets up both series, so they share width and marker settings. Only the
    // colour changes before it is used for series 1.
    ChtStyle* style = ChtGetNthDataStyle(chart, 0);
    FAIL_IF(!style);
    style->m_Width = 1;
    style->m_MarkerStyle = CHT_MARKER_NONE;
    style->m_MarkerSize = 1;
    SetSeriesColor(*style, kResponseGreen);
    ChtSetNthDataStyle(chart, 0, style);
    SetSeriesColor(*style, kSecondRed);
    ChtSetNthDataStyle(chart, 1, style);
}

}  // namespace

CSuspChart::CSuspChart() : m_pResponseData(NULL), m_pMarkerData(NULL) {}

CSuspChart::~CSuspChart()
{
    // The chart lets go of the data before the holders free it.
    if (m_Chart.m_hChart)
        SetChartPointer(m_Chart.m_hChart, cht::kPropYData, NULL);
    delete m_pResponseData;
    delete m_pMarkerData;
    m_pResponseData = NULL;
    m_pMarkerData = NULL;
    // m_Chart's destructor destroys the window, then the chart; m_Font's releases the font after it.
}

BOOL CSuspChart::Create(CWnd* parent, const RECT& rect, DWORD style)
{
    // An empty or inverted rectangle fails the assertion.
    FAIL_IF(rect.right - rect.left <= 0 || rect.bottom - rect.top <= 0);
    if (!m_Chart.Create("", style, rect, parent, 0))
        return FALSE;
    // SetLook needs the chart handle, which exists only once the window has been created.
    SetLook(rect);
    return TRUE;
}

BOOL CSuspChart::CreateOverControl(CWnd* parent, int id)
{
    // The chart takes the place of a placeholder dialog control. The control's screen rectangle is
    // turned into the parent's client coordinates, and the control is destroyed before the chart
    // is created in its spot.
    CWnd* control = parent ? parent->GetDlgItem(id) : NULL;
    FAIL_IF(!control);
    CRect rect;
    control->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    control->DestroyWindow();
    return Create(parent, rect, WS_CHILD | WS_VISIBLE);
}

void CSuspChart::SetLook(const RECT& rect)
{
    const CHT_CHART chart = m_Chart.m_hChart;
    SetChartInt(chart, cht::kPropShowGrid, 1);
    SetChartInt(chart, kPropPlotStyle, 4);
    SetChartInt(chart, kPropDialogChartStyle, 1);
    SetChartInt(chart, cht::kPropBackColor, kGrey);
    SetChartInt(chart, cht::kPropPlotBackColor, kGrey);
    SetChartInt(chart, cht::kPropDataAreaColor, kSuspChartWhite);
    SetChartInt(chart, cht::kPropShowFrame, 1);
    // The plot fills the whole control.
    SetChartInt(chart, cht::kPropPlotLeft, 0);
    SetChartInt(chart, cht::kPropPlotTop, 0);
    SetChartInt(chart, cht::kPropPlotWidth, rect.right - rect.left);
    SetChartInt(chart, cht::kPropPlotHeight, rect.bottom - rect.top);
    SetChartInt(chart, cht::kPropShowXAxis, 1);
    SetChartInt(chart, cht::kPropShowYAxis, 1);
    // The time axis starts at 0, while the position axis scales itself to the data.
    SetChartDouble(chart, cht::kPropXMin, 0.0);
    SetChartInt(chart, cht::kPropYMinAuto, 1);
    SetChartInt(chart, cht::kPropYMaxAuto, 1);
    SetSeriesStyles(chart);
}

void CSuspChart::CreateData()
{
    // This must be called only once; a second call fails the assertion. Response data holds 2 sets
    // of kStepResponseSamples points.
    FAIL_IF(m_pResponseData || m_pMarkerData);
    m_pResponseData = new CChartData(kResponseSets, kStepResponseSamples);
    m_pMarkerData = new CChartData(kMarkerSets, kMarkerPoints);
    FAIL_IF(!m_pResponseData->GetHandle() || !m_pMarkerData->GetHandle());
    // Until Plot runs, the chart shows the marker data's single point at (0, 0).
    ChtDataSetXElement(m_pMarkerData->GetHandle(), 0, 0, 0.0);
    ChtDataSetYElement(m_pMarkerData->GetHandle(), 0, 0, 0.0);
    SetChartPointer(m_Chart.m_hChart, cht::kPropYData, m_pMarkerData->GetHandle());
}

void CSuspChart::SetChartFont()
{
    HFONT font = NULL;
    // The font is made only once. If it can't be made, the chart falls back to the system font.
    if (m_Font.GetSafeHandle() || m_Font.CreatePointFont(kSuspFontTenthsOfPoint, kFontFace))
        font = static_cast<HFONT>(m_Font.GetSafeHandle());
    else
        font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    SetChartPointer(m_Chart.m_hChart, cht::kPropFont, font);
}

void CSuspChart::Plot(CSuspension* suspension, int corner)
{
    // CreateData must run before this. Only set 0 of the response data is written here, and the
    // chart then switches from the marker data to it.
    FAIL_IF(!m_pResponseData || !suspension);
    PlotStepResponse(m_pResponseData->GetHandle(), *suspension, corner);
    SetChartPointer(m_Chart.m_hChart, cht::kPropYData, m_pResponseData->GetHandle());
}
