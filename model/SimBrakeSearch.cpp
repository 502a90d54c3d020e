// The lap search's predicted braking start: the first attempt of a failure's search and where the search
// goes after it.
#include "SimBrakeSearch.h"

#include "RunContext.h"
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

}  // namespace

int PredictBrakingStart(const CRunContext& run, int candidate) { return StepBack(run, candidate, 1); }

void SetBrakeSearchPrediction(CRunContext& run, bool on) { run.BrakeSearch.prediction = on; }

void BeginBrakeSearch(CRunContext& run, int candidate)
{
    CBrakeSearchState& search = run.BrakeSearch;
    search.phase = PHASE_OWN;
    search.candidate = candidate;
    if (!search.prediction || StepBack(run, candidate, kFirstStep) < 0)
        return;
    search.phase = PHASE_FIRST;
    run.SearchStep = kFirstStep;
}

bool RedirectBrakeSearch(CRunContext& run, int start, int step, int status)
{
    CBrakeSearchState& search = run.BrakeSearch;
    const int phase = search.phase;
    search.phase = PHASE_OWN;
    const bool passed = status == STATUS_NO_PROBLEM;
    if (phase == PHASE_FIRST && step == kFirstStep && !passed) {
        // As after the search's own first attempt, ten records back, failed: on back from there.
        const int c = StepBack(run, search.candidate, kCoarseStep);
        run.SearchCandidate = c >= 0 ? c : start;
        run.SearchStep = kCoarseStep;
        return true;
    }
    if (phase == PHASE_FIRST && step == kFirstStep && passed && PredictBrakingStart(run, search.candidate) >= 0) {
        search.phase = PHASE_PREDICTED;
        run.SearchCandidate = search.candidate;
        run.SearchStep = 1;
        return true;
    }
    if (phase == PHASE_PREDICTED && !passed) {
        // The predicted start failed: the bisection after the first attempt's pass.
        run.SearchCandidate = search.candidate;
        run.SearchStep = kCoarseStep / 2;
        return true;
    }
    return false;
}

void BeginBrakeSearch(int candidate) { BeginBrakeSearch(DefaultRun(), candidate); }
int PredictBrakingStart(int candidate) { return PredictBrakingStart(DefaultRun(), candidate); }
bool RedirectBrakeSearch(int start, int step, int status) { return RedirectBrakeSearch(DefaultRun(), start, step, status); }
void SetBrakeSearchPrediction(bool on) { SetBrakeSearchPrediction(DefaultRun(), on); }
