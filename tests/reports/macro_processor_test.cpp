// The template copy: tokens replaced by their expansions or kept, one pass, and the file errors shown
// in the catalogue's words with both files closed.
#include "MacroProcessor.h"

#include "shell/MessageCatalogue.h"
#include "shell/MessageBoxRecorder.h"
#include "app/FailingWrites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Knows a few macros and records every token it is offered.
class TestProcessor : public CMacroProcessor {
public:
    // Each token is recorded before the lookup, so unknown tokens show in `offered` too. An
    // unknown token returns FALSE and leaves `expansion` untouched, which the processor takes as
    // "keep the token as written".
    BOOL Expand(const CString& token, CString& expansion) override
    {
        offered.push_back(std::string(token));
        // "_SELF" expands to another macro's name, to show that an expansion is copied without a
        // second scan. "_EMPTY" is known but expands to no characters. "_" marks where a lone
        // underscore was taken as a token, as in "_version" giving "[underscore]version".
        static const std::map<std::string, std::string> macros = {{"_VERSION", "4.10"}, {"_A", "alpha"},
                                                                  {"_RPM12", "6500"},   {"_SELF", "_VERSION"},
                                                                  {"_EMPTY", ""},       {"_", "[underscore]"}};
        auto found = macros.find(std::string(token));
        if (found == macros.end())
            return FALSE;
        expansion = found->second.c_str();
        return TRUE;
    }
    // Every token offered, in scan order, with repeats and unknown ones included.
    std::vector<std::string> offered;
};

// Knows no macro at all.
class NoMacros : public CMacroProcessor {
public:
    // Every token stays as written, so tests using this processor check only opening, closing and
    // error handling.
    BOOL Expand(const CString&, CString&) override { return FALSE; }
};

// Each test gets a fresh, empty folder under the test temporary directory. The `remove_all` before
// creating it clears anything an aborted earlier run left behind.
class TemplateFolder : public testing::Test {
protected:
    void SetUp() override
    {
        m_Root = std::filesystem::path(testing::TempDir()) / "corvane_macro_templates";
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root);
    }
    void TearDown() override { std::filesystem::remove_all(m_Root); }

    std::string PathOf(const char* name) const { return (m_Root / name).string(); }
    void Write(const char* name, const std::string& content) const
    {
        // Binary mode puts the bytes down exactly as given. The temporary stream closes at the end
        // of the statement, so the file is complete before the processor opens it.
        std::ofstream(PathOf(name), std::ios::binary) << content;
    }
    // Text mode, as the processor writes: line ends are the platform's in the file.
    std::string Read(const char* name) const
    {
        std::ifstream in(PathOf(name));
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // Expands `content` with the test processor and returns the output.
    std::string Expanded(const std::string& content, TestProcessor& processor)
    {
        // EXPECT rather than ASSERT, so a failed run still returns whatever out.html holds; that
        // is an empty string when the file was never made.
        Write("in.html", content);
        EXPECT_TRUE(processor.ProcessFile(PathOf("in.html").c_str(), PathOf("out.html").c_str()));
        return Read("out.html");
    }

    // Builds the message the catalogue gives for `code`, so error tests compare the box text
    // without repeating its wording.
    static std::string ErrorText(ErrorCode code)
    {
        MessageBoxContent content;
        EXPECT_TRUE(BuildErrorMessage(code, false, nullptr, &content));
        return content.text;
    }
    // An ASSERT inside this void helper returns only from the helper. The caller's later checks
    // still run after a wrong box count.
    static void ExpectOneError(const MessageBoxRecorder& boxes, ErrorCode code)
    {
        auto shown = boxes.Boxes();
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ("Pagewell Error", shown[0].caption);
        EXPECT_EQ(ErrorText(code), shown[0].text);
    }

    std::filesystem::path m_Root;
};

struct ExpansionCase {
    const char* name;
    const char* input;
    const char* output;
};

// Traced: in "_A_B _A", "_A_B" is one unknown token and is kept, then " " ends it and "_A" gives
// "alpha". In "_A_VERSION" the underscore continues the token, so there is no match and the text
// is kept. A byte-order mark is dropped only at the very start of the template.
const ExpansionCase kExpansionCases[] = {
    {"empty template", "", ""},
    {"macro between text", "x_VERSION y", "x4.10 y"},
    {"macro ends the file", "Version _VERSION", "Version 4.10"},
    {"unknown token ends the file", "see _NOSUCH", "see _NOSUCH"},
    {"unknown token kept", "<b>_NOSUCH</b>", "<b>_NOSUCH</b>"},
    {"lower case is not part of a token", "_version", "[underscore]version"},
    {"digits continue a token", "_RPM12.", "6500."},
    {"underscore continues a token", "_A_B _A", "_A_B alpha"},
    {"two macros need a separator", "_A_VERSION", "_A_VERSION"},
    {"expansion is not scanned again", "_SELF!", "_VERSION!"},
    {"empty expansion", "[_EMPTY]", "[]"},
    {"byte above 127 ends a token", "_A\xe9t\xe9", "alpha\xe9t\xe9"},
    {"lines and markup kept", "<p>_A</p>\n<p>_VERSION</p>\n", "<p>alpha</p>\n<p>4.10</p>\n"},
    {"byte-order mark before the template not copied", "\xEF\xBB\xBF<p>_A</p>\n", "<p>alpha</p>\n"},
    {"macro right after a byte-order mark", "\xEF\xBB\xBF_VERSION", "4.10"},
    {"byte-order mark inside the text kept", "x\xEF\xBB\xBF_A", "x\xEF\xBB\xBF" "alpha"},
};

// Combines the folder fixture with one expansion case per test.
class Expansion : public TemplateFolder, public testing::WithParamInterface<ExpansionCase> {};

}  // namespace

TEST_P(Expansion, ReplacesKnownTokensAndKeepsEverythingElse)
{
    TestProcessor processor;
    EXPECT_EQ(GetParam().output, Expanded(GetParam().input, processor));
}

// Test names may hold only letters, digits and underscores, so every other character of the case
// name becomes '_'. The unsigned char cast keeps `isalnum` defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Templates, Expansion, testing::ValuesIn(kExpansionCases),
                         [](const testing::TestParamInfo<ExpansionCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(TemplateFolder, OffersEveryTokenWholeIncludingALoneUnderscore)
{
    TestProcessor processor;
    // Traced: "a" is plain text. "_" starts a token that "b" ends, so "_" is offered alone.
    // "_C1_D2" runs to the comma. "__" is one token, and "_Z" ends at the end of the file.
    Expanded("a_b _C1_D2, __ _Z", processor);
    EXPECT_EQ((std::vector<std::string>{"_", "_C1_D2", "__", "_Z"}), processor.offered);
}

TEST_F(TemplateFolder, ReplacesAnEarlierOutputWhole)
{
    // A longer earlier output must not leave its tail behind the 4 new bytes.
    Write("out.html", std::string(5000, 'o'));
    TestProcessor processor;
    EXPECT_EQ("4.10", Expanded("_VERSION", processor));
}

TEST_F(TemplateFolder, AMissingTemplateIsError130AndNoOutputIsCreated)
{
    MessageBoxRecorder boxes;
    NoMacros processor;
    // The template is opened first: when it is missing, the output is never created.
    EXPECT_FALSE(processor.ProcessFile(PathOf("missing.html").c_str(), PathOf("out.html").c_str()));
    ExpectOneError(boxes, 130);
    EXPECT_FALSE(std::filesystem::exists(PathOf("out.html")));
}

TEST_F(TemplateFolder, AnOutputThatCannotBeOpenedIsError133AndTheTemplateIsReleased)
{
    Write("in.html", "_VERSION");
    MessageBoxRecorder boxes;
    NoMacros processor;
    // A folder that does not exist, so the output path cannot be opened.
    std::string output = (m_Root / "no folder" / "out.html").string();
    EXPECT_FALSE(processor.ProcessFile(PathOf("in.html").c_str(), output.c_str()));
    ExpectOneError(boxes, 133);
    // The template was closed again: it can be removed at once.
    EXPECT_TRUE(std::filesystem::remove(PathOf("in.html")));
}

TEST_F(TemplateFolder, AnOutputThatIsTheTemplateItselfIsRefusedAndTheTemplateKept)
{
    const std::string content = "<p>_VERSION</p>\n";
    Write("in.html", content);
    MessageBoxRecorder boxes;
    TestProcessor processor;
    // The "." component spells the template's own path differently. It is refused before any token
    // is read, as the empty `offered` shows, and the template's content is unchanged.
    std::string sameFileOtherSpelling = (m_Root / "." / "in.html").string();
    EXPECT_FALSE(processor.ProcessFile(PathOf("in.html").c_str(), sameFileOtherSpelling.c_str()));
    ExpectOneError(boxes, 133);
    EXPECT_EQ(content, Read("in.html"));
    EXPECT_TRUE(processor.offered.empty());
}

// The report is written whole to a temporary file before it replaces the last one: whatever fails on the
// way, the last report stays as it was and no temporary file is left.
TEST_F(TemplateFolder, AFailedReportKeepsTheLastOneWhole)
{
    const std::string last = "<p>the last report</p>\n";
    using Failure = std::function<std::shared_ptr<void>(const std::string& output)>;
    struct Case {
        const char* what;
        size_t templateSize;
        Failure fail;
        ErrorCode code;
    };
    // Each case installs an obstacle on the output path and names the error code it must produce.
    // The codes differ by stage: 133 when the temporary file cannot be made, 134 for the replace
    // or a write while copying, and 135 when the final flush fails.
    std::vector<Case> cases = {
        {"temporary file cannot be created", 10,
         [](const std::string& output) { return std::make_shared<BlockedTemporaryFile>(output); }, 133},
        {"report cannot be replaced", 10,
         [](const std::string& output) {
             auto held = std::make_shared<UnreplaceableFile>(output);
             // When the system cannot hold the file unreplaceable, a null result makes the loop
             // skip the case.
             return held->IsInForce() ? held : nullptr;
         },
         134},
#if !defined(_WIN32)
        // A template larger than the output's buffer fails while copying; a small one only when flushing.
        {"disk full while copying", 1 << 20, [](const std::string&) { return std::make_shared<FileSizeLimit>(65536); },
         134},
        {"disk full when flushing", 10, [](const std::string&) { return std::make_shared<FileSizeLimit>(5); }, 135},
#endif
    };
    // SCOPED_TRACE adds the case's description to any failure inside this iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are rewritten each time, so every case starts from the same last report.
        Write("in.html", std::string(c.templateSize, 'x'));
        Write("out.html", last);
        MessageBoxRecorder boxes;
        NoMacros processor;
        {
            // `shared_ptr<void>` holds any of the obstacle types and still runs the right
            // destructor. Its inner scope releases the obstacle before the output is read back.
            const std::shared_ptr<void> failing = c.fail(PathOf("out.html"));
            if (!failing)
                continue;  // this system cannot hold the file unreplaceable
            EXPECT_FALSE(processor.ProcessFile(PathOf("in.html").c_str(), PathOf("out.html").c_str()));
        }
        ExpectOneError(boxes, c.code);
        EXPECT_EQ(last, Read("out.html"));
        // Whatever failed, no temporary file beside the output may remain.
        EXPECT_FALSE(std::filesystem::is_regular_file(PathOf("out.html.tmp")));
    }
}
