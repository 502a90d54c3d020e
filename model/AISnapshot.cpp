// The step records' snapshots: the whole model state that a step changes, copied into a record before
// it runs and back when the lap search replays from it.
#include "AI.h"

#include "shell/Assert.h"
#include "MYMATH.h"
#include "RunDocument.h"

namespace {

// Copies corner c's suspension, spring, damper, brake and tire run-time values into the snapshot.
// RestoreCorner writes back exactly these fields, so a field added to one must be added to the
// other and to CCornerSnapshot.
void SaveCorner(CCornerSnapshot& out, const CSuspension& susp, int c)
{
    out.attachComp = susp.WpBodyComp[c];
    out.vertComp = susp.m_VertComp[c];
    out.springComp = susp.m_Spring[c].m_SpringComp;
    out.bumpStopComp = susp.m_Spring[c].m_BumpStopComp;
    out.springForce = susp.m_Spring[c].m_Force;
    out.damperComp = susp.m_Damper[c].m_Compression;
    out.damperPrevComp = susp.m_Damper[c].m_PrevCompression;
    out.damperRate = susp.m_Damper[c].m_CompRate;
    out.damperForce = susp.m_Damper[c].m_Force;
    out.brakePressure = susp.m_Brake[c].m_Pressure;
    out.brakeTq = susp.m_Brake[c].m_Tq;
    out.tireSteerAng = susp.m_Tires[c].m_SteerAng;
    out.tireAngVel = susp.m_Tires[c].m_AngVel;
    out.tireVel = susp.m_Tires[c].m_Vel;
    out.tireIForce = susp.m_Tires[c].m_IForce;
    const CTire& t = susp.m_Tires[c];
    out.tireOForce = t.m_OForce;
    out.tireSlipAng = t.m_SlipAng;
    out.tireSlipRatio = t.m_SlipRatio;
    out.tireSlide = t.m_Slide;
    out.tireNormSlipA = t.m_NormSlipA;
    out.tireNormSlipR = t.m_NormSlipR;
    out.tirePercentLon = t.m_PercentLon;
    out.tirePercentLat = t.m_PercentLat;
    out.tireSx = t.m_Sx;
    out.tireSy = t.m_Sy;
}

// The exact reverse of SaveCorner. Set-up values such as the brake's radius and torque factor are
// left as the run's start made them.
void RestoreCorner(const CCornerSnapshot& in, CSuspension& susp, int c)
{
    susp.WpBodyComp[c] = in.attachComp;
    susp.m_VertComp[c] = in.vertComp;
    susp.m_Spring[c].m_SpringComp = in.springComp;
    susp.m_Spring[c].m_BumpStopComp = in.bumpStopComp;
    susp.m_Spring[c].m_Force = in.springForce;
    susp.m_Damper[c].m_Compression = in.damperComp;
    susp.m_Damper[c].m_PrevCompression = in.damperPrevComp;
    susp.m_Damper[c].m_CompRate = in.damperRate;
    susp.m_Damper[c].m_Force = in.damperForce;
    susp.m_Brake[c].m_Pressure = in.brakePressure;
    susp.m_Brake[c].m_Tq = in.brakeTq;
    susp.m_Tires[c].m_SteerAng = in.tireSteerAng;
    susp.m_Tires[c].m_AngVel = in.tireAngVel;
    susp.m_Tires[c].m_Vel = in.tireVel;
    susp.m_Tires[c].m_IForce = in.tireIForce;
    CTire& t = susp.m_Tires[c];
    t.m_OForce = in.tireOForce;
    t.m_SlipAng = in.tireSlipAng;
    t.m_SlipRatio = in.tireSlipRatio;
    t.m_Slide = in.tireSlide;
    t.m_NormSlipA = in.tireNormSlipA;
    t.m_NormSlipR = in.tireNormSlipR;
    t.m_PercentLon = in.tirePercentLon;
    t.m_PercentLat = in.tirePercentLat;
    t.m_Sx = in.tireSx;
    t.m_Sy = in.tireSy;
}

// Saves only what a step changes: engine speed and torque, the current ratio and inertia, the
// clutch's state, the gear and the shafts. The gearbox's gear count and the diffs' types, ratios
// and efficiencies are set-up and are not saved.
void SaveDrivetrain(CModelSnapshot& snap, const CEngine& engine, const CTransmission& trans)
{
    snap.engine = {engine.rads, engine.Tq};
    snap.curOverallRatio = trans.m_CurOverallRatio;
    snap.curI = trans.m_CurI;
    const CClutch& clutch = trans.m_Clutch;
    // These braces fill CClutchState in declaration order (state, timeToRelease, clutchRPM, outTq,
    // engineSpeed). Reordering that struct would silently swap values here.
    snap.clutch = {clutch.m_State, clutch.m_TimeToRelease, clutch.m_ClutchRPM, clutch.m_OutTq, clutch.m_EngineSpeed};
    snap.gearbox = {trans.m_Gearbox.m_Gear, trans.m_Gearbox.m_OutTq};
    for (int d = 0; d < TRANS_NUM_DIFFS; ++d)
        snap.diff[d] = {trans.m_Diff[d].m_In, trans.m_Diff[d].m_FeedBack};
}

void RestoreDrivetrain(const CModelSnapshot& snap, CEngine& engine, CTransmission& trans)
{
    engine.rads = snap.engine.rads;
    engine.Tq = snap.engine.Tq;
    trans.m_CurOverallRatio = snap.curOverallRatio;
    trans.m_CurI = snap.curI;
    CClutch& clutch = trans.m_Clutch;
    clutch.m_State = snap.clutch.state;
    clutch.m_TimeToRelease = snap.clutch.timeToRelease;
    clutch.m_ClutchRPM = snap.clutch.clutchRPM;
    clutch.m_OutTq = snap.clutch.outTq;
    clutch.m_EngineSpeed = snap.clutch.engineSpeed;
    trans.m_Gearbox.m_Gear = snap.gearbox.gear;
    trans.m_Gearbox.m_OutTq = snap.gearbox.outTq;
    for (int d = 0; d < TRANS_NUM_DIFFS; ++d) {
        trans.m_Diff[d].m_In = snap.diff[d].in;
        trans.m_Diff[d].m_FeedBack = snap.diff[d].feedBack;
    }
}

// The braces follow CWheelState's order (forces, rollRes, groundZ, spinTq, spinVel, axleFzBody,
// in, feedBack). The wheel's radius, inertias and mass are set-up and not saved.
void SaveWheel(CWheelState& out, const CWheel& w)
{
    out = {w.m_Forces, w.m_RollRes, w.m_GroundZ, w.m_SpinTq, w.m_SpinVel, w.m_AxleFzBody, w.m_In, w.m_FeedBack};
}

void RestoreWheel(const CWheelState& in, CWheel& w)
{
    w.m_Forces = in.forces;
    w.m_RollRes = in.rollRes;
    w.m_GroundZ = in.groundZ;
    w.m_SpinTq = in.spinTq;
    w.m_SpinVel = in.spinVel;
    w.m_AxleFzBody = in.axleFzBody;
    w.m_In = in.in;
    w.m_FeedBack = in.feedBack;
}

// Valid indices are 0 to AI_NUM_STEP_RECORDS - 1, that is 0 to 29999.
void CheckRecordIndex(int i) { FAIL_IF(i < 0 || i >= AI_NUM_STEP_RECORDS); }

}  // namespace

// m_RecordsInUse only grows here. With 100 records in use, saving into record 120 makes it 121,
// and saving into record 50 leaves it at 100.
void CAI::SaveStep(int i)
{
    CheckRecordIndex(i);
    if (i >= m_RecordsInUse)
        m_RecordsInUse = i + 1;
    SaveStepTo(m_StepLog[i]);
}

void CAI::RestoreStep(int i)
{
    CheckRecordIndex(i);
    RestoreStepFrom(m_StepLog[i]);
}

// Needs m_pDoc bound: the results, transmission and suspension are read from the document.
void CAI::SaveStepTo(CStepRecord& record)
{
    CModelSnapshot& snap = record.snapshot;
    const CResults& results = m_pDoc->m_Results;
    // The results' sampling state and time in each gear go into the snapshot, so a restore rewinds
    // what the results have recorded since this step.
    snap.sampling = results.GetSamplingState();
    for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
        snap.timeInGear[g] = results.TimeInGear[g];
    snap.body = Body.GetState();
    snap.bodyVel = m_BodyVel;
    snap.bodyAcc = m_BodyAcc;
    snap.raceLineHint = m_RaceLineHint;
    snap.raceLineIndex = m_RaceLineIndex;
    snap.s = s;
    snap.control = Control;
    // The random state is saved so that a replay from this record makes the same draws for shift
    // points and missed shifts.
    snap.randomState = m_Random.randomState;
    SaveDrivetrain(snap, m_Engine, m_pDoc->m_Transmission);
    for (int j = 0; j < NUM_AXLES; ++j)
        snap.axle[j] = {m_Axle[j].m_Disp, m_Axle[j].m_Force};
    for (int c = 0; c < NUM_CORNERS; ++c) {
        SaveWheel(snap.wheel[c], m_Wheel[c]);
        SaveCorner(snap.corner[c], m_pDoc->m_Suspension, c);
    }
    // The record is marked valid only after the whole snapshot is written.
    record.valid = 1;
}

// Rewinds the results, the body, the situation and every component to the record.
void CAI::RestoreStepFrom(const CStepRecord& record)
{
    const CModelSnapshot& snap = record.snapshot;
    CResults& results = m_pDoc->m_Results;
    results.SetSamplingState(snap.sampling);
    for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
        results.TimeInGear[g] = snap.timeInGear[g];
    Body.RestoreState(snap.body);
    // The cached roll and heading trig is retaken as soon as the body is restored, before anything
    // reads it.
    TakeAttitudeTrig();
    m_BodyVel = snap.bodyVel;
    m_BodyAcc = snap.bodyAcc;
    // The fields the step recomputes before reading them stay as they are. Fuel is restored: engine
    // braking adds to it, so it is state of its own.
    const CSituation live = s;
    // The whole situation is rewound (distance, clocks, segments, laps, fuel and the rest), then
    // the five fields below are put back from the live values.
    s = snap.s;
    s.from_start = live.from_start;
    s.Start_Seg = live.Start_Seg;
    s.Vel = live.Vel;
    s.yaw_rate = live.yaw_rate;
    s.yaw = live.yaw;
    RestoreParts(snap);
}

// Takes the situation whole, with no live fields kept. The body, its body-axis velocity and
// acceleration, the cached trig and the results stay as they are.
void CAI::RestoreComponentsFrom(const CStepRecord& record)
{
    s = record.snapshot.s;
    RestoreParts(record.snapshot);
}

// The part shared by both restores: race-line place, controls, random state, drivetrain, axles,
// wheels and corners. It needs m_pDoc bound for the transmission and suspension.
void CAI::RestoreParts(const CModelSnapshot& snap)
{
    // The driver's next race-line search starts where it would have started from this record.
    m_RaceLineHint = snap.raceLineHint;
    m_RaceLineIndex = snap.raceLineIndex;
    Control = snap.control;
    m_Random.randomState = snap.randomState;
    RestoreDrivetrain(snap, m_Engine, m_pDoc->m_Transmission);
    for (int j = 0; j < NUM_AXLES; ++j) {
        m_Axle[j].m_Disp = snap.axle[j].disp;
        m_Axle[j].m_Force = snap.axle[j].force;
    }
    for (int c = 0; c < NUM_CORNERS; ++c) {
        RestoreWheel(snap.wheel[c], m_Wheel[c]);
        RestoreCorner(snap.corner[c], m_pDoc->m_Suspension, c);
    }
}
