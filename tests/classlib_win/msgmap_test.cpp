// Message maps: lookup through the base chain, handler signatures, registered messages, command ranges,
// reflection of control notifications, creation and destruction of window objects.
#include "TestWindows.h"

#include <gtest/gtest.h>

namespace {

// Mapped only in CBaseWnd's map, so reaching its handler from a CDerivedWnd shows that lookup
// falls through to the base map; both values sit above WM_APP, clear of system messages.
const UINT WM_BASEONLY = WM_APP + 1;
// Mapped in both maps with different return values (1 in the base, 2 in the derived class), so the
// result shows which entry won.
const UINT WM_SHARED = WM_APP + 2;
// Also mapped in both maps; the calls log tells the two handlers apart, because command handlers
// return nothing.
const UINT ID_SHARED_CMD = 0x8101;
// The range is inclusive, five ids from 0x8110 to 0x8114; the tests check both ends and the id one
// past the last.
const UINT ID_RANGE_FIRST = 0x8110;
const UINT ID_RANGE_LAST = 0x8114;
// Its value is assigned at run time by the system when this static initializer runs, so it cannot
// be a fixed constant; ON_REGISTERED_MESSAGE reads it when the map is searched.
const UINT s_registered = ::RegisterWindowMessage("CorvaneTestRegistered");

class CBaseWnd : public CWnd {
public:
    // Each handler appends its name here in call order, so a test can compare the exact sequence
    // of handlers that ran.
    std::vector<std::string> calls;
    CSize lastSize;

    // Returns wParam + 1, which shows both that the argument was decoded and that the result was
    // passed back: 41 gives 42.
    afx_msg LRESULT OnBaseOnly(WPARAM wParam, LPARAM) { calls.push_back("base-only"); return (LRESULT)wParam + 1; }
    afx_msg LRESULT OnShared(WPARAM, LPARAM) { calls.push_back("base-shared"); return 1; }
    afx_msg void OnSharedCmd() { calls.push_back("base-cmd"); }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        // The base class runs first; only then are the new client size and the log entry recorded.
        CWnd::OnSize(nType, cx, cy);
        lastSize = CSize(cx, cy);
        calls.push_back("size");
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_MESSAGE(WM_BASEONLY, OnBaseOnly)
    ON_MESSAGE(WM_SHARED, OnShared)
    ON_COMMAND(ID_SHARED_CMD, OnSharedCmd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    UINT lastRangeId = 0;
    // Returns 2, against the base's 1, so SendMessage's result names the entry that ran.
    afx_msg LRESULT OnDerivedShared(WPARAM, LPARAM) { calls.push_back("derived-shared"); return 2; }
    afx_msg void OnDerivedCmd() { calls.push_back("derived-cmd"); }
    // Returns twice wParam: sending 21 must give 42.
    afx_msg LRESULT OnRegistered(WPARAM wParam, LPARAM) { calls.push_back("registered"); return (LRESULT)wParam * 2; }
    // The range entry passes the command id itself, so one handler can tell which of the five ids
    // arrived.
    afx_msg void OnRange(UINT nID) { lastRangeId = nID; calls.push_back("range"); }
    UINT menuChar = 0, menuFlags = 0;
    HMENU menuSeen = NULL;
    // The map entry splits WM_MENUCHAR's wParam into character (low word) and flags (high word)
    // and wraps lParam's menu handle in a CMenu; the packed result must come back unchanged.
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
    {
        menuChar = nChar;
        menuFlags = nFlags;
        menuSeen = pMenu->GetSafeHmenu();
        return MAKELRESULT(3, MNC_EXECUTE);
    }

protected:
    DECLARE_MESSAGE_MAP()
};

// Entries here are searched before CBaseWnd's, so WM_SHARED and ID_SHARED_CMD stop at the derived
// handlers, while WM_BASEONLY and WM_SIZE continue to the base map.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_MESSAGE(WM_SHARED, OnDerivedShared)
    ON_COMMAND(ID_SHARED_CMD, OnDerivedCmd)
    ON_REGISTERED_MESSAGE(s_registered, OnRegistered)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
    ON_WM_MENUCHAR()
END_MESSAGE_MAP()

TEST(MessageMap, DerivedEntriesOverrideTheBaseAndTheRestFallThrough)
{
    CDerivedWnd wnd;
    ASSERT_TRUE(CreatePlainFrame(wnd, 100, 80));
    wnd.calls.clear();  // creation sends its own messages
    EXPECT_EQ(wnd.SendMessage(WM_SHARED), 2);
    EXPECT_EQ(wnd.SendMessage(WM_BASEONLY, 41), 42) << "an entry only the base has is still found";
    wnd.SendMessage(WM_COMMAND, ID_SHARED_CMD);
    // Without the clear above, a "size" entry logged during creation would precede these three.
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"derived-shared", "base-only", "derived-cmd"}));
    EXPECT_EQ(wnd.SendMessage(WM_APP + 50, 7, 7), 0) << "unmapped messages go to the window procedure";
    wnd.DestroyWindow();
}

TEST(MessageMap, HandlersGetTheirDecodedArguments)
{
    CDerivedWnd wnd;
    ASSERT_TRUE(CreatePlainFrame(wnd, 100, 80));
    wnd.calls.clear();
    // The size arrives through the system's own WM_SIZE, so cx and cy are unpacked from lParam
    // rather than passed directly.
    wnd.SetWindowPos(nullptr, 0, 0, 123, 45, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(wnd.lastSize, CSize(123, 45));
    EXPECT_EQ(wnd.SendMessage(s_registered, 21), 42);
    // Both ends of the inclusive range must reach OnRange with their own id.
    for (UINT id : {ID_RANGE_FIRST, ID_RANGE_LAST}) {
        wnd.SendMessage(WM_COMMAND, id);
        EXPECT_EQ(wnd.lastRangeId, id);
    }
    wnd.lastRangeId = 0;
    wnd.SendMessage(WM_COMMAND, ID_RANGE_LAST + 1);
    EXPECT_EQ(wnd.lastRangeId, 0u) << "one past the range is not handled";
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    // The character sits in the low word and the flags in the high word; the popup's handle goes
    // in lParam.
    EXPECT_EQ(wnd.SendMessage(WM_MENUCHAR, MAKEWPARAM('g', MF_POPUP), (LPARAM)popup.m_hMenu),
              MAKELRESULT(3, MNC_EXECUTE));
    EXPECT_EQ(wnd.menuChar, (UINT)'g');
    EXPECT_EQ(wnd.menuFlags, (UINT)MF_POPUP);
    EXPECT_EQ(wnd.menuSeen, popup.m_hMenu);
    wnd.DestroyWindow();
}

TEST(MessageMap, HandleMapKnowsPermanentAndTemporaryObjects)
{
    CDerivedWnd wnd;
    ASSERT_TRUE(CreatePlainFrame(wnd, 50, 50));
    // An object attached by creation is in the permanent map, so both lookups return the object
    // itself.
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
    // Created through the API, so no object is attached to it.
    HWND hPlain = ::CreateWindowEx(0, "STATIC", "plain", WS_CHILD, 0, 0, 10, 10, wnd.m_hWnd, NULL, NULL, NULL);
    EXPECT_EQ(CWnd::FromHandlePermanent(hPlain), nullptr);
    // With no permanent object, FromHandle creates a temporary wrapper for the handle.
    CWnd* pTemp = CWnd::FromHandle(hPlain);
    ASSERT_NE(pTemp, nullptr);
    EXPECT_EQ(pTemp->m_hWnd, hPlain);
    EXPECT_EQ(CWnd::FromHandle(hPlain), pTemp) << "one temporary object per handle until idle time";
    harness::PumpUntilIdle();  // idle time frees temporary objects
    // The handle never enters the permanent map, even after idle time has cleaned up.
    EXPECT_EQ(CWnd::FromHandlePermanent(hPlain), nullptr);
    HWND hWnd = wnd.m_hWnd;
    // DestroyWindow detaches the object: m_hWnd becomes NULL and the handle leaves the permanent
    // map.
    wnd.DestroyWindow();
    EXPECT_EQ(wnd.m_hWnd, (HWND)NULL);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

// A window that deletes itself when its window goes, as frames and views do.
class CSelfDeletingWnd : public CWnd {
public:
    // Static because the object deletes itself, so the test cannot read a member of it afterwards.
    static int s_deleted;
    ~CSelfDeletingWnd() override { ++s_deleted; }
    // PostNcDestroy comes last in the window's destruction; after delete this, pWnd dangles, so
    // the test uses only the saved handle.
    void PostNcDestroy() override { delete this; }
};
int CSelfDeletingWnd::s_deleted = 0;

TEST(MessageMap, PostNcDestroyDeletesAnAutoDeletingObject)
{
    auto* pWnd = new CSelfDeletingWnd;
    ASSERT_TRUE(CreatePlainFrame(*pWnd, 40, 40));
    // Saved before destruction, because pWnd is freed during it.
    HWND hWnd = pWnd->m_hWnd;
    // Reset after creation so that only the deletion caused by DestroyWindow is counted.
    CSelfDeletingWnd::s_deleted = 0;
    ::DestroyWindow(hWnd);  // destroyed from outside the object
    EXPECT_EQ(CSelfDeletingWnd::s_deleted, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

class CRefusingWnd : public CWnd {
public:
    // Returning -1 from OnCreate makes window creation fail.
    afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRefusingWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// Its OnCreate fails with an exception, as a failed resource allocation does.
class CThrowingWnd : public CWnd {
public:
    int created = 0;
    afx_msg int OnCreate(LPCREATESTRUCT)
    {
        // Throws before the increment, so created staying 0 proves the rest of the handler never
        // ran.
        AfxThrowResourceException();
        ++created;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(MessageMap, CreationRefusedInOnCreateLeavesNoHandleBehind)
{
    CRefusingWnd wnd;
    EXPECT_FALSE(CreatePlainFrame(wnd, 40, 40));
    EXPECT_EQ(wnd.m_hWnd, (HWND)NULL);
    CThrowingWnd throwing;
    EXPECT_FALSE(CreatePlainFrame(throwing, 40, 40)) << "an exception in OnCreate fails the creation";
    EXPECT_EQ(throwing.m_hWnd, (HWND)NULL);
    EXPECT_EQ(throwing.created, 0);
}

TEST(MessageMap, SubclassingAnExistingWindowRoutesItsMessagesAndUnsubclassRestoresIt)
{
    HWND hWnd = ::CreateWindowEx(0, "STATIC", "x", WS_POPUP, 0, 0, 30, 30, NULL, NULL, NULL, NULL);
    // Saved so the test can check that unsubclassing puts back exactly this procedure.
    WNDPROC original = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
    {
        CDerivedWnd wnd;
        // Attaches the object and replaces the window procedure, so CDerivedWnd's map now sees the
        // control's messages.
        ASSERT_TRUE(wnd.SubclassWindow(hWnd));
        EXPECT_EQ(::SendMessage(hWnd, WM_SHARED, 0, 0), 2);
        char text[8] = {};
        ::GetWindowText(hWnd, text, sizeof text);
        EXPECT_STREQ(text, "x") << "unhandled messages reach the control's own procedure";
        // Returns the handle it detached; the object then goes out of scope while the window stays
        // alive.
        EXPECT_EQ(wnd.UnsubclassWindow(), hWnd);
    }
    EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC)), original);
    EXPECT_TRUE(::IsWindow(hWnd)) << "the object let go of the window without destroying it";
    ::DestroyWindow(hWnd);
}

// ---- reflection ----

const UINT IDC_REFLECT = 501;
const UINT IDC_PASSON = 502;
const UINT IDC_OWNERDRAW = 503;
// A negative code cast to UINT, as the standard notification codes are.
const UINT NM_TESTCODE = (UINT)-1234;

class CReflectButton : public CButton {
public:
    int reflectedClicks = 0;
    int drawn = 0;
    BOOL passOn = FALSE;
    // Returning TRUE ends the reflected click at the control; returning FALSE (passOn set) lets
    // the parent's ON_BN_CLICKED entry run as well.
    afx_msg BOOL OnClicked() { ++reflectedClicks; return !passOn; }
    // The value stored through pResult becomes the return value of WM_NOTIFY at the parent.
    afx_msg void OnTestNotify(NMHDR*, LRESULT* pResult) { *pResult = 42; }
    // The parent's WM_CTLCOLORBTN returns this brush when reflection reaches the control.
    afx_msg HBRUSH CtlColor(CDC*, UINT) { return (HBRUSH)::GetStockObject(BLACK_BRUSH); }
    // Reached through the parent's WM_DRAWITEM, which is reflected to the control named by
    // hwndItem.
    void DrawItem(LPDRAWITEMSTRUCT) override { ++drawn; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CReflectButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_NOTIFY_REFLECT(NM_TESTCODE, OnTestNotify)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CParentWnd : public CWnd {
public:
    int parentClicks = 0;
    int parentNotifies = 0;
    afx_msg void OnParentClicked() { ++parentClicks; }
    afx_msg void OnParentPassOnClicked() { ++parentClicks; }
    afx_msg void OnParentNotify(NMHDR*, LRESULT* pResult) { ++parentNotifies; *pResult = 7; }
    DECLARE_MESSAGE_MAP()
};
// These entries run only when the control passes a message on or has no reflected handler for it.
BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ON_BN_CLICKED(IDC_REFLECT, OnParentClicked)
    ON_BN_CLICKED(IDC_PASSON, OnParentPassOnClicked)
    ON_NOTIFY(NM_TESTCODE, IDC_REFLECT, OnParentNotify)
    ON_NOTIFY(NM_TESTCODE, IDC_PASSON, OnParentNotify)
END_MESSAGE_MAP()

struct ReflectionFixture : ::testing::Test {
    CParentWnd parent;
    CReflectButton button;
    CReflectButton passOnButton;
    void SetUp() override
    {
        ASSERT_TRUE(CreatePlainFrame(parent, 200, 100));
        ASSERT_TRUE(button.Create("b", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 50, 20), &parent, IDC_REFLECT));
        ASSERT_TRUE(passOnButton.Create("p", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(60, 0, 110, 20), &parent, IDC_PASSON));
        passOnButton.passOn = TRUE;
    }
    void TearDown() override { parent.DestroyWindow(); }
    LRESULT Notify(CWnd& from, UINT code)
    {
        // The header names the sender's handle, its control id and the code, as a real control's
        // notification does.
        NMHDR hdr = {from.m_hWnd, (UINT_PTR)from.GetDlgCtrlID(), code};
        return parent.SendMessage(WM_NOTIFY, hdr.idFrom, (LPARAM)&hdr);
    }
};

TEST_F(ReflectionFixture, AReflectedNotificationReachesTheControlAndStopsThere)
{
    // BM_CLICK makes the button send BN_CLICKED in a WM_COMMAND to its parent, which reflects the
    // notification back to the button.
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(button.reflectedClicks, 1);
    EXPECT_EQ(parent.parentClicks, 0) << "the control handled its own click";
}

TEST_F(ReflectionFixture, AControlThatPassesOnLetsTheParentHandleItToo)
{
    passOnButton.SendMessage(BM_CLICK);
    EXPECT_EQ(passOnButton.reflectedClicks, 1);
    EXPECT_EQ(parent.parentClicks, 1);
}

TEST_F(ReflectionFixture, NotifyReflectionReturnsTheControlsResult)
{
    EXPECT_EQ(Notify(button, NM_TESTCODE), 42);
    EXPECT_EQ(parent.parentNotifies, 0);
    // No reflection entry matches this code and the parent maps none either, so the default result
    // of 0 comes back.
    EXPECT_EQ(Notify(button, NM_TESTCODE + 1), 0) << "other codes are not reflected and the parent has none";
}

TEST_F(ReflectionFixture, ColourAndOwnerDrawMessagesReachTheControl)
{
    CClientDC dc(&parent);
    // lParam names the control, which is how the parent finds the control to reflect the message
    // to.
    LRESULT brush = parent.SendMessage(WM_CTLCOLORBTN, (WPARAM)dc.m_hDC, (LPARAM)button.m_hWnd);
    EXPECT_EQ((HBRUSH)brush, (HBRUSH)::GetStockObject(BLACK_BRUSH));
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = IDC_REFLECT;
    dis.hwndItem = button.m_hWnd;
    dis.hDC = dc.m_hDC;
    // hwndItem lets the parent find the control to reflect to; the message returns TRUE once it is
    // handled.
    EXPECT_TRUE(parent.SendMessage(WM_DRAWITEM, IDC_REFLECT, (LPARAM)&dis));
    EXPECT_EQ(button.drawn, 1);
}

}  // namespace
