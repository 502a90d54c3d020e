// The 6-pixel sizers and 2-pixel separators of a dock bar's stretch rows: their painting, and the sizer's
// modal drag loop with its hatched feedback strip.
#pragma once

#include "classlib/win/ClassLibWin.h"

class VXDockBar;

const int VXSIZER_HORZ = 0;  // a horizontal strip that moves up and down
const int VXSIZER_VERT = 1;  // a vertical strip that moves left and right

class VXDockBarSizer : public CObject {
public:
    VXDockBarSizer(BOOL bBetweenBars, int nOrientation, const CRect& rect, int nIndex);

    void Paint(CDC* pDC) const;

    // The modal drag loop: the displacement of the sizer's leading edge (left for a vertical strip, top for
    // a horizontal one), 0 when cancelled, not moved, or when another window holds the capture. x, y are
    // the press in the dock bar's client coordinates; the feedback is drawn over pFrame when one is given.
    int Track(VXDockBar* pDockBar, int x, int y, CFrameWnd* pFrame);
    // Draws (or, once finished, erases) the feedback strip for rect, given in the dock bar's coordinates.
    void DrawTracker(const CRect& rect, CFrameWnd* pFrame, CDC* pDC, VXDockBar* pDockBar);

    int m_nOrientation;
    BOOL m_bBetweenBars;
    CRect m_rect;
    int m_nIndex;   // the bar before a between-bars sizer, the row start of a row sizer
    BOOL m_bInUse;  // produced again by the last layout
    int m_nMin;     // limits of the leading edge while dragging
    int m_nMax;
    CRect m_rectLastDrag;
    CSize m_sizeLastDrag;
    BOOL m_bDrawn;
    BOOL m_bFinished;
};

class VXDockBarSeparator : public CObject {
public:
    VXDockBarSeparator(int nOrientation, const CRect& rect);

    // An etched line: shadow then highlight, top to bottom or left to right.
    void Paint(CDC* pDC) const;

    int m_nOrientation;
    CRect m_rect;
    BOOL m_bInUse;
};
