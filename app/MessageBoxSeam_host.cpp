// The host build's default sink: there is no screen, so the box goes to stderr and the answer is the
// one that changes nothing.
#include "MessageBoxSeam.h"

#include <cstdio>

int DefaultMessageBoxSink(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "[%s]\n%s\n", request.caption ? request.caption : "",
                 request.text ? request.text : "");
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
