// The random generators and the larger geometry helpers.
#include "MYMATH.h"
#include "RunMath.h"
#include "Units.h"

#include <cmath>
#include <cstdint>

// g_SeedState and g_RandomState refer into g_Random, so writing either one changes the global
// generator's state directly.
CRandom g_Random;
int& g_SeedState = g_Random.seedState;
int& g_RandomState = g_Random.randomState;

// The table is used from index 1 to kLagTableSize, and entry 0 is never read. Until
// InitLaggedRandom runs, the table is all zero from static initialisation.
float g_LagTable[kLagTableSize + 1];
int g_LagI = kLagTableSize;
int g_LagJ = 33;
float g_LagC = 0.0f;
float g_LagCD = 0.0f;
float g_LagCM = 0.0f;

namespace {

// Linear congruential step on 32-bit integers that wrap: state * 22695477 + 1.
const std::uint32_t kRandomMultiplier = 22695477u;

// The step is done in unsigned arithmetic so that it wraps modulo 2^32 without signed overflow.
int CongruentialStep(int state) { return static_cast<int>(static_cast<std::uint32_t>(state) * kRandomMultiplier + 1u); }

// Bits 16 to 30 of the state.
int HighBits(int state) { return static_cast<int>((static_cast<std::uint32_t>(state) >> 16) & 0x7FFFu); }

// Folds a seed below 0 into 0 .. 29999 and one above `high` into base + (seed - base) mod 30000.
int FoldSeed(int seed, int high, int base)
{
    // Works in long long so that the folding cannot overflow int. A seed of -1 becomes 29999 and
    // one of -30000 becomes 0. For ij, 31329 folds to 1329.
    const long long kFold = 30000;
    long long folded = seed;
    if (folded < 0)
        folded += kFold * ((kFold - 1 - folded) / kFold);
    if (folded > high)
        folded = base + (folded - base) % kFold;
    return static_cast<int>(folded);
}

}  // namespace

int SeedRandom(CRandom& random, int s)
{
    // A seed of 0 steps the current seed state again. randomState takes the new state's high bits,
    // so NextRandom starts from a 15-bit value.
    random.seedState = CongruentialStep(s != 0 ? s : random.seedState);
    random.randomState = HighBits(random.seedState);
    return random.randomState;
}

int SeedRandom(int s) { return SeedRandom(g_Random, s); }

int NextRandom(CRandom& random)
{
    random.randomState = CongruentialStep(random.randomState);
    return HighBits(random.randomState);
}

int NextRandom() { return NextRandom(g_Random); }

void InitLaggedRandom(int ij, int kl)
{
    ij = FoldSeed(ij, 31328, 1329);
    kl = FoldSeed(kl, 30081, 82);
    // i and j fall in 2..178, k in 1..178 and l in 0..168.
    int i = (ij / 177) % 177 + 2;
    int j = ij % 177 + 2;
    int k = (kl / 169) % 178 + 1;
    int l = kl % 169;
    for (int entry = 1; entry <= kLagTableSize; ++entry) {
        float s = 0.0f;
        float t = 0.5f;
        // Each entry is 24 bits of a fraction with t halving from 0.5, so s lies between 0 and 1 -
        // 2^-24.
        for (int bit = 0; bit < 24; ++bit) {
            const int m = ((i * j) % 179 * k) % 179;
            i = j;
            j = k;
            k = m;
            l = (53 * l + 1) % 169;
            if ((l * m) % 64 >= 32)
                s += t;
            t *= 0.5f;
        }
        g_LagTable[entry] = s;
    }
    // 362436, 7654321 and 16777213 over 2^24.
    g_LagC = 362436.0f / 16777216.0f;
    g_LagCD = 7654321.0f / 16777216.0f;
    g_LagCM = 16777213.0f / 16777216.0f;
    g_LagI = kLagTableSize;
    g_LagJ = 33;
}

int NextLaggedRandom()
{
    // The difference of two lagged entries is wrapped into [0, 1) and stored back. Both indices
    // then count down, going from 1 back to kLagTableSize.
    float u = g_LagTable[g_LagI] - g_LagTable[g_LagJ];
    if (u < 0.0f)
        u += 1.0f;
    g_LagTable[g_LagI] = u;
    if (--g_LagI == 0)
        g_LagI = kLagTableSize;
    if (--g_LagJ == 0)
        g_LagJ = kLagTableSize;
    // A second sequence, stepped by g_LagCD and wrapped by g_LagCM, is subtracted from u and the
    // result wrapped again.
    g_LagC -= g_LagCD;
    if (g_LagC < 0.0f)
        g_LagC += g_LagCM;
    u -= g_LagC;
    if (u < 0.0f)
        u += 1.0f;
    return static_cast<int>(u * 4096.0f);
}

double Hypot(double a, double b) { return std::sqrt(a * a + b * b); }

// A y of -0.0 passes the y >= 0 test and gives the positive magnitude; a NaN y gives the negative
// one.
double CopySign(double x, double y)
{
    const double magnitude = std::fabs(x);
    return y >= 0.0 ? magnitude : -magnitude;
}

float SegmentDistance(const float* p, const float* a, const float* b)
{
    const float abX = b[0] - a[0], abY = b[1] - a[1];
    const float apX = p[0] - a[0], apY = p[1] - a[1];
    const float toA = HypotF(apX, apY);
    const float toB = HypotF(p[0] - b[0], p[1] - b[1]);
    const float lengthSquared = abX * abX + abY * abY;
    // For a segment of zero length, the distance is the distance to a.
    if (lengthSquared == 0.0f)
        return toA;
    // Distance to the line: |ab x ap| / |ab|.
    const float cross = abX * apY - abY * apX;
    const float toLine = std::sqrt(cross * cross / lengthSquared);
    // Beyond either end when farther from the other end than the hypotenuse over the whole segment.
    const float hypotenuse = std::sqrt(lengthSquared + toLine * toLine);
    // A point that projects beyond b is farther from a than this hypotenuse. For example, a =
    // (0,0), b = (2,0) and p = (3,1) give a hypotenuse of about 2.236 against toA of about 3.162,
    // so the result is toB, about 1.414.
    if (toA > hypotenuse)
        return toB;
    if (toB > hypotenuse)
        return toA;
    return toLine;
}

float DistanceToSegment(int px, int py, int ax, int ay, int bx, int by)
{
    const float p[2] = {static_cast<float>(px), static_cast<float>(py)};
    const float a[2] = {static_cast<float>(ax), static_cast<float>(ay)};
    const float b[2] = {static_cast<float>(bx), static_cast<float>(by)};
    return SegmentDistance(p, a, b);
}

float Bearing(float x1, float y1, float x2, float y2)
{
    float degrees = RunMath::Atan2(x2 - x1, y2 - y1) * kRadiansToDegrees;
    if (degrees < 0.0f)
        degrees += 360.0f;
    // A tiny negative angle plus 360 can round up to 360 in single precision.
    if (degrees >= 360.0f)
        degrees = 0.0f;
    return degrees;
}

float Sagitta(float r, const float* a, const float* b)
{
    const float dx = b[0] - a[0], dy = b[1] - a[1];
    const float rest = r * r - 0.25f * (dx * dx + dy * dy);
    // The arc's height over chord ab is r - sqrt(r^2 - (chord/2)^2): r = 5 with a chord of 8 gives
    // 5 - 3 = 2. A chord of at least the diameter gives r.
    return rest > 0.0f ? r - std::sqrt(rest) : r;
}
