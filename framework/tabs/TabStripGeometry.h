// Geometry of the flat tab strip: where tabs start, their trapezoid outlines, the scroll buttons and
// their arrows, the button states and scroll offset limits, scrolling a tab into view. Plain arithmetic,
// checked without windows; VXTabControl feeds it rectangles and draws the result.
#pragma once

#include "classlib/win/ClassLibWin.h"

// Scroll button bits (a set of present, pressed or disabled buttons), left to right.
enum VXTabButton : DWORD {
    VXTAB_BUTTON_FIRST = 0x1,
    VXTAB_BUTTON_LEFT = 0x2,
    VXTAB_BUTTON_RIGHT = 0x4,
    VXTAB_BUTTON_LAST = 0x8,
    VXTAB_BUTTON_ALL = 0xF,
};

// The buttons in the order they stand, are painted and are hit-tested.
extern const DWORD VXTAB_BUTTON_ORDER[4];

// Neighbouring tabs overlap by this many pixels.
const int VXTAB_OVERLAP = 5;
// How far the bottom corners of a tab sit inside its top corners.
const int VXTAB_SLANT = 6;
// Pixels a LEFT or RIGHT button step moves the row.
const int VXTAB_SCROLL_STEP = 10;
// Auto-repeat of a held scroll button: delay before the second step and between later ones, ms.
const DWORD VXTAB_REPEAT_FIRST_DELAY = 300;
const DWORD VXTAB_REPEAT_DELAY = 20;
// A tab is at least as wide as its label in the bold font plus this.
const int VXTAB_LABEL_PADDING = 20;

// Left edge of tab nIndex: the area's left edge, the scroll offset and the widths of the tabs before it,
// each less the overlap.
int VXTabStartX(const int* pWidths, int nIndex, int nAreaLeft, int nScrollOffset);
// The tab's region outline: wide at the top of the area, narrow at the bottom.
void VXTabPolygon(int x, int nWidth, const CRect& rcArea, POINT pts[4]);
// Bounding box of that region.
CRect VXTabBox(int x, int nWidth, const CRect& rcArea);
// The part of the tab filled with its brush: it stops short of the right slant, which the lines draw.
void VXTabFillPolygon(int x, int nWidth, const CRect& rcArea, POINT pts[4]);

// The tab's outline from its region's box: P0 top left, P1 bottom left, P2 bottom right, P3 top right.
struct VXTabOutline {
    POINT p0, p1, p2, p3;
};
VXTabOutline VXTabOutlineOf(const CRect& rcBox, int nWidth);
// Where the label (cx by cy in its font) is drawn with bottom alignment.
CPoint VXTabLabelOrigin(const CRect& rcBox, int nWidth, CSize sizeLabel);

// Total width of the present buttons.
int VXTabButtonsWidth(DWORD dwButtons, int cxButton);
// One button's rectangle; with nButton 0, the place just after all present buttons.
CRect VXTabButtonRect(DWORD dwButtons, DWORD nButton, CSize sizeButton);
// The present button under the point (FIRST, LEFT, RIGHT, LAST checked in that order), or 0.
DWORD VXTabButtonAt(DWORD dwButtons, CSize sizeButton, CPoint point);
// The buttons present for a strip style: bit 0x1 LEFT and RIGHT, else bit 0x2 all four, else none.
DWORD VXTabButtonsForStyle(DWORD dwStyle);

// An arrow on a scroll button: a filled triangle and, for FIRST and LAST, a bar beside its apex.
struct VXTabArrow {
    POINT tri[3];
    BOOL bHasBar;
    POINT bar[2];
};
VXTabArrow VXTabArrowOf(DWORD nButton, const CRect& rcButton);

// Button states and the scroll offset brought in line with the tabs.
struct VXTabScrollState {
    int nOffset;
    DWORD dwDisabled;
    DWORD dwInvalidate;  // buttons whose look changed
};
// nClientRight: the strip's client right edge; nLastRight: the last tab's box right at the current offset.
VXTabScrollState VXTabUpdateButtons(int nOffset, DWORD dwButtons, DWORD dwDisabled, BOOL bHasTabs,
                                    int nClientRight, int nLastRight);
// The offset that brings a tab (box rcTab at the current offset) into the area, with a 20-pixel margin
// when the tab leaves room for it.
int VXTabScrollToTabOffset(int nOffset, const CRect& rcArea, const CRect& rcTab);
// The offset after one step of a scroll button. bFirstStep: the press itself; while the button is held,
// only LEFT and RIGHT step again.
int VXTabScrollStepOffset(DWORD nButton, int nOffset, BOOL bFirstStep, int nLastRight, int nAreaRight);
// The delay before the next auto-repeat step, after nStepsDone steps (the press counts as one).
DWORD VXTabRepeatDelay(int nStepsDone);
