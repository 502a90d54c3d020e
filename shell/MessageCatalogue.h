// The message catalogue: every error, notice and warning the program shows, keyed by ErrorCode.
// ShowError, ShowInfo and ShowWarning build the box from the catalogue and show it through the
// message-box sink (MessageBoxSeam.h); the Build... functions only build it.
#pragma once

#include "shell/ErrorCode.h"

#include <string>

// Shows error `code`: OK and the stop icon, or OK and Cancel with the information icon when okCancel
// is true. `detail` is used by codes 78 (why the run stopped), 152 to 156, 171 and 173; 152, 171 and 173
// require it. Codes kFirstComponentRangeCode and up (ComponentCodes.h) name a component value out of range.
// Returns the button pressed (IDOK when the box has no Cancel). An unknown code, or a required detail
// that is missing, ends the program through AssertFailed.
int ShowError(ErrorCode code, bool okCancel = false, const char* detail = nullptr);

// Shows the failure a reader or writer returned, as ShowError does, and returns the code; 0 (success)
// shows nothing.
ErrorCode ShowIfFailed(ErrorCode code);

// Shows notice `code` (101 to 108) with the information icon and OK, or OK and Cancel.
int ShowInfo(ErrorCode code, bool okCancel = false);

// Shows warning `code` (200 to 221): "Warning!", OK and Cancel, exclamation icon. Callers go on
// only when it returns IDOK.
int ShowWarning(ErrorCode code);

// What a box of the catalogue shows.
struct MessageBoxContent {
    std::string caption;
    std::string text;
    unsigned int flags = 0;  // MB_... buttons and icon
};

// Build the box of a code without showing it. They return false for a code the family does not know
// (and, for errors, for a required detail that is missing); `out` is then left unchanged.
bool BuildErrorMessage(ErrorCode code, bool okCancel, const char* detail, MessageBoxContent* out);
bool BuildInfoMessage(ErrorCode code, bool okCancel, MessageBoxContent* out);
bool BuildWarningMessage(ErrorCode code, MessageBoxContent* out);
