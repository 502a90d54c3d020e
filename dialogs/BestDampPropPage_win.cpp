// The iterator sheet's ideal damper page.
#include "BestDampPropPage_win.h"

#include "shell/Assert.h"
#include "Corners.h"
#include "CorvaneDoc.h"
#include "FieldSteps_win.h"
#include "IteratorPageIds.h"
#include "SpecLoading.h"

#include <cstdio>
#include <vector>

namespace {

// Passed to m_Rate as the factor between its lb/in value and its kg/mm display unit.
const float kDamperKgPerMmPerLbPerIn = 0.01785491f;
// kLowestRate and kHighestRate are the bounds m_Rate is constructed with.
const float kLowestRate = 1.0f;  // lb/in
const float kHighestRate = 4000.0f;

const COLORREF kResponseColor = RGB(0, 128, 0);
const COLORREF kSecondColor = RGB(128, 0, 0);
const int kResponseSets = 2;  // only the first is drawn

const int kFirstRow = 0;
// The last catalogue row; FillCombo lists rows kFirstRow through kLastRow at their own indices, so
// a combo selection is a catalogue row.
const int kLastRow = kDamperTestRows - 1;

}  // namespace

CBestDampPropPage::CBestDampPropPage(CCorvaneDoc* pDoc)
    : CPropertyPage(IDD_BEST_DAMP_PAGE),
      m_Rate("Rate of spring", UNIT_LB_PER_IN, kLowestRate, kHighestRate, UNIT_KG_PER_MM, kDamperKgPerMmPerLbPerIn),
      m_pResponseData(nullptr),
      m_pMarkerData(nullptr),
      m_SettleTime(0.0f)
{
    // The document is dereferenced right after, so a null one must stop here.
    FAIL_IF(!pDoc);
    ResetRate(*pDoc);
}

CBestDampPropPage::~CBestDampPropPage()
{
    // The page owns both chart data objects and frees them here.
    delete m_pResponseData;
    delete m_pMarkerData;
}

BEGIN_MESSAGE_MAP(CBestDampPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_ITR_FIND, OnFindOptimal)
    ON_EN_SETFOCUS(IDC_BD_RATE, OnSetFocusRate)
    ON_EN_KILLFOCUS(IDC_BD_RATE, OnKillFocusRate)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

void CBestDampPropPage::DoDataExchange(CDataExchange* pDX) { CPropertyPage::DoDataExchange(pDX); }

void CBestDampPropPage::ResetRate(const CCorvaneDoc& doc)
{
    // Clearing the field first means a spring rate that LoadSpecValue does not take leaves the
    // rate not set, and FindOptimalDamper then refuses to run.
    m_Rate.Invalidate();
    LoadSpecValue(m_Rate, doc.m_Suspension.m_Spring[LF].m_Rate);
}

BOOL CBestDampPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    FAIL_IF(!m_RateEdit.SubclassDlgItem(IDC_BD_RATE, this));
    FAIL_IF(!m_From.SubclassDlgItem(IDC_BD_FROM, this) || !m_To.SubclassDlgItem(IDC_BD_TO, this));
    FillCombo(m_From, kFirstRow);
    FillCombo(m_To, kLastRow);
    ShowResults();
    ClearHelpLine(this, IDC_BD_HELP);

    CreatePlaceholderChart(this, IDC_ITR_CHART, m_Chart);
    SetChartSeriesStyle(m_Chart, 0, kResponseColor, kResponseColor);
    SetChartSeriesStyle(m_Chart, 1, kSecondColor, kSecondColor);
    // Guards against allocating the response data a second time if the dialog is initialised
    // again.
    FAIL_IF(m_pResponseData);
    m_pResponseData = new CChartData(kResponseSets, kDamperTestSamples);
    FAIL_IF(!m_pResponseData->GetHandle());
    AttachMarkerAndFont(m_Chart, m_pMarkerData, m_ChartFont);
    return TRUE;
}

// Every catalogue row but "Custom", each at its own index.
void CBestDampPropPage::FillCombo(CComboBox& combo, int selected)
{
    combo.ResetContent();
    for (int row = kFirstRow; row <= kLastRow; ++row)
        combo.InsertString(row, g_DamperCatalog[row].name);
    // The constructor-time defaults are From at the first row and To at the last, so an untouched
    // search covers the whole catalogue.
    combo.SetCurSel(selected);
}

void CBestDampPropPage::ShowResults()
{
    SetItemTextFromSpec(this, IDC_BD_RATE, m_Rate, nullptr);
    // m_Best holds zero times until a search has run, so a zero first time means there is nothing
    // to show yet.
    if (m_Best.m_Time[0] == 0.0f) {
        SetDlgItemText(IDC_BD_TIME, "NA");
        for (int i = 0; i < kBestDampers; ++i)
            SetDlgItemText(IDC_BD_MATCH_FIRST + i, "NA");
        return;
    }
    char text[48];
    std::snprintf(text, sizeof text, "Time: %.3f", m_Best.m_Time[0]);
    SetDlgItemText(IDC_BD_TIME, text);
    for (int i = 0; i < kBestDampers; ++i)
        SetDlgItemText(IDC_BD_MATCH_FIRST + i, g_DamperCatalog[m_Best.m_Row[i]].name);
}

void CBestDampPropPage::RunDamperStepTest(int row)
{
    // The row indexes g_DamperCatalog and the chart data must exist, so OnInitDialog has to run
    // before any test.
    FAIL_IF(row < kFirstRow || row > kLastRow || !m_pResponseData);
    // The step test fills interleaved pairs, two floats per sample.
    std::vector<float> samples(2 * kDamperTestSamples);
    const int settled = ::RunDamperStepTest(row, m_Rate.GetValue(), samples.data());
    const int last = LastShownSample(settled);
    const CHT_DATA data = m_pResponseData->GetHandle();
    // Only the first float of each pair is charted, against time i * kDamperTestInterval; chart
    // element 0 is not written here.
    for (int i = 1; i <= last; ++i) {
        ChtDataSetXElement(data, 0, i, i * kDamperTestInterval);
        ChtDataSetYElement(data, 0, i, samples[2 * i]);
    }
    m_SettleTime = SettleTime(settled);
    ShowChartSet(m_Chart, m_pResponseData, 0, last);
}

void CBestDampPropPage::FindOptimalDamper()
{
    if (!m_Rate.IsValid()) {
        BeepAndFocus(this, IDC_BD_RATE);
        return;
    }
    // Clears the ranking so rows from an earlier search cannot stay in it.
    m_Best.Reset();
    const int from = m_From.GetCurSel(), to = m_To.GetCurSel();
    // Runs nothing when From is after To or a combo has no selection; otherwise each row's settle
    // time goes into the ranking.
    for (int row = from; row >= kFirstRow && row <= to && row <= kLastRow; ++row) {
        RunDamperStepTest(row);
        m_Best.Insert(m_SettleTime, row);
    }
    // The best row is re-tested last so the chart shows its response rather than that of the last
    // row tried.
    RunDamperStepTest(m_Best.m_Row[0]);
    ShowResults();
}

void CBestDampPropPage::OnFindOptimal() { FindOptimalDamper(); }

void CBestDampPropPage::OnSetFocusRate()
{
    SelectAllEditText(this, IDC_BD_RATE);
    ShowSpecPrompt(this, IDC_BD_HELP, m_Rate);
}

void CBestDampPropPage::OnKillFocusRate()
{
    // Reading the field may change m_Rate; ShowResults then rewrites the edit text from it.
    ReadNumericField(this, IDC_BD_RATE, m_Rate);
    ShowResults();
    ClearHelpLine(this, IDC_BD_HELP);
}

LRESULT CBestDampPropPage::OnFieldInvalid(WPARAM id, LPARAM)
{
    // The WPARAM carries the id of the control whose value was rejected.
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

// Empty: OK writes nothing into the document.
void CBestDampPropPage::OnOK() {}
