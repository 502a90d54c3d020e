// The document's iterator command.
#include "DocumentDialogs_win.h"

#include "CorvaneDoc.h"
#include "ItrPropSheet_win.h"

void CDocumentDialogs::OnIterators()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (!RunIterators(pDoc))
        return;
    // OK refreshes the document as every confirmed dialog does, although the sheet changed nothing.
    pDoc->SetModifiedFlag(TRUE);
    pDoc->AfterLoad();
    pDoc->NotifyViews();
}
