// VXToolBarTracker: the rectangle tracker that drags a toolbar button anywhere on the screen, drawn as a
// hatched frame one pixel thinner than the handle size.
#pragma once

#include "classlib/win/RectTracker.h"

class VXToolBarTracker : public CRectTracker {
public:
    explicit VXToolBarTracker(LPCRECT lpRect) : CRectTracker(lpRect, hatchedBorder) {}

    // Moves the rectangle from (x, y) in pWnd's client coordinates until the button goes up; TRUE when it
    // moved (FALSE when cancelled with Esc or the right button, or left where it was).
    BOOL Track(CWnd* pWnd, int x, int y);

    void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd) override;
};
