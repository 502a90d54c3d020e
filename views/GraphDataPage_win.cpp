// The Graph Data page.
#include "GraphDataPage_win.h"

#include "AxisPropsPage_win.h"
#include "Chart2dPropSheet_win.h"
#include "ChartDialogIds.h"
#include "ChartDocuments_win.h"
#include "ChartPropsRules.h"
#include "CorvaneDoc.h"

namespace {

const int kSetCombos[CHART_MAX_DATA_SETS - 1] = {IDC_GRAPH_SET2, IDC_GRAPH_SET3, IDC_GRAPH_SET4};

}  // namespace

BEGIN_MESSAGE_MAP(CGraphDataPage, CPropertyPage)
    ON_BN_CLICKED(IDC_GRAPH_SINGLE, CGraphDataPage::OnSingle)
    ON_BN_CLICKED(IDC_GRAPH_MULTI, CGraphDataPage::OnMulti)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_GRAPH_SET2, IDC_GRAPH_SET4, CGraphDataPage::OnSetChanged)
END_MESSAGE_MAP()

CGraphDataPage::CGraphDataPage(CChart2dView* pView)
    : CPropertyPage(IDD_GRAPH_DATA_PAGE), m_pView(pView), m_MultiDocument(pView->GetMultiDocument()), m_Valid(true)
{
    for (int j = 0; j < CHART_MAX_DATA_SETS; ++j)
        m_DataSets[j] = pView->GetDataSet(j);
}

BOOL CGraphDataPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SetDlgItemText(IDC_GRAPH_SET1_TITLE, m_DataSets[0].m_Title);
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        FillDocumentList(set);
    UpdateControls();
    GetDlgItem(m_MultiDocument ? IDC_GRAPH_MULTI : IDC_GRAPH_SINGLE)->SetFocus();
    return FALSE;
}

// "(None)", then every open document but set 1's own whose track is exactly as long as its track.
void CGraphDataPage::FillDocumentList(int set)
{
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(kSetCombos[set - 1]));
    pCombo->ResetContent();
    pCombo->SetItemDataPtr(pCombo->AddString("(None)"), nullptr);
    const CCorvaneDoc* pOwn = m_DataSets[0].m_pDocument;
    const float ownLength = pOwn ? pOwn->m_Track.m_Length : 0.0f;
    for (CCorvaneDoc* pDoc : GetOpenChartDocuments()) {
        if (pDoc == pOwn || !IsOverlayTrackLength(ownLength, pDoc->m_Track.m_Length))
            continue;
        pCombo->SetItemDataPtr(pCombo->AddString(pDoc->GetTitle()), pDoc);
    }
}

void CGraphDataPage::UpdateControls()
{
    CheckRadioButton(IDC_GRAPH_SINGLE, IDC_GRAPH_MULTI, m_MultiDocument ? IDC_GRAPH_MULTI : IDC_GRAPH_SINGLE);
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set) {
        CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(kSetCombos[set - 1]));
        int found = -1;
        for (int i = 0; i < pCombo->GetCount() && found < 0; ++i)
            if (pCombo->GetItemDataPtr(i) == m_DataSets[set].m_pDocument)
                found = i;
        if (found < 0) {
            // The document no longer qualifies (closed, or its track changed length): not overlaid.
            m_DataSets[set].Clear();
            found = 0;
            SetModified(TRUE);
        }
        pCombo->SetCurSel(found);
        pCombo->EnableWindow(m_MultiDocument != 0);
    }
}

void CGraphDataPage::SwitchMode(int multiDocument)
{
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        m_DataSets[set].Clear();
    m_MultiDocument = multiDocument;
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
    const int set = static_cast<int>(nID - IDC_GRAPH_SET2) + 1;
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    const int sel = pCombo->GetCurSel();
    CCorvaneDoc* pDoc = sel >= 0 ? static_cast<CCorvaneDoc*>(pCombo->GetItemDataPtr(sel)) : nullptr;
    CChartDataSet& data = m_DataSets[set];
    pCombo->GetLBText(sel >= 0 ? sel : 0, data.m_Title);
    data.m_pDocument = pDoc;
    data.m_DocumentId = pDoc ? pDoc->m_DocumentId : 0;
    SetModified(TRUE);
}

void CGraphDataPage::Reset(int multiDocument)
{
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        m_DataSets[set].Clear();
    m_MultiDocument = multiDocument;
    if (m_hWnd)
        UpdateControls();
}

void CGraphDataPage::OnOK()
{
    m_pView->SetMultiDocument(m_MultiDocument);
    for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
        m_pView->SetDataSet(set, m_MultiDocument ? m_DataSets[set] : CChartDataSet());
    m_pView->SetDocumentModified();
}
