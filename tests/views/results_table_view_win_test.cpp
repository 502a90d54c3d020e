// The results table view in a document's child frame of the main frame: its registration in the
// document, the layout from its font, what it paints in either colour scheme, and its printing in
// two parts.
#include "AppColors.h"
#include "Colours.h"
#include "CorvaneDoc.h"
#include "ResultsTableLayout.h"
#include "ResultsTableView_win.h"
#include "app/MainFrameDocuments.h"
#include "tabs/VXTabWnd.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const COLORREF kCream = RGB(255, 255, 153);

// Each test gets a fresh main frame whose document template makes CResultsTableView views, with
// high colour and scheme 0 forced. TearDown puts back the colour state saved here, so a test that
// switches schemes does not carry its colours into the next test.
class ResultsViewTest : public ::testing::Test {
protected:
    std::unique_ptr<MainFrameDocuments<>> docs;
    CMainFrame* frame = nullptr;
    // Scheme and high-colour flag as they were before SetUp; TearDown restores them.
    int oldScheme = 0;
    bool oldHigh = false;

    void SetUp() override
    {
        oldScheme = CAppColors::GetScheme();
        oldHigh = CAppColors::IsHighColor();
        // Pixel expectations assume high colour and scheme 0 at the start of every test, whatever
        // an earlier test left behind.
        CAppColors::SetHighColor();
        CAppColors::SetScheme(0);
        docs = std::make_unique<MainFrameDocuments<>>(RUNTIME_CLASS(CResultsTableView), 900, 700);
        frame = docs->GetFrame();
        // An ASSERT failing in SetUp ends this test before its body runs.
        ASSERT_NE(nullptr, frame);
    }

    void TearDown() override
    {
        // The documents and frame are destroyed first. Then the saved colour state is restored,
        // with ForceLowColor chosen when high colour was off before.
        docs.reset();
        if (oldHigh)
            CAppColors::SetHighColor();
        else
            CAppColors::ForceLowColor();
        CAppColors::SetScheme(oldScheme);
    }

    CCorvaneDoc* OpenDocument()
    {
        return docs->OpenDocument();
    }

    static CResultsTableView* ViewOf(CDocument* pDoc)
    {
        // The first CResultsTableView attached to the document, or whatever FirstView yields when
        // there is none.
        return MainFrameDocuments<>::FirstView<CResultsTableView>(pDoc);
    }

    // Shows the view's frame maximised and pumps messages so the resize settles. It then forces a
    // synchronous erase and repaint and pumps again, so a capture taken afterwards shows the
    // current scheme.
    static void Maximize(CResultsTableView* view)
    {
        view->GetParentFrame()->ShowWindow(SW_SHOWMAXIMIZED);
        harness::PumpUntilIdle();
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        harness::PumpUntilIdle();
    }

    // A body pixel of the performance table's first column in its empty fourth row.
    static CPoint EmptyPerformanceCell(const CResultsTableView* view)
    {
        const CResultsTable& table = view->GetTable(kPerformanceTable);
        // Three pixels inside the table's left edge and half a row below the row's top, which
        // keeps the sampled pixel off the left ruling and off the row lines.
        return CPoint(table.GetLeft() + 3, table.GetRowTop(3) + view->GetRowHeight() / 2);
    }
};

// A printing context on a white page.
struct PrintCanvas {
    // Big enough to hold a table printed at y 10 and the segment table's screen position further
    // down; pixels not drawn stay white.
    harness::MemoryCanvas canvas{700, 1500};
    // m_bPrinting is set for the canvas's lifetime and cleared in the destructor, so drawing code
    // takes its printing path only on this DC.
    PrintCanvas() { canvas.dc().m_bPrinting = TRUE; }
    ~PrintCanvas() { canvas.dc().m_bPrinting = FALSE; }
    COLORREF At(int x, int y) const { return canvas.Pixel(x, y); }
    CDC* dc() { return &canvas.dc(); }
};

}  // namespace

TEST_F(ResultsViewTest, TheFirstViewRegistersInItsDocumentAndLaysOutFromItsFont)
{
    CCorvaneDoc* doc = OpenDocument();
    ASSERT_NE(nullptr, doc);
    CResultsTableView* view = ViewOf(doc);
    ASSERT_NE(nullptr, view);
    // Opening the document registers the first view in m_pResultsView.
    EXPECT_EQ(view, doc->m_pResultsView);

    const int rowHeight = view->GetRowHeight();
    const int charWidth = view->GetCharWidth();
    ASSERT_GT(rowHeight, 0);
    ASSERT_GT(charWidth, 0);
    // Scroll size is 80 character widths plus 120 pixels across and 90 rows down. With charWidth 8
    // and rowHeight 16 this is 760 x 1440.
    EXPECT_EQ(CSize(80 * charWidth + 120, 90 * rowHeight), view->GetTotalSize());

    CResultsTable expected[kResultsTableCount];
    // Running LayoutResultsTables on its own with the view's metrics gives the tops the view's
    // tables must have.
    LayoutResultsTables(expected, rowHeight, charWidth);
    for (int i = 0; i < kResultsTableCount; ++i) {
        EXPECT_EQ(expected[i].GetTop(), view->GetTable(i).GetTop()) << i;
        EXPECT_EQ(80 * charWidth, view->GetTable(i).GetWidth()) << i;
    }
}

TEST_F(ResultsViewTest, ASecondViewLeavesTheRegistrationAndAClosedViewIsForgotten)
{
    CCorvaneDoc* doc = OpenDocument();
    CResultsTableView* first = ViewOf(doc);
    // A second frame and view on the same document.
    CFrameWnd* second = docs->GetTemplate()->CreateNewFrame(doc, nullptr);
    ASSERT_NE(nullptr, second);
    docs->GetTemplate()->InitialUpdateFrame(second, doc);
    harness::PumpUntilIdle();
    // The second view does not take over the registration.
    EXPECT_EQ(first, doc->m_pResultsView);

    // Destroying the first view's frame clears m_pResultsView to null; the surviving second view
    // is not registered in its place.
    first->GetParentFrame()->DestroyWindow();
    harness::PumpUntilIdle();
    EXPECT_EQ(nullptr, doc->m_pResultsView) << "the document must not point at a destroyed view";
}

TEST_F(ResultsViewTest, PaintsTheBackgroundAndTablesInTheSchemesColours)
{
    CCorvaneDoc* doc = OpenDocument();
    CResultsTableView* view = ViewOf(doc);
    Maximize(view);
    const CPoint cell = EmptyPerformanceCell(view);
    const CResultsTable& table = view->GetTable(kPerformanceTable);

    auto painted = harness::CaptureWindow(view->m_hWnd);
    // Scheme colour 25 shows where the background was erased, outside any table.
    EXPECT_EQ(CAppColors::GetColor(25), painted->Pixel(2, 2)) << "the erased background";
    // The pixel near the table's top-right corner and the empty cell both show scheme colour 26,
    // so in scheme 0 the body has no column fills of its own.
    EXPECT_EQ(CAppColors::GetColor(26), painted->Pixel(table.GetLeft() + table.GetWidth() - 3, table.GetTop() + 2));
    EXPECT_EQ(CAppColors::GetColor(26), painted->Pixel(cell.x, cell.y)) << "scheme 0 fills no columns";

    // After a scheme change the view must be repainted before capturing; otherwise the old
    // scheme's pixels would still be there.
    CAppColors::SetScheme(1);
    Maximize(view);
    painted = harness::CaptureWindow(view->m_hWnd);
    // Stores an image of the window; nothing is asserted on it.
    harness::SaveScreenshot(view->m_hWnd, "results_table_view");
    EXPECT_EQ(CAppColors::GetColor(25), painted->Pixel(2, 2));
    EXPECT_EQ(kCream, painted->Pixel(cell.x, cell.y));
    // Same row as the cream cell, three pixels into column 1: the second column's fill.
    EXPECT_EQ(RGB(51, 51, 153), painted->Pixel(view->GetTable(kPerformanceTable).GetColumnLeft(1) + 3, cell.y));
}

TEST_F(ResultsViewTest, PrintingPartOneDrawsOnlyTheSegmentTableAtTheTopOfThePage)
{
    CCorvaneDoc* doc = OpenDocument();
    CResultsTableView* view = ViewOf(doc);
    // The colourful scheme is chosen so the greyscale check below shows that printing drops
    // colours.
    CAppColors::SetScheme(1);
    const CResultsTable& performance = view->GetTable(kPerformanceTable);
    const CResultsTable& segments = view->GetTable(kSegmentTable);
    const int segmentTop = segments.GetTop();
    // A printed part puts its table at y 10, so the table's bottom ruling lies at 10 plus its
    // height.
    const int performanceBottom = 10 + performance.GetHeight();
    const int segmentBottom = 10 + segments.GetHeight();

    PrintCanvas part0;
    view->PrintPart(part0.dc(), 0);
    EXPECT_EQ(kBlack, part0.At(20, 10)) << "the performance title bar";
    EXPECT_EQ(kBlack, part0.At(20, performanceBottom)) << "the performance table's bottom ruling";
    // Where the segment table would end on screen, part 0 leaves the page white.
    EXPECT_EQ(kWhite, part0.At(20, segmentTop + segments.GetHeight())) << "no segment table below";

    PrintCanvas part1;
    view->PrintPart(part1.dc(), 1);
    EXPECT_EQ(kBlack, part1.At(20, 10)) << "the segment title bar at the top";
    EXPECT_EQ(kBlack, part1.At(20, segmentBottom));
    // Part 1 draws the segment table alone at y 10, so the spot where the performance table's
    // bottom ruling would be stays white.
    EXPECT_EQ(kWhite, part1.At(20, performanceBottom)) << "the first three tables are not printed";
    // After PrintPart, the segment table's top is the same as the screen top read before printing.
    EXPECT_EQ(segmentTop, view->GetTable(kSegmentTable).GetTop()) << "its place on screen is kept";

    // Neither part has colours, even in the colourful scheme.
    for (PrintCanvas* page : {&part0, &part1})
        for (int y = 0; y < 1500; y += 3)
            for (int x = 0; x < 700; x += 3) {
                const COLORREF c = page->At(x, y);
                // Every third pixel must have equal red, green and blue values, so only black,
                // white and greys appear on either page.
                ASSERT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c)) << x << "," << y;
            }
}

TEST_F(ResultsViewTest, ItsOwnPrintJobPutsTheTwoPartsOnTwoPages)
{
    CCorvaneDoc* doc = OpenDocument();
    CResultsTableView* view = ViewOf(doc);
    const int performanceBottom = 10 + view->GetTable(kPerformanceTable).GetHeight();
    const int segmentBottom = 10 + view->GetTable(kSegmentTable).GetHeight();

    CPrintInfo info;
    // A high maximum lets the test see the page count that OnPreparePrinting sets.
    info.SetMaxPage(0xFFFF);
    info.m_bDirect = TRUE;
    info.m_pPD->m_pd.hDC = ::CreateCompatibleDC(NULL);  // a chosen printer: no dialog
    ASSERT_TRUE(view->OnPreparePrinting(&info));
    // OnPreparePrinting sets the page count to 2, one page for each part.
    EXPECT_EQ(2u, info.GetMaxPage());

    PrintCanvas page1, page2;
    // Page 2 is printed before page 1, which shows that m_nCurPage alone selects the part,
    // whatever the call order.
    info.m_nCurPage = 2;
    view->OnPrint(page2.dc(), &info);
    info.m_nCurPage = 1;
    view->OnPrint(page1.dc(), &info);
    EXPECT_EQ(kBlack, page1.At(20, performanceBottom));
    EXPECT_EQ(kWhite, page2.At(20, performanceBottom));
    EXPECT_EQ(kBlack, page2.At(20, segmentBottom));
}

TEST_F(ResultsViewTest, ShowsTheDocumentsCurrentResultsAtEachDrawing)
{
    CCorvaneDoc* doc = OpenDocument();
    CResultsTableView* view = ViewOf(doc);
    PrintCanvas before;
    view->PrintPart(before.dc(), 0);
    // The results change between two draws. The second draw must show the new values, so the view
    // reads the document each time it draws.
    doc->m_Results.LapSummary.lapTime = 754.25f;
    doc->m_Results.LapSummary.topSpeed = 300.0f;
    PrintCanvas after;
    view->PrintPart(after.dc(), 0);
    // Rows 1 and 5 of the second column changed; a heading and an untouched row did not.
    const CResultsTable& table = view->GetTable(kPerformanceTable);
    // Counts pixels that changed in one cell: the row's full height, from the column's text left
    // across 19 character widths.
    auto differs = [&](int row, int col) {
        int n = 0;
        const int top = table.GetRowTop(row), left = table.GetColumnTextLeft(col);
        for (int y = top; y < top + view->GetRowHeight(); ++y)
            for (int x = left; x < left + 19 * view->GetCharWidth(); ++x)
                n += before.At(x, y) != after.At(x, y);
        return n;
    };
    EXPECT_GT(differs(1, 1), 0);
    EXPECT_GT(differs(5, 1), 0);
    EXPECT_EQ(0, differs(1, 0));
    EXPECT_EQ(0, differs(3, 1));
}

TEST_F(ResultsViewTest, InATabWindowItScrollsWithTheTabWindowsSharedBars)
{
    CCorvaneDoc* doc = OpenDocument();
    CResultsTableView* plain = ViewOf(doc);
    // A null bar from GetScrollBarCtrl means the view scrolls with its own window's bars.
    EXPECT_EQ(nullptr, plain->GetScrollBarCtrl(SB_VERT)) << "outside a tab window: its own bars";

    VXTabWnd tabs;
    // The frame object is allocated with new; MFC frames delete themselves once their window is
    // destroyed, which happens at the end of this test.
    CFrameWnd* host = new CFrameWnd;
    ASSERT_TRUE(host->Create(NULL, "Tabs", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    ASSERT_TRUE(tabs.Create(host, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST));
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = RUNTIME_CLASS(CResultsTableView);
    ASSERT_NE(nullptr, tabs.AddTab(RUNTIME_CLASS(CResultsTableView), "Table", &context));
    // Scroll style for tab 0 is set before activation, so the tab window supplies shared bars to
    // that tab's view.
    tabs.SetScrollStyle(0, WS_HSCROLL | WS_VSCROLL);
    tabs.ActivateTab(0);
    CWnd* active = nullptr;
    ASSERT_TRUE(tabs.GetActiveTab(active));
    // The active tab's window is the CResultsTableView that AddTab created.
    CResultsTableView* tabbed = static_cast<CResultsTableView*>(active);
    harness::PumpUntilIdle();

    CScrollBar* shared = tabs.GetScrollBarCtrl(SB_VERT, NULL);
    ASSERT_NE(nullptr, shared);
    // Inside the tab window, the view returns the tab window's shared bars for both directions
    // rather than its own.
    EXPECT_EQ(shared, tabbed->GetScrollBarCtrl(SB_VERT));
    EXPECT_EQ(tabs.GetScrollBarCtrl(SB_HORZ, NULL), tabbed->GetScrollBarCtrl(SB_HORZ));
    host->DestroyWindow();
    harness::PumpUntilIdle();
}

TEST_F(ResultsViewTest, ItsOwnPrintJobScalesScreenPixelsToThePagesResolution)
{
    CCorvaneDoc* doc = OpenDocument();
    CResultsTableView* view = ViewOf(doc);
    CPrintInfo info;
    PrintCanvas page;
    // Given a CPrintInfo and a printing DC, OnPrepareDC switches to MM_ANISOTROPIC.
    view->OnPrepareDC(page.dc(), &info);
    EXPECT_EQ(MM_ANISOTROPIC, page.dc()->GetMapMode());
    CClientDC screen(nullptr);
    CPoint inch(screen.GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSY));
    page.dc()->LPtoDP(&inch, 1);
    // One screen inch in logical units maps to one inch of page pixels. A layout made in screen
    // pixels therefore prints at the same physical size.
    EXPECT_EQ(CPoint(page.dc()->GetDeviceCaps(LOGPIXELSX), page.dc()->GetDeviceCaps(LOGPIXELSY)), inch)
        << "a screen inch is a page inch";

    CClientDC onScreen(view);
    view->OnPrepareDC(&onScreen, nullptr);
    // Without a CPrintInfo, a screen DC keeps MM_TEXT, so on screen one logical unit is one pixel.
    EXPECT_EQ(MM_TEXT, onScreen.GetMapMode());
}
