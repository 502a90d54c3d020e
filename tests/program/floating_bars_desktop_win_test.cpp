// On the desktop that the program is used on (scripts/run: Wine's X11 driver with a desktop window of its
// own), where the X server's stacking follows the program's z-order only as Wine passes it on, and comes back
// into the z-order whenever the pointer moves: the program's windows stack one way, each dialog or message box
// above the window that opened it, the floating bars above the main window and below every open dialog, through
// the clicks, commands and dialogs that used to upset the order, also when the click comes from another program's
// window. Each check looks at the screen as well as the z-order. These run in a CTest run of their own on that
// desktop (tests/harness/run-on-x11-desktop), which fails them when the desktop cannot be had; under the null
// display driver of the other program tests they are skipped.
#include "FloatingBarsFixture.h"
#include "UserMouse.h"

#include "ContestDialogIds.h"
#include "MainFrameIds.h"
#include "SimSpecEditDlg_win.h"
#include "SpecSheetIds.h"
#include "SpecsFormView_win.h"
#include "SuspSetupRules.h"
#include "SuspensionSetupIds.h"
#include "TrackEditorIds.h"
#include "dialogs/DialogDriving.h"
#include "framework/RectText.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace program;

namespace {

class FloatingBarsOnTheDesktop : public FloatingBars {
protected:
    // How long the X server may take to restack and repaint, and the share of a bar's pixels that must show.
    static constexpr DWORD kScreenSettleMs = 15000;
    static constexpr double kShownShare = 0.95;

    void SetUp() override
    {
        CRect desktop;
        ::GetWindowRect(::GetDesktopWindow(), &desktop);
        const bool onTheDesktop = ::GetModuleHandleA("winex11.drv") != nullptr && desktop.Size() == CSize(1280, 800);
        if (!onTheDesktop && std::getenv("CORVANE_X11_DESKTOP"))
            FAIL() << "Wine's X11 desktop of 1280 x 800 could not be had: the X11 driver is "
                   << (::GetModuleHandleA("winex11.drv") ? "loaded" : "not loaded") << ", the desktop is "
                   << desktop.Width() << " x " << desktop.Height();
        if (!onTheDesktop)
            GTEST_SKIP() << "needs Wine's X11 desktop: tests/harness/run-on-x11-desktop";
        FloatingBars::SetUp();
    }

    // Floats the bar by dragging it to the point of the frame's client area (fractions of its size).
    CFrameWnd* Float(VXToolBar& bar, double x, double y)
    {
        const CRect client = FrameClient();
        Drag(GripPoint(bar), client.TopLeft() + CSize(static_cast<int>(client.Width() * x),
                                                      static_cast<int>(client.Height() * y)));
        return FloatingFrameOf(bar);
    }

    static CPoint CentreOf(Pane pane)
    {
        CChildFrame* child = ActiveChild();
        CWnd* view = nullptr;
        if (pane == Pane::RightChart || pane == Pane::Track)
            view = child->GetRightSplitter().GetPane(pane == Pane::RightChart ? 0 : 1, 0);
        else
            child->GetLeftTabs()->GetActiveTab(view);
        return view ? WindowRect(*view).CenterPoint() : CPoint(-1, -1);
    }

    // The share of the window's pixels at the screen points counted (on the desktop: a frame can stand out
    // past its edge) that the screen shows as the window painted them; -1 when none is counted. The program's z-order can say that a window lies above another
    // while the X server still shows the other over it: only the screen tells. The window's own pixels are
    // read from what it painted, the screen's from the desktop.
    static double ShareShown(HWND hWnd, const std::function<bool(CPoint)>& counts)
    {
        CRect rect, desktop, onScreen;
        ::GetWindowRect(hWnd, &rect);
        ::GetWindowRect(::GetDesktopWindow(), &desktop);
        if (!onScreen.IntersectRect(&rect, &desktop))
            return -1.0;
        const auto painted = harness::CaptureShown(hWnd, true);
        harness::MemoryCanvas screen(onScreen.Width(), onScreen.Height());
        HDC hScreen = ::GetWindowDC(::GetDesktopWindow());
        ::BitBlt(screen.dc().m_hDC, 0, 0, onScreen.Width(), onScreen.Height(), hScreen, onScreen.left, onScreen.top,
                 SRCCOPY);
        ::ReleaseDC(::GetDesktopWindow(), hScreen);
        int counted = 0;
        int same = 0;
        for (int y = onScreen.top; y < onScreen.bottom; ++y) {
            for (int x = onScreen.left; x < onScreen.right; ++x) {
                if (!counts(CPoint(x, y)))
                    continue;
                ++counted;
                same += painted->Pixel(x - rect.left, y - rect.top) == screen.Pixel(x - onScreen.left, y - onScreen.top);
            }
        }
        return counted ? static_cast<double>(same) / counted : -1.0;
    }

    // The share of the frame's pixels, outside the covered rectangle (screen coordinates), that the screen
    // shows as the frame painted them; -1 when none lie outside it.
    static double ShareShownOnScreen(HWND hFrame, const CRect& covered = CRect())
    {
        return ShareShown(hFrame, [&covered](CPoint at) { return !covered.PtInRect(at); });
    }

    // A point of the frame's caption, left of its close button.
    static CPoint CaptionPoint(CWnd& frame)
    {
        const CRect whole = WindowRect(frame);
        for (int y = whole.top; y < whole.top + 30; ++y) {
            const CPoint at(whole.left + 12, y);
            if (frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)) == HTCAPTION)
                return at;
        }
        ADD_FAILURE() << "the floating frame has no caption";
        return whole.TopLeft();
    }

    // Each frame is shown, lies above the main window and is seen on the screen (but where the covered
    // rectangle, a dialog over it, lies; a frame wholly there is checked in the z-order only). The X server
    // restacks and repaints after the program has gone idle (its requests are sent as the thread waits, the
    // repaints follow the server's expose events, and a busy machine may run the server late), so the checks
    // wait, taking messages, until all hold; a frame left behind the main window stays there until the mouse
    // moves, which nothing does here.
    static void ExpectAbove(std::initializer_list<CFrameWnd*> frames, const char* after, const CRect& covered = CRect())
    {
        const auto inSight = [&covered](CFrameWnd* pFloating) {
            const double shown = ShareShownOnScreen(pFloating->m_hWnd, covered);
            return pFloating->IsWindowVisible() && IsAbove(pFloating->m_hWnd, MainFrame()->m_hWnd) &&
                   (shown < 0 || shown > kShownShare);
        };
        harness::PumpUntil([&] { return std::all_of(frames.begin(), frames.end(), inSight); }, kScreenSettleMs);
        for (CFrameWnd* pFloating : frames) {
            CString title;
            pFloating->GetWindowText(title);
            EXPECT_TRUE(pFloating->IsWindowVisible()) << after << " hid the floating bar " << (LPCTSTR)title;
            EXPECT_TRUE(IsAbove(pFloating->m_hWnd, MainFrame()->m_hWnd))
                << after << " put the floating bar " << (LPCTSTR)title << " behind the main window";
            const double shown = ShareShownOnScreen(pFloating->m_hWnd, covered);
            if (shown >= 0) {
                EXPECT_GT(shown, kShownShare) << after << " left the floating bar " << (LPCTSTR)title
                                              << " behind the main window on the screen: " << shown * 100
                                              << "% of it shows as it painted itself";
            }
        }
    }

    // The dialog lies above every floating frame, in the z-order and on the screen, and the frames lie above
    // the main window: where a frame's rectangle meets the dialog (but where `covered`, a dialog that it
    // opened, lies) the screen shows the dialog's controls as it painted them, and each frame is seen outside
    // the dialog. Every frame must meet the dialog, or the check could not fail.
    static void ExpectDialogOverBars(HWND hDlg, std::initializer_list<CFrameWnd*> frames, const char* after,
                                     const CRect& covered = CRect())
    {
        CRect dialog;
        ::GetWindowRect(hDlg, &dialog);
        std::vector<CRect> underFrames;
        for (CFrameWnd* pFloating : frames) {
            const CRect frame = WindowRect(*pFloating);
            CRect common;
            ASSERT_TRUE(common.IntersectRect(&dialog, &frame))
                << after << ": a floating bar lies beside the dialog " << Str(dialog) << ", not over its place";
            underFrames.push_back(common);
        }
        const auto counts = [&](CPoint at) {
            return !covered.PtInRect(at) && std::any_of(underFrames.begin(), underFrames.end(),
                                                        [at](const CRect& r) { return r.PtInRect(at) != FALSE; });
        };
        const auto onTop = [&] {
            return ShareShown(hDlg, counts) > kShownShare &&
                   std::all_of(frames.begin(), frames.end(), [hDlg](CFrameWnd* f) { return IsAbove(hDlg, f->m_hWnd); });
        };
        harness::PumpUntil(onTop, kScreenSettleMs);
        for (CFrameWnd* pFloating : frames) {
            CString title;
            pFloating->GetWindowText(title);
            EXPECT_TRUE(IsAbove(hDlg, pFloating->m_hWnd))
                << after << " put the floating bar " << (LPCTSTR)title << " over the dialog";
        }
        const double shown = ShareShown(hDlg, counts);
        EXPECT_GT(shown, kShownShare) << after << " left a floating bar over the dialog on the screen: " << shown * 100
                                      << "% of the dialog under the bars shows as it painted itself";
        ExpectAbove(frames, after, dialog);
    }

    // Runs the document's lap, with the sheet active, and floats the G-G bar and the main toolbar over the middle
    // of the main window, where the dialogs open.
    void RunAndFloatTwoBars(CFrameWnd** ppGG, CFrameWnd** ppMain)
    {
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        PostEnabledCommand(ID_SIM_RUN);
        const std::string noSamples = WaitForRunSamples(m_pDoc);
        ASSERT_TRUE(noSamples.empty()) << noSamples;
        FloatTwoBars(ppGG, ppMain);
    }

    void FloatTwoBars(CFrameWnd** ppGG, CFrameWnd** ppMain)
    {
        *ppGG = Float(MainFrame()->GGToolBar(), 0.6, 0.4);
        ASSERT_NE(nullptr, *ppGG) << "the G-G bar did not float";
        *ppMain = Float(MainFrame()->MainToolBar(), 0.35, 0.5);
        ASSERT_NE(nullptr, *ppMain) << "the main toolbar did not float";
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        ExpectAbove({*ppGG, *ppMain}, "floating the bars");
    }
};

}  // namespace

// With a document that has results, the G-G bar dragged out of the right dock bar and the chart bar out of
// the top: both stay above the main window after a click in the chart, a click in the track pane, File > New
// and a switch back to the first document from the Window menu.
TEST_F(FloatingBarsOnTheDesktop, TwoFloatingBarsStayAboveTheMainWindow)
{
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    PostEnabledCommand(ID_SIM_RUN);
    const std::string noSamples = WaitForRunSamples(m_pDoc);
    ASSERT_TRUE(noSamples.empty()) << noSamples;
    CMainFrame* pFrame = MainFrame();
    ASSERT_EQ(static_cast<UINT>(AFX_IDW_DOCKBAR_RIGHT), DockSide(pFrame->GGToolBar()));
    CFrameWnd* pGG = Float(pFrame->GGToolBar(), 0.6, 0.25);
    ASSERT_NE(nullptr, pGG) << "the G-G bar did not float";
    CFrameWnd* pChart = Float(pFrame->ChartToolBar(), 0.3, 0.3);
    ASSERT_NE(nullptr, pChart) << "the chart bar did not float";
    ExpectAbove({pGG, pChart}, "floating the chart bar");

    Click(CentreOf(Pane::RightChart));
    ExpectAbove({pGG, pChart}, "a click in the chart");
    Click(CentreOf(Pane::Track));
    ExpectAbove({pGG, pChart}, "a click in the track pane");
    harness::SaveScreenshot(::GetDesktopWindow(), "two_floating_bars_after_a_click_in_the_track_pane");

    PostEnabledCommand(ID_FILE_NEW);
    ExpectAbove({pGG, pChart}, "File > New");
    CCorvaneDoc* pNew = ActiveDocument();
    ASSERT_EQ(MenuItem::Enabled, MenuItemState(AFX_IDM_FIRST_MDICHILD));
    pFrame->PostMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD, 0);
    harness::PumpUntilIdle();
    ASSERT_NE(pNew, ActiveDocument()) << "the Window menu did not switch documents";
    ExpectAbove({pGG, pChart}, "a switch from the Window menu");
}

// One floating bar, and the route that lost it most often: a value of the sheet clicked (its edit strip
// opens over it), Esc, a click in the chart, and the mouse left where it is. Nothing moves the mouse after
// the click, so whatever the program does about the order must be done by the time it has gone idle.
TEST_F(FloatingBarsOnTheDesktop, AFloatingBarStaysInSightAfterAClickWithTheMouseLeftStill)
{
    CFrameWnd* pChart = Float(MainFrame()->ChartToolBar(), 0.55, 0.2);
    ASSERT_NE(nullptr, pChart) << "the chart bar did not float";
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        CSimSpecEditCtrl& value = m_pDoc->m_pSpecsView->Editor(0);
        const CPoint at = WindowRect(value).CenterPoint();
        bool stripOpened = false;
        harness::WhenModal([&stripOpened](HWND strip) {
            stripOpened = true;
            const HWND focus = ::GetFocus();
            const HWND keys = focus && (focus == strip || ::IsChild(strip, focus)) ? focus : strip;
            ::PostMessage(keys, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
            ::PostMessage(keys, WM_KEYUP, VK_ESCAPE, 0xC0010001);
        });
        // A click gives the value the focus, one on the value that has it opens its edit strip; Esc closes it.
        Click(at);
        if (!stripOpened)
            Click(at);
        ASSERT_TRUE(stripOpened) << "the value's edit strip did not open";
        ASSERT_FALSE(CSimSpecEditDlg::IsDialogOpen()) << "Esc did not close the edit strip";
        Click(CentreOf(Pane::RightChart));
        ExpectAbove({pChart}, "a click in the chart after the edit strip closed");
        // A click on the bar's caption takes the focus there; one in the track pane brings it back.
        Click(CaptionPoint(*pChart));
        Click(CentreOf(Pane::Track));
        ExpectAbove({pChart}, "a click in the track pane after one on the floating bar");
    }
    // The focus moved by the keyboard alone: Tab from value to value in the sheet. The desktop raises the
    // main window on the X server as the focus moves into it, and no pointer event follows.
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    for (int press = 1; press <= 3; ++press) {
        const HWND before = ::GetFocus();
        PressKey(VK_TAB);
        harness::PumpUntilIdle();
        ASSERT_NE(before, ::GetFocus()) << "Tab did not move the focus in the sheet";
        ExpectAbove({pChart}, "Tab in the sheet");
    }
}

// While Simulation > Results Setup is open over the document, the floating bar is still seen where the dialog
// leaves it uncovered; and after the dialog has closed.
TEST_F(FloatingBarsOnTheDesktop, AFloatingBarStaysInSightWhileAModalDialogIsOpen)
{
    CFrameWnd* pGG = Float(MainFrame()->GGToolBar(), 0.6, 0.15);
    ASSERT_NE(nullptr, pGG) << "the G-G bar did not float";
    Click(CentreOf(Pane::RightChart));
    bool seen = false;
    harness::WhenModal(
        [&](HWND dlg) {
            seen = true;
            harness::PumpUntilIdle();
            CRect dialog;
            ::GetWindowRect(dlg, &dialog);
            ExpectAbove({pGG}, "Simulation > Results Setup", dialog);
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Results Setup");
    PostEnabledCommand(ID_SIM_RESULTS_SETUP);
    ASSERT_TRUE(seen) << "Results Setup did not open";
    ExpectAbove({pGG}, "closing Results Setup");
}


// Suspension Setup over two floating bars, from the Vehicle tab's Setup button: the Right Rear spring's
// calculator sheet opened over it and cancelled, then a spring that cannot hold its corner and OK, whose
// warning is answered with Cancel. Setup stays above the bars throughout, and so does the sheet.
TEST_F(FloatingBarsOnTheDesktop, SuspensionSetupStaysAboveTheBarsWhenADialogItOpenedCloses)
{
    CFrameWnd* pGG = nullptr;
    CFrameWnd* pMain = nullptr;
    ASSERT_NO_FATAL_FAILURE(RunAndFloatTwoBars(&pGG, &pMain));
    HWND setup = nullptr;
    harness::WhenModal(
        [&](HWND dlg) {
            setup = dlg;
            ExpectDialogOverBars(dlg, {pGG, pMain}, "Suspension Setup opening");
            harness::ClickButton(dlg, IDC_SUSP_CALC_SPRING_RR);
        },
        "Suspension Setup");
    harness::WhenModal(
        [&](HWND sheet) {
            EXPECT_NE(setup, sheet) << "the spring's calculator sheet did not open";
            CRect rect;
            ::GetWindowRect(sheet, &rect);
            ExpectDialogOverBars(setup, {pGG, pMain}, "the spring's sheet opening over Suspension Setup", rect);
            harness::SaveScreenshot(::GetDesktopWindow(), "suspension_setup_under_the_springs_sheet");
            harness::ClickButton(sheet, IDCANCEL);
        },
        "Suspension Setup");
    harness::WhenModal(
        [&](HWND dlg) {
            EXPECT_EQ(setup, dlg) << "the spring's sheet is still open";
            ExpectDialogOverBars(dlg, {pGG, pMain}, "Cancel in the spring's sheet");
            harness::SaveScreenshot(::GetDesktopWindow(), "suspension_setup_after_the_springs_sheet_was_cancelled");
            // The softest spring cannot hold the left front corner: OK warns.
            const HWND combo = ::GetDlgItem(dlg, IDC_SUSP_FIRST_LIST + GetSuspList(SUSP_SPRING, LF));
            ::SendMessage(combo, CB_SETCURSEL, 0, 0);
            ::SendMessage(dlg, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(combo));
            harness::ClickButton(dlg, IDOK);
        },
        "Suspension Setup");
    harness::WhenModal([](HWND box) { harness::ClickButton(box, IDCANCEL); }, "Warning!");
    harness::WhenModal(
        [&](HWND dlg) {
            EXPECT_EQ(setup, dlg);
            ExpectDialogOverBars(dlg, {pGG, pMain}, "Cancel in the spring's warning");
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Suspension Setup");
    PostEnabledCommand(IDC_SHEET_SETUP);
    EXPECT_TRUE(harness::ModalActionsDone()) << "the route through Suspension Setup did not run to its end";
    ExpectAbove({pGG, pMain}, "closing Suspension Setup");
}

// The track editor over two floating bars: its Track Setup opened from the editor's Edit menu and closed with
// OK leaves the editor above both bars, as it is while Track Setup is open.
TEST_F(FloatingBarsOnTheDesktop, TheTrackEditorStaysAboveTheBarsWhenTrackSetupCloses)
{
    CFrameWnd* pGG = nullptr;
    CFrameWnd* pMain = nullptr;
    ASSERT_NO_FATAL_FAILURE(FloatTwoBars(&pGG, &pMain));
    HWND editor = nullptr;
    harness::WhenModal(
        [&](HWND dlg) {
            editor = dlg;
            ExpectDialogOverBars(dlg, {pGG, pMain}, "the Track Editor opening");
            ::PostMessage(dlg, WM_COMMAND, ID_TE_TRACK_SETUP, 0);
        },
        "Track Editor");
    harness::WhenModal(
        [&](HWND setup) {
            CRect rect;
            ::GetWindowRect(setup, &rect);
            ExpectDialogOverBars(editor, {pGG, pMain}, "Track Setup opening over the Track Editor", rect);
            harness::ClickButton(setup, IDOK);
        },
        "Track Setup");
    harness::WhenModal(
        [&](HWND dlg) {
            EXPECT_EQ(editor, dlg);
            ExpectDialogOverBars(dlg, {pGG, pMain}, "OK in Track Setup");
            harness::SaveScreenshot(::GetDesktopWindow(), "track_editor_after_track_setup_ok");
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Track Editor");
    PostEnabledCommand(ID_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone()) << "the route through the Track Editor did not run to its end";
}

// Help > Contest... over two floating bars: contest number 1001 submitted, and OK on the error box leaves the
// contest dialog above both bars.
TEST_F(FloatingBarsOnTheDesktop, TheContestDialogStaysAboveTheBarsWhenItsErrorBoxCloses)
{
    CFrameWnd* pGG = nullptr;
    CFrameWnd* pMain = nullptr;
    ASSERT_NO_FATAL_FAILURE(FloatTwoBars(&pGG, &pMain));
    ASSERT_FALSE(m_pDoc->IsModified());
    HWND contest = nullptr;
    harness::WhenModal(
        [&](HWND dlg) {
            contest = dlg;
            ExpectDialogOverBars(dlg, {pGG, pMain}, "the contest dialog opening");
            dialogs_test::TypeInto(dlg, IDC_CONTEST_NUMBER, "1001");
            dialogs_test::LeaveField(dlg, IDC_CONTEST_COMMENTS);
            harness::ClickButton(dlg, IDC_CONTEST_SUBMIT);
        },
        "Dialog");
    harness::WhenModal([](HWND box) { harness::ClickButton(box, IDOK); }, "Contest Entry Error");
    harness::WhenModal(
        [&](HWND dlg) {
            EXPECT_EQ(contest, dlg);
            ExpectDialogOverBars(dlg, {pGG, pMain}, "OK on the contest's error box");
            harness::ClickButton(dlg, IDOK);
        },
        "Dialog");
    PostEnabledCommand(ID_CONTEST);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no contest dialog";
}

// Another program's window in front (the system's Notepad, started on the same desktop): a floating bar put
// back above the main window stays under it; one click into the chart with the mouse left still brings the
// main window forward with the floating bar above it.
TEST_F(FloatingBarsOnTheDesktop, AFloatingBarComesForwardWithTheMainWindowOnAClickFromAnotherProgram)
{
    CFrameWnd* pMain = Float(MainFrame()->MainToolBar(), 0.3, 0.3);
    ASSERT_NE(nullptr, pMain) << "the main toolbar did not float";
    ExpectAbove({pMain}, "floating the main toolbar");
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    char command[] = "notepad.exe";
    ASSERT_TRUE(::CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        << "Notepad did not start";
    struct Ended {
        PROCESS_INFORMATION& process;
        ~Ended()
        {
            ::TerminateProcess(process.hProcess, 0);
            ::WaitForSingleObject(process.hProcess, harness::kWaitMs);
            ::CloseHandle(process.hProcess);
            ::CloseHandle(process.hThread);
        }
    } ended{process};
    HWND notepad = nullptr;
    harness::PumpUntil([&] {
        notepad = ::FindWindowA("Notepad", nullptr);
        return notepad && ::GetForegroundWindow() == notepad;
    });
    ASSERT_TRUE(notepad && ::GetForegroundWindow() == notepad) << "Notepad did not come to the front";
    // Away from the chart, over the main window's lower right.
    ::SetWindowPos(notepad, nullptr, 760, 480, 420, 260, SWP_NOZORDER | SWP_NOACTIVATE);
    harness::PumpUntil([&] { return ShareShown(notepad, [](CPoint) { return true; }) > kShownShare; },
                       kScreenSettleMs);
    ASSERT_TRUE(IsAbove(notepad, MainFrame()->m_hWnd)) << "Notepad does not lie over the main window";
    const CPoint chart = CentreOf(Pane::RightChart);
    ASSERT_NE(notepad, ::WindowFromPoint(chart)) << "Notepad covers the chart";
    // Put back while Notepad lies over the main window: above the main window, still under Notepad.
    StageBelowItsOwner(pMain->m_hWnd, MainFrame()->m_hWnd);
    MainFrame()->PostMessage(WM_NULL);
    TakeOneMessage();
    EXPECT_TRUE(IsAbove(pMain->m_hWnd, MainFrame()->m_hWnd)) << "the floating bar stayed behind the main window";
    EXPECT_TRUE(IsAbove(notepad, pMain->m_hWnd)) << "the floating bar went up over Notepad";

    Click(chart);
    harness::PumpUntil([&] { return ::GetForegroundWindow() == MainFrame()->m_hWnd; });
    ASSERT_EQ(MainFrame()->m_hWnd, ::GetForegroundWindow()) << "the click did not bring the main window forward";
    ExpectAbove({pMain}, "a click into the chart from Notepad");
}

