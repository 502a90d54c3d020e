// A form view from a dialog template that scrolls through its parent's scroll bar, and printing a view:
// the print hooks in order, the page range, a job that cannot start, and the print commands of a view
// that does not print itself going on to its document.
#include "FrameTestWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form view whose vertical scroll bar belongs to its parent, as views inside tab windows have.
class CSharedBarForm : public CFormView {
public:
    // Built from the IDD_TESTFORM template; the form's scroll size comes from that template, so it
    // is taller than the 200-pixel view the fixture gives it.
    CSharedBarForm() : CFormView(IDD_TESTFORM) {}
    CScrollBar* m_pShared = nullptr;
    // Handing back the parent's control for the vertical bar makes the form set and read its
    // vertical range there instead of on a WS_VSCROLL bar of its own; any other bar gets nullptr.
    CScrollBar* GetScrollBarCtrl(int nBar) const override { return nBar == SB_VERT ? m_pShared : nullptr; }
};

// The parent: holds the scroll bar and hands its scroll messages to the view.
class CScrollHost : public CWnd {
public:
    CScrollBar m_bar;
    CWnd* m_pView = nullptr;
    // A scroll bar control reports to its parent, not to the view beside it, so the host rebuilds
    // the message (code and position in wParam, the bar's handle in lParam) and sends it on to the
    // view.
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        // Stays null until SetUp has created the form, so scroll messages from the bar before then
        // are dropped.
        if (m_pView)
            m_pView->SendMessage(WM_VSCROLL, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(pScrollBar->GetSafeHwnd()));
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CScrollHost, CWnd)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

struct FormViewFixture : ::testing::Test {
    CScrollHost host;
    CSharedBarForm* form = nullptr;
    void SetUp() override
    {
        ASSERT_TRUE(CreatePlainFrame(host, 300, 200));
        host.ShowWindow(SW_SHOWNA);  // the system scrolls the children of a visible window only
        // The bar takes the strip from x 280 to 300, just right of the form's 0 to 280.
        ASSERT_TRUE(host.m_bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(280, 0, 300, 200), &host, 1));
        form = new CSharedBarForm;
        // Set before Create, so the form's first layout already goes through the shared bar.
        form->m_pShared = &host.m_bar;
        ASSERT_TRUE(form->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 200), &host, AFX_IDW_PANE_FIRST));
        host.m_pView = form;
        // Sent by hand because no document template does it here; the form sets its scroll sizes
        // from the template at this point, and the shared bar's range is read only after it.
        form->SendMessage(WM_INITIALUPDATE);
    }
    void TearDown() override { host.DestroyWindow(); }
    // SB_CTL because the bar is a control of its own, not a window's standard bar.
    SCROLLINFO SharedInfo()
    {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        ::GetScrollInfo(host.m_bar.m_hWnd, SB_CTL, &info);
        return info;
    }
    // The control's top relative to the form, which changes as the form scrolls its children.
    int EditTop(int nID) { return RectInParent(form->GetDlgItem(nID)).top; }
};

TEST_F(FormViewFixture, TheTemplateSizeIsTheScrollSizeShownInTheParentsBar)
{
    CSize total = form->GetTotalSize();
    EXPECT_GT(total.cy, 200);  // 300 dialog units are taller than the view
    SCROLLINFO info = SharedInfo();
    EXPECT_EQ(0, info.nMin);
    // The range is inclusive, so a total height of 500 gives nMax 499; with nPage 200 the position
    // can then run from 0 to 300.
    EXPECT_EQ(total.cy - 1, info.nMax);
    EXPECT_EQ(200u, info.nPage);
    EXPECT_EQ(0, info.nPos);
    EXPECT_EQ(AFX_IDW_PANE_FIRST, form->GetDlgCtrlID());
    EXPECT_FALSE(form->GetStyle() & WS_VSCROLL);  // the form's own bar stays away
}

TEST_F(FormViewFixture, ScrollingThroughTheParentsBarMovesTheControls)
{
    int top = EditTop(IDC_FORMEDIT);
    CSize total = form->GetTotalSize();
    host.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), reinterpret_cast<LPARAM>(host.m_bar.m_hWnd));
    int page = SharedInfo().nPos;
    // A page step here is a tenth of the total height, not the view's 200 pixels: a total of 500
    // moves by 50.
    EXPECT_EQ(total.cy / 10, page);
    // The controls move up by exactly the scroll amount.
    EXPECT_EQ(top - page, EditTop(IDC_FORMEDIT));
    EXPECT_EQ(CPoint(0, page), form->GetScrollPosition());

    host.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), reinterpret_cast<LPARAM>(host.m_bar.m_hWnd));
    EXPECT_EQ(total.cy - 200, SharedInfo().nPos);  // no further than the last page
    EXPECT_EQ(top - (total.cy - 200), EditTop(IDC_FORMEDIT));
    CRect bottom = RectInParent(form->GetDlgItem(IDC_FORMBOTTOM));
    EXPECT_LE(bottom.bottom, 200);

    // SB_THUMBPOSITION carries the new position in the high word of wParam.
    host.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 10), reinterpret_cast<LPARAM>(host.m_bar.m_hWnd));
    EXPECT_EQ(10, SharedInfo().nPos);
    host.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), reinterpret_cast<LPARAM>(host.m_bar.m_hWnd));
    EXPECT_EQ(top, EditTop(IDC_FORMEDIT));
}

TEST_F(FormViewFixture, GrowingTheViewPastTheTemplateResetsTheScrollPosition)
{
    host.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), reinterpret_cast<LPARAM>(host.m_bar.m_hWnd));
    // The unscrolled top: the current top plus the offset it was scrolled by.
    int top = EditTop(IDC_FORMEDIT) + SharedInfo().nPos;
    CSize total = form->GetTotalSize();
    // Fifty pixels taller than the content, so nothing is left to scroll.
    form->SetWindowPos(nullptr, 0, 0, 280, total.cy + 50, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(0, SharedInfo().nPos);
    EXPECT_EQ(top, EditTop(IDC_FORMEDIT));
}

// ---- printing ----

class CPrintingView : public CView {
public:
    // Each hook appends one entry in call order; the tests compare the whole sequence.
    std::vector<std::string> log;
    HDC hPrinterDC = NULL;
    UINT maxPage = 2;
    void OnDraw(CDC* pDC) override { pDC->Rectangle(10, 10, 100, 100); }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        log.push_back("prepare printing");
        // The page count is set before DoPreparePrinting so the dialog data already holds it.
        pInfo->SetMaxPage(maxPage);
        pInfo->m_pPD->m_pd.hDC = hPrinterDC;  // the printer chosen without the dialog
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        // Any text other than "begin printing" makes the logged sequence fail to match.
        log.push_back(pDC->IsPrinting() ? "begin printing" : "begin (not printing?)");
        CView::OnBeginPrinting(pDC, pInfo);
    }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        // pInfo is null when the DC is prepared for the screen, so painting never enters the log.
        if (pInfo)
            log.push_back("prepare dc " + std::to_string(pInfo->m_nCurPage));
        CView::OnPrepareDC(pDC, pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        log.push_back("print " + std::to_string(pInfo->m_nCurPage));
        // The base OnPrint draws the page through OnDraw.
        CView::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        log.push_back("end printing");
        CView::OnEndPrinting(pDC, pInfo);
    }
    DECLARE_MESSAGE_MAP()
};
// A view prints itself when its own map says so.
BEGIN_MESSAGE_MAP(CPrintingView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

struct PrintFixture : ::testing::Test {
    CWnd host;
    CPrintingView* view = nullptr;
    void SetUp() override
    {
        ASSERT_TRUE(CreatePlainFrame(host, 300, 200));
        view = new CPrintingView;
        ASSERT_TRUE(view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, AFX_IDW_PANE_FIRST));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        EXPECT_TRUE(harness::ModalActionsDone());
    }
};

TEST_F(PrintFixture, TwoPagesIntoAMetafileCallThePrintHooksInOrder)
{
    // The description is two strings ended by an empty one; the literal supplies the final
    // terminator. The metafile DC stands in as the printer, so the job starts and its pages are
    // recorded.
    view->hPrinterDC = ::CreateEnhMetaFileA(NULL, NULL, NULL, "Corvane\0Test\0");
    ASSERT_NE(nullptr, view->hPrinterDC);
    // Reaches CView::OnFilePrint through this view's own message map.
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ((std::vector<std::string>{"prepare printing", "begin printing", "prepare dc 1", "print 1", "prepare dc 2",
                                        "print 2", "end printing"}),
              view->log);
}

TEST_F(PrintFixture, AnUnknownLengthPrintsOnePage)
{
    // 0xFFFF is the page count for a document of unknown length: the second page's DC is prepared,
    // then printing stops before printing it.
    view->maxPage = 0xFFFF;
    view->hPrinterDC = ::CreateEnhMetaFileA(NULL, NULL, NULL, NULL);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ((std::vector<std::string>{"prepare printing", "begin printing", "prepare dc 1", "print 1", "prepare dc 2",
                                        "end printing"}),
              view->log);
}

TEST_F(PrintFixture, APageRangePrintsOnlyThosePages)
{
    view->maxPage = 5;
    view->hPrinterDC = ::CreateEnhMetaFileA(NULL, NULL, NULL, NULL);
    // OnPreparePrinting is called directly instead of through the command, so the page range can
    // be set before the job runs.
    CPrintInfo info;
    view->log.clear();
    ASSERT_TRUE(view->OnPreparePrinting(&info));
    // Without PD_PAGENUMS the from and to pages would not be used.
    info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
    info.m_pPD->m_pd.nFromPage = 2;
    info.m_pPD->m_pd.nToPage = 3;
    CDC dc;
    // The CDC only borrows the dialog's DC; Detach afterwards keeps its destructor from deleting
    // it.
    dc.Attach(info.m_pPD->m_pd.hDC);
    EXPECT_TRUE(view->PrintJob(&dc, &info));
    dc.Detach();
    EXPECT_EQ((std::vector<std::string>{"prepare printing", "begin printing", "prepare dc 2", "print 2", "prepare dc 3",
                                        "print 3", "end printing"}),
              view->log);
}

TEST_F(PrintFixture, AJobThatCannotStartStillEndsAndIsReported)
{
    // A memory DC is no printer: the document cannot start.
    view->hPrinterDC = ::CreateCompatibleDC(NULL);
    // The failure is reported in a message box, and this closes it with OK.
    harness::WhenModal([](HWND hBox) { harness::ClickButton(hBox, IDOK); });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // The job never reaches a page, yet begin and end printing both run.
    EXPECT_EQ((std::vector<std::string>{"prepare printing", "begin printing", "end printing"}), view->log);
}

// A document that prints on behalf of its views.
class CPrintingDoc : public CDocument {
public:
    // The ids of the print commands that reached the document, in order.
    std::vector<UINT> commands;
    afx_msg void OnFilePrint() { commands.push_back(ID_FILE_PRINT); }
    afx_msg void OnFilePrintPreview() { commands.push_back(ID_FILE_PRINT_PREVIEW); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPrintingDoc, CDocument)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

// A view that draws but does not map the print commands.
class CPlainView : public CView {
public:
    // No message map of its own, so the print commands pass from the view to the document on their
    // route.
    void OnDraw(CDC* pDC) override { pDC->Rectangle(0, 0, 10, 10); }
};

TEST(ViewPrintCommands, AViewThatDoesNotPrintItselfLeavesPrintAndPreviewToItsDocument)
{
    CPrintingDoc doc;
    doc.m_bAutoDelete = FALSE;  // it lives on the stack
    CWnd host;
    ASSERT_TRUE(CreatePlainFrame(host, 300, 200));
    auto* view = new CPlainView;
    ASSERT_TRUE(view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, AFX_IDW_PANE_FIRST));
    // Without AddView the view has no document for its commands to reach.
    doc.AddView(view);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ((std::vector<UINT>{ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}), doc.commands);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no print dialog of the view's own";
    host.DestroyWindow();
}

}  // namespace
