// The rectangle tracker: hit tests on its handles, drawing, and tracking driven by posted mouse and key
// messages (moving, resizing within limits, rubber bands, cancelling), with feedback that is erased.
#include "TestWindows.h"

#include <gtest/gtest.h>

namespace {

// Reads the window's captured image row by row into one flat list, so two captures compare equal
// only when every pixel matches.
std::vector<COLORREF> Pixels(HWND hWnd)
{
    auto canvas = harness::CaptureWindow(hWnd);
    std::vector<COLORREF> px;
    for (int y = 0; y < canvas->height(); ++y)
        for (int x = 0; x < canvas->width(); ++x)
            px.push_back(canvas->Pixel(x, y));
    return px;
}

// Records what the tracking loop drew and whether the feedback showed on the window.
class CRecordingTracker : public CRectTracker {
public:
    using CRectTracker::CRectTracker;
    // The window whose pixels are compared with before each time feedback is drawn; NULL skips the
    // check.
    HWND hWatched = NULL;
    std::vector<COLORREF> before;
    int draws = 0;
    int finalErases = 0;
    bool feedbackSeen = false;
    // Calls the base first so that the capture sees what it drew; m_bFinalErase tells the last
    // erase apart from the drawing steps.
    void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd) override
    {
        CRectTracker::DrawTrackerRect(lpRect, pWndClipTo, pDC, pWnd);
        if (m_bFinalErase) {
            ++finalErases;
        } else {
            ++draws;
            if (hWatched && Pixels(hWatched) != before)
                feedbackSeen = true;
        }
    }
};

struct TrackerFixture : ::testing::Test {
    CWnd wnd;
    // The window is shown without activation and painted at once, so a capture taken in a test
    // already holds the finished window.
    void SetUp() override
    {
        ASSERT_TRUE(CreatePlainFrame(wnd, 200, 150));
        wnd.ShowWindow(SW_SHOWNA);
        wnd.UpdateWindow();
    }
    void TearDown() override { wnd.DestroyWindow(); }
    // Messages go into the window's queue before Track is called, and its loop takes them out in
    // order. wParam defaults to the left button held down, and button-up calls pass 0.
    void Post(UINT message, int x, int y, WPARAM wParam = MK_LBUTTON)
    {
        wnd.PostMessage(message, wParam, MAKELPARAM(x, y));
    }
};

TEST(RectTracker, HitTestFindsHandlesMiddleAndNothing)
{
    // resizeOutside puts the handles outside the rectangle, each m_nHandleSize wide. For the left
    // edge at 20 and a size of 6 the band runs from 14 to 20, so an x of 17 is on a handle and 10
    // is outside.
    CRectTracker tracker(CRect(20, 20, 100, 80), CRectTracker::resizeOutside);
    tracker.m_nHandleSize = 6;
    struct Case {
        int x, y, expected;
    } cases[] = {
        {17, 17, CRectTracker::hitTopLeft},    {103, 17, CRectTracker::hitTopRight},
        {103, 83, CRectTracker::hitBottomRight}, {17, 83, CRectTracker::hitBottomLeft},
        {60, 17, CRectTracker::hitTop},        {103, 50, CRectTracker::hitRight},
        {60, 83, CRectTracker::hitBottom},     {17, 50, CRectTracker::hitLeft},
        {50, 50, CRectTracker::hitMiddle},     {10, 10, CRectTracker::hitNothing},
        {150, 50, CRectTracker::hitNothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tracker.HitTest(CPoint(c.x, c.y)), c.expected) << "at " << c.x << "," << c.y;

    CRect trueRect;
    tracker.GetTrueRect(&trueRect);
    // The rectangle grows by the handle size on every side: 20-6=14 and 100+6=106 across, 20-6=14
    // and 80+6=86 down.
    EXPECT_EQ(trueRect, CRect(14, 14, 106, 86)) << "outside handles belong to the true rectangle";

    // The handles follow the rectangle's own corners. Its bottom-right point now lies at 20,20, so
    // the handle at 17,17 belongs to that corner.
    tracker.m_rect.SetRect(100, 80, 20, 20);  // inverted: its own top-left corner lies at the bottom right
    EXPECT_EQ(tracker.HitTest(CPoint(17, 17)), CRectTracker::hitBottomRight);
    EXPECT_EQ(tracker.HitTest(CPoint(60, 17)), CRectTracker::hitBottom);

    // At 10 by 10 only the corner handles remain, and a point in the band above the top edge then
    // counts as the middle.
    tracker.m_rect.SetRect(20, 20, 30, 30);  // too small for side handles
    EXPECT_EQ(tracker.HitTest(CPoint(25, 17)), CRectTracker::hitMiddle);
    EXPECT_EQ(tracker.HitTest(CPoint(17, 17)), CRectTracker::hitTopLeft);

    CRectTracker plain(CRect(20, 20, 100, 80), CRectTracker::solidLine);
    // Without a resize style there are no handles, so only points inside the rectangle hit.
    EXPECT_EQ(plain.HitTest(CPoint(17, 17)), CRectTracker::hitNothing) << "no handles without a resize style";
    EXPECT_EQ(plain.HitTest(CPoint(20, 20)), CRectTracker::hitMiddle);
}

TEST(RectTracker, DrawsItsBorderAndHandles)
{
    // Draws into a memory canvas rather than a window, so pixels are read directly; untouched
    // pixels are white.
    harness::MemoryCanvas canvas(120, 100);
    // resizeInside puts the 6-pixel handles inside the rectangle: the top-left one covers 20 to
    // 26, the bottom-right one 94 to 100 across and 74 to 80 down.
    CRectTracker tracker(CRect(20, 20, 100, 80), CRectTracker::solidLine | CRectTracker::resizeInside);
    tracker.m_nHandleSize = 6;
    tracker.Draw(&canvas.dc());
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    struct Case {
        int x, y;
        COLORREF expected;
    } cases[] = {
        {20, 50, black},  // left border
        {99, 40, black},  // right border, inside the rectangle's right edge
        {40, 79, black},  // bottom border
        {23, 23, black},  // top-left handle
        {96, 76, black},  // bottom-right handle
        {60, 22, black},  // top handle
        {40, 40, white},  // inside
        {19, 50, white},  // outside
        {100, 40, white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas.Pixel(c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
}

TEST_F(TrackerFixture, DraggingTheMiddleMovesTheRectangleAndErasesTheFeedback)
{
    // Pressed at 40,30 and released at 70,50, the mouse moves by 30,20, so 20,20,60,50 becomes
    // 50,40,90,70.
    CRecordingTracker tracker(CRect(20, 20, 60, 50), CRectTracker::hatchedBorder);
    tracker.hWatched = wnd.m_hWnd;
    // Taken before tracking starts, so any leftover of the feedback shows up as a difference.
    tracker.before = Pixels(wnd.m_hWnd);
    Post(WM_MOUSEMOVE, 55, 40);
    Post(WM_MOUSEMOVE, 70, 50);
    Post(WM_LBUTTONUP, 70, 50, 0);
    EXPECT_TRUE(tracker.Track(&wnd, CPoint(40, 30)));
    EXPECT_EQ(tracker.m_rect, CRect(50, 40, 90, 70));
    EXPECT_GE(tracker.draws, 2);
    EXPECT_TRUE(tracker.feedbackSeen) << "the feedback shows while dragging";
    EXPECT_EQ(tracker.finalErases, 1);
    EXPECT_EQ(Pixels(wnd.m_hWnd), tracker.before) << "nothing of the feedback is left";
    // Track releases the mouse capture it took.
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

TEST_F(TrackerFixture, EscapeOrTheRightButtonCancelsAndRestoresTheRectangle)
{
    struct Case {
        UINT message;
        WPARAM wParam;
    } cases[] = {{WM_KEYDOWN, VK_ESCAPE}, {WM_RBUTTONDOWN, MK_RBUTTON}};
    for (const Case& c : cases) {
        CRecordingTracker tracker(CRect(20, 20, 60, 50), CRectTracker::solidLine);
        tracker.before = Pixels(wnd.m_hWnd);
        Post(WM_MOUSEMOVE, 80, 80);
        // A key-down lParam of 1 is a repeat count of one, while mouse messages carry the point.
        wnd.PostMessage(c.message, c.wParam, c.message == WM_KEYDOWN ? 1 : MAKELPARAM(80, 80));
        Post(WM_LBUTTONUP, 80, 80, 0);  // comes too late: tracking has ended
        // Cancelling makes Track return FALSE and puts m_rect back as it was before the press.
        EXPECT_FALSE(tracker.Track(&wnd, CPoint(30, 30))) << "message " << c.message;
        EXPECT_EQ(tracker.m_rect, CRect(20, 20, 60, 50));
        EXPECT_EQ(tracker.finalErases, 1);
        EXPECT_EQ(Pixels(wnd.m_hWnd), tracker.before);
        // Removes the button-up that Track left in the queue, so it cannot end the next case's
        // tracking early.
        harness::PumpUntilIdle();
    }
}

TEST_F(TrackerFixture, ResizingKeepsTheMinimumSizeAndInvertsOnlyWhenAllowed)
{
    struct Case {
        BOOL allowInvert;
        CRect expected;
    } cases[] = {
        {FALSE, CRect(20, 20, 30, 30)},  // stopped at the minimum size
        {TRUE, CRect(20, 20, 7, 7)},     // turned inside out
    };
    for (const Case& c : cases) {
        CRectTracker tracker(CRect(20, 20, 60, 50), CRectTracker::resizeInside);
        tracker.m_sizeMin = CSize(10, 10);
        // Grabbed two pixels inside the bottom-right corner: the corner keeps that distance from the mouse.
        Post(WM_MOUSEMOVE, 5, 5);
        Post(WM_LBUTTONUP, 5, 5, 0);
        // The corner would follow the mouse to 7,7. Without inverting, the width and height stop
        // at m_sizeMin, giving a right and bottom of 20+10=30.
        EXPECT_TRUE(tracker.Track(&wnd, CPoint(58, 48), c.allowInvert));
        EXPECT_EQ(tracker.m_rect, c.expected) << "inverting allowed: " << c.allowInvert;
    }
}

TEST_F(TrackerFixture, ARubberBandSpansFromThePressToTheRelease)
{
    // A default tracker measures the band from the press point, here from 10,10 to the release at
    // 60,40.
    CRectTracker tracker;
    Post(WM_MOUSEMOVE, 40, 30);
    Post(WM_LBUTTONUP, 60, 40, 0);
    EXPECT_TRUE(tracker.TrackRubberBand(&wnd, CPoint(10, 10)));
    EXPECT_EQ(tracker.m_rect, CRect(10, 10, 60, 40));

    Post(WM_MOUSEMOVE, 3, 2);
    Post(WM_LBUTTONUP, 3, 2, 0);
    EXPECT_TRUE(tracker.TrackRubberBand(&wnd, CPoint(10, 10)));
    EXPECT_EQ(tracker.m_rect, CRect(10, 10, 3, 2)) << "dragged up and left: inverted, smaller than m_sizeMin";

    Post(WM_MOUSEMOVE, 50, 10);
    Post(WM_LBUTTONUP, 50, 10, 0);
    // Zero height from 10,10 to 50,10 makes the band empty, and Track reports FALSE.
    EXPECT_FALSE(tracker.TrackRubberBand(&wnd, CPoint(10, 10))) << "an empty band";

    Post(WM_LBUTTONUP, 10, 10, 0);
    EXPECT_FALSE(tracker.TrackRubberBand(&wnd, CPoint(10, 10))) << "a click without a drag changes nothing";
}

TEST_F(TrackerFixture, FeedbackClippedToTheDesktopStillReportsWindowCoordinates)
{
    CRecordingTracker tracker(CRect(20, 20, 60, 50), CRectTracker::hatchedBorder);
    Post(WM_MOUSEMOVE, 130, 100);
    Post(WM_LBUTTONUP, 130, 100, 0);
    // The desktop clips the drawn feedback, while m_rect stays in wnd's coordinates: a move of
    // 100,70 gives 120,90,160,120.
    EXPECT_TRUE(tracker.Track(&wnd, CPoint(30, 30), FALSE, CWnd::GetDesktopWindow()));
    EXPECT_EQ(tracker.m_rect, CRect(120, 90, 160, 120));
    EXPECT_GE(tracker.draws, 1);
    EXPECT_EQ(tracker.finalErases, 1);
}

TEST(RectTracker, ClickOutsideTheRectangleDoesNotTrack)
{
    CWnd wnd;
    ASSERT_TRUE(CreatePlainFrame(wnd, 100, 100));
    CRectTracker tracker(CRect(20, 20, 40, 40), CRectTracker::solidLine);
    // The press misses the rectangle and no messages are queued, so Track must return at once
    // without capturing the mouse.
    EXPECT_FALSE(tracker.Track(&wnd, CPoint(80, 80)));
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
    wnd.DestroyWindow();
}

}  // namespace
