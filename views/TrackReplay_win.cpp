// The replay worker: polls the tick counter with a short sleep, accumulates replay time and posts the
// samples due; the stop waits for it with a time limit and never terminates it.
#include "TrackReplay_win.h"

#include "ReplayClock.h"
#include "ThreadMessages.h"

namespace {

// The worker's pause between looks at the clock, ms: short against a sample interval of 0.01 s at
// normal speed, long enough to leave the processor to others.
const DWORD kPollMs = 5;

}  // namespace

CTrackReplay::~CTrackReplay()
{
    Stop();
}

BOOL CTrackReplay::Start(HWND target, float interval, int speed)
{
    Stop();
    auto params = std::make_shared<CTrackViewReplayParams>();
    params->target = target;
    params->serial = m_NextSerial++;
    params->interval = interval;
    params->speed = speed;
    // The worker holds its own reference: the block outlives a view that goes first.
    auto* handed = new std::shared_ptr<CTrackViewReplayParams>(params);
    CWinThread* thread = AfxBeginThread(ThreadProc, handed, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (!thread) {
        delete handed;
        return FALSE;
    }
    // Kept until the stop has waited for the thread's handle.
    thread->m_bAutoDelete = FALSE;
    m_pParams = params;
    m_pThread = thread;
    thread->ResumeThread();
    return TRUE;
}

BOOL CTrackReplay::Stop()
{
    if (!m_pThread)
        return TRUE;
    m_pParams->playing = false;
    HANDLE handle = m_pThread->m_hThread;
    const DWORD start = ::GetTickCount();
    BOOL ended = FALSE;
    for (;;) {
        const DWORD spent = ::GetTickCount() - start;
        if (spent >= kStopWaitMs)
            break;
        const DWORD result = ::MsgWaitForMultipleObjects(1, &handle, FALSE, kStopWaitMs - spent, QS_SENDMESSAGE);
        if (result == WAIT_OBJECT_0) {
            ended = TRUE;
            break;
        }
        if (result != WAIT_OBJECT_0 + 1)
            break;
        // Serves messages sent from other threads; posted ones stay queued for the caller's loop.
        MSG msg;
        ::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    if (ended)
        delete m_pThread;
    else
        TRACE("replay worker did not end within %lu ms; left running\n", static_cast<unsigned long>(kStopWaitMs));
    m_pThread = nullptr;
    m_pParams.reset();
    return ended;
}

void CTrackReplay::SetSpeed(int speed)
{
    if (m_pParams)
        m_pParams->speed = speed;
}

int CTrackReplay::TakeDue(unsigned serial)
{
    if (!m_pParams || m_pParams->serial != serial || !m_pParams->playing)
        return 0;
    return m_pParams->due.exchange(0);
}

UINT CTrackReplay::ThreadProc(LPVOID param)
{
    auto* handed = static_cast<std::shared_ptr<CTrackViewReplayParams>*>(param);
    std::shared_ptr<CTrackViewReplayParams> params = *handed;
    delete handed;

    CReplayClock clock;
    uint32_t last = ::GetTickCount();
    while (params->playing) {
        ::Sleep(kPollMs);
        const uint32_t now = ::GetTickCount();
        const int due = clock.Advance(TickSeconds(last, now), ReplaySpeedFactor(params->speed), params->interval);
        last = now;
        // One message in the queue at a time: the samples pile up in the block, not in the queue.
        if (due > 0 && params->due.fetch_add(due) == 0)
            ::PostMessage(params->target, WM_REPLAY_ADVANCE, params->serial, 0);
    }
    ::PostMessage(params->target, WM_THREAD_FINISHED, 1, 0);
    return 0;
}
