// The lap run's transcendental functions: argument reduction and polynomials in double, rounded once to float
// at the end. Taylor coefficients are exact quotients that the compiler folds to the nearest double; the
// fitted ones are written as the doubles themselves.
#include "RunMath.h"
#include "Units.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

const double kPiOver2 = kPiDouble / 2.0;
const double kPiOver4 = kPiDouble / 4.0;
const double kThreePiOver4 = 0x1.2d97c7f3321d2p+1;
const double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 in three parts: the first two have 33 significant bits, so k times either is exact for |k| < 2^20.
const double kPiOver2Hi = 0x1.921fb544p+0;
const double kPiOver2Mid = 0x1.0b4611a6p-34;
const double kPiOver2Lo = 0x1.3198a2e037073p-69;
// Adding and subtracting 1.5 x 2^52 rounds a double below 2^51 to the nearest integer.
const double kRoundToInteger = 0x1.8p+52;
// Below this magnitude (the float below pi/4) a float needs no reduction; below the next, it reduces by the
// three-part pi/2; above it by the bits of 2/pi.
const float kSmallLimit = 0x1.921fb4p-1f;
const float kMediumLimit = 0x1p+20f;
// 2/pi as a binary fraction, 32 bits a word: enough for the largest float.
const uint32_t kTwoOverPiBits[] = {0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599,
                                   0x3C439041, 0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0};
// tan(pi/8): atan of a quotient is reduced to |u| <= tan(pi/8).
const double kTanPiOver8 = 0x1.a827999fcef32p-2;
// atan u = u + u z P(z), z = u^2 <= tan^2(pi/8): P's coefficients, lowest first, fitted to atan over that
// range by weighted least squares on the relative error (below 2^-45, far under a float's half ulp).
const double kAtanCoefficients[8] = {
    -0x1.555555550be65p-2, 0x1.9999992bde33fp-3, -0x1.24922d0990a7ep-3, 0x1.c715730dc6937p-4,
    -0x1.73e0dc5bf547ep-4, 0x1.35fc50c56645dp-4, -0x1.e26ffd92e7c3ep-5, 0x1.f9b6f2887cb17p-6,
};
// ln 2 in two parts: the first has 41 significant bits, so k times it is exact for |k| < 2^12.
const double kLn2Hi = 0x1.62e42fefa2p-1;
const double kLn2Lo = 0x1.9ef35793c7673p-41;
const double kLog2E = 0x1.71547652b82fep+0;
const double kSqrt2 = 0x1.6a09e667f3bcdp+0;
const double kInfinity = std::numeric_limits<double>::infinity();
// Beyond these, exp of a float overflows to inf or rounds to 0 (float's limits are about 88.7 and -103.9).
const double kExpOverflow = 100.0;
const double kExpUnderflow = -110.0;

float FloatNaN() { return std::numeric_limits<float>::quiet_NaN(); }
float FloatInfinity() { return std::numeric_limits<float>::infinity(); }

double RoundToInteger(double t) { return (t + kRoundToInteger) - kRoundToInteger; }

// 2^n for -1022 <= n <= 1023, built from its bits.
double PowerOfTwo(int n)
{
    const uint64_t bits = static_cast<uint64_t>(n + 1023) << 52;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// x = quadrant x pi/2 + r, |r| <= pi/4 (a hair over where x x 2/pi rounds the other way).
struct Reduced {
    int quadrant;
    double r;
};

// Reduction of a large |x| (>= 2^20) by the bits of 2/pi: x = m 2^e with a 24-bit integer m; bits of 2/pi
// worth 4 or more in m 2^e x 2/pi are dropped, the next 96 give the quadrant and the fraction exactly.
Reduced ReduceLarge(float ax)
{
    uint32_t bits;
    std::memcpy(&bits, &ax, sizeof bits);
    const int e = static_cast<int>((bits >> 23) & 0xff) - 127 - 23;
    const uint64_t m = (bits & 0x7fffff) | 0x800000;
    const int first = e - 1 > 1 ? e - 1 : 1;  // the first bit of 2/pi kept, counted from 1
    const int word = (first - 1) / 32, offset = (first - 1) % 32;
    unsigned __int128 window = 0;
    for (int i = 0; i < 4; ++i)
        window = (window << 32) | kTwoOverPiBits[word + i];
    window = (window << offset) >> 32;  // 96 bits from the first kept one
    const int shift = first + 95 - e;   // the product m x window is worth product x 2^-shift
    const unsigned __int128 one = 1;
    const unsigned __int128 product = (static_cast<unsigned __int128>(m) * window) & ((one << (shift + 2)) - 1);
    Reduced out;
    out.quadrant = static_cast<int>(product >> shift);
    unsigned __int128 fraction = product & ((one << shift) - 1);
    double sign = 1.0;
    if (fraction >> (shift - 1)) {
        out.quadrant += 1;
        fraction = (one << shift) - fraction;
        sign = -1.0;
    }
    out.r = sign * static_cast<double>(fraction) * PowerOfTwo(-shift) * kPiOver2;
    return out;
}

inline Reduced Reduce(float x)
{
    const float ax = std::fabs(x);
    Reduced out;
    if (ax < kSmallLimit) {
        out.quadrant = 0;
        out.r = x;
        return out;
    }
    if (ax < kMediumLimit) {
        const double k = RoundToInteger(static_cast<double>(x) * kTwoOverPi);
        out.quadrant = static_cast<int>(k);
        out.r = ((static_cast<double>(x) - k * kPiOver2Hi) - k * kPiOver2Mid) - k * kPiOver2Lo;
        return out;
    }
    out = ReduceLarge(ax);
    if (x < 0.0f) {
        out.quadrant = -out.quadrant;
        out.r = -out.r;
    }
    return out;
}

// sin r = r + r z S(z) and cos r = 1 + z C(z) for |r| <= pi/4, z = r^2: the coefficients, lowest first, fitted
// over that range by weighted least squares on the relative error (below 2^-47 and 2^-43: the float rounding
// at the end is the only one that shows). The polynomials are split so that the processor works out the
// halves side by side.
double SinKernel(double r)
{
    const double z = r * r, z2 = z * z;
    const double low = -0x1.5555555552239p-3 + z * 0x1.1111110c872dfp-7;
    const double high = -0x1.a019f93962b69p-13 + z * 0x1.71d76d139f414p-19 + z2 * -0x1.a961a08f86057p-26;
    return r + r * z * (low + z2 * high);
}

double CosKernel(double r)
{
    const double z = r * r, z2 = z * z;
    const double low = -0x1.ffffffffe98acp-2 + z * 0x1.55555545c502fp-5;
    const double high = -0x1.6c16b348b20d9p-10 + z * 0x1.a00eb9aa92f06p-16 + z2 * -0x1.23c97da034980p-22;
    return 1.0 + z * (low + z2 * high);
}

// atan(num / den) for num, den >= 0, not both 0, both finite: the quotient below tan(pi/8) directly, above
// tan(3 pi/8) as pi/2 - atan(den/num), between as pi/4 + atan((num - den)/(num + den)); one division.
inline double AtanOfQuotient(double num, double den)
{
    const bool low = num <= kTanPiOver8 * den, high = den <= kTanPiOver8 * num;
    const double n = low ? num : (high ? -den : num - den);
    const double d = low ? den : (high ? num : num + den);
    const double base = low ? 0.0 : (high ? kPiOver2 : kPiOver4);
    const double u = n / d;
    const double* a = kAtanCoefficients;
    const double z = u * u, z2 = z * z, z4 = z2 * z2;
    const double p = (a[0] + z * a[1]) + z2 * (a[2] + z * a[3]) + z4 * ((a[4] + z * a[5]) + z2 * (a[6] + z * a[7]));
    return base + (u + u * z * p);
}

// atan2(y, x) in double for y, x not NaN, with the quadrants and signed zeros of the C function.
inline double Atan2OfDoubles(double y, double x)
{
    const double ay = std::fabs(y), ax = std::fabs(x);
    const bool xNegative = std::signbit(x);
    const double inf = kInfinity;
    double a;
    if (ay == 0.0)
        a = xNegative ? kPiDouble : 0.0;
    else if (ax == inf)
        a = ay == inf ? (xNegative ? kThreePiOver4 : kPiOver4) : (xNegative ? kPiDouble : 0.0);
    else if (ay == inf || ax == 0.0)
        a = kPiOver2;
    else {
        a = AtanOfQuotient(ay, ax);
        if (xNegative)
            a = kPiDouble - a;
    }
    return std::signbit(y) ? -a : a;
}

// e^w for |w| within the float limits: w = k ln 2 + r, |r| <= ln 2 / 2, Taylor series to r^13.
double ExpKernel(double w)
{
    const double k = RoundToInteger(w * kLog2E);
    const double r = (w - k * kLn2Hi) - k * kLn2Lo;
    const double p =
        1.0 +
        r * (1.0 +
             r * (1.0 / 2 +
                  r * (1.0 / 6 +
                       r * (1.0 / 24 +
                            r * (1.0 / 120 +
                                 r * (1.0 / 720 +
                                      r * (1.0 / 5040 +
                                           r * (1.0 / 40320 +
                                                r * (1.0 / 362880 + r * (1.0 / 3628800 +
                                                                         r * (1.0 / 39916800 +
                                                                              r * (1.0 / 479001600.0 +
                                                                                   r * (1.0 / 6227020800.0)))))))))))));
    return p * PowerOfTwo(static_cast<int>(k));
}

// ln x for a positive finite double that is not subnormal: x = 2^e m, sqrt(1/2) <= m < sqrt 2, and
// ln m = 2 atanh s with s = (m - 1)/(m + 1), |s| <= 0.172, a series to s^19.
double LogPositive(double x)
{
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    int e = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    bits = (bits & 0x000fffffffffffffull) | 0x3ff0000000000000ull;
    double m;
    std::memcpy(&m, &bits, sizeof m);
    if (m > kSqrt2) {
        m *= 0.5;
        ++e;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double z = s * s;
    const double p =
        1.0 / 3 +
        z * (1.0 / 5 +
             z * (1.0 / 7 +
                  z * (1.0 / 9 + z * (1.0 / 11 + z * (1.0 / 13 + z * (1.0 / 15 + z * (1.0 / 17 + z * (1.0 / 19))))))));
    return e * kLn2Hi + (e * kLn2Lo + (2.0 * s + 2.0 * s * z * p));
}

// 1 for an odd integer, 0 for an even one, -1 for a float that is not an integer (or not finite).
int IntegerParity(float y)
{
    if (!(std::fabs(y) < FloatInfinity()))
        return -1;
    if (std::fabs(y) >= 0x1p+24f)
        return 0;
    const double t = y;
    if (RoundToInteger(t) != t)
        return -1;
    return static_cast<int>(static_cast<int64_t>(t) & 1);
}

}  // namespace

namespace RunMath {

float Sin(float x)
{
    if (std::fabs(x) < kSmallLimit)
        return x == 0.0f ? x : static_cast<float>(SinKernel(x));  // keeps the sign of -0
    if (!(std::fabs(x) < FloatInfinity()))
        return x - x;  // NaN for NaN and +-inf
    const Reduced a = Reduce(x);
    switch (a.quadrant & 3) {
    case 0:
        return static_cast<float>(SinKernel(a.r));
    case 1:
        return static_cast<float>(CosKernel(a.r));
    case 2:
        return static_cast<float>(-SinKernel(a.r));
    default:
        return static_cast<float>(-CosKernel(a.r));
    }
}

float Cos(float x)
{
    if (std::fabs(x) < kSmallLimit)
        return static_cast<float>(CosKernel(x));
    if (!(std::fabs(x) < FloatInfinity()))
        return x - x;
    const Reduced a = Reduce(x);
    switch (a.quadrant & 3) {
    case 0:
        return static_cast<float>(CosKernel(a.r));
    case 1:
        return static_cast<float>(-SinKernel(a.r));
    case 2:
        return static_cast<float>(-CosKernel(a.r));
    default:
        return static_cast<float>(SinKernel(a.r));
    }
}

void SinCos(float x, float* sine, float* cosine)
{
    if (std::fabs(x) < kSmallLimit) {
        *sine = x == 0.0f ? x : static_cast<float>(SinKernel(x));
        *cosine = static_cast<float>(CosKernel(x));
        return;
    }
    if (!(std::fabs(x) < FloatInfinity())) {
        *sine = *cosine = x - x;
        return;
    }
    const Reduced a = Reduce(x);
    const double s = x == 0.0f ? x : SinKernel(a.r), c = CosKernel(a.r);
    const double sines[4] = {s, c, -s, -c};
    *sine = static_cast<float>(sines[a.quadrant & 3]);
    *cosine = static_cast<float>(sines[(a.quadrant + 1) & 3]);
}

float Tan(float x)
{
    if (!(std::fabs(x) < FloatInfinity()))
        return x - x;  // NaN for NaN and +-inf
    if (x == 0.0f)
        return x;  // keeps the sign of -0
    const Reduced a = Reduce(x);
    const double s = SinKernel(a.r), c = CosKernel(a.r);
    return static_cast<float>((a.quadrant & 1) ? -c / s : s / c);
}

float Atan(float x)
{
    if (x != x)
        return x + x;
    const double ax = std::fabs(static_cast<double>(x));
    const double a = ax < kInfinity ? AtanOfQuotient(ax, 1.0) : kPiOver2;
    return static_cast<float>(std::signbit(x) ? -a : a);
}

float Atan2(float y, float x)
{
    if (x != x || y != y)
        return x + y;
    return static_cast<float>(Atan2OfDoubles(y, x));
}

float AtanDifference(float a, float b)
{
    if (!(std::fabs(a) < FloatInfinity()) || !(std::fabs(b) < FloatInfinity()))
        return static_cast<float>(static_cast<double>(Atan(a)) - Atan(b));
    // a b is exact in double; 1 + a b and a - b round once each, far below a float's half ulp of the result.
    const double da = a, db = b;
    return static_cast<float>(Atan2OfDoubles(da - db, 1.0 + da * db));
}

float Asin(float x)
{
    if (x != x)
        return x + x;
    const double ax = std::fabs(static_cast<double>(x));
    if (ax > 1.0)
        return FloatNaN();
    // x^2 is exact in double, and so is 1 - x^2 for |x| >= 1/2.
    const double c = std::sqrt(1.0 - ax * ax);
    const double a = AtanOfQuotient(ax, c);
    return static_cast<float>(std::signbit(x) ? -a : a);
}

float Exp(float x)
{
    if (x != x)
        return x + x;
    if (x > kExpOverflow)
        return FloatInfinity();
    if (x < kExpUnderflow)
        return 0.0f;
    return static_cast<float>(ExpKernel(x));
}

float Pow(float x, float y)
{
    if (y == 0.0f || x == 1.0f)
        return 1.0f;
    if (x != x || y != y)
        return x + y;
    const int parity = IntegerParity(y);
    const bool negativeResult = std::signbit(x) && parity == 1;
    const float sign = negativeResult ? -1.0f : 1.0f;
    const float ax = std::fabs(x);
    if (ax == 0.0f)
        return y < 0.0f ? sign * FloatInfinity() : sign * 0.0f;
    if (std::fabs(y) == FloatInfinity()) {
        if (ax == 1.0f)
            return 1.0f;  // (-1)^(+-inf)
        return (ax > 1.0f) == (y > 0.0f) ? FloatInfinity() : 0.0f;
    }
    if (ax == FloatInfinity())
        return y > 0.0f ? sign * FloatInfinity() : sign * 0.0f;
    if (x < 0.0f && parity < 0)
        return FloatNaN();  // a negative base to a power that is not an integer
    const double w = y * LogPositive(ax);
    if (w > kExpOverflow)
        return sign * FloatInfinity();
    if (w < kExpUnderflow)
        return sign * 0.0f;
    return sign * static_cast<float>(ExpKernel(w));
}

float Hypot(float x, float y)
{
    const float ax = std::fabs(x), ay = std::fabs(y);
    if (ax == FloatInfinity() || ay == FloatInfinity())
        return FloatInfinity();
    if (x != x || y != y)
        return x + y;
    // Squares of floats are exact in double and their sum cannot overflow.
    return static_cast<float>(std::sqrt(static_cast<double>(ax) * ax + static_cast<double>(ay) * ay));
}

}  // namespace RunMath
