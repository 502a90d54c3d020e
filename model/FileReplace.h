// Saving a file safely: the text is written to a temporary file beside the target, which then takes the
// target's place in one step, so that a failed save never leaves a half-written file behind.
#pragma once

#include "CString.h"

// The temporary file used while saving `target`.
CString TemporaryPathFor(const CString& target);

// Puts `temporary` in the place of `target`, replacing an existing target; false when that fails (the
// target is then unchanged). Defined per platform (FileReplace.cpp, FileReplace_win.cpp).
bool ReplaceWithFile(const char* temporary, const char* target);
