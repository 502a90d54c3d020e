// The power curve dialog's edits on its working curve, apart from the window: the two engine-speed
// parameters and their seeds, stepping the point count, switching to the peak entry, the chart's points
// and which fields take input in each entry mode.
#pragma once

#include "PowerCurve.h"
#include "SimSpec.h"

// "Starting Engine Speed" 250..9750 rpm and "Engine Step Speed" 100..2500 rpm, rpm in both unit systems.
void SetUpStartSpeed(CSimSpecFloat& param);
void SetUpStepSpeed(CSimSpecFloat& param);

// Start := the first point's speed, step := the second's less the first; a speed the parameter cannot
// hold (a missing point, unevenly spaced or out-of-limit speeds) leaves that parameter unknown.
void SeedSpeeds(const CPowerCurve& curve, CSimSpecFloat& start, CSimSpecFloat& step);

// Speeds of every point from start and step when both are known and the curve is entered as a column;
// false (nothing changed) otherwise.
bool ApplySpeeds(CPowerCurve& curve, const CSimSpecFloat& start, const CSimSpecFloat& step);

// The point count moved by one (delta's sign; 0 keeps it), limited to 2..28. A new last point lies one
// step above the previous one (the same speed when that would pass the limit or the step is unknown)
// and carries its entered value; the other value is computed at the new speed. Points dropped become
// unset.
struct CountStep {
    int count;
    // The value computed for the new point lies outside its limits (and is left unset).
    bool computedOutOfRange;
};
CountStep StepPointCount(CPowerCurve& curve, int delta, const CSimSpecFloat& step);

// Points from the four peaks when all are known; otherwise every point's speed, power and torque
// becomes unset (count kept).
void RebuildFromPeaks(CPowerCurve& curve);

// Peak entry: speeds back to 2000 and 500 rpm, a peak pair whose speed lies below 2000 rpm dropped,
// then the points rebuilt from what is left.
void SwitchToPeaks(CPowerCurve& curve, CSimSpecFloat& start, CSimSpecFloat& step);

// Which fields take input in the curve's entry mode.
struct CurveFieldStates {
    bool peaks;   // the four peak fields
    bool speeds;  // start, step and the point count
    bool power[CURVE_MAX_POINTS];
    bool torque[CURVE_MAX_POINTS];
};
CurveFieldStates CurveFieldEnabling(const CPowerCurve& curve);

// The points the chart draws: those below the count with speed, power and torque all set, in order;
// x in thousands of rpm.
struct CurveChartPoint {
    double krpm;
    double power;
    double torque;
};
int CollectChartPoints(const CPowerCurve& curve, CurveChartPoint out[CURVE_MAX_POINTS]);
