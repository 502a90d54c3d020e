// The suspension setup dialog on a document: its lists, readouts and four charts, the brake bias in the
// edit and on the slider, "Custom" chosen in a list opening the corner's editor, and a cancelled editor
// leaving the working copy as it was.
#include "CorvaneDoc.h"
#include "DialogDriving.h"
#include "SuspPropSheet_win.h"
#include "SuspSetupDlg_win.h"
#include "SuspensionSetupIds.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>

using dialogs_test::Click;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// Each WhenModal callback waits for a window with this caption before it runs.
const char kSetupCaption[] = "Suspension Setup";

// A street car on its preset suspension, with stiff springs so that OK asks nothing.
void SetupDocument(CCorvaneDoc& doc)
{
    doc.OnVehiclePreset(33563);
    doc.OnSuspensionPreset(33951);
    // At 800 lb/in, OK's bump-stop check raises no box, so the tests need no recorder.
    for (int corner = 0; corner < NUM_CORNERS; ++corner)
        doc.m_Suspension.m_Spring[corner].m_Rate = 800.0f;
    // A bias of 0.6 is shown as "60" in the edit and as 100 − 60 = 40 on the slider.
    doc.m_Suspension.m_BrakeSystem.m_Bias = 0.6f;
    // Cleared so the tests can show that neither the dialog nor its OK marks the document.
    doc.SetModifiedFlag(FALSE);
}

int SliderPosition(HWND dlg)
{
    return static_cast<int>(::SendDlgItemMessage(dlg, IDC_SUSP_BIAS_SLIDER, TBM_GETPOS, 0, 0));
}

}  // namespace

TEST(SuspSetupDialog, OpensWithTheCataloguesTheCornerReadoutsAndFourCharts)
{
    CCorvaneDoc doc;
    SetupDocument(doc);
    float loads[NUM_CORNERS];
    CalcCornerWeights(doc.m_Vehicle, loads);
    int springRows = 0, tireRows = 0, barRows = 0, springShown = -1;
    std::string load, grip, bias, lastSpring;
    bool placeholdersGone = false;
    int slider = 0;
    CSuspSetupDlg dialog(&doc);
    // The callback runs once DoModal has shown the dialog, because the controls exist only while
    // the dialog is modal. It collects every value it needs and then clicks Cancel so that DoModal
    // returns.
    harness::WhenModal(
        [&](HWND dlg) {
            springRows = static_cast<int>(::SendDlgItemMessage(dlg, IDC_SUSP_FIRST_LIST, CB_GETCOUNT, 0, 0));
            // The tire lists start 12 lists after the first, following four lists per component.
            // IDC_SUSP_LAST_LIST is the rear bar's list.
            tireRows = static_cast<int>(::SendDlgItemMessage(dlg, IDC_SUSP_FIRST_LIST + 12, CB_GETCOUNT, 0, 0));
            barRows = static_cast<int>(::SendDlgItemMessage(dlg, IDC_SUSP_LAST_LIST, CB_GETCOUNT, 0, 0));
            springShown = static_cast<int>(::SendDlgItemMessage(dlg, IDC_SUSP_FIRST_LIST, CB_GETCURSEL, 0, 0));
            char text[64] = "";
            ::SendDlgItemMessageA(dlg, IDC_SUSP_FIRST_LIST, CB_GETLBTEXT, 36, reinterpret_cast<LPARAM>(text));
            lastSpring = text;
            // Load readout IDs run by corner from LF, so adding RR picks the right rear.
            load = ItemText(dlg, IDC_SUSP_LOAD_LF + RR);
            grip = ItemText(dlg, IDC_SUSP_PEAK_GRIP_LF);
            bias = ItemText(dlg, IDC_SUSP_BIAS_EDIT);
            slider = SliderPosition(dlg);
            // The dialog creates its charts in place of these placeholder controls and removes
            // them. None of these IDs may still be found.
            placeholdersGone = !::GetDlgItem(dlg, IDC_SUSP_CHART_LF) && !::GetDlgItem(dlg, IDC_SUSP_CHART_RR) &&
                               !::GetDlgItem(dlg, IDC_SUSP_PICTURE);
            for (int corner = 0; corner < NUM_CORNERS; ++corner)
                EXPECT_TRUE(::IsWindowVisible(dialog.m_SuspCharts[corner].m_Chart.GetSafeHwnd())) << corner;
            harness::SaveScreenshot(dlg, "suspension_setup");
            Click(dlg, IDCANCEL);
        },
        kSetupCaption);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // Each count is one more than that catalogue's Custom row: 36, 157 and 9 + 1.
    EXPECT_EQ(37, springRows);
    EXPECT_EQ(158, tireRows);
    EXPECT_EQ(11, barRows);
    EXPECT_EQ(doc.m_Suspension.m_SpringPreset[LF], springShown);
    EXPECT_EQ("Custom", lastSpring);
    char expected[32];
    // Formatted as the readout does, with "%2.1f lbs", so both strings round the same way.
    std::snprintf(expected, sizeof expected, "%2.1f lbs", loads[RR]);
    EXPECT_EQ(expected, load);
    EXPECT_EQ(0u, grip.find("Peak Grip: "));
    EXPECT_EQ("60", bias.substr(0, 2));
    // 100 − 60 = 40.
    EXPECT_EQ(40, slider);
    EXPECT_TRUE(placeholdersGone);
}

TEST(SuspSetupDialog, TheBiasTypedOrSlidGoesToTheDocumentAtOk)
{
    struct Case {
        const char* typed;  // null: the slider is moved to `position`
        int position;
        int slider;
        float bias;
    };
    // A typed 55.5 sets the slider to 45 but keeps 0.555 as the bias. Sliding to 20 gives 80 %,
    // and sliding to 80 gives 20 %.
    const Case cases[] = {{"55.5", 0, 45, 0.555f}, {nullptr, 20, 20, 0.8f}, {nullptr, 80, 80, 0.2f}};
    for (const Case& c : cases) {
        CCorvaneDoc doc;
        SetupDocument(doc);
        int slider = 0;
        CSuspSetupDlg dialog(&doc);
        harness::WhenModal(
            [&](HWND dlg) {
                if (c.typed) {
                    TypeInto(dlg, IDC_SUSP_BIAS_EDIT, c.typed);
                    // Moving the focus to OK ends the edit, so the typed bias reaches the slider
                    // before its position is read.
                    LeaveField(dlg, IDOK);
                } else {
                    // TBM_SETPOS only moves the thumb, without notifying the parent. The test
                    // therefore sends the WM_VSCROLL a released thumb would send, then pumps
                    // messages until the dialog has handled it.
                    HWND bar = ::GetDlgItem(dlg, IDC_SUSP_BIAS_SLIDER);
                    ::SendMessage(bar, TBM_SETPOS, TRUE, c.position);
                    ::SendMessage(dlg, WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, c.position),
                                  reinterpret_cast<LPARAM>(bar));
                    harness::PumpUntilIdle();
                }
                slider = SliderPosition(dlg);
                Click(dlg, IDOK);
            },
            kSetupCaption);
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.slider, slider);
        EXPECT_FLOAT_EQ(c.bias, doc.m_Suspension.m_BrakeSystem.m_Bias);
        EXPECT_FALSE(doc.IsModified()) << "the command marks the document, not the dialog";
    }
}

TEST(SuspSetupDialog, CustomInAListOpensTheEditorWhoseCancelLeavesTheWorkingCopy)
{
    CCorvaneDoc doc;
    SetupDocument(doc);
    const int presetBefore = doc.m_Suspension.m_TirePreset[LR];
    const float gripBefore = doc.m_Suspension.m_Tires[LR].m_LatPeak;
    bool editorOpened = false;
    int shown = -1;
    CSuspSetupDlg dialog(&doc);
    // The left rear tire's list: 12 lists after the first, plus the LR corner index.
    const int list = IDC_SUSP_FIRST_LIST + 12 + LR;
    // The choice is posted, so that the editor opens after this action has ended.
    harness::WhenModal(
        [&](HWND dlg) {
            HWND combo = ::GetDlgItem(dlg, list);
            ::SendMessage(combo, CB_SETCURSEL, 157, 0);
            ::PostMessage(dlg, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        },
        kSetupCaption);
    // These callbacks are taken in order: the setup dialog, the editor sheet opened by the posted
    // choice, and then the setup dialog again once the editor has closed.
    harness::WhenModal(
        [&](HWND sheet) {
            editorOpened = CSuspPropSheet::GetCurrent() != nullptr;
            Click(sheet, IDCANCEL);
        },
        kSetupCaption);
    harness::WhenModal(
        [&](HWND dlg) {
            shown = static_cast<int>(::SendDlgItemMessage(dlg, list, CB_GETCURSEL, 0, 0));
            Click(dlg, IDOK);
        },
        kSetupCaption);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(editorOpened);
    // After the editor is cancelled, the list stays on the Custom row.
    EXPECT_EQ(157, shown);
    // Because the cancel left the working copy as it was, OK writes back the original preset and
    // grip.
    EXPECT_EQ(presetBefore, doc.m_Suspension.m_TirePreset[LR]);
    EXPECT_EQ(gripBefore, doc.m_Suspension.m_Tires[LR].m_LatPeak);
}
