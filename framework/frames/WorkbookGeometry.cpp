// Tab-row arithmetic of the workbook frame.
#include "frames/WorkbookGeometry.h"

namespace {

// Margins around the MDI client in workbook mode; the bottom one holds the tab row.
const int kMarginSide = 13;
// The bottom margin holds the tab row: a raised tab reaches client.bottom + 4 + 23 + 2 = 29 pixels
// with the default metrics, inside these 33.
const int kMarginBottom = 33;
// The label keeps this far from the tab's sloped sides.
const int kLabelLeftGap = 3;
const int kLabelRightGap = 2;
// Cutting replaces this many trailing characters with the ellipsis.
const int kCutLength = 4;
// The repaint rectangle reaches past the slot by the active tab's overhang and the bevels.
const int kInvalidLeft = 2;
const int kInvalidExtraWidth = 4;
const int kInvalidExtraHeight = 8;

}  // namespace

CRect VXWorkbookMargins(BOOL bWorkbookMode)
{
    if (!bWorkbookMode)
        return CRect(0, 0, 0, 0);
    // The four fields are margin widths, not coordinates, so VXApplyWorkbookMargins subtracts
    // right and bottom and adds left and top.
    return CRect(kMarginSide, kMarginSide, kMarginSide, kMarginBottom);
}

CRect VXApplyWorkbookMargins(const CRect& rect, const CRect& margins)
{
    return CRect(rect.left + margins.left, rect.top + margins.top, rect.right - margins.right,
                 rect.bottom - margins.bottom);
}

int VXWorkbookTabWidth(int clientWidth, int sheetCount, int nMaxTabWidth)
{
    if (sheetCount <= 0)
        return nMaxTabWidth;
    // For example, a client 400 wide with 3 sheets gives 405 / 3 = 135, capped at 90 by the
    // default maximum; 10 sheets give 40. The count is whatever the caller passes.
    const int width = (clientWidth + 5) / sheetCount;
    return width < nMaxTabWidth ? width : nMaxTabWidth;
}

int VXWorkbookTabSlot(const std::vector<VXSheetTab>& tabs, int index)
{
    int hidden = 0;
    // The loop stops at the end of the array, so an index past it only counts the hidden sheets
    // that exist; a negative index comes back unchanged.
    for (int i = 0; i < index && i < (int)tabs.size(); ++i)
        if (!tabs[i].bVisible)
            ++hidden;
    return index - hidden;
}

void VXWorkbookTabPolygon(const CRect& client, int slot, bool bRaised, const VXWorkbookTabMetrics& m,
                          POINT pts[VX_WORKBOOK_TAB_POINTS])
{
    const int a = bRaised ? 1 : 0;
    // A raised tab starts half its extra width to the left and ends the other half to the right.
    // With the defaults, slot 1, client.left 13 and width 90, x0 is 13 + 90 - 2 = 101 and pts[4].x
    // is 101 + 2 + 90 + 4 - 4 + 2 = 195, 94 pixels wide.
    const int x0 = client.left + slot * m.nTabWidth - (m.nActiveExtraWidth / 2) * a;
    const int y0 = client.bottom + VX_WORKBOOK_TAB_GAP;
    pts[0] = POINT{x0, y0};
    pts[1] = POINT{x0, y0 + m.nTabHeight - m.nTabBevel};
    pts[2] = POINT{x0 + m.nTabBevel, y0 + m.nTabHeight + a * m.nActiveExtraHeight};
    pts[3] = POINT{pts[2].x + m.nTabWidth + a * m.nActiveExtraWidth - 2 * m.nTabBevel, pts[2].y};
    pts[4] = POINT{pts[3].x + m.nTabBevel, pts[1].y};
    pts[5] = POINT{pts[4].x, y0};
    pts[6] = pts[0];
}

BOOL VXWorkbookTabLabelRect(const POINT* pts, int iconWidth, CRect& rect)
{
    rect.SetRectEmpty();
    if (!pts)
        return FALSE;
    // The label lies between the inner bevel points, pts[2] on the left and pts[4] on the right,
    // and spans the tab's full height from its top down to the bottom edge.
    rect.left = pts[2].x + iconWidth + kLabelLeftGap;
    rect.top = pts[0].y;
    rect.right = pts[4].x - kLabelRightGap;
    rect.bottom = pts[3].y;
    return TRUE;
}

CString VXCutWorkbookLabel(const CString& label, int maxWidth, const VXTextWidth& width)
{
    CString copy = label;
    // Each pass drops 4 characters and adds the 3 of the ellipsis, so the text shrinks by one.
    // "Sheet12" becomes "She...", "Sh...", "S..." and finally "...", where the loop stops below 4
    // characters. A label already shorter than 4 is returned unchanged, however wide it is.
    while (copy.GetLength() >= kCutLength && width(copy) > maxWidth)
        copy = copy.Left(copy.GetLength() - kCutLength) + VX_WORKBOOK_ELLIPSIS;
    return copy;
}

bool VXWorkbookLabelFits(const POINT* pts, int labelWidth)
{
    CRect rect;
    // The icon's room is kept whether or not icons are shown.
    VXWorkbookTabLabelRect(pts, VX_WORKBOOK_ICON_SIZE, rect);
    return rect.Width() >= labelWidth;
}

CRect VXWorkbookTabInvalidRect(const CRect& client, int slot, const VXWorkbookTabMetrics& m, int frameRight,
                               BOOL bToEdge)
{
    CRect rect;
    // The two extra pixels on the left and the four of width cover an active tab's 2-pixel
    // overhang on each side. The extra height covers the raised tab's added height and the bevel
    // lines.
    rect.left = client.left + slot * m.nTabWidth - kInvalidLeft;
    rect.top = client.bottom + VX_WORKBOOK_TAB_GAP;
    rect.bottom = client.bottom + m.nTabHeight + kInvalidExtraHeight;
    rect.right = bToEdge ? frameRight : rect.left + m.nTabWidth + kInvalidExtraWidth;
    return rect;
}

CRect VXWorkbookTabBand(const CRect& client, const VXWorkbookTabMetrics& m, int frameLeft, int frameRight)
{
    return CRect(frameLeft, client.bottom + VX_WORKBOOK_TAB_GAP, frameRight,
                 client.bottom + m.nTabHeight + kInvalidExtraHeight);
}

bool VXWorkbookTabContains(const CRect& client, const std::vector<VXSheetTab>& tabs, const VXWorkbookTabMetrics& m,
                           int index, CPoint point)
{
    if (index < 0 || index >= (int)tabs.size() || !tabs[index].bVisible)
        return false;
    POINT pts[VX_WORKBOOK_TAB_POINTS];
    VXWorkbookTabPolygon(client, VXWorkbookTabSlot(tabs, index), tabs[index].bRaised, m, pts);
    HRGN hRgn = ::CreatePolygonRgn(pts, VX_WORKBOOK_TAB_POINTS, ALTERNATE);
    // A region that cannot be created counts as no hit; a region that was created is always freed.
    const bool bHit = hRgn && ::PtInRegion(hRgn, point.x, point.y);
    if (hRgn)
        ::DeleteObject(hRgn);
    return bHit;
}

int VXWorkbookHitTab(const CRect& client, const std::vector<VXSheetTab>& tabs, const VXWorkbookTabMetrics& m,
                     CPoint point, int frontIndex)
{
    // The front tab is tried first because it is drawn over its neighbours' edges. A frontIndex of
    // -1 fails the bounds check inside VXWorkbookTabContains.
    if (VXWorkbookTabContains(client, tabs, m, frontIndex, point))
        return frontIndex;
    for (int i = 0; i < (int)tabs.size(); ++i)
        if (i != frontIndex && VXWorkbookTabContains(client, tabs, m, i, point))
            return i;
    return -1;
}

std::vector<int> VXWorkbookPaintOrder(const std::vector<VXSheetTab>& tabs, int activeIndex)
{
    std::vector<int> order;
    for (int i = 0; i < (int)tabs.size(); ++i)
        if (tabs[i].bVisible)
            order.push_back(i);
    if (activeIndex >= 0 && activeIndex < (int)tabs.size() && tabs[activeIndex].bVisible)
        order.push_back(activeIndex);
    return order;
}
