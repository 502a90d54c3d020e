// The message wait of the framework's modal mouse loops (sizer drags, bar drags): it blocks until a
// message arrives, and tells the loop to end when its window lost the mouse capture or the thread was
// asked to quit (the quit request is posted again for the outer message loop).
#pragma once

#include "classlib/win/ClassLibWin.h"

// FALSE when the loop must end: hWndCapture no longer holds the capture (before or after the wait), or
// WM_QUIT arrived. A message taken while the capture went away is dispatched before FALSE is returned.
BOOL VXTrackNextMessage(HWND hWndCapture, MSG& msg);
