// The "Simulation Results Setup" dialog opened by the document's command: what it shows of the run
// options, its fields and sampling check boxes, and what OK and Cancel leave in the document and in
// Corvane.ini.
#include "CorvaneDoc.h"
#include "MainFrameIds.h"
#include "shell/MessageBoxRecorder.h"
#include "shell/MessageCatalogue.h"
#include "RunOptionLimits.h"
#include "RunOptionsDialogIds.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Reads a dialog item's text into a 256-byte buffer that starts empty, so an item that yields
// nothing compares equal to "".
std::string ResultsItemText(HWND dlg, int id)
{
    char text[256] = "";
    ::GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

// Only BST_CHECKED counts, so an indeterminate box reads as unchecked.
bool Checked(HWND dlg, int id) { return ::IsDlgButtonChecked(dlg, id) == BST_CHECKED; }

// The document keeps the body roll in radians while the dialog shows degrees, so the tests compare
// through this conversion.
float Degrees(float radians) { return radians * kRunOptionRadiansToDegrees; }

// Moves the focus out of a field to a check box, as a click on it would.
void LeaveField(HWND dlg, int id)
{
    ::SetFocus(::GetDlgItem(dlg, id));
    ::SetFocus(::GetDlgItem(dlg, IDC_RESULTS_FAST_GRAPH));
    // Pumping lets the field's check on losing the focus run before the caller asks where the
    // focus is.
    harness::PumpUntilIdle();
}

// A click that has been handled when this returns.
void ClickNow(HWND dlg, int id)
{
    harness::ClickButton(dlg, id);
    // Without the pump the click may not yet have been handled, and the check states read next
    // would be stale.
    harness::PumpUntilIdle();
}

// Sets the text without pumping messages; the field's check runs only when the focus leaves it or
// OK arrives.
void TypeIntoField(HWND dlg, int id, const char* text)
{
    ::SetFocus(::GetDlgItem(dlg, id));
    ::SetDlgItemTextA(dlg, id, text);
}

// A document whose start-up directory is a folder of the test's own, so that Corvane.ini is the test's.
class ResultsSetup : public testing::Test {
protected:
    // Each test gets an empty folder of its own as the start-up directory, set before the document
    // is made, so no Corvane.ini is there at first.
    void SetUp() override
    {
        // The start-up directory outlives the test, so the old one is kept here and put back in
        // TearDown.
        m_Previous = CCorvaneDoc::GetStartupDirectory();
        m_Root = std::filesystem::path(testing::TempDir()) / "corvane_results_setup";
        // Clears what an earlier run left behind; the Cancel test relies on no Corvane.ini
        // existing at the start.
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root);
        CCorvaneDoc::SetStartupDirectory(m_Root.string().c_str());
        m_Doc = std::make_unique<CCorvaneDoc>();
        // The OK test expects IsModified to stay false, so the flag starts cleared.
        m_Doc->SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        // The document goes before the folder it was made under is restored and deleted.
        m_Doc.reset();
        CCorvaneDoc::SetStartupDirectory(m_Previous);
        std::filesystem::remove_all(m_Root);
    }
    std::string IniPath() const { return (m_Root / "Corvane.ini").string(); }

    // Runs the command through the document's command route; `action` drives the dialog.
    void RunCommand(std::function<void(HWND)> action)
    {
        // The action must be registered before the command runs, because OnCmdMsg blocks in the
        // modal loop until the dialog titled "Simulation Results Setup" closes.
        harness::WhenModal(std::move(action), "Simulation Results Setup");
        // TRUE means the document's command route handled the command.
        EXPECT_TRUE(m_Doc->OnCmdMsg(ID_SIM_RESULTS_SETUP, CN_COMMAND, nullptr, nullptr));
        // Fails when the dialog never appeared, so the action never ran.
        EXPECT_TRUE(harness::ModalActionsDone());
    }

    CString m_Previous;
    std::filesystem::path m_Root;
    std::unique_ptr<CCorvaneDoc> m_Doc;
};

}  // namespace

TEST_F(ResultsSetup, ShowsTheDocumentsOptionsInTheirFieldsAndBoxes)
{
    m_Doc->m_SaveByInterval = 0;
    m_Doc->m_SaveInterval = 0.02f;
    m_Doc->m_SaveByDistance = 1;
    m_Doc->m_SaveDistance = 2.5f;
    // 25 degrees stored in radians must show as "25.0" in the field.
    m_Doc->m_MaxBodyRoll = 25.0f * kRunOptionDegreesToRadians;
    m_Doc->m_MaxOffLine = 12.0f;
    m_Doc->m_YawTolerance = 0.5f;
    m_Doc->m_SimOptimization = 1;
    m_Doc->m_SaveRunData = 0;
    m_Doc->m_FastGraphUpdate = 0;
    RunCommand([](HWND dlg) {
        // The interval shows three decimals, the distance, roll and off-line fields one, and the
        // yaw tolerance two.
        EXPECT_EQ("0.020", ResultsItemText(dlg, IDC_RESULTS_INTERVAL));
        EXPECT_EQ("2.5", ResultsItemText(dlg, IDC_RESULTS_DISTANCE));
        EXPECT_EQ("25.0", ResultsItemText(dlg, IDC_RESULTS_MAX_ROLL));
        EXPECT_EQ("12.0", ResultsItemText(dlg, IDC_RESULTS_MAX_OFF_LINE));
        EXPECT_EQ("0.50", ResultsItemText(dlg, IDC_RESULTS_YAW_TOLERANCE));
        EXPECT_FALSE(Checked(dlg, IDC_RESULTS_BY_INTERVAL));
        EXPECT_TRUE(Checked(dlg, IDC_RESULTS_BY_DISTANCE));
        EXPECT_TRUE(Checked(dlg, IDC_RESULTS_OPTIMIZATION));
        EXPECT_FALSE(Checked(dlg, IDC_RESULTS_SAVE_RUN_DATA));
        EXPECT_FALSE(Checked(dlg, IDC_RESULTS_FAST_GRAPH));
        // The prompt line stays empty until a field takes the focus.
        EXPECT_EQ("", ResultsItemText(dlg, IDC_RESULTS_HELP));
        harness::SaveScreenshot(dlg, "results_setup");
        // Cancel closes the dialog without storing anything.
        harness::ClickButton(dlg, IDCANCEL);
    });
}

TEST_F(ResultsSetup, StoredValuesOutsideTheFieldsLimitsShowAtTheNearestLimit)
{
    struct Case {
        float rollDegrees;
        const char* shown;
    };
    // The roll field's limits are 10 and 50 degrees: 5 shows as "10.0", 70 as "50.0", and 10, on
    // the limit, shows unchanged.
    for (Case c : {Case{5.0f, "10.0"}, Case{70.0f, "50.0"}, Case{10.0f, "10.0"}}) {
        m_Doc->m_MaxBodyRoll = c.rollDegrees * kRunOptionDegreesToRadians;
        std::string shown;
        RunCommand([&](HWND dlg) {
            shown = ResultsItemText(dlg, IDC_RESULTS_MAX_ROLL);
            harness::ClickButton(dlg, IDCANCEL);
        });
        EXPECT_EQ(c.shown, shown) << c.rollDegrees << " deg";
    }
}

TEST_F(ResultsSetup, OkHandsTheOptionsToTheDocumentAndToCorvaneIni)
{
    // The recorder catches any message box, so an unexpected error shows up in the check below.
    MessageBoxRecorder boxes;
    RunCommand([](HWND dlg) {
        TypeIntoField(dlg, IDC_RESULTS_INTERVAL, "0.05");
        // Blanks around a number are accepted: " 4 " stores 4.0.
        TypeIntoField(dlg, IDC_RESULTS_DISTANCE, " 4 ");
        TypeIntoField(dlg, IDC_RESULTS_MAX_ROLL, "40");
        TypeIntoField(dlg, IDC_RESULTS_MAX_OFF_LINE, "5");
        TypeIntoField(dlg, IDC_RESULTS_YAW_TOLERANCE, "0.25");
        // A new document samples by interval, so this click switches sampling to distance.
        harness::ClickButton(dlg, IDC_RESULTS_BY_DISTANCE);
        // Optimization starts off and fast graph updates start on, so these clicks give 1 and 0
        // below.
        harness::ClickButton(dlg, IDC_RESULTS_OPTIMIZATION);
        harness::ClickButton(dlg, IDC_RESULTS_FAST_GRAPH);
        harness::ClickButton(dlg, IDOK);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
    const CCorvaneDoc& doc = *m_Doc;
    EXPECT_EQ(0, doc.m_SaveByInterval);
    EXPECT_EQ(1, doc.m_SaveByDistance);
    EXPECT_FLOAT_EQ(0.05f, doc.m_SaveInterval);
    EXPECT_FLOAT_EQ(4.0f, doc.m_SaveDistance);
    EXPECT_NEAR(40.0f, Degrees(doc.m_MaxBodyRoll), 1e-4f);
    EXPECT_FLOAT_EQ(5.0f, doc.m_MaxOffLine);
    EXPECT_FLOAT_EQ(0.25f, doc.m_YawTolerance);
    EXPECT_EQ(1, doc.m_SimOptimization);
    // Save run data was not clicked and keeps the new document's 1.
    EXPECT_EQ(1, doc.m_SaveRunData);
    EXPECT_EQ(0, doc.m_FastGraphUpdate);
    EXPECT_EQ(0.0f, doc.m_RearSlipLimit);
    EXPECT_EQ(0.0f, doc.m_YawLimit);
    // OK stores the options but does not mark the document modified.
    EXPECT_FALSE(m_Doc->IsModified());

    // Every new document now starts with these options.
    CCorvaneDoc later;
    EXPECT_EQ(1, later.m_SaveByDistance);
    EXPECT_FLOAT_EQ(4.0f, later.m_SaveDistance);
    EXPECT_NEAR(40.0f, Degrees(later.m_MaxBodyRoll), 1e-4f);
    EXPECT_FLOAT_EQ(0.25f, later.m_YawTolerance);
    EXPECT_EQ(0, later.m_FastGraphUpdate);
}

TEST_F(ResultsSetup, CancelChangesNothingAndWritesNoFile)
{
    m_Doc->m_SaveInterval = 0.02f;
    RunCommand([](HWND dlg) {
        TypeIntoField(dlg, IDC_RESULTS_INTERVAL, "0.5");
        harness::ClickButton(dlg, IDC_RESULTS_BY_DISTANCE);
        harness::ClickButton(dlg, IDCANCEL);
    });
    EXPECT_FLOAT_EQ(0.02f, m_Doc->m_SaveInterval);
    // Interval sampling is the new document's choice, and Cancel kept it despite the click.
    EXPECT_EQ(1, m_Doc->m_SaveByInterval);
    EXPECT_EQ(0, m_Doc->m_SaveByDistance);
    // Cancel writes no Corvane.ini at all, not even the unchanged options.
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(ResultsSetup, EnterInAFieldChecksItAndLeavesTheDialogOpen)
{
    m_Doc->m_SaveInterval = 0.02f;
    RunCommand([](HWND dlg) {
        HWND interval = ::GetDlgItem(dlg, IDC_RESULTS_INTERVAL);
        for (const char* typed : {"20", "0.2"}) {
            TypeIntoField(dlg, IDC_RESULTS_INTERVAL, typed);
            ::SendMessage(dlg, WM_COMMAND, IDOK, 0);  // what Enter in the field sends
            harness::PumpUntilIdle();
            EXPECT_TRUE(::IsWindowVisible(dlg)) << typed;
            EXPECT_EQ(interval, ::GetFocus()) << typed;
        }
        // The real click on OK then closes the dialog and stores the last accepted 0.2.
        harness::ClickButton(dlg, IDOK);
    });
    EXPECT_FLOAT_EQ(0.2f, m_Doc->m_SaveInterval) << "the rejected 20 s kept the old value until 0.2 came";
}

TEST_F(ResultsSetup, ARejectedFieldKeepsItsValueAndTakesTheFocusBack)
{
    m_Doc->m_MaxOffLine = 12.0f;
    RunCommand([](HWND dlg) {
        // "25" and "1.5" lie outside the field's limits and "-" is no number; each is refused and
        // takes the focus back.
        for (const char* typed : {"25", "1.5", "-"}) {
            TypeIntoField(dlg, IDC_RESULTS_MAX_OFF_LINE, typed);
            LeaveField(dlg, IDC_RESULTS_MAX_OFF_LINE);
            EXPECT_EQ(::GetDlgItem(dlg, IDC_RESULTS_MAX_OFF_LINE), ::GetFocus()) << typed;
        }
        // An emptied field is no complaint: the value stays.
        TypeIntoField(dlg, IDC_RESULTS_MAX_OFF_LINE, "");
        LeaveField(dlg, IDC_RESULTS_MAX_OFF_LINE);
        EXPECT_NE(::GetDlgItem(dlg, IDC_RESULTS_MAX_OFF_LINE), ::GetFocus());
        harness::ClickButton(dlg, IDOK);
    });
    // None of the refused entries nor the emptied field replaced the stored 12.
    EXPECT_FLOAT_EQ(12.0f, m_Doc->m_MaxOffLine);
}

TEST_F(ResultsSetup, AFieldWithTheFocusShowsItsPromptAndWholeText)
{
    RunCommand([](HWND dlg) {
        HWND roll = ::GetDlgItem(dlg, IDC_RESULTS_MAX_ROLL);
        ::SetFocus(roll);
        harness::PumpUntilIdle();
        // The prompt begins with the range, whose lower limit of 10 matches the limits seen above.
        EXPECT_EQ(0u, ResultsItemText(dlg, IDC_RESULTS_HELP).find("Enter Maximum Body Roll Value Within Range: 10"));
        // Preset to an impossible selection, so a message that filled nothing cannot pass.
        DWORD start = 1, end = 0;
        ::SendMessage(roll, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(0u, start);
        // The whole text is selected, so typing replaces it.
        EXPECT_EQ(ResultsItemText(dlg, IDC_RESULTS_MAX_ROLL).size(), end);
        LeaveField(dlg, IDC_RESULTS_MAX_ROLL);
        // The prompt clears once the focus leaves the field.
        EXPECT_EQ("", ResultsItemText(dlg, IDC_RESULTS_HELP));
        harness::ClickButton(dlg, IDCANCEL);
    });
}

TEST_F(ResultsSetup, ExactlyOneSamplingModeIsAlwaysChosen)
{
    // A document that samples by neither (a run would record nothing) opens with the interval chosen.
    m_Doc->m_SaveByInterval = 0;
    m_Doc->m_SaveByDistance = 0;
    RunCommand([](HWND dlg) {
        EXPECT_TRUE(Checked(dlg, IDC_RESULTS_BY_INTERVAL));
        EXPECT_FALSE(Checked(dlg, IDC_RESULTS_BY_DISTANCE));
        ClickNow(dlg, IDC_RESULTS_BY_DISTANCE);  // checking one clears the other
        EXPECT_FALSE(Checked(dlg, IDC_RESULTS_BY_INTERVAL));
        EXPECT_TRUE(Checked(dlg, IDC_RESULTS_BY_DISTANCE));
        ClickNow(dlg, IDC_RESULTS_BY_DISTANCE);  // clearing one chooses the other
        EXPECT_TRUE(Checked(dlg, IDC_RESULTS_BY_INTERVAL));
        EXPECT_FALSE(Checked(dlg, IDC_RESULTS_BY_DISTANCE));
        // Clearing the interval likewise chooses distance, which OK then stores.
        ClickNow(dlg, IDC_RESULTS_BY_INTERVAL);
        EXPECT_FALSE(Checked(dlg, IDC_RESULTS_BY_INTERVAL));
        EXPECT_TRUE(Checked(dlg, IDC_RESULTS_BY_DISTANCE));
        harness::ClickButton(dlg, IDOK);
    });
    EXPECT_EQ(0, m_Doc->m_SaveByInterval);
    EXPECT_EQ(1, m_Doc->m_SaveByDistance);
}

TEST_F(ResultsSetup, AnUnwritableCorvaneIniIsReportedAndTheDocumentKeepsTheNewOptions)
{
    // The document was already made under the real folder; only the write of Corvane.ini on OK now
    // fails.
    CCorvaneDoc::SetStartupDirectory((m_Root / "no such folder").string().c_str());
    MessageBoxRecorder boxes;
    RunCommand([](HWND dlg) {
        TypeIntoField(dlg, IDC_RESULTS_YAW_TOLERANCE, "0.3");
        harness::ClickButton(dlg, IDOK);
    });
    // The failed write still leaves the new value in the document.
    EXPECT_FLOAT_EQ(0.3f, m_Doc->m_YawTolerance);
    auto shown = boxes.Boxes();
    // Exactly one box, carrying the catalogue's text for a file that cannot be opened.
    ASSERT_EQ(1u, shown.size());
    MessageBoxContent expected;
    ASSERT_TRUE(BuildErrorMessage(kErrorFileOpen, false, nullptr, &expected));
    EXPECT_EQ(expected.text, shown[0].text);
}
