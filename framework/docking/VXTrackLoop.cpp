// Waiting for the next message of a modal mouse loop.
#include "docking/VXTrackLoop.h"

BOOL VXTrackNextMessage(HWND hWndCapture, MSG& msg)
{
    if (::GetCapture() != hWndCapture)
        return FALSE;
    const BOOL bGot = ::GetMessage(&msg, nullptr, 0, 0);
    if (bGot == 0) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return FALSE;
    }
    if (bGot == -1)
        return FALSE;
    if (::GetCapture() != hWndCapture) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
        return FALSE;
    }
    return TRUE;
}
