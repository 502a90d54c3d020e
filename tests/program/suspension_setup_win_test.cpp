// The suspension setup in the program, through the document's commands: the dialog opens from the menu,
// the setup sheet's button and the "Custom" suspension preset; a catalogue row in each list changes that
// component; each Calc button opens the corner's sheet on its page (or the bar's dialog); only OK changes
// the document, never a cancelled setup, also after a warning or a Calc editor's OK; the changed springs
// change the next run; the corners' wheel rates follow each spring, damper and geometry chosen at once; a
// spring applied in the corner's sheet turns its list to "Custom" whichever button then closes the sheet; the
// geometry page opens with the motion ratio of its mounting while "Custom" is clear; and every component the
// sheet applied turns to "Custom", whichever page the sheet opened on.
#include "ProgramDriver.h"

#include "Catalogues.h"
#include "DocumentRun.h"
#include "GeometryWheelRate.h"
#include "MainFrameIds.h"
#include "shell/MessageCatalogue.h"
#include "Presets.h"
#include "SpecSheetIds.h"
#include "SuspPropSheet_win.h"
#include "SuspSetupDlg_win.h"
#include "SuspSetupRules.h"
#include "SuspensionPageIds.h"
#include "SuspensionSetupIds.h"
#include "dialogs/PageSheet.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

using namespace program;

namespace {

const char kSetupCaption[] = "Suspension Setup";

CCorvaneDoc* OpenFixture(const char* name)
{
    CCorvaneDoc* doc = dynamic_cast<CCorvaneDoc*>(AfxGetApp()->OpenDocumentFile(FixturePath(name).c_str()));
    harness::PumpUntilIdle();
    return doc;
}

// The suspension's whole text block, to compare two suspensions value for value.
std::string SuspensionText(const CSuspension& susp)
{
    const std::string path = TempPath("corvane_susp_block.txt");
    FILE* f = std::fopen(path.c_str(), "wt");
    if (!f)
        return "";
    susp.Write(f);
    std::fclose(f);
    return ReadBytes(path);
}

// Chooses the row in the list as the user does: the selection, then the list's notification.
void ChooseRow(HWND dlg, int list, int row)
{
    HWND combo = ::GetDlgItem(dlg, IDC_SUSP_FIRST_LIST + list);
    ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    ::SendMessage(dlg, WM_COMMAND, MAKEWPARAM(IDC_SUSP_FIRST_LIST + list, CBN_SELCHANGE),
                  reinterpret_cast<LPARAM>(combo));
    harness::PumpUntilIdle();
}

// Clicks the button once the current action has ended (the dialog it opens runs its own loop).
void PostClick(HWND dlg, int id) { ::PostMessage(::GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

int SelectedRow(HWND dlg, int list)
{
    return static_cast<int>(::SendDlgItemMessage(dlg, IDC_SUSP_FIRST_LIST + list, CB_GETCURSEL, 0, 0));
}

// Runs the command; `action` runs in the open setup dialog (after the actions queued before) and the dialog
// is then ended with `button`.
template <class Action> void SetupThroughCommand(UINT command, Action action, int button)
{
    harness::WhenModal(
        [&](HWND dlg) {
            action(dlg);
            if (::IsWindow(dlg))
                harness::ClickButton(dlg, button);
        },
        kSetupCaption);
    PostEnabledCommand(command);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no setup dialog for command " << command;
}

// The catalogue row of that name (-1 when there is none).
int RowNamed(int component, const char* name)
{
    for (int row = 0; row < GetCatalogSize(component); ++row) {
        if (std::strcmp(GetCatalogRowName(component, row), name) == 0)
            return row;
    }
    return -1;
}

// The four corners' wheel-rate readouts as the dialog shows them.
std::vector<std::string> WheelRatesShown(HWND dlg)
{
    std::vector<std::string> shown;
    for (int corner = 0; corner < NUM_CORNERS; ++corner)
        shown.push_back(dialogs_test::ItemText(dlg, IDC_SUSP_WHEEL_RATE_LF + corner));
    return shown;
}

std::vector<std::string> WheelRatesOf(const CSuspension& susp)
{
    std::vector<std::string> rates;
    for (int corner = 0; corner < NUM_CORNERS; ++corner)
        rates.push_back(FormatWheelRateLabel(susp.GetWheelRate(corner)));
    return rates;
}

// A motion ratio as the geometry page's field shows it.
std::string RatioText(float ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(ratio));
    return text;
}

// Opens the fixture through File Open, with the sheet as the active pane (where a user finds the Setup
// command).
CCorvaneDoc* OpenFixtureOnSheet(const char* name)
{
    CCorvaneDoc* doc = OpenThroughDialog(FixturePath(name));
    if (doc && !ActivatePane(Pane::Sheet))
        return nullptr;
    return doc;
}

// Ends the corner's sheet with the button, after its Apply when asked.
void CloseSheet(HWND sheet, bool apply, int button)
{
    if (apply)
        dialogs_test::Click(sheet, ID_APPLY_NOW);
    harness::ClickButton(sheet, button);
}

// A row of each catalogue other than the one the list shows.
int OtherRow(int component, int shown)
{
    const int rows[SUSP_COMPONENT_COUNT] = {13, 2, 9, 112, 9};
    return shown == rows[component] ? rows[component] - 1 : rows[component];
}

}  // namespace

TEST(SuspensionSetup, OkMakesTheSuspensionCustomAndMarksTheDocumentCancelChangesNothing)
{
    NewDocumentsScope scope;
    for (UINT command : {static_cast<UINT>(ID_SUSPENSION_SETUP), static_cast<UINT>(IDC_SHEET_SETUP),
                         static_cast<UINT>(PRESET_SUSPENSION_CUSTOM)}) {
        for (int button : {IDCANCEL, IDOK}) {
            CCorvaneDoc* doc = OpenFixture("formula1_monaco.cvn");
            ASSERT_NE(nullptr, doc);
            const int type = doc->m_SuspensionType.GetIndex();
            const std::string before = SuspensionText(doc->m_Suspension);
            MessageBoxRecorder boxes(IDOK);
            SetupThroughCommand(
                command, [](HWND) {}, button);
            if (button == IDOK) {
                EXPECT_EQ(16, doc->m_SuspensionType.GetIndex()) << command;
                EXPECT_TRUE(doc->IsModified()) << command;
            } else {
                EXPECT_EQ(type, doc->m_SuspensionType.GetIndex()) << command;
                EXPECT_FALSE(doc->IsModified()) << command;
            }
            EXPECT_EQ(before, SuspensionText(doc->m_Suspension)) << command << " " << button;
            CloseDocument(doc);
        }
    }
}

TEST(SuspensionSetup, ACatalogRowChosenInEachListChangesThatComponent)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("crx84_loudon.cvn");
    ASSERT_NE(nullptr, doc);
    CSuspension expected = doc->m_Suspension;
    int chosen[kSuspListCount] = {};
    MessageBoxRecorder boxes(IDOK);
    SetupThroughCommand(
        ID_SUSPENSION_SETUP,
        [&](HWND dlg) {
            for (int list = 0; list < kSuspListCount; ++list) {
                const SuspChoice choice = GetSuspChoice(list);
                chosen[list] = OtherRow(choice.component, SelectedRow(dlg, list));
                ChooseRow(dlg, list, chosen[list]);
                ApplyCatalogRow(expected, choice, chosen[list]);
            }
        },
        IDOK);
    for (int list = 0; list < kSuspListCount; ++list)
        EXPECT_EQ(chosen[list], PresetIndexOf(doc->m_Suspension, GetSuspChoice(list))) << "list " << list;
    expected.m_BrakeSystem.m_Bias = doc->m_Suspension.m_BrakeSystem.m_Bias;
    EXPECT_EQ(SuspensionText(expected), SuspensionText(doc->m_Suspension));
    EXPECT_EQ(g_SpringCatalog[chosen[GetSuspList(SUSP_SPRING, RR)]].rate, doc->m_Suspension.m_Spring[RR].m_Rate);
    EXPECT_TRUE(doc->IsModified());
    CloseDocument(doc);
}

TEST(SuspensionSetup, EachCalcButtonOpensItsCornersSheetOnItsPage)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("crx84_loudon.cvn");
    ASSERT_NE(nullptr, doc);
    const std::string before = SuspensionText(doc->m_Suspension);
    std::ostringstream wrong;
    int opened = 0;
    // Each click is posted, so that the editor opens once the action on the setup dialog has ended.
    for (int list = 0; list < kSuspListCount; ++list) {
        const SuspChoice choice = GetSuspChoice(list);
        harness::WhenModal([list](HWND dlg) { PostClick(dlg, GetSuspCalcButtonId(list)); }, kSetupCaption);
        if (choice.component == SUSP_ROLLBAR) {
            harness::WhenModal(
                [&opened](HWND bar) {
                    ++opened;
                    harness::ClickButton(bar, IDCANCEL);
                },
                "Anti-Rollbar Setup");
            continue;
        }
        harness::WhenModal(
            [&, list, choice](HWND sheet) {
                CSuspPropSheet* current = CSuspPropSheet::GetCurrent();
                if (current && current->m_hWnd == sheet) {
                    ++opened;
                    if (current->GetActiveIndex() != choice.component || current->m_SpringPage.m_Corner != choice.place)
                        wrong << "list " << list << " opened page " << current->GetActiveIndex() << " of corner "
                              << current->m_SpringPage.m_Corner << "\n";
                }
                harness::ClickButton(sheet, IDCANCEL);
            },
            kSetupCaption);
    }
    SetupThroughCommand(
        ID_SUSPENSION_SETUP, [](HWND) {}, IDCANCEL);
    EXPECT_EQ(kSuspListCount, opened);
    EXPECT_EQ("", wrong.str());
    EXPECT_EQ(before, SuspensionText(doc->m_Suspension));
    EXPECT_FALSE(doc->IsModified());
    CloseDocument(doc);
}

TEST(SuspensionSetup, ACancelledSetupChangesNothingAfterAWarningOrACalcEditorsOk)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("crx84_loudon.cvn");
    ASSERT_NE(nullptr, doc);
    const std::string before = SuspensionText(doc->m_Suspension);
    MessageBoxRecorder boxes(IDCANCEL);
    bool stayedOpen = false;
    int damperShown = -1;
    harness::WhenModal(
        [&](HWND dlg) {
            // The softest spring cannot hold the front corners: OK warns, Cancel keeps the dialog open.
            ChooseRow(dlg, GetSuspList(SUSP_SPRING, LF), 0);
            harness::ClickButton(dlg, IDOK);
            harness::PumpUntilIdle();
            stayedOpen = ::IsWindowVisible(dlg) != FALSE;
            PostClick(dlg, IDC_SUSP_CALC_DAMPER_RR);
        },
        kSetupCaption);
    // The damper's sheet confirmed with OK turns the list to "Custom", but only in the dialog.
    harness::WhenModal([](HWND sheet) { harness::ClickButton(sheet, IDOK); }, kSetupCaption);
    SetupThroughCommand(
        ID_SUSPENSION_SETUP, [&](HWND dlg) { damperShown = SelectedRow(dlg, GetSuspList(SUSP_DAMPER, RR)); }, IDCANCEL);
    EXPECT_EQ(GetCustomRow(SUSP_DAMPER), damperShown);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(1u, boxes.Boxes().size());
    MessageBoxContent lf;
    ASSERT_TRUE(BuildWarningMessage(218, &lf));
    EXPECT_EQ(lf.text, boxes.Boxes()[0].text);
    EXPECT_EQ(before, SuspensionText(doc->m_Suspension));
    EXPECT_FALSE(doc->IsModified());
    CloseDocument(doc);
}

TEST(SuspensionSetup, ChangedSpringsChangeTheNextRun)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("crx84_loudon.cvn");
    ASSERT_NE(nullptr, doc);
    std::unique_ptr<CCorvaneDoc> before(new CCorvaneDoc);
    ErrorCode code = 0;
    ASSERT_TRUE(OpenDocumentHeadless(*before, FixturePath("crx84_loudon.cvn").c_str(), &code)) << code;
    int status = 0;
    ASSERT_TRUE(RunDocumentHeadless(*before, &code, &status)) << "code " << code;

    MessageBoxRecorder boxes(IDOK);
    SetupThroughCommand(
        ID_SUSPENSION_SETUP,
        [](HWND dlg) {
            for (int corner = 0; corner < NUM_CORNERS; ++corner)
                ChooseRow(dlg, GetSuspList(SUSP_SPRING, corner), 35);
        },
        IDOK);
    ASSERT_EQ(850.0f, doc->m_Suspension.m_Spring[LF].m_Rate);
    PostCommand(ID_SIM_RUN);
    const std::string noSamples = WaitForRunSamples(doc);
    ASSERT_TRUE(noSamples.empty()) << noSamples;
    EXPECT_GT(doc->m_Results.LapSummary.lapTime, 0.0f);
    EXPECT_NE(before->m_Results.LapSummary.lapTime, doc->m_Results.LapSummary.lapTime);
    CloseDocument(doc);
}

// Each choice in a list shows at once in the corners' wheel rates, without waiting for a repaint.
TEST(SuspensionSetup, TheWheelRatesFollowEachSpringDamperAndGeometryChosen)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixtureOnSheet("crx84_loudon.cvn");
    ASSERT_NE(nullptr, doc);
    // The left front is mounted at 1.0 (its spring's rate is its wheel rate).
    ASSERT_FLOAT_EQ(1.0f, doc->m_Suspension.m_Geometry[LF].GetSpringMotionRatio());
    struct Step {
        int component;
        int corner;
        const char* row;
    };
    const Step steps[] = {
        {SUSP_SPRING, LF, "500lb"},          {SUSP_DAMPER, LF, "Generic Racing"}, {SUSP_GEOMETRY, LF, "Street - .83 MR"},
        {SUSP_SPRING, RR, "425lb"},          {SUSP_DAMPER, RR, "AFCO 1278FB"},    {SUSP_GEOMETRY, RR, "Race - .75 MR"},
        {SUSP_GEOMETRY, LF, "Hi-Pref. - 1.0 MR"},
    };
    CSuspension expected = doc->m_Suspension;
    std::vector<std::vector<std::string>> wanted, shown;
    std::string afterFirstSpring;
    MessageBoxRecorder boxes(IDOK);
    SetupThroughCommand(
        ID_SUSPENSION_SETUP,
        [&](HWND dlg) {
            for (const Step& step : steps) {
                const SuspChoice choice = {step.component, step.corner};
                const int row = RowNamed(step.component, step.row);
                ASSERT_GE(row, 0) << step.row;
                ChooseRow(dlg, GetSuspList(step.component, step.corner), row);
                ApplyCatalogRow(expected, choice, row);
                wanted.push_back(WheelRatesOf(expected));
                shown.push_back(WheelRatesShown(dlg));
                if (afterFirstSpring.empty())
                    afterFirstSpring = dialogs_test::ItemText(dlg, IDC_SUSP_WHEEL_RATE_LF);
            }
        },
        IDCANCEL);
    EXPECT_EQ("Wheel Rate: 500.0 lbs", afterFirstSpring);
    ASSERT_EQ(std::size(steps), shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(wanted[i], shown[i]) << "after " << steps[i].row;
    CloseDocument(doc);
}

// The corner's sheet applied a spring rate and was then cancelled: the rate stays in the setup, so its list
// no longer names a catalogue spring.
TEST(SuspensionSetup, ASpringAppliedInTheSheetTurnsTheListToCustomWhicheverButtonClosesIt)
{
    struct Case {
        bool apply;
        int close;
        bool custom;
    };
    const Case cases[] = {{true, IDCANCEL, true}, {true, IDOK, true}, {false, IDCANCEL, false}};
    NewDocumentsScope scope;
    for (const Case& c : cases) {
        CCorvaneDoc* doc = OpenFixtureOnSheet("crx84_loudon.cvn");
        ASSERT_NE(nullptr, doc);
        const int springList = GetSuspList(SUSP_SPRING, LF);
        const int catalogueRow = doc->m_Suspension.m_SpringPreset[LF];
        ASSERT_NE(GetCustomRow(SUSP_SPRING), catalogueRow);
        CSuspension applied = doc->m_Suspension;
        applied.m_Spring[LF].m_Type = 0;
        applied.m_Spring[LF].m_Rate = 400.0f;
        const CSuspension& kept = c.apply || c.close == IDOK ? applied : doc->m_Suspension;
        const std::string rateKept = FormatWheelRateLabel(kept.GetWheelRate(LF));
        bool applyEnabled = false;
        std::string listText, rateShown;
        int listRow = -1;
        MessageBoxRecorder boxes(IDOK);
        harness::WhenModal([](HWND dlg) { PostClick(dlg, IDC_SUSP_CALC_SPRING_LF); }, kSetupCaption);
        harness::WhenModal(
            [&](HWND sheet) {
                HWND page = dialogs_test::CurrentPage(sheet);
                dialogs_test::Click(page, IDC_SPRING_MANUAL);
                dialogs_test::TypeInto(page, IDC_SPRING_RATE, "400");
                dialogs_test::LeaveField(page, IDC_SUSP_COPY_FROM);
                applyEnabled = dialogs_test::ApplyEnabled(sheet);
                CloseSheet(sheet, c.apply, c.close);
            },
            kSetupCaption);
        SetupThroughCommand(
            ID_SUSPENSION_SETUP,
            [&](HWND dlg) {
                char text[64] = "";
                ::GetDlgItemTextA(dlg, IDC_SUSP_FIRST_LIST + springList, text, sizeof text);
                listText = text;
                listRow = SelectedRow(dlg, springList);
                rateShown = dialogs_test::ItemText(dlg, IDC_SUSP_WHEEL_RATE_LF);
            },
            IDOK);
        const char* name = c.apply ? (c.close == IDOK ? "Apply, OK" : "Apply, Cancel") : "Cancel";
        EXPECT_TRUE(applyEnabled) << name;
        EXPECT_EQ(c.custom ? "Custom" : GetCatalogRowName(SUSP_SPRING, catalogueRow), listText) << name;
        EXPECT_EQ(c.custom ? GetCustomRow(SUSP_SPRING) : catalogueRow, listRow) << name;
        EXPECT_EQ(rateKept, rateShown) << name;
        // The setup's OK takes the spring and the row its list shows into the document.
        EXPECT_EQ(listRow, doc->m_Suspension.m_SpringPreset[LF]) << name;
        EXPECT_FLOAT_EQ(kept.m_Spring[LF].m_Rate, doc->m_Suspension.m_Spring[LF].m_Rate) << name;
        CloseDocument(doc);
    }
}

// A geometry whose "Custom" box is clear shows the ratio of its mounting as soon as the page opens, also after
// a catalogue geometry took the place of one with another ratio, and ticking the box starts from it.
TEST(SuspensionSetup, TheGeometryPageOpensWithTheMotionRatioOfTheMounting)
{
    const char* const rows[] = {nullptr, "Street - 1.0 MR", "Race - .75 MR"};
    NewDocumentsScope scope;
    for (const char* rowName : rows) {
        const std::string name = rowName ? rowName : "the document's geometry";
        CCorvaneDoc* doc = OpenFixtureOnSheet("crx84_loudon.cvn");
        ASSERT_NE(nullptr, doc);
        CSuspension chosen = doc->m_Suspension;
        const int row = rowName ? RowNamed(SUSP_GEOMETRY, rowName) : -1;
        if (rowName) {
            ASSERT_GE(row, 0) << name;
            ApplyCatalogRow(chosen, {SUSP_GEOMETRY, LF}, row);
        }
        const CGeometry& g = chosen.m_Geometry[LF];
        ASSERT_EQ(0, g.m_SpringCustom);
        const std::string ratio = RatioText(g.GetSpringMotionRatio());
        // Each case would show the ratio stored for another mounting in its place.
        ASSERT_NE(RatioText(g.m_SpringMotionRatio), ratio) << name;
        const std::string rate = FormatWheelRateLabel(chosen.GetWheelRate(LF));
        std::string ratioAtOpen, rateAtOpen, ratioTicked, rateTicked;
        bool onGeometry = false, boxClear = false;
        harness::WhenModal(
            [&](HWND dlg) {
                if (row >= 0)
                    ChooseRow(dlg, GetSuspList(SUSP_GEOMETRY, LF), row);
                PostClick(dlg, IDC_SUSP_CALC_GEOMETRY_LF);
            },
            kSetupCaption);
        harness::WhenModal(
            [&](HWND sheet) {
                HWND page = dialogs_test::CurrentPage(sheet);
                onGeometry = ::GetDlgItem(page, IDC_GEOM_SPRING_MOTION) != nullptr;
                boxClear = !dialogs_test::Checked(page, IDC_GEOM_SPRING_CUSTOM);
                ratioAtOpen = dialogs_test::ItemText(page, IDC_GEOM_SPRING_MOTION);
                rateAtOpen = dialogs_test::ItemText(page, IDC_GEOM_WHEEL_RATE);
                dialogs_test::Click(page, IDC_GEOM_SPRING_CUSTOM);
                ratioTicked = dialogs_test::ItemText(page, IDC_GEOM_SPRING_MOTION);
                rateTicked = dialogs_test::ItemText(page, IDC_GEOM_WHEEL_RATE);
                harness::ClickButton(sheet, IDCANCEL);
            },
            kSetupCaption);
        SetupThroughCommand(
            ID_SUSPENSION_SETUP, [](HWND) {}, IDCANCEL);
        ASSERT_TRUE(onGeometry) << name;
        EXPECT_TRUE(boxClear) << name;
        EXPECT_EQ(ratio, ratioAtOpen) << name;
        EXPECT_EQ(rate, rateAtOpen) << name;
        EXPECT_EQ(ratio, ratioTicked) << name;
        EXPECT_EQ(rate, rateTicked) << name;
        CloseDocument(doc);
    }
}

namespace {

// One field typed on a page of the corner's sheet, then left for the next control (as Tab does).
struct SheetEdit {
    int page;  // SuspPage
    int field;
    const char* text;
    int next;
};

// The corner's lists as the setup dialog shows them: spring, damper, geometry, tire.
struct CornerLists {
    std::string text[SUSP_ROLLBAR];
    int row[SUSP_ROLLBAR];
};

CornerLists ListsShown(HWND dlg, int corner)
{
    CornerLists lists;
    for (int component = 0; component < SUSP_ROLLBAR; ++component) {
        const int list = GetSuspList(component, corner);
        lists.text[component] = dialogs_test::ItemText(dlg, IDC_SUSP_FIRST_LIST + list);
        lists.row[component] = SelectedRow(dlg, list);
    }
    return lists;
}

const char* const kComponentNames[SUSP_ROLLBAR] = {"spring", "damper", "geometry", "tire"};

}  // namespace

// Whatever page the corner's sheet opened on, every component whose values it applied (by Apply or OK) no longer
// matches its catalogue row, and its list turns to "Custom"; a component edited back to its own values, or
// never applied, keeps its row. The supra's right rear has the "300lb" spring and a 1.0 geometry with D2 12.
TEST(SuspensionSetup, EveryComponentTheSheetAppliedTurnsToCustomWhicheverPageItOpenedOn)
{
    struct Case {
        const char* name;
        int corner;
        int calc;  // the component whose Calc button opens the sheet
        std::vector<SheetEdit> edits;
        bool apply;
        int close;
        int custom;  // the components whose list then shows "Custom", one bit each
    };
    const int spring = 1 << SUSP_SPRING, damper = 1 << SUSP_DAMPER, geometry = 1 << SUSP_GEOMETRY,
              tire = 1 << SUSP_TIRE;
    const SheetEdit d2To6 = {SUSP_PAGE_GEOMETRY, IDC_GEOM_SPRING_D2, "6", IDC_GEOM_SPRING_RATIO};
    const SheetEdit d2To12 = {SUSP_PAGE_GEOMETRY, IDC_GEOM_SPRING_D2, "12", IDC_GEOM_SPRING_RATIO};
    const SheetEdit rate400 = {SUSP_PAGE_SPRING, IDC_SPRING_RATE, "400", IDC_SUSP_COPY_FROM};
    const SheetEdit bump350 = {SUSP_PAGE_DAMPER, IDC_DAMPER_BUMP_FORCE, "350", IDC_DAMPER_BUMP_VELOCITY};
    const SheetEdit travel10 = {SUSP_PAGE_GEOMETRY, IDC_GEOM_MAX_TRAVEL, "10", IDC_GEOM_SPRING_D1};
    const SheetEdit grip12 = {SUSP_PAGE_TIRE, IDC_TIRE_LAT_PEAK, "1.2", IDC_TIRE_LON_PEAK};
    const Case cases[] = {
        {"D2 6 and back to 12, spring 400, Apply, Cancel", RR, SUSP_GEOMETRY, {d2To6, d2To12, rate400}, true, IDCANCEL,
         spring | geometry},
        {"D2 6 and back to 12, spring 400, OK", RR, SUSP_GEOMETRY, {d2To6, d2To12, rate400}, false, IDOK,
         spring | geometry},
        {"D2 6 and back to 12 only, Apply, Cancel", RR, SUSP_GEOMETRY, {d2To6, d2To12}, true, IDCANCEL, geometry},
        {"spring's sheet, bump force, Apply, Cancel", LF, SUSP_SPRING, {bump350}, true, IDCANCEL, spring | damper},
        {"tire's sheet, maximum travel, OK", RF, SUSP_TIRE, {travel10}, false, IDOK, geometry | tire},
        {"damper's sheet, lateral grip, Apply, Cancel", LR, SUSP_DAMPER, {grip12}, true, IDCANCEL, damper | tire},
        {"geometry's sheet, spring 400, Cancel", LR, SUSP_GEOMETRY, {rate400}, false, IDCANCEL, 0},
    };
    NewDocumentsScope scope;
    for (const Case& c : cases) {
        CCorvaneDoc* doc = OpenFixtureOnSheet("supra97_watkinsglen.cvn");
        ASSERT_NE(nullptr, doc);
        CSuspension opened = doc->m_Suspension;
        ASSERT_EQ(RowNamed(SUSP_SPRING, "300lb"), opened.m_SpringPreset[RR]);
        ASSERT_EQ(12.0f, opened.m_Geometry[RR].m_SpringD2);
        ASSERT_EQ(0, opened.m_Spring[c.corner].m_Type);
        CornerLists shown[NUM_CORNERS];
        std::string rateShown;
        MessageBoxRecorder boxes(IDOK);
        harness::WhenModal([&](HWND dlg) { PostClick(dlg, GetSuspCalcButtonId(GetSuspList(c.calc, c.corner))); },
                           kSetupCaption);
        harness::WhenModal(
            [&](HWND sheet) {
                for (const SheetEdit& edit : c.edits) {
                    ::SendMessage(sheet, PSM_SETCURSEL, static_cast<WPARAM>(edit.page), 0);
                    harness::PumpUntilIdle();
                    HWND page = dialogs_test::CurrentPage(sheet);
                    dialogs_test::TypeInto(page, edit.field, edit.text);
                    dialogs_test::LeaveField(page, edit.next);
                }
                CloseSheet(sheet, c.apply, c.close);
            },
            kSetupCaption);
        SetupThroughCommand(
            ID_SUSPENSION_SETUP,
            [&](HWND dlg) {
                for (int corner = 0; corner < NUM_CORNERS; ++corner)
                    shown[corner] = ListsShown(dlg, corner);
                rateShown = dialogs_test::ItemText(dlg, IDC_SUSP_WHEEL_RATE_LF + c.corner);
            },
            IDOK);
        CSuspension kept = doc->m_Suspension;
        for (int corner = 0; corner < NUM_CORNERS; ++corner) {
            for (int component = 0; component < SUSP_ROLLBAR; ++component) {
                const bool custom = corner == c.corner && (c.custom & 1 << component) != 0;
                const int row = custom ? GetCustomRow(component) : PresetIndexOf(opened, {component, corner});
                const std::string where =
                    std::string(c.name) + ": " + kComponentNames[component] + " of corner " + std::to_string(corner);
                EXPECT_EQ(GetCatalogRowName(component, row), shown[corner].text[component]) << where;
                EXPECT_EQ(row, shown[corner].row[component]) << where;
                // The setup's OK takes the row its list shows into the document.
                EXPECT_EQ(row, PresetIndexOf(kept, {component, corner})) << where;
            }
        }
        EXPECT_EQ(FormatWheelRateLabel(kept.GetWheelRate(c.corner)), rateShown) << c.name;
        const bool rateTyped = std::any_of(c.edits.begin(), c.edits.end(), [](const SheetEdit& edit) {
            return edit.page == SUSP_PAGE_SPRING && edit.field == IDC_SPRING_RATE;
        });
        if (rateTyped && (c.apply || c.close == IDOK)) {
            EXPECT_EQ(400.0f, kept.m_Spring[c.corner].m_Rate) << c.name;
            EXPECT_EQ("Wheel Rate: 400.0 lbs", rateShown) << c.name;
        } else {
            EXPECT_EQ(opened.m_Spring[c.corner].m_Rate, kept.m_Spring[c.corner].m_Rate) << c.name;
        }
        CloseDocument(doc);
    }
}
