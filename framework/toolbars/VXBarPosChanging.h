// The position change both toolbars share: the base handling runs with the bar's border bits left out
// (the bar's layout repaints the borders), and a dynamic bar whose size changes is repainted whole, since
// its buttons wrap anew.
#pragma once

#include "classlib/win/ControlBar.h"

template <class BaseHandling>
void VXBarPosChanging(CControlBar& bar, const WINDOWPOS& pos, BaseHandling baseHandling)
{
    const DWORD dwStyle = bar.m_dwStyle;
    bar.m_dwStyle &= ~CBRS_BORDER_ANY;
    baseHandling();
    bar.m_dwStyle = dwStyle;
    if (!(dwStyle & CBRS_SIZE_DYNAMIC) || (pos.flags & SWP_NOSIZE))
        return;
    CRect rcWindow;
    bar.GetWindowRect(&rcWindow);
    if (pos.cx != rcWindow.Width() || pos.cy != rcWindow.Height())
        bar.Invalidate();
}
