// The race line's state: construction, binding to a track and a car, lanes, distances, the search by
// distance the driver makes every step, the apexes and the dump to the debug log.
#include "RaceLine.h"

#include "RunMath.h"
#include "Track.h"
#include "shell/Assert.h"
#include "shell/DebugLog.h"
#include "Units.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// tx through tTime are nine slices of one float block, each kRaceLineMaxPoints long, and tLocked
// and m_Apex are two slices of the int block. A new array needs a higher count here and its own
// slice in the constructor.
const int kFloatArrays = 9;
const int kIntArrays = 2;
const float kWattsPerHp = 550.0f;       // ft lb/s per hp
const float kUnknownPower = 100000.0f;  // ft lb/s, when the engine's peak is not known
// A curvature of 0.001/ft is a radius of 1000 ft. A point whose absolute curvature is above this
// counts as part of a corner in FindApexes.
const float kCornerCurvature = 0.001f;  // 1/ft: a point with more is in a corner

}  // namespace

// The trailing () on each new[] zero-fills both blocks. Invalidate then leaves the line with no
// points and due for calculation.
CRaceLine::CRaceLine()
    : m_NumApexes(0),
      m_MaxLatAccel(0.0f),
      m_Power(0.0f),
      m_RollRatio(0.0f),
      m_DragFactor(0.0f),
      m_Mass(0.0f),
      m_Dirty(1),
      m_EstimatedTotalTime(0.0f),
      m_pTrack(nullptr),
      m_FloatStore(new float[static_cast<size_t>(kFloatArrays) * kRaceLineMaxPoints]()),
      m_IntStore(new int[static_cast<size_t>(kIntArrays) * kRaceLineMaxPoints]())
{
    // Each array starts a whole kRaceLineMaxPoints further on, so no two arrays overlap while
    // indices stay below that bound.
    float* const f = m_FloatStore.get();
    tx = f;
    ty = f + kRaceLineMaxPoints;
    tLane = f + 2 * kRaceLineMaxPoints;
    tDistance = f + 3 * kRaceLineMaxPoints;
    tMaxSpeed = f + 4 * kRaceLineMaxPoints;
    tSpeed = f + 5 * kRaceLineMaxPoints;
    tCurvature = f + 6 * kRaceLineMaxPoints;
    tAchievedSpeed = f + 7 * kRaceLineMaxPoints;
    tTime = f + 8 * kRaceLineMaxPoints;
    tLocked = m_IntStore.get();
    m_Apex = m_IntStore.get() + kRaceLineMaxPoints;
    Invalidate();
}

CRaceLine::~CRaceLine() = default;

// Every entry of every array is copied, not just the first Divs. The line is bound to `track`
// rather than to other's track, and the pen stays this line's own.
void CRaceLine::CopyFrom(const CRaceLine& other, CTrack* track)
{
    std::copy_n(other.m_FloatStore.get(), static_cast<size_t>(kFloatArrays) * kRaceLineMaxPoints, m_FloatStore.get());
    std::copy_n(other.m_IntStore.get(), static_cast<size_t>(kIntArrays) * kRaceLineMaxPoints, m_IntStore.get());
    Divs = other.Divs;
    m_NumApexes = other.m_NumApexes;
    m_MaxLatAccel = other.m_MaxLatAccel;
    m_Power = other.m_Power;
    m_RollRatio = other.m_RollRatio;
    m_DragFactor = other.m_DragFactor;
    m_Mass = other.m_Mass;
    m_Dirty = other.m_Dirty;
    m_EstimatedTotalTime = other.m_EstimatedTotalTime;
    m_pTrack = track;
}

void CRaceLine::Invalidate()
{
    Divs = 0;
    m_Dirty = 1;
}

// On a track with too few points the lanes are left as they are, but FindApexes still runs and the
// dirty flag is cleared. Another call then does nothing until Invalidate.
void CRaceLine::Calculate(CTrack* track, const CRaceLineCar& car)
{
    if (!m_Dirty)
        return;
    m_pTrack = track;
    if (track->m_NumPoints >= kTrackMinPoints) {
        SetConstants(car);
        InitLanes();
        CalcDistances();
        Optimize();
    }
    FindApexes();
    m_Dirty = 0;
}

void CRaceLine::SetConstants(const CRaceLineCar& car)
{
    // With a peak friction of 1.0 the line plans on 0.9 g of lateral acceleration.
    m_MaxLatAccel = car.maxLatPeak * kGravity * kRaceLineGripFactor;
    // For example, 200 hp becomes 200 x 550 = 110000 ft lb/s.
    m_Power = car.peakPowerHp > 0.0f ? car.peakPowerHp * kWattsPerHp : kUnknownPower;
    // A car without a centre-of-gravity height cannot roll over.
    m_RollRatio = car.cgHeight > 0.0f ? (car.frontTrack + car.rearTrack) * 0.5f / car.cgHeight
                                      : std::numeric_limits<float>::infinity();
    m_Mass = car.mass;
    // Drag is kept per unit mass. A zero or negative mass gives no drag at all instead of a
    // division by zero.
    m_DragFactor = car.mass > 0.0f ? car.dragFactor / car.mass : 0.0f;
}

void CRaceLine::InitLanes()
{
    // Divs is clamped to [0, kRaceLineMaxPoints], so later loops over Divs stay inside the arrays.
    Divs = m_pTrack->m_NumDivisions < kRaceLineMaxPoints ? m_pTrack->m_NumDivisions : kRaceLineMaxPoints;
    if (Divs < 0)
        Divs = 0;
    const size_t n = static_cast<size_t>(Divs);
    // Only the first Divs entries are cleared. tx, ty and tLane are set in the loop below, and
    // m_Apex is rebuilt by FindApexes.
    std::memset(tDistance, 0, n * sizeof(float));
    std::memset(tMaxSpeed, 0, n * sizeof(float));
    std::memset(tSpeed, 0, n * sizeof(float));
    std::memset(tCurvature, 0, n * sizeof(float));
    std::memset(tAchievedSpeed, 0, n * sizeof(float));
    std::memset(tTime, 0, n * sizeof(float));
    std::memset(tLocked, 0, n * sizeof(int));
    for (int i = 0; i < Divs; ++i) {
        // A lane of 0.5 puts the point halfway between the division's two edge points.
        tLane[i] = 0.5f;
        PlacePoint(i);
    }
    // The estimate belongs to this line from now on.
    m_EstimatedTotalTime = 0.0f;
}

void CRaceLine::CalcDistances()
{
    const CTrackDivision* divs = m_pTrack->m_Divisions;
    const int start = m_pTrack->m_StartDivision;
    // The origin is the start division's distance. If that index is out of range it falls back to
    // division 0, or to 0 when there are no divisions.
    const float d0 = (start >= 0 && start < Divs) ? divs[start].distance : (Divs > 0 ? divs[0].distance : 0.0f);
    for (int i = 0; i < Divs; ++i) {
        float d = divs[i].distance - d0;
        // Divisions before the start wrap round. For example, with a length of 5000, d0 4000 and a
        // division at 100: 100 - 4000 + 5000 = 1100.
        if (d < 0.0f)
            d += m_pTrack->m_Length;
        tDistance[i] = d;
    }
}

int CRaceLine::FindPointByDistance(float distance, int hint) const
{
    if (!(distance > 0.0f) || Divs <= 0)
        return hint;
    if (Divs == 1)
        return 0;
    const float length = m_pTrack ? m_pTrack->m_Length : 0.0f;
    if (length > 0.0f && distance > length)
        distance = std::fmod(distance, length);

    // The walk starts at the hint when it is a valid index and visits each span at most once
    // before coming back to it.
    int i = (hint >= 0 && hint < Divs) ? hint : 0;
    const int first = i;
    do {
        const int next = i + 1 < Divs ? i + 1 : 0;
        const float a = tDistance[i];
        float b = tDistance[next];
        if (a <= b) {
            if (a <= distance && distance <= b)
                return i;
        } else {
            // The span over the start line.
            b += length;
            const float wrapped = distance + length;
            if ((distance >= a && distance <= b) || (distance < a && a <= wrapped && wrapped <= b))
                return i;
        }
        i = next;
    } while (i != first);
    // This is reached only after a full loop without a match.
    AssertFailed(__FILE__, __LINE__);
}

void CRaceLine::FindApexes()
{
    m_NumApexes = 0;
    auto inCorner = [this](int i) { return std::fabs(tCurvature[i]) > kCornerCurvature; };
    int i = 0;
    // A corner running through point 0 is not examined from its start.
    while (i < Divs && inCorner(i))
        ++i;
    while (i < Divs) {
        if (!inCorner(i)) {
            ++i;
            continue;
        }
        // Left turn: the apex is where the lane, falling towards the inside (0), turns back out.
        const float sign = tCurvature[i] >= 0.0f ? 1.0f : -1.0f;
        float last = tLane[i] * sign;
        int candidate = i++;
        // For example, lanes 0.6, 0.4, 0.3, 0.5, 0.7 in a left corner: the candidate ends on 0.3,
        // the rise to 0.5 records it, and 0.7 is skipped as the same exit. A corner that ends
        // while its lane is still falling records no apex.
        while (i < Divs && inCorner(i)) {
            const float lane = tLane[i] * sign;
            if (lane <= last) {
                candidate = i++;
                last = lane;
                continue;
            }
            m_Apex[m_NumApexes++] = candidate;
            last = lane;
            ++i;
            while (i < Divs && inCorner(i) && tLane[i] * sign > last) {
                last = tLane[i] * sign;
                ++i;
            }
            candidate = i;
        }
    }
}

float CRaceLine::PathLength() const
{
    float length = 0.0f;
    for (int i = 0; i < Divs; ++i) {
        // The closing segment from the last point back to point 0 is included, so a single point
        // gives 0.
        const int next = i + 1 < Divs ? i + 1 : 0;
        length += RunMath::Hypot(tx[next] - tx[i], ty[next] - ty[i]);
    }
    return length;
}

void CRaceLine::Dump() const
{
    DebugLogPrintf("RACELINE CALCULATION RESULTS:");
    DebugLogPrintf("'%s'= %f", "m_EstimatedTotalTime", static_cast<double>(m_EstimatedTotalTime));
    DebugLogPrintf("'%s'= %d / 0x%x", "Divs", Divs, static_cast<unsigned>(Divs));
    for (int i = 0; i < Divs; ++i) {
        DebugLogPrintf("**************************************");
        DebugLogPrintf("'%s'= %d / 0x%x", "i", i, static_cast<unsigned>(i));
        DebugLogPrintf("'%s'= %f", "tx[i]", static_cast<double>(tx[i]));
        DebugLogPrintf("'%s'= %f", "ty[i]", static_cast<double>(ty[i]));
        DebugLogPrintf("'%s'= %f", "tLane[i]", static_cast<double>(tLane[i]));
        DebugLogPrintf("'%s'= %f", "tDistance[i]", static_cast<double>(tDistance[i]));
        DebugLogPrintf("'%s'= %f", "tMaxSpeed[i]", static_cast<double>(tMaxSpeed[i]));
        DebugLogPrintf("'%s'= %f", "tSpeed[i]", static_cast<double>(tSpeed[i]));
        DebugLogPrintf("'%s'= %f", "tCurvature[i]", static_cast<double>(tCurvature[i]));
    }
}
