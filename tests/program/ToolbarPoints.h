// Where a user takes hold of a toolbar to drag it (a point of the bar where no button is) and where a user
// clicks one of its buttons.
#pragma once

#include "toolbars/VXToolBar.h"

namespace program {

// A screen point of the bar where no button is (its border, say, which the bar takes as its client area) and
// that the mouse reaches (on the screen, not covered): the first from its top-left, or, fromBottom, from its
// bottom-left. (-1, -1) when there is none.
inline CPoint PointOnNoButton(VXToolBar& bar, bool fromBottom = false)
{
    CRect window;
    bar.GetWindowRect(&window);
    for (int row = 0; row < window.Height(); ++row) {
        const int y = fromBottom ? window.bottom - 1 - row : window.top + row;
        for (int x = window.left; x < window.right; ++x) {
            CPoint point(x, y);
            bar.ScreenToClient(&point);
            if (bar.OnToolHitTest(point, nullptr) == -1 && ::WindowFromPoint(CPoint(x, y)) == bar.m_hWnd)
                return CPoint(x, y);
        }
    }
    return CPoint(-1, -1);
}

// The screen point at the centre of the command's button, (-1, -1) when the bar has no such button.
inline CPoint ButtonCentre(VXToolBar& bar, UINT nID)
{
    const int index = bar.CommandToIndex(nID);
    if (index < 0)
        return CPoint(-1, -1);
    CRect rect;
    bar.GetItemRect(index, &rect);
    CPoint centre = rect.CenterPoint();
    bar.ClientToScreen(&centre);
    return centre;
}

}  // namespace program
