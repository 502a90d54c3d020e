// The shared steps of the numeric-field protocol.
#include "FieldSteps_win.h"

#include "shell/Assert.h"
#include "SimSpec.h"

namespace {

FieldEntry Report(CWnd* dialog, int id, BOOL accepted)
{
    // A rejected value posts WM_FIELD_INVALID with the field's id as wParam rather than acting at
    // once, so the complaint runs after the kill-focus handling has returned.
    if (accepted)
        return FIELD_ACCEPTED;
    dialog->PostMessage(WM_FIELD_INVALID, static_cast<WPARAM>(id), 0);
    return FIELD_REJECTED;
}

}  // namespace

FieldEntry ReadNumericField(CWnd* dialog, int id, CSimSpecFloat& param)
{
    CString text;
    // When no text is read, the parameter is not touched at all.
    if (!GetTrimmedItemText(dialog, id, text))
        return FIELD_EMPTY;
    return Report(dialog, id, param.SetFromText(text, FALSE));
}

FieldEntry ReadNumericFieldRounded(CWnd* dialog, int id, CSimSpecFloat& param, int decimals)
{
    CString text;
    if (!GetTrimmedItemText(dialog, id, text))
        return FIELD_EMPTY;
    return Report(dialog, id, param.SetFromTextRounded(text, decimals));
}

void ShowSpecPrompt(CWnd* dialog, int helpId, const CSimSpec& param)
{
    CString prompt;
    param.GetPrompt(prompt);
    dialog->SetDlgItemText(helpId, prompt);
}

void ClearHelpLine(CWnd* dialog, int helpId) { dialog->SetDlgItemText(helpId, ""); }

bool OkMayClose(CDialog* dialog)
{
    FAIL_IF(!dialog);
    HWND hDlg = dialog->GetSafeHwnd();
    HWND ok = ::GetDlgItem(hDlg, IDOK);
    FAIL_IF(!ok);
    HWND focus = ::GetFocus();
    // Moving the focus to OK makes the focused field lose it and read its text; the focus then
    // returns only to a control inside this dialog.
    if (focus != ok) {
        ::SetFocus(ok);
        if (focus && ::IsChild(hDlg, focus))
            ::SetFocus(focus);
        return false;
    }
    // A click that moved the focus from a field to OK arrives before the field's complaint is handled.
    MSG pending;
    // PM_NOREMOVE leaves the waiting complaint in the queue, so the dialog's own handler still
    // beeps and refocuses the field.
    return !::PeekMessage(&pending, hDlg, WM_FIELD_INVALID, WM_FIELD_INVALID, PM_NOREMOVE);
}
