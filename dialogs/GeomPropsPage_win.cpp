// The suspension sheet's geometry page.
#include "GeomPropsPage_win.h"

#include "shell/Assert.h"
#include "CornerList_win.h"
#include "FieldSteps_win.h"
#include "GeometryWheelRate.h"
#include "Suspension.h"
#include "SuspensionPageIds.h"
#include "Units.h"

namespace {

// The edit of each field, in field order.
const int kFieldIds[GEOM_FIELD_COUNT] = {
    IDC_GEOM_SPRING_D1, IDC_GEOM_SPRING_D2,     IDC_GEOM_SPRING_RATIO,  IDC_GEOM_DAMPER_D1,
    IDC_GEOM_DAMPER_D2, IDC_GEOM_DAMPER_RATIO,  IDC_GEOM_MAX_TRAVEL,    IDC_GEOM_TOE,
    IDC_GEOM_CAMBER,    IDC_GEOM_SPRING_MOTION, IDC_GEOM_DAMPER_MOTION,
};

// The fields the sheet's reset blanks: all but the two typed motion ratios.
const int kResetFieldCount = GEOM_SPRING_MOTION;

// The three fields of a mounting start at its d1: d1, d2, bellcrank ratio.
float MountingRatio(const CPageField* first)
{
    // `first` must point at three consecutive fields in GeomField order, d1, d2 and bellcrank
    // ratio: GEOM_SPRING_D1 for the spring, GEOM_DAMPER_D1 for the damper.
    return CalcMotionRatio(first[0].GetValue(), first[1].GetValue(), first[2].GetValue());
}

void EnableItem(CWnd* dialog, int id, bool enable)
{
    CWnd* item = dialog->GetDlgItem(id);
    // A control missing from the dialog template fails here instead of being dereferenced.
    FAIL_IF(!item);
    item->EnableWindow(enable);
}

}  // namespace

// The initialisers follow GeomField order, which kFieldIds and LoadFields also follow; the spring
// and damper entries share their labels, so only their position tells them apart.
CGeomPropsPage::CGeomPropsPage(CSuspension* suspension, int corner)
    : CPropertyPage(IDD_GEOMETRY_PAGE),
      m_Fields{{"Installation Distance 1", UNIT_IN, 1.0f, 36.0f, UNIT_MM, kMillimetresPerInch},
               {"Installation Distance 2", UNIT_IN, 1.0f, 36.0f, UNIT_MM, kMillimetresPerInch},
               {"Installation Ratio", UNIT_NUMBER, 0.4f, 1.4f, UNIT_NUMBER, 1.0f},
               {"Installation Distance 1", UNIT_IN, 1.0f, 36.0f, UNIT_MM, kMillimetresPerInch},
               {"Installation Distance 2", UNIT_IN, 1.0f, 36.0f, UNIT_MM, kMillimetresPerInch},
               {"Installation Ratio", UNIT_NUMBER, 0.4f, 1.4f, UNIT_NUMBER, 1.0f},
               {"Maximum Travel", UNIT_IN, 4.0f, 24.0f, UNIT_MM, kMillimetresPerInch},
               {"Tire Toe Angle", UNIT_DEG, 0.0f, 6.0f, UNIT_DEG, 1.0f},
               {"Tire Camber Angle", UNIT_DEG, -6.0f, 6.0f, UNIT_DEG, 1.0f},
               {"Spring Installation Ratio", UNIT_NUMBER, 0.1f, 10.0f, UNIT_NUMBER, 1.0f},
               {"Damper Installation Ratio", UNIT_NUMBER, 0.1f, 10.0f, UNIT_NUMBER, 1.0f}},
      m_SpringCustom(0),
      m_DamperCustom(0),
      m_Susp(suspension),
      m_Corner(corner)
{
    // Checked before LoadFields indexes the suspension's per-corner arrays with `corner`.
    FAIL_IF(!suspension || corner < 0 || corner >= NUM_CORNERS);
    // Loading in the constructor gives m_Fields the corner's values even if the page is never
    // shown, which OnOK relies on.
    LoadFields(corner);
}

// The focus handlers take contiguous id ranges; an id in a range that is not in kFieldIds makes
// FieldOf return -1 and is ignored.
BEGIN_MESSAGE_MAP(CGeomPropsPage, CPropertyPage)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_GEOM_TOE, IDC_GEOM_CAMBER, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_GEOM_TOE, IDC_GEOM_CAMBER, OnKillFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_GEOM_MAX_TRAVEL, IDC_GEOM_SPRING_MOTION, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_GEOM_MAX_TRAVEL, IDC_GEOM_SPRING_MOTION, OnKillFocusField)
    ON_BN_CLICKED(IDC_GEOM_SPRING_CUSTOM, OnSpringCustom)
    ON_BN_CLICKED(IDC_GEOM_DAMPER_CUSTOM, OnDamperCustom)
    ON_BN_CLICKED(IDC_SUSP_COPY_FROM, OnCopyFrom)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

void CGeomPropsPage::DoDataExchange(CDataExchange* pDX) { CPropertyPage::DoDataExchange(pDX); }

void CGeomPropsPage::LoadFields(int corner)
{
    // Toe and camber come from the corner's tire, every other value from its geometry.
    const CGeometry& geometry = m_Susp->m_Geometry[corner];
    const CTire& tire = m_Susp->m_Tires[corner];
    const float values[GEOM_FIELD_COUNT] = {
        geometry.m_SpringD1, geometry.m_SpringD2,          geometry.m_SpringBellcrank,   geometry.m_DamperD1,
        geometry.m_DamperD2, geometry.m_DamperBellcrank,   geometry.m_MaxTravel,         tire.m_StaticToe,
        tire.m_StaticCamber, geometry.m_SpringMotionRatio, geometry.m_DamperMotionRatio,
    };
    for (int i = 0; i < GEOM_FIELD_COUNT; ++i)
        m_Fields[i].Load(values[i]);
    // Normalised to 0 or 1 whatever the stored flag holds.
    m_SpringCustom = geometry.m_SpringCustom ? 1 : 0;
    m_DamperCustom = geometry.m_DamperCustom ? 1 : 0;
    // A catalogue geometry leaves the ratio typed for an earlier mounting behind.
    FollowComputedRatios();
}

BOOL CGeomPropsPage::OnInitDialog()
{
    // The base call runs first so that the dialog's controls exist before they are subclassed.
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < GEOM_FIELD_COUNT; ++i) {
        // Each edit is attached to its field's control in kFieldIds order, so m_Edits[i] edits
        // m_Fields[i].
        FAIL_IF(!m_Edits[i].SubclassDlgItem(kFieldIds[i], this));
    }
    AttachCornerList(m_CopyCorner, this, m_Corner);
    // Attached for the page's life: a pointer from GetDlgItem is a temporary that idle time frees.
    FAIL_IF(!m_SpringCustomBox.SubclassDlgItem(IDC_GEOM_SPRING_CUSTOM, this) ||
            !m_DamperCustomBox.SubclassDlgItem(IDC_GEOM_DAMPER_CUSTOM, this));
    // Boxes are checked from the flags, then the fields are written, then the edits are enabled to
    // match the flags.
    CheckBoxes();
    ShowFields();
    UpdateCustomControls();
    ClearHelpLine(this, IDC_GEOM_HELP);
    // Returning FALSE keeps Windows from putting the focus on the first control.
    return FALSE;
}

void CGeomPropsPage::CheckBoxes()
{
    m_SpringCustomBox.SetCheck(m_SpringCustom ? BST_CHECKED : BST_UNCHECKED);
    m_DamperCustomBox.SetCheck(m_DamperCustom ? BST_CHECKED : BST_UNCHECKED);
}

void CGeomPropsPage::ShowFields()
{
    // Every edit is rewritten from its spec, so recomputed motion ratios show at once.
    for (int i = 0; i < GEOM_FIELD_COUNT; ++i)
        SetItemTextFromSpec(this, kFieldIds[i], m_Fields[i].m_Spec, nullptr);
    // The spring as last written to the suspension, with the mounting being edited.
    const float springRate = m_Susp->m_Spring[m_Corner].m_Rate;
    // The flag picks the typed or the computed motion ratio; a rate that is not finite shows as
    // "Wheel Rate: 0.0 lbs".
    const float wheelRate = CalcPageWheelRate(m_SpringCustom != 0, m_Fields[GEOM_SPRING_MOTION].GetValue(),
                                              m_Fields[GEOM_SPRING_D1].GetValue(), m_Fields[GEOM_SPRING_D2].GetValue(),
                                              m_Fields[GEOM_SPRING_RATIO].GetValue(), springRate);
    SetDlgItemText(IDC_GEOM_WHEEL_RATE, FormatWheelRateLabel(wheelRate).c_str());
}

void CGeomPropsPage::UpdateCustomControls()
{
    // Each box swaps which controls can be edited: the three mounting edits while it is clear, the
    // motion-ratio edit while it is ticked.
    const bool spring = m_SpringCustom != 0;
    EnableItem(this, IDC_GEOM_SPRING_D1, !spring);
    EnableItem(this, IDC_GEOM_SPRING_D2, !spring);
    EnableItem(this, IDC_GEOM_SPRING_RATIO, !spring);
    EnableItem(this, IDC_GEOM_SPRING_MOTION, spring);
    const bool damper = m_DamperCustom != 0;
    EnableItem(this, IDC_GEOM_DAMPER_D1, !damper);
    EnableItem(this, IDC_GEOM_DAMPER_D2, !damper);
    EnableItem(this, IDC_GEOM_DAMPER_RATIO, !damper);
    EnableItem(this, IDC_GEOM_DAMPER_MOTION, damper);
}

// A computed ratio the motion-ratio field cannot hold (D1 36 with D2 1) leaves the field empty; its value
// is still the computed one.
void CGeomPropsPage::FollowComputedRatio(int firstField, int motionField)
{
    // Overwrites the typed motion ratio, so OnOK stores the computed ratio for a mounting whose
    // box is clear.
    m_Fields[motionField].Load(MountingRatio(&m_Fields[firstField]));
}

void CGeomPropsPage::FollowComputedRatios()
{
    // A ticked mounting keeps the ratio typed for it.
    if (!m_SpringCustom)
        FollowComputedRatio(GEOM_SPRING_D1, GEOM_SPRING_MOTION);
    if (!m_DamperCustom)
        FollowComputedRatio(GEOM_DAMPER_D1, GEOM_DAMPER_MOTION);
}

// Linear search over kFieldIds; returns -1 for an id that is no field.
int CGeomPropsPage::FieldOf(UINT id) const
{
    for (int i = 0; i < GEOM_FIELD_COUNT; ++i) {
        if (kFieldIds[i] == static_cast<int>(id))
            return i;
    }
    return -1;
}

void CGeomPropsPage::OnSetFocusField(UINT id)
{
    const int field = FieldOf(id);
    if (field < 0)
        return;
    // All text is selected so that typing replaces the value.
    SelectAllEditText(this, static_cast<int>(id));
    // The prompt stays on the help line until the edit loses the focus.
    ShowSpecPrompt(this, IDC_GEOM_HELP, m_Fields[field].m_Spec);
}

void CGeomPropsPage::OnKillFocusField(UINT id)
{
    const int index = FieldOf(id);
    if (index < 0)
        return;
    CPageField& field = m_Fields[index];
    // Kept so that the page is marked modified only when the value really changes.
    const float before = field.GetValue();
    // An empty edit recomputes nothing; any other result follows the computed ratios and redraws
    // every field and the wheel rate.
    if (ReadNumericField(this, static_cast<int>(id), field.m_Spec) != FIELD_EMPTY) {
        FollowComputedRatios();
        ShowFields();
        // Exact comparison: typing the same value again does not mark the page modified.
        if (field.GetValue() != before)
            SetModified(TRUE);
    }
    ClearHelpLine(this, IDC_GEOM_HELP);
}

void CGeomPropsPage::OnSpringCustom()
{
    OnCustomBox(m_SpringCustomBox, m_SpringCustom, GEOM_SPRING_D1, GEOM_SPRING_MOTION);
}

void CGeomPropsPage::OnDamperCustom()
{
    OnCustomBox(m_DamperCustomBox, m_DamperCustom, GEOM_DAMPER_D1, GEOM_DAMPER_MOTION);
}

// A box cleared gives its mounting's typed motion ratio the computed one again.
void CGeomPropsPage::OnCustomBox(const CButton& box, int& flag, int firstField, int motionField)
{
    // The box already shows its new state when the click arrives.
    flag = box.GetCheck() == BST_CHECKED ? 1 : 0;
    // A box being ticked leaves the motion ratio as last computed, so the typed ratio starts from
    // the computed one.
    if (!flag)
        FollowComputedRatio(firstField, motionField);
    UpdateCustomControls();
    ShowFields();
    SetModified(TRUE);
}

void CGeomPropsPage::OnCopyFrom()
{
    // Only the page's fields change; the suspension receives the copied corner's values at OnOK.
    const int corner = GetChosenCorner(m_CopyCorner);
    // LoadFields sets the flags and follows the ratios; the boxes, enabling and text are then
    // brought in line in that order.
    LoadFields(corner);
    CheckBoxes();
    UpdateCustomControls();
    ShowFields();
    SetModified(TRUE);
}

LRESULT CGeomPropsPage::OnFieldInvalid(WPARAM id, LPARAM)
{
    // wParam carries the control id of the invalid field; the beep comes with the focus returned
    // to it.
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CGeomPropsPage::ResetFields()
{
    // kResetFieldCount is GEOM_SPRING_MOTION, the first nine fields; both motion ratios keep what
    // they show.
    for (int i = 0; i < kResetFieldCount; ++i)
        m_Fields[i].Blank();
}

void CGeomPropsPage::OnOK()
{
    // The spring rate is not touched here; both motion ratios are written even for a clear box,
    // holding the computed value FollowComputedRatio put there.
    CGeometry& geometry = m_Susp->m_Geometry[m_Corner];
    geometry.m_SpringD1 = m_Fields[GEOM_SPRING_D1].GetValue();
    geometry.m_SpringD2 = m_Fields[GEOM_SPRING_D2].GetValue();
    geometry.m_SpringBellcrank = m_Fields[GEOM_SPRING_RATIO].GetValue();
    geometry.m_DamperD1 = m_Fields[GEOM_DAMPER_D1].GetValue();
    geometry.m_DamperD2 = m_Fields[GEOM_DAMPER_D2].GetValue();
    geometry.m_DamperBellcrank = m_Fields[GEOM_DAMPER_RATIO].GetValue();
    geometry.m_MaxTravel = m_Fields[GEOM_MAX_TRAVEL].GetValue();
    geometry.m_SpringMotionRatio = m_Fields[GEOM_SPRING_MOTION].GetValue();
    geometry.m_DamperMotionRatio = m_Fields[GEOM_DAMPER_MOTION].GetValue();
    geometry.m_SpringCustom = m_SpringCustom;
    geometry.m_DamperCustom = m_DamperCustom;
    // Toe and camber go to the tire, not to the geometry.
    CTire& tire = m_Susp->m_Tires[m_Corner];
    tire.m_StaticToe = m_Fields[GEOM_TOE].GetValue();
    tire.m_StaticCamber = m_Fields[GEOM_CAMBER].GetValue();
}
