// The power curve dialog's edits on its working curve.
#include "PowerCurveEntry.h"

#include "shell/Assert.h"
#include "SpecLoading.h"

namespace {

// Limits of the start and step speed fields. Their metric unit is also rpm with factor 1, so they
// are the same in both unit systems.
const float kMinStartRPM = 250.0f;
const float kMaxStartRPM = 9750.0f;
const float kMinStepRPM = 100.0f;
const float kMaxStepRPM = 2500.0f;

// The speeds the peak entry starts from, rpm; peak pairs below the start are dropped.
const float kPeakEntryStartRPM = 2000.0f;
// Together with the start speed, these are the values SwitchToPeaks writes into the speed fields.
const float kPeakEntryStepRPM = 500.0f;

// Chart X values are thousands of rpm: 3500 rpm is plotted at 3.5.
const double kRPMPerChartUnit = 1000.0;

int Clamp(int value, int lo, int hi) { return value < lo ? lo : (value > hi ? hi : value); }

// The new last point i one step above point i - 1.
bool AppendPointAbove(CPowerCurve& curve, int i, const CSimSpecFloat& step)
{
    // The new speed begins as a copy of the speed below, which carries its limits. It is raised by
    // one step only when both are valid and the sum is in range; for example, 6000 with a step of
    // 500 gives 6500, and otherwise it repeats the speed below.
    const CSimSpecFloat& below = curve.m_RPM[i - 1];
    curve.m_RPM[i] = below;
    if (below.IsValid() && step.IsValid()) {
        const float rpm = below.GetValue() + step.GetValue();
        if (curve.m_RPM[i].IsInRange(rpm))
            curve.m_RPM[i].SetValue(rpm);
    }
    curve.m_Power[i] = curve.m_Power[i - 1];
    curve.m_Torque[i] = curve.m_Torque[i - 1];
    // The entered value is carried; the other one belongs to the new speed.
    if (curve.GetType() == CURVE_FROM_POWER && curve.m_Power[i].IsValid())
        return !curve.ComputeTorque(i);
    if (curve.GetType() == CURVE_FROM_TORQUE && curve.m_Torque[i].IsValid())
        return !curve.ComputePower(i);
    return false;
}

// Both parameters of a peak are dropped when its speed is below the limit; for example, peak
// torque at 1800 rpm is dropped against 2000.
void DropPeakPairBelow(CSimSpecFloat& value, CSimSpecFloat& rpm, float limit)
{
    if (rpm.IsValid() && rpm.GetValue() < limit) {
        value.Invalidate();
        rpm.Invalidate();
    }
}

}  // namespace

void SetUpStartSpeed(CSimSpecFloat& param)
{
    param.SetUp("Starting Engine Speed", UNIT_RPM, kMinStartRPM, kMaxStartRPM, UNIT_RPM, 1.0f);
}

void SetUpStepSpeed(CSimSpecFloat& param)
{
    param.SetUp("Engine Step Speed", UNIT_RPM, kMinStepRPM, kMaxStepRPM, UNIT_RPM, 1.0f);
}

void SeedSpeeds(const CPowerCurve& curve, CSimSpecFloat& start, CSimSpecFloat& step)
{
    // Both speeds start invalid, so a curve with no valid first speed leaves both fields empty.
    // For speeds of 1000 and 1500, start becomes 1000 and step 500.
    start.Invalidate();
    step.Invalidate();
    if (curve.GetNumPoints() < 1 || !curve.m_RPM[0].IsValid())
        return;
    LoadSpecValue(start, curve.m_RPM[0].GetValue());
    if (curve.GetNumPoints() >= CURVE_MIN_POINTS && curve.m_RPM[1].IsValid())
        LoadSpecValue(step, curve.m_RPM[1].GetValue() - curve.m_RPM[0].GetValue());
}

bool ApplySpeeds(CPowerCurve& curve, const CSimSpecFloat& start, const CSimSpecFloat& step)
{
    if (curve.GetType() == CURVE_FROM_PEAKS || !start.IsValid() || !step.IsValid())
        return false;
    // SetRPMPoints respaces every row from the start speed by the step.
    curve.SetRPMPoints(start.GetValue(), step.GetValue());
    return true;
}

CountStep StepPointCount(CPowerCurve& curve, int delta, const CSimSpecFloat& step)
{
    const int old = curve.GetNumPoints();
    // A spin delta of any size moves the count by one, and the count stays within CURVE_MIN_POINTS
    // to CURVE_MAX_POINTS.
    delta = Clamp(delta, -1, 1);
    CountStep result = {Clamp(old + delta, CURVE_MIN_POINTS, CURVE_MAX_POINTS), false};
    // The count is set before rows are appended; when the count shrinks, the loop below does not
    // run.
    curve.SetNumPoints(result.count);
    // A count below the minimum (a curve the peaks gave fewer points) grows by more than one point.
    for (int i = old < 1 ? 1 : old; i < result.count; ++i)
        result.computedOutOfRange = AppendPointAbove(curve, i, step) || result.computedOutOfRange;
    return result;
}

void RebuildFromPeaks(CPowerCurve& curve)
{
    // The curve is built only when all four peaks are valid. Otherwise all CURVE_MAX_POINTS rows
    // are invalidated, not just those within the count.
    if (curve.m_PeakPower.IsValid() && curve.m_PeakPowerRPM.IsValid() && curve.m_PeakTorque.IsValid() &&
        curve.m_PeakTorqueRPM.IsValid()) {
        curve.BuildFromPeaks();
        return;
    }
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        curve.m_RPM[i].Invalidate();
        curve.m_Power[i].Invalidate();
        curve.m_Torque[i].Invalidate();
    }
}

void SwitchToPeaks(CPowerCurve& curve, CSimSpecFloat& start, CSimSpecFloat& step)
{
    curve.SetType(CURVE_FROM_PEAKS);
    start.SetValue(kPeakEntryStartRPM);
    step.SetValue(kPeakEntryStepRPM);
    // A pair dropped here leaves a peak invalid, so the rebuild that follows clears the table.
    DropPeakPairBelow(curve.m_PeakPower, curve.m_PeakPowerRPM, kPeakEntryStartRPM);
    DropPeakPairBelow(curve.m_PeakTorque, curve.m_PeakTorqueRPM, kPeakEntryStartRPM);
    RebuildFromPeaks(curve);
}

CurveFieldStates CurveFieldEnabling(const CPowerCurve& curve)
{
    const int type = curve.GetType();
    FAIL_IF(type < CURVE_FROM_PEAKS || type > CURVE_FROM_TORQUE);
    // Zero-initialised, so rows at or past the count stay disabled in both columns.
    CurveFieldStates states = {};
    states.peaks = type == CURVE_FROM_PEAKS;
    states.speeds = !states.peaks;
    for (int i = 0; i < curve.GetNumPoints() && i < CURVE_MAX_POINTS; ++i) {
        states.power[i] = type == CURVE_FROM_POWER;
        states.torque[i] = type == CURVE_FROM_TORQUE;
    }
    return states;
}

int CollectChartPoints(const CPowerCurve& curve, CurveChartPoint out[CURVE_MAX_POINTS])
{
    FAIL_IF(!out);
    int n = 0;
    for (int k = 0; k < curve.GetNumPoints() && k < CURVE_MAX_POINTS; ++k) {
        // Invalid points are skipped and the valid ones are packed from 0, so n can be smaller
        // than the point count.
        if (!curve.IsPointValid(k))
            continue;
        out[n].krpm = curve.m_RPM[k].GetValue() / kRPMPerChartUnit;
        out[n].power = curve.m_Power[k].GetValue();
        out[n].torque = curve.m_Torque[k].GetValue();
        ++n;
    }
    return n;
}
