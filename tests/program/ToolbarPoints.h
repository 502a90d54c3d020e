// Where a user takes hold of a toolbar to drag it: a point of the bar where no button is.
#pragma once

#include "toolbars/VXToolBar.h"

namespace program {

// A screen point of the bar where no button is (its border, say, which the bar takes as its client area):
// the first from its top-left, or, fromBottom, from its bottom-left. (-1, -1) when every point is a button's.
inline CPoint PointOnNoButton(VXToolBar& bar, bool fromBottom = false)
{
    CRect window;
    bar.GetWindowRect(&window);
    for (int row = 0; row < window.Height(); ++row) {
        const int y = fromBottom ? window.bottom - 1 - row : window.top + row;
        for (int x = window.left; x < window.right; ++x) {
            CPoint point(x, y);
            bar.ScreenToClient(&point);
            if (bar.OnToolHitTest(point, nullptr) == -1)
                return CPoint(x, y);
        }
    }
    return CPoint(-1, -1);
}

}  // namespace program
