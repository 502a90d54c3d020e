// The charting library as the program uses it: the handle and property interface of cht_api.h plus the
// chart window (class "Chart2DWnd"), the drawn notification and JPEG export.
#pragma once

#include <windows.h>

#include "cht_api.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CHT_WINDOW_CLASS "Chart2DWnd"

// Sent to the chart window's parent after every drawing of the chart (on screen, or into the HDC passed with
// WM_PAINT): wParam = the chart window, lParam = ChtDrawnInfo*. The parent may draw over the chart into
// m_hDC and returns 1.
#define WM_CHART_DRAWN (WM_USER + 3001)

typedef struct ChtDrawnInfo {
    HDC m_hDC;           // the device context the chart drew into (first field)
    CHT_CHART m_Chart;
    HWND m_hWnd;
    RECT m_Rect;         // the chart's client rectangle in that device context
} ChtDrawnInfo;

// Registers the window class (idempotent; also done when the library starts).
BOOL ChtRegisterWindowClass(void);
// Binds a chart to a window of class "Chart2DWnd"; 0 for another window or a bad handle.
int ChtAttachWindow(CHT_CHART chart, HWND window);
// Draws the chart into any device context as a chart of the given size; ignores the redraw hold.
int ChtDrawToDC(CHT_CHART chart, HDC dc, int width, int height);
// Writes the chart, at its window's client size, as a JPEG file; quality 0..100. 1 on success; on failure
// 0 and no file is left behind. The trailing arguments are reserved (pass 0).
int ChtSaveImageAsJpeg(CHT_CHART chart, const char* path, int quality, int reserved1, int reserved2, int reserved3);

#ifdef __cplusplus
}
#endif
