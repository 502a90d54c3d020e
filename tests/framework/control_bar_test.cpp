// The framework's control bar: remembered sizes and their commit rules, unique bar ids, extended styles,
// recorded child windows scaled with the bar, and a destroyed bar leaving every repaint list of its frame.
#include "docking/VXBarChildScale.h"
#include "docking/VXBarRepaintList.h"
#include "docking/VXControlBar.h"
#include "docking/VXControlBarRes.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A dock bar that keeps a repaint list, as the framework's dock bars do.
class RepaintDockBar : public CDockBar, public VXBarRepaintList {};

// Checks the docking control bar against a real frame window. Each fixture makes a CFrameWnd in
// SetUp and destroys it in TearDown, and the bars, declared on the stack, are made as children of
// that frame. The tests cover the remembered docked and floating sizes and when a layout call
// commits them, id uniqueness over the frame's bars, and the inside rectangle left by gripper,
// margin and flat borders. They also cover recorded child positions rescaled on resize, and the
// hide gadget, its tooltip and the context menu. ChildBarFixture and GadgetFixture add a shared
// bar to the base fixture, while the scaling helper is checked on its own with no window.
struct ControlBarFixture : ::testing::Test {
    CFrameWnd* frame = nullptr;

    // Every test uses frame as parent or dock site, so a failed Create stops here and gtest skips
    // the test body.
    void SetUp() override
    {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
    }
    void TearDown() override
    {
        // Guarded by IsWindow so a frame whose window is already gone is not destroyed again.
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();  // the frame deletes itself
        // Messages posted while the frame is torn down are handled before the next test makes its
        // own frame.
        harness::PumpUntilIdle();
    }
};

// Each case scales (10, 10, 60, 30) from the recorded size to cx by cy and shifts it by origin. In
// the second case the factor is 50 / 100, so x 10 and 60 become 5 + 17 = 22 and 30 + 17 = 47, and
// y 10 and 30 become 5 + 3 = 8 and 15 + 3 = 18. The third scales x by 100 / 300, giving 3 and 20,
// and y by 70 / 70. A zero recorded width or height makes the call return FALSE.
TEST(ControlBarChildScale, ScalesByTheRecordedClientSizeAndSkipsAnEmptyRecord)
{
    struct Case {
        CSize recorded;
        int cx, cy;
        CPoint origin;
        BOOL ok;
        CRect expected;
    } cases[] = {
        {CSize(100, 50), 200, 100, CPoint(0, 0), TRUE, CRect(20, 20, 120, 60)},
        {CSize(100, 50), 50, 25, CPoint(17, 3), TRUE, CRect(22, 8, 47, 18)},
        {CSize(300, 70), 100, 70, CPoint(0, 0), TRUE, CRect(3, 10, 20, 30)},  // truncated toward zero
        {CSize(0, 50), 200, 100, CPoint(0, 0), FALSE, CRect(-1, -1, -1, -1)},
        {CSize(100, 0), 200, 100, CPoint(0, 0), FALSE, CRect(-1, -1, -1, -1)},
    };
    for (const Case& c : cases) {
        // Preset to -1 so the FALSE cases can show that out was left untouched.
        CRect out(-1, -1, -1, -1);
        EXPECT_EQ(c.ok, VXScaleChildRect(CRect(10, 10, 60, 30), c.recorded, c.cx, c.cy, c.origin, out));
        EXPECT_EQ(c.expected, out) << c.recorded.cx << " x " << c.recorded.cy;
    }
}

TEST_F(ControlBarFixture, CreateExGivesTheDefaultSizeInEveryMode)
{
    VXControlBar bar;
    // Created with id 100, the bar reports the 300 x 180 default for a horizontal or vertical
    // fixed layout and for the dynamic layout at the most recently used width.
    ASSERT_TRUE(bar.Create(frame, "Bar", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, 100));
    EXPECT_EQ(CSize(300, 180), bar.CalcFixedLayout(FALSE, TRUE));
    EXPECT_EQ(CSize(300, 180), bar.CalcFixedLayout(TRUE, FALSE));
    EXPECT_EQ(CSize(300, 180), bar.CalcDynamicLayout(0, LM_MRUWIDTH));
    // Only the bar style bits are kept in m_dwStyle; WS_CHILD and WS_VISIBLE are not stored there.
    EXPECT_EQ(static_cast<DWORD>(CBRS_TOP), bar.m_dwStyle);
    EXPECT_EQ(frame, bar.m_pDockSite);
    // A bar whose window was never created reports a zero size, not the default.
    VXControlBar unmade;
    EXPECT_EQ(CSize(0, 0), unmade.CalcFixedLayout(FALSE, TRUE));
}

TEST_F(ControlBarFixture, CommittedLengthsAreRememberedPerMode)
{
    VXControlBar bar;
    ASSERT_TRUE(bar.Create(frame, "Bar", WS_CHILD | CBRS_TOP, 0, 100));
    // With a factor of 0.5, a stretched commit stores half the length as the width: 200 gives 100,
    // and 99 gives 49 after truncation.
    bar.m_fPctWidth = 0.5f;
    // The cases run in order on one bar, so each expected triple carries forward what earlier
    // commits stored. m_nMRUWidth starts at 32767, and only the floating commit without LM_LENGTHY
    // changes it, to 250.
    struct Case {
        int length;
        DWORD mode;
        CSize horz, vert, flt;
        int mruWidth;
    } cases[] = {
        {200, LM_HORZDOCK | LM_HORZ | LM_STRETCH, {300, 180}, {300, 180}, {300, 180}, 32767},  // no commit
        {200, LM_COMMIT | LM_STRETCH | LM_HORZDOCK | LM_HORZ, {100, 180}, {300, 180}, {300, 180}, 32767},
        {41, LM_COMMIT | LM_HORZDOCK | LM_HORZ | LM_LENGTHY, {100, 41}, {300, 180}, {300, 180}, 32767},
        {77, LM_COMMIT | LM_VERTDOCK | LM_LENGTHY, {100, 41}, {300, 77}, {300, 180}, 32767},
        {99, LM_COMMIT | LM_VERTDOCK | LM_STRETCH, {100, 41}, {49, 77}, {300, 180}, 32767},
        {250, LM_COMMIT, {100, 41}, {49, 77}, {250, 180}, 250},
        {120, LM_COMMIT | LM_LENGTHY, {100, 41}, {49, 77}, {250, 120}, 250},
    };
    // LM_LENGTHY stores the length unscaled as the height: 41 for horizontal docking, 77 for
    // vertical, 120 floating.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " mode " << c.mode);
        // Without LM_COMMIT, as in the first case, the call returns the remembered size and stores
        // nothing.
        const CSize result = bar.CalcDynamicLayout(c.length, c.mode);
        EXPECT_EQ(c.horz, bar.m_szMRUHorzDock);
        EXPECT_EQ(c.vert, bar.m_szMRUVertDock);
        EXPECT_EQ(c.flt, bar.m_szMRUFloat);
        EXPECT_EQ(c.mruWidth, bar.m_nMRUWidth);
        // The returned size is the remembered one the mode names: horizontal docking first, then
        // vertical, otherwise floating.
        const CSize expected = (c.mode & LM_HORZDOCK) ? c.horz : (c.mode & LM_VERTDOCK) ? c.vert : c.flt;
        EXPECT_EQ(expected, result);
    }
}

TEST_F(ControlBarFixture, BarIdsUniqueAndFreeIdsFound)
{
    VXControlBar a, b, c;
    ASSERT_TRUE(a.Create(frame, "A", WS_CHILD | CBRS_TOP, 0, 100));
    ASSERT_TRUE(b.Create(frame, "B", WS_CHILD | CBRS_TOP, 0, 101));
    ASSERT_TRUE(c.Create(frame, "C", WS_CHILD | CBRS_TOP, 0, 103));
    // Ids 100, 101 and 103 are taken, so 102 is free; id 0 and a null frame are both reported as
    // not unique.
    EXPECT_FALSE(VXControlBar::IsUniqueBarID(frame, 100));
    EXPECT_TRUE(VXControlBar::IsUniqueBarID(frame, 102));
    EXPECT_FALSE(VXControlBar::IsUniqueBarID(frame, 0));
    EXPECT_FALSE(VXControlBar::IsUniqueBarID(nullptr, 102));
    // The search starts at the given id and walks upward, so 100 lands on 102 and 103 on 104; a
    // null frame gives 0.
    EXPECT_EQ(102u, VXControlBar::GetUniqueBarID(frame, 100));
    EXPECT_EQ(104u, VXControlBar::GetUniqueBarID(frame, 103));
    EXPECT_EQ(0u, VXControlBar::GetUniqueBarID(nullptr, 100));
    EXPECT_TRUE(VXControlBar::CheckUniqueBarIDs(frame));

    // A second bar with id 101, made behind CreateEx's back as the toolbars are.
    VXControlBar dup;
    // CWnd::Create gives the window id 101 without the bar's own Create, so a duplicate exists
    // when the check runs.
    ASSERT_TRUE(dup.CWnd::Create(nullptr, "Dup", WS_CHILD, CRect(0, 0, 0, 0), frame, 101));
    CTraceCapture trace;
    // With the duplicate present the check fails and traces the id and the bar's runtime class
    // name.
    EXPECT_FALSE(VXControlBar::CheckUniqueBarIDs(frame));
    EXPECT_EQ("Warning: duplicate controlbar id 101 created for object of type VXControlBar.\n", trace.Text());
}

TEST_F(ControlBarFixture, EveryIdTakenGivesNoId)
{
    // 1000 bars would take long to make; the search has the same bound from any first id.
    std::vector<std::unique_ptr<VXControlBar>> bars;
    // Ids 100 through 1099 are all given to windows, leaving the search from 100 nothing free.
    for (UINT id = 100; id < 1100; ++id) {
        bars.push_back(std::make_unique<VXControlBar>());
        ASSERT_TRUE(bars.back()->CWnd::Create(nullptr, "", WS_CHILD, CRect(0, 0, 0, 0), frame, id));
    }
    {
        CTraceCapture trace;
        EXPECT_EQ(0u, VXControlBar::GetUniqueBarID(frame, 100));
        EXPECT_NE(std::string::npos, trace.Text().find("could not locate a unique bar id"));
    }
    // Freeing 1099, the highest id made, shows the search from 100 still reaches it, so it covers
    // at least 1000 ids.
    bars.back()->DestroyWindow();
    EXPECT_EQ(1099u, VXControlBar::GetUniqueBarID(frame, 100));
}

// Adds a bar with two static children, left at (10, 10, 60, 30) and right at (100, 0, 200, 50) in
// bar client coordinates. Each test creates the bar before calling MakeChildren, since the
// children need its window.
struct ChildBarFixture : ControlBarFixture {
    VXControlBar bar;
    CWnd left, right;

    void MakeChildren()
    {
        ASSERT_TRUE(left.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 30), &bar, 1));
        ASSERT_TRUE(right.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(100, 0, 200, 50), &bar, 2));
    }
    // Converts a child's screen rect into the bar's client coordinates, which the expected rects
    // use.
    CRect RectInBar(CWnd& child)
    {
        CRect r;
        child.GetWindowRect(&r);
        bar.ScreenToClient(&r);
        return r;
    }
};

TEST_F(ChildBarFixture, RecordedChildrenScaleWithTheBar)
{
    ASSERT_TRUE(bar.CreateEx(nullptr, "Bar", 100, WS_CHILD | WS_VISIBLE, 0, CRect(0, 0, 200, 50), frame));
    MakeChildren();
    // Setting CBRS_EX_RECORDCHILDREN records the bar's client size as entry 0 and then one entry
    // per child, hence three.
    bar.ModifyExBarStyle(0, CBRS_EX_RECORDCHILDREN, FALSE);
    ASSERT_NE(nullptr, bar.GetChildPositions());
    EXPECT_EQ(3, bar.GetChildPositions()->GetSize());
    // Doubling 200 x 50 to 400 x 100 doubles each child rect, so (10, 10, 60, 30) becomes (20, 20,
    // 120, 60).
    bar.SetWindowPos(nullptr, 0, 0, 400, 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(CRect(20, 20, 120, 60), RectInBar(left));
    EXPECT_EQ(CRect(200, 0, 400, 100), RectInBar(right));

    // Keeping the bit keeps the first recording; dropping it frees it.
    bar.SetExBarStyle(CBRS_EX_RECORDCHILDREN | CBRS_EX_CONTEXTMENU, FALSE);
    EXPECT_EQ(CRect(0, 0, 200, 50), (*bar.GetChildPositions())[0].rect);
    bar.SetExBarStyle(0, FALSE);
    EXPECT_EQ(nullptr, bar.GetChildPositions());
}

TEST_F(ChildBarFixture, RecordingAtNoSizeLeavesTheChildrenWhereTheyAre)
{
    ASSERT_TRUE(bar.CreateEx(nullptr, "Bar", 100, WS_CHILD | WS_VISIBLE, 0, CRect(0, 0, 0, 0), frame));
    MakeChildren();
    // The bar is 0 x 0 when recording, so entry 0 is empty. The later resize then has nothing to
    // scale from and leaves both children at their created rects.
    bar.SetExBarStyle(CBRS_EX_RECORDCHILDREN, FALSE);
    EXPECT_EQ(CRect(0, 0, 0, 0), (*bar.GetChildPositions())[0].rect);
    bar.SetWindowPos(nullptr, 0, 0, 400, 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(CRect(10, 10, 60, 30), RectInBar(left));
    EXPECT_EQ(CRect(100, 0, 200, 50), RectInBar(right));
}

TEST_F(ChildBarFixture, GripperAndMarginsOffsetTheScaledChildren)
{
    ASSERT_TRUE(bar.CreateEx(nullptr, "Bar", 100, WS_CHILD | WS_VISIBLE, 0, CRect(0, 0, 200, 50), frame));
    MakeChildren();
    // With top alignment the gripper sits on the left edge, so the inside rect starts at (17, 3).
    bar.m_dwStyle |= CBRS_ALIGN_TOP;
    bar.SetExBarStyle(CBRS_EX_RECORDCHILDREN | CBRS_EX_GRIPPER, FALSE);
    // Usable size 400 - 17 - 3 by 100 - 6, from (17, 3).
    bar.SetWindowPos(nullptr, 0, 0, 400, 100, SWP_NOMOVE | SWP_NOZORDER);
    // The child is scaled from the recorded 200 x 50 to the 380 x 94 inside size. x 10 and 60 give
    // 19 and 114; y 10 and 30 give 18.8 and 56.4, truncated to 18 and 56. The result is then
    // offset by (17, 3).
    EXPECT_EQ(CRect(17 + 19, 3 + 18, 17 + 114, 3 + 56), RectInBar(left));
}

TEST_F(ControlBarFixture, ADestroyedBarLeavesTheRepaintListOfEveryDockBar)
{
    RepaintDockBar top, bottom;
    ASSERT_TRUE(top.Create(frame, WS_CHILD | CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP));
    ASSERT_TRUE(bottom.Create(frame, WS_CHILD | CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM));
    VXControlBar bar, other;
    ASSERT_TRUE(bar.Create(frame, "Bar", WS_CHILD | CBRS_TOP, 0, 100));
    ASSERT_TRUE(other.Create(frame, "Other", WS_CHILD | CBRS_TOP, 0, 101));
    // bar is listed twice in the top list and once in the bottom one, so destroying it must drop
    // every entry from every dock bar of the frame.
    top.m_arrRepaint.Add(&bar);
    top.m_arrRepaint.Add(&other);
    top.m_arrRepaint.Add(&bar);
    bottom.m_arrRepaint.Add(&bar);
    bar.DestroyWindow();
    ASSERT_EQ(1, top.m_arrRepaint.GetSize());
    EXPECT_EQ(&other, top.m_arrRepaint[0]);
    EXPECT_EQ(0, bottom.m_arrRepaint.GetSize());
}

TEST_F(ControlBarFixture, InsideRectangleLosesGripperBandOrMargins)
{
    VXControlBar bar;
    // The bar has a 200 x 50 client. Each case sets style and extended style straight on the
    // members, with no window messages.
    ASSERT_TRUE(bar.CreateEx(nullptr, "Bar", 100, WS_CHILD, 0, CRect(0, 0, 200, 50), frame));
    struct Case {
        DWORD style;
        DWORD exStyle;
        CRect expected;
    } cases[] = {
        {CBRS_ALIGN_TOP, 0, CRect(0, 0, 200, 50)},
        {CBRS_ALIGN_TOP, CBRS_EX_GRIPPER, CRect(17, 3, 197, 47)},
        {CBRS_ALIGN_LEFT, CBRS_EX_GRIPPER, CRect(3, 17, 197, 47)},
        {CBRS_ALIGN_TOP, CBRS_EX_MARGINS, CRect(10, 10, 190, 40)},
        {CBRS_ALIGN_TOP, CBRS_EX_MARGINS | CBRS_EX_GRIPPER, CRect(17, 3, 197, 47)},
    };
    // The gripper takes 17 on the leading edge (the left for top alignment, the top for left
    // alignment) and 3 on each other side. Margins take 10 all round, but with the gripper also
    // set, the gripper's insets apply instead.
    for (const Case& c : cases) {
        bar.m_dwStyle = c.style;
        bar.m_dwExStyle = c.exStyle;
        CRect r;
        bar.GetInsideRect(r);
        EXPECT_EQ(c.expected, r) << std::hex << c.style << " " << c.exStyle;
    }
    // Flat: one pixel per border side, then the bar borders or the gripper at the leading edge.
    bar.m_dwStyle = CBRS_ALIGN_TOP | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM;
    bar.m_dwExStyle = CBRS_EX_FLAT;
    CRect r(0, 0, 100, 30);
    // On a flat bar with top and bottom borders, a 100 x 30 rect loses 6 on the left and right and
    // 2 on the top and bottom.
    bar.CalcInsideRect(r, TRUE, FALSE);
    EXPECT_EQ(CRect(6, 2, 94, 28), r);
    bar.m_dwExStyle = CBRS_EX_FLAT | CBRS_EX_GRIPPER;
    r = CRect(0, 0, 100, 30);
    bar.CalcInsideRect(r, TRUE, FALSE);
    // The gripper moves only the leading edge, from 6 to 17.
    EXPECT_EQ(CRect(17, 2, 94, 28), r);
    r = CRect(0, 0, 30, 100);
    bar.CalcInsideRect(r, FALSE, FALSE);  // no gripper on a vertical bar unless asked
    // Laid out vertically, the insets turn: 1 on the sides and 7 at the top and bottom.
    EXPECT_EQ(CRect(1, 7, 29, 93), r);
    r = CRect(0, 0, 30, 100);
    // With the last argument TRUE, the gripper goes on the vertical bar's top edge, moving it from
    // 7 to 18.
    bar.CalcInsideRect(r, FALSE, TRUE);
    EXPECT_EQ(CRect(1, 18, 29, 93), r);
}

struct GadgetFixture : ControlBarFixture {
    VXControlBar bar;

    void SetUp() override
    {
        ControlBarFixture::SetUp();
        // A 200 x 30 flat bar with gripper, hide gadget and context menu, shown with its frame.
        ASSERT_TRUE(bar.CreateEx(nullptr, "Bar", 100, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
                                 CBRS_EX_FLAT | CBRS_EX_GRIPPER | CBRS_EX_HIDEBUTTON | CBRS_EX_CONTEXTMENU,
                                 CRect(0, 0, 200, 30), frame));
        frame->ShowWindow(SW_SHOWNORMAL);
        // The gadget's rect is checked as drawn, so the paint is forced now with RDW_UPDATENOW
        // rather than left to the message loop.
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // Sends the mouse message straight to the bar, with the point in its client coordinates and
    // the left button flag.
    void Click(UINT message, CPoint point) { bar.SendMessage(message, MK_LBUTTON, MAKELPARAM(point.x, point.y)); }
};

TEST_F(GadgetFixture, TheHideGadgetIsDrawnInTheGripperBand)
{
    // The flat border takes the bottom pixel; the band starts one pixel in, below the inset.
    EXPECT_EQ(CRect(3, 4, 14, 15), bar.m_rcHideButton);
}

TEST_F(GadgetFixture, ReleasingOutsideTheHideGadgetKeepsTheBar)
{
    const CPoint inside = bar.m_rcHideButton.CenterPoint();
    Click(WM_LBUTTONDOWN, inside);
    EXPECT_TRUE(bar.m_bHideButtonDown);
    // A press on the gadget captures the mouse, so the release is seen wherever it happens.
    EXPECT_EQ(bar.m_hWnd, ::GetCapture());
    // Releasing away from the gadget ends the press and the capture but keeps the bar; only a
    // press and a release both inside hide it.
    Click(WM_LBUTTONUP, CPoint(150, 15));
    EXPECT_FALSE(bar.m_bHideButtonDown);
    EXPECT_NE(bar.m_hWnd, ::GetCapture());
    EXPECT_TRUE(bar.IsWindowVisible());

    Click(WM_LBUTTONDOWN, inside);
    Click(WM_LBUTTONUP, inside);
    EXPECT_FALSE(bar.m_bHideButtonDown);
    EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
}

TEST_F(GadgetFixture, GadgetTooltipOnlyWithTheTooltipStyle)
{
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    const CPoint inside = bar.m_rcHideButton.CenterPoint();
    // Without CBRS_TOOLTIPS the gadget yields no tool, giving -1.
    EXPECT_EQ(-1, bar.OnToolHitTest(inside, &ti));
    bar.m_dwStyle |= CBRS_TOOLTIPS;
    // With the style set, the hit test returns 1024, fills in the text and uses the gadget's rect
    // as the tool rect.
    EXPECT_EQ(1024, bar.OnToolHitTest(inside, &ti));
    ASSERT_TRUE(ti.lpszText != nullptr);
    EXPECT_EQ("Hide docked window", std::string(ti.lpszText));
    EXPECT_EQ(bar.m_rcHideButton, CRect(ti.rect));
    // The caller owns the returned text and frees it.
    free(ti.lpszText);
    // A point away from the gadget yields no tool, even with the style set.
    EXPECT_EQ(-1, bar.OnToolHitTest(CPoint(150, 15), &ti));
}

TEST_F(GadgetFixture, ContextMenuAllowDockingToggles)
{
    // EnableDocking creates the dock context that the menu and commands below work with. Allow
    // Docking shows checked while docking is on.
    bar.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_NE(nullptr, bar.m_pDockContext);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    bar.BuildContextMenu(menu);
    ASSERT_EQ(2, ::GetMenuItemCount(menu.m_hMenu));
    char text[64];
    ::GetMenuString(menu.m_hMenu, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ("Allow Docking", std::string(text));
    ::GetMenuString(menu.m_hMenu, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ("Hide", std::string(text));
    EXPECT_TRUE(::GetMenuState(menu.m_hMenu, VX_ID_BAR_ALLOWDOCKING, MF_BYCOMMAND) & MF_CHECKED);

    // The first toggle stores the dock style in m_dwMRUDockingState and sets it to 0; the second
    // restores it from there.
    bar.SendMessage(WM_COMMAND, VX_ID_BAR_ALLOWDOCKING);
    EXPECT_EQ(0u, bar.m_dwDockStyle);
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_ANY), bar.m_dwMRUDockingState);
    bar.SendMessage(WM_COMMAND, VX_ID_BAR_ALLOWDOCKING);
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_ANY), bar.m_dwDockStyle);

    // The Hide command hides the bar, as a click on the gadget does.
    bar.SendMessage(WM_COMMAND, VX_ID_BAR_HIDE);
    EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
}

}  // namespace
