// Driving an open dialog the way a user does: typing into a field, leaving it, clicking a button.
#pragma once

#include "harness/Harness.h"

#include <string>

namespace dialogs_test {

inline std::string ItemText(HWND dlg, int id)
{
    char text[512] = "";
    ::GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

// Gives the field the focus and replaces its text (the focus stays in the field).
inline void TypeInto(HWND dlg, int id, const char* text)
{
    HWND field = ::GetDlgItem(dlg, id);
    ::SetFocus(field);
    harness::PumpUntilIdle();
    ::SetWindowTextA(field, text);
}

// Moves the focus to another control, so that the field that had it is read, and lets the dialog react.
inline void LeaveField(HWND dlg, int nextId)
{
    ::SetFocus(::GetDlgItem(dlg, nextId));
    harness::PumpUntilIdle();
}

inline void Click(HWND dlg, int id)
{
    harness::ClickButton(dlg, id);
    harness::PumpUntilIdle();
}

inline bool HasFocus(HWND dlg, int id) { return ::GetFocus() == ::GetDlgItem(dlg, id); }

inline bool Enabled(HWND dlg, int id) { return ::IsWindowEnabled(::GetDlgItem(dlg, id)) != FALSE; }

inline bool Checked(HWND dlg, int id) { return ::IsDlgButtonChecked(dlg, id) == BST_CHECKED; }

}  // namespace dialogs_test
