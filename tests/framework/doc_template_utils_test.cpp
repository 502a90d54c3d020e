// The document-template helpers: naming a template by its file-type name and index, finding it again,
// and the best guess of the template behind a document, view and frame. The templates are objects
// without windows in a document manager of the test's own.
#include "classlib/win/DocTemplate.h"
#include "classlib/win/DocView.h"
#include "classlib/win/WinApp.h"
#include "frames_test_ids.h"
#include "workspace/VXDocTemplateUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Two document classes, so that the best guess can tell templates apart by the document class they
// make.
class CUtilsDocA : public CDocument {
    DECLARE_DYNCREATE(CUtilsDocA)
};
IMPLEMENT_DYNCREATE(CUtilsDocA, CDocument)
class CUtilsDocB : public CDocument {
    DECLARE_DYNCREATE(CUtilsDocB)
};
IMPLEMENT_DYNCREATE(CUtilsDocB, CDocument)
class CUtilsView : public CView {
    DECLARE_DYNCREATE(CUtilsView)

public:
    // CView's OnDraw is pure virtual, so the view can only be created, here and through its
    // runtime class, with this override.
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CUtilsView, CView)
class CUtilsOtherView : public CUtilsView {
    // A subclass of CUtilsView: a template made with it differs from the default templates only in
    // its view class.
    DECLARE_DYNCREATE(CUtilsOtherView)
};
IMPLEMENT_DYNCREATE(CUtilsOtherView, CUtilsView)
class CUtilsFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CUtilsFrame)
};
IMPLEMENT_DYNCREATE(CUtilsFrame, CFrameWnd)

// A document manager of the test's own, put back as it was afterwards.
struct TemplateUtilsFixture : ::testing::Test {
    // The application's own manager, kept so that TearDown can hand it back.
    CDocManager* oldManager = nullptr;
    CDocManager* manager = nullptr;

    void SetUp() override
    {
        oldManager = AfxGetApp()->m_pDocManager;
        // A fresh, empty manager, so each test sees only the templates it adds, in the order it
        // adds them.
        manager = new CDocManager;
        AfxGetApp()->m_pDocManager = manager;
    }
    void TearDown() override
    {
        // The application gets its manager back before this one is deleted, so it never points at
        // a freed manager.
        AfxGetApp()->m_pDocManager = oldManager;
        delete manager;
    }
    // Every template gets CUtilsFrame as its frame class; the resource id, document class and view
    // class can be chosen, so the best-guess tests can make templates differ in one of them at a
    // time.
    CDocTemplate* Add(const char* fileTypeName, UINT nID = IDR_FRAMES_DOC, CRuntimeClass* pDoc = RUNTIME_CLASS(CUtilsDocA),
                      CRuntimeClass* pView = RUNTIME_CLASS(CUtilsView))
    {
        auto* pTemplate = new CMultiDocTemplate(nID, pDoc, RUNTIME_CLASS(CUtilsFrame), pView);
        // In MFC's order of newline-separated document strings, fileTypeName becomes the seventh
        // substring, the registry file-type name that the helpers look templates up by.
        pTemplate->m_strDocStrings = CString("\nDoc\nDoc\n\n\nCorvane.Doc\n") + fileTypeName;
        // The manager's list keeps the templates in the order they are added, and that order is
        // what the indices count in.
        manager->AddDocTemplate(pTemplate);
        return pTemplate;
    }
};

// A frame object loaded from a resource id as far as the helpers look (its help id), without a window.
struct FrameOf {
    // The helpers read a frame's resource id from m_nIDHelp, so setting it is enough; no window is
    // ever created.
    explicit FrameOf(UINT nID) { frame.m_nIDHelp = nID; }
    CUtilsFrame frame;
};

}  // namespace

// An index counts only templates with the same name, so the "Y" template added between the first
// and second "X" does not shift them. An unknown name or a null template gives -1.
TEST_F(TemplateUtilsFixture, TemplatesOfOneFileTypeNameAreNumberedInApplicationOrder)
{
    CDocTemplate* first = Add("X");
    CDocTemplate* other = Add("Y");
    CDocTemplate* second = Add("X");
    CDocTemplate* third = Add("X");
    VXDocTemplateUtils utils;
    struct Case {
        CDocTemplate* pTemplate;
        const char* name;
        int index;
    } cases[] = {
        {first, "X", 0}, {second, "X", 1}, {third, "X", 2}, {other, "Y", 0},
        {first, "Z", -1},     // no template of that name
        {nullptr, "X", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.index, utils.GetDocTemplateIndex(c.pTemplate, c.name)) << c.name << " " << c.index;
}

// An exact index returns its template without a trace. An index past the end, such as 5 for three
// "X" templates, falls back to the last one and traces. An unknown name returns null without a
// trace.
TEST_F(TemplateUtilsFixture, ATemplateIsFoundAgainByNameAndIndexAndAnIndexTooHighTakesTheLastOne)
{
    CDocTemplate* first = Add("X");
    Add("Y");
    CDocTemplate* second = Add("X");
    CDocTemplate* third = Add("X");
    VXDocTemplateUtils utils;
    EXPECT_EQ(first, utils.FindDocTemplateByString("X", 0));
    EXPECT_EQ(second, utils.FindDocTemplateByString("X", 1));
    {
        CTraceCapture trace;
        EXPECT_EQ(third, utils.FindDocTemplateByString("X", 2));
        EXPECT_EQ("", trace.Text());
    }
    CTraceCapture trace;
    EXPECT_EQ(third, utils.FindDocTemplateByString("X", 5));
    EXPECT_NE(std::string::npos,
              trace.Text().find("WorkspaceEx: failure to locate doc template string X, index 5. Using best guess.\n"));
    // Cleared so that the next check sees only what the unknown-name lookup writes.
    trace.Clear();
    EXPECT_EQ(nullptr, utils.FindDocTemplateByString("Nothing", 0));
    EXPECT_EQ("", trace.Text());
}

// An empty manager still counts as success with an empty list; only a missing manager makes
// GetAllTemplates fail, and then the lookup finds nothing.
TEST_F(TemplateUtilsFixture, WithoutAnApplicationsTemplatesNothingIsFound)
{
    VXDocTemplateUtils utils;
    CPtrList list;
    EXPECT_TRUE(utils.GetAllTemplates(list));
    EXPECT_TRUE(list.IsEmpty());
    AfxGetApp()->m_pDocManager = nullptr;
    EXPECT_FALSE(utils.GetAllTemplates(list));
    EXPECT_EQ(nullptr, utils.FindDocTemplateByString("X", 0));
    AfxGetApp()->m_pDocManager = manager;
}

// With a single template, mismatched classes do not matter. A null document, view or frame still
// gives null.
TEST_F(TemplateUtilsFixture, WithOneTemplateAnyDocumentViewAndFrameGiveIt)
{
    CDocTemplate* only = Add("X");
    CUtilsDocB doc;  // not even the template's class
    CUtilsOtherView view;
    FrameOf frame(IDR_FRAMES_MDI);
    EXPECT_EQ(only, VXDocTemplateUtils().FindDocTemplateBestGuess(&doc, &view, &frame.frame));
    EXPECT_EQ(nullptr, VXDocTemplateUtils().FindDocTemplateBestGuess(nullptr, &view, &frame.frame));
    EXPECT_EQ(nullptr, VXDocTemplateUtils().FindDocTemplateBestGuess(&doc, nullptr, &frame.frame));
    EXPECT_EQ(nullptr, VXDocTemplateUtils().FindDocTemplateBestGuess(&doc, &view, nullptr));
}

// At 159, byView drops out by its view class and byResource by its resource id. That leaves byDocA
// and byDocB, and the document class picks between them; at 160 the same filtering yields byDocB.
TEST_F(TemplateUtilsFixture, TheBestGuessNarrowsByViewAndFrameThenResourceIdThenDocumentClass)
{
    CDocTemplate* byView = Add("X", IDR_FRAMES_DOC, RUNTIME_CLASS(CUtilsDocA), RUNTIME_CLASS(CUtilsOtherView));
    CDocTemplate* byResource = Add("X", IDR_FRAMES_MDI, RUNTIME_CLASS(CUtilsDocA), RUNTIME_CLASS(CUtilsView));
    CDocTemplate* byDocA = Add("X", IDR_FRAMES_DOC, RUNTIME_CLASS(CUtilsDocA), RUNTIME_CLASS(CUtilsView));
    CDocTemplate* byDocB = Add("X", IDR_FRAMES_DOC, RUNTIME_CLASS(CUtilsDocB), RUNTIME_CLASS(CUtilsView));
    CUtilsDocA docA;
    CUtilsDocB docB;
    CUtilsView view;
    CUtilsOtherView otherView;
    FrameOf docFrame(IDR_FRAMES_DOC);
    FrameOf mdiFrame(IDR_FRAMES_MDI);
    FrameOf strangeFrame(12345);
    VXDocTemplateUtils utils;
    EXPECT_EQ(byView, utils.FindDocTemplateBestGuess(&docA, &otherView, &docFrame.frame));
    EXPECT_EQ(byResource, utils.FindDocTemplateBestGuess(&docA, &view, &mdiFrame.frame));
    EXPECT_EQ(byDocA, utils.FindDocTemplateBestGuess(&docA, &view, &docFrame.frame));
    EXPECT_EQ(byDocB, utils.FindDocTemplateBestGuess(&docB, &view, &docFrame.frame));
    // A filter that leaves nothing decides: no template.
    EXPECT_EQ(nullptr, utils.FindDocTemplateBestGuess(&docA, &view, &strangeFrame.frame));
}

TEST_F(TemplateUtilsFixture, TemplatesAlikeInEverythingGiveTheDocumentsOwnOrTheFirstWithATrace)
{
    CDocTemplate* first = Add("X");
    CDocTemplate* second = Add("X");
    CUtilsDocA doc;
    CUtilsView view;
    FrameOf frame(IDR_FRAMES_DOC);
    // The test sets the template pointer directly; the document is never added to the template.
    doc.m_pDocTemplate = second;
    CTraceCapture trace;
    EXPECT_EQ(second, VXDocTemplateUtils().FindDocTemplateBestGuess(&doc, &view, &frame.frame));
    EXPECT_EQ("", trace.Text());
    doc.m_pDocTemplate = nullptr;
    EXPECT_EQ(first, VXDocTemplateUtils().FindDocTemplateBestGuess(&doc, &view, &frame.frame));
    EXPECT_NE(std::string::npos, trace.Text().find("met ambiguity when deriving doc-template.\n"));
    EXPECT_NE(std::string::npos, trace.Text().find(
        "--Possible cause: 2 or more doc templates with the same doc,view,frame classes and resource id.\n"));
}

TEST(DocTemplateUtilsSingle, AnEmptyListDecidesOnNoTemplateAndOneEntryOnItself)
{
    VXDocTemplateUtils utils;
    CPtrList list;
    // A non-null starting value, so the test can see the empty list reset it to null.
    CDocTemplate* pTemplate = reinterpret_cast<CDocTemplate*>(1);
    EXPECT_TRUE(utils.GetSingleTemplate(list, pTemplate));
    EXPECT_EQ(nullptr, pTemplate);
    CMultiDocTemplate one(IDR_FRAMES_DOC, RUNTIME_CLASS(CUtilsDocA), RUNTIME_CLASS(CUtilsFrame), RUNTIME_CLASS(CUtilsView));
    list.AddTail(&one);
    EXPECT_TRUE(utils.GetSingleTemplate(list, pTemplate));
    EXPECT_EQ(&one, pTemplate);
    list.AddTail(&one);
    // Two entries fail, even when both are the same template.
    EXPECT_FALSE(utils.GetSingleTemplate(list, pTemplate));
}
