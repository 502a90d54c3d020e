// What the pages of a print job are drawn on, and the job's print dialog. A preview page (CPreviewDC) records
// its drawing on the printer's terms, or, without a printer, on the screen's terms for a sheet of paper whose
// page sizes AfxGetPageCaps reports. The print dialog can be answered by a sink in place of the system's
// dialog, as tests answer the shell's message boxes.
#pragma once

#include "classlib/win/Gdi.h"

class CPrintDialog;

class CPreviewDC : public CDC {
public:
    // The paper and its unprintable margin on each side, in the device's pixels; (0, 0): the device's own page.
    void SetPaper(CSize sizePaper, CSize sizeMargin)
    {
        m_sizePaper = sizePaper;
        m_sizePaperMargin = sizeMargin;
    }
    CSize m_sizePaper;
    CSize m_sizePaperMargin;
};

// A capability of the page drawn through pDC: for a preview page with a paper of its own, that paper's
// sizes and offsets (PHYSICALWIDTH, PHYSICALHEIGHT, PHYSICALOFFSETX/Y, HORZRES, VERTRES, HORZSIZE, VERTSIZE);
// otherwise, and for every other index, the device's.
int AfxGetPageCaps(const CDC* pDC, int nIndex);

// Shows the print dialog of a print job: the sink's answer when one is set, else the system's dialog.
INT_PTR AfxDoPrintDialog(CPrintDialog* pPD);
using AFX_PRINTDIALOGSINK = INT_PTR (*)(CPrintDialog* pPD);
// Sets the sink (null: the system's dialog again); returns the one before.
AFX_PRINTDIALOGSINK AfxSetPrintDialogSink(AFX_PRINTDIALOGSINK pfnSink);
