// The dialogs that the document's run commands open, installed where the document (corvane_doc) reaches
// them: the progress and live run dialogs and the "Simulation Results Setup" dialog. Every program that
// links the window side takes this object (corvane_appwin's link options name g_DocumentDialogsInstalled).
#include "CorvaneDoc.h"
#include "ProgressBarDlg_win.h"
#include "SimResultsDlg_win.h"
#include "SimRunDlg_win.h"
#include "SimTest_win.h"

namespace {

BOOL RunResultsSetupDialog(CCorvaneDoc* pDoc)
{
    CSimResultsDlg dialog(pDoc);
    return dialog.DoModal() == IDOK;
}

bool InstallDocumentDialogs()
{
    SetRunDialogs(RunProgressDialog, RunLiveDialog);
    CCorvaneDoc::SetResultsSetupDialog(RunResultsSetupDialog);
    return true;
}

}  // namespace

extern const bool g_DocumentDialogsInstalled;
const bool g_DocumentDialogsInstalled = InstallDocumentDialogs();
