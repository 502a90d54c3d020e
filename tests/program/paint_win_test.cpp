// What the program paints where a user looks first: the main toolbar's own margins (below and beside its
// buttons), at start and after View > Main Toolbar hides and shows the bar again; and the frame while
// File > New puts a new document over the one shown, frame by frame until the program is idle, and over
// restored documents (shown maximised at once, its scroll bars never ahead of its sheet); and the maximised
// document's minimise, restore and close buttons in the menu bar, drawn as the working buttons they are.
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "SpecsFormView_win.h"
#include "harness/Harness.h"
#include "toolbars/VXToolBar.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace program;

namespace {

// A colour the program never paints: it stands for whatever lay under the bar before it showed.
const COLORREF kStale = RGB(255, 0, 255);

bool IsBarColour(COLORREF colour)
{
    return colour == ::GetSysColor(COLOR_BTNFACE) || colour == ::GetSysColor(COLOR_BTNSHADOW) ||
           colour == ::GetSysColor(COLOR_BTNHIGHLIGHT);
}

// The pixels of the bar's window outside its client area (its borders and margins) that are not in the
// bar's colours, as "x,y=colour" (at most a few), or "" when there is none.
std::string UnpaintedMargins(CWnd& bar)
{
    CRect window, client;
    bar.GetWindowRect(&window);
    bar.GetClientRect(&client);
    bar.ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
    auto image = harness::CaptureWindow(bar.m_hWnd, true);
    std::ostringstream wrong;
    int count = 0;
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const COLORREF colour = image->Pixel(x, y);
            if (client.PtInRect(CPoint(x, y)) || IsBarColour(colour))
                continue;
            if (count++ < 4)
                wrong << x << "," << y << "=" << std::hex << colour << std::dec << " ";
        }
    }
    if (count)
        wrong << "(" << count << " pixels)";
    return wrong.str();
}

// What the main frame's window shows on the screen at this moment, read without painting anything first.
struct Screen {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A 32-bit top-down bitmap of the frame's size: rows in screen order, one pixel a word.
BITMAPINFO TopDownBitmapInfo(int width, int height)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

Screen GrabFrame()
{
    Screen screen;
    CRect window;
    MainFrame()->GetWindowRect(&window);
    screen.width = window.Width();
    screen.height = window.Height();
    const BITMAPINFO bi = TopDownBitmapInfo(screen.width, screen.height);
    void* bits = nullptr;
    HDC hWindowDC = ::GetWindowDC(MainFrame()->m_hWnd);
    HDC hMemDC = ::CreateCompatibleDC(hWindowDC);
    HBITMAP hBitmap = ::CreateDIBSection(hMemDC, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
    ::BitBlt(hMemDC, 0, 0, screen.width, screen.height, hWindowDC, 0, 0, SRCCOPY);
    ::GdiFlush();
    const uint32_t* first = static_cast<const uint32_t*>(bits);
    screen.pixels.assign(first, first + static_cast<size_t>(screen.width) * screen.height);
    ::SelectObject(hMemDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemDC);
    ::ReleaseDC(MainFrame()->m_hWnd, hWindowDC);
    return screen;
}

// Writes what the frame showed as a BMP file in the temporary folder, when the run keeps screenshots.
void SaveShown(const Screen& screen, const char* name)
{
    if (!harness::ScreenshotsEnabled())
        return;
    harness::MemoryCanvas canvas(screen.width, screen.height);
    const BITMAPINFO bi = TopDownBitmapInfo(screen.width, screen.height);
    ::SetDIBitsToDevice(canvas.dc().m_hDC, 0, 0, screen.width, screen.height, 0, 0, 0, screen.height,
                        screen.pixels.data(), &bi, DIB_RGB_COLORS);
    canvas.SaveBmp(TempPath(name));
}

// The part of the main frame that shows the documents, their tabs and the frame around them: below the top
// bars, above the status bar and left of the bars docked on the right, in window coordinates.
CRect DocumentArea()
{
    CRect window, top, right, status;
    MainFrame()->GetWindowRect(&window);
    MainFrame()->MainToolBar().m_pDockBar->GetWindowRect(&top);
    MainFrame()->ChartToolBar().m_pDockBar->GetWindowRect(&right);
    MainFrame()->StatusBar().GetWindowRect(&status);
    CRect area(window.left, top.bottom, right.left, status.top);
    area.OffsetRect(-window.left, -window.top);
    return area;
}

// The pixels of the area that a frame in between showed although neither the frame before nor the one
// after showed them: a layout that was never meant to be seen. A few of them as "x,y", and their count.
std::string PixelsOfNeither(const Screen& shown, const Screen& before, const Screen& after, const CRect& area)
{
    std::ostringstream wrong;
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const uint32_t pixel = shown.At(x, y);
            if (pixel == before.At(x, y) || pixel == after.At(x, y))
                continue;
            if (count++ < 4)
                wrong << x << "," << y << " ";
        }
    }
    if (count)
        wrong << "(" << count << " pixels)";
    return wrong.str();
}

// The share of the rectangle (screen coordinates) that the frame shows as it is after and was not before:
// what is new of it.
double ShareShownNew(const Screen& shown, const Screen& before, const Screen& after, CRect rect)
{
    CRect window;
    MainFrame()->GetWindowRect(&window);
    rect.OffsetRect(-window.left, -window.top);
    rect.IntersectRect(&rect, CRect(0, 0, shown.width, shown.height));
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            count += shown.At(x, y) == after.At(x, y) && shown.At(x, y) != before.At(x, y);
    return rect.IsRectEmpty() ? 0.0 : double(count) / (rect.Width() * rect.Height());
}

// Posts File > New as the menu sends it, then dispatches every message the program gets, one at a time,
// until the queue is empty. What the frame showed after each (each picture once), then idle.
std::vector<Screen> FramesOfFileNew()
{
    std::vector<Screen> shown;
    MainFrame()->PostMessage(WM_COMMAND, ID_FILE_NEW, 0);
    harness::DispatchUntil(
        [&shown] {
            Screen now = GrabFrame();
            if (shown.empty() || now.pixels != shown.back().pixels)
                shown.push_back(std::move(now));
            return HIWORD(::GetQueueStatus(QS_ALLINPUT)) == 0;
        },
        harness::kWaitMs);
    harness::PumpUntilIdle();
    return shown;
}

// The frames of File > New show nothing but what the frame showed before it or shows after it: in the
// documents' area when the command is done (before the new document paints itself), and in the row of
// the documents' tabs below them in every frame while it paints itself.
void ExpectOnlyBeforeOrAfter(const std::vector<Screen>& shown, const Screen& before, const Screen& after)
{
    ASSERT_FALSE(shown.empty());
    const CRect area = DocumentArea();
    EXPECT_EQ("", PixelsOfNeither(shown.front(), before, after, area)) << "when the command is done";
    CRect client;
    ::GetWindowRect(MainFrame()->m_hWndMDIClient, &client);
    CRect window;
    MainFrame()->GetWindowRect(&window);
    const CRect tabs(area.left, client.bottom - window.top, area.right, area.bottom);
    ASSERT_GT(tabs.Height(), 10) << "the frame has a row of tabs below its documents";
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i + 1 << " of " << shown.size());
        EXPECT_EQ("", PixelsOfNeither(shown[i], before, after, tabs)) << "the tabs";
    }
}

// In no frame is the new document's sheet scroll bar drawn over the documents beside it while the sheet
// itself does not lie over them yet.
void ExpectTheSheetsScrollBarOnlyWithTheSheet(const std::vector<Screen>& shown, const Screen& before,
                                              const Screen& after)
{
    CScrollBar* bar = ActiveChild()->GetLeftTabs()->GetScrollBarCtrl(SB_VERT, nullptr);
    ASSERT_NE(nullptr, bar) << "the sheet scrolls with the pane's scroll bars";
    CRect barRect, sheetRect;
    bar->GetWindowRect(&barRect);
    ActiveDocument()->m_pSpecsView->GetWindowRect(&sheetRect);
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i + 1 << " of " << shown.size());
        const double barShown = ShareShownNew(shown[i], before, after, barRect);
        const double sheetShown = ShareShownNew(shown[i], before, after, sheetRect);
        EXPECT_FALSE(barShown > 0.5 && sheetShown < 0.5)
            << "the scroll bar is drawn (" << barShown << " of it) over the documents beside it, the sheet not ("
            << sheetShown << ")";
    }
}

// How the menu bar shows the item of a command: its pixels in the main frame's window, read as the screen
// shows them.
struct MenuBarItem {
    bool found = false;
    bool enabled = false;
    int darkPixels = 0;  // in the colour of button text: an enabled button's glyph
};

MenuBarItem ShownMenuBarItem(UINT nID)
{
    MenuBarItem item;
    HMENU hBar = ::GetMenu(MainFrame()->m_hWnd);
    int count = 0;
    for (int i = 0; i < ::GetMenuItemCount(hBar); ++i) {
        if (::GetMenuItemID(hBar, i) != nID)
            continue;
        ++count;
        item.found = true;
        item.enabled = (::GetMenuState(hBar, i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
        CRect rect, window;
        ::GetMenuItemRect(MainFrame()->m_hWnd, hBar, i, &rect);
        MainFrame()->GetWindowRect(&window);
        rect.OffsetRect(-window.left, -window.top);
        const Screen screen = GrabFrame();
        const COLORREF text = ::GetSysColor(COLOR_BTNTEXT);
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                item.darkPixels += RGB(screen.At(x, y) >> 16 & 0xFF, screen.At(x, y) >> 8 & 0xFF, screen.At(x, y) & 0xFF) == text;
    }
    EXPECT_LE(count, 1) << "the menu bar has the button once";
    return item;
}

// Shows the documents maximised again when it goes, however the test ends (an assertion that fails returns at
// once): the tests after it take the documents as tabs of the frame, as the program shows them.
class MaximisedAgainScope {
public:
    MaximisedAgainScope() = default;
    ~MaximisedAgainScope()
    {
        if (ActiveChild() && !::IsZoomed(ActiveChild()->m_hWnd))
            ActiveChild()->MDIMaximize();
        harness::PumpUntilIdle();
        EXPECT_TRUE(ActiveChild() && ::IsZoomed(ActiveChild()->m_hWnd)) << "the documents are maximised again";
    }
    MaximisedAgainScope(const MaximisedAgainScope&) = delete;
    MaximisedAgainScope& operator=(const MaximisedAgainScope&) = delete;
};

}  // namespace

// A start-up check: the first test of a run of its own (CMakeLists.txt).
TEST(ProgramStartPaint, TheMainToolbarsMarginsAreInTheBarsColourAtStart)
{
    ASSERT_TRUE(IsFirstTestOfTheRun()) << "run alone: --gtest_filter=ProgramStartPaint.*";
    harness::PumpUntilIdle();
    VXToolBar& bar = MainFrame()->MainToolBar();
    ASSERT_TRUE(bar.IsWindowVisible());
    CRect window, client;
    bar.GetWindowRect(&window);
    bar.GetClientRect(&client);
    ASSERT_GT(window.Height(), client.Height() + 2) << "the bar has a margin below its buttons";
    EXPECT_EQ("", UnpaintedMargins(bar));
}

TEST(ProgramPaint, TheMainToolbarShownAgainPaintsItsMarginsOverWhatLayThere)
{
    harness::PumpUntilIdle();
    VXToolBar& bar = MainFrame()->MainToolBar();
    CRect where;
    bar.GetWindowRect(&where);
    MainFrame()->ScreenToClient(&where);

    ASSERT_EQ(MenuItem::Enabled, MenuItemState(ID_VIEW_TOOLBAR));
    PostEnabledCommand(ID_VIEW_TOOLBAR);
    ASSERT_FALSE(bar.IsWindowVisible());
    // While the bar is hidden the sheet moves up into its place and paints there; the stand-in colour
    // takes the place of the sheet's pixels.
    {
        CWindowDC dc(MainFrame());
        CRect client;
        MainFrame()->GetClientRect(&client);
        MainFrame()->ClientToScreen(&client);
        CRect frame;
        MainFrame()->GetWindowRect(&frame);
        where.OffsetRect(client.left - frame.left, client.top - frame.top);
        dc.FillSolidRect(&where, kStale);
    }
    PostEnabledCommand(ID_VIEW_TOOLBAR);
    ASSERT_TRUE(bar.IsWindowVisible());
    harness::PumpUntilIdle();
    EXPECT_EQ("", UnpaintedMargins(bar));
    harness::SaveScreenshot(MainFrame()->m_hWnd, "paint_toolbar_shown_again");
}

TEST(ProgramPaint, FileNewShowsNoOtherLayoutOfTheDocumentsAndKeepsTheirTabs)
{
    harness::PumpUntilIdle();
    NewDocumentsScope scope;
    const int documents = DocumentCount();
    ASSERT_NE(nullptr, ActiveChild());
    ASSERT_TRUE(::IsZoomed(ActiveChild()->m_hWnd)) << "documents are shown maximised, as tabs of the frame";
    ASSERT_TRUE(IsCommandEnabled(ID_FILE_NEW));
    const Screen before = GrabFrame();

    const std::vector<Screen> shown = FramesOfFileNew();
    ASSERT_EQ(documents + 1, DocumentCount());
    ASSERT_FALSE(shown.empty());
    // When the command is done, before the new document paints itself, the frame shows the old document or
    // the new one: nothing drawn in between, such as the old document's scroll bars laid out for a
    // smaller window.
    ExpectOnlyBeforeOrAfter(shown, before, GrabFrame());
    SaveShown(shown.front(), "corvane_new_document_first_frame.bmp");
    SaveShown(shown[shown.size() / 2], "corvane_new_document_middle_frame.bmp");
    harness::SaveScreenshot(MainFrame()->m_hWnd, "paint_new_document");
}

TEST(ProgramPaint, FileNewOverRestoredDocumentsShowsTheNewOneOnlyMaximisedInItsPlace)
{
    harness::PumpUntilIdle();
    // Declared first, it goes last: the documents opened here are closed before the others are maximised.
    MaximisedAgainScope maximisedAgain;
    {
        NewDocumentsScope scope;
        const int documents = DocumentCount();
        ASSERT_NE(nullptr, ActiveChild());
        ASSERT_TRUE(::IsZoomed(ActiveChild()->m_hWnd));
        // The restore button in the menu bar shows the documents restored, one beside the other.
        MainFrame()->PostMessage(WM_COMMAND, SC_RESTORE, 0);
        harness::PumpUntilIdle();
        ASSERT_FALSE(::IsZoomed(ActiveChild()->m_hWnd)) << "the document is restored";
        const Screen before = GrabFrame();

        // The new document is shown at once maximised, as a tab of the frame: neither at the size it was
        // made with (with its scroll bars over the documents beside it) nor laid out for one size and shown
        // at another.
        const std::vector<Screen> shown = FramesOfFileNew();
        ASSERT_EQ(documents + 1, DocumentCount());
        EXPECT_TRUE(::IsZoomed(ActiveChild()->m_hWnd)) << "the new document is maximised";
        const Screen after = GrabFrame();
        ExpectOnlyBeforeOrAfter(shown, before, after);
        ExpectTheSheetsScrollBarOnlyWithTheSheet(shown, before, after);
        SaveShown(shown.front(), "corvane_new_document_over_restored_first_frame.bmp");
        harness::SaveScreenshot(MainFrame()->m_hWnd, "paint_new_document_over_restored");
    }
}

TEST(ProgramPaint, TheMaximisedDocumentsCaptionButtonsInTheMenuBarAreDrawnEnabled)
{
    harness::PumpUntilIdle();
    NewDocumentsScope scope;
    ASSERT_NE(nullptr, ActiveChild());
    ASSERT_TRUE(::IsZoomed(ActiveChild()->m_hWnd));
    // As the program starts, and for a new document that takes the place of the one shown.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the document the program started with" : "a new document");
        ::RedrawWindow(MainFrame()->m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        for (UINT nID : {SC_MINIMIZE, SC_RESTORE, SC_CLOSE}) {
            SCOPED_TRACE(testing::Message() << "button " << std::hex << nID);
            const MenuBarItem item = ShownMenuBarItem(nID);
            ASSERT_TRUE(item.found);
            EXPECT_TRUE(item.enabled);
            EXPECT_GT(item.darkPixels, 3) << "the glyph is drawn in the colour of an enabled button's text";
        }
        if (round == 0)
            PostEnabledCommand(ID_FILE_NEW);
    }
    harness::SaveScreenshot(MainFrame()->m_hWnd, "paint_menu_bar_buttons");

    // The close button still closes the document it belongs to.
    const int documents = DocumentCount();
    CChildFrame* child = ActiveChild();
    child->GetActiveDocument()->SetModifiedFlag(FALSE);
    MainFrame()->PostMessage(WM_COMMAND, SC_CLOSE, 0);
    harness::PumpUntilIdle();
    EXPECT_EQ(documents - 1, DocumentCount());
}
