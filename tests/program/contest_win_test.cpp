// The Help menu's "Contest..." in the program: it opens the contest dialog over a saved document, refuses
// a document with unsaved changes, and submits an entry that reaches the local FTP server.
#include "ProgramDriver.h"

#include "ContestDialogIds.h"
#include "MainFrameIds.h"
#include "shell/MessageBoxRecorder.h"
#include "dialogs/DialogDriving.h"
#include "harness/Harness.h"
#include "reports/ContestServerFixture.h"
#include "reports/ContestToday.h"
#include "shell/Utf16Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace program;
using dialogs_test::Click;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// Opening through the application and then pumping until idle lets the new frame and views settle
// before a test reads the document; a failed open, or a document of another class, gives null,
// which every caller asserts against.
CCorvaneDoc* OpenFixture(const char* name)
{
    CCorvaneDoc* doc = dynamic_cast<CCorvaneDoc*>(AfxGetApp()->OpenDocumentFile(FixturePath(name).c_str()));
    harness::PumpUntilIdle();
    return doc;
}

// The same string is typed into the dialog and used as the value name under the "Contest" profile
// section where the submission count is kept; tests delete that value with a null string before
// and after, so each run starts from no count.
const char kNumber[] = "PRG041215";

// What the contest dialog showed after Submit.
struct Submitted {
    std::string status, count;
};

// Help > Contest... on the active document: the contest number typed in, Submit, and the dialog closed.
Submitted SubmitThroughTheCommand()
{
    Submitted shown;
    // The modal action is registered before the command is posted, because the dialog's own loop
    // is what runs it; status and count are read after Submit but before IDOK closes the dialog
    // and takes its items with it.
    harness::WhenModal(
        [&shown](HWND dlg) {
            TypeInto(dlg, IDC_CONTEST_NUMBER, kNumber);
            LeaveField(dlg, IDC_CONTEST_COMMENTS);
            Click(dlg, IDC_CONTEST_SUBMIT);
            shown.status = ItemText(dlg, IDC_CONTEST_STATUS);
            shown.count = ItemText(dlg, IDC_CONTEST_COUNT);
            Click(dlg, IDOK);
        },
        "Dialog");
    // If no dialog appears, the action never runs, shown keeps its empty strings, and the
    // expectation below reports it.
    PostEnabledCommand(ID_CONTEST);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no contest dialog";
    return shown;
}

}  // namespace

TEST(Contest, TheCommandOpensTheDialogOverASavedDocument)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("supra97_watkinsglen.cvn");
    ASSERT_NE(nullptr, doc);
    // The command refuses a document with unsaved changes (see the next test), so the freshly
    // opened fixture must be unmodified for the dialog to open at all.
    ASSERT_FALSE(doc->IsModified());
    // With the count for this number deleted, the dialog is expected to show "0".
    AfxGetApp()->WriteProfileString("Contest", kNumber, nullptr);
    std::string file, closeButton, date, count;
    harness::WhenModal(
        [&](HWND dlg) {
            file = ItemText(dlg, IDC_CONTEST_FILE);
            closeButton = ItemText(dlg, IDOK);
            TypeInto(dlg, IDC_CONTEST_NUMBER, kNumber);
            LeaveField(dlg, IDC_CONTEST_COMMENTS);
            date = ItemText(dlg, IDC_CONTEST_CLOSING_DATE);
            count = ItemText(dlg, IDC_CONTEST_COUNT);
            harness::SaveScreenshot(::GetDesktopWindow(), "contest_dialog_over_document");
            Click(dlg, IDOK);
        },
        "Dialog");
    PostCommand(ID_CONTEST);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no contest dialog";
    EXPECT_EQ(FixturePath("supra97_watkinsglen.cvn"), file);
    // Before any submission the IDOK button reads "Cancel".
    EXPECT_EQ("Cancel", closeButton);
    EXPECT_EQ("12/15/2004", date);
    EXPECT_EQ("0", count);
    AfxGetApp()->WriteProfileString("Contest", kNumber, nullptr);
}

TEST(Contest, ADocumentWithUnsavedChangesIsRefused)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("supra97_watkinsglen.cvn");
    ASSERT_NE(nullptr, doc);
    // Marking the saved fixture as modified is enough for the refusal; its path on disk is
    // unchanged.
    doc->SetModifiedFlag(TRUE);
    MessageBoxRecorder boxes;
    PostCommand(ID_CONTEST);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Contest Entry Error", boxes.Boxes()[0].caption);
    // find returning 0 means the box text begins with this sentence; anything may follow it.
    EXPECT_EQ(0u, boxes.Boxes()[0].text.find("Contest Submission requires the Contest Entry to be saved to disk."));
    CloseDocument(doc);
}

TEST(Contest, AnEntrySubmittedThroughTheCommandArrives)
{
    REQUIRE_FTP_SERVER();
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("supra97_watkinsglen.cvn");
    ASSERT_NE(nullptr, doc);
    // The closing day itself is still open.
    TodayScope today({2004, 12, 15});
    // The startup folder's contest section names the local server's port, so Submit connects
    // there.
    contest_test::StartupFolderScope startup(contest_test::ContestSection(contest_test::FtpPort()));
    AfxGetApp()->WriteProfileString("Contest", kNumber, nullptr);
    // Entries arrive under this folder of the server's root, taken from the environment.
    const std::string before = harness::WindowsPath(std::getenv("CORVANE_FTP_ROOT")) + "\\protected\\ContestEntries\\";
    MessageBoxRecorder boxes;
    const Submitted shown = SubmitThroughTheCommand();
    EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? "" : boxes.Boxes()[0].text);
    EXPECT_EQ("Your Contest Entry has been received - Thank You!", shown.status);
    EXPECT_EQ("1", shown.count);
    // The default of -1 tells a missing value apart from a stored count; one accepted entry stores
    // 1.
    EXPECT_EQ(1, static_cast<int>(AfxGetApp()->GetProfileInt("Contest", kNumber, -1)));
    // The entry on the server: its lines, then the document as saved.
    WIN32_FIND_DATAA found;
    // The entry's file name starts with the contest number and ends with the count, "_1", and the
    // CSF extension; FindFirstFileA matches the middle part with the wildcard.
    HANDLE search = ::FindFirstFileA((before + kNumber + "_*_1.CSF").c_str(), &found);
    ASSERT_NE(INVALID_HANDLE_VALUE, search) << "no entry arrived";
    ::FindClose(search);
    const std::string arrived = contest_test::ReadBinary(before + found.cFileName);
    EXPECT_NE(std::string::npos,
              arrived.find("CONTEST ID: PRG041215\nFILENAME  : " + FixturePath("supra97_watkinsglen.cvn") + "\n"));
    const std::string saved = TempPath("contest_saved.cvn");
    ASSERT_TRUE(doc->WriteFile(saved.c_str(), FALSE));
    // The document is written again and given LF line ends so it can be compared byte for byte
    // with what the server holds.
    const std::string document = contest_test::WithUnixLineEnds(contest_test::ReadBinary(saved));
    ::DeleteFileA(saved.c_str());
    ASSERT_LT(document.size(), arrived.size());
    // The saved document must be the exact tail of the entry, after its header lines.
    EXPECT_EQ(document, arrived.substr(arrived.size() - document.size()));
    contest_test::RemoveServerEntries(kNumber);
    AfxGetApp()->WriteProfileString("Contest", kNumber, nullptr);
}

// Help > Contest... with Corvane.ini's lines ending in CR alone (8-bit, or UTF-16 with its mark): Submit finds
// "[Contest]" and connects to the server it names (a port where nothing listens: the connection's error),
// not "not configured". The file was once read as one line, without the section.
TEST(Contest, SubmitFindsTheSectionOfAnIniWithCrLineEnds)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("supra97_watkinsglen.cvn");
    ASSERT_NE(nullptr, doc);
    TodayScope today({2004, 12, 15});
    // The section sits between earlier lines and a later section, so finding it depends on
    // splitting lines correctly; every '\n' then becomes a lone '\r'.
    const std::string text = "1 0.010000\n0 1.000000\n; by hand\n" +
                             contest_test::ContestSection(contest_test::kClosedPort) + "[Other]\nhost=elsewhere\n";
    std::string crText = text;
    std::replace(crText.begin(), crText.end(), '\n', '\r');
    for (const std::string& ini : {crText, Utf16WithMark(crText, false, false)}) {
        // Only the UTF-16 text starts with the bytes FF FE, so this label tells the two passes
        // apart.
        SCOPED_TRACE(ini.compare(0, 2, "\xFF\xFE") == 0 ? "UTF-16" : "8-bit");
        contest_test::StartupFolderScope startup("");
        FILE* f = std::fopen(CCorvaneDoc::GetIniPath(), "wb");
        ASSERT_NE(nullptr, f);
        std::fwrite(ini.data(), 1, ini.size(), f);
        std::fclose(f);
        AfxGetApp()->WriteProfileString("Contest", kNumber, nullptr);
        MessageBoxRecorder boxes;
        const Submitted shown = SubmitThroughTheCommand();
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(std::string::npos, boxes.Boxes()[0].text.find("not configured")) << boxes.Boxes()[0].text;
        // The box must carry the connection's error code, proving the section's server was reached
        // for.
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Error Code# 12029")) << boxes.Boxes()[0].text;
        EXPECT_EQ("", shown.status);
        // Reading 0 rather than the -1 default means a value exists for this number, but the
        // failed submission did not raise it.
        EXPECT_EQ(0, static_cast<int>(AfxGetApp()->GetProfileInt("Contest", kNumber, -1))) << "not counted";
    }
    AfxGetApp()->WriteProfileString("Contest", kNumber, nullptr);
}
