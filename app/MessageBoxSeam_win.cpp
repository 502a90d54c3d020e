// The Windows build's default sink: a real message box.
#include "MessageBoxSeam.h"

int DefaultMessageBoxSink(const MessageBoxRequest& request)
{
    // GetFocus names the focus window of this thread's queue; a worker thread has none and its box
    // then has no owner.
    HWND owner = request.owner == MessageBoxOwner::FocusWindow ? GetFocus() : nullptr;
    return MessageBoxA(owner, request.text ? request.text : "", request.caption ? request.caption : "",
                       request.flags);
}
