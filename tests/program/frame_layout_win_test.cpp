// The main window's layout as a user changes it: toolbars dragged out of a dock bar's row and back, docked
// at the bottom and the sides around the status bar, the sheet tabs of a document's panes after the frame,
// the Tile command and the pane splitter squeeze them and give them room again, and the status bar's lock
// key indicators following the keys.
#include "ProgramDriver.h"
#include "ToolbarPoints.h"
#include "UserMouse.h"

#include "MainFrameIds.h"
#include "classlib/win/DockContext.h"
#include "harness/Harness.h"
#include "tabs/VXTabControl.h"
#include "toolbars/VXStatusBar.h"
#include "toolbars/VXToolBar.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace program;

namespace {

std::string Text(const CRect& rc)
{
    std::ostringstream out;
    out << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
    return out.str();
}

CRect WindowRect(CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    return rc;
}

CDockBar* DockBar(UINT nID)
{
    return dynamic_cast<CDockBar*>(MainFrame()->GetControlBar(nID));
}

UINT DockBarID(VXToolBar& bar)
{
    return bar.m_pDockBar ? static_cast<UINT>(bar.m_pDockBar->GetDlgCtrlID()) : 0;
}

// Runs a function inside the bar's drag loop, between two of the mouse messages the loop reads: the loop
// dispatches every message that is not the mouse's or the keyboard's, this window's among them.
class InsideTheDrag {
public:
    explicit InsideTheDrag(std::function<void()> fn) : m_fn(std::move(fn))
    {
        m_hWnd = ::CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        ::SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_pOldProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InsideTheDrag::Proc)));
    }
    ~InsideTheDrag() { ::DestroyWindow(m_hWnd); }
    InsideTheDrag(const InsideTheDrag&) = delete;
    InsideTheDrag& operator=(const InsideTheDrag&) = delete;

    void Post() { ::PostMessageA(m_hWnd, WM_APP, 0, 0); }
    bool Ran() const { return m_bRan; }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<InsideTheDrag*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (message == WM_APP && self != nullptr) {
            self->m_bRan = true;
            self->m_fn();
            return 0;
        }
        return ::CallWindowProcA(self ? self->m_pOldProc : ::DefWindowProcA, hWnd, message, wParam, lParam);
    }

    HWND m_hWnd;
    WNDPROC m_pOldProc = nullptr;
    std::function<void()> m_fn;
    bool m_bRan = false;
};

// Drags the bar as a user does with the mouse: pressed at a screen point, moved along the path, released at
// its last point. With a probe, it runs just before the release, while the loop shows its last outline.
void DragBar(VXToolBar& bar, CPoint from, const std::vector<CPoint>& path, InsideTheDrag* pProbe = nullptr)
{
    auto post = [&bar](UINT message, CPoint screen) {
        bar.ScreenToClient(&screen);
        ::PostMessage(bar.m_hWnd, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(screen.x, screen.y));
    };
    harness::PointerScope pointer(from);
    post(WM_LBUTTONDOWN, from);
    for (const CPoint& pt : path)
        post(WM_MOUSEMOVE, pt);
    if (pProbe)
        pProbe->Post();
    post(WM_LBUTTONUP, path.back());
    harness::PumpUntilIdle();
    EXPECT_EQ(nullptr, ::GetCapture());
}

// The bars of the right dock bar as the program starts them, put back there after a test moved them.
class RightDockBarScope {
public:
    RightDockBarScope()
    {
        m_rects = {WindowRect(MainFrame()->ChartToolBar()), WindowRect(MainFrame()->TrackToolBar()),
                   WindowRect(MainFrame()->GGToolBar())};
    }
    ~RightDockBarScope()
    {
        CMainFrame* frame = MainFrame();
        VXToolBar* bars[] = {&frame->ChartToolBar(), &frame->TrackToolBar(), &frame->GGToolBar()};
        for (int i = 0; i < 3; ++i) {
            frame->DockControlBar(bars[i], AFX_IDW_DOCKBAR_RIGHT, &m_rects[i]);
            frame->RecalcLayout();
        }
        harness::PumpUntilIdle();
    }
    const CRect& Chart() const { return m_rects[0]; }
    const CRect& Track() const { return m_rects[1]; }
    const CRect& GG() const { return m_rects[2]; }

private:
    std::vector<CRect> m_rects;
};

}  // namespace

TEST(ProgramLayout, AToolbarDraggedOutOfTheRightDockBarLeavesNoBandAndLandsBackWhereItsOutlineShowed)
{
    ASSERT_NE(nullptr, ActiveDocument());
    RightDockBarScope scope;
    CMainFrame* frame = MainFrame();
    VXToolBar& chart = frame->ChartToolBar();
    VXToolBar& track = frame->TrackToolBar();
    VXToolBar& gg = frame->GGToolBar();
    ASSERT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_RIGHT), DockBarID(chart));
    ASSERT_LT(scope.Chart().bottom, scope.Track().bottom) << "the chart toolbar is the right dock bar's first";
    CRect client;
    frame->GetClientRect(&client);
    frame->ClientToScreen(&client);

    // Out of the right dock bar, to the frame's left edge: the bars below it close up, in one layout and
    // in the next.
    const CPoint grip = PointOnNoButton(chart);
    ASSERT_NE(CPoint(-1, -1), grip);
    DragBar(chart, grip, {grip + CPoint(-40, 0), CPoint(client.left, client.CenterPoint().y)});
    ASSERT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_LEFT), DockBarID(chart));
    for (int layout = 0; layout < 2; ++layout) {
        EXPECT_EQ(scope.Chart().top, WindowRect(track).top)
            << "track toolbar " << Text(WindowRect(track)) << ", the chart toolbar was " << Text(scope.Chart());
        EXPECT_EQ(scope.Chart().top + scope.GG().top - scope.Track().top, WindowRect(gg).top)
            << "G-G toolbar " << Text(WindowRect(gg));
        frame->RecalcLayout();
        harness::PumpUntilIdle();
    }

    // Back to the top of the right dock bar, held by its lower end so that its outline reaches above the
    // pointer: the outline shown before the release is where the bar lands, and the others make room.
    CRect outline;
    InsideTheDrag probe([&chart, &outline] { outline = chart.m_pDockContext->m_rectLast; });
    const CPoint from = PointOnNoButton(chart, true);
    ASSERT_NE(CPoint(-1, -1), from);
    DragBar(chart, from, {from + CPoint(20, 0), grip + CPoint(5, 5)}, &probe);
    ASSERT_TRUE(probe.Ran());
    ASSERT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_RIGHT), DockBarID(chart));
    // The outline's line is drawn one pixel inside the rectangle it shows.
    outline.InflateRect(1, 1);
    EXPECT_EQ(Text(outline), Text(WindowRect(chart))) << "the outline, and where the bar landed";
    EXPECT_EQ(scope.Chart().top, WindowRect(chart).top);
    EXPECT_EQ(WindowRect(chart).bottom - 2, WindowRect(track).top) << "the track toolbar follows it";
}

TEST(ProgramLayout, TheStatusBarSpansTheFrameAtItsBottomWithEveryDockBarAboveIt)
{
    ASSERT_NE(nullptr, ActiveDocument());
    RightDockBarScope scope;
    CMainFrame* frame = MainFrame();
    CRect client;
    frame->GetClientRect(&client);
    frame->ClientToScreen(&client);
    const CRect status = WindowRect(frame->StatusBar());

    // The chart toolbar dropped at the frame's bottom edge, on the status bar; the track toolbar at the left edge.
    VXToolBar& chart = frame->ChartToolBar();
    const CPoint chartGrip = PointOnNoButton(chart);
    ASSERT_NE(CPoint(-1, -1), chartGrip);
    DragBar(chart, chartGrip, {chartGrip + CPoint(-40, 40), CPoint(client.CenterPoint().x, client.bottom - 1)});
    EXPECT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_BOTTOM), DockBarID(chart));
    VXToolBar& track = frame->TrackToolBar();
    const CPoint trackGrip = PointOnNoButton(track);
    ASSERT_NE(CPoint(-1, -1), trackGrip);
    DragBar(track, trackGrip, {trackGrip + CPoint(-40, 0), CPoint(client.left, client.CenterPoint().y)});
    EXPECT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_LEFT), DockBarID(track));

    const CRect statusNow = WindowRect(frame->StatusBar());
    EXPECT_EQ(client.left, statusNow.left) << Text(statusNow) << " in " << Text(client);
    EXPECT_EQ(client.right, statusNow.right) << Text(statusNow) << " in " << Text(client);
    EXPECT_EQ(client.bottom, statusNow.bottom) << Text(statusNow) << " in " << Text(client);
    EXPECT_EQ(status.Height(), statusNow.Height());
    const struct {
        UINT nID;
        const char* name;
    } sides[] = {{AFX_IDW_DOCKBAR_TOP, "top"},
                 {AFX_IDW_DOCKBAR_BOTTOM, "bottom"},
                 {AFX_IDW_DOCKBAR_LEFT, "left"},
                 {AFX_IDW_DOCKBAR_RIGHT, "right"}};
    for (const auto& side : sides) {
        const CRect dock = WindowRect(*DockBar(side.nID));
        EXPECT_LE(dock.bottom, statusNow.top) << side.name << " dock bar " << Text(dock) << ", status bar "
                                              << Text(statusNow);
    }
    EXPECT_LE(WindowRect(chart).bottom, statusNow.top) << Text(WindowRect(chart));
    EXPECT_GT(WindowRect(chart).Height(), 0);
    harness::SaveScreenshot(frame->m_hWnd, "toolbar_docked_bottom");
}

namespace {

// The sheet tabs of the active document's left pane as a user sees them.
struct SheetTabs {
    int nStripWidth = 0;   // the strip's width
    int nWholeTabs = 0;    // tabs drawn whole inside the strip, right of its scroll buttons
};

SheetTabs LeftSheetTabs()
{
    SheetTabs tabs;
    CChildFrame* child = ActiveChild();
    if (child == nullptr)
        return tabs;
    auto* strip = dynamic_cast<VXTabControl*>(child->GetLeftTabs()->GetTabControl());
    if (strip == nullptr || !strip->IsWindowVisible())
        return tabs;
    CRect client;
    strip->GetClientRect(&client);
    tabs.nStripWidth = client.Width();
    CRect area;
    strip->GetTabArea(area);
    for (int i = 0; i < strip->GetTabCount(); ++i) {
        const CRect box = strip->GetTabBox(i);
        if (box.left >= area.left && box.right <= client.right && box.Width() > 0)
            ++tabs.nWholeTabs;
    }
    return tabs;
}

}  // namespace

namespace {

// The rest of a drag, given to the system once the window's own sizing loop runs (and holds the mouse):
// before that, a release outside the window would go to the window under the pointer instead.
class SizingLoopInput {
public:
    explicit SizingLoopInput(CPoint to) : m_to(to)
    {
        s_pThis = this;
        m_hHook = ::SetWindowsHookExA(WH_MSGFILTER, &SizingLoopInput::Filter, nullptr, ::GetCurrentThreadId());
    }
    ~SizingLoopInput()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pThis = nullptr;
    }
    SizingLoopInput(const SizingLoopInput&) = delete;
    SizingLoopInput& operator=(const SizingLoopInput&) = delete;
    bool Given() const { return m_bGiven; }

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == kMsgFilterSizing && s_pThis != nullptr && !s_pThis->m_bGiven) {
            s_pThis->m_bGiven = true;
            INPUT inputs[] = {MouseInput(s_pThis->m_to, 0), MouseInput(s_pThis->m_to, MOUSEEVENTF_LEFTUP)};
            ::SendInput(2, inputs, sizeof(INPUT));
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // The code a message filter is called with from inside a window's sizing loop (the headers lack MSGF_SIZE).
    static const int kMsgFilterSizing = 4;
    static SizingLoopInput* s_pThis;
    HHOOK m_hHook = nullptr;
    CPoint m_to;
    bool m_bGiven = false;
};

SizingLoopInput* SizingLoopInput::s_pThis = nullptr;

// Drags the main window's bottom-right corner with the mouse until the window has the size.
void DragFrameCornerTo(CSize size)
{
    CMainFrame* frame = MainFrame();
    const CRect rect = WindowRect(*frame);
    const CPoint corner(rect.right - 2, rect.bottom - 2);
    ASSERT_EQ(HTBOTTOMRIGHT, frame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)));
    harness::PointerScope pointer;
    SizingLoopInput rest(corner + CSize(size.cx - rect.Width(), size.cy - rect.Height()));
    // Pressed on the corner, and a first small move that the sizing loop reads.
    INPUT inputs[] = {MouseInput(corner, 0), MouseInput(corner, MOUSEEVENTF_LEFTDOWN),
                      MouseInput(corner - CSize(1, 1), 0)};
    ASSERT_EQ(3u, ::SendInput(3, inputs, sizeof(INPUT)));
    ASSERT_TRUE(harness::PumpUntil([frame, size] { return WindowRect(*frame).Size() == size; }))
        << "the frame is " << Text(WindowRect(*frame)) << (rest.Given() ? "" : "; the sizing loop never ran");
    harness::PumpUntilIdle();
}

}  // namespace

TEST(ProgramLayout, TheSheetTabsComeBackWhenTheFrameGrowsAgain)
{
    ASSERT_NE(nullptr, ActiveDocument());
    CMainFrame* frame = MainFrame();
    const SheetTabs before = LeftSheetTabs();
    ASSERT_EQ(3, before.nWholeTabs) << "Vehicle, Graph and Table";
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    frame->GetWindowPlacement(&placement);
    // The user restores the main window, then drags its corner to make it small and large again.
    frame->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    harness::PumpUntilIdle();
    const CSize restored = WindowRect(*frame).Size();
    DragFrameCornerTo(CSize(450, 300));
    EXPECT_GT(before.nStripWidth, LeftSheetTabs().nStripWidth) << "the small frame squeezes the tabs";
    DragFrameCornerTo(restored);
    frame->SetWindowPlacement(&placement);
    harness::PumpUntilIdle();
    const SheetTabs after = LeftSheetTabs();
    EXPECT_EQ(before.nStripWidth, after.nStripWidth);
    EXPECT_EQ(3, after.nWholeTabs);
    harness::SaveScreenshot(frame->m_hWnd, "sheet_tabs_after_resize");
}

TEST(ProgramLayout, TheSheetTabsComeBackWhenATiledDocumentIsMaximised)
{
    ASSERT_NE(nullptr, ActiveDocument());
    const SheetTabs before = LeftSheetTabs();
    ASSERT_EQ(3, before.nWholeTabs);
    {
        // Nine documents tile three by three, each a third of the frame wide.
        NewDocumentsScope documents;
        while (DocumentCount() < 9)
            PostEnabledCommand(ID_FILE_NEW);
        PostEnabledCommand(ID_WINDOW_TILE_HORZ);
        ASSERT_FALSE(ActiveChild()->IsZoomed()) << "tiled";
        EXPECT_GT(before.nStripWidth, LeftSheetTabs().nStripWidth) << "tiled documents squeeze the tabs";
        // The maximise button of the document's caption.
        ActiveChild()->PostMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
        harness::PumpUntilIdle();
        ASSERT_TRUE(ActiveChild()->IsZoomed());
        const SheetTabs after = LeftSheetTabs();
        EXPECT_EQ(before.nStripWidth, after.nStripWidth);
        EXPECT_EQ(3, after.nWholeTabs);
    }
    MainFrame()->MaximizeActiveChild();
    harness::PumpUntilIdle();
}

TEST(ProgramLayout, TheSheetTabsComeBackWhenThePaneSplitterIsDraggedBack)
{
    ASSERT_NE(nullptr, ActiveDocument());
    CChildFrame* child = ActiveChild();
    const SheetTabs before = LeftSheetTabs();
    ASSERT_EQ(3, before.nWholeTabs);
    CPistoraSplitterWnd& splitter = child->GetSplitter();
    int cxLeft = 0, cxMin = 0;
    splitter.GetColumnInfo(0, cxLeft, cxMin);
    const int y = 100;
    int xBar = cxLeft;
    while (xBar < cxLeft + 20 && splitter.HitTestColumnBar(CPoint(xBar, y)) != 0)
        ++xBar;
    ASSERT_EQ(0, splitter.HitTestColumnBar(CPoint(xBar, y))) << "the bar after the left pane";
    // Pressed on the bar, dragged near the frame's left edge, then further right than it was.
    auto post = [&splitter, y](UINT message, int x) {
        ::PostMessage(splitter.m_hWnd, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
        harness::PumpUntilIdle();
    };
    post(WM_LBUTTONDOWN, xBar);
    post(WM_MOUSEMOVE, 40);
    EXPECT_GT(before.nStripWidth, LeftSheetTabs().nStripWidth) << "the narrow pane squeezes the tabs";
    post(WM_MOUSEMOVE, xBar + 100);
    post(WM_LBUTTONUP, xBar + 100);
    EXPECT_EQ(nullptr, ::GetCapture());
    const SheetTabs after = LeftSheetTabs();
    EXPECT_EQ(before.nStripWidth, after.nStripWidth);
    EXPECT_EQ(3, after.nWholeTabs);
    // Back as it was for the next test.
    splitter.SetColumnInfo(0, cxLeft, cxMin);
    splitter.RecalcLayout();
    harness::PumpUntilIdle();
}

namespace {

bool IsKeyOn(int vk)
{
    return (::GetKeyState(vk) & 1) != 0;
}

// What the status-bar control shows in a pane.
std::string PaneShown(VXStatusBar& bar, int index)
{
    char text[64] = "";
    ::SendMessageA(bar.m_hWnd, SB_GETTEXTA, index, reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace

TEST(ProgramLayout, EachLockKeyIndicatorShowsItsTextOnlyWhileItsKeyIsOn)
{
    ASSERT_NE(nullptr, ActiveDocument());
    VXStatusBar& bar = MainFrame()->StatusBar();
    const struct {
        UINT nID;
        WORD vk;
        const char* text;
    } keys[] = {{ID_INDICATOR_CAPS, VK_CAPITAL, "CAP"}, {ID_INDICATOR_NUM, VK_NUMLOCK, "NUM"},
                {ID_INDICATOR_SCRL, VK_SCROLL, "SCRL"}};
    for (const auto& key : keys) {
        const int index = bar.CommandToIndex(key.nID);
        ASSERT_GT(index, 0) << key.text;
        // Pressed twice, the key is on once and off once, and ends as it was.
        for (int press = 0; press < 2; ++press) {
            const bool wasOn = IsKeyOn(key.vk);
            PressKey(key.vk);
            ASSERT_TRUE(harness::PumpUntil([&] { return IsKeyOn(key.vk) != wasOn; }, 10000)) << key.text;
            harness::PumpUntilIdle();
            EXPECT_EQ(IsKeyOn(key.vk) ? std::string(key.text) : std::string(), PaneShown(bar, index))
                << key.text << (IsKeyOn(key.vk) ? " on" : " off");
        }
    }
}
