// Print preview: the preview view in place of its frame's client under its own toolbar, the pages on
// paper of their real aspect with nothing outside the printable area, turning and zooming through the
// toolbar's commands, and the frame as it was after Close.
#include "FrameTestWindows.h"
#include "classlib/win/Preview.h"
#include "Colours.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Pure blue, so drawn pixels cannot be confused with the white paper or its margin.
const COLORREF kInk = RGB(0, 0, 255);

// Page 1 fills its printable area; page 2 draws a small square at its top-left corner and a band that
// reaches far past the page's bottom; page 3 is empty.
class CThreePageView : public CView {
public:
    // Nothing is drawn on screen, so whatever the preview shows comes from OnPrint alone.
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // Three pages: the preview reports a page count of 3, and Next is disabled on page 3.
        pInfo->SetMaxPage(3);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        // m_nCurPage starts at 1, so pages 1 to 3 are stored at indexes 0 to 2; the test compares
        // these rectangles with the printable area.
        drawRects[pInfo->m_nCurPage - 1] = pInfo->m_rectDraw;
        const CRect& page = pInfo->m_rectDraw;
        if (pInfo->m_nCurPage == 1) {
            pDC->FillSolidRect(&page, kInk);
        } else if (pInfo->m_nCurPage == 2) {
            // A square one tenth of the page in each direction, drawn from the origin.
            pDC->FillSolidRect(0, 0, page.Width() / 10, page.Height() / 10, kInk);
            // The band starts at the page's centre and is twice the page's height tall, so most of
            // it lies past the bottom and must be clipped.
            pDC->FillSolidRect(page.Width() / 2, page.Height() / 2, page.Width() / 10, page.Height() * 2, kInk);
        }
    }
    CRect drawRects[3];
    DECLARE_MESSAGE_MAP()
};
// The view handles the preview command, so the WM_COMMAND sent to the frame reaches it through the
// frame's routing.
BEGIN_MESSAGE_MAP(CThreePageView, CView)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

const UINT kMenuCommand = 0x8001;

struct PreviewFixture : ::testing::Test {
    CFrameWnd* frame = nullptr;
    CFixedBar bar{20};
    CThreePageView* view = nullptr;
    HMENU menu = NULL;
    void SetUp() override
    {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(NULL, "Preview test", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 600)));
        // A menu with a single item, so the test can check that the preview removes it and that
        // Close puts back the same handle.
        menu = ::CreateMenu();
        ::AppendMenuA(menu, MF_STRING, kMenuCommand, "&File");
        ::SetMenu(frame->m_hWnd, menu);
        ASSERT_TRUE(bar.CreateBar(frame, CBRS_TOP, AFX_IDW_TOOLBAR));
        view = new CThreePageView;
        // AFX_IDW_PANE_FIRST marks the pane that the frame's layout gives the client area; the
        // test checks the id is restored after Close.
        ASSERT_TRUE(view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), frame, AFX_IDW_PANE_FIRST));
        frame->SetActiveView(view);
        frame->RecalcLayout();
        frame->ShowWindow(SW_SHOWNA);
        harness::PumpUntilIdle();
    }
    void TearDown() override
    {
        // Guarded because a test may already have destroyed the frame.
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        // Fails any test that leaves a queued modal action unused.
        EXPECT_TRUE(harness::ModalActionsDone());
    }
    CPreviewView* OpenPreview()
    {
        MainWindowScope main(frame);
        frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
        harness::PumpUntilIdle();
        // Returns NULL when no preview is open, which is what the tests check after Close and
        // Escape.
        return CPreviewView::GetPreview(frame);
    }
    // Updates the toolbar as idle time does, then whether the button is enabled.
    bool Enabled(CPreviewView* preview, UINT nID)
    {
        // TRUE disables every button whose command has no handler, as idle time does, so enabled
        // state reflects the preview's update handlers.
        preview->GetToolBar()->OnUpdateCmdUI(frame, TRUE);
        return preview->GetToolBar()->GetButton(nID)->IsWindowEnabled() != FALSE;
    }
    void Click(CPreviewView* preview, UINT nID)
    {
        // The click goes through the toolbar's window, so the command takes the same route a
        // user's click would.
        harness::ClickButton(preview->GetToolBar()->m_hWnd, nID);
        harness::PumpUntilIdle();
    }
};

CString Text(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return text;
}

TEST_F(PreviewFixture, ThePreviewTakesTheFramesClientUnderItsToolbarAndCloseGivesEverythingBack)
{
    CPreviewView* preview = OpenPreview();
    ASSERT_NE(nullptr, preview);
    EXPECT_EQ(3u, preview->GetPageCount());
    EXPECT_EQ(1u, preview->GetCurrentPage());
    EXPECT_FALSE(view->IsWindowVisible()) << "the frame's pane steps aside";
    EXPECT_FALSE(bar.IsWindowVisible()) << "so do the frame's bars";
    EXPECT_EQ(nullptr, ::GetMenu(frame->m_hWnd)) << "and its menu";
    EXPECT_EQ(preview, frame->GetActiveView());

    // The preview fills the client under its toolbar; the toolbar holds the seven commands.
    CRect client, barRect = RectInParent(preview->GetToolBar());
    frame->GetClientRect(&client);
    // Left at 0, top at the toolbar's bottom, and right and bottom at the client's edges.
    EXPECT_EQ(CRect(0, barRect.bottom, client.right, client.bottom), RectInParent(preview));
    EXPECT_EQ(0, barRect.top);
    const struct {
        UINT nID;
        const char* text;
    } buttons[] = {{AFX_ID_PREVIEW_PRINT, "&Print..."},   {AFX_ID_PREVIEW_NEXT, "&Next Page"},
                   {AFX_ID_PREVIEW_PREV, "Pre&v Page"},   {AFX_ID_PREVIEW_NUMPAGE, "&Two Page"},
                   {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In"},   {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out"},
                   {AFX_ID_PREVIEW_CLOSE, "&Close"}};
    for (const auto& b : buttons) {
        CButton* button = preview->GetToolBar()->GetButton(b.nID);
        ASSERT_NE(nullptr, button) << b.text;
        EXPECT_STREQ(b.text, Text(button)) << b.nID;
        EXPECT_TRUE(button->IsWindowVisible());
    }

    Click(preview, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(nullptr, CPreviewView::GetPreview(frame));
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_EQ(AFX_IDW_PANE_FIRST, view->GetDlgCtrlID());
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(menu, ::GetMenu(frame->m_hWnd));
    // The toolbar is looked up by its child id on the frame, so the check fails if it was only
    // hidden and not destroyed.
    EXPECT_EQ(nullptr, ::GetDlgItem(frame->m_hWnd, AFX_IDW_PREVIEW_BAR)) << "the toolbar is gone";
    frame->GetClientRect(&client);  // the menu is back above it
    // The pane's expected area is the client below the frame's own bar, now shown again.
    client.top = RectInParent(&bar).bottom;
    const CRect pane = RectInParent(view);
    EXPECT_EQ(client, pane) << "the pane has its place back: " << pane.left << "," << pane.top << "," << pane.right
                            << "," << pane.bottom << " in " << client.right << "x" << client.bottom;
}

TEST_F(PreviewFixture, TheToolbarTurnsThePagesShowsTwoAndZoomsAsItsButtonsAllow)
{
    CPreviewView* preview = OpenPreview();
    ASSERT_NE(nullptr, preview);
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_NEXT));
    // On page 1 Prev is disabled; Zoom Out is disabled because the preview starts unzoomed.
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_PREV));
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_ZOOMIN));
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_ZOOMOUT));
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_PRINT));

    Click(preview, AFX_ID_PREVIEW_NEXT);
    Click(preview, AFX_ID_PREVIEW_NEXT);
    // Two clicks of Next from page 1 reach page 3, the last.
    EXPECT_EQ(3u, preview->GetCurrentPage());
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_NEXT)) << "no page after the last";
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_PREV));

    // Two pages side by side, the same size; the last pair is pages 2 and 3.
    Click(preview, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(2, preview->GetPagesShown());
    EXPECT_TRUE(Enabled(preview, AFX_ID_PREVIEW_NUMPAGE));
    EXPECT_STREQ("&One Page", Text(preview->GetToolBar()->GetButton(AFX_ID_PREVIEW_NUMPAGE)));
    EXPECT_EQ(2u, preview->GetCurrentPage());
    EXPECT_EQ(preview->GetPaperRect(0).Size(), preview->GetPaperRect(1).Size());
    // The first paper ends to the left of where the second begins, so the two pages do not
    // overlap.
    EXPECT_LT(preview->GetPaperRect(0).right, preview->GetPaperRect(1).left);
    Click(preview, AFX_ID_PREVIEW_PREV);
    EXPECT_EQ(1u, preview->GetCurrentPage());

    // Zooming in shows one page, larger, up to the paper's real size; zooming out goes back.
    const int wholeWidth = preview->GetPaperRect(0).Width();
    Click(preview, AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_EQ(1, preview->GetPagesShown());
    // While zoomed, the one/two-page toggle is disabled.
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_NUMPAGE));
    const int middleWidth = preview->GetPaperRect(0).Width();
    EXPECT_GT(middleWidth, wholeWidth);
    Click(preview, AFX_ID_PREVIEW_ZOOMIN);
    // Two steps reach the largest zoom, so Zoom In is then disabled.
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_ZOOMIN));
    EXPECT_GT(preview->GetPaperRect(0).Width(), middleWidth);
    Click(preview, AFX_ID_PREVIEW_ZOOMOUT);
    Click(preview, AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_FALSE(Enabled(preview, AFX_ID_PREVIEW_ZOOMOUT));
    EXPECT_EQ(2, preview->GetPagesShown());
    EXPECT_EQ(wholeWidth, preview->GetPaperRect(0).Width());

    // Escape closes it as Close does.
    preview->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(nullptr, CPreviewView::GetPreview(frame));
    EXPECT_TRUE(view->IsWindowVisible());
}

TEST_F(PreviewFixture, EachPageIsDrawnOnPaperOfItsAspectWithNothingOutsideThePrintableArea)
{
    CPreviewView* preview = OpenPreview();
    ASSERT_NE(nullptr, preview);
    // The paper is the printer's; without a printer, Letter with a quarter-inch margin.
    const CSize paper = preview->GetPaperSize();
    const CRect printable = preview->GetPrintableRect();
    ASSERT_GT(paper.cx, 0);
    ASSERT_GT(paper.cy, 0);
    // OnPrint recorded m_rectDraw for page 1; it must have the printable area's size.
    EXPECT_EQ(CSize(printable.Width(), printable.Height()), view->drawRects[0].Size())
        << "each page is drawn into its printable area";

    const CRect onScreen = preview->GetPaperRect(0);
    EXPECT_NEAR(static_cast<double>(paper.cx) / paper.cy, static_cast<double>(onScreen.Width()) / onScreen.Height(),
                0.01);
    // The printable area of the first paper in the preview window's own coordinates.
    const CRect area = preview->GetPrintableRect(0);
    auto image = harness::CaptureWindow(preview->m_hWnd);
    harness::SaveScreenshot(preview->m_hWnd, "print_preview_page1");
    // Page 1 fills its printable area and the margin around it stays white.
    EXPECT_EQ(kInk, image->Pixel(area.left + 1, area.top + 1));
    EXPECT_EQ(kInk, image->Pixel(area.right - 2, area.bottom - 2));
    EXPECT_EQ(kInk, image->Pixel(area.CenterPoint().x, area.CenterPoint().y));
    // Margin pixels are tested only when the margin on screen is at least 3 pixels wide, so the
    // sampled pixel lies outside the printable area.
    if (area.left - onScreen.left >= 3) {
        EXPECT_EQ(kWhite, image->Pixel(area.left - 2, area.CenterPoint().y));
        EXPECT_EQ(kWhite, image->Pixel(area.CenterPoint().x, area.bottom + 1));
    }

    // Page 2 keeps its scale: the small square stays a tenth of the page, not stretched over it, and the
    // band that runs past the bottom ends at the printable area.
    preview->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(2u, preview->GetCurrentPage());
    image = harness::CaptureWindow(preview->m_hWnd);
    // At 1/20 of the area: the centre of the square, which is a tenth of the page wide and tall.
    EXPECT_EQ(kInk, image->Pixel(area.left + area.Width() / 20, area.top + area.Height() / 20));
    // At 1/4 of the area: between the square and the band, so it stays white if the square was not
    // stretched.
    EXPECT_EQ(kWhite, image->Pixel(area.left + area.Width() / 4, area.top + area.Height() / 4));
    // The band runs from 1/2 to 6/10 of the width; 11/20 is its centre, sampled just above the
    // printable bottom.
    EXPECT_EQ(kInk, image->Pixel(area.left + area.Width() * 11 / 20, area.bottom - 2));
    if (onScreen.bottom - area.bottom >= 3) {
        // Below the printable area the band must be clipped away, leaving the margin white.
        EXPECT_EQ(kWhite, image->Pixel(area.left + area.Width() * 11 / 20, area.bottom + 1));
    }
    preview->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST(PreviewLayout, WholePagesFitTheWindowAtThePapersAspectAndZoomGoesToItsRealSize)
{
    // In thousandths of an inch: 8500 by 11000 is 8.5 by 11 inches, which the zoom-2 case turns
    // into 816 by 1056 pixels at 96 per inch.
    const CSize letter(8500, 11000);
    const struct {
        CSize client;
        int pages;
        int zoom;
    } cases[] = {{{800, 600}, 1, 0}, {{800, 600}, 2, 0}, {{300, 900}, 1, 0}, {{800, 600}, 2, 1}, {{800, 600}, 1, 2}};
    for (const auto& c : cases) {
        const CPreviewLayout layout = CalcPreviewLayout(c.client, letter, 96, c.pages, c.zoom);
        const CRect& first = layout.rectPaper[0];
        SCOPED_TRACE(testing::Message() << c.client.cx << "x" << c.client.cy << " pages " << c.pages << " zoom " << c.zoom);
        EXPECT_NEAR(8.5 / 11.0, static_cast<double>(first.Width()) / first.Height(), 0.01);
        if (c.zoom == 0) {
            // With two pages the bounds check uses the second paper for the right and bottom
            // edges.
            const CRect& last = layout.rectPaper[c.pages - 1];
            EXPECT_GE(first.left, 0);
            EXPECT_GE(first.top, 0);
            EXPECT_LE(last.right, c.client.cx);
            EXPECT_LE(last.bottom, c.client.cy);
            // It touches the window's limit in one direction.
            EXPECT_TRUE(c.client.cx - last.right < 20 || c.client.cy - last.bottom < 20);
        } else {
            EXPECT_TRUE(layout.rectPaper[1].IsRectEmpty()) << "one page when zoomed in";
        }
        if (c.zoom == 2) {
            // 8.5 × 96 = 816 and 11 × 96 = 1056.
            EXPECT_EQ(CSize(816, 1056), first.Size()) << "8.5 x 11 inches at 96 pixels an inch";
        }
        if (c.zoom > 0) {
            // The total size covers the whole zoomed paper, so scrolling can reach every edge of
            // it.
            EXPECT_GE(layout.sizeTotal.cx, first.right);
            EXPECT_GE(layout.sizeTotal.cy, first.bottom);
        }
    }
}

}  // namespace
