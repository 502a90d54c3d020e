// The anti-roll bar dialog opened modally on a suspension and driven as a user would: the bar's dimensions
// and rate shown, the rate following what is typed, the prompts, rejected values, Enter in a field, OK and
// Cancel, and the other axle's bar left alone.
#include "AntiRollBarDialogIds.h"
#include "DialogDriving.h"
#include "RollbarSetupDlg_win.h"
#include "Suspension.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

using dialogs_test::Click;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// A solid bar of 0.7 in on 3 in arms, 48 in long: 654.717 lb/in.
CSuspension SuspensionWithBar(int axle)
{
    // Only the bar of the given axle is filled in. The other axle's bar stays as CSuspension built
    // it, so the tests can check that it is left alone.
    CSuspension suspension;
    CRollbar& bar = suspension.m_Rollbar[axle];
    bar.m_BarLength = 48.0f;
    bar.m_InnerDiameter = 0.0f;
    bar.m_OuterDiameter = 0.7f;
    bar.m_ArmLength = 3.0f;
    bar.m_Rate = 1.0f;  // stale: the dialog shows the rate of the dimensions
    return suspension;
}

// Fields are read back as text and parsed, so the comparisons do not depend on how many decimals
// the dialog prints.
float Number(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }

// Exact comparison is used because an untouched bar must come back unchanged, not merely close.
void ExpectBarsEqual(const CRollbar& expected, const CRollbar& actual, const char* what)
{
    EXPECT_EQ(expected.m_BarLength, actual.m_BarLength) << what;
    EXPECT_EQ(expected.m_InnerDiameter, actual.m_InnerDiameter) << what;
    EXPECT_EQ(expected.m_OuterDiameter, actual.m_OuterDiameter) << what;
    EXPECT_EQ(expected.m_ArmLength, actual.m_ArmLength) << what;
    EXPECT_EQ(expected.m_Rate, actual.m_Rate) << what;
}

}  // namespace

TEST(RollbarSetup, ShowsTheBarAndItsRateAndWritesThemBackOnOk)
{
    CSuspension suspension = SuspensionWithBar(FRONT);
    const CRollbar rear = suspension.m_Rollbar[REAR];
    std::string caption, length, inner, outer, arm, rate;
    // The callback is registered before DoModal and runs while the dialog is modal. It must end by
    // closing the dialog, or DoModal would not return.
    harness::WhenModal([&](HWND dlg) {
        char text[64] = "";
        ::GetWindowTextA(dlg, text, sizeof text);
        caption = text;
        length = ItemText(dlg, IDC_ROLLBAR_LENGTH);
        inner = ItemText(dlg, IDC_ROLLBAR_INNER_DIAMETER);
        outer = ItemText(dlg, IDC_ROLLBAR_OUTER_DIAMETER);
        arm = ItemText(dlg, IDC_ROLLBAR_ARM_LENGTH);
        rate = ItemText(dlg, IDC_ROLLBAR_RATE);
        harness::SaveScreenshot(dlg, "rollbar_setup");
        ::SetFocus(::GetDlgItem(dlg, IDOK));
        Click(dlg, IDOK);
    });
    CRollbarSetupDlg dialog(&suspension, FRONT);
    EXPECT_EQ(IDOK, dialog.DoModal());
    // Confirms that the callback ran to its end, rather than the dialog closing some other way.
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("Anti-Rollbar Setup", caption);
    EXPECT_FLOAT_EQ(48.0f, Number(length));
    EXPECT_FLOAT_EQ(0.0f, Number(inner));
    EXPECT_FLOAT_EQ(0.7f, Number(outer));
    EXPECT_FLOAT_EQ(3.0f, Number(arm));
    EXPECT_EQ("RATE:  654.717", rate);
    // The stale stored rate of 1 is replaced by the rate of the dimensions.
    EXPECT_NEAR(654.717f, suspension.m_Rollbar[FRONT].m_Rate, 1e-3f) << "the computed rate is stored";
    EXPECT_FLOAT_EQ(0.7f, suspension.m_Rollbar[FRONT].m_OuterDiameter);
    ExpectBarsEqual(rear, suspension.m_Rollbar[REAR], "the rear bar is not touched");
}

TEST(RollbarSetup, TheRateFollowsEachFieldAsItIsLeft)
{
    struct Step {
        int id;
        const char* typed;
        const char* rate;
    };
    // Each step builds on the one before it. Outer 1 gives 654.717 / 0.7⁴ = 2726.852. A 0.5 bore
    // multiplies that by 1 − 0.5⁴ = 0.9375, giving 2556.424. Halving the length to 24 doubles it
    // to 5112.847. An arm of 0 gives 0.
    const Step steps[] = {
        {IDC_ROLLBAR_OUTER_DIAMETER, "1", "RATE:  2726.852"},
        {IDC_ROLLBAR_INNER_DIAMETER, "0.5", "RATE:  2556.424"},
        {IDC_ROLLBAR_LENGTH, "24", "RATE:  5112.847"},
        {IDC_ROLLBAR_ARM_LENGTH, "0", "RATE:  0.000"},
        {IDC_ROLLBAR_ARM_LENGTH, "   ", "RATE:  0.000"},  // nothing typed: the field keeps its value
    };
    CSuspension suspension = SuspensionWithBar(REAR);
    const CRollbar front = suspension.m_Rollbar[FRONT];
    std::vector<std::string> shown;
    harness::WhenModal([&](HWND dlg) {
        for (const Step& step : steps) {
            TypeInto(dlg, step.id, step.typed);
            // Moving the focus out of the field is what makes the dialog read it and update the
            // rate label.
            LeaveField(dlg, IDOK);
            shown.push_back(ItemText(dlg, IDC_ROLLBAR_RATE));
        }
        Click(dlg, IDOK);
    });
    CRollbarSetupDlg dialog(&suspension, REAR);
    EXPECT_EQ(IDOK, dialog.DoModal());
    // The assertion stops the test before the loop below could index past what was shown.
    ASSERT_EQ(std::size(steps), shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(steps[i].rate, shown[i]) << steps[i].typed;
    const CRollbar& bar = suspension.m_Rollbar[REAR];
    EXPECT_FLOAT_EQ(24.0f, bar.m_BarLength);
    EXPECT_FLOAT_EQ(0.5f, bar.m_InnerDiameter);
    EXPECT_FLOAT_EQ(1.0f, bar.m_OuterDiameter);
    EXPECT_FLOAT_EQ(0.0f, bar.m_ArmLength);
    EXPECT_EQ(0.0f, bar.m_Rate) << "an arm of 0 stores rate 0";
    ExpectBarsEqual(front, suspension.m_Rollbar[FRONT], "the front bar is not touched");
}

TEST(RollbarSetup, AFieldShowsItsPromptWhileItHasTheFocus)
{
    CSuspension suspension = SuspensionWithBar(FRONT);
    CRollbarSetupDlg dialog(&suspension, FRONT);
    // Each control id is paired with its dialog field, so the help text can be compared with that
    // field's own prompt.
    const struct {
        int id;
        const CSimSpecFloat* field;
    } fields[] = {
        {IDC_ROLLBAR_LENGTH, &dialog.m_Fields.m_BarLength},
        {IDC_ROLLBAR_INNER_DIAMETER, &dialog.m_Fields.m_InnerDiameter},
        {IDC_ROLLBAR_OUTER_DIAMETER, &dialog.m_Fields.m_OuterDiameter},
        {IDC_ROLLBAR_ARM_LENGTH, &dialog.m_Fields.m_ArmLength},
    };
    std::vector<std::string> whileFocused, afterLeaving;
    harness::WhenModal([&](HWND dlg) {
        for (const auto& field : fields) {
            ::SetFocus(::GetDlgItem(dlg, field.id));
            // Lets the focus messages be handled before the help text is read.
            harness::PumpUntilIdle();
            whileFocused.push_back(ItemText(dlg, IDC_ROLLBAR_HELP));
            LeaveField(dlg, IDCANCEL);
            afterLeaving.push_back(ItemText(dlg, IDC_ROLLBAR_HELP));
        }
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ASSERT_EQ(std::size(fields), whileFocused.size());
    for (size_t i = 0; i < std::size(fields); ++i) {
        CString prompt;
        fields[i].field->GetPrompt(prompt);
        EXPECT_FALSE(prompt.IsEmpty());
        EXPECT_EQ(std::string(prompt), whileFocused[i]) << i;
        // The help text is cleared once the focus leaves the field.
        EXPECT_EQ("", afterLeaving[i]) << i;
    }
}

TEST(RollbarSetup, AValueOutsideItsLimitsBeepsKeepsTheFocusAndIsNotStored)
{
    struct Entry {
        int id;
        const char* typed;
    };
    // Covers one value past a limit in each field, plus text that is not a number.
    const Entry entries[] = {
        {IDC_ROLLBAR_LENGTH, "5.9"},         {IDC_ROLLBAR_LENGTH, "60.5"},
        {IDC_ROLLBAR_INNER_DIAMETER, "2.1"}, {IDC_ROLLBAR_OUTER_DIAMETER, "0.05"},
        {IDC_ROLLBAR_ARM_LENGTH, "13"},      {IDC_ROLLBAR_ARM_LENGTH, "abc"},
    };
    for (const Entry& entry : entries) {
        // Each entry opens its own dialog on a fresh suspension, so no earlier rejected entry can
        // carry over.
        CSuspension suspension = SuspensionWithBar(FRONT);
        bool focusBack = false, openAfterOk = false;
        std::string rate;
        harness::WhenModal([&](HWND dlg) {
            TypeInto(dlg, entry.id, entry.typed);
            // OK with a rejected value leaves the dialog open and returns the focus to the
            // offending field.
            Click(dlg, IDOK);
            openAfterOk = ::IsWindowVisible(dlg) != FALSE;
            focusBack = HasFocus(dlg, entry.id);
            rate = ItemText(dlg, IDC_ROLLBAR_RATE);
            Click(dlg, IDCANCEL);
        });
        CRollbarSetupDlg dialog(&suspension, FRONT);
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << entry.typed;
        EXPECT_TRUE(harness::ModalActionsDone()) << entry.typed;
        EXPECT_TRUE(openAfterOk) << entry.typed;
        EXPECT_TRUE(focusBack) << entry.typed << ": the focus returns to the field";
        // The rate is still the one of the loaded dimensions.
        EXPECT_EQ("RATE:  654.717", rate) << entry.typed << ": the rejected value does not count";
    }
}

TEST(RollbarSetup, EnterInAFieldReadsItAndLeavesTheDialogOpen)
{
    CSuspension suspension = SuspensionWithBar(FRONT);
    bool stillOpen = false;
    std::string rate;
    float barArmAfterEnter = -1.0f;
    harness::WhenModal([&](HWND dlg) {
        TypeInto(dlg, IDC_ROLLBAR_ARM_LENGTH, "6");
        ::SendMessage(dlg, WM_COMMAND, IDOK, 0);  // Enter in the field
        // Enter reads the field and updates the rate, but writes nothing to the suspension. An arm
        // of 6 quarters the rate: 654.717 / 4 = 163.679.
        harness::PumpUntilIdle();
        stillOpen = ::IsWindowVisible(dlg) != FALSE;
        rate = ItemText(dlg, IDC_ROLLBAR_RATE);
        barArmAfterEnter = suspension.m_Rollbar[FRONT].m_ArmLength;
        Click(dlg, IDOK);
    });
    CRollbarSetupDlg dialog(&suspension, FRONT);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ("RATE:  163.679", rate);
    EXPECT_FLOAT_EQ(3.0f, barArmAfterEnter) << "nothing is written before OK ends the dialog";
    EXPECT_FLOAT_EQ(6.0f, suspension.m_Rollbar[FRONT].m_ArmLength);
    EXPECT_NEAR(163.679f, suspension.m_Rollbar[FRONT].m_Rate, 1e-3f);
}

TEST(RollbarSetup, CancelLeavesTheBarAsItWasAfterEdits)
{
    CSuspension suspension = SuspensionWithBar(FRONT);
    const CRollbar before = suspension.m_Rollbar[FRONT];
    // Two fields are edited and left, so both are read into the dialog's fields before Cancel is
    // clicked.
    harness::WhenModal([](HWND dlg) {
        TypeInto(dlg, IDC_ROLLBAR_LENGTH, "30");
        LeaveField(dlg, IDC_ROLLBAR_ARM_LENGTH);
        TypeInto(dlg, IDC_ROLLBAR_ARM_LENGTH, "5");
        LeaveField(dlg, IDCANCEL);
        Click(dlg, IDCANCEL);
    });
    CRollbarSetupDlg dialog(&suspension, FRONT);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // Cancel writes nothing back, including the rate.
    ExpectBarsEqual(before, suspension.m_Rollbar[FRONT], "after Cancel");
}

TEST(RollbarSetup, ADimensionTheFieldCannotHoldShowsEmptyAndIsKeptUnlessEntered)
{
    CSuspension suspension = SuspensionWithBar(FRONT);
    suspension.m_Rollbar[FRONT].m_BarLength = 72.0f;  // longer than the field allows
    std::string length = "x", rate;
    harness::WhenModal([&](HWND dlg) {
        length = ItemText(dlg, IDC_ROLLBAR_LENGTH);
        rate = ItemText(dlg, IDC_ROLLBAR_RATE);
        TypeInto(dlg, IDC_ROLLBAR_OUTER_DIAMETER, "0.8");
        LeaveField(dlg, IDOK);
        Click(dlg, IDOK);
    });
    CRollbarSetupDlg dialog(&suspension, FRONT);
    EXPECT_EQ(IDOK, dialog.DoModal());
    // The length field shows nothing rather than a clamped value.
    EXPECT_EQ("", length);
    // The rate uses the bar's own 72-inch length: 654.717 × 48 / 72 = 436.478.
    EXPECT_EQ("RATE:  436.478", rate) << "the rate of the bar's own length";
    EXPECT_FLOAT_EQ(72.0f, suspension.m_Rollbar[FRONT].m_BarLength);
    EXPECT_FLOAT_EQ(0.8f, suspension.m_Rollbar[FRONT].m_OuterDiameter);
    // The length kept at 72 enters the stored rate together with the entered 0.8 outer diameter.
    EXPECT_NEAR(0.4096 * 1.178e6 / (72.0 * 9.0), suspension.m_Rollbar[FRONT].m_Rate, 1e-2);
}
