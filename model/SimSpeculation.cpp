// Speculative replays of braking attempts on the run's worker threads, and the search taking them over.
#include "SimSpeculation.h"

#include "RunContext.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimRecords.h"
#include "SimTest.h"

#include <algorithm>
#include <cstring>
#include <immintrin.h>

namespace {

using sim_records::Distance;
using sim_records::kRecords;
using sim_records::Next;

// Tries at the mutex before a thread sleeps on it: some microseconds.
const int kLockSpins = 1000;

// The mutex, tried a while before sleeping on it: it is held for a few microseconds at most, and a thread
// that sleeps on it costs the one that unlocks it a wake-up, the search's own time where that is the search.
std::unique_lock<std::mutex> Lock(std::mutex& mutex)
{
    for (int n = 0; n < kLockSpins; ++n) {
        if (mutex.try_lock())
            return std::unique_lock<std::mutex>(mutex, std::adopt_lock);
        _mm_pause();
    }
    return std::unique_lock<std::mutex>(mutex);
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// A record writes at most two samples.
CReplayJournal::CReplayJournal()
    : m_Chunks((kRecords + kChunk - 1) / kChunk), m_SampleChunks((2 * kRecords + kChunk - 1) / kChunk)
{
}

// Each on cache lines of its own: a worker's counter is written at every record.
struct alignas(64) CSpeculation::Worker {
    std::unique_ptr<CRunContext> run{new CRunContext};
    std::unique_ptr<CRunDocument> doc{new CRunDocument};
    long records = 0;  // records run, read once the thread has ended
    std::thread thread;
};

struct CSpeculation::Slot {
    CReplayJournal journal;
    // The run's results store as the replay was asked for: the worker's records as it does.
    int capacity = 0;
    bool allocated = false, lapFinished = false;
    // Guarded by the mutex.
    SlotState state = SLOT_IDLE;
    bool claimed = false;
    long kept = 0;  // when released to be kept, its place in the order of releases; else 0
    int rank = 0;  // the place in the latest plan: the queue's order
    std::atomic<bool> drop{false};
    std::atomic<bool> pause{false};  // the worker is to stop and leave the replay queued, to go on later
};

std::atomic<int> CSpeculation::s_ThreadsAlive{0};

int DefaultRunThreads()
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, std::min(kMaxRunThreads, cores - 1));
}

CSpeculation::CSpeculation(const std::atomic<int>& stopRun, int workers) : m_StopRun(stopRun)
{
    for (int n = 0; n < workers; ++n)
        m_Workers.emplace_back(new Worker);
    for (size_t n = 0; n < kSlotsPerWorker * m_Workers.size() + kRetainedJournals; ++n)
        m_Slots.emplace_back(new Slot);
}

void CSpeculation::Start(const CRunDocument& doc)
{
    Stop();
    m_Quit = false;
    m_Stopping = false;
    m_Releases = 0;
    passRates = CPassRates();
    plannedKind = -1;
    chainSteps = 0;
    for (auto& slot : m_Slots) {
        SetIdle(*slot);
        slot->claimed = false;
        slot->kept = 0;
        slot->drop = false;
        slot->pause = false;
    }
    // The copy is taken here: once the search runs, it changes the document's run state.
    for (auto& w : m_Workers) {
        w->doc->CopyRunFrom(doc);
        w->doc->m_RunThreads = 1;
    }
    m_Started = true;
    for (auto& w : m_Workers) {
        Worker* const worker = w.get();
        ++s_ThreadsAlive;
        worker->thread = std::thread([this, worker] {
            if (Prepare(*worker))
                WorkerLoop(*worker);
            --s_ThreadsAlive;
        });
    }
}

CSpeculation::~CSpeculation() { Stop(); }

long CSpeculation::Stop()
{
    m_Stopping = true;
    {
        const auto lock = Lock(m_Mutex);
        m_Quit = true;
        for (auto& slot : m_Slots)
            slot->drop = true;
    }
    m_Queued.notify_all();
    long records = 0;
    for (auto& w : m_Workers) {
        if (w->thread.joinable())
            w->thread.join();
        records += w->records;
        w->records = 0;
    }
    m_Started = false;
    return records;
}

CSpeculation::Slot* CSpeculation::NextQueued()
{
    Slot* next = nullptr;
    for (auto& slot : m_Slots)
        if (slot->state == SLOT_QUEUED && (!next || slot->rank < next->rank))
            next = slot.get();
    return next;
}

bool CSpeculation::Prepare(Worker& w)
{
    // The worker's run is prepared here, beside the search; SimInit writes nothing the search reads (the
    // rigid body's step constants are those the run's own SimInit set).
    if (!SimInit(*w.run, w.doc.get()))
        return false;
    // While the search drives up to its first failure, the worker takes the memory its replays will write
    // (a first touch of memory costs far more than the write): a replay that stalls on it holds the search
    // back. The results store is sized as the run's will be (CResults::RecordLike then keeps it). A run
    // that ends meanwhile (a short one) waits for no more than a block of the ring.
    const int kBlock = 1024;
    for (int i = 0; i < AI_NUM_STEP_RECORDS; i += kBlock) {
        if (m_Stopping.load(std::memory_order_relaxed))
            return false;
        w.run->AI.TouchRing(i, std::min(AI_NUM_STEP_RECORDS, i + kBlock));
    }
    if (m_Stopping.load(std::memory_order_relaxed))
        return false;
    SizeRunResults(w.doc.get());
    return true;
}

void CSpeculation::WorkerLoop(Worker& w)
{
    auto lock = Lock(m_Mutex);
    for (;;) {
        Slot* slot = nullptr;
        ++m_Waiting;
        m_Queued.wait(lock, [&] { return m_Quit || (slot = NextQueued()) != nullptr; });
        --m_Waiting;
        if (m_Quit)
            return;
        slot->state = SLOT_RUNNING;
        lock.unlock();
        Replay(w, *slot);
        lock = Lock(m_Mutex);
        if (slot->pause && !slot->drop) {
            // Taken over by a likelier replay: queued again, to go on from its last record.
            slot->pause = false;
            slot->state = SLOT_QUEUED;
            continue;
        }
        slot->pause = false;
        slot->journal.m_Finished.store(true, std::memory_order_release);
        if (slot->drop)
            SetIdle(*slot);
        else
            slot->state = SLOT_DONE;
    }
}

void CSpeculation::Replay(Worker& w, Slot& slot)
{
    CRunContext& run = *w.run;
    CAI& ai = run.AI;
    CResults& results = w.doc->m_Results;
    CReplayJournal& journal = slot.journal;
    results.RecordLike(slot.capacity, slot.allocated, slot.lapFinished);
    run.RunFailure = RUN_OK;
    run.RunStatus = STATUS_NO_PROBLEM;
    CStepRecord& first = ai.m_StepLog[journal.start];
    first.snapshot = journal.from.snapshot;
    first.valid = 1;
    ai.RestoreStep(journal.start);
    // A replay that was paused goes on from its last record, its records standing as they ran.
    int i = journal.start, k = 0;
    for (const int published = journal.Published(); k < published; i = Next(i), ++k) {
        CStepRecord& record = ai.m_StepLog[i];
        record.throttle = 0.0f;
        record.brake = 1.0f;
        record.offLine = journal.Record(k).offLine;
    }
    int samples = 0;  // the journal's samples
    if (k > 0) {
        const CReplayedRecord& r = journal.Record(k - 1);
        TakeOverModel(ai, r.after);
        samples = r.journalSample + r.samples;
    }
    for (;; i = Next(i), ++k) {
        if (slot.drop.load(std::memory_order_relaxed) || slot.pause.load(std::memory_order_relaxed) || m_StopRun)
            return;
        CStepRecord& record = ai.m_StepLog[i];
        record.throttle = 0.0f;
        record.brake = 1.0f;
        const int laps = ai.s.Laps, segment = ai.s.CurSegment, firstSample = results.GetSampleIndex();
        const int status = RunRecord(run, i);
        ++w.records;
        // A record that crosses the start line or enters another segment writes into the run's lap and
        // segment records, which this run does not hold: the search runs such records itself.
        if (ai.s.Laps != laps || ai.s.Done || ai.s.CurSegment != segment)
            return;
        // A sample this store found no room for is not here to hand over: the search records it itself.
        if (results.GetSampleIndex() > results.GetCapacity())
            return;
        std::unique_ptr<CReplayedRecord[]>& chunk = journal.m_Chunks[k / CReplayJournal::kChunk];
        if (!chunk)
            chunk = TakeChunk(m_SpareChunks);
        CReplayedRecord& r = chunk[k % CReplayJournal::kChunk];
        ai.SaveStepTo(r.after);
        r.offLine = record.offLine;
        r.status = status;
        r.failure = run.RunFailure;
        r.firstSample = firstSample;
        r.samples = std::min(2, results.GetSampleIndex() - firstSample);
        r.journalSample = samples;
        for (int j = 0; j < r.samples; ++j, ++samples) {
            std::unique_ptr<CResultSample[]>& held = journal.m_SampleChunks[samples / CReplayJournal::kChunk];
            if (!held)
                held = TakeChunk(m_SpareSampleChunks);
            results.GetSample(firstSample + j, held[samples % CReplayJournal::kChunk]);
        }
        journal.m_Published.store(k + 1, std::memory_order_release);
        if (status != STATUS_NO_PROBLEM || i == journal.last)
            return;
        if (Next(i) == journal.stopAt && SameModel(r.after, journal.stopAs))
            return;
    }
}

CSpeculation::Slot* CSpeculation::Find(const CPlannedReplay& replay)
{
    for (auto& slot : m_Slots) {
        const CReplayJournal& journal = slot->journal;
        if (slot->state != SLOT_IDLE && !slot->drop && journal.start == replay.start &&
            SameModel(journal.from, *replay.from))
            return slot.get();
    }
    return nullptr;
}

void CSpeculation::Plan(CRunContext& run, const CPlannedReplay* plan, int n, bool runFirst)
{
    int queued = 0;  // replays queued, then the workers to wake
    {
        const auto lock = Lock(m_Mutex);
        // The slot of each planned replay, where one holds it.
        Slot* planned[2 * kSlotsPerWorker * kMaxRunThreads] = {};
        n = std::min(n, static_cast<int>(sizeof planned / sizeof planned[0]));
        for (int k = 0; k < n; ++k)
            if ((planned[k] = Find(plan[k])) != nullptr)
                planned[k]->rank = k;
        for (auto& slot : m_Slots)
            if (slot->state != SLOT_IDLE && !slot->claimed && !slot->kept &&
                std::find(planned, planned + n, slot.get()) == planned + n)
                Drop(*slot);
        const CResults& results = run.AI.m_pDoc->m_Results;
        for (int k = runFirst ? 0 : 1; k < n; ++k) {
            if (planned[k])
                continue;
            auto idle = std::find_if(m_Slots.begin(), m_Slots.end(),
                                     [](const std::unique_ptr<Slot>& s) { return s->state == SLOT_IDLE; });
            if (idle == m_Slots.end())
                break;
            Slot& slot = **idle;
            CReplayJournal& journal = slot.journal;
            journal.start = plan[k].start;
            journal.last = plan[k].last;
            journal.from = *plan[k].from;
            journal.stopAt = plan[k].stopAt;
            if (plan[k].stopAt >= 0)
                journal.stopAs = *plan[k].stopAs;
            journal.m_Published.store(0);
            journal.m_Finished.store(false);
            slot.capacity = results.GetCapacity();
            slot.allocated = results.IsAllocated();
            slot.lapFinished = results.IsLapFinished();
            slot.drop = false;
            slot.pause = false;
            slot.claimed = false;
            slot.kept = 0;
            slot.rank = k;
            slot.state = SLOT_QUEUED;
            planned[k] = &slot;
            ++queued;
            ++run.SpeculationCounters.launches;
        }
        if (queued > 0)
            Preempt();
        // Only a worker that waits needs waking, one for each replay queued: a busy one looks for the next
        // replay as it finishes.
        queued = std::min(queued, m_Waiting);
    }
    for (int k = 0; k < queued; ++k)
        m_Queued.notify_one();
}

void CSpeculation::Preempt()
{
    // A worker whose replay was dropped is about to take the next one.
    int idle = Workers();
    Slot* queued[kSlotsPerWorker * kMaxRunThreads + kRetainedJournals];
    int n = 0;
    for (auto& slot : m_Slots) {
        idle -= slot->state == SLOT_RUNNING && !slot->drop && !slot->pause;
        if (slot->state == SLOT_QUEUED)
            queued[n++] = slot.get();
    }
    std::sort(queued, queued + n, [](const Slot* a, const Slot* b) { return a->rank < b->rank; });
    for (int k = 0; k < n; ++k) {
        if (idle > 0) {
            --idle;
            continue;
        }
        Slot* worst = nullptr;
        for (auto& slot : m_Slots)
            if (slot->state == SLOT_RUNNING && !slot->drop && !slot->pause && !slot->claimed && !slot->kept &&
                (!worst || slot->rank > worst->rank))
                worst = slot.get();
        if (!worst || worst->rank <= queued[k]->rank)
            return;
        // A replay the search will less probably need gives its worker to this one, and waits its turn again.
        worst->pause = true;
    }
}

template <class T>
std::unique_ptr<T[]> CSpeculation::TakeChunk(std::vector<std::unique_ptr<T[]>>& spares)
{
    {
        const auto lock = Lock(m_Mutex);
        if (!spares.empty()) {
            std::unique_ptr<T[]> chunk = std::move(spares.back());
            spares.pop_back();
            return chunk;
        }
    }
    return std::unique_ptr<T[]>(new T[CReplayJournal::kChunk]);
}

namespace {

// Most replays are shorter than a chunk: the first stays with the journal. A replay fills its chunks in
// order, so the first one it has not taken ends them.
template <class T>
void SpareChunksBeyondFirst(std::vector<std::unique_ptr<T[]>>& chunks, std::vector<std::unique_ptr<T[]>>& spares)
{
    for (size_t c = 1; c < chunks.size() && chunks[c]; ++c)
        spares.push_back(std::move(chunks[c]));
}

}  // namespace

void CSpeculation::SetIdle(Slot& slot)
{
    slot.state = SLOT_IDLE;
    SpareChunksBeyondFirst(slot.journal.m_Chunks, m_SpareChunks);
    SpareChunksBeyondFirst(slot.journal.m_SampleChunks, m_SpareSampleChunks);
}

void CSpeculation::Drop(Slot& slot)
{
    slot.kept = 0;
    if (slot.state == SLOT_DONE || slot.state == SLOT_QUEUED)
        SetIdle(slot);
    else if (slot.state == SLOT_RUNNING)
        slot.drop = true;
    slot.claimed = false;
}

const CReplayJournal* CSpeculation::Claim(int start, const CStepRecord& from)
{
    const auto lock = Lock(m_Mutex);
    for (auto& slot : m_Slots)
        if (slot->state != SLOT_IDLE && !slot->drop && !slot->claimed && slot->journal.start == start &&
            SameModel(slot->journal.from, from)) {
            if (slot->state == SLOT_QUEUED && slot->journal.Published() == 0) {
                SetIdle(*slot);
                return nullptr;
            }
            slot->claimed = true;
            slot->kept = 0;
            return &slot->journal;
        }
    return nullptr;
}

void CSpeculation::Release(const CReplayJournal* journal, bool keep)
{
    const auto lock = Lock(m_Mutex);
    Slot* released = nullptr;
    Slot* oldest = nullptr;
    int kept = 0;
    for (auto& slot : m_Slots) {
        if (&slot->journal == journal)
            released = slot.get();
        else if (slot->kept) {
            ++kept;
            if (!oldest || slot->kept < oldest->kept)
                oldest = slot.get();
        }
    }
    if (!released)
        return;
    if (!keep || released->drop) {
        Drop(*released);
        return;
    }
    if (kept >= kRetainedJournals)
        Drop(*oldest);
    released->claimed = false;
    released->kept = ++m_Releases;
}

CJournalReplay::CJournalReplay(CRunContext& run, int start) : CJournalReplay(run, start, run.AI.m_StepLog[start]) {}

CJournalReplay::CJournalReplay(CRunContext& run, int start, const CStepRecord& from) : m_Run(run), m_Start(start)
{
    m_Speculation = run.Speculation.get();
    if (m_Speculation && m_Speculation->Workers() > 0)
        m_Journal = m_Speculation->Claim(start, from);
}

bool CJournalReplay::Holds(int i)
{
    if (!m_Journal)
        return false;
    const CStepRecord& record = m_Run.AI.m_StepLog[i];
    if (i != (m_Start + m_Next) % kRecords || !SameBits(record.throttle, 0.0f) || !SameBits(record.brake, 1.0f)) {
        Leave();
        return false;
    }
    if (m_Next < m_Published)
        return true;
    m_Published = m_Journal->Published();
    if (m_Next < m_Published)
        return true;
    // The worker has not got this far (or has stopped): running on beside it would only do its work twice.
    if (!m_Journal->Finished())
        ++m_Run.SpeculationCounters.caughtUp;
    Leave();
    return false;
}

int CJournalReplay::Take(int i)
{
    const CReplayedRecord& r = m_Journal->Record(m_Next);
    CAI& ai = m_Run.AI;
    // As RunRecord does: records left for later are written before the run can cross the start line.
    if (m_Run.Attempts.deferred.set) {
        const float distance = m_Standing ? m_Standing->snapshot.s.distance : ai.s.distance;
        const float speed = m_Standing ? m_Standing->snapshot.bodyVel.x : ai.m_BodyVel.x;
        if (NearStartLine(ai, distance, speed)) {
            Materialize();
            SettleDeferredRecords(m_Run);
        }
    }
    ++m_Run.RunRecordCount;
    ++m_Run.RunTakenCount;
    CResults& results = ai.m_pDoc->m_Results;
    for (int j = 0; j < r.samples; ++j)
        results.PutSample(r.firstSample + j, m_Journal->Sample(r, j));
    if (r.failure != RUN_OK) {
        m_Run.RunFailure = r.failure;
        m_Run.RunStatus = STATUS_RUN_FAILED;
    } else {
        ai.m_StepLog[i].offLine = r.offLine;
    }
    m_Standing = &r.after;
    ++m_Next;
    return r.status;
}

bool CJournalReplay::StandsAs(const CStepRecord& record)
{
    if (m_Standing)
        return SameModel(*m_Standing, record);
    m_Run.AI.SaveStepTo(m_Run.Attempts.here);
    return SameModel(m_Run.Attempts.here, record);
}

void CJournalReplay::SaveStep(int i)
{
    CAI& ai = m_Run.AI;
    if (!m_Standing) {
        ai.SaveStep(i);
        return;
    }
    CStepRecord& record = ai.m_StepLog[i];
    record.snapshot = m_Standing->snapshot;
    record.valid = 1;
    ai.m_RecordsInUse = std::max(ai.m_RecordsInUse, i + 1);
}

void CJournalReplay::Materialize()
{
    if (m_Standing)
        TakeOverModel(m_Run.AI, *m_Standing);
    m_Standing = nullptr;
}

void CJournalReplay::Leave()
{
    Materialize();
    if (m_Journal)
        m_Speculation->Release(m_Journal, m_Keep);
    m_Journal = nullptr;
}
