// The road spring: rate formulas, force with bump stop, check and text block.
#include "Spring.h"

#include "shell/Assert.h"
#include "ComponentCheck.h"
#include "ComponentText.h"

#include <cmath>

namespace {

// Material constants of spring steel folded into each formula (single precision, as the rates have
// always been computed).
const float kCoilConstant = 11385032.0f;    // shear modulus G, psi
const float kTorsionConstant = 1178000.0f;  // pi G / 32, psi
const float kLeafConstant = 29876646.0f;    // E for a multi-leaf spring, psi

const float kMinRate = 1.0f;     // lb/in
const float kMaxRate = 4000.0f;  // lb/in

float FiniteOrZero(float rate) { return std::isfinite(rate) ? rate : 0.0f; }

}  // namespace

// Coil spring rate = d^4 x G / (8 x N x (d/2 + D)^3), lb/in.
float CalcCoilSpringRate(float wireWidth, float coilDiameter, float coils)
{
    const float meanDiameter = wireWidth * 0.5f + coilDiameter;
    const float cube = meanDiameter * meanDiameter * meanDiameter;
    if (!(coils > 0.0f) || !(cube > 0.0f) || !(wireWidth > 0.0f))
        return 0.0f;
    const float d4 = wireWidth * wireWidth * wireWidth * wireWidth;
    return FiniteOrZero(d4 * kCoilConstant / (8.0f * coils * cube));
}

// Torsion bar rate at the end of its arm = (D^4 - d^4) x pi G / 32 / (L x R^2), lb/in. A tube
// whose bore is not smaller than the bar has no material: 0, not a rate that pushes back the wrong way.
float CalcTorsionBarRate(float innerDiameter, float outerDiameter, float length, float armLength)
{
    const float arm2 = armLength * armLength;
    if (!(arm2 > 0.0f) || !(length > 0.0f))
        return 0.0f;
    if (!(innerDiameter >= 0.0f) || !(outerDiameter > innerDiameter))
        return 0.0f;
    const float outer4 = outerDiameter * outerDiameter * outerDiameter * outerDiameter;
    const float inner4 = innerDiameter * innerDiameter * innerDiameter * innerDiameter;
    return FiniteOrZero((outer4 - inner4) * kTorsionConstant / (length * arm2));
}

// Leaf spring rate = h^3 x (2N + 1) x b x E / (6 x l^3), lb/in. Without leaves, length, width or
// thickness there is no spring: 0.
float CalcLeafSpringRate(float thickness, float length, float width, int leafs)
{
    const float l3 = length * length * length;
    if (leafs <= 0 || !(l3 > 0.0f) || !(thickness > 0.0f) || !(width > 0.0f))
        return 0.0f;
    const float n = static_cast<float>(leafs);
    const float leafFactor = (1.0f / n + 2.0f) * n;  // 2N + 1
    const float h3 = thickness * thickness * thickness;
    return FiniteOrZero(h3 * leafFactor * width * kLeafConstant / (6.0f * l3));
}

CSpring::CSpring()
    : m_Coils(5.0f),
      m_CoilDiameter(3.0f),
      m_WireWidth(0.25f),
      m_BarLength(36.0f),
      m_BarInnerDiameter(0.0f),
      m_BarOuterDiameter(1.0f),
      m_ArmLength(6.0f),
      m_Leafs(4),
      m_LeafLength(30.0f),
      m_LeafWidth(3.0f),
      m_LeafThickness(0.25f),
      m_Rate(100.0f),
      m_Type(SPRING_RATE),
      m_SpringComp(0.0f),
      m_BumpStopComp(0.0f),
      m_Force(0.0f)
{
    CalcRate();
}

CSpring::CSpring(const CSpring& other) : CSpring() { *this = other; }

CSpring& CSpring::operator=(const CSpring& other)
{
    m_Coils = other.m_Coils;
    m_CoilDiameter = other.m_CoilDiameter;
    m_WireWidth = other.m_WireWidth;
    m_BarLength = other.m_BarLength;
    m_BarInnerDiameter = other.m_BarInnerDiameter;
    m_BarOuterDiameter = other.m_BarOuterDiameter;
    m_ArmLength = other.m_ArmLength;
    m_Leafs = other.m_Leafs;
    m_LeafLength = other.m_LeafLength;
    m_LeafWidth = other.m_LeafWidth;
    m_LeafThickness = other.m_LeafThickness;
    m_Rate = other.m_Rate;
    m_Type = other.m_Type;
    return *this;
}

BOOL CSpring::Validate(short* code, int* field) const
{
    FAIL_IF(!code);
    if (!IsInRange(m_Rate, kMinRate, kMaxRate))
        return FailCheck(code, kErrorSuspensionPart, field, kRateField);
    return TRUE;
}

void CSpring::CalcRate()
{
    switch (m_Type) {
    case SPRING_COIL:
        m_Rate = CalcCoilSpringRate(m_WireWidth, m_CoilDiameter, m_Coils);
        break;
    case SPRING_TORSION_BAR:
        m_Rate = CalcTorsionBarRate(m_BarInnerDiameter, m_BarOuterDiameter, m_BarLength, m_ArmLength);
        break;
    case SPRING_LEAF:
        m_Rate = CalcLeafSpringRate(m_LeafThickness, m_LeafLength, m_LeafWidth, m_Leafs);
        break;
    default:
        break;
    }
}

void CSpring::Write(FILE* file) const
{
    FAIL_IF(!file);
    WriteIntLine(m_Type, file);
    WriteFloatLine(m_Coils, file);
    WriteFloatLine(m_CoilDiameter, file);
    WriteFloatLine(m_WireWidth, file);
    WriteFloatLine(m_BarLength, file);
    WriteFloatLine(m_BarInnerDiameter, file);
    WriteFloatLine(m_BarOuterDiameter, file);
    WriteFloatLine(m_ArmLength, file);
    WriteIntLine(m_Leafs, file);
    WriteFloatLine(m_LeafLength, file);
    WriteFloatLine(m_LeafWidth, file);
    WriteFloatLine(m_LeafThickness, file);
    WriteFloatLine(m_Rate, file);
}

void CSpring::Read(FILE* file)
{
    FAIL_IF(!file);
    m_Type = ReadIntLine(file);
    m_Coils = ReadFloatLine(file);
    m_CoilDiameter = ReadFloatLine(file);
    m_WireWidth = ReadFloatLine(file);
    m_BarLength = ReadFloatLine(file);
    m_BarInnerDiameter = ReadFloatLine(file);
    m_BarOuterDiameter = ReadFloatLine(file);
    m_ArmLength = ReadFloatLine(file);
    m_Leafs = ReadIntLine(file);
    m_LeafLength = ReadFloatLine(file);
    m_LeafWidth = ReadFloatLine(file);
    m_LeafThickness = ReadFloatLine(file);
    m_Rate = ReadFloatLine(file);
}
