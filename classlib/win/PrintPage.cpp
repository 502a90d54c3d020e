// The page a print job draws on, and the job's print dialog.
#include "classlib/win/PrintPage.h"

#include "classlib/win/CommonDialogs.h"

namespace {
// Null means AfxDoPrintDialog shows the system's dialog. There is one sink for the whole program,
// shared by every print job, and it stays set until AfxSetPrintDialogSink changes it.
AFX_PRINTDIALOGSINK g_pfnPrintDialogSink = nullptr;
}  // namespace

int AfxGetPageCaps(const CDC* pDC, int nIndex)
{
    const auto* pPage = dynamic_cast<const CPreviewDC*>(pDC);
    // Only a preview page whose paper has both sides positive answers from that paper. Any other
    // DC, and a paper of (0, 0), gets the device's own answer.
    if (!pPage || pPage->m_sizePaper.cx <= 0 || pPage->m_sizePaper.cy <= 0)
        return pDC->GetDeviceCaps(nIndex);
    const CSize paper = pPage->m_sizePaper, margin = pPage->m_sizePaperMargin;
    // The margin lies on each side, so it counts twice: a paper 2550 pixels wide with a 75-pixel
    // margin prints on 2400 pixels.
    const int cxPrintable = paper.cx - 2 * margin.cx;
    const int cyPrintable = paper.cy - 2 * margin.cy;
    switch (nIndex) {
    case PHYSICALWIDTH:
        return paper.cx;
    case PHYSICALHEIGHT:
        return paper.cy;
    case PHYSICALOFFSETX:
        return margin.cx;
    case PHYSICALOFFSETY:
        return margin.cy;
    case HORZRES:
        return cxPrintable;
    case VERTRES:
        return cyPrintable;
    case HORZSIZE:  // millimetres
        // Pixels become millimetres as pixels / pixels-per-inch * 25.4. At 300 per inch, 2400
        // pixels give MulDiv(2400, 254, 3000) = 203.
        return ::MulDiv(cxPrintable, 254, 10 * pDC->GetDeviceCaps(LOGPIXELSX));
    case VERTSIZE:
        return ::MulDiv(cyPrintable, 254, 10 * pDC->GetDeviceCaps(LOGPIXELSY));
    default:
        return pDC->GetDeviceCaps(nIndex);
    }
}

INT_PTR AfxDoPrintDialog(CPrintDialog* pPD)
{
    if (g_pfnPrintDialogSink)
        return g_pfnPrintDialogSink(pPD);
    return pPD->DoModal();
}

AFX_PRINTDIALOGSINK AfxSetPrintDialogSink(AFX_PRINTDIALOGSINK pfnSink)
{
    // Returning the old sink lets the caller put it back when it is done.
    AFX_PRINTDIALOGSINK pfnOld = g_pfnPrintDialogSink;
    g_pfnPrintDialogSink = pfnSink;
    return pfnOld;
}
