// The power curve dialog opened modally on a curve: the table, entering power and torque, computed
// values out of range, the point count, the switch to the peak entry, Reset All, the chart, and OK and
// Cancel with valid and rejected entries.
#include "ChartValues.h"
#include "DialogDriving.h"
#include "PowerCurveDialogIds.h"
#include "PowerCurveDlg_win.h"
#include "shell/MessageBoxRecorder.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dialogs_test::Checked;
using dialogs_test::Click;
using dialogs_test::Enabled;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// Five points entered as power at 2000, 2500, ... 4000 rpm, peaks from the points.
CPowerCurve FivePointPowerCurve()
{
    // Powers of 100, 140, 170, 190 and 180 hp at 2000 to 4000 rpm put the power peak at 190 hp and
    // 3500 rpm. Each torque is computed from its power.
    CPowerCurve curve;
    curve.SetType(CURVE_FROM_POWER);
    curve.SetNumPoints(5);
    const float power[] = {100, 140, 170, 190, 180};
    for (int i = 0; i < 5; ++i) {
        curve.m_RPM[i].SetValue(2000.0f + 500.0f * i);
        curve.m_Power[i].SetValue(power[i]);
        curve.ComputeTorque(i);
    }
    curve.UpdatePeaks();
    return curve;
}

// Every value of the two curves the same, unknown values alike.
void ExpectSameCurve(const CPowerCurve& a, const CPowerCurve& b)
{
    // Compares the type, the count, the peak power, the peak torque speed and every row up to
    // CURVE_MAX_POINTS, including rows beyond the count. Two unknown values count as equal
    // whatever they store.
    EXPECT_EQ(a.GetType(), b.GetType());
    // If the counts differ, this ASSERT returns from the function at once and skips the row
    // checks.
    ASSERT_EQ(a.GetNumPoints(), b.GetNumPoints());
    auto same = [](const CSimSpecFloat& x, const CSimSpecFloat& y) {
        return x.IsValid() == y.IsValid() && (!x.IsValid() || x.GetValue() == y.GetValue());
    };
    EXPECT_TRUE(same(a.m_PeakPower, b.m_PeakPower));
    EXPECT_TRUE(same(a.m_PeakTorqueRPM, b.m_PeakTorqueRPM));
    for (int i = 0; i < CURVE_MAX_POINTS; ++i) {
        EXPECT_TRUE(same(a.m_RPM[i], b.m_RPM[i])) << i;
        EXPECT_TRUE(same(a.m_Power[i], b.m_Power[i])) << i;
        EXPECT_TRUE(same(a.m_Torque[i], b.m_Torque[i])) << i;
    }
}

// One press of the count's up or down arrow key in its field, as the spin control turns it into
// UDN_DELTAPOS.
void StepCount(HWND dlg, int key)
{
    ::SendMessage(::GetDlgItem(dlg, IDC_PC_COUNT), WM_KEYDOWN, key, 1);
    ::SendMessage(::GetDlgItem(dlg, IDC_PC_COUNT), WM_KEYUP, key, 1);
    // Each key message uses an lParam of 1, a repeat count of one, so the pair is a single press.
    // Pumping lets the dialog handle the resulting notification before the caller reads any field.
    harness::PumpUntilIdle();
}

// Matches the caption exactly and case-sensitively against each recorded box, and returns false
// when no box matches.
bool HasCaption(const std::vector<RecordedMessageBox>& boxes, const char* caption)
{
    for (const RecordedMessageBox& box : boxes)
        if (box.caption == caption)
            return true;
    return false;
}

}  // namespace

TEST(PowerCurveDlg, OpensOnTheCurveWithOnlyTheEnteredColumnOpenForInput)
{
    CPowerCurve curve = FivePointPowerCurve();
    std::string start, step, rpm4, rpm5, power2, torque2, count, peakPower;
    // Each flag starts opposite to its expected value, so a callback that never ran fails the
    // test.
    bool powerRow4 = false, powerRow5 = true, torqueRow0 = true, peaks = true, spin = false, radio = false,
         focusOnRadio = false;
    harness::WhenModal(
        [&](HWND dlg) {
            start = ItemText(dlg, IDC_PC_START_RPM);
            step = ItemText(dlg, IDC_PC_STEP_RPM);
            rpm4 = ItemText(dlg, IDC_PC_RPM_FIRST + 4);
            rpm5 = ItemText(dlg, IDC_PC_RPM_FIRST + 5);
            power2 = ItemText(dlg, IDC_PC_POWER_FIRST + 2);
            torque2 = ItemText(dlg, IDC_PC_TORQUE_FIRST + 2);
            count = ItemText(dlg, IDC_PC_COUNT);
            peakPower = ItemText(dlg, IDC_PC_PEAK_POWER);
            powerRow4 = Enabled(dlg, IDC_PC_POWER_FIRST + 4);
            powerRow5 = Enabled(dlg, IDC_PC_POWER_FIRST + 5);
            torqueRow0 = Enabled(dlg, IDC_PC_TORQUE_FIRST);
            peaks = Enabled(dlg, IDC_PC_PEAK_POWER);
            spin = Enabled(dlg, IDC_PC_COUNT_SPIN);
            // The power radio must be checked and the peaks radio must not be.
            radio = Checked(dlg, IDC_PC_FROM_POWER) && !Checked(dlg, IDC_PC_FROM_PEAKS);
            focusOnRadio = HasFocus(dlg, IDC_PC_FROM_POWER);
            harness::SaveScreenshot(dlg, "power_curve_dialog");
            Click(dlg, IDCANCEL);
        },
        "Power Curve Data");
    CPowerCurveDlg dialog(&curve);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(start, "2000");
    EXPECT_EQ(step, "500");
    EXPECT_EQ(rpm4, "4000");
    EXPECT_EQ(rpm5, "") << "a row beyond the count shows nothing";
    // rfind(text, 0) == 0 tests for a prefix, so "170" passes however many decimals follow it.
    EXPECT_EQ(power2.rfind("170", 0), 0u) << power2;
    EXPECT_FALSE(torque2.empty());
    EXPECT_EQ(count, "5");
    // The peak shown is 190, the highest of the five powers.
    EXPECT_EQ(peakPower.rfind("190", 0), 0u) << peakPower;
    EXPECT_TRUE(powerRow4);
    EXPECT_FALSE(powerRow5);
    EXPECT_FALSE(torqueRow0);
    // In power mode row 4, the last row below the count, takes input. Row 5, the torque column and
    // the peak fields do not.
    EXPECT_FALSE(peaks);
    EXPECT_TRUE(spin);
    EXPECT_TRUE(radio);
    EXPECT_TRUE(focusOnRadio);
}

TEST(PowerCurveDlg, APowerEntryComputesItsTorqueAndPeaksAndOkWritesTheCurveBack)
{
    CPowerCurve curve = FivePointPowerCurve();
    std::string torque, peakPower, peakRPM, prompt, helpAfter = "x";
    harness::WhenModal([&](HWND dlg) {
        // Row 1 sits at 2500 rpm. The help text is read while the field has the focus, and leaving
        // the field for row 2 then computes the torque and the peaks.
        TypeInto(dlg, IDC_PC_POWER_FIRST + 1, "262.6");
        prompt = ItemText(dlg, IDC_PC_HELP);
        LeaveField(dlg, IDC_PC_POWER_FIRST + 2);
        torque = ItemText(dlg, IDC_PC_TORQUE_FIRST + 1);
        peakPower = ItemText(dlg, IDC_PC_PEAK_POWER);
        peakRPM = ItemText(dlg, IDC_PC_PEAK_POWER_RPM);
        // Moving the focus to the radio, which is not an entry field, must leave the help text
        // empty.
        LeaveField(dlg, IDC_PC_FROM_POWER);
        helpAfter = ItemText(dlg, IDC_PC_HELP);
        Click(dlg, IDOK);
    });
    CPowerCurveDlg dialog(&curve);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(prompt.rfind("Enter Engine Horsepower Value Within Range", 0), 0u) << prompt;
    EXPECT_EQ(helpAfter, "");
    // 262.6 * 5252 / 2500 is about 551.7, shown as 552. Since 262.6 beats the old peak of 190, the
    // peak moves to 263 at 2500 rpm.
    EXPECT_EQ(torque, "552") << "262.6 hp at 2500 rpm, shown in whole lb-ft";
    EXPECT_EQ(peakPower, "263");
    EXPECT_EQ(peakRPM, "2500");
    EXPECT_FLOAT_EQ(curve.m_Power[1].GetValue(), 262.6f);
    EXPECT_NEAR(curve.m_Torque[1].GetValue(), 551.7, 0.1);
    EXPECT_FLOAT_EQ(curve.m_PeakPowerRPM.GetValue(), 2500);
}

TEST(PowerCurveDlg, ATorqueEntryComputesItsPower)
{
    CPowerCurve curve = FivePointPowerCurve();
    std::string power;
    harness::WhenModal([&](HWND dlg) {
        // The torque radio opens the torque column; row 4 sits at 4000 rpm.
        Click(dlg, IDC_PC_FROM_TORQUE);
        TypeInto(dlg, IDC_PC_TORQUE_FIRST + 4, "525.2");
        LeaveField(dlg, IDC_PC_TORQUE_FIRST + 3);
        power = ItemText(dlg, IDC_PC_POWER_FIRST + 4);
        Click(dlg, IDOK);
    });
    CPowerCurveDlg dialog(&curve);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // 525.2 * 4000 / 5252 gives 400 hp.
    EXPECT_EQ(power.rfind("400", 0), 0u) << "525.2 lb-ft at 4000 rpm: " << power;
    EXPECT_EQ(curve.GetType(), CURVE_FROM_TORQUE);
    EXPECT_NEAR(curve.m_Power[4].GetValue(), 400.0, 0.1);
}

TEST(PowerCurveDlg, APowerWhoseTorqueExceedsItsLimitLeavesTheTorqueEmptyAndOkRefusesTheCurve)
{
    CPowerCurve curve = FivePointPowerCurve();
    // A copy taken before the dialog opens, used to show that Cancel leaves every value as it was.
    const CPowerCurve before = curve;
    // Every message box is recorded and answered with IDOK.
    MessageBoxRecorder boxes(IDOK);
    std::string torque;
    bool stillOpen = false;
    harness::WhenModal([&](HWND dlg) {
        TypeInto(dlg, IDC_PC_POWER_FIRST, "2500");  // about 6565 lb-ft at 2000 rpm
        LeaveField(dlg, IDC_PC_POWER_FIRST + 1);
        // 2500 * 5252 / 2000 is about 6565, above the 5000 limit, so the torque field is left
        // empty.
        torque = ItemText(dlg, IDC_PC_TORQUE_FIRST);
        Click(dlg, IDOK);
        // OK must not close the dialog while the torque is empty: the dialog stays visible and a
        // second box is shown.
        stillOpen = ::IsWindowVisible(dlg) != FALSE;
        Click(dlg, IDCANCEL);
    });
    CPowerCurveDlg dialog(&curve);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(torque, "");
    EXPECT_TRUE(stillOpen);
    const std::vector<RecordedMessageBox> shown = boxes.Boxes();
    // Exactly two boxes appear: first the computed-torque warning naming the 1 to 5000 lb-ft
    // range, then OK's refusal, whose text is searched for "orque" so either capitalisation
    // passes.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Out-of-Range Computed Torque Value");
    EXPECT_NE(shown[0].text.find("1 to 5000 lb-ft."), std::string::npos) << shown[0].text;
    EXPECT_NE(shown[1].text.find("orque"), std::string::npos) << "the check's message names torque: " << shown[1].text;
    ExpectSameCurve(curve, before);
}

TEST(PowerCurveDlg, EnterInARowFieldAppliesAnAcceptableValueAndClosesInTheSamePress)
{
    CPowerCurve curve = FivePointPowerCurve();
    harness::WhenModal([&](HWND dlg) {
        // The next two lines post Return to the row field itself and pump, standing for a real
        // Enter press. No Click follows, because that one press must both take the 200 and close
        // the dialog.
        TypeInto(dlg, IDC_PC_POWER_FIRST + 3, "200");
        ::PostMessage(::GetDlgItem(dlg, IDC_PC_POWER_FIRST + 3), WM_KEYDOWN, VK_RETURN, 1);
        harness::PumpUntilIdle();
    });
    CPowerCurveDlg dialog(&curve);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FLOAT_EQ(curve.m_Power[3].GetValue(), 200.0f);
    // Row 3 sits at 3500 rpm, so its torque becomes 200 * 5252 / 3500, about 300.1.
    EXPECT_NEAR(curve.m_Torque[3].GetValue(), 200 * 5252.0 / 3500, 0.01);
}

// Whether the rejected text was left by the focus moving to OK itself (a click) or by the dialog
// moving it there (Enter in the field), the dialog stays open and the field gets the focus back.
TEST(PowerCurveDlg, ARejectedEntryKeepsTheDialogOpenWhetherOkIsClickedOrEnterPressed)
{
    // Runs once with a click on OK and once with Enter posted to the field.
    for (bool click : {true, false}) {
        CPowerCurve curve = FivePointPowerCurve();
        const CPowerCurve before = curve;
        bool stillOpen = false, focusBack = false;
        harness::WhenModal([&](HWND dlg) {
            // The expectations below require 9000 to be refused for row 2.
            TypeInto(dlg, IDC_PC_POWER_FIRST + 2, "9000");
            if (click) {
                Click(dlg, IDOK);
            } else {
                ::PostMessage(::GetDlgItem(dlg, IDC_PC_POWER_FIRST + 2), WM_KEYDOWN, VK_RETURN, 1);
                harness::PumpUntilIdle();
            }
            stillOpen = ::IsWindowVisible(dlg) != FALSE;
            focusBack = HasFocus(dlg, IDC_PC_POWER_FIRST + 2);
            // The rejected text is cleared before Cancel, and the curve must then match the copy
            // taken before the dialog opened.
            SetWindowTextA(::GetDlgItem(dlg, IDC_PC_POWER_FIRST + 2), "");
            Click(dlg, IDCANCEL);
        });
        CPowerCurveDlg dialog(&curve);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << click;
        EXPECT_TRUE(stillOpen) << click;
        EXPECT_TRUE(focusBack) << click;
        ExpectSameCurve(curve, before);
    }
}

TEST(PowerCurveDlg, TheArrowGrowsTheTableByAPointOneStepUpAndShrinksIt)
{
    CPowerCurve curve = FivePointPowerCurve();
    std::string grownCount, rpm5, power5, torque5, shrunkCount, rpm4AfterShrink;
    bool row5Open = false;
    harness::WhenModal([&](HWND dlg) {
        // Up grows the table from 5 points to 6. Row 5 gets 4000 + 500 = 4500 rpm, the last power
        // of 180, and torque 180 * 5252 / 4500, about 210.1.
        StepCount(dlg, VK_UP);
        grownCount = ItemText(dlg, IDC_PC_COUNT);
        rpm5 = ItemText(dlg, IDC_PC_RPM_FIRST + 5);
        power5 = ItemText(dlg, IDC_PC_POWER_FIRST + 5);
        torque5 = ItemText(dlg, IDC_PC_TORQUE_FIRST + 5);
        row5Open = Enabled(dlg, IDC_PC_POWER_FIRST + 5);
        // Two presses down take the count from 6 to 4, which empties row 4.
        StepCount(dlg, VK_DOWN);
        StepCount(dlg, VK_DOWN);
        shrunkCount = ItemText(dlg, IDC_PC_COUNT);
        rpm4AfterShrink = ItemText(dlg, IDC_PC_RPM_FIRST + 4);
        Click(dlg, IDOK);
    });
    CPowerCurveDlg dialog(&curve);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(grownCount, "6");
    EXPECT_EQ(rpm5, "4500");
    EXPECT_EQ(power5.rfind("180", 0), 0u) << power5;
    EXPECT_EQ(torque5.rfind("210", 0), 0u) << "180 hp at 4500 rpm: " << torque5;
    EXPECT_TRUE(row5Open);
    EXPECT_EQ(shrunkCount, "4");
    EXPECT_EQ(rpm4AfterShrink, "");
    // OK writes back the four-point curve, with the dropped row 4 invalid.
    EXPECT_EQ(curve.GetNumPoints(), 4);
    EXPECT_FALSE(curve.m_RPM[4].IsValid());
}

// The arrow takes the focus to the count before it steps, so the field that had it is read first.
TEST(PowerCurveDlg, TheCountDoesNotMoveWhileTheLastFieldWasRejected)
{
    CPowerCurve curve = FivePointPowerCurve();
    std::string count;
    harness::WhenModal([&](HWND dlg) {
        // -3 is refused, so leaving for row 1 returns the focus to row 0.
        TypeInto(dlg, IDC_PC_POWER_FIRST, "-3");
        LeaveField(dlg, IDC_PC_POWER_FIRST + 1);  // rejected: the focus comes back
        ::SetFocus(::GetDlgItem(dlg, IDC_PC_COUNT));
        StepCount(dlg, VK_UP);
        count = ItemText(dlg, IDC_PC_COUNT);
        SetWindowTextA(::GetDlgItem(dlg, IDC_PC_POWER_FIRST), "");
        Click(dlg, IDCANCEL);
    });
    CPowerCurveDlg dialog(&curve);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(count, "5");
}

TEST(PowerCurveDlg, CancellingTheSwitchToPeaksKeepsTheCurveAndChecksPowerAgain)
{
    CPowerCurve curve = FivePointPowerCurve();
    // A torque peak speed of 1800 makes the switch to peaks ask first, and the recorder answers
    // IDCANCEL.
    curve.m_PeakTorqueRPM.SetValue(1800);
    MessageBoxRecorder boxes(IDCANCEL);
    bool powerChecked = false, peaksChecked = true, focusOnPower = false;
    std::string power0;
    harness::WhenModal([&](HWND dlg) {
        Click(dlg, IDC_PC_FROM_PEAKS);
        // After the refusal the power radio is checked again and holds the focus, and row 0 still
        // shows 100.
        powerChecked = Checked(dlg, IDC_PC_FROM_POWER);
        peaksChecked = Checked(dlg, IDC_PC_FROM_PEAKS);
        focusOnPower = HasFocus(dlg, IDC_PC_FROM_POWER);
        power0 = ItemText(dlg, IDC_PC_POWER_FIRST);
        Click(dlg, IDOK);
    });
    CPowerCurveDlg dialog(&curve);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The single box shown mentions "Peak Power".
    EXPECT_NE(boxes.Boxes()[0].text.find("Peak Power"), std::string::npos);
    EXPECT_TRUE(powerChecked);
    EXPECT_FALSE(peaksChecked);
    EXPECT_TRUE(focusOnPower);
    EXPECT_EQ(power0.rfind("100", 0), 0u) << power0;
    // After OK the curve is still in power mode.
    EXPECT_EQ(curve.GetType(), CURVE_FROM_POWER);
}

TEST(PowerCurveDlg, SwitchingToPeaksWithATorquePeakBelow2000LeavesTheTableEmptyUntilBothTorquePeaksAreEntered)
{
    CPowerCurve curve = FivePointPowerCurve();
    curve.m_PeakTorque.SetValue(300);
    curve.m_PeakTorqueRPM.SetValue(1800);
    // Answering IDOK lets the switch go ahead despite the torque peak at 1800 rpm.
    MessageBoxRecorder boxes(IDOK);
    std::string peakTorque, rpm0Empty, start, rpm0Rebuilt;
    bool peaksOpen = false, powerRowsShut = false;
    harness::WhenModal([&](HWND dlg) {
        Click(dlg, IDC_PC_FROM_PEAKS);
        // The torque pair is dropped, so both fields are empty and the joined text is just "|".
        peakTorque = ItemText(dlg, IDC_PC_PEAK_TORQUE) + "|" + ItemText(dlg, IDC_PC_PEAK_TORQUE_RPM);
        rpm0Empty = ItemText(dlg, IDC_PC_RPM_FIRST) + ItemText(dlg, IDC_PC_POWER_FIRST);
        start = ItemText(dlg, IDC_PC_START_RPM);
        // Peak mode opens the peak fields and shuts the start speed and the power rows, while the
        // start field still shows 2000.
        peaksOpen = Enabled(dlg, IDC_PC_PEAK_TORQUE) && !Enabled(dlg, IDC_PC_START_RPM);
        powerRowsShut = !Enabled(dlg, IDC_PC_POWER_FIRST);
        // Entering 220 at 3000 rpm and leaving for the peak power field rebuilds the table, whose
        // first row then shows 1000 rpm.
        TypeInto(dlg, IDC_PC_PEAK_TORQUE, "220");
        TypeInto(dlg, IDC_PC_PEAK_TORQUE_RPM, "3000");
        LeaveField(dlg, IDC_PC_PEAK_POWER);
        rpm0Rebuilt = ItemText(dlg, IDC_PC_RPM_FIRST);
        Click(dlg, IDOK);
    });
    CPowerCurveDlg dialog(&curve);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(peakTorque, "|");
    EXPECT_EQ(rpm0Empty, "");
    EXPECT_EQ(start, "2000");
    EXPECT_TRUE(peaksOpen);
    EXPECT_TRUE(powerRowsShut);
    EXPECT_EQ(rpm0Rebuilt, "1000");
    EXPECT_EQ(curve.GetType(), CURVE_FROM_PEAKS);
    EXPECT_GT(curve.GetNumPoints(), 2);
    // The curve written back is in peak mode, with more than two points and the entered torque
    // peak speed.
    EXPECT_FLOAT_EQ(curve.m_PeakTorqueRPM.GetValue(), 3000);
}

TEST(PowerCurveDlg, TheChartDrawsTheValidPointsAndNoLineAfterResetAll)
{
    CPowerCurve curve = FivePointPowerCurve();
    // Row 2, at 3000 rpm, loses its torque, so the chart must leave that point out.
    curve.m_Torque[2].Invalidate();
    // Every box is answered with IDOK, including the Warning! that Reset All shows.
    MessageBoxRecorder boxes(IDOK);
    // Built before the actions are queued because the actions read dialog.m_Chart.
    CPowerCurveDlg dialog(&curve);
    bool holderGone = false;
    int shownBefore = 0, lastBefore = -1, shownAfter = 0;
    double x1 = 0, y1 = 0;
    std::string power0After = "x";
    COLORREF legend = 0;
    harness::WhenModal([&](HWND dlg) {
        // The chart holder control must no longer exist once the chart is up.
        holderGone = ::GetDlgItem(dlg, IDC_PC_CHART_HOLDER) == nullptr;
        CHT_DATA data = static_cast<CHT_DATA>(GetChartPointer(dialog.m_Chart.m_hChart, cht::kPropYData));
        // Series 1 must be shown. With row 2 dropped, four points remain at indices 0 to 3, so
        // element 2 is the 3500 rpm point: x is 3.5 and series 0's y is 190.
        shownBefore = ChtDataGetDisplay(data, 1);
        lastBefore = ChtDataGetLastPoint(data, 0);
        ChtDataGetXElementIndirect(data, 1, 2, &x1);
        ChtDataGetYElementIndirect(data, 0, 2, &y1);
        // The legend line ends 5 pixels left of the power caption, at its middle.
        RECT caption;
        ::GetWindowRect(::GetDlgItem(dlg, IDC_PC_POWER_LEGEND), &caption);
        ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&caption), 2);
        // MapWindowPoints turns the caption's screen rectangle, read as two POINTs, into dialog
        // coordinates. The pixel 10 left of the caption, at its middle, lies on the legend line
        // and must be red.
        legend = harness::WindowPixel(dlg, caption.left - 10, (caption.top + caption.bottom) / 2);
        // Reset All shows a Warning! box, answered with IDOK, and must then turn series 0 off and
        // empty the table.
        Click(dlg, IDC_PC_RESET_ALL);
        data = static_cast<CHT_DATA>(GetChartPointer(dialog.m_Chart.m_hChart, cht::kPropYData));
        shownAfter = ChtDataGetDisplay(data, 0);
        power0After = ItemText(dlg, IDC_PC_POWER_FIRST);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(holderGone);
    EXPECT_EQ(shownBefore, CHT_DISPLAY_SHOWN);
    EXPECT_EQ(lastBefore, 3) << "four of the five points are complete";
    EXPECT_DOUBLE_EQ(x1, 3.5) << "the point at 3000 rpm is left out";
    EXPECT_DOUBLE_EQ(y1, 190.0);
    EXPECT_EQ(legend, RGB(255, 0, 0));
    EXPECT_EQ(shownAfter, CHT_DISPLAY_OFF);
    EXPECT_EQ(power0After, "");
    EXPECT_TRUE(HasCaption(boxes.Boxes(), "Warning!"));
    // Cancel after Reset All must leave the caller's row 0 power valid.
    EXPECT_TRUE(curve.m_Power[0].IsValid()) << "Cancel after Reset All keeps the caller's curve";
}
