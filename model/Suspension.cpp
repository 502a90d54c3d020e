// The suspension aggregate: copying, checking and storing the corners, corner weights, static ride,
// wheel placement, corner and unsprung weights and the quarter-car step response.
#include "Suspension.h"

#include "shell/Assert.h"
#include "shell/ComponentCodes.h"
#include "ComponentCheck.h"
#include "ComponentText.h"
#include "Units.h"
#include "Vehicle.h"

#include <algorithm>
#include <cmath>

namespace {

// Tire and wheel weight = 17.5 x (diameter / 19 + width / 7), lb.
const float kTireWeightScale = 17.5f;
const float kPerTireDiameter = 0.05263158f;  // 1/19
const float kPerTireWidth = 0.14285715f;     // 1/7

// Unsprung weight besides tire and disk, lb: hub and upright (58.5, or 61 with an anti-roll bar link
// on the axle) and 17 for the rest of the corner.
const float kHubWeight = 58.5f;
const float kHubWeightWithBar = 61.0f;
const float kCornerWeight = 17.0f;

// Step response: 1 ms sub-steps (the time step and its inverse as the program has always used them),
// one sample every ten sub-steps.
const float kStepTime = 0.0009999999f;
const float kStepRate = 1000.00006f;
const int kSubStepsPerSample = 10;

}  // namespace

// Splits the total weight by two percentages: m_LongCG gives the front share and m_LatCG the left
// share of each axle. For example, 3000 lb at 55 and 50 gives front 1650, rear 1350, and 825, 825,
// 675, 675 lb at LF, RF, LR, RR. A vehicle that fails its own check gets four zero loads, so
// callers see unloaded corners instead of garbage.
void CalcCornerWeights(const CVehicle& vehicle, float out[NUM_CORNERS])
{
    short code = 0;
    if (!vehicle.Validate(&code)) {
        std::fill(out, out + NUM_CORNERS, 0.0f);
        return;
    }
    const float weight = vehicle.m_Weight.GetValue();
    const float front = weight * vehicle.m_LongCG.GetValue() / 100.0f;
    const float rear = weight - front;
    const float left = vehicle.m_LatCG.GetValue() / 100.0f;
    out[LF] = front * left;
    out[RF] = front - out[LF];
    out[LR] = rear * left;
    out[RR] = rear - out[LR];
}

// Wheel rate is the spring rate times the motion ratio squared. A ratio of 0.8 on a 400 lb/in
// spring gives 256 lb/in. Any zero argument fails the assertion first.
float CalcWheelRate(float d1, float d2, float ratio, float springRate)
{
    FAIL_IF(d1 == 0.0f || d2 == 0.0f || ratio == 0.0f || springRate == 0.0f);
    const float motionRatio = CalcMotionRatio(d1, d2, ratio);
    return springRate * motionRatio * motionRatio;
}

// Presets start at 0, and the run state starts empty; the parts keep their own defaults.
CSuspension::CSuspension()
{
    ClearPresets();
    ClearRunState();
}

// The parts are copied through their copy constructors, which for springs carry only the
// parameters. The run state is cleared, so a copy has no attach points or compressions until the
// next static ride.
CSuspension::CSuspension(const CSuspension& other)
    : m_Geometry{other.m_Geometry[LF], other.m_Geometry[RF], other.m_Geometry[LR], other.m_Geometry[RR]},
      m_Spring{other.m_Spring[LF], other.m_Spring[RF], other.m_Spring[LR], other.m_Spring[RR]},
      m_Damper{other.m_Damper[LF], other.m_Damper[RF], other.m_Damper[LR], other.m_Damper[RR]},
      m_Brake{other.m_Brake[LF], other.m_Brake[RF], other.m_Brake[LR], other.m_Brake[RR]},
      m_BrakeSystem(other.m_BrakeSystem),
      m_Rollbar{other.m_Rollbar[FRONT], other.m_Rollbar[REAR]}
{
    // A tire's copy would carry its run-time state: take the parameters only.
    for (int i = 0; i < NUM_CORNERS; ++i)
        m_Tires[i] = other.m_Tires[i];
    std::copy(other.m_SpringPreset, other.m_SpringPreset + NUM_CORNERS, m_SpringPreset);
    std::copy(other.m_DamperPreset, other.m_DamperPreset + NUM_CORNERS, m_DamperPreset);
    std::copy(other.m_GeometryPreset, other.m_GeometryPreset + NUM_CORNERS, m_GeometryPreset);
    std::copy(other.m_TirePreset, other.m_TirePreset + NUM_CORNERS, m_TirePreset);
    std::copy(other.m_RollbarPreset, other.m_RollbarPreset + NUM_AXLES, m_RollbarPreset);
    ClearRunState();
}

CSuspension::~CSuspension() = default;

// Unlike the copy constructor, assignment leaves this object's run state (attach points,
// compressions, attach height) as it was.
CSuspension& CSuspension::operator=(const CSuspension& other)
{
    if (this == &other)
        return *this;
    for (int i = 0; i < NUM_CORNERS; ++i) {
        m_Geometry[i] = other.m_Geometry[i];
        m_Spring[i] = other.m_Spring[i];
        m_Damper[i] = other.m_Damper[i];
        m_Tires[i] = other.m_Tires[i];
        m_Brake[i] = other.m_Brake[i];
        m_SpringPreset[i] = other.m_SpringPreset[i];
        m_DamperPreset[i] = other.m_DamperPreset[i];
        m_GeometryPreset[i] = other.m_GeometryPreset[i];
        m_TirePreset[i] = other.m_TirePreset[i];
    }
    for (int axle = 0; axle < NUM_AXLES; ++axle) {
        m_Rollbar[axle] = other.m_Rollbar[axle];
        m_RollbarPreset[axle] = other.m_RollbarPreset[axle];
    }
    m_BrakeSystem = other.m_BrakeSystem;
    return *this;
}

void CSuspension::ClearPresets()
{
    // A zero roll-bar preset also picks the lighter hub weight in GetUnsprungWeight.
    std::fill(m_SpringPreset, m_SpringPreset + NUM_CORNERS, 0);
    std::fill(m_DamperPreset, m_DamperPreset + NUM_CORNERS, 0);
    std::fill(m_GeometryPreset, m_GeometryPreset + NUM_CORNERS, 0);
    std::fill(m_TirePreset, m_TirePreset + NUM_CORNERS, 0);
    std::fill(m_RollbarPreset, m_RollbarPreset + NUM_AXLES, 0);
}

void CSuspension::ClearRunState()
{
    for (int i = 0; i < NUM_CORNERS; ++i) {
        WpBody[i] = WpBodyDroop[i] = WpWorld[i] = WpBodyComp[i] = CVector3();
        m_VertComp[i] = 0.0f;
    }
    m_AttachHeight = 0.0f;
}

// Checks the parts but not the tires. Any failure is reported only as kErrorSuspensionPart;
// FindPartOutOfRange gives the detailed code.
BOOL CSuspension::Validate(short* code) const
{
    FAIL_IF(!code);
    if (FindPartOutOfRange() != 0) {
        *code = kErrorSuspensionPart;
        return FALSE;
    }
    return TRUE;
}

// Checks corner by corner (spring, damper, geometry, brake), then both bars, then the brake
// system. The first part out of range decides the code, and 0 means every part passed.
ErrorCode CSuspension::FindPartOutOfRange() const
{
    short partCode = 0;
    int field = 0;
    for (int c = 0; c < NUM_CORNERS; ++c) {
        if (!m_Spring[c].Validate(&partCode, &field))
            return ComponentRangeCode(COMPONENT_SPRING, c, field);
        if (!m_Damper[c].Validate(&partCode, &field))
            return ComponentRangeCode(COMPONENT_DAMPER, c, field);
        if (!m_Geometry[c].Validate(&partCode, &field))
            return ComponentRangeCode(COMPONENT_GEOMETRY, c, field);
        if (!m_Brake[c].Validate(&partCode, &field))
            return ComponentRangeCode(COMPONENT_BRAKE, c, field);
    }
    for (int axle = 0; axle < NUM_AXLES; ++axle)
        if (!m_Rollbar[axle].Validate(&partCode, &field))
            return ComponentRangeCode(COMPONENT_ROLLBAR, axle, field);
    if (!m_BrakeSystem.Validate(&partCode, &field))
        return ComponentRangeCode(COMPONENT_BRAKE_SYSTEM, 0, field);
    return 0;
}

// The same parts in the same order, then the four tires, so a part failure hides any tire failure.
ErrorCode CSuspension::FindValueOutOfRange() const
{
    const ErrorCode part = FindPartOutOfRange();
    if (part != 0)
        return part;
    short partCode = 0;
    int field = 0;
    for (int c = 0; c < NUM_CORNERS; ++c)
        if (!m_Tires[c].Validate(&partCode, &field))
            return ComponentRangeCode(COMPONENT_TIRE, c, field);
    return 0;
}

// Per corner: four preset lines, then the five part blocks; then each bar's preset and block; then
// the brake system. Read must follow exactly this order, so a change here needs the same change
// there.
void CSuspension::Write(FILE* file) const
{
    FAIL_IF(!file);
    for (int i = 0; i < NUM_CORNERS; ++i) {
        WriteIntLine(m_SpringPreset[i], file);
        WriteIntLine(m_DamperPreset[i], file);
        WriteIntLine(m_GeometryPreset[i], file);
        WriteIntLine(m_TirePreset[i], file);
        m_Spring[i].Write(file);
        m_Damper[i].Write(file);
        m_Geometry[i].Write(file);
        m_Tires[i].Write(file);
        m_Brake[i].Write(file);
    }
    for (int axle = 0; axle < NUM_AXLES; ++axle) {
        WriteIntLine(m_RollbarPreset[axle], file);
        m_Rollbar[axle].Write(file);
    }
    m_BrakeSystem.Write(file);
}

void CSuspension::Read(FILE* file)
{
    FAIL_IF(!file);
    for (int i = 0; i < NUM_CORNERS; ++i) {
        m_SpringPreset[i] = ReadIntLine(file);
        m_DamperPreset[i] = ReadIntLine(file);
        m_GeometryPreset[i] = ReadIntLine(file);
        m_TirePreset[i] = ReadIntLine(file);
        m_Spring[i].Read(file);
        m_Damper[i].Read(file);
        m_Geometry[i].Read(file);
        m_Tires[i].Read(file);
        m_Brake[i].Read(file);
    }
    for (int axle = 0; axle < NUM_AXLES; ++axle) {
        m_RollbarPreset[axle] = ReadIntLine(file);
        m_Rollbar[axle].Read(file);
    }
    m_BrakeSystem.Read(file);
}

void CSuspension::InitDampersAndBrakes()
{
    for (int i = 0; i < NUM_CORNERS; ++i) {
        m_Damper[i].BuildCurve();
        m_Brake[i].Init();
    }
}

// Per corner, the compression is the corner weight over (motion ratio x rate); the ratio is not
// squared here. For example, 825 lb over 0.8 x 400 gives 2.58 in. With 4 in of travel and a 26 in
// tire, the attachment sits 4 - 2.58 + 13 = 14.42 in up. The highest corner, less an 18 in CG
// height, gives m_AttachHeight = -0.30 ft. The returned value is the CG height in ft.
float CSuspension::CalcStaticRide(const CVehicle& vehicle)
{
    float weights[NUM_CORNERS];
    CalcCornerWeights(vehicle, weights);
    const float cgHeight = vehicle.m_CGHeight.GetValue();

    float highest = 0.0f;
    for (int i = 0; i < NUM_CORNERS; ++i) {
        const CGeometry& geometry = m_Geometry[i];
        // Always the mounting's computed ratio here, whatever the custom flag says.
        const float stiffness =
            CalcMotionRatio(geometry.m_SpringD1, geometry.m_SpringD2, geometry.m_SpringBellcrank) * m_Spring[i].m_Rate;
        // Compression under the corner weight = weight / (motion ratio x rate), in. A spring that
        // cannot carry the load lets the corner down onto its full travel.
        float compression = weights[i] / stiffness;
        // This also catches zero weight over zero stiffness, which gives NaN: a loaded corner
        // falls onto full travel, and an unloaded one stays at 0.
        if (!(stiffness > 0.0f) || !std::isfinite(compression))
            compression = weights[i] > 0.0f ? geometry.m_MaxTravel : 0.0f;
        m_VertComp[i] = compression;

        CSpring& spring = m_Spring[i];
        spring.m_BumpStopComp = 0.0f;
        spring.m_SpringComp = geometry.GetSpringCompression(compression);

        CDamper& damper = m_Damper[i];
        damper.m_Compression = damper.m_PrevCompression = geometry.GetDamperCompression(compression);
        damper.m_CompRate = 0.0f;

        // Height of the attachment point above the ground, in: the travel left plus the tire's radius.
        const float height = geometry.m_MaxTravel - compression + m_Tires[i].m_Diameter * 0.5f;
        highest = std::max(highest, height);
    }
    // GetAttachPoints and InitRun read this height, so CalcStaticRide must run before them.
    m_AttachHeight = (highest - cgHeight) / kInchesPerFoot;
    return cgHeight / kInchesPerFoot;
}

// Points in ft around the centre of gravity. LF and LR get plus half their track, and the front
// axle plus half the wheelbase, less the CG offsets. For example, a 108 in wheelbase at m_LongCG
// 55 gives xc = 4.95 - 4.5 = 0.45 ft, so the front axle lies 4.05 ft ahead.
void CSuspension::GetAttachPoints(const CVehicle& vehicle, CVector3* out) const
{
    const float frontTrack = vehicle.m_FrontTrack.GetValue() / kInchesPerFoot;
    const float rearTrack = vehicle.m_RearTrack.GetValue() / kInchesPerFoot;
    const float wheelbase = vehicle.m_Wheelbase.GetValue() / kInchesPerFoot;
    // Offsets of the centre of gravity from the middle of the wheels, ft; lateral on the narrower track.
    const float track = std::min(frontTrack, rearTrack);
    const float yc = vehicle.m_LatCG.GetValue() * track / 100.0f - track / 2.0f;
    const float xc = vehicle.m_LongCG.GetValue() * wheelbase / 100.0f - wheelbase / 2.0f;
    const float h = m_AttachHeight;

    out[LF] = CVector3(wheelbase / 2.0f - xc, frontTrack / 2.0f - yc, h);
    out[RF] = CVector3(wheelbase / 2.0f - xc, -frontTrack / 2.0f - yc, h);
    out[LR] = CVector3(-wheelbase / 2.0f - xc, rearTrack / 2.0f - yc, h);
    out[RR] = CVector3(-wheelbase / 2.0f - xc, -rearTrack / 2.0f - yc, h);
}

void CSuspension::InitRun(const CVehicle& vehicle)
{
    GetAttachPoints(vehicle, WpBody);
    for (int i = 0; i < NUM_CORNERS; ++i) {
        // The contact point at full droop: the tire's radius and the whole travel below the attachment.
        WpBodyDroop[i] = WpBody[i];
        // Diameter in inches over 24 is the tire radius in ft.
        WpBodyDroop[i].z -= m_Tires[i].m_Diameter / 24.0f + m_Geometry[i].m_MaxTravel / kInchesPerFoot;
    }
}

// Uses the geometry's own spring motion ratio, squared. For example, 0.8 and 400 lb/in give 256
// lb/in at the wheel.
float CSuspension::GetWheelRate(int corner) const
{
    const float motionRatio = m_Geometry[corner].GetSpringMotionRatio();
    return m_Spring[corner].m_Rate * motionRatio * motionRatio;
}

float CSuspension::GetTireWeight(int corner) const
{
    const CTire& tire = m_Tires[corner];
    return kTireWeightScale * (tire.m_Diameter * kPerTireDiameter + tire.m_Width * kPerTireWidth);
}

// The brake's mass times kGravity turns it into a weight. A 26 x 10 in tire (17.5 x (26/19 + 10/7)
// = 48.9 lb) with no bar preset gives 48.9 + 58.5 + 17 lb plus the brake.
float CSuspension::GetUnsprungWeight(int corner) const
{
    const float hub = m_RollbarPreset[AxleOfCorner(corner)] != 0 ? kHubWeightWithBar : kHubWeight;
    return GetTireWeight(corner) + hub + kCornerWeight + m_Brake[corner].m_Mass * kGravity;
}

// Drops the unsprung mass from full droop under spring and damper force only, with no gravity in
// the acceleration. It fills count pairs of position (in) and velocity (ft/s). It rebuilds the
// damper curve and overwrites the damper's rate and force, so it changes that corner's run-time
// state.
void CSuspension::RunStepResponse(int corner, float* out, int count)
{
    FAIL_IF(corner < 0 || corner >= NUM_CORNERS || (count > 0 && !out));
    const CGeometry& geometry = m_Geometry[corner];
    const float rate = m_Spring[corner].m_Rate;
    CDamper& damper = m_Damper[corner];
    damper.BuildCurve();

    const float mass = GetUnsprungWeight(corner) / kGravity;  // slug
    float x = -geometry.m_MaxTravel;                          // in, released from full droop
    // A mass that is zero, negative or not finite would make the acceleration useless: every
    // sample stays at droop with no speed.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        for (int n = 0; n < count; ++n) {
            out[2 * n] = x;
            out[2 * n + 1] = 0.0f;
        }
        return;
    }

    float v = 0.0f;  // ft/s
    float vPrev = 0.0f;
    float aPrev = 0.0f;
    float g = geometry.GetDamperCompression(x);
    for (int n = 0; n < count; ++n) {
        for (int k = 0; k < kSubStepsPerSample; ++k) {
            const float spring = -(geometry.GetSpringCompression(x) * rate);
            const float w = geometry.GetDamperCompression(x);
            // g holds the previous sub-step's damper compression, so this is the change per
            // sub-step scaled to a rate per second.
            damper.m_CompRate = (g - w) * kStepRate;
            damper.UpdateForce();
            const float a = (damper.m_Force + spring) / mass;
            // Two-step Adams-Bashforth for position (in) and velocity (ft/s).
            x += (1.5f * v - 0.5f * vPrev) * kStepTime * kInchesPerFoot;
            vPrev = v;
            v += (1.5f * a - 0.5f * aPrev) * kStepTime;
            aPrev = a;
            g = w;
        }
        out[2 * n] = x;
        out[2 * n + 1] = v;
    }
}
