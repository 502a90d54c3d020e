// The tab window in a frame with three scrolling views: switching by posted clicks on the strip, the
// shared scroll bars keeping each tab's scroll state (inserted tabs too) and every view's own position read
// while another tab is shown, the layout while sizing, and the splitter dragged by posted mouse messages,
// clamped, and let go when the capture is lost.
#include "TabTestParent.h"
#include "harness/Harness.h"
#include "tabs/VXTabControl.h"
#include "tabs/VXTabWnd.h"

#include "classlib/win/DocView.h"

#include <gtest/gtest.h>

namespace {

// A view that scrolls with the shared bars of the tab window it sits in.
class TabTestView : public CScrollView {
    DECLARE_DYNCREATE(TabTestView)

public:
    void OnDraw(CDC*) override {}
    // CScrollView asks this override for its scroll bars, so every view scrolls through the tab
    // window's two shared bar controls. As a result, a hidden view that reads its position gets
    // whatever the shown tab left on those bars.
    CScrollBar* GetScrollBarCtrl(int nBar) const override { return VXTabWnd::SharedScrollBarOf(this, nBar); }
};
IMPLEMENT_DYNCREATE(TabTestView, CScrollView)

class TestTabWnd : public VXTabWnd {
public:
    using VXTabWnd::m_bOverSplitter;
    using VXTabWnd::m_bTracking;
    using VXTabWnd::m_hSplitCursor;
    using VXTabWnd::m_pWndCreating;
    // Casts the protected strip pointer to VXTabControl so the tests can hit-test its tabs and
    // read its ID.
    VXTabControl* Strip() const { return (VXTabControl*)m_pTabCtrl; }
};

// Records which window was being created while a view's window came up.
CWnd* g_pCreatingSeen = NULL;
// PreCreateWindow runs before the view's HWND exists, so what it records shows which window the
// tab window held in m_pWndCreating at that moment.
class CreatingProbeView : public TabTestView {
    DECLARE_DYNCREATE(CreatingProbeView)

public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // The parent handle is the tab window's; it is looked up as a permanent MFC object and
        // cast to TestTabWnd to reach the protected member.
        g_pCreatingSeen = ((TestTabWnd*)CWnd::FromHandlePermanent(cs.hwndParent))->m_pWndCreating;
        return TabTestView::PreCreateWindow(cs);
    }
};
IMPLEMENT_DYNCREATE(CreatingProbeView, TabTestView)

// A view whose window can never be created.
class RefusingView : public TabTestView {
    DECLARE_DYNCREATE(RefusingView)

public:
    // Returning FALSE makes creation of the view's window fail, which drives the tab window's
    // failure path for AddTab.
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(RefusingView, TabTestView)

const DWORD kBoth = WS_HSCROLL | WS_VSCROLL;

class TabWndTest : public ::testing::Test {
protected:
    // Builds the notify window, a frame, and the tab window as the frame's first pane. It then
    // adds three TabTestView tabs with the given scroll style and keeps each view pointer taken
    // from GetTabInfo. Tabs added without a second extra value read back 0 there, which is why
    // dwExtra2 starts at 1 before the call.
    void SetUpTabs(DWORD dwScrollStyle, int cx = 500, int cy = 300)
    {
        ASSERT_TRUE(m_notify.CreateParent());
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(NULL, "Tab window test", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
        m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);
        ASSERT_TRUE(m_tabs.Create(m_pFrame, WS_CHILD | WS_VISIBLE | VXTCS_ALLBUTTONS, AFX_IDW_PANE_FIRST));
        m_tabs.SetNotifyWnd(&m_notify);
        const char* labels[3] = {"One", "Two", "Three"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(m_tabs.AddTab(RUNTIME_CLASS(TabTestView), labels[i]), nullptr);
            m_tabs.SetScrollStyle(i, dwScrollStyle);
            CString strLabel;
            BOOL bSelected;
            CWnd* pWnd = NULL;
            DWORD dwExtra2 = 1;
            ASSERT_TRUE(m_tabs.GetTabInfo(i, strLabel, bSelected, pWnd, dwExtra2));
            m_views[i] = (TabTestView*)pWnd;
            EXPECT_EQ(dwExtra2, 0u);
        }
        m_tabs.ActivateTab(0);
        // The client area is sized before the scroll sizes are set, so each view's bars are laid
        // out in the final window size.
        SetClientSize(cx, cy);
        // Every tab has been shown once, with scroll sizes of its own; tab 0 ends up active.
        for (int i : {2, 1, 0}) {
            m_tabs.ActivateTab(i);
            m_views[i]->SetScrollSizes(MM_TEXT, CSize(2000, 2000), CSize(100, 100), CSize(10, 10));
        }
        // Running the queued messages from activation and layout, then clearing the record, leaves
        // each test with only the notifications it causes itself.
        harness::PumpUntilIdle();
        m_notify.m_messages.clear();
    }
    void TearDown() override
    {
        // A test may already have destroyed the frame. m_pFrame is not deleted here because a
        // CFrameWnd deletes itself when its window is destroyed.
        if (m_pFrame != NULL && m_pFrame->m_hWnd != NULL)
            m_pFrame->DestroyWindow();
    }
    // AdjustWindowRectEx turns the wanted client size into an outer size using the tab window's
    // own style and extended style (including the client edge). The client rectangle therefore
    // comes out at exactly cx by cy, and the final ASSERT catches any mismatch.
    void SetClientSize(int cx, int cy)
    {
        CRect rc(0, 0, cx, cy);
        ::AdjustWindowRectEx(&rc, m_tabs.GetStyle(), FALSE, m_tabs.GetExStyle());
        m_tabs.SetWindowPos(NULL, 0, 0, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        harness::PumpUntilIdle();
        CRect rcClient;
        m_tabs.GetClientRect(&rcClient);
        ASSERT_EQ(rcClient.Size(), CSize(cx, cy));
    }
    // The middle of the part of the strip that only tab nTab covers.
    CPoint PointOnTab(int nTab)
    {
        VXTabControl* pStrip = m_tabs.Strip();
        CRect rc;
        pStrip->GetClientRect(&rc);
        int y = rc.Height() / 2, nFirst = -1, nLast = -1;
        for (int x = 0; x < rc.right; ++x) {
            bool bOnlyThis = pStrip->TabHitTest(nTab, CPoint(x, y));
            for (int i = 0; i < pStrip->GetTabCount() && bOnlyThis; ++i)
                bOnlyThis = i == nTab || !pStrip->TabHitTest(i, CPoint(x, y));
            if (bOnlyThis) {
                if (nFirst < 0)
                    nFirst = x;
                nLast = x;
            }
        }
        // When no column belongs to nTab alone, this fails the test, and the returned point (-1,
        // y) hits nothing.
        EXPECT_GE(nFirst, 0) << "tab " << nTab << " is not on the strip";
        return CPoint((nFirst + nLast) / 2, y);
    }
    // Both button messages are posted to the strip rather than sent, so they go through the queue
    // like real input. Pumping then runs them and the notifications they cause before any check.
    void ClickTab(int nTab)
    {
        CPoint pt = PointOnTab(nTab);
        m_tabs.Strip()->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        m_tabs.Strip()->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        harness::PumpUntilIdle();
    }
    void PostToTabs(UINT message, int x, int y, WPARAM wParam = 0)
    {
        m_tabs.PostMessage(message, wParam, MAKELPARAM(x, y));
        harness::PumpUntilIdle();
    }
    // The shared bars are child controls of the tab window, so they are found by their control
    // IDs.
    HWND Bar(int nBar) { return ::GetDlgItem(m_tabs.m_hWnd, nBar == SB_HORZ ? VX_TABWND_HSCROLL_ID : VX_TABWND_VSCROLL_ID); }
    // SB_CTL reads the position of a scroll bar control, as opposed to a window's own bar.
    int BarPos(int nBar) { return ::GetScrollPos(Bar(nBar), SB_CTL); }
    // Moves the active view's scroll position through the shared bar, as a thumb drag would end.
    void ScrollTo(int nBar, int nPos)
    {
        // Puts SB_THUMBPOSITION with nPos in the high word of wParam and the bar's handle in
        // lParam, as a finished thumb drag would. It is sent, so the scroll is done when the call
        // returns.
        m_tabs.SendMessage(nBar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nPos),
                           (LPARAM)Bar(nBar));
    }
    // Converts a child's screen rectangle into tab-window client coordinates, the same space as
    // GetInsideRect and the layout checks.
    CRect ChildRect(HWND hWnd)
    {
        CRect rc;
        ::GetWindowRect(hWnd, &rc);
        m_tabs.ScreenToClient(&rc);
        return rc;
    }
    CRect InsideRect()
    {
        CRect rc;
        m_tabs.GetInsideRect(rc);
        return rc;
    }
    // Checks that only view nTab is visible, that it is the active window, and that it exactly
    // fills the inside rectangle.
    void ExpectOnlyVisible(int nTab)
    {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m_views[i]->IsWindowVisible() != FALSE, i == nTab) << "view " << i << ", active " << nTab;
        EXPECT_EQ(m_tabs.GetActiveWnd(), m_views[nTab]);
        EXPECT_EQ(ChildRect(m_views[nTab]->m_hWnd), InsideRect());
    }

    TabTestParent m_notify;
    CFrameWnd* m_pFrame = NULL;
    TestTabWnd m_tabs;
    TabTestView* m_views[3] = {};
};

// The view IDs count up from 0xEB00 with the tab index. The tab window, not the frame, carries the
// client edge, and it has no WS_HSCROLL or WS_VSCROLL because its bars are separate controls. A
// view added with ID 77 was named in m_pWndCreating during its creation, the member is null again
// afterwards, and the new tab's scroll style starts at 0.
TEST_F(TabWndTest, TabsGetTheirIdsAndTheFrameItsEdge)
{
    SetUpTabs(kBoth);
    EXPECT_EQ(m_views[0]->GetDlgCtrlID(), 0xEB00);
    EXPECT_EQ(m_views[2]->GetDlgCtrlID(), 0xEB02);
    EXPECT_EQ(m_tabs.Strip()->GetDlgCtrlID(), VX_TABCTRL_ID);
    EXPECT_NE(m_tabs.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(m_pFrame->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(m_tabs.GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    EXPECT_EQ(VXTabWndBase::FindParentTabWnd(m_views[1]), &m_tabs);
    EXPECT_EQ(VXTabWndBase::FindParentTabWnd(m_pFrame), nullptr);
    EXPECT_NE(m_tabs.m_hSplitCursor, (HCURSOR)NULL);

    g_pCreatingSeen = NULL;
    VXTab* pTab = m_tabs.AddTab(RUNTIME_CLASS(CreatingProbeView), "Four", NULL, 77);
    ASSERT_NE(pTab, nullptr);
    EXPECT_EQ(g_pCreatingSeen, pTab->m_pClient);
    EXPECT_EQ(m_tabs.m_pWndCreating, nullptr);
    EXPECT_EQ(pTab->m_pClient->GetDlgCtrlID(), 77);
    EXPECT_EQ(m_tabs.GetScrollStyle(3), 0u);
}

// Both failed additions leave three tabs and no scroll block at index 3. Tab 1 keeps its style
// because the refused insert at 1 shifted nothing.
TEST_F(TabWndTest, AWindowThatCannotBeMadeAddsNoTab)
{
    SetUpTabs(kBoth);
    {
        CTraceCapture trace;
        EXPECT_EQ(m_tabs.AddTab(RUNTIME_CLASS(RefusingView), "Refused"), nullptr);
        EXPECT_NE(trace.Text().find("Warning: couldn't create the tab window view\n"), std::string::npos)
            << trace.Text();
    }
    {
        CTraceCapture trace;
        // RUNTIME_CLASS(CScrollView) gives a class whose object cannot be created, and the
        // expected trace for that case is the out-of-memory line.
        EXPECT_EQ(m_tabs.InsertTab(RUNTIME_CLASS(CScrollView), 1, "Abstract"), nullptr);
        EXPECT_NE(trace.Text().find("Out of memory creating a tab window view\n"), std::string::npos)
            << trace.Text();
    }
    EXPECT_EQ(m_tabs.GetTabCount(), 3);
    EXPECT_EQ(m_tabs.GetScrollInfoBlock(SB_HORZ, 3), nullptr);
    EXPECT_EQ(m_tabs.GetScrollStyle(1), kBoth);
}

// Raising the frame and redrawing with RDW_UPDATENOW and RDW_ALLCHILDREN paints the window before
// capture. The five columns from rc.left are then checked in the second row and the last row:
// black, highlight, face, shadow, black.
TEST_F(TabWndTest, TheSplitterIsDrawnAsFiveColumns)
{
    SetUpTabs(WS_HSCROLL, 500, 300);
    m_pFrame->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    m_tabs.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    harness::PumpUntilIdle();
    CRect rc;
    m_tabs.GetSplitterRect(rc);
    auto canvas = harness::CaptureWindow(m_tabs.m_hWnd);
    const COLORREF expected[5] = {RGB(0, 0, 0), ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNFACE),
                                  ::GetSysColor(COLOR_BTNSHADOW), RGB(0, 0, 0)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(canvas->Pixel(rc.left + i, rc.top + 1), expected[i]) << i;
        EXPECT_EQ(canvas->Pixel(rc.left + i, rc.bottom - 1), expected[i]) << i;
    }
    harness::SaveScreenshot(m_pFrame->m_hWnd, "tab_window");
}

// Each posted click on another tab shows only its view, sends exactly one WM_TABACTIVATED with its
// index, and makes that view the frame's active view.
TEST_F(TabWndTest, PostedClicksOnTheStripShowOnlyTheClickedTabsView)
{
    SetUpTabs(kBoth);
    ExpectOnlyVisible(0);
    for (int nTab : {1, 2, 0, 2}) {
        m_notify.m_messages.clear();
        ClickTab(nTab);
        ExpectOnlyVisible(nTab);
        ASSERT_EQ(m_notify.m_messages.size(), 1u) << nTab;
        EXPECT_EQ(m_notify.m_messages[0], TabTestParent::Message(WM_TABACTIVATED, nTab));
        EXPECT_EQ(m_pFrame->GetActiveView(), m_views[nTab]);
    }
    // A click on the active tab switches nothing and tells the notify window nothing.
    m_notify.m_messages.clear();
    // Clicking or activating the tab that is already shown sends nothing.
    ClickTab(2);
    ExpectOnlyVisible(2);
    EXPECT_TRUE(m_notify.m_messages.empty());
    m_tabs.ActivateTab(2);
    EXPECT_TRUE(m_notify.m_messages.empty());
}

// Tab 0 scrolls to (40, 70), and tab 1 still shows 0 on both bars when first shown. Switching back
// restores tab 0's positions, and tab 1 later comes back at 100. This holds for switches from
// clicks, ActivateTab and ActivateTabWnd, and tab 1's saved horizontal block holds nPos 100.
TEST_F(TabWndTest, EachTabKeepsItsScrollStateAcrossSwitches)
{
    SetUpTabs(kBoth);
    ScrollTo(SB_HORZ, 40);
    ScrollTo(SB_VERT, 70);
    EXPECT_EQ(m_views[0]->GetScrollPosition(), CPoint(40, 70));

    ClickTab(1);
    EXPECT_EQ(BarPos(SB_HORZ), 0);
    EXPECT_EQ(BarPos(SB_VERT), 0);
    ScrollTo(SB_HORZ, 100);
    EXPECT_EQ(m_views[1]->GetScrollPosition(), CPoint(100, 0));

    ClickTab(0);
    EXPECT_EQ(BarPos(SB_HORZ), 40);
    EXPECT_EQ(BarPos(SB_VERT), 70);
    EXPECT_EQ(m_views[0]->GetScrollPosition(), CPoint(40, 70));
    ClickTab(1);
    EXPECT_EQ(BarPos(SB_HORZ), 100);

    // Switching from code goes through the strip's notification as well; the state still stays put.
    m_tabs.ActivateTab(0);
    EXPECT_EQ(BarPos(SB_HORZ), 40);
    m_tabs.ActivateTabWnd(m_views[1]);
    EXPECT_EQ(BarPos(SB_HORZ), 100);
    m_tabs.ActivateTab(0);
    EXPECT_EQ(m_views[0]->GetScrollPosition(), CPoint(40, 70));
    EXPECT_EQ(m_tabs.GetScrollInfoBlock(SB_HORZ, 1)->nPos, 100);
}

TEST_F(TabWndTest, EveryViewHasItsOwnScrollPositionWhicheverTabHoldsTheSharedBars)
{
    SetUpTabs(kBoth);
    ScrollTo(SB_HORZ, 40);
    ScrollTo(SB_VERT, 70);
    ClickTab(1);
    ScrollTo(SB_VERT, 120);
    // The shared bars are the shown tab's: a hidden view asking them reads another view's position.
    EXPECT_EQ(m_views[0]->GetScrollPosition(), CPoint(0, 120));
    EXPECT_EQ(VXTabWnd::ScrollPositionOf(m_views[0]), CPoint(40, 70));
    EXPECT_EQ(VXTabWnd::ScrollPositionOf(m_views[1]), CPoint(0, 120));
    EXPECT_EQ(VXTabWnd::ScrollPositionOf(m_views[2]), CPoint(0, 0));

    // A shown tab without bars leaves the bars to nobody: the hidden views keep their positions.
    m_tabs.SetScrollStyle(2, 0);
    ClickTab(2);
    EXPECT_EQ(VXTabWnd::ScrollPositionOf(m_views[0]), CPoint(40, 70));
    EXPECT_EQ(VXTabWnd::ScrollPositionOf(m_views[1]), CPoint(0, 120));
    ClickTab(0);
    EXPECT_EQ(VXTabWnd::ScrollPositionOf(m_views[0]), CPoint(40, 70));
    EXPECT_EQ(m_views[0]->GetScrollPosition(), CPoint(40, 70));
}

// A new tab inserted at 0 gets a block with fMask 0 and scroll style 0, while the other tabs'
// blocks move up one index with them.
TEST_F(TabWndTest, AnInsertedTabKeepsItsScrollStateAndANeverSavedBlockRestoresNothing)
{
    SetUpTabs(kBoth);
    ScrollTo(SB_HORZ, 40);
    ASSERT_NE(m_tabs.InsertTab(RUNTIME_CLASS(TabTestView), 0, "New"), nullptr);
    ASSERT_EQ(m_tabs.GetTabCount(), 4);
    EXPECT_EQ(m_tabs.GetScrollInfoBlock(SB_HORZ, 0)->fMask, 0u);
    EXPECT_EQ(m_tabs.GetScrollStyle(0), 0u);
    m_tabs.SetScrollStyle(0, kBoth);
    CWnd* pWnd = NULL;
    CString strLabel;
    BOOL bSelected;
    DWORD dwExtra2;
    m_tabs.GetTabInfo(0, strLabel, bSelected, pWnd, dwExtra2);
    EXPECT_EQ(strLabel, "New");
    TabTestView* pNew = (TabTestView*)pWnd;

    // Its block was never saved: the bar keeps the tab that was left.
    ClickTab(0);
    EXPECT_EQ(m_tabs.GetActiveWnd(), pNew);
    EXPECT_EQ(BarPos(SB_HORZ), 40);
    // The new view gets a range of its own here, so position 25 is taken.
    pNew->SetScrollSizes(MM_TEXT, CSize(3000, 3000));
    ScrollTo(SB_HORZ, 25);

    ClickTab(1);  // the old first tab, moved up by one with its state
    EXPECT_EQ(m_tabs.GetActiveWnd(), m_views[0]);
    EXPECT_EQ(BarPos(SB_HORZ), 40);
    // Leaving tab 0 saved its block with every SIF_ALL field and the position 25 it had, so
    // switching back to it restores 25.
    const SCROLLINFO* pInfo = m_tabs.GetScrollInfoBlock(SB_HORZ, 0);
    EXPECT_EQ(pInfo->cbSize, sizeof(SCROLLINFO));
    EXPECT_EQ(pInfo->fMask, (UINT)SIF_ALL);
    EXPECT_EQ(pInfo->nPos, 25);

    ClickTab(0);
    EXPECT_EQ(BarPos(SB_HORZ), 25);
    EXPECT_EQ(pNew->GetScrollPosition().x, 25);
}

// With tab 2 showing no bars, both bars are hidden and its view spans the full 500 width, with a
// row of horizontal-bar height left at the bottom. With tab 1 showing only the vertical bar, the
// strip narrows by the bar's width.
TEST_F(TabWndTest, ATabWithoutBarsHidesBothAndItsViewFillsTheWidth)
{
    SetUpTabs(kBoth);
    m_tabs.SetScrollStyle(2, 0);
    m_tabs.SetScrollStyle(1, WS_VSCROLL);
    ClickTab(2);
    EXPECT_FALSE(::IsWindowVisible(Bar(SB_HORZ)));
    EXPECT_FALSE(::IsWindowVisible(Bar(SB_VERT)));
    EXPECT_EQ(ChildRect(m_views[2]->m_hWnd), CRect(0, 0, 500, 300 - ::GetSystemMetrics(SM_CYHSCROLL)));
    ClickTab(1);
    EXPECT_FALSE(::IsWindowVisible(Bar(SB_HORZ)));
    EXPECT_TRUE(::IsWindowVisible(Bar(SB_VERT)));
    CRect rcStrip = ChildRect(m_tabs.Strip()->m_hWnd);
    EXPECT_EQ(rcStrip.Width(), 500 - ::GetSystemMetrics(SM_CXVSCROLL));
    ClickTab(0);
    EXPECT_TRUE(::IsWindowVisible(Bar(SB_HORZ)));
    EXPECT_TRUE(::IsWindowVisible(Bar(SB_VERT)));
}

// Removing active tab 1 makes the tab that moves into index 1 active, and its saved horizontal
// position 90 is restored. The removed view stays visible, because hiding or destroying it is up
// to the caller.
TEST_F(TabWndTest, RemovingTheActiveTabShowsTheTabThatTakesItsPlace)
{
    SetUpTabs(kBoth);
    ClickTab(1);
    ScrollTo(SB_HORZ, 60);
    ClickTab(2);
    ScrollTo(SB_HORZ, 90);
    ClickTab(1);
    m_tabs.RemoveTab(1);
    ASSERT_EQ(m_tabs.GetTabCount(), 2);
    EXPECT_TRUE(m_views[1]->IsWindowVisible());  // the caller's to hide or destroy
    EXPECT_EQ(m_tabs.GetActiveWnd(), m_views[2]);
    EXPECT_TRUE(m_views[2]->IsWindowVisible());
    EXPECT_EQ(BarPos(SB_HORZ), 90);
    int nActive = -1;
    EXPECT_TRUE(m_tabs.GetActiveTab(nActive));
    EXPECT_EQ(nActive, 1);
    m_views[1]->DestroyWindow();

    // A tab before the active one goes; the active one stays active with its state.
    m_tabs.RemoveTabWnd(m_views[0]);
    EXPECT_EQ(m_tabs.GetActiveWnd(), m_views[2]);
    EXPECT_TRUE(m_tabs.GetActiveTab(nActive));
    EXPECT_EQ(nActive, 0);
    EXPECT_EQ(m_tabs.GetScrollStyle(0), kBoth);
}

// With only a horizontal bar, the first layout at width 500 puts the splitter at 500 - 60 = 440,
// and the strip is 440 wide. The bar starts at 445, 5 to the right of the splitter, past its five
// drawn columns.
TEST_F(TabWndTest, SizingPlacesTheSplitterAndAWiderWindowGivesTheStripBackItsWidth)
{
    SetUpTabs(WS_HSCROLL, 500, 300);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 440);
    EXPECT_EQ(ChildRect(m_tabs.Strip()->m_hWnd).Width(), 440);
    CRect rcBar = ChildRect(Bar(SB_HORZ));
    EXPECT_EQ(rcBar.left, 445);
    EXPECT_EQ(rcBar.Width(), 56);
    EXPECT_FALSE(::IsWindowVisible(Bar(SB_VERT)));

    // Narrower windows keep 60 to the right of the splitter: width 300 gives 240. Width 60 gives
    // 0, and width 50 would give -10 but is clamped to 0.
    SetClientSize(300, 300);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 240);
    SetClientSize(500, 300);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 440);
    EXPECT_EQ(ChildRect(m_tabs.Strip()->m_hWnd).Width(), 440);
    for (int cx : {60, 50}) {
        SetClientSize(cx, 300);
        EXPECT_EQ(m_tabs.GetSplitterPos(), 0) << cx;
        EXPECT_EQ(ChildRect(m_tabs.Strip()->m_hWnd).Width(), 0) << cx;
    }
    // Squeezed to nothing and grown again, the strip is back; wider still, the splitter stays put.
    SetClientSize(500, 300);
    EXPECT_EQ(ChildRect(m_tabs.Strip()->m_hWnd).Width(), 440);
    // A wider window never moves the splitter past where the first layout put it, so at 800 it
    // stays at 440.
    SetClientSize(800, 300);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 440);
}

// With both bars, the first splitter position also leaves the vertical bar's width: 500 - cxV -
// 60. The vertical bar fills the right column down to the top of the horizontal bar's row.
TEST_F(TabWndTest, WithBothBarsTheSplitterStartsLeftOfTheVerticalBar)
{
    SetUpTabs(kBoth, 500, 300);
    int cxV = ::GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 500 - cxV - 60);
    EXPECT_EQ(ChildRect(Bar(SB_VERT)), CRect(500 - cxV, 0, 500, 300 - ::GetSystemMetrics(SM_CYHSCROLL)));
    // A wider window leaves it where the first layout put it; a narrower one and back again returns it there.
    SetClientSize(700, 300);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 500 - cxV - 60);
    SetClientSize(200, 300);
    SetClientSize(500, 300);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 500 - cxV - 60);
}

// No tab had a horizontal bar at first sizing, so the splitter is placed by the first layout that
// has one, at 440 for a width of 500. From then on the same rules hold: 700 keeps 440, 300 gives
// 240, and 500 gives 440 again.
TEST_F(TabWndTest, AFirstSizingWithoutAHorizontalBarPlacesTheSplitterAtItsFirstLayoutWithOne)
{
    SetUpTabs(0, 500, 300);
    // The active tab takes the horizontal bar: the splitter stands as far right as it may, and there it stays.
    m_tabs.SetScrollStyle(0, WS_HSCROLL);
    m_tabs.RecalcLayout();
    EXPECT_EQ(m_tabs.GetSplitterPos(), 440);
    SetClientSize(700, 300);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 440);
    SetClientSize(300, 300);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 240);
    SetClientSize(500, 300);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 440);
}

// A move at x 442 over the splitter sets m_bOverSplitter, and WM_SETCURSOR then shows the split
// cursor. A press there starts tracking with the capture. With the button held, x 200 puts the
// splitter at 197 and the bar at 202, and x 490 is clamped to 440. x 1 gives 0 with a zero-width
// strip, and release at 150 ends the drag at 147.
TEST_F(TabWndTest, PostedMouseMessagesDragTheSplitterWithinItsLimits)
{
    SetUpTabs(WS_HSCROLL, 500, 300);
    CRect rcSplitter;
    m_tabs.GetSplitterRect(rcSplitter);
    ASSERT_EQ(rcSplitter.left, 440);
    int y = rcSplitter.CenterPoint().y;

    PostToTabs(WM_MOUSEMOVE, 442, y);
    EXPECT_TRUE(m_tabs.m_bOverSplitter);
    m_tabs.SendMessage(WM_SETCURSOR, (WPARAM)m_tabs.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), m_tabs.m_hSplitCursor);

    PostToTabs(WM_LBUTTONDOWN, 442, y, MK_LBUTTON);
    EXPECT_TRUE(m_tabs.m_bTracking);
    EXPECT_EQ(::GetCapture(), m_tabs.m_hWnd);
    PostToTabs(WM_MOUSEMOVE, 200, y, MK_LBUTTON);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 197);
    EXPECT_EQ(ChildRect(m_tabs.Strip()->m_hWnd).Width(), 197);
    EXPECT_EQ(ChildRect(Bar(SB_HORZ)).left, 202);
    PostToTabs(WM_MOUSEMOVE, 490, y, MK_LBUTTON);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 440);
    PostToTabs(WM_MOUSEMOVE, 1, y, MK_LBUTTON);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 0);
    EXPECT_EQ(ChildRect(m_tabs.Strip()->m_hWnd).Width(), 0);
    PostToTabs(WM_MOUSEMOVE, 150, y, MK_LBUTTON);
    PostToTabs(WM_LBUTTONUP, 150, y);
    EXPECT_FALSE(m_tabs.m_bTracking);
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
    // After the release, a move without the button no longer drags, so the splitter stays at 147.
    PostToTabs(WM_MOUSEMOVE, 300, y);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 147);
    // A press away from the splitter starts nothing.
    PostToTabs(WM_LBUTTONDOWN, 20, 20, MK_LBUTTON);
    EXPECT_FALSE(m_tabs.m_bTracking);
}

// After a drag to 298, another window takes the capture, which ends tracking, so a later move
// leaves 298.
TEST_F(TabWndTest, ALostCaptureEndsTheSplitterDrag)
{
    SetUpTabs(WS_HSCROLL, 500, 300);
    CRect rcSplitter;
    m_tabs.GetSplitterRect(rcSplitter);
    int y = rcSplitter.CenterPoint().y;
    PostToTabs(WM_LBUTTONDOWN, 441, y, MK_LBUTTON);
    PostToTabs(WM_MOUSEMOVE, 300, y, MK_LBUTTON);
    ASSERT_EQ(m_tabs.GetSplitterPos(), 298);
    m_notify.SetCapture();
    harness::PumpUntilIdle();
    EXPECT_FALSE(m_tabs.m_bTracking);
    PostToTabs(WM_MOUSEMOVE, 100, y, MK_LBUTTON);
    EXPECT_EQ(m_tabs.GetSplitterPos(), 298);
    ::ReleaseCapture();
}

// A VXTabWndBase has no strip class, so Create fails, traces the failure, and destroys its window
// again: the parent has no child left.
TEST(TabWndBase, WithoutAStripClassCreateDestroysTheWindowAgain)
{
    TabTestParent parent;
    ASSERT_TRUE(parent.CreateParent());
    VXTabWndBase wnd;
    CTraceCapture trace;
    EXPECT_FALSE(wnd.Create(&parent, WS_CHILD, 100));
    EXPECT_EQ(wnd.m_hWnd, (HWND)NULL);
    EXPECT_NE(trace.Text().find("Failure caught in VXTabWndBase::CreateCommon()\n"), std::string::npos)
        << trace.Text();
    EXPECT_EQ(::GetWindow(parent.m_hWnd, GW_CHILD), (HWND)NULL);
}

// The throwing hook turns each failed assertion into a CAssertionFailure. Each case (no parent, ID
// 0, or no WS_CHILD) throws from Create and leaves no window behind.
TEST(TabWndBase, CreationArgumentsAreChecked)
{
    TabTestParent parent;
    ASSERT_TRUE(parent.CreateParent());
    CAssertHookScope hook(AfxThrowingAssertHook);
    struct Case {
        const char* name;
        bool bParent;
        DWORD dwStyle;
        UINT nID;
    } cases[] = {{"no parent", false, WS_CHILD, 100}, {"id 0", true, WS_CHILD, 0}, {"not a child", true, 0, 100}};
    for (const Case& c : cases) {
        VXTabWnd wnd;
        EXPECT_THROW(wnd.Create(c.bParent ? &parent : NULL, c.dwStyle, c.nID), CAssertionFailure) << c.name;
        EXPECT_EQ(wnd.m_hWnd, (HWND)NULL) << c.name;
    }
}

}  // namespace
