// Dragging framework bars with their drag context (mouse messages posted to the bar): docking where the
// outline lands, Ctrl to keep a bar floating, cancels and ends of the loop, resizing a floating bar, and
// the double-click toggle; the bar's own position queries, saved-layout record and expand gadget.
#include "DockBarFixture.h"

#include "docking/VXControlBarInfo.h"

BEGIN_MESSAGE_MAP(DockingTestFrame, CFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnPrompt)
END_MESSAGE_MAP()

namespace {

struct DockBarContext : DockBarFixture {
    VXControlBar* a = nullptr;
    CWnd* pSavedMain = nullptr;

    void SetUp() override
    {
        DockBarFixture::SetUp();
        frame->ShowWindow(SW_SHOWNA);  // only visible dock bars take bars
        pSavedMain = AfxGetApp()->m_pMainWnd;
        AfxGetApp()->m_pMainWnd = frame;
        a = MakeBar(IDC_TEST_DOCK_BAR_A, CSize(100, 40), 0, "Alpha");
        top->DockControlBar(a);
        frame->RecalcLayout();
    }
    void TearDown() override
    {
        AfxGetApp()->m_pMainWnd = pSavedMain;
        DockBarFixture::TearDown();
    }

    VXDockContext* Context(CControlBar* pBar) { return static_cast<VXDockContext*>(pBar->m_pDockContext); }

    // Posts a mouse message at a screen point to the bar (in its client coordinates).
    void PostMouse(CWnd* pBar, UINT message, CPoint ptScreen)
    {
        CPoint pt = ptScreen;
        pBar->ScreenToClient(&pt);
        ::PostMessage(pBar->m_hWnd, message, 0, MAKELPARAM(pt.x, pt.y));
    }

    CPoint InsideBar(CWnd* pBar)
    {
        CRect rect;
        pBar->GetWindowRect(&rect);
        return rect.TopLeft() + CPoint(20, 10);
    }

    // A point near the bottom edge of the frame's client area: the outline touches the bottom dock bar.
    CPoint NearBottom()
    {
        CRect rect;
        frame->GetClientRect(&rect);
        frame->ClientToScreen(&rect);
        return CPoint(rect.left + 200, rect.bottom - 10);
    }
    CPoint MidFrame()
    {
        CRect rect;
        frame->GetClientRect(&rect);
        frame->ClientToScreen(&rect);
        return rect.CenterPoint();
    }
};

TEST_F(DockBarContext, BarsGetTheFrameworkDragContext)
{
    EXPECT_NE(nullptr, dynamic_cast<VXDockContext*>(a->m_pDockContext));
    EXPECT_EQ(-1, Context(a)->m_nLastDropRow);
}

TEST_F(DockBarContext, ADragReleasedOverAnotherDockBarDocksThere)
{
    const CPoint start = InsideBar(a);
    PostMouse(a, WM_MOUSEMOVE, start + CPoint(5, 100));
    PostMouse(a, WM_MOUSEMOVE, NearBottom());
    PostMouse(a, WM_LBUTTONUP, NearBottom());
    Context(a)->StartDrag(start);
    EXPECT_EQ(bottom, a->m_pDockBar);
    EXPECT_EQ(bottom, a->GetParent());
    EXPECT_EQ((UINT)AFX_IDW_DOCKBAR_BOTTOM, Context(a)->m_uMRUDockID);
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_FALSE(Context(a)->m_bDragging);
    // The status bar asked the user about Ctrl, then went back to "Ready".
    ASSERT_GE(frame->prompts.size(), 2u);
    EXPECT_EQ((UINT)VX_IDS_PREVENT_DOCKING, frame->prompts.front());
    EXPECT_EQ((UINT)AFX_IDS_IDLEMESSAGE, frame->prompts.back());
}

TEST_F(DockBarContext, CtrlKeepsTheBarFloatingOverADockBar)
{
    const CPoint start = InsideBar(a);
    PostMouse(a, WM_MOUSEMOVE, NearBottom());
    ::PostMessage(a->m_hWnd, WM_KEYDOWN, VK_CONTROL, 0);
    PostMouse(a, WM_LBUTTONUP, NearBottom());
    Context(a)->StartDrag(start);
    EXPECT_EQ(1, frame->nFloats);
    EXPECT_TRUE(a->IsFloating());
    auto* pMini = dynamic_cast<VXMiniDockFrameWnd*>(a->GetParentFrame());
    ASSERT_NE(nullptr, pMini);
    EXPECT_EQ(&pMini->m_wndVXDockBar, a->m_pDockBar);
    EXPECT_EQ(Context(a)->m_ptMRUFloatPos, Context(a)->m_rectFrameDragHorz.TopLeft());
}

TEST_F(DockBarContext, EscapeRightButtonLostCaptureAndQuitLeaveTheBarWhereItWas)
{
    struct Case {
        const char* name;
        std::function<void()> post;
    } cases[] = {
        {"escape", [&] { ::PostMessage(a->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"right button", [&] { PostMouse(a, WM_RBUTTONDOWN, NearBottom()); }},
        {"lost capture", [&] { ::PostMessage(frame->m_hWnd, WM_NULL, 0, 0); ::SetCapture(frame->m_hWnd); }},
        {"quit", [&] { ::PostQuitMessage(3); }},
    };
    for (const Case& c : cases) {
        frame->prompts.clear();
        const CPoint start = InsideBar(a);
        PostMouse(a, WM_MOUSEMOVE, NearBottom());
        c.post();
        // A release would dock the bar were the loop still running. A quit request is read only once the
        // queue is empty: no release follows it.
        if (std::string(c.name) != "quit")
            PostMouse(a, WM_LBUTTONUP, NearBottom());
        if (std::string(c.name) == "lost capture") {
            // Another window holds the capture from the start: the drag does not begin.
            Context(a)->StartDrag(start);
            EXPECT_EQ(frame->m_hWnd, ::GetCapture());
            ::ReleaseCapture();
        } else {
            Context(a)->StartDrag(start);
        }
        EXPECT_EQ(top, a->m_pDockBar) << c.name;
        EXPECT_EQ(0, frame->nFloats) << c.name;
        EXPECT_NE(a->m_hWnd, ::GetCapture()) << c.name;
        ASSERT_FALSE(frame->prompts.empty()) << c.name;
        EXPECT_EQ((UINT)AFX_IDS_IDLEMESSAGE, frame->prompts.back()) << c.name;
        if (std::string(c.name) == "quit") {
            MSG msg;
            ASSERT_TRUE(::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
            EXPECT_EQ(3u, msg.wParam);
        }
        harness::PumpUntilIdle();  // the release left over
        frame->RecalcLayout();
    }
}

// A window that takes the mouse capture when it gets WM_APP.
LRESULT CALLBACK ThiefProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP)
        ::SetCapture(hWnd);
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

TEST_F(DockBarContext, ACaptureTakenDuringTheDragEndsIt)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ThiefProc;
    wc.hInstance = ::GetModuleHandle(nullptr);
    wc.lpszClassName = "DockContextCaptureThief";
    ::RegisterClassA(&wc);
    HWND hThief = ::CreateWindowA(wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    const CPoint start = InsideBar(a);
    PostMouse(a, WM_MOUSEMOVE, NearBottom());
    ::PostMessage(hThief, WM_APP, 0, 0);
    PostMouse(a, WM_LBUTTONUP, NearBottom());
    Context(a)->StartDrag(start);
    EXPECT_EQ(top, a->m_pDockBar);
    EXPECT_EQ(hThief, ::GetCapture());
    EXPECT_EQ((UINT)AFX_IDS_IDLEMESSAGE, frame->prompts.back());
    ::ReleaseCapture();
    ::DestroyWindow(hThief);
    harness::PumpUntilIdle();
}

TEST_F(DockBarContext, PressingAndReleasingOnAFloatingBarNeverDocksIt)
{
    Context(a)->ToggleDocking();  // float it
    ASSERT_TRUE(a->IsFloating());
    // Move its frame over the bottom dock bar, then press and release within 4 pixels.
    CFrameWnd* pMini = a->GetParentFrame();
    const CPoint bottomPoint = NearBottom();
    pMini->SetWindowPos(nullptr, bottomPoint.x - 20, bottomPoint.y - 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const CPoint start = InsideBar(a);
    PostMouse(a, WM_MOUSEMOVE, start + CPoint(2, 2));
    PostMouse(a, WM_LBUTTONUP, start + CPoint(2, 2));
    const int nFloatsBefore = frame->nFloats;
    Context(a)->StartDrag(start);
    EXPECT_TRUE(a->IsFloating());
    EXPECT_EQ(nFloatsBefore + 1, frame->nFloats);  // floated again where the outline is
}

TEST_F(DockBarContext, DoubleClickTogglesBackIntoTheSameDockBarWithTheSameShare)
{
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40), 0, "Beta");
    top->DockControlBarAt(b, 1, 0);
    frame->RecalcLayout();
    top->ExpandBar(b, 1);
    frame->RecalcLayout();
    const float fShare = b->m_fPctWidth;
    Context(b)->ToggleDocking();
    EXPECT_TRUE(b->IsFloating());
    frame->RecalcLayout();
    EXPECT_FLOAT_EQ(1.0f, a->m_fPctWidth);
    Context(b)->ToggleDocking();
    EXPECT_EQ(top, b->m_pDockBar);
    EXPECT_FALSE(top->IsBarAloneInRow(b));  // back beside a, in its place
    // Its saved share came back; the layout shared the row out against a's share of 1 (a was alone).
    EXPECT_NEAR(fShare / (1.0f + fShare), b->m_fPctWidth, 1e-4);
}

TEST_F(DockBarContext, ResizingAFloatingBarByItsCornerChangesBothSidesAndAToolbarOnlyOne)
{
    struct Case {
        DWORD dwExStyle;
        CSize grown;
    } cases[] = {
        {0, CSize(30, 20)},
        {CBRS_EX_ONEAXISSIZE, CSize(0, 20)},
    };
    UINT nID = IDC_TEST_DOCK_BAR_B;
    for (const Case& c : cases) {
        VXControlBar* bar = MakeBar(nID++, CSize(150, 90), c.dwExStyle);
        bar->SetBarStyle(bar->m_dwStyle | CBRS_SIZE_DYNAMIC);
        frame->FloatControlBar(bar, CPoint(50, 50), CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC);
        const CSize before = bar->m_szMRUFloat;
        CRect rectMini;
        bar->GetParentFrame()->GetWindowRect(&rectMini);
        const CPoint corner = rectMini.BottomRight() - CPoint(2, 2);
        PostMouse(bar, WM_MOUSEMOVE, corner + CPoint(30, 20));
        PostMouse(bar, WM_LBUTTONUP, corner + CPoint(30, 20));
        Context(bar)->StartResize(HTBOTTOMRIGHT, corner);
        EXPECT_EQ(before.cx + c.grown.cx, bar->m_szMRUFloat.cx) << c.dwExStyle;
        EXPECT_EQ(before.cy + c.grown.cy, bar->m_szMRUFloat.cy) << c.dwExStyle;
        EXPECT_TRUE(bar->IsFloating());
    }
}

TEST_F(DockBarContext, AFloatingBarIsNeverResizedBelowTheSmallestFrame)
{
    a->SetBarStyle(a->m_dwStyle | CBRS_SIZE_DYNAMIC);
    frame->FloatControlBar(a, CPoint(50, 50), CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC);
    const CSize before = a->m_szMRUFloat;
    CRect rectMini;
    a->GetParentFrame()->GetWindowRect(&rectMini);
    const CPoint edge(rectMini.right - 2, rectMini.CenterPoint().y);
    PostMouse(a, WM_MOUSEMOVE, edge - CPoint(before.cx + 50, 0));  // narrower than nothing: refused
    PostMouse(a, WM_MOUSEMOVE, edge - CPoint(10, 0));              // from the kept point: 10 narrower
    PostMouse(a, WM_LBUTTONUP, edge - CPoint(10, 0));
    Context(a)->StartResize(HTRIGHT, edge);
    EXPECT_EQ(before.cx - 10, a->m_szMRUFloat.cx);
    EXPECT_EQ(before.cy, a->m_szMRUFloat.cy);
}

// ---- the bar's own questions to its dock bar ----

TEST_F(DockBarContext, ABarKnowsItsRowColumnDockBarShareAndRowThickness)
{
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 30));
    left->DockControlBarAt(b, 0, 0);
    VXControlBar* c = MakeBar(IDC_TEST_DOCK_BAR_C, CSize(100, 30));
    left->DockControlBarAt(c, 0, 1);
    frame->RecalcLayout();
    int nRow = -1, nCol = -1, nThickness = -1;
    UINT nDockBarID = 0;
    float fShare = -1.0f;
    ASSERT_TRUE(c->GetDockPosition(nRow, nCol, nDockBarID, fShare, nThickness));
    EXPECT_EQ(1, nRow);
    EXPECT_EQ(0, nCol);
    EXPECT_EQ((UINT)AFX_IDW_DOCKBAR_LEFT, nDockBarID);
    EXPECT_FLOAT_EQ(c->m_fPctWidth, fShare);
    EXPECT_EQ(100, nThickness);  // a left row is as thick as its widest bar
    EXPECT_FALSE(c->IsDockedInMDIChild());
    c->ShowWindow(SW_HIDE);
    EXPECT_FALSE(c->GetDockPosition(nRow, nCol, nDockBarID, fShare));
}

TEST_F(DockBarContext, ABarInAnMDIChildDockBarKnowsItFloatsInTheMainWindow)
{
    auto* child = new CFrameWnd;
    ASSERT_TRUE(child->Create(nullptr, "Child", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    auto* pDock = new VXDockBar(FALSE, TRUE);
    pDock->m_bAutoDelete = TRUE;
    ASSERT_TRUE(pDock->Create(child, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_FLOAT));
    pDock->DockControlBar(a);
    EXPECT_TRUE(a->IsDockedInMDIChild());
    top->DockControlBar(a);
    EXPECT_FALSE(a->IsDockedInMDIChild());
    child->DestroyWindow();
}

TEST_F(DockBarContext, TheSavedRecordCarriesSizesStylesAndNamesBack)
{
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

    a->m_fPctWidth = 0.5f;
    a->m_szMRUFloat = CSize(10, 10);
    info.m_bVisible = FALSE;
    a->SetBarInfo(&info, frame);
    EXPECT_FLOAT_EQ(0.25f, a->m_fPctWidth);
    EXPECT_EQ(CSize(111, 77), a->m_szMRUFloat);
    EXPECT_FALSE(a->IsWindowVisible());
}

TEST_F(DockBarContext, TheExpandGadgetExpandsAndContractsTheBarInItsRow)
{
    VXControlBar* b = MakeBar(IDC_TEST_DOCK_BAR_B, CSize(100, 40));
    top->DockControlBarAt(b, 1, 0);
    frame->RecalcLayout();
    AfxSetAssertHook(AfxDefaultAssertHook);
    b->m_dwExStyle |= CBRS_EX_GRIPPER | CBRS_EX_EXPANDBUTTON;
    b->UpdateExpandButton(TRUE);
    EXPECT_TRUE(b->m_bCanExpand);
    EXPECT_TRUE(b->m_bExpandButtonEnabled);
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
