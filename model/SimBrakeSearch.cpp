// The lap search's predicted braking start: the first attempt of a failure's search and where the search
// goes after it.
#include "SimBrakeSearch.h"

#include "RunContext.h"
#include "SimRecords.h"
#include "SimTest.h"

namespace {

using sim_records::kCoarseStep;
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

namespace {

// The prediction's state and the first step of a search that begins at `candidate`.
void Begin(const CRunContext& run, CSearchPosition& p, int candidate)
{
    CBrakeSearchState& search = p.prediction;
    search.phase = PHASE_OWN;
    search.candidate = candidate;
    search.predictedFailed = false;
    if (!search.prediction || StepBack(run, candidate, kFirstStep) < 0)
        return;
    search.phase = PHASE_FIRST;
    p.step = kFirstStep;
}

}  // namespace

void BeginBrakeSearch(CRunContext& run, int candidate)
{
    CSearchPosition p = GetSearchPosition(run);
    Begin(run, p, candidate);
    SetSearchPosition(run, p);
}

bool FirstAttemptPosition(const CRunContext& run, int candidate, CSearchPosition& p)
{
    if (candidate < 0 || StepBack(run, candidate, 0) < 0)
        return false;
    p = CSearchPosition{candidate, candidate, kCoarseStep, kSearchBudget, run.BrakeSearch};
    Begin(run, p, candidate);
    return true;
}

namespace {

// RedirectBrakeSearch on a position of the search.
bool Redirect(const CRunContext& run, CSearchPosition& p, int start, int step, bool passed)
{
    CBrakeSearchState& search = p.prediction;
    const int phase = search.phase;
    search.phase = PHASE_OWN;
    if (phase == PHASE_FIRST && step == kFirstStep && !passed) {
        // As after the search's own first attempt, ten records back, failed: on back from there.
        const int c = StepBack(run, search.candidate, kCoarseStep);
        p.candidate = c >= 0 ? c : start;
        p.step = kCoarseStep;
        return true;
    }
    if (phase == PHASE_FIRST && step == kFirstStep && passed && PredictBrakingStart(run, search.candidate) >= 0) {
        search.phase = PHASE_PREDICTED;
        p.candidate = search.candidate;
        p.step = 1;
        return true;
    }
    if (phase == PHASE_PREDICTED && !passed) {
        // The predicted start failed: the bisection after the first attempt's pass.
        search.predictedFailed = true;
        p.candidate = search.candidate;
        p.step = kCoarseStep / 2;
        return true;
    }
    return false;
}

}  // namespace

bool RedirectBrakeSearch(CRunContext& run, int start, int step, int status)
{
    CSearchPosition p = GetSearchPosition(run);
    const bool redirected = Redirect(run, p, start, step, status == STATUS_NO_PROBLEM);
    SetSearchPosition(run, p);
    return redirected;
}

CSearchPosition GetSearchPosition(const CRunContext& run)
{
    return CSearchPosition{run.SearchCandidate, run.SearchPrevious, run.SearchStep, run.SearchBudget,
                           run.BrakeSearch};
}

void SetSearchPosition(CRunContext& run, const CSearchPosition& p)
{
    run.SearchCandidate = p.candidate;
    run.SearchPrevious = p.previous;
    run.SearchStep = p.step;
    run.SearchBudget = p.budget;
    run.BrakeSearch = p.prediction;
}

int ChooseAttempt(const CRunContext& run, CSearchPosition& p, int& failure)
{
    const int r = p.candidate;
    p.previous = r;
    int c = StepBack(run, r, p.step);
    if (c < 0) {
        p.step = r / 2;
        c = r;
    }
    if (p.step <= 0) {
        failure = RUN_STEP_ZERO;
        return -1;
    }
    p.budget -= 1;
    if (p.step == kCoarseStep && p.budget < 0) {
        failure = RUN_BUDGET_EXHAUSTED;
        return -1;
    }
    p.candidate = c;
    return c;
}

bool AfterAttempt(const CRunContext& run, CSearchPosition& p, int start, int step, bool passed)
{
    if (passed && step == 1)
        return false;
    p.prediction.lastPassed = passed;
    if (Redirect(run, p, start, step, passed) || !passed)
        return true;
    // A passing attempt at a larger step leaves braking to start at the previous candidate again.
    p.candidate = p.previous;
    p.step = step / 2;
    return true;
}

bool AtCoarseStep(const CSearchPosition& p) { return p.prediction.phase == PHASE_OWN && p.step >= kCoarseStep; }

bool AtPredictedStart(const CSearchPosition& p) { return p.prediction.phase == PHASE_PREDICTED; }

int AttemptKindOf(const CSearchPosition& p, const CAttemptForecast& forecast)
{
    switch (p.prediction.phase) {
    case PHASE_FIRST:
        return ATTEMPT_FIRST;
    case PHASE_PREDICTED:
        return forecast.takesOver ? ATTEMPT_PREDICTED_TAKES_OVER : ATTEMPT_PREDICTED;
    default:
        // The bisection comes back to the predicted start at step 1 when the step before it, two records
        // back, passed: the same braking from the same state as the attempt that failed there.
        if (p.step == 1 && p.prediction.predictedFailed &&
            sim_records::Distance(p.candidate, p.prediction.candidate) == 1)
            return ATTEMPT_FAILS_AGAIN;
        if (p.step < kCoarseStep)
            return p.prediction.lastPassed ? ATTEMPT_FINE_AFTER_PASS : ATTEMPT_FINE_AFTER_FAIL;
        return forecast.brakedThrough ? ATTEMPT_COARSE_BRAKED : ATTEMPT_COARSE;
    }
}

CPassRates::CPassRates()
{
    // As counted on the benchmark's road courses for the Formula 1 preset over whole runs: the first attempt
    // passes 94 times in 100; the predicted start 87 to 91 when it takes an outcome over and 56 to 69 when
    // not; the coarse step never through braked records and 24 to 65 times in 100 into others; the
    // bisection's finer steps 44 to 55 after an attempt passed and 74 to 100 after one failed.
    m_Rate[ATTEMPT_FIRST] = 0.95f;
    m_Rate[ATTEMPT_PREDICTED_TAKES_OVER] = 0.9f;
    m_Rate[ATTEMPT_PREDICTED] = 0.6f;
    m_Rate[ATTEMPT_COARSE_BRAKED] = 0.0f;
    m_Rate[ATTEMPT_COARSE] = 0.4f;
    m_Rate[ATTEMPT_FINE_AFTER_PASS] = 0.5f;
    m_Rate[ATTEMPT_FINE_AFTER_FAIL] = 0.85f;
    m_Rate[ATTEMPT_FAILS_AGAIN] = 0.0f;
}

void CPassRates::Learn(int kind, bool passed)
{
    const float kLearning = 0.25f;
    m_Rate[kind] += kLearning * ((passed ? 1.0f : 0.0f) - m_Rate[kind]);
}

void BeginBrakeSearch(int candidate) { BeginBrakeSearch(DefaultRun(), candidate); }
int PredictBrakingStart(int candidate) { return PredictBrakingStart(DefaultRun(), candidate); }
bool RedirectBrakeSearch(int start, int step, int status) { return RedirectBrakeSearch(DefaultRun(), start, step, status); }
void SetBrakeSearchPrediction(bool on) { SetBrakeSearchPrediction(DefaultRun(), on); }
