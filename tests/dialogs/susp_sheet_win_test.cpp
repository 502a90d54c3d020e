// The suspension property sheet with its spring and tire pages: the button row with "Reset All", OK writing
// pages that were never shown from the values they loaded, the reset's coil conversion, the spring types'
// edits and rates, "Copy From:", and the tire page's rejected entries and chart.
#include "ChartValues.h"
#include "PageSheet.h"
#include "SuspPropSheet_win.h"
#include "Suspension.h"
#include "SuspensionPageIds.h"
#include "SuspensionSetupIds.h"
#include "TireFields.h"

#include <gtest/gtest.h>

#include <string>

using dialogs_test::Click;
using dialogs_test::CurrentPage;
using dialogs_test::Enabled;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::TypeInto;

namespace {

// Corners whose springs differ in type and dimensions, with distinct tires and brakes.
CSuspension MixedCorners()
{
    // Per corner: coils 6 to 9, rates 250 to 280, lateral peaks 1.1 to 1.4 and brake diameters 10
    // to 13. LR is a leaf spring with 0.4 in leaves, RF is a coil, and LF and RR have typed rates.
    // The distinct values let a test see which corner a copied value came from.
    CSuspension susp;
    for (int corner = 0; corner < NUM_CORNERS; ++corner) {
        CSpring& s = susp.m_Spring[corner];
        s.m_Coils = 6.0f + corner;
        s.m_CoilDiameter = 4.0f;
        s.m_WireWidth = 0.5f;
        s.m_BarLength = 36.0f;
        s.m_BarInnerDiameter = 0.0f;
        s.m_BarOuterDiameter = 1.0f;
        s.m_ArmLength = 6.0f;
        s.m_Leafs = 3;
        s.m_LeafLength = 24.0f;
        s.m_LeafWidth = 2.5f;
        s.m_LeafThickness = 0.3f;
        s.m_Rate = 250.0f + 10.0f * corner;
        s.m_Type = SPRING_RATE;
        susp.m_Tires[corner].m_LatPeak = 1.1f + 0.1f * corner;
        susp.m_Tires[corner].m_StaticToe = 0.5f;
        susp.m_Tires[corner].m_StaticCamber = -1.0f;
        susp.m_Brake[corner].m_Diameter = 10.0f + corner;
    }
    susp.m_Spring[LR].m_Type = SPRING_LEAF;
    susp.m_Spring[LR].m_LeafThickness = 0.4f;
    susp.m_Spring[RF].m_Type = SPRING_COIL;
    return susp;
}

template <class Action>
INT_PTR RunSheet(CSuspension& susp, int corner, int page, Action action)
{
    // The sheet edits susp in place, so whatever OK writes is visible to the caller after DoModal
    // returns.
    CSuspPropSheet sheet(&susp, corner, nullptr, page);
    // The action gets the sheet object, the sheet's window and the window of the page it opened
    // on.
    harness::WhenModal([&](HWND hSheet) { action(sheet, hSheet, CurrentPage(hSheet)); }, dialogs_test::kSheetCaption);
    return sheet.DoModal();
}

CRect ButtonRect(HWND sheet, int id)
{
    // GetWindowRect gives screen coordinates, which are enough to compare the order of the
    // buttons.
    CRect rect;
    ::GetWindowRect(::GetDlgItem(sheet, id), &rect);
    return rect;
}

}  // namespace

TEST(SuspSheet, OpensOnTheAskedPageWithOkCancelApplyAndResetAllInARow)
{
    const char* captions[] = {"Spring", "Damper", "Geometry", "Tire"};
    for (int page = 0; page < 4; ++page) {
        CSuspension susp = MixedCorners();
        int active = -1;
        CRect ok, cancel, apply, reset;
        std::string resetText;
        RunSheet(susp, RR, page, [&](CSuspPropSheet& sheet, HWND hSheet, HWND) {
            active = sheet.GetActiveIndex();
            ok = ButtonRect(hSheet, IDOK);
            cancel = ButtonRect(hSheet, IDCANCEL);
            apply = ButtonRect(hSheet, 12321);
            reset = ButtonRect(hSheet, IDC_SUSP_RESET_ALL);
            resetText = ItemText(hSheet, IDC_SUSP_RESET_ALL);
            Click(hSheet, IDCANCEL);
        });
        EXPECT_EQ(page, active) << captions[page];
        EXPECT_EQ("Reset All", resetText);
        // The buttons run left to right as OK, Cancel, Apply, Reset All, and Reset All shares OK's
        // top edge.
        EXPECT_LT(ok.left, cancel.left);
        EXPECT_LT(cancel.left, apply.left);
        EXPECT_LT(apply.left, reset.left);
        EXPECT_EQ(ok.top, reset.top);
    }
}

TEST(SuspSheet, OkWritesPagesNeverShownFromWhatTheyLoaded)
{
    CSuspension susp = MixedCorners();
    // A copy of the state before the sheet runs, for comparing the fields OK must leave alone.
    const CSuspension before = susp;
    // Opened on the damper page: the spring and tire pages are never shown.
    EXPECT_EQ(IDOK, RunSheet(susp, RF, SUSP_PAGE_DAMPER, [](CSuspPropSheet&, HWND hSheet, HWND) { Click(hSheet, IDOK); }));
    // The coil spring gets the rate of its coil; everything else is as it was.
    EXPECT_EQ(SPRING_COIL, susp.m_Spring[RF].m_Type);
    // RF is corner 1, so its coil has 6 + 1 = 7 coils, a 0.5 wire and a 4.0 diameter. Even without
    // its page being shown, OK recomputes the rate from these.
    EXPECT_FLOAT_EQ(CalcCoilSpringRate(0.5f, 4.0f, 7.0f), susp.m_Spring[RF].m_Rate);
    EXPECT_EQ(before.m_Spring[RF].m_LeafThickness, susp.m_Spring[RF].m_LeafThickness);
    EXPECT_EQ(before.m_Tires[RF].m_LatPeak, susp.m_Tires[RF].m_LatPeak);
    // The tire page does not edit toe, so toe comes back unchanged at 0.5.
    EXPECT_EQ(0.5f, susp.m_Tires[RF].m_StaticToe);
    EXPECT_EQ(before.m_Brake[RF].m_Diameter, susp.m_Brake[RF].m_Diameter);
    EXPECT_EQ(before.m_Damper[RF].m_BumpForce, susp.m_Damper[RF].m_BumpForce);
    EXPECT_EQ(before.m_Spring[LF].m_Rate, susp.m_Spring[LF].m_Rate);
}

TEST(SuspSheet, ResetAllMakesTheSpringACoilWhoseRateFollowsItsCoilAtOk)
{
    CSuspension susp = MixedCorners();
    bool applyEnabled = false;
    std::string rateShown = "x";
    RunSheet(susp, LF, SUSP_PAGE_SPRING, [&](CSuspPropSheet&, HWND hSheet, HWND page) {
        Click(hSheet, IDC_SUSP_RESET_ALL);
        applyEnabled = dialogs_test::ApplyEnabled(hSheet);
        // The rate edit still shows LF's typed 250 after the reset.
        rateShown = ItemText(page, IDC_SPRING_RATE);  // nothing on screen is redrawn
        Click(hSheet, IDOK);
    });
    EXPECT_TRUE(applyEnabled);
    EXPECT_EQ("250", rateShown.substr(0, 3));
    EXPECT_EQ(SPRING_COIL, susp.m_Spring[LF].m_Type);
    // After OK the spring is a coil, and its rate follows LF's 6 coils rather than the typed 250.
    EXPECT_FLOAT_EQ(CalcCoilSpringRate(0.5f, 4.0f, 6.0f), susp.m_Spring[LF].m_Rate);
}

TEST(SpringPage, EachTypeEnablesItsOwnEditsAndShowsItsRate)
{
    CSuspension susp = MixedCorners();
    // Each flag starts opposite to its expected value, so a callback that never ran would fail the
    // checks.
    bool rateEnabledManual = false, rateEnabledBar = true, barEnabled = false, coilEnabled = true;
    std::string barRate;
    RunSheet(susp, LF, SUSP_PAGE_SPRING, [&](CSuspPropSheet&, HWND hSheet, HWND page) {
        rateEnabledManual = Enabled(page, IDC_SPRING_RATE);
        // Choosing the torsion bar disables the typed rate and the coil edits and shows the bar's
        // computed rate.
        Click(page, IDC_SPRING_TORSION);
        rateEnabledBar = Enabled(page, IDC_SPRING_RATE);
        barEnabled = Enabled(page, IDC_SPRING_BAR_OUTER);
        coilEnabled = Enabled(page, IDC_SPRING_COILS);
        barRate = ItemText(page, IDC_SPRING_RATE);
        Click(hSheet, IDOK);
    });
    EXPECT_TRUE(rateEnabledManual);
    EXPECT_FALSE(rateEnabledBar);
    EXPECT_TRUE(barEnabled);
    EXPECT_FALSE(coilEnabled);
    // 1.178e6 / (36 x 36) = 908.95 lb/in.
    EXPECT_NEAR(909.0, std::stod(barRate), 0.5);
    // OK keeps the type chosen on the page and the bar rate it showed.
    EXPECT_EQ(SPRING_TORSION_BAR, susp.m_Spring[LF].m_Type);
    EXPECT_NEAR(909.0f, susp.m_Spring[LF].m_Rate, 0.5f);
}

TEST(SpringPage, CopyFromShowsTheOtherCornersSpringAndType)
{
    CSuspension susp = MixedCorners();
    std::string thickness;
    bool leafChecked = false, manualChecked = true;
    RunSheet(susp, RR, SUSP_PAGE_SPRING, [&](CSuspPropSheet&, HWND hSheet, HWND page) {
        ::SendDlgItemMessage(page, IDC_SUSP_COPY_CORNER, CB_SETCURSEL, LR, 0);
        Click(page, IDC_SUSP_COPY_FROM);
        thickness = ItemText(page, IDC_SPRING_LEAF_THICKNESS);
        leafChecked = ::IsDlgButtonChecked(page, IDC_SPRING_LEAF) == BST_CHECKED;
        manualChecked = ::IsDlgButtonChecked(page, IDC_SPRING_MANUAL) == BST_CHECKED;
        Click(hSheet, IDOK);
    });
    // The left rear's leaf thickness and leaf type are shown, and the manual (typed-rate) button
    // is cleared.
    EXPECT_NEAR(0.4, std::stod(thickness), 1e-6);
    EXPECT_TRUE(leafChecked);
    EXPECT_FALSE(manualChecked);
    // OK writes the copied type and thickness into the right rear.
    EXPECT_EQ(SPRING_LEAF, susp.m_Spring[RR].m_Type);
    EXPECT_FLOAT_EQ(0.4f, susp.m_Spring[RR].m_LeafThickness);
}

TEST(TirePage, ARejectedGripBeepsKeepsTheFocusAndTheCurvesAndCopyFromTakesTheBrake)
{
    CSuspension susp = MixedCorners();
    // Different starting values make before == after hold only if both reads actually happened.
    double before = -1.0, after = -2.0, lastX = -1.0;
    bool focusBack = false;
    std::string latPeak, brake;
    RunSheet(susp, LF, SUSP_PAGE_TIRE, [&](CSuspPropSheet& sheet, HWND hSheet, HWND page) {
        // The chart's Y data. Series 0, point 20, is read before and after the rejected entry.
        const CHT_DATA data = static_cast<CHT_DATA>(GetChartPointer(sheet.m_TirePage.m_Chart.m_hChart, cht::kPropYData));
        ChtDataGetYElementIndirect(data, 0, 20, &before);
        ChtDataGetXElementIndirect(data, 0, kTireCurvePoints - 1, &lastX);
        harness::SaveScreenshot(hSheet, "tire_page");
        // A grip of 7 is rejected when the focus leaves the field. The field goes back to LF's
        // 1.1, keeps the focus, and the curve is not redrawn.
        TypeInto(page, IDC_TIRE_LAT_PEAK, "7");
        LeaveField(page, IDC_SUSP_COPY_FROM);
        focusBack = HasFocus(page, IDC_TIRE_LAT_PEAK);
        latPeak = ItemText(page, IDC_TIRE_LAT_PEAK);
        ChtDataGetYElementIndirect(data, 0, 20, &after);
        ::SendDlgItemMessage(page, IDC_SUSP_COPY_CORNER, CB_SETCURSEL, RR, 0);
        Click(page, IDC_SUSP_COPY_FROM);
        brake = ItemText(page, IDC_TIRE_BRAKE_DIAMETER);
        Click(hSheet, IDOK);
    });
    EXPECT_TRUE(focusBack);
    EXPECT_NEAR(1.1, std::stod(latPeak), 1e-6);
    EXPECT_EQ(before, after);
    EXPECT_NEAR(29.5, lastX, 1e-6);
    EXPECT_NEAR(13.0, std::stod(brake), 1e-6);
    EXPECT_FLOAT_EQ(13.0f, susp.m_Brake[LF].m_Diameter);
    // The copy also replaced the grip, so OK stores RR's 1.4 rather than LF's 1.1.
    EXPECT_FLOAT_EQ(1.4f, susp.m_Tires[LF].m_LatPeak);
    // Toe, which the tire page does not edit, is not copied and stays 0.5.
    EXPECT_EQ(0.5f, susp.m_Tires[LF].m_StaticToe);
}
