// Layout of bars through WM_SIZEPARENT: query and move modes, deferred positioning, the left-over pane.
#include "TestWindows.h"

#include <gtest/gtest.h>

namespace {

// Tests CWnd::RepositionBars on a frame holding two strip bars, a child whose id lies outside the
// bar range, and a left-over pane. Each bar answers WM_SIZEPARENT by cutting its strip from the
// layout's free rectangle and adding its size to the running total. It moves only when the layout
// carries a deferred-positioning handle; otherwise it counts a query. The fixture creates every
// child in SetUp, and each test reads the resulting rectangles in the frame's client coordinates.
const UINT IDC_TOPBAR = AFX_IDW_CONTROLBAR_FIRST + 1;
const UINT IDC_BOTTOMBAR = AFX_IDW_CONTROLBAR_FIRST + 2;
const UINT IDC_OUTSIDE = AFX_IDW_CONTROLBAR_LAST + 1;  // not a bar: outside the id range

// A bar that takes a strip of fixed thickness from the top or the bottom of what is left.
class CStripBar : public CWnd {
public:
    CStripBar(bool top, int thickness) : m_top(top), m_thickness(thickness) {}
    int queries = 0;
    int moves = 0;
    // Worked example on the 300 x 200 frame: the top bar takes (0,0,300,20) and moves the free top
    // to 20; the bottom bar then takes (0,185,300,200), leaving (0,20,300,185); sizeTotal ends at
    // 300 x 35.
    afx_msg LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        CRect rect(layout->rect);
        if (m_top) {
            rect.bottom = rect.top + m_thickness;
            layout->rect.top += m_thickness;
        } else {
            rect.top = rect.bottom - m_thickness;
            layout->rect.bottom -= m_thickness;
        }
        layout->sizeTotal.cy += m_thickness;
        if (layout->sizeTotal.cx < rect.Width())
            layout->sizeTotal.cx = rect.Width();
        // A null hDWP means query mode, so the strip is only measured and counted.
        if (layout->hDWP) {
            ++moves;
            AfxRepositionWindow(layout, m_hWnd, &rect);
        } else {
            ++queries;
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    bool m_top;
    int m_thickness;
};
BEGIN_MESSAGE_MAP(CStripBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

// The left-over pane keeps a margin of its own through its CalcWindowRect.
class CMarginPane : public CWnd {
public:
    int margin = 0;
    // The margin is removed on all four sides after the base adjustment, e.g. margin 4 turns
    // (0,20,300,185) into (4,24,296,181).
    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType) override
    {
        CWnd::CalcWindowRect(lpClientRect, nAdjustType);
        ::InflateRect(lpClientRect, -margin, -margin);
    }
};

// GetWindowRect gives screen coordinates; converting through the parent makes results comparable
// with the frame's client rectangle.
CRect RectInParent(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    wnd.GetParent()->ScreenToClient(&rect);
    return rect;
}

struct LayoutFixture : ::testing::Test {
    CWnd frame;
    CStripBar top{true, 20};
    CStripBar bottom{false, 15};
    CStripBar outside{true, 50};
    CMarginPane pane;
    void SetUp() override
    {
        ASSERT_TRUE(CreatePlainFrame(frame, 300, 200));
        ASSERT_TRUE(CreatePlainChild(top, &frame, IDC_TOPBAR, CRect(0, 0, 1, 1)));
        ASSERT_TRUE(CreatePlainChild(bottom, &frame, IDC_BOTTOMBAR, CRect(0, 0, 1, 1)));
        ASSERT_TRUE(CreatePlainChild(outside, &frame, IDC_OUTSIDE, CRect(0, 0, 1, 1)));
        ASSERT_TRUE(CreatePlainChild(pane, &frame, AFX_IDW_PANE_FIRST, CRect(0, 0, 1, 1)));
    }
    void TearDown() override { frame.DestroyWindow(); }
};

TEST_F(LayoutFixture, TwoBarsAndTheLeftOverPaneGetTheirRectangles)
{
    frame.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST);
    EXPECT_EQ(RectInParent(top), CRect(0, 0, 300, 20));
    EXPECT_EQ(RectInParent(bottom), CRect(0, 185, 300, 200));
    EXPECT_EQ(RectInParent(pane), CRect(0, 20, 300, 185));
    EXPECT_EQ(top.moves, 1) << "bars move through the deferred positioning";
    // The 50-pixel bar's id is past AFX_IDW_CONTROLBAR_LAST, so it is never sent WM_SIZEPARENT.
    EXPECT_EQ(outside.moves + outside.queries, 0) << "windows outside the id range take no part";
}

TEST_F(LayoutFixture, QueryModeReportsTheFreeAreaWithoutMovingAnything)
{
    CRect before = RectInParent(top);
    CRect free;
    frame.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &free);
    EXPECT_EQ(free, CRect(0, 20, 300, 185));
    EXPECT_EQ(RectInParent(top), before);
    EXPECT_EQ(top.queries, 1);
    EXPECT_EQ(top.moves, 0);
    CRect total;
    frame.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST, CWnd::reposQuery,
                         &total, nullptr, FALSE);
    // With stretching off, the result is the accumulated sizeTotal: width 300, height 20 + 15.
    EXPECT_EQ(total, CRect(0, 0, 300, 35)) << "without stretching: the bars' total size";
}

TEST_F(LayoutFixture, ThePaneIsPlacedThroughItsOwnCalcWindowRectAndExtraBorders)
{
    pane.margin = 4;
    frame.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST);
    EXPECT_EQ(RectInParent(pane), CRect(4, 24, 296, 181));
    CRect extra(10, 0, 0, 5);  // borders to keep free inside the left-over area
    // The extra borders shrink the free area to (10,20,300,180) before the pane's margin of 4
    // gives (14,24,296,176).
    frame.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST, CWnd::reposExtra, &extra);
    EXPECT_EQ(RectInParent(pane), CRect(14, 24, 296, 176));
}

TEST_F(LayoutFixture, AGivenClientRectangleReplacesTheWindowsOwn)
{
    // Bars stack inside this rectangle instead: the top bar ends at 30, the bottom bar begins at
    // 95, leaving the pane 30..95.
    CRect client(10, 10, 210, 110);
    frame.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST, CWnd::reposDefault,
                         nullptr, &client);
    EXPECT_EQ(RectInParent(top), CRect(10, 10, 210, 30));
    EXPECT_EQ(RectInParent(pane), CRect(10, 30, 210, 95));
}

}  // namespace
