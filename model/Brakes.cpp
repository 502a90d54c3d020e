// Disk brakes and the brake system: derived disk values, check and text blocks.
#include "Brakes.h"

#include "shell/Assert.h"
#include "ComponentCheck.h"
#include "ComponentText.h"
#include "Units.h"

namespace {

// Single-precision constants as the brake values have always been computed.
const float kSqInchToSqFoot = 0.0069444445f;  // 1/144
const float kDiskDensity = 172.8f;            // lb per cubic foot
const float kPadFaces = 2.0f;                 // both sides of the disk
const float kCapacityShare = 0.25f;           // one of four brakes

struct BrakeRange {
    float lo, hi;
};
// The tire page's limits of the disk and pad, in the order of the brake's values.
const BrakeRange kBrakeRanges[] = {
    {5.0f, 15.0f},   // disk diameter, in
    {0.25f, 2.0f},   // disk thickness, in
    {2.5f, 20.0f},   // pad area, sq in
    {0.2f, 0.7f},    // friction coefficient
};
const BrakeRange kBiasRange = {0.2f, 0.8f};  // share of the pressure to each front brake
// Line pressure at full pedal: from an unboosted pedal's 100 psi to what brake lines are built for.
const BrakeRange kPedalGainRange = {100.0f * kSqInchPerSqFoot, 10000.0f * kSqInchPerSqFoot};  // lb/sq ft

}  // namespace

CBrake::CBrake()
    : m_Diameter(10.0f),
      m_Thickness(0.98f),
      m_PadArea(3.2f),
      m_Friction(0.3f),
      m_Mass(0.0f),
      m_TorqueFactor(0.0f),
      m_Radius(0.0f),
      m_Inertia(0.0f),
      m_Pressure(0.0f),
      m_Tq(0.0f)
{
    Init();
}

CBrake::CBrake(const CBrake& other) : CBrake()
{
    *this = other;
    Init();
}

CBrake& CBrake::operator=(const CBrake& other)
{
    m_Diameter = other.m_Diameter;
    m_Thickness = other.m_Thickness;
    m_PadArea = other.m_PadArea;
    m_Friction = other.m_Friction;
    return *this;
}

BOOL CBrake::Validate(short* code, int* field) const
{
    FAIL_IF(!code);
    const float values[] = {m_Diameter, m_Thickness, m_PadArea, m_Friction};
    for (int i = 0; i < 4; ++i)
        if (!IsInRange(values[i], kBrakeRanges[i].lo, kBrakeRanges[i].hi))
            return FailCheck(code, kErrorSuspensionPart, field, i);
    return TRUE;
}

void CBrake::Init()
{
    m_Radius = m_Diameter * kFeetPerInch * 0.5f;
    // Friction force per unit pressure on both pad faces, acting at the disk radius.
    m_TorqueFactor = m_Radius * (m_PadArea * kSqInchToSqFoot * m_Friction) * kPadFaces;
    // The disk as a solid cylinder: volume x density / g.
    m_Mass = m_Radius * m_Radius * (m_Thickness * kFeetPerInch) * kPi * kDiskDensity / kGravity;
    m_Inertia = m_Mass * m_Radius * m_Radius * 0.5f;
}

float CBrake::GetCapacity(float pedalGain) const
{
    if (!(m_Radius > 0.0f))
        return 0.0f;
    return pedalGain * kCapacityShare * m_TorqueFactor / m_Radius;
}

void CBrake::Write(FILE* file) const
{
    FAIL_IF(!file);
    WriteFloatLine(m_Diameter, file);
    WriteFloatLine(m_Thickness, file);
    WriteFloatLine(m_PadArea, file);
    WriteFloatLine(m_Friction, file);
}

void CBrake::Read(FILE* file)
{
    FAIL_IF(!file);
    m_Diameter = ReadFloatLine(file);
    m_Thickness = ReadFloatLine(file);
    m_PadArea = ReadFloatLine(file);
    m_Friction = ReadFloatLine(file);
}

CBrakeSystem::CBrakeSystem() : m_Bias(0.6f), m_PedalGain(626550.0f) {}

BOOL CBrakeSystem::Validate(short* code, int* field) const
{
    FAIL_IF(!code);
    if (!IsInRange(m_Bias, kBiasRange.lo, kBiasRange.hi))
        return FailCheck(code, kErrorSuspensionPart, field, 0);
    if (!IsInRange(m_PedalGain, kPedalGainRange.lo, kPedalGainRange.hi))
        return FailCheck(code, kErrorSuspensionPart, field, 1);
    return TRUE;
}

void CBrakeSystem::Write(FILE* file) const
{
    FAIL_IF(!file);
    WriteFloatLine(m_Bias, file);
    WriteFloatLine(m_PedalGain, file);
}

void CBrakeSystem::Read(FILE* file)
{
    FAIL_IF(!file);
    m_Bias = ReadFloatLine(file);
    m_PedalGain = ReadFloatLine(file);
}
