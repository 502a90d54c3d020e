// The suspension sheet's tire page.
#include "TirePropsPage_win.h"

#include "shell/Assert.h"
#include "CornerList_win.h"
#include "FieldSteps_win.h"
#include "PageChart_win.h"
#include "Suspension.h"
#include "SuspensionPageIds.h"
#include "SuspensionSetupIds.h"

namespace {

// The edit of each field with one, in field order.
const int kTireFieldIds[TIRE_FIELD_EDIT_COUNT] = {
    IDC_TIRE_LAT_PEAK,       IDC_TIRE_LON_PEAK,        IDC_TIRE_LAT_SLOPE,      IDC_TIRE_LON_SLOPE,
    IDC_TIRE_SHAPE,          IDC_TIRE_STIFFNESS,       IDC_TIRE_CURVATURE,      IDC_TIRE_CAMBER_SLOPE,
    IDC_TIRE_SPRING_RATE,    IDC_TIRE_DIAMETER,        IDC_TIRE_WIDTH,          IDC_TIRE_PRESSURE,
    IDC_TIRE_BRAKE_DIAMETER, IDC_TIRE_BRAKE_THICKNESS, IDC_TIRE_BRAKE_PAD_AREA, IDC_TIRE_BRAKE_FRICTION,
};

// The chart holds two curve sets, both filled by PlotCurves: set 0 is lateral force against slip
// angle and set 1 is longitudinal force against slip ratio, each with kTireCurvePoints points.
const int kTireCurveSets = 2;  // lateral, longitudinal

}  // namespace

CTirePropsPage::CTirePropsPage(CSuspension* suspension, int corner)
    : CPropertyPage(IDD_TIRE_PAGE),
      m_Susp(suspension),
      m_Corner(corner)
{
    // The corner indexes m_Tires and m_Brake just below. Loading here, before any window exists,
    // is what lets OnOK store the tire and brake even when the page was never shown.
    FAIL_IF(!suspension || corner < 0 || corner >= NUM_CORNERS);
    m_Fields.Load(suspension->m_Tires[corner], suspension->m_Brake[corner]);
}

// Each range covers every id from its first to its last. An id inside a range but not in
// kTireFieldIds makes FieldOf return -1, and both focus handlers then do nothing.
BEGIN_MESSAGE_MAP(CTirePropsPage, CPropertyPage)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_TIRE_LAT_PEAK, IDC_TIRE_WIDTH, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_TIRE_LAT_PEAK, IDC_TIRE_WIDTH, OnKillFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_TIRE_PRESSURE, IDC_TIRE_PRESSURE, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_TIRE_PRESSURE, IDC_TIRE_PRESSURE, OnKillFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_TIRE_BRAKE_DIAMETER, IDC_TIRE_BRAKE_FRICTION, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_TIRE_BRAKE_DIAMETER, IDC_TIRE_BRAKE_FRICTION, OnKillFocusField)
    ON_BN_CLICKED(IDC_SUSP_COPY_FROM, OnCopyFrom)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

void CTirePropsPage::DoDataExchange(CDataExchange* pDX) { CPropertyPage::DoDataExchange(pDX); }

BOOL CTirePropsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < TIRE_FIELD_EDIT_COUNT; ++i) {
        // Every edit is subclassed before ShowFields writes text into it.
        FAIL_IF(!m_Edits[i].SubclassDlgItem(kTireFieldIds[i], this));
    }
    AttachCornerList(m_CopyCorner, this, m_Corner);
    // The chart has to exist, with room for both sets, before PlotCurves writes its data.
    m_Chart.CreateOnPage(this, IDC_TIRE_CHART, kTireCurveSets, kTireCurvePoints);
    PlotCurves();
    ShowFields();
    ClearHelpLine(this, IDC_TIRE_HELP);
    // Returning FALSE tells the framework not to move the focus to the first control.
    return FALSE;
}

void CTirePropsPage::ShowFields()
{
    for (int i = 0; i < TIRE_FIELD_EDIT_COUNT; ++i)
        SetItemTextFromSpec(this, kTireFieldIds[i], m_Fields.m_Fields[i].m_Spec, nullptr);
    // The peak slips are derived from the fields' current values, so they are computed again on
    // every call.
    SetDlgItemText(IDC_TIRE_LAT_PEAK_SLIP, FormatLateralPeakSlip(m_Fields.GetPeakSlipAngle()).c_str());
    SetDlgItemText(IDC_TIRE_LON_PEAK_SLIP, FormatLongitudinalPeakSlip(m_Fields.GetPeakSlipRatio()).c_str());
}

void CTirePropsPage::PlotCurves()
{
    TireCurves curves;
    m_Fields.CalcCurves(curves);
    const CHT_DATA data = m_Chart.GetCurveData();
    for (int i = 0; i < kTireCurvePoints; ++i) {
        // Point i of both sets takes the same x value, curves.slip[i], so the two curves share one
        // slip axis.
        ChtDataSetXElement(data, 0, i, curves.slip[i]);
        ChtDataSetYElement(data, 0, i, curves.lateral[i]);
        ChtDataSetXElement(data, 1, i, curves.slip[i]);
        ChtDataSetYElement(data, 1, i, curves.longitudinal[i]);
    }
    m_Chart.ShowCurves();
}

int CTirePropsPage::FieldOf(UINT id) const
{
    // A linear search; the position in kTireFieldIds is the field index because the table is in
    // field order.
    for (int i = 0; i < TIRE_FIELD_EDIT_COUNT; ++i) {
        if (kTireFieldIds[i] == static_cast<int>(id))
            return i;
    }
    return -1;
}

void CTirePropsPage::OnSetFocusField(UINT id)
{
    const int field = FieldOf(id);
    if (field < 0)
        return;
    SelectAllEditText(this, static_cast<int>(id));
    ShowSpecPrompt(this, IDC_TIRE_HELP, m_Fields.m_Fields[field].m_Spec);
}

// A rejected text is replaced by the field's previous value.
void CTirePropsPage::OnKillFocusField(UINT id)
{
    const int index = FieldOf(id);
    if (index < 0)
        return;
    CPageField& field = m_Fields.m_Fields[index];
    const float before = field.GetValue();
    // An empty edit leaves the value alone and redraws nothing. Any other result redraws the chart
    // and the peak slips, and the page is marked modified only when the value really changed;
    // retyping 2.5 over 2.5 does not mark it.
    if (ReadNumericField(this, static_cast<int>(id), field.m_Spec) != FIELD_EMPTY) {
        PlotCurves();
        ShowFields();
        if (field.GetValue() != before)
            SetModified(TRUE);
    }
    ClearHelpLine(this, IDC_TIRE_HELP);
}

void CTirePropsPage::OnCopyFrom()
{
    const int corner = GetChosenCorner(m_CopyCorner);
    // Takes the chosen corner's stored tire and brake from the sheet's suspension and replaces
    // every field. The page is then marked modified even when nothing differs.
    m_Fields.Load(m_Susp->m_Tires[corner], m_Susp->m_Brake[corner]);
    ShowFields();
    PlotCurves();
    SetModified(TRUE);
}

LRESULT CTirePropsPage::OnFieldInvalid(WPARAM id, LPARAM)
{
    // Beeps and returns the focus to the rejected edit.
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CTirePropsPage::ResetFields() { m_Fields.Reset(); }

// Toe and camber belong to the geometry page and are not touched.
void CTirePropsPage::OnOK() { m_Fields.Store(m_Susp->m_Tires[m_Corner], m_Susp->m_Brake[m_Corner]); }
