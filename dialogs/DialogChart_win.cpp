// The damper and iterator pages' charts.
#include "DialogChart_win.h"

#include "shell/Assert.h"
#include "ChartValues.h"

namespace {

const COLORREF kChartGrey = RGB(192, 192, 192);
const COLORREF kChartWhite = RGB(255, 255, 255);
const int kChartFontTenths = 80;
const int kMarkerStyle = 3;

// The fields of the series style record that the pages set (32-bit fields numbered from 0).
enum StyleField { kStyleColor = 2, kStyleWidth = 3, kStyleMarker = 4, kStyleMarkerColor = 5, kStyleMarkerSize = 6 };

// The record is read as an array of 32-bit integers and field number `field` is overwritten; for
// example kStyleWidth (3) writes bytes 12 to 15 of the record.
void SetStyleField(ChtStyle* style, int field, int32_t value) { reinterpret_cast<int32_t*>(style)[field] = value; }

}  // namespace

void CreatePlaceholderChart(CWnd* page, int placeholderId, CChart2D& chart)
{
    // A null page gives a null holder, so it fails the same assertion as a missing placeholder.
    CWnd* holder = page ? page->GetDlgItem(placeholderId) : nullptr;
    FAIL_IF(!holder);
    CRect rect;
    // The rectangle is taken in screen coordinates before the placeholder is destroyed, then
    // converted to the page's client coordinates, so the chart takes exactly the placeholder's
    // place.
    holder->GetWindowRect(&rect);
    holder->DestroyWindow();
    page->ScreenToClient(&rect);
    FAIL_IF(rect.Width() <= 0 || rect.Height() <= 0 || !chart.Create(nullptr, WS_CHILD | WS_VISIBLE, rect, page, 0));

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
    // Plot origin 0,0 with the window's own width and height makes the plotting area fill the
    // whole chart window.
    SetChartInt(handle, cht::kPropPlotWidth, rect.Width());
    SetChartInt(handle, cht::kPropPlotHeight, rect.Height());
    SetChartInt(handle, cht::kPropShowXAxis, 1);
    SetChartInt(handle, cht::kPropShowYAxis, 1);
    SetChartDouble(handle, cht::kPropXMin, 0.0);
    SetChartInt(handle, cht::kPropYMinAuto, 1);
    SetChartInt(handle, cht::kPropYMaxAuto, 1);
}

void SetChartSeriesStyle(CChart2D& chart, int series, COLORREF lineColor, COLORREF markerColor)
{
    // The series' style is fetched, changed field by field and then written back; a series without
    // a style stops at the assertion.
    ChtStyle* style = ChtGetNthDataStyle(chart.m_hChart, series);
    FAIL_IF(!style);
    SetStyleField(style, kStyleColor, static_cast<int32_t>(lineColor));
    SetStyleField(style, kStyleWidth, 1);
    SetStyleField(style, kStyleMarker, kMarkerStyle);
    SetStyleField(style, kStyleMarkerColor, static_cast<int32_t>(markerColor));
    SetStyleField(style, kStyleMarkerSize, 1);
    ChtSetNthDataStyle(chart.m_hChart, series, style);
}

void AttachMarkerAndFont(CChart2D& chart, CChartData*& pMarker, CFont& font)
{
    // A marker that already exists would be replaced and lost, so it is an assertion failure.
    FAIL_IF(pMarker);
    pMarker = new CChartData(1, 1);
    FAIL_IF(!pMarker->GetHandle());
    SetChartPointer(chart.m_hChart, cht::kPropYData, pMarker->GetHandle());
    // 80 tenths of a point is the 8-point font; when it cannot be created, the stock system font
    // is attached to the same CFont instead.
    if (!font.CreatePointFont(kChartFontTenths, "MS Sans Serif"))
        font.Attach(::GetStockObject(SYSTEM_FONT));
    SetChartPointer(chart.m_hChart, cht::kPropFont, static_cast<HFONT>(font));
}

void ShowChartSet(CChart2D& chart, CChartData* data, int first, int last)
{
    FAIL_IF(!data || !data->GetHandle() || !chart.m_hChart);
    const CHT_DATA handle = data->GetHandle();
    // The range is inclusive: first 0 and last 9 show ten points, while first 0 and last -1 hide
    // the set.
    if (last >= first) {
        ChtDataSetFirstPoint(handle, 0, first);
        ChtDataSetLastPoint(handle, 0, last);
        ChtDataSetDisplay(handle, 0, CHT_DISPLAY_SHOWN);
    } else {
        ChtDataSetDisplay(handle, 0, CHT_DISPLAY_OFF);
    }
    // The data is attached even when hidden, so the chart always refers to the set it was last
    // given.
    SetChartPointer(chart.m_hChart, cht::kPropYData, handle);
}
