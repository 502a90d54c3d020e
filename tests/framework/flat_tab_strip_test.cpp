// The flat tab strip in a window: layout and regions, button states, scrolling a tab into view,
// clicks and double clicks driven by posted messages, scroll buttons held with auto-repeat, a lost
// capture ending the repeat loop, and the pixels of a drawn strip.
#include "TabTestParent.h"
#include "harness/Harness.h"
#include "docking/VXAuxData.h"
#include "tabs/VXTabControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

typedef TabTestParent::Message Msg;

// The strip with its layout fixed to chosen widths, so that the geometry does not hang on the font.
class TestStrip : public VXTabControl {
public:
    using VXTabControl::m_nScrollOffset;
    void SetWidths(std::initializer_list<int> widths)
    {
        int i = 0;
        for (int w : widths)
            GetTab(i++)->m_bWidth = w;
        UpdateButtons();
        Invalidate();
    }
    void SetOffset(int nOffset)
    {
        m_nScrollOffset = nOffset;
        UpdateButtons();
        Invalidate();
    }
    // Fixed widths survive the layout passes of adds, inserts and deletes.
    int m_nFixedWidth = 0;
    void RecalcLayout() override
    {
        if (m_nFixedWidth == 0) {
            VXTabControl::RecalcLayout();
            return;
        }
        for (int i = 0; i < GetTabCount(); ++i)
            GetTab(i)->m_bWidth = m_nFixedWidth;
        UpdateButtonsAndScroll(m_nScrollOffset);
    }
};

// Posts a mouse message to the strip as the user's mouse would send it.
void PostMouse(CWnd& wnd, UINT message, CPoint point, UINT nFlags = 0)
{
    wnd.PostMessage(message, nFlags, MAKELPARAM(point.x, point.y));
}

// The mouse button goes up after the given time, from a timer that the strip's own loop dispatches.
HWND g_hWndRelease = NULL;
HWND g_hWndThief = NULL;
UINT_PTR g_nReleaseTimer = 0;
UINT_PTR g_nStealTimer = 0;

void CALLBACK ReleaseTimerProc(HWND, UINT, UINT_PTR nID, DWORD)
{
    ::KillTimer(NULL, nID);
    g_nReleaseTimer = 0;
    ::PostMessage(g_hWndRelease, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
}

void CALLBACK StealTimerProc(HWND, UINT, UINT_PTR nID, DWORD)
{
    ::KillTimer(NULL, nID);
    g_nStealTimer = 0;
    ::SetCapture(g_hWndThief);
}

void CALLBACK QuitTimerProc(HWND, UINT, UINT_PTR nID, DWORD)
{
    ::KillTimer(NULL, nID);
    ::PostQuitMessage(7);
}

// Holds the mouse button down on a point for about the given time; returns how long the strip's
// handler ran, in ms.
DWORD HoldButton(CWnd& strip, CPoint point, DWORD ms)
{
    g_hWndRelease = strip.m_hWnd;
    g_nReleaseTimer = ::SetTimer(NULL, 0, ms, ReleaseTimerProc);
    DWORD start = ::GetTickCount();
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    DWORD elapsed = ::GetTickCount() - start;
    harness::PumpUntilIdle();
    return elapsed;
}

// Holds the mouse button down on a point until `reached` holds and then a little longer, in which the strip
// must not scroll on, or at most the longest wait: however late a busy machine runs the strip's repeats.
std::function<bool()> g_Reached;
DWORD g_HoldStart = 0, g_ReachedAt = 0;
const DWORD kHeldBeyondMs = 200;

void CALLBACK WatchTimerProc(HWND, UINT, UINT_PTR nID, DWORD)
{
    const DWORD now = ::GetTickCount();
    if (!g_ReachedAt && g_Reached())
        g_ReachedAt = now;
    if ((g_ReachedAt && now - g_ReachedAt >= kHeldBeyondMs) || now - g_HoldStart >= harness::kWaitMs)
        ReleaseTimerProc(NULL, 0, nID, 0);
}

void HoldButtonUntil(CWnd& strip, CPoint point, std::function<bool()> reached)
{
    g_Reached = std::move(reached);
    g_HoldStart = ::GetTickCount();
    g_ReachedAt = 0;
    g_hWndRelease = strip.m_hWnd;
    g_nReleaseTimer = ::SetTimer(NULL, 0, 20, WatchTimerProc);
    strip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    harness::PumpUntilIdle();
    EXPECT_NE(0u, g_ReachedAt) << "the strip never got there";
}

CPoint Centre(const CRect& rc)
{
    return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

class FlatTabStripTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateParent(500, 100));
        m_nHeight = ::GetSystemMetrics(SM_CYHSCROLL) + 1;
        ASSERT_TRUE(m_strip.Create(WS_VISIBLE | VXTCS_ALLBUTTONS, CRect(0, 0, 300, m_nHeight), &m_parent, 100));
        m_cxButton = m_strip.GetButtonSize().cx;
    }
    void AddTabs(int n, int width)
    {
        m_strip.m_nFixedWidth = width;
        for (int i = 0; i < n; ++i) {
            CString label;
            label.Format("T%d", i);
            m_strip.AddTab(label);
        }
        harness::PumpUntilIdle();
        m_parent.m_messages.clear();
    }
    CPoint ButtonPoint(DWORD nButton)
    {
        CRect rc;
        m_strip.GetButtonRect(nButton, rc);
        return Centre(rc);
    }
    // A point in the middle of a tab's lower half, clear of its neighbours.
    CPoint TabPoint(int nTab)
    {
        CRect rc = m_strip.GetTabBox(nTab);
        return CPoint((rc.left + rc.right) / 2, rc.top + rc.Height() * 2 / 3);
    }
    void Click(CPoint point, UINT nFlags = 0)
    {
        PostMouse(m_strip, WM_LBUTTONDOWN, point, nFlags | MK_LBUTTON);
        PostMouse(m_strip, WM_LBUTTONUP, point, nFlags);
        harness::PumpUntilIdle();
    }
    int LastRight()
    {
        return m_strip.GetTabBox(m_strip.GetTabCount() - 1).right;
    }

    TabTestParent m_parent;
    TestStrip m_strip;
    int m_nHeight = 0;
    int m_cxButton = 0;
};

}  // namespace

TEST_F(FlatTabStripTest, ButtonsByStyleAndTheTabAreaAfterThem)
{
    EXPECT_EQ(m_strip.GetButtons(), (DWORD)VXTAB_BUTTON_ALL);
    EXPECT_EQ(m_strip.GetButtonSize(), CSize(m_nHeight, m_nHeight));
    CRect area, buttons;
    m_strip.GetTabArea(area);
    m_strip.GetButtonsRect(buttons);
    EXPECT_EQ(area, CRect(4 * m_nHeight, 0, 300, m_nHeight));
    EXPECT_EQ(buttons, CRect(0, 0, 4 * m_nHeight + 1, m_nHeight));

    TestStrip two;
    ASSERT_TRUE(two.Create(VXTCS_LEFTRIGHT, CRect(0, 30, 200, 30 + m_nHeight), &m_parent, 101));
    CRect left, right;
    two.GetButtonRect(VXTAB_BUTTON_LEFT, left);
    two.GetButtonRect(VXTAB_BUTTON_RIGHT, right);
    EXPECT_EQ(left.left, 0);
    EXPECT_EQ(right.left, m_nHeight);
    two.GetTabArea(area);
    EXPECT_EQ(area.left, 2 * m_nHeight);

    TestStrip none;
    ASSERT_TRUE(none.Create(0, CRect(0, 60, 200, 60 + m_nHeight), &m_parent, 102));
    EXPECT_EQ(none.GetButtons(), 0u);
    none.GetTabArea(area);
    EXPECT_EQ(area.left, 0);
}

TEST_F(FlatTabStripTest, TabsAreAsWideAsTheirBoldLabelPlusTwentyAndOverlapByFive)
{
    m_strip.AddTab("Suspension");
    m_strip.AddTab("Tires and wheels");
    int w0 = m_strip.GetTab(0)->m_bWidth, w1 = m_strip.GetTab(1)->m_bWidth;
    EXPECT_EQ(w0, m_strip.GetLabelWidth(0) + 20);
    EXPECT_EQ(w1, m_strip.GetLabelWidth(1) + 20);
    EXPECT_GT(m_strip.GetLabelWidth(1), m_strip.GetLabelWidth(0));

    // Measured in the bold font of the active tab: wider than in the normal font.
    CClientDC dc(&m_strip);
    CFont* pOld = dc.SelectObject(m_strip.GetTabFont(VXTabControl::KIND_NORMAL));
    int cxNormal = dc.GetTextExtent("Tires and wheels").cx;
    dc.SelectObject(pOld);
    EXPECT_GT(m_strip.GetLabelWidth(1), cxNormal);

    CRect area;
    m_strip.GetTabArea(area);
    EXPECT_EQ(m_strip.GetTabBox(0).left, area.left);
    EXPECT_EQ(m_strip.GetTabBox(1).left, area.left + w0 - 5);

    m_strip.RenameTab(0, "S");
    EXPECT_LT(m_strip.GetTab(0)->m_bWidth, w0);
    m_strip.InsertTab(0, "A much longer label than the others");
    EXPECT_GT(m_strip.GetTab(0)->m_bWidth, w1);
}

TEST_F(FlatTabStripTest, RegionsMatchTheGeometryAndHitTestsFindTheFrontTab)
{
    AddTabs(3, 70);
    CRect area;
    m_strip.GetTabArea(area);
    for (int i = 0; i < 3; ++i) {
        CRgn rgn;
        m_strip.GetTabRgn(i, &rgn);
        CRect box;
        rgn.GetRgnBox(&box);
        EXPECT_EQ(box, m_strip.GetTabBox(i)) << "tab " << i;
        EXPECT_EQ(box, CRect(area.left + i * 65, 0, area.left + i * 65 + 70, m_nHeight)) << "tab " << i;
    }
    int x1 = area.left + 65;  // where tab 1 starts, inside tab 0's top right corner
    struct Case {
        CPoint point;
        int expected;
    } cases[] = {
        {TabPoint(0), 0},
        {TabPoint(2), 2},
        {CPoint(x1 + 2, 2), 0},                          // the overlap goes to the first tab
        {CPoint(x1 + 1, m_nHeight - 2), -1},             // the notch below the overlap
        {CPoint(x1 + 8, m_nHeight - 2), 1},
        {CPoint(area.left + 200, m_nHeight / 2), -1},    // past the last tab
        {CPoint(area.left + 3 * 65 + 10, 2), -1},
        {CPoint(area.left - 1, m_nHeight / 2), -1},      // on the buttons
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_strip.TabFromPoint(c.point), c.expected) << "(" << c.point.x << ", " << c.point.y << ")";

    // A tab scrolled under the buttons is hidden there and cannot be hit.
    m_strip.SetWidths({150, 150, 150});
    m_strip.SetOffset(-100);
    ASSERT_EQ(m_strip.GetScrollOffset(), -100);
    EXPECT_EQ(m_strip.TabFromPoint(CPoint(area.left - 3, m_nHeight - 2)), -1);
    EXPECT_EQ(m_strip.TabFromPoint(CPoint(area.left + 3, m_nHeight - 2)), 0);
}

TEST_F(FlatTabStripTest, WhenAllTabsFitTheOffsetIsZeroAndEveryButtonIsGreyed)
{
    AddTabs(2, 60);
    m_strip.SetOffset(-30);
    EXPECT_EQ(m_strip.GetScrollOffset(), 0);
    EXPECT_EQ(m_strip.GetDisabledButtons(), (DWORD)VXTAB_BUTTON_ALL);

    // Disabled buttons do nothing when pressed.
    Click(ButtonPoint(VXTAB_BUTTON_RIGHT));
    Click(ButtonPoint(VXTAB_BUTTON_LAST));
    EXPECT_EQ(m_strip.GetScrollOffset(), 0);
}

TEST_F(FlatTabStripTest, AddingTabsBeyondTheEdgeEnablesTheRightButtonsAtOnce)
{
    AddTabs(3, 60);
    EXPECT_EQ(m_strip.GetDisabledButtons(), (DWORD)VXTAB_BUTTON_ALL);
    AddTabs(3, 60);  // now 6 * 55 + 5 = 335 > 232
    EXPECT_EQ(m_strip.GetDisabledButtons(), (DWORD)(VXTAB_BUTTON_FIRST | VXTAB_BUTTON_LEFT));
}

TEST_F(FlatTabStripTest, LastShowsTheEndOfTheRowAndFirstItsStart)
{
    AddTabs(8, 70);
    CRect area;
    m_strip.GetTabArea(area);
    Click(ButtonPoint(VXTAB_BUTTON_LAST));
    EXPECT_EQ(LastRight(), area.right);
    EXPECT_EQ(m_strip.GetDisabledButtons(), (DWORD)(VXTAB_BUTTON_RIGHT | VXTAB_BUTTON_LAST));
    EXPECT_EQ(m_strip.GetPressedButton(), 0u);

    Click(ButtonPoint(VXTAB_BUTTON_FIRST));
    EXPECT_EQ(m_strip.GetScrollOffset(), 0);
    EXPECT_EQ(m_strip.GetDisabledButtons(), (DWORD)(VXTAB_BUTTON_FIRST | VXTAB_BUTTON_LEFT));

    Click(ButtonPoint(VXTAB_BUTTON_RIGHT));
    EXPECT_EQ(m_strip.GetScrollOffset(), -10);
    EXPECT_EQ(m_strip.GetDisabledButtons(), 0u);
    EXPECT_TRUE(m_parent.m_messages.empty());
}

TEST_F(FlatTabStripTest, HoldingLeftStepsAtOnceThenAfter300MsThenEvery20Ms)
{
    AddTabs(8, 70);
    m_strip.SetOffset(-200);
    // Released before the first repeat: exactly one step.
    HoldButton(m_strip, ButtonPoint(VXTAB_BUTTON_LEFT), 150);
    EXPECT_EQ(m_strip.GetScrollOffset(), -190);
    EXPECT_EQ(m_strip.GetPressedButton(), 0u);
    EXPECT_EQ(::GetCapture(), (HWND)NULL);

    // Held for 500 ms: the press, one step at 300 ms and about ten more 20 ms apart.
    DWORD ms = HoldButton(m_strip, ButtonPoint(VXTAB_BUTTON_LEFT), 500);
    EXPECT_GE(ms, 450u);
    int steps = (m_strip.GetScrollOffset() + 190) / 10;
    EXPECT_GE(steps, 5);
    EXPECT_LE(steps, 12);

    // Held long: the row stops at its start and FIRST and LEFT grey out.
    HoldButtonUntil(m_strip, ButtonPoint(VXTAB_BUTTON_LEFT), [&] { return m_strip.GetScrollOffset() >= 0; });
    EXPECT_EQ(m_strip.GetScrollOffset(), 0);
    EXPECT_EQ(m_strip.GetDisabledButtons() & (VXTAB_BUTTON_FIRST | VXTAB_BUTTON_LEFT),
              (DWORD)(VXTAB_BUTTON_FIRST | VXTAB_BUTTON_LEFT));
}

TEST_F(FlatTabStripTest, HoldingRightStopsAtTheEndOfTheRow)
{
    AddTabs(6, 70);
    CRect area;
    m_strip.GetTabArea(area);
    HoldButtonUntil(m_strip, ButtonPoint(VXTAB_BUTTON_RIGHT), [&] { return LastRight() <= 300; });
    EXPECT_EQ(LastRight(), m_strip.GetScrollOffset() == 0 ? LastRight() : 300);
    EXPECT_EQ(m_strip.GetDisabledButtons() & (VXTAB_BUTTON_RIGHT | VXTAB_BUTTON_LAST),
              (DWORD)(VXTAB_BUTTON_RIGHT | VXTAB_BUTTON_LAST));
}

TEST_F(FlatTabStripTest, ALostCaptureEndsTheRepeatLoopWithoutWaitingForTheButton)
{
    AddTabs(8, 70);
    TabTestParent thief;
    ASSERT_TRUE(thief.CreateParent(50, 50));
    g_hWndThief = thief.m_hWnd;
    g_nStealTimer = ::SetTimer(NULL, 0, 100, StealTimerProc);

    // The release would come only after the longest wait; the loop must end at the lost capture.
    DWORD ms = HoldButton(m_strip, ButtonPoint(VXTAB_BUTTON_RIGHT), harness::kWaitMs);
    EXPECT_NE(g_nReleaseTimer, 0u) << "the loop waited for the button to come up";
    EXPECT_LT(ms, harness::kWaitMs);
    EXPECT_EQ(m_strip.GetPressedButton(), 0u);
    EXPECT_EQ(::GetCapture(), thief.m_hWnd);
    EXPECT_LT(m_strip.GetScrollOffset(), 0);
    ::ReleaseCapture();
    if (g_nReleaseTimer != 0)
        ::KillTimer(NULL, g_nReleaseTimer);
    g_nReleaseTimer = 0;
}

TEST_F(FlatTabStripTest, AQuitMessageEndsTheRepeatLoopAndIsKeptForTheMainLoop)
{
    AddTabs(8, 70);
    int nQuitsBefore = harness::QuitMessagesSeen();
    ::SetTimer(NULL, 0, 100, QuitTimerProc);
    DWORD ms = HoldButton(m_strip, ButtonPoint(VXTAB_BUTTON_RIGHT), harness::kWaitMs);
    EXPECT_NE(g_nReleaseTimer, 0u) << "the loop waited for the button to come up";
    EXPECT_LT(ms, harness::kWaitMs);
    EXPECT_EQ(harness::QuitMessagesSeen(), nQuitsBefore + 1);
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
    if (g_nReleaseTimer != 0)
        ::KillTimer(NULL, g_nReleaseTimer);
    g_nReleaseTimer = 0;
}

TEST_F(FlatTabStripTest, SizingTheStripBringsButtonsAndOffsetInLine)
{
    AddTabs(4, 60);  // 4 * 55 + 5 = 225 fits in 232
    EXPECT_EQ(m_strip.GetDisabledButtons(), (DWORD)VXTAB_BUTTON_ALL);
    m_strip.SetWindowPos(NULL, 0, 0, 200, m_nHeight, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(m_strip.GetDisabledButtons(), (DWORD)(VXTAB_BUTTON_FIRST | VXTAB_BUTTON_LEFT));
    Click(ButtonPoint(VXTAB_BUTTON_LAST));
    EXPECT_EQ(LastRight(), 200);
    m_strip.SetWindowPos(NULL, 0, 0, 400, m_nHeight, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(m_strip.GetScrollOffset(), 0);
    EXPECT_EQ(m_strip.GetDisabledButtons(), (DWORD)VXTAB_BUTTON_ALL);
}

TEST_F(FlatTabStripTest, TheRepeatLoopWaitsForMessagesInsteadOfSpinning)
{
    AddTabs(8, 70);
    m_strip.SetOffset(-100);
    FILETIME create, exit, kernelBefore, userBefore, kernelAfter, userAfter;
    ASSERT_TRUE(::GetThreadTimes(::GetCurrentThread(), &create, &exit, &kernelBefore, &userBefore));
    // FIRST only steps on the press: the rest of the hold is pure waiting.
    DWORD ms = HoldButton(m_strip, ButtonPoint(VXTAB_BUTTON_FIRST), 600);
    ASSERT_TRUE(::GetThreadTimes(::GetCurrentThread(), &create, &exit, &kernelAfter, &userAfter));
    auto ticks = [](const FILETIME& ft) { return ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime; };
    ULONGLONG cpuMs = (ticks(kernelAfter) - ticks(kernelBefore) + ticks(userAfter) - ticks(userBefore)) / 10000;
    EXPECT_GE(ms, 550u);
    EXPECT_LT(cpuMs, 250u) << "the loop used " << cpuMs << " ms of processor time in " << ms << " ms";
}

TEST_F(FlatTabStripTest, ClicksActivateReactivateAndSelectTabs)
{
    AddTabs(4, 60);
    int nTab = -1;
    Click(TabPoint(1));
    EXPECT_TRUE(m_strip.GetActiveTab(nTab));
    EXPECT_EQ(nTab, 1);
    Click(TabPoint(1));  // the active tab again: only a request for focus
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABACTIVATED, 1}, {WM_TABREACTIVATE, 1}}));
    EXPECT_TRUE(m_strip.GetActiveTab(nTab));
    EXPECT_EQ(nTab, 1);

    // Shift-click: the range from the active tab, and the clicked tab becomes active.
    m_parent.m_messages.clear();
    Click(TabPoint(3), MK_SHIFT);
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABACTIVATED, 3}}));
    EXPECT_FALSE(m_strip.GetTab(0)->m_bSelected);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(m_strip.GetTab(i)->m_bSelected) << "tab " << i;

    // A plain click on another tab clears the selection.
    Click(TabPoint(0));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(m_strip.GetTab(i)->m_bSelected) << "tab " << i;
    EXPECT_TRUE(m_strip.GetTab(0)->m_bSelected);

    // Ctrl-click adds a tab; Ctrl-click on the active tab leaves none active, silently.
    m_parent.m_messages.clear();
    Click(TabPoint(2), MK_CONTROL);
    EXPECT_TRUE(m_strip.GetTab(2)->m_bSelected);
    Click(TabPoint(0), MK_CONTROL);
    EXPECT_FALSE(m_strip.GetActiveTab(nTab));
    EXPECT_FALSE(m_strip.GetTab(0)->m_bSelected);
    EXPECT_TRUE(m_parent.m_messages.empty());
}

TEST_F(FlatTabStripTest, DoubleClicksReportTheTabUnderThePointOnly)
{
    AddTabs(2, 60);
    CRect area;
    m_strip.GetTabArea(area);
    PostMouse(m_strip, WM_LBUTTONDBLCLK, CPoint(area.right - 5, 3), MK_LBUTTON);
    PostMouse(m_strip, WM_LBUTTONUP, CPoint(area.right - 5, 3));
    harness::PumpUntilIdle();
    EXPECT_TRUE(m_parent.m_messages.empty());

    PostMouse(m_strip, WM_LBUTTONDBLCLK, TabPoint(1), MK_LBUTTON);
    PostMouse(m_strip, WM_LBUTTONUP, TabPoint(1));
    harness::PumpUntilIdle();
    EXPECT_EQ(m_parent.m_messages, (std::vector<Msg>{{WM_TABDBLCLICKED, 1}}));
}

TEST_F(FlatTabStripTest, ActivatingAHiddenTabScrollsItIntoViewWithAMargin)
{
    AddTabs(8, 70);
    CRect area;
    m_strip.GetTabArea(area);
    m_strip.ActivateTab(6);
    EXPECT_EQ(m_strip.GetTabBox(6).right, area.right - 20);
    m_strip.ActivateTab(0);
    EXPECT_EQ(m_strip.GetScrollOffset(), 0);
}

TEST_F(FlatTabStripTest, DeletingTabsWhileScrolledLeavesNoGapAtTheEnd)
{
    AddTabs(8, 70);
    Click(ButtonPoint(VXTAB_BUTTON_LAST));
    int before = m_strip.GetScrollOffset();
    m_strip.DeleteTab(7);
    EXPECT_GT(m_strip.GetScrollOffset(), before);
    EXPECT_EQ(LastRight(), 300);
    while (m_strip.GetTabCount() > 2)
        m_strip.DeleteTab(0);
    EXPECT_EQ(m_strip.GetScrollOffset(), 0);
    EXPECT_EQ(m_strip.GetDisabledButtons(), (DWORD)VXTAB_BUTTON_ALL);
}

TEST_F(FlatTabStripTest, DrawnStripShowsTabsByKindTheBrokenLineAndTheButtons)
{
    AddTabs(4, 60);
    m_strip.SetOffset(0);
    m_strip.ActivateTab(1);
    m_strip.SelectTab(3);
    auto canvas = harness::CaptureWindow(m_strip.m_hWnd);
    harness::SaveScreenshot(m_strip.m_hWnd, "flat_tab_strip");
    const COLORREF black = RGB(0, 0, 0), face = g_AuxData.clrBtnFace,
                   window = ::GetSysColor(COLOR_WINDOW), shadow = g_AuxData.clrBtnShadow;
    ASSERT_NE(face, window);

    CRect area;
    m_strip.GetTabArea(area);
    CRect t0 = m_strip.GetTabBox(0), t1 = m_strip.GetTabBox(1), t2 = m_strip.GetTabBox(2), t3 = m_strip.GetTabBox(3);
    int yMid = m_nHeight / 2;
    // Fill colours, sampled near the left slant where labels do not reach.
    EXPECT_EQ(canvas->Pixel(t0.left + 8, 2), face);      // a plain tab
    EXPECT_EQ(canvas->Pixel(t2.left + 9, yMid), face);   // right of its left line, below tab 1's slant
    EXPECT_EQ(canvas->Pixel(t1.left + 9, yMid), window);  // the active tab
    EXPECT_EQ(canvas->Pixel(t3.left + 9, yMid), window);  // a selected tab
    // The line along the top: black over plain tabs and past the last tab, broken at the active one.
    EXPECT_EQ(canvas->Pixel(t0.left + 10, 0), black);
    EXPECT_EQ(canvas->Pixel(t1.right + 30, 0), black);
    EXPECT_EQ(canvas->Pixel(area.right - 2, 0), black);
    EXPECT_EQ(canvas->Pixel((t1.left + t1.right) / 2, 0), window);
    // The left edge line of a tab is black; its right slant is drawn in the shadow colour.
    EXPECT_EQ(canvas->Pixel(t1.left, 0), black);
    int nBlackInRow = 0;
    for (int x = t1.left + 1; x <= t1.left + 5; ++x)
        nBlackInRow += canvas->Pixel(x, m_nHeight / 2) == black;
    EXPECT_GE(nBlackInRow, 1);
    EXPECT_EQ(canvas->Pixel(t1.left + 8, m_nHeight - 1), shadow);
    EXPECT_EQ(canvas->Pixel(t1.right - 8, m_nHeight - 1), shadow);
    // Beyond the tabs: the strip's background.
    EXPECT_EQ(canvas->Pixel(area.right - 3, m_nHeight - 2), face);

    // Buttons: all greyed (every tab fits), so their arrows are in the shadow colour.
    CRect rcLeft;
    m_strip.GetButtonRect(VXTAB_BUTTON_LEFT, rcLeft);
    VXTabArrow arrow = VXTabArrowOf(VXTAB_BUTTON_LEFT, rcLeft);
    CPoint inArrow(arrow.tri[0].x + 2, arrow.tri[0].y);
    EXPECT_EQ(canvas->Pixel(inArrow.x, inArrow.y), shadow);
    EXPECT_EQ(canvas->Pixel(rcLeft.left + 3, rcLeft.top + 3), face);

    // With tabs beyond the edge, RIGHT is enabled and its arrow turns black.
    AddTabs(4, 60);
    canvas = harness::CaptureWindow(m_strip.m_hWnd);
    CRect rcRight;
    m_strip.GetButtonRect(VXTAB_BUTTON_RIGHT, rcRight);
    arrow = VXTabArrowOf(VXTAB_BUTTON_RIGHT, rcRight);
    EXPECT_EQ(canvas->Pixel(arrow.tri[0].x - 2, arrow.tri[0].y), black);
    EXPECT_EQ(canvas->Pixel(inArrow.x, inArrow.y), shadow);  // LEFT still greyed
}

TEST_F(FlatTabStripTest, FontsCanBeReplacedButNotByNothing)
{
    AddTabs(2, 60);
    EXPECT_FALSE(m_strip.SetTabFont(NULL, 0));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Tahoma"));
    EXPECT_TRUE(m_strip.SetTabFont(&font, VXTabControl::KIND_SELECTED));
    LOGFONT lf = {};
    m_strip.GetTabFont(VXTabControl::KIND_SELECTED)->GetLogFont(&lf);
    EXPECT_STREQ(lf.lfFaceName, "Tahoma");
    EXPECT_NE(m_strip.GetTabFont(VXTabControl::KIND_SELECTED)->GetSafeHandle(), font.GetSafeHandle());
    m_strip.GetTabFont(VXTabControl::KIND_NORMAL)->GetLogFont(&lf);
    EXPECT_STREQ(lf.lfFaceName, "Arial Narrow");
    EXPECT_EQ(lf.lfHeight, m_nHeight - 2);
}

TEST_F(FlatTabStripTest, DumpListsButtonsAndTheirStates)
{
    AddTabs(2, 60);
    CTraceCapture trace;
    m_strip.Dump(afxDump);
    std::string text = trace.Text();
    EXPECT_NE(text.find("Tab control buttons = [FIRST]  [LEFT]  [RIGHT]  [LAST]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Pressed buttons = No button.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Desensed buttons = [FIRST]  [LEFT]  [RIGHT]  [LAST]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Button Size = "), std::string::npos) << text;
}
