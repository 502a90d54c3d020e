// The suspension setup dialog.
#include "SuspSetupDlg_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "FieldSteps_win.h"
#include "GeometryWheelRate.h"
#include "RollbarSetupDlg_win.h"
#include "SuspPropSheet_win.h"
#include "SuspensionSetupIds.h"

namespace {

// Indexed by list in the lists' control order, so kCalcIds[list] is the Calc button beside that
// list; OnCommand searches it the other way to find the list of a clicked button.
const int kCalcIds[kSuspListCount] = {
    IDC_SUSP_CALC_SPRING_LF,   IDC_SUSP_CALC_SPRING_RF,   IDC_SUSP_CALC_SPRING_LR,   IDC_SUSP_CALC_SPRING_RR,
    IDC_SUSP_CALC_DAMPER_LF,   IDC_SUSP_CALC_DAMPER_RF,   IDC_SUSP_CALC_DAMPER_LR,   IDC_SUSP_CALC_DAMPER_RR,
    IDC_SUSP_CALC_GEOMETRY_LF, IDC_SUSP_CALC_GEOMETRY_RF, IDC_SUSP_CALC_GEOMETRY_LR, IDC_SUSP_CALC_GEOMETRY_RR,
    IDC_SUSP_CALC_TIRE_LF,     IDC_SUSP_CALC_TIRE_RF,     IDC_SUSP_CALC_TIRE_LR,     IDC_SUSP_CALC_TIRE_RR,
    IDC_SUSP_CALC_BAR_FRONT,   IDC_SUSP_CALC_BAR_REAR,
};

// Indexed by corner; each ID is the placeholder control that the corner's chart is created over.
const int kChartIds[NUM_CORNERS] = {IDC_SUSP_CHART_LF, IDC_SUSP_CHART_RF, IDC_SUSP_CHART_LR, IDC_SUSP_CHART_RR};

const int kCornerImageWidth = 104;  // px; the strip holds the four corners side by side
// Pixels of this colour in the strip are left out when an image is drawn transparent.
const COLORREF kImageMask = RGB(255, 0, 0);
// The document keeps the bias as a fraction and the dialog shows percent, so a bias of 0.6 loads
// as 60.
const float kPercentPerFraction = 100.0f;

}  // namespace

int GetSuspCalcButtonId(int list)
{
    // A list outside 0..17 fails this check before the table is read.
    FAIL_IF(list < 0 || list >= kSuspListCount);
    return kCalcIds[list];
}

// The bias field's limits, 20 to 80 percent, are the same as the slider's range set in
// OnInitDialog.
CSuspSetupDlg::CSuspSetupDlg(CCorvaneDoc* doc, CWnd* parent)
    : CDialog(IDD_SUSP_SETUP, parent),
      m_BrakeBias("Brake Bias (percent to front)", UNIT_PERCENT, 20.0f, 80.0f, UNIT_PERCENT, 1.0f),
      m_BiasSlider(nullptr),
      m_HighlightCorner(LF),
      m_Combos{},
      m_pDoc(doc)
{
    // Checked before the document's suspension is read into the working copy.
    FAIL_IF(!doc);
    m_Susp = doc->m_Suspension;
}

// The focus range stops two IDs short of the last list, so the two bar lists never move the
// highlight and OnListFocus only sees corner lists.
BEGIN_MESSAGE_MAP(CSuspSetupDlg, CDialog)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SUSP_FIRST_LIST, IDC_SUSP_LAST_LIST, OnListChanged)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_SUSP_FIRST_LIST, IDC_SUSP_LAST_LIST - 2, OnListFocus)
    ON_EN_SETFOCUS(IDC_SUSP_BIAS_EDIT, OnSetFocusBias)
    ON_EN_KILLFOCUS(IDC_SUSP_BIAS_EDIT, OnKillFocusBias)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
    ON_WM_PAINT()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CSuspSetupDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

// The order matters: the combos are attached before FillLists fills them, the slider pointer is
// set before UpdateReadouts uses it, and the picture rectangle is taken before any paint draws
// there.
BOOL CSuspSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int list = 0; list < kSuspListCount; ++list) {
        // The list controls' IDs run on from IDC_SUSP_FIRST_LIST, so an ID minus that first ID is
        // the list index, which OnListChanged and OnListFocus rely on.
        FAIL_IF(!m_ComboCtrls[list].SubclassDlgItem(IDC_SUSP_FIRST_LIST + list, this));
        m_Combos[list] = &m_ComboCtrls[list];
    }
    FillLists();
    HICON calc = AfxGetApp()->LoadIcon(IDI_SUSP_CALC);
    for (int list = 0; list < kSuspListCount; ++list) {
        FAIL_IF(!m_CalcButtons[list].SubclassDlgItem(kCalcIds[list], this));
        m_CalcButtons[list].SetIcon(calc);
    }
    // Each list shows the catalogue row that the working copy records for its component.
    for (int list = 0; list < kSuspListCount; ++list)
        m_Combos[list]->SetCurSel(PresetIndexOf(m_Susp, GetSuspChoice(list)));

    FAIL_IF(!m_BrakeBiasEdit.SubclassDlgItem(IDC_SUSP_BIAS_EDIT, this));
    m_BrakeBias.Load(m_pDoc->m_Suspension.m_BrakeSystem.m_Bias * kPercentPerFraction);
    FAIL_IF(!m_BiasSliderCtrl.SubclassDlgItem(IDC_SUSP_BIAS_SLIDER, this));
    m_BiasSlider = &m_BiasSliderCtrl;
    m_BiasSlider->SetRangeMin(kBiasMinPercent, FALSE);
    m_BiasSlider->SetRangeMax(kBiasMaxPercent, FALSE);

    CreateCharts();
    // The strip is cut into 104-pixel images, one per corner, so the image index equals the corner
    // index used in OnPaint.
    FAIL_IF(!m_CornerImages.Create(IDB_SUSP_CORNERS, kCornerImageWidth, 1, kImageMask));
    CWnd* picture = GetDlgItem(IDC_SUSP_PICTURE);
    FAIL_IF(!picture);
    picture->GetWindowRect(&m_PictureRect);
    // Only the placeholder's rectangle is kept; OnPaint draws the corner image there.
    picture->DestroyWindow();
    // GetWindowRect gives screen coordinates, while drawing and InvalidateRect need the dialog's
    // client coordinates.
    ScreenToClient(&m_PictureRect);
    m_HighlightCorner = LF;
    UpdateReadouts();
    // FALSE tells Windows not to put the focus on the first control.
    return FALSE;
}

void CSuspSetupDlg::FillLists()
{
    for (int list = 0; list < kSuspListCount; ++list) {
        const int component = GetSuspChoice(list).component;
        m_Combos[list]->ResetContent();
        // Inserting at the row index keeps each combo index equal to its catalogue row, the number
        // PresetIndexOf records and ApplyCatalogRow takes; the last row is "Custom".
        for (int row = 0; row < GetCatalogSize(component); ++row)
            m_Combos[list]->InsertString(row, GetCatalogRowName(component, row));
    }
}

// Each step takes the corners in order before the next begins.
void CSuspSetupDlg::CreateCharts()
{
    for (int corner = 0; corner < NUM_CORNERS; ++corner) {
        FAIL_IF(!m_SuspCharts[corner].CreateOverControl(this, kChartIds[corner]));
    }
    for (CSuspChart& chart : m_SuspCharts)
        chart.CreateData();
    for (CSuspChart& chart : m_SuspCharts)
        chart.SetChartFont();
    for (int corner = 0; corner < NUM_CORNERS; ++corner)
        PlotCorner(corner);
}

// Plots from the working copy, so a chart shows an edit before the setup's OK.
void CSuspSetupDlg::PlotCorner(int corner) { m_SuspCharts[corner].Plot(&m_Susp, corner); }

void CSuspSetupDlg::UpdateReadouts()
{
    float loads[NUM_CORNERS];
    // The loads come from the document's vehicle, which this dialog never writes; the wheel rate
    // and grip come from the working copy.
    CalcCornerWeights(m_pDoc->m_Vehicle, loads);
    for (int corner = 0; corner < NUM_CORNERS; ++corner) {
        // Each of the three readout IDs runs in corner order from its LF control.
        SetDlgItemText(IDC_SUSP_LOAD_LF + corner, FormatCornerLoad(loads[corner]).c_str());
        SetDlgItemText(IDC_SUSP_WHEEL_RATE_LF + corner, FormatWheelRateLabel(m_Susp.GetWheelRate(corner)).c_str());
        CTire tire = m_Susp.m_Tires[corner];
        SetDlgItemText(IDC_SUSP_PEAK_GRIP_LF + corner, FormatPeakGrip(tire.m_LatPeak, tire.GetPeakSlipAngle()).c_str());
    }
    SetItemTextFromSpec(this, IDC_SUSP_BIAS_EDIT, m_BrakeBias.m_Spec, nullptr);
    // The edit and the slider both come from m_BrakeBias, so they agree whichever of them changed
    // it; 65.7 percent puts the slider at 35.
    m_BiasSlider->SetPos(BiasToSliderPosition(m_BrakeBias.GetValue()));
}

void CSuspSetupDlg::SetHighlightCorner(int corner)
{
    m_HighlightCorner = corner;
    // Only the picture area is marked for repainting, but OnPaint still recomputes every readout
    // and chart.
    InvalidateRect(&m_PictureRect, TRUE);
}

BOOL CSuspSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A Calc button click is matched to its list through kCalcIds; any other command, OK and
    // Cancel included, goes on to CDialog.
    if (HIWORD(wParam) == BN_CLICKED) {
        for (int list = 0; list < kSuspListCount; ++list) {
            if (kCalcIds[list] == static_cast<int>(LOWORD(wParam))) {
                EditInDialog(list);
                return TRUE;
            }
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The document is not touched here: only the setup's OK brings the working copy into it.
void CSuspSetupDlg::EditInDialog(int list)
{
    const SuspChoice choice = GetSuspChoice(list);
    // A snapshot of the working copy, compared with it after the editor to find which components
    // changed.
    CSuspension before = m_Susp;
    if (choice.component == SUSP_ROLLBAR) {
        // A bar list opens the rollbar dialog on its axle.
        CRollbarSetupDlg dialog(&m_Susp, choice.place, this);
        if (dialog.DoModal() != IDOK)
            return;
    } else {
        SetHighlightCorner(choice.place);
        // The component is passed as the first page: SUSP_SPRING to SUSP_TIRE have the values 0 to
        // 3 of the sheet's SuspPage order, so a damper list opens on the Damper page.
        CSuspPropSheet sheet(&m_Susp, choice.place, this, choice.component);
        // What Apply wrote stays in the working copy also when the sheet is then cancelled.
        if (sheet.DoModal() != IDOK && !sheet.HasApplied())
            return;
    }
    // The sheet writes all four pages of its corner, so the component changed need not be the one clicked.
    RecordEditedAsCustom(m_Susp, before, list);
    // Only the clicked list and lists whose recorded row changed are set again; if the LF spring's
    // sheet changed the LF damper, list 4 shows "Custom" too.
    for (int other = 0; other < kSuspListCount; ++other) {
        const SuspChoice shown = GetSuspChoice(other);
        if (other == list || PresetIndexOf(m_Susp, shown) != PresetIndexOf(before, shown))
            m_Combos[other]->SetCurSel(PresetIndexOf(m_Susp, shown));
    }
    // A bar has no chart, and a sheet edits only its own corner.
    if (choice.component != SUSP_ROLLBAR)
        PlotCorner(choice.place);
    UpdateReadouts();
}

void CSuspSetupDlg::OnListChanged(UINT id)
{
    const int list = static_cast<int>(id) - IDC_SUSP_FIRST_LIST;
    const SuspChoice choice = GetSuspChoice(list);
    const int row = m_Combos[list]->GetCurSel();
    // -1 means the combo has no selection.
    if (row < 0)
        return;
    // "Custom" has no catalogue values to apply, so it opens the component's editor instead.
    if (row == GetCustomRow(choice.component)) {
        EditInDialog(list);
        return;
    }
    ApplyCatalogRow(m_Susp, choice, row);
    // A bar has no chart to replot.
    if (choice.component == SUSP_ROLLBAR)
        return;
    PlotCorner(choice.place);
    // Not left to the next repaint, which need not come.
    UpdateReadouts();
}

void CSuspSetupDlg::OnListFocus(UINT id)
{
    SetHighlightCorner(GetSuspChoice(static_cast<int>(id) - IDC_SUSP_FIRST_LIST).place);
}

void CSuspSetupDlg::OnSetFocusBias() { SelectAllEditText(this, IDC_SUSP_BIAS_EDIT); }

void CSuspSetupDlg::OnKillFocusBias()
{
    // The readouts are refreshed only when the typed value was accepted.
    if (ReadNumericField(this, IDC_SUSP_BIAS_EDIT, m_BrakeBias.m_Spec) == FIELD_ACCEPTED)
        UpdateReadouts();
}

LRESULT CSuspSetupDlg::OnFieldInvalid(WPARAM id, LPARAM)
{
    // wParam carries the control ID of the rejected field.
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

// Every repaint recomputes the readouts and the four step responses.
void CSuspSetupDlg::OnPaint()
{
    CPaintDC dc(this);
    // The highlighted corner's image goes at the removed placeholder's top-left.
    m_CornerImages.Draw(&dc, m_HighlightCorner, m_PictureRect.TopLeft(), ILD_TRANSPARENT);
    UpdateReadouts();
    for (int corner = 0; corner < NUM_CORNERS; ++corner)
        PlotCorner(corner);
}

void CSuspSetupDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Vertical scrolls from any other control go to CDialog unchanged.
    if (!pScrollBar || pScrollBar->GetDlgCtrlID() != IDC_SUSP_BIAS_SLIDER) {
        CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // The position is turned back into a bias: position 35 gives 65 percent.
    m_BrakeBias.Load(SliderPositionToBias(m_BiasSlider->GetPos()));
    UpdateReadouts();
}

// The springs are checked before anything is copied: a warning answered with Cancel keeps the dialog open
// and the document as it was.
void CSuspSetupDlg::OnOK()
{
    if (!OkMayClose(this))
        return;
    // A refused commit leaves the dialog open with the working copy as it is.
    if (!CommitSuspensionSetup(*m_pDoc, m_Susp, m_BrakeBias.GetValue()))
        return;
    // EndDialog is called directly rather than CDialog::OnOK, so no data exchange runs after the
    // commit.
    EndDialog(IDOK);
}

// The working copy goes with the dialog; the document was never written.
void CSuspSetupDlg::OnCancel() { CDialog::OnCancel(); }
