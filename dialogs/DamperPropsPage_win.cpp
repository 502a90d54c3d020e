// The suspension sheet's damper page.
#include "DamperPropsPage_win.h"

#include "shell/Assert.h"
#include "ChartValues.h"
#include "CornerList_win.h"
#include "DamperCurve.h"
#include "FieldSteps_win.h"
#include "PageChart_win.h"
#include "Suspension.h"
#include "SuspensionPageIds.h"
#include "Units.h"

namespace {

// The six edit ids must be consecutive and in m_Fields order, because each handler indexes a field
// with id - kFirstFieldId.
const int kFirstFieldId = IDC_DAMPER_BUMP_FORCE;
const int kLastFieldId = IDC_DAMPER_REBOUND_SLOPE;

// Set 0 holds the bump curve and set 1 the rebound curve.
const int kCurveSets = 2;  // bump, rebound

}  // namespace

// Bump and rebound forces are limited to 1 to 600 lb, velocities to 0.1 to 100 in/s and slopes to
// 1 to 200. The fields are loaded here, not in OnInitDialog, so OnOK can store them even if the
// page is never shown.
CDamperPropsPage::CDamperPropsPage(CSuspension* suspension, int corner)
    : CPropertyPage(IDD_DAMPER_PAGE),
      m_Fields{{"Damper Bump Force", UNIT_LBS, 1.0f, 600.0f, UNIT_KG, kKilogramsPerPound},
               {"Damper Bump Velocity", UNIT_IN_PER_SEC, 0.1f, 100.0f, UNIT_MM_PER_SEC, kMillimetresPerInch},
               {"Damper Bump Slope", UNIT_NUMBER, 1.0f, 200.0f, UNIT_NUMBER, 1.0f},
               {"Damper Rebound Force", UNIT_LBS, 1.0f, 600.0f, UNIT_KG, kKilogramsPerPound},
               {"Damper Rebound Velocity", UNIT_IN_PER_SEC, 0.1f, 100.0f, UNIT_MM_PER_SEC, kMillimetresPerInch},
               {"Damper Rebound Slope", UNIT_NUMBER, 1.0f, 200.0f, UNIT_NUMBER, 1.0f}},
      m_Susp(suspension),
      m_Corner(corner)
{
    FAIL_IF(!suspension || corner < 0 || corner >= NUM_CORNERS);
    LoadFields(suspension->m_Damper[corner]);
}

BEGIN_MESSAGE_MAP(CDamperPropsPage, CPropertyPage)
    ON_CONTROL_RANGE(EN_SETFOCUS, kFirstFieldId, kLastFieldId, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, kFirstFieldId, kLastFieldId, OnKillFocusField)
    ON_BN_CLICKED(IDC_SUSP_COPY_FROM, OnCopyFrom)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

void CDamperPropsPage::DoDataExchange(CDataExchange* pDX) { CPropertyPage::DoDataExchange(pDX); }

void CDamperPropsPage::LoadFields(const CDamper& damper)
{
    // Listed in m_Fields order; StoreFields uses the same order.
    const float values[kDamperFieldCount] = {damper.m_BumpForce,    damper.m_BumpVelocity,    damper.m_BumpSlope,
                                             damper.m_ReboundForce, damper.m_ReboundVelocity, damper.m_ReboundSlope};
    for (int i = 0; i < kDamperFieldCount; ++i)
        m_Fields[i].Load(values[i]);
}

void CDamperPropsPage::StoreFields(CDamper& damper) const
{
    float* const values[kDamperFieldCount] = {&damper.m_BumpForce,       &damper.m_BumpVelocity,
                                              &damper.m_BumpSlope,       &damper.m_ReboundForce,
                                              &damper.m_ReboundVelocity, &damper.m_ReboundSlope};
    for (int i = 0; i < kDamperFieldCount; ++i)
        *values[i] = m_Fields[i].GetValue();
}

void CDamperPropsPage::ShowFields()
{
    for (int i = 0; i < kDamperFieldCount; ++i)
        SetItemTextFromSpec(this, kFirstFieldId + i, m_Fields[i].m_Spec, nullptr);
}

BOOL CDamperPropsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < kDamperFieldCount; ++i) {
        FAIL_IF(!m_Edits[i].SubclassDlgItem(kFirstFieldId + i, this));
    }
    AttachCornerList(m_CopyCorner, this, m_Corner);
    // Creates two curve sets with one slot for each point of DamperCurve.
    m_Chart.CreateOnPage(this, IDC_DAMPER_CHART, kCurveSets, kDamperCurvePoints);
    PlotCurves();
    ShowFields();
    ClearHelpLine(this, IDC_DAMPER_HELP);
    return FALSE;
}

void CDamperPropsPage::PlotCurves()
{
    // The curve comes from a fresh damper filled with the page's field values, so it follows
    // unsaved edits, not the suspension's stored damper.
    CDamper damper;
    StoreFields(damper);
    DamperCurve curve;
    CalcDamperCurve(damper, curve);

    const CHT_DATA data = m_Chart.GetCurveData();
    for (int i = 1; i < kDamperCurvePoints; ++i) {
        ChtDataSetXElement(data, 0, i, curve.velocity[i]);
        ChtDataSetYElement(data, 0, i, curve.bump[i]);
        ChtDataSetXElement(data, 1, i, curve.velocity[i]);
        ChtDataSetYElement(data, 1, i, curve.rebound[i]);
    }
    m_Chart.ShowCurves();
}

void CDamperPropsPage::OnSetFocusField(UINT id)
{
    SelectAllEditText(this, static_cast<int>(id));
    // The index is in range because the message map sends only ids in the field range here.
    ShowSpecPrompt(this, IDC_DAMPER_HELP, m_Fields[id - kFirstFieldId].m_Spec);
}

void CDamperPropsPage::OnKillFocusField(UINT id)
{
    CPageField& field = m_Fields[id - kFirstFieldId];
    // The old value is kept so the page is marked modified only when the value actually changes;
    // retyping 250 as 250.0 redraws the chart but does not mark the page. An empty field neither
    // redraws the chart nor marks the page.
    const float before = field.GetValue();
    if (ReadNumericField(this, static_cast<int>(id), field.m_Spec) != FIELD_EMPTY) {
        PlotCurves();
        if (field.GetValue() != before)
            SetModified(TRUE);
    }
    ClearHelpLine(this, IDC_DAMPER_HELP);
}

void CDamperPropsPage::OnCopyFrom()
{
    // Copies from the sheet's working copy, which may be this page's own corner; the page is
    // marked modified in every case.
    const int corner = GetChosenCorner(m_CopyCorner);
    LoadFields(m_Susp->m_Damper[corner]);
    ShowFields();
    PlotCurves();
    SetModified(TRUE);
}

LRESULT CDamperPropsPage::OnFieldInvalid(WPARAM id, LPARAM)
{
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CDamperPropsPage::ResetFields()
{
    // Blank is used here so the values stay in place, while every field shows nothing from now on.
    for (CPageField& field : m_Fields)
        field.Blank();
}

// The damper's curve is not rebuilt here: the suspension rebuilds it before it uses it.
void CDamperPropsPage::OnOK() { StoreFields(m_Susp->m_Damper[m_Corner]); }
