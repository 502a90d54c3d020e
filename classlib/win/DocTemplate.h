// Document templates (a document class, its frame and view classes and the resources of that id) and
// the document manager that keeps them, opens files through them and asks for file names.
#pragma once

#include "classlib/win/FrameWnd.h"
#include "classlib/core/Document.h"

#define AFX_IDS_OPENFILE 0xF000
#define AFX_IDS_SAVEFILE 0xF001
#define AFX_IDS_ALLFILTER 0xF002
#define AFX_IDP_ASK_TO_SAVE 0xF003
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF004
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF005
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF006
#define AFX_IDS_SAVEFILECOPY 0xF007

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)

public:
    // nIDResource names the template's strings ("\nDoc\nDoc\nDoc Files (*.doc)\n.doc\nId\nType"), menu,
    // accelerators and icon.
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    virtual BOOL GetDocString(CString& rString, enum DocStringIndex index) const;
    virtual void LoadTemplate();

    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);

    enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign, yesAttemptNative, yesAlreadyOpen };
    // How well the file fits: already open under any name of the file (rpDocMatch set), by its extension,
    // or maybe.
    virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch);
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
    BOOL m_bAutoDelete;
};

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    void LoadTemplate() override;
    POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
    CDocument* GetNextDoc(POSITION& rPos) const override { return static_cast<CDocument*>(m_docList.GetNext(rPos)); }
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;

    HMENU m_hMenuShared;
    HACCEL m_hAccelTable;
    CPtrList m_docList;
    UINT m_nUntitledCount;
};

class CDocManager : public CObject {
    DECLARE_DYNAMIC(CDocManager)

public:
    CDocManager();
    ~CDocManager() override;

    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    virtual POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    virtual CDocTemplate* GetNextDocTemplate(POSITION& pos) const
    { return static_cast<CDocTemplate*>(m_templateList.GetNext(pos)); }
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    virtual int GetOpenDocumentCount();
    virtual void OnFileNew();
    virtual void OnFileOpen();
    // The Open or Save As dialog: title from string nIDSTitle, filter from the template (or all).
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // The folder those dialogs start in; null (the default) leaves the choice to the system.
    virtual LPCTSTR GetPromptInitialDir() const { return NULL; }
    // Appends "Name (*.ext)|*.ext|" for the template to the filter; the first extension becomes the default.
    static void AppendFilterSuffix(CString& filter, CDocTemplate* pTemplate, CString* pstrDefaultExt);
    // The complete filter of the Open and Save As dialogs ("...|All Files (*.*)|*.*||").
    CString BuildFilter(CDocTemplate* pTemplate, CString* pstrDefaultExt) const;

    CPtrList m_templateList;
};
