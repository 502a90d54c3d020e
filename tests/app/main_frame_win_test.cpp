// The main frame under Wine: its bars and where they dock, the View commands and their check marks, the
// colour-scheme commands and display changes, the logo item of the menu bar, the workbook toggle and the
// documents' closing and update messages.
#include "AppColors.h"
#include "AppMessages.h"
#include "ColorSchemeScope.h"
#include "CorvaneDoc.h"
#include "MainFrameDocuments.h"
#include "MainFrameIds.h"
#include "MainFrm_win.h"
#include "shell/MessageBoxRecorder.h"
#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/WinApp.h"
#include "docking/VXDockBar.h"
#include "frames/VXWorksheet.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A view that counts the updates its document sends.
class CCountingView : public CView {
    // DECLARE_DYNCREATE with the IMPLEMENT_DYNCREATE below lets the class be handed over as
    // RUNTIME_CLASS(CCountingView), so its views can be created from that runtime class.
    DECLARE_DYNCREATE(CCountingView)

public:
    void OnDraw(CDC*) override {}
    // Every call counts, whatever the sender or hint, so the tests read a baseline first and
    // compare against it rather than against zero.
    void OnUpdate(CView*, LPARAM, CObject*) override { ++m_nUpdates; }
    int m_nUpdates = 0;
};
IMPLEMENT_DYNCREATE(CCountingView, CView)

// The frame with the bars' creation seen from outside.
class TestMainFrame : public CMainFrame {
public:
    // Counts each WM_DOC_UPDATED that reaches the frame; tests set it to 0 after opening their
    // documents so only the step under test is counted.
    int m_nDocUpdated = 0;

protected:
    // OnWndMsg sees the message before message-map dispatch, so counting here leaves the frame's
    // own handling untouched; forwarding to the base keeps it running.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_DOC_UPDATED)
            ++m_nDocUpdated;
        return CMainFrame::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// Takes the state a command-update handler gives.
class StateProbe : public CCmdUI {
public:
    void Enable(BOOL bOn = TRUE) override { m_bEnabled = bOn; }
    void SetCheck(int nCheck = 1) override { m_nCheck = nCheck; }
    // The -1 values mark a state that the handler never set, so a test can tell "untouched" apart
    // from a real 0 or 1.
    BOOL m_bEnabled = -1;
    int m_nCheck = -1;
};

class MainFrameTest : public ::testing::Test {
protected:
    // Owns the frame and its documents; the raw frame pointer below points into it and is valid
    // only until TearDown resets it.
    std::unique_ptr<MainFrameDocuments<TestMainFrame>> docs;
    TestMainFrame* frame = nullptr;
    ColorSchemeScope colours;

    void SetUp() override
    {
        // Passing the counting view's runtime class means every document opened in a test gets
        // CCountingView views, which is what ViewOf looks for.
        docs = std::make_unique<MainFrameDocuments<TestMainFrame>>(RUNTIME_CLASS(CCountingView), 900, 650);
        frame = docs->GetFrame();
        // An ASSERT in SetUp ends the test before any body runs with a null frame.
        ASSERT_NE(nullptr, frame);
    }

    // Resetting here destroys the frame and all documents before the next test builds fresh ones.
    void TearDown() override { docs.reset(); }

    CCorvaneDoc* OpenDocument() { return docs->OpenDocument(); }

    static CCountingView* ViewOf(CDocument* pDoc)
    {
        return MainFrameDocuments<TestMainFrame>::FirstView<CCountingView>(pDoc);
    }

    void Command(UINT nID)
    {
        // SendMessage runs the command handler at once; pumping afterwards delivers anything the
        // handler posted, so its effects are visible to the checks that follow.
        frame->SendMessage(WM_COMMAND, nID, 0);
        harness::PumpUntilIdle();
    }

    StateProbe Probe(UINT nID)
    {
        StateProbe probe;
        probe.m_nID = nID;
        // FALSE keeps DoUpdate from disabling the item when no handler answers, so an unhandled id
        // leaves both fields at -1.
        probe.DoUpdate(frame, FALSE);
        return probe;
    }

    // Reads only the window's own WS_VISIBLE style, which is what the show and hide commands
    // change.
    static bool Visible(CWnd& bar) { return (bar.GetStyle() & WS_VISIBLE) != 0; }

    static CRect ScreenRect(CWnd& wnd)
    {
        CRect rect;
        // GetWindowRect gives screen coordinates, so rectangles of bars in the same dock bar can
        // be compared directly.
        wnd.GetWindowRect(&rect);
        return rect;
    }
};

}  // namespace

TEST_F(MainFrameTest, CreatesFourToolBarsWithOneIdTheMainOneOnTopTheOthersInOneColumnOnTheRight)
{
    VXToolBar* bars[] = {&frame->MainToolBar(), &frame->ChartToolBar(), &frame->TrackToolBar(), &frame->GGToolBar()};
    for (VXToolBar* bar : bars) {
        ASSERT_TRUE(::IsWindow(bar->GetSafeHwnd()));
        // All four bars share AFX_IDW_TOOLBAR, which is why the ID_VIEW_TOOLBAR test has to check
        // that only the main bar toggles.
        EXPECT_EQ(AFX_IDW_TOOLBAR, bar->GetDlgCtrlID());
        EXPECT_EQ(static_cast<DWORD>(CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC),
                  bar->GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC));
        EXPECT_TRUE(Visible(*bar));
    }
    CString title;
    frame->ChartToolBar().GetWindowText(title);
    EXPECT_STREQ("Chart", title);
    frame->TrackToolBar().GetWindowText(title);
    EXPECT_STREQ("Track", title);
    frame->GGToolBar().GetWindowText(title);
    EXPECT_STREQ("G-G Diagram", title);

    // A bar's parent is the dock bar it sits in, and that dock bar's control id names the side.
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, frame->MainToolBar().GetParent()->GetDlgCtrlID());
    for (VXToolBar* bar : {&frame->ChartToolBar(), &frame->TrackToolBar(), &frame->GGToolBar()})
        EXPECT_EQ(AFX_IDW_DOCKBAR_RIGHT, bar->GetParent()->GetDlgCtrlID());

    // One column: the three bars side by side would start at three different x.
    const CRect chart = ScreenRect(frame->ChartToolBar());
    const CRect track = ScreenRect(frame->TrackToolBar());
    const CRect gg = ScreenRect(frame->GGToolBar());
    EXPECT_EQ(chart.left, track.left);
    EXPECT_EQ(chart.left, gg.left);
    // Stacked in that order; neighbours in a column share their 2-pixel borders.
    EXPECT_EQ(chart.bottom - 2, track.top);
    EXPECT_EQ(track.bottom - 2, gg.top);

    // Main toolbar: 15 buttons and 3 separators, from New to About.
    EXPECT_EQ(18, frame->MainToolBar().SendMessage(TB_BUTTONCOUNT));
    EXPECT_EQ(57600u, frame->MainToolBar().GetItemID(0));
    // ID_ENGINE_IMPORT sits at index 15, the 16th of the 18 items.
    EXPECT_EQ(15, frame->MainToolBar().CommandToIndex(ID_ENGINE_IMPORT));
    EXPECT_EQ(57664u, frame->MainToolBar().GetItemID(17));
    EXPECT_EQ(4, frame->ChartToolBar().SendMessage(TB_BUTTONCOUNT));
    EXPECT_EQ(3, frame->TrackToolBar().SendMessage(TB_BUTTONCOUNT));
    EXPECT_EQ(6, frame->GGToolBar().SendMessage(TB_BUTTONCOUNT));
}

TEST_F(MainFrameTest, StatusBarHasTheMessagePaneAndThreeIndicatorsAndShowsAText)
{
    VXStatusBar& status = frame->StatusBar();
    ASSERT_TRUE(::IsWindow(status.GetSafeHwnd()));
    EXPECT_EQ(AFX_IDW_STATUS_BAR, status.GetDlgCtrlID());
    // Pane 0, ID_SEPARATOR, is the message pane that SetStatusText writes; the three key
    // indicators follow it.
    const UINT expected[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], status.GetItemID(i)) << i;

    frame->SetStatusText("Vehicle weight, lb");
    CString text;
    status.GetPaneText(0, text);
    EXPECT_STREQ("Vehicle weight, lb", text);
}

TEST_F(MainFrameTest, ToolBarCommandsHideAndShowTheirBarAndTheCheckFollowsTheWindow)
{
    // The bar is held by reference so the Visible checks read the frame's own bars.
    struct Case {
        UINT nCommand;
        VXToolBar& bar;
    } cases[] = {{ID_VIEW_CHART_TOOLBAR, frame->ChartToolBar()},
                 {ID_VIEW_TRACK_TOOLBAR, frame->TrackToolBar()},
                 {ID_VIEW_GG_TOOLBAR, frame->GGToolBar()}};
    for (const Case& c : cases) {
        // Each bar starts visible after creation, so its check starts at 1.
        EXPECT_EQ(1, Probe(c.nCommand).m_nCheck) << c.nCommand;
        Command(c.nCommand);
        EXPECT_FALSE(Visible(c.bar)) << c.nCommand;
        EXPECT_EQ(0, Probe(c.nCommand).m_nCheck) << c.nCommand;
        Command(c.nCommand);
        EXPECT_TRUE(Visible(c.bar)) << c.nCommand;
        EXPECT_EQ(1, Probe(c.nCommand).m_nCheck) << c.nCommand;
    }
    // The other bars stay as they were.
    EXPECT_TRUE(Visible(frame->MainToolBar()));
}

TEST_F(MainFrameTest, ChartToolBarCommandHidesTheBarWhenItFloats)
{
    // Floating moves the bar into a floating frame; the pump lets that finish before the asserts
    // read its state.
    frame->FloatControlBar(&frame->ChartToolBar(), CPoint(200, 200));
    harness::PumpUntilIdle();
    ASSERT_TRUE(frame->ChartToolBar().IsFloating());
    ASSERT_TRUE(Visible(frame->ChartToolBar()));
    Command(ID_VIEW_CHART_TOOLBAR);
    EXPECT_FALSE(Visible(frame->ChartToolBar()));
    EXPECT_EQ(0, Probe(ID_VIEW_CHART_TOOLBAR).m_nCheck);
}

TEST_F(MainFrameTest, MainToolBarCommandTogglesTheMainBarNotTheOthersThatShareItsId)
{
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Visible(frame->MainToolBar()));
    EXPECT_TRUE(Visible(frame->ChartToolBar()));
    EXPECT_TRUE(Visible(frame->TrackToolBar()));
    EXPECT_TRUE(Visible(frame->GGToolBar()));
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Visible(frame->MainToolBar()));
}

TEST_F(MainFrameTest, ColourCommandsChooseTheSchemeAndAreGreyOnALowColourDisplay)
{
    // The scheme commands are only enabled in high-colour mode, so the test starts there.
    CAppColors::SetHighColor();
    Command(ID_VIEW_STANDARD_COLORS);
    // Scheme 0 is the standard colours and scheme 1 the program's, as the two commands show.
    EXPECT_EQ(0, CAppColors::GetScheme());
    EXPECT_EQ(1, Probe(ID_VIEW_STANDARD_COLORS).m_nCheck);
    EXPECT_EQ(0, Probe(ID_VIEW_PROGRAM_COLORS).m_nCheck);
    Command(ID_VIEW_PROGRAM_COLORS);
    EXPECT_EQ(1, CAppColors::GetScheme());
    EXPECT_EQ(0, Probe(ID_VIEW_STANDARD_COLORS).m_nCheck);
    EXPECT_EQ(1, Probe(ID_VIEW_PROGRAM_COLORS).m_nCheck);
    EXPECT_TRUE(Probe(ID_VIEW_STANDARD_COLORS).m_bEnabled);
    EXPECT_TRUE(Probe(ID_VIEW_PROGRAM_COLORS).m_bEnabled);

    // No display message is sent, so the greyed probes show the update handler reads the colour
    // state on every call.
    CAppColors::ForceLowColor();
    EXPECT_FALSE(Probe(ID_VIEW_STANDARD_COLORS).m_bEnabled);
    EXPECT_FALSE(Probe(ID_VIEW_PROGRAM_COLORS).m_bEnabled);
}

TEST_F(MainFrameTest, ADisplayChangeBackToManyColoursEnablesTheSchemesButKeepsTheStandardOne)
{
    // A test display with few colours would make the colour change below stay low-colour, so the
    // test stops there instead.
    ASSERT_FALSE(CAppColors::IsLowColorDisplay()) << "the test display shows more than 256 colours";
    // Collects the message boxes raised while it exists, so the test can check that none appeared.
    MessageBoxRecorder boxes;
    CAppColors::ForceLowColor();
    // Going from forced low colour back to a many-colour display must restore high colour with the
    // standard scheme, scheme 0.
    frame->SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_TRUE(CAppColors::IsHighColor());
    EXPECT_EQ(0, CAppColors::GetScheme());
    EXPECT_TRUE(boxes.Boxes().empty()) << "the low-colour notice is for a change to few colours only";
    EXPECT_TRUE(Probe(ID_VIEW_PROGRAM_COLORS).m_bEnabled);
}

TEST_F(MainFrameTest, LogoItemIsOwnerDrawnAtTheRightEndOfTheMenuBar)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    // MIIM_TYPE asks for fType together with the text, so dwTypeData and cch must point to a
    // buffer.
    info.fMask = MIIM_TYPE;
    char text[80] = "";
    info.dwTypeData = text;
    info.cch = sizeof(text);
    // FALSE looks the item up by its command id, not by its position in the menu.
    ASSERT_TRUE(::GetMenuItemInfoA(frame->GetDefaultMenu(), ID_LOGO_ITEM, FALSE, &info));
    // Only the two flags are masked, so any other type bits do not affect the check.
    EXPECT_EQ(static_cast<UINT>(MFT_OWNERDRAW | MFT_RIGHTJUSTIFY), info.fType & (MFT_OWNERDRAW | MFT_RIGHTJUSTIFY));
}

TEST_F(MainFrameTest, LogoItemMeasuresAsTheLogoAndDrawsItUnscaledTwoPixelsBelowTheItemTop)
{
    MEASUREITEMSTRUCT measure = {};
    measure.CtlType = ODT_MENU;
    measure.itemID = ID_LOGO_ITEM;
    frame->SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    // 201 by 18 is the logo's size, which the draw rectangle below repeats: 231 - 30 and 23 - 5.
    EXPECT_EQ(201u, measure.itemWidth);
    EXPECT_EQ(18u, measure.itemHeight);

    // The magenta fill marks every pixel the drawing leaves alone.
    harness::MemoryCanvas canvas(260, 40, RGB(255, 0, 255));
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_MENU;
    draw.itemID = ID_LOGO_ITEM;
    draw.hDC = canvas.dc().m_hDC;
    draw.rcItem = {30, 5, 231, 23};
    frame->SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));

    // The logo's own pixels, read from the same bitmap.
    CBitmap logo;
    ASSERT_TRUE(logo.LoadBitmap(IDB_LOGO));
    CDC logoDC;
    ASSERT_TRUE(logoDC.CreateCompatibleDC(&canvas.dc()));
    CBitmap* pOld = logoDC.SelectObject(&logo);
    // Logo pixel (x, y) must land at canvas (30 + x, 7 + y): 7 is the item top 5 plus 2; (200, 17)
    // is the logo's last pixel.
    for (CPoint p : {CPoint(0, 0), CPoint(100, 9), CPoint(200, 17)})
        EXPECT_EQ(::GetPixel(logoDC.m_hDC, p.x, p.y), canvas.Pixel(30 + p.x, 7 + p.y)) << p.x << "," << p.y;
    // The old bitmap goes back before logoDC and logo are destroyed.
    logoDC.SelectObject(pOld);
    // Nothing above the logo's top nor right of its width.
    EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(40, 6));
    EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(231, 10));
}

TEST_F(MainFrameTest, WorkbookOnMaximisesTheActiveChildAndOffLeavesItAsItIs)
{
    // Starting from off makes the first command switch workbook mode on.
    frame->SetWorkbookMode(FALSE);
    ASSERT_NE(nullptr, OpenDocument());
    BOOL bMaximized = FALSE;
    CMDIChildWnd* child = frame->MDIGetActive(&bMaximized);
    ASSERT_NE(nullptr, child);
    // Opening may have left the child maximised; restoring it makes the maximise step observable.
    child->MDIRestore();
    harness::PumpUntilIdle();
    frame->MDIGetActive(&bMaximized);
    ASSERT_FALSE(bMaximized);

    Command(ID_VIEW_WORKBOOK);
    EXPECT_TRUE(frame->IsWorkbookMode());
    frame->MDIGetActive(&bMaximized);
    EXPECT_TRUE(bMaximized);

    // Restored again so that switching off can be seen to leave the child as it is.
    child->MDIRestore();
    harness::PumpUntilIdle();
    Command(ID_VIEW_WORKBOOK);
    EXPECT_FALSE(frame->IsWorkbookMode());
    frame->MDIGetActive(&bMaximized);
    EXPECT_FALSE(bMaximized);
}

TEST_F(MainFrameTest, WorkbookOnWithoutADocumentMaximisesNothing)
{
    frame->SetWorkbookMode(FALSE);
    // With no document the mode still flips, and there is no child to maximise.
    Command(ID_VIEW_WORKBOOK);
    EXPECT_TRUE(frame->IsWorkbookMode());
    EXPECT_EQ(nullptr, frame->MDIGetActive());
}

TEST_F(MainFrameTest, ClosingADocumentUpdatesTheViewsOfTheDocumentThatIsActiveThen)
{
    CCorvaneDoc* first = OpenDocument();
    CCorvaneDoc* second = OpenDocument();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    CCountingView* firstView = ViewOf(first);
    const int before = firstView->m_nUpdates;
    // Reset after both opens so only messages caused by the close are counted.
    frame->m_nDocUpdated = 0;

    second->OnCloseDocument();  // destroys the second; its destructor posts the closing message
    harness::PumpUntilIdle();

    // Once the second is closed the first is active again, and only its views get the single
    // update.
    EXPECT_EQ(first, frame->MDIGetActive()->GetActiveDocument());
    EXPECT_EQ(before + 1, firstView->m_nUpdates);
    EXPECT_EQ(1, frame->m_nDocUpdated) << "the active document's views were updated and said so";
}

TEST_F(MainFrameTest, ClosingTheLastDocumentFindsNoActiveChildAndDoesNothing)
{
    CCorvaneDoc* doc = OpenDocument();
    ASSERT_NE(nullptr, doc);
    frame->m_nDocUpdated = 0;
    // Closing the only document leaves no active child, so nothing is updated and no message
    // reaches the frame.
    doc->OnCloseDocument();
    harness::PumpUntilIdle();
    EXPECT_EQ(nullptr, frame->MDIGetActive());
    EXPECT_EQ(0, frame->m_nDocUpdated);
}

TEST_F(MainFrameTest, NotifyViewsUpdatesEveryViewAndTellsTheMainFrame)
{
    CCorvaneDoc* doc = OpenDocument();
    ASSERT_NE(nullptr, doc);
    CCountingView* view = ViewOf(doc);
    const int before = view->m_nUpdates;
    frame->m_nDocUpdated = 0;
    doc->NotifyViews();
    // The view's count is read before pumping and the frame's only after it.
    EXPECT_EQ(before + 1, view->m_nUpdates);
    harness::PumpUntilIdle();
    EXPECT_EQ(1, frame->m_nDocUpdated);
}

// ---- the active document's own commands, reached through the frame's command routing ----

TEST_F(MainFrameTest, UnitCommandsSwitchTheActiveDocumentAndCheckTheUnitsInForce)
{
    CCorvaneDoc* doc = OpenDocument();
    ASSERT_NE(nullptr, doc);
    CCountingView* view = ViewOf(doc);
    const int before = view->m_nUpdates;

    // The command goes to the frame and reaches the active document through command routing; unit
    // system 1 is metric, 0 is US.
    Command(ID_UNITS_METRIC);
    EXPECT_EQ(1, doc->GetUnitSystem());
    EXPECT_EQ(before + 1, view->m_nUpdates);
    EXPECT_EQ(1, Probe(ID_UNITS_METRIC).m_nCheck);
    EXPECT_EQ(0, Probe(ID_UNITS_US).m_nCheck);

    Command(ID_UNITS_US);
    EXPECT_EQ(0, doc->GetUnitSystem());
    EXPECT_EQ(0, Probe(ID_UNITS_METRIC).m_nCheck);
    EXPECT_EQ(1, Probe(ID_UNITS_US).m_nCheck);
}

TEST_F(MainFrameTest, ClearComponentsEmptiesTheDocumentKeepsItsUnitsAndClearsItsModifiedFlag)
{
    CCorvaneDoc* doc = OpenDocument();
    ASSERT_NE(nullptr, doc);
    // Metric units are set first so the test can show that clearing keeps them.
    doc->SetUnits(1);
    doc->m_Vehicle.m_Weight.SetValue(900.0f);  // kg, in the metric display
    ASSERT_TRUE(doc->m_Vehicle.m_Weight.IsValid());
    doc->SetModifiedFlag(TRUE);

    Command(ID_CLEAR_COMPONENTS);
    EXPECT_FALSE(doc->m_Vehicle.m_Weight.IsValid());
    EXPECT_EQ(1, doc->GetUnitSystem());
    // Clearing also resets the modified flag that was set above.
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(MainFrameTest, RunOfADocumentThatCannotRunShowsItsErrorAndKeepsTheModifiedFlag)
{
    CCorvaneDoc* doc = OpenDocument();
    ASSERT_NE(nullptr, doc);
    ASSERT_FALSE(doc->IsModified());
    MessageBoxRecorder boxes;
    // Both commands must fail the same way and leave the document unmodified.
    for (UINT command : {ID_SIM_RUN, ID_RUN_SIM_BUTTON}) {
        Command(command);
        EXPECT_FALSE(doc->IsModified()) << command;
    }
    // Exactly one box per command, and both show the same text.
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ(boxes.Boxes()[0].text, boxes.Boxes()[1].text);
}
