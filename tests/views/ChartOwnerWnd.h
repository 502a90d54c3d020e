// A top-level test window that owns chart windows, as a view or dialog does: it counts the charts'
// drawings and hands each drawn DC to an optional overlay.
#pragma once

#include "chart2d.h"
#include "classlib/win/ClassLibWin.h"

#include <functional>

class CChartOwnerWnd : public CWnd {
public:
    int drawn = 0;
    HDC drawnDC = NULL;
    HWND drawnBy = NULL;
    std::function<void(HDC)> overlay;

    BOOL CreateOwner();
    afx_msg LRESULT OnChartDrawn(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
