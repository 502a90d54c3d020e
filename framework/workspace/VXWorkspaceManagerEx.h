// VXWorkspaceManagerEx: the workspace plug-in of a frame. It saves the whole desktop (documents with
// their frames and placements, the main frame, the bar layout and the toolbar-manager options) as a
// named persistent tree in an INI-style file or under a registry key, opens such a workspace again,
// keeps a list of recent workspace names for a menu, and takes the workspace commands before the frame.
// Sources: VXWorkspaceManagerEx.cpp (storage, saving, opening, commands, name prompts),
// VXWorkspaceMRU.cpp (the recent list and its menu), VXWorkspaceTree.cpp (the tree of frames,
// documents and layout), VXWorkspaceRename.cpp (renames and deletions from the dialog).
#pragma once

#include "menus/VXWndPlugIn.h"
#include "workspace/VXWorkspaceRes.h"

class CDocTemplate;
class CDocument;
class CView;
class VXPersistentNodePool;
class VXPersistentStrategy;
class VXPersistentTreeNode;

class VXWorkspaceManagerEx : public VXWndPlugIn {
    DECLARE_DYNCREATE(VXWorkspaceManagerEx)

public:
    // The root node of every saved workspace.
    static const char kRootNodeName[];
    // Size of the window-placement record a tree stores (WINDOWPLACEMENT).
    static const UINT kPlacementBytes = 44;

    VXWorkspaceManagerEx();
    ~VXWorkspaceManagerEx() override;

    // Joins a framework frame (MDI or single-document) with a window.
    BOOL PlugIn(CWnd* pWnd) override;

    // ---- storage and the open workspace ----
    // A change of mode forgets the open workspace (no window is touched).
    virtual void SetStorageMode(int nStorageMode, BOOL bAppRegistryMRU);
    // The key keeps one trailing backslash.
    virtual void Initialize(LPCTSTR lpszRegKey, int nStorageMode, HKEY hKeyRoot, BOOL bAppRegistryMRU);
    // Closes every document frame and forgets the open workspace.
    virtual BOOL CloseWorkspace();
    // An empty name is asked for. A failed write shows a message and changes nothing of the manager.
    virtual BOOL SaveWorkspace(LPCTSTR lpszName);
    virtual BOOL SaveCurrentWorkspace();
    // A workspace that cannot be read leaves the desktop as it was (message unless quiet) and leaves
    // the recent list; modified documents are asked about first, and a cancelled answer changes nothing.
    virtual BOOL OpenWorkspace(LPCTSTR lpszName, BOOL bQuiet);
    virtual BOOL OpenWorkspacePrompt(BOOL bMostRecent, BOOL bQuiet);
    // The store of a workspace name (the caller deletes it): a registry key below the manager's key, or
    // the INI file the name gives.
    virtual VXPersistentStrategy* CreateStrategy(LPCTSTR lpszName);

    // ---- the tree (VXWorkspaceTree.cpp) ----
    virtual BOOL LoadDockState(VXPersistentTreeNode* pRoot);
    virtual BOOL LoadFrames(VXPersistentTreeNode* pRoot, CFrameWnd*& pActiveFrame);
    virtual BOOL SaveDockState(VXPersistentNodePool* pPool, VXPersistentTreeNode* pRoot);
    virtual BOOL SaveFrames(VXPersistentNodePool* pPool, VXPersistentTreeNode* pRoot);

    virtual BOOL PromptForName(CString& strName, BOOL bSave);
    virtual void OnWorkspaceLoaded(VXPersistentTreeNode* pRoot, LPCTSTR lpszName);
    virtual void OnWorkspaceSaved(VXPersistentNodePool* pPool, VXPersistentTreeNode* pRoot, LPCTSTR lpszName);
    virtual BOOL CloseAllFrames();
    virtual BOOL CloseControlBars(CPtrList* pBars, CFrameWnd* pFrame);

    virtual BOOL LoadChildNode(CDocument* pDoc, CFrameWnd* pFrame, VXPersistentTreeNode* pNode);
    virtual VXPersistentTreeNode* SaveAdditionalView(CDocument* pDoc, CView* pView, CFrameWnd* pFrame,
                                                     VXPersistentNodePool* pPool, VXPersistentTreeNode* pFrameNode,
                                                     int nNumber);
    virtual BOOL LoadMainFrame(VXPersistentTreeNode* pFramesNode);
    virtual BOOL SaveMainFrame(VXPersistentNodePool* pPool, VXPersistentTreeNode* pFramesNode);
    virtual BOOL LoadChildFrames(VXPersistentTreeNode* pFramesNode, CFrameWnd*& pActiveFrame);
    virtual BOOL SaveChildFrames(VXPersistentNodePool* pPool, VXPersistentTreeNode* pFramesNode,
                                 CFrameWnd* pActiveChild);
    virtual BOOL LoadViewFrame(VXPersistentTreeNode* pNode, CDocument*& pDoc, CFrameWnd*& pPreviousFrame,
                               CFrameWnd*& pActiveFrame);
    virtual VXPersistentTreeNode* SaveViewFrame(CDocument* pDoc, CView* pView, CFrameWnd* pFrame,
                                                CFrameWnd* pActiveFrame, VXPersistentNodePool* pPool,
                                                VXPersistentTreeNode* pDocNode, int nNumber);
    virtual BOOL SkipWindowPlacement(CFrameWnd* pFrame, VXPersistentTreeNode* pNode);
    // Saves a modified or unnamed document through File Save; TRUE.
    virtual BOOL SaveDocumentIfNeeded(CFrameWnd* pFrame, CDocument* pDoc);
    // Opens the file (a new document for an empty path) without showing it; the frame of its first view.
    virtual CFrameWnd* OpenDocument(CDocTemplate* pTemplate, LPCTSTR lpszPath, CDocument*& pDoc);
    virtual CDocument* FindOpenDocument(VXPersistentTreeNode* pNode, CDocTemplate* pTemplate, LPCTSTR lpszPath);
    virtual CFrameWnd* CreateNewFrame(CDocTemplate* pTemplate, CDocument* pDoc, CFrameWnd* pOther);
    virtual CFrameWnd* CreateFrameForNode(VXPersistentTreeNode* pNode, CDocTemplate* pTemplate, CDocument* pDoc,
                                          CFrameWnd* pPreviousFrame);
    virtual void ActivateFrame(CFrameWnd* pFrame);

    // ---- the recent list (VXWorkspaceMRU.cpp) ----
    virtual BOOL LoadMRU(CStringList& list);
    virtual BOOL SaveMRU(const CStringList& list);
    virtual void AddToMRU(LPCTSTR lpszName, CStringList& list);
    virtual BOOL RemoveFromMRU(LPCTSTR lpszName);
    virtual CString GetMRUKeyName();

    // ---- name prompts and the dialog's changes ----
    virtual BOOL PromptForNameRegistry(CString& strName, BOOL bOpen, BOOL bSave);
    // Deletes the deleted workspaces and renames the renamed ones (VXWorkspaceRename.cpp); a rename that
    // fails keeps its old key and name in the new list.
    virtual void ApplyManagerChanges(CStringList& oldList, CStringList& newList, CStringList& deletedList);
    virtual BOOL PromptForNameFile(CString& strName, BOOL bSave);

    // TRUE while a workspace is open; its name.
    BOOL GetWorkspaceName(CString& strName) const;
    CFrameWnd* GetFrame() const { return m_pFrame; }
    // Registry mode refuses names that are not a single key name (see VXIsValidWorkspaceKeyName).
    BOOL IsValidName(LPCTSTR lpszName) const;

    CFrameWnd* m_pFrame;
    CString m_strWorkspace;
    BOOL m_bWorkspaceOpen;
    CString m_strFileFilter;
    CString m_strRegKey;
    HKEY m_hKeyRoot;
    int m_nStorageMode;
    BOOL m_bAppRegistryMRU;
    int m_nMaxMRU;

protected:
    afx_msg void OnOpenMRU(UINT nID);
    afx_msg void OnUpdateMRUList(CCmdUI* pCmdUI);
    afx_msg void OnNewWorkspace();
    afx_msg void OnUpdateNewWorkspace(CCmdUI* pCmdUI);
    afx_msg void OnOpenWorkspace();
    afx_msg void OnUpdateOpenWorkspace(CCmdUI* pCmdUI);
    afx_msg void OnSaveWorkspaceAs();
    afx_msg void OnUpdateSaveWorkspaceAs(CCmdUI* pCmdUI);
    afx_msg void OnDeleteWorkspace();
    afx_msg void OnUpdateDeleteWorkspace(CCmdUI* pCmdUI);
    afx_msg void OnCloseWorkspace();
    afx_msg void OnUpdateCloseWorkspace(CCmdUI* pCmdUI);
    afx_msg void OnSaveWorkspace();
    afx_msg void OnUpdateSaveWorkspace(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // Asks every modified document shown in a frame to be saved; FALSE when the user cancels. Documents
    // the user chose not to save are marked unmodified, so closing their frames asks nothing more.
    virtual BOOL AskToSaveDocuments();
    // The frames (other than the main frame) that show a view of an open document, each once.
    void CollectDocumentFrames(CPtrList& frames) const;
    // Applies a stored placement when it decodes to exactly one placement record.
    static BOOL ApplyStoredPlacement(CWnd* pWnd, VXPersistentTreeNode* pNode);
    static void StorePlacement(CWnd* pWnd, VXPersistentTreeNode* pNode);
    // The open workspace follows the dialog's changes: renamed with its key, forgotten when deleted.
    void FollowManagerChanges(const CStringList& oldList, const CStringList& newList, const CStringList& deletedList);
    // The registry path (below HKEY_CURRENT_USER) of the recent list's key; empty when unknown.
    CString GetMRUKeyPath();
};
