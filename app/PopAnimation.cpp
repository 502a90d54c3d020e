// The pop animation's rectangles and the counter wait.
#include "PopAnimation.h"

namespace {
// The animation divides the label into eighths of its width and height.
const int kPopDivisions = 8;
}  // namespace

void GetPopAnimationRects(const CRect& client, CRect rects[kPopSteps])
{
    const int dx = client.Width() / kPopDivisions;
    const int dy = client.Height() / kPopDivisions;
    for (int step = 0; step < kPopSteps; ++step) {
        const int inset = kPopSteps - 1 - step;
        rects[step] = client;
        rects[step].DeflateRect(inset * dx, inset * dy);
    }
}

int64_t PreciseWaitTicks(unsigned milliseconds, int64_t frequency)
{
    return static_cast<int64_t>(milliseconds) * frequency / 1000;
}

void WaitCounterTicks(int64_t ticks, const std::function<int64_t()>& readCounter)
{
    int64_t start = readCounter();
    for (;;) {
        const int64_t now = readCounter();
        if (now < start)
            start = now;
        else if (now - start >= ticks)
            return;
    }
}
