// The tire model: slip kinematics, combined-slip Magic Formula forces, rolling resistance, the sampled
// force curve with its peak, and the tire's text block.
#include "Tires.h"

#include "ComponentCheck.h"
#include "ComponentText.h"
#include "FiniteMark.h"
#include "Reciprocal.h"
#include "Units.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "RunMath.h"

#include <cmath>
#include <limits>

namespace {

const ErrorCode kErrorTireData = 51;

const float kTireRadToDeg = 180.0f / kPi;

// Below this contact-patch speed (ft/s) the wheel counts as standing: no slip angle.
const float kMinSpeed = 0.000001f;
// A tire carrying no more than this load (lb) is unloaded.
const float kMinLoad = 0.01f;
// The slide ratio of a tire that has nothing to grip with.
const float kNoGripSlide = 1000.0f;

// The sampled force curve: 400 points 0.05 apart in normalised slip.
const int kCurvePoints = 400;
const float kCurveStep = 0.05f;

// Peak-slip sweeps: 0.1, 0.2, ... below 45 (deg or %), at a 500 lb load.
const float kSweepStep = 0.1f;
const float kSweepEnd = 45.0f;
const float kSweepLoad = 500.0f;

// Rolling resistance: coefficient = 0.005 + width / pressure x (1/53 + v^2 / 240000), v in mph,
// ramped in from standstill to 2 mph.
const float kRollBase = 0.005f;
const float kRollPressureTerm = 0.018867925f;     // 1/53
const float kRollSpeedTerm = 0.0000041666667f;    // 1/240000, per mph^2
const float kMphPerInchPerSecond = 0.056818184f;  // 1/17.6
const float kRollRampPerMph = 0.5f;

// Sidewall height from section width (mm) times aspect ratio (%): 1 / 100 / 25.4.
const float kSidewallInchesPerMmPercent = 0.0003937008f;

struct ParameterRange {
    float min;
    float max;
};

// The parameters in text-block order; the first kRangedCount have the ranges below.
float CTire::*const kParameters[CTire::kParameterCount] = {
    &CTire::m_LatPeak,      &CTire::m_LonPeak,   &CTire::m_LatSlope,   &CTire::m_LonSlope,
    &CTire::m_Shape,        &CTire::m_Stiffness, &CTire::m_Curvature,  &CTire::m_CamberSlope,
    &CTire::m_SpringRate,   &CTire::m_Diameter,  &CTire::m_Width,      &CTire::m_StaticToe,
    &CTire::m_StaticCamber, &CTire::m_Pressure,  &CTire::m_PeakFactor, &CTire::m_GrowthPerRpm,
};

const ParameterRange kRanges[CTire::kParameterCount] = {
    {0.5f, 6.0f},  {0.5f, 6.0f},      {1.0f, 500.0f}, {1.0f, 500.0f}, {0.01f, 2.0f}, {0.01f, 2.0f}, {-2.0f, 2.0f},
    {0.5f, 10.0f}, {50.0f, 10000.0f}, {12.0f, 40.0f}, {5.0f, 30.0f},  {0.0f, 6.0f},  {-6.0f, 6.0f}, {1.0f, 35.0f},
    {0.5f, 1.5f},  {0.0f, 1.0f},
};

// The rolling resistance's width over pressure; 0 without a pressure (only the base coefficient is left).
float WidthPerPressure(float width, float pressure)
{
    const float perPressure = width / pressure;
    return std::isfinite(perPressure) ? perPressure : 0.0f;
}

}  // namespace

CTire::CTire()
    : m_LatPeak(1.0f),
      m_LonPeak(1.35f),
      m_LatSlope(300.0f),
      m_LonSlope(400.0f),
      m_Shape(1.4f),
      m_Stiffness(0.5f),
      m_Curvature(-1.4f),
      m_CamberSlope(2.5f),
      m_SpringRate(1000.0f),
      m_Diameter(27.0f),
      m_Width(6.0f),
      m_StaticToe(0.0f),
      m_StaticCamber(0.0f),
      m_Pressure(22.0f),
      m_PeakFactor(1.0f),
      m_GrowthPerRpm(0.5f),
      m_SteerAng(0.0f),
      m_AngVel(0.0f),
      m_Vel(),
      m_IForce(),
      m_OForce(),
      m_SlipAng(0.0f),
      m_SlipRatio(0.0f),
      m_Slide(0.0f),
      m_NormSlipA(0.0f),
      m_NormSlipR(0.0f),
      m_PercentLon(0.0f),
      m_PercentLat(0.0f),
      m_Sx(0.0f),
      m_Sy(0.0f),
      m_PeakNormSlip(0.0f),
      m_PerPeakNormSlip(0.0),
      m_Speed(0.0f),
      m_PerSpeed(0.0),
      m_RollWidth(std::numeric_limits<float>::quiet_NaN()),
      m_RollPressure(std::numeric_limits<float>::quiet_NaN()),
      m_RollPerPressure(0.0f),
      m_HeadingKept(std::numeric_limits<float>::quiet_NaN()),
      m_HeadingSine(0.0f),
      m_HeadingCosine(1.0f)
{
}

CTire& CTire::operator=(const CTire& other)
{
    if (this != &other)
        for (float CTire::*parameter : kParameters)
            this->*parameter = other.*parameter;
    return *this;
}

BOOL CTire::Validate(short* code, int* field) const
{
    FAIL_IF(!code);
    for (int i = 0; i < kParameterCount; ++i)
        if (!IsInRange(this->*kParameters[i], kRanges[i].min, kRanges[i].max))
            return FailCheck(code, kErrorTireData, field, i);
    return TRUE;
}

void CTire::Write(FILE* file) const
{
    FAIL_IF(!file);
    for (float CTire::*parameter : kParameters)
        WriteFloatLine(this->*parameter, file);
}

// A value that is not a finite number is refused with 83 like every component's: an infinite diameter
// would otherwise reach the static ride.
void CTire::Read(FILE* file)
{
    FAIL_IF(!file);
    for (float CTire::*parameter : kParameters)
        this->*parameter = ReadFloatLine(file);
}

void CTire::UpdateSlip()
{
    const float vx = m_Vel.x;
    const float vy = m_Vel.y;
    const float speed = std::sqrt(vx * vx + vy * vy);
    float heading = (m_SteerAng + m_StaticToe) * kDegreesToRadians;
    if (!std::isfinite(heading))
        heading = 0.0f;  // a corrupt steer or toe angle counts as straight ahead
    // Surface speed of the tread, ft/s: radius (in) x spin / 12.
    const float surface = DivideBy(m_Diameter * 0.5f * m_AngVel, kFeetPerInchDouble);

    m_Speed = speed;
    if (speed < kMinSpeed) {
        // Standing: the "ratio" is the surface speed itself.
        m_Sx = surface;
        m_Sy = 0.0f;
        m_PerSpeed = 0.0;
    } else {
        float sine, cosine;
        GetHeadingSinCos(heading, &sine, &cosine);
        const double perSpeed = Reciprocal(speed);
        m_PerSpeed = perSpeed;
        const float forward = vy * sine + vx * cosine;
        m_Sx = DivideBy(surface - forward, perSpeed);
        // Sine of the slip angle, sin(heading - direction of travel) = (sin h vx - cos h vy) / speed; the
        // products of floats are exact in double.
        const double across = static_cast<double>(sine) * vx - static_cast<double>(cosine) * vy;
        m_Sy = static_cast<float>(across * perSpeed);
    }
    m_SlipRatio = m_Sx * 100.0f;
    // The sine of the slip angle, scaled as if it were radians.
    m_SlipAng = m_Sy * kTireRadToDeg;
}

void CTire::CalcForces()
{
    const float load = m_IForce.z;
    if (!(load > kMinLoad)) {
        m_Slide = kNoGripSlide;
        m_OForce.x = m_OForce.y = m_OForce.z = 0.0f;
        return;
    }

    // Force scales, lb: load times the peak friction coefficients.
    const float latScale = load * m_LatPeak;
    const float lonScale = load * m_LonPeak;

    // Normalised slips: the force the slope would give, over the force scale. A direction whose force
    // scale is 0 has no grip and so no normalised slip. Here and for the shares below plain float
    // quotients: a float division is as short as widening to double and multiplying by a reciprocal, and
    // the load arrives just before the tire runs, so a reciprocal of the scales saves nothing.
    float a = 0.0f;
    float c = 0.0f;
    float r = 0.0f;
    if (latScale != 0.0f) {
        a = m_SlipAng * m_LatSlope / latScale;
        c = m_StaticCamber * m_CamberSlope / latScale;
    }
    if (lonScale != 0.0f)
        r = m_SlipRatio * m_LonSlope / lonScale;
    m_NormSlipA = a + c;
    m_NormSlipR = r;

    // Combined slip: camber and slip-angle terms enter squared separately.
    const float g = std::sqrt(r * r + c * c + a * a);
    if (g > 0.0f) {
        m_PercentLat = (a + c) / g;
        m_PercentLon = r / g;
    } else {
        m_PercentLat = 0.0f;
        m_PercentLon = 0.0f;
    }

    m_Slide = m_PeakNormSlip > 0.0f ? DivideBy(g, m_PerPeakNormSlip) : kNoGripSlide;
    const float f = m_Curve.Value(g, m_Stiffness, m_Shape, m_PeakFactor, m_Curvature);
    m_OForce.x = lonScale * f * m_PercentLon;
    m_OForce.y = latScale * f * m_PercentLat;
    m_OForce.z = 0.0f;

    const FiniteMarkBits marks = FiniteMark(m_OForce.x) | FiniteMark(m_OForce.y) | FiniteMark(m_Slide) |
                                 FiniteMark(m_NormSlipA) | FiniteMark(m_NormSlipR);
    if (!AreFinite(marks))
        ClearForce();
}

void CTire::ClearForce()
{
    m_NormSlipA = m_NormSlipR = 0.0f;
    m_PercentLat = m_PercentLon = 0.0f;
    m_Slide = kNoGripSlide;
    m_OForce.x = m_OForce.y = m_OForce.z = 0.0f;
}

float CTire::GetRollingResistance() const
{
    // Road speed, mph: radius (in) x spin (rad/s) gives in/s.
    const float mph = m_Diameter * 0.5f * m_AngVel * kMphPerInchPerSecond;
    const bool kept = m_Width == m_RollWidth && m_Pressure == m_RollPressure;
    const float perPressure = kept ? m_RollPerPressure : WidthPerPressure(m_Width, m_Pressure);
    const float coefficient = kRollBase + perPressure * (kRollPressureTerm + mph * mph * kRollSpeedTerm);
    const float load = m_IForce.z > 0.0f ? m_IForce.z : 0.0f;
    const float ramp = mph * kRollRampPerMph < 1.0f ? mph * kRollRampPerMph : 1.0f;
    const float force = coefficient * load * ramp;
    return std::isfinite(force) ? force : 0.0f;
}

void CTire::BuildForceCurve()
{
    float best = 0.0f;
    float bestSlip = 0.0f;
    for (int i = 0; i < kCurvePoints; ++i) {
        const float x = static_cast<float>(i) * kCurveStep;
        const float value = CTireCurve::Formula(x, m_Stiffness, m_Shape, m_PeakFactor, m_Curvature);
        if (value > best) {
            best = value;
            bestSlip = x;
        }
    }
    m_PeakNormSlip = bestSlip;
    m_PerPeakNormSlip = bestSlip > 0.0f ? Reciprocal(bestSlip) : 0.0;
    m_Curve.Build(m_Stiffness, m_Shape, m_PeakFactor, m_Curvature);
    m_RollWidth = m_Width;
    m_RollPressure = m_Pressure;
    m_RollPerPressure = WidthPerPressure(m_Width, m_Pressure);
    m_Sx = 0.0f;
    m_Sy = 0.0f;
}

float CTire::SweepForPeak(float CTire::*swept, float CTire::*held, float CVector3::*component)
{
    BuildForceCurve();
    this->*held = 0.0f;
    m_IForce.z = kSweepLoad;
    float best = 0.0f;
    float bestValue = 0.0f;
    // The swept value accumulates in single precision: 0.1 added at each step.
    for (float value = kSweepStep; value < kSweepEnd; value += kSweepStep) {
        this->*swept = value;
        CalcForces();
        if (m_OForce.*component > best) {
            best = m_OForce.*component;
            bestValue = value;
        }
    }
    return bestValue;
}

float CTire::GetPeakSlipAngle() { return SweepForPeak(&CTire::m_SlipAng, &CTire::m_SlipRatio, &CVector3::y); }

float CTire::GetPeakSlipRatio() { return SweepForPeak(&CTire::m_SlipRatio, &CTire::m_SlipAng, &CVector3::x); }

float CalcTireDiameter(float sectionWidth, float aspectRatio, float rimDiameter)
{
    // Twice the sidewall height plus the rim.
    return (sectionWidth * aspectRatio * kSidewallInchesPerMmPercent + rimDiameter * 0.5f) * 2.0f;
}
