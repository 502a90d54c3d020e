// The lap run and the lap search: run preparation, one record (two physics steps), failure checks,
// replays, and the state machine that moves braking starts back and bisects them forward.
#include "SimTest.h"

#include "AI.h"
#include "shell/Assert.h"
#include "Driver.h"
#include "MYMATH.h"
#include "RaceLineCar.h"
#include "RunContext.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimBrakeSearch.h"
#include "SimRamp.h"
#include "SimRecords.h"
#include "SimSpeculation.h"
#include "Units.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using sim_records::kCoarseStep;
using sim_records::kRecords;
using sim_records::Next;
const float kEstimateSpeedShare = 0.7f;
const float kEstimateFactor = 0.5f * 0.35f;
const float kDecelShare = 0.9f;
const float kBrakingRecord = 0.25f;
const float kOffLineIgnored = 40.0f;  // ft
const float kMaxYawDegrees = 40.0f;
// Peak normalised slip of the racing tires the rear slip limit 2 x yaw tolerance + 1.5 was set for.
const float kReferencePeakNormSlip = 3.25f;

// Run limits: two laps and the run-up to the start at an average of 10 ft/s (7 mph), plus two minutes,
// however slow the car; the search's replays at most 200 times the records driven, after 2 million; and
// in all, 2000 records per foot of track, six times what the valid cars that work hardest on the longest
// track need (the street car's 330 on Spa, bench/docrun --adversarial), but never more than 30 million
// records (60 million steps: under a minute of one core at the 1.1 to 1.5 million steps a second of the
// release build), four times that street car's 7.5 million.
const float kLimitLaps = 2.5f;
const float kSlowestAverageSpeed = 10.0f;  // ft/s
const float kSimTimeAllowance = 120.0f;    // s
const long kRecordsPerForward = 200;
const long kWorkAllowance = 2000000;
const double kRecordsPerFoot = 2000.0;
const long kMaxRecords = 30000000;

bool PastRunLimits(const CRunContext& run)
{
    return run.RunForwardCount > run.Limits.forwardRecords || run.RunRecordCount > run.Limits.totalRecords ||
           run.RunRecordCount > run.Limits.workAllowance + run.Limits.recordsPerForward * run.RunForwardCount;
}

unsigned TickCount()
{
    using namespace std::chrono;
    return static_cast<unsigned>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Ends the run without a finish.
int Fail(CRunContext& run, int failure)
{
    run.RunFailure = failure;
    run.RunStatus = STATUS_RUN_FAILED;
    return 0;
}

bool Failed(const CRunContext& run) { return run.RunFailure != RUN_OK; }

// The rear tires' peak normalised slip over that of a racing tire: a tire whose force peaks later may
// slip further before the rear counts as sliding.
float RearPeakShare(const CSuspension& susp)
{
    const float peak = 0.5f * (susp.m_Tires[LR].GetPeakNormSlip() + susp.m_Tires[RR].GetPeakNormSlip());
    return peak > 0.0f ? peak / kReferencePeakNormSlip : 1.0f;
}

void SearchRun(CRunContext& run);
void SearchEstimate(CRunContext& run);
void SearchBrakePoint(CRunContext& run);

}  // namespace

const char* GetRunStatusText(int status)
{
    static const char* const kWords[] = {"NO PROBLEM",      "EXCESSIVE ROLL", "OVERSTEER",        "POWER OVERSTEER",
                                         "BRAKE OVERSTEER", "UNDERSTEER",     "POWER UNDERSTEER", "BRAKE UNDERSTEER",
                                         "FINISHED",        "WHEELSPIN",      "EXCESSIVE YAW",    "RUN FAILED"};
    return status >= 0 && status <= STATUS_RUN_FAILED ? kWords[status] : "";
}

const char* GetRunFailureText(int failure)
{
    switch (failure) {
    case RUN_OK:
        return "";
    case RUN_REFUSED:
        return "The car's set-up cannot be run.";
    case RUN_NOT_FINITE:
        return "The car's motion left the range of numbers.";
    case RUN_STANDSTILL:
        return "The car was braked to a standstill.";
    case RUN_PAST_OLDEST:
        return "Braking would have to start before the oldest saved step.";
    case RUN_STEP_ZERO:
        return "No earlier step is left to brake from.";
    case RUN_BUDGET_EXHAUSTED:
        return "No braking point was found.";
    case RUN_STOPPED:
        return "The run was stopped.";
    case RUN_TOO_LONG:
        return "The run went on too long for the distance the car covered.";
    case RUN_RESULTS_LOST:
        return "The lap's results did not fit in memory.";
    default:
        return "";
    }
}

RunLimits ComputeRunLimits(float trackLength, float timeStep)
{
    RunLimits limits = {0, kRecordsPerForward, kWorkAllowance, 0};
    const double length = std::max(trackLength, 0.0f);
    const double seconds = kLimitLaps * length / kSlowestAverageSpeed + kSimTimeAllowance;
    limits.forwardRecords = timeStep > 0.0f ? static_cast<long>(seconds / (2.0 * timeStep)) : 0;
    // The work per foot is that of the 1 ms step: a finer step needs as many more records.
    const double stepShare = timeStep > 0.0f ? 0.001 / timeStep : 0.0;
    limits.totalRecords =
        static_cast<long>(std::min<double>(kWorkAllowance + kRecordsPerFoot * length * stepShare, kMaxRecords));
    return limits;
}

BOOL SimInit(CRunContext& run, CRunDocument* doc)
{
    EndSpeculation(run);
    run.RunFailure = RUN_OK;
    run.RunStatus = STATUS_NO_PROBLEM;
    if (doc->m_Track.m_NumDivisions == 0)
        return FALSE;
    // The race line is built on a closed loop only: a run on fewer points would find no line to follow.
    if (doc->m_Track.m_NumPoints < kTrackMinPoints) {
        Fail(run, RUN_REFUSED);
        return FALSE;
    }
    // A track far from the origin is driven near it (the run's results go back to the track's own
    // coordinates with them); its line is laid on the moved divisions.
    if (doc->m_Track.MoveNearOrigin())
        doc->m_RaceLine.Invalidate();
    // A track whose start line lies on no division has no laps to count.
    if (doc->m_Track.m_StartDivision < 0 || doc->m_Track.m_StartDivision >= doc->m_Track.m_NumDivisions) {
        Fail(run, RUN_REFUSED);
        return FALSE;
    }
    CAI& ai = run.AI;
    SeedRandom(ai.m_Random, 2);
    ai.Body.Reset();
    ai.Init(doc);
    ai.InitConstants();
    CSuspension& susp = doc->m_Suspension;
    doc->m_RaceLine.Calculate(&doc->m_Track,
                              RaceLineCarFromComponents(doc->m_Vehicle, susp, doc->m_PowerCurve, doc->m_Weather));
    ai.ResetRun();
    ai.InitConstants();
    ai.SetStartPosition();
    ai.InitRaceLineTangents();
    DriverInit();
    if (!(doc->m_SimRate > 0.0f) || !std::isfinite(doc->m_SimRate)) {
        Fail(run, RUN_REFUSED);
        return FALSE;
    }
    ai.m_SimRate = doc->m_SimRate;
    ai.m_TimeStep = 1.0f / ai.m_SimRate;
    const BOOL placed =
        CRigidBody::SetStepConstants(ai.m_TimeStep, kGravity) && SetMassProperties(ai) && SetBodyFromSituation(ai);
    if (!placed) {
        Fail(run, RUN_REFUSED);
        return FALSE;
    }
    susp.InitRun(doc->m_Vehicle);
    if (!doc->m_Weather.CalcPowerCorrection()) {
        Fail(run, RUN_REFUSED);
        return FALSE;
    }
    doc->m_PowerCurve.InitRun(doc->m_Weather);
    ai.m_Engine.Tq = 0.0f;
    for (int j = 0; j < NUM_AXLES; ++j)
        ai.m_Axle[j].InitRun();
    // The wheels read the disk inertia the brakes' set-up computes.
    susp.InitDampersAndBrakes();
    run.BrakeCapacity = 0.0f;
    for (int c = 0; c < NUM_CORNERS; ++c) {
        if (!ai.m_Wheel[c].InitRun(c, susp, ai.m_Axle[AxleOfCorner(c)].m_HalfShaftI, ai.m_BodyVel.x)) {
            Fail(run, RUN_REFUSED);
            return FALSE;
        }
        ai.m_Wheel[c].InitDamping(c, susp, ai.Body, ai.m_TimeStep);
        const CBrake& brake = susp.m_Brake[c];
        run.BrakeCapacity += susp.m_BrakeSystem.m_PedalGain * 0.25f * brake.m_TorqueFactor / brake.m_Radius;
    }
    CDrivetrainSetup setup;
    setup.couplingEntry = doc->m_CouplingType;
    setup.driveEntry = doc->m_DriveType;
    setup.shiftTime = doc->m_ShiftTime;
    setup.shiftAccuracy = doc->m_ShiftAccuracy;
    if (!ai.m_Engine.InitRun(doc->m_RedlineRPM, doc->m_EngineDisplacement) ||
        !doc->m_Transmission.InitRun(setup, ai.m_Engine, ai.m_Wheel, ai.m_TimeStep)) {
        Fail(run, RUN_REFUSED);
        return FALSE;
    }
    doc->m_Steer.Init(doc->m_SteerTime);
    ai.m_Aero.InitRun(doc->m_Vehicle, doc->m_Weather, susp.WpBody, ai.m_Wing);
    run.SearchRecord = 0;
    ai.SaveStep(0);
    run.MaxOffLine = doc->m_MaxOffLine;
    run.MaxRoll = doc->m_MaxBodyRoll;
    run.UseRK4 = doc->m_UseRK4;
    for (int c = 0; c < NUM_CORNERS; ++c)
        run.PeakSlipAngle[c] = susp.m_Tires[c].GetPeakSlipAngle();
    const float rearSlipFactor = 2.0f * doc->m_YawTolerance + 1.5f;
    run.MaxRearSlip = rearSlipFactor * RearPeakShare(susp);
    float yawDeg = (run.PeakSlipAngle[LR] + run.PeakSlipAngle[RR]) * 0.5f * rearSlipFactor;
    if (yawDeg > kMaxYawDegrees)
        yawDeg = kMaxYawDegrees;
    run.MaxYaw = yawDeg * kDegreesToRadians;
    run.SearchState = SEARCH_RUN;
    ForgetBrakingAttempts(run);
    doc->m_Track.UpdateCarOutline(susp);
    run.StopRun = 0;
    run.RunRecordCount = 0;
    run.RunForwardCount = 0;
    run.RunTakenCount = 0;
    run.SpeculationCounters = CSpeculationCounters();
    run.Limits = ComputeRunLimits(doc->m_Track.m_Length, ai.m_TimeStep);
    run.RunStartTick = TickCount();
    StartSpeculation(run, *doc);
    return TRUE;
}

int StepBack(const CRunContext& run, int i, int n)
{
    // Only steps within the ring form an index; a longer step reaches no snapshot.
    if (n < 0 || n >= kRecords || i < 0 || i >= kRecords)
        return -1;
    const int j = (i - n + kRecords) % kRecords;
    return run.AI.m_StepLog[j].valid == 1 ? j : -1;
}

void SetControls(CRunContext& run, int first, int last, float throttle, float brake)
{
    for (int i = first;; i = Next(i)) {
        run.AI.m_StepLog[i].throttle = throttle;
        run.AI.m_StepLog[i].brake = brake;
        if (i == last)
            break;
    }
}

int CheckFailure(const CRunContext& run, int i)
{
    const CAI& ai = run.AI;
    const CSuspension& susp = ai.m_pDoc->m_Suspension;
    if (!(std::fabs(ai.s.Ang.x) <= run.MaxRoll))
        return STATUS_EXCESSIVE_ROLL;
    if (!(std::fabs(susp.m_Tires[LR].m_NormSlipA) <= run.MaxRearSlip) &&
        !(std::fabs(susp.m_Tires[RR].m_NormSlipA) <= run.MaxRearSlip))
        return STATUS_OVERSTEER;
    if (!(std::fabs(ai.s.yaw) <= run.MaxYaw))
        return STATUS_EXCESSIVE_YAW;
    if (ai.m_StepLog[i].offLine >= run.MaxOffLine)
        return STATUS_UNDERSTEER;
    return STATUS_NO_PROBLEM;
}

namespace {

// The sample of the step just run, from the simulator's state.
void FillSample(const CAI& ai, CResultSample& out)
{
    const CSuspension& susp = ai.m_pDoc->m_Suspension;
    CResultSources in;
    in.position = ai.Body.linPos;
    in.angles = ai.s.Ang;
    in.division = ai.s.seg_ID;
    in.lapTime = ai.s.lap_time;
    in.distance = ai.s.distance;
    in.bodyAcc = ai.m_BodyAcc;
    in.timeStep = ai.m_TimeStep;
    in.forwardSpeed = ai.m_BodyVel.x;
    in.yawRate = ai.s.yaw_rate;
    in.sideslip = ai.s.yaw;
    in.steer = ai.s.Steer;
    in.throttle = ai.Control.Throttle;
    in.brake = ai.Control.Brake;
    in.gear = ai.Control.Gear;
    in.bodyDrag = ai.m_Aero.drag;
    in.bodyLift = ai.m_Aero.lift;
    in.frontWingForce = ai.m_Wing[FRONT].forces;
    in.rearWingForce = ai.m_Wing[REAR].forces;
    in.engineSpeed = ai.m_Engine.rads;
    in.engineTorque = ai.m_Engine.Tq;
    in.clutchRPM = ai.m_pDoc->m_Transmission.m_Clutch.m_ClutchRPM;
    for (int c = 0; c < NUM_CORNERS; ++c) {
        CResultCornerSources& k = in.corner[c];
        const CTire& tire = susp.m_Tires[c];
        k.spinVelocity = ai.m_Wheel[c].m_SpinVel;
        k.driveForce = tire.m_OForce.x;
        k.compression = susp.m_VertComp[c];
        k.springForce = susp.m_Spring[c].m_Force;
        k.damperVelocity = susp.m_Damper[c].m_CompRate;
        k.damperForce = susp.m_Damper[c].m_Force;
        k.slipAngle = tire.m_SlipAng;
        k.slipRatio = tire.m_SlipRatio;
        k.slide = tire.m_Slide;
        k.verticalLoad = tire.m_IForce.z;
        k.rollingResistance = ai.m_Wheel[c].m_RollRes;
    }
    FillResultSample(in, out);
}

}  // namespace

void SizeRunResults(CRunDocument* doc)
{
    const CResultsSampling options{doc->m_SaveByInterval, doc->m_SaveInterval, doc->m_SaveByDistance,
                                   doc->m_SaveDistance};
    const int capacity = ResultsCapacity(options, doc->m_RaceLine.m_EstimatedTotalTime, doc->m_Track.m_Length);
    doc->m_Results.Allocate(std::min(capacity, doc->m_Results.GetCapacityLimit()));
}

int RunRecord(CRunContext& run, int i)
{
    SettleBeforeCrossing(run);
    ++run.RunRecordCount;
    CAI& ai = run.AI;
    CStepRecord& record = ai.m_StepLog[i];
    // The body angles and sideslip are brought up to date for a sample, at the end of the record (for its
    // check, its successor's snapshot and the run dialogs) and when the run finishes.
    for (int k = 0; k < 2; ++k) {
        // The record's pedal and throttle hold for both steps. The grip limiter trims them in place to what
        // the tires carry at that step; carried into the next step, the trim could only fall within a
        // record, so the pedal would lag the tires by as long as a record lasts, which is the step's length.
        ai.Control.Brake = record.brake;
        ai.Control.Throttle = record.throttle;
        const int failure = PhysicsStep(run, k == 1);
        if (failure != RUN_OK)
            return Fail(run, failure), STATUS_RUN_FAILED;
        CRunDocument& doc = *ai.m_pDoc;
        const CResultsSampling options{doc.m_SaveByInterval, doc.m_SaveInterval, doc.m_SaveByDistance,
                                       doc.m_SaveDistance};
        doc.m_Results.AddSample(options, ai.m_TimeStep, ai.s.distance, [&ai](CResultSample& out) {
            UpdateAttitude(ai);
            FillSample(ai, out);
        });
        if (ai.s.Done) {
            UpdateAttitude(ai);
            // A run whose record stops short of the lap's end has not finished it.
            if (!doc.m_Results.HoldsWholeLap())
                return Fail(run, RUN_RESULTS_LOST), STATUS_RUN_FAILED;
            return STATUS_FINISHED;
        }
    }
    const CRaceLine& line = ai.m_pDoc->m_RaceLine;
    const int a = ai.m_RaceLineIndex, b = (ai.m_RaceLineIndex + 1) % line.Divs;
    const float p[2] = {ai.Body.linPos.x, ai.Body.linPos.y};
    const float pa[2] = {line.tx[a], line.ty[a]};
    const float pb[2] = {line.tx[b], line.ty[b]};
    const float d = SegmentDistance(p, pa, pb);
    record.offLine = d > kOffLineIgnored ? 0.0f : d;
    return CheckFailure(run, i);
}

int ReplayRange(CRunContext& run, int first, int last)
{
    if (IsRecordDeferred(run, first))
        SettleDeferredRecords(run);
    run.AI.RestoreStep(first);
    int status = STATUS_NO_PROBLEM;
    for (int i = first;; i = Next(i)) {
        status = RunRecord(run, i);
        if (status != STATUS_NO_PROBLEM || i == last)
            break;
    }
    return status;
}

namespace {

void SearchRun(CRunContext& run)
{
    BeginFailureSearch(run);
    run.SearchEarliest = -1;
    const int q = run.SearchRecord;
    if (IsRecordDeferred(run, q))
        SettleDeferredRecords(run);  // the ring came round to records left for later
    run.AI.SaveStep(q);
    run.SearchCandidate = q;
    run.RunStatus = RunRecord(run, q);
    if (run.RunStatus == STATUS_NO_PROBLEM || run.RunStatus == STATUS_FINISHED || Failed(run)) {
        run.SearchState = SEARCH_NEXT;
        return;
    }
    run.SearchStep = kCoarseStep;
    run.SearchBudget = kSearchBudget;
    run.SearchState = SEARCH_ESTIMATE;
}

void SearchEstimate(CRunContext& run)
{
    const CAI& ai = run.AI;
    const float v = ai.m_BodyVel.x, t = ai.s.TargetSpeed;
    if (v > kEstimateSpeedShare * t) {
        // The race line's limit: 0.9 g x the largest lateral peak friction coefficient.
        const float lineDecel = ai.m_pDoc->m_RaceLine.m_MaxLatAccel;
        const float brakeDecel = kDecelShare * run.BrakeCapacity / ai.m_Mass;
        const float decel = lineDecel < brakeDecel ? lineDecel : brakeDecel;
        const float estimate = ai.m_SimRate * (v - kEstimateSpeedShare * t) / decel * kEstimateFactor;
        // A tiny deceleration gives a step past the ring: no snapshot lies that far back.
        const int n = estimate < static_cast<float>(kRecords) ? static_cast<int>(estimate) : kRecords;
        // Just above 0.7 x t the estimate truncates to no record at all: the search starts at r.
        int r = n > 0 ? StepBack(run, run.SearchCandidate, n) : run.SearchCandidate;
        if (r < 0) {
            Fail(run, RUN_PAST_OLDEST);
            return;
        }
        run.SearchStep = kCoarseStep;
        run.SearchBudget = kSearchBudget;
        while (ai.m_StepLog[r].brake > kBrakingRecord) {
            const int back = StepBack(run, r, 1);
            if (back < 0) {
                Fail(run, RUN_PAST_OLDEST);
                return;
            }
            r = back;
        }
        run.SearchCandidate = r;
    }
    BeginBrakeSearch(run, run.SearchCandidate);
    run.SearchState = SEARCH_BRAKE_POINT;
}

void SearchBrakePoint(CRunContext& run)
{
    CAI& ai = run.AI;
    const int q = run.SearchRecord;
    CSearchPosition position = GetSearchPosition(run);
    int failure = RUN_OK;
    const int c = ChooseAttempt(run, position, failure);
    SetSearchPosition(run, position);
    if (c < 0) {
        Fail(run, failure);
        return;
    }
    const int s = run.SearchStep;
    for (int k = 0, i = c; k < s; ++k, i = Next(i)) {
        ai.m_SavedControls[k].value[0] = ai.m_StepLog[i].throttle;
        ai.m_SavedControls[k].value[1] = ai.m_StepLog[i].brake;
    }
    if (run.SearchEarliest < 0 || (q - c + kRecords) % kRecords > (q - run.SearchEarliest + kRecords) % kRecords)
        run.SearchEarliest = c;
    SetControls(run, c, q, 0.0f, 1.0f);
    SpeculateAttempts(run, position, c);
    // An attempt at step 1 keeps its controls in the records whatever its outcome (it either ends the search
    // or the next attempt brakes earlier still), so each record it runs after the first gets a new snapshot:
    // every snapshot is then the state the records' current controls lead to. Without this, a later search
    // that backs into this braking zone restores the car as it was before the zone was braked (on a straight
    // at full speed where the braked car is far slower) and replays from there.
    run.RunStatus = ReplayBrakingAttempt(run, CBrakingAttempt{c, q, s, s == 1, AtPredictedStart(position)});
    if (Failed(run) || run.RunStatus == STATUS_FINISHED) {
        run.SearchState = SEARCH_NEXT;
        return;
    }
    const bool passed = run.RunStatus == STATUS_NO_PROBLEM;
    LearnAttemptOutcome(run, passed);
    if (passed && s == 1) {
        // Attempts from earlier starts were discarded, but their samples are still in the results.
        RewriteSamples(run, run.SearchEarliest, c);
        run.SearchState = SEARCH_NEXT;
        return;
    }
    // A passing attempt at a larger step leaves braking to start at the previous candidate again.
    if (passed)
        for (int k = 0, i = c; k < s; ++k, i = Next(i)) {
            ai.m_StepLog[i].throttle = ai.m_SavedControls[k].value[0];
            ai.m_StepLog[i].brake = ai.m_SavedControls[k].value[1];
        }
    AfterAttempt(run, position, c, s, passed);
    SetSearchPosition(run, position);
}

}  // namespace

int SimStep(CRunContext& run)
{
    CAI& ai = run.AI;
    if (ai.s.Done || Failed(run)) {
        EndSpeculation(run);
        return 0;
    }
    if (run.StopRun) {
        EndSpeculation(run);
        SettleDeferredRecords(run);
        return Fail(run, RUN_STOPPED);
    }
    if (PastRunLimits(run)) {
        EndSpeculation(run);
        SettleDeferredRecords(run);
        return Fail(run, RUN_TOO_LONG);
    }
    switch (run.SearchState) {
    case SEARCH_RUN:
        SearchRun(run);
        break;
    case SEARCH_ESTIMATE:
        SearchEstimate(run);
        break;
    case SEARCH_BRAKE_POINT:
        SearchBrakePoint(run);
        break;
    case SEARCH_RAMP:
        SearchRamp(run);
        break;
    case SEARCH_NEXT: {
        const int q = Next(run.SearchRecord);
        run.SearchRecord = q;
        ++run.RunForwardCount;
        ai.m_StepLog[q].brake = 0.0f;
        ai.m_StepLog[q].throttle = 1.0f;
        run.SearchState = SEARCH_RUN;
        break;
    }
    default:
        AssertFailed(__FILE__, __LINE__);
    }
    if (ai.s.Done || Failed(run)) {
        EndSpeculation(run);
        SettleDeferredRecords(run);
        return 0;
    }
    return 1;
}
