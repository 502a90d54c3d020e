// The report settings' files: the user's settings file (its title kept from the caller, its unstored
// names from the defaults), the report folder's paths, and the included texts with their failures.
#include "DocumentFixtures.h"
#include "ReportFolderFixture.h"
#include "ReportSpecs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const char kSep = ReportFolder::kSeparator;

}  // namespace

// The folder that GetReportFolder returns must match the fixture's folder. The ini and temp paths
// are static and fixed, while the input and output paths come from the specs after SetDefaults.
TEST_F(ReportFolder, PathsLieInThePagewellFolderUnderTheStartupDirectory)
{
    CString folder;
    GetReportFolder(folder);
    EXPECT_EQ(Folder(), std::string(folder));
    CReportSpecs specs;
    specs.SetDefaults("Lap");
    EXPECT_EQ(InFolder("Pagewell.INI"), std::string(CReportSpecs::GetIniPath()));
    EXPECT_EQ(InFolder("DefaultTempFile.html"), std::string(CReportSpecs::GetTempFilePath()));
    EXPECT_EQ(InFolder("DefaultFileInput.html"), std::string(specs.GetInputPath()));
    EXPECT_EQ(InFolder("DefaultFileOutput.html"), std::string(specs.GetOutputPath()));
    EXPECT_STREQ("DefaultFileOutput.html", specs.GetOutputFileName());

    // The names are listed in image-index order; the path of each image is the report folder
    // joined with its name.
    const char* const images[REPORT_NUM_IMAGES] = {
        "DefaultLeftChart.bmp",   "DefaultRightTopChart.bmp", "DefaultLFSuspChart.jpg", "DefaultRFSuspChart.jpg",
        "DefaultLRSuspChart.jpg", "DefaultRRSuspChart.jpg",   "DefaultTrackChart.bmp",  "DefaultGGChart.bmp",
    };
    for (int i = 0; i < REPORT_NUM_IMAGES; ++i) {
        EXPECT_STREQ(images[i], CReportSpecs::GetImageName(i));
        EXPECT_EQ(InFolder(images[i]), std::string(CReportSpecs::GetImagePath(i)));
    }

    EXPECT_STREQ("DefaultLogo.bmp", specs.GetLogoFileName());
    // The logo name follows m_bLogo: with it off, the null logo's name is returned, although
    // m_LogoFile is left as it was.
    specs.m_bLogo = false;
    EXPECT_STREQ("DefaultNullLogo.bmp", specs.GetLogoFileName());
}

TEST_F(ReportFolder, SavedSettingsLoadBackUnderTheCallersTitle)
{
    MessageBoxRecorder recorder;
    CReportSpecs saved;
    saved.SetDefaults("Stored title");
    saved.m_CompanyName = "Test Team";
    // An empty field is written as the marker line "***". The expected text holds three such lines
    // after the company: the phone/fax field and the two after it.
    saved.m_PhoneFax = "";  // stored as the marker
    saved.m_bLogo = false;
    saved.m_LogoFile = "Team.bmp";
    saved.m_bContents = false;
    saved.m_bFullGlossary = false;
    saved.m_bMiniGlossary = true;
    // This field is not written to the settings file, so loading gives the default input name, not
    // "Own.html".
    saved.m_InputFile = "Own.html";  // not stored
    ASSERT_TRUE(saved.Save());
    const std::string text = ReadAll(InFolder("Pagewell.INI"));
    EXPECT_NE(std::string::npos, text.find("Stored title\nTest Team\n***\n***\n***\n"));

    CReportSpecs loaded;
    // Load takes the title from its argument, replacing the stored one.
    ASSERT_TRUE(loaded.Load("Monza report"));
    EXPECT_STREQ("Monza report", loaded.m_Title);
    EXPECT_STREQ("Test Team", loaded.m_CompanyName);
    EXPECT_STREQ("", loaded.m_PhoneFax);
    EXPECT_FALSE(loaded.m_bLogo);
    EXPECT_STREQ("Team.bmp", loaded.m_LogoFile);
    EXPECT_FALSE(loaded.m_bContents);
    EXPECT_FALSE(loaded.m_bFullGlossary);
    EXPECT_TRUE(loaded.m_bMiniGlossary);
    EXPECT_STREQ("DefaultFileInput.html", loaded.m_InputFile);
    EXPECT_TRUE(loaded.IsLoaded());
    // A successful save and load show no message box.
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST_F(ReportFolder, WithoutASettingsFileTheDefaultsStandAndNothingIsShown)
{
    MessageBoxRecorder recorder;
    CReportSpecs specs;
    specs.m_CompanyName = "Left over";
    // With no settings file, Load returns false but still applies the defaults under the caller's
    // title. It clears the company name left over from before, counts as loaded and shows nothing.
    EXPECT_FALSE(specs.Load("Title"));
    EXPECT_STREQ("Title", specs.m_Title);
    EXPECT_STREQ("", specs.m_CompanyName);
    EXPECT_STREQ("DefaultLogo.bmp", specs.m_LogoFile);
    EXPECT_TRUE(specs.IsLoaded());
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST_F(ReportFolder, ACutShortSettingsFileIsShownAsAReadFailure)
{
    MessageBoxRecorder recorder;
    // The file ends after three lines, fewer than Load reads, so the load fails with
    // kErrorFileRead and leaves the caller's title in place.
    WriteAll(InFolder("Pagewell.INI"), "1\nTitle\nCompany\n");
    CReportSpecs specs;
    EXPECT_FALSE(specs.Load("Kept"));
    EXPECT_EQ(kErrorFileRead, LastErrorShown(recorder));
    EXPECT_STREQ("Kept", specs.m_Title);
}

TEST_F(ReportFolder, SavingIntoAMissingFolderIsShownAsAnOpenFailure)
{
    MessageBoxRecorder recorder;
    // The whole report folder is removed, so Save cannot open its ini file and shows
    // kErrorFileOpen.
    std::filesystem::remove_all(m_Root);
    CReportSpecs specs;
    specs.SetDefaults("T");
    EXPECT_FALSE(specs.Save());
    EXPECT_EQ(kErrorFileOpen, LastErrorShown(recorder));
}

TEST_F(ReportFolder, IncludedTextsAreWholeFilesAndMissingOnesShowTheirOwnCode)
{
    // Each case gives a setup step, the member function that reads the text, the file it reads and
    // the error code shown when that file is missing. The two glossary cases share ReadGlossary:
    // turning the full glossary off and the mini one on makes it read the mini file.
    struct Case {
        const char* what;
        void (*configure)(CReportSpecs&);
        CString (CReportSpecs::*read)() const;
        const char* file;
        int openCode;
    } const cases[] = {
        {"page bottom", [](CReportSpecs&) {}, &CReportSpecs::ReadPageBottom, "DefaultCopyright.txt", 142},
        {"contents", [](CReportSpecs&) {}, &CReportSpecs::ReadContents, "DefaultToc.html", 149},
        {"full glossary", [](CReportSpecs&) {}, &CReportSpecs::ReadGlossary, "DefaultFullGlossary.html", 147},
        {"mini glossary",
         [](CReportSpecs& s) {
             s.m_bFullGlossary = false;
             s.m_bMiniGlossary = true;
         },
         &CReportSpecs::ReadGlossary, "DefaultMiniGlossary.html", 147},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxRecorder recorder;
        CReportSpecs specs;
        specs.SetDefaults("T");
        c.configure(specs);
        // Two lines with a trailing newline check that the whole file comes back, not just its
        // first line.
        const std::string content = std::string("<p>") + c.what + "</p>\nsecond line\n";
        WriteAll(InFolder(c.file), content);
        EXPECT_EQ(content, std::string((specs.*c.read)()));
        std::filesystem::remove(InFolder(c.file));
        // Once the file is removed, the read returns an empty string and shows the case's own open
        // code: 142, 149 or 147.
        EXPECT_STREQ("", (specs.*c.read)());
        EXPECT_EQ(c.openCode, LastErrorShown(recorder));
    }
}

TEST_F(ReportFolder, AnIncludedTextThatIsOffOpensNothing)
{
    MessageBoxRecorder recorder;
    CReportSpecs specs;
    specs.SetDefaults("T");
    specs.m_bPageBottom = false;
    specs.m_bContents = false;
    specs.m_bGlossary = false;
    // None of the files exists: reading any would show a failure.
    EXPECT_STREQ("", specs.ReadPageBottom());
    EXPECT_STREQ("", specs.ReadContents());
    EXPECT_STREQ("", specs.ReadGlossary());
    // All three switches are off, so no read opens a file and no box is shown.
    EXPECT_TRUE(recorder.Boxes().empty());
}

// Only the part after the last slash, backslash or drive colon is kept. An empty result stands for
// a name that refers to no file or to a device, whatever its extension and even with a space
// before the dot.
TEST(ReportFolderFileName, KeepsOnlyTheLastPartOfANameAndRefusesFoldersAndDevices)
{
    const struct {
        const char* name;
        const char* kept;
    } cases[] = {
        {"Team.bmp", "Team.bmp"},
        {"C:\\Logos\\Team.bmp", "Team.bmp"},
        {"/etc/passwd", "passwd"},
        {"..\\..\\..\\Windows\\win.ini", "win.ini"},
        {"../../secret.txt", "secret.txt"},
        {"C:secret.txt", "secret.txt"},
        {"\\\\server\\share\\bottom.txt", "bottom.txt"},
        {"Z:\\dev\\zero", "zero"},
        // Names of no file: the folder itself or a parent.
        {"", ""},
        {"..", ""},
        {"C:\\Reports\\..", ""},
        {"sub/.", ""},
        {". .", ""},
        {"Z:\\dev\\", ""},
        // Devices that Windows opens in every folder, with or without an extension.
        {"CON", ""},
        {"nul.txt", ""},
        {"C:\\Reports\\com1", ""},
        {"LPT9.bmp", ""},
        {"Aux .txt", ""},
        {"conin$", ""},
        // Names that only look like devices.
        {"CONSOLE.txt", "CONSOLE.txt"},
        {"COM10.txt", "COM10.txt"},
        {"Null.txt", "Null.txt"},
    };
    // Each failure message names the input, so a failing case can be found in the table.
    for (const auto& c : cases)
        EXPECT_STREQ(c.kept, ReportFolderFileName(c.name)) << c.name;
}
