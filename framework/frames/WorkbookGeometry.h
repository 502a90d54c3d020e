// Arithmetic of the workbook's sheet tabs without windows: tab width, the seven-point tab outline, the label
// rectangle and the label cut with "...", the rectangles to repaint, the client margins, which tab a point
// hits and the order in which tabs are painted (the active one last, in front).
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <functional>
#include <vector>

// Sizes of the tab row, in pixels.
struct VXWorkbookTabMetrics {
    int nTabWidth = 100;         // recomputed from the client width and the sheet count
    int nTabHeight = 23;
    int nTabBevel = 2;           // size of the cut lower corners
    int nActiveExtraWidth = 4;   // how much wider the active tab is
    int nActiveExtraHeight = 2;  // how much taller the active tab is
    int nMaxTabWidth = 90;
};

// A tab hangs this far below the MDI client.
const int VX_WORKBOOK_TAB_GAP = 4;
// Points in a tab outline (closed: the last repeats the first).
const int VX_WORKBOOK_TAB_POINTS = 7;
// Room kept for an icon, and the icon's drawn size.
const int VX_WORKBOOK_ICON_SIZE = 16;
const TCHAR VX_WORKBOOK_ELLIPSIS[] = _T("...");

// Margins around the MDI client (left, top, right, bottom in a rectangle's fields).
CRect VXWorkbookMargins(BOOL bWorkbookMode);
// The client rectangle moved in by the margins.
CRect VXApplyWorkbookMargins(const CRect& rect, const CRect& margins);

// (client width + 5) / sheet count, at most nMaxTabWidth; the maximum when there is no sheet.
int VXWorkbookTabWidth(int clientWidth, int sheetCount, int nMaxTabWidth);

// What the tab arithmetic needs of one sheet.
struct VXSheetTab {
    bool bVisible = true;
    bool bRaised = false;  // drawn as the active tab: the active frame, or the button is down on it
};

// The sheet's place in the row: its index less the hidden sheets before it.
int VXWorkbookTabSlot(const std::vector<VXSheetTab>& tabs, int index);

// The outline of a tab in a slot, below the client rectangle C (frame client coordinates).
void VXWorkbookTabPolygon(const CRect& client, int slot, bool bRaised, const VXWorkbookTabMetrics& m,
                          POINT pts[VX_WORKBOOK_TAB_POINTS]);

// Where the label goes between the outline's sides, leaving iconWidth + 3 on the left; FALSE (and an empty
// rectangle) without points.
BOOL VXWorkbookTabLabelRect(const POINT* pts, int iconWidth, CRect& rect);

// Width of a text in the tab font.
typedef std::function<int(const CString&)> VXTextWidth;

// The label as drawn in maxWidth: while it is too wide and at least 4 characters long, its last 4 characters
// become "..." (one character shorter each time; the shortest result is "...").
CString VXCutWorkbookLabel(const CString& label, int maxWidth, const VXTextWidth& width);

// Whether the full label fits the label rectangle of the outline (an icon's room always kept).
bool VXWorkbookLabelFits(const POINT* pts, int labelWidth);

// The rectangle repainted for one tab: from 2 pixels left of its slot to 2 pixels past an active tab's
// right edge, or to frameRight when bToEdge; vertically the whole tab band.
CRect VXWorkbookTabInvalidRect(const CRect& client, int slot, const VXWorkbookTabMetrics& m, int frameRight,
                               BOOL bToEdge);
// The whole tab band across the frame's client width.
CRect VXWorkbookTabBand(const CRect& client, const VXWorkbookTabMetrics& m, int frameLeft, int frameRight);

// Whether the visible tab at index holds the point (its outline as a polygon region).
bool VXWorkbookTabContains(const CRect& client, const std::vector<VXSheetTab>& tabs, const VXWorkbookTabMetrics& m,
                           int index, CPoint point);
// The tab under the point as the row is drawn: the front tab (frontIndex, -1 for none) first, since it lies
// over its neighbours' edges, then the other visible tabs in array order. -1 when no outline holds the point.
int VXWorkbookHitTab(const CRect& client, const std::vector<VXSheetTab>& tabs, const VXWorkbookTabMetrics& m,
                     CPoint point, int frontIndex);

// The indexes to paint in order: every visible tab, then the active one again (when it is visible) so that
// it lies over its neighbours. activeIndex -1 for none.
std::vector<int> VXWorkbookPaintOrder(const std::vector<VXSheetTab>& tabs, int activeIndex);
