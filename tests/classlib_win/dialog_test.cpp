// Dialogs from resource templates: a modal loop driven by posted messages, data exchange both ways,
// validation that refuses bad input and keeps the dialog open.
#include "TestWindows.h"

#include "classlib_win_test_ids.h"

#include <gtest/gtest.h>

namespace {

// Dialog on the IDD_RANGE template whose data exchange ties three members to controls; initCalls
// counts the OnInitDialog calls.
class CRangeDlg : public CDialog {
public:
    explicit CRangeDlg(CWnd* pParent = nullptr) : CDialog(IDD_RANGE, pParent) {}
    // Starting values 42, "first" and checked, which the controls show when the dialog opens.
    int m_value = 42;
    CString m_name = "first";
    int m_check = 1;
    int initCalls = 0;

    BOOL OnInitDialog() override
    {
        ++initCalls;
        // The base call fills the controls from the members, which is how the test sees 42,
        // "first" and a checked box.
        return CDialog::OnInitDialog();
    }
    // Each DDV comes right after the DDX of the same field, so when saving it checks the value
    // just read. A value outside 1 to 100, or a name over 10 characters, fails the exchange at
    // that field.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_VALUE, m_value);
        DDV_MinMaxInt(pDX, m_value, 1, 100);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDV_MaxChars(pDX, m_name, 10);
        DDX_Check(pDX, IDC_CHECK, m_check);
    }
};

// Reads at most 255 characters of a control's text; a missing or empty control gives "".
std::string ItemText(HWND hDlg, int nID)
{
    char text[256] = {};
    ::GetDlgItemText(hDlg, nID, text, sizeof text);
    return text;
}

// The text of a message box.
std::string MessageText(HWND hBox)
{
    // The text is in the child with id 0xFFFF; a box without that child gives an empty string.
    HWND hStatic = harness::FindChild(hBox, 0xFFFF);
    return hStatic ? ItemText(hBox, 0xFFFF) : std::string();
}

TEST(Dialog, ModalDialogShowsTheMembersAndReturnsTheEditedValues)
{
    CRangeDlg dlg;
    std::string shownValue, shownName;
    // 99 is none of the BST values, so a leftover 99 would show that the action never ran.
    UINT shownCheck = 99;
    // The action runs once a modal window titled "Range" appears, inside DoModal's own loop.
    harness::WhenModal([&](HWND hDlg) {
        shownValue = ItemText(hDlg, IDC_VALUE);
        shownName = ItemText(hDlg, IDC_NAME);
        shownCheck = ::IsDlgButtonChecked(hDlg, IDC_CHECK);
        ::SetDlgItemText(hDlg, IDC_VALUE, " 77 ");
        ::SetDlgItemText(hDlg, IDC_NAME, "second");
        ::CheckDlgButton(hDlg, IDC_CHECK, BST_UNCHECKED);
        // OK saves the controls back into the members. The spaces around " 77 " are accepted, as
        // m_value 77 shows.
        harness::ClickButton(hDlg, IDOK);
    }, "Range");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.initCalls, 1);
    EXPECT_EQ(shownValue, "42");
    EXPECT_EQ(shownName, "first");
    EXPECT_EQ(shownCheck, (UINT)BST_CHECKED);
    EXPECT_EQ(dlg.m_value, 77);
    EXPECT_EQ(std::string(dlg.m_name), "second");
    EXPECT_EQ(dlg.m_check, 0);
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL) << "the dialog window is gone after DoModal";
    EXPECT_TRUE(harness::ModalActionsDone());
}

TEST(Dialog, CancelLeavesTheMembersAlone)
{
    CRangeDlg dlg;
    harness::WhenModal([](HWND hDlg) {
        ::SetDlgItemText(hDlg, IDC_VALUE, "9");
        harness::ClickButton(hDlg, IDCANCEL);
    }, "Range");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_value, 42);
}

// A dialog that moves itself to a place of its own while it initialises, when given one.
class CPlacedDlg : public CRangeDlg {
public:
    CPlacedDlg(CWnd* pParent, CPoint place) : CRangeDlg(pParent), m_place(place) {}
    BOOL OnInitDialog() override
    {
        BOOL bResult = CRangeDlg::OnInitDialog();
        // (0, 0) means no place of its own, which leaves the default position.
        if (m_place != CPoint(0, 0))
            SetWindowPos(NULL, m_place.x, m_place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return bResult;
    }
    CPoint m_place;
};

TEST(Dialog, OpensCentredOverItsOwnerUnlessItPlacedItself)
{
    const CPoint places[] = {CPoint(0, 0), CPoint(37, 41)};
    for (CPoint place : places) {
        // A new owner on each pass, so each dialog is measured against its own owner.
        OwnerWindowScope owner;
        CPlacedDlg dlg(&owner.wnd, place);
        CRect shown;
        harness::WhenModal([&](HWND hDlg) {
            ::GetWindowRect(hDlg, &shown);
            harness::ClickButton(hDlg, IDCANCEL);
        }, "Range");
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        if (place == CPoint(0, 0)) {
            const CPoint center = WindowCenter(owner.wnd.m_hWnd);
            // One pixel of slack allows for rounding when sizes are halved.
            EXPECT_NEAR(center.x, shown.CenterPoint().x, 1) << "left " << shown.left;
            EXPECT_NEAR(center.y, shown.CenterPoint().y, 1) << "top " << shown.top;
        } else {
            EXPECT_EQ(place, shown.TopLeft());
        }
    }
}

// One bad input: the texts for the two fields, a piece the error message must contain, and the
// control that must hold the focus after the message.
struct BadInput {
    const char* value;
    const char* name;
    const char* expectedMessagePart;
    int focusId;
};

class DialogRejects : public ::testing::TestWithParam<BadInput> {};

TEST_P(DialogRejects, ABadValueKeepsTheDialogOpenWithTheFocusOnTheField)
{
    const BadInput& bad = GetParam();
    CRangeDlg dlg;
    std::string message;
    HWND focusAfter = NULL;
    HWND hValueEdit = NULL;
    // Three actions are queued and used in order: the dialog with the bad input, the error box,
    // then the same dialog again after the box closes, this time given valid values.
    harness::WhenModal([&](HWND hDlg) {
        ::SetDlgItemText(hDlg, IDC_VALUE, bad.value);
        ::SetDlgItemText(hDlg, IDC_NAME, bad.name);
        harness::ClickButton(hDlg, IDOK);
    }, "Range");
    harness::WhenModal([&](HWND hBox) {
        message = MessageText(hBox);
        harness::ClickButton(hBox, IDOK);
    }, "ClassLibWinTests");
    harness::WhenModal([&](HWND hDlg) {
        // Read before new text is typed, so this is the focus that the failed exchange left.
        focusAfter = ::GetFocus();
        hValueEdit = ::GetDlgItem(hDlg, bad.focusId);
        ::SetDlgItemText(hDlg, IDC_VALUE, "5");
        ::SetDlgItemText(hDlg, IDC_NAME, "ok");
        harness::ClickButton(hDlg, IDOK);
    }, "Range");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(message.find(bad.expectedMessagePart), std::string::npos) << "message was: " << message;
    EXPECT_EQ(focusAfter, hValueEdit);
    EXPECT_EQ(dlg.m_value, 5);
    EXPECT_TRUE(harness::ModalActionsDone());
}

// 500 and 0 fail the range check. "12abc", the empty text and the 11-digit number fail as
// integers. "eleven chars" has 12 characters, over the limit of 10, and puts the focus on the name
// field.
INSTANTIATE_TEST_SUITE_P(Values, DialogRejects,
                         ::testing::Values(BadInput{"500", "x", "between 1 and 100", IDC_VALUE},
                                           BadInput{"0", "x", "between 1 and 100", IDC_VALUE},
                                           BadInput{"12abc", "x", "integer", IDC_VALUE},
                                           BadInput{"", "x", "integer", IDC_VALUE},
                                           BadInput{"99999999999", "x", "integer", IDC_VALUE},
                                           BadInput{"50", "eleven chars", "no more than 10", IDC_NAME}));

TEST(Dialog, ModelessDialogExchangesDataOnRequest)
{
    CRangeDlg dlg;
    dlg.m_value = 3;
    // The controls already show m_value after Create, so the modeless dialog fills them when it is
    // created.
    ASSERT_TRUE(dlg.Create(IDD_RANGE, nullptr));
    EXPECT_EQ(ItemText(dlg.m_hWnd, IDC_VALUE), "3");
    dlg.SetDlgItemText(IDC_VALUE, "8");
    // TRUE reads the controls into the members; FALSE writes the members into the controls.
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_value, 8);
    dlg.m_value = 11;
    EXPECT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(ItemText(dlg.m_hWnd, IDC_VALUE), "11");
    dlg.DestroyWindow();
}

TEST(Dialog, FloatingPointFieldsRoundTripAndRefuseJunk)
{
    // A local dialog on the same template that exchanges only the value field, as a double.
    struct CFloatDlg : CDialog {
        CFloatDlg() : CDialog(IDD_RANGE) {}
        double m_value = 0.1;
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_VALUE, m_value); }
    } dlg;
    ASSERT_TRUE(dlg.Create(IDD_RANGE, nullptr));
    EXPECT_EQ(ItemText(dlg.m_hWnd, IDC_VALUE), "0.1");
    dlg.SetDlgItemText(IDC_VALUE, "2.5e3");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(dlg.m_value, 2500.0);
    // Queued before the failing exchange, because the refusal shows an error box even for a
    // modeless dialog; this action dismisses it.
    harness::WhenModal([](HWND hBox) { harness::ClickButton(hBox, IDOK); }, "ClassLibWinTests");
    dlg.SetDlgItemText(IDC_VALUE, "1.5.2");
    // "1.5.2" has two decimal points, so it is refused and UpdateData returns FALSE.
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(dlg.m_value, 2500.0) << "a refused text does not change the member";
    EXPECT_TRUE(harness::ModalActionsDone());
    dlg.DestroyWindow();
}

}  // namespace
