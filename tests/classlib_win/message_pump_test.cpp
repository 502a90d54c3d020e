// The test harness's pumps beside a window that is never done repainting, as the live run dialog is on a
// loaded machine: its timer's next message is due before its paint has ended, or a worker invalidates it
// again faster than it paints. A pump must still come back once the work queued for it is done.
#include "TestWindows.h"

#include <gtest/gtest.h>

namespace {

// A window that repaints without end: either a timer invalidates it and each paint lasts until the
// timer's next message is due, or each paint leaves it invalid again. After kMostPaints it stops, so that a
// pump that waits for it to stop comes back, late, and the test fails rather than hangs.
class RepaintingWindow {
public:
    enum Kind { TIMER_OUTRUNS_PAINT, INVALIDATED_AGAIN };
    static constexpr int kMostPaints = 300;

    explicit RepaintingWindow(Kind kind) : m_Kind(kind)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandle(NULL);
        wc.lpszClassName = "CorvaneRepaintingWindow";
        ::RegisterClassA(&wc);
        m_hWnd = ::CreateWindowExA(0, wc.lpszClassName, "repainting", WS_POPUP, 40, 40, 80, 60, NULL, NULL,
                                   wc.hInstance, NULL);
        ::SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ::ShowWindow(m_hWnd, SW_SHOWNA);
        if (m_Kind == TIMER_OUTRUNS_PAINT)
            ::SetTimer(m_hWnd, kTimer, USER_TIMER_MINIMUM, NULL);
    }
    ~RepaintingWindow() { ::DestroyWindow(m_hWnd); }
    RepaintingWindow(const RepaintingWindow&) = delete;
    RepaintingWindow& operator=(const RepaintingWindow&) = delete;

    int Paints() const { return m_nPaints; }
    HWND Handle() const { return m_hWnd; }

private:
    static constexpr UINT_PTR kTimer = 7;

    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<RepaintingWindow*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (!self)
            return ::DefWindowProcA(hWnd, message, wParam, lParam);
        switch (message) {
        case WM_TIMER:
            ::InvalidateRect(hWnd, NULL, FALSE);
            return 0;
        case WM_PAINT:
            self->Paint();
            return 0;
        default:
            return ::DefWindowProcA(hWnd, message, wParam, lParam);
        }
    }

    void Paint()
    {
        PAINTSTRUCT ps;
        ::BeginPaint(m_hWnd, &ps);
        ::EndPaint(m_hWnd, &ps);
        if (++m_nPaints >= kMostPaints) {
            ::KillTimer(m_hWnd, kTimer);
            return;
        }
        if (m_Kind == INVALIDATED_AGAIN) {
            ::InvalidateRect(m_hWnd, NULL, FALSE);
            return;
        }
        // The paint takes as long as the timer's period, or longer.
        MSG msg;
        while (!::PeekMessage(&msg, m_hWnd, WM_TIMER, WM_TIMER, PM_NOREMOVE))
            ::SwitchToThread();
    }

    Kind m_Kind;
    HWND m_hWnd = NULL;
    int m_nPaints = 0;
};

TEST(MessagePump, APumpComesBackWhileAWindowIsNeverDoneRepainting)
{
    const struct {
        const char* name;
        RepaintingWindow::Kind kind;
    } cases[] = {{"its timer outruns its paint", RepaintingWindow::TIMER_OUTRUNS_PAINT},
                 {"each paint leaves it invalid", RepaintingWindow::INVALIDATED_AGAIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepaintingWindow window(c.kind);
        // Work queued for the pump is still done: a click the test posted, say.
        bool posted = false;
        harness::PostCall([&] { posted = true; });
        harness::PumpUntilIdle();
        EXPECT_TRUE(posted);
        EXPECT_GT(window.Paints(), 0);
        EXPECT_LT(window.Paints(), RepaintingWindow::kMostPaints) << "PumpUntilIdle waited until the window stopped";

        // A wait sees its condition as soon as it holds.
        const int before = window.Paints();
        bool clicked = false;
        harness::PostCall([&] { clicked = true; });
        EXPECT_TRUE(harness::PumpUntil([&] { return clicked; }));
        EXPECT_LT(window.Paints(), RepaintingWindow::kMostPaints) << "PumpUntil waited until the window stopped";
        EXPECT_LT(window.Paints() - before, RepaintingWindow::kMostPaints / 2);
    }
}

}  // namespace
