// The floating bars' tests share the program as it starts (a document with a car, the bars where the
// program docks them) and where things are: a bar's dock side, its floating frame, a point to take hold of it.
#pragma once

#include "ProgramDriver.h"

#include "classlib/win/DockContext.h"
#include "classlib/win/MiniFrame.h"
#include "toolbars/VXToolBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace program {

// ---- where things are ----

inline CRect WindowRect(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

// The main frame's client area in screen coordinates.
inline CRect FrameClient()
{
    CRect rect;
    MainFrame()->GetClientRect(&rect);
    MainFrame()->ClientToScreen(&rect);
    return rect;
}

// A screen point of the bar where no button is (its border, a separator), nearest its far end: there a
// press drags the bar and a double click floats or docks it. (-1, -1) when there is none.
inline CPoint GripPoint(VXToolBar& bar)
{
    const CRect window = WindowRect(bar);
    const bool vertical = window.Height() > window.Width();
    for (int along = vertical ? window.bottom - 2 : window.right - 2;
         along > (vertical ? window.top : window.left); --along) {
        const CPoint screen = vertical ? CPoint(window.CenterPoint().x, along) : CPoint(along, window.CenterPoint().y);
        CPoint client = screen;
        bar.ScreenToClient(&client);
        if (bar.OnToolHitTest(client, nullptr) == -1 && ::WindowFromPoint(screen) == bar.m_hWnd)
            return screen;
    }
    return CPoint(-1, -1);
}

// The dock bar that holds the bar (AFX_IDW_DOCKBAR_...), 0 when it floats or is nowhere.
inline UINT DockSide(VXToolBar& bar)
{
    if (!bar.m_pDockBar || bar.IsFloating())
        return 0;
    return static_cast<UINT>(bar.m_pDockBar->GetDlgCtrlID());
}

// The floating frame that holds the bar, or null.
inline CFrameWnd* FloatingFrameOf(VXToolBar& bar)
{
    return bar.IsFloating() ? bar.GetParentFrame() : nullptr;
}

// Whether the top-level window lies above the other in the z-order (both shown on the desktop).
inline bool IsAbove(HWND hWnd, HWND hOther)
{
    for (HWND h = ::GetWindow(hOther, GW_HWNDPREV); h; h = ::GetWindow(h, GW_HWNDPREV)) {
        if (h == hWnd)
            return true;
    }
    return false;
}

// ---- the order of the windows as Wine's X11 desktop upsets it ----

// Puts the floating frame right below the main window that owns it, as the X11 desktop leaves it when it
// takes the X server's stacking for its own (no message reaches either window): the frame's owner is
// taken away while it is moved, then given back.
inline void StageBelowItsOwner(HWND hFrame, HWND hOwner)
{
    ::SetWindowLongPtr(hFrame, GWLP_HWNDPARENT, 0);
    ::SetWindowPos(hFrame, hOwner, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowLongPtr(hFrame, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hOwner));
}

// Takes the next message from the queue and handles it, without the idle steps that follow an empty queue.
inline void TakeOneMessage()
{
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) << "no message to take";
    if (!AfxGetApp()->PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}


// ---- the program as it starts ----

class FloatingBars : public testing::Test {
protected:
    void SetUp() override
    {
        m_pDoc = OpenFromRecentFiles(FixturePath("formula1_monaco.cvn"));
        ASSERT_NE(nullptr, m_pDoc);
        for (VXToolBar* bar : Bars()) {
            ASSERT_TRUE(bar->IsWindowVisible());
            ASSERT_NE(0u, DockSide(*bar));
        }
        harness::PumpUntilIdle();
    }

    // The bars go back where the program docks them, shown.
    void TearDown() override
    {
        CMainFrame* pFrame = MainFrame();
        for (VXToolBar* bar : Bars()) {
            if (!bar->IsWindowVisible())
                pFrame->ShowControlBar(bar, TRUE, FALSE);
            if (bar->IsFloating())
                bar->m_pDockContext->ToggleDocking();
        }
        if (DockSide(pFrame->MainToolBar()) != AFX_IDW_DOCKBAR_TOP)
            pFrame->DockControlBar(&pFrame->MainToolBar(), AFX_IDW_DOCKBAR_TOP, nullptr);
        pFrame->RecalcLayout();
        harness::PumpUntilIdle();
    }

    static std::vector<VXToolBar*> Bars()
    {
        CMainFrame* pFrame = MainFrame();
        return {&pFrame->MainToolBar(), &pFrame->ChartToolBar(), &pFrame->TrackToolBar(), &pFrame->GGToolBar()};
    }

    NewDocumentsScope m_Documents;
    harness::PointerScope m_Pointer;
    CCorvaneDoc* m_pDoc = nullptr;
};

}  // namespace program
