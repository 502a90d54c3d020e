// The geometry page in a sheet: the fields and boxes loaded from the corner, the wheel rate of the mounting
// being edited, the "Custom" boxes and the motion ratios that follow the mounting while a box is clear (from
// the moment the page loads a corner), limits, "Copy From:", and what OK and the sheet's reset write back.
#include "GeomPropsPage_win.h"
#include "PageSheet.h"
#include "Suspension.h"
#include "SuspensionPageIds.h"

#include <gtest/gtest.h>

#include <string>

using dialogs_test::ApplyEnabled;
using dialogs_test::Checked;
using dialogs_test::Click;
using dialogs_test::Enabled;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::RunPage;
using dialogs_test::TypeInto;

namespace {

// Mounts the spring and damper at the same distances and bellcrank; the spring's Custom flag and
// typed ratio come from the caller, while the damper is never custom and carries the ratio
// computed from the mounting.
void Mount(CGeometry& g, float d1, float d2, float ratio, int custom, float motionRatio)
{
    g.m_SpringD1 = g.m_DamperD1 = d1;
    g.m_SpringD2 = g.m_DamperD2 = d2;
    g.m_SpringBellcrank = g.m_DamperBellcrank = ratio;
    g.m_SpringCustom = custom;
    g.m_SpringMotionRatio = motionRatio;
    g.m_DamperCustom = 0;
    g.m_DamperMotionRatio = CalcMotionRatio(d1, d2, ratio);
    // 12 in lies inside the page's travel limits (3 is rejected, 24 accepted), so loading a corner
    // raises no rejection.
    g.m_MaxTravel = 12.0f;
}

// Springs of 200 lb/in; LF and RF mounted at 12 and 11 in, LR at 12 and 10 in with a typed spring ratio of
// 0.7; RR at 12 and 9 in.
CSuspension Corners()
{
    CSuspension susp;
    // 11 / 12 = 0.9167 shows as 0.92, and 200 x 0.9167^2 = 168.06 gives the 168.1 lbs label.
    Mount(susp.m_Geometry[LF], 12, 11, 1.0f, 0, 11.0f / 12.0f);
    Mount(susp.m_Geometry[RF], 12, 11, 1.0f, 0, 11.0f / 12.0f);
    // LR is the only custom corner; its typed 0.7 differs from the mounting's 10 / 12 = 0.83, so
    // the tests can tell which of the two the page uses.
    Mount(susp.m_Geometry[LR], 12, 10, 1.0f, 1, 0.7f);
    // RR's stored ratio agrees with its mounting, 9 / 12 = 0.75, giving 200 x 0.75^2 = 112.5.
    Mount(susp.m_Geometry[RR], 12, 9, 1.0f, 0, 0.75f);
    for (int c = 0; c < NUM_CORNERS; ++c) {
        susp.m_Spring[c].m_Rate = 200.0f;
        susp.m_Tires[c].m_StaticToe = 0.5f;
        susp.m_Tires[c].m_StaticCamber = -1.5f;
    }
    // A camber of its own lets the LR case and Copy From show which corner's tire was loaded.
    susp.m_Tires[LR].m_StaticCamber = -2.5f;
    return susp;
}

}  // namespace

TEST(GeometryPage, OpensOnTheCornerWithItsWheelRateBoxesAndMirrorCorner)
{
    struct Case {
        int corner;
        const char* mirror;
        const char* wheelRate;
        bool springCustom;
        const char* motionRatio;
    };
    const Case cases[] = {
        {LF, "RF", "Wheel Rate: 168.1 lbs", false, "0.92"},
        {LR, "RR", "Wheel Rate: 98.0 lbs", true, "0.70"},   // 200 x 0.7^2
        {RR, "LR", "Wheel Rate: 112.5 lbs", false, "0.75"},
    };
    for (const Case& c : cases) {
        CSuspension susp = Corners();
        CGeomPropsPage page(&susp, c.corner);
        std::string mirror, wheelRate, motion, d1, camber;
        // Each flag starts opposite to what the page should show, so a page that never runs the
        // action fails the checks.
        bool checked = !c.springCustom, d1Enabled = c.springCustom, motionEnabled = !c.springCustom;
        bool damperMotionEnabled = true;
        RunPage(page, [&](HWND sheet, HWND pageWnd) {
            mirror = ItemText(pageWnd, IDC_SUSP_COPY_CORNER);
            wheelRate = ItemText(pageWnd, IDC_GEOM_WHEEL_RATE);
            motion = ItemText(pageWnd, IDC_GEOM_SPRING_MOTION);
            d1 = ItemText(pageWnd, IDC_GEOM_SPRING_D1);
            camber = ItemText(pageWnd, IDC_GEOM_CAMBER);
            checked = Checked(pageWnd, IDC_GEOM_SPRING_CUSTOM);
            d1Enabled = Enabled(pageWnd, IDC_GEOM_SPRING_D1);
            motionEnabled = Enabled(pageWnd, IDC_GEOM_SPRING_MOTION);
            damperMotionEnabled = Enabled(pageWnd, IDC_GEOM_DAMPER_MOTION);
            // Only the custom corner is captured as a screenshot.
            if (c.corner == LR)
                harness::SaveScreenshot(sheet, "geometry_page_custom_spring");
            // Cancel, so no case writes anything to the suspension.
            Click(sheet, IDCANCEL);
        });
        EXPECT_EQ(mirror, c.mirror) << c.corner;
        EXPECT_EQ(wheelRate, c.wheelRate) << c.corner;
        EXPECT_EQ(motion, c.motionRatio) << c.corner;
        EXPECT_EQ(d1, "12.000") << c.corner;
        EXPECT_EQ(camber, c.corner == LR ? "-2.5" : "-1.5") << c.corner;
        EXPECT_EQ(checked, c.springCustom) << c.corner;
        // A ticked box disables the mounting fields and enables the typed ratio; a clear box does
        // the reverse.
        EXPECT_EQ(d1Enabled, !c.springCustom) << c.corner;
        EXPECT_EQ(motionEnabled, c.springCustom) << c.corner;
        // The damper's box is clear on every corner, and its ratio field stays disabled in each
        // case.
        EXPECT_FALSE(damperMotionEnabled) << c.corner;
    }
}

TEST(GeometryPage, CustomTakesATypedMotionRatioInPlaceOfTheMounting)
{
    CSuspension susp = Corners();
    CGeomPropsPage page(&susp, LF);
    std::string ratioWhenChecked, rateTyped;
    bool d1Enabled = true, d2Enabled = true, bellcrankEnabled = true, motionEnabled = false, modified = false;
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        Click(pageWnd, IDC_GEOM_SPRING_CUSTOM);
        // Ticking starts the typed ratio from the mounting's 0.92, not from an empty field.
        ratioWhenChecked = ItemText(pageWnd, IDC_GEOM_SPRING_MOTION);
        d1Enabled = Enabled(pageWnd, IDC_GEOM_SPRING_D1);
        d2Enabled = Enabled(pageWnd, IDC_GEOM_SPRING_D2);
        bellcrankEnabled = Enabled(pageWnd, IDC_GEOM_SPRING_RATIO);
        motionEnabled = Enabled(pageWnd, IDC_GEOM_SPRING_MOTION);
        modified = ApplyEnabled(sheet);
        TypeInto(pageWnd, IDC_GEOM_SPRING_MOTION, "0.8");
        // Moving the focus away makes the page take the typed 0.8: 200 x 0.8^2 = 128.0.
        LeaveField(pageWnd, IDC_GEOM_MAX_TRAVEL);
        rateTyped = ItemText(pageWnd, IDC_GEOM_WHEEL_RATE);
        Click(sheet, IDOK);
    });
    EXPECT_EQ(ratioWhenChecked, "0.92");
    EXPECT_FALSE(d1Enabled);
    EXPECT_FALSE(d2Enabled);
    EXPECT_FALSE(bellcrankEnabled);
    EXPECT_TRUE(motionEnabled);
    EXPECT_TRUE(modified);
    EXPECT_EQ(rateTyped, "Wheel Rate: 128.0 lbs");
    EXPECT_EQ(susp.m_Geometry[LF].m_SpringCustom, 1);
    EXPECT_FLOAT_EQ(susp.m_Geometry[LF].m_SpringMotionRatio, 0.8f);
    EXPECT_FLOAT_EQ(susp.GetWheelRate(LF), 128.0f);
    // Ticking the spring's box leaves the damper's flag at 0.
    EXPECT_EQ(susp.m_Geometry[LF].m_DamperCustom, 0);
}

TEST(GeometryPage, ClearingCustomReplacesATypedMotionRatioWithTheMountingsRatio)
{
    CSuspension susp = Corners();
    CGeomPropsPage page(&susp, LR);  // its spring box starts ticked, with 0.7 typed
    std::string ratioWhenCleared, rateCleared;
    bool d1Enabled = false;
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        Click(pageWnd, IDC_GEOM_SPRING_CUSTOM);
        ratioWhenCleared = ItemText(pageWnd, IDC_GEOM_SPRING_MOTION);
        rateCleared = ItemText(pageWnd, IDC_GEOM_WHEEL_RATE);
        d1Enabled = Enabled(pageWnd, IDC_GEOM_SPRING_D1);
        Click(sheet, IDOK);
    });
    // Clearing LR's box drops the typed 0.7 for the mounting's 10 / 12 = 0.833, and the rate
    // becomes 200 x 0.833^2 = 138.9.
    EXPECT_EQ(ratioWhenCleared, "0.83");
    EXPECT_EQ(rateCleared, "Wheel Rate: 138.9 lbs");
    EXPECT_TRUE(d1Enabled);
    EXPECT_EQ(susp.m_Geometry[LR].m_SpringCustom, 0);
    // The stored ratio is the exact 10 / 12, not the two-decimal text shown.
    EXPECT_FLOAT_EQ(susp.m_Geometry[LR].m_SpringMotionRatio, 10.0f / 12.0f);
}

TEST(GeometryPage, WhileCustomIsClearTheMotionRatioFollowsTheMounting)
{
    CSuspension susp = Corners();
    CGeomPropsPage page(&susp, RF);
    std::string springRatio, damperRatio, wheelRate;
    bool modified = false;
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        // Each edit is committed by leaving its field before the next field is typed into.
        TypeInto(pageWnd, IDC_GEOM_SPRING_D2, "10");
        LeaveField(pageWnd, IDC_GEOM_DAMPER_D2);
        TypeInto(pageWnd, IDC_GEOM_DAMPER_D2, "9");
        LeaveField(pageWnd, IDC_GEOM_MAX_TRAVEL);
        springRatio = ItemText(pageWnd, IDC_GEOM_SPRING_MOTION);
        damperRatio = ItemText(pageWnd, IDC_GEOM_DAMPER_MOTION);
        wheelRate = ItemText(pageWnd, IDC_GEOM_WHEEL_RATE);
        modified = ApplyEnabled(sheet);
        Click(sheet, IDOK);
    });
    // Spring 10 / 12 = 0.83 and damper 9 / 12 = 0.75, each from its own D2.
    EXPECT_EQ(springRatio, "0.83");
    EXPECT_EQ(damperRatio, "0.75");
    EXPECT_EQ(wheelRate, "Wheel Rate: 138.9 lbs");
    EXPECT_TRUE(modified);
    const CGeometry& g = susp.m_Geometry[RF];
    EXPECT_FLOAT_EQ(g.m_SpringD2, 10.0f);
    EXPECT_FLOAT_EQ(g.m_DamperD2, 9.0f);
    EXPECT_FLOAT_EQ(g.m_SpringMotionRatio, 10.0f / 12.0f);
    EXPECT_FLOAT_EQ(g.m_DamperMotionRatio, 0.75f);
    EXPECT_FLOAT_EQ(g.m_SpringD1, 12.0f) << "untouched fields are written back as they were";
}

// A catalogue geometry takes the mounting's place but leaves the ratio typed for an earlier one: with the box
// clear, the page shows the mounting's ratio as soon as it loads the corner, on opening and by "Copy From:",
// and ticking the box starts from it.
TEST(GeometryPage, AClearBoxShowsTheMountingsRatioInPlaceOfOneTypedForAnEarlierMounting)
{
    const bool copyFrom[] = {false, true};
    for (bool copy : copyFrom) {
        CSuspension susp = Corners();
        susp.m_Geometry[RF].m_SpringMotionRatio = 0.5f;  // RF is mounted at 12 and 11 in: 0.92
        CGeomPropsPage page(&susp, copy ? LF : RF);
        std::string shown, ticked, rateTicked;
        RunPage(page, [&](HWND sheet, HWND pageWnd) {
            if (copy) {
                ::SendDlgItemMessage(pageWnd, IDC_SUSP_COPY_CORNER, CB_SETCURSEL, RF, 0);
                Click(pageWnd, IDC_SUSP_COPY_FROM);
            }
            shown = ItemText(pageWnd, IDC_GEOM_SPRING_MOTION);
            Click(pageWnd, IDC_GEOM_SPRING_CUSTOM);
            ticked = ItemText(pageWnd, IDC_GEOM_SPRING_MOTION);
            rateTicked = ItemText(pageWnd, IDC_GEOM_WHEEL_RATE);
            Click(sheet, IDOK);
        });
        // Both paths show the mounting's 0.92, not the stale 0.5.
        EXPECT_EQ("0.92", shown) << (copy ? "copied" : "opened");
        EXPECT_EQ("0.92", ticked) << (copy ? "copied" : "opened");
        EXPECT_EQ("Wheel Rate: 168.1 lbs", rateTicked) << (copy ? "copied" : "opened");
        const CGeometry& g = susp.m_Geometry[copy ? LF : RF];
        EXPECT_EQ(1, g.m_SpringCustom);
        // OK writes the mounting's exact ratio, which ticking carried over, not 0.5.
        EXPECT_FLOAT_EQ(11.0f / 12.0f, g.m_SpringMotionRatio);
    }
}

TEST(GeometryPage, RejectsValuesBeyondTheLimitsWithTheFocusBackAndKeepsThePreviousValue)
{
    struct Case {
        int id;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {IDC_GEOM_SPRING_D1, "0.5", false}, {IDC_GEOM_SPRING_D1, "36", true},  {IDC_GEOM_SPRING_RATIO, "1.5", false},
        {IDC_GEOM_SPRING_RATIO, "0.4", true}, {IDC_GEOM_MAX_TRAVEL, "3", false}, {IDC_GEOM_MAX_TRAVEL, "24", true},
        {IDC_GEOM_TOE, "-0.5", false},      {IDC_GEOM_TOE, "6", true},          {IDC_GEOM_CAMBER, "-6", true},
        {IDC_GEOM_CAMBER, "6.5", false},
    };
    for (const Case& c : cases) {
        CSuspension susp = Corners();
        // A copy to compare against after the case, since OK writes into susp.
        const CSuspension before = susp;
        CGeomPropsPage page(&susp, LF);
        bool focusBack = false;
        std::string wheelRate;
        RunPage(page, [&](HWND sheet, HWND pageWnd) {
            TypeInto(pageWnd, c.id, c.text);
            // Leaving for the Copy From button triggers the check; a rejected value puts the focus
            // back on its field.
            LeaveField(pageWnd, IDC_SUSP_COPY_FROM);
            focusBack = HasFocus(pageWnd, c.id);
            wheelRate = ItemText(pageWnd, IDC_GEOM_WHEEL_RATE);
            // A rejected text is cleared and left again so OK can close the sheet; the
            // expectations then require the value loaded before the rejected text.
            if (!c.accepted)
                TypeInto(pageWnd, c.id, "");
            LeaveField(pageWnd, IDC_SUSP_COPY_FROM);
            Click(sheet, IDOK);
        });
        EXPECT_EQ(focusBack, !c.accepted) << c.id << " " << c.text;
        // Used only for the accepted cases; rejected ones compare against the loaded values.
        const float value = std::stof(c.text);
        const CGeometry& g = susp.m_Geometry[LF];
        const CGeometry& g0 = before.m_Geometry[LF];
        switch (c.id) {
        case IDC_GEOM_SPRING_D1:
            EXPECT_FLOAT_EQ(g.m_SpringD1, c.accepted ? value : g0.m_SpringD1);
            // D1 36 with D2 11 gives 11 / 36 = 0.306, and 200 x 0.306^2 = 18.7.
            EXPECT_EQ(wheelRate, c.accepted ? "Wheel Rate: 18.7 lbs" : "Wheel Rate: 168.1 lbs");
            break;
        case IDC_GEOM_SPRING_RATIO: EXPECT_FLOAT_EQ(g.m_SpringBellcrank, c.accepted ? value : 1.0f); break;
        case IDC_GEOM_MAX_TRAVEL: EXPECT_FLOAT_EQ(g.m_MaxTravel, c.accepted ? value : 12.0f); break;
        case IDC_GEOM_TOE: EXPECT_FLOAT_EQ(susp.m_Tires[LF].m_StaticToe, c.accepted ? value : 0.5f); break;
        case IDC_GEOM_CAMBER: EXPECT_FLOAT_EQ(susp.m_Tires[LF].m_StaticCamber, c.accepted ? value : -1.5f); break;
        }
    }
}

TEST(GeometryPage, CopyFromLoadsTheOtherCornersMountingTireAndBoxes)
{
    CSuspension susp = Corners();
    CGeomPropsPage page(&susp, RR);
    std::string d2, motion, camber, wheelRate;
    bool checked = false, motionEnabled = false, modified = false;
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        ::SendDlgItemMessage(pageWnd, IDC_SUSP_COPY_CORNER, CB_SETCURSEL, LR, 0);
        Click(pageWnd, IDC_SUSP_COPY_FROM);
        d2 = ItemText(pageWnd, IDC_GEOM_SPRING_D2);
        motion = ItemText(pageWnd, IDC_GEOM_SPRING_MOTION);
        camber = ItemText(pageWnd, IDC_GEOM_CAMBER);
        wheelRate = ItemText(pageWnd, IDC_GEOM_WHEEL_RATE);
        checked = Checked(pageWnd, IDC_GEOM_SPRING_CUSTOM);
        motionEnabled = Enabled(pageWnd, IDC_GEOM_SPRING_MOTION);
        modified = ApplyEnabled(sheet);
        Click(sheet, IDOK);
    });
    EXPECT_EQ(d2, "10.000");
    EXPECT_EQ(motion, "0.70");
    EXPECT_EQ(camber, "-2.5");
    // LR's typed 0.7 with its ticked box: 200 x 0.49 = 98.0.
    EXPECT_EQ(wheelRate, "Wheel Rate: 98.0 lbs");
    EXPECT_TRUE(checked);
    EXPECT_TRUE(motionEnabled);
    EXPECT_TRUE(modified);
    // OK writes the copied values to RR, the page's own corner, not to LR.
    EXPECT_EQ(susp.m_Geometry[RR].m_SpringCustom, 1);
    EXPECT_FLOAT_EQ(susp.m_Geometry[RR].m_SpringMotionRatio, 0.7f);
    EXPECT_FLOAT_EQ(susp.m_Tires[RR].m_StaticCamber, -2.5f);
}

TEST(GeometryPage, TheResetBlanksTheMountingButKeepsTheMotionRatiosAndWritesTheValuesBack)
{
    CSuspension susp = Corners();
    CGeomPropsPage page(&susp, LR);
    // Called before the window exists, so the first load already shows the blanked fields.
    page.ResetFields();
    // Non-empty starting text, so reading an empty field is a real result.
    std::string d1 = "x", toe = "x", springMotion, damperMotion;
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        d1 = ItemText(pageWnd, IDC_GEOM_SPRING_D1);
        toe = ItemText(pageWnd, IDC_GEOM_TOE);
        springMotion = ItemText(pageWnd, IDC_GEOM_SPRING_MOTION);
        damperMotion = ItemText(pageWnd, IDC_GEOM_DAMPER_MOTION);
        Click(sheet, IDOK);
    });
    EXPECT_EQ(d1, "");
    EXPECT_EQ(toe, "");
    // LR's typed 0.70 and the damper's 10 / 12 = 0.83 survive the reset.
    EXPECT_EQ(springMotion, "0.70");
    EXPECT_EQ(damperMotion, "0.83");
    // Blank fields write nothing back: D2 and camber keep the corner's values.
    EXPECT_FLOAT_EQ(susp.m_Geometry[LR].m_SpringD2, 10.0f);
    EXPECT_FLOAT_EQ(susp.m_Tires[LR].m_StaticCamber, -2.5f);
    EXPECT_FLOAT_EQ(susp.m_Geometry[LR].m_SpringMotionRatio, 0.7f);
}

TEST(GeometryPage, ARatioTheFieldCannotHoldAndASpringWithoutRateNeitherFailNorChangeTheCorner)
{
    // D1 36 with D2 1 gives a ratio of 0.028, below the motion-ratio field's 0.1; the "Custom" spring row
    // has no rate.
    CSuspension susp = Corners();
    // A zero spring rate gives a zero wheel rate rather than a failure.
    susp.m_Spring[LF].m_Rate = 0.0f;
    CGeomPropsPage page(&susp, LF);
    // Starts as x so an empty text is known to have been read from the field.
    std::string motion = "x", zeroRate;
    RunPage(page, [&](HWND sheet, HWND pageWnd) {
        zeroRate = ItemText(pageWnd, IDC_GEOM_WHEEL_RATE);
        TypeInto(pageWnd, IDC_GEOM_SPRING_D1, "36");
        LeaveField(pageWnd, IDC_GEOM_SPRING_D2);
        TypeInto(pageWnd, IDC_GEOM_SPRING_D2, "1");
        LeaveField(pageWnd, IDC_GEOM_MAX_TRAVEL);
        motion = ItemText(pageWnd, IDC_GEOM_SPRING_MOTION);
        Click(pageWnd, IDC_GEOM_SPRING_CUSTOM);
        Click(sheet, IDOK);
    });
    EXPECT_EQ(zeroRate, "Wheel Rate: 0.0 lbs");
    // 1 / 36 = 0.028 is below the field's 0.1, so the field shows empty.
    EXPECT_EQ(motion, "");
    const CGeometry& g = susp.m_Geometry[LF];
    EXPECT_EQ(g.m_SpringCustom, 1);
    EXPECT_FLOAT_EQ(g.m_SpringMotionRatio, 1.0f / 36.0f) << "ticking Custom starts from the computed ratio";
}

TEST(GeometryPage, OkWithoutAWindowWritesTheLoadedValues)
{
    CSuspension susp = Corners();
    // A value the field cannot hold, to check that OK does not clamp it.
    susp.m_Geometry[RF].m_MaxTravel = 30.0f;  // beyond the field's 24 in
    CGeomPropsPage page(&susp, RF);
    // Replacing the corner after construction shows that OK writes what the page loaded, not what
    // the corner holds now.
    susp.m_Geometry[RF] = CGeometry();
    susp.m_Tires[RF].m_StaticToe = 3.0f;
    // No window was ever created; OnOK writes the loaded values directly.
    page.OnOK();
    EXPECT_FLOAT_EQ(susp.m_Geometry[RF].m_MaxTravel, 30.0f);
    EXPECT_FLOAT_EQ(susp.m_Geometry[RF].m_SpringD2, 11.0f);
    EXPECT_FLOAT_EQ(susp.m_Tires[RF].m_StaticToe, 0.5f);
}
