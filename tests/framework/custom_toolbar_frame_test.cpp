// The customisable toolbar in its frame: show and hide notices to the manager, the immediate hide of a
// floating bar in customize mode, the borders left out while the position changes, fitting to the parent,
// style changes handed to the buttons, the hide gadget's room in the gripper, the popup-tracking filter and
// the band of a rebar kept as large as the bar.
#include "ToolBarButtonFixture.h"
#include "ToolBarManagerFixture.h"
#include "toolbars/VXReBar.h"
#include "toolbars/VXToolBarMenuButton.h"

#include <functional>

namespace {

// Runs the customisable toolbar inside the fixtures' frame and toolbar manager and checks its
// behaviour through real window messages. Helpers watch from outside the bar: BarNotifyRecorder
// collects the manager's registered show and hide codes, and StyleProbeBar notes the bar style
// seen during a position change. StyleSpyButton appends each style it is told to g_toldStyles.
// Tests with several cases make a fresh bar with a new id per case and destroy it before the next.
// The tracking filter test instead runs its steps in order on one bar, each step starting from the
// tracked button the previous one left.
constexpr UINT A = ID_SVC_CMD_A;
constexpr UINT Bc = ID_SVC_CMD_B;
constexpr UINT F = ID_SVC_CMD_F;
constexpr UINT G = ID_SVC_CMD_G;

// Records the codes of the registered bar notification a toolbar manager sends.
class BarNotifyRecorder : public CWnd {
public:
    // A hidden popup window with a freshly registered class, so it can receive the manager's
    // notifications without being shown.
    BOOL Make() { return CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only the registered notification is swallowed, with its lParam kept as the code; every
        // other message goes to default processing.
        if (message == VXBarNotifyMessage()) {
            codes.push_back(static_cast<int>(lParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> codes;
};

// A bar that notes its bar style whenever the window's position change reaches the default handling.
class StyleProbeBar : public VXCustomToolBar {
public:
    // Overriding DefWindowProc catches WM_WINDOWPOSCHANGING once the bar's own handling has passed
    // it on, so the recorded style is the one in place during the default handling.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_WINDOWPOSCHANGING)
            styles.push_back(m_dwStyle);
        return VXCustomToolBar::DefWindowProc(message, wParam, lParam);
    }
    std::vector<DWORD> styles;
};

// A button that notes every bar style it is told of.
std::vector<DWORD> g_toldStyles;
class StyleSpyButton : public VXToolBarButton {
public:
    static VXToolBarButton* Create() { return new StyleSpyButton; }
    void OnBarStyleChange(DWORD dwStyle) override { g_toldStyles.push_back(dwStyle); }
};
const VXButtonClass kStyleSpyClass = {&StyleSpyButton::Create};

// Commits a horizontal docked layout at length 0x7FFF and returns its size. It is used both to lay
// the buttons out and to compare widths.
CSize CommitHorz(VXCustomToolBar* pBar)
{
    return pBar->CalcLayout(0x7FFF, LM_HORZ | LM_HORZDOCK | LM_COMMIT);
}

// Reads WS_VISIBLE from the window itself. A control bar's IsVisible also counts a pending delayed
// hide, which the customize test needs to tell apart.
BOOL IsShown(const CWnd* pWnd)
{
    return (::GetWindowLong(pWnd->m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace

// ---- in a toolbar manager's frame ----

TEST_F(ToolBarManagerFixture, ShowingAndHidingABarTellTheManagersWindows)
{
    VXCustomToolBar* pBar = MakeBar({A, Bc});
    ASSERT_NE(nullptr, pBar);
    BarNotifyRecorder recorder;
    ASSERT_TRUE(recorder.Make());
    // Registering makes the manager send bar notifications to the recorder; it is removed again
    // before the recorder's window is destroyed.
    manager->AddNotifyWnd(&recorder);
    struct Step {
        const char* name;
        std::function<void()> act;
        int nCode;
    } const steps[] = {
        {"ShowWindow hides", [&] { pBar->ShowWindow(SW_HIDE); }, VXBAR_HIDDEN},
        {"ShowWindow shows", [&] { pBar->ShowWindow(SW_SHOWNA); }, VXBAR_SHOWN},
        {"the frame hides", [&] { frame->ShowControlBar(pBar, FALSE, FALSE); }, VXBAR_HIDDEN},
        {"the frame shows", [&] { frame->ShowControlBar(pBar, TRUE, FALSE); }, VXBAR_SHOWN},
    };
    // A step may produce several notifications but must produce at least one, and each must carry
    // the step's code.
    for (const Step& step : steps) {
        recorder.codes.clear();
        step.act();
        ASSERT_FALSE(recorder.codes.empty()) << step.name;
        for (int nCode : recorder.codes)
            EXPECT_EQ(step.nCode, nCode) << step.name;
    }
    manager->RemoveNotifyWnd(&recorder);
    recorder.DestroyWindow();
}

TEST_F(ToolBarManagerFixture, InCustomizeModeAFloatingBarAskedToHideGoesBeforeTheIdleLayout)
{
    struct Case {
        const char* name;
        bool bFloat;
        bool bConfig;
        bool bAtOnce;
    } const cases[] = {
        {"floating, customising", true, true, true},
        {"floating, not customising", true, false, false},
        {"docked, customising", false, true, false},
    };
    for (const Case& c : cases) {
        VXCustomToolBar* pBar = MakeBar({A, Bc});
        ASSERT_NE(nullptr, pBar) << c.name;
        if (c.bFloat) {
            frame->FloatControlBar(pBar, CPoint(200, 200));
            Layout();
            ASSERT_TRUE(pBar->IsFloating()) << c.name;
        }
        CFrameWnd* pDockFrame = pBar->GetDockingFrame();
        // Customize mode decides whether hiding a floating bar is done at once through a posted
        // message or left to the frame's delayed hide.
        manager->SetConfigMode(c.bConfig);
        frame->ShowControlBar(pBar, FALSE, TRUE);
        EXPECT_FALSE(pBar->IsVisible()) << c.name;  // asked to hide either way
        // Only the bar's own message is dispatched: no idle layout runs in between.
        MSG msg;
        // Filtering on the bar's window and this one message id removes just the posted hide, if
        // there is one. Whether it was posted is what each case expects.
        const BOOL bPosted = ::PeekMessage(&msg, pBar->m_hWnd, g_nNoDelayHideMessage, g_nNoDelayHideMessage, PM_REMOVE);
        EXPECT_EQ(c.bAtOnce, bPosted != FALSE) << c.name;
        if (bPosted)
            ::DispatchMessage(&msg);
        EXPECT_EQ(c.bAtOnce, !IsShown(pBar)) << c.name;
        if (c.bAtOnce) {
            // Hiding the floating bar at once also hides its floating frame and clears the pending
            // delayed hide.
            EXPECT_FALSE(IsShown(pDockFrame)) << c.name;
            EXPECT_EQ(0u, pBar->m_nStateFlags & CControlBar::delayHide) << c.name;
        }
        // Customize mode is switched off, and the bar is destroyed and laid out, before the next
        // case makes a fresh bar.
        manager->SetConfigMode(FALSE);
        pBar->DestroyWindow();
        Layout();
    }
}

TEST_F(ToolBarManagerFixture, NewButtonsTakeTheCustomizeSelectionAwayFromTheBar)
{
    VXCustomToolBar* pBar = MakeBar({A, Bc});
    ASSERT_NE(nullptr, pBar);
    // Selecting a button makes the manager record this bar as the one holding the customize
    // selection.
    pBar->SelectButton(1, FALSE);
    ASSERT_EQ(pBar, manager->m_pSelectionBar);
    const UINT ids[] = {Bc};
    // Replacing the buttons drops the selection on both sides: the manager's pointer, the bar's
    // current index and the button's selected style.
    pBar->SetButtons(ids, 1);
    EXPECT_EQ(nullptr, manager->m_pSelectionBar);
    EXPECT_EQ(-1, pBar->m_nCurButton);
    EXPECT_FALSE(pBar->GetButton(0)->HasStyle(VXTBS_SELECTED));
}

// ---- a bar of its own ----

TEST_F(ToolBarButtonFixture, ThePositionChangeLeavesTheBordersOutAndRepaintsAResizedDynamicBar)
{
    struct Case {
        const char* name;
        DWORD dwSize;
        CSize sizeTo;
        bool bRepainted;
    } const cases[] = {
        {"a dynamic bar made smaller", CBRS_SIZE_DYNAMIC, CSize(150, 20), true},
        {"a dynamic bar moved only", CBRS_SIZE_DYNAMIC, CSize(200, 30), false},
        {"a fixed bar made smaller", CBRS_SIZE_FIXED, CSize(150, 20), false},
    };
    // The frame is shown so each probe is a visible window whose update region can be read.
    frame->ShowWindow(SW_SHOWNA);
    UINT nID = kBarID + 10;
    for (const Case& c : cases) {
        StyleProbeBar probe;
        probe.SetBmpMgr(bar->GetBmpMgr());
        const DWORD dwBarStyle = CBRS_ALIGN_TOP | CBRS_BORDER_ANY | c.dwSize;
        ASSERT_TRUE(probe.CreateEx(0, frame, WS_CHILD | WS_VISIBLE | dwBarStyle, nID++)) << c.name;
        probe.SetWindowPos(nullptr, 0, 0, 200, 30, SWP_NOZORDER | SWP_NOACTIVATE);
        // Validating after the first sizing clears any pending paint, so a later update region
        // comes from the resize alone.
        probe.ValidateRect(nullptr);
        probe.styles.clear();
        // SWP_NOREDRAW stops the system from invalidating on its own, so only the bar's own
        // repaint can show up.
        probe.SetWindowPos(nullptr, 5, 5, c.sizeTo.cx, c.sizeTo.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        ASSERT_FALSE(probe.styles.empty()) << c.name;
        // While the change is handled the border bits are out of m_dwStyle; afterwards the style
        // is whole again.
        for (DWORD dwSeen : probe.styles)
            EXPECT_EQ(dwBarStyle & ~CBRS_BORDER_ANY, dwSeen & CBRS_ALL) << c.name;
        EXPECT_EQ(dwBarStyle, probe.GetBarStyle() & CBRS_ALL) << c.name;
        // Only the dynamic bar whose size changed, from 200 x 30 to 150 x 20, needs a repaint; a
        // move alone or a fixed bar leaves none.
        EXPECT_EQ(c.bRepainted, probe.GetUpdateRect(nullptr) != FALSE) << c.name;
        probe.DestroyWindow();
    }
}

TEST_F(ToolBarButtonFixture, ABarThatCannotDockFitsItsParentInTheFramesLayout)
{
    struct Case {
        const char* name;
        DWORD dwStyle;
        bool bDocking;
        bool bFullWidth;
        bool bFullHeight;
    } const cases[] = {
        {"unaligned: the parent's width", 0, false, true, false},
        {"a left border: the parent's height", CBRS_BORDER_LEFT | CBRS_SIZE_DYNAMIC, false, false, true},
        {"a right border: the parent's height", CBRS_BORDER_RIGHT | CBRS_SIZE_DYNAMIC, false, false, true},
        {"a dockable bar keeps its size", 0, true, false, false},
    };
    CRect rcClient;
    frame->GetClientRect(&rcClient);
    UINT nID = 0xE805;
    for (const Case& c : cases) {
        VXCustomToolBar fitted;
        fitted.SetBmpMgr(bar->GetBmpMgr());
        ASSERT_TRUE(fitted.CreateEx(0, frame, WS_CHILD | WS_VISIBLE | c.dwStyle, nID++)) << c.name;
        // EnableDocking(0) still makes the bar count as dockable in the layout, so it keeps the 50
        // x 30 set below.
        if (c.bDocking)
            fitted.EnableDocking(0);
        fitted.SetWindowPos(nullptr, 10, 40, 50, 30, SWP_NOZORDER | SWP_NOACTIVATE);
        // The frame's layout keeps the top left at (10, 40). It stretches a non-docking bar to the
        // client width when unaligned, or to the client height when it has a left or right border.
        frame->RecalcLayout();
        CRect rect;
        fitted.GetWindowRect(&rect);
        frame->ScreenToClient(&rect);
        EXPECT_EQ(CPoint(10, 40), rect.TopLeft()) << c.name;
        EXPECT_EQ(c.bFullWidth ? rcClient.Width() : 50, rect.Width()) << c.name;
        EXPECT_EQ(c.bFullHeight ? rcClient.Height() : 30, rect.Height()) << c.name;
        fitted.DestroyWindow();
    }
}

TEST_F(ToolBarButtonFixture, AChangedBarStyleIsHandedToEveryButton)
{
    static const VXButtonMapEntry map[] = {
        {&kStyleSpyClass, A, 0, {0, 0, 0, 0, 0}},
        {&kStyleSpyClass, Bc, 0, {0, 0, 0, 0, 0}},
        {nullptr, 0, 0, {0, 0, 0, 0, 0}},
    };
    // Only A and Bc map to the spy class, so each style change is expected to produce two notices.
    bar->SetButtonMap(map);
    MakeBar(0, {A, 0, Bc});
    g_toldStyles.clear();
    const DWORD dwNew = (bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_LEFT;
    // Switching the alignment to left hands the full new style to each spy button.
    bar->SetBarStyle(dwNew);
    EXPECT_EQ((std::vector<DWORD>{dwNew, dwNew}), g_toldStyles);
    g_toldStyles.clear();
    bar->SetBarStyle(dwNew);  // no change: nobody is told
    EXPECT_TRUE(g_toldStyles.empty());
}

TEST_F(ToolBarButtonFixture, TheHideGadgetWidensTheGripperByTwoPixels)
{
    MakeBar(CBRS_EX_FLAT | CBRS_EX_GRIPPER, {A, Bc});
    auto inside = [this](BOOL bHorz) {
        CRect rect(0, 0, 0, 0);
        // Starting from an empty rect, CalcInsideRect leaves only the insets, so the rects compare
        // the insets alone.
        bar->CalcInsideRect(rect, bHorz);
        return rect;
    };
    const CRect horz = inside(TRUE);
    const CRect vert = inside(FALSE);
    const CSize size = CommitHorz(bar);
    // Adding the hide gadget widens the gripper band by 2. That is the left inset on a horizontal
    // bar and the top inset on a vertical one, and the committed horizontal width grows by the
    // same 2.
    bar->ModifyExBarStyle(0, CBRS_EX_HIDEBUTTON, FALSE);
    EXPECT_EQ(CRect(horz.left + 2, horz.top, horz.right, horz.bottom), inside(TRUE));
    EXPECT_EQ(CRect(vert.left, vert.top + 2, vert.right, vert.bottom), inside(FALSE));
    EXPECT_EQ(CSize(size.cx + 2, size.cy), CommitHorz(bar));
}

TEST_F(ToolBarButtonFixture, WhileAPopupIsTrackedTheFilterMovesItAlongTheMenuButtons)
{
    static const char kFile[] = "&File";
    static const char kGo[] = "&Go";
    static const VXButtonMapEntry map[] = {
        {&VXToolBarMenuButton::classVXToolBarMenuButton, F, 0,
         {IDR_SVC_BUTTONMENU, 0, reinterpret_cast<DWORD_PTR>(kFile), 0, 0}},
        {&VXToolBarMenuButton::classVXToolBarMenuButton, G, 0,
         {IDR_SVC_BUTTONMENU, 0, reinterpret_cast<DWORD_PTR>(kGo), 0, 0}},
        {nullptr, 0, 0, {0, 0, 0, 0, 0}},
    };
    bar->SetButtonMap(map);
    frame->handled = {F, G, A};
    MakeBar(0, {F, G, A});
    // Committing lays the buttons out, so m_x and m_y hold real positions for the points below.
    CommitHorz(bar);
    auto at = [this](int nIndex) {
        // The point is 3 pixels inside the button's top left, converted to screen coordinates
        // before it is passed as lParam.
        CPoint point(-500, -500);  // off the bar
        if (nIndex >= 0) {
            const VXToolBarButton* pButton = bar->GetButton(nIndex);
            point = CPoint(pButton->m_x + 3, pButton->m_y + 3);
            bar->ClientToScreen(&point);
        }
        return MAKELPARAM(point.x, point.y);
    };
    // Only message and lParam are filled in; the filter is given nothing else.
    auto filter = [this](UINT message, LPARAM lParam) {
        MSG msg = {};
        msg.message = message;
        msg.lParam = lParam;
        return bar->FilterTrackingMessage(&msg);
    };
    EXPECT_FALSE(filter(WM_MOUSEMOVE, at(1)));  // nothing tracked yet
    const VXToolBarButton* pFile = bar->GetButton(0);
    // A press on the File menu button starts tracking its popup, making button 0 the tracked one.
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pFile->m_x + 3, pFile->m_y + 3));
    ASSERT_EQ(0, bar->m_nTrackButton);

    // Keys, moves over the tracked button and moves off the bar pass through. Moving onto the
    // other menu button takes the tracking there and reports VXTBN_TRACKMENU from G. Moving onto a
    // command button ends the menu while tracking stays on G. A press there passes through, but a
    // press on the tracked button is consumed and ends the menu.
    struct Step {
        const char* name;
        UINT message;
        int nOver;  // button index, -1 off the bar
        BOOL bConsumed;
        int nTracked;
        int nCode;    // the notification sent, 0 none
        UINT nFrom;   // the command of the button that sent it
    } const steps[] = {
        {"a key", WM_KEYDOWN, 1, FALSE, 0, 0, 0},
        {"a move on the tracked button", WM_MOUSEMOVE, 0, FALSE, 0, 0, 0},
        {"a move off the bar", WM_MOUSEMOVE, -1, FALSE, 0, 0, 0},
        {"a move onto the next menu button", WM_MOUSEMOVE, 1, TRUE, 1, VXTBN_TRACKMENU, G},
        {"a move onto a command button", WM_MOUSEMOVE, 2, TRUE, 1, VXTBN_ENDMENU, G},
        {"a press on a command button", WM_LBUTTONDOWN, 2, FALSE, 1, 0, 0},
        {"a press on the tracked button", WM_LBUTTONDOWN, 1, TRUE, 1, VXTBN_ENDMENU, G},
    };
    for (const Step& step : steps) {
        frame->notifies.clear();
        EXPECT_EQ(step.bConsumed, filter(step.message, at(step.nOver))) << step.name;
        EXPECT_EQ(step.nTracked, bar->m_nTrackButton) << step.name;
        if (step.nCode == 0) {
            EXPECT_TRUE(frame->notifies.empty()) << step.name;
            continue;
        }
        ASSERT_EQ(1u, frame->notifies.size()) << step.name;
        EXPECT_EQ(static_cast<UINT>(step.nCode), frame->notifies[0].record.tbhdr.hdr.code) << step.name;
        EXPECT_EQ(static_cast<int>(step.nFrom), frame->notifies[0].record.tbhdr.iItem) << step.name;
    }
    EXPECT_FALSE(bar->GetButton(0)->HasStyle(VXTBS_PRESSED));  // the first popup's button let go
    // After EndTracking the filter consumes nothing, not even a press on a menu button.
    bar->EndTracking();
    EXPECT_FALSE(filter(WM_LBUTTONDOWN, at(1)));
}

TEST_F(ToolBarButtonFixture, AFullRowBarInARebarKeepsItsBandAsLargeAsItself)
{
    VXReBar rebar;
    ASSERT_TRUE(rebar.Create(frame));
    // The rebar is 380 x 60, and its client width sets the width expected of a full-row bar.
    rebar.SetWindowPos(nullptr, 0, 0, 380, 60, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rcReBar;
    rebar.GetClientRect(&rcReBar);
    struct Case {
        const char* name;
        DWORD dwExStyle;
        UINT cyBand;  // the band's minimum child height before the layout
        bool bUpdated;
    } const cases[] = {
        {"a full-row bar", CBRS_EX_OWNROW, 7, true},
        {"a band without minimum height", CBRS_EX_OWNROW, 0, false},
        {"a bar that is not full-row", 0, 7, false},
    };
    UINT nID = kBarID + 20;
    for (const Case& c : cases) {
        VXCustomToolBar band;
        band.SetBmpMgr(bar->GetBmpMgr());
        ASSERT_TRUE(band.CreateEx(c.dwExStyle, &rebar, WS_CHILD | WS_VISIBLE | CBRS_TOP, nID++)) << c.name;
        const UINT ids[] = {A, 0, Bc};
        band.SetButtons(ids, 3);
        ASSERT_TRUE(rebar.AddBar(&band)) << c.name;
        const int nBand = rebar.GetBandCount() - 1;
        REBARBANDINFOA info = {};
        info.cbSize = VXReBar::kBandInfoSize;
        info.fMask = RBBIM_CHILDSIZE;
        // A minimum child width of 9 and the case's height are set first, so the layout's update,
        // or its absence, can be seen afterwards.
        info.cxMinChild = 9;
        info.cyMinChild = c.cyBand;
        ASSERT_TRUE(rebar.SetBandInfo(nBand, &info)) << c.name;
        // Moving button 2 to (-1, -1) lets the check below see whether the layout placed it again.
        band.GetButton(2)->SetPos(-1, -1);

        // Asked without committing, a band lays itself out all the same.
        const CSize size = band.CalcFixedLayout(FALSE, TRUE);
        EXPECT_LE(0, band.GetButton(2)->m_x) << c.name;
        if (c.dwExStyle & CBRS_EX_OWNROW) {
            // A full-row bar takes the rebar's client width less 12.
            EXPECT_EQ(rcReBar.Width() - 12, size.cx) << c.name;
        }
        info = {};
        info.cbSize = VXReBar::kBandInfoSize;
        info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE;
        ASSERT_TRUE(rebar.GetBandInfo(nBand, &info)) << c.name;
        EXPECT_EQ(band.m_hWnd, info.hwndChild) << c.name;
        // Only a full-row bar whose band has a nonzero minimum height gets both minima set to its
        // size; otherwise the 7 or 0 and the 9 stay.
        EXPECT_EQ(c.bUpdated ? static_cast<UINT>(size.cy) : c.cyBand, info.cyMinChild) << c.name;
        EXPECT_EQ(c.bUpdated ? static_cast<UINT>(size.cx) : 9u, info.cxMinChild) << c.name;
        // The band is removed before its bar's window is destroyed, so each case's band is the
        // last one when it is read.
        rebar.SendMessage(RB_DELETEBAND, static_cast<WPARAM>(nBand), 0);
        band.DestroyWindow();
    }
}
