// CDocument: a document's title, path, modified flag and the list of its views (as pointers), and the
// reading and writing of its file through Serialize. Portable; what reaches into views and frames
// (updating them, closing their frames, the save prompt) is defined by the window layer, and the host
// build links Document_host.cpp, in which a document has no views.
#pragma once

#include "CArchive.h"
#include "CFile.h"
#include "CObject.h"
#include "CString.h"
#include "Lists.h"

class CView;
class CFrameWnd;
class CDocTemplate;

#if defined(_WIN32)
// A document takes part in command routing: in the Windows build it is a command target, whose map the
// window layer fills and walks.
#include "CommandTarget.h"
#define AFX_DOCUMENT_BASE CCmdTarget
#else
#define AFX_DOCUMENT_BASE CObject
#endif

class CDocument : public AFX_DOCUMENT_BASE {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCSTR lpszTitle);  // also retitles the frames of its views
    const CString& GetPathName() const { return m_strPathName; }
    // The title becomes the file's name; bAddToMRU puts the path on the application's recent-file list.
    virtual void SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // ---- views (pointers only; the views themselves belong to their frames) ----
    virtual POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
    virtual CView* GetNextView(POSITION& rPosition) const;
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = NULL);
    virtual void OnChangedViewList();

    // ---- file life cycle ----
    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; on failure the contents are deleted and FALSE returned.
    virtual BOOL OnOpenDocument(LPCSTR lpszPathName);
    // Writes the file through Serialize; on failure the modified flag stays set and FALSE is returned.
    virtual BOOL OnSaveDocument(LPCSTR lpszPathName);
    virtual void OnCloseDocument();
    virtual void ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    virtual CFile* GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);

    // ---- closing and saving through the user ----
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual BOOL SaveModified();  // asks "Save changes to ...?"; FALSE when the user cancels
    virtual void PreCloseFrame(CFrameWnd* pFrame);
    virtual BOOL DoSave(LPCSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate;
    CPtrList m_viewList;
    BOOL m_bModified;
    BOOL m_bAutoDelete;  // deleted when its last view goes
    BOOL m_bEmbedded;

#if defined(_WIN32)
    // Numbers the frames showing this document (":1", ":2" in their titles) when there is more than one.
    void UpdateFrameCounts();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    afx_msg void OnFileClose();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

protected:
    DECLARE_MESSAGE_MAP()
#endif
};
