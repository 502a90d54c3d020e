// The Graph Data page.
#include "GraphDataPage_win.h"

#include "AxisPropsPage_win.h"
#include "Chart2dPropSheet_win.h"
#include "ChartDialogIds.h"
#include "ChartPropsControls_win.h"

// The range entry depends on IDC_GRAPH_SET2 to IDC_GRAPH_SET4 being consecutive IDs, because
// OnSetChanged turns the ID's offset from IDC_GRAPH_SET2 into a set index.
BEGIN_MESSAGE_MAP(CGraphDataPage, CPropertyPage)
    ON_BN_CLICKED(IDC_GRAPH_SINGLE, CGraphDataPage::OnSingle)
    ON_BN_CLICKED(IDC_GRAPH_MULTI, CGraphDataPage::OnMulti)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_GRAPH_SET2, IDC_GRAPH_SET4, CGraphDataPage::OnSetChanged)
END_MESSAGE_MAP()

CGraphDataPage::CGraphDataPage(CChart2dView* pView)
    : CPropertyPage(IDD_GRAPH_DATA_PAGE), m_pView(pView), m_MultiDocument(pView->GetMultiDocument()), m_Valid(true)
{
    // The page works on its own copy of every set until OnOK. Set 0 is the view's own document,
    // which supplies the title and the overlay lists.
    for (int j = 0; j < CHART_MAX_DATA_SETS; ++j)
        m_DataSets[j] = pView->GetDataSet(j);
}

BOOL CGraphDataPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDlgItemText(IDC_GRAPH_SET1_TITLE, m_DataSets[0].m_Title);
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        FillOverlayDocumentList(this, set, m_DataSets[0].m_pDocument, true);
    UpdateControls();
    // Focus is placed by hand on the button of the current mode, so FALSE is returned to keep
    // Windows from moving it.
    GetDlgItem(m_MultiDocument ? IDC_GRAPH_MULTI : IDC_GRAPH_SINGLE)->SetFocus();
    return FALSE;
}

void CGraphDataPage::UpdateControls()
{
    // When ShowGraphDataSets returns true, the page is marked modified so that Apply becomes
    // available.
    if (ShowGraphDataSets(this, m_MultiDocument, m_DataSets))
        SetModified(TRUE);
}

void CGraphDataPage::SwitchMode(int multiDocument)
{
    // Overlay choices made in one mode do not carry into the other. Set 0 is left as it is.
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        m_DataSets[set].Clear();
    m_MultiDocument = multiDocument;
    // The axis page's defaults follow the mode. When no sheet is current, this step is skipped.
    if (CChart2dPropSheet* pSheet = CChart2dPropSheet::GetCurrent())
        pSheet->m_AxisPage.SetModeDefaults();
    UpdateControls();
    SetModified(TRUE);
}

void CGraphDataPage::OnSingle()
{
    SwitchMode(0);
}

void CGraphDataPage::OnMulti()
{
    SwitchMode(1);
}

void CGraphDataPage::OnSetChanged(UINT nID)
{
    // IDC_GRAPH_SET2 gives set 1, IDC_GRAPH_SET3 set 2 and IDC_GRAPH_SET4 set 3.
    const int set = static_cast<int>(nID - IDC_GRAPH_SET2) + 1;
    m_DataSets[set] = ReadOverlaySelection(this, set);
    SetModified(TRUE);
}

void CGraphDataPage::Reset(int multiDocument)
{
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        m_DataSets[set].Clear();
    m_MultiDocument = multiDocument;
    // Reset can run before the page has a window. In that case OnInitDialog shows the cleared sets
    // later.
    if (m_hWnd)
        UpdateControls();
}

void CGraphDataPage::OnOK()
{
    m_pView->SetMultiDocument(m_MultiDocument);
    // In single-document mode, sets 1 to 3 are written empty, so the view keeps no overlays.
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        m_pView->SetDataSet(set, m_MultiDocument ? m_DataSets[set] : CChartDataSet());
    m_pView->SetDocumentModified();
}
