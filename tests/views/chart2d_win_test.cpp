// The chart window wrapper on a real chart window in a test window: creation, drawing and the drawn
// notification to the owner, failure, and destruction in either order of parent and chart.
#include "Chart2D_win.h"
#include "ChartOwnerWnd.h"
#include "ChartValues.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const UINT kChartId = 4321;
// This is set as the chart's data-area colour, so finding it mid-window shows the chart itself
// painted.
const COLORREF kDataArea = RGB(0, 160, 0);

// A chart handle counts as alive while reading its redraw property succeeds. The destruction tests
// rely on this.
bool ChartIsAlive(CHT_CHART chart)
{
    int32_t redraw = 0;
    return ChtGetValues(chart, cht::kPropRedraw, &redraw, 0) != 0;
}

}  // namespace

TEST(Chart2D, CreateMakesAChildChartWindowBoundToANewChart)
{
    CChartOwnerWnd owner;
    ASSERT_TRUE(owner.CreateOwner());
    CChart2D chart;
    EXPECT_EQ(nullptr, chart.m_hChart);
    ASSERT_TRUE(chart.Create("speed", WS_VISIBLE | WS_BORDER, CRect(10, 20, 310, 220), &owner, kChartId));
    ASSERT_NE(nullptr, chart.m_hChart);

    char className[64] = {};
    ::GetClassName(chart.m_hWnd, className, sizeof className);
    EXPECT_STREQ("Chart2DWnd", className);
    EXPECT_EQ(owner.m_hWnd, ::GetParent(chart.m_hWnd));
    EXPECT_EQ(static_cast<int>(kChartId), ::GetDlgCtrlID(chart.m_hWnd));
    EXPECT_TRUE(chart.GetStyle() & WS_CHILD);
    EXPECT_TRUE(chart.GetStyle() & WS_BORDER);
    // The wrapper must be the permanent CWnd of its window, not a temporary one.
    EXPECT_EQ(&chart, CWnd::FromHandlePermanent(chart.m_hWnd));
    EXPECT_TRUE(chart.IsKindOf(RUNTIME_CLASS(CChart2D)));
    CRect client;
    chart.GetClientRect(&client);
    // WS_BORDER takes one border width from each side of the 300-pixel window.
    EXPECT_EQ(300 - 2 * ::GetSystemMetrics(SM_CXBORDER), client.Width());
    CString title;
    chart.GetWindowText(title);
    EXPECT_STREQ("speed", title);
    owner.DestroyWindow();
}

TEST(Chart2D, TheWindowDrawsItsChartAndTellsTheOwner)
{
    CChartOwnerWnd owner;
    ASSERT_TRUE(owner.CreateOwner());
    CChart2D chart;
    ASSERT_TRUE(chart.Create("", WS_VISIBLE, CRect(0, 0, 300, 200), &owner, kChartId));
    SetChartInt(chart.m_hChart, cht::kPropDataAreaColor, kDataArea);
    // Redraw is switched on after the colour is set, so the capture sees the coloured data area.
    SetChartInt(chart.m_hChart, cht::kPropRedraw, 1);

    // The owner's counters are checked right after the capture, so the drawing made for it must
    // already have notified the owner.
    std::unique_ptr<harness::MemoryCanvas> shot = harness::CaptureWindow(chart.m_hWnd);
    ASSERT_TRUE(shot);
    EXPECT_EQ(kDataArea, shot->Pixel(150, 100)) << "the middle of the window lies in the data area";
    EXPECT_GE(owner.drawn, 1);
    EXPECT_EQ(chart.m_hWnd, owner.drawnBy);
    EXPECT_NE(nullptr, owner.drawnDC);

    // Held back, the chart draws nothing and its owner hears nothing.
    SetChartInt(chart.m_hChart, cht::kPropRedraw, 0);
    // The count restarts, so only a paint made with redraw off would show up.
    owner.drawn = 0;
    chart.Invalidate();
    chart.UpdateWindow();
    EXPECT_EQ(0, owner.drawn);
    owner.DestroyWindow();
}

TEST(Chart2D, NotificationsAreNeverReflectedBackToTheChart)
{
    CChartOwnerWnd owner;
    ASSERT_TRUE(owner.CreateOwner());
    CChart2D chart;
    ASSERT_TRUE(chart.Create("", WS_VISIBLE, CRect(0, 0, 100, 100), &owner, kChartId));
    // These are messages a parent may reflect back to a child. Each must be refused and must leave
    // result at its start value.
    for (UINT message : {UINT(WM_COMMAND), UINT(WM_NOTIFY), UINT(WM_CTLCOLORSTATIC), UINT(WM_DRAWITEM),
                         UINT(WM_PARENTNOTIFY), UINT(WM_HSCROLL)}) {
        LRESULT result = 77;
        EXPECT_FALSE(chart.OnChildNotify(message, 0, 0, &result)) << message;
        EXPECT_EQ(77, result) << message;
    }
    owner.DestroyWindow();
}

TEST(Chart2D, AFailedCreateLeavesNoWindowNoChartAndStillDestroysCleanly)
{
    CWnd noWindow;  // a parent object without a window: the child cannot be created
    // The desktop's first child is compared before and after, so a failed create must leave no
    // top-level window behind.
    HWND before = ::GetWindow(::GetDesktopWindow(), GW_CHILD);
    {
        CChart2D chart;
        EXPECT_FALSE(chart.Create("", WS_VISIBLE, CRect(0, 0, 100, 100), &noWindow, kChartId));
        EXPECT_EQ(nullptr, chart.m_hChart);
        // Both handles stay null, and the destructor at the closing brace must cope with that.
        EXPECT_EQ(nullptr, chart.m_hWnd);
    }
    EXPECT_EQ(before, ::GetWindow(::GetDesktopWindow(), GW_CHILD));
}

TEST(Chart2D, DestroyingTheWrapperDestroysTheWindowThenTheChart)
{
    CChartOwnerWnd owner;
    ASSERT_TRUE(owner.CreateOwner());
    auto chart = std::make_unique<CChart2D>();
    ASSERT_TRUE(chart->Create("", WS_VISIBLE, CRect(0, 0, 100, 100), &owner, kChartId));
    HWND window = chart->m_hWnd;
    CHT_CHART handle = chart->m_hChart;
    EXPECT_TRUE(ChartIsAlive(handle));
    chart.reset();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(ChartIsAlive(handle));
    // The owner is left with no child window.
    EXPECT_EQ(nullptr, ::GetWindow(owner.m_hWnd, GW_CHILD));
    owner.DestroyWindow();
}

TEST(Chart2D, AChartWhoseParentWentFirstStillFreesItsChart)
{
    CChartOwnerWnd owner;
    ASSERT_TRUE(owner.CreateOwner());
    auto chart = std::make_unique<CChart2D>();
    ASSERT_TRUE(chart->Create("", WS_VISIBLE, CRect(0, 0, 100, 100), &owner, kChartId));
    CHT_CHART handle = chart->m_hChart;
    owner.DestroyWindow();  // takes the chart window with it
    // The wrapper notices its window going and clears the handle, while it still holds the chart.
    EXPECT_EQ(nullptr, chart->m_hWnd);
    EXPECT_TRUE(ChartIsAlive(handle)) << "the chart lives until its wrapper goes";
    chart.reset();
    EXPECT_FALSE(ChartIsAlive(handle));
}
