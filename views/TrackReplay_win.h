// The lap replay's worker: it turns elapsed wall-clock time, at the speed the view's slider sets, into
// samples of the run and posts them to the track view, which moves the cursor on its own thread. The
// worker makes no synchronous call to any window, so the stop can wait for it without a deadlock.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <atomic>
#include <memory>

// Posted by the worker to the view: samples are due (wParam the replay's number). Only one is queued at
// a time; the samples due are collected in the shared block until the view takes them.
const UINT WM_REPLAY_ADVANCE = WM_USER + 121;

// What the view and its worker share; it lives until both have let go of it.
struct CTrackViewReplayParams {
    HWND target = NULL;                 // the track view's window
    unsigned serial = 0;                // this replay's number
    float interval = 0.01f;             // s of run time per sample
    std::atomic<bool> playing{true};    // cleared only by the stop
    std::atomic<int> speed{50};         // the slider's position
    std::atomic<int> due{0};            // samples not yet taken by the view
};

class CTrackReplay {
public:
    CTrackReplay() = default;
    ~CTrackReplay();
    CTrackReplay(const CTrackReplay&) = delete;
    CTrackReplay& operator=(const CTrackReplay&) = delete;

    // Starts a worker for the view window `target`; FALSE when no thread could be started.
    BOOL Start(HWND target, float interval, int speed);
    // Clears the flag and waits for the worker (incoming sent messages are served meanwhile). TRUE when
    // it ended within the limit; otherwise its thread object is left to it rather than freed under it.
    BOOL Stop();
    BOOL IsRunning() const { return m_pThread != nullptr; }
    void SetSpeed(int speed);
    // The samples due for replay `serial` since the last call; 0 for an older replay or after the stop.
    int TakeDue(unsigned serial);
    unsigned GetSerial() const { return m_pParams ? m_pParams->serial : 0; }
    CWinThread* GetThread() const { return m_pThread; }

    // Longest wait for a stopping worker, ms.
    static const DWORD kStopWaitMs = 5000;

private:
    static UINT ThreadProc(LPVOID param);

    std::shared_ptr<CTrackViewReplayParams> m_pParams;
    CWinThread* m_pThread = nullptr;
    unsigned m_NextSerial = 1;
};
