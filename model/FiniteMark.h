// Finiteness of a block of state in one comparison: x - x is 0 for a finite x and NaN for an infinity or a
// NaN, so a sum of such marks stays 0 exactly while every value is finite; no branch per value.
#pragma once

#include "Matrix.h"

inline float FiniteMark(float x) { return x - x; }

inline float FiniteMark(const CVector3& v) { return FiniteMark(v.x) + FiniteMark(v.y) + FiniteMark(v.z); }
