// The suspension step-response chart on a real chart window: it takes the place of a dialog's placeholder,
// shows its fixed look, the marker data until the first plot, the response drawn in green afterwards, its
// font, and leaves nothing behind when destroyed.
#include "ChartOwnerWnd.h"
#include "ChartValues.h"
#include "StepResponse.h"
#include "SuspChart_win.h"
#include "Suspension.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const int kPlaceholderId = 1948;
// The chart's plot area is 200 x 90, the placeholder's size.
const CRect kPlaceholder(20, 30, 220, 120);  // 200 x 90, as the report's images

// The owner with a placeholder control where a dialog would have one.
struct ChartOwner {
    CChartOwnerWnd owner;
    HWND placeholder = NULL;

    // If CreateOwner fails, placeholder stays NULL; tests that need it assert on it.
    ChartOwner()
    {
        if (!owner.CreateOwner())
            return;
        owner.ShowWindow(SW_SHOW);
        // A visible STATIC child with the placeholder id and rectangle, as a dialog template would
        // make it.
        placeholder = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, kPlaceholder.left,
                                        kPlaceholder.top, kPlaceholder.Width(), kPlaceholder.Height(), owner.m_hWnd,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPlaceholderId)), NULL, NULL);
    }
    // The owner is destroyed only when its window exists.
    ~ChartOwner()
    {
        if (owner.m_hWnd)
            owner.DestroyWindow();
    }
};

// The window rectangle in screen coordinates, mapped as two points into the parent's client
// coordinates, where the placeholder was placed.
CRect ChildRect(HWND child)
{
    CRect rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(NULL, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int CountPixels(harness::MemoryCanvas& shot, COLORREF color)
{
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            count += shot.Pixel(x, y) == color;
    return count;
}

}  // namespace

TEST(SuspChart, TakesThePlaceOfThePlaceholderWithItsFixedLook)
{
    ChartOwner fixture;
    ASSERT_TRUE(fixture.placeholder);
    CSuspChart chart;
    // CreateOverControl destroys the placeholder and puts a visible child chart over the same
    // rectangle in the owner.
    ASSERT_TRUE(chart.CreateOverControl(&fixture.owner, kPlaceholderId));

    EXPECT_FALSE(::IsWindow(fixture.placeholder)) << "the placeholder is destroyed";
    EXPECT_EQ(NULL, ::GetDlgItem(fixture.owner.m_hWnd, kPlaceholderId));
    ASSERT_TRUE(::IsWindow(chart.m_Chart.m_hWnd));
    EXPECT_EQ(kPlaceholder, ChildRect(chart.m_Chart.m_hWnd));
    EXPECT_TRUE(chart.m_Chart.GetStyle() & WS_CHILD);
    EXPECT_TRUE(chart.m_Chart.GetStyle() & WS_VISIBLE);

    const CHT_CHART h = chart.m_Chart.m_hChart;
    EXPECT_EQ(RGB(192, 192, 192), static_cast<COLORREF>(GetChartInt(h, cht::kPropBackColor)));
    EXPECT_EQ(RGB(192, 192, 192), static_cast<COLORREF>(GetChartInt(h, cht::kPropPlotBackColor)));
    EXPECT_EQ(RGB(255, 255, 255), static_cast<COLORREF>(GetChartInt(h, cht::kPropDataAreaColor)));
    // A default of -1 keeps a missing property from reading as the expected 0.
    EXPECT_EQ(0, GetChartInt(h, cht::kPropPlotLeft, -1));
    EXPECT_EQ(0, GetChartInt(h, cht::kPropPlotTop, -1));
    EXPECT_EQ(200, GetChartInt(h, cht::kPropPlotWidth));
    EXPECT_EQ(90, GetChartInt(h, cht::kPropPlotHeight));
    EXPECT_EQ(0.0, GetChartDouble(h, cht::kPropXMin, -1.0));
    EXPECT_EQ(1, GetChartInt(h, cht::kPropYMinAuto));
    EXPECT_EQ(1, GetChartInt(h, cht::kPropYMaxAuto));

    struct Series {
        int n;
        COLORREF color;
    };
    // Series 0 is green and series 1 dark red, each one pixel wide with no markers.
    for (const Series& series : {Series{0, RGB(0, 128, 0)}, Series{1, RGB(128, 0, 0)}}) {
        const ChtStyle* style = ChtGetNthDataStyle(h, series.n);
        ASSERT_NE(nullptr, style);
        EXPECT_EQ(series.color, style->m_Color) << series.n;
        EXPECT_EQ(series.color, style->m_MarkerColor) << series.n;
        EXPECT_EQ(1, style->m_Width) << series.n;
        EXPECT_EQ(CHT_MARKER_NONE, style->m_MarkerStyle) << series.n;
        EXPECT_EQ(1, style->m_MarkerSize) << series.n;
    }
}

TEST(SuspChart, ShowsTheMarkerUntilThePlotAndThenTheResponseInGreen)
{
    ChartOwner fixture;
    CSuspChart chart;
    ASSERT_TRUE(chart.CreateOverControl(&fixture.owner, kPlaceholderId));
    // CreateData makes response data with 2 sets of kStepResponseSamples points and a one-point
    // marker set. Until the first Plot, the chart's Y data is the marker.
    chart.CreateData();
    chart.SetChartFont();
    ASSERT_NE(nullptr, chart.m_pMarkerData);
    ASSERT_NE(nullptr, chart.m_pResponseData);
    EXPECT_EQ(2, chart.m_pResponseData->GetSetCount());
    EXPECT_EQ(kStepResponseSamples, chart.m_pResponseData->GetPointCount());
    EXPECT_EQ(1, chart.m_pMarkerData->GetPointCount());
    EXPECT_EQ(chart.m_pMarkerData->GetHandle(), GetChartPointer(chart.m_Chart.m_hChart, cht::kPropYData));

    std::unique_ptr<harness::MemoryCanvas> before = harness::CaptureWindow(chart.m_Chart.m_hWnd);
    ASSERT_TRUE(before);
    // Before plotting, the window has no pixels in the response's green.
    EXPECT_EQ(0, CountPixels(*before, RGB(0, 128, 0))) << "one point draws no line";

    CSuspension suspension;
    chart.Plot(&suspension, LF);
    const CHT_DATA response = chart.m_pResponseData->GetHandle();
    // Plot switches the chart's Y data to the response data and draws it over the range that
    // PlotStepResponse returns.
    EXPECT_EQ(response, GetChartPointer(chart.m_Chart.m_hChart, cht::kPropYData));
    const int last = ChtDataGetLastPoint(response, 0);
    EXPECT_GT(last, 1);
    EXPECT_LT(last, 999);

    std::unique_ptr<harness::MemoryCanvas> after = harness::CaptureWindow(chart.m_Chart.m_hWnd);
    ASSERT_TRUE(after);
    EXPECT_GT(CountPixels(*after, RGB(0, 128, 0)), 50) << "the response is drawn in green";
    EXPECT_GT(CountPixels(*after, RGB(255, 255, 255)), 1000) << "on a white data area";
}

TEST(SuspChart, UsesItsOwnEightPointFont)
{
    ChartOwner fixture;
    CSuspChart chart;
    // Create with a rectangle, without a placeholder; the font is checked the same way.
    ASSERT_TRUE(chart.Create(&fixture.owner, CRect(0, 0, 200, 90), WS_CHILD));
    chart.CreateData();
    chart.SetChartFont();
    HFONT font = static_cast<HFONT>(GetChartPointer(chart.m_Chart.m_hChart, cht::kPropFont));
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(static_cast<HFONT>(chart.m_Font.GetSafeHandle()), font);
    LOGFONT logFont = {};
    ASSERT_NE(0, ::GetObject(font, sizeof logFont, &logFont));
    EXPECT_STREQ("MS Sans Serif", logFont.lfFaceName);
    HDC screen = ::GetDC(NULL);
    // Eight points at the screen's vertical resolution as a negative character height. At 96 dpi
    // MulDiv gives 11, so the expected value is -11; EXPECT_NEAR allows one unit.
    const int expectedHeight = -::MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(NULL, screen);
    EXPECT_NEAR(expectedHeight, logFont.lfHeight, 1);
}

TEST(SuspChart, DestroyingTheChartDestroysItsWindowAndChartButNotTheParent)
{
    ChartOwner fixture;
    HWND window = NULL;
    CHT_CHART handle = 0;
    CHT_DATA data = 0;
    {
        CSuspChart chart;
        ASSERT_TRUE(chart.CreateOverControl(&fixture.owner, kPlaceholderId));
        chart.CreateData();
        CSuspension suspension;
        chart.Plot(&suspension, RR);
        window = chart.m_Chart.m_hWnd;
        handle = chart.m_Chart.m_hChart;
        data = chart.m_pResponseData->GetHandle();
    }
    EXPECT_FALSE(::IsWindow(window));
    int32_t redraw = 0;
    // Once destroyed, ChtGetValues on the old chart handle returns 0 and the old data handle
    // reports no sets. The owner window still exists.
    EXPECT_EQ(0, ChtGetValues(handle, cht::kPropRedraw, &redraw, 0)) << "the chart handle is gone";
    EXPECT_EQ(0, ChtDataGetNSets(data)) << "the data handle is gone";
    EXPECT_TRUE(::IsWindow(fixture.owner.m_hWnd));
}
