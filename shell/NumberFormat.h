// Number helpers: rounding of parameter values to a number of decimals, the one elapsed-time format of
// the run dialogs, tool windows, results table and report macros, and the printf-style texts of one number.
#pragma once

#include "CString.h"

// Rounds half away from zero to `decimals` places: sign(value) x trunc(|value| x 10^decimals + 0.5)
// / 10^decimals. A value whose scaled magnitude has no fraction left in single precision comes back
// unchanged, however large it is.
float RoundToDecimals(float value, unsigned char decimals);

// A time in milliseconds split into minutes, seconds (0..59) and milliseconds (0..999).
struct ElapsedTime {
    unsigned int minutes;
    unsigned int seconds;
    unsigned int milliseconds;
};
ElapsedTime SplitMilliseconds(unsigned int milliseconds);

// "%2d:%2d:%3d" of minutes, seconds and milliseconds, blank-padded: 61005 ms gives " 1: 1:  5".
void FormatElapsedTime(unsigned int milliseconds, CString& text);

// The value through a printf format that takes one double ("%.1f", say).
CString FormatNumber(const char* format, double value);
// The value as "%d".
CString FormatInteger(int value);
