// Suspension geometry: motion ratios, check and text block.
#include "Geometry.h"

#include "shell/Assert.h"
#include "ComponentCheck.h"
#include "ComponentText.h"

namespace {

// An arm of 12 in with a connecting point at 11 in and a ratio of 1 gives a default motion ratio
// of 11/12, about 0.917.
const float kDefaultBellcrank = 1.0f;
const float kDefaultD1 = 12.0f;  // in
const float kDefaultD2 = 11.0f;  // in

// Bounds that Validate checks through IsInRange for the two mountings and the travel.
const float kMinBellcrank = 0.4f, kMaxBellcrank = 1.4f;
const float kMinDistance = 1.0f, kMaxDistance = 36.0f;  // in
const float kMinTravel = 4.0f, kMaxTravel = 24.0f;      // in

// One mounting: bellcrank ratio, arm distance, connecting point no farther out than the arm. -1 when it
// holds, else the failing value: 0 the ratio, 1 the arm distance, 2 the connecting point.
int MountingFailure(float bellcrank, float d1, float d2)
{
    // The order of the tests decides which index is reported when several values fail: the ratio
    // first, then the arm, then the connecting point.
    if (!IsInRange(bellcrank, kMinBellcrank, kMaxBellcrank))
        return 0;
    if (!IsInRange(d1, kMinDistance, kMaxDistance))
        return 1;
    // A connecting point beyond its arm fails even when both are in range: d1 = 10 and d2 = 12
    // report 2.
    if (!IsInRange(d2, kMinDistance, kMaxDistance) || d2 > d1)
        return 2;
    return -1;
}

// Member indices of the two mountings' first values and of the travel.
const int kSpringMountingField = 0, kDamperMountingField = 4, kTravelField = 8;

}  // namespace

// The entered motion ratios start equal to the computed ones, so setting a custom flag without
// entering a value leaves the ratio in use unchanged.
CGeometry::CGeometry()
    : m_SpringBellcrank(kDefaultBellcrank),
      m_SpringD1(kDefaultD1),
      m_SpringD2(kDefaultD2),
      m_SpringMotionRatio(CalcMotionRatio(kDefaultD1, kDefaultD2, kDefaultBellcrank)),
      m_DamperBellcrank(kDefaultBellcrank),
      m_DamperD1(kDefaultD1),
      m_DamperD2(kDefaultD2),
      m_DamperMotionRatio(CalcMotionRatio(kDefaultD1, kDefaultD2, kDefaultBellcrank)),
      m_MaxTravel(18.0f),
      m_SpringCustom(0),
      m_DamperCustom(0)
{
}

// The spring mounting is checked before the damper, and the travel last. The reported index is the
// mounting's base plus its failure, so a damper connecting point beyond its arm gives 4 + 2 = 6.
BOOL CGeometry::Validate(short* code, int* field) const
{
    FAIL_IF(!code);
    const int spring = MountingFailure(m_SpringBellcrank, m_SpringD1, m_SpringD2);
    if (spring >= 0)
        return FailCheck(code, kErrorSuspensionPart, field, kSpringMountingField + spring);
    const int damper = MountingFailure(m_DamperBellcrank, m_DamperD1, m_DamperD2);
    if (damper >= 0)
        return FailCheck(code, kErrorSuspensionPart, field, kDamperMountingField + damper);
    if (!IsInRange(m_MaxTravel, kMinTravel, kMaxTravel))
        return FailCheck(code, kErrorSuspensionPart, field, kTravelField);
    return TRUE;
}

// The line order must match Read exactly: the six mounting values, the travel, the two entered
// motion ratios, then the two flags.
void CGeometry::Write(FILE* file) const
{
    FAIL_IF(!file);
    WriteFloatLine(m_SpringBellcrank, file);
    WriteFloatLine(m_SpringD1, file);
    WriteFloatLine(m_SpringD2, file);
    WriteFloatLine(m_DamperBellcrank, file);
    WriteFloatLine(m_DamperD1, file);
    WriteFloatLine(m_DamperD2, file);
    WriteFloatLine(m_MaxTravel, file);
    WriteFloatLine(m_SpringMotionRatio, file);
    WriteFloatLine(m_DamperMotionRatio, file);
    WriteIntLine(m_SpringCustom, file);
    WriteIntLine(m_DamperCustom, file);
}

// Mirrors Write line for line, so a change to one needs the same change to the other. The values
// read here are not range-checked; Validate does that.
void CGeometry::Read(FILE* file)
{
    FAIL_IF(!file);
    m_SpringBellcrank = ReadFloatLine(file);
    m_SpringD1 = ReadFloatLine(file);
    m_SpringD2 = ReadFloatLine(file);
    m_DamperBellcrank = ReadFloatLine(file);
    m_DamperD1 = ReadFloatLine(file);
    m_DamperD2 = ReadFloatLine(file);
    m_MaxTravel = ReadFloatLine(file);
    m_SpringMotionRatio = ReadFloatLine(file);
    m_DamperMotionRatio = ReadFloatLine(file);
    m_SpringCustom = ReadIntLine(file);
    m_DamperCustom = ReadIntLine(file);
}
