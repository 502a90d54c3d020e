// Print preview: pages recorded into enhanced metafiles on the printer's (or the screen's) terms,
// then played into a window scaled to fit.
#include "classlib/win/Preview.h"

#include "classlib/win/CommonDialogs.h"

BEGIN_MESSAGE_MAP(CPreviewWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CPreviewWnd::CPreviewWnd() : m_nCurrent(0), m_sizePage(21000, 29700) {}

CPreviewWnd::~CPreviewWnd()
{
    for (HENHMETAFILE hPage : m_pages)
        ::DeleteEnhMetaFile(hPage);
}

void CPreviewWnd::PostNcDestroy()
{
    delete this;
}

BOOL CPreviewWnd::RecordPages(CView* pView, CPrintInfo* pInfo)
{
    HDC hRef = pInfo->m_pPD->m_pd.hDC;
    ASSERT(hRef != NULL);
    m_sizePage = CSize(::GetDeviceCaps(hRef, HORZSIZE) * 100, ::GetDeviceCaps(hRef, VERTSIZE) * 100);
    CDC dcRef;
    dcRef.Attach(hRef);
    dcRef.m_bPrinting = TRUE;
    pView->OnBeginPrinting(&dcRef, pInfo);
    UINT nEndPage = std::min(pInfo->GetToPage(), pInfo->GetMaxPage());
    for (pInfo->m_nCurPage = std::max(pInfo->GetFromPage(), pInfo->GetMinPage());
         pInfo->m_nCurPage <= nEndPage && pInfo->m_nCurPage != 0; ++pInfo->m_nCurPage) {
        CDC dcPage;
        dcPage.Attach(::CreateEnhMetaFileA(hRef, NULL, NULL, NULL));
        dcPage.m_bPrinting = TRUE;
        pView->OnPrepareDC(&dcPage, pInfo);
        if (!pInfo->m_bContinuePrinting) {
            ::DeleteEnhMetaFile(::CloseEnhMetaFile(dcPage.Detach()));
            break;
        }
        pInfo->m_rectDraw.SetRect(0, 0, ::GetDeviceCaps(hRef, HORZRES), ::GetDeviceCaps(hRef, VERTRES));
        dcPage.DPtoLP(&pInfo->m_rectDraw);
        pView->OnPrint(&dcPage, pInfo);
        m_pages.push_back(::CloseEnhMetaFile(dcPage.Detach()));
        if (pInfo->m_nCurPage == 0xFFFF)
            break;
    }
    pView->OnEndPrinting(&dcRef, pInfo);
    dcRef.Detach();
    return !m_pages.empty();
}

BOOL CPreviewWnd::Open(CWnd* pOwner)
{
    if (!CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW),
                                                        (HBRUSH)(COLOR_APPWORKSPACE + 1)),
                  "Print Preview", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, CW_USEDEFAULT, CW_USEDEFAULT, 420,
                  560, pOwner->GetSafeHwnd(), NULL))
        return FALSE;  // PostNcDestroy has deleted this window object
    ShowPage(1);
    ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

void CPreviewWnd::ShowPage(UINT nPage)
{
    if (nPage < 1 || nPage > m_pages.size())
        return;
    m_nCurrent = nPage - 1;
    CString strTitle;
    strTitle.Format("Print Preview - Page %u of %u", nPage, (UINT)m_pages.size());
    SetWindowText(strTitle);
    Invalidate();
}

void CPreviewWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    // The page keeps its proportions inside a margin.
    CRect rectPage(rectClient);
    rectPage.DeflateRect(10, 10);
    if (rectPage.Width() <= 0 || rectPage.Height() <= 0 || m_sizePage.cx <= 0 || m_sizePage.cy <= 0)
        return;
    if ((double)rectPage.Width() / rectPage.Height() > (double)m_sizePage.cx / m_sizePage.cy) {
        int cx = ::MulDiv(rectPage.Height(), m_sizePage.cx, m_sizePage.cy);
        rectPage.left += (rectPage.Width() - cx) / 2;
        rectPage.right = rectPage.left + cx;
    } else {
        int cy = ::MulDiv(rectPage.Width(), m_sizePage.cy, m_sizePage.cx);
        rectPage.top += (rectPage.Height() - cy) / 2;
        rectPage.bottom = rectPage.top + cy;
    }
    dc.FillSolidRect(&rectPage, RGB(255, 255, 255));
    ::PlayEnhMetaFile(dc.m_hDC, m_pages[m_nCurrent], &rectPage);
}

void CPreviewWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_NEXT:
    case VK_RIGHT:
        ShowPage(m_nCurrent + 2);
        break;
    case VK_PRIOR:
    case VK_LEFT:
        ShowPage(m_nCurrent);
        break;
    case VK_ESCAPE:
        DestroyWindow();
        break;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

void CView::OnFilePrintPreview()
{
    CPrintInfo printInfo;
    printInfo.m_bPreview = TRUE;
    if (!OnPreparePrinting(&printInfo))
        return;
    auto* pPreview = new CPreviewWnd;
    if (!pPreview->RecordPages(this, &printInfo)) {
        delete pPreview;
        AfxMessageBox("There is nothing to preview.", MB_ICONINFORMATION);
        return;
    }
    pPreview->Open(GetTopLevelParent());
}
