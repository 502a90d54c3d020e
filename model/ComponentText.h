// The one-value-per-line text form that every vehicle component block uses: numbers written with
// "%f\n" or "%d\n" and read back with the same formats.
#pragma once

#include "shell/ErrorCode.h"

#include <cstdio>

// Write one value and a line end; a failed write throws kErrorFileWrite (80).
void WriteFloatLine(float value, FILE* file);
void WriteIntLine(int value, FILE* file);

// Read one value written by the writers above. Nothing converted or the end of the file throws
// kErrorFileRead (81). A float that is not finite ("nan", "inf", or a number beyond the float range)
// throws kErrorFileValue (83): no component accepts one, and it would poison every force computed
// from it.
float ReadFloatLine(FILE* file);
int ReadIntLine(FILE* file);
