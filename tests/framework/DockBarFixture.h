// A frame with the four side dock bars and a few framework bars to dock into them, for the dock-bar tests.
#pragma once

#include "classlib/win/DockContext.h"
#include "docking/VXAuxData.h"
#include "docking/VXControlBar.h"
#include "docking/VXDockBar.h"
#include "docking/VXDockBarSizer.h"
#include "docking/VXDockContext.h"
#include "docking/VXMiniDockFrameWnd.h"
#include "dockbar_test_ids.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>


#include <string>
#include <vector>

// Rectangles compared as text, so that a failure shows their coordinates.
inline std::string RectText(const CRect& rect)
{
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " + std::to_string(rect.right) +
           ", " + std::to_string(rect.bottom) + ")";
}
#define EXPECT_RECT_EQ(expected, actual) EXPECT_EQ(RectText(expected), RectText(actual))

// A frame that docks and floats framework bars the way the framework's frames do, and remembers the
// status-bar prompts it was sent.
class DockingTestFrame : public CFrameWnd, public VXDockingFrame {
public:
    std::vector<UINT> prompts;
    int nFloats = 0;

    void DockControlBarToDockBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect) override
    {
        static_cast<VXDockBar*>(pDockBar)->DockControlBar(pBar, lpRect);
        DelayRecalcLayout();
    }
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle) override
    {
        ++nFloats;
        auto* pMini = static_cast<VXMiniDockFrameWnd*>(CreateFloatingFrame(dwStyle));
        pMini->m_wndVXDockBar.DockControlBar(pBar);
        pMini->RecalcLayoutAt(point.x, point.y);
        pMini->ShowWindow(SW_SHOWNA);
        RecalcLayout();
    }
    void ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect) override
    {
        if (pDockBar == nullptr) {
            // The side dock bar that kept the bar's place.
            for (UINT nID : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT}) {
                auto* pSide = static_cast<CDockBar*>(GetControlBar(nID));
                if (pSide && pSide->FindPlaceHolder(pBar) > 0)
                    pDockBar = pSide;
            }
        }
        if (pDockBar != nullptr)
            static_cast<VXDockBar*>(pDockBar)->ReDockControlBar(pBar, lpRect);
        DelayRecalcLayout();
    }

protected:
    afx_msg LRESULT OnPrompt(WPARAM wParam, LPARAM)
    {
        prompts.push_back((UINT)wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

struct DockBarFixture : ::testing::Test {
    DockingTestFrame* frame = nullptr;
    VXDockBar* top = nullptr;
    VXDockBar* bottom = nullptr;
    VXDockBar* left = nullptr;
    VXDockBar* right = nullptr;
    BOOL bSavedWin95 = FALSE;
    BOOL bSavedOptimize = FALSE;
    HCURSOR hSavedHSplit = nullptr;
    HCURSOR hSavedVSplit = nullptr;

    void SetUp() override
    {
        bSavedWin95 = g_AuxData.bWin95;
        hSavedHSplit = g_AuxData.hcurHSplitBar;  // the first dock bar loads these; other tests expect them unset
        hSavedVSplit = g_AuxData.hcurVSplitBar;
        bSavedOptimize = VXControlBar::GetOptimizeRedraw();
        g_AuxData.bWin95 = TRUE;  // border step 2
        VXControlBar::SetOptimizeRedraw(FALSE);
        frame = new DockingTestFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Docking", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        frame->m_pFloatingFrameClass = RUNTIME_CLASS(VXMiniDockFrameWnd);
        top = MakeDockBar(CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP);
        bottom = MakeDockBar(CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM);
        left = MakeDockBar(CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT);
        right = MakeDockBar(CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT);
    }

    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();  // the frame deletes itself, its dock bars and bars with it
        harness::PumpUntilIdle();
        g_AuxData.bWin95 = bSavedWin95;
        g_AuxData.hcurHSplitBar = hSavedHSplit;
        g_AuxData.hcurVSplitBar = hSavedVSplit;
        VXControlBar::SetOptimizeRedraw(bSavedOptimize);
    }

    VXDockBar* MakeDockBar(DWORD dwSide, UINT nID)
    {
        auto* pDock = new VXDockBar;
        pDock->m_bAutoDelete = TRUE;
        EXPECT_TRUE(pDock->Create(frame, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CHILD | WS_VISIBLE | dwSide, nID));
        return pDock;
    }

    // A dockable framework bar of the given size in every docking mode; deleted with its window.
    VXControlBar* MakeBar(UINT nID, CSize size, DWORD dwExStyle = 0, LPCTSTR lpszName = "Bar")
    {
        auto* pBar = new VXControlBar;
        pBar->m_bAutoDelete = TRUE;
        EXPECT_TRUE(pBar->Create(frame, lpszName, WS_CHILD | WS_VISIBLE | CBRS_TOP, dwExStyle, nID));
        pBar->m_szMRUHorzDock = pBar->m_szMRUVertDock = pBar->m_szMRUFloat = size;
        pBar->EnableDocking(CBRS_ALIGN_ANY);
        return pBar;
    }

    int ClientWidth() const
    {
        CRect rect;
        frame->GetClientRect(&rect);
        return rect.Width();
    }
    int ClientHeight() const
    {
        CRect rect;
        frame->GetClientRect(&rect);
        return rect.Height();
    }

    // A window's rectangle in its parent's client coordinates.
    static CRect RectInParent(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        pWnd->GetParent()->ScreenToClient(&rect);
        return rect;
    }

    VXDockBarSizer* FindSizer(VXDockBar* pDock, BOOL bBetween)
    {
        for (int i = 0; i < pDock->GetSizerCount(); ++i)
            if (pDock->GetSizer(i)->m_bBetweenBars == bBetween)
                return pDock->GetSizer(i);
        return nullptr;
    }
};
