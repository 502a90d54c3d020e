// The document's static lookups: the active document, and whether a pointer that a view keeps still
// names an open document.
#include "CorvaneDoc.h"

#include "shell/Assert.h"
#include "MainFrm_win.h"
#include "classlib/win/DocTemplate.h"

namespace {

// Fails unless the main window exists and is a CMainFrame, so callers always get a usable frame.
CMainFrame* MainFrame()
{
    CWnd* pMain = AfxGetMainWnd();
    FAIL_IF(!pMain || !pMain->IsKindOf(RUNTIME_CLASS(CMainFrame)));
    return static_cast<CMainFrame*>(pMain);
}

// Only the first registered document template is searched. The result is NULL when there is no
// application, no document manager or no template.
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
    // NULL when no MDI child is active, while an active child whose document is not a CCorvaneDoc
    // fails.
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    if (!pChild)
        return NULL;
    CDocument* pDoc = pChild->GetActiveDocument();
    FAIL_IF(!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
    return static_cast<CCorvaneDoc*>(pDoc);
}

void CCorvaneDoc::AssertActiveDocument(int flag)
{
    // Performs the same checks as GetActiveDocument without returning anything, and also fails at
    // once when flag is zero.
    FAIL_IF(!flag);
    CMDIChildWnd* pChild = MainFrame()->MDIGetActive();
    FAIL_IF(!pChild);
    CDocument* pDoc = pChild->GetActiveDocument();
    FAIL_IF(!pDoc || !pDoc->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
}

BOOL CCorvaneDoc::IsOpenDocument(const CCorvaneDoc* pDoc)
{
    // Only addresses are compared: a stale pointer is never followed.
    CDocTemplate* pTemplate = DocumentTemplate();
    if (!pDoc || !pTemplate)
        return FALSE;
    BOOL found = FALSE;
    POSITION pos = pTemplate->GetFirstDocPosition();
    // The loop does not stop at a match, so every open document is type-checked.
    while (pos) {
        CDocument* pOpen = pTemplate->GetNextDoc(pos);
        FAIL_IF(!pOpen->IsKindOf(RUNTIME_CLASS(CCorvaneDoc)));
        if (pOpen == pDoc)
            found = TRUE;
    }
    return found;
}

BOOL CCorvaneDoc::IsOpenDocumentId(const CCorvaneDoc* pDoc, int id)
{
    FAIL_IF(id == 0);
    // The id is read only after IsOpenDocument has found pDoc among the open documents, so a
    // closed document's memory is never touched.
    return IsOpenDocument(pDoc) && pDoc->m_DocumentId == id;
}
