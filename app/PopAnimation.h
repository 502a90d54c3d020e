// The arithmetic of the parameter labels' pop: the rectangles that grow the focus colour from the centre
// outwards, and the busy wait on a high-resolution counter that times the steps.
#pragma once

#include "PointSizeRect.h"

#include <cstdint>
#include <functional>

const int kPopSteps = 4;
const unsigned kPopStepMs = 15;

// The rectangles the animation fills, smallest first: the central quarter of the client rectangle
// (an eighth of its width and height in from each side taken three times), then one eighth less on each
// side per step, the last one the whole rectangle.
void GetPopAnimationRects(const CRect& client, CRect rects[kPopSteps]);

// Counter ticks in a wait of the given milliseconds: milliseconds x frequency / 1000, in 64 bits.
int64_t PreciseWaitTicks(unsigned milliseconds, int64_t frequency);

// Reads the counter until it has advanced by at least `ticks` from the first reading. A reading below
// the start (the counter went back) becomes the new start.
void WaitCounterTicks(int64_t ticks, const std::function<int64_t()>& readCounter);
