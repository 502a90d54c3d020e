// Documents, templates and views in an MDI frame: two documents each in a child frame with a splitter of
// two views, UpdateAllViews, the command route, the save prompt on close, opening and saving files,
// the file dialogs' filter.
#include "FrameTestWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Handled by the program's application object (routing_test.cpp) and by no one else.
const UINT ID_APP_ONLY = 0x8203;

// Names of the command targets in the order they saw a routed command; cleared in SetUp and
// between parts of a test.
std::vector<std::string> g_route;

// Queues the answer to the next save prompt and records its text.
void AnswerSavePrompt(int button, std::string* text);

// Document that holds one int, written and read by Serialize; DeleteContents resets it and counts
// each reset.
class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)

public:
    int m_value = 0;
    int m_deleted = 0;
    // The stored form is only m_value. A saved file is therefore the four bytes the save-as test
    // checks, and a shorter file cannot be loaded.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    void DeleteContents() override
    {
        m_value = 0;
        ++m_deleted;
    }
    // ON_COMMAND_EX handler. Returning FALSE marks the command as not handled, so routing goes on
    // to the next target. The view, child frame and main frame handlers work the same way.
    afx_msg BOOL OnRoute(UINT)
    {
        g_route.push_back("document");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND_EX(ID_TEST_ROUTE, OnRoute)
    ON_COMMAND_EX(ID_APP_ONLY, OnRoute)
END_MESSAGE_MAP()

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)

public:
    int m_updates = 0;
    LPARAM m_lastHint = -1;
    void OnDraw(CDC*) override {}
    // Records each update and its hint, so tests can tell which views were reached and with which
    // hint.
    void OnUpdate(CView*, LPARAM lHint, CObject*) override
    {
        ++m_updates;
        m_lastHint = lHint;
    }
    afx_msg BOOL OnRoute(UINT)
    {
        g_route.push_back("view");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND_EX(ID_TEST_ROUTE, OnRoute)
    ON_COMMAND_EX(ID_APP_ONLY, OnRoute)
END_MESSAGE_MAP()

// A document window: a static splitter with two views of the document side by side.
class CTestChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTestChildFrame)

public:
    CSplitterWnd m_wndSplitter;
    // Makes one row of two panes, both of the template's view class and with the same creation
    // context, so both views attach to the new document. The first pane asks for a width of 150,
    // which the first test checks. If any step fails, && stops there and OnCreateClient returns
    // FALSE.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        return m_wndSplitter.CreateStatic(this, 1, 2) &&
               m_wndSplitter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(150, 100), pContext) &&
               m_wndSplitter.CreateView(0, 1, pContext->m_pNewViewClass, CSize(100, 100), pContext);
    }
    afx_msg BOOL OnRoute(UINT)
    {
        g_route.push_back("child frame");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestChildFrame, CMDIChildWnd)
BEGIN_MESSAGE_MAP(CTestChildFrame, CMDIChildWnd)
    ON_COMMAND_EX(ID_TEST_ROUTE, OnRoute)
    ON_COMMAND_EX(ID_APP_ONLY, OnRoute)
END_MESSAGE_MAP()

class CTestMainFrame : public CMDIFrameWnd {
public:
    afx_msg BOOL OnRoute(UINT)
    {
        g_route.push_back("main frame");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestMainFrame, CMDIFrameWnd)
    ON_COMMAND_EX(ID_TEST_ROUTE, OnRoute)
    ON_COMMAND_EX(ID_APP_ONLY, OnRoute)
END_MESSAGE_MAP()

std::string TempFile(const char* name)
{
    // The path from GetTempPathA ends with a backslash, so the name is appended directly.
    char dir[MAX_PATH];
    ::GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + name;
}

// Each test gets a shown MDI main frame with an 800 by 600 client area and a new document manager
// holding one multi-document template.
struct DocViewFixture : ::testing::Test {
    CTestMainFrame* frame = nullptr;
    std::unique_ptr<CDocManager> manager;
    CMultiDocTemplate* docTemplate = nullptr;
    std::unique_ptr<MainWindowScope> mainScope;

    void SetUp() override
    {
        g_route.clear();
        // Allocated with new and never deleted here: the frame goes away with its window, which
        // the main-frame close test relies on.
        frame = new CTestMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        mainScope = std::make_unique<MainWindowScope>(frame);
        frame->ShowWindow(SW_SHOWNORMAL);
        SetClientSize(frame, 800, 600);
        manager = std::make_unique<CDocManager>();
        // The manager holds the template once it is added and frees it when the manager is reset.
        docTemplate = new CMultiDocTemplate(IDR_TESTDOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                                            RUNTIME_CLASS(CTestView));
        manager->AddDocTemplate(docTemplate);
    }
    void TearDown() override
    {
        // Teardown order: close the documents, free the manager with its template, drop the scope,
        // and destroy the frame only if a test has not already done so.
        manager->CloseAllDocuments(FALSE);
        manager.reset();
        mainScope.reset();
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        // Pumps the remaining messages, then checks that every queued modal action was used.
        harness::PumpUntilIdle();
        EXPECT_TRUE(harness::ModalActionsDone());
    }
    // Lists the document's views in order; dynamic_cast gives null for a view that is not a
    // CTestView.
    static std::vector<CTestView*> Views(CDocument* pDoc)
    {
        std::vector<CTestView*> views;
        POSITION pos = pDoc->GetFirstViewPosition();
        while (pos)
            views.push_back(dynamic_cast<CTestView*>(pDoc->GetNextView(pos)));
        return views;
    }
    int OpenDocuments() { return manager->GetOpenDocumentCount(); }
};

TEST_F(DocViewFixture, TwoDocumentsEachGetAChildFrameWithASplitterOfTwoViews)
{
    CDocument* doc1 = docTemplate->OpenDocumentFile(NULL);
    CDocument* doc2 = docTemplate->OpenDocumentFile(NULL);
    ASSERT_NE(nullptr, doc1);
    ASSERT_NE(nullptr, doc2);
    // New documents are named from the template with a running count, 1 and then 2.
    EXPECT_STREQ("Vehicle1", doc1->GetTitle());
    EXPECT_STREQ("Vehicle2", doc2->GetTitle());
    EXPECT_EQ(2, OpenDocuments());

    CFrameWnd* frames[2] = {};
    int i = 0;
    for (CDocument* doc : {doc1, doc2}) {
        std::vector<CTestView*> views = Views(doc);
        ASSERT_EQ(2u, views.size());
        // The view's parent window is the splitter. FromHandlePermanent only finds a C++ object
        // already attached to that window.
        auto* splitter = dynamic_cast<CSplitterWnd*>(CWnd::FromHandlePermanent(::GetParent(views[0]->m_hWnd)));
        ASSERT_NE(nullptr, splitter);
        EXPECT_EQ(views[0], splitter->GetPane(0, 0));
        EXPECT_EQ(views[1], splitter->GetPane(0, 1));
        frames[i] = views[0]->GetParentFrame();
        EXPECT_NE(nullptr, dynamic_cast<CTestChildFrame*>(frames[i]));
        EXPECT_EQ(views[0], frames[i]->GetActiveView());
        EXPECT_EQ(doc, frames[i]->GetActiveDocument());
        // The panes share the splitter: the first keeps its width, the second takes the rest.
        CRect rect0 = RectInParent(views[0]), rect1 = RectInParent(views[1]);
        EXPECT_EQ(150, rect0.Width());
        // The second pane starts right after the first one plus the splitter gap.
        EXPECT_EQ(rect0.right + splitter->m_cxSplitterGap, rect1.left);
        ++i;
    }
    EXPECT_NE(frames[0], frames[1]);
    // The child opened last is active, and the main frame's title ends with its document's title.
    EXPECT_EQ(frames[1], frame->MDIGetActive());
    EXPECT_EQ(doc2, frame->GetActiveDocument());
    CString text;
    frames[1]->GetWindowText(text);
    EXPECT_STREQ("Vehicle2", text);
    frame->GetWindowText(text);
    EXPECT_STREQ("Corvane Test - Vehicle2", text);
    // The active child's document type brings its own menu.
    EXPECT_EQ(docTemplate->m_hMenuShared, ::GetMenu(frame->m_hWnd));
}

CString WindowText(CWnd* pWnd)
{
    CString text;
    pWnd->GetWindowText(text);
    return text;
}

TEST_F(DocViewFixture, NewWindowNumbersTheFramesOfTheDocumentUntilOneIsLeft)
{
    CDocument* doc = docTemplate->OpenDocumentFile(NULL);
    CFrameWnd* first = Views(doc)[0]->GetParentFrame();
    // Opens a second child frame on the same document, with its own splitter of two views, for
    // four views in all.
    frame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    std::vector<CTestView*> views = Views(doc);
    ASSERT_EQ(4u, views.size());
    CFrameWnd* second = views[3]->GetParentFrame();
    ASSERT_NE(first, second);
    EXPECT_EQ(second, frame->MDIGetActive());
    // With two frames, each title gets ":1" and ":2"; after one closes, the remaining frame shows
    // the plain title.
    EXPECT_STREQ("Vehicle1:1", WindowText(first));
    EXPECT_STREQ("Vehicle1:2", WindowText(second));
    EXPECT_STREQ("Corvane Test - Vehicle1:2", WindowText(frame));

    // Closing one window of a document with another open neither asks nor closes the document.
    doc->SetModifiedFlag();
    second->SendMessage(WM_CLOSE);
    EXPECT_EQ(1, OpenDocuments());
    EXPECT_STREQ("Vehicle1", WindowText(first));
    // Cleared before teardown closes the document.
    doc->SetModifiedFlag(FALSE);
}

// The application's document manager for the life of the object.
class DocManagerScope {
public:
    // Puts pManager in place as the application's document manager and puts the old one back in
    // the destructor. Copying is deleted so the old manager is restored exactly once.
    explicit DocManagerScope(CDocManager* pManager) : m_pOld(AfxGetApp()->m_pDocManager)
    {
        AfxGetApp()->m_pDocManager = pManager;
    }
    ~DocManagerScope() { AfxGetApp()->m_pDocManager = m_pOld; }
    DocManagerScope(const DocManagerScope&) = delete;
    DocManagerScope& operator=(const DocManagerScope&) = delete;

private:
    CDocManager* m_pOld;
};

TEST_F(DocViewFixture, ClosingTheMainFrameAsksAboutEveryModifiedDocument)
{
    // Closing the main frame asks the application's document manager about the documents, so the
    // fixture's manager is installed for this test.
    DocManagerScope scope(manager.get());
    CDocument* doc1 = docTemplate->OpenDocumentFile(NULL);
    CDocument* doc2 = docTemplate->OpenDocumentFile(NULL);
    doc1->SetModifiedFlag();
    doc2->SetModifiedFlag();
    std::string prompt1, prompt2;
    // Answers are used in prompt order: No for Vehicle1, then Cancel for Vehicle2, which stops the
    // whole close.
    AnswerSavePrompt(IDNO, &prompt1);
    AnswerSavePrompt(IDCANCEL, &prompt2);
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ("Save changes to Vehicle1?", prompt1);
    EXPECT_EQ("Save changes to Vehicle2?", prompt2);
    EXPECT_TRUE(::IsWindow(frame->m_hWnd));  // cancelled: nothing closed
    EXPECT_EQ(2, OpenDocuments());

    // On the second attempt both answers are No, so the frame closes and every document closes
    // with it.
    AnswerSavePrompt(IDNO, nullptr);
    AnswerSavePrompt(IDNO, nullptr);
    HWND hFrame = frame->m_hWnd;
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hFrame));
    frame = nullptr;  // deleted with its window
    EXPECT_EQ(0, OpenDocuments());
}

TEST_F(DocViewFixture, UpdateAllViewsReachesEveryViewButTheSender)
{
    CDocument* doc1 = docTemplate->OpenDocumentFile(NULL);
    CDocument* doc2 = docTemplate->OpenDocumentFile(NULL);
    std::vector<CTestView*> views1 = Views(doc1), views2 = Views(doc2);
    ASSERT_EQ(2u, views1.size());
    for (CTestView* view : views1)
        EXPECT_EQ(1, view->m_updates);  // the initial update
    // A null sender means every view of doc1 is updated; the views of doc2 are not touched.
    doc1->UpdateAllViews(nullptr, 7);
    for (CTestView* view : views1) {
        EXPECT_EQ(2, view->m_updates);
        EXPECT_EQ(7, view->m_lastHint);
    }
    for (CTestView* view : views2)
        EXPECT_EQ(1, view->m_updates);
    // views1[0] is the sender and is skipped, so its count stays at 2 while the other view
    // receives hint 8.
    doc1->UpdateAllViews(views1[0], 8);
    EXPECT_EQ(2, views1[0]->m_updates);
    EXPECT_EQ(8, views1[1]->m_lastHint);
}

TEST_F(DocViewFixture, CommandsRouteThroughViewDocumentChildFrameMainFrameThenApplication)
{
    // The new child's view is active, so the route starts at the view.
    docTemplate->OpenDocumentFile(NULL);
    frame->SendMessage(WM_COMMAND, ID_TEST_ROUTE);
    EXPECT_EQ((std::vector<std::string>{"view", "document", "child frame", "main frame"}), g_route);

    // Only the application handles this one: reaching it after the main frame ends the route there.
    g_route.clear();
    // Routes the command directly, without a message, and returns whether any target handled it.
    // Every recording handler returns FALSE, so the TRUE comes from the application after the main
    // frame.
    EXPECT_TRUE(frame->OnCmdMsg(ID_APP_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ((std::vector<std::string>{"view", "document", "child frame", "main frame"}), g_route);
}

TEST_F(DocViewFixture, WithoutAChildTheMainFrameRoutesToItselfThenTheApplication)
{
    // With no child frame there is no view, document or child frame to route through, so only the
    // main frame records.
    EXPECT_TRUE(frame->OnCmdMsg(ID_APP_ONLY, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ((std::vector<std::string>{"main frame"}), g_route);
}

// Queues an action for the next modal window of any title. It copies the window's text into *text
// unless text is null, then clicks button.
void AnswerSavePrompt(int button, std::string* text)
{
    harness::WhenModal([button, text](HWND hBox) {
        char buffer[256] = {};
        ::GetDlgItemTextA(hBox, 0xFFFF, buffer, sizeof buffer);  // the message box's text
        if (text)
            *text = buffer;
        harness::ClickButton(hBox, button);
    });
}

TEST_F(DocViewFixture, ClosingAModifiedDocumentAsksAndNoClosesItWithoutSaving)
{
    CDocument* doc1 = docTemplate->OpenDocumentFile(NULL);
    docTemplate->OpenDocumentFile(NULL);
    // The handle is kept separately because the frame object goes away with its window.
    CFrameWnd* child1 = Views(doc1)[0]->GetParentFrame();
    HWND hChild1 = child1->m_hWnd;
    doc1->SetModifiedFlag();
    std::string prompt;
    AnswerSavePrompt(IDNO, &prompt);
    child1->SendMessage(WM_CLOSE);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("Save changes to Vehicle1?", prompt);
    EXPECT_FALSE(::IsWindow(hChild1));
    // Only the second document is left open.
    EXPECT_EQ(1, OpenDocuments());
}

TEST_F(DocViewFixture, CancelAtTheSavePromptKeepsTheDocumentOpen)
{
    CDocument* doc1 = docTemplate->OpenDocumentFile(NULL);
    CFrameWnd* child1 = Views(doc1)[0]->GetParentFrame();
    doc1->SetModifiedFlag();
    AnswerSavePrompt(IDCANCEL, nullptr);
    child1->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(child1->m_hWnd));
    EXPECT_EQ(1, OpenDocuments());
    EXPECT_TRUE(doc1->IsModified());
    // Cleared before teardown closes the document.
    doc1->SetModifiedFlag(FALSE);
}

TEST_F(DocViewFixture, AnUnmodifiedDocumentClosesWithoutAsking)
{
    CDocument* doc1 = docTemplate->OpenDocumentFile(NULL);
    Views(doc1)[0]->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(0, OpenDocuments());
    EXPECT_EQ(nullptr, frame->MDIGetActive());
    EXPECT_EQ(frame->m_hMenuDefault, ::GetMenu(frame->m_hWnd));  // the frame's own menu is back
}

TEST_F(DocViewFixture, YesAtTheSavePromptSavesToTheDocumentsFileWhichOpensAgain)
{
    // Removed first so the test starts with no file at that path.
    std::string path = TempFile("corvane_docview_test.cvt");
    ::DeleteFileA(path.c_str());
    auto* doc = dynamic_cast<CTestDoc*>(docTemplate->OpenDocumentFile(NULL));
    ASSERT_NE(nullptr, doc);
    // FALSE keeps the path out of the recent-file list. The title becomes the file name without
    // its extension, and Left(20) is exactly "corvane_docview_test".
    doc->SetPathName(path.c_str(), FALSE);
    EXPECT_STREQ("corvane_docview_test", doc->GetTitle().Left(20));
    doc->m_value = 4711;
    doc->SetModifiedFlag();
    // Yes saves to the path already set, so no file dialog appears.
    AnswerSavePrompt(IDYES, nullptr);
    Views(doc)[0]->GetParentFrame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(0, OpenDocuments());

    // Opened through the manager, which picks the template by the .cvt extension.
    auto* reopened = dynamic_cast<CTestDoc*>(manager->OpenDocumentFile(path.c_str()));
    ASSERT_NE(nullptr, reopened);
    EXPECT_EQ(4711, reopened->m_value);
    EXPECT_FALSE(reopened->IsModified());
    // Opening the same file again brings the open document forward instead of a second copy.
    EXPECT_EQ(reopened, manager->OpenDocumentFile(path.c_str()));
    EXPECT_EQ(1, OpenDocuments());
    manager->CloseAllDocuments(FALSE);
    ::DeleteFileA(path.c_str());
}

TEST_F(DocViewFixture, OpeningAnOpenFileUnderItsShortNameBringsTheOpenDocumentForward)
{
    // The spaces make this a long name, so the volume may give the file a different short name.
    std::string path = TempFile("corvane docview long file name.cvt");
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD written = 0;
    // Writes one int, the document's whole stored form.
    const int value = 1234;
    ::WriteFile(h, &value, sizeof value, &written, NULL);
    ::CloseHandle(h);
    char shortPath[MAX_PATH] = "";
    ::GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    // An empty result, or a short name equal to the long path, means no distinct short name
    // exists, so the test is skipped.
    if (lstrcmpiA(shortPath, path.c_str()) == 0 || !*shortPath) {
        ::DeleteFileA(path.c_str());
        GTEST_SKIP() << "this volume gives no short names";
    }
    CDocument* first = manager->OpenDocumentFile(path.c_str());
    ASSERT_NE(nullptr, first);
    CDocument* other = docTemplate->OpenDocumentFile(NULL);
    ASSERT_NE(nullptr, other);
    // Opening a second document makes its frame active, so the first document's frame coming
    // forward can be seen.
    ASSERT_EQ(other, Views(other)[0]->GetDocument());

    // The short path names the same file as the open document, so the manager returns that
    // document instead of loading a second copy.
    EXPECT_EQ(first, manager->OpenDocumentFile(shortPath)) << shortPath;
    EXPECT_EQ(2, OpenDocuments());
    EXPECT_EQ(Views(first)[0]->GetParentFrame(), frame->MDIGetActive()) << "the open document's frame comes forward";
    manager->CloseAllDocuments(FALSE);
    ::DeleteFileA(path.c_str());
}

TEST_F(DocViewFixture, AFileThatCannotBeReadLeavesNoDocumentAndNoFrame)
{
    std::string path = TempFile("corvane_docview_short.cvt");
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD written = 0;
    ::WriteFile(h, "\x01\x02", 2, &written, NULL);  // shorter than the one number the document holds
    ::CloseHandle(h);
    // The failed read shows an error box, which this action closes with OK.
    harness::WhenModal([](HWND hBox) { harness::ClickButton(hBox, IDOK); });
    // The failed load returns null and leaves neither the document nor its frame behind.
    EXPECT_EQ(nullptr, manager->OpenDocumentFile(path.c_str()));
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(0, OpenDocuments());
    EXPECT_EQ(nullptr, frame->MDIGetActive());
    ::DeleteFileA(path.c_str());
}

TEST_F(DocViewFixture, SaveAsAsksForANameWithTheDocumentTypesFilterAndSavesThere)
{
    DocManagerScope scope(manager.get());
    std::string path = TempFile("corvane_docview_saveas.cvt");
    ::DeleteFileA(path.c_str());
    auto* doc = dynamic_cast<CTestDoc*>(docTemplate->OpenDocumentFile(NULL));
    ASSERT_NE(nullptr, doc);
    doc->m_value = 77;
    std::string proposed, firstType;
    // Queued for the window titled "Save As" that ID_FILE_SAVE_AS opens.
    harness::WhenModal(
        [&](HWND hDlg) {
            HWND hName = ::GetDlgItem(hDlg, 1148);  // the explorer dialog's file-name box
            if (!hName)
                hName = ::GetDlgItem(hDlg, 1152);
            char text[MAX_PATH] = {};
            ::GetWindowTextA(hName, text, sizeof text);
            proposed = text;
            HWND hTypes = ::GetDlgItem(hDlg, 1136);  // the file-type list
            // The entry's length is checked against the buffer before the first entry is copied
            // into it.
            if (hTypes && ::SendMessage(hTypes, CB_GETLBTEXTLEN, 0, 0) < (LRESULT)sizeof text) {
                ::SendMessage(hTypes, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
                firstType = text;
            }
            ::SetWindowTextA(hName, path.c_str());
            harness::ClickButton(hDlg, IDOK);
        },
        "Save As");
    // Sent to the view, so the command reaches the document through the command route.
    Views(doc)[0]->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    EXPECT_TRUE(harness::ModalActionsDone());
    // The proposed name is the document's title plus the template's extension.
    EXPECT_EQ("Vehicle1.cvt", proposed);
    EXPECT_EQ("Vehicle Files (*.cvt)", firstType);
    EXPECT_EQ(0, lstrcmpiA(doc->GetPathName(), path.c_str())) << (LPCSTR)doc->GetPathName();
    // "corvane_docview_saveas" is 22 characters long, hence Left(22).
    EXPECT_STREQ("corvane_docview_saveas", doc->GetTitle().Left(22));
    EXPECT_EQ(4u, [&] { WIN32_FILE_ATTRIBUTE_DATA data = {}; ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data); return data.nFileSizeLow; }());
    manager->CloseAllDocuments(FALSE);
    ::DeleteFileA(path.c_str());
}

TEST_F(DocViewFixture, FileDialogFilterListsTheDocumentTypeThenAllFiles)
{
    CString strExt;
    // The filter lists the document type's name and pattern, then All Files, with every field
    // separated by | and the whole ended by ||. strExt receives the extension without its dot.
    EXPECT_STREQ("Vehicle Files (*.cvt)|*.cvt|All Files (*.*)|*.*||", manager->BuildFilter(nullptr, &strExt));
    EXPECT_STREQ("cvt", strExt);
    // Passing the template and a null extension gives the same string.
    EXPECT_STREQ("Vehicle Files (*.cvt)|*.cvt|All Files (*.*)|*.*||", manager->BuildFilter(docTemplate, nullptr));
}

TEST_F(DocViewFixture, TemplatesMatchFilesByExtensionOrAsAlreadyOpen)
{
    CDocument* open = docTemplate->OpenDocumentFile(NULL);
    // The path is set on the member directly, so no file has to exist.
    open->m_strPathName = "C:\\cars\\open.cvt";
    struct Case {
        const char* path;
        CDocTemplate::Confidence expected;
    } cases[] = {
        {"C:\\cars\\other.cvt", CDocTemplate::yesAttemptNative},
        {"C:\\cars\\OTHER.CVT", CDocTemplate::yesAttemptNative},
        {"C:\\cars\\other.txt", CDocTemplate::yesAttemptForeign},
        {"C:\\cars\\noext", CDocTemplate::yesAttemptForeign},
        {"c:\\CARS\\open.cvt", CDocTemplate::yesAlreadyOpen},
    };
    // The extension is compared without regard to case, and another extension or none is still a
    // foreign attempt. The open path matches despite its different case, and only then does match
    // receive the open document.
    for (const Case& c : cases) {
        CDocument* match = nullptr;
        EXPECT_EQ(c.expected, docTemplate->MatchDocType(c.path, match)) << c.path;
        EXPECT_EQ(c.expected == CDocTemplate::yesAlreadyOpen ? open : nullptr, match) << c.path;
    }
}

}  // namespace
