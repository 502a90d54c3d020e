// CRectTracker: a rectangle the user moves or resizes with the mouse. It draws itself with optional
// borders and resize handles, answers hit tests and cursors, and tracks a drag in its own message loop
// with the mouse captured, drawing inverting feedback that it erases again at the end.
#pragma once

#include "classlib/win/Gdi.h"
#include "classlib/win/Wnd.h"

class CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(LPCRECT lpSrcRect, UINT nStyle);
    virtual ~CRectTracker() = default;

    UINT m_nStyle;
    CRect m_rect;       // in the client coordinates of the tracked window
    CSize m_sizeMin;    // smallest width and height a resize may leave
    int m_nHandleSize;  // resize handles and hatched borders, in pixels

    void Draw(CDC* pDC) const;
    // m_rect grown by what Draw paints outside it (outside handles, hatched border), normalised.
    void GetTrueRect(LPRECT lpTrueRect) const;
    // For WM_SETCURSOR: sets the sizing cursor of the handle under the mouse; FALSE when not over the tracker.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;
    // Moves or resizes m_rect by the handle under point until the left button goes up (TRUE when m_rect
    // changed) or Esc or the right button cancels (FALSE, m_rect restored). With pWndClipTo, the feedback
    // is drawn in that window (the desktop for anywhere on the screen).
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = NULL);
    // Drags a new rectangle from point (m_sizeMin does not apply); TRUE when the mouse moved and the
    // rectangle is not empty.
    BOOL TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert = TRUE);
    int HitTest(CPoint point) const;
    // The handle that acts as nHandle on an inverted rectangle.
    int NormalizeHit(int nHandle) const;

    // Draws the feedback of lpRect (pWnd client coordinates) in pDC, a DC of pWndClipTo or else of pWnd;
    // erases the previous feedback (m_rectLast, m_sizeLast). With m_bFinalErase it only erases.
    virtual void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // Called while tracking, after the mouse moved a handle: keeps m_sizeMin (except for rubber bands)
    // and, unless inverting is allowed, keeps the moved sides from crossing the others.
    virtual void AdjustRect(int nHandle, LPRECT lpRect);
    virtual void OnChangedRect(const CRect& rectOld);
    // Bit n set: handle n is shown and hit-tested. Side handles go when the rectangle is too small for them.
    virtual UINT GetHandleMask() const;

protected:
    BOOL m_bAllowInvert;
    CRect m_rectLast;  // feedback drawn last (in the drawing window's coordinates)
    CSize m_sizeLast;
    BOOL m_bErase;       // the call erases feedback
    BOOL m_bFinalErase;  // the call erases the last feedback at the end of tracking

    BOOL TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo);
    virtual int GetHandleSize(LPCRECT lpRect = NULL) const;
    void GetHandleRect(int nHandle, CRect* pHandleRect) const;

private:
    BOOL m_bRubberBand;
    void Construct();
};
