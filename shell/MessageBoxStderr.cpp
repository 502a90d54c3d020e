// A box without a screen: it goes to stderr and the answer is the one that changes nothing.
#include "shell/MessageBoxSeam.h"

#include <cstdio>

int WriteMessageBoxToStderr(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "[%s]\n%s\n", request.caption ? request.caption : "", request.text ? request.text : "");
    std::fflush(stderr);
    switch (request.flags & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    default:
        return IDCANCEL;
    }
}
