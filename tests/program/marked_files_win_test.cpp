// Files that an editor saved as UTF-8, with a byte-order mark at their start, or as UTF-16, taken the way a
// user takes them in the program: a track file opened in the track editor, an engine file imported,
// Pagewell.INI recalled in the report setup, a page bottom brought into a report, and Corvane.ini read by
// File New and saved by Simulation > Results Setup, also with lines of white space in or before its block.
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "PagewellDialogIds.h"
#include "ReportShell_win.h"
#include "ReportSpecs.h"
#include "TrackEditDlg_win.h"
#include "TrackEditorIds.h"
#include "app/EngineFileFixture.h"
#include "shell/MessageBoxRecorder.h"
#include "shell/Utf16Text.h"
#include "SimSpeculation.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

using namespace program;

namespace {

const std::string kUtf8Mark = "\xEF\xBB\xBF";

HINSTANCE NoShell(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT) { return reinterpret_cast<HINSTANCE>(42); }

// The program's own report folder, as the report commands' tests use it, and a shell that opens nothing.
class MarkedReportFiles : public testing::Test {
protected:
    void TearDown() override
    {
        std::remove(InFolder("Pagewell.INI").c_str());
        std::remove(InFolder("Marked bottom.txt").c_str());
    }
    std::string InFolder(const char* name) const { return m_Reports.InFolder(name); }

    // The report settings with the page bottom file, saved as Pagewell.INI (with a mark before them when
    // `marked`), recalled in the report setup of the active document and kept with OK; the company name the
    // dialog showed after the recall.
    std::string RecallPageBottomInReportSetup(const char* pageBottom, bool marked)
    {
        CReportSpecs stored;
        stored.SetDefaults("Stored");
        stored.m_CompanyName = "Marked Company";
        stored.m_bPageBottom = true;
        stored.m_PageBottomFile = pageBottom;
        EXPECT_TRUE(stored.SaveToFile(InFolder("Pagewell.INI").c_str()));
        if (marked)
            WriteBytes(InFolder("Pagewell.INI"), kUtf8Mark + ReadBytes(InFolder("Pagewell.INI")));
        std::string company;
        EXPECT_TRUE(DialogThroughCommand(Pane::Sheet, ID_REPORT_SETUP, "Dialog", [&](HWND dlg) {
            ::SendMessage(::GetDlgItem(dlg, IDC_PAGEWELL_RECALL), BM_CLICK, 0, 0);
            char text[128] = "";
            ::GetDlgItemTextA(dlg, IDC_PAGEWELL_COMPANY, text, sizeof text);
            company = text;
            harness::ClickButton(dlg, IDOK);
        }));
        return company;
    }

    ReportFolderScope m_Reports{NoShell};
    NewDocumentsScope scope;
};

}  // namespace

// Track Editor > File > Open of a Loudon track file saved with a mark: the editor shows Loudon, no error.
TEST(MarkedFiles, TheTrackEditorOpensAMarkedTrackFile)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenThroughDialog(program::FixturePath("formula1_monaco.cvn"));
    ASSERT_NE(nullptr, doc);
    const std::string path = TempPath("corvane_marked_loudon.tk");
    const std::string loudon = ReadBytes(harness::WindowsPath(harness::SourcePath("res/tracks/DEFTRACKS/Loudon.TK")));
    ASSERT_FALSE(loudon.empty());
    WriteBytes(path, kUtf8Mark + loudon);
    MessageBoxRecorder recorder;
    std::string name;
    int points = 0;
    harness::WhenModal([](HWND dlg) { ::PostMessage(dlg, WM_COMMAND, ID_TE_FILE_OPEN, 0); }, "Track Editor");
    harness::WhenModal([&](HWND open) { AnswerFileDialog(open, path); }, "Open");
    harness::WhenModal(
        [&](HWND dlg) {
            CTrackEdit* editor = dynamic_cast<CTrackEdit*>(CWnd::FromHandlePermanent(dlg));
            name = editor ? editor->Track().m_TrackName : "";
            points = editor ? editor->Track().m_NumPoints : 0;
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Track Editor");
    PostEnabledCommand(ID_EDIT_TRACK);
    EXPECT_TRUE(harness::ModalActionsDone());
    std::remove(path.c_str());
    EXPECT_EQ("Loudon", name);
    EXPECT_GT(points, 3);
    EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
}

// Tools > Import Engine File of an engine file saved with a mark: imported, not refused as an early one.
TEST(MarkedFiles, AMarkedEngineFileIsImported)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenThroughDialog(program::FixturePath("formula1_monaco.cvn"));
    ASSERT_NE(nullptr, doc);
    const std::string path = TempPath("corvane_marked_engine.pqx");
    WriteBytes(path, kUtf8Mark + BuildEngineFile(EngineFile()));
    MessageBoxRecorder recorder;
    harness::WhenModal([&](HWND dlg) { AnswerFileDialog(dlg, path); }, "Open");
    PostEnabledCommand(ID_ENGINE_IMPORT);
    EXPECT_TRUE(harness::ModalActionsDone());
    std::remove(path.c_str());
    EXPECT_STREQ("Small Block V8", doc->m_EngineType.GetText());
    EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
}

// Pagewell.INI saved with a mark comes back whole through Recall in the report setup, and a page bottom
// saved with one comes into the report without it; the report itself starts without a mark.
TEST_F(MarkedReportFiles, RecallAndTheReportReadPastTheMark)
{
    CCorvaneDoc* doc = OpenThroughDialog(program::FixturePath("formula1_monaco.cvn"));
    ASSERT_NE(nullptr, doc);
    WriteBytes(InFolder("Marked bottom.txt"), kUtf8Mark + "Bottom of the marked page");

    MessageBoxRecorder recorder;
    EXPECT_EQ("Marked Company", RecallPageBottomInReportSetup("Marked bottom.txt", true));
    ASSERT_STREQ("Marked bottom.txt", doc->m_ReportSpecs.m_PageBottomFile);

    std::remove(InFolder("DefaultFileOutput.html").c_str());
    PostEnabledCommand(ID_REPORT_PREVIEW);
    const std::string html = ReadBytes(InFolder("DefaultFileOutput.html"));
    ASSERT_FALSE(html.empty());
    EXPECT_NE(0u, html.rfind(kUtf8Mark, 0)) << "the report starts with a mark";
    EXPECT_NE(std::string::npos, html.find("Bottom of the marked page"));
    EXPECT_EQ(std::string::npos, html.find(kUtf8Mark)) << "a mark in the report";
    EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
}

// A page bottom saved as UTF-16 (little- or big-endian, with its mark) comes into the report as its text,
// not as the mark's junk bytes and a text cut at its first NUL byte.
TEST_F(MarkedReportFiles, AUtf16PageBottomComesIntoTheReportAsItsText)
{
    CCorvaneDoc* doc = OpenThroughDialog(program::FixturePath("formula1_monaco.cvn"));
    ASSERT_NE(nullptr, doc);
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        WriteBytes(InFolder("Marked bottom.txt"), Utf16WithMark("Bottom of the UTF-16 page\nsecond line", bigEndian));
        MessageBoxRecorder recorder;
        RecallPageBottomInReportSetup("Marked bottom.txt", false);
        ASSERT_STREQ("Marked bottom.txt", doc->m_ReportSpecs.m_PageBottomFile);
        std::remove(InFolder("DefaultFileOutput.html").c_str());
        PostEnabledCommand(ID_REPORT_PREVIEW);
        const std::string html = ReadBytes(InFolder("DefaultFileOutput.html"));
        ASSERT_FALSE(html.empty());
        EXPECT_NE(std::string::npos, html.find("Bottom of the UTF-16 page")) << html.substr(html.size() - 400);
        EXPECT_NE(std::string::npos, html.find("second line"));
        EXPECT_EQ(std::string::npos, html.find(bigEndian ? "\xFE\xFF" : "\xFF\xFE"))
            << "the mark's bytes in the report";
        EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
    }
}

namespace {

// The run options' block as a user keeps it in Corvane.ini (an interval of 0.02 s, the quick chart repaint on,
// three threads), and the section of the contest server after it.
const char kIniOptions[] = "1 0.020000\n0 1.000000\n0.523599\n1.500000\n0.349066\n10.000000\n0.050000\n0\n0\n1\n"
                           "1000.000000\n1\n0.800000\n3\n";
const char kIniSection[] = "[Contest]\nhost=ftp.example.test\nuser=entrant\npassword=se=cret\n";

// Corvane.ini in a start-up folder of the test's own while it lives.
class StoredCorvaneIni : public testing::Test {
protected:
    void SetUp() override
    {
        m_OldStartup = CCorvaneDoc::GetStartupDirectory();
        ::CreateDirectoryA(m_Folder.c_str(), nullptr);
        CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    }
    void TearDown() override
    {
        CCorvaneDoc::SetStartupDirectory(m_OldStartup);
        std::remove(Ini().c_str());
        ::RemoveDirectoryA(m_Folder.c_str());
    }
    std::string Ini() const { return m_Folder + "\\Corvane.ini"; }

    // Corvane.ini stored as `file`, File New, and the quick chart repaint switched in Simulation > Results
    // Setup: the document takes the stored options (kIniOptions) and then the switch; `checkSaved` looks at
    // the file that OK saved, and the next File New takes the saved options. No message on the way.
    void SwitchQuickRepaintOfStoredOptions(const std::string& file,
                                           const std::function<void(const std::string& saved)>& checkSaved)
    {
        MessageBoxRecorder recorder;
        WriteBytes(Ini(), file);
        PostEnabledCommand(ID_FILE_NEW);
        CCorvaneDoc* doc = ActiveDocument();
        ASSERT_NE(nullptr, doc);
        EXPECT_FLOAT_EQ(0.02f, doc->m_SaveInterval) << "the options of the file";
        EXPECT_EQ(1, doc->m_FastGraphUpdate);
        EXPECT_EQ(3, doc->m_RunThreads);
        EXPECT_TRUE(SwitchQuickRepaintInResultsSetup());
        EXPECT_EQ(0, doc->m_FastGraphUpdate);
        checkSaved(ReadBytes(Ini()));
        PostEnabledCommand(ID_FILE_NEW);
        ASSERT_NE(doc, ActiveDocument());
        EXPECT_EQ(0, ActiveDocument()->m_FastGraphUpdate) << "the saved option";
        EXPECT_FLOAT_EQ(0.02f, ActiveDocument()->m_SaveInterval);
        EXPECT_EQ(3, ActiveDocument()->m_RunThreads);
        EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
    }

    NewDocumentsScope scope;
    CString m_OldStartup;
    const std::string m_Folder = TempPath("corvane_stored_ini");
};

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Corvane.ini saved as UTF-16 or with a mark before its "[Contest]" line: File New takes its options, and OK in
// Simulation > Results Setup saves the new ones and keeps the section, host, user and password byte for byte.
// The options once came back as defaults, and the save wrote them alone: the section was gone.
TEST_F(StoredCorvaneIni, ResultsSetupKeepsTheContestSectionOfAnIniInUtf16OrWithAMarkBeforeIt)
{
    const std::string options = kIniOptions, section = kIniSection;
    struct Case {
        const char* what;
        std::string file;
        std::string head, tail;  // how the saved file starts and ends
        bool binary;             // read as bytes; else as text, with the platform's line ends
    } const cases[] = {
        {"UTF-16 LE", Utf16WithMark(options + section, false), "\xFF\xFE\x31\x00",
         Utf16WithMark(section, false).substr(2), true},
        {"UTF-16 BE", Utf16WithMark(options + section, true), std::string("\xFE\xFF\x00\x31", 4),
         Utf16WithMark(section, true).substr(2), true},
        {"a mark before the section", options + kUtf8Mark + section, "1 0.020000\n", section, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwitchQuickRepaintOfStoredOptions(c.file, [&c](std::string saved) {
            if (!c.binary)
                saved.erase(std::remove(saved.begin(), saved.end(), '\r'), saved.end());
            EXPECT_EQ(0u, saved.find(c.head)) << "the options first, in the form the file had";
            EXPECT_TRUE(EndsWith(saved, c.tail)) << "the section as it was stored";
            EXPECT_EQ(std::string::npos, saved.find(kUtf8Mark));
        });
    }
}

namespace {

// The text stored as an editor stores it: 8-bit, or UTF-16 with its mark; each "\n" as `end`.
std::string StoredAs(const std::string& text, bool utf16, bool bigEndian, const char* end)
{
    std::string ended;
    for (char c : text)
        ended += c == '\n' ? std::string(end) : std::string(1, c);
    return utf16 ? Utf16WithMark(ended, bigEndian, false) : ended;
}

}  // namespace

// Corvane.ini whose lines end in CR alone, 8-bit or UTF-16, with a line added by hand, "[Contest]" and
// another section after the options: File New takes the options, and OK in Simulation > Results Setup
// rewrites only the options' lines and keeps every other line byte for byte, CR line ends and all. The
// save once kept the options alone (the file read as one line).
TEST_F(StoredCorvaneIni, ResultsSetupKeepsEveryLineOfAnIniWithCrLineEnds)
{
    const std::string after = std::string("; the club's account\n") + kIniSection + "[Other]\nvalue = 1.5\n";
    // The options once the quick chart repaint is switched off (OK stores 0 as the rear slip and yaw limits).
    std::string switched = kIniOptions;
    const size_t repaint = switched.find("\n1\n0.800000\n"), limits = switched.find("1.500000\n0.349066\n");
    ASSERT_NE(std::string::npos, repaint);
    ASSERT_NE(std::string::npos, limits);
    switched.replace(repaint, 3, "\n0\n");
    switched.replace(limits, 18, "0.000000\n0.000000\n");
    const struct Case {
        const char* what;
        bool utf16, bigEndian;
    } cases[] = {{"8-bit", false, false}, {"UTF-16 LE", true, false}, {"UTF-16 BE", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwitchQuickRepaintOfStoredOptions(StoredAs(kIniOptions + after, c.utf16, c.bigEndian, "\r"),
                                          [&](const std::string& saved) {
                                              EXPECT_EQ(StoredAs(switched + after, c.utf16, c.bigEndian, "\r"), saved);
                                          });
    }
}

// Lines of white space in Corvane.ini as editors and tools leave them: a blank line inside the block, a line of
// blanks and tabs inside it, blank lines before it, and CR CR LF line ends (a tool that writes "\r\n" through a
// file opened in text mode; read as CR line ends with a blank line after each line). File New takes the file's
// options (a roll limit of 40 degrees, a yaw limit of 0.3 rad, three threads); OK in Simulation > Results Setup
// saves the new ones in place of the block and the white space among its lines, keeps the hand line and
// "[Contest]" as stored, and the next File New reads what was saved. The options once came as the defaults
// without a word, and the save left the old values behind the thread count.
TEST_F(StoredCorvaneIni, ResultsSetupReplacesABlockWithLinesOfWhiteSpaceInOrBeforeIt)
{
    const std::string head = "1 0.020000\n0 1.000000\n";
    const std::string rest = "0.698132\n1.200000\n0.300000\n12.000000\n0.050000\n0\n0\n1\n1000.000000\n1\n0.700000\n3\n";
    const std::string after = std::string("; the club's account\n") + kIniSection;
    // What OK saves: the quick repaint off, 0 as the rear slip and yaw limits.
    const std::string saved =
        head + "0.698132\n0.000000\n0.000000\n12.000000\n0.050000\n0\n0\n1\n1000.000000\n0\n0.700000\n3\n";
    std::string blankAfterEach;
    for (char c : after)
        blankAfterEach += c == '\n' ? std::string("\n\n") : std::string(1, c);
    const struct Case {
        const char* what;
        std::string file, expected;
    } cases[] = {
        {"a blank line inside", head + "\n" + rest + after, saved + after},
        {"a line of blanks and tabs inside", head + " \t \t\n" + rest + after, saved + after},
        {"blank lines before", "\n\n" + head + rest + after, saved + after},
        {"CR CR LF line ends", StoredAs(head + rest + after, false, false, "\r\r\n"),
         StoredAs(saved + "\n" + blankAfterEach, false, false, "\r")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxRecorder recorder;
        WriteBytes(Ini(), c.file);
        PostEnabledCommand(ID_FILE_NEW);
        CCorvaneDoc* doc = ActiveDocument();
        ASSERT_NE(nullptr, doc);
        EXPECT_FLOAT_EQ(0.02f, doc->m_SaveInterval);
        EXPECT_FLOAT_EQ(0.698132f, doc->m_MaxBodyRoll) << "the file's, not the default";
        EXPECT_FLOAT_EQ(1.2f, doc->m_RearSlipLimit);
        EXPECT_FLOAT_EQ(0.3f, doc->m_YawLimit);
        EXPECT_FLOAT_EQ(12.0f, doc->m_MaxOffLine);
        EXPECT_FLOAT_EQ(0.7f, doc->m_YawTolerance);
        EXPECT_EQ(3, doc->m_RunThreads);
        EXPECT_TRUE(SwitchQuickRepaintInResultsSetup());
        EXPECT_EQ(c.expected, ReadBytes(Ini())) << "the options saved, no old value left behind";
        PostEnabledCommand(ID_FILE_NEW);
        CCorvaneDoc* next = ActiveDocument();
        ASSERT_NE(doc, next);
        EXPECT_EQ(0, next->m_FastGraphUpdate) << "the saved option";
        EXPECT_FLOAT_EQ(0.698132f, next->m_MaxBodyRoll);
        EXPECT_FLOAT_EQ(0.0f, next->m_YawLimit);
        EXPECT_FLOAT_EQ(12.0f, next->m_MaxOffLine);
        EXPECT_FLOAT_EQ(0.7f, next->m_YawTolerance);
        EXPECT_EQ(3, next->m_RunThreads);
        EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
    }
}

// Lines written by hand that today's reader takes for no part of the options: a Corvane.ini of hand lines
// only, and a hand line after the 13 lines of an older program's block (no thread count) that starts with
// a number. OK in Simulation > Results Setup writes the options and the thread count before them and keeps
// them. Both were once dropped, the second taken for the thread count.
TEST_F(StoredCorvaneIni, ResultsSetupKeepsLinesWrittenByHand)
{
    const std::string options = kIniOptions;
    const std::string olderBlock = options.substr(0, options.rfind("3\n"));
    const struct Case {
        const char* what;
        std::string file, kept;
        float interval;
    } cases[] = {
        {"hand lines only", "my own settings\n2 laps at Spa\n", "my own settings\n2 laps at Spa\n", 0.01f},
        {"a hand line after an older block", olderBlock + "2 laps at Spa\n" + kIniSection,
         "2 laps at Spa\n" + std::string(kIniSection), 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxRecorder recorder;
        WriteBytes(Ini(), c.file);
        PostEnabledCommand(ID_FILE_NEW);
        CCorvaneDoc* doc = ActiveDocument();
        ASSERT_NE(nullptr, doc);
        EXPECT_FLOAT_EQ(c.interval, doc->m_SaveInterval);
        EXPECT_EQ(DefaultRunThreads(), doc->m_RunThreads) << "no thread count in the file";
        EXPECT_TRUE(SwitchQuickRepaintInResultsSetup());
        const std::string saved = ReadBytes(Ini());
        ASSERT_GE(saved.size(), c.kept.size());
        EXPECT_EQ(c.kept, saved.substr(saved.size() - c.kept.size())) << saved;
        EXPECT_EQ(0u, saved.find(c.interval == 0.01f ? "1 0.010000\n" : "1 0.020000\n")) << saved;
        EXPECT_EQ(14, std::count(saved.begin(), saved.end(), '\n') - std::count(c.kept.begin(), c.kept.end(), '\n'))
            << "the options and the thread count before them: " << saved;
        EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
    }
}

// A Corvane.ini that is not text as the program reads it: UTF-16 cut in a character, UTF-32 with its mark
// (little- and big-endian), UTF-16 without a mark, a binary file (a PNG's first bytes). File New says so,
// and OK in Simulation > Results Setup says so again (178) and leaves the file byte for byte as it was.
// All but the first were once read as 8-bit text and saved over.
TEST_F(StoredCorvaneIni, ResultsSetupLeavesAnIniThatIsNoTextAsItWasAndSaysSo)
{
    const std::string text = std::string(kIniOptions) + kIniSection;
    auto utf32 = [&text](bool bigEndian) {
        std::string bytes = bigEndian ? std::string("\0\0\xFE\xFF", 4) : std::string("\xFF\xFE\0\0", 4);
        for (char c : text)
            bytes += bigEndian ? std::string(3, '\0') + c : c + std::string(3, '\0');
        return bytes;
    };
    const struct Case {
        const char* what;
        std::string file;
    } cases[] = {
        {"UTF-16 cut in a character", Utf16WithMark(text, false) + "x"},
        {"UTF-32 LE", utf32(false)},
        {"UTF-32 BE", utf32(true)},
        {"UTF-16 LE without a mark", Utf16WithMark(text, false).substr(2)},
        {"a PNG's first bytes",
         std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0\x90\x91h6", 33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Ini(), c.file);
        MessageBoxRecorder recorder;
        PostEnabledCommand(ID_FILE_NEW);
        ASSERT_EQ(1u, recorder.Boxes().size());
        EXPECT_EQ(0u, recorder.Boxes()[0].text.find("Unable to Read the Simulation Results Setup file Corvane.ini"))
            << recorder.Boxes()[0].text;
        EXPECT_TRUE(SwitchQuickRepaintInResultsSetup());
        ASSERT_EQ(2u, recorder.Boxes().size());
        EXPECT_EQ(recorder.Boxes()[0].text, recorder.Boxes()[1].text);
        EXPECT_EQ(c.file, ReadBytes(Ini()));
    }
}
