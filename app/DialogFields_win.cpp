// Dialog field functions of the numeric-field protocol.
#include "DialogFields_win.h"

#include "shell/Assert.h"
#include "SimSpec.h"

namespace {

// Gives the item's window handle. A dialog without a live window, or one without the item, stops
// at FAIL_IF before any message is sent.
HWND RequireItem(CWnd* dialog, int id)
{
    FAIL_IF(!dialog || !::IsWindow(dialog->GetSafeHwnd()));
    HWND item = ::GetDlgItem(dialog->GetSafeHwnd(), id);
    FAIL_IF(!item);
    return item;
}

}  // namespace

void SelectAllEditText(CWnd* dialog, int id)
{
    HWND item = RequireItem(dialog, id);
    ::SendMessage(item, EM_SETSEL, 0, -1);
    ::SendMessage(item, EM_SCROLLCARET, 0, 0);
}

void BeepAndFocus(CWnd* dialog, int id)
{
    HWND item = RequireItem(dialog, id);
    ::Beep(0, 0);
    ::SetFocus(item);
}

bool GetTrimmedItemText(CWnd* dialog, int id, CString& text)
{
    // Called here only for that check: the handle is not needed, since GetDlgItemText reads the
    // text by id.
    RequireItem(dialog, id);
    dialog->GetDlgItemText(id, text);
    text.Trim();
    return !text.IsEmpty();
}

void SetItemTextFromSpec(CWnd* dialog, int id, const CSimSpec& param, const char* whenInvalid)
{
    HWND item = RequireItem(dialog, id);
    CString text;
    // Starts empty, so an invalid parameter with a null `whenInvalid` clears the item.
    if (param.IsValid())
        param.FormatValue(text);
    else if (whenInvalid)
        text = whenInvalid;
    ::SetWindowText(item, text);
}
