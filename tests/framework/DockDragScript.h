// Driving a bar's drag or resize loop from a test: the mouse and key messages the bar receives while it
// holds the capture, posted from timer steps (TimedScript) that run inside the loop.
#pragma once

#include "TimedScript.h"

#include "classlib/win/ClassLibWin.h"

namespace dragtest {

// The screen point a bar is pressed at: 10 pixels into it.
inline CPoint PressPoint(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect.TopLeft() + CSize(10, 10);
}

// A mouse move to a screen point, as the capturing bar receives it (in its client coordinates).
inline void MoveTo(CWnd* pWnd, CPoint pt)
{
    pWnd->ScreenToClient(&pt);
    ::PostMessage(pWnd->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
}

inline void Release(CWnd* pWnd) { ::PostMessage(pWnd->m_hWnd, WM_LBUTTONUP, 0, 0); }

inline void Key(CWnd* pWnd, UINT nMessage, UINT nKey) { ::PostMessage(pWnd->m_hWnd, nMessage, nKey, 0); }

}  // namespace dragtest
