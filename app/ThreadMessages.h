// The message a worker thread posts to its window as its last act (wParam 1, lParam 0).
#pragma once

#include <windows.h>

const UINT WM_THREAD_FINISHED = WM_USER + 120;
