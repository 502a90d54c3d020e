// The Data Zones page.
#include "DataZonesPage_win.h"

#include "shell/Assert.h"
#include "Chart2dPropSheet_win.h"
#include "ChartDialogIds.h"
#include "ChartPropsRules.h"
#include "DialogFields_win.h"
#include "ZoneTypes.h"

namespace {

// Typed limits are rounded to two decimals before they are stored.
const int kLimitDecimals = 2;

// Control ids per zone; the constructor asserts each array is consecutive, which OnKillFocusLimit
// and OnWellColor rely on when they turn an id back into a zone index.
int g_MinIds[ZONE_MAX_COUNT] = {IDC_ZONES_MIN1,     IDC_ZONES_MIN1 + 1, IDC_ZONES_MIN1 + 2,
                                IDC_ZONES_MIN1 + 3, IDC_ZONES_MIN1 + 4, IDC_ZONES_MIN1 + 5};
int g_MaxIds[ZONE_MAX_COUNT] = {IDC_ZONES_MAX1,     IDC_ZONES_MAX1 + 1, IDC_ZONES_MAX1 + 2,
                                IDC_ZONES_MAX1 + 3, IDC_ZONES_MAX1 + 4, IDC_ZONES_MAX1 + 5};
int g_WellIds[ZONE_MAX_COUNT] = {IDC_ZONES_WELL1,     IDC_ZONES_WELL1 + 1, IDC_ZONES_WELL1 + 2,
                                 IDC_ZONES_WELL1 + 3, IDC_ZONES_WELL1 + 4, IDC_ZONES_WELL1 + 5};

// A limit the field cannot hold leaves the field empty.
void SetSpec(CSimSpecFloat& param, float value)
{
    // A limit outside the spec's range leaves the spec invalid, so its field shows empty.
    if (param.IsInRange(value))
        param.SetValue(value);
    else
        param.Invalidate();
}

}  // namespace

// The two limit ranges span the first minimum id to the last maximum id; OnKillFocusLimit treats
// any id below IDC_ZONES_MAX1 as a minimum.
BEGIN_MESSAGE_MAP(CDataZonesPage, CPropertyPage)
    ON_BN_CLICKED(IDC_ZONES_SHOW, CDataZonesPage::OnShowZones)
    ON_CBN_SELCHANGE(IDC_ZONES_TYPE, CDataZonesPage::OnTypeChanged)
    ON_NOTIFY(UDN_DELTAPOS, IDC_ZONES_COUNT_SPIN, CDataZonesPage::OnDeltaPosCount)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_ZONES_MIN1, IDC_ZONES_MAX1 + ZONE_MAX_COUNT - 1, CDataZonesPage::OnSetFocusLimit)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_ZONES_MIN1, IDC_ZONES_MAX1 + ZONE_MAX_COUNT - 1,
                     CDataZonesPage::OnKillFocusLimit)
    ON_MESSAGE(WM_FIELD_INVALID, CDataZonesPage::OnFieldInvalid)
    ON_MESSAGE(WM_WELLCOLOR, CDataZonesPage::OnWellColor)
    ON_BN_CLICKED(IDC_ZONES_BLEND, CDataZonesPage::OnBlendColors)
END_MESSAGE_MAP()

CDataZonesPage::CDataZonesPage(CChart2dView* pView)
    : CPropertyPage(IDD_DATA_ZONES_PAGE),
      m_pView(pView),
      m_Valid(true),
      m_CountSpinAllowed(true)
{
    AssertConsecutiveIds(g_MinIds, ZONE_MAX_COUNT);
    AssertConsecutiveIds(g_MaxIds, ZONE_MAX_COUNT);
    AssertConsecutiveIds(g_WellIds, ZONE_MAX_COUNT);
    // The page edits a copy of the view's zone set, which goes back to the view only in OnOK.
    pView->GetZoneSet(&m_ZoneSet);
    for (int i = 0; i < ZONE_MAX_COUNT; ++i) {
        // Every limit spec gets the range kZoneLimitLowest to kZoneLimitHighest, which SetSpec
        // checks values against.
        m_MinSpecs[i].SetUp("Zone Min", 0, kZoneLimitLowest, kZoneLimitHighest, 0, 1.0f);
        m_MaxSpecs[i].SetUp("Zone Max", 0, kZoneLimitLowest, kZoneLimitHighest, 0, 1.0f);
    }
    // The specs are loaded before the window exists; UpdateControls writes them into the fields
    // once it does.
    LoadSpecs();
}

void CDataZonesPage::LoadSpecs()
{
    for (int i = 0; i < ZONE_MAX_COUNT; ++i) {
        SetSpec(m_MinSpecs[i], m_ZoneSet.m_Zones[i].m_Lower);
        SetSpec(m_MaxSpecs[i], m_ZoneSet.m_Zones[i].m_Upper);
    }
}

BOOL CDataZonesPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int i = 0; i < ZONE_MAX_COUNT; ++i) {
        // Subclassing needs the dialog's controls, so it happens here rather than in the
        // constructor.
        m_MinEdits[i].SubclassDlgItem(g_MinIds[i], this);
        m_MaxEdits[i].SubclassDlgItem(g_MaxIds[i], this);
        m_ColorWells[i].AttachButton(g_WellIds[i], this);
        m_ColorWells[i].SetColor(m_ZoneSet.m_Zones[i].GetColor());
        m_ColorWells[i].SetOtherButton(TRUE);
    }
    CComboBox* pType = static_cast<CComboBox*>(GetDlgItem(IDC_ZONES_TYPE));
    // Each item's data holds its type index, so OnTypeChanged reads the type from the data rather
    // than from the list position.
    for (int t = 0; t < ZONE_NUM_TYPES; ++t)
        pType->SetItemData(pType->AddString(GetZoneTypeLabel(t)), static_cast<DWORD_PTR>(t));
    ::SendDlgItemMessage(m_hWnd, IDC_ZONES_COUNT_SPIN, UDM_SETRANGE32, 1, ZONE_MAX_COUNT);
    UpdateControls(true);
    return TRUE;
}

// Returns at once while the page has no window, so Reset can call it before the page is shown.
void CDataZonesPage::UpdateControls(bool withCount)
{
    if (!m_hWnd)
        return;
    // Type 0 means no zones: the Show box is unchecked and disabled, and the count field is
    // disabled and emptied.
    const bool typed = m_ZoneSet.m_ZoneType != 0;
    CheckDlgButton(IDC_ZONES_SHOW, typed && m_ZoneSet.m_Enabled ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_ZONES_SHOW)->EnableWindow(typed);
    static_cast<CComboBox*>(GetDlgItem(IDC_ZONES_TYPE))->SetCurSel(m_ZoneSet.m_ZoneType);
    if (withCount) {
        ::SendDlgItemMessage(m_hWnd, IDC_ZONES_COUNT_SPIN, UDM_SETPOS32, 0, m_ZoneSet.m_Count);
        GetDlgItem(IDC_ZONES_COUNT_SPIN)->EnableWindow(typed);
        GetDlgItem(IDC_ZONES_COUNT)->EnableWindow(typed);
        if (typed)
            SetDlgItemInt(IDC_ZONES_COUNT, static_cast<UINT>(m_ZoneSet.m_Count), FALSE);
        else
            SetDlgItemText(IDC_ZONES_COUNT, "");
    }
    // Fields of zones at or beyond the count are disabled and their specs invalidated, so they
    // show empty.
    for (int i = 0; i < ZONE_MAX_COUNT; ++i) {
        const bool used = i < m_ZoneSet.m_Count;
        m_MinEdits[i].EnableWindow(used);
        m_MaxEdits[i].EnableWindow(used);
        m_ColorWells[i].EnableWindow(used);
        if (!used) {
            m_MinSpecs[i].Invalidate();
            m_MaxSpecs[i].Invalidate();
        }
        SetItemTextFromSpec(this, g_MinIds[i], m_MinSpecs[i], nullptr);
        SetItemTextFromSpec(this, g_MaxIds[i], m_MaxSpecs[i], nullptr);
        m_ColorWells[i].SetColor(m_ZoneSet.m_Zones[i].GetColor());
    }
    // Blending needs more than two zones, as the check in OnBlendColors does.
    GetDlgItem(IDC_ZONES_BLEND)->EnableWindow(m_ZoneSet.m_Count > 2);
}

void CDataZonesPage::OnShowZones()
{
    m_ZoneSet.m_Enabled = IsDlgButtonChecked(IDC_ZONES_SHOW) == BST_CHECKED;
    SetModified(TRUE);
}

void CDataZonesPage::OnTypeChanged()
{
    CComboBox* pType = static_cast<CComboBox*>(GetDlgItem(IDC_ZONES_TYPE));
    const int sel = pType->GetCurSel();
    if (sel < 0)
        return;
    // ApplyZoneType rewrites the set for the new type; the specs are cleared first so only zones
    // within the new count show limits.
    ApplyZoneType(&m_ZoneSet, static_cast<int>(pType->GetItemData(sel)));
    for (int i = 0; i < ZONE_MAX_COUNT; ++i) {
        m_MinSpecs[i].Invalidate();
        m_MaxSpecs[i].Invalidate();
    }
    for (int i = 0; i < m_ZoneSet.m_Count; ++i) {
        SetSpec(m_MinSpecs[i], m_ZoneSet.m_Zones[i].m_Lower);
        SetSpec(m_MaxSpecs[i], m_ZoneSet.m_Zones[i].m_Upper);
    }
    SetModified(TRUE);
    UpdateControls(true);
}

void CDataZonesPage::OnDeltaPosCount(NMHDR* pHeader, LRESULT* pResult)
{
    // The page sets the position itself: the control's own step is always refused.
    *pResult = 1;
    // After a rejected limit the spin is ignored until a limit field takes a valid value again.
    if (!m_CountSpinAllowed)
        return;
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(pHeader);
    const int old = m_ZoneSet.m_Count;
    // When the count grows only the newly added zone's limits are loaded; going from 3 to 4 loads
    // zone index 3.
    const int count = StepZoneCount(&m_ZoneSet, pUpDown->iPos, pUpDown->iDelta);
    if (count > old) {
        SetSpec(m_MinSpecs[count - 1], m_ZoneSet.m_Zones[count - 1].m_Lower);
        SetSpec(m_MaxSpecs[count - 1], m_ZoneSet.m_Zones[count - 1].m_Upper);
    }
    UpdateControls(true);
    SetModified(TRUE);
}

void CDataZonesPage::OnSetFocusLimit(UINT nID) { SelectAllEditText(this, static_cast<int>(nID)); }

// Runs as a limit field loses focus; when GetTrimmedItemText returns false the zone set is left
// unchanged.
void CDataZonesPage::OnKillFocusLimit(UINT nID)
{
    CString text;
    if (!GetTrimmedItemText(this, static_cast<int>(nID), text))
        return;
    const bool lower = static_cast<int>(nID) < IDC_ZONES_MAX1;
    // Example: id IDC_ZONES_MAX1 + 2 is the upper limit of zone 2.
    const int zone = static_cast<int>(nID) - (lower ? IDC_ZONES_MIN1 : IDC_ZONES_MAX1);
    CSimSpecFloat& param = lower ? m_MinSpecs[zone] : m_MaxSpecs[zone];
    // A rejected text posts WM_FIELD_INVALID, so the page switch and refocus in OnFieldInvalid run
    // after this focus change finishes.
    if (!param.SetFromTextRounded(text, kLimitDecimals)) {
        PostMessage(WM_FIELD_INVALID, nID);
        m_CountSpinAllowed = false;
        m_Valid = false;
        return;
    }
    m_CountSpinAllowed = true;
    // The field is rewritten from the spec so it shows the rounded value.
    SetItemTextFromSpec(this, static_cast<int>(nID), param, nullptr);
    if (lower)
        m_ZoneSet.m_Zones[zone].SetLower(param.GetValue());
    else
        m_ZoneSet.m_Zones[zone].SetUpper(param.GetValue());
    SetModified(TRUE);
}

LRESULT CDataZonesPage::OnFieldInvalid(WPARAM wParam, LPARAM)
{
    CChart2dPropSheet* pSheet = CChart2dPropSheet::GetCurrent();
    // When another page is in front the sheet switches to this one first, so the beep and focus
    // land on the rejected field.
    if (pSheet && pSheet->GetActivePage() != this)
        pSheet->SetActivePage(this);
    BeepAndFocus(this, static_cast<int>(wParam));
    return 0;
}

LRESULT CDataZonesPage::OnWellColor(WPARAM wParam, LPARAM)
{
    // wParam carries the well's control id; wells are numbered from IDC_ZONES_WELL1.
    const int zone = static_cast<int>(wParam) - IDC_ZONES_WELL1;
    FAIL_IF(zone < 0 || zone >= ZONE_MAX_COUNT);
    m_ZoneSet.m_Zones[zone].SetColor(m_ColorWells[zone].GetColor());
    SetModified(TRUE);
    return 0;
}

void CDataZonesPage::OnBlendColors()
{
    // The same three-zone minimum that UpdateControls applies to the Blend button.
    if (m_ZoneSet.m_Count < 3)
        return;
    BlendZoneColors(&m_ZoneSet);
    SetModified(TRUE);
    UpdateControls(true);
}

// Restores the zone set's defaults and reloads limits and controls; nothing reaches the view until
// OnOK.
void CDataZonesPage::Reset()
{
    m_ZoneSet.Reset();
    LoadSpecs();
    UpdateControls(true);
}

void CDataZonesPage::OnOK()
{
    // The edited copy replaces the view's zone set, and the document is marked modified.
    m_pView->SetZoneSet(m_ZoneSet);
    m_pView->SetDocumentModified();
}
