// The drivetrain during a run: reference gears, differentials, gearbox, coupling, and the transmission's
// run preparation and step that join them to the engine and the wheels.
#include "Drivetrain.h"

#include "shell/Assert.h"
#include "Engine.h"
#include "MYMATH.h"
#include "Reciprocal.h"
#include "RunMath.h"
#include "Transmission.h"
#include "Units.h"
#include "Wheel.h"

#include <cmath>

namespace {

// One point of the gear-data curve: a gear ratio with the inertia and the efficiency that
// LookupGearData gives it.
struct GearRow {
    float ratio, inertia, efficiency;
};
const int kGearRows = 6;
// Rows must stay in ascending ratio order: LookupGearData interpolates between the first row whose
// ratio exceeds the query and the row before it.
const GearRow kGearTable[kGearRows] = {
    {0.60f, 0.015f, 0.965f},  {1.00f, 0.025f, 0.970f}, {1.36f, 0.0416f, 0.973f},
    {1.83f, 0.0583f, 0.972f}, {2.79f, 0.075f, 0.967f}, {4.28f, 0.108f, 0.966f},
};

// The loss of a front or rear axle differential; the centre differential is lossless at 1:1.
const float kAxleDiffEfficiency = 0.98f;
// Divides a NextRandom draw so that a draw of 32767 maps to a full unit.
const float kRandomRange = 32767.0f;

// -1 below 0, else +1.
float SignOf(float x) { return x < 0.0f ? -1.0f : 1.0f; }

}  // namespace

// Piecewise-linear lookup in kGearTable. A ratio of 1.18 lies between the 1.00 and 1.36 rows: t =
// 0.18 / 0.36 = 0.5, inertia = 0.025 + 0.5 x 0.0166 = 0.0333, efficiency = 0.970 + 0.5 x 0.003 =
// 0.9715. Ratios at or beyond 4.28 take the last row; ratios exactly at a row take that row.
void LookupGearData(float ratio, float* inertia, float* efficiency)
{
    // A zero ratio adds no inertia and loses nothing.
    if (ratio == 0.0f) {
        *inertia = 0.0f;
        *efficiency = 1.0f;
        return;
    }
    // Written as a negated comparison so that a NaN ratio, like a negative one or one below 0.60,
    // takes the first row.
    if (!(ratio >= kGearTable[0].ratio)) {
        *inertia = kGearTable[0].inertia;
        *efficiency = kGearTable[0].efficiency;
        return;
    }
    for (int i = 1; i < kGearRows; ++i) {
        if (kGearTable[i].ratio > ratio) {
            const GearRow& a = kGearTable[i - 1];
            const GearRow& b = kGearTable[i];
            const float t = (ratio - a.ratio) / (b.ratio - a.ratio);
            *inertia = a.inertia + t * (b.inertia - a.inertia);
            *efficiency = a.efficiency + t * (b.efficiency - a.efficiency);
            return;
        }
    }
    *inertia = kGearTable[kGearRows - 1].inertia;
    *efficiency = kGearTable[kGearRows - 1].efficiency;
}

// ---- Differential ----

void CDifferential::Init(int kind, float axleRatio)
{
    // Axle differentials carry the final-drive ratio and the axle loss; the centre differential
    // passes speed and torque through unchanged. Any other kind stops at the assertion.
    switch (kind) {
    case KIND_REAR:
    case KIND_FRONT:
        m_Ratio = axleRatio;
        m_Efficiency = kAxleDiffEfficiency;
        m_Type = TYPE_AXLE;
        break;
    case KIND_CENTRE:
        m_Ratio = 1.0f;
        m_Efficiency = 1.0f;
        m_Type = TYPE_CENTRE;
        break;
    default:
        AssertFailed(__FILE__, __LINE__);
    }
    // The four shaft pointers must be wired before Init: InitRun sets them first, and the line
    // below reads the input inertias through them.
    FAIL_IF(!m_InAxis[LEFT] || !m_InAxis[RIGHT] || !m_OutAxis[LEFT] || !m_OutAxis[RIGHT]);
    m_OwnI = kOwnInertia;
    m_Bias = 0.1f;
    m_MinShare = 0.05f;
    m_Range = 0.75f;
    m_LockFraction = 0.2f;
    m_TorqueLimit = 300.0f;
    m_ExpFactor = 2.0f;
    m_Normaliser = 0.8646647f;
    m_In = CShaftState();
    m_FeedBack = CShaftState();
    // The inertia this differential presents upstream: both input shafts' inertias raised by the
    // loss, plus its own inertia through the square of its ratio.
    m_FeedBack.I = (m_InAxis[LEFT]->I + m_InAxis[RIGHT]->I) / m_Efficiency + m_OwnI * m_Ratio * m_Ratio;
}

// Splits the input torque tin into left and right shares. Only the locking model changes wl and
// wr, pulling them together. It returns FALSE only when the locking model's torque limit is
// exceeded; Update then leaves its outputs untouched for the step.
BOOL CDifferential::SplitTorque(float tin, float& wl, float& wr, float& left, float& right) const
{
    const float sum = std::fabs(wl + wr);
    // Wheels whose speeds sum to zero get an even split whatever the model, which also keeps the
    // divisions by sum below away from zero.
    if (sum == 0.0f) {
        left = right = tin * 0.5f;
        return TRUE;
    }
    switch (m_Type) {
    case TYPE_AXLE:
        left = right = tin * 0.5f;
        return TRUE;
    // Example: tin = 100, tqL = 20, tqR = 50. The left side is smaller, so x = 40 and larger = 40
    // x 0.6 = 24. The left gets 100 - 24 = 76 and the right 24. x takes tin's sign and is capped
    // at tin's magnitude.
    case TYPE_BIAS: {
        // The side returning less torque sets how much the other side may take.
        const float tqL = m_InAxis[LEFT]->Tq;
        const float tqR = m_InAxis[RIGHT]->Tq;
        const BOOL leftSmaller = std::fabs(tqL) < std::fabs(tqR);
        float x = 2.0f * (leftSmaller ? tqL : tqR);
        if (SignOf(x) != SignOf(tin))
            x = -x;
        if (std::fabs(x) > std::fabs(tin))
            x = tin;
        const float larger = x * (0.5f + m_Bias);
        left = leftSmaller ? tin - larger : larger;
        right = tin - left;
        return TRUE;
    }
    // Torques above m_TorqueLimit make SplitTorque return FALSE, so the step writes nothing for
    // this differential.
    case TYPE_LOCKING: {
        if (tin > m_TorqueLimit)
            return FALSE;
        // The lock loosens as the torque rises; beyond it the speeds are pulled together.
        const float lock = m_LockFraction * (1.0f - tin / m_TorqueLimit);
        const float slip = std::fabs(wl - wr) / sum;
        if (slip > lock) {
            const float pull = (slip - lock) * sum * 0.5f;
            if (wl > wr) {
                wl -= pull;
                wr += pull;
            } else {
                wl += pull;
                wr -= pull;
            }
        }
        // The slower side, or the left one when the speeds are equal, takes 0.6 of tin at the
        // default bias of 0.1; the faster side takes 0.4.
        const float slower = (0.5f + m_Bias) * tin;
        const float faster = (0.5f - m_Bias) * tin;
        left = wl <= wr ? slower : faster;
        right = wl <= wr ? faster : slower;
        return TRUE;
    }
    // Only a slower left wheel gets more than the minimum share. Its share f starts at m_MinShare
    // when the exponential's argument is 0 and rises toward 0.75 / 0.8646647 + 0.05, about 0.917.
    // Otherwise the left gets 5% and the right the rest.
    case TYPE_EXPONENTIAL:
        if (wl < wr) {
            const float f =
                (1.0f - RunMath::Exp(-std::fabs(wl * m_ExpFactor - wr))) / m_Normaliser * m_Range + m_MinShare;
            left = f * tin;
            right = (1.0f - f) * tin;
        } else {
            left = m_MinShare * tin;
            right = tin - left;
        }
        return TRUE;
    default:  // the centre differential and unknown models pass nothing on
        left = right = 0.0f;
        return TRUE;
    }
}

float CDifferential::DtOverI(int side, float I, float dt)
{
    StepScale& scale = m_StepScale[side];
    if (I == scale.I && dt == scale.dt)
        return scale.dtOverI;
    const float dtOverI = dt / I;
    if (I > 0.0f && dt > 0.0f) {
        scale.I = I;
        scale.dt = dt;
        scale.dtOverI = dtOverI;
    }
    return dtOverI;
}

// One step of a differential: the split torque, less each side's returning torque, accelerates
// that side's output inertia; the brake then slows it. A driven differential also sets the engine
// speed. The output shafts get the new speed and the torque that implies.
void CDifferential::Update(int driven, CTransmission& trans, CEngine& engine, float dt)
{
    float w[2] = {m_InAxis[LEFT]->spinVel, m_InAxis[RIGHT]->spinVel};
    float share[2];
    if (!SplitTorque(m_In.Tq, w[LEFT], w[RIGHT], share[LEFT], share[RIGHT]))
        return;

    for (int side = LEFT; side <= RIGHT; ++side) {
        const float invI = DtOverI(side, m_OutAxis[side]->I, dt);
        const float spun = w[side] + (share[side] - m_InAxis[side]->Tq) * invI;
        // The brake works against the spin; it stops a side but never turns it back.
        float b = -SignOf(spun) * m_InAxis[side]->brkTq * invI;
        // A brake strong enough to reverse the side stops it instead. Example: spun = 5 and b = -8
        // give b = -5, so the new speed is 0.
        if (SignOf(b) != SignOf(spun) && std::fabs(b) > std::fabs(spun))
            b = -spun;
        if (spun == 0.0f && b < 0.0f)
            b = 0.0f;
        w[side] = spun + b;
    }
    // An axle-type differential turns both wheels at their mean speed.
    if (m_Type == TYPE_AXLE)
        w[LEFT] = w[RIGHT] = (w[LEFT] + w[RIGHT]) * 0.5f;

    // Only the differential that the gearbox feeds sets the engine speed; in all-wheel drive that
    // is the centre one.
    if (driven) {
        // The engine follows the wheels.
        const CClutch& clutch = trans.m_Clutch;
        if (clutch.m_Type == CClutch::TYPE_CONVERTER) {
            engine.rads = clutch.m_EngineSpeed;
        } else {
            // With the wheels at a standstill the engine keeps its speed.
            const float m = (w[LEFT] + w[RIGHT]) * 0.5f;
            if (m != 0.0f) {
                if (clutch.m_State == CClutch::STATE_ENGAGED) {
                    engine.rads = m * trans.m_CurOverallRatio;
                    // The engine cannot pass its redline, so the wheels are scaled back to match.
                    // Example: redline 700 rad/s, ratio 10, mean 80: the engine would reach 800
                    // and is held at 700, scale = 700 / 10 / 80 = 0.875, and the wheels turn at
                    // 70.
                    if (engine.rads > engine.redline) {
                        engine.rads = engine.redline;
                        const float scale = engine.redline / trans.m_CurOverallRatio / m;
                        w[LEFT] *= scale;
                        w[RIGHT] *= scale;
                    }
                } else {
                    // With the clutch released, the engine runs free under its own torque.
                    engine.rads += engine.Tq / engine.inertia * dt;
                }
            }
        }
        if (engine.rads < engine.idle)
            engine.rads = engine.idle;
    }

    for (int side = LEFT; side <= RIGHT; ++side) {
        CShaftState& out = *m_OutAxis[side];
        out.spinVel = w[side];
        // The torque that takes each wheel from its returned speed to its new speed within dt at
        // the output inertia.
        out.Tq = (w[side] - m_InAxis[side]->spinVel) / dt * out.I;
    }
}

// ---- Gearbox ----

void CGearbox::Init(CTransmission& trans, float engineInertia, float shiftTime, float shiftAccuracy)
{
    // c is the ratio of the differential that the gearbox drives, and b the loss of every
    // differential in the torque path. In all-wheel drive c is the centre ratio.
    float c, b;
    switch (trans.m_DriveType) {
    case DRIVE_REAR:
        c = trans.m_Diff[TRANS_REAR_DIFF].m_Ratio;
        b = trans.m_Diff[TRANS_REAR_DIFF].m_Efficiency;
        break;
    case DRIVE_FRONT:
        c = trans.m_Diff[TRANS_FRONT_DIFF].m_Ratio;
        b = trans.m_Diff[TRANS_FRONT_DIFF].m_Efficiency;
        break;
    case DRIVE_ALL:
        c = trans.m_Diff[TRANS_CENTRAL_DIFF].m_Ratio;
        b = trans.m_Diff[TRANS_FRONT_DIFF].m_Efficiency * trans.m_Diff[TRANS_REAR_DIFF].m_Efficiency *
            trans.m_Diff[TRANS_CENTRAL_DIFF].m_Efficiency;
        break;
    default:
        AssertFailed(__FILE__, __LINE__);
    }
    m_NumGears = trans.m_NumGears.GetValue();
    FAIL_IF(m_NumGears < 1 || m_NumGears > TRANS_MAX_GEARS);
    m_LowestGear = 0;
    for (int i = 0; i < m_NumGears; ++i) {
        const float r = trans.m_GearRatio[i].GetValue();
        FAIL_IF(r == 0.0f);
        float inertia, efficiency;
        LookupGearData(r, &inertia, &efficiency);
        // Example: r = 2.79 with c = 3.5 gives overall = 9.765, gear inertia 0.075 and efficiency
        // 0.98 x 0.967 = 0.94766. The gear inertia seen at the wheels is 9.765^2 x 0.075, about
        // 7.15.
        const float overall = c * r;
        trans.m_OverallRatio[i] = overall;
        trans.m_EngineSideI[i] = overall * overall * (engineInertia + inertia);
        trans.m_GearI[i] = overall * overall * inertia;
        trans.m_GearEfficiency[i] = b * efficiency;
    }
    m_ShiftTime = shiftTime;
    // An accuracy of 90% gives 0.1, the fraction of half the shift time by which a shift may run
    // long or short.
    m_MissFactor = (100.0f - shiftAccuracy) / 100.0f;
    m_OutTq = 0.0f;
}

// Makes gear the current one and rebuilds the driven side's inertias from m_CurI. Callers must set
// m_CurI first, to the engine-side inertia while engaged or the gear-only inertia while released.
// Each wheel takes half of m_CurI, or a quarter in all-wheel drive.
void CGearbox::SetGear(CTransmission& trans, int gear)
{
    FAIL_IF(gear < 0 || gear >= m_NumGears);
    m_Gear = gear;
    trans.m_CurOverallRatio = trans.m_OverallRatio[gear];
    const float efficiency = trans.m_GearEfficiency[gear];
    CDifferential& d = trans.GetDrivenDiff();
    d.m_In.I = d.m_FeedBack.I / efficiency + trans.m_CurI;
    for (int side = LEFT; side <= RIGHT; ++side)
        d.m_OutAxis[side]->I = d.m_InAxis[side]->I / efficiency + trans.m_CurI * 0.5f;
    if (trans.m_DriveType == DRIVE_ALL) {
        for (int axle = TRANS_FRONT_DIFF; axle <= TRANS_REAR_DIFF; ++axle) {
            const CDifferential& a = trans.m_Diff[axle];
            for (int side = LEFT; side <= RIGHT; ++side)
                a.m_OutAxis[side]->I = a.m_InAxis[side]->I / efficiency + trans.m_CurI * 0.25f;
        }
    }
}

// Starts a shift toward requestedGear. The converter shifts at once. The manual box shifts only
// with the clutch engaged: it releases the clutch, drops the engine inertia from the wheels' load
// and sets the time until re-engagement. Requests during a shift are ignored.
void CGearbox::Update(CTransmission& trans, float couplingTorque, int requestedGear, CRandom& random)
{
    const int q = requestedGear;
    CClutch& clutch = trans.m_Clutch;
    if (q != m_Gear) {
        if (clutch.m_Type == CClutch::TYPE_CONVERTER) {
            // Instant, and never back into the lowest gear once it is left.
            if (q < m_NumGears && q > m_LowestGear) {
                trans.m_CurI = trans.m_EngineSideI[q];
                SetGear(trans, q);
            }
        } else if (clutch.m_State == CClutch::STATE_ENGAGED) {
            const BOOL up = q > m_Gear;
            if (up ? q < m_NumGears : q >= m_LowestGear) {
                // The engine is disconnected for the shift.
                clutch.m_State = CClutch::STATE_RELEASED;
                trans.m_CurI = trans.m_GearI[q];
                SetGear(trans, q);
                // A downshift into gear 0 needs no shift time: the next clutch update re-engages
                // it.
                if (!up && q == 0) {
                    clutch.m_TimeToRelease = 0.0f;
                } else {
                    // A missed shift takes up to half the shift time longer or shorter.
                    const float r = static_cast<float>(NextRandom(random));
                    // The time ranges from m_ShiftTime x (1 + m_MissFactor / 2) at a draw of 0 to
                    // m_ShiftTime x (1 - m_MissFactor / 2) at a draw of 32767. Example: 0.5 s and
                    // a factor of 0.1 give 0.525 s down to 0.475 s.
                    clutch.m_TimeToRelease =
                        m_ShiftTime + m_MissFactor * (m_ShiftTime * 0.5f - m_ShiftTime * r / kRandomRange);
                }
            }
        }
    }
    // Applied in every state; during a manual shift the clutch's output torque is 0.
    m_OutTq = couplingTorque * trans.m_CurOverallRatio;
}

// ---- Clutch and torque converter ----

void CClutch::Init(int type, float stallRpm, float multiplier, float slippagePercent)
{
    m_Type = type;
    m_State = STATE_ENGAGED;
    m_TimeToRelease = m_ClutchRPM = m_OutTq = m_EngineSpeed = 0.0f;
    m_Efficiency = kEfficiency;
    m_StallRpm = stallRpm;
    m_Multiplier = multiplier;
    const float slip = slippagePercent / 100.0f;
    // Slippage at or above 100% would divide by zero or reverse the sign; InitRun refuses it for
    // the converter. Example: 5% gives 1.0526.
    m_InvSlip = 1.0f / (1.0f - slip);
    m_MultiplierSlope = (multiplier - 1.0f) / (1.0f - slip);
}

void CClutch::Update(CTransmission& trans, const CEngine& engine, float engineTorque, float& throttle, float dt)
{
    const float T = engineTorque;
    const float redlineRpm = engine.redline * kRpmPerRadPerSec;
    // The clutch's output speed in rpm from the driven wheels through the current ratio, never
    // above the redline.
    m_ClutchRPM = AtMost(trans.GetDrivenSpeed() * trans.m_CurOverallRatio * kRpmPerRadPerSec, redlineRpm);
    const float engineRpm = engine.rads * kRpmPerRadPerSec;

    if (m_Type == TYPE_CONVERTER) {
        // Engine braking passes through the converter unchanged, and the engine turns with the
        // output.
        if (T < 0.0f) {
            m_OutTq = T;
            m_EngineSpeed = m_ClutchRPM * kRadPerSecPerRpm;
            return;
        }
        float rpm;
        // Above the stall speed the engine runs at the output speed raised by the slip, and torque
        // passes 1:1.
        if (m_ClutchRPM > m_StallRpm) {
            rpm = m_ClutchRPM * m_InvSlip;
            m_OutTq = T;
        } else {
            // Below the stall speed the converter multiplies, less as the output catches up.
            const float m =
                engineRpm > 0.0f ? m_Multiplier - m_MultiplierSlope * m_ClutchRPM / engineRpm : m_Multiplier;
            const float x = (T - T * m) / engine.inertia;
            rpm = MaxF((engine.rads + dt * x) * kRpmPerRadPerSec, m_StallRpm);
            m_OutTq = T - x * engine.inertia * dt;
        }
        m_EngineSpeed = AtMost(rpm, redlineRpm) * kRadPerSecPerRpm;
        return;
    }

    if (m_State == STATE_RELEASED) {
        m_TimeToRelease -= dt;
        // Re-engages once the shift time runs out, restoring the engine inertia to the wheels'
        // load. The torque stays 0 for this step.
        if (m_TimeToRelease <= 0.0f) {
            m_State = STATE_ENGAGED;
            trans.m_CurI = trans.m_EngineSideI[trans.m_Gearbox.m_Gear];
            trans.m_Gearbox.SetGear(trans, trans.m_Gearbox.m_Gear);
        } else if (throttle > engine.brakeCoeff) {
            throttle = engine.brakeCoeff;
        }
        m_OutTq = 0.0f;
    } else {
        m_OutTq = T * m_Efficiency;
    }
    m_EngineSpeed = engineRpm * kRadPerSecPerRpm;
}

// ---- Transmission at run time ----

CDifferential& CTransmission::GetDrivenDiff()
{
    switch (m_DriveType) {
    case DRIVE_REAR:
        return m_Diff[TRANS_REAR_DIFF];
    case DRIVE_FRONT:
        return m_Diff[TRANS_FRONT_DIFF];
    case DRIVE_ALL:
        return m_Diff[TRANS_CENTRAL_DIFF];
    default:
        AssertFailed(__FILE__, __LINE__);
    }
}

// Mean spin of the driven wheels' returned shafts; all-wheel drive averages the two axle means.
// Any other drive type is treated as rear drive.
float CTransmission::GetDrivenSpeed() const
{
    const CShaftState* const* front = m_Diff[TRANS_FRONT_DIFF].m_InAxis;
    const CShaftState* const* rear = m_Diff[TRANS_REAR_DIFF].m_InAxis;
    switch (m_DriveType) {
    case DRIVE_FRONT:
        return (front[LEFT]->spinVel + front[RIGHT]->spinVel) * 0.5f;
    case DRIVE_ALL:
        return ((front[LEFT]->spinVel + front[RIGHT]->spinVel) * 0.5f +
                (rear[LEFT]->spinVel + rear[RIGHT]->spinVel) * 0.5f) *
               0.5f;
    default:
        return (rear[LEFT]->spinVel + rear[RIGHT]->spinVel) * 0.5f;
    }
}

namespace {

// A spec parameter that is set and positive and finite.
BOOL IsSetPositive(const CSimSpecFloat& p) { return p.IsValid() && IsPositiveFinite(p.GetValue()); }

// Left corner of an axle differential's wheels.
int LeftCorner(int diff) { return diff == TRANS_FRONT_DIFF ? LF : LR; }

}  // namespace

// Checks every value the steps divide by before changing any state, so a FALSE return leaves the
// transmission as it was. It then wires the shafts, initialises the differentials, the gearbox and
// the clutch, and starts in gear 0 with the clutch engaged.
BOOL CTransmission::InitRun(const CDrivetrainSetup& setup, const CEngine& engine, CWheel wheels[NUM_CORNERS], float dt)
{
    // Coupling entry 1 is the manual clutch, anything else the converter; drive entry 3 is
    // all-wheel, 2 front, anything else rear.
    const int coupling = setup.couplingEntry == 1 ? CClutch::TYPE_MANUAL : CClutch::TYPE_CONVERTER;
    const int drive = setup.driveEntry == 3 ? DRIVE_ALL : (setup.driveEntry == 2 ? DRIVE_FRONT : DRIVE_REAR);

    // Everything the steps divide by, before anything changes.
    if (!IsPositiveFinite(dt) || !m_NumGears.IsValid() || m_NumGears.GetValue() < 1 ||
        m_NumGears.GetValue() > TRANS_MAX_GEARS || !IsSetPositive(m_AxleRatio))
        return FALSE;
    for (int i = 0; i < m_NumGears.GetValue(); ++i) {
        if (!IsSetPositive(m_GearRatio[i]))
            return FALSE;
    }
    if (!IsPositiveFinite(engine.inertia) || !IsPositiveFinite(engine.redline))
        return FALSE;
    if (coupling == CClutch::TYPE_CONVERTER &&
        (!IsSetPositive(m_StallSpeed) || !IsSetPositive(m_TorqueMultiplier) || !m_Slippage.IsValid() ||
         !(m_Slippage.GetValue() >= 0.0f && m_Slippage.GetValue() < 100.0f)))
        return FALSE;
    if (!IsRunnableShiftTime(setup.shiftTime) || !std::isfinite(setup.shiftAccuracy))
        return FALSE;
    // Every wheel's returned inertia must be positive, since the output inertias built from them
    // divide each step.
    for (int c = 0; c < NUM_CORNERS; ++c) {
        if (!IsPositiveFinite(wheels[c].m_FeedBack.I))
            return FALSE;
    }

    m_TimeStep = dt;
    m_Clutch.Init(coupling, m_StallSpeed.GetValue(), m_TorqueMultiplier.GetValue(), m_Slippage.GetValue());
    m_DriveType = drive;

    // Each axle differential reads its wheels' returned shafts and drives their input shafts. The
    // centre reads the axle differentials' feedback and drives their inputs. The wiring comes
    // before Init, which fails on null pointers.
    for (int d = TRANS_FRONT_DIFF; d <= TRANS_REAR_DIFF; ++d) {
        for (int side = LEFT; side <= RIGHT; ++side) {
            CWheel& wheel = wheels[LeftCorner(d) + side];
            m_Diff[d].m_InAxis[side] = &wheel.m_FeedBack;
            m_Diff[d].m_OutAxis[side] = &wheel.m_In;
        }
    }
    CDifferential& centre = m_Diff[TRANS_CENTRAL_DIFF];
    centre.m_InAxis[LEFT] = &m_Diff[TRANS_FRONT_DIFF].m_FeedBack;
    centre.m_OutAxis[LEFT] = &m_Diff[TRANS_FRONT_DIFF].m_In;
    centre.m_InAxis[RIGHT] = &m_Diff[TRANS_REAR_DIFF].m_FeedBack;
    centre.m_OutAxis[RIGHT] = &m_Diff[TRANS_REAR_DIFF].m_In;

    const float axleRatio = m_AxleRatio.GetValue();
    if (drive == DRIVE_REAR) {
        m_Diff[TRANS_REAR_DIFF].Init(CDifferential::KIND_REAR, axleRatio);
    } else if (drive == DRIVE_FRONT) {
        m_Diff[TRANS_FRONT_DIFF].Init(CDifferential::KIND_FRONT, axleRatio);
    } else {
        m_Diff[TRANS_FRONT_DIFF].Init(CDifferential::KIND_FRONT, axleRatio);
        m_Diff[TRANS_REAR_DIFF].Init(CDifferential::KIND_REAR, axleRatio);
        centre.Init(CDifferential::KIND_CENTRE, axleRatio);
    }
    // The gearbox needs the differentials' ratios and efficiencies, so it follows their Init.
    m_Gearbox.Init(*this, engine.inertia, setup.shiftTime, setup.shiftAccuracy);

    // First gear, clutch engaged.
    m_CurI = m_GearI[0];
    m_Gearbox.m_Gear = 0;
    m_Clutch.m_State = CClutch::STATE_ENGAGED;
    const float efficiency = m_GearEfficiency[0];
    for (int d = TRANS_FRONT_DIFF; d <= TRANS_REAR_DIFF; ++d) {
        // Front drive selects only the front axle: (false) == (false) is true for it and false for
        // the rear.
        const BOOL driven = drive == DRIVE_ALL || (d == TRANS_REAR_DIFF) == (drive == DRIVE_REAR);
        if (!driven)
            continue;
        const float share = drive == DRIVE_ALL ? 0.25f : 0.5f;
        for (int side = LEFT; side <= RIGHT; ++side) {
            CShaftState& in = wheels[LeftCorner(d) + side].m_In;
            in.I = wheels[LeftCorner(d) + side].m_FeedBack.I / efficiency + m_CurI * share;
            in.Tq = 0.0f;
        }
        if (drive == DRIVE_ALL)
            m_Diff[d].m_In.I = m_Diff[d].m_FeedBack.I / efficiency + m_CurI * 0.5f;
    }
    m_Gearbox.SetGear(*this, 0);
    InitLayout(wheels);
    return TRUE;
}

void CTransmission::InitLayout(const CWheel wheels[NUM_CORNERS])
{
    CDriveLayout& layout = m_Layout;
    const float front = (wheels[LF].m_Radius + wheels[RF].m_Radius) * 0.5f;
    const float rear = (wheels[LR].m_Radius + wheels[RR].m_Radius) * 0.5f;
    for (int c = 0; c < NUM_CORNERS; ++c)
        layout.driven[c] = m_DriveType == DRIVE_ALL || (AxleOfCorner(c) == FRONT) == (m_DriveType == DRIVE_FRONT);
    switch (m_DriveType) {
    case DRIVE_FRONT:
        layout.diffEfficiency = m_Diff[TRANS_FRONT_DIFF].m_Efficiency;
        layout.shiftRadius = front;
        break;
    case DRIVE_ALL:
        layout.diffEfficiency = m_Diff[TRANS_FRONT_DIFF].m_Efficiency * m_Diff[TRANS_REAR_DIFF].m_Efficiency *
                                m_Diff[TRANS_CENTRAL_DIFF].m_Efficiency;
        layout.shiftRadius = (rear + front) * 0.5f;
        break;
    default:
        layout.diffEfficiency = m_Diff[TRANS_REAR_DIFF].m_Efficiency;
        layout.shiftRadius = rear;
        break;
    }
    layout.perShiftRadius = Reciprocal(layout.shiftRadius);
    int count = 0;
    float radius = 0.0f;
    for (int c = 0; c < NUM_CORNERS; ++c)
        if (layout.driven[c]) {
            ++count;
            radius += wheels[c].m_Radius;
        }
    layout.meanRadius = radius / static_cast<float>(count);
    layout.drivenShare = 1.0f / static_cast<float>(count);
}

// One drivetrain step, in dependency order. The engine runs first. The clutch turns its torque
// into output torque and may cap the throttle. The gearbox may shift and multiplies that torque.
// The differentials then spin the wheels; the undriven axle spins free.
void CTransmission::Update(CEngine& engine, CWheel wheels[NUM_CORNERS], CDrivetrainStep& step)
{
    const float dt = m_TimeStep;
    engine.Update(step.curveTorque, step.throttle, dt, step.fuel);
    m_Clutch.Update(*this, engine, engine.Tq, step.throttle, dt);
    m_Gearbox.Update(*this, m_Clutch.m_OutTq, step.gear, *step.random);

    switch (m_DriveType) {
    case DRIVE_REAR:
        m_Diff[TRANS_REAR_DIFF].m_In.Tq = m_Gearbox.m_OutTq;
        m_Diff[TRANS_REAR_DIFF].Update(1, *this, engine, dt);
        CWheel::SpinFreeAxle(FRONT, wheels, dt);
        break;
    case DRIVE_FRONT:
        m_Diff[TRANS_FRONT_DIFF].m_In.Tq = m_Gearbox.m_OutTq;
        m_Diff[TRANS_FRONT_DIFF].Update(1, *this, engine, dt);
        CWheel::SpinFreeAxle(REAR, wheels, dt);
        break;
    case DRIVE_ALL: {
        CDifferential& centre = m_Diff[TRANS_CENTRAL_DIFF];
        centre.m_In.Tq = m_Gearbox.m_OutTq;
        // Each axle as the centre sees it: its wheels' mean speed, their torques through the centre.
        for (int d = TRANS_FRONT_DIFF; d <= TRANS_REAR_DIFF; ++d) {
            const CShaftState& l = *m_Diff[d].m_InAxis[LEFT];
            const CShaftState& r = *m_Diff[d].m_InAxis[RIGHT];
            CShaftState& axle = *centre.m_InAxis[d == TRANS_FRONT_DIFF ? LEFT : RIGHT];
            axle.spinVel = (l.spinVel + r.spinVel) * 0.5f;
            axle.Tq = (l.Tq + r.Tq) / centre.m_Ratio;
            axle.brkTq = (l.brkTq + r.brkTq) / centre.m_Ratio;
        }
        // The centre runs first and sets the engine speed and the axle inputs; the axles then run
        // as undriven.
        centre.Update(1, *this, engine, dt);
        m_Diff[TRANS_FRONT_DIFF].Update(0, *this, engine, dt);
        m_Diff[TRANS_REAR_DIFF].Update(0, *this, engine, dt);
        break;
    }
    default:
        AssertFailed(__FILE__, __LINE__);
    }
}

// ORs together the FiniteMark bits of the transmission's run-time values and of every
// differential's input and feedback shafts.
FiniteMarkBits CTransmission::FiniteMarks() const
{
    FiniteMarkBits marks = FiniteMark(m_CurOverallRatio) | FiniteMark(m_CurI) | FiniteMark(m_Gearbox.m_OutTq) |
                           FiniteMark(m_Clutch.m_TimeToRelease) | FiniteMark(m_Clutch.m_ClutchRPM) |
                           FiniteMark(m_Clutch.m_OutTq) | FiniteMark(m_Clutch.m_EngineSpeed);
    for (const CDifferential& d : m_Diff)
        marks |= ShaftFiniteMarks(d.m_In) | ShaftFiniteMarks(d.m_FeedBack);
    return marks;
}
