// A byte-order mark at the start of an INI file read and written through the Windows profile functions.
#pragma once

#include "classlib/win/CoreIncludes.h"

// An INI file that the profile functions are to read or write, saved by an editor as UTF-8 with a byte-order
// mark before its first line: Windows takes the mark as part of that line, so that the first section is not
// found, and Wine keeps the mark when it writes the file. The mark is taken out of the file (which is
// replaced in one step); a name without a folder is the Windows folder's file, as the profile functions take
// it. TRUE when the file starts without a mark now, a missing file included.
BOOL AfxRemoveProfileFileMark(LPCTSTR lpszFileName);
