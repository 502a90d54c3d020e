// Printing in the program, after a run, from every pane a user can click into: Print and Print Preview
// reach the document's print job of five pages; the preview takes the main frame's client under its own
// toolbar and gives it back on Close; every previewed page keeps its paper's aspect and draws nothing past
// its printable area; the chart's legend box holds its texts; the printed chart shows its axis titles in ink
// and no replay cursor; the chart on screen shows again once the preview has closed; and every page is laid
// out from the sheet's own scroll position, whatever the tabs that share its scroll bar were scrolled to.
#include "ProgramDriver.h"

#include "app/MetafileText.h"
#include "Chart2dView_win.h"
#include "MainFrameIds.h"
#include "PaneWindows_win.h"
#include "ResultsTableView_win.h"
#include "SpecsFormView_win.h"
#include "TrackView_win.h"
#include "classlib/win/CommonDialogs.h"
#include "classlib/win/Preview.h"
#include "classlib/win/PrintPage.h"
#include "harness/Harness.h"
#include "ChartValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace program;

namespace {

const char* const kFixture = "crx84_loudon.cvn";
const unsigned kPages = 5;

CCorvaneDoc* g_Doc = nullptr;

// Answers the print dialog of the program's print jobs while it lives.
class PrintDialogAnswer {
public:
    explicit PrintDialogAnswer(std::function<INT_PTR(CPrintDialog*)> answer)
    {
        Current() = std::move(answer);
        m_pfnPrevious = AfxSetPrintDialogSink([](CPrintDialog* pPD) { return Current()(pPD); });
    }
    ~PrintDialogAnswer()
    {
        AfxSetPrintDialogSink(m_pfnPrevious);
        Current() = nullptr;
    }
    PrintDialogAnswer(const PrintDialogAnswer&) = delete;
    PrintDialogAnswer& operator=(const PrintDialogAnswer&) = delete;

private:
    static std::function<INT_PTR(CPrintDialog*)>& Current()
    {
        static std::function<INT_PTR(CPrintDialog*)> answer;
        return answer;
    }
    AFX_PRINTDIALOGSINK m_pfnPrevious;
};

// Shows the pane's tab of the document's frame and clicks into its view, as a user does; the view that is
// then active.
CView* ClickInto(CCorvaneDoc* doc, Pane pane)
{
    CChildFrame* child = FrameOf(doc);
    if (!child)
        return nullptr;
    child->MDIActivate();
    harness::PumpUntilIdle();
    return ActivatePane(pane) ? child->GetActiveView() : nullptr;
}

// The number of pixels of a window that differ from its most common colour.
int InkPixels(HWND hWnd)
{
    auto image = harness::CaptureWindow(hWnd);
    std::map<COLORREF, int> counts;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            ++counts[image->Pixel(x, y)];
    int most = 0;
    for (const auto& c : counts)
        most = std::max(most, c.second);
    return image->width() * image->height() - most;
}

HWND ChartWindowOf(CChart2dView* view)
{
    return harness::FindChild(view->m_hWnd, "Chart2DWnd");
}

// A page played back at `scale` screen pixels per printer pixel of its printable area, inside a white
// border as wide as a quarter of the page: what the page draws, and what it would draw past its area.
struct PlayedPage {
    std::unique_ptr<harness::MemoryCanvas> canvas;
    CRect area;  // the printable area on the canvas
};

PlayedPage PlayPage(HENHMETAFILE page, CSize printable, double scale)
{
    PlayedPage played;
    const int cx = static_cast<int>(printable.cx * scale), cy = static_cast<int>(printable.cy * scale);
    const int border = std::max(cx, cy) / 4;
    played.canvas = std::make_unique<harness::MemoryCanvas>(cx + 2 * border, cy + 2 * border);
    played.area = CRect(border, border, border + cx, border + cy);
    ::PlayEnhMetaFile(played.canvas->dc().m_hDC, page, &played.area);
    return played;
}

int InkInside(const PlayedPage& page, const CRect& rect)
{
    int ink = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            ink += page.canvas->Pixel(x, y) != RGB(255, 255, 255);
    return ink;
}

// Every text that starts inside a framed box of a recorded page (the chart's legend) ends inside it: its
// glyph advances, in the page's units, stop short of the box's right edge. The wanted text must be boxed.
void ExpectBoxedTextsInsideTheirBoxes(HENHMETAFILE page, const char* wanted)
{
    bool found = false;
    for (const metafile::BoxedText& boxed : metafile::BoxedTexts(metafile::Read(page))) {
        const metafile::PlacedText& text = boxed.text;
        found = found || text.text == wanted;
        EXPECT_GT(text.advance, 0) << text.text;
        EXPECT_LT(text.at.x + text.advance, boxed.box.right)
            << "\"" << text.text << "\" from " << text.at.x << " runs to the box's edge at " << boxed.box.right;
    }
    EXPECT_TRUE(found) << "\"" << wanted << "\" in a box";
}

// What a recorded page draws that the eye sees: each text with the colour it is written in, and the colour
// of every pen it makes.
struct InkedPage {
    std::vector<std::pair<std::string, COLORREF>> texts;
    std::vector<COLORREF> pens;
    COLORREF textColour = RGB(0, 0, 0);  // the one in force while the page is read
};

int CALLBACK CollectInk(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto* page = reinterpret_cast<InkedPage*>(data);
    metafile::PlacedText placed;
    if (record->iType == EMR_SETTEXTCOLOR)
        page->textColour = reinterpret_cast<const EMRSETTEXTCOLOR*>(record)->crColor;
    else if (metafile::ReadText(record, &placed))
        page->texts.emplace_back(placed.text, page->textColour);
    else if (record->iType == EMR_CREATEPEN)
        page->pens.push_back(reinterpret_cast<const EMRCREATEPEN*>(record)->lopn.lopnColor);
    else if (record->iType == EMR_EXTCREATEPEN)
        page->pens.push_back(reinterpret_cast<const EMREXTCREATEPEN*>(record)->elp.elpColor);
    return 1;
}

InkedPage ReadInk(HENHMETAFILE page)
{
    InkedPage inked;
    ::EnumEnhMetaFile(nullptr, page, CollectInk, &inked, nullptr);
    return inked;
}

}  // namespace

// A suite of print tests on one fixture document, opened and run once for the suite.
class PrintingSuite : public ::testing::Test {
protected:
    static void OpenAndRun(const char* fixture)
    {
        g_Doc = dynamic_cast<CCorvaneDoc*>(AfxGetApp()->OpenDocumentFile(FixturePath(fixture).c_str()));
        if (!g_Doc)
            return;
        harness::PumpUntilIdle();
        PostCommand(ID_SIM_RUN);
        const std::string noSamples = WaitForRunSamples(g_Doc);
        EXPECT_TRUE(noSamples.empty()) << noSamples;
    }
    static void TearDownTestSuite()
    {
        if (CPreviewView* preview = CPreviewView::GetPreview(MainFrame()))
            preview->Close();
        if (g_Doc && CCorvaneDoc::IsOpenDocument(g_Doc))
            CloseDocument(g_Doc);
        g_Doc = nullptr;
        harness::PumpUntilIdle();
    }
    void SetUp() override
    {
        ASSERT_NE(nullptr, g_Doc);
        ASSERT_GT(g_Doc->GetSampleCount(), 0) << "the run of the suite's document";
    }
    CPreviewView* OpenPreview(Pane pane)
    {
        CView* view = ClickInto(g_Doc, pane);
        EXPECT_NE(nullptr, view);
        EXPECT_TRUE(IsCommandEnabled(ID_FILE_PRINT_PREVIEW));
        PostCommand(ID_FILE_PRINT_PREVIEW);
        return CPreviewView::GetPreview(MainFrame());
    }
    void ClickToolbar(CPreviewView* preview, UINT nID)
    {
        harness::ClickButton(preview->GetToolBar()->m_hWnd, nID);
        harness::PumpUntilIdle();
    }
};

class Printing : public PrintingSuite {
protected:
    static void SetUpTestSuite() { OpenAndRun(kFixture); }
};

TEST_F(Printing, PrintFromEveryPanePrintsTheDocumentsFivePages)
{
    for (Pane pane : kPanes) {
        SCOPED_TRACE(PaneName(pane));
        CView* view = ClickInto(g_Doc, pane);
        ASSERT_NE(nullptr, view);
        ASSERT_TRUE(IsCommandEnabled(ID_FILE_PRINT));
        int dialogs = 0;
        UINT maxPage = 0;
        PrintDialogAnswer answer([&](CPrintDialog* pPD) -> INT_PTR {
            ++dialogs;
            maxPage = pPD->m_pd.nMaxPage;
            // A metafile stands in for the printer: the job records its pages into it.
            pPD->m_pd.hDC = ::CreateEnhMetaFileA(NULL, NULL, NULL, NULL);
            return IDOK;
        });
        PostCommand(ID_FILE_PRINT);
        EXPECT_EQ(1, dialogs) << "the document's print job asks once";
        EXPECT_EQ(kPages, maxPage) << "the sheet's five pages, not the pane's own one";
        EXPECT_EQ(view, FrameOf(g_Doc)->GetActiveView()) << "the pane stays active";
    }
}

TEST_F(Printing, CtrlPWithAChartActivePrintsTheDocument)
{
    CView* view = ClickInto(g_Doc, Pane::LeftChart);
    ASSERT_EQ(g_Doc->m_pChartView1, view);
    view->SetFocus();
    UINT maxPage = 0;
    PrintDialogAnswer answer([&](CPrintDialog* pPD) -> INT_PTR {
        maxPage = pPD->m_pd.nMaxPage;
        return IDCANCEL;
    });
    // The key goes through the program's accelerators with Ctrl held down.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    ::PostMessage(::GetFocus(), WM_KEYDOWN, 'P', 1);
    harness::PumpUntilIdle();
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    EXPECT_EQ(kPages, maxPage);
}

TEST_F(Printing, PreviewFromEveryPaneShowsTheFivePagesInPlaceOfTheClientUntilClosed)
{
    for (Pane pane : kPanes) {
        SCOPED_TRACE(PaneName(pane));
        CPreviewView* preview = OpenPreview(pane);
        ASSERT_NE(nullptr, preview) << "the preview takes the main frame's client";
        CView* view = FrameOf(g_Doc)->GetActiveView();
        EXPECT_EQ(kPages, preview->GetPageCount());
        EXPECT_EQ(nullptr, ::GetMenu(MainFrame()->m_hWnd));
        EXPECT_FALSE(FrameOf(g_Doc)->IsWindowVisible()) << "the document's window is covered";
        CRect client, previewRect;
        MainFrame()->GetClientRect(&client);
        preview->GetWindowRect(&previewRect);
        EXPECT_GT(previewRect.Width(), client.Width() * 9 / 10) << "across the whole client";
        for (UINT nID : {AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_NEXT, AFX_ID_PREVIEW_PREV, AFX_ID_PREVIEW_NUMPAGE,
                         AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT, AFX_ID_PREVIEW_CLOSE})
            EXPECT_NE(nullptr, preview->GetToolBar()->GetButton(nID)) << nID;
        if (pane == Pane::Sheet) {
            harness::SaveScreenshot(MainFrame()->m_hWnd, "print_preview_page1");
            ClickToolbar(preview, AFX_ID_PREVIEW_NUMPAGE);
            ClickToolbar(preview, AFX_ID_PREVIEW_NEXT);
            ClickToolbar(preview, AFX_ID_PREVIEW_NEXT);
            EXPECT_EQ(3u, preview->GetCurrentPage());
            harness::SaveScreenshot(MainFrame()->m_hWnd, "print_preview_pages3_4");
            ClickToolbar(preview, AFX_ID_PREVIEW_NEXT);
            harness::SaveScreenshot(MainFrame()->m_hWnd, "print_preview_pages4_5");
        }
        ClickToolbar(preview, AFX_ID_PREVIEW_CLOSE);
        EXPECT_EQ(nullptr, CPreviewView::GetPreview(MainFrame()));
        EXPECT_NE(nullptr, ::GetMenu(MainFrame()->m_hWnd)) << "the menu is back";
        EXPECT_TRUE(FrameOf(g_Doc)->IsWindowVisible());
        EXPECT_EQ(view, FrameOf(g_Doc)->GetActiveView());
        EXPECT_TRUE(IsCommandEnabled(ID_FILE_PRINT_PREVIEW));
    }
}

TEST_F(Printing, EachPreviewedPageKeepsThePapersAspectAndDrawsNothingPastItsPrintableArea)
{
    CPreviewView* preview = OpenPreview(Pane::Sheet);
    ASSERT_NE(nullptr, preview);
    ASSERT_EQ(kPages, preview->GetPageCount());
    const CSize paper = preview->GetPaperSize();
    const CRect printable = preview->GetPrintableRect();
    const CRect onScreen = preview->GetPaperRect(0);
    EXPECT_NEAR(static_cast<double>(paper.cx) / paper.cy, static_cast<double>(onScreen.Width()) / onScreen.Height(),
                0.01)
        << "the page on screen has the paper's aspect";
    const double scale = 600.0 / printable.Width();
    for (UINT page = 1; page <= kPages; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        // The page is recorded on the printable area's terms, so it plays back unstretched.
        ENHMETAHEADER header = {};
        ASSERT_TRUE(::GetEnhMetaFileHeader(preview->GetPage(page), sizeof header, &header));
        const double frameAspect = static_cast<double>(header.rclFrame.right - header.rclFrame.left) /
                                   (header.rclFrame.bottom - header.rclFrame.top);
        EXPECT_NEAR(static_cast<double>(printable.Width()) / printable.Height(), frameAspect, 0.01);

        const PlayedPage played = PlayPage(preview->GetPage(page), printable.Size(), scale);
        EXPECT_GT(InkInside(played, played.area), 500) << "the page is not blank";
        const CRect& a = played.area;
        const int w = played.canvas->width(), h = played.canvas->height();
        EXPECT_EQ(0, InkInside(played, CRect(0, a.bottom + 1, w, h))) << "nothing below the printable area";
        EXPECT_EQ(0, InkInside(played, CRect(a.right + 1, 0, w, h))) << "nothing right of it";
        EXPECT_EQ(0, InkInside(played, CRect(0, 0, w, a.top - 1))) << "nothing above it";
        EXPECT_EQ(0, InkInside(played, CRect(0, 0, a.left - 1, h))) << "nothing left of it";
        if (page == 5) {
            // The chart: its curves and legend in ink across a square of the page.
            const CRect upper(a.left, a.top, a.right, a.top + a.Height() / 2);
            EXPECT_GT(InkInside(played, upper), 3000);
            // The legend's box holds its texts whole, its last entry's too.
            ExpectBoxedTextsInsideTheirBoxes(preview->GetPage(page), "Engine Speed (RPM/10)");
        }
        if (harness::ScreenshotsEnabled())
            played.canvas->SaveBmp(TempPath(("corvane_print_page" + std::to_string(page) + ".bmp").c_str()));
    }
    ClickToolbar(preview, AFX_ID_PREVIEW_CLOSE);
}

TEST_F(Printing, TheChartOnScreenShowsAgainAfterThePreviewCloses)
{
    CView* view = ClickInto(g_Doc, Pane::RightChart);
    ASSERT_EQ(g_Doc->m_pChartView2, view);
    HWND chart = ChartWindowOf(g_Doc->m_pChartView2);
    ASSERT_NE(nullptr, chart);
    harness::PumpUntilIdle();
    const int before = InkPixels(chart);
    ASSERT_GT(before, 1000) << "the chart shows its curves";

    CPreviewView* preview = OpenPreview(Pane::RightChart);
    ASSERT_NE(nullptr, preview);
    ClickToolbar(preview, AFX_ID_PREVIEW_CLOSE);
    ASSERT_EQ(nullptr, CPreviewView::GetPreview(MainFrame()));
    EXPECT_TRUE(::IsWindowVisible(chart));
    EXPECT_GT(InkPixels(chart), before / 2) << "the chart paints again without a tab change";
    harness::SaveScreenshot(MainFrame()->m_hWnd, "print_after_preview");
}

TEST_F(Printing, PrintInThePreviewClosesItAndPrintsTheDocument)
{
    CPreviewView* preview = OpenPreview(Pane::Track);
    ASSERT_NE(nullptr, preview);
    UINT maxPage = 0;
    PrintDialogAnswer answer([&](CPrintDialog* pPD) -> INT_PTR {
        maxPage = pPD->m_pd.nMaxPage;
        return IDCANCEL;
    });
    ClickToolbar(preview, AFX_ID_PREVIEW_PRINT);
    harness::PumpUntilIdle();
    EXPECT_EQ(nullptr, CPreviewView::GetPreview(MainFrame()));
    EXPECT_EQ(kPages, maxPage) << "the document's print job";
}

TEST_F(Printing, ThePrintedChartShowsTheAxisTitlesInInkAndNoReplayCursor)
{
    // The cursor somewhere inside the chart, moved there as a user does, with the arrow key.
    CView* view = ClickInto(g_Doc, Pane::RightChart);
    ASSERT_EQ(g_Doc->m_pChartView2, view);
    view->SetFocus();
    for (int i = 0; i < 40; ++i)
        ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_RIGHT, 1);
    harness::PumpUntilIdle();
    CChart2dView* chart = g_Doc->m_pChartView2;
    ASSERT_EQ(40, chart->GetCursorSample());
    const ChtStyle* cursor = static_cast<const ChtStyle*>(GetChartPointer(chart->GetChart().m_hChart,
                                                                          cht::kPropMarkerStyle));
    ASSERT_NE(nullptr, cursor);
    const COLORREF cursorColour = cursor->m_Color & 0x00FFFFFF;
    CChartAxis x, y, y2;
    chart->GetAxes(&x, &y, &y2);
    std::vector<const char*> titles = {x.m_Units, y.m_Units};
    if (y2.m_DataType != 0)
        titles.push_back(y2.m_Units);

    CPreviewView* preview = OpenPreview(Pane::Sheet);
    ASSERT_NE(nullptr, preview);
    ASSERT_EQ(kPages, preview->GetPageCount());
    const InkedPage page = ReadInk(preview->GetPage(kPages));
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        bool inked = false;
        for (const auto& text : page.texts)
            inked = inked || (text.first == title && text.second != RGB(255, 255, 255));
        EXPECT_TRUE(inked) << "the axis title is written in a colour the white paper shows";
    }
    for (COLORREF pen : page.pens)
        EXPECT_NE(cursorColour, pen) << "a line in the replay cursor's pen";
    ClickToolbar(preview, AFX_ID_PREVIEW_CLOSE);

    // The screen keeps its cursor and its titles' colour.
    harness::PumpUntilIdle();
    EXPECT_EQ(40, chart->GetCursorSample());
    EXPECT_EQ(1, GetChartInt(chart->GetChart().m_hChart, cht::kPropShowXMarker));
}

// ---- every page laid out from the sheet's own scroll position, whatever its pane's other tabs did ----

namespace {

// The left pane's shared vertical scroll bar in the document's frame: the sheet's and the Table's.
HWND LeftPaneVerticalBar(CCorvaneDoc* doc)
{
    CChildFrame* child = FrameOf(doc);
    CScrollBar* bar = child ? child->GetLeftTabs()->GetScrollBarCtrl(SB_VERT, nullptr) : nullptr;
    return bar ? bar->m_hWnd : nullptr;
}

// Clicks the scroll bar once in its channel below (or above) the thumb, as a user pages down (or up) with
// it; false when the channel has no room there.
bool ClickBesideThumb(HWND bar, bool below)
{
    SCROLLBARINFO info = {};
    info.cbSize = sizeof info;
    if (!bar || !::GetScrollBarInfo(bar, OBJID_CLIENT, &info))
        return false;
    const int height = info.rcScrollBar.bottom - info.rcScrollBar.top;
    // The arrow buttons at the ends are as tall as the system says, or share a bar too short for that.
    const int arrow = std::min(::GetSystemMetrics(SM_CYVSCROLL), height / 2);
    const int top = below ? info.xyThumbBottom : arrow;
    const int bottom = below ? height - arrow : info.xyThumbTop;
    if (bottom - top < 2)
        return false;
    const LPARAM at = MAKELPARAM((info.rcScrollBar.right - info.rcScrollBar.left) / 2, (top + bottom) / 2);
    // The button comes up where it went down: the bar pages once and ends its scroll.
    ::PostMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessage(bar, WM_LBUTTONUP, 0, at);
    harness::PumpUntilIdle();
    return true;
}

// Shows the pane (the sheet or the Table) and pages its view down with that many clicks below the thumb,
// or back to its top with clicks above it when pages is 0. The view's position afterwards.
int PageLeftPane(CCorvaneDoc* doc, Pane pane, int pages)
{
    if (!ClickInto(doc, pane))
        return -1;
    HWND bar = LeftPaneVerticalBar(doc);
    if (pages == 0)
        for (int i = 0; i < 50 && ::GetScrollPos(bar, SB_CTL) > 0; ++i)
            ClickBesideThumb(bar, false);
    for (int i = 0; i < pages; ++i)
        if (!ClickBesideThumb(bar, true))
            break;
    return ::GetScrollPos(bar, SB_CTL);
}

// What a recorded page draws at a place of its own: each text at its reference point and each box.
struct PlacedPage {
    std::vector<std::string> items;
    std::map<std::string, POINT> sections;  // the sheet's section captions, TRACK to NOTES, where they stand
};

const char* const kSheetSections[] = {"TRACK",   "VEHICLE", "ENGINE", "DRIVETRAIN", "SUSPENSION & TIRES",
                                      "DRIVING", "WEATHER", "NOTES"};

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

PlacedPage ReadPlaced(HENHMETAFILE page)
{
    PlacedPage placed;
    const metafile::Drawing drawing = metafile::Read(page);
    for (const metafile::PlacedText& text : drawing.texts) {
        placed.items.push_back("\"" + text.text + "\" at (" + std::to_string(text.at.x) + ", " +
                               std::to_string(text.at.y) + ")");
        for (const char* section : kSheetSections)
            if (Trimmed(text.text) == section && !placed.sections.count(section))
                placed.sections[section] = text.at;
    }
    for (const RECT& box : drawing.rectangles)
        placed.items.push_back("box (" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " +
                               std::to_string(box.right) + ", " + std::to_string(box.bottom) + ")");
    return placed;
}

// The first place where two drawings of a page differ, and how many items differ ("" when none does).
std::string FirstDifference(const PlacedPage& expected, const PlacedPage& actual)
{
    int differing = 0;
    std::string first;
    const size_t n = std::max(expected.items.size(), actual.items.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string e = i < expected.items.size() ? expected.items[i] : "(nothing)";
        const std::string a = i < actual.items.size() ? actual.items[i] : "(nothing)";
        if (e == a)
            continue;
        if (differing++ == 0)
            first = "item " + std::to_string(i) + ": " + a + " where nothing was scrolled: " + e;
    }
    return differing ? first + " (" + std::to_string(differing) + " items differ)" : "";
}

}  // namespace

class PrintingScrolledTabs : public PrintingSuite {
protected:
    static void SetUpTestSuite() { OpenAndRun("supra97_watkinsglen.cvn"); }

    // The five pages of Print Preview opened with the pane shown, read and closed again.
    std::vector<PlacedPage> PreviewPages(Pane pane, const char* screenshot = nullptr)
    {
        std::vector<PlacedPage> pages;
        CPreviewView* preview = OpenPreview(pane);
        EXPECT_NE(nullptr, preview);
        if (!preview)
            return pages;
        EXPECT_EQ(kPages, preview->GetPageCount());
        for (UINT page = 1; page <= preview->GetPageCount(); ++page)
            pages.push_back(ReadPlaced(preview->GetPage(page)));
        if (screenshot)
            harness::SaveScreenshot(MainFrame()->m_hWnd, screenshot);
        ClickToolbar(preview, AFX_ID_PREVIEW_CLOSE);
        EXPECT_EQ(nullptr, CPreviewView::GetPreview(MainFrame()));
        return pages;
    }
};

TEST_F(PrintingScrolledTabs, EveryPageIsLaidOutFromTheSheetsOwnPositionWhateverTheLeftPanesTabsScrolled)
{
    ASSERT_EQ(0, PageLeftPane(g_Doc, Pane::Sheet, 0));
    ASSERT_EQ(0, PageLeftPane(g_Doc, Pane::LeftTable, 0));
    const std::vector<PlacedPage> unscrolled = PreviewPages(Pane::LeftTable);
    ASSERT_EQ(kPages, unscrolled.size());
    for (const char* section : kSheetSections)
        ASSERT_TRUE(unscrolled[0].sections.count(section)) << section << " on page 1 with nothing scrolled";

    const struct {
        const char* name;
        int sheetPages;  // clicks below the sheet's thumb
        int tablePages;  // then below the Table's
        Pane shown;      // the tab shown for File > Print Preview
        const char* screenshot;
    } cases[] = {
        {"the Table scrolled down and shown", 0, 2, Pane::LeftTable, "print_preview_page1_table_scrolled"},
        {"the sheet scrolled down, then the Table shown", 2, 0, Pane::LeftTable, nullptr},
        {"the sheet scrolled down, then the Graph shown", 2, 0, Pane::LeftChart, nullptr},
        {"both scrolled down, the sheet shown", 1, 2, Pane::Sheet, nullptr},
        {"both scrolled down, the Table shown", 1, 2, Pane::LeftTable, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sheetPages)
            ASSERT_GT(PageLeftPane(g_Doc, Pane::Sheet, c.sheetPages), 0) << "the sheet scrolls down";
        if (c.tablePages)
            ASSERT_GT(PageLeftPane(g_Doc, Pane::LeftTable, c.tablePages), 0) << "the Table scrolls down";
        const std::vector<PlacedPage> pages = PreviewPages(c.shown, c.screenshot);
        ASSERT_EQ(kPages, pages.size());
        for (const char* section : kSheetSections) {
            ASSERT_TRUE(pages[0].sections.count(section)) << section << " on page 1";
            const POINT expected = unscrolled[0].sections.at(section), actual = pages[0].sections.at(section);
            EXPECT_TRUE(expected.x == actual.x && expected.y == actual.y)
                << section << " on page 1 at (" << actual.x << ", " << actual.y << "), with nothing scrolled at ("
                << expected.x << ", " << expected.y << ")";
        }
        for (size_t page = 0; page < pages.size(); ++page)
            EXPECT_EQ("", FirstDifference(unscrolled[page], pages[page])) << "page " << page + 1;
        ASSERT_EQ(0, PageLeftPane(g_Doc, Pane::Sheet, 0));
        ASSERT_EQ(0, PageLeftPane(g_Doc, Pane::LeftTable, 0));
    }
}
