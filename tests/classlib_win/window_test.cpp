// Windows in use: painting read back, pre-translation along the window tree, the message loop and its
// idle calls, tooltips, shared scroll bars, dialog initialisation data, temporary GDI objects.
#include "TestWindows.h"

#include "classlib_win_test_ids.h"

#include <gtest/gtest.h>

namespace {

class CPaintedWnd : public CWnd {
public:
    COLORREF colour = RGB(200, 30, 40);
    // Fills the client area, then draws a one-pixel frame that is white along the top and left and
    // black along the bottom and right; the test reads it back at the corners.
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect rect;
        GetClientRect(&rect);
        dc.FillSolidRect(&rect, colour);
        dc.Draw3dRect(&rect, RGB(255, 255, 255), RGB(0, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPaintedWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(Window, WhatAWindowPaintsCanBeReadBack)
{
    CPaintedWnd wnd;
    ASSERT_TRUE(CreatePlainFrame(wnd, 60, 40));
    wnd.ShowWindow(SW_SHOWNA);
    wnd.UpdateWindow();
    auto canvas = harness::CaptureWindow(wnd.m_hWnd);
    EXPECT_EQ(canvas->Pixel(30, 20), RGB(200, 30, 40));
    EXPECT_EQ(canvas->Pixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(canvas->Pixel(59, 39), RGB(0, 0, 0));
    harness::SaveScreenshot(wnd.m_hWnd, "classlib_win_painted");
    wnd.DestroyWindow();
}

// A parent that takes the Escape key away from its children.
class CKeyFilterWnd : public CWnd {
public:
    int filtered = 0;
    // Returning TRUE keeps the message from being translated and dispatched, so the child never
    // sees Escape.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
            ++filtered;
            return TRUE;
        }
        return CWnd::PreTranslateMessage(pMsg);
    }
};

class CKeyWnd : public CWnd {
public:
    std::vector<UINT> keys;
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) { keys.push_back(nChar); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CKeyWnd, CWnd)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

TEST(Window, PreTranslationWalksFromTheTargetUpToItsParents)
{
    CKeyFilterWnd parent;
    CKeyWnd child;
    ASSERT_TRUE(CreatePlainFrame(parent, 100, 100));
    ASSERT_TRUE(CreatePlainChild(child, &parent, 1, CRect(0, 0, 50, 50)));
    // Both keys are queued to the child, and the loop offers each one to the child and then its
    // parents before dispatching it.
    child.PostMessage(WM_KEYDOWN, VK_ESCAPE);
    child.PostMessage(WM_KEYDOWN, 'A');
    harness::PumpUntilIdle();
    EXPECT_EQ(parent.filtered, 1);
    EXPECT_EQ(child.keys, std::vector<UINT>{'A'});
    parent.DestroyWindow();
}

class CCountingApp : public CWinThread {
public:
    int idleCalls = 0;
    BOOL OnIdle(LONG lCount) override
    {
        // Posting the quit message from the first idle step ends the loop with code 5 after a
        // single idle call.
        if (++idleCalls == 1)
            ::PostQuitMessage(5);  // the queue was empty: end the loop from its first idle step
        return CWinThread::OnIdle(lCount);
    }
};

TEST(Window, TheMessageLoopRunsIdleStepsAndEndsWithTheQuitCode)
{
    // The loop of a thread object run on this thread: messages are handled, idle steps run between them.
    CCountingApp loop;
    CKeyWnd wnd;
    ASSERT_TRUE(CreatePlainFrame(wnd, 20, 20));
    wnd.PostMessage(WM_KEYDOWN, 'Q');
    // Keeps the end of the loop from deleting this object, which lives on the stack.
    loop.m_bAutoDelete = FALSE;
    // Run handles the queued key first and then returns the quit code.
    EXPECT_EQ(loop.Run(), 5);
    EXPECT_EQ(wnd.keys, std::vector<UINT>{'Q'});
    EXPECT_EQ(loop.idleCalls, 1) << "idle steps run only once the queue is empty";
    wnd.DestroyWindow();
}

TEST(Window, DestroyingTheMainWindowEndsTheMessageLoop)
{
    CWinApp* pApp = AfxGetApp();
    auto* pWnd = new CWnd;
    ASSERT_TRUE(CreatePlainFrame(*pWnd, 20, 20));
    // The application's main window is swapped for the test and put back at the end.
    CWnd* pOldMain = pApp->m_pMainWnd;
    pApp->m_pMainWnd = pWnd;
    int quitsBefore = harness::QuitMessagesSeen();
    // Destroying the main window clears m_pMainWnd and posts a quit message, which the pump below
    // sees.
    pWnd->DestroyWindow();
    EXPECT_EQ(pApp->m_pMainWnd, nullptr);
    harness::PumpUntilIdle();
    EXPECT_EQ(harness::QuitMessagesSeen(), quitsBefore + 1);
    // Destroying the window does not free the object, so it is deleted here.
    delete pWnd;
    pApp->m_pMainWnd = pOldMain;
}

// ---- tooltips ----

class CTipWnd : public CWnd {
public:
    int needText = 0;
    // Answers the tooltip's request for text from any tool ID with "tip", returning TRUE to mark
    // it handled.
    afx_msg BOOL OnNeedText(UINT, NMHDR* pNMHDR, LRESULT*)
    {
        ++needText;
        reinterpret_cast<NMTTDISPINFO*>(pNMHDR)->lpszText = const_cast<LPSTR>("tip");
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTipWnd, CWnd)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnNeedText)
END_MESSAGE_MAP()

TEST(Window, ToolTipsFollowTheChildUnderTheMouse)
{
    CTipWnd wnd;
    CWnd child;
    ASSERT_TRUE(CreatePlainFrame(wnd, 200, 100));
    ASSERT_TRUE(CreatePlainChild(child, &wnd, 77, CRect(10, 10, 60, 40)));
    wnd.ShowWindow(SW_SHOWNA);
    // EnableToolTips returns the previous state, which is off for a new window.
    EXPECT_FALSE(wnd.EnableToolTips(TRUE));
    TOOLINFO ti = {};
    ti.cbSize = sizeof ti;
    // The child at 20,20 is found and its control ID 77 returned, and the tool's uId is the
    // child's window handle.
    EXPECT_EQ(wnd.OnToolHitTest(CPoint(20, 20), &ti), 77);
    EXPECT_EQ(ti.uId, (UINT_PTR)child.m_hWnd);
    // A point off every child gives -1, and a null TOOLINFO is accepted.
    EXPECT_EQ(wnd.OnToolHitTest(CPoint(150, 80), nullptr), -1);

    MSG msg = {};
    msg.hwnd = wnd.m_hWnd;
    msg.message = WM_MOUSEMOVE;
    POINT pt = {20, 20};
    ::ClientToScreen(wnd.m_hWnd, &pt);
    // The message's point is in screen coordinates, as for a real queued message.
    msg.pt = pt;
    wnd.FilterToolTipMessage(&msg);
    // The filter keeps exactly one tool: the child under the mouse.
    struct Find {
        // A static member of a local struct gives EnumThreadWindows a plain callback; it keeps the
        // last tooltip window the thread owns.
        static BOOL CALLBACK Proc(HWND h, LPARAM lp)
        {
            char cls[64] = {};
            ::GetClassName(h, cls, sizeof cls);
            if (lstrcmpi(cls, TOOLTIPS_CLASS) == 0)
                *reinterpret_cast<HWND*>(lp) = h;
            return TRUE;
        }
    };
    HWND hToolTip = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), Find::Proc, reinterpret_cast<LPARAM>(&hToolTip));
    ASSERT_NE(hToolTip, (HWND)NULL);
    EXPECT_EQ(::SendMessage(hToolTip, TTM_GETTOOLCOUNT, 0, 0), 1);
    // 20+150 and 20+60 put the point at 170,80 in client terms, past the child at 10,10 to 60,40.
    msg.pt.x += 150;  // off every child
    msg.pt.y += 60;
    wnd.FilterToolTipMessage(&msg);
    // Leaving every child removes the tool that was kept.
    EXPECT_EQ(::SendMessage(hToolTip, TTM_GETTOOLCOUNT, 0, 0), 0);
    wnd.EnableToolTips(FALSE);
    wnd.DestroyWindow();
}

// Tools of its own: two areas with texts made on the heap, as tab strips do for shortened labels.
class CAreaTipWnd : public CWnd {
public:
    // Mutable because OnToolHitTest is const but still counts its calls.
    mutable int hitTests = 0;
    BOOL OnToolHitTest(CPoint point, TOOLINFO* pTI) const override
    {
        ++hitTests;
        // Points left of x 100 are area 0 and the rest area 1. Tool IDs are the area plus one, so
        // they are never 0.
        int nArea = point.x < 100 ? 0 : 1;
        if (pTI) {
            pTI->hwnd = m_hWnd;
            pTI->uId = (UINT_PTR)nArea + 1;
            ::SetRect(&pTI->rect, nArea * 100, 0, nArea * 100 + 100, 100);
            // Each call that fills pTI makes a new heap copy of the text.
            pTI->lpszText = _strdup(nArea == 0 ? "left area label" : "right area label");
        }
        return nArea + 1;
    }
};

TEST(Window, ToolTipTextsMadeOnTheHeapReachTheControl)
{
    CAreaTipWnd wnd;
    ASSERT_TRUE(CreatePlainFrame(wnd, 200, 100));
    wnd.ShowWindow(SW_SHOWNA);
    wnd.EnableToolTips(TRUE);
    MSG msg = {};
    msg.hwnd = wnd.m_hWnd;
    msg.message = WM_MOUSEMOVE;
    // Converts the client point to screen coordinates and passes a mouse move through the tooltip
    // filter.
    auto moveTo = [&](int x, int y) {
        POINT pt = {x, y};
        ::ClientToScreen(wnd.m_hWnd, &pt);
        msg.pt = pt;
        wnd.FilterToolTipMessage(&msg);
    };
    // Reads the text the tooltip control holds for the tool with this ID; an unknown tool leaves
    // the buffer empty.
    auto toolText = [&](UINT_PTR uId) {
        HWND hToolTip = NULL;
        ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND h, LPARAM lp) {
            char cls[64] = {};
            ::GetClassName(h, cls, sizeof cls);
            if (lstrcmpi(cls, TOOLTIPS_CLASS) == 0)
                *reinterpret_cast<HWND*>(lp) = h;
            return TRUE;
        }, reinterpret_cast<LPARAM>(&hToolTip));
        char text[80] = {};
        TOOLINFO ti = {};
        ti.cbSize = TTTOOLINFOA_V2_SIZE;
        ti.hwnd = wnd.m_hWnd;
        ti.uId = uId;
        ti.lpszText = text;
        ::SendMessage(hToolTip, TTM_GETTEXT, sizeof text, (LPARAM)&ti);
        return std::string(text);
    };
    moveTo(20, 20);
    moveTo(30, 20);  // the same tool again: its new copy of the text is freed too
    EXPECT_EQ(toolText(1), "left area label");
    moveTo(150, 20);
    EXPECT_EQ(toolText(2), "right area label");
    EXPECT_EQ(toolText(1), "") << "the tool left behind is gone";
    // One hit test runs per move, and moveTo was called three times.
    EXPECT_EQ(wnd.hitTests, 3);
    wnd.EnableToolTips(FALSE);
    wnd.DestroyWindow();
}

// ---- shared scroll bars ----

class CSharedBarView : public CWnd {
public:
    CScrollBar* pBar = nullptr;
    // Only the horizontal direction has a shared bar; returning NULL for the vertical one keeps
    // the view's own.
    CScrollBar* GetScrollBarCtrl(int nBar) const override { return nBar == SB_HORZ ? pBar : nullptr; }
};

TEST(Window, ScrollCallsGoToTheSharedScrollBarWhenThereIsOne)
{
    CWnd frame;
    CSharedBarView view;
    CScrollBar bar;
    ASSERT_TRUE(CreatePlainFrame(frame, 200, 100));
    ASSERT_TRUE(CreatePlainChild(view, &frame, 1, CRect(0, 0, 200, 80), WS_HSCROLL));
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 80, 200, 96), &frame, 2));
    view.pBar = &bar;
    // Range and position go to the shared bar, since GetScrollBarCtrl returns it for SB_HORZ.
    view.SetScrollRange(SB_HORZ, 0, 50);
    view.SetScrollPos(SB_HORZ, 20);
    EXPECT_EQ(bar.GetScrollPos(), 20);
    EXPECT_EQ(::GetScrollPos(view.m_hWnd, SB_HORZ), 0) << "the view's own bar is left alone";
    EXPECT_EQ(view.GetScrollPos(SB_HORZ), 20);
    // The limit is the range's maximum less the page size, which was never set, so the limit is
    // 50.
    EXPECT_EQ(view.GetScrollLimit(SB_HORZ), 50);
    frame.DestroyWindow();
}

// ---- dialog initialisation data ----

TEST(Window, DialogInitialisationDataFillsListsFromTheResource)
{
    // Creates the dialog modeless with no parent, and its initialisation data fills the lists
    // during creation.
    CDialog dlg(IDD_DLGINIT);
    ASSERT_TRUE(dlg.Create(IDD_DLGINIT, nullptr));
    HWND hCombo = ::GetDlgItem(dlg.m_hWnd, IDC_COPYFROM);
    // The combo must hold exactly the four strings from the resource, in the order checked below.
    ASSERT_EQ(::SendMessage(hCombo, CB_GETCOUNT, 0, 0), 4);
    const char* expected[] = {"LF", "RF", "LR", "RR"};
    for (int i = 0; i < 4; ++i) {
        char text[16] = {};
        ::SendMessage(hCombo, CB_GETLBTEXT, i, (LPARAM)text);
        EXPECT_STREQ(text, expected[i]);
    }
    HWND hList = ::GetDlgItem(dlg.m_hWnd, IDC_LISTINIT);
    EXPECT_EQ(::SendMessage(hList, LB_GETCOUNT, 0, 0), 1);
    dlg.DestroyWindow();
}

// A pane made from a dialog template without being a CDialog, as dialog bars and form views are.
class CTemplatePane : public CWnd {
public:
    int initCalls = 0;
    // Counts the WM_INITDIALOG the window receives and returns TRUE.
    afx_msg LRESULT OnInitDialog(WPARAM, LPARAM)
    {
        ++initCalls;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTemplatePane, CWnd)
    ON_MESSAGE(WM_INITDIALOG, OnInitDialog)
END_MESSAGE_MAP()

TEST(Window, CreateDlgBuildsAWindowFromATemplateAndInitialisationDataFillItOnRequest)
{
    CWnd owner;
    ASSERT_TRUE(CreatePlainFrame(owner, 100, 100));
    CTemplatePane pane;
    // CreateDlg builds a window from IDD_DLGINIT and attaches it to this object, so the permanent
    // map finds it.
    ASSERT_TRUE(pane.CreateDlg(MAKEINTRESOURCE(IDD_DLGINIT), &owner));
    EXPECT_EQ(CWnd::FromHandlePermanent(pane.m_hWnd), &pane);
    EXPECT_EQ(pane.initCalls, 1) << "the window's own map sees its WM_INITDIALOG";
    HWND hCombo = ::GetDlgItem(pane.m_hWnd, IDC_COPYFROM);
    ASSERT_TRUE(hCombo);
    EXPECT_EQ(::SendMessage(hCombo, CB_GETCOUNT, 0, 0), 0) << "a plain window applies no initialisation data itself";
    // ExecuteDlgInit reads the template's initialisation data and fills the combo now.
    EXPECT_TRUE(pane.ExecuteDlgInit(MAKEINTRESOURCE(IDD_DLGINIT)));
    EXPECT_EQ(::SendMessage(hCombo, CB_GETCOUNT, 0, 0), 4);
    EXPECT_FALSE(pane.SetOccDialogInfo(nullptr));
    pane.DestroyWindow();

    CTemplatePane missing;
    // A template ID with no resource makes CreateDlg fail and leaves no window attached.
    EXPECT_FALSE(missing.CreateDlg(MAKEINTRESOURCE(999), &owner));
    EXPECT_EQ(missing.m_hWnd, (HWND)NULL);
    owner.DestroyWindow();
}

// ---- temporary GDI objects ----

TEST(Window, TemporaryObjectsLastUntilIdleTimeAndPermanentOnesStay)
{
    CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
    // Stock objects have no permanent wrapper, so FromHandle makes a temporary one, and asking
    // again before idle time gives the same object.
    CGdiObject* pStock = CGdiObject::FromHandle(::GetStockObject(BLACK_PEN));
    ASSERT_NE(pStock, nullptr);
    EXPECT_EQ(CGdiObject::FromHandle(::GetStockObject(BLACK_PEN)), pStock);
    // The pen built here is in the permanent map and survives the idle step that removes temporary
    // objects.
    EXPECT_EQ(CGdiObject::FromHandle(pen.m_hObject), &pen);
    harness::PumpUntilIdle();
    EXPECT_EQ(CGdiObject::FromHandle(pen.m_hObject), &pen);
    HPEN hPen = (HPEN)pen.m_hObject;
    // DeleteObject frees the GDI handle and clears m_hObject, and GetObjectType then returns 0 for
    // the stale handle.
    pen.DeleteObject();
    EXPECT_EQ(pen.m_hObject, (HGDIOBJ)NULL);
    EXPECT_EQ(::GetObjectType(hPen), 0u) << "the pen's handle was deleted with it";
}

TEST(Window, DeletingAWindowObjectDestroysItsWindow)
{
    HWND hWnd;
    {
        // The object goes out of scope at the closing brace; its destructor destroys the window
        // and takes it out of the permanent map.
        CWnd wnd;
        ASSERT_TRUE(CreatePlainFrame(wnd, 20, 20));
        hWnd = wnd.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

}  // namespace
