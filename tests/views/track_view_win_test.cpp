// The track view as a document's view in a worksheet of the real main frame, on the run of a fixture
// document: registration, what it paints on the G-G diagram, its commands from the toolbars and its
// context menu, the position bar and rewind, the replay started, advanced and stopped (also by the
// document, a resize and the document's closing), the chart cursor it moves, and the report images.
#include "AI.h"
#include "CorvaneDoc.h"
#include "ReplayClock.h"
#include "RunDisplay.h"
#include "SampleCursor.h"
#include "TrackView_win.h"
#include "TrackViewGeometry.h"
#include "TrackViewRun.h"
#include "app/MainFrameDocuments.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The colours the view is expected to paint. The cursor colour is close to white but not pure
// white, so it can be told apart from the white page of the saved images.
const COLORREF kCursorColor = RGB(254, 254, 254);
const COLORREF kTraceColor = RGB(0, 180, 0);
const COLORREF kAxisColor = RGB(0, 140, 0);
const COLORREF kBackground = RGB(10, 10, 10);
// A chart cursor standing in for the second chart view: records what the track view asks of it.
class RecordingCursor : public CSampleCursor {
public:
    int count = 0;
    int sample = 0;
    std::vector<int> moves;
    int repaints = 0;
    int GetCursorSample() const override { return sample; }
    void SetCursorSample(int s) override
    {
        sample = ClampSample(s, count);
        moves.push_back(sample);
    }
    void RepaintCursor() override { ++repaints; }
};

// The lookup reads these globals. It returns the recording cursor only for the one registered
// document and null for any other.
RecordingCursor* g_Recording = nullptr;
CCorvaneDoc* g_RecordingDoc = nullptr;

CSampleCursor* RecordingLookup(CCorvaneDoc* doc) { return doc == g_RecordingDoc ? g_Recording : nullptr; }

// A thread handle of our own, to see that the worker really ended after its object is gone.
HANDLE DuplicateThreadHandle(const CTrackView* view)
{
    CWinThread* thread = view->GetReplay().GetThread();
    if (!thread)
        return NULL;
    HANDLE copy = NULL;
    ::DuplicateHandle(::GetCurrentProcess(), thread->m_hThread, ::GetCurrentProcess(), &copy, SYNCHRONIZE, FALSE, 0);
    return copy;
}

bool ThreadEnded(HANDLE handle)
{
    // The wait has a zero timeout, so the check reports whether the thread had already ended when
    // it was called. The handle is closed in every case, so each duplicate may be passed here only
    // once.
    const bool ended = handle && ::WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    if (handle)
        ::CloseHandle(handle);
    return ended;
}

}  // namespace

TEST_F(TrackViewInFrame, RegistersInItsDocumentAndEachDocumentHasItsOwn)
{
    EXPECT_EQ(view, doc->m_pTrackView);
    EXPECT_NE(nullptr, CCorvaneDoc::GetTrackViewCalls());
    // A second document gets its own view, and registering it must not replace the first
    // document's pointer.
    CCorvaneDoc* second = docs->OpenDocument();
    CTrackView* secondView = MainFrameDocuments<>::FirstView<CTrackView>(second);
    EXPECT_EQ(secondView, second->m_pTrackView);
    EXPECT_NE(view, secondView);
    EXPECT_EQ(view, doc->m_pTrackView);
}

TEST_F(TrackViewInFrame, LaysOutTheStripTrackAndDiagram)
{
    CRect client;
    view->GetClientRect(&client);
    // The layout is recomputed from the view's current client size, so the check holds at whatever
    // size the frame gives the view.
    const CTrackViewLayout expected = LayoutTrackView(client.Width(), client.Height());
    EXPECT_EQ(expected.track, view->GetLayout().track);
    EXPECT_EQ(expected.gg.rect, view->GetLayout().gg.rect);
    CRect bar;
    view->GetPositionBar().GetWindowRect(&bar);
    view->ScreenToClient(&bar);
    // The position bar fills the 21-pixel strip above the layout, ending 210 pixels short of the
    // right edge.
    EXPECT_EQ(CRect(0, 0, client.right - 210, 21), bar);
    EXPECT_EQ("Play", PlayText());
    EXPECT_EQ(kReplaySpeedDefault, view->GetSpeedSlider().GetPos());
}

TEST_F(TrackViewInFrame, DrawsTheTraceAndTheCursorCrossOnTheDiagram)
{
    LoadRun();
    const CResults& results = doc->m_Results;
    const int cursor = results.count / 3;
    view->GetCursor()->SetCursorSample(cursor);
    // The simulator may be running another document on a worker: painting leaves it bound as it is.
    std::unique_ptr<CTrack> otherTrack(new CTrack);
    CTrack* const boundBefore = g_AI.m_pTrack;
    g_AI.m_pTrack = otherTrack.get();
    Paint();
    EXPECT_EQ(otherTrack.get(), g_AI.m_pTrack);
    g_AI.m_pTrack = boundBefore;
    std::unique_ptr<harness::MemoryCanvas> shot = harness::CaptureWindow(view->m_hWnd);
    const CGGFrame& gg = view->GetGGFrame();
    const float scale = doc->m_GGScale;
    const float* lateral = results.GetChannel(CHANNEL_LATERAL_ACC);
    const float* longitudinal = results.GetChannel(CHANNEL_LONG_ACC);
    // Bitmap coordinates lie 21 pixels above window coordinates.
    const CPoint c = GGPoint(gg, scale, lateral[cursor], longitudinal[cursor]);
    EXPECT_EQ(kCursorColor, shot->Pixel(c.x, c.y + 21 - 6)) << "upper arm";
    EXPECT_EQ(kCursorColor, shot->Pixel(c.x + 6, c.y + 21)) << "right arm";
    int checked = 0;
    // Every 37th sample is checked, up to 20 of them, skipping any within 12 pixels of the cursor
    // cross. More than 5 must be checked for the test to mean anything.
    for (int i = 0; i < results.count && checked < 20; i += 37) {
        const CPoint p = GGPoint(gg, scale, lateral[i], longitudinal[i]);
        if (std::abs(p.x - c.x) <= 12 && std::abs(p.y - c.y) <= 12)
            continue;
        EXPECT_EQ(kTraceColor, shot->Pixel(p.x, p.y + 21)) << "sample " << i;
        ++checked;
    }
    EXPECT_GT(checked, 5);
    // Trace plot off: only the cross-hair is left of the samples.
    Command(ID_GG_TRACE_PLOT);
    Paint();
    shot = harness::CaptureWindow(view->m_hWnd);
    for (int i = 0; i < results.count; i += 211) {
        const CPoint p = GGPoint(gg, scale, lateral[i], longitudinal[i]);
        if (std::abs(p.x - c.x) > 12 || std::abs(p.y - c.y) > 12) {
            EXPECT_NE(kTraceColor, shot->Pixel(p.x, p.y + 21)) << "sample " << i;
        }
    }
}

TEST_F(TrackViewInFrame, ADocumentWithoutARunShowsTheEmptyDiagramAndCannotPlay)
{
    Paint();
    std::unique_ptr<harness::MemoryCanvas> shot = harness::CaptureWindow(view->m_hWnd);
    const CGGFrame& gg = view->GetGGFrame();
    // On the empty diagram, the pixel 30 below the centre must lie on the vertical axis. The pixel
    // 7 pixels diagonally off the centre must be background, away from both axes.
    EXPECT_EQ(kAxisColor, shot->Pixel(gg.centerX, gg.centerY + 21 + 30));
    EXPECT_EQ(kBackground, shot->Pixel(gg.centerX + 7, gg.centerY + 21 + 7));
    ClickPlay();
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ("Play", PlayText());
    const float before = doc->m_GGScale;
    // Without samples, best fit must leave the scale as it is, in line with the zero-count case of
    // BestFitGGScale.
    Command(ID_GG_BEST_FIT);
    EXPECT_FLOAT_EQ(before, doc->m_GGScale);
}

TEST_F(TrackViewInFrame, ToolbarAndMenuCommandsReachTheView)
{
    LoadRun();
    // 3.0 zooms out to 3.75, then zooms in twice: 3.75 to 3.0, then 3.0 to 2.25.
    doc->m_GGScale = 3.0f;
    Command(ID_GG_ZOOM_OUT);
    EXPECT_FLOAT_EQ(3.75f, doc->m_GGScale);
    Command(ID_GG_ZOOM_IN);
    Command(ID_GG_ZOOM_IN);
    EXPECT_FLOAT_EQ(2.25f, doc->m_GGScale);
    Command(ID_GG_BEST_FIT);
    // Every sample of the run inside the outer ring, braking and cornering either way.
    const CResults& r = doc->m_Results;
    // Takes the largest magnitude over every sample of both channels, the same rule BestFitGGScale
    // uses.
    float largest = 0.0f;
    for (int i = 0; i < r.count; ++i) {
        largest = std::max(largest, std::fabs(r.GetChannel(CHANNEL_LATERAL_ACC)[i]));
        largest = std::max(largest, std::fabs(r.GetChannel(CHANNEL_LONG_ACC)[i]));
    }
    EXPECT_LT(largest, doc->m_GGScale);
    EXPECT_FLOAT_EQ(std::floor(largest) + 1.0f, doc->m_GGScale) << "the smallest whole g that holds them";

    const float full = view->GetScale();
    Command(ID_TRACK_ZOOM_IN);
    EXPECT_FLOAT_EQ(ZoomInScale(full), view->GetScale());
    Command(ID_TRACK_ZOOM_FULL);
    EXPECT_FLOAT_EQ(full, view->GetScale());

    EXPECT_TRUE(view->IsShowGrid());
    Command(ID_GG_SHOW_GRID);
    EXPECT_FALSE(view->IsShowGrid());
    EXPECT_TRUE(view->IsShowRaceLine());
    // WM_COMMAND is sent straight to the view, as a context-menu choice arrives, rather than going
    // through the frame.
    view->SendMessage(WM_COMMAND, ID_TRACK_RACE_LINE, 0);
    EXPECT_FALSE(view->IsShowRaceLine());
    view->SendMessage(WM_COMMAND, ID_TRACK_MENU_ZOOM_OUT, 0);
    EXPECT_FLOAT_EQ(ZoomOutScale(full), view->GetScale());
}

TEST_F(TrackViewInFrame, PositionBarAndRewindMoveTheCursor)
{
    LoadRun();
    const int n = doc->m_Results.count;
    HWND bar = view->GetPositionBar().m_hWnd;
    // The cursor starts at sample 0, so one page right lands on n / 10. The thumb position n + 50
    // is then clamped to n.
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(n / 10, view->GetCursorSample());
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, n + 50), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(n, view->GetCursorSample());
    Paint();
    // The bar's position is checked after a paint.
    EXPECT_EQ(n, view->GetPositionBar().GetScrollPos());
    Click(IDC_TRACK_REWIND);
    EXPECT_EQ(0, view->GetCursorSample());
}

TEST_F(TrackViewInFrame, ReplayStartsAdvancesAndStopsRepeatedly)
{
    LoadRun();
    // Several rounds show that a replay can be started again after each stop. The handle is
    // duplicated while the worker runs, so it can be checked after the stop.
    for (int round = 0; round < 4; ++round) {
        ClickPlay();
        ASSERT_TRUE(view->IsPlaying()) << "round " << round;
        EXPECT_EQ("Stop", PlayText());
        HANDLE thread = DuplicateThreadHandle(view);
        ASSERT_NE(HANDLE(NULL), thread);
        EXPECT_TRUE(WaitForAdvances(3)) << "round " << round;
        if (round == 1)
            harness::SaveScreenshot(frame->m_hWnd, "track_view_replay");
        ClickPlay();
        EXPECT_FALSE(view->IsPlaying());
        EXPECT_EQ("Play", PlayText());
        // ThreadEnded does not wait, so this passes only if the stop itself waited for the worker
        // to end.
        EXPECT_TRUE(ThreadEnded(thread)) << "the stop waits for the worker";
        const int stoppedAt = view->GetCursorSample();
        harness::DispatchUntil([&] { return !view->IsThreadAlive(); });
        EXPECT_FALSE(view->IsThreadAlive()) << "the worker's finish message arrived";
        EXPECT_EQ(stoppedAt, view->GetCursorSample()) << "nothing moves the cursor after the stop";
    }
}

// Starting on the last sample at the highest speed, the cursor can only drop below n / 2 by
// wrapping to the start.
TEST_F(TrackViewInFrame, ReplayWrapsFromTheLastSampleToTheFirst)
{
    LoadRun();
    const int n = doc->m_Results.count;
    view->GetCursor()->SetCursorSample(n - 1);
    view->GetSpeedSlider().SetPos(kReplaySpeedMax);
    ClickPlay();
    EXPECT_TRUE(harness::DispatchUntil([&] { return view->GetCursorSample() < n / 2; }));
    ClickPlay();
}

TEST_F(TrackViewInFrame, ReplayMovesTheChartCursorAndRepaintsItWhenStopped)
{
    LoadRun();
    // The recording cursor starts at 10 and stands in for the chart's cursor through the installed
    // lookup, so the replay must start from 10 and move it forward.
    RecordingCursor chart;
    chart.count = doc->m_Results.count;
    chart.sample = 10;
    g_Recording = &chart;
    g_RecordingDoc = doc;
    SetChartCursorLookup(RecordingLookup);
    ClickPlay();
    EXPECT_TRUE(harness::DispatchUntil([&] { return chart.moves.size() >= 3; }));
    // The stop comes from the document, not from the view's button.
    doc->StopReplay();
    EXPECT_FALSE(view->IsPlaying()) << "the document's stop reaches the view";
    ASSERT_GE(chart.moves.size(), 3u);
    EXPECT_GT(chart.moves.front(), 10) << "the replay continued from the chart's cursor";
    for (size_t i = 1; i < chart.moves.size(); ++i)
        EXPECT_GT(chart.moves[i], chart.moves[i - 1]);
    // Exactly one repaint is expected, and it comes with the stop.
    EXPECT_EQ(1, chart.repaints);
    EXPECT_EQ(chart.sample, view->GetCursorSample()) << "the view shows the chart's cursor";
}

TEST_F(TrackViewInFrame, ResizingTheViewStopsTheReplayAndReturnsToTheFullView)
{
    LoadRun();
    const float full = view->GetScale();
    // Zooming in first makes the return to full scale visible. The new full scale is computed for
    // the new size, so it differs from the full scale taken before the resize.
    view->OnZoomIn();
    ClickPlay();
    ASSERT_TRUE(view->IsPlaying());
    HANDLE thread = DuplicateThreadHandle(view);
    view->GetParentFrame()->ShowWindow(SW_RESTORE);
    view->GetParentFrame()->SetWindowPos(nullptr, 0, 0, 700, 500, SWP_NOZORDER);
    harness::PumpUntilIdle();
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_TRUE(ThreadEnded(thread));
    EXPECT_NE(full, view->GetScale());
    EXPECT_FLOAT_EQ(view->GetFullScale(), view->GetScale());
}

TEST_F(TrackViewInFrame, ClosingTheDocumentDuringAReplayEndsTheWorker)
{
    LoadRun();
    ClickPlay();
    ASSERT_TRUE(view->IsPlaying());
    HANDLE thread = DuplicateThreadHandle(view);
    ASSERT_TRUE(WaitForAdvances(2));
    // WM_CLOSE to the document's child frame closes the document during the replay. With no active
    // MDI child left, the worker must already have ended.
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    harness::PumpUntilIdle();
    EXPECT_TRUE(ThreadEnded(thread));
    EXPECT_EQ(nullptr, frame->MDIGetActive());
    // A second document replays on its own.
    doc = docs->OpenDocument();
    view = MainFrameDocuments<>::FirstView<CTrackView>(doc);
    LoadRun();
    ClickPlay();
    EXPECT_TRUE(WaitForAdvances(2));
    ClickPlay();
}

TEST_F(TrackViewInFrame, SavesTheTrackAndGGImages)
{
    LoadRun();
    const std::string trackPath = harness::BinaryPath("track_view_track.bmp");
    const std::string ggPath = harness::BinaryPath("track_view_gg.bmp");
    std::remove(trackPath.c_str());
    std::remove(ggPath.c_str());
    ASSERT_TRUE(view->SaveTrackImage(trackPath.c_str()));
    ASSERT_TRUE(view->SaveGGImage(ggPath.c_str()));
    // No message box may appear while either image is saved.
    EXPECT_TRUE(recorder.Boxes().empty());

    auto load = [](const std::string& path) {
        return static_cast<HBITMAP>(
            ::LoadImageA(NULL, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    };
    HBITMAP gg = load(ggPath);
    ASSERT_NE(HBITMAP(NULL), gg);
    BITMAP info = {};
    ::GetObject(gg, sizeof(info), &info);
    // The G-G image is 600 x 550 with its centre at (300, 275). The pixel (300, 130) is above the
    // centre on the vertical axis, and (150, 275) is left of it on the horizontal axis. The mask
    // drops the top byte of the COLORREF that GetPixel returns.
    EXPECT_EQ(600, info.bmWidth);
    EXPECT_EQ(550, info.bmHeight);
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, gg);
    EXPECT_EQ(RGB(255, 255, 255), ::GetPixel(dc, 20, 20) & 0xFFFFFF) << "an image keeps its white page";
    EXPECT_EQ(kAxisColor, ::GetPixel(dc, 300, 130) & 0xFFFFFF) << "the vertical axis through the centre";
    EXPECT_EQ(kAxisColor, ::GetPixel(dc, 150, 275) & 0xFFFFFF) << "the horizontal axis";
    ::SelectObject(dc, old);
    ::DeleteObject(gg);

    HBITMAP track = load(trackPath);
    ASSERT_NE(HBITMAP(NULL), track);
    old = ::SelectObject(dc, track);
    int raceLine = 0, white = 0;
    // Every other pixel in both directions is sampled, 300 x 275 = 82500 in all. The white
    // threshold of 20625 is a quarter of them.
    for (int y = 0; y < 550; y += 2)
        for (int x = 0; x < 600; x += 2) {
            const COLORREF c = ::GetPixel(dc, x, y) & 0xFFFFFF;
            raceLine += c == RGB(0, 230, 0);
            white += c == RGB(255, 255, 255);
        }
    EXPECT_GT(raceLine, 50) << "the race line is drawn";
    EXPECT_GT(white, 600 * 550 / 4 / 4) << "without the track's own background";
    ::SelectObject(dc, old);
    ::DeleteObject(track);
    ::DeleteDC(dc);
}
