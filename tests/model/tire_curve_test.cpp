// The tabulated force curve against the formula worked out in long double: within float rounding plus
// 2^-26 of the peak factor over the whole table for the catalogue's curves and the edges of the parameter
// ranges; the formula itself outside the table and for parameters it was not built for.
#include "TireCurve.h"
#include "Tires.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Curve {
    float b, c, d, e;
};

long double ExactCurve(const Curve& k, double x)
{
    const long double u = static_cast<long double>(k.b) * x;
    const long double inner = u * (1.0L - k.e) + k.e * std::atan(u);
    return k.d * std::sin(k.c * std::atan(inner));
}

// The largest normalised slip the table covers for stiffness b.
double TableEnd(float b)
{
    return CTireCurve::kEnd / b;
}

// Half a float ulp of the exact value (the rounding every float result carries) plus 2^-26 of |D|.
void ExpectWithinFloatRounding(const CTireCurve& table, const Curve& k, double x)
{
    const float got = table.Value(static_cast<float>(x), k.b, k.c, k.d, k.e);
    const long double exact = ExactCurve(k, static_cast<float>(x));
    const float rounded = static_cast<float>(exact);
    const long double halfUlp = rounded == 0.0f ? 0.0L : std::ldexp(1.0L, std::ilogb(rounded) - 24);
    const long double allowed = halfUlp + std::ldexp(std::fabs(k.d), -26);
    ASSERT_LE(std::fabs(got - exact), allowed)
        << "B " << k.b << " C " << k.c << " D " << k.d << " E " << k.e << " x " << x;
}

// Points everywhere between the nodes of every zone of the table: [0, 1) and each octave of u = B x.
void SweepTable(const Curve& k, int pointsPerZone)
{
    CTireCurve table;
    table.Build(k.b, k.c, k.d, k.e);
    for (double zoneEnd = 1.0; zoneEnd <= CTireCurve::kEnd; zoneEnd *= 2.0) {
        const double start = zoneEnd == 1.0 ? 0.0 : zoneEnd / 2.0 / k.b;
        const double end = zoneEnd / k.b;
        // An irrational fraction of the zone as the step.
        const double step = (end - start) / (pointsPerZone + 0.41421356);
        for (double x = start; x < end; x += step)
            ExpectWithinFloatRounding(table, k, x);
    }
}

}  // namespace

TEST(TireCurveTable, MatchesTheExactCurveForTheCatalogueFamilies)
{
    const Curve families[] = {
        {0.5f, 1.4f, 1.0f, -1.4f}, {0.3f, 1.3f, 1.0f, -1.0f}, {0.3f, 1.5f, 1.0f, -1.4f},
        {0.35f, 1.6f, 1.0f, -1.2f}, {0.35f, 1.6f, 0.62f, -1.2f},
    };
    for (const Curve& k : families)
        SweepTable(k, 20000);
}

TEST(TireCurveTable, MatchesTheExactCurveAtTheEdgesOfTheParameterRanges)
{
    // E > 1 turns the inner value negative, E = 2 and C = 2 bend the curve hardest near the origin, and
    // E just above 1 turns it round far out.
    const float stiffness[] = {0.01f, 0.7f, 2.0f};
    const float shapes[] = {0.01f, 0.5f, 1.0f, 1.7f, 2.0f};
    const float curvatures[] = {-2.0f, -0.6f, 0.0f, 1.0f, 1.01f, 1.3f, 2.0f};
    const float peaks[] = {1.0f, 0.003f, 4500.0f};
    for (float b : stiffness)
        for (float c : shapes)
            for (float e : curvatures)
                SweepTable({b, c, peaks[(b > 1.0f) + (c > 1.0f)], e}, 1500);
}

TEST(TireCurveTable, NegativeEndAndNonNumberSlipsTakeTheFormula)
{
    const Curve k = {0.35f, 1.6f, 1.0f, -1.2f};
    CTireCurve table;
    table.Build(k.b, k.c, k.d, k.e);
    const float end = static_cast<float>(TableEnd(k.b));
    const float slips[] = {-0.5f, -0.0f, end, end * 1.5f, 1.0e30f,
                           std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float x : slips) {
        const float got = table.Value(x, k.b, k.c, k.d, k.e);
        const float formula = CTireCurve::Formula(x, k.b, k.c, k.d, k.e);
        if (std::isnan(formula))
            EXPECT_TRUE(std::isnan(got)) << x;
        else
            EXPECT_EQ(formula, got) << x;
    }
    // Just inside the end, and at the origin, the table answers.
    ExpectWithinFloatRounding(table, k, std::nextafter(end, 0.0f));
    EXPECT_EQ(0.0f, table.Value(0.0f, k.b, k.c, k.d, k.e));
}

TEST(TireCurveTable, ParametersItWasNotBuiltForTakeTheFormula)
{
    struct Case {
        const char* what;
        Curve built;  // the table's parameters
        Curve asked;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"other stiffness", {0.5f, 1.4f, 1.0f, -1.4f}, {0.3f, 1.4f, 1.0f, -1.4f}},
        {"other shape", {0.5f, 1.4f, 1.0f, -1.4f}, {0.5f, 1.5f, 1.0f, -1.4f}},
        {"other peak factor", {0.5f, 1.4f, 1.0f, -1.4f}, {0.5f, 1.4f, 0.9f, -1.4f}},
        {"other curvature", {0.5f, 1.4f, 1.0f, -1.4f}, {0.5f, 1.4f, 1.0f, -1.0f}},
        // Not tabulated at all: the spacing does not hold such curves, or there is nothing to tabulate.
        {"shape past 2", {0.5f, 2.5f, 1.0f, -1.4f}, {0.5f, 2.5f, 1.0f, -1.4f}},
        {"curvature past -2", {0.5f, 1.4f, 1.0f, -3.0f}, {0.5f, 1.4f, 1.0f, -3.0f}},
        {"no stiffness", {0.0f, 1.4f, 1.0f, -1.4f}, {0.0f, 1.4f, 1.0f, -1.4f}},
        {"negative stiffness", {-0.5f, 1.4f, 1.0f, -1.4f}, {-0.5f, 1.4f, 1.0f, -1.4f}},
        {"infinite stiffness", {inf, 1.4f, 1.0f, -1.4f}, {inf, 1.4f, 1.0f, -1.4f}},
        {"infinite peak factor", {0.5f, 1.4f, inf, -1.4f}, {0.5f, 1.4f, inf, -1.4f}},
        {"NaN shape", {0.5f, nan, 1.0f, -1.4f}, {0.5f, nan, 1.0f, -1.4f}},
    };
    for (const Case& c : cases) {
        CTireCurve table;
        table.Build(c.built.b, c.built.c, c.built.d, c.built.e);
        for (float x = 0.05f; x < 12.0f; x += 0.37f) {
            const Curve& k = c.asked;
            const float formula = CTireCurve::Formula(x, k.b, k.c, k.d, k.e);
            const float got = table.Value(x, k.b, k.c, k.d, k.e);
            if (std::isnan(formula))
                ASSERT_TRUE(std::isnan(got)) << c.what << " " << x;
            else
                ASSERT_EQ(formula, got) << c.what << " " << x;
        }
    }
}

TEST(TireCurveTable, TheTireNeverUsesATableBuiltForOtherParameters)
{
    // The assignment takes the parameters only; the target's table, built for other ones, must not
    // shape its forces.
    CTire source;
    source.BuildForceCurve();
    CTire target;
    target.m_Stiffness = 0.35f;
    target.m_Shape = 1.6f;
    target.m_Curvature = -1.2f;
    target.BuildForceCurve();
    target = source;
    CTire copy(source);  // a copy carries the table along with the parameters it was built for
    for (CTire* tire : {&source, &target, &copy}) {
        tire->m_IForce.z = 800.0f;
        tire->m_SlipAng = 9.0f;
        tire->m_SlipRatio = 2.0f;
        tire->CalcForces();
    }
    EXPECT_EQ(source.m_OForce.y, copy.m_OForce.y);
    EXPECT_NEAR(source.m_OForce.y, target.m_OForce.y, 1e-5f * std::fabs(source.m_OForce.y));
    EXPECT_NEAR(source.m_OForce.x, target.m_OForce.x, 1e-5f * std::fabs(source.m_OForce.x));
}
