// Geometry and text of a drawn frame caption without windows: where the caption text goes in the window,
// how the title splits into the application name and the rest, and where the text starts.
#pragma once

#include "classlib/win/ClassLibWin.h"

// The system metrics the caption rectangle depends on.
struct VXCaptionMetrics {
    int cxFrame, cyFrame;    // SM_CXFRAME, SM_CYFRAME
    int cxBorder, cyBorder;  // SM_CXBORDER, SM_CYBORDER
    int cxSize, cySize;      // SM_CXSIZE, SM_CYSIZE (caption button)

    static VXCaptionMetrics FromSystem();
};

// The caption text rectangle in window coordinates, left of the caption buttons. bCloseButton: the system
// menu has a Close item that is neither greyed nor disabled.
CRect VXCaptionTextRect(const VXCaptionMetrics& m, DWORD dwStyle, int windowWidth, BOOL bCloseButton);

// The title split at its first hyphen: the application name before it (the whole title without one) and the
// rest, hyphen included.
struct VXCaptionTitle {
    CString appName;
    CString docName;
};
VXCaptionTitle VXSplitCaptionTitle(const CString& title);

enum { kCaptionAlignLeft = 0, kCaptionAlignCenter = 1 };  // any other value aligns right

// Where the caption text starts in [areaLeft, areaRight) for a text textWidth pixels wide; never before
// the area's left edge.
int VXCaptionTextStart(int nAlign, int areaLeft, int areaRight, int textWidth);
