// Pure arithmetic of the tab window with a splitter: where the strip, the splitter, the two shared scroll
// bars and the active tab's window go, and where the splitter may stand.
#pragma once

#include <windows.h>

// The splitter always leaves this much room for itself and the horizontal scroll bar.
const int VX_TABWND_SPLITTER_RESERVE = 60;

struct VXTabWndMetrics {
    int cyTabStrip;      // strip height
    int cxVScroll;       // vertical bar width
    int cyHScroll;       // horizontal bar height
    int nSplitterWidth;  // 5
};

struct VXTabWndLayout {
    int nSplitterPos;  // after the clamp
    RECT rcInside;     // the active window's area
    RECT rcStrip;
    RECT rcSplitter;   // empty without a horizontal bar
    RECT rcHScroll;    // empty without a horizontal bar
    RECT rcVScroll;    // empty without a vertical bar
};

// The clamp of a layout pass: at most nInsideRight - 60 first, then at least 0, so a narrow window
// puts the splitter at 0 instead of giving the strip a negative width.
int VXClampSplitterPos(int nPos, int nInsideRight);

// The splitter position after a sizing to cx with a horizontal bar: cx - 60 (at least 0) at the first
// sizing; later the wanted position (where the first sizing or the user's last drag put it), moved left
// as far as the width requires. A window that grows again gives the strip back what it lost.
int VXSplitterPosOnSize(BOOL bFirstSize, int nWanted, int cx);

// The position a drag gives when the pointer is at x and grabbed the splitter nTrackOffset from its left.
int VXSplitterDragPos(int x, int nTrackOffset);

// The client rectangle less the strip at the bottom and, with a vertical bar, the bar on the right.
RECT VXTabWndInsideRect(const RECT& rcClient, const VXTabWndMetrics& m, BOOL bVScroll);

RECT VXTabWndSplitterRect(const RECT& rcInside, int nSplitterPos, const VXTabWndMetrics& m);

// The whole layout for a client rectangle, the splitter position and the bars the active tab uses.
VXTabWndLayout VXLayoutTabWnd(const RECT& rcClient, int nSplitterPos, const VXTabWndMetrics& m, BOOL bHScroll,
                              BOOL bVScroll);
