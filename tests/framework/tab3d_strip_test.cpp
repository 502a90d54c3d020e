// The 3-D tab strip in a window: layout in each orientation, the strip drawn into a memory DC (edge line,
// frames, turned labels, an embossed disabled tab), clicks and double clicks driven by posted messages,
// label shortening and hiding as the strip narrows, tooltips with the full label, fonts and orientation
// changes.
#include "TabTestParent.h"
#include "AssertCounting.h"
#include "Colours.h"
#include "framework_test_ids.h"
#include "docking/VXAuxData.h"
#include "harness/Harness.h"
#include "tabs/VX3DTabControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

typedef TabTestParent::Message Msg;

// The painted strip, read back from a memory DC.
std::unique_ptr<harness::MemoryCanvas> Paint(VX3DTabControl& strip)
{
    // The canvas is filled with magenta, a colour the strip does not use, so pixels it leaves
    // unpainted stay distinguishable from face, black, white and shadow. WM_PRINTCLIENT is sent
    // rather than posted, so the strip has painted its client area into the canvas DC by the time
    // this returns.
    CRect rc;
    strip.GetClientRect(&rc);
    auto canvas = std::make_unique<harness::MemoryCanvas>(rc.Width(), rc.Height(), RGB(255, 0, 255));
    strip.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas->dc().m_hDC, PRF_CLIENT);
    return canvas;
}

// The box around the pixels of one colour inside a rectangle (empty when there are none).
CRect ColourBox(const harness::MemoryCanvas& canvas, const CRect& rc, COLORREF clr, int* pCount = nullptr)
{
    // Extreme sentinels let the first matching pixel set all four sides; right and bottom are
    // stored one past the pixel, giving an exclusive CRect.
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    int n = 0;
    for (int y = (int)rc.top; y < (int)rc.bottom; ++y)
        for (int x = (int)rc.left; x < (int)rc.right; ++x)
            if (canvas.Pixel(x, y) == clr) {
                ++n;
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x + 1);
                b = std::max(b, y + 1);
            }
    if (pCount)
        *pCount = n;
    // No match yields an empty rectangle at the origin, so callers test the count, not the box, to
    // learn whether the colour occurs at all.
    return n > 0 ? CRect(l, t, r, b) : CRect(0, 0, 0, 0);
}

CPoint TabCentre(const CRect& rc)
{
    // Integer division rounds the centre down; for example, a tab spanning 7..59 and 2..24 has its
    // centre at (33, 13).
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

class Tab3DStripTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateParent(500, 400));
        // SW_SHOWNA shows the parent without activating it, so it gets real window coordinates and
        // painting without taking activation.
        m_parent.ShowWindow(SW_SHOWNA);
    }
    void Create(DWORD dwStyle, const CRect& rc)
    {
        // The strip is a child of m_parent with id 100.
        ASSERT_TRUE(m_strip.Create(WS_VISIBLE | dwStyle, rc, &m_parent, 100));
    }
    void AddTabs(std::initializer_list<const char*> labels)
    {
        for (const char* label : labels)
            m_strip.AddTab(label);
        // Pumping delivers whatever adding the tabs queued. Clearing the log afterwards means each
        // test's expectations see only the notifications its own clicks cause.
        harness::PumpUntilIdle();
        m_parent.m_messages.clear();
    }
    CRect TabRect(int nTab)
    {
        CRect rc;
        m_strip.GetTabRect(nTab, rc);
        return rc;
    }
    void Post(UINT message, CPoint point, UINT nFlags = 0)
    {
        // Posting sends the mouse message through the queue like real input; the flags go in
        // wParam and the point is packed into lParam by MAKELPARAM.
        m_strip.PostMessage(message, nFlags, MAKELPARAM(point.x, point.y));
    }
    void Click(CPoint point)
    {
        Post(WM_LBUTTONDOWN, point, MK_LBUTTON);
        Post(WM_LBUTTONUP, point);
        // Both button messages are queued before pumping, so the strip handles the full down/up
        // pair before the caller checks m_parent.m_messages.
        harness::PumpUntilIdle();
    }
    void Resize(int cx, int cy)
    {
        // Only the size changes. The pump lets the strip process its resize, which refits the
        // labels, before the test reads the tabs.
        m_strip.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        harness::PumpUntilIdle();
    }
    // This is the label as drawn, which may be shortened or "..."; the untouched text is
    // Get3DTab(n)->m_strFullLabel.
    std::string Label(int nTab) { return (LPCTSTR)m_strip.GetTab(nTab)->m_strLabel; }

    TabTestParent m_parent;
    // Declared after m_parent, the strip is destroyed first, while its parent window still exists.
    VX3DTabControl m_strip;
};

TEST_F(Tab3DStripTest, TabsAlongTheTopAreTheirLabelsLongAndTheActiveOneIsEnlarged)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 300, 30));
    AddTabs({"One", "Two", "Three"});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CRect rc = TabRect(i);
        // Plain tabs are 6 pixels of margin on each side of the measured label. The record's
        // m_bWidth and m_bHeight must agree with the placed rectangle.
        EXPECT_EQ(rc.Width(), 6 + m_strip.GetLabelWidth(i) + 6);
        EXPECT_EQ(rc.Height(), 22);
        EXPECT_EQ(rc.top, 2);
        EXPECT_EQ(m_strip.GetTab(i)->m_bWidth, rc.Width());
        EXPECT_EQ(m_strip.GetTab(i)->m_bHeight, 22);
    }
    EXPECT_EQ(TabRect(0).left, 7);
    EXPECT_EQ(TabRect(1).left, TabRect(0).right);
    int nPlain = TabRect(1).Width();
    m_strip.ActivateTab(1);
    // Activation grows the tab by 3 at each end and 3 away from the edge line; for example,
    // 59..111 by 2..24 becomes 56..114 by 2..27, overlapping both neighbours.
    EXPECT_EQ(TabRect(1).Width(), nPlain + 6);
    EXPECT_EQ(TabRect(1).Height(), 25);
    EXPECT_EQ(TabRect(1).left, TabRect(0).right - 3);
    EXPECT_FALSE(m_strip.AreLabelsCut());
}

// One strip per orientation, drawn into a memory DC.
struct OrientationCase {
    // name becomes the instance suffix through the lambda in INSTANTIATE_TEST_SUITE_P.
    const char* name;
    DWORD style;
    CRect client;
};

class Tab3DOrientationTest : public Tab3DStripTest, public testing::WithParamInterface<OrientationCase> {};

TEST_P(Tab3DOrientationTest, TheEdgeLineIsCoveredOnlyByTheActiveTabAndLabelsRunAlongTheTabs)
{
    const OrientationCase& c = GetParam();
    Create(c.style, c.client);
    AddTabs({"Wheels", "Brakes", "Engine"});
    m_strip.ActivateTab(1);
    auto canvas = Paint(m_strip);
    harness::SaveScreenshot(m_strip.m_hWnd, std::string("tab3d_") + c.name);
    const COLORREF face = g_AuxData.clrBtnFace, shadow = g_AuxData.clrBtnShadow;
    DWORD edge = VX3DTabEdge(c.style);
    bool vertical = VX3DTabIsVertical(edge);
    // The edge lines are computed in the strip's own client coordinates, starting at 0,0, matching
    // the canvas pixels.
    CRect client(0, 0, c.client.Width(), c.client.Height());
    CRect lines[4];
    VX3DTabEdgeLines(edge, client, lines);

    // Along the edge past the last tab, the four lines from the outside in.
    CRect last = TabRect(2);
    // Ten pixels past the last tab, nothing but the edge lines is drawn, so each line's own colour
    // shows.
    int along = (vertical ? last.bottom : last.right) + 10;
    const COLORREF expected[4] = {kWhite, face, shadow, kBlack};
    for (int i = 0; i < 4; ++i) {
        // For side strips the lines are one-pixel columns, so their left gives the x; for top and
        // bottom strips they are rows, so their top gives the y.
        CPoint p = vertical ? CPoint(lines[i].left, along) : CPoint(along, lines[i].top);
        EXPECT_EQ(canvas->Pixel(p.x, p.y), expected[i]) << "line " << i;
    }
    // Over a plain tab the black line is drawn; over the active tab's middle, its face covers it.
    CPoint plain = TabCentre(TabRect(0)), active = TabCentre(TabRect(1));
    // lines[3] is the innermost, black line; the active tab is the only one drawn over it.
    CPoint onPlain = vertical ? CPoint(lines[3].left, plain.y) : CPoint(plain.x, lines[3].top);
    CPoint onActive = vertical ? CPoint(lines[3].left, active.y) : CPoint(active.x, lines[3].top);
    EXPECT_EQ(canvas->Pixel(onPlain.x, onPlain.y), kBlack);
    EXPECT_EQ(canvas->Pixel(onActive.x, onActive.y), face);
    // The background beside the tabs, away from the edge.
    CPoint away = vertical ? CPoint(edge == VX3DTCS_RIGHT ? 1 : client.right - 2, plain.y)
                           : CPoint(plain.x, edge == VX3DTCS_TOP ? client.bottom - 1 : 0);
    EXPECT_EQ(canvas->Pixel(away.x, away.y), face);

    // The label's black pixels lie inside the tab and run along it.
    CRect inner = TabRect(1);
    // Deflating by 3 skips the tab's frame lines, so the black pixels counted inside belong to the
    // label.
    inner.DeflateRect(3, 3);
    int nBlack = 0;
    CRect text = ColourBox(*canvas, inner, kBlack, &nBlack);
    // ASSERT rather than EXPECT, because with no black pixels the box below is empty and its shape
    // checks are meaningless.
    ASSERT_GT(nBlack, 10);
    if (vertical)
        EXPECT_GT(text.Height(), text.Width());
    else
        EXPECT_GT(text.Width(), text.Height());
    // Labels read upwards on the right: they start 6 pixels above the bottom.
    if (edge == VX3DTCS_RIGHT) {
        // This mirrors the geometry rule that right-hand labels start 6 above the tab's bottom; in
        // the host test, a tab ending at 59 puts the label point at 53.
        EXPECT_LE(text.bottom, TabRect(1).bottom - 5);
    } else if (edge == VX3DTCS_LEFT) {
        EXPECT_GE(text.top, TabRect(1).top + 6);
    } else {
        EXPECT_GE(text.left, TabRect(1).left + 6);
    }
}

// These strips are 30 pixels thick, thinner than the 40 used by the geometry tests.
INSTANTIATE_TEST_SUITE_P(Edges, Tab3DOrientationTest,
                         testing::Values(OrientationCase{"top", VX3DTCS_TOP, CRect(0, 0, 300, 30)},
                                         OrientationCase{"bottom", VX3DTCS_BOTTOM, CRect(0, 0, 300, 30)},
                                         OrientationCase{"right", VX3DTCS_RIGHT, CRect(0, 0, 30, 300)},
                                         OrientationCase{"left", VX3DTCS_LEFT, CRect(0, 0, 30, 300)}),
                         [](const testing::TestParamInfo<OrientationCase>& info) { return info.param.name; });

TEST_F(Tab3DStripTest, ClicksActivateRequestFocusAndDoubleClicksReportTheTab)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 300, 30));
    AddTabs({"One", "Two", "Three"});
    Click(TabCentre(TabRect(2)));
    // The exact vector shows a click on an inactive tab produces a single WM_TABACTIVATED carrying
    // its index, and nothing else.
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABACTIVATED, 2}}));
    m_parent.m_messages.clear();
    Click(TabCentre(TabRect(2)));
    // Clicking the tab that is already active reports WM_TABREACTIVATE instead.
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABREACTIVATE, 2}}));
    m_parent.m_messages.clear();
    Post(WM_LBUTTONDBLCLK, TabCentre(TabRect(0)), MK_LBUTTON);
    harness::PumpUntilIdle();
    // A double click reports only WM_TABDBLCLICKED, with no activation message alongside it.
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABDBLCLICKED, 0}}));
    m_parent.m_messages.clear();
    // Beyond the tabs and below them: nothing.
    Click(CPoint(TabRect(2).right + 20, 10));
    // Tab 0 is plain here, spanning rows 2..24, so y 28 is below it; the active tab 2 reaches only
    // row 27.
    Post(WM_LBUTTONDBLCLK, CPoint(TabRect(0).left + 5, 28), MK_LBUTTON);
    harness::PumpUntilIdle();
    EXPECT_TRUE(m_parent.m_messages.empty());
}

TEST_F(Tab3DStripTest, AClickWhereTheActiveTabOverlapsItsNeighbourActsOnceOnTheActiveTab)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 300, 30));
    AddTabs({"One", "Two", "Three"});
    m_strip.ActivateTab(1);
    m_parent.m_messages.clear();
    // The active tab's enlarged left end lies over the first tab's right end.
    CPoint overlap(TabRect(0).right - 1, 10);
    ASSERT_TRUE(TabRect(0).PtInRect(overlap));
    ASSERT_TRUE(TabRect(1).PtInRect(overlap));
    Click(overlap);
    // Only tab 1 is reported. The active tab is tested first, so the click is not also delivered
    // to the tab beneath it.
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABREACTIVATE, 1}}));
    int nActive = -1;
    EXPECT_TRUE(m_strip.GetActiveTab(nActive));
    EXPECT_EQ(nActive, 1);
    m_parent.m_messages.clear();
    Post(WM_LBUTTONDBLCLK, overlap, MK_LBUTTON);
    harness::PumpUntilIdle();
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABDBLCLICKED, 1}}));
}

TEST_F(Tab3DStripTest, ADisabledTabIsDrawnEmbossedAndIgnoresClicks)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 300, 30));
    AddTabs({"Wheels", "Brakes", "Engine"});
    m_strip.ActivateTab(0);
    m_parent.m_messages.clear();
    m_strip.EnableTab(2, FALSE);
    EXPECT_FALSE(m_strip.IsTabEnabled(2));
    EXPECT_TRUE(m_strip.IsTabEnabled(1));
    // TabHitTest is false for a disabled tab even at its centre, so clicks on it find no tab.
    EXPECT_FALSE(m_strip.TabHitTest(2, TabCentre(TabRect(2))));
    EXPECT_TRUE(m_strip.TabHitTest(1, TabCentre(TabRect(1))));

    auto canvas = Paint(m_strip);
    harness::SaveScreenshot(m_strip.m_hWnd, "tab3d_disabled");
    CRect enabledInner = TabRect(1), disabledInner = TabRect(2);
    enabledInner.DeflateRect(3, 3);
    disabledInner.DeflateRect(3, 3);
    int nBlack = 0, nShadow = 0, nHilite = 0;
    ColourBox(*canvas, enabledInner, kBlack, &nBlack);
    EXPECT_GT(nBlack, 10);
    ColourBox(*canvas, disabledInner, kBlack, &nBlack);
    CRect shadowBox = ColourBox(*canvas, disabledInner, g_AuxData.clrBtnShadow, &nShadow);
    CRect hiliteBox = ColourBox(*canvas, disabledInner, g_AuxData.clrBtnHilite, &nHilite);
    // The embossed label contains no black at all. It is drawn in shadow colour and in highlight
    // colour instead.
    EXPECT_EQ(nBlack, 0);
    EXPECT_GT(nShadow, 10);
    EXPECT_GT(nHilite, 10);
    // The highlight copy sits one pixel right of and below the shadow-coloured shape.
    EXPECT_EQ(hiliteBox.left, shadowBox.left + 1);
    EXPECT_EQ(hiliteBox.top, shadowBox.top + 1);

    Click(TabCentre(TabRect(2)));
    Post(WM_LBUTTONDBLCLK, TabCentre(TabRect(2)), MK_LBUTTON);
    harness::PumpUntilIdle();
    // Neither the click nor the double click on the disabled tab reaches the parent.
    EXPECT_TRUE(m_parent.m_messages.empty());
    m_strip.EnableTab(2, TRUE);
    Click(TabCentre(TabRect(2)));
    // Tab 0 is still active, so the re-enabled tab 2 reports a fresh activation.
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABACTIVATED, 2}}));
}

TEST_F(Tab3DStripTest, NarrowingShortensLabelsWithAnEllipsisAndTheTooltipShowsTheFullLabel)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 400, 30));
    AddTabs({"Suspension", "Aerodynamics", "Tires"});
    // The right edge of the last tab is the width the whole labels need; the strip is then made 20
    // pixels narrower than that.
    int nNeeded = TabRect(2).right;
    Resize(nNeeded - 20, 30);
    EXPECT_TRUE(m_strip.AreLabelsCut());
    EXPECT_TRUE(m_strip.AreLabelsShown());
    bool bEllipsis = false;
    for (int i = 0; i < 3; ++i) {
        CString full = m_strip.Get3DTab(i)->m_strFullLabel;
        CString shown = m_strip.GetTab(i)->m_strLabel;
        if (shown != full) {
            EXPECT_EQ(shown.Right(3), "...");
            // A cut label keeps a leading part of the full label and ends in "...".
            EXPECT_EQ(full.Left(shown.GetLength() - 3), shown.Left(shown.GetLength() - 3));
            bEllipsis = true;
        }
    }
    EXPECT_TRUE(bEllipsis);
    // The tabs (from 7 pixels in) now need less than the strip's width less 9.
    EXPECT_LT(TabRect(2).right - 7 + 9, nNeeded - 20);
    // The owner still reads the full label.
    CString label;
    BOOL bSelected;
    CWnd* pClient;
    DWORD d1, d2;
    // GetTabInfo hands out the full label, not the shortened one drawn on the tab.
    ASSERT_TRUE(m_strip.GetTabInfo(1, label, bSelected, pClient, d1, d2));
    EXPECT_STREQ(label, "Aerodynamics");

    // The tooltip over the shortened tab: its full label, id = index + 1, its rectangle.
    TOOLINFO ti = {};
    ti.cbSize = sizeof ti;
    // The return value, and the tool's uId, is the tab index plus one, so tab 1 gives 2. The
    // returned text is heap memory the caller releases, here with std::free.
    EXPECT_EQ(m_strip.OnToolHitTest(TabCentre(TabRect(1)), &ti), 2);
    ASSERT_TRUE(ti.lpszText != NULL);
    EXPECT_STREQ(ti.lpszText, "Aerodynamics");
    EXPECT_EQ(ti.hwnd, m_strip.m_hWnd);
    EXPECT_EQ(ti.uId, 2u);
    EXPECT_TRUE(CRect(ti.rect) == TabRect(1));
    std::free(ti.lpszText);
    // A point beyond the last tab returns -1; a NULL TOOLINFO is accepted.
    EXPECT_EQ(m_strip.OnToolHitTest(CPoint(TabRect(2).right + 2, 10), NULL), -1);

    // Wide again: every label whole, and no tooltips.
    Resize(400, 30);
    EXPECT_FALSE(m_strip.AreLabelsCut());
    EXPECT_EQ(Label(0), "Suspension");
    EXPECT_EQ(Label(1), "Aerodynamics");
    // With every label whole and shown, no tab offers a tooltip.
    EXPECT_EQ(m_strip.OnToolHitTest(TabCentre(TabRect(1)), NULL), -1);
}

TEST_F(Tab3DStripTest, WhenEvenEllipsesDoNotFitLabelsAreHiddenLeavingIcons)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 400, 30));
    AddTabs({"Suspension", "Aerodynamics", "Tires"});
    m_strip.SetTabIcon(0, ::LoadIcon(NULL, IDI_APPLICATION));
    int nWithIcon = TabRect(0).Width();
    Resize(60, 30);
    EXPECT_FALSE(m_strip.AreLabelsShown());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Label(i), "...");
    // With labels hidden a tab is just its margins, 6 pixels, plus 19 for an icon: 25, as
    // VX3DTabAlongSize gives.
    EXPECT_EQ(TabRect(0).Width(), 25);
    EXPECT_EQ(TabRect(1).Width(), 6);
    EXPECT_LT(TabRect(0).Width(), nWithIcon);
    // The icon is drawn: something other than the tab face inside it.
    auto canvas = Paint(m_strip);
    // The icon sits 6 pixels in from the tab's left and 3 below its top, covering a 16 by 16
    // square.
    CRect icon(TabRect(0).left + 6, TabRect(0).top + 3, TabRect(0).left + 22, TabRect(0).top + 19);
    int nFace = 0;
    ColourBox(*canvas, icon, g_AuxData.clrBtnFace, &nFace);
    // Fewer face-coloured pixels than the square's area means the icon put other colours there.
    EXPECT_LT(nFace, icon.Width() * icon.Height());
    // Hidden labels give every tab a tooltip with its full label.
    TOOLINFO ti = {};
    ti.cbSize = sizeof ti;
    // Here the tooltip appears over an uncut tab 0, because hidden labels put every label into a
    // tooltip.
    EXPECT_EQ(m_strip.OnToolHitTest(TabCentre(TabRect(0)), &ti), 1);
    EXPECT_STREQ(ti.lpszText, "Suspension");
    std::free(ti.lpszText);
}

TEST_F(Tab3DStripTest, ATabAddedToAFullStripIsShortenedFromItsOwnLabel)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 400, 30));
    AddTabs({"Suspension", "Aerodynamics"});
    Resize(TabRect(1).right - 10, 30);
    ASSERT_TRUE(m_strip.AreLabelsCut());
    for (const char* label : {"Transmission", "Differential", "X"}) {
        SCOPED_TRACE(label);
        int nTab = m_strip.GetTabCount();
        m_strip.AddTab(label);
        // Each new tab is checked, along with every tab before it, after the refit it causes.
        for (int i = 0; i <= nTab; ++i) {
            CString full = m_strip.Get3DTab(i)->m_strFullLabel, shown = m_strip.GetTab(i)->m_strLabel;
            // Whole, hidden as "...", or a start of the full label followed by "...", never longer.
            if (shown == full || shown == "...")
                continue;
            EXPECT_LE(shown.GetLength(), full.GetLength()) << (LPCTSTR)shown;
            EXPECT_EQ(shown.Right(3), "...");
            // A shortened label is never longer than its full label and is always a prefix of it
            // followed by "...".
            EXPECT_EQ(full.Left(shown.GetLength() - 3), shown.Left(shown.GetLength() - 3));
        }
    }
}

TEST_F(Tab3DStripTest, WithoutShorteningLabelsAreHiddenWholeAndComeBackWhenTheyFit)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 400, 30));
    AddTabs({"Suspension", "Aerodynamics"});
    m_strip.SetShortenLabels(FALSE);
    Resize(100, 30);
    EXPECT_FALSE(m_strip.AreLabelsShown());
    // Without shortening, hiding leaves the label text whole; only its room on the tab goes,
    // leaving width 6.
    EXPECT_EQ(Label(0), "Suspension");
    EXPECT_EQ(TabRect(0).Width(), 6);
    Resize(400, 30);
    EXPECT_TRUE(m_strip.AreLabelsShown());
    // At full width the label comes back, with its 12 pixels of margins.
    EXPECT_EQ(TabRect(0).Width(), 12 + m_strip.GetLabelWidth(0));
}

TEST_F(Tab3DStripTest, SwitchingBackToShorteningGivesEveryTabItsFullLabelAtOnce)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 400, 30));
    AddTabs({"Suspension", "Aerodynamics", "Tires"});
    Resize(TabRect(2).right - 20, 30);
    ASSERT_TRUE(m_strip.AreLabelsCut());
    m_strip.SetShortenLabels(FALSE);
    // Turning shortening off restores every full label immediately and clears the cut state.
    EXPECT_EQ(Label(1), "Aerodynamics");
    EXPECT_FALSE(m_strip.AreLabelsCut());
    // The full labels do not fit this strip, so they are hidden at once: the tabs shrink to their margins.
    EXPECT_FALSE(m_strip.AreLabelsShown());
    EXPECT_EQ(TabRect(1).Width(), 6);
}

TEST_F(Tab3DStripTest, TurningTheStripToTheRightTurnsTheFontsAndLaysTabsDownwards)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 300, 300));
    AddTabs({"One", "Two", "Three"});
    // ModifyStyle swaps orientations: the old VX3DTCS_TOP bit is cleared when VX3DTCS_RIGHT is
    // added.
    EXPECT_TRUE(m_strip.ModifyStyle(0, VX3DTCS_RIGHT));
    // The new orientation replaces the old one.
    EXPECT_EQ(m_strip.GetStyle() & VX3DTCS_ORIENTATION, (DWORD)VX3DTCS_RIGHT);
    LOGFONT lf = {};
    m_strip.GetTabFont(VX3DTabControl::FONT_NORMAL)->GetLogFont(&lf);
    // Both fonts are rebuilt with a 900 escapement for the right edge; the active font is also
    // bold, at weight 600.
    EXPECT_EQ(lf.lfEscapement, 900);
    m_strip.GetTabFont(VX3DTabControl::FONT_ACTIVE)->GetLogFont(&lf);
    EXPECT_EQ(lf.lfEscapement, 900);
    EXPECT_EQ(lf.lfWeight, 600);
    EXPECT_EQ(TabRect(0).top, 7);
    // On the right edge tabs are 22 wide, ending 3 pixels short of the strip's right side (275 +
    // 22 = 297 of 300), and run downwards from 7.
    EXPECT_EQ(TabRect(0).left, 300 - 25);
    EXPECT_EQ(TabRect(0).Width(), 22);
    EXPECT_EQ(TabRect(1).top, TabRect(0).bottom);
    EXPECT_EQ(TabRect(0).Height(), 12 + m_strip.GetLabelWidth(0));
    EXPECT_EQ(m_strip.GetTab(0)->m_bHeight, TabRect(0).Height());
    // Changing the edge makes the strip measure its labels again, so the measured count is the
    // current three tabs.
    EXPECT_EQ(m_strip.GetMeasuredCount(), 3);  // measured again for the new edge

    EXPECT_TRUE(m_strip.ModifyStyle(0, VX3DTCS_LEFT));
    m_strip.GetTabFont(VX3DTabControl::FONT_NORMAL)->GetLogFont(&lf);
    EXPECT_EQ(lf.lfEscapement, -900);
    // On the left edge tabs hang 2 pixels in from the left, and the font turns the other way, to
    // -900.
    EXPECT_EQ(TabRect(0).left, 2);
}

TEST_F(Tab3DStripTest, RemovingTheOnlyOrientationIsRefused)
{
    Create(VX3DTCS_BOTTOM, CRect(0, 0, 300, 30));
    AddTabs({"One"});
    {
        CAssertHookScope hook(AfxThrowingAssertHook);
        // With the throwing hook the failed assertion surfaces as CAssertionFailure. With the
        // counting hook below, execution continues past the assertion and ModifyStyle returns
        // FALSE.
        EXPECT_THROW(m_strip.ModifyStyle(VX3DTCS_BOTTOM, 0), CAssertionFailure);
    }
    {
        // Past the assertion, the change is refused.
        CAssertHookScope hook(CountingAssertHook);
        EXPECT_FALSE(m_strip.ModifyStyle(VX3DTCS_BOTTOM, 0));
    }
    EXPECT_EQ(m_strip.GetStyle() & VX3DTCS_ORIENTATION, (DWORD)VX3DTCS_BOTTOM);
    // Other bits change as usual.
    EXPECT_TRUE(m_strip.ModifyStyle(0, VX3DTCS_FLATACTIVE));
    m_strip.ActivateTab(0);
    EXPECT_EQ(TabRect(0).Height(), 22);
}

TEST_F(Tab3DStripTest, FontsAreReplacedKeepingTheStripsTurn)
{
    Create(VX3DTCS_LEFT, CRect(0, 0, 30, 300));
    AddTabs({"One", "Two"});
    EXPECT_FALSE(m_strip.SetTabFont(NULL, 0));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(140, "Tahoma"));
    // Index 2 names neither FONT_NORMAL nor FONT_ACTIVE and is refused, as is a NULL font above.
    EXPECT_FALSE(m_strip.SetTabFont(&font, 2));
    int nBefore = m_strip.GetLabelWidth(0);
    EXPECT_TRUE(m_strip.SetTabFont(&font, VX3DTabControl::FONT_ACTIVE));
    LOGFONT lf = {};
    m_strip.GetTabFont(VX3DTabControl::FONT_ACTIVE)->GetLogFont(&lf);
    // The replacement font takes the strip's turn: -900 for a left-edge strip, whatever the given
    // font's escapement.
    EXPECT_EQ(lf.lfEscapement, -900);
    EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    // The layout measures in the active font.
    EXPECT_GT(m_strip.GetLabelWidth(0), nBefore);
    EXPECT_EQ(TabRect(0).Height(), 12 + m_strip.GetLabelWidth(0));
}

TEST_F(Tab3DStripTest, TabsInsertedRenamedAndGivenIconsKeepTheirFullLabels)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 400, 30));
    AddTabs({"One", "Three"});
    // InsertTab returns a base tab pointer; the strip's tabs are VX3DTab records, so the cast
    // gives access to the full label.
    VX3DTab* pTab = static_cast<VX3DTab*>(m_strip.InsertTab(1, "Two"));
    ASSERT_TRUE(pTab != NULL);
    EXPECT_STREQ(pTab->GetFullLabel(), "Two");
    EXPECT_EQ(TabRect(1).left, TabRect(0).right);
    EXPECT_EQ(TabRect(2).left, TabRect(1).right);
    m_strip.RenameTab(2, "Four");
    EXPECT_STREQ(m_strip.Get3DTab(2)->GetFullLabel(), "Four");
    EXPECT_EQ(Label(2), "Four");
    int w = TabRect(1).Width();
    m_strip.SetTabIcon(1, ::LoadIcon(NULL, IDI_APPLICATION));
    // An icon adds 19 pixels along the tab, and the following tab moves up against it.
    EXPECT_EQ(TabRect(1).Width(), w + 19);
    EXPECT_EQ(TabRect(2).left, TabRect(1).right);
    // Loading an icon that the resources do not have leaves the tab without one.
    m_strip.SetTabIcon(0, 65000u);
    EXPECT_TRUE(m_strip.Get3DTab(0)->m_hIcon == NULL);
    // An icon from the resources, at 16 by 16.
    m_strip.SetTabIcon(2, (UINT)IDI_TEST_TAB3D);
    HICON hIcon = m_strip.Get3DTab(2)->m_hIcon;
    ASSERT_TRUE(hIcon != NULL);
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(hIcon, &info));
    BITMAP bm = {};
    ::GetObject(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 16);
    // The caller owns the bitmaps GetIconInfo created and must delete them.
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    // The strip made the icon, so destroying the strip frees it.
    m_strip.DestroyWindow();
    // Once the strip's window is destroyed, the icon it loaded has been freed, so GetIconInfo
    // fails on the stale handle.
    EXPECT_FALSE(::GetIconInfo(hIcon, &info));
}

TEST_F(Tab3DStripTest, TheStripHasItsOwnTooltipControlUntilItIsDestroyed)
{
    Create(VX3DTCS_TOP, CRect(0, 0, 300, 30));
    ASSERT_TRUE(m_strip.GetToolTip() != NULL);
    HWND hWndTip = m_strip.GetToolTip()->m_hWnd;
    EXPECT_TRUE(::IsWindow(hWndTip));
    m_strip.DestroyWindow();
    // Destroying the strip destroys the tooltip window and clears the strip's pointer to it.
    EXPECT_TRUE(m_strip.GetToolTip() == NULL);
    EXPECT_FALSE(::IsWindow(hWndTip));
}

TEST(Tab3DRecord, ANewTabIsNinetyWideEnabledAndWithoutIcon)
{
    VX3DTab tab;
    // A fresh record is 90 wide and 0 high until it is laid out.
    EXPECT_EQ(tab.m_bWidth, 90);
    EXPECT_EQ(tab.m_bHeight, 0);
    EXPECT_TRUE(tab.m_bEnabled);
    EXPECT_TRUE(tab.m_hIcon == NULL);
    EXPECT_FALSE(tab.m_bSelected);
    tab.m_strLabel = "Aero...";
    tab.m_strFullLabel = "Aerodynamics";
    EXPECT_STREQ(tab.GetFullLabel(), "Aerodynamics");
    CTraceCapture trace;
    // CTraceCapture collects afxDump output. The dump names the tab by its shown label, here
    // "Aero...".
    tab.Dump(afxDump);
    EXPECT_NE(trace.Text().find("m_hIcon = "), std::string::npos);
    EXPECT_NE(trace.Text().find("Tab \"Aero...\""), std::string::npos);
}

}  // namespace
