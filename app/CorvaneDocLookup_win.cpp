// The document's static lookups: the active document, and whether a pointer that a view keeps still
// names an open document.
#include "CorvaneDoc.h"

#include "shell/Assert.h"
#include "MainFrm_win.h"
#include "classlib/win/DocTemplate.h"

namespace {

CMainFrame* MainFrame()
{
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain || !pMain->IsKindOf(RUNTIME_CLASS(CMainFrame)))
        AssertFailed(__FILE__, __LINE__);
    return static_cast<CMainFrame*>(pMain);
}

CDocTemplate* DocumentTemplate()
{
    CDocManager* pManager = AfxGetApp() ? AfxGetApp()->m_pDocManager : NULL;
    if (!pManager)
        return NULL;
    POSITION pos = pManager->GetFirstDocTemplatePosition();
    return pos ? pManager->GetNextDocTemplate(pos) : NULL;
}

}  // namespace

CCorvaneDoc* CCorvaneDoc::GetActiveDocument()
{
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    if (!pChild)
        return NULL;
    CDocument* pDoc = pChild->GetActiveDocument();
    if (!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)))
        AssertFailed(__FILE__, __LINE__);
    return static_cast<CCorvaneDoc*>(pDoc);
}

void CCorvaneDoc::AssertActiveDocument(int flag)
{
    if (!flag)
        AssertFailed(__FILE__, __LINE__);
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    if (!pChild)
        AssertFailed(__FILE__, __LINE__);
    CDocument* pDoc = pChild->GetActiveDocument();
    if (!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)))
        AssertFailed(__FILE__, __LINE__);
}

BOOL CCorvaneDoc::IsOpenDocument(const CCorvaneDoc* pDoc)
{
    // Only addresses are compared: a stale pointer is never followed.
    CDocTemplate* pTemplate = DocumentTemplate();
    if (!pDoc || !pTemplate)
        return FALSE;
    BOOL found = FALSE;
    POSITION pos = pTemplate->GetFirstDocPosition();
    while (pos) {
        CDocument* pOpen = pTemplate->GetNextDoc(pos);
        if (!pOpen->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)))
            AssertFailed(__FILE__, __LINE__);
        if (pOpen == pDoc)
            found = TRUE;
    }
    return found;
}

BOOL CCorvaneDoc::IsOpenDocumentId(const CCorvaneDoc* pDoc, int id)
{
    if (id == 0)
        AssertFailed(__FILE__, __LINE__);
    return IsOpenDocument(pDoc) && pDoc->m_DocumentId == id;
}
