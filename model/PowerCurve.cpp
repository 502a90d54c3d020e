// The engine power curve: its parameters and points, derived columns, peaks, check, document block
// and the run's torque lookup. The synthesis from the peaks is in PowerCurveSynthesis.cpp, the engine
// presets in PowerCurvePresets.cpp.
#include "PowerCurve.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "SimSpecLines.h"
#include "Weather.h"

#include <cmath>

namespace {

// Upper limits for the peaks and every point; the constructor gives each of these parameters a
// lower limit of 1, so a computed power or torque below 1 is unset rather than kept.
const float kMaxPower = 7000.0f;   // hp
const float kMaxTorque = 5000.0f;  // lb-ft
const float kMaxRPM = 14500.0f;

// torque (lb-ft) = power (hp) x 5252 / rpm, and its inverse as the entry columns use it.
const double kTorqueFromPower = 5252.0;
// The reciprocal of 5252, taken in double: 400 lb-ft at 5000 rpm gives 400 x 5000 x 0.00019040366,
// about 380.8 hp.
const double kPowerFromTorque = 0.00019040366;

// Neighbouring points of a usable curve lie at least this far apart, rpm.
const float kMinRPMStep = 100.0f;

// Speeds of the curve after Reset: 2000, 2500, ... rpm.
const int kResetPoints = 10;
// With 10 points the last default speed is 2000 + 500 x 9 = 6500 rpm.
const float kResetStartRPM = 2000.0f;
const float kResetStepRPM = 500.0f;

// Check codes.
const short kCodePeakPower = 4;
const short kCodePeakPowerRPM = 5;
const short kCodePeakTorque = 6;
const short kCodePeakTorqueRPM = 7;
// Code 8 also reports a curve with fewer than two points, as well as a point whose speed fails its
// check.
const short kCodePointRPM = 8;
const short kCodePointPower = 9;
const short kCodePointTorque = 10;
const short kCodeRPMOrder = 11;

// Only indexes outside 0..27 fail here; an index at or beyond the count passes, and the getters
// return 0 for it.
void CheckIndex(int i) { FAIL_IF(i < 0 || i >= CURVE_MAX_POINTS); }

}  // namespace

// Each parameter gets its name, unit and limits here once; after that Clear and Reset only unset
// or set values. The value-initialised lookup starts out not ready.
CPowerCurve::CPowerCurve()
    : m_PeakPower("Engine Peak Horsepower", UNIT_HP, 1.0f, kMaxPower, UNIT_HP, 1.0f),
      m_PeakPowerRPM("RPM at Peak Power", UNIT_RPM, 1.0f, kMaxRPM, UNIT_RPM, 1.0f),
      m_PeakTorque("Engine Peak Torque", UNIT_LB_FT, 1.0f, kMaxTorque, UNIT_LB_FT, 1.0f),
      m_PeakTorqueRPM("RPM at Peak Torque", UNIT_RPM, 1.0f, kMaxRPM, UNIT_RPM, 1.0f),
      m_Type(CURVE_FROM_PEAKS),
      m_NumPoints(0),
      m_Lookup()
{
    // All 28 slots get limits, not only the counted ones, so range checks on a slot just past the
    // count work in AddPoint and SetNumPoints.
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        m_RPM[i].SetUp("Engine RPM", UNIT_RPM, 1.0f, kMaxRPM, UNIT_RPM, 1.0f);
        m_Power[i].SetUp("Engine Horsepower", UNIT_HP, 1.0f, kMaxPower, UNIT_HP, 1.0f);
        m_Torque[i].SetUp("Engine Torque", UNIT_LB_FT, 1.0f, kMaxTorque, UNIT_LB_FT, 1.0f);
    }
    Reset();
}

CPowerCurve::~CPowerCurve() = default;
CPowerCurve::CPowerCurve(const CPowerCurve& other) = default;
CPowerCurve& CPowerCurve::operator=(const CPowerCurve& other) = default;

// Takes no index check; every caller passes an index within 0..27.
void CPowerCurve::UnsetPoint(int i)
{
    m_RPM[i].Invalidate();
    m_Power[i].Invalidate();
    m_Torque[i].Invalidate();
}

// Copies all three parameters, so the target repeats the source's set or unset state as well as
// its values.
void CPowerCurve::CopyPoint(int to, int from)
{
    m_RPM[to] = m_RPM[from];
    m_Power[to] = m_Power[from];
    m_Torque[to] = m_Torque[from];
}

void CPowerCurve::Clear()
{
    m_Type = CURVE_FROM_PEAKS;
    m_PeakPower.Invalidate();
    m_PeakPowerRPM.Invalidate();
    m_PeakTorque.Invalidate();
    m_PeakTorqueRPM.Invalidate();
    for (int i = 0; i < CURVE_MAX_POINTS; ++i)
        UnsetPoint(i);
    m_NumPoints = 0;
    DropLookup();
}

// Only the speeds are set, so no point passes IsPointValid until its power and torque are entered
// or derived.
void CPowerCurve::Reset()
{
    Clear();
    m_NumPoints = kResetPoints;
    for (int i = 0; i < kResetPoints; ++i)
        m_RPM[i].SetValue(kResetStartRPM + kResetStepRPM * i);
}

void CPowerCurve::InvalidateValues()
{
    m_PeakPower.Invalidate();
    m_PeakPowerRPM.Invalidate();
    m_PeakTorque.Invalidate();
    m_PeakTorqueRPM.Invalidate();
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        m_Power[i].Invalidate();
        m_Torque[i].Invalidate();
    }
    DropLookup();
}

// Changes the type only; the points, peaks and lookup stay as they are.
void CPowerCurve::SetType(int type)
{
    FAIL_IF(type < CURVE_FROM_PEAKS || type > CURVE_FROM_TORQUE);
    m_Type = type;
}

// Slots from n up are unset so that a later increase of the count finds them empty rather than
// holding older values. For example, n = 5 unsets slots 5..27.
void CPowerCurve::SetNumPoints(int n)
{
    FAIL_IF(n < CURVE_MIN_POINTS || n > CURVE_MAX_POINTS);
    m_NumPoints = n;
    for (int i = n; i < CURVE_MAX_POINTS; ++i)
        UnsetPoint(i);
    DropLookup();
}

BOOL CPowerCurve::IsPointValid(int i) const
{
    CheckIndex(i);
    return i < m_NumPoints && m_RPM[i].IsValid() && m_Power[i].IsValid() && m_Torque[i].IsValid();
}

// With start 1000 and step 1000, point 14 would be 15000 rpm, beyond the 14500 limit, so it copies
// point 13. Each later point copies the one before it, and these repeated speeds then fail the
// order check with code 11.
void CPowerCurve::SetRPMPoints(float start, float step)
{
    FAIL_IF(m_Type != CURVE_FROM_POWER && m_Type != CURVE_FROM_TORQUE);
    // Start and step are both checked against the speed limits, so a step of 0 stops here.
    FAIL_IF(!m_RPM[0].IsInRange(start) || !m_RPM[0].IsInRange(step));
    for (int i = 0; i < m_NumPoints; ++i) {
        const float rpm = start + i * step;
        if (!m_RPM[i].IsInRange(rpm)) {
            // This cannot fire once start has passed the check above; it keeps CopyPoint from
            // reading index -1.
            FAIL_IF(i == 0);
            CopyPoint(i, i - 1);
            continue;
        }
        m_RPM[i].SetValue(rpm);
        // Only the entered column is derived from; a point whose entered value is unset keeps its
        // other column untouched.
        if (m_Type == CURVE_FROM_POWER && m_Power[i].IsValid())
            ComputeTorque(i);
        else if (m_Type == CURVE_FROM_TORQUE && m_Torque[i].IsValid())
            ComputePower(i);
    }
    DropLookup();
}

BOOL CPowerCurve::ComputePower(int i)
{
    CheckIndex(i);
    // The lookup is dropped before the outcome is known, so even a failed computation needs a new
    // InitRun.
    DropLookup();
    if (m_RPM[i].IsValid() && m_Torque[i].IsValid()) {
        // 200 lb-ft at 6000 rpm gives about 228.5 hp, kept because it lies within 1..7000.
        const double power = m_Torque[i].GetValue() * static_cast<double>(m_RPM[i].GetValue()) * kPowerFromTorque;
        if (m_Power[i].IsInRange(static_cast<float>(power))) {
            m_Power[i].SetValue(static_cast<float>(power));
            return TRUE;
        }
    }
    m_Power[i].Invalidate();
    return FALSE;
}

BOOL CPowerCurve::ComputeTorque(int i)
{
    CheckIndex(i);
    DropLookup();
    if (m_RPM[i].IsValid() && m_Power[i].IsValid()) {
        // 700 hp at 1000 rpm gives about 3676 lb-ft, inside the 5000 limit; the same power at 700
        // rpm gives 5252 lb-ft and unsets the torque.
        const double torque = m_Power[i].GetValue() * kTorqueFromPower / m_RPM[i].GetValue();
        if (m_Torque[i].IsInRange(static_cast<float>(torque))) {
            m_Torque[i].SetValue(static_cast<float>(torque));
            return TRUE;
        }
    }
    m_Torque[i].Invalidate();
    return FALSE;
}

// A full curve or a value outside its limits leaves the curve unchanged without any report. Speed
// order is not checked here, only later by Validate.
void CPowerCurve::AddPoint(float rpm, float power, float torque)
{
    if (m_NumPoints >= CURVE_MAX_POINTS)
        return;
    const int i = m_NumPoints;
    if (!m_RPM[i].IsInRange(rpm) || !m_Power[i].IsInRange(power) || !m_Torque[i].IsInRange(torque))
        return;
    m_RPM[i].SetValue(rpm);
    m_Power[i].SetValue(power);
    m_Torque[i].SetValue(torque);
    ++m_NumPoints;
    DropLookup();
}

// The strict greater-than keeps the first of equal values. Starting from 0 means only positive
// values can be chosen. When nothing is found, *rpm and *value are left untouched.
BOOL CPowerCurve::FindPeak(const CSimSpecFloat* values, float* rpm, float* value) const
{
    FAIL_IF(!rpm || !value || m_NumPoints < 0);
    BOOL found = FALSE;
    float best = 0.0f;
    for (int i = 0; i < m_NumPoints; ++i) {
        if (!m_RPM[i].IsValid() || !values[i].IsValid() || !(values[i].GetValue() > best))
            continue;
        best = values[i].GetValue();
        *rpm = m_RPM[i].GetValue();
        *value = best;
        found = TRUE;
    }
    return found;
}

BOOL CPowerCurve::FindPeakPower(float* rpm, float* power) const { return FindPeak(m_Power, rpm, power); }

BOOL CPowerCurve::FindPeakTorque(float* rpm, float* torque) const { return FindPeak(m_Torque, rpm, torque); }

// Each peak and its speed are set or unset together, so one is never set without the other.
void CPowerCurve::UpdatePeaks()
{
    float rpm = 0.0f;
    float value = 0.0f;
    if (FindPeakPower(&rpm, &value)) {
        m_PeakPowerRPM.SetValue(rpm);
        m_PeakPower.SetValue(value);
    } else {
        m_PeakPowerRPM.Invalidate();
        m_PeakPower.Invalidate();
    }
    if (FindPeakTorque(&rpm, &value)) {
        m_PeakTorqueRPM.SetValue(rpm);
        m_PeakTorque.SetValue(value);
    } else {
        m_PeakTorqueRPM.Invalidate();
        m_PeakTorque.Invalidate();
    }
}

// The peaks are checked before the points: a curve with an unset peak reports 4..7 even when its
// points are also bad.
BOOL CPowerCurve::Validate(short* code) const
{
    FAIL_IF(!code || m_NumPoints < 0 || m_NumPoints > CURVE_MAX_POINTS);
    const SimSpecCheck peaks[] = {
        {m_PeakPower, kCodePeakPower},
        {m_PeakPowerRPM, kCodePeakPowerRPM},
        {m_PeakTorque, kCodePeakTorque},
        {m_PeakTorqueRPM, kCodePeakTorqueRPM},
    };
    if (!ValidateInOrder(peaks, 4, code))
        return FALSE;
    // A curve cleared for an import that brought no points, or a synthesis that found at most one.
    if (m_NumPoints < CURVE_MIN_POINTS) {
        *code = kCodePointRPM;
        return FALSE;
    }
    // Points are checked one at a time, speed then power then torque, so the lowest failing index
    // decides the code.
    for (int i = 0; i < m_NumPoints; ++i) {
        const SimSpecCheck point[] = {
            {m_RPM[i], kCodePointRPM},
            {m_Power[i], kCodePointPower},
            {m_Torque[i], kCodePointTorque},
        };
        if (!ValidateInOrder(point, 3, code))
            return FALSE;
    }
    return ValidatePointOrder(code);
}

// Reads the speeds without checking they are set, so it relies on Validate having checked each
// point first. The negated comparison also fails a NaN gap. For example, speeds 2000 then 2050
// differ by 50 and report 11.
BOOL CPowerCurve::ValidatePointOrder(short* code) const
{
    FAIL_IF(!code || m_NumPoints < 0 || m_NumPoints > CURVE_MAX_POINTS);
    for (int i = 1; i < m_NumPoints; ++i) {
        if (!(m_RPM[i].GetValue() - m_RPM[i - 1].GetValue() >= kMinRPMStep)) {
            *code = kCodeRPMOrder;
            return FALSE;
        }
    }
    return TRUE;
}

// The check enforces rising speeds, so the result equals the last point's speed; the loop does not
// depend on that.
float CPowerCurve::GetMaxRPM() const
{
    short code = 0;
    FAIL_IF(!Validate(&code));
    float largest = 0.0f;
    for (int i = 0; i < m_NumPoints; ++i)
        largest = m_RPM[i].GetValue() > largest ? m_RPM[i].GetValue() : largest;
    return largest;
}

float CPowerCurve::GetRPM(int i) const
{
    CheckIndex(i);
    return i < m_NumPoints ? m_RPM[i].GetValue() : 0.0f;
}

// An unset power reads as 0 instead of the parameter's stored value.
float CPowerCurve::GetPower(int i) const
{
    CheckIndex(i);
    return i < m_NumPoints && m_Power[i].IsValid() ? m_Power[i].GetValue() : 0.0f;
}

float CPowerCurve::GetTorque(int i) const
{
    CheckIndex(i);
    return i < m_NumPoints && m_Torque[i].IsValid() ? m_Torque[i].GetValue() : 0.0f;
}

// --- Torque lookup of a run ---

void CPowerCurve::InitRun(const CWeather& weather) { InitRun(weather.GetPowerCorrection()); }

// Torques are divided by the correction: 330 lb-ft with a correction of 1.1 becomes 300. The check
// guarantees at least two points at least 100 rpm apart.
void CPowerCurve::InitRun(float powerCorrection)
{
    short code = 0;
    FAIL_IF(!Validate(&code) || !(powerCorrection > 0.0f) || !std::isfinite(powerCorrection));
    TorqueLookup& t = m_Lookup;
    t.last = m_NumPoints - 1;
    for (int i = 0; i <= t.last; ++i) {
        t.rpm[i] = m_RPM[i].GetValue();
        t.torque[i] = m_Torque[i].GetValue() / powerCorrection;
    }
    // Between points at 2000 rpm / 200 lb-ft and 2500 rpm / 250 lb-ft the slope is 50 / 500 = 0.1
    // lb-ft per rpm.
    for (int i = 0; i < t.last; ++i)
        t.slope[i] = (t.torque[i + 1] - t.torque[i]) / (t.rpm[i + 1] - t.rpm[i]);
    // A zero slope on the last point keeps the array fully set, though GetTorqueAt never uses
    // segment last.
    t.slope[t.last] = 0.0f;
    t.firstRPM = t.rpm[0];
    t.lastRPM = t.rpm[t.last];
    // Makes the line below the first point pass through 0 at 0 rpm and meet the first point's
    // torque.
    t.lowSlope = t.torque[0] / t.rpm[0];
    t.lastTorque = t.torque[t.last];
    // Over 2000..6500 rpm this gives 256 / 4500, about 0.057 buckets per rpm, so each bucket is
    // about 17.6 rpm wide.
    t.bucketsPerRPM = TorqueLookup::kBuckets / (t.lastRPM - t.firstRPM);
    int i = 0;
    for (int b = 0; b < TorqueLookup::kBuckets; ++b) {
        const float start = t.firstRPM + b / t.bucketsPerRPM;
        // i only grows and stops at last - 1, so every bucket names a segment that has a following
        // point. Each index is at most 26, which fits the byte.
        while (i < t.last - 1 && t.rpm[i + 1] <= start)
            ++i;
        t.bucket[b] = static_cast<unsigned char>(i);
    }
    // Set last, after every field is filled, so the lookup never reads as ready while half built.
    t.ready = true;
}

// Kept out of line so the inline GetTorqueAt carries only a call on its failure path.
void CPowerCurve::LookupNotReady() const { AssertFailed(__FILE__, __LINE__); }

// --- Document block ---

void CPowerCurve::Write(FILE* file) const
{
    // Speeds are printed with no decimals, so a fractional speed comes back rounded to a whole
    // rpm.
    FAIL_IF(!file || m_NumPoints < 1);
    PrintTextForm(file, "%d\n", m_Type);
    m_PeakPower.Write(file);
    m_PeakPowerRPM.Write(file);
    m_PeakTorque.Write(file);
    m_PeakTorqueRPM.Write(file);
    PrintTextForm(file, "%d\n", m_NumPoints);
    for (int i = 0; i < m_NumPoints; ++i) {
        PrintTextForm(file, "%.0f %f %f\n", static_cast<double>(m_RPM[i].GetValue()),
                      static_cast<double>(m_Power[i].GetValue()), static_cast<double>(m_Torque[i].GetValue()));
    }
}

void CPowerCurve::Read(FILE* file)
{
    FAIL_IF(!file);
    // Dropped first, so even a read that throws leaves the lookup needing InitRun.
    DropLookup();
    int type = 0;
    if (std::fscanf(file, "%d", &type) != 1)
        throw kErrorFileRead;
    FinishTextFormLine(file);
    if (type < CURVE_FROM_PEAKS || type > CURVE_FROM_TORQUE)
        throw kErrorFileValue;
    // The type and peaks are stored as they are read, so a throw further on leaves them changed
    // while the points stay as they were.
    m_Type = type;
    m_PeakPower.Read(file);
    m_PeakPowerRPM.Read(file);
    m_PeakTorque.Read(file);
    m_PeakTorqueRPM.Read(file);
    int count = 0;
    if (std::fscanf(file, "%d", &count) != 1)
        throw kErrorFileRead;
    FinishTextFormLine(file);
    if (count < CURVE_MIN_POINTS || count > CURVE_MAX_POINTS)
        throw kErrorFileValue;
    // The count has already passed the 2..28 test, so this call cannot fail. It unsets the slots
    // beyond the count before the rows fill the rest.
    SetNumPoints(count);
    for (int i = 0; i < count; ++i) {
        float rpm = 0.0f, power = 0.0f, torque = 0.0f;
        if (std::fscanf(file, "%f %f %f", &rpm, &power, &torque) != 3)
            throw kErrorFileRead;
        FinishTextFormLine(file);
        // Each row is range-checked as a whole before any of its three values is stored.
        if (!m_RPM[i].IsInRange(rpm) || !m_Power[i].IsInRange(power) || !m_Torque[i].IsInRange(torque))
            throw kErrorFileValue;
        m_RPM[i].SetValue(rpm);
        m_Power[i].SetValue(power);
        m_Torque[i].SetValue(torque);
    }
}
