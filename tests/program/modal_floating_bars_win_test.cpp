// Floating bars under a modal window: while a dialog, a property sheet, a message box or a file dialog runs
// over the main window, a floating bar takes no input, as the docked bars in the disabled main window take
// none, and it works again once the window has gone. The bar is floated and clicked with real mouse input
// (SendInput), which the system gives to the window under the pointer.
#include "ProgramDriver.h"
#include "ToolbarPoints.h"
#include "UserMouse.h"

#include "MainFrameIds.h"
#include "harness/Harness.h"
#include "toolbars/VXToolBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace program;

namespace {

std::string Caption(HWND hWnd)
{
    char text[256] = "";
    ::GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

CRect WindowRect(HWND hWnd)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    return rect;
}

// The captions of the dialogs and message boxes that come up while it lives. Each is cancelled as soon as it
// is activated, so that a command that should never have run cannot hold the test in its dialog.
class DialogsComingUp {
public:
    DialogsComingUp()
    {
        s_pThis = this;
        m_hHook = ::SetWindowsHookExA(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~DialogsComingUp()
    {
        if (m_hHook)
            ::UnhookWindowsHookEx(m_hHook);
        s_pThis = nullptr;
    }
    DialogsComingUp(const DialogsComingUp&) = delete;
    DialogsComingUp& operator=(const DialogsComingUp&) = delete;

    const std::vector<std::string>& Captions() const { return m_Captions; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_ACTIVATE && s_pThis) {
            HWND hWnd = reinterpret_cast<HWND>(wParam);
            char className[16] = "";
            ::GetClassNameA(hWnd, className, sizeof className);
            if (lstrcmpA(className, "#32770") == 0) {
                s_pThis->m_Captions.push_back(Caption(hWnd));
                ::PostMessage(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }
        }
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    static DialogsComingUp* s_pThis;
    HHOOK m_hHook = nullptr;
    std::vector<std::string> m_Captions;
};

DialogsComingUp* DialogsComingUp::s_pThis = nullptr;

// What a modal window found when it came up: whether the floating bar and the main window took input.
struct Held {
    bool bShown = false;
    bool bFloatingTookInput = true;
    bool bMainTookInput = true;
};

// A modal action that looks at the floating frame and the main window, then presses the window's button.
std::function<void(HWND)> LookThenPress(Held& held, CFrameWnd* pFloating, int button)
{
    return [&held, pFloating, button](HWND hWnd) {
        held.bShown = true;
        held.bFloatingTookInput = pFloating->IsWindowEnabled() != FALSE;
        held.bMainTookInput = MainFrame()->IsWindowEnabled() != FALSE;
        harness::ClickButton(hWnd, button);
    };
}

// A document open and its sheet active, the main toolbar floated by the mouse into the lower left of the main
// window, away from the middle where the dialogs come up.
class FloatingBarUnderModalWindows : public testing::Test {
protected:
    void SetUp() override
    {
        m_pDoc = OpenFromRecentFiles(FixturePath("formula1_monaco.cvn"));
        ASSERT_NE(nullptr, m_pDoc);
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        VXToolBar& bar = MainFrame()->MainToolBar();
        ASSERT_FALSE(bar.IsFloating());
        const CPoint grip = PointOnNoButton(bar);
        ASSERT_NE(CPoint(-1, -1), grip);
        CRect client;
        MainFrame()->GetClientRect(&client);
        MainFrame()->ClientToScreen(&client);
        Drag(grip, CPoint(client.left + 60, client.bottom - 90));
        ASSERT_TRUE(bar.IsFloating()) << "the main toolbar did not float";
        m_pFloating = bar.GetParentFrame();
        ASSERT_TRUE(m_pFloating->IsWindowVisible());
        ASSERT_TRUE(m_pFloating->IsWindowEnabled());
    }

    // The bar goes back to the top of the main window.
    void TearDown() override
    {
        CMainFrame* pFrame = MainFrame();
        VXToolBar& bar = pFrame->MainToolBar();
        if (bar.IsFloating())
            pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP, nullptr);
        pFrame->RecalcLayout();
        harness::PumpUntilIdle();
    }

    NewDocumentsScope m_Documents;
    harness::PointerScope m_Pointer;
    CCorvaneDoc* m_pDoc = nullptr;
    CFrameWnd* m_pFloating = nullptr;
};

}  // namespace

// Help > About open: the floating bar's New and Power Curve, clicked, run nothing; once About is closed
// the same clicks make a document and open the Power Curve dialog, which holds the main window as well as
// the bar (the click made the bar's frame the last active window, but that frame owns no dialog).
TEST_F(FloatingBarUnderModalWindows, NewAndPowerCurveRunNothingWhileAboutIsOpenAndWorkOnceItHasClosed)
{
    VXToolBar& bar = MainFrame()->MainToolBar();
    const CPoint newButton = ButtonCentre(bar, ID_FILE_NEW);
    const CPoint powerCurveButton = ButtonCentre(bar, ID_POWER_CURVE);
    ASSERT_NE(CPoint(-1, -1), newButton);
    ASSERT_NE(CPoint(-1, -1), powerCurveButton);
    const int documents = DocumentCount();

    bool bShown = false, bAboutCovers = true, bTookInput = true;
    std::vector<std::string> opened;
    harness::WhenModal(
        [&](HWND hAbout) {
            bShown = true;
            const CRect about = WindowRect(hAbout);
            bAboutCovers = about.PtInRect(newButton) || about.PtInRect(powerCurveButton);
            bTookInput = m_pFloating->IsWindowEnabled() != FALSE;
            {
                DialogsComingUp dialogs;
                Click(powerCurveButton);
                Click(newButton);
                opened = dialogs.Captions();
            }
            harness::ClickButton(hAbout, IDOK);
        },
        "About Quillane");
    PostEnabledCommand(ID_APP_ABOUT);
    ASSERT_TRUE(bShown) << "no About box";
    ASSERT_FALSE(bAboutCovers) << "About lies over the floating bar's buttons";
    EXPECT_FALSE(bTookInput) << "the floating bar takes input under About";
    EXPECT_EQ(documents, DocumentCount()) << "the floating bar's New made a document under About";
    EXPECT_EQ(std::vector<std::string>(), opened) << "the floating bar's Power Curve opened a dialog under About";

    // About has gone: both buttons work again.
    EXPECT_TRUE(m_pFloating->IsWindowEnabled()) << "the floating bar stays without input after About";
    Click(newButton);
    EXPECT_EQ(documents + 1, DocumentCount()) << "New on the floating bar made no document after About";
    Held powerCurve;
    harness::WhenModal(LookThenPress(powerCurve, m_pFloating, IDCANCEL), "Power Curve Data");
    Click(powerCurveButton);
    ASSERT_TRUE(powerCurve.bShown) << "Power Curve on the floating bar opened no dialog after About";
    EXPECT_FALSE(powerCurve.bMainTookInput) << "the main window takes input under Power Curve";
    EXPECT_FALSE(powerCurve.bFloatingTookInput) << "the floating bar takes input under Power Curve";
}

// Each kind of modal window a user opens from the menus holds the floating bar as it holds the main window,
// and the bar takes input again however the window is closed.
TEST_F(FloatingBarUnderModalWindows, EveryKindOfModalWindowHoldsTheFloatingBarUntilItCloses)
{
    const struct {
        const char* kind;
        UINT nID;
        const char* caption;  // null: the one modal window that comes up
        int button;
    } routes[] = {
        {"a dialog (Help > About)", ID_APP_ABOUT, "About Quillane", IDOK},
        {"a property sheet (Tools > Iterators)", ID_TOOLS_ITERATORS, "Iterator", IDCANCEL},
        {"a message box (Help > User Manual, not installed)", ID_HELP_USER_MANUAL, nullptr, IDOK},
        {"a file dialog (File > Open)", ID_FILE_OPEN, "Open", IDCANCEL},
    };
    for (const auto& route : routes) {
        Held held;
        harness::WhenModal(LookThenPress(held, m_pFloating, route.button), route.caption);
        PostEnabledCommand(route.nID);
        harness::PumpUntilIdle();
        ASSERT_TRUE(held.bShown) << route.kind << " did not come up";
        EXPECT_FALSE(held.bMainTookInput) << route.kind << ": the main window takes input";
        EXPECT_FALSE(held.bFloatingTookInput) << route.kind << ": the floating bar takes input";
        EXPECT_TRUE(m_pFloating->IsWindowEnabled()) << route.kind << ": the floating bar stays without input";
        EXPECT_TRUE(MainFrame()->IsWindowEnabled()) << route.kind << ": the main window stays without input";
    }
}

// A message box that a click on the floating bar brings up (Gear Chart on a new document, which has no
// engine yet) holds the main window too, not just the floating bar the click went to.
TEST_F(FloatingBarUnderModalWindows, AMessageBoxFromAFloatingBarsButtonHoldsTheMainWindow)
{
    VXToolBar& bar = MainFrame()->MainToolBar();
    Click(ButtonCentre(bar, ID_FILE_NEW));
    Held box;
    harness::WhenModal(LookThenPress(box, m_pFloating, IDOK));
    Click(ButtonCentre(bar, ID_GEAR_CHART));
    ASSERT_TRUE(box.bShown) << "Gear Chart brought up nothing";
    EXPECT_FALSE(box.bMainTookInput) << "the main window takes input under the box";
    EXPECT_FALSE(box.bFloatingTookInput) << "the floating bar takes input under the box";
    EXPECT_TRUE(m_pFloating->IsWindowEnabled());
    EXPECT_TRUE(MainFrame()->IsWindowEnabled());
}
