// The results store: its arrays, the sampling during a run and the closing of the timed lap.
#include "Results.h"

#include "shell/Assert.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Throttle steps larger than this (percent) are halved when the lap closes.
const float THROTTLE_JUMP_LIMIT = 50.0f;
// The least a store grows by, in samples (at 100 samples a second, ten seconds of driving).
const int kMinimumGrowth = 1000;

}  // namespace

// Leaves the store empty and unallocated; m_CapacityLimit keeps its default from the class.
CResults::CResults()
{
    Init();
    Free();
}

CResults::~CResults() { Free(); }

// Resets only the lap's results; the arrays and the sampling state are Free's to reset.
void CResults::Init()
{
    count = 0;
    LapSummary = CLapSummary{0.0f, 0.0f, 0.0f, 0.0f};
    RunTime = 0;
    ClearSegments();
}

void CResults::ClearSegments() { std::memset(SegmentData, 0, sizeof SegmentData); }

// m_Published is cleared before the arrays are destroyed, so a reader that loads it afterwards
// gets null. Swapping with an empty vector also gives back the vector's own memory. The capacity
// limit is kept.
void CResults::Free()
{
    for (float& time : TimeInGear)
        time = 0.0f;
    m_Published.store(nullptr, std::memory_order_release);
    m_Newest.Clear();
    m_Current = nullptr;
    std::vector<std::unique_ptr<CSampleArrays>>().swap(m_Arrays);
    Init();
    m_Capacity = 0;
    m_SampleIndex = 0;
    m_Allocated = false;
    m_LapEnded = false;
    m_LapCut = false;
    m_GrowthFailed = false;
    m_TimeSinceSample = 0.0f;
    m_LastDistanceStep = 0;
}

// After the swap, each m_Published is stored again from its object's new m_Current, so readers of
// either store see the arrays that store now owns; the capacity limit stays with each object.
void CResults::Swap(CResults& other)
{
    std::swap(count, other.count);
    std::swap(LapSummary, other.LapSummary);
    std::swap(TimeInGear, other.TimeInGear);
    std::swap(SegmentData, other.SegmentData);
    std::swap(RunTime, other.RunTime);
    m_Arrays.swap(other.m_Arrays);
    std::swap(m_Current, other.m_Current);
    m_Published.store(m_Current, std::memory_order_release);
    other.m_Published.store(other.m_Current, std::memory_order_release);
    m_Newest.Swap(other.m_Newest);
    std::swap(m_SampleIndex, other.m_SampleIndex);
    std::swap(m_Capacity, other.m_Capacity);
    std::swap(m_Allocated, other.m_Allocated);
    std::swap(m_LapEnded, other.m_LapEnded);
    std::swap(m_LapCut, other.m_LapCut);
    std::swap(m_GrowthFailed, other.m_GrowthFailed);
    std::swap(m_TimeSinceSample, other.m_TimeSinceSample);
    std::swap(m_LastDistanceStep, other.m_LastDistanceStep);
}

void CResults::CopySummary(const CResults& other)
{
    // A lap of count + 1 samples fits only when count < capacity: count 500 with capacity 400
    // becomes 0.
    count = (other.count < m_Capacity) ? other.count : 0;
    for (int gear = 0; gear < RESULTS_NUM_GEARS; ++gear)
        TimeInGear[gear] = other.TimeInGear[gear];
}

// Any failing resize gives nullptr; capacity is set only once all four arrays exist, and size_t
// keeps capacity × 68 from overflowing int.
std::unique_ptr<CResults::CSampleArrays> CResults::MakeArrays(int capacity)
{
    std::unique_ptr<CSampleArrays> arrays;
    try {
        arrays.reset(new CSampleArrays);
        arrays->positions.resize(capacity);
        arrays->angles.resize(capacity);
        arrays->divisions.resize(capacity);
        arrays->channels.resize(size_t(capacity) * RESULTS_NUM_CHANNELS);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    arrays->capacity = capacity;
    return arrays;
}

bool CResults::Allocate(int n)
{
    // Freeing first means a failed Allocate leaves the store empty; n = 0 is accepted and gives
    // empty arrays.
    Free();
    if (n < 0 || n > m_CapacityLimit)
        return false;
    std::unique_ptr<CSampleArrays> arrays = MakeArrays(n);
    if (!arrays)
        return false;
    m_Current = arrays.get();
    m_Arrays.push_back(std::move(arrays));
    m_Published.store(m_Current, std::memory_order_release);
    m_Capacity = n;
    m_SampleIndex = 0;
    m_Allocated = true;
    return true;
}

void CResults::SetCapacityLimit(int samples)
{
    FAIL_IF(samples < 0 || samples > RESULTS_MAX_CAPACITY);
    m_CapacityLimit = samples;
}

// After one failure no later call tries again until Free resets m_GrowthFailed. With capacity 1500
// and i = 1500, doubled = max(3000, 2500) = 3000, then raised to at least i + 1 and capped at the
// limit; 64-bit arithmetic keeps 2 × capacity from overflowing.
bool CResults::Grow(int i)
{
    if (m_GrowthFailed || i >= m_CapacityLimit) {
        m_GrowthFailed = true;
        return false;
    }
    // Doubling keeps the copies to about one per sample over the run.
    const int64_t doubled = std::max<int64_t>(2 * int64_t(m_Capacity), int64_t(m_Capacity) + kMinimumGrowth);
    const int capacity = int(std::min<int64_t>(std::max<int64_t>(doubled, int64_t(i) + 1), m_CapacityLimit));
    std::unique_ptr<CSampleArrays> grown;
    try {
        // Reserving first lets the push_back below succeed without allocating, so once m_Current
        // has switched, ownership of the grown arrays cannot be lost.
        m_Arrays.reserve(m_Arrays.size() + 1);
        grown = MakeArrays(capacity);
    } catch (const std::bad_alloc&) {
    }
    if (!grown) {
        m_GrowthFailed = true;
        return false;
    }
    const CSampleArrays& old = *m_Current;
    std::copy(old.positions.begin(), old.positions.end(), grown->positions.begin());
    std::copy(old.angles.begin(), old.angles.end(), grown->angles.begin());
    std::copy(old.divisions.begin(), old.divisions.end(), grown->divisions.begin());
    // The channel blocks change stride from old.capacity to capacity, so each is copied on its
    // own: slot 2 moves from offset 2000 to 6000 when 1000 grows to 3000.
    for (int slot = 0; slot < RESULTS_NUM_CHANNELS; ++slot)
        std::copy_n(old.channels.begin() + size_t(slot) * old.capacity, old.capacity,
                    grown->channels.begin() + size_t(slot) * capacity);
    m_Current = grown.get();
    m_Arrays.push_back(std::move(grown));
    // Readers see the new arrays whole, and their capacity with them.
    m_Published.store(m_Current, std::memory_order_release);
    m_Capacity = capacity;
    return true;
}

// Keeps only the last arrays, which are m_Current.
void CResults::ReleaseOutgrownArrays()
{
    if (m_Arrays.size() > 1)
        m_Arrays.erase(m_Arrays.begin(), m_Arrays.end() - 1);
}

int CResults::GetCapacity() const
{
    // Reads the published arrays' own capacity rather than m_Capacity, so a reader on another
    // thread gets a capacity that matches the arrays it loads.
    const CSampleArrays* arrays = Published();
    return arrays ? arrays->capacity : 0;
}

// Ids 3 and 4 trade places: id 4 goes in slot 2 and id 3 in slot 3; every other id k goes in slot
// k - 1.
int CResults::ChannelSlot(int id)
{
    FAIL_IF(id < 1 || id > RESULTS_NUM_CHANNELS);
    // The two accelerations are kept longitudinal first.
    if (id == CHANNEL_LATERAL_ACC)
        return CHANNEL_LONG_ACC - 1;
    if (id == CHANNEL_LONG_ACC)
        return CHANNEL_LATERAL_ACC - 1;
    return id - 1;
}

float* CResults::GetChannel(int id)
{
    const int slot = ChannelSlot(id);
    CSampleArrays* arrays = m_Published.load(std::memory_order_acquire);
    // Null when unallocated or when the capacity is 0; each channel is a block of capacity floats.
    return !arrays || arrays->channels.empty() ? nullptr : arrays->channels.data() + size_t(slot) * arrays->capacity;
}

const float* CResults::GetChannel(int id) const { return const_cast<CResults*>(this)->GetChannel(id); }

CVector3* CResults::GetPositions()
{
    CSampleArrays* arrays = m_Published.load(std::memory_order_acquire);
    return arrays ? arrays->positions.data() : nullptr;
}

const CVector3* CResults::GetPositions() const { return const_cast<CResults*>(this)->GetPositions(); }

CVector3* CResults::GetAngles()
{
    CSampleArrays* arrays = m_Published.load(std::memory_order_acquire);
    return arrays ? arrays->angles.data() : nullptr;
}

const CVector3* CResults::GetAngles() const { return const_cast<CResults*>(this)->GetAngles(); }

int* CResults::GetDivisions()
{
    CSampleArrays* arrays = m_Published.load(std::memory_order_acquire);
    return arrays ? arrays->divisions.data() : nullptr;
}

const int* CResults::GetDivisions() const { return const_cast<CResults*>(this)->GetDivisions(); }

// Interval and distance sampling can both be on, and either one makes a sample due. Subtracting
// the interval keeps the remainder: with steps of 0.004 s and an interval of 0.01 s, the third
// step reaches 0.012, is due and leaves 0.002.
bool CResults::TakeSampleSlot(const CResultsSampling& options, float timeStep, float distance)
{
    if (!m_Allocated || m_LapEnded)
        return false;
    bool due = false;
    if (options.byInterval) {
        m_TimeSinceSample += timeStep;
        if (m_TimeSinceSample >= options.interval) {
            m_TimeSinceSample -= options.interval;
            due = true;
        }
    }
    if (options.byDistance) {
        const int step = DistanceStep(distance, options.distance);
        if (step != m_LastDistanceStep) {
            m_LastDistanceStep = step;
            due = true;
        }
    }
    // The sampling state has already advanced even when a negative index refuses the sample.
    return due && m_SampleIndex >= 0;
}

void CResults::StoreSample(const CResultSample& sample)
{
    if (!m_Allocated || m_LapEnded || m_SampleIndex < 0)
        return;
    const int i = m_SampleIndex;
    // The index moves on whether or not the sample found room: the lap's count then tells that it lost one.
    m_SampleIndex = i + 1;
    // Growth is tried only when the index reaches the capacity; when it fails, the sample is
    // dropped but the index has already moved on.
    if (i >= m_Capacity && !Grow(i))
        return;
    CSampleArrays& arrays = *m_Current;
    arrays.positions[i] = sample.position;
    arrays.angles[i] = sample.angles;
    arrays.divisions[i] = sample.division;
    float* channels = arrays.channels.data();
    // Each channel is written into its slot's block at stride m_Capacity, the capacity of
    // m_Current.
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        channels[size_t(ChannelSlot(id)) * m_Capacity + i] = sample.Channel(id);
    // The sample is handed to m_Newest so that readers on other threads get it whole.
    m_Newest.Publish(i, sample);
}

void CResults::GetSample(int i, CResultSample& out) const
{
    // Checks the index against the capacity, not the sample index, and reads m_Current rather than
    // the published arrays.
    FAIL_IF(!m_Allocated || i < 0 || i >= m_Capacity);
    const CSampleArrays& arrays = *m_Current;
    out.position = arrays.positions[i];
    out.angles = arrays.angles[i];
    out.division = arrays.divisions[i];
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        out.Channel(id) = arrays.channels[size_t(ChannelSlot(id)) * m_Capacity + i];
}

void CResults::PutSample(int i, const CResultSample& sample)
{
    // The index is set to i only for the call, so StoreSample's checks and growth apply to slot i;
    // the run's next write position is then restored.
    const int next = m_SampleIndex;
    m_SampleIndex = i;
    StoreSample(sample);
    m_SampleIndex = next;
}

void CResults::RecordLike(int capacity, bool allocated, bool lapFinished)
{
    if (!allocated)
        Free();
    else if (!m_Allocated || m_Capacity < capacity)
        Allocate(capacity);
    m_LapEnded = allocated && lapFinished;
}

void CResults::DropTimesOfUnkeptLap()
{
    // A finished lap keeps its segment and gear times.
    if (IsLapFinished())
        return;
    ClearSegments();
    for (float& time : TimeInGear)
        time = 0.0f;
}

void CResults::RestartSamples(float overshootTime)
{
    m_SampleIndex = 0;
    // Time sampling stays in step: 0.003 s past the line with a 0.01 s interval makes the next
    // sample due 0.007 s later. The distance step is left as it is.
    m_TimeSinceSample = overshootTime;
}

CResultsSamplingState CResults::GetSamplingState() const
{
    return CResultsSamplingState{m_SampleIndex, m_TimeSinceSample, m_LastDistanceStep};
}

void CResults::SetSamplingState(const CResultsSamplingState& state)
{
    m_SampleIndex = state.sampleIndex;
    m_TimeSinceSample = state.timeSinceSample;
    m_LastDistanceStep = state.lastDistanceStep;
}

void CResults::FinishLap(const CLapSummary& summary)
{
    // A store sized for none holds a lap that lost none.
    const int held = std::min(m_SampleIndex, m_Capacity);
    // Only a failed growth leaves the index past the capacity, so cut means samples were lost; an
    // index equal to the capacity held them all.
    m_LapCut = m_Allocated && m_SampleIndex > m_Capacity;
    m_LapEnded = m_Allocated;
    if (m_LapCut) {
        // Its samples end before the lap did: no lap to show, save or time.
        count = 0;
        return;
    }
    // An index of 501 holds 501 samples, so count is 500; one held sample, or none, gives 0.
    count = held > 0 ? held - 1 : 0;
    LapSummary = summary;
    // The tidying compares neighbouring samples and needs at least two of them.
    if (!m_Allocated || count < 1)
        return;

    // A lap that starts just past a distance step can carry the last lap's distance in its first sample.
    float* distance = GetChannel(CHANNEL_DISTANCE);
    if (distance[0] > distance[1])
        distance[0] = 0.0f;

    // Brake as a share of the lap's strongest braking.
    float* brake = GetChannel(CHANNEL_BRAKE);
    float strongest = 0.0f;
    for (int i = 0; i < count; ++i)
        if (brake[i] > strongest)
            strongest = brake[i];
    // An all-zero brake trace is left as it is, which avoids dividing by zero; otherwise, with a
    // strongest value of 80, a value of 40 becomes 50.
    if (strongest != 0.0f)
        for (int i = 0; i <= count; ++i)
            brake[i] = brake[i] / strongest * 100.0f;

    // Soften throttle jumps: each step larger than the limit is halved, measured from the softened
    // previous value.
    float* throttle = GetChannel(CHANNEL_THROTTLE);
    // Throttle running 0, 100, 100: the first step of 100 is halved, giving 50, and the next step,
    // measured from 50, is exactly the limit and is kept.
    for (int i = 1; i < count; ++i) {
        const float step = throttle[i] - throttle[i - 1];
        if (step > THROTTLE_JUMP_LIMIT || step < -THROTTLE_JUMP_LIMIT)
            throttle[i] -= step * 0.5f;
    }
}
