// The lap search's predicted braking start. Almost every failure that follows the end of a braking zone
// (the car fails again within a few records of the last one) is cured by braking from the record before
// the search's candidate, and the search's own rules get there in four attempts (ten records back, then
// five, two and one), two of them whole replays of the braking zone. With the prediction the first attempt
// goes eleven records back and, once it passes, the next one is the predicted start; when that fails the
// bisection goes on as after a first pass. In a run of such failures each candidate lies two records
// before the last one, so the predicted start of the failure five later is this first attempt's start:
// that attempt takes this one's outcome over and replays only the records after it. The braking start
// found is the one the search's own rules find wherever starting earlier within those eleven records never
// turns a passing attempt into a failing one.
#pragma once

struct CRunContext;

// The braking attempts a failure's search may make at the coarse step of ten records.
const int kSearchBudget = 3000;

// The prediction's state within a failure's search, kept in the run context.
struct CBrakeSearchState {
    int phase = 0;
    int candidate = 0;             // where the failure's search began
    bool prediction = true;        // off: the search follows its own rules only
    bool lastPassed = false;       // the failure's last attempt passed
    bool predictedFailed = false;  // the attempt at the predicted start failed
};

// Where a failure's search stands between two attempts: what SearchBrakePoint reads and moves (the run's
// SearchCandidate, SearchPrevious, SearchStep and SearchBudget and the prediction's state).
struct CSearchPosition {
    int candidate;
    int previous;
    int step;
    int budget;
    CBrakeSearchState prediction;
};
CSearchPosition GetSearchPosition(const CRunContext& run);
void SetSearchPosition(CRunContext& run, const CSearchPosition& p);

// The next attempt's start from position p, which moves on to it (its step is then p.step); -1 with
// `failure` set (RunFailure) when the search can go no further.
int ChooseAttempt(const CRunContext& run, CSearchPosition& p, int& failure);
// Moves p on after the attempt from `start` at step `step` passed or failed; false when the search ends
// there (an attempt at step 1 passed).
bool AfterAttempt(const CRunContext& run, CSearchPosition& p, int start, int step, bool passed);
// What is known of an attempt before it runs, beyond its position.
struct CAttemptForecast {
    bool takesOver;      // at step 1: it begins by taking over the passing outcome of an earlier attempt
    bool brakedThrough;  // at the coarse step: the records up to the last attempt's start hold full braking
};
// The kinds of attempt by how likely they pass.
enum AttemptKind {
    ATTEMPT_FIRST,                // a failure's first attempt
    ATTEMPT_PREDICTED_TAKES_OVER, // the predicted start, beginning by taking an outcome over
    ATTEMPT_PREDICTED,            // the predicted start, replayed
    ATTEMPT_COARSE_BRAKED,        // a coarse step back through braked records
    ATTEMPT_COARSE,               // a coarse step back into records not braked yet
    ATTEMPT_FINE_AFTER_PASS,      // the bisection's finer steps, after an attempt passed
    ATTEMPT_FINE_AFTER_FAIL,      // the same after an attempt failed
    ATTEMPT_FAILS_AGAIN,          // at step 1 from the predicted start once that failed: it fails again
    ATTEMPT_KINDS
};
// Whether position p (as ChooseAttempt left it) is a coarse step back of the search's own rules.
bool AtCoarseStep(const CSearchPosition& p);
// Whether position p (as ChooseAttempt left it) is at the predicted start.
bool AtPredictedStart(const CSearchPosition& p);
// The kind of the attempt from position p (as ChooseAttempt left it).
int AttemptKindOf(const CSearchPosition& p, const CAttemptForecast& forecast);
// How often attempts of each kind passed lately, for choosing which attempts to replay ahead: the
// prediction's two attempts mostly do; a coarse step back through braked records runs them as they ran and
// takes the last attempt's failure over, one into records not braked yet often passes; a finer step passes
// about half the time after an attempt passed and mostly after one failed. A run of failures keeps to its
// own rates (the predicted start may fail at every failure of a braking zone): each outcome moves its kind's
// rate a quarter of the way to it.
struct CPassRates {
    CPassRates();
    float Of(int kind) const { return m_Rate[kind]; }
    void Learn(int kind, bool passed);

private:
    float m_Rate[ATTEMPT_KINDS];
};

// A failure's search begins at candidate `candidate` (after the estimate): sets the first attempt's step.
void BeginBrakeSearch(CRunContext& run, int candidate);
// Where a failure's search whose estimate gives `candidate` stands before its first attempt; false when
// the candidate holds no snapshot.
bool FirstAttemptPosition(const CRunContext& run, int candidate, CSearchPosition& p);

// The predicted braking start for a failure whose search began at `candidate`: the record before it, or -1
// when that record holds no snapshot.
int PredictBrakingStart(const CRunContext& run, int candidate);

// After an attempt from `start` at step `step` with status `status` (0 passed): whether the search goes on
// somewhere else than its own rules say. If so, the run's SearchCandidate and SearchStep are set for the
// next attempt: at the predicted start after the first attempt passed, ten records back from the candidate
// after it failed, or back to the bisection after the predicted start failed.
bool RedirectBrakeSearch(CRunContext& run, int start, int step, int status);

// Turns the prediction off or on (on by default): runs compare the two searches.
void SetBrakeSearchPrediction(CRunContext& run, bool on);

// The same for the program's run (DefaultRun()).
void BeginBrakeSearch(int candidate);
int PredictBrakingStart(int candidate);
bool RedirectBrakeSearch(int start, int step, int status);
void SetBrakeSearchPrediction(bool on);
