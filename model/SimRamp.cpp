// The control ramp and the control operations over the ring of step records.
#include "SimRamp.h"

#include "AI.h"
#include "SimAttempt.h"
#include "SimTest.h"

#include <cmath>

namespace {

const int kRecords = AI_NUM_STEP_RECORDS;
const float kEaseStep = 0.1f;
const float kCurvatureChange = 0.05f;

inline int Next(int i) { return i + 1 >= kRecords ? 0 : i + 1; }
// Records from a up to (not including) b in ring order.
inline int RingDistance(int a, int b) { return (b - a + kRecords) % kRecords; }

bool RunOver() { return g_AI.s.Done || g_RunFailure != RUN_OK; }

CStepRecord& Record(int i) { return g_AI.m_StepLog[i]; }

}  // namespace

void EaseTowardThrottle(int i)
{
    CStepRecord& r = Record(i);
    if (r.brake != 0.0f)
        r.brake = r.brake - kEaseStep < 0.0f ? 0.0f : r.brake - kEaseStep;
    else
        r.throttle = r.throttle + kEaseStep >= 1.0f ? 1.0f : r.throttle + kEaseStep;
}

void EaseTowardBrake(int i)
{
    CStepRecord& r = Record(i);
    if (r.throttle != 0.0f)
        r.throttle = r.throttle - kEaseStep < 0.0f ? 0.0f : r.throttle - kEaseStep;
    else
        r.brake = r.brake + kEaseStep >= 1.0f ? 1.0f : r.brake + kEaseStep;
}

float GetCombinedControl(int i)
{
    const CStepRecord& r = Record(i);
    return r.throttle - r.brake + CONTROL_COAST;
}

void SetCombinedControl(int i, float p)
{
    // A value past either end (or not a number) would ask for more than full throttle or brake.
    if (!(p >= CONTROL_FULL_BRAKE))
        p = CONTROL_FULL_BRAKE;
    if (p > CONTROL_FULL_THROTTLE)
        p = CONTROL_FULL_THROTTLE;
    CStepRecord& r = Record(i);
    r.throttle = p > CONTROL_COAST ? p - CONTROL_COAST : 0.0f;
    r.brake = p < CONTROL_COAST ? CONTROL_COAST - p : 0.0f;
}

void RampControls(int a, int b)
{
    const int n = RingDistance(a, b);
    if (n == 0)
        return;
    const float pa = GetCombinedControl(a), pb = GetCombinedControl(b);
    // The slope runs from a's value toward b's, over the records between them in ring order.
    const float k = (pb - pa) / static_cast<float>(n);
    int i = a;
    for (int j = 0; j < n; ++j, i = Next(i))
        SetCombinedControl(i, pa + k * static_cast<float>(j));
}

void FillControls(float p)
{
    const int q = g_SearchRecord;
    SetCombinedControl(q, p);
    const CStepRecord& front = Record(q);
    for (int i = g_SearchCandidate; i != q; i = Next(i)) {
        Record(i).throttle = front.throttle;
        Record(i).brake = front.brake;
    }
}

int ReplayRangeFull(int first, int last)
{
    if (IsRecordDeferred(first))
        SettleDeferredRecords();
    g_AI.RestoreStep(first);
    int status = STATUS_NO_PROBLEM;
    for (int i = first;; i = Next(i)) {
        status = RunRecord(i);
        if (i == last || RunOver())
            break;
    }
    return status;
}

int RunUntilCurvatureChange()
{
    const float a = std::fabs(g_AI.s.Curvature);
    int i = g_SearchRecord;
    for (int n = 0; n < kRecords; ++n) {
        // A record the run has not reached yet holds no controls: it gets full throttle, as the run gives it.
        if (i >= g_AI.m_RecordsInUse) {
            Record(i).throttle = 1.0f;
            Record(i).brake = 0.0f;
        }
        g_RunStatus = RunRecord(i);
        i = Next(i);
        if (RunOver() || std::fabs(a - std::fabs(g_AI.s.Curvature)) > kCurvatureChange * a)
            break;
    }
    return i;
}

void SearchRamp()
{
    const int q = g_SearchRecord;
    int g = g_RampRecord;
    // The ramp has reached the front: nothing lies between it and the record being run.
    if (g == q) {
        g_SearchState = SEARCH_NEXT;
        return;
    }
    if (Record(g).throttle >= 1.0f) {
        g = Next(g);
        g_RampRecord = g;
        g_SearchState = SEARCH_NEXT;
        if (g == q)
            return;
    }
    EaseTowardThrottle(g);
    RampControls(g, q);
    // The replay starts from the record before g; without its snapshot there is nothing to replay.
    const int before = StepBack(g, 1);
    if (before < 0) {
        g_SearchState = SEARCH_NEXT;
        return;
    }
    g_RunStatus = ReplayRange(before, q);
    if (RunOver()) {
        g_SearchState = SEARCH_NEXT;
        return;
    }
    if (g_RunStatus != STATUS_NO_PROBLEM) {
        EaseTowardBrake(g);
        g = Next(g);
    }
    g_RampRecord = g;
}
