// Window plug-ins: a plug-in sees its host's messages and commands first and ends them with its handled
// mark; the bitmap-menu plug-in marks the items of a popup that have images and measures and draws
// those images.
#include "BmpMgrRef.h"
#include "harness/Harness.h"
#include "classlib/win/FrameWnd.h"
#include "menus/VXBmpMenuPlugIn.h"
#include "services_test_ids.h"
#include "workspace/VXWorkspaceRes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A frame that hands its messages and commands to a plug-in first, as the framework's frames do: the
// plug-in's handled mark ends a message, and after a command the mark is cleared again.
class PlugInHost : public CFrameWnd {
public:
    VXWndPlugIn* plugIn = nullptr;
    std::vector<UINT> hostCommands;  // commands the frame's own map carried out

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT lResult = 0;
        if (plugIn != nullptr && plugIn->OnWndMsg(message, wParam, lParam, &lResult))
            return lResult;
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (plugIn != nullptr) {
            const BOOL bResult = plugIn->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
            if (plugIn->IsMessageHandled()) {
                plugIn->ClearMessageHandled();
                return bResult;
            }
        }
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    afx_msg void OnHostCommand(UINT nID) { hostCommands.push_back(nID); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PlugInHost, CFrameWnd)
    ON_COMMAND_RANGE(ID_SVC_CMD_A, ID_SVC_CMD_B, OnHostCommand)
    ON_COMMAND_RANGE(ID_WORKSPACE_FIRST, ID_WORKSPACE_LAST + 1, OnHostCommand)
END_MESSAGE_MAP()

namespace {

const UINT WM_PROBE = WM_APP + 17;
const UINT kHost = 1;
const UINT kPlugIn = 2;

// Answers the probe message 7 in the host; the plug-in answers 42 and ends it when wParam is 1.
class ProbeHost : public PlugInHost {
public:
    std::vector<UINT>* order = nullptr;
    afx_msg LRESULT OnProbe(WPARAM, LPARAM)
    {
        order->push_back(kHost);
        return 7;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeHost, PlugInHost)
    ON_MESSAGE(WM_PROBE, OnProbe)
END_MESSAGE_MAP()

class ProbePlugIn : public VXWndPlugIn {
public:
    std::vector<UINT>* order = nullptr;
    int commands = 0;
    afx_msg LRESULT OnProbe(WPARAM wParam, LPARAM)
    {
        order->push_back(kPlugIn);
        if (wParam == 1)
            SetMessageResult(42);
        return 0;
    }
    afx_msg void OnCommandA() { ++commands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbePlugIn, VXWndPlugIn)
    ON_MESSAGE(WM_PROBE, OnProbe)
    ON_COMMAND(ID_SVC_CMD_A, OnCommandA)
END_MESSAGE_MAP()

template <class Host>
struct HostFixture : ::testing::Test {
    Host* host = nullptr;

    void SetUp() override
    {
        host = new Host;
        ASSERT_TRUE(host->Create(nullptr, "Host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    }
    void TearDown() override
    {
        host->plugIn = nullptr;
        if (::IsWindow(host->m_hWnd))
            host->DestroyWindow();
        harness::PumpUntilIdle();
    }
    void Command(UINT nID) { host->SendMessage(WM_COMMAND, nID, 0); }
};

struct PlugInFixture : HostFixture<ProbeHost> {
    std::vector<UINT> order;
    ProbePlugIn plugIn;

    void SetUp() override
    {
        HostFixture<ProbeHost>::SetUp();
        host->order = &order;
        plugIn.order = &order;
        ASSERT_TRUE(plugIn.PlugIn(host));
        host->plugIn = &plugIn;
    }
};

// Enable and check as a command update sets them.
struct RecordingCmdUI : CCmdUI {
    int enabled = -1;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
};

}  // namespace

TEST_F(PlugInFixture, ThePlugInSeesAMessageBeforeTheHostAndPassesItOnUnlessItMarksIt)
{
    EXPECT_EQ(7, host->SendMessage(WM_PROBE, 0, 0));
    EXPECT_EQ((std::vector<UINT>{kPlugIn, kHost}), order);

    order.clear();
    EXPECT_EQ(42, host->SendMessage(WM_PROBE, 1, 0));
    EXPECT_EQ((std::vector<UINT>{kPlugIn}), order);

    // The mark of the last message does not end the next one.
    order.clear();
    EXPECT_EQ(7, host->SendMessage(WM_PROBE, 0, 0));
    EXPECT_EQ((std::vector<UINT>{kPlugIn, kHost}), order);
}

TEST_F(PlugInFixture, ACommandThePlugInHandlesNeverReachesTheHostAndTheMarkIsClearedAfterwards)
{
    Command(ID_SVC_CMD_A);
    EXPECT_EQ(1, plugIn.commands);
    EXPECT_TRUE(host->hostCommands.empty());
    EXPECT_FALSE(plugIn.IsMessageHandled());

    Command(ID_SVC_CMD_B);  // the plug-in has no handler: the host's runs
    EXPECT_EQ(1, plugIn.commands);
    EXPECT_EQ((std::vector<UINT>{ID_SVC_CMD_B}), host->hostCommands);
    EXPECT_FALSE(plugIn.IsMessageHandled());
}

TEST_F(PlugInFixture, AttachingIsRefusedWithoutAWindowOrASecondTimeAndLeavingKeepsTheHost)
{
    ProbePlugIn other;
    CWnd noWindow;
    EXPECT_FALSE(other.PlugIn(nullptr));
    EXPECT_FALSE(other.PlugIn(&noWindow));
    EXPECT_FALSE(plugIn.PlugIn(host));
    EXPECT_EQ(host, plugIn.GetHostWnd());

    auto temporary = std::make_unique<ProbePlugIn>();
    ASSERT_TRUE(temporary->PlugIn(host));
    temporary.reset();
    EXPECT_TRUE(::IsWindow(host->m_hWnd));
}

TEST_F(PlugInFixture, ADetachedPlugInHandlesNothing)
{
    plugIn.UnPlug();
    EXPECT_FALSE(plugIn.OnCmdMsg(ID_SVC_CMD_A, CN_COMMAND, nullptr, nullptr));
    LRESULT lResult = 0;
    EXPECT_FALSE(plugIn.OnWndMsg(WM_PROBE, 1, 0, &lResult));
    EXPECT_EQ(0, plugIn.commands);
    EXPECT_TRUE(order.empty());
}

// ---- bitmap menus ----

struct BmpMenuFixture : HostFixture<PlugInHost> {
    VXBmpMenuPlugIn plugIn;
    HMENU hMenu = nullptr;
    HMENU hFile = nullptr;

    void SetUp() override
    {
        HostFixture<PlugInHost>::SetUp();
        ASSERT_TRUE(plugIn.AddToolBarResourceID(IDR_SVC_TOOLBAR));
        const UINT ids[] = {ID_SVC_CMD_C, ID_SVC_CMD_D};
        ASSERT_TRUE(plugIn.AddBitmapResourceID(IDB_SVC_IMAGES, ids, 2));
        ASSERT_TRUE(plugIn.PlugIn(host));
        host->plugIn = &plugIn;
        hMenu = ::LoadMenu(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_SVC_MENU));
        ASSERT_TRUE(hMenu != nullptr);
        hFile = ::GetSubMenu(hMenu, 0);
    }
    void TearDown() override
    {
        HostFixture<PlugInHost>::TearDown();
        ::DestroyMenu(hMenu);
    }
    HBITMAP ItemBitmap(int nPos)
    {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_BITMAP;
        EXPECT_TRUE(::GetMenuItemInfo(hFile, static_cast<UINT>(nPos), TRUE, &info));
        return info.hbmpItem;
    }
};

TEST_F(BmpMenuFixture, APopupGetsImagesOnlyForTheCommandsThatHaveOne)
{
    plugIn.InitMenuPopup(reinterpret_cast<WPARAM>(hFile), 0);
    // Alpha, separator, Plain, More (a submenu), Delta.
    EXPECT_EQ(HBMMENU_CALLBACK, ItemBitmap(0));
    EXPECT_EQ(nullptr, ItemBitmap(1));
    EXPECT_EQ(nullptr, ItemBitmap(2));
    EXPECT_EQ(nullptr, ItemBitmap(3));
    EXPECT_EQ(HBMMENU_CALLBACK, ItemBitmap(4));
}

TEST_F(BmpMenuFixture, SharingAnotherImageStoreReplacesTheOwnImagesAndKeepsBothSizes)
{
    plugIn.InitMenuPopup(reinterpret_cast<WPARAM>(hFile), 0);
    EXPECT_TRUE(plugIn.GetBmpMgr()->IsKeepBothSizes());
    BmpMgrRef shared;
    const UINT ids[] = {ID_SVC_NOIMAGE};
    ASSERT_TRUE(shared->AddBitmap(MAKEINTRESOURCE(IDB_SVC_IMAGES), nullptr, ids, 1));
    plugIn.SetBmpMgr(shared.get());
    EXPECT_EQ(shared.get(), plugIn.GetBmpMgr());
    EXPECT_EQ(2, shared->GetRefCount());
    // Menus show the small images whatever the toolbars show.
    EXPECT_TRUE(shared->IsKeepBothSizes());
    plugIn.InitMenuPopup(reinterpret_cast<WPARAM>(hFile), 0);
    EXPECT_EQ(nullptr, ItemBitmap(0));
    EXPECT_EQ(HBMMENU_CALLBACK, ItemBitmap(2));
}

TEST_F(BmpMenuFixture, TheHostsMeasureMessageForAnImageIsAnsweredByThePlugIn)
{
    MEASUREITEMSTRUCT mis = {ODT_MENU, 0, ID_SVC_CMD_A, 0, 0, 0};
    EXPECT_EQ(TRUE, host->SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis)));
    EXPECT_EQ(16u, mis.itemWidth);
    EXPECT_EQ(15u, mis.itemHeight);

    MEASUREITEMSTRUCT other = {ODT_MENU, 0, ID_SVC_NOIMAGE, 0, 0, 0};
    LRESULT lResult = 0;
    EXPECT_FALSE(plugIn.OnWndMsg(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&other), &lResult));
    MEASUREITEMSTRUCT button = {ODT_BUTTON, 5, ID_SVC_CMD_A, 0, 0, 0};
    EXPECT_FALSE(plugIn.OnWndMsg(WM_MEASUREITEM, 5, reinterpret_cast<LPARAM>(&button), &lResult));
}

TEST_F(BmpMenuFixture, TheImageIsDrawnCentredInTheItemAndEmbossedWhenDisabled)
{
    harness::MemoryCanvas canvas(40, 40);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = ID_SVC_CMD_B;
    dis.hDC = canvas.dc().m_hDC;
    dis.rcItem = CRect(2, 3, 22, 24);  // 21 high: the 15-pixel image starts 3 lower
    EXPECT_EQ(TRUE, host->SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis)));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(2 + 6, 6 + 6));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(2 + 6, 5));

    harness::MemoryCanvas grey(40, 40);
    dis.hDC = grey.dc().m_hDC;
    dis.itemState = ODS_GRAYED;
    EXPECT_EQ(TRUE, host->SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis)));
    EXPECT_NE(RGB(255, 0, 0), grey.Pixel(2 + 6, 6 + 6));
}
