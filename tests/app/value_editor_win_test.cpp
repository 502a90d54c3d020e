// The in-place parameter editor on a dialog of labels under a real main frame: the status texts, the
// triggers that open the strip, the strip's edit box, buttons and preset menu, OK, Enter, Cancel, a
// rejected text, the cross-check, presets that close the strip, the notes strip and a repeated request.
#include "AppColors.h"
#include "AppMessages.h"
#include "ColorSchemeScope.h"
#include "MainFrameIds.h"
#include "MainFrm_win.h"
#include "SimSpecEditCtrl_win.h"
#include "SimSpecEditDlg_win.h"
#include "SpecEditIds.h"
#include "SpecEditTestIds.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Installed as the popup statics' sound player in SetUp, so they play nothing while the tests run;
// TearDown puts the previous player back.
void Silence()
{
}

// Reads at most 511 characters into a fixed buffer, so a longer text comes back cut short.
std::string WindowText(HWND hWnd)
{
    // Starts empty so the result is an empty string when nothing is copied.
    char text[512] = "";
    ::GetWindowText(hWnd, text, sizeof(text));
    return text;
}

// One WM_SPECEDIT_DONE as the host received it: the editor taken from wParam, and the lParam that
// the tests read as 1 for an accepted edit and 0 for a cancelled one.
struct DoneMessage {
    CWnd* editor;
    LPARAM accepted;
};

// Hosts four editors the way the setup sheet does: it answers the cross-check, hears the end of
// every edit, and applies the presets of its menu (closing the open strip, as the document does).
class CEditorHost : public CDialog, public CSpecEditCrossCheck {
public:
    // The values set here are the ones the tests expect before an edit: the length 12.5 that the
    // strip shows as "12.5", "Clutch" for the choice-only value, and "a note", which the notes
    // test replaces.
    CEditorHost()
        : m_Length("Test Length", UNIT_FT, 1.0f, 100.0f, UNIT_M, 0.3048f),
          m_Coupling("Coupling", 1, 3),
          m_Wheels("Drive Wheels", 1, 3),
          m_Notes("Notes")
    {
        m_Length.SetValue(12.5f);
        m_Coupling.SetValue(1, "Clutch", FALSE);
        m_Wheels.SetValue(2, "Rear", FALSE);
        m_Notes.SetFromText("a note", FALSE);
    }

    // The cross-check the editor calls with the typed text. It records the text, reports through
    // pStored whether it stored a value, and returns whether it dealt with the edit. With the
    // default FALSE the editor stores the text itself, as the OK test sees 42 after one question.
    // When it both deals with the edit and stores, it writes 77, so a test can tell its value from
    // the typed one.
    BOOL CommitSpecEdit(CSimSpec*, const char* text, BOOL* pStored) override
    {
        m_asked.push_back(text);
        *pStored = m_bCrossStores;
        if (m_bCrossHandles && m_bCrossStores)
            m_Length.SetValue(77.0f);
        return m_bCrossHandles;
    }

    CSimSpecFloat m_Length;
    CSimSpecChoice m_Coupling;
    CSimSpecChoice m_Wheels;
    CSimSpecNotes m_Notes;
    CSimSpecEditCtrl m_LengthEdit, m_CouplingEdit, m_WheelsEdit, m_NotesEdit;
    // Every done message in arrival order; EditWith waits until it is non-empty, and each test
    // checks how many arrived.
    std::vector<DoneMessage> m_done;
    std::vector<std::string> m_asked;
    // Both start FALSE, so only the cross-check test makes the host take over an edit.
    BOOL m_bCrossHandles = FALSE;
    BOOL m_bCrossStores = FALSE;

protected:
    // Returns 0 after recording and does not refresh the editor, which is why the OK test still
    // finds its text stale.
    afx_msg LRESULT OnSpecEditDone(WPARAM wParam, LPARAM lParam)
    {
        m_done.push_back({reinterpret_cast<CWnd*>(wParam), lParam});
        return 0;
    }
    // Handles the preset command that the strip passes on: it stores 3 and closes the open strip,
    // and the preset test then sees that close reported as accepted.
    afx_msg void OnPresetShort()
    {
        m_Length.SetValue(3.0f);
        // The check lets the command also run when no strip is open.
        if (CSimSpecEditDlg::IsDialogOpen())
            CSimSpecEditDlg::CloseOpenDialog();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEditorHost, CDialog)
    ON_MESSAGE(WM_SPECEDIT_DONE, OnSpecEditDone)
    ON_COMMAND(ID_TEST_PRESET_SHORT, OnPresetShort)
END_MESSAGE_MAP()

class SpecEditTest : public ::testing::Test {
protected:
    // The order matters: sounds are silenced first, then the frame becomes the application's main
    // window, whose status bar Status() reads, and only then is the dialog created under it and
    // the editors attached to its labels.
    void SetUp() override
    {
        m_oldPlayer = CPopUpStatic::SetSoundPlayer(Silence);
        m_frame = new CMainFrame;
        // A fatal failure in SetUp makes gtest skip the test body; TearDown still runs.
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME_MENU, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        // Saved so TearDown can put the previous main window back.
        m_oldMain = AfxGetApp()->m_pMainWnd;
        AfxGetApp()->m_pMainWnd = m_frame;
        m_frame->ShowWindow(SW_SHOWNORMAL);
        ASSERT_TRUE(m_host.Create(IDD_LABEL_TEST, m_frame));
        // The length is a decimal value that can be typed into and has the test preset menu.
        Attach(m_host.m_LengthEdit, IDC_LABEL_FIRST, SPEC_VALUE_DECIMAL, &m_host.m_Length, SPEC_ACCESS_EDIT,
               IDR_TEST_PRESETS);
        // The coupling can only be chosen: its strip's box is read-only and typed text is not
        // stored.
        Attach(m_host.m_CouplingEdit, IDC_LABEL_SECOND, SPEC_VALUE_TEXT, &m_host.m_Coupling, SPEC_ACCESS_CHOICE,
               IDR_TEST_PRESETS);
        // Display only and without presets; its text colour differs from an editable value's.
        Attach(m_host.m_WheelsEdit, IDC_LABEL_THIRD, SPEC_VALUE_TEXT, &m_host.m_Wheels, SPEC_ACCESS_DISPLAY, 0);
        // A notes value opens the multi-line strip.
        Attach(m_host.m_NotesEdit, IDC_LABEL_NOTES, SPEC_VALUE_TEXT, &m_host.m_Notes, SPEC_ACCESS_EDIT, 0);
        // No editor starts with the focus, so a first click on one only focuses it; the pump lets
        // the queued focus and activation messages run before the test body.
        m_host.SetActiveWindow();
        FocusElsewhere();
        harness::PumpUntilIdle();
    }

    // The dialog goes before the frame, and the old main window is restored before the frame is
    // destroyed. The final check fails any test that left a strip open.
    void TearDown() override
    {
        m_host.DestroyWindow();
        AfxGetApp()->m_pMainWnd = m_oldMain;
        // The frame is destroyed only if its window still exists.
        if (::IsWindow(m_frame->m_hWnd))
            m_frame->DestroyWindow();
        harness::PumpUntilIdle();
        CPopUpStatic::SetSoundPlayer(m_oldPlayer);
        EXPECT_FALSE(CSimSpecEditDlg::IsDialogOpen());
    }

    // An ASSERT in this helper returns from the helper only, so after a failure here SetUp goes on
    // to the next editor.
    void Attach(CSimSpecEditCtrl& editor, int id, int kind, CSimSpec* pSpec, int level, int menuId)
    {
        ASSERT_TRUE(editor.SubclassDlgItem(id, &m_host));
        // A menu id of 0 binds no preset menu, which leaves the strip's menu button grey.
        editor.Bind(kind, pSpec, level, menuId);
        // true shows the value with its unit; false shows the bare value, as the binding test
        // checks.
        editor.ShowSpecText(true);
    }

    // The focus on a plain edit box of the dialog, away from every editor.
    void FocusElsewhere() { ::SetFocus(::GetDlgItem(m_host.m_hWnd, IDC_LABEL_OTHER)); }

    // Pane 0 holds the text that changes as a value gains or loses the focus, and the prompt while
    // a strip is open.
    std::string Status() { return static_cast<LPCSTR>(m_frame->StatusBar().GetPaneText(0)); }

    // Opens the editor's strip with a click on the focused value; the action runs on the open strip.
    void EditWith(CSimSpecEditCtrl& editor, std::function<void(HWND)> action)
    {
        // The value must have the focus first, because a click on an unfocused value only focuses
        // it.
        editor.SetFocus();
        // The action is registered before the click is posted, so it is in place when the strip
        // opens and runs while the strip is modal.
        harness::WhenModal(std::move(action));
        // Posted, not sent, so the click is handled inside the pump below like a real one.
        editor.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        // Every way of closing the strip ends with a done message; if none comes, the helper fails
        // and returns.
        ASSERT_TRUE(harness::PumpUntil([&] { return !m_host.m_done.empty(); }));
        // Lets the messages queued behind the done message finish before the test checks the
        // values.
        harness::PumpUntilIdle();
    }

    // The text is set directly rather than typed, so no key messages reach the box before the
    // click.
    static void TypeAndClick(HWND strip, int editId, const char* text, int buttonId)
    {
        ::SetDlgItemText(strip, editId, text);
        harness::ClickButton(strip, buttonId);
    }

    // Declared first, so it is built before the host and destroyed after it.
    ColorSchemeScope m_scheme;
    CPopUpStatic::SoundPlayer m_oldPlayer = nullptr;
    CMainFrame* m_frame = nullptr;
    CWnd* m_oldMain = nullptr;
    // A member, so the dialog object outlives its window, which TearDown destroys.
    CEditorHost m_host;
};

}  // namespace

// After binding, the value reads as the spec's own formatting with its unit and is not stale.
TEST_F(SpecEditTest, BindingShowsTheValueWithItsUnitInTheColoursOfItsAccessLevel)
{
    CString shown, expected;
    m_host.m_LengthEdit.GetText(shown);
    m_host.m_Length.FormatValueWithUnits(expected);
    EXPECT_STREQ(static_cast<LPCSTR>(shown), static_cast<LPCSTR>(expected));
    EXPECT_FALSE(m_host.m_LengthEdit.IsTextStale());
    EXPECT_EQ(m_host.m_LengthEdit.GetTextColor(), CAppColors::GetColor(5)) << "editable";
    EXPECT_EQ(m_host.m_WheelsEdit.GetTextColor(), CAppColors::GetColor(4)) << "display only";

    // Changing the spec behind the editor's back marks its text stale until RefreshText writes it
    // again.
    m_host.m_Length.SetValue(20.0f);
    EXPECT_TRUE(m_host.m_LengthEdit.IsTextStale());
    m_host.m_LengthEdit.RefreshText(true);
    EXPECT_FALSE(m_host.m_LengthEdit.IsTextStale());
    // Without the unit, the window text and the edit text both equal the spec's bare formatting.
    m_host.m_LengthEdit.ShowSpecText(false);
    CString withoutUnit;
    m_host.m_Length.FormatValue(withoutUnit);
    EXPECT_EQ(WindowText(m_host.m_LengthEdit.m_hWnd), static_cast<LPCSTR>(withoutUnit));
    CString edit;
    m_host.m_LengthEdit.GetEditText(edit);
    EXPECT_STREQ(static_cast<LPCSTR>(edit), static_cast<LPCSTR>(withoutUnit));
}

TEST_F(SpecEditTest, AnUnboundEditorIgnoresRefreshes)
{
    // Never subclassed or bound: refreshing and showing must do nothing and leave the text empty.
    CSimSpecEditCtrl unbound;
    EXPECT_FALSE(unbound.IsTextStale());
    unbound.RefreshText(true);
    unbound.ShowSpecText(true);
    CString text;
    unbound.GetText(text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(SpecEditTest, TheFocusedValueAsksForAnEditInTheStatusBarAndLeavingItSaysReady)
{
    // Focus alone changes the status text; leaving the value puts back "Ready".
    m_host.m_LengthEdit.SetFocus();
    EXPECT_EQ(Status(), "Press Enter or Left Click to edit this parameter");
    FocusElsewhere();
    EXPECT_EQ(Status(), "Ready");
}

TEST_F(SpecEditTest, AClickOnAValueWithoutTheFocusOnlyFocusesIt)
{
    // Sent synchronously while the focus is elsewhere, which is the case EditWith avoids by
    // focusing first.
    m_host.m_LengthEdit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    harness::PumpUntilIdle();
    EXPECT_TRUE(m_host.m_LengthEdit.HasFocus());
    EXPECT_FALSE(CSimSpecEditDlg::IsDialogOpen());
    EXPECT_TRUE(m_host.m_done.empty());
}

TEST_F(SpecEditTest, OkStoresTheTypedValueAfterTheCrossCheckAndTellsTheParent)
{
    CString prompt;
    // Read before the edit because the strip puts this prompt in the status bar while it is open.
    m_host.m_Length.GetPrompt(prompt);
    EditWith(m_host.m_LengthEdit, [&](HWND strip) {
        EXPECT_EQ(WindowText(::GetDlgItem(strip, IDC_SPECEDIT_TEXT)), "12.5") << "the value without its unit";
        EXPECT_EQ(Status(), static_cast<LPCSTR>(prompt));
        EXPECT_TRUE(m_host.m_LengthEdit.IsEditing());
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(strip, IDC_SPECEDIT_MENU))) << "a value with presets";
        EXPECT_FALSE(::GetWindowLongPtr(::GetDlgItem(strip, IDC_SPECEDIT_TEXT), GWL_STYLE) & ES_READONLY);
        RECT stripRect, valueRect;
        ::GetWindowRect(strip, &stripRect);
        m_host.m_LengthEdit.GetWindowRect(&valueRect);
        // The strip is placed 8 pixels left of the value, and its top-left pixel is black.
        EXPECT_EQ(stripRect.left, valueRect.left - 8);
        EXPECT_EQ(harness::WindowPixel(strip, 0, 0), RGB(0, 0, 0)) << "a black bar";
        // The spaces around 42 are trimmed before the cross-check is asked, and the number is
        // stored because the host declines to deal with it.
        TypeAndClick(strip, IDC_SPECEDIT_TEXT, "  42 ", IDC_SPECEDIT_OK);
    });
    ASSERT_EQ(m_host.m_done.size(), 1u);
    EXPECT_EQ(m_host.m_done[0].editor, &m_host.m_LengthEdit);
    EXPECT_EQ(m_host.m_done[0].accepted, 1);
    EXPECT_FLOAT_EQ(m_host.m_Length.GetValue(), 42.0f);
    ASSERT_EQ(m_host.m_asked.size(), 1u);
    EXPECT_EQ(m_host.m_asked[0], "42") << "the trimmed text";
    EXPECT_FALSE(m_host.m_LengthEdit.IsEditing());
    EXPECT_TRUE(m_host.m_LengthEdit.IsTextStale()) << "the parent refreshes the value on WM_SPECEDIT_DONE";
}

TEST_F(SpecEditTest, EnterOnTheFocusedValueOpensTheStripAndEnterInItActsAsOk)
{
    m_host.m_LengthEdit.SetFocus();
    // Inside the strip the box gets the new text and the focus, and the Enter posted to it must
    // act as OK.
    harness::WhenModal([](HWND strip) {
        HWND edit = ::GetDlgItem(strip, IDC_SPECEDIT_TEXT);
        ::SetWindowText(edit, "64");
        ::SetFocus(edit);
        ::PostMessage(edit, WM_KEYDOWN, VK_RETURN, 1);
    });
    // Enter on a focused value opens the strip just as a click does.
    m_host.m_LengthEdit.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    ASSERT_TRUE(harness::PumpUntil([&] { return !m_host.m_done.empty(); }));
    EXPECT_EQ(m_host.m_done[0].accepted, 1);
    EXPECT_FLOAT_EQ(m_host.m_Length.GetValue(), 64.0f);
}

TEST_F(SpecEditTest, ANumberOutsideItsLimitsBeepsAndKeepsTheStripOpenUntilCancelled)
{
    EditWith(m_host.m_LengthEdit, [&](HWND strip) {
        // 5000 is refused before any cross-check, as the empty list of questions at the end shows.
        TypeAndClick(strip, IDC_SPECEDIT_TEXT, "5000", IDC_SPECEDIT_OK);
        harness::PumpUntilIdle();
        // The strip stays open with the rejected text in its box and the focus back there; the
        // test leaves through Cancel, reported as 0, with the value still 12.5.
        EXPECT_TRUE(::IsWindow(strip));
        EXPECT_EQ(WindowText(::GetDlgItem(strip, IDC_SPECEDIT_TEXT)), "5000") << "kept for correction";
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(strip, IDC_SPECEDIT_TEXT));
        harness::ClickButton(strip, IDCANCEL);
    });
    ASSERT_EQ(m_host.m_done.size(), 1u);
    EXPECT_EQ(m_host.m_done[0].accepted, 0);
    EXPECT_FLOAT_EQ(m_host.m_Length.GetValue(), 12.5f);
    EXPECT_TRUE(m_host.m_asked.empty());
}

TEST_F(SpecEditTest, ACrossCheckThatDealsWithTheEditClosesTheStripAsItsAnswerSays)
{
    struct CrossCase {
        const char* name;
        BOOL stores;
        LPARAM accepted;
        float valueAfter;
    };
    // With the host dealing with the edit, its stored flag decides the outcome: not stored means
    // the typed 42 is dropped and the edit is reported as cancelled; stored means the host's 77
    // stands and the edit is accepted.
    const CrossCase cases[] = {
        {"the user declined", FALSE, 0, 12.5f},
        {"the user agreed and the cross-check stored its own value", TRUE, 1, 77.0f},
    };
    for (const CrossCase& c : cases) {
        // Reset on each round, since the done list and the value carry over from the case before.
        m_host.m_done.clear();
        m_host.m_Length.SetValue(12.5f);
        m_host.m_bCrossHandles = TRUE;
        m_host.m_bCrossStores = c.stores;
        EditWith(m_host.m_LengthEdit,
                 [](HWND strip) { TypeAndClick(strip, IDC_SPECEDIT_TEXT, "42", IDC_SPECEDIT_OK); });
        ASSERT_EQ(m_host.m_done.size(), 1u) << c.name;
        EXPECT_EQ(m_host.m_done[0].accepted, c.accepted) << c.name;
        EXPECT_FLOAT_EQ(m_host.m_Length.GetValue(), c.valueAfter) << c.name;
    }
}

TEST_F(SpecEditTest, AChoiceOnlyValueCannotBeTypedIntoAndOkChangesNothing)
{
    // The box is read-only, yet its text can still be set by message; OK must ignore that text,
    // report the edit as accepted and ask no cross-check.
    EditWith(m_host.m_CouplingEdit, [](HWND strip) {
        HWND edit = ::GetDlgItem(strip, IDC_SPECEDIT_TEXT);
        EXPECT_TRUE(::GetWindowLongPtr(edit, GWL_STYLE) & ES_READONLY);
        EXPECT_EQ(WindowText(edit), "Clutch");
        ::SetWindowText(edit, "Something else");
        harness::ClickButton(strip, IDC_SPECEDIT_OK);
    });
    ASSERT_EQ(m_host.m_done.size(), 1u);
    EXPECT_EQ(m_host.m_done[0].accepted, 1);
    EXPECT_STREQ(m_host.m_Coupling.GetText(), "Clutch");
    EXPECT_TRUE(m_host.m_asked.empty());
}

TEST_F(SpecEditTest, APresetChosenInTheStripGoesToItsOwnerWhichClosesTheStripAsAccepted)
{
    // The 99 in the box is never stored: the command goes from the strip to the host, whose
    // handler stores the preset and closes the strip.
    EditWith(m_host.m_LengthEdit, [](HWND strip) {
        ::SetDlgItemText(strip, IDC_SPECEDIT_TEXT, "99");
        // What the menu button sends its dialog when an item is chosen.
        ::PostMessage(strip, WM_COMMAND, ID_TEST_PRESET_SHORT, 0);
    });
    ASSERT_EQ(m_host.m_done.size(), 1u);
    EXPECT_EQ(m_host.m_done[0].accepted, 1);
    EXPECT_FLOAT_EQ(m_host.m_Length.GetValue(), 3.0f) << "the preset, not the text in the box";
    EXPECT_TRUE(m_host.m_asked.empty());
}

TEST_F(SpecEditTest, TheNotesStripIsMultiLineEnterBreaksTheLineAndHasNoPresetButton)
{
    EditWith(m_host.m_NotesEdit, [](HWND strip) {
        // The notes strip has neither the single-line box nor the menu button, only its own
        // multi-line box.
        EXPECT_EQ(::GetDlgItem(strip, IDC_SPECEDIT_TEXT), nullptr);
        EXPECT_EQ(::GetDlgItem(strip, IDC_SPECEDIT_MENU), nullptr);
        HWND edit = ::GetDlgItem(strip, IDC_SPECEDIT_NOTES);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(::GetWindowLongPtr(edit, GWL_STYLE) & ES_MULTILINE);
        ::SetFocus(edit);
        ::SendMessage(edit, EM_SETSEL, 0, -1);
        ::SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("first"));
        ::PostMessage(edit, WM_KEYDOWN, VK_RETURN, 1);
        // Selecting everything first makes "first" replace "a note"; Enter then breaks the line
        // instead of closing the strip, so the stored text is "first", CR LF, "second".
        harness::PumpUntilIdle();
        EXPECT_TRUE(::IsWindow(strip)) << "Enter stays in the notes";
        ::SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("second"));
        harness::ClickButton(strip, IDC_SPECEDIT_OK);
    });
    ASSERT_EQ(m_host.m_done.size(), 1u);
    EXPECT_EQ(m_host.m_done[0].accepted, 1);
    EXPECT_STREQ(m_host.m_Notes.GetText(), "first\r\nsecond");
}

TEST_F(SpecEditTest, AValueWithoutPresetsHasAGreyMenuButton)
{
    // Rebinding with menu id 0 drops the presets, and the menu button goes grey.
    m_host.m_LengthEdit.Bind(SPEC_VALUE_DECIMAL, &m_host.m_Length, SPEC_ACCESS_EDIT, 0);
    EditWith(m_host.m_LengthEdit, [](HWND strip) {
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(strip, IDC_SPECEDIT_MENU)));
        harness::ClickButton(strip, IDCANCEL);
    });
    EXPECT_EQ(m_host.m_done[0].accepted, 0);
}

TEST_F(SpecEditTest, ADoubleClickOpensOneStripEvenWhenItAsksTwice)
{
    // While the strip is up, a second begin request is queued and another double click is sent;
    // neither may open a second strip.
    harness::WhenModal([&](HWND strip) {
        // A second request queued behind the first, as a fast double click on a focused value makes.
        m_host.m_LengthEdit.PostMessage(WM_SPECEDIT_BEGIN, reinterpret_cast<WPARAM>(&m_host.m_LengthEdit));
        m_host.m_LengthEdit.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
        harness::PumpUntilIdle();
        EXPECT_TRUE(::IsWindow(strip));
        harness::ClickButton(strip, IDCANCEL);
    });
    // The first double click opens the strip, and the action above runs inside it.
    m_host.m_LengthEdit.PostMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(2, 2));
    ASSERT_TRUE(harness::PumpUntil([&] { return !m_host.m_done.empty(); }));
    // After Cancel, the pump gives the queued begin request time to run; a single done message
    // shows that it opened nothing.
    harness::PumpFor(100);
    EXPECT_EQ(m_host.m_done.size(), 1u);
}
