// The document's "Contest..." command: only a valid document saved as it stands may be entered, and the
// entry dialog (which lives with the reports) is handed in by the program.
#include "CorvaneDoc.h"

#include "shell/MessageCatalogue.h"

namespace {

const ErrorCode kContestNeedsSavedDocument = 170;

}  // namespace

void (*CCorvaneDoc::s_pRunContestDialog)(CCorvaneDoc* pDoc) = nullptr;

void CCorvaneDoc::OnContest()
{
    StopReplay();
    ErrorCode code = 0;
    if (!ValidateDocument(&code)) {
        ShowError(code);
        return;
    }
    if (GetPathName().IsEmpty() || IsModified()) {
        ShowError(kContestNeedsSavedDocument);
        return;
    }
    if (s_pRunContestDialog)
        s_pRunContestDialog(this);
}
