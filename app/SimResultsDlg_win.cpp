// The "Simulation Results Setup" dialog: the run options of one document, its numeric fields kept by
// the numeric-field protocol (DialogFields_win.h).
#include "SimResultsDlg_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "DialogFields_win.h"
#include "RunOptionLimits.h"
#include "RunOptionsDialogIds.h"

#include <algorithm>

namespace {

// The order must match the specs in FieldSpec and the controls in m_Edits: index i ties a control
// id to its parameter and its edit control.
const int kFieldIds[] = {IDC_RESULTS_INTERVAL, IDC_RESULTS_DISTANCE, IDC_RESULTS_MAX_ROLL, IDC_RESULTS_MAX_OFF_LINE,
                         IDC_RESULTS_YAW_TOLERANCE};
const int kCheckIds[] = {IDC_RESULTS_BY_INTERVAL, IDC_RESULTS_BY_DISTANCE, IDC_RESULTS_OPTIMIZATION,
                         IDC_RESULTS_SAVE_RUN_DATA, IDC_RESULTS_FAST_GRAPH};

// A field in English units only: the same unit and limits in both unit systems.
CSimSpecFloat MakeField(const char* name, int unit, float low, float high, float value)
{
    // The metric unit and factor equal the English ones, so both unit systems show the same
    // number.
    CSimSpecFloat field(name, unit, low, high, unit, 1.0f);
    field.SetValue(std::clamp(value, low, high));
    return field;
}

UINT CheckState(int flag) { return flag ? BST_CHECKED : BST_UNCHECKED; }

}  // namespace

// The range handlers cover every id from IDC_RESULTS_INTERVAL to IDC_RESULTS_YAW_TOLERANCE.
// FieldSpec returns null for any id in that span that is not one of the five fields, and the
// handlers then do nothing.
BEGIN_MESSAGE_MAP(CSimResultsDlg, CDialog)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_RESULTS_INTERVAL, IDC_RESULTS_YAW_TOLERANCE, OnFieldSetFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_RESULTS_INTERVAL, IDC_RESULTS_YAW_TOLERANCE, OnFieldKillFocus)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
    ON_BN_CLICKED(IDC_RESULTS_BY_INTERVAL, OnByInterval)
    ON_BN_CLICKED(IDC_RESULTS_BY_DISTANCE, OnByDistance)
END_MESSAGE_MAP()

CSimResultsDlg::CSimResultsDlg(CCorvaneDoc* doc, CWnd* parent)
    : CDialog(IDD_SIM_RESULTS, parent),
      m_SaveInterval(
          MakeField("Save Interval", UNIT_SECS, kSaveIntervalMin, kSaveIntervalMax, doc ? doc->m_SaveInterval : 0.0f)),
      m_SaveDistance(
          MakeField("Save Distance", UNIT_FT, kSaveDistanceMin, kSaveDistanceMax, doc ? doc->m_SaveDistance : 0.0f)),
      m_MaxBodyRoll(MakeField("Maximum Body Roll", UNIT_DEG, kMaxBodyRollMin, kMaxBodyRollMax,
                              doc ? doc->m_MaxBodyRoll * kRunOptionRadiansToDegrees : 0.0f)),
      m_MaxOffLine(
          MakeField("MAx Distance From Line", UNIT_FT, kMaxOffLineMin, kMaxOffLineMax, doc ? doc->m_MaxOffLine : 0.0f)),
      m_YawTolerance(MakeField("Yaw Tolerance", UNIT_FACTOR, kYawToleranceMin, kYawToleranceMax,
                               doc ? doc->m_YawTolerance : 0.0f)),
      m_pDoc(doc)
{
    // This check runs after the members are built. Their initialisers already put 0 into every
    // field when doc is null.
    FAIL_IF(!doc);
}

BOOL CSimResultsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Subclassing puts each field under its CNumericEditCtrl. The check boxes are only checked for
    // existence; StoreInDocument reads their state back by id.
    for (int i = 0; i < kFieldCount; ++i) {
        FAIL_IF(!m_Edits[i].SubclassDlgItem(kFieldIds[i], this));
    }
    for (int id : kCheckIds) {
        FAIL_IF(!GetDlgItem(id));
    }
    // A run records samples only by interval or by distance: with neither chosen, the interval is.
    const bool neither = !m_pDoc->m_SaveByInterval && !m_pDoc->m_SaveByDistance;
    // StoreInDocument reads the boxes back, so accepting the dialog writes this chosen interval
    // mode into the document.
    CheckDlgButton(IDC_RESULTS_BY_INTERVAL, CheckState(m_pDoc->m_SaveByInterval || neither));
    CheckDlgButton(IDC_RESULTS_BY_DISTANCE, CheckState(m_pDoc->m_SaveByDistance));
    CheckDlgButton(IDC_RESULTS_OPTIMIZATION, CheckState(m_pDoc->m_SimOptimization));
    CheckDlgButton(IDC_RESULTS_SAVE_RUN_DATA, CheckState(m_pDoc->m_SaveRunData));
    CheckDlgButton(IDC_RESULTS_FAST_GRAPH, CheckState(m_pDoc->m_FastGraphUpdate));
    // FieldSpec finds every id in kFieldIds, so the dereference always has a parameter.
    for (int id : kFieldIds)
        SetItemTextFromSpec(this, id, *FieldSpec(id), nullptr);
    SetDlgItemText(IDC_RESULTS_HELP, "");
    return TRUE;
}

CSimSpecFloat* CSimResultsDlg::FieldSpec(UINT id)
{
    CSimSpecFloat* const specs[kFieldCount] = {&m_SaveInterval, &m_SaveDistance, &m_MaxBodyRoll, &m_MaxOffLine,
                                               &m_YawTolerance};
    for (int i = 0; i < kFieldCount; ++i) {
        if (kFieldIds[i] == static_cast<int>(id))
            return specs[i];
    }
    return nullptr;
}

void CSimResultsDlg::OnFieldSetFocus(UINT id)
{
    CSimSpecFloat* param = FieldSpec(id);
    if (!param)
        return;
    SelectAllEditText(this, id);
    CString prompt;
    param->GetPrompt(prompt);
    SetDlgItemText(IDC_RESULTS_HELP, prompt);
}

void CSimResultsDlg::OnFieldKillFocus(UINT id)
{
    CSimSpecFloat* param = FieldSpec(id);
    if (!param)
        return;
    CString text;
    // The error is posted, not handled here, so the beep and the refocus come after the focus
    // change now under way has finished. Text that is not read leaves the parameter as it was.
    if (GetTrimmedItemText(this, id, text) && !param->SetFromText(text, FALSE))
        PostMessage(WM_FIELD_INVALID, id);
    SetDlgItemText(IDC_RESULTS_HELP, "");
}

LRESULT CSimResultsDlg::OnFieldInvalid(WPARAM id, LPARAM)
{
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CSimResultsDlg::OnByInterval() { KeepOneSamplingMode(IDC_RESULTS_BY_INTERVAL, IDC_RESULTS_BY_DISTANCE); }

void CSimResultsDlg::OnByDistance() { KeepOneSamplingMode(IDC_RESULTS_BY_DISTANCE, IDC_RESULTS_BY_INTERVAL); }

void CSimResultsDlg::KeepOneSamplingMode(int clicked, int other)
{
    // Checking one mode clears the other; clearing one chooses the other, since a run with neither
    // would record no samples at all.
    CheckDlgButton(other, IsDlgButtonChecked(clicked) ? BST_UNCHECKED : BST_CHECKED);
}

void CSimResultsDlg::OnOK()
{
    CWnd* ok = GetDlgItem(IDOK);
    HWND focus = ::GetFocus();
    // Enter pressed in a field arrives here too. The options are stored only when OK itself has
    // the focus, as after a click on it.
    if (!ok || focus != ok->m_hWnd) {
        // Passing the focus to OK and back runs the check of the field that had it.
        if (ok)
            ok->SetFocus();
        // The focus returns to the field it was in. If that field's text was refused, the posted
        // WM_FIELD_INVALID then beeps and refocuses it, and the dialog stays open.
        if (focus)
            ::SetFocus(focus);
        return;
    }
    StoreInDocument();
    EndDialog(IDOK);
}

void CSimResultsDlg::StoreInDocument()
{
    CCorvaneDoc& doc = *m_pDoc;
    doc.m_SaveByInterval = IsDlgButtonChecked(IDC_RESULTS_BY_INTERVAL) == BST_CHECKED;
    doc.m_SaveInterval = m_SaveInterval.GetValue();
    doc.m_SaveByDistance = IsDlgButtonChecked(IDC_RESULTS_BY_DISTANCE) == BST_CHECKED;
    doc.m_SaveDistance = m_SaveDistance.GetValue();
    // The document keeps the roll limit in radians, while the field shows degrees.
    doc.m_MaxBodyRoll = m_MaxBodyRoll.GetValue() * kRunOptionDegreesToRadians;
    // The run works out both limits for itself at its start; the dialog has no fields for them.
    doc.m_RearSlipLimit = 0.0f;
    doc.m_YawLimit = 0.0f;
    doc.m_MaxOffLine = m_MaxOffLine.GetValue();
    doc.m_YawTolerance = m_YawTolerance.GetValue();
    doc.m_SimOptimization = IsDlgButtonChecked(IDC_RESULTS_OPTIMIZATION) == BST_CHECKED;
    doc.m_SaveRunData = IsDlgButtonChecked(IDC_RESULTS_SAVE_RUN_DATA) == BST_CHECKED;
    doc.m_FastGraphUpdate = IsDlgButtonChecked(IDC_RESULTS_FAST_GRAPH) == BST_CHECKED;
}
