// VXFloatingFrameOrder: the thread's floating frames kept above the windows that own them and below every
// other window of the thread (a dialog, a message box), in the z-order and on the display, in one place.
#pragma once

#include <windows.h>

class VXFloatingFrameOrder {
public:
    // A floating frame created or destroyed; the hooks that watch the order run while any frame exists.
    static void AddFrame(HWND hFrame);
    static void RemoveFrame(HWND hFrame);
    // Puts the order right when something may have upset it since it was last put right: a change of the
    // order of the thread's windows, a move of the focus, or a frame that has come to lie below its owner.
    static void PutRightIfUpset();
    // The same at idle time, before the thread waits for its next message; after a move of the focus since
    // the thread last went idle the windows above the window it moved into are raised once more.
    static void PutRightBeforeWaiting();
};
