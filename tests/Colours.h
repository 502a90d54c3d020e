// The colours that tests look for in painted pixels.
#pragma once

#include <windows.h>

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
