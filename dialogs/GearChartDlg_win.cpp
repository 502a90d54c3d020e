// The gear chart dialog.
#include "GearChartDlg_win.h"

#include "shell/Assert.h"
#include "CGGearDialogIds.h"
#include "ChartValues.h"
#include "CorvaneDoc.h"
#include "Gearing.h"

#include <cmath>

namespace {

const COLORREF kGrey = 0xC0C0C0;
const COLORREF kWhite = 0xFFFFFF;
const COLORREF kGearLineColor = 0x008000;
const COLORREF kPointColor = 0x800000;
const int kLineWidth = 2;
const int kPointSize = 3;
const int kFontPoints = 8;
// Label line height in pixels is points times dots per inch over 72: at 96 dpi, 8 × 96 / 72 = 10.
const int kPointsPerInch = 72;

}  // namespace

// m_pDoc stays null until the caller sets it; OnInitDialog asserts on a null document.
CGearChartDlg::CGearChartDlg(CWnd* parent)
    : CDialog(IDD_GEAR_CHART, parent),
      m_pDoc(nullptr),
      m_pCurveData(nullptr),
      m_pDummyData(nullptr)
{
}

CGearChartDlg::~CGearChartDlg()
{
    delete m_pCurveData;
    delete m_pDummyData;
}

BEGIN_MESSAGE_MAP(CGearChartDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CGearChartDlg::OnInitDialog()
{
    // The document is checked before any window or data is created.
    FAIL_IF(!m_pDoc);
    CDialog::OnInitDialog();
    CreateChart();
    // The chart is created with its placeholder data first, and the curve replaces that data;
    // UpdateChart does nothing when the chart has no handle.
    UpdateChart();
    const Gearing gearing = ReadGearing(*m_pDoc);
    ShowRatios(gearing);
    ShowShiftLines(gearing);
    return TRUE;
}

void CGearChartDlg::ShowRatios(const Gearing& gearing)
{
    SetDlgItemText(IDC_GEAR_FINAL, FormatRatio(gearing.axleRatio).c_str());
    for (int k = 1; k <= TRANS_MAX_GEARS; ++k) {
        // Each gear has two consecutive control ids, the gear ratio and then the overall ratio:
        // gear 3 uses IDC_GEAR_RATIO_FIRST + 4 and + 5.
        const int ratioId = IDC_GEAR_RATIO_FIRST + 2 * (k - 1);
        const float ratio = gearing.ratios[k - 1];
        // First gear is always filled in; with a gear count of 4, gears 5 and 6 read "NA".
        const bool shown = k == 1 || gearing.gearCount >= k;
        SetDlgItemText(ratioId, shown ? FormatRatio(ratio).c_str() : "NA");
        SetDlgItemText(ratioId + 1, shown ? FormatRatio(ratio * gearing.axleRatio).c_str() : "NA");
    }
}

void CGearChartDlg::ShowShiftLines(const Gearing& gearing)
{
    // There is one shift line per gear change, from 1 to TRANS_MAX_GEARS - 1, on consecutive ids.
    for (int gear = 1; gear < TRANS_MAX_GEARS; ++gear)
        SetDlgItemText(IDC_GEAR_SHIFT_FIRST + gear - 1, FormatShiftLine(gearing, gear).c_str());
}

void CGearChartDlg::CreateChart()
{
    CWnd* holder = GetDlgItem(IDC_GEAR_CHART);
    FAIL_IF(!holder);
    CRect rect;
    holder->GetWindowRect(&rect);
    ScreenToClient(&rect);
    holder->DestroyWindow();
    // When creation fails, the dialog shows no chart and no placeholder data is made.
    if (!m_Chart.Create(nullptr, WS_CHILD | WS_VISIBLE, rect, this, 0))
        return;

    const CHT_CHART chart = m_Chart.m_hChart;
    SetChartInt(chart, cht::kPropShowGrid, 1);
    SetChartInt(chart, kPropPlotStyle, 0);
    SetChartInt(chart, cht::kPropBackColor, kGrey);
    SetChartInt(chart, cht::kPropPlotBackColor, kGrey);
    SetChartInt(chart, cht::kPropDataAreaColor, kWhite);
    SetChartInt(chart, cht::kPropShowFrame, 1);
    SetChartInt(chart, cht::kPropPlotLeft, 0);
    SetChartInt(chart, cht::kPropPlotTop, 0);
    SetChartInt(chart, cht::kPropPlotWidth, rect.Width());
    SetChartInt(chart, cht::kPropPlotHeight, rect.Height());
    // ownFont decides both the font given to the chart and whether the label margins are narrowed.
    const bool ownFont = m_Font.CreatePointFont(kFontPoints * 10, "MS Sans Serif") != FALSE;
    SetChartPointer(chart, cht::kPropFont, ownFont ? m_Font.GetSafeHandle() : ::GetStockObject(SYSTEM_FONT));
    SetChartInt(chart, cht::kPropShowXAxis, 1);
    SetChartInt(chart, cht::kPropShowYAxis, 1);
    SetChartDouble(chart, cht::kPropXMin, 0.0);
    // The Y minimum is fixed at 0, while UpdateChart switches on the automatic maximum.
    SetChartDouble(chart, cht::kPropYMin, 0.0);

    // A copy of the series style is edited and written back; nothing changes when the library has
    // no style for series 0.
    if (const ChtStyle* current = ChtGetNthDataStyle(chart, 0)) {
        ChtStyle style = *current;
        style.m_Color = kGearLineColor;
        style.m_Width = kLineWidth;
        style.m_MarkerStyle = CHT_MARKER_SQUARE;
        style.m_MarkerColor = kPointColor;
        style.m_MarkerSize = kPointSize;
        ChtSetNthDataStyle(chart, 0, &style);
    }
    m_pDummyData = new CChartData(1, 1);
    SetChartPointer(chart, cht::kPropYData, m_pDummyData->GetHandle());
    if (ownFont)
        SetLabelMargins();
    // The Y marker starts at 0 and is shown; UpdateChart moves it to the peak-torque engine speed
    // when that speed is finite.
    SetChartDouble(chart, cht::kPropYMarker, 0.0);
    SetChartInt(chart, cht::kPropShowYMarker, 1);
    SetMarkerLineStyle(chart);
}

void CGearChartDlg::SetLabelMargins()
{
    // One line of the 8-point labels in pixels; the library's margins are narrowed to fit it.
    HDC screen = ::GetDC(nullptr);
    const int line = kFontPoints * ::GetDeviceCaps(screen, LOGPIXELSY) / kPointsPerInch;
    ::ReleaseDC(nullptr, screen);
    const CHT_CHART chart = m_Chart.m_hChart;
    // The margins are only ever narrowed: with a 10-pixel line, a top margin of 15 becomes 10 and
    // a bottom margin of 25 becomes 20, while smaller margins stay as they are.
    if (line > 0 && line < GetChartInt(chart, cht::kPropTopMargin))
        SetChartInt(chart, cht::kPropTopMargin, line);
    if (line > 0 && 2 * line < GetChartInt(chart, cht::kPropBottomMargin))
        SetChartInt(chart, cht::kPropBottomMargin, 2 * line);
}

void CGearChartDlg::UpdateChart()
{
    const CHT_CHART chart = m_Chart.m_hChart;
    if (!chart)
        return;
    SetChartInt(chart, cht::kPropYMaxAuto, 1);
    const Gearing gearing = ReadGearing(*m_pDoc);
    const std::vector<GearChartPoint> line = GearChartLine(gearing);

    // The set always has at least one point, so an empty line still gets a valid data object,
    // which is hidden below.
    CChartData* data = new CChartData(1, line.empty() ? 1 : static_cast<int>(line.size()));
    const CHT_DATA handle = data->GetHandle();
    for (size_t i = 1; i < line.size(); ++i) {
        ChtDataSetXElement(handle, 0, static_cast<int>(i), line[i].speedMph);
        ChtDataSetYElement(handle, 0, static_cast<int>(i), line[i].rpm);
    }
    if (line.empty()) {
        ChtDataSetDisplay(handle, 0, CHT_DISPLAY_OFF);
    } else {
        ChtDataSetDisplay(handle, 0, CHT_DISPLAY_SHOWN);
        ChtDataSetFirstPoint(handle, 0, 0);
        ChtDataSetLastPoint(handle, 0, static_cast<int>(line.size()) - 1);
    }
    // A non-finite peak leaves the marker where it was.
    if (std::isfinite(gearing.peakTorqueRpm))
        SetChartDouble(chart, cht::kPropYMarker, gearing.peakTorqueRpm);
    // The new data is attached before the old data is deleted, so the chart never refers to freed
    // data.
    SetChartPointer(chart, cht::kPropYData, handle);
    delete m_pCurveData;
    m_pCurveData = data;
}

// Constructing the CPaintDC begins and ends the paint, which validates the update region so
// WM_PAINT is not sent again.
void CGearChartDlg::OnPaint()
{
    // The chart and the controls paint themselves.
    CPaintDC dc(this);
}
