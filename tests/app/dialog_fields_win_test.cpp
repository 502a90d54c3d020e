// The dialog field functions on a real dialog, and the whole field protocol: a rejected text brings
// the focus back to its field.
#include "DialogFields_win.h"
#include "FieldTestIds.h"
#include "NumericEditCtrl_win.h"
#include "SimSpec.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads the item's text through a CString and returns it as a std::string, so results compare with
// plain string literals.
std::string ItemText(const CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return static_cast<LPCSTR>(text);
}

// A length field of 1 to 100 ft, bound to a parameter the way the editing dialogs bind theirs.
class CLengthDlg : public CDialog {
public:
    // The parameter accepts 1 to 100 in UNIT_FT; the last two arguments pair UNIT_M with 0.3048,
    // the number of metres in a foot.
    CLengthDlg() : CDialog(IDD_FIELD_TEST), m_Length("Test Length", UNIT_FT, 1.0f, 100.0f, UNIT_M, 0.3048f) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The field is subclassed before its text is set. The text argument is null, so a
        // parameter without a value leaves the field empty.
        m_LengthEdit.SubclassDlgItem(IDC_FIELD_FIRST, this);
        SetItemTextFromSpec(this, IDC_FIELD_FIRST, m_Length, nullptr);
        return TRUE;
    }

    CSimSpecFloat m_Length;
    CNumericEditCtrl m_LengthEdit;

protected:
    // A trimmed empty text is ignored, and a text SetFromText rejects posts WM_FIELD_INVALID
    // instead of refocusing here. The posted message is handled only after the current focus
    // change has been processed, and BeepAndFocus then takes the focus back.
    afx_msg void OnKillFocusLength()
    {
        CString text;
        if (GetTrimmedItemText(this, IDC_FIELD_FIRST, text) && !m_Length.SetFromText(text, FALSE))
            PostMessage(WM_FIELD_INVALID, IDC_FIELD_FIRST);
    }
    afx_msg LRESULT OnFieldInvalid(WPARAM id, LPARAM)
    {
        BeepAndFocus(this, static_cast<int>(id));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLengthDlg, CDialog)
    ON_EN_KILLFOCUS(IDC_FIELD_FIRST, OnKillFocusLength)
    ON_MESSAGE(WM_FIELD_INVALID, OnFieldInvalid)
END_MESSAGE_MAP()

class DialogFields : public ::testing::Test {
protected:
    // Creates the test dialog modeless and without a parent; TearDown destroys it after each test.
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(IDD_FIELD_TEST, nullptr)); }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CDialog m_dialog;
};

TEST_F(DialogFields, TrimmedTextDropsBlanksAtBothEndsAndTellsWhetherAnythingIsLeft)
{
    struct TrimCase {
        const char* shown;
        const char* trimmed;
        bool notEmpty;
    };
    const TrimCase cases[] = {
        {"12.5", "12.5", true},
        {"  12.5 \t", "12.5", true},
        {" 1 2 ", "1 2", true},
        {"   ", "", false},
        {"", "", false},
    };
    // Spaces and tabs are trimmed only at the ends, and the output string is overwritten even when
    // nothing is left; the return value tells whether text remains.
    for (const TrimCase& c : cases) {
        m_dialog.SetDlgItemText(IDC_FIELD_SECOND, c.shown);
        CString text("left from before");
        EXPECT_EQ(GetTrimmedItemText(&m_dialog, IDC_FIELD_SECOND, text), c.notEmpty) << '"' << c.shown << '"';
        EXPECT_STREQ(static_cast<LPCSTR>(text), c.trimmed) << '"' << c.shown << '"';
    }
}

TEST_F(DialogFields, AFieldShowsItsValidParameterOrTheGivenTextOrNothing)
{
    CSimSpecFloat length("Test Length", UNIT_FT, 1.0f, 100.0f, UNIT_M, 0.3048f);
    length.SetValue(12.5f);
    m_dialog.SetDlgItemText(IDC_FIELD_FIRST, "old");
    // A valid value is shown on its own, and the fallback text "***" is ignored.
    SetItemTextFromSpec(&m_dialog, IDC_FIELD_FIRST, length, "***");
    EXPECT_EQ(ItemText(m_dialog, IDC_FIELD_FIRST), "12.5") << "the value without its unit";

    // Once the parameter has no value, the given text is shown in its place, and a null text
    // empties the field.
    length.Invalidate();
    SetItemTextFromSpec(&m_dialog, IDC_FIELD_FIRST, length, "***");
    EXPECT_EQ(ItemText(m_dialog, IDC_FIELD_FIRST), "***");
    SetItemTextFromSpec(&m_dialog, IDC_FIELD_FIRST, length, nullptr);
    EXPECT_EQ(ItemText(m_dialog, IDC_FIELD_FIRST), "") << "no text given: an empty field, not \"***\"";
}

TEST_F(DialogFields, SelectAllSelectsTheWholeText)
{
    m_dialog.SetDlgItemText(IDC_FIELD_SECOND, "123.45");
    HWND item = ::GetDlgItem(m_dialog.m_hWnd, IDC_FIELD_SECOND);
    ::SendMessage(item, EM_SETSEL, 2, 2);
    // The caret was placed at position 2, so an end of 6 shows the selection was widened over the
    // whole "123.45".
    SelectAllEditText(&m_dialog, IDC_FIELD_SECOND);
    DWORD start = 0, end = 0;
    ::SendMessage(item, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 6u);
}

TEST_F(DialogFields, BeepAndFocusMovesTheFocusToTheField)
{
    ::SetFocus(::GetDlgItem(m_dialog.m_hWnd, IDC_FIELD_FIRST));
    // The focus starts on the first field, so finding it on the second shows BeepAndFocus moved
    // it.
    BeepAndFocus(&m_dialog, IDC_FIELD_SECOND);
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(m_dialog.m_hWnd, IDC_FIELD_SECOND));
}

TEST(FieldProtocol, ARejectedTextTakesTheFocusBackAndAnAcceptedOneIsStored)
{
    CLengthDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIELD_TEST, nullptr));
    HWND length = ::GetDlgItem(dialog.m_hWnd, IDC_FIELD_FIRST);
    HWND other = ::GetDlgItem(dialog.m_hWnd, IDC_FIELD_SECOND);
    EXPECT_EQ(ItemText(dialog, IDC_FIELD_FIRST), "") << "a parameter without a value shows nothing";

    // "-" passes the keyboard filter but is no length of 1 to 100 ft.
    ::SetFocus(length);
    ::SendMessage(length, WM_CHAR, '-', 1);
    ::SetFocus(other);
    // Pumping lets the kill-focus handler run and then the posted WM_FIELD_INVALID, which takes
    // the focus back to the length field.
    harness::PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), length);
    // "-" was rejected, so the parameter still has no value.
    EXPECT_FALSE(dialog.m_Length.IsValid());

    ::SetWindowText(length, " 42 ");
    ::SetFocus(other);
    // " 42 " is trimmed to "42", which lies within 1 to 100, so it is accepted and the focus stays
    // on the other field.
    harness::PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), other);
    EXPECT_TRUE(dialog.m_Length.IsValid());
    EXPECT_FLOAT_EQ(dialog.m_Length.GetValue(), 42.0f);

    // An emptied field is left alone: no complaint, the parameter keeps its value.
    ::SetFocus(length);
    ::SetWindowText(length, "  ");
    ::SetFocus(other);
    // The blank text trims to nothing, so the kill-focus handler neither posts a complaint nor
    // changes the value.
    harness::PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), other);
    EXPECT_FLOAT_EQ(dialog.m_Length.GetValue(), 42.0f);
    dialog.DestroyWindow();
}

}  // namespace
