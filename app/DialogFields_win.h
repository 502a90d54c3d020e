// The numeric-field protocol shared by the dialogs and property pages that edit parameters:
// 1. the field shows its parameter (SetItemTextFromSpec);
// 2. on EN_SETFOCUS the dialog selects the text (SelectAllEditText) and shows the parameter's prompt;
// 3. on EN_KILLFOCUS a non-empty trimmed text (GetTrimmedItemText) goes to CSimSpec::SetFromText, and
//    a rejected text makes the dialog post WM_FIELD_INVALID to itself with the control id as wParam;
// 4. on WM_FIELD_INVALID the dialog calls BeepAndFocus with that id.
// Each function requires an existing dialog and item; a missing one ends the program (AssertFailed).
#pragma once

#include "AppMessages.h"
#include "classlib/win/ClassLibWin.h"

class CSimSpec;

// Selects the whole text of the edit item and scrolls the caret into view.
void SelectAllEditText(CWnd* dialog, int id);

// Beeps and gives the item the focus, so that the user corrects it before leaving it.
void BeepAndFocus(CWnd* dialog, int id);

// The item's text without blanks at either end; true when something is left.
bool GetTrimmedItemText(CWnd* dialog, int id, CString& text);

// Shows the parameter's value (without unit) in the item; a parameter that is not valid shows
// `whenInvalid`, or nothing when that is null.
void SetItemTextFromSpec(CWnd* dialog, int id, const CSimSpec& param, const char* whenInvalid);
