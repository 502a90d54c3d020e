// The result views in the program: after a run through the Simulation menu, the chart and track panes of
// the document's child frame and the commands of the chart, track and G-G toolbars, the replay with the
// chart cursor it moves, the Tools windows, the track editor and the run options' quick chart repaint.
// The tests share one run of a short fixture (the first test makes it) and run in this order; the suite
// closes that document when it ends.
#include "ProgramDriver.h"

#include "Chart2dView_win.h"
#include "ChartSampleWindow.h"
#include "ChartValues.h"
#include "DataWnd_win.h"
#include "MainFrameIds.h"
#include "Presets.h"
#include "ResultsTableText.h"
#include "SpecSheetIds.h"
#include "TimeSlipWnd_win.h"
#include "TrackEditorIds.h"
#include "TrackView_win.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/DialogLayout.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace program;

namespace {

const char* const kFixture = "crx84_loudon.cvn";

// The document the first test opens and runs; the others use its run.
CCorvaneDoc* g_Doc = nullptr;

CCorvaneDoc* RunDocument()
{
    if (!g_Doc || !CCorvaneDoc::IsOpenDocument(g_Doc))
        return nullptr;
    return g_Doc->GetSampleCount() > 0 ? g_Doc : nullptr;
}

// A click on the track view's "Play"/"Stop" button, as the button tells its parent.
void ClickPlay(CTrackView* view)
{
    HWND button = view->GetPlayButton().m_hWnd;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TRACK_PLAY, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Waits until the chart's cursor has moved on `moves` times.
bool WaitForChartAdvances(CChart2dView* chart, int moves)
{
    int seen = 0, last = chart->GetCursorSample();
    return DispatchUntil([&] {
        const int now = chart->GetCursorSample();
        if (now != last) {
            ++seen;
            last = now;
        }
        return seen >= moves;
    });
}

double ChartProp(CChart2dView* view, int id) { return GetChartDouble(view->GetChart().m_hChart, id); }

// A new document holding the fixture and a copy of the shared run, to be closed or changed by a test.
// (Opening the fixture's file again would only activate the shared document.)
CCorvaneDoc* OpenCopyOfRun(const CCorvaneDoc& source)
{
    PostCommand(ID_FILE_NEW);
    CCorvaneDoc* doc = ActiveDocument();
    if (!doc || doc == &source || !doc->ReadFile(FixturePath(kFixture).c_str()))
        return nullptr;
    doc->AfterLoad();
    const CResults& from = source.m_Results;
    CResults& to = doc->m_Results;
    if (!to.Allocate(from.GetCapacity()))
        return nullptr;
    for (int i = 0; i <= from.count; ++i) {
        to.GetPositions()[i] = from.GetPositions()[i];
        to.GetAngles()[i] = from.GetAngles()[i];
        for (int id = 1; id <= RESULTS_NUM_CHANNELS; ++id)
            to.GetChannel(id)[i] = from.GetChannel(id)[i];
    }
    to.count = from.count;
    to.LapSummary = from.LapSummary;
    doc->NotifyViews();
    harness::PumpUntilIdle();
    return doc;
}

}  // namespace

// Leaves the program with the documents and windows it had before the suite.
class ResultViews : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        for (CWnd* wnd :
             {static_cast<CWnd*>(CTimeSlipWnd::GetInstance()), static_cast<CWnd*>(CDataWnd::GetInstance())}) {
            if (wnd)
                wnd->DestroyWindow();
        }
        if (g_Doc && CCorvaneDoc::IsOpenDocument(g_Doc))
            CloseDocument(g_Doc);
        g_Doc = nullptr;
        harness::PumpUntilIdle();
    }
};

TEST_F(ResultViews, ARunPutsBothChartsAndTheTrackViewAtTheStartOfTheNewResults)
{
    CCorvaneDoc* doc = dynamic_cast<CCorvaneDoc*>(AfxGetApp()->OpenDocumentFile(FixturePath(kFixture).c_str()));
    ASSERT_NE(nullptr, doc);
    harness::PumpUntilIdle();
    ASSERT_NE(nullptr, doc->m_pChartView1);
    ASSERT_NE(nullptr, doc->m_pChartView2);
    ASSERT_NE(nullptr, doc->m_pTrackView);
    EXPECT_EQ(&doc->m_pChartView2->GetSampleCursor(), doc->m_pTrackView->GetCursor())
        << "the track view moves the right chart's cursor";
    // A window left from before: the run shows all samples again.
    doc->m_pChartView2->SetZoom(0.5f);
    doc->m_pChartView1->SetZoom(0.25f);

    PostCommand(ID_SIM_RUN);
    const std::string noSamples = WaitForRunSamples(doc);
    ASSERT_TRUE(noSamples.empty()) << noSamples;
    g_Doc = doc;
    const int n = doc->GetSampleCount();
    for (CChart2dView* chart : {doc->m_pChartView1, doc->m_pChartView2}) {
        EXPECT_EQ(0, chart->GetCursorSample());
        EXPECT_FLOAT_EQ(1.0f, chart->GetZoom());
        EXPECT_EQ(0, chart->GetSampleWindow().first);
        EXPECT_EQ(n, chart->GetSampleWindow().last);
    }
    int low = -1, high = -1;
    doc->m_pTrackView->GetPositionBar().GetScrollRange(&low, &high);
    EXPECT_EQ(0, low);
    EXPECT_EQ(n, high) << "the replay covers the new samples";
    EXPECT_EQ(0, doc->m_pTrackView->GetCursorSample());
}

TEST_F(ResultViews, TheChartToolbarZoomsTheRightChartAndOpensItsProperties)
{
    CCorvaneDoc* doc = RunDocument();
    ASSERT_NE(nullptr, doc) << "needs the first test's run";
    CChart2dView* left = doc->m_pChartView1;
    CChart2dView* right = doc->m_pChartView2;
    // The picture a user sees after a run: both charts, the right one over the track view.
    ActiveChild()->GetLeftTabs()->ActivateTab(1);
    harness::PumpUntilIdle();
    EXPECT_TRUE(ActiveChild()->IsViewShown(left));
    harness::SaveScreenshot(MainFrame()->m_hWnd, "program_charts_and_track_after_run");
    ActiveChild()->GetLeftTabs()->ActivateTab(0);
    harness::PumpUntilIdle();

    const struct {
        UINT command;
        float zoom;
    } steps[] = {
        {ID_CHART_ZOOM_IN, 0.95f}, {ID_CHART_ZOOM_IN, 0.90f}, {ID_CHART_ZOOM_OUT, 0.95f},
        {ID_CHART_ZOOM_IN, 0.90f}, {ID_CHART_SHOW_ALL, 1.0f},
    };
    for (const auto& step : steps) {
        PostCommand(step.command);
        EXPECT_NEAR(step.zoom, right->GetZoom(), 1e-5) << "command " << step.command;
        EXPECT_FLOAT_EQ(1.0f, left->GetZoom()) << "the left chart keeps its zoom";
    }

    harness::WhenModal([](HWND sheet) { harness::ClickButton(sheet, IDCANCEL); }, "2D Chart Properties");
    PostCommand(ID_CHART_PROPERTIES);
    EXPECT_TRUE(harness::ModalActionsDone()) << "the properties sheet of the right chart";
}

TEST_F(ResultViews, ThePropertiesSheetPagesKeepEveryControlInsideItsGroupAndInSight)
{
    CCorvaneDoc* doc = RunDocument();
    ASSERT_NE(nullptr, doc) << "needs the first test's run";
    // The toolbar's command edits the right chart. With several documents every Graph Data control is
    // enabled; with a Y2 type and ranges every axis row shows all its fields.
    CChart2dView* right = doc->m_pChartView2;
    const int multi = right->GetMultiDocument();
    CChartAxis oldX, oldY, oldY2;
    right->GetAxes(&oldX, &oldY, &oldY2);
    right->SetMultiDocument(1);
    CChartAxis x, y, y2;
    x.Set(2, 3);
    y.Set(9, 2);
    y2.Set(4, 1);
    right->SetAxes(x, y, y2);
    ASSERT_TRUE(IsCommandEnabled(ID_CHART_PROPERTIES));
    std::vector<std::string> faults[3];
    harness::WhenModal(
        [&faults](HWND sheet) {
            for (int page = 0; page < 3; ++page) {
                ::SendMessage(sheet, PSM_SETCURSEL, page, 0);
                harness::PumpUntilIdle();
                faults[page] =
                    harness::FindLayoutFaults(reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)));
                if (page == 0)
                    harness::SaveScreenshot(sheet, "chart_properties_graph_data");
            }
            harness::ClickButton(sheet, IDCANCEL);
        },
        "2D Chart Properties");
    PostCommand(ID_CHART_PROPERTIES);
    ASSERT_TRUE(harness::ModalActionsDone());
    right->SetMultiDocument(multi);
    right->SetAxes(oldX, oldY, oldY2);
    const char* const names[] = {"Graph Data", "Axis Properties", "Data Zones"};
    for (int page = 0; page < 3; ++page)
        for (const std::string& fault : faults[page])
            ADD_FAILURE() << names[page] << ": " << fault;
}

TEST_F(ResultViews, TheTrackAndGGToolbarsActOnTheTrackView)
{
    CCorvaneDoc* doc = RunDocument();
    ASSERT_NE(nullptr, doc) << "needs the first test's run";
    CTrackView* view = doc->m_pTrackView;
    // The scale is feet per pixel: zooming in makes it smaller.
    PostCommand(ID_TRACK_ZOOM_FULL);
    const float full = view->GetScale();
    PostCommand(ID_TRACK_ZOOM_IN);
    EXPECT_LT(view->GetScale(), full);
    PostCommand(ID_TRACK_ZOOM_OUT);
    PostCommand(ID_TRACK_ZOOM_OUT);
    EXPECT_GT(view->GetScale(), full);
    PostCommand(ID_TRACK_ZOOM_FULL);
    EXPECT_FLOAT_EQ(full, view->GetScale());

    const float gg = doc->m_GGScale;
    PostCommand(ID_GG_ZOOM_IN);
    EXPECT_LT(doc->m_GGScale, gg);
    PostCommand(ID_GG_ZOOM_OUT);
    EXPECT_FLOAT_EQ(gg, doc->m_GGScale);
    PostCommand(ID_GG_BEST_FIT);
    EXPECT_GT(doc->m_GGScale, 0.0f);
    for (UINT nID : {static_cast<UINT>(ID_GG_TRACE_PLOT), static_cast<UINT>(ID_GG_SHOW_GRID)}) {
        const BOOL before = nID == ID_GG_TRACE_PLOT ? view->IsTracePlot() : view->IsShowGrid();
        PostCommand(nID);
        EXPECT_NE(before, nID == ID_GG_TRACE_PLOT ? view->IsTracePlot() : view->IsShowGrid()) << nID;
        PostCommand(nID);
    }
}

TEST_F(ResultViews, TheToolsCommandsOpenOneTimeSlipAndOneDataDisplay)
{
    CCorvaneDoc* doc = RunDocument();
    ASSERT_NE(nullptr, doc) << "needs the first test's run";
    ASSERT_EQ(nullptr, CTimeSlipWnd::GetInstance());
    ASSERT_EQ(nullptr, CDataWnd::GetInstance());
    PostCommand(ID_TOOLS_TIME_SLIP);
    PostCommand(ID_TOOLS_DATA_WINDOW);
    CTimeSlipWnd* slip = CTimeSlipWnd::GetInstance();
    CDataWnd* data = CDataWnd::GetInstance();
    ASSERT_NE(nullptr, slip);
    ASSERT_NE(nullptr, data);
    EXPECT_TRUE(slip->IsWindowVisible());
    EXPECT_TRUE(data->IsWindowVisible());
    PostCommand(ID_TOOLS_TIME_SLIP);
    PostCommand(ID_TOOLS_DATA_WINDOW);
    EXPECT_EQ(slip, CTimeSlipWnd::GetInstance()) << "a second command opens no second window";
    EXPECT_EQ(data, CDataWnd::GetInstance());
    // Both stay open for the replay below.
}

TEST_F(ResultViews, TheReplayMovesTheChartCursorAndTheDataDisplayAndStopsWhenAsked)
{
    CCorvaneDoc* doc = RunDocument();
    ASSERT_NE(nullptr, doc) << "needs the first test's run";
    CTrackView* view = doc->m_pTrackView;
    CChart2dView* chart = doc->m_pChartView2;
    CDataWnd* data = CDataWnd::GetInstance();
    ASSERT_NE(nullptr, data) << "opened by the previous test";
    for (int round = 0; round < 3; ++round) {
        const int from = chart->GetCursorSample();
        ClickPlay(view);
        ASSERT_TRUE(view->IsPlaying());
        ASSERT_TRUE(WaitForChartAdvances(chart, 3)) << "round " << round;
        if (round == 0)
            harness::SaveScreenshot(MainFrame()->m_hWnd, "program_track_view_mid_replay");
        doc->StopReplay();
        EXPECT_FALSE(view->IsPlaying()) << "the document's stop reaches the view";
        EXPECT_NE(from, chart->GetCursorSample());
        EXPECT_EQ(chart->GetCursorSample(), view->GetCursorSample()) << "one cursor for both views";
        const int stopped = chart->GetCursorSample();
        harness::PumpUntilIdle();
        EXPECT_EQ(stopped, chart->GetCursorSample()) << "nothing moves the cursor after the stop";
        // The Data Display takes a sample whenever it has painted the one before.
        EXPECT_GT(data->m_Sample, from) << "the Data Display follows the replay";
        EXPECT_LE(data->m_Sample, stopped);
    }
    if (harness::ScreenshotsEnabled()) {
        // Both windows open at the same place: the Data Display moves aside for the picture.
        CRect slip;
        CTimeSlipWnd::GetInstance()->GetWindowRect(&slip);
        data->SetWindowPos(nullptr, slip.right + 8, slip.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        harness::PumpUntilIdle();
        harness::SaveScreenshot(MainFrame()->m_hWnd, "program_time_slip_and_data_display");
    }

    // The chart's own cursor keys and clicks show in the track view too.
    const int before = chart->GetCursorSample();
    chart->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(before + 1, view->GetCursorSample());
    const CHT_CHART h = chart->GetChart().m_hChart;
    const int x = GetChartInt(h, cht::kPropPlotLeft) + GetChartInt(h, cht::kPropPlotWidth) / 3;
    const int y = GetChartInt(h, cht::kPropPlotTop) + GetChartInt(h, cht::kPropPlotHeight) / 2;
    ChtMapResult mapped = {};
    ASSERT_TRUE(ChtMap(h, 1, x, y, &mapped));
    const int expected =
        FindChartSample(doc->m_Results.GetChannel(CHANNEL_DISTANCE), doc->GetSampleCount(), mapped.m_X);
    ASSERT_NE(-1, expected);
    chart->GetChart().PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    chart->GetChart().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    harness::PumpUntilIdle();
    EXPECT_EQ(expected, chart->GetCursorSample());
    EXPECT_EQ(expected, view->GetCursorSample());
    EXPECT_DOUBLE_EQ(mapped.m_X, ChartProp(chart, cht::kPropXMarker));
    EXPECT_EQ(expected, data->m_Sample) << "the Data Display shows the sample clicked";

    for (CWnd* wnd : {static_cast<CWnd*>(CTimeSlipWnd::GetInstance()), static_cast<CWnd*>(data)}) {
        if (wnd)
            wnd->DestroyWindow();
    }
    harness::PumpUntilIdle();
}

TEST_F(ResultViews, TheDataDisplayOpensBesideTheTimeSlipAtTheCursorWithEveryColumnInside)
{
    CCorvaneDoc* doc = RunDocument();
    ASSERT_NE(nullptr, doc) << "needs the first test's run";
    ASSERT_EQ(nullptr, CDataWnd::GetInstance());
    CTrackView* view = doc->m_pTrackView;
    // The user drags the track view's position bar somewhere into the lap, then opens both windows.
    const int sample = doc->GetSampleCount() / 3;
    HWND bar = view->GetPositionBar().m_hWnd;
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, sample), reinterpret_cast<LPARAM>(bar));
    ASSERT_EQ(sample, view->GetCursorSample());
    PostEnabledCommand(ID_TOOLS_TIME_SLIP);
    PostEnabledCommand(ID_TOOLS_DATA_WINDOW);
    CDataWnd* data = CDataWnd::GetInstance();
    CTimeSlipWnd* slip = CTimeSlipWnd::GetInstance();
    ASSERT_NE(nullptr, data);
    ASSERT_NE(nullptr, slip);
    harness::PumpUntilIdle();
    EXPECT_EQ(sample, data->m_Sample) << "the first paint shows the cursor's sample";

    CRect dataRect, slipRect, overlap;
    data->GetWindowRect(&dataRect);
    slip->GetWindowRect(&slipRect);
    EXPECT_FALSE(overlap.IntersectRect(&dataRect, &slipRect)) << "the Data Display opens beside the Time Slip";
    const CDataDisplayLayout layout = data->GetLayout();
    CRect client;
    data->GetClientRect(&client);
    EXPECT_GE(client.Width(), layout.width) << "the right column and the gauges inside the window";
    EXPECT_GE(client.Height(), layout.height) << "the last wheel row inside the window";
    harness::SaveScreenshot(MainFrame()->m_hWnd, "program_data_display_beside_time_slip");

    for (CWnd* wnd : {static_cast<CWnd*>(slip), static_cast<CWnd*>(data)})
        wnd->DestroyWindow();
    harness::PumpUntilIdle();
}

TEST_F(ResultViews, TheSegmentTableHoldsTheLapOfAOneSegmentTrack)
{
    CCorvaneDoc* doc = RunDocument();
    ASSERT_NE(nullptr, doc) << "needs the first test's run";
    ASSERT_EQ(1, doc->m_Track.m_NumSegments) << "the built-in tracks have one segment";
    ActiveChild()->GetLeftTabs()->ActivateTab(2);
    harness::PumpUntilIdle();
    const CTableText performance = MakePerformanceText(*doc);
    const CTableText segments = MakeSegmentText(*doc);
    // Row 2 is segment 1: the whole lap, entered and left at the start line.
    EXPECT_STREQ(performance.GetText(1, 1), segments.GetText(2, 1)) << "the segment's time is the lap time";
    for (int col = 2; col <= 4; ++col)
        EXPECT_GT(std::atof(segments.GetText(2, col)), 10.0) << "speed column " << col;
    for (int col = 5; col <= 6; ++col)
        EXPECT_GT(std::atoi(segments.GetText(2, col)), 1000) << "rpm column " << col;
    EXPECT_STREQ(" ", segments.GetText(3, 1)) << "no second segment";
    harness::SaveScreenshot(MainFrame()->m_hWnd, "program_segment_table_after_run");
    ActiveChild()->GetLeftTabs()->ActivateTab(0);
    harness::PumpUntilIdle();
}

TEST_F(ResultViews, ClosingADocumentDuringItsReplayEndsTheReplayWorker)
{
    CCorvaneDoc* source = RunDocument();
    ASSERT_NE(nullptr, source) << "needs the first test's run";
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenCopyOfRun(*source);
    ASSERT_NE(nullptr, doc);
    CTrackView* view = doc->m_pTrackView;
    ClickPlay(view);
    ASSERT_TRUE(view->IsPlaying());
    ASSERT_TRUE(WaitForChartAdvances(doc->m_pChartView2, 2));
    HANDLE worker = NULL;
    ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), view->GetReplay().GetThread()->m_hThread,
                                  ::GetCurrentProcess(), &worker, SYNCHRONIZE, FALSE, 0));
    CloseDocument(doc);
    EXPECT_FALSE(CCorvaneDoc::IsOpenDocument(doc));
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(worker, harness::kWaitMs)) << "the worker ended with its view";
    ::CloseHandle(worker);
    harness::PumpUntilIdle();
    EXPECT_EQ(source, ActiveDocument()) << "the run's document is active again";
}

// Results Setup's OK saves Corvane.ini in the start-up folder, which every later File New reads: the file is
// put back as it was when the test ends, or removed when there was none.
class StartupIniScope {
public:
    StartupIniScope()
        : m_Path(static_cast<LPCSTR>(CCorvaneDoc::GetStartupDirectory() + "\\Corvane.ini")),
          m_Existed(::GetFileAttributesA(m_Path.c_str()) != INVALID_FILE_ATTRIBUTES),
          m_Bytes(m_Existed ? ReadBytes(m_Path) : std::string())
    {
    }
    ~StartupIniScope()
    {
        if (m_Existed)
            WriteBytes(m_Path, m_Bytes);
        else
            std::remove(m_Path.c_str());
    }
    StartupIniScope(const StartupIniScope&) = delete;
    StartupIniScope& operator=(const StartupIniScope&) = delete;

private:
    std::string m_Path;
    bool m_Existed;
    std::string m_Bytes;
};

TEST_F(ResultViews, TheRunOptionsSetTheRightChartsQuickCursorRepaint)
{
    CCorvaneDoc* doc = RunDocument();
    ASSERT_NE(nullptr, doc) << "needs the first test's run";
    StartupIniScope ini;
    for (int round = 0; round < 2; ++round) {
        const int fast = doc->m_FastGraphUpdate;
        ASSERT_TRUE(SwitchQuickRepaintInResultsSetup());
        ASSERT_NE(fast, doc->m_FastGraphUpdate);
        const int fullRedraw = GetChartInt(doc->m_pChartView2->GetChart().m_hChart, cht::kPropFullRedraw);
        EXPECT_EQ(doc->m_FastGraphUpdate ? 0 : 1, fullRedraw) << "round " << round;
    }
}

TEST_F(ResultViews, EditTrackOpensTheEditorAndOnlyOkChangesTheDocument)
{
    CCorvaneDoc* source = RunDocument();
    ASSERT_NE(nullptr, source) << "needs the first test's run";
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenCopyOfRun(*source);
    ASSERT_NE(nullptr, doc);
    const int points = doc->m_Track.m_NumPoints;
    const float x = doc->m_Track.m_Points[1].x;
    const CString trackType = doc->m_TrackType.GetText();
    doc->SetModifiedFlag(FALSE);
    doc->m_pTrackView->OnZoomIn();

    // Cancel, after the editor's own track setup (cancelled too): nothing changes, and the track view
    // shows the whole track.
    harness::WhenModal([](HWND editor) { ::PostMessage(editor, WM_COMMAND, ID_TE_TRACK_SETUP, 0); }, "Track Editor");
    harness::WhenModal([](HWND setup) { harness::ClickButton(setup, IDCANCEL); }, "Track Setup");
    harness::WhenModal([](HWND editor) { harness::ClickButton(editor, IDCANCEL); }, "Track Editor");
    PostCommand(ID_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(points, doc->m_Track.m_NumPoints);
    EXPECT_EQ(x, doc->m_Track.m_Points[1].x);
    EXPECT_STREQ(trackType, doc->m_TrackType.GetText());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FLOAT_EQ(doc->m_pTrackView->GetFullScale(), doc->m_pTrackView->GetScale());

    // OK from the sheet's "Editor" button: the track is the custom one and the document modified.
    harness::WhenModal([](HWND editor) { harness::ClickButton(editor, IDOK); }, "Track Editor");
    PostCommand(IDC_SHEET_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone());
    const ComponentPreset* custom = FindComponentPreset(PRESET_TRACK_CUSTOM);
    ASSERT_NE(nullptr, custom);
    EXPECT_EQ(custom->index, doc->m_TrackType.GetIndex());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(points, doc->m_Track.m_NumPoints);

    // The Tracks menu's "CUSTOM" row: the same editor; OK drops the run, which no longer fits the track.
    ASSERT_GT(doc->GetSampleCount(), 0);
    harness::WhenModal([](HWND editor) { harness::ClickButton(editor, IDOK); }, "Track Editor");
    PostCommand(PRESET_TRACK_CUSTOM);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(0, doc->GetSampleCount());
    EXPECT_EQ(0, doc->m_pChartView2->GetCursorSample());
    EXPECT_EQ(custom->index, doc->m_TrackType.GetIndex());
}
