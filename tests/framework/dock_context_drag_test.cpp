// Dragging framework bars by posted messages that arrive while the drag loop runs: Ctrl and Shift during
// the drag, the near-start rule of a floating bar, ends of the loop from inside it, the loop's sleep, the
// feedback it draws and erases, resizes of a floating bar, and drops into the framework dock bars' rows.
#include "DockBarFixture.h"
#include "DockDragScript.h"

#include <cstdlib>
#include <string>

namespace {

using dragtest::Key;
using dragtest::MoveTo;
using dragtest::PressPoint;
using dragtest::Release;

// The fixture's frame, made the main window, with bar A docked alone on top. Its vertical docked size
// differs from its horizontal one, so that the orientation it lands in shows. The drags are driven by posted
// moves alone, but a bar that takes the capture may be sent a move of the system's own at the pointer,
// wherever an earlier test or program left it: the pointer waits in the screen's corner, off the frame.
struct DockContextDrag : DockBarFixture {
    harness::PointerScope pointer{CPoint(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1)};
    VXControlBar* a = nullptr;
    CWnd* pSavedMain = nullptr;

    void SetUp() override
    {
        DockBarFixture::SetUp();
        frame->ShowWindow(SW_SHOWNA);  // only visible dock bars take bars
        pSavedMain = AfxGetApp()->m_pMainWnd;
        AfxGetApp()->m_pMainWnd = frame;
        a = MakeDragBar(IDC_TEST_DOCK_BAR_A);
        DockOnTop(a);
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        AfxGetApp()->m_pMainWnd = pSavedMain;
        DockBarFixture::TearDown();
    }

    VXControlBar* MakeDragBar(UINT nID, DWORD dwExStyle = 0)
    {
        VXControlBar* pBar = MakeBar(nID, CSize(100, 40), dwExStyle);
        pBar->m_szMRUVertDock = CSize(40, 150);
        return pBar;
    }
    void DockOnTop(VXControlBar* pBar)
    {
        top->DockControlBar(pBar);
        frame->RecalcLayout();
        harness::PumpUntilIdle();
    }
    static VXDockContext* Context(CControlBar* pBar) { return static_cast<VXDockContext*>(pBar->m_pDockContext); }

    CPoint ClientPoint(int x, int y) const
    {
        CPoint pt(x, y);
        frame->ClientToScreen(&pt);
        return pt;
    }
    // At the frame's left edge, below the top dock bar: over the (empty) left dock bar.
    CPoint OverLeftDockBar() const
    {
        CRect rectTop;
        top->GetWindowRect(&rectTop);
        return CPoint(ClientPoint(0, 0).x + 5, rectTop.bottom + 80);
    }
    CPoint InTheMiddle() const { return ClientPoint(300, 200); }

    // Floats the bar in a framework floating frame (through the frame's own floating) at a screen point.
    void Float(VXControlBar* pBar, CPoint pt, DWORD dwStyle = CBRS_ALIGN_TOP)
    {
        frame->FloatControlBar(pBar, pt, dwStyle);
        harness::PumpUntilIdle();
        ASSERT_TRUE(pBar->IsFloating());
    }
};

TEST_F(DockContextDrag, CtrlDecidesAtTheReleaseWhetherTheBarDocks)
{
    enum Keys { kNone, kCtrlHeld, kCtrlPressedAndLetGo };
    for (Keys keys : {kNone, kCtrlHeld, kCtrlPressedAndLetGo}) {
        SCOPED_TRACE(keys);
        DockOnTop(a);
        DWORD dwOverWithCtrl = 99;
        TimedScript script;
        script.Then(0, [&] { MoveTo(a, OverLeftDockBar() + CSize(0, -20)); });
        if (keys != kNone)
            script.Then(10, [&] { Key(a, WM_KEYDOWN, VK_CONTROL); });
        script.Then(10, [&] { MoveTo(a, OverLeftDockBar()); });
        script.Then(20, [&] {
            dwOverWithCtrl = Context(a)->m_dwOverDockStyle;
            if (keys == kCtrlPressedAndLetGo)
                Key(a, WM_KEYUP, VK_CONTROL);
        });
        script.Then(20, [&] { Release(a); });
        script.Start();
        Context(a)->StartDrag(PressPoint(a));
        ASSERT_TRUE(script.Done());

        if (keys == kCtrlHeld) {
            EXPECT_EQ(0u, dwOverWithCtrl);
            ASSERT_TRUE(a->IsFloating());
            // Floated horizontally, as it was docked, with its frame where the outline was.
            EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, Context(a)->m_dwMRUFloatStyle);
            CRect rectFloat;
            a->GetParentFrame()->GetWindowRect(&rectFloat);
            EXPECT_EQ(Context(a)->m_ptMRUFloatPos, rectFloat.TopLeft());
            continue;
        }
        if (keys == kCtrlPressedAndLetGo)
            EXPECT_EQ(0u, dwOverWithCtrl);
        else
            EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, dwOverWithCtrl);
        EXPECT_EQ(left, a->m_pDockBar);
        EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, a->m_dwStyle & CBRS_ALIGN_ANY);
        EXPECT_EQ((UINT)AFX_IDW_DOCKBAR_LEFT, Context(a)->m_uMRUDockID);
    }
}

TEST_F(DockContextDrag, ShiftTurnsTheOutlineOnlyForABarThatMayDockBothWays)
{
    struct Case {
        DWORD dwDockStyle;
        BOOL bFlipped;
        DWORD dwFloatStyle;
    } cases[] = {
        {CBRS_ALIGN_ANY, TRUE, CBRS_ALIGN_LEFT},
        {CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, FALSE, CBRS_ALIGN_TOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwDockStyle);
        DockOnTop(a);
        a->EnableDocking(c.dwDockStyle);
        BOOL bFlip = -1;
        CRect rectShown;
        TimedScript script;
        script.Then(0, [&] { Key(a, WM_KEYDOWN, VK_SHIFT); });
        script.Then(10, [&] { MoveTo(a, InTheMiddle()); });
        script.Then(20, [&] {
            bFlip = Context(a)->m_bFlip;
            rectShown = Context(a)->m_rectLast;
            Release(a);
        });
        script.Start();
        Context(a)->StartDrag(PressPoint(a));
        ASSERT_TRUE(script.Done());
        EXPECT_EQ(c.bFlipped, bFlip);
        // The floating outline shown is the one of the orientation the bar floats in.
        const CRect& expected = c.bFlipped ? Context(a)->m_rectFrameDragVert : Context(a)->m_rectFrameDragHorz;
        EXPECT_RECT_EQ(expected, rectShown);
        ASSERT_TRUE(a->IsFloating());
        EXPECT_EQ(c.dwFloatStyle, Context(a)->m_dwMRUFloatStyle);
    }
}

// An upright outline docks on a side only with the cursor over that dock bar, even where the outline
// overlaps it.
TEST_F(DockContextDrag, AnUprightOutlineDocksOnlyWithTheCursorOverTheDockBar)
{
    VXControlBar* b = MakeDragBar(IDC_TEST_DOCK_BAR_B);
    left->DockControlBar(b);
    frame->RecalcLayout();
    harness::PumpUntilIdle();
    CRect rectLeft;
    left->GetWindowRect(&rectLeft);
    ASSERT_GT(rectLeft.Width(), 20);
    struct Case {
        int dx;  // of the cursor from the left dock bar's right edge
        DWORD dwOver;
    } cases[] = {
        {-3, CBRS_ALIGN_LEFT},
        {2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        DockOnTop(a);
        const CPoint cursor(rectLeft.right + c.dx, rectLeft.CenterPoint().y);
        DWORD dwOver = 99;
        CRect rectVert;
        TimedScript script;
        script.Then(0, [&] { Key(a, WM_KEYDOWN, VK_SHIFT); });  // upright
        script.Then(10, [&] { MoveTo(a, cursor); });
        script.Then(20, [&] {
            dwOver = Context(a)->m_dwOverDockStyle;
            rectVert = Context(a)->m_rectDragVert;
            Key(a, WM_KEYDOWN, VK_ESCAPE);
        });
        script.Start();
        Context(a)->StartDrag(PressPoint(a));
        ASSERT_TRUE(script.Done());
        CRect rectOverlap;
        ASSERT_TRUE(rectOverlap.IntersectRect(&rectVert, &rectLeft)) << "the outline overlaps the left dock bar";
        EXPECT_EQ(c.dwOver, dwOver);
    }
}

TEST_F(DockContextDrag, AFloatingBarDocksOnlyFromFivePixelsOfTravel)
{
    struct Case {
        CSize travel;
        BOOL bDocks;
    } cases[] = {
        {CSize(2, 2), FALSE},
        {CSize(-4, 0), FALSE},
        {CSize(3, 2), TRUE},
        {CSize(0, -5), TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.travel.cx << ", " << c.travel.cy);
        // Floating, straddling the (empty) bottom dock bar's edge of the client area.
        Float(a, ClientPoint(150, ClientHeight() - 30));
        const CPoint press = PressPoint(a);
        DWORD dwOver = 0;
        TimedScript script;
        script.Then(0, [&] { MoveTo(a, press + c.travel); });
        script.Then(20, [&] {
            dwOver = Context(a)->m_dwOverDockStyle;
            Release(a);
        });
        script.Start();
        Context(a)->StartDrag(press);
        ASSERT_TRUE(script.Done());
        ASSERT_EQ((DWORD)CBRS_ALIGN_BOTTOM, dwOver) << "the outline lies over the bottom dock bar";
        if (c.bDocks) {
            EXPECT_EQ(bottom, a->m_pDockBar);
            continue;
        }
        ASSERT_TRUE(a->IsFloating());
        CRect rectFloat;
        a->GetParentFrame()->GetWindowRect(&rectFloat);
        EXPECT_EQ(Context(a)->m_ptMRUFloatPos, rectFloat.TopLeft()) << "floated again where the outline is";
    }
}

// Ends of the loop that happen while it waits: the capture given up by the bar and a quit request. A
// release posted later would dock the bar if the loop were still running.
TEST_F(DockContextDrag, ALoopEndsAtOnceWhenTheCaptureGoesOrTheThreadIsToldToQuit)
{
    enum Ending { kCaptureReleased, kQuit };
    for (Ending ending : {kCaptureReleased, kQuit}) {
        SCOPED_TRACE(ending);
        frame->prompts.clear();
        TimedScript script;
        script.Then(0, [&] { MoveTo(a, OverLeftDockBar()); });
        script.Then(30, [&] {
            if (ending == kCaptureReleased)
                ::ReleaseCapture();
            else
                ::PostQuitMessage(7);
        });
        script.Then(200, [&] { Release(a); });  // too late: the loop is over
        script.Start();
        const int nQuitsBefore = harness::QuitMessagesSeen();
        Context(a)->StartDrag(PressPoint(a));
        // The late release is the script's last step: it has not run if the loop ended before it.
        EXPECT_FALSE(script.Done()) << "the loop ran on to the late release";
        EXPECT_EQ(top, a->m_pDockBar);
        EXPECT_EQ(nullptr, Context(a)->m_pDC);
        EXPECT_NE(a->m_hWnd, ::GetCapture());
        ASSERT_FALSE(frame->prompts.empty());
        EXPECT_EQ((UINT)AFX_IDS_IDLEMESSAGE, frame->prompts.back());
        harness::PumpFor(250);
        EXPECT_EQ(ending == kQuit ? 1 : 0, harness::QuitMessagesSeen() - nQuitsBefore);
        EXPECT_EQ(top, a->m_pDockBar) << "the late release did nothing";
    }
}

ULONGLONG ThreadCpuMs()
{
    FILETIME ftCreate, ftExit, ftKernel, ftUser;
    ::GetThreadTimes(::GetCurrentThread(), &ftCreate, &ftExit, &ftKernel, &ftUser);
    auto ms = [](const FILETIME& ft) { return ((ULONGLONG)ft.dwHighDateTime << 32 | ft.dwLowDateTime) / 10000; };
    return ms(ftKernel) + ms(ftUser);
}

TEST_F(DockContextDrag, TheLoopSleepsWhileNothingHappens)
{
    ULONGLONG cpuStart = 0, cpuEnd = 0;
    TimedScript script;
    script.Then(0, [&] { MoveTo(a, InTheMiddle()); });
    script.Then(20, [&] { cpuStart = ThreadCpuMs(); });
    script.Then(600, [&] {
        cpuEnd = ThreadCpuMs();
        Key(a, WM_KEYDOWN, VK_ESCAPE);
    });
    script.Start();
    Context(a)->StartDrag(PressPoint(a));
    ASSERT_TRUE(script.Done());
    EXPECT_LT(cpuEnd - cpuStart, 100u) << "600 ms of waiting cost that much processor time";
}

// What the sleep test measures: a busy thread must show up in its processor time.
TEST(DockContextClock, ABusyThreadShowsProcessorTime)
{
    const ULONGLONG cpuStart = ThreadCpuMs();
    const DWORD dwStart = ::GetTickCount();
    volatile unsigned nSpins = 0;
    while (ThreadCpuMs() - cpuStart < 200 && ::GetTickCount() - dwStart < harness::kWaitMs)
        for (int i = 0; i < 100000; ++i)
            nSpins = nSpins + 1;
    EXPECT_GE(ThreadCpuMs() - cpuStart, 200u);
}

TEST_F(DockContextDrag, TheFeedbackIsDrawnAndErasedExactly)
{
    // The screen cannot be read back without a display: the loop draws into a canvas of the screen's size.
    harness::MemoryCanvas canvas(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    // Away from the screen's edge: the left dock bar's feedback is centred on the cursor.
    frame->SetWindowPos(nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame->RecalcLayout();
    harness::PumpUntilIdle();
    const COLORREF clrBackground = canvas.Pixel(0, 0);
    auto* pDC = new CDC;  // the loop detaches and deletes it; the canvas keeps its device context
    pDC->Attach(canvas.dc().m_hDC);
    Context(a)->m_pDC = pDC;

    struct Seen {
        CRect rect;
        CSize size;
        BOOL bDither = FALSE;
        int nEdge = 0;    // pixels changed across the left edge at mid height
        int nInside = 0;  // a pixel changed inside the outline
    } docked, floating;
    auto look = [&](Seen& seen) {
        VXDockContext* pContext = Context(a);
        seen.rect = pContext->m_rectLast;
        seen.size = pContext->m_sizeLast;
        seen.bDither = pContext->m_bDitherLast;
        const int y = seen.rect.top + seen.rect.Height() / 2;
        for (int x = seen.rect.left - 2; x < seen.rect.left + 8; ++x)
            seen.nEdge += canvas.Pixel(x, y) != clrBackground;
        seen.nInside = canvas.Pixel(seen.rect.left + 10, y) != clrBackground;
    };
    TimedScript script;
    script.Then(0, [&] { MoveTo(a, OverLeftDockBar()); });
    script.Then(30, [&] { look(docked); });
    script.Then(0, [&] { MoveTo(a, ClientPoint(150, 200)); });
    script.Then(30, [&] {
        look(floating);
        Key(a, WM_KEYDOWN, VK_ESCAPE);
    });
    script.Start();
    Context(a)->StartDrag(PressPoint(a));
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(nullptr, Context(a)->m_pDC);

    const CRect screen(0, 0, canvas.width(), canvas.height());
    for (const CRect& rect : {docked.rect, floating.rect}) {
        CRect inside;
        ASSERT_TRUE(inside.IntersectRect(&rect, &screen) && inside == rect) << RectText(rect);
    }
    EXPECT_EQ(CSize(1, 1), docked.size);
    EXPECT_FALSE(docked.bDither);
    EXPECT_EQ(1, docked.nEdge) << "a line one pixel thick";
    const CSize frameSize(::GetSystemMetrics(SM_CXFRAME) - 1, ::GetSystemMetrics(SM_CYFRAME) - 1);
    EXPECT_EQ(frameSize, floating.size);
    EXPECT_TRUE(floating.bDither);
    EXPECT_GT(floating.nEdge, 0);
    EXPECT_LE(floating.nEdge, frameSize.cx) << "a half-tone frame as thick as the sizing frame";
    EXPECT_EQ(0, docked.nInside + floating.nInside);
    // Nothing of either is left.
    int nLeft = 0;
    for (const Seen* seen : {&docked, &floating}) {
        for (int x = seen->rect.left - 2; x <= seen->rect.right + 2; ++x)
            for (int y : {seen->rect.top, seen->rect.top + 1, seen->rect.top + seen->rect.Height() / 2,
                          seen->rect.bottom - 2, seen->rect.bottom - 1})
                nLeft += canvas.Pixel(x, y) != clrBackground;
    }
    EXPECT_EQ(0, nLeft);
}

// Edges and corners other than the bottom-right one, a corner refused on one axis only, and the edges of
// a toolbar that sizes along one axis.
TEST_F(DockContextDrag, ResizingMovesTheDraggedEdgesWithinTheLimits)
{
    struct Case {
        DWORD dwExStyle;
        int nHitTest;
        CSize drag;
        CSize grown;  // of the bar's floating size
    } cases[] = {
        {0, HTTOPLEFT, CSize(-20, -10), CSize(20, 10)},
        {0, HTLEFT, CSize(15, 40), CSize(-15, 0)},
        {0, HTBOTTOMRIGHT, CSize(-1000, 30), CSize(0, 30)},  // too narrow: only the height changes
        {0, HTTOP, CSize(0, 5000), CSize(0, 0)},             // past the bottom edge: refused
        {CBRS_EX_ONEAXISSIZE, HTRIGHT, CSize(40, 30), CSize(40, 0)},
        {CBRS_EX_ONEAXISSIZE, HTBOTTOM, CSize(40, 30), CSize(0, 30)},
    };
    UINT nID = IDC_TEST_DOCK_BAR_B;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hit " << c.nHitTest << " ex " << c.dwExStyle);
        VXControlBar* bar = MakeDragBar(nID++, c.dwExStyle);
        bar->m_szMRUFloat = CSize(150, 90);
        bar->SetBarStyle(bar->m_dwStyle | CBRS_SIZE_DYNAMIC);
        Float(bar, ClientPoint(200, 150), CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC);
        const CSize before = bar->m_szMRUFloat;
        const CPoint press = PressPoint(bar);
        TimedScript script;
        script.Then(0, [&] { MoveTo(bar, press + c.drag); });
        script.Then(30, [&] { Release(bar); });
        script.Start();
        Context(bar)->StartResize(c.nHitTest, press);
        ASSERT_TRUE(script.Done());
        EXPECT_EQ(before + c.grown, bar->m_szMRUFloat);
        EXPECT_TRUE(bar->IsFloating());
        EXPECT_EQ(nullptr, Context(bar)->m_pDC);
        bar->GetParentFrame()->DestroyWindow();  // out of the way of the next case
        harness::PumpUntilIdle();
    }
}

// The feedback of a resize is the frame being sized, whichever way the bar lies; a bar floating upright
// must not show the rectangle of the frame's borders instead.
TEST_F(DockContextDrag, TheResizeFeedbackIsTheFrameBeingSizedForAnUprightBarToo)
{
    for (DWORD dwAlign : {(DWORD)CBRS_ALIGN_TOP, (DWORD)CBRS_ALIGN_LEFT}) {
        SCOPED_TRACE(dwAlign);
        VXControlBar* bar = MakeDragBar(dwAlign == CBRS_ALIGN_TOP ? IDC_TEST_DOCK_BAR_B : IDC_TEST_DOCK_BAR_C);
        bar->SetBarStyle(bar->m_dwStyle | CBRS_SIZE_DYNAMIC);
        Float(bar, ClientPoint(200, 150), dwAlign | CBRS_SIZE_DYNAMIC);
        ASSERT_EQ(dwAlign, bar->m_dwStyle & CBRS_ALIGN_ANY);
        CRect rectMini;
        bar->GetParentFrame()->GetWindowRect(&rectMini);
        const CPoint corner = rectMini.BottomRight() - CSize(2, 2);
        CRect rectShown, rectSized;
        TimedScript script;
        script.Then(0, [&] { MoveTo(bar, corner + CSize(20, 10)); });
        script.Then(20, [&] {
            rectShown = Context(bar)->m_rectLast;
            rectSized = Context(bar)->m_rectFrameDragHorz;
            Key(bar, WM_KEYDOWN, VK_ESCAPE);
        });
        script.Start();
        Context(bar)->StartResize(HTBOTTOMRIGHT, corner);
        ASSERT_TRUE(script.Done());
        EXPECT_RECT_EQ(rectSized, rectShown);
        // Held at the top-left corner of the bar's frame, grown towards the cursor.
        EXPECT_LT(std::abs(rectShown.left - rectMini.left) + std::abs(rectShown.top - rectMini.top), 8);
        EXPECT_GT(rectShown.right, rectMini.right);
        bar->GetParentFrame()->DestroyWindow();
        harness::PumpUntilIdle();
    }
}

TEST_F(DockContextDrag, PressingAFloatingFramesCornerResizesItsBar)
{
    VXControlBar* b = MakeDragBar(IDC_TEST_DOCK_BAR_B);
    b->SetBarStyle(b->m_dwStyle | CBRS_SIZE_DYNAMIC);
    Float(b, ClientPoint(200, 150), CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC);
    CFrameWnd* pMini = b->GetParentFrame();
    CRect rectBefore;
    pMini->GetWindowRect(&rectBefore);
    const CSize sizeBefore = b->m_szMRUFloat;

    const CPoint corner = rectBefore.BottomRight() - CSize(2, 2);
    TimedScript script;
    script.Then(0, [&] { MoveTo(b, corner + CSize(40, 30)); });
    script.Then(20, [&] { Release(b); });
    script.Start();
    pMini->SendMessage(WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, MAKELPARAM(corner.x, corner.y));
    ASSERT_TRUE(script.Done());

    EXPECT_EQ(sizeBefore + CSize(40, 30), b->m_szMRUFloat);
    ASSERT_TRUE(b->IsFloating());
    EXPECT_EQ(nullptr, Context(b)->m_pDC);
    CRect rectAfter;
    b->GetParentFrame()->GetWindowRect(&rectAfter);
    EXPECT_GT(rectAfter.Width(), rectBefore.Width());
    EXPECT_GT(rectAfter.Height(), rectBefore.Height());
}

// A bar that never floated has no float style of its own yet: its first double click floats it lying
// along its dock bar, and its floating frame can be dragged back.
TEST_F(DockContextDrag, ABarFloatedByItsFirstDoubleClickCanBeDraggedBack)
{
    Context(a)->ToggleDocking();
    harness::PumpUntilIdle();
    ASSERT_TRUE(a->IsFloating());
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, a->m_dwStyle & CBRS_ALIGN_ANY);
    TimedScript script;
    script.Then(0, [&] { MoveTo(a, OverLeftDockBar() + CSize(0, -20)); });
    script.Then(10, [&] { MoveTo(a, OverLeftDockBar()); });
    script.Then(20, [&] { Release(a); });
    script.Start();
    Context(a)->StartDrag(PressPoint(a));
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(left, a->m_pDockBar);
}

// Two bars in rows of the top dock bar; the dock bar under the outline computes the feedback.
struct DockContextRows : DockContextDrag {
    VXControlBar* b = nullptr;
    DWORD dwOverAtRelease = 0;
    int nDropRowAtRelease = -1;
    CRect rectDropAtRelease;

    void SetUp() override
    {
        DockContextDrag::SetUp();
        b = MakeDragBar(IDC_TEST_DOCK_BAR_B);
        top->DockControlBarAt(b, 1, 0);
        frame->RecalcLayout();
        harness::PumpUntilIdle();
    }
    // Drags the bar from its press point to pt, noting what the context showed just before the release.
    void Drag(VXControlBar* pBar, CPoint pt)
    {
        TimedScript script;
        script.Then(0, [&] { MoveTo(pBar, pt + CSize(0, -10)); });
        script.Then(10, [&] { MoveTo(pBar, pt); });
        script.Then(30, [&] {
            dwOverAtRelease = Context(pBar)->m_dwOverDockStyle;
            nDropRowAtRelease = Context(pBar)->m_nLastDropRow;
            rectDropAtRelease = Context(pBar)->m_rectLastDrop;
            Release(pBar);
        });
        script.Start();
        Context(pBar)->StartDrag(PressPoint(pBar));
        EXPECT_TRUE(script.Done());
    }
};

// The same drags with the pointer at places where the system's own move lands over a dock bar, over the
// frame elsewhere or off it.
struct DockContextRowsFromPointer : DockContextRows, ::testing::WithParamInterface<CPoint> {
    harness::PointerScope pointerAt{GetParam()};
};

TEST_P(DockContextRowsFromPointer, ABarDraggedOutOfARowDocksOnTheLeftAndBackBesideTheOther)
{
    Drag(b, OverLeftDockBar());
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, dwOverAtRelease);
    EXPECT_NE(-1, nDropRowAtRelease) << "the left dock bar computed the feedback";
    EXPECT_EQ(left, b->m_pDockBar);
    EXPECT_EQ(top, a->m_pDockBar);
    EXPECT_EQ(1, top->GetDockedCount());

    // Straight from the left dock bar into the top row beside A, which holds it alone with share 1: the
    // feedback is half the row, whatever the left dock bar showed before.
    frame->RecalcLayout();
    CRect rectA, rectTop;
    a->GetWindowRect(&rectA);
    top->GetWindowRect(&rectTop);
    Drag(b, CPoint(rectA.left + 50, rectA.top + 20));
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, dwOverAtRelease);
    EXPECT_NEAR(rectTop.Width() / 2, rectDropAtRelease.Width(), 1);
    EXPECT_EQ(top, b->m_pDockBar);
    EXPECT_EQ(2, top->GetDockedCount());
    EXPECT_FALSE(top->IsBarAloneInRow(b));
    EXPECT_EQ(0, left->GetDockedCount());
    frame->RecalcLayout();
    EXPECT_FLOAT_EQ(0.5f, a->m_fPctWidth);
    EXPECT_FLOAT_EQ(0.5f, b->m_fPctWidth);
}

INSTANTIATE_TEST_SUITE_P(PointerAt, DockContextRowsFromPointer,
                         ::testing::Values(CPoint(32, 33), CPoint(10, 100), CPoint(14, 77), CPoint(700, 700),
                                           CPoint(0, 0), CPoint(34, 106)),
                         [](const ::testing::TestParamInfo<CPoint>& info) {
                             return std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
                         });

TEST_F(DockContextRows, ABarDestroyedInARowIsTakenOutOfIt)
{
    b->DestroyWindow();  // deletes the bar, whose context takes it out of the top dock bar
    harness::PumpUntilIdle();
    EXPECT_EQ(1, top->GetDockedCount());
    EXPECT_EQ(a, top->GetFirstControlBar());
    EXPECT_TRUE(top->IsBarAloneInRow(a));
}

}  // namespace
