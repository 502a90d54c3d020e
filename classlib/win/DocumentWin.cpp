// The window side of CDocument: its views and their frames, UpdateAllViews, the title on the frames,
// the save prompt, Save and Save As, closing, and command routing to the template.
#include "classlib/core/Document.h"

#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/FileIdentity.h"
#include "classlib/win/WinApp.h"

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

void CDocument::SetTitle(LPCSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame)
            pFrame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU)
{
    char szFull[MAX_PATH];
    if (!::GetFullPathNameA(lpszPathName, MAX_PATH, szFull, nullptr))
        lstrcpynA(szFull, lpszPathName, MAX_PATH);
    // A file opened or saved under a short (8.3) name of it or of its folder is shown, saved and remembered
    // under the names the file system spells it with, as when it is opened by its long name.
    m_strPathName = AfxLongPathName(szFull);
    char szTitle[MAX_PATH];
    if (::GetFileTitleA(m_strPathName, szTitle, MAX_PATH) == 0) {
        SetTitle(szTitle);
    } else {
        const CString strFilePart = m_strPathName.Mid(m_strPathName.ReverseFind('\\') + 1);
        SetTitle(strFilePart.IsEmpty() ? m_strPathName : strFilePart);
    }
    if (bAddToMRU)
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* pView)
{
    ASSERT(pView->m_pDocument == nullptr);
    ASSERT(!m_viewList.Find(pView));
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    ASSERT(pView->m_pDocument == this);
    POSITION pos = m_viewList.Find(pView);
    if (pos)
        m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    // The last view gone takes an auto-deleting document with it.
    if (m_viewList.IsEmpty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    // The distinct frames of the views, in view order.
    CPtrList frames;
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->m_hWnd ? pView->GetParentFrame() : nullptr;
        if (pFrame && !frames.Find(pFrame))
            frames.AddTail(pFrame);
    }
    int nFrames = (int)frames.GetCount();
    int nWindow = 1;
    pos = frames.GetHeadPosition();
    while (pos) {
        auto* pFrame = static_cast<CFrameWnd*>(frames.GetNext(pos));
        pFrame->m_nWindow = nFrames > 1 ? nWindow++ : 0;
        pFrame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    ASSERT(pSender == nullptr || !m_viewList.IsEmpty());
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        CView* pView = GetNextView(pos);
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::OnCloseDocument()
{
    // Destroying the frames destroys the views; the document must survive that to delete itself once.
    BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_viewList.IsEmpty()) {
        auto* pView = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame) {
            PreCloseFrame(pFrame);
            pFrame->DestroyWindow();
        }
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView) {
            // A view without a frame, or one that outlived its frame: let it go.
            RemoveView(pView);
        }
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
    if (m_bAutoDelete)
        delete this;
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

void CDocument::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    CString strPrompt;
    char szCause[256] = {};
    if (e && e->GetErrorMessage(szCause, sizeof szCause) && szCause[0])
        strPrompt = szCause;
    if (strPrompt.IsEmpty()) {
        if (nIDPDefault == 0)
            nIDPDefault = bSaving ? AFX_IDP_FAILED_TO_SAVE_DOC : AFX_IDP_FAILED_TO_OPEN_DOC;
        if (!strPrompt.LoadString(nIDPDefault))
            strPrompt.Format(bSaving ? "Failed to save document %s." : "Failed to open document %s.",
                             lpszPathName ? lpszPathName : "");
    }
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION);
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrameArg)
{
    // Another frame onto this document keeps it open: no need to ask.
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        CView* pView = GetNextView(pos);
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame && pFrame != pFrameArg)
            return TRUE;
    }
    return SaveModified();
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    if (name.IsEmpty())
        name = "Untitled";
    CString prompt;
    prompt.Format("Save changes to %s?", (LPCSTR)name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;  // a box that could not be shown keeps the document open
    }
}

BOOL CDocument::DoFileSave()
{
    DWORD dwAttrib = ::GetFileAttributesA(m_strPathName);
    if (m_strPathName.IsEmpty() || (dwAttrib != INVALID_FILE_ATTRIBUTES && (dwAttrib & FILE_ATTRIBUTE_READONLY)))
        return DoSave(NULL);  // no name yet, or a read-only file: ask for one
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName ? lpszPathName : "";
    if (newName.IsEmpty()) {
        CDocTemplate* pTemplate = GetDocTemplate();
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty()) {
            newName = m_strTitle;
            // A title is no file name: drop characters a file name cannot hold.
            int iBad = newName.FindOneOf(":/\\");
            if (iBad != -1)
                newName = newName.Left(iBad);
            CString strExt;
            if (pTemplate && pTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty()) {
                int nSemi = strExt.Find(';');
                if (nSemi >= 0)
                    strExt = strExt.Left(nSemi);
                newName += strExt;
            }
        }
        CWinApp* pApp = AfxGetApp();
        if (!pApp->m_pDocManager ||
            !pApp->m_pDocManager->DoPromptFileName(newName, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                                   OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, pTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName))
        return FALSE;
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(NULL);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Then the template, which may handle commands for all its documents.
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
