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
#include "SimBrakeSearch.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct CRunContext;
struct CRunDocument;

// How the search and the workers shared a run's work, for the benchmarks: counted as the run goes (a few
// additions an attempt) and, for the workers, as they stop.
struct CSpeculationCounters {
    long attemptsTaken = 0;   // attempts whose records all came from workers' replays
    long attemptsShared = 0;  // attempts with records from a worker's replay and records the search ran
    long attemptsOwn = 0;     // attempts with no record from a worker's replay
    long recordsOwn = 0;      // records of attempts that the search ran itself
    long caughtUp = 0;        // attempts in which the search caught up with a worker and ran on alone
    long recordsSettled = 0;  // records run again to write records left for later and to rewrite samples
    long settledTaken = 0;    // records left for later written from workers' replays
    long launches = 0;        // replays started on workers
    long workerRecords = 0;   // records the workers ran, taken or not
    double attemptSeconds[3] = {};  // wall time in attempts of the three kinds above
    double waitSeconds = 0.0;       // wall time the search waited for a worker's next record
};

// What one record of a speculative replay did.
struct CReplayedRecord {
    CStepRecord after;  // the model after the record
    float offLine;      // ft from the race line, as the record measured it
    int status;         // the record's check
    int failure;        // why the physics stopped in the record, or RUN_OK
    int firstSample;    // the sample index of its first sample
    int samples;        // the samples it wrote: at most one a physics step
    int journalSample;  // where the journal holds the first of them (CReplayJournal::Sample)
};

// The records of one speculative replay, published to the search one by one as the worker runs them.
class CReplayJournal {
public:
    CReplayJournal();
    int start = 0;     // the first record
    int last = 0;      // the last record the replay may run
    CStepRecord from;  // the model at `start` the replay begins from
    // Where the replay ends early, or -1: getting to record `stopAt` standing as `stopAs` holds the model, it
    // has reached an attempt whose outcome the search takes over there.
    int stopAt = -1;
    CStepRecord stopAs;

    int Published() const { return m_Published.load(std::memory_order_acquire); }
    bool Finished() const { return m_Finished.load(std::memory_order_acquire); }
    // Record k of the replay (the record start + k), once published.
    const CReplayedRecord& Record(int k) const { return m_Chunks[k / kChunk][k % kChunk]; }
    // Sample j of a published record r.
    const CResultSample& Sample(const CReplayedRecord& r, int j) const
    {
        const int n = r.journalSample + j;
        return m_SampleChunks[n / kChunk][n % kChunk];
    }

private:
    friend class CSpeculation;
    static const int kChunk = 256;
    // Chunks stay where they are as the journal grows (the search reads published records meanwhile). The
    // first is kept for the journal's next replays, the others go back to the run's spare chunks once the
    // journal is idle. Samples are kept apart from the records: most records write none.
    std::vector<std::unique_ptr<CReplayedRecord[]>> m_Chunks;
    std::vector<std::unique_ptr<CResultSample[]>> m_SampleChunks;
    // Written by the worker, read by the search: on a cache line of their own.
    alignas(64) std::atomic<int> m_Published{0};
    std::atomic<bool> m_Finished{false};
};

// A replay the search will probably need: from `start`, standing as `from` holds the model, braking fully
// through `last` at most, and only up to `stopAt` where it gets there standing as `stopAs` holds the model.
struct CPlannedReplay {
    int start;
    int last;
    const CStepRecord* from;
    int stopAt = -1;
    const CStepRecord* stopAs = nullptr;
};

// The run's worker threads and their replays. Each worker has a run of its own, kept from one lap run to
// the next (its memory is taken once, and kept through runs on one thread), and a thread while a lap run
// goes. Replays wait in a queue of journals (a few more than there are workers), the likeliest first; a
// worker takes the next as it finishes one. A finished replay stays until the search takes it or the plan
// drops it.
class CSpeculation {
public:
    // Runs for `workers` workers of the run whose stop flag is `stopRun`; no thread starts yet.
    CSpeculation(const std::atomic<int>& stopRun, int workers);
    // Stops the replays and joins the threads.
    ~CSpeculation();
    CSpeculation(const CSpeculation&) = delete;
    CSpeculation& operator=(const CSpeculation&) = delete;

    // Starts a thread for each worker, for a run that SimInit has just prepared from `doc`: the worker
    // prepares its own run from a copy of the document's car and race line. A worker whose run cannot be
    // prepared takes no replay.
    void Start(const CRunDocument& doc);
    // The workers kept, with or without threads.
    int Capacity() const { return static_cast<int>(m_Workers.size()); }
    // The workers of the run under way: none before Start and after Stop.
    int Workers() const { return m_Started ? Capacity() : 0; }
    // The worker threads alive in the program, of every run.
    static int ThreadsAlive() { return s_ThreadsAlive.load(); }
    // Stops the replays, joins the threads and returns the records the workers ran. The workers' runs stay
    // for the next Start.
    long Stop();

    // Sets what the workers replay: the n replays of `plan`, likeliest first. Replays the search has not
    // claimed that are not in the plan are dropped; those in it stay, in the plan's order; the others are
    // queued as far as there are free journals, except the first when `runFirst` is false (the search is
    // about to run it). The run's results' shape is taken now for the replays queued.
    void Plan(CRunContext& run, const CPlannedReplay* plan, int n, bool runFirst);
    // The replay from `start` whose first snapshot is `from`, under way, paused or done, or null; it stays the
    // search's until released. A replay queued that has not begun is dropped: the search runs it itself.
    const CReplayJournal* Claim(int start, const CStepRecord& from);
    // Gives the replay back. A kept one stays for a later claim (the search may brake from there again
    // in the same state, and records left for later are written by braking from there), the latest
    // kRetainedJournals of them, beside the plan's.
    void Release(const CReplayJournal* journal, bool keep = false);

    // The plan's own memory, the search's alone: how often attempts of each kind passed lately, the kind
    // of the attempt the last plan was made for, until its outcome is learnt (else -1), and the coarse
    // steps back through braked records made one after the other so far.
    CPassRates passRates;
    int plannedKind = -1;
    int chainSteps = 0;

private:
    struct Worker;
    struct Slot;
    enum SlotState { SLOT_IDLE, SLOT_QUEUED, SLOT_RUNNING, SLOT_DONE };
    bool Prepare(Worker& w);
    void WorkerLoop(Worker& w);
    Slot* NextQueued();
    // Queued replays that rank before running ones take those workers over; a replay so paused is queued
    // again and goes on from its last record.
    void Preempt();
    void Replay(Worker& w, Slot& slot);
    void Drop(Slot& slot);
    // The slot is idle: no worker writes its journal and the search does not read it.
    void SetIdle(Slot& slot);
    // A chunk for a journal: a spare one where there is one.
    template <class T>
    std::unique_ptr<T[]> TakeChunk(std::vector<std::unique_ptr<T[]>>& spares);
    Slot* Find(const CPlannedReplay& replay);

    const std::atomic<int>& m_StopRun;
    std::vector<std::unique_ptr<Worker>> m_Workers;
    std::vector<std::unique_ptr<Slot>> m_Slots;
    bool m_Started = false;  // the threads run
    mutable std::mutex m_Mutex;
    std::condition_variable m_Queued;  // a replay was queued, or the workers are to stop
    int m_Waiting = 0;                 // workers waiting for a replay (guarded by the mutex)
    bool m_Quit = false;
    std::atomic<bool> m_Stopping{false};  // m_Quit, read without the mutex while a worker prepares
    long m_Releases = 0;  // the order in which kept replays were released
    // Chunks no journal holds (guarded by the mutex), kept with the workers' runs: memory touched for the
    // first time is slow to write, and a worker that stalls on it holds the search back.
    std::vector<std::unique_ptr<CReplayedRecord[]>> m_SpareChunks;
    std::vector<std::unique_ptr<CResultSample[]>> m_SpareSampleChunks;
    static std::atomic<int> s_ThreadsAlive;
};

// The search's side of a replay: an attempt from `start` takes its records from the journal of a worker
// that replayed from there, standing as the run's snapshot there holds it (or as `from` holds the model),
// for as long as the journal holds the records it runs next with the controls they hold. Meanwhile the
// model stands as the last record taken left it, and is put so (Materialize) before anything else reads
// or runs it.
class CJournalReplay {
public:
    CJournalReplay(CRunContext& run, int start);
    CJournalReplay(CRunContext& run, int start, const CStepRecord& from);
    ~CJournalReplay() { Leave(); }
    CJournalReplay(const CJournalReplay&) = delete;
    CJournalReplay& operator=(const CJournalReplay&) = delete;

    // Whether record i, the attempt's next record, can be taken from the journal. When not, the search
    // runs the rest of the attempt itself: the model is put as it stands and the journal released, so
    // that a worker that has not got this far yet stops and takes another replay.
    bool Holds(int i);
    // Keeps the journal for a later claim when the attempt leaves it (CSpeculation::Release).
    void Keep() { m_Keep = true; }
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
    // Records published as last read: the worker writes the count at every record, so the search reads it
    // again only once it has taken them all.
    int m_Published = 0;
    bool m_Keep = false;
    const CStepRecord* m_Standing = nullptr;  // the model as the last record taken left it, until put so
};

struct CSearchPosition;

// Starts the run's workers at the end of SimInit when the document asks for more than one thread, and
// stops them (joining the threads) when the run ends or starts again. The workers' runs are kept for the
// run's next start with as many threads, also through runs on one thread between.
void StartSpeculation(CRunContext& run, const CRunDocument& doc);
void EndSpeculation(CRunContext& run);
// The run's worker threads (none before SimInit and after the run's end).
int SpeculationThreads(const CRunContext& run);

// Before the search's attempt from `start` (p as ChooseAttempt left it): plans the replays of the attempts
// the search will most probably make next, the likeliest first, as far as there are journals: the
// attempts after this one passes or fails, and where a path ends the search, the attempts of the next
// failure a few records later, which in a run of such failures begins its search at the record before
// this failure's braking start, and so on for the failures after it.
void SpeculateAttempts(CRunContext& run, const CSearchPosition& p, int start);
// After the attempt SpeculateAttempts planned for passed or failed: the plan learns how often attempts of
// its kind pass.
void LearnAttemptOutcome(CRunContext& run, bool passed);

// Journals per worker: replays queued behind the running ones, and finished ones waiting for the search.
const int kSlotsPerWorker = 3;
// In a chain of coarse steps back through braked records the search plans at every this many steps.
const int kChainPlanEvery = 4;
// Replays the search has taken that are kept for a later claim: in a run of failures a few records apart,
// the predicted start of one is the first attempt's start of the failure five before, whose outcome it
// takes over, leaving its records to be written later by braking from there again.
const int kRetainedJournals = 8;

// The threads a run uses by default: the machine's cores less one, 1 to kMaxRunThreads.
const int kMaxRunThreads = 8;
int DefaultRunThreads();
