// The engine's full-throttle curve: up to 28 points of engine speed, power and torque with the four
// peak values; synthesised from the peaks, entered as a power or torque column, or loaded from the
// engine presets; its check, its document block, and the torque lookup of a run.
#pragma once

#include "SimSpec.h"

#include <cstdio>

class CWeather;

// How the points were entered (m_Type).
enum {
    CURVE_FROM_PEAKS = 0,
    CURVE_FROM_POWER = 1,
    CURVE_FROM_TORQUE = 2,
};

const int CURVE_MAX_POINTS = 28;
const int CURVE_MIN_POINTS = 2;
// Number of engine presets; their keys run from 1 (the document's "Engine Type" index).
const int ENGINE_NUM_PRESETS = 25;

// A row of the engine presets: the document's "Engine Type" index and the full-throttle power in hp at
// 2000, 2500, ... 11000 rpm, 0 meaning no point; the points come first.
const int ENGINE_PRESET_VALUES = 19;
struct EnginePreset {
    int key;
    float power[ENGINE_PRESET_VALUES];
};
extern const EnginePreset g_EnginePresets[ENGINE_NUM_PRESETS];

// The run's torque lookup: the curve's points with the weather's correction applied and a bucket
// table over the speed range, so a lookup costs one multiply and at most a step or two.
struct TorqueLookup {
    // Buckets over [first speed, last speed). Validated speeds lie at least 100 rpm apart and within
    // 14500 rpm, so a bucket (at most 57 rpm wide) holds at most one point.
    static const int kBuckets = 256;

    bool ready;
    int last;                            // index of the last point
    float firstRPM, lastRPM;
    float lowSlope;                      // torque per rpm below the first point, to 0 at 0 rpm
    float lastTorque;                    // held above the last point
    float bucketsPerRPM;
    float rpm[CURVE_MAX_POINTS];
    float torque[CURVE_MAX_POINTS];      // lb-ft, divided by the correction
    float slope[CURVE_MAX_POINTS];       // lb-ft per rpm from point i to point i + 1
    unsigned char bucket[kBuckets];      // point at or below each bucket's start
};

class CPowerCurve {
public:
    CPowerCurve();
    ~CPowerCurve();
    CPowerCurve(const CPowerCurve& other);
    // Copies type, peaks, point count and all 3 x 28 point parameters (and the run's lookup, which
    // belongs to those points).
    CPowerCurve& operator=(const CPowerCurve& other);

    // Type 0, every parameter unset, no points.
    void Clear();
    // Type 0, every parameter unset, 10 points at 2000, 2500, ... 6500 rpm (speeds set).
    void Reset();
    // The peaks and every power and torque unset; speeds and count kept.
    void InvalidateValues();

    void SetType(int type);
    int GetType() const { return m_Type; }
    int GetNumPoints() const { return m_NumPoints; }
    // n in 2..28; points n..27 become unset.
    void SetNumPoints(int n);
    // i below the count and its speed, power and torque set.
    BOOL IsPointValid(int i) const;

    // Types 1 and 2: speed i = start + i x step for each point, the other column derived from the
    // entered one where that is set; a speed beyond the limit repeats the previous point.
    void SetRPMPoints(float start, float step);
    // power = torque x rpm / 5252, kept when within 1..7000; otherwise unset and FALSE (also when the
    // speed or torque is unset).
    BOOL ComputePower(int i);
    // torque = power x 5252 / rpm, kept when within 1..5000; otherwise unset and FALSE (also when the
    // speed or power is unset).
    BOOL ComputeTorque(int i);

    // Synthesises the points from the four set peaks. Peaks that define no curve (torque peak at
    // 400 rpm or at the power peak's speed) leave no points and the peak-torque speed unset, so the
    // check reports 7; returns FALSE then.
    BOOL BuildFromPeaks();
    // The peaks from the points; a peak with no set point to come from becomes unset.
    void UpdatePeaks();
    // Appends a point when fewer than 28 are held and all three values are within their limits.
    void AddPoint(float rpm, float power, float torque);
    // Loads preset `key` (1..25): type CURVE_FROM_POWER, the peaks from the points.
    void LoadPreset(int key);

    // First failure: peak power 4, its speed 5, peak torque 6, its speed 7; fewer than two points 8;
    // a point's speed 8, power 9, torque 10; a speed less than 100 rpm above the previous one 11.
    BOOL Validate(short* code) const;
    // The last of those checks alone: each point's speed at least 100 rpm above the previous one (11).
    BOOL ValidatePointOrder(short* code) const;

    // The first point with the largest value among the points whose speed and value are set; FALSE
    // when there is none (also with no points).
    BOOL FindPeakPower(float* rpm, float* power) const;
    BOOL FindPeakTorque(float* rpm, float* torque) const;
    // The largest speed of a curve that passes the check.
    float GetMaxRPM() const;
    // 0 at or beyond the count; power and torque 0 also when unset.
    float GetRPM(int i) const;
    float GetPower(int i) const;
    float GetTorque(int i) const;
    float GetPeakPower() const { return m_PeakPower.GetValue(); }

    // Run start: builds the torque lookup for this curve (which must pass the check) with the
    // weather's power correction (CWeather::CalcPowerCorrection first). Any change to the curve through
    // its operations drops the lookup until the next run start.
    void InitRun(const CWeather& weather);
    void InitRun(float powerCorrection);
    // Full-throttle torque in lb-ft at an engine speed in rpm, divided by the power correction: linear
    // between points, falling linearly to 0 at 0 rpm below the first, held above the last.
    // Per physics step: constant time, no allocation. InitRun must have run.
    inline float GetTorqueAt(float rpm) const;

    // Type, four peaks, count, then one "%.0f %f %f" line per point. Writing throws 80; reading
    // throws 81, or 83 for a type outside 0..2, a count outside 2..28 or a value outside its limits.
    void Write(FILE* file) const;
    void Read(FILE* file);

    CSimSpecFloat m_PeakPower;       // hp
    CSimSpecFloat m_PeakPowerRPM;    // rpm
    CSimSpecFloat m_PeakTorque;      // lb-ft
    CSimSpecFloat m_PeakTorqueRPM;   // rpm
    CSimSpecFloat m_RPM[CURVE_MAX_POINTS];
    CSimSpecFloat m_Power[CURVE_MAX_POINTS];   // hp
    CSimSpecFloat m_Torque[CURVE_MAX_POINTS];  // lb-ft

private:
    void UnsetPoint(int i);
    void CopyPoint(int to, int from);
    BOOL FindPeak(const CSimSpecFloat* values, float* rpm, float* value) const;
    void DropLookup() { m_Lookup.ready = false; }
    [[noreturn]] void LookupNotReady() const;

    int m_Type;
    int m_NumPoints;
    TorqueLookup m_Lookup;
};

inline float CPowerCurve::GetTorqueAt(float rpm) const
{
    const TorqueLookup& t = m_Lookup;
    if (!t.ready)
        LookupNotReady();
    if (rpm < t.firstRPM)
        return rpm * t.lowSlope;
    if (rpm >= t.lastRPM)
        return t.lastTorque;
    float position = (rpm - t.firstRPM) * t.bucketsPerRPM;
    if (!(position >= 0.0f))
        position = 0.0f;
    if (position > TorqueLookup::kBuckets - 1)
        position = TorqueLookup::kBuckets - 1;
    int i = t.bucket[static_cast<int>(position)];
    // Rounding of the bucket position can land a bucket off; step to the segment holding rpm.
    while (i > 0 && rpm < t.rpm[i])
        --i;
    while (i < t.last - 1 && rpm >= t.rpm[i + 1])
        ++i;
    return t.torque[i] + t.slope[i] * (rpm - t.rpm[i]);
}
