// What a report brings in from files: the names a document carries reach only the report folder, the
// user's own full paths stay, an included page bottom shows as text, and no included text may be longer
// than the limit (a huge file or an endless device is refused with its include's error).
#include "ReportFixture.h"

#include "ReportMacros.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

class ReportIncludes : public ReportFolderTest {
protected:
    // The document saved with its report settings naming these files and opened again, as a document
    // that someone else wrote arrives.
    void ReopenNaming(const std::string& logo, const std::string& pageBottom)
    {
        Specs();
        doc.m_ReportSpecs.m_LogoFile = logo.c_str();
        doc.m_ReportSpecs.m_PageBottomFile = pageBottom.c_str();
        const std::string path = (m_Root / "named.cvn").string();
        ASSERT_TRUE(doc.WriteFile(path.c_str(), FALSE));
        ASSERT_TRUE(doc.ReadFile(path.c_str()));
        ASSERT_TRUE(doc.m_ReportSpecs.IsLoaded());
    }
    // The default template and output names, which a document's settings keep.
    std::string Generate(const std::string& text)
    {
        Write("DefaultFileInput.html", text);
        CReportMacros report(&doc, &doc.m_ReportSpecs);
        EXPECT_TRUE(report.Generate());
        return Read("DefaultFileOutput.html");
    }
    void WriteOutside(const std::filesystem::path& path, const std::string& text) const
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Settings as the user's own choices in the setup dialog leave them, with the default template.
    CReportSpecs& UserSpecs()
    {
        CReportSpecs& s = Specs("DefaultFileInput.html");
        s.m_OutputFile = "DefaultFileOutput.html";
        return s;
    }
    // The error code of the one box shown; -1 when none or several were shown.
    int OnlyErrorShown() const { return recorder.Boxes().size() == 1 ? LastErrorShown(recorder) : -1; }
};

}  // namespace

TEST_F(ReportIncludes, ADocumentsFileNamesReachOnlyTheReportFolderWhateverPathTheyGive)
{
    Write("secret.txt", "inside");
    WriteOutside(m_Root / "secret.txt", "OUTSIDE");
    WriteOutside(m_Root / "Manuals & Videos" / "secret.txt", "OUTSIDE");
    const std::string absolute = (m_Root / "secret.txt").string();
    for (const std::string& named : {absolute, std::string("C:\\Users\\someone\\secret.txt"),
                                     std::string("..\\secret.txt"), std::string("../secret.txt"),
                                     std::string("../../secret.txt"), std::string("\\\\server\\share\\secret.txt")}) {
        SCOPED_TRACE(named);
        recorder.Clear();
        ReopenNaming(named, named);
        // The logo is referred to by its name in the folder, never by a file URL of the named path.
        EXPECT_EQ("inside|<img src=\"secret.txt\">", Generate("_INCLUDEATBOTTOM|<img src=\"_LOGOFILE\">"));
        EXPECT_TRUE(recorder.Boxes().empty());
    }
}

TEST_F(ReportIncludes, ADocumentsNameThatIsAFolderOrADeviceIsRefusedWithThePageBottomError)
{
    for (const char* named : {"..", "/", "C:\\Reports\\..", "CON", "NUL.txt", "com1"}) {
        SCOPED_TRACE(named);
        recorder.Clear();
        ReopenNaming(named, named);
        EXPECT_EQ("[]", Generate("[_INCLUDEATBOTTOM]"));
        EXPECT_EQ(142, OnlyErrorShown());
    }
}

TEST_F(ReportIncludes, ANormalPageBottomOfADocumentStillComesInAsEscapedText)
{
    Write("Team bottom.txt", "<b>Smith & Sons</b> for _COMPANYNAME");
    ReopenNaming("Team.bmp", "Team bottom.txt");
    doc.m_ReportSpecs.m_CompanyName = "\"Acme\"";
    EXPECT_EQ("<p>&lt;b&gt;Smith &amp; Sons&lt;/b&gt; for &quot;Acme&quot;</p><img src=\"Team.bmp\">",
              Generate("<p>_INCLUDEATBOTTOM</p><img src=\"_LOGOFILE\">"));
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST_F(ReportIncludes, TheUsersStandingSettingsMayNameAPageBottomElsewhere)
{
    const std::filesystem::path elsewhere = m_Root / "own bottom.txt";
    WriteOutside(elsewhere, "Mine <3");
    CReportSpecs saved;
    saved.SetDefaults("Saved");
    saved.m_PageBottomFile = elsewhere.string().c_str();
    ASSERT_TRUE(saved.Save());
    doc.m_ReportSpecs.Clear();
    EXPECT_EQ("Mine &lt;3", Generate("_INCLUDEATBOTTOM"));
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST_F(ReportIncludes, AnIncludedTextOfTheLimitComesInWholeAndOneByteMoreIsRefusedWithItsOwnError)
{
    const std::string full(static_cast<size_t>(REPORT_INCLUDED_TEXT_LIMIT), 'x');
    const struct {
        const char* file;
        ErrorCode code;
    } includes[] = {
        {"DefaultCopyright.txt", 142},
        {"DefaultToc.html", 149},
        {"DefaultFullGlossary.html", 147},
    };
    for (const auto& include : includes) {
        SCOPED_TRACE(include.file);
        for (const auto& other : includes)
            Write(other.file, "");
        recorder.Clear();
        UserSpecs();
        Write(include.file, full);
        const std::string whole = Generate("[_INCLUDEATBOTTOM][_TABLEOFCONTENTS][_GLOSSARY]");
        EXPECT_EQ(full.size() + 6, whole.size());
        EXPECT_NE(std::string::npos, whole.find("[" + full + "]"));
        EXPECT_TRUE(recorder.Boxes().empty());

        Write(include.file, full + "x");
        EXPECT_EQ("[][][]", Generate("[_INCLUDEATBOTTOM][_TABLEOFCONTENTS][_GLOSSARY]"));
        EXPECT_EQ(include.code, OnlyErrorShown());
    }
}

TEST_F(ReportIncludes, AHugeOrEndlessPageBottomIsRefusedWithoutReadingItAll)
{
    const std::filesystem::path huge = m_Root / "huge.txt";
    { std::ofstream(huge, std::ios::binary); }
    // Sixteen times the cap, as a hole. Not more: the runtime refuses to grow a file past the disk's free
    // space even when the growth takes none, and a test machine's disk may be nearly full.
    std::filesystem::resize_file(huge, std::uintmax_t(REPORT_INCLUDED_TEXT_LIMIT) * 16);
    std::vector<std::string> named = {huge.string()};
#if defined(_WIN32)
    const char* const endless = "Z:\\dev\\zero";  // under Wine
#else
    const char* const endless = "/dev/zero";
#endif
    if (FILE* probe = std::fopen(endless, "rb")) {
        std::fclose(probe);
        named.push_back(endless);
    }
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        recorder.Clear();
        // The user's own choice in the setup dialog: any file may be named, and is capped all the same.
        UserSpecs().m_PageBottomFile = name.c_str();
        EXPECT_EQ("a||b", Generate("a|_INCLUDEATBOTTOM|b"));
        EXPECT_EQ(142, OnlyErrorShown());
    }
    std::filesystem::remove(huge);
}
