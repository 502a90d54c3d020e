// The control ramp and the control operations over the ring of step records.
#include "SimRamp.h"

#include "AI.h"
#include "RunContext.h"
#include "SimAttempt.h"
#include "SimRecords.h"
#include "SimTest.h"

#include <cmath>

namespace {

using sim_records::kRecords;
using sim_records::Next;
const float kEaseStep = 0.1f;
const float kCurvatureChange = 0.05f;

bool RunOver(const CRunContext& run) { return run.AI.s.Done || run.RunFailure != RUN_OK; }

CStepRecord& Record(CRunContext& run, int i) { return run.AI.m_StepLog[i]; }
const CStepRecord& Record(const CRunContext& run, int i) { return run.AI.m_StepLog[i]; }

}  // namespace

void EaseTowardThrottle(CRunContext& run, int i)
{
    CStepRecord& r = Record(run, i);
    if (r.brake != 0.0f)
        r.brake = r.brake - kEaseStep < 0.0f ? 0.0f : r.brake - kEaseStep;
    else
        r.throttle = r.throttle + kEaseStep >= 1.0f ? 1.0f : r.throttle + kEaseStep;
}

void EaseTowardBrake(CRunContext& run, int i)
{
    CStepRecord& r = Record(run, i);
    if (r.throttle != 0.0f)
        r.throttle = r.throttle - kEaseStep < 0.0f ? 0.0f : r.throttle - kEaseStep;
    else
        r.brake = r.brake + kEaseStep >= 1.0f ? 1.0f : r.brake + kEaseStep;
}

float GetCombinedControl(const CRunContext& run, int i)
{
    const CStepRecord& r = Record(run, i);
    return r.throttle - r.brake + CONTROL_COAST;
}

void SetCombinedControl(CRunContext& run, int i, float p)
{
    // A value past either end (or not a number) would ask for more than full throttle or brake.
    if (!(p >= CONTROL_FULL_BRAKE))
        p = CONTROL_FULL_BRAKE;
    if (p > CONTROL_FULL_THROTTLE)
        p = CONTROL_FULL_THROTTLE;
    CStepRecord& r = Record(run, i);
    r.throttle = p > CONTROL_COAST ? p - CONTROL_COAST : 0.0f;
    r.brake = p < CONTROL_COAST ? CONTROL_COAST - p : 0.0f;
}

void RampControls(CRunContext& run, int a, int b)
{
    const int n = sim_records::Distance(a, b);
    if (n == 0)
        return;
    const float pa = GetCombinedControl(run, a), pb = GetCombinedControl(run, b);
    // The slope runs from a's value toward b's, over the records between them in ring order.
    const float k = (pb - pa) / static_cast<float>(n);
    int i = a;
    for (int j = 0; j < n; ++j, i = Next(i))
        SetCombinedControl(run, i, pa + k * static_cast<float>(j));
}

void FillControls(CRunContext& run, float p)
{
    const int q = run.SearchRecord;
    SetCombinedControl(run, q, p);
    const CStepRecord& front = Record(run, q);
    for (int i = run.SearchCandidate; i != q; i = Next(i)) {
        Record(run, i).throttle = front.throttle;
        Record(run, i).brake = front.brake;
    }
}

int ReplayRangeFull(CRunContext& run, int first, int last)
{
    if (IsRecordDeferred(run, first))
        SettleDeferredRecords(run);
    run.AI.RestoreStep(first);
    int status = STATUS_NO_PROBLEM;
    for (int i = first;; i = Next(i)) {
        status = RunRecord(run, i);
        if (i == last || RunOver(run))
            break;
    }
    return status;
}

int RunUntilCurvatureChange(CRunContext& run)
{
    const float a = std::fabs(run.AI.s.Curvature);
    int i = run.SearchRecord;
    for (int n = 0; n < kRecords; ++n) {
        // A record the run has not reached yet holds no controls: it gets full throttle, as the run gives it.
        if (i >= run.AI.m_RecordsInUse) {
            run.AI.m_StepLog[i].throttle = 1.0f;
            run.AI.m_StepLog[i].brake = 0.0f;
        }
        run.RunStatus = RunRecord(run, i);
        i = Next(i);
        if (RunOver(run) || std::fabs(a - std::fabs(run.AI.s.Curvature)) > kCurvatureChange * a)
            break;
    }
    return i;
}

void SearchRamp(CRunContext& run)
{
    const int q = run.SearchRecord;
    int g = run.RampRecord;
    // The ramp has reached the front: nothing lies between it and the record being run.
    if (g == q) {
        run.SearchState = SEARCH_NEXT;
        return;
    }
    if (Record(run, g).throttle >= 1.0f) {
        g = Next(g);
        run.RampRecord = g;
        run.SearchState = SEARCH_NEXT;
        if (g == q)
            return;
    }
    EaseTowardThrottle(run, g);
    RampControls(run, g, q);
    // The replay starts from the record before g; without its snapshot there is nothing to replay.
    const int before = StepBack(run, g, 1);
    if (before < 0) {
        run.SearchState = SEARCH_NEXT;
        return;
    }
    run.RunStatus = ReplayRange(run, before, q);
    if (RunOver(run)) {
        run.SearchState = SEARCH_NEXT;
        return;
    }
    if (run.RunStatus != STATUS_NO_PROBLEM) {
        EaseTowardBrake(run, g);
        g = Next(g);
    }
    run.RampRecord = g;
}
