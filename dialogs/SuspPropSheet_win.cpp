// The suspension property sheet.
#include "SuspPropSheet_win.h"

#include "AppMessages.h"
#include "shell/Assert.h"
#include "PropSheetButtons_win.h"
#include "SuspensionSetupIds.h"

namespace {

const int kPageCount = 4;

// The one sheet alive, which GetCurrent hands out; the destructor clears it.
CSuspPropSheet* g_pCurrentSheet = nullptr;

}  // namespace

CSuspPropSheet::CSuspPropSheet(CSuspension* suspension, int corner, CWnd* parent, int firstPage)
    : CPropertySheet("Suspension Setup", parent, static_cast<UINT>(firstPage)),
      m_SpringPage(suspension, corner),
      m_DamperPage(suspension, corner),
      m_GeomPage(suspension, corner),
      m_TirePage(suspension, corner),
      m_Susp(suspension),
      m_pParent(parent),
      m_bApplied(false)
{
    // A second sheet while one exists is refused, as is a first page outside the four.
    FAIL_IF(g_pCurrentSheet || firstPage < 0 || firstPage >= kPageCount);
    g_pCurrentSheet = this;
    // Pages are added in Page() order, which is also the tab order and the index firstPage picks.
    for (int i = 0; i < kPageCount; ++i)
        AddPage(Page(i));
}

CSuspPropSheet::~CSuspPropSheet() { g_pCurrentSheet = nullptr; }

CSuspPropSheet* CSuspPropSheet::GetCurrent() { return g_pCurrentSheet; }

CPropertyPage* CSuspPropSheet::Page(int index)
{
    CPropertyPage* const pages[kPageCount] = {&m_SpringPage, &m_DamperPage, &m_GeomPage, &m_TirePage};
    // index must lie in 0..kPageCount - 1; the array is rebuilt from the member pages on each
    // call.
    return pages[index];
}

// OK, Cancel and Apply move left by the gap between OK and Cancel; "Reset All" takes Apply's place.
BOOL CSuspPropSheet::OnInitDialog()
{
    const BOOL result = CPropertySheet::OnInitDialog();
    FAIL_IF(!PlaceResetAllButton(this, &m_ResetAllButton, IDC_SUSP_RESET_ALL));
    return result;
}

BOOL CSuspPropSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // OK and Apply are handled here rather than by CPropertySheet, so the sheet applies every page
    // itself, shown or not.
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOkButton();
        return TRUE;
    case kPropSheetApplyNowId:
        OnApplyNow();
        return TRUE;
    case IDC_SUSP_RESET_ALL:
        ResetAll();
        return TRUE;
    default:
        return CPropertySheet::OnCommand(wParam, lParam);
    }
}

void CSuspPropSheet::ApplyPages()
{
    m_SpringPage.OnOK();
    m_DamperPage.OnOK();
    m_GeomPage.OnOK();
    m_TirePage.OnOK();
}

// The field that has the focus is read first; a rejected one keeps the sheet open.
void CSuspPropSheet::OnOkButton()
{
    CWnd* pOk = GetDlgItem(IDOK);
    // Moving the focus to OK makes the focused edit's kill-focus handler read it before anything
    // is applied.
    if (pOk && GetFocus() != pOk)
        pOk->SetFocus();
    MSG msg;
    // PM_NOREMOVE only looks: a queued WM_FIELD_INVALID stays for its page to handle, and the
    // sheet returns without applying.
    if (::PeekMessage(&msg, nullptr, WM_FIELD_INVALID, WM_FIELD_INVALID, PM_NOREMOVE))
        return;
    ApplyPages();
    EndDialog(IDOK);
}

// The setup dialog repaints its readouts and charts from the applied copy.
void CSuspPropSheet::OnApplyNow()
{
    ApplyPages();
    // Records that Apply changed the suspension, even if the sheet is cancelled later.
    m_bApplied = true;
    for (int i = 0; i < kPageCount; ++i) {
        // Pages never shown have no window and are skipped.
        if (Page(i)->m_hWnd)
            Page(i)->SetModified(FALSE);
    }
    if (m_pParent && m_pParent->m_hWnd)
        m_pParent->InvalidateRect(nullptr, TRUE);
}

void CSuspPropSheet::ResetAll()
{
    // Every page resets whether or not it was opened; the pages with windows are then marked
    // modified, which enables Apply.
    m_SpringPage.ResetFields();
    m_DamperPage.ResetFields();
    m_GeomPage.ResetFields();
    m_TirePage.ResetFields();
    for (int i = 0; i < kPageCount; ++i) {
        if (Page(i)->m_hWnd)
            Page(i)->SetModified(TRUE);
    }
}
