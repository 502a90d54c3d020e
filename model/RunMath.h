// The lap run's transcendental functions, our own so that the host and the Windows builds give the same bits
// (their C libraries round differently, and the lap search turns one ulp into another braking point).
// Float in, float out; each is evaluated in double with +, -, *, /, sqrt and exact integer steps only, so
// any IEEE-754 build without FMA contraction (the model builds with -ffp-contract=off, SSE2 on x86-64)
// gives the same result.
//
// Accuracy: over every finite float argument the result is the float nearest the true value, or its
// neighbour when the true value lies within about 2^-40 (relative) of a halfway point: at most 1 ulp,
// 0.5 ulp as measured against long double references. Special values behave as the C functions do:
// NaN in gives NaN; Sin/Cos/Tan(+-inf) are NaN; Atan(+-inf) = +-pi/2; Atan2 keeps the quadrants and the
// signed zeros (Atan2(+-0, +0) = +-0, Atan2(+-0, -0) = +-pi, Atan2(0, 0) = 0); Asin(|x| > 1) is NaN;
// Exp over- and underflows to inf and 0; Pow follows the C rules for zeros, ones, infinities and negative
// bases; Hypot(+-inf, NaN) is inf.
#pragma once

namespace RunMath {

float Sin(float x);
float Cos(float x);
// Both at once, the same bits as Sin and Cos.
void SinCos(float x, float* sine, float* cosine);
float Tan(float x);
float Atan(float x);
float Atan2(float y, float x);
// atan(a) - atan(b) with one arc tangent: the argument of (1 + i a)(1 - i b), which lies within (-pi, pi).
float AtanDifference(float a, float b);
float Asin(float x);
float Exp(float x);
float Pow(float x, float y);
// sqrt(x^2 + y^2) without overflow or underflow in between.
float Hypot(float x, float y);

}  // namespace RunMath
