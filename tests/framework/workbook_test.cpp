// The workbook frame under Wine with real MDI children: switching sheets by posted clicks on their tabs,
// refused activation, cut labels and their tooltips, closing and hiding sheets, what adding and removing
// sheets repaints, workbook mode on and off, the client's reports, tab icons, and a screenshot.
#include "FramesTestSupport.h"
#include "classlib/win/DockContext.h"
#include "docking/VXControlBar.h"
#include "docking/VXDockBar.h"
#include "docking/VXDockBarSizer.h"
#include "frames/VXControlBarWorksheet.h"
#include "frames/VXWorkbook.h"
#include "frames/VXWorkbookClient.h"
#include "frames/VXWorksheet.h"
#include "harness/Harness.h"
#include "workbook_test_ids.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <memory>

namespace {

class TestWorkbook : public VXWorkbook {
public:
    void PostNcDestroy() override {}  // owned by the test
    BOOL CanActivateSheet(VXWorksheet* pSheet) override
    {
        ++m_nAsked;
        return !m_bRefuse && VXWorkbook::CanActivateSheet(pSheet);
    }
    ~TestWorkbook() override { ::DeleteObject(m_hPainted); }
    // Whether a point of the client area was repainted since the last reset.
    bool Painted(CPoint point) const { return ::PtInRegion(m_hPainted, point.x, point.y) != FALSE; }
    void ResetPainted() { ::SetRectRgn(m_hPainted, 0, 0, 0, 0); }

    BOOL m_bRefuse = FALSE;
    int m_nAsked = 0;
    int m_nSyncs = 0;
    HRGN m_hPainted = ::CreateRectRgn(0, 0, 0, 0);

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_WORKBOOKSYNC)
            ++m_nSyncs;
        if (message == WM_PAINT) {
            HRGN hUpdate = ::CreateRectRgn(0, 0, 0, 0);
            ::GetUpdateRgn(m_hWnd, hUpdate, FALSE);
            ::CombineRgn(m_hPainted, m_hPainted, hUpdate, RGN_OR);
            ::DeleteObject(hUpdate);
        }
        return VXWorkbook::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// Takes the check mark an update handler gives.
class CheckProbe : public CCmdUI {
public:
    void SetCheck(int nCheck = 1) override { m_nCheck = nCheck; }
    int m_nCheck = -1;
};

const char kLongLabel[] = "Suspension setup for the long course.cvn";

class WorkbookTest : public ::testing::Test {
protected:
    void SetUp() override { OpenFrame(640, 480); }

    void TearDown() override
    {
        CloseFrame();
    }

    void CloseFrame()
    {
        if (m_frame && m_frame->GetSafeHwnd())
            m_frame->DestroyWindow();
        harness::PumpUntilIdle();
        m_frame.reset();
    }

    void OpenFrame(int cx, int cy)
    {
        m_frame = std::make_unique<TestWorkbook>();
        ASSERT_TRUE(m_frame->LoadFrame(IDR_TEST_WORKBOOK, WS_OVERLAPPEDWINDOW));
        m_frame->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        m_frame->ShowWindow(SW_SHOW);
        ASSERT_NE(m_frame->GetWorkbookClient(), nullptr);
        m_frame->SetWorkbookMode(TRUE);
        harness::PumpUntilIdle();
    }

    VXWorksheet* NewSheet(const char* label, UINT nID = IDR_TEST_SHEET, bool bShow = true)
    {
        VXWorksheet* pSheet = new VXWorksheet;
        const DWORD dwStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | (bShow ? WS_VISIBLE : 0);
        if (!pSheet->LoadFrame(nID, dwStyle, m_frame.get())) {
            ADD_FAILURE() << "sheet not loaded";
            return nullptr;
        }
        pSheet->SetWindowText(label);
        if (bShow)
            pSheet->InitialUpdateFrame(NULL, TRUE);  // shown and activated, as a document template does
        harness::PumpUntilIdle();
        return pSheet;
    }

    // The tab outline's middle, in the frame's client coordinates.
    CPoint TabCentre(VXWorksheet* pSheet)
    {
        POINT* pts = nullptr;
        int n = 0;
        m_frame->GetTabPolygon(pSheet, pts, n);
        const CPoint centre((pts[0].x + pts[5].x) / 2, (pts[0].y + pts[2].y) / 2);
        delete[] pts;
        return centre;
    }

    int TabLeft(VXWorksheet* pSheet)
    {
        POINT* pts = nullptr;
        int n = 0;
        m_frame->GetTabPolygon(pSheet, pts, n);
        const int left = pts[0].x;
        delete[] pts;
        return left;
    }

    void PostButton(UINT message, CPoint point)
    {
        m_frame->PostMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(point.x, point.y));
        harness::PumpUntilIdle();
    }

    void Click(CPoint point)
    {
        PostButton(WM_LBUTTONDOWN, point);
        PostButton(WM_LBUTTONUP, point);
    }

    VXWorksheet* Active() { return dynamic_cast<VXWorksheet*>(m_frame->MDIGetActive()); }

    CRect ClientInFrame()
    {
        CRect rect;
        ::GetWindowRect(m_frame->m_hWndMDIClient, &rect);
        m_frame->ScreenToClient(&rect);
        return rect;
    }

    int ClientWidth() { return ClientInFrame().Width(); }

    std::unique_ptr<TestWorkbook> m_frame;
};

}  // namespace

TEST_F(WorkbookTest, ClickingATabActivatesItsSheet)
{
    VXWorksheet* a = NewSheet("Alpha");
    VXWorksheet* b = NewSheet("Beta");
    VXWorksheet* c = NewSheet("Gamma");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(Active(), c);
    EXPECT_EQ(m_frame->GetSheetCount(), 3);
    EXPECT_EQ(m_frame->GetTabWidth(), std::min(90, (ClientWidth() + 5) / 3));

    // The button goes down: the sheet is pressed and activated; it comes up: no longer pressed.
    PostButton(WM_LBUTTONDOWN, TabCentre(a));
    EXPECT_EQ(Active(), a);
    EXPECT_TRUE(a->m_bTabPressed);
    PostButton(WM_LBUTTONUP, TabCentre(a));
    EXPECT_FALSE(a->m_bTabPressed);
    EXPECT_EQ(m_frame->GetLastActiveTab(), 0);

    Click(TabCentre(b));
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(m_frame->GetLastActiveTab(), 1);
    EXPECT_EQ(m_frame->m_nAsked, 2);

    // The active sheet's own tab: nothing to do, not even to ask.
    Click(TabCentre(b));
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(m_frame->m_nAsked, 2);
    // Nor does a click beside the tab row.
    Click(CPoint(TabCentre(c).x + 200, TabCentre(c).y));
    EXPECT_EQ(Active(), b);
}

TEST_F(WorkbookTest, TheActiveTabsOverhangBelongsToIt)
{
    VXWorksheet* a = NewSheet("Alpha");
    VXWorksheet* b = NewSheet("Beta");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Active(), b);
    // The active tab reaches 2 pixels over its left neighbour, and is drawn over it there.
    const int x = TabLeft(b);
    EXPECT_EQ(x, ClientInFrame().left + m_frame->GetTabWidth() - 2);
    Click(CPoint(x + 1, TabCentre(b).y));
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(m_frame->m_nAsked, 0);
}

TEST_F(WorkbookTest, ARefusedSheetStaysInactiveAndUnpressed)
{
    VXWorksheet* a = NewSheet("Alpha");
    VXWorksheet* b = NewSheet("Beta");
    ASSERT_TRUE(a && b);
    m_frame->m_bRefuse = TRUE;
    PostButton(WM_LBUTTONDOWN, TabCentre(a));
    EXPECT_FALSE(a->m_bTabPressed);
    EXPECT_EQ(Active(), b);
    PostButton(WM_LBUTTONUP, TabCentre(a));
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(m_frame->m_nAsked, 1);
}

TEST_F(WorkbookTest, ALongLabelIsCutAndItsTooltipHoldsTheFullLabel)
{
    VXWorksheet* shortSheet = NewSheet("Car1");
    VXWorksheet* longSheet = NewSheet(kLongLabel);
    ASSERT_TRUE(shortSheet && longSheet);
    EXPECT_NE(m_frame->GetTabToolTip(), nullptr);
    EXPECT_TRUE(m_frame->IsTabLabelComplete(shortSheet));
    EXPECT_FALSE(m_frame->IsTabLabelComplete(longSheet));
    EXPECT_FALSE(m_frame->IsTabLabelComplete(nullptr));

    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    const CPoint centre = TabCentre(longSheet);
    EXPECT_EQ(m_frame->OnToolHitTest(centre, &ti), 2);
    EXPECT_EQ(ti.hwnd, m_frame->m_hWnd);
    EXPECT_EQ(ti.uId, (UINT_PTR)2);
    ASSERT_NE(ti.lpszText, nullptr);
    EXPECT_STREQ(ti.lpszText, kLongLabel);
    EXPECT_TRUE(::PtInRect(&ti.rect, centre));
    ::free(ti.lpszText);

    // A label that fits, and a point on no tab, give no tooltip.
    EXPECT_EQ(m_frame->OnToolHitTest(TabCentre(shortSheet), &ti), -1);
    EXPECT_EQ(m_frame->OnToolHitTest(CPoint(2, 2), &ti), -1);

    // The mouse over the cut tab: the thread's tooltip holds the one tool, with the full label.
    MSG msg = {};
    msg.hwnd = m_frame->m_hWnd;
    msg.message = WM_MOUSEMOVE;
    POINT pt = centre;
    ::ClientToScreen(m_frame->m_hWnd, &pt);
    msg.pt = pt;
    m_frame->FilterToolTipMessage(&msg);
    struct Find {
        static BOOL CALLBACK Proc(HWND h, LPARAM lp)
        {
            char cls[64] = {};
            ::GetClassName(h, cls, sizeof cls);
            if (lstrcmpi(cls, TOOLTIPS_CLASS) == 0 && ::SendMessage(h, TTM_GETTOOLCOUNT, 0, 0) == 1)
                *reinterpret_cast<HWND*>(lp) = h;
            return TRUE;
        }
    };
    HWND hTip = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), Find::Proc, reinterpret_cast<LPARAM>(&hTip));
    ASSERT_NE(hTip, (HWND)NULL);
    char text[256] = {};
    TOOLINFO shown = {};
    shown.cbSize = sizeof(shown);
    shown.lpszText = text;
    ASSERT_TRUE(::SendMessage(hTip, TTM_ENUMTOOLS, 0, reinterpret_cast<LPARAM>(&shown)));
    EXPECT_STREQ(text, kLongLabel);
}

TEST_F(WorkbookTest, ClosingASheetRemovesItsTab)
{
    // A narrow frame, so that the tab width follows the sheet count.
    CloseFrame();
    OpenFrame(260, 300);
    VXWorksheet* a = NewSheet("Alpha");
    VXWorksheet* b = NewSheet("Beta");
    VXWorksheet* c = NewSheet("Gamma");
    ASSERT_TRUE(a && b && c);
    const int W = ClientWidth();
    ASSERT_LT((W + 5) / 3, 90);
    EXPECT_EQ(m_frame->GetTabWidth(), (W + 5) / 3);

    b->SendMessage(WM_CLOSE);
    harness::PumpUntilIdle();
    ASSERT_EQ(m_frame->GetSheetCount(), 2);
    EXPECT_EQ(m_frame->GetSheet(0), a);
    EXPECT_EQ(m_frame->GetSheet(1), c);
    EXPECT_EQ(a->m_nTabPos, 0);
    EXPECT_EQ(c->m_nTabPos, 1);
    EXPECT_EQ(m_frame->GetTabWidth(), std::min(90, (W + 5) / 2));
    EXPECT_EQ(TabLeft(c), ClientInFrame().left + m_frame->GetTabWidth() - (Active() == c ? 2 : 0));

    // A sheet that is not in the workbook is not removed, and nothing changes.
    VXWorksheet stranger;
    EXPECT_FALSE(m_frame->RemoveSheet(&stranger));
    EXPECT_EQ(m_frame->GetSheetCount(), 2);
}

TEST_F(WorkbookTest, AddingAndRemovingSheetsRepaintsWhatChanged)
{
    CRect frame;
    m_frame->GetClientRect(&frame);
    const CPoint bandEnd(frame.right - 3, ClientInFrame().bottom + 10);  // far right in the tab row
    const CPoint topMargin(frame.right / 2, 3);
    ASSERT_EQ(m_frame->GetTabWidth(), 100);

    // The first sheet changes the width from 100 to 90: the whole row.
    m_frame->ResetPainted();
    VXWorksheet* a = NewSheet("Alpha");
    ASSERT_TRUE(a);
    EXPECT_EQ(m_frame->GetTabWidth(), 90);
    EXPECT_TRUE(m_frame->Painted(bandEnd));

    // A second sheet at the same width: only its tab.
    m_frame->ResetPainted();
    VXWorksheet* b = NewSheet("Beta", IDR_TEST_SHEET, false);
    ASSERT_TRUE(b);
    EXPECT_EQ(m_frame->GetTabWidth(), 90);
    EXPECT_TRUE(m_frame->Painted(TabCentre(b)));
    EXPECT_FALSE(m_frame->Painted(CPoint(TabCentre(b).x + 90, TabCentre(b).y)));
    EXPECT_FALSE(m_frame->Painted(bandEnd));
    EXPECT_FALSE(m_frame->Painted(topMargin));
    // Showing it repaints from its tab to the end of the row.
    m_frame->ResetPainted();
    b->InitialUpdateFrame(NULL, TRUE);
    harness::PumpUntilIdle();
    EXPECT_TRUE(m_frame->Painted(bandEnd));
    EXPECT_FALSE(m_frame->Painted(topMargin));

    // Removing the second: from its place to the end of the row.
    m_frame->ResetPainted();
    b->SendMessage(WM_CLOSE);
    harness::PumpUntilIdle();
    EXPECT_TRUE(m_frame->Painted(bandEnd));
    EXPECT_FALSE(m_frame->Painted(topMargin));

    // Removing the last one leaves the width, and the whole frame is repainted.
    m_frame->ResetPainted();
    a->SendMessage(WM_CLOSE);
    harness::PumpUntilIdle();
    EXPECT_EQ(m_frame->GetSheetCount(), 0);
    EXPECT_TRUE(m_frame->Painted(topMargin));
}

TEST_F(WorkbookTest, AHiddenSheetGivesUpItsPlaceInTheRow)
{
    VXWorksheet* a = NewSheet("Alpha");
    VXWorksheet* b = NewSheet("Beta");
    VXWorksheet* c = NewSheet("Gamma");
    ASSERT_TRUE(a && b && c);
    const int left = ClientInFrame().left;
    EXPECT_EQ(TabLeft(b), left + m_frame->GetTabWidth());
    a->ShowWindow(SW_HIDE);
    harness::PumpUntilIdle();
    EXPECT_EQ(TabLeft(b), left);
    EXPECT_EQ(a->m_nTabPos, 0);  // still in the array
    Click(TabCentre(b));
    EXPECT_EQ(Active(), b);
}

TEST_F(WorkbookTest, ModeOffRestoresTheClientAndStopsTabs)
{
    VXWorksheet* a = NewSheet("Alpha");
    VXWorksheet* b = NewSheet("Beta");
    ASSERT_TRUE(a && b);
    CRect frame;
    m_frame->GetClientRect(&frame);
    int l, r, t, bottom;
    m_frame->GetWorkbookClient()->GetMargins(l, r, t, bottom);
    EXPECT_EQ(CRect(l, t, r, bottom), CRect(13, 13, 13, 33));
    EXPECT_EQ(ClientInFrame(), CRect(13, 13, frame.right - 13, frame.bottom - 33));
    // The margins are the button face with the raised border around the client, and a tab's face is
    // painted below the client.
    const CRect C = ClientInFrame();
    const CPoint face(TabLeft(a) + 4, C.bottom + 6);
    {
        auto canvas = harness::CaptureWindow(m_frame->m_hWnd);
        EXPECT_EQ(canvas->Pixel(3, C.top + 20), ::GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(canvas->Pixel(C.left - 5, C.top + 20), RGB(255, 255, 255));
        EXPECT_EQ(canvas->Pixel(C.right + 4, C.top + 20), ::GetSysColor(COLOR_BTNSHADOW));
        EXPECT_EQ(canvas->Pixel(C.right + 5, C.top + 20), RGB(0, 0, 0));
        EXPECT_EQ(canvas->Pixel(face.x, face.y), ::GetSysColor(COLOR_BTNFACE));
    }
    CheckProbe on;
    m_frame->OnUpdateToggleWorkbookMode(&on);
    EXPECT_EQ(on.m_nCheck, 1);

    m_frame->OnToggleWorkbookMode();
    harness::PumpUntilIdle();
    EXPECT_FALSE(m_frame->GetWorkbookMode());
    m_frame->GetWorkbookClient()->GetMargins(l, r, t, bottom);
    EXPECT_EQ(CRect(l, t, r, bottom), CRect(0, 0, 0, 0));
    EXPECT_EQ(ClientInFrame(), frame);
    CheckProbe off;
    m_frame->OnUpdateToggleWorkbookMode(&off);
    EXPECT_EQ(off.m_nCheck, 0);
    // Where the tab was, the client now shows; a click on the tab row does nothing.
    EXPECT_EQ(harness::WindowPixel(m_frame->m_hWnd, face.x, face.y), ::GetSysColor(COLOR_APPWORKSPACE));
    Click(TabCentre(a));
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(m_frame->m_nAsked, 0);

    // And back on: margins, tabs and clicks return.
    m_frame->OnToggleWorkbookMode();
    harness::PumpUntilIdle();
    EXPECT_EQ(ClientInFrame(), CRect(13, 13, frame.right - 13, frame.bottom - 33));
    EXPECT_EQ(harness::WindowPixel(m_frame->m_hWnd, face.x, face.y), ::GetSysColor(COLOR_BTNFACE));
    Click(TabCentre(a));
    EXPECT_EQ(Active(), a);
}

TEST_F(WorkbookTest, TheClientReportsMenuChangesAndLeavesTheMenuAloneWhenOnlyAsked)
{
    VXWorksheet* a = NewSheet("Alpha");
    ASSERT_TRUE(a);
    HMENU hMenu = ::GetMenu(m_frame->m_hWnd);
    ASSERT_NE(hMenu, (HMENU)NULL);
    const int before = m_frame->m_nSyncs;
    EXPECT_EQ(::SendMessage(m_frame->m_hWndMDIClient, WM_WORKBOOKREFRESH, (WPARAM)-1, (LPARAM)-1), 0);
    EXPECT_EQ(::SendMessage(m_frame->m_hWndMDIClient, WM_MDISETMENU, (WPARAM)-1, (LPARAM)-1), 0);
    EXPECT_EQ(m_frame->m_nSyncs, before + 2);
    EXPECT_EQ(::GetMenu(m_frame->m_hWnd), hMenu);

    // A real menu change goes through, and is reported too.
    HMENU hOther = ::CreateMenu();
    ::AppendMenu(hOther, MF_STRING, 1, "Other");
    ::SendMessage(m_frame->m_hWndMDIClient, WM_MDISETMENU, (WPARAM)hOther, 0);
    EXPECT_EQ(::GetMenu(m_frame->m_hWnd), hOther);
    EXPECT_EQ(m_frame->m_nSyncs, before + 3);
    ::SendMessage(m_frame->m_hWndMDIClient, WM_MDISETMENU, (WPARAM)hMenu, 0);
    ::DestroyMenu(hOther);
}

TEST_F(WorkbookTest, TabIconsComeFromTheSheetsResourceAndCanBeHidden)
{
    VXWorksheet* withIcon = NewSheet("Alpha");
    VXWorksheet* without = NewSheet("Beta", IDR_TEST_SHEET_NOICON);
    ASSERT_TRUE(withIcon && without);
    EXPECT_NE(withIcon->m_hTabIcon, (HICON)NULL);
    EXPECT_EQ(without->m_hTabIcon, (HICON)NULL);
    EXPECT_EQ(m_frame->GetTabIcon(withIcon), withIcon->m_hTabIcon);

    m_frame->SetShowTabIcons(FALSE);
    EXPECT_EQ(m_frame->GetTabIcon(withIcon), (HICON)NULL);
    m_frame->OnToggleTabIcons();
    EXPECT_TRUE(m_frame->GetShowTabIcons());

    EXPECT_FALSE(m_frame->SetTabIcon(nullptr, withIcon->m_hTabIcon, TRUE));
    EXPECT_TRUE(m_frame->SetTabIcon(without, withIcon->m_hTabIcon, FALSE));
    EXPECT_EQ(m_frame->GetTabIcon(without), withIcon->m_hTabIcon);
    without->m_hTabIcon = NULL;  // not its own to keep
}

TEST_F(WorkbookTest, ABarFloatedInTheWorkbookIsASheetThatHidesInsteadOfClosing)
{
    AuxCursorScope cursors;
    MainWindowScope main(m_frame.get());
    m_frame->EnableDocking(CBRS_ALIGN_ANY);
    VXWorksheet* a = NewSheet("Alpha");
    ASSERT_TRUE(a);
    VXControlBar bar;
    ASSERT_TRUE(bar.Create(m_frame.get(), "Data", WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC, CBRS_EX_MDIFLOAT,
                           3620));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    m_frame->FloatControlBarInMDIChild(&bar, CPoint(-1, -1), CBRS_ALIGN_TOP);
    harness::PumpUntilIdle();

    // The workbook's own class hosts it, as a sheet with the bar's title on its tab.
    auto* pSheet = dynamic_cast<VXControlBarWorksheet*>(bar.GetParentFrame());
    ASSERT_NE(pSheet, nullptr);
    ASSERT_EQ(m_frame->GetSheetCount(), 2);
    EXPECT_EQ(m_frame->GetSheet(1), pSheet);
    EXPECT_STREQ(m_frame->GetTabLabel(pSheet), "Data");
    EXPECT_FALSE(pSheet->GetExStyle() & WS_EX_CLIENTEDGE);

    // Moved: the bar remembers where it floats.
    pSheet->SetWindowPos(nullptr, 40, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rect;
    pSheet->GetWindowRect(&rect);
    ASSERT_NE(bar.m_pDockContext, nullptr);
    EXPECT_EQ(rect.TopLeft(), bar.m_pDockContext->m_ptMRUFloatPos);

    // Closed: the sheet and its bar are hidden, not destroyed; its tab leaves the row, and a click there
    // reaches no sheet.
    const CPoint tab = TabCentre(pSheet);
    pSheet->SendMessage(WM_CLOSE);
    harness::PumpUntilIdle();
    ASSERT_TRUE(::IsWindow(pSheet->m_hWnd));
    EXPECT_FALSE(pSheet->IsWindowVisible());
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(m_frame->GetSheetCount(), 2);
    TOOLINFO ti = {};
    EXPECT_EQ(m_frame->OnToolHitTest(tab, &ti), -1);
    // Shown again: the same sheet.
    m_frame->ShowControlBar(&bar, TRUE, FALSE);
    harness::PumpUntilIdle();
    EXPECT_EQ(bar.GetParentFrame(), pSheet);
    EXPECT_TRUE(pSheet->IsWindowVisible());
    CloseFrame();  // the sheets go with the frame; the bar is the test's
}

TEST_F(WorkbookTest, TheLeftDockBarKeepsNoEdgeForItsLastBarInWorkbookMode)
{
    AuxCursorScope cursors;
    MainWindowScope main(m_frame.get());
    m_frame->EnableDocking(CBRS_ALIGN_ANY);
    VXControlBar bar;
    ASSERT_TRUE(bar.Create(m_frame.get(), "Left", WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, 3621));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    m_frame->RecalcLayout();
    auto* pLeft = dynamic_cast<VXDockBar*>(m_frame->GetControlBar(AFX_IDW_DOCKBAR_LEFT));
    ASSERT_NE(pLeft, nullptr);
    // The row sizer beside the last bar lies on the row's edge in workbook mode, 2 pixels further in without.
    ASSERT_EQ(pLeft->GetSizerCount(), 1);
    const int inMode = pLeft->GetSizer(0)->m_rect.left;
    m_frame->SetWorkbookMode(FALSE);
    m_frame->RecalcLayout();
    ASSERT_EQ(pLeft->GetSizerCount(), 1);
    EXPECT_EQ(pLeft->GetSizer(0)->m_rect.left, inMode + 2);
    CloseFrame();
}

TEST_F(WorkbookTest, Screenshot)
{
    if (!harness::ScreenshotsEnabled())
        GTEST_SKIP() << "screenshots are off";
    VXWorksheet* a = NewSheet("Car1.cvn");
    VXWorksheet* b = NewSheet(kLongLabel);
    VXWorksheet* c = NewSheet("Track", IDR_TEST_SHEET_NOICON);
    ASSERT_TRUE(a && b && c);
    b->MDIActivate();
    harness::PumpUntilIdle();
    m_frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    harness::PumpFor(200);
    EXPECT_TRUE(harness::SaveScreenshot(m_frame->m_hWnd, "workbook"));
}
