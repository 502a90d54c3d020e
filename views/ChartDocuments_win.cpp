// The open vehicle documents, walked through the application's document templates.
#include "ChartDocuments_win.h"

#include "CorvaneDoc.h"
#include "classlib/win/DocTemplate.h"
#include "classlib/win/WinApp.h"

std::vector<CCorvaneDoc*> GetOpenChartDocuments()
{
    // A fresh list is built on each call, so a caller holds a snapshot that goes stale once a
    // document opens or closes.
    std::vector<CCorvaneDoc*> docs;
    CWinApp* app = AfxGetApp();
    // With no application object or no document manager the list is empty.
    CDocManager* manager = app ? app->m_pDocManager : nullptr;
    if (!manager)
        return docs;
    POSITION tpos = manager->GetFirstDocTemplatePosition();
    while (tpos) {
        CDocTemplate* pTemplate = manager->GetNextDocTemplate(tpos);
        POSITION dpos = pTemplate->GetFirstDocPosition();
        while (dpos) {
            CDocument* pDoc = pTemplate->GetNextDoc(dpos);
            // Documents of other classes under the same templates are left out.
            if (pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)))
                docs.push_back(static_cast<CCorvaneDoc*>(pDoc));
        }
    }
    return docs;
}

bool IsOpenChartDocument(const CCorvaneDoc* pDoc, int documentId)
{
    if (!pDoc)
        return false;
    // Compare addresses first: a closed document's pointer is never followed.
    for (CCorvaneDoc* open : GetOpenChartDocuments())
        if (open == pDoc)
            return open->m_DocumentId == documentId;
    return false;
}
