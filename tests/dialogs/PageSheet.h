// Running a suspension page in a property sheet of its own, and reading the sheet's state.
#pragma once

#include "DialogDriving.h"

#include <commctrl.h>

namespace dialogs_test {

const char* const kSheetCaption = "Suspension Setup";

inline HWND CurrentPage(HWND sheet) { return reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }

// The sheet's Apply button is enabled while a page is marked modified.
inline bool ApplyEnabled(HWND sheet) { return ::IsWindowEnabled(::GetDlgItem(sheet, ID_APPLY_NOW)) != FALSE; }

// Opens the page alone in a sheet, runs the action on the open sheet and its page, and returns how the
// sheet ended.
template <class Page, class Action>
INT_PTR RunPage(Page& page, Action action)
{
    CPropertySheet sheet(kSheetCaption);
    sheet.AddPage(&page);
    harness::WhenModal([&](HWND hSheet) { action(hSheet, CurrentPage(hSheet)); }, kSheetCaption);
    return sheet.DoModal();
}

}  // namespace dialogs_test
