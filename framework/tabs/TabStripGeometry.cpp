// Geometry of the flat tab strip.
#include "tabs/TabStripGeometry.h"

// The four buttons in the order they are searched in VXTabButtonAt.
const DWORD VXTAB_BUTTON_ORDER[4] = {VXTAB_BUTTON_FIRST, VXTAB_BUTTON_LEFT, VXTAB_BUTTON_RIGHT, VXTAB_BUTTON_LAST};

namespace {

int CountBits(DWORD dw)
{
    int n = 0;
    // Only the four button bits are counted; any other bits in dw are ignored.
    for (DWORD b : VXTAB_BUTTON_ORDER)
        if (dw & b)
            ++n;
    return n;
}

}  // namespace

int VXTabStartX(const int* pWidths, int nIndex, int nAreaLeft, int nScrollOffset)
{
    int x = nAreaLeft + nScrollOffset;
    // Each earlier tab adds its width less VXTAB_OVERLAP, so neighbours share that many pixels.
    // For example, tab 2 after widths 80 and 90 starts at nAreaLeft + nScrollOffset + 170 - 2 *
    // VXTAB_OVERLAP.
    for (int j = 0; j < nIndex; ++j)
        x += pWidths[j] - VXTAB_OVERLAP;
    return x;
}

void VXTabPolygon(int x, int nWidth, const CRect& rcArea, POINT pts[4])
{
    // A trapezoid whose full width lies on the area's top, narrowing by VXTAB_SLANT at each side
    // down to the bottom.
    pts[0] = {x, rcArea.top};
    pts[1] = {x + VXTAB_SLANT, rcArea.bottom};
    pts[2] = {x + nWidth - VXTAB_SLANT, rcArea.bottom};
    pts[3] = {x + nWidth, rcArea.top};
}

CRect VXTabBox(int x, int nWidth, const CRect& rcArea)
{
    return CRect(x, rcArea.top, x + nWidth, rcArea.bottom);
}

void VXTabFillPolygon(int x, int nWidth, const CRect& rcArea, POINT pts[4])
{
    pts[0] = {x, rcArea.top};
    pts[1] = {x + VXTAB_SLANT, rcArea.bottom};
    // Unlike VXTabPolygon, the right side is pulled in by 1 at the bottom and by 2 at the top.
    pts[2] = {x + nWidth - VXTAB_SLANT - 1, rcArea.bottom};
    pts[3] = {x + nWidth - 2, rcArea.top};
}

VXTabOutline VXTabOutlineOf(const CRect& rcBox, int nWidth)
{
    VXTabOutline o;
    o.p0 = {rcBox.left, rcBox.top};
    // The bottom corners lie on rcBox.bottom - 1, the last row inside the box. p3 comes back to
    // rcBox.left + nWidth, the same right end as VXTabBox.
    o.p1 = {rcBox.left + VXTAB_SLANT, rcBox.bottom - 1};
    o.p2 = {o.p1.x + nWidth - 2 * VXTAB_SLANT, o.p1.y};
    o.p3 = {o.p2.x + VXTAB_SLANT, rcBox.top};
    return o;
}

CPoint VXTabLabelOrigin(const CRect& rcBox, int nWidth, CSize sizeLabel)
{
    VXTabOutline o = VXTabOutlineOf(rcBox, nWidth);
    // Integer division truncating toward zero, as C++ does.
    return CPoint((nWidth - sizeLabel.cx - 2 * VXTAB_SLANT) / 2 + o.p1.x,
                  (rcBox.top + sizeLabel.cy - o.p1.y) / 2 + o.p1.y);
}

int VXTabButtonsWidth(DWORD dwButtons, int cxButton)
{
    return CountBits(dwButtons) * cxButton;
}

CRect VXTabButtonRect(DWORD dwButtons, DWORD nButton, CSize sizeButton)
{
    // A button's left is the total width of the chosen buttons whose bits are lower than its own.
    // nButton 0 counts all of them, giving the slot just past the last button.
    DWORD dwBefore = nButton == 0 ? dwButtons : (dwButtons & (nButton - 1));
    int left = VXTabButtonsWidth(dwBefore, sizeButton.cx);
    return CRect(left, 0, left + sizeButton.cx, sizeButton.cy);
}

DWORD VXTabButtonAt(DWORD dwButtons, CSize sizeButton, CPoint point)
{
    for (DWORD b : VXTAB_BUTTON_ORDER)
        if ((dwButtons & b) && VXTabButtonRect(dwButtons, b, sizeButton).PtInRect(point))
            return b;
    // 0 means the point is on no shown button.
    return 0;
}

DWORD VXTabButtonsForStyle(DWORD dwStyle)
{
    // Bit 0x1 is tested first, so a style with both bits set gets only the left and right buttons.
    if (dwStyle & 0x1)
        return VXTAB_BUTTON_LEFT | VXTAB_BUTTON_RIGHT;
    if (dwStyle & 0x2)
        return VXTAB_BUTTON_ALL;
    return 0;
}

VXTabArrow VXTabArrowOf(DWORD nButton, const CRect& rcButton)
{
    // Arrow size: 30% of the button's width by 55% of its height, single-precision factors, truncated.
    int aw = (int)((float)rcButton.Width() * 0.3f);
    int ah = (int)((float)rcButton.Height() * 0.55f);
    // For a 16 x 16 button at the origin: aw is 4 (4.8 truncated), ah is 8 (8.8 truncated), cx is
    // 8 and cy is 7.
    int cx = rcButton.Width() / 2 + rcButton.left;
    int cy = (rcButton.Height() - 1) / 2 + rcButton.top;
    VXTabArrow a = {};
    int apex;
    int baseX;
    switch (nButton) {
    case VXTAB_BUTTON_FIRST:
    case VXTAB_BUTTON_LEFT:
        // FIRST and LEFT point left, with the apex on the left. In the example, LEFT has apex 8 -
        // 2 - 2 = 4 and base 8, giving the triangle (4,7), (8,11), (8,3).
        apex = cx - aw / 2 - (nButton == VXTAB_BUTTON_LEFT ? 2 : 0);
        baseX = apex + aw;
        break;
    case VXTAB_BUTTON_RIGHT:
        apex = cx + aw / 2;
        baseX = apex - aw;
        break;
    default:
        apex = cx + aw / 2 - 2;
        baseX = apex - aw;
        break;
    }
    a.tri[0] = {apex, cy};
    a.tri[1] = {baseX, cy + ah / 2};
    a.tri[2] = {baseX, cy + ah / 2 - ah};
    a.bHasBar = nButton == VXTAB_BUTTON_FIRST || nButton == VXTAB_BUTTON_LAST;
    if (a.bHasBar) {
        // The bar of FIRST and LAST stands 2 pixels beyond the apex and reaches one row higher
        // than the triangle. For FIRST in the example, the apex is 6 and the bar runs at x 4 from
        // y 11 to y 2.
        int barX = nButton == VXTAB_BUTTON_FIRST ? apex - 2 : apex + 2;
        a.bar[0] = {barX, cy + ah / 2};
        a.bar[1] = {barX, cy + ah / 2 - ah - 1};
    }
    return a;
}

VXTabScrollState VXTabUpdateButtons(int nOffset, DWORD dwButtons, DWORD dwDisabled, BOOL bHasTabs,
                                    int nClientRight, int nLastRight)
{
    VXTabScrollState s = {nOffset, dwDisabled, 0};
    // With no tabs, every button is disabled and every shown one is repainted.
    if (!bHasTabs) {
        s.dwDisabled = VXTAB_BUTTON_ALL;
        s.dwInvalidate = dwButtons;
        return s;
    }
    const DWORD leftPair = (VXTAB_BUTTON_FIRST | VXTAB_BUTTON_LEFT) & dwButtons;
    const DWORD rightPair = (VXTAB_BUTTON_RIGHT | VXTAB_BUTTON_LAST) & dwButtons;
    // The offset at which the last tab ends at the client's right edge.
    int limit = nOffset + nClientRight - nLastRight;

    auto disableLeft = [&] {
        // The LEFT bit stands for its pair, so the pair is repainted only when its state actually
        // changes.
        if (!(s.dwDisabled & VXTAB_BUTTON_LEFT)) {
            s.dwDisabled |= leftPair;
            s.dwInvalidate |= leftPair;
        }
    };
    // A non-negative offset is clamped to 0, and the first tab is then at the start, with nothing
    // to scroll back to.
    if (s.nOffset >= 0) {
        s.nOffset = 0;
        disableLeft();
    } else if (s.dwDisabled & VXTAB_BUTTON_LEFT) {
        s.dwDisabled &= ~leftPair;
        s.dwInvalidate |= leftPair;
    }

    // While limit is below the offset, the last tab still ends past the right edge, so the right
    // pair is enabled.
    if (limit < s.nOffset) {
        if (s.dwDisabled & VXTAB_BUTTON_RIGHT) {
            s.dwDisabled &= ~rightPair;
            s.dwInvalidate |= rightPair;
        }
    } else {
        // Otherwise the row is pulled back so the last tab ends at the right edge, or to 0 when
        // every tab already fits. In the example, the offset moves from -50 to -30 and the right
        // pair is disabled.
        s.nOffset = limit <= 0 ? limit : 0;
        if (!(s.dwDisabled & VXTAB_BUTTON_RIGHT)) {
            s.dwDisabled |= rightPair;
            s.dwInvalidate |= rightPair;
        }
        // A strip widened while scrolled: the row came back to the start, so there is nothing left of it.
        if (s.nOffset == 0)
            disableLeft();
    }
    return s;
}

int VXTabScrollToTabOffset(int nOffset, const CRect& rcArea, const CRect& rcTab)
{
    // The 20-pixel margin is kept only when the tab plus 20 still fits inside the area.
    int margin = rcTab.Width() + 20 < rcArea.Width() ? 20 : 0;
    CRect rcT = rcTab;
    // A tab past the right edge is shifted so it ends 20 short of that edge. For example, area
    // 0..300, tab 280..360 and offset -100 give delta -80, so the offset becomes -180 and the tab
    // 200..280.
    if (rcArea.right < rcT.right) {
        int delta = rcArea.right - rcT.right - margin;
        nOffset += delta;
        rcT.OffsetRect(delta, 0);
    }
    // If the tab's left is still before the area's left, the row is moved right so the tab starts
    // the margin inside the area.
    if (rcT.left < rcArea.left)
        nOffset += rcArea.left + margin - rcT.left;
    return nOffset;
}

int VXTabScrollStepOffset(DWORD nButton, int nOffset, BOOL bFirstStep, int nLastRight, int nAreaRight)
{
    switch (nButton) {
    case VXTAB_BUTTON_LEFT:
        // LEFT adds a step, moving the tabs right; RIGHT subtracts one.
        return nOffset + VXTAB_SCROLL_STEP;
    case VXTAB_BUTTON_RIGHT:
        return nOffset - VXTAB_SCROLL_STEP;
    case VXTAB_BUTTON_FIRST:
        // FIRST and LAST jump only on the first step of a repeat, and later steps keep the offset.
        // LAST moves by what the last tab overhangs: for last right 420 and area right 300, that
        // is 120 further.
        return bFirstStep ? 0 : nOffset;
    case VXTAB_BUTTON_LAST:
        return bFirstStep ? nOffset - (nLastRight - nAreaRight) : nOffset;
    default:
        return nOffset;
    }
}

DWORD VXTabRepeatDelay(int nStepsDone)
{
    // Step counts 0 and 1 wait the longer first delay, and later steps repeat at the shorter one.
    return nStepsDone <= 1 ? VXTAB_REPEAT_FIRST_DELAY : VXTAB_REPEAT_DELAY;
}
