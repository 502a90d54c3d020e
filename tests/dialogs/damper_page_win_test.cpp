// The damper page in a sheet: the fields loaded from the corner, their limits, the chart following the
// fields, the modified mark, "Copy From:", and what OK, Cancel and the sheet's reset write back.
#include "ChartValues.h"
#include "DamperCurve.h"
#include "DamperPropsPage_win.h"
#include "PageSheet.h"
#include "Suspension.h"
#include "SuspensionPageIds.h"

#include <gtest/gtest.h>

#include <string>

using dialogs_test::ApplyEnabled;
using dialogs_test::Click;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::RunPage;
using dialogs_test::TypeInto;

namespace {

// The arguments follow the order of the page's six fields: bump force, velocity and slope, then
// rebound force, velocity and slope.
void SetDamper(CDamper& damper, float bf, float bv, float bs, float rf, float rv, float rs)
{
    damper.m_BumpForce = bf;
    damper.m_BumpVelocity = bv;
    damper.m_BumpSlope = bs;
    damper.m_ReboundForce = rf;
    damper.m_ReboundVelocity = rv;
    damper.m_ReboundSlope = rs;
}

// A suspension whose four dampers differ.
CSuspension FourDampers()
{
    // Each corner gets its own numbers, so every value shown, copied or written can be traced to
    // exactly one corner.
    CSuspension susp;
    SetDamper(susp.m_Damper[LF], 150, 25, 50, 160, 25, 50);
    SetDamper(susp.m_Damper[RF], 200, 20, 40, 250, 20, 40);
    SetDamper(susp.m_Damper[LR], 300, 25, 25, 320, 25, 25);
    SetDamper(susp.m_Damper[RR], 120, 10, 30, 130, 10, 30);
    return susp;
}

double ChartY(CDamperPropsPage& page, int set, int point)
{
    // Set 0 holds the bump curve and set 1 the rebound curve, whose forces read negative below.
    // Points are indexed as in the DamperCurve arrays, so point 251 is at 25 in/s.
    CHT_DATA data = static_cast<CHT_DATA>(GetChartPointer(page.m_Chart.m_hChart, cht::kPropYData));
    double y = -1.0;
    ChtDataGetYElementIndirect(data, set, point, &y);
    return y;
}

double ChartX(CDamperPropsPage& page, int set, int point)
{
    CHT_DATA data = static_cast<CHT_DATA>(GetChartPointer(page.m_Chart.m_hChart, cht::kPropYData));
    double x = -1.0;
    ChtDataGetXElementIndirect(data, set, point, &x);
    return x;
}

// The six field IDs in the page's order, used to read every field after Copy From.
const int kFieldIds[] = {IDC_DAMPER_BUMP_FORCE,    IDC_DAMPER_BUMP_VELOCITY,    IDC_DAMPER_BUMP_SLOPE,
                         IDC_DAMPER_REBOUND_FORCE, IDC_DAMPER_REBOUND_VELOCITY, IDC_DAMPER_REBOUND_SLOPE};

}  // namespace

TEST(DamperPage, OpensOnTheCornersDamperWithTheMirrorCornerAndTheChartInThePlaceholdersPlace)
{
    struct Case {
        int corner;
        const char* mirror;
        const char* bumpForce;
    };
    // Each corner is paired with the corner its Copy From box shows and with its own bump force
    // from FourDampers.
    const Case cases[] = {{LF, "RF", "150"}, {RF, "LF", "200"}, {LR, "RR", "300"}, {RR, "LR", "120"}};
    for (const Case& c : cases) {
        CSuspension susp = FourDampers();
        CDamperPropsPage page(&susp, c.corner);
        std::string force, velocity, slope, mirror;
        bool placeholderGone = false, chartShown = false;
        double lastX = 0.0, bumpAt25 = 0.0, reboundAt25 = 0.0;
        RunPage(page, [&](HWND sheet, HWND pageWnd) {
            force = ItemText(pageWnd, IDC_DAMPER_BUMP_FORCE);
            velocity = ItemText(pageWnd, IDC_DAMPER_BUMP_VELOCITY);
            slope = ItemText(pageWnd, IDC_DAMPER_REBOUND_SLOPE);
            mirror = ItemText(pageWnd, IDC_SUSP_COPY_CORNER);
            // The chart placeholder control is gone, and the chart window takes its place as a
            // visible child of the page.
            placeholderGone = ::GetDlgItem(pageWnd, IDC_DAMPER_CHART) == nullptr;
            chartShown = ::IsWindowVisible(page.m_Chart.GetSafeHwnd()) && ::GetParent(page.m_Chart.GetSafeHwnd()) == pageWnd;
            lastX = ChartX(page, 0, kDamperCurvePoints - 1);
            bumpAt25 = ChartY(page, 0, 251);
            reboundAt25 = ChartY(page, 1, 251);
            if (c.corner == LF)
                harness::SaveScreenshot(sheet, "damper_page");
            Click(sheet, IDCANCEL);
        });
        EXPECT_EQ(force, c.bumpForce) << c.corner;
        EXPECT_EQ(mirror, c.mirror) << c.corner;
        EXPECT_TRUE(placeholderGone);
        EXPECT_TRUE(chartShown);
        EXPECT_NEAR(lastX, 29.8, 1e-4);
        // Each field has its own format: force with no decimals, velocity with one, slope with
        // two. At 25 in/s, the LF reference velocity, the curves read about 150 and -160 lb, the
        // LF bump and rebound forces.
        if (c.corner == LF) {
            EXPECT_EQ(velocity, "25.0");
            EXPECT_EQ(slope, "50.00");
            EXPECT_NEAR(bumpAt25, 150.0, 1.5);
            EXPECT_NEAR(reboundAt25, -160.0, 1.6);
        }
    }
}

TEST(DamperPage, AcceptsValuesAtTheLimitsAndRejectsValuesBeyondWithABeepAndTheFocusBack)
{
    struct Case {
        int id;
        const char* text;
        bool accepted;
    };
    // Each accepted value sits on a limit and each rejected one just past it. Bump force accepts
    // 600 and refuses 601, bump velocity accepts 0.1 and refuses 0.05, and rebound force accepts 1
    // and refuses 0.
    const Case cases[] = {
        {IDC_DAMPER_BUMP_FORCE, "600", true},         {IDC_DAMPER_BUMP_VELOCITY, "0.1", true},
        {IDC_DAMPER_BUMP_FORCE, "601", false},        {IDC_DAMPER_BUMP_VELOCITY, "0.05", false},
        {IDC_DAMPER_REBOUND_FORCE, "1", true},        {IDC_DAMPER_REBOUND_FORCE, "0", false},
        {IDC_DAMPER_REBOUND_VELOCITY, "100", true},   {IDC_DAMPER_REBOUND_SLOPE, "200.5", false},
        {IDC_DAMPER_BUMP_SLOPE, "1", true},
    };
    for (const Case& c : cases) {
        CSuspension susp = FourDampers();
        CDamperPropsPage page(&susp, LF);
        const int index = c.id - IDC_DAMPER_BUMP_FORCE;
        const float before = page.m_Fields[index].GetValue();
        bool focusBack = false, modified = false;
        std::string prompt, helpAfter = "x";
        RunPage(page, [&](HWND sheet, HWND pageWnd) {
            TypeInto(pageWnd, c.id, c.text);
            prompt = ItemText(pageWnd, IDC_DAMPER_HELP);
            LeaveField(pageWnd, IDC_SUSP_COPY_FROM);
            helpAfter = ItemText(pageWnd, IDC_DAMPER_HELP);
            focusBack = HasFocus(pageWnd, c.id);
            modified = ApplyEnabled(sheet);
            if (!c.accepted)
                TypeInto(pageWnd, c.id, "");  // leave the field empty so the focus may move on
            LeaveField(pageWnd, IDC_SUSP_COPY_FROM);
            Click(sheet, IDOK);
        });
        const float written = (&susp.m_Damper[LF].m_BumpForce)[index];
        EXPECT_EQ(prompt.rfind("Enter Damper", 0), 0u) << prompt;
        if (c.accepted) {
            EXPECT_EQ(helpAfter, "") << c.text;
        }
        // A rejected value keeps the focus in its field and leaves Apply disabled. An accepted one
        // lets the focus move on and marks the page modified.
        EXPECT_EQ(focusBack, !c.accepted) << c.text;
        EXPECT_EQ(modified, c.accepted) << c.text;
        // After OK the corner holds the typed value. In a rejected case the field was emptied
        // before leaving, so the corner keeps the value it had before, and an empty field writes
        // nothing.
        EXPECT_FLOAT_EQ(written, c.accepted ? std::stof(c.text) : before) << c.text;
    }
}

TEST(DamperPage, TheCurvesFollowATypedValueAndARejectedOneLeavesThem)
{
    CSuspension susp = FourDampers();
    CDamperPropsPage page(&susp, LF);
    double before = 0.0, afterAccepted = 0.0, afterRejected = 0.0, rebound = 0.0;
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        before = ChartY(page, 0, 251);
        // 450 lb at 25 in/s moves point 251 of the bump curve to about 450. The later 900, past
        // the 600 limit above, is refused and must leave the curve as it was.
        TypeInto(pageWnd, IDC_DAMPER_BUMP_FORCE, "450");
        LeaveField(pageWnd, IDC_DAMPER_REBOUND_FORCE);
        afterAccepted = ChartY(page, 0, 251);
        rebound = ChartY(page, 1, 251);
        TypeInto(pageWnd, IDC_DAMPER_BUMP_FORCE, "900");
        LeaveField(pageWnd, IDC_DAMPER_REBOUND_FORCE);
        afterRejected = ChartY(page, 0, 251);
        Click(sheet, IDCANCEL);
    });
    EXPECT_NEAR(before, 150.0, 1.5);
    EXPECT_NEAR(afterAccepted, 450.0, 4.5);
    EXPECT_NEAR(rebound, -160.0, 1.6) << "the rebound curve keeps its own parameters";
    EXPECT_DOUBLE_EQ(afterRejected, afterAccepted);
    EXPECT_FLOAT_EQ(susp.m_Damper[LF].m_BumpForce, 150.0f) << "Cancel writes nothing";
}

TEST(DamperPage, RetypingTheSameValueLeavesThePageUnmodified)
{
    CSuspension susp = FourDampers();
    SetDamper(susp.m_Damper[LF], 120, 25, 50, 160, 25, 50);
    CDamperPropsPage page(&susp, LF);
    bool afterSame = true, afterOther = false;
    std::string shown;
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        // 120.0 equals the held 120, so Apply stays disabled. The later 26 differs from 25 and
        // enables it.
        TypeInto(pageWnd, IDC_DAMPER_BUMP_FORCE, "120.0");
        LeaveField(pageWnd, IDC_DAMPER_BUMP_VELOCITY);
        afterSame = ApplyEnabled(sheet);
        TypeInto(pageWnd, IDC_DAMPER_BUMP_VELOCITY, "26");
        LeaveField(pageWnd, IDC_DAMPER_BUMP_FORCE);
        afterOther = ApplyEnabled(sheet);
        Click(sheet, IDCANCEL);
    });
    EXPECT_FALSE(afterSame);
    EXPECT_TRUE(afterOther);
}

TEST(DamperPage, CopyFromLoadsTheChosenCornerAsLastWrittenAndOkWritesIt)
{
    CSuspension susp = FourDampers();
    CDamperPropsPage page(&susp, RR);
    std::string shown[6];
    bool modified = false;
    double bumpAt25 = 0.0;
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        ::SendDlgItemMessage(pageWnd, IDC_SUSP_COPY_CORNER, CB_SETCURSEL, RF, 0);
        Click(pageWnd, IDC_SUSP_COPY_FROM);
        for (int i = 0; i < 6; ++i)
            shown[i] = ItemText(pageWnd, kFieldIds[i]);
        modified = ApplyEnabled(sheet);
        bumpAt25 = ChartY(page, 0, 201);
        Click(sheet, IDOK);
    });
    const char* expected[6] = {"200", "20.0", "40.00", "250", "20.0", "40.00"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(shown[i], expected[i]) << i;
    EXPECT_TRUE(modified);
    EXPECT_NEAR(bumpAt25, 200.0, 2.0) << "point 201 is at 20 in/s, the RF reference velocity";
    // OK writes RF's values into the page's own RR damper, and the source corner keeps its 200.
    EXPECT_FLOAT_EQ(susp.m_Damper[RR].m_BumpForce, 200.0f);
    EXPECT_FLOAT_EQ(susp.m_Damper[RR].m_ReboundSlope, 40.0f);
    EXPECT_FLOAT_EQ(susp.m_Damper[RF].m_BumpForce, 200.0f);
}

TEST(DamperPage, OkWithoutAWindowAndAfterTheResetWritesTheUnchangedValues)
{
    CSuspension susp = FourDampers();
    // The page is built while LR's bump force is 700. The damper is then replaced by a default
    // CDamper before ResetFields and OnOK run without any window. OnOK still writes the values
    // taken at construction, 700 included.
    susp.m_Damper[LR].m_BumpForce = 700.0f;  // beyond what the field can hold
    CDamperPropsPage page(&susp, LR);
    susp.m_Damper[LR] = CDamper();
    page.ResetFields();
    page.OnOK();
    EXPECT_FLOAT_EQ(susp.m_Damper[LR].m_BumpForce, 700.0f);
    EXPECT_FLOAT_EQ(susp.m_Damper[LR].m_ReboundForce, 320.0f);
    EXPECT_FLOAT_EQ(susp.m_Damper[LR].m_BumpSlope, 25.0f);

    std::string force = "x", rebound = "x";
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        force = ItemText(pageWnd, IDC_DAMPER_BUMP_FORCE);
        rebound = ItemText(pageWnd, IDC_DAMPER_REBOUND_FORCE);
        Click(sheet, IDCANCEL);
    });
    EXPECT_EQ(force, "") << "a page first shown after the reset shows its fields empty";
    EXPECT_EQ(rebound, "");
}
