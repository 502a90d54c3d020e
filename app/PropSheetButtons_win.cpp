// The "Reset All" button of our property sheets and the shift of the sheet's own buttons.
#include "PropSheetButtons_win.h"

BOOL PlaceResetAllButton(CPropertySheet* sheet, CButton* resetAll, UINT resetAllId)
{
    CWnd* pOk = sheet->GetDlgItem(IDOK);
    CWnd* pCancel = sheet->GetDlgItem(IDCANCEL);
    CWnd* pApply = sheet->GetDlgItem(kPropSheetApplyNowId);
    // All three buttons are looked up first, so a missing one leaves the sheet untouched.
    if (!pOk || !pCancel || !pApply)
        return FALSE;
    CRect ok, cancel, apply;
    pOk->GetWindowRect(&ok);
    pCancel->GetWindowRect(&cancel);
    pApply->GetWindowRect(&apply);
    sheet->ScreenToClient(&ok);
    sheet->ScreenToClient(&cancel);
    sheet->ScreenToClient(&apply);
    // With OK at x 200 and Cancel at 280, d is 80: each button moves 80 left, and Apply goes from
    // 360 to 280.
    const int d = cancel.left - ok.left;
    for (CWnd* pButton : {pOk, pCancel, pApply}) {
        CRect r;
        pButton->GetWindowRect(&r);
        sheet->ScreenToClient(&r);
        pButton->SetWindowPos(nullptr, r.left - d, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Apply's rectangle was read before the move, so Reset All takes Apply's former place.
    resetAll->Create("Reset All", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, apply, sheet, resetAllId);
    // Without this call, the new button would not use the sheet's font.
    resetAll->SetFont(sheet->GetFont());
    return TRUE;
}
