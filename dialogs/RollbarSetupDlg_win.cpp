// The anti-roll bar dialog.
#include "RollbarSetupDlg_win.h"

#include "AntiRollBarDialogIds.h"
#include "shell/Assert.h"
#include "FieldSteps_win.h"
#include "Suspension.h"

CRollbarSetupDlg::CRollbarSetupDlg(CSuspension* suspension, int axle, CWnd* parent)
    : CDialog(IDD_ROLLBAR_SETUP, parent),
      m_Rate(0.0f),
      m_pSuspension(suspension),
      m_Axle(axle)
{
    // Checked before Bar() dereferences the suspension and indexes m_Rollbar by the axle.
    FAIL_IF(!suspension || (axle != FRONT && axle != REAR));
    m_Fields.Load(Bar());
    // m_Rate starts as the bar's stored rate; OnInitDialog replaces it with the rate computed from
    // the fields.
    m_Rate = Bar().m_Rate;
}

BEGIN_MESSAGE_MAP(CRollbarSetupDlg, CDialog)
    ON_EN_SETFOCUS(IDC_ROLLBAR_LENGTH, OnSetFocusLength)
    ON_EN_SETFOCUS(IDC_ROLLBAR_INNER_DIAMETER, OnSetFocusInnerDiameter)
    ON_EN_SETFOCUS(IDC_ROLLBAR_OUTER_DIAMETER, OnSetFocusOuterDiameter)
    ON_EN_SETFOCUS(IDC_ROLLBAR_ARM_LENGTH, OnSetFocusArmLength)
    ON_EN_KILLFOCUS(IDC_ROLLBAR_LENGTH, OnKillFocusLength)
    ON_EN_KILLFOCUS(IDC_ROLLBAR_INNER_DIAMETER, OnKillFocusInnerDiameter)
    ON_EN_KILLFOCUS(IDC_ROLLBAR_OUTER_DIAMETER, OnKillFocusOuterDiameter)
    ON_EN_KILLFOCUS(IDC_ROLLBAR_ARM_LENGTH, OnKillFocusArmLength)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

CRollbar& CRollbarSetupDlg::Bar() const { return m_pSuspension->m_Rollbar[m_Axle]; }

BOOL CRollbarSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Each edit is bound to its CNumericEditCtrl member only here, once CDialog::OnInitDialog has
    // created the dialog's controls.
    m_LengthEdit.SubclassDlgItem(IDC_ROLLBAR_LENGTH, this);
    m_InnerDiameterEdit.SubclassDlgItem(IDC_ROLLBAR_INNER_DIAMETER, this);
    m_OuterDiameterEdit.SubclassDlgItem(IDC_ROLLBAR_OUTER_DIAMETER, this);
    m_ArmLengthEdit.SubclassDlgItem(IDC_ROLLBAR_ARM_LENGTH, this);
    SetItemTextFromSpec(this, IDC_ROLLBAR_LENGTH, m_Fields.m_BarLength, "");
    SetItemTextFromSpec(this, IDC_ROLLBAR_INNER_DIAMETER, m_Fields.m_InnerDiameter, "");
    SetItemTextFromSpec(this, IDC_ROLLBAR_OUTER_DIAMETER, m_Fields.m_OuterDiameter, "");
    SetItemTextFromSpec(this, IDC_ROLLBAR_ARM_LENGTH, m_Fields.m_ArmLength, "");
    ClearHelpLine(this, IDC_ROLLBAR_HELP);
    // The rate shown comes from the fields, with the bar's values as fallback, so it can differ
    // from the rate the bar stored.
    UpdateRate();
    // Returning FALSE keeps the framework from putting the focus on the first control, so no
    // set-focus handler runs during start-up.
    return FALSE;
}

void CRollbarSetupDlg::UpdateRate()
{
    m_Rate = m_Fields.CalcRate(Bar());
    SetDlgItemText(IDC_ROLLBAR_RATE, FormatRollbarRate(m_Rate));
}

void CRollbarSetupDlg::FieldGotFocus(int id, const CSimSpecFloat& field)
{
    SelectAllEditText(this, id);
    ShowSpecPrompt(this, IDC_ROLLBAR_HELP, field);
}

void CRollbarSetupDlg::FieldLostFocus(int id, CSimSpecFloat& field)
{
    // An empty field leaves the rate as it was; any other result of the read recomputes it from
    // the fields.
    if (ReadNumericField(this, id, field) != FIELD_EMPTY)
        UpdateRate();
    // The help line is cleared each time the focus leaves, whatever the read returned.
    ClearHelpLine(this, IDC_ROLLBAR_HELP);
}

void CRollbarSetupDlg::OnSetFocusLength() { FieldGotFocus(IDC_ROLLBAR_LENGTH, m_Fields.m_BarLength); }
void CRollbarSetupDlg::OnSetFocusInnerDiameter()
{
    FieldGotFocus(IDC_ROLLBAR_INNER_DIAMETER, m_Fields.m_InnerDiameter);
}
void CRollbarSetupDlg::OnSetFocusOuterDiameter()
{
    FieldGotFocus(IDC_ROLLBAR_OUTER_DIAMETER, m_Fields.m_OuterDiameter);
}
void CRollbarSetupDlg::OnSetFocusArmLength() { FieldGotFocus(IDC_ROLLBAR_ARM_LENGTH, m_Fields.m_ArmLength); }
void CRollbarSetupDlg::OnKillFocusLength() { FieldLostFocus(IDC_ROLLBAR_LENGTH, m_Fields.m_BarLength); }
void CRollbarSetupDlg::OnKillFocusInnerDiameter()
{
    FieldLostFocus(IDC_ROLLBAR_INNER_DIAMETER, m_Fields.m_InnerDiameter);
}
void CRollbarSetupDlg::OnKillFocusOuterDiameter()
{
    FieldLostFocus(IDC_ROLLBAR_OUTER_DIAMETER, m_Fields.m_OuterDiameter);
}
void CRollbarSetupDlg::OnKillFocusArmLength() { FieldLostFocus(IDC_ROLLBAR_ARM_LENGTH, m_Fields.m_ArmLength); }

LRESULT CRollbarSetupDlg::OnFieldInvalid(WPARAM id, LPARAM)
{
    // wParam carries the id of the rejected edit, which is handed back to BeepAndFocus.
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CRollbarSetupDlg::OnOK()
{
    // When OkMayClose refuses, nothing is stored and the dialog stays open.
    if (!OkMayClose(this))
        return;
    // Store writes only the known fields, plus m_Rate as UpdateRate last set it.
    m_Fields.Store(Bar(), m_Rate);
    EndDialog(IDOK);
}
