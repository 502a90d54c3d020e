// The suspension pages' chart.
#include "PageChart_win.h"

#include "Assert.h"
#include "ChartValues.h"

namespace {

const COLORREF kChartGrey = RGB(192, 192, 192);
const COLORREF kChartWhite = RGB(255, 255, 255);
const COLORREF kFirstColor = RGB(0, 128, 0);
const COLORREF kSecondColor = RGB(128, 0, 0);
const int kChartFontTenths = 80;

// The fields of the series style record that the pages set (numbered from 0).
enum StyleField { kStyleColor = 2, kStyleWidth = 3, kStyleMarker = 4, kStyleMarkerColor = 5, kStyleMarkerSize = 6 };

void SetStyleField(ChtStyle* style, int field, int32_t value) { reinterpret_cast<int32_t*>(style)[field] = value; }

void ColorStyle(ChtStyle* style, COLORREF color)
{
    SetStyleField(style, kStyleColor, static_cast<int32_t>(color));
    SetStyleField(style, kStyleMarkerColor, static_cast<int32_t>(color));
}

}  // namespace

void CreatePageChart(CWnd* page, int placeholderId, CChart2D& chart)
{
    CWnd* holder = page->GetDlgItem(placeholderId);
    if (!holder)
        AssertFailed(__FILE__, __LINE__);
    CRect rect;
    holder->GetWindowRect(&rect);
    holder->DestroyWindow();
    page->ScreenToClient(&rect);
    if (rect.Width() <= 0 || rect.Height() <= 0 || !chart.Create(nullptr, WS_CHILD | WS_VISIBLE, rect, page, 0))
        AssertFailed(__FILE__, __LINE__);

    const CHT_CHART handle = chart.m_hChart;
    SetChartInt(handle, cht::kPropShowGrid, 1);
    SetChartInt(handle, kPropPlotStyle, 4);
    SetChartInt(handle, kPropDialogChartStyle, 1);
    SetChartInt(handle, cht::kPropBackColor, static_cast<int32_t>(kChartGrey));
    SetChartInt(handle, cht::kPropPlotBackColor, static_cast<int32_t>(kChartGrey));
    SetChartInt(handle, cht::kPropDataAreaColor, static_cast<int32_t>(kChartWhite));
    SetChartInt(handle, cht::kPropShowFrame, 1);
    SetChartInt(handle, cht::kPropPlotLeft, 0);
    SetChartInt(handle, cht::kPropPlotTop, 0);
    SetChartInt(handle, cht::kPropPlotWidth, rect.Width());
    SetChartInt(handle, cht::kPropPlotHeight, rect.Height());
    SetChartInt(handle, cht::kPropShowXAxis, 1);
    SetChartInt(handle, cht::kPropShowYAxis, 1);
    SetChartDouble(handle, cht::kPropXMin, 0.0);
    SetChartInt(handle, cht::kPropYMinAuto, 1);
    SetChartInt(handle, cht::kPropYMaxAuto, 1);

    ChtStyle* style = ChtGetNthDataStyle(handle, 0);
    if (!style)
        AssertFailed(__FILE__, __LINE__);
    ColorStyle(style, kFirstColor);
    SetStyleField(style, kStyleWidth, 1);
    SetStyleField(style, kStyleMarker, 3);
    SetStyleField(style, kStyleMarkerSize, 1);
    ChtSetNthDataStyle(handle, 0, style);
    ColorStyle(style, kSecondColor);
    SetStyleField(style, kStyleMarker, 3);
    ChtSetNthDataStyle(handle, 1, style);
}

void CreatePageChartData(CChart2D& chart, int sets, int points, CChartData*& curves, CChartData*& marker, CFont& font)
{
    if (curves || marker)
        AssertFailed(__FILE__, __LINE__);
    curves = new CChartData(sets, points);
    marker = new CChartData(1, 1);
    if (!curves->GetHandle() || !marker->GetHandle())
        AssertFailed(__FILE__, __LINE__);
    SetChartPointer(chart.m_hChart, cht::kPropYData, marker->GetHandle());

    if (!font.CreatePointFont(kChartFontTenths, "MS Sans Serif"))
        font.Attach(::GetStockObject(SYSTEM_FONT));
    SetChartPointer(chart.m_hChart, cht::kPropFont, static_cast<HFONT>(font));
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
