// One physics step: lap bookkeeping, driver, control clamps, the force assembly with its grip limiter,
// the wheel and aerodynamic forces on the body, integration and the quantities the search checks.
#include "SimTest.h"

#include "AI.h"
#include "Driver.h"
#include "RunContext.h"
#include "RunDocument.h"
#include "RunMath.h"
#include "Units.h"

#include <cmath>

namespace {

const float kGripMargin = 1.2f;
const float kLinearDamping = 0.001f;
const float kAngularDamping = 0.01f;
const int kSideslipUnits = 65536;  // per degree

inline float Clamp01(float x) { return x > 1.0f ? 1.0f : (x < 0.0f ? 0.0f : x); }

// Trims throttle and brake to what the tires can carry after their lateral use; curve is the power
// curve's torque at the engine's speed.
void LimitGrip(CAI& ai, CRunDocument& doc, float curve)
{
    CSuspension& susp = doc.m_Suspension;
    const CTransmission& trans = doc.m_Transmission;
    float cap[NUM_CORNERS];
    for (int c = 0; c < NUM_CORNERS; ++c)
        cap[c] = TireDriveCapacity(susp.m_Tires[c]);
    susp.m_BrakeSystem.ApplyPedal(ai.Control.Brake, susp.m_Brake);
    for (int c = 0; c < NUM_CORNERS; ++c)
        susp.m_Brake[c].UpdateTorque();

    // Which wheels are driven, their mean radius and the differentials' efficiency are fixed for the run.
    const CDriveLayout& layout = trans.m_Layout;
    const bool* driven = layout.driven;
    float capSum = 0.0f;
    for (int c = 0; c < NUM_CORNERS; ++c)
        if (driven[c])
            capSum += cap[c];
    const float rg = layout.meanRadius;
    // What the driven tires carry, as torque at the wheels.
    const float wheelLimit = capSum * rg > 0.0f ? capSum * rg : 0.0f;
    // The drive this evaluation's throttle asks for: the engine's torque of the last evaluation would let
    // full throttle through every other step once the cut has taken the torque to nothing.
    const float engineTorque = ai.m_Engine.GetTorqueAtThrottle(ai.Control.Throttle, curve);
    const float drive =
        engineTorque * trans.m_CurOverallRatio * trans.m_GearEfficiency[trans.m_Gearbox.m_Gear] * layout.diffEfficiency;
    float net[NUM_CORNERS];
    float h = 0.0f;
    for (int c = 0; c < NUM_CORNERS; ++c) {
        net[c] = (driven[c] ? drive * layout.drivenShare : 0.0f) - susp.m_Brake[c].m_Tq;
        if (driven[c])
            h += net[c];
    }
    // The drive h is torque at the wheels: it is measured against the wheels' limit, and the throttle is
    // then set for the engine torque that gives that limit.
    if (ai.Control.Throttle != 0.0f && h > wheelLimit) {
        const float engineLimit = wheelLimit / trans.m_CurOverallRatio;  // the same through the gear
        ai.Control.Throttle = Clamp01(ai.m_Engine.GetThrottleForTorque(engineLimit, curve));
        ai.Control.Brake = 0.0f;
        return;
    }
    if (ai.Control.Brake == 0.0f)
        return;
    const float af = -(net[LF] + net[RF]), ar = -(net[LR] + net[RR]);
    // Each axle's tires carry torque at that axle's own wheels: the fronts can be smaller than the rears.
    const CWheel* wheel = ai.m_Wheel;
    const float rf = 0.5f * (wheel[LF].m_Radius + wheel[RF].m_Radius);
    const float rr = 0.5f * (wheel[LR].m_Radius + wheel[RR].m_Radius);
    const float cf = (cap[LF] + cap[RF]) * rf, cr = (cap[LR] + cap[RR]) * rr;
    const float kf = af > cf ? cf / af : 1.0f;
    const float kr = ar > cr ? cr / ar : 1.0f;
    // k is the share of the pedal as it stands that the tires carry: brake torque grows with the pedal, so
    // the pedal is scaled by it (for a full pedal that is k itself).
    const float k = Clamp01(kf < kr ? kf : kr);
    ai.Control.Brake *= k;
    if (ai.Control.Brake == 0.0f && drive < 0.0f) {
        const float c = ai.m_Engine.GetBrakeFraction();
        ai.Control.Throttle = Clamp01(0.5f * c / (c + 1.0f));
    }
}

// Steps 2 to 6 of a step: bookkeeping, driver, clamps, forces, forces onto the body. The lap's clocks
// advance, and the car crosses segments and the start line, at the step's first evaluation only: a
// Runge-Kutta step is one time step, not four.
void EvaluateForces(CAI& ai, bool stepStart)
{
    ai.UpdateLap(stepStart);
    DriverSteer(ai);
    ClampControls(ai);
    CalcForces(ai);
    ApplyWheelForces(ai);
}

// Every component's state at once: one test of the gathered marks instead of a test per value.
BOOL IsModelFinite(const CAI& ai, const CRunDocument& doc)
{
    const CWheel* wheel = ai.m_Wheel;
    const FiniteMarkBits marks = ai.Body.FiniteMarks() | ai.m_Engine.FiniteMarks() | doc.m_Transmission.FiniteMarks() |
                                 wheel[LF].FiniteMarks() | wheel[RF].FiniteMarks() | wheel[LR].FiniteMarks() |
                                 wheel[RR].FiniteMarks();
    return AreFinite(marks);
}

}  // namespace

float TireDriveCapacity(const CTire& tire)
{
    const float load = tire.m_IForce.z;
    float k = load * tire.m_LonPeak * kGripMargin;
    if (!(k > 0.0f))
        return 0.0f;
    // The slip angle's share of the lateral peak at this load: the normalised slip grows with the slip
    // angle over the load, so a loaded tire peaks at a larger slip angle than a light one. A tire
    // without lateral force gives nothing up to cornering.
    const float peak = tire.GetPeakNormSlip() * load * tire.m_LatPeak;
    if (peak > 0.0f && tire.m_LatSlope > 0.0f)
        k *= 1.0f - std::fabs(tire.m_SlipAng) * tire.m_LatSlope / peak;
    return k > 0.0f ? k : 0.0f;
}

void ClampControls(CAI& ai)
{
    CControls& control = ai.Control;
    if (std::isnan(control.Throttle))
        control.Throttle = 0.0f;
    if (std::isnan(control.Brake))
        control.Brake = 0.0f;
    if (std::isnan(control.Steer))
        control.Steer = 0.0f;
    control.Throttle = Clamp01(control.Throttle);
    control.Brake = Clamp01(control.Brake);
    control.Steer = control.Steer > 1.0f ? 1.0f : (control.Steer < -1.0f ? -1.0f : control.Steer);
}

void CalcForces(CAI& ai)
{
    CRunDocument& doc = *ai.m_pDoc;
    CSuspension& susp = doc.m_Suspension;
    const float dt = ai.m_TimeStep;
    ai.s.Steer = doc.m_Steer.Update(ai.Control.Steer, ai.s.Steer, dt, doc.m_Vehicle, susp.m_Tires);
    for (int c = 0; c < NUM_CORNERS; ++c)
        ai.m_Wheel[c].UpdateContact(c, susp, ai.Body, ai.m_BodyVel);
    ai.m_Aero.Update(ai.m_BodyVel.x, ai.s.Ang.z, ai.m_Wing);
    const double rollSecant = Reciprocal(CWheel::LimitRollCosine(ai.m_RollCosine));
    for (int c = 0; c < NUM_CORNERS; ++c)
        ai.m_Wheel[c].UpdateGroundAtRollSecant(c, susp, doc.m_Track, rollSecant);
    for (int j = 0; j < NUM_AXLES; ++j)
        ai.m_Axle[j].Update(j, susp, ai.m_Wheel);
    // The engine's speed stays as it is until the transmission runs: one torque lookup serves both.
    const float curve = doc.m_PowerCurve.GetTorqueAt(ai.m_Engine.GetRpm());
    // The grip limiter sets the brakes for the pedal as it finds it; they are set again only if it moved
    // the pedal (to the bit, so that even a zero's sign is as before).
    const float pedal = ai.Control.Brake;
    LimitGrip(ai, doc, curve);
    if (ai.Control.Brake != pedal || std::signbit(ai.Control.Brake) != std::signbit(pedal)) {
        susp.m_BrakeSystem.ApplyPedal(ai.Control.Brake, susp.m_Brake);
        for (int c = 0; c < NUM_CORNERS; ++c)
            susp.m_Brake[c].UpdateTorque();
    }
    for (int c = 0; c < NUM_CORNERS; ++c)
        ai.m_Wheel[c].UpdateForces(c, susp);
    CDrivetrainStep step;
    step.curveTorque = curve;
    step.gear = ai.Control.Gear;
    step.throttle = ai.Control.Throttle;
    step.fuel = ai.s.Fuel;
    step.random = &ai.m_Random;
    doc.m_Transmission.Update(ai.m_Engine, ai.m_Wheel, step);
    ai.Control.Throttle = step.throttle;
    ai.s.Fuel = step.fuel;
    for (int c = 0; c < NUM_CORNERS; ++c)
        ai.m_Wheel[c].TakeSpin(c, susp);
}

void ApplyWheelForces(CAI& ai)
{
    CSuspension& susp = ai.m_pDoc->m_Suspension;
    // Every force below is in body axes: they are gathered and turned into world axes once.
    CBodyLoad load;
    for (int c = 0; c < NUM_CORNERS; ++c) {
        CTire& t = susp.m_Tires[c];
        // The tire's force lies in the wheel's axes: x along the wheel's heading (steer and toe), y across.
        // Rolling resistance takes the sign of the wheel's spin: it acts against the way the wheel rolls.
        const float x = t.m_OForce.x - ai.m_Wheel[c].m_RollRes, y = t.m_OForce.y;
        const float heading = (t.m_SteerAng + t.m_StaticToe) * kDegreesToRadians;
        CVector3 tire(x, y, t.m_OForce.z);
        if (heading != 0.0f && std::isfinite(heading)) {
            float sn, cs;
            t.GetHeadingSinCos(heading, &sn, &cs);
            tire.x = x * cs - y * sn;
            tire.y = x * sn + y * cs;
        }
        // The tire's and the suspension's forces act at the same point.
        tire.AddScaled(ai.m_Wheel[c].m_Forces, 1.0f);
        load.AddForceAtPoint(tire, susp.WpBodyComp[c]);
    }
    ai.m_Aero.Apply(load, ai.m_Wing);
    ai.Body.AddLoad(load);
}

float CalcSideslip(float heading, float velX, float velY)
{
    const float k = 180.0f / kPi;
    const float course = RunMath::Atan2(velY, velX);
    const int a1 = static_cast<int>(course * k * -static_cast<float>(kSideslipUnits));
    const int a2 = static_cast<int>(heading * k * -static_cast<float>(kSideslipUnits));
    const int m = (a1 - a2 + 360 * kSideslipUnits) % (360 * kSideslipUnits);
    float yaw = static_cast<float>(m) * (1.0f / kSideslipUnits) * (kPi / 180.0f);
    if (yaw > kPi)
        yaw -= 2.0f * kPi;
    return yaw;
}

void UpdateAttitude(CAI& ai)
{
    ai.Body.rotPos.GetEuler(ai.s.Ang);
    ai.s.yaw = CalcSideslip(ai.s.Ang.z, ai.Body.linVel.x, ai.Body.linVel.y);
}

int PhysicsStep(CRunContext& run, bool attitude)
{
    CAI& ai = run.AI;
    CRigidBody& body = ai.Body;
    body.ClearForces();
    EvaluateForces(ai, true);
    if (!run.UseRK4) {
        body.EulerStep();
    } else {
        // The stages after the first evaluate the forces at the body's trial states only: the wheels,
        // drivetrain, steering, suspension and driver advance once per step, as the first evaluation
        // left them.
        ai.SaveStepTo(run.StepStart);
        body.RK4Stage1();
        EvaluateForces(ai, false);
        ai.RestoreComponentsFrom(run.StepStart);
        body.RK4Stage2();
        EvaluateForces(ai, false);
        ai.RestoreComponentsFrom(run.StepStart);
        body.RK4Stage3();
        EvaluateForces(ai, false);
        ai.RestoreComponentsFrom(run.StepStart);
        body.RK4Stage4();
    }
    if (!IsModelFinite(ai, *ai.m_pDoc))
        return RUN_NOT_FINITE;
    ai.m_BodyVel.SetTransposeProduct(body.rotPos, body.linVel);
    ai.m_BodyAcc.SetTransposeProduct(body.rotPos, body.linAcc);
    // A car moving backwards was braked to a standstill: the run cannot go on.
    if (ai.m_BodyVel.x < 0.0f)
        return RUN_STANDSTILL;
    ai.TakeAttitudeTrig();
    ai.s.yaw_rate = body.rotVel.z;
    // The aerodynamics read the heading angle when there is wind.
    if (attitude || ai.m_Aero.windSpeed != 0.0f)
        UpdateAttitude(ai);
    return RUN_OK;
}

BOOL SetMassProperties(CAI& ai)
{
    CRigidBody& body = ai.Body;
    const CVehicle& v = ai.m_pDoc->m_Vehicle;
    const float front = v.m_FrontTrack.GetValue(), rear = v.m_RearTrack.GetValue();
    // Half extents of the box: the wheelbase along x (forward), the wider track along y and the
    // frontal-area value along z, so that the yaw moment about z holds the car's length and width.
    const float width = (front > rear ? front : rear) / kInchesPerFoot * 0.5f;
    const float height = v.m_FrontalArea.GetValue() / kInchesPerFoot * 0.5f;
    const float length = v.m_Wheelbase.GetValue() / kInchesPerFoot * 0.5f;
    body.Reset();
    body.SetBox(length, width, height, ai.m_Mass);
    return body.ComputePrincipal();
}

BOOL SetBodyFromSituation(CAI& ai)
{
    CRigidBody& body = ai.Body;
    CQuaternion q;
    q.SetEuler(ai.s.Ang.x, ai.s.Ang.y, ai.s.Ang.z);
    if (!body.SetState(ai.s.Pos, ai.s.Vel, q, kZeroVector3, kLinearDamping, kAngularDamping))
        return FALSE;
    ai.TakeAttitudeTrig();
    ai.m_BodyVel.SetTransposeProduct(body.rotPos, body.linVel);
    ai.m_BodyAcc = CVector3(0.0f, 0.0f, 0.0f);
    return TRUE;
}
