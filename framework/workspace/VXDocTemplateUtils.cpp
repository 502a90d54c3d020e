// VXDocTemplateUtils: naming and finding document templates by file-type name and index, and the
// best guess of the template behind a document, view and frame.
#include "workspace/VXDocTemplateUtils.h"

#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/WinApp.h"

namespace {

// The application's document manager, or null when there is no application object; every lookup
// below treats null as "no templates".
CDocManager* DocManager()
{
    CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->m_pDocManager : nullptr;
}

// Removes the entries for which bDrop holds.
template <typename Pred>
void RemoveIf(CPtrList& list, Pred bDrop)
{
    // The position is saved before GetNext moves pos on to the next entry, so removing the current
    // entry leaves pos valid and the walk goes on.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        POSITION posThis = pos;
        auto* pTemplate = static_cast<CDocTemplate*>(list.GetNext(pos));
        if (bDrop(pTemplate))
            list.RemoveAt(posThis);
    }
}

}  // namespace

CString VXDocTemplateUtils::GetFileTypeName(CDocTemplate* pTemplate)
{
    // Stays empty without a template, and when the template has no file-type string.
    CString strName;
    if (pTemplate)
        pTemplate->GetDocString(strName, CDocTemplate::regFileTypeName);
    return strName;
}

int VXDocTemplateUtils::GetDocTemplateIndex(CDocTemplate* pTemplate, LPCTSTR lpszDocString)
{
    CDocManager* pManager = DocManager();
    if (!pTemplate || !pManager)
        return -1;
    // A null string is searched as the empty name, so it matches templates that have no file-type
    // name.
    const CString strWanted = lpszDocString ? lpszDocString : "";
    int nIndex = -1;
    // Only templates with the wanted name up to and including pTemplate are counted. For example,
    // with templates named A, B, A and pTemplate the third, nIndex becomes 0 at the first A, stays
    // 0 at B and becomes 1 at the third: the result is 1.
    for (POSITION pos = pManager->GetFirstDocTemplatePosition(); pos != nullptr;) {
        CDocTemplate* pEach = pManager->GetNextDocTemplate(pos);
        if (GetFileTypeName(pEach) == strWanted)
            ++nIndex;
        // A template whose own name is another one has no index under this name: -1.
        if (pEach == pTemplate)
            return GetFileTypeName(pEach) == strWanted ? nIndex : -1;
    }
    // pTemplate is not among the application's templates.
    return -1;
}

CDocTemplate* VXDocTemplateUtils::FindDocTemplateByString(LPCTSTR lpszDocString, int nIndex)
{
    CDocManager* pManager = DocManager();
    if (!pManager)
        return nullptr;
    const CString strWanted = lpszDocString ? lpszDocString : "";
    CDocTemplate* pFound = nullptr;
    int nMatches = 0;
    // The walk stops once nIndex + 1 matches are found, so pFound is that match. A negative nIndex
    // ends the walk before its first step and returns null. With names A, B, A and nIndex 1, the
    // walk stops on the third template. With nIndex 2 it ends the list still holding the third
    // template, and the trace is written.
    for (POSITION pos = pManager->GetFirstDocTemplatePosition(); pos != nullptr && nMatches < nIndex + 1;) {
        CDocTemplate* pEach = pManager->GetNextDocTemplate(pos);
        if (GetFileTypeName(pEach) == strWanted) {
            pFound = pEach;
            ++nMatches;
        }
    }
    if (pFound && nMatches < nIndex + 1)
        TRACE("WorkspaceEx: failure to locate doc template string %s, index %d. Using best guess.\n",
              (LPCTSTR)strWanted, nIndex);
    return pFound;
}

UINT VXDocTemplateUtils::GetFrameResourceID(CWnd* pFrameWnd)
{
    // The class check comes before the cast, so a window that is not a frame yields 0.
    if (pFrameWnd == nullptr || !pFrameWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return 0;
    CFrameWnd* pFrame = static_cast<CFrameWnd*>(pFrameWnd);
    if (pFrame->m_nIDHelp != 0)
        return pFrame->m_nIDHelp;
    CDocument* pDoc = pFrame->GetActiveDocument();
    CDocTemplate* pTemplate = pDoc ? pDoc->GetDocTemplate() : nullptr;
    return pTemplate ? pTemplate->m_nIDResource : 0;
}

BOOL VXDocTemplateUtils::GetAllTemplates(CPtrList& list)
{
    ASSERT(list.IsEmpty());
    CDocManager* pManager = DocManager();
    if (!pManager)
        return FALSE;
    // Templates are added in the document manager's order, which is the order GetDocTemplateIndex
    // counts in.
    for (POSITION pos = pManager->GetFirstDocTemplatePosition(); pos != nullptr;)
        list.AddTail(pManager->GetNextDocTemplate(pos));
    return TRUE;
}

BOOL VXDocTemplateUtils::FilterByViewAndFrame(CPtrList& list, CView* pView, CFrameWnd* pFrame)
{
    // The list is left untouched when the view or the frame is missing.
    ASSERT(list.GetCount() > 1);
    if (!pView || !pFrame)
        return FALSE;
    CRuntimeClass* pViewClass = pView->GetRuntimeClass();
    CRuntimeClass* pFrameClass = pFrame->GetRuntimeClass();
    // The key is worked out once from the frame's class. Each template's frame class for that key
    // is then compared inside the predicate.
    const int nKey = GetFrameClassKey(pFrameClass);
    RemoveIf(list, [&](CDocTemplate* pTemplate) {
        // The classes must be equal; a template whose view or frame class is only a base class of
        // the actual one is dropped.
        return pTemplate->m_pViewClass != pViewClass || GetTemplateFrameClass(pTemplate, nKey) != pFrameClass;
    });
    return TRUE;
}

BOOL VXDocTemplateUtils::FilterByResourceID(CPtrList& list, CFrameWnd* pFrame)
{
    ASSERT(list.GetCount() > 1);
    // A frame with no known id gives 0, so only templates whose resource id is also 0 are kept.
    const UINT nID = GetFrameResourceID(pFrame);
    RemoveIf(list, [&](CDocTemplate* pTemplate) { return pTemplate->m_nIDResource != nID; });
    return TRUE;
}

BOOL VXDocTemplateUtils::FilterByDocClass(CPtrList& list, CDocument* pDoc)
{
    ASSERT(list.GetCount() > 1);
    if (!pDoc)
        return FALSE;
    CRuntimeClass* pDocClass = pDoc->GetRuntimeClass();
    RemoveIf(list, [&](CDocTemplate* pTemplate) { return pTemplate->m_pDocClass != pDocClass; });
    return TRUE;
}

BOOL VXDocTemplateUtils::GetSingleTemplate(CPtrList& list, CDocTemplate*& pTemplate)
{
    pTemplate = nullptr;
    if (list.IsEmpty())
        return TRUE;
    if (list.GetCount() == 1) {
        pTemplate = static_cast<CDocTemplate*>(list.GetHead());
        return TRUE;
    }
    // More than one entry leaves the search undecided; pTemplate stays null.
    return FALSE;
}

int VXDocTemplateUtils::GetFrameClassKey(CRuntimeClass*)
{
    return 0;
}

CRuntimeClass* VXDocTemplateUtils::GetTemplateFrameClass(CDocTemplate* pTemplate, int nKey)
{
    ASSERT(nKey == 0);
    if (nKey != 0 || !pTemplate)
        return nullptr;
    return pTemplate->m_pFrameClass;
}

// The filters run from the most telling to the least. Each one runs only while more than one
// candidate is left, which is what their assertions expect. A filter that removes every candidate
// ends the search with null and does not fall back to the earlier candidates.
CDocTemplate* VXDocTemplateUtils::FindDocTemplateBestGuess(CDocument* pDoc, CView* pView, CFrameWnd* pFrame)
{
    if (!pDoc || !pView || !pFrame)
        return nullptr;
    CPtrList list;
    CDocTemplate* pTemplate = nullptr;
    GetAllTemplates(list);
    if (GetSingleTemplate(list, pTemplate))
        return pTemplate;
    FilterByViewAndFrame(list, pView, pFrame);
    if (GetSingleTemplate(list, pTemplate))
        return pTemplate;
    FilterByResourceID(list, pFrame);
    if (GetSingleTemplate(list, pTemplate))
        return pTemplate;
    FilterByDocClass(list, pDoc);
    if (GetSingleTemplate(list, pTemplate))
        return pTemplate;
    // Among the remaining candidates, the template the document itself reports is preferred.
    if (list.Find(pDoc->GetDocTemplate()) != nullptr)
        return pDoc->GetDocTemplate();
    TRACE("VXDocTemplateUtils::FindDocTemplateBestGuess met ambiguity when deriving doc-template.\n");
    TRACE("--Possible cause: 2 or more doc templates with the same doc,view,frame classes and resource id.\n");
    // More than one candidate remains here, so the head exists; the first in the document
    // manager's order is taken.
    return static_cast<CDocTemplate*>(list.GetHead());
}
