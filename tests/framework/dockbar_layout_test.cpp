// Dock bars in a frame: rows of stretch bars shared out by their shares, rows of toolbars that keep their
// places, sizers and separators, and the dock bars' slices of the frame's layout.
#include "DockBarFixture.h"

namespace {

using DockBarLayout = DockBarFixture;

TEST_F(DockBarLayout, EmptyDockBarsTakeNoSpaceAndDrawNothing)
{
    frame->RecalcLayout();
    for (VXDockBar* pDock : {top, bottom, left, right}) {
        CRect rect = RectInParent(pDock);
        EXPECT_TRUE(rect.Width() == 0 || rect.Height() == 0) << pDock->GetDlgCtrlID();
        EXPECT_EQ(0, pDock->GetSizerCount());
        EXPECT_EQ(0, pDock->GetSeparatorCount());
        EXPECT_EQ(nullptr, pDock->GetFirstControlBar());
    }
}

TEST_F(DockBarLayout, TwoStretchBarsShareTheTopRowWithSizersAndSeparator)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 30));
    top->DockControlBarAt(a, 0, 0);
    top->DockControlBarAt(b, 1, 0);
    frame->RecalcLayout();

    const int w = ClientWidth();
    const int length = (int)((float)(w - 6) * 0.5f);  // shares 1 and 1 normalised to one half each
    EXPECT_FLOAT_EQ(0.5f, a->m_fPctWidth);
    EXPECT_FLOAT_EQ(0.5f, b->m_fPctWidth);
    // The pen starts 2 before the origin (border step 2) and steps in by the row border + 1.
    EXPECT_RECT_EQ(CRect(1, 0, 1 + length, 40), RectInParent(a));
    EXPECT_RECT_EQ(CRect(7 + length, 0, w, 40), RectInParent(b));  // the last bar fills the row
    EXPECT_RECT_EQ(CRect(0, 0, w, 46), RectInParent(top));
    EXPECT_EQ(b, top->GetNextDockedBar(1));

    ASSERT_EQ(2, top->GetSizerCount());
    VXDockBarSizer* between = FindSizer(top, TRUE);
    VXDockBarSizer* row = FindSizer(top, FALSE);
    ASSERT_TRUE(between != nullptr && row != nullptr);
    EXPECT_RECT_EQ(CRect(1 + length, 0, 7 + length, 40), between->m_rect);
    EXPECT_EQ(VXSIZER_VERT, between->m_nOrientation);
    EXPECT_EQ(1, between->m_nIndex);
    EXPECT_RECT_EQ(CRect(0, 40, w, 46), row->m_rect);
    EXPECT_EQ(VXSIZER_HORZ, row->m_nOrientation);
    ASSERT_EQ(1, top->GetSeparatorCount());
    EXPECT_RECT_EQ(CRect(0, -2, w, 0), top->GetSeparator(0)->m_rect);
    EXPECT_FALSE(a->m_dwExStyle & 0x0008);  // not in a toolbar row
}

TEST_F(DockBarLayout, ALayoutThatChangesNothingKeepsItsSizerObjects)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    top->DockControlBarAt(a, 0, 0);
    top->DockControlBarAt(b, 1, 0);
    frame->RecalcLayout();
    VXDockBarSizer* before = FindSizer(top, TRUE);
    frame->RecalcLayout();
    EXPECT_EQ(before, FindSizer(top, TRUE));
    EXPECT_EQ(2, top->GetSizerCount());

    b->ShowWindow(SW_HIDE);  // a alone: no sizer between bars any more
    frame->RecalcLayout();
    EXPECT_EQ(nullptr, FindSizer(top, TRUE));
    EXPECT_RECT_EQ(CRect(1, 0, ClientWidth(), 40), RectInParent(a));
    EXPECT_FLOAT_EQ(0.5f, b->m_fPctWidth);  // a hidden bar keeps its share
}

TEST_F(DockBarLayout, ToolbarRowKeepsPlacesAndPushesBackInside)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_TOOL_A, CSize(120, 26), CBRS_EX_ONEAXISSIZE);
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_TOOL_B, CSize(80, 26), CBRS_EX_ONEAXISSIZE);
    top->DockControlBarAt(a, 0, 0);
    top->DockControlBarAt(b, 1, 0);
    frame->RecalcLayout();
    // DockControlBarAt leaves the windows where they were (x = 0): a toolbar never moves back along its row.
    EXPECT_RECT_EQ(CRect(0, -2, 120, 24), RectInParent(a));
    EXPECT_RECT_EQ(CRect(118, -2, 198, 24), RectInParent(b));  // pen = left + width - row border
    EXPECT_TRUE(a->m_dwExStyle & 0x0008);
    EXPECT_EQ(0, top->GetSizerCount());
    EXPECT_EQ(0, top->GetSeparatorCount());
    // Toolbars dragged along the row stay where they were put; one past the end comes back inside.
    b->SetWindowPos(nullptr, 300, -2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    frame->RecalcLayout();
    EXPECT_RECT_EQ(CRect(300, -2, 380, 24), RectInParent(b));
    b->SetWindowPos(nullptr, ClientWidth() - 10, -2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    frame->RecalcLayout();
    EXPECT_EQ(ClientWidth() - (80 - 2), RectInParent(b).left);
    EXPECT_EQ(24, RectInParent(top).Height());  // pen (-2 + 26 - 2) + origin (-2) + border (2) + 2
}

TEST_F(DockBarLayout, FourSidesTakeTheirSlicesOfTheFrame)
{
    VXControlBar* t = MakeBar(IDC_TEST_DOCK_TOOL_A, CSize(120, 26), CBRS_EX_ONEAXISSIZE);
    VXControlBar* l = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(90, 100));
    VXControlBar* r = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(70, 100));
    VXControlBar* bt = MakeBar(IDC_TEST_DOCK_BAR_C, CSize(100, 50));
    top->DockControlBar(t);
    left->DockControlBar(l);
    right->DockControlBar(r);
    bottom->DockControlBar(bt);
    frame->RecalcLayout();
    const int w = ClientWidth(), h = ClientHeight();
    const CRect rcTop = RectInParent(top), rcBottom = RectInParent(bottom);
    const CRect rcLeft = RectInParent(left), rcRight = RectInParent(right);
    EXPECT_RECT_EQ(CRect(0, 0, w, 24), rcTop);
    EXPECT_EQ(h, rcBottom.bottom);
    EXPECT_EQ(w, rcBottom.Width());
    // The side dock bars lie between the top and bottom ones.
    EXPECT_RECT_EQ(CRect(0, rcTop.bottom, rcLeft.right, rcBottom.top), rcLeft);
    EXPECT_RECT_EQ(CRect(rcRight.left, rcTop.bottom, w, rcBottom.top), rcRight);
    // A stretch bar alone in a vertical row spans the row's whole available length.
    EXPECT_EQ(rcLeft.Height(), RectInParent(l).bottom);
    EXPECT_FLOAT_EQ(1.0f, l->m_fPctWidth);
    EXPECT_EQ(90, RectInParent(l).Width());
    EXPECT_EQ(50, RectInParent(bt).Height());
    EXPECT_EQ(t, top->GetFirstControlBar());
}

}  // namespace
