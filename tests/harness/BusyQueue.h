// Keeps this thread's message queue busy as a run posting its progress does, for tests of what must still
// happen meanwhile: a message-only window posts itself a message each time it handles one, so that whichever
// loop runs always finds a posted message waiting (and the system makes no timer message), until it has
// handled the number of messages it was given; then it calls what it was given for the end (a dialog ends
// itself, a menu is closed), so that a test waiting for something that never came during the busy time fails
// rather than sees it come once the queue is quiet.
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <functional>
#include <utility>

class BusyQueue {
public:
    BusyQueue(int messages, std::function<void()> atEnd) : m_nMessages(messages), m_AtEnd(std::move(atEnd))
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandle(NULL);
        wc.lpszClassName = "CorvaneBusyQueue";
        ::RegisterClassA(&wc);
        m_hWnd = ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, wc.hInstance, NULL);
        ::SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // A message still queued goes with the window.
    ~BusyQueue() { ::DestroyWindow(m_hWnd); }
    BusyQueue(const BusyQueue&) = delete;
    BusyQueue& operator=(const BusyQueue&) = delete;

    void Start() { ::PostMessage(m_hWnd, kMessage, 0, 0); }
    // Started and not yet through its messages.
    bool Busy() const { return m_nHandled > 0 && m_nHandled < m_nMessages; }
    int Handled() const { return m_nHandled; }

private:
    static const UINT kMessage = WM_APP + 0x4B2;
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<BusyQueue*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (message != kMessage || !self)
            return ::DefWindowProcA(hWnd, message, wParam, lParam);
        if (++self->m_nHandled < self->m_nMessages)
            ::PostMessage(hWnd, kMessage, 0, 0);
        else
            self->m_AtEnd();
        return 0;
    }

    HWND m_hWnd = NULL;
    int m_nMessages;
    int m_nHandled = 0;
    std::function<void()> m_AtEnd;
};
