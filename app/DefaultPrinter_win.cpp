// The default printer's device context.
#include "DefaultPrinter_win.h"

HDC GetDefaultPrinterDC(PrintDialogFunction printDialog)
{
    PRINTDLGA request = {};
    request.lStructSize = sizeof(request);
    request.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!printDialog(&request))
        request.hDC = NULL;
    // The dialog hands over the printer's settings and names too; only the context is wanted.
    if (request.hDevMode)
        ::GlobalFree(request.hDevMode);
    if (request.hDevNames)
        ::GlobalFree(request.hDevNames);
    return request.hDC;
}
