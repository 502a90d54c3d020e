// The lap search's predicted braking start: the first attempt of a failure's search and where the search
// goes after it.
#include "SimBrakeSearch.h"

#include "SimTest.h"

namespace {

const int kCoarseStep = 10;
// One more than the coarse step, and odd: a run of failures moves the candidate back by two records a
// failure, and the predicted start (one record back) meets this attempt's start five failures later.
const int kFirstStep = kCoarseStep + 1;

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

void BeginBrakeSearch(int candidate)
{
    g_Search = {PHASE_OWN, candidate};
    if (!g_Prediction || StepBack(candidate, kFirstStep) < 0)
        return;
    g_Search.phase = PHASE_FIRST;
    g_SearchStep = kFirstStep;
}

bool RedirectBrakeSearch(int start, int step, int status)
{
    const Phase phase = g_Search.phase;
    g_Search.phase = PHASE_OWN;
    const bool passed = status == STATUS_NO_PROBLEM;
    if (phase == PHASE_FIRST && step == kFirstStep && !passed) {
        // As after the search's own first attempt, ten records back, failed: on back from there.
        const int c = StepBack(g_Search.candidate, kCoarseStep);
        g_SearchCandidate = c >= 0 ? c : start;
        g_SearchStep = kCoarseStep;
        return true;
    }
    if (phase == PHASE_FIRST && step == kFirstStep && passed && PredictBrakingStart(g_Search.candidate) >= 0) {
        g_Search.phase = PHASE_PREDICTED;
        g_SearchCandidate = g_Search.candidate;
        g_SearchStep = 1;
        return true;
    }
    if (phase == PHASE_PREDICTED && !passed) {
        // The predicted start failed: the bisection after the first attempt's pass.
        g_SearchCandidate = g_Search.candidate;
        g_SearchStep = kCoarseStep / 2;
        return true;
    }
    return false;
}
