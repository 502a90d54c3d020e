// The results store: its arrays, the sampling during a run and the closing of the timed lap.
#include "Results.h"

#include "shell/Assert.h"

#include <cstring>
#include <new>
#include <utility>

namespace {

// Throttle steps larger than this (percent) are halved when the lap closes.
const float THROTTLE_JUMP_LIMIT = 50.0f;

}  // namespace

CResults::CResults()
{
    Init();
    Free();
}

CResults::~CResults() { Free(); }

void CResults::Init()
{
    count = 0;
    LapSummary = CLapSummary{0.0f, 0.0f, 0.0f, 0.0f};
    RunTime = 0;
    ClearSegments();
}

void CResults::ClearSegments() { std::memset(SegmentData, 0, sizeof SegmentData); }

void CResults::Free()
{
    for (float& time : TimeInGear)
        time = 0.0f;
    // Swapping with empty vectors gives the memory back.
    std::vector<CVector3>().swap(m_Positions);
    std::vector<CVector3>().swap(m_Angles);
    std::vector<int>().swap(m_Divisions);
    std::vector<float>().swap(m_ChannelData);
    Init();
    m_Capacity = 0;
    m_SampleIndex = 0;
    m_Allocated = false;
    m_LapFinished = false;
    m_TimeSinceSample = 0.0f;
    m_LastDistanceStep = 0;
}

void CResults::Swap(CResults& other)
{
    std::swap(count, other.count);
    std::swap(LapSummary, other.LapSummary);
    std::swap(TimeInGear, other.TimeInGear);
    std::swap(SegmentData, other.SegmentData);
    std::swap(RunTime, other.RunTime);
    m_Positions.swap(other.m_Positions);
    m_Angles.swap(other.m_Angles);
    m_Divisions.swap(other.m_Divisions);
    m_ChannelData.swap(other.m_ChannelData);
    std::swap(m_SampleIndex, other.m_SampleIndex);
    std::swap(m_Capacity, other.m_Capacity);
    std::swap(m_Allocated, other.m_Allocated);
    std::swap(m_LapFinished, other.m_LapFinished);
    std::swap(m_TimeSinceSample, other.m_TimeSinceSample);
    std::swap(m_LastDistanceStep, other.m_LastDistanceStep);
}

void CResults::CopySummary(const CResults& other)
{
    count = (other.count < m_Capacity) ? other.count : 0;
    for (int gear = 0; gear < RESULTS_NUM_GEARS; ++gear)
        TimeInGear[gear] = other.TimeInGear[gear];
}

bool CResults::Allocate(int n)
{
    Free();
    if (n < 0)
        return false;
    try {
        m_Positions.resize(n);
        m_Angles.resize(n);
        m_Divisions.resize(n);
        m_ChannelData.resize(size_t(n) * RESULTS_NUM_CHANNELS);
    } catch (const std::bad_alloc&) {
        Free();
        return false;
    }
    m_Capacity = n;
    m_SampleIndex = 0;
    m_Allocated = true;
    return true;
}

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
    return m_ChannelData.empty() ? nullptr : m_ChannelData.data() + size_t(slot) * m_Capacity;
}

const float* CResults::GetChannel(int id) const { return const_cast<CResults*>(this)->GetChannel(id); }

bool CResults::TakeSampleSlot(const CResultsSampling& options, float timeStep, float distance)
{
    if (!m_Allocated || m_LapFinished)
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
    return due && m_SampleIndex >= 0 && m_SampleIndex < m_Capacity;
}

void CResults::StoreSample(const CResultSample& sample)
{
    if (!m_Allocated || m_LapFinished || m_SampleIndex < 0 || m_SampleIndex >= m_Capacity)
        return;
    const int i = m_SampleIndex;
    m_Positions[i] = sample.position;
    m_Angles[i] = sample.angles;
    m_Divisions[i] = sample.division;
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        m_ChannelData[size_t(ChannelSlot(id)) * m_Capacity + i] = sample.Channel(id);
    m_SampleIndex = i + 1;
}

void CResults::GetSample(int i, CResultSample& out) const
{
    FAIL_IF(!m_Allocated || i < 0 || i >= m_Capacity);
    out.position = m_Positions[i];
    out.angles = m_Angles[i];
    out.division = m_Divisions[i];
    for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
        out.Channel(id) = m_ChannelData[size_t(ChannelSlot(id)) * m_Capacity + i];
}

void CResults::PutSample(int i, const CResultSample& sample)
{
    const int next = m_SampleIndex;
    m_SampleIndex = i;
    StoreSample(sample);
    m_SampleIndex = next;
}

void CResults::RecordLike(int capacity, bool allocated, bool lapFinished)
{
    if (!allocated)
        Free();
    else if (!m_Allocated || m_Capacity != capacity)
        Allocate(capacity);
    m_LapFinished = allocated && lapFinished;
}

void CResults::RestartSamples(float overshootTime)
{
    m_SampleIndex = 0;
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
    count = m_SampleIndex - 1;
    LapSummary = summary;
    m_LapFinished = m_Allocated;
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
    if (strongest != 0.0f)
        for (int i = 0; i <= count; ++i)
            brake[i] = brake[i] / strongest * 100.0f;

    // Soften throttle jumps: each step larger than the limit is halved, measured from the softened
    // previous value.
    float* throttle = GetChannel(CHANNEL_THROTTLE);
    for (int i = 1; i < count; ++i) {
        const float step = throttle[i] - throttle[i - 1];
        if (step > THROTTLE_JUMP_LIMIT || step < -THROTTLE_JUMP_LIMIT)
            throttle[i] -= step * 0.5f;
    }
}
