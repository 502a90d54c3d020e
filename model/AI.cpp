// The simulator's state: lifecycle, lap bookkeeping, the car's place in its division, race-line
// tracking and the step records' snapshots.
#include "AI.h"

#include "shell/Assert.h"
#include "MYMATH.h"
#include "Reciprocal.h"
#include "RingIndex.h"
#include "RunDocument.h"
#include "RunMath.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Adds dt (s) to a clock kept in a float, with what rounding took off at the last step carried into this
// one (compensated summation). A float clock past a minute rounds every 1 ms or 0.25 ms step the same way:
// summed plainly, the lap time ran fast or slow by up to 0.3 % (1 kHz) or 0.7 % (4 kHz) of itself.
void AdvanceClock(float& clock, float& carry, float dt)
{
    const float step = dt - carry;
    const float next = clock + step;
    carry = (next - clock) - step;
    clock = next;
}

const float kStartSpeedFactor = 0.645f;   // share of the race-line speed the car starts with
const float kStraightCurvature = 0.001f;  // 1/ft: below it the start walk goes on back
const int kStartLeadDivisions = 10;

const std::size_t kRingBytes = sizeof(CStepRecord) * AI_NUM_STEP_RECORDS;

// The ring's memory, zeroed by the system and untouched until a run reaches it. On Linux it asks for huge
// pages, so that a run's first pass over the ring takes its memory 2 MB at a time rather than 4 KB.
CStepRecord* AllocateRing()
{
#if defined(__linux__)
    void* p = mmap(nullptr, kRingBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    madvise(p, kRingBytes, MADV_HUGEPAGE);
    return static_cast<CStepRecord*>(p);
#else
    return static_cast<CStepRecord*>(std::calloc(AI_NUM_STEP_RECORDS, sizeof(CStepRecord)));
#endif
}

inline float Cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }
inline float Dot(float ax, float ay, float bx, float by) { return ax * bx + ay * by; }

}  // namespace

CAI::CAI()
{
    // Zeroed memory is the empty ring (no snapshot, no controls), and the system hands it over untouched:
    // a page of the ring costs something only once a run reaches its records.
    m_StepLog.reset(AllocateRing());
    m_SavedControls.reset(new (std::nothrow) CSavedControls[AI_NUM_STEP_RECORDS]);
    FAIL_IF(!m_StepLog || !m_SavedControls);
}

CAI::~CAI() = default;

void CAI::TouchRing(int first, int end)
{
    // Every page holds part of a record's flag; writing it as it is takes the page without changing it.
    for (int i = std::max(first, 0); i < end && i < AI_NUM_STEP_RECORDS; ++i) {
        volatile int* valid = &m_StepLog[i].valid;
        *valid = *valid;
    }
}

void CAI::FreeRing::operator()(CStepRecord* p) const
{
#if defined(__linux__)
    munmap(p, kRingBytes);
#else
    std::free(p);
#endif
}

void CAI::Init(CRunDocument* doc)
{
    m_pDoc = doc;
    m_pTrack = &doc->m_Track;
    m_DivisionFrame = DivisionFrame();
    m_Weight = doc->m_Vehicle.m_Weight.GetValue();
    m_Mass = m_Weight * kSlugsPerPound;
}

void CAI::ResetRun()
{
    s.to_end = 20.0f;
    s.to_left = s.to_right = 1.0f;
    s.Steer = 0.0f;
    // Values the first step works out before it reads them, cleared so that the run's first record
    // holds nothing of the run before.
    s.from_start = s.TargetSpeed = s.Curvature = 0.0f;
    s.yaw_rate = s.yaw = 0.0f;
    m_RaceLineIndex = 0;
    Control.Brake = Control.Throttle = Control.Steer = 0.0f;
    s.Laps = 0;
    s.distance = s.Speed_avg = s.MaxRPM = s.MaxSpeed = s.lastlap_speed = 0.0f;
    s.lap_time = s.bestlap_time = s.bestlap_speed = s.SegmentTime = 0.0f;
    s.LapClockCarry = s.SegmentClockCarry = 0.0f;
    s.CurSegment = 0;
    s.LapSegment = -1;
    s.LapSegmentFirstPart = -1.0f;
    s.Done = 0;
    // Engine braking adds fuel back: a run starts from none, whatever the last run left.
    s.Fuel = 0.0f;
    // Only the records the last run reached hold anything; the record after them may hold controls. They
    // become empty as the ring was allocated (each record gets its controls before it runs), but for the
    // first record, which the run starts with full throttle.
    const int used = m_RecordsInUse < AI_NUM_STEP_RECORDS ? m_RecordsInUse + 1 : AI_NUM_STEP_RECORDS;
    for (int i = 0; i < used; ++i) {
        m_StepLog[i].valid = 0;
        m_StepLog[i].throttle = 0.0f;
        m_StepLog[i].brake = 0.0f;
    }
    m_StepLog[0].throttle = 1.0f;
    m_RecordsInUse = 0;
    CResults& results = m_pDoc->m_Results;
    for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
        results.TimeInGear[g] = s.GearClockCarry[g] = 0.0f;
    results.ClearSegments();
}

void CAI::InitConstants()
{
    m_pModelDoc = m_pDoc;
    const CVehicle& v = m_pDoc->m_Vehicle;
    m_FrontalArea = v.m_FrontalArea.GetValue();
    m_DragCoeff = v.m_DragCoeff.GetValue();
    m_WindSpeed = m_pDoc->m_Weather.m_WindSpeed.GetValue();
    m_WindDirection = m_pDoc->m_Weather.m_WindDirection.GetValue();
    m_Wheelbase = v.m_Wheelbase.GetValue() / kInchesPerFoot;
    m_FrontTrack = v.m_FrontTrack.GetValue() / kInchesPerFoot;
    m_RearTrack = v.m_RearTrack.GetValue() / kInchesPerFoot;
    m_MaxSteer = m_pDoc->m_Steer.m_MaxLock;
    m_PerMaxSteer = Reciprocal(m_MaxSteer);
    if (!m_pDoc->m_PowerCurve.FindPeakPower(&m_PeakPowerRPM, &m_PeakPower))
        m_PeakPowerRPM = m_PeakPower = 0.0f;
    if (!m_pDoc->m_PowerCurve.FindPeakTorque(&m_PeakTorqueRPM, &m_PeakTorque))
        m_PeakTorqueRPM = m_PeakTorque = 0.0f;
}

void CAI::SetStartPosition()
{
    const CTrack& track = *m_pTrack;
    const CRaceLine& line = m_pDoc->m_RaceLine;
    const int n = track.m_NumDivisions;
    const int d0 = track.m_StartDivision;
    int start;
    if (m_pDoc->m_SimOptimization) {
        start = Wrap(d0 - n / 2 + n, n);
    } else {
        start = Wrap(d0 + n - kStartLeadDivisions, n);
        for (int k = 0; k <= n / 4 - kStartLeadDivisions && std::fabs(line.tCurvature[start]) < kStraightCurvature; ++k)
            start = Wrap(start - 1, n);
    }
    s.seg_ID = s.last_seg = s.Start_Seg = start;
    m_CGHeight = m_pDoc->m_Suspension.CalcStaticRide(m_pDoc->m_Vehicle);
    // The car stands on the model's ground, which is flat: a track's heights stay in its file, and a car
    // placed at them would fall to the ground or start beneath it.
    s.Pos = CVector3(line.tx[start], line.ty[start], 0.0f);
    s.Pos.z = m_CGHeight + track.GetGroundHeight(s.Pos);
    const int next = Wrap(start + 1, n);
    const float heading = RunMath::Atan2(line.ty[next] - s.Pos.y, line.tx[next] - s.Pos.x);
    s.Ang = CVector3(0.0f, 0.0f, heading);
    const float speed = kStartSpeedFactor * line.tSpeed[start];
    s.Vel = CVector3(speed * RunMath::Cos(heading), speed * RunMath::Sin(heading), 0.0f);
    Control.Gear = 0;
}

const CAI::DivisionFrame& CAI::FrameOfDivision()
{
    const CTrack& track = *m_pTrack;
    const CTrackDivision& d = track.m_Divisions[s.seg_ID];
    DivisionFrame& frame = m_DivisionFrame;
    if (frame.division == &d)
        return frame;
    const CTrackDivision& dn = track.m_Divisions[NextIndex(s.seg_ID, track.m_NumDivisions)];
    const float ux = d.dirX, uy = d.dirY;
    frame.division = &d;
    frame.ux = ux;
    frame.uy = uy;
    frame.x1 = d.x1;
    frame.y1 = d.y1;
    frame.width = d.width;
    frame.length = Dot(dn.x1 - d.x1, dn.y1 - d.y1, ux, uy);
    const float bx = d.x2 - d.x1, by = d.y2 - d.y1;
    frame.firstDot = Dot(bx, by, ux, uy);
    frame.firstCross = Cross(ux, uy, bx, by);
    const float bnx = dn.x2 - d.x1, bny = dn.y2 - d.y1;
    frame.nextDot = Dot(bnx, bny, ux, uy) - frame.length;
    frame.nextCross = Cross(ux, uy, bnx, bny) - Cross(ux, uy, dn.x1 - d.x1, dn.y1 - d.y1);
    frame.perFirstCross = Reciprocal(frame.firstCross);
    frame.perNextCross = Reciprocal(frame.nextCross);
    return frame;
}

void CAI::UpdateDivisionPosition()
{
    const DivisionFrame& d = FrameOfDivision();
    const float ux = d.ux, uy = d.uy;
    const float px = Body.linPos.x - d.x1, py = Body.linPos.y - d.y1;
    const float e = Cross(ux, uy, px, py);
    s.to_right = e;
    s.to_left = d.width - e;
    const float la = d.length;
    const float f = DivideBy(e * d.firstDot, d.perFirstCross);
    const float g = la + DivideBy(e * d.nextDot, d.perNextCross);
    const float h = (Dot(px, py, ux, uy) - f) * la / (g - f);
    s.to_end = la - h;
    s.from_start = h;
}

void CAI::FindSegment()
{
    const CTrack& track = *m_pTrack;
    const int k = track.m_Divisions[s.seg_ID].span;
    const int count = track.m_NumSegments;
    int i = 0;
    for (; i < count; ++i) {
        const CTrackSegment& seg = track.m_Segments[i];
        if (seg.first <= k && (k < seg.last || i == count - 1))
            break;
    }
    if (i != s.CurSegment) {
        // Close the old segment and open the new one, speeds in mph.
        CSegmentData* segments = m_pDoc->m_Results.SegmentData;
        const float speed = m_BodyVel.x * kMphPerFtPerSec;
        const int rpm = static_cast<int>(m_Engine.rads * kRpmPerRadPerSec);
        if (s.CurSegment >= 0 && s.CurSegment < RESULTS_NUM_SEGMENTS) {
            CSegmentData& old = segments[s.CurSegment];
            old.exitSpeed = speed;
            old.exitRPM = rpm;
            old.time = s.SegmentTime;
            old.averageSpeed = (old.entrySpeed + old.exitSpeed) * 0.5f;
            if (s.CurSegment == s.LapSegment && s.Laps == 1 && s.LapSegmentFirstPart < 0.0f)
                s.LapSegmentFirstPart = s.SegmentTime;
        }
        // A division before the first segment gets the count, which no record stands for.
        if (i < RESULTS_NUM_SEGMENTS) {
            segments[i].entrySpeed = speed;
            segments[i].entryRPM = rpm;
        }
        s.CurSegment = i;
        s.SegmentTime = s.SegmentClockCarry = 0.0f;
    }
}

void CAI::OpenLapSegment(float overshoot, bool segmentChanged)
{
    s.LapSegment = s.CurSegment;
    s.LapSegmentFirstPart = -1.0f;
    // A segment that begins at the line was opened as the car passed into it.
    if (segmentChanged || s.CurSegment >= m_pTrack->m_NumSegments || s.CurSegment >= RESULTS_NUM_SEGMENTS)
        return;
    CSegmentData& segment = m_pDoc->m_Results.SegmentData[s.CurSegment];
    segment.entrySpeed = m_BodyVel.x * kMphPerFtPerSec;
    segment.entryRPM = static_cast<int>(m_Engine.rads * kRpmPerRadPerSec);
    s.SegmentTime = overshoot;
    s.SegmentClockCarry = 0.0f;
}

void CAI::CloseLapSegment(float overshoot, bool segmentChanged)
{
    // A segment that ends at the line was closed as the car passed into the next.
    if (segmentChanged || s.CurSegment >= m_pTrack->m_NumSegments || s.CurSegment >= RESULTS_NUM_SEGMENTS)
        return;
    CSegmentData& segment = m_pDoc->m_Results.SegmentData[s.CurSegment];
    const float lastPart = s.SegmentTime - overshoot;
    if (s.CurSegment == s.LapSegment && s.LapSegmentFirstPart >= 0.0f) {
        // The car left this segment early in the lap and came back into it before the line: its entry is
        // the one of its coming back, its exit the one of its leaving, its time both parts.
        segment.time = s.LapSegmentFirstPart + lastPart;
    } else {
        segment.exitSpeed = m_BodyVel.x * kMphPerFtPerSec;
        segment.exitRPM = static_cast<int>(m_Engine.rads * kRpmPerRadPerSec);
        segment.time = lastPart;
    }
    segment.averageSpeed = (segment.entrySpeed + segment.exitSpeed) * 0.5f;
}

void CAI::CrossStartLine(bool segmentChanged)
{
    const CTrack& track = *m_pTrack;
    const CTrackDivision& d = track.m_Divisions[track.m_StartDivision];
    s.Laps += 1;
    const float along = Dot(Body.linPos.x - d.x1, Body.linPos.y - d.y1, d.dirX, d.dirY);
    const float speed = Dot(Body.linVel.x, Body.linVel.y, d.dirX, d.dirY);
    const float t = speed != 0.0f ? along * m_TimeStep / speed : 0.0f;
    CResults& results = m_pDoc->m_Results;
    if (s.Laps == 1) {
        for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
            results.TimeInGear[g] = s.GearClockCarry[g] = 0.0f;
        s.MaxSpeed = 0.0f;
        s.MaxRPM = 0.0f;
        OpenLapSegment(t, segmentChanged);
    } else {
        s.Speed_avg = s.bestlap_speed = track.m_Length / (s.lap_time - t);
        s.bestlap_time = s.lap_time - t;
        results.FinishLap(CLapSummary{s.bestlap_time, s.bestlap_speed, s.MaxSpeed, s.MaxRPM});
    }
    results.RestartSamples(t);
    if (s.Laps == 2) {
        s.Done = 1;
        CloseLapSegment(t, segmentChanged);
        CSegmentData& first = results.SegmentData[0];
        first.averageSpeed = (first.entrySpeed + first.exitSpeed) * 0.5f;
    }
    s.lap_time = t;
    s.LapClockCarry = 0.0f;
}

void CAI::UpdateLap(bool stepStart)
{
    const CTrack& track = *m_pTrack;
    UpdateDivisionPosition();
    s.last_seg = s.seg_ID;
    const int segmentBefore = s.CurSegment;
    if (s.to_end <= 0.0f) {
        s.seg_ID = s.seg_ID + 1 >= track.m_NumDivisions ? 0 : s.seg_ID + 1;
        UpdateDivisionPosition();
        if (stepStart)
            FindSegment();
    }
    // A trial state of the body is left again once its forces are known, and nothing but the situation is
    // put back: closing a segment or the lap there would close it twice, the second time without samples.
    if (stepStart && s.seg_ID == track.m_StartDivision &&
        s.last_seg == PrevIndex(track.m_StartDivision, track.m_NumDivisions))
        CrossStartLine(s.CurSegment != segmentBefore);
    if (stepStart) {
        AdvanceClock(s.SegmentTime, s.SegmentClockCarry, m_TimeStep);
        AdvanceClock(s.lap_time, s.LapClockCarry, m_TimeStep);
        if (Control.Gear >= 0 && Control.Gear < RESULTS_NUM_GEARS)
            AdvanceClock(m_pDoc->m_Results.TimeInGear[Control.Gear], s.GearClockCarry[Control.Gear], m_TimeStep);
    }
    float distance =
        track.m_Divisions[s.seg_ID].distance - track.m_Divisions[track.m_StartDivision].distance + s.from_start;
    if (distance < 0.0f)
        distance += track.m_Length;
    s.distance = distance;
    s.MaxSpeed = MaxF(s.MaxSpeed, std::fabs(m_BodyVel.x));
    s.MaxRPM = MaxF(s.MaxRPM, m_Engine.rads * kRpmPerRadPerSec);
}

void CAI::InitRaceLineTangents()
{
    const CRaceLine& line = m_pDoc->m_RaceLine;
    const int n = line.Divs > 0 ? line.Divs : 0;
    m_LineTangentX.assign(n, 0.0f);
    m_LineTangentY.assign(n, 0.0f);
    m_LineChordLength.assign(n, 0.0f);
    for (int f = 0; f < n; ++f) {
        const int a = NextIndex(f, n), b = PrevIndex(f, n);
        const float cx = line.tx[a] - line.tx[f], cy = line.ty[a] - line.ty[f];
        m_LineChordLength[f] = std::sqrt(cx * cx + cy * cy);
        // Unit chord from the point before to the point after; 0 where the two coincide.
        float tx = line.tx[a] - line.tx[b];
        float ty = line.ty[a] - line.ty[b];
        const float len = std::sqrt(tx * tx + ty * ty);
        if (len > 0.0f) {
            tx /= len;
            ty /= len;
        }
        m_LineTangentX[f] = tx;
        m_LineTangentY[f] = ty;
    }
}

void CAI::TrackRaceLine(int hint, float* targetSpeed, float* curvature)
{
    const CRaceLine& line = m_pDoc->m_RaceLine;
    const int n = line.Divs;
    // The tangents belong to the line the run started with.
    FAIL_IF(static_cast<int>(m_LineTangentX.size()) != n);
    const float* tanX = m_LineTangentX.data();
    const float* tanY = m_LineTangentY.data();
    const float px = Body.linPos.x, py = Body.linPos.y;
    // Bracket: move one way from the hint until the car's side of the point changes. A hint in range,
    // as the driver's always is, needs no wrapping (and no division).
    int f = hint >= 0 && hint < n ? hint : Wrap(hint, n);
    int moved = 0;  // +1 forwards, -1 backwards
    int a = f;
    for (int k = 0; k <= n; ++k) {
        const float c = Dot(px - line.tx[f], py - line.ty[f], tanX[f], tanY[f]);
        if (c >= 0.0f) {
            if (moved < 0) {
                a = f;
                break;
            }
            moved = 1;
            a = f;
            f = NextIndex(f, n);
        } else {
            if (moved > 0) {
                a = PrevIndex(f, n);
                break;
            }
            moved = -1;
            f = PrevIndex(f, n);
            a = f;
        }
    }
    m_RaceLineIndex = a;
    const int b = NextIndex(a, n);
    const float tax = tanX[a], tay = tanY[a], tbx = tanX[b], tby = tanY[b];
    const float g = Dot(px - line.tx[a], py - line.ty[a], tax, tay);
    const float h = Dot(line.tx[b] - px, line.ty[b] - py, tbx, tby);
    const float span = g + h;
    const float w = span != 0.0f ? g / span : 0.0f;
    *curvature = w * line.tCurvature[b] + (1.0f - w) * line.tCurvature[a];
    float tx = (1.0f - w) * tax + w * tbx, ty = (1.0f - w) * tay + w * tby;
    const float len = std::sqrt(tx * tx + ty * ty);
    if (len > 0.0f) {
        tx /= len;
        ty /= len;
    }
    float v = span != 0.0f ? (g + Dot(Body.linVel.x, Body.linVel.y, tx, ty) * m_TimeStep * 0.5f) / span : 0.0f;
    int i = a;
    for (int k = 0; v > 1.0f && k < n; ++k) {
        v -= 1.0f;
        i = NextIndex(i, n);
    }
    *targetSpeed = (1.0f - v) * line.tSpeed[i] + v * line.tSpeed[NextIndex(i, n)];
}
