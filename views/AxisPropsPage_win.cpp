// The Axis Properties page.
#include "AxisPropsPage_win.h"

#include "shell/Assert.h"
#include "Chart2dPropSheet_win.h"
#include "ChartDataTypes.h"
#include "ChartDialogIds.h"
#include "ChartPropsRules.h"
#include "GraphDataPage_win.h"

namespace {

struct AxisRow {
    int type, range, min, to, max, units;
};
const AxisRow kRows[3] = {
    {IDC_AXIS_X_TYPE, IDC_AXIS_X_RANGE, IDC_AXIS_X_MIN, IDC_AXIS_X_TO, IDC_AXIS_X_MAX, IDC_AXIS_X_UNITS},
    {IDC_AXIS_Y_TYPE, IDC_AXIS_Y_RANGE, IDC_AXIS_Y_MIN, IDC_AXIS_Y_TO, IDC_AXIS_Y_MAX, IDC_AXIS_Y_UNITS},
    {IDC_AXIS_Y2_TYPE, IDC_AXIS_Y2_RANGE, IDC_AXIS_Y2_MIN, IDC_AXIS_Y2_TO, IDC_AXIS_Y2_MAX, IDC_AXIS_Y2_UNITS},
};

int RowOf(UINT id, int AxisRow::*field)
{
    for (int row = 0; row < 3; ++row)
        if (kRows[row].*field == static_cast<int>(id))
            return row;
    AssertFailed(__FILE__, __LINE__);
}

}  // namespace

BEGIN_MESSAGE_MAP(CAxisPropsPage, CPropertyPage)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AXIS_X_TYPE, IDC_AXIS_Y2_TYPE, CAxisPropsPage::OnTypeChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AXIS_X_RANGE, IDC_AXIS_Y2_RANGE, CAxisPropsPage::OnRangeChanged)
END_MESSAGE_MAP()

CAxisPropsPage::CAxisPropsPage(CChart2dView* pView) : CPropertyPage(IDD_AXIS_PROPS_PAGE), m_pView(pView), m_Valid(true)
{
    pView->GetAxes(&m_XAxis, &m_YAxis, &m_Y2Axis);
}

CChartAxis& CAxisPropsPage::Axis(int row) { return row == 0 ? m_XAxis : row == 1 ? m_YAxis : m_Y2Axis; }

bool CAxisPropsPage::IsMultiDocument() const
{
    CChart2dPropSheet* pSheet = CChart2dPropSheet::GetCurrent();
    return pSheet ? pSheet->m_GraphDataPage.m_MultiDocument != 0 : m_pView->GetMultiDocument() != 0;
}

BOOL CAxisPropsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (int row = 0; row < 3; ++row) {
        m_Edits[2 * row].SubclassDlgItem(kRows[row].min, this);
        m_Edits[2 * row + 1].SubclassDlgItem(kRows[row].max, this);
        CComboBox* pRange = static_cast<CComboBox*>(GetDlgItem(kRows[row].range));
        for (int mode = 0; mode < CHART_NUM_RANGE_MODES; ++mode)
            pRange->AddString(GetGraphRangeName(mode));
    }
    UpdateControls();
    return TRUE;
}

void CAxisPropsPage::FillTypeList(int row)
{
    CComboBox* pList = static_cast<CComboBox*>(GetDlgItem(kRows[row].type));
    pList->ResetContent();
    int types[CHART_NUM_DATA_TYPES];
    const int n = GetAxisDataTypes(row, IsMultiDocument(), false, types);
    for (int k = 0; k < n; ++k)
        pList->SetItemData(pList->AddString(GetDataTypeLabel(types[k])), static_cast<DWORD_PTR>(types[k]));
}

void CAxisPropsPage::UpdateRow(int row)
{
    const CChartAxis& axis = Axis(row);
    const AxisRow& ids = kRows[row];
    CComboBox* pList = static_cast<CComboBox*>(GetDlgItem(ids.type));
    int found = -1;
    for (int i = 0; i < pList->GetCount() && found < 0; ++i)
        if (static_cast<int>(pList->GetItemData(i)) == axis.m_DataType)
            found = i;
    // A stored type the list does not offer (a paired type in multi-document mode) shows no entry.
    pList->SetCurSel(found);
    static_cast<CComboBox*>(GetDlgItem(ids.range))->SetCurSel(axis.m_RangeMode);
    CString low = "*", high = "*";
    if (axis.m_RangeMode != 0) {
        low.Format("%d", axis.m_Min);
        high.Format("%d", axis.m_Max);
    }
    SetDlgItemText(ids.min, low);
    SetDlgItemText(ids.max, high);
    SetDlgItemText(ids.units, axis.m_Units);
    if (row == 2) {
        const int show = m_Y2Axis.m_DataType != 0 ? SW_SHOW : SW_HIDE;
        for (int id : {ids.range, ids.min, ids.to, ids.max, ids.units})
            GetDlgItem(id)->ShowWindow(show);
    }
}

void CAxisPropsPage::UpdateControls()
{
    if (!m_hWnd)
        return;
    for (int row = 0; row < 3; ++row) {
        FillTypeList(row);
        UpdateRow(row);
    }
}

void CAxisPropsPage::OnTypeChanged(UINT nID)
{
    const int row = RowOf(nID, &AxisRow::type);
    CComboBox* pList = static_cast<CComboBox*>(GetDlgItem(nID));
    const int sel = pList->GetCurSel();
    if (sel < 0)
        return;
    Axis(row).SetDataType(static_cast<int>(pList->GetItemData(sel)));
    UpdateRow(row);
    SetModified(TRUE);
}

void CAxisPropsPage::OnRangeChanged(UINT nID)
{
    const int row = RowOf(nID, &AxisRow::range);
    const int sel = static_cast<CComboBox*>(GetDlgItem(nID))->GetCurSel();
    if (sel < 0)
        return;
    Axis(row).SetRangeMode(sel);
    UpdateRow(row);
    SetModified(TRUE);
}

void CAxisPropsPage::SetModeDefaults()
{
    CChartAxis x, y, y2;
    x.Set(2, 3);
    y.Set(1, 0);
    y2.Set(0, 0);
    SetAxes(x, y, y2);
}

void CAxisPropsPage::SetAxes(const CChartAxis& x, const CChartAxis& y, const CChartAxis& y2)
{
    m_XAxis = x;
    m_YAxis = y;
    m_Y2Axis = y2;
    UpdateControls();
}

void CAxisPropsPage::OnOK()
{
    m_pView->SetAxes(m_XAxis, m_YAxis, m_Y2Axis);
    m_pView->SetDocumentModified();
}
