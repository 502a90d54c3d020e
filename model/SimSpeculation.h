// Speculative replays: braking attempts the lap search will probably need next, replayed on worker threads
// while the search runs its current attempt. A worker brakes fully from a start record, standing as the
// run's snapshot there held it, in a run context and run document of its own (a copy of the run's car and
// race line), and writes what each record did into a journal: the model after it, its samples, its distance
// from the line and its check. The search takes a journal over record by record only where its own replay
// would have run the same records from the same state with the same controls, so the run ends byte for byte
// as a run on one thread; a journal it does not need is dropped. Workers never touch the run's context or
// document, and they stop within a record when the run stops.
#pragma once

#include "AI.h"
#include "ResultSample.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct CRunContext;
struct CRunDocument;

// What one record of a speculative replay did.
struct CReplayedRecord {
    CStepRecord after;  // the model after the record
    float offLine;      // ft from the race line, as the record measured it
    int status;         // the record's check
    int failure;        // why the physics stopped in the record, or RUN_OK
    int firstSample;    // the sample index of its first sample
    int samples;        // the samples it wrote: at most one a physics step
    CResultSample sample[2];
};

// The records of one speculative replay, published to the search one by one as the worker runs them.
class CReplayJournal {
public:
    CReplayJournal();
    int start = 0;  // the first record
    int last = 0;   // the last record the replay may run
    CStepRecord from;  // the run's snapshot at `start` when the replay was asked for

    int Published() const { return m_Published.load(std::memory_order_acquire); }
    bool Finished() const { return m_Finished.load(std::memory_order_acquire); }
    // Record k of the replay (the record start + k), once published.
    const CReplayedRecord& Record(int k) const { return m_Chunks[k / kChunk][k % kChunk]; }

private:
    friend class CSpeculation;
    static const int kChunk = 256;
    // Chunks stay where they are as the journal grows: the search reads published records meanwhile.
    std::vector<std::unique_ptr<CReplayedRecord[]>> m_Chunks;
    std::atomic<int> m_Published{0};
    std::atomic<bool> m_Finished{false};
    CReplayedRecord& Append(int k);
};

// The run's worker threads and their replays: one replay per worker at a time.
class CSpeculation {
public:
    // Starts `workers` threads, each with a run of its own prepared from `doc` (a run document that
    // SimInit has just prepared for `run`). Workers whose run cannot be prepared are not started.
    CSpeculation(const CRunContext& run, const CRunDocument& doc, int workers);
    // Stops the replays and joins the threads.
    ~CSpeculation();
    CSpeculation(const CSpeculation&) = delete;
    CSpeculation& operator=(const CSpeculation&) = delete;

    int Workers() const { return static_cast<int>(m_Workers.size()); }
    // The worker threads alive in the program, of every run.
    static int ThreadsAlive() { return s_ThreadsAlive.load(); }

    // Whether a replay from `start` that stands as the run's snapshot there is under way or done, with `last`
    // within its reach.
    bool Has(const CRunContext& run, int start, int last) const;
    // Starts a replay of full braking from `start` through `last` on an idle worker; false when none is
    // idle. The run's snapshot at `start` and its results' shape are taken now.
    bool Launch(const CRunContext& run, int start, int last);
    // Drops every replay but those from a start among `keep` (n starts) that stand as the run's snapshot
    // there; the search's claimed replay stays.
    void DropExcept(const CRunContext& run, const int* keep, int n);
    // The replay from `start` whose first snapshot is `from`, or null; it stays the search's until released.
    const CReplayJournal* Claim(int start, const CStepRecord& from);
    void Release(const CReplayJournal* journal);

private:
    struct Worker;
    enum SlotState { SLOT_IDLE, SLOT_RUNNING, SLOT_DONE };
    void WorkerLoop(Worker& w);
    void Replay(Worker& w);
    void Publish(Worker& w, int count);
    void Drop(Worker& w);

    const std::atomic<int>& m_StopRun;
    std::vector<std::unique_ptr<Worker>> m_Workers;
    mutable std::mutex m_Mutex;
    static std::atomic<int> s_ThreadsAlive;
};

// The search's side of a replay: an attempt from `start` takes its records from the journal of a worker
// that replayed from there, standing as the run's snapshot there holds it, for as long as the journal
// holds the records it runs next with the controls they hold. Meanwhile the model stands as the last
// record taken left it, and is put so (Materialize) before anything else reads or runs it.
class CJournalReplay {
public:
    CJournalReplay(CRunContext& run, int start);
    ~CJournalReplay() { Leave(); }
    CJournalReplay(const CJournalReplay&) = delete;
    CJournalReplay& operator=(const CJournalReplay&) = delete;

    // Whether record i, the attempt's next record, can be taken from the journal; when not, the model is
    // put as it stands for the search to run the record itself (the journal's later records may still
    // serve once the worker is ahead).
    bool Holds(int i);
    // Record i as RunRecord would have run it: the count, the samples, the distance from the line and
    // its check. Returns the record's status.
    int Take(int i);
    // Whether the model stands as `record` holds it.
    bool StandsAs(const CStepRecord& record);
    // Record i's snapshot of the model as it stands (CAI::SaveStep).
    void SaveStep(int i);
    void Materialize();
    // Puts the model as it stands and takes no more records from the journal.
    void Leave();

private:
    CRunContext& m_Run;
    CSpeculation* m_Speculation = nullptr;
    const CReplayJournal* m_Journal = nullptr;
    int m_Start;
    int m_Next = 0;                          // the journal's next record
    const CStepRecord* m_Standing = nullptr;  // the model as the last record taken left it, until put so
};

struct CSearchPosition;

// Starts the run's workers at the end of SimInit when the document asks for more than one thread, and
// stops them (joining the threads) when the run ends or starts again.
void StartSpeculation(CRunContext& run, const CRunDocument& doc);
void EndSpeculation(CRunContext& run);
// The run's worker threads (none before SimInit and after the run's end).
int SpeculationThreads(const CRunContext& run);

// Before the search's attempt from `start` (p as ChooseAttempt left it): drops the replays the search will
// no longer need and starts those of the attempts it will most probably make next on idle workers: the
// attempts after this one passes or fails, as far as there are workers, the likelier first, and once a
// path ends the search, the first attempt of a failure a few records later, which in a run of such
// failures starts twelve records before this failure's braking start.
void SpeculateAttempts(CRunContext& run, const CSearchPosition& p, int start);

// The threads a run uses by default: the machine's cores less one, 1 to kMaxRunThreads.
const int kMaxRunThreads = 8;
int DefaultRunThreads();
