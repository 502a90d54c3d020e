// CResults: what one run produced for a document: per-sample positions, angles, divisions and the 68
// channels of the timed lap, the lap summary, the time in each gear, one record per track segment and
// the run's duration; the sampling during the run and the binary side file (ResultsFile.cpp).
#pragma once

#include "ResultSample.h"
#include "ResultsNewestSample.h"
#include "ResultsSampling.h"

#include <atomic>
#include <cstdio>
#include <memory>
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
    // when n is negative or above the store's limit, or the memory cannot be had. The store grows past n
    // as a run records more, up to its limit.
    bool Allocate(int n);
    // The most samples the store holds: RESULTS_MAX_CAPACITY unless set lower (a test reaches the end
    // of the store with a short lap so). The limit belongs to the store object: Free, Allocate and Swap
    // keep it.
    void SetCapacityLimit(int samples);
    int GetCapacityLimit() const { return m_CapacityLimit; }
    bool IsAllocated() const { return m_Allocated; }
    // Samples the arrays hold. The capacity and the arrays may be read while the run grows them on
    // another thread (a sample below the capacity read is in the arrays read after), but the samples in
    // them are written and rewritten meanwhile: a reader during a run reads ReadNewestSample instead.
    int GetCapacity() const;

    // The array of channel id 1..68 (capacity entries); another id is an internal error.
    float* GetChannel(int id);
    const float* GetChannel(int id) const;
    CVector3* GetPositions();
    const CVector3* GetPositions() const;
    CVector3* GetAngles();
    const CVector3* GetAngles() const;
    int* GetDivisions();
    const int* GetDivisions() const;
    // Gives back the arrays the store outgrew during a run; only once nothing can read them any more
    // (the run and its dialog are over).
    void ReleaseOutgrownArrays();

    // After every physics step: records a sample when one is due; `fill` (called as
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
    // The sampling decision of one step, which advances the sampling state: true when a sample is due.
    bool TakeSampleSlot(const CResultsSampling& options, float timeStep, float distance);
    // Writes `sample` at the next sample index, growing the arrays when they are full, advances the
    // index and publishes the sample as the newest. A sample beyond the store's limit, or beyond the
    // memory to be had, is lost (and the store grows no more until it is allocated again); the lap then
    // does not hold all its samples.
    void StoreSample(const CResultSample& sample);
    // From any thread, also while the run writes the store: the newest sample StoreSample took since the
    // store was allocated, whole, and its index. False before the first (or now and then when the run
    // publishes faster than the copy can be taken).
    bool ReadNewestSample(int& index, CResultSample& sample) const { return m_Newest.Read(index, sample); }
    // At a start-line crossing: samples restart at 0, with the time the car ran past the line.
    void RestartSamples(float overshootTime);
    int GetSampleIndex() const { return m_SampleIndex; }
    // The sample at index i as StoreSample took it, and one written there (growing as StoreSample does;
    // nothing when the store takes none any more): a replay run elsewhere hands its samples over.
    void GetSample(int i, CResultSample& out) const;
    void PutSample(int i, const CResultSample& sample);
    // A store that records as `other` does: allocated with at least its capacity (afresh, empty, when it
    // has less) or not at all, and the timed lap ended or not as there.
    void RecordLike(int capacity, bool allocated, bool lapFinished);
    CResultsSamplingState GetSamplingState() const;
    void SetSamplingState(const CResultsSamplingState& state);

    // Closes the timed lap (before the samples restart): the count, the summary, and the distance,
    // brake and throttle channels tidied. The lap's samples are then kept: nothing more is recorded
    // until the store is allocated again (the step that crosses the line would otherwise overwrite
    // the lap's first sample). The count covers the samples held, and is 0, as in an empty store, for a
    // lap without one: never a count the side file's writer refuses. A lap that lost samples is no
    // finished lap: it gets no count and no summary, and its store shows what a run stopped before the
    // lap's end shows.
    void FinishLap(const CLapSummary& summary);
    // The timed lap ended with all its samples held.
    bool IsLapFinished() const { return m_LapEnded && !m_LapCut; }
    // False when the timed lap ended having lost samples (StoreSample): its record ended before the lap did.
    bool HoldsWholeLap() const { return !m_LapCut; }
    // A store a run recorded into whose timed lap was not kept (the run failed, lost samples or was
    // stopped): it has no lap to show, neither its times nor its segments' and gears'.
    bool HoldsUnfinishedLap() const { return m_Allocated && !IsLapFinished(); }
    // The run's lap bookkeeping times its segments and gears as it goes: once the run is over, a lap that
    // was not kept keeps none of them.
    void DropTimesOfUnkeptLap();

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
    // The sample arrays of one capacity.
    struct CSampleArrays {
        int capacity = 0;
        std::vector<CVector3> positions;
        std::vector<CVector3> angles;
        std::vector<int> divisions;
        // Channel arrays one after the other in the order of ids 1, 2, 4, 3, 5, ..., 68.
        std::vector<float> channels;
    };

    void Init();
    static int ChannelSlot(int id);
    // Arrays of `capacity` samples, or none when the memory cannot be had.
    static std::unique_ptr<CSampleArrays> MakeArrays(int capacity);
    // Room for sample index i: larger arrays holding the samples so far. False when there can be none.
    bool Grow(int i);
    const CSampleArrays* Published() const { return m_Published.load(std::memory_order_acquire); }

    // The arrays samples are written into, the last of m_Arrays; m_Published shows them to readers on
    // other threads. The arrays a run outgrew stay until the store is freed: a reader may be in them.
    std::vector<std::unique_ptr<CSampleArrays>> m_Arrays;
    CSampleArrays* m_Current = nullptr;
    std::atomic<CSampleArrays*> m_Published{nullptr};

    CNewestSample m_Newest;

    int m_SampleIndex;
    int m_Capacity;        // m_Current's
    int m_CapacityLimit = RESULTS_MAX_CAPACITY;
    bool m_Allocated;
    bool m_LapEnded;       // the timed lap ended: nothing more is recorded
    bool m_LapCut;         // the timed lap ended having lost samples
    bool m_GrowthFailed;   // a sample found no room: the store grows no more
    float m_TimeSinceSample;
    int m_LastDistanceStep;
};
