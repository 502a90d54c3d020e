// The contest dialog opened modally on a saved document: the number shows its closing date and count,
// Submit uploads the entry to the local server and counts it, and each refusal (count used up, contest
// closed, upload failed, no contest information) leaves the count as it was and no entry file behind.
#include "ContestDlg_win.h"

#include "ContestDialogIds.h"
#include "ContestServerFixture.h"
#include "ContestToday.h"
#include "CorvaneDoc.h"
#include "app/DocumentFixtures.h"
#include "dialogs/DialogDriving.h"

#include <gtest/gtest.h>

#include <string>

using namespace contest_test;
using dialogs_test::Click;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// Earlier than the closing dates of both TST041215 (12/15/2004) and TST050101 (1/1/2005), so a
// submission with this day set reaches the upload.
const CContestDate kBeforeClosing = {2004, 6, 1};

// A valid document saved under a path, and the contest numbers the test uses taken out of the profile
// before and after.
class ContestDialogTest : public testing::Test {
protected:
    // The document is written to a temporary path and given that path with its modified flag
    // cleared. The dialog then shows that path as the file, and the entry can append the saved
    // bytes.
    void SetUp() override
    {
        BuildDocument(m_Doc, kCrxLoudon);
        m_DocPath = DocTempPath("contest_dialog.cvn");
        ASSERT_TRUE(m_Doc.WriteFile(m_DocPath.c_str(), FALSE));
        m_Doc.SetPathName(m_DocPath.c_str(), FALSE);
        m_Doc.SetModifiedFlag(FALSE);
        // Counts left in the profile by an earlier run would change what the dialog shows and
        // counts, so they are taken out before each test.
        ForgetNumbers();
    }
    void TearDown() override
    {
        ForgetNumbers();
        std::remove(m_DocPath.c_str());
    }
    void ForgetNumbers()
    {
        // Passing a null value to WriteProfileString deletes the profile entry rather than storing
        // an empty string.
        for (const char* number : {"TST041215", "TST050101", "TST031231"})
            AfxGetApp()->WriteProfileString("Contest", number, nullptr);
    }
    // The default of -1 tells an absent entry apart from a stored 0, which the closing-date test
    // relies on.
    int StoredCount(const char* number) { return static_cast<int>(AfxGetApp()->GetProfileInt("Contest", number, -1)); }
    // The entry files of the temporary folder.
    int LocalEntryFiles()
    {
        char temp[MAX_PATH] = "";
        ::GetTempPathA(sizeof temp, temp);
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA((std::string(temp) + "*.CSF").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return 0;
        int count = 0;
        do {
            ++count;
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
        return count;
    }

    CCorvaneDoc m_Doc;
    std::string m_DocPath;
};

// What the dialog showed and how it ended.
struct DialogState {
    std::string date, count, status, closeButton;
    // These two are always overwritten by ReadState; the defaults matter only for a DialogState
    // that was never read.
    bool submitEnabled = true, numberEnabled = true;
};

DialogState ReadState(HWND dlg)
{
    DialogState state;
    state.date = ItemText(dlg, IDC_CONTEST_CLOSING_DATE);
    state.count = ItemText(dlg, IDC_CONTEST_COUNT);
    state.status = ItemText(dlg, IDC_CONTEST_STATUS);
    state.closeButton = ItemText(dlg, IDOK);
    state.submitEnabled = ::IsWindowEnabled(::GetDlgItem(dlg, IDC_CONTEST_SUBMIT)) != FALSE;
    state.numberEnabled = ::IsWindowEnabled(::GetDlgItem(dlg, IDC_CONTEST_NUMBER)) != FALSE;
    return state;
}

// Opens the dialog on the document, types the number and the comments, submits, and reads the dialog back.
DialogState Submit(CCorvaneDoc* doc, const char* number, const char* comments)
{
    DialogState state;
    // The actions are registered before DoModal because DoModal does not return until the dialog
    // closes. The lambda runs while the window is up and closes it with OK.
    harness::WhenModal([&](HWND dlg) {
        TypeInto(dlg, IDC_CONTEST_NUMBER, number);
        TypeInto(dlg, IDC_CONTEST_COMMENTS, comments);
        // Moving the focus to Submit makes the number and comments fields lose focus, so the
        // dialog takes in both before the click.
        LeaveField(dlg, IDC_CONTEST_SUBMIT);
        Click(dlg, IDC_CONTEST_SUBMIT);
        // The state is read before OK, since the controls are gone once the dialog closes.
        state = ReadState(dlg);
        Click(dlg, IDOK);
    }, "Dialog");
    CContestDlg dialog(doc);
    dialog.DoModal();
    // This fails the test if the modal actions never ran, for example when no dialog appeared.
    EXPECT_TRUE(harness::ModalActionsDone());
    return state;
}

}  // namespace

// Before any number is typed, the date, count and status are blank and the close button reads
// "Cancel"; only a received entry turns it into "Close".
TEST_F(ContestDialogTest, OpensEmptyWithTheDocumentsPath)
{
    DialogState state;
    std::string file, number, instructions;
    harness::WhenModal([&](HWND dlg) {
        state = ReadState(dlg);
        file = ItemText(dlg, IDC_CONTEST_FILE);
        number = ItemText(dlg, IDC_CONTEST_NUMBER);
        instructions = ItemText(dlg, IDC_CONTEST_INSTRUCTIONS);
        harness::SaveScreenshot(dlg, "contest_dialog");
        Click(dlg, IDOK);
    }, "Dialog");
    CContestDlg dialog(&m_Doc);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(m_DocPath, file);
    EXPECT_EQ("", number);
    EXPECT_EQ("", state.date);
    EXPECT_EQ("", state.count);
    EXPECT_EQ("", state.status);
    EXPECT_EQ("Cancel", state.closeButton);
    EXPECT_NE(std::string::npos, instructions.find("Submit"));
}

TEST_F(ContestDialogTest, ANumberShowsItsClosingDateAndCount)
{
    // A count stored beforehand must show as it is, without the dialog resetting it.
    AfxGetApp()->WriteProfileInt("Contest", "TST050101", 3);
    std::string firstDate, firstCount, secondDate, secondCount, invalidDate, invalidCount;
    harness::WhenModal([&](HWND dlg) {
        TypeInto(dlg, IDC_CONTEST_NUMBER, "TST041215");
        LeaveField(dlg, IDC_CONTEST_COMMENTS);
        firstDate = ItemText(dlg, IDC_CONTEST_CLOSING_DATE);
        firstCount = ItemText(dlg, IDC_CONTEST_COUNT);
        TypeInto(dlg, IDC_CONTEST_NUMBER, "TST050101");
        LeaveField(dlg, IDC_CONTEST_COMMENTS);
        secondDate = ItemText(dlg, IDC_CONTEST_CLOSING_DATE);
        secondCount = ItemText(dlg, IDC_CONTEST_COUNT);
        // Year 06 is refused (see the number rule test), so this number blanks the date and count
        // shown for the previous one.
        TypeInto(dlg, IDC_CONTEST_NUMBER, "TST061215");
        LeaveField(dlg, IDC_CONTEST_COMMENTS);
        invalidDate = ItemText(dlg, IDC_CONTEST_CLOSING_DATE);
        invalidCount = ItemText(dlg, IDC_CONTEST_COUNT);
        Click(dlg, IDOK);
    }, "Dialog");
    CContestDlg dialog(&m_Doc);
    dialog.DoModal();
    EXPECT_EQ("12/15/2004", firstDate);
    EXPECT_EQ("0", firstCount);
    // Only leaving the field stored this number's 0; nothing was submitted.
    EXPECT_EQ(0, StoredCount("TST041215")) << "a number typed for the first time is stored with 0";
    EXPECT_EQ("1/1/2005", secondDate);
    EXPECT_EQ("3", secondCount);
    EXPECT_EQ("", invalidDate);
    EXPECT_EQ("", invalidCount);
}

TEST_F(ContestDialogTest, ASubmittedEntryArrivesAndIsCounted)
{
    REQUIRE_FTP_SERVER();
    TodayScope today(kBeforeClosing);
    // The [Contest] section points to the local server with the right user and password.
    StartupFolderScope startup(ContestSection(FtpPort()));
    // Stored 2, so one received entry must show and store 3.
    AfxGetApp()->WriteProfileInt("Contest", "TST041215", 2);
    const int localBefore = LocalEntryFiles();

    // The entry as the dialog will write it, for the comparison.
    CProfileContestCounts counts;
    // The expected entry is built before the dialog counts anything, so its file name and SUBMIT
    // NUM use count 2, as the dialog's upload does. By the naming rule, count 2 gives a name
    // ending in _3.
    CContestEntry expected(&m_Doc, &counts);
    // A fresh dialog supplies the entrant name it fills in, so the reference file names the same
    // entrant.
    expected.m_EntrantName = CContestDlg(&m_Doc).m_Entry.m_EntrantName;
    expected.SetContestNumber("TST041215");
    expected.SetComments("Quick\r\nand light");
    const std::string name = std::string(expected.GetEntryFileName());
    const std::string reference = DocTempPath("reference.txt");
    ASSERT_TRUE(expected.WriteEntryFile(reference.c_str()));
    ::DeleteFileA(ServerEntryPath(name).c_str());

    MessageBoxRecorder boxes;
    const DialogState state = Submit(&m_Doc, "TST041215", "Quick\r\nand light");
    EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? "" : boxes.Boxes()[0].text);
    EXPECT_EQ("Your Contest Entry has been received - Thank You!", state.status);
    EXPECT_EQ("Close", state.closeButton);
    EXPECT_FALSE(state.submitEnabled);
    EXPECT_FALSE(state.numberEnabled);
    EXPECT_EQ("3", state.count);
    EXPECT_EQ(3, StoredCount("TST041215"));
    // The entry goes up by ASCII transfer, so the server's copy has LF line ends. The CRLF pairs
    // of the reference are dropped before comparing.
    EXPECT_EQ(WithUnixLineEnds(ReadBinary(reference)), ReadBinary(ServerEntryPath(name)));
    EXPECT_EQ(localBefore, LocalEntryFiles()) << "the local entry file is deleted";
    std::remove(reference.c_str());
    ::DeleteFileA(ServerEntryPath(name).c_str());
}

TEST_F(ContestDialogTest, TheCountStopsAtTen)
{
    REQUIRE_FTP_SERVER();
    TodayScope today(kBeforeClosing);
    StartupFolderScope startup(ContestSection(FtpPort()));
    AfxGetApp()->WriteProfileInt("Contest", "TST050101", 9);
    {
        MessageBoxRecorder boxes;
        // From 9 this tenth submission is accepted and brings the count to 10.
        const DialogState tenth = Submit(&m_Doc, "TST050101", "");
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ("10", tenth.count);
    }
    EXPECT_EQ(10, StoredCount("TST050101"));
    MessageBoxRecorder boxes;
    const DialogState eleventh = Submit(&m_Doc, "TST050101", "");
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("entries to the TST050101 contest"));
    EXPECT_EQ("Cancel", eleventh.closeButton);
    EXPECT_TRUE(eleventh.submitEnabled);
    EXPECT_EQ(10, StoredCount("TST050101"));
    // The tenth submission left a file on the server, which is removed here.
    RemoveServerEntries("TST050101");
}

TEST_F(ContestDialogTest, RefusalsLeaveTheCountAndNoFile)
{
    const int localBefore = LocalEntryFiles();
    // Without a server, the cases still run against kClosedPort, where nothing listens.
    const int port = FtpPort() ? FtpPort() : kClosedPort;
    const struct {
        const char* what;
        CContestDate today;
        std::string ini;
        const char* number;
        const char* expectedText;  // in the one box shown
    } cases[] = {
        {"closed on the set date", {2004, 12, 16}, ContestSection(port), "TST041215", "(on 12/15/2004)"},
        {"invalid number", kBeforeClosing, ContestSection(port), "TST0412", "valid Contest Number"},
        {"upload refused", kBeforeClosing, ContestSection(port, "wrong"), "TST041215", "Error Code# "},
        {"server not configured", kBeforeClosing, "", "TST041215", "not configured"},
    };
    for (const auto& c : cases) {
        // Each case sets its own day and Corvane.ini; both scopes end with the iteration.
        TodayScope today(c.today);
        StartupFolderScope startup(c.ini);
        // The count is reset to 1 each time, so a refusal that still counted would show as 2.
        AfxGetApp()->WriteProfileInt("Contest", "TST041215", 1);
        MessageBoxRecorder boxes;
        const DialogState state = Submit(&m_Doc, c.number, "comment");
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.what;
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find(c.expectedText)) << c.what << "\n" << boxes.Boxes()[0].text;
        EXPECT_EQ("", state.status) << c.what;
        EXPECT_EQ("Cancel", state.closeButton) << c.what;
        EXPECT_TRUE(state.submitEnabled) << c.what;
        EXPECT_EQ(1, StoredCount("TST041215")) << c.what;
        EXPECT_EQ(localBefore, LocalEntryFiles()) << c.what;
    }
}

TEST_F(ContestDialogTest, MissingContestInformationShows174)
{
    // An empty Corvane.ini; clicking the information button must then show exactly one box with
    // this caption.
    StartupFolderScope startup("");
    MessageBoxRecorder boxes;
    harness::WhenModal([&](HWND dlg) {
        Click(dlg, IDC_CONTEST_INFO);
        Click(dlg, IDOK);
    }, "Dialog");
    CContestDlg dialog(&m_Doc);
    dialog.DoModal();
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Contest Information File missing", boxes.Boxes()[0].caption);
}
