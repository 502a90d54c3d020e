// Scaling of a bar's recorded child-window rectangles to a new bar size. No window involved.
#pragma once

#include "classlib/win/ClassLibWin.h"

// Scales rcChild, recorded while the bar's client area was szRecorded, to a usable size of cx by cy
// and offsets it by ptOrigin. FALSE, with rcOut untouched, when the recorded size is 0 in either direction.
BOOL VXScaleChildRect(const CRect& rcChild, CSize szRecorded, int cx, int cy, CPoint ptOrigin, CRect& rcOut);

// Removes every occurrence of pBar from arr, searching from the end; returns how many were removed.
int VXRemoveAllOccurrences(CPtrArray& arr, void* pBar);
