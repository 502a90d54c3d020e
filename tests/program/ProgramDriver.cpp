#include "ProgramDriver.h"

#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace program {

namespace {

CDocTemplate* Template()
{
    POSITION pos = AfxGetApp()->m_pDocManager->GetFirstDocTemplatePosition();
    return pos ? AfxGetApp()->m_pDocManager->GetNextDocTemplate(pos) : nullptr;
}

// Records what a command's update handlers say, as a menu item or a toolbar button would show it.
class CProbeCmdUI : public CCmdUI {
public:
    explicit CProbeCmdUI(UINT nID)
    {
        m_nID = nID;
        m_nIndexMax = 1;
    }
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    BOOL m_bEnabled = TRUE;
};

}  // namespace

void AnswerFileDialog(HWND hDlg, const std::string& path)
{
    HWND hName = ::GetDlgItem(hDlg, 1148);  // the explorer dialog's file-name box
    if (!hName)
        hName = ::GetDlgItem(hDlg, 1152);  // the classic dialog's
    ::SetWindowTextA(hName, path.c_str());
    harness::ClickButton(hDlg, IDOK);
}

CMainFrame* MainFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

CChildFrame* ActiveChild()
{
    CMainFrame* pFrame = MainFrame();
    return pFrame ? dynamic_cast<CChildFrame*>(pFrame->MDIGetActive()) : nullptr;
}

CCorvaneDoc* ActiveDocument()
{
    CChildFrame* pChild = ActiveChild();
    return pChild ? dynamic_cast<CCorvaneDoc*>(pChild->GetActiveDocument()) : nullptr;
}

CChildFrame* FrameOf(CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    CView* pView = pos ? pDoc->GetNextView(pos) : nullptr;
    return pView ? dynamic_cast<CChildFrame*>(pView->GetParentFrame()) : nullptr;
}

int DocumentCount()
{
    int count = 0;
    CDocTemplate* pTemplate = Template();
    for (POSITION pos = pTemplate->GetFirstDocPosition(); pos; pTemplate->GetNextDoc(pos))
        ++count;
    return count;
}

CCorvaneDoc* Document(int index)
{
    CDocTemplate* pTemplate = Template();
    POSITION pos = pTemplate->GetFirstDocPosition();
    for (int i = 0; pos; ++i) {
        CDocument* pDoc = pTemplate->GetNextDoc(pos);
        if (i == index)
            return dynamic_cast<CCorvaneDoc*>(pDoc);
    }
    return nullptr;
}

namespace {

// Records what a command's update handlers say, as a menu item or a toolbar button would show it.
class CProbeCmdUI : public CCmdUI {
public:
    explicit CProbeCmdUI(UINT nID)
    {
        m_nID = nID;
        m_nIndexMax = 1;
    }
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    BOOL m_bEnabled = TRUE;
};

}  // namespace

bool IsCommandEnabled(UINT nID)
{
    CProbeCmdUI probe(nID);
    probe.DoUpdate(MainFrame(), TRUE);
    return probe.m_bEnabled != FALSE;
}

void PostCommand(UINT nID)
{
    MainFrame()->PostMessage(WM_COMMAND, nID, 0);
    harness::PumpUntilIdle();
}

bool IsCommandEnabled(UINT nID)
{
    CProbeCmdUI probe(nID);
    probe.DoUpdate(MainFrame(), TRUE);
    return probe.m_bEnabled != FALSE;
}

void PostEnabledCommand(UINT nID)
{
    EXPECT_TRUE(IsCommandEnabled(nID)) << "command " << nID << " is disabled";
    PostCommand(nID);
}

bool DispatchUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    MSG msg;
    for (;;) {
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (!AfxGetApp()->PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessage(&msg);
            }
            if (condition())
                return true;
        }
        if (condition())
            return true;
        if (::GetTickCount() - start > timeoutMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

CCorvaneDoc* OpenThroughDialog(const std::string& path)
{
    const int before = DocumentCount();
    harness::WhenModal([path](HWND hDlg) { AnswerFileDialog(hDlg, path); }, "Open", 15000);
    PostCommand(ID_FILE_OPEN);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no Open dialog";
    return DocumentCount() == before + 1 ? ActiveDocument() : nullptr;
}

bool SaveAsThroughDialog(const std::string& path)
{
    CCorvaneDoc* pDoc = ActiveDocument();
    harness::WhenModal([path](HWND hDlg) { AnswerFileDialog(hDlg, path); }, "Save As", 15000);
    PostCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no Save As dialog";
    return pDoc && lstrcmpiA(pDoc->GetPathName(), path.c_str()) == 0;
}

void CloseAllDocuments()
{
    for (int left = DocumentCount(); left > 0; --left) {
        CCorvaneDoc* pDoc = ActiveDocument();
        if (!pDoc)
            break;
        if (pDoc->IsModified())
            harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDNO); });
        PostCommand(ID_FILE_CLOSE);
    }
}

void CloseDocument(CCorvaneDoc* pDoc)
{
    pDoc->SetModifiedFlag(FALSE);
    pDoc->OnCloseDocument();
    harness::PumpUntilIdle();
}

NewDocumentsScope::NewDocumentsScope()
{
    for (int i = 0; i < DocumentCount(); ++i)
        m_Before.push_back(Document(i));
}

NewDocumentsScope::~NewDocumentsScope()
{
    for (int i = DocumentCount() - 1; i >= 0; --i) {
        CCorvaneDoc* pDoc = Document(i);
        if (std::find(m_Before.begin(), m_Before.end(), pDoc) == m_Before.end())
            CloseDocument(pDoc);
    }
}

BuiltInTracksScope::BuiltInTracksScope() : m_Old(CCorvaneDoc::GetStartupDirectory())
{
    CCorvaneDoc::SetStartupDirectory(harness::BinaryPath("app").c_str());
}

BuiltInTracksScope::~BuiltInTracksScope() { CCorvaneDoc::SetStartupDirectory(m_Old); }

std::string FixturePath(const char* name)
{
    return harness::SourcePath(std::string("tests/fixtures/") + name);
}

std::string TempPath(const char* name)
{
    char dir[MAX_PATH] = {};
    ::GetTempPathA(sizeof dir, dir);
    return std::string(dir) + name;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace program
