// The chart dialog: the Graph Data and Axis Properties controls of the properties sheet on one page.
#include "Chart2dDlg_win.h"

#include "shell/Assert.h"
#include "ChartDialogIds.h"
#include "ChartPropsControls_win.h"
#include "ChartPropsRules.h"

BEGIN_MESSAGE_MAP(CChart2dDlg, CDialog)
    ON_BN_CLICKED(IDC_GRAPH_SINGLE, CChart2dDlg::OnSingle)
    ON_BN_CLICKED(IDC_GRAPH_MULTI, CChart2dDlg::OnMulti)
    ON_BN_CLICKED(IDC_CHART_RESET_ALL, CChart2dDlg::OnResetAll)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AXIS_X_TYPE, IDC_AXIS_Y2_TYPE, CChart2dDlg::OnTypeChanged)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AXIS_X_RANGE, IDC_AXIS_Y2_RANGE, CChart2dDlg::OnRangeChanged)
END_MESSAGE_MAP()

CChart2dDlg::CChart2dDlg(CChart2dView* pView, CWnd* pParent)
    : CDialog(IDD_CHART_DIALOG, pParent), m_pView(pView), m_MultiDocument(pView->GetMultiDocument())
{
    // Set 0 is the view's own document; sets 1 onward are the overlays.
    for (int set = 0; set < CHART_MAX_DATA_SETS; ++set)
        m_DataSets[set] = pView->GetDataSet(set);
    pView->GetAxes(&m_XAxis, &m_YAxis, &m_Y2Axis);
}

CChartAxis& CChart2dDlg::Axis(int row)
{
    FAIL_IF(row < 0 || row > 2);
    return row == 0 ? m_XAxis : row == 1 ? m_YAxis : m_Y2Axis;
}

BOOL CChart2dDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Set 0 only shows its title; the overlay lists are filled below.
    SetDlgItemText(IDC_GRAPH_SET1_TITLE, m_DataSets[0].m_Title);
    // Any open document may be overlaid here, whatever the length of its track.
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        FillOverlayDocumentList(this, set, m_DataSets[0].m_pDocument, false);
    InitAxisRows(this, m_Edits);
    UpdateControls();
    // Focus goes to the current mode's button. Returning FALSE tells the dialog framework that the
    // focus was set here.
    GetDlgItem(m_MultiDocument ? IDC_GRAPH_MULTI : IDC_GRAPH_SINGLE)->SetFocus();
    return FALSE;
}

void CChart2dDlg::UpdateControls()
{
    ShowGraphDataSets(this, m_MultiDocument, m_DataSets);
    for (int row = 0; row < 3; ++row) {
        FillAxisTypeList(this, row, m_MultiDocument != 0);
        ShowAxisRow(this, row, Axis(row));
    }
}

void CChart2dDlg::SwitchMode(int multiDocument)
{
    // Switching mode drops every overlay and replaces all three axes with the mode's defaults, so
    // edits made in the other mode are lost.
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        m_DataSets[set].Clear();
    m_MultiDocument = multiDocument;
    GetModeDefaultAxes(&m_XAxis, &m_YAxis, &m_Y2Axis);
    UpdateControls();
}

void CChart2dDlg::OnSingle() { SwitchMode(0); }

void CChart2dDlg::OnMulti() { SwitchMode(1); }

void CChart2dDlg::OnResetAll()
{
    // The argument is true unless this is the second chart view, so each view resets to its own
    // defaults.
    const CChartSettings defaults(m_pView->IsChartView2() == FALSE);
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        m_DataSets[set].Clear();
    // Reset All takes the mode from the defaults, whereas SwitchMode takes it from the clicked
    // button.
    m_MultiDocument = defaults.m_MultiDocument;
    m_XAxis = defaults.GetAxis(0);
    m_YAxis = defaults.GetAxis(1);
    m_Y2Axis = defaults.GetAxis(2);
    UpdateControls();
}

void CChart2dDlg::OnTypeChanged(UINT nID)
{
    const int row = AxisRowOfTypeList(nID);
    // Nothing is marked modified here. The copies wait for OK, and Cancel discards them.
    if (ReadAxisTypeSelection(this, row, &Axis(row)))
        ShowAxisRow(this, row, Axis(row));
}

void CChart2dDlg::OnRangeChanged(UINT nID)
{
    const int row = AxisRowOfRangeList(nID);
    if (ReadAxisRangeSelection(this, row, &Axis(row)))
        ShowAxisRow(this, row, Axis(row));
}

void CChart2dDlg::OnOK()
{
    m_pView->SetMultiDocument(m_MultiDocument);
    // In single mode every overlay is written as an empty set. In multi mode the overlays are read
    // from the lists at this moment, not from m_DataSets.
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        m_pView->SetDataSet(set, m_MultiDocument ? ReadOverlaySelection(this, set) : CChartDataSet());
    m_pView->SetAxes(m_XAxis, m_YAxis, m_Y2Axis);
    // After the writes, the base class ends the dialog with IDOK.
    CDialog::OnOK();
}
