// The run dialogs' worker thread handling.
#include "RunWorker_win.h"

#include "RunContext.h"
#include "SimSpeculation.h"
#include "SimTest.h"

CWinThread* StartRunWorker(AFX_THREADPROC proc, LPVOID param)
{
    CWinThread* thread = AfxBeginThread(proc, param, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (!thread)
        return NULL;
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    return thread;
}

void JoinRunWorker(CWinThread*& thread)
{
    if (!thread)
        return;
    for (;;) {
        const DWORD r = ::MsgWaitForMultipleObjects(1, &thread->m_hThread, FALSE, INFINITE, QS_SENDMESSAGE);
        if (r != WAIT_OBJECT_0 + 1)
            break;
        // Serve messages sent from other threads; posted ones stay queued for the dialog.
        MSG msg;
        ::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    delete thread;
    thread = NULL;
}

void StopRunWorker(CWinThread*& thread, std::atomic<int>& stop)
{
    stop = 1;
    g_StopRun = 1;
    JoinRunWorker(thread);
    // The run's loop may have ended on the dialog's flag before the run saw its own: its replay workers
    // go now, with the thread that ran it gone.
    EndSpeculation(DefaultRun());
}

void RunWorkerSleep(DWORD milliseconds, const std::atomic<int>& stop)
{
    const DWORD kSlice = 10;
    for (DWORD slept = 0; slept < milliseconds && !stop; slept += kSlice)
        ::Sleep(kSlice);
}
