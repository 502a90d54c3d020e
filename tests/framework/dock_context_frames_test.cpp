// The drag context handing bars over to frames: in the framework's MDI and single-document frames a bar
// dragged by posted messages between the dock bars, a floating frame and back, with Ctrl keeping it
// floating; in the MDI frame the double-click toggle back into its row and column, and "Float In Main
// Window" each way and back; in a class-library frame a drag with its status-bar prompt and the toggles.
#include "DockDragScript.h"
#include "FramesTestSupport.h"
#include "framework_test_ids.h"
#include "frames_test_ids.h"
#include "harness/Harness.h"

#include "docking/VXControlBar.h"
#include "docking/VXControlBarRes.h"
#include "docking/VXDockBar.h"
#include "docking/VXDockContext.h"
#include "docking/VXMiniDockFrameWnd.h"
#include "frames/VXControlBarMDIChildWnd.h"
#include "frames/VXFrameWnd.h"
#include "frames/VXMDIFrameWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using dragtest::MoveTo;
using dragtest::PressPoint;
using dragtest::Release;

const UINT kFramesBarID = 3490;
const UINT kOtherBarID = 3491;
const UINT kPlainBarID = 3492;

// Notes the share it has when the frame starts docking it.
struct ShareProbeBar : VXControlBar {
    float fShareAtDock = -1.0f;
    void OnBarBeginDock() override
    {
        fShareAtDock = m_fPctWidth;
        VXControlBar::OnBarBeginDock();
    }
};

UINT FrameResource(const VXMDIFrameWnd*) { return IDR_FRAMES_MDI; }
UINT FrameResource(const VXFrameWnd*) { return IDR_TEST_FRAME_NOMENU; }

// A framework frame with its four dock bars and one framework bar docked on top.
template <class TFrame>
struct DockContextInFrame : testing::Test {
    AuxCursorScope cursors;
    TFrame* frame = nullptr;
    std::unique_ptr<MainWindowScope> mainScope;
    VXControlBar* bar = nullptr;

    void SetUp() override
    {
        frame = new TFrame;
        ASSERT_TRUE(frame->LoadFrame(FrameResource(frame), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        mainScope = std::make_unique<MainWindowScope>(frame);
        frame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
        frame->ShowWindow(SW_SHOWNA);
        frame->EnableDocking(CBRS_ALIGN_ANY);
        bar = MakeBar<>(kFramesBarID);
        frame->DockControlBar(bar, AFX_IDW_DOCKBAR_TOP);
        frame->RecalcLayout();
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        mainScope.reset();
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();  // the bars go with it
        harness::PumpUntilIdle();
    }
    template <class TBar = VXControlBar>
    TBar* MakeBar(UINT nID)
    {
        auto* pBar = new TBar;
        pBar->m_bAutoDelete = TRUE;
        EXPECT_TRUE(pBar->Create(frame, "Lap", WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC, CBRS_EX_MDIFLOAT, nID));
        pBar->m_szMRUHorzDock = CSize(200, 40);
        pBar->m_szMRUVertDock = CSize(40, 150);
        pBar->m_szMRUFloat = CSize(150, 60);
        pBar->EnableDocking(CBRS_ALIGN_ANY);
        return pBar;
    }
    CDockBar* DockBar(UINT nID) { return dynamic_cast<CDockBar*>(frame->GetControlBar(nID)); }
    static VXDockContext* Context(CControlBar* pBar) { return dynamic_cast<VXDockContext*>(pBar->m_pDockContext); }
    CPoint ClientPoint(int x, int y) const
    {
        CPoint pt(x, y);
        frame->ClientToScreen(&pt);
        return pt;
    }
    // Drags the bar from its press point to pt; with bCtrl, Ctrl is held from the first move on.
    void Drag(CPoint pt, BOOL bCtrl = FALSE)
    {
        TimedScript script;
        if (bCtrl)
            script.Then(0, [&] { dragtest::Key(bar, WM_KEYDOWN, VK_CONTROL); });
        script.Then(0, [&] { MoveTo(bar, pt + CSize(0, 10)); });
        script.Then(10, [&] { MoveTo(bar, pt); });
        script.Then(20, [&] { Release(bar); });
        script.Start();
        bar->m_pDockContext->StartDrag(PressPoint(bar));
        EXPECT_TRUE(script.Done());
        harness::PumpUntilIdle();
    }
};

template <class TFrame>
using DockContextInFrames = DockContextInFrame<TFrame>;
using FrameTypes = testing::Types<VXMDIFrameWnd, VXFrameWnd>;
TYPED_TEST_SUITE(DockContextInFrames, FrameTypes);

TYPED_TEST(DockContextInFrames, ABarGoesToTheLeftToAFloatingFrameAndBackToTheTop)
{
    VXControlBar* bar = this->bar;
    CRect rectTop;
    this->DockBar(AFX_IDW_DOCKBAR_TOP)->GetWindowRect(&rectTop);
    this->Drag(CPoint(this->ClientPoint(0, 0).x + 5, rectTop.bottom + 80));
    EXPECT_EQ(this->DockBar(AFX_IDW_DOCKBAR_LEFT), bar->m_pDockBar);
    EXPECT_NE(nullptr, dynamic_cast<VXDockBar*>(bar->m_pDockBar));
    EXPECT_EQ(0, this->DockBar(AFX_IDW_DOCKBAR_TOP)->GetDockedCount());

    this->Drag(this->ClientPoint(350, 250));
    ASSERT_TRUE(bar->IsFloating());
    auto* pFloating = dynamic_cast<VXMiniDockFrameWnd*>(bar->GetParentFrame());
    ASSERT_NE(nullptr, pFloating);
    EXPECT_EQ(0, this->DockBar(AFX_IDW_DOCKBAR_LEFT)->GetDockedCount());
    // Floated vertically, as it was docked: its frame where the outline was.
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, this->Context(bar)->m_dwMRUFloatStyle);
    CRect rectFloat;
    pFloating->GetWindowRect(&rectFloat);
    EXPECT_EQ(this->Context(bar)->m_ptMRUFloatPos, rectFloat.TopLeft());

    // Over the (empty) top dock bar with Ctrl held, it only moves.
    this->Drag(this->ClientPoint(300, 5), TRUE);
    ASSERT_TRUE(bar->IsFloating());
    EXPECT_EQ(pFloating, bar->GetParentFrame()) << "the lone bar's frame is moved, not made anew";
    CRect rectMoved;
    pFloating->GetWindowRect(&rectMoved);
    EXPECT_NE(rectFloat.TopLeft(), rectMoved.TopLeft());
    EXPECT_EQ(0, this->DockBar(AFX_IDW_DOCKBAR_TOP)->GetDockedCount());

    // Without Ctrl it docks, and its floating frame goes.
    const HWND hFloating = pFloating->m_hWnd;
    this->Drag(this->ClientPoint(150, 5));
    EXPECT_EQ(this->DockBar(AFX_IDW_DOCKBAR_TOP), bar->m_pDockBar);
    EXPECT_FALSE(::IsWindow(hFloating));
    EXPECT_EQ((DWORD)CBRS_ALIGN_TOP, bar->m_dwStyle & CBRS_ALIGN_ANY);
}

using DockContextInMDIFrame = DockContextInFrame<VXMDIFrameWnd>;

TEST_F(DockContextInMDIFrame, DoubleClickingTwicePutsABarBackIntoItsRowAndColumnWithItsShare)
{
    frame->SetWindowPos(nullptr, 100, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    auto* other = MakeBar<ShareProbeBar>(kOtherBarID);
    frame->DockControlBarAt(bar, AFX_IDW_DOCKBAR_TOP, 0, 0, 0.6f, 200);
    frame->DockControlBarAt(other, AFX_IDW_DOCKBAR_TOP, 1, 0, 0.4f, 200);
    frame->RecalcLayout();
    harness::PumpUntilIdle();
    const float fShare = other->m_fPctWidth;
    auto* pTop = dynamic_cast<VXDockBar*>(DockBar(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(nullptr, pTop);
    int nRow = -1, nCol = -1, nRowBefore = -1, nColBefore = -1, nThickness = 0;
    ASSERT_TRUE(pTop->FindBarRowCol(other, nRowBefore, nColBefore, nThickness));

    other->m_pDockContext->ToggleDocking();
    harness::PumpUntilIdle();
    ASSERT_TRUE(other->IsFloating());
    EXPECT_NE(0u, other->m_dwStyle & CBRS_ALIGN_ANY) << "a floating bar lies one way or the other";
    EXPECT_FLOAT_EQ(fShare, other->m_fSavedPctWidth);
    // Never floated before: it floats at its last dock place (in the top dock bar), not at the screen's corner.
    CRect rectFloat;
    other->GetParentFrame()->GetWindowRect(&rectFloat);
    CPoint dockPlace = Context(other)->m_rectMRUDockPos.TopLeft();
    pTop->ClientToScreen(&dockPlace);
    EXPECT_EQ(dockPlace, rectFloat.TopLeft());
    other->m_fPctWidth = 1.0f;

    other->m_pDockContext->ToggleDocking();
    EXPECT_FLOAT_EQ(fShare, other->fShareAtDock);  // the row then shares itself out again
    harness::PumpUntilIdle();
    EXPECT_EQ(pTop, other->m_pDockBar);
    ASSERT_TRUE(pTop->FindBarRowCol(other, nRow, nCol, nThickness));
    EXPECT_EQ(nRowBefore, nRow);
    EXPECT_EQ(nColBefore, nCol);
}

TEST_F(DockContextInMDIFrame, FloatInMainWindowTogglesBackToTheDockBarOrTheFloatingFrame)
{
    // Docked: the command puts it into an MDI child, and again back into the top dock bar.
    bar->SendMessage(WM_COMMAND, VX_ID_BAR_MDIFLOAT);
    harness::PumpUntilIdle();
    ASSERT_NE(nullptr, dynamic_cast<VXControlBarMDIChildWnd*>(bar->GetParentFrame()));
    EXPECT_FALSE(Context(bar)->m_bPrevFloating);
    bar->SendMessage(WM_COMMAND, VX_ID_BAR_MDIFLOAT);
    harness::PumpUntilIdle();
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_TOP), bar->m_pDockBar);
    EXPECT_EQ(frame, bar->GetParentFrame());

    // Floating: into an MDI child, and back into a floating frame where it floated.
    Drag(ClientPoint(350, 250));
    ASSERT_TRUE(bar->IsFloating());
    const CPoint floatPoint = Context(bar)->m_ptMRUFloatPos;
    Context(bar)->ToggleMDIFloating();
    harness::PumpUntilIdle();
    ASSERT_NE(nullptr, dynamic_cast<VXControlBarMDIChildWnd*>(bar->GetParentFrame()));
    EXPECT_TRUE(Context(bar)->m_bPrevFloating);
    Context(bar)->m_ptMRUFloatPos = floatPoint;  // the child records where it sits; go back to the old place
    Context(bar)->ToggleMDIFloating();
    harness::PumpUntilIdle();
    auto* pFloating = dynamic_cast<VXMiniDockFrameWnd*>(bar->GetParentFrame());
    ASSERT_NE(nullptr, pFloating);
    CRect rectFloat;
    pFloating->GetWindowRect(&rectFloat);
    EXPECT_EQ(floatPoint, rectFloat.TopLeft());
}

// A class-library frame with its own dock bars and a status line: the context docks through the class
// library's operations, and the prompts reach the status line as text.
struct DockContextInPlainFrame : testing::Test {
    CFrameWnd* frame = nullptr;
    CWnd* pSavedMain = nullptr;
    CWnd status;
    VXControlBar bar;

    void SetUp() override
    {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Docking", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 550)));
        ASSERT_TRUE(status.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_STATUS_BAR));
        pSavedMain = AfxGetApp()->m_pMainWnd;
        AfxGetApp()->m_pMainWnd = frame;
        frame->EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.Create(frame, "Bar", WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC, 0, kPlainBarID));
        bar.m_szMRUHorzDock = CSize(200, 40);
        bar.m_szMRUVertDock = CSize(40, 150);
        bar.m_szMRUFloat = CSize(150, 60);
        bar.EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        frame->RecalcLayout();
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        AfxGetApp()->m_pMainWnd = pSavedMain;
        if (bar.m_hWnd)
            bar.DestroyWindow();
        if (status.m_hWnd)
            status.DestroyWindow();
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
    std::string Prompt() const
    {
        char sz[128] = "";
        ::GetWindowTextA(status.m_hWnd, sz, sizeof sz);
        return sz;
    }
    CDockBar* DockBar(UINT nID) { return dynamic_cast<CDockBar*>(frame->GetControlBar(nID)); }
    CPoint OverLeftDockBar()
    {
        CRect rectTop, rectClient;
        DockBar(AFX_IDW_DOCKBAR_TOP)->GetWindowRect(&rectTop);
        frame->GetClientRect(&rectClient);
        frame->ClientToScreen(&rectClient);
        return CPoint(rectClient.left + 5, rectTop.bottom + 80);
    }
};

TEST_F(DockContextInPlainFrame, ABarDraggedFromTheTopToTheLeftDocksThereWithTheCtrlPromptMeanwhile)
{
    std::string during;
    const CPoint overLeft = OverLeftDockBar();
    TimedScript script;
    script.Then(0, [&] { MoveTo(&bar, overLeft + CSize(0, -20)); });
    script.Then(20, [&] { MoveTo(&bar, overLeft); });
    script.Then(50, [&] {
        during = Prompt();
        Release(&bar);
    });
    script.Start();
    bar.m_pDockContext->StartDrag(PressPoint(&bar));
    ASSERT_TRUE(script.Done());

    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT), bar.m_pDockBar);
    EXPECT_EQ((DWORD)CBRS_ALIGN_LEFT, bar.m_dwStyle & CBRS_ALIGN_ANY);
    auto* pContext = static_cast<VXDockContext*>(bar.m_pDockContext);
    EXPECT_EQ((UINT)AFX_IDW_DOCKBAR_LEFT, pContext->m_uMRUDockID);
    EXPECT_FALSE(pContext->m_rectMRUDockPos.IsRectEmpty());
    EXPECT_EQ("Press the Ctrl key to prevent docking.", during);
    EXPECT_EQ("Ready", Prompt());
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(nullptr, pContext->m_pDC);
}

TEST_F(DockContextInPlainFrame, DoubleClickingTwicePutsTheBarBackWithItsShare)
{
    // Docked on the left by a drag, so the context knows the dock bar and the place.
    TimedScript script;
    script.Then(0, [&] { MoveTo(&bar, OverLeftDockBar()); });
    script.Then(20, [&] { Release(&bar); });
    script.Start();
    bar.m_pDockContext->StartDrag(PressPoint(&bar));
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT), bar.m_pDockBar);
    bar.m_fPctWidth = 0.4f;

    bar.m_pDockContext->ToggleDocking();
    harness::PumpUntilIdle();
    ASSERT_TRUE(bar.IsFloating());
    EXPECT_FLOAT_EQ(0.4f, bar.m_fSavedPctWidth);
    // Never floated before: its frame comes up where the bar was dropped.
    CRect rectFloat;
    bar.GetParentFrame()->GetWindowRect(&rectFloat);
    CRect rectDropped = bar.m_pDockContext->m_rectMRUDockPos;
    DockBar(AFX_IDW_DOCKBAR_LEFT)->ClientToScreen(&rectDropped);
    EXPECT_EQ(rectDropped.TopLeft(), rectFloat.TopLeft());
    bar.m_fPctWidth = 1.0f;

    bar.m_pDockContext->ToggleDocking();
    harness::PumpUntilIdle();
    EXPECT_EQ(DockBar(AFX_IDW_DOCKBAR_LEFT), bar.m_pDockBar);
    EXPECT_FLOAT_EQ(0.4f, bar.m_fPctWidth);
}

}  // namespace
