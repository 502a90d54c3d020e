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

// A frame that hands its messages to one plug-in and its commands to another first, as the framework's
// frames do: the plug-in's stop flag ends a message with the frame's own result slot (its BOOL is
// ignored), and after a command the frame clears the flag again.
class PlugInHost : public CFrameWnd {
public:
    VXWndPlugIn* plugIn = nullptr;     // sees every message
    VXWndPlugIn* cmdPlugIn = nullptr;  // sees every command
    std::vector<UINT> hostCommands;  // commands the frame's own map carried out

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT lResult = 0;
        if (plugIn != nullptr) {
            plugIn->OnWndMsg(message, wParam, lParam, &lResult);
            if (plugIn->m_bStopRouting)
                return lResult;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (cmdPlugIn != nullptr) {
            const BOOL bResult = cmdPlugIn->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
            if (cmdPlugIn->m_bStopRouting) {
                cmdPlugIn->m_bStopRouting = FALSE;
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

// What the plug-in's probe handler does, chosen by the probe's wParam.
enum Probe : WPARAM {
    kPassOn,           // returns 5, sets nothing
    kStop,             // returns 42 and stops the routing
    kStopWithResult,   // returns 42, stops, and sets the message result 9
    kResultOnly,       // returns 42 and sets the message result 9 without stopping
    kDefaultNoFlag,    // stops with 100 + the default procedure's answer, without m_bCallDefault
    kDefaultWithFlag,  // the same after setting m_bCallDefault
};

// Answers the probe message 7 in the host.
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
    std::vector<UINT> commands;
    BOOL stopCommands = FALSE;
    afx_msg LRESULT OnProbe(WPARAM wParam, LPARAM)
    {
        order->push_back(kPlugIn);
        switch (wParam) {
        case kStop:
            m_bStopRouting = TRUE;
            return 42;
        case kStopWithResult:
            m_bStopRouting = TRUE;
            SetMessageResult(9);
            return 42;
        case kResultOnly:
            SetMessageResult(9);
            return 42;
        case kDefaultWithFlag:
            m_bCallDefault = TRUE;
            [[fallthrough]];
        case kDefaultNoFlag:
            m_bStopRouting = TRUE;
            return 100 + DefWindowProc(WM_GETTEXTLENGTH, 0, 0);
        default:
            return 5;
        }
    }
    afx_msg void OnCommandA()
    {
        commands.push_back(ID_SVC_CMD_A);
        m_bStopRouting = stopCommands;
    }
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
        host->cmdPlugIn = nullptr;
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

}  // namespace

TEST_F(PlugInFixture, TheStopFlagDecidesWhetherTheHostRunsAndTheHostAnswersWithItsOwnSlot)
{
    ASSERT_GT(host->GetWindowTextLength(), 0);
    const LRESULT lTitle = host->GetWindowTextLength();
    const struct {
        Probe probe;
        LRESULT lAnswer;               // what SendMessage returns
        std::vector<UINT> order;       // who ran
        BOOL bPlugInReturns;           // OnWndMsg's own BOOL, asked directly
    } cases[] = {
        {kPassOn, 7, {kPlugIn, kHost}, TRUE},
        {kStop, 42, {kPlugIn}, TRUE},
        {kStopWithResult, 42, {kPlugIn}, 9},   // the message result changes the BOOL only
        {kResultOnly, 7, {kPlugIn, kHost}, 9},
        {kDefaultNoFlag, 100, {kPlugIn}, TRUE},  // the host's default handling never ran
        {kDefaultWithFlag, 100 + lTitle, {kPlugIn}, TRUE},
    };
    for (const auto& c : cases) {
        order.clear();
        EXPECT_EQ(c.lAnswer, host->SendMessage(WM_PROBE, c.probe, 0)) << c.probe;
        EXPECT_EQ(c.order, order) << c.probe;
        host->plugIn = nullptr;  // asked directly, as the host does, but with the host left out
        LRESULT lSlot = -1;
        EXPECT_EQ(c.bPlugInReturns, plugIn.OnWndMsg(WM_PROBE, c.probe, 0, &lSlot)) << c.probe;
        EXPECT_EQ(c.probe == kPassOn ? 5 : c.probe == kResultOnly ? 42 : c.lAnswer, lSlot) << c.probe;
        EXPECT_FALSE(plugIn.m_bResultSet) << c.probe;  // cleared for the next message
        host->plugIn = &plugIn;
    }
    // The flag of one message never ends the next: every message starts with it cleared.
    order.clear();
    EXPECT_EQ(42, host->SendMessage(WM_PROBE, kStop, 0));
    EXPECT_EQ(7, host->SendMessage(WM_PROBE, kPassOn, 0));
    EXPECT_EQ((std::vector<UINT>{kPlugIn, kPlugIn, kHost}), order);
}

TEST_F(PlugInFixture, ACommandHandlerRunsAndTheCommandGoesOnUnlessTheHandlerStopsIt)
{
    host->plugIn = nullptr;
    host->cmdPlugIn = &plugIn;
    Command(ID_SVC_CMD_A);  // handled by both
    EXPECT_EQ(std::vector<UINT>{ID_SVC_CMD_A}, plugIn.commands);
    EXPECT_EQ(std::vector<UINT>{ID_SVC_CMD_A}, host->hostCommands);

    plugIn.stopCommands = TRUE;
    Command(ID_SVC_CMD_A);
    EXPECT_EQ(2u, plugIn.commands.size());
    EXPECT_EQ(1u, host->hostCommands.size());
    EXPECT_FALSE(plugIn.m_bStopRouting);  // the host cleared it

    Command(ID_SVC_CMD_B);  // the plug-in has no handler: only the host's runs
    EXPECT_EQ(2u, plugIn.commands.size());
    EXPECT_EQ((std::vector<UINT>{ID_SVC_CMD_A, ID_SVC_CMD_B}), host->hostCommands);

    // A command message reaches the message plug-in's command handlers too, and its flag ends it there.
    host->cmdPlugIn = nullptr;
    host->plugIn = &plugIn;
    Command(ID_SVC_CMD_A);
    EXPECT_EQ(3u, plugIn.commands.size());
    EXPECT_EQ(2u, host->hostCommands.size());
}

TEST_F(PlugInFixture, AttachingNeedsAHostAndHappensOnceAndDeletingAnAttachedPlugInKeepsTheHost)
{
    ProbePlugIn other;
    EXPECT_FALSE(other.PlugIn(nullptr));
    EXPECT_FALSE(other.IsPlugged());
    EXPECT_EQ(host->m_hWnd, plugIn.m_hWnd);
    EXPECT_TRUE(plugIn.IsPlugged());
    // A host without a window yet is joined with no handle.
    {
        CAssertHookScope hook;
        EXPECT_THROW(plugIn.PlugIn(host), CAssertionFailure);
    }
    CWnd noWindow;
    EXPECT_TRUE(other.PlugIn(&noWindow));
    EXPECT_EQ(nullptr, other.m_hWnd);
    other.UnPlug();

    auto temporary = std::make_unique<ProbePlugIn>();
    temporary->order = &order;
    ASSERT_TRUE(temporary->PlugIn(host));
    host->plugIn = temporary.get();
    EXPECT_EQ(42, host->SendMessage(WM_PROBE, kStop, 0));
    host->plugIn = nullptr;
    temporary.reset();
    EXPECT_TRUE(::IsWindow(host->m_hWnd));
    EXPECT_EQ(host, CWnd::FromHandlePermanent(host->m_hWnd));
    EXPECT_EQ(7, host->SendMessage(WM_PROBE, kStop, 0));  // the host still answers for itself
}

TEST_F(PlugInFixture, ADetachedPlugInHandlesNothingAndLeavesTheSlotAlone)
{
    plugIn.UnPlug();
    EXPECT_FALSE(plugIn.IsPlugged());
    EXPECT_EQ(nullptr, plugIn.m_hWnd);
    EXPECT_FALSE(plugIn.OnCmdMsg(ID_SVC_CMD_A, CN_COMMAND, nullptr, nullptr));
    LRESULT lSlot = 1234;
    EXPECT_FALSE(plugIn.OnWndMsg(WM_PROBE, kStop, 0, &lSlot));
    EXPECT_EQ(1234, lSlot);
    EXPECT_TRUE(plugIn.commands.empty());
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(0, plugIn.DefWindowProc(WM_GETTEXTLENGTH, 0, 0));
    // The host, asked the same probe, answers for itself.
    EXPECT_EQ(7, host->SendMessage(WM_PROBE, kStop, 0));
}

// ---- bitmap menus ----

struct BmpMenuFixture : HostFixture<PlugInHost> {
    std::unique_ptr<VXBmpMenuPlugIn> plugIn = std::make_unique<VXBmpMenuPlugIn>();
    HMENU hMenu = nullptr;
    HMENU hFile = nullptr;
    int nForeignData = 0;  // another owner's item data

    void SetUp() override
    {
        HostFixture<PlugInHost>::SetUp();
        ASSERT_TRUE(plugIn->AddToolBarResourceID(IDR_SVC_TOOLBAR));
        const UINT ids[] = {ID_SVC_CMD_C, ID_SVC_CMD_D};
        ASSERT_TRUE(plugIn->AddBitmapResourceID(IDB_SVC_IMAGES, ids, 2));
        ASSERT_TRUE(plugIn->PlugIn(host));
        host->plugIn = plugIn.get();
        hMenu = ::LoadMenu(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_SVC_MENU));
        ASSERT_TRUE(hMenu != nullptr);
        hFile = ::GetSubMenu(hMenu, 0);
        // Alpha, separator, Plain, More (a submenu), Delta, then Close (a system command) and an
        // owner-drawn item of other code.
        ::AppendMenu(hFile, MF_STRING, SC_CLOSE, "&Close");
        ::AppendMenu(hFile, MF_OWNERDRAW, ID_SVC_CMD_E, reinterpret_cast<LPCTSTR>(&nForeignData));
    }
    void TearDown() override
    {
        HostFixture<PlugInHost>::TearDown();
        plugIn.reset();
        ::DestroyMenu(hMenu);
    }
    MENUITEMINFO Item(int nPos, HMENU hIn = nullptr)
    {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID;
        EXPECT_TRUE(::GetMenuItemInfo(hIn ? hIn : hFile, static_cast<UINT>(nPos), TRUE, &info));
        return info;
    }
    BOOL OwnerDrawn(int nPos) { return (Item(nPos).fType & MFT_OWNERDRAW) != 0; }
    void OpenFile() { host->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hFile), 0); }
};

TEST_F(BmpMenuFixture, AnOpeningPopupHasItsTextItemsConvertedAndLeavesTheOthers)
{
    OpenFile();
    const struct {
        int nPos;
        BOOL bConverted;
        const char* pszText;
        char chMnemonic;
    } cases[] = {
        {0, TRUE, "&Alpha", 'a'}, {1, FALSE, nullptr, 0}, {2, TRUE, "&Plain", 'p'},
        {3, TRUE, "&More", 'm'},  {4, TRUE, "&Delta", 'd'}, {5, FALSE, nullptr, 0},
    };
    for (const auto& c : cases) {
        const MENUITEMINFO info = Item(c.nPos);
        const VXBmpMenuItemInfo* pInfo = plugIn->FindInfo(info.dwItemData);
        EXPECT_EQ(c.bConverted, (info.fType & MFT_OWNERDRAW) != 0) << c.nPos;
        ASSERT_EQ(c.bConverted, pInfo != nullptr) << c.nPos;
        if (pInfo) {
            EXPECT_EQ(info.wID, pInfo->nID);
            EXPECT_STREQ(c.pszText, pInfo->strText);
            EXPECT_EQ(c.chMnemonic, pInfo->chMnemonic);
        }
    }
    // The other owner's item keeps its data and its id is never touched again.
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(&nForeignData), Item(6).dwItemData);
    EXPECT_TRUE(plugIn->IsForeignID(ID_SVC_CMD_E));
    EXPECT_EQ(nullptr, plugIn->FindInfo(reinterpret_cast<ULONG_PTR>(&nForeignData)));
    // The system menu is left alone.
    HMENU hSub = ::GetSubMenu(hMenu, 1);
    host->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hSub), MAKELPARAM(1, TRUE));
    EXPECT_FALSE(Item(0, hSub).fType & MFT_OWNERDRAW);
}

TEST_F(BmpMenuFixture, ItemTextsOfAnyLengthComeBackExactlyWhenThePlugInGoes)
{
    CString strLong;
    for (int i = 0; i < 30; ++i)
        strLong += "0123456&89";
    strLong += "\tCtrl+L";  // 307 characters
    ::ModifyMenu(hFile, 2, MF_BYPOSITION | MF_STRING, ID_SVC_NOIMAGE, strLong);
    OpenFile();
    ASSERT_TRUE(OwnerDrawn(2));
    EXPECT_STREQ(strLong, plugIn->FindInfo(Item(2).dwItemData)->strText);
    EXPECT_EQ('8', plugIn->FindInfo(Item(2).dwItemData)->chMnemonic);
    const ULONG_PTR dwData = Item(0).dwItemData;
    host->plugIn = nullptr;
    plugIn.reset();
    char text[400] = "";
    ::GetMenuString(hFile, 2, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(strLong, text);
    ::GetMenuString(hFile, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ("&Alpha", text);
    EXPECT_FALSE(OwnerDrawn(0));
    EXPECT_EQ(dwData, Item(0).dwItemData);  // the data is left as it was
    EXPECT_TRUE(Item(6).fType & MFT_OWNERDRAW);
}

TEST_F(BmpMenuFixture, OnlyItsOwnItemsAreMeasuredByThePlugIn)
{
    OpenFile();
    MEASUREITEMSTRUCT mis = {ODT_MENU, 0, ID_SVC_CMD_A, 0, 0, Item(0).dwItemData};
    host->SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    EXPECT_TRUE(plugIn->m_bStopRouting);
    LRESULT lSlot = 0;
    EXPECT_EQ(1, plugIn->OnWndMsg(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis), &lSlot));
    CClientDC dc(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, plugIn->GetMenuFont());
    SIZE size = {};
    ::GetTextExtentPoint32(dc.m_hDC, "&Alpha", 6, &size);
    ::SelectObject(dc.m_hDC, hOld);
    EXPECT_EQ(static_cast<UINT>(size.cx + 16 + 30), mis.itemWidth);
    EXPECT_EQ(static_cast<UINT>(std::max<int>({size.cy, ::GetSystemMetrics(SM_CYMENU), 19})), mis.itemHeight);

    // Another owner's item, an item whose data is no record of the plug-in, and a button: left to the host.
    LRESULT lResult = 0;
    MEASUREITEMSTRUCT foreign = {ODT_MENU, 0, ID_SVC_CMD_E, 0, 0, reinterpret_cast<ULONG_PTR>(&nForeignData)};
    MEASUREITEMSTRUCT stranger = {ODT_MENU, 0, ID_SVC_CMD_B, 0, 0, reinterpret_cast<ULONG_PTR>(&lResult)};
    MEASUREITEMSTRUCT button = {ODT_BUTTON, 5, ID_SVC_CMD_A, 0, 0, Item(0).dwItemData};
    for (MEASUREITEMSTRUCT* pMIS : {&foreign, &stranger, &button}) {
        pMIS->itemWidth = 77;
        plugIn->OnWndMsg(WM_MEASUREITEM, pMIS->CtlID, reinterpret_cast<LPARAM>(pMIS), &lResult);
        EXPECT_FALSE(plugIn->m_bStopRouting) << pMIS->itemID;
        EXPECT_EQ(77u, pMIS->itemWidth) << pMIS->itemID;
    }
}

TEST_F(BmpMenuFixture, MnemonicKeysExecuteOneMatchAndCycleThroughSeveral)
{
    ::ModifyMenu(hFile, 2, MF_BYPOSITION | MF_STRING, ID_SVC_NOIMAGE, "&Delete");  // a second "d"
    ::InsertMenu(hFile, 0, MF_BYPOSITION | MF_STRING, ID_SVC_CMD_C, "Trailing&");
    OpenFile();  // Trailing&, Alpha, separator, Delete, More, Delta, Close, foreign
    auto menuChar = [&](char ch, int nHighlighted) {
        for (int i = 0; i < ::GetMenuItemCount(hFile); ++i) {
            MENUITEMINFO state = {};
            state.cbSize = sizeof(state);
            state.fMask = MIIM_STATE;
            state.fState = i == nHighlighted ? MFS_HILITE : 0;
            ::SetMenuItemInfo(hFile, static_cast<UINT>(i), TRUE, &state);
        }
        return host->SendMessage(WM_MENUCHAR, MAKEWPARAM(ch, MF_POPUP), reinterpret_cast<LPARAM>(hFile));
    };
    EXPECT_EQ(MAKELRESULT(1, MNC_EXECUTE), menuChar('a', -1));
    EXPECT_EQ(MAKELRESULT(1, MNC_EXECUTE), menuChar('A', -1));
    EXPECT_EQ(MAKELRESULT(3, MNC_SELECT), menuChar('d', -1));
    EXPECT_EQ(MAKELRESULT(5, MNC_SELECT), menuChar('d', 3));
    EXPECT_EQ(MAKELRESULT(3, MNC_SELECT), menuChar('d', 5));  // wraps to the first
    // No match (a text ending in "&", the system command, another owner's item): the host's answer.
    for (char ch : {'t', 'c', 'q'})
        EXPECT_EQ(0, menuChar(ch, -1)) << ch;
}

TEST_F(BmpMenuFixture, ItemsAreDrawnWithTheirImageBoxAndText)
{
    OpenFile();
    const CRect rcItem(0, 0, 120, 21);
    auto draw = [&](int nPos, UINT nState, harness::MemoryCanvas& canvas) {
        const MENUITEMINFO info = Item(nPos);
        DRAWITEMSTRUCT dis = {ODT_MENU, 0, info.wID, ODA_DRAWENTIRE, nState, reinterpret_cast<HWND>(hFile),
                              canvas.dc().m_hDC, rcItem, info.dwItemData};
        host->SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        return plugIn->m_bStopRouting;
    };
    // Delta's image (red at 6, 6) sits 2 pixels into a box centred in the row, after the 1-pixel margin.
    harness::MemoryCanvas image(120, 21);
    EXPECT_EQ(TRUE, draw(4, 0, image));
    EXPECT_EQ(RGB(255, 0, 0), image.Pixel(1 + 2 + 6, 3 + 6));
    harness::MemoryCanvas grey(120, 21);
    EXPECT_EQ(TRUE, draw(4, ODS_GRAYED | ODS_DISABLED, grey));
    EXPECT_NE(RGB(255, 0, 0), grey.Pixel(1 + 2 + 6, 3 + 6));
    // Plain has no image: a selected item's box column is highlighted, like its text area.
    harness::MemoryCanvas selected(120, 21);
    EXPECT_EQ(TRUE, draw(2, ODS_SELECTED, selected));
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), selected.Pixel(3, 1));
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), selected.Pixel(100, 1));
    harness::MemoryCanvas plain(120, 21);
    EXPECT_EQ(TRUE, draw(2, 0, plain));
    EXPECT_EQ(::GetSysColor(COLOR_MENU), plain.Pixel(3, 1));
    // Another owner's item is not drawn here.
    harness::MemoryCanvas foreign(120, 21);
    LRESULT lResult = 0;
    DRAWITEMSTRUCT dis = {ODT_MENU, 0, ID_SVC_CMD_E, ODA_DRAWENTIRE, 0, reinterpret_cast<HWND>(hFile),
                          foreign.dc().m_hDC, rcItem, reinterpret_cast<ULONG_PTR>(&nForeignData)};
    plugIn->OnWndMsg(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis), &lResult);
    EXPECT_FALSE(plugIn->m_bStopRouting);
    EXPECT_EQ(RGB(255, 255, 255), foreign.Pixel(3, 1));
}

TEST_F(BmpMenuFixture, SharingAnotherImageStoreTakesAReferenceAndKeepsBothSizes)
{
    BmpMgrRef shared;
    plugIn->SetBmpMgr(shared.get());
    EXPECT_EQ(shared.get(), plugIn->GetBmpMgr());
    EXPECT_EQ(2, shared->GetRefCount());
    EXPECT_TRUE(shared->IsKeepBothSizes());
}

TEST_F(BmpMenuFixture, IdleTimeForgetsDestroyedMenusAndRecordsNoItemCarries)
{
    OpenFile();  // Alpha, Plain, More, Delta
    HMENU hOther = ::CreatePopupMenu();
    ::AppendMenu(hOther, MF_STRING, ID_SVC_CMD_A, "&One");
    ::AppendMenu(hOther, MF_STRING, ID_SVC_CMD_B, "&Two");
    host->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hOther), 0);
    ASSERT_EQ(6, plugIn->GetRecordCount());
    const ULONG_PTR dwAlpha = Item(0).dwItemData;
    ::ModifyMenu(hFile, 2, MF_BYPOSITION | MF_STRING, ID_SVC_NOIMAGE, "&Plain");  // a text item again
    ::DestroyMenu(hOther);
    host->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(3, plugIn->GetRecordCount());
    EXPECT_NE(nullptr, plugIn->FindInfo(dwAlpha));
    OpenFile();  // Plain is converted again
    EXPECT_EQ(4, plugIn->GetRecordCount());
}

// ---- check marks, checked and disabled images ----

namespace {

// Draws item nPos of the fixture's File menu into a canvas in the given state.
struct ItemPainter {
    BmpMenuFixture& fixture;
    const CRect rcItem{0, 0, 120, 21};

    std::unique_ptr<harness::MemoryCanvas> Draw(int nPos, UINT nState)
    {
        auto canvas = std::make_unique<harness::MemoryCanvas>(rcItem.Width(), rcItem.Height());
        const MENUITEMINFO info = fixture.Item(nPos);
        DRAWITEMSTRUCT dis = {ODT_MENU, 0, info.wID, ODA_DRAWENTIRE, nState, reinterpret_cast<HWND>(fixture.hFile),
                              canvas->dc().m_hDC, rcItem, info.dwItemData};
        fixture.host->SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        return canvas;
    }
};

// The image box of a 21-pixel row: one pixel in, the box 1 pixel down, the image 2 further in each way.
const int kImageX = 1 + 2;
const int kImageY = 1 + 2;

}  // namespace

TEST_F(BmpMenuFixture, ACheckedItemWithoutAnImageShowsTheCheckMarkOrTheRadioDotInItsBox)
{
    OpenFile();
    ItemPainter painter{*this};
    // Plain has no image: unchecked, its box column is plain menu colour.
    auto unchecked = painter.Draw(2, 0);
    EXPECT_EQ(::GetSysColor(COLOR_MENU), unchecked->Pixel(kImageX + 4, kImageY + 8));
    // Checked (and selected, so without the halftone of checked images): the framework's check mark (a
    // stroke through 4, 7 to 11, 4 of the 16 x 15 bitmap) in a sunken box.
    auto checked = painter.Draw(2, ODS_CHECKED | ODS_SELECTED);
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), checked->Pixel(kImageX + 4, kImageY + 8));
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), checked->Pixel(kImageX + 11, kImageY + 5));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), checked->Pixel(kImageX, kImageY));
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), checked->Pixel(1, 1));  // the sunken edge's top-left
    // Not selected, its background is halftoned like a checked image's.
    auto halftone = painter.Draw(2, ODS_CHECKED);
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), halftone->Pixel(kImageX + 4, kImageY + 8));
    EXPECT_NE(halftone->Pixel(kImageX, kImageY), halftone->Pixel(kImageX + 1, kImageY));
    // A radio item shows the dot: rows 4 to 8, columns 7 and 8 at the ends and 6 to 9 between; the rest
    // of the bitmap the menu colour.
    ASSERT_TRUE(::CheckMenuRadioItem(hFile, 2, 2, 2, MF_BYPOSITION));
    auto radio = painter.Draw(2, ODS_CHECKED | ODS_SELECTED);
    for (const POINT pt : {POINT{7, 4}, POINT{8, 4}, POINT{6, 6}, POINT{9, 6}, POINT{8, 8}})
        EXPECT_EQ(::GetSysColor(COLOR_MENUTEXT), radio->Pixel(kImageX + pt.x, kImageY + pt.y)) << pt.x << "," << pt.y;
    for (const POINT pt : {POINT{0, 0}, POINT{6, 4}, POINT{5, 6}, POINT{10, 6}, POINT{7, 3}, POINT{7, 9}, POINT{15, 14}})
        EXPECT_EQ(::GetSysColor(COLOR_MENU), radio->Pixel(kImageX + pt.x, kImageY + pt.y)) << pt.x << "," << pt.y;
}

TEST(BmpMenuRadioDot, IsAOneBitMenuImageWithTheDotInTheMiddle)
{
    VXBmpMenuPlugIn plugIn(TRUE);
    BITMAP bm = {};
    ASSERT_EQ(static_cast<int>(sizeof(bm)), ::GetObject(VXBmpMenuPlugIn::GetRadioDotBitmap(), sizeof(bm), &bm));
    EXPECT_EQ(16, bm.bmWidth);
    EXPECT_EQ(15, bm.bmHeight);
    EXPECT_EQ(1, bm.bmBitsPixel);
}

TEST_F(BmpMenuFixture, ACheckedImageHasAHalftoneBackgroundAndADisabledOneIsEngraved)
{
    OpenFile();
    ItemPainter painter{*this};
    // Delta's image: red at 6, 6 on the button face.
    auto plain = painter.Draw(4, 0);
    ASSERT_EQ(RGB(255, 0, 0), plain->Pixel(kImageX + 6, kImageY + 6));
    ASSERT_EQ(::GetSysColor(COLOR_BTNFACE), plain->Pixel(kImageX, kImageY));
    EXPECT_EQ(nullptr, plugIn->GetHalftoneBrush());

    // Checked: the background alternates face and highlight, the drawing stays.
    auto checked = painter.Draw(4, ODS_CHECKED);
    EXPECT_NE(nullptr, plugIn->GetHalftoneBrush());
    EXPECT_EQ(RGB(255, 0, 0), checked->Pixel(kImageX + 6, kImageY + 6));
    const COLORREF a = checked->Pixel(kImageX, kImageY);
    const COLORREF b = checked->Pixel(kImageX + 1, kImageY);
    EXPECT_NE(a, b);
    for (COLORREF clr : {a, b})
        EXPECT_TRUE(clr == ::GetSysColor(COLOR_BTNFACE) || clr == ::GetSysColor(COLOR_BTNHIGHLIGHT)) << std::hex << clr;
    // Checked and selected: no halftone.
    auto selected = painter.Draw(4, ODS_CHECKED | ODS_SELECTED);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), selected->Pixel(kImageX, kImageY));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), selected->Pixel(kImageX + 1, kImageY));

    // Disabled: the drawing in the shadow colour with a highlight copy one pixel down and right.
    auto disabled = painter.Draw(4, ODS_DISABLED | ODS_GRAYED);
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), disabled->Pixel(kImageX + 6, kImageY + 6));
    EXPECT_EQ(::GetSysColor(COLOR_MENU), disabled->Pixel(kImageX, kImageY));

    // A colour change makes the brush again at the next checked image.
    host->SendMessage(WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(nullptr, plugIn->GetHalftoneBrush());
}

TEST_F(BmpMenuFixture, ASettingChangeSetsEveryConvertedItemAgainAndForgetsDeadMenus)
{
    OpenFile();
    HMENU hOther = ::CreatePopupMenu();
    ::AppendMenu(hOther, MF_STRING, ID_SVC_CMD_A, "&One");
    host->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hOther), 0);
    ::DestroyMenu(hOther);
    ASSERT_EQ(5, plugIn->GetRecordCount());
    const ULONG_PTR dwAlpha = Item(0).dwItemData;
    auto storedText = [&](int nPos) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_STRING;
        ::GetMenuItemInfo(hFile, static_cast<UINT>(nPos), TRUE, &info);
        return info.cch;
    };
    ASSERT_GT(storedText(0), 0u);  // the converted item still holds its old text

    host->SendMessage(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    EXPECT_EQ(4, plugIn->GetRecordCount());
    // Each item went through an empty text item and back: the system measures it anew.
    for (int nPos : {0, 2, 3, 4}) {
        EXPECT_TRUE(OwnerDrawn(nPos)) << nPos;
        EXPECT_EQ(0u, storedText(nPos)) << nPos;
        EXPECT_NE(nullptr, plugIn->FindInfo(Item(nPos).dwItemData)) << nPos;
    }
    EXPECT_EQ(dwAlpha, Item(0).dwItemData);
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(&nForeignData), Item(6).dwItemData);  // the other owner's
    // The texts still come back exactly when the plug-in goes.
    host->plugIn = nullptr;
    plugIn.reset();
    char text[64] = "";
    ::GetMenuString(hFile, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ("&Alpha", text);
}
