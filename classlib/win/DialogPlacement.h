// Where a dialog or property sheet appears when its own initialisation did not place it.
#pragma once

#include "classlib/win/Wnd.h"

// A pop-up dialog (or property sheet) that its own initialisation left at the place its template gave is
// centred over its owner, or over the screen without one; one that placed itself stays where it is.
void AfxCenterUnmovedDialog(CWnd* pWnd, const RECT& rectBefore);
