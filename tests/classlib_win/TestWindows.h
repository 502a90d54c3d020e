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

// A visible top-level window away from the screen's corner, as the program's main window is: the owner of
// the dialogs that tests place.
struct OwnerWindowScope {
    CWnd wnd;
    OwnerWindowScope()
    {
        CreatePlainFrame(wnd, 600, 400, "owner");
        wnd.SetWindowPos(NULL, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        wnd.ShowWindow(SW_SHOWNA);
    }
    ~OwnerWindowScope() { wnd.DestroyWindow(); }
};

inline CPoint WindowCenter(HWND hWnd)
{
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}
