// CRunContext: everything one lap run changes, in one object that the step, the search and the braking
// attempts are handed: the simulator and its body, the search's state, the car's failure limits, the
// run's counters and what the attempts remember. A run started in one context sees nothing of another's.
// DefaultRun() is the program's own run: g_AI, Body and the g_ names of the search read it.
#pragma once

#include "AI.h"
#include "SimAttempt.h"
#include "SimBrakeSearch.h"
#include "SimSpeculation.h"
#include "SimTest.h"

#include <atomic>

struct CRunContext {
    CRunContext() = default;
    CRunContext(const CRunContext&) = delete;
    CRunContext& operator=(const CRunContext&) = delete;

    CAI AI;  // the simulator, with the car body `Body`

    // The lap search: its state, the front record, the braking start tried and the one before, the
    // step back, the attempts left at the coarse step, the earliest start tried for the current failure
    // and the control ramp's record.
    int SearchState = SEARCH_RUN;
    int SearchRecord = 0;
    int SearchCandidate = 0;
    int SearchPrevious = 0;
    int SearchStep = 0;
    int SearchBudget = 0;
    int SearchEarliest = -1;
    int RampRecord = 0;
    int RunStatus = STATUS_NO_PROBLEM;
    int RunFailure = RUN_OK;

    // The car's limits, from the document at run start.
    float MaxRoll = 0.0f;                   // rad
    float MaxRearSlip = 0.0f;               // normalised slip
    float MaxYaw = 0.0f;                    // rad
    float MaxOffLine = 0.0f;                // ft
    float PeakSlipAngle[NUM_CORNERS] = {};  // deg
    float BrakeCapacity = 0.0f;
    int UseRK4 = 0;

    std::atomic<unsigned> RunStartTick{0};  // written by SimInit and by the run dialog's thread
    long RunRecordCount = 0;   // records run since SimInit, forward and replayed (two physics steps each)
    long RunForwardCount = 0;  // records driven forward since SimInit
    long RunTakenCount = 0;    // records of RunRecordCount taken from the workers' replays
    RunLimits Limits = {0, 0, 0, 0};
    // Set by another thread to end the run at the next SimStep. The run's workers read it at every record:
    // it has a cache line of its own, away from the counters the search writes as it goes.
    alignas(64) std::atomic<int> StopRun{0};

    alignas(64) CAttemptMemory Attempts;
    CBrakeSearchState BrakeSearch;  // the predicted braking start of the current failure's search
    CStepRecord StepStart;          // the model at the start of a Runge-Kutta step
    // The worker threads that replay the attempts the search will probably need next: from SimInit to
    // the run's end, when the run has more than one thread.
    std::unique_ptr<CSpeculation> Speculation;
    CSpeculationCounters SpeculationCounters;  // since SimInit
};
