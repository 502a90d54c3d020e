// Row breaking, sizing, balancing and placing of a customisable toolbar's buttons.
#include "toolbars/CustomBarRows.h"

#include <algorithm>

namespace {

// Widths no real bar reaches: "as wide as it likes".
constexpr int kUnlimited = 0x7FFF;

int SeparatorGap(int nSepWidth)
{
    return nSepWidth * 2 / 3;
}

int FirstOfRow(const std::vector<VXBarRow>& rows, size_t r)
{
    return r == 0 ? 0 : rows[r - 1].nLast + 1;
}

// The group a row ending at a separator gives away: from the button before that separator back to and
// including the previous separator of the row. nSeparator is -1 when the row has none before its end.
struct Group {
    int cx = 0;
    int nSeparator = -1;
};

Group LastGroup(const std::vector<VXBarItem>& items, const std::vector<VXBarRow>& rows, size_t r)
{
    Group group;
    for (int k = rows[r].nLast - 1; k >= FirstOfRow(rows, r); --k) {
        group.cx += items[static_cast<size_t>(k)].cx;
        if (items[static_cast<size_t>(k)].bSeparator) {
            group.nSeparator = k;
            break;
        }
    }
    return group;
}

// Whether row r can pass its last group on to the next row, and that one its own, and so on, keeping every
// row narrower than nLimit.
bool CanPushOn(const std::vector<VXBarItem>& items, std::vector<VXBarRow>& rows, size_t r, int nLimit)
{
    if (!rows[r].bEndsAtSeparator || r + 1 >= rows.size())
        return false;
    const Group group = LastGroup(items, rows, r);
    if (group.nSeparator < 0)
        return false;
    if (rows[r + 1].cx + group.cx < nLimit)
        return true;
    const int nOldLast = rows[r].nLast;
    const int nOldWidth = rows[r + 1].cx;
    rows[r].nLast = group.nSeparator;
    rows[r + 1].cx += group.cx;
    const bool bCan = CanPushOn(items, rows, r + 1, nLimit);
    rows[r].nLast = nOldLast;
    rows[r + 1].cx = nOldWidth;
    return bCan;
}

// One balancing step on the widest row w; false when nothing more can be moved.
bool MoveFromRow(const std::vector<VXBarItem>& items, std::vector<VXBarRow>& rows, size_t w)
{
    VXBarRow& row = rows[w];
    VXBarRow& next = rows[w + 1];
    if (!row.bEndsAtSeparator) {
        const int nFirst = FirstOfRow(rows, w);
        if (row.nLast == nFirst)
            return false;  // a single button (button 0 alone in the first row included)
        const int b = items[static_cast<size_t>(row.nLast)].cx;
        if (row.cx <= next.cx + b) {
            size_t k = w + 1;
            while (k + 1 < rows.size() && !rows[k].bEndsAtSeparator)
                ++k;
            if (k == w + 1 || row.cx < rows[k].cx + b)
                return false;
        }
        if (items[static_cast<size_t>(row.nLast)].bSeparator)
            return false;
        --row.nLast;
        row.cx -= b;
        next.cx += b;
        return true;
    }
    const Group group = LastGroup(items, rows, w);
    // Without a separator before the row's end there is no group to give.
    if (group.nSeparator < 0)
        return false;
    if (row.cx <= next.cx + group.cx && !CanPushOn(items, rows, w + 1, row.cx))
        return false;
    row.nLast = group.nSeparator;
    row.cx -= group.cx;
    next.cx += group.cx;
    return true;
}

}  // namespace

int WrapBarItems(const std::vector<VXBarItem>& items, int nWidth, std::vector<VXBarRow>& rows)
{
    rows.clear();
    const int n = static_cast<int>(items.size());
    auto close = [&rows](int nLast, bool bSeparator) {
        VXBarRow row;
        row.nLast = nLast;
        row.bEndsAtSeparator = bSeparator;
        rows.push_back(row);
    };
    int x = 0;
    int nLastBreak = -1;
    for (int i = 0; i < n; ++i) {
        const int cx = items[static_cast<size_t>(i)].cx;
        if (nWidth + 2 >= x + cx) {
            x += cx;
            continue;
        }
        int j = i;
        while (j > nLastBreak && !items[static_cast<size_t>(j)].bSeparator)
            --j;
        if (j > nLastBreak) {
            close(j, true);
            nLastBreak = j;
            i = j;  // the walk goes on after the separator
            x = 0;
        } else if (nLastBreak < i - 1) {
            close(i - 1, false);
            nLastBreak = i - 1;
            --i;  // this button starts the new row
            x = 0;
        }
        // Otherwise a single button wider than the row: it stays where it is and adds no width.
    }
    if (n > 0)
        close(n - 1, false);
    for (size_t r = 0; r < rows.size(); ++r) {
        VXBarRow& row = rows[r];
        const int nEnd = row.bEndsAtSeparator ? row.nLast - 1 : row.nLast;
        for (int k = FirstOfRow(rows, r); k <= row.nLast; ++k) {
            const VXBarItem& item = items[static_cast<size_t>(k)];
            if (k <= nEnd)
                row.cx += item.cx;
            row.cy = std::max(row.cy, item.cy);
        }
    }
    return static_cast<int>(rows.size());
}

VXBarExtent CalcBarRowsSize(const std::vector<VXBarRow>& rows, int nSepWidth)
{
    VXBarExtent size = {0, 0};
    for (const VXBarRow& row : rows) {
        size.cx = std::max(size.cx, row.cx);
        size.cy += row.cy + (row.bEndsAtSeparator ? SeparatorGap(nSepWidth) : 0);
    }
    return size;
}

void BalanceBarRows(const std::vector<VXBarItem>& items, std::vector<VXBarRow>& rows)
{
    if (rows.size() < 2)
        return;
    // Every step makes the widest row narrower; the bound only guards against a table that is not a wrap.
    for (size_t nStep = 0; nStep < items.size() * rows.size() + 1; ++nStep) {
        size_t w = 0;
        for (size_t r = 1; r < rows.size(); ++r)
            if (rows[r].cx >= rows[w].cx)
                w = r;
        if (w + 1 >= rows.size() || !MoveFromRow(items, rows, w))
            return;
    }
}

VXBarExtent SizeBarItems(const std::vector<VXBarItem>& items, int nLength, bool bHeight, const VXBarMetrics& m,
                         std::vector<VXBarRow>& rows, std::vector<bool>& wrapped)
{
    int nWidest = 0;
    int nNarrowest = kUnlimited;
    for (const VXBarItem& item : items) {
        nWidest = std::max(nWidest, item.cx);
        nNarrowest = std::min(nNarrowest, item.cx);
    }
    if (items.empty())
        nNarrowest = m.cxButton;
    if (!bHeight) {
        WrapBarItems(items, std::max(nLength, nWidest), rows);
    } else {
        int w = kUnlimited;
        const int nRows = m.cyButton > 0 ? nLength / m.cyButton : 0;
        if (nRows > 0)
            w = std::max(nNarrowest, static_cast<int>(items.size()) * m.cxButton / nRows);
        WrapBarItems(items, w, rows);
        VXBarExtent size = CalcBarRowsSize(rows, m.nSepWidth);
        if (size.cy < nLength) {
            // Narrower while the rows still fit the height.
            while (w != nNarrowest) {
                const int wPrev = w;
                w -= m.cxButton;
                if (w >= nNarrowest) {
                    WrapBarItems(items, w, rows);
                    size = CalcBarRowsSize(rows, m.nSepWidth);
                }
                if (w < nNarrowest || size.cy > nLength) {
                    w = wPrev;
                    WrapBarItems(items, w, rows);
                    break;
                }
                if (size.cy == nLength)
                    break;
            }
        } else if (size.cy > nLength) {
            // Wider until the rows fit, or a single row is left.
            while (size.cy > nLength && size.cy > m.cyButton) {
                w += m.cxButton;
                WrapBarItems(items, w, rows);
                size = CalcBarRowsSize(rows, m.nSepWidth);
            }
        }
    }
    BalanceBarRows(items, rows);
    wrapped.assign(items.size(), false);
    for (size_t r = 0; r + 1 < rows.size(); ++r)
        wrapped[static_cast<size_t>(rows[r].nLast)] = true;
    return CalcBarRowsSize(rows, m.nSepWidth);
}

std::vector<VXBarPoint> PlaceBarItems(const std::vector<VXBarItem>& items, const std::vector<bool>& wrapped,
                                      VXBarPoint origin, int nSepWidth)
{
    std::vector<VXBarPoint> points(items.size());
    int x = origin.x;
    int y = origin.y;
    int cyRow = 0;
    size_t nRowFirst = 0;
    auto centre = [&](size_t nLast) {
        for (size_t k = nRowFirst; k <= nLast; ++k)
            if (items[k].bCenterVert && items[k].cy < cyRow)
                points[k].y += (cyRow - items[k].cy) / 2;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        points[i] = VXBarPoint{x, y};
        cyRow = std::max(cyRow, items[i].cy);
        if (i < wrapped.size() && wrapped[i]) {
            centre(i);
            x = origin.x;
            y += cyRow + (items[i].bSeparator ? SeparatorGap(nSepWidth) : 0);
            cyRow = 0;
            nRowFirst = i + 1;
        } else {
            x += items[i].cx;
        }
    }
    if (!items.empty())
        centre(items.size() - 1);
    return points;
}
