// The iterator sheet's ideal gears page.
#include "BestGearPropPage_win.h"

#include "shell/Assert.h"
#include "ChartValues.h"
#include "CorvaneDoc.h"
#include "FieldSteps_win.h"
#include "IteratorPageIds.h"
#include "shell/MessageCatalogue.h"

#include <cstdio>

namespace {

// The search needs a power curve, a tire diameter and a race line.
const ErrorCode kSearchNeedsData = 105;

// Start and end edit ids per ratio, the last entry belonging to the final drive; FieldId and
// FieldOf both index these arrays.
const int kStartIds[kIdealRatios] = {IDC_BG_START_1, IDC_BG_START_2, IDC_BG_START_3,    IDC_BG_START_4,
                                     IDC_BG_START_5, IDC_BG_START_6, IDC_BG_START_FINAL};
const int kEndIds[kIdealRatios] = {IDC_BG_END_1, IDC_BG_END_2, IDC_BG_END_3,    IDC_BG_END_4,
                                   IDC_BG_END_5, IDC_BG_END_6, IDC_BG_END_FINAL};
// Edit ids in field order: the starts, the ends, the step.
int FieldId(int field)
{
    // With seven ratios, fields 0 to 6 are starts, 7 to 13 are ends and 14 is the step.
    if (field < kIdealRatios)
        return kStartIds[field];
    if (field < 2 * kIdealRatios)
        return kEndIds[field - kIdealRatios];
    return IDC_BG_STEP;
}

// GearLinePoints fills at most 2 * kIdealGears points and PlotGearLines stores them from chart
// index 1, so one extra slot is needed.
const int kLinePoints = 2 * kIdealGears + 1;
const COLORREF kLineColor = RGB(0, 128, 0);
const COLORREF kMarkerColor = RGB(0, 0, 128);
const COLORREF kHistogramBack = RGB(30, 30, 80);
const COLORREF kHistogramBar = RGB(200, 100, 0);

// The search is spread over about this many timer ticks, whatever its size.
const long kSearchSlices = 50;
const UINT_PTR kSearchTimer = 1;
const UINT kSearchTickMs = 10;

const char* const kFindText = "Find Gears";
const char* const kStopText = "Stop";

}  // namespace

CBestGearPropPage::CBestGearPropPage(CCorvaneDoc* pDoc)
    : CPropertyPage(IDD_BEST_GEAR_PAGE),
      m_pLineData(nullptr),
      m_pMarkerData(nullptr),
      m_SpeedHistogram{},
      m_BestRatio{},
      m_pDoc(pDoc),
      m_DocData{},
      m_CandidatesPerSlice(1)
{
    FAIL_IF(!pDoc);
    // first past last marks an empty histogram until ReadRaceLineHistogram fills it.
    m_SpeedHistogram.first = kSpeedBins;
    m_SpeedHistogram.last = -1;
    m_Fields.Reset(*pDoc);
    // Read here so EnableGearEdits knows the gear count when the dialog opens.
    m_DocData = ReadGearSearchDocument(*pDoc);
}

CBestGearPropPage::~CBestGearPropPage()
{
    delete m_pLineData;
    delete m_pMarkerData;
}

BEGIN_MESSAGE_MAP(CBestGearPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_ITR_FIND, OnFindGears)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_BG_END_1, IDC_BG_STEP, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_BG_END_1, IDC_BG_STEP, OnKillFocusField)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CBestGearPropPage::DoDataExchange(CDataExchange* pDX) { CPropertyPage::DoDataExchange(pDX); }

CSimSpecFloat* CBestGearPropPage::FieldOf(UINT id)
{
    for (int i = 0; i < kIdealRatios; ++i) {
        if (static_cast<int>(id) == kStartIds[i])
            return &m_Fields.m_Start[i];
        if (static_cast<int>(id) == kEndIds[i])
            return &m_Fields.m_End[i];
    }
    return static_cast<int>(id) == IDC_BG_STEP ? &m_Fields.m_Step : nullptr;
}

BOOL CBestGearPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // m_Edits is in field order, matching FieldId, so starts come first and ends follow at an
    // offset of kIdealRatios.
    for (int i = 0; i < kIdealGearFieldCount; ++i) {
        FAIL_IF(!m_Edits[i].SubclassDlgItem(FieldId(i), this));
    }
    EnableGearEdits();
    ShowFields();
    ClearHelpLine(this, IDC_BG_HELP);
    CreateChart();
    BuildSpeedHistogram();
    return TRUE;
}

// Gears above the gearbox's count take no input.
void CBestGearPropPage::EnableGearEdits()
{
    // Index 0 is never disabled; with a gear count of 4, start and end edits at indices 4 and up
    // within kIdealGears are disabled.
    for (int gear = 1; gear < kIdealGears; ++gear) {
        const BOOL enable = gear < m_DocData.gearCount;
        m_Edits[gear].EnableWindow(enable);
        m_Edits[kIdealRatios + gear].EnableWindow(enable);
    }
}

void CBestGearPropPage::CreateChart()
{
    CreatePlaceholderChart(this, IDC_ITR_CHART, m_Chart);
    SetChartSeriesStyle(m_Chart, 0, kLineColor, kMarkerColor);
    FAIL_IF(m_pLineData);
    m_pLineData = new CChartData(1, kLinePoints);
    FAIL_IF(!m_pLineData->GetHandle());
    AttachMarkerAndFont(m_Chart, m_pMarkerData, m_ChartFont);
}

void CBestGearPropPage::BuildSpeedHistogram()
{
    CWnd* frame = GetDlgItem(IDC_BG_HISTOGRAM);
    FAIL_IF(!frame);
    // The placeholder frame only supplies a rectangle in page coordinates; it is then destroyed
    // and OnPaint draws the histogram there.
    frame->GetWindowRect(&m_HistogramRect);
    ScreenToClient(&m_HistogramRect);
    frame->DestroyWindow();
    ReadRaceLineHistogram(*m_pDoc, m_SpeedHistogram);
    // No erase is requested because DrawHistogram fills its own background.
    InvalidateRect(&m_HistogramRect, FALSE);
}

void CBestGearPropPage::DrawHistogram(CDC* pDC)
{
    const CRect& r = m_HistogramRect;
    // The rectangle stays empty until BuildSpeedHistogram has run, so painting before then draws
    // nothing.
    if (r.IsRectEmpty())
        return;
    CBrush back(kHistogramBack);
    pDC->FillRect(&r, &back);
    const std::vector<int> columns = HistogramColumns(m_SpeedHistogram, r.Width(), r.Height());
    CPen bar(PS_SOLID, 1, kHistogramBar);
    // The old pen is restored before the local pen goes out of scope.
    CPen* pOldPen = pDC->SelectObject(&bar);
    // CRect's bottom is exclusive, so bars grow up from the last row inside it, one pixel column
    // per entry.
    const int bottom = r.bottom - 1;
    for (size_t x = 0; x < columns.size(); ++x) {
        if (columns[x] <= 0)
            continue;
        pDC->MoveTo(r.left + static_cast<int>(x), bottom);
        pDC->LineTo(r.left + static_cast<int>(x), bottom - columns[x]);
    }
    pDC->SelectObject(pOldPen);
}

void CBestGearPropPage::ShowFields()
{
    for (int i = 0; i < kIdealRatios; ++i) {
        SetItemTextFromSpec(this, kStartIds[i], m_Fields.m_Start[i], nullptr);
        SetItemTextFromSpec(this, kEndIds[i], m_Fields.m_End[i], nullptr);
    }
    SetItemTextFromSpec(this, IDC_BG_STEP, m_Fields.m_Step, nullptr);
    // m_BestRatio starts zeroed and is set only when a search completes.
    const bool found = m_BestRatio[0] != 0.0f;
    for (int i = 0; i < kIdealRatios; ++i) {
        char text[32] = "NA";
        if (found)
            std::snprintf(text, sizeof text, "%.3f", m_BestRatio[i]);
        SetDlgItemText(IDC_BG_IDEAL_FIRST + i, text);
    }
}

void CBestGearPropPage::PlotGearLines(const float ratios[kIdealRatios])
{
    FAIL_IF(!m_pLineData || !m_Chart.m_hChart);
    SetChartInt(m_Chart.m_hChart, cht::kPropYMaxAuto, 1);
    float points[2 * kIdealGears][2];
    // Chart indices 1 to count receive the points; kPropYMaxAuto lets the y axis fit them.
    const int count = GearLinePoints(ratios, m_DocData.topRpm, m_DocData.tireDiameter, points);
    const CHT_DATA data = m_pLineData->GetHandle();
    for (int i = 0; i < count; ++i) {
        ChtDataSetXElement(data, 0, i + 1, points[i][0]);
        ChtDataSetYElement(data, 0, i + 1, points[i][1]);
    }
    ShowChartSet(m_Chart, m_pLineData, 0, count - 1);
}

void CBestGearPropPage::OnFindGears() { FindIdealGears(); }

void CBestGearPropPage::FindIdealGears()
{
    // The button doubles as Stop: the partial search is discarded and m_BestRatio, which holds the
    // last completed search's ratios if any, is replotted.
    if (IsSearching()) {
        EndSearch();
        if (m_BestRatio[0] != 0.0f)
            PlotGearLines(m_BestRatio);
        return;
    }
    // Re-read so the search uses the document's current power curve, tire and race line rather
    // than those read at construction.
    m_DocData = ReadGearSearchDocument(*m_pDoc);
    if (!m_DocData.usable) {
        ShowInfo(kSearchNeedsData);
        return;
    }
    // Replacing the pointer drops any earlier search object.
    m_pSearch.reset(new CGearSearch(MakeGearSearchSetup(m_Fields, m_DocData), m_SpeedHistogram));
    const long candidates = m_pSearch->CountCandidates();
    m_CandidatesPerSlice = candidates / kSearchSlices > 0 ? candidates / kSearchSlices : 1;
    SetDlgItemText(IDC_ITR_FIND, kStopText);
    // From here the timer drives the search through RunSearchSlice until it finishes or is
    // stopped.
    FAIL_IF(!SetTimer(kSearchTimer, kSearchTickMs));
}

void CBestGearPropPage::OnTimer(UINT_PTR nIDEvent)
{
    // Ticks arriving after the search ended, and any other timer id, go to the base class.
    if (nIDEvent == kSearchTimer && IsSearching())
        RunSearchSlice();
    else
        CPropertyPage::OnTimer(nIDEvent);
}

void CBestGearPropPage::RunSearchSlice()
{
    // Holds the last candidate stepped, plotted once per slice to show progress.
    float tried[kIdealRatios] = {};
    bool any = false;
    for (long n = 0; n < m_CandidatesPerSlice && !m_pSearch->IsDone(); ++n) {
        m_pSearch->Step(tried);
        any = true;
    }
    if (any)
        PlotGearLines(tried);
    if (!m_pSearch->IsDone())
        return;
    // The best ratios are copied before EndSearch destroys the search that holds them.
    for (int i = 0; i < kIdealRatios; ++i)
        m_BestRatio[i] = m_pSearch->GetBest()[i];
    EndSearch();
    PlotGearLines(m_BestRatio);
    ShowFields();
}

void CBestGearPropPage::EndSearch()
{
    // The timer is killed before the search is freed so no later slice runs on it.
    KillTimer(kSearchTimer);
    m_pSearch.reset();
    SetDlgItemText(IDC_ITR_FIND, kFindText);
}

void CBestGearPropPage::OnPaint()
{
    CPaintDC dc(this);
    DrawHistogram(&dc);
}

void CBestGearPropPage::OnDestroy()
{
    // Stops the timer and frees any running search so no tick reaches the destroyed window.
    KillTimer(kSearchTimer);
    m_pSearch.reset();
    CPropertyPage::OnDestroy();
}

void CBestGearPropPage::OnSetFocusField(UINT id)
{
    CSimSpecFloat* field = FieldOf(id);
    if (!field)
        return;
    SelectAllEditText(this, static_cast<int>(id));
    ShowSpecPrompt(this, IDC_BG_HELP, *field);
}

void CBestGearPropPage::OnKillFocusField(UINT id)
{
    CSimSpecFloat* field = FieldOf(id);
    if (!field)
        return;
    // ShowFields then shows the value the field actually holds after reading.
    ReadNumericField(this, static_cast<int>(id), *field);
    ShowFields();
    ClearHelpLine(this, IDC_BG_HELP);
}

LRESULT CBestGearPropPage::OnFieldInvalid(WPARAM id, LPARAM)
{
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

// Nothing is written back: the results are for the user to copy.
void CBestGearPropPage::OnOK() {}
