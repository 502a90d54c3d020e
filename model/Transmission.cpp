// Transmission parameters, their check and document block, and the road speed per gear.
#include "Transmission.h"

#include "shell/Assert.h"
#include "Units.h"

namespace {

// Neighbouring gears must differ by at least this much.
const float kMinGearStep = 0.00999f;

// Validation codes.
const short kCodeNumGears = 16;
const short kCodeGearRatio = 21;
const short kCodeAxleRatio = 27;
const short kCodeGearTooLow = 29;   // + gear index: not above the next higher gear
const short kCodeGearTooHigh = 35;  // + gear index: not below the next lower gear

}  // namespace

CTransmission::CTransmission()
    : m_StallSpeed("Converter Stall Speed", UNIT_RPM, 1000.0f, 8000.0f, UNIT_RPM, 1.0f),
      m_TorqueMultiplier("Converter Torque Multiplier", UNIT_FACTOR, 1.1f, 4.0f, UNIT_FACTOR, 1.0f),
      m_Slippage("Converter Slippage", UNIT_PERCENT, 1.0f, 30.0f, UNIT_PERCENT, 1.0f),
      m_NumGears("Number of Transmission Gears", 1, TRANS_MAX_GEARS),
      m_AxleRatio("Rear-Axle Gear Ratio", UNIT_RATIO, 0.5f, 9.99f, UNIT_RATIO, 1.0f)
{
    for (CSimSpecFloat& ratio : m_GearRatio)
        ratio.SetUp("First Gear Ratio", UNIT_RATIO, 0.5f, 9.99f, UNIT_RATIO, 1.0f);
}

CTransmission::~CTransmission() = default;

void CTransmission::Clear()
{
    m_StallSpeed.Invalidate();
    m_TorqueMultiplier.Invalidate();
    m_Slippage.Invalidate();
    m_NumGears.Invalidate();
    for (CSimSpecFloat& ratio : m_GearRatio)
        ratio.Invalidate();
    m_AxleRatio.Invalidate();
}

BOOL CTransmission::Validate(short* code) const
{
    FAIL_IF(!code);
    if (!m_NumGears.IsValid()) {
        *code = kCodeNumGears;
        return FALSE;
    }
    for (int gear = 0; gear < m_NumGears.GetValue(); ++gear) {
        if (!m_GearRatio[gear].IsValid()) {
            *code = kCodeGearRatio;
            return FALSE;
        }
    }
    if (!ValidateGearOrder(code))
        return FALSE;
    if (!m_AxleRatio.IsValid()) {
        *code = kCodeAxleRatio;
        return FALSE;
    }
    return TRUE;
}

BOOL CTransmission::ValidateGearOrder(short* code) const
{
    FAIL_IF(!m_NumGears.IsValid());
    for (int gear = 0; gear < m_NumGears.GetValue(); ++gear) {
        if (!ValidateGearRatio(gear, m_GearRatio[gear].GetValue(), code))
            return FALSE;
    }
    return TRUE;
}

BOOL CTransmission::ValidateGearRatio(int gear, float ratio, short* code) const
{
    FAIL_IF(!code || gear < 0 || gear >= TRANS_MAX_GEARS || !m_NumGears.IsValid() || m_NumGears.GetValue() < 1);
    // The nearest set lower gear (larger ratio) must lie clearly above.
    for (int lower = gear - 1; lower >= 0; --lower) {
        if (!m_GearRatio[lower].IsValid())
            continue;
        if (m_GearRatio[lower].GetValue() - ratio < kMinGearStep) {
            *code = static_cast<short>(kCodeGearTooHigh + gear);
            return FALSE;
        }
        break;
    }
    // The nearest set higher gear within the gear count must lie clearly below.
    for (int higher = gear + 1; higher < m_NumGears.GetValue(); ++higher) {
        if (!m_GearRatio[higher].IsValid())
            continue;
        if (ratio - m_GearRatio[higher].GetValue() < kMinGearStep) {
            *code = static_cast<short>(kCodeGearTooLow + gear);
            return FALSE;
        }
        break;
    }
    return TRUE;
}

void CTransmission::Write(FILE* file) const
{
    FAIL_IF(!file);
    m_StallSpeed.Write(file);
    m_TorqueMultiplier.Write(file);
    m_Slippage.Write(file);
    m_NumGears.Write(file);
    for (const CSimSpecFloat& ratio : m_GearRatio)
        ratio.Write(file);
    m_AxleRatio.Write(file);
}

void CTransmission::Read(FILE* file)
{
    FAIL_IF(!file);
    m_StallSpeed.Read(file);
    m_TorqueMultiplier.Read(file);
    m_Slippage.Read(file);
    m_NumGears.Read(file);
    for (CSimSpecFloat& ratio : m_GearRatio)
        ratio.Read(file);
    m_AxleRatio.Read(file);
}

float CalcRoadSpeed(float gearRatio, float axleRatio, float rpm, float tireDiameter)
{
    // speed = D / 2 / 12 (ft) x rpm x 2 pi / 60 / (gear x axle), ft/s
    return tireDiameter * 0.5f / kInchesPerFoot * rpm * kRadPerSecPerRpm / (gearRatio * axleRatio);
}
