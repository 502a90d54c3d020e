// The workspace tree under Wine: a desktop of documents in MDI frames written to an INI file exactly in
// the tree's layout, read back into the same frames, placements and active frame, and the cases where a
// document, template or placement of the tree does not fit the running program.
#include "WorkspaceTestSupport.h"
#include "docking/VXControlBar.h"
#include "docking/VXControlBarManager.h"
#include "frames_test_ids.h"
#include "harness/Harness.h"
#include "utility/VXPersistentStrategy.h"
#include "utility/VXPersistentTree.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The INI file as "[section]" and "key=value" lines, blank lines left out.
std::string IniLines(const std::string& text)
{
    // getline splits only on '\n', so a '\r' left by a CRLF file is cut off and empty lines are
    // dropped; "[A]\r\n\r\nk=v\r\n" becomes "[A]\nk=v\n", which is the form the golden texts use.
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            out += line + "\n";
    }
    return out;
}

std::string PlacementLetters(CWnd* pWnd)
{
    // GetWindowPlacement needs length set before the call, and the zeroed struct gives a known
    // value if the call fails. The bytes are then encoded with the tree's own EncodeBinary, so the
    // text is exactly what the WindowPlacement value in the file should hold.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    ::GetWindowPlacement(pWnd->GetSafeHwnd(), &placement);
    CString text;
    VXPersistentTreeNode::EncodeBinary(text, reinterpret_cast<const BYTE*>(&placement), sizeof(placement));
    return (LPCTSTR)text;
}

// Each placeholder is replaced wherever it occurs, one key after another in the map's sorted
// order, so a golden text can name a path or placement many times.
std::string Replaced(std::string text, const std::map<std::string, std::string>& values)
{
    for (const auto& value : values) {
        for (size_t at = text.find(value.first); at != std::string::npos; at = text.find(value.first, at))
            text.replace(at, value.first.size(), value.second);
    }
    return text;
}

// RECT has no operator==, so the four edges are compared one by one.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The desktop's documents and frames stay as fields, so each test can compare them with what a
// later save or open produces.
struct WorkspaceTreeFixture : WorkspaceDesktop {
    std::string pathA, pathB;
    CWsTextDoc* docA = nullptr;
    CWsTextDoc* docB = nullptr;
    CFrameWnd* frameA1 = nullptr;
    CFrameWnd* frameA2 = nullptr;
    CFrameWnd* frameB = nullptr;

    // Document A (a text) in two frames, document B (a note) in one; the second frame of A is active.
    void OpenTwoDocuments()
    {
        pathA = WriteDocument("alpha.wtx", "alpha");
        pathB = WriteDocument("beta.wnt", "beta");
        docA = Open(textTemplate, pathA);
        ASSERT_NE(nullptr, docA);
        frameA1 = FramesOf(docA)[0];
        // The second frame of the same document is made from the template with the first frame as
        // its model, and InitialUpdateFrame shows it; without that the document would have one
        // frame and only one ViewFrame node.
        frameA2 = textTemplate->CreateNewFrame(docA, frameA1);
        ASSERT_NE(nullptr, frameA2);
        textTemplate->InitialUpdateFrame(frameA2, docA, TRUE);
        docB = Open(noteTemplate, pathB);
        ASSERT_NE(nullptr, docB);
        frameB = FramesOf(docB)[0];
        // Each frame gets its own position, so the placements in {A1}, {A2} and {B} all differ and
        // a frame written under the wrong node fails the comparison.
        frameA1->MoveWindow(5, 6, 300, 200);
        frameB->MoveWindow(40, 50, 320, 210);
        frameA2->MoveWindow(80, 90, 280, 190);
        // The frame activated last is the active one only after the message queue is pumped, so
        // the check follows the pump.
        frameA2->ActivateFrame(-1);
        harness::PumpUntilIdle();
        ASSERT_EQ(frameA2, ActiveChild());
    }
};

}  // namespace

TEST_F(WorkspaceTreeFixture, TwoDocumentsOneInTwoFramesMakeExactlyTheTreesLayoutInTheFile)
{
    // ASSERT inside the helper only returns from the helper, so this wrapper is what stops the
    // test when opening failed.
    ASSERT_NO_FATAL_FAILURE(OpenTwoDocuments());
    ASSERT_NE(nullptr, MakeManager(0));
    const std::string file = folder + "desk.wsp";
    CString strTitle;
    frame->GetWindowText(strTitle);
    // The values come from the live windows before saving: the main frame's title and placement,
    // each child's placement and the screen size that DockState records as ScreenCX and ScreenCY.
    const std::map<std::string, std::string> values = {
        {"{MAIN}", PlacementLetters(frame)}, {"{A1}", PlacementLetters(frameA1)}, {"{A2}", PlacementLetters(frameA2)},
        {"{B}", PlacementLetters(frameB)},   {"{TITLE}", (LPCTSTR)strTitle},     {"{PATH_A}", pathA},
        {"{PATH_B}", pathB},
        {"{CX}", std::to_string(::GetSystemMetrics(SM_CXSCREEN))},
        {"{CY}", std::to_string(::GetSystemMetrics(SM_CYSCREEN))}};
    ASSERT_TRUE(manager->SaveWorkspace(file.c_str()));

    // Root children come in a fixed order, DockState then Frames. Bars=0 because no control bar
    // exists. Documents are numbered in open order, with one ViewFrame node for each frame, and
    // only the active frame has IsActiveChildFrame=True.
    const std::string golden =
        "[WorkState_v1_1]\n"
        "ptn_Child1=DockState\n"
        "ptn_Child2=Frames\n"
        "[WorkState_v1_1.DockState]\n"
        "Bars=0\n"
        "ScreenCX={CX}\n"
        "ScreenCY={CY}\n"
        "[WorkState_v1_1.Frames]\n"
        "ptn_Child1=MainFrame\n"
        "ptn_Child2=ChildFrames\n"
        "[WorkState_v1_1.Frames.MainFrame]\n"
        "WindowPlacement={MAIN}\n"
        "Title={TITLE}\n"
        "[WorkState_v1_1.Frames.ChildFrames]\n"
        "ptn_Child1=Document-0\n"
        "ptn_Child2=Document-1\n"
        "[WorkState_v1_1.Frames.ChildFrames.Document-0]\n"
        "ptn_Child1=ViewFrame-0\n"
        "ptn_Child2=ViewFrame-1\n"
        "[WorkState_v1_1.Frames.ChildFrames.Document-0.ViewFrame-0]\n"
        "DocPathName={PATH_A}\n"
        "DocumentString=Corvane Text\n"
        "DocTemplateIndex=0\n"
        "WindowPlacement={A1}\n"
        "IsActiveChildFrame=False\n"
        "[WorkState_v1_1.Frames.ChildFrames.Document-0.ViewFrame-1]\n"
        "DocPathName={PATH_A}\n"
        "DocumentString=Corvane Text\n"
        "DocTemplateIndex=0\n"
        "WindowPlacement={A2}\n"
        "IsActiveChildFrame=True\n"
        "[WorkState_v1_1.Frames.ChildFrames.Document-1]\n"
        "ptn_Child1=ViewFrame-0\n"
        "[WorkState_v1_1.Frames.ChildFrames.Document-1.ViewFrame-0]\n"
        "DocPathName={PATH_B}\n"
        "DocumentString=Corvane Note\n"
        "DocTemplateIndex=0\n"
        "WindowPlacement={B}\n"
        "IsActiveChildFrame=False\n";
    // The file is normalised with IniLines and the golden text gets its placeholders filled, so
    // both sides use "\n" and have no blank lines.
    EXPECT_EQ(Replaced(golden, values), IniLines(FileText(file)));
    // Saving keeps the user's active frame.
    EXPECT_EQ(frameA2, ActiveChild());
}

TEST_F(WorkspaceTreeFixture, OpeningTheSavedWorkspaceRestoresDocumentsFramesPlacementsAndTheActiveFrame)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoDocuments());
    ASSERT_NE(nullptr, MakeManager(0));
    // Normal rectangles are taken before the save, so after the close and reopen they are compared
    // with what the file held.
    const RECT rectA1 = NormalRect(frameA1), rectA2 = NormalRect(frameA2), rectB = NormalRect(frameB);
    const RECT rectMain = NormalRect(frame);
    const std::string file = folder + "desk.wsp";
    ASSERT_TRUE(manager->SaveWorkspace(file.c_str()));

    // Closing must leave no documents and clear m_bWorkspaceOpen, or the reopen below could reuse
    // frames that are still open.
    ASSERT_TRUE(manager->CloseWorkspace());
    harness::PumpUntilIdle();
    EXPECT_TRUE(Documents().empty());
    EXPECT_FALSE(manager->m_bWorkspaceOpen);
    // The main frame is moved after the close, so getting rectMain back proves its placement was
    // read from the file.
    frame->MoveWindow(100, 100, 500, 400);

    ASSERT_TRUE(manager->OpenWorkspace(file.c_str(), FALSE));
    harness::PumpUntilIdle();
    std::vector<CDocument*> docs = Documents();
    // Two documents, not three: both ViewFrame nodes of Document-0 open as frames of one document
    // rather than opening its file twice.
    ASSERT_EQ(2u, docs.size());  // each document once, the first one in a second frame
    auto* newA = dynamic_cast<CWsTextDoc*>(docs[0]);
    auto* newB = dynamic_cast<CWsNoteDoc*>(docs[1]);
    ASSERT_NE(nullptr, newA);
    ASSERT_NE(nullptr, newB);
    EXPECT_STREQ("alpha", newA->m_strText);
    // The path is compared without case, as the document may report it in a different case than
    // the test built it.
    EXPECT_EQ(0, lstrcmpiA(pathB.c_str(), newB->GetPathName()));
    std::vector<CFrameWnd*> framesA = FramesOf(newA);
    ASSERT_EQ(2u, framesA.size());
    ASSERT_EQ(1u, FramesOf(newB).size());
    EXPECT_TRUE(SameRect(rectA1, NormalRect(framesA[0]))) << RectText(NormalRect(framesA[0]));
    EXPECT_TRUE(SameRect(rectA2, NormalRect(framesA[1]))) << RectText(NormalRect(framesA[1]));
    EXPECT_TRUE(SameRect(rectB, NormalRect(FramesOf(newB)[0]))) << RectText(NormalRect(FramesOf(newB)[0]));
    EXPECT_TRUE(SameRect(rectMain, NormalRect(frame))) << RectText(NormalRect(frame));
    // The second frame of A is active again because its node was the one stored with
    // IsActiveChildFrame=True.
    EXPECT_EQ(framesA[1], ActiveChild());
    EXPECT_TRUE(manager->m_bWorkspaceOpen);
    EXPECT_EQ(file, (LPCTSTR)manager->m_strWorkspace);
}

TEST_F(WorkspaceTreeFixture, ADocumentWhoseFileHasGoneIsSkippedWithATraceAndTheOthersOpen)
{
    ASSERT_NO_FATAL_FAILURE(OpenTwoDocuments());
    ASSERT_NE(nullptr, MakeManager(0));
    const std::string file = folder + "desk.wsp";
    ASSERT_TRUE(manager->SaveWorkspace(file.c_str()));
    ASSERT_TRUE(manager->CloseWorkspace());
    harness::PumpUntilIdle();
    // A's file is deleted only after the save, so the workspace still names it and the open must
    // fail for that document alone.
    ASSERT_TRUE(::DeleteFileA(pathA.c_str()));

    // The capture starts before OpenWorkspace so that the trace for the missing file is recorded.
    CTraceCapture trace;
    ASSERT_TRUE(manager->OpenWorkspace(file.c_str(), FALSE));
    harness::PumpUntilIdle();
    std::vector<CDocument*> docs = Documents();
    ASSERT_EQ(1u, docs.size());
    EXPECT_NE(nullptr, dynamic_cast<CWsNoteDoc*>(docs[0]));
    EXPECT_NE(std::string::npos, trace.Text().find("WorkspaceEx: Failed to open document " + pathA));
    EXPECT_TRUE(harness::ModalActionsDone());
}

TEST_F(WorkspaceTreeFixture, TemplatesSharingAFileTypeNameAreToldApartByTheirIndex)
{
    // The note template's last doc-string field, the one written as DocumentString, is made equal
    // to the text template's. The note document is then the second template with that string,
    // hence DocTemplateIndex=1.
    noteTemplate->m_strDocStrings = "\nNote\nNote\nNote Files (*.wnt)\n.wnt\nCorvane.Note\nCorvane Text";
    const std::string path = WriteDocument("gamma.wnt", "gamma");
    ASSERT_NE(nullptr, Open(noteTemplate, path));
    ASSERT_NE(nullptr, MakeManager(0));
    const std::string file = folder + "same.wsp";
    ASSERT_TRUE(manager->SaveWorkspace(file.c_str()));
    // This search runs on the raw file text, so the line break is "\r\n".
    EXPECT_NE(std::string::npos, FileText(file).find("DocumentString=Corvane Text\r\nDocTemplateIndex=1"));
    ASSERT_TRUE(manager->CloseWorkspace());
    harness::PumpUntilIdle();

    ASSERT_TRUE(manager->OpenWorkspace(file.c_str(), FALSE));
    std::vector<CDocument*> docs = Documents();
    ASSERT_EQ(1u, docs.size());
    // On open the index picks noteTemplate, not the first template with the same string.
    EXPECT_EQ(noteTemplate, docs[0]->GetDocTemplate());
    EXPECT_NE(nullptr, dynamic_cast<CWsNoteDoc*>(docs[0]));
}

TEST_F(WorkspaceTreeFixture, AModifiedDocumentIsSavedBeforeTheWorkspaceAndANewOneLeftUnnamedStaysOut)
{
    const std::string path = WriteDocument("delta.wtx", "old");
    CWsTextDoc* named = Open(textTemplate, path);
    ASSERT_NE(nullptr, named);
    named->m_strText = "changed";
    named->SetModifiedFlag(TRUE);
    // An empty path gives a new document without a file name.
    CWsTextDoc* unnamed = Open(textTemplate, "");
    ASSERT_NE(nullptr, unnamed);
    ASSERT_NE(nullptr, MakeManager(0));
    // Saving the unnamed document raises a Save As dialog; it is cancelled, so that document never
    // gets a path.
    harness::WhenModal([](HWND hDlg) { harness::ClickButton(hDlg, IDCANCEL); }, "Save As");

    const std::string file = folder + "saved.wsp";
    ASSERT_TRUE(manager->SaveWorkspace(file.c_str()));
    EXPECT_TRUE(harness::ModalActionsDone());
    // The named, modified document is written to its own file before the workspace, and its
    // modified flag is cleared.
    EXPECT_EQ("changed\r\n", FileText(path));
    EXPECT_FALSE(named->IsModified());
    // The unnamed document keeps its node but no frame of it is stored.
    const std::string text = IniLines(FileText(file));
    // The unnamed document still has its Document-1 node, but with no path none of its frames gets
    // a ViewFrame node.
    EXPECT_NE(std::string::npos, text.find("[WorkState_v1_1.Frames.ChildFrames.Document-0.ViewFrame-0]\nDocPathName=" + path));
    EXPECT_NE(std::string::npos, text.find("[WorkState_v1_1.Frames.ChildFrames]\nptn_Child1=Document-0\nptn_Child2=Document-1\n"));
    EXPECT_EQ(std::string::npos, text.find("Document-1.ViewFrame-0"));
}

TEST_F(WorkspaceTreeFixture, AStoredPlacementOfAnotherSizeIsIgnoredAndAMissingTemplateIsTraced)
{
    const std::string path = WriteDocument("eps.wtx", "eps");
    const std::string file = folder + "odd.wsp";
    {
        // The tree is built by hand in this block, so the pool and strategy are gone before the
        // manager reads the file. It has no DockState node.
        VXPersistentNodePool pool;
        VXPersistentTreeNode* pRoot = pool.AddNode("WorkState_v1_1", nullptr);
        VXPersistentTreeNode* pFrames = pool.AddNode("Frames", pRoot);
        pool.AddNode("MainFrame", pFrames)->SetValue("Title", "Odd");
        VXPersistentTreeNode* pDocs = pool.AddNode("ChildFrames", pFrames);
        VXPersistentTreeNode* pView = pool.AddNode("ViewFrame-0", pool.AddNode("Document-0", pDocs));
        pView->SetValue("DocPathName", path.c_str());
        pView->SetValue("DocumentString", "Corvane Text");
        // Ten bytes is shorter than WINDOWPLACEMENT, so the stored placement must be ignored with
        // a trace and the frame still shown.
        const BYTE shortPlacement[10] = {44, 0, 0, 0, 2, 0, 0, 0, 3, 0};
        pView->SetBinaryValue("WindowPlacement", shortPlacement, sizeof shortPlacement);
        pView->SetBoolValue("IsActiveChildFrame", TRUE);
        // Document-1 names a doc string no template has and has no DocTemplateIndex, which the
        // trace reports as index 0.
        VXPersistentTreeNode* pGone = pool.AddNode("ViewFrame-0", pool.AddNode("Document-1", pDocs));
        pGone->SetValue("DocPathName", path.c_str());
        pGone->SetValue("DocumentString", "Corvane Spreadsheet");
        VXPersistentIniStrategy strategy(file.c_str());
        ASSERT_TRUE(pRoot->Save(&strategy));
    }
    ASSERT_NE(nullptr, MakeManager(0));
    CTraceCapture trace;
    ASSERT_TRUE(manager->OpenWorkspace(file.c_str(), FALSE));
    harness::PumpUntilIdle();
    ASSERT_EQ(1u, Documents().size());
    CFrameWnd* pFrame = FramesOf(Documents()[0])[0];
    // The only opened frame is active because its node is marked IsActiveChildFrame.
    EXPECT_EQ(pFrame, ActiveChild());
    EXPECT_TRUE(::IsWindowVisible(pFrame->m_hWnd));
    EXPECT_NE(std::string::npos, trace.Text().find("ignoring a window placement of 10 bytes"));
    EXPECT_NE(std::string::npos,
              trace.Text().find("WorkspaceEx: Failed to load document template for doc string Corvane Spreadsheet, index 0\n"));
}

TEST_F(WorkspaceTreeFixture, TheBarLayoutIsPartOfTheWorkspace)
{
    // Docking must be enabled on the frame and on the bar before DockControlBar, or the bar cannot
    // dock.
    frame->EnableDocking(CBRS_ALIGN_ANY);
    VXControlBar bar;
    ASSERT_TRUE(bar.Create(frame, "Bar", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, 3901));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar);
    frame->RecalcLayout();
    ASSERT_NE(nullptr, MakeManager(0));
    const std::string file = folder + "bars.wsp";
    ASSERT_TRUE(manager->SaveWorkspace(file.c_str()));
    const std::string text = IniLines(FileText(file));
    // Position 0 means the root section is the file's first line, with DockState listed before
    // Frames.
    EXPECT_EQ(0u, text.find("[WorkState_v1_1]\nptn_Child1=DockState\nptn_Child2=Frames\n")) << text;
    EXPECT_NE(std::string::npos, text.find("[WorkState_v1_1.DockState.Bar-0]"));

    // Hiding the bar without a delayed layout means only the DockState read on open can make it
    // visible again.
    frame->ShowControlBar(&bar, FALSE, FALSE);
    ASSERT_FALSE(bar.IsWindowVisible());
    ASSERT_TRUE(manager->OpenWorkspace(file.c_str(), FALSE));
    frame->RecalcLayout();
    EXPECT_TRUE(bar.IsWindowVisible());
}

namespace {

// A control-bar manager that keeps one option in its own node of the tree, as the toolbar manager does.
class CRecordingBarManager : public VXControlBarManager {
public:
    // m_nOption is the value kept in the node, and m_nLoads counts LoadState calls.
    int m_nOption = 0;
    int m_nLoads = 0;
    BOOL SaveState(VXPersistentNodePool* pPool, VXPersistentTreeNode* pParent) override
    {
        VXPersistentTreeNode* pNode = pPool->AddNode("ToolBarMgr", pParent);
        // SetIntValue returning 0 counts as success, so the save fails if the node or the value
        // could not be made.
        return pNode && pNode->SetIntValue("Option", m_nOption) == 0;
    }
    BOOL LoadState(VXPersistentTreeNode* pNode) override
    {
        ++m_nLoads;
        VXPersistentTreeNode* pChild = pNode ? pNode->FindChild("ToolBarMgr") : nullptr;
        // -1 is the fallback when "Option" is missing; true only when the ToolBarMgr child exists
        // and the read returns 0.
        return pChild && pChild->GetIntValue("Option", m_nOption, -1) == 0;
    }
    using VXControlBarManager::LoadState;
    using VXControlBarManager::SaveState;
};

}  // namespace

TEST_F(WorkspaceTreeFixture, TheFramesControlBarManagerKeepsItsNodeBetweenLayoutAndFrames)
{
    CRecordingBarManager barManager;
    // The frame holds a pointer to this local manager, so Unset clears it when the test ends,
    // early ASSERT returns included, before barManager is destroyed.
    barManager.m_pFrameWnd = frame;
    frame->SetControlBarManager(&barManager);
    struct Unset {
        VXMDIFrameWnd* frame;
        ~Unset() { frame->SetControlBarManager(nullptr); }
    } unset{frame};
    barManager.m_nOption = 7;
    ASSERT_NE(nullptr, MakeManager(0));
    const std::string file = folder + "options.wsp";
    ASSERT_TRUE(manager->SaveWorkspace(file.c_str()));
    const std::string text = IniLines(FileText(file));
    // The manager's own node sits between DockState and Frames among the root's children.
    EXPECT_EQ(0u, text.find("[WorkState_v1_1]\nptn_Child1=DockState\nptn_Child2=ToolBarMgr\nptn_Child3=Frames\n")) << text;
    EXPECT_NE(std::string::npos, text.find("[WorkState_v1_1.ToolBarMgr]\nOption=7\n"));

    barManager.m_nOption = 0;
    ASSERT_TRUE(manager->OpenWorkspace(file.c_str(), FALSE));
    // One load during the open, and it restores 7 over the 0 set before.
    EXPECT_EQ(1, barManager.m_nLoads);
    EXPECT_EQ(7, barManager.m_nOption);
}
