// Printing a view: the print job record, the print dialog, and the page loop that calls the view's hooks
// in order: OnPreparePrinting, OnBeginPrinting, for each page OnPrepareDC and OnPrint, OnEndPrinting.
#include "classlib/win/DocView.h"

#include "classlib/win/CommonDialogs.h"
#include "classlib/win/PrintPage.h"
#include "classlib/win/WinApp.h"

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)), m_bDirect(FALSE),
      m_bPreview(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(0), m_lpUserData(nullptr),
      m_rectDraw(0, 0, 0, 0), m_nMinPage(1), m_nMaxPage(0xFFFF)
{
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo()
{
    if (m_pPD->m_pd.hDC)
        ::DeleteDC(m_pPD->m_pd.hDC);
    if (m_pPD->m_pd.hDevMode)
        ::GlobalFree(m_pPD->m_pd.hDevMode);
    if (m_pPD->m_pd.hDevNames)
        ::GlobalFree(m_pPD->m_pd.hDevNames);
    delete m_pPD;
}

UINT CPrintInfo::GetFromPage() const
{
    if (m_pPD->m_pd.Flags & PD_PAGENUMS)
        return m_pPD->m_pd.nFromPage;
    return m_nMinPage;
}

UINT CPrintInfo::GetToPage() const
{
    if (m_pPD->m_pd.Flags & PD_PAGENUMS)
        return m_pPD->m_pd.nToPage;
    return m_nMaxPage;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CPrintDialog* pPD = pInfo->m_pPD;
    pPD->m_pd.nMinPage = (WORD)pInfo->GetMinPage();
    pPD->m_pd.nMaxPage = (WORD)std::min(pInfo->GetMaxPage(), 0xFFFFu);
    if (pPD->m_pd.nFromPage < pPD->m_pd.nMinPage)
        pPD->m_pd.nFromPage = pPD->m_pd.nMinPage;
    if (pPD->m_pd.nToPage > pPD->m_pd.nMaxPage)
        pPD->m_pd.nToPage = pPD->m_pd.nMaxPage;
    if (pPD->m_pd.hDC)
        return TRUE;  // the caller chose the printer already
    if (pInfo->m_bDirect || pInfo->m_bPreview) {
        // The application's printer without asking.
        CWinApp* pApp = AfxGetApp();
        if (!pApp->GetPrinterDeviceDefaults(&pPD->m_pd)) {
            if (pInfo->m_bPreview) {
                // No printer: the preview shows the pages on the screen's terms.
                pPD->m_pd.hDC = ::CreateDCA("DISPLAY", NULL, NULL, NULL);
                return pPD->m_pd.hDC != NULL;
            }
            AfxMessageBox("No printers are installed.", MB_ICONEXCLAMATION);
            return FALSE;
        }
        pPD->m_pd.hDC = pPD->CreatePrinterDC();
        // The devmode and names belong to the application: the job must not free them.
        pPD->m_pd.hDevMode = NULL;
        pPD->m_pd.hDevNames = NULL;
        return pPD->m_pd.hDC != NULL;
    }
    pPD->m_pd.Flags |= PD_RETURNDC;
    if (AfxDoPrintDialog(pPD) != IDOK)
        return FALSE;
    return pPD->m_pd.hDC != NULL;
}

BOOL CView::PrintJob(CDC* pDC, CPrintInfo* pInfo)
{
    ASSERT(pDC != nullptr && pDC->m_hDC != NULL);
    pDC->m_bPrinting = TRUE;
    OnBeginPrinting(pDC, pInfo);

    // An enhanced metafile records the pages as drawn (as previews do); it has no document or pages to open.
    const DWORD dwType = ::GetObjectType(pDC->m_hDC);
    const BOOL bMetafile = dwType == OBJ_ENHMETADC || dwType == OBJ_METADC;
    CString strTitle = m_pDocument ? m_pDocument->GetTitle() : CString();
    DOCINFO di = {};
    di.cbSize = sizeof di;
    di.lpszDocName = strTitle;
    if (!bMetafile && pDC->StartDoc(&di) <= 0) {
        OnEndPrinting(pDC, pInfo);
        pDC->m_bPrinting = FALSE;
        TRACE("Warning: StartDoc failed, the job was not printed.\n");
        return FALSE;
    }

    UINT nStartPage = std::max(pInfo->GetFromPage(), pInfo->GetMinPage());
    UINT nEndPage = std::min(pInfo->GetToPage(), pInfo->GetMaxPage());
    BOOL bError = FALSE;
    for (pInfo->m_nCurPage = nStartPage; pInfo->m_nCurPage <= nEndPage && pInfo->m_nCurPage != 0; ++pInfo->m_nCurPage) {
        OnPrepareDC(pDC, pInfo);
        if (!pInfo->m_bContinuePrinting)
            break;
        if (!bMetafile && pDC->StartPage() <= 0) {
            bError = TRUE;
            break;
        }
        // The page in logical units, as the view's OnPrepareDC set the mapping.
        pInfo->m_rectDraw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        pDC->DPtoLP(&pInfo->m_rectDraw);
        OnPrint(pDC, pInfo);
        if (!bMetafile && pDC->EndPage() <= 0) {
            bError = TRUE;
            break;
        }
        if (pInfo->m_nCurPage == 0xFFFF)
            break;
    }
    if (!bMetafile) {
        if (bError)
            pDC->AbortDoc();
        else
            pDC->EndDoc();
    }
    OnEndPrinting(pDC, pInfo);
    pDC->m_bPrinting = FALSE;
    return !bError;
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    const MSG* pMsg = GetCurrentMessage();
    if (pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT)
        printInfo.m_bDirect = TRUE;
    if (!OnPreparePrinting(&printInfo))
        return;
    CDC dcPrint;
    dcPrint.Attach(printInfo.m_pPD->m_pd.hDC);
    if (!PrintJob(&dcPrint, &printInfo))
        AfxMessageBox("The document could not be printed.", MB_ICONEXCLAMATION);
    dcPrint.Detach();  // the job's record deletes the printer DC
}
