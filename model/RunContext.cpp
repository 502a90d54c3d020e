// The program's own run, the names that show it, and its entries for callers that run only it.
#include "RunContext.h"

#include "SimRamp.h"

namespace {

// The reference names below bind to this object's members, so writing through any g_ name changes
// what DefaultRun() returns. Only some members get such a name: SearchEarliest, RunTakenCount,
// Attempts and Speculation, for instance, are reachable only through DefaultRun().
CRunContext s_DefaultRun;

}  // namespace

CRunContext& DefaultRun() { return s_DefaultRun; }

// Body is the body inside g_AI, not a separate object: g_AI.Body and Body are the same storage.
CAI& g_AI = s_DefaultRun.AI;
CRigidBody& Body = s_DefaultRun.AI.Body;
int& g_RaceLineIndex = s_DefaultRun.AI.m_RaceLineIndex;
int& g_RaceLineHint = s_DefaultRun.AI.m_RaceLineHint;
float& g_TimeStep = s_DefaultRun.AI.m_TimeStep;
float& g_SimRate = s_DefaultRun.AI.m_SimRate;

int& g_SearchState = s_DefaultRun.SearchState;
int& g_SearchRecord = s_DefaultRun.SearchRecord;
int& g_SearchCandidate = s_DefaultRun.SearchCandidate;
int& g_SearchPrevious = s_DefaultRun.SearchPrevious;
int& g_SearchStep = s_DefaultRun.SearchStep;
int& g_SearchBudget = s_DefaultRun.SearchBudget;
int& g_RunStatus = s_DefaultRun.RunStatus;
int& g_RunFailure = s_DefaultRun.RunFailure;
int& g_RampRecord = s_DefaultRun.RampRecord;
float& g_MaxRoll = s_DefaultRun.MaxRoll;
float& g_MaxRearSlip = s_DefaultRun.MaxRearSlip;
float& g_MaxYaw = s_DefaultRun.MaxYaw;
float& g_MaxOffLine = s_DefaultRun.MaxOffLine;
// The array reference keeps NUM_CORNERS in its type, so callers index it like the member itself.
float (&g_PeakSlipAngle)[NUM_CORNERS] = s_DefaultRun.PeakSlipAngle;
float& g_BrakeCapacity = s_DefaultRun.BrakeCapacity;
int& g_UseRK4 = s_DefaultRun.UseRK4;
// These two stay references to the atomics, so reads and writes through the g_ names are still
// atomic.
std::atomic<unsigned>& g_RunStartTick = s_DefaultRun.RunStartTick;
long& g_RunRecordCount = s_DefaultRun.RunRecordCount;
long& g_RunForwardCount = s_DefaultRun.RunForwardCount;
RunLimits& g_RunLimits = s_DefaultRun.Limits;
std::atomic<int>& g_StopRun = s_DefaultRun.StopRun;

// Each wrapper calls the overload that takes a context with the default run. These four hand over
// only its simulator, the rest the whole context, so code that calls them always drives
// DefaultRun() and never another context.
int PhysicsStep(bool attitude) { return PhysicsStep(s_DefaultRun, attitude); }
void CalcForces() { CalcForces(s_DefaultRun.AI); }
void ApplyWheelForces() { ApplyWheelForces(s_DefaultRun.AI); }
void ClampControls() { ClampControls(s_DefaultRun.AI); }
BOOL SetBodyFromSituation() { return SetBodyFromSituation(s_DefaultRun.AI); }
BOOL SimInit(CRunDocument* doc) { return SimInit(s_DefaultRun, doc); }
int SimStep() { return SimStep(s_DefaultRun); }
int RunRecord(int i) { return RunRecord(s_DefaultRun, i); }
int ReplayRange(int first, int last) { return ReplayRange(s_DefaultRun, first, last); }
int StepBack(int i, int n) { return StepBack(s_DefaultRun, i, n); }
void SetControls(int first, int last, float throttle, float brake)
{
    SetControls(s_DefaultRun, first, last, throttle, brake);
}

// The deferred-record and take-over calls change the default run's state like the others, so they
// only make sense alongside the calls above, in the same run.
void SettleDeferredRecords() { SettleDeferredRecords(s_DefaultRun); }
bool IsRecordDeferred(int i) { return IsRecordDeferred(s_DefaultRun, i); }
void SetStepOneTakeOver(bool on) { SetStepOneTakeOver(s_DefaultRun, on); }

void EaseTowardThrottle(int i) { EaseTowardThrottle(s_DefaultRun, i); }
void EaseTowardBrake(int i) { EaseTowardBrake(s_DefaultRun, i); }
float GetCombinedControl(int i) { return GetCombinedControl(s_DefaultRun, i); }
void SetCombinedControl(int i, float p) { SetCombinedControl(s_DefaultRun, i, p); }
void RampControls(int a, int b) { RampControls(s_DefaultRun, a, b); }
void FillControls(float p) { FillControls(s_DefaultRun, p); }
int ReplayRangeFull(int first, int last) { return ReplayRangeFull(s_DefaultRun, first, last); }
// Returns whatever the context overload returns for the default run.
int RunUntilCurvatureChange() { return RunUntilCurvatureChange(s_DefaultRun); }
