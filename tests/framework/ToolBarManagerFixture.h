// An MDI frame of the framework with a toolbar manager in its manager slot, the services images in the
// manager's store, and helpers to make docked toolbars and read their buttons.
#pragma once

#include "FramesTestSupport.h"
#include "frames/VXMDIFrameWnd.h"
#include "frames_test_ids.h"
#include "harness/Harness.h"
#include "menus/VXMenuBar.h"
#include "services_test_ids.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBarManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

constexpr UINT kTopDock = 0xE81B;
constexpr UINT kLeftDock = 0xE81C;
constexpr UINT kBottomDock = 0xE81E;
constexpr UINT kCmdsCD[] = {ID_SVC_CMD_C, ID_SVC_CMD_D};

inline std::vector<UINT> BarIds(const VXCustomToolBar* pBar)
{
    std::vector<UINT> ids;
    for (int i = 0; i < pBar->GetButtonCount(); ++i)
        ids.push_back(pBar->GetButton(i)->IsSeparator() ? 0 : pBar->GetItemID(i));
    return ids;
}

inline CString WindowTextOf(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return text;
}

struct ToolBarManagerFixture : ::testing::Test {
    AuxCursorScope cursors;
    VXMDIFrameWnd* frame = nullptr;
    std::unique_ptr<MainWindowScope> mainScope;
    std::unique_ptr<VXToolBarManager> manager;

    void SetUp() override
    {
        frame = new VXMDIFrameWnd;
        manager = std::make_unique<VXToolBarManager>(frame);
        frame->SetControlBarManager(manager.get());
        ASSERT_TRUE(frame->LoadFrame(IDR_FRAMES_MDI, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        mainScope = std::make_unique<MainWindowScope>(frame);
        frame->SetWindowPos(nullptr, 0, 0, 640, 420, SWP_NOZORDER | SWP_NOACTIVATE);
        frame->ShowWindow(SW_SHOWNA);
        frame->EnableDocking(CBRS_ALIGN_ANY);
        ASSERT_TRUE(manager->AddToolBar(IDR_SVC_TOOLBAR));
        ASSERT_TRUE(manager->AddToolBar(IDR_SVC_TOOLBAR2));
        ASSERT_TRUE(manager->AddBitmap(IDB_SVC_IMAGES, 0, kCmdsCD, 2));
    }
    void TearDown() override
    {
        mainScope.reset();
        if (frame != nullptr && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
        manager.reset();
    }
    // The frame's menu bar made by the manager from LoadMenuBar of the five- and four-popup menus (nine
    // buttons, the first menu shown); it goes with its window, and so with the frame.
    VXMenuBar* AttachLoadedMenuBar()
    {
        auto* pMenuBar = new VXMenuBar;
        pMenuBar->m_bAutoDelete = TRUE;
        frame->m_pMenuBar = pMenuBar;
        EXPECT_TRUE(manager->LoadMenuBar(2, IDR_SVC_FIVE, IDR_SVC_FOUR));
        manager->AttachToolBars();
        harness::PumpUntilIdle();
        return pMenuBar;
    }
    // A toolbar of the manager with the buttons (0 a separator), docked on the side (at the rectangle).
    VXCustomToolBar* MakeBar(const std::vector<UINT>& ids, UINT nDockBarID = kTopDock, LPCRECT lpRect = nullptr)
    {
        VXCustomToolBar* pBar = manager->CreateUserToolBar();
        if (pBar == nullptr)
            return nullptr;
        if (!ids.empty())
            pBar->SetButtons(ids.data(), static_cast<int>(ids.size()));
        pBar->RecalcButtonSizes();
        frame->DockControlBar(pBar, nDockBarID, lpRect);
        Layout();
        return pBar;
    }
    void Layout()
    {
        frame->RecalcLayout();
        harness::PumpUntilIdle();
    }
    static CRect ScreenRect(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(&rect);
        return rect;
    }
};
