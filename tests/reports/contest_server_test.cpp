// The contest server's account from the "[Contest]" section of Corvane.ini, which follows the run
// options' block in the same file.
#include "ContestServer.h"

#include "app/DocumentFixtures.h"
#include "shell/Utf16Text.h"
#include "SimSpeculation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const char kRunOptions[] = "1 0.010000\n0 1.000000\n0.523599\n1.500000\n0.349066\n10.000000\n0.050000\n0\n0\n1\n"
                           "1000.000000\n1\n0.800000\n";

class ContestServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = DocTempPath("contest_server");
        std::filesystem::create_directories(m_Folder);
        m_Ini = (std::filesystem::path(m_Folder) / "Corvane.ini").string();
        m_OldStartup = CCorvaneDoc::GetStartupDirectory();
    }
    void TearDown() override
    {
        CCorvaneDoc::SetStartupDirectory(m_OldStartup);
        std::filesystem::remove_all(m_Folder);
    }

    std::string m_Folder;
    std::string m_Ini;
    CString m_OldStartup;
};

}  // namespace

TEST_F(ContestServerTest, ReadsTheSectionAfterTheRunOptions)
{
    WriteAll(m_Ini, std::string(kRunOptions) + "\n[Contest]\nhost = ftp.example.test\nuser=entrant\n"
                                                "password=se=cret \nport=2121\n[Other]\nhost=elsewhere\n");
    CContestServer server;
    ASSERT_TRUE(ReadContestServer(m_Ini.c_str(), &server));
    EXPECT_STREQ("ftp.example.test", server.host);
    EXPECT_STREQ("entrant", server.user);
    EXPECT_STREQ("se=cret", server.password);
    EXPECT_EQ(2121, server.port);

    // The run options are still read from the same file.
    CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    CCorvaneDoc doc;
    doc.m_YawTolerance = 0.0f;
    doc.LoadRunOptions();
    EXPECT_FLOAT_EQ(0.8f, doc.m_YawTolerance);
    EXPECT_EQ(1, doc.m_FastGraphUpdate);
}

TEST_F(ContestServerTest, PortDefaultsTo21)
{
    WriteAll(m_Ini, "[contest]\nHost=127.0.0.1\nUser=a\nPassword=b\n");
    CContestServer server;
    ASSERT_TRUE(ReadContestServer(m_Ini.c_str(), &server));
    EXPECT_EQ(21, server.port);
}

TEST_F(ContestServerTest, AnIncompleteSectionIsNotAServer)
{
    const char* cases[] = {
        "",
        "[Other]\nhost=h\nuser=u\npassword=p\n",
        "[Contest]\nuser=u\npassword=p\n",
        "[Contest]\nhost=h\npassword=p\n",
        "[Contest]\nhost=h\nuser=u\n",
        "[Contest]\nhost=h\nuser=u\npassword=\n",
        "[Contest]\nhost=h\nuser=u\npassword=p\nport=0\n",
        "[Contest]\nhost=h\nuser=u\npassword=p\nport=65536\n",
        "[Contest]\nhost=h\nuser=u\npassword=p\nport=21x\n",
        "[Contest]\nhost=h\n[Other]\nuser=u\npassword=p\n",
    };
    for (const char* text : cases) {
        WriteAll(m_Ini, text);
        CContestServer server;
        EXPECT_FALSE(ReadContestServer(m_Ini.c_str(), &server)) << text;
    }
    CContestServer server;
    EXPECT_FALSE(ReadContestServer((m_Folder + "/missing.ini").c_str(), &server));
}

TEST_F(ContestServerTest, SettingsComeFromTheStartupDirectory)
{
    WriteAll(m_Ini, "[Contest]\nhost=ftp.example.test\nuser=u\npassword=p\n");
    CString host = "old", user = "old", password = "old";
    int port = 0;
    CCorvaneDoc::SetStartupDirectory("");
    EXPECT_FALSE(GetFtpServerSettings(host, user, password, port));
    EXPECT_STREQ("", host);
    EXPECT_STREQ("", password);

    CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    ASSERT_TRUE(GetFtpServerSettings(host, user, password, port));
    EXPECT_STREQ("ftp.example.test", host);
    EXPECT_STREQ("u", user);
    EXPECT_STREQ("p", password);
    EXPECT_EQ(21, port);
}

TEST_F(ContestServerTest, SavingTheRunOptionsKeepsTheSection)
{
    WriteAll(m_Ini, std::string(kRunOptions) + "[Contest]\nhost=h\nuser=u\npassword=p\nport=2121\n");
    CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    CCorvaneDoc doc;
    doc.LoadRunOptions();
    doc.m_YawTolerance = 0.5f;
    ASSERT_TRUE(doc.SaveRunOptions());
    CContestServer server;
    ASSERT_TRUE(ReadContestServer(m_Ini.c_str(), &server));
    EXPECT_STREQ("h", server.host);
    EXPECT_EQ(2121, server.port);
    CCorvaneDoc reread;
    reread.LoadRunOptions();
    EXPECT_FLOAT_EQ(0.5f, reread.m_YawTolerance);

    // Saved again, the section is still there once.
    ASSERT_TRUE(doc.SaveRunOptions());
    const std::string text = ReadAll(m_Ini);
    EXPECT_EQ(text.find("[Contest]"), text.rfind("[Contest]"));
    EXPECT_NE(std::string::npos, text.find("[Contest]"));
}

// Lines a user added after the block, before the first section or in place of one, are not the program's
// to drop: a save rewrites the block and the thread count and keeps all that follows them.
TEST_F(ContestServerTest, SavingTheRunOptionsKeepsLinesAddedAfterTheBlock)
{
    struct Case {
        const char* name;
        std::string after;  // what follows the block and its thread count
    } cases[] = {
        {"a note before the section", "; the club's account\n[Contest]\nhost=h\nuser=u\npassword=p\n"},
        {"a blank line before the section", "\n[Contest]\nhost=h\nuser=u\npassword=p\n"},
        {"notes and no section", "kept 1\nkept 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(m_Ini, std::string(kRunOptions) + "3\n" + c.after);
        CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
        CCorvaneDoc doc;
        doc.LoadRunOptions();
        EXPECT_EQ(3, doc.m_RunThreads);
        doc.m_YawTolerance = 0.5f;
        for (int save = 0; save < 2; ++save) {
            ASSERT_TRUE(doc.SaveRunOptions());
            const std::string text = ReadAll(m_Ini);
            ASSERT_GE(text.size(), c.after.size());
            EXPECT_EQ(c.after, text.substr(text.size() - c.after.size())) << text;
            EXPECT_EQ(text.find(c.after), text.rfind(c.after)) << "kept once";
        }
        CCorvaneDoc reread;
        reread.LoadRunOptions();
        EXPECT_FLOAT_EQ(0.5f, reread.m_YawTolerance);
        EXPECT_EQ(3, reread.m_RunThreads);
    }
}

// Corvane.ini saved by an editor as UTF-8 starts with a byte-order mark: before the run options, or before
// "[Contest]" when it holds no options. The options and the section are read as without the mark, and
// saving the run options keeps both and writes no mark.
TEST_F(ContestServerTest, AMarkedIniKeepsItsOptionsAndItsSectionThroughASave)
{
    const std::string section = "[Contest]\nhost=h\nuser=u\npassword=p\nport=2121\n";
    const std::string options = "1 0.020000\n0 1.000000\n0.523599\n1.500000\n0.349066\n10.000000\n0.050000\n0\n1\n"
                                "1\n1000.000000\n1\n0.800000\n3\n";
    struct Case {
        const char* what;
        std::string text;
        int rk4, threads;
    } const cases[] = {
        {"mark before the options", "\xEF\xBB\xBF" + options + section, 1, 3},
        {"mark before the section", "\xEF\xBB\xBF" + section, 0, DefaultRunThreads()},
    };
    CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(m_Ini, c.text);
        CContestServer server;
        EXPECT_TRUE(ReadContestServer(m_Ini.c_str(), &server));
        CCorvaneDoc doc;
        EXPECT_EQ(c.rk4, doc.m_UseRK4);
        EXPECT_EQ(c.threads, doc.m_RunThreads);
        doc.m_YawTolerance = 0.5f;
        ASSERT_TRUE(doc.SaveRunOptions());
        const std::string saved = ReadAll(m_Ini);
        EXPECT_EQ(0u, saved.find(c.rk4 ? "1 0.020000\n" : "1 0.010000\n")) << saved;
        EXPECT_EQ(saved.size() - section.size(), saved.find(section)) << saved;
        CCorvaneDoc reread;
        EXPECT_EQ(c.rk4, reread.m_UseRK4);
        EXPECT_EQ(c.threads, reread.m_RunThreads);
        EXPECT_FLOAT_EQ(0.5f, reread.m_YawTolerance);
        EXPECT_TRUE(ReadContestServer(m_Ini.c_str(), &server));
        EXPECT_EQ(2121, server.port);
    }
}

namespace {

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Corvane.ini as editors store it besides plain text: UTF-16, little- or big-endian, with its mark; a UTF-8
// mark before a later "[Contest]" line (one file pasted after another); two UTF-8 marks before the first line.
// The options and the section are read, and saving the run options keeps the section byte for byte in the
// form the file is stored in. Each once came back as defaults, and the save wrote them without the section.
TEST_F(ContestServerTest, AnIniStoredInUtf16OrWithMarksBeforeItsLinesKeepsItsOptionsAndItsSectionThroughASave)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string section = "[Contest]\nhost=ftp.example.test\nuser=entrant\npassword=se=cret\nport=2121\n";
    const std::string options = "1 0.020000\n0 1.000000\n0.523599\n1.500000\n0.349066\n10.000000\n0.050000\n0\n1\n"
                                "1\n1000.000000\n1\n0.800000\n3\n";
    struct Case {
        const char* what;
        std::string file;
        std::string head;  // how the saved file starts
        std::string tail;  // how it ends: the section as it was stored
        bool utf16;        // stored so again, its bytes are compared; else its text, with the platform's line ends
    } const cases[] = {
        {"UTF-16 LE", Utf16WithMark(options + section, false), "\xFF\xFE", Utf16WithMark(section, false).substr(2),
         true},
        {"UTF-16 BE", Utf16WithMark(options + section, true), "\xFE\xFF", Utf16WithMark(section, true).substr(2),
         true},
        {"a mark before the section", options + mark + section, "1 0.020000\n", section, false},
        {"two marks before the options", mark + mark + options + section, "1 0.020000\n", section, false},
    };
    CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxRecorder recorder;
        WriteAll(m_Ini, c.file, true);
        CContestServer server;
        EXPECT_TRUE(ReadContestServer(m_Ini.c_str(), &server));
        EXPECT_STREQ("se=cret", server.password);
        CCorvaneDoc doc;
        EXPECT_EQ(1, doc.m_UseRK4);
        EXPECT_FLOAT_EQ(0.02f, doc.m_SaveInterval);
        EXPECT_EQ(3, doc.m_RunThreads);
        doc.m_YawTolerance = 0.5f;
        ASSERT_TRUE(doc.SaveRunOptions());
        const std::string saved = ReadAll(m_Ini, c.utf16);
        EXPECT_EQ(0u, saved.find(c.head));
        EXPECT_TRUE(EndsWith(saved, c.tail)) << "the section as it was stored";
        EXPECT_EQ(std::string::npos, saved.find(mark)) << "a mark left in the file";
        CCorvaneDoc reread;
        EXPECT_EQ(1, reread.m_UseRK4);
        EXPECT_EQ(3, reread.m_RunThreads);
        EXPECT_FLOAT_EQ(0.5f, reread.m_YawTolerance);
        server = CContestServer();
        EXPECT_TRUE(ReadContestServer(m_Ini.c_str(), &server));
        EXPECT_STREQ("ftp.example.test", server.host);
        EXPECT_STREQ("entrant", server.user);
        EXPECT_STREQ("se=cret", server.password);
        EXPECT_EQ(2121, server.port);
        EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes()[0].text;
    }
}

// A Corvane.ini that cannot be read as text (UTF-16 cut in the middle of a character) is said so when the
// options are read and when they are saved, and the save leaves it byte for byte as it was.
TEST_F(ContestServerTest, AnIniThatIsNoTextIsSaidSoAndLeftAsItIs)
{
    const std::string file = Utf16WithMark("1 0.020000\n[Contest]\nhost=h\nuser=u\npassword=p\n", false) + "x";
    CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    WriteAll(m_Ini, file, true);
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    EXPECT_EQ(178, LastErrorShown(recorder)) << "reading it";
    EXPECT_FLOAT_EQ(0.01f, doc.m_SaveInterval) << "the default";
    recorder.Clear();
    doc.m_YawTolerance = 0.5f;
    EXPECT_FALSE(doc.SaveRunOptions());
    EXPECT_EQ(178, LastErrorShown(recorder)) << "saving";
    EXPECT_EQ(file, ReadAll(m_Ini, true));
}
