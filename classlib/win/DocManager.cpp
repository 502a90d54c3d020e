// CDocManager: the application's templates, opening a file with the template that fits it best, New and
// Open, and the file dialogs whose filter lists the templates' document types.
#include "classlib/win/DocTemplate.h"

#include "classlib/win/CommonDialogs.h"
#include "classlib/win/DocView.h"
#include "classlib/win/WinApp.h"

// Keeps an ordered list of document templates and routes the file commands through them.
// OpenDocumentFile turns the name into a full path and scores it with each template's
// MatchDocType. It brings forward a document that is already open, or else has the best-scoring
// template open the file. OnFileOpen gets a name from DoPromptFileName, whose filter BuildFilter
// assembles from the templates' strings, and hands the name to the application. OnFileNew always
// uses the first template. Templates marked m_bAutoDelete are deleted with the manager.
IMPLEMENT_DYNAMIC(CDocManager, CObject)

CDocManager::CDocManager() = default;

CDocManager::~CDocManager()
{
    // Only templates with m_bAutoDelete set are deleted, but the list drops all of them.
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) {
        auto* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        if (pTemplate->m_bAutoDelete)
            delete pTemplate;
    }
    m_templateList.RemoveAll();
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    // A template may be added only once. LoadTemplate runs again even when a constructor already
    // loaded it, and the loads are skipped for strings and handles already present.
    ASSERT(pTemplate != nullptr && !m_templateList.Find(pTemplate));
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

int CDocManager::GetOpenDocumentCount()
{
    // The count walks each template's documents, template by template.
    int nCount = 0;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        POSITION posDoc = pTemplate->GetFirstDocPosition();
        while (posDoc) {
            pTemplate->GetNextDoc(posDoc);
            ++nCount;
        }
    }
    return nCount;
}

BOOL CDocManager::SaveAllModified()
{
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        // The walk stops at the first template returning FALSE, and later templates are not asked.
        if (!GetNextDocTemplate(pos)->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName)
{
    ASSERT(lpszFileName != nullptr);
    CDocTemplate* pBestTemplate = nullptr;
    CDocument* pOpenDocument = nullptr;
    // Only a strictly greater score replaces the best, so ties keep the earlier template. For
    // example, if template A scores yesAttemptForeign and B scores yesAttemptNative, B is chosen.
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    // The full path, which the document keeps; the templates find it open under any of its names.
    char szPath[MAX_PATH];
    LPSTR lpszFilePart = nullptr;
    // GetFullPathNameA returns 0 on failure. The name is then used as given, cut to MAX_PATH-1
    // characters.
    if (!::GetFullPathNameA(lpszFileName, MAX_PATH, szPath, &lpszFilePart))
        lstrcpynA(szPath, lpszFileName, MAX_PATH);
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CDocument* pMatch = nullptr;
        CDocTemplate::Confidence match = pTemplate->MatchDocType(szPath, pMatch);
        if (match > bestMatch) {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
        // yesAlreadyOpen ends the search at once, and that document is reused.
        if (match == CDocTemplate::yesAlreadyOpen) {
            pOpenDocument = pMatch;
            break;
        }
    }
    if (pOpenDocument) {
        // Already open: its first frame comes forward instead of a second copy.
        POSITION posView = pOpenDocument->GetFirstViewPosition();
        // A document without views is returned as it is, with no frame activated.
        if (posView) {
            CView* pView = pOpenDocument->GetNextView(posView);
            CFrameWnd* pFrame = pView->GetParentFrame();
            if (pFrame)
                pFrame->ActivateFrame();
        }
        return pOpenDocument;
    }
    // pBestTemplate stays null only with an empty list or when every template scored noAttempt.
    if (!pBestTemplate) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    // The full path is passed on, so the document's path matches what later comparisons see.
    return pBestTemplate->OpenDocumentFile(szPath);
}

void CDocManager::OnFileNew()
{
    if (m_templateList.IsEmpty()) {
        TRACE("Error: no document templates registered with CWinApp.\n");
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return;
    }
    // One template here: a choice of document types is not offered.
    auto* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetHead());
    pTemplate->OpenDocumentFile(NULL);
}

void CDocManager::OnFileOpen()
{
    CString newName;
    // OFN_FILEMUSTEXIST makes the dialog refuse missing files, and the null template lists every
    // template's filter.
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, NULL))
        return;
    // The name goes through the application's OpenDocumentFile rather than this manager's.
    AfxGetApp()->OpenDocumentFile(newName);
}

void CDocManager::AppendFilterSuffix(CString& filter, CDocTemplate* pTemplate, CString* pstrDefaultExt)
{
    CString strFilterExt, strFilterName;
    // Nothing is appended when the extension string or the name string is missing or empty.
    if (!pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) || strFilterExt.IsEmpty() ||
        !pTemplate->GetDocString(strFilterName, CDocTemplate::filterName) || strFilterName.IsEmpty())
        return;
    // "Name (*.ext)|*.ext;*.ex2|" for an extension list ".ext;.ex2".
    CString strPatterns;
    for (int i = 0;; ++i) {
        CString strOne;
        // AfxExtractSubString fails past the last piece, which ends the loop. Empty pieces, as in
        // ".doc;;.txt", are skipped.
        if (!AfxExtractSubString(strOne, strFilterExt, i, ';'))
            break;
        strOne.Trim();
        if (strOne.IsEmpty())
            continue;
        // Only the first non-empty extension becomes the default, without its dot: ".doc" gives
        // "doc". With ".doc;.txt" the patterns become "*.doc;*.txt".
        if (pstrDefaultExt && pstrDefaultExt->IsEmpty())
            *pstrDefaultExt = strOne.Mid(strOne[0] == '.' ? 1 : 0);
        if (!strPatterns.IsEmpty())
            strPatterns += ';';
        strPatterns += '*';
        strPatterns += strOne;
    }
    filter += strFilterName;
    filter += '|';
    filter += strPatterns;
    filter += '|';
}

CString CDocManager::BuildFilter(CDocTemplate* pTemplate, CString* pstrDefaultExt) const
{
    CString strFilter;
    if (pTemplate) {
        AppendFilterSuffix(strFilter, pTemplate, pstrDefaultExt);
    } else {
        POSITION pos = GetFirstDocTemplatePosition();
        BOOL bFirst = TRUE;
        while (pos) {
            // Only the first template may set the default extension. If its strings are missing,
            // no default is set even when a later template has one.
            AppendFilterSuffix(strFilter, GetNextDocTemplate(pos), bFirst ? pstrDefaultExt : nullptr);
            bFirst = FALSE;
        }
    }
    CString strAllFilter;
    // "All Files (*.*)" is used when the string resource is missing.
    if (!strAllFilter.LoadString(AFX_IDS_ALLFILTER))
        strAllFilter = "All Files (*.*)";
    strFilter += strAllFilter;
    // Each '|' separates a description from its patterns, and the trailing "||" ends the list.
    strFilter += "|*.*||";
    return strFilter;
}

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    CString strDefault;
    CString strFilter = BuildFilter(pTemplate, &strDefault);
    // There is no default extension when no template supplied one. OFN_HIDEREADONLY and
    // OFN_OVERWRITEPROMPT are always added to the caller's flags.
    CFileDialog dlgFile(bOpenFileDialog, strDefault.IsEmpty() ? NULL : (LPCTSTR)strDefault, NULL,
                        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | lFlags, strFilter);
    CString title;
    if (!title.LoadString(nIDSTitle))
        title = bOpenFileDialog ? "Open" : "Save As";
    dlgFile.m_ofn.lpstrTitle = title;
    // The buffer starts with the given name, cut to MAX_PATH-1 characters. It receives the chosen
    // name and must outlive DoModal.
    char szFile[MAX_PATH] = {};
    lstrcpynA(szFile, fileName, MAX_PATH);
    dlgFile.m_ofn.lpstrFile = szFile;
    dlgFile.m_ofn.nMaxFile = MAX_PATH;
    dlgFile.m_ofn.lpstrInitialDir = GetPromptInitialDir();
    INT_PTR nResult = dlgFile.DoModal();
    // fileName is changed only when the dialog returns IDOK.
    if (nResult == IDOK)
        fileName = dlgFile.GetPathName();
    return nResult == IDOK;
}
