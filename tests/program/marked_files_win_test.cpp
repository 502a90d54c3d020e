// Files that an editor saved as UTF-8, with a byte-order mark at their start, taken the way a user takes
// them in the program: a track file opened in the track editor, an engine file imported, Pagewell.INI
// recalled in the report setup and a page bottom brought into a report.
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "PagewellDialogIds.h"
#include "ReportShell_win.h"
#include "ReportSpecs.h"
#include "TrackEditDlg_win.h"
#include "TrackEditorIds.h"
#include "app/EngineFileFixture.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace program;

namespace {

const std::string kUtf8Mark = "\xEF\xBB\xBF";

void WriteBytes(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

HINSTANCE NoShell(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT) { return reinterpret_cast<HINSTANCE>(42); }

// The program's own report folder, as the report commands' tests use it, and a shell that opens nothing.
class MarkedReportFiles : public testing::Test {
protected:
    void SetUp() override
    {
        m_OldStartup = CCorvaneDoc::GetStartupDirectory();
        CCorvaneDoc::SetStartupDirectory(harness::WindowsPath(harness::BinaryPath("app")).c_str());
        GetReportFolder(m_Folder);
        SetReportShell(NoShell);
    }
    void TearDown() override
    {
        std::remove(InFolder("Pagewell.INI").c_str());
        std::remove(InFolder("Marked bottom.txt").c_str());
        SetReportShell(nullptr);
        CCorvaneDoc::SetStartupDirectory(m_OldStartup);
    }
    std::string InFolder(const char* name) const { return std::string(m_Folder) + "\\" + name; }

    NewDocumentsScope scope;
    CString m_OldStartup, m_Folder;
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
    CReportSpecs stored;
    stored.SetDefaults("Stored");
    stored.m_CompanyName = "Marked Company";
    stored.m_bPageBottom = true;
    stored.m_PageBottomFile = "Marked bottom.txt";
    ASSERT_TRUE(stored.SaveToFile(InFolder("Pagewell.INI").c_str()));
    WriteBytes(InFolder("Pagewell.INI"), kUtf8Mark + ReadBytes(InFolder("Pagewell.INI")));
    WriteBytes(InFolder("Marked bottom.txt"), kUtf8Mark + "Bottom of the marked page");

    MessageBoxRecorder recorder;
    std::string company;
    harness::WhenModal(
        [&](HWND dlg) {
            ::SendMessage(::GetDlgItem(dlg, IDC_PAGEWELL_RECALL), BM_CLICK, 0, 0);
            char text[128] = "";
            ::GetDlgItemTextA(dlg, IDC_PAGEWELL_COMPANY, text, sizeof text);
            company = text;
            harness::ClickButton(dlg, IDOK);
        },
        "Dialog");
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    PostEnabledCommand(ID_REPORT_SETUP);
    ASSERT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("Marked Company", company);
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
