// The lap run's own transcendental functions: accuracy against long double references over sweeps that
// reach the edges, the C functions' special values, and exact bits that both builds must give.
#include "RunMath.h"
#include "NonFinite.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

const float kDenormMin = std::numeric_limits<float>::denorm_min();

// |got - reference| in units of the last place of the float nearest the reference.
double UlpError(float got, long double reference)
{
    const long double a = std::fabs(reference);
    int e = 0;
    std::frexp(a, &e);  // a in [2^(e-1), 2^e)
    const long double ulp = a < FLT_MIN ? std::ldexp(1.0L, -149) : std::ldexp(1.0L, e - 24);
    return static_cast<double>(std::fabs(static_cast<long double>(got) - reference) / ulp);
}

uint32_t BitsOf(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// A repeatable stream of floats: uniform in [lo, hi], or log-uniform in magnitude over [lo, hi] with
// either sign.
class Sweep {
public:
    explicit Sweep(uint64_t seed) : m_State(seed) {}
    double Unit()
    {
        m_State = m_State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(m_State >> 11) * 0x1p-53;
    }
    float Uniform(double lo, double hi) { return static_cast<float>(lo + (hi - lo) * Unit()); }
    float Magnitude(double lo, double hi, bool bothSigns = true)
    {
        const float m = static_cast<float>(std::exp2(std::log2(lo) + (std::log2(hi) - std::log2(lo)) * Unit()));
        return bothSigns && Unit() < 0.5 ? -m : m;
    }

private:
    uint64_t m_State;
};

struct Worst {
    double ulps = 0.0;
    float x = 0.0f, y = 0.0f;
    void Take(double e, float ax, float ay = 0.0f)
    {
        if (e > ulps || e != e) {
            ulps = e;
            x = ax;
            y = ay;
        }
    }
};

// The floats nearest k pi/2 and their neighbours: where a loose reduction loses the most.
std::vector<float> NearMultiplesOfHalfPi(int count)
{
    std::vector<float> out;
    for (int k = 1; k <= count; k += (k < 200 ? 1 : 37)) {
        const float x = static_cast<float>(k * 1.5707963267948966L);
        for (float v : {std::nextafter(x, 0.0f), x, std::nextafter(x, kInf)}) {
            out.push_back(v);
            out.push_back(-v);
        }
    }
    return out;
}

// Max ulp error of f against ref over the arguments.
Worst Measure(const std::vector<float>& xs, float (*f)(float), long double (*ref)(long double))
{
    Worst w;
    for (float x : xs)
        w.Take(UlpError(f(x), ref(x)), x);
    return w;
}

// Exact expectations, compared bit for bit so that -0 differs from +0 and any NaN matches a NaN.
void ExpectSame(float expected, float got, const char* what)
{
    if (expected != expected)
        EXPECT_NE(got, got) << what << " gave " << got;
    else
        EXPECT_EQ(BitsOf(expected), BitsOf(got)) << what << " gave " << got << ", expected " << expected;
}

long double SinL(long double x) { return std::sin(x); }
long double CosL(long double x) { return std::cos(x); }
long double TanL(long double x) { return std::tan(x); }
long double AtanL(long double x) { return std::atan(x); }
long double AsinL(long double x) { return std::asin(x); }
long double ExpL(long double x) { return std::exp(x); }

// The claim of the header is 1 ulp; in practice every sweep comes out correctly rounded (0.5 ulp) to the
// precision of the references, so a wrong coefficient or a lost bit of pi shows up well before 1 ulp.
const double kMaxUlps = 0.5001;

std::vector<float> TrigArguments()
{
    Sweep s(1);
    std::vector<float> xs = NearMultiplesOfHalfPi(1000000);
    for (int i = 0; i < 60000; ++i) {
        xs.push_back(s.Uniform(-10.0, 10.0));
        xs.push_back(s.Magnitude(1e-30, 0x1p20));
    }
#ifndef _WIN32
    // MinGW's long double sine reduces by the x87 unit's 66-bit pi and gives up beyond 2^63, so only the
    // host's reference is trusted this far out; the exact bits below hold such arguments in both builds.
    for (int i = 0; i < 20000; ++i)
        xs.push_back(s.Magnitude(0x1p20, FLT_MAX));
#endif
    for (float x : {0.0f, -0.0f, kDenormMin, -kDenormMin, FLT_MIN, 1e-20f, 0.7853981f, 0.7853982f, 0x1p20f,
                    std::nextafter(0x1p20f, 0.0f)})
        xs.push_back(x);
    return xs;
}

TEST(RunMath, SineCosineAndTangentAreCorrectlyRoundedFromTinyToTheLargestFloatAndSinCosAgrees)
{
    const std::vector<float> xs = TrigArguments();
    const Worst sine = Measure(xs, RunMath::Sin, SinL);
    const Worst cosine = Measure(xs, RunMath::Cos, CosL);
    const Worst tangent = Measure(xs, RunMath::Tan, TanL);
    EXPECT_LE(sine.ulps, kMaxUlps) << "at " << sine.x;
    EXPECT_LE(cosine.ulps, kMaxUlps) << "at " << cosine.x;
    EXPECT_LE(tangent.ulps, kMaxUlps) << "at " << tangent.x;
    for (float x : xs) {
        float sine = 0.0f, cosine = 0.0f;
        RunMath::SinCos(x, &sine, &cosine);
        ASSERT_EQ(BitsOf(RunMath::Sin(x)), BitsOf(sine)) << x;
        ASSERT_EQ(BitsOf(RunMath::Cos(x)), BitsOf(cosine)) << x;
    }
}

TEST(RunMath, ArcTangentAndArcSineAreCorrectlyRoundedOverTheirWholeRange)
{
    Sweep s(2);
    std::vector<float> atanArgs = {0.0f,  -0.0f,   kDenormMin, FLT_MIN,  0.0625f, 0.1875f,    1.0f,
                                   -1.0f, 1.0625f, FLT_MAX,    -FLT_MAX, 1e30f,   16777216.0f};
    for (int i = 0; i < 100000; ++i) {
        atanArgs.push_back(s.Uniform(-4.0, 4.0));
        atanArgs.push_back(s.Magnitude(1e-40, 1e38));
    }
    for (int k = 0; k <= 16; ++k)  // the seams between the eighths
        for (float v : {std::nextafter(k / 16.0f, 0.0f), k / 16.0f, std::nextafter(k / 16.0f, kInf)})
            atanArgs.push_back(v);
    std::vector<float> asinArgs = {0.0f, -0.0f, kDenormMin, 1.0f, -1.0f, 0.5f, -0.5f};
    for (int i = 0; i < 100000; ++i) {
        asinArgs.push_back(s.Uniform(-1.0, 1.0));
        asinArgs.push_back(s.Magnitude(1e-40, 1.0));
    }
    for (float v = 1.0f; v > 0.99f; v = std::nextafter(v, 0.0f))  // near 1, where 1 - x^2 cancels
        asinArgs.push_back(v);
    const Worst atan = Measure(atanArgs, RunMath::Atan, AtanL);
    const Worst asin = Measure(asinArgs, RunMath::Asin, AsinL);
    EXPECT_LE(atan.ulps, kMaxUlps) << "at " << atan.x;
    EXPECT_LE(asin.ulps, kMaxUlps) << "at " << asin.x;
}

TEST(RunMath, ArcTangentOfTwoArgumentsIsCorrectlyRoundedInEveryQuadrant)
{
    Sweep s(3);
    Worst w;
    auto check = [&w](float y, float x) {
        w.Take(UlpError(RunMath::Atan2(y, x), std::atan2(static_cast<long double>(y), static_cast<long double>(x))), y,
               x);
    };
    for (int i = 0; i < 100000; ++i) {
        check(s.Uniform(-2.0, 2.0), s.Uniform(-2.0, 2.0));
        check(s.Magnitude(1e-40, 1e38), s.Magnitude(1e-40, 1e38));
    }
    // Nearly along an axis and exactly on the diagonals.
    for (float big : {1.0f, 1e10f, FLT_MAX})
        for (float small : {kDenormMin, 1e-20f, 1e-7f}) {
            check(small, big);
            check(small, -big);
            check(-big, small);
            check(big, -small);
        }
    for (float d : {1e-30f, 1.0f, 3.0f, 1e30f})
        for (float sy : {1.0f, -1.0f})
            for (float sx : {1.0f, -1.0f})
                check(sy * d, sx * d);
    EXPECT_LE(w.ulps, kMaxUlps) << "at y " << w.y << " x " << w.x;
}

TEST(RunMath, ADifferenceOfArcTangentsIsCorrectlyRoundedOnBothSidesOfAHalfTurn)
{
    Sweep s(6);
    Worst apart, beyond;
    // Uniform pairs often have a b < -1, where the difference lies beyond +-pi/2; here the two long double
    // arc tangents are a sound reference.
    for (int i = 0; i < 100000; ++i) {
        const float a = s.Uniform(-4.0, 4.0), b = s.Uniform(-4.0, 4.0);
        const long double reference = std::atan(static_cast<long double>(a)) - std::atan(static_cast<long double>(b));
        apart.Take(UlpError(RunMath::AtanDifference(a, b), reference), a, b);
    }
    // Wide magnitudes and neighbours, where the two arc tangents cancel (both near pi/2, or nearly equal):
    // the reference is the same angle worked in long double as the argument of (1 + i a)(1 - i b), so that
    // the cancellation costs it nothing (a b is exact in long double).
    auto angle = [](float a, float b) {
        const long double la = a, lb = b;
        return std::atan2(la - lb, 1.0L + la * lb);
    };
    for (int i = 0; i < 100000; ++i) {
        const float a = s.Magnitude(1e-30, 1e30), b = s.Magnitude(1e-30, 1e30);
        beyond.Take(UlpError(RunMath::AtanDifference(a, b), angle(a, b)), a, b);
        float c = s.Magnitude(1e-6, 1e6), d = c;
        for (int k = 0; k <= i % 5; ++k)
            d = std::nextafter(d, kInf);
        beyond.Take(UlpError(RunMath::AtanDifference(c, d), angle(c, d)), c, d);
        beyond.Take(UlpError(RunMath::AtanDifference(d, c), angle(d, c)), d, c);
    }
    EXPECT_LE(apart.ulps, kMaxUlps) << "at a " << apart.x << " b " << apart.y;
    EXPECT_LE(beyond.ulps, kMaxUlps) << "at a " << beyond.x << " b " << beyond.y;
    const float halfPi = 1.57079637f, pi = kPi;
    ExpectSame(pi, RunMath::AtanDifference(kInf, -kInf), "atan(inf) - atan(-inf)");
    ExpectSame(0.0f, RunMath::AtanDifference(kInf, kInf), "atan(inf) - atan(inf)");
    ExpectSame(-halfPi, RunMath::AtanDifference(0.0f, kInf), "atan(0) - atan(inf)");
    ExpectSame(kNaN, RunMath::AtanDifference(kNaN, 1.0f), "atan(nan) - atan(1)");
    ExpectSame(kNaN, RunMath::AtanDifference(1.0f, kNaN), "atan(1) - atan(nan)");
    ExpectSame(0.0f, RunMath::AtanDifference(2.0f, 2.0f), "atan(2) - atan(2)");
}

TEST(RunMath, ExponentialIsCorrectlyRoundedDownIntoTheSubnormals)
{
    Sweep s(4);
    std::vector<float> xs = {0.0f, -0.0f, kDenormMin, 1.0f, -1.0f, 88.72f, -87.33f, -103.0f, -100.0f};
    for (int i = 0; i < 100000; ++i) {
        xs.push_back(s.Uniform(-103.0, 88.7));
        xs.push_back(s.Magnitude(1e-30, 1.0));
    }
    const Worst w = Measure(xs, RunMath::Exp, ExpL);
    EXPECT_LE(w.ulps, kMaxUlps) << "at " << w.x;
}

TEST(RunMath, PowerAndHypotenuseAreCorrectlyRounded)
{
    Sweep s(5);
    Worst power, hyp;
    auto checkPower = [&power](float x, float y) {
        const long double r = std::pow(static_cast<long double>(x), static_cast<long double>(y));
        if (std::fabs(r) < 1e-44L || std::fabs(r) > FLT_MAX)
            return;  // over- and underflow are in the special-value table
        power.Take(UlpError(RunMath::Pow(x, y), r), x, y);
    };
    for (int i = 0; i < 100000; ++i) {
        checkPower(s.Magnitude(1e-6, 1e6, false), s.Uniform(-6.0, 6.0));
        checkPower(2.7182817f, s.Uniform(-100.0, 88.0));
        checkPower(s.Uniform(0.5, 2.0), s.Uniform(-120.0, 120.0));
    }
    for (int n = -40; n <= 40; ++n)  // negative bases to integer powers
        checkPower(-1.37f, static_cast<float>(n));
    for (int i = 0; i < 100000; ++i) {
        const float x = s.Magnitude(1e-40, 1e38), y = s.Magnitude(1e-40, 1e38);
        const long double r = std::sqrt(static_cast<long double>(x) * x + static_cast<long double>(y) * y);
        if (r <= FLT_MAX)
            hyp.Take(UlpError(RunMath::Hypot(x, y), r), x, y);
        const float u = s.Uniform(-100.0, 100.0), v = s.Uniform(-100.0, 100.0);
        hyp.Take(UlpError(RunMath::Hypot(u, v),
                          std::sqrt(static_cast<long double>(u) * u + static_cast<long double>(v) * v)),
                 u, v);
    }
    EXPECT_LE(power.ulps, kMaxUlps) << "at x " << power.x << " y " << power.y;
    EXPECT_LE(hyp.ulps, kMaxUlps) << "at x " << hyp.x << " y " << hyp.y;
}

float SineOf(float x)
{
    float sine = 1.0f, cosine = 1.0f;
    RunMath::SinCos(x, &sine, &cosine);
    return sine;
}

TEST(RunMath, SpecialValuesFollowTheCFunctions)
{
    const float halfPi = 1.57079637f, pi = kPi, quarterPi = 0.785398185f, threeQuarterPi = 2.35619450f;
    struct Case {
        const char* what;
        float expected, got;
    } cases[] = {
        {"sin(nan)", kNaN, RunMath::Sin(kNaN)},
        {"sin(inf)", kNaN, RunMath::Sin(kInf)},
        {"cos(-inf)", kNaN, RunMath::Cos(-kInf)},
        {"tan(inf)", kNaN, RunMath::Tan(kInf)},
        {"sin(-0)", -0.0f, RunMath::Sin(-0.0f)},
        {"tan(-0)", -0.0f, RunMath::Tan(-0.0f)},
        {"cos(-0)", 1.0f, RunMath::Cos(-0.0f)},
        {"sincos(-0)", -0.0f, SineOf(-0.0f)},
        {"sincos(inf)", kNaN, SineOf(kInf)},
        {"sin(-tiny)", -kDenormMin, RunMath::Sin(-kDenormMin)},
        {"atan(nan)", kNaN, RunMath::Atan(kNaN)},
        {"atan(inf)", halfPi, RunMath::Atan(kInf)},
        {"atan(-inf)", -halfPi, RunMath::Atan(-kInf)},
        {"atan(-0)", -0.0f, RunMath::Atan(-0.0f)},
        {"atan2(nan,1)", kNaN, RunMath::Atan2(kNaN, 1.0f)},
        {"atan2(1,nan)", kNaN, RunMath::Atan2(1.0f, kNaN)},
        {"atan2(0,0)", 0.0f, RunMath::Atan2(0.0f, 0.0f)},
        {"atan2(-0,0)", -0.0f, RunMath::Atan2(-0.0f, 0.0f)},
        {"atan2(0,-0)", pi, RunMath::Atan2(0.0f, -0.0f)},
        {"atan2(-0,-0)", -pi, RunMath::Atan2(-0.0f, -0.0f)},
        {"atan2(0,-1)", pi, RunMath::Atan2(0.0f, -1.0f)},
        {"atan2(-0,-1)", -pi, RunMath::Atan2(-0.0f, -1.0f)},
        {"atan2(1,0)", halfPi, RunMath::Atan2(1.0f, 0.0f)},
        {"atan2(-1,-0)", -halfPi, RunMath::Atan2(-1.0f, -0.0f)},
        {"atan2(inf,inf)", quarterPi, RunMath::Atan2(kInf, kInf)},
        {"atan2(-inf,-inf)", -threeQuarterPi, RunMath::Atan2(-kInf, -kInf)},
        {"atan2(inf,5)", halfPi, RunMath::Atan2(kInf, 5.0f)},
        {"atan2(5,-inf)", pi, RunMath::Atan2(5.0f, -kInf)},
        {"atan2(-5,inf)", -0.0f, RunMath::Atan2(-5.0f, kInf)},
        {"asin(nan)", kNaN, RunMath::Asin(kNaN)},
        {"asin(1.0000001)", kNaN, RunMath::Asin(1.0000001f)},
        {"asin(-inf)", kNaN, RunMath::Asin(-kInf)},
        {"asin(-1)", -halfPi, RunMath::Asin(-1.0f)},
        {"asin(-0)", -0.0f, RunMath::Asin(-0.0f)},
        {"exp(nan)", kNaN, RunMath::Exp(kNaN)},
        {"exp(inf)", kInf, RunMath::Exp(kInf)},
        {"exp(-inf)", 0.0f, RunMath::Exp(-kInf)},
        {"exp(89)", kInf, RunMath::Exp(89.0f)},
        {"exp(-104)", 0.0f, RunMath::Exp(-104.0f)},
        {"exp(-0)", 1.0f, RunMath::Exp(-0.0f)},
        {"pow(nan,0)", 1.0f, RunMath::Pow(kNaN, 0.0f)},
        {"pow(1,nan)", 1.0f, RunMath::Pow(1.0f, kNaN)},
        {"pow(nan,1)", kNaN, RunMath::Pow(kNaN, 1.0f)},
        {"pow(2,nan)", kNaN, RunMath::Pow(2.0f, kNaN)},
        {"pow(-0,3)", -0.0f, RunMath::Pow(-0.0f, 3.0f)},
        {"pow(-0,2)", 0.0f, RunMath::Pow(-0.0f, 2.0f)},
        {"pow(-0,-3)", -kInf, RunMath::Pow(-0.0f, -3.0f)},
        {"pow(0,-0.5)", kInf, RunMath::Pow(0.0f, -0.5f)},
        {"pow(-1,inf)", 1.0f, RunMath::Pow(-1.0f, kInf)},
        {"pow(0.5,-inf)", kInf, RunMath::Pow(0.5f, -kInf)},
        {"pow(2,-inf)", 0.0f, RunMath::Pow(2.0f, -kInf)},
        {"pow(0.5,inf)", 0.0f, RunMath::Pow(0.5f, kInf)},
        {"pow(-inf,3)", -kInf, RunMath::Pow(-kInf, 3.0f)},
        {"pow(-inf,-3)", -0.0f, RunMath::Pow(-kInf, -3.0f)},
        {"pow(-inf,2)", kInf, RunMath::Pow(-kInf, 2.0f)},
        {"pow(inf,-1)", 0.0f, RunMath::Pow(kInf, -1.0f)},
        {"pow(-2,0.5)", kNaN, RunMath::Pow(-2.0f, 0.5f)},
        {"pow(-2,3)", -8.0f, RunMath::Pow(-2.0f, 3.0f)},
        {"pow(-2,2^25)", kInf, RunMath::Pow(-2.0f, 0x1p25f)},
        {"pow(10,40)", kInf, RunMath::Pow(10.0f, 40.0f)},
        {"pow(-10,39)", -kInf, RunMath::Pow(-10.0f, 39.0f)},
        {"pow(10,-50)", 0.0f, RunMath::Pow(10.0f, -50.0f)},
        {"hypot(inf,nan)", kInf, RunMath::Hypot(kInf, kNaN)},
        {"hypot(nan,-inf)", kInf, RunMath::Hypot(kNaN, -kInf)},
        {"hypot(nan,1)", kNaN, RunMath::Hypot(kNaN, 1.0f)},
        {"hypot(-3,4)", 5.0f, RunMath::Hypot(-3.0f, 4.0f)},
        {"hypot(max,max)", kInf, RunMath::Hypot(FLT_MAX, FLT_MAX)},
        {"hypot(tiny,tiny)", 1.4e-45f, RunMath::Hypot(kDenormMin, kDenormMin)},
        {"hypot(3e-39,4e-39)", 5e-39f, RunMath::Hypot(3e-39f, 4e-39f)},
    };
    for (const Case& c : cases)
        ExpectSame(c.expected, c.got, c.what);
}

// The same bits in every build: values worked out to 100 digits and rounded to float, including
// arguments far beyond a million where the reduction uses the bits of 2/pi.
TEST(RunMath, GivesTheExactlyRoundedBitsInEveryBuild)
{
    struct Case {
        const char* what;
        float (*f)(float);
        float x;
        uint32_t bits;
    } cases[] = {
        {"sin", RunMath::Sin, 1.0f, 0x3f576aa4},     {"cos", RunMath::Cos, 1.0f, 0x3f0a5140},
        {"tan", RunMath::Tan, 1.0f, 0x3fc75923},     {"sin", RunMath::Sin, 0x1p20f, 0x3ea93666},
        {"sin", RunMath::Sin, 1e10f, 0xbef99a64},    {"cos", RunMath::Cos, -1e22f, 0x3f2dd6f7},
        {"sin", RunMath::Sin, FLT_MAX, 0xbf0599b3},  {"cos", RunMath::Cos, FLT_MAX, 0x3f5a5f96},
        {"tan", RunMath::Tan, 1e30f, 0x3fa5943b},    {"sin", RunMath::Sin, 0x1.2d97c8p+3f, 0xb2ccde2e},
        {"atan", RunMath::Atan, 0.3f, 0x3e9539d4},   {"atan", RunMath::Atan, -7.5f, 0xbfb81868},
        {"asin", RunMath::Asin, 0.999f, 0x3fc35650}, {"exp", RunMath::Exp, -10.5f, 0x37e6fe13},
        {"exp", RunMath::Exp, -95.0f, 0x00000f64},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bits, BitsOf(c.f(c.x))) << c.what << "(" << c.x << ") = " << c.f(c.x);
}

}  // namespace
