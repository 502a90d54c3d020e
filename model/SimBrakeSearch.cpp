// The lap search's predicted braking start: where a failure's search goes after its first attempt.
#include "SimBrakeSearch.h"

#include "SimTest.h"

namespace {

const int kCoarseStep = 10;

enum Phase {
    PHASE_FIRST,      // no attempt made yet
    PHASE_PREDICTED,  // the first attempt passed: the next one is at the predicted start
    PHASE_OWN,        // the search follows its own rules
};

struct CBrakeSearch {
    Phase phase;
    int candidate;  // where the failure's search began
};
CBrakeSearch g_Search = {PHASE_OWN, 0};
bool g_Prediction = true;

}  // namespace

int PredictBrakingStart(int candidate) { return StepBack(candidate, 1); }

void SetBrakeSearchPrediction(bool on) { g_Prediction = on; }

void BeginBrakeSearch(int candidate) { g_Search = {g_Prediction ? PHASE_FIRST : PHASE_OWN, candidate}; }

bool RedirectBrakeSearch(int start, int step, int status)
{
    const Phase phase = g_Search.phase;
    g_Search.phase = PHASE_OWN;
    if (phase == PHASE_FIRST && step == kCoarseStep && status == STATUS_NO_PROBLEM) {
        // The first attempt, ten records back, passed; the bisection would go on with five records back.
        if (start != StepBack(g_Search.candidate, kCoarseStep) || PredictBrakingStart(g_Search.candidate) < 0)
            return false;
        g_Search.phase = PHASE_PREDICTED;
        g_SearchCandidate = g_Search.candidate;
        g_SearchStep = 1;
        return true;
    }
    if (phase == PHASE_PREDICTED && status != STATUS_NO_PROBLEM) {
        // The predicted start failed: the bisection after the first attempt's pass.
        g_SearchCandidate = g_Search.candidate;
        g_SearchStep = kCoarseStep / 2;
        return true;
    }
    return false;
}
