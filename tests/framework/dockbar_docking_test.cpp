// Docking bars into dock bars and taking them out: by row and column, by drop rectangle, floating into a
// frame of their own and docking back into the place they left; expanding a bar in its row; drop feedback.
#include "DockBarFixture.h"

#include "docking/VXControlBarInfo.h"

namespace {

using DockBarDocking = DockBarFixture;

// The array as text: "|" a row break, the bar's control id, or "p<id>" for a place holder.
std::string ArrayText(VXDockBar* pDock)
{
    std::string text;
    for (int i = 0; i < pDock->m_arrBars.GetSize(); ++i) {
        void* p = pDock->m_arrBars[i];
        if (p == nullptr)
            text += "|";
        else if (CControlBar* pBar = pDock->GetDockedControlBar(i))
            text += std::to_string(pBar->GetDlgCtrlID() - 3000) + " ";
        else
            text += "p" + std::to_string((int)(UINT_PTR)p - 3000) + " ";
    }
    return text;
}

TEST_F(DockBarDocking, RowAndColumnPlaceBarsAndEveryDockingDelaysTheFrameLayout)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    VXControlBar* c = MakeBar(IDC_TEST_DOCK_BAR_C, CSize(100, 40));
    frame->m_nIdleFlags = 0;
    top->DockControlBarAt(a, 0, 0);
    EXPECT_EQ("|1 |", ArrayText(top));
    EXPECT_TRUE(frame->m_nIdleFlags & CFrameWnd::idleLayout);
    top->DockControlBarAt(b, 0, 1);  // row 1 from the start: a new last row
    EXPECT_EQ("|1 |2 |", ArrayText(top));
    VXDockPos newRow(0, 0, VXDockPos::NEW_ROW);
    top->DockControlBarAt(c, &newRow);
    EXPECT_EQ("|3 |1 |2 |", ArrayText(top));
    EXPECT_EQ(top, c->m_pDockBar);
    EXPECT_EQ(top, c->GetParent());
    EXPECT_EQ((DWORD)(CBRS_ALIGN_TOP | CBRS_BORDER_ANY), c->m_dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_FLOATING));

    // Moving a docked bar within its dock bar leaves neither a second entry nor its emptied row behind.
    top->DockControlBarAt(c, 1, 1);
    EXPECT_EQ("|1 3 |2 |", ArrayText(top));
    int nRow = -1, nCol = -1, nThickness = -1;
    EXPECT_TRUE(top->FindBarRowCol(b, nRow, nCol, nThickness));
    EXPECT_EQ(1, nRow);
    EXPECT_EQ(0, nCol);
    EXPECT_TRUE(top->FindBarRowCol(c, nRow, nCol, nThickness));
    EXPECT_EQ(0, nRow);
    EXPECT_EQ(1, nCol);
    EXPECT_EQ(40, nThickness);
    EXPECT_FALSE(top->IsBarAloneInRow(c));
    EXPECT_TRUE(top->IsBarAloneInRow(b));
    b->ShowWindow(SW_HIDE);
    EXPECT_FALSE(top->FindBarRowCol(b, nRow, nCol, nThickness));  // a hidden bar sits nowhere
    CPtrList rowBars;
    EXPECT_TRUE(top->GetRowBars(rowBars, c));
    EXPECT_EQ(2, (int)rowBars.GetCount());
    EXPECT_FALSE(top->GetRowBars(rowBars, nullptr));
    EXPECT_EQ(0, (int)rowBars.GetCount());
}

TEST_F(DockBarDocking, AnOwnRowBarNeverSharesItsRow)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    VXControlBar* own = MakeBar(IDC_TEST_DOCK_BAR_C, CSize(100, 40), CBRS_EX_OWNROW);
    top->DockControlBarAt(a, 0, 0);
    top->DockControlBarAt(b, 1, 0);
    frame->RecalcLayout();
    // Dropped between a and b: the row splits in three.
    CRect rectB;
    b->GetWindowRect(&rectB);
    CRect drop(rectB.left - 30, rectB.top + 5, rectB.left + 70, rectB.top + 35);
    top->DockControlBar(own, &drop);
    EXPECT_EQ("|1 |3 |2 |", ArrayText(top));
    // A normal bar dropped next to it gets a row of its own on that side.
    VXControlBar* d = MakeBar(IDC_TEST_DOCK_BAR_C + 1, CSize(100, 40));
    frame->RecalcLayout();
    CRect rectOwn;
    own->GetWindowRect(&rectOwn);
    CRect next(rectOwn.left - 20, rectOwn.top + 5, rectOwn.left + 80, rectOwn.top + 35);
    top->DockControlBar(d, &next);
    EXPECT_EQ("|1 |4 |3 |2 |", ArrayText(top));
}

TEST_F(DockBarDocking, ADropRectangleChoosesTheRowAndTheColumn)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    VXControlBar* c = MakeBar(IDC_TEST_DOCK_BAR_C, CSize(100, 40));
    top->DockControlBar(a);  // no rectangle: a new last row
    top->DockControlBar(b);
    EXPECT_EQ("|1 |2 |", ArrayText(top));
    frame->RecalcLayout();
    // Dropped over the right half of a's row: after a, in its row.
    CRect rectA;
    a->GetWindowRect(&rectA);
    CRect drop(rectA.right - 40, rectA.top + 5, rectA.right + 60, rectA.top + 35);
    top->DockControlBar(c, &drop);
    EXPECT_EQ("|1 3 |2 |", ArrayText(top));
    frame->RecalcLayout();
    EXPECT_EQ(RectInParent(a).top, RectInParent(c).top);
    EXPECT_GT(RectInParent(c).left, RectInParent(a).left);
    // Dropped below every row: a new last row.
    CRect rectTop;
    top->GetWindowRect(&rectTop);
    CRect below(rectTop.left + 10, rectTop.bottom + 20, rectTop.left + 110, rectTop.bottom + 60);
    top->DockControlBar(a, &below);
    EXPECT_EQ("|3 |2 |1 ||", ArrayText(top));
}

TEST_F(DockBarDocking, ABarFloatsInItsOwnFrameAndDocksBackIntoItsPlace)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40), 0, "Alpha");
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40), 0, "Beta");
    top->DockControlBarAt(a, 0, 0);
    top->DockControlBarAt(b, 1, 0);
    frame->RecalcLayout();
    const int widthB = RectInParent(b).Width();  // a bar without dynamic size floats at its docked size

    auto* mini = dynamic_cast<VXMiniDockFrameWnd*>(frame->CreateFloatingFrame(CBRS_ALIGN_TOP));
    ASSERT_NE(nullptr, mini);
    VXDockBar& floatDock = mini->m_wndVXDockBar;
    EXPECT_EQ(AFX_IDW_DOCKBAR_FLOAT, floatDock.GetDlgCtrlID());
    EXPECT_EQ(mini, floatDock.GetParent());
    floatDock.DockControlBar(b);
    mini->RecalcLayoutAt(150, 120);
    mini->ShowWindow(SW_SHOWNA);

    EXPECT_EQ("|1 p2 |", ArrayText(top));  // b's place is kept
    EXPECT_EQ("|2 |", ArrayText(&floatDock));
    EXPECT_EQ(&floatDock, b->GetParent());
    EXPECT_TRUE(b->m_dwStyle & CBRS_FLOATING);
    CString caption;
    mini->GetWindowText(caption);
    EXPECT_STREQ("Beta", (LPCTSTR)caption);
    CRect rectMini;
    mini->GetWindowRect(&rectMini);
    EXPECT_EQ(CPoint(150, 120), rectMini.TopLeft());
    // The frame fits around the bar, whose 2-pixel borders lie outside the floating dock bar.
    CRect client;
    mini->GetClientRect(&client);
    EXPECT_EQ(widthB - 4, client.Width());  // the bar's borders lie outside on both ends
    EXPECT_EQ(38, client.Height());
    EXPECT_RECT_EQ(CRect(-2, -2, widthB - 2, 38), RectInParent(b));
    EXPECT_RECT_EQ(CRect(0, 0, client.Width(), client.Height()), RectInParent(&floatDock));
    frame->RecalcLayout();
    EXPECT_EQ(ClientWidth(), RectInParent(a).right);  // a alone fills the row

    HWND hMini = mini->m_hWnd;
    top->ReDockControlBar(b);
    EXPECT_EQ("|1 2 |", ArrayText(top));
    EXPECT_EQ(top, b->m_pDockBar);
    EXPECT_EQ(top, b->GetParent());
    EXPECT_FALSE(b->m_dwStyle & CBRS_FLOATING);
    EXPECT_FALSE(::IsWindow(hMini));  // the empty floating frame went away
    frame->RecalcLayout();
    harness::PumpUntilIdle();
    EXPECT_LT(RectInParent(a).right, RectInParent(b).left);
}

TEST_F(DockBarDocking, HidingTheLastVisibleFloatingBarHidesItsFrame)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    auto* mini = dynamic_cast<VXMiniDockFrameWnd*>(frame->CreateFloatingFrame(CBRS_ALIGN_TOP));
    ASSERT_NE(nullptr, mini);
    mini->m_wndVXDockBar.DockControlBar(a);
    mini->RecalcLayoutAt(10, 10);
    mini->ShowWindow(SW_SHOWNA);
    a->ShowWindow(SW_HIDE);
    // Taking out a bar (here: docking another bar's way) leaves a hidden frame while a bar is still in it.
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    mini->m_wndVXDockBar.DockControlBar(b);
    top->DockControlBar(b);
    EXPECT_TRUE(::IsWindow(mini->m_hWnd));
    EXPECT_FALSE(mini->IsWindowVisible());
}

TEST_F(DockBarDocking, ExpandingGivesTheRowToOneBarAndContractingSharesItEvenly)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    VXControlBar* c = MakeBar(IDC_TEST_DOCK_BAR_C, CSize(100, 40));
    top->DockControlBarAt(a, 0, 0);
    top->DockControlBarAt(b, 1, 0);
    top->DockControlBarAt(c, 2, 0);
    frame->RecalcLayout();
    top->ExpandBar(b, 1);
    const float fMin = 18.0f / (float)ClientWidth();
    EXPECT_FLOAT_EQ(fMin, top->m_fMinShare);
    EXPECT_TRUE(top->IsBarExpanded(b));
    EXPECT_FALSE(top->IsBarExpanded(a));
    EXPECT_NEAR(fMin, a->m_fPctWidth, 1e-6);
    EXPECT_NEAR(1.0f - 2 * fMin, b->m_fPctWidth, 1e-5);
    frame->RecalcLayout();
    EXPECT_GT(RectInParent(b).Width(), ClientWidth() - 80);
    top->ExpandBar(b, 0);
    EXPECT_FALSE(top->IsBarExpanded(b));
    EXPECT_NEAR(1.0f / 3.0f, a->m_fPctWidth, 1e-5);
    EXPECT_NEAR(1.0f / 3.0f, c->m_fPctWidth, 1e-5);
}

TEST_F(DockBarDocking, DropFeedbackOfAStretchBarShowsTheLengthItsShareWouldGive)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    VXControlBar* dragged = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 30));
    top->DockControlBarAt(a, 0, 0);
    frame->RecalcLayout();
    dragged->m_fPctWidth = 1.0f;  // a has 1.0 too: the dragged bar would get half the row
    CRect rectA, rectDock;
    a->GetWindowRect(&rectA);
    top->GetWindowRect(&rectDock);
    CRect drag(rectA.left + 20, rectA.top + 5, rectA.left + 120, rectA.top + 35);
    int nLastRow = -1;
    CRect rectLast;
    CPoint ptLast;
    const CDockBar* pLastDockBar = nullptr;
    CPoint pt = drag.CenterPoint();
    CRect feedback = top->CalcDropRect(dragged, drag, pt.x, pt.y, nLastRow, rectLast, ptLast, pLastDockBar);
    EXPECT_EQ(rectDock.Width() / 2, feedback.Width());
    EXPECT_EQ(40, feedback.Height());  // the row's thickest bar
    EXPECT_EQ(1, nLastRow);
    EXPECT_EQ(top, pLastDockBar);
    // Within the same row the feedback only follows the mouse.
    CRect moved =
        top->CalcDropRect(dragged, drag + CPoint(7, 0), pt.x + 7, pt.y, nLastRow, rectLast, ptLast, pLastDockBar);
    EXPECT_RECT_EQ(feedback + CPoint(7, 0), moved);
}

TEST_F(DockBarDocking, TheValidityCheckListsAnArrayThatDoesNotEndWithARowBreak)
{
    CTraceCapture trace;
    left->AssertValid();
    EXPECT_EQ("", trace.Text());
    left->m_arrBars.Add(reinterpret_cast<void*>(static_cast<UINT_PTR>(0x0BB9)));  // a place holder last
    left->AssertValid();
    EXPECT_NE(std::string::npos, trace.Text().find("Left: 1\n"));
    EXPECT_NE(std::string::npos, trace.Text().find("m_arrBars[0] = 0\n"));
    EXPECT_NE(std::string::npos, trace.Text().find("m_arrBars[1] = bb9\n"));
    left->m_arrBars.RemoveAt(1);
}

TEST_F(DockBarDocking, AnMDIChildDockBarSavesItsFramePlacement)
{
    auto* child = new CFrameWnd;
    ASSERT_TRUE(child->Create(nullptr, "Child", WS_OVERLAPPEDWINDOW, CRect(30, 40, 330, 240)));
    auto* pDock = new VXDockBar(FALSE, TRUE);
    pDock->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pDock->Create(child, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_FLOAT));
    VXControlBarInfo info;
    pDock->GetBarInfo(&info);
    EXPECT_TRUE(info.m_bMDIChild);
    EXPECT_EQ(CPoint(0, 0), info.m_pointPos);
    EXPECT_RECT_EQ(CRect(30, 40, 330, 240), CRect(info.m_wpMDIChild.rcNormalPosition));
    VXControlBarInfo sideInfo;
    top->GetBarInfo(&sideInfo);
    EXPECT_FALSE(sideInfo.m_bMDIChild);
    child->DestroyWindow();
}

}  // namespace

namespace {

TEST_F(DockBarDocking, TheFloatingFramesSystemMenuOffersOnlyMoveAndHide)
{
    auto* mini = dynamic_cast<VXMiniDockFrameWnd*>(frame->CreateFloatingFrame(CBRS_ALIGN_TOP));
    ASSERT_NE(nullptr, mini);
    HMENU hMenu = ::GetSystemMenu(mini->m_hWnd, FALSE);
    ASSERT_TRUE(hMenu != nullptr);
    for (UINT nCmd : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
        EXPECT_EQ(-1, (int)::GetMenuState(hMenu, nCmd, MF_BYCOMMAND)) << std::hex << nCmd;
    EXPECT_NE(-1, (int)::GetMenuState(hMenu, SC_MOVE, MF_BYCOMMAND));
    char text[64] = {};
    ::GetMenuStringA(hMenu, SC_CLOSE, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ("&Hide", text);
    mini->DestroyWindow();
}

TEST_F(DockBarDocking, ClosingTheFloatingFrameHidesItsBarsAndKeepsTheFrame)
{
    VXControlBar* a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40));
    auto* mini = dynamic_cast<VXMiniDockFrameWnd*>(frame->CreateFloatingFrame(CBRS_ALIGN_TOP));
    ASSERT_NE(nullptr, mini);
    mini->m_wndVXDockBar.DockControlBar(a);
    mini->RecalcLayoutAt(20, 20);
    mini->ShowWindow(SW_SHOWNA);
    mini->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(mini->m_hWnd));
    EXPECT_FALSE(a->IsVisible());
    EXPECT_EQ(0, mini->m_wndVXDockBar.GetDockedVisibleCount());
    EXPECT_EQ(&mini->m_wndVXDockBar, a->m_pDockBar);  // the bar keeps its place and can be shown again
}

}  // namespace
