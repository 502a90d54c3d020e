// Holds the progress dialog's worker once it has run more than a number of records (forward or replayed),
// until the dialog tells it to stop or the test lets it go, so that the lap cannot end before the test acts
// however the machine shares its time. The worker runs the hook itself: the count it reads is the one it
// just wrote. One at a time; the program's tests use it too ("app/ProgressRunHold.h").
#pragma once

#include "ProgressBarDlg_win.h"
#include "SimTest.h"

#include <atomic>

class HoldAfter {
public:
    explicit HoldAfter(long records) : m_Previous(SetProgressStepHook(Hold))
    {
        s_Records = records;
        s_Released = false;
        s_hHeld = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    }
    ~HoldAfter()
    {
        SetProgressStepHook(m_Previous);
        ::CloseHandle(s_hHeld);
    }
    HoldAfter(const HoldAfter&) = delete;
    HoldAfter& operator=(const HoldAfter&) = delete;

    // Waits (60 s at most) until the worker is held.
    bool WaitUntilHeld() const { return ::WaitForSingleObject(s_hHeld, 60000) == WAIT_OBJECT_0; }
    // Lets the held worker go on until it has run more than `records` records, where it is held again.
    void HoldAgainAfter(long records) const
    {
        ::ResetEvent(s_hHeld);
        s_Records = records;
    }
    // Lets the worker go on, for good.
    void Release() const { s_Released = true; }

private:
    static void Hold(const std::atomic<int>& stop)
    {
        if (s_Released || g_RunRecordCount <= s_Records)
            return;
        ::SetEvent(s_hHeld);
        while (!stop && !s_Released && g_RunRecordCount > s_Records)
            ::SwitchToThread();
    }
    ProgressStepHook m_Previous;
    static inline HANDLE s_hHeld = nullptr;
    static inline std::atomic<long> s_Records{0};
    static inline std::atomic<bool> s_Released{false};
};
