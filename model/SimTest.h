// The lap run: the physics step and its force assembly, and the lap search that drives the car two laps
// on its limit by finding, for every failure, the latest braking start that gets through.
#pragma once

#include "AI.h"
#include "Corners.h"
#include "Types.h"

#include <atomic>

class CTire;
struct CRunDocument;

enum RunStatus {
    STATUS_NO_PROBLEM = 0,
    STATUS_EXCESSIVE_ROLL = 1,
    STATUS_OVERSTEER = 2,
    STATUS_POWER_OVERSTEER = 3,
    STATUS_BRAKE_OVERSTEER = 4,
    STATUS_UNDERSTEER = 5,
    STATUS_POWER_UNDERSTEER = 6,
    STATUS_BRAKE_UNDERSTEER = 7,
    STATUS_FINISHED = 8,
    STATUS_WHEELSPIN = 9,
    STATUS_EXCESSIVE_YAW = 10,
    STATUS_RUN_FAILED = 11,  // the run ended without finishing; g_RunFailure says why
};

// Why a run ended without finishing (STATUS_RUN_FAILED).
enum RunFailure {
    RUN_OK = 0,
    RUN_REFUSED,           // a component's set-up check failed: the run did not start
    RUN_NOT_FINITE,        // the body, engine, wheels or transmission left the finite numbers
    RUN_STANDSTILL,        // the car was braked to a standstill (moving backwards)
    RUN_PAST_OLDEST,       // braking would have to start before the oldest snapshot
    RUN_STEP_ZERO,         // no earlier record left to brake from
    RUN_BUDGET_EXHAUSTED,  // 3000 braking attempts did not cure the failure
    RUN_STOPPED,           // the stop flag was set
    RUN_TOO_LONG,          // past the run's limits: driving time or the search's work (RunLimits)
    RUN_RESULTS_LOST,      // the timed lap's samples found no room in the results store
};

// The bounds that make every run end: the simulated time two and a half laps take at a crawl, the
// records the search may run for each record driven forward (a search that replays without end), and the
// records a run may run in all, a few times what the slowest valid car needs for the track's two laps.
struct RunLimits {
    long forwardRecords;  // records driven forward
    long recordsPerForward;
    long workAllowance;  // records the search may run before the ratio applies
    long totalRecords;   // records run, forward and replayed
};
// The limits of a run on a track of `trackLength` ft with a physics step of `timeStep` s (two steps a record).
RunLimits ComputeRunLimits(float trackLength, float timeStep);

enum SearchState {
    SEARCH_RUN = 0,
    SEARCH_BRAKE_POINT = 9,
    SEARCH_RAMP = 11,
    SEARCH_ESTIMATE = 14,
    SEARCH_NEXT = 15,
};

struct CRunContext;

// The program's own run: the context g_AI, Body and the names below show (RunContext.h).
CRunContext& DefaultRun();
extern int& g_SearchState;
extern int& g_SearchRecord;
extern int& g_SearchCandidate;
extern int& g_SearchPrevious;
extern int& g_SearchStep;
extern int& g_SearchBudget;
extern int& g_RunStatus;
extern int& g_RunFailure;
extern int& g_RampRecord;
extern float& g_MaxRoll;
extern float& g_MaxRearSlip;
extern float& g_MaxYaw;
extern float& g_MaxOffLine;
extern float (&g_PeakSlipAngle)[NUM_CORNERS];
extern float& g_BrakeCapacity;
extern int& g_UseRK4;
// The run's start: set by SimInit, moved on by a run dialog's thread by the time the run was paused.
extern std::atomic<unsigned>& g_RunStartTick;
extern long& g_RunRecordCount;       // records run since SimInit, forward and replayed (two physics steps each)
extern long& g_RunForwardCount;      // records driven forward since SimInit
extern RunLimits& g_RunLimits;       // set by SimInit
extern std::atomic<int>& g_StopRun;  // set by another thread to end the run at the next SimStep

// The words a run dialog shows for a status, and a sentence for a failure.
const char* GetRunStatusText(int status);
const char* GetRunFailureText(int failure);

// Physics step and force assembly. PhysicsStep returns RUN_OK, or why the step left the car unusable.
// Without `attitude` it leaves the body angles (s.Ang) and the sideslip (s.yaw) as they were, for
// UpdateAttitude to bring up to date before anything reads them: the step itself reads neither (the
// aerodynamics' heading excepted, which it keeps current when there is wind).
int PhysicsStep(CRunContext& run, bool attitude = true);
void UpdateAttitude(CAI& ai);
void CalcForces(CAI& ai);
void ApplyWheelForces(CAI& ai);
void ClampControls(CAI& ai);
// What the tire can carry for driving or braking, lb: its load x longitudinal peak x 1.2, less the share
// of its lateral peak (at this load) that its slip angle uses.
float TireDriveCapacity(const CTire& tire);
BOOL SetMassProperties(CAI& ai);
BOOL SetBodyFromSituation(CAI& ai);
// The sideslip, heading minus course, in -pi..pi from whole 1/65536 degrees.
float CalcSideslip(float heading, float velX, float velY);

// Lap run and lap search. SizeRunResults allocates the document's results store for the run's sampling
// (after SimInit: it reads the race line's estimated lap); the store grows from there as the run needs.
BOOL SimInit(CRunContext& run, CRunDocument* doc);
void SizeRunResults(CRunDocument* doc);
int SimStep(CRunContext& run);
int RunRecord(CRunContext& run, int i);
int ReplayRange(CRunContext& run, int first, int last);
int StepBack(const CRunContext& run, int i, int n);
void SetControls(CRunContext& run, int first, int last, float throttle, float brake);
int CheckFailure(const CRunContext& run, int i);

// The same for the program's run (DefaultRun()).
int PhysicsStep(bool attitude = true);
void CalcForces();
void ApplyWheelForces();
void ClampControls();
BOOL SetBodyFromSituation();
BOOL SimInit(CRunDocument* doc);
int SimStep();
int RunRecord(int i);
int ReplayRange(int first, int last);
int StepBack(int i, int n);
void SetControls(int first, int last, float throttle, float brake);
