// The program as a user meets it: started as Corvane.exe starts, then driven through its commands.
// ProgramStart sees the program as it started: it runs alone, in a start of the program of its own (see
// CMakeLists.txt). The Program tests run in this order and share the one program with the other suites;
// each leaves no document but the start-up one behind it unless it says otherwise.
#include "ProgramDriver.h"

#include "app/MetafileText.h"

#include "AppMessages.h"
#include "Chart2dView_win.h"
#include "ChartViewData.h"
#include "TrackView_win.h"
#include "DocumentRun.h"
#include "MainFrameIds.h"
#include "ResultsTableText.h"
#include "ResultsTableView_win.h"
#include "SheetPrint.h"
#include "SpecSheet.h"
#include "SpecsFormView_win.h"
#include "classlib/win/DocTemplate.h"
#include "docking/VXControlBarRes.h"
#include "docking/VXDockBarRes.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>

using namespace program;

namespace {

// Reads what the sheet's editor at that index shows; the fixture test compares it with SpecText of
// the same parameter, so both sides go through a CString into a std::string.
std::string EditorText(CCorvaneSpecsFormView* sheet, int index)
{
    CString text;
    sheet->Editor(index).GetText(text);
    return static_cast<LPCSTR>(text);
}

// The parameter's value formatted with its units; an editor that is up to date shows exactly this
// text.
std::string SpecText(const CSimSpec& param)
{
    CString text;
    param.FormatValueWithUnits(text);
    return static_cast<LPCSTR>(text);
}

// GetTabInfo fills all four outputs at once; only the label is kept here, and TabWindow below
// keeps only the window.
std::string TabLabel(VXTabWndBase* tabs, int index)
{
    CString label;
    BOOL selected = FALSE;
    CWnd* pWnd = nullptr;
    DWORD extra = 0;
    tabs->GetTabInfo(index, label, selected, pWnd, extra);
    return static_cast<LPCSTR>(label);
}

CWnd* TabWindow(VXTabWndBase* tabs, int index)
{
    CString label;
    BOOL selected = FALSE;
    CWnd* pWnd = nullptr;
    DWORD extra = 0;
    tabs->GetTabInfo(index, label, selected, pWnd, extra);
    return pWnd;
}

// Holds Ctrl down in this thread's keyboard state while it lives.
class CtrlKeyDown {
public:
    // Copies the thread's whole key state, marks Ctrl as down with the high bit and installs the
    // copy, so key handling in this thread that reads the state sees Ctrl held while a posted key
    // is pumped.
    CtrlKeyDown()
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        ::memcpy(state, m_saved, sizeof state);
        state[VK_CONTROL] = 0x80;
        ::SetKeyboardState(state);
    }
    // Restores the saved state, so Ctrl does not stay down for later tests; the object must
    // outlive the pumping of the key it serves.
    ~CtrlKeyDown() { ::SetKeyboardState(m_saved); }

private:
    // All 256 key states as they were before construction.
    BYTE m_saved[256];
};

}  // namespace

// Checks the program's state at start-up, so it must be the first test of its run; any earlier
// test could open, close or move windows.
TEST(ProgramStart, StartsWithOneNewDocumentMaximisedInItsChildFrame)
{
    ASSERT_TRUE(IsFirstTestOfTheRun()) << "run alone: --gtest_filter=ProgramStart.*";
    ASSERT_NE(nullptr, MainFrame());
    ASSERT_EQ(1, DocumentCount());
    CChildFrame* child = ActiveChild();
    ASSERT_NE(nullptr, child);
    EXPECT_TRUE(child->IsZoomed());
    CCorvaneDoc* doc = ActiveDocument();
    ASSERT_NE(nullptr, doc);
    EXPECT_EQ(doc, Document(0));
    EXPECT_EQ(doc, CCorvaneDoc::GetActiveDocument());
    EXPECT_FALSE(doc->m_TrackType.IsValid()) << "a new document is empty";
    // The frame names itself; the maximised sheet's title follows in brackets, once.
    CString caption;
    MainFrame()->GetWindowText(caption);
    // Maximised, the frame's caption carries the document title in brackets; restored, it carries
    // it bare.
    EXPECT_STREQ("Quillane - [" + doc->GetTitle() + "]", caption);
    child->MDIRestore();
    MainFrame()->GetWindowText(caption);
    EXPECT_STREQ("Quillane - " + doc->GetTitle(), caption);
    // Maximising again matters: the later tests expect the active sheet to be zoomed.
    child->MDIMaximize();
    MainFrame()->GetWindowText(caption);
    EXPECT_STREQ("Quillane - [" + doc->GetTitle() + "]", caption);

    VXTabWndBase* left = child->GetLeftTabs();
    VXTabWndBase* right = child->GetRightTabs();
    ASSERT_NE(nullptr, left);
    ASSERT_NE(nullptr, right);
    // Left has Vehicle, Graph and Table; right has Graph and Table, asserted first so the label
    // lookups below stay in range.
    ASSERT_EQ(3, left->GetTabCount());
    ASSERT_EQ(2, right->GetTabCount());
    EXPECT_EQ("Vehicle", TabLabel(left, 0));
    EXPECT_EQ("Graph", TabLabel(left, 1));
    EXPECT_EQ("Table", TabLabel(left, 2));
    EXPECT_EQ("Graph", TabLabel(right, 0));
    EXPECT_EQ("Table", TabLabel(right, 1));

    // The sheet on the left, the chart above the track view on the right.
    EXPECT_EQ(static_cast<CWnd*>(doc->m_pSpecsView), child->GetLeftActiveTab());
    // The right pane's first tab holds the splitter itself, not a view; the chart and track view
    // are its two rows.
    EXPECT_EQ(static_cast<CWnd*>(&child->GetRightSplitter()), child->GetRightActiveTab());
    EXPECT_TRUE(doc->m_pSpecsView->IsWindowVisible());
    EXPECT_TRUE(TabWindow(left, 2)->IsKindOf(RUNTIME_CLASS(CResultsTableView)));
    EXPECT_TRUE(TabWindow(right, 1)->IsKindOf(RUNTIME_CLASS(CResultsTableView)));
    // Both tabs hold a results table, but the document's pointer names the left one.
    EXPECT_EQ(TabWindow(left, 2), static_cast<CWnd*>(doc->m_pResultsView)) << "the left table registers first";
    // The left chart registers first, the right one second, the track view under it.
    EXPECT_EQ(TabWindow(left, 1), static_cast<CWnd*>(doc->m_pChartView1));
    EXPECT_EQ(child->GetRightSplitter().GetPane(0, 0), static_cast<CWnd*>(doc->m_pChartView2));
    EXPECT_EQ(child->GetRightSplitter().GetPane(1, 0), static_cast<CWnd*>(doc->m_pTrackView));
}

// Runs on the start-up document that ProgramStart left maximised.
TEST(Program, PanesKeepTheirLayoutScrollBarsAndShownViews)
{
    CChildFrame* child = ActiveChild();
    ASSERT_NE(nullptr, child);
    CSplitterPaneTabWnd* left = child->GetLeftTabs();
    CSplitterPaneTabWnd* right = child->GetRightTabs();
    int width = 0, minimum = 0;
    // Column 0 of the outer splitter is the left pane; its current width must equal the fixed
    // constant.
    child->GetSplitter().GetColumnInfo(0, width, minimum);
    EXPECT_EQ(CChildFrame::kLeftPaneWidth, width);
    int height = 0;
    child->GetRightSplitter().GetRowInfo(0, height, minimum);
    const int screen = ::GetSystemMetrics(SM_CYSCREEN);
    // The right chart's row height scales with the screen height.
    EXPECT_EQ(CChildFrame::RightChartHeight(screen), height) << "53 % of a screen " << screen << " pixels high";
    // Worked value: 768 pixels at 53 % is 407.04, kept as 407.
    EXPECT_EQ(407, CChildFrame::RightChartHeight(768));

    // The sheet and both tables scroll with the tab window's bars; the charts have none.
    const DWORD both = WS_HSCROLL | WS_VSCROLL;
    EXPECT_EQ(both, left->GetScrollStyle(0));
    EXPECT_EQ(0u, left->GetScrollStyle(1));
    EXPECT_EQ(both, left->GetScrollStyle(2));
    EXPECT_EQ(0u, right->GetScrollStyle(0));
    EXPECT_EQ(both, right->GetScrollStyle(1));
    // Passes only when kPaneStyle sets no bit outside the 0x300012 mask, which includes both
    // scroll-bar bits.
    EXPECT_EQ(CSplitterPaneTabWnd::kPaneStyle, CSplitterPaneTabWnd::kPaneStyle & 0x300012u);

    CWnd* leftChart = TabWindow(left, 1);
    CWnd* rightChart = child->GetRightSplitter().GetPane(0, 0);
    CWnd* track = child->GetRightSplitter().GetPane(1, 0);
    EXPECT_FALSE(child->IsViewShown(leftChart)) << "behind the Vehicle tab";
    EXPECT_TRUE(child->IsViewShown(rightChart));
    EXPECT_TRUE(child->IsViewShown(track));
    // The right Table tab covers the whole splitter, so the chart and the track view both count as
    // hidden; pumping lets the tab switch finish first.
    right->ActivateTab(1);
    harness::PumpUntilIdle();
    EXPECT_FALSE(child->IsViewShown(rightChart)) << "behind the right Table tab";
    EXPECT_FALSE(child->IsViewShown(track));
    left->ActivateTab(1);
    harness::PumpUntilIdle();
    EXPECT_TRUE(child->IsViewShown(leftChart));
    // Both panes go back to their first tabs, so later tests start from the layout checked above.
    left->ActivateTab(0);
    right->ActivateTab(0);
    harness::PumpUntilIdle();

    // The wheel that reaches a splitter is taken there and scrolls nothing.
    for (CSplitterWnd* splitter :
         {static_cast<CSplitterWnd*>(&child->GetSplitter()), static_cast<CSplitterWnd*>(&child->GetRightSplitter())})
        EXPECT_EQ(TRUE, splitter->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0));
}

// The start-up document stays open, so the fixture makes two documents.
TEST(Program, OpensAFixtureThroughTheOpenDialogAndShowsItsValuesOnTheSheet)
{
    CCorvaneDoc* doc = OpenThroughDialog(FixturePath("champcar_indianapolis.cvn"));
    ASSERT_NE(nullptr, doc);
    EXPECT_EQ(2, DocumentCount());
    CChildFrame* child = FrameOf(doc);
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(child, ActiveChild());
    EXPECT_TRUE(child->IsZoomed()) << "in the workbook look a document opens maximised";
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->m_TrackType.IsValid());
    CCorvaneSpecsFormView* sheet = doc->m_pSpecsView;
    ASSERT_NE(nullptr, sheet);
    // A sample of editors across the sheet; each must show its parameter's formatted value.
    for (int index : {0, 4, 5, 21, 32})
        EXPECT_EQ(SpecText(g_SheetEditors[index].parameter(*doc)), EditorText(sheet, index)) << "value " << index;
    EXPECT_EQ(std::string::npos, EditorText(sheet, 0).find("***"));
    // The last section is left out of this check; every section before it must show the valid
    // icon.
    for (int section = 0; section < kSheetSectionCount - 1; ++section)
        EXPECT_EQ(CCorvaneSpecsFormView::ValidIcon(), sheet->SectionIcon(section)) << "section " << section;

    // Two documents, two sheets in the workbook, each its own id; the earlier stays open.
    EXPECT_NE(Document(0)->GetDocumentId(), doc->GetDocumentId());
    // An id counts as open only together with the document that owns it: Document(0) paired with
    // the new document's id is refused.
    EXPECT_TRUE(CCorvaneDoc::IsOpenDocumentId(Document(0), Document(0)->GetDocumentId()));
    EXPECT_FALSE(CCorvaneDoc::IsOpenDocumentId(Document(0), doc->GetDocumentId()));
}

// Works on the document the previous test opened; run alone, the first assert stops it.
TEST(Program, RunShowsTheHeadlessLapTimeInTheResultsTables)
{
    CCorvaneDoc* doc = ActiveDocument();
    ASSERT_NE(nullptr, doc);
    ASSERT_TRUE(doc->m_TrackType.IsValid()) << "needs the document the previous test opened";

    // The same file run without windows, as bench/docrun runs it.
    std::unique_ptr<CCorvaneDoc> headless(new CCorvaneDoc);
    // Filled by the headless calls with a failure code, which the asserts print.
    ErrorCode code = 0;
    ASSERT_TRUE(OpenDocumentHeadless(*headless, FixturePath("champcar_indianapolis.cvn").c_str(), &code)) << code;
    int status = 0;
    ASSERT_TRUE(RunDocumentHeadless(*headless, &code, &status)) << "code " << code;
    // The headless lap time is the reference for the windowed run of the same file.
    const float headlessLap = headless->m_Results.LapSummary.lapTime;
    ASSERT_GT(headlessLap, 0.0f);

    // Runs the simulation through the menu command; WaitForRunSamples returns an empty string once
    // samples exist, otherwise a message saying why none came.
    PostCommand(ID_SIM_RUN);
    const std::string noSamples = WaitForRunSamples(doc);
    ASSERT_TRUE(noSamples.empty()) << noSamples;
    EXPECT_GT(doc->m_Results.RunTime, 0u) << "the progress dialog ran the laps to the end and timed them";
    EXPECT_TRUE(doc->IsModified());

    // Exact float equality: the windowed and headless runs must compute the same lap.
    EXPECT_EQ(headlessLap, doc->m_Results.LapSummary.lapTime);
    // Row 1 of the first results table holds the elapsed-time label in column 0 and the formatted
    // lap time in column 1.
    const CTableText table = MakeResultsTableText(*doc, 0);
    EXPECT_EQ("Elapsed Time", std::string(table.GetText(1, 0)));
    EXPECT_EQ(std::string(FormatTableTime(headlessLap)), std::string(table.GetText(1, 1)));

    // The Table tab shows that document's results table.
    CChildFrame* child = ActiveChild();
    // Tab 2 is the left Table; its view must be bound to the active document.
    child->GetLeftTabs()->ActivateTab(2);
    harness::PumpUntilIdle();
    CResultsTableView* view = dynamic_cast<CResultsTableView*>(child->GetLeftActiveTab());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(doc, view->GetCorvaneDoc());
    EXPECT_TRUE(view->IsWindowVisible());
    harness::SaveScreenshot(MainFrame()->m_hWnd, "program_table_after_run");
    // Back to the Vehicle tab, so later tests find the sheet showing.
    child->GetLeftTabs()->ActivateTab(0);
    harness::PumpUntilIdle();
    harness::SaveScreenshot(MainFrame()->m_hWnd, "program_vehicle_tab");
}

// Needs the samples of the previous test's run, or the tables and chart pages have nothing to
// print.
TEST(Program, PrintingADocumentGivesFivePagesWithItsSheetTablesTrackAndChart)
{
    CCorvaneDoc* doc = ActiveDocument();
    ASSERT_NE(nullptr, doc);
    ASSERT_GT(doc->GetSampleCount(), 0) << "needs the run of the previous test";
    // Kept to check that printing puts the track's grid setting back as it found it.
    const BYTE showGrid = doc->m_Track.m_ShowGrid;
    CDC dc;
    // An enhanced metafile records the text drawn into it, which metafile::Texts reads back after
    // the DC is closed and detached.
    dc.Attach(::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr));
    ASSERT_NE(nullptr, dc.m_hDC);
    CPrintInfo info;
    info.SetMaxPage(kSheetPrintedPages);
    ASSERT_TRUE(doc->m_pSpecsView->PrintJob(&dc, &info));
    const std::vector<std::string> texts = metafile::Texts(::CloseEnhMetaFile(dc.Detach()));

    // Each page's footer names its number out of five.
    for (int page = 1; page <= 5; ++page)
        EXPECT_TRUE(metafile::Contains(texts, " Page " + std::to_string(page) + " of 5")) << "page " << page;
    EXPECT_TRUE(metafile::Contains(texts, "Weight:")) << "the sheet";
    EXPECT_TRUE(metafile::Contains(texts, "Elapsed Time")) << "the results tables";
    EXPECT_TRUE(metafile::Contains(texts, std::string(FormatTableTime(doc->m_Results.LapSummary.lapTime))));
    EXPECT_TRUE(metafile::Contains(texts, doc->m_Track.m_TrackName)) << "the track page";
    EXPECT_TRUE(metafile::Contains(texts, "Grid Size:"));
    EXPECT_TRUE(metafile::Contains(texts, "BRAKING")) << "the G-G diagram beside the track";
    // The right chart's Y axis data type picks the series label the last page must show.
    CChartAxis x, y, y2;
    doc->m_pChartView2->GetAxes(&x, &y, &y2);
    EXPECT_TRUE(metafile::Contains(texts, GetSeriesLabel(y.m_DataType, 0))) << "the right chart on the last page";
    EXPECT_EQ(showGrid, doc->m_Track.m_ShowGrid) << "printing leaves the track's own grid setting";
    EXPECT_EQ(0, doc->m_Track.m_ScreenOffsetY);
}

// Saves the document from the previous test and checks that a reopened copy saves the same bytes.
TEST(Program, SaveAsAndReopenGiveTheSameBytes)
{
    CCorvaneDoc* doc = ActiveDocument();
    ASSERT_NE(nullptr, doc);
    const std::string first = TempPath("corvane_program_first.cvn");
    const std::string second = TempPath("corvane_program_second.cvn");
    ::DeleteFileA(first.c_str());
    ::DeleteFileA(second.c_str());
    ASSERT_TRUE(SaveAsThroughDialog(first));
    EXPECT_FALSE(doc->IsModified());
    const std::string saved = ReadBytes(first);
    ASSERT_FALSE(saved.empty());
    // The saved file must begin with the text "4.10" at offset 0.
    EXPECT_EQ(0u, saved.find("4.10"));

    // Closed and opened again: a document of its own, which saves the same bytes.
    const int open = DocumentCount();
    // Closing after a save must not prompt; one fewer document proves it closed.
    PostCommand(ID_FILE_CLOSE);
    ASSERT_EQ(open - 1, DocumentCount()) << "a saved document closes without asking";
    CCorvaneDoc* reopened = OpenThroughDialog(first);
    ASSERT_NE(nullptr, reopened);
    EXPECT_FALSE(reopened->IsModified());
    // Run samples come back only when the document keeps its run data in the side file.
    if (reopened->m_SaveRunData) {
        EXPECT_GT(reopened->GetSampleCount(), 0) << "the run's results come back from the side file";
    }
    ASSERT_TRUE(SaveAsThroughDialog(second));
    // Byte equality of the two saves shows nothing is lost or changed on a reopen.
    EXPECT_EQ(saved, ReadBytes(second));
    ::DeleteFileA(first.c_str());
    ::DeleteFileA(CCorvaneDoc::GetSideFilePath(first.c_str()));
    // The second file stays for the recent-file list's test below.
}

TEST(Program, CtrlNOpensANewDocumentAndTheWindowMenuListsEverySheet)
{
    const int before = DocumentCount();
    {
        // The scope ends after pumping, so Ctrl is down only while the posted N is handled.
        CtrlKeyDown ctrl;
        // The key's lParam sets a repeat count of 1 in its low word.
        MainFrame()->PostMessage(WM_KEYDOWN, 'N', 0x00310001);
        harness::PumpUntilIdle();
    }
    EXPECT_EQ(before + 1, DocumentCount());
    CCorvaneDoc* doc = ActiveDocument();
    ASSERT_NE(nullptr, doc);
    EXPECT_FALSE(doc->m_TrackType.IsValid());

    // The MDI window list, appended to the Window menu, names every open sheet.
    CWnd* pClient = CWnd::FromHandle(MainFrame()->m_hWndMDIClient);
    int sheets = 0;
    // Counts the MDI client's child frames; one per open document is expected.
    for (CWnd* pChild = pClient->GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT))
        sheets += pChild->IsKindOf(RUNTIME_CLASS(CChildFrame)) ? 1 : 0;
    EXPECT_EQ(DocumentCount(), sheets);
}

namespace {

// Counts the WM_DOC_UPDATED messages that reach the main frame while it lives.
class DocUpdatedCounter {
public:
    // The count is static because the hook procedure gets no object; creating a counter resets it,
    // so only one counter may be alive at a time.
    DocUpdatedCounter()
    {
        s_count = 0;
        m_hHook = ::SetWindowsHookExA(WH_GETMESSAGE, Hook, nullptr, ::GetCurrentThreadId());
    }
    // Unhooks, so later messages are not counted.
    ~DocUpdatedCounter() { ::UnhookWindowsHookEx(m_hHook); }
    int Count() const { return s_count; }

private:
    // Counts a message only when it is removed from the queue, so a message peeked and later
    // removed counts once; negative codes must be passed on untouched.
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (code >= 0 && wParam == PM_REMOVE && msg->message == WM_DOC_UPDATED && msg->hwnd == MainFrame()->m_hWnd)
            ++s_count;
        // Passes every message on, counted or not.
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_hHook;
    static int s_count;
};
int DocUpdatedCounter::s_count = 0;

}  // namespace

// Two fresh documents, so switching between them does not touch the documents earlier tests left
// open.
TEST(Program, ActivatingAnotherSheetTellsTheMainFrameAndAClosedDocumentIsNoLongerOpen)
{
    NewDocumentsScope scope;
    PostCommand(ID_FILE_NEW);
    CCorvaneDoc* first = ActiveDocument();
    CChildFrame* firstFrame = ActiveChild();
    PostCommand(ID_FILE_NEW);
    CCorvaneDoc* second = ActiveDocument();
    ASSERT_NE(first, second);
    {
        DocUpdatedCounter counter;
        // Activating a frame posts its messages; pumping lets them be retrieved, and so counted,
        // before the check.
        MainFrame()->MDIActivate(firstFrame);
        harness::PumpUntilIdle();
        EXPECT_EQ(first, ActiveDocument());
        // Its views were updated (one message) and the frame was told (one more); switching maximised
        // sheets may activate more than once.
        EXPECT_GE(counter.Count(), 2);
    }
    // The id is read while the document is still open, because the pointer is stale after closing.
    const int id = second->GetDocumentId();
    EXPECT_TRUE(CCorvaneDoc::IsOpenDocumentId(second, id));
    CloseDocument(second);
    EXPECT_FALSE(CCorvaneDoc::IsOpenDocument(second)) << "the pointer of a closed document";
    EXPECT_FALSE(CCorvaneDoc::IsOpenDocumentId(second, id));
    EXPECT_FALSE(CCorvaneDoc::IsOpenDocument(nullptr));
}

// Each framework string, cursor and accelerator table must be found in the program's resources.
TEST(Program, TheFrameworkBarResourcesAreInTheProgram)
{
    char text[128] = {};
    for (UINT id :
         {VX_ID_BAR_ALLOWDOCKING, VX_ID_BAR_HIDE, VX_IDS_HIDE_DOCKED, VX_IDS_PREVENT_DOCKING, VX_IDS_HIDE_FLOATING})
        EXPECT_GT(::LoadStringA(AfxGetResourceHandle(), id, text, sizeof text), 0) << "string " << id;
    // LoadStringA above returns a length, so greater than zero means the string exists and is not
    // empty; for these cursors null means not found.
    for (UINT id : {VX_IDC_HSPLITBAR, VX_IDC_VSPLITBAR})
        EXPECT_NE(nullptr, ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id))) << "cursor " << id;
    EXPECT_NE(nullptr, ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_CORVANETYPE)));
}

// Closes every document, including the start-up one, and checks that nothing of them remains.
TEST(Program, ClosingEveryDocumentFreesItsFramesAndViews)
{
    CloseAllDocuments();
    EXPECT_EQ(0, DocumentCount());
    EXPECT_EQ(nullptr, MainFrame()->MDIGetActive());
    EXPECT_EQ(0, CCorvaneSpecsFormView::InstanceCount()) << "every sheet is gone";
    EXPECT_EQ(nullptr, CCorvaneDoc::GetActiveDocument());
    harness::PumpUntilIdle();  // the documents' closing messages

    // The recent-file list's first entry is the file saved last; its command opens it again.
    const std::string second = TempPath("corvane_program_second.cvn");
    // The second file of the save test is the last file saved, so it heads the list.
    CRecentFileList* recent = AfxGetApp()->m_pRecentFileList;
    ASSERT_NE(nullptr, recent);
    // Compared without case, since the recorded path may differ in case from the one built here.
    EXPECT_EQ(0, lstrcmpiA((*recent)[0], second.c_str())) << (LPCSTR)(*recent)[0];
    // Opens the list's first entry, the only document once all are closed.
    PostCommand(ID_FILE_MRU_FILE1);
    ASSERT_EQ(1, DocumentCount());
    EXPECT_EQ(0, lstrcmpiA(Document(0)->GetPathName(), second.c_str()));
    // The file and its side file are no longer needed, so both are deleted.
    CloseAllDocuments();
    ::DeleteFileA(second.c_str());
    ::DeleteFileA(CCorvaneDoc::GetSideFilePath(second.c_str()));

    // A new document leaves one maximised sheet, the state the suite expects each test to leave
    // behind.
    PostCommand(ID_FILE_NEW);
    EXPECT_EQ(1, DocumentCount()) << "File New on an empty workbook";
    EXPECT_TRUE(ActiveChild() && ActiveChild()->IsZoomed());
}
