// The CG calculator opened modally on a document: the starting corner and jacked weights, the results as
// fields change, the choice of the jacked axle, rejected numbers, "USE", Cancel, a metric document and
// results the vehicle cannot hold.
#include "CGCalcDlg_win.h"
#include "CGGearDialogIds.h"
#include "CorvaneDoc.h"
#include "DialogDriving.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using dialogs_test::Checked;
using dialogs_test::Click;
using dialogs_test::Enabled;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// A 3000 lb car, 50 % front and left, CG 18 in up, 100 in wheelbase.
void SetEvenCar(CCorvaneDoc& doc)
{
    doc.m_Vehicle.m_Weight.SetValue(3000.0f);
    doc.m_Vehicle.m_LongCG.SetValue(50.0f);
    doc.m_Vehicle.m_LatCG.SetValue(50.0f);
    doc.m_Vehicle.m_CGHeight.SetValue(18.0f);
    doc.m_Vehicle.m_Wheelbase.SetValue(100.0f);
}

// Text that strtof cannot parse reads as 0, so a blank or malformed field fails the closeness
// checks instead of throwing.
float ItemNumber(HWND dlg, int id) { return std::strtof(ItemText(dlg, id).c_str(), nullptr); }

// The four result lines as the dialog shows them, compared as whole strings including the label,
// the padding and the unit.
struct Shown {
    std::string total, height, longShare, latShare;
};

Shown Results(HWND dlg)
{
    return Shown{ItemText(dlg, IDC_CG_TOTAL), ItemText(dlg, IDC_CG_HEIGHT), ItemText(dlg, IDC_CG_LONG),
                 ItemText(dlg, IDC_CG_LAT)};
}

}  // namespace

TEST(CGCalculator, OpensWithTheVehiclesCornerWeightsAndAJackedWeighingOf24Inches)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    std::string corners[4], jack;
    float frontJacked = 0.0f, rearJacked = 0.0f;
    // Each flag starts at the opposite of its expected value, so an action that never ran cannot
    // pass the checks by default.
    bool onFront = false, onRear = true, frontEnabled = false, rearEnabled = true;
    Shown shown;
    harness::WhenModal(
        [&](HWND dlg) {
            const int ids[4] = {IDC_CG_LF, IDC_CG_RF, IDC_CG_LR, IDC_CG_RR};
            for (int i = 0; i < 4; ++i)
                corners[i] = ItemText(dlg, ids[i]);
            jack = ItemText(dlg, IDC_CG_JACK_HEIGHT);
            frontJacked = ItemNumber(dlg, IDC_CG_FRONT_JACKED_WEIGHT);
            rearJacked = ItemNumber(dlg, IDC_CG_REAR_JACKED_WEIGHT);
            onFront = Checked(dlg, IDC_CG_ON_FRONT);
            onRear = Checked(dlg, IDC_CG_ON_REAR);
            frontEnabled = Enabled(dlg, IDC_CG_FRONT_JACKED_WEIGHT);
            rearEnabled = Enabled(dlg, IDC_CG_REAR_JACKED_WEIGHT);
            shown = Results(dlg);
            harness::SaveScreenshot(dlg, "cg_calculator");
            Click(dlg, IDCANCEL);
        },
        "CG Calculator");
    CCGCalcDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    for (const std::string& corner : corners)
        EXPECT_EQ(corner, "750.00");
    // The jack height shows three decimals, while the weights show two.
    EXPECT_EQ(jack, "24.000");
    // 18 in CG, lifted 24 in on a 100 in wheelbase: 3000 x 18 x 24 / (97.08 x 100) = 133.5 lb moved.
    EXPECT_NEAR(frontJacked, 1633.50f, 0.02f);
    EXPECT_NEAR(rearJacked, 1633.50f, 0.02f);
    // The dialog opens weighing the front axle with the rear lifted, so only the front jacked
    // field is enabled. On the even car both proposed jacked weights are the same 1633.50.
    EXPECT_TRUE(onFront);
    EXPECT_FALSE(onRear);
    EXPECT_TRUE(frontEnabled);
    EXPECT_FALSE(rearEnabled);
    EXPECT_EQ(shown.total, "Total Weight:  3000.00 lbs");
    EXPECT_EQ(shown.height, "CG Ver:  18.00 in");
    EXPECT_EQ(shown.longShare, "CG Long:  50.00 %");
    EXPECT_EQ(shown.latShare, "CG Lat:  50.00 %");
}

TEST(CGCalculator, MoreWeightOnTheLeftFrontIsUsedAsTheNewWeightAndBalance)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    std::string prompt, helpAfter = "x";
    Shown shown;
    harness::WhenModal([&](HWND dlg) {
        // Typing alone only puts the field's range prompt in the help line. The value counts once
        // LeaveField moves the focus, and then the help line clears.
        TypeInto(dlg, IDC_CG_LF, "850");
        prompt = ItemText(dlg, IDC_CG_HELP);
        LeaveField(dlg, IDCANCEL);
        helpAfter = ItemText(dlg, IDC_CG_HELP);
        shown = Results(dlg);
        Click(dlg, IDOK);
    });
    CCGCalcDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(prompt.rfind("Enter Left Front Weight Value Within Range", 0), 0u) << prompt;
    EXPECT_EQ(helpAfter, "");
    EXPECT_EQ(shown.total, "Total Weight:  3100.00 lbs");
    EXPECT_EQ(shown.longShare, "CG Long:  51.61 %");
    EXPECT_EQ(shown.latShare, "CG Lat:  51.61 %");
    // OK writes the new values back: 850 + 3 x 750 = 3100 lb, and 1600 of 3100 on both the front
    // and the left give 51.613 %. The front transfer shrinks to 1633.5 - 1600 = 33.5 lb, so h =
    // 33.5 x 97.08 x 100 / (3100 x 24) = 4.37 in.
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_Weight.GetValue(), 3100.0f);
    EXPECT_NEAR(doc.m_Vehicle.m_LongCG.GetValue(), 51.613f, 1e-3f);
    EXPECT_NEAR(doc.m_Vehicle.m_LatCG.GetValue(), 51.613f, 1e-3f);
    // The front axle's static weight grew by the same 100 lb as its jacked weight did not: the height
    // comes from a smaller transfer on a heavier car.
    EXPECT_NEAR(doc.m_Vehicle.m_CGHeight.GetValue(), 33.5f * 97.0824f / (3100.0f * 24.0f) * 100.0f, 0.01f);
}

TEST(CGCalculator, TheRearWeighingUsesTheRearAxleAndItsOwnField)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    Shown atStart, afterRearTyped, afterFrontTyped;
    bool frontEnabled = true, rearEnabled = false;
    harness::WhenModal([&](HWND dlg) {
        // Choosing the rear weighing swaps which jacked field is enabled. It recomputes the height
        // from the rear axle's proposed weight, which was derived from the same 18 in, so the
        // height still reads 18.00.
        Click(dlg, IDC_CG_ON_REAR);
        atStart = Results(dlg);
        frontEnabled = Enabled(dlg, IDC_CG_FRONT_JACKED_WEIGHT);
        rearEnabled = Enabled(dlg, IDC_CG_REAR_JACKED_WEIGHT);
        // 1550 lb on the rear scales: 50 lb moved, h = 50 x 97.08 x 100 / (3000 x 24) = 6.74 in.
        TypeInto(dlg, IDC_CG_REAR_JACKED_WEIGHT, "1550");
        LeaveField(dlg, IDC_CG_LF);
        afterRearTyped = Results(dlg);
        ::SetDlgItemTextA(dlg, IDC_CG_FRONT_JACKED_WEIGHT, "1900");
        TypeInto(dlg, IDC_CG_LR, "750");
        LeaveField(dlg, IDC_CG_LF);
        afterFrontTyped = Results(dlg);
        Click(dlg, IDOK);
    });
    CCGCalcDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(atStart.height, "CG Ver:  18.00 in") << "the proposed rear weighing matches the vehicle's height";
    EXPECT_FALSE(frontEnabled);
    EXPECT_TRUE(rearEnabled);
    EXPECT_EQ(afterRearTyped.height, "CG Ver:   6.74 in");
    EXPECT_EQ(afterFrontTyped.height, "CG Ver:   6.74 in") << "the front weighing is not used";
    EXPECT_NEAR(doc.m_Vehicle.m_CGHeight.GetValue(), 6.742f, 0.01f);
}

TEST(CGCalculator, ARejectedWeightBeepsKeepsTheHeldValueAndTheResults)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    // Two numbers the corner field refuses and a lone minus sign that is no number at all. Each
    // one runs in a dialog of its own on the unchanged document.
    const char* rejected[] = {"2500", "50", "-"};
    for (const char* text : rejected) {
        bool focusBack = false;
        Shown shown;
        harness::WhenModal([&](HWND dlg) {
            TypeInto(dlg, IDC_CG_RF, text);
            LeaveField(dlg, IDC_CG_LF);
            focusBack = HasFocus(dlg, IDC_CG_RF);
            shown = Results(dlg);
            Click(dlg, IDCANCEL);
        });
        CCGCalcDlg dialog(&doc);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(focusBack) << text;
        // The dialog's held RF value stays 750 and the total stays 3000, so a rejected entry
        // reaches neither the spec nor the results.
        EXPECT_FLOAT_EQ(dialog.m_RFSpec.GetValue(), 750.0f) << text;
        EXPECT_EQ(shown.total, "Total Weight:  3000.00 lbs") << text;
    }
}

TEST(CGCalculator, UseFromAFieldAppliesItFirstAndStaysOpen)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    bool stillOpen = false;
    harness::WhenModal([&](HWND dlg) {
        TypeInto(dlg, IDC_CG_RR, "800");
        ::SendMessage(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);  // Enter in the field
        harness::PumpUntilIdle();
        // IsWindow comes first, so the check stays meaningful even if the Enter closed and
        // destroyed the dialog.
        stillOpen = ::IsWindow(dlg) && ::IsWindowVisible(dlg);
        Click(dlg, IDOK);
    });
    CCGCalcDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stillOpen);
    // 3 x 750 + 800 = 3050 lb: the pending RR entry was applied by the first IDOK, and the second
    // IDOK closed the dialog with it.
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_Weight.GetValue(), 3050.0f);
}

TEST(CGCalculator, CancelLeavesTheVehicleAsItWas)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    harness::WhenModal([&](HWND dlg) {
        // A corner, the jack height and a jacked weight are all changed, so Cancel has several
        // pending values it must not write.
        TypeInto(dlg, IDC_CG_LF, "900");
        TypeInto(dlg, IDC_CG_JACK_HEIGHT, "30");
        TypeInto(dlg, IDC_CG_FRONT_JACKED_WEIGHT, "1700");
        LeaveField(dlg, IDC_CG_RF);
        Click(dlg, IDCANCEL);
    });
    CCGCalcDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_Weight.GetValue(), 3000.0f);
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_LongCG.GetValue(), 50.0f);
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_LatCG.GetValue(), 50.0f);
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_CGHeight.GetValue(), 18.0f);
}

TEST(CGCalculator, AMetricDocumentIsWeighedInPoundsAndKeepsItsUnits)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    // Switches the document to metric. The calculator still shows and takes pounds, and the stored
    // weight goes back in kilograms: 3100 x 0.45359 = 1406.1.
    doc.SetUnits(1);
    std::string lf, total;
    harness::WhenModal([&](HWND dlg) {
        lf = ItemText(dlg, IDC_CG_LF);
        TypeInto(dlg, IDC_CG_LF, "850");
        LeaveField(dlg, IDC_CG_RF);
        total = ItemText(dlg, IDC_CG_TOTAL);
        Click(dlg, IDOK);
    });
    CCGCalcDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(lf, "750.00");
    EXPECT_EQ(total, "Total Weight:  3100.00 lbs");
    EXPECT_FALSE(doc.m_Vehicle.m_Weight.IsEnglish());
    EXPECT_NEAR(doc.m_Vehicle.m_Weight.GetValue(), 3100.0f * 0.45359f, 0.05f);
    // Back to US units, so the height can be compared in inches with the same 4.37 in expected for
    // a document that was never metric.
    doc.SetUnits(0);
    EXPECT_NEAR(doc.m_Vehicle.m_CGHeight.GetValue(), 33.5f * 97.0824f / (3100.0f * 24.0f) * 100.0f, 0.02f);
}

TEST(CGCalculator, ResultsTheVehicleCannotHoldAreRefusedAndTheDialogStaysOpen)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    MessageBoxRecorder boxes;
    std::string height;
    bool stillOpen = false;
    harness::WhenModal([&](HWND dlg) {
        // Less weight on the front scales with the rear lifted than standing level: a CG below the ground.
        TypeInto(dlg, IDC_CG_FRONT_JACKED_WEIGHT, "1400");
        LeaveField(dlg, IDOK);
        height = ItemText(dlg, IDC_CG_HEIGHT);
        // OK on these results shows exactly one message box and leaves the dialog open. The
        // vehicle keeps its 18 in and 3000 lb, and Cancel then closes the dialog.
        Click(dlg, IDOK);
        stillOpen = ::IsWindowVisible(dlg) != FALSE;
        Click(dlg, IDCANCEL);
    });
    CCGCalcDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(height.rfind("CG Ver:  -", 0), 0u) << height;
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Vehicle Center Of Gravity (CG) Required");
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_CGHeight.GetValue(), 18.0f);
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_Weight.GetValue(), 3000.0f);
}

TEST(CGCalculator, AJackHeightAsHighAsTheWheelbaseGivesNoHeight)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    MessageBoxRecorder boxes;
    std::string height;
    harness::WhenModal([&](HWND dlg) {
        // A 100 in jack height on the 100 in wheelbase leaves no horizontal wheelbase. The height
        // shows *** and OK is refused with a single box.
        TypeInto(dlg, IDC_CG_JACK_HEIGHT, "100");
        LeaveField(dlg, IDOK);
        height = ItemText(dlg, IDC_CG_HEIGHT);
        Click(dlg, IDOK);
        Click(dlg, IDCANCEL);
    });
    CCGCalcDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(height, "CG Ver:  *** in");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_CGHeight.GetValue(), 18.0f);
}

TEST(CGCalculator, AVehicleTooHeavyForTheCornerFieldsLeavesThemEmptyAndIsNotChanged)
{
    CCorvaneDoc doc;
    SetEvenCar(doc);
    // 9000 lb gives 2250 lb per corner, which the corner fields cannot hold. They open empty,
    // while the total line still shows the vehicle's weight.
    doc.m_Vehicle.m_Weight.SetValue(9000.0f);
    MessageBoxRecorder boxes;
    std::string lf = "x", totalAtStart, totalAfterUse;
    harness::WhenModal([&](HWND dlg) {
        lf = ItemText(dlg, IDC_CG_LF);
        totalAtStart = ItemText(dlg, IDC_CG_TOTAL);
        Click(dlg, IDOK);  // leaves the empty field that had the focus: no corner weights, no total
        totalAfterUse = ItemText(dlg, IDC_CG_TOTAL);
        // This second OK is refused with the weight message box, so the dialog is still open for
        // Cancel.
        Click(dlg, IDOK);
        Click(dlg, IDCANCEL);
    });
    CCGCalcDlg dialog(&doc);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(lf, "");
    EXPECT_EQ(totalAtStart, "Total Weight:  9000.00 lbs");
    EXPECT_EQ(totalAfterUse, "Total Weight:  *** lbs");
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes()[0].text, "Vehicle Weight value Required");
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_Weight.GetValue(), 9000.0f);
    EXPECT_FLOAT_EQ(doc.m_Vehicle.m_CGHeight.GetValue(), 18.0f);
}
