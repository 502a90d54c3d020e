// Finiteness of a block of state in one test: a value's mark has its top bit set when the value's exponent
// bits are all ones (an infinity or a NaN) and clear for any finite value, and the marks of a block are
// or-ed together. Integer work without a branch per value, which runs beside the step's floating-point work.
#pragma once

#include "Matrix.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

typedef uint32_t FiniteMarkBits;

// An all-ones exponent carries into the top bit; any other stays below it.
inline FiniteMarkBits FiniteMarkOfBits(uint32_t bits) { return (bits & 0x7F800000u) + 0x00800000u; }

inline FiniteMarkBits FiniteMark(float x)
{
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return FiniteMarkOfBits(bits);
}

// The marks of a block made of floats only (a plain struct of floats, vectors and matrices), taken as one
// run of values, which the compiler may mark several at a time.
template <class Block> FiniteMarkBits BlockFiniteMarks(const Block& block)
{
    static_assert(sizeof(Block) % sizeof(float) == 0 && std::is_trivially_copyable<Block>::value, "a block of floats");
    uint32_t bits[sizeof(Block) / sizeof(float)];
    std::memcpy(bits, &block, sizeof bits);
    FiniteMarkBits marks = 0;
    for (uint32_t b : bits)
        marks |= FiniteMarkOfBits(b);
    return marks;
}

inline FiniteMarkBits FiniteMark(const CVector3& v) { return FiniteMark(v.x) | FiniteMark(v.y) | FiniteMark(v.z); }

// TRUE when every value whose mark went into marks is finite.
inline bool AreFinite(FiniteMarkBits marks) { return (marks & 0x80000000u) == 0; }
