// What a framework bar asks of the VXDockBar it sits in: its row, column and share, whether it floats in
// the main window, the expand gadget; and its record in saved layouts.
#include "DockBarFixture.h"

#include "docking/VXControlBarInfo.h"

namespace {

// Each test starts with bar A ("Alpha", 100 by 40) docked alone in a new row of the top dock bar,
// and with the frame laid out so that the bars have real sizes and rectangles.
struct DockBarBarOps : DockBarFixture {
    VXControlBar* a = nullptr;

    void SetUp() override
    {
        DockBarFixture::SetUp();
        a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40), 0, "Alpha");
        top->DockControlBar(a);
        frame->RecalcLayout();
    }
};

TEST_F(DockBarBarOps, ABarKnowsItsRowColumnDockBarShareAndRowThickness)
{
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 30));
    // In these calls the third argument picks the row. Here b takes row 0 of the left dock bar and
    // c is put on row 1 by itself, so c should report row 1 and column 0.
    left->DockControlBarAt(b, 0, 0);
    VXControlBar* c = MakeBar(IDC_TEST_DOCK_BAR_C, CSize(100, 30));
    left->DockControlBarAt(c, 0, 1);
    frame->RecalcLayout();
    int nRow = -1, nCol = -1, nThickness = -1;
    UINT nDockBarID = 0;
    float fShare = -1.0f;
    // GetDockPosition fills in the row, column, dock bar ID, share and row thickness from the
    // bar's place in its dock bar's array.
    ASSERT_TRUE(c->GetDockPosition(nRow, nCol, nDockBarID, fShare, nThickness));
    EXPECT_EQ(1, nRow);
    EXPECT_EQ(0, nCol);
    EXPECT_EQ((UINT)AFX_IDW_DOCKBAR_LEFT, nDockBarID);
    EXPECT_FLOAT_EQ(c->m_fPctWidth, fShare);
    EXPECT_EQ(100, nThickness);  // a left row is as thick as its widest bar
    EXPECT_FALSE(c->IsDockedInMDIChild());
    c->ShowWindow(SW_HIDE);
    // A hidden bar has no place in its dock bar, so the query returns false; this overload asks
    // for no thickness.
    EXPECT_FALSE(c->GetDockPosition(nRow, nCol, nDockBarID, fShare));
}

TEST_F(DockBarBarOps, ABarInAnMDIChildDockBarKnowsItFloatsInTheMainWindow)
{
    auto* child = new CFrameWnd;
    ASSERT_TRUE(child->Create(nullptr, "Child", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    auto* pDock = new VXDockBar(FALSE, TRUE);
    pDock->m_bAutoDelete = TRUE;
    // The dock bar lives inside a separate frame window rather than the main frame, and that is
    // what IsDockedInMDIChild looks for.
    ASSERT_TRUE(pDock->Create(child, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_FLOAT));
    pDock->DockControlBar(a);
    EXPECT_TRUE(a->IsDockedInMDIChild());
    top->DockControlBar(a);
    EXPECT_FALSE(a->IsDockedInMDIChild());
    // With m_bAutoDelete set, destroying the child frame also deletes the dock bar.
    child->DestroyWindow();
}

TEST_F(DockBarBarOps, TheSavedRecordCarriesSizesStylesAndNamesBack)
{
    // These values differ from the bar's defaults, so the record can be seen to carry them.
    a->m_fPctWidth = 0.25f;
    a->m_szMRUFloat = CSize(111, 77);
    a->m_dwExStyle = CBRS_EX_GRIPPER;
    VXControlBarInfo info;
    a->GetBarInfo(&info);
    EXPECT_EQ((UINT)IDC_TEST_DOCK_BAR_A, info.m_nBarID);
    EXPECT_TRUE(info.m_bDocking);
    EXPECT_FLOAT_EQ(0.25f, info.m_fPctWidth);
    EXPECT_EQ(CSize(111, 77), info.m_sizeMRUFloat);
    EXPECT_EQ((DWORD)CBRS_EX_GRIPPER, info.m_dwExStyle);
    EXPECT_STREQ("VXControlBar", (LPCTSTR)info.m_strClassName);
    EXPECT_STREQ("Alpha", (LPCTSTR)info.m_strWindowName);

    // The live fields are overwritten so that only SetBarInfo can bring back 0.25 and 111 by 77.
    // Clearing m_bVisible makes SetBarInfo hide the bar.
    a->m_fPctWidth = 0.5f;
    a->m_szMRUFloat = CSize(10, 10);
    info.m_bVisible = FALSE;
    a->SetBarInfo(&info, frame);
    EXPECT_FLOAT_EQ(0.25f, a->m_fPctWidth);
    EXPECT_EQ(CSize(111, 77), a->m_szMRUFloat);
    EXPECT_FALSE(a->IsWindowVisible());
}

TEST_F(DockBarBarOps, TheExpandGadgetExpandsAndContractsTheBarInItsRow)
{
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    // Row 0, column 1: b sits beside a, and the gadget only works when a row has two bars.
    top->DockControlBarAt(b, 1, 0);
    frame->RecalcLayout();
    AfxSetAssertHook(AfxDefaultAssertHook);
    b->m_dwExStyle |= CBRS_EX_GRIPPER | CBRS_EX_EXPANDBUTTON;
    b->UpdateExpandButton(TRUE);
    EXPECT_TRUE(b->m_bCanExpand);
    EXPECT_TRUE(b->m_bExpandButtonEnabled);
    // The gadget rectangle is set here so that the clicks at (5, 5) land inside it.
    b->m_rcExpandButton = CRect(2, 2, 13, 13);
    b->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_TRUE(b->m_bExpandButtonDown);
    b->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(b->m_bExpandButtonDown);
    EXPECT_TRUE(top->IsBarExpanded(b));
    b->UpdateExpandButton(TRUE);
    EXPECT_FALSE(b->m_bCanExpand);  // now it offers to contract
    b->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    b->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // Contracting shares the row evenly between the two bars, 1/2 each.
    EXPECT_NEAR(0.5f, b->m_fPctWidth, 1e-5);

    // Alone in its row the gadget means nothing and cannot be pressed: the press starts a drag instead
    // (cancelled here by Escape).
    a->ShowWindow(SW_HIDE);
    b->UpdateExpandButton(TRUE);
    EXPECT_FALSE(b->m_bExpandButtonEnabled);
    ::PostMessage(b->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    b->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(b->m_bExpandButtonDown);
    EXPECT_EQ(top, b->m_pDockBar);
    EXPECT_EQ(nullptr, ::GetCapture());
}

}  // namespace
