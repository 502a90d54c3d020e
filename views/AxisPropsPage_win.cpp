// The Axis Properties page.
#include "AxisPropsPage_win.h"

#include "shell/Assert.h"
#include "Chart2dPropSheet_win.h"
#include "ChartDialogIds.h"
#include "ChartPropsControls_win.h"
#include "ChartPropsRules.h"
#include "GraphDataPage_win.h"

BEGIN_MESSAGE_MAP(CAxisPropsPage, CPropertyPage)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AXIS_X_TYPE, IDC_AXIS_Y2_TYPE, CAxisPropsPage::OnTypeChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AXIS_X_RANGE, IDC_AXIS_Y2_RANGE, CAxisPropsPage::OnRangeChanged)
END_MESSAGE_MAP()

CAxisPropsPage::CAxisPropsPage(CChart2dView* pView) : CPropertyPage(IDD_AXIS_PROPS_PAGE), m_pView(pView), m_Valid(true)
{
    // The page edits copies of the view's three axes. The view sees them only when OnOK writes
    // them back.
    pView->GetAxes(&m_XAxis, &m_YAxis, &m_Y2Axis);
}

CChartAxis& CAxisPropsPage::Axis(int row)
{
    // Rows 0, 1 and 2 are X, Y1 and Y2. Any other row fails the assertion.
    FAIL_IF(row < 0 || row > 2);
    return row == 0 ? m_XAxis : row == 1 ? m_YAxis : m_Y2Axis;
}

bool CAxisPropsPage::IsMultiDocument() const
{
    CChart2dPropSheet* pSheet = CChart2dPropSheet::GetCurrent();
    // While the sheet exists, the Graph Data page's unapplied mode decides the type lists, so a
    // mode change there shows here before it is applied. Without a sheet, the view's stored mode
    // is used.
    return pSheet ? pSheet->m_GraphDataPage.m_MultiDocument != 0 : m_pView->GetMultiDocument() != 0;
}

BOOL CAxisPropsPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    InitAxisRows(this, m_Edits);
    UpdateControls();
    return TRUE;
}

void CAxisPropsPage::UpdateControls()
{
    // SetAxes may run from Reset All before this page has been opened. In that case only the
    // copies change, and OnInitDialog shows them later.
    if (!m_hWnd)
        return;
    for (int row = 0; row < 3; ++row) {
        FillAxisTypeList(this, row, IsMultiDocument());
        ShowAxisRow(this, row, Axis(row));
    }
}

void CAxisPropsPage::OnTypeChanged(UINT nID)
{
    const int row = AxisRowOfTypeList(nID);
    // When the selection reads nothing, the row and the page's modified flag are left alone.
    if (!ReadAxisTypeSelection(this, row, &Axis(row)))
        return;
    ShowAxisRow(this, row, Axis(row));
    SetModified(TRUE);
}

void CAxisPropsPage::OnRangeChanged(UINT nID)
{
    const int row = AxisRowOfRangeList(nID);
    if (!ReadAxisRangeSelection(this, row, &Axis(row)))
        return;
    ShowAxisRow(this, row, Axis(row));
    SetModified(TRUE);
}

void CAxisPropsPage::SetModeDefaults()
{
    CChartAxis x, y, y2;
    GetModeDefaultAxes(&x, &y, &y2);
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
    // The sheet calls this only after every page's check has passed.
    m_pView->SetAxes(m_XAxis, m_YAxis, m_Y2Axis);
    m_pView->SetDocumentModified();
}
