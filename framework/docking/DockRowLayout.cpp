// The layout arithmetic of a dock bar's rows.
#include "docking/DockRowLayout.h"

#include "docking/DockShares.h"

#include <algorithm>

namespace {

// Along is x in a horizontal dock bar and y in a vertical one; across is the other axis.
struct Axes {
    BOOL bHorz;
    LONG& Along(POINT& p) const { return bHorz ? p.x : p.y; }
    LONG& Across(POINT& p) const { return bHorz ? p.y : p.x; }
    LONG& Along(SIZE& s) const { return bHorz ? s.cx : s.cy; }
    LONG& Across(SIZE& s) const { return bHorz ? s.cy : s.cx; }
    int Along(const SIZE& s) const { return bHorz ? s.cx : s.cy; }
    int Across(const SIZE& s) const { return bHorz ? s.cy : s.cx; }
};

class LayoutWalk {
public:
    // Top and bottom sides are horizontal. The length and across vectors cover the whole array,
    // indexed by position.
    LayoutWalk(VXDockArray& arr, const VXDockLayoutInput& in)
        : m_arr(arr), m_in(in), m_ax{in.side == DOCKSIDE_TOP || in.side == DOCKSIDE_BOTTOM}
    {
        m_out.size = in.sizeStart;
        m_nLastDocked = GetLastDockedBar(arr);
        m_lengths.assign(arr.size(), 0);
        m_across.assign(arr.size(), 0);
    }

    VXDockLayout Run();

private:
    void MeasureBar(int nPos);
    void EndRow(int nPos);
    void PlaceFixedRow(int nEnd);
    void PlaceStretchRow(int nEnd);
    void Place(int nPos, const CRect& rc, BOOL bFixed);
    void AddSizer(BOOL bBetween, int nOrientation, const CRect& rc, int nIndex);
    void AddSeparator(int nOrientation, const CRect& rc);

    VXDockArray& m_arr;
    const VXDockLayoutInput& m_in;
    Axes m_ax;
    VXDockLayout m_out;
    int m_nLastDocked;
    std::vector<int> m_lengths;  // committed length along of each measured bar
    std::vector<int> m_across;   // its size across

    CPoint m_pen;
    int m_nRowStart = 0;
    VXRowCounts m_counts = {0, 0};
    int m_nThickness = 0;
    int m_nSumLength = 0;
    CSize m_rowBorder, m_maxBorder;
    BOOL m_bNewRow = TRUE, m_bFirstRow = TRUE, m_bFirstFilled = TRUE, m_bAnyRow = FALSE, m_bPrevStretched = FALSE;
    CPoint m_firstOrigin;
    int m_nEdgeExtra = 0;
};

VXDockLayout LayoutWalk::Run()
{
    for (int i = 0; i < (int)m_arr.size(); ++i) {
        // At each row start, NormalizeRow gets the array and fills m_counts, which the bar
        // measurement and the row's end both read.
        if (i == 0 || m_arr[i - 1].IsRowBreak()) {
            m_nRowStart = i;
            NormalizeRow(m_arr, i, m_in.nFavoured, m_in.fMinShare, &m_counts);
        }
        // A row is placed only when its row break is met; a visible bar is only measured here.
        if (m_arr[i].IsVisibleBar())
            MeasureBar(i);
        else if (m_arr[i].IsRowBreak())
            EndRow(i);
    }
    if (!m_bAnyRow) {
        m_ax.Across(m_out.size) = 0;
    } else {
        // The size across is the pen across plus the first origin's offset (negative), the widest
        // border and 2. Example: pen 50, origin -2, border 2: 50 - 2 + 2 + 2 = 52.
        m_ax.Across(m_out.size) = m_ax.Across(m_pen) + m_ax.Across(m_firstOrigin) + m_ax.Across(m_maxBorder) + 2;
    }
    return m_out;
}

void LayoutWalk::MeasureBar(int nPos)
{
    const VXDockEntry& bar = m_arr[nPos];
    // A flat-bordered bar adds no border step.
    const int nStep = bar.bFlatBorder ? 0 : m_in.nBorderStep;
    if (bar.bFlatBorder) {
        // A flat toolbar has no border: it starts one pixel in, three in a first row with stretch bars.
        if (m_bNewRow)
            m_ax.Along(m_pen) = -1;
        // The across offset is set only in the first row; later rows continue from where EndRow
        // left the pen. A flat bar that follows a stretch row moves one pixel further.
        if (m_bFirstRow)
            m_ax.Across(m_pen) = m_counts.nStretch > 0 ? -3 : -1;
        else if (m_bNewRow && m_bPrevStretched)
            m_ax.Across(m_pen) += 1;
    } else {
        if (m_bNewRow)
            m_ax.Along(m_pen) = -2;
        if (m_bFirstRow)
            m_ax.Across(m_pen) = -2;
    }
    // The first row's origin is kept so that Run can correct the size across by it.
    if (m_bFirstRow && m_bNewRow)
        m_firstOrigin = m_pen;
    // The extra 2 applies only to the last docked bar on the left side with the option set, and it
    // shifts that row's sizer.
    m_nEdgeExtra = (m_in.side == DOCKSIDE_LEFT && nPos == m_nLastDocked && m_in.bLastBarEdgeExtra) ? 2 : 0;
    m_rowBorder.cx = std::max<int>(m_rowBorder.cx, nStep);
    m_rowBorder.cy = std::max<int>(m_rowBorder.cy, nStep);
    m_bNewRow = FALSE;

    const int nVisible = m_counts.nStretch + m_counts.nFixed;
    const BOOL bStretchRow = m_counts.nStretch > 0;
    // A docked bar starts from the available length less one DOCK_SIZER_WIDTH between each pair of
    // visible bars. With a share of 0.5, a stretch bar commits half of that.
    int nLength = m_in.bFloating ? m_ax.Along(bar.size)
                                 : m_ax.Along(m_in.sizeAvail) - DOCK_SIZER_WIDTH * (nVisible - 1);
    // A stretch bar commits its share of the length; a toolbar keeps its own length.
    if (bar.dwExStyle & DOCKROW_EX_ONE_AXIS)
        nLength = m_ax.Along(bar.size);
    else if (bStretchRow)
        nLength = (int)((float)nLength * bar.fShare);
    m_lengths[nPos] = nLength;
    m_across[nPos] = m_ax.Across(bar.size);
    m_nSumLength += nLength;
    m_nThickness = std::max(m_nThickness, m_across[nPos]);
}

void LayoutWalk::EndRow(int nPos)
{
    m_bNewRow = TRUE;
    // A row with no thickness is skipped: it neither moves the pen nor counts as a row.
    if (m_nThickness <= 0)
        return;
    const int nVisible = m_counts.nStretch + m_counts.nFixed;
    m_bFirstRow = FALSE;
    m_bAnyRow = TRUE;
    // The sizers between bars are added back and the row border along is taken off, which gives
    // the row's full length for the size along.
    m_nSumLength += DOCK_SIZER_WIDTH * (nVisible - 1) - m_ax.Along(m_rowBorder);
    m_ax.Along(m_out.size) = std::max<int>(m_ax.Along(m_out.size), m_ax.Along(m_pen) + m_nSumLength);
    if (m_counts.nStretch == 0)
        PlaceFixedRow(nPos);
    else
        PlaceStretchRow(nPos);
    // The pen moves across by the row's thickness less its border, so neighbouring rows overlap by
    // the border.
    m_ax.Across(m_pen) += m_nThickness - m_ax.Across(m_rowBorder);
    m_ax.Across(m_out.size) = std::max<int>(m_ax.Across(m_out.size), m_ax.Across(m_pen));
    m_nThickness = 0;
    m_nSumLength = 0;
    m_bFirstFilled = FALSE;
    m_maxBorder.cx = std::max(m_maxBorder.cx, m_rowBorder.cx);
    m_maxBorder.cy = std::max(m_maxBorder.cy, m_rowBorder.cy);
    m_rowBorder = CSize(0, 0);
    // Remembered for a flat toolbar in the next row.
    m_bPrevStretched = m_counts.nStretch >= 1;
}

void LayoutWalk::Place(int nPos, const CRect& rc, BOOL bFixed)
{
    const CRect& cur = m_arr[nPos].rect;
    // While measuring, nothing counts as changed. bSized is set only when the size differs, not
    // just the position.
    BOOL bChanged = !m_in.bMeasuring && rc != cur;
    BOOL bSized = bChanged && (rc.Width() != cur.Width() || rc.Height() != cur.Height());
    m_out.bars.push_back({nPos, rc, bFixed, bChanged, bSized});
    // Only a stretch bar whose thickness across changed is recorded, and the last such bar wins.
    if (!bFixed && bSized && (m_ax.bHorz ? rc.Height() != cur.Height() : rc.Width() != cur.Width()))
        m_out.nThicknessChanged = nPos;
}

void LayoutWalk::PlaceFixedRow(int nEnd)
{
    const int nAvailAlong = m_ax.Along(m_in.sizeAvail);
    for (int i = m_nRowStart; i < nEnd; ++i) {
        if (!m_arr[i].IsVisibleBar())
            continue;
        const VXDockEntry& bar = m_arr[i];
        CRect rc(m_pen, bar.size);
        // A vertical own-row bar's bottom is set to the available height less its top. The pen
        // does not move, so the next bar starts at the same place.
        if ((bar.dwExStyle & DOCKROW_EX_OWN_ROW) && !m_ax.bHorz) {
            rc.bottom = m_in.sizeAvail.cy - rc.top;
            Place(i, rc, TRUE);
            continue;
        }
        LONG& start = m_ax.bHorz ? rc.left : rc.top;
        const int nCurStart = m_ax.bHorz ? bar.rect.left : bar.rect.top;
        const int nSize = m_ax.Along(bar.size);
        const int nBorder = bar.bFlatBorder ? 0 : m_in.nBorderStep;
        // A docked toolbar never moves back toward the row start, but it is pulled in when it
        // would overrun the available length, though never before the pen. Example: available 300,
        // size 80, border 2, start 250: start becomes max(pen, 222).
        if (!m_in.bFloating && start < nCurStart)
            start = nCurStart;  // a toolbar keeps its place further along the row
        if (!m_in.bFloating && start + nSize > nAvailAlong)
            start = std::max<int>(m_ax.Along(m_pen), nAvailAlong - (nSize - nBorder));
        if (m_ax.bHorz)
            rc.right = rc.left + nSize;
        else
            rc.bottom = rc.top + nSize;
        Place(i, rc, TRUE);
        // The pen ends past the bar less the row border, so neighbouring toolbars overlap by the
        // border.
        m_ax.Along(m_pen) = start + nSize - m_ax.Along(m_rowBorder);
    }
}

void LayoutWalk::AddSizer(BOOL bBetween, int nOrientation, const CRect& rc, int nIndex)
{
    m_out.sizers.push_back({bBetween, nOrientation, rc, nIndex});
}

void LayoutWalk::AddSeparator(int nOrientation, const CRect& rc)
{
    m_out.separators.push_back({nOrientation, rc});
}

void LayoutWalk::PlaceStretchRow(int nEnd)
{
    const BOOL bMake = !m_in.bMeasuring;  // separators and row sizers only when really laying out
    const int w = m_in.sizeAvail.cx, h = m_in.sizeAvail.cy;
    CPoint& pen = m_pen;
    const int t = m_nThickness;
    // A docked stretch row gets a separator or a row sizer before its bars, depending on the side,
    // and the other kind after them; a floating row gets neither.
    if (!m_in.bFloating) {
        if (m_ax.bHorz)
            pen.x += m_rowBorder.cx + 1;
        // In the first filled row, a bottom or right dock bar moves one pixel further in.
        if (m_bFirstFilled) {
            if (m_in.side == DOCKSIDE_BOTTOM)
                pen.y += 1;
            else if (m_in.side == DOCKSIDE_RIGHT)
                pen.x += 1;
        }
        switch (m_in.side) {
        case DOCKSIDE_TOP:
            if (bMake) AddSeparator(0, CRect(0, pen.y, w, pen.y + 2));
            pen.y += 2;
            break;
        case DOCKSIDE_BOTTOM:
            if (bMake) AddSizer(FALSE, 0, CRect(0, pen.y, w, pen.y + DOCK_SIZER_WIDTH), m_nRowStart);
            pen.y += DOCK_SIZER_WIDTH;
            break;
        case DOCKSIDE_LEFT:
            if (bMake) AddSeparator(1, CRect(pen.x, 0, pen.x + 2, pen.y + h));
            pen.x += 2;
            break;
        case DOCKSIDE_RIGHT:
            if (bMake) AddSizer(FALSE, 1, CRect(pen.x, 0, pen.x + DOCK_SIZER_WIDTH, h - m_rowBorder.cy), m_nRowStart);
            pen.x += DOCK_SIZER_WIDTH;
            break;
        }
    }
    for (int i = m_nRowStart; i < nEnd; ++i) {
        if (!m_arr[i].IsVisibleBar())
            continue;
        const VXDockEntry& bar = m_arr[i];
        const int nNext = GetNextVisibleBar(m_arr, i);
        // The last visible bar that is not one-axis fills the rest of the length: vertically
        // always, horizontally only when docked.
        const BOOL bFills = nNext < 0 && !(bar.dwExStyle & DOCKROW_EX_ONE_AXIS);
        // Committed with the row's thickness, except while measuring (and, across, in a floating column).
        const BOOL bOwnAcross = m_in.bMeasuring || (!m_ax.bHorz && m_in.bFloating);
        const int nAcross = bOwnAcross ? m_across[i] : t;
        int nLength = m_lengths[i];
        CRect rc;
        if (m_ax.bHorz) {
            if (bFills && !m_in.bFloating)
                nLength = w - pen.x;
            rc = CRect(pen.x, pen.y, pen.x + nLength, pen.y + nAcross);
            pen.x += nLength;
            if (nNext >= 0) {
                // A sizer as thick as the row follows each bar that has a visible successor and
                // carries that bar's index.
                AddSizer(TRUE, 1, CRect(rc.right, rc.top, rc.right + DOCK_SIZER_WIDTH, rc.top + t), i);
                pen.x += DOCK_SIZER_WIDTH;
            }
        } else {
            if (bFills)
                nLength = h - pen.y;
            rc = CRect(pen.x, pen.y, pen.x + nAcross, pen.y + nLength);
            pen.y += nLength;
            if (nNext >= 0) {
                AddSizer(TRUE, 0, CRect(rc.left, rc.bottom, rc.left + t, rc.bottom + DOCK_SIZER_WIDTH), i);
                pen.y += DOCK_SIZER_WIDTH;
            }
        }
        Place(i, rc, FALSE);
    }
    if (m_in.bFloating)
        return;
    switch (m_in.side) {
    case DOCKSIDE_TOP:
        // The pen across still lacks the row's thickness (EndRow adds it), so the closing pieces
        // sit at pen + t.
        if (bMake) AddSizer(FALSE, 0, CRect(0, pen.y + t, w, pen.y + t + DOCK_SIZER_WIDTH), m_nRowStart);
        pen.y += DOCK_SIZER_WIDTH;
        break;
    case DOCKSIDE_BOTTOM:
        if (bMake) AddSeparator(0, CRect(0, pen.y + t, w, pen.y + t + 2));
        pen.y += 2;
        break;
    case DOCKSIDE_LEFT: {
        // The left row sizer is shifted by the extra edge set for the last docked bar.
        int x = pen.x + t + m_nEdgeExtra;
        if (bMake) AddSizer(FALSE, 1, CRect(x, 0, x + DOCK_SIZER_WIDTH, h - 2 * m_rowBorder.cy), m_nRowStart);
        pen.x += DOCK_SIZER_WIDTH;
        break;
    }
    case DOCKSIDE_RIGHT:
        if (bMake) AddSeparator(1, CRect(pen.x + t, 0, pen.x + t + 2, pen.y + h));
        pen.x += 2;
        break;
    }
}

}  // namespace

int CalcRowThickness(const VXDockArray& arr, int nPos, BOOL bHorz)
{
    int nThickness = 0;
    // Every bar counts, visible or not, until the next row break; a negative nPos gives 0.
    for (int i = nPos; i >= 0 && i < (int)arr.size() && !arr[i].IsRowBreak(); ++i)
        if (arr[i].IsBar())
            nThickness = std::max<int>(nThickness, bHorz ? arr[i].size.cy : arr[i].size.cx);
    return nThickness;
}

// Dock bars stack inward from the layout's edges, and rcLayout shrinks by each one. Example: in a
// layout 0..600 high, a top bar 30 high gets 0..30 and the top moves to 30; a bottom bar 20 high
// then gets 580..600.
CRect PlaceDockBarInLayout(VXDockSide side, CSize size, CRect& rcLayout, CSize& sizeTotal)
{
    CRect rc = rcLayout;
    if (side == DOCKSIDE_TOP || side == DOCKSIDE_BOTTOM) {
        size.cx = std::min<int>(size.cx, rcLayout.Width());
        sizeTotal.cy += size.cy;
        sizeTotal.cx = std::max<int>(sizeTotal.cx, size.cx);
        if (side == DOCKSIDE_TOP) {
            rcLayout.top += size.cy;
        } else {
            rc.top = rcLayout.bottom - size.cy;
            rcLayout.bottom -= size.cy;
        }
    } else {
        size.cy = std::min<int>(size.cy, rcLayout.Height());
        sizeTotal.cx += size.cx;
        sizeTotal.cy = std::max<int>(sizeTotal.cy, size.cy);
        if (side == DOCKSIDE_LEFT) {
            rcLayout.left += size.cx;
        } else {
            rc.left = rcLayout.right - size.cx;
            rcLayout.right -= size.cx;
        }
    }
    rc.right = rc.left + size.cx;
    rc.bottom = rc.top + size.cy;
    return rc;
}

VXDockLayout CalcDockLayout(VXDockArray& arr, const VXDockLayoutInput& in)
{
    // The array is passed on as it is, not copied, because Run normalizes its rows.
    LayoutWalk walk(arr, in);
    return walk.Run();
}

std::vector<std::pair<int, int>> CloseRowGap(const VXDockArray& arr, int nPos, BOOL bHorz, int nBorderStep)
{
    std::vector<std::pair<int, int>> moves;
    if (nPos < 0 || nPos >= (int)arr.size() || !arr[nPos].IsVisibleBar())
        return moves;
    // Only a row made of toolbars alone is closed up; any visible stretch bar ends the call.
    for (int i : GetRowBars(arr, nPos))
        if (arr[i].bVisible && !(arr[i].dwExStyle & DOCKROW_EX_ONE_AXIS))
            return moves;  // a stretch row fills its length anyway
    auto start = [bHorz](const VXDockEntry& e) { return bHorz ? e.rect.left : e.rect.top; };
    const CRect& rc = arr[nPos].rect;
    const int nNext = GetNextVisibleBar(arr, nPos);
    if (nNext < 0)
        return moves;
    const int nLength = bHorz ? rc.Width() : rc.Height();
    // The gap closes by the smaller of the bar's length less its border and the distance to the
    // next bar's start; every later visible bar moves back by that much. The moves come back as
    // (position, new start) pairs, and the array is left untouched.
    const int nShift = std::min<int>(nLength - nBorderStep, start(arr[nNext]) - start(arr[nPos]));
    if (nShift <= 0)
        return moves;
    for (int i = nNext; i >= 0; i = GetNextVisibleBar(arr, i))
        moves.push_back({i, start(arr[i]) - nShift});
    return moves;
}

CRect CalcToolbarLanding(const VXDockArray& arr, const VXDockEntry& bar, const CRect& rcDrag,
                         const VXDockLayoutInput& in)
{
    const BOOL bHorz = in.side == DOCKSIDE_TOP || in.side == DOCKSIDE_BOTTOM;
    // Both layouts run on copies, so arr stays as it is; before gives the current size for
    // measuring the growth.
    VXDockArray now = arr;
    const VXDockLayout before = CalcDockLayout(now, in);

    VXDockArray sim = arr;
    VXDockEntry dropped = bar;
    dropped.bVisible = TRUE;
    dropped.rect = CRect(rcDrag.TopLeft(), CSize(0, 0));
    const CPoint centre(rcDrag.left + rcDrag.Width() / 2, rcDrag.top + rcDrag.Height() / 2);
    const BOOL bWasHere = FindBar(sim, bar) >= 0;
    const VXDockChange change = InsertByDrop(sim, bHorz, rcDrag, centre, dropped);
    // A bar already in the array has its old entry and placeholder taken out. If that leaves a row
    // break followed by another one or by the end of the array, the first of them goes too.
    if (bWasHere) {
        RemoveBar(sim, dropped, change.nPos, nullptr);
        const int nPlace = FindPlaceHolder(sim, dropped.nID);
        if (nPlace > 0) {
            sim.erase(sim.begin() + nPlace);
            if (sim[nPlace - 1].IsRowBreak() && (nPlace == (int)sim.size() || sim[nPlace].IsRowBreak()))
                sim.erase(sim.begin() + nPlace - 1);
        }
    }
    const int nPos = FindBar(sim, dropped);
    const VXDockLayout after = CalcDockLayout(sim, in);
    CRect rc = rcDrag;
    // The dropped bar's laid-out rectangle replaces rcDrag; when the bar is not laid out, rcDrag
    // stays.
    for (const VXDockBarPlace& place : after.bars)
        if (place.nPos == nPos)
            rc = place.rect;
    // A bottom or right dock bar grows inward, so the landing moves back by the growth to stay in
    // the current dock bar's coordinates.
    const int nGrowth = bHorz ? after.size.cy - before.size.cy : after.size.cx - before.size.cx;
    if (in.side == DOCKSIDE_BOTTOM)
        rc.OffsetRect(0, -nGrowth);
    else if (in.side == DOCKSIDE_RIGHT)
        rc.OffsetRect(-nGrowth, 0);
    return rc;
}
