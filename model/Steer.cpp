// The steering: defaults, text block, the rate-limited steering step and the Ackermann wheel angles.
#include "Steer.h"

#include "shell/Assert.h"
#include "ComponentCheck.h"
#include "ComponentText.h"
#include "RunMath.h"
#include "Units.h"

#include <cmath>

namespace {

const float kDefaultMaxLock = 1.0471976f;  // 60 deg
const float kDefaultRatio = 1.0f;
const float kDefaultRate = 4.18879f;  // 240 deg/s
const float kRadToDeg = 180.0f / kPi;
// Up to this steering angle (rad) both front wheels take the angle itself.
const float kAckermannMinAngle = 0.01f;

// A front wheel turns less than across the car; a lock below 10 deg cannot take a hairpin.
const float kMinLock = 10.0f * kDegreesToRadians, kMaxLock = 90.0f * kDegreesToRadians;
// The ratio is stored only: any steering box, from a direct one to a slow truck's.
const float kMinRatio = 0.5f, kMaxRatio = 50.0f;
// The driver's steer times (deg/s); a run sets the rate from the driver's own.
const float kMinSteerRate = 100.0f * kDegreesToRadians, kMaxSteerRate = 360.0f * kDegreesToRadians;

inline float SteerSign(float value) { return value < 0.0f ? -1.0f : 1.0f; }

// The value limited in magnitude to `limit`, keeping its sign.
inline float ClampMagnitude(float value, float limit)
{
    return std::fabs(value) > limit ? SteerSign(value) * limit : value;
}

}  // namespace

CSteer::CSteer() { SetDefaults(); }

CSteer::CSteer(const CSteer& other) : CSteer() { *this = other; }

CSteer::~CSteer() = default;

CSteer& CSteer::operator=(const CSteer& other)
{
    m_MaxLock = other.m_MaxLock;
    m_Ratio = other.m_Ratio;
    m_Rate = other.m_Rate;
    return *this;
}

void CSteer::SetDefaults()
{
    m_MaxLock = kDefaultMaxLock;
    m_Ratio = kDefaultRatio;
    m_Rate = kDefaultRate;
    m_Steer = 0.0f;
}

BOOL CSteer::Validate(short* code, int* field) const
{
    FAIL_IF(!code);
    if (!IsInRange(m_MaxLock, kMinLock, kMaxLock))
        return FailCheck(code, kErrorSuspensionPart, field, 0);
    if (!IsInRange(m_Ratio, kMinRatio, kMaxRatio))
        return FailCheck(code, kErrorSuspensionPart, field, 1);
    if (!IsInRange(m_Rate, kMinSteerRate, kMaxSteerRate))
        return FailCheck(code, kErrorSuspensionPart, field, 2);
    return TRUE;
}

void CSteer::Write(FILE* file) const
{
    FAIL_IF(!file);
    WriteFloatLine(m_MaxLock, file);
    WriteFloatLine(m_Ratio, file);
    WriteFloatLine(m_Rate, file);
}

void CSteer::Read(FILE* file)
{
    FAIL_IF(!file);
    m_MaxLock = ReadFloatLine(file);
    m_Ratio = ReadFloatLine(file);
    m_Rate = ReadFloatLine(file);
}

void CSteer::Init(float steerTimeDegPerSec) { m_Rate = steerTimeDegPerSec * kDegreesToRadians; }

float CSteer::Update(float command, float steer, float dt, const CVehicle& vehicle, CTire (&tires)[NUM_CORNERS]) const
{
    float target = command * m_MaxLock;
    if (std::isnan(target))
        target = steer;
    const float d = target - steer;
    float next = steer;
    if (dt > 0.0f)
        next = m_Rate >= std::fabs(d) / dt ? target : steer + SteerSign(d) * m_Rate * dt;
    next = ClampMagnitude(next, m_MaxLock);
    GetWheelAngles(next, vehicle, &tires[LF].m_SteerAng, &tires[RF].m_SteerAng);
    return next;
}

void CSteer::GetWheelAngles(float angle, float wheelbase, float frontTrack, float* leftFront, float* rightFront) const
{
    FAIL_IF(!leftFront || !rightFront);
    // The partner wheel's angle, as a magnitude: its tangent is the wheelbase over the turning radius
    // less the track, B / (|B / tan a| - T); both sides times |sin a| give it without a division.
    float partner = std::fabs(angle);
    if (partner > kAckermannMinAngle) {
        float sine, cosine;
        RunMath::SinCos(angle, &sine, &cosine);
        sine = std::fabs(sine);
        partner = RunMath::Atan2(wheelbase * sine, wheelbase * std::fabs(cosine) - frontTrack * sine);
    }
    const float own = ClampMagnitude(angle, m_MaxLock);
    partner = ClampMagnitude(partner, m_MaxLock);
    if (angle > 0.0f) {
        *leftFront = own * kRadToDeg;
        *rightFront = partner * kRadToDeg;
    } else {
        *rightFront = own * kRadToDeg;
        *leftFront = -partner * kRadToDeg;
    }
}
