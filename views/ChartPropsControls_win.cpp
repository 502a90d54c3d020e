// The Graph Data and Axis Properties controls, shared by the properties sheet's pages and the chart
// dialog.
#include "ChartPropsControls_win.h"

#include "shell/Assert.h"
#include "ChartDataTypes.h"
#include "ChartDialogIds.h"
#include "ChartDocuments_win.h"
#include "ChartPropsRules.h"
#include "CorvaneDoc.h"

namespace {

// Set 0 is the document's own and has no list, so sets 1 to 3 map to entries 0 to 2.
const int kSetCombos[CHART_MAX_DATA_SETS - 1] = {IDC_GRAPH_SET2, IDC_GRAPH_SET3, IDC_GRAPH_SET4};

CComboBox* SetCombo(CWnd* pOwner, int set)
{
    FAIL_IF(set < 1 || set >= CHART_MAX_DATA_SETS);
    return static_cast<CComboBox*>(pOwner->GetDlgItem(kSetCombos[set - 1]));
}

struct AxisRow {
    int type, range, min, to, max, units;
};
const AxisRow kRows[3] = {
    {IDC_AXIS_X_TYPE, IDC_AXIS_X_RANGE, IDC_AXIS_X_MIN, IDC_AXIS_X_TO, IDC_AXIS_X_MAX, IDC_AXIS_X_UNITS},
    {IDC_AXIS_Y_TYPE, IDC_AXIS_Y_RANGE, IDC_AXIS_Y_MIN, IDC_AXIS_Y_TO, IDC_AXIS_Y_MAX, IDC_AXIS_Y_UNITS},
    {IDC_AXIS_Y2_TYPE, IDC_AXIS_Y2_RANGE, IDC_AXIS_Y2_MIN, IDC_AXIS_Y2_TO, IDC_AXIS_Y2_MAX, IDC_AXIS_Y2_UNITS},
};

const AxisRow& Row(int row)
{
    FAIL_IF(row < 0 || row > 2);
    return kRows[row];
}

CComboBox* Combo(CWnd* pOwner, int id) { return static_cast<CComboBox*>(pOwner->GetDlgItem(id)); }

// The member pointer picks one column of kRows, and the first row whose control in that column has
// id nID is returned, so a range-list id never matches a type-list lookup.
int RowOf(UINT nID, int AxisRow::*field)
{
    for (int row = 0; row < 3; ++row)
        if (kRows[row].*field == static_cast<int>(nID))
            return row;
    return -1;
}

}  // namespace

void FillOverlayDocumentList(CWnd* pOwner, int set, const CCorvaneDoc* pOwn, bool sameTrackLength)
{
    CComboBox* pCombo = SetCombo(pOwner, set);
    pCombo->ResetContent();
    // Entry 0 is always "(None)" with a null document, and ShowGraphDataSets and
    // ReadOverlaySelection fall back on it.
    pCombo->SetItemDataPtr(pCombo->AddString("(None)"), nullptr);
    // With no own document the length is 0, so with sameTrackLength only documents whose track
    // length is also 0 are listed.
    const float ownLength = pOwn ? pOwn->m_Track.m_Length : 0.0f;
    for (CCorvaneDoc* pDoc : GetOpenChartDocuments()) {
        if (pDoc == pOwn || (sameTrackLength && !IsOverlayTrackLength(ownLength, pDoc->m_Track.m_Length)))
            continue;
        pCombo->SetItemDataPtr(pCombo->AddString(pDoc->GetTitle()), pDoc);
    }
}

bool ShowGraphDataSets(CWnd* pOwner, int multiDocument, CChartDataSet* sets)
{
    pOwner->CheckRadioButton(IDC_GRAPH_SINGLE, IDC_GRAPH_MULTI, multiDocument ? IDC_GRAPH_MULTI : IDC_GRAPH_SINGLE);
    bool dropped = false;
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set) {
        CComboBox* pCombo = SetCombo(pOwner, set);
        int found = -1;
        // The match is by the stored document pointer, so a set with a null document finds the
        // "(None)" entry at index 0.
        for (int i = 0; i < pCombo->GetCount() && found < 0; ++i)
            if (pCombo->GetItemDataPtr(i) == sets[set].m_pDocument)
                found = i;
        // Clearing changes the caller's array; the true result reports that a set changed.
        if (found < 0) {
            // The document no longer qualifies (closed, or its track changed length): not overlaid.
            sets[set].Clear();
            found = 0;
            dropped = true;
        }
        pCombo->SetCurSel(found);
        // In single-document mode the lists stay filled but cannot be changed.
        pCombo->EnableWindow(multiDocument != 0);
    }
    return dropped;
}

CChartDataSet ReadOverlaySelection(CWnd* pOwner, int set)
{
    CComboBox* pCombo = SetCombo(pOwner, set);
    const int sel = pCombo->GetCurSel();
    CCorvaneDoc* pDoc = sel >= 0 ? static_cast<CCorvaneDoc*>(pCombo->GetItemDataPtr(sel)) : nullptr;
    CChartDataSet data;
    // With no selection the title is taken from entry 0, "(None)", and the document stays null.
    pCombo->GetLBText(sel >= 0 ? sel : 0, data.m_Title);
    data.m_pDocument = pDoc;
    data.m_DocumentId = pDoc ? pDoc->m_DocumentId : 0;
    return data;
}

void InitAxisRows(CWnd* pOwner, CNumericEditCtrl* edits)
{
    for (int row = 0; row < 3; ++row) {
        // The edits array needs six elements: row r uses edits[2r] for its lower limit and
        // edits[2r + 1] for its upper, so Y1 takes edits 2 and 3.
        edits[2 * row].SubclassDlgItem(kRows[row].min, pOwner);
        edits[2 * row + 1].SubclassDlgItem(kRows[row].max, pOwner);
        CComboBox* pRange = Combo(pOwner, kRows[row].range);
        pRange->ResetContent();
        // Each list index equals its range mode, which ShowAxisRow and ReadAxisRangeSelection rely
        // on when they select or read by index.
        for (int mode = 0; mode < CHART_NUM_RANGE_MODES; ++mode)
            pRange->AddString(GetGraphRangeName(mode));
    }
}

void FillAxisTypeList(CWnd* pOwner, int row, bool multiDocument)
{
    CComboBox* pList = Combo(pOwner, Row(row).type);
    pList->ResetContent();
    int types[CHART_NUM_DATA_TYPES];
    const int n = GetAxisDataTypes(row, multiDocument, types);
    for (int k = 0; k < n; ++k)
        pList->SetItemData(pList->AddString(GetDataTypeLabel(types[k])), static_cast<DWORD_PTR>(types[k]));
}

void ShowAxisRow(CWnd* pOwner, int row, const CChartAxis& axis)
{
    const AxisRow& ids = Row(row);
    CComboBox* pList = Combo(pOwner, ids.type);
    int found = -1;
    // The search goes through item data rather than using the type as an index, since the
    // positions are shifted.
    for (int i = 0; i < pList->GetCount() && found < 0; ++i)
        if (static_cast<int>(pList->GetItemData(i)) == axis.m_DataType)
            found = i;
    // A stored type the list does not offer (a paired type in multi-document mode) shows no entry.
    pList->SetCurSel(found);
    Combo(pOwner, ids.range)->SetCurSel(axis.m_RangeMode);
    CString low = "*", high = "*";
    // Range mode 0 (Auto-Range) shows "*" instead of the stored limits.
    if (axis.m_RangeMode != 0) {
        low.Format("%d", axis.m_Min);
        high.Format("%d", axis.m_Max);
    }
    pOwner->SetDlgItemText(ids.min, low);
    pOwner->SetDlgItemText(ids.max, high);
    pOwner->SetDlgItemText(ids.units, axis.m_Units);
    if (row == 2) {
        // Type 0 means Y2 has no data, so its other controls are hidden.
        const int show = axis.m_DataType != 0 ? SW_SHOW : SW_HIDE;
        for (int id : {ids.range, ids.min, ids.to, ids.max, ids.units})
            pOwner->GetDlgItem(id)->ShowWindow(show);
    }
}

int AxisRowOfTypeList(UINT nID) { return RowOf(nID, &AxisRow::type); }

int AxisRowOfRangeList(UINT nID) { return RowOf(nID, &AxisRow::range); }

bool ReadAxisTypeSelection(CWnd* pOwner, int row, CChartAxis* axis)
{
    CComboBox* pList = Combo(pOwner, Row(row).type);
    const int sel = pList->GetCurSel();
    // With no selection the axis is left unchanged.
    if (sel < 0)
        return false;
    axis->SetDataType(static_cast<int>(pList->GetItemData(sel)));
    return true;
}

bool ReadAxisRangeSelection(CWnd* pOwner, int row, CChartAxis* axis)
{
    const int sel = Combo(pOwner, Row(row).range)->GetCurSel();
    if (sel < 0)
        return false;
    // The selection index is taken as the mode, since InitAxisRows added the modes in order.
    axis->SetRangeMode(sel);
    return true;
}
