// A workspace manager for the frame and plug-in tests: it notes the last workspace command it received
// and what it was asked to do, and touches neither files, the registry nor the user (no prompts).
#pragma once

#include "workspace/VXWorkspaceManagerEx.h"

#include <string>
#include <vector>

class CRecordingWorkspaceManager : public VXWorkspaceManagerEx {
    DECLARE_DYNCREATE(CRecordingWorkspaceManager)

public:
    UINT m_nLastCommand = 0;
    std::vector<std::string> m_calls;  // "save <name>", "open <name>", "prompt", "close"
    CStringList m_mru;                 // what LoadMRU reads

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL SaveWorkspace(LPCTSTR lpszName) override;
    BOOL OpenWorkspace(LPCTSTR lpszName, BOOL bQuiet) override;
    BOOL OpenWorkspacePrompt(BOOL bMostRecent, BOOL bQuiet) override;
    BOOL CloseWorkspace() override;
    BOOL LoadMRU(CStringList& list) override;
    BOOL SaveMRU(const CStringList& list) override;
};

// ---- a desktop for workspace tests ----

#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "frames/VXMDIChildWnd.h"
#include "frames/VXMDIFrameWnd.h"
#include "FramesTestSupport.h"

#include <gtest/gtest.h>

#include <memory>


// A document of one line of text in a file.
class CWsTextDoc : public CDocument {
    DECLARE_DYNCREATE(CWsTextDoc)

public:
    CString m_strText;
    void Serialize(CArchive& ar) override;
    void DeleteContents() override { m_strText.Empty(); }
};

// The same document under a second template.
class CWsNoteDoc : public CWsTextDoc {
    DECLARE_DYNCREATE(CWsNoteDoc)
};

class CWsView : public CView {
    DECLARE_DYNCREATE(CWsView)

public:
    void OnDraw(CDC*) override {}
};

class CWsChild : public VXMDIChildWnd {
    DECLARE_DYNCREATE(CWsChild)
};

// A framework MDI frame with two document templates ("Corvane Text" for text documents, "Corvane
// Note" for notes), a scratch folder for documents and workspace files, and a scratch registry key
// that the workspace manager stores under. Everything is removed afterwards.
struct WorkspaceDesktop : ::testing::Test {
    std::unique_ptr<AuxCursorScope> cursors;
    std::unique_ptr<MainWindowScope> mainScope;
    VXMDIFrameWnd* frame = nullptr;
    CDocManager* oldManager = nullptr;
    CMultiDocTemplate* textTemplate = nullptr;
    CMultiDocTemplate* noteTemplate = nullptr;
    VXWorkspaceManagerEx* manager = nullptr;
    std::string folder;     // with a trailing backslash
    std::string regKey;     // below HKEY_CURRENT_USER, with a trailing backslash

    void SetUp() override;
    void TearDown() override;
    // The manager of the frame in file (0) or registry (1) mode.
    VXWorkspaceManagerEx* MakeManager(int nStorageMode, CRuntimeClass* pClass = nullptr);
    // A document file in the scratch folder with one line of text; its full path.
    std::string WriteDocument(const std::string& name, const std::string& text);
    CWsTextDoc* Open(CDocTemplate* pTemplate, const std::string& path);
    // Every document of both templates; the frames that show a document.
    std::vector<CDocument*> Documents() const;
    std::vector<CFrameWnd*> FramesOf(CDocument* pDoc) const;
    CFrameWnd* ActiveChild() const;
    // The whole text of a file ("" when it cannot be read).
    static std::string FileText(const std::string& path);
    static bool FileExists(const std::string& path);
    // The recent list as the registry holds it, newest first, comma separated ("" when there is none).
    std::string RecentList();
    // The frame's normal rectangle in its parent's coordinates.
    static RECT NormalRect(CWnd* pWnd);
};
