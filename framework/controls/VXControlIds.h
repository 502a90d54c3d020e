// Control ids for windows that the framework adds to a dialog of its user.
#pragma once

#include "classlib/win/ClassLibWin.h"

// The highest id from 0x7FFF downwards that no child of the parent uses; 0 when every id down to 2 is
// taken (the search never hands out 1, IDOK).
UINT VXFindFreeControlId(CWnd* pParent);
