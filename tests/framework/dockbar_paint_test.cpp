// What a dock bar draws and redraws: sizer and separator faces, the bars it lists after a structural
// change (redrawn once, inside RepaintMarkedBars), the optimised-redraw flag during its layout, and the
// split cursors over its sizers.
#include "DockBarFixture.h"

namespace {

using DockBarPaint = DockBarFixture;

TEST(DockBarSizerFaces, SizersAndSeparatorsPaintTheirLinesInTheSharedColours)
{
    const COLORREF face = g_AuxData.clrBtnFace, hilite = g_AuxData.clrBtnHilite;
    const COLORREF shadow = g_AuxData.clrBtnShadow, frame = g_AuxData.clrWindowFrame;
    struct Case {
        const char* name;
        int nOrientation;
        BOOL bSizer;
        // pixels along the cross-section: offsets 0..5 across the strip
        std::vector<COLORREF> across;
    } cases[] = {
        {"horizontal sizer", VXSIZER_HORZ, TRUE, {hilite, face, face, face, shadow, frame}},
        {"vertical sizer", VXSIZER_VERT, TRUE, {hilite, face, face, face, shadow, frame}},
        {"horizontal separator", VXSIZER_HORZ, FALSE, {shadow, hilite}},
        {"vertical separator", VXSIZER_VERT, FALSE, {shadow, hilite}},
    };
    for (const Case& c : cases) {
        harness::MemoryCanvas canvas(40, 40, RGB(1, 2, 3));
        const int nThick = (int)c.across.size();
        const CRect rect = c.nOrientation == VXSIZER_HORZ ? CRect(5, 10, 35, 10 + nThick) : CRect(10, 5, 10 + nThick, 35);
        if (c.bSizer)
            VXDockBarSizer(TRUE, c.nOrientation, rect, 1).Paint(&canvas.dc());
        else
            VXDockBarSeparator(c.nOrientation, rect).Paint(&canvas.dc());
        for (int i = 0; i < nThick; ++i) {
            CPoint pt = c.nOrientation == VXSIZER_HORZ ? CPoint(20, rect.top + i) : CPoint(rect.left + i, 20);
            EXPECT_EQ(c.across[i], canvas.Pixel(pt.x, pt.y)) << c.name << " at " << i;
        }
        // Nothing outside the strip.
        CPoint outside = c.nOrientation == VXSIZER_HORZ ? CPoint(20, rect.bottom) : CPoint(rect.right, 20);
        EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(outside.x, outside.y)) << c.name;
    }
}

TEST_F(DockBarPaint, BarsListedAfterAChangeAreRedrawnOnceInsideRepaintMarkedBars)
{
    frame->ShowWindow(SW_SHOWNA);
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    top->DockControlBar(a);
    top->DockControlBar(b);
    frame->RecalcLayout();
    top->RepaintMarkedBars();
    top->m_arrRepaint.RemoveAll();
    top->m_bDeferRepaint = FALSE;

    // a leaves its row alone: the rows from its place are listed and the next layout moves without redraw.
    left->DockControlBar(a);
    EXPECT_TRUE(top->m_bDeferRepaint);
    ASSERT_EQ(2, top->m_arrRepaint.GetSize());  // from a's place (a still in it) to the end
    EXPECT_EQ(a, top->m_arrRepaint[0]);
    EXPECT_EQ(b, top->m_arrRepaint[1]);
    frame->RecalcLayout();
    // An ordinary paint leaves the list alone.
    top->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GE(top->m_arrRepaint.GetSize(), 1);
    top->RepaintMarkedBars();
    EXPECT_EQ(0, top->m_arrRepaint.GetSize());
    EXPECT_FALSE(top->m_bDeferRepaint);
    EXPECT_FALSE(top->m_bRepainting);
}

TEST_F(DockBarPaint, MarkingAnAloneBarListsItsRowsAndFavoursIt)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    VXControlBar* c = MakeBar(IDC_TEST_DOCK_BAR_C, CSize(100, 40));
    for (VXDockBar* pDock : {top, bottom}) {
        pDock->DockControlBarAt(a, 0, 0);
        pDock->DockControlBarAt(b, 0, 1);
        pDock->DockControlBarAt(c, 0, 2);
        pDock->m_arrRepaint.RemoveAll();
        pDock->MarkForRepaint(b);
        // A top dock bar lists the bars from b's place to the end, a bottom one those before it; then b.
        std::vector<void*> expected = pDock == top ? std::vector<void*>{b, c, b} : std::vector<void*>{a, b};
        ASSERT_EQ((int)expected.size(), pDock->m_arrRepaint.GetSize()) << pDock->GetDlgCtrlID();
        for (int i = 0; i < (int)expected.size(); ++i)
            EXPECT_EQ(expected[i], pDock->m_arrRepaint[i]);
        EXPECT_EQ(b, pDock->m_pFavouredBar);
        frame->RecalcLayout();
        EXPECT_EQ(nullptr, pDock->m_pFavouredBar);  // favoured for one layout only
    }
}

// A bar that records the optimised-redraw flag its dock bar's layout runs with.
class FlagRecordingBar : public VXControlBar {
public:
    std::vector<BOOL> flags;
    CSize CalcDynamicLayout(int nLength, DWORD nMode) override
    {
        flags.push_back(VXControlBar::GetOptimizeRedraw());
        return VXControlBar::CalcDynamicLayout(nLength, nMode);
    }
};

TEST_F(DockBarPaint, TheOptimisedRedrawFlagFollowsTheDockBarsDeferredRepaintDuringItsLayout)
{
    auto* bar = new FlagRecordingBar;
    bar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(bar->Create(frame, "Flags", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, IDC_TEST_DOCK_BAR_A));
    bar->m_szMRUHorzDock = CSize(100, 40);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    top->DockControlBar(bar);
    struct Case {
        BOOL bOptimize, bDefer, bExpected;
    } cases[] = {{TRUE, TRUE, TRUE}, {TRUE, FALSE, FALSE}, {FALSE, TRUE, FALSE}};
    for (const Case& c : cases) {
        VXControlBar::SetOptimizeRedraw(c.bOptimize);
        top->m_bDeferRepaint = c.bDefer;
        bar->flags.clear();
        frame->RecalcLayout();
        ASSERT_FALSE(bar->flags.empty());
        for (BOOL bFlag : bar->flags)
            EXPECT_EQ(c.bExpected, bFlag) << c.bOptimize << c.bDefer;
        EXPECT_EQ(c.bOptimize, VXControlBar::GetOptimizeRedraw());  // put back afterwards
    }
}

TEST_F(DockBarPaint, OnlyMeasuringMovesNothingAndMakesNoRowSizer)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    top->DockControlBarAt(a, 0, 0);
    top->DockControlBarAt(b, 1, 0);
    const CRect rectA = RectInParent(a);
    CRect rect;
    frame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rect, nullptr, TRUE);
    EXPECT_RECT_EQ(rectA, RectInParent(a));
    EXPECT_EQ(0, top->GetSeparatorCount());
    EXPECT_EQ(nullptr, FindSizer(top, FALSE));
    EXPECT_NE(nullptr, FindSizer(top, TRUE));  // sizers between bars are found even while measuring
    EXPECT_EQ(46, rect.top);                     // the top dock bar's measured thickness
}

TEST_F(DockBarPaint, TheCursorOverASizerIsTheSplitCursorOfItsDirection)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    top->DockControlBarAt(a, 0, 0);
    top->DockControlBarAt(b, 1, 0);
    frame->RecalcLayout();
    // The program's own split cursors, not the system's sizing cursors.
    EXPECT_EQ(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(VX_IDC_HSPLITBAR)), g_AuxData.hcurHSplitBar);
    EXPECT_EQ(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(VX_IDC_VSPLITBAR)), g_AuxData.hcurVSplitBar);
    ASSERT_TRUE(g_AuxData.hcurHSplitBar != nullptr && g_AuxData.hcurVSplitBar != nullptr);
    EXPECT_NE(g_AuxData.hcurHSplitBar, g_AuxData.hcurVSplitBar);
    const CPoint between = FindSizer(top, TRUE)->m_rect.CenterPoint();
    const CPoint row = FindSizer(top, FALSE)->m_rect.CenterPoint();
    top->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(between.x, between.y));
    EXPECT_EQ(g_AuxData.hcurHSplitBar, ::GetCursor());
    EXPECT_EQ(FindSizer(top, TRUE), top->SizerFromPoint(between));
    top->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(row.x, row.y));
    EXPECT_EQ(g_AuxData.hcurVSplitBar, ::GetCursor());
    top->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(between.x, row.y + 20));
    EXPECT_EQ(g_AuxData.hcurArrow, ::GetCursor());
    EXPECT_EQ(nullptr, top->SizerFromPoint(CPoint(between.x, row.y + 20)));
}

}  // namespace
