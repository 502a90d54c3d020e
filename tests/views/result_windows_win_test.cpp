// The main frame's Tools windows in the program's frame: the Time Slip and Data Display open once each
// by their commands, close and delete themselves, stop a running replay when opened, follow the track
// view's cursor and the document's updates.
#include "DataWnd_win.h"
#include "AppMessages.h"
#include "MainFrameIds.h"
#include "ResultWindows_win.h"
#include "TimeSlipWnd_win.h"
#include "TrackViewRun.h"

#include <gtest/gtest.h>

namespace {

// The fixture runs the frame's Tools commands through TrackViewInFrame and checks the CTimeSlipWnd
// and CDataWnd instances reached through GetInstance, which is nullptr while a window is closed.
// The Data Display tests drive it through the track view's position bar, rewind and play controls,
// and watch m_Sample and m_bUpdatePending. The Time Slip test posts the document's update by hand.
// SetUp requires the result windows to be installed before the frame is built. TearDown destroys
// any window a test leaves open, so the next test starts with no instance.
class ResultWindowsTest : public TrackViewInFrame {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_ResultWindowsInstalled);
        TrackViewInFrame::SetUp();
    }

    void TearDown() override
    {
        // Windows are destroyed before the base TearDown, which also covers a test that stopped at
        // a failed ASSERT with its windows still open.
        for (CWnd* pWnd : {static_cast<CWnd*>(CDataWnd::GetInstance()), static_cast<CWnd*>(CTimeSlipWnd::GetInstance())})
            if (pWnd)
                pWnd->DestroyWindow();
        TrackViewInFrame::TearDown();
    }

    static std::string Title(CWnd* pWnd)
    {
        // Titles longer than 63 characters would be cut off by this buffer; the titles checked
        // here are short.
        char text[64] = "";
        pWnd->GetWindowText(text, sizeof(text));
        return text;
    }
};

}  // namespace

TEST_F(ResultWindowsTest, EachCommandOpensOneWindowThatDeletesItselfWhenClosed)
{
    ASSERT_EQ(nullptr, CTimeSlipWnd::GetInstance());
    Command(ID_TOOLS_TIME_SLIP);
    CTimeSlipWnd* slip = CTimeSlipWnd::GetInstance();
    ASSERT_NE(nullptr, slip);
    Command(ID_TOOLS_TIME_SLIP);
    EXPECT_EQ(slip, CTimeSlipWnd::GetInstance()) << "a second command opens no other";
    EXPECT_EQ(frame, slip->GetParent());
    // The title is set when the window paints, so the messages must be pumped before it is read.
    harness::PumpUntilIdle();
    EXPECT_EQ("LapTime Slip", Title(slip)) << "the paint titles it";

    Command(ID_TOOLS_DATA_WINDOW);
    CDataWnd* data = CDataWnd::GetInstance();
    ASSERT_NE(nullptr, data);
    harness::PumpUntilIdle();
    EXPECT_EQ("Simulation Data", Title(data));
    CRect rect, slipRect, overlap;
    data->GetWindowRect(&rect);
    // These are lower bounds: the window may open larger when the font needs more room.
    EXPECT_LE(296, rect.Width()) << "at least its usual size, larger where the font needs";
    EXPECT_LE(450, rect.Height());
    slip->GetWindowRect(&slipRect);
    EXPECT_FALSE(overlap.IntersectRect(&rect, &slipRect)) << "the two windows open side by side";

    // WM_CLOSE destroys each window, and GetInstance returns nullptr afterwards.
    slip->SendMessage(WM_CLOSE);
    data->SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, CTimeSlipWnd::GetInstance());
    EXPECT_EQ(nullptr, CDataWnd::GetInstance());
    Command(ID_TOOLS_TIME_SLIP);
    EXPECT_NE(nullptr, CTimeSlipWnd::GetInstance()) << "opens again after it was closed";
}

TEST_F(ResultWindowsTest, OpeningAWindowStopsTheReplayButASecondCommandDoesNot)
{
    LoadRun();
    Command(ID_TOOLS_TIME_SLIP);
    ClickPlay();
    ASSERT_TRUE(view->IsPlaying());
    // The replay stops only when a window newly opens. Re-issuing the command for the open Time
    // Slip leaves it playing.
    Command(ID_TOOLS_TIME_SLIP);
    EXPECT_TRUE(view->IsPlaying()) << "the window was already open";
    Command(ID_TOOLS_DATA_WINDOW);
    EXPECT_FALSE(view->IsPlaying());
}

TEST_F(ResultWindowsTest, TheDataDisplayFollowsTheTrackViewsCursor)
{
    LoadRun();
    Command(ID_TOOLS_DATA_WINDOW);
    CDataWnd* data = CDataWnd::GetInstance();
    ASSERT_NE(nullptr, data);
    harness::PumpUntilIdle();
    EXPECT_EQ(0, data->m_bUpdatePending);
    HWND bar = view->GetPositionBar().m_hWnd;
    // A thumb-position scroll to 250 hands the Data Display that sample and marks an update as
    // pending.
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 250), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(250, data->m_Sample);
    EXPECT_EQ(1, data->m_bUpdatePending);
    // Until it has painted, the window keeps the sample it was given first.
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 300), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(250, data->m_Sample);
    // The paint clears the pending flag, so the next cursor move is taken again.
    harness::PumpUntilIdle();
    EXPECT_EQ(0, data->m_bUpdatePending);
    // The rewind is taken because the paint above has cleared the pending flag.
    Click(IDC_TRACK_REWIND);
    EXPECT_EQ(0, data->m_Sample);
    harness::PumpUntilIdle();

    // Beside the Data Display for the screenshot.
    Command(ID_TOOLS_TIME_SLIP);
    CTimeSlipWnd::GetInstance()->SetWindowPos(nullptr, 420, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ClickPlay();
    // The replay moves the cursor past sample 5 within the dispatch loop.
    EXPECT_TRUE(harness::DispatchUntil([&] { return data->m_Sample > 5; })) << "the replay feeds it";
    harness::SaveScreenshot(frame->m_hWnd, "result_windows_replay");
    // A second click stops the replay before TearDown.
    ClickPlay();
}

TEST_F(ResultWindowsTest, ASampleBeyondTheActiveDocumentsRunIsLimitedToIt)
{
    LoadRun();
    Command(ID_TOOLS_DATA_WINDOW);
    CDataWnd* data = CDataWnd::GetInstance();
    // The sample is set far past the run's count by hand, bypassing the track view.
    data->m_Sample = doc->m_Results.count + 100000;
    data->m_bUpdatePending = 1;
    // RDW_UPDATENOW paints before RedrawWindow returns, so the pending flag can be checked
    // straight after.
    data->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(0, data->m_bUpdatePending) << "painted without reading past the samples";
}

TEST_F(ResultWindowsTest, TheTimeSlipIsRepaintedWhenTheDocumentsViewsUpdate)
{
    Command(ID_TOOLS_TIME_SLIP);
    CTimeSlipWnd* slip = CTimeSlipWnd::GetInstance();
    harness::PumpUntilIdle();
    EXPECT_FALSE(::GetUpdateRect(slip->m_hWnd, nullptr, FALSE));
    doc->NotifyViews();
    MSG msg;
    // NotifyViews leaves a WM_DOC_UPDATED message in the frame's queue. It is taken out and
    // dispatched here so no other message runs in between.
    ASSERT_TRUE(::PeekMessage(&msg, frame->m_hWnd, WM_DOC_UPDATED, WM_DOC_UPDATED, PM_REMOVE));
    ::DispatchMessage(&msg);
    EXPECT_TRUE(::GetUpdateRect(slip->m_hWnd, nullptr, FALSE)) << "WM_DOC_UPDATED invalidates it";
}
