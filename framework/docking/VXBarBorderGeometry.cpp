// Border lines, gripper band and gadget squares of control bars.
#include "docking/VXBarBorderGeometry.h"

#include "classlib/win/ControlBar.h"

#include <algorithm>

std::vector<VXBorderLine> VXBarBorderLines(const CRect& rect, DWORD dwStyle, int cyBorder)
{
    std::vector<VXBorderLine> lines;
    // With no border bit set, no lines are produced.
    if (!(dwStyle & CBRS_BORDER_ANY))
        return lines;
    CRect r1 = rect;
    // With 3-D borders, the dark right and bottom lines sit one pixel inside the edge, which
    // leaves the outermost pixel for the light lines.
    if (dwStyle & CBRS_BORDER_3D) {
        r1.right -= 1;
        r1.bottom -= 1;
    }
    // r2 is the span of the vertical lines. It is shortened by cyBorder at a top or bottom border.
    CRect r2 = rect;
    if (dwStyle & CBRS_BORDER_TOP)
        r2.top += cyBorder;
    if (dwStyle & CBRS_BORDER_BOTTOM)
        r2.bottom -= cyBorder;
    const bool b3D = (dwStyle & CBRS_BORDER_3D) != 0;
    const int cx = rect.Width();
    const int h2 = r2.Height();
    // Each line is one pixel thick: x, y, w and h turned into a rectangle from its top-left
    // corner.
    auto add = [&lines](int x, int y, int w, int h, bool bDark) { lines.push_back({CRect(x, y, x + w, y + h), bDark}); };
    // Bars aligned top or bottom get lines across the full width. Any other alignment uses the
    // second layout, whose top and bottom lines start 2 pixels in and whose left lines start 2
    // pixels above r2.
    if (dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) {
        if (dwStyle & CBRS_BORDER_LEFT)
            add(0, r2.top, 1, h2, true);
        if (dwStyle & CBRS_BORDER_TOP)
            add(0, 0, cx, 1, true);
        if (dwStyle & CBRS_BORDER_RIGHT)
            add(r1.right - 1, r2.top, 1, h2, true);
        if (dwStyle & CBRS_BORDER_BOTTOM)
            add(0, r1.bottom - 1, cx, 1, true);
        // The light left and top lines lie one pixel inside the dark ones, and the light right and
        // bottom lines lie on the outermost pixel.
        if (b3D) {
            if (dwStyle & CBRS_BORDER_LEFT)
                add(1, r2.top, 1, h2, false);
            if (dwStyle & CBRS_BORDER_TOP)
                add(0, 1, cx, 1, false);
            if (dwStyle & CBRS_BORDER_RIGHT)
                add(rect.right - 1, r2.top, 1, h2, false);
            if (dwStyle & CBRS_BORDER_BOTTOM)
                add(0, rect.bottom - 1, cx, 1, false);
        }
    } else {
        // The left line reaches from 2 pixels above r2 to 4 pixels below it, and the light left
        // line below is shorter by 3.
        if (dwStyle & CBRS_BORDER_LEFT)
            add(0, r2.top - 2, 1, h2 + 6, true);
        if (dwStyle & CBRS_BORDER_TOP)
            add(2, 0, rect.right - 3, 1, true);
        if (dwStyle & CBRS_BORDER_RIGHT)
            add(r1.right - 1, r2.top, 1, h2, true);
        if (dwStyle & CBRS_BORDER_BOTTOM)
            add(2, r1.bottom - 1, rect.right - 3, 1, true);
        if (b3D) {
            if (dwStyle & CBRS_BORDER_LEFT)
                add(1, r2.top - 2, 1, h2 + 3, false);
            if (dwStyle & CBRS_BORDER_TOP)
                add(1, 1, rect.right - 3, 1, false);
            if (dwStyle & CBRS_BORDER_RIGHT)
                add(rect.right - 1, r2.top, 1, h2 + 1, false);
            if (dwStyle & CBRS_BORDER_BOTTOM)
                add(1, rect.bottom - 1, rect.right - 3, 1, false);
        }
    }
    return lines;
}

void VXDeflateBorderSides(CRect& rect, DWORD dwStyle, int cx, int cy)
{
    if (dwStyle & CBRS_BORDER_LEFT)
        rect.left += cx;
    if (dwStyle & CBRS_BORDER_TOP)
        rect.top += cy;
    if (dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= cx;
    if (dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= cy;
}

CRect VXGripperBand(const CRect& rcBar, BOOL bHorz, const VXGripperMetrics& metrics, int nInset)
{
    // Example: bar 0,0,100,30, horizontal, with metrics summing to 17 and inset 3 gives the band
    // 1,4,18,26.
    CRect band = rcBar;
    band.DeflateRect(1, 1);
    if (bHorz) {
        band.right = band.left + metrics.Sum();
        band.top += nInset;
        band.bottom -= nInset;
    } else {
        band.bottom = band.top + metrics.Sum();
        band.left += nInset;
        band.right -= nInset;
    }
    return band;
}

CRect VXPlaceGadget(CRect& rcBand, BOOL bHorz, const VXGripperMetrics& metrics)
{
    CRect gadget;
    if (bHorz) {
        // The gadget spans the band less the leading and trailing gaps, widened by 2 at each end,
        // and is made square. Example: band 1,4,18,26 and metrics 4,3,1,3,6 give gadget 3,4,14,15,
        // and the band then starts at 17.
        gadget.left = std::max(rcBand.left + metrics.m[0] - 2, 0L);
        gadget.right = std::min(rcBand.right - metrics.m[4] + 2, rcBand.right);
        gadget.top = rcBand.top;
        gadget.bottom = gadget.top + gadget.Width();
        rcBand.top = gadget.bottom + 2;
    } else {
        gadget.top = std::max(rcBand.top + metrics.m[0] - 2, 0L);
        gadget.bottom = std::min(rcBand.bottom - metrics.m[4] + 2, rcBand.bottom);
        gadget.right = rcBand.right;
        gadget.left = gadget.right - gadget.Height();
        // In a vertical band, the square sits at the right end and the band ends 2 pixels before
        // it.
        rcBand.right = gadget.left - 2;
    }
    return gadget;
}

void VXGripperLines(const CRect& rcBand, BOOL bHorz, const VXGripperMetrics& metrics, CRect& rcFirst, CRect& rcSecond)
{
    // a is the first line's offset from the band start. b is the second line's offset: gap, line
    // and gap.
    const int a = metrics.m[0];
    const int b = metrics.m[0] + metrics.m[1] + metrics.m[2];
    if (bHorz) {
        rcFirst = CRect(rcBand.left + a, rcBand.top, rcBand.left + a + metrics.m[1], rcBand.bottom);
        rcSecond = CRect(rcBand.left + b, rcBand.top, rcBand.left + b + metrics.m[3], rcBand.bottom);
    } else {
        rcFirst = CRect(rcBand.left, rcBand.top + a, rcBand.right, rcBand.top + a + metrics.m[1]);
        rcSecond = CRect(rcBand.left, rcBand.top + b, rcBand.right, rcBand.top + b + metrics.m[3]);
    }
}
