// The contest server's account from the "[Contest]" section of Corvane.ini, which follows the run
// options' block in the same file.
#include "ContestServer.h"

#include "app/DocumentFixtures.h"
#include "shell/Utf16Text.h"
#include "SimSpeculation.h"

#include <gtest/gtest.h>

#include <algorithm>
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

    // A document made with the file as Corvane.ini says 178 as it reads the options and keeps the defaults;
    // saving its options says 178 again, fails and leaves the file byte for byte as it was.
    void ExpectSaidSoAndLeftAsItIs(const std::string& file)
    {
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
    ExpectSaidSoAndLeftAsItIs(Utf16WithMark("1 0.020000\n[Contest]\nhost=h\nuser=u\npassword=p\n", false) + "x");
}

namespace {

// The run options' block as the program writes it (an interval of 0.02 s, Runge-Kutta on), its thread count
// line, and the same block with the yaw tolerance a test saves (0.5).
const char kBlock[] = "1 0.020000\n0 1.000000\n0.523599\n1.500000\n0.349066\n10.000000\n0.050000\n0\n1\n1\n"
                      "1000.000000\n1\n0.800000\n";
const char kSavedBlock[] = "1 0.020000\n0 1.000000\n0.523599\n1.500000\n0.349066\n10.000000\n0.050000\n0\n1\n1\n"
                           "1000.000000\n1\n0.500000\n";

std::string WithLineEnds(const std::string& text, const char* end)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string(end) : std::string(1, c);
    return out;
}

// The text stored as the case says: 8-bit or UTF-16 with its mark, its lines ending in `end`.
std::string Stored(const std::string& text, const char* form, const char* end)
{
    const std::string ended = WithLineEnds(text, end);
    if (std::string(form) == "8-bit")
        return ended;
    return Utf16WithMark(ended, std::string(form) == "UTF-16 BE", false);
}

}  // namespace

// Corvane.ini whose lines end in CR alone (8-bit or UTF-16), or in CR LF: the options, the thread count and
// the section are read, and saving the options rewrites only their lines and keeps every other line byte for
// byte with the file's own line ends. A file of CR line ends once read as one line: the section was never
// found, and the save kept only the options.
TEST_F(ContestServerTest, AnIniWithCrLineEndsKeepsEveryLineThroughASave)
{
    const std::string after = "; the club's account, added by hand\n[Contest]\nhost=ftp.example.test\nuser=entrant\n"
                              "password=se=cret\nport=2121\n[Other]\nvalue = 1.5\n";
    CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    for (const char* form : {"8-bit", "UTF-16 LE", "UTF-16 BE"}) {
        for (const char* end : {"\r", "\r\n"}) {
            SCOPED_TRACE(std::string(form) + (end[1] ? " CR LF" : " CR"));
            MessageBoxRecorder recorder;
            WriteAll(m_Ini, Stored(std::string(kBlock) + "3\n" + after, form, end), true);
            CContestServer server;
            EXPECT_TRUE(ReadContestServer(m_Ini.c_str(), &server));
            EXPECT_STREQ("se=cret", server.password);
            EXPECT_EQ(2121, server.port);
            CCorvaneDoc doc;
            EXPECT_FLOAT_EQ(0.02f, doc.m_SaveInterval);
            EXPECT_EQ(1, doc.m_UseRK4);
            EXPECT_FLOAT_EQ(0.8f, doc.m_YawTolerance);
            EXPECT_EQ(3, doc.m_RunThreads);
            doc.m_YawTolerance = 0.5f;
            ASSERT_TRUE(doc.SaveRunOptions());
            EXPECT_EQ(Stored(std::string(kSavedBlock) + "3\n" + after, form, end), ReadAll(m_Ini, true));
            CCorvaneDoc reread;
            EXPECT_FLOAT_EQ(0.5f, reread.m_YawTolerance);
            EXPECT_EQ(3, reread.m_RunThreads);
            EXPECT_TRUE(ReadContestServer(m_Ini.c_str(), &server));
            EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes()[0].text;
        }
    }
}

// Lines written by hand where the reader finds no whole block, or no thread count after it, are not the
// program's: a file of hand lines only, a hand line after a block of an older program (13 lines, no thread
// count) that starts with a number, a note after a block cut short. The save writes the block and the
// thread count before them and keeps them all. Each was once taken for part of the block and dropped.
TEST_F(ContestServerTest, LinesWrittenByHandAreKeptWhereTheBlockIsShortOrMissing)
{
    const std::string block = kBlock;
    const std::string firstTwo = block.substr(0, block.find('\n', block.find('\n') + 1) + 1);
    struct Case {
        const char* what;
        std::string file;
        std::string kept;  // what follows the block and the thread count once saved
        float interval;
        int threads;
    } const cases[] = {
        {"hand lines only", "my settings\n2 laps at Spa\n", "my settings\n2 laps at Spa\n", 0.01f, DefaultRunThreads()},
        {"hand lines only, without a last line end", "; a note", "; a note", 0.01f, DefaultRunThreads()},
        {"a hand line after an older block", block + "2 laps at Spa\n[Contest]\nhost=h\n",
         "2 laps at Spa\n[Contest]\nhost=h\n", 0.02f, DefaultRunThreads()},
        {"a note after a block cut short", firstTwo + "; the rest is gone\n", "; the rest is gone\n", 0.02f,
         DefaultRunThreads()},
        {"a hand line after the thread count", block + "3\n4 wheels\n", "4 wheels\n", 0.02f, 3},
        {"a thread count with blanks around it", block + " 3 \n[Contest]\n", "[Contest]\n", 0.02f, 3},
    };
    CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(m_Ini, c.file, true);
        CCorvaneDoc doc;
        EXPECT_FLOAT_EQ(c.interval, doc.m_SaveInterval);
        EXPECT_EQ(c.threads, doc.m_RunThreads);
        for (int save = 0; save < 2; ++save) {
            ASSERT_TRUE(doc.SaveRunOptions());
            const std::string saved = ReadAll(m_Ini);
            ASSERT_GE(saved.size(), c.kept.size());
            EXPECT_EQ(c.kept, saved.substr(saved.size() - c.kept.size())) << saved;
            EXPECT_EQ(saved.find(c.kept), saved.rfind(c.kept)) << "kept once";
            EXPECT_EQ(14, std::count(saved.begin(), saved.end(), '\n') - std::count(c.kept.begin(), c.kept.end(), '\n'))
                << "the block and the thread count before them";
        }
        CCorvaneDoc reread;
        EXPECT_FLOAT_EQ(c.interval, reread.m_SaveInterval);
        EXPECT_EQ(c.threads, reread.m_RunThreads);
    }
}

// A Corvane.ini that was not read whole as text: UTF-32 with its mark, UTF-16 without one, a binary file, an
// 8-bit file with a NUL byte. Reading it says so (178) and takes the defaults; the save says so again and
// leaves it byte for byte. Each was once read as 8-bit text and the save wrote the options over its head.
TEST_F(ContestServerTest, AnIniThatWasNotReadWholeAsTextIsNeverSavedOver)
{
    const std::string text = std::string(kBlock) + "3\n[Contest]\nhost=h\nuser=u\npassword=p\n";
    auto utf32 = [&text](bool bigEndian) {
        std::string bytes = bigEndian ? std::string("\0\0\xFE\xFF", 4) : std::string("\xFF\xFE\0\0", 4);
        for (char c : WithLineEnds(text, "\r\n")) {
            const std::string unit = bigEndian ? std::string(3, '\0') + c : c + std::string(3, '\0');
            bytes += unit;
        }
        return bytes;
    };
    const std::string utf16NoMark = Utf16WithMark(text, false).substr(2);
    const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0\x90\x91h6", 33);
    const struct Case {
        const char* what;
        std::string file;
    } cases[] = {
        {"UTF-32 LE", utf32(false)},
        {"UTF-32 BE", utf32(true)},
        {"UTF-16 LE without a mark", utf16NoMark},
        {"UTF-16 BE without a mark", Utf16WithMark(text, true).substr(2)},
        {"a PNG's first bytes", png},
        {"8-bit with a NUL byte", text + std::string("\0", 1) + "more\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSaidSoAndLeftAsItIs(c.file);
    }
}
