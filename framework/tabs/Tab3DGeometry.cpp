// Pure geometry of the 3-D tab strip.
#include "tabs/Tab3DGeometry.h"

DWORD VX3DTabEdge(DWORD dwStyle)
{
    // The bits are tested in the order TOP, BOTTOM, RIGHT, LEFT, so the first set one wins. For
    // example, style 0x90 (TOP and LEFT) gives TOP.
    for (DWORD dwEdge : {VX3DTCS_TOP, VX3DTCS_BOTTOM, VX3DTCS_RIGHT, VX3DTCS_LEFT})
        if (dwStyle & dwEdge)
            return dwEdge;
    return VX3DTCS_TOP;
}

bool VX3DTabIsVertical(DWORD dwEdge)
{
    return dwEdge == VX3DTCS_RIGHT || dwEdge == VX3DTCS_LEFT;
}

int VX3DTabEscapement(DWORD dwStyle)
{
    DWORD dwEdge = VX3DTabEdge(dwStyle);
    // 900 tenths is 90 degrees counter-clockwise, so RIGHT labels read upwards; -900 turns LEFT
    // labels to read downwards.
    return dwEdge == VX3DTCS_RIGHT ? 900 : dwEdge == VX3DTCS_LEFT ? -900 : 0;
}

int VX3DTabExtent(DWORD dwStyle, const CRect& rcClient)
{
    return VX3DTabIsVertical(VX3DTabEdge(dwStyle)) ? rcClient.Height() : rcClient.Width();
}

int VX3DTabAlongSize(bool bIcon, int nLabelWidth, bool bShowLabels)
{
    // For example, an icon with a 40-pixel label shown gives 25 + 40 + 6 = 71. With no icon and
    // labels hidden, a tab is only 6 long.
    int nSize = bIcon ? VX3DTAB_ICON_SPACE : VX3DTAB_MARGIN;
    if (bShowLabels)
        nSize += nLabelWidth + VX3DTAB_MARGIN;
    return nSize;
}

std::vector<CRect> VX3DTabPlace(DWORD dwStyle, const CRect& c, const std::vector<int>& along, int nActive)
{
    DWORD dwEdge = VX3DTabEdge(dwStyle);
    bool bVertical = VX3DTabIsVertical(dwEdge);
    int nAcross = 0;
    switch (dwEdge) {
    // The tab row sits 2 pixels inside a TOP or LEFT client edge, or starts 25 in from a BOTTOM or
    // RIGHT edge. That is the tab's 22 plus 3, so the row ends 3 pixels short of that edge.
    case VX3DTCS_TOP: nAcross = c.top + 2; break;
    case VX3DTCS_BOTTOM: nAcross = c.bottom - 25; break;
    case VX3DTCS_RIGHT: nAcross = c.right - 25; break;
    default: nAcross = c.left + 2; break;
    }
    std::vector<CRect> rects;
    // Tabs are laid end to end, starting 7 pixels in. For example, with client left 0 and lengths
    // {50, 60} on TOP, the rects span x 7..57 and 57..117, with y 2..24.
    int nPos = (bVertical ? c.top : c.left) + VX3DTAB_FIRST_OFFSET;
    for (int nLength : along) {
        if (bVertical)
            rects.push_back(CRect(nAcross, nPos, nAcross + VX3DTAB_ACROSS, nPos + nLength));
        else
            rects.push_back(CRect(nPos, nAcross, nPos + nLength, nAcross + VX3DTAB_ACROSS));
        nPos += nLength;
    }
    // The rects are left as laid out for a flat style, for nActive -1, or for an index past the
    // end.
    if ((dwStyle & VX3DTCS_FLATACTIVE) || nActive < 0 || nActive >= (int)rects.size())
        return rects;
    const int g = VX3DTAB_ACTIVE_GROWTH;
    CRect& r = rects[nActive];
    // The active tab grows by 3 at both ends along the edge, then by 3 away from the edge. In the
    // example above, active tab 1 becomes x 54..120, y 2..27, overlapping each neighbour by 3.
    if (bVertical) {
        r.top -= g;
        r.bottom += g;
    } else {
        r.left -= g;
        r.right += g;
    }
    switch (dwEdge) {
    case VX3DTCS_TOP: r.bottom += g; break;
    case VX3DTCS_BOTTOM: r.top -= g; break;
    case VX3DTCS_RIGHT: r.left -= g; break;
    default: r.right += g; break;
    }
    return rects;
}

std::vector<VX3DTabPolyline> VX3DTabFrame(DWORD dwEdge, const CRect& rc)
{
    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    typedef std::vector<CPoint> Pts;
    switch (dwEdge) {
    case VX3DTCS_TOP:
        // Each case leaves the side lying on the edge mostly undrawn. The diagonal 2-pixel steps
        // between points cut the corners away from the edge.
        return {{VX3DPEN_WHITE, Pts{{L, T + 1}, {L, B - 2}}},
                {VX3DPEN_SHADOW,
                 Pts{{L + 1, B - 2}, {L + 1, B - 1}, {R - 2, B - 1}, {R - 2, B - 2}, {R - 1, B - 2}, {R - 1, T}, {R, T}}},
                {VX3DPEN_BLACK, Pts{{R, T + 2}, {R, B - 2}, {R - 2, B}, {L + 2, B}}}};
    case VX3DTCS_BOTTOM:
        return {{VX3DPEN_WHITE, Pts{{L, B - 1}, {L, T + 2}, {L + 2, T}, {R - 2, T}}},
                {VX3DPEN_SHADOW, Pts{{R - 2, T + 1}, {R - 1, T + 2}, {R - 1, B}}},
                {VX3DPEN_BLACK, Pts{{R - 1, T + 1}, {R, T + 2}, {R, B}}}};
    case VX3DTCS_RIGHT:
        return {{VX3DPEN_SHADOW, Pts{{L + 1, B - 2}, {L + 2, B - 1}, {R, B - 1}}},
                {VX3DPEN_WHITE, Pts{{L, B - 2}, {L, T + 2}, {L + 2, T}, {R, T}}},
                {VX3DPEN_BLACK, Pts{{L + 1, B - 1}, {L + 2, B}, {R, B}}}};
    default:
        return {{VX3DPEN_WHITE, Pts{{L, T}, {R - 2, T}}},
                {VX3DPEN_SHADOW, Pts{{R - 2, T}, {R - 1, T + 1}, {R - 1, B - 2}}},
                {VX3DPEN_BLACK, Pts{{R, T + 2}, {R, B - 2}}},
                {VX3DPEN_SHADOW, Pts{{R - 1, B - 2}, {R - 2, B - 1}, {L, B - 1}}},
                {VX3DPEN_BLACK, Pts{{R, B - 2}, {R - 2, B}, {L, B}}}};
    }
}

void VX3DTabEdgeLines(DWORD dwEdge, const CRect& c, CRect lines[4])
{
    for (int i = 0; i < 4; ++i) {
        switch (dwEdge) {
        // lines[0] is the outermost row or column at the client's edge, and each next one is a
        // pixel further in. On TOP with client top 0, the lines are rows 0, 1, 2 and 3.
        case VX3DTCS_TOP: lines[i] = CRect(c.left, c.top + i, c.right, c.top + i + 1); break;
        case VX3DTCS_BOTTOM: lines[i] = CRect(c.left, c.bottom - 1 - i, c.right, c.bottom - i); break;
        case VX3DTCS_RIGHT: lines[i] = CRect(c.right - 1 - i, c.top, c.right - i, c.bottom); break;
        default: lines[i] = CRect(c.left + i, c.top, c.left + i + 1, c.bottom); break;
        }
    }
}

VX3DTabContentsPos VX3DTabContents(DWORD dwEdge, const CRect& r, CSize sizeText, bool bIcon)
{
    // Turned labels: their extent across the tab is the text's height.
    int cx = VX3DTabIsVertical(dwEdge) ? sizeText.cy : sizeText.cx;
    int cy = VX3DTabIsVertical(dwEdge) ? sizeText.cx : sizeText.cy;
    const int half = VX3DTAB_ICON / 2;
    VX3DTabContentsPos pos;
    switch (dwEdge) {
    case VX3DTCS_TOP:
    case VX3DTCS_BOTTOM:
        // The label is centred across the tab, and the icon starts at the margin. For example, tab
        // y 2..24 with a 13-pixel-high text gives label y 2 + 11 - 6 = 7 and icon y 13 - 8 = 5; an
        // icon moves the label 19 along.
        pos.ptLabel = CPoint(r.left + VX3DTAB_MARGIN, r.top + r.Height() / 2 - cy / 2);
        pos.ptIcon = CPoint(pos.ptLabel.x, r.top + r.Height() / 2 - half);
        if (bIcon)
            pos.ptLabel.x += VX3DTAB_ICON_SHIFT;
        break;
    case VX3DTCS_RIGHT:
        // A label reading upwards starts at its bottom end, 6 above the tab's bottom. The icon
        // sits 16 above that point, and an icon pushes the label 19 further up.
        pos.ptLabel = CPoint(r.left + r.Width() / 2 - cx / 2, r.bottom - VX3DTAB_MARGIN);
        pos.ptIcon = CPoint(r.left + r.Width() / 2 - half, pos.ptLabel.y - VX3DTAB_ICON);
        if (bIcon)
            pos.ptLabel.y -= VX3DTAB_ICON_SHIFT;
        break;
    default:
        // A label reading downwards has its origin on its right side, hence centre + cx/2. The
        // icon and the label start at the top margin.
        pos.ptLabel = CPoint(r.left + r.Width() / 2 + cx / 2, r.top + VX3DTAB_MARGIN);
        pos.ptIcon = CPoint(r.left + r.Width() / 2 - half, pos.ptLabel.y);
        if (bIcon)
            pos.ptLabel.y += VX3DTAB_ICON_SHIFT;
        break;
    }
    return pos;
}

int VX3DTabFromPoint(const std::vector<CRect>& rects, const std::vector<bool>& enabled, int nActive, CPoint point)
{
    int nHit = -1;
    // The active tab is tested first because it is drawn over its neighbours and overlaps them by
    // the growth.
    if (nActive >= 0 && nActive < (int)rects.size() && rects[nActive].PtInRect(point))
        nHit = nActive;
    // The other tabs are tried in index order, and the first tab holding the point wins.
    for (int i = 0; nHit < 0 && i < (int)rects.size(); ++i)
        if (rects[i].PtInRect(point))
            nHit = i;
    // A hit on a disabled tab, or on one with no enabled flag, gives -1 rather than falling
    // through to a tab beneath it.
    if (nHit < 0 || nHit >= (int)enabled.size() || !enabled[nHit])
        return -1;
    return nHit;
}
