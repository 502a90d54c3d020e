// Print preview: the pages recorded into enhanced metafiles on the printer's terms (without a printer, on
// the screen's, on Letter paper), then shown by a preview view in place of the frame's client.
#include "classlib/win/Preview.h"

#include "classlib/win/CommonDialogs.h"
#include "classlib/win/MDI.h"
#include "classlib/win/PrintPage.h"

#include <algorithm>

namespace {

// Blank space kept between the client edge and the pages on every side, both in the fit
// calculation and in the total extent that scrolling uses.
const int kMargin = 8;        // around the pages, in screen pixels
const int kPageGap = 8;       // between two pages
// The shadow is drawn this many pixels right of and below each page, so the fit calculation
// reserves room for it once.
const int kShadow = 3;        // the pages' shadow
// Zoom steps run from 0 to this value; OnZoomIn stops here and OnUpdateZoomIn disables its button
// when it is reached.
const int kMaxZoom = 2;
// Height of the bar that CalcFixedLayout reports; it leaves 4 pixels above and below the 22-pixel
// buttons.
const int kBarHeight = 30;
const int kButtonHeight = 22;
const int kButtonMinWidth = 70;

// Without a printer: Letter paper (8.5 x 11 inches) with a quarter-inch unprintable margin.
const int kLetterWidthMils = 8500;
const int kLetterHeightMils = 11000;
const int kScreenMarginMils = 250;

// CPreviewBar::Create lays the buttons out left to right in this order; each id is a command that
// the bar forwards to the preview view.
const struct {
    UINT nID;
    const char* text;
} kButtons[] = {
    {AFX_ID_PREVIEW_PRINT, "&Print..."},     {AFX_ID_PREVIEW_NEXT, "&Next Page"},  {AFX_ID_PREVIEW_PREV, "Pre&v Page"},
    {AFX_ID_PREVIEW_NUMPAGE, "&Two Page"},   {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In"},  {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out"},
    {AFX_ID_PREVIEW_CLOSE, "&Close"},
};

// The printable area of a page in the metafile's frame units (0.01 mm), measured as the reference device
// measures itself, so that playing the page back maps its pixels one to one onto the printable area.
CRect MetafileFrame(HDC hRef, CSize sizePrintable)
{
    // HORZSIZE and VERTSIZE are millimetres, and times 100 they give frame units. For example,
    // 4800 printable pixels on a device 4800 pixels and 203 mm wide give a width of 20300. The
    // max(1) keeps a device that reports no resolution from causing a division by zero.
    const int cxRes = std::max(1, ::GetDeviceCaps(hRef, HORZRES));
    const int cyRes = std::max(1, ::GetDeviceCaps(hRef, VERTRES));
    return CRect(0, 0, ::MulDiv(sizePrintable.cx, ::GetDeviceCaps(hRef, HORZSIZE) * 100, cxRes),
                 ::MulDiv(sizePrintable.cy, ::GetDeviceCaps(hRef, VERTSIZE) * 100, cyRes));
}

}  // namespace

CPreviewLayout CalcPreviewLayout(CSize sizeClient, CSize paperMils, int screenDpi, int nPages, int nZoom)
{
    CPreviewLayout layout = {};
    // Zooming in always shows a single page; otherwise the count is clamped to 1 or 2.
    nPages = nZoom > 0 ? 1 : std::max(1, std::min(2, nPages));
    // With no paper size or DPI, the layout stays all zero: empty rectangles and no extent.
    if (paperMils.cx <= 0 || paperMils.cy <= 0 || screenDpi <= 0)
        return layout;
    // Screen pixels per 1000 inches: whole pages in the client area, the paper's real size, halfway.
    const double availX = std::max(1, (int)sizeClient.cx - 2 * kMargin - (nPages - 1) * kPageGap - kShadow);
    const double availY = std::max(1, (int)sizeClient.cy - 2 * kMargin - kShadow);
    // fit is in pixels per mil and makes all pages fit both across and down. For example, an
    // 800x600 client with one Letter page gives availX 781 and availY 581, so fit = min(781/8500,
    // 581/11000) ≈ 0.0528.
    const double fit = std::min(availX / (nPages * paperMils.cx), availY / paperMils.cy);
    // At 96 DPI real is 0.096 pixels per mil. When the real size would already fit, zoom 2 uses
    // twice the fit instead, so zooming in still enlarges.
    double real = screenDpi / 1000.0;
    if (real <= fit)
        real = 2 * fit;
    // Continuing the example, zoom 0 gives a page of 449x581, zoom 1 uses (0.0528+0.096)/2 ≈
    // 0.0744 and gives 632x818, and zoom 2 gives 816x1056.
    const double scale = nZoom <= 0 ? fit : nZoom == 1 ? (fit + real) / 2 : real;
    const int cx = std::max(1, (int)(paperMils.cx * scale + 0.5));
    const int cy = std::max(1, (int)(paperMils.cy * scale + 0.5));
    const int cxAll = nPages * cx + (nPages - 1) * kPageGap;
    // Centred in the client area when they are smaller than it.
    const int left = std::max((int)kMargin, (int)(sizeClient.cx - cxAll - kShadow) / 2);
    const int top = std::max((int)kMargin, (int)(sizeClient.cy - cy - kShadow) / 2);
    // The extent runs to the far margin, past the shadow, so scrolling reaches the whole page and
    // its shadow.
    layout.sizeTotal = CSize(left + cxAll + kShadow + kMargin, top + cy + kShadow + kMargin);
    for (int i = 0; i < nPages; ++i)
        layout.rectPaper[i] = CRect(left + i * (cx + kPageGap), top, left + i * (cx + kPageGap) + cx, top + cy);
    return layout;
}

// ---- the toolbar ----

BOOL CPreviewBar::Create(CFrameWnd* pFrame, CWnd* pOwner)
{
    // With auto-delete set, destroying the bar's window deletes this object; Close relies on this
    // and never deletes the bar itself.
    m_bAutoDelete = TRUE;
    if (!CWnd::CreateEx(0, NULL, NULL, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), pFrame,
                        AFX_IDW_PREVIEW_BAR))
        return FALSE;
    // Open calls Create before the preview has a window, so it sets the owner again after creating
    // the preview.
    SetOwner(pOwner);
    HFONT hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    CClientDC dc(this);
    // The stock GUI font is selected only so the captions can be measured in the font the buttons
    // will use; it is deselected on every exit.
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, hFont);
    int x = 4;
    for (const auto& b : kButtons) {
        SIZE size = {};
        ::GetTextExtentPoint32A(dc.m_hDC, b.text, lstrlenA(b.text), &size);
        // The button width is the caption plus 16 pixels of padding, but never below 70. A
        // 50-pixel caption gives 70, and a 60-pixel caption gives 76.
        const int cx = std::max(kButtonMinWidth, (int)size.cx + 16);
        auto* pButton = new CButton;
        if (!pButton->Create(b.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(x, 4, x + cx, 4 + kButtonHeight), this,
                             b.nID)) {
            // Only the button that failed is deleted here; buttons already pushed stay in
            // m_buttons, where PostNcDestroy deletes them.
            delete pButton;
            ::SelectObject(dc.m_hDC, hOld);
            return FALSE;
        }
        // The font must be set explicitly because child buttons start with the system font; lParam
        // 0 means no redraw.
        pButton->SendMessage(WM_SETFONT, (WPARAM)hFont);
        m_buttons.push_back(pButton);
        x += cx + 4;
    }
    ::SelectObject(dc.m_hDC, hOld);
    return TRUE;
}

// Linear search by control id; returns null for an id that no button carries.
CButton* CPreviewBar::GetButton(UINT nID)
{
    for (CButton* pButton : m_buttons)
        if ((UINT)pButton->GetDlgCtrlID() == nID)
            return pButton;
    return nullptr;
}

CSize CPreviewBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    // When stretched, the bar asks for the largest width and takes whatever the frame gives it;
    // the height is always kBarHeight.
    return CSize(bStretch ? 32767 : 600, kBarHeight);
}

void CPreviewBar::OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHndler)
{
    CWnd* pOwner = GetOwner();
    // Before an owner is set there is nobody to answer the update handlers, so the buttons keep
    // their state.
    if (!pOwner)
        return;
    CCmdUI state;
    state.m_nIndexMax = (UINT)m_buttons.size();
    for (UINT i = 0; i < m_buttons.size(); ++i) {
        state.m_nID = (UINT)m_buttons[i]->GetDlgCtrlID();
        state.m_nIndex = i;
        // m_pOther points the CCmdUI at the button itself, so Enable and SetText from the view's
        // handlers act on that button.
        state.m_pOther = m_buttons[i];
        // DoUpdate routes through the owner, so the preview view's ON_UPDATE_COMMAND_UI handlers
        // decide each button's state, including the Two Page/One Page caption.
        state.DoUpdate(pOwner, bDisableIfNoHndler);
    }
}

BOOL CPreviewBar::OnCommand(WPARAM wParam, LPARAM)
{
    // The preview carries the command out in a message of its own: closing it destroys this bar.
    HWND hOwner = GetOwner() ? GetOwner()->m_hWnd : NULL;
    // Without an owner the command is left unhandled by returning FALSE.
    if (!hOwner)
        return FALSE;
    ::PostMessage(hOwner, WM_COMMAND, LOWORD(wParam), 0);
    ::SetFocus(hOwner);
    return TRUE;
}

void CPreviewBar::PostNcDestroy()
{
    // The buttons are deleted here because they are plain CButton objects that this bar allocated.
    for (CButton* pButton : m_buttons)
        delete pButton;
    m_buttons.clear();
    CControlBar::PostNcDestroy();
}

// ---- the preview view ----

IMPLEMENT_DYNAMIC(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
    ON_WM_KEYDOWN()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CPreviewView::CPreviewView()
    : m_sizePaper(0, 0), m_rectPrintable(0, 0, 0, 0), m_sizePrinterDpi(0, 0), m_nCurrentPage(1), m_nPages(1),
      m_nZoom(0), m_layout(), m_bInLayout(false), m_pFrame(nullptr), m_pToolBar(nullptr), m_hWndPane(NULL), m_pOldActiveView(nullptr),
      m_hWndOldActiveView(NULL), m_hMenu(NULL), m_hAccel(NULL), m_pActiveChild(nullptr), m_hChildAccel(NULL)
{
}

CPreviewView::~CPreviewView()
{
    // Every recorded page metafile is freed here, whether Close destroys the window or deletes an
    // object that never had one.
    for (HENHMETAFILE hPage : m_pages)
        ::DeleteEnhMetaFile(hPage);
}

CPreviewView* CPreviewView::GetPreview(CFrameWnd* pFrame)
{
    if (!pFrame || !pFrame->m_hWnd)
        return nullptr;
    HWND hPane = ::GetDlgItem(pFrame->m_hWnd, AFX_IDW_PANE_FIRST);
    // The preview is found by the pane id that Open gives it. dynamic_cast yields null when that
    // pane is an ordinary view, and FromHandlePermanent yields null when no object is attached to
    // the handle.
    return dynamic_cast<CPreviewView*>(CWnd::FromHandlePermanent(hPane));
}

BOOL CPreviewView::DoPrintPreview(CView* pPrintView)
{
    CFrameWnd* pFrame = pPrintView->GetTopLevelFrame();
    if (!pFrame)
        return FALSE;
    // Closing the old preview first puts the frame's menu, pane and bars back, so the new preview
    // saves the real ones and not the old preview's.
    if (CPreviewView* pOpen = GetPreview(pFrame))
        pOpen->Close();
    CPrintInfo printInfo;
    printInfo.m_bPreview = TRUE;
    // The view can refuse here, for example when the user cancels the print dialog; nothing has
    // been changed yet.
    if (!pPrintView->OnPreparePrinting(&printInfo))
        return FALSE;
    auto* pPreview = new CPreviewView;
    if (!pPreview->RecordPages(pPrintView, &printInfo)) {
        // The object never got a window, so it is deleted directly; its destructor frees any
        // metafiles.
        delete pPreview;
        AfxMessageBox("There is nothing to preview.", MB_ICONINFORMATION);
        return FALSE;
    }
    return pPreview->Open(pFrame);
}

BOOL CPreviewView::RecordPages(CView* pView, CPrintInfo* pInfo)
{
    // The reference DC is the one the print dialog holds after OnPreparePrinting; it is borrowed,
    // not owned.
    HDC hRef = pInfo->m_pPD->m_pd.hDC;
    ASSERT(hRef != NULL);
    m_sizePrinterDpi = CSize(::GetDeviceCaps(hRef, LOGPIXELSX), ::GetDeviceCaps(hRef, LOGPIXELSY));
    CSize sizePaper(0, 0), sizeMargin(0, 0);
    // A display DC means there is no printer. At 96 DPI this gives 816x1056 pixels of paper and a
    // 24-pixel margin; on a real printer both sizes stay zero.
    if (::GetDeviceCaps(hRef, TECHNOLOGY) == DT_RASDISPLAY) {
        // No printer: the screen lays the pages out on Letter paper at its own resolution.
        sizePaper = CSize(::MulDiv(kLetterWidthMils, m_sizePrinterDpi.cx, 1000),
                          ::MulDiv(kLetterHeightMils, m_sizePrinterDpi.cy, 1000));
        sizeMargin = CSize(::MulDiv(kScreenMarginMils, m_sizePrinterDpi.cx, 1000),
                           ::MulDiv(kScreenMarginMils, m_sizePrinterDpi.cy, 1000));
    }
    CPreviewDC dcRef;
    dcRef.Attach(hRef);
    dcRef.m_bPrinting = TRUE;
    dcRef.SetPaper(sizePaper, sizeMargin);
    m_sizePaper = CSize(AfxGetPageCaps(&dcRef, PHYSICALWIDTH), AfxGetPageCaps(&dcRef, PHYSICALHEIGHT));
    const CSize sizePrintable(AfxGetPageCaps(&dcRef, HORZRES), AfxGetPageCaps(&dcRef, VERTRES));
    CPoint ptOffset(AfxGetPageCaps(&dcRef, PHYSICALOFFSETX), AfxGetPageCaps(&dcRef, PHYSICALOFFSETY));
    // When the device reports no physical page size, the paper is taken as the printable area with
    // no offset.
    if (m_sizePaper.cx <= 0 || m_sizePaper.cy <= 0) {
        m_sizePaper = sizePrintable;
        ptOffset = CPoint(0, 0);
    }
    m_rectPrintable = CRect(ptOffset, sizePrintable);
    // A single frame serves every page, so each metafile maps the printable area the same way.
    const CRect rectFrame = MetafileFrame(hRef, sizePrintable);

    pView->OnBeginPrinting(&dcRef, pInfo);
    // The last page is the lower of the To page and the Max page, so an open-ended range stops at
    // the document's end.
    UINT nEndPage = std::min(pInfo->GetToPage(), pInfo->GetMaxPage());
    // A range that starts at page 0 records nothing, because of the != 0 test.
    for (pInfo->m_nCurPage = std::max(pInfo->GetFromPage(), pInfo->GetMinPage());
         pInfo->m_nCurPage <= nEndPage && pInfo->m_nCurPage != 0; ++pInfo->m_nCurPage) {
        CPreviewDC dcPage;
        // Each page gets its own metafile, referenced to the printer DC so that text and fonts are
        // measured as the printer measures them.
        dcPage.Attach(::CreateEnhMetaFileA(hRef, NULL, &rectFrame, NULL));
        dcPage.m_bPrinting = TRUE;
        dcPage.SetPaper(sizePaper, sizeMargin);
        pView->OnPrepareDC(&dcPage, pInfo);
        // OnPrepareDC can clear m_bContinuePrinting to end the job early; the page just begun is
        // closed and thrown away rather than kept blank.
        if (!pInfo->m_bContinuePrinting) {
            ::DeleteEnhMetaFile(::CloseEnhMetaFile(dcPage.Detach()));
            break;
        }
        // The draw rectangle is set in device pixels and then converted into the logical units of
        // the mapping mode that OnPrepareDC chose.
        pInfo->m_rectDraw.SetRect(0, 0, sizePrintable.cx, sizePrintable.cy);
        dcPage.DPtoLP(&pInfo->m_rectDraw);
        pView->OnPrint(&dcPage, pInfo);
        m_pages.push_back(::CloseEnhMetaFile(dcPage.Detach()));
        // Recording stops after page 0xFFFF whatever the range says.
        if (pInfo->m_nCurPage == 0xFFFF)
            break;
    }
    pView->OnEndPrinting(&dcRef, pInfo);
    // Detach hands hRef back to the print dialog, so dcRef going out of scope does not release it.
    dcRef.Detach();
    return !m_pages.empty();
}

BOOL CPreviewView::Open(CFrameWnd* pFrame)
{
    m_pFrame = pFrame;
    // The bars go away, but for the status bar, which shows the page; so do the menu and the accelerators.
    POSITION pos = pFrame->m_listControlBars.GetHeadPosition();
    // Only visible bars that are not dock bars are put away, and never the status bar, which shows
    // the page. Close shows exactly these bars again.
    while (pos) {
        auto* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        if (!pBar->IsDockBar() && pBar->m_hWnd && (pBar->GetStyle() & WS_VISIBLE) &&
            pBar->GetDlgCtrlID() != AFX_IDW_STATUS_BAR)
            m_hiddenBars.push_back(pBar);
    }
    for (CControlBar* pBar : m_hiddenBars)
        pFrame->ShowControlBar(pBar, FALSE, FALSE);
    // With the menu and accelerators gone, the frame's own shortcuts cannot fire commands into the
    // hidden document while the preview is shown.
    m_hMenu = ::GetMenu(pFrame->m_hWnd);
    if (m_hMenu)
        ::SetMenu(pFrame->m_hWnd, NULL);
    m_hAccel = pFrame->m_hAccelTable;
    pFrame->m_hAccelTable = NULL;
    // An MDI child keeps accelerators of its own, so these are put away too and handed back to the
    // same child in Close.
    if (auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pFrame)) {
        if (CMDIChildWnd* pChild = pMDIFrame->MDIGetActive()) {
            m_pActiveChild = pChild;
            m_hChildAccel = pChild->m_hAccelShared;
            pChild->m_hAccelShared = NULL;
        }
    }

    // The frame's client pane steps aside for the preview.
    m_hWndPane = ::GetDlgItem(pFrame->m_hWnd, AFX_IDW_PANE_FIRST);
    // The old pane is renamed so that the preview can take AFX_IDW_PANE_FIRST, the id that
    // GetPreview and the frame's layout look for.
    if (m_hWndPane) {
        ::SetWindowLongPtrA(m_hWndPane, GWLP_ID, AFX_IDW_PANE_SAVE);
        ::ShowWindow(m_hWndPane, SW_HIDE);
    }
    m_pOldActiveView = pFrame->GetActiveView();
    // The handle is saved as well, so that Close can tell whether the old view still exists before
    // making it active again.
    m_hWndOldActiveView = m_pOldActiveView ? m_pOldActiveView->m_hWnd : NULL;

    m_pToolBar = new CPreviewBar;
    // A toolbar that fails to create is not fatal; the preview then runs without one, and the
    // keyboard still works.
    if (!m_pToolBar->Create(pFrame, this)) {
        delete m_pToolBar;
        m_pToolBar = nullptr;
    }
    if (!Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pFrame, AFX_IDW_PANE_FIRST, NULL)) {
        // Close puts everything above back and, since this object has no window, deletes it;
        // nothing may touch members after this.
        Close();
        return FALSE;
    }
    if (m_pToolBar)
        m_pToolBar->SetOwner(this);
    pFrame->SetActiveView(this);
    // RecalcLayout places the toolbar and the preview pane. Only after that does UpdateLayout see
    // the real client size.
    pFrame->RecalcLayout();
    UpdateLayout();
    ShowPage(1);
    SetFocus();
    return TRUE;
}

void CPreviewView::Close()
{
    // pFrame is copied because this object is destroyed halfway through Close; everything after
    // that uses locals only.
    CFrameWnd* pFrame = m_pFrame;
    if (m_pToolBar) {
        m_pToolBar->DestroyWindow();  // deletes itself
        m_pToolBar = nullptr;
    }
    if (m_hWndPane && ::IsWindow(m_hWndPane)) {
        ::SetWindowLongPtrA(m_hWndPane, GWLP_ID, AFX_IDW_PANE_FIRST);
        ::ShowWindow(m_hWndPane, SW_SHOW);
    }
    // A bar is shown again only if its window still belongs to the same object, which skips bars
    // destroyed during the preview.
    for (CControlBar* pBar : m_hiddenBars)
        if (CWnd::FromHandlePermanent(pBar->m_hWnd) == pBar)
            pFrame->ShowControlBar(pBar, TRUE, FALSE);
    if (m_hMenu && ::IsMenu(m_hMenu))
        ::SetMenu(pFrame->m_hWnd, m_hMenu);
    pFrame->m_hAccelTable = m_hAccel;
    if (m_pActiveChild && CWnd::FromHandlePermanent(m_pActiveChild->m_hWnd) == m_pActiveChild)
        m_pActiveChild->m_hAccelShared = m_hChildAccel;
    // Whether the old view still exists is decided before this object is destroyed, because the
    // saved members vanish with it.
    CView* pOldView = m_hWndOldActiveView && CWnd::FromHandlePermanent(m_hWndOldActiveView) == m_pOldActiveView
                          ? m_pOldActiveView
                          : nullptr;
    if (m_hWnd)
        DestroyWindow();  // deletes this object
    else
        delete this;
    if (!pFrame)
        return;
    // A view that has gone is replaced by no active view at all, rather than by a dangling
    // pointer.
    pFrame->SetActiveView(pOldView, FALSE);
    pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    pFrame->RecalcLayout();
    // Everything the preview covered paints again, the windows of the views inside it as well.
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    // For an MDI frame the active frame is the child, so focus goes to the child's view and not to
    // the main frame.
    CFrameWnd* pActive = pFrame->GetActiveFrame();
    CView* pView = pActive ? pActive->GetActiveView() : nullptr;
    if (pView && pView->IsWindowVisible())
        pView->SetFocus();
}

void CPreviewView::ShowPage(UINT nPage)
{
    const UINT nShown = (UINT)GetPagesShown();
    // nLast is the first page from which the shown pages can all be filled. With 5 pages shown two
    // at a time, nLast is 4, so ShowPage(5) shows "Pages 4-5"; with one page, it is always 1.
    const UINT nLast = GetPageCount() > nShown ? GetPageCount() - nShown + 1 : 1;
    m_nCurrentPage = std::max(1u, std::min(nPage, nLast));
    CString strPage;
    if (nShown > 1 && m_nCurrentPage + 1 <= GetPageCount())
        strPage.Format("Pages %u-%u", m_nCurrentPage, m_nCurrentPage + 1);
    else
        strPage.Format("Page %u", m_nCurrentPage);
    // The page text goes both to the window and to the status bar, which stays visible during the
    // preview.
    SetWindowText(strPage);
    if (m_pFrame)
        m_pFrame->SetMessageText(strPage);
    Invalidate(TRUE);
}

int CPreviewView::GetPagesShown() const
{
    return m_nZoom > 0 ? 1 : m_nPages;
}

void CPreviewView::UpdateLayout()
{
    // Nothing is laid out before the window exists or before pages have been recorded with a DPI.
    if (!m_hWnd || m_sizePrinterDpi.cx <= 0 || m_sizePrinterDpi.cy <= 0)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    CClientDC screen(this);
    // The paper is converted to mils through the printer's DPI; for example, 5100 pixels at 600
    // DPI gives 8500 mils.
    const CSize paperMils(::MulDiv(m_sizePaper.cx, 1000, m_sizePrinterDpi.cx),
                          ::MulDiv(m_sizePaper.cy, 1000, m_sizePrinterDpi.cy));
    m_layout = CalcPreviewLayout(rectClient.Size(), paperMils, screen.GetDeviceCaps(LOGPIXELSX), m_nPages, m_nZoom);
    // Whole pages need no scrolling; closer ones scroll over the paper.
    SetScrollSizes(MM_TEXT, m_nZoom > 0 ? m_layout.sizeTotal : CSize(0, 0));
    Invalidate(TRUE);
}

CRect CPreviewView::GetPaperRect(int index) const
{
    // index is 0 or 1 and is not checked. Layout coordinates are shifted by the scroll position
    // into client coordinates.
    CRect rect = m_layout.rectPaper[index];
    rect.OffsetRect(-GetScrollPosition());
    return rect;
}

namespace {
// The printable area on a paper drawn at rectPaper.
CRect PrintableOnPaper(const CRect& rectPaper, CSize sizePaper, const CRect& rectPrintable)
{
    if (sizePaper.cx <= 0 || sizePaper.cy <= 0)
        return rectPaper;
    // The printable area is scaled from printer pixels onto the drawn paper. A left edge of 100 on
    // paper 5100 pixels wide, drawn 449 pixels wide, lands 8 pixels in.
    return CRect(rectPaper.left + ::MulDiv(rectPrintable.left, rectPaper.Width(), sizePaper.cx),
                 rectPaper.top + ::MulDiv(rectPrintable.top, rectPaper.Height(), sizePaper.cy),
                 rectPaper.left + ::MulDiv(rectPrintable.right, rectPaper.Width(), sizePaper.cx),
                 rectPaper.top + ::MulDiv(rectPrintable.bottom, rectPaper.Height(), sizePaper.cy));
}
}  // namespace

CRect CPreviewView::GetPrintableRect(int index) const
{
    return PrintableOnPaper(GetPaperRect(index), m_sizePaper, m_rectPrintable);
}

void CPreviewView::OnDraw(CDC* pDC)
{
    // The layout rectangles are used in view coordinates here, unlike GetPaperRect, which shifts
    // them to client coordinates.
    for (int i = 0; i < GetPagesShown(); ++i) {
        const UINT nPage = m_nCurrentPage + (UINT)i;
        // On the last page of an odd count shown two at a time, the second slot stays empty.
        if (nPage > GetPageCount())
            break;
        DrawPage(pDC, nPage, m_layout.rectPaper[i]);
    }
}

void CPreviewView::DrawPage(CDC* pDC, UINT nPage, const CRect& rectPaper)
{
    CRect rectShadow(rectPaper);
    rectShadow.OffsetRect(kShadow, kShadow);
    pDC->FillSolidRect(&rectShadow, ::GetSysColor(COLOR_BTNSHADOW));
    // The paper is painted over the offset shadow, so only a 3-pixel strip of shadow shows at the
    // right and bottom.
    pDC->FillSolidRect(&rectPaper, RGB(255, 255, 255));
    ::FrameRect(pDC->m_hDC, &rectPaper, (HBRUSH)::GetStockObject(BLACK_BRUSH));
    // Nothing of the page lands outside its printable area, as on paper.
    const CRect rectPrintable = PrintableOnPaper(rectPaper, m_sizePaper, m_rectPrintable);
    // Saving the DC keeps this clip from carrying over to the next page or to later drawing.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rectPrintable);
    ::PlayEnhMetaFile(pDC->m_hDC, m_pages[nPage - 1], &rectPrintable);
    pDC->RestoreDC(nSaved);
}

BOOL CPreviewView::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    // Returning TRUE after filling the workspace colour skips the default erase; the pages are
    // painted over this in OnDraw.
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_APPWORKSPACE));
    return TRUE;
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    // Whole pages follow the window; the scroll bars that closer pages bring change it once more.
    if (m_bInLayout)
        return;
    m_bInLayout = true;
    UpdateLayout();
    m_bInLayout = false;
}

void CPreviewView::OnPreviewClose()
{
    Close();
}

void CPreviewView::OnPreviewPrint()
{
    // The print job of the frame's active view and document, once the frame is back.
    CFrameWnd* pFrame = m_pFrame;
    // Close puts the frame back first, so the posted print command arrives after the frame's
    // active view has been restored and is handled by it.
    Close();
    if (pFrame)
        pFrame->PostMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CPreviewView::OnNextPage()
{
    // ShowPage clamps the page, so at the end this does nothing beyond repainting.
    ShowPage(m_nCurrentPage + 1);
}

void CPreviewView::OnPrevPage()
{
    if (m_nCurrentPage > 1)
        ShowPage(m_nCurrentPage - 1);
}

void CPreviewView::OnNumPageChange()
{
    // The layout changes before ShowPage, so the current page is clamped against the new number of
    // pages shown.
    m_nPages = m_nPages == 1 ? 2 : 1;
    UpdateLayout();
    ShowPage(m_nCurrentPage);
}

void CPreviewView::OnZoomIn()
{
    if (m_nZoom >= kMaxZoom)
        return;
    ++m_nZoom;
    UpdateLayout();
    ShowPage(m_nCurrentPage);
}

void CPreviewView::OnZoomOut()
{
    if (m_nZoom <= 0)
        return;
    --m_nZoom;
    UpdateLayout();
    ShowPage(m_nCurrentPage);
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI)
{
    // Enabled while the last page shown is before the last page. At page 4 of 5, with two pages
    // shown, 4+2-1 = 5 is not less than 5, so it is disabled.
    pCmdUI->Enable(m_nCurrentPage + GetPagesShown() - 1 < GetPageCount());
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nCurrentPage > 1);
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    pCmdUI->SetText(m_nPages == 1 ? "&Two Page" : "&One Page");
    // While zoomed in only one page is ever shown, so toggling would have no visible effect; with
    // a single page there is nothing to pair.
    pCmdUI->Enable(m_nZoom == 0 && GetPageCount() > 1);
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nZoom < kMaxZoom);
}

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nZoom > 0);
}

void CPreviewView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_NEXT:
        OnNextPage();
        break;
    case VK_PRIOR:
        OnPrevPage();
        break;
    case VK_HOME:
        ShowPage(1);
        break;
    case VK_END:
        // ShowPage clamps this to the first page from which the last pages fill the view.
        ShowPage(GetPageCount());
        break;
    case VK_UP:
    case VK_DOWN:
        if (m_nZoom > 0)
            OnScroll(MAKEWORD(0xFF, nChar == VK_UP ? SB_LINEUP : SB_LINEDOWN), 0);
        break;
    case VK_ESCAPE:
        Close();
        break;
    default:
        CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

void CView::OnFilePrintPreview()
{
    // Print Preview for any view goes through here; a FALSE result leaves the frame untouched.
    CPreviewView::DoPrintPreview(this);
}
