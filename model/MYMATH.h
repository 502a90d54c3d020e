// Numeric helpers: the seeded pseudo-random generators that keep a lap run repeatable (the simulation start
// reseeds with 2), and small plane-geometry helpers (hypotenuse, sign, min and max, distance to a segment,
// projection onto a line, bearing, sagitta).
#pragma once

#include "Matrix.h"

// A seeded generator: the state of its seeding step and of its working generator, initially 1. A lap
// run draws from its own (CAI::m_Random); the functions without one use the program-wide generator.
struct CRandom {
    int seedState = 1;
    int randomState = 1;
};
extern CRandom g_Random;  // process-wide, unlocked
extern int& g_SeedState;
extern int& g_RandomState;

// Lagged generator state: the 97-entry table (indexed 1 to 97; entry 0 unused), its two indices and the
// correction term with its two constants.
const int kLagTableSize = 97;
extern float g_LagTable[kLagTableSize + 1];
extern int g_LagI;
extern int g_LagJ;
extern float g_LagC;
extern float g_LagCD;
extern float g_LagCM;

// Seeds the working generator from s (from the stored seed state when s is 0) and returns its new
// 15-bit state.
int SeedRandom(CRandom& random, int s);
int SeedRandom(int s);
// The next pseudo-random integer, 0 to 32767.
int NextRandom(CRandom& random);
int NextRandom();

// Fills the lagged generator's table from two seeds; NextLaggedRandom then gives integers 0 to 4095.
void InitLaggedRandom(int ij, int kl);
int NextLaggedRandom();

double Hypot(double a, double b);
inline float HypotF(float a, float b) { return std::sqrt(a * a + b * b); }
// |x| when y >= 0 (also for -0), else -|x|.
double CopySign(double x, double y);
// 1, 0 or -1 (0 also for -0).
inline float Sign(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }
inline int MaxI(int a, int b) { return b < a ? a : b; }
inline int MinI(int a, int b) { return a < b ? a : b; }
inline float MaxF(float a, float b) { return a > b ? a : b; }
inline float MinF(float a, float b) { return a >= b ? b : a; }
// fmin(x, ceiling) for a ceiling that is a number, inline: x when it is below the ceiling, else the ceiling
// (also for a NaN x, as the C function gives). MaxF(x, floor) is fmax(x, floor) in the same way.
inline float AtMost(float x, float ceiling) { return x < ceiling ? x : ceiling; }
// A number above zero: neither zero, negative, infinite nor NaN.
inline bool IsPositiveFinite(float x) { return std::isfinite(x) && x > 0.0f; }

// Distance in the plane from point p to the segment ab (points are pairs of floats); the distance to a
// when the segment has no length.
float SegmentDistance(const float* p, const float* a, const float* b);
// The same for pixel coordinates.
float DistanceToSegment(int px, int py, int ax, int ay, int bx, int by);
// Foot of the perpendicular from p to the line through a with direction d.
inline void ProjectOntoLine(CVector3& out, const CVector3& p, const CVector3& a, const CVector3& d)
{
    const float f = (d.x * (p.x - a.x) + d.y * (p.y - a.y) + d.z * (p.z - a.z)) / d.LengthSquared();
    out.SetAddScaled(a, d, f);
}
// Direction from (x1, y1) to (x2, y2) in degrees, 0 along +y and 90 along +x, 0 <= result < 360.
float Bearing(float x1, float y1, float x2, float y2);
// Height of the arc of radius r over the chord from a to b; r when the chord is too long for the circle.
float Sagitta(float r, const float* a, const float* b);
// a[0]*b[0] - b[2]^2.
inline float MulSubSquare(const float* a, const float* b) { return a[0] * b[0] - b[2] * b[2]; }
// dst[0] = src[0], dst[2] = -src[2]; dst[1] is left alone.
inline void MirrorZ(const float* src, float* dst)
{
    dst[0] = src[0];
    dst[2] = -src[2];
}
