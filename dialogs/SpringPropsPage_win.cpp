// The suspension sheet's spring page.
#include "SpringPropsPage_win.h"

#include "shell/Assert.h"
#include "CornerList_win.h"
#include "FieldSteps_win.h"
#include "GeometryWheelRate.h"
#include "Suspension.h"
#include "SuspensionPageIds.h"
#include "SuspensionSetupIds.h"

namespace {

// The edit of each field, in field order.
const int kSpringFieldIds[SPRING_FIELD_COUNT] = {
    IDC_SPRING_COILS,       IDC_SPRING_COIL_DIAMETER, IDC_SPRING_WIRE_WIDTH,     IDC_SPRING_BAR_LENGTH,
    IDC_SPRING_BAR_INNER,   IDC_SPRING_BAR_OUTER,     IDC_SPRING_ARM_LENGTH,     IDC_SPRING_LEAFS,
    IDC_SPRING_LEAF_LENGTH, IDC_SPRING_LEAF_WIDTH,    IDC_SPRING_LEAF_THICKNESS, IDC_SPRING_RATE,
};

// The radio buttons in type order.
const int kTypeIds[4] = {IDC_SPRING_MANUAL, IDC_SPRING_COIL, IDC_SPRING_TORSION, IDC_SPRING_LEAF};

// Whether a field's edit takes input under the spring type.
bool FieldBelongsToType(int field, int type)
{
    // Each type enables one contiguous run of the SpringField enum, so the enum must keep each
    // type's fields together; SPRING_TORSION_BAR, for one, enables bar length through arm length.
    switch (type) {
    case SPRING_RATE:
        return field == SPRING_FIELD_RATE;
    case SPRING_COIL:
        return field >= SPRING_FIELD_COILS && field <= SPRING_FIELD_WIRE_WIDTH;
    case SPRING_TORSION_BAR:
        return field >= SPRING_FIELD_BAR_LENGTH && field <= SPRING_FIELD_ARM_LENGTH;
    case SPRING_LEAF:
        return field >= SPRING_FIELD_LEAFS && field <= SPRING_FIELD_LEAF_THICKNESS;
    default:
        return false;
    }
}

}  // namespace

CSpringPropsPage::CSpringPropsPage(CSuspension* suspension, int corner)
    : CPropertyPage(IDD_SPRING_PAGE),
      m_Susp(suspension),
      m_Corner(corner)
{
    // Loading here rather than in OnInitDialog is what lets OnOK store a page whose window was
    // never created.
    FAIL_IF(!suspension || corner < 0 || corner >= NUM_CORNERS);
    m_Fields.Load(suspension->m_Spring[corner]);
}

// Fields and buttons are routed by id ranges, so which controls reach the handlers depends on the
// numeric order of the ids; FieldOf drops any id in a range that is not in kSpringFieldIds.
BEGIN_MESSAGE_MAP(CSpringPropsPage, CPropertyPage)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_SPRING_COILS, IDC_SPRING_BAR_OUTER, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_SPRING_COILS, IDC_SPRING_BAR_OUTER, OnKillFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_SPRING_RATE, IDC_SPRING_RATE, OnSetFocusField)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_SPRING_RATE, IDC_SPRING_RATE, OnKillFocusField)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SPRING_COIL, IDC_SPRING_LEAF, OnTypeButton)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SPRING_MANUAL, IDC_SPRING_MANUAL, OnTypeButton)
    ON_BN_CLICKED(IDC_SUSP_COPY_FROM, OnCopyFrom)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

void CSpringPropsPage::DoDataExchange(CDataExchange* pDX) { CPropertyPage::DoDataExchange(pDX); }

BOOL CSpringPropsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < SPRING_FIELD_COUNT; ++i) {
        // Bound in table order, so m_Edits[i] is field i's edit and m_TypeButtons[t] is type t's
        // button.
        FAIL_IF(!m_Edits[i].SubclassDlgItem(kSpringFieldIds[i], this));
    }
    for (int type = 0; type < 4; ++type) {
        FAIL_IF(!m_TypeButtons[type].SubclassDlgItem(kTypeIds[type], this));
    }
    AttachCornerList(m_CopyCorner, this, m_Corner);
    ShowFields();
    ClearHelpLine(this, IDC_SPRING_HELP);
    // The type's controls are set before the rate is recomputed; for coil, torsion bar and leaf
    // the computed rate replaces the one loaded.
    UpdateTypeControls();
    m_Fields.CalcRateFromType();
    ShowRate();
    return FALSE;
}

void CSpringPropsPage::ShowFields()
{
    for (int i = 0; i < SPRING_FIELD_COUNT; ++i)
        SetItemTextFromSpec(this, kSpringFieldIds[i], m_Fields.m_Fields[i].m_Spec, nullptr);
}

void CSpringPropsPage::UpdateTypeControls()
{
    for (int type = 0; type < 4; ++type)
        m_TypeButtons[type].SetCheck(type == m_Fields.m_SpringType ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < SPRING_FIELD_COUNT; ++i)
        m_Edits[i].EnableWindow(FieldBelongsToType(i, m_Fields.m_SpringType));
}

void CSpringPropsPage::ShowRate()
{
    SetItemTextFromSpec(this, IDC_SPRING_RATE, m_Fields.m_Fields[SPRING_FIELD_RATE].m_Spec, nullptr);
    SetDlgItemText(IDC_SPRING_WHEEL_RATE, FormatWheelRateLabel(m_Susp->GetWheelRate(m_Corner)).c_str());
}

int CSpringPropsPage::FieldOf(UINT id) const
{
    for (int i = 0; i < SPRING_FIELD_COUNT; ++i) {
        if (kSpringFieldIds[i] == static_cast<int>(id))
            return i;
    }
    return -1;
}

void CSpringPropsPage::OnSetFocusField(UINT id)
{
    const int field = FieldOf(id);
    if (field < 0)
        return;
    SelectAllEditText(this, static_cast<int>(id));
    ShowSpecPrompt(this, IDC_SPRING_HELP, m_Fields.m_Fields[field].m_Spec);
}

void CSpringPropsPage::OnKillFocusField(UINT id)
{
    const int index = FieldOf(id);
    if (index < 0)
        return;
    CPageField& field = m_Fields.m_Fields[index];
    // Kept so the page is marked modified only when an accepted entry actually changed the value.
    const float before = field.GetValue();
    if (ReadNumericField(this, static_cast<int>(id), field.m_Spec) == FIELD_ACCEPTED) {
        // Typing a rate switches to the entered-rate type, so CalcRateFromType below keeps the
        // typed value instead of overwriting it.
        if (index == SPRING_FIELD_RATE) {
            m_Fields.m_SpringType = SPRING_RATE;
            UpdateTypeControls();
        }
        // For a dimension of the current type this recomputes the rate at once; edits of other
        // types are disabled.
        m_Fields.CalcRateFromType();
        ShowRate();
        // Compared on the field just read, so retyping 12 over 12 leaves the page unmodified.
        if (field.GetValue() != before)
            SetModified(TRUE);
    }
    ClearHelpLine(this, IDC_SPRING_HELP);
}

void CSpringPropsPage::OnTypeButton(UINT id)
{
    // An id outside kTypeIds leaves the type unchanged.
    for (int type = 0; type < 4; ++type) {
        if (kTypeIds[type] == static_cast<int>(id))
            m_Fields.m_SpringType = type;
    }
    UpdateTypeControls();
    // Switching to Manual keeps whatever rate the field holds.
    if (m_Fields.m_SpringType != SPRING_RATE)
        m_Fields.CalcRateFromType();
    ShowRate();
    // Any type click marks the page modified, even a click on the type already chosen.
    SetModified(TRUE);
}

void CSpringPropsPage::OnCopyFrom()
{
    // Every field and the type come from the chosen corner's spring as held in the suspension; the
    // rate is shown as loaded, not recomputed.
    m_Fields.Load(m_Susp->m_Spring[GetChosenCorner(m_CopyCorner)]);
    UpdateTypeControls();
    ShowFields();
    ShowRate();
    SetModified(TRUE);
}

LRESULT CSpringPropsPage::OnFieldInvalid(WPARAM id, LPARAM)
{
    BeepAndFocus(this, static_cast<int>(id));
    return 0;
}

void CSpringPropsPage::ResetFields() { m_Fields.Reset(); }

// The sheet's ApplyPages calls this for both OK and Apply, on shown and unshown pages alike.
void CSpringPropsPage::OnOK() { m_Fields.Store(m_Susp->m_Spring[m_Corner]); }
