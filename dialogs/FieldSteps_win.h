// The steps of the numeric-field protocol (DialogFields_win.h) that every editing dialog takes the same
// way: reading a field into its parameter on EN_KILLFOCUS, the prompt in the help line, and OK pressed
// while a field still has the focus.
#pragma once

#include "DialogFields_win.h"

class CSimSpecFloat;

enum FieldEntry {
    FIELD_EMPTY,     // nothing typed: the parameter keeps its value
    FIELD_ACCEPTED,  // the parameter holds the typed value
    FIELD_REJECTED,  // WM_FIELD_INVALID is posted to the dialog; the parameter keeps its value
};

// The trimmed text of the field to the parameter (CSimSpec::SetFromText).
FieldEntry ReadNumericField(CWnd* dialog, int id, CSimSpecFloat& param);
// The same, rounded half away from zero to the decimals first.
FieldEntry ReadNumericFieldRounded(CWnd* dialog, int id, CSimSpecFloat& param, int decimals);

// The parameter's prompt in the help line, or an empty help line.
void ShowSpecPrompt(CWnd* dialog, int helpId, const CSimSpec& param);
void ClearHelpLine(CWnd* dialog, int helpId);

// True when OK may end the dialog: the OK button has the focus and no field's complaint
// (WM_FIELD_INVALID) is waiting. Otherwise the focus moves to OK and back, so that the field that had it
// is read (and complains when its text is rejected), and the dialog stays open.
bool OkMayClose(CDialog* dialog);
