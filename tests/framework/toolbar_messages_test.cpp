// The toolbar's window side: the owner handed to the control, bitmaps reloaded on a colour change (also
// for a whole frame's bars), size changes, bar style changes, controls placed on separators and the
// control bar's named creation.
#include "docking/VXAuxData.h"
#include "BmpMgrRef.h"
#include "harness/Harness.h"
#include "services_test_ids.h"
#include "toolbars/VXBarColors.h"
#include "toolbars/VXCustomToolBar.h"
#include "toolbars/VXToolBar.h"

#include <gtest/gtest.h>

namespace {

// The bar id and the id of the edit control placed on a separator. kNewFace is the button-face
// colour the colour tests switch to.
const UINT kMessagesBarID = 3280;
const UINT kPlacedID = 3281;
const COLORREF kNewFace = RGB(30, 150, 70);

// Sets the button-face colour for the test's lifetime (and the shared drawing colours back afterwards).
class ButtonFace {
public:
    // Saves the old colour and whether SetSysColors succeeded, so the destructor restores only a
    // change that actually happened.
    explicit ButtonFace(COLORREF clr)
    {
        m_old = ::GetSysColor(COLOR_BTNFACE);
        // SetSysColors changes the colour for the whole system, not just this process.
        m_bChanged = ::SetSysColors(1, &m_element, &clr);
    }
    ~ButtonFace()
    {
        if (m_bChanged)
            ::SetSysColors(1, &m_element, &m_old);
        // g_AuxData is re-read even when nothing was changed, so the shared drawing colours match
        // the restored setting.
        g_AuxData.UpdateSysColors();
    }
    // Tests check this before relying on the new colour, because the system may refuse the change.
    BOOL m_bChanged;

private:
    INT m_element = COLOR_BTNFACE;
    COLORREF m_old;
};

// Selects the bitmap into a memory DC to read one pixel. The previous object is put back before
// the DC is deleted, so the bitmap is not left selected.
COLORREF BitmapPixel(HBITMAP hbm, int x, int y)
{
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hbm);
    const COLORREF clr = ::GetPixel(hDC, x, y);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return clr;
}

struct BarFixture : ::testing::Test {
    CFrameWnd* frame = nullptr;
    CFrameWnd* owner = nullptr;
    VXToolBar bar;

    void SetUp() override
    {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
        owner = new CFrameWnd;
        ASSERT_TRUE(owner->Create(nullptr, "Owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100)));
        frame->ShowWindow(SW_SHOWNORMAL);
    }
    void TearDown() override
    {
        // Either frame may already have been destroyed by a test.
        for (CFrameWnd* f : {frame, owner})
            if (::IsWindow(f->m_hWnd))
                f->DestroyWindow();
        harness::PumpUntilIdle();
    }
    // Creates the bar and then loads IDR_SVC_TOOLBAR into it. The && skips loading when creation
    // fails, and either failure gives FALSE.
    BOOL CreateBar(DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP)
    {
        return bar.Create(frame, dwStyle, kMessagesBarID) && bar.LoadToolBar(IDR_SVC_TOOLBAR);
    }
    // The control's notification window, read by swapping it and putting it back.
    HWND NotifyWindow()
    {
        // DefWindowProc sends TB_SETPARENT straight to the control, bypassing the bar's own
        // handling, and returns the previous notification window. The second call restores that
        // window, so reading it leaves no lasting change.
        HWND hOld = reinterpret_cast<HWND>(bar.DefWindowProc(TB_SETPARENT, reinterpret_cast<WPARAM>(frame->m_hWnd), 0));
        bar.DefWindowProc(TB_SETPARENT, reinterpret_cast<WPARAM>(hOld), 0);
        return hOld;
    }
};

}  // namespace

TEST_F(BarFixture, AnOwnerSetBeforeCreationGetsTheControlsNotifications)
{
    bar.SetOwner(owner);
    ASSERT_TRUE(CreateBar());
    // An owner given before Create is handed to the control when it is created.
    EXPECT_EQ(owner->m_hWnd, NotifyWindow());
    EXPECT_EQ(owner, bar.GetOwner());
}

TEST_F(BarFixture, AnOwnerSetLaterIsHandedToTheControl)
{
    ASSERT_TRUE(CreateBar());
    // With no owner set, notifications go to the parent frame. A later SetOwner forwards the new
    // owner to the control.
    EXPECT_EQ(frame->m_hWnd, NotifyWindow());
    bar.SetOwner(owner);
    EXPECT_EQ(owner->m_hWnd, NotifyWindow());
    EXPECT_EQ(owner, bar.GetOwner());
}

TEST_F(BarFixture, AColourChangeReloadsTheStripFromItsResource)
{
    ASSERT_TRUE(CreateBar());
    // Pixel (0,0) of the image strip is background, drawn in the current button-face colour.
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), BitmapPixel(bar.m_hbmImageWell, 0, 0));
    ButtonFace face(kNewFace);
    ASSERT_TRUE(face.m_bChanged);
    // The colour change makes the bar rebuild its strip from the resource. The background takes
    // kNewFace while the drawn content survives: here, red at (6,6) inside the second 16-wide
    // image, that is x = 16 + 6 = 22.
    bar.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(kNewFace, BitmapPixel(bar.m_hbmImageWell, 0, 0));
    EXPECT_EQ(RGB(255, 0, 0), BitmapPixel(bar.m_hbmImageWell, 16 + 6, 6));
}

TEST_F(BarFixture, AStripSetByHandleIsNotReloaded)
{
    ASSERT_TRUE(CreateBar());
    // Copying with size 0,0 keeps the original size. A strip set by handle has no resource behind
    // it, so the bar keeps this handle through the colour change and ReloadBitmap returns FALSE.
    HBITMAP hbm = static_cast<HBITMAP>(::CopyImage(bar.m_hbmImageWell, IMAGE_BITMAP, 0, 0, 0));
    ASSERT_TRUE(bar.SetBitmap(hbm));
    ButtonFace face(kNewFace);
    bar.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(hbm, bar.m_hbmImageWell);
    EXPECT_FALSE(bar.ReloadBitmap());
}

TEST_F(BarFixture, TheFramesColourUpdateReachesTheSharedColoursToolbarsAndImageManagers)
{
    ASSERT_TRUE(CreateBar());
    // One bar has its own image manager and two share one. Each image manager loads the same
    // toolbar resource.
    VXCustomToolBar ownImages, shared1, shared2;
    BmpMgrRef sharedMgr;
    ASSERT_TRUE(sharedMgr->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    ASSERT_TRUE(ownImages.GetBmpMgr()->AddToolBar(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    shared1.SetBmpMgr(sharedMgr.get());
    shared2.SetBmpMgr(sharedMgr.get());
    // Ids start after kMessagesBarID, so none of them collides with the fixture's bar.
    UINT nID = kMessagesBarID + 1;
    for (VXCustomToolBar* pBar : {&ownImages, &shared1, &shared2})
        ASSERT_TRUE(pBar->Create(frame, "Custom", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, nID++));

    ButtonFace face(kNewFace);
    // Updating the frame's bars refreshes g_AuxData, the plain toolbar's strip and the first image
    // record of every image manager, including the shared one used by two bars.
    VXUpdateBarSysColors(frame);
    EXPECT_EQ(kNewFace, g_AuxData.clrBtnFace);
    EXPECT_EQ(kNewFace, BitmapPixel(bar.m_hbmImageWell, 0, 0));
    EXPECT_EQ(kNewFace, BitmapPixel(ownImages.GetBmpMgr()->GetRecord(0)->m_hbmSmall, 0, 0));
    EXPECT_EQ(kNewFace, BitmapPixel(sharedMgr->GetRecord(0)->m_hbmSmall, 0, 0));
}

TEST(BarColours, WithoutAFrameOnlyTheSharedColoursAreRead)
{
    ButtonFace face(kNewFace);
    // With a null frame the call still refreshes g_AuxData and touches no bars.
    VXUpdateBarSysColors(nullptr);
    EXPECT_EQ(kNewFace, g_AuxData.clrBtnFace);
}

TEST_F(BarFixture, ADynamicBarIsRepaintedWhenItsSizeChanges)
{
    // Each case gives the bar style, the new size, extra SetWindowPos flags and whether an update
    // region is expected.
    struct Case {
        DWORD dwBarStyle;
        CSize size;
        UINT flags;
        bool repainted;
    } cases[] = {
        {CBRS_SIZE_DYNAMIC, CSize(240, 40), 0, true},
        {CBRS_SIZE_DYNAMIC, CSize(200, 30), 0, false},           // same size
        {CBRS_SIZE_DYNAMIC, CSize(240, 40), SWP_NOSIZE, false},  // moved only
        {0, CSize(240, 40), 0, false},                           // not dynamic
    };
    for (const Case& c : cases) {
        // Each case uses a fresh bar, which is destroyed at the end of its iteration.
        VXToolBar sized;
        ASSERT_TRUE(sized.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_TOP | c.dwBarStyle, kMessagesBarID));
        // Every case starts from 200x30, with pending paints pumped and the window validated. Any
        // update region found later therefore comes from the second resize.
        sized.SetWindowPos(nullptr, 0, 0, 200, 30, SWP_NOZORDER | SWP_NOACTIVATE);
        harness::PumpUntilIdle();
        sized.ValidateRect(nullptr);
        const DWORD dwStyle = sized.GetBarStyle();
        // SWP_NOREDRAW stops Windows from invalidating the window itself, so an update region can
        // only come from the bar's own handling. Every case moves the bar to x = 5, so the
        // SWP_NOSIZE case changes position only.
        sized.SetWindowPos(nullptr, 5, 0, c.size.cx, c.size.cy, c.flags | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        CRect rcUpdate;
        EXPECT_EQ(c.repainted, sized.GetUpdateRect(&rcUpdate) != FALSE) << c.dwBarStyle << " " << c.size.cx;
        // The resize must not alter the bar style.
        EXPECT_EQ(dwStyle, sized.GetBarStyle());
    }
}

TEST_F(BarFixture, ChangingTheBorderBitsRecalculatesTheClientAreaAndDelaysTheButtonLayout)
{
    // Starts with only the bottom border, so adding the top border below changes the non-client
    // area.
    ASSERT_TRUE(CreateBar(WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM));
    bar.SetWindowPos(nullptr, 0, 0, 200, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcBefore;
    bar.GetClientRect(&rcBefore);
    // Cleared so that seeing the flag set again proves SetBarStyle requested a new button layout.
    bar.m_bDelayedButtonLayout = FALSE;
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_BORDER_TOP);
    CRect rcAfter;
    bar.GetClientRect(&rcAfter);
    EXPECT_EQ(rcBefore.Height() - 2 * ::GetSystemMetrics(SM_CYBORDER), rcAfter.Height());  // the new top border
    EXPECT_TRUE(bar.m_bDelayedButtonLayout);

    bar.m_bDelayedButtonLayout = FALSE;
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS);  // no border change: the client area stays
    CRect rcSame;
    bar.GetClientRect(&rcSame);
    EXPECT_EQ(rcAfter, rcSame);
    // The layout is delayed for any style change, even one with no border change.
    EXPECT_TRUE(bar.m_bDelayedButtonLayout);
}

TEST_F(BarFixture, AControlPlacedOnASeparatorMovesWithIt)
{
    ASSERT_TRUE(CreateBar(WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC));
    // Button 1 becomes an 80-wide separator carrying kPlacedID, so a child window with that id
    // counts as placed on it.
    bar.SetButtonInfo(1, kPlacedID, VXTB_SEPARATOR, 80);
    // A very large width commits a single-row layout.
    bar.CalcDynamicLayout(32767, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
    CRect rcOld;
    bar.GetItemRect(1, &rcOld);
    CWnd edit;
    // The edit is inset 2 pixels from the separator's left and 1 from its top.
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(rcOld.left + 2, rcOld.top + 1, rcOld.right, rcOld.bottom),
                            &bar, kPlacedID));

    bar.CalcDynamicLayout(40, LM_HORZ | LM_HORZDOCK | LM_COMMIT);  // too short for one row
    CRect rcNew;
    bar.GetItemRect(1, &rcNew);
    // The narrow layout must actually move the separator, or the next check would prove nothing.
    ASSERT_NE(rcOld.TopLeft(), rcNew.TopLeft());
    CRect rcEdit;
    edit.GetWindowRect(&rcEdit);
    bar.ScreenToClient(&rcEdit);
    // The edit keeps its offsets from the separator's new corner (+2, +1) and its own size: width
    // rcOld.Width() - 2 and height rcOld.Height() - 1.
    EXPECT_EQ(CRect(rcNew.left + 2, rcNew.top + 1, rcNew.left + 2 + rcOld.Width() - 2, rcNew.top + rcOld.Height()), rcEdit);
}

TEST_F(BarFixture, TheNamedCreationKeepsTheExtendedStyleButTheFlatLook)
{
    // Each case gives the extended style passed in, the extended style kept and whether the
    // cool-styles warning is traced. CBRS_EX_FLAT is dropped with a warning. The gripper, hide and
    // expand styles are kept but still warned about.
    struct Case {
        DWORD dwGiven;
        DWORD dwKept;
        bool warned;
    } cases[] = {
        {CBRS_EX_CONTEXTMENU | CBRS_EX_RECORDCHILDREN, CBRS_EX_CONTEXTMENU | CBRS_EX_RECORDCHILDREN, false},
        {CBRS_EX_FLAT | CBRS_EX_CONTEXTMENU, CBRS_EX_CONTEXTMENU, true},
        {CBRS_EX_GRIPPER | CBRS_EX_HIDEBUTTON | CBRS_EX_EXPANDBUTTON,
         CBRS_EX_GRIPPER | CBRS_EX_HIDEBUTTON | CBRS_EX_EXPANDBUTTON, true},
    };
    for (const Case& c : cases) {
        VXToolBar named;
        // Captures the trace output of this iteration only.
        CTraceCapture trace;
        // WS_VISIBLE is not passed, yet the bar must come out visible.
        ASSERT_TRUE(named.Create(frame, "Named", WS_CHILD | CBRS_ALIGN_TOP, c.dwGiven, AFX_IDW_TOOLBAR));
        EXPECT_EQ(c.dwKept, named.GetExBarStyle());
        EXPECT_EQ(c.warned, trace.Text().find("does not support the CBRS_EX_COOL styles") != std::string::npos);
        EXPECT_TRUE(named.GetStyle() & WS_VISIBLE);
        CString text;
        named.GetWindowText(text);
        EXPECT_STREQ("Named", text);
        // The bar style keeps the alignment and adds CBRS_HIDE_INPLACE.
        EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP | CBRS_HIDE_INPLACE), named.GetBarStyle());
        // All three cached sizes start stale and the horizontal MRU size is zero until the bar is
        // measured.
        EXPECT_TRUE(named.m_bHorzDockSizeStale && named.m_bVertDockSizeStale && named.m_bFloatSizeStale);
        EXPECT_EQ(CSize(0, 0), named.m_szMRUHorzDock);
        EXPECT_TRUE(named.LoadToolBar(IDR_SVC_TOOLBAR));
        EXPECT_EQ(3, named.GetCount());
        // Each case destroys its window before the next one creates another with AFX_IDW_TOOLBAR.
        named.DestroyWindow();
    }
}

TEST_F(BarFixture, SizeMessagesLeaveTheWindowStyleAsItWas)
{
    ASSERT_TRUE(CreateBar());
    const DWORD dwStyle = bar.GetStyle();
    // Both size messages must succeed, and the bar records the sizes in m_sizeImage and
    // m_sizeButton. Neither they nor WM_SETFONT may change the window style.
    EXPECT_TRUE(bar.SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(20, 18)));
    EXPECT_TRUE(bar.SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(28, 26)));
    bar.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    EXPECT_EQ(dwStyle, bar.GetStyle());
    EXPECT_EQ(CSize(20, 18), bar.m_sizeImage);
    EXPECT_EQ(CSize(28, 26), bar.m_sizeButton);
}
