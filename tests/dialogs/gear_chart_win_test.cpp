// The gear chart opened modally on a document: the ratio rows and shift lines of a four-speed gearbox,
// the chart's line and marker, what it draws, and documents without gears or a usable power curve.
#include "CGGearDialogIds.h"
#include "ChartValues.h"
#include "CorvaneDoc.h"
#include "DialogDriving.h"
#include "FourSpeedCar.h"
#include "GearChartDlg_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dialogs_test::Click;
using dialogs_test::ItemText;
using dialogs_test::SetFourSpeedCar;

namespace {

// Filled inside the modal callback while the dialog is open and checked after DoModal returns;
// firstX and firstY start at -1 so the origin checks pass only if the chart reads wrote them.
struct ChartSeen {
    bool holderGone = false;
    bool chartShown = false;
    int points = 0;
    int display = 0;
    int lastPoint = -1;
    double lastX = 0.0, lastY = 0.0, firstX = -1.0, firstY = -1.0;
    double marker = 0.0;
    int greenPixels = 0;
};

// What the open dialog's chart holds and draws.
ChartSeen LookAtChart(HWND dlg, CGearChartDlg& dialog)
{
    ChartSeen seen;
    // True when the dialog no longer has a child with the IDC_GEAR_CHART id.
    seen.holderGone = ::GetDlgItem(dlg, IDC_GEAR_CHART) == NULL;
    HWND chartWnd = dialog.m_Chart.GetSafeHwnd();
    // The chart window must exist, be visible and have the dialog itself as its parent.
    seen.chartShown = chartWnd && ::IsWindowVisible(chartWnd) && ::GetParent(chartWnd) == dlg;
    const CHT_CHART chart = dialog.m_Chart.m_hChart;
    // Only series 0 of the Y data is read; the first point is index 0 and the last is points - 1.
    const CHT_DATA data = static_cast<CHT_DATA>(GetChartPointer(chart, cht::kPropYData));
    seen.points = ChtDataGetNPoints(data, 0);
    seen.display = ChtDataGetDisplay(data, 0);
    seen.lastPoint = ChtDataGetLastPoint(data, 0);
    ChtDataGetXElementIndirect(data, 0, 0, &seen.firstX);
    ChtDataGetYElementIndirect(data, 0, 0, &seen.firstY);
    ChtDataGetXElementIndirect(data, 0, seen.points - 1, &seen.lastX);
    ChtDataGetYElementIndirect(data, 0, seen.points - 1, &seen.lastY);
    seen.marker = GetChartDouble(chart, cht::kPropYMarker);
    // Messages are pumped before the capture so the chart has painted; pixels of exactly RGB(0,
    // 128, 0) count as drawn gear lines.
    harness::PumpUntilIdle();
    if (auto canvas = harness::CaptureWindow(chartWnd)) {
        for (int y = 0; y < canvas->height(); ++y)
            for (int x = 0; x < canvas->width(); ++x)
                seen.greenPixels += canvas->Pixel(x, y) == RGB(0, 128, 0);
    }
    return seen;
}

// Item texts for the inclusive id range first..last, in id order.
std::vector<std::string> Texts(HWND dlg, int first, int last)
{
    std::vector<std::string> texts;
    for (int id = first; id <= last; ++id)
        texts.push_back(ItemText(dlg, id));
    return texts;
}

}  // namespace

TEST(GearChart, AFourSpeedGearboxFillsFourRowsAndThreeShiftLines)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);
    std::string final;
    std::vector<std::string> rows, shifts;
    // The callback runs once the modal dialog is up, copies its texts, then clicks OK so DoModal
    // returns.
    harness::WhenModal([&](HWND dlg) {
        final = ItemText(dlg, IDC_GEAR_FINAL);
        rows = Texts(dlg, IDC_GEAR_RATIO_FIRST, IDC_GEAR_RATIO_LAST);
        shifts = Texts(dlg, IDC_GEAR_SHIFT_FIRST, IDC_GEAR_SHIFT_LAST);
        Click(dlg, IDOK);
    }, "Gear Chart");
    CGearChartDlg dialog;
    dialog.m_pDoc = &doc;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(final, "3.50");
    // Six rows of ratio and ratio times the 3.50 final drive, for example 3.00 x 3.50 = 10.50;
    // gears five and six show NA.
    const std::vector<std::string> expectedRows = {"3.00", "10.50", "2.00", "7.00", "1.50", "5.25",
                                                   "1.00", "3.50", "NA",   "NA",   "NA",   "NA"};
    EXPECT_EQ(rows, expectedRows);
    // 25 in tires at 6300 rpm: 3.0 x 3.5 -> 44.7 mph, 2.0 x 3.5 -> 67.0, 1.5 x 3.5 -> 89.4.
    const std::vector<std::string> expectedShifts = {"GEAR 1->2:   45 mph", "GEAR 2->3:   67 mph",
                                                     "GEAR 3->4:   89 mph", "NA", "NA"};
    // Five shift lines cover six gears, so a four-speed box fills three and leaves two as NA.
    EXPECT_EQ(shifts, expectedShifts);
}

TEST(GearChart, TheChartRunsToEachGearsTopSpeedWithTheTorquePeakMarked)
{
    CCorvaneDoc doc;
    SetFourSpeedCar(doc);
    CGearChartDlg dialog;
    dialog.m_pDoc = &doc;
    ChartSeen seen;
    harness::WhenModal([&](HWND dlg) {
        seen = LookAtChart(dlg, dialog);
        harness::SaveScreenshot(dlg, "gear_chart");
        Click(dlg, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(seen.holderGone);
    EXPECT_TRUE(seen.chartShown);
    // Two points per gear for four gears: the origin first and fourth gear's top speed last; the
    // marker sits at the 4500 rpm torque peak.
    EXPECT_EQ(seen.points, 8);
    EXPECT_EQ(seen.display, CHT_DISPLAY_SHOWN);
    EXPECT_EQ(seen.lastPoint, 7);
    EXPECT_DOUBLE_EQ(seen.firstX, 0.0);
    EXPECT_DOUBLE_EQ(seen.firstY, 0.0);
    EXPECT_NEAR(seen.lastX, 159.4, 0.1) << "fourth gear's top speed at 7500 rpm";
    EXPECT_DOUBLE_EQ(seen.lastY, 7500.0);
    EXPECT_DOUBLE_EQ(seen.marker, 4500.0);
    EXPECT_GT(seen.greenPixels, 50) << "the gear lines are drawn";
}

// Each case spoils one input of the four-speed car: the chart is switched off and draws no green,
// but the ratio fields are still filled.
TEST(GearChart, NoUsableCurveOrGearsDrawsNoLineAndStillShowsTheRatios)
{
    struct Case {
        const char* what;
        bool noCurve;
        bool noGears;
    } cases[] = {{"power curve that does not validate", true, false}, {"no gear count", false, true}};
    for (const Case& c : cases) {
        CCorvaneDoc doc;
        SetFourSpeedCar(doc);
        if (c.noCurve)
            doc.m_PowerCurve.Clear();
        if (c.noGears)
            doc.m_Transmission.m_NumGears.Invalidate();
        CGearChartDlg dialog;
        dialog.m_pDoc = &doc;
        ChartSeen seen;
        std::string first, second, shift;
        harness::WhenModal([&](HWND dlg) {
            seen = LookAtChart(dlg, dialog);
            first = ItemText(dlg, IDC_GEAR_RATIO_FIRST);
            second = ItemText(dlg, IDC_GEAR_RATIO_FIRST + 2);
            shift = ItemText(dlg, IDC_GEAR_SHIFT_FIRST);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.what;
        EXPECT_EQ(seen.display, CHT_DISPLAY_OFF) << c.what;
        EXPECT_EQ(seen.greenPixels, 0) << c.what;
        EXPECT_EQ(first, "3.00") << c.what << ": the first row is always shown";
        // Without a gear count only the first ratio row and no shift line are filled.
        EXPECT_EQ(second, c.noGears ? "NA" : "2.00") << c.what;
        EXPECT_EQ(shift, c.noGears ? "NA" : "GEAR 1->2:   45 mph") << c.what;
    }
}
