// The corner across the axle.
#include "MirrorCorner.h"

#include "shell/Assert.h"
#include "Corners.h"

int MirrorCorner(int corner)
{
    switch (corner) {
    case LF:
        return RF;
    case RF:
        return LF;
    case LR:
        return RR;
    case RR:
        return LR;
    default:
        // Any other corner fails the assertion; the LF after the switch only gives every path a
        // return value.
        AssertFailed(__FILE__, __LINE__);
    }
    return LF;
}
