// Document templates: the template's strings, matching files by extension, making a document with its
// frame and views, and the multi-document template's document list, shared menu and untitled names.
#include "classlib/win/DocTemplate.h"

#include "classlib/win/DocView.h"
#include "classlib/win/FileIdentity.h"
#include "classlib/win/MDI.h"
#include "classlib/win/WinApp.h"

// CDocTemplate ties a document class to frame and view classes and to a resource id whose string
// holds newline-separated parts, read by GetDocString in DocStringIndex order. It scores files for
// the manager (already open, matching extension, or foreign), creates documents and frames from
// the runtime classes, and asks each document in turn to save or close. CMultiDocTemplate keeps
// the document list that AddDocument and RemoveDocument maintain, loads the shared menu and
// accelerators for its id, and numbers untitled documents. Its OpenDocumentFile creates the
// document, then the frame, then runs new or open, then the frame's initial update.
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass),
      m_bAutoDelete(TRUE)
{
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate()
{
    // The strings are loaded only while empty, so a repeated call leaves them as they are.
    if (m_strDocStrings.IsEmpty() && !m_strDocStrings.LoadString(m_nIDResource))
        TRACE("Warning: no document names in string for template #%u.\n", m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const
{
    // The index picks the piece of the string. The call returns FALSE past the last piece, for
    // example when the string holds fewer parts.
    return AfxExtractSubString(rString, m_strDocStrings, (int)index);
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    // A document belongs to at most one template at a time.
    ASSERT(pDoc->m_pDocTemplate == nullptr);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    ASSERT(pDoc->m_pDocTemplate == this);
    pDoc->m_pDocTemplate = nullptr;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    POSITION pos = GetFirstDocPosition();
    // Open documents are checked first, so an open document beats any extension match. A document
    // without a path never matches.
    while (pos) {
        CDocument* pDoc = GetNextDoc(pos);
        if (!pDoc->GetPathName().IsEmpty() && AfxComparePath(pDoc->GetPathName(), lpszPathName)) {
            rpDocMatch = pDoc;
            return yesAlreadyOpen;
        }
    }
    CString strFilterExt;
    if (GetDocString(strFilterExt, filterExt) && !strFilterExt.IsEmpty()) {
        // The extension list may hold several, separated by ';'.
        CString strPath(lpszPathName);
        // The extension runs from the last '.' and keeps its dot. "b.DOC" against ".doc;.txt"
        // compares ".DOC" case-insensitively and gives yesAttemptNative. A dot only in a folder
        // name yields a tail with a backslash, which matches no entry.
        int nDot = strPath.ReverseFind('.');
        CString strExt = nDot >= 0 ? strPath.Mid(nDot) : CString();
        for (int i = 0;; ++i) {
            CString strOne;
            if (!AfxExtractSubString(strOne, strFilterExt, i, ';'))
                break;
            strOne.Trim();
            if (!strExt.IsEmpty() && lstrcmpiA(strExt, strOne) == 0)
                return yesAttemptNative;
        }
    }
    // Every file scores at least yesAttemptForeign here.
    return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass) {
        TRACE("Error: you must override CDocTemplate::CreateNewDocument.\n");
        return nullptr;
    }
    CObject* pObject = m_pDocClass->CreateObject();
    // An object that is not a CDocument is deleted. A real document is registered through the
    // virtual AddDocument, which adds it to a multi-document template's list.
    auto* pDocument = dynamic_cast<CDocument*>(pObject);
    if (!pDocument) {
        TRACE("Warning: Dynamic create of document type %s failed.\n", m_pDocClass->m_lpszClassName);
        delete pObject;
        return nullptr;
    }
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // The context carries the document, view class and template into LoadFrame for the views it
    // creates.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (!m_pFrameClass) {
        TRACE("Error: you must override CDocTemplate::CreateNewFrame.\n");
        return nullptr;
    }
    CObject* pObject = m_pFrameClass->CreateObject();
    auto* pFrame = dynamic_cast<CFrameWnd*>(pObject);
    if (!pFrame) {
        TRACE("Warning: Dynamic create of frame %s failed.\n", m_pFrameClass->m_lpszClassName);
        delete pObject;
        return nullptr;
    }
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, &context)) {
        TRACE("Warning: CDocTemplate couldn't create a frame.\n");
        return nullptr;  // the frame deleted itself
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        CDocument* pDoc = GetNextDoc(pos);
        if (!pDoc->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    POSITION pos = GetFirstDocPosition();
    // pos already points past pDoc when OnCloseDocument runs, so a document that leaves the list
    // while closing does not break the walk. bEndSession is ignored.
    while (pos) {
        CDocument* pDoc = GetNextDoc(pos);
        pDoc->OnCloseDocument();
    }
}

// ---- multi-document template ----

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_hMenuShared(NULL), m_hAccelTable(NULL),
      m_nUntitledCount(0)
{
    // This loads the strings, menu and accelerators at construction, and the later call from
    // AddDocTemplate finds them already loaded.
    LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // The menu and accelerator table belong to the template and are freed with it.
    if (m_hMenuShared)
        ::DestroyMenu(m_hMenuShared);
    if (m_hAccelTable)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    HINSTANCE hInst = AfxGetResourceHandle();
    // The menu and accelerators use the template's id. A missing resource leaves the handle null,
    // and the load is tried again on the next call.
    if (!m_hMenuShared)
        m_hMenuShared = ::LoadMenu(hInst, MAKEINTRESOURCE(m_nIDResource));
    if (!m_hAccelTable)
        m_hAccelTable = ::LoadAccelerators(hInst, MAKEINTRESOURCE(m_nIDResource));
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    // A document not in the list only loses its template pointer.
    POSITION pos = m_docList.Find(pDoc);
    if (pos)
        m_docList.RemoveAt(pos);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    // The number is the count plus one: docName "Doc" with two untitled documents already made
    // gives "Doc3". "Untitled" is used unnumbered when there is no docName.
    if (GetDocString(strDocName, docName) && !strDocName.IsEmpty()) {
        CString strNum;
        strNum.Format("%u", m_nUntitledCount + 1);
        strDocName += strNum;
    } else {
        strDocName = "Untitled";
    }
    pDocument->SetTitle(strDocName);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (!pDocument) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;  // a failed frame must not take the document with it
    CFrameWnd* pFrame = CreateNewFrame(pDocument, nullptr);
    pDocument->m_bAutoDelete = bAutoDelete;
    if (!pFrame) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        // The document is unregistered before deletion so the list holds no dangling pointer.
        RemoveDocument(pDocument);
        delete pDocument;
        return nullptr;
    }
    if (!lpszPathName) {
        SetDefaultTitle(pDocument);
        // A document created hidden is marked as embedded.
        if (!bMakeVisible)
            pDocument->m_bEmbedded = TRUE;
        if (!pDocument->OnNewDocument()) {
            TRACE("CDocument::OnNewDocument returned FALSE.\n");
            pFrame->DestroyWindow();
            return nullptr;
        }
        // The count rises only after OnNewDocument succeeds, so a failed new document uses no
        // number.
        ++m_nUntitledCount;
    } else {
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            TRACE("CDocument::OnOpenDocument returned FALSE.\n");
            pFrame->DestroyWindow();  // the last view goes and takes the document with it
            return nullptr;
        }
        // The path is recorded only after the open succeeded.
        pDocument->SetPathName(lpszPathName);
    }
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
