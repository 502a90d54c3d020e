// The manual point entry dialog.
#include "ManualPointDlg_win.h"

#include "shell/Assert.h"
#include "FieldSteps_win.h"
#include "SpecLoading.h"
#include "TrackDialogIds.h"
#include "Units.h"

namespace {

// A control point's coordinates may be typed within this square (ft).
const float kCoordinateLimit = 10000.0f;

}  // namespace

// Both coordinates are limited to plus or minus 10000 ft and are shown in metres through
// kMetresPerFoot in metric units. The point's current x and y are loaded at once, and m_pPoint is
// kept so OnOK can write them back.
CManualPointDlg::CManualPointDlg(float* position, CWnd* parent)
    : CDialog(IDD_MANUAL_POINT, parent),
      m_XSpec("X Coordinate", UNIT_FT, -kCoordinateLimit, kCoordinateLimit, UNIT_M, kMetresPerFoot),
      m_YSpec("Y Coordinate", UNIT_FT, -kCoordinateLimit, kCoordinateLimit, UNIT_M, kMetresPerFoot),
      m_pPoint(position)
{
    // The constructor reads position[0] and position[1] straight away, so position must point at
    // two floats that outlive the dialog.
    FAIL_IF(!position);
    LoadSpecValue(m_XSpec, position[0]);
    LoadSpecValue(m_YSpec, position[1]);
}

BEGIN_MESSAGE_MAP(CManualPointDlg, CDialog)
    ON_EN_SETFOCUS(IDC_POINT_X, OnSetFocusX)
    ON_EN_SETFOCUS(IDC_POINT_Y, OnSetFocusY)
    ON_EN_KILLFOCUS(IDC_POINT_X, OnKillFocusX)
    ON_EN_KILLFOCUS(IDC_POINT_Y, OnKillFocusY)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

BOOL CManualPointDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Subclassing hands both edits to CNumericEditCtrl before their text is set from the
    // parameters.
    m_XEdit.SubclassDlgItem(IDC_POINT_X, this);
    m_YEdit.SubclassDlgItem(IDC_POINT_Y, this);
    SetItemTextFromSpec(this, IDC_POINT_X, m_XSpec, "");
    SetItemTextFromSpec(this, IDC_POINT_Y, m_YSpec, "");
    // Returning FALSE means the framework does not move the focus to the first control.
    return FALSE;
}

void CManualPointDlg::OnSetFocusX() { SelectAllEditText(this, IDC_POINT_X); }
void CManualPointDlg::OnSetFocusY() { SelectAllEditText(this, IDC_POINT_Y); }
// Leaving a field reads its text into that axis's parameter; what the user typed only reaches the
// point through OnOK.
void CManualPointDlg::OnKillFocusX() { ReadNumericField(this, IDC_POINT_X, m_XSpec); }
void CManualPointDlg::OnKillFocusY() { ReadNumericField(this, IDC_POINT_Y, m_YSpec); }

// Answers WM_FIELD_INVALID, whose wParam is the id of the field that was refused; the field gets a
// beep and the focus back.
LRESULT CManualPointDlg::OnFieldInvalid(WPARAM id, LPARAM)
{
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CManualPointDlg::OnOK()
{
    // OkMayClose decides whether the entries allow closing; if they don't, the dialog stays open
    // and the point is left as it was.
    if (!OkMayClose(this))
        return;
    // Only a valid parameter is written. A coordinate loaded outside the limits, such as 12000 ft,
    // shows an empty field and stays 12000 unless the user types a value.
    if (m_XSpec.IsValid())
        m_pPoint[0] = m_XSpec.GetValue();
    if (m_YSpec.IsValid())
        m_pPoint[1] = m_YSpec.GetValue();
    EndDialog(IDOK);
}
