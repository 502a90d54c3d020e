// The default printer's device context, found without showing the print dialog. Image export uses
// it as the reference context of its metafiles.
#pragma once

#include <windows.h>

#include <commdlg.h>

using PrintDialogFunction = BOOL(WINAPI*)(LPPRINTDLGA);

// A new device context of the default printer (the caller deletes it), or null when there is no
// printer. The print dialog is asked in its return-default mode; tests pass a stand-in for it.
HDC GetDefaultPrinterDC(PrintDialogFunction printDialog = ::PrintDlgA);
