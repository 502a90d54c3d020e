// What the two run dialogs share about their worker thread: starting it so that the dialog keeps its
// handle, asking it to stop, and waiting for it.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <atomic>

// Starts `proc(param)` at normal priority; the thread object is not deleted when the thread ends, so
// that its handle can be waited on. NULL when the thread cannot be started.
CWinThread* StartRunWorker(AFX_THREADPROC proc, LPVOID param);

// Asks the worker to end (its own flag, and the lap run's stop flag that SimStep tests), waits for it
// and deletes the thread object. The worker never sends to the dialog's thread, so the wait cannot
// deadlock; messages sent to this thread by others are still served while waiting.
void StopRunWorker(CWinThread*& thread, std::atomic<int>& stop);

// Waits for a worker that has ended by itself (or is about to) and deletes its object.
void JoinRunWorker(CWinThread*& thread);

// How long a paused run's worker sleeps before it looks at the pause again.
const DWORD kPausedSleepMs = 100;

// A sleep of the worker that ends early when `stop` is set.
void RunWorkerSleep(DWORD milliseconds, const std::atomic<int>& stop);
