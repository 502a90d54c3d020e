// The recording workspace manager of the frame and plug-in tests.
#include "WorkspaceTestSupport.h"

// Registers the class for dynamic creation, so that its CRuntimeClass can be handed to
// WorkspaceDesktop::MakeManager as pClass.
IMPLEMENT_DYNCREATE(CRecordingWorkspaceManager, VXWorkspaceManagerEx)

BOOL CRecordingWorkspaceManager::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The base class runs first. A command is recorded only if the base reported it handled, only
    // for CN_COMMAND (command-UI updates are not recorded), and only with a null pHandlerInfo,
    // because a non-null one asks whether a handler exists without running it.
    const BOOL bResult = VXWorkspaceManagerEx::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (bResult && nCode == CN_COMMAND && pHandlerInfo == nullptr)
        m_nLastCommand = nID;
    return bResult;
}

BOOL CRecordingWorkspaceManager::SaveWorkspace(LPCTSTR lpszName)
{
    // A null name is recorded as "save " with nothing after it. Nothing is written, and the call
    // always reports success.
    m_calls.push_back(std::string("save ") + (lpszName ? lpszName : ""));
    return TRUE;
}

BOOL CRecordingWorkspaceManager::OpenWorkspace(LPCTSTR lpszName, BOOL)
{
    // The quiet flag is ignored; only the name goes into m_calls.
    m_calls.push_back(std::string("open ") + (lpszName ? lpszName : ""));
    return TRUE;
}

BOOL CRecordingWorkspaceManager::OpenWorkspacePrompt(BOOL, BOOL)
{
    // Neither flag is recorded, and no dialog is shown.
    m_calls.push_back("prompt");
    return TRUE;
}

BOOL CRecordingWorkspaceManager::CloseWorkspace()
{
    m_calls.push_back("close");
    return TRUE;
}

BOOL CRecordingWorkspaceManager::LoadMRU(CStringList& list)
{
    // Appends copies of the m_mru entries after whatever the caller's list already holds. Tests
    // fill m_mru to decide what RecentList returns.
    list.AddTail(&m_mru);
    return TRUE;
}

BOOL CRecordingWorkspaceManager::SaveMRU(const CStringList&)
{
    // The list is dropped, so a later LoadMRU still returns only m_mru.
    return TRUE;
}

// ---- the desktop ----

#include "FramesTestSupport.h"
#include "frames_test_ids.h"
#include "harness/Harness.h"
#include "utility/VXRegistry.h"
#include "workspace/VXWorkspaceNames.h"

#include <algorithm>
#include <fstream>
#include <sstream>

// The templates create documents, child frames and views from these runtime classes, so all four
// must be dynamically creatable.
IMPLEMENT_DYNCREATE(CWsTextDoc, CDocument)
IMPLEMENT_DYNCREATE(CWsNoteDoc, CWsTextDoc)
IMPLEMENT_DYNCREATE(CWsView, CView)
IMPLEMENT_DYNCREATE(CWsChild, VXMDIChildWnd)

void CWsTextDoc::Serialize(CArchive& ar)
{
    // Storing writes the text and then CRLF, the same layout WriteDocument produces. Loading reads
    // one line into m_strText, so "hello\r\n" loads as "hello".
    if (ar.IsStoring()) {
        ar.WriteString(m_strText);
        ar.WriteString("\r\n");
    } else {
        ar.ReadString(m_strText);
    }
}

void WorkspaceDesktop::SetUp()
{
    // The frame must exist and be the main window before the templates are added, since the
    // templates open their children inside it.
    cursors = std::make_unique<AuxCursorScope>();
    frame = new VXMDIFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(IDR_FRAMES_MDI, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    mainScope = std::make_unique<MainWindowScope>(frame);
    frame->SetWindowPos(nullptr, 10, 10, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
    frame->ShowWindow(SW_SHOWNORMAL);
    // A fresh document manager isolates this test's templates; TearDown puts the old one back.
    oldManager = AfxGetApp()->m_pDocManager;
    AfxGetApp()->m_pDocManager = new CDocManager;
    textTemplate = new CMultiDocTemplate(IDR_FRAMES_DOC, RUNTIME_CLASS(CWsTextDoc), RUNTIME_CLASS(CWsChild),
                                         RUNTIME_CLASS(CWsView));
    // Newline-separated MFC document strings: an empty window title, the document name, the
    // new-file name, the filter name, the extension, the registry file-type id and its name. The
    // distinct extensions keep .wtx and .wnt files apart.
    textTemplate->m_strDocStrings = "\nText\nText\nText Files (*.wtx)\n.wtx\nCorvane.Text\nCorvane Text";
    AfxGetApp()->m_pDocManager->AddDocTemplate(textTemplate);
    noteTemplate = new CMultiDocTemplate(IDR_FRAMES_DOC, RUNTIME_CLASS(CWsNoteDoc), RUNTIME_CLASS(CWsChild),
                                         RUNTIME_CLASS(CWsView));
    noteTemplate->m_strDocStrings = "\nNote\nNote\nNote Files (*.wnt)\n.wnt\nCorvane.Note\nCorvane Note";
    AfxGetApp()->m_pDocManager->AddDocTemplate(noteTemplate);

    // GetTempPathA returns a path that ends in a backslash. With pid 1234 the folder is
    // "<temp>corvane_ws_1234\", so parallel test processes get separate folders.
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    const std::string pid = std::to_string(::GetCurrentProcessId());
    folder = std::string(temp) + "corvane_ws_" + pid + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    // Also made per process, so runs never share workspace settings.
    regKey = "Software\\CorvaneTests\\Workspaces" + pid + "\\";
}

void WorkspaceDesktop::TearDown()
{
    // Documents are closed while their templates still exist. The pump lets the frames finish
    // closing before the manager, and the templates it owns, are deleted.
    CDocManager* pManager = AfxGetApp()->m_pDocManager;
    pManager->CloseAllDocuments(FALSE);
    harness::PumpUntilIdle();
    AfxGetApp()->m_pDocManager = oldManager;
    delete pManager;
    // The main-window scope is released before the frame is destroyed.
    mainScope.reset();
    if (frame && ::IsWindow(frame->m_hWnd))
        frame->DestroyWindow();
    harness::PumpUntilIdle();
    cursors.reset();

    // Only plain files are deleted. Subdirectories are skipped, so the folder is removed only when
    // nothing else is left in it.
    WIN32_FIND_DATAA data;
    HANDLE hFind = ::FindFirstFileA((folder + "*").c_str(), &data);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                ::DeleteFileA((folder + data.cFileName).c_str());
        } while (::FindNextFileA(hFind, &data));
        ::FindClose(hFind);
    }
    ::RemoveDirectoryA(folder.c_str());
    // The scratch key is deleted only if the connection to HKEY_CURRENT_USER succeeds.
    VXRegistry registry;
    if (registry.Connect(HKEY_CURRENT_USER))
        registry.DeleteKey(regKey.c_str(), TRUE);
}

VXWorkspaceManagerEx* WorkspaceDesktop::MakeManager(int nStorageMode, CRuntimeClass* pClass)
{
    // A null pClass means the plain VXWorkspaceManagerEx. The result is kept in manager for
    // RecentList.
    manager = frame->CreateWorkspaceManager(regKey.c_str(), nStorageMode,
                                            pClass ? pClass : RUNTIME_CLASS(VXWorkspaceManagerEx), FALSE);
    return manager;
}

std::string WorkspaceDesktop::WriteDocument(const std::string& name, const std::string& text)
{
    const std::string path = folder + name;
    // Binary mode keeps "\r\n" exactly as written; text mode would turn it into "\r\r\n".
    std::ofstream(path, std::ios::binary) << text << "\r\n";
    return path;
}

CWsTextDoc* WorkspaceDesktop::Open(CDocTemplate* pTemplate, const std::string& path)
{
    // An empty path passes nullptr, which makes a new untitled document. dynamic_cast returns null
    // on failure; a CWsNoteDoc still converts.
    CDocument* pDoc = pTemplate->OpenDocumentFile(path.empty() ? nullptr : path.c_str());
    harness::PumpUntilIdle();
    return dynamic_cast<CWsTextDoc*>(pDoc);
}

std::vector<CDocument*> WorkspaceDesktop::Documents() const
{
    std::vector<CDocument*> docs;
    // Text documents come first, then notes, each in its template's order.
    for (CDocTemplate* pTemplate : {static_cast<CDocTemplate*>(textTemplate), static_cast<CDocTemplate*>(noteTemplate)})
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;)
            docs.push_back(pTemplate->GetNextDoc(pos));
    return docs;
}

std::vector<CFrameWnd*> WorkspaceDesktop::FramesOf(CDocument* pDoc) const
{
    std::vector<CFrameWnd*> frames;
    // A frame that holds several views of one document is listed once, in the order of its first
    // view.
    for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;) {
        CFrameWnd* pFrame = pDoc->GetNextView(pos)->GetParentFrame();
        if (std::find(frames.begin(), frames.end(), pFrame) == frames.end())
            frames.push_back(pFrame);
    }
    return frames;
}

CFrameWnd* WorkspaceDesktop::ActiveChild() const
{
    // May be null when no MDI child is open.
    return frame->MDIGetActive();
}

std::string WorkspaceDesktop::FileText(const std::string& path)
{
    // A missing file leaves the stream empty, so the result is "".
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WorkspaceDesktop::FileExists(const std::string& path)
{
    // Also true for directories.
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string WorkspaceDesktop::RecentList()
{
    CStringList list;
    // With a null manager or a failed LoadMRU the result is "". The list {"b", "a"} gives "b,a".
    if (!manager || !manager->LoadMRU(list))
        return "";
    std::string text;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        if (!text.empty())
            text += ",";
        text += (LPCTSTR)list.GetNext(pos);
    }
    return text;
}

RECT WorkspaceDesktop::NormalRect(CWnd* pWnd)
{
    // length must be set before GetWindowPlacement. rcNormalPosition stays the restored position
    // even while the window is minimised or maximised.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    ::GetWindowPlacement(pWnd->GetSafeHwnd(), &placement);
    return placement.rcNormalPosition;
}
