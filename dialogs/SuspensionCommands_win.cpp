// The document's suspension commands: "Suspension Setup" (menu, toolbar and the sheet's "Setup" button)
// and the "Custom" row of the suspension presets open the suspension setup dialog on the document. Only
// its OK changes the document: the suspension type becomes "Custom", the document is marked modified and
// its views are updated.
#include "DocumentDialogs_win.h"

#include "CorvaneDoc.h"
#include "SuspSetupDlg_win.h"
#include "SuspSetupRules.h"

namespace {

bool RunSuspensionSetup(CCorvaneDoc* pDoc)
{
    pDoc->StopReplay();
    CSuspSetupDlg dialog(pDoc);
    if (dialog.DoModal() != IDOK)
        return false;
    SetCustomSuspensionType(*pDoc);
    pDoc->SetModifiedFlag(TRUE);
    return true;
}

}  // namespace

void CDocumentDialogs::OnSuspensionSetup()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (RunSuspensionSetup(pDoc))
        pDoc->NotifyViews();
}

void CDocumentDialogs::OnCustomSuspension()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (!RunSuspensionSetup(pDoc))
        return;
    pDoc->AfterLoad();
    pDoc->NotifyViews();
}
