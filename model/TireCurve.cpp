// The tabulated Magic Formula curve. The nodes are worked out with our own double-precision arctangent,
// sine and cosine (plain +, -, *, /, sqrt in a fixed order): the C libraries' double functions differ in
// their last bits between builds, and one bit there can turn the float a lookup rounds to.
#include "TireCurve.h"

#include "RunMath.h"

#include <cmath>
#include <limits>

namespace {

const double kQuarterTurn = 0x1.921fb54442d18p+0;

// Beyond these the table's spacing no longer holds the cubic pieces within float rounding of the curve.
const float kMaxShape = 2.0f;
const float kMaxCurvature = 2.0f;

// Series coefficients, exact quotients the compiler folds to the nearest double: 1/(2k+1) for the
// arctangent, 1/((2k)(2k+1)) and 1/((2k-1)(2k)) for the nested sine and cosine series.
const double kAtanTerms[] = {1.0 / 1,  1.0 / 3,  1.0 / 5,  1.0 / 7,  1.0 / 9,  1.0 / 11, 1.0 / 13, 1.0 / 15,
                             1.0 / 17, 1.0 / 19, 1.0 / 21, 1.0 / 23, 1.0 / 25, 1.0 / 27, 1.0 / 29};
const double kSineSteps[] = {1.0 / (2 * 3),   1.0 / (4 * 5),   1.0 / (6 * 7),   1.0 / (8 * 9),
                             1.0 / (10 * 11), 1.0 / (12 * 13), 1.0 / (14 * 15), 1.0 / (16 * 17),
                             1.0 / (18 * 19), 1.0 / (20 * 21)};
const double kCosineSteps[] = {1.0 / (1 * 2),   1.0 / (3 * 4),   1.0 / (5 * 6),   1.0 / (7 * 8),
                               1.0 / (9 * 10),  1.0 / (11 * 12), 1.0 / (13 * 14), 1.0 / (15 * 16),
                               1.0 / (17 * 18), 1.0 / (19 * 20)};
const int kAtanTermCount = sizeof(kAtanTerms) / sizeof(kAtanTerms[0]);
const int kSineStepCount = sizeof(kSineSteps) / sizeof(kSineSteps[0]);

// Arctangent in double for the table: odd; above 1 through pi/2 - atan(1/x); two halvings,
// atan x = 2 atan(x / (1 + sqrt(1 + x^2))), bring the argument below tan(pi/16) ~ 0.2, where the
// series x - x^3/3 + x^5/5 ... gains a factor 0.04 a term.
double TableAtan(double x)
{
    if (x < 0.0)
        return -TableAtan(-x);
    if (x > 1.0)
        return kQuarterTurn - TableAtan(1.0 / x);
    for (int i = 0; i < 2; ++i)
        x = x / (1.0 + std::sqrt(1.0 + x * x));
    const double x2 = x * x;
    double sum = 0.0;
    for (int k = kAtanTermCount - 1; k >= 0; --k)
        sum = kAtanTerms[k] - x2 * sum;
    return 4.0 * x * sum;
}

// Sine and cosine in double for the table, for |a| up to a few radians: the series at a / 8, then three
// double-angle steps.
void TableSinCos(double a, double* sine, double* cosine)
{
    const double h = a * 0.125;
    const double h2 = h * h;
    double s = 0.0, c = 0.0;
    // sin h = h (1 - h^2/(2 3) (1 - h^2/(4 5) (...))), cos h = 1 - h^2/(1 2) (1 - h^2/(3 4) (...)).
    for (int k = kSineStepCount - 1; k >= 0; --k) {
        s = 1.0 - h2 * kSineSteps[k] * s;
        c = 1.0 - h2 * kCosineSteps[k] * c;
    }
    s *= h;
    for (int i = 0; i < 3; ++i) {
        const double s2 = 2.0 * s * c;
        c = c * c - s * s;
        s = s2;
    }
    *sine = s;
    *cosine = c;
}

}  // namespace

CTireCurve::CTireCurve()
    : m_B(std::numeric_limits<float>::quiet_NaN()),
      m_C(std::numeric_limits<float>::quiet_NaN()),
      m_D(std::numeric_limits<float>::quiet_NaN()),
      m_E(std::numeric_limits<float>::quiet_NaN()),
      m_Pieces()
{
}

void CTireCurve::Build(float b, float c, float d, float e)
{
    if (b == m_B && c == m_C && d == m_D && e == m_E)
        return;  // already tabulated for them
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m_B = m_C = m_D = m_E = nan;
    const bool tabulable = std::isfinite(b) && b > 0.0f && std::fabs(c) <= kMaxShape &&
                           std::fabs(e) <= kMaxCurvature && std::isfinite(d);
    if (!tabulable)
        return;
    double value0, slope0;
    Exact(NodeU(0), c, d, e, &value0, &slope0);
    for (int i = 0; i < kIntervals; ++i) {
        double value1, slope1;
        Exact(NodeU(i + 1), c, d, e, &value1, &slope1);
        // The piece's length in u: 1 / kPiecesPerZone below 1, 2^(k-1) / kPiecesPerZone in zone k >= 1.
        const int zone = i / kPiecesPerZone;
        const double piece = (zone == 0 ? 1.0 : std::ldexp(1.0, zone - 1)) * (1.0 / kPiecesPerZone);
        const double s0 = slope0 * piece;
        const double s1 = slope1 * piece;
        const double rise = value1 - value0;
        Piece& p = m_Pieces[i];
        p.value = value0;
        p.s0 = s0;
        p.t2 = 3.0 * rise - 2.0 * s0 - s1;
        p.t3 = s0 + s1 - 2.0 * rise;
        value0 = value1;
        slope0 = slope1;
    }
    m_B = b;
    m_C = c;
    m_D = d;
    m_E = e;
}

double CTireCurve::NodeU(int i)
{
    const int zone = i / kPiecesPerZone;
    const double along = static_cast<double>(i % kPiecesPerZone) / kPiecesPerZone;
    return zone == 0 ? along : std::ldexp(1.0 + along, zone - 1);
}

float CTireCurve::Formula(float x, float b, float c, float d, float e)
{
    return d * RunMath::Sin(c * RunMath::Atan(b * x * (1.0f - e) + e * RunMath::Atan(b * x)));
}

void CTireCurve::Exact(double u, double c, double d, double e, double* value, double* slope)
{
    // F = D sin(theta), theta = C atan(z), z = u (1 - E) + E atan(u).
    const double z = u * (1.0 - e) + e * TableAtan(u);
    const double dz = (1.0 - e) + e / (1.0 + u * u);
    double sine, cosine;
    TableSinCos(c * TableAtan(z), &sine, &cosine);
    *value = d * sine;
    *slope = d * cosine * c * dz / (1.0 + z * z);
}
