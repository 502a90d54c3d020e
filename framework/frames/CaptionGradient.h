// Band arithmetic of the caption gradient: the rectangle's width cut into bands of one solid colour each,
// stepping in 8.8 fixed point from one colour to the other.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <vector>

struct VXGradientBand {
    int left;
    int right;  // exclusive
    COLORREF color;
};

// Bands from left to right across [left, right): at most one per pixel, none for a width or step count
// of 0 or less. The last band ends at the right edge; each channel stops at its target colour.
std::vector<VXGradientBand> VXGradientBands(int left, int right, int nSteps, COLORREF crFrom, COLORREF crTo);
