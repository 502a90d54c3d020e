// The toolbar manager (configuration mode, shared images, type ids, toolbars re-created from records),
// the customisable toolbar's image manager and thin gripper, and the resource id a frame was loaded from.
#include "docking/VXControlBarInfo.h"
#include "BmpMgrRef.h"
#include "harness/Harness.h"
#include "menus/VXMenuBar.h"
#include "services_test_ids.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBarManager.h"
#include "workspace/VXDocTemplateUtils.h"

#include <gtest/gtest.h>

namespace {

// Control id for bars re-created from records. The duplicate test gives both records this id, so
// the second one collides with the first.
const UINT kManagedBarID = 3260;

// Each test gets a fresh frame window and a manager bound to that frame. The manager is released
// only after the frame is gone.
struct ManagerFixture : ::testing::Test {
    CFrameWnd* frame = nullptr;
    std::unique_ptr<VXToolBarManager> manager;

    void SetUp() override
    {
        // Made with new and never deleted here: an MFC frame frees itself when its window is
        // destroyed.
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Manager", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)));
        manager = std::make_unique<VXToolBarManager>(frame);
    }
    void TearDown() override
    {
        // A test may already have destroyed the frame, so it is destroyed only while its window
        // still exists.
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        // Messages queued by the destruction are handled while the manager still exists, because
        // the manager is reset only afterwards.
        harness::PumpUntilIdle();
        manager.reset();
    }
    // Builds a visible, top-aligned, flat record captioned "Custom". Only the type id and the bar
    // id vary between tests.
    static void Fill(VXControlBarInfo& info, DWORD dwTypeID, UINT nBarID)
    {
        info.m_dwBarTypeID = dwTypeID;
        info.m_nBarID = nBarID;
        info.m_bVisible = TRUE;
        info.m_dwStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
        info.m_dwExStyle = CBRS_EX_FLAT;
        info.m_strWindowName = "Custom";
    }
};

}  // namespace

TEST_F(ManagerFixture, TheManagerIsAControlBarManagerWithConfigModeAndOneImageManager)
{
    EXPECT_TRUE(manager->IsKindOf(RUNTIME_CLASS(VXControlBarManager)));
    EXPECT_EQ(frame, manager->m_pFrameWnd);
    // Configuration mode starts off and is switched on by SetConfigMode(TRUE).
    EXPECT_FALSE(manager->IsConfigMode());
    manager->SetConfigMode(TRUE);
    EXPECT_TRUE(manager->IsConfigMode());
    ASSERT_TRUE(manager->GetBmpMgr() != nullptr);
    // Repeated calls return the same image manager, not a new one each time.
    EXPECT_EQ(manager->GetBmpMgr(), manager->GetBmpMgr());
}

TEST_F(ManagerFixture, CustomisableToolbarsHaveTheirTypeIdAndOtherBarsNone)
{
    VXCustomToolBar custom;
    VXMenuBar menuBar;
    VXControlBar plain;
    // Customisable toolbars and menu bars share one type id, while a plain control bar and a null
    // pointer both give 0.
    EXPECT_EQ(VXToolBarManager::kCustomToolBarTypeID, manager->GetBarTypeID(&custom));
    // A menu bar that is not the frame's is one more customisable toolbar.
    EXPECT_EQ(VXToolBarManager::kCustomToolBarTypeID, manager->GetBarTypeID(&menuBar));
    EXPECT_EQ(0, manager->GetBarTypeID(&plain));
    EXPECT_EQ(0, manager->GetBarTypeID(nullptr));
    // The base manager knows no bar types: it classifies nothing and creates neither a bar nor an
    // info record.
    VXControlBarManager base;
    EXPECT_EQ(0, base.GetBarTypeID(&custom));
    VXControlBarInfo info;
    EXPECT_EQ(nullptr, base.CreateControlBar(&info));
    EXPECT_EQ(nullptr, base.CreateControlBarInfoEx(&info));
}

TEST_F(ManagerFixture, ARecordOfTheCustomTypeRecreatesTheToolbarInTheFrame)
{
    VXControlBarInfo info;
    Fill(info, VXToolBarManager::kCustomToolBarTypeID, kManagedBarID);
    // A record of the custom type yields a VXCustomToolBar created as a child of the manager's
    // frame.
    CControlBar* pBar = manager->CreateControlBar(&info);
    ASSERT_TRUE(pBar != nullptr);
    ASSERT_TRUE(pBar->IsKindOf(RUNTIME_CLASS(VXCustomToolBar)));
    auto* pCustom = static_cast<VXCustomToolBar*>(pBar);
    // The control id, parent and caption come from the record's bar id, the frame and "Custom".
    EXPECT_EQ(static_cast<int>(kManagedBarID), pCustom->GetDlgCtrlID());
    EXPECT_EQ(frame, pCustom->GetParent());
    CString text;
    pCustom->GetWindowText(text);
    EXPECT_STREQ("Custom", text);
    // The new bar shares the manager's image manager and points back to the manager.
    EXPECT_EQ(manager->GetBmpMgr(), pCustom->GetBmpMgr());
    EXPECT_EQ(manager.get(), pCustom->m_pManager);
    EXPECT_EQ(static_cast<DWORD>(CBRS_EX_FLAT | CBRS_EX_ONEAXISSIZE), pCustom->GetExBarStyle());  // one-axis sizing always added
    EXPECT_TRUE(pCustom->GetStyle() & WS_VISIBLE);
    // The frame finds the bar under its id, so the bar is registered with the frame.
    EXPECT_EQ(frame->GetControlBar(kManagedBarID), pBar);
}

TEST_F(ManagerFixture, OtherRecordsAndIdsTheFrameUsesCreateNothing)
{
    VXControlBarInfo plain;
    Fill(plain, 0, kManagedBarID);
    // A record of type 0 and a null record both create nothing.
    EXPECT_EQ(nullptr, manager->CreateControlBar(&plain));
    EXPECT_EQ(nullptr, manager->CreateControlBar(nullptr));
    VXControlBarInfo first;
    Fill(first, VXToolBarManager::kCustomToolBarTypeID, kManagedBarID);
    ASSERT_TRUE(manager->CreateControlBar(&first) != nullptr);
    VXControlBarInfo again;
    Fill(again, VXToolBarManager::kCustomToolBarTypeID, kManagedBarID);
    // This record's id is already used by the bar made from first, so it is refused.
    EXPECT_EQ(nullptr, manager->CreateControlBar(&again));
    // A manager built without a frame cannot create any bar, even from a record that worked above.
    VXToolBarManager noFrame;
    EXPECT_EQ(nullptr, noFrame.CreateControlBar(&first));
}

TEST(CustomToolBar, ItHasItsOwnImagesUntilItSharesAnotherStoreAndAThinGripper)
{
    // Holds one reference to a shared image manager for the whole test. The inner scope ends the
    // bar's life before the last check.
    BmpMgrRef shared;
    {
        VXCustomToolBar bar;
        ASSERT_TRUE(bar.GetBmpMgr() != nullptr);
        // A new bar starts with its own image manager, referenced once.
        EXPECT_EQ(1, bar.GetBmpMgr()->GetRefCount());
        bar.SetBmpMgr(shared.get());
        EXPECT_EQ(shared.get(), bar.GetBmpMgr());
        // BmpMgrRef holds one reference and the bar holds one more, giving 2.
        EXPECT_EQ(2, shared->GetRefCount());
        // The gripper is 11 wide when horizontal and 11 high when vertical, with no inset.
        EXPECT_EQ(11, bar.m_gripper.GetHorzWidth());
        EXPECT_EQ(11, bar.m_gripper.GetVertHeight());
        EXPECT_EQ(0, bar.m_gripper.m_nInset);
        EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(VXControlBar)));
    }
    EXPECT_EQ(1, shared->GetRefCount());  // the bar let go of its reference
}

TEST(DocTemplateUtils, AFramesResourceIdIsTheOneItWasLoadedFrom)
{
    // This frame is loaded from a resource, while the one below is created without one.
    CFrameWnd* loaded = new CFrameWnd;
    ASSERT_TRUE(loaded->LoadFrame(IDR_SVC_MENU, WS_OVERLAPPEDWINDOW));
    CFrameWnd* created = new CFrameWnd;
    ASSERT_TRUE(created->Create(nullptr, "Plain", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100)));
    CWnd notAFrame;
    // The id LoadFrame used comes back. A frame made by Create, a plain CWnd and a null pointer
    // each give 0.
    EXPECT_EQ(static_cast<UINT>(IDR_SVC_MENU), VXDocTemplateUtils().GetFrameResourceID(loaded));
    EXPECT_EQ(0u, VXDocTemplateUtils().GetFrameResourceID(created));
    EXPECT_EQ(0u, VXDocTemplateUtils().GetFrameResourceID(&notAFrame));
    EXPECT_EQ(0u, VXDocTemplateUtils().GetFrameResourceID(nullptr));
    // Both frames free themselves on destruction. Pumping handles the messages that destruction
    // queued.
    loaded->DestroyWindow();
    created->DestroyWindow();
    harness::PumpUntilIdle();
}
