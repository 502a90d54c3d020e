// The real message box, installed as the shell's platform sink when the program starts.
#include "shell/MessageBoxSeam.h"

namespace {

int ShowRealMessageBox(const MessageBoxRequest& request)
{
    // GetFocus names the focus window of this thread's queue; a worker thread has none and its box
    // then has no owner.
    HWND owner = request.owner == MessageBoxOwner::FocusWindow ? GetFocus() : nullptr;
    return MessageBoxA(owner, request.text ? request.text : "", request.caption ? request.caption : "", request.flags);
}

}  // namespace

// Named by the window side's link options, so that every program linking it takes this source.
extern const bool g_RealMessageBoxInstalled = (SetPlatformMessageBoxSink(ShowRealMessageBox), true);
