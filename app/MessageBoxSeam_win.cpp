// The real message box, installed as the shell's platform sink when the program starts.
#include "shell/MessageBoxSeam.h"

#include <windows.h>

#include <string>

namespace {

// The message box's text control.
const int kBoxTextId = 0xFFFF;

// The box of this thread's current call, widened before it shows (one call at a time per thread).
thread_local HHOOK t_hBoxHook = nullptr;

// How much wider than its control the box's font draws the widest line of the text (0 when it fits).
int TextOverflow(HWND hText)
{
    const int length = ::GetWindowTextLengthA(hText);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowTextA(hText, &text[0], length + 1);
    HDC hDC = ::GetDC(hText);
    HGDIOBJ hOldFont = ::SelectObject(hDC, reinterpret_cast<HFONT>(::SendMessageA(hText, WM_GETFONT, 0, 0)));
    RECT needed = {0, 0, 0, 0};
    ::DrawTextA(hDC, text.c_str(), length, &needed, DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX);
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(hText, hDC);
    RECT shown;
    ::GetClientRect(hText, &shown);
    return needed.right > shown.right ? needed.right - shown.right : 0;
}

void MoveBy(HWND hWnd, int dx)
{
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<POINT*>(&rect), 2);
    ::SetWindowPos(hWnd, nullptr, rect.left + dx, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system lays the box out for its own measure of the text. Where the box's font draws a line wider
// than that, the control would wrap the line again and break the text's own lines apart: the text control
// and the box grow by the difference, the box stays centred where it was and the buttons stay centred.
void WidenToItsLines(HWND hBox)
{
    HWND hText = ::GetDlgItem(hBox, kBoxTextId);
    const int extra = hText ? TextOverflow(hText) : 0;
    if (extra == 0)
        return;
    RECT text;
    ::GetWindowRect(hText, &text);
    ::SetWindowPos(hText, nullptr, 0, 0, text.right - text.left + extra, text.bottom - text.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (HWND hChild = ::GetWindow(hBox, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        char name[16] = "";
        ::GetClassNameA(hChild, name, sizeof name);
        if (lstrcmpiA(name, "Button") == 0)
            MoveBy(hChild, extra / 2);
    }
    RECT box;
    ::GetWindowRect(hBox, &box);
    ::SetWindowPos(hBox, nullptr, box.left - extra / 2, box.top, box.right - box.left + extra, box.bottom - box.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK BoxHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_ACTIVATE) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        char name[16] = "";
        ::GetClassNameA(hWnd, name, sizeof name);
        if (lstrcmpA(name, "#32770") == 0 && ::GetDlgItem(hWnd, kBoxTextId))
            WidenToItsLines(hWnd);
    }
    return ::CallNextHookEx(t_hBoxHook, nCode, wParam, lParam);
}

// The box belongs to the focus window's top-level window, which it disables while it runs. A floating bar's
// tool window takes the focus when it is clicked, but owns no box: the box would disable only it and leave
// the main window that owns the bar taking commands under the box.
HWND BoxOwner(HWND hFocus)
{
    HWND hTop = hFocus ? ::GetAncestor(hFocus, GA_ROOT) : nullptr;
    HWND hTopOwner = hTop ? ::GetWindow(hTop, GW_OWNER) : nullptr;
    if (hTopOwner && (::GetWindowLongPtrA(hTop, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
        return hTopOwner;
    return hFocus;
}

int ShowRealMessageBox(const MessageBoxRequest& request)
{
    // GetFocus names the focus window of this thread's queue; a worker thread has none and its box
    // then has no owner.
    HWND owner = request.owner == MessageBoxOwner::FocusWindow ? BoxOwner(GetFocus()) : nullptr;
    t_hBoxHook = ::SetWindowsHookExA(WH_CBT, BoxHook, nullptr, ::GetCurrentThreadId());
    const int answer = MessageBoxA(owner, request.text ? request.text : "", request.caption ? request.caption : "",
                                   request.flags);
    if (t_hBoxHook)
        ::UnhookWindowsHookEx(t_hBoxHook);
    t_hBoxHook = nullptr;
    return answer;
}

}  // namespace

// Named by the window side's link options, so that every program linking it takes this source.
extern const bool g_RealMessageBoxInstalled = (SetPlatformMessageBoxSink(ShowRealMessageBox), true);
