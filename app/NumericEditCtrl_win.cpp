// The numeric edit control: typed characters filtered by the numeric-entry rules.
#include "NumericEditCtrl_win.h"

#include "NumericEntry.h"

BEGIN_MESSAGE_MAP(CNumericEditCtrl, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CNumericEditCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CString text;
    GetWindowText(text);
    int start = 0, end = 0;
    GetSel(start, end);
    UINT pass = NumericCharToPass(nChar, text, IsWholeTextSelected(start, end, text.GetLength()));
    if (!pass) {
        ::MessageBeep(0);
        return;
    }
    // The control gets the character as if it had been typed, with the key's repeat count and flags.
    DefWindowProc(WM_CHAR, pass, MAKELPARAM(nRepCnt, nFlags));
}
