// Small windows shared by the class library's window tests.
#pragma once

#include "harness/Harness.h"

// A top-level window without frame or caption: its client area is its whole rectangle.
inline BOOL CreatePlainFrame(CWnd& wnd, int width, int height, LPCTSTR title = "test")
{
    return wnd.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1)),
                        title, WS_POPUP | WS_CLIPCHILDREN, 0, 0, width, height, NULL, NULL);
}

inline BOOL CreatePlainChild(CWnd& wnd, CWnd* pParent, UINT nID, const RECT& rect, DWORD extraStyle = 0)
{
    return wnd.Create(NULL, "", WS_CHILD | WS_VISIBLE | extraStyle, rect, pParent, nID);
}
