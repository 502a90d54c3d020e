// The colours the tab strips draw with. They come straight from the system until the framework
// keeps shared drawing data that follows system colour changes; then only this function changes.
#pragma once

#include "classlib/win/ClassLibWin.h"

inline COLORREF VXTabSysColor(int nIndex)
{
    return ::GetSysColor(nIndex);
}
