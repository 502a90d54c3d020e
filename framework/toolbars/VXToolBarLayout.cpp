// Toolbar wrapping and sizing on arrays of button records.
#include "toolbars/VXToolBarLayout.h"

namespace {

bool IsSeparator(const VXToolButtonRecord& b) { return (b.style & VXTB_SEPARATOR) != 0; }
bool IsHidden(const VXToolButtonRecord& b) { return (b.style & VXTB_HIDDEN) != 0; }

// Gives the extra vertical space that a wrapping separator adds below its row. With
// bFullSeparatorGap set it is the separator's full width; otherwise it is two thirds of it,
// rounded down by integer division. For example, an iImage of 8 gives 16 / 3 = 5.
int SeparatorGap(const VXToolButtonRecord& b, const VXToolLayoutMetrics& m)
{
    return m.bFullSeparatorGap ? b.iImage : b.iImage * 2 / 3;
}

// Sets the wrap bit on the nearest suitable record from nFrom back to nStop (exclusive); -1 when none.
int WrapBack(std::vector<VXToolButtonRecord>& buttons, int nFrom, int nStop, bool bSeparatorOnly)
{
    // Walks backwards from nFrom down to nStop, which is excluded, so a new break never lands on
    // or before the row's previous break. Hidden records are skipped.
    for (int j = nFrom; j > nStop; --j) {
        VXToolButtonRecord& b = buttons[j];
        if (IsHidden(b))
            continue;
        const bool bPlainSeparator = IsSeparator(b) && b.idCommand == 0;
        const bool bPlacedControl = IsSeparator(b) && b.idCommand != 0;
        // In separator-only mode, only a separator with no command id can take the wrap. Otherwise
        // any visible record qualifies except a separator that carries a command id.
        if (bSeparatorOnly ? bPlainSeparator : !bPlacedControl) {
            b.style |= VXTB_WRAP;
            return j;
        }
    }
    return -1;
}

}  // namespace

// Replays the wrap bits already set. x runs along the current row and goes back to 0 after each
// wrapping record. y drops by one button height per wrap, plus the gap when the wrapping record is
// a separator. The result is the largest right edge and bottom edge reached.
VXToolSize VXToolBarCalcSize(const std::vector<VXToolButtonRecord>& buttons, const VXToolLayoutMetrics& m)
{
    VXToolSize size = {0, 0};
    int x = 0;
    int y = 0;
    for (const VXToolButtonRecord& b : buttons) {
        if (IsHidden(b))
            continue;
        const bool bWrap = (b.style & VXTB_WRAP) != 0;
        int cx = m.cxButton;
        int gap = 0;
        if (IsSeparator(b)) {
            cx = b.iImage;
            gap = SeparatorGap(b, m);
            // A wrapping separator adds no width. It only stretches the height to cover the gap
            // under its row. For example, y 0, cyButton 22 and a gap of 5 make cy at least 27.
            if (bWrap) {
                if (y + m.cyButton + gap > size.cy)
                    size.cy = y + m.cyButton + gap;
            } else if (x + cx > size.cx) {
                size.cx = x + cx;
            }
        } else {
            int cxFull = cx;
            // A drop-down button counts cxDropDown both in the extent and in the advance. For
            // example, cxButton 23 plus cxDropDown 12 puts the next record at x 35.
            if ((b.style & VXTB_DROPDOWN) != 0)
                cxFull += m.cxDropDown;
            if (x + cxFull > size.cx)
                size.cx = x + cxFull;
            if (y + m.cyButton > size.cy)
                size.cy = y + m.cyButton;
            cx = cxFull;
        }
        x += cx;
        if (bWrap) {
            x = 0;
            y += m.cyButton;
            if (IsSeparator(b))
                y += gap;
        }
    }
    return size;
}

int VXToolBarWrap(std::vector<VXToolButtonRecord>& buttons, const VXToolLayoutMetrics& m, int nWidth)
{
    // Every wrap bit is cleared first, so the result depends only on nWidth and never on an
    // earlier layout.
    for (VXToolButtonRecord& b : buttons)
        b.style &= ~VXTB_WRAP;
    int nRows = 1;
    int x = 0;
    int nLastWrap = -1;
    const int nCount = static_cast<int>(buttons.size());
    for (int i = 0; i < nCount; ++i) {
        const VXToolButtonRecord& b = buttons[i];
        if (IsHidden(b))
            continue;
        const int cx = IsSeparator(b) ? b.iImage : m.cxButton;
        if (x + cx > nWidth) {
            // When a record would pass nWidth, a plain separator between it and the last break is
            // tried first. Failing that, the nearest eligible record before it is tried, so the
            // overflowing record starts the next row.
            int j = WrapBack(buttons, i, nLastWrap, true);
            if (j < 0)
                j = WrapBack(buttons, i - 1, nLastWrap, false);
            // When nothing qualifies, as for the first record of a row, no wrap is made and x
            // simply passes nWidth. A width of 0 therefore gives one button per row.
            if (j >= 0) {
                ++nRows;
                nLastWrap = j;
                x = 0;
                // Setting i to the break index lets the loop continue at the record after the
                // break, measured from x 0 on the new row.
                i = j;
                continue;
            }
        }
        x += cx;
    }
    return nRows;
}

void VXToolBarSize(std::vector<VXToolButtonRecord>& buttons, const VXToolLayoutMetrics& m, int nLength,
                   bool bVert)
{
    if (!bVert) {
        const int nTarget = VXToolBarWrap(buttons, m, nLength);
        // If even width 0 gives the same row count, no narrower width can change it, so the search
        // is skipped.
        if (VXToolBarWrap(buttons, m, 0) != nTarget) {
            // Rows only grow as the width shrinks: find the smallest width that keeps nTarget rows.
            int nMin = 0;
            int nMax = nLength;
            while (nMin < nMax) {
                // Bisects on the width, using the fact that the row count never falls as the width
                // shrinks. The search ends at the smallest width whose count is at most nTarget.
                const int nMid = nMin + (nMax - nMin) / 2;
                if (VXToolBarWrap(buttons, m, nMid) > nTarget)
                    nMin = nMid + 1;
                else
                    nMax = nMid;
            }
            // The last probe may have run at another width, so the bits are set again for the
            // width that was found.
            VXToolBarWrap(buttons, m, nMax);
        }
        // Wraps once more at the laid-out extent itself, so the final bits match the real row
        // width.
        VXToolBarWrap(buttons, m, VXToolBarCalcSize(buttons, m).cx);
        return;
    }
    // Width 0 gives the tallest, narrowest layout and a width of 32767 the flattest. Together they
    // bound the search.
    VXToolBarWrap(buttons, m, 0);
    VXToolSize sMin = VXToolBarCalcSize(buttons, m);
    VXToolBarWrap(buttons, m, 32767);
    VXToolSize sMax = VXToolBarCalcSize(buttons, m);
    // Each step wraps at a width below sMax's, so the bounds close; the guard only bounds odd records.
    for (int nGuard = 0; sMin.cx < sMax.cx && nGuard < 64; ++nGuard) {
        // Bisects on the laid-out widths. For example, 23 and 230 probe 126. Too tall raises the
        // lower bound, too short lowers the upper bound, and an exact height stops.
        const int nMid = (sMin.cx + sMax.cx) / 2;
        VXToolBarWrap(buttons, m, nMid);
        const VXToolSize s = VXToolBarCalcSize(buttons, m);
        if (s.cy > nLength) {
            // A probe that only reproduces the lower bound makes no progress, so the bars are
            // wrapped at the upper bound's width instead.
            if (s.cx == sMin.cx && s.cy == sMin.cy) {
                VXToolBarWrap(buttons, m, sMax.cx);
                return;
            }
            sMin = s;
        } else if (s.cy < nLength) {
            sMax = s;
        } else {
            return;
        }
    }
}
