// Dragging a dock bar's sizers with posted mouse messages: between-bars sizers move the boundary and the
// shares, row sizers change the row's thickness; the drag loop's limits, cancels and ends.
#include "DockBarFixture.h"

#include <vector>

namespace {

struct Post {
    UINT message;
    int x, y;
    WPARAM wParam;
};

struct DockBarSizers : DockBarFixture {
    VXControlBar* a = nullptr;
    VXControlBar* b = nullptr;

    // Two stretch bars in one row of the top dock bar.
    void DockTwoInTop()
    {
        a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
        b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
        top->DockControlBarAt(a, 0, 0);
        top->DockControlBarAt(b, 1, 0);
        frame->RecalcLayout();
    }

    // Queues the messages for the dock bar, then presses on the sizer; the drag loop reads the queue.
    void Drag(VXDockBar* pDock, VXDockBarSizer* pSizer, CPoint press, const std::vector<Post>& posts)
    {
        for (const Post& p : posts)
            ::PostMessage(pDock->m_hWnd, p.message, p.wParam, MAKELPARAM(p.x, p.y));
        pDock->TrackSizer(pSizer, press);
    }

    int Width(CWnd* pWnd) { return RectInParent(pWnd).Width(); }
};

TEST_F(DockBarSizers, DraggingTheBetweenSizerMovesLengthAndSharesFromOneBarToTheOther)
{
    DockTwoInTop();
    const int w = ClientWidth();
    const int widthA = Width(a), widthB = Width(b);
    VXDockBarSizer* pSizer = FindSizer(top, TRUE);
    ASSERT_NE(nullptr, pSizer);
    const CPoint press(pSizer->m_rect.left + 2, 10);
    Drag(top, pSizer, press,
         {{WM_MOUSEMOVE, press.x + 20, 10, 0},
          {WM_MOUSEMOVE, press.x + 30, 10, 0},
          {WM_LBUTTONUP, press.x + 30, 10, 0}});
    EXPECT_TRUE(top->m_bDeferRepaint);
    EXPECT_EQ(nullptr, ::GetCapture());
    frame->RecalcLayout();
    EXPECT_NEAR(widthA + 30, Width(a), 1);
    EXPECT_NEAR(widthB - 30, Width(b), 1);
    EXPECT_EQ(w, RectInParent(b).right);
    // Shares follow the lengths over the row less the sizer between the bars.
    EXPECT_NEAR((float)(widthA + 30) / (float)(w - 6), a->m_fPctWidth, 0.005f);
    EXPECT_NEAR(1.0f, a->m_fPctWidth + b->m_fPctWidth, 0.001f);
}

TEST_F(DockBarSizers, TheBetweenSizerStopsTwentyFourPixelsPerBarFromEitherEnd)
{
    // A client area 400 pixels wide with three bars in the top row: the sizer after the second bar
    // moves between x = 48 and x = 376 (its left edge between 48 and 370).
    CRect rect(0, 0, 400, 300);
    ::AdjustWindowRectEx(&rect, frame->GetStyle(), FALSE, frame->GetExStyle());
    frame->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOMOVE);
    ASSERT_EQ(400, ClientWidth());
    DockTwoInTop();
    VXControlBar* c = MakeBar(IDC_TEST_DOCK_BAR_C, CSize(100, 40));
    top->DockControlBarAt(c, 2, 0);
    frame->RecalcLayout();
    VXDockBarSizer* pSizer = nullptr;
    for (int i = 0; i < top->GetSizerCount(); ++i)
        if (top->GetSizer(i)->m_bBetweenBars && top->GetSizer(i)->m_nIndex == 2)
            pSizer = top->GetSizer(i);
    ASSERT_NE(nullptr, pSizer);
    top->CalcSizerLimits(pSizer);
    EXPECT_EQ(48, pSizer->m_nMin);
    EXPECT_EQ(376, pSizer->m_nMax);

    // Dragged far to the right, the sizer stops at the limit; the bar after it keeps 24 pixels.
    const CPoint press(pSizer->m_rect.left + 1, 5);
    const int nStart = pSizer->m_rect.left;
    Drag(top, pSizer, press, {{WM_MOUSEMOVE, 1000, 5, 0}, {WM_LBUTTONUP, 1000, 5, 0}});
    EXPECT_EQ(370, pSizer->m_rect.left);
    frame->RecalcLayout();
    EXPECT_NEAR(400 - (370 + 6), Width(c), 1);
    EXPECT_GT(nStart, 0);
}

TEST_F(DockBarSizers, RowSizerDragsThickenATopRowAndThinABottomRow)
{
    struct Case {
        const char* side;
        int expected;
    } cases[] = {
        {"top", 50},
        {"bottom", 30},
    };
    for (const Case& c : cases) {
        VXDockBar* pDock = std::string(c.side) == "top" ? top : bottom;
        VXControlBar* bar =
            MakeBar(std::string(c.side) == "top" ? IDC_TEST_DOCK_BAR_A : IDC_TEST_DOCK_BAR_B, CSize(100, 40));
        pDock->DockControlBar(bar);
        frame->RecalcLayout();
        ASSERT_EQ(40, RectInParent(bar).Height()) << c.side;
        VXDockBarSizer* pSizer = FindSizer(pDock, FALSE);
        ASSERT_NE(nullptr, pSizer) << c.side;
        // Down by 10 pixels: away from the frame edge for the top row, towards it for the bottom row.
        const CPoint press(100, pSizer->m_rect.top + 2);
        Drag(pDock, pSizer, press, {{WM_MOUSEMOVE, 100, press.y + 10, 0}, {WM_LBUTTONUP, 100, press.y + 10, 0}});
        frame->RecalcLayout();
        EXPECT_EQ(c.expected, RectInParent(bar).Height()) << c.side;
        EXPECT_EQ(c.expected, bar->m_szMRUHorzDock.cy) << c.side;
    }
}

TEST_F(DockBarSizers, EscapeOrTheRightButtonCancelsAndRestoresTheSizer)
{
    DockTwoInTop();
    for (UINT message : {(UINT)WM_KEYDOWN, (UINT)WM_RBUTTONDOWN}) {
        VXDockBarSizer* pSizer = FindSizer(top, TRUE);
        const CRect rectBefore = pSizer->m_rect;
        const float shareA = a->m_fPctWidth;
        const CPoint press(rectBefore.left + 2, 10);
        Drag(
            top, pSizer, press,
            {{WM_MOUSEMOVE, press.x + 30, 10, 0}, {message, press.x + 30, 10, message == WM_KEYDOWN ? VK_ESCAPE : 0u}});
        EXPECT_RECT_EQ(rectBefore, pSizer->m_rect);
        EXPECT_FLOAT_EQ(shareA, a->m_fPctWidth);
        EXPECT_EQ(0u, frame->m_nIdleFlags & CFrameWnd::idleLayout);  // no layout follows
        EXPECT_EQ(nullptr, ::GetCapture());
        harness::PumpUntilIdle();  // whatever the cancelled loop left queued
    }
}

TEST_F(DockBarSizers, ReleasingWithoutMovingChangesNothing)
{
    DockTwoInTop();
    VXDockBarSizer* pSizer = FindSizer(top, TRUE);
    const CRect rectBefore = pSizer->m_rect;
    const CPoint press(pSizer->m_rect.left + 2, 10);
    ::PostMessage(top->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(press.x, 10));
    EXPECT_EQ(0, pSizer->Track(top, press.x, press.y, frame));
    EXPECT_RECT_EQ(rectBefore, pSizer->m_rect);
    // A release elsewhere without a move in between is not a drag either.
    ::PostMessage(top->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(press.x + 50, 10));
    EXPECT_EQ(0, pSizer->Track(top, press.x, press.y, frame));
}

// A window that takes the mouse capture when it gets WM_APP, as another control would in the middle of a drag.
LRESULT CALLBACK CaptureThiefProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP)
        ::SetCapture(hWnd);
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

HWND MakeCaptureThief()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CaptureThiefProc;
    wc.hInstance = ::GetModuleHandle(nullptr);
    wc.lpszClassName = "DockBarCaptureThief";
    ::RegisterClassA(&wc);  // a second registration fails harmlessly
    return ::CreateWindowA("DockBarCaptureThief", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

TEST_F(DockBarSizers, ALostCaptureEndsTheDragWithoutChangingTheRow)
{
    DockTwoInTop();
    HWND hThief = MakeCaptureThief();
    ASSERT_TRUE(hThief != nullptr);
    VXDockBarSizer* pSizer = FindSizer(top, TRUE);
    const CRect rectBefore = pSizer->m_rect;
    const float shareA = a->m_fPctWidth;
    const CPoint press(rectBefore.left + 2, 10);
    ::PostMessage(top->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(press.x + 30, 10));
    ::PostMessage(hThief, WM_APP, 0, 0);
    // Were the loop to miss the lost capture, these would finish a drag of 40 pixels.
    ::PostMessage(top->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(press.x + 40, 10));
    ::PostMessage(top->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(press.x + 40, 10));
    top->TrackSizer(pSizer, press);
    EXPECT_EQ(hThief, ::GetCapture());
    EXPECT_RECT_EQ(rectBefore, pSizer->m_rect);
    EXPECT_FLOAT_EQ(shareA, a->m_fPctWidth);
    EXPECT_FALSE(top->m_bDeferRepaint);
    ::ReleaseCapture();
    ::DestroyWindow(hThief);
    harness::PumpUntilIdle();
}

TEST_F(DockBarSizers, AQuitRequestEndsTheDragAndIsPostedAgain)
{
    DockTwoInTop();
    VXDockBarSizer* pSizer = FindSizer(top, TRUE);
    const float shareA = a->m_fPctWidth;
    const CPoint press(pSizer->m_rect.left + 2, 10);
    ::PostMessage(top->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(press.x + 30, 10));
    ::PostQuitMessage(7);
    top->TrackSizer(pSizer, press);
    EXPECT_FLOAT_EQ(shareA, a->m_fPctWidth);
    EXPECT_EQ(nullptr, ::GetCapture());
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
}

TEST_F(DockBarSizers, ADragThatStartsWhileAnotherWindowHoldsTheCaptureDoesNothing)
{
    DockTwoInTop();
    frame->SetCapture();
    VXDockBarSizer* pSizer = FindSizer(top, TRUE);
    const CPoint press(pSizer->m_rect.left + 2, 10);
    ::PostMessage(top->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(press.x + 30, 10));
    ::PostMessage(top->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(press.x + 30, 10));
    EXPECT_EQ(0, pSizer->Track(top, press.x, press.y, frame));
    EXPECT_EQ(frame->m_hWnd, ::GetCapture());
    ::ReleaseCapture();
    harness::PumpUntilIdle();
}

// Posts the release from a timer, so that the loop has to wait for it.
void CALLBACK ReleaseLater(HWND hWnd, UINT, UINT_PTR nID, DWORD)
{
    ::KillTimer(hWnd, nID);
    ::PostMessage(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(200, 10));
}

ULONGLONG ThreadCpu100ns()
{
    FILETIME created, exited, kernel, user;
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    auto value = [](const FILETIME& ft) { return ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime; };
    return value(kernel) + value(user);
}

TEST_F(DockBarSizers, TheDragLoopWaitsForMessagesInsteadOfSpinning)
{
    DockTwoInTop();
    VXDockBarSizer* pSizer = FindSizer(top, TRUE);
    const CPoint press(pSizer->m_rect.left + 2, 10);
    ::SetTimer(top->m_hWnd, 1, 400, ReleaseLater);
    const DWORD dwStart = ::GetTickCount();
    const ULONGLONG cpuStart = ThreadCpu100ns();
    pSizer->Track(top, press.x, press.y, frame);
    const DWORD dwElapsed = ::GetTickCount() - dwStart;
    const ULONGLONG cpuMs = (ThreadCpu100ns() - cpuStart) / 10000;
    EXPECT_GE(dwElapsed, 300u);
    // A loop that polls uses most of the wait (over half of it under Wine); one that waits uses next to none.
    EXPECT_LT(cpuMs, dwElapsed / 4) << "the loop used " << cpuMs << " ms of processor time in " << dwElapsed << " ms";
}

}  // namespace

namespace {

TEST_F(DockBarSizers, ASizerMoveInADockBarShorterThanItsSizersChangesNothing)
{
    DockTwoInTop();
    VXDockBarSizer* pSizer = FindSizer(top, TRUE);
    const float shareA = a->m_fPctWidth, shareB = b->m_fPctWidth;
    // The row length left for the bars is 5 - 6 < 0: no share can be computed from it.
    top->SetWindowPos(nullptr, 0, 0, 5, 46, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    top->MoveSizer(pSizer, 30);
    EXPECT_FLOAT_EQ(shareA, a->m_fPctWidth);
    EXPECT_FLOAT_EQ(shareB, b->m_fPctWidth);
    top->ResizeBarInRow(a, 30, 0);
    EXPECT_FLOAT_EQ(shareA, a->m_fPctWidth);
}

TEST_F(DockBarSizers, SharesOutOfRangeAreBroughtIntoZeroToOneBeforeTheRowIsSharedOut)
{
    DockTwoInTop();
    a->m_fPctWidth = -5.0f;  // as a damaged saved layout could leave them
    b->m_fPctWidth = 7.0f;
    frame->RecalcLayout();
    EXPECT_FLOAT_EQ(top->m_fMinShare, a->m_fPctWidth);
    EXPECT_FLOAT_EQ(1.0f - top->m_fMinShare, b->m_fPctWidth);
    EXPECT_GE(RectInParent(a).Width(), 17);  // 18 pixels of the row, less rounding
    EXPECT_EQ(ClientWidth(), RectInParent(b).right);
}

}  // namespace

namespace {

TEST_F(DockBarSizers, NoFeedbackStaysOnTheFrameAfterADragEndsWithoutAMove)
{
    frame->ShowWindow(SW_SHOWNA);
    DockTwoInTop();
    frame->UpdateWindow();
    VXDockBarSizer* pSizer = FindSizer(top, TRUE);
    CRect strip = pSizer->m_rect;
    top->MapWindowPoints(frame, &strip);
    auto before = harness::CaptureWindow(frame->m_hWnd);
    ::PostMessage(top->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    top->TrackSizer(pSizer, pSizer->m_rect.CenterPoint());
    auto after = harness::CaptureWindow(frame->m_hWnd);
    int nDiffering = 0;
    for (int y = strip.top; y < strip.bottom; ++y)
        for (int x = strip.left; x < strip.right; ++x)
            nDiffering += before->Pixel(x, y) != after->Pixel(x, y) ? 1 : 0;
    EXPECT_EQ(0, nDiffering);
}

}  // namespace
