// What a frame does for its bars when the system colours change: the shared drawing colours are read
// again, every toolbar loads its button images again and customisable toolbars reload their image
// managers (each shared manager once). The frames call it from their WM_SYSCOLORCHANGE handler.
#pragma once

#include "classlib/win/ClassLibWin.h"

class CFrameWnd;

void VXUpdateBarSysColors(CFrameWnd* pFrame);
