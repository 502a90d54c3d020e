// Division through a reciprocal, with every bit of the quotient as the division gives it: a divisor used
// several times is inverted once, and a constant divisor becomes a product.
// A float over a float rounds to the same float as the float times the double reciprocal of the divisor.
// The exact quotient of two floats is a float, or lies at least 2^-49 (relative) from the nearest point
// halfway between two floats (it can never be one: a halfway point has 25 significant bits, and times a
// float it cannot give a float); the reciprocal and the product in double err by less than 2^-52 together,
// so both round to the same float. The argument holds for quotients in the normal range, which is where
// the lap run's quotients lie (a subnormal one rounds on a coarser grid).
#pragma once

inline double Reciprocal(float divisor) { return 1.0 / static_cast<double>(divisor); }

// numerator / divisor, given the divisor's Reciprocal.
inline float DivideBy(float numerator, double reciprocal) { return static_cast<float>(numerator * reciprocal); }
