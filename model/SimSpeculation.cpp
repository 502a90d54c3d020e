// Speculative replays of braking attempts on the run's worker threads, and the search taking them over.
#include "SimSpeculation.h"

#include "RunContext.h"
#include "RunDocument.h"
#include "SimAttempt.h"
#include "SimRecords.h"
#include "SimTest.h"

#include <algorithm>
#include <cstring>

namespace {

using sim_records::Distance;
using sim_records::kRecords;
using sim_records::Next;

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

CReplayJournal::CReplayJournal() : m_Chunks((kRecords + kChunk - 1) / kChunk) {}

CReplayedRecord& CReplayJournal::Append(int k)
{
    std::unique_ptr<CReplayedRecord[]>& chunk = m_Chunks[k / kChunk];
    if (!chunk)
        chunk.reset(new CReplayedRecord[kChunk]);
    return chunk[k % kChunk];
}

struct CSpeculation::Worker {
    std::unique_ptr<CRunContext> run{new CRunContext};
    std::unique_ptr<CRunDocument> doc{new CRunDocument};
    CReplayJournal journal;
    // The run's results store as the replay was asked for: the worker's records as it does.
    int capacity = 0;
    bool allocated = false, lapFinished = false;
    // Guarded by the mutex.
    SlotState state = SLOT_IDLE;
    bool claimed = false;
    bool quit = false;
    std::atomic<bool> drop{false};
    std::condition_variable wake;
    std::thread thread;
};

std::atomic<int> CSpeculation::s_ThreadsAlive{0};

int DefaultRunThreads()
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, std::min(kMaxRunThreads, cores - 1));
}

CSpeculation::CSpeculation(const CRunContext& run, const CRunDocument& doc, int workers) : m_StopRun(run.StopRun)
{
    for (int n = 0; n < workers; ++n) {
        std::unique_ptr<Worker> w(new Worker);
        w->doc->CopyRunFrom(doc);
        w->doc->m_RunThreads = 1;
        if (!SimInit(*w->run, w->doc.get()))
            break;
        m_Workers.push_back(std::move(w));
    }
    for (auto& w : m_Workers) {
        Worker* const worker = w.get();
        ++s_ThreadsAlive;
        worker->thread = std::thread([this, worker] {
            WorkerLoop(*worker);
            --s_ThreadsAlive;
        });
    }
}

CSpeculation::~CSpeculation()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        for (auto& w : m_Workers) {
            w->quit = true;
            w->drop = true;
            w->wake.notify_one();
        }
    }
    for (auto& w : m_Workers)
        w->thread.join();
}

void CSpeculation::WorkerLoop(Worker& w)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;) {
        w.wake.wait(lock, [&w] { return w.quit || w.state == SLOT_RUNNING; });
        if (w.quit)
            return;
        lock.unlock();
        Replay(w);
        lock.lock();
        w.journal.m_Finished.store(true, std::memory_order_release);
        w.state = w.drop ? SLOT_IDLE : SLOT_DONE;
    }
}

void CSpeculation::Replay(Worker& w)
{
    CRunContext& run = *w.run;
    CAI& ai = run.AI;
    CResults& results = w.doc->m_Results;
    CReplayJournal& journal = w.journal;
    results.RecordLike(w.capacity, w.allocated, w.lapFinished);
    run.RunFailure = RUN_OK;
    run.RunStatus = STATUS_NO_PROBLEM;
    CStepRecord& first = ai.m_StepLog[journal.start];
    first.snapshot = journal.from.snapshot;
    first.valid = 1;
    ai.RestoreStep(journal.start);
    for (int i = journal.start, k = 0;; i = Next(i), ++k) {
        if (w.drop || m_StopRun)
            return;
        CStepRecord& record = ai.m_StepLog[i];
        record.throttle = 0.0f;
        record.brake = 1.0f;
        const int laps = ai.s.Laps, segment = ai.s.CurSegment, firstSample = results.GetSampleIndex();
        const int status = RunRecord(run, i);
        // A record that crosses the start line or enters another segment writes into the run's lap and
        // segment records, which this run does not hold: the search runs such records itself.
        if (ai.s.Laps != laps || ai.s.Done || ai.s.CurSegment != segment)
            return;
        CReplayedRecord& r = journal.Append(k);
        ai.SaveStepTo(r.after);
        r.offLine = record.offLine;
        r.status = status;
        r.failure = run.RunFailure;
        r.firstSample = firstSample;
        r.samples = std::min(2, results.GetSampleIndex() - firstSample);
        for (int j = 0; j < r.samples; ++j)
            results.GetSample(firstSample + j, r.sample[j]);
        Publish(w, k + 1);
        if (status != STATUS_NO_PROBLEM || i == journal.last)
            return;
    }
}

void CSpeculation::Publish(Worker& w, int count) { w.journal.m_Published.store(count, std::memory_order_release); }

bool CSpeculation::Has(const CRunContext& run, int start, int last) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (const auto& w : m_Workers)
        if (w->state != SLOT_IDLE && !w->drop && w->journal.start == start &&
            Distance(start, last) <= Distance(start, w->journal.last) &&
            SameModel(w->journal.from, run.AI.m_StepLog[start]))
            return true;
    return false;
}

bool CSpeculation::Launch(const CRunContext& run, int start, int last)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (auto& w : m_Workers) {
        if (w->state != SLOT_IDLE)
            continue;
        CReplayJournal& journal = w->journal;
        journal.start = start;
        journal.last = last;
        journal.from = run.AI.m_StepLog[start];
        journal.m_Published.store(0);
        journal.m_Finished.store(false);
        const CResults& results = run.AI.m_pDoc->m_Results;
        w->capacity = results.GetCapacity();
        w->allocated = results.IsAllocated();
        w->lapFinished = results.IsLapFinished();
        w->drop = false;
        w->claimed = false;
        w->state = SLOT_RUNNING;
        w->wake.notify_one();
        return true;
    }
    return false;
}

void CSpeculation::Drop(Worker& w)
{
    if (w.state == SLOT_DONE)
        w.state = SLOT_IDLE;
    else if (w.state == SLOT_RUNNING)
        w.drop = true;
    w.claimed = false;
}

void CSpeculation::DropExcept(const CRunContext& run, const int* keep, int n)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (auto& w : m_Workers) {
        const int start = w->journal.start;
        if (w->state != SLOT_IDLE && !w->claimed &&
            (std::find(keep, keep + n, start) == keep + n || !SameModel(w->journal.from, run.AI.m_StepLog[start])))
            Drop(*w);
    }
}

const CReplayJournal* CSpeculation::Claim(int start, const CStepRecord& from)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (auto& w : m_Workers)
        if (w->state != SLOT_IDLE && !w->drop && !w->claimed && w->journal.start == start &&
            SameModel(w->journal.from, from)) {
            w->claimed = true;
            return &w->journal;
        }
    return nullptr;
}

void CSpeculation::Release(const CReplayJournal* journal)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (auto& w : m_Workers)
        if (&w->journal == journal)
            Drop(*w);
}

CJournalReplay::CJournalReplay(CRunContext& run, int start) : m_Run(run), m_Start(start)
{
    m_Speculation = run.Speculation.get();
    if (m_Speculation)
        m_Journal = m_Speculation->Claim(start, run.AI.m_StepLog[start]);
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
    if (m_Journal->Published() > m_Next)
        return true;
    if (m_Journal->Finished()) {
        Leave();
        return false;
    }
    // The worker has not got this far: the search runs the record itself, which leaves the model as the
    // journal's record will, and takes the records after it from the journal once the worker is ahead.
    Materialize();
    ++m_Next;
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
        results.PutSample(r.firstSample + j, r.sample[j]);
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
        m_Speculation->Release(m_Journal);
    m_Journal = nullptr;
}
