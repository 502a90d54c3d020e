// The shock absorber: its force curves, check and text block.
#include "Damper.h"

#include "shell/Assert.h"
#include "ComponentCheck.h"
#include "ComponentText.h"

#include <cfloat>

namespace {

// The knee force moves toward this share of the reference force as the slope goes to 100 %.
const float kKneeForceShare = 0.75f;
const float kPercent = 0.01f;
// Coefficients are kept in [kMinCoefficient, FLT_MAX], so that v / k stays finite for any velocity
// below about 1e18 in/s.
const float kMinCoefficient = 1e-20f;

struct Ranges {
    float lo, hi;
};
const Ranges kForceRange = {1.0f, 600.0f};     // lb
const Ranges kVelocityRange = {0.1f, 100.0f};  // in/s
const Ranges kSlopeRange = {1.0f, 200.0f};     // %

// One direction of the damper: low and high branch coefficients and the knee force (>= 0).
struct Curve {
    float low, high, knee;
};

// A branch coefficient from its raw value: not a positive number means no branch; an overflow
// (a branch with no give at all) is kept as the largest float.
float BranchCoefficient(float k)
{
    if (!(k > 0.0f))
        return 0.0f;
    if (k < kMinCoefficient)
        return kMinCoefficient;
    return k > FLT_MAX ? FLT_MAX : k;
}

Curve BuildOneCurve(float force, float velocity, float slope)
{
    Curve curve = {0.0f, 0.0f, 0.0f};
    if (!std::isfinite(force) || !std::isfinite(velocity) || !std::isfinite(slope))
        return curve;
    if (!(force > 0.0f) || !(velocity > 0.0f))
        return curve;
    if (velocity <= kDamperKneeVelocity) {
        // One square-root curve through the reference point: v = k x F^2.
        curve.low = BranchCoefficient(velocity / (force * force));
    } else {
        // Square-root force at the knee of a single curve through (V, F): F x sqrt(0.5 / V).
        const float f0 = std::sqrt(kDamperKneeVelocity / (velocity / (force * force * 4.0f) * 4.0f));
        const float knee = f0 + (kKneeForceShare * force - f0) * slope * kPercent;
        curve.low = BranchCoefficient(kDamperKneeVelocity / (knee * knee));
        const float rise = force - knee;
        curve.high = BranchCoefficient((velocity - kDamperKneeVelocity) / (rise * rise));
    }
    curve.knee = curve.low > 0.0f ? std::sqrt(kDamperKneeVelocity / curve.low) : 0.0f;
    return curve;
}

}  // namespace

CDamper::CDamper()
    : m_BumpForce(120.0f),
      m_BumpVelocity(25.0f),
      m_BumpSlope(50.0f),
      m_ReboundForce(120.0f),
      m_ReboundVelocity(25.0f),
      m_ReboundSlope(50.0f),
      m_Kb1(0.0f),
      m_Kb2(0.0f),
      m_Fb(0.0f),
      m_Kr1(0.0f),
      m_Kr2(0.0f),
      m_Fr(0.0f),
      m_PerKb1(0.0),
      m_PerKb2(0.0),
      m_PerKr1(0.0),
      m_PerKr2(0.0),
      m_Compression(0.0f),
      m_PrevCompression(0.0f),
      m_CompRate(0.0f),
      m_Force(0.0f)
{
    BuildCurve();
}

CDamper::CDamper(const CDamper& other) : CDamper()
{
    *this = other;
    BuildCurve();
}

CDamper& CDamper::operator=(const CDamper& other)
{
    m_BumpForce = other.m_BumpForce;
    m_BumpVelocity = other.m_BumpVelocity;
    m_BumpSlope = other.m_BumpSlope;
    m_ReboundForce = other.m_ReboundForce;
    m_ReboundVelocity = other.m_ReboundVelocity;
    m_ReboundSlope = other.m_ReboundSlope;
    return *this;
}

BOOL CDamper::Validate(short* code, int* field) const
{
    FAIL_IF(!code);
    const struct {
        float value;
        Ranges range;
    } checks[] = {
        {m_BumpForce, kForceRange},    {m_BumpVelocity, kVelocityRange},    {m_BumpSlope, kSlopeRange},
        {m_ReboundForce, kForceRange}, {m_ReboundVelocity, kVelocityRange}, {m_ReboundSlope, kSlopeRange},
    };
    for (int i = 0; i < static_cast<int>(sizeof checks / sizeof checks[0]); ++i)
        if (!IsInRange(checks[i].value, checks[i].range.lo, checks[i].range.hi))
            return FailCheck(code, kErrorSuspensionPart, field, i);
    return TRUE;
}

void CDamper::BuildCurve()
{
    const Curve bump = BuildOneCurve(m_BumpForce, m_BumpVelocity, m_BumpSlope);
    m_Kb1 = bump.low;
    m_Kb2 = bump.high;
    m_Fb = bump.knee;
    const Curve rebound = BuildOneCurve(m_ReboundForce, m_ReboundVelocity, m_ReboundSlope);
    m_Kr1 = rebound.low;
    m_Kr2 = rebound.high;
    m_Fr = -rebound.knee;
    m_PerKb1 = Reciprocal(m_Kb1);
    m_PerKb2 = Reciprocal(m_Kb2);
    m_PerKr1 = Reciprocal(m_Kr1);
    m_PerKr2 = Reciprocal(m_Kr2);
}

void CDamper::Write(FILE* file) const
{
    FAIL_IF(!file);
    WriteFloatLine(m_BumpForce, file);
    WriteFloatLine(m_BumpVelocity, file);
    WriteFloatLine(m_BumpSlope, file);
    WriteFloatLine(m_ReboundForce, file);
    WriteFloatLine(m_ReboundVelocity, file);
    WriteFloatLine(m_ReboundSlope, file);
}

void CDamper::Read(FILE* file)
{
    FAIL_IF(!file);
    m_BumpForce = ReadFloatLine(file);
    m_BumpVelocity = ReadFloatLine(file);
    m_BumpSlope = ReadFloatLine(file);
    m_ReboundForce = ReadFloatLine(file);
    m_ReboundVelocity = ReadFloatLine(file);
    m_ReboundSlope = ReadFloatLine(file);
}
