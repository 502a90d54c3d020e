// Finiteness of a block of state in one test: a value's mark has its top bit set when the value's exponent
// bits are all ones (an infinity or a NaN) and clear for any finite value, and the marks of a block are
// or-ed together. Integer work without a branch per value, which runs beside the step's floating-point work.
#pragma once

#include "Matrix.h"

#include <cstdint>
#include <cstring>

typedef uint32_t FiniteMarkBits;

inline FiniteMarkBits FiniteMark(float x)
{
    const uint32_t kExponent = 0x7F800000u, kExponentOne = 0x00800000u;
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    // An all-ones exponent carries into the top bit; any other stays below it.
    return (bits & kExponent) + kExponentOne;
}

inline FiniteMarkBits FiniteMark(const CVector3& v) { return FiniteMark(v.x) | FiniteMark(v.y) | FiniteMark(v.z); }

// TRUE when every value whose mark went into marks is finite.
inline bool AreFinite(FiniteMarkBits marks) { return (marks & 0x80000000u) == 0; }
