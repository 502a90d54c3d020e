// The iterator sheet.
#include "ItrPropSheet_win.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "shell/MessageCatalogue.h"

namespace {

// Set by the constructor and cleared by the destructor, so GetCurrent gives the open sheet or
// null.
CItrPropSheet* g_pCurrentItrSheet = nullptr;

}  // namespace

CItrPropSheet::CItrPropSheet(CCorvaneDoc* pDoc, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet("Iterator", pParentWnd, iSelectPage),
      m_GearPage(pDoc),
      m_DampPage(pDoc)
{
    // A second sheet built while one exists fails here.
    FAIL_IF(g_pCurrentItrSheet);
    g_pCurrentItrSheet = this;
    AddPage(&m_GearPage);
    AddPage(&m_DampPage);
}

CItrPropSheet::~CItrPropSheet() { g_pCurrentItrSheet = nullptr; }

CItrPropSheet* CItrPropSheet::GetCurrent() { return g_pCurrentItrSheet; }

BOOL CItrPropSheet::OnInitDialog()
{
    const BOOL result = CPropertySheet::OnInitDialog();
    // Removing Apply leaves OK as the only way the pages are written.
    CWnd* pApply = GetDlgItem(ID_APPLY_NOW);
    if (pApply)
        pApply->DestroyWindow();
    return result;
}

BOOL CItrPropSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // OK is taken here so that both pages' OnOK run in turn, the page never shown included.
    if (LOWORD(wParam) == IDOK) {
        OnOkButton();
        return TRUE;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

void CItrPropSheet::OnOkButton()
{
    // Moving the focus makes a field that is being edited read itself first.
    CWnd* pOk = GetDlgItem(IDOK);
    // Moving the focus first makes a field being edited read its text before the pages read their
    // fields.
    if (pOk && GetFocus() != pOk)
        pOk->SetFocus();
    m_GearPage.OnOK();
    m_DampPage.OnOK();
    // The dialog ends only after both pages are written.
    EndDialog(IDOK);
}

bool RunIterators(CCorvaneDoc* pDoc)
{
    FAIL_IF(!pDoc);
    // Replay stops before the sheet is built.
    pDoc->StopReplay();
    CItrPropSheet sheet(pDoc);
    ErrorCode code = 0;
    // An invalid document shows its error and returns false before the sheet is shown; the sheet
    // is destroyed on return, which clears the current-sheet pointer.
    if (!pDoc->ValidateDocument(&code)) {
        ShowError(code);
        return false;
    }
    return sheet.DoModal() == IDOK;
}
