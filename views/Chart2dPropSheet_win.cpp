// The 2D Chart Properties sheet: its buttons and the write-back of its pages.
#include "Chart2dPropSheet_win.h"

#include "shell/Assert.h"
#include "ChartDialogIds.h"
#include "shell/MessageCatalogue.h"
#include "PropSheetButtons_win.h"

namespace {

// This holds the one sheet that exists. The axis page reaches the Graph Data page's unapplied mode
// through it.
CChart2dPropSheet* g_pCurrentSheet = nullptr;

}  // namespace

CChart2dPropSheet::CChart2dPropSheet(CChart2dView* pView, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet("2D Chart Properties", pParentWnd, iSelectPage),
      m_pView(pView),
      m_GraphDataPage(pView),
      m_AxisPage(pView),
      m_ZonesPage(pView)
{
    // Opening a second sheet while one exists fails the assertion. The destructor clears the
    // pointer again.
    FAIL_IF(g_pCurrentSheet);
    g_pCurrentSheet = this;
    AddPage(&m_GraphDataPage);
    AddPage(&m_AxisPage);
    AddPage(&m_ZonesPage);
}

CChart2dPropSheet::~CChart2dPropSheet() { g_pCurrentSheet = nullptr; }

CChart2dPropSheet* CChart2dPropSheet::GetCurrent() { return g_pCurrentSheet; }

BOOL CChart2dPropSheet::OnInitDialog()
{
    const BOOL result = CPropertySheet::OnInitDialog();
    // The Reset All button is added only after the base initialization has built the sheet's
    // window.
    PlaceResetAllButton(this, &m_ResetAllButton, IDC_CHART_RESET_ALL);
    return result;
}

BOOL CChart2dPropSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // OK and Apply Now are taken from the base so that every page's check runs before anything is
    // written. Other commands go to the base.
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOkButton();
        return TRUE;
    case kPropSheetApplyNowId:
        OnApplyNow();
        return TRUE;
    case IDC_CHART_RESET_ALL:
        ResetAll();
        return TRUE;
    default:
        return CPropertySheet::OnCommand(wParam, lParam);
    }
}

BOOL CChart2dPropSheet::ApplyPages()
{
    ErrorCode code = 0;
    // The checks stop at the first failure, whose code is shown. No page is written unless all
    // pass, so the view never receives part of the settings.
    if (!m_GraphDataPage.Check(&code) || !m_AxisPage.Check(&code) || !m_ZonesPage.Check(&code)) {
        ShowError(code);
        return FALSE;
    }
    m_GraphDataPage.OnOK();
    m_AxisPage.OnOK();
    m_ZonesPage.OnOK();
    return TRUE;
}

void CChart2dPropSheet::OnOkButton()
{
    // The flags are set before the focus moves: a field that loses focus during SetFocus can clear
    // its page's flag, and the sheet then stays open.
    m_GraphDataPage.m_Valid = m_AxisPage.m_Valid = m_ZonesPage.m_Valid = true;
    // Moving the focus makes a field that is being edited check itself first.
    CWnd* pOk = GetDlgItem(IDOK);
    if (pOk && GetFocus() != pOk)
        pOk->SetFocus();
    if (!m_GraphDataPage.m_Valid || !m_AxisPage.m_Valid || !m_ZonesPage.m_Valid)
        return;
    if (ApplyPages())
        EndDialog(IDOK);
}

void CChart2dPropSheet::OnApplyNow()
{
    if (!ApplyPages())
        return;
    // Apply Now leaves the sheet open, so the view is redrawn here. Pages without a window have
    // never been opened and are skipped.
    m_pView->Refresh();
    for (CPropertyPage* pPage : {static_cast<CPropertyPage*>(&m_GraphDataPage),
                                 static_cast<CPropertyPage*>(&m_AxisPage), static_cast<CPropertyPage*>(&m_ZonesPage)})
        if (pPage->m_hWnd)
            pPage->SetModified(FALSE);
}

void CChart2dPropSheet::ResetAll()
{
    const bool secondView = m_pView->IsChartView2() != FALSE;
    // The argument is true unless this is the second chart view.
    const CChartSettings defaults(!secondView);
    m_GraphDataPage.Reset(defaults.m_MultiDocument);
    m_AxisPage.SetAxes(defaults.GetAxis(0), defaults.GetAxis(1), defaults.GetAxis(2));
    m_ZonesPage.Reset();
    // Marking the pages modified enables Apply Now. Pages not yet opened are skipped, though their
    // copies were reset above.
    for (CPropertyPage* pPage : {static_cast<CPropertyPage*>(&m_GraphDataPage),
                                 static_cast<CPropertyPage*>(&m_AxisPage), static_cast<CPropertyPage*>(&m_ZonesPage)})
        if (pPage->m_hWnd)
            pPage->SetModified(TRUE);
}
