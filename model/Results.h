// CResults: what one run produced for a document: per-sample positions, angles, divisions and the 68
// channels of the timed lap, the lap summary, the time in each gear, one record per track segment and
// the run's duration; the sampling during the run and the binary side file (ResultsFile.cpp).
#pragma once

#include "ResultSample.h"
#include "ResultsSampling.h"

#include <cstdio>
#include <vector>

const int RESULTS_NUM_GEARS = 6;
const int RESULTS_NUM_SEGMENTS = 30;

struct CLapSummary {
    float lapTime;           // s
    float averageSpeed;      // ft/s
    float topSpeed;          // ft/s, forward
    float topEngineSpeed;    // rpm
};

// One track segment of the timed lap.
struct CSegmentData {
    float time;              // s
    float averageSpeed;      // mph, mean of entry and exit speed
    float entrySpeed;        // mph
    float exitSpeed;         // mph
    int entryRPM;
    int exitRPM;
};

// The part of the store's state that a step record saves and restores, so that a replayed stretch of
// the run rewrites the samples it wrote before.
struct CResultsSamplingState {
    int sampleIndex;         // the next sample to write
    float timeSinceSample;   // s
    int lastDistanceStep;
};

class CResults {
public:
    CResults();
    ~CResults();
    CResults(const CResults&) = delete;
    CResults& operator=(const CResults&) = delete;

    // Zeroes the 30 segment records.
    void ClearSegments();
    // Releases the arrays and empties the store: no samples, summary, time in gear, segments and run
    // time 0, sampling state reset.
    void Free();
    // The sample count and the time in gear of `other`. The count is taken only when this store holds
    // that many samples; otherwise this store shows no samples (count 0).
    void CopySummary(const CResults& other);
    // Exchanges everything with `other` (samples, summary, sampling state) without copying the arrays.
    void Swap(CResults& other);

    // Frees, then makes room for n samples and clears the sampling state. False (and the store empty)
    // when n is negative or the memory cannot be had.
    bool Allocate(int n);
    bool IsAllocated() const { return m_Allocated; }
    int GetCapacity() const { return m_Capacity; }

    // The array of channel id 1..68 (capacity entries); another id is an internal error.
    float* GetChannel(int id);
    const float* GetChannel(int id) const;
    CVector3* GetPositions() { return m_Positions.data(); }
    const CVector3* GetPositions() const { return m_Positions.data(); }
    CVector3* GetAngles() { return m_Angles.data(); }
    const CVector3* GetAngles() const { return m_Angles.data(); }
    int* GetDivisions() { return m_Divisions.data(); }
    const int* GetDivisions() const { return m_Divisions.data(); }

    // After every physics step: records a sample when one is due and there is room; `fill` (called as
    // fill(CResultSample&)) computes the sample only then. `timeStep` is the physics step (s) and
    // `distance` the distance driven (ft).
    template <class Fill>
    void AddSample(const CResultsSampling& options, float timeStep, float distance, Fill fill)
    {
        if (!TakeSampleSlot(options, timeStep, distance))
            return;
        CResultSample sample;
        fill(sample);
        StoreSample(sample);
    }
    // The sampling decision of one step, which advances the sampling state: true when a sample is due
    // and the next sample index has room.
    bool TakeSampleSlot(const CResultsSampling& options, float timeStep, float distance);
    // Writes `sample` at the next sample index and advances it; nothing when there is no room.
    void StoreSample(const CResultSample& sample);
    // At a start-line crossing: samples restart at 0, with the time the car ran past the line.
    void RestartSamples(float overshootTime);
    int GetSampleIndex() const { return m_SampleIndex; }
    // The sample at index i as StoreSample took it, and one written there (nothing when the store holds no
    // sample i or takes none any more): a replay run elsewhere hands its samples over.
    void GetSample(int i, CResultSample& out) const;
    void PutSample(int i, const CResultSample& sample);
    // A store that records as `other` does: the same capacity (allocated afresh, empty, when it differs)
    // and the timed lap finished or not as there.
    void RecordLike(int capacity, bool allocated, bool lapFinished);
    CResultsSamplingState GetSamplingState() const;
    void SetSamplingState(const CResultsSamplingState& state);

    // Closes the timed lap (before the samples restart): the count, the summary, and the distance,
    // brake and throttle channels tidied. The lap's samples are then kept: nothing more is recorded
    // until the store is allocated again (the step that crosses the line would otherwise overwrite
    // the lap's first sample).
    void FinishLap(const CLapSummary& summary);
    bool IsLapFinished() const { return m_LapFinished; }

    // The side file: 0, or 80 at the first failed write (also when there is no sample to write).
    int WriteFile(FILE* file) const;
    // 0, or 81 with the store left empty when the file is short, damaged or holds an impossible count.
    int ReadFile(FILE* file);

    int count;                                   // samples of the lap - 1: arrays hold count + 1 values
    CLapSummary LapSummary;
    float TimeInGear[RESULTS_NUM_GEARS];         // s, index 0 = first gear
    CSegmentData SegmentData[RESULTS_NUM_SEGMENTS];
    int RunTime;                                 // ms, wall clock

private:
    void Init();
    static int ChannelSlot(int id);

    std::vector<CVector3> m_Positions;
    std::vector<CVector3> m_Angles;
    std::vector<int> m_Divisions;
    // Channel arrays one after the other in the order of ids 1, 2, 4, 3, 5, ..., 68.
    std::vector<float> m_ChannelData;

    int m_SampleIndex;
    int m_Capacity;
    bool m_Allocated;
    bool m_LapFinished;
    float m_TimeSinceSample;
    int m_LastDistanceStep;
};
