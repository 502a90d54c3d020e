// The 2D chart view as a document's view in a worksheet of the main frame, on real runs of a fixture
// document: registration, the data and limits of a run, overlays, the cursor by keys and clicks mapped
// through the chart, the menu commands, the shared Y scale, printing, image export and the settings
// that travel with the document file.
#include "AppColors.h"
#include "Chart2dPropSheet_win.h"
#include "Chart2dView_win.h"
#include "ChartDialogIds.h"
#include "ChartPropsRules.h"
#include "ChartValues.h"
#include "CorvaneDoc.h"
#include "DocumentRun.h"
#include "shell/MessageCatalogue.h"
#include "ResultSample.h"
#include "app/ColorSchemeScope.h"
#include "app/MainFrameDocuments.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The fixture paths are relative to the source tree and are resolved with harness::SourcePath in
// Open. The second fixture's track length differs from the first.
const char kIndyFixture[] = "tests/fixtures/champcar_indianapolis.cvn";
const char kMonacoFixture[] = "tests/fixtures/formula1_monaco.cvn";

// A print-dialog callback that always fails, passed to SaveImage so that the export runs as though
// no printer can be obtained.
BOOL WINAPI NoPrinter(LPPRINTDLGA) { return FALSE; }

// Each test gets a main frame of 1000 by 760 whose document template uses CChart2dView as its view
// class.
class ChartViewTest : public ::testing::Test {
protected:
    // Declared before docs, so the frame and documents are destroyed while the scheme scope is
    // still alive.
    ColorSchemeScope scheme;
    std::unique_ptr<MainFrameDocuments<>> docs;

    void SetUp() override
    {
        // High colour and scheme 0 are set before the frame is built, so the view paints with a
        // known scheme.
        CAppColors::SetHighColor();
        CAppColors::SetScheme(0);
        docs = std::make_unique<MainFrameDocuments<>>(RUNTIME_CLASS(CChart2dView), 1000, 760);
        ASSERT_NE(nullptr, docs->GetFrame());
    }

    void TearDown() override { docs.reset(); }

    CCorvaneDoc* Open(const char* fixture)
    {
        // OpenDocumentFile returns null on failure. The pump lets the view's initial update and
        // layout messages run before the caller uses the document.
        CDocument* pDoc = docs->GetTemplate()->OpenDocumentFile(harness::SourcePath(fixture).c_str());
        harness::PumpUntilIdle();
        return static_cast<CCorvaneDoc*>(pDoc);
    }

    // A fixture opened in its own sheet and run to the end of its lap, the views told of the results.
    CCorvaneDoc* OpenAndRun(const char* fixture, float extraWeight = 0.0f)
    {
        CCorvaneDoc* pDoc = Open(fixture);
        if (!pDoc)
            return nullptr;
        // The extra weight changes the vehicle, so that an overlaid run of the same fixture
        // differs from the first one.
        if (extraWeight != 0.0f)
            pDoc->m_Vehicle.m_Weight.SetValue(pDoc->m_Vehicle.m_Weight.GetValue() + extraWeight);
        ErrorCode code = 0;
        int status = 0;
        // The error code is streamed into the failure message so that a failed run shows why it
        // failed.
        EXPECT_TRUE(RunDocumentHeadless(*pDoc, &code, &status)) << code;
        // The views are told of the new results first. The cursor, scroll and zoom are then reset
        // so that each test starts at sample 0 with the whole run shown.
        pDoc->UpdateAllViews(NULL);
        ViewOf(pDoc)->SetCursorSample(0);
        ViewOf(pDoc)->ScrollTo(0);
        ViewOf(pDoc)->SetZoom(1.0f);
        harness::PumpUntilIdle();
        return pDoc;
    }

    // Returns the document's first CChart2dView.
    static CChart2dView* ViewOf(CDocument* pDoc) { return MainFrameDocuments<>::FirstView<CChart2dView>(pDoc); }

    // Maximised and painted, so that the chart has laid itself out.
    static void Show(CChart2dView* view)
    {
        // Maximising gives the chart a real size, and the forced redraw makes it lay out its axes
        // before tests read them.
        view->GetParentFrame()->ShowWindow(SW_SHOWMAXIMIZED);
        harness::PumpUntilIdle();
        Redraw(view);
    }

    static void Redraw(CChart2dView* view)
    {
        // RDW_UPDATENOW paints at once, and RDW_ALLCHILDREN reaches the chart control that is a
        // child of the view.
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        harness::PumpUntilIdle();
    }

    // Reads a double property directly from the handle of the view's chart window.
    static double Prop(CChart2dView* view, int32_t id) { return GetChartDouble(view->GetChart().m_hChart, id); }

    // The distance channel supplies the X value of each sample.
    static const float* Distance(CCorvaneDoc* pDoc) { return pDoc->GetResults()->GetChannel(CHANNEL_DISTANCE); }

    static void Command(CWnd* view, UINT id)
    {
        // SendMessage runs the handler immediately; the pump then processes whatever that handler
        // posted.
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        harness::PumpUntilIdle();
    }
};

}  // namespace

TEST_F(ChartViewTest, RegistersAsTheFirstThenTheSecondChartViewWithTheirAxes)
{
    // An empty new document is enough to check registration; no run is needed.
    CCorvaneDoc* pDoc = docs->OpenDocument();
    ASSERT_NE(nullptr, pDoc);
    CChart2dView* first = ViewOf(pDoc);
    // The first view registers as the document's first chart view, in multi-document mode with X
    // 2, Y 9 and Y2 4.
    EXPECT_EQ(first, pDoc->m_pChartView1);
    EXPECT_TRUE(first->IsChartView1());
    CChartAxis x, y, y2;
    first->GetAxes(&x, &y, &y2);
    EXPECT_EQ(1, first->GetMultiDocument());
    EXPECT_EQ(2, x.m_DataType);
    EXPECT_EQ(9, y.m_DataType);
    EXPECT_EQ(4, y2.m_DataType);

    CWnd* pane = first->GetParent();
    // The second view is created in the same parent with the next pane id.
    CChart2dView* second = CreateChartView(pane, pDoc, AFX_IDW_PANE_FIRST + 1);
    ASSERT_NE(nullptr, second);
    // WM_INITIALUPDATE is sent here explicitly, so that the view registers as the second chart
    // view before its axes are read.
    second->SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(second, pDoc->m_pChartView2);
    second->GetAxes(&x, &y, &y2);
    EXPECT_EQ(0, second->GetMultiDocument());
    EXPECT_EQ(3, y.m_DataType);
    EXPECT_EQ(69, y2.m_DataType);
    EXPECT_EQ(0, x.m_RangeMode);

    // A third view matches neither slot and keeps the axes set by its constructor.
    CChart2dView* third = CreateChartView(pane, pDoc, AFX_IDW_PANE_FIRST + 2);
    ASSERT_NE(nullptr, third);
    EXPECT_FALSE(third->IsChartView1());
    EXPECT_FALSE(third->IsChartView2());
    third->GetAxes(&x, &y, &y2);
    EXPECT_EQ(1, x.m_DataType);  // the constructor's Time, Hi-Range
    EXPECT_EQ(3, x.m_RangeMode);
}

TEST_F(ChartViewTest, ADocumentWithoutResultsDrawsAnEmptyChartFromOneToOne)
{
    CCorvaneDoc* pDoc = docs->OpenDocument();
    CChart2dView* view = ViewOf(pDoc);
    Show(view);
    // Without results there are no points, and the X minimum and maximum both fall back to 1.
    EXPECT_EQ(0, ChtDataGetNPoints(view->GetYData(), 0));
    EXPECT_DOUBLE_EQ(1.0, Prop(view, cht::kPropXMin));
    EXPECT_DOUBLE_EQ(1.0, Prop(view, cht::kPropXMax));
    // The first window (0..100) is kept inside a document without samples.
    EXPECT_EQ(0, view->GetSampleWindow().last);
}

TEST_F(ChartViewTest, ARunIsPlottedOverDistanceAcrossEverySample)
{
    CCorvaneDoc* pDoc = OpenAndRun(kIndyFixture);
    ASSERT_NE(nullptr, pDoc);
    CChart2dView* view = ViewOf(pDoc);
    Show(view);
    const int n = pDoc->GetSampleCount();
    ASSERT_GT(n, 100);
    EXPECT_EQ(n, ChtDataGetNPoints(view->GetYData(), 0));
    // With n samples there are n points, so the last point index is n - 1.
    EXPECT_EQ(n - 1, ChtDataGetLastPoint(view->GetYData(), 0));
    EXPECT_DOUBLE_EQ(Distance(pDoc)[0], Prop(view, cht::kPropXMin));
    // The X maximum is distance[n], the value one past the last plotted sample.
    EXPECT_DOUBLE_EQ(Distance(pDoc)[n], Prop(view, cht::kPropXMax));
    double y = 0.0;
    ChtDataGetYElementIndirect(view->GetY2Data(), 0, n / 2, &y);
    // Y2 set 0 carries the longitudinal acceleration channel. The comparison is done in float
    // because the results store floats.
    EXPECT_FLOAT_EQ(pDoc->GetResults()->GetChannel(CHANNEL_LONG_ACC)[n / 2], static_cast<float>(y));
    EXPECT_EQ(CHT_DISPLAY_SHOWN, ChtDataGetDisplay(view->GetY2Data(), 0));
}

TEST_F(ChartViewTest, KeysMoveTheCursorAndScrollWithoutReadingTheResultsAgain)
{
    CCorvaneDoc* pDoc = OpenAndRun(kIndyFixture);
    ASSERT_NE(nullptr, pDoc);
    CChart2dView* view = ViewOf(pDoc);
    Show(view);
    const int n = pDoc->GetSampleCount();
    // Zoom 0.25 gives the window {0, 0.25 * n} truncated; for n = 1000 that is {0, 250}.
    view->SetZoom(0.25f);
    const SampleWindow window = view->GetSampleWindow();
    EXPECT_EQ((SampleWindow{0, static_cast<int>(0.25f * n)}), window);
    // The data handle is captured so that the test can show later that no key rebuilt the data.
    const CHT_DATA data = view->GetYData();
    // The view gets keyboard focus, as it would for a real key press.
    view->SetFocus();
    for (int k = 0; k < 3; ++k)
        view->PostMessage(WM_KEYDOWN, VK_RIGHT, 0);
    harness::PumpUntilIdle();
    EXPECT_EQ(3, view->GetCursorSample());
    EXPECT_DOUBLE_EQ(Distance(pDoc)[3], Prop(view, cht::kPropXMarker));

    // Past the window's end the window follows the cursor by one sample.
    view->SetCursorSample(window.last);
    // From window.last, one right arrow moves the cursor to last + 1 and shifts both ends of the
    // window by one.
    view->PostMessage(WM_KEYDOWN, VK_RIGHT, 0);
    harness::PumpUntilIdle();
    EXPECT_EQ(window.last + 1, view->GetCursorSample());
    EXPECT_EQ((SampleWindow{window.first + 1, window.last + 1}), view->GetSampleWindow());
    // The X minimum is read only after a redraw, because the chart takes the new window when it
    // paints.
    Redraw(view);
    EXPECT_DOUBLE_EQ(Distance(pDoc)[window.first + 1], Prop(view, cht::kPropXMin));
    // No key rebuilt the data.
    EXPECT_EQ(data, view->GetYData());

    // A left arrow at sample 0 leaves the cursor at 0.
    view->SetCursorSample(0);
    view->PostMessage(WM_KEYDOWN, VK_LEFT, 0);
    harness::PumpUntilIdle();
    EXPECT_EQ(0, view->GetCursorSample());
}

TEST_F(ChartViewTest, AClickOnTheChartPutsTheCursorOnTheSampleUnderThePointer)
{
    CCorvaneDoc* pDoc = OpenAndRun(kIndyFixture);
    ASSERT_NE(nullptr, pDoc);
    CChart2dView* view = ViewOf(pDoc);
    Show(view);
    const int n = pDoc->GetSampleCount();
    const float* distance = Distance(pDoc);
    const CHT_CHART chart = view->GetChart().m_hChart;
    // The target is a third of the way through the run. Its X is the midpoint between samples
    // target and target + 1, and its Y is the middle of the Y range.
    const int target = n / 3;
    const double yMid = (Prop(view, cht::kPropYMin) + Prop(view, cht::kPropYMax)) / 2.0;
    ChtUnmapResult pixel = {};
    // ChtUnmap converts those chart values into a pixel on the chart window.
    ASSERT_TRUE(ChtUnmap(chart, 1, (distance[target] + distance[target + 1]) / 2.0, yMid, &pixel));
    ASSERT_NE(-1, pixel.m_PixelX);

    const LPARAM at = MAKELPARAM(pixel.m_PixelX, pixel.m_PixelY);
    // The button messages go to the chart window rather than the view, so the click passes through
    // the chart's own handling.
    view->GetChart().PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view->GetChart().PostMessage(WM_LBUTTONUP, 0, at);
    harness::PumpUntilIdle();

    ChtMapResult mapped = {};
    // Mapping the same pixel back gives the chart's X at the click. The marker must show that
    // value, and it must lie in [distance[cursor], distance[cursor + 1]).
    ASSERT_TRUE(ChtMap(chart, 1, pixel.m_PixelX, pixel.m_PixelY, &mapped));
    const int cursor = view->GetCursorSample();
    EXPECT_NEAR(target, cursor, 2);  // a pixel spans several samples
    // The marker and the results agree on the sample shown.
    EXPECT_DOUBLE_EQ(mapped.m_X, Prop(view, cht::kPropXMarker));
    EXPECT_LE(distance[cursor], mapped.m_X);
    EXPECT_LT(mapped.m_X, distance[cursor + 1]);

    // A click outside the plotting area leaves the cursor and hides the marker.
    view->GetChart().PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
    view->GetChart().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
    harness::PumpUntilIdle();
    EXPECT_EQ(cursor, view->GetCursorSample());
    EXPECT_EQ(CHT_NO_VALUE, Prop(view, cht::kPropXMarker));
}

TEST_F(ChartViewTest, MenuCommandsChangeTheAxesAndTheZoomAndMarkTheDocument)
{
    CCorvaneDoc* pDoc = OpenAndRun(kIndyFixture);
    ASSERT_NE(nullptr, pDoc);
    CChart2dView* view = ViewOf(pDoc);
    const int n = pDoc->GetSampleCount();
    // The modified flag is cleared so that only a change of setting can set it again.
    pDoc->SetModifiedFlag(FALSE);

    // Zoom in goes to 0.95 and zoom out returns to 1.0; neither marks the document.
    Command(view, ID_CHART_MENU_ZOOM_IN);
    EXPECT_FLOAT_EQ(0.95f, view->GetZoom());
    EXPECT_FALSE(pDoc->IsModified());  // zooming is not a setting
    Command(view, ID_CHART_MENU_ZOOM_OUT);
    EXPECT_FLOAT_EQ(1.0f, view->GetZoom());

    // The X range item at index 1 sets range mode 1 and zoom 0.25, and that does mark the
    // document.
    Command(view, ID_CHART_XRANGE_FIRST + 1);  // X "Low-Range": a quarter of the samples
    EXPECT_FLOAT_EQ(0.25f, view->GetZoom());
    EXPECT_EQ((SampleWindow{0, static_cast<int>(0.25f * n)}), view->GetSampleWindow());
    CChartAxis x, y, y2;
    view->GetAxes(&x, &y, &y2);
    EXPECT_EQ(1, x.m_RangeMode);
    EXPECT_TRUE(pDoc->IsModified());

    // The settings block stores the X, Y and Y2 axes at indices 0, 1 and 2. Choosing no Y2 type
    // hides its set.
    Command(view, 32942);                  // Y1 "Speed"
    Command(view, ID_CHART_Y2DATA_FIRST);  // Y2 "(None)"
    view->GetAxes(&x, &y, &y2);
    EXPECT_EQ(5, y.m_DataType);
    EXPECT_EQ(0, y2.m_DataType);
    // The document file's block follows the view.
    EXPECT_EQ(5, pDoc->m_ChartSettings1.m_AxisType[1]);
    EXPECT_EQ(0, pDoc->m_ChartSettings1.m_AxisType[2]);
    EXPECT_EQ(1, pDoc->m_ChartSettings1.m_AxisMode[0]);
    EXPECT_EQ(CHT_DISPLAY_HIDDEN, ChtDataGetDisplay(view->GetY2Data(), 0));

    // Reset zoom returns to 1.0.
    Command(view, ID_CHART_MENU_RESET_ZOOM);
    EXPECT_FLOAT_EQ(1.0f, view->GetZoom());
}

TEST_F(ChartViewTest, ContextMenuMarksFollowTheAxesAndTheMode)
{
    CCorvaneDoc* pDoc = docs->OpenDocument();
    CChart2dView* view = ViewOf(pDoc);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CHART_CONTEXT_MENU));
    CMenu* popup = menu.GetSubMenu(0);
    // Submenu 1 is the Y1 data list and submenu 4 the X range list; the assertion on the first
    // item's id confirms the index.
    CMenu* y1Data = popup->GetSubMenu(1);
    CMenu* xRange = popup->GetSubMenu(4);
    ASSERT_NE(nullptr, y1Data);
    ASSERT_EQ(static_cast<UINT>(ID_CHART_XRANGE_FIRST), xRange->GetMenuItemID(0));
    // The lParam of WM_INITMENUPOPUP is the submenu's index, which the view uses to set the check
    // and grey states.
    view->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(y1Data->m_hMenu), 1);
    // Multi-document mode: the paired types are greyed; Body Yaw (type 9, "Yaw") is checked.
    EXPECT_TRUE(::GetMenuState(y1Data->m_hMenu, 33006, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(y1Data->m_hMenu, 32946, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(::GetMenuState(y1Data->m_hMenu, 32942, MF_BYCOMMAND) & MF_CHECKED);
    view->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(xRange->m_hMenu), 4);
    EXPECT_TRUE(::GetMenuState(xRange->m_hMenu, ID_CHART_XRANGE_FIRST, MF_BYCOMMAND) & MF_CHECKED);
    // After zoom 0.5, the first X range item is no longer checked.
    view->SetZoom(0.5f);
    view->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(xRange->m_hMenu), 4);
    EXPECT_FALSE(::GetMenuState(xRange->m_hMenu, ID_CHART_XRANGE_FIRST, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(ChartViewTest, AnotherDocumentIsOverlaidUntilItCloses)
{
    CCorvaneDoc* own = OpenAndRun(kIndyFixture);
    // The overlay is a second run of the same fixture with 400 added to the weight.
    CCorvaneDoc* other = OpenAndRun(kIndyFixture, 400.0f);
    ASSERT_TRUE(own && other);
    CChart2dView* view = ViewOf(own);
    // Slot 1 names the other document, and Refresh rebuilds the data with two sets. The overlay's
    // legend is the Y label, a dash, then the document title.
    CChartDataSet set;
    set.m_pDocument = other;
    set.m_DocumentId = other->m_DocumentId;
    set.m_Title = other->GetTitle();
    view->SetDataSet(1, set);
    view->Refresh();
    ASSERT_EQ(2, ChtDataGetNSets(view->GetYData()));
    EXPECT_EQ(std::string("Body Yaw (deg)-") + other->GetTitle().GetString(),
              std::string(view->GetDataSet(1).m_YLegend.GetString()));
    // The overlay's points stop at whichever run has fewer samples.
    const int shown = std::min(own->GetSampleCount(), other->GetSampleCount());
    EXPECT_EQ(shown - 1, ChtDataGetLastPoint(view->GetYData(), 1));

    // Once the other document closes, the next Refresh drops its set and slot 1 shows "(None)"
    // with no document.
    other->OnCloseDocument();
    harness::PumpUntilIdle();
    view->Refresh();
    EXPECT_EQ(1, ChtDataGetNSets(view->GetYData()));
    EXPECT_STREQ("(None)", view->GetDataSet(1).m_Title);
    EXPECT_EQ(nullptr, view->GetDataSet(1).m_pDocument);
}

TEST_F(ChartViewTest, YAxesOfTheSameUnitShareOneScale)
{
    CCorvaneDoc* pDoc = OpenAndRun(kIndyFixture);
    ASSERT_NE(nullptr, pDoc);
    CChart2dView* view = ViewOf(pDoc);
    Command(view, 32940);  // Y1 Lat. Acceleration; Y2 stays Lon. Acceleration
    Show(view);
    // Both axes are auto-ranged in the same unit, so they share one minimum and maximum. After Y2
    // becomes a speed, the maxima differ.
    EXPECT_DOUBLE_EQ(Prop(view, cht::kPropYMin), Prop(view, cht::kPropY2Min));
    EXPECT_DOUBLE_EQ(Prop(view, cht::kPropYMax), Prop(view, cht::kPropY2Max));
    Command(view, ID_CHART_Y2DATA_FIRST + 5);  // Y2 Speed (mph)
    Redraw(view);
    EXPECT_NE(Prop(view, cht::kPropYMax), Prop(view, cht::kPropY2Max));
}

TEST_F(ChartViewTest, TheChartFollowsTheViewNotTheOtherWayRound)
{
    CCorvaneDoc* pDoc = docs->OpenDocument();
    CChart2dView* view = ViewOf(pDoc);
    Show(view);
    CRect frameBefore, viewRect, chartRect;
    view->GetParent()->GetWindowRect(&frameBefore);
    view->GetClientRect(&viewRect);
    // The chart child is shrunk directly. After it repaints, it must have the view's client size
    // again, and the frame window must be unchanged.
    view->GetChart().SetWindowPos(nullptr, 0, 0, 120, 90, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    view->GetChart().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    harness::PumpUntilIdle();
    view->GetChart().GetClientRect(&chartRect);
    EXPECT_EQ(viewRect.Size(), chartRect.Size());
    CRect frameAfter;
    view->GetParent()->GetWindowRect(&frameAfter);
    EXPECT_EQ(frameBefore, frameAfter);
}

TEST_F(ChartViewTest, ExportWritesA600By550BitmapWithOrWithoutAPrinter)
{
    CCorvaneDoc* pDoc = OpenAndRun(kIndyFixture);
    ASSERT_NE(nullptr, pDoc);
    CChart2dView* view = ViewOf(pDoc);
    Show(view);
    const std::string path = std::string(testing::TempDir()) + "corvane_chart_export.bmp";
    // Any leftover file is removed first, so an old export cannot satisfy the checks.
    std::remove(path.c_str());
    // The failing print dialog checks that export still works without a printer, and the view
    // stays visible afterwards.
    ASSERT_TRUE(view->SaveImage(path.c_str(), NoPrinter));
    EXPECT_TRUE(view->IsWindowVisible());
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, f);
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    ASSERT_EQ(1u, std::fread(&file, sizeof file, 1, f));
    ASSERT_EQ(1u, std::fread(&info, sizeof info, 1, f));
    std::fclose(f);
    // bfType must hold the bitmap file signature. The height is compared as an absolute value
    // because a negative height marks top-down rows.
    EXPECT_EQ(0x4D42, file.bfType);
    EXPECT_EQ(600, info.biWidth);
    EXPECT_EQ(550, std::abs(info.biHeight));
    std::remove(path.c_str());
    // The system's own default printer, when there is one, serves as well.
    EXPECT_TRUE(view->SaveImage(path.c_str()));
    std::remove(path.c_str());
}

TEST_F(ChartViewTest, PrintingDrawsTheChartInBlackOnWhiteAndPutsTheScreenColoursBack)
{
    CCorvaneDoc* pDoc = OpenAndRun(kIndyFixture);
    ASSERT_NE(nullptr, pDoc);
    CChart2dView* view = ViewOf(pDoc);
    Show(view);
    // The screen background is saved so that it can be compared once printing is done.
    const int32_t background = GetChartInt(view->GetChart().m_hChart, cht::kPropBackColor);
    harness::MemoryCanvas page(900, 1200);
    // m_bPrinting is set on the memory canvas so that the view takes its printing path, and it is
    // cleared again afterwards.
    page.dc().m_bPrinting = TRUE;
    view->PrintChart(&page.dc());
    page.dc().m_bPrinting = FALSE;
    int black = 0;
    // Every other pixel of a 700 by 600 area is sampled; more than 50 black ones show that the
    // chart was drawn in black.
    for (int y = 0; y < 600; y += 2)
        for (int x = 0; x < 700; x += 2)
            black += page.Pixel(x, y) == RGB(0, 0, 0);
    EXPECT_GT(black, 50);
    // The background colour must be back to its screen value after printing.
    EXPECT_EQ(background, GetChartInt(view->GetChart().m_hChart, cht::kPropBackColor));
    EXPECT_TRUE(view->IsWindowVisible());
}

TEST_F(ChartViewTest, ChartSettingsTravelWithTheDocumentFile)
{
    CCorvaneDoc* pDoc = docs->OpenDocument();
    CChart2dView* view = ViewOf(pDoc);
    Command(view, 32942);                       // Y1 Speed
    // Mid-Range on Y1 with Speed must come back after reopening as range mode 2, from 0 to 300.
    Command(view, ID_CHART_Y1RANGE_FIRST + 2);  // Mid-Range
    const std::string path = std::string(testing::TempDir()) + "corvane_chart_settings.cvn";
    {
        // The recorder is scoped to the write, so any message box it raises cannot block the test.
        MessageBoxRecorder boxes;
        ASSERT_TRUE(pDoc->WriteFile(path.c_str(), FALSE));
    }
    CCorvaneDoc* reopened = static_cast<CCorvaneDoc*>(docs->GetTemplate()->OpenDocumentFile(path.c_str()));
    harness::PumpUntilIdle();
    ASSERT_NE(nullptr, reopened);
    CChartAxis x, y, y2;
    ViewOf(reopened)->GetAxes(&x, &y, &y2);
    EXPECT_EQ(5, y.m_DataType);
    EXPECT_EQ(2, y.m_RangeMode);
    EXPECT_EQ(0, y.m_Min);
    EXPECT_EQ(300, y.m_Max);
    std::remove(path.c_str());
}

// ---- the properties sheet, opened by the view's "&Properties..." command ----

namespace {

// CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand for the page to react
// as it would to a user's choice.
void SelectCombo(HWND page, int id, int index)
{
    ::SendDlgItemMessage(page, id, CB_SETCURSEL, index, 0);
    ::SendMessage(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, id)));
}

// Returns the window of the sheet's current page.
HWND ActivePage(HWND sheet) { return reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }

}  // namespace

TEST_F(ChartViewTest, PropertiesSheetAppliesDistanceZones)
{
    CCorvaneDoc* pDoc = docs->OpenDocument();
    CChart2dView* view = ViewOf(pDoc);
    pDoc->SetModifiedFlag(FALSE);
    // WhenModal registers an action to run when a modal window with this title appears. It must be
    // registered before the command, because the command blocks until the sheet closes.
    harness::WhenModal(
        [](HWND sheet) {
            ::SendMessage(sheet, PSM_SETCURSEL, 2, 0);
            SelectCombo(ActivePage(sheet), IDC_ZONES_TYPE, 2);  // "Distance (ft)"
            harness::ClickButton(sheet, IDOK);
        },
        "2D Chart Properties");
    Command(view, ID_CHART_MENU_PROPERTIES);
    // This confirms that the modal action actually ran.
    EXPECT_TRUE(harness::ModalActionsDone());
    CDataZoneSet zones;
    view->GetZoneSet(&zones);
    // Zone type 2 gives five zones, matched to the X axis (axis 0). The document is marked
    // modified and its settings block holds the zones, and no sheet remains current after it
    // closes.
    EXPECT_EQ(2, zones.m_ZoneType);
    EXPECT_EQ(5, zones.m_Count);
    EXPECT_TRUE(zones.m_Enabled);
    // Matched against the X axis (Distance) at the view's update.
    EXPECT_TRUE(zones.m_Compatible);
    EXPECT_EQ(0, zones.m_Axis);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(5, pDoc->m_ChartSettings1.m_ZoneSet.m_Count);
    EXPECT_EQ(nullptr, CChart2dPropSheet::GetCurrent());
}

TEST_F(ChartViewTest, PropertiesSheetRefusesOverlappingZones)
{
    CCorvaneDoc* pDoc = docs->OpenDocument();
    CChart2dView* view = ViewOf(pDoc);
    MessageBoxRecorder boxes;
    harness::WhenModal(
        [](HWND sheet) {
            // GetCurrent returns the open sheet, whose zone set is edited directly so that zone 1
            // starts at 50, inside zone 0.
            CChart2dPropSheet* current = CChart2dPropSheet::GetCurrent();
            ApplyZoneType(&current->m_ZonesPage.m_ZoneSet, 2);
            current->m_ZonesPage.m_ZoneSet.m_Zones[1].SetLower(50.0f);  // 0-60, then 50-330
            // OK is refused and one error box appears; Cancel then closes the sheet with the zones
            // left at type 0.
            harness::ClickButton(sheet, IDOK);
            // Still open: cancel it.
            harness::ClickButton(sheet, IDCANCEL);
        },
        "2D Chart Properties");
    Command(view, ID_CHART_MENU_PROPERTIES);
    ASSERT_EQ(1u, boxes.Boxes().size());
    MessageBoxContent expected;
    // The expected text is built from message 117 and compared with the box that was shown.
    ASSERT_TRUE(BuildErrorMessage(117, false, nullptr, &expected));
    EXPECT_EQ(expected.text, boxes.Boxes()[0].text);
    CDataZoneSet zones;
    view->GetZoneSet(&zones);
    EXPECT_EQ(0, zones.m_ZoneType);
}

TEST_F(ChartViewTest, SingleDocumentModeResetsTheAxesAlsoWhenTheirPageWasNotShown)
{
    CCorvaneDoc* pDoc = docs->OpenDocument();
    CChart2dView* view = ViewOf(pDoc);
    harness::WhenModal(
        [](HWND sheet) {
            // Choosing single-document mode and pressing OK resets the axes to X 2 with range 3, Y
            // 1 and Y2 0, even though the axes page was never shown.
            harness::ClickButton(ActivePage(sheet), IDC_GRAPH_SINGLE);
            harness::ClickButton(sheet, IDOK);
        },
        "2D Chart Properties");
    Command(view, ID_CHART_MENU_PROPERTIES);
    CChartAxis x, y, y2;
    view->GetAxes(&x, &y, &y2);
    EXPECT_EQ(0, view->GetMultiDocument());
    EXPECT_EQ(2, x.m_DataType);
    EXPECT_EQ(3, x.m_RangeMode);
    EXPECT_EQ(1, y.m_DataType);
    EXPECT_EQ(0, y2.m_DataType);
}

TEST_F(ChartViewTest, GraphDataPageOffersOnlyDocumentsOnATrackOfTheSameLength)
{
    // The documents are only opened, not run: two of the first fixture and one on a track of a
    // different length.
    CCorvaneDoc* own = Open(kIndyFixture);
    CCorvaneDoc* same = Open(kIndyFixture);
    CCorvaneDoc* other = Open(kMonacoFixture);
    ASSERT_TRUE(own && same && other);
    ASSERT_NE(own->m_Track.m_Length, other->m_Track.m_Length);
    std::vector<std::string> offered;
    harness::WhenModal(
        [&offered](HWND sheet) {
            HWND page = ActivePage(sheet);
            // Every entry of the second-set list is read before cancelling. Only "(None)" and the
            // other copy on a track of the same length are offered.
            const int count = static_cast<int>(::SendDlgItemMessage(page, IDC_GRAPH_SET2, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                char text[256] = {};
                ::SendDlgItemMessage(page, IDC_GRAPH_SET2, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
                offered.push_back(text);
            }
            harness::ClickButton(sheet, IDCANCEL);
        },
        "2D Chart Properties");
    Command(ViewOf(own), ID_CHART_MENU_PROPERTIES);
    ASSERT_EQ(2u, offered.size());
    EXPECT_EQ("(None)", offered[0]);
    EXPECT_EQ(std::string(same->GetTitle()), offered[1]);
}

TEST_F(ChartViewTest, ScreenshotOfTwoRunsOverlaid)
{
    CCorvaneDoc* own = OpenAndRun(kIndyFixture);
    CCorvaneDoc* other = OpenAndRun(kIndyFixture, 400.0f);
    ASSERT_TRUE(own && other);
    // The title set here is the one the overlay legend and the screenshot show.
    other->SetTitle("Champ Car +400 lb");
    CChart2dView* view = ViewOf(own);
    CChartDataSet set;
    set.m_pDocument = other;
    set.m_DocumentId = other->m_DocumentId;
    set.m_Title = other->GetTitle();
    view->SetDataSet(1, set);
    Command(view, 32942);                      // Y1 Speed
    Command(view, ID_CHART_Y2DATA_FIRST + 3);  // Y2 Lat. Acceleration
    // The view's frame is activated and maximised so that the screenshots show this view.
    docs->GetFrame()->MDIActivate(view->GetParentFrame());
    docs->GetFrame()->MDIMaximize(view->GetParentFrame());
    harness::PumpUntilIdle();
    Show(view);
    // The cursor is placed at the middle sample, so the marker appears in the image.
    view->SetCursorSample(own->GetSampleCount() / 2);
    Redraw(view);
    EXPECT_EQ(2, ChtDataGetNSets(view->GetYData()));
    EXPECT_EQ(2, ChtDataGetNSets(view->GetY2Data()));
    EXPECT_EQ(view->GetParentFrame(), docs->GetFrame()->MDIGetActive());
    harness::SaveScreenshot(docs->GetFrame()->m_hWnd, "chart_view_overlay");
    harness::SaveScreenshot(view->m_hWnd, "chart_view_overlay_view");
    // The extra export is written only when screenshots are enabled, into the directory named by
    // the environment variable.
    if (harness::ScreenshotsEnabled()) {
        EXPECT_TRUE(view->SaveImage(
            (harness::WindowsPath(std::getenv("CORVANE_SCREENSHOT_DIR")) + "\\chart_view_overlay_export.bmp").c_str()));
    }
}

TEST_F(ChartViewTest, AnOverlayWhoseTrackChangedLengthShowsNoneAndIsDropped)
{
    CCorvaneDoc* own = Open(kIndyFixture);
    CCorvaneDoc* other = Open(kIndyFixture);
    ASSERT_TRUE(own && other);
    CChart2dView* view = ViewOf(own);
    CChartDataSet set;
    set.m_pDocument = other;
    set.m_DocumentId = other->m_DocumentId;
    set.m_Title = other->GetTitle();
    view->SetDataSet(1, set);
    // The overlay's track length is changed after the document was chosen for slot 1.
    other->m_Track.m_Length += 10.0f;  // its track was edited since it was chosen
    // It starts at -2, so an action that never ran cannot be mistaken for a selection or for
    // CB_ERR.
    int selected = -2;
    harness::WhenModal(
        [&selected](HWND sheet) {
            selected = static_cast<int>(::SendDlgItemMessage(ActivePage(sheet), IDC_GRAPH_SET2, CB_GETCURSEL, 0, 0));
            harness::ClickButton(sheet, IDOK);
        },
        "2D Chart Properties");
    Command(view, ID_CHART_MENU_PROPERTIES);
    // The sheet shows "(None)" for the changed overlay, and OK drops that overlay from slot 1.
    EXPECT_EQ(0, selected);  // "(None)"
    EXPECT_EQ(nullptr, view->GetDataSet(1).m_pDocument);
    EXPECT_STREQ("(None)", view->GetDataSet(1).m_Title);
}
